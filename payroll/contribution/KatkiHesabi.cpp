// The month's contribution computed over the schools.
#include "payroll/contribution/KatkiHesabi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "payroll/contribution/KatkiDonemi.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace nuvri {

namespace {

// Payroll mode with the window's options while a computation runs; the engine is back in its
// ordinary mode afterwards, however the computation ends.
class BordroKipi {
public:
    explicit BordroKipi(const KatkiSecenekleri& s)
    {
        sigortaHesabi().gBordroHesabi = true;
        KatkiPayiAyi& k = katkiPayiAyi();
        k.gKatkiAyi30Gun = s.ay30Gun ? 1 : 0;
        k.gKatkiFaaliyetDahil = s.faaliyetDahil ? 1 : 0;
        k.gKatkiOkulDevamDahil = s.okulDevamDahil ? 1 : 0;
    }
    ~BordroKipi() { sigortaHesabi().gBordroHesabi = false; }
    BordroKipi(const BordroKipi&) = delete;
    BordroKipi& operator=(const BordroKipi&) = delete;
};

// The payroll pays the calendar month and every day of it, whatever working period and
// insured days the school chose for its declarations; the period the engine walks follows.
void bordroDoneminiKur()
{
    KurumAyarlari& k = kurumAyarlari();
    const OturumBilgisi& o = oturum();
    k.gCalismaAraligi = 0;
    k.gIsletmeGunlerindeSigortaVar = 0;
    const CalismaDonemi donem = CalismaDonemiHesapla(o.gIslemYili, o.gIslemAyi, false);
    k.gIslemDonemiBaslangic = donem.baslangic;
    k.gIslemDonemiBitis = donem.bitis;
    k.gGunSirasi = donem.gunSirasi;
}

bool listelenir(const QString& neden)
{
    return !neden.isEmpty() && neden != u"HATA YOK";
}

struct SiraliHata {
    std::size_t isletme = 0;
    HesaplanamayanOgrenci hata;
};

// The last period of a student at one workplace, as the engine gave it.
struct IsletmeDonemi {
    QString isletmeAdi;
    bool hesapYapildi = false;
    int gun = 0;
    int eksikGun = 0;
    QString hataMesaji;
};

// A school as its students are paid: its name in the rows and its monthly amounts for small and
// large workplaces, with the amounts of each number of payment days worked out once for all
// the school's students that share it.
class HesaplananOkul {
public:
    HesaplananOkul(const KatkiOkulu& okul, const KatkiTutari& kucuk, const KatkiTutari& buyuk)
        : m_okul(&okul), m_kurumAdi(okul.kurumAdi()), m_aylik{kucuk, buyuk}
    {
    }
    const KatkiOkulu& okul() const { return *m_okul; }
    const QString& kurumAdi() const { return m_kurumAdi; }

    // KatkiTutariHesapla of `gun` (at least 1) days at a workplace of that size class.
    const KatkiTutari& tutar(bool buyuk, int gun)
    {
        // From 30 days on the month is paid whole: one entry serves them all.
        const std::size_t sira = static_cast<std::size_t>(std::min(gun, 30));
        std::optional<KatkiTutari>& t = m_tutarlar[buyuk ? 1 : 0][sira];
        if (!t) {
            const KatkiTutari& aylik = m_aylik[buyuk ? 1 : 0];
            t = KatkiTutariHesapla(gun, aylik.ucret, aylik.katki);
        }
        return *t;
    }

private:
    const KatkiOkulu* m_okul;
    QString m_kurumAdi;
    KatkiTutari m_aylik[2];
    std::array<std::optional<KatkiTutari>, 31> m_tutarlar[2];
};

// A student of a school with what the engine made of the month.
struct HesaplananOgrenci {
    std::size_t okul = 0; // in OgrenciHesaplari::okullar
    QString ogrNo, adi, soyadi, sinif, tc, koordinator;
    int surekliDevamsiz = 0;
    bool donemYok = false; // no period could be built; `donemHatasi` says why
    QString donemHatasi;
    std::vector<IsletmeDonemi> donemler; // the last period per workplace name
};

// The students of the schools visited, in the order visited, with their schools.
struct OgrenciHesaplari {
    std::vector<HesaplananOkul> okullar;
    std::vector<HesaplananOgrenci> ogrenciler;
    QStringList odenemeyenOkullar;
};

// The roster keeps a student's number as its key already ("      1000"): then it serves as it
// stands, else the key is made from the trimmed number.
QString anahtarNumarasi(const QVariant& ham, const QString& kirpilmis)
{
    if (ham.typeId() == QMetaType::QString) {
        const QString& metin = *static_cast<const QString*>(ham.constData());
        if (metin.size() == std::max<qsizetype>(10, kirpilmis.size()) && metin.endsWith(kirpilmis))
            return metin;
    }
    return AnahtarNumara(kirpilmis);
}

// Goes through the students of the school whose databases are open, each once through the
// engine in payroll mode. A month the school's table cannot pay computes none of them: each is
// listed with the reason, and the school is named in `odenemeyenOkullar`.
void okulunOgrencileriniHesapla(const KatkiOkulu& okul, OgrenciHesaplari& sonuc,
                                const KatkiIlerlemesi& ilerleme)
{
    const OturumBilgisi& o = oturum();
    SigortaHesabi& h = sigortaHesabi();
    ilerleme.metinYaz(okul.kurumAdi());
    const std::optional<QString> ayHatasi = AyHesaplanamazMesaji(
        o.gIslemYili, static_cast<qint16>(o.gIslemAyi), AyUcretKullanimi::DevletKatkisi);
    if (ayHatasi)
        sonuc.odenemeyenOkullar << okul.kurumAdi() + QStringLiteral(": ") + *ayHatasi;
    SGKAyarlariniOku(QString());
    bordroDoneminiKur();
    const DonemAyTablosu& t = donemAyTablosu();
    const int aySirasi = o.gIslemAySirasi;
    const std::size_t okulSirasi = sonuc.okullar.size();
    sonuc.okullar.emplace_back(
        okul,
        KatkiTutari{t.gKucukIsletmeOdenecekUcret[aySirasi], t.gKucukIsletmeDevletKatkisi[aySirasi]},
        KatkiTutari{t.gBuyukIsletmeOdenecekUcret[aySirasi],
                    t.gBuyukIsletmeDevletKatkisi[aySirasi]});

    // One read of the school's file for all its students: the same state throughout, and no
    // lock taken and given back for every statement. Payroll mode writes nothing.
    db::Transaction okuma(ogrenciDb());
    // The students are taken as the roster is read, each while its row is at hand, rather than
    // all rows kept first and walked again.
    const int ogrenciSayisi =
        ilerleme.etiket
            ? ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).toInt()
            : 0;
    const QString hesapYili = QString::number(o.gIslemYili);
    const QString hesapAyi = QString::number(o.gIslemAyi);
    int siradaki = 0;
    ogrenciDb().eachRow(
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_Mernis, Ogr_SurekliDevamsiz, Ogr_Koordinator_Ogretmen "
                       "FROM OgrenciBilgisi ORDER BY _rowid_"),
        {}, [&](const QVariantList& s) {
            ++siradaki;
            if (ilerleme.etiket)
                ilerleme.etiketYaz(QStringLiteral("KATKI PAYI HESAPLANIYOR (%1/%2)")
                                       .arg(siradaki)
                                       .arg(ogrenciSayisi));
            HesaplananOgrenci og;
            og.tc = NullTrim(s.at(4));
            if (og.tc.isEmpty())
                return;
            og.okul = okulSirasi;
            og.ogrNo = NullTrim(s.at(0));
            og.adi = NullTrim(s.at(1));
            og.soyadi = NullTrim(s.at(2));
            og.sinif = NullTrim(s.at(3));
            og.surekliDevamsiz = static_cast<int>(NullToZero(s.at(5)));
            og.koordinator = NullTrim(s.at(6));
            h.gHesapOgrNo = anahtarNumarasi(s.at(0), og.ogrNo);
            h.gHesapOgrAdi = og.adi;
            h.gHesapOgrSoyadi = og.soyadi;
            h.gHesapOgrSinif = og.sinif;
            h.gHesapTcKimlikNo = og.tc;
            h.gHesapYil = hesapYili;
            h.gHesapAy = hesapAyi;
            h.gHesapSurekliDevamsiz = static_cast<quint8>(og.surekliDevamsiz);
            if (ayHatasi) {
                og.donemYok = true;
                og.donemHatasi = *ayHatasi;
                sonuc.ogrenciler.push_back(std::move(og));
                return;
            }
            h.gHesapHataMesaji.clear();
            SGKOgrenciAySonucu ay = OgrenciAyiniHesapla();
            ilerleme.nefes();

            og.donemYok = ay.donemler.empty();
            og.donemHatasi = std::move(ay.donemHatasi);
            og.donemler.reserve(ay.donemler.size());
            for (SGKDonemSonucu& d : ay.donemler) {
                IsletmeDonemi donem{std::move(d.isletmeAdi), d.hesapYapildi, d.sgkGunu,
                                    d.eksikGunSayisi, std::move(d.hataMesaji)};
                const auto ayni = std::find_if(
                    og.donemler.begin(), og.donemler.end(),
                    [&](const IsletmeDonemi& x) { return x.isletmeAdi == donem.isletmeAdi; });
                if (ayni == og.donemler.end())
                    og.donemler.push_back(std::move(donem));
                else
                    *ayni =
                        std::move(donem); // several periods at one workplace: the last one counts
            }
            sonuc.ogrenciler.push_back(std::move(og));
        });
}

// The paid and unpaid students of the given workplaces.
KatkiHesapSonucu sonuclandir(const std::vector<KatkiIsletmesi>& isletmeler,
                             OgrenciHesaplari& hesaplar)
{
    KatkiHesapSonucu sonuc;
    sonuc.odenemeyenOkullar = hesaplar.odenemeyenOkullar;
    QHash<QString, std::size_t> sira;
    sira.reserve(static_cast<qsizetype>(isletmeler.size()));
    sonuc.isletmeler.reserve(isletmeler.size());
    for (const KatkiIsletmesi& i : isletmeler) {
        KatkiIsletmeSonucu s;
        s.isletme = i;
        if (!sira.contains(i.ad))
            sira.insert(i.ad, sonuc.isletmeler.size());
        sonuc.isletmeler.push_back(std::move(s));
    }
    if (isletmeler.empty())
        return sonuc;

    std::vector<SiraliHata> hatalar;
    // A student's periods at the workplaces asked for, in their order (each workplace name has
    // its own place): made again for every student, its room kept.
    std::vector<std::pair<std::size_t, const IsletmeDonemi*>> donemler;
    for (HesaplananOgrenci& og : hesaplar.ogrenciler) {
        HesaplananOkul& okul = hesaplar.okullar[og.okul];
        const auto hata = [&](std::size_t isletme, const QString& neden) {
            if (listelenir(neden))
                hatalar.push_back(
                    {isletme, {okul.kurumAdi(), og.ogrNo, og.adi, og.soyadi, og.sinif, neden}});
        };
        donemler.clear();
        for (const IsletmeDonemi& d : og.donemler)
            if (const auto it = sira.constFind(d.isletmeAdi); it != sira.cend())
                donemler.emplace_back(*it, &d);
        if (donemler.empty()) {
            // No period at all: the builder's reason, once for the run.
            if (og.donemYok)
                hata(0, og.donemHatasi);
            continue;
        }
        std::sort(donemler.begin(), donemler.end());
        QString adSoyad;
        for (const auto& [isletmeSirasi, d] : donemler) {
            // The student's texts go to its last row as they are; earlier rows share them.
            const bool sonDonem = d == donemler.back().second;
            const auto metin = [sonDonem](QString& s) { return sonDonem ? std::move(s) : s; };
            if (og.surekliDevamsiz == 1) {
                hata(isletmeSirasi, SurekliDevamsizNedeni());
                continue;
            }
            if (!d->hesapYapildi || d->gun <= 0) {
                hata(isletmeSirasi, d->gun <= 0 ? HicGitmemisNedeni() : d->hataMesaji);
                continue;
            }
            KatkiIsletmeSonucu& is = sonuc.isletmeler[isletmeSirasi];
            const KatkiTutari& tutar = okul.tutar(is.isletme.buyuk(), d->gun);
            if (adSoyad.isNull()) {
                adSoyad.reserve(og.adi.size() + 1 + og.soyadi.size());
                adSoyad.append(og.adi).append(u' ').append(og.soyadi);
            }
            KatkiOgrenciSatiri satir;
            satir.okulNo = okul.okul().okulNo;
            satir.kurumAdi = okul.kurumAdi();
            satir.sinif = metin(og.sinif);
            satir.tcKimlikNo = metin(og.tc);
            satir.ogrNo = metin(og.ogrNo);
            satir.adSoyad = metin(adSoyad);
            satir.gun = d->gun;
            satir.ucret = tutar.ucret;
            satir.katki = tutar.katki;
            satir.eksikGun = d->eksikGun;
            satir.personelSayisi = is.isletme.personelSayisi;
            satir.koordinator = metin(og.koordinator);
            is.ucretToplami = IkiHaneYuvarla(is.ucretToplami + tutar.ucret);
            is.katkiToplami = IkiHaneYuvarla(is.katkiToplami + tutar.katki);
            is.kurumKodlari[satir.okulNo - 1] = QChar(u'0' + satir.okulNo);
            is.ogrenciler.push_back(std::move(satir));
        }
    }
    for (KatkiIsletmeSonucu& is : sonuc.isletmeler)
        is.ogrenciSayisi = static_cast<int>(is.ogrenciler.size());

    std::stable_sort(hatalar.begin(), hatalar.end(), [](const SiraliHata& a, const SiraliHata& b) {
        return a.isletme < b.isletme;
    });
    sonuc.hatalar.reserve(hatalar.size());
    for (SiraliHata& s : hatalar)
        sonuc.hatalar.push_back(std::move(s.hata));
    return sonuc;
}

} // namespace

QString SurekliDevamsizNedeni()
{
    return QStringLiteral("Öğrenci Sürekli Devamsız");
}

QString HicGitmemisNedeni()
{
    return QStringLiteral("İşletmeye Hiç Gitmemiş");
}

KatkiTutari KatkiTutariHesapla(int gun, double aylikUcret, double aylikKatki)
{
    if (gun > 29)
        return {IkiHaneYuvarla(ParaDegeri(aylikUcret)), IkiHaneYuvarla(ParaDegeri(aylikKatki))};
    const double gunlukUcret = ParaDegeri(aylikUcret / 30.0);
    return {IkiHaneYuvarla(ParaDegeri(gunlukUcret * gun)),
            IkiHaneYuvarla(ParaDegeri(aylikKatki / 30.0 * gun))};
}

KatkiHesapSonucu KatkiOgrencileriniHesapla(const std::vector<KatkiIsletmesi>& isletmeler,
                                           const std::vector<KatkiOkulu>& okullar,
                                           const KatkiSecenekleri& secenekler,
                                           const KatkiIlerlemesi& ilerleme)
{
    OgrenciHesaplari hesaplar;
    if (isletmeler.empty())
        return sonuclandir(isletmeler, hesaplar);
    {
        const BordroKipi kip(secenekler);
        const ZiyaretBaglantilari ziyaretler;
        OkulGecisi gecis;
        for (const KatkiOkulu& okul : okullar)
            if (okul.katilir() &&
                gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                okulunOgrencileriniHesapla(okul, hesaplar, ilerleme);
    }
    return sonuclandir(isletmeler, hesaplar);
}

KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler, const KatkiIlerlemesi& ilerleme)
{
    const ZiyaretBaglantilari ziyaretler;
    OkulGecisi gecis;
    return KatkiAyiniHesapla(okullar, secenekler, ilerleme, gecis);
}

KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler, const KatkiIlerlemesi& ilerleme,
                                OkulGecisi& gecis)
{
    KatkiIsletmeListesi liste;
    OgrenciHesaplari hesaplar;
    {
        const BordroKipi kip(secenekler);
        for (const KatkiOkulu& okul : okullar) {
            if (!okul.katilir() ||
                !gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                continue;
            ilerleme.etiketYaz(QStringLiteral("İŞLETMELER BULUNUYOR"));
            liste.okulunIsletmeleriniEkle(okul, false, ilerleme);
            okulunOgrencileriniHesapla(okul, hesaplar, ilerleme);
        }
    }
    KatkiAyHesabi hesap;
    hesap.sonuc = sonuclandir(liste.isletmeler(), hesaplar);
    hesap.isletmeler = liste.isletmeler();
    return hesap;
}

} // namespace nuvri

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
#include <map>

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

// A student of a school with what the engine made of the month.
struct HesaplananOgrenci {
    const KatkiOkulu* okul = nullptr;
    KatkiTutari kucuk; // the school's monthly amounts for small and large workplaces
    KatkiTutari buyuk;
    QString ogrNo, adi, soyadi, sinif, tc, koordinator;
    int surekliDevamsiz = 0;
    bool donemYok = false; // no period could be built; `donemHatasi` says why
    QString donemHatasi;
    std::vector<IsletmeDonemi> donemler; // the last period per workplace name
};

// Goes through the students of the school whose databases are open, each once through the
// engine in payroll mode. A month the school's table cannot pay computes none of them: each is
// listed with the reason, and the school is named in `odenemeyenOkullar`.
void okulunOgrencileriniHesapla(const KatkiOkulu& okul, std::vector<HesaplananOgrenci>& sonuc,
                                QStringList& odenemeyenOkullar, const KatkiIlerlemesi& ilerleme)
{
    const OturumBilgisi& o = oturum();
    SigortaHesabi& h = sigortaHesabi();
    ilerleme.metinYaz(okul.kurumAdi());
    const std::optional<QString> ayHatasi = AyHesaplanamazMesaji(
        o.gIslemYili, static_cast<qint16>(o.gIslemAyi), AyUcretKullanimi::DevletKatkisi);
    if (ayHatasi)
        odenemeyenOkullar << okul.kurumAdi() + QStringLiteral(": ") + *ayHatasi;
    SGKAyarlariniOku(QString());
    bordroDoneminiKur();
    const DonemAyTablosu& t = donemAyTablosu();
    const int aySirasi = o.gIslemAySirasi;
    const KatkiTutari kucuk{t.gKucukIsletmeOdenecekUcret[aySirasi],
                            t.gKucukIsletmeDevletKatkisi[aySirasi]};
    const KatkiTutari buyuk{t.gBuyukIsletmeOdenecekUcret[aySirasi],
                            t.gBuyukIsletmeDevletKatkisi[aySirasi]};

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
            og.okul = &okul;
            og.kucuk = kucuk;
            og.buyuk = buyuk;
            og.ogrNo = NullTrim(s.at(0));
            og.adi = NullTrim(s.at(1));
            og.soyadi = NullTrim(s.at(2));
            og.sinif = NullTrim(s.at(3));
            og.surekliDevamsiz = static_cast<int>(NullToZero(s.at(5)));
            og.koordinator = NullTrim(s.at(6));
            h.gHesapOgrNo = AnahtarNumara(og.ogrNo);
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
                sonuc.push_back(std::move(og));
                return;
            }
            h.gHesapHataMesaji.clear();
            const SGKOgrenciAySonucu ay = OgrenciAyiniHesapla();
            ilerleme.nefes();

            og.donemYok = ay.donemler.empty();
            og.donemHatasi = ay.donemHatasi;
            for (const SGKDonemSonucu& d : ay.donemler) {
                const IsletmeDonemi donem{d.isletmeAdi, d.hesapYapildi, d.sgkGunu, d.eksikGunSayisi,
                                          d.hataMesaji};
                const auto ayni = std::find_if(
                    og.donemler.begin(), og.donemler.end(),
                    [&](const IsletmeDonemi& x) { return x.isletmeAdi == d.isletmeAdi; });
                if (ayni == og.donemler.end())
                    og.donemler.push_back(donem);
                else
                    *ayni = donem; // several periods at one workplace: the last one counts
            }
            sonuc.push_back(std::move(og));
        });
}

// The paid and unpaid students of the given workplaces.
KatkiHesapSonucu sonuclandir(const std::vector<KatkiIsletmesi>& isletmeler,
                             const std::vector<HesaplananOgrenci>& ogrenciler)
{
    KatkiHesapSonucu sonuc;
    QHash<QString, std::size_t> sira;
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
    // Each school's name made once, not once a student.
    std::map<const KatkiOkulu*, QString> kurumAdlari;
    for (const HesaplananOgrenci& og : ogrenciler) {
        auto ad = kurumAdlari.find(og.okul);
        if (ad == kurumAdlari.end())
            ad = kurumAdlari.emplace(og.okul, og.okul->kurumAdi()).first;
        const QString& kurumAdi = ad->second;
        const auto hata = [&](std::size_t isletme, const QString& neden) {
            if (listelenir(neden))
                hatalar.push_back(
                    {isletme, {kurumAdi, og.ogrNo, og.adi, og.soyadi, og.sinif, neden}});
        };
        // The student's periods at the workplaces asked for, in their order.
        std::map<std::size_t, const IsletmeDonemi*> donemler;
        for (const IsletmeDonemi& d : og.donemler)
            if (const auto it = sira.constFind(d.isletmeAdi); it != sira.cend())
                donemler[*it] = &d;
        if (donemler.empty()) {
            // No period at all: the builder's reason, once for the run.
            if (og.donemYok)
                hata(0, og.donemHatasi);
            continue;
        }
        for (const auto& [isletmeSirasi, d] : donemler) {
            if (og.surekliDevamsiz == 1) {
                hata(isletmeSirasi, SurekliDevamsizNedeni());
                continue;
            }
            if (!d->hesapYapildi || d->gun <= 0) {
                hata(isletmeSirasi, d->gun <= 0 ? HicGitmemisNedeni() : d->hataMesaji);
                continue;
            }
            KatkiIsletmeSonucu& is = sonuc.isletmeler[isletmeSirasi];
            const KatkiTutari& aylik = is.isletme.buyuk() ? og.buyuk : og.kucuk;
            const KatkiTutari tutar = KatkiTutariHesapla(d->gun, aylik.ucret, aylik.katki);
            KatkiOgrenciSatiri satir;
            satir.okulNo = og.okul->okulNo;
            satir.kurumAdi = kurumAdi;
            satir.sinif = og.sinif;
            satir.tcKimlikNo = og.tc;
            satir.ogrNo = og.ogrNo;
            satir.adSoyad = og.adi + u' ' + og.soyadi;
            satir.gun = d->gun;
            satir.ucret = tutar.ucret;
            satir.katki = tutar.katki;
            satir.eksikGun = d->eksikGun;
            satir.personelSayisi = is.isletme.personelSayisi;
            satir.koordinator = og.koordinator;
            is.ogrenciler.push_back(std::move(satir));
            is.ucretToplami = IkiHaneYuvarla(is.ucretToplami + tutar.ucret);
            is.katkiToplami = IkiHaneYuvarla(is.katkiToplami + tutar.katki);
            is.kurumKodlari[satir.okulNo - 1] = QChar(u'0' + satir.okulNo);
        }
    }
    for (KatkiIsletmeSonucu& is : sonuc.isletmeler)
        is.ogrenciSayisi = static_cast<int>(is.ogrenciler.size());

    std::stable_sort(hatalar.begin(), hatalar.end(), [](const SiraliHata& a, const SiraliHata& b) {
        return a.isletme < b.isletme;
    });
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
    if (isletmeler.empty())
        return sonuclandir(isletmeler, {});
    std::vector<HesaplananOgrenci> ogrenciler;
    QStringList odenemeyenOkullar;
    {
        const BordroKipi kip(secenekler);
        OkulGecisi gecis;
        for (const KatkiOkulu& okul : okullar)
            if (okul.katilir() &&
                gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                okulunOgrencileriniHesapla(okul, ogrenciler, odenemeyenOkullar, ilerleme);
    }
    KatkiHesapSonucu sonuc = sonuclandir(isletmeler, ogrenciler);
    sonuc.odenemeyenOkullar = odenemeyenOkullar;
    return sonuc;
}

KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler, const KatkiIlerlemesi& ilerleme)
{
    OkulGecisi gecis;
    return KatkiAyiniHesapla(okullar, secenekler, ilerleme, gecis);
}

KatkiAyHesabi KatkiAyiniHesapla(const std::vector<KatkiOkulu>& okullar,
                                const KatkiSecenekleri& secenekler, const KatkiIlerlemesi& ilerleme,
                                OkulGecisi& gecis)
{
    KatkiIsletmeListesi liste;
    std::vector<HesaplananOgrenci> ogrenciler;
    QStringList odenemeyenOkullar;
    {
        const BordroKipi kip(secenekler);
        for (const KatkiOkulu& okul : okullar) {
            if (!okul.katilir() ||
                !gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                continue;
            ilerleme.etiketYaz(QStringLiteral("İŞLETMELER BULUNUYOR"));
            liste.okulunIsletmeleriniEkle(okul, false, ilerleme);
            okulunOgrencileriniHesapla(okul, ogrenciler, odenemeyenOkullar, ilerleme);
        }
    }
    KatkiAyHesabi hesap{liste.isletmeler(), sonuclandir(liste.isletmeler(), ogrenciler)};
    hesap.sonuc.odenemeyenOkullar = odenemeyenOkullar;
    return hesap;
}

} // namespace nuvri

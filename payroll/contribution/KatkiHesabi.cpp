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
#include "payroll/contribution/KatkiToplami.h"

#include <algorithm>
#include <optional>
#include <vector>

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

// Goes through the students of the school whose databases are open, each once through the
// engine in payroll mode. A month the school's table cannot pay computes none of them: each is
// listed with the reason, and the school is named in `odenemeyenOkullar`.
void okulunOgrencileriniHesapla(const KatkiOkulu& okul, KatkiToplami& toplam,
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
    toplam.okulaGec(
        okul,
        KatkiTutari{t.gKucukIsletmeOdenecekUcret[aySirasi], t.gKucukIsletmeDevletKatkisi[aySirasi]},
        KatkiTutari{t.gBuyukIsletmeOdenecekUcret[aySirasi],
                    t.gBuyukIsletmeDevletKatkisi[aySirasi]});

    // One read of the school's file for all its students: the same state throughout, and no
    // lock taken and given back for every statement. Payroll mode writes nothing, so the read
    // ends as a read does: a rolled-back transaction would make the connection forget its
    // statements and table definitions, which the user's school uses again when it comes back.
    const db::ReadTransaction okuma(ogrenciDb());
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
            KatkiOgrencisi og;
            og.tc = NullTrim(s.at(4));
            if (og.tc.isEmpty())
                return;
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
                toplam.ogrenciEkle(og, {}, *ayHatasi);
                return;
            }
            h.gHesapHataMesaji.clear();
            SGKOgrenciAySonucu ay = OgrenciAyiniHesapla();
            ilerleme.nefes();

            std::vector<IsletmeDonemi> donemler;
            donemler.reserve(ay.donemler.size());
            for (SGKDonemSonucu& d : ay.donemler) {
                IsletmeDonemi donem{std::move(d.isletmeAdi), d.hesapYapildi, d.sgkGunu,
                                    d.eksikGunSayisi, std::move(d.hataMesaji)};
                const auto ayni =
                    std::find_if(donemler.begin(), donemler.end(), [&](const IsletmeDonemi& x) {
                        return x.isletmeAdi == donem.isletmeAdi;
                    });
                if (ayni == donemler.end())
                    donemler.push_back(std::move(donem));
                else
                    *ayni =
                        std::move(donem); // several periods at one workplace: the last one counts
            }
            toplam.ogrenciEkle(og, std::move(donemler), ay.donemHatasi);
        });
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
    KatkiToplami toplam;
    toplam.isletmeleriEkle(isletmeler);
    QStringList odenemeyenOkullar;
    if (isletmeler.empty())
        return toplam.bitir(isletmeler, odenemeyenOkullar);
    {
        const BordroKipi kip(secenekler);
        const ZiyaretBaglantilari ziyaretler;
        OkulGecisi gecis;
        for (const KatkiOkulu& okul : okullar)
            if (okul.katilir() &&
                gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                okulunOgrencileriniHesapla(okul, toplam, odenemeyenOkullar, ilerleme);
    }
    return toplam.bitir(isletmeler, odenemeyenOkullar);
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
    KatkiToplami toplam;
    QStringList odenemeyenOkullar;
    {
        const BordroKipi kip(secenekler);
        for (const KatkiOkulu& okul : okullar) {
            if (!okul.katilir() ||
                !gecis.OkulaGec(QString::number(okul.okulNo), {}, OkulGecisi::Acilis::Ayarlar))
                continue;
            ilerleme.etiketYaz(QStringLiteral("İŞLETMELER BULUNUYOR"));
            liste.okulunIsletmeleriniEkle(okul, false, ilerleme);
            toplam.isletmeleriEkle(liste.isletmeler());
            okulunOgrencileriniHesapla(okul, toplam, odenemeyenOkullar, ilerleme);
        }
    }
    KatkiAyHesabi hesap;
    hesap.sonuc = toplam.bitir(liste.isletmeler(), odenemeyenOkullar);
    hesap.isletmeler = liste.isletmeler();
    return hesap;
}

} // namespace nuvri

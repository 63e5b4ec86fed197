// The duty charts with student detail.
#include "coordination/charts/OgrenciDetayliCizelge.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenKayit.h"

namespace nuvri {

namespace {

// A coordinator teacher with his duty rows and his hours of the week over all of them.
struct DetayliOgretmen {
    QString ad;
    QString soyad;
    QString metin;
    QString alan;
    // Kept whole, rows without hours included, so code that walks them has to skip those itself,
    // as DetayliGorevListesi does.
    std::vector<GorevSatiri> satirlar;
    // Indexed by weekday 1 to 7 with slot 0 left alone; the braces zero it, which the += in
    // detayliOgretmenler depends on.
    HaftaSaatleri saatler{};
    int isletmeOgrenci = 0;
};

// The teachers with hours and placed students, by name.
std::vector<DetayliOgretmen> detayliOgretmenler(db::Database& db, const KoordinatorSayilari& sayilar)
{
    std::vector<DetayliOgretmen> liste;
    const auto ogretmenler = db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_ogretmen_bolum_adi "
                                                    "FROM KoordinatorBilgisi ORDER BY KO_Ogretmen_Adi, "
                                                    "KO_Ogretmen_Soyadi"));
    for (const QVariantList& s : ogretmenler) {
        DetayliOgretmen o;
        o.ad = NullTrim(s.value(0));
        o.soyad = NullTrim(s.value(1));
        // This combined text is the key for the student counts and the student queries, while the
        // duty rows are looked up by the separate names.
        o.metin = OgretmenMetni(o.ad, o.soyad);
        o.alan = NullTrim(s.value(2));
        o.satirlar = HaftalikGorevSatirlari(db, o.ad, o.soyad);
        // Adds the rows up weekday by weekday: with 2 hours on Monday in one row and 3 in another,
        // slot 1 ends at 5.
        for (const GorevSatiri& g : o.satirlar) {
            const HaftaSaatleri saatler = GorevSatiriSaatleri(g);
            for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
                o.saatler[static_cast<size_t>(gun)] += saatler[static_cast<size_t>(gun)];
        }
        if (HaftaToplami(o.saatler) == 0)
            continue;
        // Only students with a workplace count here, so a teacher whose students all lack one is
        // dropped even though he has hours. The number is stored so that callers need not count
        // again.
        o.isletmeOgrenci = sayilar.say(o.metin, IsletmeSuzgeci::isletmesiOlan());
        if (o.isletmeOgrenci == 0)
            continue;
        liste.push_back(std::move(o));
    }
    return liste;
}

}  // namespace

QStringList CizelgeGunKisaAdlari()
{
    return {QStringLiteral("Pzt"), QStringLiteral("Sl"), QStringLiteral("Çrş"), QStringLiteral("Prş"),
            QStringLiteral("Cm"),  QStringLiteral("Cmt"), QStringLiteral("Pzr")};
}

QStringList ListeGunKisaAdlari()
{
    return {QStringLiteral("Pzt"), QStringLiteral("Sl"), QStringLiteral("Çrş"), QStringLiteral("Prş"),
            QStringLiteral("Cm"),  QStringLiteral("Cmt"), QStringLiteral("Pz")};
}

CizelgeSatirlari DetayliOgretmenSatirlari(db::Database& db)
{
    using namespace detayliogretmen;
    const KoordinatorSayilari sayilar = KoordinatorOgrenciSayilari(db);
    CizelgeSatirlari izgara;
    // This grid and DetayliGorevListesi walk the same filtered list, so they agree on which
    // teachers appear. The counts are read once above and serve the filter as well as the columns.
    for (const DetayliOgretmen& o : detayliOgretmenler(db, sayilar)) {
        QStringList satir = BosSatir(kKolonSayisi);
        HucreYaz(satir, kIsaret, QStringLiteral("0"));
        HucreYaz(satir, kOgretmen, o.metin);
        HucreYaz(satir, kOgrenci, QString::number(sayilar.say(o.metin)));
        HucreYaz(satir, kIsletmeOgrenci, QString::number(o.isletmeOgrenci));
        HucreYaz(satir, kSaat, QString::number(HaftaToplami(o.saatler)));
        // Weekday 1 lands in column 6 and weekday 7 in column 12, directly before kAlan at 13;
        // moving kGun1 or kAlan has to keep seven columns free from kGun1 on.
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
            HucreYaz(satir, kGun1 + gun - 1, SifirsizSayi(o.saatler[static_cast<size_t>(gun)]));
        HucreYaz(satir, kAlan, o.alan);
        HucreYaz(satir, kAd, o.ad);
        HucreYaz(satir, kSoyad, o.soyad);
        izgara << satir;
    }
    return izgara;
}

CizelgeSatirlari DetayliIsletmeSatirlari(db::Database& db, const QString& ad, const QString& soyad)
{
    using namespace detayliisletme;
    const QString metin = OgretmenMetni(ad, soyad);
    const IsletmeKartlari kartlar(db);
    CizelgeSatirlari izgara;
    for (const GorevSatiri& g : HaftalikGorevSatirlari(db, ad.trimmed(), soyad.trimmed())) {
        const HaftaSaatleri saatler = GorevSatiriSaatleri(g);
        if (HaftaToplami(saatler) == 0)
            continue;
        const auto ogrenciler = KoordinatorOgrencileri(db, metin, IsletmeSuzgeci::isletmede(g.isletme));
        // A workplace where he has no student gets no row at all, and the rest of the body may
        // count on at least one student row existing.
        if (ogrenciler.empty())
            continue;
        // Remembers where this workplace's rows begin. With two rows in the grid already, ilk is
        // 2, and three students fill rows 2 to 4 while only row 2 gets the workplace columns.
        const qsizetype ilk = izgara.size();
        for (const KoordinatorOgrencisi& o : ogrenciler) {
            QStringList satir = BosSatir(kKolonSayisi);
            HucreYaz(satir, kOgrenciAlani, o.bolum);
            HucreYaz(satir, kOgrenciSinifi, o.sinif);
            HucreYaz(satir, kOgrenciNo, o.numara);
            HucreYaz(satir, kOgrenciAdi, o.adSoyad);
            izgara << satir;
        }
        // Taken only after the last append, because growing the list can move its rows and leave
        // an earlier reference dangling.
        QStringList& s = izgara[ilk];
        HucreYaz(s, kIsletme, g.isletme);
        // Without a card for the name the contact columns stay as BosSatir made them, and the
        // hours, days and student count are still filled.
        if (const IsletmeKarti* k = kartlar.bul(g.isletme)) {
            HucreYaz(s, kEgitimSorumlusu, k->gEgitimSorumlusu);
            HucreYaz(s, kCepTelefonu, k->gIsletmeCepTel);
            HucreYaz(s, kTelefon, k->gIsletmeTelefon);
            HucreYaz(s, kFaks, k->gIsletmeFax);
            HucreYaz(s, kAdres, k->gIsletmeAdresi);
        }
        HucreYaz(s, kSaat, SifirsizSayi(HaftaToplami(saatler)));
        HucreYaz(s, kGunler, GunlerMetni(saatler, CizelgeGunKisaAdlari()));
        HucreYaz(s, kOgrenciSayisi, QString::number(static_cast<int>(ogrenciler.size())));
    }
    return izgara;
}

CizelgeSatirlari DetayliGorevListesi(db::Database& db, const DersSaatiTablosu& dersSaatleri)
{
    using namespace detayliste;
    const KoordinatorSayilari sayilar = KoordinatorOgrenciSayilari(db);
    const IsletmeKartlari kartlar(db);
    CizelgeSatirlari izgara;
    for (const DetayliOgretmen& o : detayliOgretmenler(db, sayilar)) {
        // Comes from the hours summed over all his duty rows, so it is the same on each of his
        // lines; isletmeGunleri below covers a single duty row.
        const QString ogretmenGunleri = GunlerMetni(o.saatler, ListeGunKisaAdlari());
        for (const GorevSatiri& g : o.satirlar) {
            const HaftaSaatleri saatler = GorevSatiriSaatleri(g);
            const int isletmeSaati = HaftaToplami(saatler);
            if (isletmeSaati == 0)
                continue;
            // The times stand only for a workplace visited on one weekday.
            int gunSayisi = 0;
            ZiyaretSaatleri zaman;
            // Counts every weekday with hours but fetches times only for the first. Hours on
            // Tuesday and Thursday give gunSayisi 2 and Tuesday's times in zaman, which the test
            // below then discards.
            for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
                if (saatler[static_cast<size_t>(gun)] > 0 && ++gunSayisi == 1)
                    zaman = g.haftalikSaatler(gun, dersSaatleri);
            // Departure and return share one cell on two lines. The cell is empty for two or more
            // weekdays and also when the single weekday yields no times.
            const QString baslamaBitis =
                gunSayisi == 1 && !zaman.bos() ? zaman.gidis + QStringLiteral("\n") + zaman.donus : QString();
            const IsletmeKarti* kart = kartlar.bul(g.isletme);
            const QString isletmeGunleri = GunlerMetni(saatler, ListeGunKisaAdlari());
            const QString isletmedeki =
                SifirsizSayi(sayilar.say(o.metin, IsletmeSuzgeci::isletmede(g.isletme)));
            // A duty row without students adds no line here, yet its hours remain in the teacher's
            // totals, because detayliOgretmenler summed them before any student was looked at.
            for (const KoordinatorOgrencisi& ogr :
                 KoordinatorOgrencileri(db, o.metin, IsletmeSuzgeci::isletmede(g.isletme))) {
                QStringList satir = BosSatir(kKolonSayisi);
                HucreYaz(satir, kOgretmen, o.metin);
                HucreYaz(satir, kOgretmenAlani, o.alan);
                HucreYaz(satir, kOgretmenOgrenci, QString::number(o.isletmeOgrenci));
                HucreYaz(satir, kOgretmenSaat, SifirsizSayi(HaftaToplami(o.saatler)));
                HucreYaz(satir, kOgretmenGunleri, ogretmenGunleri);
                HucreYaz(satir, kIsletme, g.isletme);
                HucreYaz(satir, kIsletmeAdresi, kart ? kart->gIsletmeAdresi : QString());
                HucreYaz(satir, kIsletmeOgrenci, isletmedeki);
                HucreYaz(satir, kIsletmeSaat, SifirsizSayi(isletmeSaati));
                HucreYaz(satir, kIsletmeGunleri, isletmeGunleri);
                HucreYaz(satir, kBaslamaBitis, baslamaBitis);
                HucreYaz(satir, kOgrenciNo, ogr.numara);
                HucreYaz(satir, kOgrenciTcKimlik, ogr.tcKimlik);
                HucreYaz(satir, kOgrenciAdi, ogr.adSoyad);
                HucreYaz(satir, kOgrenciSinifi, ogr.sinif);
                HucreYaz(satir, kOgrenciAlani, ogr.bolum);
                HucreYaz(satir, kOgrenciIsletmeGunleri, IsletmeGunKoduOku(ogr.isletmeGunKodu));
                izgara << satir;
            }
        }
    }
    return izgara;
}

Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci::Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci(
    QStringList ogretmen, CizelgeSatirlari isletmeler, QString listeTarihi)
    : m_ogretmen(std::move(ogretmen)), m_satirlar(std::move(isletmeler)), m_tarih(std::move(listeTarihi))
{
}

// m_ogretmen is read with the teacher grid's column numbers, while fetchData reads m_satirlar with
// the workplace grid's. The namespaces reuse names with different values, such as kSaat, 5 here
// and 7 there, so the using line must match the row being read.
void Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci::reportStart(report::Report& rapor)
{
    using namespace detayliogretmen;
    // Rewinds to the first row, so a second run of the same object prints the full chart again.
    m_sira = 0;
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK2"),
               oturum().gDersYili +
                   QStringLiteral(" EĞİTİM ÖĞRETİM YILI İŞLETMELERDE KOORDİNATÖR ÖĞRETMENLER GÖREV ÇİZELGESİ"));
    RaporAlani(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
    RaporAlani(rapor, QStringLiteral("FLD_OGRETMEN_ADI_SOYADI"), Hucre(m_ogretmen, kOgretmen));
    RaporAlani(rapor, QStringLiteral("FLD_OGRETMEN_ALANI"), Hucre(m_ogretmen, kAlan));
    RaporAlani(rapor, QStringLiteral("FLD_OGRETMEN_OGRENCI_SAYISI"), Hucre(m_ogretmen, kOgrenci));
    RaporAlani(rapor, QStringLiteral("FLD_OGRETMEN_ISLETME_OGRENCI_SAYISI"), Hucre(m_ogretmen, kIsletmeOgrenci));
    RaporAlani(rapor, QStringLiteral("FLD_OGRETMEN_SAAT"), Hucre(m_ogretmen, kSaat));
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        RaporAlani(rapor, QStringLiteral("FLD_SAAT%1").arg(gun), Hucre(m_ogretmen, kGun1 + gun - 1).trimmed());
    RaporAlani(rapor, QStringLiteral("LBL_ONAY1"), kurumAyarlari().gMudurAdi);
    RaporAlani(rapor, QStringLiteral("LBL_ONAY2"), kurumAyarlari().gKoordMudur);
}

// Fills the fields for one row per call. True means the rows are used up and nothing was written;
// false means a row was delivered. An empty grid ends on the first call.
bool Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci::fetchData(report::Report& rapor)
{
    using namespace detayliisletme;
    if (m_sira >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar[m_sira++];
    QString sorumlu = Hucre(s, kEgitimSorumlusu);
    // Gives the form "name (number)", or the bare name without a number. On a workplace's second
    // and later student rows both cells are empty, and so is the field.
    if (!Hucre(s, kCepTelefonu).isEmpty())
        sorumlu += QStringLiteral(" (") + Hucre(s, kCepTelefonu) + QStringLiteral(")");
    // m_sira was already advanced, so the first row is numbered 1. The number counts student rows,
    // not workplaces: three students at one workplace take three numbers.
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    RaporAlani(rapor, QStringLiteral("FLD_EGITIM_SORUMLUSU"), sorumlu);
    SatirAlanlariniYaz(rapor, s,
                       {{"FLD_ISLETME", kIsletme},
                        {"FLD_ISLETME_ADRES", kAdres},
                        {"FLD_ISLETME_GUNLERI", kGunler},
                        {"FLD_ISLETME_TELEFON", kTelefon},
                        {"FLD_ISLETME_FAKS", kFaks},
                        {"FLD_ISLETME_SAAT", kSaat},
                        {"FLD_ISLETME_OGRENCI_SAYISI", kOgrenciSayisi},
                        {"FLD_OGRENCI_ADI_SOYADI", kOgrenciAdi},
                        {"FLD_OGRENCI_ALANI", kOgrenciAlani},
                        {"FLD_OGRENCI_SINIFI", kOgrenciSinifi},
                        {"FLD_OGRENCI_NUMARASI", kOgrenciNo}});
    return false;
}

Ar_KoordinatorOgretmenGorevListesi::Ar_KoordinatorOgretmenGorevListesi(CizelgeSatirlari satirlar,
                                                                       QString listeTarihi)
    : m_satirlar(std::move(satirlar)), m_tarih(std::move(listeTarihi))
{
}

// Every value other than 0 picks the second layout, so there is no error case for an unexpected
// type.
QString Ar_KoordinatorOgretmenGorevListesi::DuzenAdi(int listeTuru)
{
    return listeTuru == 0 ? QStringLiteral("Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci1")
                          : QStringLiteral("Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci2");
}

void Ar_KoordinatorOgretmenGorevListesi::reportStart(report::Report& rapor)
{
    m_sira = 0;
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK2"),
               oturum().gDersYili + QStringLiteral(" EĞİTİM ÖĞRETİM YILI KOORDİNATÖR ÖĞRETMEN GÖREV LİSTESİ"));
    RaporAlani(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
    RaporAlani(rapor, QStringLiteral("LBL_ONAY1"), kurumAyarlari().gMudurAdi);
    RaporAlani(rapor, QStringLiteral("LBL_ONAY2"), kurumAyarlari().gKoordMudur);
}

bool Ar_KoordinatorOgretmenGorevListesi::fetchData(report::Report& rapor)
{
    using namespace detayliste;
    if (m_sira >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar[m_sira++];
    // The position is the column number minus one: column 1 reads alanlar[0] and column 17
    // alanlar[16]. Order and count have to follow the detayliste constants; inserting a column
    // without its name here shifts values into the wrong fields or reads past the end.
    static const char* const alanlar[] = {
        "FLD_OGRETMEN_ADISOYADI", "FLD_OGRETMEN_ALANI",      "FLD_OGRETMEN_OGRENCI_SAYISI", "FLD_OGRETMEN_SAAT",
        "FLD_OGRETMEN_GUNLERI",   "FLD_ISLETME",             "FLD_ISLETME_ADRES",           "FLD_ISLETME_OGRENCI_SAYISI",
        "FLD_ISLETME_SAAT",       "FLD_ISLETME_GUNLERI",     "FLD_BASLAMA_BITIS_SAATI",     "FLD_OGRENCI_NO",
        "FLD_OGRENCI_TCKIMLIK_NO", "FLD_OGRENCI_ADISOYADI",  "FLD_OGRENCI_SINIFI",          "FLD_OGRENCI_ALANI",
        "FLD_OGRENCI_ISLETME_GUNLERI"};
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    for (int kolon = 1; kolon <= kKolonSayisi; ++kolon)
        RaporAlani(rapor, QString::fromLatin1(alanlar[kolon - 1]), Hucre(s, kolon));
    return false;
}

}  // namespace nuvri

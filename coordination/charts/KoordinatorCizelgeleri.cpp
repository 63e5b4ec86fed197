// The coordinator duty chart and the teacher and workplace list by district.
#include "coordination/charts/KoordinatorCizelgeleri.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenKayit.h"

namespace nuvri {

namespace {

// What both lists read once: the duty rows, the students of every teacher, the workplaces.
struct KoordinatorVerisi {
    // Loaded once before the row loop, so the counts and cards of each duty row are looked up in
    // these members.
    explicit KoordinatorVerisi(db::Database& db)
        : satirlar(TumGorevSatirlari(db)), sayilar(KoordinatorOgrenciSayilari(db)), kartlar(db)
    {
    }
    std::vector<GorevSatiri> satirlar;
    KoordinatorSayilari sayilar;
    IsletmeKartlari kartlar;
};

}  // namespace

CizelgeSatirlari KoordinatorGorevCizelgesiSatirlari(db::Database& db)
{
    using namespace gorevcizelgesi;
    const KoordinatorVerisi veri(db);
    CizelgeSatirlari izgara;
    QString ogretmen;
    // Position of the current teacher's first row, -1 until a row is shown. It is an index because
    // appending to the grid can move its rows and leave a kept reference dangling.
    qsizetype ilkSatir = -1;
    int ogretmenOgrenci = 0;
    int ogretmenSaat = 0;
    for (const GorevSatiri& g : veri.satirlar) {
        const QString metin = OgretmenMetni(g.ad, g.soyad);
        // The counts are looked up by the teacher's display text, so it has to be built with
        // OgretmenMetni, as it is here.
        const int isletmedeki = veri.sayilar.say(metin, IsletmeSuzgeci::isletmede(g.isletme));
        // A workplace without the teacher's students is not shown and its hours count nowhere.
        if (isletmedeki == 0)
            continue;
        // Tested after the skip above, so a row that is not shown cannot start a teacher's group.
        // The check for a negative index covers the very first shown row, whatever its teacher
        // text is.
        if (ilkSatir < 0 || metin != ogretmen) {
            ilkSatir = izgara.size();
            ogretmen = metin;
            ogretmenSaat = 0;
            // Counted without a workplace filter, so it can be larger than the sum of the
            // workplace counts on the teacher's shown rows.
            ogretmenOgrenci = veri.sayilar.say(metin);
        }
        QStringList satir = BosSatir(kKolonSayisi);
        HucreYaz(satir, kIsletme, g.isletme);
        // A workplace without a card keeps its row, with phone and address blank. Trimming removes
        // the joining blank when one of the two numbers is missing.
        if (const IsletmeKarti* k = veri.kartlar.bul(g.isletme)) {
            HucreYaz(satir, kTelefon, (k->gIsletmeTelefon + QStringLiteral(" ") + k->gIsletmeCepTel).trimmed());
            HucreYaz(satir, kAdres, k->gIsletmeAdresi);
        }
        HucreYaz(satir, kIsletmeOgrenci, QString::number(isletmedeki));
        const HaftaSaatleri saatler = GorevSatiriSaatleri(g);
        // Weekday 1 goes to column 9 and weekday 7 to column 15, the last of the grid. The print
        // reads the cells back with the same sum, so both places must change together.
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
            HucreYaz(satir, kGun1 + gun - 1, SifirsizSayi(saatler[static_cast<size_t>(gun)]));
        const int satirSaati = HaftaToplami(saatler);
        HucreYaz(satir, kIsletmeSaat, SifirsizSayi(satirSaati));
        ogretmenSaat += satirSaati;
        izgara << satir;

        // The first row is written again after every row, so the teacher's hours are up to date
        // without a closing step after the loop. With rows of 6 and 4 hours it shows 6 and then
        // 10. The reference is taken after the append, since one taken earlier might no longer be
        // valid.
        QStringList& ilk = izgara[ilkSatir];
        HucreYaz(ilk, kOgretmen, metin);
        HucreYaz(ilk, kOgretmenOgrenci, SifirsizSayi(ogretmenOgrenci));
        HucreYaz(ilk, kOgretmenSaat, SifirsizSayi(ogretmenSaat));
    }
    return izgara;
}

CizelgeSatirlari SemtListesiSatirlari(db::Database& db, const DersSaatiTablosu& dersSaatleri)
{
    using namespace semtlistesi;
    const KoordinatorVerisi veri(db);
    CizelgeSatirlari izgara;
    QString ogretmen;
    // A flag is enough here: every row carries its own teacher cells, so no earlier row has to be
    // found again.
    bool ilk = true;
    int ogretmenOgrenci = 0;
    int ogretmenSaat = 0;
    for (const GorevSatiri& g : veri.satirlar) {
        const QString metin = OgretmenMetni(g.ad, g.soyad);
        const int isletmedeki = veri.sayilar.say(metin, IsletmeSuzgeci::isletmede(g.isletme));
        if (isletmedeki == 0)
            continue;
        if (ilk || metin != ogretmen) {
            ilk = false;
            ogretmen = metin;
            ogretmenOgrenci = veri.sayilar.say(metin);
            ogretmenSaat = 0;
        }
        QStringList satir = BosSatir(kKolonSayisi);
        HucreYaz(satir, kIsaret, QStringLiteral("1"));
        HucreYaz(satir, kIsletme, g.isletme);
        if (const IsletmeKarti* k = veri.kartlar.bul(g.isletme))
            HucreYaz(satir, kSemt, k->gIsletmeSemt);
        HucreYaz(satir, kIsletmeOgrenci, QString::number(isletmedeki));

        // Added up before the row is written, so the row's own hours are part of its running
        // figure: rows of 6 and 4 hours show 6 and 10. Sorting later moves these figures with
        // their rows and does not work them out again.
        const int satirSaati = HaftaToplami(GorevSatiriSaatleri(g));
        ogretmenSaat += satirSaati;
        int ilkGun = 0;
        // Stops at the first marked weekday, so a row marked on days 3 and 5 gives 3. The hours
        // above still cover the whole week.
        for (int gun = 1; gun <= kHaftaGunSayisi && ilkGun == 0; ++gun)
            if (g.gunuIsaretli(gun))
                ilkGun = gun;
        HucreYaz(satir, kIsletmeSaat, SifirsizSayi(satirSaati));
        // Without a marked day the name and time cells stay blank, but the day code is still
        // written, as 0.
        if (ilkGun > 0) {
            const ZiyaretSaatleri s = g.haftalikSaatler(ilkGun, dersSaatleri);
            HucreYaz(satir, kGun, HaftaGunuAdi(ilkGun));
            HucreYaz(satir, kSaatler, s.gidis + QStringLiteral("\n") + s.donus);
        }
        HucreYaz(satir, kGunKodu, QString::number(ilkGun));
        // Repeated on every row, unlike in the duty chart, because the list can be sorted by
        // workplace or district and a teacher's rows may then be apart.
        HucreYaz(satir, kOgretmen, metin);
        HucreYaz(satir, kOgretmenOgrenci, QString::number(ogretmenOgrenci));
        HucreYaz(satir, kOgretmenSaat, QString::number(ogretmenSaat));
        izgara << satir;
    }
    return izgara;
}

QList<int> SemtListesiSiralamasi(int secenek)
{
    using namespace semtlistesi;
    // The columns are given from the most to the least important key. Each order ends with day and
    // time, and the day is sorted by its code because the names would fall in alphabetical order.
    // Option 0 and any unknown value take the default branch.
    switch (secenek) {
    case 1:
        return {kIsletme, kSemt, kOgretmen, kGunKodu, kSaatler};
    case 2:
        return {kSemt, kOgretmen, kIsletme, kGunKodu, kSaatler};
    case 3:
        return {kSemt, kIsletme, kOgretmen, kGunKodu, kSaatler};
    default:
        return {kOgretmen, kSemt, kIsletme, kGunKodu, kSaatler};
    }
}

AR_KoordinatorOgretmenGorevCizelgesi::AR_KoordinatorOgretmenGorevCizelgesi(CizelgeSatirlari satirlar,
                                                                           QString listeTarihi)
    : m_satirlar(std::move(satirlar)), m_tarih(std::move(listeTarihi))
{
}

void AR_KoordinatorOgretmenGorevCizelgesi::reportStart(report::Report& rapor)
{
    // Restarts both the reading position and the printed number, which share this counter.
    m_sira = 0;
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK2"),
               oturum().gDersYili +
                   QStringLiteral(" EĞİTİM ÖĞRETİM YILI İŞLETMELERDE KOORDİNATÖR ÖĞRETMENLER GÖREVLENDİRME ÇİZELGESİ"));
    RaporAlani(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
    RaporAlani(rapor, QStringLiteral("LBL_ONAY1"), kurumAyarlari().gMudurAdi);
}

bool AR_KoordinatorOgretmenGorevCizelgesi::fetchData(report::Report& rapor)
{
    using namespace gorevcizelgesi;
    if (m_sira >= m_satirlar.size())
        return true;
    // The counter is the index before the increment and the printed number after it: the first row
    // is read at index 0 and numbered 1.
    const QStringList& s = m_satirlar[m_sira++];
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    SatirAlanlariniYaz(rapor, s,
                       {{"FLD_OGRETMEN_ADISOYADI", kOgretmen},
                        {"FLD_OGRETMEN_OGRENCI_SAYISI", kOgretmenOgrenci},
                        {"FLD_OGRETMEN_SAAT", kOgretmenSaat},
                        {"FLD_ISLETME", kIsletme},
                        {"FLD_ISLETME_TELEFON", kTelefon},
                        {"FLD_ISLETME_ADRES", kAdres},
                        {"FLD_ISLETME_OGRENCI_SAYISI", kIsletmeOgrenci},
                        {"FLD_ISLETME_SAAT", kIsletmeSaat}});
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        RaporAlani(rapor, QStringLiteral("FLD_SAAT%1").arg(gun), Hucre(s, kGun1 + gun - 1).trimmed());
    return false;
}

AR_OgretmenIsletmeSemtListesi::AR_OgretmenIsletmeSemtListesi(CizelgeSatirlari satirlar, QString listeTarihi)
    : m_satirlar(std::move(satirlar)), m_tarih(std::move(listeTarihi))
{
}

void AR_OgretmenIsletmeSemtListesi::reportStart(report::Report& rapor)
{
    // Starts again at the first row and at number 1 for each run.
    m_sira = 0;
    RaporAlani(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("FLD_TARIH"), m_tarih);
}

bool AR_OgretmenIsletmeSemtListesi::fetchData(report::Report& rapor)
{
    using namespace semtlistesi;
    // The rows are printed in the order they were handed over, so any sorting has to be done
    // before the handler is built. The mark column is not looked at here.
    if (m_sira >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar[m_sira++];
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    // The time cell already holds start and end separated by a line break, so one field takes
    // both. The day code serves sorting and is not printed.
    SatirAlanlariniYaz(rapor, s,
                       {{"FLD_OGRETMEN_ADISOYADI", kOgretmen},
                        {"FLD_OGRETMEN_OGRENCI_SAYISI", kOgretmenOgrenci},
                        {"FLD_OGRETMEN_SAAT", kOgretmenSaat},
                        {"FLD_ISLETME", kIsletme},
                        {"FLD_ISLETME_SEMTI", kSemt},
                        {"FLD_ISLETME_OGRENCI_SAYISI", kIsletmeOgrenci},
                        {"FLD_ISLETME_SAAT", kIsletmeSaat},
                        {"FLD_GUNLER", kGun},
                        {"FLD_SAATLER", kSaatler}});
    return false;
}

}  // namespace nuvri

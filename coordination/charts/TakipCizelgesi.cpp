// The follow-up and signature charts.
#include "coordination/charts/TakipCizelgesi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenKayit.h"

#include <algorithm>

namespace nuvri {

namespace {

using namespace takip;

// The gate for each trip in both charts: a duty row whose teacher has no student at the workplace
// is dropped here, whichever model produced it.
bool gorevde(const GorevSatiri& g)
{
    return KoordIsletmeVarmi(OgretmenMetni(g.ad, g.soyad), g.isletme);
}

// Builds one trip row. It starts ticked, so it is printed unless the tick is taken away, and gun
// is plain text because it may hold a weekday name or a date.
QStringList gezi(const GorevSatiri& g, const QString& gun, const ZiyaretSaatleri& saatler, const QString& alan)
{
    QStringList s = BosSatir(kKolonSayisi);
    HucreYaz(s, kIsaret, QStringLiteral("1"));
    HucreYaz(s, kAd, g.ad);
    HucreYaz(s, kSoyad, g.soyad);
    HucreYaz(s, kIsletme, g.isletme);
    HucreYaz(s, kTarih, gun);
    HucreYaz(s, kProgramBas, saatler.gidis);
    HucreYaz(s, kProgramBit, saatler.donus);
    HucreYaz(s, kGidis, saatler.gidis);
    HucreYaz(s, kDonus, saatler.donus);
    HucreYaz(s, kAlan, alan);
    return s;
}

// The lesson periods of a weekly row on a day of the calendar: from the start of the first
// marked period to the end of the last, among the periods the day has; nothing on a day off.
std::optional<ZiyaretSaatleri> takvimGunuSaatleri(const GorevSatiri& g, const QDate& d,
                                                  const DersSaatiTablosu& dersSaatleri)
{
    // TakvimGunuOku gets a copy, so the caller's table is left as it was; the times returned below
    // come from the caller's table.
    DersSaatiTablosu gunluk = dersSaatleri;
    const std::optional<TakvimGunu> gun = TakvimGunuOku(d, gunluk);
    if (!gun || !gun->calisilir)
        return std::nullopt;
    // The calendar's weekday picks the row's marks and its lesson count limits them. Marks on
    // periods 3 and 5 give the start of 3 to the end of 5, with the gap included. No mark within
    // the day's periods means no trip.
    const auto donemler = IsaretliDonemler(g.programSaati[static_cast<size_t>(gun->haftaGunu)], gun->dersSayisi);
    if (!donemler)
        return std::nullopt;
    return ZiyaretSaatleri{dersSaatleri.gDersBaslamaSaati[static_cast<size_t>(donemler->first)],
                           dersSaatleri.gDersBitisSaati[static_cast<size_t>(donemler->second)]};
}

QString tarihMetni(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

void ogretmenVeIsletmeSirasiyla(std::vector<GorevSatiri>& satirlar)
{
    // A key decides only when the ones before it are equal. Visits equal in all three keep the
    // order in which they were read, which is why the sort is stable.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const GorevSatiri& a, const GorevSatiri& b) {
        if (const int c = db::compareTurkish(a.ad, b.ad))
            return c < 0;
        if (const int c = db::compareTurkish(a.soyad, b.soyad))
            return c < 0;
        return db::compareTurkish(a.isletme, b.isletme) < 0;
    });
}

}  // namespace

CizelgeSatirlari TakipCizelgesiSatirlari(db::Database& db, const TakipSecenekleri& secenek,
                                         const DersSaatiTablosu& dersSaatleri)
{
    const OgretmenAlanlari alanlar(db);
    CizelgeSatirlari izgara;
    // Recorded visits carry their own date and times, so this model ignores haftalik, gunler and
    // the lesson table.
    if (secenek.model == GorevModeli::Tarihli) {
        std::vector<GorevSatiri> ziyaretler = AraliktakiZiyaretler(db, secenek.baslangic, secenek.bitis);
        ogretmenVeIsletmeSirasiyla(ziyaretler);
        for (const GorevSatiri& g : ziyaretler)
            if (gorevde(g))
                izgara << gezi(g, g.gittigiTarih, g.tarihliSaatler(), alanlar.bul(g.ad, g.soyad));
        return izgara;
    }
    for (const GorevSatiri& g : TumGorevSatirlari(db)) {
        if (!gorevde(g))
            continue;
        const QString alan = alanlar.bul(g.ad, g.soyad);
        if (secenek.haftalik) {
            for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
                const auto i = static_cast<size_t>(gun);
                // A weekday has to be ticked in the options and flagged X in the duty row before
                // gunuIsaretli is asked as the last condition.
                if (!secenek.gunler[i] || g.gunBayragi[i] != u"X")
                    continue;
                if (g.gunuIsaretli(gun))
                    izgara << gezi(g, HaftaGunuAdi(gun), g.haftalikSaatler(gun, dersSaatleri),
                                   alan);
            }
            // The weekly list is done for this row; without this the date range below would add
            // trips to it as well.
            continue;
        }
        // Every day of the range is tried and those without a trip drop out. A row marked on
        // Tuesdays only gives two trips over a range with two working Tuesdays.
        for (const QDate& d : AralikGunleri(secenek.baslangic, secenek.bitis))
            if (const auto saatler = takvimGunuSaatleri(g, d, dersSaatleri))
                izgara << gezi(g, tarihMetni(d), *saatler, alan);
    }
    return izgara;
}

CizelgeSatirlari ImzaOgretmenListesi(db::Database& db, int siralama)
{
    // Column names cannot be bound as query parameters, so each choice is a fixed piece of SQL.
    // Any value but 1 and 2 sorts by first name.
    const QString sira = siralama == 1   ? QStringLiteral("KO_ogretmen_soyadi")
                         : siralama == 2 ? QStringLiteral("KO_ogretmen_bolum_adi, ko_ogretmen_adi, KO_ogretmen_soyadi")
                                         : QStringLiteral("ko_ogretmen_adi");
    CizelgeSatirlari liste;
    // The rowid as last key settles ties, so teachers with equal names come out in the same order
    // each time.
    for (const QVariantList& s : db.rows(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                                        "KO_ogretmen_bolum_adi FROM KoordinatorBilgisi ORDER BY ") +
                                         sira + QStringLiteral(", rowid")))
        liste << QStringList{NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2))};
    return liste;
}

CizelgeSatirlari ImzaCizelgesiSatirlari(db::Database& db, const CizelgeSatirlari& ogretmenler, const QDate& tarih,
                                        GorevModeli model, const DersSaatiTablosu& dersSaatleri)
{
    CizelgeSatirlari izgara;
    // The outer loop follows the list, so its chosen order carries over to the chart; sorting
    // happens only within one teacher.
    for (const QStringList& o : ogretmenler) {
        const QString ad = Hucre(o, imzaogretmen::kAd);
        const QString soyad = Hucre(o, imzaogretmen::kSoyad);
        const QString alan = Hucre(o, imzaogretmen::kAlan);
        if (model == GorevModeli::Tarihli) {
            std::vector<GorevSatiri> ziyaretler = AraliktakiZiyaretler(db, tarih, tarih, {ad, soyad, {}});
            ogretmenVeIsletmeSirasiyla(ziyaretler);
            for (const GorevSatiri& g : ziyaretler)
                if (gorevde(g))
                    izgara << gezi(g, g.gittigiTarih, g.tarihliSaatler(), alan);
            continue;
        }
        for (const GorevSatiri& g : HaftalikGorevSatirlari(db, ad, soyad))
            if (gorevde(g))
                if (const auto saatler = takvimGunuSaatleri(g, tarih, dersSaatleri))
                    izgara << gezi(g, tarihMetni(tarih), *saatler, alan);
    }
    return izgara;
}

Act_Takip_Cizelgesi::Act_Takip_Cizelgesi(CizelgeSatirlari satirlar, TakipBaskisi baski)
    : m_satirlar(std::move(satirlar)), m_baski(std::move(baski))
{
}

namespace {

void basliklar(report::Report& rapor)
{
    for (int i = 1; i <= 4; ++i)
        RaporAlani(rapor, QStringLiteral("WBASLIK%1").arg(i), onayBasliklari().gBaslik[static_cast<size_t>(i)]);
}

// The next ticked row from `satir` on; false past the last one.
bool sonrakiIsaretli(const CizelgeSatirlari& satirlar, int& satir)
{
    // Leaves satir on the ticked row without stepping past it; the caller does that. With ticks 0,
    // 1, 0, 1 a start at 0 stops at index 1, and a start at 2 stops at 3.
    while (satir < satirlar.size() && Hucre(satirlar[satir], kIsaret).trimmed() != u"1")
        ++satir;
    return satir < satirlar.size();
}

}  // namespace

void Act_Takip_Cizelgesi::reportStart(report::Report& rapor)
{
    // m_satir walks the whole grid, unticked rows included, while m_sira numbers what is printed,
    // so both have to restart together.
    m_satir = 0;
    m_sira = 0;
    basliklar(rapor);
    RaporAlani(rapor, QStringLiteral("TXT_TARIH"), m_baski.tarih);
    RaporAlani(rapor, QStringLiteral("TXT_TARIH2"), m_baski.tarih);
    RaporAlani(rapor, QStringLiteral("lbl_bas"), m_baski.baslangic);
    RaporAlani(rapor, QStringLiteral("lbl_bit"), m_baski.bitis);
    RaporAlani(rapor, QStringLiteral("Label8"), m_baski.haftalik ? QStringLiteral("Gün") : QStringLiteral("Tarih"));
    RaporAlani(rapor, QStringLiteral("TXT_ONAY1"), m_baski.koordinatorYardimcisi);
    RaporAlani(rapor, QStringLiteral("TXT_ONAY2"), kurumAyarlari().gMudurAdi);
}

bool Act_Takip_Cizelgesi::fetchData(report::Report& rapor)
{
    if (!sonrakiIsaretli(m_satirlar, m_satir))
        return true;
    // The step past this row is what lets the next call find a later one; without it the same trip
    // would repeat without end.
    const QStringList& s = m_satirlar[m_satir++];
    // Only printed rows count: if just the second and fourth rows are ticked they are numbered 1
    // and 2.
    RaporAlani(rapor, QStringLiteral("TXT_SIRA"), ++m_sira);
    RaporAlani(rapor, QStringLiteral("TXT_KOORDINATOR_OGRETMEN"), Hucre(s, kAd) + QStringLiteral(" ") + Hucre(s, kSoyad));
    SatirAlanlariniYaz(rapor, s,
                       {{"FLD_ALANI", kAlan},
                        {"TXT_GUN_TARIH", kTarih},
                        {"TXT_PRG1", kProgramBas},
                        {"TXT_PRG2", kProgramBit},
                        {"TXT_GIDIS_SAATI", kGidis},
                        {"TXT_ISLETME", kIsletme}});
    return false;
}

Act_Takip_Cizelgesi_A::Act_Takip_Cizelgesi_A(CizelgeSatirlari satirlar, ImzaBaskisi baski)
    : m_satirlar(std::move(satirlar)), m_baski(std::move(baski))
{
}

void Act_Takip_Cizelgesi_A::reportStart(report::Report& rapor)
{
    m_satir = 0;
    basliklar(rapor);
    RaporAlani(rapor, QStringLiteral("TXT_TARIH"), tarihMetni(m_baski.tarih));
    RaporAlani(rapor, QStringLiteral("TXT_GUN"), GunAdi(m_baski.tarih));
    RaporAlani(rapor, QStringLiteral("Field13"), m_baski.koordinatorYardimcisi);
    RaporAlani(rapor, QStringLiteral("Field16"), kurumAyarlari().gMudurAdi);
}

// Works as in Act_Takip_Cizelgesi with the same tick column, but prints the return time too and no
// row number or date, since the whole chart is for one day.
bool Act_Takip_Cizelgesi_A::fetchData(report::Report& rapor)
{
    if (!sonrakiIsaretli(m_satirlar, m_satir))
        return true;
    const QStringList& s = m_satirlar[m_satir++];
    RaporAlani(rapor, QStringLiteral("TXT_OGRETMEN"), Hucre(s, kAd) + QStringLiteral(" ") + Hucre(s, kSoyad));
    SatirAlanlariniYaz(rapor, s,
                       {{"TXT_BOLUM", kAlan},
                        {"TXT_PRG1", kProgramBas},
                        {"TXT_PRG2", kProgramBit},
                        {"TXT_GIDIS_SAATI", kGidis},
                        {"TXT_DONUS_SAATI", kDonus},
                        {"TXT_ISLETME", kIsletme}});
    return false;
}

Act_KoordinatorOgretmenler_Imza::Act_KoordinatorOgretmenler_Imza(CizelgeSatirlari ogretmenler)
    : m_ogretmenler(std::move(ogretmenler))
{
}

// Writes no heading fields; resetting the index is all a new run needs.
void Act_KoordinatorOgretmenler_Imza::reportStart(report::Report&)
{
    m_sira = 0;
}

// There is no tick column in this list, so each teacher is printed, and the row index doubles as
// the printed number once it has been advanced.
bool Act_KoordinatorOgretmenler_Imza::fetchData(report::Report& rapor)
{
    if (m_sira >= m_ogretmenler.size())
        return true;
    const QStringList& o = m_ogretmenler[m_sira++];
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    RaporAlani(rapor, QStringLiteral("FLD_ADSOYAD"),
               Hucre(o, imzaogretmen::kAd).trimmed() + QStringLiteral(" ") + Hucre(o, imzaogretmen::kSoyad));
    RaporAlani(rapor, QStringLiteral("FLD_BOLUM"), Hucre(o, imzaogretmen::kAlan));
    return false;
}

}  // namespace nuvri

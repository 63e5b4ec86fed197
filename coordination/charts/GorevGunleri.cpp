// The duty-days chart (Form 11) and its detailed list.
#include "coordination/charts/GorevGunleri.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenKayit.h"

#include <algorithm>

namespace nuvri {

namespace {

// A duty row the chart shows, with the weekdays it fills and the times of the last of them.
struct GorevGunuSatiri {
    GorevSatiri gorev;
    // Indexed by weekday number from 1, so entry 0 stays unused and false.
    std::array<bool, 8> gunler{};
    ZiyaretSaatleri saatler;
};

// Filters the duty rows of one workplace for both the chart and the detailed list. A row stays
// when it fits the model, KoordIsletmeVarmi accepts its teacher and workplace, and at least one
// shown weekday is filled.
std::vector<GorevGunuSatiri> gosterilenSatirlar(db::Database& db, const QString& isletme,
                                                const GosterilenGunler& gosterilen, GorevModeli model,
                                                const DersSaatiTablosu& dersSaatleri)
{
    std::vector<GorevGunuSatiri> liste;
    // Taken by non-const reference because a row that is kept is moved into the result below.
    for (GorevSatiri& g : IsletmeGorevSatirlari(db, isletme)) {
        // Rows of the other model stay out: weekly rows have no visit date, visits no mask.
        if (model == GorevModeli::Tarihli && !g.tarih().isValid())
            continue;
        if (!KoordIsletmeVarmi(OgretmenMetni(g.ad, g.soyad), g.isletme))
            continue;
        GorevGunuSatiri s;
        bool dolu = false;
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
            const auto i = static_cast<size_t>(gun);
            // A day counts when the caller shows it and the row carries "X" for it; either one
            // missing leaves the day empty.
            if (!gosterilen[i] || g.gunBayragi[i] != u"X")
                continue;
            // Weekly rows must pass a second test, the row's own mark for that day.
            if (model == GorevModeli::Haftalik && !g.gunuIsaretli(gun))
                continue;
            s.gunler[i] = true;
            // Overwritten for each day that counts: a weekly row on days 1 and 3 ends with the
            // times of day 3. In the dated model the times do not depend on the day.
            s.saatler = model == GorevModeli::Tarihli ? g.tarihliSaatler()
                                                      : g.haftalikSaatler(gun, dersSaatleri);
            dolu = true;
        }
        if (!dolu)
            continue;
        // The move must stay after the last use of g, since its texts may be empty from here on.
        s.gorev = std::move(g);
        liste.push_back(std::move(s));
    }
    return liste;
}

}  // namespace

QString IsletmeOgrenciSayisi(db::Database& db, const QString& isletme)
{
    // SQL trims the column and the C++ side trims the parameter, so spaces around either spelling
    // do not spoil the match.
    const int sayi = db.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi "
                                              "WHERE trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ?"),
                               {isletme.trimmed()})
                         .toInt();
    return SifirsizSayi(sayi);
}

QString GorevGunuOgretmeni(const QString& ad, const QString& soyad)
{
    // "Ali" and "Kaya" give "A. Kaya"; an empty first name gives ". Kaya".
    return ad.trimmed().left(1) + QStringLiteral(". ") + soyad;
}

// Makes one chart row per duty row, not per workplace: two teachers at a workplace give two rows,
// both with its name and student count.
CizelgeSatirlari ogretmeni_yukle(db::Database& db, const QString& isletme, const GosterilenGunler& gunler,
                                 GorevModeli model, const DersSaatiTablosu& dersSaatleri)
{
    using namespace gorevgunleri;
    CizelgeSatirlari satirlar;
    const std::vector<GorevGunuSatiri> liste = gosterilenSatirlar(db, isletme, gunler, model, dersSaatleri);
    if (liste.empty())
        return satirlar;
    // Asked once for all rows, and after the empty check so that a workplace with no rows costs no
    // count query.
    const QString ogrenciSayisi = IsletmeOgrenciSayisi(db, isletme);
    for (const GorevGunuSatiri& s : liste) {
        QStringList satir = BosSatir(kKolonSayisi);
        HucreYaz(satir, kIsletme, s.gorev.isletme);
        HucreYaz(satir, kOgrenciSayisi, ogrenciSayisi);
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
            if (s.gunler[static_cast<size_t>(gun)])
                HucreYaz(satir, kGun1 + gun - 1, GorevGunuOgretmeni(s.gorev.ad, s.gorev.soyad));
        HucreYaz(satir, kGidis, s.saatler.gidis);
        HucreYaz(satir, kDonus, s.saatler.donus);
        satirlar << satir;
    }
    return satirlar;
}

// Takes nothing but the workplace names from the chart; teachers and classes are read again from
// the database. The result has one row per class of a workplace.
CizelgeSatirlari ayrintili_liste_olustur(db::Database& db, const CizelgeSatirlari& cizelge,
                                         const GosterilenGunler& gunler, GorevModeli model)
{
    using namespace ayrintiliGorevGunleri;
    QStringList isletmeler;
    for (const QStringList& c : cizelge) {
        const QString isletme = Hucre(c, gorevgunleri::kIsletme).trimmed();
        // The chart may repeat a workplace, once per duty row; the first spelling is kept and
        // fixes the order of the output.
        if (!isletme.isEmpty() && !isletmeler.contains(isletme, Qt::CaseInsensitive))
            isletmeler << isletme;
    }

    CizelgeSatirlari satirlar;
    for (const QString& isletme : isletmeler) {
        // The teachers of each weekday, in the order the duty rows were entered.
        std::vector<GorevGunuSatiri> gorevler = gosterilenSatirlar(db, isletme, gunler, model, dersSaatiTablosu());
        // Rows without a number count as 0 and come first; the stable sort leaves equal numbers in
        // the order they were read.
        std::stable_sort(gorevler.begin(), gorevler.end(), [](const GorevGunuSatiri& a, const GorevGunuSatiri& b) {
            return a.gorev.satir.value_or(0) < b.gorev.satir.value_or(0);
        });
        std::array<QStringList, 8> ogretmenler;
        for (const GorevGunuSatiri& g : gorevler)
            for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
                const QString ad = OgretmenMetni(g.gorev.ad, g.gorev.soyad);
                QStringList& o = ogretmenler[static_cast<size_t>(gun)];
                // A teacher with several duty rows on the same day is named once for that day.
                if (g.gunler[static_cast<size_t>(gun)] && !o.contains(ad))
                    o << ad;
            }

        // Grouping on the trimmed text counts "11A" and "11A " as one class.
        const auto siniflar =
            db.rows(QStringLiteral("SELECT trim(Ogr_Sinif) COLLATE TR AS sinif, COUNT(*) FROM OgrenciBilgisi "
                                   "WHERE trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ? "
                                   "GROUP BY sinif ORDER BY sinif"),
                    {isletme});
        // Index of this workplace's first row; the rows before it belong to earlier workplaces.
        const int ilk = static_cast<int>(satirlar.size());
        for (const QVariantList& s : siniflar) {
            QStringList satir = BosSatir(kKolonSayisi);
            HucreYaz(satir, kSinif, NullTrim(s.value(0)));
            HucreYaz(satir, kOgrenciSayisi, QString::number(s.value(1).toInt()));
            satirlar << satir;
        }
        // Without students there is no class row, yet the name and the days need one;
        // satirlar[ilk] below would otherwise be out of range.
        if (siniflar.empty())
            satirlar << BosSatir(kKolonSayisi);
        // Three classes give three rows with the name on the first alone, while the day cells
        // below are repeated on all three.
        HucreYaz(satirlar[ilk], kIsletme, isletme);
        for (int r = ilk; r < satirlar.size(); ++r)
            for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
                HucreYaz(satirlar[r], kGun1 + gun - 1, ogretmenler[static_cast<size_t>(gun)].join(QStringLiteral(" / ")));
    }
    return satirlar;
}

namespace {

// Shared by both reports and called from their reportStart; the fields need the same names in both
// layouts.
void altBilgi(report::Report& rapor, const GorevGunleriBaskisi& baski)
{
    RaporAlani(rapor, QStringLiteral("LBL_KURUM"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("lbl_tarih"), baski.tarih);
    RaporAlani(rapor, QStringLiteral("lbl_mudur"), kurumAyarlari().gMudurAdi);
    RaporAlani(rapor, QStringLiteral("lbl_krdmudur_yrd"), baski.duzenleyen);
}

// Monday first, reached as gun - 1, in step with the columns counted from kGun1.
const QString kGunAlanlari[] = {QStringLiteral("FLD_PAZARTESI"), QStringLiteral("FLD_SALI"),
                                QStringLiteral("FLD_CARSAMBA"),  QStringLiteral("FLD_PERSEMBE"),
                                QStringLiteral("FLD_CUMA"),      QStringLiteral("FLD_CUMARTESI"),
                                QStringLiteral("FLD_PAZAR")};

}  // namespace

Act_KrdOgrt_GorevGunleri::Act_KrdOgrt_GorevGunleri(CizelgeSatirlari satirlar, GorevGunleriBaskisi baski)
    : m_satirlar(std::move(satirlar)), m_baski(std::move(baski))
{
}

void Act_KrdOgrt_GorevGunleri::reportStart(report::Report& rapor)
{
    // Starting from 0 again lets the same handler run the report more than once.
    m_sira = 0;
    altBilgi(rapor, m_baski);
}

bool Act_KrdOgrt_GorevGunleri::fetchData(report::Report& rapor)
{
    using namespace gorevgunleri;
    // True tells the report that the rows are used up, false that the fields hold a row.
    if (m_sira >= m_satirlar.size())
        return true;
    // The increment serves twice: index 0 is read, and m_sira, now 1, is printed as the row
    // number.
    const QStringList& s = m_satirlar[m_sira++];
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    RaporAlani(rapor, QStringLiteral("FLD_ISLETME"), Hucre(s, kIsletme));
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        RaporAlani(rapor, kGunAlanlari[gun - 1], Hucre(s, kGun1 + gun - 1).trimmed());
    SatirAlanlariniYaz(rapor, s, {{"FLD_OGRENCI_SAYISI", kOgrenciSayisi}, {"FLD_GSAAT", kGidis}, {"FLD_DSAAT", kDonus}});
    return false;
}

Act_KrdOgrt_GorevGunleri2::Act_KrdOgrt_GorevGunleri2(CizelgeSatirlari satirlar, GorevGunleriBaskisi baski)
    : m_satirlar(std::move(satirlar)), m_baski(std::move(baski))
{
}

void Act_KrdOgrt_GorevGunleri2::reportStart(report::Report& rapor)
{
    // Two counters are needed because rows can be skipped: m_satir is the place in the list,
    // m_sira the number printed.
    m_satir = 0;
    m_sira = 0;
    altBilgi(rapor, m_baski);
}

bool Act_KrdOgrt_GorevGunleri2::fetchData(report::Report& rapor)
{
    using namespace ayrintiliGorevGunleri;
    // A row prints if at least one of its day cells has text other than spaces.
    const auto ogretmenVar = [](const QStringList& s) {
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
            if (!Hucre(s, kGun1 + gun - 1).trimmed().isEmpty())
                return true;
        return false;
    };
    // Skipped rows use up no number: if row 0 has no teacher and row 1 has one, row 1 is printed
    // as 1. The end test comes first, so the list is not read past its last row.
    while (m_satir < m_satirlar.size() && !ogretmenVar(m_satirlar[m_satir]))
        ++m_satir;
    if (m_satir >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar[m_satir++];
    RaporAlani(rapor, QStringLiteral("FLD_SIRA"), ++m_sira);
    RaporAlani(rapor, QStringLiteral("FLD_ISLETME"), Hucre(s, kIsletme));
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun)
        RaporAlani(rapor, kGunAlanlari[gun - 1], Hucre(s, kGun1 + gun - 1));
    RaporAlani(rapor, QStringLiteral("FLD_SINIF"), Hucre(s, kSinif));
    RaporAlani(rapor, QStringLiteral("FLD_TOPLAM"), Hucre(s, kOgrenciSayisi));
    return false;
}

}  // namespace nuvri

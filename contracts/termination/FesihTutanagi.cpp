// The contract termination minutes: rows, sort keys, tools and the page.
#include "contracts/termination/FesihTutanagi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// Printed where a row has no date, leaving a dotted line for day, month and year.
const QString kNoktaliTarih = QStringLiteral("........./........./..................");

// Field names are plain literals converted as Latin-1, so a name passed here must stay within that
// character set.
QString alan(const db::Recordset& rs, const char* ad)
{
    return NullTrim(rs.field(QString::fromLatin1(ad)));
}

void yaz(report::Report& rapor, const char* ad, const QVariant& deger)
{
    BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
}

} // namespace

QStringList FesihSutunBasliklari()
{
    // Twelve heads in the same order as the cells of FesihOgrenciHucreleri; a column added or
    // moved in one must change in the other. The first, empty head stands over the tick.
    return {QString(),
            QStringLiteral("ÖĞRENCİ NO"),
            QStringLiteral("ADI"),
            QStringLiteral("SOYADI"),
            QStringLiteral("SINIFI"),
            QStringLiteral("İŞLETME ADI"),
            QStringLiteral("SÖZLEŞME TARİHİ"),
            QStringLiteral("SÖZLEŞME FESİH TARİHİ"),
            QStringLiteral("FESİH NEDENLERİ"),
            QStringLiteral("KOORDİNATÖR ÖĞRETMEN"),
            QStringLiteral("ALANI/DALI"),
            QStringLiteral("VELİ")};
}

bool FesihNotluSutunMu(int sutun)
{
    // Covers the workplace, the reasons and every column from the teacher on. FesihAraciniUygula
    // asks this to decide whether a cell's note has to follow its text.
    return sutun == fesih_sutunu::Isletme || sutun == fesih_sutunu::FesihNedenleri ||
           sutun >= fesih_sutunu::Ogretmen;
}

QStringList FesihOgrenciHucreleri(const db::Recordset& rs)
{
    // The contract date is prefilled from the date the student started the job. Only a text of
    // exactly eight characters is given its dots; any other length leaves the cell empty, and the
    // page then prints the dotted line.
    const QString giris = alan(rs, "ogr_calistigi_ise_giris_tarihi");
    // Rows start ticked. The two empty cells are the termination date and the reasons, which are
    // not read from the record and are left for the tools or the clerk to fill.
    return {QStringLiteral("1"),
            alan(rs, "Ogr_Numarasi"),
            alan(rs, "Ogr_Adi"),
            alan(rs, "ogr_soyadi"),
            alan(rs, "ogr_sinif"),
            alan(rs, "ogr_calistigi_isyerinin_adi"),
            giris.size() == 8 ? Tarih_Noktala(giris) : QString(),
            QString(),
            QString(),
            alan(rs, "Ogr_Koordinator_Ogretmen"),
            alan(rs, "Ogr_Bolum_Adi") + QStringLiteral(" / ") + alan(rs, "ogr_dali"),
            alan(rs, "Ogr_Veli_Adi") + QLatin1Char(' ') + alan(rs, "Ogr_Veli_soyadi")};
}

void FesihOgrencileriniOku(const QStringList& isletmeler, bool ayrilanlarDahil,
                           const std::function<void(const QStringList&)>& satir)
{
    OgrenciSorgusu sorgu;
    // Restricts the students to those whose workplace name is among the given ones.
    sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"), isletmeler}};
    sorgu.tekSorgu = true;
    sorgu.ayrilanlarHaric = !ayrilanlarDahil;
    // Workplace comes first so that its students stay together, then first name and surname; the
    // number separates students of the same name.
    sorgu.siralama = QStringLiteral(
        "ogr_calistigi_isyerinin_adi, Ogr_Adi, ogr_soyadi, Ogr_Numarasi, Ogr_Bolum_Adi, ogr_dali");
    // Each record is turned into cells and handed on at once; no list is gathered here.
    OgrencileriOku(sorgu, [&](const db::Recordset& rs) { satir(FesihOgrenciHucreleri(rs)); });
}

QList<int> FesihSiraSutunlari(int secenek, bool isletmeBazinda)
{
    using namespace fesih_sutunu;
    QList<int> sutunlar;
    // Added before the other keys so that it leads: rows are grouped by workplace first and sorted
    // by the chosen option within each group.
    if (isletmeBazinda)
        sutunlar << Isletme;
    // The option is itself a column number. Adi with isletmeBazinda gives Isletme, Adi, Soyadi,
    // Numara, Ogretmen; without it the list starts at Adi.
    switch (secenek) {
    case Adi:
        sutunlar << Adi << Soyadi << Numara << Ogretmen;
        break;
    case Soyadi:
        sutunlar << Soyadi << Adi << Numara << Ogretmen;
        break;
    // Numara and any value that is no known option sort by student number.
    default:
        sutunlar << Numara << Adi << Soyadi << Ogretmen;
        break;
    }
    return sutunlar;
}

QList<FesihAraci> FesihAraclari()
{
    // For each of the three columns the filling tool stands directly before the emptying one.
    return {FesihAraci::SozlesmeTarihiTasi, FesihAraci::SozlesmeTarihiBosalt,
            FesihAraci::FesihTarihiTasi,    FesihAraci::FesihTarihiBosalt,
            FesihAraci::NedenleriTasi,      FesihAraci::NedenleriBosalt};
}

const FesihAraciTanimi& FesihAraciBilgisi(FesihAraci arac)
{
    using namespace fesih_sutunu;
    // The entries are found by the enum's numeric value, so their order must match the order of
    // FesihAraci; a tool inserted in only one of them would pair the others with the wrong column.
    // The last member tells whether the tool writes a value (true) or empties the column (false).
    // Being static, the table outlives the call and the returned reference stays valid.
    static const FesihAraciTanimi tanimlar[] = {
        {"cmdSozlesmeTarihiTasi", QStringLiteral("Sözleşme Tarihini Taşı"), SozlesmeTarihi, true},
        {"cmdSozlesmeTarihiBosalt", QStringLiteral("Sözleşme Tarihlerini Boşalt"), SozlesmeTarihi,
         false},
        {"cmdFesihTarihiTasi", QStringLiteral("Fesih Tarihini Taşı"), FesihTarihi, true},
        {"cmdFesihTarihiBosalt", QStringLiteral("Fesih Tarihlerini Boşalt"), FesihTarihi, false},
        {"cmdFesihNedenleriTasi", QStringLiteral("Fesih Nedenlerini Taşı"), FesihNedenleri, true},
        {"cmdFesihNedenleriBosalt", QStringLiteral(" Fesih Nedenlerini Boşalt"), FesihNedenleri,
         false},
    };
    return tanimlar[static_cast<int>(arac)];
}

// Builds the question from the tool's column and direction, one line per list entry. The date
// appears only for the two tools that fill a date column; the other four ignore `tarih`.
QString FesihAraciSorusu(FesihAraci arac, const QString& tarih)
{
    const FesihAraciTanimi& t = FesihAraciBilgisi(arac);
    QStringList satirlar{QStringLiteral("İşaretli olan tüm öğrencilerin")};
    if (t.sutun == fesih_sutunu::FesihNedenleri) {
        if (t.tasir)
            satirlar << QStringLiteral("Fesih Nedenlerinin olduğu hücrelere")
                     << QStringLiteral("yazılan açıklama taşınacaktır.");
        else
            satirlar << QStringLiteral("Fesih Nedenlerinin olduğu")
                     << QStringLiteral("hücreler boşaltılacaktır.");
    } else {
        // Reasons are handled above, so a column other than the contract date here means the
        // termination date.
        satirlar << (t.sutun == fesih_sutunu::SozlesmeTarihi
                         ? QStringLiteral("Sözleşme Tarihlerinin olduğu")
                         : QStringLiteral("Sözleşme Fesih Tarihlerinin olduğu"));
        if (t.tasir)
            satirlar << QStringLiteral("hücrelere ") + tarih << QStringLiteral("tarihi taşınacaktır.");
        else
            satirlar << QStringLiteral("hücreler boşaltılacaktır.");
    }
    satirlar << QStringLiteral("İşleme Devam Etmek İstiyor musunuz?");
    return satirlar.join(QLatin1Char('\n'));
}

void FesihAraciniUygula(grid::SpreadGrid& izgara, FesihAraci arac, const QString& deger)
{
    const FesihAraciTanimi& t = FesihAraciBilgisi(arac);
    // An emptying tool writes an empty text whatever value the caller passes.
    const QString metin = t.tasir ? deger : QString();
    // Only ticked rows change; with no tick the grid stays as it is.
    for (int satir : IsaretliSatirlar(izgara)) {
        PutSprText(izgara, satir, t.sutun, metin);
        // The note gets the same text as the cell, otherwise it would go on showing the old one.
        // Of the tools' three columns only the reasons column qualifies.
        if (FesihNotluSutunMu(t.sutun))
            izgara.setCellNote(satir, t.sutun, metin);
    }
}

void Act_SozlesmeFesihTutanagi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    // The headmaster and the school are the same for every student, so they are set once at the
    // start and not per row.
    yaz(rapor, "FLD_MUDUR", kurumAyarlari().gMudurAdi);
    yaz(rapor, "LBL_OKULADI", RaporOkulAdi());
}

void Act_SozlesmeFesihTutanagi::satiriDoldur(report::Report& rapor,
                                             const IsaretliSatirOkuyucu& satir)
{
    using namespace fesih_sutunu;
    // Shared by both date fields: a filled cell prints as it stands, an empty one as the dotted
    // line, so minutes can be printed before a date is known.
    const auto tarihYaz = [&](const char* ad, int sutun) {
        const QString t = satir.hucre(sutun);
        yaz(rapor, ad, t.isEmpty() ? kNoktaliTarih : t);
    };
    yaz(rapor, "FLD_OGRNO", satir.hucre(Numara));
    // First name and surname are separate columns in the grid and are joined into one field here.
    yaz(rapor, "FLD_ADSOYAD", satir.hucre(Adi) + QLatin1Char(' ') + satir.hucre(Soyadi));
    yaz(rapor, "FLD_SINIF", satir.hucre(Sinif));
    yaz(rapor, "FLD_BOLUMU", satir.hamHucre(AlanDal));
    yaz(rapor, "FLD_ISLETMESI", satir.hucre(Isletme));
    tarihYaz("FLD_SOZLESMETARIHI", SozlesmeTarihi);
    // This column starts empty for every student, so the dotted line prints unless a date was
    // typed or carried in by the tool.
    tarihYaz("FLD_FESIHTARIHI", FesihTarihi);
    yaz(rapor, "FLD_FESIHNEDENI", satir.hamHucre(FesihNedenleri));
    yaz(rapor, "FLD_OGRETMEN", satir.hucre(Ogretmen));
    yaz(rapor, "FLD_VELI", satir.hucre(Veli));
}

} // namespace nuvri

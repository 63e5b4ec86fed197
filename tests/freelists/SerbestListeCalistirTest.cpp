// Running a free list into the result grid: the filters by type, the leaver condition, the
// decodings, widths, the heading sort and the teachers' workplaces.
#include "core/settings/KurumAyarlari.h"
#include "freelists/SerbestListeCalistir.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <gtest/gtest.h>

#include <map>

namespace nuvri::test {
namespace {

using namespace freelists;

// Runs free lists against a small year database and reads the result grid back. Each fixture fills
// that database in SetUp once the base fixture has run; a test then builds its chosen columns,
// runs them through ListeyiCalistir and compares the cells. In the first fixture sutun() makes a
// column from the table's own field, and calistir() runs the list, returns its first column and
// leaves the whole grid in m_sonuc, where it stays readable until the next run. The second fixture
// covers the teachers' workplace column, which is worked out from the students' rows.
class SerbestListeCalistir : public AyarTestOrtami {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already use yil().
        AyarTestOrtami::SetUp();
        // A yes/no and a decimal field are added under known names, so that the filter and
        // decoding tests have one of each kind to work on.
        db::FieldDef engelli{QStringLiteral("Ogr_Engelli"), db::FieldType::Boolean};
        db::FieldDef puan{QStringLiteral("Ogr_Puan"), db::FieldType::Double};
        yil().addFields(QStringLiteral("OgrenciBilgisi"), {engelli, puan});
        // Counted from today, so this date is past on whatever day the test runs, while the 2099
        // dates lie ahead. Student 2 has left by the first date only and student 3 by the second
        // only, which lets a test tell the two dates apart.
        const QString dun = QDate::currentDate().addDays(-1).toString(QStringLiteral("ddMMyyyy"));
        // number, first name, disabled, score, leaving date, school SGK end date
        const QVariantList ogrenciler[] = {
            {QStringLiteral("1"), QStringLiteral("Ali"), 1, 2.5, QStringLiteral("01032099"), QString()},
            {QStringLiteral("2"), QStringLiteral("Çetin"), 0, 2.0, dun, QStringLiteral("01032099")},
            {QStringLiteral("3"), QStringLiteral("Bora"), 1, 3.0, QString(), dun},
            {QStringLiteral("4"), QStringLiteral("ayşe"), 0, 1.0, QStringLiteral("00000000"), QString()},
            {QStringLiteral("5"), QStringLiteral("Cem"), 0, 2.25, QString(), QString()},
        };
        // The values bind to the question marks by position, so each row above must keep the order
        // of this column list.
        for (const auto& o : ogrenciler)
            yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Engelli, Ogr_Puan, "
                                  "ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BITIS_TARIHI) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   o);
    }

    // Builds a chosen column from the field's real type and size, with its own name as the
    // heading. The name comes without the subject's prefix, which is added here for the lookup. An
    // unknown name fails the test and gives an empty column instead of reading a missing field.
    SecilenSutun sutun(const QString& ad, const QString& ilk = {}, const QString& son = {},
                       const SerbestListeKonusu& konu = SerbestListeKonusu::ogrenci())
    {
        const auto alan = yil().field(konu.tablo, konu.onek + ad);
        EXPECT_TRUE(alan.has_value()) << ad.toStdString();
        if (!alan)
            return {};
        // A yes/no column arrives as the window prefills it: lower box unticked, upper ticked.
        const bool kutu = alan->type == db::FieldType::Boolean && ilk.isEmpty() && son.isEmpty();
        // The prefilled pair "0" and "1" lets both values through, so a yes/no column without
        // bounds does not filter. If one bound is given, both are passed on as they are: "" and
        // "0" stay "" and "0".
        return {ad, TipMetni(int(alan->type)), kutu ? QStringLiteral("0") : ilk, kutu ? QStringLiteral("1") : son,
                ad, int(alan->type), AlanBoyu(*alan), false};
    }

    // The first column of every result row.
    QStringList calistir(std::vector<SecilenSutun> sutunlar, SerbestListeSecenekleri secenekler = {},
                         const SerbestListeKonusu& konu = SerbestListeKonusu::ogrenci())
    {
        // The return value is the name of a column the table lacks, and empty when the list could
        // run; it goes into the failure message.
        const QString eksik = ListeyiCalistir(yil(), konu, sutunlar, secenekler, m_sonuc);
        EXPECT_TRUE(eksik.isEmpty()) << eksik.toStdString();
        QStringList ilkSutun;
        // Grid rows count from 1 because row 0 holds the headings. An empty result leaves the loop
        // unentered and gives an empty list.
        for (int r = 1; r <= m_sonuc.maxRows(); ++r)
            ilkSutun << m_sonuc.text(r, 1);
        return ilkSutun;
    }

    // Shared by all runs of one test, so cells must be read before the next run replaces them.
    grid::SpreadGrid m_sonuc;
};

TEST_F(SerbestListeCalistir, EachTypeFiltersByItsBounds)
{
    // Lists the student numbers that pass one filter, as "1,3". The filter sits in the second
    // column and the number in the first, which is the one calistir() returns.
    const auto numara = [&](const QString& ad, const QString& tip, const QString& ilk, const QString& son) {
        SecilenSutun filtre = sutun(ad, ilk, son);
        // The type text is replaced after sutun() has filled in the real one, so a case can treat
        // the same field as a whole number, a decimal or a date.
        filtre.tipMetni = tip;
        auto sutunlar = std::vector<SecilenSutun>{sutun(QStringLiteral("Numarasi")), filtre};
        // The expected strings are in number order, so the number column is marked.
        sutunlar[0].isaretli = true;
        return calistir(sutunlar).join(QLatin1Char(','));
    };
    // The bounds include their own value: "2.5" as the upper decimal bound keeps the score 2.5. As
    // a whole number "2,5" cuts at 2, so 2.25 stays out and only 2.0 and 1.0 remain. "2.1abc"
    // counts as 2.1, a blank bound is no bound, and the type texts "Tarih" and "" do not filter
    // here. The upper bound "ç" keeps Cem but not Çetin, which is longer and so sorts after it.
    struct Durum {
        const char* alan;
        const char* tip;
        const char* ilk;
        const char* son;
        const char* beklenen;
    } const durumlar[] = {
        {"Engelli", "Mantıksal", "1", "1", "1,3"},
        {"Engelli", "Mantıksal", "0", "0", "2,4,5"},
        {"Engelli", "Mantıksal", "1", "0", "1,2,3,4,5"},
        {"Engelli", "Mantıksal", "", "0", "2,4,5"},
        // Turkish order without regard to case: "ayşe" stays below B, Ç between C and D.
        {"Adi", "Metin", "B", "", "2,3,5"},
        {"Adi", "Metin", " ", "ç", "1,3,4,5"},
        {"Puan", "Tamsayı", "", "2,5", "2,4"},
        {"Puan", "Kesirli", "", "2.5", "1,2,4,5"},
        {"Puan", "Kesirli", "2.1abc", "", "1,3,5"},
        {"Puan", "Tarih", "9", "9", "1,2,3,4,5"},
        {"Puan", "", "9", "9", "1,2,3,4,5"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(numara(QString::fromUtf8(d.alan), QString::fromUtf8(d.tip), QString::fromUtf8(d.ilk),
                         QString::fromUtf8(d.son)),
                  QString::fromUtf8(d.beklenen))
            << d.alan << " " << d.tip << " " << d.ilk << ".." << d.son;
}

TEST_F(SerbestListeCalistir, BoundsReachTheDatabaseAsParametersAndColumnsAreChecked)
{
    // All five names sort below "x", so this bound, taken as plain text, lists nobody. Were it
    // read as SQL, its OR part would let every student in.
    auto ad = sutun(QStringLiteral("Adi"), QStringLiteral("x' OR 1=1 --"));
    EXPECT_TRUE(calistir({ad}).isEmpty());
    // The built query is looked at as well, since an empty result alone does not show how the
    // bound got there.
    const auto sorgu = SorguKur(yil(), SerbestListeKonusu::ogrenci(), {ad}, {});
    EXPECT_FALSE(sorgu.sql.contains(QStringLiteral("OR 1=1")));

    // A column name cannot be sent as a parameter, so it is checked against the table's fields
    // instead. One unknown name stops the whole list, even after a good column, and comes back as
    // the result.
    SecilenSutun uydurma{QStringLiteral("Adi\" FROM OgrenciBilgisi; --"), QStringLiteral("Metin")};
    EXPECT_EQ(ListeyiCalistir(yil(), SerbestListeKonusu::ogrenci(), {ad, uydurma}, {}, m_sonuc),
              uydurma.ad);
    // The grid was already used by the run above; after the refused list it has no columns.
    EXPECT_EQ(m_sonuc.maxCols(), 0);
}

TEST_F(SerbestListeCalistir, LeaversStayOutByTheDateTheSchoolSettingNames)
{
    // The dates are stored as day, month, year, so their text order is not their date order:
    // "01032099" sorts before "15012024" though it is decades later. The cases hold only if the
    // dates are compared as dates.
    auto numara = sutun(QStringLiteral("Numarasi"));
    numara.isaretli = true;
    SerbestListeSecenekleri secenekler;
    secenekler.ayrilanlarCikmasin = true;
    secenekler.sgkIsletmeOkul = 0;
    // 01032099 listed, yesterday not, empty and all-zero listed.
    EXPECT_EQ(calistir({numara}, secenekler), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    // With 1 the school's SGK end date decides instead: student 2, whose date is in 2099, comes
    // back and student 3 drops out.
    secenekler.sgkIsletmeOkul = 1;
    EXPECT_EQ(calistir({numara}, secenekler), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
    // With the condition off neither date matters, whatever the school setting says.
    secenekler.ayrilanlarCikmasin = false;
    EXPECT_EQ(calistir({numara}, secenekler).size(), 5);
}

TEST_F(SerbestListeCalistir, CodedValuesAreShownAsWordsAndDatesDotted)
{
    // One student is left, so each run below gives exactly one row and the whole returned list can
    // be compared with one word.
    yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi <> '1'"));
    // Edge cases stand among the plain ones: " 8 " is read without its blanks, the unknown code
    // "9" shows an empty cell, and the seven digits "6092008" are not taken for a date.
    struct Durum {
        const char* sutun;
        const char* deger;
        const char* gorunen;
    } const durumlar[] = {
        {"ise_baslama_durumu", "İ", "İlk"}, {"ise_baslama_durumu", "T", "Tekrar"},
        {"Nufus_Cinsiyeti", "1", "Erkek"}, {"Nufus_Cinsiyeti", "2", "Kız"},
        {"Cinsiyeti", "E", "Erkek"}, {"Cinsiyeti", "K", "Kız"},
        {"Nufus_Medeni_Hali", "1", "Evli"}, {"Nufus_Medeni_Hali", "2", "Bekar"},
        {"Nufus_Dini", "1", "İslam"}, {"Nufus_Dini", "2", "Hristiyan"}, {"Nufus_Dini", "3", "Diğer"},
        {"Nufus_KanGrubu", "1", "A(Rh+)"}, {"Nufus_KanGrubu", "2", "A(Rh-)"},
        {"Nufus_KanGrubu", "3", "B(Rh+)"}, {"Nufus_KanGrubu", "4", "B(Rh-)"},
        {"Nufus_KanGrubu", "5", "AB(Rh+)"}, {"Nufus_KanGrubu", "6", "AB(Rh-)"},
        {"Nufus_KanGrubu", "7", "0(Rh+)"}, {"Nufus_KanGrubu", " 8 ", "0(Rh-)"},
        {"Nufus_KanGrubu", "9", ""},
        {"Nufus_Uyrugu", "1", "T.C."}, {"Nufus_Uyrugu", "2", "POR."}, {"Nufus_Uyrugu", "3", "HOL."},
        {"Nufus_Uyrugu", "4", "DİĞER"},
        {"Sigorta_Giris_Tarihi", "01092024", "01.09.2024"},
        {"calistigi_isden_ayrilis_tarihi", "02092024", "02.09.2024"},
        {"calistigi_ise_giris_tarihi", "03092024", "03.09.2024"},
        {"onceki_ise_giris_tarihi", "04092024", "04.09.2024"},
        {"onceki_isden_ayrilis_tarihi", "05092024", "05.09.2024"},
        {"Dogum_Tarihi", "06092008", "06.09.2008"}, {"Dogum_Tarihi", "6092008", ""},
        {"Nufus_Dogum_Tarihi", "07092008", "07.09.2008"},
        {"Nufus_Verilis_Tarihi", "08092020", "08.09.2020"},
    };
    for (const auto& d : durumlar) {
        const QString ad = QString::fromUtf8(d.sutun);
        // The field is found without regard to case, and its name is taken back in the table's
        // spelling for the UPDATE and for the column.
        const QString alan = yil().field(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_") + ad)->name;
        yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET \"%1\" = ?").arg(alan), {QString::fromUtf8(d.deger)});
        // The column is named as the year's table spells it.
        EXPECT_EQ(calistir({sutun(alan.mid(4))}), QStringList{QString::fromUtf8(d.gorunen)}) << d.sutun << "=" << d.deger;
    }
    // A yes/no field shows words too, and the cell is plain text rather than a tick box. In the
    // last case a NULL name still gives its row, with an empty cell.
    EXPECT_EQ(calistir({sutun(QStringLiteral("Engelli"))}), QStringList{QStringLiteral("Var")});
    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Engelli = 0, Ogr_Adi = NULL"));
    EXPECT_EQ(calistir({sutun(QStringLiteral("Engelli"))}), QStringList{QStringLiteral("Yok")});
    EXPECT_EQ(m_sonuc.cellType(1, 1), grid::CellType::Text);
    EXPECT_EQ(calistir({sutun(QStringLiteral("Adi"))}), QStringList{QString()});
}

// Each column of a list finds its decoding once for all its rows: in a list of many columns each
// shows what it shows beside the number alone, cell for cell, with its cells' kinds and locks.
// The lists alone put every column in the same place, so a decimal column comes after a whole
// number there and must still show its decimals.
TEST_F(SerbestListeCalistir, EachColumnOfAListShowsWhatItShowsAlone)
{
    // Only students 1 and 3 get values. The others keep these fields empty, so filled and empty
    // cells stand in the same column.
    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Nufus_KanGrubu = '3', ogr_cinsiyeti = 'K', "
                          "ogr_dogum_tarihi = '06092008', Ogr_Isguvenligi_Belge_Sayi = 12 "
                          "WHERE Ogr_Numarasi IN ('1', '3')"));
    // The order fixes the grid columns: the number is column 1, so the name at index i lands in
    // column i + 2. The checks at the end rely on this.
    const QStringList adlar = {QStringLiteral("nufus_kangrubu"), QStringLiteral("Adi"),
                               QStringLiteral("Engelli"), QStringLiteral("Cinsiyeti"),
                               QStringLiteral("Dogum_Tarihi"), QStringLiteral("Isguvenligi_Belge_Sayi"),
                               QStringLiteral("Puan"), QStringLiteral("Sigorta_Giris_Tarihi")};
    const SecilenSutun numara = sutun(QStringLiteral("Numarasi"));
    std::vector<SecilenSutun> hepsi{numara};
    // Each column's cells by the row's student number.
    std::vector<std::map<QString, std::pair<QString, grid::CellType>>> tekTek;
    // First pass: each column runs beside the number alone, and its texts and cell kinds are kept.
    // The same column object also goes into hepsi, so both passes use equal input.
    for (const QString& ad : adlar) {
        const QString alan = yil().field(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_") + ad)->name;
        hepsi.push_back(sutun(alan.mid(4)));
        const QStringList numaralar = calistir({numara, hepsi.back()});
        // This reference holds only until the next emplace_back, which may move the vector's
        // elements; it is not used beyond this turn of the loop.
        auto& hucreler = tekTek.emplace_back();
        for (int r = 1; r <= m_sonuc.maxRows(); ++r) {
            EXPECT_TRUE(m_sonuc.isLocked(r, 2));
            // The number is not marked here, so row order may differ between runs. Keying by
            // student number keeps the comparison independent of it.
            hucreler[numaralar.at(r - 1)] = {m_sonuc.text(r, 2), m_sonuc.cellType(r, 2)};
        }
    }
    // Second pass: all nine columns in one list. Its size is asserted before the loops because
    // they index adlar and tekTek by column.
    const QStringList numaralar = calistir(hepsi);
    ASSERT_EQ(m_sonuc.maxCols(), int(hepsi.size()));
    ASSERT_EQ(m_sonuc.maxRows(), 5);
    for (int c = 2; c <= m_sonuc.maxCols(); ++c) {
        SCOPED_TRACE(adlar.at(c - 2).toStdString());
        for (int r = 1; r <= m_sonuc.maxRows(); ++r) {
            const auto alone = tekTek[size_t(c - 2)].at(numaralar.at(r - 1));
            EXPECT_EQ(m_sonuc.text(r, c), alone.first) << r;
            EXPECT_EQ(m_sonuc.cellType(r, c), alone.second) << r;
            EXPECT_TRUE(m_sonuc.isLocked(r, c)) << r;
        }
    }
    // The position in the list counts from 0 and the grid row from 1. The fixed values below guard
    // against both passes being wrong in the same way.
    const int ali = int(numaralar.indexOf(QStringLiteral("1"))) + 1;
    EXPECT_EQ(m_sonuc.text(ali, 2), QStringLiteral("B(Rh+)"));
    EXPECT_EQ(m_sonuc.text(ali, 5), QStringLiteral("Kız"));
    EXPECT_EQ(m_sonuc.text(ali, 6), QStringLiteral("06.09.2008"));
    EXPECT_EQ(m_sonuc.text(ali, 4), QStringLiteral("Var"));
    EXPECT_EQ(m_sonuc.text(ali, 7), QStringLiteral("12"));
    // The score 2.5 shows two decimals and a comma, although the column before it holds whole
    // numbers.
    EXPECT_EQ(m_sonuc.text(ali, 8), QStringLiteral("2,50"));
}

TEST_F(SerbestListeCalistir, ColumnsTakeTheirHeadingWidthAndKindAndEveryCellIsLocked)
{
    auto ad = sutun(QStringLiteral("Adi"));
    // The heading is shown without its outer blanks, while the blank between the two words stays.
    ad.baslik = QStringLiteral("  Öğrenci Adı ");
    auto sayi = sutun(QStringLiteral("Isguvenligi_Belge_Sayi"));
    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Isguvenligi_Belge_Sayi = 12"));
    calistir({ad, sayi});
    EXPECT_EQ(m_sonuc.text(1, 2), QStringLiteral("12"));
    EXPECT_EQ(m_sonuc.text(0, 1), QStringLiteral("Öğrenci Adı"));
    EXPECT_DOUBLE_EQ(m_sonuc.colWidth(1), 24);
    EXPECT_DOUBLE_EQ(m_sonuc.colWidth(2), 5.6);
    // A whole number keeps a number cell, unlike the yes/no field, which turns into text.
    EXPECT_EQ(m_sonuc.cellType(1, 2), grid::CellType::Number);
    for (int r = 1; r <= m_sonuc.maxRows(); ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_TRUE(m_sonuc.isLocked(r, c));
}

TEST_F(SerbestListeCalistir, AHeadingSortsAscendingOrDescendingWithColumnThreeSecond)
{
    // Two surnames split the five students into groups of two and three, so the first column
    // leaves ties for the third to settle.
    yilSql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Soyadi = CASE WHEN Ogr_Numarasi IN ('1','3') "
                          "THEN 'Aynı' ELSE 'Başka' END"));
    // The sort works on the filled grid, so the list is run once and then reordered three times.
    calistir({sutun(QStringLiteral("Soyadi")), sutun(QStringLiteral("Engelli")), sutun(QStringLiteral("Adi"))});
    const auto sutunlar = [&](int c) {
        QStringList s;
        for (int r = 1; r <= m_sonuc.maxRows(); ++r)
            s << m_sonuc.text(r, c);
        return s.join(QLatin1Char(','));
    };
    ASSERT_EQ(m_sonuc.maxRows(), 5);
    SonucuSirala(m_sonuc, 1, true);
    EXPECT_EQ(sutunlar(3), QStringLiteral("Ali,Bora,ayşe,Cem,Çetin"));
    SonucuSirala(m_sonuc, 1, false);
    // Only the clicked column turns round: "Başka" now comes first, but the names inside each
    // group still ascend.
    EXPECT_EQ(sutunlar(3), QStringLiteral("ayşe,Cem,Çetin,Ali,Bora"));
    SonucuSirala(m_sonuc, 2, false);
    // The shown words are sorted, not the stored 0 and 1: "Yok" comes after "Var", so it leads
    // when descending.
    EXPECT_EQ(sutunlar(2), QStringLiteral("Yok,Yok,Yok,Var,Var"));
    EXPECT_EQ(sutunlar(3), QStringLiteral("ayşe,Cem,Çetin,Ali,Bora"));
}

class KoordinatorListesi : public AyarTestOrtami {
protected:
    void SetUp() override
    {
        AyarTestOrtami::SetUp();
        // The stored text is a decoy: the list must show the workplaces worked out from the
        // students, so 'saklı değer' may not turn up in it.
        yil().addField(QStringLiteral("KoordinatorBilgisi"),
                       db::FieldDef{QStringLiteral("KO_ISLETME_ADI"), db::FieldType::Text, 100});
        for (const auto& [ad, soyad] : {std::pair{"Ayla", "Kaya"}, std::pair{"Bülent", "Ak"}})
            yilSql(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                  "KO_ISLETME_ADI) VALUES (?, ?, 'saklı değer')"),
                   {QString::fromUtf8(ad), QString::fromUtf8(soyad)});
        // Students of Ayla Kaya: "ABC LTD" first, then "ABC"; of Bülent Ak through an assignment row.
        const QVariantList ogrenciler[] = {
            {QStringLiteral("1"), QStringLiteral(" Ayla Kaya "), QStringLiteral("ABC LTD")},
            {QStringLiteral("2"), QStringLiteral("Ayla Kaya"), QStringLiteral(" ABC ")},
            {QStringLiteral("3"), QStringLiteral("Ayla Kaya"), QStringLiteral("ABC LTD")},
            {QStringLiteral("4"), QString(), QStringLiteral("Demir Sanayi")},
            {QStringLiteral("5"), QString(), QStringLiteral("Bağımsız")},
        };
        for (const auto& o : ogrenciler)
            yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Koordinator_Ogretmen, "
                                  "ogr_calistigi_isyerinin_adi) VALUES (?, ?, ?)"),
                   o);
        // The trailing blank in '4 ' must not keep the assignment from finding student 4.
        yilSql(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES ('4 ', 'Bülent Ak')"));
    }
};

TEST_F(KoordinatorListesi, ATeachersWorkplacesSkipOnlyEqualNames)
{
    // Three students give two names, as "ABC LTD" comes twice. "ABC" is part of "ABC LTD", so a
    // search in the text gathered so far would wrongly drop it; whole names have to be compared.
    const QString ayla = KoordinatorIsletmeleri(yil(), QStringLiteral(" Ayla "), QStringLiteral("Kaya"));
    EXPECT_EQ(ayla.split(QLatin1Char(',')).size(), 2) << ayla.toStdString();
    EXPECT_TRUE(ayla.split(QLatin1Char(',')).contains(QStringLiteral("ABC")));
    EXPECT_TRUE(ayla.split(QLatin1Char(',')).contains(QStringLiteral("ABC LTD")));
    EXPECT_EQ(KoordinatorIsletmeleri(yil(), QStringLiteral("Bülent"), QStringLiteral("Ak")),
              QStringLiteral("Demir Sanayi"));
    EXPECT_EQ(KoordinatorIsletmeleri(yil(), QStringLiteral("Yok"), QStringLiteral("Kimse")), QString());
    // This pair is no teacher of the fixture either, yet it gets three of the four workplaces
    // where the unknown teacher above gets none.
    EXPECT_EQ(KoordinatorIsletmeleri(yil(), QStringLiteral("xxx"), QStringLiteral("yyy")).split(QLatin1Char(',')).size(), 3);
}

TEST_F(KoordinatorListesi, EachTeacherRowShowsItsOwnWorkplacesEvenWithoutTheNameColumns)
{
    const auto& konu = SerbestListeKonusu::ogretmen();
    // This fixture has no sutun(), so the column is built here, without bounds. The field is read
    // unchecked; the name must exist in the teachers' table.
    const auto alan = [&](const QString& ad) {
        const auto f = yil().field(konu.tablo, konu.onek + ad);
        return SecilenSutun{ad, TipMetni(int(f->type)), {}, {}, ad, int(f->type), AlanBoyu(*f), false};
    };
    auto ad = alan(QStringLiteral("Ogretmen_Adi"));
    ad.isaretli = true;
    grid::SpreadGrid sonuc;
    // The surname is not among the chosen columns, yet it is needed to find the workplaces. It
    // must reach the row without becoming a third column.
    ASSERT_TRUE(ListeyiCalistir(yil(), konu, {ad, alan(QStringLiteral("ISLETME_ADI"))}, {}, sonuc).isEmpty());
    ASSERT_EQ(sonuc.maxRows(), 2);
    EXPECT_EQ(sonuc.maxCols(), 2);
    EXPECT_EQ(sonuc.text(1, 1), QStringLiteral("Ayla"));
    EXPECT_EQ(sonuc.text(1, 2).split(QLatin1Char(',')).size(), 2);
    // Bülent's row shows his own workplace, so nothing is carried over from Ayla's row above.
    EXPECT_EQ(sonuc.text(2, 2), QStringLiteral("Demir Sanayi"));
}

}  // namespace
}  // namespace nuvri::test

// Column settings files and the sheet scan shared by the spreadsheet imports.
#include "tests/imports/ImportsTestSupport.h"

#include "imports/tablo/KolonAyarlari.h"
#include "platform/grid/SpreadGrid.h"

#include <QFile>

namespace nuvri::test {
namespace {

using namespace nuvri::tablo;

// Checks the helpers that turn column settings into data read from a sheet: loading a saved
// settings grid, turning it into column numbers, scanning rows with those numbers, splitting a
// combined cell, and keeping the attendance settings in a text file. Settings grids hold their
// values in column 2, and KolonNumaralari gives them as a vector indexed by settings row, the form
// SayfaTara takes. Each test builds its own grids, sheets or temporary files, so the tests do not
// depend on their order.
TEST(KolonAyarlari, StudentFileFillsTheRowsItHasAndWorkplaceFileMustHave32)
{
    TempFolder tmp;
    grid::SpreadGrid gorunen;
    grid::SpreadGrid kontrol;
    AyarIzgarasiKur(gorunen, OgrenciAyarEtiketleri(), OgrenciAyarVarsayilanlari());

    // A whole file round-trips.
    grid::SpreadGrid kayitli;
    AyarIzgarasiKur(kayitli, OgrenciAyarEtiketleri(), OgrenciAyarVarsayilanlari());
    // Two cells are changed before saving, so that a load that did nothing would not pass by
    // leaving the defaults in place.
    kayitli.setText(37, 2, QStringLiteral("20"));
    kayitli.setText(3, 2, QStringLiteral("11"));
    const QString tam = tmp.path() + QStringLiteral("/tam.SS3");
    ASSERT_TRUE(kayitli.saveToFile(tam));
    OgrenciKolonAyarlariniYukle(gorunen, kontrol, tam);
    EXPECT_EQ(KolonNumaralari(gorunen), KolonNumaralari(kayitli));

    // A file of an older, shorter grid: its rows, the later ones keep their defaults.
    grid::SpreadGrid kisa;
    AyarIzgarasiKur(kisa, OgrenciAyarEtiketleri().mid(0, 5), {QStringLiteral("4"), {}, {}, {},
                                                             QStringLiteral("9")});
    const QString kisaDosya = tmp.path() + QStringLiteral("/kisa.SS3");
    ASSERT_TRUE(kisa.saveToFile(kisaDosya));
    grid::SpreadGrid yeni;
    AyarIzgarasiKur(yeni, OgrenciAyarEtiketleri(), OgrenciAyarVarsayilanlari());
    OgrenciKolonAyarlariniYukle(yeni, kontrol, kisaDosya);
    // The index is the grid row, counted from 1, and a blank setting becomes 0. Rows 1 to 5 come
    // from the short file, blanks included, while rows 6 and later keep what the grid was built
    // with.
    const std::vector<int> n = KolonNumaralari(yeni);
    EXPECT_EQ(n[1], 4);
    EXPECT_EQ(n[2], 0);
    EXPECT_EQ(n[5], 9);
    EXPECT_EQ(n[6], 5);  // default
    EXPECT_EQ(n[10], 9); // default
    EXPECT_EQ(n[11], 0);

    // Workplaces: 31 rows is another layout and is ignored; 32 rows are taken.
    grid::SpreadGrid isletme;
    AyarIzgarasiKur(isletme, IsletmeAyarEtiketleri());
    grid::SpreadGrid otuzBir;
    // Every row of this file holds "3" and the target grid was built without defaults, so taking
    // over even one row would show as text in column 2.
    AyarIzgarasiKur(otuzBir, IsletmeAyarEtiketleri().mid(0, 31), QStringList(31, QStringLiteral("3")));
    const QString yanlis = tmp.path() + QStringLiteral("/31.SS3");
    ASSERT_TRUE(otuzBir.saveToFile(yanlis));
    IsletmeKolonAyarlariniYukle(isletme, kontrol, yanlis);
    EXPECT_EQ(isletme.text(2, 2), QString());
    grid::SpreadGrid otuzIki;
    AyarIzgarasiKur(otuzIki, IsletmeAyarEtiketleri(), QStringList(32, QStringLiteral("3")));
    const QString dogru = tmp.path() + QStringLiteral("/32.SS3");
    ASSERT_TRUE(otuzIki.saveToFile(dogru));
    IsletmeKolonAyarlariniYukle(isletme, kontrol, dogru);
    EXPECT_EQ(isletme.text(32, 2), QStringLiteral("3"));
}

office::SheetData anahtarlar(const std::vector<int>& doluSatirlar)
{
    office::SheetData s;
    for (int r : doluSatirlar) {
        // Row numbers count from 1. Growing the sheet leaves the skipped rows without cells, and
        // these are the gaps: {2, 3, 12} gives 12 rows, with row 1 and rows 4 to 11 empty.
        if (int(s.rows.size()) < r)
            s.rows.resize(size_t(r));
        s.rows[size_t(r - 1)] = {QStringLiteral("k%1").arg(r), QStringLiteral("v%1").arg(r)};
    }
    return s;
}

TEST(KolonAyarlari, ScanReadsPastShortGapsAndStopsAtTheStopCount)
{
    struct Durum {
        const char* ad;
        std::vector<int> dolu;
        int baslangic;
        int durma;
        std::vector<int> okunan;
    };
    // The scan ends once durma empty key cells follow each other. With 9, data in rows 3 and 12
    // has 8 empty rows between (4 to 11) and reading goes on; with row 13 there are 9 and row 13
    // is never reached. With 3, rows 2 and 5 are joined, but rows 2 and 6 are not.
    const Durum durumlar[] = {
        {"8 empty key cells are a gap (students)", {2, 3, 12}, 2, 9, {2, 3, 12}},
        {"9 empty key cells end the sheet", {2, 3, 13}, 2, 9, {2, 3}},
        {"2 empty key cells are a gap (workplaces)", {2, 5}, 2, 3, {2, 5}},
        {"3 end it", {2, 6}, 2, 3, {2}},
        {"start row 0 reads from row 1", {1, 2}, 0, 3, {1, 2}},
        {"start row past the data", {1, 2}, 5, 3, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Row 1: start row; row 2: the key in column 1; row 3: a field in column 2; row 4 unset.
        const TaramaSonucu t = SayfaTara(anahtarlar(d.dolu), {0, d.baslangic, 1, 2, 0}, 2, d.durma);
        EXPECT_EQ(t.sayfaSatirlari, d.okunan);
        for (size_t i = 0; i < t.satirlar.size(); ++i) {
            // Values start at settings row 2, so value(0) is the key, value(1) the field from
            // sheet column 2, and value(2) the setting left at 0.
            EXPECT_EQ(t.satirlar[i].value(0), QStringLiteral("k%1").arg(d.okunan[i]));
            EXPECT_EQ(t.satirlar[i].value(1), QStringLiteral("v%1").arg(d.okunan[i]));
            EXPECT_EQ(t.satirlar[i].value(2), QString()); // unset field stays empty
        }
    }
}

TEST(KolonAyarlari, LastDelimiterSplit)
{
    struct Durum {
        QString metin, ayirac, birinci, ikinci;
    };
    // The cut is at the last delimiter, so "A/B/C" gives "A/B" and "C", and spaces around the cut
    // are dropped. Without a delimiter the whole text goes to the first part and the second is
    // empty.
    const Durum durumlar[] = {
        {QStringLiteral("Ali Veli Can"), QStringLiteral(" "), QStringLiteral("Ali Veli"), QStringLiteral("Can")},
        {QStringLiteral("Ali"), QStringLiteral(" "), QStringLiteral("Ali"), QString()},
        {QStringLiteral("Bilişim / Yazılım"), QStringLiteral("/"), QStringLiteral("Bilişim"), QStringLiteral("Yazılım")},
        {QStringLiteral("A/B/C"), QStringLiteral("/"), QStringLiteral("A/B"), QStringLiteral("C")},
        {QString(), QStringLiteral("/"), QString(), QString()},
    };
    for (const Durum& d : durumlar) {
        QString a, b;
        SonAyiracaGoreBol(d.metin, d.ayirac, a, b);
        EXPECT_EQ(a, d.birinci) << d.metin.toStdString();
        EXPECT_EQ(b, d.ikinci) << d.metin.toStdString();
    }
}

TEST(KolonAyarlari, AttendanceSettingsLine)
{
    TempFolder tmp;
    const QString dosya = tmp.path() + QStringLiteral("/ayarlar.txt");
    // No file: the defaults, and they are written as one "@"-terminated line.
    const QStringList varsayilan = tablo::DevamsizlikAyarlariniOku(dosya);
    ASSERT_TRUE(tablo::DevamsizlikAyarlariniYaz(dosya, varsayilan));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("3@4@9@12@14@1@3@12@14@15@\r\n"));
    // The same QFile is opened again for writing below, which needs it closed first.
    f.close();

    // A shorter line leaves the missing boxes empty; a round trip keeps every box.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last value counts even without its "@", and the second line is ignored. The three values
    // are filled up to ten with empty texts, not with the defaults that a missing file gives.
    f.write("5@6@7\r\nikinci satır@\r\n");
    f.close();
    const QStringList kisa = tablo::DevamsizlikAyarlariniOku(dosya);
    EXPECT_EQ(kisa, (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), {}, {}, {},
                                 {}, {}, {}, {}}));
    QStringList kutular = varsayilan;
    kutular[4] = QStringLiteral("20");
    // Writing replaces the short two-line file; anything left of it would break the comparison.
    ASSERT_TRUE(tablo::DevamsizlikAyarlariniYaz(dosya, kutular));
    EXPECT_EQ(tablo::DevamsizlikAyarlariniOku(dosya), kutular);
}

} // namespace
} // namespace nuvri::test

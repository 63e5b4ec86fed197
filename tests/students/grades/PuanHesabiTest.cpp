// The grade grid's arithmetic, keys, Enter routes and cell checks.
#include "students/grades/PuanHesabi.h"

#include "tests/students/OgrenciTestDestegi.h"

#include <gtest/gtest.h>

namespace nuvri {
namespace {

// Builds a grid row from the four typed cells alone. The column constants count from 1 as the grid
// does and the list from 0, hence the minus one at each index.
QStringList satir(const char* a, const char* c, const char* d1, const char* d2)
{
    // Creates all the cells at once as empty strings, so the writes by index below are in range
    // and the calculated cells start blank.
    QStringList s(puan_sutunu::Sayi);
    s[puan_sutunu::BeceriA - 1] = QString::fromUtf8(a);
    s[puan_sutunu::DosyaC - 1] = QString::fromUtf8(c);
    s[puan_sutunu::Donem1 - 1] = QString::fromUtf8(d1);
    s[puan_sutunu::Donem2 - 1] = QString::fromUtf8(d2);
    return s;
}

TEST(PuanHesabi, RowArithmeticFillsTheSharesTotalsAndMeans)
{
    // One case: a, c, d1 and d2 are the typed cells, and the second line holds the texts expected
    // in the calculated cells.
    struct Durum {
        const char *a, *c, *d1, *d2;
        const char *b, *d, *toplam, *isletme, *yilSonu;
    };
    // B is 80 percent of A and D is 20 percent of C. In the second case 85 gives 68,00 and 90
    // gives 18,00, together 86,00; the terms 80 and 90 average 85,00, and the year-end is the mean
    // of 86 and 85, so 85,50. A typed 0 counts as a grade while a blank does not, which is why the
    // "0", "0" case ends in 0,00.
    const Durum durumlar[] = {
        {"85", "90", "", "", "68,00", "18,00", "86,00", "", "86,00"},
        {"85", "90", "80", "90", "68,00", "18,00", "86,00", "85,00", "85,50"},
        {"", "", "80", "", "", "", "", "", ""},           // term 1 alone: no year-end
        {"", "", "", "90", "", "", "", "90,00", "90,00"}, // term 2 alone
        // A total of B alone counts as absent in the year-end grade, as stored grades were made.
        {"85", "", "", "", "68,00", "", "68,00", "", ""},
        {"85", "", "70", "80", "68,00", "", "68,00", "75,00", "75,00"},
        {"", "90", "", "", "", "18,00", "18,00", "", ""},
        {"0", "0", "", "", "0,00", "0,00", "0,00", "", "0,00"},
        {"77", "33", "", "", "61,60", "6,60", "68,20", "", "68,20"},
        {"", "", "85,5", "90", "", "", "", "87,75", "87,75"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.a) + "|" + d.c + "|" + d.d1 + "|" + d.d2);
        QStringList s = satir(d.a, d.c, d.d1, d.d2);
        SatirPuanlariniHesapla(s);
        EXPECT_EQ(s[puan_sutunu::BeceriB - 1], QString::fromUtf8(d.b));
        EXPECT_EQ(s[puan_sutunu::DosyaD - 1], QString::fromUtf8(d.d));
        EXPECT_EQ(s[puan_sutunu::Toplam - 1], QString::fromUtf8(d.toplam));
        EXPECT_EQ(s[puan_sutunu::IsletmeYilSonu - 1], QString::fromUtf8(d.isletme));
        EXPECT_EQ(s[puan_sutunu::YilSonu - 1], QString::fromUtf8(d.yilSonu));
        // The typed cells keep their text.
        EXPECT_EQ(s[puan_sutunu::Donem1 - 1], QString::fromUtf8(d.d1));
    }
}

TEST(PuanHesabi, GradesPrintWithTwoDecimalsAndAHalfRoundedAwayFromZero)
{
    EXPECT_EQ(PuanBicimle(68), QStringLiteral("68,00"));
    EXPECT_EQ(PuanBicimle(85.5), QStringLiteral("85,50"));
    // 0.125 is exact in binary, so this is a true half and must go up to 0,13; rounding halves to
    // the even digit would give 0,12.
    EXPECT_EQ(PuanBicimle(0.125), QStringLiteral("0,13"));
    // The double nearest to 1.005 lies slightly below it, so rounding the raw binary value would
    // print 1,00. The formatter has to treat it as the decimal half it was written as.
    EXPECT_EQ(PuanBicimle(1.005), QStringLiteral("1,01"));
}

TEST(PuanHesabi, TypedDigitsMakeANumberOfAtMostOneHundred)
{
    // A digit that would take the number past 100 is dropped and the earlier text stays: "101"
    // goes 1, 10, then the last 1 is refused, leaving 10. A leading zero gives way to the next
    // digit, so "07" becomes 7.
    const std::pair<const char*, const char*> durumlar[] = {
        {"100", "100"}, {"1000", "100"}, {"101", "10"}, {"07", "7"}, {"855", "85"}, {"0", "0"}, {"99", "99"},
    };
    for (const auto& [tuslar, beklenen] : durumlar) {
        SCOPED_TRACE(tuslar);
        QString hucre;
        // Feeds the keys one at a time, as typing does. An empty result means the key was refused,
        // and the cell then keeps what it had.
        for (const char* t = tuslar; *t; ++t)
            if (const std::optional<QString> yeni = RakamEkle(hucre, QLatin1Char(*t)))
                hucre = *yeni;
        EXPECT_EQ(hucre, QString::fromLatin1(beklenen));
    }
    EXPECT_FALSE(RakamEkle(QStringLiteral("85"), QLatin1Char('x')));
}

TEST(PuanHesabi, ALeftCellKeepsOnlyAGradeFromZeroToOneHundred)
{
    // An unusable text is blanked, not pulled to the nearest limit: 101 becomes empty, not 100. A
    // decimal comma passes here, although RakamEkle builds whole numbers only from its digits.
    const std::pair<const char*, const char*> durumlar[] = {
        {"85", "85"}, {"  ", ""}, {"abc", ""}, {"101", ""}, {"85,5", "85,5"}, {"-5", ""}, {"100", "100"},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        SCOPED_TRACE(metin);
        EXPECT_EQ(AyrilanHucre(QString::fromLatin1(metin)), QString::fromLatin1(beklenen));
    }
}

TEST(PuanHesabi, EnterGoesToTheNextOpenColumnAndThenToTheNextRow)
{
    using namespace puan_sutunu;
    struct Durum {
        QList<int> acik;
        int satir, sutun;
        HucreKonumu hedef;
    };
    // The last row of the grid in all the cases; Enter must not lead below it.
    const int son = 3;
    // From the last open column Enter wraps to the first open one in the next row: with A and C
    // open, row 1 column C leads to row 2 column A. In row 3 the column still wraps but the row
    // stays.
    const Durum durumlar[] = {
        {{BeceriA}, 1, BeceriA, {2, BeceriA}},                       // one column: down
        {{BeceriA}, 3, BeceriA, {3, BeceriA}},                       // last row stays
        {{BeceriA, DosyaC}, 1, BeceriA, {1, DosyaC}},
        {{BeceriA, DosyaC}, 1, DosyaC, {2, BeceriA}},
        {{BeceriA, DosyaC}, 3, DosyaC, {3, BeceriA}},                 // last row: same row
        {{BeceriA, DosyaC}, 2, AdSoyad, {2, BeceriA}},                // not an open column
        {{BeceriA, DosyaC, Donem1, Donem2}, 1, DosyaC, {1, Donem1}},
        {{BeceriA, DosyaC, Donem1, Donem2}, 2, Donem2, {3, BeceriA}},
        {{BeceriA, DosyaC, Donem1, Donem2}, 3, Donem2, {3, BeceriA}},
        {{}, 2, BeceriA, {2, BeceriA}},                               // nothing open
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 open, row %2 col %3").arg(d.acik.size()).arg(d.satir).arg(d.sutun).toStdString());
        EXPECT_EQ(EnterHedefi(d.acik, d.satir, d.sutun, son), d.hedef);
    }
}

} // namespace
} // namespace nuvri

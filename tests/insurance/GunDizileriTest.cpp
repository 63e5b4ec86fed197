// Day-string merge and counts, weekday numbers, kuruş rounding and the date turn of the
// workplace periods.
#include "insurance/GunDizileri.h"
#include "insurance/IsyeriDonemleri.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace nuvri;
using nuvri::test::SigortaTestOrtami;

// Each case merges one letter per side on day 1 and expects the other 30 days blank.
TEST(GunDizileri, MergeKeepsTheLetterOfHigherPrecedence)
{
    struct Birlesme {
        const char* okul;
        const char* isletme;
        const char* sonuc;
    };
    // The pairs fix which letter wins, such as R over X from either side and U over C. Small
    // letters come out as capitals, and I, i and ı all become İ. An unknown letter counts as a
    // blank: "x" with "?" gives X, "?" with "z" gives a blank.
    const Birlesme tablo[] = {
        {"X", "R", "R"},  {"R", "X", "R"},  {"Y", "F", "F"},  {"K", "C", "C"},
        {"C", "K", "C"},  {"u", " ", "U"},  {" ", "u", "U"},  {"C", "U", "U"},
        {"I", " ", "İ"},  {"i", " ", "İ"},  {"ı", " ", "İ"},  {" ", "İ", "İ"},
        {"S", "İ", "S"},  {"r", "y", "R"},  {"x", "?", "X"},  {"?", "z", " "},
        {" ", " ", " "},  {"F", "S", "F"},
    };
    for (const Birlesme& b : tablo) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(QString::fromUtf8(b.okul), QString::fromUtf8(b.isletme)).toStdString());
        const QString sonuc = GunDizileriniBirlestir(QString::fromUtf8(b.okul), QString::fromUtf8(b.isletme));
        // The result covers 31 days whatever the input length.
        ASSERT_EQ(sonuc.size(), 31);
        EXPECT_EQ(sonuc.left(1), QString::fromUtf8(b.sonuc));
        EXPECT_EQ(sonuc.mid(1), QString(30, u' '));
    }
}

TEST(GunDizileri, MergeWorksDayByDayOnStringsOfAnyLength)
{
    const QString okul = QStringLiteral("X  C");
    const QString isletme = QStringLiteral(" R K") + QString(40, u'u');
    // Day 1 is X, day 2 R, day 3 blank, and on day 4 C wins over K. The school string ends there,
    // so days 5 to 31 are the workplace's 27 U; its letters past day 31 are cut off.
    EXPECT_EQ(GunDizileriniBirlestir(okul, isletme), QStringLiteral("XR C") + QString(27, u'U'));
    EXPECT_EQ(GunDizileriniBirlestir(QString(), QString()), QString(31, u' '));
}

TEST(GunDizileri, AttendanceCountsIgnoreTheSwitches)
{
    // 3 letters and 28 blanks make the 31 characters the count needs. S counts as rapor just as R
    // does, hence 3.
    const QString dizi = QStringLiteral("RRS") + QString(28, u' ');
    const DevamKodSayilari s = DevamKodlariniSay(dizi);
    EXPECT_EQ(s.rapor, 3);
    EXPECT_EQ(s.izin, 0);
    EXPECT_EQ(s.devamsiz, 0);

    // The merge gives X C İ K F U Y İ X on days 1 to 9 and pads to 31, so the count accepts it.
    // There is no R or S in it, hence no rapor.
    const DevamKodSayilari t =
        DevamKodlariniSay(GunDizileriniBirlestir(QStringLiteral("XCİKFUY"), QStringLiteral("       iX")));
    EXPECT_EQ(t.rapor, 0);
    EXPECT_EQ(t.izin, 2);
    EXPECT_EQ(t.devamsiz, 3);
    EXPECT_EQ(DevamKodlariniSay(QStringLiteral("RRS")).rapor, 0); // not a whole month string
}

TEST(GunDizileri, WeekdayNumbersRunFromMonday)
{
    // 1 April 2024 was a Monday and 7 April a Sunday, the two ends of the range 1 to 7.
    EXPECT_EQ(HaftaGunNo(QDate(2024, 4, 1)), 1);
    EXPECT_EQ(HaftaGunNo(QDate(2024, 4, 7)), 7);
    EXPECT_EQ(HaftaGunNo(QStringLiteral("03.04.2024")), 3);
    // 0 stands for no usable date: a day that does not exist, plain text or a null value.
    EXPECT_EQ(HaftaGunNo(QStringLiteral("31.02.2024")), 0);
    EXPECT_EQ(HaftaGunNo(QStringLiteral("abc")), 0);
    EXPECT_EQ(HaftaGunNo(QVariant()), 0);
}

TEST(GunDizileri, KurusRoundingLooksAtTheThirdDecimal)
{
    // 1.005 and 2.675 have no exact binary form and are held slightly below the half, yet must
    // round up. 12.3449 must stay 12.34: the fourth decimal may not first lift the third to 5.
    const std::pair<double, double> tablo[] = {
        {12.345, 12.35}, {12.344, 12.34}, {12.3, 12.3},       {7, 7},
        {1.005, 1.01},   {2.675, 2.68},   {12.3449, 12.34},   {0.125, 0.13},
        {13335.2, 13335.2}, {666.755, 666.76},
    };
    for (const auto& [tutar, beklenen] : tablo) {
        SCOPED_TRACE(tutar);
        EXPECT_DOUBLE_EQ(KurusYuvarla(tutar), beklenen);
    }
}

TEST(GunDizileri, JobDatesTurnFromDayFirstToYearFirst)
{
    // Day 10, month 04, year 2024 become 2024, 04, 10.
    EXPECT_EQ(NoktasizTarihYilAyGun(QStringLiteral("10042024")), QStringLiteral("20240410"));
    EXPECT_EQ(NoktasizTarihYilAyGun(QStringLiteral(" 10042024 ")), QStringLiteral("20240410"));
    // After trimming, exactly eight digits are needed; seven digits or a dotted date give an empty
    // text, not a guess.
    EXPECT_EQ(NoktasizTarihYilAyGun(QStringLiteral("1042024")), QString());
    EXPECT_EQ(NoktasizTarihYilAyGun(QStringLiteral("10.04.2024")), QString());
    EXPECT_EQ(NoktasizTarihYilAyGun(QVariant()), QString());
}

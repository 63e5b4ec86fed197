// The working period on the day positions, its labels, the calendar's closed days, the key of a
// month row and what typed letters become.
#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/MoneyHelpers.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <vector>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class DevamsizlikKurallariTest : public DevamTestOrtami {};

struct DonemDurumu {
    const char* ad;
    int yil;
    int ay;
    bool aralik;
    std::vector<DonemParcasi> parcalar;
    int ilkOnYediGun; // positions 1 to 17 that are days of the period
    const char* yilAy;
    const char* calismaAraligi;
};

} // namespace

TEST_F(DevamsizlikKurallariTest, PeriodsDayPositionsAndLabels)
{
    // The school year runs from September 2023 (position 1) to October 2024 (position 14).
    const DonemDurumu durumlar[] = {
        {"calendar month", 2024, 3, false, {{7, 1, 31}}, 17, "2024/Mart", "01.Mart.2024 - 31.Mart.2024"},
        {"calendar month of 30 days", 2024, 4, false, {{8, 1, 30}}, 17, "2024/Nisan", "01.Nisan.2024 - 30.Nisan.2024"},
        {"after a 29-day month", 2024, 3, true, {{6, 1, 15}, {7, 18, 31}}, 15, "2024/Mart",
         "15.Şubat.2024 - 14.Mart.2024"},
        {"after a 30-day month", 2023, 10, true, {{1, 1, 16}, {2, 18, 31}}, 16, "2023/Ekim",
         "15.Eylül.2023 - 14.Ekim.2023"},
        {"after a 31-day month", 2023, 11, true, {{2, 1, 17}, {3, 18, 31}}, 17, "2023/Kasım",
         "15.Ekim.2023 - 14.Kasım.2023"},
        {"the table's first month", 2023, 9, true, {{1, 18, 31}}, 0, "2023/Eylül", "01.Eylül.2023 - 14.Eylül.2023"},
    };
    for (const DonemDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        onbestenOnDorde(d.aralik);
        calismaAyi(d.yil, d.ay);
        EXPECT_EQ(DonemParcalari(), d.parcalar);
        const DonemEtiketleri e = DonemEtiketleriniHazirla();
        EXPECT_EQ(e.yilAy, QString::fromUtf8(d.yilAy));
        EXPECT_EQ(e.calismaAraligi, QString::fromUtf8(d.calismaAraligi));

        const DonemGunleri gunler = DonemGunleriniHazirla();
        int ilkOnYedi = 0;
        for (int i = 1; i <= kDevamGunSayisi; ++i) {
            const DonemGunu& g = gunler[i];
            EXPECT_EQ(g.gunNo, d.aralik ? (i <= 17 ? i + 14 : i - 17) : i) << i;
            if (!g.tarih.isValid()) {
                EXPECT_TRUE(g.kapali) << i;
                EXPECT_EQ(g.aySirasi, 0) << i;
                continue;
            }
            EXPECT_EQ(g.tarih.day(), g.gunNo) << i;
            // The day lies in the month of its segment: the previous month before position 18.
            EXPECT_EQ(g.tarih.month(), d.aralik && i <= 17 ? QDate(d.yil, d.ay, 1).addMonths(-1).month() : d.ay) << i;
            if (i <= 17)
                ++ilkOnYedi;
        }
        EXPECT_EQ(ilkOnYedi, d.ilkOnYediGun);
    }
}

TEST_F(DevamsizlikKurallariTest, FifteenthToFourteenthAfterATwentyEightDayMonth)
{
    ayTablosuYaz({ayTanimi(2025, 1), ayTanimi(2025, 2), ayTanimi(2025, 3)});
    onbestenOnDorde(true);
    calismaAyi(2025, 3);
    EXPECT_EQ(DonemParcalari(), (std::vector<DonemParcasi>{{2, 1, 14}, {3, 18, 31}}));
    EXPECT_EQ(DonemEtiketleriniHazirla().calismaAraligi, QStringLiteral("15.Şubat.2025 - 14.Mart.2025"));
    const DonemGunleri gunler = DonemGunleriniHazirla();
    for (int i = 15; i <= 17; ++i) {
        EXPECT_FALSE(gunler[i].tarih.isValid()) << "days 29 to 31 of February are no days";
        EXPECT_TRUE(gunler[i].kapali);
    }
    EXPECT_EQ(gunler[14].tarih, QDate(2025, 2, 28));
}

TEST_F(DevamsizlikKurallariTest, ClosedDaysFollowTheCalendarAndAMonthWithoutOneIsAllWorkingDays)
{
    ayTablosuYaz({ayTanimi(2024, 3, {18})});
    calismaAyi(2024, 3);
    DonemGunleri gunler = DonemGunleriniHazirla();
    EXPECT_TRUE(gunler[2].kapali) << "a Saturday";
    EXPECT_TRUE(gunler[3].kapali) << "a Sunday";
    EXPECT_TRUE(gunler[18].kapali) << "a holiday";
    EXPECT_FALSE(gunler[4].kapali);
    EXPECT_FALSE(gunler[19].kapali);

    sql(QStringLiteral("DELETE FROM Sb_Takvim"));
    calismaAyi(2024, 3);
    gunler = DonemGunleriniHazirla();
    for (int i = 1; i <= 31; ++i)
        EXPECT_FALSE(gunler[i].kapali) << i;
}

TEST_F(DevamsizlikKurallariTest, AWorkingMonthOutsideTheTableHasNoPeriod)
{
    calismaAyi(2023, 8);
    EXPECT_TRUE(DonemParcalari().empty());
    EXPECT_TRUE(DonemEtiketleriniHazirla().yilAy.isEmpty());
}

TEST(DevamsizlikKurallari, MonthRowKeyIsTheNumberTextRightAligned)
{
    EXPECT_EQ(DevamsizlikAnahtarNo(QStringLiteral("123")), QStringLiteral("       123"));
    EXPECT_EQ(DevamsizlikAnahtarNo(QStringLiteral("0042")), QStringLiteral("      0042"));
    EXPECT_EQ(DevamsizlikAnahtarNo(QStringLiteral("  0042 ")), QStringLiteral("      0042"));
    EXPECT_EQ(DevamsizlikAnahtarNo(QStringLiteral("      0042")), QStringLiteral("      0042"));
}

TEST(DevamsizlikKurallari, TypedLettersOfTheTeacherAndBulkWindows)
{
    struct Durum {
        const char* yazi;
        const char* ogretmen;
        const char* toplu;
    };
    const Durum durumlar[] = {
        {"x", "X", "X"}, {"X", "X", "X"}, {"r", "R", "R"}, {"i", "İ", "İ"}, {"ı", "İ", "İ"}, {"I", "İ", "İ"},
        {"İ", "İ", "İ"}, {"s", "S", "S"}, {"f", "F", "F"}, {"k", "K", "K"}, {"c", "C", "C"}, {"u", "", "U"},
        {"y", "", "Y"},  {"5", "", ""},   {"q", "", ""},   {"", "", ""},    {"xx", "", ""}, {" x ", "X", "X"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yazi);
        EXPECT_EQ(YazilanKod(QString::fromUtf8(d.yazi), DevamKodKumesi::Ogretmen), QString::fromUtf8(d.ogretmen));
        EXPECT_EQ(YazilanKod(QString::fromUtf8(d.yazi), DevamKodKumesi::Toplu), QString::fromUtf8(d.toplu));
    }
}

TEST(DevamsizlikKurallari, OneStudentWindowCodesAndTheirCombination)
{
    const std::pair<const char*, const char*> kodlar[] = {
        {"x", "X"}, {"i", "İ"}, {"I", ""}, {"ı", ""}, {"y", "Y"}, {"u", "U"}, {"c", "C"}, {"q", ""}, {"5", ""}, {" r ", "R"},
    };
    for (const auto& [yazi, kod] : kodlar)
        EXPECT_EQ(TekOgrenciKodu(QString::fromUtf8(yazi)), QString::fromUtf8(kod)) << yazi;

    // The first of X, R, İ, S, F, K, C, Y, U that either string holds.
    const std::tuple<char16_t, char16_t, char16_t> birlesik[] = {
        {u'X', u'F', u'X'}, {u'F', u'X', u'X'}, {u'F', u'R', u'R'}, {u'S', u'I', u'İ'}, {u'ı', u' ', u'İ'},
        {u'U', u'Y', u'Y'}, {u'K', u'C', u'K'}, {u' ', u' ', u' '}, {u'x', u' ', u'X'},
    };
    for (const auto& [isletme, okul, beklenen] : birlesik)
        EXPECT_EQ(TekOgrenciBirlesikKodu(QChar(isletme), QChar(okul)), QChar(beklenen))
            << QString(QChar(isletme)).toStdString() << QString(QChar(okul)).toStdString();
}

TEST(DevamsizlikKurallari, CodeListsAndWorkplaceDays)
{
    EXPECT_EQ(DevamsizlikKodListesi(DevamKodKumesi::Ogretmen).size(), 8);
    EXPECT_EQ(DevamsizlikKodListesi(DevamKodKumesi::Ogretmen).last(), QStringLiteral("C-Okuldan Uzaklaştırma"));
    EXPECT_EQ(DevamsizlikKodListesi(DevamKodKumesi::Toplu).last(), QStringLiteral("U-Ücretli Devamsızlık(MESEM)"));
    EXPECT_EQ(ListeKodu(QStringLiteral("İ-İzinli")), QStringLiteral("İ"));
    EXPECT_EQ(ListeKodu(QStringLiteral(" ")), QStringLiteral(" "));

    const QDate pazartesi(2024, 3, 4);
    EXPECT_TRUE(IsletmeGunuMu(QStringLiteral("1100000"), pazartesi));
    EXPECT_FALSE(IsletmeGunuMu(QStringLiteral("1100000"), pazartesi.addDays(2)));
    EXPECT_FALSE(IsletmeGunuMu(QStringLiteral("0000000"), pazartesi));
    EXPECT_FALSE(IsletmeGunuMu(QString(), pazartesi));
}

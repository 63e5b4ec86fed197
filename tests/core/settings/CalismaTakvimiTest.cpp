#include "core/settings/CalismaTakvimi.h"

#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "tests/core/settings/AyarTestOrtami.h"

using namespace nuvri;

namespace {

class CalismaTakvimiTest : public test::AyarTestOrtami {
protected:
    void SetUp() override
    {
        AyarTestOrtami::SetUp();
        AsgariUcretTablosuOlustur(9);
        calismaAyi(2024, 10);
    }

    int sira(int y, int a) { return AsgariUcretSiraBul(y, a); }

    QString tatilMetni(int y, int a)
    {
        return yil()
            .scalar(QStringLiteral("SELECT Takvim_Tatil FROM Sb_Takvim WHERE "
                                   "Takvim_YilKodu = ? AND Takvim_AyKodu = ?"),
                    {y, a})
            .toString();
    }
    int takvimSatirlari()
    {
        return yil().scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt();
    }
};

TEST_F(CalismaTakvimiTest, BuildsTheSchoolYearWithWeekendsAndHolidays)
{
    const TakvimTablosu t = TakvimOlustur(donemAyTablosu(), true);
    const struct {
        int yil, ay, gun;
        QChar kod;
    } durumlar[] = {
        {2025, 1, 1, u'T'},  {2024, 10, 28, u'Y'}, {2024, 10, 29, u'T'},   {2025, 6, 5, u'Y'},
        {2025, 6, 6, u'T'},  {2025, 6, 9, u'T'},   {2025, 6, 10, QChar()}, {2025, 2, 29, u'X'},
        {2025, 2, 31, u'X'}, {2024, 9, 7, u'C'},   {2024, 9, 8, u'P'},     {2024, 9, 9, QChar()},
        {2025, 3, 29, u'C'}, {2025, 3, 30, u'T'},  {2025, 4, 1, u'T'},     {2025, 4, 23, u'T'},
        {2025, 5, 19, u'T'}, {2025, 7, 15, u'T'},  {2025, 8, 30, u'T'},    {2024, 11, 31, u'X'},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1.%2.%3").arg(d.gun).arg(d.ay).arg(d.yil).toStdString());
        const TakvimAyi& ay = t[sira(d.yil, d.ay)];
        EXPECT_EQ(ay.kod[d.gun], d.kod);
        EXPECT_EQ(ay.kilitli[d.gun], d.kod == u'X');
    }

    const TakvimTablosu tatilsiz = TakvimOlustur(donemAyTablosu(), false);
    EXPECT_TRUE(tatilsiz[sira(2025, 1)].kod[1].isNull());
    EXPECT_EQ(tatilsiz[sira(2025, 2)].kod[29], u'X');
}

TEST(YerlesikTatiller, HolidayOverridesAWeekendButAHalfDayDoesNot)
{
    TakvimAyi nisan;
    nisan.yil = 2023;
    nisan.ay = 4;
    nisan.kod[23] = u'P'; // 23 April 2023 was a Sunday
    nisan.kod[22] = u'C'; // and 22 April, within the 2023 holiday, a Saturday
    nisan.kod[20] = u'I'; // a half-day only takes a day that is still empty
    YerlesikTatilleriIsle(nisan);
    EXPECT_EQ(nisan.kod[23], u'T');
    EXPECT_EQ(nisan.kod[22], u'T');
    EXPECT_EQ(nisan.kod[20], u'I');

    TakvimAyi ekim;
    ekim.yil = 2014;
    ekim.ay = 10;
    YerlesikTatilleriIsle(ekim);
    EXPECT_EQ(ekim.kod[3], u'Y');
    for (int g = 4; g <= 7; ++g)
        EXPECT_EQ(ekim.kod[g], u'T') << g;
    EXPECT_EQ(ekim.kod[28], u'Y');
    EXPECT_EQ(ekim.kod[29], u'T');
    EXPECT_TRUE(ekim.kod[8].isNull());
}

// Years after the built-in table take Ramazan and Kurban Bayramı from the Hijri calendar:
// the eve a half day where it falls on a weekday, three and four whole days.
TEST(YerlesikTatiller, FeastsOfLaterYearsComeFromTheHijriCalendar)
{
    const struct {
        int yil, ay;
        const char* tatil;
    } durumlar[] = {
        {2026, 3, "P00000CP00000CP000YTTT00000CP00"}, // eve 19 March, feast 20-22 March
        {2026, 5, "TCP00000CP00000CP0T000CP0YTTTTP"}, // 1 and 19 May, eve 26, feast 27-30 May
        {2027, 3, "00000CPYTTT0CP00000CP00000CP000"},
        {2033, 1, "TPTTT00CP00000CP00000CP00000CP0"}, // the eve on a Sunday stays a Sunday
        {2033, 12, "00CP00000CP00000CP000YTTT00000C"},
        {2025, 6, "P000YTTTT0000CP00000CP00000CP0X"}, // the table's own year stays as listed
        {2010, 9, "000CP00000CP00000CP00000CP0000X"}, // before the table: every-year days only
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(d.ay).arg(d.yil).toStdString());
        DonemAyTablosu aylar;
        aylar.gYilKodu[1] = d.yil;
        aylar.gAyKodu[1] = static_cast<qint16>(d.ay);
        EXPECT_EQ(TakvimTatilMetni(TakvimOlustur(aylar, true)[1]), QString::fromLatin1(d.tatil));
    }
}

TEST(TakvimMetinleri, StoredStringsAndHolidayCount)
{
    DonemAyTablosu aylar;
    aylar.gYilKodu[1] = 2025;
    aylar.gAyKodu[1] = 2;
    const TakvimTablosu t = TakvimOlustur(aylar, true);
    // 1 February 2025 was a Saturday.
    EXPECT_EQ(TakvimGunMetni(t[1]), QStringLiteral("6712345671234567123456712345XXX"));
    EXPECT_EQ(TakvimTatilMetni(t[1]), QStringLiteral("CP00000CP00000CP00000CP00000XXX"));
    EXPECT_EQ(ToplamTatil(t[1]), 8);
    // A position without a month is stored as a month without days.
    EXPECT_EQ(TakvimGunMetni(t[2]), QString(31, u'X'));
    EXPECT_EQ(TakvimTatilMetni(t[2]), QString(31, u'X'));

    // June 2025: 4 Saturdays, 5 Sundays, and one holiday on a Tuesday.
    aylar.gYilKodu[1] = 2025;
    aylar.gAyKodu[1] = 6;
    TakvimAyi haziran = TakvimOlustur(aylar, false)[1];
    haziran.kod[10] = u'T';
    EXPECT_EQ(ToplamTatil(haziran), 10);
    haziran.kod[11] = u'S';
    haziran.kod[12] = u'I';
    haziran.kod[13] = u'Y';
    EXPECT_EQ(ToplamTatil(haziran), 13);
}

TEST_F(CalismaTakvimiTest, SaveReplacesItsMonthsKeepsOthersAndReloads)
{
    // A month of another month table, and an earlier row of one of the year's months.
    yilSql(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, "
                          "Takvim_Tatil) VALUES (2019, 1, 'x', 'x'), (2024, 11, 'y', 'y')"));
    TakvimTablosu t = TakvimOlustur(donemAyTablosu(), true);
    t[sira(2024, 11)].kod[4] = u'I';
    TakvimKaydet(t);
    EXPECT_EQ(takvimSatirlari(), 15);
    EXPECT_EQ(tatilMetni(2019, 1), QStringLiteral("x"));
    EXPECT_EQ(tatilMetni(2024, 11), QStringLiteral("0CPI0000CP00000CP00000CP00000CX"));
    EXPECT_EQ(donemAyTablosu().gTakvimTatil[sira(2024, 11)], tatilMetni(2024, 11));
    EXPECT_EQ(donemAyTablosu().gTakvimTatil[sira(2025, 1)].at(0), u'T');

    int bulunan = 0;
    const TakvimTablosu okunan = TakvimOku(donemAyTablosu(), &bulunan);
    EXPECT_EQ(bulunan, 14);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(TakvimTatilMetni(okunan[i]), TakvimTatilMetni(t[i])) << i;
}

TEST_F(CalismaTakvimiTest, SaveStoresAMonthListedTwiceOnce)
{
    DonemAyTablosu aylar = donemAyTablosu();
    aylar.gYilKodu[13] = 0; // two positions without a month
    aylar.gAyKodu[13] = 0;
    aylar.gYilKodu[14] = 0;
    aylar.gAyKodu[14] = 0;
    EXPECT_NO_THROW(TakvimKaydet(TakvimOlustur(aylar, true)));
    EXPECT_EQ(takvimSatirlari(), 13);
}

TEST_F(CalismaTakvimiTest, CheckCreatesTheCalendarOfANewYear)
{
    EXPECT_EQ(TakvimKontrol(), 14);
    EXPECT_EQ(takvimSatirlari(), 14);
    EXPECT_EQ(tatilMetni(2024, 10).mid(27, 2), QStringLiteral("YT"));
    EXPECT_EQ(donemAyTablosu().gTakvimTatil[oturum().gIslemAySirasi], tatilMetni(2024, 10));
    EXPECT_EQ(TakvimKontrol(), 0);
}

TEST_F(CalismaTakvimiTest, CheckAddsOnlyTheMissingMonthsAndKeepsTheUsersDays)
{
    TakvimTablosu t = TakvimOlustur(donemAyTablosu(), true);
    t[sira(2024, 12)].kod[2] = u'I';
    t[sira(2025, 1)].kod[1] = QChar(); // the user took the holiday away
    TakvimKaydet(t);
    const QString aralik = tatilMetni(2024, 12);
    const QString ocak = tatilMetni(2025, 1);
    yilSql(QStringLiteral("DELETE FROM Sb_Takvim WHERE Takvim_AyKodu IN (10, 3)"));
    SabitBilgileriYukle();

    EXPECT_EQ(TakvimKontrol(), 3); // October 2024, March 2025 and October 2025
    EXPECT_EQ(takvimSatirlari(), 14);
    EXPECT_EQ(tatilMetni(2024, 12), aralik);
    EXPECT_EQ(tatilMetni(2025, 1), ocak);
    EXPECT_EQ(tatilMetni(2025, 1).at(0), u'0');
    EXPECT_EQ(tatilMetni(2025, 3).mid(28, 3), QStringLiteral("CTT"));
}

TEST_F(CalismaTakvimiTest, CheckLeavesTheYearAloneWhenTheWorkingMonthHasItsRow)
{
    TakvimKaydet(TakvimOlustur(donemAyTablosu(), true));
    yilSql(QStringLiteral("DELETE FROM Sb_Takvim WHERE Takvim_AyKodu = 3"));
    EXPECT_EQ(TakvimKontrol(), 0);
    EXPECT_EQ(takvimSatirlari(), 13);

    // A working month outside the school year still gets the year's missing months.
    calismaAyi(2026, 3);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
    EXPECT_EQ(TakvimKontrol(), 1);
    EXPECT_EQ(takvimSatirlari(), 14);
}

} // namespace

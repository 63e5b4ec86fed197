/*
 * Reads, checks and rewrites dates held as text, and tells from a day's letter whether it is a
 * holiday. Helpers that turn text into text share one table runner, and the others have tables of
 * their own. TatilGunuMu also writes the day's number of periods into a DersSaatiTablosu, so its
 * tests look at both the answer and the table. Most of them pass a table of their own, and the
 * last one uses the table shared by the program and puts it back.
 */
#include "core/lib/DateHelpers.h"

#include <gtest/gtest.h>

using namespace nuvri;

namespace {

// Decodes the UTF-8 literals of the tables.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct MetinDurumu {
    const char* girdi;
    const char* beklenen; // nullptr: Empty
};

// Takes the helper as a function pointer, so one loop serves all helpers that map a text to a
// text. A row with nullptr asks for an empty result, and a failure there prints what came back
// instead.
void metinDurumlariniDene(QString (*islev)(const QString&),
                          std::initializer_list<MetinDurumu> durumlar)
{
    for (const MetinDurumu& d : durumlar) {
        SCOPED_TRACE(std::string("'") + d.girdi + "'");
        const QString sonuc = islev(s(d.girdi));
        if (d.beklenen == nullptr)
            EXPECT_TRUE(sonuc.isEmpty()) << sonuc.toStdString();
        else
            EXPECT_EQ(sonuc, s(d.beklenen));
    }
}

} // namespace

// Day and month may have one digit, but both separators must be the same. Two-digit years turn at
// 30: "29" is 2029 and "30" is 1930. A time after the date is dropped from the result yet still
// has to be valid, so "25:00" spoils the whole text. Three-digit years and days the month lacks
// give an invalid QDate.
TEST(DateHelpers, TarihOku)
{
    const struct {
        const char* metin;
        QDate beklenen;
    } durumlar[] = {
        {"01.09.2023", QDate(2023, 9, 1)},
        {"1.9.2023", QDate(2023, 9, 1)},
        {"01/09/2023", QDate(2023, 9, 1)},
        {"01-09-2023", QDate(2023, 9, 1)},
        {" 29.02.2024 ", QDate(2024, 2, 29)},
        {"2023-09-01", QDate(2023, 9, 1)},
        {"01.09.23", QDate(2023, 9, 1)},
        {"01.09.85", QDate(1985, 9, 1)},
        {"01.09.29", QDate(2029, 9, 1)},
        {"01.09.30", QDate(1930, 9, 1)},
        {"01.09.2023 08:30", QDate(2023, 9, 1)},
        {"01.09.2023 08:30:15", QDate(2023, 9, 1)},
        {"31.02.2023", QDate()},
        {"29.02.2023", QDate()},
        {"01.13.2023", QDate()},
        {"01.09.202", QDate()},
        {"01.09/2023", QDate()},
        {"01092023", QDate()},
        {"01.09.", QDate()},
        {"", QDate()},
        {"01.09.2023 25:00", QDate()},
        {"bugün", QDate()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(TarihOku(s(d.metin)), d.beklenen);
    }
}

TEST(DateHelpers, NoktasizVeNoktaliTarih)
{
    // Day and month need two digits here, so "1.9.2023" gives nothing although TarihOku accepts
    // it.
    metinDurumlariniDene(Noktasiz_Tarih, {
                                             {"01.09.2023", "01092023"},
                                             {"01/09/2023", "01092023"},
                                             {"1.9.2023", nullptr},
                                             {"", nullptr},
                                         });
    // Exactly eight characters are wanted: seven and nine both give empty text.
    metinDurumlariniDene(Tarih_Noktala, {
                                            {"01092023", "01.09.2023"},
                                            {"1092023", nullptr},
                                            {"010920231", nullptr},
                                        });
}

// The result is cut from fixed places and has four characters for the year, two for the month and
// two for the day, with spaces for what is missing. "12.05.23" has only two year characters and
// becomes "23  0512". A fifth year digit is cut off, and a day or year of a single character
// counts as missing.
TEST(DateHelpers, TarihYilAyGun)
{
    metinDurumlariniDene(TarihYilAyGun, {
                                            {"14.09.2023", "20230914"},
                                            {"01.09.2023", "20230901"},
                                            {"01/09/2023", "20230901"},
                                            {"", "        "},
                                            {"1", "        "},
                                            {"12.05", "    0512"},
                                            {"12.05.", "    0512"},
                                            {"12.05.2", "    0512"},
                                            {"12.05.23", "23  0512"},
                                            {"12", "      12"},
                                            {"14.09.20231", "20230914"},
                                        });
}

// The text is read from its end: the last two characters are the day, the two before them the
// month and the rest the year. So "914" is day 14, month 9 and no year, and the points are written
// even when a part is empty.
TEST(DateHelpers, YilAyGunTarih)
{
    metinDurumlariniDene(YilAyGunTarih, {
                                            {"20230914", "14.09.2023"},
                                            {"0914", "14.09."},
                                            {"5", "5.."},
                                            {"", ".."},
                                            {"914", "14.9."},
                                        });
}

// For full dates the two conversions undo each other; shortened texts are covered by the tables
// above.
TEST(DateHelpers, TarihYilAyGunAndBackAgree)
{
    for (const char* tarih : {"01.01.2000", "29.02.2024", "31.12.2099"}) {
        SCOPED_TRACE(tarih);
        EXPECT_EQ(YilAyGunTarih(TarihYilAyGun(s(tarih))), s(tarih));
    }
}

// Only bare digits are taken, six or eight of them, and a two-digit year stays as typed: "010923"
// becomes "01.09.23". A date that already has points, or a day the month lacks, gives empty text.
TEST(DateHelpers, TarihDuzenle)
{
    metinDurumlariniDene(TarihDuzenle, {
                                           {"01092023", "01.09.2023"},
                                           {"010923", "01.09.23"},
                                           {"29022024", "29.02.2024"},
                                           {"01.09.2023", nullptr},
                                           {"29022023", nullptr},
                                           {"0109", nullptr},
                                           {"1", nullptr},
                                           {"", nullptr},
                                           {"ab092023", nullptr},
                                       });
}

// The parts are read at fixed places, as eight digits or as ten characters with a separator at the
// third and sixth. What the separator is does not matter, so "01x09y2023" passes, but "1.09.2023"
// fails for its one-digit day. Years start at 1000.
TEST(DateHelpers, TarihGecerliMi)
{
    const struct {
        const char* metin;
        bool beklenen;
    } durumlar[] = {
        {"29022023", false},
        {"29022024", true},
        {"29.02.2024", true},
        {"31042023", false},
        {"30042023", true},
        {"0101999", false},
        {"01011000", true},
        {"01010999", false},
        {"00012023", false},
        {"32012023", false},
        {"01132023", false},
        {"01002023", false},
        {"01/09/2023", true},
        {"01x09y2023", true},
        {"1.09.2023", false},
        {" 1.09.2023", false},
        {"01.9.2023", false},
        {"0a012023", false},
        {"", false},
        // Century years are leap years only when divisible by 400.
        {"29.02.1900", false},
        {"29022100", false},
        {"29022000", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(TarihGecerliMi(s(d.metin)), d.beklenen);
    }
}

// A looser test of form than TarihGecerliMi: day and month are checked only against 31 and 12, so
// "31.02.2020" passes. The year must lie from 1900 to 2040. Point, dash and slash may be mixed,
// but a comma is refused. A null value fails, and a QDate is accepted as well as text.
TEST(DateHelpers, TarihBicimKontrol)
{
    const struct {
        QVariant deger;
        bool beklenen;
    } durumlar[] = {
        {s("01-02.2040"), true},  {s("01.02.2041"), false},
        {s("31.02.2020"), true},  {s("01/01/1900"), true},
        {s("31.12.1899"), false}, {s("00.01.2020"), false},
        {s("32.01.2020"), false}, {s("01.13.2020"), false},
        {s("01,02,2020"), false}, {s("1.02.2020"), false},
        {s("0a.02.2020"), false}, {s("01.02.20201"), false},
        {QVariant(), false},      {QVariant(QDate(2020, 2, 1)), true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        EXPECT_EQ(TarihBicimKontrol(d.deger), d.beklenen);
    }
}

// Gives each test a fresh table of its own, so the program's shared one is not touched.
class TatilGunuMuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A school day of 15 periods whose slots after the fourth are empty.
        const char* baslangiclar[] = {"08:30", "09:20", "12:10", "13:00"};
        // Periods are numbered from 1, so the first start time goes into slot 1 and slot 0 is left
        // alone.
        for (int i = 0; i < 4; ++i)
            m_tablo.gDersBaslamaSaati[std::size_t(i + 1)] = s(baslangiclar[i]);
        m_tablo.gDersSaatiSayisi = 15;
        // No test expects -1, so a value left over shows that the count was not written.
        m_tablo.gGunDersSayisi = -1;
    }

    DersSaatiTablosu m_tablo;
};

// P, T, I, S and X are holidays, and C is one only when the flag for Saturday is set. Other texts
// are school days, among them the lower case letters and "PP".
TEST_F(TatilGunuMuTest, DayLetters)
{
    const struct {
        const char* harf;
        bool cumartesiDahil;
        bool beklenen;
    } durumlar[] = {
        {"P", false, true}, {"T", false, true},   {"I", false, true},  {"S", false, true},
        {"X", false, true}, {"C", false, false},  {"C", true, true},   {"0", false, false},
        {"0", true, false}, {"Y", true, false},   {"p", false, false}, {"t", true, false},
        {"", true, false},  {"PP", false, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.harf) + (d.cumartesiDahil ? " +C" : ""));
        EXPECT_EQ(TatilGunuMu(s(d.harf), d.cumartesiDahil, m_tablo), d.beklenen);
        // The count is written for holidays too, and then it is the full 15. std::string makes
        // this a comparison of contents, not of pointers.
        EXPECT_EQ(m_tablo.gGunDersSayisi, d.harf == std::string("Y") ? 3 : 15);
    }
}

TEST_F(TatilGunuMuTest, HalfDayKeepsThePeriodsBeforeOnePm)
{
    EXPECT_FALSE(TatilGunuMu(s("Y"), false, m_tablo));
    // The periods at 08:30, 09:20 and 12:10 stay; the one that starts at 13:00 sharp is already
    // out.
    EXPECT_EQ(m_tablo.gGunDersSayisi, 3);

    // The next day's test sets the count afresh.
    EXPECT_FALSE(TatilGunuMu(s("0"), false, m_tablo));
    EXPECT_EQ(m_tablo.gGunDersSayisi, 15);

    // Periods that all start in the morning, the other slots empty: the whole day counts.
    m_tablo.gDersBaslamaSaati[4] = s("12:59");
    // No start time now reaches 13:00, and the empty slots do not count as afternoon. The result
    // is the full 15, not the 4 filled slots.
    EXPECT_FALSE(TatilGunuMu(s("Y"), false, m_tablo));
    EXPECT_EQ(m_tablo.gGunDersSayisi, 15);

    // An afternoon-only school keeps no period on a half day.
    m_tablo.gDersBaslamaSaati[1] = s("13:30");
    // Slots 2 to 4 still hold morning times, yet the count is 0: it ends at the first period of
    // the afternoon, here number 1.
    TatilGunuMu(s("Y"), false, m_tablo);
    EXPECT_EQ(m_tablo.gGunDersSayisi, 0);
}

TEST_F(TatilGunuMuTest, OnlyTheDefinedPeriodsAreRead)
{
    // Slot 4 still says 13:00 but lies beyond the two defined periods. Reading it would give 3.
    m_tablo.gDersSaatiSayisi = 2;
    TatilGunuMu(s("Y"), false, m_tablo);
    EXPECT_EQ(m_tablo.gGunDersSayisi, 2);
}

TEST(DateHelpers, TatilGunuMuWritesTheProgramsTableByDefault)
{
    DersSaatiTablosu& tablo = dersSaatiTablosu();
    // The table is shared by the whole process, so a copy is kept and written back for the tests
    // that follow.
    const DersSaatiTablosu onceki = tablo;
    tablo.gDersSaatiSayisi = 7;
    // Set to 0 so that the 7 below can only come from the call.
    tablo.gGunDersSayisi = 0;
    EXPECT_TRUE(TatilGunuMu(s("T"), false));
    EXPECT_EQ(dersSaatiTablosu().gGunDersSayisi, 7);
    tablo = onceki;
}

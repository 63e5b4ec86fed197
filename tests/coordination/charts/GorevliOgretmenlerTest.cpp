// The teachers sent to workplaces: weekly hours over the school calendar, dated durations and
// totals, and what the print takes from the grid.
#include "coordination/charts/GorevliOgretmenler.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace gorevliogretmen;

// Checks how duty hours become list rows, totals and a printed page. SetUp fills the shared
// calendar table with one week of special days, and the weekly hours are counted by laying a
// teacher's period masks over it, day by day. The weekly list sums those hours for a date range,
// whereas the dated list takes the durations stored with the visits of one month and adds them up
// in minutes. Both close each teacher's rows with a total row, and the print test feeds such rows,
// ticked or not, to the handler.
class GorevliOgretmenlerTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        // 3 March 2025 is a Monday.
        takvim({{QDate(2025, 3, 4), u'T'},
                {QDate(2025, 3, 5), u'I'},
                {QDate(2025, 3, 6), u'S'},
                {QDate(2025, 3, 7), u'Y'},
                {QDate(2025, 3, 10), u'X'},
                {QDate(2025, 3, 11), u'P'}});
    }
    // A duty row with all 15 periods marked on all seven weekdays, so any hours missing from a
    // result were removed by the calendar and not by the mask. Weekdays index programSaati from 1
    // for Monday to 7 for Sunday.
    static GorevSatiri hergun()
    {
        GorevSatiri g;
        for (int gun = 1; gun <= 7; ++gun)
            g.programSaati[static_cast<size_t>(gun)] = maske({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        return g;
    }
};

TEST_F(GorevliOgretmenlerTest, WeeklyHoursFollowTheSchoolCalendar)
{
    struct Durum {
        QDate bas;
        QDate bit;
        int saat;
        const char* neden;
    };
    // Each day adds the marked periods of its weekday that the calendar lets through. For 3 to 9
    // March that is 15 on Monday, 0 for the holidays from Tuesday to Thursday, 6 on the half-day
    // Friday, 15 on Saturday and 0 on Sunday, together 36. The last case, 3 November 2025, is a
    // Monday with a full mask, so its 0 comes from the date lying outside the calendar.
    const Durum durumlar[] = {
        {QDate(2025, 3, 3), QDate(2025, 3, 3), 15, "a school day counts every marked period"},
        {QDate(2025, 3, 4), QDate(2025, 3, 6), 0, "holidays T, I and S count nothing"},
        {QDate(2025, 3, 7), QDate(2025, 3, 7), 6, "a half day counts the periods that start before 13:00"},
        {QDate(2025, 3, 8), QDate(2025, 3, 8), 15, "a Saturday marked C counts"},
        {QDate(2025, 3, 9), QDate(2025, 3, 9), 0, "a Sunday P counts nothing"},
        {QDate(2025, 3, 10), QDate(2025, 3, 11), 0, "X and P count nothing"},
        {QDate(2025, 3, 3), QDate(2025, 3, 9), 36, "the week: Monday 15, Friday 6, Saturday 15"},
        {QDate(2025, 3, 3), QDate(2025, 3, 1), 15, "a start after the end counts the start alone"},
        {QDate(2025, 11, 3), QDate(2025, 11, 3), 0, "a day outside the school year counts nothing"},
    };
    const GorevSatiri g = hergun();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.neden);
        EXPECT_EQ(HaftalikGorevSaati(g, d.bas, d.bit), d.saat);
    }
    // A day whose calendar has no weekday digit counts nothing.
    donemAyTablosu().gTakvimGun[7][2] = u' ';  // 3 March
    // The day position counts from 0, so [2] is the 3rd, and month entry 7 is March. The change to
    // the shared table has to come after the loop, where the same date still counts 15.
    EXPECT_EQ(HaftalikGorevSaati(g, QDate(2025, 3, 3), QDate(2025, 3, 3)), 0);
    // Only 15-character masks count.
    GorevSatiri kisa;
    kisa.programSaati[6] = QStringLiteral("11111111111111");
    // The same Saturday gives 15 with a full mask in the table above. With 14 marks the result is
    // 0 and not 14: a mask of the wrong length is ignored as a whole.
    EXPECT_EQ(HaftalikGorevSaati(kisa, QDate(2025, 3, 8), QDate(2025, 3, 8)), 0);
}

TEST_F(GorevliOgretmenlerTest, WeeklyListAddsATotalRowAfterEachTeacher)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Cem Ak"), QStringLiteral("Beta"));
    // Makes the teacher a further coordinator of the second student, whose own coordinator is
    // someone else. This link alone keeps the row for the second workplace in the list; the third
    // workplace has no such link and drops out.
    ekKoordinator(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"));
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1, 2})});
    // The sixth mask is Saturday's, a day the calendar counts as worked.
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), {maske({}), maske({}), maske({}),
                                                                                     maske({}), maske({}), maske({3})});
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Gama"), {maske({1})});  // no student there
    haftalik(QStringLiteral("Dilek"), QStringLiteral("Su"), QStringLiteral("Alfa"), {maske({1})});    // no row listed
    const CizelgeSatirlari s = HaftalikGorevliOgretmenler(db(), QDate(2025, 3, 3), QDate(2025, 3, 9));
    // Two workplace rows and one total row. The teacher without a listed row gets no total row
    // either.
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(Hucre(s[0], kOgretmen), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(Hucre(s[0], kIsletme), QStringLiteral("Alfa"));
    EXPECT_EQ(Hucre(s[0], kSaat), QStringLiteral("2"));
    EXPECT_TRUE(Hucre(s[1], kOgretmen).isEmpty());
    EXPECT_EQ(Hucre(s[1], kSaat), QStringLiteral("1"));  // the Saturday
    // The total is 2 periods on Monday plus 1 on Saturday. It stands in a column of its own, with
    // the workplace cell reading TOPLAM and the teacher cell empty.
    const QStringList toplam{QStringLiteral("1"), QString(), QStringLiteral("TOPLAM"), QString(), QString(), QString(),
                             QStringLiteral("3"), QString(), QString(), QString(), QString(), QString()};
    EXPECT_EQ(s[2], toplam);
}

TEST_F(GorevliOgretmenlerTest, DurationsAndTotalsOfVisits)
{
    // A duration is two digits, a comma or a colon, and two digits, with outer blanks ignored: "
    // 03,30 " is 3 * 60 + 30 = 210. Anything else gives no value, which keeps an unreadable
    // duration apart from one of 0 minutes.
    const std::pair<QString, std::optional<int>> sureler[] = {
        {QStringLiteral("01,45"), 105}, {QStringLiteral("01:00"), 60}, {QStringLiteral(" 03,30 "), 210},
        {QString(), std::nullopt},     {QStringLiteral("1,45"), std::nullopt}, {QStringLiteral("01.45"), std::nullopt}};
    for (const auto& [metin, dakika] : sureler)
        EXPECT_EQ(ZiyaretSuresiDakika(metin), dakika) << metin.toStdString();
    EXPECT_EQ(DakikaToplamMetni(195), QStringLiteral("03:15 saat"));
    // Hours are padded to two digits but not cut or turned into days: 7200 / 60 is written as 120.
    EXPECT_EQ(DakikaToplamMetni(7200), QStringLiteral("120:00 saat"));

    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("12.03.2025"),
            QStringLiteral("13:00"), QStringLiteral("14:30"), QStringLiteral("01,30"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.03.2025"),
            QStringLiteral("09:00"), QStringLiteral("10:45"), QStringLiteral("01,45"));
    // A date written with slashes is also recognised as a day in March.
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QStringLiteral("06/03/2025"),
            QStringLiteral("09:00"), QStringLiteral("10:00"), QStringLiteral("01:00"));
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Beta"), QStringLiteral("07.03.2025"),
            QStringLiteral("09:00"), QStringLiteral("10:00"), QString());
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Beta"), QStringLiteral("07.04.2025"));  // April
    // Two visits and a total for each teacher make six rows; the April visit is left out. No
    // student is added in this test, yet the visits are listed.
    const CizelgeSatirlari s = TarihliGorevliOgretmenler(db(), 2025, 3);
    ASSERT_EQ(s.size(), 6);
    // Within a teacher the visits come as they were stored, not by date.
    EXPECT_EQ(Hucre(s[0], kIsletme), QStringLiteral("Beta"));
    EXPECT_EQ(Hucre(s[0], kSaat), QStringLiteral("01,30 "));
    EXPECT_EQ(Hucre(s[0], kGittigiSaat), QStringLiteral("13:00"));
    EXPECT_EQ(Hucre(s[1], kIsletme), QStringLiteral("Alfa"));
    // 01,30 and 01,45 are 90 and 105 minutes, together 195, which is 3 hours and 15 minutes.
    EXPECT_EQ(Hucre(s[2], kToplam), QStringLiteral("03:15 saat"));
    EXPECT_EQ(Hucre(s[3], kOgretmen), QStringLiteral("Cem Ak"));
    EXPECT_EQ(Hucre(s[5], kIsletme), QStringLiteral("TOPLAM"));
    EXPECT_EQ(Hucre(s[5], kToplam), QStringLiteral("01:00 saat"));  // the visit without a duration adds nothing
}

TEST_F(GorevliOgretmenlerTest, TotalColumnPrintsTheWholeHours)
{
    // The texts are the forms the grid holds: plain period counts in the weekly model, and in the
    // dated model a duration with a trailing blank or a total ending in "saat". The hour part may
    // have three digits, so it must be read up to the separator and not by a fixed width.
    const std::tuple<QString, GorevModeli, QString> durumlar[] = {
        {QStringLiteral("12"), GorevModeli::Haftalik, QStringLiteral("12 Saat")},
        {QStringLiteral("120"), GorevModeli::Haftalik, QStringLiteral("120 Saat")},
        {QStringLiteral("01,45 "), GorevModeli::Tarihli, QStringLiteral("01 Saat\n45 Dakika")},
        {QStringLiteral("03:15 saat"), GorevModeli::Tarihli, QStringLiteral("03 Saat\n15 Dakika")},
        {QStringLiteral("120:30 saat"), GorevModeli::Tarihli, QStringLiteral("120 Saat\n30 Dakika")},
        {QString(), GorevModeli::Tarihli, QString()},
    };
    for (const auto& [metin, model, beklenen] : durumlar)
        EXPECT_EQ(GorevliToplamMetni(metin, model), beklenen) << metin.toStdString();
}

TEST_F(GorevliOgretmenlerTest, PrintTakesTheTickedRowsTotalRowsIncluded)
{
    // In this settings row, entry 1 is the signer's name and entry 2 the title printed with it.
    // Both must be set before the pages are made.
    onayBasliklari().gOnay[4][1] = QStringLiteral("Hasan Müdür");
    onayBasliklari().gOnay[4][2] = QStringLiteral("Okul Müdürü");
    // Builds a grid row from the five cells the print depends on and leaves the rest empty. The
    // texts hold Turkish letters, hence the conversion from UTF-8.
    const auto satir = [](const char* isaret, const char* ogretmen, const char* isletme, const char* saat,
                          const char* toplam) {
        QStringList s = BosSatir(kKolonSayisi);
        HucreYaz(s, kIsaret, QString::fromUtf8(isaret));
        HucreYaz(s, kOgretmen, QString::fromUtf8(ogretmen));
        HucreYaz(s, kIsletme, QString::fromUtf8(isletme));
        HucreYaz(s, kSaat, QString::fromUtf8(saat));
        HucreYaz(s, kToplam, QString::fromUtf8(toplam));
        return s;
    };
    // Three of the five rows are ticked. The unticked ones are a workplace row of the first
    // teacher and the total row of the second, so ticks act row by row and not by teacher.
    const CizelgeSatirlari izgara{satir("1", "Ayşe Kaya", "Alfa", "100", ""), satir("0", "", "Beta", "20", ""),
                                  satir("1", "", "TOPLAM", "", "120"), satir("1", "Cem Ak", "Alfa", "4", ""),
                                  satir("0", "", "TOPLAM", "", "4")};
    Act_GorevliOgrt isleyici(izgara, GorevModeli::Haftalik,
                             {QStringLiteral("01.04.2025"), QStringLiteral("Zehra Yardımcı"), QStringLiteral("II.")});
    const report::Document belge = CizelgeSayfalari(Act_GorevliOgrt::DuzenAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.page(0);
    const auto isletmeler = p.findAll(QStringLiteral("TXT_ISLETME"));
    ASSERT_EQ(isletmeler.size(), 3u);
    EXPECT_EQ(isletmeler[1]->text, QStringLiteral("TOPLAM"));
    // The total row has an empty hours cell, so the print fills this field from the total cell.
    // The figure stays 120 although the 20 hours of the unticked row are not printed: the total is
    // taken from the grid and not added up again.
    EXPECT_EQ(p.findAll(QStringLiteral("TXT_GOREVLISAAT"))[1]->text, QStringLiteral("120"));
    EXPECT_EQ(p.findAll(QStringLiteral("TXT_TOPLAM"))[1]->text, QStringLiteral("120 Saat"));
    // For a workplace row it works the other way round: its total cell is empty and the text is
    // made from its 100 hours.
    EXPECT_EQ(p.findAll(QStringLiteral("TXT_TOPLAM"))[0]->text, QStringLiteral("100 Saat"));
    // The school year comes from the settings and the term, "II.", from the third print option.
    EXPECT_EQ(p.find(QStringLiteral("Label1"))->text,
              QStringLiteral("2024-2025 ÖĞRETİM YILI II. DÖNEM Nuvri SAYILI YASAYA BAĞLI İŞLETMELERDE "
                             "GÖREVLENDİRİLEN ÖĞRETMEN LİSTESİ"));
    EXPECT_EQ(p.find(QStringLiteral("fldTarih"))->text, QStringLiteral("01.04.2025"));
    EXPECT_EQ(p.find(QStringLiteral("Field13"))->text, QStringLiteral("Zehra Yardımcı"));
    EXPECT_EQ(p.find(QStringLiteral("fldIbare"))->text, QStringLiteral("Okul Müdürü"));

    // No duty row: the header and the footer alone.
    Act_GorevliOgrt bos({}, GorevModeli::Haftalik, {});
    const report::Document b = CizelgeSayfalari(Act_GorevliOgrt::DuzenAdi(), bos);
    ASSERT_EQ(b.pageCount(), 1);
    EXPECT_TRUE(b.page(0).findAll(QStringLiteral("TXT_ISLETME")).empty());
    EXPECT_EQ(b.page(0).find(QStringLiteral("Field16"))->text, QStringLiteral("Hasan Müdür"));
}

}  // namespace
}  // namespace nuvri::test

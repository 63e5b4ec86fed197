// The follow-up and signature charts: trips of the weekly model by weekday or over the
// calendar, visits of the dated model, and the printed follow-up chart through pdftotext.
#include "coordination/charts/TakipCizelgesi.h"
#include "platform/report/PagePainter.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace takip;

// Checks the trips that the follow-up and signature charts derive from weekly masks or from dated
// visits. SetUp gives Ayşe a duty week at Alfa with a different case on each weekday, and marks a
// holiday and a half day in the calendar. The tests run the same data through the weekly, calendar
// and dated selections, then through the day's signature chart, and last through the printed page.
// Visits are added by the tests that need them, so the weekly tests start without them.
class TakipCizelgesiTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        // In the week of 3 March 2025, Tuesday the 4th becomes a holiday and Friday the 7th a half
        // day; the calendar test walks this week.
        takvim({{QDate(2025, 3, 4), u'T'}, {QDate(2025, 3, 7), u'Y'}});
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"));
        ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Elektrik"));
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Cem Ak"), QStringLiteral("Beta"));
        // Every weekday's mask, its flag set where the mask has a mark; Tuesday flagged
        // without a mark, Wednesday's mask too short.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                 {maske({1, 2}), maske({}), QStringLiteral("11111111111111"), maske({5, 6}), maske({5, 6, 7, 8}),
                  maske({3}), maske({15})});
        // This update has no condition and so reaches all duty rows present; it runs before Beta's
        // row is added, which then gets its Monday flag separately.
        db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Pazartesi = 'X', KG_Sali = 'X', "
                                    "KG_Carsamba = 'X', KG_Persembe = 'X', KG_Cuma = 'X', KG_Cumartesi = 'X', "
                                    "KG_Pazar = 'X'"));
        // A workplace where Ayşe has no student gives no trip.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), {maske({1})});
        // With its flag and its mark both in place, Beta's Monday lacks nothing but a student of
        // Ayşe's, so that must be what keeps it out.
        db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Pazartesi = 'X' WHERE KG_Isletme_Adi = 'Beta'"));
    }
    // Collects one column in row order, so a single comparison checks the number of rows, their
    // order and their contents.
    static QStringList sutun(const CizelgeSatirlari& s, int kolon)
    {
        QStringList l;
        for (const QStringList& r : s)
            l << Hucre(r, kolon);
        return l;
    }
};

// The weekly selection is the default and gives a weekday name instead of a date, one row per day
// however many weeks the range spans. Tuesday drops out for want of a mark and Wednesday for its
// short mask.
TEST_F(TakipCizelgesiTest, WeeklyGivesARowPerTickedFlaggedDayWithMarks)
{
    TakipSecenekleri s;
    s.baslangic = QDate(2025, 3, 1);
    s.bitis = QDate(2025, 3, 31);
    CizelgeSatirlari r = TakipCizelgesiSatirlari(db(), s);
    EXPECT_EQ(sutun(r, kTarih), (QStringList{QStringLiteral("Pazartesi"), QStringLiteral("Perşembe"),
                                             QStringLiteral("Cuma"), QStringLiteral("Cumartesi"), QStringLiteral("Pazar")}));
    // Periods 1 and 2 run from 08:00 to 09:30. Both pairs of times, the trip's and the
    // programme's, are taken from the same marks and so are equal.
    const QStringList pazartesi{QStringLiteral("1"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QString(),
                                QStringLiteral("Alfa"), QStringLiteral("Pazartesi"), QStringLiteral("08:00"),
                                QStringLiteral("09:30"), QStringLiteral("08:00"), QStringLiteral("09:30"),
                                QStringLiteral("Bilişim")};
    EXPECT_EQ(r.front(), pazartesi);

    // An unticked weekday gives no row.
    s.gunler[4] = false;
    r = TakipCizelgesiSatirlari(db(), s);
    EXPECT_FALSE(sutun(r, kTarih).contains(QStringLiteral("Perşembe")));
    EXPECT_EQ(r.size(), 4);
}

TEST_F(TakipCizelgesiTest, DateRangeWalksTheWorkingDays)
{
    TakipSecenekleri s;
    s.haftalik = false;
    s.baslangic = QDate(2025, 3, 3);
    s.bitis = QDate(2025, 3, 9);
    const CizelgeSatirlari r = TakipCizelgesiSatirlari(db(), s);
    // Tuesday the 4th is a holiday, Wednesday's mask is no mask, Sunday the 9th is a day off.
    EXPECT_EQ(sutun(r, kTarih), (QStringList{QStringLiteral("03.03.2025"), QStringLiteral("06.03.2025"),
                                             QStringLiteral("07.03.2025"), QStringLiteral("08.03.2025")}));
    // The half day on Friday ends with period 6, the last that starts before 13:00.
    EXPECT_EQ(Hucre(r[2], kProgramBas), QStringLiteral("11:20"));
    EXPECT_EQ(Hucre(r[2], kProgramBit), QStringLiteral("12:50"));
    EXPECT_EQ(Hucre(r[2], kDonus), QStringLiteral("12:50"));
    // Thursday ends at 12:50 as well, but from its own last mark and not through the half-day cut.
    EXPECT_EQ(Hucre(r[1], kProgramBit), QStringLiteral("12:50"));  // Thursday: periods 5 and 6

    // A start after the end gives the start date alone.
    s.baslangic = QDate(2025, 3, 8);
    s.bitis = QDate(2025, 3, 1);
    EXPECT_EQ(sutun(TakipCizelgesiSatirlari(db(), s), kTarih), QStringList{QStringLiteral("08.03.2025")});
}

TEST_F(TakipCizelgesiTest, DatedModelListsTheVisitsOfTheRange)
{
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Beta"), QStringLiteral("12.03.2025"),
            QStringLiteral("13:00"), QStringLiteral("14:30"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("10.03.2025"));
    // The April visit must stay out by its date. Compared as text, "02.04.2025" would fall between
    // "01.03.2025" and "31.03.2025" and wrongly be listed.
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("02.04.2025"));
    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QStringLiteral("11.03.2025"));  // no student
    TakipSecenekleri s;
    s.model = GorevModeli::Tarihli;
    s.baslangic = QDate(2025, 3, 1);
    s.bitis = QDate(2025, 3, 31);
    const CizelgeSatirlari r = TakipCizelgesiSatirlari(db(), s);
    // Of the four visits two remain: the April one lies outside the range, and Cem has no student
    // at Alfa.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(Hucre(r[0], kAd), QStringLiteral("Ayşe"));
    EXPECT_EQ(Hucre(r[1], kTarih), QStringLiteral("12.03.2025"));
    EXPECT_EQ(Hucre(r[1], kProgramBas), QStringLiteral("13:00"));
    EXPECT_EQ(Hucre(r[1], kDonus), QStringLiteral("14:30"));
    EXPECT_EQ(Hucre(r[1], kAlan), QStringLiteral("Elektrik"));
    // The visits of 10 and 12 March lie between these two dates, so exchanging the ends of a
    // reversed range would return them; the result must be empty.
    s.baslangic = QDate(2025, 3, 20);
    s.bitis = QDate(2025, 3, 1);
    EXPECT_TRUE(TakipCizelgesiSatirlari(db(), s).isEmpty());
}

TEST_F(TakipCizelgesiTest, SignatureChartOfADay)
{
    // The second argument chooses the order: 1 puts Ak before Kaya, while 2 puts Ayşe's row with
    // Bilişim first.
    const CizelgeSatirlari ogretmenler = ImzaOgretmenListesi(db(), 1);  // by surname: Ak, Kaya
    ASSERT_EQ(ogretmenler.size(), 2);
    EXPECT_EQ(Hucre(ogretmenler[0], imzaogretmen::kSoyad), QStringLiteral("Ak"));
    EXPECT_EQ(Hucre(ImzaOgretmenListesi(db(), 2)[0], imzaogretmen::kAlan), QStringLiteral("Bilişim"));

    // Ayşe has a flagged mark in period 15 on Sunday, so the empty result comes from the day off
    // and not from a missing trip.
    EXPECT_TRUE(ImzaCizelgesiSatirlari(db(), ogretmenler, QDate(2025, 3, 9), GorevModeli::Haftalik).isEmpty());  // Sunday
    EXPECT_TRUE(ImzaCizelgesiSatirlari(db(), ogretmenler, QDate(2025, 3, 4), GorevModeli::Haftalik).isEmpty());  // holiday
    const CizelgeSatirlari cumartesi =
        ImzaCizelgesiSatirlari(db(), ogretmenler, QDate(2025, 3, 8), GorevModeli::Haftalik);
    // Both teachers are passed in, but Cem has no weekly duty row, so Saturday gives Ayşe's trip
    // alone.
    ASSERT_EQ(cumartesi.size(), 1);
    EXPECT_EQ(Hucre(cumartesi[0], kTarih), QStringLiteral("08.03.2025"));
    EXPECT_EQ(Hucre(cumartesi[0], kProgramBas), QStringLiteral("09:40"));  // Saturday's period 3
    EXPECT_EQ(Hucre(cumartesi[0], kAlan), QStringLiteral("Bilişim"));

    ziyaret(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Beta"), QStringLiteral("08.03.2025"),
            QStringLiteral("10:00"), QStringLiteral("11:00"));
    // The same Saturday in the dated model gives Cem's visit and not Ayşe's weekly trip: the two
    // models do not mix.
    const CizelgeSatirlari tarihli = ImzaCizelgesiSatirlari(db(), ogretmenler, QDate(2025, 3, 8), GorevModeli::Tarihli);
    ASSERT_EQ(tarihli.size(), 1);
    EXPECT_EQ(Hucre(tarihli[0], kIsletme), QStringLiteral("Beta"));
    EXPECT_EQ(Hucre(tarihli[0], kGidis), QStringLiteral("10:00"));
}

TEST_F(TakipCizelgesiTest, FollowUpChartPrintsTheTickedTripsNumbered)
{
    onayBasliklari().gBaslik[1] = QStringLiteral("T.C.");
    onayBasliklari().gBaslik[2] = QStringLiteral("ÇANKAYA KAYMAKAMLIĞI");
    TakipSecenekleri s;
    s.baslangic = QDate(2025, 3, 1);
    s.bitis = QDate(2025, 3, 31);
    CizelgeSatirlari r = TakipCizelgesiSatirlari(db(), s);
    ASSERT_EQ(r.size(), 5);
    // The mark in the first cell decides whether a trip is printed; the row itself stays in the
    // list handed to the page.
    HucreYaz(r[1], kIsaret, QStringLiteral("0"));  // Thursday not printed
    for (bool imzali : {false, true}) {
        SCOPED_TRACE(imzali);
        Act_Takip_Cizelgesi isleyici(r, {QStringLiteral("31.03.2025"), QStringLiteral("Zehra Yardımcı"),
                                         QStringLiteral("01.03.2025"), QStringLiteral("31.03.2025"), true});
        const report::Document belge = CizelgeSayfalari(Act_Takip_Cizelgesi::DuzenAdi(imzali), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        TempFolder klasor;
        const QString pdf = klasor.file(QStringLiteral("takip.pdf"));
        ASSERT_TRUE(report::writePdf(belge, pdf));
        const QString yazi = pdfText(pdf);
        for (const QString& parca :
             {QStringLiteral("ÇANKAYA KAYMAKAMLIĞI"),
              QStringLiteral("KOORDİNATÖR ÖĞRETMENLERİN GÜNLÜK İŞLETMELERE GİDİŞ TAKİP ÇİZELGESİDİR."),
              QStringLiteral("Ayşe Kaya"), QStringLiteral("Bilişim"), QStringLiteral("Pazartesi"), QStringLiteral("Gün"),
              QStringLiteral("Koordinatör Müdür Yardımcısı"), QStringLiteral("Zehra Yardımcı"), QStringLiteral("Hasan Müdür")})
            EXPECT_TRUE(yazi.contains(parca)) << parca.toStdString();
        // The weekday name would appear in the text if the unmarked trip had reached the page.
        EXPECT_FALSE(yazi.contains(QStringLiteral("Perşembe")));
        EXPECT_EQ(yazi.contains(QStringLiteral("Teslim")), imzali);  // the hand-over columns
        const auto siralar = belge.page(0).findAll(QStringLiteral("TXT_SIRA"));
        ASSERT_EQ(siralar.size(), 4u);
        // Numbers are given to the printed rows, so Friday, the third row of the list, becomes
        // number 2 and Thursday leaves no gap.
        EXPECT_EQ(siralar[1]->text, QStringLiteral("2"));
    }
}

}  // namespace
}  // namespace nuvri::test

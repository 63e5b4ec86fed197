// The duty table's reading rules: masks, visit times and dates, the two models' teacher
// matching, and a coordinator's students.
#include "coordination/duty/GorevTablosu.h"
#include "coordination/duty/HaftalikProgram.h"
#include "coordination/duty/TarihliZiyaretler.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The count is the number of "1" characters in a mask of exactly 15 characters, measured after
// trimming. " 011100000000000 " trims to 15 characters with three ones and gives 3, while a mask
// one character shorter or longer gives 0 although it is full of ones. Text of another kind, an
// empty string and Null also give 0 instead of an error, so callers can pass a column value
// straight in.
TEST(GorevKurallari, DersSaatiSayOnlyCountsFifteenCharacterMasks)
{
    const struct {
        QVariant maske;
        int saat;
    } durumlar[] = {
        {QStringLiteral("000000000000000"), 0},
        {QStringLiteral("100000000000001"), 2},
        {QStringLiteral("111111111111111"), 15},
        {QStringLiteral(" 011100000000000 "), 3},  // blanks around a mask do not matter
        {QStringLiteral("11111111111111"), 0},     // 14 characters
        {QStringLiteral("1111111111111111"), 0},   // 16 characters
        {QStringLiteral("09:00-10:00"), 0},        // a dated visit's hour text
        {QString(), 0},
        {QVariant(), 0},                           // Null
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.maske.toString().toStdString());
        EXPECT_EQ(DersSaatiSay(d.maske), d.saat);
    }
}

TEST(GorevKurallari, SettingAPeriodPadsOrCutsTheMaskToItsWidth)
{
    // Periods count from 1, so period 3 sets the third character of an empty 15-character mask.
    EXPECT_EQ(MaskeyeIsaretKoy(BosMaske(), 3, 15), QStringLiteral("001000000000000"));
    // A short mask is padded with blanks, not zeros: "01" keeps its two characters, position 3
    // becomes a blank, position 4 gets the mark and the rest stays blank up to 15.
    EXPECT_EQ(MaskeyeIsaretKoy(QStringLiteral("01"), 4, 15), QStringLiteral("01 1           "));
    // The 22-character input is first cut to 20, which drops its two closing ones. The single one
    // in the result is the mark just set for period 20.
    EXPECT_EQ(MaskeyeIsaretKoy(QStringLiteral("0000000000000000000011"), 20, 20), QStringLiteral("00000000000000000001"));
    // Period 16 exists only in a mask of width 20, so the empty mask and the call must both be
    // given that width.
    EXPECT_EQ(MaskeyeIsaretKoy(BosMaske(20), 16, 20), QStringLiteral("00000000000000010000"));
}

// Day, month and year are taken from fixed places in the text, so the separator does not matter
// but the two-digit day and month do. The key puts the year first ("20250305"), which makes keys
// sort and compare as plain text in date order.
TEST(GorevKurallari, VisitDateIsReadByItsPiecesWhateverTheSeparator)
{
    for (const QString& t : {QStringLiteral("05.03.2025"), QStringLiteral("05/03/2025"), QStringLiteral("05-03-2025")}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(ZiyaretTarihi(t), QDate(2025, 3, 5));
        EXPECT_EQ(ZiyaretTarihAnahtari(t), QStringLiteral("20250305"));
    }
    // The pieces must also form a real calendar day: 31 February, a date without leading zeros and
    // Null all come back as an invalid QDate, which callers have to test with isValid().
    EXPECT_FALSE(ZiyaretTarihi(QStringLiteral("31.02.2025")).isValid());
    EXPECT_FALSE(ZiyaretTarihi(QStringLiteral("5.3.2025")).isValid());
    EXPECT_FALSE(ZiyaretTarihi(QVariant()).isValid());
    // Weekdays run from Monday = 1 to Sunday = 7. The same numbers pick the flag and the mask
    // column of a duty row.
    EXPECT_EQ(ZiyaretHaftaGunu(QDate(2025, 3, 5)), 3);  // Wednesday
    EXPECT_EQ(ZiyaretHaftaGunu(QDate(2025, 3, 9)), 7);  // Sunday
}

class GorevTablosuTest : public GorevTesti {};

// Writes a week with one workplace on two days and reads it back, so this depends on the writer
// and the reader agreeing on masks and flags.
TEST_F(GorevTablosuTest, WeeklyMasksGiveFlagsHoursAndTheirPeriodsTimes)
{
    // Cells are addressed as period first, then weekday; swapping the two would still compile.
    HaftaTablosu hafta;
    hafta.hucre(1, 1).isletme = QStringLiteral("Usta Ltd");   // Monday, period 1
    hafta.hucre(15, 5).isletme = QStringLiteral("Usta Ltd");  // Friday, period 15
    HaftalikProgramYaz(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), hafta);

    const std::vector<GorevSatiri> satirlar = HaftalikGorevSatirlari(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    // Both cells name the same workplace, so they are gathered into one duty row with a mask for
    // each weekday.
    ASSERT_EQ(satirlar.size(), 1u);
    const GorevSatiri& s = satirlar.front();
    // The flags are indexed by weekday number from 1 to 7, not from 0. Days without a mark must
    // read as an empty string.
    for (int gun = 1; gun <= 7; ++gun) {
        SCOPED_TRACE(gun);
        EXPECT_EQ(s.gunBayragi[static_cast<size_t>(gun)], gun == 1 || gun == 5 ? QStringLiteral("X") : QString());
    }
    EXPECT_EQ(s.haftalikSaat(), 2);
    // Times follow from the period number: a period lasts 40 minutes and the next starts 50
    // minutes after it. Period 1 is 08:00-08:40, and period 15 starts 14 x 50 = 700 minutes later,
    // at 19:40, and ends at 20:20.
    EXPECT_EQ(s.haftalikSaatler(1).gidis, QStringLiteral("08:00"));
    EXPECT_EQ(s.haftalikSaatler(1).donus, QStringLiteral("08:40"));
    EXPECT_EQ(s.haftalikSaatler(5).gidis, QStringLiteral("19:40"));
    EXPECT_EQ(s.haftalikSaatler(5).donus, QStringLiteral("20:20"));
    EXPECT_TRUE(s.haftalikSaatler(2).bos());
}

TEST_F(GorevTablosuTest, WeeklyReadersPassOverDatedRowsAndMalformedMasks)
{
    // The list fills the weekday masks from Monday on: a valid one, then one of 14 and one of 16
    // characters. If length were not checked, the last two would add 30 hours.
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {maske({2, 3, 4}), QStringLiteral("11111111111111"), QStringLiteral("1111111111111111")});
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("05.03.2025"));
    // 5 March 2025 is a Wednesday, so the hour text goes in the third mask column, where a weekly
    // reader would look for a mask.
    db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Program_Saati3 = '09:00-10:00' "
                                "WHERE KG_Isletme_Adi = 'Beta'"));

    const auto satirlar = HaftalikGorevSatirlari(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    // The dated row is still returned with the teacher's rows; it just counts as zero weekly
    // hours.
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].haftalikSaat(), 3);
    // A day's times span from the start of its first marked period to the end of its last: periods
    // 2 to 4 give 08:50 and 11:10.
    EXPECT_EQ(satirlar[0].haftalikSaatler(1).gidis, QStringLiteral("08:50"));
    EXPECT_EQ(satirlar[0].haftalikSaatler(1).donus, QStringLiteral("11:10"));
    EXPECT_TRUE(satirlar[0].haftalikSaatler(2).bos());
    EXPECT_EQ(satirlar[1].haftalikSaat(), 0);
    EXPECT_TRUE(satirlar[1].haftalikSaatler(3).bos());
    // The week grid of the teacher shows the weekly row only.
    const HaftaTablosu hafta = HaftaTablosuDoldur(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    EXPECT_EQ(hafta.isletmeHucreSayisi(QStringLiteral("Alfa")), 3);
    EXPECT_EQ(hafta.isletmeHucreSayisi(QStringLiteral("Beta")), 0);
}

TEST_F(GorevTablosuTest, DatedVisitSetsItsWeekdayAndIsSelectedForItsMonthWhateverTheSeparator)
{
    ZiyaretleriYaz(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                   {{QStringLiteral("Usta Ltd"), QStringLiteral("05.03.2025"), QStringLiteral("09:00"),
                     QStringLiteral("10:00"), QStringLiteral("01:00 saat")}});
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Carsamba FROM Koord_GorevGiris_Cizelgesi")), QStringLiteral("X"));
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Program_Saati3 FROM Koord_GorevGiris_Cizelgesi")),
              QStringLiteral("09:00-10:00"));
    // The same kind of visit stored by another writer with "/" separators, and one of April.
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("04/03/2025"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("01.04.2025"));
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Gama"));

    const auto mart = AyinZiyaretleri(db(), 2025, 3);
    ASSERT_EQ(mart.size(), 2u);
    EXPECT_EQ(mart[0].gittigiTarih, QStringLiteral("04/03/2025"));  // date order, not text order
    EXPECT_EQ(mart[1].isletme, QStringLiteral("Usta Ltd"));
    EXPECT_EQ(mart[1].tarihliSaatler().gidis, QStringLiteral("09:00"));
    // The year is matched as well as the month, so March of another year finds nothing.
    EXPECT_TRUE(AyinZiyaretleri(db(), 2024, 3).empty());

    // Beta's visit of 4 March lies one day before the range and its visit of 1 April on the last
    // day, so only the second one is in the result.
    const auto aralik = AraliktakiZiyaretler(db(), QDate(2025, 3, 5), QDate(2025, 4, 1));
    ASSERT_EQ(aralik.size(), 2u);  // both ends included, the undated weekly row never
    EXPECT_EQ(aralik[0].gittigiTarih, QStringLiteral("05.03.2025"));
    EXPECT_EQ(aralik[1].gittigiTarih, QStringLiteral("01.04.2025"));
    // The filter holds first name, surname and workplace. An empty part does not restrict the
    // result, and blanks around the workplace are ignored.
    EXPECT_EQ(AyinZiyaretleri(db(), 2025, 3, {QString(), QString(), QStringLiteral(" Beta ")}).size(), 1u);
}

TEST_F(GorevTablosuTest, TrailingBlankIsAnotherTeacherOnlyInTheWeeklyModel)
{
    haftalik(QStringLiteral("Ali "), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1})});
    ziyaret(QStringLiteral("Ali "), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("05.03.2025"));

    // The weekly reader compares names exactly, so "Ali" does not find rows stored under "Ali ".
    // With the blank, the next call gets both rows, the dated one included.
    EXPECT_TRUE(HaftalikGorevSatirlari(db(), QStringLiteral("Ali"), QStringLiteral("Kaya")).empty());
    EXPECT_EQ(HaftalikGorevSatirlari(db(), QStringLiteral("Ali "), QStringLiteral("Kaya")).size(), 2u);
    // The dated model trims names before comparing, so "Ali" reaches both rows here and the March
    // visit below.
    EXPECT_EQ(OgretmenGorevSatirlari(db(), QStringLiteral("Ali"), QStringLiteral("Kaya")).size(), 2u);
    EXPECT_EQ(AyinZiyaretleri(db(), 2025, 3, {QStringLiteral("Ali"), QStringLiteral("Kaya"), {}}).size(), 1u);
}

TEST_F(GorevTablosuTest, StudentWithSeveralFurtherCoordinatorRowsCountsOnce)
{
    const QString ogretmen = QStringLiteral("Ayşe Kaya");
    ogrenci(QStringLiteral("0042"), ogretmen, QStringLiteral("Alfa"), QStringLiteral("Can"), QStringLiteral("K1"));
    ekKoordinator(QStringLiteral("0042"), ogretmen);
    // The leading blank in the number must not make this a different student, or 0042 would be
    // counted twice.
    ekKoordinator(QStringLiteral(" 0042"), ogretmen);
    ekKoordinator(QStringLiteral("0042"), QStringLiteral("Başka Biri"));
    ogrenci(QStringLiteral("7"), QStringLiteral("Başka Biri"), QStringLiteral("Beta"));
    ekKoordinator(QStringLiteral("7"), ogretmen);  // a further coordinator only
    ogrenci(QStringLiteral("8"), ogretmen, QString());  // not placed yet
    // Student 9 shares the workplace Alfa but has another coordinator, so filtering by workplace
    // alone would wrongly count this student.
    ogrenci(QStringLiteral("9"), QStringLiteral("Başka Biri"), QStringLiteral("Alfa"));

    // The three are 0042, 7 and 8: 0042 once despite its extra rows, 7 through a further
    // coordinator row, and 8 although it has no workplace.
    EXPECT_EQ(KoordinatorOgrenciSay(db(), ogretmen), 3);
    EXPECT_EQ(KoordinatorOgrenciSay(db(), QStringLiteral(" Ayşe Kaya ")), 3);
    // The workplace filter ignores surrounding blanks and letter case, so " alfa" matches Alfa and
    // leaves only 0042.
    EXPECT_EQ(KoordinatorOgrenciSay(db(), ogretmen, IsletmeSuzgeci::isletmede(QStringLiteral(" alfa"))), 1);
    // Student 8 drops out here because its workplace is empty, which leaves 0042 and 7.
    EXPECT_EQ(KoordinatorOgrenciSay(db(), ogretmen, IsletmeSuzgeci::isletmesiOlan()), 2);
    EXPECT_EQ(KoordinatorOgrenciSay(db(), QStringLiteral("Yok Böyle")), 0);
    // A name of blanks only counts nobody.
    EXPECT_EQ(KoordinatorOgrenciSay(db(), QStringLiteral("  ")), 0);

    // The list includes the workplace of a student held only as further coordinator (Beta) and has
    // no entry for the student not yet placed.
    EXPECT_EQ(KoordinatorIsletmeleri(db(), ogretmen), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    const auto alfa = KoordinatorOgrencileri(db(), ogretmen, IsletmeSuzgeci::isletmede(QStringLiteral("Alfa")));
    ASSERT_EQ(alfa.size(), 1u);
    EXPECT_EQ(alfa[0].numara, QStringLiteral("0042"));  // the number stays text
    EXPECT_EQ(alfa[0].adSoyad, QStringLiteral("Can Demir"));
    EXPECT_EQ(alfa[0].isletmeGunKodu, QStringLiteral("K1"));
}

}  // namespace
}  // namespace nuvri::test

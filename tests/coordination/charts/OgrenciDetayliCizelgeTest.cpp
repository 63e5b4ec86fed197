// The duty charts with student detail: which teachers and duty rows they list, each student
// once, the days texts of both windows and the start and end time of one-weekday workplaces.
#include "coordination/charts/OgrenciDetayliCizelge.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Sets up one week of duty data and checks what the detailed charts make of it. SetUp writes three
// teachers with students and weekly masks, arranged so that Ayşe Kaya alone has both hours and
// placed students. The tests read that data as teacher rows, as the workplace rows of one teacher
// and as one flat list, and then pass such rows to the page handlers. The expected hours and
// counts derive from the masks and students written here, so a change in SetUp shifts numbers in
// several tests.
class OgrenciDetayliCizelgeTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"));
        ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Elektrik"));     // students, no hours
        ogretmen(QStringLiteral("Dilek"), QStringLiteral("Su"), QStringLiteral("Muhasebe"));   // hours, no placed student
        // Alfa is the one workplace given a card here; Beta is known from a student and a duty
        // row, Gama from a duty row alone.
        isletme(QStringLiteral("Alfa"), QStringLiteral("0212 111"), QStringLiteral("0555 222"), QStringLiteral("Çarşı Cd. 5"));
        db().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_egitim_Sorumlusu = 'Veli Usta', K_Fax = '0212 999'"));
        // Student 1 is Ayşe's own and hers twice more as further coordinator: listed once.
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Ece"));
        ogrenci(QStringLiteral("3"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta"), QStringLiteral("Efe"));
        ogrenci(QStringLiteral("4"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"));
        // This student has an empty workplace name and so does not count as placed, which keeps
        // Dilek out of the charts although she has an hour on Monday.
        ogrenci(QStringLiteral("5"), QStringLiteral("Dilek Su"), QString());
        // The identity number ends in the student number, so student 1 gets 12345678901, the value
        // the flat list test reads back.
        db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = 'Bilişim', Ogr_mernis = '1234567890' || "
                                    "Ogr_Numarasi"));
        // Alfa on Monday and Sunday, Beta on Wednesday only, Gama (none of her students) on Friday.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                 {maske({1, 2}), maske({}), maske({}), maske({}), maske({}), maske({}), maske({3})});
        // A mask's place in the list is its weekday, Monday first, and later days may be left out:
        // the third mask here is Wednesday with periods 4, 5 and 6.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"),
                 {maske({}), maske({}), maske({4, 5, 6})});
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Gama"),
                 {maske({}), maske({}), maske({}), maske({}), maske({1})});
        // Without masks this duty row carries no hours, so Cem's placed student is not enough to
        // list him.
        haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"));
        haftalik(QStringLiteral("Dilek"), QStringLiteral("Su"), QStringLiteral("Alfa"), {maske({1})});
    }
};

// A teacher needs both hours and a placed student: Cem fails on the first, Dilek on the second, so
// one row is left.
TEST_F(OgrenciDetayliCizelgeTest, TeacherGridListsTeachersWithHoursAndPlacedStudents)
{
    using namespace detayliogretmen;
    const CizelgeSatirlari s = DetayliOgretmenSatirlari(db());
    ASSERT_EQ(s.size(), 1);
    // The seven cells after the total of 7 are the hours from Monday to Sunday: 2 on Monday and 1
    // on Sunday at Alfa, 3 on Wednesday at Beta and 1 on Friday at Gama. Days without hours stay
    // empty instead of showing 0.
    const QStringList beklenen{QStringLiteral("0"), QStringLiteral("Ayşe Kaya"), QStringLiteral("3"), QStringLiteral("3"),
                               QStringLiteral("7"), QStringLiteral("2"), QString(), QStringLiteral("3"),
                               QString(), QStringLiteral("1"), QString(), QStringLiteral("1"),
                               QStringLiteral("Bilişim"), QStringLiteral("Ayşe"), QStringLiteral("Kaya")};
    EXPECT_EQ(s.front(), beklenen);
}

TEST_F(OgrenciDetayliCizelgeTest, WorkplaceGridListsEachStudentOnceUnderTheWorkplaceCard)
{
    using namespace detayliisletme;
    const CizelgeSatirlari s = DetayliIsletmeSatirlari(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    ASSERT_EQ(s.size(), 3);  // Can and Ece at Alfa, Efe at Beta; Gama has none of hers
    EXPECT_EQ(Hucre(s[0], kIsletme), QStringLiteral("Alfa"));
    EXPECT_EQ(Hucre(s[0], kEgitimSorumlusu), QStringLiteral("Veli Usta"));
    EXPECT_EQ(Hucre(s[0], kCepTelefonu), QStringLiteral("0555 222"));
    EXPECT_EQ(Hucre(s[0], kFaks), QStringLiteral("0212 999"));
    // Two periods on Monday and one on Sunday make Alfa's 3 hours; Ayşe's hours elsewhere are not
    // added.
    EXPECT_EQ(Hucre(s[0], kSaat), QStringLiteral("3"));
    // This grid shortens Sunday to "Pzr", while the flat list writes "Pz", so the two texts cannot
    // share one expected value.
    EXPECT_EQ(Hucre(s[0], kGunler), QStringLiteral("Pzt(2) Pzr(1)"));
    EXPECT_EQ(Hucre(s[0], kOgrenciSayisi), QStringLiteral("2"));
    EXPECT_EQ(Hucre(s[0], kOgrenciNo), QStringLiteral("1"));
    EXPECT_EQ(Hucre(s[0], kOgrenciAdi), QStringLiteral("Can Demir"));
    EXPECT_EQ(Hucre(s[0], kOgrenciAlani), QStringLiteral("Bilişim"));
    // The workplace name stands on its first student's row alone; an empty name means the student
    // belongs to the workplace above.
    EXPECT_TRUE(Hucre(s[1], kIsletme).isEmpty());
    EXPECT_EQ(Hucre(s[1], kOgrenciAdi), QStringLiteral("Ece Demir"));
    EXPECT_EQ(Hucre(s[2], kIsletme), QStringLiteral("Beta"));
    EXPECT_EQ(Hucre(s[2], kGunler), QStringLiteral("Çrş(3)"));
    EXPECT_EQ(Hucre(s[2], kOgrenciSayisi), QStringLiteral("1"));
}

TEST_F(OgrenciDetayliCizelgeTest, FlatListGivesTimesOnlyForAWorkplaceOfOneWeekday)
{
    using namespace detayliste;
    const CizelgeSatirlari s = DetayliGorevListesi(db());
    ASSERT_EQ(s.size(), 3);
    for (const QStringList& r : s) {
        // Unlike the workplace grid, the flat list repeats the teacher's cells on each student
        // row.
        EXPECT_EQ(Hucre(r, kOgretmen), QStringLiteral("Ayşe Kaya"));
        EXPECT_EQ(Hucre(r, kOgretmenAlani), QStringLiteral("Bilişim"));
        EXPECT_EQ(Hucre(r, kOgretmenOgrenci), QStringLiteral("3"));
        EXPECT_EQ(Hucre(r, kOgretmenSaat), QStringLiteral("7"));
        // The teacher's days cover all her duty rows, so Friday at Gama appears here and counts in
        // the 7 hours although Gama has no row of its own.
        EXPECT_EQ(Hucre(r, kOgretmenGunleri), QStringLiteral("Pzt(2) Çrş(3) Cm(1) Pz(1)"));
    }
    EXPECT_EQ(Hucre(s[0], kIsletme), QStringLiteral("Alfa"));
    EXPECT_EQ(Hucre(s[0], kIsletmeOgrenci), QStringLiteral("2"));
    // The workplace's days are narrower than the teacher's: Alfa's Monday and Sunday, without
    // Wednesday or Friday.
    EXPECT_EQ(Hucre(s[0], kIsletmeGunleri), QStringLiteral("Pzt(2) Pz(1)"));
    EXPECT_TRUE(Hucre(s[0], kBaslamaBitis).isEmpty());  // two weekdays
    EXPECT_EQ(Hucre(s[0], kOgrenciTcKimlik), QStringLiteral("12345678901"));
    EXPECT_EQ(Hucre(s[1], kOgrenciAdi), QStringLiteral("Ece Demir"));
    EXPECT_EQ(Hucre(s[2], kIsletme), QStringLiteral("Beta"));
    // The two times come from the first and last marked period: period 4 starts at 10:30 and
    // period 6 ends at 12:50. A line break separates them within one cell.
    EXPECT_EQ(Hucre(s[2], kBaslamaBitis), QStringLiteral("10:30\n12:50"));  // periods 4 to 6 of Wednesday
}

TEST_F(OgrenciDetayliCizelgeTest, PrintsTheTeacherPageAndTheListInBothOrders)
{
    const CizelgeSatirlari ogretmenler = DetayliOgretmenSatirlari(db());
    ASSERT_EQ(ogretmenler.size(), 1);
    // The handler takes one teacher row, that teacher's workplace rows and the date text, so the
    // page joins the results of two queries.
    Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci sayfa(
        ogretmenler.front(), DetayliIsletmeSatirlari(db(), QStringLiteral("Ayşe"), QStringLiteral("Kaya")),
        QStringLiteral("15.03.2025"));
    const report::Document belge = CizelgeSayfalari(Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci::DuzenAdi(), sayfa);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.page(0);
    EXPECT_EQ(p.find(QStringLiteral("FLD_OGRETMEN_ADI_SOYADI"))->text, QStringLiteral("Ayşe Kaya"));
    // SAAT7 is Sunday, the last of the seven day columns, where Ayşe has her one period at Alfa.
    EXPECT_EQ(p.find(QStringLiteral("FLD_SAAT7"))->text, QStringLiteral("1"));
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_SIRA")).size(), 3u);
    // The printed cell joins two grid columns, the responsible person and the mobile number in
    // brackets.
    EXPECT_EQ(p.find(QStringLiteral("FLD_EGITIM_SORUMLUSU"))->text, QStringLiteral("Veli Usta (0555 222)"));
    EXPECT_EQ(p.find(QStringLiteral("LBL_ONAY2"))->text, QStringLiteral("Zehra Yardımcı"));

    // The list prints its blocks teacher first or student first; before "GÖSTER" it has no rows.
    for (int tur : {0, 1}) {
        SCOPED_TRACE(tur);
        Ar_KoordinatorOgretmenGorevListesi liste(DetayliGorevListesi(db()), QStringLiteral("15.03.2025"));
        const report::Document l = CizelgeSayfalari(Ar_KoordinatorOgretmenGorevListesi::DuzenAdi(tur), liste);
        ASSERT_EQ(l.pageCount(), 1);
        const report::Page& lp = l.page(0);
        EXPECT_EQ(lp.findAll(QStringLiteral("FLD_OGRENCI_NO")).size(), 3u);
        const double ogretmenX = lp.find(QStringLiteral("FLD_OGRETMEN_ADISOYADI"))->rect.left();
        const double ogrenciX = lp.find(QStringLiteral("FLD_OGRENCI_NO"))->rect.left();
        // The left edges tell the layouts apart: the teacher block must lie left of the student
        // block for 0 and must not for 1.
        EXPECT_EQ(ogretmenX < ogrenciX, tur == 0);

        // An empty row list must still give one page with the title and the approval name, but
        // without a numbered row.
        Ar_KoordinatorOgretmenGorevListesi bos({}, QStringLiteral("15.03.2025"));
        const report::Document b = CizelgeSayfalari(Ar_KoordinatorOgretmenGorevListesi::DuzenAdi(tur), bos);
        ASSERT_EQ(b.pageCount(), 1);
        EXPECT_TRUE(b.page(0).findAll(QStringLiteral("FLD_SIRA")).empty());
        EXPECT_GE(b.findText(QStringLiteral("KOORDİNATÖR ÖĞRETMEN GÖREV LİSTESİ")), 0);
        EXPECT_EQ(b.page(0).find(QStringLiteral("LBL_ONAY1"))->text, QStringLiteral("Hasan Müdür"));
    }
}

}  // namespace
}  // namespace nuvri::test

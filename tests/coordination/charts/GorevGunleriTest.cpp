// Form 11: the chart rows of a workplace in both models, the detailed list and the print.
#include "coordination/charts/GorevGunleri.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace gorevgunleri;

// Checks the rows of form 11 all the way from the stored duty rows to the printed page. SetUp
// places one student of each of two teachers at the first workplace and one more of the second
// teacher at the other. Each test then writes weekly rows with planla or visits with ziyaretEt,
// loads one workplace through yukle and compares cells by column. Two tests hand the rows on to a
// print handler, one of them by way of the detailed list, and look up fields in the finished
// document. Duty rows must be written before yukle, which reads the database when called.
class GorevGunleriTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"));
        ogrenci(QStringLiteral("3"), QStringLiteral("Cem Ak"), QStringLiteral("Beta"));
    }
    static CizelgeSatirlari yukle(const QString& isletme, GorevModeli m = GorevModeli::Haftalik,
                                  const GosterilenGunler& gunler = TumGunler())
    {
        return ogretmeni_yukle(db(), isletme, gunler, m);
    }
    // A weekly row as the weekly window writes it: the flag of every weekday with a mark.
    static void planla(const QString& ad, const QString& soyad, const QString& isletme, const QStringList& maskeler)
    {
        haftalik(ad, soyad, isletme, maskeler);
        // Days count from 1 and list positions from 0, so the first mask decides Monday's flag. A
        // mask without a 1 leaves its flag alone: {maske({}), maske({2})} flags Tuesday only. The
        // update finds the row by first name and workplace, so teachers at one workplace need
        // different first names here.
        for (int gun = 1; gun <= maskeler.size(); ++gun)
            if (maskeler.at(gun - 1).contains(u'1'))
                db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET %1 = 'X' WHERE KG_Adi = ? "
                                            "AND KG_Isletme_Adi = ?")
                                 .arg(GunBayragiAlani(gun)),
                             {ad, isletme});
    }
    // Stores a visit, then gives its row the weekday flag and a text such as "09:00-11:00" in that
    // weekday's program column, where a weekly row keeps its period mask. The update finds the row
    // by the date text alone, so each visit of a test needs its own date.
    static void ziyaretEt(const QString& ad, const QString& soyad, const QString& isletme, const QDate& gun,
                          const QString& gidis, const QString& donus)
    {
        ziyaret(ad, soyad, isletme, gun.toString(QStringLiteral("dd.MM.yyyy")), gidis, donus);
        const int hg = gun.dayOfWeek();
        db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET %1 = 'X', %2 = ? WHERE KG_Gittigi_Tarih = ?")
                         .arg(GunBayragiAlani(hg), ProgramSatiri(hg)),
                     {gidis + QStringLiteral("-") + donus, gun.toString(QStringLiteral("dd.MM.yyyy"))});
    }
    static QString ProgramSatiri(int gun) { return ProgramSaatiAlani(gun); }
};

// The times of a row come from a single day, not from the whole week. With every day shown that is
// Thursday, the later of the two planned days: period 5 starts at 11:20 and period 6 ends at
// 12:50.
TEST_F(GorevGunleriTest, WeeklyRowGivesOneRowWithTheTeacherUnderEachPlannedDay)
{
    planla(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
           {maske({1, 2, 3}), maske({}), maske({}), maske({5, 6})});
    // The second teacher does have a student here, but this row plans no day, so the chart still
    // has one row.
    haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"));  // a link row
    const CizelgeSatirlari s = yukle(QStringLiteral("Alfa"));
    ASSERT_EQ(s.size(), 1);
    // The cells are workplace, student count, seven days from Monday, departure and return. The
    // count is 2 although the planned teacher has one student here: it covers the students of both
    // teachers.
    const QStringList beklenen{QStringLiteral("Alfa"), QStringLiteral("2"), QStringLiteral("A. Kaya"), QString(),
                               QString(), QStringLiteral("A. Kaya"), QString(), QString(), QString(),
                               QStringLiteral("11:20"), QStringLiteral("12:50")};
    EXPECT_EQ(s.front(), beklenen);

    // Thursday not shown: the times are Monday's.
    GosterilenGunler gunler = TumGunler();
    // The shown days are indexed by weekday from 1, so Thursday is 4 here but kGun1 + 3 among the
    // cells.
    gunler[4] = false;
    const CizelgeSatirlari pazartesi = yukle(QStringLiteral("Alfa"), GorevModeli::Haftalik, gunler);
    ASSERT_EQ(pazartesi.size(), 1);
    EXPECT_TRUE(Hucre(pazartesi.front(), kGun1 + 3).isEmpty());
    EXPECT_EQ(Hucre(pazartesi.front(), kGidis), QStringLiteral("08:00"));
    EXPECT_EQ(Hucre(pazartesi.front(), kDonus), QStringLiteral("10:20"));
}

TEST_F(GorevGunleriTest, RowsAreLeftOutWhenTheTeacherHasNoStudentThereOrTheRowIsOfTheOtherModel)
{
    // This teacher's only student is at the other workplace, and a planned day alone does not earn
    // a row.
    planla(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), {maske({1})});
    EXPECT_TRUE(yukle(QStringLiteral("Beta")).isEmpty());

    // A name stored with trailing blanks is found for the ticked name.
    planla(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Beta   "), {maske({1})});
    // The first teacher's row for this workplace is still stored and still left out, so exactly
    // one row comes back.
    const CizelgeSatirlari beta = yukle(QStringLiteral("Beta"));
    ASSERT_EQ(beta.size(), 1);
    EXPECT_EQ(Hucre(beta.front(), kGun1), QStringLiteral("C. Ak"));
    EXPECT_EQ(Hucre(beta.front(), kOgrenciSayisi), QStringLiteral("1"));

    // Under the dated model the weekly row is not a visit.
    EXPECT_TRUE(yukle(QStringLiteral("Beta"), GorevModeli::Tarihli).isEmpty());
}

TEST_F(GorevGunleriTest, DatedVisitsGiveOneRowEachWithTheirOwnTimes)
{
    // The Friday visit is stored before the Tuesday one, so the order checked below cannot come
    // from the order of writing.
    ziyaretEt(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QDate(2025, 3, 14), QStringLiteral("13:00"),
              QStringLiteral("15:30"));
    ziyaretEt(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), QDate(2025, 3, 11), QStringLiteral("09:00"),
              QStringLiteral("11:00"));
    const CizelgeSatirlari s = yukle(QStringLiteral("Alfa"), GorevModeli::Tarihli);
    ASSERT_EQ(s.size(), 2);
    // In date order: Tuesday first, then Friday.
    EXPECT_EQ(Hucre(s[0], kGun1 + 1), QStringLiteral("C. Ak"));
    EXPECT_EQ(Hucre(s[0], kGidis), QStringLiteral("09:00"));
    EXPECT_EQ(Hucre(s[0], kDonus), QStringLiteral("11:00"));
    EXPECT_TRUE(Hucre(s[0], kGun1 + 4).isEmpty());
    EXPECT_EQ(Hucre(s[1], kGun1 + 4), QStringLiteral("C. Ak"));
    EXPECT_EQ(Hucre(s[1], kGidis), QStringLiteral("13:00"));
    // The weekly readers pass over the visits' departure-return texts.
    EXPECT_TRUE(yukle(QStringLiteral("Alfa")).isEmpty());
}

TEST_F(GorevGunleriTest, DetailedListGivesClassesCountsAndTheTeachersOfEachDay)
{
    ogrenci(QStringLiteral("4"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    // The other two students at the workplace stay in 11-A, so this change is what makes the list
    // split into two class rows.
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Sinif = '10-B' WHERE Ogr_Numarasi = '4'"));
    planla(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1})});
    planla(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), {maske({2}), maske({3})});
    const CizelgeSatirlari cizelge = yukle(QStringLiteral("Alfa"));
    ASSERT_EQ(cizelge.size(), 2);
    // The chart rows carry a teacher as initial and surname, while the list shows full names.
    const CizelgeSatirlari liste = ayrintili_liste_olustur(db(), cizelge, TumGunler(), GorevModeli::Haftalik);
    ASSERT_EQ(liste.size(), 2);  // the classes 10-B and 11-A
    namespace a = ayrintiliGorevGunleri;
    EXPECT_EQ(Hucre(liste[0], a::kIsletme), QStringLiteral("Alfa"));
    // The second class row of the same workplace leaves the name blank.
    EXPECT_TRUE(Hucre(liste[1], a::kIsletme).isEmpty());
    EXPECT_EQ(Hucre(liste[0], a::kSinif), QStringLiteral("10-B"));
    EXPECT_EQ(Hucre(liste[0], a::kOgrenciSayisi), QStringLiteral("1"));
    EXPECT_EQ(Hucre(liste[1], a::kSinif), QStringLiteral("11-A"));
    EXPECT_EQ(Hucre(liste[1], a::kOgrenciSayisi), QStringLiteral("2"));
    for (const QStringList& s : liste) {
        // Day cells belong to the workplace and not to the class: the 10-B row names both teachers
        // too, although the second teacher's only student here is in 11-A.
        EXPECT_EQ(Hucre(s, a::kGun1), QStringLiteral("Ayşe Kaya / Cem Ak"));
        EXPECT_EQ(Hucre(s, a::kGun1 + 1), QStringLiteral("Cem Ak"));
    }

    GorevGunleriBaskisi baski{QStringLiteral("01.04.2025"), QStringLiteral("Zehra Yardımcı")};
    Act_KrdOgrt_GorevGunleri2 isleyici(liste, baski);
    const report::Document belge = CizelgeSayfalari(Act_KrdOgrt_GorevGunleri2::DuzenAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    EXPECT_EQ(belge.page(0).findAll(QStringLiteral("FLD_SIRA")).size(), 2u);
    EXPECT_GE(belge.findText(QStringLiteral("KOORDİNATÖR ÖĞRETMENLERİN İSİMLERİ")), 0);
}

TEST_F(GorevGunleriTest, PrintNumbersTheRowsAndSignsWithThePrintOptions)
{
    planla(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1})});
    planla(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"), {maske({}), maske({2})});
    Act_KrdOgrt_GorevGunleri isleyici(yukle(QStringLiteral("Alfa")),
                                      {QStringLiteral("01.04.2025"), QStringLiteral("Zehra Yardımcı")});
    const report::Document belge = CizelgeSayfalari(Act_KrdOgrt_GorevGunleri::DuzenAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.page(0);
    const auto siralar = p.findAll(QStringLiteral("FLD_SIRA"));
    // An assertion that stops the test, because the next line reads the second element.
    ASSERT_EQ(siralar.size(), 2u);
    EXPECT_EQ(siralar[1]->text, QStringLiteral("2"));
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_SALI"))[1]->text, QStringLiteral("C. Ak"));
    EXPECT_EQ(p.find(QStringLiteral("lbl_tarih"))->text, QStringLiteral("01.04.2025"));
    EXPECT_EQ(p.find(QStringLiteral("lbl_krdmudur_yrd"))->text, QStringLiteral("Zehra Yardımcı"));
    // The principal's name is not among the print options passed above; it has to come from the
    // context prepared by SetUp.
    EXPECT_EQ(p.find(QStringLiteral("lbl_mudur"))->text, QStringLiteral("Hasan Müdür"));
}

}  // namespace
}  // namespace nuvri::test

// Weekly planning of a coordinator teacher: the operations on marked cells and the save that
// rewrites the teacher's busy masks and duty rows.
#include "coordination/duty/HaftalikProgram.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The cells of a block of periods and weekdays.
HucreListesi blok(int ilkDonem, int sonDonem, int ilkGun, int sonGun)
{
    // All four bounds are inclusive and cells come out period by period: blok(1, 3, 1, 2) gives 3
    // x 2 = 6 cells.
    HucreListesi l;
    for (int p = ilkDonem; p <= sonDonem; ++p)
        for (int g = ilkGun; g <= sonGun; ++g)
            l.push_back({p, g});
    return l;
}

// Assigning skips busy cells but overwrites a name already in a free one, so the count afterwards
// is the size of the block less its busy cells.
TEST(HaftaTablosu, AssigningToABlockWithBusyCellsFillsOnlyTheFreeOnes)
{
    HaftaTablosu h;
    h.hucre(2, 1).mesgul = true;
    h.hucre(3, 2).mesgul = true;
    h.hucre(1, 1).isletme = QStringLiteral("Eski");
    IsletmeyiAta(h, blok(1, 3, 1, 2), QStringLiteral("Usta Ltd"));
    // Of the six cells in the block, (2,1) and (3,2) are busy, so four receive the name.
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("Usta Ltd")), 4);
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("usta ltd ")), 4);  // as the window compares names
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("Eski")), 0);       // a free cell's name is replaced
    EXPECT_TRUE(h.hucre(2, 1).isletme.isEmpty());
    EXPECT_TRUE(h.hucre(2, 1).mesgul);
    // Cells outside the week are ignored.
    IsletmeyiAta(h, {{0, 1}, {16, 1}, {1, 8}}, QStringLiteral("Usta Ltd"));
    // Period 0, period 16 and weekday 8 lie just outside the 15 x 7 week, so the count stays at
    // four.
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("Usta Ltd")), 4);
}

TEST(HaftaTablosu, RemovingClosingAndOpeningMarkedCells)
{
    HaftaTablosu h;
    IsletmeyiAta(h, blok(1, 2, 1, 1), QStringLiteral("Alfa"));
    IsletmeyiAta(h, blok(3, 4, 1, 1), QStringLiteral("Beta"));
    h.hucre(4, 1).mesgul = true;  // a busy cell may carry a workplace
    // Removing clears the name whether or not the cell is busy: periods 2 to 4 lose one Alfa cell
    // and both Beta cells, leaving Alfa in period 1 only.
    IsletmeyiKaldir(h, blok(2, 4, 1, 1));
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("Alfa")), 1);
    EXPECT_EQ(h.isletmeHucreSayisi(QStringLiteral("Beta")), 0);

    // Closing a whole weekday marks every empty period busy, the late periods included.
    h.hucre(1, 3).isletme = QStringLiteral("Alfa");
    // Closing skips a cell that holds a workplace, so period 1 stays free while periods 2 to 15
    // become busy.
    HucreleriKapat(h, blok(1, 15, 3, 3));
    EXPECT_FALSE(h.hucre(1, 3).mesgul);
    for (int p = 2; p <= 15; ++p)
        EXPECT_TRUE(h.hucre(p, 3).mesgul) << p;

    // Opening frees a busy cell and keeps its workplace.
    h.hucre(5, 4) = {true, QStringLiteral("Gama")};
    // The block covers two cells: (5,3), made busy by the closing above, and (5,4), which is busy
    // and also has a workplace.
    HucreleriAc(h, blok(5, 5, 3, 4));
    EXPECT_FALSE(h.hucre(5, 3).mesgul);
    EXPECT_FALSE(h.hucre(5, 4).mesgul);
    EXPECT_EQ(h.hucre(5, 4).isletme, QStringLiteral("Gama"));
}

// Tests here share one teacher, whose first name and surname are passed separately as the duty
// table stores them.
class HaftalikProgramTest : public GorevTesti {
protected:
    const QString ad = QStringLiteral("Ayşe");
    const QString soyad = QStringLiteral("Kaya");

    // Returns the seven weekday masks of the first busy row, or an empty list if there is none.
    // The query does not filter by teacher, so it is only meaningful while the table holds a
    // single row.
    QStringList mesgulMaskeleri()
    {
        const auto satirlar = db().rows(QStringLiteral("SELECT Program_Saati1, Program_Saati2, Program_Saati3, "
                                                       "Program_Saati4, Program_Saati5, Program_Saati6, Program_Saati7 "
                                                       "FROM OgretmenHaftalikZaman"));
        QStringList l;
        if (!satirlar.empty())
            for (const QVariant& v : satirlar.front())
                l << v.toString();
        return l;
    }
};

// The save replaces the teacher's rows as a whole: what the new week does not mention disappears,
// including link rows without masks, while other teachers' rows stay.
TEST_F(HaftalikProgramTest, SaveWritesBusyMasksAndOneDutyRowPerWorkplace)
{
    haftalik(ad, soyad, QStringLiteral("Eski Atölye"), {maske({1})});  // placed nowhere any more
    haftalik(ad, soyad, QStringLiteral("Bağlı İşletme"));              // a link row
    haftalik(QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Alfa"), {maske({7})});
    HaftaTablosu h;
    h.hucre(1, 1).mesgul = true;
    h.hucre(15, 7).mesgul = true;
    h.hucre(2, 1).isletme = QStringLiteral("Alfa");
    h.hucre(3, 1).isletme = QStringLiteral("Alfa");
    // Names that differ only in blanks and letter case must land in one row. Grouping them by
    // exact text would give Alfa two duty rows.
    h.hucre(3, 3).isletme = QStringLiteral(" alfa ");  // the same workplace, as the engine compares
    // A cell can be busy and hold a workplace at once. It has to appear in both tables: as period
    // 10 of Friday's busy mask and of Beta's duty mask.
    h.hucre(10, 5) = {true, QStringLiteral("Beta")};
    HaftalikProgramYaz(db(), ad, soyad, h);

    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM OgretmenHaftalikZaman")), 1);
    // Busy masks are 20 characters wide and duty masks 15, so the width must be given here. Days
    // without a busy period are stored as zeros, not as empty text.
    EXPECT_EQ(mesgulMaskeleri(), (QStringList{maske({1}, 20), maske({}, 20), maske({}, 20), maske({}, 20),
                                              maske({10}, 20), maske({}, 20), maske({15}, 20)}));

    const auto satirlar = db().rows(
        QStringLiteral("SELECT KG_Isletme_Adi, KG_Pazartesi, KG_Sali, KG_Carsamba, KG_Persembe, KG_Cuma, KG_Cumartesi, "
                       "KG_Pazar, KG_Program_Saati1, KG_Program_Saati3, KG_Program_Saati5, KG_Program_Saati7, "
                       "KG_Gittigi_Tarih FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? ORDER BY KG_Isletme_Adi"),
        {ad});
    // The two old rows are gone and the three Alfa cells share a row, which leaves Alfa and Beta.
    ASSERT_EQ(satirlar.size(), 2u);
    // In the selected columns, 1 to 7 are the weekday flags from Monday on, and 8 to 11 are the
    // masks of Monday, Wednesday, Friday and Sunday.
    const QVariantList& alfa = satirlar[0];
    EXPECT_EQ(alfa.value(0).toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(alfa.value(1).toString(), QStringLiteral("X"));
    EXPECT_EQ(alfa.value(2).toString(), QString());
    EXPECT_EQ(alfa.value(3).toString(), QStringLiteral("X"));
    EXPECT_EQ(alfa.value(8).toString(), maske({2, 3}));
    // This Wednesday period comes from the cell spelled " alfa ", which shows that it was merged
    // into the row named Alfa.
    EXPECT_EQ(alfa.value(9).toString(), maske({3}));
    // A day without duty still gets a full mask of 15 zeros.
    EXPECT_EQ(alfa.value(11).toString(), maske({}));
    const QVariantList& beta = satirlar[1];
    EXPECT_EQ(beta.value(5).toString(), QStringLiteral("X"));
    EXPECT_EQ(beta.value(10).toString(), maske({10}));
    // Another teacher's row is untouched.
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Program_Saati1 FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Can'")),
              maske({7}));

    // Reading back gives the same week.
    const HaftaTablosu okunan = HaftaTablosuDoldur(db(), ad, soyad);
    for (int p = 1; p <= 15; ++p)
        for (int g = 1; g <= 7; ++g) {
            EXPECT_EQ(okunan.hucre(p, g).mesgul, h.hucre(p, g).mesgul) << p << "/" << g;
            // Only emptiness is compared, because a name may come back in another spelling: " alfa
            // " was stored under Alfa.
            EXPECT_EQ(okunan.hucre(p, g).isletme.isEmpty(), h.hucre(p, g).isletme.isEmpty()) << p << "/" << g;
        }
}

// Saving an empty week is a real save that clears the plan. The old busy row, full of ones, must
// be replaced by zeros and not left behind or joined by a second row.
TEST_F(HaftalikProgramTest, EmptyWeekLeavesOneZeroBusyRowAndNoDutyRows)
{
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1, 2})});
    db().execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, Ogretmen_Soyadi, Program_Saati1) "
                                "VALUES (?, ?, ?)"),
                 {ad, soyad, QStringLiteral("11111111111111111111")});
    HaftalikProgramYaz(db(), ad, soyad, HaftaTablosu());
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 0);
    EXPECT_EQ(mesgulMaskeleri(), QStringList(7, maske({}, 20)));
}

TEST_F(HaftalikProgramTest, StoredWorkplaceHoursAndStudentCounts)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
    ogrenci(QStringLiteral("3"), QStringLiteral("Can Er"), QStringLiteral("Alfa"));
    ekKoordinator(QStringLiteral("3"), QStringLiteral("Ayşe Kaya"));
    // The weekly hours are the sum over the days: two periods on Monday, none on Tuesday and one
    // on Wednesday give 3.
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1, 2}), maske({}), maske({5})});
    const auto liste = HaftalikIsletmeler(db(), ad, soyad);
    // The list is built from the teacher's students as well as from duty rows, so Beta appears
    // with zero hours although it has no duty row.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].isletme, QStringLiteral("Alfa"));
    // One student has this teacher as main coordinator and the other as further coordinator; both
    // count for Alfa.
    EXPECT_EQ(liste[0].ogrenciSayisi, 2);
    EXPECT_EQ(liste[0].haftalikSaat, 3);
    EXPECT_EQ(liste[1].haftalikSaat, 0);
}

// The weekly save would also delete the teacher's dated visits, so it asks first, and a No has to
// leave the database exactly as it was.
TEST_F(HaftalikProgramTest, DatedVisitsAreRemovedOnlyAfterTheClerkAgrees)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025"));
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("12/03/2025"));
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1})});
    HaftaTablosu h;
    h.hucre(4, 2).isletme = QStringLiteral("Beta");
    // The dump taken before the call is compared afterwards, so any change shows up, not just a
    // changed row count.
    const QStringList once = dokum();

    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(HaftalikProgramKaydet(db(), ad, soyad, h));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& soru = m_diyalog.lastMessage().message;
    // Both visits are counted whichever separator their date has; the weekly row of Alfa is not
    // part of the number.
    EXPECT_TRUE(soru.text.contains(QStringLiteral("2 işletme ziyareti"))) << soru.text.toStdString();
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    // The second button, No, is the default, so pressing Enter without reading does not delete
    // visits.
    EXPECT_EQ(soru.defaultButton, 2);
    EXPECT_EQ(dokum(), once);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(HaftalikProgramKaydet(db(), ad, soyad, h));
    // After Yes, the two visits and the weekly Alfa row are all gone, and the only row is the new
    // one for Beta.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 1);
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Isletme_Adi FROM Koord_GorevGiris_Cizelgesi")), QStringLiteral("Beta"));

    // Without dated visits nothing is asked.
    m_diyalog.clear();
    EXPECT_TRUE(HaftalikProgramKaydet(db(), ad, soyad, h));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(HaftalikProgramTest, WithoutTheWriteRightNothingIsWritten)
{
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1})});
    const QStringList once = dokum();
    oturum().gYazmaHakki = false;
    // An empty week would delete Alfa's row if the save went ahead, so the unchanged dump shows
    // that the right is checked before any write.
    EXPECT_FALSE(HaftalikProgramKaydet(db(), ad, soyad, HaftaTablosu()));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(dokum(), once);
}

// The save touches the busy table and the duty table, and both must change together or not at all.
TEST_F(HaftalikProgramTest, AFailingWriteLeavesBothTablesAsTheyWere)
{
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1})});
    const QStringList once = dokum();
    HaftaTablosu h;
    h.hucre(1, 1).isletme = QString(151, u'İ');  // wider than the workplace column
    // The failure is reported by a false return and an error message, not by an exception reaching
    // the caller. The caller can therefore keep the week on screen.
    EXPECT_FALSE(HaftalikProgramKaydet(db(), ad, soyad, h));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Hata"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("Haftalık program kaydedilemedi.")));
    EXPECT_EQ(dokum(), once);
}

}  // namespace
}  // namespace nuvri::test

// The two assignment windows offscreen: giving and taking away workplaces with the question and
// the refusal, a failure that leaves everything as it was, assigning and releasing students,
// the type-ahead, and the counts, filter and search of the workplace window.
#include "coordination/assignments/Frm_OgretmeneIsletmeAtama.h"
#include "coordination/assignments/Frm_OgretmeneIsletmeOgrenciAtama.h"
#include "coordination/duty/GorevPencereleri.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

// Reads one column from top to bottom, with rows counted from 1. With gizlilerDe false, hidden
// rows are skipped, which lets a test tell a row that the search has hidden from one that has left
// the grid.
QStringList sutun(const grid::SpreadGrid& g, int kolon = 1, bool gizlilerDe = true)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (gizlilerDe || !g.isRowHidden(r))
            l << g.text(r, kolon);
    return l;
}

// The click runs the connected handlers before it returns, so answers for a dialog have to be
// queued beforehand. A missing button ends only this helper, not the calling test, because
// ASSERT_NE returns from the function it stands in.
void tikla(QWidget& w, const char* ad)
{
    auto* d = w.findChild<QPushButton*>(QString::fromLatin1(ad));
    ASSERT_NE(d, nullptr) << ad;
    d->click();
}

// The letter travels in the event's text, as the key code is Key_unknown. Press and release are
// both sent because the teacher grid reacts to the release as well, by reloading the workplaces.
// sendEvent delivers at once and takes no ownership, so events on the stack will do.
void tusaBas(grid::SpreadGrid& g, const QString& harf)
{
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, harf);
    QApplication::sendEvent(g.table(), &bas);
    QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, harf);
    QApplication::sendEvent(g.table(), &birak);
}

// Seeds one small school on which the expected numbers in these tests rest. Ayşe has Alfa through
// three duty rows and Cem has Delta through one, while Beta and ÇELİK DÖKÜM belong to nobody. Alfa
// has three students (Can, Ece, Efe), Beta has one (Bora), and Ali has no workplace. A row added
// here shifts counts and row positions in several tests.
class AtamaPencereTest : public GorevTesti {
protected:
    void SetUp() override
    {
        GorevTesti::SetUp();
        // Window registrations live outside the fixture, so they are emptied before and after each
        // test.
        PencereKayitlariniTemizle();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
        ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"));
        ogretmen(QStringLiteral("İlker"), QStringLiteral("Su"));
        ogretmen(QStringLiteral("Ilgaz"), QStringLiteral("Tan"));
        // This teacher has no first name and is missing from the expected teacher lists, which
        // shows that such a row is left out.
        ogretmen(QString(), QStringLiteral("Adsız"));
        // Inserted out of alphabetical order, so that the sorted lists in the tests cannot come
        // from the insertion order.
        for (const char* ad : {"Delta", "Alfa", "ÇELİK DÖKÜM", "Beta"})
            db().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {QString::fromUtf8(ad)});
        // The numbers are stored with leading blanks; the grid is expected to show "0012".
        ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
        ogrenci(QStringLiteral("      0013"), QString(), QStringLiteral("Alfa"), QStringLiteral("Ece"));
        // Efe works at Ayşe's workplace but is followed by Cem, the case in which the student list
        // hides a student and assigning him asks first.
        ogrenci(QStringLiteral("      0014"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"), QStringLiteral("Efe"));
        ogrenci(QStringLiteral("      0015"), QString(), QString(), QStringLiteral("Ali"));
        ogrenci(QStringLiteral("      0016"), QString(), QStringLiteral("Beta"), QStringLiteral("Bora"));
        // One weekly row and two visits for the same pair must appear as a single workplace in the
        // teacher's list.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"));
        ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("03.03.2025"));
        ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("10.03.2025"));
        haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Delta"));
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        GorevTesti::TearDown();
    }
    // One line per student in insertion order, to compare before and after an action. NULL and
    // empty text look the same here.
    static QStringList ogrenciDokumu()
    {
        QStringList l;
        for (const QVariantList& s : db().rows(QStringLiteral(
                 "SELECT Ogr_Numarasi, Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                 "Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi ORDER BY rowid")))
            l << s.at(0).toString() + u'|' + s.at(1).toString() + u'|' + s.at(2).toString() + u'|' +
                     s.at(3).toString() + u'|' + s.at(4).toString();
        return l;
    }
    // Gives coordinator, teacher's first name and workplace, in that order. front() needs a match,
    // so the name has to be one of the seeded students; the first names are unique there.
    static QVariantList ogrenciSatiri(const QString& ad)
    {
        return db()
            .rows(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen, Ogr_Ogretmen_Adi, Ogr_calistigi_isyerinin_adi "
                                 "FROM OgrenciBilgisi WHERE Ogr_Adi = ?"),
                  {ad})
            .front();
    }
};

TEST_F(AtamaPencereTest, WindowsAreRegisteredWithTheCoordinationWindows)
{
    // Creation by name depends on this call, since SetUp has just emptied the registrations.
    GorevPencereleriniKaydet();
    for (const char* ad : {"Frm_OgretmeneIsletmeOgrenciAtama", "Frm_OgretmeneIsletmeAtama"}) {
        SCOPED_TRACE(ad);
        // The window is created without a parent, so the unique_ptr has to delete it.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
}

TEST_F(AtamaPencereTest, GivingAndTakingAWorkplaceAway)
{
    Frm_OgretmeneIsletmeOgrenciAtama w;
    EXPECT_EQ(sutun(*w.sprOgretmen()), (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Cem Ak"),
                                                   QStringLiteral("Ilgaz Tan"), QStringLiteral("İlker Su")}));
    // Nothing has been clicked yet: the window opens on the first teacher, Ayşe, with her
    // workplaces already loaded.
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), QStringList{QStringLiteral("Alfa")});
    EXPECT_EQ(sutun(*w.sprIsletme()),
              (QStringList{QStringLiteral("Beta"), QStringLiteral("ÇELİK DÖKÜM"), QStringLiteral("Delta")}));
    EXPECT_EQ(w.sprOgrenci()->maxRows(), 0);  // students come with a click

    // Giving Beta: one link row, and Beta moves to the teacher's list as its current row.
    w.sprIsletme()->goToCell(1, 1);
    tikla(w, "CMD_EKLE_0");
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Ayşe' AND "
                                 "KG_Isletme_Adi = 'Beta' AND KG_Program_Saati1 = '000000000000000' AND "
                                 "KG_Program_Saati7 = '000000000000000' AND coalesce(KG_Pazartesi, '') = ''")),
              1);
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    // Beta was added as row 2 and became current, so Alfa has to be selected again before it is
    // taken away.
    EXPECT_EQ(AktifSatir(*w.sprOgretmenIsletme()), 2);
    EXPECT_EQ(sutun(*w.sprIsletme()), (QStringList{QStringLiteral("ÇELİK DÖKÜM"), QStringLiteral("Delta")}));

    // Taking Alfa away: the teacher follows Can there, so the window asks; No changes nothing.
    const QStringList gorevlerOnce = dokum();
    const QStringList ogrencilerOnce = ogrenciDokumu();
    w.sprOgretmenIsletme()->goToCell(1, 1);
    m_diyalog.queueAnswer(ui::Answer::No);
    tikla(w, "CMD_CIKAR_0");
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Ayşe Kaya\r\n\r\nAlfa İşletmesinde,\r\n\r\nTakip Ettiği Öğrenciler Vardır.\r\n\r\n"
                             "Kaldırmak İstediğinize Emin misiniz?"));
    EXPECT_EQ(m_diyalog.lastMessage().message.defaultButton, 2);
    EXPECT_EQ(dokum(), gorevlerOnce);
    EXPECT_EQ(ogrenciDokumu(), ogrencilerOnce);

    // Yes: Can keeps Alfa without a coordinator, every row of the pair goes, visits included.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    tikla(w, "CMD_CIKAR_0");
    // QString() stands for a field emptied by the release. In Efe's row below, QVariant() stands
    // for a column that was never filled, so the comparison also shows that his record was not
    // touched.
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Can")), (QVariantList{QString(), QString(), QStringLiteral("Alfa")}));
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Efe")),
              (QVariantList{QStringLiteral("Cem Ak"), QVariant(), QStringLiteral("Alfa")}));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = 'Alfa'")), 0);
    // Four seeded rows and the new Beta link make five; the three rows of Ayşe and Alfa are gone,
    // which leaves Ayşe with Beta and Cem with Delta.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 2);
    EXPECT_EQ(sutun(*w.sprIsletme()),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("ÇELİK DÖKÜM"), QStringLiteral("Delta")}));
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), QStringList{QStringLiteral("Beta")});

    // A workplace without the teacher's students goes without a question.
    m_diyalog.clear();
    w.sprOgretmenIsletme()->goToCell(1, 1);
    tikla(w, "CMD_CIKAR_0");
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(w.sprOgretmenIsletme()->maxRows(), 0);
}

TEST_F(AtamaPencereTest, AFailureWhileTakingAWorkplaceAwayLeavesDataAndGrids)
{
    // Makes any delete from the duty table fail while reads, inserts and student updates still
    // work, so the removal breaks off partway.
    db().execute(QStringLiteral("CREATE TRIGGER test_silme_engeli BEFORE DELETE ON Koord_GorevGiris_Cizelgesi "
                                "BEGIN SELECT RAISE(ABORT, 'silme engellendi'); END"));
    Frm_OgretmeneIsletmeAtama w;
    const QStringList gorevlerOnce = dokum();
    const QStringList ogrencilerOnce = ogrenciDokumu();
    w.sprOgretmenIsletme()->goToCell(1, 1);
    // Can is followed at Alfa, so the question comes first and needs a Yes for the removal to
    // reach the failing delete.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    tikla(w, "CMD_CIKAR");
    // The question and then the error message.
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Hata"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("kaldırılamadı")));
    EXPECT_EQ(dokum(), gorevlerOnce);
    EXPECT_EQ(ogrenciDokumu(), ogrencilerOnce);
    // The grids must agree with the unchanged tables: Alfa stays with the teacher and does not
    // turn up among the free workplaces.
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), QStringList{QStringLiteral("Alfa")});
    EXPECT_FALSE(sutun(*w.sprIsletme()).contains(QStringLiteral("Alfa")));
}

TEST_F(AtamaPencereTest, WithoutTheWriteRightNoActionChangesAnything)
{
    Frm_OgretmeneIsletmeOgrenciAtama w;
    // The table widget counts rows from 0 and SpreadGrid from 1, so this is a click on row 1,
    // Ayşe. Students are loaded by the click, not when the window opens.
    Q_EMIT w.sprOgretmen()->table()->cellClicked(0, 0);
    w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRETMEN_ATANAN_OGRENCILER"))->click();
    // Both student grids need rows before the right is withdrawn; with an empty grid a button
    // would have nothing to act on and the test would prove little.
    ASSERT_GT(w.sprOgrenci()->maxRows(), 0);
    ASSERT_GT(w.sprOgrenciAtanan()->maxRows(), 0);
    // Withdrawn after the window has been filled, so the refusal has to come from the button's own
    // action.
    oturum().gYazmaHakki = false;
    const QStringList gorevlerOnce = dokum();
    const QStringList ogrencilerOnce = ogrenciDokumu();
    for (const char* dugme : {"CMD_EKLE_0", "CMD_CIKAR_0", "CMD_EKLE_1", "CMD_CIKAR_1"}) {
        SCOPED_TRACE(dugme);
        // Every grid gets a current row, so whichever button is pressed has a valid selection and
        // only the missing right can stop it.
        for (grid::SpreadGrid* g : {w.sprIsletme(), w.sprOgretmenIsletme(), w.sprOgrenci(), w.sprOgrenciAtanan()})
            g->goToCell(1, 1);
        // Emptied on each round, so that exactly one message has to come from this button.
        m_diyalog.clear();
        tikla(w, dugme);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, YazmaYetkisiYokMesaji());
        EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
        EXPECT_EQ(dokum(), gorevlerOnce);
        EXPECT_EQ(ogrenciDokumu(), ogrencilerOnce);
    }
}

TEST_F(AtamaPencereTest, StudentsAreAssignedAndReleasedAtTheCurrentWorkplace)
{
    Frm_OgretmeneIsletmeOgrenciAtama w;
    Q_EMIT w.sprOgretmen()->table()->cellClicked(0, 0);
    EXPECT_EQ(sutun(*w.sprOgrenciAtanan()), QStringList{QStringLiteral("Can Demir")});
    EXPECT_EQ(sutun(*w.sprOgrenciAtanan(), 4), QStringList{QStringLiteral("0012")});
    EXPECT_EQ(sutun(*w.sprOgrenci()), QStringList{QStringLiteral("Ece Demir")});  // Cem's Efe is hidden

    auto* baskalari = w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRETMEN_ATANAN_OGRENCILER"));
    auto* isletmesizler = w.findChild<QCheckBox*>(QStringLiteral("CHK_ISLETMESI_OLMAYAN_OGRENCILER"));
    // The first box brings in Efe, who has another coordinator, and the second Ali, who has no
    // workplace. Bora stays out with both ticked, because he works at Beta and not at the current
    // workplace, Alfa.
    baskalari->click();
    isletmesizler->click();
    EXPECT_EQ(sutun(*w.sprOgrenci()),
              (QStringList{QStringLiteral("Ali Demir"), QStringLiteral("Ece Demir"), QStringLiteral("Efe Demir")}));
    // Column 5 holds the coordinator, which is filled for Efe alone.
    EXPECT_EQ(sutun(*w.sprOgrenci(), 5), (QStringList{QString(), QString(), QStringLiteral("Cem Ak")}));

    // Efe has another coordinator: the window asks first; No keeps him with Cem.
    w.sprOgrenci()->goToCell(3, 1);
    m_diyalog.queueAnswer(ui::Answer::No);
    tikla(w, "CMD_EKLE_1");
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Cem Ak\r\n\r\nİsimli Öğretmende Gözüküyor.\r\n\r\nDeğiştirmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Efe")).at(0).toString(), QStringLiteral("Cem Ak"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    tikla(w, "CMD_EKLE_1");
    // Coordinator and teacher's first name are both rewritten; the workplace was Alfa already.
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Efe")),
              (QVariantList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Ayşe"), QStringLiteral("Alfa")}));
    EXPECT_EQ(sutun(*w.sprOgrenciAtanan()), (QStringList{QStringLiteral("Can Demir"), QStringLiteral("Efe Demir")}));
    EXPECT_EQ(AktifSatir(*w.sprOgrenciAtanan()), 2);

    // Ali had no workplace: assigning gives him the current one, without a question.
    m_diyalog.clear();
    // With Efe gone from the candidates, Ali and Ece remain, and row 1 is Ali.
    w.sprOgrenci()->goToCell(1, 1);
    tikla(w, "CMD_EKLE_1");
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Ali")),
              (QVariantList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Ayşe"), QStringLiteral("Alfa")}));

    // Releasing Can keeps his workplace, shown again among the candidates in name order.
    w.sprOgrenciAtanan()->goToCell(1, 1);
    tikla(w, "CMD_CIKAR_1");
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Can")), (QVariantList{QString(), QString(), QStringLiteral("Alfa")}));
    // Ali and Efe have been assigned by now, so the released Can joins Ece alone.
    EXPECT_EQ(sutun(*w.sprOgrenci()), (QStringList{QStringLiteral("Can Demir"), QStringLiteral("Ece Demir")}));
    EXPECT_EQ(sutun(*w.sprOgrenci(), 6), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Alfa")}));

    // With the box ticked the workplace is emptied as well.
    w.findChild<QCheckBox*>(QStringLiteral("CHK_ISLETMEYI_BOSALT"))->click();
    w.sprOgrenciAtanan()->goToCell(1, 1);
    // Assigned students are added at the end, not sorted in. Can, Efe, Ali became Efe, Ali when
    // Can left, so row 1 is Efe although Ali comes first by name. The check stops the test before
    // a wrong student is released.
    ASSERT_EQ(w.sprOgrenciAtanan()->text(1, 1), QStringLiteral("Efe Demir"));
    tikla(w, "CMD_CIKAR_1");
    EXPECT_EQ(ogrenciSatiri(QStringLiteral("Efe")), (QVariantList{QString(), QString(), QString()}));
    // Looked up by name, since the release decides where he is put back. He can be listed without
    // a workplace because the box for such students is still ticked.
    const int efe = IzgaraSatiriBul(*w.sprOgrenci(), QStringLiteral("Efe Demir"));
    ASSERT_GT(efe, 0);
    EXPECT_TRUE(w.sprOgrenci()->text(efe, 6).isEmpty());
}

TEST_F(AtamaPencereTest, TypeAheadFindsTheNextRowByItsFirstLetterAndWrapsRound)
{
    // Added before the window is built, which reads the teachers when it opens. A second name with
    // İ is needed for the second step below: a search that moved on from a matching row would go
    // from row 4 to row 5.
    ogretmen(QStringLiteral("İsmail"), QStringLiteral("Er"));
    Frm_OgretmeneIsletmeOgrenciAtama w;
    // Loads Ayşe's students, so that the end of the test can show they are not reloaded by a key.
    Q_EMIT w.sprOgretmen()->table()->cellClicked(0, 0);
    ASSERT_EQ(w.sprOgrenciAtanan()->maxRows(), 1);
    grid::SpreadGrid& g = *w.sprOgretmen();
    // Rows: Ayşe Kaya, Cem Ak, Ilgaz Tan, İlker Su, İsmail Er.
    const std::pair<QString, int> adimlar[] = {
        {QStringLiteral("i"), 4},  // small dotted i is capital İ
        {QStringLiteral("İ"), 4},  // the current row begins with it already: no move
        {QStringLiteral("ı"), 3},
        {QStringLiteral("c"), 2},
        {QStringLiteral("a"), 1},  // round the end
        {QStringLiteral("z"), 1},  // no row: nothing moves
    };
    for (const auto& [harf, satir] : adimlar) {
        SCOPED_TRACE(harf.toStdString());
        tusaBas(g, harf);
        EXPECT_EQ(g.activeRow(), satir);
    }
    // Releasing the key in the teacher grid reloads the workplaces only.
    tusaBas(g, QStringLiteral("c"));
    // The key moved to Cem, so the workplaces are his, while the student grid still shows Can from
    // the click on Ayşe.
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), QStringList{QStringLiteral("Delta")});
    EXPECT_EQ(sutun(*w.sprOgrenciAtanan()), QStringList{QStringLiteral("Can Demir")});

    // Ç is a letter of its own, not C.
    IsletmeAtamaPenceresi::harfle_bul(*w.sprIsletme(), QStringLiteral("ç"));
    EXPECT_EQ(w.sprIsletme()->text(w.sprIsletme()->activeRow(), 1), QStringLiteral("ÇELİK DÖKÜM"));
}

TEST_F(AtamaPencereTest, WorkplaceWindowCountsFiltersAndSearchesOnlyTheFreeWorkplaces)
{
    Frm_OgretmeneIsletmeAtama w;
    EXPECT_EQ(sutun(*w.sprIsletme()),
              (QStringList{QStringLiteral("Beta"), QStringLiteral("ÇELİK DÖKÜM"), QStringLiteral("Delta")}));
    // Column 2 counts the students at a workplace whoever their coordinator is: Bora gives Beta 1,
    // and Can, Ece and Efe give Alfa 3.
    EXPECT_EQ(sutun(*w.sprIsletme(), 2), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme(), 2), QStringList{QStringLiteral("3")});

    // Cem has Delta, which has no students: the filter leaves it in his list only.
    w.sprOgretmen()->goToCell(2, 1);
    Q_EMIT w.sprOgretmen()->table()->cellClicked(1, 0);
    w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"))->click();
    EXPECT_EQ(sutun(*w.sprIsletme()), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), QStringList{QStringLiteral("Delta")});
    // Switched off again so that ÇELİK DÖKÜM, which has no students, is back in the list for the
    // searches.
    w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"))->click();

    // The search folds Turkish letters both ways and hides free workplaces only.
    auto* arama = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(arama, nullptr);
    // The letter "e" finds Beta and ÇELİK DÖKÜM but not Alfa. The empty text comes last and must
    // bring back the rows that "zz" hid.
    const std::pair<QString, QStringList> aramalar[] = {
        {QStringLiteral("çelik"), {QStringLiteral("ÇELİK DÖKÜM")}},
        {QStringLiteral("CELIK DOKUM"), {QStringLiteral("ÇELİK DÖKÜM")}},
        {QStringLiteral("e"), {QStringLiteral("Beta"), QStringLiteral("ÇELİK DÖKÜM")}},
        {QStringLiteral("zz"), {}},
        {QString(), {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("ÇELİK DÖKÜM")}},
    };
    for (const auto& [metin, gorunen] : aramalar) {
        SCOPED_TRACE(metin.toStdString());
        arama->setText(metin);
        // Only visible rows are read, since the search hides rows and leaves them in the grid.
        EXPECT_EQ(sutun(*w.sprIsletme(), 1, false), gorunen);
        EXPECT_EQ(sutun(*w.sprOgretmenIsletme(), 1, false), QStringList{QStringLiteral("Delta")});
    }

    // Given while a search is on: listed with the teacher's; taken away: back in view.
    arama->setText(QStringLiteral("beta"));
    // The search hides Alfa and ÇELİK DÖKÜM, but hidden rows keep their numbers, so Beta is still
    // row 2.
    w.sprIsletme()->goToCell(2, 1);
    tikla(w, "CMD_EKLE");
    // The new workplace goes to the end of the teacher's list, not into name order, so Delta stays
    // in row 1 for the removal below.
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme()), (QStringList{QStringLiteral("Delta"), QStringLiteral("Beta")}));
    EXPECT_EQ(sutun(*w.sprOgretmenIsletme(), 2), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    w.sprOgretmenIsletme()->goToCell(1, 1);
    tikla(w, "CMD_CIKAR");
    // The text "beta" is still in the search box, yet Delta is visible although it does not match;
    // the other two free workplaces stay hidden.
    EXPECT_EQ(sutun(*w.sprIsletme(), 1, false), QStringList{QStringLiteral("Delta")});
    EXPECT_EQ(sutun(*w.sprIsletme()),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("ÇELİK DÖKÜM"), QStringLiteral("Delta")}));
}

}  // namespace
}  // namespace nuvri::test

// The weekly duty schedule window offscreen: the letter tabs, the week grid's operations with
// the workplace hours, the save, the printed programme, and the registration of the windows.
#include "coordination/duty/GorevCizelgesi.h"
#include "coordination/duty/GorevPencereleri.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

// Extracts the text of a PDF by running the pdftotext program, with "-" sending its output to
// standard output instead of a file. The output is requested and decoded as UTF-8 so that Turkish
// letters can be compared. If the program cannot be started or does not finish within 30 seconds
// the result is empty, which the caller has to check before searching the text.
QString pdfMetni(const QString& dosya)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          dosya, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Drives the real window against a prepared database. Ayşe has two students of her own at Alfa and
// is a further coordinator, entered twice, for Cem's student at Beta, so both workplaces belong to
// her list. The other teachers are there for the letter tabs.
class GorevCizelgesiPencereTest : public GorevTesti {
protected:
    void SetUp() override
    {
        GorevTesti::SetUp();
        // The window registry outlives a single test, so it is emptied before and after each one
        // to keep registrations from carrying over.
        PencereKayitlariniTemizle();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"), QStringLiteral("Merkez"));
        ogretmen(QStringLiteral("Çiğdem"), QStringLiteral("Er"));
        ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"));
        ogretmen(QStringLiteral("İlker"), QStringLiteral("Su"));
        ogretmen(QStringLiteral("Ilgaz"), QStringLiteral("Tan"));
        ogrenci(QStringLiteral("0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
        ogrenci(QStringLiteral("0013"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Ece"));
        ogrenci(QStringLiteral("0014"), QStringLiteral("Cem Ak"), QStringLiteral("Beta"), QStringLiteral("Efe"));
        ekKoordinator(QStringLiteral("0014"), QStringLiteral("Ayşe Kaya"));
        ekKoordinator(QStringLiteral("0014"), QStringLiteral("Ayşe Kaya"));
        // Ayşe's own timetable is kept apart from the duty rows: Monday's period 2 is busy, in a
        // mask of 20 places instead of the default width.
        db().execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, Ogretmen_Soyadi, Program_Saati1) "
                                    "VALUES ('Ayşe', 'Kaya', ?)"),
                     {maske({2}, 20)});
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        GorevTesti::TearDown();
    }

    // Finds a button by its object name and clicks it; a wrong name is reported with that name
    // before the null pointer could be used.
    static void tikla(const GorevCizelgesi& w, const char* dugme)
    {
        auto* d = w.findChild<QPushButton*>(QString::fromLatin1(dugme));
        ASSERT_NE(d, nullptr) << dugme;
        d->click();
    }
    // Reads the first names in grid order. Grid rows count from 1, so the loop includes maxRows().
    static QStringList ogretmenAdlari(const GorevCizelgesi& w)
    {
        QStringList adlar;
        for (int r = 1; r <= w.sprOgretmen()->maxRows(); ++r)
            adlar << w.sprOgretmen()->text(r, 1);
        return adlar;
    }
};

// A window must be obtainable by each registered name and carry that name as its object name. It
// is created without a parent, so the unique_ptr owns and deletes it.
TEST_F(GorevCizelgesiPencereTest, WindowsAreRegisteredByTheirNames)
{
    GorevPencereleriniKaydet();
    for (const char* ad : {"GorevCizelgesi", "gorev_cizelgesi_giris_yeni2", "FRM_GOREVSAATI_GIRISI"}) {
        SCOPED_TRACE(ad);
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
}

// Before a tab is chosen the grid holds all five teachers. Turkish order puts Cem before Çiğdem
// and Ilgaz before İlker, which plain character codes would not do for Ç and İ.
TEST_F(GorevCizelgesiPencereTest, LetterTabsListTheTeachersOfThatLetterInTurkishOrder)
{
    GorevCizelgesi w;
    EXPECT_EQ(ogretmenAdlari(w), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Cem"), QStringLiteral("Çiğdem"),
                                              QStringLiteral("Ilgaz"), QStringLiteral("İlker")}));
    EXPECT_EQ(w.sprOgretmen()->text(1, 3), QStringLiteral("Bilişim / "));
    EXPECT_EQ(w.sprOgretmen()->text(1, 5), QStringLiteral("Merkez"));
    // Students 0012 and 0013 are her own and 0014 comes through the two further entries, which
    // together count as one.
    EXPECT_EQ(w.sprOgretmen()->text(1, 6), QStringLiteral("3"));  // the further coordinator's student once

    auto* sekmeler = w.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    ASSERT_NE(sekmeler, nullptr);
    ASSERT_EQ(sekmeler->count(), 30);
    const std::pair<QString, QStringList> durumlar[] = {
        {QStringLiteral("Ç"), {QStringLiteral("Çiğdem")}},
        {QStringLiteral("C"), {QStringLiteral("Cem")}},
        {QStringLiteral("I"), {QStringLiteral("Ilgaz")}},
        {QStringLiteral("İ"), {QStringLiteral("İlker")}},
        {QStringLiteral("Z"), {}},
    };
    for (const auto& [harf, adlar] : durumlar) {
        SCOPED_TRACE(harf.toStdString());
        for (int i = 0; i < sekmeler->count(); ++i)
            if (sekmeler->tabText(i) == harf)
                w.SekmeSec(i);
        EXPECT_EQ(ogretmenAdlari(w), adlar);
        // Choosing a tab also selects its first teacher; for an empty list value(0) gives an empty
        // string, so the selected name must be empty too.
        EXPECT_EQ(w.ogretmenAdi(), adlar.value(0));
    }
}

TEST_F(GorevCizelgesiPencereTest, BlockWithBusyCellsGetsTheWorkplaceInFreeCellsOnlyAndIsSaved)
{
    GorevCizelgesi w;
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TXT_OGRETMEN_ISMI"))->text(), QStringLiteral("Ayşe Kaya"));
    grid::SpreadGrid* isletmeler = w.sprIsletme();
    ASSERT_EQ(isletmeler->maxRows(), 2);
    EXPECT_EQ(isletmeler->text(1, 1), QStringLiteral("Alfa"));
    EXPECT_EQ(isletmeler->text(1, 3), QStringLiteral("2"));
    EXPECT_EQ(isletmeler->text(2, 3), QStringLiteral("1"));
    EXPECT_EQ(w.sprOgrenci()->text(1, 1), QStringLiteral("0012"));  // the number as stored
    EXPECT_EQ(w.seciliIsletme(), QStringLiteral("Alfa"));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("CMD_Lorvek_Aktar"))->isEnabled());

    grid::SpreadGrid* hafta = w.sprHaftalik();
    ASSERT_EQ(hafta->maxRows(), 15);
    EXPECT_EQ(hafta->text(1, 1), QStringLiteral("08:00 08:40"));
    // Column 1 holds the period's times and Monday is column 2, so grid cell (2, 2) is the busy
    // period 2 of Monday.
    EXPECT_EQ(hafta->cellBackColor(2, 2), GorevCizelgesi::MesgulRengi());
    EXPECT_NE(hafta->cellBackColor(1, 2), GorevCizelgesi::MesgulRengi());

    // Periods 1-3 of Monday and Tuesday; period 2 of Monday is busy.
    hafta->selectBlock(1, 2, 3, 3);
    // Three periods on two days make 6 marked cells. One is busy, so the assignment fills 5, the
    // hours Alfa shows afterwards.
    EXPECT_EQ(w.IsaretliHucreler().size(), 6u);
    tikla(w, "CMD_IsletmeAta");
    EXPECT_EQ(hafta->text(1, 2), QStringLiteral("Alfa"));
    EXPECT_TRUE(hafta->text(2, 2).isEmpty());
    EXPECT_EQ(hafta->text(3, 3), QStringLiteral("Alfa"));
    EXPECT_EQ(isletmeler->text(1, 4), QStringLiteral("5"));
    EXPECT_TRUE(hafta->table()->selectedRanges().size() <= 1);  // the block highlight is gone

    // The workplaces' pop-up menu: one item per workplace; its second item assigns Beta.
    EXPECT_EQ(w.MnuIsletmeler()->actions().size(), 2);
    // Row 6, column 6 is period 6 of Friday, since the day number is the column less one. The save
    // therefore puts this mark in the fifth day's mask.
    hafta->goToCell(6, 6);
    w.MenudenIsletmeAta(2);
    EXPECT_EQ(hafta->text(6, 6), QStringLiteral("Beta"));
    EXPECT_EQ(isletmeler->text(2, 4), QStringLiteral("1"));
    // Assigning from the menu also makes the chosen workplace the active row, so the list follows
    // the menu.
    EXPECT_EQ(AktifSatir(*isletmeler), 2);

    // Space on a busy cell frees it; on a free empty one it closes it.
    hafta->goToCell(2, 2);
    QKeyEvent bosluk(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(hafta->table(), &bosluk);
    // The week model counts days from 1 without the times column, so grid cell (2, 2) is hucre(2,
    // 1) here.
    EXPECT_FALSE(w.hafta().hucre(2, 1).mesgul);
    hafta->goToCell(15, 8);
    QCoreApplication::sendEvent(hafta->table(), &bosluk);
    EXPECT_TRUE(w.hafta().hucre(15, 7).mesgul);

    tikla(w, "cmdKayit");
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    // The save writes the freed period and the newly closed one into the teacher's timetable, and
    // both masks keep their width of 20.
    EXPECT_EQ(metin(QStringLiteral("SELECT Program_Saati1 FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = 'Ayşe'")),
              maske({}, 20));
    EXPECT_EQ(metin(QStringLiteral("SELECT Program_Saati7 FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = 'Ayşe'")),
              maske({15}, 20));
    // Monday holds periods 1 and 3 only: period 2 was busy when Alfa was assigned, and freeing it
    // later does not fill it.
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Program_Saati1 FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = 'Alfa'")),
              maske({1, 3}));
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Program_Saati5 FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = 'Beta'")),
              maske({6}));

    // Emptying Beta's one cell and saving removes its row; it stays in the list from the students.
    hafta->goToCell(6, 6);
    tikla(w, "CMD_IsletmeKaldir");
    EXPECT_TRUE(isletmeler->text(2, 4).isEmpty());
    tikla(w, "cmdKayit");
    // A workplace left without hours loses its duty row instead of keeping one with empty masks.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = 'Beta'")), 0);
    // Reloading reads the saved state back, so the counts that follow come from the database and
    // not from the edits still in the grid.
    w.OgretmenProgramiYukle();
    ASSERT_EQ(isletmeler->maxRows(), 2);
    EXPECT_EQ(isletmeler->text(1, 4), QStringLiteral("5"));
    EXPECT_TRUE(isletmeler->text(2, 4).isEmpty());
}

TEST_F(GorevCizelgesiPencereTest, RightClickInTheMarkedBlockAssignsTheChosenWorkplaceToTheBlock)
{
    GorevCizelgesi w;
    w.show();
    grid::SpreadGrid* hafta = w.sprHaftalik();
    QTableWidget* t = hafta->table();
    // Sends a context menu event to the middle of a cell. Grid cells count from 1 and model
    // indexes from 0, hence the subtraction, and the position is relative to the viewport that
    // receives the event.
    const auto sagTikla = [t](int satir, int kolon) {
        const QPoint yer = t->visualRect(t->model()->index(satir - 1, kolon - 1)).center();
        QContextMenuEvent olay(QContextMenuEvent::Mouse, yer, t->viewport()->mapToGlobal(yer));
        QCoreApplication::sendEvent(t->viewport(), &olay);
    };
    // Queues the menu choice before the click that opens the menu. The timer fires once the open
    // menu runs an event loop; the click does not return until the menu closes, so a choice made
    // afterwards would come too late. Action index 1 is the second workplace, Beta.
    const auto ikinciIsletmeyiSec = [] {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->actions().at(1)->trigger();
            menu->close();
        });
    };

    // Periods 4-5 of Monday and Tuesday: the menu acts on the whole block.
    hafta->selectBlock(4, 2, 5, 3);
    ikinciIsletmeyiSec();
    sagTikla(5, 3);
    for (const auto& [satir, kolon] : {std::pair{4, 2}, std::pair{4, 3}, std::pair{5, 2}, std::pair{5, 3}})
        EXPECT_EQ(hafta->text(satir, kolon), QStringLiteral("Beta")) << satir << "," << kolon;
    // Period 6 lies just below the block and must stay empty.
    EXPECT_TRUE(hafta->text(6, 2).isEmpty());

    // Outside the block only the clicked cell.
    hafta->selectBlock(8, 2, 9, 3);
    // The click at (10, 4) is outside the block of periods 8 and 9, so it assigns one cell and
    // leaves the block empty.
    ikinciIsletmeyiSec();
    sagTikla(10, 4);
    EXPECT_EQ(hafta->text(10, 4), QStringLiteral("Beta"));
    EXPECT_TRUE(hafta->text(8, 2).isEmpty());
}

TEST_F(GorevCizelgesiPencereTest, PrintedProgrammeShowsTheWeekGridsTexts)
{
    // The duty row is written before the window is created, because the window loads the teacher's
    // week when it opens.
    haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa Otomotiv"),
             {maske({1}), maske({}), maske({}), maske({}), maske({3})});
    GorevCizelgesi w;
    const std::vector<ProgramSatiri> satirlar = w.ProgramSatirlari();
    ASSERT_EQ(satirlar.size(), 15u);
    EXPECT_EQ(satirlar[0].gunler.value(0), QStringLiteral("Alfa Otomotiv"));
    // Index 1 is period 2, Monday's busy cell.
    EXPECT_TRUE(satirlar[1].gunler.value(0).isEmpty());  // a busy mark is not printed

    const report::Document belge = OgretmenProgramiSayfalari(QStringLiteral("Ayşe Kaya"), satirlar);
    ASSERT_EQ(belge.pageCount(), 1);
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("program.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfMetni(pdf);
    // An empty text means that pdftotext gave nothing, so the test stops here instead of reporting
    // each missing phrase.
    ASSERT_FALSE(yazi.isEmpty()) << "pdftotext";
    for (const QString& parca : {QStringLiteral("Ayşe Kaya"), QStringLiteral("HAFTALIK PROGRAMI"),
                                 QStringLiteral("PAZARTESİ"), QStringLiteral("ÇARŞAMBA"), QStringLiteral("08:00 08:40"),
                                 QStringLiteral("Alfa Otomotiv"), QStringLiteral("19:40 20:20")})
        EXPECT_TRUE(yazi.contains(parca)) << parca.toStdString();
    // The name must appear once for Monday's period 1 and once for Friday's period 3.
    EXPECT_EQ(yazi.count(QStringLiteral("Alfa Otomotiv")), 2);
}

}  // namespace
}  // namespace nuvri::test

// Printing the grid: the header language, the page arithmetic, the laid-out pages as a page
// model, and printing through the program's printer dialog into a PDF read back as text.
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadPrint.h"
#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Units.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalPrintServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QTimer>

using namespace nuvri;
using namespace nuvri::grid;
using printing::FontState;
using test::runTool;
using printing::Part;
using HeaderRun = printing::Run;

namespace {

// Asks pdfinfo for the file's details and takes the number after "Pages:". Text without such a
// line gives 0, so a failed print shows up as a wrong page count.
int pdfPages(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Students with a number, a name and a tick; `rows` rows.
void fillStudents(SpreadGrid& g, int rows)
{
    g.setMaxCols(3);
    g.setMaxRows(rows);
    g.setText(0, 1, QStringLiteral("Numara"));
    g.setText(0, 2, QStringLiteral("Adı Soyadı"));
    g.setText(0, 3, QStringLiteral("Seç"));
    g.setColumnType(3, CellType::Check);
    for (int r = 1; r <= rows; ++r) {
        g.setText(r, 1, QString::number(100 + r));
        g.setText(r, 2, QStringLiteral("Öğrenci %1").arg(r));
        // Odd rows are ticked and even rows are not, so any list of two rows or more holds both
        // states.
        g.setChecked(r, 3, r % 2 == 1);
    }
}

// The rows whose first column is on the page, in order, from the item names "R<row>C1".
QList<int> rowsOnPage(const report::Page& page)
{
    QList<int> rows;
    // The anchors make the whole name match: "R12C1" gives 12, while "R12C10" is refused instead
    // of being taken for column 1.
    const QRegularExpression name(QStringLiteral("^R(\\d+)C1$"));
    // The heading cell "R0C1" matches the pattern too, so the test for a number above 0 is what
    // keeps it out of the list.
    for (const report::PageItem& item : page.items)
        if (const auto m = name.match(item.controlName); m.hasMatch() && m.captured(1).toInt() > 0)
            rows << m.captured(1).toInt();
    return rows;
}

// Keeps the order in which findAll gives the items, so comparing with a list checks the order on
// the page model as well as the words. A name that is not on the page gives an empty list.
QStringList texts(const report::Page& page, const QString& control)
{
    QStringList out;
    for (const report::PageItem* item : page.findAll(control))
        out << item->text;
    return out;
}

int countKind(const report::Page& page, report::ItemKind kind)
{
    return int(std::count_if(page.items.begin(), page.items.end(),
                             [kind](const report::PageItem& i) { return i.kind == kind; }));
}

}  // namespace

// Each case parses one header string for a given page number and compares whole lines of runs,
// each run being a part, a text and a font. The comparison is exact, so runs must come in the
// order of their codes: with "/r/p/c" the right part stands before the centred one.
TEST(SpreadPrintHeader, CodesGiveLinesPartsAndFonts)
{
    FontState plain;
    // The font that /fn"Arial", /fz"14" and /fb1 add up to. In that case /fi0, /fu0 and a /f1 with
    // no font kept before it must leave it unchanged.
    FontState big;
    big.face = QStringLiteral("Arial");
    big.points = 14;
    big.bold = true;
    FontState bold;
    bold.bold = true;
    // In "/fs1/fb1Kalın /f1Düz/n/nSon", /fs1 keeps the plain font, /fb1 makes "Kalın " bold and
    // /f1 brings the plain font back for "Düz". The second /n leaves a line with one empty centred
    // run. A /n at the very end adds no line, and text after a /n is centred again even if the
    // line before ended in another part.
    const struct {
        const char* text;
        int page;
        std::vector<std::vector<HeaderRun>> lines;
    } cases[] = {
        {"", 1, {}},
        {"Liste", 1, {{{Part::Centre, QStringLiteral("Liste"), plain}}}},
        // The page number at the right and the header centred, on one line.
        {"/r/p/cÖğrenci Listesi/n", 3,
         {{{Part::Right, QStringLiteral("3"), plain}, {Part::Centre, QStringLiteral("Öğrenci Listesi"), plain}}}},
        {"/fn\"Arial\"/fz\"14\"/fb1/fi0/fu0/f1/r/p/cÜst/n", 2,
         {{{Part::Right, QStringLiteral("2"), big}, {Part::Centre, QStringLiteral("Üst"), big}}}},
        {"/lSol/rSağ/nİkinci", 1,
         {{{Part::Left, QStringLiteral("Sol"), plain}, {Part::Right, QStringLiteral("Sağ"), plain}},
          {{Part::Centre, QStringLiteral("İkinci"), plain}}}},
        // A kept font comes back; an empty line keeps its place.
        {"/fs1/fb1Kalın /f1Düz/n/nSon", 1,
         {{{Part::Centre, QStringLiteral("Kalın "), bold}, {Part::Centre, QStringLiteral("Düz"), plain}},
          {{Part::Centre, QString(), plain}},
          {{Part::Centre, QStringLiteral("Son"), plain}}}},
        // A slash, unknown codes and an unclosed value stay text.
        {"a//b /x 50% /fn\"Arial", 1, {{{Part::Centre, QStringLiteral("a/b /x 50% /fn\"Arial"), plain}}}},
        {"/fz\"-3\"Sayfa /p", 12, {{{Part::Centre, QStringLiteral("/fz\"-3\"Sayfa 12"), plain}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The literals are read as UTF-8 because they hold Turkish letters, which a Latin-1
        // conversion would break up.
        EXPECT_EQ(printing::parseHeader(QString::fromUtf8(c.text), c.page), c.lines);
    }
}

// pageStarts gives the index, counted from 0, of the first row on each page. The first page has
// its own room, the later ones share another. Ten rows of height 1 with room for 4 and then 5
// split into rows 0-3, 4-8 and 9, hence starts 0, 4 and 9.
TEST(SpreadPrintPages, WholeRowsPerPageAndAtLeastOne)
{
    // Heights {1, 3, 1, 1} in a room of 4 show that an exact fit counts as fitting: 1 + 3 fills
    // the page and the next starts at row 2. In {1, 10, 1} with room 5 the tall row gets a page to
    // itself, so the split still moves on. No rows still give one page, starting at 0.
    const struct {
        const char* name;
        std::vector<double> heights;
        double first, other;
        std::vector<int> starts;
    } cases[] = {
        {"no rows", {}, 10, 10, {0}},
        {"fits", {1, 1, 1}, 3, 3, {0}},
        {"less room on the first page", std::vector<double>(10, 1), 4, 5, {0, 4, 9}},
        {"a part row goes over", {1, 1, 1, 1}, 3.5, 3.5, {0, 3}},
        {"taller rows", {1, 3, 1, 1}, 4, 4, {0, 2}},
        {"a row taller than a page still prints", {1, 10, 1}, 5, 5, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        // All cases fail on the same line, so the trace is what tells which one it was.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printing::pageStarts(c.heights, c.first, c.other), c.starts);
    }
}

TEST(SpreadPrint, LaysOutHeaderFooterMarginsRowNumbersAndOnlyShownCells)
{
    SpreadGrid g;
    fillStudents(g, 4);
    // A fourth column is added with a heading and a cell text before it is hidden, so that there
    // is something that would print if hiding were ignored.
    g.setMaxCols(4);
    g.setText(0, 4, QStringLiteral("Gizli"));
    g.setText(1, 4, QStringLiteral("görünmez"));
    g.setColHidden(4, true);
    g.setRowHidden(2, true);
    QImage photo(20, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The cell already holds the text "Öğrenci 3", so the check on R3C2 below also shows that the
    // picture is printed in place of the text.
    g.setPicture(3, 2, photo);

    PrintSetup setup;
    setup.header = QStringLiteral("/r/p/cÜst Başlık");
    setup.footer = QStringLiteral("/lAlt Başlık/rSayfa /p");
    // QMarginsF takes left, top, right and bottom. The four values differ, so two margins mixed up
    // would fail the position checks below.
    setup.marginsMm = QMarginsF(25, 20, 15, 10);
    setup.rowNumbers = true;
    g.setPrintSetup(setup);
    const report::Document doc = g.printDocument(QStringLiteral("Öğrenci Listesi"));
    // The rest of the test reads page 0, so a wrong count has to stop it here.
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(g.printPageCount(), 1);
    const report::Page& page = doc.page(0);
    EXPECT_EQ(page.paper.code, int(report::PaperCode::A4));

    // The centred item comes before the right one although the header string names the right part
    // first. The calls to back() below rely on this to get the page number.
    EXPECT_EQ(texts(page, QStringLiteral("UstBilgi")), (QStringList{QStringLiteral("Üst Başlık"), QStringLiteral("1")}));
    EXPECT_EQ(texts(page, QStringLiteral("AltBilgi")), (QStringList{QStringLiteral("Alt Başlık"), QStringLiteral("Sayfa 1")}));
    EXPECT_EQ(page.find(QStringLiteral("Baslik"))->text, QStringLiteral("Öğrenci Listesi"));

    // Margins: 25 mm is about 1417.5 twips; the header starts at the top margin, the footer ends at
    // the bottom one, the page number stands at the right margin.
    const QSizeF paper = page.sizeTwips();
    const double left = report::millimetresToTwips(25);
    // find gives null for a name that is not on the page, so the frame is checked before its
    // rectangle is read.
    const report::PageItem* frame = page.find(QStringLiteral("Cerceve"));
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->rect.left(), left, 1);
    // A check against a plain number, since the line above would also pass if the unit conversion
    // itself were wrong. An inch is 1440 twips or 25.4 mm, so 25 mm is 25 / 25.4 * 1440, about
    // 1417.3, which is within the tolerance of 1.
    EXPECT_NEAR(frame->rect.left(), 1417.5, 1);
    const report::PageItem* headerNumber = page.findAll(QStringLiteral("UstBilgi")).back();
    EXPECT_NEAR(headerNumber->rect.top(), report::millimetresToTwips(20), 1);
    EXPECT_NEAR(headerNumber->rect.right(), paper.width() - report::millimetresToTwips(15), 2);
    EXPECT_NEAR(page.findAll(QStringLiteral("AltBilgi")).back()->rect.bottom(),
                paper.height() - report::millimetresToTwips(10), 1);
    // Only an upper limit: the frame may end short of the right margin but must not cross it,
    // apart from one twip for rounding.
    EXPECT_LE(frame->rect.right(), paper.width() - report::millimetresToTwips(15) + 1);

    // Hidden rows and columns do not print; row numbers stand left of the cells.
    EXPECT_EQ(rowsOnPage(page), (QList<int>{1, 3, 4}));
    EXPECT_EQ(page.find(QStringLiteral("R0C4")), nullptr);
    EXPECT_EQ(page.find(QStringLiteral("R1C4")), nullptr);
    ASSERT_NE(page.find(QStringLiteral("R3C0")), nullptr);
    // Row numbers are those of the grid, not a count of the printed rows: row 3 is the second row
    // on paper and still bears "3".
    EXPECT_EQ(page.find(QStringLiteral("R3C0"))->text, QStringLiteral("3"));
    EXPECT_EQ(page.find(QStringLiteral("R2C0")), nullptr);
    EXPECT_LT(page.find(QStringLiteral("R3C0"))->rect.right(), page.find(QStringLiteral("R3C1"))->rect.left());
    EXPECT_EQ(page.find(QStringLiteral("R0C2"))->text, QStringLiteral("Adı Soyadı"));
    EXPECT_TRUE(page.find(QStringLiteral("R0C2"))->font.bold);
    // The picture prints as a picture, ticks as marks.
    ASSERT_NE(page.find(QStringLiteral("R3C2")), nullptr);
    EXPECT_EQ(page.find(QStringLiteral("R3C2"))->kind, report::ItemKind::Image);
    // Row 1 is ticked and gives an item with a mark. Row 4 is not ticked and gives no item at all,
    // so a missing item here means an empty box and not a lost row.
    EXPECT_FALSE(page.find(QStringLiteral("R1C3"))->text.isEmpty());
    EXPECT_EQ(page.find(QStringLiteral("R4C3")), nullptr);
    EXPECT_GT(countKind(page, report::ItemKind::Line), 0);

    // Without headings, grid lines, frame and row numbers.
    setup.columnHeadings = false;
    setup.gridLines = false;
    setup.border = false;
    setup.rowNumbers = false;
    g.setPrintSetup(setup);
    // The page is held as a value because the document it comes from is a temporary that is gone
    // at the end of this statement.
    const report::Page bare = g.printDocument().page(0);
    EXPECT_EQ(bare.find(QStringLiteral("R0C2")), nullptr);
    EXPECT_EQ(bare.find(QStringLiteral("R1C0")), nullptr);
    EXPECT_EQ(bare.find(QStringLiteral("Cerceve")), nullptr);
    // This time printDocument was called without a title, which is why the title item is missing;
    // no setting turned it off.
    EXPECT_EQ(bare.find(QStringLiteral("Baslik")), nullptr);
    // With both the grid lines and the frame switched off no line item may remain, while the count
    // above was greater than 0 with them on.
    EXPECT_EQ(countKind(bare, report::ItemKind::Line), 0);
    EXPECT_EQ(rowsOnPage(bare), (QList<int>{1, 3, 4}));
}

TEST(SpreadPrint, LongListsRepeatTheHeadingsAndNumberThePages)
{
    SpreadGrid g;
    fillStudents(g, 150);
    PrintSetup setup;
    setup.footer = QStringLiteral("/rSayfa /p");
    g.setPrintSetup(setup);
    const report::Document doc = g.printDocument(QStringLiteral("Öğrenci Listesi"));
    // At least three pages are needed so that the loop sees a first page, a middle one and a last
    // one.
    ASSERT_GE(doc.pageCount(), 3);
    QList<int> all;
    for (int i = 0; i < doc.pageCount(); ++i) {
        SCOPED_TRACE(i);
        const report::Page& page = doc.page(i);
        EXPECT_NE(page.find(QStringLiteral("R0C2")), nullptr);
        // Pages are indexed from 0 but numbered from 1, so page(0) must read "Sayfa 1".
        EXPECT_EQ(texts(page, QStringLiteral("AltBilgi")), QStringList{QStringLiteral("Sayfa %1").arg(i + 1)});
        // The title belongs to the first page alone, while the column headings checked above stand
        // on every page.
        EXPECT_EQ(page.find(QStringLiteral("Baslik")) != nullptr, i == 0);
        EXPECT_FALSE(rowsOnPage(page).isEmpty());
        all << rowsOnPage(page);
    }
    QList<int> expected;
    for (int r = 1; r <= 150; ++r)
        expected << r;
    // Joining the rows of all pages and comparing them with 1 to 150 shows that no row is lost,
    // printed twice or out of order at a page break.
    EXPECT_EQ(all, expected);

    // Landscape paper takes fewer rows a page.
    setup.orientation = QPageLayout::Landscape;
    g.setPrintSetup(setup);
    EXPECT_GT(g.printPageCount(), doc.pageCount());
    EXPECT_EQ(g.printDocument().page(0).paper.orientation, report::Orientation::Landscape);
}

TEST(SpreadPrint, PrintsThroughThePrinterDialog)
{
    test::TempFolder dir;
    ui::ScriptedDialogs dialogs;
    // Declared after the dialogs object, so it is destroyed first and does not outlive the object
    // it refers to.
    ui::ScopedDialogs scope(dialogs);
    SpreadGrid g;
    fillStudents(g, 3);
    // Letters outside Latin-1, such as ı and ş, have to come through the PDF's fonts and back as
    // text.
    g.setText(2, 2, QStringLiteral("Çınar Işık"));
    PrintSetup setup;
    setup.header = QStringLiteral("/cAYLIK LİSTE");
    g.setPrintSetup(setup);

    const QString pdf = dir.file(QStringLiteral("liste.pdf"));
    // The answer is queued before the call, because the dialog is answered from the queue while
    // printWithDialog is still running.
    dialogs.queuePrinterPdf(pdf);
    EXPECT_TRUE(g.printWithDialog(QStringLiteral("Öğrenci Listesi")));
    EXPECT_TRUE(dialogs.calls().contains(QStringLiteral("choosePrinter: Yazıcı Ayarları")));
    // The dialog offers the grid's pages; the job bears the list's title.
    EXPECT_EQ(dialogs.offeredPages().first, 1);
    EXPECT_EQ(dialogs.offeredPages().last, g.printPageCount());
    EXPECT_FALSE(dialogs.offeredPages().currentPage);
    EXPECT_EQ(dialogs.printerDocName(), QStringLiteral("Öğrenci Listesi"));
    // The final "-" makes pdftotext write to standard output instead of a file, and the encoding
    // is fixed so that the Turkish letters survive.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                               QStringLiteral("-")});
    // "103" is the number of row 3, 100 + 3, and so shows that the list was printed down to its
    // last row.
    for (const QString& expected : {QStringLiteral("AYLIK LİSTE"), QStringLiteral("Öğrenci Listesi"),
                                    QStringLiteral("Adı Soyadı"), QStringLiteral("Çınar Işık"), QStringLiteral("103")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);

    // Cancelled: nothing printed.
    const QString cancelled = dir.file(QStringLiteral("iptal.pdf"));
    dialogs.queuePrinterCancel();
    EXPECT_FALSE(g.printWithDialog());
    EXPECT_FALSE(QFile::exists(cancelled));

    // No printer on the machine: the user is told, no dialog opens.
    dialogs.clear();
    dialogs.setHasPrinter(false);
    EXPECT_FALSE(g.printWithDialog());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text, QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
    // This holds only because the dialogs were cleared first: the earlier prints had recorded the
    // same call.
    EXPECT_FALSE(dialogs.calls().contains(QStringLiteral("choosePrinter: Yazıcı Ayarları")));
}

TEST(SpreadPrint, OnlyThePrintersPageRangeIsPrinted)
{
    test::TempFolder dir;
    SpreadGrid g;
    fillStudents(g, 150);
    const report::Document doc = g.printDocument();
    ASSERT_GE(doc.pageCount(), 3);
    // Taken from the layout instead of being written as a number, so the test does not depend on
    // how many rows fit on a page. Index 1 is page 2.
    const int firstOfPage2 = rowsOnPage(doc.page(1)).first();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.file(QStringLiteral("sayfa2.pdf"));
    printer.setOutputFileName(pdf);
    // QPrinter only carries the range and does not drop pages by itself. printTo has to leave out
    // the pages outside it, which the page count of 1 below shows.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    QString error;
    ASSERT_TRUE(g.printTo(printer, QString(), &error)) << error.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                               QStringLiteral("-")});
    // The line break after the name matters: without it "Öğrenci 1" would also be found in
    // "Öğrenci 12" or "Öğrenci 100", and the check on row 1 would say nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("Öğrenci %1\n").arg(firstOfPage2))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Öğrenci 1\n")));
}

TEST(SpreadPrint, AQueueThatRefusesJobsMakesThePrintFail)
{
    test::TempFolder dir;
    test::LocalPrintServer server;
    // Without a scheduler there is no queue that could refuse a job, so the test is skipped with
    // the reason and does not fail.
    if (!server.skipReason().isEmpty())
        GTEST_SKIP() << "no CUPS scheduler for the test: " << server.skipReason().toStdString();
    const QString output = dir.file(QStringLiteral("cikti.pdf"));
    ASSERT_TRUE(server.addPdfQueue(QStringLiteral("Liste_PDF"), output)) << server.log().toStdString();
    // The queue must exist before it can be told to refuse. It stays known to the system, so the
    // refusal comes when the job is sent and not when the printer is looked up.
    ASSERT_TRUE(server.rejectJobs(QStringLiteral("Liste_PDF")));
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    SpreadGrid g;
    fillStudents(g, 3);
    ui::ScriptedDialogs::PrinterChoice choice;
    choice.printerName = QStringLiteral("Liste_PDF");
    dialogs.queuePrinter(choice);
    EXPECT_FALSE(g.printWithDialog(QStringLiteral("Öğrenci Listesi")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text,
              QStringLiteral("Yazdırma işi yazıcı tarafından kabul edilmedi: Liste_PDF"));
    // No job and no output file: the job was turned away, not accepted and then lost. The false
    // result and the message naming the queue are how the caller and the user learn of it.
    EXPECT_TRUE(server.jobs(QStringLiteral("Liste_PDF")).isEmpty());
    EXPECT_FALSE(QFile::exists(output));
}

TEST(SpreadPrint, PageSetupDialogSetsPaperOrientationAndMargins)
{
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    SpreadGrid g;
    fillStudents(g, 2);

    dialogs.queuePageSetupCancel();
    // Cancelling gives false and leaves the setup at its defaults, A4 with 10 mm on each side, as
    // the next two checks show.
    EXPECT_FALSE(g.pageSetupWithDialog());
    EXPECT_EQ(g.printSetup().pageSize.id(), QPageSize::A4);
    EXPECT_EQ(g.printSetup().marginsMm, QMarginsF(10, 10, 10, 10));

    // Paper, orientation and margins all differ from the defaults, so each of them must have been
    // taken over from the dialog.
    dialogs.queuePageSetup(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 15, 20, 15),
                                       QPageLayout::Millimeter));
    EXPECT_TRUE(g.pageSetupWithDialog());
    EXPECT_TRUE(dialogs.calls().contains(QStringLiteral("pageSetup: Yazıcı Ayarları")));
    EXPECT_EQ(g.printSetup().pageSize.id(), QPageSize::A5);
    EXPECT_EQ(g.printSetup().orientation, QPageLayout::Landscape);
    EXPECT_EQ(g.printSetup().marginsMm, QMarginsF(20, 15, 20, 15));
    const report::Page page = g.printDocument().page(0);
    EXPECT_EQ(page.paper.code, int(report::PaperCode::A5));
    EXPECT_EQ(page.paper.orientation, report::Orientation::Landscape);
    // The new margin must reach the layout as well as the stored setup: 20 mm is about 1134 twips.
    EXPECT_NEAR(page.find(QStringLiteral("Cerceve"))->rect.left(), report::millimetresToTwips(20), 1);
}

TEST(SpreadPrint, PreviewShowsThePagesAndPrintsThroughTheDialog)
{
    test::TempFolder dir;
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    SpreadGrid g;
    fillStudents(g, 150);
    const QString pdf = dir.file(QStringLiteral("onizleme.pdf"));
    dialogs.queuePrinterPdf(pdf);
    int shownPages = 0;
    bool exportsHidden = false;
    // The timer is set before printPreview because that call returns only after the preview is
    // closed. The lambda runs inside the preview's own event loop, while the locals it captures by
    // reference are still alive.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        shownPages = preview->document().pageCount();
        // Read while the window is open, since a closed window's tools would count as not visible
        // whatever the preview had set.
        exportsHidden = !preview->tool(report::PreviewWindow::ToolPdf)->isVisible()
                        && !preview->tool(report::PreviewWindow::ToolMargins)->isVisible();
        // Printing comes before closing and uses the PDF answer queued above. The close tool then
        // ends the modal loop and lets the test go on.
        preview->tool(report::PreviewWindow::ToolPrint)->trigger();
        preview->tool(report::PreviewWindow::ToolStop)->trigger();  // the close tool
    });
    g.printPreview(QStringLiteral("Öğrenci Listesi"));
    // The same title is passed as for the preview, because the title takes part in the layout and
    // could change the page count.
    EXPECT_EQ(shownPages, g.printDocument(QStringLiteral("Öğrenci Listesi")).pageCount());
    EXPECT_TRUE(exportsHidden);
    EXPECT_EQ(pdfPages(pdf), shownPages);
}

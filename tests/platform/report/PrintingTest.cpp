// Printing pages as the clerk chose in the printer dialog: the range, the current page and
// the copies, into a PDF file and through a CUPS scheduler of the test's own, whose queues
// may refuse jobs or hold them.
#include "platform/report/PagePainter.h"
#include "platform/report/Printing.h"
#include "platform/ui/ScriptedDialogs.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/servers/LocalPrintServer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nuvri;
using namespace nuvri::report;

namespace {

// Pages that say "Sayfa 1", "Sayfa 2", ...; the second one is landscape A5 when asked.
Document numberedPages(int count, bool landscapeSecond = false)
{
    // Both paper codes come with zero in the last two fields. Page numbers start at 1, so the n ==
    // 2 test turns the second page and leaves the others portrait A4.
    Document document;
    for (int n = 1; n <= count; ++n) {
        Page page;
        page.paper = {int(PaperCode::A4), Orientation::Portrait, 0, 0};
        if (landscapeSecond && n == 2)
            page.paper = {int(PaperCode::A5), Orientation::Landscape, 0, 0};
        PageItem text;
        // Twips, 1440 to the inch: the line starts one inch from the left and top edges, and the
        // item is 400 twips (20 points) high.
        text.rect = QRectF(1440, 1440, 6000, 400);
        // The number has to stay the word right after "Sayfa", because printedNumbers reads it
        // from there. The Turkish letters behind it let a test check that they survive printing.
        text.text = QStringLiteral("Sayfa %1 İşçiğü").arg(n);
        text.font = {defaultFontFamily(), 12, false, false, false};
        page.items.push_back(text);
        document.appendPage(page);
    }
    return document;
}

// The numbers of the pages a PDF holds, in order (0 for a page without one).
std::vector<int> printedNumbers(const QString& pdf)
{
    // Reads the printed order back from the PDF's own words, so the tests compare what landed on
    // the sheets and not what was asked for. "Sayfa 2 İşçiğü" splits into three words, "Sayfa" is
    // at 0, and the word at 1 gives 2.
    const test::PdfLayout layout = test::pdfLayout(pdf);
    std::vector<int> numbers;
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        const QStringList words = layout.pageText(int(i)).split(QLatin1Char(' '));
        const qsizetype at = words.indexOf(QStringLiteral("Sayfa"));
        // The bound on at + 1 covers a page whose text ends with "Sayfa". A following word that is
        // no number also gives 0, since toInt returns 0 when it fails.
        numbers.push_back(at >= 0 && at + 1 < words.size() ? words[at + 1].toInt() : 0);
    }
    return numbers;
}

// Bundles the pages with the job name and title that the assertions look for later. A currentPage
// of 0 stands for no current page; real ones count from 1.
PrintRequest requestFor(const Document& pages, const QString& name, int currentPage = 0)
{
    PrintRequest request;
    request.jobName = name;
    request.dialogTitle = QStringLiteral("Yazdır");
    request.currentPage = currentPage;
    // The lambda holds its own copy of the document. Callers pass temporaries such as
    // numberedPages(2) and may use the request after that statement, when a captured reference
    // would dangle.
    request.pages = [pages](const QPrinter&) { return pages; };
    return request;
}

}  // namespace

// Drives printDocument directly, without a dialog, on a three-page document. Each row sets the
// printer up and names the exact sequence of page numbers the PDF must then hold.
TEST(Printing, OnlyTheChosenPagesAndCopiesReachTheFile)
{
    struct Case {
        const char* what;
        QPrinter::PrintRange range;
        int from, to;
        int copies;
        bool collate;
        int currentPage;
        // Page numbers in output order, repeats included. Two copies of pages 1 to 2 give 1, 2, 1,
        // 2 when collated and 1, 1, 2, 2 when not, so the order tells the two settings apart.
        std::vector<int> printed;
    };
    // The zeros in from and to are fillers for rows that don't print a page range. In the row from
    // 2 to 9, the end is cut to the document's three pages, which leaves 2 and 3.
    const Case cases[] = {
        {"all pages", QPrinter::AllPages, 0, 0, 1, true, 0, {1, 2, 3}},
        {"pages 2 to 2, two copies", QPrinter::PageRange, 2, 2, 2, true, 0, {2, 2}},
        {"pages 1 to 2, two copies collated", QPrinter::PageRange, 1, 2, 2, true, 0, {1, 2, 1, 2}},
        {"pages 1 to 2, two copies uncollated", QPrinter::PageRange, 1, 2, 2, false, 0, {1, 1, 2, 2}},
        {"a range past the last page", QPrinter::PageRange, 2, 9, 1, true, 0, {2, 3}},
        {"the current page", QPrinter::CurrentPage, 0, 0, 1, true, 3, {3}},
    };
    const Document pages = numberedPages(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder and a printer for each row, so no file or setting from one case can satisfy the
        // next.
        test::TempFolder dir;
        const QString pdf = dir.file(QStringLiteral("yazici.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPrintRange(c.range);
        // Only a page range has bounds to set; the other rows leave the printer's from and to
        // alone.
        if (c.range == QPrinter::PageRange)
            printer.setFromTo(c.from, c.to);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        QString error;
        ASSERT_TRUE(printDocument(pages, printer, &error, c.currentPage)) << error.toStdString();
        EXPECT_EQ(printedNumbers(pdf), c.printed);
    }

    // A range with none of the pages prints nothing and says why.
    test::TempFolder dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file(QStringLiteral("bos.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    // Pages 4 to 5 of a three-page document: the range is in order but overlaps nothing. The call
    // must fail, give the page count in its message and leave no file behind.
    printer.setFromTo(4, 5);
    QString error;
    EXPECT_FALSE(printDocument(pages, printer, &error));
    EXPECT_EQ(error, QStringLiteral("Seçilen sayfa aralığında yazdırılacak sayfa yok; belge 3 sayfadır."));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("bos.pdf"))));
}

// Six pages are sent and the run is stopped at its third step. The print returns false without a
// message, since stopping is the user's own choice, and the partly written PDF must be gone.
TEST(Printing, AStoppedPrintIntoAFileLeavesNoFile)
{
    ui::ScriptedDialogs dialogs;
    // Declared after the dialogs it refers to, so it is destroyed before them.
    ui::ScopedDialogs scope{dialogs};
    test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("yazdirilan.pdf"));
    // The answers are queued before the print starts, because printWithDialog asks for them while
    // it runs. The printer gets its file path from this choice; the test sets none on it.
    dialogs.queuePrinterPdf(pdf);
    dialogs.queueRunStop(3);
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(printWithDialog(printer, requestFor(numberedPages(6), QStringLiteral("Liste"))));
    EXPECT_EQ(dialogs.runSteps().size(), 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Follows one request both ways: what the dialog is told (pages 1 to 3, a current page, the job
// name) and what its answer does to the file (page 2, twice).
TEST(Printing, TheDialogOffersThePagesThereAreAndTheJobCarriesItsName)
{
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("yazici.pdf"));
    ui::ScriptedDialogs::PrinterChoice choice;
    choice.pdfPath = pdf;
    choice.fromPage = 2;
    choice.toPage = 2;
    choice.copies = 2;
    dialogs.queuePrinter(choice);
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_TRUE(printWithDialog(printer, requestFor(numberedPages(3), QStringLiteral("Devamsızlık Bildirimi"), 1)));
    EXPECT_EQ(dialogs.offeredPages().first, 1);
    EXPECT_EQ(dialogs.offeredPages().last, 3);
    // The current page is on offer because the request names page 1 as current.
    EXPECT_TRUE(dialogs.offeredPages().currentPage);
    EXPECT_EQ(dialogs.printerDocName(), QStringLiteral("Devamsızlık Bildirimi"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(printedNumbers(pdf), (std::vector<int>{2, 2}));
    // The job name must also reach the PDF's own metadata, which pdfinfo prints.
    EXPECT_TRUE(test::runPdfTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Devamsızlık Bildirimi")));

    // Without any printer: the message, once, and no dialog.
    dialogs.clear();
    dialogs.setHasPrinter(false);
    QPrinter none(QPrinter::HighResolution);
    EXPECT_FALSE(printWithDialog(none, requestFor(numberedPages(3), QStringLiteral("Liste"))));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text, QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
    EXPECT_EQ(dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    // The entry contains the title set in requestFor. Change the two strings together, or this
    // check would no longer look for the right call.
    EXPECT_FALSE(dialogs.calls().contains(QStringLiteral("choosePrinter: Yazdır")));
}

// Gives each test its own scheduler with one PDF queue that writes to output, and scripted dialogs
// that choose that queue. GoogleTest builds a new fixture for every test, so a queue left paused
// or refusing does not carry over.
class PrintingThroughCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping or failing in SetUp keeps the test body from running, so the tests can rely on
        // the queue being there.
        if (!server.skipReason().isEmpty())
            GTEST_SKIP() << "no CUPS scheduler for the test: " << server.skipReason().toStdString();
        ASSERT_TRUE(server.addPdfQueue(kQueue, output)) << server.log().toStdString();
    }

    // Prints the pages through the scripted dialog onto the test's queue.
    bool print(const Document& pages, int from, int to, int copies)
    {
        // Passing 0 for both from and to prints all pages: the stopped print below asks for 0 to 0
        // of five pages and sees a run total of 5.
        ui::ScriptedDialogs::PrinterChoice choice;
        choice.printerName = kQueue;
        choice.fromPage = from;
        choice.toPage = to;
        choice.copies = copies;
        dialogs.queuePrinter(choice);
        QPrinter printer(QPrinter::HighResolution);
        return printWithDialog(printer, requestFor(pages, QStringLiteral("Öğrenci Devamsızlık Çizelgesi")));
    }

    // Members are built in the order they are declared. dir must come before output, which asks it
    // for a path, and dialogs before scope, which refers to it.
    const QString kQueue = QStringLiteral("Nuvri_PDF");
    test::TempFolder dir;
    QString output = dir.file(QStringLiteral("yazici-cikti.pdf"));
    test::LocalPrintServer server;
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scope{dialogs};
};

TEST_F(PrintingThroughCups, TheQueueGetsTheChosenPageTwiceUnderTheReportsName)
{
    // Page 2 is the landscape A5 one, so a single job checks range, copies, title and paper
    // together.
    ASSERT_TRUE(print(numberedPages(3, true), 2, 2, 2));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().message.text.toStdString();
    // The scheduler filters and writes the file after print has returned; reading output before
    // the job is done could find it missing or incomplete.
    ASSERT_TRUE(server.waitUntilDone(kQueue)) << server.log().toStdString();
    const QList<test::LocalPrintServer::Job> jobs = server.jobs(kQueue);
    // One job and not two: the copies travel as a setting of the job.
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Öğrenci Devamsızlık Çizelgesi"));
    EXPECT_EQ(jobs[0].state, 9) << server.log().toStdString();  // completed
    // CUPS's PDF filter made the two copies of the one page the program sent.
    EXPECT_EQ(printedNumbers(output), (std::vector<int>{2, 2}));
    EXPECT_TRUE(test::pdfText(output).contains(QStringLiteral("İşçiğü")));
    // On its own paper, A5, turned as a printer turns a landscape page: the sheet is fed
    // upright and the line runs up it.
    const test::PdfLayout layout = test::pdfLayout(output);
    ASSERT_EQ(layout.pages.size(), 2u);
    // A5 is 148 by 210 mm. At 72 points to 25.4 mm that is 419.5 by 595.3 points, here with the
    // short side as the width.
    EXPECT_NEAR(layout.pages[0].width(), 419.5, 1.0);
    EXPECT_NEAR(layout.pages[0].height(), 595.3, 1.0);
    const auto word = std::find_if(layout.words.begin(), layout.words.end(),
                                   [](const test::PdfWord& w) { return w.text == QStringLiteral("Sayfa"); });
    ASSERT_NE(word, layout.words.end());
    EXPECT_GT(word->box.height(), word->box.width());
}

// The queue refuses before the print starts. The user gets one critical message naming the queue,
// and neither a job nor an output file comes of it.
TEST_F(PrintingThroughCups, AQueueThatRefusesJobsIsReportedAndThePrintFails)
{
    ASSERT_TRUE(server.rejectJobs(kQueue));
    EXPECT_FALSE(print(numberedPages(3), 0, 0, 1));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text,
              QStringLiteral("Yazdırma işi yazıcı tarafından kabul edilmedi: Nuvri_PDF"));
    EXPECT_EQ(dialogs.lastMessage().message.icon, ui::Icon::Critical);
    EXPECT_TRUE(server.jobs(kQueue).isEmpty());
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(PrintingThroughCups, AJobThePrintSystemDidNotMakeIsReportedToo)
{
    // The queue starts refusing after the program asked it and before the job reaches it:
    // the pages are laid out for the print once the queue was asked.
    int layouts = 0;
    PrintRequest request = requestFor(numberedPages(2), QStringLiteral("Liste"));
    const Document pages = numberedPages(2);
    // Replaces the pages requestFor put in, keeping its name and title. The first call passes
    // while the queue still accepts; the second shuts it just before the pages are handed over.
    // The captures are references, which is enough because the request is used only inside this
    // test.
    request.pages = [&](const QPrinter&) {
        if (++layouts == 2)
            server.rejectJobs(kQueue);
        return pages;
    };
    ui::ScriptedDialogs::PrinterChoice choice;
    choice.printerName = kQueue;
    dialogs.queuePrinter(choice);
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(printWithDialog(printer, request));
    // Pins the count the trick depends on. If printWithDialog laid the pages out more or fewer
    // times, the queue would close at another moment and the test would cover a different case.
    EXPECT_EQ(layouts, 2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text,
              QStringLiteral("Yazdırma işi yazıcı tarafından kabul edilmedi: Nuvri_PDF"));
    EXPECT_TRUE(server.jobs(kQueue).isEmpty());
}

// A paused queue still accepts jobs, so the print counts as successful although nothing is on
// paper yet. The message tells the user why.
TEST_F(PrintingThroughCups, APausedQueueKeepsTheJobAndSaysItWaits)
{
    ASSERT_TRUE(server.pause(kQueue));
    EXPECT_TRUE(print(numberedPages(2), 0, 0, 1));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().message.text,
              QStringLiteral("Yazıcı duraklatılmış; yazdırma işi kuyrukta bekliyor: Nuvri_PDF"));
    const QList<test::LocalPrintServer::Job> jobs = server.jobs(kQueue);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].state, 3);  // pending
}
TEST_F(PrintingThroughCups, AStoppedPrintLeavesNoJobToPrint)
{
    // The queue holds its jobs, so the test sees what became of the one the stop left.
    ASSERT_TRUE(server.pause(kQueue));
    // The run stops at step 2 of 5. The paused queue's waiting message, expected in the test
    // above, must not appear here, as no job is left to wait.
    dialogs.queueRunStop(2);
    EXPECT_FALSE(print(numberedPages(5), 0, 0, 1));
    EXPECT_EQ(dialogs.runTotal(), 5);
    EXPECT_TRUE(dialogs.runWindow());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastMessage().message.text.toStdString();
    // Qt's print support handed over what it drew; that job is cancelled before it prints.
    const QList<test::LocalPrintServer::Job> jobs = server.jobs(kQueue);
    // A cancelled job stays in the scheduler's list, so the check is on its state and not on an
    // empty list.
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].state, 7); // cancelled
    EXPECT_FALSE(QFile::exists(output));
}

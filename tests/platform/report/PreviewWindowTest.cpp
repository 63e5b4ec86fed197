// The preview window, offscreen: its tools, navigation, find and the tool states.
#include "platform/report/PreviewWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// Each page holds one text unlike the others, so the page a search lands on tells which text
// matched. The document is given no title, which the caption test relies on to see the report's
// name stay in the title bar. Every call builds a fresh document, so a test may change its copy
// freely.
Document threePages()
{
    Document doc;
    const QStringList texts = {QStringLiteral("ÖĞRENCİ"), QStringLiteral("İŞLETME"), QStringLiteral("Koordinatör")};
    for (int i = 0; i < 3; ++i) {
        Page page;
        // Only the middle page lies on its side, so the window is handed pages of mixed shape.
        page.paper.orientation = i == 1 ? Orientation::Landscape : Orientation::Portrait;
        PageItem item;
        item.controlName = QStringLiteral("LBL");
        // Measures are in twips, 1440 to the inch: the text starts one inch from the left and top
        // edges.
        item.rect = QRectF(1440, 1440, 4000, 400);
        item.text = texts[i];
        page.items.push_back(item);
        doc.appendPage(page);
    }
    return doc;
}

}  // namespace

TEST(ReportPreviewWindow, ToolbarHasTheProgramsToolsCaptionsAndTips)
{
    PreviewWindow window;
    struct Expect {
        // A null caption or tip means that the test does not check that one; it does not mean that
        // the tool has none.
        PreviewWindow::Tool tool;
        const char* caption;
        const char* tip;
    };
    // The ampersand belongs to the expected text: action texts keep it as the mark of the shortcut
    // letter. Rows are looked up by tool number, so their order here says nothing about the order
    // on the toolbar.
    const Expect expected[] = {
        {PreviewWindow::ToolPrint, "&Yazdır", "Yazıcı'ya Gönder"},
        {PreviewWindow::ToolCopy, nullptr, "Kopyala"},
        {PreviewWindow::ToolFind, nullptr, "Bul"},
        {PreviewWindow::ToolOnePage, nullptr, "Tek Sayfa"},
        {PreviewWindow::ToolSeveralPages, nullptr, "Çoklu Sayfa"},
        {PreviewWindow::ToolZoomOut, nullptr, "Uzaklaştır"},
        {PreviewWindow::ToolZoomIn, nullptr, "Yakınlaştır"},
        {PreviewWindow::ToolZoom, nullptr, "Yakınlaştırma"},
        {PreviewWindow::ToolPreviousPage, nullptr, "Sayfa Geri"},
        {PreviewWindow::ToolNextPage, nullptr, "Sayfa İleri"},
        {PreviewWindow::ToolPageNumber, nullptr, "Sayfa No"},
        {PreviewWindow::ToolStop, "&Durdur", "İşlemi Durdur"},
        {PreviewWindow::ToolWord, "&Word", "Word'e aktar"},
        {PreviewWindow::ToolExcel, "&Excel", "Excel'e aktar"},
        {PreviewWindow::ToolPdf, "&Pdf", "PDF'e Aktar"},
        {PreviewWindow::ToolQuality, "NORMAL", "YAZICI KALİTESİ: Normal"},
        {PreviewWindow::ToolMargins, "Sayfa Boşluk Ayarları", nullptr},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(int(e.tool));
        QAction* action = window.findChild<QAction*>(QStringLiteral("Tool%1").arg(int(e.tool)));
        // Each action can be reached by its object name, "Tool" and its number, as well as through
        // tool(), and both must give the same object. The assertion ends the test before a null
        // action is read.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action, window.tool(e.tool));
        if (e.caption) {
            EXPECT_EQ(action->text(), QString::fromUtf8(e.caption));
        }
        if (e.tip) {
            EXPECT_EQ(action->toolTip(), QString::fromUtf8(e.tip));
        }
    }
    // No document has been set and no run has finished, so printing is off from the start.
    EXPECT_FALSE(window.tool(PreviewWindow::ToolPrint)->isEnabled());
    // For an action, isVisible() is a property of its own and does not wait for the window to be
    // shown, so false here means that the tool is hidden.
    EXPECT_FALSE(window.tool(PreviewWindow::ToolBack)->isVisible());
    EXPECT_FALSE(window.tool(PreviewWindow::ToolForward)->isVisible());
}

TEST(ReportPreviewWindow, NavigatesFindsAndZooms)
{
    PreviewWindow window;
    window.resize(900, 700);
    window.setDocument(threePages());
    auto* pageBox = window.findChild<QLineEdit*>(QStringLiteral("txtSayfaNo"));
    ASSERT_NE(pageBox, nullptr);
    // The box counts pages from 1, while currentPage() counts from 0: "1 / 3" stands for page 0.
    EXPECT_EQ(pageBox->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(window.tool(PreviewWindow::ToolPreviousPage)->isEnabled());
    window.tool(PreviewWindow::ToolNextPage)->trigger();
    EXPECT_EQ(window.currentPage(), 1);
    window.tool(PreviewWindow::ToolNextPage)->trigger();
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_FALSE(window.tool(PreviewWindow::ToolNextPage)->isEnabled());
    // Setting the text does not turn the page by itself; the page number tool reads the box when
    // triggered. A bare number will do, without the "/ 3": "2" leads to page 1 counted from 0.
    pageBox->setText(QStringLiteral("2"));
    window.tool(PreviewWindow::ToolPageNumber)->trigger();
    EXPECT_EQ(window.currentPage(), 1);
    pageBox->setText(QStringLiteral("99"));
    window.tool(PreviewWindow::ToolPageNumber)->trigger();
    EXPECT_EQ(window.currentPage(), 2);  // past the end: the last page

    // The search starts with the last page in view and still finds the first page, so it is not
    // confined to what follows. Small "i" must match the capital "İ" too, a pair that plain case
    // folding does not bring together.
    EXPECT_TRUE(window.findText(QStringLiteral("öğrenci")));
    EXPECT_EQ(window.currentPage(), 0);
    EXPECT_TRUE(window.findText(QStringLiteral("İŞLETME")));
    EXPECT_EQ(window.currentPage(), 1);
    // A search without a match leaves the reader on the page already shown.
    EXPECT_FALSE(window.findText(QStringLiteral("yok böyle")));
    EXPECT_EQ(window.currentPage(), 1);

    EXPECT_EQ(window.zoom(), 0);  // fit at first
    window.tool(PreviewWindow::ToolZoomIn)->trigger();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25);
    // Zooming out again gives 1.0 and not 0: one step in and one step out do not bring back the
    // fitted view.
    window.tool(PreviewWindow::ToolZoomOut)->trigger();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.0);
    window.tool(PreviewWindow::ToolSeveralPages)->trigger();
    EXPECT_TRUE(window.severalPages());
    window.tool(PreviewWindow::ToolOnePage)->trigger();
    EXPECT_FALSE(window.severalPages());
}

TEST(ReportPreviewWindow, StopQualityExportAndMarginTools)
{
    PreviewWindow window;
    window.setDocument(threePages());
    int stops = 0;
    QStringList exports;
    QList<int> qualities;
    int margins = 0;
    // The slots run inside trigger(), so the counters and lists can be read straight after each
    // click.
    QObject::connect(&window, &PreviewWindow::stopRequested, [&] { ++stops; });
    QObject::connect(&window, &PreviewWindow::exportRequested, [&](const QString& c) { exports << c; });
    QObject::connect(&window, &PreviewWindow::printQualityChanged, [&](int q) { qualities << q; });
    QObject::connect(&window, &PreviewWindow::marginsRequested, [&] { ++margins; });

    QAction* stop = window.tool(PreviewWindow::ToolStop);
    stop->trigger();
    EXPECT_EQ(stops, 1);
    // The click both sends the request and turns the tool into one that closes the window, with a
    // caption and tip to match.
    EXPECT_EQ(stop->text(), QStringLiteral("&Kapat"));
    EXPECT_EQ(stop->toolTip(), QStringLiteral("Active Reports'tan çık"));

    EXPECT_EQ(window.printQuality(), -3);
    QAction* quality = window.tool(PreviewWindow::ToolQuality);
    quality->trigger();
    EXPECT_EQ(quality->text(), QStringLiteral("KOYU"));
    EXPECT_EQ(quality->toolTip(), QStringLiteral("YAZICI KALİTESİ: Koyu"));
    EXPECT_TRUE(quality->isChecked());
    quality->trigger();
    EXPECT_EQ(quality->text(), QStringLiteral("NORMAL"));
    EXPECT_FALSE(quality->isChecked());
    // The number reported on the way back to NORMAL is -2, not the -3 the window started with,
    // although the caption is the same. Code that compares quality numbers must expect both.
    EXPECT_EQ(qualities, (QList<int>{-4, -2}));

    window.tool(PreviewWindow::ToolWord)->trigger();
    window.tool(PreviewWindow::ToolExcel)->trigger();
    window.tool(PreviewWindow::ToolPdf)->trigger();
    // The signal carries the tool's caption, ampersand included, so receivers must compare with
    // "&Word" and not "Word".
    EXPECT_EQ(exports, (QStringList{QStringLiteral("&Word"), QStringLiteral("&Excel"), QStringLiteral("&Pdf")}));
    window.tool(PreviewWindow::ToolMargins)->trigger();
    EXPECT_EQ(margins, 1);

    // A finished run relabels the stop tool at once.
    PreviewWindow finished;
    finished.setReportFinished();
    EXPECT_EQ(finished.tool(PreviewWindow::ToolStop)->text(), QStringLiteral("&Kapat"));
}

TEST(ReportPreviewWindow, PrintToolWaitsForTheEndOfARunWithPages)
{
    PreviewWindow window;
    QAction* print = window.tool(PreviewWindow::ToolPrint);
    int prints = 0;
    QObject::connect(&window, &PreviewWindow::printRequested, [&] { ++prints; });
    window.setDocument(threePages());
    // Pages alone do not enable printing, since the run may still be adding more;
    // setReportFinished() must follow.
    EXPECT_FALSE(print->isEnabled());
    window.setReportFinished();
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    EXPECT_EQ(prints, 1);

    // A run that gave no page has nothing to print.
    PreviewWindow empty;
    empty.setDocument(Document());
    empty.setReportFinished();
    EXPECT_FALSE(empty.tool(PreviewWindow::ToolPrint)->isEnabled());
}

TEST(ReportPreviewWindow, ToolsOfTheReportsOwnFollowTheProgramsTools)
{
    PreviewWindow window;
    QList<int> clicked;
    QObject::connect(&window, &PreviewWindow::customToolTriggered, [&](int position) { clicked << position; });
    QAction* mail = window.addCustomTool(QStringLiteral("Mail"), QStringLiteral("İşletmeye gönder"));
    QAction* other = window.addCustomTool(QStringLiteral("Diğer"));
    // Custom tools are numbered in the order they are added, from 27 on, and tool() finds them by
    // that number like the built-in ones.
    EXPECT_EQ(window.tool(27), mail);
    EXPECT_EQ(window.tool(28), other);
    EXPECT_EQ(mail->toolTip(), QStringLiteral("İşletmeye gönder"));
    // On the toolbar after the margin tool.
    const QList<QAction*> actions = window.findChild<QToolBar*>()->actions();
    EXPECT_GT(actions.indexOf(mail), actions.indexOf(window.tool(PreviewWindow::ToolMargins)));
    // Clicked in the reverse order of their adding, so that the list proves the signal carries the
    // tool's own number and not a count of clicks.
    other->trigger();
    mail->trigger();
    EXPECT_EQ(clicked, (QList<int>{28, 27}));
}

TEST(ReportPreviewWindow, CaptionIsThePagesTitleOrTheReportsName)
{
    PreviewWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Baskı Önizleme"));
    window.setReportName(QStringLiteral("Öğrenci Listesi"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Öğrenci Listesi"));
    window.setDocument(threePages());  // pages without a title of their own
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Öğrenci Listesi"));
    Document doc = threePages();
    doc.setTitle(QStringLiteral("ALAN ADLARI"));
    window.setDocument(doc);
    // The document's own title takes the place of the report name set before.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ALAN ADLARI"));

    // A caption of the report's own wins over every document shown.
    window.setCaption(QStringLiteral("Fotoğraf Basımı"));
    window.setDocument(doc);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fotoğraf Basımı"));

    // A caption set on the window directly stays when the pages are shown again.
    PreviewWindow named;
    named.setDocument(doc);
    named.setWindowTitle(QStringLiteral("Koordinatör Öğretmen Listesi"));
    // This document has a title, "ALAN ADLARI", which showing it again must not put back over the
    // one set by hand.
    named.setDocument(doc);
    EXPECT_EQ(named.windowTitle(), QStringLiteral("Koordinatör Öğretmen Listesi"));
}

// The collector: reports of different papers and a blank page into one PDF, checked with
// the poppler tools (page sizes, and Turkish text that can be selected and copied).
#include "platform/report/Collector.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// Builds a one-section layout that the tests vary by paper, orientation and text. It binds no data
// field and needs no row source, so a run gives a single page. The control name LBL_METIN must
// stay, because a later test looks the label up by it.
Layout oneLabelReport(const QString& name, int paperCode, Orientation orientation, const QString& text)
{
    Layout layout(name);
    // The two zeros are width and height, which a paper known by its code leaves unset; the card
    // test below fills them in for a custom paper.
    layout.setPaper({paperCode, orientation, 0, 0});
    // Left and top come first. The pixel test relies on both: 700 twips put the controls 35 px
    // from the left edge at 72 dpi, and 500 twips start the detail 25 px down.
    layout.setMargins({700, 500, 500, 400});
    layout.detail().setHeight(600);
    Control& label = layout.detail().add(ControlKind::Label, QStringLiteral("LBL_METIN"), QRect(0, 0, 6000, 400));
    label.setText(text);
    // Bold matters beyond looks: a bold text in the detail can become the document's title, which
    // is why the paper test switches it off.
    label.setFont({defaultFontFamily(), 12, true, false, false});
    Control& box = layout.detail().add(ControlKind::Field, QStringLiteral("FLD_NOT"), QRect(0, 400, 6000, 200));
    // A line of nothing but single letters reads to pdftotext as one letter-spaced word,
    // so the letters follow a word of their own.
    box.setText(QStringLiteral("Harfler: ş ç ğ ü ı"));
    box.setBorder(Border::all(10));
    return layout;
}

}  // namespace

TEST(ReportCollector, ReportsOfDifferentPapersAndABlankPageMakeOnePdf)
{
    Report a4(oneLabelReport(QStringLiteral("A4Dikey"), 9, Orientation::Portrait, QStringLiteral("ÖĞRENCİ")));
    Report a5(oneLabelReport(QStringLiteral("A5Yatay"), 11, Orientation::Landscape, QStringLiteral("İŞLETME")));
    Collector collector;
    EXPECT_EQ(collector.append(a4), 1);
    EXPECT_EQ(collector.append(a5), 1);
    collector.addBlankPage({static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0});
    // This has to stop the test on failure, since pages 1 and 2 are indexed next; page indexes
    // start at 0.
    ASSERT_EQ(collector.pageCount(), 3);
    EXPECT_EQ(collector.document().page(1).paper.orientation, Orientation::Landscape);
    EXPECT_TRUE(collector.document().page(2).items.empty());

    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("Nuvri Liste.pdf"));
    QString error;
    ASSERT_TRUE(collector.writePdf(pdf, &error)) << error.toStdString();

    // With a first and last page given, pdfinfo prints a numbered size line for each page. Without
    // them it prints one unnumbered line, which the pattern below would not match.
    const QString info = nuvri::test::runPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("3"), pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3")))) << info.toStdString();
    const QRegularExpression sizeLine(QStringLiteral("Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    QList<QSizeF> sizes;
    for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble());
    }
    // The loop below indexes three sizes, so a missing size line must end the test here and show
    // the tool's output.
    ASSERT_EQ(sizes.size(), 3) << info.toStdString();
    const QSizeF expected[] = {{595.3, 841.9}, {595.3, 419.5}, {595.3, 841.9}};  // A4, A5 landscape, A4
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Sizes are in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.3. The tolerance of one
        // point absorbs rounding to whole points.
        EXPECT_NEAR(sizes[i].width(), expected[i].width(), 1.0);
        EXPECT_NEAR(sizes[i].height(), expected[i].height(), 1.0);
    }

    // The dash makes pdftotext write to standard output instead of a file next to the PDF.
    const QString text = nuvri::test::runPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("ÖĞRENCİ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("İŞLETME"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ş ç ğ ü ı"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Harfler:"))) << text.toStdString();  // no "ﬂ" ligature

    // take() hands the pages over and leaves the collector empty for the next run.
    const Document taken = collector.take();
    EXPECT_EQ(taken.pageCount(), 3);
    EXPECT_TRUE(collector.isEmpty());
}

TEST(ReportCollector, PdfOfNoPagesFailsAndLeavesTheFileAlone)
{
    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("eski.pdf"));
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    // Closing flushes the bytes to disk, so the failed write below meets a complete file, and the
    // same object can be opened again for reading.
    old.close();
    QString error;
    EXPECT_FALSE(writePdf(Document(), pdf, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("eski"));
    // A folder that does not exist: a clear message, nothing written.
    EXPECT_FALSE(writePdf(Document(), dir.file(QStringLiteral("yok/x.pdf")), &error));
}

TEST(ReportCollector, RenderedPageShowsItsItems)
{
    Report report(oneLabelReport(QStringLiteral("Resim"), 9, Orientation::Portrait, QStringLiteral("ÖĞRENCİ")));
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    // At 72 dpi a pixel is one point, or 20 twips, so A4's 595.3 x 841.9 points become 595 x 842
    // pixels.
    const QImage image = renderPage(doc.page(0), 72);
    EXPECT_EQ(image.size(), QSize(595, 842));
    // The bordered field's top border runs at y = 500 + 400 twips = 45 px, from x = 35 px.
    int inked = 0;
    // The field is 6000 twips = 300 px wide and spans x = 35 to 335, so these 260 columns lie well
    // inside its ends. Three rows are searched because rounding or smoothing may shift the line by
    // a pixel; a column counts once however many of them are dark.
    for (int x = 40; x < 300; ++x) {
        bool any = false;
        for (int y = 44; y <= 46; ++y)
            any = any || qGray(image.pixel(x, y)) < 240;
        inked += any ? 1 : 0;
    }
    // At least 251 of the 260 columns must show ink, which a solid line meets and the letters of a
    // text would not.
    EXPECT_GT(inked, 250);
    // Above the text the page is blank.
    for (int x = 0; x < 595; x += 7)
        EXPECT_EQ(image.pixel(x, 10), qRgb(255, 255, 255));
}

TEST(ReportCollector, BlankGlyphGetsBackItsTextValue)
{
    // Source codes (glyph 9 included) stay; only text values that say "tab" become blanks.
    QByteArray pdf("stream\nbegincmap\n2 beginbfrange\n<0000> <0000> <0000>\n"
                   "<0001> <0009> [<015F> <0009> <00E7> <011F> <00FC> <0131> <0041> <0042> <0009>]\n"
                   "<0009> <0009> <0009>\nendbfrange\n1 beginbfchar\n<0009> <0009>\nendbfchar\nendcmap\n"
                   "BT <0009> Tj ET\n");
    // The length must not change, because a PDF finds its objects by byte offset. Swapping the
    // four digits 0009 for 0020 keeps every later offset valid.
    const qsizetype size = pdf.size();
    mendPdfBlankMapping(pdf);
    EXPECT_EQ(pdf.size(), size);
    // Position decides what changes. In a range the first two codes are glyphs and the third is
    // text, so <0009> <0009> <0009> ends in <0020>; in an array each entry is text, here the
    // second and the ninth. The <0009> drawn after endcmap is a glyph and stays.
    EXPECT_EQ(pdf,
              QByteArray("stream\nbegincmap\n2 beginbfrange\n<0000> <0000> <0000>\n"
                         "<0001> <0009> [<015F> <0020> <00E7> <011F> <00FC> <0131> <0041> <0042> <0020>]\n"
                         "<0009> <0009> <0020>\nendbfrange\n1 beginbfchar\n<0009> <0020>\nendbfchar\nendcmap\n"
                         "BT <0009> Tj ET\n"));
}

TEST(ReportCollector, PagesKeepTheirPaperOrAreDrawnOntoTheCollectorsPaper)
{
    const PaperSpec a4{static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
    const PaperSpec a5{static_cast<int>(PaperCode::A5), Orientation::Portrait, 0, 0};
    Report certificate(oneLabelReport(QStringLiteral("Belge"), 9, Orientation::Portrait, QStringLiteral("KATILIM")));
    Report wide(oneLabelReport(QStringLiteral("Yatay"), 11, Orientation::Landscape, QStringLiteral("YATAY")));
    // Run while the label is still bold and kept apart from the collector, this copy later serves
    // as the reference for item positions.
    Document own = certificate.run();
    own.setTitle(QStringLiteral("Katılım Belgesi"));
    // Set plain, their texts are no heading: these two runs bring no title.
    for (Report* r : {&certificate, &wide})
        r->control(QStringLiteral("LBL_METIN"))->font().bold = false;

    Collector collector;
    EXPECT_EQ(collector.paper(), a4);
    {
        // A form set for A5 pages; the collector's paper comes back afterwards.
        Collector::PaperRestorer keep(collector);
        // From here to the end of the block, pages that take the collector's paper come out as A5
        // portrait. The wide report, appended without a placement, still keeps its A5 landscape.
        collector.setPaper(a5);
        EXPECT_EQ(collector.append(wide), 1);
        EXPECT_EQ(collector.append(certificate, Collector::Placement::OntoCollectorPaper), 1);
        // Without an argument the blank page takes the collector's paper of the moment, so it must
        // be added before the restorer goes out of scope.
        collector.addBlankPage();
    }
    EXPECT_EQ(collector.paper(), a4);
    collector.append(own, Collector::Placement::OntoCollectorPaper);
    // Unwinding destroys the restorer before the handler is entered, so the paper is back even
    // when a form throws. No page is added here, and the count below stays at four.
    try {
        Collector::PaperRestorer keep(collector);
        collector.setPaper({static_cast<int>(PaperCode::Letter), Orientation::Landscape, 0, 0});
        throw std::runtime_error("form failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(collector.paper(), a4);

    const Document& doc = collector.document();
    // The order is the wide report, the certificate on A5, the blank page, then the certificate on
    // A4.
    ASSERT_EQ(doc.pageCount(), 4);
    // The first title among the collected reports names the whole (these layouts have none
    // of their own but the last).
    EXPECT_EQ(doc.title(), QStringLiteral("Katılım Belgesi"));
    EXPECT_EQ(doc.page(0).paper, (PaperSpec{static_cast<int>(PaperCode::A5), Orientation::Landscape, 0, 0}));
    EXPECT_EQ(doc.page(1).paper, a5);
    EXPECT_EQ(doc.page(2).paper, a5);
    EXPECT_TRUE(doc.page(2).items.empty());
    EXPECT_EQ(doc.page(3).paper, a4);
    // Drawn onto another paper, the items stay where they stood on their own page.
    for (const int i : {1, 3}) {
        SCOPED_TRACE(i);
        // Equal counts are required before items are compared by index. Nothing is scaled to the
        // smaller sheet: the controls end at 700 + 6000 = 6700 twips, within A5's width of about
        // 8390.
        ASSERT_EQ(doc.page(i).items.size(), own.page(0).items.size());
        for (size_t k = 0; k < own.page(0).items.size(); ++k)
            EXPECT_EQ(doc.page(i).items[k].rect, own.page(0).items[k].rect);
    }

    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("belgeler.pdf"));
    ASSERT_TRUE(collector.writePdf(pdf));
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(pdf);
    ASSERT_EQ(words.pages.size(), 4u);
    const QSizeF expected[] = {{595.3, 419.5}, {419.5, 595.3}, {419.5, 595.3}, {595.3, 841.9}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(words.pages[i].width(), expected[i].width(), 1.0);
        EXPECT_NEAR(words.pages[i].height(), expected[i].height(), 1.0);
    }
    EXPECT_TRUE(words.pageText(1).contains(QStringLiteral("KATILIM")));
    EXPECT_TRUE(words.pageText(3).contains(QStringLiteral("KATILIM")));
}

TEST(ReportCollector, PrinterGetsEveryPageOnItsOwnPaperCustomSizesIncluded)
{
    // A card of a paper of its own (256: 4800 x 3000 twips) between two A4 pages.
    Report a4(oneLabelReport(QStringLiteral("A4"), 9, Orientation::Portrait, QStringLiteral("BİR")));
    Layout card = oneLabelReport(QStringLiteral("Kart"), 256, Orientation::Portrait, QStringLiteral("KART"));
    // Replaces the paper the helper set with zero sizes, since a custom paper has to bring its own
    // width and height.
    card.setPaper({static_cast<int>(PaperCode::Custom), Orientation::Portrait, 4800, 3000});
    card.setMargins({200, 200, 200, 200});
    Report cardReport(std::move(card));
    Collector collector;
    collector.append(a4);
    collector.append(cardReport);
    // The same report is collected a second time, so the printer has to change paper twice: to the
    // card and back to A4.
    collector.append(a4);

    nuvri::test::TempFolder dir;
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the test go through QPrinter without a real device and measure the resulting
    // pages.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file(QStringLiteral("yazici.pdf")));
    QString error;
    ASSERT_TRUE(printDocument(collector.document(), printer, &error)) << error.toStdString();
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(dir.file(QStringLiteral("yazici.pdf")));
    ASSERT_EQ(words.pages.size(), 3u);
    EXPECT_NEAR(words.pages[1].width(), 4800 / 20.0, 1.0);
    EXPECT_NEAR(words.pages[1].height(), 3000 / 20.0, 1.0);
    // Had the printer stayed on the card's paper, this height would be 150 points.
    EXPECT_NEAR(words.pages[2].height(), 841.9, 1.0);
    EXPECT_TRUE(words.pageText(1).contains(QStringLiteral("KART")));
    // A document without pages is refused here too, just as when writing a PDF.
    EXPECT_FALSE(printDocument(Document(), printer, &error));
}

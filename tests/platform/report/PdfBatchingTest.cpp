// The PDF is drawn in batches (fills, frames and glyphs gathered per page, texts laid out
// once); the pages must come out as drawing every item in turn draws them. A page of the
// cases that matter - framed and shaded grid cells, every alignment, wrapped, justified,
// clipped and tabbed texts, leading and trailing blanks, coloured frames, lines, a box and a
// bar code between them - is written both ways and compared through the poppler tools: the
// words with their boxes, and the pictures of the pages without smoothing, pixel by pixel.
#include "platform/report/Barcode.h"
#include "platform/report/PagePainter.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// Every text starts with a frame of 15 on all sides; items that need another frame, or none,
// replace it afterwards.
PageItem text(const QRectF& rect, const QString& value, HAlign h, VAlign v, bool wrap, double size = 7,
              bool bold = false)
{
    PageItem item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.text = value;
    item.hAlign = h;
    item.vAlign = v;
    item.wordWrap = wrap;
    item.font.size = size;
    item.font.bold = bold;
    item.border = Border::all(15);
    return item;
}

Document samplePages()
{
    Document doc;
    Page page;
    page.paper = {static_cast<int>(PaperCode::A4), Orientation::Landscape, 0, 0};
    // A grid of framed day cells, some shaded, some white, with marks in them.
    const QString marks[] = {QStringLiteral("X"), QString(), QStringLiteral("İ"), QStringLiteral("R"),
                             QStringLiteral("12"), QStringLiteral("Ş")};
    // The cells are exactly as wide and high as their spacing, 300 by 250, so neighbours share
    // their edges and each frame is drawn over or beside the next one's.
    for (int row = 0; row < 6; ++row) {
        for (int day = 0; day < 31; ++day) {
            PageItem cell = text(QRectF(2000 + day * 300, 600 + row * 250, 300, 250), marks[(row + day) % 6],
                                 HAlign::Center, VAlign::Middle, true, 6);
            // Days 5 and 6 of each seven are grey in every row. Of the others, odd rows get a
            // white fill and even rows keep the default background, so filled and unfilled cells
            // lie side by side.
            if (day % 7 == 5 || day % 7 == 6)
                cell.backColor = QColor(208, 208, 208);
            else if (row % 2)
                cell.backColor = Qt::white;
            page.items.push_back(cell);
        }
    }
    // Each entry joins an alignment with a text that strains it: blanks at the edge the text is
    // aligned to, a wrapped text too long for its box, a single line too wide for it, a tab, and
    // both kinds of line break.
    const struct {
        QString value;
        HAlign h;
        VAlign v;
        bool wrap;
    } texts[] = {
        {QStringLiteral("İŞLETMELERDE MESLEK EĞİTİMİ GÖREN ÖĞRENCİLER"), HAlign::Center, VAlign::Middle, true},
        {QStringLiteral("      1042"), HAlign::Right, VAlign::Middle, false},
        {QStringLiteral("Sağ yaslı   "), HAlign::Right, VAlign::Bottom, false},
        {QStringLiteral("Ortada   "), HAlign::Center, VAlign::Top, false},
        {QStringLiteral("Uzun bir metin ki kutuya sığmaz ve kesilir, çünkü satırları kutunun boyunu aşar."),
         HAlign::Left, VAlign::Top, true},
        {QStringLiteral("Tek satırda taşan çok uzun bir başlık metni burada"), HAlign::Left, VAlign::Middle, false},
        {QStringLiteral("Öğrenci işletmede haftada üç gün eğitim görür; okulda iki gün ders alır ve her ayın "
                        "sonunda devam çizelgesi okula gönderilir."),
         HAlign::Justify, VAlign::Top, true},
        {QStringLiteral("Adı\tSoyadı"), HAlign::Left, VAlign::Top, false},
        {QStringLiteral("Birinci satır\nikinci satır\r\nüçüncü"), HAlign::Left, VAlign::Top, true},
    };
    double y = 2400;
    for (const auto& t : texts) {
        // The boxes start at 2400 and step by 700, so the fourth one, at 4500, is the first past
        // 4000 and bold begins there. Both weights are thus used on one page.
        page.items.push_back(text(QRectF(1000, y, 4000, 620), t.value, t.h, t.v, t.wrap, 8, y > 4000));
        y += 700;
    }
    // Boxes lower than a line: drawText clips them, which cuts the tall letters only.
    const QString lowTexts[] = {QStringLiteral("ace"), QStringLiteral("Ég"), QStringLiteral("12"),
                                QStringLiteral("İŞ")};
    for (int i = 0; i < 4; ++i)
        page.items.push_back(text(QRectF(12000 + i * 700, 600, 700, 170), lowTexts[i], HAlign::Center,
                                  VAlign::Middle, false, 7));
    // Frame and text have different colours, so a batch that used one for the other would show in
    // the pixels.
    PageItem red = text(QRectF(6000, 2400, 3000, 400), QStringLiteral("Kırmızı çerçeve"), HAlign::Left,
                        VAlign::Middle, true);
    red.border.color = Qt::red;
    red.foreColor = Qt::blue;
    page.items.push_back(red);
    // Its top at 2790 lies 10 above the bottom edge of the red frame at 2800, so the two items
    // overlap and their drawing order matters.
    PageItem sides = text(QRectF(6000, 2790, 3000, 400), QStringLiteral("Alt ve sol çizgi"), HAlign::Left,
                          VAlign::Middle, true);
    sides.border = Border();
    // Only two sides are set, with different widths, which a frame drawn as one rectangle could
    // not reproduce.
    sides.border.bottom = 30;
    sides.border.left = 15;
    page.items.push_back(sides);
    // This fill spans 3000 to 3500 and covers part of the item before it, which reaches down to
    // 3190. If all fills of the page were drawn ahead of all texts and frames, the covered part
    // would show through.
    PageItem shaded = text(QRectF(6200, 3000, 2000, 500), QStringLiteral("Gri zemin üstte"), HAlign::Center,
                           VAlign::Middle, true);
    shaded.backColor = QColor(241, 241, 241);
    shaded.border = Border();
    page.items.push_back(shaded);
    PageItem line;
    line.kind = ItemKind::Line;
    // Both points have the same y, so the rectangle has no height and the item is a horizontal
    // line.
    line.rect = QRectF(QPointF(6000, 3700), QPointF(10000, 3700));
    line.lineWidth = 20;
    page.items.push_back(line);
    PageItem box;
    box.kind = ItemKind::Box;
    // The box begins at x 9500, so the line at y 3700, which ends at 10000, crosses its left edge
    // and stops inside.
    box.rect = QRectF(9500, 2300, 2500, 2000);
    box.lineWidth = 30;
    page.items.push_back(box);
    PageItem code;
    code.kind = ItemKind::Barcode;
    code.rect = QRectF(10000, 4500, 3000, 600);
    code.text = QStringLiteral("0412345678");
    code.barcodeModules = encodeBarcode(BarcodeSymbology::Code128, code.text).modules;
    page.items.push_back(code);
    // Lies wholly within the bar code, from 10500 to 12500 across, so its letters have to be drawn
    // after the bars.
    PageItem over = text(QRectF(10500, 4600, 2000, 400), QStringLiteral("Çubukların üstünde"), HAlign::Left,
                         VAlign::Middle, true);
    over.border = Border();
    page.items.push_back(over);
    doc.appendPage(page);
    // A second page: the same captions again, from the layouts laid out before.
    doc.appendPage(page);
    return doc;
}

// The same pages, every item drawn in turn by the painter of the preview and the printer.
void writeItemByItem(const Document& doc, const QString& path)
{
    QPdfWriter writer(path);
    // At this resolution one device unit is one twip.
    writer.setResolution(kTwipsPerInch);
    // Set before the painter starts, since a QPdfWriter applies a later layout only to pages that
    // follow. The first page's paper serves for the whole file, which holds because the sample
    // pages share one paper.
    writer.setPageLayout(toQPageLayout(doc.page(0).paper));
    // Declared after the writer and so destroyed before it, which ends the drawing and completes
    // the PDF by the time the function returns.
    QPainter painter(&writer);
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The writer begins with a page already open; calling newPage() before the first one would
        // leave a blank page in front.
        if (i > 0)
            writer.newPage();
        paintPage(doc.page(i), painter);
    }
}

// Smoothing is switched off for text and for shapes, so a pixel is either covered or not and no
// shades blur the comparison. The page counts from 1, and -singlefile makes the tool write exactly
// the stem plus .png, without a page number in the name.
QImage pageImage(const QString& pdf, const QString& stem, int page)
{
    nuvri::test::runPdfTool(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-aa"), QStringLiteral("no"),
                             QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"),
                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(ReportPdfBatching, PagesComeOutAsDrawnItemByItem)
{
    const Document doc = samplePages();
    nuvri::test::TempFolder dir;
    const QString batched = dir.file(QStringLiteral("batched.pdf"));
    const QString direct = dir.file(QStringLiteral("direct.pdf"));
    QString error;
    // Without the batched file nothing below can be compared, so a failure ends the test with the
    // writer's message.
    ASSERT_TRUE(writePdf(doc, batched, &error)) << error.toStdString();
    writeItemByItem(doc, direct);

    const nuvri::test::PdfLayout a = nuvri::test::pdfLayout(batched);
    const nuvri::test::PdfLayout b = nuvri::test::pdfLayout(direct);
    // The loop indexes both lists, so a different number of words must stop the test first.
    ASSERT_EQ(a.words.size(), b.words.size());
    for (size_t i = 0; i < a.words.size(); ++i) {
        SCOPED_TRACE(b.words[i].text.toStdString());
        EXPECT_EQ(a.words[i].text, b.words[i].text);
        EXPECT_EQ(a.words[i].page, b.words[i].page);
        // A hundredth of a point allows for rounding in the written coordinates; the words and
        // their pages have to match exactly.
        EXPECT_NEAR(a.words[i].box.left(), b.words[i].box.left(), 0.01);
        EXPECT_NEAR(a.words[i].box.top(), b.words[i].box.top(), 0.01);
        EXPECT_NEAR(a.words[i].box.right(), b.words[i].box.right(), 0.01);
        EXPECT_NEAR(a.words[i].box.bottom(), b.words[i].box.bottom(), 0.01);
    }
    // Compares the running text too, where blanks and line breaks between words count, which the
    // list of words does not show.
    EXPECT_EQ(nuvri::test::pdfText(batched), nuvri::test::pdfText(direct));

    for (int page = 1; page <= doc.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QImage x = pageImage(batched, dir.file(QStringLiteral("b%1").arg(page)), page);
        const QImage y = pageImage(direct, dir.file(QStringLiteral("d%1").arg(page)), page);
        // A picture that could not be made is null. The check covers the first one, and the size
        // comparison then catches a null second one.
        ASSERT_FALSE(x.isNull());
        ASSERT_EQ(x.size(), y.size());
        int differing = 0;
        for (int row = 0; row < x.height(); ++row) {
            // In RGB32 each pixel is one 32-bit value, so a whole row can be read as QRgb and a
            // pixel compared in one step.
            const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
            const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
            for (int col = 0; col < x.width(); ++col)
                differing += p[col] != q[col];
        }
        // The count must be zero, without tolerance; on failure it tells how far the pages are
        // apart.
        EXPECT_EQ(differing, 0);
    }
}

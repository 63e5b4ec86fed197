// The PDF writers must give the pages the preview shows. A page of the cases that matter -
// framed and shaded grid cells, every alignment, wrapped, justified, clipped and tabbed
// texts, leading and trailing blanks, coloured frames, lines, a box, a bar code, check boxes
// and pictures between them - is written by our own writer and by Qt's, and Qt's batched
// drawing is held against drawing every item in turn; the files are compared through the
// poppler tools: the words with their boxes, and the pictures of the pages.
#include "platform/report/Barcode.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PdfYazici.h"
#include "platform/report/TextMetrics.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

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

// Our writer draws what the model holds but tabbed texts (Qt's writer draws those).
Document samplePages(bool withTab = true)
{
    Document doc;
    Page page;
    page.paper = {static_cast<int>(PaperCode::A4), Orientation::Landscape, 0, 0};
    // A grid of framed day cells, some shaded, some white, with marks in them.
    const QString marks[] = {QStringLiteral("X"), QString(), QStringLiteral("İ"), QStringLiteral("R"),
                             QStringLiteral("12"), QStringLiteral("Ş")};
    for (int row = 0; row < 6; ++row) {
        for (int day = 0; day < 31; ++day) {
            PageItem cell = text(QRectF(2000 + day * 300, 600 + row * 250, 300, 250), marks[(row + day) % 6],
                                 HAlign::Center, VAlign::Middle, true, 6);
            if (day % 7 == 5 || day % 7 == 6)
                cell.backColor = QColor(208, 208, 208);
            else if (row % 2)
                cell.backColor = Qt::white;
            page.items.push_back(cell);
        }
    }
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
        {withTab ? QStringLiteral("Adı\tSoyadı") : QStringLiteral("Adı Soyadı çğıöşü ÇĞİÖŞÜ"), HAlign::Left,
         VAlign::Top, false},
        {QStringLiteral("Birinci satır\nikinci satır\r\nüçüncü"), HAlign::Left, VAlign::Top, true},
    };
    double y = 2400;
    for (const auto& t : texts) {
        page.items.push_back(text(QRectF(1000, y, 4000, 620), t.value, t.h, t.v, t.wrap, 8, y > 4000));
        y += 700;
    }
    // Boxes lower than a line: drawText clips them, which cuts the tall letters only.
    const QString lowTexts[] = {QStringLiteral("ace"), QStringLiteral("Ég"), QStringLiteral("12"),
                                QStringLiteral("İŞ")};
    for (int i = 0; i < 4; ++i)
        page.items.push_back(text(QRectF(12000 + i * 700, 600, 700, 170), lowTexts[i], HAlign::Center,
                                  VAlign::Middle, false, 7));
    PageItem red = text(QRectF(6000, 2400, 3000, 400), QStringLiteral("Kırmızı çerçeve"), HAlign::Left,
                        VAlign::Middle, true);
    red.border.color = Qt::red;
    red.foreColor = Qt::blue;
    page.items.push_back(red);
    PageItem sides = text(QRectF(6000, 2790, 3000, 400), QStringLiteral("Alt ve sol çizgi"), HAlign::Left,
                          VAlign::Middle, true);
    sides.border = Border();
    sides.border.bottom = 30;
    sides.border.left = 15;
    page.items.push_back(sides);
    PageItem shaded = text(QRectF(6200, 3000, 2000, 500), QStringLiteral("Gri zemin üstte"), HAlign::Center,
                           VAlign::Middle, true);
    shaded.backColor = QColor(241, 241, 241);
    shaded.border = Border();
    page.items.push_back(shaded);
    PageItem line;
    line.kind = ItemKind::Line;
    line.rect = QRectF(QPointF(6000, 3700), QPointF(10000, 3700));
    line.lineWidth = 20;
    page.items.push_back(line);
    PageItem box;
    box.kind = ItemKind::Box;
    box.rect = QRectF(9500, 2300, 2500, 2000);
    box.lineWidth = 30;
    page.items.push_back(box);
    PageItem code;
    code.kind = ItemKind::Barcode;
    code.rect = QRectF(10000, 4500, 3000, 600);
    code.text = QStringLiteral("0412345678");
    code.barcodeModules = encodeBarcode(BarcodeSymbology::Code128, code.text).modules;
    page.items.push_back(code);
    PageItem over = text(QRectF(10500, 4600, 2000, 400), QStringLiteral("Çubukların üstünde"), HAlign::Left,
                         VAlign::Middle, true);
    over.border = Border();
    page.items.push_back(over);
    // Check boxes, ticked and not, their captions on either side.
    for (int i = 0; i < 2; ++i) {
        PageItem box;
        box.kind = ItemKind::CheckBox;
        box.rect = QRectF(6000 + i * 2500, 4800, 2300, 300);
        box.text = i ? QStringLiteral("Sağda") : QStringLiteral("Okula devam ediyor");
        box.hAlign = i ? HAlign::Right : HAlign::Left;
        box.vAlign = VAlign::Middle;
        box.checked = i == 0;
        box.font.size = 8;
        page.items.push_back(box);
    }
    // Rich text: justified paragraphs with bold and coloured runs, cut at the foot of its box.
    PageItem rich = text(QRectF(1000, 9000, 5000, 1500),
                         QStringLiteral("<p>Bu sözleşme <b>işletme</b> ile <b>okul müdürlüğü</b> arasında, öğrencinin "
                                        "işletmede göreceği eğitimin esaslarını düzenler.</p>"
                                        "<p style=\"font-size:8.5pt\"><i>İkinci</i> paragraf <span "
                                        "style=\"color:#aa0000\">kırmızı</span> ve uzun bir metinle kutunun altına "
                                        "kadar iner; son satırları kutunun dışında kalır ve kesilir, çünkü kutu "
                                        "alçaktır ve metin uzundur, daha da uzundur.</p>"),
                         HAlign::Justify, VAlign::Top, true, 9);
    rich.kind = ItemKind::RichText;
    rich.border = Border();
    page.items.push_back(rich);
    doc.appendPage(page);
    // A second page: the same captions again, from the layouts laid out before.
    doc.appendPage(page);
    return doc;
}

// The same pages, every item drawn in turn by the painter of the preview and the printer.
void writeItemByItem(const Document& doc, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(kTwipsPerInch);
    writer.setPageLayout(toQPageLayout(doc.page(0).paper));
    QPainter painter(&writer);
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(doc.page(i), painter);
    }
}

QImage pageImage(const QString& pdf, const QString& stem, int page)
{
    nuvri::test::runPdfTool(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-aa"), QStringLiteral("no"),
                             QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-f"),
                             QString::number(page), QStringLiteral("-l"), QString::number(page),
                             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the two pictures whose colours lie further apart than `tolerance` in a channel.
int differingPixels(const QImage& x, const QImage& y, int tolerance)
{
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            differing += std::abs(qRed(p[col]) - qRed(q[col])) > tolerance
                || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance;
        }
    }
    return differing;
}

// The two files hold the same words on the same pages, their boxes within `tolerance` points.
void expectSameWords(const QString& pdf, const QString& reference, double tolerance)
{
    const nuvri::test::PdfLayout a = nuvri::test::pdfLayout(pdf);
    const nuvri::test::PdfLayout b = nuvri::test::pdfLayout(reference);
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (size_t i = 0; i < a.pages.size(); ++i)
        EXPECT_EQ(a.pages[i], b.pages[i]);
    ASSERT_EQ(a.words.size(), b.words.size());
    for (size_t i = 0; i < a.words.size(); ++i) {
        SCOPED_TRACE(b.words[i].text.toStdString());
        EXPECT_EQ(a.words[i].text, b.words[i].text);
        EXPECT_EQ(a.words[i].page, b.words[i].page);
        EXPECT_NEAR(a.words[i].box.left(), b.words[i].box.left(), tolerance);
        EXPECT_NEAR(a.words[i].box.top(), b.words[i].box.top(), tolerance);
        EXPECT_NEAR(a.words[i].box.right(), b.words[i].box.right(), tolerance);
        EXPECT_NEAR(a.words[i].box.bottom(), b.words[i].box.bottom(), tolerance);
    }
    EXPECT_EQ(nuvri::test::pdfText(pdf), nuvri::test::pdfText(reference));
}

// Each page of the two files as pictures without smoothing: the pixels whose colours lie
// further apart than `tolerance` in a channel, at most `allowed` of every 10,000.
void expectSamePages(const QString& pdf, const QString& reference, int pages, int tolerance, int allowed)
{
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage x = pageImage(pdf, pdf + QStringLiteral("-%1").arg(page), page);
        const QImage y = pageImage(reference, reference + QStringLiteral("-%1").arg(page), page);
        ASSERT_FALSE(x.isNull());
        ASSERT_EQ(x.size(), y.size());
        EXPECT_LE(differingPixels(x, y, tolerance), static_cast<qint64>(x.width()) * x.height() * allowed / 10000);
    }
}

}  // namespace

TEST(ReportPdfBatching, PagesComeOutAsDrawnItemByItem)
{
    const Document doc = samplePages();
    nuvri::test::TempFolder dir;
    const QString batched = dir.file(QStringLiteral("batched.pdf"));
    const QString direct = dir.file(QStringLiteral("direct.pdf"));
    QString error;
    ASSERT_TRUE(writeQtPdf(doc, batched, &error)) << error.toStdString();
    writeItemByItem(doc, direct);

    expectSameWords(batched, direct, 0.01);
    expectSamePages(batched, direct, doc.pageCount(), 0, 0);
}

namespace {

// Pictures: a drawing without see-through (zoomed into its box), the same as a JPEG file's
// bytes (stretched), and a see-through one at its own size, cut at its box.
Page picturePage()
{
    Page page;
    page.paper = {static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
    QImage drawing(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            drawing.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 256));
    PageItem zoomed;
    zoomed.kind = ItemKind::Image;
    zoomed.rect = QRectF(1000, 1000, 3000, 3000);
    zoomed.image = drawing;
    zoomed.imageSizing = ImageSizing::Zoom;
    page.items.push_back(zoomed);
    PageItem jpeg = zoomed;
    QBuffer buffer(&jpeg.imageData);
    buffer.open(QIODevice::WriteOnly);
    drawing.save(&buffer, "JPEG", 95);
    jpeg.image = QImage::fromData(jpeg.imageData, "JPEG");
    jpeg.rect = QRectF(5000, 1000, 4000, 2000);
    jpeg.imageSizing = ImageSizing::Stretch;
    page.items.push_back(jpeg);
    QImage seeThrough(200, 200, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    {
        QPainter p(&seeThrough);
        p.setBrush(QColor(0, 128, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(20, 20, 160, 160);
    }
    PageItem clipped = zoomed;
    clipped.image = seeThrough;
    clipped.rect = QRectF(1000, 5000, 2000, 2000);
    clipped.imageSizing = ImageSizing::Clip;
    clipped.border = Border::all(15);
    page.items.push_back(clipped);
    PageItem caption = text(QRectF(1000, 7200, 6000, 400), QStringLiteral("Fotoğraf ve imza"), HAlign::Left,
                            VAlign::Top, false, 9);
    page.items.push_back(caption);
    return page;
}

QString writeOwn(const Document& doc, const QString& path)
{
    QByteArray bytes;
    if (!pdfYaz(doc, bytes))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

}  // namespace

TEST(ReportPdfWriter, PagesComeOutAsQtWritesThem)
{
    Document doc = samplePages(false);
    doc.appendPage(picturePage());
    nuvri::test::TempFolder dir;
    const QString own = writeOwn(doc, dir.file(QStringLiteral("own.pdf")));
    ASSERT_FALSE(own.isEmpty());
    const QString qt = dir.file(QStringLiteral("qt.pdf"));
    QString error;
    ASSERT_TRUE(writeQtPdf(doc, qt, &error)) << error.toStdString();

    expectSameWords(own, qt, 0.05);
    // Qt packs pictures as JPEG, and its fonts rasterise a hair apart from ours: a pixel in ten
    // thousand at the edge of a letter may fall the other way.
    expectSamePages(own, qt, doc.pageCount(), 40, 1);
}

// What a reader of the file gets: a file qpdf finds sound, faces embedded as subsets with
// their text, the Turkish letters as they were written, the title. A second file that shows
// letters the first did not show (the faces' subsets are kept from one file to the next)
// reads as well as the first.
TEST(ReportPdfWriter, FilesReadBackWithTheirLettersAndFaces)
{
    nuvri::test::TempFolder dir;
    const QString texts[] = {QStringLiteral("Ağrı İlçesi Şube"),
                             QStringLiteral("ğüşıöç İĞÜŞÖÇ Çalışma Öğrenci Jüri"),
                             QStringLiteral("ÂÎÛ âîû 0123456789 %&()/*+- Ölçüm €")};
    int n = 0;
    for (const QString& value : texts) {
        SCOPED_TRACE(value.toStdString());
        Document doc;
        Page page;
        page.paper = {static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
        page.items.push_back(text(QRectF(1000, 1000, 8000, 400), value, HAlign::Left, VAlign::Top, false, 10));
        page.items.push_back(text(QRectF(1000, 1600, 8000, 400), value, HAlign::Center, VAlign::Middle, false, 10,
                                  true));
        doc.appendPage(page);
        doc.setTitle(QStringLiteral("Öğrenci Belgesi"));
        const QString pdf = dir.file(QStringLiteral("f%1.pdf").arg(n++));
        ASSERT_FALSE(writeOwn(doc, pdf).isEmpty());
        const QString check = nuvri::test::runPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();
        const QString fonts = nuvri::test::runPdfTool(QStringLiteral("pdffonts"), {pdf});
        EXPECT_EQ(fonts.count(QStringLiteral("CID TrueType      Identity-H       yes yes yes")), 2) << fonts.toStdString();
        const nuvri::test::PdfLayout layout = nuvri::test::pdfLayout(pdf);
        EXPECT_EQ(layout.pageText(0), value + QLatin1Char(' ') + value);
        const QString info = nuvri::test::runPdfTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QStringLiteral("Öğrenci Belgesi"))) << info.toStdString();
    }
}

// Pages with what our writer does not draw as Qt does go through Qt's writer whole.
TEST(ReportPdfWriter, WhatItDoesNotDrawGoesThroughQtsWriter)
{
    PageItem tabbed = text(QRectF(1000, 1000, 6000, 400), QStringLiteral("Adı\tSoyadı"), HAlign::Left,
                           VAlign::Top, false);
    PageItem underlined = text(QRectF(1000, 1000, 6000, 400), QStringLiteral("Altı çizili başlık"), HAlign::Left,
                               VAlign::Top, false);
    underlined.font.underline = true;
    PageItem rich = text(QRectF(1000, 1000, 6000, 400), QStringLiteral("<ul><li>Madde</li></ul><u>Altı çizili</u>"),
                         HAlign::Left, VAlign::Top, true);
    rich.kind = ItemKind::RichText;
    PageItem seeThrough = text(QRectF(1000, 1000, 6000, 400), QStringLiteral("Yarı saydam zemin"), HAlign::Left,
                               VAlign::Top, false);
    seeThrough.backColor = QColor(255, 0, 0, 128);
    const PageItem cases[] = {tabbed, underlined, rich, seeThrough};
    nuvri::test::TempFolder dir;
    int n = 0;
    for (const PageItem& item : cases) {
        SCOPED_TRACE(item.text.toStdString());
        Document doc;
        Page page;
        page.paper = {static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
        page.items.push_back(text(QRectF(1000, 500, 6000, 400), QStringLiteral("Başlık"), HAlign::Left,
                                  VAlign::Top, false));
        page.items.push_back(item);
        doc.appendPage(page);
        QByteArray bytes("untouched");
        EXPECT_FALSE(pdfYaz(doc, bytes));
        EXPECT_EQ(bytes, QByteArray("untouched"));
        const QString written = dir.file(QStringLiteral("w%1.pdf").arg(n));
        const QString qt = dir.file(QStringLiteral("q%1.pdf").arg(n++));
        ASSERT_TRUE(writePdf(doc, written));
        ASSERT_TRUE(writeQtPdf(doc, qt));
        EXPECT_EQ(nuvri::test::pdfText(written), nuvri::test::pdfText(qt));
        EXPECT_TRUE(nuvri::test::runPdfTool(QStringLiteral("pdfinfo"), {written}).contains(QStringLiteral("Qt")));
    }
}

namespace {

// A form that prints its heading with each record, as a layout without a title of its own.
Document formPages(bool withHeading)
{
    Document doc;
    Page page;
    page.reportName = QStringLiteral("Act_VeliIzinBelgesi");
    page.paper = {static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
    page.items.push_back(text(QRectF(1000, 500, 8000, 400), QStringLiteral("2024-2025 EĞİTİM ÖĞRETİM YILI"),
                              HAlign::Center, VAlign::Top, false, 11, withHeading));
    if (withHeading)
        page.items.push_back(text(QRectF(1000, 1000, 8000, 460), QStringLiteral("VELİ İZİN BELGESİ"), HAlign::Center,
                                  VAlign::Top, false, 13, true));
    page.items.push_back(text(QRectF(1000, 2000, 8000, 400), QStringLiteral("Ayşe Işık"), HAlign::Left, VAlign::Top,
                              false, 11));
    doc.appendPage(page);
    return doc;
}

}  // namespace

// The PDF's title is what the reader is shown for the report: its own title, else the heading it
// prints largest in bold; the layout's name, which keys margins and exports, never.
TEST(ReportPdfWriter, TheTitleIsTheReportsCaptionNeverTheLayoutsName)
{
    nuvri::test::TempFolder dir;
    int n = 0;
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own writer" : "Qt's writer");
        const auto info = [&](const Document& doc) {
            const QString pdf = dir.file(QStringLiteral("t%1.pdf").arg(n++));
            EXPECT_TRUE(own ? !writeOwn(doc, pdf).isEmpty() : writeQtPdf(doc, pdf));
            return nuvri::test::runPdfTool(QStringLiteral("pdfinfo"), {pdf});
        };
        const auto title = [](const QString& pdfinfo) {
            return QRegularExpression(QStringLiteral("^Title:[ \\t]*(.*)$"), QRegularExpression::MultilineOption)
                .match(pdfinfo)
                .captured(1)
                .trimmed();
        };
        EXPECT_EQ(title(info(formPages(true))), QStringLiteral("VELİ İZİN BELGESİ"));
        Document titled = formPages(true);
        titled.setTitle(QStringLiteral("Veli İzin Belgesi"));
        EXPECT_EQ(title(info(titled)), QStringLiteral("Veli İzin Belgesi"));
        const QString bare = info(formPages(false));
        EXPECT_FALSE(bare.contains(QStringLiteral("Act_VeliIzinBelgesi"))) << bare.toStdString();
        EXPECT_TRUE(title(bare).isEmpty()) << bare.toStdString();
    }
}

// A text taller than its fixed box shows the lines that fit whole, centred as the box asks: no
// line is cut through the dots of its capitals or its cedillas, on screen, on paper or in the
// PDF, and the PDF holds the text of those lines only.
TEST(ReportPdfWriter, ATextTallerThanItsBoxShowsWholeLinesOnly)
{
    PageItem item = text(QRectF(1000, 1000, 6000, 0), QStringLiteral("BİR ÇİZGİ\nİKİ ŞİŞE\nÜÇ ĞÜL\nDÖRT ÖĞE"),
                         HAlign::Left, VAlign::Middle, true, 10);
    item.border = Border{};
    const double line = QFontMetricsF(toQFont(item.font)).height();
    item.rect.setHeight(line * 2.5);
    Document doc;
    Page page;
    page.paper = {static_cast<int>(PaperCode::A4), Orientation::Portrait, 0, 0};
    page.items.push_back(item);
    doc.appendPage(page);

    // Above the two lines centred in the box lies a quarter of a line's room, empty.
    const double dpi = 150; // as pageImage renders the PDF
    const double px = dpi / 1440;
    const auto bandEmpty = [&](const QImage& image) {
        for (int y = qRound(1000 * px) + 1; y < qRound((1000 + line * 0.15) * px); ++y)
            for (int x = qRound(1000 * px); x < qRound(7000 * px); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    return false;
        return true;
    };
    EXPECT_TRUE(bandEmpty(renderPage(page, dpi)));

    nuvri::test::TempFolder dir;
    const QString own = writeOwn(doc, dir.file(QStringLiteral("own.pdf")));
    ASSERT_FALSE(own.isEmpty());
    const QString qt = dir.file(QStringLiteral("qt.pdf"));
    ASSERT_TRUE(writeQtPdf(doc, qt));
    for (const QString& pdf : {own, qt}) {
        SCOPED_TRACE(pdf.toStdString());
        const QString shown = nuvri::test::pdfText(pdf).simplified();
        EXPECT_EQ(shown, QStringLiteral("BİR ÇİZGİ İKİ ŞİŞE")) << shown.toStdString();
        EXPECT_TRUE(bandEmpty(pageImage(pdf, pdf.chopped(4), 1)));
    }
}

// What printed forms need of the engine: check boxes that a handler ticks, and long
// paragraphs in small print, justified, with values that the handler puts into their text.
// Checked on the page model, on rendered pages and in the PDF's text.
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"
#include "platform/report/TextMetrics.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <map>

using namespace nuvri::report;

namespace {

// An introduction form: one page per workplace, "ÖZEL" ticked for type "0", else "KAMU".
class WorkplaceTypeHandler : public ReportHandler {
public:
    bool fetchData(Report& report) override
    {
        if (ReportHandler::fetchData(report))
            return true;
        const bool privateFirm = report.field(QStringLiteral("Tip")).toString() == QLatin1String("0");
        report.control(QStringLiteral("CHK_OZEL"))->setChecked(privateFirm);
        report.control(QStringLiteral("CHK_KAMU"))->setChecked(!privateFirm);
        return false;
    }
};

Document workplaceForms()
{
    Layout layout = loadLayoutFromXml(R"(<report name="Tanitim">
  <margins left="1000" top="1000" right="1000" bottom="1000"/>
  <detail height="600" newPageAfter="true">
    <checkBox name="CHK_OZEL" x="0" y="0" width="2000" height="400" text="ÖZEL" valign="middle"/>
    <checkBox name="CHK_KAMU" x="2500" y="0" width="2000" height="400" text="KAMU" valign="middle" checked="true"/>
  </detail>
</report>)",
                                      QStringLiteral("Tanitim.xml"));
    MemoryTable table({QStringLiteral("Tip")});
    table.addRow({QStringLiteral("0")});
    table.addRow({QStringLiteral("1")});
    WorkplaceTypeHandler handler;
    Report report(std::move(layout), &handler);
    report.setRowSource(&table);
    return report.run();
}

// The square of a check box as the painter draws it (10 points: 180 twips, middle of 400).
QRectF boxOf(const PageItem& item)
{
    const double side = 180;
    return QRectF(item.rect.left(), item.rect.top() + (item.rect.height() - side) / 2, side, side);
}

int inkIn(const QImage& image, const QRectF& twips, double dpi)
{
    const double k = dpi / kTwipsPerInch;
    const QRect px = QRectF(twips.topLeft() * k, twips.size() * k).toAlignedRect();
    int ink = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

}  // namespace

TEST(ReportPrintedForms, CheckBoxesAreTickedByTheHandler)
{
    const Document doc = workplaceForms();
    ASSERT_EQ(doc.pageCount(), 2);
    const bool expected[2][2] = {{true, false}, {false, true}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const PageItem* privateBox = doc.page(i).find(QStringLiteral("CHK_OZEL"));
        const PageItem* publicBox = doc.page(i).find(QStringLiteral("CHK_KAMU"));
        ASSERT_NE(privateBox, nullptr);
        EXPECT_EQ(privateBox->kind, ItemKind::CheckBox);
        EXPECT_EQ(privateBox->text, QStringLiteral("ÖZEL"));
        EXPECT_EQ(privateBox->checked, expected[i][0]);
        EXPECT_EQ(publicBox->checked, expected[i][1]);

        // On the page: the ticked square has a mark inside, the other is empty inside.
        const double dpi = 150;
        const QImage image = renderPage(doc.page(i), dpi);
        const QRectF inside = boxOf(*privateBox).adjusted(40, 40, -40, -40);
        const QRectF otherInside = boxOf(*publicBox).adjusted(40, 40, -40, -40);
        EXPECT_EQ(inkIn(image, expected[i][0] ? inside : otherInside, dpi) > 5, true);
        EXPECT_EQ(inkIn(image, expected[i][0] ? otherInside : inside, dpi), 0);
        // The square's left side is drawn whether ticked or not.
        EXPECT_GT(inkIn(image, QRectF(boxOf(*publicBox).left() - 10, boxOf(*publicBox).top() + 40, 20, 100), dpi), 0);
    }
    // The captions are text of the PDF, beside their squares.
    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("tanitim.pdf"));
    ASSERT_TRUE(writePdf(doc, pdf));
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(pdf);
    EXPECT_EQ(words.pageText(0), QStringLiteral("ÖZEL KAMU"));
    for (const nuvri::test::PdfWord& w : words.words) {
        if (w.text == QStringLiteral("ÖZEL"))
            EXPECT_GT(w.box.left(), (1000 + 180) / 20.0);
    }
    EXPECT_EQ(doc.findText(QStringLiteral("kamu")), 0);
}

namespace {

// A contract page's article in 6.5 points, justified: the handler puts the starting wage
// and the parent's name into the text.
const QString kArticle = QStringLiteral(
    "    (1) İşletmelerde mesleki eğitim gören öğrencilere, mesleki eğitimin devam ettiği sürece "
    "yürürlükteki asgari ücretin net tutarının yüzde otuzundan az olmamak üzere ücret ödenir. Ücret, "
    "başlangıçta ({{UCRET}}) TL'dir. Öğrenciye ödenecek ücret her türlü vergiden muaftır; ücret her ay "
    "işletme tarafından öğrencinin banka hesabına yatırılır ve devamsız günler için kesinti yapılır.");

class ContractHandler : public ReportHandler {
public:
    void reportStart(Report& report) override
    {
        report.setField(QStringLiteral("UCRET"), QStringLiteral("1.234,56"));
        report.setField(QStringLiteral("VELI"), QStringLiteral("Ali & <Veli> Işık"));
    }
};

Document contractPage()
{
    Layout layout(QStringLiteral("Sozlesme"));
    layout.setMargins({1000, 1000, 1000, 1000});
    layout.detail().setHeight(3000);
    Control& article = layout.detail().add(ControlKind::Label, QStringLiteral("LABEL_4"), QRect(0, 0, 6000, 1200));
    article.setText(kArticle);
    article.setFont({defaultFontFamily(), 6.5, false, false, false});
    article.setHAlign(HAlign::Justify);
    article.setCanGrow(true);
    Control& rich = layout.detail().add(ControlKind::RichText, QStringLiteral("RTF_MADDE"), QRect(0, 1400, 6000, 600));
    rich.setText(QStringLiteral("<p><b>Madde 8.</b> ") + kArticle.trimmed()
                 + QStringLiteral(" Veli: {{VELI}}.</p>"));
    rich.setFont({defaultFontFamily(), 6.5, false, false, false});
    rich.setHAlign(HAlign::Justify);
    rich.setCanGrow(true);
    ContractHandler handler;
    Report report(std::move(layout), &handler);
    return report.run();
}

// Lines of the words that lie inside a box (points), each line's words left to right.
std::vector<std::vector<nuvri::test::PdfWord>> linesIn(const nuvri::test::PdfLayout& words, const QRectF& box)
{
    std::map<int, std::vector<nuvri::test::PdfWord>> byTop;
    for (const nuvri::test::PdfWord& w : words.words) {
        if (box.contains(w.box.center()))
            byTop[qRound(w.box.top())].push_back(w);
    }
    std::vector<std::vector<nuvri::test::PdfWord>> lines;
    for (auto& [top, line] : byTop) {
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(ReportPrintedForms, SmallPrintParagraphsAreJustifiedWithTheHandlersValues)
{
    const Document doc = contractPage();
    ASSERT_EQ(doc.pageCount(), 1);
    const PageItem* article = doc.page(0).find(QStringLiteral("LABEL_4"));
    const PageItem* rich = doc.page(0).find(QStringLiteral("RTF_MADDE"));
    ASSERT_NE(article, nullptr);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(article->text.contains(QStringLiteral("başlangıçta (1.234,56) TL'dir.")));
    EXPECT_FALSE(article->text.contains(QStringLiteral("{{")));
    // Values go into rich text as text, never as markup.
    EXPECT_TRUE(rich->text.contains(QStringLiteral("Veli: Ali &amp; &lt;Veli&gt; Işık.")));

    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("sozlesme.pdf"));
    ASSERT_TRUE(writePdf(doc, pdf));
    const QString text = nuvri::test::pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Veli: Ali & <Veli> Işık."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(1.234,56)"))) << text.toStdString();

    // Every line but a paragraph's last runs from the left edge to the right edge.
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(pdf);
    for (const PageItem* item : {article, rich}) {
        SCOPED_TRACE(item->controlName.toStdString());
        const QRectF box(item->rect.topLeft() / 20.0, item->rect.size() / 20.0);
        const auto lines = linesIn(words, box.adjusted(-1, -1, 1, 1));
        ASSERT_GE(lines.size(), 4u);
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(lines[i].back().box.right(), box.right(), 1.0);
        }
        EXPECT_LT(lines.back().back().box.right(), box.right() - 5);  // the last line is not stretched
        // Small print: 6.5 points, so each line's letters are about 6.5 points high.
        EXPECT_NEAR(lines[1].front().box.height(), 6.5 * 1.16, 0.6);
    }
}

TEST(ReportPrintedForms, RichTextSetsTheSameSizesAsPlainText)
{
    // Sizes in points come out exact at every size, from the control and from the HTML.
    for (const double points : {6.0, 6.5, 7.0, 10.0}) {
        SCOPED_TRACE(points);
        const FontSpec font{defaultFontFamily(), points, false, false, false};
        const double plain = QFontMetricsF(toQFont(font)).height();
        EXPECT_NEAR(richTextHeight(QStringLiteral("Ağaç"), font, 6000), plain, 2.0);
        const FontSpec other{defaultFontFamily(), 12, false, false, false};
        EXPECT_NEAR(richTextHeight(QStringLiteral("<span style=\"font-size:%1pt\">Ağaç</span>").arg(points), other, 6000),
                    plain, 2.0);
    }
}


TEST(ReportPrintedForms, CheckBoxStaysMidLineWhenTheMessageGrowsTheLine)
{
    // A sending report's line: the check box "Gönderilen", the number in a frame, and the
    // message, which grows with its text.
    const Layout layout = loadLayoutFromXml(R"(<report name="SMS">
  <detail height="300">
    <checkBox name="CHK_GONDERILEN" x="0" y="0" width="300" height="300" valign="middle" growWithBand="true"/>
    <field name="FLD_NO" x="400" y="0" width="800" height="300" field="No" border="all" growWithBand="true"/>
    <field name="FLD_MESAJ" x="1200" y="0" width="2000" height="300" field="Mesaj" border="all" canGrow="true"/>
  </detail>
</report>)",
                                            QStringLiteral("SMS.xml"));
    MemoryTable table({QStringLiteral("No"), QStringLiteral("Mesaj")});
    table.addRow({QStringLiteral("42"), QStringLiteral("Sayın veli, öğrenciniz bugün işletmeye gelmemiştir; bilgilerinize "
                                                       "sunarız. Okul müdürlüğü.")});
    table.addRow({QStringLiteral("43"), QStringLiteral("Kısa")});
    Report report(layout.clone());
    report.setRowSource(&table);
    const Document doc = report.run();
    const auto boxes = doc.page(0).findAll(QStringLiteral("CHK_GONDERILEN"));
    const auto numbers = doc.page(0).findAll(QStringLiteral("FLD_NO"));
    const auto messages = doc.page(0).findAll(QStringLiteral("FLD_MESAJ"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_GT(messages[0]->rect.height(), 600);
    EXPECT_DOUBLE_EQ(numbers[0]->rect.bottom(), messages[0]->rect.bottom());
    EXPECT_DOUBLE_EQ(boxes[0]->rect.bottom(), messages[0]->rect.bottom());
    // A short message leaves the line as designed.
    EXPECT_DOUBLE_EQ(numbers[1]->rect.height(), 300);
    EXPECT_DOUBLE_EQ(boxes[1]->rect.height(), 300);

    // The square is drawn in the middle of the grown line.
    const double dpi = 150;
    const QImage image = renderPage(doc.page(0), dpi);
    const QRectF line = boxes[0]->rect;
    const double side = 180;
    const QRectF middle(line.left(), line.center().y() - side / 2, side, side);
    EXPECT_GT(inkIn(image, QRectF(middle.left() - 10, middle.top() + 40, 20, 100), dpi), 0);
    EXPECT_EQ(inkIn(image, QRectF(line.left() - 10, line.top() + 10, 20, 40), dpi), 0);
}

// A wide left margin must not push a list off the paper: content that would pass the right
// margin is drawn smaller to fit, content that fits keeps its place and size.
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// The numbered list of the definitions windows, as the program ships it: 10700 twips wide
// between the margins 700 and 500 of an A4 page (11906 twips).
Layout parametricList(const Margins& margins)
{
    Layout layout = loadLayout(nuvri::test::sourceDir() + QStringLiteral("/reports/settings/act_Parametrik.xml"));
    layout.setMargins(margins);
    return layout;
}

Document run(Layout layout, int rows)
{
    MemoryTable table({QStringLiteral("Ad")});
    for (int i = 1; i <= rows; ++i)
        table.addRow({QStringLiteral("Bilişim Teknolojileri %1").arg(i)});
    class Rows : public ReportHandler {
    public:
        bool fetchData(Report& report) override
        {
            if (ReportHandler::fetchData(report))
                return true;
            report.control(QStringLiteral("FLD_SIRA"))->setValue(report.recordNumber());
            report.control(QStringLiteral("FLD_BILGI"))->setValue(report.field(QStringLiteral("Ad")));
            return false;
        }
    } handler;
    Report report(std::move(layout), &handler);
    report.setRowSource(&table);
    return report.run();
}

double rightmost(const Page& page)
{
    double right = 0;
    for (const PageItem& item : page.items)
        right = std::max(right, item.rect.normalized().right());
    return right;
}

}  // namespace

TEST(ReportFitToMargins, WideLeftMarginScalesTheListToTheRightMargin)
{
    const int left = MilimetreTwip(25);  // 1417 twips
    const Document doc = run(parametricList({left, 500, 500, 400}), 3);
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.page(0);
    const double scale = (11906.0 - left - 500) / 10700;
    EXPECT_NEAR(rightmost(page), 11906 - 500, 0.5);
    // The rules span the room between the margins; the page number ends at the right margin.
    const PageItem* rule = page.find(QStringLiteral("LIN_ALT"));
    ASSERT_NE(rule, nullptr);
    EXPECT_DOUBLE_EQ(rule->rect.left(), left);
    EXPECT_NEAR(rule->rect.right(), 11906 - 500, 0.5);
    const PageItem* number = page.find(QStringLiteral("LBL_SAYFA"));
    EXPECT_EQ(number->text, QStringLiteral("Sayfa 1 / 1"));
    EXPECT_NEAR(number->rect.right(), 11906 - 500, 0.5);
    EXPECT_NEAR(number->font.size, 8 * scale, 1e-9);
    // Everything keeps its proportions; the page footer still sits at the bottom margin.
    const auto rows = page.findAll(QStringLiteral("FLD_BILGI"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[1]->rect.top() - rows[0]->rect.top(), 300 * scale, 1e-6);
    EXPECT_NEAR(rows[0]->rect.left(), left + 1100 * scale, 1e-6);
    EXPECT_NEAR(page.find(QStringLiteral("LIN_ALT"))->rect.top(), 16838 - 400 - (400 - 50) * scale, 1e-6);

    // In the PDF the page number and the rules' ends stay on the paper.
    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(writePdf(doc, pdf));
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(pdf);
    ASSERT_EQ(words.pages.size(), 1u);
    bool found = false;
    for (const nuvri::test::PdfWord& w : words.words) {
        EXPECT_LE(w.box.right(), words.pages[0].width() - 500 / 20.0 + 0.5) << w.text.toStdString();
        found = found || w.text == QStringLiteral("Sayfa");
    }
    EXPECT_TRUE(found) << words.pageText(0).toStdString();
    EXPECT_TRUE(words.pageText(0).contains(QStringLiteral("Sayfa 1 / 1")));
}

TEST(ReportFitToMargins, ContentThatFitsStaysPut)
{
    // The layout's own margins, and a narrower left margin: positions and sizes as designed.
    for (const int left : {700, 300}) {
        SCOPED_TRACE(left);
        const Document doc = run(parametricList({left, 500, 500, 400}), 40);
        ASSERT_GE(doc.pageCount(), 1);
        const Page& page = doc.page(0);
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("LIN_UST"))->rect.left(), left);
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("LIN_UST"))->rect.right(), left + 10700);
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("LBL_SAYFA"))->font.size, 8);
        const auto rows = page.findAll(QStringLiteral("FLD_BILGI"));
        EXPECT_DOUBLE_EQ(rows[1]->rect.top() - rows[0]->rect.top(), 300);
        EXPECT_DOUBLE_EQ(rows[0]->rect.left(), left + 1100);
    }
}

TEST(ReportFitToMargins, ScaledListStillBreaksPagesAtTheBottomMargin)
{
    // Drawn smaller, rows are closer together: more of them fit a page, and none passes the
    // page footer.
    const Document plain = run(parametricList({700, 500, 500, 400}), 120);
    const Document scaled = run(parametricList({MilimetreTwip(40), 500, 500, 400}), 120);
    const size_t plainRows = plain.page(0).findAll(QStringLiteral("FLD_BILGI")).size();
    const size_t scaledRows = scaled.page(0).findAll(QStringLiteral("FLD_BILGI")).size();
    EXPECT_GT(scaledRows, plainRows);
    for (const Document* doc : {&plain, &scaled}) {
        const Page& page = doc->page(0);
        const double footerTop = page.find(QStringLiteral("LIN_ALT"))->rect.top();
        for (const PageItem* row : page.findAll(QStringLiteral("FLD_BILGI")))
            EXPECT_LE(row->rect.bottom(), footerTop);
        EXPECT_EQ(page.find(QStringLiteral("LBL_SAYFA"))->text,
                  QStringLiteral("Sayfa 1 / %1").arg(doc->pageCount()));
    }
}

// Text in a frame keeps clear of the frame's rules: the dot of an "İ" under a top rule stays
// visible on screen, and a right-aligned number does not run into the name in the next frame.
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// One detail line of framed cells: a number aligned right, then a name aligned left.
Document framedRow(const Border& border)
{
    Layout layout(QStringLiteral("Cerceveli"));
    layout.setMargins({1000, 1000, 1000, 1000});
    layout.detail().setHeight(400);
    Control& number = layout.detail().add(ControlKind::Label, QStringLiteral("FLD_NO"), QRect(0, 0, 1200, 300));
    number.setText(QStringLiteral("12345"));
    number.setHAlign(HAlign::Right);
    number.setBorder(border);
    Control& name = layout.detail().add(ControlKind::Label, QStringLiteral("FLD_AD"), QRect(1200, 0, 3000, 300));
    name.setText(QStringLiteral("İSMAİL İNCE"));
    name.setBorder(border);
    Report report(std::move(layout));
    return report.run();
}

}  // namespace

TEST(ReportFramedText, TextKeepsAnInsetFromTheRulesOfItsFrame)
{
    const Document doc = framedRow(Border::all(15));
    const PageItem* number = doc.page(0).find(QStringLiteral("FLD_NO"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->rect, QRectF(1000, 1000, 1200, 300));  // the frame itself stays where it was
    EXPECT_EQ(number->textRect(), QRectF(1000 + 47.5, 1000 + 27.5, 1200 - 95, 300 - 55));

    // Only the sides with a rule keep room: an underlined field sets its text flush left.
    Border underline;
    underline.bottom = 15;
    // The documents are kept while their items are looked at.
    const Document underlinedDoc = framedRow(underline);
    const PageItem* underlined = underlinedDoc.page(0).find(QStringLiteral("FLD_AD"));
    ASSERT_NE(underlined, nullptr);
    EXPECT_EQ(underlined->textRect(), QRectF(2200, 1000, 3000, 300 - 27.5));
    const Document bareDoc = framedRow(Border());
    const PageItem* bare = bareDoc.page(0).find(QStringLiteral("FLD_AD"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->textRect(), bare->rect);
}

TEST(ReportFramedText, DotOfCapitalIClearsTheTopRuleOnScreen)
{
    const Document doc = framedRow(Border::all(15));
    // At screen size one pixel is 15 twips: the rule is one pixel row at the frame's top.
    const double dpi = 96;
    const QImage image = renderPage(doc.page(0), dpi);
    const int ruleRow = qRound(1000 * dpi / 1440);
    const int left = qRound(2200 * dpi / 1440) + 3;
    const int right = qRound(5200 * dpi / 1440) - 3;
    auto darkIn = [&](int y) {
        int dark = 0;
        for (int x = left; x < right; ++x)
            dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return dark;
    };
    // Walk down from the rule: past its own pixel rows there must be a clear row before the
    // first ink of the letters (the dots of "İ").
    int y = ruleRow - 1;
    while (y < ruleRow + 3 && darkIn(y) < (right - left) / 2)
        ++y;
    ASSERT_GE(darkIn(y), (right - left) / 2) << "no rule found near row " << ruleRow;
    while (darkIn(y) >= (right - left) / 2)
        ++y;
    EXPECT_EQ(darkIn(y), 0) << "letters touch the rule at row " << y;
    int firstInk = y;
    while (firstInk < y + 20 && darkIn(firstInk) == 0)
        ++firstInk;
    EXPECT_LT(firstInk, y + 20) << "no text under the rule";
}

TEST(ReportFramedText, NumberAndNameInNeighbouringFramesStayTwoWords)
{
    nuvri::test::TempFolder dir;
    const QString pdf = dir.file(QStringLiteral("cerceve.pdf"));
    ASSERT_TRUE(writePdf(framedRow(Border::all(15)), pdf));
    const nuvri::test::PdfLayout words = nuvri::test::pdfLayout(pdf);
    const nuvri::test::PdfWord* number = nullptr;
    const nuvri::test::PdfWord* name = nullptr;
    for (const nuvri::test::PdfWord& w : words.words) {
        if (w.text == QStringLiteral("12345"))
            number = &w;
        if (w.text == QStringLiteral("İSMAİL"))
            name = &w;
    }
    ASSERT_NE(number, nullptr) << words.pageText(0).toStdString();
    ASSERT_NE(name, nullptr) << words.pageText(0).toStdString();
    // The rule between them lies at 1000 + 1200 twips = 110 points; each keeps 2 points from it.
    EXPECT_LE(number->box.right(), 110 - 2);
    EXPECT_GE(name->box.left(), 110 + 2);
}

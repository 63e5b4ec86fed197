// Twip/millimetre conversions and paper sizes.
#include "platform/report/Units.h"

#include <gtest/gtest.h>

using namespace nuvri::report;

// Cutting differs from rounding and from flooring here: 15 mm is 850.5 twips and gives 850, while
// -3 mm is -170.1 and gives -170, where a floor would give -171. A round trip can therefore lose a
// millimetre, since 850 / 56.7 is about 14.99 and comes back as 14.
TEST(ReportUnits, MillimetreAndTwipConversionsCutTowardZero)
{
    struct Case {
        int mm;
        int twips;
    };
    // mm -> twips: whole part of mm * 56.7
    for (const Case& c : {Case{0, 0}, Case{1, 56}, Case{10, 567}, Case{15, 850}, Case{20, 1134}, Case{-3, -170}}) {
        SCOPED_TRACE(c.mm);
        EXPECT_EQ(MilimetreTwip(c.mm), c.twips);
    }
    // twips -> mm: whole part of twips / 56.7
    for (const Case& c : {Case{10, 567}, Case{14, 850}, Case{9, 566}, Case{0, 56}, Case{1, 57}, Case{-14, -850}}) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(TwipMilimetre(c.twips), c.mm);
    }
}

TEST(ReportUnits, PaperCodesGiveTheirSizesAndLandscapeSwaps)
{
    struct Case {
        int code;
        Orientation orientation;
        double width;
        double height;
    };
    // Sizes are in twips, width first. Landscape swaps the two numbers of the same code, so 9
    // turns from 11906 x 16838 into 16838 x 11906.
    const Case cases[] = {
        {1, Orientation::Portrait, 12240, 15840},
        {9, Orientation::Portrait, 11906, 16838},
        {9, Orientation::Landscape, 16838, 11906},
        {11, Orientation::Portrait, 8391, 11906},
        {11, Orientation::Landscape, 11906, 8391},
        {18, Orientation::Portrait, 12240, 15840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PaperSpec p;
        p.code = c.code;
        p.orientation = c.orientation;
        EXPECT_DOUBLE_EQ(pageSizeTwips(p).width(), c.width);
        EXPECT_DOUBLE_EQ(pageSizeTwips(p).height(), c.height);
    }
    // Code 256 takes its size from the custom fields, and the landscape swap applies to them as
    // well.
    PaperSpec custom;
    custom.code = 256;
    custom.customWidth = 5000;
    custom.customHeight = 7000;
    EXPECT_EQ(pageSizeTwips(custom), QSizeF(5000, 7000));
    custom.orientation = Orientation::Landscape;
    EXPECT_EQ(pageSizeTwips(custom), QSizeF(7000, 5000));
    EXPECT_FALSE(isKnownPaperCode(7));
    EXPECT_EQ(toQPageSize(PaperSpec{}).id(), QPageSize::A4);
}

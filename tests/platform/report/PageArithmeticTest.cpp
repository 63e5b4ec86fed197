// Band fitting, band splitting and page numbering, by tables.
#include "platform/report/PageArithmetic.h"

#include <gtest/gtest.h>

using namespace nuvri::report;

TEST(ReportPageArithmetic, BandGrowsAndPushesDownWhatIsBelow)
{
    struct Case {
        const char* what;
        // Each slot gives the control's designed rectangle, the height its content needs, whether
        // it may grow and whether it is visible.
        std::vector<BandSlot> slots;
        double design;
        bool grow;
        bool shrink;
        double height;
        std::vector<double> tops;
        std::vector<double> heights;
    };
    // In the first push the upper control grows from 200 to 500, so the one below moves down by
    // 300, from 300 to 600, and the band ends at its bottom, 800. Only controls that overlap
    // sideways are pushed: the one at x 200 stays. In the chain the second control moves to 300
    // and grows to 200 itself, which puts the third at 500 and the band's end at 600. A hidden
    // control keeps its place but does not count when the band shrinks.
    const std::vector<Case> cases = {
        {"nothing grows", {{QRectF(0, 0, 100, 200), 150, true, true}, {QRectF(0, 300, 100, 200), 0, false, true}},
         600, true, false, 600, {0, 300}, {200, 200}},
        {"growth pushes the control below",
         {{QRectF(0, 0, 100, 200), 500, true, true}, {QRectF(0, 300, 100, 200), 0, false, true}},
         600, true, false, 800, {0, 600}, {500, 200}},
        {"a control beside the grown one stays",
         {{QRectF(0, 0, 100, 200), 500, true, true}, {QRectF(200, 100, 100, 200), 0, false, true}},
         400, true, false, 500, {0, 100}, {500, 200}},
        {"room below absorbs growth", {{QRectF(0, 0, 100, 200), 300, true, true}}, 1000, true, false, 1000,
         {0}, {300}},
        {"band may not grow", {{QRectF(0, 0, 100, 200), 500, true, true}}, 300, false, false, 300, {0}, {200}},
        {"shrink to the lowest visible control",
         {{QRectF(0, 0, 100, 200), 0, false, true}, {QRectF(0, 400, 100, 200), 0, false, false}},
         800, true, true, 200, {0, 400}, {200, 200}},
        {"chain of pushes",
         {{QRectF(0, 0, 100, 100), 300, true, true}, {QRectF(0, 100, 100, 100), 200, true, true},
          {QRectF(0, 200, 100, 100), 0, false, true}},
         300, true, false, 600, {0, 300, 500}, {300, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BandGeometry g = fitBand(c.slots, c.design, c.grow, c.shrink);
        EXPECT_DOUBLE_EQ(g.height, c.height);
        // The loop indexes both lists by the expected count, so a different size must end the test
        // first.
        ASSERT_EQ(g.rects.size(), c.tops.size());
        for (size_t i = 0; i < c.tops.size(); ++i) {
            EXPECT_DOUBLE_EQ(g.rects[i].top(), c.tops[i]) << i;
            EXPECT_DOUBLE_EQ(g.rects[i].height(), c.heights[i]) << i;
        }
    }
}

TEST(ReportPageArithmetic, SplitBandBetweenControls)
{
    // The controls end at 300, 700 and 1100. With room for 750 the first two stay and the third
    // moves.
    const std::vector<QRectF> rects = {QRectF(0, 0, 10, 300), QRectF(0, 400, 10, 300), QRectF(0, 800, 10, 300)};
    BandSplit s = splitBand(rects, 1200, 750);
    EXPECT_EQ(s.stay, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.move, (std::vector<int>{2}));
    // The lift is the top of the first control that moves, 800; taking it from the band's height
    // of 1200 leaves 400 for the rest.
    EXPECT_DOUBLE_EQ(s.lift, 800);
    EXPECT_DOUBLE_EQ(s.heightRest, 400);
    s = splitBand(rects, 1200, 2000);
    EXPECT_TRUE(s.move.empty());
    // The room ends inside the first control, so nothing stays and all three move.
    s = splitBand(rects, 1200, 100);
    EXPECT_TRUE(s.stay.empty());
    EXPECT_EQ(s.move.size(), 3u);
}

TEST(ReportPageArithmetic, PageNumbersRestartPerRun)
{
    struct Case {
        std::vector<bool> restarts;
        std::vector<int> numbers;
        std::vector<int> counts;
    };
    // Each true starts a new run, and count is the length of the run a page belongs to: restarts
    // at pages one and three of five give runs of 2 and 3. The first page gets number 1 even
    // without a restart.
    const Case cases[] = {
        {{true}, {1}, {1}},
        {{true, false, false}, {1, 2, 3}, {3, 3, 3}},
        {{true, false, true, false, false}, {1, 2, 1, 2, 3}, {2, 2, 3, 3, 3}},
        {{true, true, true}, {1, 1, 1}, {1, 1, 1}},
        {{false, false}, {1, 2}, {2, 2}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restarts.size());
        const auto n = numberPages(c.restarts);
        ASSERT_EQ(n.size(), c.numbers.size());
        for (size_t i = 0; i < n.size(); ++i) {
            EXPECT_EQ(n[i].number, c.numbers[i]) << i;
            EXPECT_EQ(n[i].count, c.counts[i]) << i;
        }
    }
}

TEST(ReportPageArithmetic, PageSpace)
{
    // The space reaches from 1000 to 5000, so it holds 4000 at first and 1000 after advancing by
    // 3000. A band that fills it exactly still fits.
    PageSpace space(1000, 5000);
    EXPECT_TRUE(space.fits(4000));
    EXPECT_FALSE(space.fits(4001));
    space.advance(3000);
    EXPECT_DOUBLE_EQ(space.room(), 1000);
    EXPECT_TRUE(space.fits(1000));
    EXPECT_FALSE(space.fits(1200));
}

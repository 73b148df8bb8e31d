/*
 * Checks the curve graph's line table, the axis captions and input line of each view, and how try
 * lines are numbered per curve and scaled when no curve is loaded.
 */
#include "pages/load/CurveGraphLines.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(CurveGraphLines, TableViewsAndCaptions)
{
    const auto& t = curveGraphLineTable();
    EXPECT_EQ(t[kForceTimeLine].name, "force");
    EXPECT_EQ(t[kRadiusTimeLine].name, "contact radius");
    EXPECT_TRUE(t[kRadiusTimeLine].rightAxis);
    EXPECT_FALSE(t[kInputLoadDepthLine].active);
    EXPECT_TRUE(t[kFirstTryLine].active);
    EXPECT_FALSE(t[kFirstTryLine + 1].active);
    EXPECT_TRUE(t[kLowerFitRangeLine].dotted);
    EXPECT_EQ(t[kLoadDepthLine].name, "load depth curve");

    struct Case {
        TCurveView view;
        bool lateral;
        const char* bottom;
        const char* left;
        int line;
    };
    // The captions end in a blank because the unit text follows it; lateral changes the captions
    // but not the input line.
    for (const Case& c : {Case{TCurveView::loadDepth, false, "depth ", "load ", 0},
                          Case{TCurveView::loadTime, false, "time ", "load ", 1},
                          Case{TCurveView::depthTime, false, "time ", "depth ", 2},
                          Case{TCurveView::loadDepth, true, "lateral depth ", "lateral load ", 0},
                          Case{TCurveView::loadTime, true, "lateral time ", "lateral load ", 1},
                          Case{TCurveView::depthTime, true, "lateral time ", "lateral depth ", 2}}) {
        EXPECT_EQ(bottomAxisCaptionForCurve(c.view, c.lateral), c.bottom);
        EXPECT_EQ(leftAxisCaptionForCurve(c.view, c.lateral), c.left);
        EXPECT_EQ(inputLineOf(c.view), c.line);
    }
}

TEST(CurveGraphLines, TryLinesPerCurveAndEmptyCurveAxes)
{
    TCurveTryLines lines;
    EXPECT_EQ(lines.tryLine(0, TCurveView::loadTime), kFirstTryLine + 1);
    // Returns the number of curves added, here 2 on top of the first. Added curves get three lines
    // each behind the fixed table: curve 2 with depthTime lies 3 * (2 - 1) + 2 = 5 past its end.
    EXPECT_EQ(lines.setCurveCount(3), 2);
    EXPECT_EQ(lines.curveCount(), 3);
    EXPECT_EQ(lines.tryLine(1, TCurveView::loadDepth), kCurveGraphLineCount);
    EXPECT_EQ(lines.tryLine(2, TCurveView::depthTime), kCurveGraphLineCount + 5);
    EXPECT_EQ(lines.setCurveCount(2), 0);
    EXPECT_EQ(lines.tryLine(3, TCurveView::loadDepth), -1);

    // The points are rescaled in place and the exponents are multiples of three: the largest load
    // 5e4 becomes 50 with exponent 3, not 5 with exponent 4.
    GraphPointArray p{{1e-3, 2e4}, {2e-3, 5e4}};
    const TEmptyCurveAxes axes = fitTryGraphForEmptyCurve(p, TCurveView::loadDepth, false, 0);
    EXPECT_EQ(axes.xExponent, -3);
    EXPECT_EQ(axes.yExponent, 3);
    EXPECT_DOUBLE_EQ(p[1].x, 2);
    EXPECT_DOUBLE_EQ(p[1].y, 50);
    EXPECT_DOUBLE_EQ(p[0].x, 1);
    EXPECT_EQ(axes.bottomCaption, "depth  (nm)");
    EXPECT_EQ(axes.leftCaption, "load  (kN)");
}

} // namespace
} // namespace lamivex

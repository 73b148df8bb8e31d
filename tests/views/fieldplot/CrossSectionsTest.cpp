#include "views/fieldplot/CrossSections.h"

#include "core/params/AnimationList.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/FieldPlotTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

using test::withSeparatorCopy;

// 5 x 4 x 3 points, x 0..4, y 0..3, z 0..2 micrometres; value 100x + 10y + z
// of the 1-based indexes.
std::unique_ptr<TQVField> gridField()
{
    return test::makeField(
        5, 4, 3, [](int x, int y, int z) { return 100.0 * x + 10 * y + z; }, 10, 0, 4, 0, 3, 0, 2);
}

TCrossSectionInput regularInput(const IQVField& f, TPlaneKind plane)
{
    TCrossSectionInput in;
    in.field = &f;
    in.plane = plane;
    in.component = 10;
    in.imageWidth = 100;
    in.imageHeight = 60;
    in.exponents = computeAxisExponents(f, plane, 0);
    return in;
}

TEST(RegularCrossSections, EveryPlaneSectionsThroughTheClickedGridPoint)
{
    const auto f = gridField();
    struct Case {
        TPlaneKind plane;
        std::size_t upperCount, lowerCount;
        double markerValue;
        const char *xLabel, *yLabel;
    };
    // The click (50, 30) of a 100 x 60 picture: column 50 * nH div 100, row
    // 30 * nV div 60.
    const Case cases[] = {
        {TPlaneKind::xy, 5, 4, 331, "x = 2.000 \xC2\xB5m", "y = 2.000 \xC2\xB5m"},
        {TPlaneKind::xz, 5, 3, 312, "x = 2.000 \xC2\xB5m", "z = 1.000 \xC2\xB5m"},
        {TPlaneKind::yz, 4, 3, 132, "y = 2.000 \xC2\xB5m", "z = 1.000 \xC2\xB5m"},
    };
    const std::string upperCaptions[] = {"cross section through: y=2.000 \xC2\xB5m",
                                         "cross section through: z=1.000 \xC2\xB5m",
                                         "cross section through: z=1.000 \xC2\xB5m"};
    const std::string lowerCaptions[] = {"cross section through: x=2.000 \xC2\xB5m",
                                         "cross section through: x=2.000 \xC2\xB5m",
                                         "cross section through: y=2.000 \xC2\xB5m"};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TCrossSectionLogic logic;
        const TCrossSectionResult r = logic.updateCrossSections(regularInput(*f, c.plane), 0, 50, 30, false);
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.upper.size(), c.upperCount);
        EXPECT_EQ(r.lower.size(), c.lowerCount);
        ASSERT_TRUE(r.upperMarker && r.lowerMarker);
        EXPECT_DOUBLE_EQ(r.upperMarker->first, 2.0);
        EXPECT_DOUBLE_EQ(r.upperMarker->second, c.markerValue);
        EXPECT_DOUBLE_EQ(r.lowerMarker->second, c.markerValue);
        EXPECT_EQ(r.upperCaption, withSeparatorCopy(upperCaptions[n]));
        EXPECT_EQ(r.lowerCaption, withSeparatorCopy(lowerCaptions[n]));
        EXPECT_EQ(r.xLabel, withSeparatorCopy(c.xLabel));
        EXPECT_EQ(r.yLabel, withSeparatorCopy(c.yLabel));
        EXPECT_EQ(r.val1Label, withSeparatorCopy("val = " + std::to_string(int(c.markerValue)) + ".00 "));
        EXPECT_EQ(logic.selectedPixel(), std::make_pair(50, 30));
        ++n;
    }
}

TEST(RegularCrossSections, TheXzPlaneStoresTheSelectedGridIndexes)
{
    const auto f = gridField();
    TCrossSectionLogic logic;
    logic.updateCrossSections(regularInput(*f, TPlaneKind::xz), 0, 99, 59, false);
    EXPECT_EQ(logic.selIndexX(), 5);
    EXPECT_EQ(logic.selIndexY(), 1);
    EXPECT_EQ(logic.selIndexZ(), 3);
}

TEST(RegularCrossSections, APlaneOfOneRowOrOneColumnLeavesThatCurveEmpty)
{
    const auto oneRow = test::makeField(
        5, 1, 1, [](int x, int, int) { return x; }, 10, 0, 4, 0, 0, 0.5, 0.5);
    TCrossSectionLogic logic;
    TCrossSectionResult r =
        logic.updateCrossSections(regularInput(*oneRow, TPlaneKind::xz), 0, 10, 10, false);
    EXPECT_EQ(r.upper.size(), 5u);
    EXPECT_TRUE(r.lower.empty());
    EXPECT_EQ(r.upperCaption, withSeparatorCopy("cross section through: z=0.500 \xC2\xB5m"));

    const auto oneColumn = test::makeField(
        1, 1, 3, [](int, int, int z) { return z; }, 10, 1.5, 1.5, 0, 0, 0, 2);
    r = logic.updateCrossSections(regularInput(*oneColumn, TPlaneKind::xz), 0, 10, 10, false);
    EXPECT_TRUE(r.upper.empty());
    EXPECT_EQ(r.lower.size(), 3u);
    EXPECT_EQ(r.lowerCaption, withSeparatorCopy("cross section through: x=1.500 \xC2\xB5m"));
}

TEST(RegularCrossSections, TheStepPositionShiftsOnlyTheXPositionsOfTheXzPlane)
{
    const auto f = gridField();
    TCrossSectionLogic logic;
    TCrossSectionInput in = regularInput(*f, TPlaneKind::xz);
    const TCrossSectionResult plain = logic.updateCrossSections(in, 0, 50, 30, false);
    in.stepX = 1.5;
    const TCrossSectionResult shifted = logic.updateCrossSections(in, 0, 50, 30, false);
    for (std::size_t k = 0; k < plain.upper.size(); ++k)
        EXPECT_NEAR(shifted.upper[k].first, plain.upper[k].first + 1.5, 1e-12);
    EXPECT_EQ(shifted.lower, plain.lower);
    EXPECT_EQ(shifted.xLabel, withSeparatorCopy("x = 3.500 \xC2\xB5m"));
    EXPECT_EQ(shifted.yLabel, plain.yLabel);
    EXPECT_EQ(shifted.lowerCaption, withSeparatorCopy("cross section through: x=3.500 \xC2\xB5m"));
    // Other planes have no step position.
    in.plane = TPlaneKind::xy;
    in.exponents = computeAxisExponents(*f, in.plane, 0);
    EXPECT_EQ(logic.updateCrossSections(in, 0, 50, 30, false).xLabel,
              withSeparatorCopy("x = 2.000 \xC2\xB5m"));
}

TEST(RegularCrossSections, IgnoredClicksAndRepeatingTheLastOne)
{
    const auto f = gridField();
    TCrossSectionLogic logic;
    TCrossSectionInput in = regularInput(*f, TPlaneKind::xz);
    EXPECT_FALSE(logic.updateCrossSections(in, 0, -1, 10, false).computed);
    EXPECT_FALSE(logic.updateCrossSections(in, 0, -1, -1, true).computed); // nothing selected yet
    in.planeEnabled = false;
    EXPECT_FALSE(logic.updateCrossSections(in, 0, 10, 10, false).computed);
    in.planeEnabled = true;
    logic.updateCrossSections(in, 0, 99, 0, false);
    // Repeating takes the selected pixel, not the corner of the plane.
    const TCrossSectionResult again = logic.updateCrossSections(in, 0, -1, 1, true);
    ASSERT_TRUE(again.upperMarker);
    EXPECT_DOUBLE_EQ(again.upperMarker->first, 4.0);
    // Without a left side the positions are found but nothing is shown.
    in.leftSide = false;
    const TCrossSectionResult hidden = logic.updateCrossSections(in, 0, 50, 30, false);
    EXPECT_TRUE(hidden.upper.empty() && hidden.lower.empty() && hidden.xLabel.empty());
    EXPECT_FALSE(hidden.upperCaption.empty());
}

// A deformed grid of nI x nJ nodes at pixels (10 i + dx, 10 j), positions
// (i, j) and values 10 i + j.
TDeformedSectionGrid regularGrid(int nI, int nJ, int dx = 0)
{
    TDeformedSectionGrid g;
    g.resize(nI, nJ);
    for (int i = 0; i < nI; ++i)
        for (int j = 0; j < nJ; ++j)
            g.at(i, j) = {double(i), double(j), 10.0 * i + j, 10 * i + dx, 10 * j};
    return g;
}

TEST(DeformedCrossSections, TheClickedCellAndItsFactors)
{
    TDeformedSectionGrid g = regularGrid(3, 3);
    struct Case {
        int x, y, i, j;
        double fx, fy;
    };
    const Case cases[] = {{5, 15, 0, 1, 0.5, 0.5},
                          {15, 2, 1, 0, 0.5, 0.2},
                          {0, 0, 0, 0, 0, 0},
                          {25, 5, -1, -1, 0, 0},
                          {-3, 5, -1, -1, 0, 0}};
    for (const Case& c : cases) {
        const TClickpointStuff p = locateClickCell(g, c.x, c.y);
        EXPECT_EQ(p.i, c.i) << c.x << "," << c.y;
        EXPECT_EQ(p.j, c.j) << c.x << "," << c.y;
        if (p.i >= 0) {
            EXPECT_DOUBLE_EQ(p.factorX, c.fx);
            EXPECT_DOUBLE_EQ(p.factorY, c.fy);
        }
    }
    // A sheared cell: the edges are the straight lines between the corners.
    g.at(1, 1).xpixel = 14;
    g.at(1, 2).xpixel = 18;
    const TClickpointStuff p = locateClickCell(g, 12, 15);
    EXPECT_EQ(p.i, 0);
    EXPECT_EQ(p.j, 1);
    EXPECT_DOUBLE_EQ(p.factorX, 0.75);
    // Corners on one pixel column: no cell.
    TDeformedSectionGrid flat = regularGrid(2, 2);
    flat.at(1, 0).xpixel = flat.at(1, 1).xpixel = 0;
    EXPECT_EQ(locateClickCell(flat, 0, 5).i, -1);
}

TCrossSectionInput deformedInput(const IQVField& f, const TDeformedSectionGrid& g, bool crossDef)
{
    TCrossSectionInput in;
    in.field = &f;
    in.plane = TPlaneKind::xz;
    in.imageWidth = 100;
    in.imageHeight = 60;
    in.deformed = true;
    in.crossDef = crossDef;
    in.grid = &g;
    in.exponents = {-6, -6};
    return in;
}

TEST(DeformedCrossSections, AlongTheDeformedGridLinesThroughTheCell)
{
    const auto f = test::makeField(
        3, 1, 3, [](int, int, int) { return 0.0; }, 10, 1, 3, 0, 0, 0.5, 2.5);
    const TDeformedSectionGrid g = regularGrid(3, 3);
    TCrossSectionLogic logic;
    const TCrossSectionResult r = logic.updateCrossSections(deformedInput(*f, g, true), 0, 5, 15, false);
    ASSERT_EQ(r.upper.size(), 3u);
    ASSERT_EQ(r.lower.size(), 3u);
    // Upper: halfway between rows 1 and 2, positions from the x start 1.
    EXPECT_EQ(r.upper[2], std::make_pair(3.0, 21.5));
    EXPECT_EQ(*r.upperMarker, std::make_pair(1.5, 6.5));
    // Lower: halfway between columns 0 and 1, positions from the z start 0.5.
    EXPECT_EQ(r.lower[0], std::make_pair(0.5, 5.0));
    EXPECT_EQ(*r.lowerMarker, std::make_pair(2.0, 6.5));
    EXPECT_EQ(logic.lastClickXIndex(), 0);
    EXPECT_EQ(logic.lastClickYIndex(), 1);
    EXPECT_EQ(r.xLabel, withSeparatorCopy("x = 1.500 \xC2\xB5m"));

    // The next frame: the body moved by 3 pixels; the section stays in the cell.
    const TDeformedSectionGrid moved = regularGrid(3, 3, 3);
    const TCrossSectionResult again =
        logic.updateCrossSections(deformedInput(*f, moved, true), 0, -1, 1, true);
    EXPECT_EQ(again.x, 8);
    EXPECT_EQ(again.y, 15);
    EXPECT_EQ(*again.upperMarker, *r.upperMarker);
    EXPECT_EQ(logic.lastClickXIndex(), 0);
}

// A click in the last cell stores its left column (nI - 2); repeated on a
// grid with fewer columns, the stored cell is clamped to the new last cell
// (nI - 2 again, so that its right column i + 1 exists).
TEST(DeformedCrossSections, RepeatingOnASmallerGridTakesItsLastCell)
{
    const auto wide = test::makeField(
        5, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 4, 0, 0, 0, 2);
    const auto narrow = test::makeField(
        3, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 2, 0, 0, 0, 2);
    const TDeformedSectionGrid g5 = regularGrid(5, 3), g3 = regularGrid(3, 3);
    TCrossSectionLogic logic;
    logic.updateCrossSections(deformedInput(*wide, g5, true), 0, 35, 5, false);
    ASSERT_EQ(logic.lastClickXIndex(), 3);
    ASSERT_EQ(logic.lastClickYIndex(), 0);
    const TCrossSectionResult again =
        logic.updateCrossSections(deformedInput(*narrow, g3, true), 0, -1, -1, true);
    // The mean of columns 1 and 2 (pixels 10, 20) and rows 0 and 1 (0, 10).
    EXPECT_EQ(again.x, 15);
    EXPECT_EQ(again.y, 5);
}

TEST(DeformedCrossSections, RepeatingWithoutAnEarlierClickTakesNoPixel)
{
    const auto f = test::makeField(3, 1, 3, [](int, int, int) { return 0.0; });
    const TDeformedSectionGrid g = regularGrid(3, 3);
    TCrossSectionLogic logic;
    const TCrossSectionResult r = logic.updateCrossSections(deformedInput(*f, g, true), 0, -1, 1, true);
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(r.y, -1);
    EXPECT_FALSE(r.upperMarker);
}

// Five columns; the first two lie above pixel row 15 (the row leaves the
// body at the left), the others reach down to 20.
TDeformedSectionGrid bodyLeavingAtTheLeft()
{
    TDeformedSectionGrid g = regularGrid(5, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            g.at(i, j).ypixel = j;
    return g;
}

TEST(DeformedCrossSections, APixelRowSkipsColumnsOutsideTheBodyWithoutShiftingTheMarker)
{
    const auto f = test::makeField(
        5, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 4, 0, 0, 0, 2);
    const TDeformedSectionGrid g = bodyLeavingAtTheLeft();
    TCrossSectionLogic logic;
    const TCrossSectionResult r = logic.updateCrossSections(deformedInput(*f, g, false), 0, 35, 15, false);
    ASSERT_EQ(r.upper.size(), 3u); // columns 2, 3, 4
    EXPECT_EQ(r.upper[0], std::make_pair(2.0, 21.5));
    // Between columns 3 and 4 at a half.
    ASSERT_TRUE(r.upperMarker);
    EXPECT_EQ(*r.upperMarker, std::make_pair(3.5, 36.5));
    // The stored crossing is the grid column left of the click, so that the
    // repeated section falls into the same cell.
    EXPECT_EQ(logic.lastClickXIndex(), 3);
    const TCrossSectionResult again = logic.updateCrossSections(deformedInput(*f, g, false), 0, -1, -1, true);
    EXPECT_EQ(again.x, 35);
    EXPECT_EQ(*again.upperMarker, *r.upperMarker);
}

TEST(DeformedCrossSections, NeighboursOnTheCrossingPixelTakeTheGridPoint)
{
    const auto f = test::makeField(
        3, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 2, 0, 0, 0, 2);
    TDeformedSectionGrid g = regularGrid(3, 3);
    // Row 1 of column 0 and of column 1 share the pixel column 10 of the
    // click; column 0 meets the pixel row further down, left of the click.
    g.at(0, 1).xpixel = 10;
    g.at(0, 2).xpixel = 5;
    g.at(1, 0).xpixel = g.at(1, 1).xpixel = g.at(1, 2).xpixel = 10;
    g.at(1, 1).ypixel = 16;
    TCrossSectionLogic logic;
    const TCrossSectionResult r = logic.updateCrossSections(deformedInput(*f, g, false), 0, 10, 15, false);
    ASSERT_GE(r.upper.size(), 2u);
    ASSERT_TRUE(r.upperMarker);
    EXPECT_EQ(*r.upperMarker, r.upper[1]);
}

TEST(DeformedCrossSections, CaptionsMapTheClickIntoTheBodyRange)
{
    const auto f = test::makeField(
        3, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 10, 0, 0, 0, 6);
    const TDeformedSectionGrid g = regularGrid(3, 3);
    TCrossSectionInput in = deformedInput(*f, g, true);
    in.imageWidth = 101;
    in.imageHeight = 61;
    in.maxDefY = 9; // the body reaches 9 µm deep
    TCrossSectionLogic logic;
    TCrossSectionResult r = logic.updateCrossSections(in, 0, 50, 30, false);
    EXPECT_EQ(r.upperCaption, withSeparatorCopy("cross section through: z=4.500 \xC2\xB5m"));
    EXPECT_EQ(r.lowerCaption, withSeparatorCopy("cross section through: x=5.000 \xC2\xB5m"));
    // The indenter strip (1/6 of the picture) is taken off first.
    in.indenterDrawn = true;
    r = logic.updateCrossSections(in, 0, 50, 10, false);
    EXPECT_EQ(r.upperCaption, withSeparatorCopy("cross section through: z=0.000 \xC2\xB5m"));
}

TEST(DeformedCrossSections, MarkLinesFollowTheGridOrCrossThePicture)
{
    const TDeformedSectionGrid g = regularGrid(3, 3);
    const TMarkLines lines = deformedMarkLines(g, locateClickCell(g, 5, 15), true, 5, 15, 100, 60);
    ASSERT_EQ(lines.row.size(), 3u);
    EXPECT_EQ(lines.row[1], std::make_pair(10, 15));
    ASSERT_EQ(lines.column.size(), 3u);
    EXPECT_EQ(lines.column[2], std::make_pair(5, 20));
    const TMarkLines straight = deformedMarkLines(g, {}, false, 5, 15, 100, 60);
    EXPECT_EQ(straight.row, (std::vector<std::pair<int, int>>{{0, 15}, {99, 15}}));
    EXPECT_EQ(straight.column, (std::vector<std::pair<int, int>>{{5, 0}, {5, 59}}));
}

TEST(CrossSectionMarks, FourRectanglesOutsideTheEdges)
{
    const auto m = positionMarkRects(100, 50, 400, 300, 20, 30);
    ASSERT_EQ(m.size(), 4u);
    const int expected[4][4] = {{115, 42, 10, 8}, {92, 75, 8, 10}, {115, 350, 10, 8}, {500, 75, 8, 10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(m[k].left, expected[k][0]);
        EXPECT_EQ(m[k].top, expected[k][1]);
        EXPECT_EQ(m[k].width, expected[k][2]);
        EXPECT_EQ(m[k].height, expected[k][3]);
    }
}

TEST(CrossSectionMarks, ThePopupPointLeavesTheIndenterStripAndFollowsTheStretch)
{
    EXPECT_EQ(popupPixel(100, 60, 600, true, 6, true, 400, 300, 800, 600), std::make_pair(200, 300));
    EXPECT_EQ(popupPixel(100, 60, 600, false, 6, false, 400, 300, 800, 600), std::make_pair(100, 60));
}

TEST(CrossSectionAxes, ExponentsAreEngineeringMultiplesOfThree)
{
    const double cases[][3] = {{0, 100, -6}, {0, 1000, -3}, {0, 5, -6},
                               {0, 0.5, -9}, {0, 0, -6},    {-2000, 10, -3}};
    for (const auto& c : cases)
        EXPECT_EQ(axisExponent(c[0], c[1]), int(c[2])) << c[0] << " " << c[1];
    const auto f = test::makeField(
        3, 1, 3, [](int, int, int) { return 0.0; }, 10, 0, 100, 0, 0, 0, 0.5);
    EXPECT_EQ(computeAxisExponents(*f, TPlaneKind::xz, 900).bottomExp, -3);
    EXPECT_EQ(computeAxisExponents(*f, TPlaneKind::xz, 900).leftExp, -9);
    EXPECT_EQ(computeAxisExponents(*f, TPlaneKind::xy, 900).bottomExp, -6);
}

TEST(CrossSectionAxes, WideningMovesBothEndsOutwardsByTheirSign)
{
    const double cases[][4] = {{-2, 3, -2.2, 3.3}, {2, 5, 1.8, 5.5}, {-5, -2, -5.5, -1.8}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        const auto [lo, hi] = widenAxisRange(c[0], c[1]);
        EXPECT_DOUBLE_EQ(lo, c[2]);
        EXPECT_DOUBLE_EQ(hi, c[3]);
    }
}

TEST(CrossSectionAxes, TextsAndRangesOfBothGraphs)
{
    const auto f = gridField();
    TCrossSectionInput in = regularInput(*f, TPlaneKind::yz);
    TSectionAxes a = sectionAxes(in);
    EXPECT_EQ(a.xLabel, "y:");
    EXPECT_EQ(a.yLabel, "z:");
    EXPECT_EQ(a.upperBottomCaption, "y (\xC2\xB5m)");
    EXPECT_EQ(a.lowerBottomCaption, "z (\xC2\xB5m)");
    EXPECT_DOUBLE_EQ(a.upperMax, 3);
    EXPECT_DOUBLE_EQ(a.lowerMax, 2);
    in.plane = TPlaneKind::xz;
    in.deformed = true;
    in.minDefX = -1;
    in.maxDefX = 5;
    in.maxDefY = 2.5;
    in.stepX = 10;
    a = sectionAxes(in);
    EXPECT_EQ(a.xLabel, "x:");
    EXPECT_DOUBLE_EQ(a.upperMin, 9);
    EXPECT_DOUBLE_EQ(a.upperMax, 15);
    EXPECT_DOUBLE_EQ(a.lowerMax, 2.5);
}

// An animation input page that records the step it was asked for.
class StepPage : public TNullAniInput {
public:
    double getXPosForStep(int aStep) override
    {
        asked = aStep;
        return 7.5;
    }
    int asked = -1;
};

TEST(CrossSectionSteps, TheStepPositionComesFromTheListOrTheInputPage)
{
    TAnimationList list;
    for (double x : {3.0, 2.0, 1.0}) { // stored last step first
        TAniListItem item;
        item.x = x;
        list.addAniToList(item);
    }
    StepPage page;
    TStepXContext c;
    c.list = &list;
    c.steps = 3;
    EXPECT_EQ(getAniStepXPosition(c, 0, page), 0.0); // not animating
    c.animationMode = true;
    EXPECT_EQ(getAniStepXPosition(c, 0, page), 1.0);
    EXPECT_EQ(getAniStepXPosition(c, 2, page), 3.0);
    c.scratchAnimation = true;
    EXPECT_EQ(getAniStepXPosition(c, 2, page), 0.0); // scratch module not in use
    c.scratchModuleUsed = true;
    EXPECT_EQ(getAniStepXPosition(c, 0, page), 7.5);
    EXPECT_EQ(page.asked, 2);
    c.calculatedField = true;
    EXPECT_EQ(getAniStepXPosition(c, 1, page), 2.0);
}

TEST(CrossSectionCompare, AxisCodesOfTheTwoCurves)
{
    EXPECT_EQ(compareAxisCode(TPlaneKind::xy, true), 1);
    EXPECT_EQ(compareAxisCode(TPlaneKind::xz, true), 1);
    EXPECT_EQ(compareAxisCode(TPlaneKind::yz, true), 2);
    EXPECT_EQ(compareAxisCode(TPlaneKind::xy, false), 2);
    EXPECT_EQ(compareAxisCode(TPlaneKind::xz, false), 3);
    EXPECT_EQ(compareAxisCode(TPlaneKind::yz, false), 3);
}

} // namespace
} // namespace lamivex

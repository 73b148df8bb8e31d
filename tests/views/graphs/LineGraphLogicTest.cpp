/*
 * Checks the free functions that work out legend tables, legend corners, error ellipses and axis
 * numbers for the line graph. Each test passes plain numbers in and compares the result with
 * values worked out by hand, so no graph or widget is created. The tests share no state and may
 * run in any order.
 */
#include "views/graphs/Legend.h"
#include "views/graphs/LineGraph.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using P = TQVLineGraphLegendPosition;

TEST(LegendTable, CornersRowPitchAndMarkerColumn)
{
    // Rectangles are left, top, right, bottom. The table keeps 6 pixels from the field's edges: on
    // the right 280 - 6 = 274, at the bottom 160 - 6 = 154.
    const TGraphRect field{50, 10, 280, 160};
    // h = 13: dy = 15, marker column m = 15 + 7 + 1 = 23, width = 40 + 23 + 7 = 70, height 2 * 15.
    struct Case {
        P corner;
        TGraphRect table;
    } cases[] = {
        {P::LEGEND_UPPER_LEFT, {56, 16, 126, 46}},
        {P::LEGEND_UPPER_RIGHT, {204, 16, 274, 46}},
        {P::LEGEND_LOWER_LEFT, {56, 124, 126, 154}},
        {P::LEGEND_LOWER_RIGHT, {204, 124, 274, 154}},
    };
    for (const auto& c : cases) {
        const auto l = computeLegendTable(field, c.corner, 2, 40, 13);
        EXPECT_EQ(l.table, c.table) << static_cast<int>(c.corner);
        EXPECT_EQ(l.rowPitch, 15);
        // The marker starts one pixel inside the table and is 23 wide and 13 high, the column
        // width m and the text height h.
        EXPECT_EQ(l.firstMarker,
                  (TGraphRect{c.table.left + 1, c.table.top + 1, c.table.left + 24, c.table.top + 14}));
    }
    // A legend without entries answers a row pitch of 0 instead of 15.
    EXPECT_EQ(computeLegendTable(field, P::LEGEND_LOWER_RIGHT, 0, 40, 13).rowPitch, 0);
}

TEST(LegendPosition, FirstCheckedCornerElseLowerRight)
{
    EXPECT_EQ(legendPositionOf(true, true, true), P::LEGEND_UPPER_LEFT);
    EXPECT_EQ(legendPositionOf(false, true, true), P::LEGEND_UPPER_RIGHT);
    EXPECT_EQ(legendPositionOf(false, false, true), P::LEGEND_LOWER_LEFT);
    EXPECT_EQ(legendPositionOf(false, false, false), P::LEGEND_LOWER_RIGHT);
}

TEST(ErrorEllipse, ColumnsNarrowAndGrowTowardsTheCentre)
{
    // x from 10 to 20 (rx = 5), y from 40 to 20 (ry = 10, centre row 30).
    const auto cols = errorEllipseColumns(10, 20, 40, 20);
    // Each column moves both ends in by one pixel, from 10..20 down to 15..15, which makes rx + 1
    // = 6 columns.
    ASSERT_EQ(cols.size(), 6u);
    EXPECT_EQ(cols[0].x1, 10);
    EXPECT_EQ(cols[0].x2, 20);
    EXPECT_DOUBLE_EQ(cols[0].u, 0);
    EXPECT_EQ(cols[5].x1, 15);
    EXPECT_EQ(cols[5].x2, 15);
    // u is the distance from the centre row: 0 at the full width, ry = 10 where the column has
    // shrunk to the centre.
    EXPECT_DOUBLE_EQ(cols[5].u, 10);
    EXPECT_DOUBLE_EQ(cols[5].yc, 30);
    for (std::size_t i = 1; i < cols.size(); ++i)
        EXPECT_GT(cols[i].u, cols[i - 1].u);
    // An ellipse without width or without height has no columns.
    EXPECT_TRUE(errorEllipseColumns(10, 10, 40, 20).empty());
    EXPECT_TRUE(errorEllipseColumns(10, 20, 30, 30).empty());
}

TEST(AxisNumbers, AtMostTheGivenDecimalsWithoutTrailingZeros)
{
    // The separator is asked for at run time, so the expected texts hold under any locale.
    const std::string s(1, getDecimalSeparator());
    struct Case {
        double v;
        int d;
        std::string text;
    } cases[] = {
        {0, 3, "0"},       {1.5, 3, "1" + s + "5"}, {0.12345, 3, "0" + s + "123"}, {12345.0, 3, "12345"},
        {-0.0001, 3, "0"}, {2.005, 2, "2"},         {-7.25, 2, "-7" + s + "25"},   {1e6, 3, "1000000"},
    };
    // Rounding comes before the zeros are cut: 2.005 with two decimals ends as "2", and -0.0001
    // loses its sign together with its digits.
    for (const auto& c : cases)
        EXPECT_EQ(formatAxisNumber(c.v, c.d), c.text) << c.v;
}

} // namespace
} // namespace lamivex

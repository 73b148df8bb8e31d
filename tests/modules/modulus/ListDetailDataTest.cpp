/*
 * Checks a table of two value columns with names in front and two statistics rows, average and
 * deviation, at the end. Values and units come from two data containers, the corner heading from
 * the constructor. Row 0 holds the headings and is not part of the row count.
 */
#include "modules/modulus/ListDetailData.h"

#include "persistence/ValueFormatting.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(ListDetailData2Axis, NoXValuesGiveTheTwoStatisticsRows)
{
    TListDetailData2Axis table("hardness");
    table.setData(createDataContainer(createIndentationDepthDataUnit()),
                  createDataContainer(createIndentationLoadDataUnit()));
    EXPECT_EQ(table.getRowCount(), 2);
    EXPECT_EQ(table.getColumnCount(), 3);
    EXPECT_EQ(table.getData(0, 0), "hardness");
    EXPECT_EQ(table.getData(0, 1), "depth (m)");
    EXPECT_EQ(table.getData(0, 2), "load (N)");
    EXPECT_EQ(table.getData(1, 0), "average");
    EXPECT_EQ(table.getData(2, 0), "deviation");
    EXPECT_EQ(table.getData(2, 1), floatToStrFixed(0.0));
}

TEST(ListDetailData2Axis, ValuesNamesAndStatisticsKeepNamesWhenNoneGiven)
{
    auto x = createDataContainer(createIndentationDepthDataUnit());
    auto y = createDataContainer(createIndentationLoadDataUnit());
    // The second column is ten times the first, so a swapped column shows at once.
    for (double v : {1.0, 2.0, 3.0}) {
        x->addValue(v);
        y->addValue(10 * v);
    }
    // The statistics are calculated on the containers before the table gets them.
    x->calcAverageAndDeviation();
    y->calcAverageAndDeviation();
    const std::vector<std::string> names{"m1", "m2", "m3"};
    TListDetailData2Axis table("E");
    table.setData(x, y, &names);
    table.setData(x, y); // names kept
    // Three values plus two statistics rows. The average of 1, 2 and 3 is in row 4, the deviation
    // in row 5, and row 6 gives an empty text.
    ASSERT_EQ(table.getRowCount(), 5);
    EXPECT_EQ(table.getData(2, 0), "m2");
    EXPECT_EQ(table.getData(3, 2), floatToStrFixed(30.0));
    EXPECT_EQ(table.getData(4, 1), floatToStrFixed(2.0));
    EXPECT_EQ(table.getData(5, 2), floatToStrFixed(y->getDeviation()));
    EXPECT_EQ(table.getData(6, 0), "");
}

} // namespace
} // namespace lamivex

/*
 * Checks the lookups between list indexes, line colours and point kinds, and the routine that
 * fills a list of layers. The lookups are tested from small tables of input and expected result;
 * the list routine runs against an in-memory list control, so no widget is needed.
 */
#include "views/common/GraphStyles.h"

#include "ViewsCommonTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(GraphStyles, IndexedLineColourCyclesOverTwelve)
{
    // The cycle covers entries 0 to 11: index 12 gives black again although the table has an entry
    // 12, and 25 = 2 * 12 + 1 gives the colour of index 1.
    const struct {
        int index;
        TNativeColor color;
    } cases[] = {{0, 0x000000},  {1, 0xFF0000},  {5, 0x0000FF}, {11, 0x800000},
                 {12, 0x000000}, {13, 0xFF0000}, {25, 0xFF0000}};
    for (const auto& c : cases)
        EXPECT_EQ(getIndexedLineColor(c.index), c.color) << c.index;
}

TEST(GraphStyles, LineColourIndexOfTableColours)
{
    // A colour without an entry, here 0x123456, gets index 0, the same as black.
    const struct {
        TNativeColor color;
        int index;
    } cases[] = {{0x000000, 0}, {0xFF0000, 1}, {0x0000FF, 5}, {0xF0CAA6, 7}, {0x00BBFF, 12}, {0x123456, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(getLineColorIndex(c.color), c.index) << std::hex << c.color;
    // Orange is RGB 255, 187, 0 in the core's byte order.
    EXPECT_EQ(redOf(standardLineColors[12]), 255);
    EXPECT_EQ(greenOf(standardLineColors[12]), 187);
    EXPECT_EQ(blueOf(standardLineColors[12]), 0);
}

TEST(GraphStyles, PointKindIndex)
{
    EXPECT_EQ(getPointKindIndex(TQVPointKind::QVPK_CUSTOM), 0);
    EXPECT_EQ(getPointKindIndex(TQVPointKind::QVPK_CROSS), 1);
    EXPECT_EQ(getPointKindIndex(TQVPointKind::QVPK_TRIANGLE), 6);
    for (std::size_t i = 0; i < standardPointStyles.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(standardPointStyles[i]), i);
}

TEST(GraphStyles, LayerListEndsWithSubstrate)
{
    test::RecordingItemList list;
    // Filling has to replace this entry, not append to it.
    list.addItem("old");
    fillLayerComboBox(&list, 2);
    EXPECT_EQ(list.items, (std::vector<std::string>{"layer 1", "layer 2", "substrate"}));
    EXPECT_EQ(list.index, 0);
    fillLayerComboBox(&list, 0);
    EXPECT_EQ(list.items, std::vector<std::string>{"substrate"});
    // A null list is accepted; the call just has to return.
    fillLayerComboBox(nullptr, 3);
}

} // namespace
} // namespace lamivex

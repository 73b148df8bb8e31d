/*
 * Checks the filling of a choice list with the long names of the 33 field components. Item i
 * stands for component i + 1, so the order is part of the contract.
 */
#include "views/common/FieldComponentList.h"

#include "ViewsCommonTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(FieldComponentList, ThirtyThreeLongNames)
{
    test::RecordingItemList list;
    // A selection set beforehand shows that filling resets it to -1, no selection.
    list.index = 4;
    fillFieldComponentComboBox(&list);
    // The second call must replace the items; appending would leave 66.
    fillFieldComponentComboBox(&list);
    ASSERT_EQ(list.items.size(), 33u);
    EXPECT_EQ(list.index, -1);
    const struct {
        int item;
        const char* text;
    } cases[] = {{0, "normal stress in x-direction"},
                 {6, "1st invariant of stresstensor"},
                 {9, "von Mises stress"},
                 {15, "displacement in z-direction"},
                 {25, "1st maindeformation"},
                 {29, "2nd invariant of stress deviator tensor"},
                 {32, "hydrostatic strain"}};
    for (const auto& c : cases)
        EXPECT_EQ(list.items[static_cast<std::size_t>(c.item)], c.text);
    // A null list must be accepted without a crash.
    fillFieldComponentComboBox(nullptr);
}

TEST(FieldComponentList, RestrictedBuildMarksAllButTwo)
{
    test::RecordingItemList list;
    fillFieldComponentComboBox(&list, true);
    ASSERT_EQ(list.items.size(), 33u);
    const std::string suffix = " (disabled)";
    for (std::size_t i = 0; i < 33; ++i) {
        // The length is compared first because the subtraction is unsigned and would wrap for a
        // shorter name.
        const bool marked =
            list.items[i].size() > suffix.size() &&
            list.items[i].compare(list.items[i].size() - suffix.size(), suffix.size(), suffix) == 0;
        // Items 0 and 9, the normal stress in x and the von Mises stress, stay unmarked.
        EXPECT_EQ(marked, i != 0 && i != 9) << i;
    }
    EXPECT_EQ(list.items[1], "normal stress in y-direction (disabled)");
}

} // namespace
} // namespace lamivex

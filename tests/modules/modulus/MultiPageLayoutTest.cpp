#include "modules/modulus/MultiPageLayout.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(MultiPageLayout, ButtonsStandInARowFromTheirIndex)
{
    TMultiPageLayout layout;
    layout.addPage("load depth", true);
    layout.addPage("values", true);
    const int third = layout.addPage("quality", false);
    EXPECT_EQ(layout.buttons()[third].left, 208);
    EXPECT_EQ(layout.buttons()[third].width, 96);
    EXPECT_FALSE(layout.buttons()[third].enabled);
    layout.setButtonSize(72);
    const int fourth = layout.addPage("hardness", true);
    EXPECT_EQ(layout.buttons()[fourth].width, 68);
    EXPECT_EQ(layout.buttons()[fourth].left, 3 * 72 + 8);
    EXPECT_EQ(layout.getActivePage(), 0);
}

TEST(MultiPageLayout, PageButtonsSelectAndHighlightNonTabbedOnesNever)
{
    TMultiPageLayout layout;
    const int errors = layout.addNonTabbedPage("errors");
    const int load = layout.addPage("load depth", true);
    const int values = layout.addPage("values", true);
    const int more = layout.addNonTabbedPage("more");
    EXPECT_EQ(layout.buttons()[errors].tag, 101);
    EXPECT_EQ(layout.buttons()[more].tag, 102);
    EXPECT_EQ(layout.buttons()[load].tag, 0);
    EXPECT_EQ(layout.buttons()[values].tag, 1);
    EXPECT_EQ(layout.buttons()[values].left, 208); // placed by its index among all buttons

    EXPECT_TRUE(layout.clickButton(values));
    EXPECT_EQ(layout.getActivePage(), 1);
    EXPECT_TRUE(layout.buttons()[values].highlighted);
    EXPECT_FALSE(layout.buttons()[load].highlighted);
    EXPECT_FALSE(layout.clickButton(errors));
    EXPECT_EQ(layout.getActivePage(), 1);
    EXPECT_TRUE(layout.buttons()[values].highlighted);
    EXPECT_FALSE(layout.buttons()[errors].highlighted);
}

TEST(MultiPageLayout, AlignAfterHidingAndTheGroupDesign)
{
    TMultiPageLayout layout;
    layout.addPage("a", true);
    layout.addPage("b", true);
    const int c = layout.addPage("c", true);
    layout.setButtonVisible(1, false);
    layout.alignButtons();
    EXPECT_EQ(layout.buttons()[c].left, 8 + 96 + 8);
    EXPECT_EQ(layout.buttons()[0].left, 8);

    EXPECT_FALSE(layout.setGroupDesign()); // no non-tabbed button
    TMultiPageLayout grouped;
    grouped.addNonTabbedPage("open");
    grouped.addNonTabbedPage("save");
    const int first = grouped.addPage("list", true);
    const int second = grouped.addPage("map", true);
    ASSERT_TRUE(grouped.setGroupDesign());
    EXPECT_EQ(grouped.buttons()[first].group, TMultiPageButton::Group::Right);
    EXPECT_EQ(grouped.buttons()[first].left, 4);
    EXPECT_EQ(grouped.buttons()[second].left, 104);
    EXPECT_EQ(grouped.buttons()[1].group, TMultiPageButton::Group::Left);
    EXPECT_EQ(grouped.buttons()[1].left, 108);
    EXPECT_EQ(grouped.getLeftGroupWidth(), 108 + 96 + 4);
    EXPECT_TRUE(grouped.groupsShown());
}

} // namespace
} // namespace lamivex

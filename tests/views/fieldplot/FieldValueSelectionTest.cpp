/*
 * Runs the value and position selection against lists, controls and a parent kept in memory, and
 * checks the line sketch of the section cube. A test sets up the page and the parent, lets
 * initDesign fill the value list from a field, then picks a dimension, which fills the position
 * list. User choices arrive through valueSelected, and the counters in the parent show whether the
 * view was told. List indexes start at 0 while field value numbers start at 1, and the two do not
 * run in step to the end of the list.
 */
#include "views/fieldplot/FieldValueSelection.h"

#include "FieldPlotTestSupport.h"
#include "core/params/MaterialParam.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lamivex {
namespace {

using test::makeField;

// Stands in for a list control. Setting the index raises no event and checks no range, so a test
// sees exactly what the logic wrote, while reading an item outside the list throws.
class ItemList : public IStringItemList {
public:
    std::vector<std::string> items;
    // -1 means that nothing is selected; clearing the list returns to it.
    int index = -1;
    void clearItems() override
    {
        items.clear();
        index = -1;
    }
    void addItem(const std::string& text) override { items.push_back(text); }
    int getItemCount() const override { return static_cast<int>(items.size()); }
    std::string getItem(int i) const override { return items.at(static_cast<std::size_t>(i)); }
    void setItemIndex(int i) override { index = i; }
    int getItemIndex() const override { return index; }
};

// Remembers the last state it was given. Both lists start enabled, so a false later on proves that
// the logic switched one off.
class Controls : public IFieldValueAndPosSelectionControls {
public:
    bool valueEnabled = true, positionEnabled = true, positionHidden = false;
    std::string positionCaption, valueCaption;
    void setValueListEnabled(bool e) override { valueEnabled = e; }
    void setPositionListEnabled(bool e) override { positionEnabled = e; }
    void setPositionCaptionText(const std::string& c) override { positionCaption = c; }
    void setFieldValueCaptionText(const std::string& c) override { valueCaption = c; }
    void hidePositionControls() override { positionHidden = true; }
};

class Parent : public IFieldValueAndPosSelectionParent {
public:
    int values = 0, positions = 0;
    void fieldValueChanged() override { ++values; }
    void positionValueChanged() override { ++positions; }
};

struct Selection {
    ItemList valueList, positionList;
    Controls controls;
    Parent parent;
    // Members are initialized in the order of their declaration, so the lists and controls must
    // stay above the logic that receives them.
    TFieldValueAndPosSelectionLogic logic{valueList, positionList, controls};
    Selection(bool restricted)
    {
        logic.createPage(restricted);
        logic.setComponentParent(&parent);
    }
};

TEST(FieldValueSelection, RestrictedListSnapsBackWithoutTellingTheView)
{
    auto f = makeField(3, 1, 2, [](int, int, int) { return 0.0; });
    Selection s(true);
    s.logic.initDesign(*f, true);
    ASSERT_EQ(s.valueList.items.size(), 33u);
    EXPECT_EQ(s.valueList.items[0].find("(disabled)"), std::string::npos);
    EXPECT_NE(s.valueList.items[5].find(" (disabled)"), std::string::npos);
    EXPECT_EQ(s.valueList.items[9].find("(disabled)"), std::string::npos);
    // The index is set by hand first, because a real list has already moved its selection when it
    // reports the choice.
    s.valueList.index = 9;
    s.logic.valueSelected(9);
    EXPECT_EQ(s.parent.values, 1);
    s.valueList.index = 5;
    s.logic.valueSelected(5);
    // Entry 5 is disabled in restricted mode, so the list returns to entry 9 and the count stays
    // at 1. Entry 9 stands for field value 10.
    EXPECT_EQ(s.valueList.index, 9);
    EXPECT_EQ(s.parent.values, 1);
    EXPECT_EQ(s.logic.getSelectedFieldValue(), 10);
}

TEST(FieldValueSelection, DesignListsAndSettings)
{
    auto f = makeField(
        3, 1, 2, [](int, int, int) { return 0.0; }, 10, 0, 1, 0, 0, 0, 2.5);
    Selection s(false);
    s.logic.initDesign(*f, false);
    s.logic.initDesign(*f, true); // nothing chosen yet: the view is not told
    EXPECT_EQ(s.parent.values, 0);
    s.logic.setSelectedFieldValue(40);
    // Value 40 is the last of the 33 entries, so its index cannot be computed as number minus one,
    // as it can for value 10.
    EXPECT_EQ(s.valueList.index, 32);
    s.logic.initDesign(*f, true);
    // One notice in total for choosing the value and for the new design.
    EXPECT_EQ(s.parent.values, 1);
    EXPECT_EQ(s.logic.getFieldValueAsText(10), f->getComponentNames()[9]);

    s.logic.setXZDimension(); // one xz plane: one entry, disabled
    EXPECT_EQ(s.positionList.items, std::vector<std::string>{"0"});
    EXPECT_EQ(s.positionList.index, 0);
    EXPECT_FALSE(s.controls.positionEnabled);
    EXPECT_EQ(s.controls.positionCaption, "y:");
    s.logic.setXYDimension(); // no xy planes in a field with one y point
    EXPECT_FALSE(s.logic.positionSelectionPossible());
    EXPECT_EQ(s.controls.positionCaption, "depth:");

    auto g = makeField(3, 3, 2, [](int, int, int) { return 0.0; });
    s.logic.initDesign(*g, false);
    s.logic.setYZDimension();
    EXPECT_EQ(s.positionList.items.size(), 3u);
    EXPECT_TRUE(s.controls.positionEnabled);
    EXPECT_EQ(s.controls.positionCaption, "x:");
    auto ini = createMemoryIniFile();
    s.logic.setSelectedPositionIndex(2);
    s.logic.saveSettings(*ini, "graph3d");
    Selection other(false);
    other.logic.initDesign(*g, false);
    // The position list must be filled before the settings are loaded, since the stored index is
    // accepted only if the list has such an entry.
    other.logic.setYZDimension();
    other.logic.loadSettings(*ini, "graph3d");
    EXPECT_EQ(other.valueList.index, 32);
    EXPECT_EQ(other.positionList.index, 2);
    // No section is named here: the write relies on graph3d still being active after the load
    // above.
    ini->writeIntegerValue("depth_index", 7); // beyond the list: no selection
    other.logic.loadSettings(*ini, "graph3d");
    EXPECT_EQ(other.positionList.index, -1);
}

TEST(FieldValueSelection, DesignBeforeCreationSaysSoAndStillWorks)
{
    auto f = makeField(3, 1, 2, [](int, int, int) { return 0.0; });
    ItemList values, positions;
    Controls controls;
    TFieldValueAndPosSelectionLogic logic(values, positions, controls);
    // createPage was not called. Searching backwards from position 0 can match only at the start,
    // so this tests that the message begins with the given text.
    EXPECT_EQ(logic.initDesign(*f, false).rfind("not completely initialized: ", 0), 0u);
    EXPECT_EQ(values.items.size(), 33u);
}

// Compares all parts of a line, and the end points in their given order: the same line with its
// ends swapped does not match.
bool hasLine(const TCubeSketch& s, TCubeLine l)
{
    return std::any_of(s.lines.begin(), s.lines.end(), [&](const TCubeLine& o) {
        return o.x1 == l.x1 && o.y1 == l.y1 && o.x2 == l.x2 && o.y2 == l.y2 && o.color == l.color &&
               o.dotted == l.dotted;
    });
}

TEST(SectionCube, PlanesLinesAndLayerInterfaces)
{
    // The sketch maps each range to 70 pixels. The front face at y = -2 covers 20 to 90 across and
    // 40 to 110 down, and the middle plane at y = 0 starts at (38, 30).
    auto f = makeField(
        3, 3, 3, [](int, int, int) { return 0.0; }, 10, -2, 2, -2, 2, 0, 5);
    constexpr TColor red = 0x0000FF, black = 0x000000;
    // Without a position text there is no plane to draw, and the sketch reports itself empty.
    EXPECT_TRUE(sectionCubeLines(*f, nullptr, true, false, false, "", "").empty);
    TCubeSketch s = sectionCubeLines(*f, nullptr, false, true, false, "0", "");
    EXPECT_TRUE(hasLine(s, {38, 30, 108, 30, red}));
    EXPECT_TRUE(hasLine(s, {108, 30, 108, 100, red}));
    // Depth 2.5 is half of 5, so the line lies 35 pixels below the front edge at 40.
    s = sectionCubeLines(*f, nullptr, true, false, false, "2.5", "");
    EXPECT_TRUE(hasLine(s, {20, 75, 90, 75, red}));
    s = sectionCubeLines(*f, nullptr, false, false, true, "2", "");
    EXPECT_TRUE(hasLine(s, {125, 20, 90, 40, red}));
    // y = 2 at the back: h = -10, shift Round(-17.5) = -18.
    s = sectionCubeLines(*f, nullptr, false, true, false, "2", "");
    // 38 + 18 = 56 and 30 - 10 = 20. The right end at 126 is one pixel beyond the 125 of the yz
    // plane's back corner, because 17.5 was rounded up.
    EXPECT_TRUE(hasLine(s, {56, 20, 126, 20, red}));
    // Line along z at y = 0 and x = 0: dotted.
    s = sectionCubeLines(*f, nullptr, false, false, true, "0", "0");
    // x = 0 is the middle of 38 to 108, which gives 73.
    EXPECT_TRUE(hasLine(s, {73, 30, 73, 100, red, true}));

    // A layer bottom below the field's end is drawn at the surface.
    TMaterialParam m(6);
    m.setUsedLayers(2);
    m.setEnteredHeightValue(1, 2.5);
    m.setEnteredHeightValue(2, 3.0); // bottom 5.5 > z end 5
    // The plane at depth 1 falls on neither layer line, so the black lines cannot be confused with
    // the red one.
    s = sectionCubeLines(*f, &m, true, false, false, "1", "");
    EXPECT_TRUE(hasLine(s, {20, 75, 90, 75, black}));
    // Drawn to scale, a depth of 5.5 would land at 117, below the cube's lower edge at 110.
    EXPECT_TRUE(hasLine(s, {20, 40, 90, 40, black}));
}

} // namespace
} // namespace lamivex

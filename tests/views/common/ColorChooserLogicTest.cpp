/*
 * These tests cover the choice among five colour scheme buttons: the name given for the checked
 * one, loading and saving it as one boolean key per button, and the notices sent to the parent
 * component. An in-memory ini file stands in for a stored one, and a recording parent keeps the
 * notices in order. A change of the checked button notifies the parent whether it comes from a
 * click, from code or from a load.
 */
#include "views/common/ColorChooserLogic.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

using B = TChooseColorLogic;

class RecordingParent : public IColorGroupComponentParent {
public:
    std::vector<std::string> calls;
    void colorChanged() override { calls.push_back("colorChanged"); }
    void colorFoldImageClicked() override { calls.push_back("fold"); }
};

TEST(ColorChooserLogic, SchemeNameOfTheCheckedButton)
{
    // Names must match exactly, including case: "Rainbow" and the unknown "color3" both end at
    // gray, and isGraySelected agrees with that.
    const struct {
        const char* selected;
        const char* name;
        bool gray;
    } cases[] = {{"color1", "color1", false}, {"color2", "color2", false}, {"rainbow", "rainbow", false},
                 {"user", "user", false},     {"gray", "gray", true},      {"Rainbow", "gray", true},
                 {"color3", "gray", true},    {"", "gray", true}};
    for (const auto& c : cases) {
        TChooseColorLogic logic;
        logic.setSelectedColorConst(c.selected);
        EXPECT_EQ(logic.getColorConst(), c.name) << c.selected;
        EXPECT_EQ(logic.isGraySelected(), c.gray) << c.selected;
    }
    EXPECT_EQ(TChooseColorLogic().getColorConst(), "rainbow");
}

TEST(ColorChooserLogic, LoadsKeysInTableOrder)
{
    // The name alone can't tell a checked gray button from no checked button, since both give
    // "gray"; anyChecked separates them. A missing rainbow key counts as true, so the other
    // choices have to switch it off with color_rainbow=0.
    const struct {
        const char* text;
        const char* name;
        bool anyChecked;
    } cases[] = {
        {"[graph2d]\n", "rainbow", true},
        {"[graph2d]\ncolor_rainbow=0\n", "gray", false},
        {"[graph2d]\ncolor_gray=1\ncolor_rainbow=0\n", "gray", true},
        {"[graph2d]\ncolor_2=1\ncolor_rainbow=0\n", "color2", true},
        // Two true keys: the later one in the table wins.
        {"[graph2d]\ncolor_1=1\ncolor_user=1\ncolor_rainbow=0\n", "user", true},
    };
    for (const auto& c : cases) {
        auto ini = createMemoryIniFile();
        TextList lines;
        std::string text = c.text;
        // Each text must end in a newline. Without one, find gives npos, next + 1 wraps round to 0
        // and the loop starts over without end.
        for (std::size_t pos = 0, next; pos < text.size(); pos = next + 1) {
            next = text.find('\n', pos);
            lines.push_back(text.substr(pos, next - pos));
        }
        ini->setData(lines);
        TChooseColorLogic logic;
        // Starts from a scheme that no case expects, so a load that changes nothing would fail.
        logic.setSelectedColorConst("color1");
        logic.loadInputs(*ini, "graph2d");
        EXPECT_EQ(logic.getColorConst(), c.name) << c.text;
        bool any = false;
        for (int b = 0; b < B::kButtonCount; ++b)
            any = any || logic.isChecked(static_cast<B::Button>(b));
        EXPECT_EQ(any, c.anyChecked) << c.text;
    }
}

TEST(ColorChooserLogic, SavesAndLoadsBack)
{
    auto ini = createMemoryIniFile();
    TChooseColorLogic saved;
    saved.setSelectedColorConst("color2");
    saved.saveInputs(*ini, "graph2d");
    ini->setActiveSection("graph2d");
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check. The unchecked buttons need their explicit false too.
    EXPECT_FALSE(ini->readBooleanValue("color_gray", true));
    EXPECT_FALSE(ini->readBooleanValue("color_1", true));
    EXPECT_TRUE(ini->readBooleanValue("color_2", false));
    EXPECT_FALSE(ini->readBooleanValue("color_rainbow", true));
    EXPECT_FALSE(ini->readBooleanValue("color_user", true));
    TChooseColorLogic loaded;
    loaded.loadInputs(*ini, "graph2d");
    EXPECT_EQ(loaded.getColorConst(), "color2");
}

TEST(ColorChooserLogic, EventsReachTheParent)
{
    RecordingParent parent;
    TChooseColorLogic logic;
    // A click without a parent must still check the button; the click on the user button further
    // down then has to release it.
    logic.buttonClicked(B::kColor1); // no parent yet
    logic.setComponentParent(&parent);
    logic.buttonClicked(B::kUser);
    logic.userDefinedColorChanged();
    logic.contourPlotChanged();
    logic.colorFoldImageClicked();
    EXPECT_EQ(parent.calls,
              (std::vector<std::string>{"colorChanged", "colorChanged", "colorChanged", "fold"}));
    EXPECT_EQ(logic.getColorConst(), "user");
    EXPECT_FALSE(logic.isChecked(B::kColor1));
}

TEST(ColorChooserLogic, CheckingFromCodeTellsTheParentLikeAClick)
{
    RecordingParent parent;
    TChooseColorLogic logic;
    logic.setComponentParent(&parent);
    logic.setSelectedColorConst("rainbow"); // already checked
    EXPECT_TRUE(parent.calls.empty());
    logic.setSelectedColorConst("color2");
    EXPECT_EQ(parent.calls.size(), 1u);
    auto ini = createMemoryIniFile();
    logic.saveInputs(*ini, "graph2d");
    logic.loadInputs(*ini, "graph2d"); // nothing changes
    EXPECT_EQ(parent.calls.size(), 1u);
    logic.setSelectedColorConst("gray");
    logic.loadInputs(*ini, "graph2d");
    // One notice for each real change: color2, then gray, then the load that brings color2 back.
    // That load unchecks one button and checks another but counts once.
    EXPECT_EQ(parent.calls.size(), 3u);
    EXPECT_EQ(logic.getColorConst(), "color2");
}

} // namespace
} // namespace lamivex

/*
 * Drives the number edits through a fake control: the cases write text into its shared state, call
 * the key, enter and exit handlers, and read back the text and the events sent to a recording
 * caller. Entering remembers the text, leaving checks the new one, and the two kinds of edit
 * differ in how they repair it. A float is clamped into its range, while an integer out of range
 * goes back to the text found on entering.
 */
#include "EditTestSupport.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

using namespace lamivex;
using lamivex::test::FakeDecimalEditGUI;
using lamivex::test::RecordingCaller;

namespace {

// The shared state stands before the edit because members are built in this order and the edit's
// fake control is made from it.
struct FloatEdit {
    FakeDecimalEditGUI::Shared gui;
    TFloatEditComp edit{std::make_unique<FakeDecimalEditGUI>(gui)};
};

struct IntegerEdit {
    FakeDecimalEditGUI::Shared gui;
    TIntegerEditComp edit{std::make_unique<FakeDecimalEditGUI>(gui)};
};

// Separator-neutral text: "." in the cases stands for the program's separator.
std::string local(std::string s)
{
    return toLocalDecimalSeparator(s);
}

} // namespace

TEST(NumberEditKeys, FloatAndIntegerFilters)
{
    // The text is what the control holds before the key arrives.
    struct Case {
        const char* text;
        char32_t key;
        bool ctrl;
        bool floatAccepts;
        bool integerAccepts;
    };
    // The answer depends on the text already there: a comma is accepted after "25" but not after
    // "2.5", and an e after "13" but not after "1e3". Key 22 passes only with ctrl held, while 26
    // is refused even then.
    const Case cases[] = {
        {"12", U'7', false, true, true},    {"12", 8, false, true, true},
        {"12", U'-', false, true, true},    {"-12", U'-', false, false, false},
        {"2.5", U'.', false, false, false}, {"2.5", U',', false, false, false},
        {"2,5", U'.', false, false, false}, {"25", U',', false, true, false},
        {"1e3", U'E', false, false, false}, {"1E3", U'e', false, false, false},
        {"13", U'e', false, true, false},   {"12", U'a', false, false, false},
        {"12", 22, true, true, true},       {"12", 22, false, false, false},
        {"12", 1, true, true, true},        {"12", 26, true, false, false},
        {"12", U' ', false, false, false},  {"12", U'\u00b5', false, false, false},
    };
    for (const Case& c : cases) {
        FloatEdit f;
        IntegerEdit i;
        f.gui.text = i.gui.text = c.text;
        f.gui.ctrl = i.gui.ctrl = c.ctrl;
        // The handler changes its argument and refuses a key by setting it to 0, so each edit gets
        // a copy of its own.
        char32_t k1 = c.key, k2 = c.key;
        f.gui.logic->KeyPress(k1);
        i.gui.logic->KeyPress(k2);
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(static_cast<int>(c.key)));
        EXPECT_EQ(k1 != 0, c.floatAccepts);
        EXPECT_EQ(k2 != 0, c.integerAccepts);
        // An accepted key must come through unchanged, not merely be nonzero.
        if (c.floatAccepts) {
            EXPECT_EQ(k1, c.key);
        }
    }
}

TEST(NumberEditExit, FloatRestoresClampsAndAlwaysTellsTheCaller)
{
    struct Case {
        double min, max;
        const char* entry;
        const char* typed;
        const char* shown;
    };
    // Limits 0 and 0 mean no limit, so "1e30" stays, while -5 and 0 are a real range that turns
    // "3" into "0". Text that is no number, such as "1-2", gives way to the entry text. A single
    // blank is kept as it is.
    const Case cases[] = {
        {0, 10, "5", "15", "10"},  {0, 10, "5", "-3", "0"},     {-5, 0, "-1", "3", "0"},
        {-5, 0, "-1", "-9", "-5"}, {0, 0, "5", "1e30", "1e30"}, {0, 0, "12", "1-2", "12"},
        {0, 10, "5", "", "5"},     {0, 10, "5", "2.5", "2.5"},  {0, 10, "5", "abc", "5"},
        {0, 0, "5", " ", " "},     {0, 10, "5", "1 5", "5"},
    };
    for (const Case& c : cases) {
        FloatEdit f;
        RecordingCaller caller;
        f.edit.setMinMaxValues(c.min, c.max);
        // The entry text has to be in place before DoEnter, since it is what a bad input is
        // replaced with.
        f.gui.text = local(c.entry);
        f.edit.setCaller(&caller, 4);
        f.gui.logic->DoEnter();
        f.gui.text = local(c.typed);
        f.gui.logic->DoExit();
        SCOPED_TRACE(std::string(c.typed));
        EXPECT_EQ(f.gui.text, local(c.shown));
        ASSERT_FALSE(caller.events.empty());
        EXPECT_EQ(caller.events.back(), "left 4");
        // Typed text is put straight into the fake, so a change is reported only if leaving
        // rewrites it: "15" becomes "10" and gives two events, "2.5" stays and gives one.
        const bool changed = local(c.shown) != local(c.typed);
        EXPECT_EQ(caller.events.size(), changed ? 2u : 1u);
    }
}

TEST(NumberEditExit, IntegerRestoresOutOfRangeAndBadText)
{
    struct Case {
        int min, max;
        const char* typed;
        const char* shown;
    };
    // The limits belong to the range: 10 stays, while 11 and 0 bring back "4". "$1F" is kept as
    // typed and not rewritten in decimal, and 99999999999 does not fit an int.
    const Case cases[] = {
        {1, 10, "11", "4"},   {1, 10, "10", "10"}, {1, 10, "0", "4"}, {0, 0, "-70000", "-70000"},
        {0, 0, "$1F", "$1F"}, {0, 0, "1-2", "4"},  {0, 0, "", "4"},   {0, 0, "99999999999", "4"}};
    for (const Case& c : cases) {
        IntegerEdit i;
        RecordingCaller caller;
        i.edit.setMinMaxValues(c.min, c.max);
        i.edit.setCaller(&caller, 1);
        i.gui.text = "4";
        i.gui.logic->DoEnter();
        i.gui.text = c.typed;
        i.gui.logic->DoExit();
        EXPECT_EQ(i.gui.text, c.shown) << c.typed;
        EXPECT_EQ(caller.events.back(), "left 1");
    }
}

TEST(NumberEditValues, FloatLastGoodValueAndTexts)
{
    FloatEdit f;
    // A new edit starts at 1.
    EXPECT_EQ(f.gui.text, "1");
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 1.0);
    f.edit.setValue(2.5);
    EXPECT_EQ(f.gui.text, local("2.5"));
    f.gui.text = "";
    // Empty or unreadable text yields the last good value, here 2.5, instead of an error.
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 2.5);
    f.gui.text = "x";
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 2.5);
    f.gui.text = " ";
    // A blank reads as 0 and becomes the new last good value, which the empty text below then
    // returns.
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 0.0);
    f.gui.text = "";
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 0.0);
    f.edit.setValue(1e20);
    EXPECT_EQ(f.gui.text, "1E20");
    // The comma is read as a decimal separator without first being converted to the program's own.
    f.edit.setFormatedValue("3,25");
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 3.25);
    EXPECT_THROW(f.edit.setFormatedValue("three"), ConvertError);
    f.edit.setMinMaxValues(0, 10);
    f.edit.setValue(50); // no limit on setting
    // Reading does not clamp either; the range takes effect on leaving the edit.
    EXPECT_DOUBLE_EQ(f.edit.getValue(), 50.0);
}

TEST(NumberEditValues, IntegerTextsAndErrors)
{
    IntegerEdit i;
    EXPECT_EQ(i.edit.getValue(), 1);
    i.edit.setValue(-42);
    EXPECT_EQ(i.gui.text, "-42");
    // Both "0x" and "$" introduce hexadecimal digits: "0x10" is 16 and "$ff" is 255.
    const std::pair<const char*, int> good[] = {
        {"0x10", 16}, {"$ff", 255}, {"-7", -7}, {"2147483647", 2147483647}};
    for (const auto& [text, value] : good) {
        i.gui.text = text;
        EXPECT_EQ(i.edit.getValue(), value) << text;
    }
    // Unlike the float edit, this one has no last good value to fall back on, so even empty text
    // throws. 2147483648 is one above the largest 32-bit int.
    for (const char* bad : {"", "1.5", "2147483648", "0x", "-"}) {
        i.gui.text = bad;
        EXPECT_THROW(i.edit.getValue(), ConvertError) << bad;
    }
}

TEST(NumberEditValues, ProgramSetTextReportsAChange)
{
    FloatEdit f;
    RecordingCaller caller;
    f.edit.setCaller(&caller, 7);
    f.edit.setValue(3);
    // Setting a value from the program counts as a change but not as leaving, and is reported
    // once.
    EXPECT_EQ(caller.events, std::vector<std::string>{"changed 7"});
}

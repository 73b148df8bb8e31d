/*
 * Checks the window-free logic behind progress bars, step panels and a few colour and rounding
 * helpers. Progress takes its time from a clock passed in as a function, so the cases move time by
 * hand and compare exact texts. Step panels ask their owner whether the inputs are wrong before
 * moving, and tell it the new step only after a real move.
 */
#include "app/widgets/ProgressLogic.h"
#include "app/widgets/GuiHelpers.h"

#include <gtest/gtest.h>

#include <array>

using namespace lamivex;

TEST(ProgressLogic, FormatDuration)
{
    // Milliseconds are cut off, not rounded: 59999 gives 59 seconds. Zero minutes are left out,
    // seconds are printed even when 0, and hours run on past a day, as in 25h.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0sec"},          {59999, "59sec"},          {60000, "1min 0sec"},
        {3600000, "1h 0sec"}, {3661000, "1h 1min 1sec"}, {90061000, "25h 1min 1sec"}};
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(formatDuration(ms), text) << ms;
}

TEST(ProgressLogic, TimeLinesAndClamps)
{
    std::int64_t now = 1000;
    // The clock reads the local variable by reference, so adding to it advances the time.
    TCalcProgressLogic p([&] { return now; });
    p.initSteps(0, 0);
    // With a maximum of 0 a step is refused and the bar stays at 0.
    EXPECT_FALSE(p.nextStepCalculated(0));
    EXPECT_EQ(p.bar(0).progress, 0);
    EXPECT_EQ(p.bar(1).progress, 0);

    p.initSteps(10, 0);
    now += 2000;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(p.nextStepCalculated(0));
    EXPECT_EQ(p.bar(0).progress, 5);
    // 5 of 10 steps took 2 s, so the remaining 5 are expected to take 2 s more.
    EXPECT_EQ(p.bar(0).timeLine, "2sec done   ->  2sec left");
    EXPECT_EQ(p.getActTime(), 2000);

    // Beyond the maximum: done, nothing left (not a huge unsigned number).
    EXPECT_TRUE(p.setCalculatedSteps(15, 0));
    EXPECT_EQ(p.bar(0).timeLine, "2sec done   ->  0sec left");
    EXPECT_TRUE(p.setCalculatedSteps(-3, 0));
    EXPECT_EQ(p.bar(0).timeLine, "2sec done   ->  0sec left");
    EXPECT_FALSE(p.setCalculatedSteps(0, 0));

    // The second bar is independent; a closed dialog is not reopened by progress.
    p.initSteps(4, 1);
    // Time for this bar counts from its own initSteps: 1 of 4 steps took 3 s, which leaves 3 x 3 =
    // 9 s.
    now += 3000;
    p.setCloseClicked(true);
    // The result is false once close was clicked, yet the count and the time line still advance.
    EXPECT_FALSE(p.nextStepCalculated(1));
    EXPECT_EQ(p.bar(1).progress, 1);
    EXPECT_EQ(p.bar(1).timeLine, "3sec done   ->  9sec left");
}

namespace {

struct Owner : IStepPanelParent {
    void showStep(int step) override { shown.push_back(step); }
    bool wrongInputs() override { return wrong; }
    std::vector<int> shown;
    bool wrong = false;
};

} // namespace

TEST(StepPanelLogic, ButtonsAndOwner)
{
    Owner owner;
    TStepPanelLogic s;
    s.setPanelParent(&owner);
    s.initSteps(1);
    EXPECT_FALSE(s.previousEnabled());
    EXPECT_FALSE(s.nextEnabled());
    // Setting up the steps does not report step 0 to the owner.
    EXPECT_TRUE(owner.shown.empty());

    s.initSteps(3);
    EXPECT_TRUE(s.nextEnabled());
    owner.wrong = true;
    s.nextClicked(); // wrong inputs keep the step
    EXPECT_EQ(s.getStep(), 0);
    owner.wrong = false;
    s.nextClicked();
    s.nextClicked();
    EXPECT_EQ(s.getStep(), 2);
    EXPECT_FALSE(s.nextEnabled());
    EXPECT_TRUE(s.previousEnabled());
    s.nextClicked(); // at the end: stays
    EXPECT_EQ(s.getStep(), 2);
    // Wrong inputs block going back just as they block going forward.
    owner.wrong = true;
    s.previousClicked();
    EXPECT_EQ(s.getStep(), 2);
    owner.wrong = false;
    s.previousClicked();
    s.previousClicked();
    EXPECT_EQ(s.getStep(), 0);
    EXPECT_FALSE(s.previousEnabled());
    // Only real moves are recorded, 0 to 1, 2, 1 and 0; refused clicks and the click at the end
    // leave no entry.
    EXPECT_EQ(owner.shown, (std::vector<int>{1, 2, 1, 0}));
    s.setSteps(0);
    EXPECT_EQ(owner.shown.size(), 4u);
}

TEST(GuiHelpers, ColoursAndRounding)
{
    // Row 0 goes with the odd rows. Negative rows are white, even the odd one, -1.
    for (int i : {0, 1, 3, 7})
        EXPECT_EQ(getAlternatingRowColor(i), getStandardColor()) << i;
    for (int i : {2, 4, -1, -2})
        EXPECT_EQ(getAlternatingRowColor(i), kColorWhite) << i;
    EXPECT_EQ(getStandardColor(), 0xF0CAA6u);
    EXPECT_EQ(getHighlightFontColor(true), 255u);
    EXPECT_EQ(getHighlightFontColor(false), 0u);
    const TColorValue bg = getSkinBackgroundColor();
    EXPECT_EQ((std::array{redOf(bg), greenOf(bg), blueOf(bg)}), (std::array{236, 246, 247}));
    const TColorValue panel = getSkinPanelColor();
    EXPECT_EQ((std::array{redOf(panel), greenOf(panel), blueOf(panel)}), (std::array{198, 233, 237}));
    // Halves go to the even neighbour, so 10.5 gives 10 but 11.5 gives 12.
    EXPECT_EQ(roundToPixels(10.5), 10);
    EXPECT_EQ(roundToPixels(11.5), 12);
    EXPECT_EQ(roundToPixels(400.4), 400);
    EXPECT_EQ(roundToPixels(300.6), 301);
}

/*
 * Checks the small rules behind the calculation page's options by calling them directly, without a
 * page. Each test passes literal inputs and compares the returned value, or the region, switches
 * and texts that were changed in place. In the mode, switch and text field checks a step starts
 * from what the one before left, so their order matters.
 */
#include "pages/calculation/CalcPageOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace lamivex;
using R = TResolutionChange;

TEST(CalcPageOptions, ResolutionChangeStartsFromTheStoredCounts)
{
    // Higher turns an even count n into 2n and an odd one into 2n - 1, so 20 gives 40 and 21 gives
    // 41. Lower goes back to 10 and 11, and a single point stays single.
    const struct {
        R change;
        std::array<int, 3> counts;
    } cases[] = {{R::higher, {41, 40, 1}}, {R::lower, {11, 10, 1}}, {R::original, {21, 20, 1}}};
    TFieldInputTexts region;
    for (const auto& c : cases) {
        // Each change starts from 21, 20, 1, whatever the region shows.
        applyResolutionChange({21, 20, 1}, c.change, region);
        EXPECT_EQ(std::make_tuple(region.getXNValue(), region.getYNValue(), region.getZNValue()),
                  std::make_tuple(c.counts[0], c.counts[1], c.counts[2]));
    }
    EXPECT_EQ(changedResolution(2000000000, R::higher), 2147483647); // no overflow
}

TEST(CalcPageOptions, ModeSelectorAndTheTwoPlaneItem)
{
    EXPECT_TRUE(show3DModeSelector({-1, 1, -1, 1, 0, 1, 2, 2, 2}));
    EXPECT_FALSE(show3DModeSelector({-1, 1, 0, 0, 0, 1, 20, 1, 10}));
    TFieldInputTexts region;
    TFieldInputLogic(region).setValuesInMicroMeter({-4, 6, 0, 0, 0, 3, 20, 1, 10});
    // Option 2 cuts y to one point. Option 1 then gives y the x axis values, hence 20 points and
    // the end 6.
    apply3DCalcOption(2, region);
    EXPECT_EQ(region.getYNValue(), 1);
    apply3DCalcOption(1, region);
    EXPECT_EQ(region.getYNValue(), 20);
    EXPECT_EQ(region.getY2Value(), 6);
}

TEST(CalcPageOptions, LambdaPriorityThreadsAndExclusions)
{
    EXPECT_DOUBLE_EQ(calcLambda(1, 1, 0, 0.5, 0.5, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(calcLambda(0.2, 1, 0, 0.5, 0.5, 0.5), 0.5); // no alpha term inside
    EXPECT_DOUBLE_EQ(calcLambda(0.2, 1, 2, 0.5, 0.5, 0.5), 0.5 * std::exp(-1.0));
    EXPECT_DOUBLE_EQ(calcLambda(3, 1, 0, 0.5, 0.5, 0.5), 0.5 * std::exp(-1.0)); // outside: alpha (r - a)

    EXPECT_EQ(priorityOfSpinValue(4), 3);
    EXPECT_EQ(priorityOfSpinValue(1), 0);
    EXPECT_EQ(priorityOfSpinValue(0), std::nullopt);
    EXPECT_EQ(priorityOfSpinValue(8), std::nullopt);
    EXPECT_EQ(numberOfThreads(false, 4), 1); // this edition's kernel offers none
    EXPECT_EQ(numberOfThreads(true, 4), 4);
    EXPECT_EQ(numberOfThreads(true, 500), 200);

    TDefectAndSinCosSwitches switches;
    // Switching one on clears the other, while switching one off leaves the other as it is.
    switches.setDefects(true);
    switches.setSinCos(true);
    EXPECT_FALSE(switches.defects);
    switches.setDefects(true);
    EXPECT_FALSE(switches.sinCos);
    switches.setSinCos(false);
    EXPECT_TRUE(switches.defects);

    std::string fac = "";
    // An empty partner brings in the default, "2" or "100", and a filled one empties this text.
    afterUendChange("", fac);
    EXPECT_EQ(fac, "2");
    afterUendChange("100", fac);
    EXPECT_EQ(fac, "");
    std::string uend = "";
    afterFacChange("", uend);
    EXPECT_EQ(uend, "100");
    afterFacChange("3", uend);
    EXPECT_EQ(uend, "");
}

#include "views/common/ContourBands.h"

#include <gtest/gtest.h>

#include <vector>

namespace lamivex {
namespace {

TEST(DefaultContourBands, BordersRoundHalvesToEvenAndValuesOnABorderGoBelow)
{
    const struct {
        int count;
        std::vector<int> borders;
    } borders[] = {{5, {20, 40, 60, 80}}, {7, {14, 29, 43, 57, 71, 86}}, {8, {12, 25, 38, 50, 62, 75, 88}}};
    for (const auto& c : borders)
        EXPECT_EQ(TDefaultContourPlotSettings(c.count).borders(), c.borders) << c.count;

    const struct {
        int count;
        float value, expected;
    } values[] = {
        {5, 0.1f, 0.0f}, {5, 0.3f, 0.2f},  {5, 1.0f, 0.8f},
        {5, 0.0f, 0.0f}, {10, 0.5f, 0.4f}, // exactly on border 5: the band below
        {5, 0.2f, 0.2f},                   // 0.2f lies slightly above 20 %
    };
    for (const auto& c : values) {
        TDefaultContourPlotSettings bands(c.count);
        EXPECT_FLOAT_EQ(bands.getColorvalueForValue(c.value), c.expected) << c.count << " " << c.value;
    }
}

// Without a contour set-up page (the program answers no or the null
// settings) the plots band with the five default contours.
TEST(DefaultContourBands, StandInForTheNullSettings)
{
    auto bands = effectiveContourPlotSettings();
    ASSERT_TRUE(bands);
    EXPECT_FLOAT_EQ(bands->getColorvalueForValue(0.3f), 0.2f);
    EXPECT_FLOAT_EQ(bands->getColorvalueForValue(0.99f), 0.8f);
}

} // namespace
} // namespace lamivex

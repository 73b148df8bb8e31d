/*
 * Checks how the interval from 0 to 1 is cut into contour bands. Borders are whole percentages,
 * one fewer than the bands, and a value is replaced by the lower border of its band. The border
 * check is compared with a simple walk over fixed, extreme and generated lists, and the settings
 * used without a set-up page must give the five default bands.
 */
#include "views/common/ContourBands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

TEST(DefaultContourBands, BordersRoundHalvesToEvenAndValuesOnABorderGoBelow)
{
    // Borders are 100 * i / count. With 8 bands 12.5 becomes 12 but 37.5 becomes 38, since halves
    // go to the even neighbour.
    const struct {
        int count;
        std::vector<int> borders;
    } borders[] = {{5, {20, 40, 60, 80}}, {7, {14, 29, 43, 57, 71, 86}}, {8, {12, 25, 38, 50, 62, 75, 88}}};
    for (const auto& c : borders)
        EXPECT_EQ(TDefaultContourPlotSettings(c.count).borders(), c.borders) << c.count;

    // Expected is the band's lower border as a fraction: with 5 bands 0.3 lies between 20 and 40
    // percent and gives 0.2.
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

// The borders as a plain walk over them checks them.
bool bordersValidOneByOne(const std::vector<int>& aBorders, int aCount)
{
    if (aCount < kMinContourCount || aCount > kMaxContourCount ||
        aBorders.size() != static_cast<std::size_t>(aCount - 1))
        return false;
    // Starting at 0 makes the first border at least 1; together with the limit of 99 no band can
    // be empty.
    int last = 0;
    for (int b : aBorders) {
        if (b <= last || b > 99)
            return false;
        last = b;
    }
    return true;
}

TEST(DefaultContourBands, BorderChecksAgreeWithAWalkOverTheBorders)
{
    // The two integer limits catch a check that subtracts neighbours and overflows.
    const int extremes[] = {std::numeric_limits<int>::min(), -100, -1, 0, 1, 2, 98, 99, 100, 101,
                            std::numeric_limits<int>::max()};
    std::vector<std::pair<std::vector<int>, int>> cases = {
        {{20, 40, 60, 80}, 5},     {{20, 40, 60}, 5},
        {{20, 40, 60, 80, 90}, 5}, {{}, 1},
        {{1, 2, 3, 99}, 5},        {{20, 20, 60, 80}, 5},
        {{20, 40, 60, 80}, 4},     {defaultContourBorders(30), 30},
        {{20, 40, 60, 80}, 31},
    };
    for (int a : extremes)
        for (int b : extremes) {
            cases.push_back({{a, 40, 60, 80}, 5});
            cases.push_back({{20, a, b, 80}, 5});
            cases.push_back({{20, 40, a, b}, 5});
        }
    // A fixed seed and unsigned wrap-around make the generated lists the same on each run.
    std::uint32_t state = 99;
    for (int round = 0; round < 2000; ++round) {
        // Gives 5 to 30 bands; the shift by 8 keeps the number positive as an int.
        const int n = 5 + static_cast<int>((state = state * 1664525u + 1013904223u) >> 8) % 26;
        std::vector<int> borders = defaultContourBorders(n);
        state = state * 1664525u + 1013904223u;
        // Moves one border by -3 to 3, which yields both valid and invalid lists. With 30 bands
        // the last border, 97, can reach 100 and fail; with 5 bands the gaps of 20 absorb the
        // shift.
        borders[(state >> 8) % borders.size()] += static_cast<int>((state >> 4) % 7) - 3;
        cases.push_back({borders, n});
    }
    for (const auto& [borders, n] : cases) {
        std::string text;
        for (int b : borders)
            text += std::to_string(b) + " ";
        EXPECT_EQ(validContourBorders(borders, n), bordersValidOneByOne(borders, n)) << n << ": " << text;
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

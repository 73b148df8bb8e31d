/*
 * Checks the numeric helpers for comparing, scaling, interpolating and describing regions, with
 * much of the work on axis ticks. Those are tested first with a table of exact results, then on
 * random ranges by rules that hold whatever distance is chosen, and last on NaN, infinities and
 * ranges close to the resolution of a double. The random tests use fixed seeds.
 */
#include "core/base/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace lamivex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericHelpersTest, SameValueRelative)
{
    struct Case {
        double a, b;
        bool same;
    };
    // The tolerance is relative: 5e-6 beside 1 is the same and 2e-5 is not, while 1e-300 differs
    // from 0. Equal infinities need care because their difference is NaN.
    const Case cases[] = {
        {0, 0, true},        {0, 1e-300, false},    {1, 1 + 5e-6, true},
        {1, 1.00002, false}, {-1, -1 - 5e-6, true}, {1, -1, false},
        {kNaN, kNaN, false}, {kInf, kInf, true},    {1e300, 1.000001e300, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameValueRelative(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(NumericHelpersTest, ArrayExtremes)
{
    const ExtNArray empty;
    EXPECT_EQ(getMaxOfArray(empty), 0);
    EXPECT_EQ(getMaxAbsOfArray(empty), 0);
    EXPECT_EQ(getMinOfArray(empty), 0);
    const ExtNArray values{-3, 2};
    EXPECT_EQ(getMaxOfArray(values), 2);
    EXPECT_EQ(getMaxAbsOfArray(values), 3);
    EXPECT_EQ(getMinOfArray(values), -3);
    // With negative values only, a search that started from 0 would wrongly return 0 as the
    // maximum.
    const ExtNArray negative{-5, -1, -2};
    EXPECT_EQ(getMaxOfArray(negative), -1);
    EXPECT_EQ(getMinOfArray(negative), -5);

    // The target is longer than the source, so the copy has to set the size too and not only
    // overwrite the first two values.
    ExtNArray target{9, 9, 9, 9};
    copyDoubleArray(values, target);
    EXPECT_EQ(target, values);
}

TEST(NumericHelpersTest, AxisTicksOverSeveralRanges)
{
    struct Case {
        double a, b;
        int count;
        ExtNArray ticks;
    };
    // For 0 to 100 with at most 15 ticks, 14 gaps need at least 7.1 each; the distance 8 gives 13
    // ticks up to 96, and 104 would lie outside. A range whose end is not above its start gives
    // the start twice.
    const Case cases[] = {
        {0, 10, 6, {0, 2, 4, 6, 8, 10}},
        {-10, 10, 5, {-10, -5, 0, 5, 10}},
        {0, 100, 15, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}},
        {3, 3, 5, {3, 3}},
        {5, 3, 5, {5, 5}},
        {-20, -10, 6, {-20, -18, -16, -14, -12, -10}},
        // the upper end is kept and the first tick is not repeated
        {0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {-5, 5, 11, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
        {-1, 1, 5, {-1, -0.5, 0, 0.5, 1}},
        {0, 1, 11, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
        {0.3, 0.7, 5, {0.3, 0.4, 0.5, 0.6, 0.7}},
        {-0.013, 0.021, 9, {-0.01, -0.005, 0, 0.005, 0.01, 0.015, 0.02}},
        {13, 28397, 3, {20000}},
        {0, 10, 1, {0, 10}},
        {2.5e-6, 7.5e-6, 6, {3e-6, 4e-6, 5e-6, 6e-6, 7e-6}},
        {-1e308, 1e308, 3, {-1e308, 0, 1e308}},
        // no multiple of the distance lies in the range: one tick of the unit
        {8.01, 15.07, 2, {9}},
        {8.01, 15.07, 1, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " .. " + std::to_string(c.b) + " / " + std::to_string(c.count));
        // The doubles must match exactly. Adding 0.1 three times gives 0.30000000000000004, which
        // would fail against 0.3.
        EXPECT_EQ(createAxisTicks(c.a, c.b, c.count), c.ticks);
    }
}

TEST(NumericHelpersTest, AxisTicksLieInTheRangeAtEqualSteps)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-9.99, 9.99);
    std::uniform_int_distribution<int> exponent(-12, 12);
    // Starts at 3 because the size is checked against the count below, and a count of 1 can give
    // two ticks, as for 0 to 10 in the table.
    std::uniform_int_distribution<int> counts(3, 15);
    for (int i = 0; i < 2000; ++i) {
        const double scale = std::pow(10.0, exponent(rng));
        double a = mantissa(rng) * scale;
        double b = mantissa(rng) * scale;
        // Put in order, since a reversed range gives its start twice and would break the rules
        // below.
        if (a > b)
            std::swap(a, b);
        const int count = counts(rng);
        const ExtNArray t = createAxisTicks(a, b, count);
        SCOPED_TRACE(std::to_string(a) + " .. " + std::to_string(b) + " / " + std::to_string(count));
        if (a == b)
            continue;
        ASSERT_GE(t.size(), 1u);
        ASSERT_LE(t.size(), static_cast<std::size_t>(count));
        EXPECT_GE(t.front(), a);
        EXPECT_LE(t.back(), b);
        if (t.size() < 2)
            continue;
        const double g = t[1] - t[0];
        // One more step at either end must leave the range, so no tick is missing at the edges.
        EXPECT_LT(t.front() - g, a);
        EXPECT_GT(t.back() + g, b);
        for (std::size_t k = 1; k < t.size(); ++k)
            EXPECT_NEAR(t[k] - t[k - 1], g, g * 1e-9);
    }
}

TEST(NumericHelpersTest, AxisTicksOfFewTicksAlwaysGiveOneInTheRange)
{
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mantissa(-9.99, 9.99);
    std::uniform_int_distribution<int> exponent(-12, 12);
    // Small counts are the hard case, because the chosen distance can be so wide that no multiple
    // of it lies in the range. Only the presence and the place of the ticks are checked, not an
    // upper number.
    std::uniform_int_distribution<int> counts(1, 3);
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, exponent(rng));
        double a = mantissa(rng) * scale;
        double b = mantissa(rng) * scale;
        if (a >= b)
            continue;
        const int count = counts(rng);
        const ExtNArray t = createAxisTicks(a, b, count);
        SCOPED_TRACE(std::to_string(a) + " .. " + std::to_string(b) + " / " + std::to_string(count));
        ASSERT_GE(t.size(), 1u);
        EXPECT_GE(t.front(), a);
        EXPECT_LE(t.back(), b);
    }
}

TEST(NumericHelpersTest, AxisTicksFinishOnDegenerateInput)
{
    // Without finite ends there is no distance to choose, and the result is empty.
    EXPECT_TRUE(createAxisTicks(kNaN, 1, 5).empty());
    EXPECT_TRUE(createAxisTicks(0, kInf, 5).empty());
    EXPECT_TRUE(createAxisTicks(-kInf, kInf, 5).empty());
    // 1e-310 is below the smallest normal double; the two ends themselves serve as ticks.
    EXPECT_EQ(createAxisTicks(0, 1e-310, 5), (ExtNArray{0, 1e-310}));
    // far from 0 with a small range: no walk from 0, a handful of ticks
    const ExtNArray far = createAxisTicks(1e20, 1e20 + 1e6, 11);
    ASSERT_FALSE(far.empty());
    EXPECT_LE(far.size(), 11u);
    EXPECT_GE(far.front(), 1e20);
    EXPECT_LE(far.back(), 1e20 + 1e6);
    // The ends are neighbouring doubles with nothing between them, so only the number of ticks is
    // limited here.
    const ExtNArray tiny = createAxisTicks(1e20, std::nextafter(1e20, kInf), 15);
    EXPECT_LE(tiny.size(), 15u);
}

TEST(NumericHelpersTest, InterpolationAndGridValues)
{
    EXPECT_EQ(interpolateLinear(0, 2, 1, 10, 20), 15);
    EXPECT_EQ(interpolateLinear(0, 2, 4, 10, 20), 30); // extrapolates
    // Equal x values would divide by zero; the second y value is returned instead.
    EXPECT_EQ(interpolateLinear(1, 1, 7, 10, 20), 20); // no division
    EXPECT_EQ(interpolateOnGrid(-5, 5, 1, 21), -5);
    // Points count from 1, so number 11 of 21 is the middle: ten of twenty steps from -5 to 5 give
    // 0.
    EXPECT_EQ(interpolateOnGrid(-5, 5, 11, 21), 0);
    EXPECT_EQ(interpolateOnGrid(-5, 5, 21, 21), 5);
    // One point has no steps to divide by, and the lower end is returned.
    EXPECT_EQ(interpolateOnGrid(0, 0, 1, 1), 0); // a plane of one point
    EXPECT_EQ(interpolateOnGrid(2, 3, 1, 1), 2);
}

TEST(NumericHelpersTest, NormalizeToEngineeringRange)
{
    struct Case {
        double in;
        int n;
        double out;
        int result;
    };
    // With 3 as second argument, 0.00042 goes up by a thousand twice to 420 and returns 6, while
    // 12500 goes down once to 12.5 and returns -3. 1000 stays as it is, so the upper limit belongs
    // to the range.
    const Case cases[] = {
        {0.00042, 3, 420, 6},   {12500, 3, 12.5, -3}, {0, 3, 0, 0},
        {1, 3, 1, 0},           {1000, 3, 1000, 0},   {-0.5, 3, -500, 3},
        {2.5e-7, 6, 250000, 6}, {3e13, 6, 30, -6},    {0.15, 3, 150, 3},
    };
    for (const auto& c : cases) {
        double v = c.in;
        EXPECT_EQ(normalizeToEngineeringRange(v, c.n), c.result) << c.in;
        // Scaling may round, so a few units in the last place are allowed.
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
    for (double special : {kInf, -kInf, kNaN}) {
        double v = special;
        EXPECT_EQ(normalizeToEngineeringRange(v, 3), 0);
    }
    double v = 0.5;
    // A step of no decades cannot bring 0.5 closer to the range, so the value stays and the result
    // is 0.
    EXPECT_EQ(normalizeToEngineeringRange(v, 0), 0);
    EXPECT_EQ(v, 0.5);
}

TEST(NumericHelpersTest, UnitPrefixLetters)
{
    // Exponents that are no multiple of 3 or lie beyond 24 on either side give '?'. The last two
    // pairs are the limits of int8_t, where -128 has no positive counterpart.
    const std::pair<int, char16_t> cases[] = {
        {0, u' '},   {3, u'k'},   {6, u'M'},   {9, u'G'},   {12, u'T'},      {15, u'P'},
        {18, u'E'},  {21, u'Z'},  {24, u'Y'},  {-3, u'm'},  {-6, u'\u00B5'}, {-9, u'n'},
        {-12, u'p'}, {-15, u'f'}, {-18, u'a'}, {-21, u'z'}, {-24, u'y'},     {1, u'?'},
        {-1, u'?'},  {27, u'?'},  {-27, u'?'}, {127, u'?'}, {-128, u'?'},
    };
    for (const auto& [e, c] : cases)
        EXPECT_EQ(getUnitPrefixChar(static_cast<std::int8_t>(e)), c) << e;
    // The micro sign lies outside ASCII and takes two bytes in UTF-8.
    EXPECT_EQ(getUnitPrefixUtf8(-6), "\xC2\xB5");
    EXPECT_EQ(getUnitPrefixUtf8(3), "k");
}

TEST(NumericHelpersTest, PowersOfTenAreTheNearestDoubles)
{
    // The loop runs past both ends of double: strtod gives 0 for 1e-330 and infinity for 1e309,
    // and powerOfTen must do the same.
    for (int n = -330; n <= 310; ++n) {
        const double expected = std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
        EXPECT_EQ(powerOfTen(n), expected) << n;
    }
    EXPECT_EQ(powerOfTen(400), kInf);
    EXPECT_EQ(powerOfTen(-400), 0);
}

TEST(NumericHelpersTest, RegionBuilders)
{
    // The arguments are the ends for x, y and z, then the three point counts. The x and y ranges
    // lie evenly around 0 and z starts at 0; an axis not in use gets the range 0 to 0 and one
    // point.
    EXPECT_EQ(TRegionInputs::createCubeSym(21, 5), makeRegionInputs(-5, 5, -5, 5, 0, 5, 21, 21, 21));
    EXPECT_EQ(TRegionInputs::createZ(11, 2), makeRegionInputs(0, 0, 0, 0, 0, 2, 1, 1, 11));
    EXPECT_EQ(TRegionInputs::createX(7, 3), makeRegionInputs(-3, 3, 0, 0, 0, 0, 7, 1, 1));
    EXPECT_EQ(TRegionInputs::createY(7, 3), makeRegionInputs(0, 0, -3, 3, 0, 0, 1, 7, 1));
    EXPECT_EQ(TRegionInputs::createXZSym(9, 4), makeRegionInputs(-4, 4, 0, 0, 0, 4, 9, 1, 9));
    EXPECT_EQ(TRegionInputs::createXYSym(9, 4), makeRegionInputs(-4, 4, -4, 4, 0, 0, 9, 9, 1));
    EXPECT_EQ(TRegionInputs::createYZSym(9, 4), makeRegionInputs(0, 0, -4, 4, 0, 4, 1, 9, 9));
    // Nine different values, so fields filled in the wrong order would show.
    const TRegionInputs r = makeRegionInputs(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(r.x1, 1);
    EXPECT_EQ(r.z2, 6);
    EXPECT_EQ(r.zn, 9);
    EXPECT_EQ(r.copy(), r);
}

} // namespace
} // namespace lamivex

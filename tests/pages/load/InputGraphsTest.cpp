/*
 * Checks the numbers behind the load page's input graphs: the contact stress over the radius and
 * the measured load-depth-time curve. The axis helpers pick exponents that are multiples of three;
 * the stress graph scales its values with the same helper, and the curve graph turns exponents
 * into unit prefixes. A stress graph that cannot be drawn answers with a message number in its
 * result.
 */
#include "pages/load/InputGraphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lamivex {
namespace {

TEST(InputGraphs, AxisExponents)
{
    const struct {
        double a;
        int exponent;
        double step;
    } radii[] = {{10, 0, 0.11}, {0.005, -3, 0.055}, {20000, 3, 0.22}};
    for (const auto& c : radii) {
        // radiusExponent rescales its argument in place, so dr must be a variable: a = 0.005 gives
        // 5.5e-5, which comes back as 0.055 with exponent -3.
        double dr = 1.1 * c.a / 100;
        EXPECT_EQ(radiusExponent(dr), c.exponent) << c.a;
        EXPECT_NEAR(dr, c.step, 1e-12) << c.a;
    }
    const double inf = std::numeric_limits<double>::infinity();
    double bad = inf;
    EXPECT_EQ(radiusExponent(bad), 0);
    bad = 0;
    EXPECT_EQ(radiusExponent(bad), 0);

    // The exponent is the multiple of three at or below the order of magnitude: 0.5 gives -3, 2e-7
    // gives -9 and the largest double, about 1.8e308, gives 306. Zero, NaN and infinity fall back
    // to 0.
    const struct {
        double minimum;
        int exponent;
    } stresses[] = {{0, 0},     {-10, 0},  {-0.5, -3},        {-2e-7, -9},
                    {-5000, 3}, {-inf, 0}, {std::nan(""), 0}, {-std::numeric_limits<double>::max(), 306}};
    for (const auto& c : stresses)
        EXPECT_EQ(stressExponent(c.minimum), c.exponent) << c.minimum;
}

TEST(InputGraphs, ContactStressOverOnePointOneA)
{
    TQVCoreCalculation calc;
    const std::array<double, 4> c{1, 0, 0, 0};
    const TContactStressGraph g = contactStressGraph(calc, "10", 10, 2, 1, c);
    ASSERT_EQ(g.message, 0);
    // With a step of 0.11 the last of the 100 points lies at 99 * 0.11 = 10.89, just outside a =
    // 10.
    ASSERT_EQ(g.stresses.size(), 100u);
    EXPECT_EQ(g.radiusExponent, 0);
    EXPECT_DOUBLE_EQ(g.radiusStep, 0.11);
    const double raw0 = -2 * calc.Sigmazz(10, 0, 1, 0, 0, 0);
    EXPECT_LT(raw0, 0);
    EXPECT_EQ(g.stressExponent, stressExponent(g.maxStressValue));
    EXPECT_DOUBLE_EQ(g.stresses[0], raw0 * std::pow(10.0, -g.stressExponent));
    // Outside the contact (r > a) the stress is 0.
    EXPECT_EQ(g.stresses[99], 0);
    EXPECT_EQ(g.secondLine, std::vector<double>(100, 0));

    // Two contacts share the force; a negative force flips the tracked sign only.
    const TContactStressGraph two = contactStressGraph(calc, "10", 10, 2, 2, c);
    EXPECT_DOUBLE_EQ(two.maxStressValue, g.maxStressValue / 2);
    const TContactStressGraph pulled = contactStressGraph(calc, "10", 10, -2, 1, c);
    EXPECT_DOUBLE_EQ(pulled.maxStressValue, g.maxStressValue);
    EXPECT_GT(pulled.stresses[0], 0);

    EXPECT_EQ(contactStressGraph(calc, "", 10, 2, 1, c).message, 315);
    EXPECT_EQ(contactStressGraph(calc, "0", 0, 2, 1, c).message, 316);
    EXPECT_EQ(contactStressGraph(calc, "10", 10, 2, 0, c).message, 342);
}

TEST(InputGraphs, CurveLinesCaptionsAndLoadPointsBox)
{
    TQVLoadDepthTimeCurve curve;
    // Both exponents are -3, yet the captions read nm and mN: depth exponents count from
    // micrometres, load exponents from newtons.
    curve.setCurveValues({0, 10, 20, 10, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    const TInputGraphData d = inputGraphData(curve, true, "depth", "load");
    EXPECT_EQ(d.bottomCaption, "depth (nm)");
    EXPECT_EQ(d.leftCaption, "load (mN)");
    EXPECT_EQ(d.loadDepth.size(), 5u);
    EXPECT_EQ(d.loadTime.size(), 5u);
    EXPECT_EQ(d.depthTime.size(), 5u);
    EXPECT_DOUBLE_EQ(d.loadScaleFactor, 1000);
    EXPECT_TRUE(d.loadPointsBox);

    // The box for the load points is offered up to and including 500 points, so both sides of the
    // limit are tried.
    for (const int n : {500, 501}) {
        ExtNArray v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<std::size_t>(i)] = i;
        curve.setCurveValues(v, v, v, 0, 0, 0);
        EXPECT_EQ(inputGraphData(curve, true, "h", "F").loadPointsBox, n == 500);
    }
    // An exponent without a unit prefix shows as "?" instead of failing.
    EXPECT_EQ(curveAxisCaption("h", 7, "m"), "h (?m)");
    EXPECT_EQ(curveAxisCaption("time", 0, "s"), "time (s)");
    EXPECT_EQ(curveAxisCaption("load", -3, "N"), "load (mN)");
}

} // namespace
} // namespace lamivex

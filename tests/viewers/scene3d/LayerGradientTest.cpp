/*
 * Checks how a layer gradient is evaluated inside and beyond its boundary, and which of its
 * settings reach an ini file. A small derived class makes the relative position readable from the
 * result, so the base class's arithmetic can be checked by plain numbers.
 */
#include "viewers/scene3d/LayerGradient.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

// getValue(p) = 10 + p: the relative position is visible in the answer.
class Linear : public TCalculate {
public:
    explicit Linear(int aMode = 0) : TCalculate(aMode) {}
    long double getValue(long double p) const override { return 10 + p; }
    // Copies the derived object whole, base settings included, so callers can duplicate a gradient
    // through a TCalculate pointer.
    std::unique_ptr<TCalculate> copy() const override { return std::make_unique<Linear>(*this); }
};

TEST(LayerGradient, ValueWithBoundaryTable)
{
    struct Case {
        double boundary, factor;
        int mode;
        double x, expected;
    };
    // Up to the boundary the position is x / boundary: x = 1 of 2 gives 10.5. Beyond it mode 0
    // lets the end value 11 decay, mode 1 holds it and mode 2 gives 0. For x = 4 and factor 0.5
    // the decay is 11 * exp(-2), about 1.49.
    const Case cases[] = {
        {2, 0.5, 0, 1, 10.5},
        {2, 0.5, 0, 2, 11},
        {2, 0.5, 0, 4, 11 * std::exp(-2.0)}, // the decay uses x, not x - boundary
        {2, 0.5, 1, 4, 11},
        {2, 0.5, 2, 2.000001, 0},
        {2, 0.5, 2, 100, 0},
        {0, 0.5, 0, 0, 10}, // boundary 0: the top value, no division
        {0, 0.5, 0, -1, 10},
        {0, 0.5, 0, 1, 11 * std::exp(-0.5)},
        {0, 0.5, 2, 1, 0},
    };
    for (const Case& c : cases) {
        Linear calc;
        calc.setBoundary(c.boundary);
        calc.setBoundaryFactor(c.factor);
        calc.setOutOfBoundsMode(c.mode);
        const double v = static_cast<double>(calc.getValueWithBoundary(c.x));
        // With boundary 0 and x = 0 a division would be 0 / 0, which yields NaN.
        EXPECT_FALSE(std::isnan(v));
        EXPECT_NEAR(v, c.expected, 1e-12) << "boundary " << c.boundary << " mode " << c.mode << " x " << c.x;
    }
}

TEST(LayerGradient, RangesKindsAndSavedSettings)
{
    Linear calc(5);
    EXPECT_TRUE(calc.isBezier());
    EXPECT_FALSE(calc.isFormula() || calc.isStairs());
    EXPECT_TRUE(Linear(3).isFormula());
    EXPECT_TRUE(Linear(4).isStairs());
    EXPECT_TRUE(Linear(6).isBezier());

    // The pure range sets the unscaled pair too, as the checks below show; setValueRange then
    // changes the current pair alone.
    calc.setValueRangePure(-300, 120);
    calc.setValueRange(-3, 1.2); // scaling keeps the pure and unscaled pairs
    EXPECT_EQ(calc.getTopValue(), -3);
    EXPECT_EQ(calc.getTopValueUnscaled(), -300);
    EXPECT_EQ(calc.getBottomValueUnscaled(), 120);
    EXPECT_EQ(calc.getTopValuePure(), -300);
    EXPECT_EQ(calc.getBottomValuePure(), 120);
    // Works in one direction: the pure pair keeps -300 and 120.
    calc.setValueRangeUnscaled(-1, 1);
    EXPECT_EQ(calc.getTopValuePure(), -300);
    calc.setOutOfBoundsMode(2);
    calc.setBoundary(1.5);
    calc.setBoundaryFactor(0.25);
    const std::unique_ptr<TCalculate> copy = calc.copy();

    const IOrvikIniFilePtr ini = createMemoryIniFile();
    // Another section is active on purpose: savetoini has to switch to its own and leaves that one
    // active.
    ini->setActiveSection("other");
    copy->savetoini(*ini, "layer 1", "gx_");
    EXPECT_EQ(ini->getActiveSection(), "layer 1");
    EXPECT_EQ(ini->readIntegerValue("gx_mode", 0), 5);
    // Saved is the pure range, neither the scaled -3 nor the unscaled -1.
    EXPECT_EQ(ini->readDoubleValue("gx_Start", 0), -300);
    EXPECT_EQ(ini->readDoubleValue("gx_End", 0), 120);
    EXPECT_EQ(ini->readIntegerValue("gx_oobmode", 0), 2);
    EXPECT_EQ(ini->readDoubleValue("gx_boundary", 0), 1.5);
    EXPECT_EQ(ini->readDoubleValue("gx_boundaryfactor", 0), 0.25);
    const auto keys = ini->getSectionKeys();
    ASSERT_EQ(keys.size(), 6U);
    EXPECT_EQ(keys.front(), "gx_mode");
    EXPECT_EQ(keys.back(), "gx_boundaryfactor");
}

} // namespace
} // namespace lamivex

#include "views/common/ColorHandler.h"

#include "persistence/NullSettings.h"
#include "views/common/ColorSchemes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lamivex {
namespace {

// Five bands with borders at 20, 40, 60, 80, 100 percent.
class FiveBands : public TNullSetting, public IContourPlotSettings {
public:
    std::vector<float> asked;
    // Gives the lower edge of the first band whose upper border reaches the value, so a border
    // belongs to the band below it: 0.4 is 40 percent, falls in band 2 and gives 0.2. Values above
    // 100 percent stay in the top band at 0.8.
    float getColorvalueForValue(float value) override
    {
        asked.push_back(value);
        for (int k = 1; k <= 5; ++k)
            if (20.0f * k >= value * 100.0f)
                return (k - 1) / 5.0f;
        return 4 / 5.0f;
    }
};

class FixedScale : public TAbstractColorScale {
public:
    FixedScale() : TAbstractColorScale("fixed") {}
    TColor getColorValue(double value) override { return value < 0.5 ? 0x111111 : 0x222222; }
};

TEST(ColorHandler, StartsAsRainbowWithEmptyRange)
{
    TColorHandler h;
    EXPECT_EQ(h.getColorType(), "rainbow");
    // The colour has blue in its high byte and red in its lowest, so 0xFF0000 is blue and not red.
    EXPECT_EQ(h.getColorForPercentage(0.0), 0xFF0000u); // blue
    EXPECT_FALSE(h.showZero());
    EXPECT_FALSE(h.showLocalMinMax());
    EXPECT_EQ(h.getUnitName(), "");
    // An empty range puts every value at 0 instead of dividing by zero.
    EXPECT_EQ(h.getZeroPosition(), 0.0);
    h.setGlobalMinMaxValues(3, 3);
    h.setLocalMinMaxValues(3, 3);
    EXPECT_EQ(h.getLocalMaxPosition(), 0.0);
}

TEST(ColorHandler, ZeroLineAndPositions)
{
    // The position is (0 - min) / (max - min) and is not held within 0 to 1: -6 to -2 gives 6/4 =
    // 1.5 and 1 to 5 gives -1/4. The zero line shows only when zero lies strictly inside, so a
    // range starting or ending at 0 has none.
    const struct {
        double min, max;
        bool zero;
        double zeroPos;
    } cases[] = {
        {-2, 6, true, 0.25}, {0, 6, false, 0}, {-2, 0, false, 1}, {-6, -2, false, 1.5}, {1, 5, false, -0.25}};
    for (const auto& c : cases) {
        TColorHandler h;
        h.setGlobalMinMaxValues(c.min, c.max);
        EXPECT_EQ(h.showZero(), c.zero) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(h.getZeroPosition(), c.zeroPos) << c.min << ".." << c.max;
    }
    TColorHandler h;
    h.setGlobalMinMaxValues(-2, 6);
    h.setLocalMinMaxValues(0, 4);
    EXPECT_DOUBLE_EQ(h.getLocalMinPosition(), 0.25);
    EXPECT_DOUBLE_EQ(h.getLocalMaxPosition(), 0.75);
}

TEST(ColorHandler, LocalExtremesNeedTheSwitchAndARange)
{
    TColorHandler h;
    h.setUseLocalValues(true);
    EXPECT_FALSE(h.showLocalMinMax()); // range 0 .. 0
    // The switch was set while the range was empty and must take effect as soon as there is a
    // range, without being set again.
    h.setGlobalMinMaxValues(0, 1);
    EXPECT_TRUE(h.showLocalMinMax());
    EXPECT_FALSE(h.showOnlyLocalMax());
    h.setShowOnlyLocalMax(true);
    EXPECT_TRUE(h.showOnlyLocalMax());
    h.setUseLocalValues(false);
    EXPECT_FALSE(h.showLocalMinMax());
}

TEST(ColorHandler, ContourBandsTakeTheLowerEdgeColour)
{
    auto bands = std::make_shared<FiveBands>();
    TColorHandler h(bands);
    h.setColorType("gray");
    h.setUseContourPlot(true);
    // Every value of the band 20..40 % gets the colour of 0.2.
    const TColor edge = getColorForScheme(0.2f, "gray", nullptr);
    for (double v : {0.21, 0.3, 0.39, 0.4})
        EXPECT_EQ(h.getColorForPercentage(v), edge) << v;
    EXPECT_EQ(h.getColorForPercentage(0.1), getColorForScheme(0.0f, "gray", nullptr));
    // The value reaches the settings in single precision.
    EXPECT_EQ(bands->asked.front(), 0.21f);
    h.setUseContourPlot(false);
    // With the contour plot off the position goes to the scheme unchanged, though the band
    // settings are still attached.
    EXPECT_EQ(h.getColorForPercentage(0.3), getColorForScheme(0.3f, "gray", nullptr));
}

TEST(ColorHandler, ColourScaleReplacesTheScheme)
{
    // The handler gets the address of this scale, so it is declared first and outlives the
    // handler.
    FixedScale scale;
    TColorHandler h;
    h.setColorScale(&scale);
    EXPECT_EQ(h.getColorForPercentage(0.2), 0x111111u);
    EXPECT_EQ(h.getColorForPercentage(0.8), 0x222222u);
    EXPECT_EQ(scale.getName(), "fixed");
    // A null scale hands the colours back to the named scheme.
    h.setColorScale(nullptr);
    h.setColorType("onlyGray");
    EXPECT_EQ(h.getColorForPercentage(0.8), 0xC0C0C0u);
}

class UserColors : public TNullSetting, public IUserDefinedColorSettings, public IUserDefinedColorSource {
public:
    // One colour whatever the value, so finding it in the handler's answer proves it was taken
    // from here.
    TColor getUserDefinedColor(double) const override { return 0x0A0B0C; }
};

TEST(ColorHandler, UserSchemeTakesTheUserColours)
{
    TColorHandler h(nullptr, std::make_shared<UserColors>());
    h.setColorType("user");
    EXPECT_EQ(h.getColorForPercentage(0.4), 0x0A0B0Cu);
    // Without settings offering colours the user scheme is black.
    TColorHandler plain;
    plain.setColorType("user");
    EXPECT_EQ(plain.getColorForPercentage(0.4), 0u);
}

} // namespace
} // namespace lamivex

#include "viewers/scene3d/ColorBarSetup.h"

#include "core/base/NumericHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace lamivex {
namespace {

// Component 10 (von Mises, TPa) from 0.001 to 0.005; component 1 likewise.
std::unique_ptr<TQVField> stressField()
{
    auto p = std::make_unique<TQVField>();
    TQVField& f = *p;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
    EXPECT_EQ(f.initField(0), 0);
    for (int x = 1; x <= 2; ++x)
        for (int c : {1, 10}) {
            f.setValue(x, 1, 1, 0, c, 0.001 * x);
            f.setValue(x, 2, 2, 0, c, 0.005);
        }
    f.FindMinMaxForRangeArray();
    return p;
}

TEST(DoralinColorBars, OneScaleOrOnePerLayer)
{
    auto field = stressField();
    const TQVField& f = *field;
    const TFieldColorBars one = fieldColorBars(f, kVonMisesChoice, "von Mises", false, 3, 0, {});
    ASSERT_EQ(one.bars.size(), 1U);
    EXPECT_TRUE(one.differentScalesEnabled);
    EXPECT_EQ(one.bars[0].unit, "von Mises (" + getUnitPrefixUtf8(std::int8_t(f.getUnitExp(10) - 3)) +
                                    f.getUnitCaption(10) + ")");
    EXPECT_DOUBLE_EQ(one.bars[0].max, 5);
    EXPECT_TRUE(one.bars[0].localValues);

    const auto layerRange = [](int i) { return std::pair<double, double>{0, i == 0 ? 0.002 : 0.0004}; };
    const TFieldColorBars layers = fieldColorBars(f, kVonMisesChoice, "von Mises", true, 3, 0, layerRange);
    ASSERT_EQ(layers.bars.size(), 4U);
    EXPECT_EQ(layers.bars[0].unit, "GPa");
    EXPECT_DOUBLE_EQ(layers.bars[0].max, 2);
    EXPECT_EQ(layers.bars[1].unit, "MPa");
    EXPECT_DOUBLE_EQ(layers.bars[1].max, 400);
    EXPECT_FALSE(layers.bars[1].localValues);

    // Any other component: unchecked, disabled, one bar.
    const TFieldColorBars other = fieldColorBars(f, 0, "sigma xx", true, 3, 0, layerRange);
    EXPECT_FALSE(other.differentScalesEnabled);
    EXPECT_FALSE(other.differentScalesChecked);
    EXPECT_EQ(other.bars.size(), 1U);
}

TEST(DoralinColorBars, ForceBarInReadablePrefix)
{
    const TForceBar bar = forceColorBar({0.01, 0.05, 0.03}, "animation load");
    EXPECT_DOUBLE_EQ(bar.max, 50);
    EXPECT_EQ(bar.unit, "animation load (mN)");
    EXPECT_EQ(forceColorBar({2.0}, "animation load").max, 0);
}

} // namespace
} // namespace lamivex

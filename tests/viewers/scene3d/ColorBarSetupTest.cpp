#include "viewers/scene3d/ColorBarSetup.h"

#include "core/base/NumericHelpers.h"
#include "viewers/scene3d/PlaneMesh.h"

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

// With the global maximum at 0 (sigma z) the scale still comes from the
// bar's power of ten: a local label reads in the bar's unit.
TEST(DoralinColorBars, LocalLabelsInTheBarsUnitWhenTheMaximumIsZero)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
    ASSERT_EQ(f.initField(1), 0);
    f.setValue(1, 1, 1, 0, 1, -0.008938);
    f.setValue(2, 1, 1, 1, 1, -0.004);
    f.FindMinMaxForRangeArray();
    ASSERT_EQ(f.getGlobalMaxValue(1), 0);
    for (int step : {0, 1}) {
        const TColorBarValues bar = fieldColorBars(f, 0, "sigma z", false, 0, step, {}).bars.at(0);
        EXPECT_DOUBLE_EQ(bar.min, -8.938);
        EXPECT_DOUBLE_EQ(bar.labelScale, 1000);
        EXPECT_NEAR(bar.localMin * bar.labelScale, step == 0 ? -8.938 : -4, 1e-9);
    }
}

// "different color scales": each plane row is coloured by the range of the
// layer at its depth, and a colour read off that layer's bar gives the value.
TEST(DoralinColorBars, PlaneRowsColouredByTheirLayersBar)
{
    TQVField f;
    // x 0 ... 1 (2 points), y 0, depth 0 ... 2 (5 points); one layer 1 thick.
    f.init(makeRegionInputs(0, 1, 0, 0, 0, 2, 2, 1, 5));
    ASSERT_EQ(f.initField(0), 0);
    for (int x = 1; x <= 2; ++x)
        for (int z = 1; z <= 5; ++z)
            f.setValue(x, 1, z, 0, 10, 0.001 * (x + z));
    f.FindMinMaxForRangeArray();
    const TLayerColorScales scales = layerColorScales(f, 10, {1.0}, {8.0, 10.0});
    ASSERT_EQ(scales.ranges.size(), 2U);
    EXPECT_DOUBLE_EQ(scales.ranges[1].min, 0.002) << "the layer's least value, depths 0 and 0.5";
    EXPECT_DOUBLE_EQ(scales.ranges[1].max, 0.010) << "its yield strength";
    EXPECT_DOUBLE_EQ(scales.ranges[0].min, 0.004) << "the substrate's, depths 1 ... 2";
    EXPECT_DOUBLE_EQ(scales.ranges[0].max, 0.008);
    const auto range = [&scales](int i) {
        return std::pair<double, double>{scales.ranges[std::size_t(i)].min,
                                         scales.ranges[std::size_t(i)].max};
    };
    const TFieldColorBars bars = fieldColorBars(f, kVonMisesChoice, "von Mises", true, 1, 0, range);
    ASSERT_EQ(bars.bars.size(), 2U);
    EXPECT_DOUBLE_EQ(bars.bars[1].min, 2) << "GPa, not fixed at 0";
    EXPECT_DOUBLE_EQ(bars.bars[1].max, 10);

    const std::vector<TMesh> meshes =
        showStepMeshes(f, f, TSceneFieldKind::TwoSided, 10, 0, std::nullopt, 0, &scales);
    const TMesh& xz = meshes.front();
    ASSERT_EQ(xz.name, "fieldMeshXZFront");
    // The first cell (depth 0 ... 0.5, in the layer): its corner at x index 2,
    // depth index 1 holds 0.003 = 3 GPa.
    const TColorBarValues& bar = bars.bars[1];
    const double v = xz.uv[2 * 1 + 1];
    EXPECT_NEAR(bar.min + v * (bar.max - bar.min), 3.0, 1e-6);
    // A cell deep in the substrate (rows 3 and 4) reads off the substrate's bar.
    const TColorBarValues& sub = bars.bars[0];
    EXPECT_DOUBLE_EQ(sub.min, 4);
    const double w = xz.uv[2 * (4 * 3) + 1];
    EXPECT_NEAR(sub.min + w * (sub.max - sub.min), 5.0, 1e-6);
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

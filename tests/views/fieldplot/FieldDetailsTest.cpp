/*
 * Checks what the field plots derive from a field and a layered material: extremes per layer,
 * yield limits, plastic points, layer texts, marks at extreme values and the stored highlight
 * options. The field tests build a small grid with makeField, pair it with the material from
 * oneCoating and compare against values worked out by hand. Grid indexes start at 1 but plane
 * indexes at 0, and layer 0 is the substrate. The highlight test instead drives the option logic
 * against a recording parent and an ini file in memory.
 */
#include "views/fieldplot/FieldDetails.h"

#include "FieldPlotTestSupport.h"
#include "core/params/MaterialParam.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using test::makeField;
using test::withSeparatorCopy;

// One coating layer 1 µm thick over the substrate (entry 2).
TMaterialParam oneCoating(double coatingYield = 5, double substrateYield = 1)
{
    // The substrate's strength sits in the entry after the last used layer, here entry 2, although
    // the details and captions number the substrate 0.
    TMaterialParam m(6);
    m.setUsedLayers(1);
    m.setEnteredHeightValue(1, 1.0);
    m.setYieldStrengthValueInGigaPascal(1, coatingYield);
    m.setYieldStrengthValueInGigaPascal(2, substrateYield);
    return m;
}

TEST(FieldDetails, LayerExtremesKeepTheFirstOfATieAndBoundariesBelongBelow)
{
    // z = 0, 1, 2: the depth 1 lies on the coating's bottom, so it is substrate.
    auto f = makeField(
        3, 1, 3,
        [](int x, int, int z) {
            // The coating row holds 2, 4 and 6 for x = 1 to 3, so its maximum is 6 at x = 3.
            if (z == 1)
                return 2.0 * x;
            // The substrate rows hold 1 except for two equal maxima of 9, placed so that the scan
            // order decides which one is reported.
            return (x == 1 && z == 3) || (x == 3 && z == 2) ? 9.0 : 1.0;
        },
        10, 0, 2, 0, 0, 0, 2);
    const TMaterialParam m = oneCoating();
    TQVFieldDetails d;
    // Material and field are given first, then component and plane are chosen, and calcDetails
    // works on that choice. It has to run again after the plane changes, as it does further down.
    d.init(m, *f, 0);
    d.setValueIndex(10);
    d.setXZPlaneIndex(0);
    d.calcDetails();
    EXPECT_EQ(d.getLayerOfZIndex(1), 1);
    EXPECT_EQ(d.getLayerOfZIndex(2), 0);
    EXPECT_DOUBLE_EQ(d.getLayerMaxValue(1), 6);
    EXPECT_EQ(d.getLayerMaxXIndex(1), 3);
    EXPECT_DOUBLE_EQ(d.getLayerMaxValue(0), 9);
    EXPECT_DOUBLE_EQ(d.getLayerMinValue(0), 1);
    EXPECT_EQ(d.getLayerMaxXIndex(0), 1); // x runs outermost: (1, 3) before (3, 2)
    EXPECT_EQ(d.getLayerMaxZIndex(0), 3);
    // Three points over the depths 0 to 2 are 1 apart, so z index 3 lies at depth 2.
    EXPECT_DOUBLE_EQ(d.getLayerMaxZPosition(0), 2);

    // The xy plane at depth 0 has points in the coating only.
    d.setXYPlaneIndex(0);
    d.calcDetails();
    EXPECT_TRUE(d.layerHasPoints(1));
    EXPECT_FALSE(d.layerHasPoints(0));
    // A layer without points in the plane keeps the start value of the search, so callers should
    // ask layerHasPoints before they use the number. In the texts such a layer shows a dash.
    EXPECT_DOUBLE_EQ(d.getLayerMaxValue(0), TQVFieldDetails::kNoMax);
    const auto lines = layerDetailTexts(d, m, *f, 10, TPlaneKind::xy, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "substrate: -");
    EXPECT_EQ(lines[1], "layer 1: " + withSeparatorCopy("6.00 TPa"));
}

TEST(FieldDetails, YieldLimitOfTheLayerOfTheDepth)
{
    const TMaterialParam m = oneCoating(5, 1);
    // The strength of 5 GPa comes back as 0.005, a thousandth of the entered number, to match the
    // scale of the field values. The last argument multiplies the limit: at depth 3 a factor of 2
    // turns 0.001 into 0.002.
    EXPECT_DOUBLE_EQ(getYieldLimit(&m, 0.5, 1), 0.005);
    EXPECT_DOUBLE_EQ(getYieldLimit(&m, 1.0, 1), 0.001); // the boundary belongs to the substrate
    EXPECT_DOUBLE_EQ(getYieldLimit(&m, 3.0, 2), 0.002);
    const TMaterialParam noStrength = oneCoating(5, 0);
    // A strength of 0 or a missing material means no limit. The huge result keeps ordinary field
    // values from counting as plastic.
    EXPECT_GT(getYieldLimit(&noStrength, 3.0, 1), 1e300);
    EXPECT_GT(getYieldLimit(nullptr, 3.0, 1), 1e300);
}

TEST(FieldDetails, PlasticRegionOfAnXyPlaneUsesThePlanesOwnLayer)
{
    // Values 0.002 everywhere but one point; the plane at depth 2 lies in the substrate (1 GPa).
    auto f = makeField(
        2, 2, 2, [](int x, int y, int) { return x == 1 && y == 1 ? 0.0 : 0.002; }, 10, 0, 1, 0, 1, 0, 2);
    const TMaterialParam m = oneCoating(5, 1);
    TFieldPlotState s;
    // The state holds plain pointers, so the field and the material must outlive it.
    s.field = f.get();
    s.plane = TPlaneKind::xy;
    s.localMinMax = true;
    s.material = &m;
    s.plasticRegion = {true, false, true, 0x00FF00, 5};
    TMarkerPoints points;
    // Two z points over 0 to 2 put plane 1 at depth 2. The limit there is 0.001, which three of
    // the four points exceed with 0.002.
    s.planePosition = 1;
    computeDensityRaster(s, computePlotValues(s), &points);
    EXPECT_EQ(points.plastic.size(), 3u);
    s.planePosition = 0; // in the coating (5 GPa): elastic
    // The same marker object is passed again, so the three earlier points must be gone. In the
    // coating the limit is 0.005, above the 0.002 of the field.
    computeDensityRaster(s, computePlotValues(s), &points);
    EXPECT_TRUE(points.plastic.empty());
}

TEST(LayerTexts, CaptionsValuesAndShownLayers)
{
    EXPECT_EQ(getLayerCaption(0), "substrate: ");
    EXPECT_EQ(getLayerCaption(3), "layer 3: ");
    // 0.25 * 10^9 Pa is 250 MPa. Without a unit a power of ten takes the place of the prefix, and
    // the blank after the number stays even if nothing follows it.
    EXPECT_EQ(formatLayerValue(0.25, 9, "Pa"), withSeparatorCopy("250.00 MPa"));
    EXPECT_EQ(formatLayerValue(0.25, 0, ""), withSeparatorCopy("250.00 10^-3"));
    EXPECT_EQ(formatLayerValue(2, 0, ""), withSeparatorCopy("2.00 "));
    TMaterialParam m(6);
    m.setUsedLayers(3);
    m.setEnteredHeightValue(1, 0); // layer 1 always counts
    m.setEnteredHeightValue(2, 0);
    m.setEnteredHeightValue(3, 1);
    // Layers 1 and 3 count; layer 2 is dropped for its height of 0.
    EXPECT_EQ(countShownLayers(m), 2);
}

TEST(DeformedMarks, AtMostNinePointsAreMarked)
{
    std::vector<double> values(20, 1.0);
    for (int i = 0; i < 12; ++i)
        values[static_cast<std::size_t>(i)] = 5;
    // Twelve points share the maximum, more than the limit of nine, so none is marked and the info
    // flag is set instead.
    TDeformedMarks m = deformedMaximumMarks(values, 1, 5);
    EXPECT_TRUE(m.indexes.empty());
    EXPECT_TRUE(m.showInfo);
    // Lowering three of them leaves exactly nine, the largest number that is still marked.
    for (int i = 9; i < 12; ++i)
        values[static_cast<std::size_t>(i)] = 2;
    m = deformedMaximumMarks(values, 1, 5);
    EXPECT_EQ(m.indexes.size(), 9u);
    EXPECT_FALSE(m.showInfo);
    m = deformedMinimumMarks(values, 1); // 8 points at the minimum
    EXPECT_EQ(m.indexes.size(), 8u);
    // A minimum of 0 matches only exact zeros.
    m = deformedMinimumMarks({0.0, 1e-12, 0.0}, 0);
    EXPECT_EQ(m.indexes, (std::vector<int>{0, 2}));
    EXPECT_TRUE(deformedMaximumMarks({3, 3}, 3, 3).indexes.empty()); // empty range
}

// Writes each notification with its index into one list, so a test can compare kind, number and
// order at once.
class RecordingParent : public IHighLightSpecificValuesParent {
public:
    std::vector<std::string> calls;
    void highLightValuesActiveOptionChanged(int i) override { calls.push_back("active" + std::to_string(i)); }
    void specificValueColorChanged(int i) override { calls.push_back("color" + std::to_string(i)); }
    void specificValuePointSelected(int i) override { calls.push_back("point" + std::to_string(i)); }
    void specificValueCrossSelected(int i) override { calls.push_back("cross" + std::to_string(i)); }
};

TEST(HighLightOption, IniRoundTripAndNotifications)
{
    auto ini = createMemoryIniFile();
    RecordingParent parent;
    // The logic gets the address of this flag, so setting it to true later in the test reaches the
    // object that is already initialized.
    bool started = false;
    THighLightSpecificValuesLogic saved;
    saved.initComponent(&parent, 2, &started);
    saved.setActivity(true);
    EXPECT_TRUE(parent.calls.empty()); // not before start-up is finished
    saved.selectPoint();
    saved.setSelectedColorIndex(4);
    saved.setPointSize(7);
    saved.save2Ini(*ini, "graph2d", "plastic_region");
    // The start-up flag holds back the activity notice but not these. A new point size is reported
    // through the colour callback, hence the second color2.
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"point2", "color2", "color2"}));

    // This object never gets a parent, so changing and loading it must work without one.
    THighLightSpecificValuesLogic loaded;
    loaded.setActivity(false);
    loaded.loadFromIni(*ini, "graph2d", "plastic_region");
    EXPECT_TRUE(loaded.isActive());
    EXPECT_TRUE(loaded.showAsPoint());
    EXPECT_FALSE(loaded.showAsCross());
    EXPECT_EQ(loaded.getSelectedColorIndex(), 4);
    EXPECT_EQ(loaded.getPointSize(), 7);

    // Missing keys: off, cross, colour 0, size 5; both kinds false: neither.
    THighLightSpecificValuesLogic fresh;
    fresh.loadFromIni(*ini, "graph2d", "show_max");
    EXPECT_FALSE(fresh.isActive());
    EXPECT_TRUE(fresh.showAsCross());
    EXPECT_EQ(fresh.getPointSize(), 5);
    // The two keys are written under the prefix show_min in the section that fresh reads from.
    // Explicit false values must win over the cross that missing keys would give.
    ini->setActiveSection("graph2d");
    ini->writeBooleanValue("show_min_cross", false);
    ini->writeBooleanValue("show_min_point", false);
    fresh.loadFromIni(*ini, "graph2d", "show_min");
    EXPECT_FALSE(fresh.showAsCross());
    EXPECT_FALSE(fresh.showAsPoint());

    started = true;
    parent.calls.clear();
    saved.disableActiveOption();
    EXPECT_FALSE(saved.isActive());
    saved.setActivity(true);
    EXPECT_FALSE(saved.isActive()); // disabled
    // Two notices for the two calls, although the second one leaves the option off.
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"active2", "active2"}));
}

} // namespace
} // namespace lamivex

/*
 * Tests the layer stack of a coated material: per-layer elastic values, stresses and thicknesses,
 * the depths derived from them, and the ini format. With n used layers, entries 1 to n are the
 * layers from the surface down and entry n + 1 is the substrate, so operations that change n must
 * move the substrate entry as a whole. Depths are running sums of the thicknesses, and most
 * editing tests finish by checking that both arrays still agree. The helpers give entries distinct
 * values and take snapshots, which makes a lost or misplaced value visible after a move.
 */
#include "core/params/MaterialParam.h"

#include "ParamTestSupport.h"

#include "core/base/NumberText.h"
#include "persistence/ini/IniNumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// The result depends on the time in a traceable way: a base of 300 asked at time 5 gives 305 GPa,
// or 0.305 TPa.
class FixedModulus : public TModulusValue {
public:
    explicit FixedModulus(double aGPa) : fGPa(aGPa) {}
    double getModulusInGigaPascal(double aTime) const override { return fGPa + aTime; }
    double getModulusInTeraPascal(double aTime) const override { return (fGPa + aTime) / 1000.0; }

private:
    double fGPa;
};

// A field whose depth axis is 0, 0.5, 1, ..., enough for the grid lookups.
class DepthAxis : public ITermFieldAccess {
public:
    double getValueFromRangeArray(int, int, int, int, int) const override { return 0; }
    double getXValue(int) const override { return 0; }
    double getYValue(int) const override { return 0; }
    // This axis counts from 0 while the grid indexes passed to the lookups count from 1, so grid
    // index 3 reads position 2, which is depth 1.
    double getZValue(int index) const override { return 0.5 * index; }
    std::string getUnitCaption(int) const override { return {}; }
    std::int8_t getUnitExp(int) const override { return 0; }
};

// n = 2, thicknesses 1 and 2: depths 0, 1, 3.
TMaterialParam twoLayers(int aMax = 5)
{
    TMaterialParam m(aMax);
    // The used count is set first, then the thicknesses; the depths follow from the latter.
    m.setUsedLayers(2);
    m.setEnteredHeightValue(1, 1);
    m.setEnteredHeightValue(2, 2);
    return m;
}

// Every entry with its own values so that a move is visible.
void fillEntries(TMaterialParam& m)
{
    // Runs over all maximum + 2 entries, 0 to maximum + 1, so unused entries carry values too.
    for (int i = 0; i < m.getMaxLayers() + 2; ++i) {
        // Must come before the modulus: the material stores a shear modulus computed with the
        // Poisson ratio valid at that moment.
        m.setNyValue(i, 0.2 + 0.01 * i);
        m.setPureEmodValueInGigaPascal(i, 100.0 + i);
        m.setYieldStrengthValueInGigaPascal(i, 10.0 + i);
        m.setIntrinsicXValue(i, -1.0 - i);
        m.setIntrinsicYValue(i, -2.0 - i);
        m.setIntrinsicZZValue(i, -3.0 - i);
        m.setIntrinsicXYValue(i, -4.0 - i);
        m.setIntrinsicXZValue(i, -5.0 - i);
        m.setIntrinsicYZValue(i, -6.0 - i);
    }
}

// A snapshot of one entry, taken before an operation and compared afterwards. The modulus pointer
// is borrowed; its identity is compared, not its content.
struct EntryValues {
    double ny, emod, yield, xx, yy, zz, xy, xz, yz;
    TModulusValue* modulus;
};

EntryValues entryOf(const TMaterialParam& m, int i)
{
    // The modulus is read as the stored shear value, not converted to Young's modulus, so it can
    // be compared without rounding.
    return {m.getNyValue(i),          m.getEmodValue(i, 0),     m.getYieldStrengthValueInGigaPascal(i),
            m.getIntrinsicXValue(i),  m.getIntrinsicYValue(i),  m.getIntrinsicZZValue(i),
            m.getIntrinsicXYValue(i), m.getIntrinsicXZValue(i), m.getIntrinsicYZValue(i),
            m.getModulusValue(i)};
}

void expectSameEntry(const EntryValues& a, const EntryValues& b, const std::string& where)
{
    SCOPED_TRACE(where);
    // Exact comparison is right here because moving or copying an entry must not recompute its
    // numbers.
    EXPECT_EQ(a.ny, b.ny);
    EXPECT_EQ(a.emod, b.emod);
    EXPECT_EQ(a.yield, b.yield);
    EXPECT_EQ(a.xx, b.xx);
    EXPECT_EQ(a.yy, b.yy);
    EXPECT_EQ(a.zz, b.zz);
    EXPECT_EQ(a.xy, b.xy);
    EXPECT_EQ(a.xz, b.xz);
    EXPECT_EQ(a.yz, b.yz);
    EXPECT_EQ(a.modulus, b.modulus);
}

// Depths are the running sums of the thicknesses over the whole array.
void expectStackInStep(const TMaterialParam& m)
{
    const auto& h = m.getHeightValues();
    const auto& t = m.getEnteredHeightValues();
    // A size mismatch ends this helper at once, before the loop could index past the shorter
    // array.
    ASSERT_EQ(h.size(), t.size());
    EXPECT_EQ(h[0], 0.0);
    for (std::size_t i = 1; i < h.size(); ++i)
        EXPECT_NEAR(h[i], h[i - 1] + t[i], 1e-12) << "index " << i;
}

TEST(MaterialParam, StoresShearModulusAndKeepsYoungsModulusOnRequest)
{
    TMaterialParam m(3);
    // A maximum of 3 gives five material entries, 0 to 4, so that the substrate fits behind a full
    // stack. The depths need one entry fewer, 0 to 3.
    EXPECT_EQ(m.getEmodValues().size(), 5u);
    EXPECT_EQ(m.getHeightValues().size(), 4u);
    m.setNyValue(1, 0.3);
    m.setPureEmodValueInGigaPascal(1, 210);
    // The shear modulus is E / (2 * (1 + ny)), stored in TPa: 0.21 / 2.6 is about 0.0808.
    EXPECT_NEAR(m.getEmodValue(1, 0), 210.0 / 1000.0 / 2.6, 1e-15);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 210, 1e-12);

    // Without the third argument the stored shear modulus stays as it is, so the Young's modulus
    // derived from it shifts with the new ratio.
    m.setNyValue(1, 0.25);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 210.0 / 2.6 * 2.5, 1e-9); // about 201.92

    m.setNyValue(1, 0.3);
    m.setPureEmodValueInGigaPascal(1, 210);
    // With true the shear modulus is recomputed to 0.21 / 2.5 = 0.084, which keeps Young's modulus
    // at 210.
    m.setNyValue(1, 0.25, true);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 210, 1e-12);
    EXPECT_NEAR(m.getEmodValue(1, 0), 210.0 / 1000.0 / 2.5, 1e-15);
}

TEST(MaterialParam, TimeDependentModulusOnlyForNonZeroTime)
{
    TMaterialParam m(2);
    FixedModulus modulus(300);
    m.setNyValue(1, 0.25);
    m.setPureEmodValueInGigaPascal(1, 100);
    m.setModulusValue(1, &modulus);
    // Time 0 means the stored value, even though a modulus object is attached.
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 100, 1e-12);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 5), 305, 1e-12);

    // Evaluates the modulus object at time 10 and makes the result, 300 + 10, the value that time
    // 0 returns from now on.
    m.setActualTimePoint(10);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 310, 1e-12);

    TMaterialParam without(2);
    without.setPureEmodValueInGigaPascal(1, 100);
    without.setActualTimePoint(10); // no modulus object: nothing happens
    EXPECT_NEAR(without.getPureEmodValueInGigaPascal(1, 0), 100, 1e-12);
}

TEST(MaterialParam, OutOfRangeIndexesAnswerZeroAndChangeNothing)
{
    TMaterialParam m(2);
    // With a maximum of 2 the material entries run from 0 to 3, so 4 is the first index outside.
    for (int i : {-1, 4, 100}) {
        m.setNyValue(i, 0.3);
        m.setPureEmodValueInGigaPascal(i, 1);
        m.setIntrinsicXValue(i, 1);
        m.setHeightValue(i, 1);
        m.setEnteredHeightValue(i, 1);
        EXPECT_EQ(m.getNyValue(i), 0.0);
        EXPECT_EQ(m.getEmodValue(i, 0), 0.0);
        EXPECT_EQ(m.getIntrinsicXValue(i), 0.0);
        EXPECT_EQ(m.getHeightValue(i), 0.0);
        EXPECT_EQ(m.getModulusValue(i), nullptr);
    }
    // Index 3 is valid for the material values but already outside the depth array, which ends at
    // 2.
    EXPECT_EQ(m.getHeightValue(3), 0.0);
    for (double v : m.getEmodValues())
        EXPECT_EQ(v, 0.0);
}

TEST(MaterialParam, LayerIndexOfDepth)
{
    const TMaterialParam m = twoLayers();
    EXPECT_EQ(m.getHeightValuesForUsedLayers(), (ExtNArray{0, 1, 3}));
    struct Case {
        double z;
        int kk;
        int layer;
    };
    // A boundary belongs to the layer below it: depth 1 is in layer 2, and depth 3 in the
    // substrate, entry 3. The second number limits how many layers are searched; from the end of
    // the last one down the answer is kk + 1. Depths above the surface give layer 1, except with
    // kk = 0, where they give 0.
    const Case cases[] = {{0.5, 2, 1}, {1, 2, 2},   {2.9, 2, 2}, {3, 2, 3},   {-1, 2, 1},  {100, 2, 3},
                          {0, 2, 1},   {0.5, 1, 1}, {1, 1, 2},   {0.5, 0, 1}, {-0.5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m.calcLayerIndex(c.z, c.kk), c.layer) << "z " << c.z << " kk " << c.kk;

    EXPECT_EQ(m.getCompleteThickness(), 3);
    // Index 0 addresses the substrate here: it starts below the whole stack, at 1 + 2 = 3, and has
    // no lower end.
    EXPECT_EQ(m.getLayerStartValue(0), 3);
    EXPECT_EQ(m.getLayerEndValue(0), std::numeric_limits<double>::max());
    EXPECT_EQ(m.getLayerStartValue(2), 1);
    EXPECT_EQ(m.getLayerEndValue(2), 3);
    EXPECT_EQ(m.getLayerMiddleValue(2), 2);
    EXPECT_EQ(TMaterialParam(3).getCompleteThickness(), 0);
}

TEST(MaterialParam, DepthsAndThicknessesStayInStep)
{
    TMaterialParam m = twoLayers();
    m.setHeightValue(2, 0.5); // above the layer's top: thickness 0, not negative
    EXPECT_EQ(m.getEnteredHeightValue(2), 0.0);
    EXPECT_EQ(m.getHeightValue(2), 1.0);
    // Entry 2 shrank to thickness 0 at depth 1, so entry 3 grows to 2 to keep its depth at 3.
    EXPECT_EQ(m.getEnteredHeightValue(3), 2.0); // the depths below stay where they were
    expectStackInStep(m);
    m.setHeightValue(2, 4);
    // The thickness is the distance to the depth above: 4 - 1 = 3.
    EXPECT_EQ(m.getEnteredHeightValue(2), 3);
    // Thinning layer 1 to 0.75 lifts what lies below it, so depth 2 becomes 0.75 + 3 = 3.75.
    m.decreaseTopLayerThickness(0.25);
    EXPECT_EQ(m.getHeightValue(2), 3.75);
    expectStackInStep(m);
}

TEST(MaterialParam, GridLookupsUseTheLayerOfTheDepth)
{
    TMaterialParam m = twoLayers();
    fillEntries(m);
    const DepthAxis field;
    // z index 2 is depth 0.5 (layer 1), 3 is depth 1 (layer 2), 7 is depth 3 (substrate).
    EXPECT_NEAR(m.getEmodValueInTeraPascalAtXYZForIndexes(1, 1, 2, field), 0.101, 1e-12);
    // The lookup returns Young's modulus in TPa: layer 2 was filled with 100 + 2 GPa, hence 0.102.
    EXPECT_NEAR(m.getEmodValueInTeraPascalAtXYZForIndexes(1, 1, 3, field), 0.102, 1e-12);
    EXPECT_NEAR(m.getEmodValueInTeraPascalAtXYZForIndexes(1, 1, 7, field), 0.103, 1e-12);
    // Stresses are converted from GPa as well: layer 2 holds -1 - 2 = -3 GPa, which is -0.003 TPa.
    EXPECT_NEAR(m.getIntrinsicStressXXValueInTeraPascalAtXYZForIndexes(1, 1, 3, field), -0.003, 1e-15);
    EXPECT_NEAR(m.getIntrinsicStressYYValueInTeraPascalAtXYZForIndexes(1, 1, 7, field), -0.005, 1e-15);

    TMaterialParam bare(3);
    fillEntries(bare);
    EXPECT_NEAR(bare.getEmodValueInTeraPascalAtXYZForIndexes(1, 1, 2, field), 0.101,
                1e-12); // entry 1 = substrate
}

TEST(MaterialParam, YieldStrengthsStartWithTheSubstrate)
{
    TMaterialParam m = twoLayers();
    fillEntries(m);
    // The substrate's strength, 10 + 3 from entry 3, moves to the front; the layers follow in
    // their order. Callers therefore find the substrate at index 0.
    EXPECT_EQ(m.getYieldStrengthValues(), (ExtNArray{13, 11, 12}));
}

TEST(MaterialParam, BiaxialStressOnlyLayer)
{
    struct Case {
        int layers;
        double xx, yy, xz;
        bool expected;
    };
    // The first case shows that the two in-plane stresses may differ slightly, here by 5e-6. A
    // second layer, stresses of zero, a shear stress as small as 1e-12 or a difference of 0.1 each
    // make the answer false.
    const Case cases[] = {{1, -1, -1.000005, 0, true},
                          {2, -1, -1, 0, false},
                          {1, 0, 0, 0, false},
                          {1, -1, -1, 1e-12, false},
                          {1, -1, -1.1, 0, false}};
    for (const auto& c : cases) {
        TMaterialParam m(3);
        m.setUsedLayers(c.layers);
        m.setIntrinsicXValue(1, c.xx);
        m.setIntrinsicYValue(1, c.yy);
        m.setIntrinsicXZValue(1, c.xz);
        EXPECT_EQ(m.withBiaxialIntrinsicStressesInOnlyLayer(), c.expected)
            << c.layers << " " << c.yy << " " << c.xz;
    }
}

TEST(MaterialParam, CopyCarriesEveryValueAndSharesModulusObjects)
{
    TMaterialParam m = twoLayers(4);
    fillEntries(m);
    FixedModulus modulus(1);
    m.setModulusValue(1, &modulus);
    m.setUseFieldValuesAsEmod(true);

    // The copy owns its arrays but refers to the same modulus object, which must therefore outlive
    // both materials.
    const auto c = m.copy();
    EXPECT_EQ(c->getUsedLayers(), 2);
    EXPECT_EQ(c->getMaxLayers(), 4);
    EXPECT_TRUE(c->getUseFieldValuesAsEmod());
    EXPECT_EQ(c->getHeightValues(), m.getHeightValues());
    EXPECT_EQ(c->getEnteredHeightValues(), m.getEnteredHeightValues());
    // A maximum of 4 means six entries, so the unused ones are compared too.
    for (int i = 0; i < 6; ++i)
        expectSameEntry(entryOf(*c, i), entryOf(m, i), "entry " + std::to_string(i));
    EXPECT_EQ(c->getModulusValue(1), &modulus);

    m.setIntrinsicXZValue(1, 99); // independent afterwards
    m.setEnteredHeightValue(1, 7);
    // Still the -5 - 1 from the fill, not the 99 written to the source afterwards.
    EXPECT_EQ(c->getIntrinsicXZValue(1), -6.0);
    EXPECT_EQ(c->getHeightValue(2), 3);
}

TEST(MaterialParam, AddLayerMovesTheWholeSubstrateEntry)
{
    TMaterialParam m = twoLayers();
    fillEntries(m);
    FixedModulus substrateModulus(1);
    m.setModulusValue(3, &substrateModulus);
    // With two used layers the substrate is entry 3. The snapshot has to be taken now, because
    // adding a layer turns that entry into a layer.
    const EntryValues substrate = entryOf(m, 3);

    ASSERT_TRUE(m.addLayer());
    EXPECT_EQ(m.getUsedLayers(), 3);
    expectSameEntry(entryOf(m, 4), substrate, "substrate moved to 4");
    expectSameEntry(entryOf(m, 3), substrate, "new layer starts with the substrate's values");
    expectStackInStep(m);
    EXPECT_EQ(m.getHeightValue(2), 3); // layers above unchanged
}

TEST(MaterialParam, AddAndSplitStopBelowTheMaximum)
{
    TMaterialParam m(3);
    m.setUsedLayers(1);
    m.setEnteredHeightValue(1, 2);
    EXPECT_TRUE(m.addLayer());
    EXPECT_FALSE(m.addLayer()); // would need 3 = m layers plus room for the move
    EXPECT_EQ(m.getUsedLayers(), 2);
    // Two parts need one more layer, so a split meets the same limit as adding and leaves the
    // count alone.
    EXPECT_FALSE(m.splitLayer(1, 2));
    EXPECT_EQ(m.getUsedLayers(), 2);

    TMaterialParam s(5);
    s.setUsedLayers(1);
    for (const auto& bad : {ExtNArray{}, ExtNArray{0.5, 0.5}}) {
        // The empty factor list is tried on the existing layer 1, the usable factors on layer 2,
        // so each attempt has exactly one reason to fail.
        const int idx = bad.empty() ? 1 : 2; // no factors, and a layer that does not exist
        EXPECT_FALSE(s.splitLayerWithFactors(idx, bad));
    }
    EXPECT_FALSE(s.splitLayer(0, 2));
    EXPECT_FALSE(s.splitLayer(1, std::numeric_limits<int>::max())); // no factor array of that size
    EXPECT_EQ(s.getUsedLayers(), 1);
}

TEST(MaterialParam, SplitLayerGivesSubLayersOfTheSameMaterial)
{
    TMaterialParam m(5);
    m.setUsedLayers(1);
    fillEntries(m);
    m.setEnteredHeightValue(1, 2);
    const EntryValues layer = entryOf(m, 1);
    // Entry 2 is the substrate while one layer is used; after the split it must be found at 3.
    const EntryValues substrate = entryOf(m, 2);

    ASSERT_TRUE(m.splitLayer(1, 2));
    EXPECT_EQ(m.getUsedLayers(), 2);
    // The thickness 2 is divided evenly, while the other values are repeated in both parts.
    EXPECT_NEAR(m.getEnteredHeightValue(1), 1, 1e-12);
    EXPECT_NEAR(m.getEnteredHeightValue(2), 1, 1e-12);
    expectSameEntry(entryOf(m, 1), layer, "first part");
    expectSameEntry(entryOf(m, 2), layer, "second part");
    expectSameEntry(entryOf(m, 3), substrate, "substrate at 3");
    expectStackInStep(m);

    TMaterialParam f = twoLayers(6); // depths 0, 1, 3
    fillEntries(f);
    // The factors are shares of the layer's thickness 2, so the parts measure 0.5, 0.5 and 1.
    // Starting from depth 1 this gives 1.5, 2 and 3, and the total thickness is unchanged.
    ASSERT_TRUE(f.splitLayerWithFactors(2, {0.25, 0.25, 0.5}));
    EXPECT_EQ(f.getUsedLayers(), 4);
    EXPECT_EQ(f.getHeightValuesForUsedLayers(), (ExtNArray{0, 1, 1.5, 2, 3}));
    expectStackInStep(f);
}

TEST(MaterialParam, DeleteMovesEveryLaterEntryUp)
{
    TMaterialParam m = twoLayers();
    fillEntries(m);
    FixedModulus layer2Modulus(1);
    // The attached modulus object belongs to the entry too and has to move along with its numbers.
    m.setModulusValue(2, &layer2Modulus);
    const EntryValues layer2 = entryOf(m, 2);
    const EntryValues substrate = entryOf(m, 3);

    ASSERT_TRUE(m.deleteMaterial(1));
    EXPECT_EQ(m.getUsedLayers(), 1);
    expectSameEntry(entryOf(m, 1), layer2, "old layer 2");
    expectSameEntry(entryOf(m, 2), substrate, "substrate at 2");
    // Old layer 2 brings its thickness with it, and its depth is now counted from the surface: 2
    // instead of 3.
    EXPECT_EQ(m.getEnteredHeightValue(1), 2);
    EXPECT_EQ(m.getCompleteThickness(), 2);
    expectStackInStep(m);

    // Neither the index 0 nor the substrate, now at entry 2, can be deleted.
    EXPECT_FALSE(m.deleteMaterial(0));
    EXPECT_FALSE(m.deleteMaterial(2));

    TMaterialParam full(2); // the substrate at m+1 moves up from the last entry
    full.setUsedLayers(2);
    fillEntries(full);
    full.setEnteredHeightValue(1, 1);
    full.setEnteredHeightValue(2, 2);
    ASSERT_TRUE(full.deleteMaterial(2));
    // Entry 3 was filled with 10 + 3 = 13, so this value proves that the last entry was reached by
    // the move.
    EXPECT_EQ(full.getYieldStrengthValueInGigaPascal(2), 13);
    expectStackInStep(full);
}

TEST(MaterialParam, ResetClearsValuesButKeepsThicknessesAndYield)
{
    TMaterialParam m = twoLayers();
    fillEntries(m);
    m.reset();
    EXPECT_EQ(m.getUsedLayers(), 2);
    // Depths are zeroed while the thicknesses stay, so the two arrays disagree until a thickness
    // is set again.
    EXPECT_EQ(m.getHeightValue(2), 0);
    EXPECT_EQ(m.getEnteredHeightValue(2), 2);
    EXPECT_EQ(m.getYieldStrengthValueInGigaPascal(1), 11);
    EXPECT_EQ(m.getEmodValue(1, 0), 0);
    EXPECT_EQ(m.getNyValue(1), 0);
    EXPECT_EQ(m.getIntrinsicYZValue(3), 0);
    m.setEnteredHeightValue(1, 1); // the next change brings depths back
    EXPECT_EQ(m.getHeightValue(2), 3);
}

TEST(MaterialParam, SaveThenLoadKeepsTheStack)
{
    // The prefix goes in front of each key, which lets several materials share one section.
    for (const std::string prefix : {"", "anilist_2_"}) {
        SCOPED_TRACE("prefix '" + prefix + "'");
        TMaterialParam m(5);
        m.setUsedLayers(2);
        // Position 0 is a filler; 1 and 2 are the layers and 3 is the substrate.
        const double ny[] = {0, 0.22, 0.31, 0.27};
        const double emod[] = {0, 450.5, 590, 221};
        for (int i = 1; i <= 3; ++i) {
            m.setNyValue(i, ny[i]);
            m.setPureEmodValueInGigaPascal(i, emod[i]);
            m.setYieldStrengthValueInGigaPascal(i, 10 * i + 0.5);
        }
        m.setEnteredHeightValue(1, 0.15);
        m.setEnteredHeightValue(2, 2.5);

        auto ini = createMemoryIniFile();
        m.save2Ini(*ini, "material", prefix);
        EXPECT_EQ(test::raw(*ini, "material", prefix + "layers"), "2");
        EXPECT_EQ(test::raw(*ini, "material", prefix + "layer1_s"), "1");
        EXPECT_EQ(test::raw(*ini, "material", prefix + "layer1_h"), formatFloatGeneral(0.15));
        // The substrate is not stored as a third layer; it has keys of its own.
        EXPECT_EQ(test::raw(*ini, "material", prefix + "layer3_ny"), "<missing>");

        TMaterialParam back(5);
        EXPECT_TRUE(back.loadFromIni(*ini, "material", prefix, false));
        EXPECT_EQ(back.getUsedLayers(), 2);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(back.getNyValue(i), ny[i]);
            // A tolerance is needed because the modulus is converted to shear and back on the way,
            // while the Poisson ratio and strength are stored directly.
            EXPECT_NEAR(back.getPureEmodValueInGigaPascal(i, 0), emod[i], 1e-9);
            EXPECT_EQ(back.getYieldStrengthValueInGigaPascal(i), 10 * i + 0.5);
        }
        EXPECT_EQ(back.getEnteredHeightValue(1), 0.15);
        EXPECT_NEAR(back.getHeightValue(2), 2.65, 1e-12);
    }
}

TEST(MaterialParam, SaveWritesEveryKeyOnceInItsOrderAndLoadReadsThemBack)
{
    // The separator is global, so the old one is remembered here and put back at the end for the
    // tests that follow.
    const char separator = getDecimalSeparator(); // the expected lines hold "." numbers
    setDecimalSeparator('.');
    for (const std::string prefix : {"", "anilist_0_"}) {
        SCOPED_TRACE("prefix '" + prefix + "'");
        TMaterialParam m(5);
        m.setUsedLayers(2);
        for (int i = 1; i <= 3; ++i) {
            m.setNyValue(i, 0.25 * i);
            m.setPureEmodValueInGigaPascal(i, 100.0 * i);
            m.setYieldStrengthValueInGigaPascal(i, 10 * i + 0.5);
        }
        m.setEnteredHeightValue(1, 0.5);
        m.setEnteredHeightValue(2, 2);
        auto ini = createMemoryIniFile();
        // One key that the save will overwrite and one it does not know; the unknown one must
        // remain untouched.
        ini->setData({"[material]", prefix + "layer1_ny=kept?", "other=1"});
        m.save2Ini(*ini, "material", prefix);
        // The section values are read from the active section, which has to be selected first.
        ini->setActiveSection("material");
        // The expected modulus text is built from what the material returns, since the way through
        // the shear modulus may change the last digits of 100 * i.
        const auto e = [&](int i) { return iniDoubleText(m.getPureEmodValueInGigaPascal(i, 0)); };
        // A key already there is rewritten in its place.
        const TextList expected{prefix + "layer1_ny=0.25",
                                "other=1",
                                prefix + "layers=2",
                                prefix + "substrat_ny=0.75",
                                prefix + "substrat_E=" + e(3),
                                prefix + "layer0_maxvmises=30.5",
                                prefix + "layer1_h=0.5",
                                prefix + "layer1_s=1",
                                prefix + "layer1_E=" + e(1),
                                prefix + "layer1_maxvmises=10.5",
                                prefix + "layer2_ny=0.5",
                                prefix + "layer2_h=2",
                                prefix + "layer2_s=1",
                                prefix + "layer2_E=" + e(2),
                                prefix + "layer2_maxvmises=20.5"};
        EXPECT_EQ(ini->getSectionValues(), expected);

        TMaterialParam back(5);
        EXPECT_TRUE(back.loadFromIni(*ini, "material", prefix, false));
        EXPECT_EQ(back.getUsedLayers(), 2);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(back.getNyValue(i), 0.25 * i) << i;
            // Compared with the saved material's own value rather than 100 * i, so this tests the
            // file round trip without the conversion's rounding.
            EXPECT_EQ(back.getPureEmodValueInGigaPascal(i, 0), m.getPureEmodValueInGigaPascal(i, 0)) << i;
            EXPECT_EQ(back.getYieldStrengthValueInGigaPascal(i), 10 * i + 0.5) << i;
        }
        EXPECT_EQ(back.getEnteredHeightValue(1), 0.5);
        EXPECT_EQ(back.getEnteredHeightValue(2), 2);
    }
    setDecimalSeparator(separator);
}

TEST(MaterialParam, LoaderDefaultsAndOldLayerCount)
{
    auto ini = createMemoryIniFile();
    TMaterialParam m(4);
    // An empty file still loads successfully: it gives one layer with thickness 1, ratio 0.3 and
    // 500 GPa on a substrate with ratio 0.2 and 200 GPa.
    EXPECT_TRUE(m.loadFromIni(*ini, "material", "", false));
    EXPECT_EQ(m.getUsedLayers(), 1);
    EXPECT_EQ(m.getNyValue(2), 0.2);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(2, 0), 200, 1e-9);
    EXPECT_EQ(m.getEnteredHeightValue(1), 1);
    EXPECT_EQ(m.getNyValue(1), 0.3);
    EXPECT_NEAR(m.getPureEmodValueInGigaPascal(1, 0), 500, 1e-9);
    EXPECT_EQ(m.getYieldStrengthValueInGigaPascal(1), 20);
    EXPECT_EQ(m.getYieldStrengthValueInGigaPascal(2), 20);

    // Old projects: the layers are counted by their "_s" marks (no prefix).
    ini->setData({"[material]", "layer1_s=1", "layer2_s=0", "layer3_s=-1", "p_layers=1", "p_layer2_h=4"});
    TMaterialParam old(4);
    // With the last argument true, the unprefixed marks decide the count, so the result is 2
    // although p_layers says 1. The values themselves still come from the prefixed keys, such as
    // the thickness 4.
    EXPECT_TRUE(old.loadFromIni(*ini, "material", "p_", true));
    EXPECT_EQ(old.getUsedLayers(), 2);
    EXPECT_EQ(old.getEnteredHeightValue(2), 4);
}

TEST(MaterialParam, LayerCountBeyondTheArraysIsClampedAndReported)
{
    struct Case {
        const char* stored;
        int expected;
    };
    // The maximum is 3, so 7 is cut to 3 and -2 raised to 0. The largest int matters because
    // adding 1 for the substrate before clamping would overflow.
    for (const Case& c : {Case{"7", 3}, Case{"-2", 0}, Case{"2147483647", 3}}) {
        auto ini = createMemoryIniFile();
        ini->setData({"[material]", std::string("layers=") + c.stored, "substrat_E=300"});
        TMaterialParam m(3);
        int number = 0;
        std::string text;
        // The false result reports the clamping but does not stop the load. The callback receives
        // the error number and a text that contains the count as stored.
        EXPECT_FALSE(m.loadFromIni(*ini, "material", "", false, [&](int n, const std::string& t) {
            number = n;
            text = t;
        }));
        EXPECT_EQ(m.getUsedLayers(), c.expected);
        EXPECT_EQ(number, kMaterialLoadErrorNumber);
        EXPECT_NE(text.find(c.stored), std::string::npos) << text;
        // The substrate follows the clamped count, not the stored one: entry 4 for three layers,
        // entry 1 for none.
        EXPECT_NEAR(m.getPureEmodValueInGigaPascal(c.expected + 1, 0), 300, 1e-9);
    }
}

} // namespace
} // namespace lamivex

// The hand-over of the page into the program-wide material: the compaction
// of used layers, the input checks and the commit only on success, and the
// OK road against recording neighbours.

#include "MaterialTestSupport.h"
#include "app/application/DefineControl.h"
#include "pages/material/MaterialPageServices.h"
#include "pages/material/ModulusValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace lamivex {
namespace {

using test::RecordErrors;
using test::TestMaterialPage;

void useLayer(TMaterialLogic& aPage, int aLine, double aE, double aNy, double aH, double aYield)
{
    aPage.setUseLayerValue(aLine, true);
    aPage.setELayerValueInGigaPascal(aLine, aE);
    aPage.setNyLayerValue(aLine, aNy);
    aPage.setHeightLayerValueInMicroMeter(aLine, aH);
    aPage.setLayerMaxVMisesValue(aLine, std::to_string(static_cast<int>(aYield)));
}

TEST(MaterialHandOver, UsedLayersGetPlacesFromOneAndTheSubstrateFollows)
{
    TestMaterialPage p;
    useLayer(*p, 1, 300, 0.25, 2, 7);
    useLayer(*p, 3, 100, 0.3, 0.5, 9);
    p->setELayerValueInGigaPascal(0, 210);
    p->setNyLayerValue(0, 0.3);
    p->setLayerMaxVMisesValue(0, "3");
    TMaterialParam m(15);
    ASSERT_TRUE(p->setMaterialParameters(m));
    EXPECT_EQ(m.getUsedLayers(), 2);
    EXPECT_DOUBLE_EQ(m.getPureEmodValueInGigaPascal(1, 0), 300);
    EXPECT_DOUBLE_EQ(m.getEmodValue(1, 0), 300 / 1000.0 / (2 * 1.25));
    EXPECT_DOUBLE_EQ(m.getPureEmodValueInGigaPascal(2, 0), 100);
    EXPECT_DOUBLE_EQ(m.getPureEmodValueInGigaPascal(3, 0), 210);
    EXPECT_EQ(m.getNyValue(3), 0.3);
    EXPECT_EQ(m.getHeightValue(1), 2);
    EXPECT_EQ(m.getHeightValue(2), 2.5);
    EXPECT_EQ(m.getEnteredHeightValue(2), 0.5);
    EXPECT_EQ(m.getYieldStrengthValueInGigaPascal(2), 9);
    EXPECT_EQ(m.getYieldStrengthValueInGigaPascal(3), 3);
}

TEST(MaterialHandOver, RefusedInputsAreReportedAndLeaveTheMaterialAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(TMaterialLogic&)> change;
        int message; // 0: accepted
    };
    const Case cases[] = {
        {"ny 0.5", [](TMaterialLogic& p) { p.setNyLayerValue(2, 0.5); }, 0},
        {"ny 0.5000001", [](TMaterialLogic& p) { p.setNyLayerValue(2, 0.5000001); }, 413},
        {"ny 0", [](TMaterialLogic& p) { p.setNyLayerValue(2, 0); }, 412},
        {"substrate ny 0.7", [](TMaterialLogic& p) { p.setNyLayerValue(0, 0.7); }, 413},
        {"h 0", [](TMaterialLogic& p) { p.setHeightLayerValueInMicroMeter(2, 0); }, 414},
        {"h -1", [](TMaterialLogic& p) { p.setHeightLayerValueInMicroMeter(2, -1); }, 414},
        {"E 0", [](TMaterialLogic& p) { p.setELayerValueInGigaPascal(2, 0); }, 411},
        {"substrate E 0", [](TMaterialLogic& p) { p.setELayerValueInGigaPascal(0, 0); }, 411},
    };
    for (const auto& c : cases) {
        TestMaterialPage p;
        useLayer(*p, 1, 300, 0.25, 2, 7);
        useLayer(*p, 2, 100, 0.3, 1, 9);
        p->setELayerValueInGigaPascal(0, 210);
        p->setNyLayerValue(0, 0.3);
        // The program-wide material before: one layer of 450 GPa.
        p.material.setUsedLayers(1);
        p.material.setPureEmodValueInGigaPascal(1, 450);
        p.material.setHeightValue(1, 3);
        const TMaterialParam before(p.material);
        c.change(*p);
        RecordErrors errors;
        const bool ok = p->acceptMaterialInputs(p->goButton(), false);
        EXPECT_EQ(ok, c.message == 0) << c.what;
        if (c.message == 0) {
            EXPECT_TRUE(errors.numbers.empty()) << c.what;
            EXPECT_EQ(p.material.getUsedLayers(), 2) << c.what;
            continue;
        }
        EXPECT_EQ(errors.numbers, std::vector<int>{c.message}) << c.what;
        EXPECT_EQ(p.material.getUsedLayers(), 1) << c.what;
        EXPECT_EQ(p.material.getEmodArray(), before.getEmodArray()) << c.what;
        EXPECT_EQ(p.material.getNyValues(), before.getNyValues()) << c.what;
        EXPECT_EQ(p.material.getHeightValues(), before.getHeightValues()) << c.what;
        // Nor were the public values reset.
        EXPECT_TRUE(p.calls.empty()) << c.what;
    }
}

// Every array of a set with a marker in each entry, to see which entries a
// hand-over writes.
TMaterialParam markedMaterial()
{
    TMaterialParam m(15);
    for (int i = 0; i < 17; ++i) {
        const double v = 1000 + i;
        m.setEmodValue(i, v);
        m.setNyValue(i, v + 0.1);
        m.setYieldStrengthValueInGigaPascal(i, v + 0.2);
        m.setIntrinsicXValue(i, v + 0.3);
        m.setIntrinsicYValue(i, v + 0.4);
        m.setIntrinsicXZValue(i, v + 0.5);
        m.setIntrinsicYZValue(i, v + 0.6);
        m.setIntrinsicZZValue(i, v + 0.7);
        m.setIntrinsicXYValue(i, v + 0.8);
        if (i < 16) {
            m.setHeightValue(i, v + 0.9);
            m.setEnteredHeightValue(i, v + 0.95);
        }
    }
    m.setUsedLayers(4);
    return m;
}

std::vector<ExtNArray> arraysOf(const TMaterialParam& aM)
{
    return {aM.getEmodArray(),         aM.getNyValues(),           aM.getYieldStrengthValues(),
            aM.getIntrinsicXValues(),  aM.getIntrinsicYValues(),   aM.getIntrinsicXZValues(),
            aM.getIntrinsicYZValues(), aM.getIntrinsicZZValues(),  aM.getIntrinsicXYValues(),
            aM.getHeightValues(),      aM.getEnteredHeightValues()};
}

// The hand-over writes into the given set in place: the entries it owns get
// the page's values, every other entry keeps what the set held, as when the
// set was copied, written and copied back.
TEST(MaterialHandOver, WritesItsEntriesAndKeepsTheRestOfTheSet)
{
    TestMaterialPage p;
    useLayer(*p, 1, 300, 0.25, 2, 7);
    useLayer(*p, 3, 100, 0.3, 0.5, 9);
    p->setIntrinsicXLayerValueInGigaPascal(3, -0.5);
    p->setIntrinsicYLayerValueInGigaPascal(0, 0.25);
    p->setELayerValueInGigaPascal(0, 210);
    p->setNyLayerValue(0, 0.3);
    p->setLayerMaxVMisesValue(0, "3");
    TMaterialParam m = markedMaterial();
    // The expected set: the marks, then the page's values at places 1..3.
    TMaterialParam expected = markedMaterial();
    const struct {
        int place;
        double e, ny, h, depth, yield, inX, inY;
    } placed[] = {{1, 300, 0.25, 2, 2, 7, 0, 0}, {2, 100, 0.3, 0.5, 2.5, 9, -0.5, 0}};
    for (const auto& l : placed) {
        expected.setNyValue(l.place, l.ny);
        expected.setEmodValue(l.place, l.e / 1000.0 / (2.0 * (1.0 + l.ny)));
        expected.setHeightValue(l.place, l.depth);
        expected.setEnteredHeightValue(l.place, l.h);
        expected.setYieldStrengthValueInGigaPascal(l.place, l.yield);
        expected.setIntrinsicXValue(l.place, l.inX);
        expected.setIntrinsicYValue(l.place, l.inY);
        // A layer's other stresses only where gradients may be entered.
        for (auto set : {&TMaterialParam::setIntrinsicXZValue, &TMaterialParam::setIntrinsicYZValue,
                         &TMaterialParam::setIntrinsicZZValue, &TMaterialParam::setIntrinsicXYValue})
            if (!noGradients())
                (expected.*set)(l.place, 0.0);
    }
    expected.setNyValue(3, 0.3);
    expected.setPureEmodValueInGigaPascal(3, 210);
    expected.setYieldStrengthValueInGigaPascal(3, 3);
    expected.setIntrinsicXValue(3, 0);
    expected.setIntrinsicYValue(3, 0.25);
    for (auto set : {&TMaterialParam::setIntrinsicXZValue, &TMaterialParam::setIntrinsicYZValue,
                     &TMaterialParam::setIntrinsicZZValue, &TMaterialParam::setIntrinsicXYValue})
        (expected.*set)(3, 0.0);
    expected.setUsedLayers(2);

    RecordErrors errors;
    ASSERT_TRUE(p->setMaterialParameters(m));
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_EQ(m.getUsedLayers(), 2);
    const auto got = arraysOf(m), want = arraysOf(expected);
    for (std::size_t a = 0; a < want.size(); ++a)
        EXPECT_EQ(got[a], want[a]) << "array " << a;

    // A refusal at the substrate, after the layers passed, leaves every
    // entry of the set as it was and reports once.
    p->setNyLayerValue(0, 0);
    TMaterialParam refused = markedMaterial();
    ASSERT_FALSE(p->setMaterialParameters(refused));
    EXPECT_EQ(errors.numbers, std::vector<int>{412});
    EXPECT_EQ(refused.getUsedLayers(), 4);
    const auto kept = arraysOf(refused), marks = arraysOf(markedMaterial());
    for (std::size_t a = 0; a < marks.size(); ++a)
        EXPECT_EQ(kept[a], marks[a]) << "array " << a;
}

// The viscous moduli go into the set only when every check passed.
TEST(MaterialHandOver, ViscousModuliAreAttachedOnlyOnSuccess)
{
    TestMaterialPage p;
    p.viscosity = true;
    useLayer(*p, 1, 300, 0.25, 2, 7);
    p->setViscousCheckBox(true);
    p->setELayerValueInGigaPascal(0, 210);
    p->setNyLayerValue(0, 0);
    TMaterialParam refused(15);
    RecordErrors errors;
    ASSERT_FALSE(p->setMaterialParameters(refused));
    EXPECT_EQ(refused.getModulusValue(1), nullptr);
    EXPECT_EQ(refused.getModulusValue(2), nullptr);
    p->setNyLayerValue(0, 0.3);
    TMaterialParam m(15);
    ASSERT_TRUE(p->setMaterialParameters(m));
    ASSERT_NE(m.getModulusValue(1), nullptr);
    ASSERT_NE(m.getModulusValue(2), nullptr);
    for (const auto& [place, line, e] : {std::tuple{1, 1, 300.0}, std::tuple{2, 0, 210.0}})
        EXPECT_DOUBLE_EQ(m.getModulusValue(place)->getModulusInGigaPascal(0.5),
                         TViscousModulusValue(e, p->getViscousSettings(line)).getModulusInGigaPascal(0.5));
    EXPECT_EQ(m.getModulusValue(3), nullptr);
}

TEST(MaterialHandOver, ScratchModeSubstrateYieldStrengthHasItsOwnMessage)
{
    TestMaterialPage p;
    p.scratch = true;
    p->setELayerValueInGigaPascal(0, 210);
    p->setNyLayerValue(0, 0.3);
    p->setLayerMaxVMisesValue(0, "0");
    TMaterialParam m(15);
    RecordErrors errors;
    EXPECT_FALSE(p->setMaterialParameters(m));
    ASSERT_EQ(errors.numbers, std::vector<int>{426});
    EXPECT_EQ(errors.texts[0].rfind("substrate value was ", 0), 0u) << errors.texts[0];
    EXPECT_EQ(m.getPureEmodValueInGigaPascal(1, 0), 0);
}

// Records every call of the neighbours in one list.
struct Recorder : IMaterialLoadPageLink,
                  ICritLoadPageLink,
                  IMaterialCalcPageLink,
                  IWearPageLink,
                  IDefectPageLink {
    std::vector<std::string>* log = nullptr;
    void push(std::string aCall) { log->push_back(std::move(aCall)); }
    void setHomogenCheckBox(int aLg) override { push("load.homogen " + std::to_string(aLg)); }
    void enableComponentsForEffectiveMode() override { push("load.effectiveMode"); }
    void setEffecticeNy(double) override { push("load.ny"); }
    void setEffectiveEmodInGigaPascal(double) override { push("load.E"); }
    void checkPointValue() override { push("load.checkPoint"); }
    void setEffectiveViscousValues(const TViscosityValues&) override { push("load.viscous"); }
    void disableOKButton() override { push("load.disableOK"); }
    double getEffectiveNy() override { return 0.22; }
    int getReducedComboIndex() override { return 1; }
    void calcAndSetEffectiveEMod() override { push("load.calcEffective"); }
    double getEffectiveEmodInGigaPascal() override { return 180; }
    void setStressLineValues(int aIndex, const std::string&, const std::string&, const std::string&) override
    {
        push("crit.values " + std::to_string(aIndex));
    }
    void setStressLineEnabled(int aIndex, bool aEnabled) override
    {
        if (aEnabled)
            push("crit.enabled " + std::to_string(aIndex));
    }
    void setStandardValues() override { push("crit.standard"); }
    void setCalculated(bool) override { push("calc.notCalculated"); }
    void disableCalculationButtons() override { push("calc.disable"); }
    void setGoButtonEnabled(bool) override { push("wear.disable"); }
    int getUsedDefectCount() override { return 0; }
    void calcLG() override { push("defect.calcLG"); }
};

TEST(MaterialHandOver, OkRoadTellsTheNeighboursInOrder)
{
    auto r = std::make_shared<Recorder>();
    TMaterialPageNeighbours n{r, r, r, r, r, nullptr, nullptr};
    {
        TestMaterialPage p(n);
        p->setELayerValueInGigaPascal(0, 210);
        p->setNyLayerValue(0, 0.3);
        r->log = &p.calls; // one list for the page's and the neighbours' calls
        ASSERT_TRUE(p->clickOKButton(nullptr));
        const std::vector<std::string> expected{
            "crit.values 0", "resetPublic",     "load.homogen 1",     "load.ny",
            "load.E",        "load.checkPoint", "calc.notCalculated", "crit.standard",
            "calc.disable",  "wear.disable",    "resetMissing",       "nextPage"};
        EXPECT_EQ(p.calls, expected);
        p.calls.clear();
        // Layers used: the load page switches to its effective mode; without a
        // sender (a programmatic call) the page stays where it is.
        useLayer(*p, 2, 300, 0.25, 1, 7);
        ASSERT_TRUE(p->setPublicMaterialParams());
        const std::vector<std::string> expected2{
            "crit.values 0",      "crit.values 2",   "crit.enabled 2", "resetPublic",  "load.homogen 2",
            "load.effectiveMode", "load.checkPoint", "crit.standard",  "calc.disable", "wear.disable"};
        EXPECT_EQ(p.calls, expected2);
        EXPECT_EQ(p.material.getUsedLayers(), 1);

        // The substrate takes the load page's effective values.
        p->takeEffectiveValues(2, *r);
        EXPECT_EQ(p->getNyLayerValue(0), 0.3);
        p->takeEffectiveValues(1, *r);
        EXPECT_EQ(p->getNyLayerValue(0), 0.22);
        EXPECT_EQ(p->getELayerValueInGigaPascal(0), 180);
    }
}

TEST(MaterialHandOver, MissingScratchValuesShowTheHintAndEndTheRoad)
{
    TestMaterialPage p;
    p.scratch = true; // scratch mode, with layer values missing
    p->setELayerValueInGigaPascal(0, 210);
    p->setNyLayerValue(0, 0.3);
    p->setLayerMaxVMisesValue(0, "2");
    // Only a programmatic call (no sender) reports; it highlights, shows the
    // hint with key 2 and ends the road there.
    ASSERT_TRUE(p->acceptMaterialInputs(nullptr, true));
    EXPECT_EQ(p.calls, (std::vector<std::string>{"resetPublic", "highlight", "hint"}));
    p.calls.clear();
    ASSERT_TRUE(p->acceptMaterialInputs(p->goButton(), true));
    EXPECT_EQ(p.calls, (std::vector<std::string>{"resetPublic", "resetMissing", "nextPage"}));
}

} // namespace
} // namespace lamivex

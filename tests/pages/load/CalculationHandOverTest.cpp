/*
 * Checks the hand-over of load form inputs to the calculation, wear, critical load and result
 * pages and to the indenter list, and the derivation of forces and scales for a calculation. The
 * fixture holds one accepted set of inputs and a fake for each page. The fakes write into one
 * shared log, so a single comparison covers which calls were made, with which values and in which
 * order. Fixture tests edit the inputs, call takeInputValues and then look at the log, the global
 * public values and the loads passed by reference. The last two tests need no pages.
 */
#include "pages/load/CalculationHandOver.h"

#include "core/params/PublicValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Fakes of every page that write their calls into one log.
struct Log {
    // Entries are plain text, so values are compared together with the order. std::to_string
    // writes a double with six decimals, 2.5 as 2.500000, and a bool as 0 or 1.
    std::vector<std::string> calls;
};

struct FakeCalculation : IHandOverCalculationPage {
    Log& log;
    explicit FakeCalculation(Log& l) : log(l) {}
    void disableCalculationButtons() override { log.calls.push_back("calc.disable"); }
    void markFieldCubeForRecalculation() override { log.calls.push_back("calc.cube"); }
    void markNotCalculated() override { log.calls.push_back("calc.notCalculated"); }
    void enableCalculationButtons() override { log.calls.push_back("calc.enable"); }
    void setLateralForceX(double v) override { log.calls.push_back("calc.tx " + std::to_string(v)); }
    void prepareFields(bool r, int n) override
    {
        log.calls.push_back("calc.prepare " + std::to_string(r) + " " + std::to_string(n));
    }
    void applyStandardValues() override { log.calls.push_back("calc.standard"); }
};

struct FakeWear : IHandOverWearPage {
    Log& log;
    explicit FakeWear(Log& l) : log(l) {}
    void prepare(double, double) override { log.calls.push_back("wear.prepare"); }
    void setCoefficients(const std::array<double, 4>& d) override
    {
        log.calls.push_back("wear.d0 " + std::to_string(d[0]));
    }
    void enableGo() override { log.calls.push_back("wear.go"); }
};

struct FakeCritical : IHandOverCriticalLoadPage {
    Log& log;
    explicit FakeCritical(Log& l) : log(l) {}
    void enableGo() override { log.calls.push_back("critical.go"); }
};

struct FakeStrelvo : IHandOverStrelvoResult {
    Log& log;
    explicit FakeStrelvo(Log& l) : log(l) {}
    void setClassicValues(double e, double) override
    {
        log.calls.push_back("strelvo.classic " + std::to_string(e));
    }
    void setMeasurementData(const TStrelvoMeasurementData& d) override
    {
        log.calls.push_back("strelvo.data " + std::to_string(d.maxLoad));
    }
    void setEffectiveIndenterParameters(double, double) override { log.calls.push_back("strelvo.bn"); }
    void setTimeDependingEmodParameters(bool t) override
    {
        log.calls.push_back("strelvo.time " + std::to_string(t));
    }
};

struct FakeList : IHandOverIndenterList {
    Log& log;
    explicit FakeList(Log& l) : log(l) {}
    void clear() override { log.calls.push_back("list.clear"); }
    // Writes the modulus that the shape holds at the moment of the call, so the log also tells
    // whether the indenter material was in the shape before the list entry was made.
    void setItem(int n, double f, double a, const std::array<double, 4>&, double, double,
                 const TShapeParam& s, const TShapeParam&, bool, const TIndenterRoughness&, double) override
    {
        log.calls.push_back("list.set " + std::to_string(n) + " " + std::to_string(f) + " " +
                            std::to_string(a) + " E" + std::to_string(s.getEmodValue()));
    }
};

struct HandOver : ::testing::Test {
    // Declared before the fakes: they keep references to it, so it has to be constructed first and
    // destroyed last.
    Log log;
    FakeCalculation calc{log};
    FakeWear wear{log};
    FakeCritical critical{log};
    FakeStrelvo strelvo{log};
    FakeList list{log};
    THandOverPages pages{&calc, &wear, &critical, &strelvo, &list};
    TShapeParam shape{3};
    TShapeParam real{3};
    TPublicLoadValues loads;
    THandOverInputs in;

    HandOver()
    {
        // The public values are global and outlive a test, so each new fixture sets them up again.
        initPublicValues(3);
        shape.setShapeType(TShapeType::st_sphere);
        shape.setRValue(10);
        // Works from the radius, which therefore has to be set first. R = 10 gives d0 = 1 / (2 *
        // 10) = 0.05, the value the wear page is expected to receive.
        shape.createDiFromRforSphere();
        in.withSender = true;
        in.c = {1, 0, 0, 0};
        // The text and the number are separate inputs and both are checked: a blank text is
        // refused even while the number is still 2.
        in.contactRadiusText = "2";
        in.contactRadiusInMicrometer = 2;
        // Force, lateral force, tilting moment and tilting angle, the angle in degrees.
        in.loads = {2.5, 0.1, 0, 0};
        in.indenterEmodInGigaPascal = 1141;
        in.indenterNy = 0.07;
        in.contactAmount = 1;
        in.curvePointCount = 10;
        in.effectiveEmodInGigaPascal = 200;
    }
};

TEST_F(HandOver, StepsInOrder)
{
    const THandOverResult r = takeInputValues(in, shape, real, pages, loads);
    ASSERT_TRUE(r.accepted);
    // critical.go is expected twice, once before the list is rebuilt and once after the
    // calculation buttons are enabled again. The list entry shows 1141 GPa as 1.141. No calc.tx
    // entry appears: without an impact the lateral force goes into the loads but not to the
    // calculation page.
    const std::vector<std::string> expected{"calc.disable",
                                            "calc.cube",
                                            "calc.notCalculated",
                                            "wear.prepare",
                                            "critical.go",
                                            "list.clear",
                                            "list.set 0 2.500000 2.000000 E1.141000",
                                            "calc.enable",
                                            "critical.go",
                                            "wear.d0 0.050000",
                                            "wear.go",
                                            "calc.prepare 0 1",
                                            "calc.standard",
                                            "strelvo.classic 200.000000",
                                            "strelvo.data 2.500000",
                                            "strelvo.bn",
                                            "strelvo.time 0"};
    EXPECT_EQ(log.calls, expected);
    EXPECT_DOUBLE_EQ(getPublicA(), 2);
    EXPECT_DOUBLE_EQ(getPublicC0(), 1);
    EXPECT_DOUBLE_EQ(loads.f, 2.5);
    EXPECT_DOUBLE_EQ(loads.calculationF, 2.5);
    EXPECT_DOUBLE_EQ(loads.lateralForceX, 0.1);
    // The form's angle is 0 here, so what remains is the constant offset of 3 pi / 2 that is added
    // to it.
    EXPECT_DOUBLE_EQ(loads.tiltingAngle, 3 * std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(r.contactRadius, 2);
}

// Each case makes a small edit to the accepted inputs of the fixture, so the refusal and its
// message can be put down to that edit. A refusal has to come before the first write, because
// nothing is rolled back that the log would not show.
TEST_F(HandOver, ARefusalLeavesEveryPageAndValueAsItWas)
{
    struct Case {
        const char* name;
        void (*edit)(THandOverInputs&);
        int message; // -1: refused without a message
    };
    const Case cases[] = {
        {"info message", [](THandOverInputs& i) { i.infoMessageStops = true; }, -1},
        {"x fit", [](THandOverInputs& i) { i.xFit = true; }, 310},
        {"x fit automatic",
         [](THandOverInputs& i) {
             i.xFit = true;
             // The same refusal as in the case before, but without a sender it stays silent.
             i.withSender = false;
         },
         -1},
        {"fit without curve",
         [](THandOverInputs& i) {
             i.fitCurve = true;
             // The curve is not fitted either, yet 346 is expected and not 310: the check for an
             // empty curve comes first. The next case keeps its 10 points and gets 310.
             i.curvePointCount = 0;
         },
         346},
        {"fit not fitted", [](THandOverInputs& i) { i.fitCurve = true; }, 310},
        {"all c zero",
         [](THandOverInputs& i) {
             i.c = {0, 0, 0, 0};
         },
         311},
        {"a empty", [](THandOverInputs& i) { i.contactRadiusText = " "; }, 312},
        {"a zero", [](THandOverInputs& i) { i.contactRadiusInMicrometer = 0; }, 312},
        {"voskel a",
         [](THandOverInputs& i) {
             // With voskel set a zero radius no longer gives 312. The message is 357, 358 or 359
             // depending on contactValueSelection, which keeps its initial value in this case.
             i.voskel = true;
             i.contactRadiusInMicrometer = 0;
         },
         357},
        {"voskel A",
         [](THandOverInputs& i) {
             i.voskel = true;
             i.contactRadiusInMicrometer = 0;
             i.contactValueSelection = 1;
         },
         358},
        {"voskel H",
         [](THandOverInputs& i) {
             i.voskel = true;
             i.contactRadiusInMicrometer = 0;
             i.contactValueSelection = 2;
         },
         359},
        {"voskel F",
         [](THandOverInputs& i) {
             i.voskel = true;
             // The radius is still 2 here, so the radius check passes and the force check is the
             // one that refuses.
             i.loads.forceInNewton = 0;
         },
         360},
        // The last check: every earlier one has passed.
        {"voskel depth",
         [](THandOverInputs& i) {
             i.voskel = true;
             i.depthInMicrometer = 0;
         },
         361},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that an edit does not carry over into the next case.
        THandOverInputs i = in;
        c.edit(i);
        log.calls.clear();
        // Marker values that an accepted hand-over would replace: with these inputs it writes 2, 1
        // and 2.5 where 7, 3 and 9 stand now.
        setPublicA(7);
        setPublicC0(3);
        loads = {};
        loads.f = 9;
        const THandOverResult r = takeInputValues(i, shape, real, pages, loads);
        EXPECT_FALSE(r.accepted);
        // Compares the whole list, so a second message after the first one fails the case as well.
        EXPECT_EQ(r.messages, c.message < 0 ? std::vector<int>{} : std::vector<int>{c.message});
        EXPECT_TRUE(log.calls.empty());
        EXPECT_EQ(getPublicA(), 7);
        EXPECT_EQ(getPublicC0(), 3);
        EXPECT_EQ(loads.f, 9);
    }
    // Without a sender the fit checks are not made; absent pages are skipped.
    in.withSender = false;
    // With a sender this same setting is refused with 310, as the table above shows.
    in.fitCurve = true;
    EXPECT_TRUE(takeInputValues(in, shape, real, THandOverPages{}, loads).accepted);
    // Pass-through accepts even four zero coefficients, which otherwise give 311, and it calls no
    // page.
    in.passThrough = true;
    in.c = {0, 0, 0, 0};
    log.calls.clear();
    EXPECT_TRUE(takeInputValues(in, shape, real, pages, loads).accepted);
    EXPECT_TRUE(log.calls.empty());
}

// An impact at pi / 6 splits 2.5 into a normal part 2.5 * cos = 2.165 and a lateral part 2.5 * sin
// = 1.25, and here the lateral part does reach the calculation page.
TEST_F(HandOver, ImpactSplitsTheForceAndVoskelScalesC)
{
    in.impact = true;
    in.impactAngle = std::numbers::pi / 6;
    in.voskel = true;
    // Has to be non-zero, since voskel inputs with a zero depth are refused with 361.
    in.depthInMicrometer = 1;
    in.c = {1, 1, 0, 0};
    ASSERT_TRUE(takeInputValues(in, shape, real, pages, loads).accepted);
    EXPECT_NEAR(loads.f, 2.5 * std::cos(std::numbers::pi / 6), 1e-12);
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "calc.tx " + std::to_string(1.25)),
              log.calls.end());
    // The coefficients are scaled by powers of the contact radius 2: c0 by 2^6 = 64 and c2 by 2^4
    // = 16.
    EXPECT_DOUBLE_EQ(getPublicC0(), 64);
    EXPECT_DOUBLE_EQ(getPublicC2(), 16);
}

TEST(ForceTransfer, ExternalForceWinsUnlessZero)
{
    TPublicLoadValues loads;
    const TFormLoads form{2.5, 0.3, 0.2, 90};
    // An external force of 0 means that none is given, so the form's 2.5 is used. The force in use
    // is returned and also stored in the loads.
    EXPECT_DOUBLE_EQ(setForceValues(0, form, loads), 2.5);
    EXPECT_DOUBLE_EQ(loads.calculationF, 2.5);
    EXPECT_DOUBLE_EQ(setForceValues(3, form, loads), 3);
    EXPECT_DOUBLE_EQ(loads.f, 3);
    EXPECT_DOUBLE_EQ(loads.lateralForceX, 0.3);
    EXPECT_DOUBLE_EQ(loads.tiltingMoment, 0.2);
    // 90 degrees are pi / 2, and with the offset of 3 pi / 2 this makes 2 pi.
    EXPECT_DOUBLE_EQ(loads.tiltingAngle, 2 * std::numbers::pi);
}

TEST(ScaleInputs, InactiveKeepsScalesAndActiveLimitsByDepth)
{
    TMaterialParam m(3);
    m.setUsedLayers(1);
    m.setHeightValue(0, 0);
    m.setHeightValue(1, 10);
    m.setPureEmodValueInGigaPascal(1, 400);
    m.setPureEmodValueInGigaPascal(2, 200);
    m.setIntrinsicXValue(1, 2);
    m.setIntrinsicYValue(1, -3);
    // The largest load by magnitude is the negative one, so the reference force below has to be 4
    // and not 1.5.
    const TPublicLoadValues loads{1.5, 0, -4, 0, 0, 0, 0, 0, 0};

    const TScaledInputs off =
        scaleCalculationInputs(true, false, false, nullptr, nullptr, 1, m, std::nullopt, 3, loads);
    EXPECT_EQ(off.lengthScale, 1);
    EXPECT_EQ(off.modulusScale, 1);
    EXPECT_EQ(off.heights.size(), 5u);
    EXPECT_DOUBLE_EQ(off.heights[1], 10);
    EXPECT_DOUBLE_EQ(off.moduli[1], m.getEmodValue(1, 0));
    // Intrinsic values are divided by 1000 and keep their sign, even when scaling is off.
    EXPECT_DOUBLE_EQ(off.intrinsicX[1], 0.002);
    EXPECT_DOUBLE_EQ(off.intrinsicY[1], -0.003);
    EXPECT_DOUBLE_EQ(off.referenceForce, 4); // the largest of the loads

    // sqrt(5 / (1 * 10)) = 0.7071 would put the bottom at 7.07: the depth limit gives 0.5.
    const double f = 2;
    const TScaledInputs on =
        scaleCalculationInputs(true, false, true, &f, nullptr, 1, m, std::nullopt, 3, loads);
    EXPECT_DOUBLE_EQ(on.lengthScale, 0.5);
    EXPECT_DOUBLE_EQ(on.heights[1], 5);
    // Built from the material's own moduli, entries 1 to 4, although only one layer is in use. The
    // reference force is multiplied by the same modulus scale, which gives 2 / s.
    const double s =
        (m.getEmodValue(1, 0) + m.getEmodValue(2, 0) + m.getEmodValue(3, 0) + m.getEmodValue(4, 0)) * 4;
    EXPECT_DOUBLE_EQ(on.modulusScale, 1 / s);
    EXPECT_DOUBLE_EQ(on.referenceForce, 2 / s);
    // A field wider than 1 / scale lowers it again.
    const TScaledInputs wide = scaleCalculationInputs(true, false, true, &f, nullptr, 1, m,
                                                      std::array<double, 4>{-4, 4, -1, 1}, 3, loads);
    // At scale 0.5 the limit is 1 / 0.5 = 2, but the field reaches out to 4, so the scale drops to
    // 1 / 4.
    EXPECT_DOUBLE_EQ(wide.lengthScale, 0.25);
}

} // namespace
} // namespace lamivex

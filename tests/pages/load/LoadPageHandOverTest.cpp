/*
 * Follows the load page's inputs from the form state to the values that other modules use.
 * TLoadPageLogic first reads the shape from the form; takeInputValues then checks the inputs,
 * copies them to the shared calculation and public values and notifies the calculation page. Those
 * shared values outlive a single logic object, so the tests begin with initPublicValues. The later
 * tests cover the shape drawn in the shape window, B and n held without a panel, and the page as
 * seen through its interfaces.
 */
#include "LoadPageTestSupport.h"
#include "core/params/PublicValues.h"
#include "pages/load/LoadPage.h"
#include "views/fieldplot/AnimationServices.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lamivex {
namespace {

using test::RecordErrors;
using test::RecordingForm;

// Its address serves as a sender that is not null; the value itself is not used.
const int kSender = 0;

// One counter for all calls is enough, because the tests ask whether the hand-over reached the
// calculation page, not which calls it made.
struct CountingCalculation : IHandOverCalculationPage {
    int calls = 0;
    void disableCalculationButtons() override { ++calls; }
    void markFieldCubeForRecalculation() override { ++calls; }
    void markNotCalculated() override { ++calls; }
    void enableCalculationButtons() override { ++calls; }
    void setLateralForceX(double) override { ++calls; }
    void prepareFields(bool, int) override { ++calls; }
    void applyStandardValues() override { ++calls; }
};

struct LoadPageHandOver : ::testing::Test {
    RecordingForm form;
    // Members are built in the order of their declaration, so form has to stay above logic, which
    // takes it in its constructor.
    TLoadPageLogic logic{form, std::make_shared<TLoadPageModuleLogic>()};
    RecordErrors errors;
    CountingCalculation calc;

    LoadPageHandOver()
    {
        initPublicValues(3);
        logic.initVariablesAndClasses({});
        // The method is chosen before the kind, since a method can refuse a kind that does not
        // belong to it.
        logic.selectDefineIndenterView();
        logic.selectKindView(TIndenterKind::Sphere);
        form.shapeInputs().rVisible = true;
        form.shapeInputs().rText = "10";
        form.state().force = "2,5";
        // Unit index 2 stands for micrometres, so this radius arrives as 5 in getPublicA and
        // getia.
        form.state().contactRadius = {"5", 2};
    }
};

TEST_F(LoadPageHandOver, ShapeReadThroughTheForm)
{
    ASSERT_TRUE(logic.isSphere());
    ASSERT_TRUE(logic.setShapeParameters());
    EXPECT_TRUE(logic.shapeClass().isSphere());
    EXPECT_DOUBLE_EQ(logic.shapeClass().getRValue(), 10);
    // The shape holds the modulus in terapascals: the default 1141 GPa of the indenter appears as
    // 1.141.
    EXPECT_NEAR(logic.shapeClass().getEmodValue(), 1.141, 1e-12);

    // A radius of 0 is refused with message 304, and the shape keeps the 10 it took before, so a
    // failed read leaves no half-changed shape.
    form.shapeInputs().rText = "0";
    EXPECT_FALSE(logic.setShapeParameters());
    EXPECT_EQ(errors.numbers, std::vector<int>{304});
    EXPECT_DOUBLE_EQ(logic.shapeClass().getRValue(), 10);
}

TEST_F(LoadPageHandOver, AcceptedAndRefusedHandOver)
{
    ASSERT_TRUE(logic.setShapeParameters());
    form.formLoads().tiltingAngleInDegree = 0;
    ASSERT_TRUE(logic.takeInputValues(&kSender, {&calc}));
    EXPECT_DOUBLE_EQ(calculationLoadValues().f, 2.5);
    // An angle of 0 degrees on the form is handed over as 3 pi / 2, so the calculation side
    // measures the tilt from another axis than the form does.
    EXPECT_DOUBLE_EQ(calculationLoadValues().tiltingAngle, 3 * std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(getPublicA(), 5);
    EXPECT_DOUBLE_EQ(publicLoadValues().normalForce, 2.5);
    EXPECT_DOUBLE_EQ(logic.getia(), 5);
    EXPECT_GT(calc.calls, 0);

    // All c 0: 311, and nothing handed over.
    calc.calls = 0;
    // The force changes together with c0. If the refused hand-over copied anything before its
    // check, the calculation would hold 7 instead of the earlier 2.5.
    form.state().c0 = 0;
    form.state().force = "7";
    EXPECT_FALSE(logic.takeInputValues(&kSender, {&calc}));
    EXPECT_EQ(errors.numbers, std::vector<int>{311});
    EXPECT_EQ(calc.calls, 0);
    EXPECT_DOUBLE_EQ(calculationLoadValues().f, 2.5);
    // SetF returns a force other than 0 as it is; for 0 it falls back to the force on the form,
    // here 7.
    EXPECT_DOUBLE_EQ(logic.SetF(3), 3);
    EXPECT_DOUBLE_EQ(logic.SetF(0), 7);
}

// A given stress distribution (the Hertz example's method) draws the
// project's sphere from the held R, in its unit; the fit methods keep the
// real indenter, a cone.
TEST(LoadPageShapeWindow, StressMethodDrawsTheProjectSphere)
{
    initPublicValues(3);
    RecordingForm form;
    TLoadPageLogic logic{form, std::make_shared<TLoadPageModuleLogic>()};
    RecordErrors errors;
    logic.initVariablesAndClasses({});
    logic.selectDefineStressView();
    ASSERT_TRUE(logic.isDefineStress());
    // Unit index 3 stands for nanometres: 500 nm must reach the shape as 0.5 micrometres.
    form.state().r = {"500", 3};
    TShapeParam shape = logic.getShapeWindowShape();
    EXPECT_TRUE(shape.isSphere());
    EXPECT_DOUBLE_EQ(shape.getRValue(), 0.5);
    EXPECT_NEAR(shape.getEmodValue(), 1.141, 1e-12);
    EXPECT_TRUE(logic.shapeClass().isSphere());

    // An unusable radius costs message 304, and the window then gets the real indenter, a cone,
    // instead of a sphere of size 0.
    form.state().r = {"0", 2};
    shape = logic.getShapeWindowShape();
    EXPECT_EQ(errors.numbers, std::vector<int>{304});
    EXPECT_TRUE(shape.isCone());

    logic.selectFitCurveView();
    // The readable 10 on the form must have no effect here: R stays at the cone's own 0.2.
    form.state().r = {"10", 2};
    shape = logic.getShapeWindowShape();
    EXPECT_TRUE(shape.isCone());
    EXPECT_DOUBLE_EQ(shape.getRValue(), 0.2);
    EXPECT_DOUBLE_EQ(shape.getAlphaValue(), 70.3);
}

// A loaded project holds B and n without a visible panel: the fitted
// exp-shaped indenter reads them into the shape, as the hand-over needs.
TEST(LoadPageShape, TheExpShapedIndenterReadsTheHeldBAndN)
{
    initPublicValues(3);
    RecordingForm form;
    TLoadPageLogic logic{form, std::make_shared<TLoadPageModuleLogic>()};
    RecordErrors errors;
    logic.initVariablesAndClasses({});
    logic.selectFitCurveView();
    logic.selectKindView(TIndenterKind::ExpShaped);
    ASSERT_TRUE(logic.isExpShaped());
    form.state().b = "0.81";
    form.state().n = "1.5";
    ASSERT_TRUE(logic.readExpShapeIfUnread());
    EXPECT_TRUE(logic.shapeClass().isExpShape());
    EXPECT_DOUBLE_EQ(logic.shapeClass().getBValue(), 0.81);
    EXPECT_DOUBLE_EQ(logic.shapeClass().getNValue(), 1.5);
    // Read once: a shape that holds its B stays as it is.
    form.state().b = "2";
    // The answer is true as well when nothing had to be read, so a caller can treat the result as
    // "the shape is ready".
    ASSERT_TRUE(logic.readExpShapeIfUnread());
    EXPECT_DOUBLE_EQ(logic.shapeClass().getBValue(), 0.81);
    EXPECT_TRUE(errors.numbers.empty());
}

TEST(LoadPageInterfaces, TheModulesReachTheContactInputsThroughThePage)
{
    initPublicValues(3);
    TLoadPage page{TLoadPageEnvironment{}};
    // The checks go through the interface the other modules hold, while the inputs are set on the
    // form state directly.
    ILoadPageWithCurve& loadPage = page;
    auto& s = page.form().state();
    s.force = "2,5";
    s.contactRadius = {"1500", 3};
    s.c0 = 0.5;
    s.c2 = 1;
    s.c4 = 2;
    s.c6 = 3;
    EXPECT_DOUBLE_EQ(loadPage.getFInNewton(), 2.5);
    EXPECT_DOUBLE_EQ(loadPage.getContactRadiusInMicrometer(), 1.5);
    EXPECT_EQ((std::vector<double>{loadPage.getC0Value(), loadPage.getC2Value(), loadPage.getC4Value(),
                                   loadPage.getC6Value()}),
              (std::vector<double>{0.5, 1, 2, 3}));
    // The load method is the logic's.
    page.logic().selectMethodView(TLoadMethod::DefineComplexStress);
    EXPECT_FALSE(loadPage.isFitCurve() || loadPage.isClassicOandP() || loadPage.isCreepOandP() ||
                 loadPage.isDropletImpact());
    EXPECT_EQ(loadPage.isImpact(), page.logic().isImpact());

    // The lateral type counts from 1; what the box does not hold changes nothing.
    struct Case {
        int type;
        int index;
    };
    // Types 1 and 2 select index 0 and 1. Types 3, 0 and -4 have no entry and must leave the index
    // at the 1 set before each call.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{0, 1}, Case{-4, 1}}) {
        s.lateralLoadMethod = 1;
        loadPage.setLateralIndentationType(c.type);
        EXPECT_EQ(loadPage.getLateralLoadMethodIndex(), c.index) << c.type;
    }
    loadPage.setLateralLoadMethodIndex(0);
    EXPECT_EQ(loadPage.getLateralLoadMethodIndex(), 0);
    // Index 2 lies outside the box, so the index stays at the 0 just set.
    loadPage.setLateralLoadMethodIndex(2);
    EXPECT_EQ(loadPage.getLateralLoadMethodIndex(), 0);

    // The operations with nothing behind them leave page and logic as they were.
    TLoadPage other{TLoadPageEnvironment{}};
    // s is a reference to the live state; the comparison below needs a copy taken before the
    // calls.
    const TLoadPageFormState before = s;
    loadPage.fitR4Paraboloid();
    loadPage.activateCalibration();
    loadPage.fitAreaFunction();
    loadPage.initAfterOpenedModule();
    loadPage.startStrelvoSeriesAnalysis();
    loadPage.saveStressImages();
    loadPage.redrawBeforeSelection();
    loadPage.setOPResults(other);
    EXPECT_EQ(s.force, before.force);
    EXPECT_EQ(s.c0, before.c0);
    EXPECT_TRUE(page.logic().isDefineComplexStress());
    ILoadPageFormular& formular = page.form();
    EXPECT_FALSE(formular.useFitOnUnloadingCurve());
    EXPECT_TRUE(formular.calcRadiusAfterClassicOP());
    EXPECT_EQ(formular.getImpactAngle(), 0.0);
    EXPECT_EQ(formular.getYieldStrengthValue(), 0.0);
    // Friction counts only while "use friction" is checked.
    s.frictionValue = 0.3;
    // Unchecking hides the value without losing it: the held 0.3 is back as soon as the box is
    // checked again.
    s.friction = false;
    EXPECT_EQ(formular.getFrictionValue(), 0.0);
    s.friction = true;
    EXPECT_EQ(formular.getFrictionValue(), 0.3);
}

} // namespace
} // namespace lamivex

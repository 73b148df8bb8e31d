/*
 * Drives a whole TLoadPage through the interfaces that other modules and forms use, with a
 * recording form in place of widgets. Calls go in through ILoadPageWithCurve or ILoadPageFormular,
 * and the effect is read from the form state, the recorded form calls, the logic or the saved ini
 * section. The page passes input changes on to its form and its logic, and holds the curve itself.
 * Small substitutes count button clicks, supply a friction value or report a layered material, so
 * that a test can decide what the page meets.
 */
#include "LoadPageTestSupport.h"
#include "core/params/PublicValues.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/LoadPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {
namespace {

using test::RecordingForm;

// The page's section as a project would get it: what a call changed shows.
std::string sectionText(TLoadPage& aPage)
{
    auto ini = test::sectionIni({});
    aPage.saveInputs(*ini);
    std::string text;
    for (const std::string& line : ini->getData())
        text += line + "\n";
    return text;
}

// A widget form's side of the page operations, counted.
struct ClickCountingForm : RecordingForm {
    // Counts the confirmations that reach the form, whether through clickOKButton or through the
    // procedure from getTakeDataProc.
    int okClicks = 0;
    bool clickOKButton(TSender) override
    {
        ++okClicks;
        return true;
    }
};

// A friction logic whose dialog is confirmed at once: showFrictionDialog runs aDone before it
// returns, so the effect can be checked on the next line. The public fields let a test change
// value and availability after the logic has been installed.
struct FakeFriction : IFrictionLogic {
    double value = 0.4;
    bool available = true;
    bool isFrictionAvailable() override { return available; }
    double getFrictionValue() override { return value; }
    void showFrictionDialog(std::function<void()> aDone) override { aDone(); }
    void loadInputs(IOrvikIniFile&) override {}
};

struct LoadPageShell : ::testing::Test {
    LoadPageShell() { initPublicValues(3); }
    // The page takes the form in its constructor, so form has to be declared above page, and page
    // above the reference shell.
    ClickCountingForm form;
    TLoadPage page{form, TLoadPageEnvironment{}};
    ILoadPageWithCurve& shell = page;
    ILoadPageFormular& formular = form;
};

TEST_F(LoadPageShell, OperationsWithNothingBehindThemLeavePageAndLogicAsTheyWere)
{
    page.logic().selectDefineIndenterView();
    const std::string before = sectionText(page);
    // Guards the comparisons below: if the saved section lacked the inputs, equal texts would
    // prove nothing.
    ASSERT_NE(before.find("\nc0="), std::string::npos) << before;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"selectPlasticity", [&] { formular.selectPlasticity(); }},
        {"createComboBoxForOandPControl", [&] { formular.createComboBoxForOandPControl(); }},
        {"drawTimeDependingForceGraph", [&] { formular.drawTimeDependingForceGraph(); }},
        {"selectTimeDependingForce", [&] { formular.selectTimeDependingForce(); }},
        {"selectOPClassic", [&] { formular.selectOPClassic(); }},
        {"getOPResultsByUserInput", [&] { formular.getOPResultsByUserInput(); }},
        {"showContactForClassicOP", [&] { formular.showContactForClassicOP(); }},
        {"calcCForTimeDependingForces", [&] { formular.calcCForTimeDependingForces(); }},
        {"scaleTDFCurves", [&] { formular.scaleTDFCurves(); }},
        {"clickCheckedTDFRB", [&] { formular.clickCheckedTDFRB(); }},
        {"yield strength line",
         [&] {
             formular.lockYieldStrengthLine();
             formular.addXYValues2YieldStrengthLine(1, 2);
             formular.unLockYieldStrengthLine();
             formular.clearYieldStrengthLine();
         }},
        {"setValuesBeforeLeavingPage", [&] { formular.setValuesBeforeLeavingPage(); }},
        {"setLowerLineBorders", [&] { formular.setLowerLineBorders(0, 1); }},
        {"doClassicOP",
         [&] { EXPECT_EQ(shell.doClassicOP(TOPInput{}, true, 9, 0.1, true, 1.5), TOPResult{}); }},
        {"fitCurveWithActualOPMethod",
         [&] {
             EXPECT_EQ(shell.fitCurveWithActualOPMethod(true), TOPResult{});
             EXPECT_FALSE(shell.fitCurveWithActualOPMethod(false).valid);
         }},
    };
    for (const auto& [name, call] : calls) {
        // The section is compared after each single call, so a change is reported under the name
        // of the call that caused it.
        call();
        EXPECT_EQ(sectionText(page), before) << name;
    }
    EXPECT_TRUE(page.logic().isDefineIndenter());

    // The fixed answers.
    EXPECT_EQ(formular.createComboBoxForPlasticityControl(), nullptr);
    EXPECT_EQ(formular.createComboBoxForTimeDependingForceControl(), nullptr);
    EXPECT_EQ(formular.getFormularComponent(), &formular);
    const auto dialog = formular.getTimeDependingForceInputDialog();
    ASSERT_NE(dialog, nullptr);
    // The first dialog is still held here, so a different pointer shows that each request makes a
    // dialog of its own.
    EXPECT_NE(formular.getTimeDependingForceInputDialog(), dialog);
    bool confirmed = false;
    // The callback stands for a confirmed dialog. It must not run, or a caller would go on with
    // force values that nobody entered.
    dialog->showPageModal([&] { confirmed = true; });
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(dialog->getForceValues().empty());
    EXPECT_TRUE(formular.getCalibrationPage()->getAngles().empty());
    // The component must exist even though its text is empty, because callers go on to use it
    // without a check of their own.
    ASSERT_NE(shell.getAreaFunctionComponent(), nullptr);
    EXPECT_EQ(shell.getAreaFunctionComponent()->getAreaFunctionText(), "");
}

TEST_F(LoadPageShell, ShellOperationsReachTheFormAndTheLogic)
{
    auto& s = form.state();
    struct Case {
        const char* call;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // The cases run in this order on one page, and some build on earlier ones.
    // disableRefineAButton expects okEnabled as enableButtonsAfterCalcCandA left it, and the count
    // of OK clicks goes from 1 to 2. An unreadable n or B falls back to "2" and "1".
    // setHomogenCheckBox(2) unchecks the box and leaves it free, while 1 checks and locks it.
    const std::vector<Case> cases = {
        {"setContactRadiusInMicrometer", [&] { shell.setContactRadiusInMicrometer(2.5); },
         [&] { return form.getContactRadiusInMicrometer() == 2.5; }},
        {"setHardnessValueInGigaPascal", [&] { shell.setHardnessValueInGigaPascal(3); },
         [&] { return shell.getHardnessValueInGigaPascal() == 3; }},
        {"setIndenterEmodInGigaPascal", [&] { shell.setIndenterEmodInGigaPascal(900); },
         [&] {
             // The new modulus of 900 reaches the material, while name and ny are still those of
             // the diamond; ny is changed by the next case, so moving that case up would break
             // this one.
             const TLoadPageIndenterMaterial m = shell.getIndenterMaterial();
             return form.getIndenterEmodInGigaPascal() == 900 && m.emodInGigaPascal == 900 &&
                    m.name == "Diamond  (E:1141)" && m.ny == 0.07;
         }},
        {"setIndenterNy", [&] { shell.setIndenterNy(0.2); }, [&] { return form.getIndenterNy() == 0.2; }},
        {"setEffecticeNy", [&] { shell.setEffecticeNy(0.25); },
         [&] { return form.getEffectiveNy() == 0.25; }},
        {"setExpShapedNEditText unreadable", [&] { shell.setExpShapedNEditText("x"); },
         [&] { return shell.getExpShapedNEditText() == "2"; }},
        {"setExpShapedBEditText unreadable", [&] { shell.setExpShapedBEditText(""); },
         [&] { return shell.getExpShapedBEditText() == "1"; }},
        {"setExpShapedBEditText", [&] { shell.setExpShapedBEditText("3"); }, [&] { return s.b == "3"; }},
        {"setFitPointsValue", [&] { shell.setFitPointsValue(7); }, [&] { return s.fitPoints == 7; }},
        {"setNormalLoadLowerFitRangeValue", [&] { shell.setNormalLoadLowerFitRangeValue(30); },
         [&] { return shell.getNormalLoadLowerFitRangeValue() == 30; }},
        {"selectFitCurveView", [&] { shell.selectFitCurveView(); }, [&] { return shell.isFitCurve(); }},
        {"selectDefineIndenterView", [&] { shell.selectDefineIndenterView(); },
         [&] { return page.logic().isDefineIndenter(); }},
        {"selectConeView", [&] { shell.selectConeView(); }, [&] { return page.logic().isCone(); }},
        {"getSLUniqueIndex", [] {},
         [&] { return shell.getSLUniqueIndex() == page.logic().getSLUniqueIndex(); }},
        {"disableButtonsForCalcCandA", [&] { shell.disableButtonsForCalcCandA(); },
         [&] { return !s.okEnabled && !s.calcButtonEnabled; }},
        {"enableButtonsAfterCalcCandA", [&] { shell.enableButtonsAfterCalcCandA(); },
         [&] { return s.okEnabled && s.calcButtonEnabled; }},
        {"disableRefineAButton", [&] { shell.disableRefineAButton(); },
         [&] { return !s.refineAEnabled && s.okEnabled; }},
        {"disableOPResultButton", [&] { shell.disableOPResultButton(); },
         [&] { return !s.useOPResultEnabled; }},
        {"setSelectLoadMethodVisibility", [&] { shell.setSelectLoadMethodVisibility(false); },
         [&] { return !shell.getSelectLoadMethodVisibility(); }},
        {"setWindowCaption", [&] { shell.setWindowCaption("load"); },
         [&] { return s.windowCaption == "load"; }},
        {"getTakeDataProc", [&] { shell.getTakeDataProc()(); }, [&] { return form.okClicks == 1; }},
        {"clickOKButton", [&] { EXPECT_TRUE(shell.clickOKButton(nullptr)); },
         [&] { return form.okClicks == 2; }},
        {"setHomogenCheckBox(2)", [&] { shell.setHomogenCheckBox(2); },
         [&] { return !s.homogen && s.homogenEnabled; }},
        {"setHomogenCheckBox(1)", [&] { shell.setHomogenCheckBox(1); },
         [&] { return s.homogen && !s.homogenEnabled && formular.useEffectiveHalfSpace(); }},
        {"drawStress", [&] { shell.drawStress(); },
         [&] { return !form.calls.empty() && form.calls.back() == "clickSigmaZZButton"; }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.call;
    }
}

TEST_F(LoadPageShell, TheCurveIsThePagesAndTheFormShowsItsChange)
{
    // Before a curve is set the pointer is null, so callers have to test it or ask wasCurveLoaded
    // first.
    EXPECT_EQ(shell.getActCurve(), nullptr);
    EXPECT_FALSE(shell.wasCurveLoaded());
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({1, 2}, {100, 200}, {1, 2}, -3, -9, 0);
    shell.setCurve(curve);
    ASSERT_NE(shell.getActCurve(), nullptr);
    // The page keeps a copy, so the caller's curve may change or end without touching the page.
    // The fit works on that same copy, as the next check shows.
    EXPECT_NE(shell.getActCurve(), &curve);
    EXPECT_EQ(shell.getCurveForFit(), shell.getActCurve());
    EXPECT_EQ(shell.getActCurve()->getPointCount(), 2);
    EXPECT_TRUE(shell.wasCurveLoaded());
    EXPECT_EQ(form.calls.back(), "curveChanged");
    // Clearing the record first lets the check below compare the full list and its order: the
    // buttons are updated before the form learns that the curve has changed.
    form.calls.clear();
    shell.clearCurve();
    EXPECT_EQ(shell.getActCurve(), nullptr);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"setActivatedCurveButtons", "curveChanged"}));
    // A file that is no curve file is read only through the form's import.
    EXPECT_FALSE(shell.loadCurveFromFile("/nonexistent/table.txt"));
    EXPECT_EQ(shell.getActCurve(), nullptr);
}

TEST_F(LoadPageShell, FrictionIsTheInstalledLogicsValueWhileChecked)
{
    auto& s = form.state();
    // The held 0.3 differs from the logic's 0.4 on purpose, so each check below shows which of the
    // two sources answered.
    s.frictionValue = 0.3;
    auto friction = std::make_shared<FakeFriction>();
    shell.addFrictionLogic(friction);
    EXPECT_TRUE(s.frictionControlsEnabled);
    EXPECT_TRUE(page.logic().withFriction());
    s.friction = false;
    EXPECT_EQ(formular.getFrictionValue(), 0.0);
    // The dialog ticks the box; the value is the logic's, not the held one.
    page.logic().showFrictionDialog();
    EXPECT_TRUE(s.friction);
    EXPECT_EQ(formular.getFrictionValue(), 0.4);
    EXPECT_EQ(page.logic().getIndenterFriction(), 0.4);
    // The page asks the installed logic again on each read, so a later change to 0.1 shows without
    // installing the logic anew.
    friction->value = 0.1;
    EXPECT_EQ(formular.getFrictionValue(), 0.1);
    s.friction = false;
    EXPECT_EQ(formular.getFrictionValue(), 0.0);

    friction->available = false;
    // The availability is taken over by installing the logic again; an unavailable logic disables
    // the friction controls.
    shell.addFrictionLogic(friction);
    EXPECT_FALSE(s.frictionControlsEnabled);
    // Without a logic the page goes back to the value held on the form, so a checked box gives 0.3
    // again.
    shell.addFrictionLogic(nullptr);
    EXPECT_FALSE(page.logic().withFriction());
    s.friction = true;
    EXPECT_EQ(formular.getFrictionValue(), 0.3);
}

// A page that counts the runs of its calculate button.
struct CountingCalcPage : TLoadPage {
    using TLoadPage::TLoadPage;
    int calcRuns = 0;
    // Replaces the calculation by a count, so the test sees whether the page would recompute
    // without running it.
    void clickCalcCandAButton() override { ++calcRuns; }
};

struct LayeredForm : RecordingForm {
    // hasLayeredMaterial answers with this flag, so a test can switch the material without
    // building one.
    bool layered = false;
    bool hasLayeredMaterial() const override { return layered; }
    // A data page's refill chooses the material again.
    IMaterialInputComponentCaller* caller = nullptr;
    // Calls back into the page in the middle of a refill, which is the situation in which the page
    // must hold back its recalculation. With a null caller it does nothing.
    void FillComboBoxes(bool) override
    {
        if (caller)
            caller->newMaterialSelected();
    }
};

TEST(LoadPageMaterialChange, ANewIndenterMaterialRecomputesTheContactOnlyWhereItMay)
{
    initPublicValues(3);
    struct Case {
        const char* name;
        bool layered, halfSpace, fitCurve, glimvar, critLoadOptimum;
        int runs;
    };
    // One plain case recomputes, and the others change one condition at a time. A layered material
    // blocks the run unless the effective half space replaces it; a curve fit, Glimvar and the
    // critical load optimum block it on their own.
    for (const Case c : {Case{"homogeneous", false, false, false, false, false, 1},
                         Case{"layered", true, false, false, false, false, 0},
                         Case{"layered, effective half space", true, true, false, false, false, 1},
                         Case{"curve fit", false, false, true, false, false, 0},
                         Case{"Glimvar", false, false, false, true, false, 0},
                         Case{"critical load optimum", false, false, false, false, true, 0}}) {
        TLoadPageEnvironment env;
        // The modes are set before the page is built, because the page gets the environment in its
        // constructor.
        env.modes.glimvar = c.glimvar;
        env.modes.critLoadOptimum = c.critLoadOptimum;
        LayeredForm form;
        form.layered = c.layered;
        form.state().homogen = c.halfSpace;
        CountingCalcPage page{form, env};
        if (c.fitCurve)
            page.selectFitCurveView();
        else
            page.selectDefineIndenterView();
        page.newMaterialSelected();
        EXPECT_EQ(page.calcRuns, c.runs) << c.name;
        // While the boxes are refilled nothing is recomputed.
        form.caller = &page;
        // The refill triggers newMaterialSelected again through the form. In the rows with one run
        // the count must stay at 1; a second run would mean that the page does not notice its own
        // refill.
        page.FillComboBoxes(true);
        EXPECT_EQ(page.calcRuns, c.runs) << c.name;
    }
    // The classic O and P condition is checked on the deciding function itself, which takes the
    // conditions as plain flags; with no flag set it allows the run.
    TMaterialChangeState classic;
    classic.classicOandP = true;
    EXPECT_FALSE(recalcContactAfterMaterialChange(classic));
    EXPECT_TRUE(recalcContactAfterMaterialChange({}));
}

} // namespace
} // namespace lamivex

/*
 * Checks adaptControlsToBuild, which turns the switches of a TCalcPageBuild into the visible and
 * enabled flags of the calculation page's controls. The first test pins the result for default
 * switches. The second starts from those defaults, changes one or a few switches per case and asks
 * a predicate about the flags they should move. A predicate names just the flags of interest, so
 * other flags may change without failing a case.
 */
#include "pages/calculation/CalcPageControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

TEST(CalcPageControls, ThisEditionHidesAndDisablesWhatItCannotUse)
{
    const TCalcPageControls c = adaptControlsToBuild({}, "step 3: select the range for calculation");
    EXPECT_FALSE(c.accuracyVisible);
    EXPECT_FALSE(c.threadsVisible);
    EXPECT_TRUE(c.forceEditEnabled[0]);
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(c.forceEditEnabled[i]) << i;
    for (bool e : c.ratioEnabled)
        EXPECT_FALSE(e);
    EXPECT_FALSE(c.directionEnabled);
    EXPECT_FALSE(c.defectsEnabled);
    EXPECT_FALSE(c.defectsVisible);
    EXPECT_FALSE(c.useStandardEnabled);
    EXPECT_FALSE(c.counterpartEnabled);
    EXPECT_FALSE(c.calc3DModeEnabled);
    EXPECT_TRUE(c.animationOptionsVisible);
    EXPECT_TRUE(c.goVisible);
    EXPECT_EQ(c.message, "step 3: select the range for calculation");
}

TEST(CalcPageControls, ProductsModesAndSwitches)
{
    struct Case {
        const char* name;
        std::function<void(TCalcPageBuild&)> set;
        std::function<bool(const TCalcPageControls&)> holds;
    };
    const std::vector<Case> cases = {
        {"cpu count switch", [](TCalcPageBuild& b) { b.showCPUCount = true; },
         [](const TCalcPageControls& c) { return c.threadsVisible; }},
        {"ostrel without module", [](TCalcPageBuild& b) { b.ostrelEdition = true; },
         [](const TCalcPageControls& c) {
             return c.accuracyVisible && c.depthVisible && c.edgedIndenterVisible && c.sinCosVisible;
         }},
        {"ostrel with a module",
         [](TCalcPageBuild& b) {
             b.ostrelEdition = true;
             b.noAutomaticMode = false;
         },
         [](const TCalcPageControls& c) {
             // noAutomaticMode is true by default, which the case above relies on; clearing it
             // trades the depth control for the force angle.
             return c.accuracyVisible && !c.depthVisible && c.forceAngleVisible;
         }},
        {"lateral loads allowed", [](TCalcPageBuild& b) { b.noLateralLoad = false; },
         [](const TCalcPageControls& c) {
             // The lateral edit and the first ratio open together, while edit 3 needs more than
             // this switch.
             return c.forceEditEnabled[1] && c.ratioEnabled[0] && !c.forceEditEnabled[3];
         }},
        {"no animation view",
         [](TCalcPageBuild& b) {
             b.noAnimationView = true;
             // The design switch is on, so a disabled standard animation can be put down to
             // noAnimationView.
             b.designEnables = true;
         },
         [](const TCalcPageControls& c) {
             return c.animateEnabled && !c.standardAnimationEnabled && !c.animationOptionsVisible;
         }},
        {"strelvo mode hides defects and animation options",
         [](TCalcPageBuild& b) {
             b.strelvoMode = true;
             // Defect input is allowed here, so hiding the defects is the mode's doing.
             b.noDefectInput = false;
         },
         [](const TCalcPageControls& c) { return !c.defectsVisible && !c.animationOptionsVisible; }},
        {"pindral", [](TCalcPageBuild& b) { b.pindral = true; },
         [](const TCalcPageControls& c) { return !c.forceEditEnabled[0] && !c.directionEnabled; }},
        {"tembrik or SAC mode", [](TCalcPageBuild& b) { b.tembrikOrSacMode = true; },
         [](const TCalcPageControls& c) { return !c.goVisible && !c.loadPanelVisible && c.animateBold; }},
        {"brevan", [](TCalcPageBuild& b) { b.brevanEdition = true; },
         [](const TCalcPageControls& c) {
             return c.threadsVisible && c.convolutionLabelsVisible && c.conditionViewVisible &&
                    c.sinCosVisible;
         }},
        {"region and counterpart allowed",
         [](TCalcPageBuild& b) {
             b.noCalculationRegionChange = false;
             b.noCounterPartCalculation = false;
             b.noDefects = false;
         },
         [](const TCalcPageControls& c) {
             // Three separate switches are lifted at once, and the three flags checked here are
             // off in the default test.
             return c.useStandardEnabled && c.counterpartEnabled && c.defectsEnabled;
         }},
    };
    for (const Case& c : cases) {
        TCalcPageBuild build;
        c.set(build);
        // The name is printed on failure, because a false predicate does not say which flag was
        // wrong. The message text plays no part in these cases.
        EXPECT_TRUE(c.holds(adaptControlsToBuild(build, "m"))) << c.name;
    }
}

} // namespace
} // namespace lamivex

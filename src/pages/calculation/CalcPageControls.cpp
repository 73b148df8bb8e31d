/*
 * Starts from the defaults of TCalcPageControls and lets one build switch after another override
 * them. Later rules win over earlier ones, so the order of the blocks is part of the result.
 * Enabled states that depend on the design control take its answer, read once into a local, while
 * the others are set outright.
 */
#include "pages/calculation/CalcPageControls.h"

namespace lamivex {

TCalcPageControls adaptControlsToBuild(const TCalcPageBuild& aBuild, const std::string& aStep3Message)
{
    TCalcPageControls c;
    const bool gate = aBuild.designEnables;
    if (aBuild.brevanEdition || aBuild.showCPUCount)
        c.threadsVisible = true;
    if (aBuild.ostrelEdition) {
        if (aBuild.noAutomaticMode) {
            c.depthVisible = true;
            c.edgedIndenterVisible = true;
        }
        c.forceAngleVisible = true;
        c.sinCosVisible = true;
    } else {
        c.accuracyVisible = false;
    }
    // Force edits 1, 2 lateral, 3 rotating, 4 tilting; ratio switches 0 tx,
    // 1 ty, 2 rot, 3 mt.
    if (aBuild.noLateralLoad) {
        // With designEnables false both lateral edits go off; with true they stay on, yet the two
        // ratio switches go off either way.
        c.forceEditEnabled[1] = c.forceEditEnabled[2] = gate;
        c.ratioEnabled[0] = c.ratioEnabled[1] = false;
    }
    if (aBuild.noRotatingLoad) {
        c.forceEditEnabled[3] = gate;
        c.ratioEnabled[2] = false;
    }
    if (aBuild.noTiltingMoment) {
        c.forceEditEnabled[4] = gate;
        c.directionEnabled = false;
        c.ratioEnabled[3] = false;
    }
    c.defectsEnabled = !aBuild.noDefects;
    if (aBuild.noDefectInput || aBuild.strelvoMode || aBuild.tembrikMode)
        c.defectsVisible = false;
    if (!aBuild.strelvo && aBuild.noAnimationView) {
        c.animateEnabled = gate;
        c.standardAnimationEnabled = false;
    }
    // One of the five switches is enough to keep the options hidden, since false is the default.
    if (!aBuild.noAnimationView && !aBuild.tembrik && !aBuild.strelvo && !aBuild.strelvoMode &&
        !aBuild.tembrikMode)
        c.animationOptionsVisible = true;
    if (aBuild.strelvo)
        c.forceEditEnabled[0] = gate;
    // Runs after the rules for single loads and covers all five edits and all four ratio switches,
    // so it settles their state whatever those rules chose.
    if (aBuild.pindral) {
        for (bool& e : c.forceEditEnabled)
            e = gate;
        c.directionEnabled = false;
        for (bool& e : c.ratioEnabled)
            e = false;
    }
    c.calc3DModeEnabled = gate;
    c.message = aStep3Message;
    if (aBuild.tembrikOrSacMode) {
        c.goVisible = false;
        c.loadPanelVisible = false;
        c.animateBold = true;
    }
    if (aBuild.brevanEdition) {
        c.convolutionLabelsVisible = true;
        c.sinCosVisible = true;
        c.conditionViewVisible = true;
    }
    if (aBuild.noCalculationRegionChange)
        c.useStandardEnabled = false;
    if (!aBuild.noCounterPartCalculation)
        c.counterpartEnabled = true;
    return c;
}

} // namespace lamivex

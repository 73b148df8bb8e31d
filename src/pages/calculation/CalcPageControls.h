#pragma once
// Which controls of the calculation page are shown and enabled for the
// product, the analysis mode and the build switches. The form applies the
// answer; controls enabled "through the design control" take its answer.

#include <string>

namespace lamivex {

struct TCalcPageBuild {
    bool brevanEdition = false;
    bool ostrelEdition = false;
    bool strelvo = false; // the coating indentation product
    bool tembrik = false; // the scratch product
    bool pindral = false;
    bool noAutomaticMode = true; // no module active
    bool strelvoMode = false;
    bool tembrikMode = false;
    bool tembrikOrSacMode = false;
    bool showCPUCount = false;
    bool noLateralLoad = true;
    bool noRotatingLoad = true;
    bool noTiltingMoment = true;
    bool noDefects = true;
    bool noDefectInput = true;
    bool noAnimationView = false;
    bool noCalculationRegionChange = true;
    bool noCounterPartCalculation = true;
    // The design control's enable answer for a wanted true (false in this
    // edition).
    bool designEnables = false;
};

struct TCalcPageControls {
    bool threadsVisible = false;       // "no. of CPUs:" and its spin
    bool accuracyVisible = true;       // "accuracy:" and its spin
    bool depthVisible = false;         // "calculation depth:" and its spin
    bool edgedIndenterVisible = false; // the edged indenter and distortion groups, scale coordinates
    bool forceAngleVisible = false;    // the group with "calc forces"
    bool sinCosVisible = false;
    // Enabled states of the normal, lateral x, lateral y, rotating and
    // tilting force edits, their ratio switches and the direction edit.
    bool forceEditEnabled[5] = {true, true, true, true, true};
    bool ratioEnabled[4] = {true, true, true, true};
    bool directionEnabled = true;
    bool defectsEnabled = true;
    bool defectsVisible = true;
    bool animateEnabled = true;
    bool standardAnimationEnabled = true;
    bool animationOptionsVisible = false;
    bool calc3DModeEnabled = false;
    bool goVisible = true;
    bool loadPanelVisible = true;
    bool animateBold = false;
    bool convolutionLabelsVisible = false;
    bool useStandardEnabled = true;
    bool counterpartEnabled = false;
    bool conditionViewVisible = false;
    std::string message;
};

// aStep3Message is the page's step text.
TCalcPageControls adaptControlsToBuild(const TCalcPageBuild& aBuild, const std::string& aStep3Message);

} // namespace lamivex

#pragma once
// The buttons of the calculation page and its message line without
// widgets. Every wanted "enabled" goes through the design control, which
// answers false for everything in this edition, so the buttons stay
// disabled; the page's commands ask the same answer as their buttons.

#include <cstdint>
#include <functional>
#include <string>

namespace lamivex {

// The design control's enable query: the state a control may have when
// the page wants aWanted.
using TDesignEnableQuery = std::function<bool(bool aWanted)>;
// This edition's answer: nothing may be enabled.
bool viewerEditionEnableQuery(bool aWanted);

struct TCalcPageButtonStates {
    bool go = false;          // "calculate"
    bool animate = false;     // "animate"
    bool aniOptions = false;  // "animation options"
    bool standardAni = false; // "3D standard animation"
    bool cancel = false;
    bool save = false; // "save values"
    bool load = true;  // "load values"
    bool prioSpin = false;
    bool button7 = false; // "show"
    bool iterativeOption = false;
    bool calcConditionView = false;
    bool conditionLabelVisible = false;
    std::int32_t prioValue = 4;
};

// What the rules ask of the program around the page.
struct TCalcPageButtonContext {
    bool animationValuesEntered = false;
    bool multiImpact = false;
    bool tembrikOrSACMode = false;
    bool strelvoMode = false;
    bool dropletImpact = false;
    bool isStrelvo = false;
    bool isBrevanEdition = false;
    bool calcIndenterFieldChecked = false;
};

class TCalcPageButtons {
public:
    explicit TCalcPageButtons(TDesignEnableQuery aQuery = viewerEditionEnableQuery);

    const TCalcPageButtonStates& states() const { return fS; }
    TCalcPageButtonContext& context() { return fContext; }

    void enableGoButton();
    void enableCalculationButtons();
    void disableCalculationButtons();
    void enableAnimationOptionsButton();
    void enableAnimationButtons();
    void enableAnimationButtonsAfterWrongInputs();
    void enableAnimationButtonsForMode();
    void enableCalculationButtonsAfterWrongInputs();
    void setAnimationButtonEnabled(bool aEnable);
    void setButtonsAtCalculationStart();
    void setButtonsAfterCalculation();
    void setCalculationButtonsAfterCalculation();
    void enableSaveButton() { fS.save = true; }
    void disableSaveButton() { fS.save = false; }
    void enableIterativeOptions();
    void setCalcConditionViewButtonEnabled(bool aEnable);

    // A command of a button runs only when the button may be enabled.
    bool mayPressGo() const { return fQuery(true); }
    bool mayPressAnimate() const { return fQuery(true); }

private:
    bool allowed(bool aWanted) const { return fQuery(aWanted); }

    TDesignEnableQuery fQuery;
    TCalcPageButtonStates fS;
    TCalcPageButtonContext fContext;
};

// The page's message line.
struct TCalcPageMessage {
    std::uint32_t colour = 0; // black
    std::string text;
    void set(std::uint32_t aColour, const std::string& aText)
    {
        colour = aColour;
        text = aText;
    }
    // Only "files not found:" goes back to the step message, in black.
    void resetIfNeeded(const std::string& aStep3Message);
};

} // namespace lamivex

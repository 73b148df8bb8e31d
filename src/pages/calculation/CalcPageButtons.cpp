/*
 * Turns page events into enabled flags in one state record, fS, which callers read through
 * states(). Most flags are a wish put to fQuery, whose answer is stored, while load, save,
 * button7, iterativeOption and the label flag are written directly. The rules read fContext when
 * they are called, so the context has to be up to date before a method that depends on it runs.
 */
#include "pages/calculation/CalcPageButtons.h"

namespace lamivex {

bool viewerEditionEnableQuery(bool)
{
    return false;
}

TCalcPageButtons::TCalcPageButtons(TDesignEnableQuery aQuery) : fQuery(std::move(aQuery))
{
    // An empty std::function would throw std::bad_function_call at the first rule, so it is
    // replaced here and later calls need no test.
    if (!fQuery)
        fQuery = viewerEditionEnableQuery;
}

void TCalcPageButtons::enableGoButton()
{
    fS.go = allowed(true);
}

void TCalcPageButtons::enableCalculationButtons()
{
    fS.go = allowed(true);
    fS.conditionLabelVisible = false;
    enableAnimationButtonsForMode();
}

void TCalcPageButtons::disableCalculationButtons()
{
    fS.animate = allowed(false);
    fS.aniOptions = allowed(false);
    fS.go = allowed(false);
    fS.standardAni = fS.animate;
}

void TCalcPageButtons::enableAnimationOptionsButton()
{
    fS.aniOptions = allowed(true);
}

void TCalcPageButtons::enableAnimationButtons()
{
    fS.animate = allowed(fContext.animationValuesEntered || fContext.multiImpact);
    fS.aniOptions = allowed(true);
    fS.standardAni = fS.animate;
}

void TCalcPageButtons::enableAnimationButtonsAfterWrongInputs()
{
    fS.animate = allowed(fContext.animationValuesEntered || fContext.multiImpact);
    fS.aniOptions = allowed(true);
    fS.standardAni = allowed(fS.animate);
}

void TCalcPageButtons::enableAnimationButtonsForMode()
{
    enableAnimationOptionsButton();
    // Outside these three modes animate keeps the value it had, and only standardAni is brought
    // back in line with it.
    if (fContext.tembrikOrSACMode || fContext.strelvoMode || fContext.dropletImpact)
        fS.animate = allowed(true);
    fS.standardAni = fS.animate;
}

void TCalcPageButtons::enableCalculationButtonsAfterWrongInputs()
{
    enableAnimationButtonsAfterWrongInputs();
    fS.go = allowed(true);
}

void TCalcPageButtons::setAnimationButtonEnabled(bool aEnable)
{
    fS.animate = allowed(aEnable);
    fS.standardAni = fS.animate;
}

void TCalcPageButtons::setButtonsAtCalculationStart()
{
    fS.load = false;
    fS.save = false;
    fS.button7 = false;
    fS.cancel = allowed(true);
    fS.prioSpin = allowed(true);
}

void TCalcPageButtons::setButtonsAfterCalculation()
{
    fS.load = true;
    fS.prioValue = 4;
    // This flag follows the context directly, so it can become true even when the query refuses
    // everything.
    fS.button7 = fContext.calcIndenterFieldChecked;
    fS.cancel = allowed(false);
    fS.prioSpin = allowed(false);
}

void TCalcPageButtons::setCalculationButtonsAfterCalculation()
{
    fS.go = allowed(true);
    if (fContext.isStrelvo) {
        fS.animate = allowed(true);
        fS.standardAni = fS.animate;
    }
    enableAnimationButtons();
}

void TCalcPageButtons::enableIterativeOptions()
{
    if (fContext.isBrevanEdition)
        fS.iterativeOption = true;
}

void TCalcPageButtons::setCalcConditionViewButtonEnabled(bool aEnable)
{
    fS.calcConditionView = allowed(aEnable);
}

void TCalcPageMessage::resetIfNeeded(const std::string& aStep3Message)
{
    // The comparison is exact, colon included, so another message or a longer one stays on the
    // line.
    if (text == "files not found:")
        set(0, aStep3Message);
}

} // namespace lamivex

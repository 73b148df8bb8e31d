/*
 * Drives the result views through their steps around a field calculation, in a fixed order. A step
 * passed to trapped turns an exception into a report, and control goes on to the next step. A call
 * made outside trapped lets its exception leave the function, which skips the steps after it.
 * Views, panels and the report all belong to the caller.
 */
#include "pages/calculation/CalcViewSteps.h"

#include "app/modules/ModuleInterfaces.h"
#include "core/base/Messages.h"

#include <exception>

namespace lamivex {

namespace {

// An exception not derived from std::exception is reported with an empty text. With an empty
// aReport the failure passes silently, and an exception from the report itself is not caught here.
template <typename Step> void trapped(int aNumber, const TViewStepReport& aReport, Step&& aStep)
{
    try {
        aStep();
    } catch (const std::exception& e) {
        if (aReport)
            aReport(aNumber, e.what());
    } catch (...) {
        if (aReport)
            aReport(aNumber, std::string());
    }
}

} // namespace

void initViewsBeforeCalculation(ICalcResultViews& aViews, bool aSacMode, const TViewStepReport& aReport)
{
    logDebug("lade Feldwerte in den Ergebnisansichten");
    // Both calls share one trap, so the buttons are not enabled when taking the public field
    // fails.
    trapped(124, aReport, [&] {
        aViews.graph3DUsePublicField(true);
        if (!aSacMode)
            aViews.graph3DEnableXYZButtons();
    });
    trapped(125, aReport, [&] { aViews.enableAllGraph2DXYZButtons(); });
    aViews.notifyFieldCalculationListeners();
    trapped(126, aReport, [&] { aViews.lineGraphTakePublicField(); });
    trapped(127, aReport, [&] { aViews.valueBrowserTakePublicField(); });
    aViews.prepareViewsForCalculation();
}

void fillViewConfig(ICalcResultViews& aViews, bool aAnimation, int aFieldDimension,
                    const TViewStepReport& aReport)
{
    // An animation with a 3D field runs all three steps, one with a 2D field the last two, and a
    // 1D field only the value browser's.
    if (aAnimation && aFieldDimension == 3)
        trapped(122, aReport, [&] {
            aViews.animationPanelFillConfig3DViews();
            if (aViews.hasTembrikModule())
                aViews.tembrikAnimationPanelFillConfig3DViews();
        });
    if (aFieldDimension > 1)
        trapped(121, aReport, [&] {
            aViews.graph3DUsePublicField(false);
            aViews.graph3DFillConfig();
        });
    trapped(119, aReport, [&] { aViews.valueBrowserFillConfig(); });
}

void disableButtonsAndTimersBeforeCalculation(ITembrikModule* aTembrik, IAnimationPanel* aStandardPanel,
                                              const std::function<void()>& aSetNoTopography)
{
    if (aTembrik) {
        aTembrik->setAnimationPageButtonEnabled(false);
        // The module may answer with no panel, so the pointer is tested before use.
        if (auto panel = aTembrik->getAnimationPanel())
            panel->disableTimerAndHide();
    }
    if (aStandardPanel)
        aStandardPanel->disableTimerAndHide();
    if (aSetNoTopography)
        aSetNoTopography();
}

TViewStepReport inputErrorViewStepReport()
{
    return [](int aNumber, const std::string& aText) { reportInputError(aNumber, aText); };
}

} // namespace lamivex

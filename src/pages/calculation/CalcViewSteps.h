#pragma once
// The result views' steps before and after a field calculation. Each step
// runs in its own trap: a view that fails is reported with its number and
// the error's text, and the next step still runs.

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IAnimationPanel;
class ITembrikModule;

class ICalcResultViews {
public:
    virtual ~ICalcResultViews() = default;
    // Before a calculation.
    virtual void graph3DUsePublicField(bool aUse) = 0;
    virtual void graph3DEnableXYZButtons() = 0;
    virtual void enableAllGraph2DXYZButtons() = 0;
    virtual void notifyFieldCalculationListeners() = 0;
    virtual void lineGraphTakePublicField() = 0;
    virtual void valueBrowserTakePublicField() = 0;
    virtual void prepareViewsForCalculation() = 0;
    // After a calculation.
    virtual void animationPanelFillConfig3DViews() = 0;
    virtual bool hasTembrikModule() = 0;
    virtual void tembrikAnimationPanelFillConfig3DViews() = 0;
    virtual void graph3DFillConfig() = 0;
    virtual void valueBrowserFillConfig() = 0;
};

// Receives a failed step's message number and the error's text.
using TViewStepReport = std::function<void(int aNumber, const std::string& aText)>;

// 124 3D graph, 125 2D graphs, 126 line graph, 127 value browser; the
// listeners and the module hook run untrapped between them as the views
// expect. The XYZ buttons of the 3D graph stay as they are in SAC mode.
void initViewsBeforeCalculation(ICalcResultViews& aViews, bool aSacMode, const TViewStepReport& aReport);

// 122 animation views (animation run with a 3D field), 121 3D graph
// (a field of more than one dimension), 119 value browser.
void fillViewConfig(ICalcResultViews& aViews, bool aAnimation, int aFieldDimension,
                    const TViewStepReport& aReport);

// Before a calculation: the scratch module (when there is one) disables
// its animation page button and stops its panel, the standard animation
// panel stops, and the standard animation input page (when given) drops
// its topography.
void disableButtonsAndTimersBeforeCalculation(ITembrikModule* aTembrik, IAnimationPanel* aStandardPanel,
                                              const std::function<void()>& aSetNoTopography);

// The steps above with errors reported as numbered input errors.
TViewStepReport inputErrorViewStepReport();

} // namespace lamivex

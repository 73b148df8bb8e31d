/*
 * Decides which result buttons are enabled, active or highlighted and tells the bar form what to
 * draw. A click updates the bar and then calls the caller, while a finished field calculation runs
 * a check of the field's dimension and the view switches. create sets the starting state and is
 * the one place that enables the compare button, so it has to run before user events. Scrolling
 * works on a separate offset, fLeft, from which the arrows' visibility is derived.
 */
#include "app/startup/ResultNavigation.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/project/ProjectLoading.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"

namespace lamivex {

// Lefts from the bar's design, widths those of the buttons' pictures.
const std::array<TNavButtonPlace, kResultViewCount> kNavButtonPlaces = {{
    {0, 68},
    {75, 60},
    {145, 60},
    {211, 65},
    {284, 75},
    {367, 89},
    {464, 74},
}};

TResultViewCheckStandard::TResultViewCheckStandard(int aDimension, bool aAnimationHasSeveralSteps)
    : fDimension(aDimension), fSeveralSteps(aAnimationHasSeveralSteps)
{
}

// Just the switch counts here; the dimension is not consulted, unlike in the graph and animation
// checks.
bool TResultViewCheckStandard::isLineGraphPossible() const
{
    return !resultViewSwitchedOff(rvLineGraph);
}

bool TResultViewCheckStandard::isValueBrowserPossible() const
{
    return !resultViewSwitchedOff(rvValueBrowser);
}

bool TResultViewCheckStandard::isGraph2DPossible() const
{
    return fDimension > 1 && !resultViewSwitchedOff(rvGraph2D);
}

bool TResultViewCheckStandard::isGraph3DPossible() const
{
    // The limit is virtual. With the default of 1 a field needs dimension 2, as for the 2D graph;
    // a derived check can ask for more.
    return fDimension > get3DDimensionLimit() && !resultViewSwitchedOff(rvGraph3D);
}

bool TResultViewCheckStandard::isAnimationPossible() const
{
    return fDimension > 1 && fSeveralSteps && !resultViewSwitchedOff(rvAnimation);
}

bool resultViewSwitchedOff(int aView)
{
    const TDefineControl* d = getDefineControl();
    // Without a define control all views except the special result count as switched off.
    if (!d)
        return aView != rvSpecialResult;
    switch (aView) {
    case rvLineGraph:
        return d->noLineGraphView();
    case rvGraph2D:
        return d->noGraph2DView();
    case rvGraph3D:
        return d->noGraph3DView();
    case rvAnimation:
        return d->noAnimationView();
    case rvCompare:
        return d->noCompareView();
    case rvValueBrowser:
        return d->noValueBrowserView();
    default:
        return false;
    }
}

TResultNavigationLogic::TResultNavigationLogic(IResultNavigationForm& aForm,
                                               std::function<bool(int)> aOffered)
    : fForm(aForm), fOffered(std::move(aOffered))
{
}

bool TResultNavigationLogic::offered(int aView) const
{
    // An empty fOffered offers every view.
    return aView == rvSpecialResult || !fOffered || fOffered(aView);
}

void TResultNavigationLogic::create()
{
    for (int v = 1; v <= kResultViewCount; ++v)
        setEnabled(v, false);
    setEnabled(rvCompare, offered(rvCompare));
    drawNormalImages();
    // The box width is still 0 at construction, so the right arrow shows until scrollBoxResized
    // reports a width that holds the buttons.
    updateScrollArrows();
}

void TResultNavigationLogic::setEnabled(int aView, bool aEnabled)
{
    // The form and fEnabled change together; clicks and highlighting are judged by fEnabled.
    fEnabled[index(aView)] = aEnabled;
    fForm.setButtonEnabled(aView, aEnabled);
}

void TResultNavigationLogic::drawNormalImages()
{
    // Active buttons are skipped and keep their picture, and the loop stops before the special
    // result. A button that is offered but disabled still gets the normal picture.
    for (int v = 1; v < rvSpecialResult; ++v)
        if (!fActiveView[index(v)])
            fForm.drawButton(v, offered(v) ? TNavPicture::normal : TNavPicture::notOffered);
    fForm.drawArrow(false, false);
    fForm.drawArrow(true, false);
    // Frees the single highlight, so the next button or arrow under the mouse can take it.
    fHighLighted = false;
}

// aView must be 1 to 7, as index() does not check it. The flags change before the drawing, so that
// the formerly active button is redrawn as normal.
void TResultNavigationLogic::setActiveView(int aView)
{
    fActiveView.fill(false);
    fActiveView[index(aView)] = true;
    drawNormalImages();
}

void TResultNavigationLogic::callCaller(int aView)
{
    if (!fCaller)
        return;
    switch (aView) {
    case rvLineGraph:
        fCaller->selectLineGraphView();
        break;
    case rvGraph2D:
        fCaller->selectGraph2DView();
        break;
    case rvGraph3D:
        fCaller->selectGraph3DView();
        break;
    case rvAnimation:
        fCaller->selectAnimationView();
        break;
    case rvCompare:
        fCaller->selectCompareView();
        break;
    case rvValueBrowser:
        fCaller->selectValueBrowserView();
        break;
    case rvSpecialResult:
        fCaller->selectSpecialResultView();
        break;
    default:
        break;
    }
}

void TResultNavigationLogic::clickButton(int aView)
{
    // The range is tested first, because index() would leave the array for 0 or 8.
    if (aView < 1 || aView > kResultViewCount || !fEnabled[index(aView)])
        return;
    if (aView == rvSpecialResult) {
        activateSpecialResultView();
    } else {
        // The compare window is no view of its own: its button stays normal.
        fForm.drawButton(aView, aView == rvCompare ? TNavPicture::normal : TNavPicture::active);
        setActiveView(aView);
    }
    // Called last, so the bar already shows its new state if the caller calls back into it.
    callCaller(aView);
}

// One highlight at a time: until drawNormalImages clears fHighLighted, as mouseOverBackground
// does, no other button or arrow lights up.
void TResultNavigationLogic::mouseOverButton(int aView)
{
    if (aView < 1 || aView > kResultViewCount || fActiveView[index(aView)] || fHighLighted ||
        !fEnabled[index(aView)])
        return;
    fForm.drawButton(aView, TNavPicture::highlighted);
    fHighLighted = true;
}

void TResultNavigationLogic::mouseOverArrow(bool aRight)
{
    if (fHighLighted)
        return;
    fForm.drawArrow(aRight, true);
    fHighLighted = true;
}

int TResultNavigationLogic::rightEnd() const
{
    // The value browser counts as the last button, not the special result behind it. With fLeft 0
    // the end is 367 + 89 = 456.
    const TNavButtonPlace& last = kNavButtonPlaces[index(rvValueBrowser)];
    return fLeft + last.left + last.width;
}

// In a box 400 wide, 456 > 400 shows the right arrow. One step right makes fLeft -70 and the end
// 386, so the right arrow goes and the left one appears.
void TResultNavigationLogic::updateScrollArrows()
{
    fRightArrow = rightEnd() > fScrollBoxWidth;
    fLeftArrow = fLeft + kNavButtonPlaces[index(rvLineGraph)].left < 0;
    fForm.setArrowVisible(true, fRightArrow);
    fForm.setArrowVisible(false, fLeftArrow);
}

void TResultNavigationLogic::scrollBy(int aDelta)
{
    fLeft += aDelta;
    fForm.setButtonsLeft(fLeft);
}

void TResultNavigationLogic::clickArrow(bool aRight)
{
    // Showing more on the right means moving the buttons left, hence the negative step.
    scrollBy(aRight ? -kNavArrowStep : kNavArrowStep);
    updateScrollArrows();
}

void TResultNavigationLogic::scrollBoxResized(int aWidth)
{
    fScrollBoxWidth = aWidth;
    updateScrollArrows();
}

void TResultNavigationLogic::scrollToRightEnd()
{
    const int end = rightEnd();
    // Leaves the last button 2 inside the box: for an end of 456 and a width of 400 the shift is
    // -58, giving an end of 398. Buttons that already fit with room to spare are not moved.
    if (end >= fScrollBoxWidth)
        scrollBy(fScrollBoxWidth - end - 2);
}

// The active marks stay; deactivateImages clears those.
void TResultNavigationLogic::disableImages()
{
    for (int v : {rvLineGraph, rvValueBrowser, rvGraph3D, rvGraph2D, rvAnimation, rvSpecialResult})
        setEnabled(v, false);
}

void TResultNavigationLogic::deactivateImages()
{
    fActiveView.fill(false);
    drawNormalImages();
}

void TResultNavigationLogic::activateSpecialResultView()
{
    // Nothing else enables this button, so it cannot be clicked until the view has been activated
    // once from outside.
    setEnabled(rvSpecialResult, true);
    setActiveView(rvSpecialResult);
}

void TResultNavigationLogic::activateGraph2DView()
{
    // Drawn here because drawNormalImages skips the active button.
    fForm.drawButton(rvGraph2D, TNavPicture::active);
    setActiveView(rvGraph2D);
}

// Compare and the special result are left as they are, since they do not depend on the field.
void TResultNavigationLogic::applyCheck(const TResultViewCheckStandard& aCheck)
{
    setEnabled(rvLineGraph, aCheck.isLineGraphPossible() && offered(rvLineGraph));
    setEnabled(rvValueBrowser, aCheck.isValueBrowserPossible() && offered(rvValueBrowser));
    setEnabled(rvGraph3D, aCheck.isGraph3DPossible() && offered(rvGraph3D));
    setEnabled(rvGraph2D, aCheck.isGraph2DPossible() && offered(rvGraph2D));
    setEnabled(rvAnimation, aCheck.isAnimationPossible() && offered(rvAnimation));
}

void TResultNavigationLogic::fieldCalculationFinished()
{
    const IQVField* field = getPublicField();
    // No field counts as dimension 0, which rules out both graphs and the animation.
    const TResultViewCheckStandard check(field ? field->getDimension() : 0,
                                         projectLoadState().animationHasSeveralSteps);
    applyCheck(check);
}

} // namespace lamivex

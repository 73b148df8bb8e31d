/*
 * Draws the surface topography of one animation step as a depth line over y and holds the
 * program-wide unit that shows it. Creating the unit adds the line and sets the axes, init stores
 * the animation list and the y range, and updateGraph then reads the panel's step and fills the
 * line. The views and the unit live in the program context.
 */
#include "app/application/CalculationConditions.h"

#include "core/base/NumericHelpers.h"
#include "core/base/ProgramContext.h"
#include "core/params/AnimationList.h"

namespace lamivex {

// Missing views are replaced by null objects, so the other methods call both without a null check.
TCalculationConditionsViewLogic::TCalculationConditionsViewLogic(
    std::shared_ptr<IConditionsLineGraph> aGraph, std::shared_ptr<IConditionsAnimationPanel> aAniPanel)
    : fGraph(aGraph ? std::move(aGraph) : std::make_shared<TNullConditionsLineGraph>()),
      fAniPanel(aAniPanel ? std::move(aAniPanel) : std::make_shared<TNullConditionsAnimationPanel>())
{
}

void TCalculationConditionsViewLogic::createPage()
{
    fLineIndex = fGraph->addLine(true);
    fGraph->setBottomAxisCaption("y in \xC2\xB5m");
    fGraph->setLeftAxisCaption("depth in \xC2\xB5m");
    fGraph->setLeftAxisAutoMinMax(false, false);
    fGraph->setLeftAxisRange(0, 0.5);
}

void TCalculationConditionsViewLogic::init(const TAnimationList* aAniList, const TRegionInputs& aRegion)
{
    fAniList = aAniList;
    fAniPanel->initPanel(aAniList);
    fYEnd = aRegion.y2;
    fYStart = -aRegion.y2;
    // Gives yn points on either side plus the one at zero: y2 = 3 and yn = 2 make 5 points at -3,
    // -1.5, 0, 1.5 and 3.
    fYCount = 2 * aRegion.yn + 1;
}

void TCalculationConditionsViewLogic::updateGraph()
{
    if (!fAniList || !fAniList->getStartAni() || !fAniList->getStartAni()->useDifferentTopography)
        return;
    // The panel counts against the list order: with 10 items, panel step 0 reads item 9 and panel
    // step 9 reads item 0.
    const int step = fAniList->getAniListSize() - fAniPanel->getAnimationStep() - 1;
    PAniListItem item = fAniList->getAniItem(step);
    // A step outside the list, or one without a topography, draws nothing.
    if (!item || !item->topo)
        return;
    // Locking starts after the early returns, so they leave no locked line behind and keep the
    // points drawn before.
    fGraph->lockLine(fLineIndex);
    fGraph->clearLine(fLineIndex);
    for (int i = 1; i <= fYCount; ++i) {
        // Maps i = 1 to fYStart and i = fYCount to fYEnd; the topography is sampled at x = 0.
        const double y = interpolateLinear(1, fYCount, i, fYStart, fYEnd);
        fGraph->addPoint(fLineIndex, y, item->topo->getValueAtXY(0, y, false));
    }
    fGraph->unlockLine(fLineIndex);
}

TCalculationConditionsDialogUnit::TCalculationConditionsDialogUnit(
    std::shared_ptr<IConditionsLineGraph> aGraph, std::shared_ptr<IConditionsAnimationPanel> aAniPanel)
    : fLogic(std::move(aGraph), std::move(aAniPanel))
{
    fLogic.createPage();
}

void TCalculationConditionsDialogUnit::showDialogModal()
{
    if (fPresenter)
        fPresenter->showDialogModal();
}

namespace {
struct ConditionsState {
    std::shared_ptr<IConditionsLineGraph> graph;
    std::shared_ptr<IConditionsAnimationPanel> panel;
    std::unique_ptr<TCalculationConditionsDialogUnit> unit;
};
} // namespace

void setCalculationConditionsViews(std::shared_ptr<IConditionsLineGraph> aGraph,
                                   std::shared_ptr<IConditionsAnimationPanel> aAniPanel)
{
    auto& state = programContext().state<ConditionsState>();
    state.graph = std::move(aGraph);
    state.panel = std::move(aAniPanel);
}

TCalculationConditionsDialogUnit& getCalculationConditionsDialog()
{
    auto& state = programContext().state<ConditionsState>();
    // The views are taken once, here; views installed after the first use do not reach the
    // existing unit.
    if (!state.unit)
        state.unit = std::make_unique<TCalculationConditionsDialogUnit>(state.graph, state.panel);
    return *state.unit;
}

void showCalculationConditions(const TRegionInputs& aRegion)
{
    auto& unit = getCalculationConditionsDialog();
    // The unit keeps a plain pointer, so the list must outlive its use or be replaced by another
    // init.
    unit.init(getPublicAniList().get(), aRegion);
    unit.showDialogModal();
}

void updateCalculationConditionsGraph()
{
    // May create the unit; until init has supplied a list, the update returns without drawing.
    getCalculationConditionsDialog().updateGraph();
}

} // namespace lamivex

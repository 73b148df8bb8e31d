/*
 * Holds the program's single animation input unit in one static state and connects its page to the
 * rest of the program. createAniInputUnit fills that state, then installs callbacks that look the
 * page up on each call, so a later create or release takes effect without stale captures.
 * releaseAniInputUnit empties the state and the same slots again.
 */
#include "views/animation/AniInputUnit.h"

#include "persistence/QVProject.h"

namespace lamivex {

namespace {

struct TUnitState {
    std::shared_ptr<TAniInputUnit> unit;
    TAniInputPageShower shower;
};

TUnitState& state()
{
    static TUnitState s;
    return s;
}

} // namespace

TAniInputUnit::TAniInputUnit(std::shared_ptr<TAnimateParamLogic> aPage) : fPage(std::move(aPage)) {}

std::shared_ptr<TAniInputUnit> createAniInputUnit(std::shared_ptr<TAnimateParamLogic> aPage,
                                                  TAniInputPageShower aShower)
{
    auto unit = std::make_shared<TAniInputUnit>(std::move(aPage));
    state().unit = unit;
    state().shower = std::move(aShower);
    auto page = unit->getPage();
    setActiveAniInput(page);
    TAnimationInputAccess access;
    access.standardPage = [] { return std::shared_ptr<IAnimationInputPage>(getStandardAniInputPageLogic()); };
    access.activePage = [] { return std::shared_ptr<IAnimationInputPage>(getActiveAniInputPageLogic()); };
    access.showAniInputPage = showAniInputPage;
    access.animationHasSeveralSteps = [] {
        auto list = getPublicAniList();
        return list && list->getStepCount() > 1;
    };
    setAnimationInputAccess(std::move(access));
    // Reads the current set, changes one slot and writes it back, so the other pages' entries
    // survive; releaseAniInputUnit does the same.
    TAnimationInputPages pages = getAnimationInputPages();
    // Hands out a raw pointer from a temporary shared_ptr: the unit in the state keeps the page
    // alive, so callers must not hold the pointer across a release or a second create. Without a
    // page it is null.
    pages.animationInputPage = []() -> IQVInputSaver* { return getActiveAniInputPageLogic().get(); };
    setAnimationInputPages(std::move(pages));
    return unit;
}

void releaseAniInputUnit()
{
    state() = TUnitState{};
    setActiveAniInput(nullptr);
    setAnimationInputAccess(TAnimationInputAccess{});
    TAnimationInputPages pages = getAnimationInputPages();
    pages.animationInputPage = nullptr;
    setAnimationInputPages(std::move(pages));
}

std::shared_ptr<TAnimateParamLogic> getAniInputUnitPage()
{
    return state().unit ? state().unit->getPage() : nullptr;
}

std::shared_ptr<TAnimateParamLogic> getStandardAniInputPageLogic()
{
    return getAniInputUnitPage();
}

std::shared_ptr<TAnimateParamLogic> getActiveAniInputPageLogic()
{
    return getAniInputUnitPage();
}

void resetAniInputPageBeforeLoad()
{
    if (auto page = getAniInputUnitPage())
        page->resetBeforeLoad();
}

void showAniInputPage(TAbstractFlowControl& aFlow, TSender, const INativeTabSheetPtr& aTab,
                      const TFCRecord& aFcr)
{
    if (aTab && aFlow.getActualModule())
        aFlow.setActualTabIndex(aTab->getPageIndex());
    // Runs before the page check, so the highlights go even when there is no page to show.
    aFlow.disHighlightAllButtons(aFcr);
    auto page = getActiveAniInputPageLogic();
    if (!page)
        return;
    // The page is initialised before the shower displays it; an empty shower is skipped.
    page->initPage();
    if (state().shower)
        state().shower();
}

std::shared_ptr<TNullCalcStressCache> createNullCalcStressCache()
{
    static auto cache = std::make_shared<TNullCalcStressCache>();
    return cache;
}

} // namespace lamivex

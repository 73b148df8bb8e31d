#pragma once
// The one animation input page of the program: created at start, kept for
// the whole run, installed as the field plot's animation input, as the flow
// control's animation input pages and as the writer of the page's keys of
// the "animation" section.

#include "app/modules/FlowControl.h"
#include "app/modules/PageInterfaces.h"
#include "views/animation/AnimateParamLogic.h"

#include <functional>
#include <memory>

namespace lamivex {

class TAniInputUnit {
public:
    explicit TAniInputUnit(std::shared_ptr<TAnimateParamLogic> aPage);
    std::shared_ptr<TAnimateParamLogic> getPage() const { return fPage; }

private:
    std::shared_ptr<TAnimateParamLogic> fPage;
};

// Shows the page's form (its tab or window); set by the form.
using TAniInputPageShower = std::function<void()>;

// Creates the program-wide unit around aPage and installs the page; a
// second call replaces the first (tests). aShower runs when the flow
// control shows the page.
std::shared_ptr<TAniInputUnit> createAniInputUnit(std::shared_ptr<TAnimateParamLogic> aPage,
                                                  TAniInputPageShower aShower = {});
// Removes what createAniInputUnit installed.
void releaseAniInputUnit();
// The unit's page; null before createAniInputUnit.
std::shared_ptr<TAnimateParamLogic> getAniInputUnitPage();
std::shared_ptr<TAnimateParamLogic> getStandardAniInputPageLogic();
// The page of the active mode: no module of this edition brings its own,
// so it is the standard page.
std::shared_ptr<TAnimateParamLogic> getActiveAniInputPageLogic();
void resetAniInputPageBeforeLoad();
// The flow control's animation-input road.
void showAniInputPage(TAbstractFlowControl& aFlow, TSender aSender, const INativeTabSheetPtr& aTab,
                      const TFCRecord& aFcr);

// The stress cache of the modulus fit: nothing is ever cached.
class TNullCalcStressCache : public ICalcStressCache {
public:
    void clearCache() override {}
    bool isCached() const { return false; }
};
std::shared_ptr<TNullCalcStressCache> createNullCalcStressCache();

} // namespace lamivex

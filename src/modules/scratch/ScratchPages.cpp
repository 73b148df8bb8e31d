#include "modules/scratch/ScratchPages.h"

#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "persistence/GlobalAccessors.h"
#include "views/animation/AniInputUnit.h"
#include "views/animation/AnimateParamLogic.h"

namespace lamivex {

void TSelectLoadMethodOnlyDefineIndenter::initIndexes()
{
    // The scratch module's modes leave "define indenter" as the one
    // method; the rest of the environment stays as given.
    TLoadPageModes modes;
    modes.hasFlowControl = fEnv.modes.hasFlowControl;
    modes.noModule = false;
    modes.tembrik = true;
    fEnv.modes = modes;
    fWithStandardMethods = true;
    fWithOandPMethods = false;
    TSelectLoadMethodControl::initIndexes();
}

std::unique_ptr<TSelectLoadMethodControl>
TLoadPageModuleLogicTembrik::createSelectLoadMethodControl(const TLoadPageEnvironment& aEnvironment)
{
    return std::make_unique<TSelectLoadMethodOnlyDefineIndenter>(
        aEnvironment.switches.setSelectLoadIfDisabled);
}

TCalcPageTembrik::TCalcPageTembrik(TScratchRoad aRoad) : fRoad(std::move(aRoad))
{
    if (!fRoad.aniInputPage)
        fRoad.aniInputPage = [] { return getActiveAniInputPageLogic(); };
    if (!fRoad.aniList)
        fRoad.aniList = [] { return getPublicAniList(); };
}

bool TCalcPageTembrik::shouldCalcPureElastic() const
{
    // Without plasticity detection the list is always built as neither
    // pure elastic nor plastic.
    return false;
}

bool TCalcPageTembrik::shouldSimulatePlasticity() const
{
    return false;
}

bool TCalcPageTembrik::shouldStartAnimation()
{
    std::shared_ptr<TAnimateParamLogic> page = fRoad.aniInputPage();
    if (!page)
        return false;
    std::shared_ptr<TAnimationList> list = fRoad.aniList();
    const TAniListItem* first = list ? list->getStartAni() : nullptr;
    bool ok = page->topoAniAlreadyCalculated() || (first && first->isLoadDot);
    if (!ok)
        ok = page->readTopoInputAndCreateAniList(shouldCalcPureElastic(), shouldSimulatePlasticity(), false);
    if (ok)
        showScratchAnimation(*page);
    return false;
}

void TCalcPageTembrik::showScratchAnimation(TAnimateParamLogic&)
{
    // No complete field is calculated in this edition: the panel plays the
    // list the project holds.
    ++fShown;
    if (fRoad.showAnimation)
        fRoad.showAnimation();
}

void TCalcPageTembrik::prepareStandardAnimationCalculation()
{
    TCalcPage::prepareStandardAnimationCalculation();
    TCalcPageInputs& in = inputs();
    in.useStandard = true;
    for (TForceEditValue& f : in.forces)
        if (f.text.empty())
            f.text.push_back('0');
    TFieldInputLogic region = in.regionLogic();
    TRegionInputs r;
    try {
        r = region.getValuesInMicroMeter();
    } catch (const ConvertError&) {
        // An edit without a number keeps its text; the page's own check
        // reports it when the calculation is started.
        return;
    }
    r.y1 = 0;
    r.y2 = r.x2;
    r.xn = 51;
    r.yn = 51;
    r.zn = 50;
    region.setValuesInMicroMeter(r);
    in.fieldType = fieldTypeOfCalc3DMode(1);
}

void TCalcPageTembrik::afterStandardAnimationCalculation()
{
    TCalcPage::afterStandardAnimationCalculation();
    fNew3DPage->show3DPage();
    fNew3DPage->playStdScript(0);
}

void TCalcPageTembrik::afterFieldCalculation()
{
    if (isStandardAnimationCalculation())
        afterStandardAnimationCalculation();
}

} // namespace lamivex

/*
 * Chooses the load page's selection boxes from the environment's modes and switches, and handles
 * the contact list of the last fit and copies of fit parameters. Each box is newly built and
 * handed to the caller. The contact list must be sized before items are saved, since saving never
 * grows it.
 */
#include "pages/load/LoadPageModuleLogic.h"

#include <algorithm>

namespace lamivex {

std::unique_ptr<TSelectIndenterKindControl>
TLoadPageModuleLogic::createFitCurveIndenterKindControl(const TLoadPageEnvironment& aEnvironment)
{
    return std::make_unique<TSelectIndenterKindWithXFitControl>(
        aEnvironment.switches.setSelectLoadIfDisabled);
}

std::unique_ptr<TSelectLoadMethodControl>
TLoadPageModuleLogic::createSelectLoadMethodControl(const TLoadPageEnvironment& aEnvironment)
{
    const TLoadPageSwitches& s = aEnvironment.switches;
    // This test comes first, so without a flow control the creep switch below has no say.
    if (!aEnvironment.modes.hasFlowControl || (!s.noClassicOPFit && isClassicOandPPage()))
        return std::make_unique<TSelectLoadOnlyOandPMethodControl>();
    if (s.noCreepOPFit || aEnvironment.modes.indentationStressStrainCurves)
        return std::make_unique<TSelectLoadMethodControl>(s.setSelectLoadIfDisabled);
    return std::make_unique<TSelectLoadWithOandPMethodControl>(s.setSelectLoadIfDisabled);
}

std::shared_ptr<ISelectBoxControlOwner> TLoadPageModuleLogic::getSelectBoxControlOwner()
{
    return std::make_shared<TStandardSelectBoxControlOwner>();
}

void TLoadPageLogicCommonData::setLastFitCListSize(int aSize)
{
    fCListForLastFit.resize(static_cast<std::size_t>(std::max(aSize, 0)));
}

void TLoadPageLogicCommonData::saveClistForEmodFit(int aIndex, const TCListItem& aItem)
{
    // With three items, indices 0 to 2 are stored and 3 is dropped.
    if (aIndex < 0 || aIndex >= getLastFitCListSize())
        return;
    fCListForLastFit[static_cast<std::size_t>(aIndex)] = {aItem.f,  aItem.a,  aItem.c0,
                                                          aItem.c2, aItem.c4, aItem.c6};
}

std::unique_ptr<TStrelvoParamInterpreter> TStrelvoParamInterpreter::copy() const
{
    // createNew is virtual, so a derived interpreter that overrides it is copied as its own type.
    auto result = createNew();
    result->setParams(fparams);
    return result;
}

} // namespace lamivex

#include "pages/load/LoadPageEnvironment.h"

#include "app/modules/FlowControl.h"
#include "app/modules/LoadPagePartFactory.h"

namespace lamivex {

TLoadPageEnvironment currentLoadPageEnvironment()
{
    TLoadPageEnvironment env;
    TLoadPageModes& m = env.modes;
    const TAbstractFlowControl* f = getFlowControl();
    m.hasFlowControl = f != nullptr;
    if (!f)
        return env;
    m.noModule = f->isNoAutomaticMode();
    m.strelvo = f->isStrelvoMode();
    m.strelvoSeries = f->isStrelvoSeriesMode();
    m.strelvoLateral = f->isStrelvoLateralMode();
    m.strelvoMultiLayer = f->isStrelvoMultiLayerMode();
    m.strelvoErrorEstimate = f->isStrelvoErrorEstimateMode();
    m.strelvoCreepMultiSpeed = f->isStrelvoCreepMultiSpeedMode();
    m.tembrik = f->isTembrikMode();
    m.emodProfile = f->isEmodProfileMode();
    m.glimvar = f->isGlimvarMode();
    m.residualStress = f->isResidualStressMode();
    m.residualStressReference = f->isResidualStressReferenceMode();
    m.fitLayerHeight = f->isFitLayerHeightMode();
    m.calotte = f->isCalotteMode();
    m.iStress = f->isIStressMode();
    m.critLoad = f->isCritLoadMode();
    m.critLoadOptimum = f->isCritLoadOptimumMode();
    m.postImpact = f->isPostImpactMode();
    m.postImpactHidden = f->isPostImpactHiddenMode();
    m.nyFit = f->isNyFitMode();
    m.defineAnimation = f->isDefineAnimationMode();
    m.singleContact = f->isSingleContactMode();
    m.multiImpact = f->isMultiImpactMode();
    m.lateralCalibration = f->isLateralCalibrationMode();
    m.indentationStressStrainCurves = f->isIndentationStressStrainCurvesMode();
    m.nimbrel = f->isNimbrelMode();
    env.switches.setSelectLoadIfDisabled = f->getActualLoadPagePartFactory()->setSelectLoadIfDisabled();
    return env;
}

} // namespace lamivex

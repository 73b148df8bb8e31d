// The hand-over of the page's lines into the program-wide material.
#include "app/application/DefineControl.h"
#include "core/base/Messages.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ValueFormatting.h"

namespace lamivex {

bool TMaterialLogic::setMaterialParameters(TMaterialParam& aParams)
{
    ensureLines();
    // Two passes over the lines: the first checks every input and reports
    // the first refusal, the second writes. The caller's set changes only
    // when every check passed, and no copy of it is needed.
    const bool viscous = fControls.viscousChecked && fEnv.viscosityAvailable();
    // The material receives raw pointers to these objects, so they need an owner that outlasts
    // this call; after the write pass they move into fModulusObjects, which leaves their addresses
    // unchanged.
    std::vector<std::unique_ptr<TModulusValue>> modulusObjects;
    auto refuse = [](int aNumber, const std::string& aText = std::string()) {
        showInputError(aNumber, aText);
        return false;
    };
    // Without aInto the inputs are checked, with it they are written.
    auto pass = [&](TMaterialParam* aInto) {
        auto takeNyAndEmod = [&](TMaterialPageLine& aLine, int aPlace, bool aPure) {
            const double ny = aLine.getNyValue();
            // Written as a negated comparison so that NaN is refused as well. The upper limit of
            // 0.5 is itself accepted.
            if (!(ny > 0))
                return refuse(kMsgNyNotPositive);
            if (ny > 0.5)
                return refuse(kMsgNyAboveHalf);
            const double e = aLine.getEmodValueInGigaPascal();
            if (!(e > 0))
                return refuse(kMsgEmodNotPositive);
            if (!aInto)
                return true;
            aInto->setNyValue(aPlace, ny);
            // The substrate keeps its modulus as entered. A layer stores the shear modulus E / (2
            // * (1 + ny)), divided by 1000: E = 200 with ny = 0.25 gives 0.08.
            if (aPure)
                aInto->setPureEmodValueInGigaPascal(aPlace, e);
            else
                aInto->setEmodValue(aPlace, e / 1000.0 / (2.0 * (1.0 + ny)));
            return true;
        };
        auto attachViscous = [&](TMaterialPageLine& aLine, int aPlace) {
            if (!viscous || !aInto)
                return;
            auto object = std::make_unique<TViscousModulusValue>(aLine.getEmodValueInGigaPascal(),
                                                                 aLine.getViscousValues());
            aInto->setModulusValue(aPlace, object.get());
            modulusObjects.push_back(std::move(object));
        };
        double depth = 0;
        int k = 1;
        for (int i = 1; i < getUsedLayerComponents(); ++i) {
            TMaterialPageLine& l = *line(i);
            if (!l.useThisLayer())
                continue;
            if (!aInto && !l.checkInputs())
                return false;
            if (!takeNyAndEmod(l, k, false))
                return false;
            attachViscous(l, k);
            const double h = l.getThicknessValueInMicroMeter();
            if (!(h > 0))
                return refuse(kMsgHeightNotPositive);
            if (aInto) {
                TMaterialParam& p = *aInto;
                // The height value is the depth of the layer's lower edge, summed over the used
                // layers: thicknesses 2 and 3 are stored as 2 and 5, while the entered heights
                // stay 2 and 3.
                p.setHeightValue(k, h + depth);
                p.setEnteredHeightValue(k, h);
                p.setIntrinsicXValue(k, l.getIntrinsicStressXXValueInGigaPascal());
                p.setIntrinsicYValue(k, l.getIntrinsicStressYYValueInGigaPascal());
                if (!noGradients()) {
                    p.setIntrinsicXZValue(k, l.getIntrinsicStressXZValueInGigaPascal());
                    p.setIntrinsicYZValue(k, l.getIntrinsicStressYZValueInGigaPascal());
                    p.setIntrinsicZZValue(k, l.getIntrinsicStressZZValueInGigaPascal());
                    p.setIntrinsicXYValue(k, l.getIntrinsicStressXYValueInGigaPascal());
                }
                // In strelvo mode the selected layer gets a yield strength of 0 instead of its
                // input.
                p.setYieldStrengthValueInGigaPascal(
                    k, l.isLayerSelected() && fEnv.strelvoMode() ? 0.0 : l.getYieldStrengthInGigaPascal());
            }
            depth = h + depth;
            ++k;
        }
        TMaterialPageLine& s = *line(0);
        if (!aInto && !s.checkInputs())
            return false;
        if (aInto) {
            TMaterialParam& p = *aInto;
            // After the loop, k is the first place behind the used layers. All six stress
            // components are written here, whatever noGradients() says.
            p.setIntrinsicXValue(k, s.getIntrinsicStressXXValueInGigaPascal());
            p.setIntrinsicYValue(k, s.getIntrinsicStressYYValueInGigaPascal());
            p.setIntrinsicXZValue(k, s.getIntrinsicStressXZValueInGigaPascal());
            p.setIntrinsicYZValue(k, s.getIntrinsicStressYZValueInGigaPascal());
            p.setIntrinsicZZValue(k, s.getIntrinsicStressZZValueInGigaPascal());
            p.setIntrinsicXYValue(k, s.getIntrinsicStressXYValueInGigaPascal());
            p.setYieldStrengthValueInGigaPascal(k, s.getYieldStrengthInGigaPascal());
            p.setUsedLayers(k - 1);
        }
        if (!takeNyAndEmod(s, k, true))
            return false;
        if (!aInto && fEnv.scratchMode() && !(s.getYieldStrengthInGigaPascal() > 0))
            return refuse(kMsgSubstrateYieldNotPositive,
                          "substrate value was " + formatGigaPascalValue(s.getYieldStrengthInGigaPascal()));
        attachViscous(s, k);
        return true;
    };
    if (!pass(nullptr))
        return false;
    // The result is not needed, as the same inputs have just passed the checks.
    pass(&aParams);
    for (auto& object : modulusObjects)
        fModulusObjects.push_back(std::move(object));
    return true;
}

// Reports only for a null sender. In strelvo mode a gap in the selected layer alone is not
// reported. Missing values are highlighted even if the hint is switched off, but aStop becomes
// true only when the hint was shown.
void TMaterialLogic::reportMissingValuesIfNeeded(TSender aSender, bool& aStop)
{
    aStop = false;
    bool missing = false;
    if (!fEnv.ignoreImportedMaterialStructure() && !aSender) {
        if (fEnv.strelvoModuleUsed() && fEnv.strelvoMode())
            missing = fEnv.anyLayerValueMissing() && !fEnv.onlyLayerValueMissing(getSelectedLayer());
        else if (fEnv.scratchMode())
            missing = fEnv.anyLayerValueMissingForScratch();
    }
    if (!missing || !fEnv.startUpFinished())
        return;
    fEnv.highlightAllMissingValues();
    if (!fEnv.missingValuesHintEnabled())
        return;
    fEnv.showMissingValuesHint(
        "Not all neccessary values to start the evaluation are given in the measurement "
        "data. Standard values (shown in red) are used instead.\r\nPlease check these "
        "values.");
    aStop = true;
}

// Passes the page's values to the critical load page, the public material and the load page, in
// that order. False means that there is no public material or an input was refused; by then the
// stress lines have already been handed over.
bool TMaterialLogic::acceptMaterialInputs(TSender aSender, bool aSelectNextPage)
{
    ensureLines();
    logDebug("loading material values");
    auto& load = *fNeighbours.loadPage;
    checkSelectedLayersUsed();
    // Counts the substrate too, so lg is 1 without used layers and 4 with three of them.
    int lg = 1;
    auto& crit = *fNeighbours.critLoadPage;
    crit.setStressLineValues(0, getSubstrateMaxVMisesValue(), getSubstrateMaxTensileValue(),
                             getSubstrateMaxHydrostaticValue());
    for (int i = 1; i < getUsedLayerComponents(); ++i) {
        const bool used = getUseLayerValue(i);
        if (used) {
            crit.setStressLineValues(i, getLayerMaxVMisesValue(i), getLayerMaxTensileValue(i),
                                     getLayerMaxHydrostaticValue(i));
            ++lg;
        }
        crit.setStressLineEnabled(i, used);
    }
    // Has to precede the conversion, which reads the substrate line that this call may overwrite.
    if (fEnv.strelvoMode())
        takeEffectiveValues(lg, load);
    TMaterialParam* material = fEnv.publicMaterial();
    if (!material)
        return false;
    // The conversion goes into a copy; the public values are reset and the
    // material replaced only once it was accepted.
    TMaterialParam converted(*material);
    if (!setMaterialParameters(converted))
        return false;
    fEnv.resetPublicValues();
    // The pointer is fetched anew, so none from before the reset is used.
    if (auto* current = fEnv.publicMaterial())
        *current = converted;
    if (lg == 1 && fControls.viscousChecked)
        load.setEffectiveViscousValues(getViscousSettings(0));
    if (!noDefects() && fNeighbours.defectPage->getUsedDefectCount() == 0)
        setDefectsChecked(false);
    // Outside strelvo mode values flow from this page to the load page; within it,
    // takeEffectiveValues has already carried them the other way.
    if (!fEnv.strelvoMode()) {
        load.setHomogenCheckBox(lg);
        if (lg != 1 || fDuringLoad) {
            load.enableComponentsForEffectiveMode();
        } else {
            load.setEffecticeNy(getNyLayerValue(0));
            load.setEffectiveEmodInGigaPascal(getELayerValueInGigaPascal(0));
        }
    }
    load.checkPointValue();
    if (aSender)
        fNeighbours.calcPage->setCalculated(false);
    crit.setStandardValues();
    fNeighbours.calcPage->disableCalculationButtons();
    fNeighbours.wearPage->setGoButtonEnabled(false);
    bool stop = false;
    reportMissingValuesIfNeeded(aSender, stop);
    // The material is already stored, so this still counts as accepted, but the defect preparation
    // and the page change below are skipped.
    if (stop)
        return true;
    if (aSender)
        fEnv.resetMissingValues(getLayerAmount());
    if (fEnv.postImpactMode())
        load.disableOKButton();
    // Intrinsic-stress defects: none in this edition.
    if (noDefectInput())
        setDefectsChecked(false);
    // Needs at least one used layer. Defects are switched on before calcLG and off again if the
    // preparation yields none.
    if (lg - 1 != 0 && useComplexIntrinsicStresses()) {
        setDefectsChecked(true);
        fNeighbours.defectPage->calcLG();
        fRawDefectData = TFieldCalculationPreparation().createDefectsForIntrinsicStresses(
            lg - 1, *fEnv.publicMaterial(), getLayerUsage(), ExtNArray(), false);
        if (fRawDefectData.empty())
            setDefectsChecked(false);
    }
    if (aSelectNextPage && fEnv.selectNextPage)
        fEnv.selectNextPage(aSender);
    return true;
}

bool TMaterialLogic::clickOKButton(TSender aSender)
{
    // A null sender is replaced by the button, since acceptMaterialInputs treats null as a call
    // made without user action.
    return acceptMaterialInputs(aSender ? aSender : goButton(), true);
}

bool TMaterialLogic::setPublicMaterialParams()
{
    // The results are ignored here; setMaterialParameters checks the used lines again and decides
    // about refusal.
    for (int i = 0; i < getShownLayers() && i < getUsedLayerComponents(); ++i)
        line(i)->checkInputs();
    return acceptMaterialInputs(nullptr, false);
}

void TMaterialLogic::takeEffectiveValues(int aLg, IMaterialLoadPageLink& aLoadPage)
{
    // Effective values replace the substrate's only when no layer is used.
    if (aLg != 1)
        return;
    setNyLayerValue(0, aLoadPage.getEffectiveNy());
    // At combo index 1 the modulus has to be recalculated before it is read below.
    if (aLoadPage.getReducedComboIndex() == 1)
        aLoadPage.calcAndSetEffectiveEMod();
    setELayerValueInGigaPascal(0, aLoadPage.getEffectiveEmodInGigaPascal(), false);
}

} // namespace lamivex

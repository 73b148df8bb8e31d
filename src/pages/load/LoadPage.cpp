/*
 * Joins a form's values to the logic that works on them, so the program can load, save, copy and
 * query a load page through one object. Loading clears the previous curve and trial points, then
 * fills the form through the logic; saving builds the page's section from both and then adds the
 * select-box indexes. Form and logic share state: the logic is built over the same form object the
 * page writes to. Operations that touch both therefore depend on order, with the values or the
 * curve set first and the form's view refreshed afterwards. A load flag in the logic and a refill
 * flag in the page mark phases in which changes come from data being filled in.
 */
#include "pages/load/LoadPage.h"

#include "app/services/DirectoryAccess.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/ShapeParam.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/CurveEvaluation.h"
#include "pages/load/LoadPageSection.h"
#include "pages/load/MeasuredCurve.h"

#include <algorithm>
#include <filesystem>

namespace lamivex {

// The initializers rely on the declaration order in the class: the owned form comes before the
// reference bound to it, and the logic comes after that reference. Reordering the members would
// bind the reference or the logic to something not yet built.
TLoadPage::TLoadPage(const TLoadPageEnvironment& aEnvironment, std::shared_ptr<ILoadPageModuleLogic> aModule)
    : fOwnedForm(std::make_unique<TLoadPageFormValues>()), fForm(*fOwnedForm),
      fLogic(fForm, std::move(aModule)), fModes(aEnvironment.modes)
{
    fLogic.initVariablesAndClasses(aEnvironment);
}

// The owning pointer stays null here, so destroying the page leaves the caller's form alone.
TLoadPage::TLoadPage(TLoadPageFormValues& aForm, const TLoadPageEnvironment& aEnvironment,
                     std::shared_ptr<ILoadPageModuleLogic> aModule)
    : fForm(aForm), fLogic(fForm, std::move(aModule)), fModes(aEnvironment.modes)
{
    fLogic.initVariablesAndClasses(aEnvironment);
}

void TLoadPage::loadSelectBoxIndexes(IOrvikIniFile& aIni)
{
    fLogic.LoadSelectBoxIndexes(aIni);
}

void TLoadPage::loadInputs(IOrvikIniFile& aIni)
{
    // The route of this program resets no page first: a project without a
    // fit would keep the trial points of the one before.
    resetBeforeLoad();
    const std::string dataFolder = getApplicationDataDir();
    // Without a data folder the second entry is an empty string, so no bare relative "default.ini"
    // is passed.
    fLogic.setFiles(
        {getMainIniFileName(),
         dataFolder.empty() ? std::string() : (std::filesystem::path(dataFolder) / "default.ini").string()});
    // The flag spans both reads, so code that asks isDuringLoad sees the curve load in LoadCs as
    // part of the project load too.
    fLogic.setDuringLoad(true);
    fLogic.loadInputs(aIni);
    fLogic.LoadCs(aIni);
    fLogic.setDuringLoad(false);
}

void TLoadPage::replayLoadPageButton()
{
    // The view is switched to the loaded method before the input values are taken below.
    fLogic.changeSelectLoad(nullptr);
    // As the page's OK: the loaded values go to the calculation values and
    // the field plot; a refusal leaves them as they were.
    fLogic.setDuringLoad(true);
    fLogic.takeInputValues(nullptr, {});
    fLogic.setDuringLoad(false);
}

// The measured curve sits in the logic and the graphs in the form, so both sides are cleared.
void TLoadPage::resetBeforeLoad()
{
    fLogic.clearMeasuredCurve();
    fForm.clickClearGraphButton();
    fForm.clearTryGraph();
    fForm.clearHoldTimeTryGraph();
}

void TLoadPage::saveLogicKeys(IOrvikIniFile& aIni) const
{
    fLogic.saveInputs(aIni);
}

bool TLoadPage::saveInputs(IOrvikIniFile& aIni)
{
    // Declared outside the lambda because its message is needed after the write, and because the
    // lambda hands out a pointer to its file name.
    TCalibrationCopy copy;
    const std::string calibration = fLogic.getLateralCalibrationDataFileName();
    const auto write = [&](IOrvikIniFile& aTarget) {
        // Three cases reach the key writer: a pointer to an empty name when there is no
        // calibration, a pointer to the copied file's name, and null when the copy reported a
        // message.
        if (calibration.empty()) {
            const std::string none;
            writeLoadPageKeys(aTarget, fForm, fLogic, &none);
            return;
        }
        // The logic holds it with the folder of the project it came from.
        copy = copyCalibrationBesideProject(calibration, aIni.getFileName());
        // The keys go to aTarget, while the folder for the copy came from aIni, the project being
        // saved.
        writeLoadPageKeys(aTarget, fForm, fLogic, copy.message == 0 ? &copy.fileName : nullptr);
    };
    const std::optional<std::string> error = replaceIniSection(aIni, fLogic.getProjectSection(), write);
    // A failed calibration copy is reported but does not by itself make the save fail; the result
    // depends on the section error below.
    if (copy.message != 0)
        showInputError(copy.message, copy.text);
    if (error) {
        showInputError(kMsgSaveLoadPageInputs, *error);
        return false;
    }
    // Reached only once the section is in place, so a failed save leaves the stored indexes
    // untouched too.
    fLogic.SaveSelectBoxIndexes(aIni);
    return true;
}

// With an empty input graph the three curve sections are neither deleted nor written, and only the
// page's own section is saved.
bool TLoadPage::saveLoadPageParameters(IOrvikIniFile& aIni)
{
    if (!fLogic.isEmptyInputGraph()) {
        // The old sections go first: a shorter curve written over a longer one could otherwise
        // leave surplus points behind.
        for (const char* section : {"setting", "positions", "data"}) {
            aIni.setActiveSection(section);
            aIni.deleteSection();
        }
        ILoadDepthTimeCurve& curve = fLogic.measuredCurve().curve();
        if (!curve.saveCurveToQVFFile(nullptr, aIni, false, "setting", "positions", "data", "count"))
            return false;
        // The marker is set before saveInputs, which passes the logic to the key writer; after a
        // failed curve write the previous name stays.
        fLogic.setCurveFileName(kCurveInThisFile);
    }
    return saveInputs(aIni);
}

void TLoadPage::copyInputs(TLoadPage& aSource, bool aCopySelectBoxIndexes)
{
    TLoadPageFormState& s = fForm.state();
    const TLoadPageFormState& from = aSource.fForm.state();
    if (aCopySelectBoxIndexes) {
        s.indenterMaterialIndex = from.indenterMaterialIndex;
        // The load method is taken over first, because the isDefineIndenter test below asks about
        // the method just copied, not the one this page had before.
        fLogic.copySelectMethodSettings(aSource.fLogic);
        fForm.updateLoadMethodView();
        if (fLogic.isDefineIndenter()) {
            fLogic.copyDefineIndenterSettings(aSource.fLogic);
            fForm.updateIndenterKindView();
        }
    }
    s.indenterNy = from.indenterNy;
    s.effectiveNy = from.effectiveNy;
    s.indenterE = from.indenterE;
    s.effectiveE = from.effectiveE;
    s.reducedE = from.reducedE;
    s.reducedIndex = from.reducedIndex;
    // Runs after the new index is stored, so the handler works with the copied selection.
    fLogic.changeReducedComboBox(nullptr);
    s.area = from.area;
    s.contactRadius = from.contactRadius;
    s.hardness = from.hardness;
    fLogic.copyRadiusAreaHardnessSettings(from.aahIndex);
    s.force = from.force;
    s.r = from.r;
    s.aTild = from.aTild;
    s.alpha = from.alpha;
    for (int i = 0; i < 4; ++i)
        s.d[i] = from.d[i];
    // An unreadable B counts as 1, an unreadable n as 2.
    s.b = formatFloatGeneral(strToFloatDef(from.b, 1.0));
    s.n = formatFloatGeneral(strToFloatDef(from.n, 2.0));
    if (fLogic.shouldCopyCurveValues()) {
        if (aSource.fLogic.wasCurveFitted()) {
            // The stored count may disagree with the points present: a count of 12 with 10 points
            // copies 10, and a count of -3 copies none. The clamp keeps the loop inside the
            // source's list.
            const std::size_t n = static_cast<std::size_t>(
                std::clamp(from.fitPoints, 0, static_cast<int>(from.tryGraph.size())));
            fForm.clearTryGraph();
            for (std::size_t i = 0; i < n; ++i)
                fForm.addXY2TryGraph(from.tryGraph[i].depth, from.tryGraph[i].load, 0.0);
            // Gets the source's count as stored, not the clamped one.
            fLogic.copyLastFitSettings(aSource.fLogic, from.fitPoints);
        }
        s.normalLower = from.normalLower;
        s.normalUpper = from.normalUpper;
        s.lateralLower = from.lateralLower;
        s.lateralUpper = from.lateralUpper;
        // The four bounds are set before these calls, one for each value of the flag, so the
        // percentages are worked out from the copied limits.
        fForm.updateFitPercents(false);
        fForm.updateFitPercents(true);
    }
    fForm.setActivatedCurveButtons();
    fLogic.setLateralCalibrationDataFileName(aSource.fLogic.getLateralCalibrationDataFileName());
    s.lateralLoadMethod = from.lateralLoadMethod;
}

double TLoadPage::getFInNewton()
{
    return readForceInNewton(fForm);
}

// Out-of-range indexes leave the selection as it is: with three entries, 0 to 2 are taken and 3 is
// ignored. A type of 0 arrives from setLateralIndentationType as -1 and is ignored as well.
void TLoadPage::setLateralLoadMethodIndex(int aIndex)
{
    // The box holds the methods of this edition (no patent method).
    if (aIndex >= 0 && aIndex < static_cast<int>(lateralLoadMethodItems(true).size()))
        fForm.setLateralLoadMethodIndex(aIndex);
}

std::shared_ptr<ISelectBoxControlOwner> TLoadPage::getSelectBoxControlOwner()
{
    return std::make_shared<TStandardSelectBoxControlOwner>();
}

// The tests are independent vetoes. A layered sample with the effective half space passes the
// second one, but is still refused if a curve fit is active.
bool recalcContactAfterMaterialChange(const TMaterialChangeState& aState)
{
    if (aState.refillingComboBoxes)
        return false;
    if (aState.layeredMaterial && !aState.effectiveHalfSpace)
        return false;
    if (aState.classicOandP || aState.fitCurve)
        return false;
    return !aState.glimvar && !aState.critLoadOptimum;
}

void TLoadPage::newMaterialSelected()
{
    TMaterialChangeState state;
    state.refillingComboBoxes = fDontCalcCiAfterFillComboBox;
    state.layeredMaterial = fForm.hasLayeredMaterial();
    state.effectiveHalfSpace = fForm.useEffectiveHalfSpace();
    state.classicOandP = fLogic.isClassicOandP();
    state.fitCurve = fLogic.isFitCurve();
    state.glimvar = fModes.glimvar;
    state.critLoadOptimum = fModes.critLoadOptimum;
    if (recalcContactAfterMaterialChange(state))
        clickCalcCandAButton();
}

void TLoadPage::FillComboBoxes(bool aAll)
{
    // The earlier value is put back instead of false, so a refill nested inside another does not
    // lift the outer one's block.
    const bool before = fDontCalcCiAfterFillComboBox;
    fDontCalcCiAfterFillComboBox = true;
    fForm.FillComboBoxes(aAll);
    fDontCalcCiAfterFillComboBox = before;
}

TLoadPageIndenterMaterial TLoadPage::getIndenterMaterial()
{
    return {fForm.getIndenterComboBoxItem(fForm.state().indenterMaterialIndex),
            fForm.getIndenterEmodInGigaPascal(), fForm.getIndenterNy()};
}

void TLoadPage::setCalcButtons(bool aEnabled)
{
    fForm.settakecibuttonenabled(aEnabled);
    fForm.setCalcIndenterButtonEnabled(aEnabled);
}

void TLoadPage::setIndenterEmodInGigaPascal(double aValue)
{
    // Number and unit are set together, so the value is not read in whichever unit was selected
    // before.
    fForm.setIndenterEmodAndUnit(formatFloatGeneral(aValue), 1);
}

void TLoadPage::setEffecticeNy(double aValue)
{
    fForm.setNEffEditText(formatFloatGeneral(aValue));
}

std::unique_ptr<TShapeParam> TLoadPage::getShapeClass(bool aForceReadInputs)
{
    // Puts the logic's shape in a new object that the caller owns.
    return std::make_unique<TShapeParam>(fLogic.getShapeClass(aForceReadInputs));
}

std::vector<std::shared_ptr<TShapeParam>> TLoadPage::getIndenterShapeList()
{
    // One indenter: nested (multi-paraboloid) indenters are not offered.
    return {std::shared_ptr<TShapeParam>(getShapeClass(false))};
}

double TLoadPage::getMaxCurveDepthForFitRange()
{
    const ILoadDepthTimeCurve& curve = fLogic.measuredCurve().curve();
    const GraphPointArray points = curve.getCompleteLoadDepthCurve();
    // Without points there is no depth to search, so zero is returned before the load limits are
    // used.
    if (points.empty())
        return 0.0;
    return maxCurveDepthForFitRange(points, curve.getMaxLoad(), getNormalLoadUpperFitRangeValue(),
                                    curve.getDepthFactor());
}

double TLoadPage::getNoiseFloor()
{
    const ILoadDepthTimeCurve& curve = fLogic.measuredCurve().curve();
    return noiseFloor(curve.getCompleteLoadDepthCurve(), curve.getMaxLoad(),
                      getNormalLoadLowerFitRangeValue(), getNormalLoadUpperFitRangeValue(),
                      curve.getDepthFactor());
}

bool TLoadPage::loadCurveFromFile(const std::string& aFileName)
{
    TLoadPageFormValues::TCurveFileImport import = fForm.curveImport();
    // Calling an empty std::function throws, so a form without an import gets one that refuses the
    // file, and the load then fails in the ordinary way.
    if (!import)
        import = [](TQVCurve&, const std::string&) { return false;
};
if (!fLogic.loadCurveFromFile(aFileName, import))
    return false;
// The form is told only after a successful load; a refused file returns earlier without a refresh.
fForm.curveChanged();
return true;
} // namespace lamivex

void TLoadPage::clearCurve()
{
    fLogic.clearCurve();
    fForm.setFileNameLabel(std::string());
    // Comes last, when the logic's curve and the file name label are already cleared.
    fForm.curveChanged();
}

void TLoadPage::copyAreaFunctionSettings(ILoadPage& aSource)
{
    // The function text, its square-root flag and its unit are moved together, since the text
    // alone does not fix the area. The source is read through the interface, so it need not be a
    // page of this class.
    fForm.setareaFunction(aSource.getareaFunctionEdittext());
    fForm.setsquareRootAFCheckBoxchecked(aSource.areaFunctionIsSquareRoot());
    fForm.setAreaFuncUnitIndex(aSource.getAreaFuncUnitIndex());
}

void TLoadPage::setHomogenCheckBox(int aLg)
{
    if (fLogic.isExpShapedFit() || fLogic.isXFit())
        return;
    fForm.setHomogenCheckBox(aLg);
}

std::function<void()> TLoadPage::getStrelvoSeriesAnalyzisProc()
{
    // The procedure captures this page by pointer and must not be called after the page is
    // destroyed. The same holds for the one from getTakeDataProc, which also drops the result of
    // the OK click.
    return [this] { startStrelvoSeriesAnalysis(); };
}

std::function<void()> TLoadPage::getTakeDataProc()
{
    return [this] { clickOKButton(nullptr); };
}

void TLoadPage::addFrictionLogic(std::shared_ptr<IFrictionLogic> aFrictionLogic)
{
    if (!aFrictionLogic) {
        // An empty control replaces the old one, which releases the friction logic held by its
        // functions.
        fLogic.setFrictionControl({});
        fForm.setFrictionSource(nullptr);
        fForm.setFrictionControlsEnabled(false);
        return;
    }
    // The functions capture the shared pointer by value, so the friction logic lives as long as
    // the control or the form's source holds them.
    TFrictionControl control;
    control.showProc = [aFrictionLogic](std::function<void()> aDone) {
        aFrictionLogic->showFrictionDialog(std::move(aDone));
    };
    control.enableFriction = [aFrictionLogic] { return aFrictionLogic->isFrictionAvailable(); };
    control.getFriction = [aFrictionLogic] { return aFrictionLogic->getFrictionValue(); };
    control.loadInputs = [aFrictionLogic](IOrvikIniFile& aIni) { aFrictionLogic->loadInputs(aIni); };
    fLogic.setFrictionControl(std::move(control));
    fForm.setFrictionSource([aFrictionLogic] { return aFrictionLogic->getFrictionValue(); });
    // Availability is read once here for the form's controls, while the control's enableFriction
    // asks again at each call.
    fForm.setFrictionControlsEnabled(aFrictionLogic->isFrictionAvailable());
}

void TLoadPage::copyInputs(ILoadPageWithCurve& aSource, bool aCopySelectBoxIndexes)
{
    // Only another load page of this kind holds the inputs to take.
    if (auto* source = dynamic_cast<TLoadPage*>(&aSource); source && source != this)
        copyInputs(*source, aCopySelectBoxIndexes);
}

const ILoadDepthTimeCurve* TLoadPage::getActCurve()
{
    // The pointer refers to the curve held by this page's logic, so callers must not delete it or
    // keep it beyond the page. Null stands for an empty input graph.
    return fLogic.isEmptyInputGraph() ? nullptr : &fLogic.measuredCurve().curve();
}

void TLoadPage::setCurve(const ILoadDepthTimeCurve& aCurve)
{
    fLogic.measuredCurve().copyFrom(&aCurve);
    fForm.curveChanged();
}

} // namespace lamivex

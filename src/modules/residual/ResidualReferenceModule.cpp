/*
 * Drives the residual stress reference module: it connects the curves, fit and result units, keeps
 * the state of the page buttons and moves the project's data between the ini file and those units.
 * The user's path leads from the material page over curves and load to the fit and result pages.
 * Loading resets the units, reads curves and results and then gives the fit page the field of each
 * used curve; the yield points and their errors are derived from there. Used curve indexes tie
 * fields and materials to their curves, so they must mean the same in loading and in a series
 * evaluation.
 */
#include "modules/residual/ResidualReferenceModule.h"

#include "app/application/AboutAndBugReport.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ExampleLists.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "data/curves/CurveQualityView.h"
#include "data/fields/QVField.h"
#include "modules/residual/ResidualProjectData.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <exception>
#include <filesystem>

namespace lamivex {

namespace {

// A null container gives an empty list, the same as a container without values.
std::vector<double> errorValues(const curvedata::IDataContainerPtr& aData)
{
    std::vector<double> values;
    if (aData)
        for (int i = 0; i < aData->getValueCount(); ++i)
            values.push_back(aData->getValue(i));
    return values;
}

} // namespace

const std::vector<std::string>& residualBugReportComponents()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> components{"material page", "curves page", "load page", "fit page",
                                                     "result view"};
    return components;
}

void TWorkFlowHandler::startWorkFlow()
{
    // An error left over from an earlier run would otherwise stop the flow right after its first
    // step.
    resetErrorState();
    for (const TProc& proc : fProcList) {
        if (proc)
            proc();
        // The error state is how a step reports failure, since the procedures return nothing. The
        // steps after a failed one don't run, and the reset procedure is called once.
        if (isErrorOccurred()) {
            if (fResetProc)
                fResetProc();
            return;
        }
    }
}

void TResidualStressReferenceFlowHandler::selectPageAfterMaterialPage(TSender)
{
    if (!fModule)
        return;
    fModule->showCurvesPage();
    fModule->enableCurvesPage();
}

void TResidualStressReferenceFlowHandler::selectPageAfterLoadPage(TSender)
{
    // Uses showFitPage rather than clickFitButton, so no guide text is sent here.
    if (fModule)
        fModule->showFitPage();
}

TResidualStressReferenceModule::TResidualStressReferenceModule(TResidualModuleEnvironment aEnv,
                                                               IQVStandardModule* aStandard)
    : TWindowModule(kResidualReferenceModuleIdentifier, std::move(aEnv)),
      fFlowHandler(std::make_shared<TResidualStressReferenceFlowHandler>(aStandard, this))
{
    // Each default below fills only a function that the environment left empty, so a caller can
    // replace single services and keep the rest.
    if (!fEnv.sendGuide)
        fEnv.sendGuide = [](const std::string& aText, int aId) { sendGuideMessage(aText, aId, TextLines{}); };
    if (!fEnv.layerBottoms)
        fEnv.layerBottoms = [] {
            std::vector<double> bottoms;
            if (const TMaterialParam* m = getPublicMaterialParam())
                for (int i = 1; i <= m->getUsedLayers(); ++i)
                    bottoms.push_back(m->getLayerEndValue(i));
            return bottoms;
        };
    if (!fEnv.bugReport)
        fEnv.bugReport = [] { return getReportBugDialog(); };
    if (!fEnv.layerName)
        fEnv.layerName = [this](int aLine) {
            // The project's own name of the line (the material page lists a
            // name outside its table as "user defined"), else the page's.
            std::error_code ec;
            const std::string file = fEnv.currentProjectFile();
            if (!file.empty() && std::filesystem::is_regular_file(file, ec))
                try {
                    IOrvikIniFilePtr ini = createIniFile(file);
                    ini->setActiveSection("material");
                    const std::string key = aLine == 0 ? std::string("substrat_matname")
                                                       : "layer" + std::to_string(aLine) + "_matname";
                    if (std::string name = ini->readStringValue(key, ""); !name.empty())
                        return name;
                } catch (const std::exception&) {
                    // an unreadable project names no layer
                }
            IQVStandardModulePtr standard = getStandardModule();
            // Without a standard module, or with a page of another type, the pointer is null and
            // the name stays empty; layerCaption then supplies a text of its own.
            auto* material =
                standard ? dynamic_cast<TMaterialLogic*>(standard->getMaterialPage().get()) : nullptr;
            return material ? material->getMaterialName(aLine) : std::string();
        };
    if (!fEnv.materialCopy)
        fEnv.materialCopy = [] {
            const TMaterialParam* m = getPublicMaterialParam();
            return m ? m->copy() : nullptr;
        };
}

std::string TResidualStressReferenceModule::layerCaption(int aLayer) const
{
    const std::string name = fEnv.layerName(aLayer);
    // The search gives npos for an empty name as well as for one made of spaces and tabs, so both
    // end up as, for example, "layer 2".
    const bool blank = name.find_first_not_of(" \t") == std::string::npos;
    return blank ? "layer " + std::to_string(aLayer) : name;
}

void TResidualStressReferenceModule::createModule(const TInitModule& aInit)
{
    TAbstractFlowControl* flow = getFlowControl();
    // This module is the active one while it builds its pages.
    if (flow)
        flow->setResidualStressReferenceMode();
    // Set before createPage, which receives it in its start-up bundle, and before the test that
    // hands over the calotte options.
    fWithCalotte = true;
    // The material, load and database pages are the program's; "results"
    // is enabled from the start.
    fButtons.resultsEnabled = true;
    // The lambda is the error-update procedure that the curves page runs when the data of its
    // error page changes. It captures this, so the module has to outlive any such call.
    fCurves->createPage(
        TInitCurveLoadingPage(fWithCalotte, aInit.getCalcStatusDialog(), [this] { updateErrorData(); }));
    fCurves->setLayerBottoms(fEnv.layerBottoms);
    fCurves->resetAfterNewCurveWasLoaded = [this] { resetAfterNewCurveWasLoaded(); };
    fCurves->showNextPage = [this] { clickLoadPageButtonWithSender(nullptr); };
    if (fWithCalotte)
        fCurves->setCalotteOptions(fCalotte);
    // The fit page compares biaxial stresses only, in edit mode.
    fFit->selectEditMode();
    fFit->setModeSelectionEnabled(false);
    fFit->selectAndFixBiaxialStress(true, true, true);
    fFit->setDesignForResidualStressModule();
    fButtons.resultsVisible = true;
    // After a failed step the curves page is shown again.
    fWorkFlow = std::make_shared<TWorkFlowHandler>([this] { showCurvesPage(); });
    // The lambda holds its own shared pointer, so the handler lives as long as the curves page can
    // start it. Assigning another handler to fWorkFlow later would not reach the page.
    fCurves->startWorkFlow = [workFlow = fWorkFlow] { workFlow->startWorkFlow(); };
    fYieldPos.clear();
    fYieldValues.clear();
    fYieldNames.clear();
    if (flow)
        flow->setNoAutomaticMode();
    if (fEnv.bugReport)
        if (IReportBugFormular* report = fEnv.bugReport()) {
            const int index = report->getModuleIndex(kResidualBugReportModule);
            for (const std::string& component : residualBugReportComponents())
                report->addComponent(index, component);
        }
    // The load page polls fCancelHandler; the form hands it over.
    registerOpening(aInit);
}

void TResidualStressReferenceModule::openingPresented(TSender aSender)
{
    // Read first, because the curve count tested below depends on what the project brought in.
    readOpenProject();
    showModuleForm();
    // Without curves the curves page is where the user goes next.
    if (fCurves->getCurveCount() == 0)
        enableCurvesPage();
    clickMaterialButton(aSender);
    logDebug("residual stress reference module opened");
}

void TResidualStressReferenceModule::clickMaterialButton(TSender)
{
    showTab(TResidualTab::material);
    guide(kResidualMaterialGuide);
}

void TResidualStressReferenceModule::clickCurvesButton()
{
    // The guide text belongs to the click only: showCurvesPage also serves the failed work flow
    // and the step after the material page, which send none.
    showCurvesPage();
    guide(kResidualCurvesGuide);
}

void TResidualStressReferenceModule::showCurvesPage()
{
    showTab(TResidualTab::curves);
}

void TResidualStressReferenceModule::enableCurvesPage()
{
    fButtons.curvesEnabled = true;
    changed();
}

void TResidualStressReferenceModule::resetAfterNewCurveWasLoaded()
{
    // These three pages build on the curves that were just replaced. The curves button is left as
    // it is.
    fButtons.resultsEnabled = false;
    fButtons.loadEnabled = false;
    fButtons.fitEnabled = false;
    changed();
}

void TResidualStressReferenceModule::setResultPageButtonEnabled(bool aEnable)
{
    fButtons.resultsEnabled = aEnable;
    changed();
}

void TResidualStressReferenceModule::clickLoadPageButtonWithSender(TSender)
{
    fButtons.loadEnabled = true;
    showTab(TResidualTab::load);
}

void TResidualStressReferenceModule::loadInputs(IOrvikIniFile& aIni)
{
    // Marks this project as handed over, so that readOpenProject does not read the same file again
    // on opening.
    fLoadedFile = aIni.getFileName();
    fInputsFile = aIni.getFileName();
    // Comes before the section test, so the fit settings are read even from a project that has no
    // residual stress section.
    fFit->settings().loadInputs(aIni);
    if (fView)
        fView->fitSettingsChanged();
    resetBeforeLoad();
    if (fView)
        fView->loadPageInputs(aIni);
    // sectionExists asks about the active section, so it has to be selected here, after the
    // readers above that may have chosen another one.
    aIni.setActiveSection(kResidualReferenceSection);
    if (!aIni.sectionExists()) {
        fButtons.curvesEnabled = fButtons.loadEnabled = false;
        fButtons.fitEnabled = fButtons.resultsEnabled = false;
        if (fView)
            fView->curvesChanged();
        changed();
        return;
    }
    const TResidualProjectFlags flags = readResidualProjectFlags(aIni);
    const bool ok = fCurves->loadInputs(aIni, kResidualReferenceSection, kResidualReferenceCurveSection);
    // Curves that were read without the stored flag open the curves page only. With curvesloaded
    // true and fitperformed false, curves and load are enabled, while results and fit are not.
    const bool withCurves = ok && flags.curvesLoaded && fCurves->curvesLoaded();
    fButtons.curvesEnabled = withCurves || (ok && fCurves->curvesLoaded());
    fButtons.loadEnabled = withCurves;
    fButtons.resultsEnabled = withCurves && flags.fitPerformed;
    fButtons.fitEnabled = fButtons.resultsEnabled;
    // The results come before the fields, because loadCurveFields compares their count with the
    // used curves. That method also sets the fit button anew, from the fields it really found.
    fResultUnit->loadData(aIni, fCurves.get());
    if (fButtons.resultsEnabled)
        loadCurveFields(aIni.getFileName());
    if (fView)
        fView->curvesChanged();
    changed();
}

void TResidualStressReferenceModule::loadCurveFields(const std::string& aProjectFile)
{
    clearFitPage();
    const int usedCount = static_cast<int>(fCurves->getUsedIndexes().size());
    const int reference = fCurves->getUsedReferenceIndex();
    // The reasons are not shown one by one: 1507 names the files.
    const auto quiet = [](int, const std::string&) {};
    // Each curve's field goes with the layers left below its indent.
    const TMaterialChanger changer(fEnv.materialCopy());
    const auto materialAt = [&](int aUsedIdx) -> std::shared_ptr<const TMaterialParam> {
        return changer.createMaterialForIndentationPos(fCurves->getUsedPositionValueInMicroMeter(aUsedIdx));
    };
    std::vector<std::string> missing;
    if (reference >= 0 && reference < usedCount) {
        // each loaded field goes to the fit page itself, not as a copy
        if (auto field = loadResidualCurveField(aProjectFile, 1, quiet))
            fFit->addFieldForResidualStressFit(fCurves->getUsedCurveName(reference), true, std::move(field),
                                               reference, materialAt(reference));
        else
            missing.push_back(residualCurveFileName(aProjectFile, 1));
    }
    // With 4 used curves and the reference at used index 1, file 1 has gone to used curve 1, and
    // the files 2, 3 and 4 now go to the used curves 0, 2 and 3.
    for (int k = 0; k < usedCount; ++k) {
        if (k == reference)
            continue;
        const int number = residualCurveFileNumber(k, reference);
        // A curve without its file gets no field rather than another curve's.
        if (auto field = loadResidualCurveField(aProjectFile, number, quiet))
            fFit->addFieldForResidualStressFit(fCurves->getUsedCurveName(k), false, std::move(field), k,
                                               materialAt(k));
        else
            missing.push_back(residualCurveFileName(aProjectFile, number));
    }
    // One field is enough to open the fit page, so an incomplete set stays usable while the
    // message names the files that were not loaded.
    fButtons.fitEnabled = fFit->fieldCount() > 0;
    if (!missing.empty())
        showInputError(kMsgResidualFilesMissing, residualMissingFilesText(missing, usedCount));
    // Has to follow the loop, since the yield points are taken from the fit page and its fields.
    updateFitResults();
    // Fields without results (a series evaluation that fitted nothing) are
    // no inconsistency, as on saving.
    if (fResultUnit->getResultCount() > 0 && fResultUnit->getResultCount() != usedCount)
        showInputError(kMsgResidualCountOnLoading,
                       residualLoadCountText(fResultUnit->getResultCount(), usedCount));
}

void TResidualStressReferenceModule::saveInputs(IOrvikIniFile& aIni)
{
    fCurves->saveInputs(aIni, kResidualReferenceSection, kResidualReferenceCurveSection);
    fResultUnit->saveData(aIni);
    // The fields of the fit page count as a performed fit too: the results
    // come from the result unit.
    const TResidualProjectFlags flags{fCurves->curvesLoaded(),
                                      fResultUnit->getResultCount() > 0 || fFit->fieldCount() > 0};
    writeResidualProjectFlags(aIni, flags);
    fFit->settings().saveInputs(aIni);
    // The value files are named after the project file, so without a file name there is no place
    // for them. Flags and fit settings are already written by then.
    if (!flags.fitPerformed || aIni.getFileName().empty())
        return;
    // The position in this list decides the file number: entry 0 goes to file 1, which loading
    // takes for the reference. The copy below is needed because a vector of IQVField* does not
    // convert to one of const IQVField*.
    const std::vector<IQVField*> fields = fFit->fields();
    saveResidualCurveFields(aIni, std::vector<const IQVField*>(fields.begin(), fields.end()));
    const int usedCount = static_cast<int>(fCurves->getUsedIndexes().size());
    if (fResultUnit->getResultCount() > 0 && fResultUnit->getResultCount() != usedCount)
        showInputError(kMsgResidualCountOnSaving,
                       residualSaveCountText(fResultUnit->getResultCount(), usedCount));
}

void TResidualStressReferenceModule::readOpenProject()
{
    const std::string file = fEnv.currentProjectFile();
    // The standard load already handed this project over.
    if (!file.empty() && file == fLoadedFile)
        return;
    const auto read = [this](IOrvikIniFile& aIni) { loadInputs(aIni); };
    // read here, not handed over: the next opening reads it again
    if (readProjectFile(file, kMsgLoadingResidualReferenceInputs, read) == TProjectFileRead::read)
        fLoadedFile.clear();
}

void TResidualStressReferenceModule::clickLoadButton()
{
    clickLoadPageButtonWithSender(nullptr);
    guide(kResidualLoadGuide);
}

void TResidualStressReferenceModule::clickFitButton()
{
    showFitPage();
    guide(kResidualFitGuide);
}

void TResidualStressReferenceModule::showFitPage()
{
    showTab(TResidualTab::fit);
    if (fView)
        fView->redrawFitFields();
}

void TResidualStressReferenceModule::clearFitPage()
{
    fFit->clearFields();
    fButtons.fitEnabled = false;
    changed();
}

void TResidualStressReferenceModule::beginSeriesEvaluation()
{
    // Taken out before clearFitPage empties the page, so that a curve added later without a field
    // of its own can get its former one back through keptSeriesField. The assignment also drops
    // what an earlier series left over.
    fKeptSeriesFields = fFit->takeFields();
    clearFitPage();
}

bool TResidualStressReferenceModule::keptSeriesField(const std::string& aCurveName, bool aReference,
                                                     int aUsedCurve)
{
    // Name and used index must both match, so that after a change of the used curves a field can't
    // land on another curve that merely shares one of them. Moving the field out empties the
    // entry's pointer, and the test of kept.field then prevents handing it out twice.
    for (TFitPageField& kept : fKeptSeriesFields)
        if (kept.field && kept.usedCurve == aUsedCurve && kept.name == aCurveName) {
            fFit->addFieldForResidualStressFit(aCurveName, aReference, std::move(kept.field), aUsedCurve,
                                               std::move(kept.material));
            return true;
        }
    return false;
}

void TResidualStressReferenceModule::addReferenceField2ResultPage(
    const std::string& aCurveName, const IQVField* aField, std::shared_ptr<const TMaterialParam> aMaterial)
{
    // The sources are tried in order: the field passed in, the one kept from before the series,
    // then the public field. If none exists, the page gets no reference field.
    if (!aField && keptSeriesField(aCurveName, true, fCurves->getUsedReferenceIndex()))
        return;
    const IQVField* field = aField ? aField : getPublicField();
    if (!field)
        return;
    // the reference's own used curve, not used curve 0
    fFit->addActualFieldForResidualStressFit(aCurveName, true, *field, fCurves->getUsedReferenceIndex(),
                                             std::move(aMaterial));
}

void TResidualStressReferenceModule::addTestSampleField2ResultPage(
    int aIdx, const std::string& aCurveName, const IQVField* aField,
    std::shared_ptr<const TMaterialParam> aMaterial)
{
    // aIdx counts the used curves from 1, so aIdx 3 means used curve 2. Unlike the reference, a
    // sample enables the fit button, whether its field was kept or is new.
    if (!aField && keptSeriesField(aCurveName, false, aIdx - 1)) {
        fButtons.fitEnabled = true;
        changed();
        return;
    }
    const IQVField* field = aField ? aField : getPublicField();
    if (!field)
        return;
    fFit->addActualFieldForResidualStressFit(aCurveName, false, *field, aIdx - 1, std::move(aMaterial));
    fButtons.fitEnabled = true;
    changed();
}

void TResidualStressReferenceModule::updateFitResults()
{
    fFit->afterLoad(*fCurves);
    // Position, value and name are parallel lists: entry i of each belongs to the same yield
    // point, so they must be cleared and filled together.
    fYieldPos.clear();
    fYieldValues.clear();
    fYieldNames.clear();
    for (const TYieldPoint& p : fFit->yieldPoints()) {
        fYieldPos.push_back(p.position);
        fYieldValues.push_back(p.yieldStrength);
        // The last ": " ends the curve name, so a name with a colon of its own survives: "S1:
        // left: layer 2" gives "S1: left". A name without the separator is used whole.
        const std::size_t colon = p.name.rfind(": ");
        const std::string curve = colon == std::string::npos ? p.name : p.name.substr(0, colon);
        fYieldNames.push_back(curve + " " + formatTeraPascalValue(p.yieldStrength));
    }
    takeYieldErrorData();
    if (fView)
        fView->yieldDataChanged();
}

void TResidualStressReferenceModule::takeYieldErrorData()
{
    // Cleared before the tests, so that without yield points or without an error page both lists
    // end up empty instead of holding the errors of former points.
    fYieldXError.clear();
    fYieldYError.clear();
    if (fYieldValues.empty())
        return;
    if (const ICurveErrorPage* errors = fCurves->errorPage()) {
        fYieldXError = errorValues(errors->getXErrorData());
        fYieldYError = errorValues(errors->getYErrorData());
    }
}

void TResidualStressReferenceModule::updateErrorData()
{
    // The result unit is given the page even when it is null or when there are no yield points;
    // only the yield view is spared a refresh if it has nothing to show errors for.
    fResultUnit->setErrorData(fCurves->errorPage());
    if (fYieldValues.empty())
        return;
    takeYieldErrorData();
    if (fView)
        fView->yieldDataChanged();
}

void TResidualStressReferenceModule::resetBeforeLoad()
{
    // The curves are reset first, because the result unit is then initialised from the curves
    // page. Clearing the yield lists as well keeps a project without a residual stress section
    // from showing points of the one before.
    fCurves->resetBeforeLoad();
    fResultUnit->initResults(fCurves.get());
    clearFitPage();
    fYieldPos.clear();
    fYieldValues.clear();
    fYieldNames.clear();
    fYieldXError.clear();
    fYieldYError.clear();
}

void TResidualStressReferenceModule::setCurvesPageButtonEnabled(bool aEnable)
{
    fButtons.curvesEnabled = aEnable;
    changed();
}

void TResidualStressReferenceModule::enableTestSamplePage()
{
    // The test sample page is the load page, so this sets the load button; it does not switch the
    // tab.
    fButtons.loadEnabled = true;
    changed();
}

void TResidualStressReferenceModule::enableResultPage()
{
    fButtons.resultsEnabled = true;
    changed();
}

void TResidualStressReferenceModule::clickResultPageButton()
{
    clickResultButton();
    guide(kResidualResultGuide);
}

void TResidualStressReferenceModule::stressCalcFinished()
{
    // The result unit is told of the end of the calculation first; only then is its page enabled
    // and opened, with the same guide text as after a click.
    fResultUnit->stressCalcFinished();
    enableResultPage();
    clickResultPageButton();
}

} // namespace lamivex

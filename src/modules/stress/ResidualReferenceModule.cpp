/*
 * Drives a tabbed module that takes the user through material, curves, load and fit pages, and
 * stores its state in the project file. createModule wires the curve page's callbacks and
 * registers openModule, which reads the open project and then brings up the material tab. Button
 * states and the shown tab are plain data in the module; the methods change them and call
 * changed(), which tells the view. Loading runs in stages, from fit settings through curves and
 * results to the field files, and each later stage depends on the one before. Saving writes the
 * same parts back and adds the field files once a fit counts as performed.
 */
#include "modules/stress/ResidualReferenceModule.h"

#include "app/modules/FlowControl.h"
#include "app/project/ExampleLists.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "modules/stress/ResidualProjectData.h"
#include "persistence/ini/OrvikIniFile.h"

#include <exception>
#include <filesystem>

namespace lamivex {

void TResidualStressReferenceFlowHandler::selectPageAfterMaterialPage(TSender)
{
    if (!fReference)
        return;
    // Going on from the material page also unlocks the curves button, so the user can come back to
    // that page later without any curve being loaded.
    fReference->showCurvesPage();
    fReference->enableCurvesPage();
}

void TResidualStressReferenceFlowHandler::selectPageAfterLoadPage(TSender)
{
    if (fReference)
        fReference->showFitPage();
}

TResidualStressReferenceModule::TResidualStressReferenceModule(TResidualModuleEnvironment aEnv,
                                                               IQVStandardModule* aStandard)
    : fEnv(std::move(aEnv)),
      fFlowHandler(std::make_shared<TResidualStressReferenceFlowHandler>(aStandard, this))
{
    // A caller may hand in its own callbacks; the two left empty here fall back to the program's
    // state. setModuleMode and startUpFinished are called later without a check, so they have to
    // be set by the time the module opens.
    if (!fEnv.currentProjectFile)
        fEnv.currentProjectFile = [] {
            TAbstractFlowControl* flow = getFlowControl();
            return flow ? flow->projectinifilename : std::string();
        };
    if (!fEnv.layerBottoms)
        fEnv.layerBottoms = [] {
            std::vector<double> bottoms;
            // Layers are numbered from 1, so the loop includes the last one: three used layers
            // give the end values of layers 1, 2 and 3. Without a public material the list stays
            // empty.
            if (const TMaterialParam* m = getPublicMaterialParam())
                for (int i = 1; i <= m->getUsedLayers(); ++i)
                    bottoms.push_back(m->getLayerEndValue(i));
            return bottoms;
        };
}

void TResidualStressReferenceModule::createModule(const TInitModule& aInit)
{
    fPresenter = aInit.getModulePresenter();
    fCurves->createPage(TInitCurveLoadingPage(true, aInit.getCalcStatusDialog(), nullptr));
    fCurves->setCalotteOptions(fCalotte);
    fCurves->setLayerBottoms(fEnv.layerBottoms);
    // These callbacks and the procedure given to the opener capture this, so the module has to
    // outlive whatever may still call them.
    fCurves->resetAfterNewCurveWasLoaded = [this] { resetAfterNewCurveWasLoaded(); };
    fCurves->showNextPage = [this] { clickLoadPageButtonWithSender(nullptr); };
    // The work flow of this edition holds no step.
    fCurves->startWorkFlow = [] {};
    if (IModuleOpenerPtr opener = aInit.getModuleOpener())
        opener->addOpenProc(kResidualReferenceModuleIdentifier,
                            [this](TSender aSender, bool aAutoStart) { openModule(aSender, aAutoStart); });
}

void TResidualStressReferenceModule::openModule(TSender aSender, bool aAutoStart)
{
    if (aAutoStart)
        setAutoStart();
    fEnv.setModuleMode(kResidualReferenceModuleIdentifier);
    if (fPresenter)
        fPresenter->presentModule(kResidualReferenceModuleIdentifier);
    // The project is read before the form appears, so the first display already has the loaded
    // state. The material click comes last, so opening ends on the material tab whatever was
    // loaded.
    readOpenProject();
    showModuleForm();
    clickMaterialButton(aSender);
}

void TResidualStressReferenceModule::changed()
{
    // The view is optional: the state is complete without it, and a view that is set later has to
    // read it for itself.
    if (fView)
        fView->moduleChanged();
}

void TResidualStressReferenceModule::showTab(TResidualTab aTab)
{
    // The shown tab and the highlighted button are set together here so that they cannot drift
    // apart.
    fShownTab = aTab;
    fButtons.highlighted = aTab;
    changed();
}

void TResidualStressReferenceModule::guide(const TResidualGuide& aGuide)
{
    // A guide that comes during start-up is dropped, not kept for later.
    if (!fEnv.startUpFinished())
        return;
    if (fEnv.sendGuide)
        fEnv.sendGuide(aGuide.text, aGuide.id);
    else
        sendGuideMessage(aGuide.text, aGuide.id, TextLines{});
}

void TResidualStressReferenceModule::clickMaterialButton(TSender)
{
    showTab(TResidualTab::material);
    guide(kResidualMaterialGuide);
}

void TResidualStressReferenceModule::clickCurvesButton()
{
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
    // A new curve makes everything after the curves page out of date, so these three buttons lock.
    // Only the buttons change here; clearFitPage is what removes the fields.
    fButtons.resultsEnabled = false;
    fButtons.loadEnabled = false;
    fButtons.fitEnabled = false;
    changed();
}

void TResidualStressReferenceModule::setMaterialPageButtonEnabled(bool aEnable)
{
    fButtons.materialEnabled = aEnable;
    changed();
}

void TResidualStressReferenceModule::setLoadPageButtonEnabled(bool aEnable)
{
    fButtons.loadEnabled = aEnable;
    changed();
}

void TResidualStressReferenceModule::setResultPageButtonEnabled(bool aEnable)
{
    fButtons.resultsEnabled = aEnable;
    changed();
}

void TResidualStressReferenceModule::clickLoadPageButtonWithSender(TSender)
{
    // The curve page's showNextPage ends up here, so the button is enabled along with the tab;
    // otherwise the shown page could have a locked button.
    fButtons.loadEnabled = true;
    showTab(TResidualTab::load);
}

bool TResidualStressReferenceModule::loadInputs(IOrvikIniFile& aIni)
{
    fFit->settings().loadInputs(aIni);
    if (fView)
        fView->fitSettingsChanged();
    // The reset comes before the section check, so it also happens for a project that has no such
    // section.
    fCurves->resetBeforeLoad();
    aIni.setActiveSection(kResidualReferenceSection);
    // A project without the section is not an error: the fit settings are already taken over, and
    // the answer is true.
    if (!aIni.sectionExists())
        return true;
    // The flags are read while their section is active, before the curve loading gets the file and
    // may turn to another one.
    const TResidualProjectFlags flags = readResidualProjectFlags(aIni);
    const bool ok = fCurves->loadInputs(aIni, kResidualReferenceSection, kResidualReferenceCurveSection);
    // Each button asks for more than the one before. With curves present, curvesLoaded stored as
    // true and fitPerformed as false, the curves and load buttons go on, but the results button
    // does not and no field file is read. Nothing here switches a button off.
    if (ok && fCurves->curvesLoaded())
        fButtons.curvesEnabled = true;
    if (ok && flags.curvesLoaded && fCurves->curvesLoaded())
        fButtons.loadEnabled = true;
    // Has to follow the curves, which it is given, and precede loadCurveFields, which compares the
    // result count with the used curves.
    fResultUnit->loadData(aIni, fCurves.get());
    if (ok && flags.fitPerformed && flags.curvesLoaded && fCurves->curvesLoaded()) {
        fButtons.resultsEnabled = true;
        loadCurveFields(aIni.getFileName());
    }
    if (fView)
        fView->curvesChanged();
    changed();
    return ok;
}

void TResidualStressReferenceModule::loadCurveFields(const std::string& aProjectFile)
{
    // Fields of an earlier project go first, so the count below covers just the files read now.
    clearFitPage();
    const int usedCount = static_cast<int>(fCurves->getUsedIndexes().size());
    const int reference = fCurves->getUsedReferenceIndex();
    // The reasons are not shown one by one: 1507 names the files.
    const auto quiet = [](int, const std::string&) {};
    std::vector<std::string> missing;
    // File number 1 belongs to the reference. An index outside the used curves means there is no
    // reference, and that file is then not looked for here.
    if (reference >= 0 && reference < usedCount) {
        if (auto field = loadResidualCurveField(aProjectFile, 1, quiet))
            addReferenceField2ResultPage(fCurves->getUsedCurveName(reference), field.get());
        else
            missing.push_back(residualCurveFileName(aProjectFile, 1));
    }
    // With three used curves and reference 1, curves 0 and 2 are read here as samples. With an
    // index of -1 no k matches, so every used curve is read as a sample.
    for (int k = 0; k < usedCount; ++k) {
        if (k == reference)
            continue;
        const int number = residualCurveFileNumber(k, reference);
        // A curve without its file gets no field rather than another curve's.
        if (auto field = loadResidualCurveField(aProjectFile, number, quiet))
            addTestSampleField2ResultPage(k + 1, fCurves->getUsedCurveName(k), field.get());
        else
            missing.push_back(residualCurveFileName(aProjectFile, number));
    }
    // addReferenceField2ResultPage does not touch this button, so the count decides: a reference
    // field alone is enough to enable it.
    fButtons.fitEnabled = fFit->fieldCount() > 0;
    if (!missing.empty())
        showInputError(kMsgResidualFilesMissing, residualMissingFilesText(missing, usedCount));
    updateFitResults();
    // A differing count, such as two stored results for three used curves, is reported, but what
    // was loaded stays.
    if (fResultUnit->getResultCount() != usedCount)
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
    // The field files take their names from the project file, so without a file name none can be
    // written. The sections above are written in either case.
    if (!flags.fitPerformed || aIni.getFileName().empty())
        return;
    // The vector is rebuilt because a vector of plain pointers does not convert to one of const
    // pointers; the fields themselves are not copied.
    const std::vector<IQVField*> fields = fFit->fields();
    saveResidualCurveFields(aIni, std::vector<const IQVField*>(fields.begin(), fields.end()));
    const int usedCount = static_cast<int>(fCurves->getUsedIndexes().size());
    // Fields without results are a valid state, so 0 results for three curves stay silent, while 2
    // for three are reported.
    if (fResultUnit->getResultCount() > 0 && fResultUnit->getResultCount() != usedCount)
        showInputError(kMsgResidualCountOnSaving,
                       residualSaveCountText(fResultUnit->getResultCount(), usedCount));
}

void TResidualStressReferenceModule::readOpenProject()
{
    const std::string file = fEnv.currentProjectFile();
    std::error_code ec;
    // The error code overload keeps a path that cannot be examined from throwing; like a missing
    // file, it just means nothing is loaded.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return;
    // Exceptions derived from std::exception end here as a message, so openModule still goes on to
    // show the form.
    try {
        IOrvikIniFilePtr ini = createIniFile(file);
        loadInputs(*ini);
    } catch (const std::exception& e) {
        showInputError(kMsgLoadingResidualReferenceInputs, e.what());
    }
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

void TResidualStressReferenceModule::addReferenceField2ResultPage(const std::string& aCurveName,
                                                                  const IQVField* aField)
{
    // A given field goes before the public one; with neither, nothing is added and the buttons
    // stay as they are.
    const IQVField* field = aField ? aField : getPublicField();
    if (!field)
        return;
    // the reference's own used curve, not used curve 0
    fFit->addActualFieldForResidualStressFit(aCurveName, true, *field, fCurves->getUsedReferenceIndex());
}

void TResidualStressReferenceModule::addTestSampleField2ResultPage(int aIdx, const std::string& aCurveName,
                                                                   const IQVField* aField)
{
    const IQVField* field = aField ? aField : getPublicField();
    if (!field)
        return;
    // aIdx counts from 1 and the fit page's index from 0: loadCurveFields passes k + 1, so used
    // curve 2 arrives as 3 and is stored under 2.
    fFit->addActualFieldForResidualStressFit(aCurveName, false, *field, aIdx - 1);
    fButtons.fitEnabled = true;
    changed();
}

void TResidualStressReferenceModule::updateFitResults()
{
    fFit->afterLoad(*fCurves);
}

} // namespace lamivex

/*
 * Drives the pages of the intrinsic stress module apart from its controls: the tab shown, the
 * buttons enabled and the data taken from a project. Opening reads the project, copies the contact
 * conditions, shows the form and starts at the material page; the flow handler then leads on to
 * the load page and the result page. loadInputs gathers unreadable keys in fLoadProblems, and
 * afterProjectWasLoaded adds the problems of the fields and reports them in one message, so it has
 * to run after loadInputs. The view pointer fView may be null and is tested before use.
 */
#include "modules/istress/IStressModule.h"

#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "app/project/ExampleLists.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "modules/istress/TwoFieldViewLogic.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

namespace {

// Layer count given to a substitute TMaterialParam when no public material parameters exist, so
// that fields can still be added to the two-field view.
constexpr int kIStressMaxLayers = 15;

} // namespace

void TFlowHandlerIStress::setInputButtonsEnabled(bool aEnable)
{
    if (!fModule)
        return;
    fModule->setLoadPageButtonEnabled(aEnable);
    // "result" opens only through the load page's flow: a project load
    // enables the inputs, not the result.
    if (!aEnable)
        fModule->setResultPageButtonEnabled(false);
}

void TFlowHandlerIStress::selectPageAfterMaterialPage(TSender aSender)
{
    if (!fModule)
        return;
    fModule->createFitBoundaries();
    // Has to come before the click: clickLoadPageButtonWithSender ignores the request while
    // loadEnabled is false.
    fModule->setLoadPageButtonEnabled(true);
    fModule->clickLoadPageButtonWithSender(aSender);
}

void TFlowHandlerIStress::selectPageAfterLoadPage(TSender)
{
    if (!fModule)
        return;
    fModule->setResultPageButtonEnabled(true);
    fModule->showResultPage();
}

TIStressModule::TIStressModule(TIStressModuleEnvironment aEnv, IQVStandardModule* aStandard)
    : TWindowModule(kIStressModuleIdentifier, std::move(aEnv)), fStandard(aStandard),
      fFlowHandler(std::make_shared<TFlowHandlerIStress>(aStandard, this)),
      fTwoFields(std::make_unique<TTwoFieldViewLogic>())
{
    // The base class has taken aEnv by move, so the defaults go into fEnv. A function the caller
    // supplied is kept.
    if (!fEnv.projectField)
        fEnv.projectField = [] { return static_cast<const IQVField*>(getPublicField()); };
    if (!fEnv.sendGuide)
        fEnv.sendGuide = [](const std::string& aText, int aId) {
            sendGuideMessage(aText, aId, TextLines{aText});
        };
    if (!fEnv.standardLoadPage)
        fEnv.standardLoadPage = [this]() -> std::shared_ptr<ILoadPage> {
            // Looked up at each call, not at construction. The module handed to the constructor
            // wins over the program-wide one, and with neither the answer is null, which
            // openingPresented accepts.
            if (fStandard)
                return fStandard->getLoadPage();
            IQVStandardModulePtr standard = getStandardModule();
            return standard ? standard->getLoadPage() : nullptr;
        };
}

TIStressModule::~TIStressModule() = default;

void TIStressModule::createModule(const TInitModule& aInit)
{
    registerOpening(aInit);
}

void TIStressModule::openingPresented(TSender aSender)
{
    // The project is read before the form is shown, so the pages already hold its keys and fields
    // when they appear.
    readOpenProject();
    // The load page shows the contact conditions of the program's load page.
    if (std::shared_ptr<ILoadPage> load = fEnv.standardLoadPage())
        fLoad.copyContactConditions(*load);
    showModuleForm();
    clickMaterialButton(aSender);
}

void TIStressModule::clickMaterialButton(TSender)
{
    showTab(TIStressTab::material);
    guide(kIStressMaterialGuide);
}

void TIStressModule::clickLoadButton(TSender aSender)
{
    clickLoadPageButtonWithSender(aSender);
    guide(kIStressLoadGuide);
}

void TIStressModule::clickLoadPageButtonWithSender(TSender)
{
    if (fButtons.loadEnabled)
        showTab(TIStressTab::load);
}

void TIStressModule::clickResultButton()
{
    showResultPage();
    guide(kIStressResultGuide);
}

void TIStressModule::showResultPage()
{
    showTab(TIStressTab::result);
}

void TIStressModule::updateResultGraph()
{
    if (!fFields)
        return;
    // Null when the field's memory could not be set up; the graph button is then disabled by the
    // assignment below, even if an earlier result had enabled it.
    fResultField = createIStressResultField(*fFields.orig, *fFields.fresh);
    if (fResultField) {
        fResultField->FindMinMaxForRangeArray();
        const TMaterialParam* m = getPublicMaterialParam();
        fTwoFields->addField("result", *fResultField, m ? *m : TMaterialParam(kIStressMaxLayers), nullptr);
    }
    fButtons.graphEnabled = fResultField != nullptr;
    if (fView)
        fView->resultGraphChanged();
    changed();
}

void TIStressModule::clickGraphButton()
{
    showTab(TIStressTab::graph);
}

void TIStressModule::clickCarryLoadButton()
{
    showTab(TIStressTab::carryLoad);
}

void TIStressModule::setResultPageButtonEnabled(bool aEnable)
{
    fButtons.resultEnabled = aEnable;
    changed();
}

void TIStressModule::setActivePageIndex(int aPageIndex)
{
    // carryLoad is the last enumerator, so 0 to 6 are accepted and 7 or -1 leaves the page as it
    // is. A tab added behind carryLoad needs this bound moved.
    if (aPageIndex >= 0 && aPageIndex <= static_cast<int>(TIStressTab::carryLoad))
        showTab(static_cast<TIStressTab>(aPageIndex));
}

void TIStressModule::readOpenProject()
{
    const std::string file = fEnv.currentProjectFile();
    // Equal names mean that loadInputs already took the keys of this file, for example when the
    // project loader handed it over. The keys are not read twice; the fields are taken again.
    if (!file.empty() && file == fLoadedFile) {
        afterProjectWasLoaded();
        return;
    }
    switch (
        readProjectFile(file, kMsgLoadingIStressInputs, [this](IOrvikIniFile& aIni) { loadInputs(aIni); })) {
    case TProjectFileRead::noFile:
        return;
    case TProjectFileRead::unreadable:
        // Nothing is reported from here, and the emptied list keeps old entries out of the message
        // of a later project.
        fLoadProblems.clear();
        return;
    case TProjectFileRead::read:
        break;
    }
    afterProjectWasLoaded();
}

void TIStressModule::loadInputs(IOrvikIniFile& aIni)
{
    fLoadProblems.clear();
    // Remembered so that readOpenProject recognises a project whose keys are already held.
    fLoadedFile = aIni.getFileName();
    aIni.setActiveSection(kIStressSection);
    // Asks about the section activated just above. afterProjectWasLoaded uses the answer to decide
    // whether field problems are worth a message.
    fHasSection = aIni.sectionExists();
    fResults.loadInputs(aIni, &fLoadProblems);
    fLoad.loadInputs(aIni, true, &fLoadProblems);
}

void TIStressModule::saveInputs(IOrvikIniFile& aIni)
{
    fResults.saveInputs(aIni);
    if (fEnv.iStressMode())
        fLoad.saveInputs(aIni);
}

bool TIStressModule::afterProjectWasLoaded()
{
    // Without a project field the earlier fields and result stay, but problems with the keys are
    // still reported below.
    if (const IQVField* field = fEnv.projectField()) {
        // A project without intrinsic stresses is no cause for a message.
        std::vector<std::string> fieldProblems;
        TIStressFieldPair pair = takeLoadedFields(*field, &fieldProblems);
        if (fHasSection)
            fLoadProblems.insert(fLoadProblems.end(), fieldProblems.begin(), fieldProblems.end());
        // Another project's fields are never shown with this one's keys.
        fFields = std::move(pair);
        // Emptied even when the new pair is empty, so the list does not go on showing the previous
        // project.
        fTwoFields->deleteAllFields();
        if (fFields) {
            const TMaterialParam* m = getPublicMaterialParam();
            const TMaterialParam material = m ? *m : TMaterialParam(kIStressMaxLayers);
            fTwoFields->addField("orig", *fFields.orig, material, nullptr);
            fTwoFields->addField("new", *fFields.fresh, material, nullptr);
        }
        // The result is the difference of the previous pair and has no meaning for the new one, so
        // it goes together with its button.
        if (fResultField) {
            fResultField.reset();
            fButtons.graphEnabled = false;
            if (fView)
                fView->resultGraphChanged();
            changed();
        }
        if (fFields)
            fColourSource = sharedColourScaleSource(*fFields.orig, *fFields.fresh);
        if (fView)
            fView->resultFieldsChanged();
    }
    if (!fLoadProblems.empty()) {
        std::string text;
        for (const std::string& p : fLoadProblems)
            text += (text.empty() ? "" : ", ") + p;
        showInputError(kMsgIStressResultsReset, text);
        // Cleared once shown, because readOpenProject can come here again for the same file
        // without passing through loadInputs, and would repeat the message.
        fLoadProblems.clear();
    }
    return true;
}

} // namespace lamivex

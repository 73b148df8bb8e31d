/*
 * Keeps the calculation page's inputs in step with the project file and the project object, and
 * drives the batch run. Both load routes fill a fresh copy and move it in only on success, then
 * renew the original resolution, the idealised flag and the force scale factor; saveContext
 * bundles the last two with the field's data for both save routes. LoadAndCalc runs the pages
 * through an adapter whose last steps come back to this page's button handlers. The free functions
 * pass the scratch side fields to the animation panels.
 */
#include "pages/calculation/CalcPage.h"

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleInterfaces.h"
#include "app/modules/ModuleUsage.h"
#include "core/base/FileKind.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/curves/TembrikCurve.h"
#include "data/fields/QVField.h"
#include "pages/calculation/CalcPageFormular.h"
#include "pages/calculation/FieldCalcLogic.h"
#include "pages/calculation/LoadAndCalc.h"
#include "persistence/QVProject.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace lamivex {

std::string TCalcPage::getStep3Message()
{
    return "step 3: select the range for calculation";
}

void TCalcPage::loadInputs(IOrvikIniFile& aIniLoad)
{
    // Filled into a copy first: a refused section leaves the page as it was.
    TCalcPageInputs next;
    TCalcPageFormular formular(next);
    if (!fLogic.loadInputs(aIniLoad, formular))
        return;
    fInputs = std::move(next);
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    // The point counts are kept apart from the inputs, so getOrigResolution still answers the
    // loaded values after the region is edited.
    fOrigRes = {r.xn, r.yn, r.zn};
    fIdealisedIndenter = fLogic.runValues().idealisedIndenter;
    // A project stored with a scaled force keeps its scaling when written
    // again.
    aIniLoad.setActiveSection("calculation");
    // A missing key reads as true and gives factor 1; just a stored false derives the factor from
    // the normal force. That force must be the new one, so this follows the move into fInputs.
    fForceScaleFactor = aIniLoad.readBooleanValue("without_newtonexp", true)
                            ? 1
                            : forceScaleFactorFor(fInputs.getNormalForceValueInNewton());
}

void TCalcPage::loadDataFromProject()
{
    auto project = getActualProject();
    const std::shared_ptr<TCalcPageData> data = project ? project->getcalcPageInputs() : nullptr;
    // Data the project never got leaves the page as it is.
    if (!data || !data->dataWasSet())
        return;
    TCalcPageInputs next;
    TCalcPageFormular formular(next);
    if (!fLogic.loadDataFromProject(*data, formular))
        return;
    fInputs = std::move(next);
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    fOrigRes = {r.xn, r.yn, r.zn};
    fIdealisedIndenter = fLogic.runValues().idealisedIndenter;
    // Here the factor comes ready from the logic's run values, whereas loadInputs works it out
    // from the file's switch.
    fForceScaleFactor = fLogic.runValues().forceScaleFactor;
}

void TCalcPage::copyInputs(TCalcPage& aSource)
{
    fInputs.copyInputs(aSource.inputs());
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    // The force scale factor and the idealised flag are not taken from aSource; they stay this
    // page's own.
    fOrigRes = {r.xn, r.yn, r.zn};
}

TCalcSaveContext TCalcPage::saveContext() const
{
    TCalcSaveContext c;
    c.forceScaleFactor = fForceScaleFactor;
    c.wasCalculated = fLogic.wasAllreadyCalculated();
    c.idealisedIndenter = fIdealisedIndenter;
    const IQVField* field = getPublicField();
    // A public field alone is not enough, since it may be there without this page counting as
    // calculated. When this is false, region and field type keep their defaults, so readers of the
    // context have to check it first.
    c.fieldAvailable = c.wasCalculated && field != nullptr;
    if (c.fieldAvailable) {
        c.fieldRegion = field->getRangeValues();
        c.fieldFieldType = field->getFieldType();
    }
    return c;
}

void TCalcPage::saveInputs(IOrvikIniFile& aIniSave)
{
    fInputs.saveInputs(aIniSave, saveContext());
    // The file and the project are both written from the same inputs and a context built the same
    // way, so they agree after a save.
    saveData2Project();
}

void TCalcPage::saveData2Project()
{
    auto project = getActualProject();
    if (!project)
        return;
    // The data is completed and marked as set before the project gets it, because
    // loadDataFromProject passes over unmarked data. If building it throws, the project keeps what
    // it had.
    try {
        auto data = std::make_shared<TCalcPageData>(fInputs.toProjectData(saveContext()));
        data->setData();
        project->setCalcPageInputs(std::move(data));
    } catch (const std::exception& e) {
        showInputError(619, e.what());
    }
}

namespace {

// The module that holds the project walks the run's page steps with its
// own buttons: the main window's tabs mean nothing to a module window.
IQVModulePtr moduleInFront()
{
    TAbstractFlowControl* flow = getFlowControl();
    // Without a flow control the standard module stands in. Either way the answer can be null,
    // which the page steps below check.
    return flow ? flow->getActualModule() : getStandardModule();
}

// The program's pages for the batch run. The load route reads the
// sections of the material, load, animation and calculation pages in one
// pass, so the page loaders it covers answer here with nothing more to do.
class TProgramLoadAndCalcPages : public ILoadAndCalcPages {
public:
    // The load function and the title are held by reference, so the adapter must not outlive the
    // page; LoadAndCalc keeps it as a local.
    TProgramLoadAndCalcPages(TCalcPage& aPage, const TCalcPage::TBatchLoad& aLoad, std::string& aTitle)
        : fPage(aPage), fLoad(aLoad), fTitle(aTitle)
    {
    }
    void setApplicationTitle(const std::string& aTitle) override
    {
        // Written through to the page's fRunTitle, so runTitle() still answers it after the window
        // title has been set back.
        fTitle = aTitle;
        setGuiApplicationTitle(aTitle);
    }
    void setRunProjectName(const std::string& aFileName) override
    {
        // materialLoadInputs passes this name to the load route, so it has to be set before that
        // step.
        fFileName = aFileName;
        setServerIniName(aFileName);
    }
    bool openIni(const std::string& aFileName) override
    {
        // Checked before the open, which would wait on a FIFO for good.
        if (const std::string kind = specialFileKind(aFileName); !kind.empty()) {
            showInputError(kMsgNoRegularFile, specialFileText(aFileName, kind));
            return false;
        }
        // The stream is just a probe and closes at once; the load route gets the name, not the
        // stream.
        if (std::ifstream(aFileName).good())
            return true;
        // Called just for its error code. If the path can be examined but the file cannot be
        // opened, for instance for lack of read permission, ec stays empty and errno supplies the
        // text.
        std::error_code ec;
        (void)std::filesystem::status(aFileName, ec);
        showInputError(kMsgProjectNotOpened,
                       aFileName + ": " + (ec ? ec.message() : std::string(std::strerror(errno))));
        return false;
    }
    void hideLoadPageTree() override
    {
        if (auto* flow = getFlowControl())
            flow->showLoadPageTree = false;
    }
    void materialLoadInputs() override
    {
        // Without a load function the step does nothing, and the run goes on with the pages as
        // they are.
        if (fLoad)
            fLoad(fFileName);
    }
    void loadPageLoadInputs() override {}
    void openLoadPage() override
    {
        if (auto module = moduleInFront())
            module->clickLoadPageButtonWithSender(nullptr);
    }
    void materialClickOK() override {}
    void loadPageLoadCs() override {}
    bool isStrelvo() override { return false; }
    void loadPageLoadSelectBoxIndexes() override {}
    void loadPageClickOK() override {}
    void loadPageUpdateStressGraph() override {}
    bool isLoadDotView() override
    {
        auto page = getActualLoadPage();
        return page && page->isLoadDotView();
    }
    void loadDotPageReadDots() override {}
    void loadAnimationParameters() override {}
    void loadPageClickCalcButton() override
    {
        if (auto page = getActualLoadPage())
            page->calcCnAndAForTembrik(nullptr);
    }
    void openCalcPage() override
    {
        if (auto module = moduleInFront())
            module->clickCalcPageButtonWithSender(nullptr);
    }
    void calcPageLoadInputs() override {}
    int getAniListSize() override
    {
        auto project = getActualProject();
        auto list = project ? project->getAnimationListData() : nullptr;
        // No project or no list counts as 0 steps, the same as an empty animation.
        return list ? list->getAniListSize() : 0;
    }
    void pressAnimate() override { fPage.startAnimationByButton(); }
    void pressGo() override { fPage.startCalculationByButton(); }
    void freeIni() override {}
    // The namespace has to be spelled out: the bare name would find this member and call itself
    // without end. The setter below needs it for the same reason.
    bool getAutomaticRunFlag() override { return lamivex::getAutomaticRunFlag(); }
    void setAutomaticRunFlag(bool aValue) override { lamivex::setAutomaticRunFlag(aValue); }

private:
    TCalcPage& fPage;
    const TCalcPage::TBatchLoad& fLoad;
    std::string& fTitle;
    std::string fFileName;
};

} // namespace

void TCalcPage::LoadAndCalc(const std::string& aFileName, bool aOnlyCianda)
{
    TProgramLoadAndCalcPages pages(*this, fBatchLoad, fRunTitle);
    runLoadAndCalc(pages, aFileName, aOnlyCianda);
    // No calculation finishes in this edition to give the title back, and
    // the program stays open after the run.
    setGuiApplicationTitle(getApplicationTitle(false));
    // Called whenever runLoadAndCalc returns, which includes a run whose file openIni refused.
    if (fBatchEnd)
        fBatchEnd(aFileName);
}

void TCalcPage::saveData(const std::string& aFileName)
{
    // Read once, so the title at the start and the program end below follow the same answer even
    // if the flag changes in between.
    const bool automatic = lamivex::getAutomaticRunFlag();
    if (automatic) {
        fRunTitle = "Lamivex - saving data";
        setGuiApplicationTitle(fRunTitle);
    }
    if (IQVField* field = getPublicField()) {
        // The range values are brought up to date before the field is written.
        field->FindMinMaxForRangeArray();
        // Just the last extension is replaced: "run.ini" becomes "run.dat" and "run.a.ini" becomes
        // "run.a.dat", in the same folder.
        field->WriteValues(std::filesystem::path(aFileName).replace_extension(".dat").string(), true);
    }
    if (automatic) {
        logDebug("calculation done");
        logDebug(getApplicationTitle(true) + " stopped");
        terminateProgram(0);
    }
}

void TCalcPage::startFieldCalculation()
{
    getCalcPageFieldCalcLogic().startFieldCalculation([] {}, [] {});
}

void TCalcPage::startAnimation()
{
    fIsStandardAnimationCalculation = false;
    if (shouldStartAnimation())
        getCalcPageFieldCalcLogic().startAnimationCalc();
}

void TCalcPage::startStandardAnimation()
{
    prepareStandardAnimationCalculation();
    startAnimation();
    // Set after startAnimation, which clears the flag as its first step; the other way round the
    // mark would be lost.
    fIsStandardAnimationCalculation = true;
}

void TCalcPage::CancelButtonClick()
{
    getCalcPageFieldCalcLogic().afterCancelFieldCalculation();
}

void TCalcPage::OandPAutoRun()
{
    logDebug("starte automatischen Ablauf");
    // Needs start-up to be over, and both callbacks to be set; a missing one means no run.
    if (fAutoRun.strelvo && fAutoRun.startUpFinished && fAutoRun.startUpFinished() && fAutoRun.run)
        fAutoRun.run();
}

void TCalcPage::tembrikAutoRun()
{
    // The opposite of the check above: this flow runs while start-up is still going on, and then
    // just for a project that is not new.
    if (fAutoRun.tembrik && fAutoRun.startUpFinished && !fAutoRun.startUpFinished() &&
        fAutoRun.isNewProject && !fAutoRun.isNewProject() && fAutoRun.run)
        fAutoRun.run();
}

void TCalcPage::startCalculationByButton()
{
    // The button's permission is checked here and not in startFieldCalculation, so code that calls
    // that method directly goes past it.
    if (!fButtons.mayPressGo())
        return;
    startFieldCalculation();
}

void TCalcPage::startAnimationByButton()
{
    if (!fButtons.mayPressAnimate())
        return;
    startAnimation();
}

void handScratchFieldsToAnimationPanels(IAnimationPanel* aStandard, IAnimationPanel* aTembrik,
                                        TAnimationList* aTembrikList, IQVField& aLeft, IQVField& aRight)
{
    // The panels get plain pointers; the fields stay with the caller, which has to keep them alive
    // while a panel uses them.
    if (aStandard)
        aStandard->setScratchFields(&aLeft, &aRight);
    if (aTembrik) {
        if (aTembrikList)
            aTembrik->initPanel(aTembrikList);
        aTembrik->setScratchFields(&aLeft, &aRight);
    }
}

void handScratchFieldsToProgramPanels(IQVField& aLeft, IQVField& aRight, TAnimationList* aTembrikList)
{
    std::shared_ptr<IAnimationPanel> standard;
    if (auto module = getStandardModule())
        standard = module->getAnimationPanel();
    std::shared_ptr<IAnimationPanel> tembrik;
    // A missing scratch module, or one that is not an ITembrikModule, casts to null, and its panel
    // is then left out.
    if (auto* module = dynamic_cast<ITembrikModule*>(getTembrikModule().get()))
        tembrik = module->getAnimationPanel();
    handScratchFieldsToAnimationPanels(standard.get(), tembrik.get(), aTembrikList, aLeft, aRight);
}

bool resetAddFieldsOfAnimationPanels(IAnimationPanel* aStandard, ITembrikModule* aTembrik, bool aScratchMode,
                                     bool aAnimation)
{
    if (!aScratchMode || !aAnimation)
        return false;
    if (aStandard)
        aStandard->setAddFieldsCalculated(false);
    if (aTembrik)
        aTembrik->setAddFieldsCalculatedForAnimation(false);
    return false;
}

bool resetAddFieldsOfProgramPanels()
{
    std::shared_ptr<IAnimationPanel> standard;
    if (auto module = getStandardModule())
        standard = module->getAnimationPanel();
    return resetAddFieldsOfAnimationPanels(standard.get(),
                                           dynamic_cast<ITembrikModule*>(getTembrikModule().get()),
                                           isScratchAnimationMode(), animationHasSeveralSteps());
}

bool TCalcPage::loadScratchFieldsFromFile(const std::string& aFileName)
{
    const IQVField* field = getPublicField();
    if (!field)
        return false;
    TScratchSideFields::THandOver handOver = fSideFieldHandOver;
    // The default passes no animation list, so the scratch panel is not initialised anew as it is
    // in prepareScratchSideFields.
    if (!handOver)
        handOver = [](IQVField& aLeft, IQVField& aRight) {
            handScratchFieldsToProgramPanels(aLeft, aRight, nullptr);
        };
    return sideFields().loadFromFile(
        aFileName, isScratchAnimationMode(), fSideFieldTopography, *field, getPublicA(),
        [](int aNumber, const std::string& aText) { showInputError(aNumber, aText); }, handOver);
}

bool TCalcPage::prepareScratchSideFields(int aSteps)
{
    const IQVField* field = getPublicField();
    // prepare has to succeed before anything is handed over, so the panels never get fields it
    // refused to size.
    if (!field || !sideFields().prepare(getPublicA(), *field, aSteps))
        return false;
    TScratchSideFields& sides = sideFields();
    // A hand-over function that was set replaces the program's panels and does not add to them.
    if (fSideFieldHandOver)
        fSideFieldHandOver(sides.left(), sides.right());
    else
        handScratchFieldsToProgramPanels(sides.left(), sides.right(), getPublicAniList().get());
    return true;
}

TScratchSideFields& TCalcPage::sideFields()
{
    // Made once and then reused, so references returned earlier stay valid as long as the page
    // lives.
    if (!fSideFields)
        fSideFields = std::make_unique<TScratchSideFields>();
    return *fSideFields;
}

double TCalcPage::getY2Value()
{
    return fInputs.regionLogic().getValuesInMicroMeter().y2;
}

void TCalcPage::setY2Value(double aValue)
{
    // The whole region is read, changed in y2 and written back. Reading and writing use the same
    // unit, so the other values return as they came.
    TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    r.y2 = aValue;
    fInputs.regionLogic().setValuesInMicroMeter(r);
}

} // namespace lamivex

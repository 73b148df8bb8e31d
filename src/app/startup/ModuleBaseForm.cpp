/*
 * Builds a module window's input pages and page buttons and gives the rest of the program one way
 * to reach them. initForm clears the page marks and tabs, the module then sets its own, and
 * createModulePages makes the pages, places them on their tabs, compares the marks with the input
 * page control and fills the button record. After that the page getters and button setters work
 * from the same marks, control and record. Failures on the way are reported as messages, so one
 * bad page does not stop the others.
 */
#include "app/startup/ModuleBaseForm.h"

#include "app/modules/FlowControl.h"
#include "app/modules/NullPages.h"
#include "app/project/ProjectLoadRoute.h"
#include "app/services/VersionDetail.h"
#include "app/startup/ModuleProjectMenu.h"
#include "core/base/Messages.h"
#include "persistence/GlobalAccessors.h"

#include <exception>

namespace lamivex {

namespace {

// Turns an exception of any type from aStep into message 178 with aText, so the caller goes on
// with its next step.
void reportTrapped(const std::function<void()>& aStep, const char* aText)
{
    try {
        aStep();
    } catch (const std::exception&) {
        reportInputError(178, aText);
    } catch (...) {
        reportInputError(178, aText);
    }
}

// A cross-cast: the result is null when aPage is null or its class does not also implement
// IQVForm, and both callers then skip the page.
template <class T> IQVForm* asForm(T* aPage)
{
    return dynamic_cast<IQVForm*>(aPage);
}

template <class T> void resetPage(T* aPage)
{
    if (IQVForm* form = asForm(aPage))
        form->resetBeforeLoad();
}

template <class T> void assignTab(const std::shared_ptr<T>& aPage, const INativeTabSheetPtr& aTab)
{
    if (!aTab)
        return;
    if (IQVForm* form = asForm(aPage.get()))
        form->assignPageControl(aTab);
}

} // namespace

void TAbstractQVAutoForm::resetBeforeLoad()
{
    // The getter's temporary shared pointer lasts until resetPage returns, so the raw pointer
    // stays valid for the call.
    if (fUsedPages.load)
        resetPage(getLoadPage().get());
    if (fUsedPages.grad)
        resetPage(getGradientPage().get());
    if (fUsedPages.defect)
        resetPage(getDefectPage().get());
    if (fUsedPages.emod)
        resetPage(getEmodPage().get());
}

void TAbstractQVAutoForm::setInitialDirs(const std::string& aPath)
{
    if (fUsedPages.load)
        getLoadPage()->setInitialDirs(aPath);
}

void TAbstractQVAutoForm::fillAllComboBoxes()
{
    // No check of the marks is needed: an unused page is answered by a null page, never by a null
    // pointer.
    getMaterialPage()->FillComboBoxes();
    getLoadPage()->FillComboBoxes(true);
}

void TAbstractQVAutoForm::updateMenu(const IModuleOpenerPtr& aModuleOpener)
{
    if (noRecentProjectsMenu())
        return;
    // The callback holds a bare this, so it must not run after the form is destroyed.
    if (IRecentProjectsMenu* menu = getRecentProjectsMenuItem())
        fillRecentProjectsMenu(*menu, aModuleOpener, [this] { closeModule(); });
}

std::shared_ptr<ICalcEModPage> TAbstractQVAutoForm::getEmodPage()
{
    // Needs both the mark and the control. Otherwise each call makes a new null page, so pointers
    // from two calls cannot be compared.
    if (fUsedPages.emod && fInputPageControl)
        return fInputPageControl->getCalcEmodPageUnit()->getCalcEmodPage();
    return std::make_shared<TNullCalcEmodPage>();
}

std::shared_ptr<IConfig> TAbstractQVAutoForm::getCalcPage()
{
    // Depends on the control alone; unlike the other input pages, the calc mark is not consulted.
    if (fInputPageControl)
        return fInputPageControl->getCalcPageUnit()->getCalcPage();
    return std::make_shared<TNullConfig>();
}

std::shared_ptr<ILoadPage> TAbstractQVAutoForm::getLoadPage()
{
    if (fUsedPages.load && fInputPageControl)
        return fInputPageControl->getLoadPageUnit()->getLoadPage();
    return std::make_shared<TNullLoadPage>();
}

std::shared_ptr<IMaterial> TAbstractQVAutoForm::getMaterialPage()
{
    if (fUsedPages.material && fInputPageControl)
        return fInputPageControl->getMaterialPageUnit()->getMaterialPage();
    return std::make_shared<TNullMaterial>();
}

std::shared_ptr<IGradient> TAbstractQVAutoForm::getGradientPage()
{
    if (fUsedPages.grad && fInputPageControl)
        return fInputPageControl->getGradientPageUnit()->getGradientPage();
    return createNullGradient();
}

std::shared_ptr<IDefect> TAbstractQVAutoForm::getDefectPage()
{
    if (fUsedPages.defect && fInputPageControl)
        return fInputPageControl->getDefectPageUnit()->getDefectPage();
    return createNullDefect();
}

std::shared_ptr<IEmodProfileCurves> TAbstractQVAutoForm::getCurveInputPage()
{
    return std::make_shared<TNullEmodProfileCurves>();
}

std::shared_ptr<IStrelvoResult> TAbstractQVAutoForm::getStrelvoResultPage()
{
    return std::make_shared<TNullStrelvoResult>();
}

void TAbstractQVAutoForm::showLoadPage()
{
    activateTab(fUsedTabs.load);
    highlightPageButton(fFCR.loadButton);
}

void TAbstractQVAutoForm::showCalculationPage()
{
    activateTab(fUsedTabs.calc);
    highlightPageButton(fFCR.calcButton);
}

void TAbstractQVAutoForm::clickCalcPageButton()
{
    if (!fFCR.calcButton)
        return;
    // The handler is called directly, with the button as sender, and the button stays enabled
    // afterwards.
    fFCR.calcButton->setEnabled(true);
    clickCalcPageButtonWithSender(fFCR.calcButton.get());
}

void TAbstractQVAutoForm::setMaterialPageButtonEnabled(bool aEnable)
{
    if (fFCR.matButton)
        fFCR.matButton->setEnabled(aEnable);
}

void TAbstractQVAutoForm::setLoadPageButtonEnabled(bool aEnable)
{
    if (fFCR.loadButton)
        fFCR.loadButton->setEnabled(aEnable);
}

void TAbstractQVAutoForm::setCalcPageButtonEnabled(bool aEnable)
{
    if (fUsedPages.calc && fFCR.calcButton)
        fFCR.calcButton->setEnabled(aEnable);
}

void TAbstractQVAutoForm::setEFitPageButtonEnabled(bool aEnable)
{
    if (fUsedPages.emod && fFCR.efitButton)
        fFCR.efitButton->setEnabled(aEnable);
}

std::function<void()> TAbstractQVAutoForm::getCalcPageButtonProc()
{
    // The function keeps its own copy of the button pointer, so it stays usable after fFCR is
    // refilled but goes on clicking the old button. Without a button it does nothing.
    return [button = fFCR.calcButton] {
        if (button)
            button->clickButton();
    };
}

void TAbstractQVAutoForm::initForm()
{
    if (allowFormPlacement())
        placeModuleForm();
    // Only the qvForm mark survives the reset. A load mark set before this call is false
    // afterwards, so a module sets its marks and tabs after initForm and before createModulePages.
    const bool qvForm = fUsedPages.qvForm;
    fUsedPages = TUsedPages();
    fUsedPages.assignEmodPage = true;
    fUsedPages.qvForm = qvForm;
    fUsedTabs = TUsedTabs();
}

void TAbstractQVAutoForm::createInputPages(ICalcPercentAndTimePtr aCalcStatusDialog)
{
    if (!fInputPageControl) {
        reportInputError(140, "input control not defined in " + getClassName());
        return;
    }
    // Must come first, because the page units are read right after it.
    fInputPageControl->createClasses(aCalcStatusDialog);
    std::shared_ptr<IMaterial> material = fInputPageControl->getMaterialPageUnit()->getMaterialPage();
    assignTab(material, fUsedTabs.material);
    reportTrapped([&] { material->FillComboBoxes(); }, "material page database values");
    std::shared_ptr<ILoadPage> load = fInputPageControl->getLoadPageUnit()->getLoadPage();
    assignTab(load, fUsedTabs.load);
    reportTrapped([&] { load->FillComboBoxes(false); }, "load page database values");
    // With assignEmodPage cleared, a used emod page is still made but not placed here.
    if (fUsedPages.assignEmodPage && fUsedPages.emod)
        assignTab(fInputPageControl->getCalcEmodPageUnit()->getCalcEmodPage(), fUsedTabs.emod);
    assignTab(fInputPageControl->getCalcPageUnit()->getCalcPage(), fUsedTabs.calc);
    assignTab(fInputPageControl->getGradientPageUnit()->getGradientPage(), fUsedTabs.grad);
    assignTab(getDefectPage(), fUsedTabs.defect);
}

void TAbstractQVAutoForm::checkInputPageSettings()
{
    if (!fInputPageControl) {
        reportInputError(140, "input control not defined in " + getClassName());
        return;
    }
    const TInputPageControlBasic& c = *fInputPageControl;
    // In these three programs a differing emod or gradient mark passes without a message.
    if (!isPindral() && !isZennet() && !isLamivex()) {
        if (c.withCalcEmodPageUnit() != fUsedPages.emod)
            reportInputError(140, "emod in " + getClassName());
        if (c.withGradientPageUnit() != fUsedPages.grad)
            reportInputError(140, "gradient in " + getClassName());
    }
    if (c.withCalcPageUnit() != fUsedPages.calc)
        reportInputError(140, "calc in " + getClassName());
    if (c.withLoadPageUnit() != fUsedPages.load)
        reportInputError(140, "load in " + getClassName());
    if (c.withMaterialPageUnit() != fUsedPages.material)
        reportInputError(140, "material in " + getClassName());
}

void TAbstractQVAutoForm::createModulePages(ICalcPercentAndTimePtr aCalcStatusDialog)
{
    createInputPages(aCalcStatusDialog);
    checkInputPageSettings();
    // Emptied first so that no button of an earlier call remains where assignPageButtons sets
    // none.
    fFCR = TFCRecord();
    assignPageButtons();
    reportTrapped([this] { createFlowHandler(); }, "internal flows");
}

void TAbstractQVAutoForm::unhighlightPageButtons()
{
    getFlowControl()->disHighlightAllButtons(fFCR);
}

void TAbstractQVAutoForm::highlightPageButton(const INativeButtonPtr& aButton)
{
    // Clearing first keeps at most one button highlighted; a null aButton leaves none.
    unhighlightPageButtons();
    if (aButton)
        aButton->setFoldStyle();
}

void TAbstractQVAutoForm::redrawModule()
{
    if (!fAutomatic)
        return;
    // Cleared before the start runs, so a redraw triggered by the start itself does not begin it
    // again.
    fAutomatic = false;
    runAutomaticStart();
}

void TAbstractQVAutoForm::initProject(bool aAutomatic)
{
    fShowHelpMessageOnShow = false;
    // False does not cancel anything: a start already pending through setAutoStart stays pending.
    if (aAutomatic)
        fAutomatic = true;
}

} // namespace lamivex

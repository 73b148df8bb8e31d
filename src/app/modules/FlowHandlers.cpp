/*
 * Decides which input page comes next and gets there by enabling and clicking the module's own
 * buttons. The sender runs through the steps as a switch: a null one means the program itself
 * moves on, which can skip a check, stop the chain or start the calculation. The second handler
 * works on its own module's buttons instead of the main window's and branches on the layer count
 * and the used layers.
 */
#include "app/modules/FlowHandlers.h"

#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/base/Messages.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"

namespace lamivex {

void TStandardFlowHandler::setInputButtonsEnabled(bool aEnable)
{
    if (!fStdModule)
        return;
    fStdModule->setLoadPageButtonEnabled(aEnable);
    fStdModule->setCalcPageButtonEnabled(aEnable);
}

void TStandardFlowHandler::selectPageAfterLoadPage(TSender aSender)
{
    if (!fStdModule)
        return;
    // Without a sender the button keeps its enabled state, yet it is clicked either way.
    if (aSender)
        fStdModule->setCalcPageButtonEnabled(true);
    fStdModule->clickCalcPageButton();
}

void TStandardFlowHandler::selectPageAfterMaterialPage(TSender aSender)
{
    if (!fStdModule || !aSender)
        return;
    fStdModule->setLoadPageButtonEnabled(true);
    fStdModule->clickLoadPageButtonWithSender(aSender);
}

void TStandardFlowHandler::selectPageAfterEModFitPage(TSender /*aSender*/)
{
    if (fStdModule)
        if (auto page = fStdModule->getEmodPage())
            page->closePage();
}

void TStrelvoModuleFlowHandler::setInputButtonsEnabled(bool aEnable)
{
    if (!fModule)
        return;
    // The load page button is left out, so that page stays reachable while the others are
    // disabled.
    fModule->setMaterialPageButtonEnabled(aEnable);
    fModule->setCalcPageButtonEnabled(aEnable);
    fModule->setEFitPageButtonEnabled(aEnable);
    fModule->setResultPageButtonEnabled(aEnable);
}

void TStrelvoModuleFlowHandler::selectPageAfterLoadPage(TSender aSender)
{
    if (!fModule)
        return;
    auto loadPage = fModule->getLoadPage();
    // A missing load page counts as not fitted.
    if ((loadPage && loadPage->wasCurveFitted()) || !aSender) {
        fModule->setMaterialPageButtonEnabled(true);
        fModule->clickMaterialPageButtonWithSender(aSender);
    } else {
        reportInputError(310);
    }
}

void TStrelvoModuleFlowHandler::selectPageAfterMaterialPage(TSender aSender)
{
    if (!fModule)
        return;
    // With zero layers the material and fit steps are skipped; while a project is loading, nothing
    // happens at all.
    if (getLayerAmount() == 0) {
        TAbstractFlowControl* fc = getFlowControl();
        if (!fc->getActualLoadPage()->isDuringLoad()) {
            fc->clickActualConfigButton();
            auto calcPage = fc->getActualCalcPage();
            calcPage->useStandardIfNeeded();
            if (!aSender)
                calcPage->startCalculationByButton();
        }
        return;
    }
    const TMaterialParam* material = getPublicMaterialParam();
    // No used layers means the fit page is not opened; its close button is clicked instead, with
    // the sender passed on.
    if (!material || material->getUsedLayers() <= 0) {
        fModule->setCalcPageButtonEnabled(true);
        if (auto fitPage = fModule->getEmodPage())
            fitPage->clickCloseButton(aSender);
        return;
    }
    fModule->setEFitPageButtonEnabled(true);
    fModule->clickEFitPageButtonWithSender(aSender);
}

void TStrelvoModuleFlowHandler::selectPageAfterEModFitPage(TSender aSender)
{
    if (!fModule)
        return;
    fModule->setCalcPageButtonEnabled(true);
    const bool noComplete = noCompleteFieldCalculation();
    if (!noComplete)
        if (auto proc = fModule->getCalcPageButtonProc())
            proc();
    auto calcPage = fModule->getCalcPage();
    if (!calcPage)
        return;
    calcPage->useStandardIfNeeded();
    calcPage->enableCalculationButtons();
    // With a sender and a complete field calculation the page only opens and waits; if noComplete
    // is true, the button procedure is skipped and the calculation starts at once.
    if (!aSender || noComplete)
        calcPage->startCalculationByButton();
}

} // namespace lamivex

/*
 * Builds a material page set up for scratch mode, fills it from the standard module's material
 * page and presses its OK button from code.
 */
#include "modules/stress/qt/ScratchMaterialPage.h"

#include "app/modules/ModuleUsage.h"
#include "pages/material/qt/MaterialPageForm.h"

#include <QLayout>

namespace lamivex {

TMaterialPageForm* createModuleMaterialPage(QWidget* aHolder, std::function<void(TSender)> aNext)
{
    TMaterialPageEnvironment env = programMaterialPageEnvironment();
    env.scratchMode = [] { return true; };
    env.selectNextPage = std::move(aNext);
    auto* page = new TMaterialPageForm(env, false);
    // Without a holder that has a layout the page is placed nowhere, and the caller has to do it.
    if (aHolder && aHolder->layout())
        aHolder->layout()->addWidget(page);
    return page;
}

void copyStandardMaterialInputs(TMaterialPageForm& aPage)
{
    IQVStandardModulePtr standard = getStandardModule();
    if (!standard)
        return;
    // A material page of another type is left alone, and aPage keeps its inputs.
    if (auto* material = dynamic_cast<TMaterialLogic*>(standard->getMaterialPage().get()))
        aPage.logic().copyInputs(*material);
}

void pressMaterialOK(TMaterialPageForm& aPage)
{
    aPage.logic().clickOKButton(nullptr);
}

} // namespace lamivex

/*
 * Builds a material page on the program's environment with two callbacks replaced, and lets the
 * module fill or confirm it from code. The button below the page and pressMaterialOK both end in
 * clickOKButton of the page's logic, one with the button as sender, the other with null.
 */
#include "modules/scratch/qt/ScratchMaterialPage.h"

#include "app/modules/ModuleUsage.h"
#include "pages/material/qt/MaterialPageForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

TMaterialPageForm* createModuleMaterialPage(QWidget* aHolder, std::function<void(TSender)> aNext)
{
    TMaterialPageEnvironment env = programMaterialPageEnvironment();
    env.scratchMode = [] { return true; };
    env.selectNextPage = std::move(aNext);
    auto* page = new TMaterialPageForm(env, false);
    auto* layout = aHolder ? qobject_cast<QVBoxLayout*>(aHolder->layout()) : nullptr;
    // Without a holder that has a QVBoxLayout the page is returned in no layout and gets no OK
    // button.
    if (!layout)
        return page;
    layout->addWidget(page);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("MaterialPageOK");
    ok->setFixedSize(75, 25);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, page, [page, ok] { page->logic().clickOKButton(ok); });
    return page;
}

void copyStandardMaterialInputs(TMaterialPageForm& aPage)
{
    IQVStandardModulePtr standard = getStandardModule();
    if (!standard)
        return;
    // A page logic of another type fails the cast, and nothing is copied.
    if (auto* material = dynamic_cast<TMaterialLogic*>(standard->getMaterialPage().get()))
        aPage.logic().copyInputs(*material);
}

void pressMaterialOK(TMaterialPageForm& aPage)
{
    aPage.logic().clickOKButton(nullptr);
}

} // namespace lamivex

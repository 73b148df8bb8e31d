/*
 * Builds the stress module's window on first need and keeps it until the module goes. Showing the
 * module, exporting results and saving the load page's pictures each pass through makeForm(), so
 * pictures can be written without the window ever having been shown. Before the window appears,
 * the material page is filled from the public material and then from the program's own page.
 * Closing only hides the window.
 */
#include "modules/istress/qt/IStressModuleWindow.h"

#include "app/modules/ModuleUsage.h"
#include "modules/istress/IStressMaterial.h"
#include "modules/istress/qt/IStressInputPages.h"
#include "modules/istress/qt/IStressModuleForm.h"
#include "modules/istress/qt/IStressResultPage.h"

#include <memory>

namespace lamivex {

namespace {

// The held material has the used layers only; a line not in use shows what
// the program's material page holds for it.
void showUnusedLinesAsTheProgram(TMaterialLogic& aPage)
{
    IQVStandardModulePtr standard = getStandardModule();
    auto* program = standard ? dynamic_cast<TMaterialLogic*>(standard->getMaterialPage().get()) : nullptr;
    if (!program || program == &aPage)
        return;
    for (int i = 1; i < aPage.getUsedLayerComponents(); ++i) {
        if (aPage.getUseLayerValue(i))
            continue;
        aPage.setNyLayerValue(i, program->getNyLayerValue(i));
        aPage.setELayerValueInGigaPascal(i, program->getELayerValueInGigaPascal(i), true);
        aPage.setHeightLayerValueInMicroMeter(i, program->getHeightLayerValueInMicroMeter(i));
    }
}

class TIStressModuleWithForm : public TIStressModule {
public:
    bool exportResults(const std::string& aOutputDir, const std::string& aBeforeName,
                       const std::string& aAfterName) override
    {
        makeForm();
        return fForm->resultPage()->exportResults(aOutputDir, aBeforeName, aAfterName);
    }
    bool saveLoadPageStressImages(const std::string& aOutputDir) override
    {
        makeForm();
        return fLoadPage->saveStressImages(aOutputDir + kIStressNormalStressPicture,
                                           aOutputDir + kIStressShearStressPicture);
    }
    void showModuleForm() override
    {
        makeForm();
        fLoadPage->refresh();
        // The layers as the program holds them.
        const auto& publicMaterial = fMaterial->environment().publicMaterial;
        // The public material goes in first, then the unused lines, and the page is refreshed last
        // so that it shows both.
        if (TMaterialParam* m = publicMaterial ? publicMaterial() : nullptr)
            fMaterial->setMaterialParameterToPage(*m);
        showUnusedLinesAsTheProgram(*fMaterial);
        fMaterialPage->refresh();
        fForm->show();
        fForm->raise();
    }
    void closeModule() override
    {
        // Hidden and not destroyed, the form keeps its pages and their selections for the next
        // showing.
        if (fForm)
            fForm->hide();
    }

private:
    void makeForm()
    {
        if (!fForm) {
            fMaterial = std::make_unique<TMaterialIStressLogic>();
            fMaterial->createGUI();
            fMaterial->setUpIStressPage();
            // The lambda reads fForm when it runs, not here, where the form does not exist yet.
            auto* material = new IStressMaterialPage(
                *fMaterial, [this] { getFlowHandler()->selectPageAfterMaterialPage(fForm.get()); });
            auto* load = new IStressLoadPage(
                loadPageInputs(), [this] { getFlowHandler()->selectPageAfterLoadPage(fForm.get()); });
            fForm = std::make_unique<IStressModuleForm>(*this, material, load);
            fMaterialPage = material;
            fLoadPage = load;
            fForm->resize(914, 664);
        }
    }

    // The logic outlives the form's pages, which refer to it.
    std::unique_ptr<TMaterialIStressLogic> fMaterial;
    // Members are destroyed in reverse order of declaration, so this one has to stay below
    // fMaterial.
    std::unique_ptr<IStressModuleForm> fForm;
    IStressMaterialPage* fMaterialPage = nullptr;
    IStressLoadPage* fLoadPage = nullptr;
};

} // namespace

IQVModulePtr createIStressModuleWithForm(const TInitModule& aInit)
{
    auto module = std::make_shared<TIStressModuleWithForm>();
    module->createModule(aInit);
    return module;
}

} // namespace lamivex

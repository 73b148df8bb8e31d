/*
 * Joins the scratch module to its form and gives the registration a factory for the pair. The
 * factory wires the module's animation panel to the form through a weak pointer, since the module
 * is made from the same environment that must later find it. The form is built on first demand by
 * whichever comes first: preparing the view, showing the form or asking for the panel.
 */
#include "modules/scratch/qt/ScratchModuleWindow.h"

#include "modules/scratch/ScratchModule.h"
#include "modules/scratch/qt/ScratchContactConditionsDialog.h"
#include "modules/scratch/qt/ScratchModuleForm.h"
#include "views/animation/qt/AnimationPanelForm.h"

#include <memory>

namespace lamivex {

namespace {

class TTembrikModuleWithForm : public TTembrikModule {
public:
    explicit TTembrikModuleWithForm(TTembrikModuleEnvironment aEnv) : TTembrikModule(std::move(aEnv)) {}

    static std::shared_ptr<TTembrikModuleWithForm> create()
    {
        auto self = std::make_shared<TTembrikModuleWithForm>(TTembrikModuleEnvironment{});
        return self;
    }
    void prepareModuleView() override { form(); }
    bool moduleViewReady() const override { return fForm != nullptr; }
    void showModuleForm() override
    {
        form().showFirstTime();
        form().raise();
    }
    TScratchModuleForm& form()
    {
        // The form takes a reference to this module and is owned by it, so it cannot outlive the
        // module through this pointer.
        if (!fForm)
            fForm = std::make_unique<TScratchModuleForm>(*this);
        return *fForm;
    }
    TScratchModuleForm* existingForm() const { return fForm.get(); }

private:
    std::unique_ptr<TScratchModuleForm> fForm;
};

} // namespace

IQVModulePtr createTembrikModuleWithForm(const TInitModule& aInit)
{
    installContactConditionsDialog();
    // The module's panel comes with its form, which the module makes when
    // it first opens.
    auto holder = std::make_shared<std::weak_ptr<TTembrikModuleWithForm>>();
    TTembrikModuleEnvironment env;
    env.animationPanel = [holder] {
        auto module = holder->lock();
        return animationPanelPage(module ? module->form().animationPanel() : nullptr);
    };
    auto module = std::make_shared<TTembrikModuleWithForm>(env);
    *holder = module;
    // The weak pointer is filled before this call, so a panel request during creation already
    // finds the module; a shared pointer there would form a cycle and keep the module alive for
    // good.
    module->createModule(aInit);
    return module;
}

TScratchModuleForm* tembrikModuleForm(IQVModule& aModule)
{
    auto* m = dynamic_cast<TTembrikModuleWithForm*>(&aModule);
    // Hands out the form only if it exists; using form() here would build one as a side effect of
    // a mere query.
    return m ? m->existingForm() : nullptr;
}

} // namespace lamivex

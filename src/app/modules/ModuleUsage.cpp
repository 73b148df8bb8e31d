/*
 * Answers which modules the build uses, finds module objects by id, and forwards graph and
 * animation requests to the pages that are present. Lookups go through the application's handler
 * and control and answer null when something is missing, so each forwarding function tests every
 * link before it calls. Which modules a request reaches depends on the current mode, on whether
 * the animation has several steps and, in some functions, on an aAll flag.
 */
#include "app/modules/ModuleUsage.h"

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/services/VersionDetail.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"

#include <exception>

namespace lamivex {

namespace {

struct TModuleUsageState {
    IQVModulePtr strelvoModule;
};

IQVModuleWithGraph2D* withGraph(const IQVModulePtr& aModule)
{
    // IQVModule is a virtual base, so only dynamic_cast can go down from it; it answers null for a
    // null module and for one without a 2D graph. The result is a raw pointer that owns nothing:
    // callers passing a temporary rely on the handler to keep the module alive.
    return dynamic_cast<IQVModuleWithGraph2D*>(aModule.get());
}

void fillGraphConfigOf(const IQVModulePtr& aModule)
{
    if (auto* m = withGraph(aModule))
        m->fillGraph2DConfig();
}

std::shared_ptr<IAnimationPanel> standardAnimationPanel()
{
    auto stdModule = getStandardModule();
    return stdModule ? stdModule->getAnimationPanel() : nullptr;
}

void enableGraphButtonsOf(const IQVModulePtr& aModule)
{
    if (auto* m = withGraph(aModule))
        m->enableGraph2DXYZButtons();
}

} // namespace

// Generates one test per listed module. It asks the used-modules list, so it can answer true
// before the module object is created or when its creation failed.
#define LAMIVEX_DEFINE_USED_TEST(name, id)                                                                   \
    bool name()                                                                                              \
    {                                                                                                        \
        return isModuleUsed(id);                                                                             \
    }
LAMIVEX_MODULE_USED_TESTS(LAMIVEX_DEFINE_USED_TEST)
#undef LAMIVEX_DEFINE_USED_TEST

bool noModulesUsed()
{
    return getUsedModules().empty();
}

IQVModulePtr getModuleById(int aId)
{
    auto handler = getModuleHandler();
    // Null has two causes here: no handler yet, or no module under the id.
    return handler ? handler->getModule(aId) : nullptr;
}

// These accessors search the handler on each call and keep nothing, unlike getStrelvoModule below.
#define LAMIVEX_DEFINE_ACCESSOR(name, id)                                                                    \
    IQVModulePtr name()                                                                                      \
    {                                                                                                        \
        return getModuleById(id);                                                                            \
    }
LAMIVEX_MODULE_ACCESSORS(LAMIVEX_DEFINE_ACCESSOR)
#undef LAMIVEX_DEFINE_ACCESSOR

IQVModulePtr getStrelvoModule()
{
    auto& kept = programContext().state<TModuleUsageState>().strelvoModule;
    // Only a found module is kept, so calls made before registration do no harm and the search is
    // repeated. Once found, this extra reference holds the module alive and later calls skip the
    // handler.
    if (!kept)
        kept = getModuleById(kStrelvoModuleId);
    return kept;
}

IQVStandardModulePtr getStandardModule()
{
    auto control = getModulesControl();
    return control ? control->getStandardModule() : nullptr;
}

void returnToStandardModule()
{
    if (TAbstractFlowControl* flow = getFlowControl())
        flow->setNoAutomaticMode();
    // Independent of the flow control: the standard module is closed even when there is none.
    if (IQVStandardModulePtr standard = getStandardModule())
        standard->closeModule();
}

void hideAllGraph2DLeftComponents(bool aHide)
{
    if (auto stdModule = getStandardModule())
        if (auto graph = stdModule->getGraph2DPage()) {
            if (aHide)
                graph->hideLeftSideComponents();
            else
                graph->showLeftSideComponents();
        }
    // The animation panel is touched only for an animation of several steps; otherwise its left
    // side stays as it was, whatever aHide says.
    if (animationHasSeveralSteps())
        if (auto panel = standardAnimationPanel()) {
            if (aHide)
                panel->hideLeftComponents2DView();
            else
                panel->showLeftComponents2DView();
        }
    // Depends on the module being used, not on the current mode, so its graph follows aHide while
    // another module is active.
    if (isPostImpactModuleUsed())
        if (auto* m = withGraph(getPostImpactModule())) {
            if (aHide)
                m->hideGraph2DLeftComponents();
            else
                m->showGraph2DLeftComponents();
        }
}

void resizeAllGraphPanels()
{
    auto stdModule = getStandardModule();
    if (!stdModule)
        return;
    if (auto panel = stdModule->getAnimationPanel())
        panel->resize2DView();
    if (auto graph = stdModule->getGraph2DPage())
        graph->resizePanel();
}

void fillAllGraph2DConfigs(bool aAll)
{
    auto stdModule = getStandardModule();
    if (!stdModule)
        return;
    // Runs before any configuration is filled, and only if there is a standard module; without one
    // no other module's graph is filled either.
    stdModule->savePagecontrolState();
    if (auto graph = stdModule->getGraph2DPage())
        graph->fillConfig();
    if (isPostImpactMode())
        fillGraphConfigOf(getPostImpactModule());
    // aAll widens the call to this module and the NyFit module only. The others are filled just in
    // their own mode, or for an animation of several steps.
    if (isStrelvoMode() || aAll)
        fillGraphConfigOf(getStrelvoModule());
    if (isNyFitMode() || aAll)
        fillGraphConfigOf(getNyFitModule());
    if (isStrelvoSeriesMode())
        fillGraphConfigOf(getStrelvoSeriesModule());
    if (isStrelvoErrorEstimateMode())
        fillGraphConfigOf(getStrelvoErrorEstimateModule());
    if (animationHasSeveralSteps()) {
        if (auto panel = stdModule->getAnimationPanel())
            panel->fillConfig2DView();
        // Has an effect only if the module also implements the 2D graph interface; otherwise the
        // cast gives null and nothing is filled.
        fillGraphConfigOf(getTembrikModule());
    }
}

void enableAllGraph2DXYZButtons(bool aAll)
{
    // One try covers the whole group, so the first failure skips the remaining checks in it: if
    // the Strelvo module raises, the NyFit buttons are not enabled in this call.
    try {
        if (aAll || isStrelvoMode())
            enableGraphButtonsOf(getStrelvoModule());
        // With aAll set, this module and the others tested with !aAll are left out even in their
        // own mode. In series mode, aAll true reaches Strelvo and NyFit but not the series module.
        if (isStrelvoSeriesMode() && !aAll)
            enableGraphButtonsOf(getStrelvoSeriesModule());
        if (isCalotteMode() && !aAll)
            enableGraphButtonsOf(getCalotteModule());
        if (aAll || isNyFitMode())
            enableGraphButtonsOf(getNyFitModule());
        if (isStrelvoErrorEstimateMode() && !aAll)
            enableGraphButtonsOf(getStrelvoErrorEstimateModule());
    } catch (const std::exception&) {
        // A module's graph may fail; the standard module's part still runs.
    }
    if (auto stdModule = getStandardModule())
        if (auto graph = stdModule->getGraph2DPage()) {
            // The field is read afresh on each call and handed over before the buttons are
            // enabled.
            graph->setStressField(getPublicField());
            graph->enableXYZButtons();
        }
    // Stands after the try block, so an exception from this module reaches the caller.
    if (aAll || isPostImpactMode())
        enableGraphButtonsOf(getPostImpactModule());
}

void setScratchImageOfAnimationPanels(const std::string& aFileName)
{
    if (!animationHasSeveralSteps())
        return;
    if (auto panel = standardAnimationPanel())
        panel->setScratchImage(aFileName);
    // The panel is reached through the animation interface; a missing module or one without that
    // interface gives null and is passed over. The standard panel above gets the same file either
    // way.
    if (auto* tembrik = dynamic_cast<IQVModuleWithAnimation*>(getTembrikModule().get()))
        if (auto panel = tembrik->getAnimationPanel())
            panel->setScratchImage(aFileName);
}

} // namespace lamivex

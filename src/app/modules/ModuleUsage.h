#pragma once
// Which modules this build uses, the module accessors by id and the
// operations over all modules' 2D graphs. Accessors answer nullptr for a
// module that is not registered; nothing here raises for a missing module.

#include "app/modules/ModuleRegistry.h"

namespace lamivex {

#define LAMIVEX_MODULE_USED_TESTS(X)                                                                         \
    X(isStrelvoModuleUsed, kStrelvoModuleId)                                                                 \
    X(isTembrikModuleUsed, kTembrikModuleId)                                                                 \
    X(isEmodProfileModuleUsed, kEmodProfileModuleId)                                                         \
    X(isCritLoadModuleUsed, kCritLoadModuleId)                                                               \
    X(isGlimvarModuleUsed, kGlimvarModuleId)                                                                 \
    X(isPostImpactModuleUsed, kPostImpactModuleId)                                                           \
    X(isResidualStressModuleUsed, kResidualStressModuleId)                                                   \
    X(isFitLayerHeightModuleUsed, kFitLayerHeightModuleId)                                                   \
    X(isNyFitModuleUsed, kNyFitModuleId)                                                                     \
    X(isStrelvoSeriesModuleUsed, kStrelvoSeriesModuleId)                                                     \
    X(isStrelvoErrorEstimateModuleUsed, kStrelvoErrorEstimateModuleId)                                       \
    X(isStrelvoCreepMultiSpeedModuleUsed, kStrelvoCreepMultiSpeedModuleId)                                   \
    X(isAreaFunctionModuleUsed, kAreaFunctionModuleId)                                                       \
    X(isStrelvoMultiLayerModuleUsed, kStrelvoMultiLayerModuleId)                                             \
    X(isLateralCalibrationModuleUsed, kLateralCalibrationModuleId)                                           \
    X(isStrelvoLateralModuleUsed, kStrelvoLateralModuleId)                                                   \
    X(isCalotteModuleUsed, kCalotteModuleId)                                                                 \
    X(isIStressModuleUsed, kIStressModuleId)                                                                 \
    X(isCritLoadOptimumModuleUsed, kCritLoadOptimumModuleId)                                                 \
    X(isTestOptimizerModuleUsed, kTestOptimizerModuleId)                                                     \
    X(isNimbrelModuleUsed, kNimbrelModuleId)                                                                 \
    X(isSACModuleUsed, kSACModuleId)                                                                         \
    X(isIndentationStressStrainCurvesModuleUsed, kIndentationStressStrainCurvesModuleId)                     \
    X(isSingleContactModuleUsed, kSingleContactModuleId)                                                     \
    X(isMultiImpactModuleUsed, kMultiImpactModuleId)                                                         \
    X(isModule29Used, kModule29Id)

#define LAMIVEX_DECLARE_USED_TEST(name, id) bool name();
LAMIVEX_MODULE_USED_TESTS(LAMIVEX_DECLARE_USED_TEST)
#undef LAMIVEX_DECLARE_USED_TEST

bool noModulesUsed();

// Looked up in the registry on every call.
#define LAMIVEX_MODULE_ACCESSORS(X)                                                                          \
    X(getTembrikModule, kTembrikModuleId)                                                                    \
    X(getTestOptimizerModule, kTestOptimizerModuleId)                                                        \
    X(getSACModule, kSACModuleId)                                                                            \
    X(getStrelvoSeriesModule, kStrelvoSeriesModuleId)                                                        \
    X(getResidualStressReferenceModule, kResidualStressReferenceModuleId)                                    \
    X(getCalotteModule, kCalotteModuleId)                                                                    \
    X(getFitLayerHeightModule, kFitLayerHeightModuleId)                                                      \
    X(getPostImpactModule, kPostImpactModuleId)                                                              \
    X(getStrelvoLateralModule, kStrelvoLateralModuleId)                                                      \
    X(getNyFitModule, kNyFitModuleId)                                                                        \
    X(getResidualStressModule, kResidualStressModuleId)                                                      \
    X(getStrelvoErrorEstimateModule, kStrelvoErrorEstimateModuleId)

#define LAMIVEX_DECLARE_ACCESSOR(name, id) IQVModulePtr name();
LAMIVEX_MODULE_ACCESSORS(LAMIVEX_DECLARE_ACCESSOR)
#undef LAMIVEX_DECLARE_ACCESSOR

// Kept after the first successful lookup; a miss is not kept.
IQVModulePtr getStrelvoModule();
// The module registered under aId in the application's registry.
IQVModulePtr getModuleById(int aId);
// The module control's standard module; nullptr without application or
// module control.
IQVStandardModulePtr getStandardModule();
// After the user closed a module's window: the main window's flows, pages
// and navigation are back, with no module active.
void returnToStandardModule();

// Over all modules' 2D graphs; modules that are not registered are skipped.
void hideAllGraph2DLeftComponents(bool aHide);
void fillAllGraph2DConfigs(bool aAll);
void enableAllGraph2DXYZButtons(bool aAll);
// The standard module's animation panel lays out its 2D view, its 2D graph
// page its panel.
void resizeAllGraphPanels();
// Only while the loaded project's animation has several steps.
void setScratchImageOfAnimationPanels(const std::string& aFileName);

} // namespace lamivex

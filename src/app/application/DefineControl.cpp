#include "app/application/DefineControl.h"

#include "app/application/OrvikApplication.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <map>
#include <string_view>

namespace lamivex {

// --- result views ------------------------------------------------------------------

namespace {
template <class Query> bool viewAbsent(Query query)
{
    const std::shared_ptr<IResultViewControl> control = getResultViewControl();
    return !(control && query(*control));
}
} // namespace

bool TDefineControlResultView::noGraph2DView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withGraph2D(); });
}
bool TDefineControlResultView::noGraph3DView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withGraph3D(); });
}
bool TDefineControlResultView::noAnimationView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withAnimation(); });
}
bool TDefineControlResultView::noCompareView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withCompare(); });
}
bool TDefineControlResultView::noFieldCompareView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withFieldCompare(); });
}
bool TDefineControlResultView::noGlimvarCompareView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withGlimvarCompare(); });
}
bool TDefineControlResultView::noCritLoadCompareView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withCritLoadCompare(); });
}
bool TDefineControlResultView::noLineGraphView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withLineGraph(); });
}
bool TDefineControlResultView::noValueBrowserView() const
{
    return viewAbsent([](const IResultViewControl& c) { return c.withValueBrowser(); });
}
bool TDefineControlResultView::noViews() const
{
    return noGraph2DView() && noGraph3DView() && noAnimationView() && noCompareView() &&
           noFieldCompareView() && noGlimvarCompareView() && noCritLoadCompareView() && noLineGraphView() &&
           noValueBrowserView();
}

// --- facade ----------------------------------------------------------------------------

TDefineControl::TDefineControl(std::unique_ptr<TDefineControlTestOptimizerBasic> aTODefines,
                               std::unique_ptr<TDefineControlLoadPage> aLoadPageDefines,
                               std::unique_ptr<TDefineControlResultView> aResultViewDefineControl,
                               std::unique_ptr<TDefineControlCalculation> aCalculationDefineControl,
                               std::unique_ptr<TDefineControlTools> aToolDefineControl,
                               std::unique_ptr<TDefineControlMaterialPage> aMaterialPageDefineControl,
                               std::unique_ptr<TDefineControlMisc> aMiscDefineControl)
    : fTODefines(std::move(aTODefines)), fLoadPageDefines(std::move(aLoadPageDefines)),
      fResultViewDefines(std::move(aResultViewDefineControl)),
      fCalcDefines(std::move(aCalculationDefineControl)), fToolDefines(std::move(aToolDefineControl)),
      fMaterialPageDefines(std::move(aMaterialPageDefineControl)), fMiscDefines(std::move(aMiscDefineControl))
{
}

TDefineControlQVViewer::TDefineControlQVViewer()
    : TDefineControl(
          std::make_unique<TDefineControlTestOptimizerBasic>(),
          std::make_unique<TDefineControlLoadpageQVViewer>(), std::make_unique<TDefineControlResultView>(),
          std::make_unique<TDefineControlCalculationQVViewer>(),
          std::make_unique<TDefineControlToolsQVViewer>(), std::make_unique<TDefineControlMaterialQVViewer>(),
          std::make_unique<TDefineControlMiscQVViewer>())
{
}

bool TDefineControl::noDefineSpeed() const
{
    return fLoadPageDefines->noDefineSpeed();
}
bool TDefineControl::noCurves() const
{
    return noFitCurve() && noTimeDependingForce() && noClassicOPFit() && noXIndenterFit();
}
bool TDefineControl::noCurveImport() const
{
    return noCurves();
}
bool TDefineControl::noDefects() const
{
    return fMaterialPageDefines->noDefects();
}
bool TDefineControl::noConvolutionAndWeighting() const
{
    return !getToolControl()->withConvolutionAndWeighting();
}
bool TDefineControl::noHardnessCheck() const
{
    return !getToolControl()->withHardnessCheck();
}
bool TDefineControl::noMultiAnimation2D() const
{
    return !getToolControl()->withMultiAnimation2D();
}
bool TDefineControl::noMultiAnimation3D() const
{
    return !getToolControl()->withMultiAnimation3D();
}
bool TDefineControl::noMultiAnimation3DDifferentStresses() const
{
    return !getToolControl()->withMultiAnimation3DDifferentStresses();
}
bool TDefineControl::noFitLayerHeight() const
{
    return !getToolControl()->withFitLayerHeight();
}
bool TDefineControl::noInstrinsicStressDetermination() const
{
    return !getToolControl()->withIntrinsicStressDetermination();
}
bool TDefineControl::noWeakInterface() const
{
    return !(getLayerAmount() > 1);
}
bool TDefineControl::noCurveAveraging() const
{
    return fToolDefines->noCurveAveraging();
}

#define LAMIVEX_FWD_LOADPAGE(name, base, viewer)                                                             \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fLoadPageDefines->name();                                                                     \
    }
#define LAMIVEX_FWD_MATERIAL(name, base, viewer)                                                             \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fMaterialPageDefines->name();                                                                 \
    }
#define LAMIVEX_FWD_TOOL(name, base, viewer)                                                                 \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fToolDefines->name();                                                                         \
    }
#define LAMIVEX_FWD_MISC(name, base, viewer)                                                                 \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fMiscDefines->name();                                                                         \
    }
#define LAMIVEX_FWD_CALC(name, base, viewer)                                                                 \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fCalcDefines->name();                                                                         \
    }
#define LAMIVEX_FWD_TO(name, base, viewer)                                                                   \
    bool TDefineControl::name() const                                                                        \
    {                                                                                                        \
        return fTODefines->name();                                                                           \
    }
LAMIVEX_LOADPAGE_SWITCHES(LAMIVEX_FWD_LOADPAGE)
LAMIVEX_MATERIAL_SWITCHES(LAMIVEX_FWD_MATERIAL)
LAMIVEX_TOOL_SWITCHES(LAMIVEX_FWD_TOOL)
LAMIVEX_MISC_SWITCHES(LAMIVEX_FWD_MISC)
LAMIVEX_CALCULATION_SWITCHES(LAMIVEX_FWD_CALC)
LAMIVEX_TESTOPTIMIZER_SWITCHES(LAMIVEX_FWD_TO)

bool TDefineControl::noDefectInput() const
{
    return fMaterialPageDefines->noDefectInput();
}
bool TDefineControl::noProjectSaving() const
{
    return fMiscDefines->noProjectSaving();
}
bool TDefineControl::noGraph2DView() const
{
    return fResultViewDefines->noGraph2DView();
}
bool TDefineControl::noGraph3DView() const
{
    return fResultViewDefines->noGraph3DView();
}
bool TDefineControl::noAnimationView() const
{
    return fResultViewDefines->noAnimationView();
}
bool TDefineControl::noCompareView() const
{
    return fResultViewDefines->noCompareView();
}
bool TDefineControl::noFieldCompareView() const
{
    return fResultViewDefines->noFieldCompareView();
}
bool TDefineControl::noGlimvarCompareView() const
{
    return fResultViewDefines->noGlimvarCompareView();
}
bool TDefineControl::noCritLoadCompareView() const
{
    return fResultViewDefines->noCritLoadCompareView();
}
bool TDefineControl::noLineGraphView() const
{
    return fResultViewDefines->noLineGraphView();
}
bool TDefineControl::noValueBrowserView() const
{
    return fResultViewDefines->noValueBrowserView();
}
bool TDefineControl::noIndenterDrawing() const
{
    return fResultViewDefines->noIndenterDrawing();
}
bool TDefineControl::noResultViews() const
{
    return fResultViewDefines->noViews();
}
bool TDefineControl::withTOImpact() const
{
    return fTODefines->withImpact();
}
bool TDefineControl::withTOScratchFriction() const
{
    return fTODefines->withScratchFriction();
}
bool TDefineControl::withTOTriboCalotte() const
{
    return fTODefines->withTriboCalotte();
}
bool TDefineControl::withTOTriboPinOnDisc() const
{
    return fTODefines->withTriboPinOnDisc();
}
bool TDefineControl::withTOTriboFriction() const
{
    return fTODefines->withTriboFriction();
}
bool TDefineControl::withTOTribology() const
{
    return fTODefines->withTribology();
}
bool TDefineControl::withTOTriboParameter() const
{
    return fTODefines->withTriboParameter();
}

// --- free forwarders -------------------------------------------------------------------

namespace {
// The two switches that answer true without application.
bool answersTrueWithoutApplication(std::string_view aName)
{
    return aName == "noGradients" || aName == "noDefects";
}
} // namespace

#define LAMIVEX_FREE_DEF(name)                                                                               \
    bool name()                                                                                              \
    {                                                                                                        \
        const TDefineControl* d = getDefineControl();                                                        \
        return d ? d->name() : answersTrueWithoutApplication(#name);                                         \
    }
LAMIVEX_FREE_SWITCHES(LAMIVEX_FREE_DEF)
#undef LAMIVEX_FREE_DEF

bool withMaterialStructureGraph()
{
    return false;
}

void showMaterialStructureGraph(const TMaterialParam& /*aMaterial*/) {}

bool isCurveImplementationAvailable()
{
    return true;
}

// --- self-checks ------------------------------------------------------------------------

void checkFeature(int aErrorNumber, bool aDefined, bool aBuilt, const std::string& aFeature,
                  const std::string& aKind)
{
    if (aDefined == aBuilt)
        return;
    const std::string text =
        aDefined ? aFeature + " defined, but no " + aFeature + " " + aKind + " built into this version."
                 : aFeature + " " + aKind + " built into this version, but no " + aFeature + " defined.";
    reportInputError(aErrorNumber, text);
}

namespace {
struct TCheck {
    bool fNeeded = false;
    bool fImplemented = true;
    bool fDefineChecked = false;
    bool fImplChecked = false;
};
struct TFeatureCheckState {
    std::map<int, TCheck> checks;
};
TCheck& checkOf(int aKey)
{
    return programContext().state<TFeatureCheckState>().checks[aKey];
}
} // namespace

void registerFeatureDefine(int aKey, bool aNeeded)
{
    TCheck& c = checkOf(aKey);
    c.fDefineChecked = true;
    c.fNeeded = aNeeded;
}

void registerFeatureImplementation(int aKey, bool aImplemented)
{
    TCheck& c = checkOf(aKey);
    c.fImplChecked = true;
    c.fImplemented = aImplemented;
}

void verifyFeatureChecks()
{
    // A copy: a handler of the report may register further keys.
    const auto checks = programContext().state<TFeatureCheckState>().checks;
    for (const auto& [key, c] : checks) {
        if (c.fDefineChecked && c.fImplChecked) {
            if (c.fNeeded != c.fImplemented)
                reportInputError(191, std::to_string(key));
        } else if (c.fDefineChecked) {
            reportInputError(190, std::to_string(key) + " impl missing");
        } else if (c.fImplChecked) {
            reportInputError(190, std::to_string(key) + " def missing");
        }
    }
}

} // namespace lamivex

#include "app/application/OrvikApplication.h"

#include "app/application/AboutAndBugReport.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramVersion.h"
#include "persistence/GlobalAccessors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

using Reports = std::vector<std::pair<int, std::string>>;

// Records every reported error number with its text.
Reports& recordReports()
{
    static Reports reports;
    reports.clear();
    messageBus().subscribe<TErrorNumberMsg>(
        [](TErrorNumberMsg& m) { reports.emplace_back(m.fNumber, m.fAddText); });
    return reports;
}

struct SwitchCase {
    const char* name;
    std::function<bool(const TDefineControl&)> query;
    bool expected;
};

#define CASE(q, v)                                                                                           \
    SwitchCase                                                                                               \
    {                                                                                                        \
#q, [](const TDefineControl& d) { return d.q(); }, v                                                 \
    }
const std::vector<SwitchCase>& viewerSwitches()
{
    static const std::vector<SwitchCase> cases = {
        // load page
        CASE(noDefineSpeed, true), CASE(noDefineNormalStress, false), CASE(noDefineComplexStress, false),
        CASE(noDefineIndenter, false), CASE(noFitCurve, false), CASE(noCalcFitCurve, true),
        CASE(noLoadDots, true), CASE(noImpact, true), CASE(noMultiImpact, true), CASE(noDropletImpact, true),
        CASE(noSingleRoughness, true), CASE(noMultiRoughness, true), CASE(noIndenterDots, true),
        CASE(noTimeDependingForce, true), CASE(noPlasticity, true), CASE(noCreepOPFit, true),
        CASE(noCreepOPFitDetails, true), CASE(noClassicOPFit, true), CASE(noSphere, false),
        CASE(noParaboloid, false), CASE(noConeWithRoundTip, false), CASE(noFlatPunch, false),
        CASE(noExpShapedIndenter, false), CASE(noXIndenterFit, true), CASE(noCustomerDefinedIndenter, true),
        CASE(noConforming, true), CASE(noTipToTip, true), CASE(noInclined, true),
        CASE(noBerkovichIndenter, true), CASE(noVickersIndenter, true), CASE(noKnifeIndenter, true),
        CASE(onlySphereImpact, false), CASE(noIStressAdditionalLoads, false),
        CASE(noLateralPatentMethod, true), CASE(noLateralIndentData, true),
        // material page
        CASE(noViscosity, true), CASE(moreIntrinsicStresses, false), CASE(noIntrinsicStresses, false),
        CASE(noGradients, true), CASE(noDefects, true), CASE(noLateralDefects, true),
        CASE(noGradientMultiLayers, true), CASE(noEmodGradients, true), CASE(noDefectInput, true),
        CASE(noComplexIntrinsicStresses, true), CASE(noDataBaseEdit, false),
        // tools
        CASE(noCalcEmodTool, true), CASE(noSettings, false), CASE(noCurveAveraging, true),
        // result views
        CASE(noGraph2DView, false), CASE(noGraph3DView, false), CASE(noAnimationView, false),
        CASE(noCompareView, false), CASE(noFieldCompareView, true), CASE(noGlimvarCompareView, true),
        CASE(noCritLoadCompareView, true), CASE(noLineGraphView, false), CASE(noValueBrowserView, false),
        CASE(noIndenterDrawing, false), CASE(noResultViews, false),
        // misc
        CASE(noCalculationRegionChange, true), CASE(noCalculationResolutionChange, true),
        CASE(noCompleteFieldCalculation, true), CASE(noDataBase, true),
        CASE(useOnlyNormalXAndVMisesStres, false), CASE(noProjectManagement, false),
        CASE(noProjectSaving, true), CASE(hideUnusedSelectBoxEntries, false), CASE(isPrototype, false),
        CASE(noCalcInfoWindow, false), CASE(noImportFunction, false), CASE(noIntroPage, false),
        CASE(noTutorial, true), CASE(noCustomerDefinedValues, true), CASE(noAutoUpdate, true),
        CASE(noWaterMark, true), CASE(withGUISkin, true), CASE(withLoadPageTreeSkin, false),
        CASE(noQSTForExamples, false), CASE(noSoftwareConnection, true), CASE(noExcelIndentationImport, true),
        CASE(withSimpleAdvisor, true), CASE(showCPUCount, false),
        // calculation
        CASE(noLateralLoad, true), CASE(noRotatingLoad, true), CASE(noTiltingMoment, true),
        CASE(noNormalLoad, true), CASE(noBerkovichCalculation, true), CASE(noVickersCalculation, true),
        CASE(noKnifeCalculation, true), CASE(noMultiThreadCalculation, false), CASE(noNegativeForces, true),
        CASE(noCounterPartCalculation, true), CASE(noScratchPlasticDetection, true),
        // test optimizer
        CASE(withTOImpact, false), CASE(withTOScratchFriction, true), CASE(withTOIndentationSphere, true),
        CASE(withTOIndentationBerkovich, true), CASE(withTOIndentationVickers, true),
        CASE(withTOIndentationCubeCorner, true), CASE(withTOIndentationFlatPunch, true),
        CASE(withTOTriboCalotte, false), CASE(withTOTriboPinOnDisc, true), CASE(withTOTriboFriction, true),
        CASE(withTOTribology, true), CASE(withTOTriboParameter, true),
        // the facade's own
        CASE(noCurves, false), CASE(noCurveImport, false), CASE(noConvolutionAndWeighting, true),
        CASE(noHardnessCheck, true), CASE(noMultiAnimation2D, true), CASE(noMultiAnimation3D, true),
        CASE(noMultiAnimation3DDifferentStresses, true), CASE(noFitLayerHeight, true),
        CASE(noInstrinsicStressDetermination, true), CASE(noWeakInterface, false), CASE(noAutomaticRun, true),
        CASE(noExpShapedFit, true), CASE(noGraphDeformationBuilder, true)};
    return cases;
}
#undef CASE

std::shared_ptr<TOrvikApplicationQVViewer> startViewer()
{
    auto app = std::make_shared<TOrvikApplicationQVViewer>(nullptr);
    setApplication(app);
    return app;
}

TEST(Switches, ViewerAnswersEveryQueryAsItsEditionSays)
{
    startViewer();
    const TDefineControl& d = *getDefineControl();
    for (const SwitchCase& c : viewerSwitches())
        EXPECT_EQ(c.query(d), c.expected) << c.name;
    // The free forwarders give the same answers.
    EXPECT_TRUE(noDefects());
    EXPECT_FALSE(noGraph2DView());
    EXPECT_TRUE(noAutomaticRun());
    EXPECT_TRUE(withSimpleAdvisor());
}

TEST(Switches, BaseClassesAnswerTheOppositeOfTheViewersOverrides)
{
    struct Case {
        const char* name;
        bool base;
        bool viewer;
    };
    const TDefineControlLoadPage lp;
    const TDefineControlLoadpageQVViewer vlp;
    const TDefineControlMaterialPage mp;
    const TDefineControlMaterialQVViewer vmp;
    const TDefineControlMisc mi;
    const TDefineControlMiscQVViewer vmi;
    const TDefineControlCalculation ca;
    const TDefineControlCalculationQVViewer vca;
    const Case cases[] = {
        {"noDefineComplexStress", lp.noDefineComplexStress(), vlp.noDefineComplexStress()},
        {"noCalcFitCurve", lp.noCalcFitCurve(), vlp.noCalcFitCurve()},
        {"noLoadDots", lp.noLoadDots(), vlp.noLoadDots()},
        {"noClassicOPFit", lp.noClassicOPFit(), vlp.noClassicOPFit()},
        {"noGradients", mp.noGradients(), vmp.noGradients()},
        {"noCalculationRegionChange", mi.noCalculationRegionChange(), vmi.noCalculationRegionChange()},
        {"noCalculationResolutionChange", mi.noCalculationResolutionChange(),
         vmi.noCalculationResolutionChange()},
        {"noCompleteFieldCalculation", mi.noCompleteFieldCalculation(), vmi.noCompleteFieldCalculation()},
        {"noDataBase", mi.noDataBase(), vmi.noDataBase()},
        {"noProjectSaving", mi.noProjectSaving(), vmi.noProjectSaving()},
        {"isPrototype", mi.isPrototype(), vmi.isPrototype()},
        {"withLoadPageTreeSkin", mi.withLoadPageTreeSkin(), vmi.withLoadPageTreeSkin()},
        {"withSimpleAdvisor", mi.withSimpleAdvisor(), vmi.withSimpleAdvisor()},
        {"noLateralLoad", ca.noLateralLoad(), vca.noLateralLoad()},
        {"noRotatingLoad", ca.noRotatingLoad(), vca.noRotatingLoad()},
        {"noTiltingMoment", ca.noTiltingMoment(), vca.noTiltingMoment()},
        {"noNormalLoad", ca.noNormalLoad(), vca.noNormalLoad()},
    };
    for (const Case& c : cases)
        EXPECT_NE(c.base, c.viewer) << c.name;
}

TEST(Switches, ViewsAndWeakInterfaceFollowWhatTheApplicationHolds)
{
    // No result-view control: every view absent, so noViews; one layer: no weak interface.
    TOrvikApplication bare(nullptr, std::make_unique<TDefineControlQVViewer>(), nullptr, nullptr, nullptr,
                           nullptr, std::make_shared<TMaterialStructureSetting>(1), nullptr, nullptr);
    setApplication(std::shared_ptr<TOrvikApplication>(&bare, [](TOrvikApplication*) {}));
    EXPECT_TRUE(getDefineControl()->noResultViews());
    EXPECT_TRUE(getDefineControl()->noWeakInterface());
    setApplication(nullptr);

    TOrvikApplication two(nullptr, std::make_unique<TDefineControlQVViewer>(), nullptr, nullptr,
                          std::make_shared<TResultViewControlWithAnimationAndValueBrowser>(), nullptr,
                          std::make_shared<TMaterialStructureSetting>(2), nullptr, nullptr);
    setApplication(std::shared_ptr<TOrvikApplication>(&two, [](TOrvikApplication*) {}));
    EXPECT_FALSE(getDefineControl()->noWeakInterface());
    EXPECT_FALSE(getDefineControl()->noResultViews());
    setApplication(nullptr);
}

TEST(Application, AccessorsAnswerDefaultsBeforeTheApplicationExists)
{
    EXPECT_EQ(getApplication(), nullptr);
    EXPECT_EQ(getLayerAmount(), 1);
    const auto tools = getToolControl();
    ASSERT_NE(tools, nullptr);
    EXPECT_NE(tools, getToolControl()); // a fresh one per call
    ASSERT_NE(getFormularFactory(), nullptr);
    EXPECT_TRUE(getFormularFactory()->noColorBar());
    EXPECT_EQ(getApplicationTitle(true), "");
    EXPECT_EQ(getDefineControl(), nullptr);
    EXPECT_EQ(getVersionDetails(), nullptr);
    EXPECT_EQ(getModulesControl(), nullptr);
    EXPECT_FALSE(isStartUpFinished());
    // Without application noGradients and noDefects answer true, the other switches false.
    EXPECT_TRUE(noDefects());
    EXPECT_TRUE(noGradients());
    EXPECT_FALSE(noTutorial());
    EXPECT_FALSE(noDefectInput());
    EXPECT_FALSE(isLamivex());
    EXPECT_FALSE(isBrevanEdition());
}

template <class TFormular> bool isNullForm(const std::shared_ptr<TFormular>& aForm)
{
    return dynamic_cast<TNullSettingsFormular<TFormular>*>(aForm.get()) != nullptr;
}

// Without application the formular factory is the base one: every settings
// form is a null form that places nothing, and there is no colour bar.
TEST(Application, WithoutApplicationEverySettingsFormularIsANullObject)
{
    ASSERT_EQ(getApplication(), nullptr);
    const auto factory = getFormularFactory();
    EXPECT_TRUE(factory->noColorBar());
    const auto graph3d = factory->createGraph3DSettingsFormular(nullptr);
    const auto graph2d = factory->createGraph2DSettingsFormular(nullptr);
    const auto messages = factory->createMessageSettingsFormular(nullptr);
    const auto animation = factory->createAnimationOptionsFormular(nullptr);
    EXPECT_TRUE(isNullForm(graph3d));
    EXPECT_TRUE(isNullForm(graph2d));
    EXPECT_TRUE(isNullForm(messages));
    EXPECT_TRUE(isNullForm(animation));
    // A sheet that must not be touched.
    struct TUntouchedSheet : INativeTabSheet {
        int touched = 0;
        TNativeComponent getComponent() override { return ++touched, nullptr; }
        int getWidth() override { return ++touched; }
        int getHeight() override { return ++touched; }
        int getPageIndex() override { return ++touched; }
    } sheet;
    for (ISettingsPageFormular* form :
         std::vector<ISettingsPageFormular*>{graph3d.get(), graph2d.get(), messages.get(), animation.get()}) {
        form->setComponentParent(sheet);
        form->updatePage();
    }
    EXPECT_EQ(sheet.touched, 0);
}

TEST(Application, ViewerApplicationHoldsItsServices)
{
    auto app = startViewer();
    EXPECT_EQ(getApplication(), app.get());
    EXPECT_EQ(getLayerAmount(), 15);
    EXPECT_EQ(app->getMaxLayerAmount(), 15);
    EXPECT_EQ(getToolControl(), app->getToolControl());
    EXPECT_EQ(getApplicationTitle(true), "Quarnis");
    EXPECT_EQ(getApplicationTitle(false), "Quarnis");
    EXPECT_EQ(getExampleListFileName(), "example/examples_qv_viewer.ini");
    EXPECT_EQ(app->getApplicationIniName(), "lamvexo.ini");
    EXPECT_EQ(getStartYear(), 2005);
    EXPECT_EQ(app->getName(), "Lamivex");
    EXPECT_EQ(getLink(), std::string(kMakerWebAddress) + "/Lamivex");
    // The about window shows that link with the maker's address once.
    EXPECT_EQ(TAboutPageLogic("Quarnis", "v", 2026).getURL(), getLink());
    EXPECT_FALSE(app->getFieldCalculationKernel()->calculateField());
    // A program file without version block: the project version.
    const TFileVersion v = readFileVersion("/proc/self/exe");
    const TProgramVersionNumbers project = programVersionNumbers();
    EXPECT_EQ(std::vector<int>({v.fMajor, v.fMinor, v.fPatch, v.fBuild}),
              std::vector<int>({project.major, project.minor, project.patch, project.tweak}));
    EXPECT_EQ(getFileMinorNr("/proc/self/exe"), project.minor);
    EXPECT_EQ(getActualProject(), app->getProjectControl()->getActualProject());
    EXPECT_EQ(app->getMaterialPageStandardValues().getStandardName(0),
              TMaterialStandard().getStandardName(0));

    // Exactly one identity query answers true.
    const bool identity[] = {isTembrik(), isPindral(),       isStrelvo(),      isLamivex(),
                             isZennet(),  isBrevanEdition(), isOstrelEdition()};
    int trueAnswers = 0;
    for (bool b : identity)
        trueAnswers += b ? 1 : 0;
    EXPECT_EQ(trueAnswers, 1);
    EXPECT_TRUE(isLamivex());

    // Start-up finished only between the two calls.
    EXPECT_FALSE(isStartUpFinished());
    app->setStartUpFinished();
    EXPECT_TRUE(isStartUpFinished());
    app->setClosingApplication();
    EXPECT_FALSE(isStartUpFinished());
    EXPECT_TRUE(app->getStartUpControl().isStartUpFinished());
}

TEST(Application, ListenersAreToldInRegistrationOrderAfterCreateClasses)
{
    struct Listener : IQVFieldCalcListener {
        std::vector<int>* log;
        int id;
        Listener(std::vector<int>* l, int i) : log(l), id(i) {}
        void fieldCalculationFinished() override { log->push_back(id); }
    };
    std::vector<int> log;
    auto app = startViewer();
    app->createClasses();
    addFieldCalcListener(std::make_shared<Listener>(&log, 1));
    addFieldCalcListener(std::make_shared<Listener>(&log, 2));
    tellListenerThatFieldCalculationWasFinished();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));

    // The base list tells nobody.
    TOrvikApplication base(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    base.createClasses();
    base.add2FieldCalcListener(std::make_shared<Listener>(&log, 3));
    base.tellListenerThatFieldCalculationWasFinished();
    EXPECT_EQ(log.size(), 2u);
}

class SettingsSingleTon : public TSettingsSingleTonBasic {
public:
    bool noSettings() override { return false; }
};

TEST(BuildCheck, ViewerWithItsSettingsAndModulesReportsNothing)
{
    Reports& reports = recordReports();
    setSingleTonCreator([](const TInitSingleTon& init, const std::string& name) {
        return std::make_shared<TAbstractQVSingleton>(init, std::make_shared<SettingsSingleTon>(), name);
    });
    for (int id : {1, 2, 18, 24})
        addUsedModule(id);
    auto app = startViewer();
    struct ColourBarFactory : TFormularFactory {
        bool noColorBar() const override { return false; }
    };
    app->setFormularFactory(std::make_shared<ColourBarFactory>());
    app->createSingleTon(nullptr, true, true);
    EXPECT_TRUE(reports.empty()) << reports.front().first << " " << reports.front().second;
    EXPECT_EQ(getApplicationSingletons(), app->getSingletons().get());
}

TEST(BuildCheck, MismatchesAreReportedOncePerFeatureWithTheirTexts)
{
    Reports& reports = recordReports();
    // Basic settings (noSettings true), no Tembrik module, null formular factory.
    auto app = startViewer();
    app->createSingleTon(nullptr, true, true);
    const Reports expected = {
        {146, "settings defined, but no settings singleton built into this version."},
        {146, "scratch (module) singleton built into this version, but no scratch (module) defined."},
        {147, "color bar defined, but no color bar formulars built into this version."}};
    EXPECT_EQ(reports, expected);

    reports.clear();
    app->createSingleTon(nullptr, false, false);
    EXPECT_TRUE(reports.empty());
}

TEST(BuildCheck, FeatureChecksReportMissingSidesAndDifferences)
{
    Reports& reports = recordReports();
    registerFeatureImplementation(0, false);
    registerFeatureDefine(0, false);
    registerFeatureDefine(3, true);
    registerFeatureImplementation(3, false);
    registerFeatureDefine(5, true);
    registerFeatureImplementation(7, true);
    verifyFeatureChecks();
    const Reports expected = {{191, "3"}, {190, "5 impl missing"}, {190, "7 def missing"}};
    EXPECT_EQ(reports, expected);
}

} // namespace
} // namespace lamivex

#pragma once
// The build-variant switches: constant answers that say which features this
// edition offers, asked at run time, and the keyed feature self-checks.
//
// Each list entry is (query, answer of the base class, answer of the
// viewer's class).

#include <memory>
#include <string>

namespace lamivex {

#define LAMIVEX_LOADPAGE_SWITCHES(X)                                                                         \
    X(noDefineNormalStress, false, false)                                                                    \
    X(noDefineComplexStress, true, false)                                                                    \
    X(noDefineIndenter, false, false)                                                                        \
    X(noFitCurve, false, false)                                                                              \
    X(noCalcFitCurve, false, true)                                                                           \
    X(noLoadDots, false, true)                                                                               \
    X(noImpact, true, true)                                                                                  \
    X(noMultiImpact, true, true)                                                                             \
    X(noDropletImpact, true, true)                                                                           \
    X(noSingleRoughness, true, true)                                                                         \
    X(noMultiRoughness, true, true)                                                                          \
    X(noIndenterDots, true, true)                                                                            \
    X(noTimeDependingForce, true, true)                                                                      \
    X(noPlasticity, true, true)                                                                              \
    X(noCreepOPFit, true, true)                                                                              \
    X(noCreepOPFitDetails, true, true)                                                                       \
    X(noClassicOPFit, false, true)                                                                           \
    X(noSphere, false, false)                                                                                \
    X(noParaboloid, false, false)                                                                            \
    X(noConeWithRoundTip, false, false)                                                                      \
    X(noFlatPunch, false, false)                                                                             \
    X(noExpShapedIndenter, false, false)                                                                     \
    X(noXIndenterFit, true, true)                                                                            \
    X(noCustomerDefinedIndenter, true, true)                                                                 \
    X(noConforming, true, true)                                                                              \
    X(noTipToTip, true, true)                                                                                \
    X(noInclined, true, true)                                                                                \
    X(noBerkovichIndenter, true, true)                                                                       \
    X(noVickersIndenter, true, true)                                                                         \
    X(noKnifeIndenter, true, true)                                                                           \
    X(onlySphereImpact, false, false)                                                                        \
    X(noIStressAdditionalLoads, false, false)                                                                \
    X(noLateralPatentMethod, true, true)                                                                     \
    X(noLateralIndentData, true, true)

#define LAMIVEX_MATERIAL_SWITCHES(X)                                                                         \
    X(noViscosity, true, true)                                                                               \
    X(moreIntrinsicStresses, false, false)                                                                   \
    X(noIntrinsicStresses, false, false)                                                                     \
    X(noGradients, false, true)                                                                              \
    X(noLateralDefects, true, true)                                                                          \
    X(noGradientMultiLayers, true, true)                                                                     \
    X(noEmodGradients, true, true)                                                                           \
    X(noComplexIntrinsicStresses, true, true)                                                                \
    X(noDataBaseEdit, false, false)

#define LAMIVEX_TOOL_SWITCHES(X)                                                                             \
    X(noCalcEmodTool, true, true)                                                                            \
    X(noSettings, false, false)

#define LAMIVEX_MISC_SWITCHES(X)                                                                             \
    X(noCalculationRegionChange, false, true)                                                                \
    X(noCalculationResolutionChange, false, true)                                                            \
    X(noCompleteFieldCalculation, false, true)                                                               \
    X(noDataBase, false, true)                                                                               \
    X(useOnlyNormalXAndVMisesStres, false, false)                                                            \
    X(noProjectManagement, false, false)                                                                     \
    X(hideUnusedSelectBoxEntries, false, false)                                                              \
    X(isPrototype, true, false)                                                                              \
    X(noCalcInfoWindow, false, false)                                                                        \
    X(noImportFunction, false, false)                                                                        \
    X(noIntroPage, false, false)                                                                             \
    X(noTutorial, true, true)                                                                                \
    X(noCustomerDefinedValues, true, true)                                                                   \
    X(noAutoUpdate, true, true)                                                                              \
    X(noWaterMark, true, true)                                                                               \
    X(withGUISkin, true, true)                                                                               \
    X(withLoadPageTreeSkin, true, false)                                                                     \
    X(noQSTForExamples, false, false)                                                                        \
    X(noSoftwareConnection, true, true)                                                                      \
    X(noExcelIndentationImport, true, true)                                                                  \
    X(withSimpleAdvisor, false, true)                                                                        \
    X(showCPUCount, false, false)

#define LAMIVEX_CALCULATION_SWITCHES(X)                                                                      \
    X(noRotatingLoad, false, true)                                                                           \
    X(noTiltingMoment, false, true)                                                                          \
    X(noNormalLoad, false, true)                                                                             \
    X(noBerkovichCalculation, true, true)                                                                    \
    X(noVickersCalculation, true, true)                                                                      \
    X(noKnifeCalculation, true, true)                                                                        \
    X(noMultiThreadCalculation, false, false)                                                                \
    X(noNegativeForces, true, true)                                                                          \
    X(noCounterPartCalculation, true, true)                                                                  \
    X(noScratchPlasticDetection, true, true)

// The test optimizer's queries the facade forwards under the same name.
#define LAMIVEX_TESTOPTIMIZER_SWITCHES(X)                                                                    \
    X(withTOIndentationSphere, true, true)                                                                   \
    X(withTOIndentationBerkovich, true, true)                                                                \
    X(withTOIndentationVickers, true, true)                                                                  \
    X(withTOIndentationCubeCorner, true, true)                                                               \
    X(withTOIndentationFlatPunch, true, true)

#define LAMIVEX_DECLARE_SWITCH(name, base, viewer)                                                           \
    virtual bool name() const                                                                                \
    {                                                                                                        \
        return base;                                                                                         \
    }
#define LAMIVEX_OVERRIDE_SWITCH(name, base, viewer)                                                          \
    bool name() const override                                                                               \
    {                                                                                                        \
        return viewer;                                                                                       \
    }

class TDefineControlLoadPage {
public:
    virtual ~TDefineControlLoadPage() = default;
    virtual bool noDefineSpeed() const { return true; }
    LAMIVEX_LOADPAGE_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};
class TDefineControlLoadpageQVViewer : public TDefineControlLoadPage {
public:
    LAMIVEX_LOADPAGE_SWITCHES(LAMIVEX_OVERRIDE_SWITCH)
};

class TDefineControlMaterialPage {
public:
    virtual ~TDefineControlMaterialPage() = default;
    virtual bool noDefects() const { return true; }
    virtual bool noDefectInput() const { return noDefects(); }
    LAMIVEX_MATERIAL_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};
class TDefineControlMaterialQVViewer : public TDefineControlMaterialPage {
public:
    LAMIVEX_MATERIAL_SWITCHES(LAMIVEX_OVERRIDE_SWITCH)
};

class TDefineControlTools {
public:
    virtual ~TDefineControlTools() = default;
    virtual bool noCurveAveraging() const { return true; }
    LAMIVEX_TOOL_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};
class TDefineControlToolsQVViewer : public TDefineControlTools {
public:
    LAMIVEX_TOOL_SWITCHES(LAMIVEX_OVERRIDE_SWITCH)
};

// Asks the application's result-view control; without one every view is absent.
class TDefineControlResultView {
public:
    virtual ~TDefineControlResultView() = default;
    virtual bool noGraph2DView() const;
    virtual bool noGraph3DView() const;
    virtual bool noAnimationView() const;
    virtual bool noCompareView() const;
    virtual bool noFieldCompareView() const;
    virtual bool noGlimvarCompareView() const;
    virtual bool noCritLoadCompareView() const;
    virtual bool noLineGraphView() const;
    virtual bool noValueBrowserView() const;
    virtual bool noIndenterDrawing() const { return false; }
    // True only when all nine views are absent.
    virtual bool noViews() const;
};

class TDefineControlMisc {
public:
    virtual ~TDefineControlMisc() = default;
    virtual bool noProjectSaving() const { return noProjectManagement(); }
    LAMIVEX_MISC_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};
class TDefineControlMiscQVViewer : public TDefineControlMisc {
public:
    bool noProjectSaving() const override { return true; }
    LAMIVEX_MISC_SWITCHES(LAMIVEX_OVERRIDE_SWITCH)
};

class TDefineControlCalculation {
public:
    virtual ~TDefineControlCalculation() = default;
    virtual bool noLateralLoad() const { return false; }
    LAMIVEX_CALCULATION_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};
class TDefineControlCalculationQVViewer : public TDefineControlCalculation {
public:
    bool noLateralLoad() const override { return true; }
    LAMIVEX_CALCULATION_SWITCHES(LAMIVEX_OVERRIDE_SWITCH)
};

class TDefineControlTestOptimizerBasic {
public:
    virtual ~TDefineControlTestOptimizerBasic() = default;
    virtual bool withImpact() const { return false; }
    virtual bool withScratchFriction() const { return true; }
    virtual bool withTriboCalotte() const { return false; }
    virtual bool withTriboPinOnDisc() const { return true; }
    virtual bool withTriboFriction() const { return true; }
    virtual bool withTribology() const { return true; }
    virtual bool withTriboParameter() const { return true; }
    LAMIVEX_TESTOPTIMIZER_SWITCHES(LAMIVEX_DECLARE_SWITCH)
};

// The facade the program asks; it owns the seven sub-controls.
class TDefineControl {
public:
    TDefineControl(std::unique_ptr<TDefineControlTestOptimizerBasic> aTODefines,
                   std::unique_ptr<TDefineControlLoadPage> aLoadPageDefines,
                   std::unique_ptr<TDefineControlResultView> aResultViewDefineControl,
                   std::unique_ptr<TDefineControlCalculation> aCalculationDefineControl,
                   std::unique_ptr<TDefineControlTools> aToolDefineControl,
                   std::unique_ptr<TDefineControlMaterialPage> aMaterialPageDefineControl,
                   std::unique_ptr<TDefineControlMisc> aMiscDefineControl);
    virtual ~TDefineControl() = default;
    TDefineControl(const TDefineControl&) = delete;
    TDefineControl& operator=(const TDefineControl&) = delete;

    virtual bool noDefineSpeed() const;
    virtual bool noCurves() const;
    virtual bool noCurveImport() const;
    virtual bool noDefects() const;
    virtual bool noConvolutionAndWeighting() const;
    virtual bool noHardnessCheck() const;
    virtual bool noMultiAnimation2D() const;
    virtual bool noMultiAnimation3D() const;
    virtual bool noMultiAnimation3DDifferentStresses() const;
    virtual bool noFitLayerHeight() const;
    virtual bool noInstrinsicStressDetermination() const;
    virtual bool noWeakInterface() const;
    virtual bool noCurveAveraging() const;
    virtual bool noAutomaticRun() const { return false; }
    virtual bool noLateralLoad() const { return true; }
    virtual bool noExpShapedFit() const { return false; }

#define LAMIVEX_FWD(name, base, viewer) bool name() const;
    LAMIVEX_LOADPAGE_SWITCHES(LAMIVEX_FWD)
    LAMIVEX_MATERIAL_SWITCHES(LAMIVEX_FWD)
    LAMIVEX_TOOL_SWITCHES(LAMIVEX_FWD)
    LAMIVEX_MISC_SWITCHES(LAMIVEX_FWD)
    LAMIVEX_CALCULATION_SWITCHES(LAMIVEX_FWD)
    LAMIVEX_TESTOPTIMIZER_SWITCHES(LAMIVEX_FWD)
#undef LAMIVEX_FWD
    bool noDefectInput() const;
    bool noProjectSaving() const;
    bool noGraph2DView() const;
    bool noGraph3DView() const;
    bool noAnimationView() const;
    bool noCompareView() const;
    bool noFieldCompareView() const;
    bool noGlimvarCompareView() const;
    bool noCritLoadCompareView() const;
    bool noLineGraphView() const;
    bool noValueBrowserView() const;
    bool noIndenterDrawing() const;
    bool noResultViews() const;
    bool withTOImpact() const;
    bool withTOScratchFriction() const;
    bool withTOTriboCalotte() const;
    bool withTOTriboPinOnDisc() const;
    bool withTOTriboFriction() const;
    bool withTOTribology() const;
    bool withTOTriboParameter() const;
    bool noGraphDeformationBuilder() const
    {
        return true;
    }

private:
    std::unique_ptr<TDefineControlTestOptimizerBasic> fTODefines;
    std::unique_ptr<TDefineControlLoadPage> fLoadPageDefines;
    std::unique_ptr<TDefineControlResultView> fResultViewDefines;
    std::unique_ptr<TDefineControlCalculation> fCalcDefines;
    std::unique_ptr<TDefineControlTools> fToolDefines;
    std::unique_ptr<TDefineControlMaterialPage> fMaterialPageDefines;
    std::unique_ptr<TDefineControlMisc> fMiscDefines;
};

class TDefineControlQVViewer : public TDefineControl {
public:
    TDefineControlQVViewer();
    bool noCurveImport() const override { return false; }
    bool noAutomaticRun() const override { return true; }
    bool noExpShapedFit() const override { return true; }
};

// Free forwarders to the application's switches. Without an application
// noGradients and noDefects answer true, every other one false.
// clang-format off
#define LAMIVEX_FREE_SWITCHES(X) \
    X(noDefineSpeed) \
    X(noDefineNormalStress) \
    X(noDefineComplexStress) \
    X(noDefineIndenter) \
    X(noFitCurve) \
    X(noCalcFitCurve) \
    X(noLoadDots) \
    X(noImpact) \
    X(noMultiImpact) \
    X(noDropletImpact) \
    X(noSingleRoughness) \
    X(noMultiRoughness) \
    X(noIndenterDots) \
    X(noPlasticity) \
    X(noCreepOPFit) \
    X(noCreepOPFitDetails) \
    X(noClassicOPFit) \
    X(noSphere) \
    X(noParaboloid) \
    X(noConeWithRoundTip) \
    X(noFlatPunch) \
    X(noExpShapedIndenter) \
    X(noCustomerDefinedIndenter) \
    X(noConforming) \
    X(noTipToTip) \
    X(noInclined) \
    X(noBerkovichIndenter) \
    X(noVickersIndenter) \
    X(onlySphereImpact) \
    X(noIStressAdditionalLoads) \
    X(noLateralPatentMethod) \
    X(noViscosity) \
    X(moreIntrinsicStresses) \
    X(noGradients) \
    X(noDefects) \
    X(noEmodGradients) \
    X(noDefectInput) \
    X(noComplexIntrinsicStresses) \
    X(noCalcEmodTool) \
    X(noCurveAveraging) \
    X(noGraph2DView) \
    X(noGraph3DView) \
    X(noAnimationView) \
    X(noCompareView) \
    X(noFieldCompareView) \
    X(noValueBrowserView) \
    X(noIndenterDrawing) \
    X(noResultViews) \
    X(noCalculationRegionChange) \
    X(noCalculationResolutionChange) \
    X(noCompleteFieldCalculation) \
    X(noDataBase) \
    X(useOnlyNormalXAndVMisesStres) \
    X(noProjectManagement) \
    X(isPrototype) \
    X(noCalcInfoWindow) \
    X(noImportFunction) \
    X(noIntroPage) \
    X(noTutorial) \
    X(noWaterMark) \
    X(noQSTForExamples) \
    X(noExcelIndentationImport) \
    X(withSimpleAdvisor) \
    X(showCPUCount) \
    X(noLateralLoad) \
    X(noRotatingLoad) \
    X(noTiltingMoment) \
    X(noNegativeForces) \
    X(noCounterPartCalculation) \
    X(noScratchPlasticDetection) \
    X(noConvolutionAndWeighting) \
    X(noInstrinsicStressDetermination) \
    X(noAutomaticRun)
// clang-format on

#define LAMIVEX_FREE_DECL(name) bool name();
LAMIVEX_FREE_SWITCHES(LAMIVEX_FREE_DECL)
#undef LAMIVEX_FREE_DECL

// The material structure graph is absent from this build: showing it does nothing.
class TMaterialParam;
bool withMaterialStructureGraph();
void showMaterialStructureGraph(const TMaterialParam& aMaterial);
bool isCurveImplementationAvailable();

// Reports aFeature when the declared and the built answers differ:
// "<f> defined, but no <f> <kind> built into this version." or
// "<f> <kind> built into this version, but no <f> defined.".
void checkFeature(int aErrorNumber, bool aDefined, bool aBuilt, const std::string& aFeature,
                  const std::string& aKind);

// Keyed feature checks: each side registers its answer; the verification
// reports 191 for differing answers and 190 for a side that never registered.
void registerFeatureDefine(int aKey, bool aNeeded);
void registerFeatureImplementation(int aKey, bool aImplemented);
void verifyFeatureChecks();

} // namespace lamivex

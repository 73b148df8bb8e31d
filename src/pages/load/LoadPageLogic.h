#pragma once
// The logic of the load page ("step 2: define the load parameters"): the
// chosen load method and indenter kind (through the select boxes it owns),
// the curve's file names and unit exponents, the contact values and moduli,
// the last power-law fit and the keys of the project section "indenter" that
// it reads and writes. It reaches the form only through ILoadPageFormular.
//
// Every refused input is reported as a numbered input error through the
// program's error handler; the logic does not stop on it.

#include "core/base/LamivexTypes.h"
#include "core/params/ViscosityValue.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/CoreCalculation.h"
#include "pages/load/LoadPageEnvironment.h"
#include "pages/load/LoadPageFormular.h"
#include "pages/load/LoadPageModuleLogic.h"
#include "pages/load/MeasuredCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// The friction callbacks a module may install.
struct TFrictionControl {
    std::function<void(std::function<void()>)> showProc = [](std::function<void()>) {};
    std::function<bool()> enableFriction = [] { return false; };
    std::function<double()> getFriction = [] { return 0.0; };
    std::function<void(IOrvikIniFile&)> loadInputs = [](IOrvikIniFile&) {};
};

// The material database the indenter name is checked against; without one
// every name counts as known.
class ILoadPageMaterialDatabase {
public:
    virtual ~ILoadPageMaterialDatabase() = default;
    virtual bool isKnown(const std::string& aShortName, double aEmodInGigaPascal, double aNy) = 0;
    // Offers the material to the database; true when it was added.
    virtual bool offerMaterial(const std::string& aShortName, double aEmodInGigaPascal, double aNy) = 0;
};

// The files whose indenter default is the diamond.
struct TLoadPageFiles {
    std::string mainIniFileName;
    std::string defaultProjectFileName;
};

// Numbers the page reports.
enum TLoadPageMessage : int {
    kMsgFeatureDisabled = 318,
    kMsgLoadPageInputs = 365,
    kMsgCalibrationFileName = 3351,
    kMsgLoadPageCount = 3352,
    kMsgLoadPageBoxIndex = 3361,
};

// The largest count of stored points or terms the section may give.
inline constexpr int kMaxStoredPoints = 100000;
// Counts up to this pass without the section holding a line per entry:
// files of older writers lack some per-entry keys.
inline constexpr int kCountWithoutKeyLines = 1000;

inline constexpr const char* kUserDefinedMaterial = "user defined";
inline constexpr const char* kDiamondMaterial = "Diamond  (E:1141)";

class TLoadPageLogic {
public:
    TLoadPageLogic(ILoadPageFormular& aForm, std::shared_ptr<ILoadPageModuleLogic> aModule,
                   bool aIsVoskel = false);

    // Creates the select boxes over the form's drop-downs (those the build
    // switches leave out stay absent).
    void initVariablesAndClasses(const TLoadPageEnvironment& aEnvironment);
    void setFiles(TLoadPageFiles aFiles) { fFiles = std::move(aFiles); }
    void setMaterialDatabase(std::shared_ptr<ILoadPageMaterialDatabase> aDatabase)
    {
        fDatabase = std::move(aDatabase);
    }

    // Select boxes; null when absent.
    TSelectLoadMethodControl* selectLoadControl() const { return fSelectLoadControl.get(); }
    TSelectIndenterKindControl* defineIndenterKindControl() const { return fDefineIndenterKindControl.get(); }
    TSelectIndenterKindControl* fitCurveKindControl() const { return fFitCurveKindControl.get(); }
    TSelectIndenterKindControl* impactKindControl() const { return fImpactKindControl.get(); }
    TSelectIndenterKindControl* defineSpeedKindControl() const { return fDefineSpeedKindControl.get(); }
    TSelectIndenterKindControl* calcFitCurveKindControl() const { return fCalcFitCurveKindControl.get(); }
    TSelectRoughnessKindControl* roughnessKindControl() const { return fRoughnessKindControl.get(); }
    // The kind box of the chosen method; a null kind box for the others.
    const TSelectIndenterKindControl& getActualIndenterKindControl() const;

    // Mode queries.
    bool isSphere() const;
    bool isParaboloid() const { return getActualIndenterKindControl().isParaboloid(); }
    bool isCone() const { return getActualIndenterKindControl().isCone(); }
    bool isFlatPunch() const { return getActualIndenterKindControl().isFlatPunch(); }
    bool isCustomerDefined() const { return getActualIndenterKindControl().isCustomerDefined(); }
    bool isExpShaped() const { return getActualIndenterKindControl().isExpShaped(); }
    bool isAreaFunction() const { return getActualIndenterKindControl().isAreaFunction(); }
    bool isXFit() const { return isFitCurve() && getActualIndenterKindControl().isXFit(); }
    bool isExpShapedFit() const { return isFitCurve() && getActualIndenterKindControl().isExpShaped(); }
    bool isSingleRoughness() const { return method(&TSelectLoadMethodControl::isSingleRoughness); }
    bool isTimeDependingForce() const { return method(&TSelectLoadMethodControl::isTimeDependingForce); }
    bool isFitCurve() const { return method(&TSelectLoadMethodControl::isFitCurve); }
    bool isCalcFitCurve() const { return method(&TSelectLoadMethodControl::isCalcFitCurve); }
    bool isDropletImpact() const { return method(&TSelectLoadMethodControl::isDropletImpact); }
    bool isDefineIndenter() const { return method(&TSelectLoadMethodControl::isDefineIndenter); }
    // True without a load-method box, unlike its sisters.
    bool isImpact() const { return !fSelectLoadControl || fSelectLoadControl->isImpact(); }
    bool isPlasticity() const { return method(&TSelectLoadMethodControl::isPlasticity); }
    bool isDefineStress() const { return method(&TSelectLoadMethodControl::isDefineNormalStress); }
    bool isDefineComplexStress() const { return method(&TSelectLoadMethodControl::isDefineComplexStress); }
    bool isClassicOandP() const { return method(&TSelectLoadMethodControl::isClassicOandP); }
    bool isCreepOandP() const { return method(&TSelectLoadMethodControl::isCreepOandP); }
    bool isDefineSpeed() const { return method(&TSelectLoadMethodControl::isDefineSpeed); }
    bool isLoadDotView() const { return method(&TSelectLoadMethodControl::isLoadDot); }
    bool isFitCurvePossible() const { return method(&TSelectLoadMethodControl::fitCurvePossible); }
    bool isConforming() const;
    bool isTipToTip() const;
    bool isInclined() const;
    bool isActualMultiParaboloidIndex(int aIndex) const { return aIndex == 11; }
    bool withCurvePanels() const;
    bool wasCurveFitted() const { return fForm.getTryGraphCount() > 0; }
    bool noCurveFitted() const { return !wasCurveFitted(); }
    bool expShapedFitWasMade() const
    {
        return fCommonData.fLastExpFitm != 0.0 && fCommonData.fLastExpFitc != 0.0;
    }
    bool isDuringLoad() const { return fDuringLoad; }
    void setDuringLoad(bool aValue) { fDuringLoad = aValue; }
    // The continuous-stiffness profile mode and its one-indenter variant.
    void setCsmProfileMode(bool aValue) { fCsmProfileMode = aValue; }
    bool isCsmProfileMode() const { return fCsmProfileMode; }
    void setOneCSMIndenter(bool aValue) { fOneCSMIndenter = aValue; }
    bool isOneCSMIndenter() const { return fOneCSMIndenter; }
    bool noIndenterDotPage() const
    {
        return fEnv.switches.noIndenterDots || !fSelectLoadControl ||
               !fSelectLoadControl->withIndenterDotPage();
    }
    bool noLoadDotPage() const
    {
        return fEnv.switches.noLoadDots || !fSelectLoadControl || !fSelectLoadControl->withLoadDotPage();
    }
    bool shouldCopyCurveValues() const { return isFitCurvePossible() || isClassicOandP() || isCreepOandP(); }
    bool isDefineComplexStressPossible() const
    {
        return method(&TSelectLoadMethodControl::defineComplexStressPossible);
    }
    // The measured curve of the project (always an object, empty without one).
    bool isEmptyInputGraph() const { return fMeasuredCurve.isEmpty(); }
    const TMeasuredCurve& measuredCurve() const { return fMeasuredCurve; }
    TMeasuredCurve& measuredCurve() { return fMeasuredCurve; }
    void setCurveFileName(const std::string& aName) { fKurveFileName = aName; }
    void clearMeasuredCurve() { fMeasuredCurve.clear(); }
    // While set, a measurement table that aPage read last, unchanged on
    // disk and with the same units and columns, is taken as a copy of its
    // curve instead of being read again (another page of the same project
    // load); null reads every table.
    void takeTablesReadBy(const TLoadPageLogic* aPage) { fTableSource = aPage; }
    // Reads a measurement file that is no curve file into a curve, asking
    // for its columns and units; false when cancelled or refused (the
    // numbered message reported).
    using TCurveImport = std::function<bool(TQVCurve&, const std::string&)>;
    // "load curve": a curve file is read whole, any other file through
    // aImport. The page's curve, names and exponents change only when the
    // file gave points; nothing is written. The force becomes the curve's
    // largest load, and the fit range its default. False otherwise.
    bool loadCurveFromFile(const std::string& aFileName, const TCurveImport& aImport);
    // "save curve": a ".txt" name gets the tab-separated table, any other
    // a curve file; both through a temporary file. aMayReplace: the user
    // agreed to replace an existing file.
    bool saveActualCurve(const std::string& aFileName, bool aMayReplace);
    // "clear curve": no curve and no curve file; the form clears its lines.
    void clearCurve();
    bool withEvaluationAtLowerLoad() const { return false; }

    // Which boxes the form shows.
    bool withSelectLoadComboBox() const;
    bool withIndKindComboBox() const;
    bool withFitKindComboBox() const;
    bool withCalcFitKindComboBox() const { return fEnv.modes.noModule; }
    bool withroughKindComboBox() const { return !fEnv.switches.noSingleRoughness; }
    bool withDefineSpeedKindComboBox() const { return true; }
    bool withImpKindComboBox() const { return true; }
    bool withFriction() const { return fFriction.enableFriction(); }

    // View switches: select on the box, then update the form's layout.
    void selectFitCurveView();
    void selectDefineIndenterView();
    void selectDefineStressView();
    void selectKindView(TIndenterKind aKind);
    // The other methods' views: select, then update the method layout.
    void selectMethodView(TLoadMethod aMethod);
    // Roughness kinds; nothing while the kind is switched off in the build.
    void selectRoughnessView(TRoughnessKind aKind);
    // Select without updating the view.
    void selectCreepOandP();
    void selectDefineIndenterParaboloid();
    void selectFitCurveExpShaped();
    void setSelectMethodSettings(int aUniqueIndex);

    // The user chose another load method. A method this edition does not
    // offer is refused with 318 and the previous one restored once.
    void changeSelectLoad(TSender aSender);

    void setFrictionControl(TFrictionControl aControl) { fFriction = std::move(aControl); }
    double getFrictionValue() const { return fFriction.getFriction(); }
    // The friction dialog ticks the form's box and takes its value.
    void showFrictionDialog();
    double getIndenterFriction() const { return fIMyIndent; }

    // Copies from another load page.
    void copyLastFitSettings(const TLoadPageLogic& aSource, int aSourceFitPoints);
    void copyRadiusAreaHardnessSettings(int aSourceAAHIndex);
    void copySelectMethodSettings(const TLoadPageLogic& aSource);
    void copyDefineIndenterSettings(const TLoadPageLogic& aSource);

    // Section "indenter".
    void loadInputs(IOrvikIniFile& aIni);
    void LoadSelectBoxIndexes(IOrvikIniFile& aIni);
    void LoadCs(IOrvikIniFile& aIni);
    void SaveSelectBoxIndexes(IOrvikIniFile& aIni) const;
    void saveCurveSettings2Ini(IOrvikIniFile& aIni) const;
    void saveLastFitValues2Ini(IOrvikIniFile& aIni) const;
    void saveFittedCurveValuesToIni(IOrvikIniFile& aIni, const std::string& aSection) const;
    void saveViscousValues2Ini(IOrvikIniFile& aIni) const;
    // The logic's keys in the form's save order.
    void saveInputs(IOrvikIniFile& aIni) const;

    // Contact values and moduli.
    void selectAAHComboBox();
    void calcHardnessIfNeccessary();
    void calcAreaAndHardness();
    void calcContactRadiusAndHardness();
    void calcContactRadiusAndArea();
    void calcContactRadiusIfNeccessary();
    void changeReducedComboBox(TSender aSender);
    void calcAndSetEffectiveEModulus();
    void calcAndSetEffectiveReducedEModulus();
    void recalcValuesAfterContactRadiusChange();
    void selectContactRadius() { selectContactValue(0); }
    void selectContactArea() { selectContactValue(1); }
    void selectHardness() { selectContactValue(2); }
    void setAInMicrometer(double aValue) { setContactRadiusInMicrometer(fForm, aValue); }
    void setContactAreaInMicroSquaremeter(double aValue);
    void setHardnessValueInGigaPascal(double aValue);
    // Information 386 and 387: which values may be entered.
    void showRadiusAreaHardnessQuestionMessage() const;
    void showReducedEQuestionMessage() const;
    // The viscosity dialog is absent while viscosity is switched off.
    void inputViscosityValues() {}
    // NaN (with a report) when there is no power-law fit to use.
    double calcContactRadiusFromReducedModulus();
    void setEffectiveViscousValues(const TViscosityValues& aValues) { fViscousValues = aValues; }
    const TViscosityValues& getViscousValues() const { return fViscousValues; }
    double getViscoelasticModulus(double aTime);

    // The O&P fit reports its progress through these; each goes to the form.
    void lockOPMethodResultGraph() { fForm.lockOPMethodResultGraph(); }
    void unlockOPMethodResultGraph() { fForm.unlockOPMethodResultGraph(); }
    void addXY2OPMethodResultGraph(double aDepth, double aLoad, double aTime)
    {
        fForm.addXY2OPMethodResultGraph(aDepth, aLoad, aTime);
    }
    void clearOPMethodResultGraph() { fForm.clearOPMethodResultGraph(); }
    void lockOPMethodFitLine() { fForm.lockOPMethodFitLine(); }
    void unlockOPMethodFitLine() { fForm.unlockOPMethodFitLine(); }
    void addXY2OPMethodFitLine(double aX, double aY) { fForm.addXY2OPMethodFitLine(aX, aY); }
    void clearOPMethodFitLine() { fForm.clearOPMethodFitLine(); }

    // The computations this edition does not carry: they do nothing or
    // answer a constant.
    void startCandACalculation() {}
    void CalculateC() {}
    void CalculateCForViscosity() {}
    void CalculateCAndWait() {}
    void AfterCalc() {}
    void AfterCalcInLoop() {}
    void setValuesFromCalcForExpShapedIndenter() {}
    void fitLoadingPart() {}
    void H0Change() {}
    void FillTryGraph() {}
    void CalcGraphForImpact() {}
    void calcImpactGraph() {}
    void ReduceTryGraph() {}
    void FitDepth() {}
    void saveCalculatedCurve() {}
    void evaluateXFitAtLowerLoad() {}
    void startXIndenterFit() {}
    void selectExpShapedForPlasticity() {}
    void selectOandPAreaFunction() {}
    void calcCListForExpShapedIndenter() {}
    void calcCForEveryForcePoint() {}
    void defineForces() {}
    void fitExpShapedIndenterMinimized() {}
    void checkAForUnloadingCurve() {}
    void setActualTimeDependingFactorsFromCurve() {}
    void saveTimeDependingForceInputs2Ini(IOrvikIniFile&) const {}
    void saveCreepFitResults(IOrvikIniFile&) const {}
    void loadCreepFitResults(IOrvikIniFile&) {}
    int getMatroschkaLength() const { return 0; }
    void setNewtonLabelExp(int) {}
    bool fitExpShapedIndenter() const { return false; }
    bool scaleCurvesForTimeDependingMode() const { return false; }
    bool scaleTimeDependingForceTimeInputGraph() const { return false; }
    double getTimeDependingHeightScaleFactor() const { return 1.0; }
    double getTimeDependingLoadScaleFactor() const { return 1.0; }
    double getTimeDependingTimeScaleFactor() const { return 1.0; }
    int getNewtonLabelExp() const { return 0; }
    bool doCreepOP();
    double CalculateDepth() const { return 0.0; }

    // The indenter shape: the form's inputs read into the shape (false, with
    // the field's message, leaves it unchanged), the shape with a read when
    // asked or when a sphere or cone has no radius, and the real indenter.
    bool setShapeParameters();
    const TShapeParam& getShapeClass(bool aForceReadInputs);
    const TShapeParam& shapeClass() const { return fShapeClass; }
    TShapeParam getRealShape() const;
    // The indenter the shape window draws.
    TShapeParam getShapeWindowShape();
    // The force transfer; answers the force set.
    double SetF(double aExternF);
    // The checked hand-over to the calculation values and the pages; a
    // refusal reports its message and changes nothing.
    bool takeInputValues(TSender aSender, const THandOverPages& aPages);
    // The evaluation of the active curve as the Strelvo result page shows
    // it: force in N, maximum depth and h0 in µm, the effective Poisson's
    // ratio. Nothing when the curve has no points.
    bool strelvoMeasurementData(TStrelvoMeasurementData& aData) const;
    // After the page read a project: the measurement and the effective
    // indenter's B and n go to the result page. The classic modulus and
    // hardness stay as the result page read them: they are the stored
    // result, the form's values need not be the ones it was made of.
    void setResultsAndMeasurementData2StrelvoPage(IHandOverStrelvoResult& aPage);
    // Reads the shape inputs when the exp-shaped indenter is chosen (or the
    // shape is one) and the shape holds no B yet; false when they are refused.
    bool readExpShapeIfUnread();

    // Accessors.
    TLoadPageLogicCommonData& commonData() { return fCommonData; }
    const TLoadPageLogicCommonData& commonData() const { return fCommonData; }
    const std::string& getCurveFileName() const { return fKurveFileName; }
    const std::string& getDataFileName() const { return fDataFileName; }
    const std::string& getProjectSection() const { return fPrjSection; }
    void setSectionName(const std::string& aSection) { fPrjSection = aSection; }
    const std::string& getLateralCalibrationDataFileName() const { return fCalibrationDataFileName; }
    void setLateralCalibrationDataFileName(const std::string& aName) { fCalibrationDataFileName = aName; }
    double getLoadedEmodValueInGigaPascal() const { return fLoadedEmod; }
    double getLoadedHardnessValueInGigaPascal() const { return fLoadedHardness; }
    int getLastAAHIndex() const { return fLastaAHindex; }
    double getia() const { return fIA; }
    int getfspinsave() const { return fForceSpinsave; }
    int gethspinsave() const { return fHeightSpinsave; }
    void setfspinsave(int aValue) { fForceSpinsave = aValue; }
    void sethspinsave(int aValue) { fHeightSpinsave = aValue; }
    int getSLUniqueIndex() const { return fSelectLoadControl ? fSelectLoadControl->getUniqueIndex() : 100; }
    int getIKUniqueIndex() const;
    int getFCUniqueIndex() const;
    const TQVCoreCalculation& coreCalculation() const { return fCoreCalc; }
    ILoadPageFormular& form() { return fForm; }

private:
    bool method(bool (TSelectLoadMethodControl::*aQuery)() const) const
    {
        return fSelectLoadControl && (fSelectLoadControl.get()->*aQuery)();
    }
    void report(int aNumber, const std::string& aText = std::string()) const;
    TReportFunc reporter() const;
    void loadIndenterMaterial(IOrvikIniFile& aIni);
    void loadEffectiveInputs(IOrvikIniFile& aIni);
    void loadFitCurveFromIni(IOrvikIniFile& aIni);
    // The curve "curveFile" names: the project's own sections or a ".qvf"
    // (beside the project when relative); 336 and an empty curve on failure.
    void loadMeasuredCurve(IOrvikIniFile& aIni);
    void loadFitCurveInputs(IOrvikIniFile& aIni);
    void loadAAHInputs(IOrvikIniFile& aIni);
    void loadViscousValues(IOrvikIniFile& aIni);
    void loadFittedCurve(IOrvikIniFile& aIni);
    void loadStrelvoLateralInputs(IOrvikIniFile& aIni);
    // A count key checked against [0, kMaxStoredPoints]; nullopt-like -1 with a report.
    int readCount(IOrvikIniFile& aIni, const std::string& aKey, int aDefault) const;
    // A stored select-box index: aDefault, reported, when it is no entry of a box of aCount.
    int readBoxIndex(IOrvikIniFile& aIni, const std::string& aKey, int aDefault, int aCount) const;
    void updateLoadMethodView();
    void selectContactValue(int aIndex);

    ILoadPageFormular& fForm;
    std::shared_ptr<ILoadPageModuleLogic> fModuleLogic;
    bool fIsVoskel = false;
    TLoadPageEnvironment fEnv;
    TLoadPageFiles fFiles;
    std::shared_ptr<ILoadPageMaterialDatabase> fDatabase;
    TQVCoreCalculation fCoreCalc;
    TLoadPageLogicCommonData fCommonData;
    TLoadPageCurveLogic fCurveLogic;
    TFrictionControl fFriction;
    TViscosityValues fViscousValues;

    std::unique_ptr<TSelectLoadMethodControl> fSelectLoadControl;
    std::unique_ptr<TSelectIndenterKindControl> fDefineIndenterKindControl;
    std::unique_ptr<TSelectIndenterKindControl> fImpactKindControl;
    std::unique_ptr<TSelectIndenterKindControl> fDefineSpeedKindControl;
    std::unique_ptr<TSelectIndenterKindControl> fFitCurveKindControl;
    std::unique_ptr<TSelectIndenterKindControl> fCalcFitCurveKindControl;
    std::unique_ptr<TSelectRoughnessKindControl> fRoughnessKindControl;
    TNullSelectIndenterKindControl fNullKindControl;

    std::string fPrjSection = "indenter";
    std::string fKurveFileName;
    std::string fDataFileName;
    std::string fCalibrationDataFileName;
    int fForceSpinsave = 0;
    int fHeightSpinsave = 0;
    int fLastmethodindex = 0;
    int fLastaAHindex = 0;
    double fLoadedHardness = 0.0;
    double fLoadedEmod = 0.0;
    double fIA = 0.0;
    double fIMyIndent = 0.0;
    bool fDuringLoad = false;
    bool fCsmProfileMode = false;
    bool fOneCSMIndenter = false;
    bool fNewLoadMode = true;
    TTimeDepEmodParams fCreepFitResults;
    TShapeParam fShapeClass{kShapeLayers};
    TMeasuredCurve fMeasuredCurve;
    // The measurement table the curve was read from: its file as it was on
    // disk, the units and columns, and the curve's generation then.
    struct TTableRead {
        std::string file;
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        TCurveFactors factors{}, columns{};
        bool operator==(const TTableRead&) const = default;
    };
    std::optional<TTableRead> fTableRead;
    int fTableGeneration = -1;
    const TLoadPageLogic* fTableSource = nullptr;
    static constexpr int kShapeLayers = 10;
};

} // namespace lamivex

/*
 * Puts abstract classes between the load page's calculations and its widgets, with two small
 * structs for grouped values. Numbers, texts and choices come in through the getters; results,
 * graph points and display states go back through the setters. A form is also the target of the
 * Oliver and Pharr call-backs, because ILoadPageFormular derives from IOPMethodCaller. Some
 * defaults forward to another operation, so one override of getFormLoads, isReducedEmodSelected or
 * setForceInNewton serves several callers. The interfaces hold no data themselves, so a value that
 * was set can be read back only from a form that implements both sides.
 */
#pragma once
// The load page form as its logic sees it. The logic (LoadPageLogic) and the
// contact conversions read and write the form's values only through this
// interface; values carry their unit in the name, "text" operations read or
// write an edit's text, unit indexes are those of the form's unit boxes
// (lengths 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm; areas 0 m², 1 mm², 2 µm², 3 nm²;
// moduli 0 TPa, 1 GPa, 2 MPa; hardness 0 N/µm², 1 GPa, 2 MPa).
//
// The operations keep the order of the page's operation table. The pure
// ones are what every form holds; the others answer what a form without
// the control answers: nothing done, false, 0, the empty text. The
// operations with nothing behind them in this edition answer their fixed
// values (calcRadiusAfterClassicOP true, useFitOnUnloadingCurve false, the
// impact angle and yield strength 0, null dialogs).

#include "app/modules/LoadPageValues.h"
#include "app/modules/NullPages.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/LoadPageDialogs.h"
#include "pages/load/SelectBoxControls.h"
#include "pages/load/ShapeInputs.h"

#include <memory>
#include <string>

namespace lamivex {

// A forward declaration is enough, because the class is used below only as a reference parameter.
// Code that calls into it needs its full definition.
class IOrvikIniFile;

// The call-backs of the Oliver and Pharr method objects: the result graph
// (depth, load, time per point) and its fit line.
class IOPMethodCaller {
public:
    // Virtual, so that a form deleted through this base pointer also runs its own destructor.
    virtual ~IOPMethodCaller() = default;
    // ILoadPageFormular overrides none of these eight operations, so they stay pure there and
    // every concrete form has to implement them. Lock and unlock are separate calls with no guard
    // object, so code that leaves early between them must still call the unlock.
    virtual void lockOPMethodResultGraph() = 0;
    virtual void unlockOPMethodResultGraph() = 0;
    // Three doubles in a row: the compiler does not notice swapped arguments, so keep the order
    // depth, load, time.
    virtual void addXY2OPMethodResultGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual void clearOPMethodResultGraph() = 0;
    virtual void lockOPMethodFitLine() = 0;
    virtual void unlockOPMethodFitLine() = 0;
    // A point of the fit line has two coordinates and no time, unlike a point of the result graph.
    virtual void addXY2OPMethodFitLine(double aX, double aY) = 0;
    virtual void clearOPMethodFitLine() = 0;
};

// The call-back of the indenter material line.
class IMaterialInputComponentCaller {
public:
    virtual ~IMaterialInputComponentCaller() = default;
    // Carries no argument: the receiver learns that a material was chosen and has to fetch the
    // choice itself. ILoadPageFormular does not derive from this class, so a form that wants the
    // call must inherit it separately.
    virtual void newMaterialSelected() = 0;
};

// The inclined contact: the two surfaces as functions of x and the width of
// the contact region (µm).
struct TInclinedShapeValues {
    // Both surfaces are kept as function text, not as numbers, so whoever evaluates them has to
    // parse them and deal with the empty default.
    std::string upperSurfaceFunction;
    std::string lowerSurfaceFunction;
    // The default 0 is a region without width. It is what getInclinedShapeValues answers when a
    // form does not override it, together with two empty functions.
    double regionInMicroMeter = 0.0;
};

// The choices of a creep evaluation the user makes.
struct TCreepUserInputs {
    // The same three choices can also be asked for singly through getCreepVariantSelection,
    // getCreepHoldTimeVariantSelection and getCreepSizeValue. The defaults are not linked: a form
    // that overrides just the single getters still answers zeros in this struct.
    int variant = 0;
    int holdTimeVariant = 0;
    double sizeValue = 0.0;
};

// Adding a pure operation here breaks every concrete form until it is implemented there, while one
// with a default body compiles unnoticed and does whatever that body says. Overrides should be
// marked override, since a small difference in the signature would otherwise create a new function
// and leave the default in use.
class ILoadPageFormular : public IOPMethodCaller {
public:
    ~ILoadPageFormular() override = default;

    // Takes one field out of getFormLoads, as the next two do, so overriding getFormLoads is
    // enough to supply all three. Each call builds the whole TFormLoads again; code that needs
    // several of the values from one moment should call getFormLoads once.
    virtual double getTxInNewton() { return getFormLoads().tx; }
    virtual double getTiltingInNewton() { return getFormLoads().tiltingMoment; }
    virtual double getEnteredTiltingAngle() { return getFormLoads().tiltingAngleInDegree; }
    virtual bool useOnlyHertz() = 0;
    virtual void addXYValue2UpperLine(double, double) {}
    virtual void lockUpperLine() {}
    virtual void unlockUpperLine() {}
    virtual void clearUpperLine() {}
    virtual void setLowerProcentMaxValue(int) {}
    virtual void setaunitedittext(const std::string&) {}
    virtual void setActivatedCurveButtons() = 0;
    // Text and unit index belong together: the number in the text is already in the unit of the
    // index. A radius of 1.5 µm is passed as "1.5" with 2, or as "1500" with 3 for nm.
    virtual void setContactRadiusAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setAreaAndUnit(const std::string& aText, int aUnitIndex) = 0;
    // The index counts in the hardness list, not in the length or area list. Index 2 is MPa here,
    // but µm for a radius and µm² for an area, so an index must not be carried from one setter to
    // another.
    virtual void setHardnessAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setaAHcomboboxItemindex(int aIndex) = 0;
    virtual int getaAHComboBoxItemindex() = 0;
    virtual void setAAHDesign(int aIndex) = 0;
    // The contact-radius edit's text; empty when nothing is entered.
    virtual std::string getaunitedittext() = 0;
    virtual void clickClearGraphButton() = 0;
    virtual bool isUseExternMCBchecked() { return false; }
    virtual double getExternMValue() { return 0.0; }
    virtual void updateIndenterKindView() = 0;
    virtual void updateLoadMethodView() = 0;
    virtual void setCreepResultsButtonEnabledAndUpdate(bool) {}
    // Whether the reduced modulus follows a changed contact radius.
    virtual bool recalcAorEr() = 0;
    virtual void fillInputGraphAndAvoidDeadlock() {}
    virtual int getForceTimeInputLinePointCount() { return 0; }
    virtual void setCurveGraphLineNames() {}
    // The form itself.
    virtual ILoadPageFormular* getFormularComponent() { return this; }
    virtual void selectPlasticity() = 0;
    virtual bool useSpeed() { return false; }
    virtual bool useEffectiveHalfSpace() { return false; }
    virtual std::shared_ptr<ILateralLoadCalibrationDialog> getCalibrationPage()
    {
        // Makes a new null dialog on every call and hands its ownership to the caller. The pointer
        // is not null, but nothing set on one answer is found in the next, so a form with a real
        // page must return its own lasting object.
        return std::make_shared<TNullLateralLoadCalibrationDialog>();
    }
    virtual double getSpeedValueInMicroMeterPerSecond() { return 0.0; }
    virtual void setSigmaZZButtonEnabled(bool) {}
    virtual double getStartValue() { return 0.0; }
    // The drop-downs of the select boxes: each answers a new wrapper of one
    // of the form's boxes, owned by the control it is handed to.
    virtual TComboBoxForSelectControlPtr createComboBoxForRoughnessControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForCalcFitCurveControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForFitCurveControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForSelectMethodControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForDefineIndenterControl() = 0;
    // Returns nothing, unlike its neighbours, so no wrapper reaches a control by this way.
    virtual void createComboBoxForOandPControl() {}
    // The default is a null pointer, as for the time depending force control, while the pure ones
    // around it force the form to decide. Test the result before using it.
    virtual TComboBoxForSelectControlPtr createComboBoxForPlasticityControl() { return nullptr; }
    virtual TComboBoxForSelectControlPtr createComboBoxForDefineSpeedControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForImpactControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForTimeDependingForceControl() { return nullptr; }
    virtual int getForceTimeLinePointCount() { return 0; }
    virtual void updateStressGraphs() {}
    virtual void updateTimeDependingForceGraphs() {}
    // Disable and enable form a pair, so a form that implements one needs the other. Between the
    // two calls an early return or exception would skip the enabling.
    virtual void disableDiChangeEvents() {}
    virtual void enableDiChangeEvents() {}
    virtual void drawTimeDependingForceGraph() {}
    virtual void clearTimeDependingGraphs() {}
    virtual void selectForceTimeOption(int) {}
    virtual double getStartTimeValue() { return 0.0; }
    virtual void addXYValue2IndenterLine(double, double) {}
    virtual std::shared_ptr<ITimeDependingForceInputDialog> getTimeDependingForceInputDialog()
    {
        // A separate null dialog for each call, as in getCalibrationPage: it can be used without a
        // null test, but it remembers nothing between calls.
        return std::make_shared<TNullTimeDependingForceInputDialog>();
    }
    virtual double getIndenterEmodInGigaPascal() = 0;
    // Does nothing by default although getIndenterNy is pure. A form that implements just the
    // getter compiles, and a value set here then does not show up when it is read.
    virtual void setIndenterNy(double) {}
    virtual double getIndenterNy() = 0;
    virtual double getC0Value() = 0;
    virtual double getC2Value() = 0;
    virtual double getC4Value() = 0;
    virtual double getC6Value() = 0;
    // The four range getters answer double, but their setters take int. Reading a limit and
    // writing it back drops the fraction: 20.7 is handed over as 20.
    virtual double getNormalLoadLowerFitRangeValue() = 0;
    virtual double getNormalLoadUpperFitRangeValue() = 0;
    virtual double getLateralLoadLowerFitRangeValue() = 0;
    virtual double getLateralLoadUpperFitRangeValue() = 0;
    virtual void setNormalLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setNormalLoadUpperFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadUpperFitRangeValue(int aValue) = 0;
    // The flag picks the pair of limits: true for the lateral load, false for the normal load. The
    // two pairs have separate getters and setters, so changing one does not by itself refresh the
    // other.
    virtual void updateFitPercents(bool aForLateral) = 0;
    virtual void setC0Value(double aValue) = 0;
    virtual void setC2Value(double aValue) = 0;
    virtual void setC4Value(double aValue) = 0;
    virtual void setC6Value(double aValue) = 0;
    virtual int getFitPointsValue() = 0;
    virtual void setRMSLabelCaption(const std::string&) {}
    virtual double getRValueInMicroMeter() { return 0.0; }
    // Answered as text, so the caller can tell an empty edit from an entered 0. The numeric
    // getters with a default 0.0 cannot make that difference.
    virtual std::string getIndAlphaEditText() { return std::string(); }
    virtual double getatildValueInMicroMeter() { return 0.0; }
    virtual std::string getCustomerDefinedIndEditText() { return std::string(); }
    virtual std::string getD0EditText() { return std::string(); }
    virtual std::string getD2EditText() { return std::string(); }
    virtual std::string getD4EditText() { return std::string(); }
    virtual std::string getD6EditText() { return std::string(); }
    // The area function has three parts: text, square root flag and unit index. They are read back
    // through getareaFunctionEdittext, areaFunctionIsSquareRoot and getAreaFuncUnitIndex, whose
    // defaults ignore what was set, so override setters and getters together.
    virtual void setareaFunction(const std::string&) {}
    virtual void setsquareRootAFCheckBoxchecked(bool) {}
    virtual void setAreaFuncUnitIndex(int) {}
    virtual void FillComboBoxes(bool) {}
    // Answers µm whatever the unit box shows, whereas getaunitedittext gives the raw text. The
    // text "500" at unit index 3 (nm) therefore stands for 0.5 here.
    virtual double getContactRadiusInMicrometer() = 0;
    // The friction coefficient while "use friction" is checked, else 0.
    virtual double getFrictionValue() = 0;
    virtual double getEffectiveNy() = 0;
    // Takes GPa, whatever unit the form displays: 0.2 TPa has to be passed as 200. The effective
    // and the reduced modulus have separate setters with the same signature, so a mix-up compiles.
    virtual void setEffectiveEmodInGigaPascal(double aValue) = 0;
    virtual void setReducedEmodInGigaPascal(double aValue) = 0;
    virtual double getReducedEmodInGigaPascal() = 0;
    virtual double getEffectiveEmodInGigaPascal() = 0;
    virtual double getContactAreaInMicroSquaremeter() = 0;
    virtual std::string getFEditText() = 0;
    virtual int getProfAccuSpinEditValue() { return 0; }
    virtual std::string getExpShapedNEditText() { return std::string(); }
    virtual std::string getExpShapedBEditText() { return std::string(); }
    // Not derived from getFrictionValue: a form that implements the value but leaves this default
    // reports a coefficient and false at the same time. The same holds for isFrictionCBChecked.
    virtual bool useFriction() { return false; }
    // A second name for getaAHComboBoxItemindex. Overriding that one moves both answers;
    // overriding this one alone lets them differ.
    virtual int getAAHComboIndex() { return getaAHComboBoxItemindex(); }
    virtual std::shared_ptr<IAreaFunctionInputComponent> getAreaFunctionComponent()
    {
        // Asks the factory function on every call and keeps nothing here. A form whose area
        // function component must keep its entries has to override this and return its own.
        return createAreaFunctionInputComponent();
    }
    // Forwards to setForceInNewton, whose default does nothing, so the force arrives only if the
    // form overrides one of the two. An override of setForceInNewton must not call this one back,
    // or the two would recurse without end unless this one is overridden too.
    virtual void setFInNewton(double aValue) { setForceInNewton(aValue); }
    virtual void clickTakeButtonWithSender(TSender) {}
    virtual void showCalcWindowAndDisableOKButton() {}
    virtual void closeCalcWindowAndEnableOKButton() {}
    virtual void setreducedComboBoxItemIndex(int aIndex) = 0;
    virtual void setEEffUnitEditVisibility(bool aVisible) = 0;
    virtual void setErEffUnitEditVisibility(bool aVisible) = 0;
    virtual bool isEEffUnitEditVisible() = 0;
    virtual void setEEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) = 0;
    virtual void setErEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) = 0;
    virtual void setNEffEditText(const std::string& aText) = 0;
    virtual void settakecibuttonenabled(bool) {}
    virtual bool useFitOnUnloadingCurve() { return false; }
    virtual int getTimeModeSelection() { return 0; }
    // Locking is optional, but adding and clearing points is pure. A form without locking
    // therefore still receives every point, just without the bracket around them.
    virtual void lockHoldTimeTryGraph() {}
    virtual void unlockHoldTimeTryGraph() {}
    virtual void addXY2HoldTimeTryGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual void clearHoldTimeTryGraph() = 0;
    virtual void setOPCEditText(const std::string&) {}
    virtual void setOPXEditText(const std::string&) {}
    virtual void setOPhcEditText(const std::string&) {}
    virtual void setHcLabelCaption(const std::string&) {}
    virtual void setHfLabelCaption(const std::string&) {}
    virtual void setOPhfEditText(const std::string&) {}
    virtual void setStiffnessLabelCaption(const std::string&) {}
    virtual void setStiffnessEditText(const std::string&) {}
    virtual void addXY2OpLine(double, double) {}
    virtual void setOPCLabelCaption(const std::string&) {}
    virtual void setOPEpsEditText(const std::string&) {}
    virtual void addXY2OpEpsLine(double, double) {}
    virtual void clearOpLines() {}
    virtual void drawshape() {}
    // Turns the choice into the box index: reduced modulus selected gives 1, otherwise 0.
    // setreducedComboBoxItemIndex should be given the same numbering, or reading the index after
    // setting it would not match.
    virtual int getReducedComboBoxItemIndex() { return isReducedEmodSelected() ? 1 : 0; }
    virtual void setUseOPResultButtonEnabled(bool) {}
    virtual bool isRunitEditVisible() { return false; }
    virtual std::string getRunitEditText() { return std::string(); }
    virtual void setRunitEditText(const std::string&) {}
    virtual bool isIndAlphaEditVisible() { return false; }
    virtual void setIndAlphaEditText(const std::string&) {}
    virtual bool isATildunitEditVisible() { return false; }
    virtual std::string getATildUnitEditText() { return std::string(); }
    virtual void setATildUnitEditText(const std::string&) {}
    virtual bool isExpShapedPanelVisible() { return false; }
    virtual bool isCustomerDefinedIndEditVisible() { return false; }
    virtual void setTryGraphPointVisibility(bool) {}
    virtual void setMessageLabelFontColor(unsigned) {}
    virtual void setMessageLabelcaption(const std::string&) {}
    virtual void setExpShapedBEdittext(const std::string&) {}
    virtual void setExpShapedNEdittext(const std::string&) {}
    virtual void setH0WithoutOnChange(double) {}
    virtual void setH0UpEditText(const std::string&) {}
    // Answers true, as calcRadiusAfterClassicOP does; the other yes or no defaults with a fixed
    // answer say false. A form without the check box therefore counts as having it checked.
    virtual bool isDrawCompleteCBChecked() { return true; }
    virtual void setIndenterGraphWindowAxisAutoMinMax(bool) {}
    virtual void setCurvePartComps(int) {}
    virtual void setFourIndFitButtonCaption(const std::string&) {}
    virtual void setFourIndFitButtonEnabled(bool) {}
    virtual void refreshIndenterGraphWindow() {}
    virtual bool useR2ForXFit() { return false; }
    virtual bool useR4ForXFit() { return false; }
    virtual bool useR6ForXFit() { return false; }
    virtual bool useR8ForXFit() { return false; }
    virtual bool useElasticXFit() { return false; }
    virtual bool useMultiLevelXFit() { return false; }
    virtual int getCurvePartSpinEditValue() { return 0; }
    virtual int getCurvePartSpinEditMaxValue() { return 0; }
    virtual void setUseR2ForXFit(bool) {}
    virtual void setUseR4ForXFit(bool) {}
    virtual void setUseR6ForXFit(bool) {}
    virtual void setUseR8ForXFit(bool) {}
    virtual void setfitd0labelCaption(const std::string&) {}
    virtual void setfitd2labelCaption(const std::string&) {}
    virtual void setfitd4labelCaption(const std::string&) {}
    virtual void setfitd6labelCaption(const std::string&) {}
    virtual void setfitf0labelCaption(const std::string&) {}
    virtual void setfitf2labelCaption(const std::string&) {}
    virtual void setfitf4labelCaption(const std::string&) {}
    virtual void setfitf6labelCaption(const std::string&) {}
    virtual void setIndenterEmodComboIndex(int aIndex) = 0;
    virtual int getIndenterEModComboIndex() = 0;
    // Indexes count from 0, so the last entry is getIndenterComboBoxCount() - 1 and an empty box
    // has no valid index. To select a material by name, compare the items in that range and pass
    // the match to setIndenterComboBoxItemIndex.
    virtual std::string getIndenterComboBoxItem(int aIndex) = 0;
    virtual int getIndenterComboBoxCount() = 0;
    virtual void setIndenterComboBoxItemIndex(int aIndex) = 0;
    // The index belongs to the modulus list: "1.14" with 0 (TPa) and "1140" with 1 (GPa) are the
    // same modulus, which getIndenterEmodInGigaPascal would answer as 1140.
    virtual void setIndenterEmodAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setIndNEditText(const std::string& aText) = 0;
    virtual void setEKinEditText(const std::string& aText) = 0;
    virtual void setH0EditText(const std::string& aText) = 0;
    virtual void setProfAccuSpinEditText(const std::string& aText) = 0;
    virtual void setfrictionCheckBoxchecked(bool aChecked) = 0;
    virtual void setH0UnitLabelcaption(const std::string& aText) = 0;
    virtual std::string geth0EditText() { return std::string(); }
    virtual void setFitPointsValue(int aValue) = 0;
    virtual bool isReducedEmodSelected() = 0;
    virtual void clearTryGraph() = 0;
    virtual void lockTryGraph() {}
    virtual void unlockTryGraph() {}
    // The try graph of a fit: depth, load and time per point.
    virtual void addXY2TryGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual void refreshPanel() {}
    virtual std::shared_ptr<IIndenterDot> getIndenterDotPage() { return createNullIndenterDot(); }
    // Null by default, whereas getIndenterDotPage answers a null object. The indenter page can be
    // called directly; this one needs a test first.
    virtual std::shared_ptr<ILoadDot> getLoadDotPage() { return nullptr; }
    virtual void showError(int) {}
    virtual double getDepthInMicroMeter() { return 0.0; }
    virtual void drawIndenterShape() = 0;
    virtual void closeShapeIfVisible() {}
    virtual double getProfileStep() { return 0.0; }
    virtual bool isFrictionCBChecked() { return false; }
    virtual double getSurfaceHValueInMicroMeter() { return 0.0; }
    virtual double getIndenterHValueInMicroMeter() { return 0.0; }
    virtual double getSurfaceLambdaValueInMicroMeter() { return 0.0; }
    virtual double getIndenterLambdaValueInMicroMeter() { return 0.0; }
    // The typed contact count under single-asperity roughness; else, and
    // for a text that is no positive integer, 1.
    virtual int getContactAmount() { return 1; }
    virtual void setInputGraphActive(bool) {}
    virtual void clearInputGraph() {}
    virtual void clearForceTimeInputGraph() {}
    virtual void clearIndenterGraph() {}
    // Bounds the index of getTryGraphXValue, getTryGraphYValue and getTryGraphTimeValue: points
    // run from 0 to count - 1. Ask again after clearTryGraph or deleteTryGraphPoint, because an
    // earlier count may then be too large.
    virtual int getTryGraphCount() = 0;
    // The hold time graph has its own points and its own count. Do not use getTryGraphCount as the
    // limit for the getHoldTimeTryGraph values.
    virtual int getHoldTimeTryGraphCount() = 0;
    virtual void copyTryGraphToIndenterGraph() {}
    virtual double getSquareSectionSizeValue() { return 0.0; }
    virtual double getDistanceValue() { return 0.0; }
    // In GPa regardless of the unit box: the text "500" at hardness index 2 (MPa) stands for 0.5.
    virtual double getHardnessValueInGigaPascal() = 0;
    virtual bool isAutoFitH0() { return false; }
    virtual double getH0ValueInMicroMeter() { return 0.0; }
    virtual void setstartEvaluationSpinEditvalue(int) {}
    virtual void setendEvaluationSpinEditvalue(int) {}
    virtual void setstartEvaluationSpinEditMaxvalue(int) {}
    virtual void setendEvaluationSpinEditMaxvalue(int) {}
    virtual void setuseLoadedForceTimeValuesCBchecked(bool) {}
    virtual void seteditCurveButtonenabled(bool) {}
    // The shape, track bar and roughness keys of the active section.
    virtual void loadIndenterParameterInputs(IOrvikIniFile& aIni) = 0;
    virtual INativePanelPtr getPanel() { return nullptr; }
    virtual void selectDefineLoad() = 0;
    virtual void selectDefineComplexStress() = 0;
    virtual void selectDefineIndenter() = 0;
    virtual void selectFitCurve() = 0;
    virtual void selectCalcFitCurve() = 0;
    virtual void selectLoadDots() = 0;
    virtual void selectIndenterDots() = 0;
    virtual void selectDefineSpeed() = 0;
    virtual void SelectImpact() = 0;
    virtual void SelectDropletImpact() = 0;
    virtual void SelectSingleRoughness() = 0;
    // Does nothing by default, like selectMultiParaboloids, while the neighbouring page selections
    // are pure. A form without this page stays on the selection it had, and the caller gets no
    // sign of it.
    virtual void select4IndenterFit() {}
    virtual void selectTimeDependingForce() = 0;
    virtual void selectMultiParaboloids() {}
    virtual void selectOPClassic() = 0;
    virtual void selectOPCreep() = 0;
    virtual void resizePanel(TSender aSender) = 0;
    virtual void setCEditColor(int, unsigned) {}
    virtual void hideQuestionImage() {}
    virtual void showQuestionImage() {}
    virtual void setNewtonLabelCaption(const std::string&) {}
    virtual std::string getareaFunctionEdittext() { return std::string(); }
    virtual bool areaFunctionIsSquareRoot() { return false; }
    virtual int getAreaFuncUnitIndex() { return 0; }
    virtual void ChangeLowerProcentSpinEdit() {}
    virtual void ChangeUpperProcentSpinEdit() {}
    virtual void ChangeEvaluateSpinEdit() {}
    virtual void setLoadPointsCheckBoxChecked(bool) {}
    virtual void unLockInputGraph() {}
    virtual void LockInputGraph() {}
    virtual void unLockForceTimeInputGraph() {}
    virtual void LockForceTimeInputGraph() {}
    virtual void addXY2InputGraph(double, double) {}
    virtual void addXY2ForceTimeInputGraph(double, double) {}
    virtual std::string getLeftAxisCaptionForCurve() { return std::string(); }
    virtual std::string getBottomAxisCaptionForCurve() { return std::string(); }
    virtual void setIndenterGraphWindowBottomAxisCaption(const std::string&) {}
    virtual void setIndenterGraphWindowLeftAxisCaption(const std::string&) {}
    virtual void drawLightSignal(int) {}
    virtual double getTryGraphXValue(int aIndex) = 0;
    virtual double getTryGraphYValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphDepthValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphLoadValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphTimeValue(int aIndex) = 0;
    // The answer -1, like that of getTryGraph, lies outside any numbering from 0, so 0 remains
    // free for a real one. Test for a negative value before using it as an index.
    virtual int getOPFitLine() { return -1; }
    virtual int getTryGraph() { return -1; }
    virtual bool useH0CheckBoxChecked() { return false; }
    virtual void getOPResultsByUserInput() {}
    virtual bool initUserInputAndGetFitResult() { return false; }
    virtual TInclinedShapeValues getInclinedShapeValues() { return {}; }
    virtual std::string getindenterFunctionEditText() { return std::string(); }
    virtual std::string getsampleFunctionEdittext() { return std::string(); }
    virtual void setD0EditText(const std::string&) {}
    virtual void setD2EditText(const std::string&) {}
    virtual void setD4EditText(const std::string&) {}
    virtual void setD6EditText(const std::string&) {}
    virtual bool isFixedContactRadius() { return false; }
    virtual void setCalcIndenterButtonOKCaption(const std::string&) {}
    virtual void setCalcIndenterButtonCancelCaption(const std::string&) {}
    virtual void resetDesignAfterClearedCurve() {}
    virtual void resetDesignBeforeLoad() {}
    // Follows isReducedEmodSelected, as getReducedComboBoxItemIndex does, so the flag and the
    // index agree as long as neither is overridden on its own.
    virtual bool useEr() { return isReducedEmodSelected(); }
    virtual bool isRigidIndenter() { return false; }
    virtual void setDepthLabelCaption(const std::string&) {}
    virtual void setCalcIndenterButtonEnabled(bool) {}
    virtual void setRefineAButtonEnabled(bool) {}
    virtual int getIndenterGraphWindowHeight() { return 0; }
    virtual int getIndenterGraphWindowTop() { return 0; }
    virtual int getIndenterGraphWindowLeft() { return 0; }
    virtual int getIndenterGraphWindowWidth() { return 0; }
    // False means that nothing was saved, which is also the answer of a form that cannot save.
    virtual bool saveGraph() { return false; }
    virtual bool SaveDimensionedPicture(int, int, int, const std::string&) { return false; }
    // The array comes in by non-const reference, so an override may change the caller's points.
    // The default leaves them as they are.
    virtual void FitTryGraphForEmptyCurve(GraphPointArray& /*aPoints*/) {}
    virtual bool isGraphZoomed() { return false; }
    virtual void setH0(double) {}
    // Deleting by index in a loop should run from the last point to the first if the later points
    // move up, as otherwise the next index would skip one.
    virtual void deleteTryGraphPoint(int) {}
    virtual void clickTakeButton() {}
    virtual void clickSigmaZZButton() {}
    virtual void showContactForClassicOP() {}
    virtual void drawContactForInclined() {}
    virtual void drawContactForTip2TipandConforming() {}
    virtual void calcCForTimeDependingForces() {}
    virtual bool speedUpCalculation() { return false; }
    virtual void setFileNameLabel(const std::string& aText) = 0;
    virtual void showFileNameLabel() {}
    virtual void updatePanel() {}
    virtual void scaleTDFCurves() {}
    virtual void clickCheckedTDFRB() {}
    virtual void setUseLoadedForceTimeValuesCBEnabled(bool) {}
    virtual void clickUseLoadedForceTimeValuesCB() {}
    virtual void setInputGraphActivity(bool) {}
    virtual double getCurveGraphYValue(int, int) { return 0.0; }
    virtual double getCurveGraphXValue(int, int) { return 0.0; }
    virtual int getEvaluateSpinEditValue() { return 0; }
    virtual void saveCurveNameSelected(const std::string&) {}
    virtual void clickSigmaZZButtonWithSender(TSender) {}
    virtual double getEKinValue() { return 0.0; }
    virtual void setFixedContactRadius(bool) {}
    virtual bool useFindRootForPlasticity() { return false; }
    virtual void setYieldStrengthValue(double) {}
    virtual void clearYieldStrengthLine() {}
    virtual void lockYieldStrengthLine() {}
    virtual void unLockYieldStrengthLine() {}
    virtual void addXYValues2YieldStrengthLine(double, double) {}
    // This and getCurveCount are const. An override has to repeat the const, otherwise it is a
    // different function and this text is still the one returned through the interface.
    virtual std::string getStep2Message() const { return "step 2: define the load parameters"; }
    virtual void setTryGraphEnabled(bool) {}
    virtual bool calcRadiusAfterClassicOP() { return true; }
    virtual void disableOKButton() {}
    virtual void setCreepHoldTimeMode(int aMode) = 0;
    virtual void setCreepMode(int aMode) = 0;
    virtual void automaticRunAfterExpShapedFitFinished() {}
    virtual bool dontAskAfterExpShapedFit() { return false; }
    virtual bool dontChangePercentsAfterCurveLoad() { return false; }
    // One curve, not 0, so a loop over the curves runs once even on a form without a curve choice.
    // selectCurve does nothing there, which fits a single curve.
    virtual int getCurveCount() const { return 1; }
    virtual void selectCurve(int) {}
    virtual bool useConstantH0ForDirectEmodFit() { return false; }
    virtual bool useConstantNForDirectEmodFit() { return false; }
    virtual bool useConstantBForDirectEmodFit() { return false; }
    // Stays 0 by default even after setCreepMode, which is pure and unconnected to it here. A form
    // that offers creep variants has to implement both.
    virtual int getCreepVariantSelection() { return 0; }
    virtual int getCreepHoldTimeVariantSelection() { return 0; }
    virtual double getCreepSizeValue() { return 0.0; }
    virtual int getKOCStartIndex() { return 0; }
    virtual int getKOCEndIndex() { return 0; }
    virtual double getKOCStartValue() { return 0.0; }
    virtual double getKOCEndValue() { return 0.0; }
    // The default is 0 steps, with start and end also 0. Code that divides the range into steps
    // must handle 0 before the division.
    virtual int getKOCSteps() { return 0; }
    virtual void checkLateralValuesInCurve() = 0;
    virtual bool useLateralCurveValues() = 0;
    virtual double getNormalForcePercentageForAdditionalLateralLoad() { return 0.0; }
    virtual void setValuesBeforeLeavingPage() {}
    virtual void setLateralLoadPosition(int aValue) = 0;
    virtual void setCalibrationValue(double aValue) = 0;
    virtual void setLateralAnimationSteps(int aValue) = 0;
    virtual double getImpactAngle() { return 0.0; }
    virtual double getYieldStrengthValue() { return 0.0; }
    virtual void setIndenterMaterialParams(const TLoadPageIndenterMaterial&) {}
    virtual void setLateralLoadMethodIndex(int aValue) = 0;
    virtual TCreepUserInputs getCreepUserInputs() { return {}; }
    virtual void setUpperLineBorders(double, double) {}
    virtual void setLowerLineBorders(double, double) {}
    virtual bool useSeriesExpShapedFitSelection() { return false; }
    virtual void setUseSeriesExpShapedFitSelection(bool) {}

    // Beside the table: the material entry's name, the force text, the time
    // of a try point.
    virtual void setIndenterMaterialName(const std::string& aName) = 0;
    // Writes the text as it stands, while setForceInNewton takes a number in newtons. Neither
    // calls the other here, so keeping edit and value in step is up to the form.
    virtual void setFEditText(const std::string& aText) = 0;
    // The third part of a point given to addXY2TryGraph, under the same index as its X and Y
    // value. Being pure, it obliges a form to keep the time as well, even if its graph draws only
    // two axes.
    virtual double getTryGraphTimeValue(int aIndex) = 0;
    // The indenter shape inputs, the loads of the force transfer. A form
    // without these answers the defaults.
    virtual TShapeInputs getShapeInputs() { return {}; }
    // After an accepted shape read: the replaced R text, and for roughness
    // the paraboloid kind and the D0 to D6 edits.
    virtual void showShapeOutputs(const TShapeOutputs&) {}
    // Lateral force Tx (N), tilting moment and the entered tilting angle
    // (degrees); the normal force comes from the force edit.
    virtual TFormLoads getFormLoads() { return {}; }
    // The end of the chain from setFInNewton. With this empty body a force from either call is
    // dropped without a message.
    virtual void setForceInNewton(double) {}
};

} // namespace lamivex

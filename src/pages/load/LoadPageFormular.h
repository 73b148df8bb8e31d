#pragma once
// The load page form as its logic sees it. The logic (LoadPageLogic) and the
// contact conversions read and write the form's values only through this
// interface; values carry their unit in the name, "text" operations read or
// write an edit's text, unit indexes are those of the form's unit boxes
// (lengths 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm; areas 0 m², 1 mm², 2 µm², 3 nm²;
// moduli 0 TPa, 1 GPa, 2 MPa; hardness 0 N/µm², 1 GPa, 2 MPa).
//
// The groups follow the page: indenter material, moduli, contact values,
// load and fit inputs, trial graphs, load distribution, lateral inputs, the
// select boxes and the page layouts of the load methods.

#include "pages/load/CalculationHandOver.h"
#include "pages/load/SelectBoxControls.h"
#include "pages/load/ShapeInputs.h"

#include <string>

namespace lamivex {

class IOrvikIniFile;

class ILoadPageFormular {
public:
    virtual ~ILoadPageFormular() = default;

    // The indenter material line.
    virtual double getIndenterEmodInGigaPascal() = 0;
    virtual double getIndenterNy() = 0;
    virtual void setIndenterEmodAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setIndenterEmodComboIndex(int aIndex) = 0;
    virtual int getIndenterEModComboIndex() = 0;
    virtual void setIndNEditText(const std::string& aText) = 0;
    virtual std::string getIndenterComboBoxItem(int aIndex) = 0;
    virtual int getIndenterComboBoxCount() = 0;
    virtual void setIndenterComboBoxItemIndex(int aIndex) = 0;
    virtual void setIndenterMaterialName(const std::string& aName) = 0;

    // Effective and reduced modulus (GPa).
    virtual double getEffectiveNy() = 0;
    virtual double getEffectiveEmodInGigaPascal() = 0;
    virtual double getReducedEmodInGigaPascal() = 0;
    virtual void setEffectiveEmodInGigaPascal(double aValue) = 0;
    virtual void setReducedEmodInGigaPascal(double aValue) = 0;
    virtual bool isReducedEmodSelected() = 0;
    virtual void setreducedComboBoxItemIndex(int aIndex) = 0;
    virtual void setEEffUnitEditVisibility(bool aVisible) = 0;
    virtual void setErEffUnitEditVisibility(bool aVisible) = 0;
    virtual bool isEEffUnitEditVisible() = 0;
    virtual void setEEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) = 0;
    virtual void setErEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) = 0;
    virtual void setNEffEditText(const std::string& aText) = 0;
    // Whether the reduced modulus follows a changed contact radius.
    virtual bool recalcAorEr() = 0;

    // Contact radius, area and hardness and the box that says which is the input.
    virtual void setContactRadiusAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setAreaAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual void setHardnessAndUnit(const std::string& aText, int aUnitIndex) = 0;
    virtual double getContactRadiusInMicrometer() = 0;
    virtual double getContactAreaInMicroSquaremeter() = 0;
    virtual double getHardnessValueInGigaPascal() = 0;
    // The contact-radius edit's text; empty when nothing is entered.
    virtual std::string getaunitedittext() = 0;
    virtual void setaAHcomboboxItemindex(int aIndex) = 0;
    virtual int getaAHComboBoxItemindex() = 0;
    virtual void setAAHDesign(int aIndex) = 0;

    // Friction: the logic's friction value when the check box is checked, else 0.
    virtual double getFrictionValue() = 0;
    virtual void setfrictionCheckBoxchecked(bool aChecked) = 0;

    // Load, depth and fit inputs.
    virtual std::string getFEditText() = 0;
    virtual void setFEditText(const std::string& aText) = 0;
    virtual void setEKinEditText(const std::string& aText) = 0;
    virtual void setH0EditText(const std::string& aText) = 0;
    virtual void setH0UnitLabelcaption(const std::string& aText) = 0;
    virtual void setProfAccuSpinEditText(const std::string& aText) = 0;
    virtual int getFitPointsValue() = 0;
    virtual void setFitPointsValue(int aValue) = 0;
    virtual void setNormalLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setNormalLoadUpperFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadLowerFitRangeValue(int aValue) = 0;
    virtual void setLateralLoadUpperFitRangeValue(int aValue) = 0;
    virtual double getNormalLoadLowerFitRangeValue() = 0;
    virtual double getNormalLoadUpperFitRangeValue() = 0;
    virtual double getLateralLoadLowerFitRangeValue() = 0;
    virtual double getLateralLoadUpperFitRangeValue() = 0;
    virtual void updateFitPercents(bool aForLateral) = 0;
    virtual void setCreepMode(int aMode) = 0;
    virtual void setCreepHoldTimeMode(int aMode) = 0;
    virtual void loadIndenterParameterInputs(IOrvikIniFile& aIni) = 0;
    virtual bool useLateralCurveValues() = 0;

    // The trial graphs of a fit: depth, load and time per point.
    virtual void clearTryGraph() = 0;
    virtual void clearHoldTimeTryGraph() = 0;
    virtual void addXY2TryGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual void addXY2HoldTimeTryGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual int getTryGraphCount() = 0;
    virtual int getHoldTimeTryGraphCount() = 0;
    virtual double getTryGraphXValue(int aIndex) = 0;
    virtual double getTryGraphYValue(int aIndex) = 0;
    virtual double getTryGraphTimeValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphDepthValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphLoadValue(int aIndex) = 0;
    virtual double getHoldTimeTryGraphTimeValue(int aIndex) = 0;
    virtual void clickClearGraphButton() = 0;
    virtual void setActivatedCurveButtons() = 0;
    virtual void setFileNameLabel(const std::string& aText) = 0;

    // The O&P result graph and its fit line.
    virtual void lockOPMethodResultGraph() = 0;
    virtual void unlockOPMethodResultGraph() = 0;
    virtual void addXY2OPMethodResultGraph(double aDepth, double aLoad, double aTime) = 0;
    virtual void clearOPMethodResultGraph() = 0;
    virtual void lockOPMethodFitLine() = 0;
    virtual void unlockOPMethodFitLine() = 0;
    virtual void addXY2OPMethodFitLine(double aX, double aY) = 0;
    virtual void clearOPMethodFitLine() = 0;
    virtual bool useOnlyHertz() = 0;

    // The coefficients of the surface load distribution.
    virtual double getC0Value() = 0;
    virtual double getC2Value() = 0;
    virtual double getC4Value() = 0;
    virtual double getC6Value() = 0;
    virtual void setC0Value(double aValue) = 0;
    virtual void setC2Value(double aValue) = 0;
    virtual void setC4Value(double aValue) = 0;
    virtual void setC6Value(double aValue) = 0;

    // Lateral inputs.
    virtual void setLateralLoadPosition(int aValue) = 0;
    virtual void setCalibrationValue(double aValue) = 0;
    virtual void setLateralAnimationSteps(int aValue) = 0;
    virtual void setLateralLoadMethodIndex(int aValue) = 0;

    // The drop-downs of the select boxes; each answers a new wrapper of one
    // of the form's boxes, owned by the control it is handed to.
    virtual TComboBoxForSelectControlPtr createComboBoxForSelectMethodControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForDefineIndenterControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForImpactControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForDefineSpeedControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForFitCurveControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForCalcFitCurveControl() = 0;
    virtual TComboBoxForSelectControlPtr createComboBoxForRoughnessControl() = 0;

    // The page layouts of the load methods and the layout updates.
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
    virtual void selectTimeDependingForce() = 0;
    virtual void selectPlasticity() = 0;
    virtual void selectOPClassic() = 0;
    virtual void selectOPCreep() = 0;
    virtual void updateIndenterKindView() = 0;
    virtual void updateLoadMethodView() = 0;
    virtual void resizePanel(TSender aSender) = 0;
    virtual void checkLateralValuesInCurve() = 0;
    virtual void drawIndenterShape() = 0;

    // The indenter shape inputs, the loads of the force transfer and the
    // contact amount. A form without these answers the defaults.
    virtual TShapeInputs getShapeInputs() { return {}; }
    // After an accepted shape read: the replaced R text, and for roughness
    // the paraboloid kind and the D0 to D6 edits.
    virtual void showShapeOutputs(const TShapeOutputs&) {}
    // Lateral force Tx (N), tilting moment and the entered tilting angle
    // (degrees); the normal force comes from the force edit.
    virtual TFormLoads getFormLoads() { return {}; }
    virtual void setForceInNewton(double) {}
    virtual int getContactAmount() { return 1; }

    // Answers of operations with nothing behind them in this edition.
    virtual bool useFitOnUnloadingCurve() { return false; }
    virtual bool calcRadiusAfterClassicOP() { return true; }
    virtual double getImpactAngle() { return 0.0; }
    virtual double getYieldStrengthValue() { return 0.0; }
    virtual void setValuesBeforeLeavingPage() {}
    virtual void showContactForClassicOP() {}
    virtual void calcCForTimeDependingForces() {}
};

} // namespace lamivex

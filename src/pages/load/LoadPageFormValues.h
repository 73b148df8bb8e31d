#pragma once
// The load page form without widgets: the texts, unit indexes, box items and
// check states the form would show, held as plain values and answered
// through ILoadPageFormular. Quarnis shows no load page form yet; this holder
// stands in for it so that projects keep their load page values, and it is
// the form the tests drive. A form with widgets puts its controls over the
// same logic.
//
// Layout calls (the select... and update... operations) change nothing;
// each is told to the call observer when one is set.

#include "pages/load/IndenterShapeControls.h"
#include "pages/load/LoadPageFormular.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

class TQVCurve;

// A drop-down held as values: items, selected index, enabled and hidden.
struct TComboBoxValues {
    std::vector<std::string> items;
    int index = -1;
    bool enabled = true;
    bool hidden = false;
    bool dropDownList = false;
};

// A select-box wrapper over held values; it keeps them alive but owns no widget.
class TValuesComboBox : public TComboBoxForSelectControl {
public:
    explicit TValuesComboBox(std::shared_ptr<TComboBoxValues> aBox) : fBox(std::move(aBox)) {}
    int getItemCount() const override { return static_cast<int>(fBox->items.size()); }
    std::string getItemName(int aIndex) const override;
    std::string_view itemNameView(int aIndex, std::string& aBuffer) const override;
    void setEnabled(bool aEnable) override { fBox->enabled = aEnable; }
    void setDropDownListStyle() override { fBox->dropDownList = true; }
    // An index outside the items selects nothing.
    void setActualIndex(int aIndex) override;
    int getActualIndex() const override { return fBox->index; }
    void hide() override { fBox->hidden = true; }
    void addItem(const std::string& aItem) override { fBox->items.push_back(aItem); }
    void takeItem(std::string aItem) override { fBox->items.push_back(std::move(aItem)); }
    void clear() override
    {
        fBox->items.clear();
        fBox->index = -1;
    }
    bool isEnabled() const override { return fBox->enabled; }
    void changeItem(int aIndex, const std::string& aItem) override;

private:
    std::shared_ptr<TComboBoxValues> fBox;
};

// A value edit with its unit box.
struct TUnitText {
    std::string text;
    int unit = 0;
};

struct TTryPoint {
    double depth = 0.0;
    double load = 0.0;
    double time = 0.0;
};

// The limits of a shape track bar and its position.
struct TTrackBarValues {
    std::string up;
    std::string down;
    int pos = 0;
};

// Every value the holder keeps, as the form would show it.
struct TLoadPageFormState {
    // The indenter shape, its track bars and the roughness.
    TUnitText r{"200", 2};
    std::string alpha = "45";
    TUnitText aTild{"5", 2};
    std::string customerFunction = "0.5*r^2";
    std::string b = "1";
    std::string n = "2";
    TTrackBarValues h0Track{"100", "0", 100};
    TTrackBarValues dTracks[4]{
        {"100", "0", 50}, {"1000", "0", 101}, {"10000", "0", 101}, {"1000000", "0", 101}};
    std::string d[4]{"0.02", "0", "0", "0"};
    double roughnessHs = 1.0, roughnessHi = 1.0, roughnessLi = 1.0, roughnessLs = 1.0;
    std::string contactAmount = "1";
    // The inclined contact: the two surfaces as functions of x and the
    // contact region.
    std::string upperSurfaceFunction = "cos(x)";
    std::string lowerSurfaceFunction = "sin(x)";
    TUnitText inclinedRegion{"3", 2};

    std::string indenterName;
    TUnitText indenterE{"1141", 1};
    std::string indenterNy = "0.07";
    std::vector<std::string> indenterMaterials{"Diamond  (E:1141)"};
    int indenterMaterialIndex = 0;
    std::string effectiveNy = "0.208";
    TUnitText effectiveE{"82", 1};
    TUnitText reducedE{"100", 1};
    int reducedIndex = 0;
    bool effectiveVisible = true;
    bool reducedVisible = false;
    TUnitText contactRadius{"1", 2};
    TUnitText area{"0", 2};
    TUnitText hardness{"0", 1};
    int aahIndex = 0;
    int aahDesign = 0;
    bool friction = false;
    double frictionValue = 0.0;
    std::string force = "0.5";
    std::string eKin = "100";
    std::string h0 = "0";
    std::string h0Unit = "µm";
    std::string accuracy = "10";
    int fitPoints = 10;
    int normalLower = 40;
    int normalUpper = 98;
    int lateralLower = 40;
    int lateralUpper = 98;
    int creepMode = 1;
    int creepHoldTimeMode = 8;
    std::vector<TTryPoint> tryGraph;
    std::vector<TTryPoint> holdTimeTryGraph;
    double c0 = 1.0, c2 = 0.0, c4 = 0.0, c6 = 0.0;
    int lateralLoadPosition = 70;
    double calibrationValue = 1.0;
    int lateralAnimationSteps = 11;
    int lateralLoadMethod = 1;
    std::string fileNameLabel;
    bool recalcAorEr = false;
    bool useLateralCurveValues = false;
    // The page's own controls the shell reaches.
    bool homogen = false;
    bool homogenEnabled = false;
    bool selectLoadMethodVisible = true;
    bool frictionControlsEnabled = false;
    bool okEnabled = true;
    bool calcButtonEnabled = true;
    bool refineAEnabled = true;
    bool useOPResultEnabled = true;
    bool drawComplete = true;
    std::string windowCaption;
    std::string messageCaption;
};

class TLoadPageFormValues : public ILoadPageFormular {
public:
    TLoadPageFormValues();

    TLoadPageFormState& state() { return fState; }
    const TLoadPageFormState& state() const { return fState; }
    // The held drop-downs, by the name of the box.
    std::shared_ptr<TComboBoxValues> box(const std::string& aName);
    // Told the name of every layout call.
    void setCallObserver(std::function<void(const std::string&)> aObserver)
    {
        fObserver = std::move(aObserver);
    }

    double getIndenterEmodInGigaPascal() override;
    double getIndenterNy() override;
    void setIndenterEmodAndUnit(const std::string& aText, int aUnitIndex) override;
    void setIndenterEmodComboIndex(int aIndex) override { fState.indenterE.unit = aIndex; }
    int getIndenterEModComboIndex() override { return fState.indenterE.unit; }
    void setIndNEditText(const std::string& aText) override { fState.indenterNy = aText; }
    std::string getIndenterComboBoxItem(int aIndex) override;
    int getIndenterComboBoxCount() override { return static_cast<int>(fState.indenterMaterials.size()); }
    void setIndenterComboBoxItemIndex(int aIndex) override { fState.indenterMaterialIndex = aIndex; }
    void setIndenterMaterialName(const std::string& aName) override { fState.indenterName = aName; }

    double getEffectiveNy() override;
    double getEffectiveEmodInGigaPascal() override;
    double getReducedEmodInGigaPascal() override;
    void setEffectiveEmodInGigaPascal(double aValue) override;
    void setReducedEmodInGigaPascal(double aValue) override;
    bool isReducedEmodSelected() override { return fState.reducedIndex == 1; }
    void setreducedComboBoxItemIndex(int aIndex) override { fState.reducedIndex = aIndex; }
    void setEEffUnitEditVisibility(bool aVisible) override { fState.effectiveVisible = aVisible; }
    void setErEffUnitEditVisibility(bool aVisible) override { fState.reducedVisible = aVisible; }
    bool isEEffUnitEditVisible() override { return fState.effectiveVisible; }
    void setEEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) override
    {
        fState.effectiveE = {aText, aUnitIndex};
    }
    void setErEffUnitEditAndComboText(const std::string& aText, int aUnitIndex) override
    {
        fState.reducedE = {aText, aUnitIndex};
    }
    void setNEffEditText(const std::string& aText) override { fState.effectiveNy = aText; }
    bool recalcAorEr() override { return fState.recalcAorEr; }

    void setContactRadiusAndUnit(const std::string& aText, int aUnitIndex) override
    {
        fState.contactRadius = {aText, aUnitIndex};
    }
    void setAreaAndUnit(const std::string& aText, int aUnitIndex) override
    {
        fState.area = {aText, aUnitIndex};
    }
    void setHardnessAndUnit(const std::string& aText, int aUnitIndex) override
    {
        fState.hardness = {aText, aUnitIndex};
    }
    double getContactRadiusInMicrometer() override;
    double getContactAreaInMicroSquaremeter() override;
    double getHardnessValueInGigaPascal() override;
    std::string getaunitedittext() override { return fState.contactRadius.text; }
    void setaAHcomboboxItemindex(int aIndex) override { fState.aahIndex = aIndex; }
    int getaAHComboBoxItemindex() override { return fState.aahIndex; }
    void setAAHDesign(int aIndex) override;

    // The friction source's value (the held one without a source) while
    // "use friction" is checked, else 0.
    double getFrictionValue() override
    {
        if (!fState.friction)
            return 0.0;
        return fFrictionSource ? fFrictionSource() : fState.frictionValue;
    }
    void setFrictionSource(std::function<double()> aSource) { fFrictionSource = std::move(aSource); }
    bool isFrictionCBChecked() override { return fState.friction; }
    bool useFriction() override { return fState.friction; }
    void setfrictionCheckBoxchecked(bool aChecked) override { fState.friction = aChecked; }

    std::string getFEditText() override { return fState.force; }
    void setFEditText(const std::string& aText) override { fState.force = aText; }
    void setEKinEditText(const std::string& aText) override { fState.eKin = aText; }
    void setH0EditText(const std::string& aText) override { fState.h0 = aText; }
    void setH0UnitLabelcaption(const std::string& aText) override { fState.h0Unit = aText; }
    void setProfAccuSpinEditText(const std::string& aText) override { fState.accuracy = aText; }
    int getFitPointsValue() override { return fState.fitPoints; }
    void setFitPointsValue(int aValue) override { fState.fitPoints = aValue; }
    void setNormalLoadLowerFitRangeValue(int aValue) override { fState.normalLower = aValue; }
    void setNormalLoadUpperFitRangeValue(int aValue) override { fState.normalUpper = aValue; }
    void setLateralLoadLowerFitRangeValue(int aValue) override { fState.lateralLower = aValue; }
    void setLateralLoadUpperFitRangeValue(int aValue) override { fState.lateralUpper = aValue; }
    double getNormalLoadLowerFitRangeValue() override { return fState.normalLower; }
    double getNormalLoadUpperFitRangeValue() override { return fState.normalUpper; }
    double getLateralLoadLowerFitRangeValue() override { return fState.lateralLower; }
    double getLateralLoadUpperFitRangeValue() override { return fState.lateralUpper; }
    void updateFitPercents(bool) override { told("updateFitPercents"); }
    void setCreepMode(int aMode) override { fState.creepMode = aMode; }
    void setCreepHoldTimeMode(int aMode) override { fState.creepHoldTimeMode = aMode; }
    // The shape, track bar and roughness keys of the active section; files
    // without "d0_new" hold the reciprocals of the coefficients.
    void loadIndenterParameterInputs(IOrvikIniFile& aIni) override;
    bool useLateralCurveValues() override { return fState.useLateralCurveValues; }

    void clearTryGraph() override { fState.tryGraph.clear(); }
    void clearHoldTimeTryGraph() override { fState.holdTimeTryGraph.clear(); }
    void addXY2TryGraph(double aDepth, double aLoad, double aTime) override
    {
        fState.tryGraph.push_back({aDepth, aLoad, aTime});
    }
    void addXY2HoldTimeTryGraph(double aDepth, double aLoad, double aTime) override
    {
        fState.holdTimeTryGraph.push_back({aDepth, aLoad, aTime});
    }
    int getTryGraphCount() override { return static_cast<int>(fState.tryGraph.size()); }
    int getHoldTimeTryGraphCount() override { return static_cast<int>(fState.holdTimeTryGraph.size()); }
    double getTryGraphXValue(int aIndex) override { return point(fState.tryGraph, aIndex).depth; }
    double getTryGraphYValue(int aIndex) override { return point(fState.tryGraph, aIndex).load; }
    double getTryGraphTimeValue(int aIndex) override { return point(fState.tryGraph, aIndex).time; }
    double getHoldTimeTryGraphDepthValue(int aIndex) override
    {
        return point(fState.holdTimeTryGraph, aIndex).depth;
    }
    double getHoldTimeTryGraphLoadValue(int aIndex) override
    {
        return point(fState.holdTimeTryGraph, aIndex).load;
    }
    double getHoldTimeTryGraphTimeValue(int aIndex) override
    {
        return point(fState.holdTimeTryGraph, aIndex).time;
    }
    void clickClearGraphButton() override { told("clickClearGraphButton"); }
    void setActivatedCurveButtons() override { told("setActivatedCurveButtons"); }
    void setFileNameLabel(const std::string& aText) override { fState.fileNameLabel = aText; }

    // The O&P result graph is the try line.
    void lockOPMethodResultGraph() override { lockTryGraph(); }
    void unlockOPMethodResultGraph() override { unlockTryGraph(); }
    void addXY2OPMethodResultGraph(double aDepth, double aLoad, double aTime) override
    {
        addXY2TryGraph(aDepth, aLoad, aTime);
    }
    void clearOPMethodResultGraph() override { clearTryGraph(); }
    void lockOPMethodFitLine() override { told("lockOPMethodFitLine"); }
    void unlockOPMethodFitLine() override { told("unlockOPMethodFitLine"); }
    void addXY2OPMethodFitLine(double, double) override { told("addXY2OPMethodFitLine"); }
    void clearOPMethodFitLine() override { told("clearOPMethodFitLine"); }
    bool useOnlyHertz() override { return false; }

    double getC0Value() override { return fState.c0; }
    double getC2Value() override { return fState.c2; }
    double getC4Value() override { return fState.c4; }
    double getC6Value() override { return fState.c6; }
    void setC0Value(double aValue) override { fState.c0 = aValue; }
    void setC2Value(double aValue) override { fState.c2 = aValue; }
    void setC4Value(double aValue) override { fState.c4 = aValue; }
    void setC6Value(double aValue) override { fState.c6 = aValue; }

    void setLateralLoadPosition(int aValue) override { fState.lateralLoadPosition = aValue; }
    void setCalibrationValue(double aValue) override { fState.calibrationValue = aValue; }
    void setLateralAnimationSteps(int aValue) override { fState.lateralAnimationSteps = aValue; }
    void setLateralLoadMethodIndex(int aValue) override { fState.lateralLoadMethod = aValue; }

    TComboBoxForSelectControlPtr createComboBoxForSelectMethodControl() override
    {
        return combo("selectMethod");
    }
    TComboBoxForSelectControlPtr createComboBoxForDefineIndenterControl() override
    {
        return combo("defineIndenter");
    }
    TComboBoxForSelectControlPtr createComboBoxForImpactControl() override { return combo("impact"); }
    TComboBoxForSelectControlPtr createComboBoxForDefineSpeedControl() override
    {
        return combo("defineSpeed");
    }
    TComboBoxForSelectControlPtr createComboBoxForFitCurveControl() override { return combo("fitCurve"); }
    TComboBoxForSelectControlPtr createComboBoxForCalcFitCurveControl() override
    {
        return combo("calcFitCurve");
    }
    TComboBoxForSelectControlPtr createComboBoxForRoughnessControl() override { return combo("roughness"); }

    void selectDefineLoad() override { told("selectDefineLoad"); }
    void selectDefineComplexStress() override { told("selectDefineComplexStress"); }
    void selectDefineIndenter() override { told("selectDefineIndenter"); }
    void selectFitCurve() override { told("selectFitCurve"); }
    void selectCalcFitCurve() override { told("selectCalcFitCurve"); }
    void selectLoadDots() override { told("selectLoadDots"); }
    void selectIndenterDots() override { told("selectIndenterDots"); }
    void selectDefineSpeed() override { told("selectDefineSpeed"); }
    void SelectImpact() override { told("SelectImpact"); }
    void SelectDropletImpact() override { told("SelectDropletImpact"); }
    void SelectSingleRoughness() override { told("SelectSingleRoughness"); }
    void selectTimeDependingForce() override { told("selectTimeDependingForce"); }
    void selectPlasticity() override { told("selectPlasticity"); }
    void selectOPClassic() override { told("selectOPClassic"); }
    void selectOPCreep() override { told("selectOPCreep"); }
    void updateIndenterKindView() override { told("updateIndenterKindView"); }
    void updateLoadMethodView() override { told("updateLoadMethodView"); }
    void resizePanel(TSender) override { told("resizePanel"); }
    void checkLateralValuesInCurve() override { told("checkLateralValuesInCurve"); }
    void drawIndenterShape() override { told("drawIndenterShape"); }

    // Shape inputs, loads and contact amount, held as values.
    // The shape texts of the held values (R in µm), unless set through
    // shapeInputs().
    TShapeInputs getShapeInputs() override;
    void showShapeOutputs(const TShapeOutputs& aOutputs) override { fShapeOutputs = aOutputs; }
    TFormLoads getFormLoads() override { return fFormLoads; }
    // The roughness inputs' contact count: below 1 or unreadable counts as 1.
    int getContactAmount() override { return contactAmountFromText(fState.contactAmount); }
    TShapeInputs& shapeInputs()
    {
        fShapeInputsGiven = true;
        return fShapeInputs;
    }
    const TShapeOutputs& shapeOutputs() const { return fShapeOutputs; }
    TFormLoads& formLoads() { return fFormLoads; }
    void setContactAmount(int aValue) { fState.contactAmount = std::to_string(aValue); }

    // The controls of the operations the shell calls on the page; held as
    // values here, a form with widgets shows them.
    bool isDrawCompleteCBChecked() override { return fState.drawComplete; }
    bool useEffectiveHalfSpace() override { return fState.homogen; }
    void settakecibuttonenabled(bool aEnabled) override { fState.okEnabled = aEnabled; }
    void disableOKButton() override { settakecibuttonenabled(false); }
    void setCalcIndenterButtonEnabled(bool aEnabled) override { fState.calcButtonEnabled = aEnabled; }
    void setRefineAButtonEnabled(bool aEnabled) override { fState.refineAEnabled = aEnabled; }
    void setUseOPResultButtonEnabled(bool aEnabled) override { fState.useOPResultEnabled = aEnabled; }
    void setMessageLabelcaption(const std::string& aText) override { fState.messageCaption = aText; }
    void setIndenterNy(double aValue) override;
    std::string geth0EditText() override { return fState.h0; }
    std::string getD0EditText() override { return fState.d[0]; }
    std::string getD2EditText() override { return fState.d[1]; }
    std::string getD4EditText() override { return fState.d[2]; }
    std::string getD6EditText() override { return fState.d[3]; }
    void setD0EditText(const std::string& aText) override { fState.d[0] = aText; }
    void setD2EditText(const std::string& aText) override { fState.d[1] = aText; }
    void setD4EditText(const std::string& aText) override { fState.d[2] = aText; }
    void setD6EditText(const std::string& aText) override { fState.d[3] = aText; }
    std::string getExpShapedNEditText() override { return fState.n; }
    std::string getExpShapedBEditText() override { return fState.b; }
    // Unreadable texts give B 1 and n 2.
    void setExpShapedBEdittext(const std::string& aText) override;
    void setExpShapedNEdittext(const std::string& aText) override;
    std::string getIndAlphaEditText() override { return fState.alpha; }
    std::string getCustomerDefinedIndEditText() override { return fState.customerFunction; }
    std::string getRunitEditText() override { return fState.r.text; }
    void setRunitEditText(const std::string& aText) override { fState.r.text = aText; }
    void setIndAlphaEditText(const std::string& aText) override { fState.alpha = aText; }
    std::string getATildUnitEditText() override { return fState.aTild.text; }
    void setATildUnitEditText(const std::string& aText) override { fState.aTild.text = aText; }
    double getRValueInMicroMeter() override;
    double getatildValueInMicroMeter() override;
    void setaunitedittext(const std::string& aText) override { fState.contactRadius.text = aText; }
    std::string getindenterFunctionEditText() override { return fState.upperSurfaceFunction; }
    std::string getsampleFunctionEdittext() override { return fState.lowerSurfaceFunction; }
    double getSurfaceHValueInMicroMeter() override { return fState.roughnessHs; }
    double getIndenterHValueInMicroMeter() override { return fState.roughnessHi; }
    double getSurfaceLambdaValueInMicroMeter() override { return fState.roughnessLs; }
    double getIndenterLambdaValueInMicroMeter() override { return fState.roughnessLi; }
    double getEKinValue() override;
    void setFInNewton(double aValue) override;
    void updateStressGraphs() override { told("updateStressGraphs"); }
    void clickSigmaZZButton() override { told("clickSigmaZZButton"); }

    // The form's side of page operations that are not the logic's. A form
    // with widgets shows or runs them; the held values only keep them.
    virtual bool isSenderTakeButton(TSender) const { return false; }
    // The OK button: true when the inputs were handed over.
    virtual bool clickOKButton(TSender) { return false; }
    virtual void disableRefineAButton() { setRefineAButtonEnabled(false); }
    // "use effective half space": lg 1 checks it, lg above 1 enables it.
    virtual void setHomogenCheckBox(int aLg);
    virtual void checkAndClickHomogenCheckBox() {}
    virtual void enableComponentsForEffectiveMode() {}
    virtual void setSelectLoadMethodVisibility(bool aVisible) { fState.selectLoadMethodVisible = aVisible; }
    virtual bool getSelectLoadMethodVisibility() { return fState.selectLoadMethodVisible; }
    virtual void setWindowCaption(const std::string& aText) { fState.windowCaption = aText; }
    virtual void setFrictionControlsEnabled(bool aEnabled) { fState.frictionControlsEnabled = aEnabled; }
    // The page shown as a dialog; aYesProc runs only for Yes. Never shown here.
    virtual void showPageModal(std::function<void()>) {}
    // Whether the project's material has used layers.
    virtual bool hasLayeredMaterial() const { return false; }
    // The series pages hold several curves.
    virtual void setCurveCount(int) {}
    // The continuous-stiffness mode: the try and input lines emptied, the
    // force and h0 track-bar inputs swapped for the profile series.
    virtual void showCSMMode(bool, bool) { fState.tryGraph.clear(); }
    // "load curve" with its dialogs; true when a curve was taken.
    virtual bool loadCurveButtonClick() { return false; }
    // How a file that is no curve file is read (nothing read here), and
    // what is shown after the page's curve changed.
    using TCurveFileImport = std::function<bool(TQVCurve&, const std::string&)>;
    virtual TCurveFileImport curveImport() { return nullptr; }
    virtual void curveChanged() { told("curveChanged"); }

private:
    void told(const char* aCall)
    {
        if (fObserver)
            fObserver(aCall);
    }
    TComboBoxForSelectControlPtr combo(const std::string& aName);
    static TTryPoint point(const std::vector<TTryPoint>& aPoints, int aIndex);

    TLoadPageFormState fState;
    std::function<double()> fFrictionSource;
    std::vector<std::pair<std::string, std::shared_ptr<TComboBoxValues>>> fBoxes;
    std::function<void(const std::string&)> fObserver;
    TShapeInputs fShapeInputs;
    bool fShapeInputsGiven = false;
    TShapeOutputs fShapeOutputs;
    TFormLoads fFormLoads;
};

} // namespace lamivex

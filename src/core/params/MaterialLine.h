#pragma once
// The logic of one line of the material page: the values of one layer (or
// of the substrate) as the user sees them, with the line's use and
// selection state. Every setter stores its value and then calls a view hook;
// the hooks are empty here and overridden by the page's line form.

#include <cstdint>
#include <string>

namespace lamivex {

// The material page as owner of its lines.
class IMaterialLineParent {
public:
    virtual ~IMaterialLineParent() = default;
    // The number of layer lines the page allows; a line with a higher index
    // cannot be used.
    virtual int getUsableLayerCount() const = 0;
    // The line's commands to the page; the page answers each.
    virtual void checkLayerSelectionAfterEnableDisable(int /*aIdx*/, bool /*aValue*/) {}
    virtual void setViscousParameters(int /*aIdx*/) {}
    // aCalcType: 0 modulus, 1 intrinsic stress x, 2 intrinsic stress y.
    virtual void setGradientParameters(int /*aIdx*/, int /*aCalcType*/) {}
    virtual void selectLayer(int /*aIndex*/, bool /*aForceSelection*/) {}
    virtual void showAddIntrinsicStressesDialog() {}
    virtual void showHardnessColumns() {}
    virtual void showYieldStrengthColumns() {}
    virtual void heightWasChanged() {}
};

// Which inputs of a line are missing.
struct TMissingLayerValue {
    bool ny = false;
    bool emod = false;
    bool inx = false;
    bool iny = false;
    bool height = false;
};

class IQVMaterialLine {
public:
    virtual ~IQVMaterialLine() = default;
    virtual void init(int aIndex, IMaterialLineParent* aCaller) = 0;
    virtual int getLineIndex() const = 0;
    virtual void setThicknessValueInMicroMeter(double aValue) = 0;
    virtual double getThicknessValueInMicroMeter() const = 0;
    virtual void setUseLayerValue(bool aUse) = 0;
    virtual bool useThisLayer() const = 0;
    virtual void setLayerSelection(bool aSelected) = 0;
    virtual bool isLayerSelected() const = 0;
    virtual bool isLayerSelectionPossible() const = 0;
    virtual bool canBeUsed() const = 0;
    virtual void setEmodValueInGigaPascal(double aValue) = 0;
    virtual void setEmodValueAsText(const std::string& aEmod) = 0;
    virtual double getEmodValueInGigaPascal() const = 0;
    virtual void setNyValue(double aNy) = 0;
    virtual void setNyValueAsText(const std::string& aNy) = 0;
    virtual double getNyValue() const = 0;
    virtual void setIntrinsicStressXXValueInGigaPascal(double aValue) = 0;
    virtual void setIntrinsicStressYYValueInGigaPascal(double aValue) = 0;
    virtual void setIntrinsicStressZZValueInGigaPascal(double aValue) = 0;
    virtual void setIntrinsicStressXZValueInGigaPascal(double aValue) = 0;
    virtual void setIntrinsicStressXYValueInGigaPascal(double aValue) = 0;
    virtual void setIntrinsicStressYZValueInGigaPascal(double aValue) = 0;
    virtual double getIntrinsicStressXXValueInGigaPascal() const = 0;
    virtual double getIntrinsicStressYYValueInGigaPascal() const = 0;
    virtual double getIntrinsicStressZZValueInGigaPascal() const = 0;
    virtual double getIntrinsicStressXZValueInGigaPascal() const = 0;
    virtual double getIntrinsicStressXYValueInGigaPascal() const = 0;
    virtual double getIntrinsicStressYZValueInGigaPascal() const = 0;
    virtual void setmaxvmisesValueinGigaPascal(double aValue, bool aDuringLoad) = 0;
    virtual void setmaxtensilestressValueInGigaPascal(double aValue, bool aDuringLoad) = 0;
    virtual void setmaxhydrostaticpressureValueInGigaPascal(double aValue, bool aDuringLoad) = 0;
    virtual void setMaxVMisesValueAsText(const std::string& aValue, bool aDuringLoad) = 0;
    virtual void setMaxTensileValueAsText(const std::string& aValue, bool aDuringLoad) = 0;
    virtual void setMaxHydrostaticValueAsText(const std::string& aValue, bool aDuringLoad) = 0;
    virtual std::string getMaxVMisesValueAsText() const = 0;
    virtual std::string getMaxTensileStressValueAsText() const = 0;
    virtual std::string getMaxHydroStaticPressureValueAsText() const = 0;
    virtual double getYieldStrengthInGigaPascal() const = 0;
    virtual bool checkInputs() = 0;
    virtual int getMaterialCount() const = 0;
    virtual std::string getMaterialName(int aIndex) const = 0;
    virtual std::string getSelectedMaterialName() const = 0;
    virtual void setSelectedMaterialIndex(int aIndex) = 0;
    virtual int getSelectedMaterialIndex() const = 0;
    virtual int getLineHeight() const = 0;
};

class TMaterialLine : public IQVMaterialLine {
public:
    TMaterialLine() = default;

    void init(int aIndex, IMaterialLineParent* aCaller) override;
    // "substrate:" for 0, otherwise the layer name, a blank, the index and ":".
    void createLineName(int aIndex);
    int getLineIndex() const override { return fLineIndex; }

    void setThicknessValueInMicroMeter(double aValue) override;
    double getThicknessValueInMicroMeter() const override { return fThicknessValue; }
    void setUseLayerValue(bool aUse) override;
    bool useThisLayer() const override { return fUseLayer; }
    // Only once selection is possible (after init).
    void setLayerSelection(bool aSelected) override;
    // Stores the flag without hook and without looking at the possibility.
    void setIsSelected(bool aSelected) { fIsSelected = aSelected; }
    bool isLayerSelected() const override { return fIsSelected; }
    bool isLayerSelectionPossible() const override { return fCanBeSelected; }
    bool canBeUsed() const override { return fUsagePossible; }

    void setEmodValueInGigaPascal(double aValue) override;
    // Read with "." or ","; a text that is no number raises ConvertError.
    void setEmodValueAsText(const std::string& aEmod) override;
    double getEmodValueInGigaPascal() const override { return fEmodValue; }
    void setNyValue(double aNy) override;
    void setNyValueAsText(const std::string& aNy) override;
    double getNyValue() const override { return fNyValue; }

    void setIntrinsicStressXXValueInGigaPascal(double aValue) override;
    void setIntrinsicStressYYValueInGigaPascal(double aValue) override;
    void setIntrinsicStressZZValueInGigaPascal(double aValue) override;
    void setIntrinsicStressXZValueInGigaPascal(double aValue) override;
    void setIntrinsicStressXYValueInGigaPascal(double aValue) override;
    void setIntrinsicStressYZValueInGigaPascal(double aValue) override;
    double getIntrinsicStressXXValueInGigaPascal() const override { return fIntrinsicXXValue; }
    double getIntrinsicStressYYValueInGigaPascal() const override { return fIntrinsicYYValue; }
    double getIntrinsicStressZZValueInGigaPascal() const override { return fIntrinsicZZValue; }
    double getIntrinsicStressXZValueInGigaPascal() const override { return fIntrinsicXZValue; }
    double getIntrinsicStressXYValueInGigaPascal() const override { return fIntrinsicXYValue; }
    double getIntrinsicStressYZValueInGigaPascal() const override { return fIntrinsicYZValue; }

    // With aDuringLoad the link to the page is removed while the hook runs.
    void setmaxvmisesValueinGigaPascal(double aValue, bool aDuringLoad) override;
    void setmaxtensilestressValueInGigaPascal(double aValue, bool aDuringLoad) override;
    void setmaxhydrostaticpressureValueInGigaPascal(double aValue, bool aDuringLoad) override;
    // A text that is no number stores 0.
    void setMaxVMisesValueAsText(const std::string& aValue, bool aDuringLoad) override;
    // Store only; no hook.
    void setMaxTensileValueAsText(const std::string& aValue, bool aDuringLoad) override;
    void setMaxHydrostaticValueAsText(const std::string& aValue, bool aDuringLoad) override;
    std::string getMaxVMisesValueAsText() const override;
    std::string getMaxTensileStressValueAsText() const override;
    std::string getMaxHydroStaticPressureValueAsText() const override;
    double getYieldStrengthInGigaPascal() const override { return fMaxVMisesValue; }
    double getMaxVMisesValueInGigaPascal() const { return fMaxVMisesValue; }
    double getMaxTensileValueInGigaPascal() const { return fMaxTensileValue; }
    double getMaxHydroStaticValueInGigaPascal() const { return fMaxHydroStaticValue; }

    // The five input checks in order, stopping at the first false.
    bool checkInputs() override;
    int getMaterialCount() const override { return 0; }
    std::string getMaterialName(int) const override { return {}; }
    std::string getSelectedMaterialName() const override { return {}; }
    void setSelectedMaterialIndex(int) override {}
    int getSelectedMaterialIndex() const override { return -1; }
    int getLineHeight() const override { return 0; }

    // Design operations of the line form; nothing happens here.
    virtual void updateNameView(const std::string&) {}
    virtual void setViscosityDesign(bool) {}
    virtual void setThicknessCaption(const std::string&) {}
    virtual void setEmodGradientDesign(bool) {}
    virtual void setIntrinsicXGradientDesign(bool) {}
    virtual void setIntrinsicYGradientDesign(bool) {}
    virtual void fillComboBoxes() {}
    virtual void setFixSelection(bool) {}
    virtual void setFixUsage(bool) {}
    virtual void disableSelection() {}
    virtual void highLightMissingValues(const TMissingLayerValue&) {}
    virtual void hideDataBaseValue() {}
    virtual void showDataBaseValue() {}
    virtual void disableAllInputs() {}
    virtual void showAdditionalIntrinsicStressButton(bool) {}
    virtual void disableInYFormulaButton() {}
    virtual void disableInXFormulaButton() {}
    virtual void hideIntrinsicStressInputs() {}
    virtual void disableIntrinsicStressInputs() {}
    virtual void showYieldStrengthValue(bool) {}
    virtual void setTopPosition(int) {}
    virtual void showIntrinsicStressInputs() {}
    virtual void setLineColor(std::uint32_t) {}
    virtual void setLayerVisibility(bool) {}

    IMaterialLineParent* getCaller() const { return fCaller; }

protected:
    // View hooks, called with the stored value.
    virtual void showThicknessValue(double) {}
    virtual void setLayerUsageDesign(bool) {}
    virtual void showLayerSelection(bool) {}
    virtual void showEmodValue(double) {}
    virtual void showIntrinsicXXValue(double) {}
    virtual void showIntrinsicYYValue(double) {}
    virtual void showIntrinsicZZValue(double) {}
    virtual void showIntrinsicXZValue(double) {}
    virtual void showIntrinsicXYValue(double) {}
    virtual void showIntrinsicYZValue(double) {}
    virtual void showNyValue(double) {}
    virtual void showVMisesValue(double) {}
    virtual void showTensileValue(double, bool) {}
    virtual void showHydrostaticValue(double, bool) {}
    virtual void hideUsageForSubstrate() {}
    virtual void disableUsage() {}
    virtual void hideThicknessForSubstrate() {}
    virtual bool checkInputPart1() { return false; }
    virtual bool checkInputPart2() { return false; }
    virtual bool checkInputPart3() { return false; }
    virtual bool checkIntrinsicXXInput() { return false; }
    virtual bool checkIntrinsicYYInput() { return false; }

    std::string fLayerName;

private:
    // Runs a hook with the page link removed when aDuringLoad is set.
    template <class F> void withoutCallerWhile(bool aDuringLoad, F aHook);

    double fThicknessValue = 0;
    double fEmodValue = 0;
    double fNyValue = 0;
    double fMaxVMisesValue = 0;
    double fMaxTensileValue = 0;
    double fMaxHydroStaticValue = 0;
    bool fUseLayer = false;
    bool fIsSelected = false;
    bool fCanBeSelected = false;
    double fIntrinsicXXValue = 0, fIntrinsicYYValue = 0, fIntrinsicZZValue = 0;
    double fIntrinsicXZValue = 0, fIntrinsicXYValue = 0, fIntrinsicYZValue = 0;
    int fLineIndex = 0;
    bool fUsagePossible = false;
    bool fSelectionPossible = false;
    IMaterialLineParent* fCaller = nullptr;
};

} // namespace lamivex

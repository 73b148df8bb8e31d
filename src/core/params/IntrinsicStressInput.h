#pragma once
// The complex intrinsic stress input: one intrinsic stress per coating layer
// with the sample dimensions (substrate thickness, x and y size), kept by a
// logic object, shown by a form and offered to the material page by a unit.
// This edition has no such window: the unit uses the null form.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;
class IIntrinsicStressAndDimensionInputLogic;

class IIntrinsicStressAndDimensionInputFormular {
public:
    virtual ~IIntrinsicStressAndDimensionInputFormular() = default;
    virtual void setLogicClass(IIntrinsicStressAndDimensionInputLogic* aLogic) = 0;
    virtual void showFormModal() = 0;
    virtual void updateForm() = 0;
};

using IIntrinsicStressAndDimensionInputFormularPtr =
    std::shared_ptr<IIntrinsicStressAndDimensionInputFormular>;

// The form that answers every call with the default and shows nothing.
IIntrinsicStressAndDimensionInputFormularPtr createNullIntrinsicStressAndDimensionInputFormular();

class IIntrinsicStressAndDimensionInputLogic {
public:
    virtual ~IIntrinsicStressAndDimensionInputLogic() = default;
    virtual void setThicknessValue(double aValue) = 0;
    virtual void setXValue(double aValue) = 0;
    virtual void setYValue(double aValue) = 0;
    virtual void setStressValue(int aIdx, double aValue) = 0;
    virtual double getThicknessValue() const = 0;
    virtual double getXValue() const = 0;
    virtual double getYValue() const = 0;
    virtual double getStressValue(int aIdx) const = 0;
};

class TIntrinsicStressAndDimensionInputLogic : public IIntrinsicStressAndDimensionInputLogic {
public:
    // One stress slot per possible layer (aLayerCount, at least 0).
    explicit TIntrinsicStressAndDimensionInputLogic(int aLayerCount);

    void setFormular(IIntrinsicStressAndDimensionInputFormularPtr aForm);

    void setThicknessValue(double aValue) override { fThickness = aValue; }
    void setXValue(double aValue) override { fX = aValue; }
    void setYValue(double aValue) override { fY = aValue; }
    // Layer aIdx (1..layer count); other indexes are ignored.
    void setStressValue(int aIdx, double aValue) override;
    double getThicknessValue() const override { return fThickness; }
    double getXValue() const override { return fX; }
    double getYValue() const override { return fY; }
    // 0 for the substrate (0) and for an index beyond the layers.
    double getStressValue(int aIdx) const override;
    int getLayerCount() const { return static_cast<int>(fStresses.size()); }

    void loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection);
    void saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection) const;

private:
    IIntrinsicStressAndDimensionInputFormularPtr formular;
    double fThickness = 200;
    double fX = 10000;
    double fY = 10000;
    ExtNArray fStresses;
};

class IIntrinsicStressAndDimensionInputUnit {
public:
    virtual ~IIntrinsicStressAndDimensionInputUnit() = default;
};

class TIntrinsicStressAndDimensionInputUnit : public IIntrinsicStressAndDimensionInputUnit {
public:
    // Stress slots for the application's maximum layer count.
    TIntrinsicStressAndDimensionInputUnit();
    explicit TIntrinsicStressAndDimensionInputUnit(int aLayerCount);

    double getEnteredStressValueInGPa(int aLayer) const { return fLogic->getStressValue(aLayer); }
    double getSubstrateThicknessValueInMicroMeter() const { return fLogic->getThicknessValue(); }
    double getXSizeValueInMicroMeter() const { return fLogic->getXValue(); }
    double getYSizeValueInMicroMeter() const { return fLogic->getYValue(); }
    void loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection)
    {
        fLogic->loadInputs(aIniLoad, aSection);
    }
    void saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection) const
    {
        fLogic->saveInputs(aIniSave, aSection);
    }
    void showWindow();
    TIntrinsicStressAndDimensionInputLogic& getLogic() { return *fLogic; }

private:
    IIntrinsicStressAndDimensionInputFormularPtr fFormular;
    std::unique_ptr<TIntrinsicStressAndDimensionInputLogic> fLogic;
};

// False: the complex intrinsic stress window is a null object here.
bool isComplexIntrinsicStressInputImplemented();

} // namespace lamivex

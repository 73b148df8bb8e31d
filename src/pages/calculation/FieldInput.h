#pragma once
// The calculation region input: start, end and point count along x, y and z,
// the coordinates shown in one length unit for the whole box (index 0 m,
// 1 mm, 2 µm, 3 nm). TFieldInputLogic reads, checks, converts and fills the
// nine values through IFieldInputFormular; TFieldInputTexts holds the nine
// edit texts and the unit index without any widget, for the form and the
// tests. Regions handed in and out in micrometres are TRegionInputs.

#include "core/base/LamivexTypes.h"
#include "persistence/CalculationSetting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace lamivex {

// The largest number of values (points x components x (steps + 1)) a
// calculation may allocate for its result field; larger regions are refused
// before any storage is sized.
constexpr std::int64_t kMaxCalculationFieldValues = std::int64_t{1} << 28;
// The value components of a calculated result field.
constexpr int kCalculationFieldComponents = 28;

// Whether a region of these counts, with aAniSteps animation steps, fits
// kMaxCalculationFieldValues (every count at least 1).
bool regionFitsCalculationField(std::int32_t aXn, std::int32_t aYn, std::int32_t aZn, int aAniSteps = 0);

// What the region logic calls on its form. The getters convert the edit's
// current text and raise ConvertError when it holds no number.
class IFieldInputFormular {
public:
    virtual ~IFieldInputFormular() = default;
    virtual void setX1Value(double v) = 0;
    virtual void setX2Value(double v) = 0;
    virtual void setXNValue(std::int32_t v) = 0;
    virtual void setY1Value(double v) = 0;
    virtual void setY2Value(double v) = 0;
    virtual void setYNValue(std::int32_t v) = 0;
    virtual void setZ1Value(double v) = 0;
    virtual void setZ2Value(double v) = 0;
    virtual void setZNValue(std::int32_t v) = 0;
    // Selects the unit and converts the six coordinates so that the box
    // stays the same.
    virtual void setLengthComboIndexAndSelect(int aIndex) = 0;
    virtual double getX1Value() = 0;
    virtual double getX2Value() = 0;
    virtual std::int32_t getXNValue() = 0;
    virtual double getY1Value() = 0;
    virtual double getY2Value() = 0;
    virtual std::int32_t getYNValue() = 0;
    virtual double getZ1Value() = 0;
    virtual double getZ2Value() = 0;
    virtual std::int32_t getZNValue() = 0;
    virtual int getLengthComboIndex() = 0;
    // Every empty edit gets its default text.
    virtual void checkEmptyInputs() = 0;
};

// The owner of the region input, told when the user changed a value.
class IFieldInputParent {
public:
    virtual ~IFieldInputParent() = default;
    virtual void fieldInputChanged() = 0;
};

// The region input as the calculation page and its logic see it.
class IFieldInput {
public:
    virtual ~IFieldInput() = default;
    virtual TRegionInputs getValuesInMicroMeter() = 0;
    virtual void setValuesInMicroMeter(const TRegionInputs& aRegion) = 0;
    // True when the region is usable; else one numbered input error.
    virtual bool checkRange(bool aForceXYValues) = 0;
    virtual TRegionInputs getValues() = 0;
    virtual double getMaxInput() = 0;
    virtual void loadValuesFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection) = 0;
    virtual void setStandardValues(const TCalculationSetting& aSetting,
                                   const TCalcPageRounding& aRounding) = 0;
    virtual void disableYInputs() = 0;
    virtual bool isXZDefined() = 0;
    virtual void disableAllInputs() = 0;
};

// Micrometres per shown unit: 10^(6 - 3u), exact.
double lengthUnitToMicroMeter(int aUnitIndex);

// A region as a section stores it: the shown unit and the values in it.
struct TStoredRegion {
    int unitIndex = 2;
    TRegionInputs shown;
    TRegionInputs inMicroMeter() const;
};
// "lengthunit" and "x1" ... "zn" of aSection (the section becomes active).
TStoredRegion readStoredRegion(IOrvikIniFile& aIniLoad, const std::string& aSection);

class TFieldInputLogic {
public:
    explicit TFieldInputLogic(IFieldInputFormular& aFormular) : fFormular(aFormular) {}

    // Applies the single-point rule to the shown values (x2 := x1 when
    // xn = 1, and so on), then reads them in the shown unit.
    TRegionInputs getValues();
    TRegionInputs getValuesInMicroMeter();
    void setValuesInMicroMeter(const TRegionInputs& aRegion);
    double getMaxInput();
    bool checkRange(bool aForceXYValues);
    void loadValuesFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection);
    // Shows a region read from a section; a box of six zeros gets x2 = 1.
    void showStoredRegion(const TStoredRegion& aStored);
    // The region of a calculation setting for contact radius aA and total
    // coating thickness aH (µm); z2 := 2a in fit-layer-height mode.
    void setStandardValues(const TCalculationSetting& aSetting, const TCalcPageRounding& aRounding, double aA,
                           double aH, bool aFitLayerHeightMode);
    bool isXZDefined();

private:
    void show(const TRegionInputs& aRegion);
    IFieldInputFormular& fFormular;
};

// The nine edit texts and the selected unit of the region input. Numbers are
// written in the general format with up to 15 digits and the program's
// decimal separator.
class TFieldInputTexts : public IFieldInputFormular {
public:
    enum Edit { X1, X2, XN, Y1, Y2, YN, Z1, Z2, ZN };
    TFieldInputTexts();

    const std::string& text(Edit aEdit) const { return fTexts[aEdit]; }
    void setText(Edit aEdit, const std::string& aText)
    {
        fTexts[aEdit] = aText;
        forgetNumber(aEdit);
    }
    // Only selects the unit: the shown numbers are then read in it.
    void selectUnitIndex(int aIndex) { fUnitIndex = aIndex; }

    void setX1Value(double v) override { setNumber(X1, v); }
    void setX2Value(double v) override { setNumber(X2, v); }
    void setXNValue(std::int32_t v) override { setCount(XN, v); }
    void setY1Value(double v) override { setNumber(Y1, v); }
    void setY2Value(double v) override { setNumber(Y2, v); }
    void setYNValue(std::int32_t v) override { setCount(YN, v); }
    void setZ1Value(double v) override { setNumber(Z1, v); }
    void setZ2Value(double v) override { setNumber(Z2, v); }
    void setZNValue(std::int32_t v) override { setCount(ZN, v); }
    void setLengthComboIndexAndSelect(int aIndex) override;
    double getX1Value() override { return number(X1); }
    double getX2Value() override { return number(X2); }
    std::int32_t getXNValue() override { return count(XN); }
    double getY1Value() override { return number(Y1); }
    double getY2Value() override { return number(Y2); }
    std::int32_t getYNValue() override { return count(YN); }
    double getZ1Value() override { return number(Z1); }
    double getZ2Value() override { return number(Z2); }
    std::int32_t getZNValue() override { return count(ZN); }
    int getLengthComboIndex() override { return fUnitIndex; }
    void checkEmptyInputs() override;

private:
    void setNumber(Edit aEdit, double v);
    void setCount(Edit aEdit, std::int32_t v) { fTexts[aEdit] = std::to_string(v); }
    double number(Edit aEdit) const;
    std::int32_t count(Edit aEdit) const;
    void forgetNumber(Edit aEdit) { fNumberKnown &= ~(1u << aEdit); }

    std::array<std::string, 9> fTexts;
    // The number each coordinate text reads as, kept from its last reading
    // until the text changes: the region is read several times per check.
    mutable std::array<double, 9> fNumbers{};
    mutable unsigned fNumberKnown = 0;
    int fUnitIndex = 2;
    int fOldIndex = 2;
};

// Rounds a region value away from zero to a whole number, and from 11 on up
// to 20, 50, 100, 200, 500 or 1000; above 1000 to the next whole number.
class TCalcPageRounding2Integer : public TCalcPageRounding {
public:
    double roundValue(double aValue) const override;
};

} // namespace lamivex

#pragma once
// Series of values of a physical quantity with their data unit. The unit
// holds the names, the unit text and the decimal exponent (of the SI prefix)
// at which the numbers are expressed now; the container rescales its numbers
// into a readable range and names the axis with the matching prefix.
//
// A unit with a scale step of 6 ("Pa²") or 9 ("Pa³") moves its prefix by 3
// per step while the numbers move by 10^6 or 10^9: a prefix change of d
// scales the numbers by 10^(-d * step / 3) in every routine, so value and
// unit text always agree.

#include "core/base/LamivexTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IQVField;

// Kinds of quantity (getTypeIdx).
enum TDataUnitType : int {
    kUnitTypeEnergy = 0,
    kUnitTypeStress = 1,
    kUnitTypeDimensionless = 2,
    kUnitTypeOther = 3,
    kUnitTypeLength = 4,
    kUnitTypeStressSquared = 5,
    kUnitTypeStressCubed = 6,
    kUnitTypeAny = 7,
    kUnitTypeForce = 8,
    kUnitTypeXPosition = 100,
    kUnitTypeYPosition = 101,
    kUnitTypeZPosition = 102,
};

class IDataContainerUnit;
using IDataContainerUnitPtr = std::shared_ptr<IDataContainerUnit>;

class IDataContainerUnit {
public:
    virtual ~IDataContainerUnit() = default;
    virtual int getActScale() const = 0;
    virtual int getScaleChange() const = 0;
    // Prefix letter of the actual scale and the unit ("GPa", "µm"); "10^-3"
    // for a quantity without unit at a scale other than 0; empty at 0.
    virtual std::string getUnitText() const = 0;
    // Moves the prefix by round(aExponent * 3 / step) and answers the move;
    // aExponent is a change of the numbers' decimal exponent.
    virtual int changeScale(int aExponent) = 0;
    // Called on the data's unit with an axis unit.
    virtual bool sameUnit(const IDataContainerUnit& aOther) const = 0;
    virtual std::string getShortName() const = 0;
    virtual std::string getLongName() const = 0;
    virtual bool isGroup() const = 0;
    virtual int getTypeIdx() const = 0;
    // A new unit at its base scale.
    virtual IDataContainerUnitPtr copy() const = 0;
    virtual int getBaseScale() const = 0;
    virtual std::string getPlainUnitText() const = 0;
};

class TDataContainerUnit : public IDataContainerUnit {
public:
    // A step of 0 or below counts as 3.
    TDataContainerUnit(std::string aUnit, std::string aShortName, std::string aLongName, int aBase,
                       int aChange, int aTypeIdx, bool aIsGroup);

    int getActScale() const override { return fActScale; }
    int getScaleChange() const override { return fScaleChange; }
    std::string getUnitText() const override;
    int changeScale(int aExponent) override;
    bool sameUnit(const IDataContainerUnit& aOther) const override;
    std::string getShortName() const override { return fShortName; }
    std::string getLongName() const override { return fLongName; }
    bool isGroup() const override { return fIsGroup; }
    int getTypeIdx() const override { return fTypeIdx; }
    IDataContainerUnitPtr copy() const override;
    int getBaseScale() const override { return fBaseScale; }
    std::string getPlainUnitText() const override { return fUnit; }

private:
    std::string fShortName, fLongName, fUnit;
    int fActScale, fBaseScale, fScaleChange, fTypeIdx;
    bool fIsGroup;
};

class IDataContainer;
using IDataContainerPtr = std::shared_ptr<IDataContainer>;

class IDataContainerInfo {
public:
    virtual ~IDataContainerInfo() = default;
    // Average and population deviation (divisor n); answers the count.
    virtual int calculateStatistics() = 0;
    virtual std::string getMinText() const = 0;
    virtual std::string getMaxText() const = 0;
    virtual std::string getAverageText() const = 0;
    virtual std::string getDeviationText() const = 0;
};

// Indexes count from 0 and must lie below getDataCount (std::out_of_range).
class IDataContainer : public IDataContainerInfo {
public:
    virtual void deleteValue(int i) = 0;
    virtual void addValue(double v) = 0;
    virtual double multiplyValue(int i, double f) = 0;
    virtual double getValue(int i) const = 0;
    virtual std::string getUnitText() const = 0;
    // Scales the numbers into 1 .. 10^step together; answers the prefix move.
    virtual int normalizeScale() = 0;
    virtual void setScaleExponent(int aScale) = 0;
    virtual void copyScaleTo(IDataContainer& aOther) const = 0;
    virtual void resetScale() = 0;
    virtual int getDataCount() const = 0;
    virtual bool sameUnit(const IDataContainerUnit& aAxisUnit) const = 0;
    virtual std::string getShortName() const = 0;
    virtual std::string getLongName() const = 0;
    virtual IDataContainerUnitPtr getDataUnit() const = 0;
    // "long name (unit)", or the long name alone.
    virtual std::string getAxisCaption() const = 0;
    virtual void clear() = 0;
    // Same values in a new unit object, normalised.
    virtual IDataContainerPtr copy() const = 0;
    virtual IDataContainerPtr createEmptyCopy() const = 0;
    virtual void resetChanged() = 0;
    virtual bool isChanged() const = 0;
    virtual double getDataMin() const = 0;
    virtual double getDataMax() const = 0;
    virtual double getAverage() const = 0;
    virtual double getDeviation() const = 0;
    virtual void applyFunction(const std::function<double(double)>& f) = 0;
    // Stable: equal values keep their order.
    virtual void sortAscending() = 0;
    virtual const ExtNArray& getValues() const = 0;
};

class TQVDataContainer : public IDataContainer {
public:
    explicit TQVDataContainer(IDataContainerUnitPtr aUnit);

    int calculateStatistics() override;
    std::string getMinText() const override;
    std::string getMaxText() const override;
    std::string getAverageText() const override;
    std::string getDeviationText() const override;

    void deleteValue(int i) override;
    void addValue(double v) override { fData.push_back(v); }
    double multiplyValue(int i, double f) override;
    double getValue(int i) const override;
    std::string getUnitText() const override { return fUnit->getUnitText(); }
    int normalizeScale() override;
    void setScaleExponent(int aScale) override;
    void copyScaleTo(IDataContainer& aOther) const override;
    void resetScale() override;
    int getDataCount() const override { return static_cast<int>(fData.size()); }
    bool sameUnit(const IDataContainerUnit& aAxisUnit) const override { return fUnit->sameUnit(aAxisUnit); }
    std::string getShortName() const override { return fUnit->getShortName(); }
    std::string getLongName() const override { return fUnit->getLongName(); }
    IDataContainerUnitPtr getDataUnit() const override { return fUnit; }
    std::string getAxisCaption() const override;
    void clear() override;
    IDataContainerPtr copy() const override;
    IDataContainerPtr createEmptyCopy() const override;
    void resetChanged() override { fChanged = false; }
    bool isChanged() const override { return fChanged; }
    double getDataMin() const override;
    double getDataMax() const override;
    double getAverage() const override { return fAverage; }
    double getDeviation() const override { return fDeviation; }
    void applyFunction(const std::function<double(double)>& f) override;
    void sortAscending() override;
    const ExtNArray& getValues() const override { return fData; }

private:
    std::string valueText(double v) const;
    std::size_t checkedIndex(int i) const;

    ExtNArray fData;
    IDataContainerUnitPtr fUnit;
    bool fChanged = false;
    double fAverage = 0, fDeviation = 0;
};

// Exponent and unit text for values of a field component in the field views.
class TUnitSignCalculator {
public:
    // Non-finite extremes leave the stored exponent as it is; a field step of
    // 0 or below counts as 3.
    std::string calculateUnitSign(double minValue, double maxValue, int fieldValueIndex,
                                  const IQVField& field);
    // Multiply the component's numbers by 10^this to show them in the unit.
    int getScaleExponent() const { return fScaleExp; }

private:
    int fScaleExp = 0;
};

// Scales a and b together by 10^aStep until one of them reaches 1 in
// magnitude (upwards) or is no longer above 10^aStep (downwards); answers
// the decimal exponent s they were scaled by. Non-finite values stay.
int scaleToCommonExponent(double& a, double& b, int aStep);
// Scales the values by the common exponent of their extremes; answers the
// change of the unit's exponent (-s). 0 for no values.
int scaleArrayToCommonExponent(ExtNArray& values, int aStep);
void scaleArrayByPowerOfTen(ExtNArray& values, int e);

// The catalogue of data units.
IDataContainerUnitPtr createStressDataUnit(const std::string& aName);
IDataContainerUnitPtr createStressesDataUnit();
IDataContainerUnitPtr createHardnessDataUnit();
IDataContainerUnitPtr createBiaxialStressDataUnit();
IDataContainerUnitPtr createYieldStrengthDataUnit();
IDataContainerUnitPtr createReducedEmodDataUnit();
IDataContainerUnitPtr createStressSquaredDataUnit();
IDataContainerUnitPtr createStressCubedDataUnit();
IDataContainerUnitPtr createEnergyDataUnit();
IDataContainerUnitPtr createLengthDataUnit(const std::string& aShortName, const std::string& aLongName);
IDataContainerUnitPtr createDisplacementDataUnit();
IDataContainerUnitPtr createIndentationDepthDataUnit();
IDataContainerUnitPtr createForceDataUnit(const std::string& aShortName, const std::string& aLongName);
IDataContainerUnitPtr createIndentationLoadDataUnit();
IDataContainerUnitPtr createLoadErrorDataUnit();
IDataContainerUnitPtr createDimensionlessDataUnit();
IDataContainerUnitPtr createDimensionlessDataUnit7();
IDataContainerUnitPtr createXPositionDataUnit();
IDataContainerUnitPtr createYPositionDataUnit();
IDataContainerUnitPtr createZPositionDataUnit();
// The unit of field component 1..33 (names of the component tables);
// std::out_of_range for any other number.
IDataContainerUnitPtr createFieldValueDataUnit(int index);

bool isStressComponent(int c);
bool isDisplacementComponent(int c);
bool isEnergyComponent(int c);
bool isDimensionlessComponent(int c);
bool isStressSquaredComponent(int c);
bool isStressCubedComponent(int c);

} // namespace lamivex

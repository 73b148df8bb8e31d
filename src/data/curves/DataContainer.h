#pragma once
// A series of doubles with a data unit: what fit errors and average lines
// are computed from and handed to graphs as.

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// A namespace of their own: the graphs' data containers (views/common) use
// the same names for their fuller classes, and a program links both.
namespace curvedata {

class TDataUnit {
public:
    TDataUnit() = default;
    TDataUnit(std::string aUnitText, std::string aShortName, std::string aLongName)
        : fUnitText(std::move(aUnitText)), fShortName(std::move(aShortName)), fLongName(std::move(aLongName))
    {
    }
    const std::string& getUnitText() const { return fUnitText; }
    const std::string& getShortName() const { return fShortName; }
    const std::string& getLongName() const { return fLongName; }
    bool operator==(const TDataUnit&) const = default;

private:
    std::string fUnitText;
    std::string fShortName;
    std::string fLongName;
};

TDataUnit createDimensionlessDataUnit();
TDataUnit createIndentationLoadDataUnit();  // "N", "load", "indentation load"
TDataUnit createIndentationDepthDataUnit(); // "m", "depth", "indentation depth"
TDataUnit createLoadErrorDataUnit();        // "N", "load", "load error"

class IDataContainer;
using IDataContainerPtr = std::shared_ptr<IDataContainer>;

class IDataContainer {
public:
    virtual ~IDataContainer() = default;
    virtual int getValueCount() const = 0;
    // Index from 0; raises std::out_of_range outside the series.
    virtual double getValue(int aIdx) const = 0;
    virtual void addValue(double aValue) = 0;
    // Average (arithmetic mean) and deviation (square root of the mean
    // squared difference from the average), both 0 for an empty series.
    virtual void calcAverageAndDeviation() = 0;
    virtual double getAverage() const = 0; // as last computed
    virtual double getDeviation() const = 0;
    virtual double getMaxValue() const = 0; // 0 for an empty series
    virtual double getMinValue() const = 0; // 0 for an empty series
    virtual const TDataUnit& getUnit() const = 0;
    virtual IDataContainerPtr createEmpty() const = 0; // same unit
    // Value with an SI prefix and the unit text, e.g. "12.5 mN".
    virtual std::string getMinValueAsText() const = 0;
    virtual std::string getMaxValueAsText() const = 0;
    virtual std::string getAverageAsText() const = 0;
    virtual std::string getDeviationAsText() const = 0;
};

class TDataContainer : public IDataContainer {
public:
    explicit TDataContainer(TDataUnit aUnit) : fUnit(std::move(aUnit)) {}
    int getValueCount() const override { return static_cast<int>(fValues.size()); }
    double getValue(int aIdx) const override;
    void addValue(double aValue) override { fValues.push_back(aValue); }
    void calcAverageAndDeviation() override;
    double getAverage() const override { return fAverage; }
    double getDeviation() const override { return fDeviation; }
    double getMaxValue() const override;
    double getMinValue() const override;
    const TDataUnit& getUnit() const override { return fUnit; }
    IDataContainerPtr createEmpty() const override { return std::make_shared<TDataContainer>(fUnit); }
    std::string getMinValueAsText() const override { return formatValue(getMinValue()); }
    std::string getMaxValueAsText() const override { return formatValue(getMaxValue()); }
    std::string getAverageAsText() const override { return formatValue(fAverage); }
    std::string getDeviationAsText() const override { return formatValue(fDeviation); }
    const std::vector<double>& values() const { return fValues; }

private:
    std::string formatValue(double aValue) const;
    TDataUnit fUnit;
    std::vector<double> fValues;
    double fAverage = 0;
    double fDeviation = 0;
};

IDataContainerPtr createDataContainer(const TDataUnit& aUnit);
IDataContainerPtr createLoadErrorDataContainer();

} // namespace curvedata

using curvedata::createDataContainer;
using curvedata::createDimensionlessDataUnit;
using curvedata::createIndentationDepthDataUnit;
using curvedata::createIndentationLoadDataUnit;
using curvedata::createLoadErrorDataContainer;
using curvedata::createLoadErrorDataUnit;
using curvedata::IDataContainer;
using curvedata::IDataContainerPtr;
using curvedata::TDataContainer;
using curvedata::TDataUnit;

} // namespace lamivex

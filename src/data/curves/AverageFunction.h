#pragma once
// The average lines drawn through (x, y) values: a regression line and two
// exponential lines fitted by Levenberg-Marquardt.

#include "data/curves/CurveFit.h"
#include "data/curves/DataContainer.h"

#include <memory>

namespace lamivex {

class IAverageFunction {
public:
    virtual ~IAverageFunction() = default;
    // From two series of equal length (the shorter length counts otherwise).
    virtual void calcFunction(const IDataContainer& xData, const IDataContainer& yData) = 0;
    virtual double getFunctionValue(double x) const = 0;
};
using IAverageFunctionPtr = std::shared_ptr<IAverageFunction>;

// y = fFac * x + fOff by least squares. No values: y = 0; one value, or x
// values that are all equal: the horizontal line through the average of y.
class TAverageFunctionLinearRegress : public IAverageFunction {
public:
    void calcFunction(const IDataContainer& xData, const IDataContainer& yData) override;
    double getFunctionValue(double x) const override { return x * fFac + fOff; }
    double getFactor() const { return fFac; }
    double getOffset() const { return fOff; }

private:
    double fOff = 0;
    double fFac = 0;
};

// y = fFac * exp(x - fOff) + fConst. Start values: the average of y, the
// slope between the averages of the first and the last half, half the
// largest x. No fit runs for an empty series.
class TAverageFunctionExpWithConstant : public IAverageFunction {
public:
    void calcFunction(const IDataContainer& xData, const IDataContainer& yData) override;
    double getFunctionValue(double x) const override;
    virtual std::unique_ptr<TCurveFitExpWithConstant> createCurveFit(ICurveFitResultCachePtr aCache) const;
    double getConst() const { return fConst; }
    double getFac() const { return fFac; }
    double getOff() const { return fOff; }

protected:
    double fConst = 0;
    double fFac = 0;
    double fOff = 0;
};

// y = fFac / exp(x - fOff) + fConst.
class TAverageFunctionInverseExpWithConstant : public TAverageFunctionExpWithConstant {
public:
    double getFunctionValue(double x) const override;
    std::unique_ptr<TCurveFitExpWithConstant> createCurveFit(ICurveFitResultCachePtr aCache) const override;
};

// The average chosen by its index in the list "linear", "exponential",
// "inverse exp"; any other index gives the linear one.
IAverageFunctionPtr createAverageFunction(int aKind);

// The start slope of the exponential averages: (mean y of the last half -
// mean y of the first half) / (the same of x), each half holding n div 2 + 1
// values; 0 for fewer than two values or equal x means.
double estimateStartSlope(const IDataContainer& xData, const IDataContainer& yData);

} // namespace lamivex

/*
 * Finds the parameters of a line or an exponential curve through paired values and evaluates the
 * result at a given x. The linear function solves least squares directly; the exponential ones
 * derive start values, hand the points to a curve fit and copy its parameters back. Both
 * exponential kinds share one calcFunction and differ in the fit object and in the formula. Until
 * calcFunction has run, the parameters are 0.
 */
#include "data/curves/AverageFunction.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

int commonCount(const IDataContainer& x, const IDataContainer& y)
{
    return std::min(x.getValueCount(), y.getValueCount());
}

double mean(const IDataContainer& d, int n)
{
    if (n <= 0)
        return 0;
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += d.getValue(i);
    return s / n;
}

} // namespace

void TAverageFunctionLinearRegress::calcFunction(const IDataContainer& xData, const IDataContainer& yData)
{
    fFac = 0;
    fOff = 0;
    const int n = commonCount(xData, yData);
    if (n == 0)
        return;
    const double xm = mean(xData, n);
    const double ym = mean(yData, n);
    if (n == 1) {
        fOff = yData.getValue(0);
        return;
    }
    // The sums are taken about the means: x = 1, 2, 3 with y = 3, 5, 7 gives sxx = 2 and sxy = 4,
    // so the factor is 2 and the offset 5 - 2 * 2 = 1.
    double sxx = 0;
    double sxy = 0;
    for (int i = 0; i < n; ++i) {
        const double dx = xData.getValue(i) - xm;
        sxx += dx * dx;
        sxy += dx * (yData.getValue(i) - ym);
    }
    // Equal x values leave sxx at 0; skipping the division keeps the factor at 0 and puts the
    // offset at the mean of y.
    if (sxx > 0)
        fFac = sxy / sxx;
    fOff = ym - fFac * xm;
}

double estimateStartSlope(const IDataContainer& xData, const IDataContainer& yData)
{
    const int n = commonCount(xData, yData);
    if (n < 2)
        return 0;
    // The two groups overlap in the middle: for n = 5 they are points 0 to 2 and points 4 down to
    // 2.
    const int half = n / 2;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int i = 0; i <= half; ++i) {
        x1 += xData.getValue(i);
        y1 += yData.getValue(i);
        x2 += xData.getValue(n - 1 - i);
        y2 += yData.getValue(n - 1 - i);
    }
    const double dx = (x2 - x1) / (half + 1);
    const double dy = (y2 - y1) / (half + 1);
    if (dx == 0 || !std::isfinite(dx))
        return 0;
    return dy / dx;
}

void TAverageFunctionExpWithConstant::calcFunction(const IDataContainer& xData, const IDataContainer& yData)
{
    // createCurveFit is virtual, so the inverse function runs this same method with its own fit.
    auto fit = createCurveFit(createNullCurveFitResultCache());
    const int n = commonCount(xData, yData);
    double xMax = 0;
    // The first x replaces the initial 0; otherwise a series of negative x values would get 0 as
    // its maximum.
    for (int i = 0; i < n; ++i)
        xMax = i == 0 ? xData.getValue(i) : std::max(xMax, xData.getValue(i));
    // The order constant, factor, offset must match the reading of p[0] to p[2] below.
    fit->setParams({mean(yData, n), estimateStartSlope(xData, yData), xMax / 2});
    TFitGraphArray points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        points[static_cast<std::size_t>(i)] = fitgraphpoint{yData.getValue(i), xData.getValue(i), 0};
    fit->setCurve(points);
    if (n > 0)
        fit->fit();
    const ExtNArray& p = fit->getParams();
    fConst = p[0];
    fFac = p[1];
    fOff = p[2];
}

double TAverageFunctionExpWithConstant::getFunctionValue(double x) const
{
    return fFac * std::exp(x - fOff) + fConst;
}

std::unique_ptr<TCurveFitExpWithConstant>
TAverageFunctionExpWithConstant::createCurveFit(ICurveFitResultCachePtr aCache) const
{
    return std::make_unique<TCurveFitExpWithConstant>(std::move(aCache));
}

double TAverageFunctionInverseExpWithConstant::getFunctionValue(double x) const
{
    return fFac / std::exp(x - fOff) + fConst;
}

std::unique_ptr<TCurveFitExpWithConstant>
TAverageFunctionInverseExpWithConstant::createCurveFit(ICurveFitResultCachePtr aCache) const
{
    return std::make_unique<TCurveFitInverseExpWithConstant>(std::move(aCache));
}

IAverageFunctionPtr createAverageFunction(int aKind)
{
    switch (aKind) {
    case 1:
        return std::make_shared<TAverageFunctionExpWithConstant>();
    case 2:
        return std::make_shared<TAverageFunctionInverseExpWithConstant>();
    default:
        return std::make_shared<TAverageFunctionLinearRegress>();
    }
}

} // namespace lamivex

#include "data/curves/PowerLawCalc.h"

#include "core/base/ArrayLoops.h"

#include "data/curves/ArrayMath.h"

#include <cmath>
#include <memory>

namespace lamivex {

double TPowerLawCalc::calcValue(double aHeightValue) const
{
    if (fParams.size() < 3)
        return 0;
    const double x = aHeightValue - fParams[0] > 0 ? aHeightValue - fParams[0] : 0.0;
    const double e = fParams[2];
    if (e == 0)
        return fParams[1];
    if (x == 0)
        return 0;
    return fParams[1] * std::pow(x, e);
}

// Loops in vector registers where the processor has them.
LAMIVEX_ARRAY_LOOPS void TPowerLawCalc::calcFitValues(const double* heights, std::size_t n, double* values,
                                                      double* powers, double* logs) const
{
    if (fParams.size() < 3) {
        for (std::size_t i = 0; i < n; ++i)
            values[i] = powers[i] = logs[i] = 0;
        return;
    }
    const double p0 = fParams[0], p1 = fParams[1], e = fParams[2];
    const auto xAt = [&](std::size_t i) { return heights[i] - p0 > 0 ? heights[i] - p0 : 0.0; };
    // The logarithm serves the value and the slope along p2 alike, which
    // makes exp(e ln x) cheaper here than pow; values holds x, then e ln x.
    for (std::size_t i = 0; i < n; ++i)
        values[i] = xAt(i);
    logOfArray(values, n, logs);
    for (std::size_t i = 0; i < n; ++i) {
        logs[i] = values[i] > 0 ? logs[i] : 0.0;
        values[i] = e * logs[i];
    }
    if (e == 0) {
        for (std::size_t i = 0; i < n; ++i) {
            powers[i] = 1;
            values[i] = p1;
        }
        return;
    }
    expOfArray(values, n, powers);
    for (std::size_t i = 0; i < n; ++i) {
        const bool zero = xAt(i) == 0;
        powers[i] = zero ? 0.0 : powers[i];
        values[i] = zero ? 0.0 : p1 * powers[i];
    }
}

LAMIVEX_ARRAY_LOOPS void TPowerLawCalc::calcSlopes(const double* heights, const double* powers,
                                                   const double* logs, std::size_t n, double* slopes) const
{
    double* const d0 = slopes;
    double* const d1 = slopes + n;
    double* const d2 = slopes + 2 * n;
    if (fParams.size() < 3) {
        for (std::size_t i = 0; i < 3 * n; ++i)
            slopes[i] = 0;
        return;
    }
    const double p0 = fParams[0], p1 = fParams[1], e = fParams[2];
    for (std::size_t i = 0; i < n; ++i) {
        const double x = heights[i] - p0;
        const bool above = x > 0;
        const double w = powers[i];
        d1[i] = w;
        // d/dp0 of p1 x^e is -p1 e x^(e-1) = -p1 e w / x
        d0[i] = above ? -p1 * e * w / (above ? x : 1.0) : 0.0;
        d2[i] = above ? p1 * w * logs[i] : 0.0;
    }
}

ILoadDepthTimeCurvePtr createPowerLawCurve(const TFitGraphArray& points, const ExtNArray& params)
{
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    TPowerLawCalc calc;
    calc.setParams(params);
    for (const auto& pt : points)
        curve->addPoint({pt.h, calc.calcValue(pt.h), pt.t});
    curve->setStartPositions({0}, false); // one part, extremes known, factors kept at 0
    return curve;
}

} // namespace lamivex

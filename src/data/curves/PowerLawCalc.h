#pragma once
// The power law F = p1 * (h - p0)^p2 in which the part fits of an
// indentation curve are expressed, and the curve made from a fit.

#include "core/base/LamivexTypes.h"
#include "data/curves/LoadDepthTimeCurve.h"

#include <cstddef>

namespace lamivex {

class TPowerLawCalc {
public:
    void setParams(const ExtNArray& aParams) { fParams = aParams; }
    const ExtNArray& getParams() const { return fParams; }
    // p1 * x^p2 with x = h - p0 above 0, else 0; x^0 = 1. 0 at x = 0 for a
    // negative exponent, and 0 without three parameters.
    double calcValue(double aHeightValue) const;
    // The law at n depths as a fit evaluates it, p1 * exp(p2 ln x): calcValue
    // to a few units in the last place, exactly where that is p1 or 0.
    // powers receives x^p2 (1 for p2 = 0, 0 where x = 0) and logs ln x (0
    // where x = 0), which calcSlopes takes.
    void calcFitValues(const double* heights, std::size_t n, double* values, double* powers,
                       double* logs) const;
    // The slopes of the law along p0, p1 and p2 at n depths, into slopes[i],
    // slopes[n + i] and slopes[2n + i], from the powers and logarithms that
    // calcFitValues answered for the same parameters; 0 where x = 0.
    void calcSlopes(const double* heights, const double* powers, const double* logs, std::size_t n,
                    double* slopes) const;

private:
    ExtNArray fParams;
};

// A load-depth-time curve (factors 0) with one point per given point: depth
// h, load from the power law at h, time t.
ILoadDepthTimeCurvePtr createPowerLawCurve(const TFitGraphArray& points, const ExtNArray& params);

} // namespace lamivex

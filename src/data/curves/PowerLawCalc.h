#pragma once
// The power law F = p1 * (h - p0)^p2 in which the part fits of an
// indentation curve are expressed, and the curve made from a fit.

#include "core/base/LamivexTypes.h"
#include "data/curves/LoadDepthTimeCurve.h"

namespace lamivex {

class TPowerLawCalc {
public:
    void setParams(const ExtNArray& aParams) { fParams = aParams; }
    const ExtNArray& getParams() const { return fParams; }
    // p1 * x^p2 with x = h - p0 above 0, else 0; x^0 = 1. 0 at x = 0 for a
    // negative exponent, and 0 without three parameters.
    double calcValue(double aHeightValue) const;

private:
    ExtNArray fParams;
};

// A load-depth-time curve (factors 0) with one point per given point: depth
// h, load from the power law at h, time t.
ILoadDepthTimeCurvePtr createPowerLawCurve(const TFitGraphArray& points, const ExtNArray& params);

} // namespace lamivex

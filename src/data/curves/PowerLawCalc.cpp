#include "data/curves/PowerLawCalc.h"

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

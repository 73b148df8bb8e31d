/*
 * Prepares the load page's graph data: the measured curve's lines with their captions, and the
 * surface stress sampled over the radius. contactStressGraph checks its inputs, samples the
 * stress, and then has radiusExponent and stressExponent pick steps of a thousand that bring both
 * axes into a readable range. inputGraphData takes its exponents from the curve's own load and
 * depth factors instead and hands on the points without scaling them.
 */
#include "pages/load/InputGraphs.h"

#include "core/base/NumericHelpers.h"
#include "pages/load/MeasuredCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

namespace {
// Far beyond any exponent a double can need.
constexpr int kMaxExponentSteps = 120;
} // namespace

// Each pass moves the step by 1000 and the exponent by 3 the other way, so step times 10^exponent
// keeps its value. A step of 0.000011 puts the axis end at 0.0011; one pass makes that 1.1 and the
// answer -3.
int radiusExponent(double& aStep)
{
    int e = 0;
    if (!std::isfinite(aStep) || aStep <= 0)
        return 0;
    for (int i = 0; i < kMaxExponentSteps && 100 * aStep < 1; ++i) {
        aStep *= 1000;
        e -= 3;
    }
    for (int i = 0; i < kMaxExponentSteps && 100 * aStep > 1000; ++i) {
        aStep /= 1000;
        e += 3;
    }
    return e;
}

// Expects 0 or a negative value, which contactStressGraph ensures by starting its minimum at 0.
// For example -0.02 becomes -20 with exponent -3, and -5000 becomes -5 with exponent 3.
int stressExponent(double aMinimum)
{
    if (!std::isfinite(aMinimum))
        return 0;
    double m = aMinimum == 0 ? -10 : aMinimum;
    int e = 0;
    for (int i = 0; i < kMaxExponentSteps && m > -1; ++i) {
        m *= 1000;
        e -= 3;
    }
    for (int i = 0; i < kMaxExponentSteps && m < -1000; ++i) {
        m /= 1000;
        e += 3;
    }
    return e;
}

TContactStressGraph contactStressGraph(const TQVCoreCalculation& aCalc, const std::string& aContactRadiusText,
                                       double a, double aForce, int aContactAmount,
                                       const std::array<double, 4>& c)
{
    TContactStressGraph g;
    if (aContactRadiusText.find_first_not_of(' ') == std::string::npos) {
        g.message = kMsgNoContactRadiusEntered;
        return g;
    }
    if (a == 0 || !std::isfinite(a)) {
        g.message = kMsgContactRadiusZero;
        return g;
    }
    if (aContactAmount < 1) {
        g.message = kMsgBadContactAmount;
        return g;
    }
    // The last sample lies at 99 * 0.011 a = 1.089 a, so the graph runs a little past the contact
    // edge.
    double dr = 1.1 * a / 100;
    // s * sign equals -|force| / contacts * Sigmazz, so the minimum finds the most compressive
    // value for both force directions. The stored stresses keep their own sign.
    const double sign = aForce < 0 ? -1.0 : 1.0;
    g.stresses.assign(kStressGraphPoints, 0);
    g.secondLine.assign(kStressGraphPoints, 0);
    double minimum = 0;
    double maximum = std::numeric_limits<double>::lowest();
    for (int i = kStressGraphPoints - 1; i >= 0; --i) {
        const double s = -aForce / aContactAmount * aCalc.Sigmazz(a, i * dr, c[0], c[1], c[2], c[3]);
        g.stresses[static_cast<std::size_t>(i)] = s;
        // A NaN or infinite sample stays in the line but must not decide the scale.
        if (std::isfinite(s)) {
            minimum = std::min(minimum, s * sign);
            maximum = std::max(maximum, s * sign);
        }
    }
    g.maxStressValue = minimum;
    // This rescales dr in place, so it has to come after the sampling, which needs the true step.
    g.radiusExponent = radiusExponent(dr);
    g.radiusStep = dr;
    g.stressExponent = stressExponent(minimum);
    // A minimum of -2500 gives exponent 3, and the factor 0.001 then plots it as -2.5.
    const double scale = powerOfTen(-g.stressExponent);
    for (double& s : g.stresses)
        s *= scale;
    return g;
}

std::string curveAxisCaption(const std::string& aCaption, int aExponent, const std::string& aUnit)
{
    // The range check also keeps the cast to int8_t below from wrapping. An exponent of 4 is no
    // multiple of 3 and shows "?".
    const bool known = aExponent % 3 == 0 && aExponent >= -24 && aExponent <= 24;
    // No prefix for 10^0: "time (s)", not "time ( s)".
    const std::string prefix = !known           ? "?"
                               : aExponent == 0 ? ""
                                                : getUnitPrefixUtf8(static_cast<std::int8_t>(aExponent));
    return aCaption + " (" + prefix + aUnit + ")";
}

bool loadPointsBoxOf(const ILoadDepthTimeCurve& aCurve)
{
    return aCurve.getPointCount() <= kMaxPointsWithLoadPoints;
}

TInputGraphData inputGraphData(const ILoadDepthTimeCurve& aCurve, bool aDrawComplete,
                               const std::string& aBottomCaption, const std::string& aLeftCaption)
{
    TInputGraphData d;
    // The depth factor counts from micrometres, hence the -6 to reach metres; the load factor
    // already refers to newtons.
    d.bottomCaption = curveAxisCaption(aBottomCaption, aCurve.getDepthFactor() - 6, "m");
    d.leftCaption = curveAxisCaption(aLeftCaption, aCurve.getLoadFactor(), "N");
    d.loadDepth = aDrawComplete ? aCurve.getCompleteLoadDepthCurve() : aCurve.getLoadDepthCurvePart();
    const GraphPointArray loadTime = aCurve.getCompleteLoadTimeCurve();
    // Line 1 takes as many load-time points as line 0 has.
    d.loadTime.assign(loadTime.begin(), loadTime.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               loadTime.size(), d.loadDepth.size())));
    d.depthTime = aCurve.getCompleteDepthTimeCurve();
    // The sign is reversed because this factor multiplies newtons: a load factor of -3 gives 1000,
    // for millinewtons.
    d.loadScaleFactor = powerOfTen(-aCurve.getLoadFactor());
    d.loadPointsBox = loadPointsBoxOf(aCurve);
    return d;
}

} // namespace lamivex

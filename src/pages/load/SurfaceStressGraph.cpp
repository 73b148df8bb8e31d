/*
 * Evaluates contact stresses along the x axis and feeds them to a graph line. termsAt derives the
 * shared factors from the pressure coefficients, and the two stress functions combine them with
 * the forces. calcStress samples whichever stress the subclass supplies, scales both axes by
 * powers of ten and stores points and captions. It draws only if setFormular has been called
 * before; without that the results are still stored.
 */
#include "pages/load/SurfaceStressGraph.h"

#include "app/modules/InputPageInit.h"
#include "core/base/Messages.h"
#include "core/base/NumericHelpers.h"
#include "core/params/StressDistribution.h"
#include "persistence/ProjectDataValues.h"
#include "views/common/DataContainer.h"
#include "views/graphs/LineGraph.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace lamivex {

namespace {

struct TTerms {
    double c = 0; // pressure factor P / N
    double m = 0; // sqrt(a² - r²) inside the contact
    double g = 0; // tilting factor
    double phi = 0;
};

TTerms termsAt(double x, const TStressDistribution& d)
{
    TTerms t;
    const double a = d.getAValue();
    const double a2 = a * a;
    const double r2 = x * x;
    const double c0 = d.getC0Value(), c2 = d.getC2Value(), c4 = d.getC4Value(), c6 = d.getC6Value();
    const double p = c0 + c2 * r2 + c4 * r2 * r2 + c6 * r2 * r2 * r2;
    // The integral of p sqrt(a² - r²) over the contact disc, so that c · m integrates to 1 and a
    // force times it gives a pressure carrying that force. With c0 alone the centre value is 3 /
    // (2 pi a²).
    const double n = 2 * std::numbers::pi / 315 * a2 * a *
                     (105 * c0 + 42 * a2 * c2 + 24 * a2 * a2 * c4 + 16 * a2 * a2 * a2 * c6);
    if (!(a > 0) || n == 0 || !std::isfinite(n)) {
        // NaN survives the multiplication by m = 0, so both stresses become NaN and calcStress can
        // detect the case.
        t.c = std::numeric_limits<double>::quiet_NaN();
        return t;
    }
    t.c = p / n;
    const double inside = a2 - r2;
    t.m = inside > 0 ? std::sqrt(inside) : 0;
    if (inside > 0) {
        const double tilt =
            std::numbers::pi * a2 * a2 * (32 * c0 + a2 * (16 * c2 + a2 * (10 * c4 + 7 * a2 * c6)));
        // Coefficients of mixed sign can cancel in tilt although n is not 0; the tilting part then
        // drops out.
        t.g = tilt != 0 ? std::sqrt(inside) * p * 128 / tilt : 0;
    }
    // 0 for positive x and pi for negative x. The stress formulas use |x|, so the side of the axis
    // enters only through this angle.
    t.phi = r2 == 0 ? 0 : std::atan2(0.0, x);
    return t;
}

std::string prefixed(int aExponent)
{
    // The range test also keeps the cast to int8_t from losing digits.
    const bool known = aExponent % 3 == 0 && aExponent >= -24 && aExponent <= 24;
    return known ? getUnitPrefixUtf8(static_cast<std::int8_t>(aExponent)) : "?";
}

} // namespace

int TLineGraphFormular::addLine()
{
    return fGraph.addLine(true);
}
void TLineGraphFormular::lockLine(int aIndex)
{
    fGraph.lockLine(aIndex);
}
void TLineGraphFormular::unlockLine(int aIndex)
{
    fGraph.unLockLine(aIndex);
}
void TLineGraphFormular::clearLine(int aIndex)
{
    fGraph.clearLine(aIndex);
}
void TLineGraphFormular::addXYValues(int aIndex, double x, double y)
{
    fGraph.addXYValues(aIndex, x, y);
}
void TLineGraphFormular::setBottomAxisCaption(const std::string& aText)
{
    fGraph.setBottomAxisCaption(aText);
}
void TLineGraphFormular::setLeftAxisCaption(const std::string& aText)
{
    fGraph.setLeftAxisCaption(aText);
}
void TLineGraphFormular::setPointVisibility(int aIndex, bool aShow)
{
    fGraph.setPointVisibility(aIndex, aShow);
}

// The cosine equals -sin(phi + theta). For theta = pi/6 it is -0.5 at positive x and +0.5 at
// negative x, so tilting raises one side and lowers the other.
double surfaceNormalStressZZ(double x, const TStressDistribution& aLoad, const TForceSetting& aForces)
{
    const TTerms t = termsAt(x, aLoad);
    const double theta = tiltingAngleFromDegree(aForces.getTiltingAngleValue());
    return -aForces.getNormalForceValue() * t.c * t.m -
           2 * aForces.getTiltingValue() * std::abs(x) * t.g * std::cos(t.phi + theta + std::numbers::pi / 2);
}

// phi is 0 or pi on this axis, so the sine is 0 up to rounding and the lateral force alone shapes
// the result.
double surfaceShearStressXZ(double x, const TStressDistribution& aLoad, const TForceSetting& aForces)
{
    const TTerms t = termsAt(x, aLoad);
    return -aForces.getLateralForceXValue() * t.c * t.m -
           2 * (-aForces.getTiltingValue()) * std::abs(x) * t.g * std::sin(t.phi);
}

// Only the address is kept, so aFormular must outlive later calcStress calls. Each call adds
// another line.
void TSurfaceStressGraphLogic::setFormular(IGraphCompFormular& aFormular)
{
    fFormular = &aFormular;
    fLineIdx = aFormular.addLine();
}

bool TSurfaceStressGraphLogic::calcStress(const TStressDistribution& aLoad, const TForceSetting& aForces)
{
    const double a = aLoad.getAValue();
    if (!(a > 0) || !std::isfinite(a)) {
        showInputError(kMsgSurfaceStressRadius);
        return false;
    }
    const int h = kSamples / 2;
    double sx = 1.1 * a;
    // Only the exponent is used afterwards, to scale x and to choose the prefix.
    const int ex = normalizeToEngineeringRange(sx, 3);
    const double b = powerOfTen(ex);
    GraphPointArray values(kSamples);
    double minimum = std::numeric_limits<double>::max();
    double maximum = -std::numeric_limits<double>::max();
    // i runs from -49 to 49, so the middle sample is exactly the centre. Samples with |i| up to 44
    // lie inside the contact; the outer five on either side give 0.
    for (int i = h - kSamples + 1, k = 0; i <= h; ++i, ++k) {
        const double x = a * 1.1 * i / h;
        const double s = calcStressValue(x, aLoad, aForces);
        if (!std::isfinite(s)) {
            showInputError(kMsgSurfaceStressAllCZero);
            return false;
        }
        values[static_cast<std::size_t>(k)] = {x * b, s};
        minimum = std::min(minimum, s);
        maximum = std::max(maximum, s);
    }
    // One exponent for both extremes keeps all samples on the same scale.
    const int ey = scaleToCommonExponent(minimum, maximum, 3);
    if (ey != 0) {
        const double s = powerOfTen(ey);
        for (TGraphPoint& p : values)
            p.y *= s;
    }
    // Members change only after every sample has passed, so a failed call keeps the earlier points
    // and captions.
    fValues = std::move(values);
    // x was multiplied by 10^ex, so the unit shrinks by as much: ex = 3 turns µm into nm. For y, 1
    // N/µm² is 10^12 Pa, so ey = 3 gives GPa.
    fXCaption = "x (" + prefixed(-ex - 6) + "m)";
    fYCaption = getStressName() + " (" + prefixed(-ey + 12) + "Pa)";
    if (!fFormular)
        return true;
    fFormular->lockLine(fLineIdx);
    fFormular->clearLine(fLineIdx);
    for (const TGraphPoint& p : fValues)
        fFormular->addXYValues(fLineIdx, p.x, p.y);
    fFormular->unlockLine(fLineIdx);
    fFormular->setBottomAxisCaption(fXCaption);
    fFormular->setLeftAxisCaption(fYCaption);
    return true;
}

GraphPointArray mirroredStressPoints(double aStep, const std::vector<double>& aValues)
{
    GraphPointArray points;
    points.reserve(2 * aValues.size());
    // The decrement inside the condition lets the unsigned index reach 0 without wrapping, and an
    // empty input yields no points. A step of 2 with values 5, 3 gives x = 2, 0, 0, -2 and y = 3,
    // 5, 5, 3.
    for (std::size_t i = aValues.size(); i-- > 0;)
        points.push_back({aStep * static_cast<double>(i), aValues[i]});
    for (std::size_t i = 0; i < aValues.size(); ++i)
        points.push_back({-aStep * static_cast<double>(i), aValues[i]});
    return points;
}

} // namespace lamivex

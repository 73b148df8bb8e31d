/*
 * Computes the spherical cap that a ball leaves in a flat surface: its circle from three rim
 * points, its depth at a place, and the ring where a given depth is reached. Depths come from the
 * height sqrt(ball² - r²) at distance r from the axis, less the same height at the rim.
 */
#include "modules/residual/CalotteGeometry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace lamivex {

namespace {

constexpr double kRelTolerance = 1e-5;

// The tolerance is relative: 1000 and 1000.005 count as equal, since 0.005 is below 0.01. Zero
// equals only zero.
bool sameValue(double a, double b)
{
    if (a == b)
        return true;
    const double diff = std::abs(a - b);
    return diff < kRelTolerance * std::abs(a) && diff < kRelTolerance * std::abs(b);
}

bool samePoint(double x1, double y1, double x2, double y2)
{
    return sameValue(x1, x2) && sameValue(y1, y2);
}

// Cosine and sine of every whole degree from 0 to 360, worked out once.
struct TUnitCircle {
    std::array<double, 361> cos{}, sin{};
    TUnitCircle()
    {
        for (int deg = 0; deg <= 360; ++deg) {
            const double a = deg * std::numbers::pi / 180.0;
            cos[static_cast<std::size_t>(deg)] = std::cos(a);
            sin[static_cast<std::size_t>(deg)] = std::sin(a);
        }
    }
};

std::vector<TCalottePoint> circlePoints(double aXCenter, double aYCenter, double aRadius)
{
    // Built on the first call and shared afterwards. Degree 360 repeats degree 0, up to rounding,
    // which closes the curve.
    static const TUnitCircle unit;
    std::vector<TCalottePoint> points(361);
    for (std::size_t deg = 0; deg <= 360; ++deg)
        points[deg] = {aXCenter + aRadius * unit.cos[deg], aYCenter + aRadius * unit.sin[deg]};
    return points;
}

} // namespace

void calcCircleFrom3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                           const std::function<void(double)>& aXCenterProc,
                           const std::function<void(double)>& aYCenterProc,
                           const std::function<void(double)>& aRadiusProc,
                           const std::function<void(const std::string&)>& aErrorProc)
{
    auto fail = [&](const char* aReason) {
        if (aErrorProc)
            aErrorProc(aReason);
    };
    if ((sameValue(x1, x2) && sameValue(x1, x3)) || (sameValue(y1, y2) && sameValue(y1, y3)))
        return fail("points are on a line");
    if (samePoint(x1, y1, x2, y2))
        return fail("points 1 and 2 are identical");
    if (samePoint(x1, y1, x3, y3))
        return fail("points 1 and 3 are identical");
    if (samePoint(x2, y2, x3, y3))
        return fail("points 2 and 3 are identical");
    // Both slopes start at point 1, so its x must differ from the other two. The three x are not
    // all equal here, so one exchange is enough.
    if (sameValue(x1, x2)) {
        std::swap(x1, x3);
        std::swap(y1, y3);
    }
    if (sameValue(x1, x3)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double m12 = (y1 - y2) / (x1 - x2);
    const double m13 = (y1 - y3) / (x1 - x3);
    if (sameValue(m12, m13))
        return fail("points are on a line");
    const double s1 = x1 * x1 + y1 * y1;
    const double s2 = x2 * x2 + y2 * y2;
    const double s3 = x3 * x3 + y3 * y3;
    // Subtracting the equations x² + y² + dx + ey + f = 0 of two points removes f. For (2,0),
    // (0,0), (0,2) the slopes are 0 and -1, e = d = -2, f = 0 and r2 = 2: centre (1,1), radius
    // 1.414.
    const double e = ((s2 - s1) / (x1 - x2) - (s3 - s1) / (x1 - x3)) / (m12 - m13);
    const double d = (s3 - s1) / (x1 - x3) - e * m13;
    const double f = -s1 - d * x1 - e * y1;
    const double r2 = d * d / 4 + e * e / 4 - f;
    // Also catches NaN, which passes the comparisons above.
    if (!std::isfinite(r2) || r2 <= 0)
        return fail("points are on a line");
    if (aYCenterProc)
        aYCenterProc(-e / 2);
    if (aXCenterProc)
        aXCenterProc(-d / 2);
    if (aRadiusProc)
        aRadiusProc(std::sqrt(r2));
}

std::optional<double> calotteDepthAtRimDistance(double aBallRadius, double aCraterRadius, double aRimDistance)
{
    // The negated form sends NaN here too. Unusable radii give 0, a distance off the crater gives
    // no value.
    if (!(aBallRadius > 0) || !(aCraterRadius > 0) || !(aBallRadius > aCraterRadius))
        return 0.0;
    if (!std::isfinite(aRimDistance) || aRimDistance < 0 || aRimDistance > 2 * aCraterRadius)
        return std::nullopt;
    // Ball 5, crater 3, rim distance 3: r = 0 and the depth is 5 - 4 = 1, the deepest point.
    const double r = aCraterRadius - aRimDistance;
    // The difference of squares as a product keeps the small depths exact.
    const double inner = (aBallRadius - r) * (aBallRadius + r);
    const double outer = (aBallRadius - aCraterRadius) * (aBallRadius + aCraterRadius);
    const double depth = std::sqrt(inner) - std::sqrt(outer);
    return depth > 0 ? depth : 0.0;
}

double TCalotteCrater::depth(double aX) const
{
    if (!valid())
        return 0;
    // aX counts inwards from the rim. A negative one can give a negative depth, so
    // depthAtCentreDistance cuts off beyond the radius.
    const double r = radius - aX;
    const double inner = ball * ball - r * r;
    const double outer = ball * ball - radius * radius;
    if (inner < 0 || outer < 0)
        return 0;
    return std::sqrt(inner) - std::sqrt(outer);
}

double TCalotteCrater::depthAtCentreDistance(double aDistance) const
{
    if (!valid() || aDistance > radius)
        return 0;
    return depth(radius - aDistance);
}

double TCalotteCrater::interfaceExposure(double aDepth) const
{
    if (!valid())
        return 0;
    const double outer = ball * ball - radius * radius;
    // s is the distance from the ball's centre to the plane at aDepth. Ball 5, radius 3, depth
    // 0.5: s = 4.5, ring radius 2.18, exposure 0.82. Depth 1.5 lies below the crater floor and
    // gives 2 * radius, which makes interfaceCircle return an empty list.
    const double s = std::sqrt(outer > 0 ? outer : 0) + aDepth;
    if (ball < s)
        return 2 * radius;
    return radius - std::sqrt(ball * ball - s * s);
}

std::vector<TCalottePoint> TCalotteCrater::rimCircle() const
{
    return circlePoints(xCenter, yCenter, radius);
}

std::vector<TCalottePoint> TCalotteCrater::profile(double aXStart, double aXEnd) const
{
    std::vector<TCalottePoint> points(361);
    for (int i = 1; i <= 361; ++i) {
        // 360 equal steps include both ends. The section runs through the centre, with depths
        // stored as negative values.
        const double x = aXStart + (aXEnd - aXStart) * (i - 1) / 360.0;
        const double d = std::abs(x - xCenter);
        points[static_cast<std::size_t>(i - 1)] = {x, d <= radius ? -depthAtCentreDistance(d) : 0.0};
    }
    return points;
}

std::vector<TCalottePoint> TCalotteCrater::interfaceCircle(double aDepth) const
{
    const double e = interfaceExposure(aDepth);
    if (!(radius > e))
        return {};
    return circlePoints(xCenter, yCenter, radius - e);
}

} // namespace lamivex

#pragma once
// The geometry of a ball crater (calotte) ground into a coated sample: the
// crater profile, where the layer interfaces meet the crater wall, the depth
// of an indentation position below the unground surface, the circle through
// three rim points, and the distance of a position from the rim. Lengths in
// micrometres.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

inline constexpr int kMsgBallNotLargerThanCrater = 1506;
inline constexpr int kMsgRimPointInputs = 3400;

struct TCalottePoint {
    double x = 0;
    double y = 0;
};

// Reports the circle through three points (in the order y centre, x centre,
// radius) or, for points on a line or identical points, the reason.
void calcCircleFrom3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                           const std::function<void(double)>& aXCenterProc,
                           const std::function<void(double)>& aYCenterProc,
                           const std::function<void(double)>& aRadiusProc,
                           const std::function<void(const std::string&)>& aErrorProc);

// Depth below the surface of a point at distance aRimDistance from the rim
// towards the centre, in a crater of surface radius aCraterRadius ground by
// a ball of radius aBallRadius. 0 when either radius is not above 0 or the
// ball is not larger than the crater; no value beyond the crater (the
// distance below 0 or above the crater's diameter).
std::optional<double> calotteDepthAtRimDistance(double aBallRadius, double aCraterRadius,
                                                double aRimDistance);

// A crater of ball radius `ball` and surface radius `radius` around
// (xCenter, yCenter).
struct TCalotteCrater {
    double ball = 0;
    double radius = 0;
    double xCenter = 0;
    double yCenter = 0;

    bool valid() const { return ball > 0 && radius > 0; }
    // Depth at x = radius - d, d the distance from the centre; 0 when not valid.
    double depth(double aX) const;
    // Depth at distance d from the centre; 0 outside the crater.
    double depthAtCentreDistance(double aDistance) const;
    // Distance from the rim inward at which an interface at depth t meets
    // the wall; 2 × radius when the crater does not reach it.
    double interfaceExposure(double aDepth) const;
    // 361 points on the rim, 0 to 360 degrees.
    std::vector<TCalottePoint> rimCircle() const;
    // 361 points of the profile (x, -depth) from aXStart to aXEnd.
    std::vector<TCalottePoint> profile(double aXStart, double aXEnd) const;
    // The interface circle at depth t (radius - exposure around the centre);
    // empty when the crater does not reach the interface.
    std::vector<TCalottePoint> interfaceCircle(double aDepth) const;
};

} // namespace lamivex

/*
 * Computes surface heights around an indenter. a() and a1() give a radius and a decay coefficient
 * for a direction phi, and asIndenter() takes the shape inside that radius and an exponential tail
 * outside it. as_plast() reuses asIndenter() but damps the side x <= 0, while as_elast() is a
 * separate decay built on Z_help() and Y_help().
 */
#include "views/graphs/DeformationUtil.h"

#include "core/params/ShapeParam.h"

#include <cmath>

namespace lamivex {

namespace {

double angleOf(double x, double y)
{
    return (x == 0 && y == 0) ? 0.0 : std::atan2(y, x);
}

} // namespace

bool TDeformationUtil::isFront(double phi)
{
    return phi <= 1.5707963267948966 || phi >= 4.71238898038469;
}

// Off the front, f equals exp(-fn * cos²(phi)): it is 1 at pi/2, so the radius leaves fa00 without
// a step, and exp(-10) at pi with the default fn, which is close to fr0.
double TDeformationUtil::a(double phi) const
{
    const double f = isFront(phi) ? 1.0 : std::exp(fn * std::sin(phi) * std::sin(phi)) / std::exp(fn);
    return fr0 + (fa00 - fr0) * f;
}

double TDeformationUtil::a1(double phi) const
{
    const double g = isFront(phi) ? 1.0 : std::pow(std::sin(phi), fn0);
    return fr00 + (fa000 - fr00) * g;
}

double TDeformationUtil::asIndenter(const TShapeParam& indenter, double h0, double x, double y) const
{
    const double phi = angleOf(x, y);
    const double rho = std::sqrt(x * x + y * y);
    const double aPhi = a(phi);
    if (aPhi >= rho)
        return indenter.getShapeAtXY(x, y, true) - h0;
    const double cx = aPhi * std::cos(phi);
    const double cy = aPhi * std::sin(phi);
    const double s = indenter.getShapeAtXY(cx, cy, true);
    const double d = indenter.getShapeDerivativeAtXY(cx, cy);
    const double k = fa_0 + a1(phi);
    // p and q belong together: at rho = aPhi the k and d terms cancel, so the tail starts at s -
    // h0 with slope d. Changing one alone puts a step or kink at the rim.
    const double p = aPhi * (k * (h0 - s) - d) + s - h0;
    const double q = d + k * (s - h0);
    return (p + rho * q) * std::exp(-k * (rho - aPhi));
}

double TDeformationUtil::as_plast(const TShapeParam& indenter, double h0, double x, double y, double cxx,
                                  double cxxx, double cy) const
{
    if (x > 0)
        return asIndenter(indenter, h0, x, y);
    const double phi = angleOf(x, y);
    const double rho2 = x * x + y * y;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // rho2 * c * c is x² and rho2 * s * s is y², so the factor is 1 at x = 0 and the two sides
    // meet.
    return asIndenter(indenter, h0, 0, y) * std::exp(-rho2 * c * c * (cxx + cxxx * cy * rho2 * s * s));
}

double TDeformationUtil::Y_help(double phi_) const
{
    return -(fa_0 + fa_1 * std::cos(phi_));
}

double TDeformationUtil::Z_help(double phi_, double r, double a_phi) const
{
    return std::exp(Y_help(phi_) * (r - a_phi));
}

double TDeformationUtil::as_elast(double a_phi, double phi_, double r) const
{
    return (fA2Elast + r * fA3Elast) * Z_help(phi_, r, a_phi);
}

// Half the sum of the scaled distances to r = -a and r = a. With a = 2, z = 0 and s = 1, r = 1
// gives (3 + 1) / 2 = 2 and r = 4 gives (6 + 2) / 2 = 4.
double getL2(double a, double r, double z, double s, double t)
{
    const double tz = t * z;
    return (std::sqrt(std::pow(s * (r + a), 2) + tz * tz) + std::sqrt(std::pow(s * (r - a), 2) + tz * tz)) *
           0.5;
}

// With those numbers q is 0 at r = 1 (factor 1) and 1 at r = 4 (factor exp(-k)). a * s is a
// divisor and must not be 0.
double getL2DecayFactor(double a, double r, double z, double k, double s, double t)
{
    const double l = getL2(a, r, z, s, t);
    const double q = l / (a * s) - 1;
    return std::exp(-k * q * q);
}

} // namespace lamivex

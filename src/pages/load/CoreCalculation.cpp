/*
 * Evaluates closed formulas for a contact load with the pressure sqrt(a^2 - r^2) (c0 + c2 r^2 + c4
 * r^4 + c6 r^6) on a circle of radius a. Pressure, displacement and the Tfm transform are scaled
 * to a total force of 1, while the two rotation transforms divide by a moment. At small arguments
 * the transforms leave their closed forms for a table or a linear expression. The TJ methods give
 * Bessel functions divided by powers of their argument, with separate formulas below and from |x|
 * = 8. The free functions at the end relate the exponent and factor of a power-law fit to modulus,
 * contact radius and indenter shape, and answer NaN for input they refuse.
 */
#include "pages/load/CoreCalculation.h"

#include "core/params/StressDistribution.h"

#include <array>
#include <cmath>
#include <limits>

namespace lamivex {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the small-argument table of Tfm: the closed form at a = 1,
// u = bk, with c6 eliminated through e.
struct TTfmRow {
    double bk, k0, k2, k4, k6;
};

constexpr std::array<TTfmRow, 10> kTfmTable{{
    {0.2, 0.0006819166470853066, 0.000129845230713313, 2.884832352258171e-05, 0.031599935312468685},
    {0.18, 0.0004973561364851886, 9.470871688761762e-05, 2.104273568159787e-05, 0.028479390332591798},
    {0.16, 0.00034945929032562106, 6.654936147108825e-05, 1.4786723194722129e-05, 0.025346409664449007},
    {0.14, 0.00023419922334236287, 4.460203292196152e-05, 9.91052457013919e-06, 0.022202362975169133},
    {0.12, 0.0001475325372569114, 2.8098037643364826e-05, 6.243527869081306e-06, 0.019048624188428117},
    {0.1, 8.540136983169189e-05, 1.626556175834265e-05, 3.614376141256037e-06, 0.015886570955863374},
    {0.08, 4.373544994720757e-05, 8.33011427595759e-06, 1.851073208054832e-06, 0.012717584127096388},
    {0.06, 1.8454157846473085e-05, 3.5149714511968633e-06, 7.810897442155768e-07, 0.00954304721856145},
    {0.04, 5.468589687501746e-06, 1.0416221402007042e-06, 2.3146960823582086e-07, 0.006364345881338775},
    {0.02, 6.83625545023353e-07, 1.3021395229434463e-07, 2.8936372012920708e-08, 0.0031828673681907112},
}};

// The row with bk - 0.02 < b <= bk; every b up to 0.02 takes the last row.
const TTfmRow& tfmRow(double b)
{
    // The first entry below b ends the search, and the row before it is taken: b = 0.19 is above
    // 0.18 and gets the row 0.2, while b = 0.18 gets its own row.
    for (std::size_t i = 1; i < kTfmTable.size(); ++i) {
        if (b > kTfmTable[i].bk)
            return kTfmTable[i - 1];
    }
    return kTfmTable.back();
}

// The denominators of the rational parts of J0 and J1 (in y = x^2).
double besselD0(double y)
{
    // Both denominators stand apart from their numerators because TJ2 needs their product.
    return ((((y + 267.8532712) * y + 59272.64853) * y + 9494680.718) * y + 1029532985.0) * y + 57568490411.0;
}

double besselD1(double y)
{
    return ((((y + 376.9991397) * y + 99447.43394) * y + 18583304.74) * y + 2300535178.0) * y +
           144725228442.0;
}

// The asymptotic parts for |x| >= 8: J0(X) and J1(X) for X = |x|.
double besselJ0Asymptotic(double ax)
{
    // The polynomials are expansions in 8 / ax and hold for z up to 1, so ax must be at least 8.
    const double z = 8.0 / ax;
    const double y = z * z;
    const double xx = ax - 0.785398164;
    const double p =
        1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
    const double q =
        -0.1562499995e-1 +
        y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 - y * 0.934935152e-7)));
    return std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
}

double besselJ1Asymptotic(double ax)
{
    const double z = 8.0 / ax;
    const double y = z * z;
    const double xx = ax - 2.356194491;
    const double p =
        1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * (-0.240337019e-6))));
    const double q = 0.04687499995 + y * (-0.2002690873e-3 +
                                          y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    return std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
}

// J_n(x) / x^n for |x| < 8 and n >= 3 from its power series
// sum_k (-x^2/4)^k / (2^n k! (n + k)!); below |x| = 8 the terms stay under
// about 10^2, so the sum keeps some 13 significant digits.
double besselOverPowerSeries(int n, double x)
{
    const double w = -0.25 * x * x;
    // The loop turns this into 1 / (2^n n!), which is also the value at x = 0: 1 / 48 for n = 3.
    // Each later term follows from the one before, so no large factorial or power is formed. As x
    // enters only through its square, the result is even in x.
    double term = 1.0;
    for (int k = 1; k <= n; ++k)
        term /= 2.0 * k;
    double sum = term;
    for (int k = 1; k < 60; ++k) {
        term *= w / (static_cast<double>(k) * (n + k));
        sum += term;
        if (std::fabs(term) < 1e-18 * std::fabs(sum))
            break;
    }
    return sum;
}

// J_n(X) / X^n for X >= 8 by the upward recurrence from the asymptotic J0
// and J1: TJn = (2 (n - 1) TJ(n-1) - TJ(n-2)) / X^2.
double besselOverPowerRecurrence(int n, double ax)
{
    // Upward recurrence loses accuracy once the order exceeds the argument. The orders used here
    // end at 6 and ax starts at 8, so check this before adding higher orders. For n = 0 and n = 1
    // the loop does not run.
    const double y = ax * ax;
    double previous = besselJ0Asymptotic(ax);
    double current = besselJ1Asymptotic(ax) / ax;
    for (int k = 2; k <= n; ++k) {
        const double next = (2.0 * (k - 1) * current - previous) / y;
        previous = current;
        current = next;
    }
    return n == 0 ? previous : current;
}

double tjn(int n, double x)
{
    const double ax = std::fabs(x);
    if (ax >= 8.0)
        return besselOverPowerRecurrence(n, ax);
    return besselOverPowerSeries(n, x);
}

// 32 c0 + 16 A c2 + 10 A^2 c4 + 7 A^3 c6: the moment of the load up to the
// factor pi^2 a^4 / 256.
double rotationMoment(double A, double c0, double c2, double c4, double c6)
{
    return 32.0 * c0 + 16.0 * A * c2 + 10.0 * A * A * c4 + 7.0 * A * A * A * c6;
}

// integral_0^a p(r) r J1(u r) r dr in closed form, times U^5 (so that the
// callers divide once).
double rotationSigmaTimesU5(double u, double a, double c0, double c2, double c4, double c6)
{
    const double A = a * a;
    const double U = u * u;
    const double b = a * u;
    const double C = std::cos(b);
    const double S = std::sin(b);
    const double AU = A * U;
    // By themselves the c0, c2, c4 and c6 terms need divisions by u^4, u^6, u^8 and u^10. The
    // factors U^3, U^2 and U bring the first three to the common u^10, which is the U^5 the caller
    // divides by.
    const double t0 = -c0 * (3.0 * b * C + (AU - 3.0) * S) * U * U * U;
    const double t2 = c2 * ((45.0 * b - 6.0 * A * a * U * u) * C - (45.0 - 21.0 * AU + AU * AU) * S) * U * U;
    const double t4 = c4 *
                      (-3.0 * b * (525.0 - 80.0 * AU + 3.0 * AU * AU) * C +
                       (1575.0 - 765.0 * AU + 54.0 * AU * AU - AU * AU * AU) * S) *
                      U;
    const double t6 =
        c6 * (3.0 * b * (33075.0 - 5250.0 * AU + 230.0 * AU * AU - 4.0 * AU * AU * AU) * C -
              (99225.0 - 48825.0 * AU + 3735.0 * AU * AU - 102.0 * AU * AU * AU + AU * AU * AU * AU) * S);
    return t0 + t2 + t4 + t6;
}

} // namespace

// The reciprocal of the total force, which is the pressure integrated over the circle. For a = 1
// and c0 = 1 alone the force is 2 pi / 3 and the result about 0.477. A force of 0 gives 0, so that
// pressure and displacement become 0 instead of infinite.
double TQVCoreCalculation::Normall(double a, double c0, double c2, double c4, double c6) const
{
    const double A = a * a;
    const double f =
        (105.0 * c0 + A * (42.0 * c2 + A * (24.0 * c4 + 16.0 * A * c6))) * 6.283185307179586 * A * a / 315.0;
    return f == 0.0 ? 0.0 : 1.0 / f;
}

double TQVCoreCalculation::Sigmazz(double a, double r, double c0, double c2, double c4, double c6) const
{
    // Written as a negated comparison so that NaN also ends here. Outside the circle and on its
    // edge the pressure is 0, and the root below gets a positive number.
    if (!(a > std::fabs(r)))
        return 0.0;
    const double R = r * r;
    return std::sqrt(a * a - R) * (c0 + R * (c2 + R * (c4 + R * c6))) * Normall(a, c0, c2, c4, c6);
}

// The surface displacement under the unit force, without any elastic constant. The polynomial
// describes the inside of the contact, |r| <= a, and is not cut off beyond it, so r has to be kept
// in that range. For a = 1 and c0 = 1 alone the centre gives 0.477 * 0.5 * pi = 0.75 and the edge
// half of that.
double TQVCoreCalculation::Windent(double a, double r, double c0, double c2, double c4, double c6) const
{
    const double A = a * a;
    const double R = r * r;
    const double w = c0 * (2.0 * A - R) / 4.0 + c2 * (8.0 * A * A + 8.0 * A * R - 9.0 * R * R) / 64.0 +
                     c4 * (16.0 * A * A * A + 8.0 * A * A * R + 18.0 * A * R * R - 25.0 * R * R * R) / 256.0 +
                     c6 *
                         (640.0 * A * A * A * A + 256.0 * A * A * A * R + 288.0 * A * A * R * R +
                          800.0 * A * R * R * R - 1225.0 * R * R * R * R) /
                         16384.0;
    return Normall(a, c0, c2, c4, c6) * w * 3.141592653589793;
}

double TQVCoreCalculation::WIndentNew(double a, double r, const TStressDistribution& aSD) const
{
    return Windent(a, r, aSD.getC0Value(), aSD.getC2Value(), aSD.getC4Value(), aSD.getC6Value());
}

// This is u times the zero-order Hankel transform of the pressure scaled to unit force, so it
// approaches u / (2 pi) for small u.
double TQVCoreCalculation::FunnyIndenterCoated_Tfm(double u, double a, double c0, double c2, double c4,
                                                   double c6) const
{
    if (!(a > 0.0))
        return kNaN;
    const double A = a * a;
    const double b = a * u;
    // As b shrinks, the terms of each numerator cancel almost completely while the divisors go up
    // to u^8. Below this limit the table therefore replaces the closed form.
    if (b > 0.2) {
        const double U = u * u;
        const double C = std::cos(b);
        const double S = std::sin(b);
        const double n0 = c0 * (S - b * C) / U;
        const double n2 = c2 * (b * (9.0 - A * U) * C + (4.0 * A * U - 9.0) * S) / (U * U);
        const double n4 = c4 *
                          (-b * (A * (A * U * U - 33.0 * U) + 225.0) * C +
                           (A * (7.0 * A * U * U - 108.0 * U) + 225.0) * S) /
                          (U * U * U);
        const double n6 = c6 *
                          (b * (A * (A * (72.0 * U * U - A * U * U * U) - 1725.0 * U) + 11025.0) * C +
                           (A * (A * (10.0 * A * U * U * U - 402.0 * U * U) + 5400.0 * U) - 11025.0) * S) /
                          (U * U * U * U);
        // The total force again, the reciprocal of what Normall returns; both must keep the same
        // weights 105, 42, 24 and 16.
        const double d =
            a * 0.019946620022792336 * A * (105.0 * c0 + A * (42.0 * c2 + A * (24.0 * c4 + 16.0 * A * c6)));
        return (n0 + n2 + n4 + n6) / d;
    }
    const TTfmRow& row = tfmRow(b);
    const double e = 6.5625 * c0 + A * (2.625 * c2 + A * (1.5 * c4 + A * c6));
    // For small b the transform is nearly proportional to u, so the row's value is scaled down to
    // the wanted u: a = 1 and u = 0.19 take the row 0.2 times 0.95. e is the force bracket divided
    // by 16. Its c6 part is already contained in row.k6, which is why c6 does not appear in the
    // sum.
    return (u / row.bk) * ((c0 * row.k0 + A * (c2 * row.k2 + A * c4 * row.k4)) / e + row.k6);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ0(double x) const
{
    const double ax = std::fabs(x);
    if (ax >= 8.0)
        return besselJ0Asymptotic(ax);
    const double y = x * x;
    const double p =
        57568490574.0 + y * (-13362590354.0 +
                             y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 + y * (-184.9052456)))));
    return p / besselD0(y);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ1(double x) const
{
    const double ax = std::fabs(x);
    if (ax >= 8.0) {
        // Like the routine it follows, the asymptotic value changes sign
        // with x.
        const double v = besselJ1Asymptotic(ax) / ax;
        return x < 0.0 ? -v : v;
    }
    const double y = x * x;
    const double p =
        72362614232.0 +
        y * (-7895059235.0 + y * (242396853.1 + y * (-2972611.439 + y * (15704.48260 + y * (-30.16036606)))));
    // The fraction stands for J1(x) / x as a whole, so x = 0 gives 0.5 without a division by x.
    return p / besselD1(y);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ2(double x) const
{
    const double ax = std::fabs(x);
    if (ax >= 8.0)
        return besselOverPowerRecurrence(2, ax);
    const double y = x * x;
    // J2(x) / x^2 is (2 J1(x) / x - J0(x)) / x^2. The two fractions are merged over the product of
    // their denominators and the factor y is already divided out, which avoids cancellation near 0
    // and gives 1/8 at x = 0. Coefficients run from the highest power down; the first is 2 *
    // (-30.16036606) + 184.9052456. A change to the J0 or J1 coefficients must be carried over
    // here.
    constexpr std::array<double, 10> n2{124.58451348,         7568.648127696299,     -681663.8746969597,
                                        -502796714.49370706,  -132085711401.59381,   -5637750242488.291,
                                        3189648449843708.5,   3.8204196462872525e17, -5.1607991121909055e19,
                                        1.0414517165862671e21};
    double p = 0.0;
    for (double k : n2)
        p = p * y + k;
    return p / (besselD0(y) * besselD1(y));
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ3(double x) const
{
    return tjn(3, x);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ4(double x) const
{
    return tjn(4, x);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ5(double x) const
{
    return tjn(5, x);
}

double TQVCoreCalculation::FunnyIndenterCoated_TJ6(double x) const
{
    return tjn(6, x);
}

double TQVCoreCalculation::FunnyIndenterRot_Tfmr(double u, double a, double c0, double c2, double c4,
                                                 double c6) const
{
    if (!(a > 0.0))
        return kNaN;
    const double A = a * a;
    const double m = rotationMoment(A, c0, c2, c4, c6);
    // This branch also takes u = 0, where the closed form below would divide by 0.
    if (u <= 0.2 / a)
        return u * 1.5707963267948966 / 0.2 *
               (0.3448559479668083 * c0 + 0.19696660573570693 * A * c2 + 0.13127122816517012 * A * A * c4 +
                0.09544992707977652 * A * A * A * c6) /
               m;
    const double U = u * u;
    const double sigma = rotationSigmaTimesU5(u, a, c0, c2, c4, c6) / (U * U * U * U * U);
    return 128.0 / (A * A * m * 9.869604401089358) * 3.141592653589793 * sigma;
}

double TQVCoreCalculation::FunnyIndenterRot_Tfmr2(double u, double a, double c0, double c2, double c4,
                                                  double c6) const
{
    if (!(a > 0.0))
        return kNaN;
    const double A = a * a;
    const double m = rotationMoment(A, c0, c2, c4, c6);
    if (u <= 0.2 / a)
        return u * 1.5707963267948966 / 0.2 *
               (0.06897118959336167 * c0 + 0.03939332114714139 * A * c2 + 0.026254245633034023 * A * A * c4 +
                0.019089985415955305 * A * A * A * c6) /
               a / m;
    // u is above 0.2 / a here, so the call uses the closed form and not its own small-argument
    // branch.
    return u * FunnyIndenterRot_Tfmr(u, a, c0, c2, c4, c6);
}

double contactRadiusFromReducedModulus(double aForce, double aReducedModulus, double aM, double aC)
{
    // These inputs would divide by 0 or raise a negative number to a fractional power.
    if (aM == 0.0 || aM == 1.0 || aReducedModulus == 0.0 || aForce < 0.0 || aC < 0.0)
        return kNaN;
    // q equals (m - 1) / m. With force 4, modulus 3, m = 2 and C = 9, q is 0.5 and the radius is 2
    // * 2 / 6 * 3 = 2.
    const double q = 1.0 / (1.0 / (aM - 1.0) + 1.0);
    return std::pow(aForce, q) * aM / (2.0 * aReducedModulus) * std::pow(aC, 1.0 / aM);
}

double reducedModulusFromContactRadius(double aForce, double aContactRadius, double aM, double aC)
{
    // Force and fit fix the product of radius and modulus, so the same formula solves for either
    // one. With the numbers of the example above, a radius of 2 gives back the modulus 3.
    return contactRadiusFromReducedModulus(aForce, aContactRadius, aM, aC);
}

double epsilonFromExponent(double aM)
{
    // The lower limit keeps x at 0.11 or more after the subtraction, so the root and powers stay
    // defined. For m = 1.5, x is 0.56 and the result about 0.75.
    double x = aM < 1.05 ? 1.05 : aM;
    x -= 0.94;
    return 0.08158 / std::sqrt(x) - 0.61679 / std::pow(x, 0.02) + 1.26386 / std::pow(x, 0.001);
}

double exponentFromShapeN(double aN)
{
    // n = 2 gives m = 1.5, and shapeNFromExponent turns 1.5 back into 2.
    return aN == 0.0 ? kNaN : 1.0 / aN + 1.0;
}

double shapeNFromExponent(double aM)
{
    return aM == 1.0 ? kNaN : 1.0 / (aM - 1.0);
}

double shapeBFromPowerLawFit(double aEffectiveModulus, double aM, double aC)
{
    if (aM == 0.0 || aM == 1.0 || aC == 0.0)
        return kNaN;
    // k is the shape exponent n that belongs to m, and k / (k + 1) equals 1 / m. The exponents 0
    // and 1 are refused above because each would make one of these divisions fail.
    const double k = 1.0 / (aM - 1.0);
    const double base = 2.0 * aEffectiveModulus / aC * k / (k + 1.0);
    if (base < 0.0)
        return kNaN;
    // For m = 1.5, modulus 3 and C = 2, k is 2 and base is 3 * 2 / 3 = 2, so g is 4. The bracket
    // is about 1 - 0.75 * 2 / 3 = 0.5, which gives a result of about 2.
    const double g = std::pow(base, k);
    return g * (1.0 - epsilonFromExponent(aM) * k / (k + 1.0));
}

} // namespace lamivex

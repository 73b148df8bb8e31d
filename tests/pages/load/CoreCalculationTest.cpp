/*
 * Checks the contact mechanics formulas behind the load page: surface stress and displacement, the
 * transforms of the pressure distribution, Bessel functions divided by powers, and the power-law
 * relations. Several functions switch between two numerical forms, so the tests compare both sides
 * of the switch and also an independent reference, by quadrature or from the standard library. The
 * pressure has the form sqrt(a^2 - r^2) * (c0 + c2 r^2 + c4 r^4 + c6 r^6), normalized to unit
 * force. Arguments outside the physical range are expected to give NaN in the relations and
 * transforms.
 */
#include "pages/load/CoreCalculation.h"

#include "core/params/StressDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lamivex {
namespace {

// Shared by the tests; it is const, so no test can leave a changed state behind for the next one.
const TQVCoreCalculation calc;

TEST(CoreCalculation, SurfaceStressAndDisplacement)
{
    // A Hertzian load c0 = 1 on a = 1: total force 2 pi / 3.
    EXPECT_DOUBLE_EQ(calc.Normall(1, 1, 0, 0, 0), 3.0 / (2.0 * std::numbers::pi));
    // Four zero coefficients carry no force, and a zero radius has no area. Both give a plain 0
    // instead of a division by zero.
    EXPECT_EQ(calc.Normall(2, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(calc.Normall(0, 1, 2, 3, 4), 0.0);
    EXPECT_DOUBLE_EQ(calc.Windent(1, 0, 1, 0, 0, 0), 0.75);
    // The distribution's fifth value, 7, must not enter the displacement: the result equals the
    // one from the four coefficients alone.
    EXPECT_DOUBLE_EQ(calc.WIndentNew(1, 0.3, TStressDistribution(1, 0.5, 0, 0, 7)),
                     calc.Windent(1, 0.3, 1, 0.5, 0, 0));
    // The stress vanishes at the contact edge and outside it, and a negative r counts by its
    // magnitude.
    for (double r : {1.0, -1.0, 1.5, -3.0})
        EXPECT_EQ(calc.Sigmazz(1, r, 1, 0.2, 0.1, 0.05), 0.0) << r;
    EXPECT_EQ(calc.Sigmazz(1, 0.5, 0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(calc.Sigmazz(1, 0, 1, 0, 0, 0), calc.Normall(1, 1, 0, 0, 0));
    // The stress integrates to the unit force: 2 pi int sigma r dr = 1.
    double sum = 0;
    // Midpoint rule over the radius 2. The many steps are needed because the slope of the stress
    // grows without limit at the edge.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double r = (i + 0.5) / n * 2.0;
        sum += calc.Sigmazz(2.0, r, 1, 0.3, -0.02, 0.001) * r * (2.0 / n);
    }
    EXPECT_NEAR(2 * std::numbers::pi * sum, 1.0, 1e-5);
}

// u int_0^a p(r) J0(u r) r dr / F by quadrature with the library's J0.
double tfmByQuadrature(double u, double a, double c0, double c2, double c4, double c6)
{
    // Midpoints keep r strictly between 0 and a, so the square root never sees a negative argument
    // through rounding at the edge.
    const int n = 4000;
    double integral = 0;
    double force = 0;
    for (int i = 0; i < n; ++i) {
        const double r = (i + 0.5) / n * a;
        const double R = r * r;
        const double p = std::sqrt(a * a - R) * (c0 + R * (c2 + R * (c4 + R * c6)));
        integral += p * std::cyl_bessel_j(0.0, u * r) * r * (a / n);
        force += p * r * (a / n);
    }
    // The force sum lacks the factor 2 pi of the full circle, so it is added here.
    return u * integral / (2 * std::numbers::pi * force);
}

TEST(CoreCalculation, TfmClosedFormAndTableMeetAtTheSeam)
{
    struct Case {
        double a, c0, c2, c4, c6;
    };
    for (const Case& k : {Case{1, 1, 0, 0, 0}, Case{1, 1, 0.5, 0.2, 0.1}, Case{2.5, 0.3, -0.1, 0.02, 0.001},
                          Case{0.4, 2, 1, 0, 0}}) {
        // The forms switch where b = u * a is 0.2, so the seam in u moves with the radius: 0.08
        // for a = 2.5 and 0.5 for a = 0.4.
        const double uSeam = 0.2 / k.a;
        const double table = calc.FunnyIndenterCoated_Tfm(uSeam, k.a, k.c0, k.c2, k.c4, k.c6);
        const double closed = calc.FunnyIndenterCoated_Tfm(uSeam * (1 + 1e-12), k.a, k.c0, k.c2, k.c4, k.c6);
        EXPECT_NEAR(table, closed, 1e-4 * std::fabs(closed)) << k.a;
        EXPECT_EQ(calc.FunnyIndenterCoated_Tfm(0, k.a, k.c0, k.c2, k.c4, k.c6), 0.0);
        // Both branches follow the transform's definition.
        for (double b : {0.05, 0.15, 0.5, 3.0, 20.0}) {
            // 0.05 and 0.15 lie below the seam, the other values above it.
            const double u = b / k.a;
            const double reference = tfmByQuadrature(u, k.a, k.c0, k.c2, k.c4, k.c6);
            // The transform oscillates and comes close to zero at large b, where a relative
            // tolerance alone would be too tight; the fixed 1e-6 covers this.
            EXPECT_NEAR(calc.FunnyIndenterCoated_Tfm(u, k.a, k.c0, k.c2, k.c4, k.c6), reference,
                        2e-3 * std::fabs(reference) + 1e-6)
                << "a " << k.a << " b " << b;
        }
    }
}

// The radius is 1 in the loop, so u and b are the same and the switch lies at u = 0.2. The last
// check uses a = 2, where u = 0.05 and 0.1 give b = 0.1 and 0.2, and expects half the value for
// half of u.
TEST(CoreCalculation, RotationalFormsMeetAtTheirSwitch)
{
    for (const auto& c : {std::array<double, 4>{1, 0, 0, 0}, std::array<double, 4>{1, 0.5, 0.2, 0.1}}) {
        const double small = calc.FunnyIndenterRot_Tfmr(0.2, 1, c[0], c[1], c[2], c[3]);
        const double large = calc.FunnyIndenterRot_Tfmr(0.2 * (1 + 1e-9), 1, c[0], c[1], c[2], c[3]);
        EXPECT_NEAR(small, large, 1e-4 * std::fabs(large));
        const double small2 = calc.FunnyIndenterRot_Tfmr2(0.2, 1, c[0], c[1], c[2], c[3]);
        const double large2 = calc.FunnyIndenterRot_Tfmr2(0.2 * (1 + 1e-9), 1, c[0], c[1], c[2], c[3]);
        EXPECT_NEAR(small2, large2, 1e-4 * std::fabs(large2));
        // The second form is u times the first one, checked at u = 3.
        EXPECT_DOUBLE_EQ(calc.FunnyIndenterRot_Tfmr2(3, 1, c[0], c[1], c[2], c[3]),
                         3 * calc.FunnyIndenterRot_Tfmr(3, 1, c[0], c[1], c[2], c[3]));
    }
    // Below the switch the forms scale with u, not with b.
    EXPECT_DOUBLE_EQ(calc.FunnyIndenterRot_Tfmr(0.05, 2, 1, 0, 0, 0),
                     0.5 * calc.FunnyIndenterRot_Tfmr(0.1, 2, 1, 0, 0, 0));
}

TEST(CoreCalculation, BesselOverPowerFollowsTheLibrary)
{
    using Fn = double (TQVCoreCalculation::*)(double) const;
    // The position in the array is the order n, which the loop relies on for its references.
    const Fn fns[] = {
        &TQVCoreCalculation::FunnyIndenterCoated_TJ0, &TQVCoreCalculation::FunnyIndenterCoated_TJ1,
        &TQVCoreCalculation::FunnyIndenterCoated_TJ2, &TQVCoreCalculation::FunnyIndenterCoated_TJ3,
        &TQVCoreCalculation::FunnyIndenterCoated_TJ4, &TQVCoreCalculation::FunnyIndenterCoated_TJ5,
        &TQVCoreCalculation::FunnyIndenterCoated_TJ6};
    // Carried from one round to the next, so the orders have to run upwards without a gap.
    double factorial = 1;
    for (int n = 0; n <= 6; ++n) {
        if (n > 0)
            factorial *= n;
        const Fn tj = fns[n];
        // The rational forms of J0 to J2 hold about eight digits.
        const double atZero = 1.0 / (std::pow(2.0, n) * factorial);
        // J_n(x) / x^n tends to 1 / (2^n n!) at zero, for example 1/8 for n = 2. The functions
        // have to return this limit rather than 0 / 0.
        EXPECT_NEAR((calc.*tj)(0.0), atZero, 1e-7 * atZero) << n;
        // Against J_n(x) / x^n; the absolute tolerance is relative to the
        // function's size at the argument (1 / x^n scaled by 1e-7).
        for (double x : {0.3, 1.0, 2.5, 5.0, 7.9, 8.0, 9.5, 15.0, 40.0}) {
            const double reference = std::cyl_bessel_j(static_cast<double>(n), x) / std::pow(x, n);
            EXPECT_NEAR((calc.*tj)(x), reference, 2e-7 / std::pow(x, n) + 1e-12) << "n " << n << " x " << x;
            // J_n(x) / x^n is even in x for each order. Order 1 is left out here because its sign
            // is checked separately at the end.
            if (n != 1) {
                EXPECT_DOUBLE_EQ((calc.*tj)(-x), (calc.*tj)(x)) << n;
            }
        }
        // No step where the forms switch at |x| = 8.
        const double below = (calc.*tj)(std::nextafter(8.0, 0.0));
        const double at = (calc.*tj)(8.0);
        EXPECT_NEAR(below, at, 2e-7 / std::pow(8.0, n)) << n;
    }
    // TJ1 turns its sign with x only in the asymptotic range, as its routine does.
    EXPECT_DOUBLE_EQ(calc.FunnyIndenterCoated_TJ1(-3), calc.FunnyIndenterCoated_TJ1(3));
    EXPECT_DOUBLE_EQ(calc.FunnyIndenterCoated_TJ1(-9), -calc.FunnyIndenterCoated_TJ1(9));
}

TEST(CoreCalculation, PowerLawRelations)
{
    struct Case {
        double m, epsilon, tolerance;
    };
    // The exponent 0.5 expects the value of 1.05: below 1.05 epsilon stays constant.
    for (const Case& k : {Case{0.5, 0.868, 5e-4}, Case{1.05, 0.868, 5e-4}, Case{1.2, 0.7919, 5e-5},
                          Case{1.5, 0.7496, 5e-5}, Case{2, 0.727, 5e-4}, Case{3, 0.7118, 5e-5}})
        EXPECT_NEAR(epsilonFromExponent(k.m), k.epsilon, k.tolerance) << k.m;
    EXPECT_EQ(epsilonFromExponent(0.2), epsilonFromExponent(1.05));

    // The pair fits m = 1 + 1 / n, so n = 2 gives 1.5, and the inverse n = 1 / (m - 1) leads back
    // to 2.
    EXPECT_DOUBLE_EQ(exponentFromShapeN(2), 1.5);
    EXPECT_DOUBLE_EQ(shapeNFromExponent(1.5), 2);
    for (double n : {0.25, 1.0, 3.0, 17.0})
        EXPECT_NEAR(shapeNFromExponent(exponentFromShapeN(n)), n, 1e-12 * n);

    // S = 2 Er a with the slope of F = c h^m at the force: back and forth.
    const double force = 0.01, m = 1.5, c = 0.02, er = 0.1;
    // With these numbers h = 0.5^(2/3) = 0.63 and the slope is 0.02 * 1.5 * sqrt(0.63) = 0.0238,
    // so a = 0.0238 / 0.2 = 0.119.
    const double a = contactRadiusFromReducedModulus(force, er, m, c);
    const double h = std::pow(force / c, 1 / m);
    EXPECT_NEAR(a, c * m * std::pow(h, m - 1) / (2 * er), 1e-15);
    EXPECT_NEAR(reducedModulusFromContactRadius(force, a, m, c), er, 1e-15);
    // B = (2E / (c m))^(1/(m-1)) (1 - eps(m) / m).
    EXPECT_NEAR(shapeBFromPowerLawFit(0.1, 1.5, 0.02),
                std::pow(2 * 0.1 / (0.02 * 1.5), 2.0) * (1 - epsilonFromExponent(1.5) / 1.5), 1e-12);
}

TEST(CoreCalculation, OutsideThePhysicalRangeGivesNaN)
{
    // An exponent of 1 would make 1 / (m - 1) infinite in shape B. The two modulus relations
    // refuse it too, although their own formula has no pole there.
    for (double m : {0.0, 1.0}) {
        EXPECT_TRUE(std::isnan(contactRadiusFromReducedModulus(1, 0.1, m, 1))) << m;
        EXPECT_TRUE(std::isnan(reducedModulusFromContactRadius(1, 2, m, 1))) << m;
        EXPECT_TRUE(std::isnan(shapeBFromPowerLawFit(0.1, m, 1))) << m;
    }
    // The two conversions have their poles at m = 1 and n = 0.
    EXPECT_TRUE(std::isnan(shapeNFromExponent(1)));
    EXPECT_TRUE(std::isnan(exponentFromShapeN(0)));
    EXPECT_TRUE(std::isnan(contactRadiusFromReducedModulus(-1, 0.1, 1.5, 1)));
    EXPECT_TRUE(std::isnan(contactRadiusFromReducedModulus(1, 0.1, 1.5, -1)));
    EXPECT_TRUE(std::isnan(contactRadiusFromReducedModulus(1, 0, 1.5, 1)));
    EXPECT_TRUE(std::isnan(shapeBFromPowerLawFit(-0.1, 1.5, 0.02)));
    // Unlike Normall, which gives 0 for a zero radius, the transforms answer a zero or negative
    // radius with NaN.
    for (double a : {0.0, -1.0}) {
        EXPECT_TRUE(std::isnan(calc.FunnyIndenterCoated_Tfm(1, a, 1, 0, 0, 0)));
        EXPECT_TRUE(std::isnan(calc.FunnyIndenterRot_Tfmr(1, a, 1, 0, 0, 0)));
        EXPECT_TRUE(std::isnan(calc.FunnyIndenterRot_Tfmr2(1, a, 1, 0, 0, 0)));
    }
}

} // namespace
} // namespace lamivex

/*
 * Checks the closed-form stress and displacement field of a sphere pressed on a flat substrate.
 * The contact laws are recomputed by hand, the field is tested against the differential equations
 * and known values on the surface and axis, and the flat value array is checked for agreement with
 * itself. Four of the five tests share one input with a nearly rigid sphere, so lengths scale with
 * the contact radius a and stresses with the peak pressure p0.
 */
#include "programs/examples/generator/HertzContact.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

using namespace lamivex::examples;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The sphere's compliance is about 2e-7 of the substrate's, below the 1e-6 relative tolerance with
// which the centre's sink-in is compared with the approach. A softer sphere would take a visible
// share of the approach and break that check.
THertzInput rigidOnSteel()
{
    THertzInput in;
    in.sphereModulus = 1e6; // practically rigid
    in.substrateModulus = 0.2;
    in.substrateNu = 0.3;
    in.sphereRadius = 10;
    in.load = 0.02;
    return in;
}

} // namespace

TEST(HertzContact, ContactSizeFollowsTheHertzLaws)
{
    THertzInput in;
    in.load = 0.01;
    const THertzContact c(in);
    // The Poisson terms are 1 - 0.3^2 and 1 - 0.07^2. These numbers and the radius 10 below repeat
    // the defaults of THertzInput, so changing a default fails this test.
    const double eStar = 1 / ((1 - 0.09) / 0.21 + (1 - 0.0049) / 1.141);
    EXPECT_NEAR(c.reducedModulus(), eStar, 1e-12);
    EXPECT_NEAR(std::pow(c.contactRadius(), 3), 3 * 0.01 * 10 / (4 * eStar), 1e-12);
    EXPECT_NEAR(c.maxPressure() * 2 * kPi * std::pow(c.contactRadius(), 2) / 3, 0.01, 1e-12);
    // The load-approach law gives back the load at the approach a^2/R.
    EXPECT_NEAR(c.loadForApproach(c.approach()), 0.01, 1e-12);
    // The radius grows with the cube root of the load, so eight times the load doubles it.
    in.load = 0.08;
    EXPECT_NEAR(THertzContact(in).contactRadius(), 2 * c.contactRadius(), 1e-12);

    in.load = 0;
    EXPECT_THROW(THertzContact{in}, std::invalid_argument);
    // The load is made valid again, so that only the Poisson ratio can cause the second throw.
    in.load = 1;
    in.substrateNu = 0.5;
    EXPECT_THROW(THertzContact{in}, std::invalid_argument);
}

// The field must satisfy equilibrium and strain compatibility everywhere; a
// wrong sign or factor in any of the closed forms breaks one of these.
TEST(HertzContact, FieldIsInEquilibriumAndCompatibleWithTheDisplacements)
{
    const THertzContact c(rigidOnSteel());
    const double a = c.contactRadius(), p0 = c.maxPressure();
    const double E = 0.2, nu = 0.3, G = E / (2 * (1 + nu));
    // Step of the central differences. The points keep at least 0.05 a, or 500 steps, from the
    // surface, the axis and the contact edge, so no difference straddles them.
    const double h = 1e-4 * a;
    const struct {
        double r, z;
    } points[] = {{0.3, 0.2}, {0.5, 0.48}, {0.95, 0.05}, {1.05, 0.05}, {1.5, 0.7}, {0.2, 2.5}, {3, 1}};
    for (const auto& pt : points) {
        SCOPED_TRACE(testing::Message() << "r/a " << pt.r << " z/a " << pt.z);
        const double r = pt.r * a, z = pt.z * a;
        const TAxisymmetricState s = c.stateAt(r, z);
        auto at = [&](double dr, double dz) { return c.stateAt(r + dr, z + dz); };
        const auto rp = at(h, 0), rm = at(-h, 0), zp = at(0, h), zm = at(0, -h);
        const double tol = 1e-5 * p0 / a;
        // Radial balance, then axial balance. The hoop terms divide by r, so no point may lie on
        // the axis.
        EXPECT_NEAR((rp.sr - rm.sr) / (2 * h) + (zp.trz - zm.trz) / (2 * h) + (s.sr - s.st) / r, 0, tol);
        EXPECT_NEAR((rp.trz - rm.trz) / (2 * h) + (zp.sz - zm.sz) / (2 * h) + s.trz / r, 0, tol);

        // Hooke's law gives the strains from the stresses; the displacement derivatives must give
        // the same ones.
        const double er = (s.sr - nu * (s.st + s.sz)) / E;
        const double ez = (s.sz - nu * (s.sr + s.st)) / E;
        const double etol = 1e-5 * p0 / E;
        EXPECT_NEAR((rp.ur - rm.ur) / (2 * h), er, etol);
        EXPECT_NEAR((zp.uz - zm.uz) / (2 * h), ez, etol);
        EXPECT_NEAR((zp.ur - zm.ur) / (2 * h) + (rp.uz - rm.uz) / (2 * h), s.trz / G, etol);
    }
}

TEST(HertzContact, SurfaceAndAxisMatchTheKnownClosedForms)
{
    const THertzContact c(rigidOnSteel());
    const double a = c.contactRadius(), p0 = c.maxPressure();
    const double E = 0.2, nu = 0.3;
    for (double rho : {0.0, 0.25, 0.5, 0.9, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(rho);
        const double r = rho * a;
        const TAxisymmetricState s = c.stateAt(r, 0);
        const double inside = rho < 1 ? std::sqrt(1 - rho * rho) : 0;
        EXPECT_NEAR(s.sz, -p0 * inside, 1e-12 * p0);
        EXPECT_NEAR(s.trz, 0, 1e-12 * p0);
        // The edge itself, rho = 1, takes the outer formulas: sr is 0.4 / 3 = 0.133 p0 in tension,
        // and st is its opposite.
        if (rho < 1) {
            EXPECT_NEAR(s.uz, (1 - nu * nu) * kPi * p0 * (2 * a * a - r * r) / (4 * a * E), 1e-9 * a);
        } else {
            EXPECT_NEAR(s.sr, (1 - 2 * nu) / 3 * p0 / (rho * rho), 1e-12 * p0);
            EXPECT_NEAR(s.st, -s.sr, 1e-12 * p0);
            EXPECT_NEAR(s.ur, -(1 - 2 * nu) * (1 + nu) / (3 * E) * a * a * p0 / r, 1e-12 * a);
        }
    }
    // A rigid sphere sinks in by a^2/R.
    EXPECT_NEAR(c.stateAt(0, 0).uz, c.approach(), 1e-6 * c.approach());
    EXPECT_NEAR(c.stateAt(0, 0).sr, -(1 + 2 * nu) / 2 * p0, 1e-12 * p0);

    // Starts above zero because the formula divides by zeta; the surface point is covered just
    // before.
    for (double zeta : {0.1, 0.48, 1.0, 3.0}) {
        SCOPED_TRACE(zeta);
        const TAxisymmetricState s = c.stateAt(0, zeta * a);
        EXPECT_NEAR(s.sz, -p0 / (1 + zeta * zeta), 1e-12 * p0);
        const double sr = p0 * (-(1 + nu) * (1 - zeta * std::atan(1 / zeta)) + 0.5 / (1 + zeta * zeta));
        EXPECT_NEAR(s.sr, sr, 1e-12 * p0);
        EXPECT_NEAR(s.st, sr, 1e-12 * p0);
    }
}

TEST(HertzContact, VonMisesPeaksBelowTheSurfaceOnTheAxis)
{
    const THertzContact c(rigidOnSteel());
    const double a = c.contactRadius(), p0 = c.maxPressure();
    double best = 0, bestZ = 0;
    for (int i = 0; i <= 3000; ++i) {
        const double z = i * 1e-3 * a;
        const double vm = c.valuesAt(0, 0, z)[9];
        if (vm > best)
            best = vm, bestZ = z;
    }
    // On the axis von Mises is |sr - sz|. At z = 0.48 a the closed forms give sz = -0.813 p0 and
    // sr = -0.193 p0, hence 0.62 p0.
    EXPECT_NEAR(best / p0, 0.62, 0.005);
    EXPECT_NEAR(bestZ / a, 0.48, 0.01);
    // Off the axis it stays lower.
    for (double x : {0.2, 0.5, 1.0})
        for (double z : {0.3, 0.48, 0.7})
            EXPECT_LT(c.valuesAt(x * a, 0, z * a)[9], best);
}

TEST(HertzContact, StoredComponentsAreConsistent)
{
    const THertzContact c(rigidOnSteel());
    const double a = c.contactRadius(), E = 0.2, nu = 0.3;
    // Plain lengths, not multiples of a, except for the point on the contact edge. The first has r
    // = 0, where a division by r would show up as a non-finite value.
    for (auto [x, y, z] : {std::array{0.0, 0.0, 0.0}, std::array{0.3, -0.4, 0.5}, std::array{-a, 0.0, 0.0},
                           std::array{1.2, 0.7, 0.05}, std::array{0.0, -1.5, 2.0}}) {
        SCOPED_TRACE(testing::Message() << x << " " << y << " " << z);
        const TPointValues v = c.valuesAt(x, y, z);
        for (double value : v)
            EXPECT_TRUE(std::isfinite(value));
        const double sx = v[0], sy = v[1], sz = v[2], txz = v[4];
        const double tol = 1e-12;
        EXPECT_NEAR(v[10] + v[11] + v[12], v[6], tol); // principal stresses sum to I1
        EXPECT_NEAR(v[10] * v[11] * v[12], v[8], tol); // and multiply to I3
        EXPECT_NEAR(v[10] * v[11] + v[11] * v[12] + v[12] * v[10], v[7], tol);
        EXPECT_GE(v[10], v[11]);
        EXPECT_GE(v[11], v[12]);
        EXPECT_NEAR(v[9] * v[9], v[6] * v[6] - 3 * v[7], tol); // von Mises^2 = I1^2 - 3 I2
        EXPECT_NEAR(v[16], (sx - nu * (sy + sz)) / E, tol);
        // Tensor shear strain, half the angle change trz / G used in the compatibility test.
        EXPECT_NEAR(v[20], (1 + nu) / E * txz, tol);
        EXPECT_NEAR(v[22], v[23] + v[24], tol); // energy splits into volume and distortion
        EXPECT_NEAR(v[25] + v[26] + v[27], v[16] + v[17] + v[18], tol);
        // The hypotenuse loses the sign of the radial displacement; the dot product with the
        // position restores it, negative meaning towards the axis.
        EXPECT_NEAR(std::hypot(v[13], v[14]) * (x * v[13] + y * v[14] >= 0 ? 1 : -1),
                    c.stateAt(std::hypot(x, y), z).ur, tol);
    }
}

#include "programs/examples/generator/HertzContact.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace lamivex::examples {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

THertzContact::THertzContact(const THertzInput& aInput) : fIn(aInput)
{
    const bool ok = fIn.sphereRadius > 0 && fIn.sphereModulus > 0 && fIn.substrateModulus > 0 &&
                    fIn.load > 0 && fIn.sphereNu > -1 && fIn.sphereNu < 0.5 && fIn.substrateNu > -1 &&
                    fIn.substrateNu < 0.5;
    if (!ok)
        throw std::invalid_argument("contact input out of range");
    const double ns = fIn.sphereNu, nh = fIn.substrateNu;
    fEStar = 1.0 / ((1 - nh * nh) / fIn.substrateModulus + (1 - ns * ns) / fIn.sphereModulus);
    fA = std::cbrt(3 * fIn.load * fIn.sphereRadius / (4 * fEStar));
    fP0 = 3 * fIn.load / (2 * kPi * fA * fA);
}

double THertzContact::loadForApproach(double h) const
{
    return h <= 0 ? 0 : 4.0 / 3.0 * fEStar * std::sqrt(fIn.sphereRadius) * std::pow(h, 1.5);
}

// Subsurface field of the Hertzian pressure after M. T. Huber, Ann. Phys. 14
// (1904) 153, in the form of K. L. Johnson, Contact Mechanics (Cambridge 1985),
// eqs. (3.45) and (3.46). u is the positive root of r^2/(a^2+u) + z^2/u = 1.
// The expressions are rearranged with q = z^2/u, using u - z^2 = r^2 u/(a^2+u),
// so that they stay finite on the axis, on the surface and at the contact
// edge:  (a^2/r^2)(1 - (z/sqrt u)^3) = a^2/(a^2+u) (1+sqrt q+q)/(1+sqrt q)  and
// a^2 u/(u^2 + a^2 z^2) = a^2/(u + a^2 q).
// The normal displacement follows from Love's potential
// psi1 = integral p/rho dA (Johnson eq. 3.9), which for this pressure is the
// potential of a flat ellipsoid; the radial one is r times the hoop strain.
TAxisymmetricState THertzContact::stateAt(double r, double z) const
{
    r = std::abs(r);
    z = std::max(z, 0.0);
    const double a = fA, a2 = a * a, nu = fIn.substrateNu;
    double u = 0, q = 0;
    if (z > 0) {
        const double A = r * r + z * z - a2;
        const double D = std::sqrt(A * A + 4 * a2 * z * z);
        u = A >= 0 ? (A + D) / 2 : 2 * a2 * z * z / (D - A);
        q = std::min(z * z / u, 1.0);
    } else if (r < a) {
        q = 1 - r * r / a2;
    } else {
        u = r * r - a2;
    }
    const double sq = std::sqrt(q), su = std::sqrt(u);
    const double at = std::atan2(a, su); // atan(a / sqrt u)
    const double f1 = a2 / (a2 + u) * (1 + sq + q) / (1 + sq);
    const double den = u + a2 * q;
    const double g = den > 0 ? q * sq * a2 / den : 0;
    const double ua = u * (1 - nu) / (a2 + u);
    const double la = (1 + nu) * su / a * at;

    TAxisymmetricState s;
    s.sr = fP0 * ((1 - 2 * nu) / 3 * f1 + g + sq * (ua + la - 2));
    s.st = fP0 * (-(1 - 2 * nu) / 3 * f1 - sq * (2 * nu + ua - la));
    s.sz = -fP0 * g;
    s.trz = den > 0 ? -fP0 * r * q * a2 * su / (den * (a2 + u)) : 0;

    const double E = fIn.substrateModulus;
    const double shear = E / (2 * (1 + nu));
    const double i1 = 2 / a * at;
    const double i2 = at / (a2 * a) - su / (a2 * (a2 + u));
    const double z2i3 = 2 / a2 * (z * sq - z * z * at / a);
    const double k = kPi * fP0 * a2;
    const double psi1 = k / 2 * (i1 - r * r * i2 - z2i3);
    s.uz = (2 * (1 - nu) * psi1 + k * z2i3) / (4 * kPi * shear);
    s.ur = r * (s.st - nu * (s.sr + s.sz)) / E;
    return s;
}

TPointValues THertzContact::valuesAt(double x, double y, double z) const
{
    const double r = std::hypot(x, y);
    const double c = r > 0 ? x / r : 1, sn = r > 0 ? y / r : 0;
    const TAxisymmetricState s = stateAt(r, z);
    const double E = fIn.substrateModulus, nu = fIn.substrateNu;

    const double sx = s.sr * c * c + s.st * sn * sn;
    const double sy = s.sr * sn * sn + s.st * c * c;
    const double sz = s.sz;
    const double txy = (s.sr - s.st) * sn * c;
    const double txz = s.trz * c;
    const double tyz = s.trz * sn;

    const double inv1 = sx + sy + sz;
    const double inv2 = sx * sy + sy * sz + sz * sx - txy * txy - txz * txz - tyz * tyz;
    const double inv3 =
        sx * (sy * sz - tyz * tyz) - txy * (txy * sz - tyz * txz) + txz * (txy * tyz - sy * txz);
    const double mises =
        std::sqrt(std::max(0.0, ((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2 +
                                    3 * (txy * txy + txz * txz + tyz * tyz)));

    // Hoop stress is principal; the other two lie in the r-z plane.
    const double mid = (s.sr + s.sz) / 2;
    const double rad = std::hypot((s.sr - s.sz) / 2, s.trz);
    std::array<double, 3> p{s.st, mid + rad, mid - rad};
    std::sort(p.begin(), p.end(), std::greater<double>());

    const double ex = (sx - nu * (sy + sz)) / E;
    const double ey = (sy - nu * (sz + sx)) / E;
    const double ez = (sz - nu * (sx + sy)) / E;
    const double g = (1 + nu) / E; // tensor shear strain per shear stress
    const double exy = g * txy, exz = g * txz, eyz = g * tyz;

    TPointValues v{};
    v[0] = sx;
    v[1] = sy;
    v[2] = sz;
    v[3] = txy;
    v[4] = txz;
    v[5] = tyz;
    v[6] = inv1;
    v[7] = inv2;
    v[8] = inv3;
    v[9] = mises;
    v[10] = p[0];
    v[11] = p[1];
    v[12] = p[2];
    v[13] = s.ur * c;
    v[14] = s.ur * sn;
    v[15] = s.uz;
    v[16] = ex;
    v[17] = ey;
    v[18] = ez;
    v[19] = exy;
    v[20] = exz;
    v[21] = eyz;
    v[22] = (sx * ex + sy * ey + sz * ez) / 2 + txy * exy + txz * exz + tyz * eyz;
    v[23] = (1 - 2 * nu) / (6 * E) * inv1 * inv1;
    v[24] = (1 + nu) / (3 * E) * mises * mises;
    for (int i = 0; i < 3; ++i)
        v[25 + i] = ((1 + nu) * p[i] - nu * inv1) / E;
    return v;
}

THertzEvaluation hertzEvaluation(const THertzContact& aContact)
{
    const THertzInput& in = aContact.input();
    const double a = aContact.contactRadius(), p0 = aContact.maxPressure();
    THertzEvaluation e;
    e.n = 1.5;
    e.b = 4.0 / 3.0 * aContact.reducedModulus() * std::sqrt(in.sphereRadius);
    e.reducedModulus = aContact.reducedModulus();
    e.contactArea = kPi * a * a;
    e.hardness = in.load / e.contactArea;
    e.maxTensile = (1 - 2 * in.substrateNu) / 3 * p0;
    // On the axis sr = st and no shear acts: the von Mises stress is
    // |sz - sr|, with one maximum below the surface; golden-section search.
    const auto mises = [&](double z) {
        const TAxisymmetricState s = aContact.stateAt(0, z);
        return std::abs(s.sz - s.sr);
    };
    const double g = (std::sqrt(5.0) - 1) / 2;
    double lo = 0, hi = 2 * a;
    double z1 = hi - g * (hi - lo), z2 = lo + g * (hi - lo);
    double m1 = mises(z1), m2 = mises(z2);
    for (int i = 0; i < 200 && hi - lo > 1e-13 * a; ++i) {
        if (m1 > m2) {
            hi = z2;
            z2 = z1;
            m2 = m1;
            z1 = hi - g * (hi - lo);
            m1 = mises(z1);
        } else {
            lo = z1;
            z1 = z2;
            m1 = m2;
            z2 = lo + g * (hi - lo);
            m2 = mises(z2);
        }
    }
    e.maxVonMisesDepth = (lo + hi) / 2;
    e.maxVonMises = mises(e.maxVonMisesDepth);
    return e;
}

} // namespace lamivex::examples

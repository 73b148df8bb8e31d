#pragma once
// Elastic contact of a sphere on a homogeneous half-space: contact radius,
// pressure, approach, and the closed-form stress and displacement field
// below the surface for the Hertzian pressure p(r) = p0 sqrt(1 - r^2/a^2).
//
// Units throughout: lengths in micrometres, stresses and moduli in TPa,
// forces in N (1 TPa x 1 µm^2 = 1 N), energy densities in TPa (µJ/µm^3).
// z is the depth below the surface (positive into the solid); displacements
// are positive along +x, +y and +z.

#include <array>

namespace lamivex::examples {

struct THertzInput {
    double sphereRadius = 10;     // µm
    double sphereModulus = 1.141; // TPa
    double sphereNu = 0.07;
    double substrateModulus = 0.21; // TPa
    double substrateNu = 0.3;
    double load = 0.01; // N
};

// The 28 stored components of a result field at one point, numbered as the
// field numbers them (entry 0 is component 1).
using TPointValues = std::array<double, 28>;

// Stress and displacement state in cylindrical coordinates about the axis.
struct TAxisymmetricState {
    double sr = 0, st = 0, sz = 0, trz = 0; // radial, hoop, normal, shear stress
    double ur = 0, uz = 0;                  // radial and normal displacement
};

class THertzContact {
public:
    explicit THertzContact(const THertzInput& aInput);

    const THertzInput& input() const { return fIn; }
    double reducedModulus() const { return fEStar; }
    double contactRadius() const { return fA; }
    double maxPressure() const { return fP0; }
    // Mutual approach of sphere and half-space, a^2 / R.
    double approach() const { return fA * fA / fIn.sphereRadius; }
    // Load that gives the approach h (µm) on this pair, 4/3 E* sqrt(R) h^1.5.
    double loadForApproach(double h) const;

    TAxisymmetricState stateAt(double r, double z) const;
    // All stored components at (x, y, z).
    TPointValues valuesAt(double x, double y, double z) const;

private:
    THertzInput fIn;
    double fEStar = 0, fA = 0, fP0 = 0;
};

// What an evaluation of this contact answers (TPa, µm, N): the load-depth
// law F = b h^n (n = 1.5, b = 4/3 E* sqrt(R)), the reduced modulus E*,
// the hardness F / (pi a^2) over the contact area pi a^2, the largest von
// Mises stress (on the axis, about 0.62 p0 at 0.48 a) and the largest sxx,
// the radial stress (1 - 2 nu) / 3 p0 at the contact edge.
struct THertzEvaluation {
    double b = 0, n = 0;
    double reducedModulus = 0;
    double hardness = 0, contactArea = 0;
    double maxVonMises = 0, maxVonMisesDepth = 0;
    double maxTensile = 0;
};
THertzEvaluation hertzEvaluation(const THertzContact& aContact);

} // namespace lamivex::examples

#pragma once
// The closed-form contact formulas of the load page. TQVCoreCalculation works
// on the axisymmetric surface load p(r) = sqrt(a^2 - r^2) (c0 + c2 r^2 + c4 r^4
// + c6 r^6) for |r| < a of one indenter step: its stress and displacement at
// the surface, its transforms and the Bessel functions J_n(x) / x^n. The free
// functions relate the quantities of a power-law loading curve F = c h^m.
//
// All values are doubles and unit-free (the load page passes micrometres,
// newtons and terapascals). Arguments outside the physical range (a <= 0 in
// the transforms, m of 0 or 1, n = 0, a negative base of a real power, a zero
// denominator) give NaN; callers test the result and report.

namespace lamivex {

class TStressDistribution;

class TQVCoreCalculation {
public:
    // u * integral_0^a p(r) J0(u r) r dr / F(a, c); below b = a u = 0.2 from a
    // table of the closed form, since the closed form cancels its digits there.
    double FunnyIndenterCoated_Tfm(double u, double a, double c0, double c2, double c4, double c6) const;
    // J_n(x) / x^n.
    double FunnyIndenterCoated_TJ0(double x) const;
    double FunnyIndenterCoated_TJ1(double x) const;
    double FunnyIndenterCoated_TJ2(double x) const;
    double FunnyIndenterCoated_TJ3(double x) const;
    double FunnyIndenterCoated_TJ4(double x) const;
    double FunnyIndenterCoated_TJ5(double x) const;
    double FunnyIndenterCoated_TJ6(double x) const;
    // The first-order transform of the rotational case, and u times it.
    double FunnyIndenterRot_Tfmr(double u, double a, double c0, double c2, double c4, double c6) const;
    double FunnyIndenterRot_Tfmr2(double u, double a, double c0, double c2, double c4, double c6) const;
    // The normal surface stress at radius r of the load normalised to unit
    // force; 0 for |r| >= a.
    double Sigmazz(double a, double r, double c0, double c2, double c4, double c6) const;
    // 1 / F(a, c), or 0 when the total force F is 0.
    double Normall(double a, double c0, double c2, double c4, double c6) const;
    // The surface normal displacement at radius r under the unit-force load,
    // times the contact modulus E / (1 - ny^2).
    double Windent(double a, double r, double c0, double c2, double c4, double c6) const;
    // Windent with the coefficients of aSD; the radius is a.
    double WIndentNew(double a, double r, const TStressDistribution& aSD) const;
};

// The contact radius from the slope of the fitted power law at the force:
// S = c m h^(m-1) = 2 Er a.
double contactRadiusFromReducedModulus(double aForce, double aReducedModulus, double aM, double aC);
// The same relation solved for the reduced modulus.
double reducedModulusFromContactRadius(double aForce, double aContactRadius, double aM, double aC);
// The geometry factor epsilon(m); the same value for every m <= 1.05.
double epsilonFromExponent(double aM);
// m = 1 + 1/n and n = 1/(m - 1).
double exponentFromShapeN(double aN);
double shapeNFromExponent(double aM);
// The shape factor B of the power-law shaped indenter from the effective
// modulus (TPa) and the fit's m and c.
double shapeBFromPowerLawFit(double aEffectiveModulus, double aM, double aC);

} // namespace lamivex

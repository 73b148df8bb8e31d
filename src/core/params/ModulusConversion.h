#pragma once
// Young's modulus E of a specimen and the reduced modulus Er of its contact
// with an indenter (modulus Ei, Poisson's ratio nyi), for a friction
// coefficient f in the contact: 1/Er = k(ny)/E + k(nyi)/Ei. Moduli in GPa.
// The one implementation of the conversion: every page and calculator that
// switches between E and Er goes through it.

#include <optional>

namespace lamivex {

// The compliance factor k(ny) = (1 + ny) (1 - ny - f (1 - 2 ny)); 1 - ny^2 for f = 0.
double frictionFactor(double aNy, double aFriction);

// E = Ei Er k(ny) / (Ei - Er k(nyi)). Nothing when the denominator is not
// positive (Er at or above the indenter's own reduced stiffness) or the
// result is not finite.
std::optional<double> effectiveFromReducedModulus(double aReduced, double aIndenterModulus,
                                                  double aIndenterNy, double aNy, double aFriction);

// Er = E Ei / (Ei k(ny) + E k(nyi)). Nothing when the denominator is not
// positive or the result is not finite.
std::optional<double> reducedFromEffectiveModulus(double aEffective, double aIndenterModulus,
                                                  double aIndenterNy, double aNy, double aFriction);

} // namespace lamivex

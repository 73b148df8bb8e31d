/*
 * Converts between a specimen's Young's modulus and the reduced contact modulus, in both
 * directions. Both conversions weight the moduli with frictionFactor and return an empty optional
 * instead of an unusable number, so callers must test the result.
 */
#include "core/params/ModulusConversion.h"

#include <cmath>

namespace lamivex {

double frictionFactor(double aNy, double aFriction)
{
    // For ny = 0.25 and no friction: 1.25 * (0.25 * -1 + 1) = 0.9375, which equals 1 - ny^2.
    return (1.0 + aNy) * (aNy * (2.0 * aFriction - 1.0) - aFriction + 1.0);
}

std::optional<double> effectiveFromReducedModulus(double aReduced, double aIndenterModulus,
                                                  double aIndenterNy, double aNy, double aFriction)
{
    const double denominator = aIndenterModulus - aReduced * frictionFactor(aIndenterNy, aFriction);
    // Written as a negated comparison so that a NaN denominator is rejected too.
    if (!(denominator > 0.0))
        return std::nullopt;
    const double e = aIndenterModulus * aReduced * frictionFactor(aNy, aFriction) / denominator;
    if (!std::isfinite(e))
        return std::nullopt;
    return e;
}

std::optional<double> reducedFromEffectiveModulus(double aEffective, double aIndenterModulus,
                                                  double aIndenterNy, double aNy, double aFriction)
{
    const double denominator = aIndenterModulus * frictionFactor(aNy, aFriction) +
                               aEffective * frictionFactor(aIndenterNy, aFriction);
    if (!(denominator > 0.0))
        return std::nullopt;
    const double er = aEffective * aIndenterModulus / denominator;
    if (!std::isfinite(er))
        return std::nullopt;
    return er;
}

} // namespace lamivex

/*
 * Holds the pressure coefficients of a contact and rescales them to another contact radius from a
 * normalised set fixed in the constructor, so repeated scaling starts from the same values and
 * gathers no rounding error.
 */
#include "core/params/StressDistribution.h"

#include "core/params/PublicValues.h"

#include <cmath>

namespace lamivex {

TStressDistribution::TStressDistribution(double aC0, double aC2, double aC4, double aC6,
                                         double aContactRadius)
    : fC0(aC0), fC2(aC2), fC4(aC4), fC6(aC6), fA(aContactRadius)
{
    // c6 needs no division and is kept even when the radius cannot normalise the others.
    fNormC6 = fC6;
    fNormalizable = fA != 0.0 && std::isfinite(fA);
    if (fNormalizable) {
        // Each power makes up for the powers of r its term lacks against r^6: a = 2 divides c0 by
        // 64, c2 by 16 and c4 by 4.
        fNormC0 = fC0 / std::pow(fA, 6);
        fNormC2 = fC2 / std::pow(fA, 4);
        fNormC4 = fC4 / std::pow(fA, 2);
    }
}

std::unique_ptr<TStressDistribution> TStressDistribution::copy() const
{
    return std::make_unique<TStressDistribution>(fC0, fC2, fC4, fC6, fA);
}

void TStressDistribution::scale(double aValue)
{
    fA = aValue;
    fC0 = fNormC0 * std::pow(fA, 6);
    fC2 = fNormC2 * std::pow(fA, 4);
    fC4 = fNormC4 * std::pow(fA, 2);
    fC6 = fNormC6;
}

void TStressDistribution::setPublicValues() const
{
    setPublicA(fA);
    setPublicC0(fC0);
    setPublicC2(fC2);
    setPublicC4(fC4);
    setPublicC6(fC6);
}

} // namespace lamivex

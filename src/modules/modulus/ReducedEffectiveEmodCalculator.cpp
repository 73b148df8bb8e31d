/*
 * Hands the moduli, ny values and friction last set to the shared conversion functions; a value
 * that was never set goes in as 0.
 */
#include "modules/modulus/ReducedEffectiveEmodCalculator.h"

#include "core/params/ModulusConversion.h"

namespace lamivex {

std::optional<double> TReducedEffectiveEmodCalculator::calcEffectiveEmodInGPa() const
{
    return effectiveFromReducedModulus(fRedEmod, fIndEmod, fIndNy, fMatNy, fFriction);
}

std::optional<double> TReducedEffectiveEmodCalculator::calcReducedEmodInGPa() const
{
    return reducedFromEffectiveModulus(fEffEmod, fIndEmod, fIndNy, fMatNy, fFriction);
}

} // namespace lamivex

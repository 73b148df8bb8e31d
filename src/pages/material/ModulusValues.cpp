/*
 * Works out a layer's modulus at a given time, as a constant or as a constant plus exponentially
 * decaying terms, with the TPa answer derived from the GPa one.
 */
#include "pages/material/ModulusValues.h"

#include <cmath>

namespace lamivex {

double TConstantModulusValue::getModulusInGigaPascal(double) const
{
    return fConstValue;
}

double TConstantModulusValue::getModulusInTeraPascal(double aTime) const
{
    return getModulusInGigaPascal(aTime) / 1000.0;
}

TViscousModulusValue::TViscousModulusValue(double aConstValue, TViscosityValues aViscosity)
    : TConstantModulusValue(aConstValue), fViscValue(std::move(aViscosity))
{
}

double TViscousModulusValue::getModulusInGigaPascal(double aTime) const
{
    return viscousModulus(fConstValue, fViscValue, aTime);
}

double viscousModulus(double aEmod, const TViscosityValues& aTerms, double aTime)
{
    double e = aEmod;
    // With aEmod 70 and one used term e = 10, tau = 2, time 0 gives 80 and time 2 about 73.68; an
    // empty list gives 70 at any time.
    for (const auto& term : aTerms)
        if (term.use && term.e != 0 && term.tau > 0)
            e += term.e * std::exp(-aTime / term.tau);
    return e;
}

TRawDefectDataArray TFieldCalculationPreparation::createDefectsForIntrinsicStresses(
    int, const TMaterialParam&, const std::vector<bool>&, const ExtNArray&, bool) const
{
    return {};
}

} // namespace lamivex

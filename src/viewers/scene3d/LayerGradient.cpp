/*
 * Keeps a gradient's range, boundary and out-of-bounds settings and evaluates it on both sides of
 * the boundary. The three range setters build on each other: the plain one sets the working pair,
 * the unscaled one that pair and its own, the pure one all three. savetoini writes the pure pair,
 * so a range set through the other two does not reach the file.
 */
#include "viewers/scene3d/LayerGradient.h"

#include "persistence/ini/OrvikIniFile.h"

#include <cmath>

namespace lamivex {

void TCalculate::setValueRange(long double aMin, long double aMax)
{
    fEmin = aMin;
    fEmax = aMax;
}

void TCalculate::setValueRangeUnscaled(long double aMin, long double aMax)
{
    fEminunscaled = fEmin = aMin;
    fEmaxunscaled = fEmax = aMax;
}

void TCalculate::setValueRangePure(long double aMin, long double aMax)
{
    setValueRangeUnscaled(aMin, aMax);
    fEminpure = aMin;
    fEmaxpure = aMax;
}

long double TCalculate::getValueWithBoundary(long double aX) const
{
    if (aX <= fBoundary)
        return fBoundary > 0 ? getValue(aX / fBoundary) : getValue(0);
    if (fOOBmode == kOobZero)
        return 0;
    if (fOOBmode == kOobBoundaryValue)
        return getValue(1);
    // The decay counts from x = 0: with boundary 2 and factor 0.5, x = 4 gives getValue(1) times
    // exp(-2).
    return getValue(1) * std::exp(-fBfactor * aX);
}

void TCalculate::savetoini(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aPrefix) const
{
    aIni.setActiveSection(aSection);
    aIni.writeIntegerValue(aPrefix + "mode", fMode);
    aIni.writeDoubleValue(aPrefix + "Start", static_cast<double>(fEminpure));
    aIni.writeDoubleValue(aPrefix + "End", static_cast<double>(fEmaxpure));
    aIni.writeIntegerValue(aPrefix + "oobmode", fOOBmode);
    aIni.writeDoubleValue(aPrefix + "boundary", static_cast<double>(fBoundary));
    aIni.writeDoubleValue(aPrefix + "boundaryfactor", static_cast<double>(fBfactor));
}

} // namespace lamivex

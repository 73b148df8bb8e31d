/*
 * Supplies default material values from four parallel tables filled once in the constructor. Each
 * getter maps its line index through entryOfLine before reading, so any integer lands on a valid
 * entry and the tables need no bounds checks of their own.
 */
#include "core/params/MaterialStandard.h"

namespace lamivex {

TMaterialStandard::TMaterialStandard()
{
    fNames = {"Steel M2-5-2  (E:221)", "TiN  (E:590)", "TiC  (E:450)", "Titanium (Ti)  (E:115,7)"};
    fEmod = {221, 590, 450, 115.7};
    fNy = {0.3, 0.25, 0.25, 0.321};
    fYield = {1.5, 21, 18, 15};
    fTensile = {1, 5, 6, 5};
    fHydro = {1, 5, 6, 5};
    fConstraint = {1.5, 1.5, 1.5, 1.5};
    // Hardness is yield strength times constraint factor, so both tables must be filled first;
    // entry 1 gives 21 * 1.5 = 31.5.
    for (int i = 0; i < kEntries; ++i)
        fHardness[i] = fYield[i] * fConstraint[i];
}

int TMaterialStandard::entryOfLine(int aIndex)
{
    if (aIndex < 0)
        return 0;
    if (aIndex < kEntries)
        return aIndex;
    // Lines past the table reuse its last two entries: 4 gives 2, 5 gives 3, 6 gives 2 again.
    return aIndex % 2 == 0 ? 2 : 3;
}

std::string TMaterialStandard::getStandardName(int aIndex) const
{
    return fNames[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardEmodul(int aIndex) const
{
    return fEmod[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardPoissonRatio(int aIndex) const
{
    return fNy[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardYieldStrength(int aIndex) const
{
    return fYield[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardTensileStress(int aIndex) const
{
    return fTensile[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardHydroStaticPressure(int aIndex) const
{
    return fHydro[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardHardness(int aIndex) const
{
    return fHardness[entryOfLine(aIndex)];
}
double TMaterialStandard::getStandardConstraintFactor(int aIndex) const
{
    return fConstraint[entryOfLine(aIndex)];
}

} // namespace lamivex

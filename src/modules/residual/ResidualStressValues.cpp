/*
 * Counts tensor components by their present marks, so one set to 0 still counts.
 */
#include "modules/residual/ResidualStressValues.h"

namespace lamivex {

int TResidualStressValues::getUsedStressComponents() const
{
    int n = 0;
    for (const TValue* v : {&fXX, &fYY, &fZZ, &fXY, &fXZ, &fYZ})
        if (v->present)
            ++n;
    return n;
}

} // namespace lamivex

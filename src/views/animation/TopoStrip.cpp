/*
 * Works out the marker's pixel column, tells whether a profile line is all zero, and keeps the
 * move timer's tick guard and change notice. Nothing is drawn here.
 */
#include "views/animation/TopoStrip.h"

#include "data/fields/Topography.h"

#include <cmath>

namespace lamivex {

int topoStripMarker(int aXStart, int aXEnd, int aPos, int aSteps, double aStepPos, double aX1, double aX2)
{
    double r = 0.5;
    if (aSteps > 1) {
        if (aStepPos == -1.0) {
            r = static_cast<double>(aPos) / (aSteps - 1);
        } else {
            if (aX2 == aX1)
                return -1;
            r = (aStepPos - aX1) / (aX2 - aX1);
        }
    }
    if (!std::isfinite(r))
        return -1;
    // With a strip from 0 to 450 and 10 steps, step 3 gives r = 3/9 and column 150; step 0 ends on
    // 1 and step 9 on 448.
    int m = static_cast<int>(std::lround(aXStart + r * (aXEnd - aXStart)));
    if (m == aXStart)
        m += 1;
    if (m == aXEnd)
        m -= 2;
    return m;
}

bool isTopoLineFlat(const TTopography& aTopo)
{
    for (const TPointWithValue& p : aTopo.getTopoLine())
        if (!(p.value == 0.0))
            return false;
    return true;
}

bool TIndenterMoveTimer::beginTick()
{
    if (fInTimer)
        return false;
    fInTimer = true;
    return true;
}

void TIndenterMoveTimer::setEnabled(bool aEnabled)
{
    if (fEnabled == aEnabled)
        return;
    fEnabled = aEnabled;
    if (fOnChange)
        fOnChange(aEnabled);
}

} // namespace lamivex

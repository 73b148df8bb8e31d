/*
 * Keeps the chosen frame between 1 and the frame count; a new count selects frame 1, and
 * fChangeProc runs only when the frame really changes.
 */
#include "views/results/FrameSelector.h"

#include "app/widgets/NativeControls.h"

#include <algorithm>

namespace lamivex {

void TAniFrameSelectLogic::setFrameCount(int aCount)
{
    fMaximum = std::max(1, aCount);
    frameEntered(1);
}

void TAniFrameSelectLogic::frameEntered(int aFrame)
{
    if (!isSpinEditValueInRange(aFrame, 1, fMaximum))
        return;
    const bool changed = aFrame != fValue;
    fValue = aFrame;
    if (changed && fChangeProc)
        fChangeProc();
}

} // namespace lamivex

/*
 * Divides the intrinsic stress fields among the selected layers and keeps the page's field count
 * in step with its used layers. takeOver drives the rest: it counts used and selected lines, runs
 * both checks, then rebuilds the structure from the spin value. That order matters, because the
 * count check can change the spin value the division uses.
 */
#include "modules/istress/IStressMaterial.h"

#include "core/base/Messages.h"

#include <algorithm>

namespace lamivex {

TSubLayerStructure createStandardSubLayerStructure(int aUsedSubLayers, int aUsedLayers,
                                                   const std::vector<int>& aSelected)
{
    const int N = std::clamp(aUsedSubLayers, 0, kIStressMaxLayers);
    TSubLayerStructure s(static_cast<std::size_t>(N), ExtNArray(static_cast<std::size_t>(N), 0.0));
    if (aUsedLayers == N) {
        for (auto& row : s)
            row = {1.0};
        return s;
    }
    const int S = static_cast<int>(aSelected.size());
    const int D = N - aUsedLayers;
    if (S == 0 || D < 0)
        return s;
    // With N = 7, 4 used layers and layers 1 and 3 selected, D = 3, so q = 1 and r = 1: layer 1
    // gets three fractions of 1/3, layer 3 two of 1/2. Rows not selected keep their N zeros.
    const int q = D / S, r = D % S;
    for (int k = 0; k < S; ++k) {
        const int row = aSelected[static_cast<std::size_t>(k)] - 1;
        if (row < 0 || row >= N)
            continue;
        const int c = k < r ? q + 2 : q + 1;
        s[static_cast<std::size_t>(row)] = ExtNArray(static_cast<std::size_t>(c), 1.0 / c);
    }
    return s;
}

bool checkLayerCount(int aUsedLayers, TIStressFieldCount& aCount)
{
    if (aUsedLayers <= 0) {
        showInputError(kMsgNoLayer);
        return false;
    }
    if (aUsedLayers > kIStressMaxLayers) {
        showInputError(kMsgTooManyLayers);
        return false;
    }
    if (aCount.spinValue < aUsedLayers)
        aCount.spinValue = aUsedLayers;
    // Compared after the raise: a spin value of 3 with 5 used layers becomes 5 and also unchecks
    // the box.
    if (aCount.spinValue == aUsedLayers)
        aCount.defineThicknesses = false;
    return true;
}

bool checkLayerSelection(int aSelectedLayers)
{
    if (aSelectedLayers > 0)
        return true;
    showInputError(kMsgNoLayerSelected);
    return false;
}

void TMaterialIStressLogic::setUpIStressPage()
{
    ensureLines();
    fCount.spinMax = std::min(fCount.spinMax, kIStressMaxLayers);
    // Clamped after spinMax, whose reduced value is the upper bound here.
    fCount.spinValue = std::clamp(fCount.spinValue, 1, fCount.spinMax);
    fSubLayerStructure.assign(kIStressMaxLayers, ExtNArray(kIStressMaxLayers, 0.0));
}

void TMaterialIStressLogic::setIntrinsicStressInGigaPascal(int aIndex, double aValue)
{
    setIntrinsicXLayerValueInGigaPascal(aIndex, aValue);
    setIntrinsicYLayerValueInGigaPascal(aIndex, aValue);
}

void TMaterialIStressLogic::showLayerSelection(int aIndex, bool aSelected)
{
    setLayerSelected(aIndex, aSelected);
    // Deselecting does not bring the earlier stress back; the line stays at 0 until a new value is
    // set.
    if (aSelected)
        setIntrinsicStressInGigaPascal(aIndex, 0);
}

bool TMaterialIStressLogic::stressEditEnabled(int aIndex) const
{
    return getUseLayerValue(aIndex) && !isLayerSelected(aIndex);
}

bool TMaterialIStressLogic::takeOver()
{
    int L = 0;
    std::vector<int> selected;
    for (int i = 1; i < getUsedLayerComponents(); ++i) {
        if (!getUseLayerValue(i))
            continue;
        ++L;
        if (isLayerSelected(i))
            selected.push_back(i);
    }
    if (!checkLayerCount(L, fCount))
        return false;
    // A failure here leaves the structure alone, but the spin value and thickness box may already
    // have been changed by the count check.
    if (!checkLayerSelection(static_cast<int>(selected.size())))
        return false;
    fSubLayerStructure = createStandardSubLayerStructure(fCount.spinValue, L, selected);
    return true;
}

} // namespace lamivex

/*
 * Turns choices made on the calculation page into new input values. The region functions write
 * through TFieldInputTexts; the others return a value or edit the caller's switches or text in
 * place. Nothing is kept between calls, so a resolution change always starts from the counts
 * passed in, and repeating it does not compound.
 */
#include "pages/calculation/CalcPageOptions.h"

#include "core/base/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

bool show3DModeSelector(const TRegionInputs& aRegion)
{
    return aRegion.xn > 1 && aRegion.yn > 1 && aRegion.zn > 1;
}

void apply3DCalcOption(int aItem, TFieldInputTexts& aRegion)
{
    if (aItem != 1 || aRegion.getYNValue() != 1)
        return;
    aRegion.setYNValue(aRegion.getXNValue());
    aRegion.setY2Value(aRegion.getX2Value());
}

// An odd count has an even number of intervals, so halving or doubling them keeps the coarser
// grid's points on the finer one: 21 points (20 intervals) become 11 or 41. An even count is
// simply halved or doubled, 20 to 10 or 40, and a count of 1 stays 1.
std::int32_t changedResolution(std::int32_t aCount, TResolutionChange aChange)
{
    const bool odd = aCount % 2 != 0;
    switch (aChange) {
    case TResolutionChange::lower:
        return odd ? aCount / 2 + 1 : aCount / 2;
    case TResolutionChange::higher:
        // Counts beyond the field's limit are refused by the region check.
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(odd ? 2 * std::int64_t{aCount} - 1 : 2 * std::int64_t{aCount}, INT32_MAX));
    case TResolutionChange::original:
        break;
    }
    return aCount;
}

void applyResolutionChange(const std::array<int, 3>& aOrigRes, TResolutionChange aChange,
                           TFieldInputTexts& aRegion)
{
    aRegion.setXNValue(changedResolution(aOrigRes[0], aChange));
    aRegion.setYNValue(changedResolution(aOrigRes[1], aChange));
    aRegion.setZNValue(changedResolution(aOrigRes[2], aChange));
}

double calcLambda(double aR, double aA, double aZ, double aConst, double aAlpha, double aBeta)
{
    // The radial term is zero at r = a, so switching alpha there causes no jump.
    const double alpha = aR > aA ? aAlpha : 0;
    return aConst * std::exp(-alpha * (aR - aA) - aBeta * aZ);
}

std::optional<int> priorityOfSpinValue(int aSpinValue)
{
    if (aSpinValue < 1 || aSpinValue > 7)
        return std::nullopt;
    return aSpinValue - 1;
}

int numberOfThreads(bool aKernelOffersThreads, int aSpinValue)
{
    return aKernelOffersThreads ? std::clamp(aSpinValue, 1, 200) : 1;
}

void TDefectAndSinCosSwitches::setDefects(bool aChecked)
{
    defects = aChecked;
    if (aChecked)
        sinCos = false;
}

void TDefectAndSinCosSwitches::setSinCos(bool aChecked)
{
    sinCos = aChecked;
    if (aChecked)
        defects = false;
}

// Blanks count as empty. When exactly one text is filled nothing changes, so running
// afterFacChange on the result of this function has no further effect.
void afterUendChange(const std::string& aUend, std::string& aFac)
{
    const bool uendEmpty = trimView(aUend).empty();
    const bool facEmpty = trimView(aFac).empty();
    if (uendEmpty && facEmpty)
        aFac = "2";
    else if (!uendEmpty && !facEmpty)
        aFac.clear();
}

void afterFacChange(const std::string& aFac, std::string& aUend)
{
    const bool facEmpty = trimView(aFac).empty();
    const bool uendEmpty = trimView(aUend).empty();
    if (facEmpty && uendEmpty)
        aUend = "100";
    else if (!facEmpty && !uendEmpty)
        aUend.clear();
}

} // namespace lamivex

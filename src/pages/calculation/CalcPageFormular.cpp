/*
 * Puts values from the project or from the caller into the shared inputs, as edit text with a unit
 * index or as ratio settings.
 */
#include "pages/calculation/CalcPageFormular.h"

#include "core/base/NumberText.h"

namespace lamivex {

void TCalcPageFormular::setForce(int aIndex, const std::string& aText, int aUnit)
{
    // An index outside 0 to 6 becomes 1, the newton entry: 9 is stored as 1, while 0 stays 0.
    fIn.forces[aIndex] = {aText, aUnit >= 0 && aUnit <= 6 ? aUnit : 1};
}

void TCalcPageFormular::setFacValue(double aFac)
{
    fIn.facText = formatFloatGeneral(aFac, 15);
}

void TCalcPageFormular::setAccuracySpinEditValue(std::int32_t aValue)
{
    // The spin edit is mirrored into the fac text.
    fIn.facText = std::to_string(aValue);
}

void TCalcPageFormular::loadForceRatioInputsFromProject(const TCalcPageData& aData)
{
    fIn.ratios[fiLateralX] = {aData.getLateralXRatio(), aData.getLateralXRatioUnit(),
                              aData.getUseLateralXRatio()};
    fIn.ratios[fiLateralY] = {aData.getLateralYRatio(), aData.getLateralYRatioUnit(),
                              aData.getUseLateralYRatio()};
    fIn.ratios[fiRotating] = {aData.getRotationRatio(), aData.getRotationRatioUnit(),
                              aData.getUseRotationRatio()};
    fIn.ratios[fiTilting] = {aData.getTiltingRatio(), aData.getTiltingRatioUnit(),
                             aData.getUseTiltingRatio()};
    // Runs once all four ratios are in place, because it caches a result that later force queries
    // use.
    fIn.checkForceRatios();
}

} // namespace lamivex

/*
 * Fills a calculation page's inputs for the standard animation by reading the region, changing it
 * and writing it back, so that the values left alone survive.
 */
#include "modules/strelvo/StrelvoPages.h"

#include "pages/calculation/CalcPageInputs.h"

namespace lamivex {

void prepareStandardAnimationCalculation(TCalcPageInputs& aInputs)
{
    aInputs.useStandard = true;
    aInputs.setStandardInputValuesIfNeeded();
    TFieldInputLogic region = aInputs.regionLogic();
    TRegionInputs r = region.getValuesInMicroMeter();
    r.y1 = 0;
    r.y2 = r.x2;
    r.xn = 51;
    r.yn = 51;
    r.zn = 50;
    region.setValuesInMicroMeter(r);
    aInputs.fieldType = fieldTypeOfCalc3DMode(kStandardAnimationCalc3DItem);
}

} // namespace lamivex

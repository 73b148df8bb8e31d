/*
 * Collects the x-displacement extremes, the value at the origin and the contact figures of one
 * field step, and maps animation steps to items.
 */
#include "modules/residual/LfuResultDetails.h"

#include "data/fields/QVField.h"

namespace lamivex {

void TLfuResultDetailComponentLogic::updateInformation(IQVField& aField, int aAniStep, double aContactRadius,
                                                       double aNormalForce, double aLateralForce,
                                                       double aMeasuredDispX)
{
    aField.FindLocalMinMaxForRangeArray(kDisplacementXComponent, aAniStep);
    fMaxDispX = aField.getLocalMaxValue(kDisplacementXComponent, aAniStep);
    fMinDispX = aField.getLocalMinValue(kDisplacementXComponent, aAniStep);
    const double centre = aField.getValueFromRangeArrayForPos(0, 0, 0, aAniStep, kDisplacementXComponent);
    // a value below 1e-9, negative ones included, counts as none
    fCenterDispX = centre < 1e-9 ? 0 : centre;
    fMeasurementDispX = aMeasuredDispX;
    fContRadius = aContactRadius;
    fNormalForce = aNormalForce;
    fLateralForce = aLateralForce;
    // Called last, so the page finds the complete new set of figures.
    if (fUpdatePage)
        fUpdatePage();
}

// Steps run opposite to items: of 10 steps, step 0 is item 9 and step 9 is item 0. Step 10 or -1
// gives -1.
int animationItemOfStep(int aSteps, int aStep)
{
    const int item = aSteps - aStep - 1;
    return item >= 0 && item < aSteps ? item : -1;
}

} // namespace lamivex

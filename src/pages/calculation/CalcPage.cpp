#include "pages/calculation/CalcPage.h"

#include "core/base/Messages.h"

namespace lamivex {

std::string TCalcPage::getStep3Message()
{
    return "step 3: select the range for calculation";
}

void TCalcPage::loadInputs(IOrvikIniFile& aIniLoad)
{
    if (!fInputs.loadInputs(aIniLoad))
        return;
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    fOrigRes = {r.xn, r.yn, r.zn};
    fLogic.setCalculated(aIniLoad.readBooleanValue("wasCalculated", false));
}

void TCalcPage::saveInputs(IOrvikIniFile& aIniSave, const TCalcSaveContext& aContext)
{
    fInputs.saveInputs(aIniSave, aContext);
}

void TCalcPage::LoadAndCalc(const std::string& aFileName, bool aOnlyCianda)
{
    if (fBatchLoad)
        fBatchLoad(aFileName);
    if (!aOnlyCianda)
        startCalculationByButton();
}

double TCalcPage::getY2Value()
{
    return fInputs.regionLogic().getValuesInMicroMeter().y2;
}

void TCalcPage::setY2Value(double aValue)
{
    TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    r.y2 = aValue;
    fInputs.regionLogic().setValuesInMicroMeter(r);
}

} // namespace lamivex

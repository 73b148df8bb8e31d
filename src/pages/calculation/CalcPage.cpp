#include "pages/calculation/CalcPage.h"

#include "core/base/Messages.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "pages/calculation/CalcPageFormular.h"
#include "pages/calculation/FieldCalcLogic.h"
#include "persistence/QVProject.h"

namespace lamivex {

std::string TCalcPage::getStep3Message()
{
    return "step 3: select the range for calculation";
}

void TCalcPage::loadInputs(IOrvikIniFile& aIniLoad)
{
    // Filled into a copy first: a refused section leaves the page as it was.
    TCalcPageInputs next;
    TCalcPageFormular formular(next);
    if (!fLogic.loadInputs(aIniLoad, formular))
        return;
    fInputs = std::move(next);
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    fOrigRes = {r.xn, r.yn, r.zn};
    fIdealisedIndenter = fLogic.runValues().idealisedIndenter;
    // A project stored with a scaled force keeps its scaling when written
    // again.
    aIniLoad.setActiveSection("calculation");
    fForceScaleFactor = aIniLoad.readBooleanValue("without_newtonexp", true)
                            ? 1
                            : forceScaleFactorFor(fInputs.getNormalForceValueInNewton());
}

void TCalcPage::loadDataFromProject()
{
    auto project = getActualProject();
    const std::shared_ptr<TCalcPageData> data = project ? project->getcalcPageInputs() : nullptr;
    // Data the project never got leaves the page as it is.
    if (!data || !data->dataWasSet())
        return;
    TCalcPageInputs next;
    TCalcPageFormular formular(next);
    if (!fLogic.loadDataFromProject(*data, formular))
        return;
    fInputs = std::move(next);
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    fOrigRes = {r.xn, r.yn, r.zn};
    fIdealisedIndenter = fLogic.runValues().idealisedIndenter;
    fForceScaleFactor = fLogic.runValues().forceScaleFactor;
}

void TCalcPage::copyInputs(TCalcPage& aSource)
{
    fInputs.copyInputs(aSource.inputs());
    const TRegionInputs r = fInputs.regionLogic().getValuesInMicroMeter();
    fOrigRes = {r.xn, r.yn, r.zn};
}

TCalcSaveContext TCalcPage::saveContext() const
{
    TCalcSaveContext c;
    c.forceScaleFactor = fForceScaleFactor;
    c.wasCalculated = fLogic.wasAllreadyCalculated();
    c.idealisedIndenter = fIdealisedIndenter;
    const IQVField* field = getPublicField();
    c.fieldAvailable = c.wasCalculated && field != nullptr;
    if (c.fieldAvailable) {
        c.fieldRegion = field->getRangeValues();
        c.fieldFieldType = field->getFieldType();
    }
    return c;
}

void TCalcPage::saveInputs(IOrvikIniFile& aIniSave)
{
    fInputs.saveInputs(aIniSave, saveContext());
    saveData2Project();
}

void TCalcPage::saveData2Project()
{
    auto project = getActualProject();
    if (!project)
        return;
    try {
        auto data = std::make_shared<TCalcPageData>(fInputs.toProjectData(saveContext()));
        data->setData();
        project->setCalcPageInputs(std::move(data));
    } catch (const std::exception& e) {
        showInputError(619, e.what());
    }
}

void TCalcPage::LoadAndCalc(const std::string& aFileName, bool aOnlyCianda)
{
    if (fBatchLoad)
        fBatchLoad(aFileName);
    if (!aOnlyCianda)
        startCalculationByButton();
}

void TCalcPage::startCalculationByButton()
{
    if (!fButtons.mayPressGo())
        return;
    getCalcPageFieldCalcLogic().startFieldCalculation([] {}, [] {});
}

void TCalcPage::startAnimationByButton()
{
    if (!fButtons.mayPressAnimate())
        return;
    getCalcPageFieldCalcLogic().startAnimationCalc();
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

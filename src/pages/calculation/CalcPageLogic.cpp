#include "pages/calculation/CalcPageLogic.h"

#include "app/application/OrvikApplication.h"
#include "app/widgets/ProgressLogic.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "data/fields/QVMixedFields.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/CalcPageFormular.h"
#include "pages/calculation/FieldCalcLogic.h"
#include "pages/calculation/QVFieldDummy.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace lamivex {

double forceScaleFactorFor(double aNormalForce)
{
    if (aNormalForce == 0 || !std::isfinite(aNormalForce))
        return 1;
    double f = std::fabs(aNormalForce);
    int k = 0;
    while (f < 1) {
        ++k;
        f *= 10;
    }
    while (f > 10) {
        --k;
        f /= 10;
    }
    return std::pow(10.0, k);
}

std::string formatProgressText(std::uint64_t aActTimeMs, double aPercent)
{
    std::string left = "?";
    if (aPercent > 0 && aPercent <= 100 && std::isfinite(aPercent))
        left = formatDuration(static_cast<std::uint64_t>(
            std::nearbyint(static_cast<double>(aActTimeMs) * (100 - aPercent) / aPercent)));
    return formatDuration(aActTimeMs) + " done   ->  " + left + " left";
}

int fieldTypeForRegion(const TRegionInputs& aRegion, int aCalc3DMode)
{
    if (aRegion.xn > 1 && aRegion.yn > 1 && aRegion.zn > 1)
        return fieldTypeOfCalc3DMode(aCalc3DMode);
    return 0;
}

bool TCalcPageLogicForm::loadInputs(IOrvikIniFile& aIni, ICalcPageFormular& aPage)
{
    logDebug("loading calculation parameters");
    setSplashText("Loading calculation parameters ...");
    // The values that can refuse the section are read and checked first.
    const TCalcSectionInputs checked = readCalculationSectionInputs(aIni);
    if (!checkCalculationSection(checked))
        return false;
    const auto& f = checked.forces;
    aIni.setActiveSection("calculation");
    // "uend" is a whole number; a text that is none refuses the section too.
    const std::string uend = aIni.readStringValue("uend", "0");
    if (!trimView(uend).empty() &&
        !(std::fabs(strToFloatDef(uend, std::numeric_limits<double>::quiet_NaN())) < 2147483647.0)) {
        showInputError(609, "uend = " + uend);
        return false;
    }
    aPage.checkDefectsCheckBox(aIni.readBooleanValue("useDefects", false));
    aPage.clickDefectsCheckBox();
    aPage.checkStandardCheckBox(aIni.readBooleanValue("use_standard", true));
    aPage.setNormalFValue(f[fiNormal].text, f[fiNormal].unitIndex);
    fValues.forceScaleFactor = 1;
    aPage.setBetaValue(storedDirectionInDegreesOf(aIni.readDoubleValue("beta", 0)));
    TFieldInputLogic(aPage.getRegionInputs()).showStoredRegion(checked.region);
    aPage.setLateralXValue(f[fiLateralX].text, f[fiLateralX].unitIndex);
    aPage.loadForceRatioInputs(aIni);
    aPage.setLateralYValue(f[fiLateralY].text, f[fiLateralY].unitIndex);
    aPage.setRotationValue(f[fiRotating].text, f[fiRotating].unitIndex);
    aPage.setTiltingValue(f[fiTilting].text, f[fiTilting].unitIndex);
    aPage.setUendValue(aIni.readStringValue("uend", "0"));
    aPage.setFacValue(aIni.readDoubleValue("fac", 2));
    aPage.setUListDensityValue(aIni.readIntegerValue("acc", 1));
    fValues.idealisedIndenter = aIni.readBooleanValue("idealised_indenter", false);
    fValues.forces[fiLateralX] = aPage.getLateralXValueInNewton();
    fValues.forces[fiLateralY] = aPage.getLateralYValueInNewton();
    fValues.forces[fiRotating] = aPage.getRotationValueInNewton();
    aPage.setFieldTypeSelection(checked.fieldType);
    // uend as the page rounds it (the same on both routes).
    fValues.uend = aPage.getUendValue();
    fValues.fac = aPage.getFacValue();
    fWasCalculated = aIni.readBooleanValue("wasCalculated", false);
    fValues.priority = aIni.readIntegerValue("priority", 4);
    aPage.setPriorityValue(fValues.priority);
    return true;
}

bool TCalcPageLogicForm::loadDataFromProject(const TCalcPageData& aData, ICalcPageFormular& aPage)
{
    logDebug("loading calculation parameters");
    setSplashText("Loading calculation parameters ...");
    if (!checkCalculationData(aData))
        return false;
    const auto text = [](double v) { return formatFloatGeneral(v, 15); };
    aPage.checkDefectsCheckBox(aData.getUseDefects());
    aPage.clickDefectsCheckBox();
    aPage.checkStandardCheckBox(aData.getUseStandard());
    aPage.setNormalFValue(text(aData.getNormalForceValue()), aData.getNormalForceUnit());
    fValues.forceScaleFactor =
        aData.getWithoutNewtonExp() ? 1 : forceScaleFactorFor(aPage.getNormalForceValueInNewton());
    aPage.setBetaValue(storedDirectionInDegreesOf(aData.getBetaValue()));
    TFieldInputLogic(aPage.getRegionInputs()).setValuesInMicroMeter(aData.getRegionInputs());
    aPage.setLateralXValue(text(aData.getLateralXValue()), aData.getLateralXUnit());
    aPage.loadForceRatioInputsFromProject(aData);
    aPage.setLateralYValue(text(aData.getLateralYValue()), aData.getLateralYUnit());
    aPage.setRotationValue(text(aData.getRotationValue()), aData.getRotationUnit());
    aPage.setTiltingValue(text(aData.getTiltingValue()), aData.getTiltingUnit());
    aPage.setUendValue(std::to_string(aData.getUEndValue()));
    aPage.setFacValue(aData.getFacValue());
    aPage.setUListDensityValue(aData.getAccuracyValue());
    fValues.idealisedIndenter = aData.getIdealisedIndenter();
    fValues.forces[fiLateralX] = aPage.getLateralXValueInNewton();
    fValues.forces[fiLateralY] = aPage.getLateralYValueInNewton();
    fValues.forces[fiRotating] = aPage.getRotationValueInNewton();
    aPage.setFieldTypeSelection(aData.getFieldType());
    fValues.uend = aData.getUEndValue();
    fValues.fac = aPage.getFacValue();
    fWasCalculated = aData.getWasCalculated();
    fValues.priority = aData.getPriority();
    aPage.setPriorityValue(fValues.priority);
    return true;
}

bool TCalcPageLogicForm::ReadInput(TCalcPageInputs& aPage, const TReadInputContext& aContext, int aCalc3DMode)
{
    aPage.setStandardInputValuesIfNeeded();
    if (!aPage.regionLogic().checkRange(false))
        return false;
    if (!aPage.checkForceRatios())
        return false;
    if (aContext.loadDotCount == 0) {
        try {
            for (int i = 0; i < kForceComponentCount; ++i)
                fValues.forces[i] = aPage.getForceValueByIndex(i);
            fValues.tiltingAngle = aPage.beta * std::numbers::pi / 180 + 3 * std::numbers::pi / 2;
        } catch (const std::exception& e) {
            showInputError(610, e.what());
            return false;
        }
    }
    std::unique_ptr<IQVField> field;
    try {
        const TRegionInputs r = aPage.regionLogic().getValuesInMicroMeter();
        const int steps = aContext.forAnimation ? static_cast<int>(aContext.animationSteps.size()) : 0;
        if (!regionFitsCalculationField(r.xn, r.yn, r.zn, steps)) {
            showInputError(609, "the region and its animation steps need too many values");
            return false;
        }
        if (fDummyField)
            field = std::make_unique<TQVFieldDummy>(kStoredFieldComponents);
        else
            field = TQVFieldFactory::createField(fieldTypeForRegion(r, aCalc3DMode));
        field->init(r);
    } catch (const std::exception& e) {
        showInputError(609, e.what());
        return false;
    }
    try {
        fValues.uend = aPage.getUendValue();
    } catch (const std::exception& e) {
        showInputError(611, e.what());
        return false;
    }
    try {
        fValues.fac = aPage.getFacValue();
    } catch (const std::exception& e) {
        showInputError(612, e.what());
        return false;
    }
    fValues.accuracy = aPage.uListDensity;
    if (fValues.accuracy < 1 && fValues.accuracy != 0) {
        showInputError(613);
        return false;
    }
    const auto allZero = [](const std::array<double, kForceComponentCount>& f) {
        for (double v : f) {
            if (v != 0)
                return false;
        }
        return true;
    };
    const bool exempt = aPage.useDefects || aContext.forAnimation || aContext.loadDotCount != 0 ||
                        aContext.biaxialIntrinsicStressInOnlyLayer || aContext.noComplexIntrinsicStresses ||
                        aContext.useSinCosForIntrinsicStresses;
    if (!exempt && allZero(fValues.forces)) {
        showInputError(615);
        return false;
    }
    if (aContext.forAnimation && !aPage.useDefects) {
        for (std::size_t i = 0; i < aContext.animationSteps.size(); ++i) {
            const bool loadDot =
                i < aContext.animationStepIsLoadDot.size() && aContext.animationStepIsLoadDot[i];
            if (!loadDot && allZero(aContext.animationSteps[i])) {
                showInputError(615, "animation step " + std::to_string(i + 1));
                return false;
            }
        }
    }
    if (aContext.noNegativeForces) {
        for (double v : fValues.forces) {
            if (v < 0) {
                showInputError(622);
                return false;
            }
        }
    }
    fField = std::move(field);
    return true;
}

void TCalcPageLogicForm::prepareFields(TCalcPageInputs& aPage, double aContactAmount, bool aRoughness)
{
    aPage.uListDensity = 1;
    aPage.setNormalForceLabelCaption(aRoughness);
    const double contacts = aContactAmount >= 1 && std::isfinite(aContactAmount) ? aContactAmount : 1;
    fValues.forces[fiNormal] /= contacts;
    fValues.normalForceCopy = fValues.forces[fiNormal];
    for (int i = 0; i < kForceComponentCount; ++i)
        aPage.forces[i] = forceEditFromNewton(fValues.forces[i]);
    aPage.beta = (fValues.tiltingAngle - 3 * std::numbers::pi / 2) * 180 / std::numbers::pi;
}

bool TCalcPageLogicForm::setFieldType(TCalcPageInputs& aPage, int aType)
{
    const TRegionInputs r = aPage.regionLogic().getValuesInMicroMeter();
    if (!regionFitsCalculationField(r.xn, r.yn, r.zn, 0)) {
        showInputError(620, "the region needs too many values");
        return false;
    }
    std::unique_ptr<IQVField> field;
    try {
        field = TQVFieldFactory::createField(aType);
        field->init(r);
        if (field->initField(0) != 0) {
            showInputError(609, "no storage for the region");
            return false;
        }
    } catch (const std::exception& e) {
        showInputError(609, e.what());
        return false;
    }
    aPage.fieldType = aType;
    fField = std::move(field);
    return true;
}

void ICalcFinishedEnvironment::showProgressCaption(const std::string& aCaption)
{
    createNullFieldCalcPercentAndTimeDialogUnit()->setCaption(aCaption);
}

void TCalcPageLogicForm::showRemainingTime(std::uint64_t, std::uint64_t aActMs, double aPercent, int,
                                           ICalcProgressPage& aPage)
{
    if (aPage.shouldShowRemainingTime())
        aPage.setRemainingTimeString(formatProgressText(aActMs, aPercent));
}

void TCalcPageLogicForm::setCalculationError(const std::exception& aError)
{
    fIsCalculating = false;
    showInputError(618, aError.what());
}

bool ICalcFinishedEnvironment::setAniFieldsAndCalcScratchFieldsIfNeeded()
{
    return resetAddFieldsOfProgramPanels();
}

void ICalcFinishedEnvironment::setApplicationTitle()
{
    setGuiApplicationTitle(getApplicationTitle(false));
}

void ICalcFinishedEnvironment::writeStandardOutput(const std::string& aText)
{
    std::fputs(aText.c_str(), stdout);
    std::fflush(stdout);
}

void TCalcPageLogicForm::addFieldCalculationFinishExtension(
    std::shared_ptr<IFieldCalculationFinishExtension> aExtension)
{
    if (aExtension)
        fExtensions.push_back(std::move(aExtension));
}

namespace {

template <typename Step> void guarded(int aMessage, Step&& aStep)
{
    try {
        aStep();
    } catch (const std::exception& e) {
        showInputError(aMessage, e.what());
    } catch (...) {
        showInputError(aMessage, "unknown error");
    }
}

} // namespace

void TCalcPageLogicForm::calculationFinished(ICalcFinishedEnvironment& aEnv)
{
    logDebug("Feldberechnung abgeschlossen");
    fIsCalculating = false;
    if (aEnv.setAniFieldsAndCalcScratchFieldsIfNeeded())
        return;
    const auto makeSecondField = [&] {
        fSecondField.reset();
        if (!fField)
            return;
        const TRegionInputs r = fField->getRangeValues();
        auto second = TQVFieldFactory::createField(fieldTypeForRegion(r, aEnv.getCalc3DMode()));
        second->init(r);
        second->initField(fField->getCalculatedAniLength());
        fSecondField = std::move(second);
    };
    if (!aEnv.shouldCalcIndenterField()) {
        makeSecondField();
    } else if (!fIndenterFieldCalculated) {
        makeSecondField();
        aEnv.showProgressCaption("calculation info step 2 of 2");
        fIndenterFieldCalculated = true;
        aEnv.setIndenterFieldFlag();
        return;
    }
    setCalculated(true);
    aEnv.setCalculationFinishedAndFieldAvailable();
    aEnv.enableMinMaxView();
    aEnv.enableIterativeOptions();
    guarded(123, [&] {
        if (auto* field = dynamic_cast<TQVField*>(fField.get()))
            field->calcOrLoadFinished();
        if (fField)
            fField->FindMinMaxForRangeArray();
        if (fSecondField)
            fSecondField->FindMinMaxForRangeArray();
        aEnv.enableConvolutionAndWeightingView();
    });
    guarded(132, [&] {
        if (!aEnv.firstAnimationStepIsLoadDot())
            aEnv.storeCalculatedIndenterList();
    });
    guarded(120, [&] {
        aEnv.initViewsBeforeCalculation();
        aEnv.fillViewConfig();
        aEnv.fillAllGraph2DConfigs();
        aEnv.setScratchImageOfAnimationPanels();
    });
    guarded(118, [&] { aEnv.fillLineGraphConfig(fField.get()); });
    guarded(107, [&] {
        aEnv.enableSaveButton();
        if (aEnv.isAutomaticMode() && !aEnv.isStartedByParameter())
            aEnv.writeStandardOutput(aEnv.batchIniFileName());
    });
    aEnv.clickCalcPageButtonIfNoModule();
    aEnv.setApplicationTitle();
    if (fField) {
        aEnv.nextStepCalculated(1);
        aEnv.OPFlowAfterCalculation();
    }
    for (const auto& extension : fExtensions)
        extension->onFieldCalculationFinished();
}

} // namespace lamivex

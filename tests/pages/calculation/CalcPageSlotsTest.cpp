/*
 * Calls the page operations one after another on a recording page, then the slots of a bare
 * TCalcPage, and fails if one of them throws. The recording page logs the name of each call in its
 * calls list and writes the values it is given into the shared inputs object. The checks after the
 * long run compare that log and those inputs. The second half pins what a page answers before a
 * project or file is loaded.
 */
#include "CalculationTestSupport.h"
#include "RecordingCalcPage.h"
#include "pages/calculation/CalcPage.h"

#include <gtest/gtest.h>

#include <set>

using namespace lamivex;

// Every operation the logic may call on the page answers without raising,
// and the recording page sees each of them once.
TEST(CalcPageFormular, EverySlotAnswersWithoutRaising)
{
    // The page works on this object and not on a copy, which the fieldType and Uend checks after
    // the run rely on. It is declared before the page and so outlives it.
    TCalcPageInputs inputs;
    // Text "1" with unit index 1 is a force of 1 N, so the slots that read forces in newton have a
    // number to convert.
    inputs.forces[fiNormal] = {"1", 1};
    test::RecordingCalcPage page(inputs);
    TCalcPageData data("calculation");
    data.setRegionInputs({-1, 1, -1, 1, 0, 1, 11, 11, 5});
    auto ini = test::sectionIni({"fn=1"});
    page.loadForceRatioInputsFromProject(data);
    page.getStep3Message();
    page.setPriorityValue(1);
    page.setConvolutionAndWeightingValues();
    page.checkForceRatios();
    page.getRegionInputs();
    page.clickDefectsCheckBox();
    page.checkStandardCheckBox(true);
    page.setBetaValue(1.0);
    page.setNormalFValue("1", 1);
    page.setLateralXValue("1", 1);
    page.setLateralYValue("1", 1);
    page.setRotationValue("1", 1);
    page.setTiltingValue("1", 1);
    page.setUendValue("1");
    page.setFacValue(1.0);
    page.setUListDensityValue(1);
    page.getLateralXValueInNewton();
    page.getLateralYValueInNewton();
    page.getRotationValueInNewton();
    page.getNormalForceValueInNewton();
    page.getTiltingValueInNewton();
    page.setLateralXValueInNewton(1.0);
    page.setLateralYValueInNewton(1.0);
    page.setRotationValueInNewton(1.0);
    page.setTiltingValueInNewton(1.0);
    page.getFacValue();
    page.updateFormularBeforeCalculation();
    page.initViewsBeforeCalculation();
    page.enableCalculationButtonsAfterWrongInputs();
    page.isIdealisedIndenter();
    page.disableButtonsAndTimersBeforeCalculation();
    // No calculation is running here, as the thread slot comes only near the end of the run. This
    // call has to return by itself or the test would hang.
    page.waitUntilCalculationIsFinished();
    page.saveProjectIfNeededBeforeCalculation();
    page.createCalculationMessage(1);
    page.isEdgedIndenter();
    page.getEdgeCount();
    page.setAniFieldsAndCalcScratchFieldsIfNeeded();
    page.fillViewConfig();
    page.setStandardInputValuesIfNeeded();
    page.getUendValue();
    page.getUListDensityValue();
    page.setNormalForceLabelCaption(true);
    page.showNeededForcePanel(true);
    page.disableSaveButton();
    page.setAccuracySpinEditValue(1);
    page.closeCalcTimeAndInfoDlg();
    page.calc3dCube();
    page.calc3dOnly2Planes();
    page.calc3dOnly3Planes();
    page.calc3dCuttedCube();
    page.calc3dAllSides();
    page.getKappaValue();
    page.getl2ExpValue();
    page.useFlatSurface();
    page.withPlasticDeformation();
    page.setFieldTypeSelection(1);
    page.loadForceRatioInputs(*ini);
    page.checkDefectsCheckBox(true);
    page.setNormalForceValueInNewton(1.0);
    page.disableCalculationButtons();
    page.getTiltingAngle();
    page.getEdgeAngle();
    page.setRemainingTimeString("1");
    page.setCalculatedPercent(1);
    page.enableSaveButton();
    page.setCalculationTime("1");
    page.useDefects();
    page.setMessage(1, "1");
    page.isStandardCBChecked();
    page.drawPositionCubes(true);
    page.shouldShowRemainingTime();
    page.shouldShowCalcWindow();
    page.shouldCalcAtMaxLoad();
    page.shouldCalcIndenterField();
    page.enableIterativeOptions();
    page.useFieldValuesAsEmodul();
    page.getBFactor();
    page.getDFactor();
    page.isMultiImpact();
    page.roundRegionValues();
    page.useSinCosForIntrinsicStresses();
    page.setAnimationButtonEnabled(true);
    page.enableGoButton();
    page.enableAnimationOptionsButton();
    page.setCalcConditionViewButtonEnabled(true);
    page.updatePanel();
    page.prepareScratchSideFields();
    // A null first argument is enough here, since the recording page only has to log the call.
    page.createAndStartCalculationThread(nullptr, true, 1);
    page.prepareModuleAnimation();
    page.passAnimationLastStep();
    // The run above makes 91 calls. The total shows that no slot logs a second entry, and the set
    // of the same size shows that no two slots share a name. A slot added to the run raises both
    // numbers.
    EXPECT_EQ(page.calls.size(), 91u);
    EXPECT_EQ(std::set<std::string>(page.calls.begin(), page.calls.end()).size(), 91u);
    EXPECT_EQ(inputs.fieldType, 1);
    // The text "1" passed to setUendValue reads back as the number 1, and the later setFacValue
    // and loadForceRatioInputs calls have not displaced it.
    EXPECT_EQ(inputs.getUendValue(), 1);

    // The calculation page's own slots, with nothing loaded.
    TCalcPage calc;
    EXPECT_EQ(calc.getClassName(), "TConfig");
    EXPECT_EQ(calc.getNumberOfThreads(), 1);
    EXPECT_TRUE(calc.isStandardCBChecked());
    EXPECT_FALSE(calc.useDefects());
    EXPECT_FALSE(calc.isDuringCalculation());
    // With nothing to load from, both scratch loaders answer false instead of throwing.
    EXPECT_FALSE(calc.loadScratchFields());
    EXPECT_FALSE(calc.loadScratchFieldsFromFile("x.qvp"));
    EXPECT_EQ(calc.getOrigResolution(), (std::vector<int>{20, 20, 10}));
    calc.setY2Value(7);
    EXPECT_EQ(calc.getY2Value(), 7);
    // These four calls have no expectation of their own. They fail the test only by throwing on a
    // page without a project.
    calc.startCalculationByButton();
    calc.startAnimationByButton();
    calc.useStandardIfNeeded();
    calc.enableCalculationButtons();
    calc.checkDefectsCheckBox(true);
    EXPECT_TRUE(calc.useDefects());
    calc.checkSinCosCheckBox(true);
    // Checking the box is not enough on this bare page: the getter still answers false.
    EXPECT_FALSE(calc.useSinCosForIntrinsicStresses());
}

// The measured curve's evaluation on the load page form: the fit-range
// lines over a loaded curve and the coupled spin edits, the stored try line,
// "correct m", "calc B + n", the creep groups, the lateral panel, the
// time-depending force lines and the help document.

#include "pages/load/qt/CurveEvaluationView.h"
#include "../LoadPageTestSupport.h"
#include "app/widgets/FileFilter.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/qt/Indenter.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// A load-hold-unload curve of aCount points: 10 mN at 500 nm, unloading to
// hp = 350 nm as F = Fmax ((h - hp)/(hmax - hp))^1.4.
ILoadDepthTimeCurvePtr indentCurve(int aCount = 240)
{
    ExtNArray load, depth, time;
    const int third = aCount / 3;
    for (int i = 0; i < aCount; ++i) {
        double h = 0, f = 0;
        if (i < third) {
            const double s = static_cast<double>(i) / (third - 1);
            h = 480 * s;
            f = 10 * std::pow(s, 1.5);
        } else if (i < 2 * third) {
            h = 480 + 20.0 * (i - third) / third;
            f = 10;
        } else {
            const double s = static_cast<double>(i - 2 * third) / (aCount - 2 * third - 1);
            h = 500 - 150 * s;
            f = 10 * std::pow((h - 350) / 150, 1.4);
        }
        depth.push_back(h);
        load.push_back(f);
        time.push_back(0.1 * i);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(load, depth, time, -3, -3, 0);
    return curve;
}

// A save dialog that confirms one file name.
struct ScriptedSaveDialog : INativeFileDialog {
    explicit ScriptedSaveDialog(std::string aName) : name(std::move(aName)) {}
    bool selectFiles() override
    {
        ++runs;
        return true;
    }
    std::vector<std::string> getSelectedFileNames() override { return {name}; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string& aExt) override
    {
        extension = aExt;
    }
    void setTitle(const std::string&) override {}
    std::string name;
    std::string extension;
    int runs = 0;
};

struct FitCurveForm : ::testing::Test {
    std::unique_ptr<TIndenter> form;
    TCurveEvaluationView* view = nullptr;

    void SetUp() override
    {
        TLoadPageEnvironment env;
        env.modes.noModule = false;
        env.modes.strelvo = true;
        form = std::make_unique<TIndenter>(std::make_shared<TDesignControlQVViewer>(), env);
        form->setScreenDpiQuery([] { return 96; });
        form->createPage();
        form->setDesignControl();
        view = form->curveEvaluation();
        ASSERT_NE(view, nullptr);
        TLoadPageLogic& logic = form->page()->logic();
        logic.selectFitCurveView();
        logic.commonData().fLastExpFitc = 0.0432;
        logic.commonData().fLastExpFitm = 1.4;
        TLoadPageFormState& s = form->state();
        s.normalLower = 40;
        s.normalUpper = 98;
        // The stored fit: points on the unloading branch.
        for (int i = 0; i <= 10; ++i) {
            const double h = 380 + 12.0 * i;
            s.tryGraph.push_back({h, 10 * std::pow((h - 350) / 150, 1.4), 20 + 0.1 * i});
        }
    }
    void loadCurve(ILoadDepthTimeCurvePtr aCurve = indentCurve())
    {
        form->page()->logic().measuredCurve().setCurve(std::move(aCurve));
        form->showValues();
    }
    TQCPLineGraph& graph() { return *form->inputGraph(); }
    QSpinBox* spin(const std::string& aWhich)
    {
        const TCurveEvaluationView::TSpinEdits& e = view->spinEdits();
        return aWhich == "lower" ? e.lower : aWhich == "upper" ? e.upper : e.points;
    }
};

TEST_F(FitCurveForm, FitRangeLinesFollowTheSpinEdits)
{
    loadCurve();
    const ILoadDepthTimeCurve& curve = form->page()->logic().measuredCurve().curve();
    const double fmax = curve.getMaxLoad(), xmax = curve.getMaxH0();
    const int lower = view->lowerLine(), upper = view->upperLine();
    ASSERT_EQ(graph().getLinePointCount(lower), 2);
    EXPECT_DOUBLE_EQ(graph().getYValue(lower, 0), 0.4 * fmax);
    EXPECT_DOUBLE_EQ(graph().getYValue(lower, 1), 0.4 * fmax);
    EXPECT_DOUBLE_EQ(graph().getXValue(lower, 0), 0.0);
    EXPECT_DOUBLE_EQ(graph().getXValue(lower, 1), 1.1 * xmax);
    EXPECT_DOUBLE_EQ(graph().getYValue(upper, 0), 0.98 * fmax);
    EXPECT_TRUE(graph().getLineActivity(lower));
    EXPECT_EQ(graph().getLineName(lower), "lower fit range");

    // Upper 90: the lower edit's largest value is 89; lower 30: the upper
    // edit's smallest value is 31. The page keeps both values.
    spin("upper")->setValue(90);
    EXPECT_EQ(spin("lower")->maximum(), 89);
    EXPECT_DOUBLE_EQ(graph().getYValue(upper, 0), 0.9 * fmax);
    spin("lower")->setValue(30);
    EXPECT_EQ(spin("upper")->minimum(), 31);
    EXPECT_DOUBLE_EQ(graph().getYValue(lower, 0), 0.3 * fmax);
    EXPECT_EQ(form->state().normalLower, 30);
    EXPECT_EQ(form->state().normalUpper, 90);

    // While normal and lateral values are swapped the handlers do nothing.
    view->setChangingNormalAndLateral(true);
    spin("lower")->setValue(50);
    EXPECT_DOUBLE_EQ(graph().getYValue(lower, 0), 0.3 * fmax);
    view->setChangingNormalAndLateral(false);

    // The depth-time view has no fit-range lines; the load-time view draws
    // them to 1.1 times the largest time.
    form->viewComboBox()->setCurrentIndex(2);
    form->fillInputGraph();
    EXPECT_FALSE(graph().getLineActivity(lower));
    form->viewComboBox()->setCurrentIndex(1);
    form->fillInputGraph();
    EXPECT_TRUE(graph().getLineActivity(upper));
    EXPECT_DOUBLE_EQ(graph().getXValue(upper, 1), 1.1 * curve.getMaxTime());
}

TEST_F(FitCurveForm, AnEmptyCurveDrawsNoFitRangeLines)
{
    loadCurve();
    ASSERT_EQ(graph().getLinePointCount(view->lowerLine()), 2);
    loadCurve(std::make_shared<TQVLoadDepthTimeCurve>());
    EXPECT_EQ(graph().getLinePointCount(view->lowerLine()), 0);
    EXPECT_EQ(graph().getLinePointCount(view->upperLine()), 0);
    // Without a try line "save graph" asks nothing.
    form->state().tryGraph.clear();
    form->page()->logic().measuredCurve().setCurve(indentCurve());
    form->showValues();
    auto dialog = std::make_shared<ScriptedSaveDialog>("unused.asc");
    view->setFileDialogFactory([dialog] { return dialog; });
    EXPECT_FALSE(view->saveTryGraphClicked());
    EXPECT_EQ(dialog->runs, 0);
    EXPECT_FALSE(graph().getLineActivity(view->tryLine(TCurveView::loadDepth)));
}

TEST_F(FitCurveForm, TheStoredFitAndResultsShowOverTheCurve)
{
    loadCurve();
    const int tryLine = view->tryLine(TCurveView::loadDepth);
    ASSERT_EQ(graph().getLinePointCount(tryLine), 11);
    EXPECT_EQ(graph().getXValue(tryLine, 3), form->state().tryGraph[3].depth);
    EXPECT_EQ(graph().getYValue(tryLine, 3), form->state().tryGraph[3].load);
    EXPECT_TRUE(graph().getLineActivity(tryLine));
    EXPECT_EQ(graph().getLineName(tryLine), "power law fit");
    EXPECT_FALSE(graph().getLineActivity(view->tryLine(TCurveView::loadTime)));
    EXPECT_EQ(view->resultText(0), formatFloatGeneral(0.0432, 6, getDecimalSeparator()));
    EXPECT_EQ(view->resultText(1), formatFloatGeneral(1.4, 6, getDecimalSeparator()));
    EXPECT_FALSE(view->resultPanel()->isHidden());

    // "save graph": the try graph of the load-depth view as text, through
    // the save dialog.
    const test::TempDir dir;
    auto dialog = std::make_shared<ScriptedSaveDialog>((dir / "fit.asc").string());
    view->setFileDialogFactory([dialog] { return dialog; });
    ASSERT_TRUE(view->saveTryGraphClicked());
    EXPECT_EQ(dialog->runs, 1);
    EXPECT_EQ(dialog->extension, ".asc");
    const std::string text = test::readFileBytes(dir / "fit.asc");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_EQ(text.rfind(formatFloatGeneral(380, 15, getDecimalSeparator()) + " ", 0), 0u);

    // The O&P line is named for the eps edit.
    view->setResultText(5, "0.7268");
    view->addXY2OpLine(400, 5);
    EXPECT_EQ(graph().getLineName(view->opLine()), std::string("ε=0") + getDecimalSeparator() + "73");
    EXPECT_TRUE(graph().getLineActivity(view->opLine()));
    view->clearOpLines();
    EXPECT_FALSE(graph().getLineActivity(view->opLine()));
    EXPECT_EQ(graph().getLinePointCount(view->opLine()), 0);

    form->show();
    const QImage shot = test::grabScreenshot(*form, "load-page-fit-curve");
    EXPECT_FALSE(shot.isNull());
}

TEST_F(FitCurveForm, CorrectMAndCalcBAndN)
{
    test::RecordErrors errors;
    // Without a curve there is no n: the edit keeps its value.
    view->setResultText(3, "500");
    EXPECT_FALSE(view->correctM());
    EXPECT_EQ(view->correctMEdit()->text(), "1");
    ASSERT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(errors.numbers[0], kMsgNoCurveDepthForN);

    loadCurve();
    ASSERT_TRUE(view->correctM());
    EXPECT_NEAR(strToFloatAnySeparator(view->correctMEdit()->text().toStdString()),
                1.0 / 9.585446705942692 + 1, 1e-5);

    form->state().reducedE = {"69.64", 1};
    view->profileMEdit()->setText("2");
    view->profileCEdit()->setText("0,05");
    ASSERT_TRUE(view->calcBAndN());
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form->state().n), 1.0);
    const TShapeBAndN expected = shapeBAndNFromFit(2.0, 0.05, 69.64);
    EXPECT_NEAR(strToFloatAnySeparator(form->state().b), expected.b, 1e-6 * expected.b);
    const std::string b = form->state().b;
    view->profileMEdit()->setText("1");
    EXPECT_FALSE(view->calcBAndN());
    EXPECT_EQ(errors.numbers.back(), kMsgExponentNotAboveOne);
    EXPECT_EQ(form->state().b, b);
}

TEST_F(FitCurveForm, CreepGroupsLateralPanelAndHelp)
{
    loadCurve();
    // The law label by the law group; index 9 keeps the text.
    view->creepLawClicked(3);
    EXPECT_EQ(view->lawLabel()->text(), "F=c(t)*(h-hp)^m(t)");
    EXPECT_EQ(view->lawLabelCopy()->text(), "F=c(t)*(h-hp)^m(t)");
    EXPECT_TRUE(view->powerLawImage()->isHidden());
    view->creepLawClicked(9);
    EXPECT_EQ(view->lawLabel()->text(), "F=c(t)*(h-hp)^m(t)");
    view->creepLawClicked(0);
    EXPECT_FALSE(view->powerLawImage()->isHidden());
    view->holdTimeGroup()->button(0)->setChecked(true);
    view->creepLawGroup()->button(4)->setChecked(true);
    EXPECT_EQ(view->getTimeModeSelection(), 10);
    view->holdTimeGroup()->button(2)->setChecked(true);
    EXPECT_EQ(view->getTimeModeSelection(), 4);

    // The series button is off while the analysis runs, on again after a failure.
    bool offWhileRunning = false;
    view->setSeriesAnalysisProc([&] {
        offWhileRunning = !view->seriesButton()->isEnabled();
        throw std::runtime_error("series failed");
    });
    EXPECT_THROW(view->runSeriesAnalysis(), std::runtime_error);
    EXPECT_TRUE(offWhileRunning);
    EXPECT_TRUE(view->seriesButton()->isEnabled());

    view->setLateralIndentationType(2);
    EXPECT_EQ(view->lateralMethodBox()->currentText(), "ML 2 - lateral load during holding time");
    EXPECT_EQ(view->getLateralLoadMethodIndex(), 1);
    EXPECT_EQ(view->lateralMethodBox()->count(), 2);
    view->setLateralLoadPosition(55);
    EXPECT_EQ(view->getNormalForcePercentageForAdditionalLateralLoad(), 55);
    EXPECT_EQ(form->state().lateralLoadPosition, 55);
    // A curve without lateral channels shows no lateral panel.
    EXPECT_TRUE(view->lateralPanel()->isHidden());

    // The calibration hooks over the null dialog change nothing.
    const std::string calibration = view->calibrationEdit()->text().toStdString();
    const TLoadPageFormState before = form->state();
    view->loadCalibrationClicked();
    view->calibrateClicked();
    EXPECT_EQ(view->calibrationEdit()->text().toStdString(), calibration);
    EXPECT_EQ(form->state().lateralLoadMethod, before.lateralLoadMethod);
    EXPECT_EQ(form->state().calibrationValue, before.calibrationValue);

    // The help document: missing gives 6412; present, test mode opens nothing.
    test::RecordErrors errors;
    const test::TempDir dir;
    EXPECT_FALSE(view->openLateralHelp(dir.path().string()));
    ASSERT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(errors.numbers[0], kMsgHelpDocumentMissing);
    EXPECT_NE(errors.texts[0].find("mixed load indentation types.pdf"), std::string::npos);
    fs::create_directories(dir / "docs");
    test::writeFileBytes(dir / "docs" / "mixed load indentation types.pdf", "%PDF-1.4\n");
    setCommandLineParams(std::vector<std::string>{"testmode"});
    EXPECT_TRUE(view->openLateralHelp(dir.path().string()));
    setCommandLineParams(std::vector<std::string>{});
    EXPECT_EQ(errors.numbers.size(), 1u);
}

// A curve with lateral channels: the normal/lateral box and the lateral
// panel show; "lateral" draws the fit range of the lateral percentages at
// the lateral maximum load, without the normal try line.
TEST_F(FitCurveForm, ALateralCurveSwitchesItsFitRange)
{
    auto curve = std::make_shared<TQVLoadDepthTimeWithLateralCurve>();
    for (int i = 0; i <= 100; ++i) {
        const double s = i <= 50 ? i / 50.0 : (100 - i) / 50.0;
        curve->addPoint({0.5 * s, 10 * s * s, 0.1 * i, 0.2 * s, 2 * s, 0.1 * i});
    }
    curve->initAfterPointsWereAdded();
    form->state().lateralLower = 20;
    form->state().lateralUpper = 70;
    loadCurve(curve);
    EXPECT_FALSE(form->normalLateralComboBox()->isHidden());
    EXPECT_FALSE(view->lateralPanel()->isHidden());
    EXPECT_DOUBLE_EQ(graph().getYValue(view->lowerLine(), 0), 4.0);

    form->normalLateralComboBox()->setCurrentIndex(1);
    emit form->normalLateralComboBox()->activated(1);
    EXPECT_TRUE(form->state().useLateralCurveValues);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->lowerLine(), 0), 0.4);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->upperLine(), 0), 1.4);
    // To 1.1 times the largest depth of the drawn lateral line.
    EXPECT_DOUBLE_EQ(graph().getXValue(view->upperLine(), 1),
                     1.1 * graph().getLineXMaxValue(form->curveLine(0)));
    EXPECT_EQ(spin("lower")->value(), 20);
    EXPECT_EQ(spin("upper")->value(), 70);
    EXPECT_FALSE(graph().getLineActivity(view->tryLine(TCurveView::loadDepth)));
    EXPECT_EQ(graph().getLeftAxisCaption().rfind("lateral load (", 0), 0u);
    // The normal values stay as they were.
    EXPECT_EQ(form->state().normalLower, 40);
    EXPECT_NEAR(measuredLateralDisplacementInMicroMeter(form->page()->logic().measuredCurve().curve(), true),
                0.2, 1e-12);

    form->normalLateralComboBox()->setCurrentIndex(0);
    emit form->normalLateralComboBox()->activated(0);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->lowerLine(), 0), 4.0);
    EXPECT_EQ(spin("lower")->value(), 40);
    EXPECT_TRUE(graph().getLineActivity(view->tryLine(TCurveView::loadDepth)));
}

TEST_F(FitCurveForm, TimeDependingForceLines)
{
    loadCurve();
    const std::vector<TTimeDependingForceResults> values{{2, 10, 5, 0.5, 0, 0, 0, 0}};
    view->updateTimeDependingForceGraphs(values, 0, 0, 0, 3, 0);
    ASSERT_EQ(graph().getLinePointCount(view->radiusTimeLine()), 1);
    EXPECT_EQ(graph().getXValue(view->radiusTimeLine(), 0), 0.01);
    EXPECT_EQ(graph().getYValue(view->radiusTimeLine(), 0), 5);
    EXPECT_EQ(graph().getXValue(view->depthTimeLine(), 0), 0.01);
    EXPECT_EQ(graph().getXValue(view->timeLoadDepthLine(), 0), 0.5);
    EXPECT_EQ(graph().getYValue(view->timeLoadDepthLine(), 0), 2);
    // Active only with their flag; the view reset turns all off.
    view->setForceTimeLinesActivity(false, true, false, true, true);
    EXPECT_TRUE(graph().getLineActivity(view->radiusTimeLine()));
    EXPECT_FALSE(graph().getLineActivity(view->depthTimeLine()));
    EXPECT_TRUE(graph().getLineActivity(view->timeLoadDepthLine()));
    view->setForceTimeLinesActivity(false, false, false, false, false);
    EXPECT_FALSE(graph().getLineActivity(view->radiusTimeLine()));
    EXPECT_FALSE(graph().getLineActivity(view->timeLoadDepthLine()));
    view->updateTimeDependingForceGraphs({}, -1, 0, 0, 0, 0);
    EXPECT_EQ(graph().getLinePointCount(view->radiusTimeLine()), 0);
}

} // namespace
} // namespace lamivex

// The measured curve's evaluation on the load page form: the fit-range
// lines over a loaded curve and the coupled spin edits, the stored try line,
// "correct m", "calc B + n", the creep groups, the lateral panel, the
// time-depending force lines and the help document.

#include "pages/load/qt/CurveEvaluationView.h"
#include "../LoadPageTestSupport.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/CommandLine.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/qt/Indenter.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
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

// What the logic calls on the page's form reaches the curve graph and the
// evaluation's controls.
TEST_F(FitCurveForm, TheLogicsEvaluationCallsReachTheCurveGraph)
{
    loadCurve();
    ILoadPageFormular& f = *form;
    const ILoadDepthTimeCurve& curve = form->page()->logic().measuredCurve().curve();

    using Setter = void (ILoadPageFormular::*)(const std::string&);
    const std::pair<Setter, int> edits[] = {
        {&ILoadPageFormular::setOPCEditText, 0},       {&ILoadPageFormular::setOPXEditText, 1},
        {&ILoadPageFormular::setOPhcEditText, 2},      {&ILoadPageFormular::setOPhfEditText, 3},
        {&ILoadPageFormular::setStiffnessEditText, 4}, {&ILoadPageFormular::setOPEpsEditText, 5},
    };
    for (auto [setter, index] : edits) {
        (f.*setter)("0.7" + std::to_string(index));
        EXPECT_EQ(view->resultEdit(index)->text().toStdString(), "0.7" + std::to_string(index)) << index;
    }
    f.setRMSLabelCaption("rms-dev.: 0.012");
    EXPECT_EQ(view->rmsLabel()->text(), "rms-dev.: 0.012");

    // The O&P line carries the evaluation's epsilon in its name.
    f.addXY2OpLine(0.3, 5);
    f.addXY2OpLine(0.5, 10);
    f.addXY2OpEpsLine(0.3, 4);
    EXPECT_EQ(graph().getLinePointCount(view->opLine()), 2);
    EXPECT_TRUE(graph().getLineActivity(view->opLine()));
    EXPECT_EQ(graph().getLineName(view->opLine()), "ε=" + toLocalDecimalSeparator("0.75"));
    EXPECT_TRUE(graph().getLineActivity(view->opEpsLine()));
    f.clearOpLines();
    for (int line : {view->opLine(), view->opEpsLine()}) {
        EXPECT_EQ(graph().getLinePointCount(line), 0);
        EXPECT_FALSE(graph().getLineActivity(line));
    }

    EXPECT_EQ(f.getOPFitLine(), view->opFitLine());
    f.clearOPMethodFitLine();
    f.lockOPMethodFitLine();
    f.addXY2OPMethodFitLine(0.4, 6);
    f.unlockOPMethodFitLine();
    EXPECT_EQ(graph().getLinePointCount(view->opFitLine()), 1);
    EXPECT_TRUE(graph().getLineActivity(view->opFitLine()));

    // The O&P result graph is the try line.
    const int tryLine = view->tryLine(TCurveView::loadDepth);
    f.lockOPMethodResultGraph();
    f.clearOPMethodResultGraph();
    for (int i = 0; i < 3; ++i)
        f.addXY2OPMethodResultGraph(400 + 10 * i, 5 + i, 20 + i);
    f.unlockOPMethodResultGraph();
    EXPECT_EQ(f.getTryGraphCount(), 3);
    ASSERT_EQ(graph().getLinePointCount(tryLine), 3);
    EXPECT_DOUBLE_EQ(graph().getXValue(tryLine, 2), 420);
    EXPECT_TRUE(graph().getLineActivity(tryLine));
    EXPECT_TRUE(view->saveTryGraphButton()->isEnabled());
    f.clearTryGraph();
    EXPECT_EQ(graph().getLinePointCount(tryLine), 0);
    EXPECT_FALSE(view->saveTryGraphButton()->isEnabled());
    // The hold-time fit in the line of each view, shown in the view's own.
    f.lockHoldTimeTryGraph();
    f.clearHoldTimeTryGraph();
    f.addXY2HoldTimeTryGraph(480, 10, 8);
    f.addXY2HoldTimeTryGraph(490, 10, 12);
    f.unlockHoldTimeTryGraph();
    const double holdX[3] = {490, 12, 12}, holdY[3] = {10, 10, 490};
    for (int v = 0; v < 3; ++v) {
        const int line = view->holdTimeLine(static_cast<TCurveView>(v));
        ASSERT_EQ(graph().getLinePointCount(line), 2) << v;
        EXPECT_DOUBLE_EQ(graph().getXValue(line, 1), holdX[v]) << v;
        EXPECT_DOUBLE_EQ(graph().getYValue(line, 1), holdY[v]) << v;
        EXPECT_EQ(graph().getLineActivity(line), v == 0) << v;
    }

    // The upper line as the logic draws it: level over 1.1 times the depth.
    f.lockUpperLine();
    f.clearUpperLine();
    f.setUpperLineBorders(7.5, 0);
    f.unlockUpperLine();
    ASSERT_EQ(graph().getLinePointCount(view->upperLine()), 2);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->upperLine(), 1), 7.5);
    EXPECT_DOUBLE_EQ(graph().getXValue(view->upperLine(), 1), 1.1 * curve.getMaxH0());
    // A range change draws it from the percentages again.
    spin("upper")->setValue(90);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->upperLine(), 0), 0.9 * curve.getMaxLoad());

    f.setLowerProcentMaxValue(60);
    EXPECT_EQ(spin("lower")->maximum(), 60);
    // The normal range's setters move the spin edits and their lines.
    f.setNormalLoadUpperFitRangeValue(80);
    f.setNormalLoadLowerFitRangeValue(25);
    EXPECT_EQ(spin("upper")->value(), 80);
    EXPECT_EQ(spin("lower")->value(), 25);
    EXPECT_DOUBLE_EQ(graph().getYValue(view->lowerLine(), 0), 0.25 * curve.getMaxLoad());
    // The held percentages shown, then the lower line drawn from them.
    form->state().normalLower = 35;
    form->state().normalUpper = 70;
    f.updateFitPercents(false);
    EXPECT_EQ(spin("upper")->value(), 70);
    EXPECT_EQ(spin("lower")->value(), 35);
    f.ChangeLowerProcentSpinEdit();
    EXPECT_DOUBLE_EQ(graph().getYValue(view->lowerLine(), 0), 0.35 * curve.getMaxLoad());
}

// The continuous-stiffness mode: the logic keeps the flags, the lines are
// emptied and the force and h0 inputs give way to the profile series.
// "use evaluated values" takes the O&P results: without any there is
// nothing to take, and a page that switched it off keeps it off.
TEST_F(FitCurveForm, UseEvaluatedValuesNeedsResults)
{
    ILoadPageFormular& f = *form;
    for (int i = 0; i < 6; ++i)
        view->setResultText(i, "");
    EXPECT_FALSE(view->useOPResultButton()->isEnabled());
    f.setOPhcEditText("0.42");
    EXPECT_TRUE(view->useOPResultButton()->isEnabled());
    f.setOPhcEditText(" ");
    EXPECT_FALSE(view->useOPResultButton()->isEnabled());
    f.setOPCEditText("0.0432");
    f.setUseOPResultButtonEnabled(false);
    EXPECT_FALSE(view->useOPResultButton()->isEnabled());
    f.setUseOPResultButtonEnabled(true);
    EXPECT_TRUE(view->useOPResultButton()->isEnabled());
}

TEST_F(FitCurveForm, TheCSMModeSwapsTheForceAndH0InputsForTheProfileSeries)
{
    loadCurve();
    form->h0AutoCheckBox()->setChecked(false);
    form->h0AutoCheckBoxClick();
    ILoadPage& page = *form->page();
    QWidget* h0Bar = form->trackBar(4);
    const int curveLine = form->curveLine(0);
    ASSERT_GT(graph().getLinePointCount(curveLine), 0);
    ASSERT_GT(graph().getLinePointCount(view->tryLine(TCurveView::loadDepth)), 0);
    ASSERT_TRUE(graph().getLineActivity(view->lowerLine()));
    ASSERT_TRUE(graph().getLineActivity(view->upperLine()));
    struct Case {
        bool csm, one;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.csm) + std::to_string(c.one));
        page.setCSMMode(c.csm, c.one);
        EXPECT_EQ(form->page()->logic().isCsmProfileMode(), c.csm);
        EXPECT_EQ(form->page()->logic().isOneCSMIndenter(), c.one);
        EXPECT_EQ(graph().getLinePointCount(curveLine), 0);
        EXPECT_EQ(graph().getLinePointCount(view->tryLine(TCurveView::loadDepth)), 0);
        // The fit range marks the input line's loads and goes with it.
        for (int line : {view->lowerLine(), view->upperLine()}) {
            EXPECT_EQ(graph().getLinePointCount(line), 0) << line;
            EXPECT_FALSE(graph().getLineActivity(line)) << line;
        }
        EXPECT_EQ(form->forceEdit()->isVisibleTo(form.get()), !c.csm);
        EXPECT_EQ(h0Bar->isHidden(), c.csm);
        for (QWidget* edit : view->seriesEdits())
            EXPECT_EQ(edit->isVisibleTo(form.get()), c.csm);
        if (c.csm && !c.one)
            test::grabScreenshot(*form, "load-page-csm-mode");
    }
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
    // A project's hold-time fit as the logic reads it.
    form->state().holdTimeTryGraph = {{480, 10, 8}, {490, 10, 12}};
    loadCurve();
    const int tryLine = view->tryLine(TCurveView::loadDepth);
    ASSERT_EQ(graph().getLinePointCount(tryLine), 11);
    EXPECT_EQ(graph().getLinePointCount(view->holdTimeLine(TCurveView::loadDepth)), 2);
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

// The view box and the normal/lateral box on a curve with lateral values:
// each view shows its own input, try and hold-time line, the fit-range
// lines except over time-depth, the O&P lines only over depth, and the
// captions of the view.
TEST_F(FitCurveForm, TheViewBoxesSwitchEveryLineAndTheCaptions)
{
    auto curve = std::make_shared<TQVLoadDepthTimeWithLateralCurve>();
    for (int i = 0; i <= 100; ++i) {
        const double s = i <= 50 ? i / 50.0 : (100 - i) / 50.0;
        curve->addPoint({0.5 * s, 10 * s * s, 0.1 * i, 0.2 * s, 2 * s, 0.1 * i});
    }
    curve->initAfterPointsWereAdded();
    loadCurve(curve);
    view->addXY2OpLine(0.3, 5);
    view->addXY2OpLine(0.5, 10);
    view->addXY2OPMethodFitLine(0.4, 6);
    view->unlockOPMethodFitLine();
    for (int v = 0; v < 3; ++v)
        graph().addXYValues(view->holdTimeLine(static_cast<TCurveView>(v)), 1, 1);
    struct Case {
        bool lateral;
        int view;
        const char* bottom;
        const char* left;
    };
    for (const Case& c :
         {Case{false, 1, "time (", "load ("}, Case{false, 2, "time (", "depth ("},
          Case{false, 0, "depth (", "load ("}, Case{true, 0, "lateral depth (", "lateral load ("},
          Case{true, 1, "lateral time (", "lateral load ("},
          Case{true, 2, "lateral time (", "lateral depth ("}}) {
        SCOPED_TRACE(std::to_string(c.lateral) + " " + std::to_string(c.view));
        form->normalLateralComboBox()->setCurrentIndex(c.lateral ? 1 : 0);
        emit form->normalLateralComboBox()->activated(c.lateral ? 1 : 0);
        form->viewComboBox()->setCurrentIndex(c.view);
        emit form->viewComboBox()->activated(c.view);
        EXPECT_EQ(graph().getBottomAxisCaption().rfind(c.bottom, 0), 0u) << graph().getBottomAxisCaption();
        EXPECT_EQ(graph().getLeftAxisCaption().rfind(c.left, 0), 0u) << graph().getLeftAxisCaption();
        for (int v = 0; v < 3; ++v) {
            const auto tv = static_cast<TCurveView>(v);
            EXPECT_EQ(graph().getLineActivity(form->curveLine(v)), v == c.view);
            EXPECT_EQ(graph().getLineActivity(view->tryLine(tv)), v == c.view && !c.lateral);
            EXPECT_EQ(graph().getLineActivity(view->holdTimeLine(tv)), v == c.view);
        }
        for (int line : {view->lowerLine(), view->upperLine()})
            EXPECT_EQ(graph().getLineActivity(line), c.view != 2);
        for (int line : {view->opLine(), view->opFitLine()})
            EXPECT_EQ(graph().getLineActivity(line), c.view == 0);
    }
}

// The fit-range lines run past the curve's end, but the automatic axes
// end with the curve: at its largest depth and its last time.
TEST_F(FitCurveForm, TheFitRangeLinesLeaveTheAxesOnTheCurve)
{
    form->state().tryGraph.clear();
    loadCurve();
    struct Case {
        int view;
        double xMax;
    };
    for (const Case& c : {Case{0, 500}, Case{1, 0.1 * 239}}) {
        SCOPED_TRACE(c.view);
        form->viewComboBox()->setCurrentIndex(c.view);
        emit form->viewComboBox()->activated(c.view);
        ASSERT_TRUE(graph().getLineActivity(view->upperLine()));
        ASSERT_GT(graph().getXValue(view->upperLine(), 1), c.xMax);
        graph().replotNow();
        EXPECT_NEAR(graph().getBottomAxisMaxValue(), c.xMax, 1e-9);
    }
}

// A percent line lies level at the share of the largest load, from 0 to
// 1.1 times the largest depth (or time) of the drawn curve, off the
// automatic axis ranges.
TEST_F(FitCurveForm, APercentLineLiesAtItsShareOfTheLargestLoad)
{
    EXPECT_EQ(form->getSelectedCurveIndex(), 0);
    const int line = graph().addLine(true);
    graph().addXYValues(line, 5, 5);
    form->drawPercentLine(line, 40);
    EXPECT_EQ(graph().getLinePointCount(line), 0);

    // 2 N at 100 nm, 4 s.
    const ExtNArray load{0, 0.5, 2, 1, 0}, depth{0, 50, 100, 90, 80}, time{0, 1, 2, 3, 4};
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(load, depth, time, 0, -3, 0);
    loadCurve(curve);
    struct Case {
        int view;
        double xEnd;
    };
    for (const Case& c : {Case{0, 110}, Case{1, 4.4}, Case{2, 4.4}}) {
        form->viewComboBox()->setCurrentIndex(c.view);
        form->drawPercentLine(line, 40);
        ASSERT_EQ(graph().getLinePointCount(line), 2) << c.view;
        EXPECT_EQ(graph().getXValue(line, 0), 0);
        EXPECT_DOUBLE_EQ(graph().getXValue(line, 1), c.xEnd);
        for (int i = 0; i < 2; ++i)
            EXPECT_DOUBLE_EQ(graph().getYValue(line, i), 0.8);
        EXPECT_FALSE(graph().getLineInAutoRange(line)); // the axes end with the curve
    }
}

// Fit points without a measured curve bring their own units; a curve series
// gets three try lines per curve; a long curve is drawn without points.
TEST_F(FitCurveForm, EmptyCurveAxesCurveCountAndDrawPoints)
{
    form->showValues();
    GraphPointArray points{{1e-3, 2e4}, {2e-3, 5e4}};
    form->FitTryGraphForEmptyCurve(points);
    EXPECT_DOUBLE_EQ(points[0].x, 1);
    EXPECT_DOUBLE_EQ(points[1].y, 50);
    EXPECT_EQ(graph().getBottomAxisCaption(), "depth  (nm)");
    EXPECT_EQ(graph().getLeftAxisCaption(), "load  (kN)");

    loadCurve();
    const int lines = graph().getLineCount();
    EXPECT_EQ(form->getCurveCount(), 1);
    form->setCurveCount(3);
    EXPECT_EQ(form->getCurveCount(), 3);
    EXPECT_EQ(graph().getLineCount(), lines + 6);
    for (int c = 1; c < 3; ++c)
        for (int v = 0; v < 3; ++v) {
            const int line = view->tryLineOf(c, static_cast<TCurveView>(v));
            ASSERT_GE(line, lines);
            EXPECT_FALSE(graph().getLineActivity(line));
            EXPECT_EQ(graph().getLineName(line), "power law fit");
        }
    form->setCurveCount(2);
    EXPECT_EQ(graph().getLineCount(), lines + 6);
    EXPECT_EQ(view->tryLineOf(3, TCurveView::loadDepth), -1);
    EXPECT_EQ(view->tryLineOf(0, TCurveView::loadTime), view->tryLine(TCurveView::loadTime));

    const auto pointsShown = [&] { return graph().getPointAttributes(form->curveLine(0))->getVisibility(); };
    ASSERT_NE(form->loadPointsCheckBox(), nullptr);
    EXPECT_TRUE(form->loadPointsCheckBox()->isChecked());
    EXPECT_TRUE(pointsShown());
    loadCurve(indentCurve(501));
    EXPECT_FALSE(form->loadPointsCheckBox()->isChecked());
    EXPECT_FALSE(pointsShown());
    form->loadPointsCheckBox()->click();
    EXPECT_TRUE(pointsShown());
    EXPECT_TRUE(graph().getPointAttributes(form->curveLine(2))->getVisibility());
}

// The try line the graph holds is written as the golden file has it, in the
// program's number format; an unwritable place gives one message, no file.
TEST_F(FitCurveForm, TheTryLineOfTheGraphIsWrittenAsItsGolden)
{
    form->state().tryGraph = {{0, 0, 0}, {0.125, 2.5, 1}, {1e-7, -3.75, 2}, {1234567.5, 1.0 / 3.0, 3}};
    loadCurve();
    const test::TempDir dir;
    ASSERT_TRUE(view->saveTryGraphAscii((dir / "try.asc").string()));
    std::string expected = test::readFileBytes(test::fixturePath("pages/load/try-graph.txt"));
    std::replace(expected.begin(), expected.end(), '.', getDecimalSeparator());
    EXPECT_EQ(test::readFileBytes(dir / "try.asc"), expected);

    test::RecordErrors errors;
    const fs::path missing = dir / "no-such-folder" / "try.asc";
    EXPECT_FALSE(view->saveTryGraphAscii(missing.string()));
    ASSERT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(errors.numbers[0], kMsgTryGraphNotWritten);
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Every load-method view starts from the view reset: the curve and the
// evaluation lines off, the graph buttons back, then the module's hooks in
// their order; the next fill shows the view's lines again.
struct ResetRecordingPage : TIndenter {
    using TIndenter::TIndenter;
    std::vector<std::string> hooks;
    void indenterKindChanged() override { hooks.push_back("kind"); }
    void resetLoadPageViewExtra(bool) override { hooks.push_back("extra"); }
    void afterDesignReset() override { hooks.push_back("after"); }
};

TEST_F(FitCurveForm, AMethodViewStartsFromTheViewReset)
{
    TLoadPageEnvironment env;
    env.modes.noModule = false;
    env.modes.strelvo = true;
    ResetRecordingPage page(std::make_shared<TDesignControlQVViewer>(), env);
    page.createPage();
    page.setDesignControl();
    page.page()->logic().selectFitCurveView();
    page.state() = form->state();
    page.page()->logic().measuredCurve().setCurve(indentCurve());
    page.showValues();
    TQCPLineGraph& g = *page.inputGraph();
    TCurveEvaluationView& e = *page.curveEvaluation();
    ASSERT_TRUE(g.getLineActivity(e.lowerLine()));
    page.hideGraphButtons();
    EXPECT_TRUE(page.saveGraphButton()->isHidden());
    page.hooks.clear();

    page.selectFitCurve();
    EXPECT_EQ(page.hooks, (std::vector<std::string>{"kind", "extra", "after"}));
    EXPECT_FALSE(page.saveGraphButton()->isHidden());
    EXPECT_FALSE(page.addToCompareButton()->isHidden());
    for (int line : {page.curveLine(0), e.lowerLine(), e.upperLine(), e.tryLine(TCurveView::loadDepth)})
        EXPECT_FALSE(g.getLineActivity(line));
    EXPECT_TRUE(g.getLineActivity(page.stressLine()));

    page.showValues();
    for (int line : {page.curveLine(0), e.lowerLine(), e.upperLine(), e.tryLine(TCurveView::loadDepth)})
        EXPECT_TRUE(g.getLineActivity(line));
    EXPECT_FALSE(g.getLineActivity(page.stressLine()));
    // Through the method box as well.
    page.hooks.clear();
    page.page()->logic().changeSelectLoad(nullptr);
    EXPECT_EQ(page.hooks.size(), 3u);
}

// showPageModal waits for nothing: the Yes procedure runs when the showing
// ends with Yes (6), by a call or the OK button, and for no other end.
TEST_F(FitCurveForm, AModalShowingRunsItsYesProcedureOnlyForYes)
{
    int runs = 0;
    for (const int result : {kModalResultOk, kModalResultCancel, kModalResultNo, 3, kModalResultYes}) {
        form->showPageModal([&runs] { ++runs; });
        EXPECT_TRUE(form->isShownModal());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(form->endPageModal(result), result == kModalResultYes) << result;
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(runs, 1);
    // Ended once: a second end runs nothing.
    EXPECT_FALSE(form->endPageModal(kModalResultYes));
    // Closing the window ends it without Yes.
    form->showPageModal([&runs] { ++runs; });
    form->close();
    EXPECT_FALSE(form->isShownModal());
    EXPECT_EQ(runs, 1);
    // The OK button with its modal result.
    form->setOKButtonCaptionAndModalResult("Yes", kModalResultYes);
    EXPECT_EQ(form->okButton()->text(), "Yes");
    form->showPageModal([&runs] { ++runs; });
    form->okButton()->click();
    EXPECT_FALSE(form->isShownModal());
    EXPECT_EQ(runs, 2);
    // An automatic run shows nothing and runs nothing.
    setAutomaticRunFlag(true);
    form->showPageModal([&runs] { ++runs; });
    setAutomaticRunFlag(false);
    EXPECT_FALSE(form->isShownModal());
    EXPECT_FALSE(form->endPageModal(kModalResultYes));
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace lamivex

// The load page in the Quarnis main window: a project loaded through the
// shell's load route reaches the page the standard module hands out, and
// the project writer writes the page's keys back.

#include "QuarnisTestSupport.h"
#include "app/modules/FlowControl.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"
#include "data/curves/qt/CurveDialogsQt.h"
#include "modules/scratch/qt/ScratchContactConditionsDialog.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/CurveEvaluationView.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterShapeWindow.h"
#include "persistence/QVProject.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TextList indenterSection(const fs::path& aFile)
{
    auto ini = createDataIniFile(aFile.string());
    ini->setActiveSection("indenter");
    return ini->getSectionValues();
}

// Writes the opened project under a new name as the program's project
// writer does: the project's load page data, then the page's own keys.
void writeProjectAs(const fs::path& aSource, const fs::path& aTarget)
{
    fs::copy_file(aSource, aTarget, fs::copy_options::overwrite_existing);
    TQVIniProjectHandler handler;
    handler.setFile(createDataIniFile(aTarget.string()));
    auto project = getActualProject();
    const TLoadPageOptionsData unset("indenter");
    handler.saveLoadPageInputs(project ? *project->getLoadPageInputs() : unset, nullptr);
    handler.writeToDisk();
}

struct QuarnisLoadPage : ::testing::Test, test::QuarnisInTestMode {
    TLoadPage* loadPage() { return dynamic_cast<TLoadPage*>(window->logic().getLoadPage().get()); }
    fs::path hertz(const std::string& aName, const std::vector<std::string>& aExtraKeys = {})
    {
        const fs::path file = writeHertz(aName, {11, 1, 6});
        if (!aExtraKeys.empty()) {
            auto ini = createDataIniFile(file.string());
            ini->setActiveSection("indenter");
            for (const std::string& line : aExtraKeys) {
                const auto eq = line.find('=');
                ini->writeStringValue(line.substr(0, eq), line.substr(eq + 1));
            }
            ini->write2Disk();
        }
        return file;
    }
};

TEST_F(QuarnisLoadPage, TheHertzExampleComesBackAsItWasRead)
{
    const fs::path project = hertz("hertz.qvp");
    open(project);
    TLoadPage* page = loadPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->logic().getCurveFileName(), kCurveInThisFile);
    const int method = page->logic().getSLUniqueIndex();

    const fs::path copy = dir / "hertz-copy.qvp";
    writeProjectAs(project, copy);
    const TextList before = indenterSection(project);
    const TextList after = indenterSection(copy);
    for (const std::string& line : before)
        EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << line;
    EXPECT_NE(std::find(after.begin(), after.end(), "loadcombobox_unique=" + std::to_string(method)),
              after.end());
    // The embedded curve stays with the project.
    auto ini = createDataIniFile(copy.string());
    ini->setActiveSection("data");
    EXPECT_TRUE(ini->sectionExists());

    open(copy);
    EXPECT_EQ(loadPage()->logic().getSLUniqueIndex(), method);
    EXPECT_EQ(loadPage()->logic().getCurveFileName(), kCurveInThisFile);
    EXPECT_EQ(loadPage()->form().state().indenterE.text, "1141");
}

TEST_F(QuarnisLoadPage, AnOlderProjectIsWrittenWithTheCodes)
{
    const fs::path project =
        hertz("older.qvp", {"loadcombobox=2", "indkindcombobox=1", "indkindcb_fitldc=0", "last_fit_m=1.5",
                            "last_fit_c=0.02", "curveWasFitted=1", "fitPointCount=2", "fit_curve_0_x=0.5",
                            "fit_curve_0_y=1", "fit_curve_0_t=3", "fit_curve_1_x=1", "fit_curve_1_y=2",
                            "fit_curve_1_t=4"});
    open(project);
    ASSERT_NE(loadPage(), nullptr);
    EXPECT_TRUE(loadPage()->logic().isFitCurve());
    const fs::path copy = dir / "older-copy.qvp";
    writeProjectAs(project, copy);
    const TextList after = indenterSection(copy);
    auto has = [&](const std::string& line) {
        return std::find(after.begin(), after.end(), line) != after.end();
    };
    EXPECT_TRUE(has("loadcombobox_unique=102"));
    EXPECT_TRUE(has("fitldc_unique=200"));
    EXPECT_TRUE(has("defind_unique=200"));
    EXPECT_TRUE(has("clistfitPointCount=2") || has("cListFitPointCount=2"));
    EXPECT_TRUE(has("fit_curve_1_t=4"));
    for (const std::string& line : after) {
        EXPECT_NE(line.rfind("loadcombobox=", 0), 0u) << line;
        EXPECT_NE(line.rfind("indkindcombobox=", 0), 0u) << line;
    }

    open(copy);
    EXPECT_TRUE(loadPage()->logic().isFitCurve());
    ASSERT_EQ(loadPage()->form().state().tryGraph.size(), 2u);
    EXPECT_EQ(loadPage()->form().state().tryGraph[0].time, 3);
    EXPECT_EQ(loadPage()->logic().commonData().getLastFitCListSize(), 2);
    EXPECT_DOUBLE_EQ(loadPage()->logic().commonData().fLastExpFitc, 0.02);

    // The next project starts without the trial points of this one.
    open(hertz("plain.qvp"));
    EXPECT_TRUE(loadPage()->form().state().tryGraph.empty());
}

// The load tab holds the load page form over the page the module hands
// out; the Hertz example's values show on its read-only edits.
TEST_F(QuarnisLoadPage, TheLoadTabShowsTheHertzExampleReadOnly)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window->pageControl()->widget(loadTab)->findChild<TIndenter*>(), form);
    EXPECT_EQ(form->page().get(), loadPage());
    open(hertz("hertz.qvp"));
    // The edits come with the tab's first show and show what was loaded.
    EXPECT_EQ(form->forceEdit(), nullptr);
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    ASSERT_NE(form->forceEdit(), nullptr);
    EXPECT_TRUE(form->forceEdit()->isVisible());
    EXPECT_EQ(form->messageLabel()->text(), "step 2: define the load parameters");
    EXPECT_EQ(form->forceEdit()->text().toStdString(), loadPage()->form().state().force);
    EXPECT_EQ(form->indenterEEdit()->text().toStdString(), loadPage()->form().state().indenterE.text);
    EXPECT_EQ(form->contactRadiusEdit()->text().toStdString(), loadPage()->form().state().contactRadius.text);
    EXPECT_FALSE(form->forceEdit()->isEnabled());
    // The spherical indenter shows its radius, read-only.
    ASSERT_NE(form->radiusEdit(), nullptr);
    EXPECT_TRUE(form->radiusEdit()->isVisible());
    EXPECT_FALSE(form->radiusEdit()->isEnabled());
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form->radiusEdit()->text().toStdString()), 10);
    // The box shows the method the logic selected.
    const int method = form->selectLoadComboBox()->currentIndex();
    ASSERT_GE(method, 0);
    EXPECT_EQ(form->selectLoadComboBox()->itemText(method).toStdString().find("(not included)"),
              std::string::npos);
    // The graph holds the example's measured load-depth curve.
    TQCPLineGraph* graph = form->inputGraph();
    ASSERT_NE(graph, nullptr);
    const ILoadDepthTimeCurve& curve = loadPage()->logic().measuredCurve().curve();
    ASSERT_GT(curve.getPointCount(), 10);
    const int loadDepth = form->curveLine(0);
    ASSERT_GE(loadDepth, 0);
    ASSERT_EQ(graph->getLinePointCount(loadDepth), curve.getPointCount());
    EXPECT_EQ(graph->getBottomAxisCaption().rfind("depth (", 0), 0u);
    EXPECT_EQ(graph->getLeftAxisCaption().rfind("load (", 0), 0u);
    const GraphPointArray points = curve.getCompleteLoadDepthCurve();
    EXPECT_EQ(graph->getXValue(loadDepth, 5), points[5].x);
    EXPECT_EQ(graph->getYValue(loadDepth, 5), points[5].y);
    EXPECT_TRUE(graph->getLineActivity(loadDepth));
    EXPECT_FALSE(graph->getLineActivity(form->curveLine(1)));
    EXPECT_FALSE(graph->getLineActivity(form->stressLine()));
    const QImage shot = test::grabScreenshot(*window, "quarnis-load-tab-hertz");
    EXPECT_FALSE(shot.isNull());
}

// The view box shows the load-time and the depth-time line of the curve
// with their captions.
TEST_F(QuarnisLoadPage, TheViewBoxSwitchesTheCurveLines)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("hertz.qvp"));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    QComboBox* view = form->viewComboBox();
    ASSERT_NE(view, nullptr);
    TQCPLineGraph* graph = form->inputGraph();
    struct Case {
        int index;
        const char* bottom;
        const char* left;
    };
    for (const Case& c :
         {Case{1, "time (", "load ("}, Case{2, "time (", "depth ("}, Case{0, "depth (", "load ("}}) {
        view->setCurrentIndex(c.index);
        emit view->activated(c.index);
        EXPECT_EQ(graph->getBottomAxisCaption().rfind(c.bottom, 0), 0u) << graph->getBottomAxisCaption();
        EXPECT_EQ(graph->getLeftAxisCaption().rfind(c.left, 0), 0u) << graph->getLeftAxisCaption();
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(graph->getLineActivity(form->curveLine(v)), v == c.index) << c.index;
    }
    EXPECT_EQ(graph->getLeftAxisCaption(), "load (mN)");
}

// A project opens with the curve in the shown view's line only; each other
// view's line takes the curve's points when it is first shown, and the
// percent line of the depth-time view reads the hidden load-time line, which
// is filled for it.
TEST_F(QuarnisLoadPage, OnlyTheShownViewsLineHoldsTheCurveUntilAnotherIsShown)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("hertz-views.qvp"));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    TQCPLineGraph* graph = form->inputGraph();
    QComboBox* view = form->viewComboBox();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(view->currentIndex(), 0);
    const ILoadDepthTimeCurve& curve = loadPage()->logic().measuredCurve().curve();
    const int n = curve.getPointCount();
    ASSERT_GT(n, 10);
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(0)), n);
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(1)), 0);
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(2)), 0);
    const auto expectPoints = [&](int aView, const GraphPointArray& aPoints) {
        const int line = form->curveLine(aView);
        ASSERT_EQ(graph->getLinePointCount(line), static_cast<int>(aPoints.size())) << aView;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(graph->getXValue(line, k), aPoints[static_cast<std::size_t>(k)].x) << aView << " " << k;
            EXPECT_EQ(graph->getYValue(line, k), aPoints[static_cast<std::size_t>(k)].y) << aView << " " << k;
        }
    };
    // "draw points" off before the other lines are filled: they take it.
    form->loadPointsCheckBox()->click();
    ASSERT_FALSE(form->loadPointsCheckBox()->isChecked());
    view->setCurrentIndex(2);
    emit view->activated(2);
    expectPoints(2, curve.getCompleteDepthTimeCurve());
    EXPECT_FALSE(graph->getPointAttributes(form->curveLine(2))->getVisibility());
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(1)), 0);

    const GraphPointArray loadTime = curve.getCompleteLoadTimeCurve();
    double maxLoad = loadTime[0].y, maxTime = loadTime[0].x;
    for (const TGraphPoint& p : loadTime) {
        maxLoad = std::max(maxLoad, p.y);
        maxTime = std::max(maxTime, p.x);
    }
    const int percent = graph->addLine(true);
    form->drawPercentLine(percent, 40);
    ASSERT_EQ(graph->getLinePointCount(percent), 2);
    EXPECT_DOUBLE_EQ(graph->getYValue(percent, 0), 0.4 * maxLoad);
    EXPECT_DOUBLE_EQ(graph->getXValue(percent, 1), 1.1 * maxTime);
    expectPoints(1, loadTime);
    EXPECT_FALSE(graph->getLineActivity(form->curveLine(1)));

    view->setCurrentIndex(1);
    emit view->activated(1);
    expectPoints(1, loadTime);
    EXPECT_TRUE(graph->getLineActivity(form->curveLine(1)));
    view->setCurrentIndex(0);
    emit view->activated(0);
    expectPoints(0, curve.getCompleteLoadDepthCurve());
    EXPECT_FALSE(graph->getPointAttributes(form->curveLine(1))->getVisibility());
}

// A project in "fit load-depth curve" shows its fit range over the curve,
// its stored fitted points and the evaluation it holds.
TEST_F(QuarnisLoadPage, TheFitCurveViewShowsTheFitRangeAndTheStoredFit)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> keys{"loadcombobox_unique=102", "fitprocents_down=40", "fitprocents_up=98",
                                  "curveWasFitted=1",        "fitPointCount=3",     "last_fit_c=0.0432",
                                  "last_fit_m=1.4"};
    for (int i = 0; i < 3; ++i) {
        const std::string k = "fit_curve_" + std::to_string(i);
        keys.push_back(k + "_x=" + std::to_string(40 + 5 * i));
        keys.push_back(k + "_y=" + std::to_string(6 + 2 * i));
        keys.push_back(k + "_t=0");
    }
    open(hertz("fit-curve.qvp", keys));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    ASSERT_TRUE(loadPage()->logic().isFitCurve());
    TCurveEvaluationView* evaluation = form->curveEvaluation();
    ASSERT_NE(evaluation, nullptr);
    TQCPLineGraph* graph = form->inputGraph();
    const ILoadDepthTimeCurve& curve = loadPage()->logic().measuredCurve().curve();
    const int lower = evaluation->lowerLine(), upper = evaluation->upperLine();
    ASSERT_EQ(graph->getLinePointCount(lower), 2);
    EXPECT_DOUBLE_EQ(graph->getYValue(lower, 0), 0.4 * curve.getMaxLoad());
    EXPECT_DOUBLE_EQ(graph->getYValue(upper, 1), 0.98 * curve.getMaxLoad());
    EXPECT_DOUBLE_EQ(graph->getXValue(upper, 1), 1.1 * curve.getMaxH0());
    EXPECT_TRUE(graph->getLineActivity(lower));
    const int tryLine = evaluation->tryLine(TCurveView::loadDepth);
    ASSERT_EQ(graph->getLinePointCount(tryLine), 3);
    EXPECT_EQ(graph->getXValue(tryLine, 2), 50);
    EXPECT_EQ(graph->getYValue(tryLine, 2), 10);
    EXPECT_TRUE(graph->getLineActivity(tryLine));
    EXPECT_TRUE(evaluation->resultPanel()->isVisible());
    EXPECT_EQ(strToFloatAnySeparator(evaluation->resultText(1)), 1.4);
    test::grabScreenshot(*window, "quarnis-load-tab-fit-curve");
}

// Without a measured curve the graph shows the surface stress over 1.1 a:
// compressive at the centre, zero outside the contact.
TEST_F(QuarnisLoadPage, WithoutACurveTheGraphShowsTheSurfaceStress)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("no-curve.qvp", {"curveFile="}));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    EXPECT_TRUE(loadPage()->logic().isEmptyInputGraph());
    TQCPLineGraph* graph = form->inputGraph();
    ASSERT_NE(graph, nullptr);
    const int stress = form->stressLine();
    ASSERT_GE(stress, 0);
    EXPECT_TRUE(graph->getLineActivity(stress));
    EXPECT_FALSE(graph->getLineActivity(form->curveLine(0)));
    // 100 samples from 1.1 a down to the centre, then mirrored out to -1.1 a.
    ASSERT_EQ(graph->getLinePointCount(stress), 200);
    // a below 1 µm / 1.1 puts x in nm.
    ASSERT_LT(loadPage()->form().getContactRadiusInMicrometer(), 1 / 1.1);
    EXPECT_EQ(graph->getBottomAxisCaption(), "x (nm)");
    EXPECT_EQ(graph->getLeftAxisCaption().rfind("stress zz (", 0), 0u);
    EXPECT_EQ(graph->getXValue(stress, 99), 0);
    EXPECT_EQ(graph->getXValue(stress, 100), 0);
    EXPECT_LT(graph->getYValue(stress, 99), -1);
    EXPECT_EQ(graph->getYValue(stress, 0), 0);
    EXPECT_EQ(graph->getYValue(stress, 199), 0);
    EXPECT_DOUBLE_EQ(graph->getXValue(stress, 199), -graph->getXValue(stress, 0));
    EXPECT_NEAR(graph->getXValue(stress, 0) / graph->getXValue(stress, 98), 99, 1e-9);
}

// Opening a project hands its load values over as the page's OK does; a
// project the hand-over refuses leaves the values as they were.
TEST_F(QuarnisLoadPage, TheLoadedValuesReachTheCalculationValues)
{
    calculationLoadValues() = {};
    publicLoadValues() = {};
    setPublicA(0);
    open(hertz("hertz.qvp"));
    ASSERT_NE(loadPage(), nullptr);
    EXPECT_DOUBLE_EQ(calculationLoadValues().f, 0.01);
    EXPECT_DOUBLE_EQ(publicLoadValues().normalForce, 0.01);
    const double a = loadPage()->form().getContactRadiusInMicrometer();
    EXPECT_GT(a, 0);
    EXPECT_DOUBLE_EQ(getPublicA(), a);

    const TPublicLoadValues before = calculationLoadValues();
    // In test mode the numbered message ends the run.
    EXPECT_THROW(open(hertz("no-radius.qvp", {"a=0", "f=0.5"})), ProgramTerminated);
    EXPECT_EQ(calculationLoadValues(), before);
    EXPECT_DOUBLE_EQ(publicLoadValues().normalForce, 0.01);
    EXPECT_DOUBLE_EQ(getPublicA(), a);
}

// "show indenter-shape" on the load tab opens the program's shape window
// with the loaded sphere.
TEST_F(QuarnisLoadPage, TheShapeButtonOpensTheShapeWindow)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("hertz.qvp"));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    ASSERT_NE(form->shapeButton(), nullptr);
    EXPECT_TRUE(form->shapeButton()->isVisible());
    EXPECT_TRUE(form->shapeButton()->isEnabled());
    getShapeWindow().closeWindow();
    form->shapeButton()->click();
    TIndenterShapeWindow& shape = getShapeWindow();
    EXPECT_TRUE(shape.isWindowVisible());
    EXPECT_EQ(shape.windowTitle().toStdString(), "Indenter Shape");
    // The example gives the stress distribution; the window draws its sphere.
    const TShapeParam& drawn0 = form->page()->logic().shapeClass();
    EXPECT_TRUE(drawn0.isSphere());
    EXPECT_DOUBLE_EQ(drawn0.getRValue(), 10);
    const QImage& picture = shape.image();
    ASSERT_FALSE(picture.isNull());
    // The profile is drawn: the picture is not one colour.
    const QRgb first = picture.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 2)
        for (int x = 0; x < picture.width() && !drawn; x += 2)
            drawn = picture.pixel(x, y) != first;
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(test::grabScreenshot(shape, "quarnis-load-tab-shape-window").isNull());
    shape.closeWindow();
}

// A file dialog that answers one prepared choice.
class TChosenFile : public INativeFileDialog {
public:
    explicit TChosenFile(std::string aName) : fName(std::move(aName)) {}
    bool selectFiles() override { return true; }
    std::vector<std::string> getSelectedFileNames() override { return {fName}; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string&) override {}
    void setTitle(const std::string&) override {}

private:
    std::string fName;
};

// A measurement table beside the project: named in the project it is read
// in the project's units when the project opens; chosen with "load curve"
// in test mode it is read with the stored column and unit choices, no
// dialog waiting for an answer.
TEST_F(QuarnisLoadPage, AMeasurementTableBesideTheProjectIsDrawn)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    const fs::path table = dir / "meas.txt";
    std::string text = "load (mN)\tdepth (nm)\ttime (s)\n";
    for (int i = 0; i <= 20; ++i)
        text += std::to_string(i <= 10 ? 0.2 * i * i : 20.0 - 2.0 * (i - 10)) + "\t" +
                std::to_string(i <= 10 ? 50.0 * i : 500.0 - 30.0 * (i - 10)) + "\t" + std::to_string(i) +
                "\n";
    test::writeFileBytes(table, text);
    open(hertz("table.qvp", {"curveFile=" + table.filename().string(), "dataFile=" + table.string(),
                             "fForceSpinsave=-3", "fHeightSpinsave=-3"}));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    const ILoadDepthTimeCurve& curve = loadPage()->logic().measuredCurve().curve();
    ASSERT_EQ(curve.getPointCount(), 20);
    EXPECT_NEAR(curve.getMaxLoadInNewton(), 0.02, 1e-15);
    EXPECT_NEAR(curve.getMaxDepthInMicroMeter(), 0.5, 1e-15);
    TQCPLineGraph* graph = form->inputGraph();
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(0)), 20);
    EXPECT_EQ(graph->getLeftAxisCaption(), "load (mN)");
    EXPECT_FALSE(test::grabScreenshot(*window, "quarnis-load-tab-table").isNull());

    // Written through the page, the project carries the table's points and
    // opens with them once the table is gone.
    const fs::path copy = dir / "table-copy.qvp";
    fs::copy_file(dir / "table.qvp", copy);
    {
        auto ini = createDataIniFile(copy.string());
        ASSERT_TRUE(loadPage()->saveLoadPageParameters(*ini));
        ini->write2Disk();
    }
    fs::remove(table);
    open(copy);
    const ILoadDepthTimeCurve& embedded = loadPage()->logic().measuredCurve().curve();
    ASSERT_EQ(embedded.getPointCount(), 20);
    EXPECT_NEAR(embedded.getMaxLoadInNewton(), 0.02, 1e-15);
    EXPECT_NEAR(embedded.getMaxDepthInMicroMeter(), 0.5, 1e-15);
    EXPECT_EQ(loadPage()->logic().getCurveFileName(), kCurveInThisFile);
    test::writeFileBytes(table, text);

    form->clearCurveButtonClick();
    ASSERT_TRUE(loadPage()->logic().isEmptyInputGraph());
    form->setFileDialogFactory([&](bool) { return std::make_shared<TChosenFile>(table.string()); });
    ASSERT_TRUE(form->loadCurveButtonClick());
    EXPECT_FALSE(form->curveDimensionDialog().dialog().isVisible());
    EXPECT_EQ(loadPage()->logic().measuredCurve().curve().getPointCount(), 20);
    EXPECT_EQ(graph->getLinePointCount(form->curveLine(0)), 20);
}

// The Hertz example's section "indenter" as the page itself writes it: the
// keys in their order against the stored golden section, and a project
// written, opened and written again gives the same section and texts.
TEST_F(QuarnisLoadPage, TheHertzIndenterSectionThroughThePageMatchesItsGolden)
{
    const auto writeThroughThePage = [&](const fs::path& aSource, const fs::path& aTarget) {
        fs::copy_file(aSource, aTarget, fs::copy_options::overwrite_existing);
        auto ini = createDataIniFile(aTarget.string());
        ASSERT_TRUE(loadPage()->saveLoadPageParameters(*ini));
        ini->write2Disk();
    };
    // The program's decimal separator is no part of the comparison.
    const auto normalised = [](TextList aLines) {
        for (std::string& line : aLines)
            line = toLocalDecimalSeparator(line);
        return aLines;
    };
    const fs::path project = hertz("hertz.qvp");
    open(project);
    const std::string force = loadPage()->form().state().force;
    const fs::path first = dir / "hertz-page.qvp";
    writeThroughThePage(project, first);
    const TextList written = indenterSection(first);
    TextList golden;
    {
        std::istringstream in(
            test::readFileBytes(test::fixturePath("pages/load/hertz-indenter-section.txt")));
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                golden.push_back(line);
    }
    EXPECT_EQ(normalised(written), normalised(golden));

    open(first);
    EXPECT_EQ(loadPage()->form().state().force, force);
    EXPECT_EQ(loadPage()->logic().measuredCurve().curve().getPointCount() > 0, true);
    const fs::path second = dir / "hertz-page-2.qvp";
    writeThroughThePage(first, second);
    EXPECT_EQ(indenterSection(second), written);
}

// A project written with the other decimal separator: every number the
// page's "shape", "indenter" and "force and contact" boxes show has the
// program's separator, and an edit takes a value typed with it.
TEST_F(QuarnisLoadPage, EveryShownNumberHasTheProgramsSeparator)
{
    const char own = getDecimalSeparator();
    const char other = own == ',' ? '.' : ',';
    const auto stored = [other](std::string aLine) {
        std::replace(aLine.begin(), aLine.end(), '#', other);
        return aLine;
    };
    const std::vector<std::string> keys = {"indenter_ny=0#07",
                                           "effective_ny=0#3",
                                           "effective_E=192#10586868556484",
                                           "reduced_E=180#5",
                                           "f=0#01",
                                           "a=0#730870125452324",
                                           "area_value=1#25",
                                           "hardness_value=2#5",
                                           "h0=0#125",
                                           "d0_new=0#05",
                                           "h0up=100#5",
                                           "d0down=0#25"};
    std::vector<std::string> lines;
    for (const std::string& key : keys)
        lines.push_back(stored(key));
    open(hertz("hertz.qvp", lines));
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    ASSERT_NE(form->forceEdit(), nullptr);
    // A number with the other separator: digits on both sides of it.
    const auto foreignNumber = [other](const QString& aText) {
        for (qsizetype i = 1; i + 1 < aText.size(); ++i)
            if (aText[i] == QLatin1Char(other) && aText[i - 1].isDigit() && aText[i + 1].isDigit())
                return true;
        return false;
    };
    for (const char* title : {"shape", "indenter", "force and contact"}) {
        QGroupBox* box = nullptr;
        for (QGroupBox* b : form->findChildren<QGroupBox*>())
            if (b->title() == QLatin1String(title))
                box = b;
        ASSERT_NE(box, nullptr) << title;
        int fractions = 0;
        for (QLineEdit* edit : box->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(foreignNumber(edit->text()))
                << title << ": " << edit->objectName().toStdString() << " " << edit->text().toStdString();
            fractions += edit->text().contains(QLatin1Char(own)) ? 1 : 0;
        }
        for (QLabel* label : box->findChildren<QLabel*>())
            EXPECT_FALSE(foreignNumber(label->text())) << title << ": " << label->text().toStdString();
        EXPECT_GT(fractions, 0) << title;
    }
    const std::string sep(1, own);
    EXPECT_EQ(form->forceEdit()->text().toStdString().find(other), std::string::npos);
    EXPECT_EQ(form->effectiveEEdit()->text().toStdString(), "192" + sep + "10586868556484");
    EXPECT_EQ(form->nEffEdit()->text().toStdString(), "0" + sep + "3");
    // Typed with the program's separator, a value is taken as it reads.
    QLineEdit* ny = form->nEffEdit();
    ASSERT_NE(ny, nullptr);
    ny->setEnabled(true);
    ny->setReadOnly(false);
    ny->setFocus();
    ny->selectAll();
    QTest::keyClicks(ny, QString::fromStdString("0" + sep + "25"));
    QTest::keyClick(ny, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(loadPage()->form().getEffectiveNy(), 0.25) << ny->text().toStdString();
    test::grabScreenshot(*window, "quarnis-load-tab-separator");
}

// "show contact conditions" shows the loaded contact in the program's
// contact-conditions window.
TEST_F(QuarnisLoadPage, ShowContactConditionsShowsTheLoadedContact)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("hertz.qvp"));
    window->show();
    window->setActiveTab(loadTab);
    form->showContactButton()->click();
    auto* unit = dynamic_cast<TTembrikContactConditionsDialogUnit*>(&getTembrikContactConditionsDialogUnit());
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->logic().getAValue(), form->page()->form().getContactRadiusInMicrometer(), 1e-12);
    EXPECT_GT(unit->logic().getAValue(), 0.7);
    EXPECT_EQ(unit->logic().getDepthValue(), 0);
    auto* shown = dynamic_cast<TcontactConditionDlg*>(unit->form());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->aLabel()->text().isEmpty());
    shown->close();
    releaseTembrikContactConditionsDialogUnit();
}

// The Hertz example's curve graph in the load-depth view: the measured
// points with the fit-range lines at the stored percentages of the largest
// load, out to 1.1 times the largest depth. (The example itself stores 0 and
// 0, which puts both lines on the axis.)
TEST_F(QuarnisLoadPage, TheHertzCurveGraphShowsTheFitRangeOverTheCurve)
{
    TIndenter* form = quarnisLoadPage(*window);
    ASSERT_NE(form, nullptr);
    open(hertz("hertz-fit-range.qvp", {"fitprocents_down=40", "fitprocents_up=98"}));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(loadTab);
    TQCPLineGraph* graph = form->inputGraph();
    TCurveEvaluationView* evaluation = form->curveEvaluation();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(evaluation, nullptr);
    ASSERT_EQ(form->viewComboBox()->currentIndex(), 0);
    const ILoadDepthTimeCurve& curve = loadPage()->logic().measuredCurve().curve();
    ASSERT_EQ(graph->getLinePointCount(form->curveLine(0)), curve.getPointCount());
    const TLoadPageFormState& s = loadPage()->form().state();
    struct Case {
        int line;
        int percent;
    };
    for (const Case& c :
         {Case{evaluation->lowerLine(), s.normalLower}, Case{evaluation->upperLine(), s.normalUpper}}) {
        EXPECT_TRUE(graph->getLineActivity(c.line));
        ASSERT_EQ(graph->getLinePointCount(c.line), 2);
        EXPECT_DOUBLE_EQ(graph->getYValue(c.line, 0), c.percent / 100.0 * curve.getMaxLoad());
        EXPECT_EQ(graph->getXValue(c.line, 0), 0);
        EXPECT_DOUBLE_EQ(graph->getXValue(c.line, 1), 1.1 * graph->getLineXMaxValue(form->curveLine(0)));
    }
    EXPECT_EQ(s.normalLower, 40);
    EXPECT_EQ(s.normalUpper, 98);
    EXPECT_FALSE(test::grabScreenshot(*form, "load-page-curve-graph").isNull());
}

} // namespace
} // namespace lamivex

/*
 * Drives the residual stress reference module through its Qt windows on an example project written
 * fresh for each test. ExampleModule writes the project, hands the module an environment with two
 * layers, hooks up the message reports and opens it. The tests then act on one side, by clicking a
 * widget or calling the page logic, and read the effect on the other side. The curves page is the
 * hub: from it come the curve details, the calotte options and the comparison of curves, which
 * share its measurements and their selection. Screenshots are checked by their colours only, so
 * they catch blank or missing drawings but not small shifts.
 */
#include "data/curves/qt/CurveQualityViewForm.h"
#include "modules/modulus/qt/ListDetailModel.h"
#include "modules/modulus/qt/MultiCurveView.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/qt/CalottePositionForm.h"
#include "modules/residual/qt/MeasurementDetailsWindow.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "modules/residual/qt/ResidualResultUnitForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/CurveGraphFactory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// The curve pages draw on the line graph, as in the programs.
const bool kGraphInstalled = (installCurveGraphFactory(), true);

// The written example, opened by the module as Quarnis opens it.
struct ExampleModule {
    // The order of the members matters. The project path is built from the directory, and the
    // module is declared last so that it is destroyed first, while the message list its callbacks
    // write to and the directory still exist.
    test::TempDir dir;
    std::filesystem::path project = dir / examples::kResidualProject;
    // Numbers of the messages reported by the curves page and the calotte options, in the order
    // they arrive; the texts are dropped. A test that expects a quiet run checks that the list is
    // empty.
    std::vector<int> messages;
    std::shared_ptr<TResidualStressReferenceModule> module;
    ExampleModule()
    {
        // The project has to be on disk before openModule runs, because the module gets no more
        // than its path.
        examples::writeResidualReferenceProject(project);
        TResidualModuleEnvironment env;
        // The callback reads the path through this, so the struct must stay where it was built; a
        // copied or moved one would leave the module asking the old object.
        env.currentProjectFile = [this] { return project.string(); };
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        env.sendGuide = [](const std::string&, int) {};
        module = createResidualReferenceModuleInEnvironment(TInitModule(nullptr, nullptr, nullptr), env);
        // Both reports are set before openModule, so a message raised during opening is collected
        // as well.
        module->curvesPage().setReport([this](int n, const std::string&) { messages.push_back(n); });
        module->calotteOptions().setReport([this](int n, const std::string&) { messages.push_back(n); });
        module->openModule(nullptr, false);
    }
    TResidualReferenceModuleForm& form() { return *residualReferenceModuleForm(*module); }
};

// Swaps the example's results for four known ones, opens the results page through the module and
// compares the table and its CSV export with the result lines they come from.
TEST(ResidualReferenceModule, TheResultsPageShowsTheTableAndSavesIt)
{
    ExampleModule m;
    TResidualReferenceModuleForm& form = m.form();
    const auto results = m.dir / "results.qvp";
    // The keys carry the number of the result, counted from 1, and count says how many there are.
    // Only the biaxial stress is given, which is why the table has a single stress column, the
    // last of five.
    test::writeFileBytes(results, "[reference_results]\ncount=4\n"
                                  "name_1=ref\nx_1=-100\ny_1=0\nvmdepth_1=0.21\nresult_1_bi=-1.2\n"
                                  "name_2=sample 1\nx_2=-50\ny_2=0\nvmdepth_2=0.19\nresult_2_bi=-0.95\n"
                                  "name_3=sample 2\nx_3=50\ny_3=0\nvmdepth_3=0.2\nresult_3_bi=-0.8\n"
                                  "name_4=sample 3\nx_4=100\ny_4=0\nvmdepth_4=0.22\nresult_4_bi=-0.65\n");
    auto& lines = form.module().results();
    // the example's own results make way for these
    lines.initResultList();
    lines.loadResults(*createIniFile(results.string()), nullptr, false);
    lines.addAverageData();
    form.module().clickResultButton();
    auto* page = form.resultsPage();
    // the result unit's page shows its result list
    ASSERT_EQ(form.shownPage(), form.resultUnitPage());
    // isVisibleTo asks whether the page would show if the form did, so the check does not depend
    // on the form being on the screen.
    ASSERT_TRUE(page->isVisibleTo(&form));
    auto* model = page->model();
    // Four results and two further rows; the first of these, at row 4, is the average.
    ASSERT_EQ(model->rowCount(), 6);
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "biaxial stress (GPa)");
    EXPECT_EQ(model->index(1, 0).data().toString(), "sample 1");
    EXPECT_EQ(model->index(4, 0).data().toString(), "average stress");
    // The row numbers differ by one: cells() starts with the heading row, which the model gives as
    // header data. Model row 4 is therefore cells row 5, while the column is 4 in both.
    EXPECT_EQ(model->index(4, 4).data().toString().toStdString(), lines.cells()[5][4]);
    EXPECT_TRUE(page->saveButton()->isEnabled());
    form.resize(900, 420);
    test::grabScreenshot(form, "residual_result_list");

    // The name is passed without an extension; the export adds .csv and returns the path it wrote.
    // The file must match csvText() byte for byte.
    const QString written = page->exportTo(QString::fromStdString((m.dir / "table").string()));
    EXPECT_TRUE(written.endsWith("table.csv"));
    EXPECT_EQ(test::readFileBytes(written.toStdString()), lines.csvText());
}

// Checks the state right after opening, before any evaluation: which buttons the stored state
// enables, which controls stay locked, and the layer each measurement lies in.
TEST(ResidualReferenceModule, OpensTheExampleWithItsFourMeasurements)
{
    ExampleModule m;
    EXPECT_TRUE(m.messages.empty());
    TResidualReferenceModuleForm& form = m.form();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.shownPage(), form.layerTable()->parentWidget());
    // the material table names the layers as the project does
    EXPECT_EQ(m.module->layerCaption(1), "top coating");
    EXPECT_TRUE(form.curvesButton()->isEnabled());
    // the example holds the state after a series evaluation and fit
    EXPECT_TRUE(form.loadButton()->isEnabled());
    EXPECT_TRUE(form.fitButton()->isEnabled());
    EXPECT_TRUE(form.resultButton()->isEnabled());
    form.curvesButton()->click();
    EXPECT_EQ(m.module->shownTab(), TResidualTab::curves);
    TResidualCurvesPage* page = form.curvesPage();
    EXPECT_EQ(form.shownPage(), page);
    ASSERT_EQ(page->lineCount(), 4);
    auto& logic = m.module->curvesPage();
    EXPECT_EQ(logic.getReferenceIndex(), 0);
    EXPECT_EQ(page->referenceCombo()->count(), 4);
    EXPECT_EQ(page->referenceCombo()->currentText(), "reference.qvop");
    // The design control of this edition: the reference and the start stay disabled.
    EXPECT_FALSE(page->referenceCombo()->isEnabled());
    EXPECT_FALSE(page->referenceStressEdit()->isEnabled());
    EXPECT_TRUE(page->startButton()->isVisible());
    EXPECT_FALSE(page->startButton()->isEnabled());
    EXPECT_TRUE(page->calotteButton()->isVisible());
    EXPECT_TRUE(page->detailButton()->isVisible());
    EXPECT_FALSE(page->useBox(1)->isEnabled());
    // depths of the positions in the calotte: 0, layer 1, layer 2, layer 2
    EXPECT_EQ(logic.getPositionValueInMicroMeter(0), 0);
    EXPECT_EQ(logic.getLine(1).matPartLabel.text, "in layer 1");
    EXPECT_EQ(logic.getLine(2).matPartLabel.text, "in layer 2");
    EXPECT_EQ(logic.getLine(3).matPartLabel.text, "in layer 2");
    const double r = 100, expected = 15000 - std::sqrt(15000.0 * 15000 - r * r) -
                                     (15000 - std::sqrt(15000.0 * 15000 - 150.0 * 150));
    EXPECT_NEAR(logic.getPositionValueInMicroMeter(3), -expected, 1e-9);

    // "start stress determination" shows the module's next (null) page.
    ASSERT_TRUE(logic.startCalculation());
    EXPECT_EQ(m.module->shownTab(), TResidualTab::load);
    // The calculation has moved the module to the load tab; going back makes the screenshot show
    // the curves.
    form.curvesButton()->click();

    form.resize(1040, 520);
    const QImage shot = test::grabScreenshot(form, "residual_curves_page");
    EXPECT_GT(test::colourShare(shot, QColor(0xA6, 0xCA, 0xF0), 6), 0.02); // sky-blue lines
}

// The six pages of the curve details are views of the same four measurements. The test checks
// their contents, that a second call refills them, and that a selection made through the sync list
// reaches the views.
TEST(ResidualReferenceModule, CurveDetailsShowSixPagesInStep)
{
    ExampleModule m;
    TResidualCurvesPage* page = m.form().curvesPage();
    page->detailButton()->click();
    TMeasurementDetailsWindow* details = page->detailsWindow();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    TMultiPageForm* form = details->form();
    ASSERT_EQ(form->pages()->count(), 6);
    // the values: four measurements and the average
    EXPECT_EQ(details->valueTable()->model()->rowCount(), 5);
    // pos x and pos y as the curves page has them (the reference at x -140, y 60 µm)
    ASSERT_EQ(m.module->curvesPage().getXPosValueInMircoMeter(0), -140);
    ASSERT_EQ(m.module->curvesPage().getYPosValueInMircoMeter(0), 60);
    // either decimal separator
    const auto cell = [&](int aColumn) {
        // Row 0 is the reference. A comma is turned into a point because the number's format may
        // follow the locale; left() then cuts the text to two decimals.
        return details->valueTable()->model()->index(0, aColumn).data().toString().replace(',', '.');
    };
    EXPECT_EQ(cell(10).left(7), "-140.00");
    EXPECT_EQ(cell(11).left(5), "60.00");
    EXPECT_EQ(details->syncList().count(), 4);
    // "curve details" again refills the same window, its four curves once
    const int plottables = details->curveView()->plot()->plottableCount();
    page->detailButton()->click();
    ASSERT_EQ(page->detailsWindow(), details);
    EXPECT_EQ(details->curveView()->plot()->plottableCount(), plottables);
    EXPECT_EQ(details->valueTable()->model()->rowCount(), 5);
    // one deselection reaches every synchronised view
    details->syncList().syncSelection(2, false);
    EXPECT_FALSE(details->curveView()->getCurveUsage(2));
    EXPECT_FALSE(details->qualityView()->getCurveUsage(2));
    EXPECT_EQ(details->hardnessView()->checkList()->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(details->modulusView()->checkList()->item(2)->checkState(), Qt::Unchecked);
    details->syncList().selectAll();
    EXPECT_EQ(details->modulusView()->checkList()->item(2)->checkState(), Qt::Checked);
    // The errors page: the project's part fits with their errors, and the
    // error bars they give the hardness and modulus views.
    TCurveQualityView& errors = *details->errorPage();
    ASSERT_EQ(errors.curveList()->count(), 4);
    // graphLine turns the kind of line into its index in the graph, so the test does not depend on
    // the order in which the lines were added.
    EXPECT_EQ(errors.graph().line(errors.graphLine(TCurveQualityLine::curve)).points.size(), 81u);
    EXPECT_EQ(errors.graph().line(errors.graphLine(TCurveQualityLine::loadingFit)).points.size(), 41u);
    EXPECT_EQ(errors.graph().line(errors.graphLine(TCurveQualityLine::unloadingFit)).points.size(), 36u);
    EXPECT_EQ(errors.partLabel(TCurveFitPart::loading, 6)->text().toStdString(),
              "realative error: " + floatToStrFixed2(0) + " %");
    EXPECT_EQ(errors.partLabel(TCurveFitPart::unloading, 6)->text().toStdString(),
              "relative error: " + floatToStrFixed2(2) + " %");
    EXPECT_NEAR(errors.logic().getMaxUnloadPartError(3), 2.0, 1e-9);
    EXPECT_TRUE(details->hardnessView()->logic().withErrorData());
    EXPECT_TRUE(details->modulusView()->logic().withErrorData());

    details->resize(1000, 640);
    // The names stand in the order of the pages; the loop confirms that order by comparing the
    // current index with i.
    const char* names[] = {"load_depth", "values", "quality", "hardness", "reduced_emod", "errors"};
    for (int i = 0; i < 6; ++i) {
        // the two non-tabbed buttons ("select all", "deselect all") come first
        form->button(i + 2)->click();
        EXPECT_EQ(form->pages()->currentIndex(), i);
        const QImage shot = test::grabScreenshot(*details, QString("residual_curve_details_") + names[i]);
        // A page left blank would have just a few colours, so this low limit is enough to notice
        // it.
        EXPECT_GT(test::distinctColours(shot), 8) << names[i];
    }
    // the error bars of the part fits on the hardness page
    form->button(5)->click();
    details->hardnessView()->errorBarsBox()->click();
    ASSERT_EQ(details->hardnessView()->logic().errorBars().all.size(), 4u);
    EXPECT_TRUE(details->hardnessView()->logic().errorBars().all[3].active);
    QCoreApplication::processEvents(); // the plot's queued replot
    const QImage bars = test::grabScreenshot(*details, "residual_curve_details_hardness_error_bars");
    EXPECT_GT(test::distinctColours(bars), 8);
}

// The fit errors have two sources when saving: the values stored in the project as long as no
// error page exists, and the error page once it does. Both must write the same section.
TEST(ResidualReferenceModule, CalcErrorsFillsTheErrorPageAndTheFitsAreSavedAgain)
{
    ExampleModule m;
    auto saved = [&] {
        // A new memory file for each call, so the returned lines can only come from this
        // saveInputs.
        IOrvikIniFilePtr ini = createMemoryIniFile();
        m.module->saveInputs(*ini);
        ini->setActiveSection("curverrors");
        return ini->getSectionValues();
    };
    const TextList stored = m.module->curvesPage().storedCurveErrors();
    // 4 x 3 x 6 = 72 lines. The size is asserted because two empty lists would also compare equal
    // below.
    ASSERT_EQ(stored.size(), 4u * 3 * 6);
    EXPECT_EQ(saved(), stored);

    // "start stress determination" with "calc errors" checked
    TResidualCurvesPage* page = m.form().curvesPage();
    // Both conditions give the later checks their meaning: the box is checked without the test's
    // help, and no details window exists yet, so the one found afterwards was made by
    // startCalculation.
    ASSERT_TRUE(page->calcErrorBox()->isChecked());
    ASSERT_EQ(page->detailsWindow(), nullptr);
    ASSERT_TRUE(m.module->curvesPage().startCalculation());
    ASSERT_NE(page->detailsWindow(), nullptr);
    EXPECT_TRUE(page->detailsWindow()->errorPage()->logic().wasErrorCalculated());
    EXPECT_TRUE(page->detailsWindow()->hardnessView()->logic().withErrorData());
    // now the error page writes the section
    EXPECT_EQ(saved(), stored);
    EXPECT_TRUE(m.messages.empty());
}

// Opens the calotte options from the curves page and checks the values, the number of drawn
// elements in both views and the equal scale of the top view.
TEST(ResidualReferenceModule, CalotteOptionsDrawTheCrater)
{
    ExampleModule m;
    TResidualCurvesPage* page = m.form().curvesPage();
    page->calotteButton()->click();
    TCalottePositionForm* form = page->calotteForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Diameters, twice the radii 15000 and 150 that the depth of a position is calculated with.
    EXPECT_EQ(form->ballEdit()->value(), 30000);
    EXPECT_EQ(form->craterEdit()->value(), 300);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(form->rimEdit(i)->isEnabled());
    EXPECT_FALSE(form->okButton()->isVisible());
    EXPECT_EQ(form->positionList()->count(), 4);
    // rim, two interface circles and four positions in the top view
    EXPECT_EQ(form->topView()->plottableCount(), 3 + 4);
    // profile, two broken lines per interface and four positions at the side
    EXPECT_EQ(form->sideView()->plottableCount(), 1 + 4 + 4);
    form->resize(1003, 584);
    // one scale on both axes: the rim is a circle
    const double xScale = form->topView()->xAxis->range().size() / form->topView()->axisRect()->width();
    const double yScale = form->topView()->yAxis->range().size() / form->topView()->axisRect()->height();
    EXPECT_NEAR(xScale, yScale, 0.02 * xScale);
    // Position 3 lies 0.41668 deep. The curves page logic gives the depth as a positive number,
    // the label shows it as a negative z.
    form->showPosition(3);
    EXPECT_TRUE(form->valueLabel(2)->text().startsWith("z: -"));
    const QImage shot = test::grabScreenshot(*form, "residual_calotte_options");
    // The lines are thin, so even a complete drawing covers a tiny share of the picture; the
    // limits only tell drawn from missing.
    EXPECT_GT(test::colourShare(shot, QColor(30, 110, 220), 40), 0.0005); // interfaces
    EXPECT_GT(test::colourShare(shot, QColor(20, 20, 20), 30), 0.001);    // rim and profile
}

// A curve deselected in the comparison window must be deselected on the curves page after
// accept(), in the logic as well as in its check box, while the other curves keep their state.
TEST(ResidualReferenceModule, CompareCurvesUseSelection)
{
    ExampleModule m;
    TResidualCurvesPage* page = m.form().curvesPage();
    page->showCompareCurves();
    TMultiCurveView* view = page->compareView();
    ASSERT_NE(view, nullptr);
    view->syncSelection(1, false);
    view->accept();
    EXPECT_FALSE(m.module->curvesPage().useCurve(1));
    EXPECT_TRUE(m.module->curvesPage().useCurve(0));
    EXPECT_FALSE(page->useBox(1)->isChecked());
}

} // namespace
} // namespace lamivex

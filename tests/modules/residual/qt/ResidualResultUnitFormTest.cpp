/*
 * Checks the result unit with its form, first on its own with six results and prepared curves,
 * then inside the opened module with results written into the example project. Results enter
 * through an ini section, the unit decides which pages have something to show, and the form's
 * buttons, tables and plots follow. Within the module the evaluated series feeds the fit page and
 * the yield strengths, and the curve error page passes error data on to both result and yield
 * views. The last tests cover window sizes on a small screen and the pictures handed out for
 * export.
 */
#include "modules/residual/qt/ResidualResultUnitForm.h"
#include "core/base/FileNameHelpers.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/residual/ResidualMapCurves.h"
#include "modules/residual/qt/CalottePositionForm.h"
#include "modules/residual/qt/MeasurementDetailsWindow.h"
#include "modules/residual/qt/ReferenceFitPageForm.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "modules/residual/qt/ResidualHeatMap.h"
#include "modules/residual/qt/ResidualModuleSupport.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "modules/residual/qt/ResultGraphForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/graphs/qt/SurfacePlot.h"
#include "views/results/qt/SurfaceViewForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace lamivex {
namespace {

// Six results on the 3 × 2 map, 0.1 to 0.6 µm deep, stored as a project
// stores them.
IOrvikIniFilePtr mapResults()
{
    TResidualStressReferenceResultLines lines;
    // The least value is -1.3 and the greatest -0.45, a span of 0.85. The colour check of the
    // surface relies on these two limits, so they have to be changed together.
    const double stress[] = {-1.3, -1.1, -0.95, -0.7, -0.6, -0.45};
    for (int i = 0; i < 6; ++i) {
        TResidualStressValues s;
        s.setBiaxialStressValue(stress[i]);
        // i / 2 runs along x and i % 2 along y. For i = 5 this gives "m6" at x 20, y 10, map
        // position 3 and 2, depth 0.6 and stress -0.45, the value the test later asks the heat map
        // for.
        lines.addResult({"m" + std::to_string(i + 1), 10.0 * (i / 2), 10.0 * (i % 2), i / 2 + 1, i % 2 + 1,
                         0.2, 0.1 * (i + 1), s});
    }
    // The results take the way through an ini file because the unit loads them from one.
    IOrvikIniFilePtr ini = createMemoryIniFile();
    lines.saveResults(*ini);
    return ini;
}

// One unit and one form go through several states in turn: as built, loaded without a map, loaded
// with a map, reset and loaded again. Each step relies on the one before, so pages hidden earlier
// must come back.
TEST(ResidualResultUnitForm, PagesFollowTheUnit)
{
    // Declared before the unit, which receives pointers to their logic, so they outlive it. In the
    // same way the unit is declared before the form that refers to it.
    test::ResidualMapCurves plain(false);
    test::ResidualMapCurves mapped(true);
    TResidualStressReferenceResultUnit unit;
    TResidualStressReferenceResultUnitForm form(unit);
    form.show();
    // the pages scroll in a small window
    EXPECT_LT(form.minimumSizeHint().height(), 700);
    // Large enough to show the pages without scrolling in the screenshots.
    form.resize(1100, 1250);
    // as built only "values" is enabled
    EXPECT_TRUE(form.pageButton(TResultPage::values)->isEnabled());
    EXPECT_FALSE(form.pageButton(TResultPage::biaxial)->isEnabled());
    EXPECT_TRUE(form.pageButton(TResultPage::heatMap)->isHidden());

    // no map: the map pages stay hidden and disabled
    unit.loadData(*mapResults(), &plain.logic);
    for (TResultPage p : {TResultPage::heatMap, TResultPage::valueTable, TResultPage::surface}) {
        EXPECT_TRUE(form.pageButton(p)->isHidden()) << kResultPageCaptions[int(p)];
        EXPECT_FALSE(form.pageButton(p)->isEnabled()) << kResultPageCaptions[int(p)];
    }
    EXPECT_TRUE(form.pageButton(TResultPage::biaxial)->isEnabled());
    // The results carry a biaxial stress and no separate components, so the page for normal stress
    // in x has nothing to offer.
    EXPECT_FALSE(form.pageButton(TResultPage::normalX)->isEnabled());
    EXPECT_EQ(form.pages()->pages()->currentIndex(), int(TResultPage::values));
    // Six results and the two further rows of the table.
    EXPECT_EQ(form.resultList()->model()->rowCount(), 8);

    // The results are the same as before; only the curves with their map differ, so the map pages
    // can appear for no other reason.
    unit.loadData(*mapResults(), &mapped.logic);
    for (TResultPage p : {TResultPage::heatMap, TResultPage::valueTable, TResultPage::surface}) {
        EXPECT_FALSE(form.pageButton(p)->isHidden()) << kResultPageCaptions[int(p)];
        EXPECT_TRUE(form.pageButton(p)->isEnabled()) << kResultPageCaptions[int(p)];
    }
    // a reset hides "gauss" and "depth profile"; the loaded results show
    // them again
    EXPECT_FALSE(form.pageButton(TResultPage::gauss)->isHidden());
    EXPECT_FALSE(form.pageButton(TResultPage::depthProfile)->isHidden());
    unit.initResults(&mapped.logic);
    EXPECT_TRUE(form.pageButton(TResultPage::gauss)->isHidden());
    EXPECT_TRUE(form.pageButton(TResultPage::depthProfile)->isHidden());
    unit.loadData(*mapResults(), &mapped.logic);
    // Position 3, 2 is the sixth result.
    EXPECT_EQ(unit.heatMapValue(3, 2), -0.45);

    form.pageButton(TResultPage::heatMap)->click();
    EXPECT_EQ(unit.shownPage(), TResultPage::heatMap);
    // Compares addresses, not values: the heat map has to show the unit's own field and not a
    // copy, which would not follow later changes. The surface is checked in the same way below.
    EXPECT_EQ(residualHeatMapField(form.heatMap()), &unit.resultField());
    // Runs pending layout and paint work so that the screenshot shows the finished page.
    QCoreApplication::processEvents();
    const QImage heat = test::grabScreenshot(form, "residual_heat_map");
    EXPECT_GT(test::distinctColours(heat), 20);

    // the value table and the surface show the same field
    form.pageButton(TResultPage::valueTable)->click();
    // The product is compared so that the test accepts the map either way round, 3 x 2 or 2 x 3.
    EXPECT_EQ(form.valueTable()->table()->model()->rowCount() *
                  form.valueTable()->table()->model()->columnCount(),
              6);
    form.pageButton(TResultPage::surface)->click();
    EXPECT_EQ(form.surface()->getActualField(), &unit.resultField());
    QCoreApplication::processEvents();
    test::grabScreenshot(form, "residual_surface");
    {
        // each stress in its own colour, (v + 1.3) / 0.85 of the scale: the
        // 3 x 2 map's two cells drawn as four quarters each
        const TSurfacePlotModel& model = form.surface()->plotForm()->Plot->model();
        // Three by two points enclose 2 x 1 cells, and four quarters for each cell make 8.
        ASSERT_EQ(model.getTrapezeCount(), 8);
        for (double v : {-1.3, -1.1, -0.95, -0.7, -0.6, -0.45}) {
            const auto shown =
                std::count_if(model.trapezes().begin(), model.trapezes().end(), [v](const TTrapezeInfo& t) {
                    // The colour value runs from 0 for the least stress to 100 for the greatest.
                    // For -0.95 it is 100 * 0.35 / 0.85 = 41.18. The tolerance takes up rounding.
                    return std::fabs(t.colorValue - 100 * (v + 1.3) / 0.85) < 1e-3;
                });
            // At least one, because a point in the middle of the map belongs to both cells and can
            // appear twice.
            EXPECT_GE(shown, 1) << v;
        }
    }

    form.pageButton(TResultPage::biaxial)->click();
    TMultiDataView* biaxial = form.componentView(0);
    EXPECT_EQ(biaxial->checkList()->count(), 6);
    EXPECT_TRUE(biaxial->checkList()->item(0)->text().startsWith("m1 "));
    QCoreApplication::processEvents(); // the graphs replot when the loop runs
    test::grabScreenshot(form, "residual_biaxial");
    // Component 0 is the biaxial stress and gives a picture; component 1 has no data and gives
    // none.
    EXPECT_TRUE(form.getComponentViewExportImage(0, 400));
    EXPECT_FALSE(form.getComponentViewExportImage(1, 400));

    form.showPage(TResultPage::gauss);
    EXPECT_EQ(form.pages()->pages()->currentIndex(), int(TResultPage::gauss));
    // One point for each of the six results.
    EXPECT_EQ(form.gauss()->drawnPointCount(0, 0), 6);
    EXPECT_TRUE(form.gauss()->label(2)->text().startsWith("avg: "));
    QCoreApplication::processEvents(); // the graphs replot when the loop runs
    test::grabScreenshot(form, "residual_gauss");

    // the depth profile with its average line over the depths measured
    form.showPage(TResultPage::depthProfile);
    EXPECT_EQ(form.depthProfile()->drawnPointCount(0, 0), 6);
    EXPECT_EQ(form.depthProfile()->pointNameList()->count(), 6);
    form.depthProfile()->averageCheckBox()->click();
    EXPECT_TRUE(unit.averageLineActive());
    // Checking the box adds a second line, index 1, beside the measured points. It is drawn with
    // 301 points, so its number does not match the six results.
    EXPECT_EQ(form.depthProfile()->drawnPointCount(0, 1), 301);
    EXPECT_EQ(form.pages()->pages()->currentIndex(), int(TResultPage::depthProfile));
    QCoreApplication::processEvents(); // the graphs replot when the loop runs
    test::grabScreenshot(form, "residual_depth_profile");
}

// The residual example opened by the module, its project's field as the
// program's current field and four results in its project.
struct ResultModule {
    // The path is built from the directory, and the module comes last so that it is gone before
    // the directory is removed.
    test::TempDir dir;
    std::filesystem::path project = dir / examples::kResidualProject;
    std::shared_ptr<TResidualStressReferenceModule> module;
    ResultModule()
    {
        examples::writeResidualReferenceProject(project);
        // The project is changed as text before the module opens it, so the results arrive by the
        // normal way of loading.
        std::string text = test::readFileBytes(project.string());
        // these results instead of the example's own
        if (const auto at = text.find("[reference_results]"); at != std::string::npos) {
            // Searching from the heading on finds the start of the following section, since the
            // line break before the heading itself lies in front of at. With at = 100 and next =
            // 250, 151 characters go and the next section's bracket moves to 100. If no section
            // follows, everything to the end is removed.
            const auto next = text.find("\n[", at);
            text.erase(at, next == std::string::npos ? std::string::npos : next + 1 - at);
        }
        // The leading line break keeps the heading on a line of its own even if the text does not
        // end with one. The four depths 0, 0.2, 0.4 and 0.7 all belong to map position 1, 1.
        text += "\n[reference_results]\ncount=4\n"
                "row_1=1\ncolumn_1=1\nname_1=ref\nx_1=-100\nzpos_1=0\nresult_1_bi=-1.2\n"
                "row_2=1\ncolumn_2=1\nname_2=sample 1\nx_2=-50\nzpos_2=0.2\nresult_2_bi=-0.95\n"
                "row_3=1\ncolumn_3=1\nname_3=sample 2\nx_3=50\nzpos_3=0.4\nresult_3_bi=-0.8\n"
                "row_4=1\ncolumn_4=1\nname_4=sample 3\nx_4=100\nzpos_4=0.7\nresult_4_bi=-0.65\n";
        test::writeFileBytes(project, text);
        // Opening also makes the project's field the program's current field, so it must come
        // after the text has been written.
        module = test::openResidualModule(project, [](const std::string&, int) {});
        form().resize(1100, 720);
    }
    TResidualReferenceModuleForm& form() { return *residualReferenceModuleForm(*module); }
};

// Follows the four results from the project into the unit, to the pages of its form, back into a
// saved file and on to the stresses proposed on the fit page.
TEST(ResidualResultUnitForm, ModuleShowsTheUnitAndTheFitPageItsValues)
{
    ResultModule m;
    TResidualReferenceModuleForm& form = m.form();
    TResidualStressReferenceResultUnit& unit = m.module->resultUnit();
    EXPECT_EQ(unit.getResultCount(), 4);
    EXPECT_TRUE(unit.wasFitPerformed());
    // Qt ignores click() on a disabled button, so it is enabled here to make the click count
    // whatever state the module left it in.
    form.resultButton()->setEnabled(true);
    form.resultButton()->click();
    ASSERT_EQ(form.shownPage(), form.resultUnitPage());
    TResidualStressReferenceResultUnitForm& results = *form.resultUnitPage();
    EXPECT_EQ(results.pages()->pages()->currentIndex(), int(TResultPage::values));
    EXPECT_EQ(form.resultsPage()->model()->rowCount(), 6);
    EXPECT_TRUE(results.pageButton(TResultPage::biaxial)->isEnabled());
    results.pageButton(TResultPage::biaxial)->click();
    EXPECT_EQ(results.componentView(0)->checkList()->count(), 4);
    // The export questions follow the data: the section has a biaxial stress for each result and
    // no shear stress.
    EXPECT_TRUE(unit.exportBiaxialStress());
    EXPECT_FALSE(unit.exportShearStressXY());

    // saving goes through the unit: the four results again
    IOrvikIniFilePtr saved = createMemoryIniFile();
    m.module->saveInputs(*saved);
    // Reading the section back checks both ends of it, the count and the last result, whose stress
    // must return as exactly the same number.
    saved->setActiveSection(kReferenceResultsSection);
    EXPECT_EQ(saved->readIntegerValue("count", 0), 4);
    EXPECT_EQ(saved->readDoubleValue("result_4_bi", 0), -0.65);

    // the series fills the fit page; its stresses come from the unit
    m.module->clickLoadButton();
    form.loadPage()->seriesButton()->click();
    TResidualStressReferenceFitPage* fit = form.fitPage();
    ASSERT_EQ(m.module->fitPage().fieldCount(), 4);
    // option 0 (x and y at 100 %) with the last field's value
    EXPECT_EQ(fit->stressEdit(0)->text(), "-0.65");
    EXPECT_EQ(fit->stressEdit(1)->text(), "-0.65");
    EXPECT_EQ(fit->stressEdit(2)->text(), "0");
    // The index counts from 0, so 2 is the third field. Its stress of -0.8 replaces the last
    // field's -0.65 in x and y.
    fit->rightComboBox()->setCurrentIndex(2);
    EXPECT_EQ(fit->stressEdit(0)->text(), "-0.8");
    EXPECT_EQ(fit->stressEdit(1)->text(), "-0.8");
}

// The result button of the unit's form with that caption.
QPushButton* resultButtonNamed(TResidualStressReferenceResultUnitForm& aForm, const QString& aCaption)
{
    // The caption must match exactly. The first match is returned, and nullptr if there is none,
    // so the callers check the result before they click.
    for (QPushButton* b : aForm.findChildren<QPushButton*>())
        if (b->text() == aCaption)
            return b;
    return nullptr;
}

// The error data needs two things in turn, yield strengths from the series and the curve error
// page. The test checks the state before and after each, then that the module's export calls are
// answered by the unit's views.
TEST(ResidualResultUnitForm, ErrorDataReachesResultAndYieldViewsAndTheExportsAreForwarded)
{
    ResultModule m;
    TResidualReferenceModuleForm& form = m.form();
    TResidualStressReferenceResultUnit& unit = m.module->resultUnit();
    // the series gives the yield strengths
    m.module->clickLoadButton();
    form.loadPage()->seriesButton()->click();
    // The yield view takes errors only when it has values, so the four values are asserted before
    // the errors are looked at.
    ASSERT_EQ(m.module->yieldValues().size(), 4u);
    // Both start empty; otherwise the sizes checked after the error page exists would not show
    // that its update brought the data.
    EXPECT_TRUE(unit.rawXError().empty());
    EXPECT_TRUE(m.module->yieldXError().empty());

    // the error page comes with the curve details: its update runs the module's procedure
    ASSERT_EQ(form.curvesPage()->detailsWindow(), nullptr);
    // Asking for the page creates the curve details, as no window existed until now. No further
    // call is needed for the errors to reach the results and the yield strengths.
    ASSERT_NE(m.module->curvesPage().curveErrorPage(true), nullptr);
    EXPECT_EQ(unit.rawXError().size(), 4u);
    EXPECT_EQ(unit.rawYError().size(), 4u);
    EXPECT_EQ(m.module->yieldXError().size(), 4u);
    EXPECT_TRUE(form.resultUnitPage()->componentView(0)->logic().withErrorData());
    EXPECT_TRUE(form.yieldView()->logic().withErrorData());

    // without yield values the yield view keeps what it had; the results still take the errors
    m.module->clearFitPage();
    // updateFitResults carries the emptied fit page over to the yield values; the assertion below
    // makes sure the case without values is really reached.
    m.module->updateFitResults();
    ASSERT_TRUE(m.module->yieldValues().empty());
    m.module->updateErrorData();
    EXPECT_TRUE(m.module->yieldXError().empty());
    EXPECT_EQ(unit.rawXError().size(), 4u);

    // the export questions and pictures go to the result unit
    EXPECT_TRUE(m.module->exportBiaxialStress());
    // All six answers are collected first and then tested alike: with biaxial stress alone none of
    // the components may be offered.
    const bool shown[] = {m.module->exportNormalStressXX(), m.module->exportNormalStressYY(),
                          m.module->exportNormalStressZZ(), m.module->exportShearStressXY(),
                          m.module->exportShearStressXZ(),  m.module->exportShearStressYZ()};
    for (bool b : shown)
        EXPECT_FALSE(b);
    // The width is the one asked for. A component without data gives a null pointer instead of an
    // empty picture, so a caller has to test for it.
    const IExportImagePtr biaxial = m.module->getBiaxialStressViewExportImage(400);
    ASSERT_NE(biaxial, nullptr);
    EXPECT_EQ(biaxial->getWidth(), 400);
    EXPECT_EQ(m.module->getShearStressXYViewExportImage(400), nullptr);
    EXPECT_EQ(m.module->getNormalStressZZViewExportImage(400), nullptr);
    const IExportImagePtr yield = m.module->getYieldViewExportImage(300);
    ASSERT_NE(yield, nullptr);
    EXPECT_EQ(yield->getWidth(), 300);
}

// The two buttons open windows of their own beside the results page, which must not change its
// page because of that.
TEST(ResidualResultUnitForm, CalotteAndYieldStrengthOpenTheirWindows)
{
    ResultModule m;
    TResidualReferenceModuleForm& form = m.form();
    // The yield strengths come from the evaluated series; without these two steps the yield view
    // would have no entries to list.
    m.module->clickLoadButton();
    form.loadPage()->seriesButton()->click();
    form.resultButton()->setEnabled(true);
    form.resultButton()->click();
    TResidualStressReferenceResultUnitForm& results = *form.resultUnitPage();
    QPushButton* calotte = resultButtonNamed(results, "calotte");
    QPushButton* yield = resultButtonNamed(results, "yield strength");
    ASSERT_NE(calotte, nullptr);
    ASSERT_NE(yield, nullptr);
    EXPECT_TRUE(calotte->isVisible() && calotte->isEnabled());

    calotte->click();
    ASSERT_NE(form.calotteView(), nullptr);
    EXPECT_TRUE(form.calotteView()->isVisible());
    // looking only
    EXPECT_FALSE(form.calotteView()->ballEdit()->isEnabled());
    EXPECT_EQ(form.calotteView()->positionList()->count(), 4);
    // the results page stays where it was
    EXPECT_EQ(results.pages()->pages()->currentIndex(), int(TResultPage::values));

    yield->click();
    TMultiDataView* view = form.yieldView();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "yield strength data");
    ASSERT_EQ(view->checkList()->count(), 4);
    // The list takes its names from the module, in the same order.
    EXPECT_EQ(view->checkList()->item(0)->text().toStdString(), m.module->yieldNames().at(0));
    QCoreApplication::processEvents();
    const QImage shot = test::grabScreenshot(*view, "residual_yield_strength_data");
    EXPECT_GT(test::distinctColours(shot), 8);
    test::grabScreenshot(*form.calotteView(), "residual_result_calotte");
}

// The least size the window can be given.
QSize leastSize(const QWidget& aWindow)
{
    // expandedTo takes the larger width and the larger height separately: 800 x 0 and 600 x 500
    // give 800 x 500. Both sizes are needed, as minimumSize is zero unless it was set and the hint
    // comes from the layout.
    return aWindow.minimumSize().expandedTo(aWindow.minimumSizeHint());
}

// Measures the module window, the curve details and the yield strength window at their least size.
// The example has a map, so the map pages' buttons take their place in the row too.
TEST(ResidualResultUnitForm, EveryWindowFitsAScreenOf1366By768)
{
    // the example as written: a 2 x 2 map with its stored fit and results
    test::TempDir dir;
    const auto project = dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    auto module = test::openResidualModule(project, [](const std::string&, int) {});
    TResidualReferenceModuleForm& form = *residualReferenceModuleForm(*module);
    form.resultButton()->setEnabled(true);
    form.resultButton()->click();
    TResidualStressReferenceResultUnitForm& results = *form.resultUnitPage();
    ASSERT_FALSE(results.pageButton(TResultPage::heatMap)->isHidden());
    // the heat map is headed by the project's name
    EXPECT_EQ(residualHeatMapProjectFile(results.heatMap()), project.string());

    // at its least width the window still shows the whole button row
    const QSize least = leastSize(form);
    EXPECT_LE(least.width(), 1366);
    EXPECT_LE(least.height(), 768);
    // The form is shrunk to its least size and the events are run so that the layout has placed
    // the buttons before their positions are read.
    form.resize(least);
    QCoreApplication::processEvents();
    int shown = 0;
    for (int i = 0; i < static_cast<int>(results.pages()->layoutModel().buttons().size()); ++i) {
        QPushButton* b = results.pages()->button(i);
        if (b->isHidden())
            continue;
        ++shown;
        // The right edge of the button in the coordinates of the form. A button at x 1200 with a
        // width of 90 ends at 1290 and needs a form at least that wide.
        EXPECT_LE(b->mapTo(&form, QPoint(b->width(), 0)).x(), form.width()) << b->text().toStdString();
        // and its caption whole
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
    }
    // Keeps the loop from passing without having measured anything, since hidden buttons are
    // skipped.
    EXPECT_GE(shown, 14);
    ASSERT_NE(resultButtonNamed(results, "yield strength"), nullptr);

    // the tall views scroll in the curve details and the yield strength data
    form.curvesPage()->detailButton()->click();
    ASSERT_NE(form.curvesPage()->detailsWindow(), nullptr);
    resultButtonNamed(results, "yield strength")->click();
    ASSERT_TRUE(form.yieldWindow()->isVisible());
    // The casts give both windows one pointer type, which the braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(form.curvesPage()->detailsWindow()),
                       static_cast<QWidget*>(form.yieldWindow())}) {
        EXPECT_LE(leastSize(*w).height(), 768) << w->windowTitle().toStdString();
        EXPECT_LE(leastSize(*w).width(), 1366) << w->windowTitle().toStdString();
        // The height the window really opened with, not just the least it allows.
        EXPECT_LE(w->height(), 768) << w->windowTitle().toStdString();
    }
}

// At the size the window opens at on a 1366 x 768 screen the heat map's
// plot shows whole, its x caption and colour bar at its foot.
TEST(ResidualResultUnitForm, TheHeatMapShowsWholeAtTheOpeningSizeOnA1366By768Screen)
{
    test::TempDir dir;
    const auto project = dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    auto module = test::openResidualModule(project, [](const std::string&, int) {});
    TResidualReferenceModuleForm& form = *residualReferenceModuleForm(*module);
    // A fixed starting size and a given screen rectangle make the result independent of the screen
    // the test runs on.
    form.resize(1040, 651);
    fitResidualModuleFormToScreen(form, QRect(0, 0, 1366, 768));
    // height() does not count the window frame, so the check asks for some room beyond the form's
    // own height.
    EXPECT_LE(form.height() + 28, 768);
    form.resultButton()->setEnabled(true);
    form.resultButton()->click();
    TResidualStressReferenceResultUnitForm& results = *form.resultUnitPage();
    results.pageButton(TResultPage::heatMap)->click();
    QCoreApplication::processEvents();
    test::grabScreenshot(form, "residual_heat_map_opening_size");
    // the field plot's drawing area (its class is declared beside a page
    // part that clashes with the multi-page form's)
    const QWidget* plot = nullptr;
    // inherits compares class names at run time and so needs no declaration of the class; the name
    // has to include the namespace.
    for (const QWidget* w : residualHeatMapWidget(results.heatMap())->findChildren<QWidget*>())
        if (w->inherits("lamivex::FieldPlotView"))
            plot = w;
    ASSERT_NE(plot, nullptr);
    // The visible region is cut by the parents, a scroll area among them. It equals the whole
    // rectangle only if no part of the plot is scrolled or clipped away.
    EXPECT_EQ(plot->visibleRegion().boundingRect(), plot->rect());
    // The plot's lower edge, in the coordinates of the form, must not lie below the form.
    EXPECT_LE(plot->mapTo(&form, QPoint(0, plot->height())).y(), form.height());
}

// Asks the module for each of its five curves page pictures, checks size and content and sends
// each through a file. A second module without a project covers the case with no curves.
TEST(ResidualResultUnitForm, TheCurvesPagePicturesAreForwardedWrittenAndRead)
{
    test::TempDir dir;
    const auto project = dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    auto module = test::openResidualModule(project, [](const std::string&, int) {});
    using Picture = std::function<IExportImagePtr(int)>;
    TResidualStressReferenceModule& m = *module;
    // Each name serves three times: in the failure messages, for the saved screenshot and for the
    // picture file.
    const std::pair<const char*, Picture> pictures[] = {
        {"calotte_top", [&m](int w) { return m.getCaloTopViewExportImage(w); }},
        {"calotte_side", [&m](int w) { return m.getCaloSideViewExportImage(w); }},
        {"curve", [&m](int w) { return m.getCurveViewExportImage(w); }},
        {"hardness", [&m](int w) { return m.getHardnessViewExportImage(w); }},
        {"reduced_emod", [&m](int w) { return m.getReducedEmodViewExportImage(w); }}};
    for (const auto& [name, picture] : pictures) {
        const IExportImagePtr image = picture(480);
        // Asserted, because the lines after it use the picture; its height is left to the view and
        // only has to exceed 100.
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->getWidth(), 480) << name;
        EXPECT_GT(image->getHeight(), 100) << name;
        const QImage* drawn = static_cast<QImage*>(image->getImage()->getComponent());
        ASSERT_NE(drawn, nullptr) << name;
        EXPECT_EQ(drawn->width(), 480) << name;
        EXPECT_GT(test::distinctColours(*drawn), 8) << name;
        test::saveScreenshot(*drawn, QString("residual_export_") + name);
        // written as a picture file and read back
        const QString file = QString::fromStdString((dir / (std::string(name) + ".png")).string());
        // The extension selects the PNG format. After reading back only the size is compared, not
        // the pixels.
        ASSERT_TRUE(drawn->save(file)) << name;
        const QImage read(file);
        EXPECT_EQ(read.size(), drawn->size()) << name;
    }
    // the curves page's windows stay closed
    TResidualReferenceModuleForm& form = *residualReferenceModuleForm(m);
    // Both windows exist by now, since the pictures are drawn from their views, but making a
    // picture must not bring them onto the screen.
    EXPECT_FALSE(form.curvesPage()->detailsWindow()->isVisible());
    EXPECT_FALSE(form.curvesPage()->calotteForm()->isVisible());

    // without curves there is nothing to draw
    TResidualModuleEnvironment noProject;
    // The empty path stands for no project. The layers are given as before, so the null pictures
    // below come from the missing curves and not from missing layers.
    noProject.currentProjectFile = [] { return std::string(); };
    noProject.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
    auto empty =
        createResidualReferenceModuleInEnvironment(TInitModule(nullptr, nullptr, nullptr), noProject);
    // Opening without a project must work as well; the module then simply has nothing to draw.
    empty->openModule(nullptr, false);
    EXPECT_EQ(empty->getCaloTopViewExportImage(480), nullptr);
    EXPECT_EQ(empty->getCurveViewExportImage(480), nullptr);
    EXPECT_EQ(empty->getReducedEmodViewExportImage(480), nullptr);
}

} // namespace
} // namespace lamivex

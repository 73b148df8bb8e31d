/*
 * Drives the load page, the fit page and the result graphs through their widgets and compares them
 * with the logic behind them. SeriesModule opens a generated project; the series on its load page
 * fills the fit page with one field per curve, and the yield strengths of those fields feed the
 * Gauss and point graphs. Other tests build a page, graph or logic object directly, with small
 * fields or hand-made points. The last one checks a yield strength from a stored field against
 * contact theory.
 */
#include "app/widgets/qt/ProgressDialogQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/qt/ReferenceFitPageForm.h"
#include "modules/residual/qt/ResidualModuleSupport.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "modules/residual/qt/ResultGraphForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lamivex {
namespace {

// The residual example opened by the module, its project's field as the
// program's current field.
struct SeriesModule {
    // Members are built in this order: project needs dir, and the module opened in the constructor
    // needs the written project.
    test::TempDir dir;
    std::filesystem::path project = dir / examples::kResidualProject;
    std::shared_ptr<TResidualStressReferenceModule> module;
    SeriesModule()
    {
        examples::writeResidualReferenceProject(project);
        // The callback keeps this, so a SeriesModule must stay where it was built and not be
        // copied or moved. It records the guide ids, and the tests read the latest with
        // guides.back().
        module =
            test::openResidualModule(project, [this](const std::string&, int aId) { guides.push_back(aId); });
        form().resize(1100, 720);
    }
    TResidualReferenceModuleForm& form() { return *residualReferenceModuleForm(*module); }
    std::vector<int> guides;
};

// One continuous run: load page, series, fit page, Gauss graph, point graph. Each stage uses the
// state left by the one before, so steps can't be reordered or taken out alone.
TEST(ReferenceFitPages, SeriesFillsTheFitPageReferenceFirst)
{
    SeriesModule m;
    TResidualReferenceModuleForm& form = m.form();
    TLoadPageResidualStressReference* load = form.loadPage();
    TResidualStressReferenceFitPage* fit = form.fitPage();
    m.module->clickLoadButton();
    EXPECT_EQ(form.shownPage(), load);
    EXPECT_EQ(m.guides.back(), 24);
    EXPECT_TRUE(load->seriesButton()->isVisible());
    EXPECT_EQ(load->curveEdit()->maximum(), 4);
    // the project's force and contact radius, not the page's defaults
    // (with either decimal separator)
    EXPECT_EQ(load->forceEdit()->text().replace(',', '.'), "0.01");
    EXPECT_EQ(load->contactRadiusEdit()->text().replace(',', '.').left(5), "0.730");

    // The "curve:" spin shows each series curve with its own maximum depth,
    // and the effective indenter of its stored unloading fit (1 % above the
    // Hertz law: B = 1 / (2R) / 1.01^2, n = 2 for the sphere of R = 10 µm).
    const double reducedModuli[] = {200, 185, 170, 150}; // GPa
    // The spin box counts curves from 1, while getB, getN and selectCurve count from 0.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        load->curveEdit()->setValue(i + 1);
        const double er = reducedModuli[i] * 1e9, R = 10e-6;
        // Hertz depth for a force of 0.01 N: h = (3F / (4 Er sqrt(R)))^(2/3). With 200 GPa this
        // gives 0.0520 µm, with 150 GPa 0.0630 µm, so each curve has a depth of its own and a spin
        // box stuck on one curve would fail.
        const double hMax = std::pow(3 * 0.01 / (4 * er * std::sqrt(R)), 2.0 / 3.0) * 1e6; // µm
        EXPECT_NEAR(load->page()->logic().measuredCurve().curve().getMaxDepthInMicroMeter(), hMax, 1e-9);
        // 0.05 / 1.0201 is 0.0490. The tolerance of 0.00005 is tight enough to tell it from the
        // plain sphere's 0.05.
        EXPECT_NEAR(load->seriesValues().getB(i), 0.05 / (1.01 * 1.01), 1e-3 * 0.05);
        EXPECT_DOUBLE_EQ(load->seriesValues().getN(i), 2);
        EXPECT_NEAR(load->bEdit()->text().replace(',', '.').toDouble(), load->seriesValues().getB(i), 1e-5);
        EXPECT_EQ(load->nEdit()->text(), "2");
    }
    // the reference: 52.00 nm
    load->curveEdit()->setValue(1);
    EXPECT_NEAR(load->page()->logic().measuredCurve().curve().getMaxDepthInMicroMeter(), 0.05200, 1e-5);

    // B typed with a comma is kept for its curve
    load->selectCurve(2);
    // setText does not emit editingFinished, so the test emits it by hand to have the typed value
    // taken over.
    load->bEdit()->setText("1,5");
    emit load->bEdit()->editingFinished();
    // Going to another curve and back shows that B is stored per curve: the first still has its
    // 0.049, and the third comes back as 1.5, now written with a point.
    load->selectCurve(0);
    EXPECT_NEAR(load->bEdit()->text().replace(',', '.').toDouble(), 0.049, 1e-3);
    load->selectCurve(2);
    EXPECT_EQ(load->bEdit()->text(), "1.5");
    EXPECT_EQ(load->seriesValues().getB(2), 1.5);
    test::grabScreenshot(form, "reference_fit_load_page");

    // Nothing is calculated in this edition: the series keeps each curve's
    // stored evaluation and so its yield strength.
    const auto yieldStrengths = [&m] {
        // Reads the values afresh on each call, so the lists before and after the series can be
        // compared.
        std::vector<double> values;
        for (const TYieldPoint& p : m.module->fitPage().yieldPoints())
            values.push_back(p.yieldStrength);
        return values;
    };
    const std::vector<double> stored = yieldStrengths();
    ASSERT_EQ(stored.size(), 4u);
    // The stored strengths must not all be equal; otherwise the comparison after the series could
    // not notice values swapped between curves.
    EXPECT_NE(*std::min_element(stored.begin(), stored.end()),
              *std::max_element(stored.begin(), stored.end()));
    TcalcPercentAndTimeForm& dialog = *form.statusDialog();
    // The results are checked right after the click, without waiting for events, so the series has
    // to be complete when click() returns.
    load->seriesButton()->click();
    EXPECT_EQ(yieldStrengths(), stored);
    // Curve indices in the order they were handled, with the reference, index 0, first.
    EXPECT_EQ(load->lastFitOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(load->seriesButton()->isEnabled());
    EXPECT_EQ(m.module->shownTab(), TResidualTab::fit);
    EXPECT_EQ(form.shownPage(), fit);
    EXPECT_TRUE(form.fitButton()->isEnabled());

    TResidualStressReferenceFitPageLogic& logic = m.module->fitPage();
    ASSERT_EQ(logic.fieldCount(), 4);
    EXPECT_TRUE(logic.fieldAt(0).reference);
    EXPECT_EQ(logic.fieldAt(0).name, "reference.qvop");
    // The left side offers only the reference, so its box is locked; the right side offers all
    // four fields, the reference included.
    EXPECT_EQ(fit->leftComboBox()->count(), 1);
    EXPECT_FALSE(fit->leftComboBox()->isEnabled());
    EXPECT_EQ(fit->rightComboBox()->count(), 4);
    // each a copy of the current field, not the field itself
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(logic.fieldAt(i).field.get(), getPublicField());

    // the module's switches: x and y fixed, the others shown, no mode buttons
    EXPECT_TRUE(fit->stressBox(0)->isChecked() && fit->stressBox(1)->isChecked());
    EXPECT_FALSE(fit->stressBox(2)->isChecked());
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(fit->stressBox(i)->isEnabled()) << i;
        EXPECT_FALSE(fit->stressBox(i)->isHidden()) << i;
        EXPECT_FALSE(fit->factorEdit(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(fit->editModeButton()->isHidden());
    EXPECT_TRUE(fit->resultViewButton()->isHidden());
    EXPECT_TRUE(fit->closeButton()->isHidden());
    // the stored fields have one step: no frame to choose on either side
    EXPECT_TRUE(fit->frameEdit(false)->isHidden());
    EXPECT_TRUE(fit->frameEdit(true)->isHidden());
    // the stresses are the fit's: x and y read-only, the other four fixed
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(fit->stressEdit(i)->isReadOnly()) << i;
    for (int i = 2; i < 6; ++i) {
        EXPECT_FALSE(fit->stressEdit(i)->isEnabled()) << i;
        EXPECT_FALSE(fit->stressEdit(i)->isHidden()) << i;
    }
    // both pictures are headed by the project's name
    EXPECT_EQ(fit->plotState(true).projectIniFileName, m.project.string());
    EXPECT_EQ(fit->plotState(false).projectIniFileName, m.project.string());
    EXPECT_EQ(fit->refFitComboBox()->count(), 4);
    // Choosing an entry writes its factors into the edits even though these stay locked for the
    // user: factor 3 becomes 40.
    fit->refFitComboBox()->setCurrentIndex(2);
    EXPECT_EQ(fit->factorEdit(3)->text(), "40");
    EXPECT_FALSE(fit->factorEdit(3)->isEnabled());
    // A null pixmap would make the colour checks below meaningless, so the test stops here.
    ASSERT_FALSE(fit->plot(true)->pixmap().isNull());
    ASSERT_FALSE(fit->plot(false)->pixmap().isNull());
    for (bool left : {true, false}) {
        const QImage plot = fit->plot(left)->pixmap().toImage();
        EXPECT_GT(test::distinctColours(plot), 20);
        // the field in colours, not an empty (black) plot
        EXPECT_LT(test::colourShare(plot, Qt::black, 8), 0.05) << left;
        EXPECT_GT(test::colourShare(plot, QColor(0, 0, 255), 60), 0.02) << left;
    }
    test::grabScreenshot(form, "reference_fit_page");

    // four yield strengths, each of its curve's stored field
    TResultGraphFormular* gauss = fit->gaussPage();
    m.module->clickFitButton();
    EXPECT_EQ(m.guides.back(), 29);
    fit->fitSelection();
    EXPECT_EQ(fit->pages()->pages()->currentIndex(), 1);
    EXPECT_EQ(logic.yieldPoints().size(), 4u);
    // A reference to the page's own statistics, so the labels are compared with the same formatted
    // texts they should show.
    const TResultDataHandler& stats = logic.yieldStatistics();
    EXPECT_EQ(gauss->label(0)->text().toStdString(), "min: " + stats.getMinValueForView());
    EXPECT_EQ(gauss->label(2)->text().toStdString(), "avg: " + stats.getAverageValueForView());
    EXPECT_EQ(gauss->label(3)->text().left(5), "dev: ");
    EXPECT_NE(gauss->label(1)->text().indexOf("GPa"), -1);
    // The Gauss curve has one point per yield strength, and the graph must draw as many as the
    // handler holds.
    EXPECT_EQ(gauss->drawnPointCount(0, 0), static_cast<int>(logic.yieldStatistics().gaussCurve().size()));
    // The band is counted when it is painted, so the replot is forced before reading the count.
    gauss->graph()->replotNow();
    EXPECT_GT(gauss->bandDrawCount(), 0);
    test::grabScreenshot(form, "reference_fit_gauss");

    fit->fitSelectionPoints();
    TResultGraphFormular* points = fit->yieldPointPage();
    EXPECT_EQ(fit->pages()->pages()->currentIndex(), 2);
    EXPECT_EQ(points->pointNameList()->count(), 4);
    EXPECT_EQ(points->drawnPointCount(0, 0), 4);
    EXPECT_TRUE(points->averageCheckBox()->isVisible());
    points->averageCheckBox()->click();
    EXPECT_EQ(points->drawnPointCount(0, 1), 301);
    points->graph()->replotNow();
    test::grabScreenshot(form, "reference_fit_yield_points");
}

// A field of aSteps + 1 load steps on a 3 x 3 x 3 grid.
std::unique_ptr<TQVField> animatedField(int aSteps)
{
    // With aSteps = 0 the field has a single step and no animation. initField returns 0 on
    // success; a failure is reported, but the field is still returned.
    auto f = std::make_unique<TQVField>();
    f->setXSettings(-1, 1, 3);
    f->setYSettings(-1, 1, 3);
    f->setZSettings(0, 1, 3);
    EXPECT_EQ(f->initField(aSteps), 0);
    return f;
}

TEST(ReferenceFitPages, TheFrameBoxFollowsTheAnimatedField)
{
    // The page works on this logic object by reference, so it is declared first and destroyed
    // last.
    TResidualStressReferenceFitPageLogic logic;
    logic.addFieldForResidualStressFit("ref", true, animatedField(4));
    logic.addFieldForResidualStressFit("s1", false, animatedField(0));
    logic.addFieldForResidualStressFit("s2", false, animatedField(2));
    TResidualStressReferenceFitPage page(logic);
    page.show();
    // The fields were added before the page existed, so it is told to take them over.
    page.fieldsChanged();
    QSpinBox* left = page.frameEdit(true);
    QSpinBox* right = page.frameEdit(false);
    // five steps: 1 ... 5, the top value the first step
    EXPECT_FALSE(left->isHidden());
    EXPECT_EQ(left->minimum(), 1);
    EXPECT_EQ(left->maximum(), 5);
    // The box counts backwards: step = number of steps - value. With five steps, 5 gives step 0
    // and 2 gives step 3.
    left->setValue(5);
    EXPECT_EQ(logic.panel(true).getAnimationStep(), 0);
    left->setValue(2);
    EXPECT_EQ(logic.panel(true).getAnimationStep(), 3);
    // the right side: s2's three steps; a value above them returns to 1
    right->setValue(1);
    // The right list holds all fields in the order added: 0 is ref, 1 is s1, 2 is s2.
    page.rightComboBox()->setCurrentIndex(2);
    EXPECT_FALSE(right->isHidden());
    EXPECT_EQ(right->maximum(), 3);
    right->setValue(3);
    EXPECT_EQ(logic.panel(false).getAnimationStep(), 0);
    // Moving the right side must leave the step of the left side alone.
    EXPECT_EQ(logic.panel(true).getAnimationStep(), 3);
    // s1 has one step, so the box disappears, and its 3 is above the new top value and falls back
    // to 1.
    page.rightComboBox()->setCurrentIndex(1);
    EXPECT_TRUE(right->isHidden());
    EXPECT_EQ(right->value(), 1);
    // the module hides the right side's frame whatever its field
    logic.setModeSelectionEnabled(false);
    page.applyState();
    page.rightComboBox()->setCurrentIndex(2);
    EXPECT_TRUE(right->isHidden());
    EXPECT_FALSE(left->isHidden());
}

TEST(ReferenceFitPages, CancelInTheDialogKeepsTheFieldsSoFar)
{
    SeriesModule m;
    TLoadPageResidualStressReference* load = m.form().loadPage();
    m.module->clickLoadButton();
    TcalcPercentAndTimeForm& dialog = *m.form().statusDialog();
    TResidualStressReferenceFitPageLogic& logic = m.module->fitPage();
    // Keeps the page's own handler, which the replacement still calls first so that the page is
    // updated before the cancel.
    auto shown = logic.onFieldsChanged;
    logic.onFieldsChanged = [&] {
        shown();
        // the user's cancel once the second field is there
        if (logic.fieldCount() == 2) {
            // A failing ASSERT leaves only this lambda; the checks after the run are still made.
            ASSERT_TRUE(dialog.Button1->isVisible());
            dialog.Button1->click();
        }
    };
    // Called directly instead of through the button, because the click does not hand back the
    // result.
    EXPECT_EQ(load->startStrelvoSeriesAnalysis(), TCurveSeriesResult::cancelled);
    EXPECT_EQ(logic.fieldCount(), 2);
    // The yield strengths stay in step with the fields: two fields kept, two values.
    EXPECT_EQ(logic.yieldPoints().size(), 2u);
    EXPECT_FALSE(dialog.isVisible());
    // a second run starts afresh
    logic.onFieldsChanged = shown;
    EXPECT_EQ(load->startStrelvoSeriesAnalysis(), TCurveSeriesResult::finished);
    // Four and not six: the two fields kept from the cancelled run are dropped at the start of the
    // next.
    EXPECT_EQ(logic.fieldCount(), 4);
}

TEST(ReferenceFitPages, FitOptionFromAndToTheProject)
{
    SeriesModule m;
    TResidualStressReferenceFitPage* fit = m.form().fitPage();
    auto ini = createMemoryIniFile();
    // One factor uses a decimal comma, and fitfactor1 is left out: the first must be read as 12.5,
    // the missing one becomes 100.
    ini->setData({"[reference_fit]", "fit_option=3", "fitfactor0=12,5", "fitfactor3=30"});
    m.module->loadInputs(*ini);
    EXPECT_EQ(fit->refFitComboBox()->currentText(), "customer defined");
    EXPECT_EQ(fit->factorEdit(0)->text(), "12.5");
    EXPECT_EQ(fit->factorEdit(3)->text(), "30");
    EXPECT_EQ(fit->factorEdit(1)->text(), "100");
    EXPECT_FALSE(fit->factorEdit(0)->isEnabled()); // the design control of this edition
    // Saved to a separate ini, so the values read back can only come from saveInputs.
    auto saved = createMemoryIniFile();
    m.module->saveInputs(*saved);
    saved->setActiveSection("reference_fit");
    // The fallbacks -1 and 0 differ from the expected values, so a key that was not written makes
    // the check fail.
    EXPECT_EQ(saved->readIntegerValue("fit_option", -1), 3);
    EXPECT_EQ(saved->readDoubleValue("fitfactor0", 0), 12.5);
    EXPECT_EQ(saved->readDoubleValue("fitfactor3", 0), 30);
    // a preset replaces the factors read
    ini->setData({"[reference_fit]", "fit_option=1", "fitfactor0=12,5"});
    m.module->loadInputs(*ini);
    EXPECT_EQ(fit->refFitComboBox()->currentIndex(), 1);
    // Option 1 brings its own factors, 0 for the first and 100 for the fourth, so the 12,5 in the
    // ini has no effect.
    EXPECT_EQ(fit->factorEdit(0)->text(), "0");
    EXPECT_EQ(fit->factorEdit(3)->text(), "100");
}

TEST(ReferenceFitPages, ResultGraphHidesPointsAndExportsScaled)
{
    test::TempDir dir;
    // The graph gets a pointer to this handler, so it is declared before the graph and outlives
    // it.
    TResultDataHandler handler;
    handler.setData({2, 4, 6, 8}, "GPa");
    handler.calcAverageAndStdDeviation();
    TResultGraphFormular graph;
    graph.resize(786, 518);
    TResultGraphLineGroup group{"yield strength", "z", {TResultGraphLine{}}};
    ASSERT_EQ(graph.addLines(group), 0);
    graph.logic().setLinePoints(0, 0, {{0, 2}, {1, 4}, {2, 6}, {3, 8}});
    graph.setDataHandler(&handler, false);
    // One name per point, in the same order: the list row is the index of the point it hides.
    graph.setPointNames({"a", "b", "c", "d"});
    graph.updateHandlerData();
    graph.setActiveLines(0);
    graph.show();
    EXPECT_EQ(graph.drawnPointCount(0, 0), 4);
    // Rows 1 and 3 off leave the points with y = 2 and 6.
    graph.pointNameList()->item(1)->setCheckState(Qt::Unchecked);
    graph.pointNameList()->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(graph.drawnPointCount(0, 0), 2);
    graph.pointNameList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(graph.drawnPointCount(0, 0), 3);
    // The point shown again returns to its old place: the line is 2, 4, 6, so index 1 is 4.
    EXPECT_EQ(graph.graph()->getYValue(0, 1), 4);

    const std::string file = (dir / "graph.png").string();
    const int w = graph.graph()->plot()->width(), h = graph.graph()->plot()->height();
    ASSERT_TRUE(graph.exportPicture(QString::fromStdString(file), 2 * w, 2 * h));
    const QImage picture(QString::fromStdString(file));
    EXPECT_EQ(picture.width(), 2 * w);
    EXPECT_EQ(picture.height(), 2 * h);
    // After an export at double size the point size must be back at 5, both in the logic and in
    // the drawn attributes.
    EXPECT_EQ(graph.logic().group(0).lines[0].pointSize, 5);
    EXPECT_EQ(graph.graph()->getPointAttributes(0)->getHSize(), 5);
    // The folder "none" does not exist, so saving fails; the point size must be back at 5 on this
    // path as well.
    EXPECT_FALSE(graph.exportPicture(QString::fromStdString((dir / "none" / "x.png").string()), w, h));
    EXPECT_EQ(graph.logic().group(0).lines[0].pointSize, 5);
    // the band in both modes
    std::vector<std::pair<double, double>> gauss;
    // The density is scaled by 100. For 2, 4, 6, 8 the mean is 5 and the deviation 2.236, so the
    // point at 4 has a density of 0.161 and is drawn at 16.1.
    for (const TGaussPoint& g : handler.gaussCurve())
        gauss.emplace_back(g.x, g.density * 100);
    // With false the line is the Gauss curve over the yield strength; with true the band follows
    // the points over their position, here with a gap at x = 2.
    for (bool along : {false, true}) {
        graph.logic().setLinePoints(
            0, 0, along ? std::vector<std::pair<double, double>>{{0, 2}, {1, 4}, {3, 8}} : gauss);
        graph.redrawGraph();
        graph.setDataHandler(&handler, along);
        // The count runs on over both passes, so only its growth shows that this replot drew the
        // band.
        const int before = graph.bandDrawCount();
        graph.graph()->replotNow();
        EXPECT_GT(graph.bandDrawCount(), before);
        test::grabScreenshot(graph, along ? "reference_fit_band_along_curve" : "reference_fit_gauss_band");
    }
}

// The yield strength of the Hertz example's field against the textbook
// maximum below a sphere on a half-space (nu = 0.3): 0.620 p0 at 0.481 a.
TEST(ReferenceFitPages, HertzYieldStrengthAgainstTheTextbookValue)
{
    test::TempDir dir;
    const std::filesystem::path project = dir / examples::kHertzProject;
    examples::TExampleSetup setup;
    examples::writeHertzProject(project, setup);
    TQVFieldWithFileAcces field;
    // The grid is set up from the project's ini first; the values from the .rdat file are then
    // loaded into it.
    ASSERT_TRUE(
        field.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection, {}));
    ASSERT_TRUE(field.LoadValues(changeFileExt(project.string(), ".rdat"), {}));
    const examples::THertzContact hertz(setup.contact);
    // Both textbook numbers hold for a Poisson's ratio of 0.3 only, so a changed example setup
    // must stop the test here.
    ASSERT_EQ(setup.contact.substrateNu, 0.3);
    const double a = hertz.contactRadius(), p0 = hertz.maxPressure();

    TResidualStressReferenceFitPageLogic page;
    page.addActualFieldForResidualStressFit("hertz", true, field);
    // Refers to the field held by the page, so it is valid only while the page keeps that field.
    IQVField& copy = *page.fieldAt(0).field;
    copy.FindMinMaxForRangeArray();
    const double yield = copy.getGlobalMaxValue(kVonMisesComponent);
    // the grid holds the maximum within its depth step of 0.1 a
    EXPECT_NEAR(yield / p0, 0.620, 0.006);
    // A von Mises stress is never negative, so the first grid point already replaces -1. The
    // strict comparison keeps the first of equal values, which is the one with the lowest z index,
    // as z is the outer loop.
    double best = -1, depth = 0;
    for (int z = 1; z <= copy.getZCount(); ++z)
        for (int x = 1; x <= copy.getXCount(); ++x)
            for (int y = 1; y <= copy.getYCount(); ++y)
                if (const double v = copy.getValueFromRangeArray(x, y, z, 0, kVonMisesComponent); v > best) {
                    best = v;
                    depth = copy.getZValue(z - 1); // coordinates count from 0
                }
    EXPECT_DOUBLE_EQ(best, yield);
    // The nearest grid depth is at most half a step, 0.05 a, from the true one; 1e-9 allows for
    // rounding.
    EXPECT_NEAR(depth / a, 0.481, 0.1 / 2 + 1e-9);
}

} // namespace
} // namespace lamivex

/*
 * Drives the Quarnis program from project load to results, with its stress modules plugged in and
 * the windows in test mode. Each test builds its own program instance, loads an example project
 * through the load route, and picks up the module window which that load opened; the lookup
 * therefore has to follow the load. From there the tests click the buttons a user would click and
 * compare the widgets with the logic objects behind them, reached through the form or the global
 * flow control. Two tests finish by searching the program's log for messages that a good load must
 * not leave.
 */
#include "QuarnisResidualSupport.h"

#include "app/modules/FlowControl.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/widgets/qt/ProgressDialogQt.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "data/curves/qt/CurveQualityViewForm.h"
#include "modules/istress/qt/IStressInputPages.h"
#include "modules/istress/qt/IStressModuleForm.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/istress/qt/IStressResultPage.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/residual/qt/MeasurementDetailsWindow.h"
#include "modules/residual/qt/ReferenceFitPageForm.h"
#include "modules/residual/qt/ResidualCurvesPage.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/residual/qt/ResidualSeriesLoadPage.h"
#include "modules/residual/qt/ResultGraphForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/QVProject.h"
#include "persistence/ValueFormatting.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

// Quarnis as main.cpp composes it, with the stress modules.
struct QuarnisWithResidualModule : test::QuarnisInTestMode {
    QuarnisWithResidualModule() : QuarnisInTestMode({}, test::withStressModules) {}
};

// Averages the grey value over the pixels, so two pictures can be compared by one number from 0
// (black) to 255 (white).
double meanGrey(const QImage& aImage)
{
    double sum = 0;
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x)
            sum += qGray(aImage.pixel(x, y));
    // A null image has no pixels: the loops add nothing and the division would be 0.0 / 0, which
    // is NaN, so 0 is returned instead.
    return aImage.isNull() ? 0 : sum / (aImage.width() * aImage.height());
}

TEST(QuarnisResidualModule, TheExampleOpensTheModuleWithItsFourMeasurements)
{
    QuarnisWithResidualModule q;
    const std::filesystem::path project = test::loadResidualExample(q);
    EXPECT_EQ(std::filesystem::path(getFlowControl()->projectinifilename), project);

    // The project type opens module 24 as its own window.
    TResidualReferenceModuleForm* form = test::shownResidualModuleForm();
    // The pointer checks are ASSERTs because the lines after them dereference the pointer; a
    // failed EXPECT would carry on and crash.
    ASSERT_NE(form, nullptr);
    EXPECT_GE(form->layerTable()->rowCount(), 1);
    ASSERT_TRUE(form->curvesButton()->isEnabled());
    form->curvesButton()->click();
    TResidualCurvesPage* page = form->curvesPage();
    EXPECT_EQ(form->shownPage(), page);
    EXPECT_EQ(page->lineCount(), 4);

    // The load route gave the project the indenter and sample constants of
    // its "indenter" section, and every line its effective modulus.
    const auto inputs = getActualProject()->getLoadPageInputs();
    ASSERT_NE(inputs, nullptr);
    EXPECT_DOUBLE_EQ(inputs->getIndenterNyValue(), 0.07);
    EXPECT_DOUBLE_EQ(inputs->getIndenterEmodValueInGigaPascal(), 1141);
    EXPECT_DOUBLE_EQ(inputs->getEffectiveNyValue(), 0.3);
    auto* module = dynamic_cast<TResidualStressReferenceModule*>(
        getFlowControl()->getModuleHandler()->getModule(kResidualReferenceModuleIdentifier).get());
    ASSERT_NE(module, nullptr);
    // The line stores the reduced modulus Er of indenter and sample together, with 1/Er = (1 -
    // 0.3²)/E + (1 - 0.07²)/1141. Solved for E this gives the expected value: an Er of 100 GPa
    // would lead to 0.91 / (0.01 - 0.000872), about 99.7 GPa. The constants are those checked just
    // above, so a change in the example project has to be made in both places.
    for (int i = 0; i < 4; ++i) {
        const double er = module->curvesPage().getErValueInGigaPascal(i);
        const double expected = (1 - 0.3 * 0.3) / (1 / er - (1 - 0.07 * 0.07) / 1141);
        // Both sides are compared as formatted text, so the label needs to agree only to the
        // digits that the formatting keeps.
        EXPECT_EQ(module->curvesPage().getLine(i).effElabel.text, "eff: " + formatGigaPascalValue(expected))
            << i;
    }

    page->detailButton()->click();
    TMeasurementDetailsWindow* details = page->detailsWindow();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->form()->pages()->count(), 6);
    EXPECT_EQ(details->valueTable()->model()->rowCount(), 5); // four measurements and the average
    // the errors page draws the curve with the project's part fits
    details->form()->button(7)->click();
    TCurveQualityView& errors = *details->errorPage();
    EXPECT_EQ(errors.graph().line(errors.graphLine(TCurveQualityLine::loadingFit)).points.size(), 41u);
    details->resize(1000, 640);
    const QImage errorShot = test::grabScreenshot(*details, "quarnis_residual_curve_details_errors");
    // The point count above shows that the fit exists; the colour share shows that it is really
    // painted. At 1000 by 640 pixels the limit of 0.0005 is about 320 pixels, enough for a thin
    // line.
    EXPECT_GT(test::colourShare(errorShot, QColor(0xC0, 0x00, 0xC0), 40), 0.0005); // the loading fit
    form->resize(1040, 520);
    test::grabScreenshot(*form, "quarnis_residual_curves_page");
    details->close();
    form->close();
    // No message of the module's keys, the curves or the calotte was logged.
    const std::string log = test::readFileBytes(q.dir / "bin" / "quarnis.testlog");
    for (const char* text : {"reference stress module", "beyond the crater",
                             "residual stress reference curves", "ball diameter must be", "profile inputs"})
        EXPECT_EQ(log.find(text), std::string::npos) << log;
}

TEST(QuarnisIStressModule, TheExampleOpensTheModuleWithBothFields)
{
    QuarnisWithResidualModule q;
    examples::writeExamples(q.dir.path());
    const std::filesystem::path project = q.dir / examples::kExampleFolder / examples::kIStressProject;
    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());

    // The project type opens module 18 as its own window, on its material page.
    auto* form = test::shownForm<IStressModuleForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->loadButton()->isEnabled());
    // The result stays locked until the load page's flow has ended; the same check is repeated
    // below once the load page is open, since opening it must not unlock the result.
    EXPECT_FALSE(form->resultButton()->isEnabled());
    EXPECT_FALSE(form->graphButton()->isVisible());
    form->resize(1100, 700);
    test::grabScreenshot(*form, "istress_quarnis_opened");
    // An unused layer reads as on the main window's material page: its
    // values, greyed.
    {
        auto* material = qobject_cast<IStressMaterialPage*>(form->shownPage());
        ASSERT_NE(material, nullptr);
        TMaterialLogic& main = quarnisMaterialPage(*q.window)->logic();
        // Guards the loop below: without at least one unused layer, the greyed case would not be
        // tested at all.
        ASSERT_FALSE(main.getUseLayerValue(2));
        // The main window's page is the reference for all 15 lines. Values must match whether or
        // not the layer is used; only the tick and the enabled state follow the use flag.
        for (int line = 1; line <= 15; ++line) {
            SCOPED_TRACE(line);
            const bool used = main.getUseLayerValue(line);
            const QString expected =
                QString("%1 GPa, %2, %3 \u00B5m")
                    .arg(QString::fromStdString(formatFloatGeneral(main.getELayerValueInGigaPascal(line), 6)))
                    .arg(QString::fromStdString(formatFloatGeneral(main.getNyLayerValue(line), 6)))
                    .arg(QString::fromStdString(
                        formatFloatGeneral(main.getHeightLayerValueInMicroMeter(line), 6)));
            EXPECT_EQ(material->useBox(line)->isChecked(), used);
            EXPECT_EQ(material->valuesLabel(line)->text(), expected);
            EXPECT_EQ(material->valuesLabel(line)->isEnabled(), used);
        }
    }

    form->loadButton()->click();
    auto* loadPage = qobject_cast<IStressLoadPage*>(form->shownPage());
    ASSERT_NE(loadPage, nullptr);
    EXPECT_FALSE(form->resultButton()->isEnabled());
    test::grabScreenshot(*form, "istress_quarnis_load_page");
    // the load page's "go" ends the load page's flow
    loadPage->goButton()->click();
    ASSERT_TRUE(form->resultButton()->isEnabled());
    auto* module = dynamic_cast<TIStressModule*>(
        getFlowControl()->getModuleHandler()->getModule(kIStressModuleIdentifier).get());
    ASSERT_NE(module, nullptr);
    form->resultButton()->click();
    ASSERT_EQ(form->shownPage(), form->resultPage());
    // The keys came through the project loader: the stored -3 GPa of the film.
    EXPECT_EQ(form->resultPage()->resultLabel(0)->text().toStdString().rfind("i-Stress field 1: -3", 0), 0u);
    EXPECT_TRUE(form->resultPage()->resultLabel(0)->isVisible());
    const QImage orig = form->resultPage()->picture(0), fresh = form->resultPage()->picture(1);
    ASSERT_FALSE(orig.isNull());
    // The two pictures must differ in mean brightness by more than half a grey level; identical
    // pictures would give 0 and fail.
    EXPECT_GT(std::abs(meanGrey(orig) - meanGrey(fresh)), 0.5);
    test::grabScreenshot(*form, "istress_quarnis_result");
    // the module's export writes the two pictures of the result page
    const std::filesystem::path out = q.dir / "export";
    // The folder is passed as text and needs its closing slash. Loading the files back as images
    // proves that they can be decoded, not merely that they exist.
    ASSERT_TRUE(module->exportResults(out.string() + "/", "before.jpg", "after.jpg"));
    EXPECT_FALSE(QImage(QString::fromStdString((out / "before.jpg").string())).isNull());
    EXPECT_FALSE(QImage(QString::fromStdString((out / "after.jpg").string())).isNull());
    form->close();
    const std::string log = test::readFileBytes(q.dir / "bin" / "quarnis.testlog");
    for (const char* text : {"istress module inputs", "intrinsic stress results"})
        EXPECT_EQ(log.find(text), std::string::npos) << log;
}

// "start series analyzis" after the real load route: four fields, then a
// cancel after the second curve leaves two.
TEST(QuarnisResidualModule, SeriesAnalysisFillsTheFitPage)
{
    QuarnisWithResidualModule q;
    test::loadResidualExample(q);
    TResidualReferenceModuleForm* form = test::shownResidualModuleForm();
    ASSERT_NE(form, nullptr);
    form->curvesButton()->click();
    ASSERT_TRUE(form->curvesPage()->lineCount() == 4);
    // "start stress determination" opens the load page
    ASSERT_TRUE(form->module().curvesPage().startCalculation());
    ASSERT_TRUE(form->loadButton()->isEnabled());
    form->loadButton()->click();
    TLoadPageResidualStressReference* load = form->loadPage();
    ASSERT_EQ(form->shownPage(), load);
    // The series runs to its end inside this click, so the fit page and its four fields can be
    // checked straight away.
    load->seriesButton()->click();
    ASSERT_EQ(form->shownPage(), form->fitPage());
    TResidualStressReferenceFitPageLogic& fit = form->module().fitPage();
    EXPECT_EQ(fit.fieldCount(), 4);
    // The fit comes before the statistics are read, as the Gauss curve checked below is expected
    // to be filled by then.
    form->fitPage()->fitSelection();
    TResultGraphFormular* gauss = form->fitPage()->gaussPage();
    EXPECT_EQ(fit.yieldStatistics().gaussCurve().empty(), false);
    EXPECT_EQ(fit.yieldPoints().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(gauss->label(i)->text().isEmpty());
    EXPECT_EQ(gauss->label(0)->text().left(5), "min: ");
    form->resize(1100, 720);
    test::grabScreenshot(*form, "reference_fit_quarnis_gauss");

    // the user cancels in the program's progress dialog
    auto shown = fit.onFieldsChanged;
    bool clicked = false;
    fit.onFieldsChanged = [&] {
        shown();
        // The handler fires as fields change: with one field it returns, with two it cancels, and
        // the series should stop before a third.
        if (fit.fieldCount() != 2)
            return;
        // test mode shows no window, but the button is there
        TcalcPercentAndTimeForm* dialog = form->statusDialog();
        // Asks isHidden and not isVisible: a child of a window that is not shown is never visible,
        // while isHidden is true only if the button itself was hidden.
        if (dialog && !dialog->Button1->isHidden()) {
            dialog->Button1->click();
            clicked = true;
        }
    };
    form->loadButton()->click();
    EXPECT_EQ(load->startStrelvoSeriesAnalysis(), TCurveSeriesResult::cancelled);
    // Makes sure that the cancel came from the click above and not from some other way out of the
    // series.
    EXPECT_TRUE(clicked);
    // The first run left four fields, so a count of two also shows that a new series replaces the
    // old fields instead of adding to them.
    EXPECT_EQ(fit.fieldCount(), 2);
    // The replacement refers to local variables of this test, so it must be taken out before they
    // go out of scope.
    fit.onFieldsChanged = shown;
    form->close();
}

} // namespace
} // namespace lamivex

#include "app/modules/FlowControl.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/widgets/qt/ProgressDialogQt.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "modules/modulus/qt/MultiPageForm.h"
#include "modules/stress/qt/MeasurementDetailsWindow.h"
#include "modules/stress/qt/ReferenceFitPageForm.h"
#include "modules/stress/qt/ResidualCurvesPage.h"
#include "modules/stress/qt/ResidualReferenceModuleWindow.h"
#include "modules/stress/qt/ResidualSeriesLoadPage.h"
#include "modules/stress/qt/ResultGraphForm.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

// Quarnis as main.cpp composes it, with the residual stress reference module.
struct QuarnisWithResidualModule {
    test::TempDir dir;
    test::ScopedEnv xdg{"XDG_DATA_HOME", dir.path().c_str()};
    std::string exe = (dir / "bin" / "quarnis").string();
    std::unique_ptr<TMainWindow> window;

    QuarnisWithResidualModule()
    {
        setCommandLineParams(std::vector<std::string>{"testmode"});
        std::filesystem::create_directories(dir / "bin");
        TStartUpParts parts = createQuarnisParts(exe);
        parts.createMessageDialog = [] { return IMessageDialogPtr(); };
        parts.referenceStressModule = createResidualStressReferenceModuleWithForm;
        window = std::make_unique<TMainWindow>(exe);
        installQuarnisSettings([w = window.get()] { w->logic().MenuSaveProjectClick(); });
        composeQuarnisPages(*window, parts);
        TSoftwareCreatorQVViewer creator(std::move(parts));
        try {
            creator.createApp(window->startPage());
        } catch (const ProgramTerminated&) {
        }
    }
};

TResidualReferenceModuleForm* openModuleForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TResidualReferenceModuleForm*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

TEST(QuarnisResidualModule, TheExampleOpensTheModuleWithItsFourMeasurements)
{
    QuarnisWithResidualModule q;
    const std::filesystem::path project = q.dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());
    EXPECT_EQ(std::filesystem::path(getFlowControl()->projectinifilename), project);

    // The project type opens module 24 as its own window.
    TResidualReferenceModuleForm* form = openModuleForm();
    ASSERT_NE(form, nullptr);
    EXPECT_GE(form->layerTable()->rowCount(), 1);
    ASSERT_TRUE(form->curvesButton()->isEnabled());
    form->curvesButton()->click();
    TResidualCurvesPage* page = form->curvesPage();
    EXPECT_EQ(form->shownPage(), page);
    EXPECT_EQ(page->lineCount(), 4);

    page->detailButton()->click();
    TMeasurementDetailsWindow* details = page->detailsWindow();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->form()->pages()->count(), 6);
    EXPECT_EQ(details->valueTable()->model()->rowCount(), 5); // four measurements and the average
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

// "start series analyzis" after the real load route: four fields, then a
// cancel after the second curve leaves two.
TEST(QuarnisResidualModule, SeriesAnalysisFillsTheFitPage)
{
    QuarnisWithResidualModule q;
    const std::filesystem::path project = q.dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());
    TResidualReferenceModuleForm* form = openModuleForm();
    ASSERT_NE(form, nullptr);
    form->curvesButton()->click();
    ASSERT_TRUE(form->curvesPage()->lineCount() == 4);
    // "start stress determination" opens the load page
    ASSERT_TRUE(form->module().curvesPage().startCalculation());
    ASSERT_TRUE(form->loadButton()->isEnabled());
    form->loadButton()->click();
    TLoadPageResidualStressReference* load = form->loadPage();
    ASSERT_EQ(form->shownPage(), load);
    load->seriesButton()->click();
    ASSERT_EQ(form->shownPage(), form->fitPage());
    TResidualStressReferenceFitPageLogic& fit = form->module().fitPage();
    EXPECT_EQ(fit.fieldCount(), 4);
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
        if (fit.fieldCount() != 2)
            return;
        // test mode shows no window, but the button is there
        TcalcPercentAndTimeForm* dialog = form->statusDialog();
        if (dialog && !dialog->Button1->isHidden()) {
            dialog->Button1->click();
            clicked = true;
        }
    };
    form->loadButton()->click();
    EXPECT_EQ(load->startStrelvoSeriesAnalysis(), TCurveSeriesResult::cancelled);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(fit.fieldCount(), 2);
    fit.onFieldsChanged = shown;
    form->close();
}

} // namespace
} // namespace lamivex

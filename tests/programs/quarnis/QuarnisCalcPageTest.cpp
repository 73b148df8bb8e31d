// The calculation page in the Quarnis main window: a project loaded through
// the load route reaches the page the standard module hands out, and the
// project writer writes its section back key by key.

#include "QuarnisTestSupport.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "modules/strelvo/StrelvoModule.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "persistence/QVProject.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/HertzContact.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using E = TFieldInputTexts::Edit;

TextList calculationSection(const fs::path& aFile)
{
    auto ini = createDataIniFile(aFile.string());
    ini->setActiveSection("calculation");
    return ini->getSectionValues();
}

struct QuarnisCalcPage : ::testing::Test, test::QuarnisInTestMode {
    TCalcPage* calcPage() { return dynamic_cast<TCalcPage*>(window->logic().getCalcPage().get()); }
};

TEST_F(QuarnisCalcPage, TheHertzExampleShowsItsRegionAndIsWrittenBackKeyByKey)
{
    const fs::path project = writeHertz("hertz.qvp");
    open(project);

    TCalcPage* page = calcPage();
    ASSERT_NE(page, nullptr);
    const double a = examples::THertzContact(examples::TExampleSetup().contact).contactRadius();
    const TRegionInputs r = page->inputs().regionLogic().getValuesInMicroMeter();
    EXPECT_NEAR(r.x1, -2 * a, 1e-9);
    EXPECT_NEAR(r.y2, 2 * a, 1e-9);
    EXPECT_NEAR(r.z2, 3 * a, 1e-9);
    EXPECT_EQ(std::make_tuple(r.xn, r.yn, r.zn), std::make_tuple(41, 41, 31));
    EXPECT_DOUBLE_EQ(page->inputs().getNormalForceValueInNewton(), examples::TExampleSetup().contact.load);
    // The calculation tab shows them.
    TConfigForm* form = quarnisCalcForm(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->regionEdit(2)->text(), "41");
    EXPECT_EQ(form->regionEdit(8)->text(), "31");
    EXPECT_EQ(form->forceEdit(0)->text().toStdString(), toLocalDecimalSeparator("0.01"));
    form->resize(918, 658);
    test::grabScreenshot(*form, "calc-page-hertz");

    // Save as: the page hands its data to the project, the writer writes it.
    const fs::path copy = dir / "hertz-copy.qvp";
    fs::copy_file(project, copy);
    page->saveData2Project();
    TQVIniProjectHandler handler;
    handler.setFile(createDataIniFile(copy.string()));
    handler.saveCalcPageInputs(*getActualProject()->getcalcPageInputs());
    handler.writeToDisk();
    const TextList stored = calculationSection(project);
    ASSERT_GT(stored.size(), 40u);
    EXPECT_EQ(calculationSection(copy), stored);
}

// "quarnis hertz_sphere.qvp": the command line's run loads the project and
// leaves the program open on the calculation page with the region drawn.
// The example is a Strelvo project, so the page shows in the module.
TEST(QuarnisCommandLine, AProjectOnTheCommandLineStaysOpenOnTheCalculationPage)
{
    test::QuarnisInTestMode q([](test::QuarnisInTestMode& aQ) {
        const fs::path project = aQ.writeHertz("hertz_sphere.qvp");
        setCommandLineParams(std::vector<std::string>{project.string(), "testmode"});
    });
    setCommandLineParams(std::vector<std::string>{"testmode"});
    EXPECT_FALSE(q.startEnded);
    EXPECT_FALSE(getAutomaticRunFlag());
    // The run's title is gone once the program is left open.
    EXPECT_EQ(getGuiApplicationTitle(), "Quarnis");
    auto* page = dynamic_cast<TCalcPage*>(q.window->logic().getCalcPage().get());
    ASSERT_NE(page, nullptr);
    const double a = examples::THertzContact(examples::TExampleSetup().contact).contactRadius();
    EXPECT_NEAR(page->inputs().regionLogic().getValuesInMicroMeter().x1, -2 * a, 1e-9);
    ASSERT_EQ(getFlowControl()->getModuleHandler()->getActiveModuleId(), kStrelvoModuleId);
    TStrelvoModuleForm* module = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TStrelvoModuleForm*>(w))
            module = f;
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isVisible());
    EXPECT_EQ(module->pages()->currentIndex(), static_cast<int>(kStrelvoCalcTab));
    auto* form = module->findChild<TConfigForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisibleTo(module));
    EXPECT_EQ(form->regionEdit(2)->text(), "41");
    module->resize(924, 659);
    QApplication::processEvents();
    test::grabScreenshot(*module, "quarnis-command-line-calc-page");
}

} // namespace
} // namespace lamivex

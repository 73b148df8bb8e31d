// The material page in Quarnis, reached through the real load route: the
// Hertz example's substrate, a project with two coating layers handed over
// to the field plot, the project written under a new name and opened
// again, and a project with unreadable and refused inputs.

#include "QuarnisTestSupport.h"
#include "app/application/ErrorHandler.h"
#include "app/modules/FlowControl.h"
#include "app/services/FileAccess.h"
#include "app/services/QVLogger.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"
#include "pages/material/qt/MaterialLineForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

std::size_t count(const std::string& aText, const std::string& aPart)
{
    std::size_t n = 0;
    for (auto at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1))
        ++n;
    return n;
}

// Quarnis started in test mode, with its material page.
struct Quarnis : test::QuarnisInTestMode {
    fs::path hertz(const std::string& aName) { return writeHertz(aName, {21, 1, 11}); }
    void load(const fs::path& aProject) { open(aProject); }
    TMaterialPageForm& page() { return *quarnisMaterialPage(*window); }
};

// Replaces keys of the project's section "material" (the rest stays).
void setMaterialKeys(const fs::path& aProject, const TextList& aKeys)
{
    auto ini = createIniFile(aProject.string());
    ini->setActiveSection("material");
    for (const auto& k : aKeys) {
        const auto eq = k.find('=');
        ini->writeStringValue(k.substr(0, eq), k.substr(eq + 1));
    }
    ini->write2Disk();
}

TEST(QuarnisMaterialPage, TheHertzExampleShowsItsSteelSubstrate)
{
    Quarnis q;
    ASSERT_NE(quarnisMaterialPage(*q.window), nullptr);
    EXPECT_EQ(q.window->pageControl()->widget(materialTab)->findChild<TMaterialPageForm*>(), &q.page());
    // The standard module hands out this page, not the null page.
    EXPECT_EQ(getActualMaterialPage()->getClassName(), "TMaterial");
    q.window->show();
    q.load(q.hertz("hertz.qvp"));
    // The page flow after a load ends on the material page.
    EXPECT_EQ(q.window->getActiveTab(), materialTab);
    EXPECT_TRUE(q.page().isVisible());
    auto* materialButton = q.window->findChild<QPushButton*>("MaterialButton");
    ASSERT_NE(materialButton, nullptr);
    q.window->setActiveTab(graph2DTab);
    materialButton->click();
    EXPECT_EQ(q.window->getActiveTab(), materialTab);
    TMaterialLogic& logic = q.page().logic();
    auto* substrate = q.page().lineForm(0);
    EXPECT_EQ(substrate->materialBox()->currentText(), "steel");
    EXPECT_EQ(logic.getELayerValueInGigaPascal(0), 210);
    EXPECT_EQ(logic.getNyLayerValue(0), 0.3);
    EXPECT_EQ(substrate->emodEdit()->text(), "210");
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(logic.getUseLayerValue(i)) << i;
    ASSERT_NE(getPublicMaterialParam(), nullptr);
    EXPECT_EQ(getPublicMaterialParam()->getUsedLayers(), 0);
    EXPECT_DOUBLE_EQ(getPublicMaterialParam()->getPureEmodValueInGigaPascal(1, 0), 210);
}

TEST(QuarnisMaterialPage, TwoCoatingLayersReachTheFieldPlotAndSurviveAWrite)
{
    Quarnis q;
    const fs::path project = q.hertz("coated.qvp");
    setMaterialKeys(project, {"layer1_s=1", "layer1_h=0.4", "layer1_E=400", "layer1_ny=0.25", "layer2_s=1",
                              "layer2_h=0.6", "layer2_E=300", "layer2_ny=0.2"});
    q.load(project);
    TMaterialLogic& logic = q.page().logic();
    EXPECT_TRUE(q.page().lineForm(1)->useBox()->isChecked());
    EXPECT_TRUE(q.page().lineForm(2)->useBox()->isChecked());
    EXPECT_EQ(q.page().lineForm(2)->emodEdit()->text(), "300");
    TMaterialParam* material = getPublicMaterialParam();
    ASSERT_EQ(material->getUsedLayers(), 2);
    EXPECT_DOUBLE_EQ(material->getPureEmodValueInGigaPascal(2, 0), 300);
    EXPECT_DOUBLE_EQ(material->getPureEmodValueInGigaPascal(3, 0), 210);
    // The field plot sees two layer interfaces, at 0.4 and 1 um.
    GraphComplete* plot = quarnisFieldPlotPage(*q.window);
    ASSERT_NE(plot, nullptr);
    EXPECT_DOUBLE_EQ(plot->getLayerThicknes(1), 0.4);
    EXPECT_DOUBLE_EQ(plot->getLayerThicknes(2), 1.0);
    q.window->resize(1280, 900);
    q.window->show();
    q.window->setActiveTab(materialTab);
    const QImage shot = test::grabScreenshot(*q.window, "quarnis-material-tab");
    const QPoint at = q.page().lineForm(2)->widget()->mapTo(q.window.get(), QPoint(860, 27));
    EXPECT_EQ(shot.pixelColor(at), QColor(Qt::white));

    // Written under a new name through the project file and opened again:
    // the same section and the same page.
    auto ini = createIniFile(project.string());
    logic.saveInputs(*ini);
    const fs::path copy = q.dir / "coated-copy.qvp";
    ini->renameFile(copy.string());
    ini->write2Disk();
    ini->setActiveSection("material");
    const TextList written = ini->getSectionValues();
    q.load(copy);
    auto again = createIniFile(copy.string());
    logic.saveInputs(*again);
    again->setActiveSection("material");
    EXPECT_EQ(again->getSectionValues(), written);
    EXPECT_TRUE(logic.getUseLayerValue(2));
    EXPECT_EQ(logic.getHeightLayerValueInMicroMeter(2), 0.6);
    EXPECT_EQ(getPublicMaterialParam()->getUsedLayers(), 2);
}

TEST(QuarnisMaterialPage, BadInputsAreLoggedOnceAndTheMaterialStays)
{
    Quarnis q;
    q.load(q.hertz("hertz.qvp"));
    const TMaterialParam before(*getPublicMaterialParam());
    const fs::path bad = q.hertz("bad.qvp");
    setMaterialKeys(bad, {"substrat_E=abc", "layer1_ny=0.7", "layer1_h=-1", "layer1_s=1"});
    auto unchanged = [&] {
        EXPECT_EQ(getPublicMaterialParam()->getUsedLayers(), before.getUsedLayers());
        EXPECT_EQ(getPublicMaterialParam()->getEmodArray(), before.getEmodArray());
        EXPECT_EQ(getPublicMaterialParam()->getNyValues(), before.getNyValues());
    };
    // Test mode ends on the first error, after one log line.
    EXPECT_THROW(q.load(bad), ProgramTerminated);
    const std::string unreadable = "Error while reading young's modulus value. substrat_E=abc";
    EXPECT_EQ(count(q.testLog(), unreadable), 1u) << q.testLog();
    unchanged();

    // A run that goes on after errors logs each message once (in a new
    // log): the unreadable modulus, then the first refused line of the
    // hand-over.
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(
        false, createTestLog(q.exe, std::make_shared<TFileAccessUtil>())));
    q.load(bad);
    const std::string log = q.testLog();
    EXPECT_EQ(count(log, unreadable), 1u) << log;
    EXPECT_EQ(count(log, "All poisson's ratio values must be equal to or less than 0.5"), 1u) << log;
    unchanged();
}

} // namespace
} // namespace lamivex

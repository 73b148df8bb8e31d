// The animation parameter page in Quarnis: a project's animation keys are
// read into the page and written back with the animation list, and in a
// scratch mode the page's topography reaches the field plot's strip and
// the surface queries.

#include "QuarnisTestSupport.h"
#include "app/modules/FlowControl.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "data/curves/CurveServices.h"
#include "persistence/QVProject.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/animation/AniInputUnit.h"
#include "views/animation/qt/AnimateParam2.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TextList section(const fs::path& aFile, const std::string& aSection)
{
    auto ini = createDataIniFile(aFile.string());
    ini->setActiveSection(aSection);
    return ini->getSectionValues();
}

struct QuarnisAnimationPage : ::testing::Test, test::QuarnisInTestMode {
    void TearDown() override
    {
        setCurveModeQueries({});
        setTopographyScratchModeQuery(nullptr);
    }
    fs::path hertz(const std::string& aName, int aSteps)
    {
        examples::TExampleSetup setup;
        setup.grid = {11, 1, 6};
        setup.steps = aSteps;
        const fs::path file = dir / aName;
        examples::writeHertzProject(file, setup);
        return file;
    }
    void save(const fs::path& aSource, const fs::path& aTarget)
    {
        fs::copy_file(aSource, aTarget, fs::copy_options::overwrite_existing);
        TQVIniProjectHandler handler;
        handler.setFile(createDataIniFile(aTarget.string()));
        handler.saveAnimationList(getPublicAniList().get());
        handler.writeToDisk();
    }
};

TEST_F(QuarnisAnimationPage, TheHertzExampleKeepsItsAnimationSection)
{
    TAnimateParam2* form = quarnisAnimationPage(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(getActiveAniInputPageLogic().get(), &form->logic());
    EXPECT_EQ(&getActiveAniInput(), static_cast<IAniInput*>(&form->logic()));
    const fs::path project = hertz("hertz.qvp", 3);
    {
        auto ini = createDataIniFile(project.string());
        ini->setActiveSection("animation");
        for (auto [k, v] : {std::pair{"useStandard", "0"},
                            {"lastMode", "1"},
                            {"stepedit", "3"},
                            {"ffrom_value", "0,5"},
                            {"fto_value", "2"},
                            {"direction", "15"}})
            ini->writeStringValue(k, v);
        ini->write2Disk();
    }
    open(project);
    EXPECT_EQ(form->logic().values().units[kFFrom].text, "0,5");
    EXPECT_EQ(form->logic().getLastMode(), START_END_DEFINED);
    const fs::path copy = dir / "hertz-copy.qvp";
    save(project, copy);
    const TextList before = section(project, "animation");
    const TextList after = section(copy, "animation");
    ASSERT_FALSE(before.empty());
    for (const std::string& line : before)
        EXPECT_NE(std::find(after.begin(), after.end(), line), after.end()) << line;
    // The page opens on the start and end values of the loaded list.
    form->logic().initPage();
    EXPECT_EQ(form->logic().view(), TAnimateParamLogic::kStartEndView);
}

TEST_F(QuarnisAnimationPage, AScratchProjectShowsItsProfile)
{
    setCurveModeQueries({[] { return true; }, nullptr, nullptr});
    setTopographyScratchModeQuery([] { return true; });
    const fs::path project = hertz("scratch.qvp", 3);
    {
        // The page of another session writes the scratch keys: a hill in
        // the middle of the line from 0 to 40 µm.
        TAnimateParamLogic writer;
        writer.setAnimationList(std::make_shared<TAnimationList>());
        writer.setMessageReport([](int n, const std::string& t) { ADD_FAILURE() << n << " " << t; });
        writer.values().steps = 3;
        writer.values().x2 = "40";
        auto keys = createMemoryIniFile();
        keys->setData({"[animation]", "withTopo=1", "stepedit=3"});
        writer.loadInputs(*keys);
        writer.openTembrikPage();
        auto topo = createMemoryIniFile();
        topo->setData({"[setup]", "x1=0", "x2=40", "xn=4", "y1=0", "y2=4", "yn=1", "[2]", "0=1", "1=1"});
        ASSERT_TRUE(writer.loadTopographyIni(*topo, "hill.topo"));
        writer.values().x2 = "40";
        writer.OffsetEditChange();
        writer.showSingleSteps(true);
        // A tick of the strip works out the flattened surface.
        writer.indenterMoveTick(300, 50);
        auto ini = createDataIniFile(project.string());
        writer.saveInputs(*ini);
        ini->write2Disk();
    }
    open(project);
    IAniInput& input = getActiveAniInput();
    ASSERT_TRUE(input.aniWithTopoGraphy());
    ASSERT_NE(input.getTopoGraphy(), nullptr);
    // The stacked-plane view's surface follows the topography: the hill at 20 µm.
    EXPECT_LT(input.getSurfaceValueAtXY(20, 0, getPublicAniList()->getAniListSize() - 1, true),
              input.getSurfaceValueAtXY(0, 0, getPublicAniList()->getAniListSize() - 1, true));
    window->resize(1280, 900);
    window->show();
    window->setActiveTab(graph2DTab);
    GraphComplete* plot = quarnisFieldPlotPage(*window);
    ASSERT_NE(plot, nullptr);
    CrossSectionPanel& panel = *plot->crossSections();
    panel.drawTopoLine();
    ASSERT_TRUE(panel.topoImage()->isVisible());
    const QImage strip = panel.topoImage()->pixmap().toImage();
    // The flattened profile in green, the marker in maroon.
    EXPECT_GT(test::colourShare(strip, QColor(0x80, 0, 0)), 0.001);
    EXPECT_GT(test::colourShare(strip, QColor(0, 0x80, 0)), 0.005);
    test::saveScreenshot(strip, "quarnis_scratch_strip");
}

// The page's controls wait for its first show: the start, a project load
// and the logic's changes leave them unmade; the flow control's
// animation-input road shows the page with the values of the loaded list.
TEST_F(QuarnisAnimationPage, ItsControlsAreMadeAtItsFirstShowWithTheLoadedValues)
{
    TAnimateParam2* form = quarnisAnimationPage(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->controlsBuilt());
    const fs::path project = hertz("hertz.qvp", 3);
    {
        auto ini = createDataIniFile(project.string());
        ini->setActiveSection("animation");
        for (auto [k, v] : {std::pair{"useStandard", "0"},
                            {"lastMode", "1"},
                            {"stepedit", "4"},
                            {"ffrom_value", "0,5"},
                            {"fto_value", "2"}})
            ini->writeStringValue(k, v);
        ini->write2Disk();
    }
    open(project);
    EXPECT_EQ(form->logic().values().units[kFFrom].text, "0,5");
    form->logic().initPage();
    EXPECT_FALSE(form->controlsBuilt());
    EXPECT_FALSE(form->isVisible());

    ASSERT_NE(getFlowControl(), nullptr);
    getFlowControl()->TembrikPageFlow(nullptr, nullptr, TFCRecord{});
    EXPECT_TRUE(form->controlsBuilt());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->views()->currentIndex(), 2);
    // The road's start takes the list's first and last steps.
    const auto shows = [edits = form->findChildren<QLineEdit*>()](const std::string& aText) {
        return std::any_of(edits.begin(), edits.end(),
                           [&aText](QLineEdit* e) { return e->text().toStdString() == aText; });
    };
    for (const int row : {kFFrom, kFTo, kRadiusFrom, kRadiusTo}) {
        const std::string& text = form->logic().values().units[static_cast<std::size_t>(row)].text;
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_EQ(form->findChild<QSpinBox*>()->value(), 4);
    test::grabScreenshot(*form, "quarnis_animation_page_first_show");
}

} // namespace
} // namespace lamivex

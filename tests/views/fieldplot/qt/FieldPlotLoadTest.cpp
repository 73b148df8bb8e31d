// A Hertz example project loaded through the project loader into the field
// plot page.

#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TEST(FieldPlotProjectLoad, TheLoadedHertzExampleIsShown)
{
    test::TempDir tmp;
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    auto modules = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
    getApplication()->createSingleTon(nullptr, false, false);
    initPublicValues(2);
    createPublicAniList();
    TFlowControlBasic flow(modules, false);
    const fs::path data = tmp.path() / "data";
    fs::create_directories(data);
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = tmp.path() / "hertz.qvp";
    examples::writeHertzProject(project, setup);

    GraphComplete page;
    page.resize(960, 638);
    page.show();
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
    c.pages = std::make_shared<FieldPlotLoadPages>(page, [&] { return static_cast<IQVField*>(&field); });
    c.flowControl = &flow;
    c.field = &field;
    c.dataFolder = data.string();
    c.isModuleUsed = [](int) { return false; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    TProjectLoader loader(c);
    ASSERT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));

    ASSERT_TRUE(page.logic().fieldWasSet());
    EXPECT_EQ(page.getStressField(), &field);
    EXPECT_TRUE(page.logic().options().xz);
    const QImage shown = page.plotView()->picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GT(test::distinctColours(shown), 30);
    test::grabScreenshot(page, "fieldplot_page_loaded_hertz");

    // Another component of the loaded field changes the picture.
    page.changeFieldValue(0);
    EXPECT_NE(page.plotView()->picture(), shown);
}

} // namespace
} // namespace lamivex

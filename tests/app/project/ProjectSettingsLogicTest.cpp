/*
 * Drives the project settings dialog logic with four recording pages in place of real ones, so the
 * tests need no user interface. Pages and dialog hooks append to one shared log, and the order of
 * its entries is what most checks compare. Opening the dialog loads the pages from the current ini
 * file, OK saves the project and then the pages, and Cancel loads them again. The file in use
 * comes from projectinifilename in the flow control, which outlives a single test and is therefore
 * put back by the fixture.
 */
#include "app/project/ProjectSettingsLogic.h"

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/services/DirectoryAccess.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// A page that keeps one value in its own section and records its calls.
template <class TInterface> class RecordingPage : public TInterface {
public:
    // The page keeps a reference to the log, so the vector must outlive the page.
    RecordingPage(std::string aSection, std::vector<std::string>& aLog)
        : fSection(std::move(aSection)), fLog(aLog)
    {
    }
    void save2ini(IOrvikIniFile& f) override
    {
        fLog.push_back("save " + fSection);
        // The pages share one ini object with a single active section, so each call selects its
        // own section before it reads or writes.
        f.setActiveSection(fSection);
        f.writeStringValue("value", value);
    }
    void loadfromini(IOrvikIniFile& f) override
    {
        fLog.push_back("load " + fSection);
        f.setActiveSection(fSection);
        // The fallback "none" shows that the key was missing, as opposed to a value left over from
        // an earlier load.
        value = f.readStringValue("value", "none");
    }
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }
    std::string value = "none";

private:
    std::string fSection;
    std::vector<std::string>& fLog;
};

class ContourPage : public RecordingPage<IContourPlotSettings> {
public:
    using RecordingPage::RecordingPage;
    float getColorvalueForValue(float v) override { return v; }
};
class ColorPage : public RecordingPage<IUserDefinedColorSettings> {
public:
    using RecordingPage::RecordingPage;
};
class AnimationPage : public RecordingPage<IAnimationSettings> {
public:
    using RecordingPage::RecordingPage;
    bool showRadius() override { return true; }
    double calcValue(double, int) override { return 0; }
    // One step differs from the ten of the null page, so a getter's answer tells which page is
    // behind it.
    int getSteps() override { return 1; }
};
class PanelPage : public RecordingPage<IAnimationPanelSettings> {
public:
    using RecordingPage::RecordingPage;
    TShowValuesRecord getOptions() override { return {}; }
};

class ProjectSettings : public ::testing::Test {
protected:
    ProjectSettings() : xdg("XDG_DATA_HOME", tmp.path().c_str())
    {
        // The application must be installed after XDG_DATA_HOME is redirected and before
        // getApplicationDataDir is asked below, so that default.ini lands in the temporary
        // directory.
        setApplication(std::make_shared<TOrvikApplicationQVViewer>(std::make_shared<TActiveModuleHandler>(),
                                                                   (tmp / "bin" / "quarnis").string()));
        fs::create_directories(getApplicationDataDir());
        defaultIni = fs::path(getApplicationDataDir()) / "default.ini";
        // Only the contour section exists here, so the other three pages read "none" from this
        // file.
        test::writeFileBytes(defaultIni, "[contourplot]\r\nvalue=from default\r\n");
        contour = std::make_shared<ContourPage>("contourplot", log);
        colors = std::make_shared<ColorPage>("userdefinedcolor", log);
        logic = std::make_unique<TProjectSettingsLogic>(
            TProjectSettingsPages{contour, colors, std::make_shared<AnimationPage>("animatesettings", log),
                                  std::make_shared<PanelPage>("anipaneloptions", log)});
        // The hooks write to the same log as the pages, which makes their order relative to loads
        // and saves visible.
        logic->onShow = [this](bool aModal) { log.push_back(aModal ? "show modal" : "show"); };
        logic->onSelect = [this](int aTab) { log.push_back("tab " + std::to_string(aTab)); };
        logic->saveProject = [this] { log.push_back("save project"); };
    }
    // The file name would otherwise still point at a project in a deleted directory when the next
    // test starts.
    ~ProjectSettings() override { getFlowControl()->projectinifilename = "default.ini"; }

    // Declaration order matters: xdg is built from the path of tmp, and log has to exist before
    // the pages that refer to it. Destruction runs the other way round.
    test::TempDir tmp;
    test::ScopedEnv xdg;
    fs::path defaultIni;
    std::vector<std::string> log;
    std::shared_ptr<ContourPage> contour;
    std::shared_ptr<ColorPage> colors;
    std::unique_ptr<TProjectSettingsLogic> logic;
};

const std::vector<std::string> kLoadAll = {"load contourplot", "load userdefinedcolor",
                                           "load animatesettings", "load anipaneloptions"};

TEST_F(ProjectSettings, WithoutProjectShowsDefaultIniAndOkWritesNothing)
{
    logic->showFormular();
    std::vector<std::string> expected = kLoadAll;
    // The pages are filled before the window is shown, so "show" comes last.
    expected.push_back("show");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(contour->value, "from default");

    log.clear();
    contour->value = "edited";
    // With no project open, OK answers false and calls neither the save hook nor a page; the edit
    // stays in the page until the next load.
    EXPECT_FALSE(logic->pressOk());
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(test::readFileBytes(defaultIni), "[contourplot]\r\nvalue=from default\r\n");
    // The next opening shows the file again.
    logic->showFormularModal();
    EXPECT_EQ(contour->value, "from default");
    EXPECT_EQ(log.back(), "show modal");
}

TEST_F(ProjectSettings, OkSavesTheProjectThenWritesThePagesCancelReloads)
{
    const fs::path project = tmp / "p.qvp";
    // There is no contourplot section, so that page falls back to "none" while the colour page
    // finds "blue".
    test::writeFileBytes(project, "[material]\r\nlayers=2\r\n[userdefinedcolor]\r\nvalue=blue\r\n");
    getFlowControl()->projectinifilename = project.string();
    logic->showFormular();
    EXPECT_EQ(colors->value, "blue");
    EXPECT_EQ(contour->value, "none");

    log.clear();
    contour->value = "lines";
    ASSERT_TRUE(logic->pressOk());
    // The project is saved first and the pages write into the file afterwards; in the other order
    // the project save could overwrite what the pages wrote.
    EXPECT_EQ(log, (std::vector<std::string>{"save project", "save contourplot", "save userdefinedcolor",
                                             "save animatesettings", "save anipaneloptions"}));
    IOrvikIniFilePtr written = createIniFile(project.string());
    written->setActiveSection("contourplot");
    EXPECT_EQ(written->readStringValue("value", ""), "lines");
    written->setActiveSection("material");
    // A section that belongs to no page survives, so the pages add to the project file and do not
    // replace it.
    EXPECT_EQ(written->readIntegerValue("layers", 0), 2);

    contour->value = "edited";
    colors->value = "red";
    log.clear();
    logic->pressCancel();
    // Cancel undoes edits by reading the file again: "edited" returns to "lines", the value of the
    // last OK, and not to the older "none".
    EXPECT_EQ(log, kLoadAll);
    EXPECT_EQ(contour->value, "lines");
    EXPECT_EQ(colors->value, "blue");
}

TEST_F(ProjectSettings, SelectorsOpenTheirTabsAndGettersAnswerThePages)
{
    logic->selectAnimationSettings(); // the animation view, not the definition
    logic->selectUserDefinedColorSettings();
    logic->selectContourPlotSettings();
    EXPECT_EQ(log, (std::vector<std::string>{"tab 3", "tab 1", "tab 0"}));
    EXPECT_EQ(logic->getContourPlotSettings(), contour);
    EXPECT_EQ(logic->getUserDefinedColorSettings(), colors);
    EXPECT_EQ(logic->getAnimationSettings()->getSteps(), 1);

    // Without pages of its own the dialog has the null pages.
    TProjectSettingsLogic plain;
    EXPECT_EQ(plain.getAnimationSettings()->getSteps(), 10);
    EXPECT_FLOAT_EQ(plain.getContourPlotSettings()->getColorvalueForValue(0.25f), 0.25f);
}

} // namespace
} // namespace lamivex

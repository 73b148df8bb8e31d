// The navigation logic of the main window: guides, module tabs, the open
// operations and the module chosen for a loaded project.

#include "app/startup/PageNavigation.h"
#include "core/base/Messages.h"

#include <gtest/gtest.h>

#include <set>

namespace lamivex {
namespace {

using Log = std::vector<std::string>;

// Plays the window and the module opener in one object, so the calls to both land in one log and
// their order across the two interfaces can be compared.
class RecordingWindow : public IModuleOpeningWindow, public IModuleOpener {
public:
    Log log;
    void setModuleAutoStart(int id) override { log.push_back("autoStart " + std::to_string(id)); }
    void menuStrelvoClick() override { log.push_back("strelvo"); }
    void menuTembrikClick() override { log.push_back("tembrik"); }
    void menuGradientCharactersClick() override { log.push_back("gradient"); }
    void openFitLayerHeightModule(bool a) override { log.push_back(a ? "fitLayer(1)" : "fitLayer(0)"); }
    void oandpAutoRun() override { log.push_back("oandpAutoRun"); }
    void tembrikAutoRun() override { log.push_back("tembrikAutoRun"); }
    void showInformation(const std::string&, int k) override { log.push_back("info " + std::to_string(k)); }
    void showFirstPage() override { log.push_back("firstPage"); }
    void bringToFront() override { log.push_back("front"); }
    void openModule(int id, TSender s, bool a) override
    {
        // The id is followed by "s" for a sender that is not null and "a" for a set flag: "open
        // 5a" is module 5 without a sender and with the flag.
        log.push_back("open " + std::to_string(id) + (s ? "s" : "") + (a ? "a" : ""));
    }
    void addOpenProc(int, TModuleOpenProc) override {}
};

TEST(PageNavigation, ModuleForTheLoadedProject)
{
    struct Case {
        int mode;
        const char* file;
        bool isNew;
        bool noAutomaticRun;
        Log expected;
    };
    // These are module ids, not project types: type 9 leads to module 18 and type 15 to module 24.
    // Only these four count as used.
    const std::set<int> used = {1, 2, 18, 24};
    const Case cases[] = {
        {1, "/p/a.qvp", false, true, {"strelvo"}},
        {2, "/p/a.qvp", false, true, {"tembrik", "front"}},
        {9, "/p/a.qvp", false, true, {"open 18", "front"}},
        {15, "/p/a.qvp", false, true, {"open 24", "front"}},
        {0, "/p/a.qvp", false, true, {"firstPage", "front"}},
        {0, "default.ini", true, true, {"front"}},
        {7, "/p/a.qvp", false, true, {"front"}},
        {13, "/p/a.qvp", false, true, {"front"}},
        // With the extension tests on, an old evaluation file starts Strelvo.
        {0, "/p/a.qvop", false, false, {"autoStart 1", "strelvo"}},
        {0, "/p/a.qvtembrik", true, false, {"autoStart 2", "tembrik", "info 8", "front"}},
        {0, "/p/a.qvp", false, false, {"oandpAutoRun", "firstPage", "front"}},
    };
    for (const Case& c : cases) {
        // A new window for each row, so that every log starts empty.
        RecordingWindow w;
        TModuleChoice choice;
        choice.projectType = c.mode;
        choice.projectFile = c.file;
        choice.newProject = c.isNew;
        choice.noAutomaticRun = c.noAutomaticRun;
        choice.isModuleUsed = [&](int id) { return used.count(id) != 0; };
        openModuleForProject(choice, w, w);
        // The whole log is compared, so an additional call or a changed order fails as well.
        EXPECT_EQ(w.log, c.expected) << c.mode << " " << c.file;
    }
}

TEST(PageNavigation, GuidesOnlyAfterStartUpAndTabsByIndex)
{
    std::vector<int> guides;
    // The handler refers to a local vector, so the subscription has to end with this scope.
    ScopedSubscription sub(messageBus().subscribe<TGuideMsg>([&](TGuideMsg& m) {
        guides.push_back(m.shortID);
        EXPECT_FALSE(m.guideText->empty());
    }));
    // The flag says whether start-up is over. Guide 23 is held back by false, 99 has no guide at
    // all, and only 24 is sent.
    sendPageGuide(23, false);
    sendPageGuide(24, true);
    sendPageGuide(99, true);
    EXPECT_EQ(guides, std::vector<int>{24});
    ASSERT_NE(findPageGuide(25), nullptr);
    EXPECT_EQ(findPageGuide(25)->guideText.size(), 4u);

    std::vector<int> errors;
    ScopedSubscription err(
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m.fNumber); }));
    int activated = 0;
    TModuleTabs tabs([&](const INativeTabSheetPtr&) { ++activated; });
    // An assigned tab counts even with a null sheet: selecting 1 activates it, while 7 was never
    // assigned and reports error 189 instead.
    tabs.assignTab(1, nullptr);
    tabs.selectModule(1);
    tabs.selectModule(7);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(errors, std::vector<int>{189});

    RecordingWindow w;
    EXPECT_TRUE(runModuleOpenOperation("openGlimvarModule", w, nullptr));
    EXPECT_TRUE(runModuleOpenOperation("openResidualStressReferenceModule", w, nullptr));
    // An unknown operation name is answered with false and leaves no trace in the log.
    EXPECT_FALSE(runModuleOpenOperation("openNothing", w, nullptr));
    EXPECT_EQ(w.log, (Log{"open 5a", "open 24"}));
    // Pins the size of the operation table; adding or removing an operation means changing this
    // number.
    EXPECT_EQ(moduleOpenOperations().size(), 28u);
}

} // namespace
} // namespace lamivex

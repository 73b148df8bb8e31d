// A long use of Quarnis: the examples opened one after another through the
// load road, no message on the way.

#include "QuarnisResidualSupport.h"
#include "app/project/ViewerLaunch.h"
#include "app/startup/ResultNavigation.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "views/animation/AnimationPlayer.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Every numbered message, error log line and information sent on the bus.
struct TMessageWatch {
    std::vector<std::string> seen;
    ScopedSubscription numbers{messageBus().subscribe<TErrorNumberMsg>(
        [this](TErrorNumberMsg& m) { seen.push_back(std::to_string(m.fNumber) + " " + m.fAddText); })};
    ScopedSubscription log{messageBus().subscribe<TLogData>([this](TLogData& d) {
        if (d.fLevel == logLevelError || d.fMessage.rfind("Information ", 0) == 0)
            seen.push_back(d.fMessage);
    })};
};

struct TExample {
    std::string name;
    std::function<void(const fs::path&)> write;
};

std::vector<TExample> theExamples()
{
    using namespace examples;
    return {
        {kHertzProject, [](const fs::path& p) { writeHertzProject(p, cubeExampleSetup()); }},
        {kHertzPlaneProject, [](const fs::path& p) { writeHertzProject(p, planeExampleSetup()); }},
        {kIStressProject, [](const fs::path& p) { writeHertzProject(p, iStressExampleSetup()); }},
        {kScratchProject, [](const fs::path& p) { writeHertzProject(p, scratchExampleSetup()); }},
        {kResidualProject, [](const fs::path& p) { writeResidualReferenceProject(p); }},
    };
}

void withAllModules(TStartUpParts& aParts)
{
    test::withStressModules(aParts);
    aParts.tembrikModule = createTembrikModuleWithForm;
}

// Every view the result bar offers, each shown as a user clicks it; the
// field plots on their last plane position and the animation panel on its
// last frame.
void visitEveryView(TMainWindow& aWindow)
{
    TResultNavigationBar* bar = aWindow.navigationBar();
    ASSERT_NE(bar, nullptr);
    for (int v = 1; v <= kResultViewCount; ++v) {
        if (!bar->button(v)->isEnabled())
            continue;
        QTest::mouseClick(bar->button(v), Qt::LeftButton);
        QApplication::processEvents();
    }
    auto lastPosition = [](GraphComplete* aPlot) {
        if (!aPlot)
            return;
        QComboBox* positions = aPlot->valueSelection()->positionBox();
        if (positions->count() > 0) {
            positions->setCurrentIndex(positions->count() - 1);
            emit positions->activated(positions->count() - 1);
        }
    };
    lastPosition(quarnisFieldPlotPage(aWindow));
    if (TAnimationPanelForm* panel = quarnisAnimationPanel(aWindow); panel && panel->player().hasList()) {
        lastPosition(panel->graph2D());
        panel->setFrame(panel->player().size());
    }
    QApplication::processEvents();
}

TEST(QuarnisLongUse, SwitchingToAProjectOfAnotherGridOrStepCountShowsNoMessage)
{
    test::QuarnisInTestMode q({}, withAllModules);
    setProcessStarter(
        [](const std::string&, const std::vector<std::string>&, const std::string&) { return true; });
    q.window->resize(1280, 900);
    q.window->show();
    const auto all = theExamples();
    std::vector<fs::path> projects;
    for (const TExample& e : all) {
        projects.push_back(q.dir / e.name);
        e.write(projects.back());
    }
    // The switches the long run showed the message on, and each pair both ways.
    const std::vector<std::pair<int, int>> switches = {{0, 3}, {3, 4}, {1, 3}, {3, 0}, {4, 2},
                                                       {2, 1}, {0, 1}, {1, 4}, {4, 0}};
    for (const auto& [from, to] : switches) {
        SCOPED_TRACE(all[static_cast<std::size_t>(from)].name + " -> " +
                     all[static_cast<std::size_t>(to)].name);
        q.openInModule(projects[static_cast<std::size_t>(from)]);
        q.window->logic().closeModule();
        visitEveryView(*q.window);
        // The next project is loaded from the module window's menu.
        q.openInModule(projects[static_cast<std::size_t>(from)]);
        TMessageWatch watch;
        // Test mode ends the program on an error.
        try {
            q.openInModule(projects[static_cast<std::size_t>(to)]);
        } catch (const ProgramTerminated&) {
        }
        q.window->logic().closeModule();
        visitEveryView(*q.window);
        EXPECT_EQ(watch.seen, std::vector<std::string>{});
    }
    setProcessStarter({});
}

} // namespace
} // namespace lamivex

// A long use of Quarnis: the examples opened one after another through the
// load road, no message on the way.

#include "QuarnisExampleSupport.h"
#include "app/startup/ResultNavigation.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "views/animation/AnimationPlayer.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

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

std::vector<test::TExampleProject> theExamples()
{
    using namespace examples;
    return {
        {kHertzProject, [](const fs::path& p) { writeHertzProject(p, cubeExampleSetup()); }},
        {kHertzPlaneProject, [](const fs::path& p) { writeHertzProject(p, planeExampleSetup()); }},
        {kIStressProject, test::writeIStressExample},
        {kScratchProject, test::writeScratchExample},
        {kResidualProject, writeResidualReferenceProject},
    };
}

using test::withAllModules;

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
        // As a user types it: the panel draws the frame.
        panel->frameSpin()->setValue(panel->frameSpin()->maximum());
    }
    QApplication::processEvents();
}

TEST(QuarnisLongUse, SwitchingToAProjectOfAnotherGridOrStepCountShowsNoMessage)
{
    test::QuarnisOverExamples over(theExamples());
    test::QuarnisInTestMode& q = over.q;
    const auto& all = over.examples;
    const std::vector<fs::path>& projects = over.projects;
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
}

// The resident memory of this process, in KiB, once the allocator gave
// back what it holds free.
long residentKiB()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// How long the soak runs: in the suite a few rounds; scripts/soak.sh asks
// for minutes through LAMIVEX_SOAK_SECONDS.
double soakSeconds()
{
    const char* text = std::getenv("LAMIVEX_SOAK_SECONDS");
    return text ? std::atof(text) : 0.0;
}

// Growth allowed between the Hertz example loaded after the first round
// (every view built and its caches filled) and loaded again at the end. A
// leaked field of one load (megabytes) passes it within a few rounds of the
// long run.
constexpr long kMemoryMarginKiB = 16 * 1024;

TEST(QuarnisLongUse, SoakOverTheExamplesShowsNoMessageKeepsItsMemoryAndEndsOnExit)
{
    test::QuarnisOverExamples over(theExamples());
    test::QuarnisInTestMode& q = over.q;
    const auto& all = over.examples;
    const std::vector<fs::path>& projects = over.projects;
    TMessageWatch watch;
    std::mt19937 random(89);
    const double seconds = soakSeconds();
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int switches = 0;
    auto load = [&](std::size_t i) {
        SCOPED_TRACE(all[i].name + " at switch " + std::to_string(switches + 1));
        try {
            q.openInModule(projects[i]);
            q.window->logic().closeModule();
            visitEveryView(*q.window);
            // The program's event loop deletes what was handed to
            // deleteLater (e.g. the main window layout's finished
            // animations) between clicks; processEvents() alone never does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } catch (const ProgramTerminated&) {
            watch.seen.push_back("the program ended at " + all[i].name);
        }
        ++switches;
    };
    long firstKiB = 0, lastKiB = 0;
    // Each example three times a round, in an order of the fixed seed; the
    // suite runs two rounds.
    for (int round = 0; (round < 2 || elapsed() < seconds) && watch.seen.empty(); ++round) {
        std::vector<std::size_t> order;
        for (int k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < projects.size(); ++i)
                order.push_back(i);
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i : order)
            load(i);
        // Each round ends on the Hertz example, so that the rounds' memory
        // compares like with like.
        load(0);
        lastKiB = residentKiB();
        if (round == 0)
            firstKiB = lastKiB;
        if (seconds > 0)
            std::printf("soak round %d: %d switches, %ld KiB\n", round + 1, switches, lastKiB);
    }

    // Project -> Exit ends the event loop with every window closed.
    const test::TExitOutcome exit = test::exitThroughTheProjectMenu(*q.window);
    const int status = exit.status;
    const bool stuck = exit.stuck;
    bool hidden = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        hidden = hidden && !w->isVisible();
    std::printf("soak: %d switches in %.0f s, %zu messages, memory %ld KiB after the Hertz example after "
                "the first round, %ld KiB after it at the end, exit %s\n",
                switches, elapsed(), watch.seen.size(), firstKiB, lastKiB,
                !stuck && status == 0 && hidden ? "clean" : "not clean");
    EXPECT_EQ(watch.seen, std::vector<std::string>{});
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer freed memory waits in its quarantine until that
    // is full, so resident size grows with every round whatever the program
    // keeps: there the leak check stands for this comparison.
    (void)firstKiB;
#else
    EXPECT_LE(lastKiB - firstKiB, kMemoryMarginKiB);
#endif
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(hidden);
}

} // namespace
} // namespace lamivex

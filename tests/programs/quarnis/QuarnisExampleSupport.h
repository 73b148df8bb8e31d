#pragma once

// Quarnis with every module, the module examples written as projects, and
// the program ended through Project > Exit as a user ends it.

#include "QuarnisResidualSupport.h"

#include "app/project/ViewerLaunch.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex::test {

inline void withAllModules(TStartUpParts& aParts)
{
    withStressModules(aParts);
    aParts.tembrikModule = createTembrikModuleWithForm;
}

inline void writeIStressExample(const std::filesystem::path& aProject)
{
    examples::writeHertzProject(aProject, examples::iStressExampleSetup());
}

inline void writeScratchExample(const std::filesystem::path& aProject)
{
    examples::writeHertzProject(aProject, examples::scratchExampleSetup());
}

inline void writeHertzExample(const std::filesystem::path& aProject)
{
    examples::writeHertzProject(aProject, examples::TExampleSetup{});
}

// An example project: its file name and how it is written.
struct TExampleProject {
    std::string name;
    std::function<void(const std::filesystem::path&)> write;
};

// The examples written into aDir; their files in aExamples' order.
inline std::vector<std::filesystem::path> writeExamples(const std::filesystem::path& aDir,
                                                        const std::vector<TExampleProject>& aExamples)
{
    std::vector<std::filesystem::path> projects;
    for (const TExampleProject& e : aExamples) {
        projects.push_back(aDir / e.name);
        e.write(projects.back());
    }
    return projects;
}

// Quarnis with every module over aExamples written into its folder, its
// window shown at 1280 x 900, viewers started as nothing: where the long
// runs over the examples start.
struct QuarnisOverExamples {
    QuarnisInTestMode q{{}, withAllModules};
    std::vector<TExampleProject> examples;
    std::vector<std::filesystem::path> projects;

    explicit QuarnisOverExamples(std::vector<TExampleProject> aExamples) : examples(std::move(aExamples))
    {
        setProcessStarter(
            [](const std::string&, const std::vector<std::string>&, const std::string&) { return true; });
        q.window->resize(1280, 900);
        q.window->show();
        projects = writeExamples(q.dir.path(), examples);
    }
    ~QuarnisOverExamples() { setProcessStarter({}); }
};

// Project > Exit triggered from the event loop; the loop is ended by force
// (stuck) when it still runs after 10 s.
struct TExitOutcome {
    int status = -1;
    bool stuck = false;
};

inline TExitOutcome exitThroughTheProjectMenu(QWidget& aMainWindow)
{
    TExitOutcome out;
    auto* exitAction = aMainWindow.findChild<QAction*>("MenuExit");
    if (!exitAction) {
        ADD_FAILURE() << "no MenuExit";
        return out;
    }
    QTimer::singleShot(0, exitAction, &QAction::trigger);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&out] {
        out.stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);
    out.status = QApplication::exec();
    return out;
}

} // namespace lamivex::test

#pragma once
// Quarnis as the program composes it, started in test mode in a folder of
// its own, with the Hertz example written there and opened through the
// shell's load route: the start the program's page tests share.

#include "app/modules/FlowControl.h"
#include "app/services/DirectoryAccess.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lamivex::test {

struct QuarnisInTestMode {
    TempDir dir;
    ScopedEnv xdg{"XDG_DATA_HOME", dir.path().c_str()};
    std::string exe = (dir / "bin" / "quarnis").string();
    std::unique_ptr<TMainWindow> window;
    // Whether test mode ended the start, and with which status.
    bool startEnded = false;
    int startStatus = -1;

    // aBeforeStart runs once the program's folder exists and before the
    // start, e.g. to write a settings file the start reads; aModules
    // replaces absent modules by real ones, as the program does;
    // aBeforePages runs on the window before its pages are composed;
    // aAfterPages on the parts once they are.
    explicit QuarnisInTestMode(const std::function<void(QuarnisInTestMode&)>& aBeforeStart = {},
                               const std::function<void(TStartUpParts&)>& aModules = {},
                               const std::function<void(TMainWindow&)>& aBeforePages = {},
                               const std::function<void(TStartUpParts&)>& aAfterPages = {})
    {
        setCommandLineParams(std::vector<std::string>{"testmode"});
        // As the program's start does.
        installProjectModeQueries();
        std::filesystem::create_directories(dir / "bin");
        if (aBeforeStart)
            aBeforeStart(*this);
        TStartUpParts parts = createQuarnisParts(exe);
        if (aModules)
            aModules(parts);
        parts.createMessageDialog = [] { return IMessageDialogPtr(); };
        window = std::make_unique<TMainWindow>(exe);
        installQuarnisSettings([w = window.get()] { w->logic().MenuSaveProjectClick(); });
        if (aBeforePages)
            aBeforePages(*window);
        composeQuarnisPages(*window, parts);
        if (aAfterPages)
            aAfterPages(parts);
        TSoftwareCreatorQVViewer creator(std::move(parts));
        // Test mode ends the start once the command line is evaluated.
        try {
            creator.createApp(window->startPage());
        } catch (const ProgramTerminated& t) {
            startEnded = true;
            startStatus = t.status;
        }
    }

    // The program's settings file, its folder made.
    std::filesystem::path settingsFile() const
    {
        const std::filesystem::path file =
            std::filesystem::path(
                TDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", exe).getApplicationDataDir()) /
            "lamvxo.ini";
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    // The Hertz example of one step on the given grid, as aName in the folder.
    std::filesystem::path writeHertz(const std::string& aName, examples::TExampleGrid aGrid = {})
    {
        examples::TExampleSetup setup;
        setup.grid = aGrid;
        setup.steps = 1;
        const std::filesystem::path project = dir / aName;
        examples::writeHertzProject(project, setup);
        return project;
    }
    // Opens the project with the main window's pages in front: the Strelvo
    // module, which a Strelvo project (as the Hertz example) opens, is
    // closed again.
    void open(const std::filesystem::path& aProject)
    {
        openInModule(aProject);
        TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
        if (handler && handler->getActiveModuleId() == kStrelvoModuleId)
            window->logic().closeModule();
    }
    // Opens the project as the user does: its module, if any, in front.
    void openInModule(const std::filesystem::path& aProject)
    {
        window->logic().loadProjectWithName(aProject.string(), true, false, std::string());
    }
    std::string testLog() const { return readFileBytes(dir / "bin" / "quarnis.testlog"); }
};

} // namespace lamivex::test

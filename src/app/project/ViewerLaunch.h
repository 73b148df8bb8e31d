#pragma once
// The start of the tomography viewer Varnel for the current project. The 3D
// multi-graph view asks on the bus whether the viewer is offered and requests
// its start; the receiver checks the field, makes sure the project on screen
// is the one stored in its file and starts the program beside Quarnis's own
// with the absolute project path as its only argument. Programs are started
// directly (never through a shell) by an installable process starter.

#include "core/base/MessageBus.h"

#include <functional>
#include <string>
#include <vector>

namespace lamivex {

struct TDadoVuruOpenMsg {
    std::string fProjectName; // not used by the receiver
    int fFieldType = 0;
    int fFieldDimension = 0;
    const void* fHandle = nullptr;
};

struct TDadoVuruCheckMsg {
    bool fWithDadoVuru = false;
};

bool sendDadoVuruCheckMsg();
void sendDadoVuruOpenMsg(const std::string& aProjectName, int aFieldType, int aFieldDimension,
                         const void* aHandle);

// Starts a program detached with the argument list; false when it could not.
using TProcessStarter = std::function<bool(const std::string& aProgram, const std::vector<std::string>& aArgs,
                                           const std::string& aWorkingDir)>;
void setProcessStarter(TProcessStarter aStarter);

constexpr int kMsgProgramNotFound = 193;
constexpr int kMsgProgramNotStarted = 2102;
constexpr int kMsgViewerNeeds3DField = 2101;
constexpr int kMsgProjectNotSavedForViewer = 135;

class TFileOpener {
public:
    explicit TFileOpener(std::string aFileName) : fFilename(std::move(aFileName)) {}
    TFileOpener& setParameters(std::vector<std::string> aParams)
    {
        fParams = std::move(aParams);
        return *this;
    }
    TFileOpener& setDirectory(std::string aDir)
    {
        fDir = std::move(aDir);
        return *this;
    }
    // A missing program is reported as 193 with its name and not started.
    // Answers whether the program was started.
    bool open(bool aCheckIfFileExists) const;

private:
    std::string fFilename;
    std::vector<std::string> fParams;
    std::string fDir;
};

// The program name of the viewer beside Quarnis's own.
inline const std::string kVarnelProgramName = "varnel";

// What the receiver needs of the main window.
struct TViewerLaunchContext {
    // The project on screen; the flow control's project file when empty.
    std::function<std::string()> projectFile;
    // Saves the project to a file; answers whether it was written.
    std::function<bool()> saveProjectToFile;
    // The yes/no question before a new project is saved (6 yes, 7 no); the
    // program's yes/no dialog when empty, answered no while modal dialogs
    // are not allowed.
    std::function<int(const std::string& aText, const std::string& aCaption)> askYesNo;
    // Quarnis's program folder; the flow control's program directory when empty.
    std::string programFolder;
};

class TViewerLaunchReceiver {
public:
    explicit TViewerLaunchReceiver(TViewerLaunchContext aContext = {});
    // Starts aStartViewer only with a project that is stored in its file.
    void ensureProjectSavedForViewer(const std::function<void(const std::string&)>& aStartViewer);
    void startVarnel(const std::string& aProjectFile);

private:
    void handleOpen(TDadoVuruOpenMsg& aMsg);

    TViewerLaunchContext fContext;
    ScopedSubscription fOpen;
    ScopedSubscription fCheck;
};

} // namespace lamivex

#include "app/project/ViewerLaunch.h"

#include "app/modules/FlowControl.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <filesystem>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

namespace {
struct TProcessStarterHolder {
    TProcessStarter starter;
};
} // namespace

void setProcessStarter(TProcessStarter aStarter)
{
    programContext().state<TProcessStarterHolder>().starter = std::move(aStarter);
}

bool sendDadoVuruCheckMsg()
{
    TDadoVuruCheckMsg msg;
    messageBus().send(msg);
    return msg.fWithDadoVuru;
}

void sendDadoVuruOpenMsg(const std::string& aProjectName, int aFieldType, int aFieldDimension,
                         const void* aHandle)
{
    TDadoVuruOpenMsg msg{aProjectName, aFieldType, aFieldDimension, aHandle};
    messageBus().send(msg);
}

bool TFileOpener::open(bool aCheckIfFileExists) const
{
    std::error_code ec;
    if (aCheckIfFileExists && !fs::is_regular_file(fFilename, ec)) {
        reportInputError(kMsgProgramNotFound, fFilename);
        return false;
    }
    const auto& starter = programContext().state<TProcessStarterHolder>().starter;
    return starter && starter(fFilename, fParams, fDir);
}

TViewerLaunchReceiver::TViewerLaunchReceiver(TViewerLaunchContext aContext)
    : fContext(std::move(aContext)),
      fOpen(messageBus().subscribe<TDadoVuruOpenMsg>([this](TDadoVuruOpenMsg& m) { handleOpen(m); })),
      fCheck(messageBus().subscribe<TDadoVuruCheckMsg>([](TDadoVuruCheckMsg& m) { m.fWithDadoVuru = true; }))
{
}

void TViewerLaunchReceiver::handleOpen(TDadoVuruOpenMsg& aMsg)
{
    if (aMsg.fFieldType != 0 || aMsg.fFieldDimension < 3) {
        showInputError(kMsgViewerNeeds3DField);
        return;
    }
    ensureProjectSavedForViewer([this](const std::string& f) { startVarnel(f); });
}

void TViewerLaunchReceiver::ensureProjectSavedForViewer(
    const std::function<void(const std::string&)>& aStartViewer)
{
    auto project = [this] {
        return fContext.projectFile ? fContext.projectFile() : getFlowControl()->projectinifilename;
    };
    if (project() == "default.ini") {
        const int answer =
            fContext.askYesNo
                ? fContext.askYesNo(
                      "The data will be presented in an external app. Therefore the project has "
                      "to be saved to a file first. Do you want to save the project data now?",
                      "save project")
                : 7;
        // The viewer reads the file, so it starts only with a stored project.
        if (answer != kModalResultYes)
            return;
        const bool saved = fContext.saveProjectToFile && fContext.saveProjectToFile();
        if (!saved || project() == "default.ini") {
            showInputError(kMsgProjectNotSavedForViewer, "The viewer needs the project in a file.");
            return;
        }
    }
    aStartViewer(project());
}

void TViewerLaunchReceiver::startVarnel(const std::string& aProjectFile)
{
    std::string folder = fContext.programFolder;
    if (folder.empty())
        folder = getFlowControl()->getProgramDirectory();
    const fs::path program = fs::absolute(fs::path(folder) / kVarnelProgramName);
    const fs::path project = fs::absolute(aProjectFile);
    TFileOpener(program.string()).setParameters({project.string()}).open(true);
}

} // namespace lamivex

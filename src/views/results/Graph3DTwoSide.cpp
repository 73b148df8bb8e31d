/*
 * Starts the Doralin program on the project file. startDoralin reads the stored start context,
 * uses the flow control for what is not set there, and passes its start function to the save road,
 * which decides whether and with which file it runs.
 */
#include "views/results/Graph3DTwoSide.h"

#include "app/modules/FlowControl.h"
#include "app/project/ViewerLaunch.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

#include <filesystem>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

void setDoralinStartContext(TDoralinStartContext aContext)
{
    programContext().state<TDoralinStartContext>() = std::move(aContext);
}

namespace {

bool isExecutableFile(const fs::path& aFile)
{
    // With an error_code the file queries do not throw; a missing file or unreadable status simply
    // answers false.
    std::error_code ec;
    if (!fs::is_regular_file(aFile, ec))
        return false;
    const fs::perms p = fs::status(aFile, ec).permissions();
    return !ec &&
           (p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

} // namespace

bool startDoralin()
{
    const TDoralinStartContext& ctx = programContext().state<TDoralinStartContext>();
    const std::string folder =
        ctx.programFolder ? ctx.programFolder() : getFlowControl()->getProgramDirectory();
    // Stays false when saveRoad never calls start. The lambda holds references to locals here, so
    // saveRoad must call it before returning and not keep it for later.
    bool started = false;
    auto start = [&](const std::string& aProject) {
        std::error_code ec;
        const fs::path program = fs::absolute(fs::path(folder) / kDoralinProgramName, ec);
        if (ec || !isExecutableFile(program)) {
            reportInputError(kMsgProgramNotFound, program.string());
            return;
        }
        const fs::path project = fs::absolute(aProject, ec);
        const fs::path cwd = fs::current_path(ec);
        started = TFileOpener(program.string())
                      .setParameters({project.string()})
                      .setDirectory(cwd.string())
                      .open(false);
        if (!started)
            reportInputError(kMsgProgramNotStarted, program.string());
    };
    if (ctx.saveRoad)
        ctx.saveRoad(start);
    else
        start(getFlowControl()->projectinifilename);
    return started;
}

} // namespace lamivex

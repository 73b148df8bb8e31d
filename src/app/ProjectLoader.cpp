/*
 * Hands a request to open a project file to the loader installed in the program context, or logs
 * the file name when there is none.
 */
#include "app/ProjectLoader.h"

#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {
struct TProjectLoaderState {
    TProjectLoader loader;
};
} // namespace

void setProjectLoader(TProjectLoader aLoader)
{
    programContext().state<TProjectLoaderState>().loader = std::move(aLoader);
}

void runProjectLoader(const std::string& aFileName, const IModuleOpenerPtr& aOpener, bool aAllowModuleOpening)
{
    // Runs on a copy, so a loader that installs another one does not destroy the function being
    // executed.
    const TProjectLoader loader = programContext().state<TProjectLoaderState>().loader;
    if (loader)
        loader(aFileName, aOpener, aAllowModuleOpening);
    else
        logDebug("loading project " + aFileName + " (no project loader installed)");
}

} // namespace lamivex

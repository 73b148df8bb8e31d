/*
 * Keeps one replaceable load function in the program context and passes load requests to it.
 */
#include "app/project/ProjectLoadRoute.h"

#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {
struct TProjectLoadRouteState {
    TProjectLoadRoute loader;
};
} // namespace

void setProjectLoadRoute(TProjectLoadRoute aLoader)
{
    programContext().state<TProjectLoadRouteState>().loader = std::move(aLoader);
}

void runProjectLoadRoute(const std::string& aFileName, const IModuleOpenerPtr& aOpener,
                         bool aAllowModuleOpening)
{
    // Works on a copy, so a loader that calls setProjectLoadRoute while it runs does not destroy
    // the function being executed.
    const TProjectLoadRoute loader = programContext().state<TProjectLoadRouteState>().loader;
    if (loader)
        loader(aFileName, aOpener, aAllowModuleOpening);
    else
        logDebug("loading project " + aFileName + " (no project loader installed)");
}

} // namespace lamivex

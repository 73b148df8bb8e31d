/*
 * Keeps an error flag that a reported error sets and the reset before a load clears, and builds
 * the data folder from environment variables, taking a variable only when it holds an absolute
 * path.
 */
#include "data/curves/CurveLoadErrorHandler.h"

#include "core/base/Messages.h"

#include <cstdlib>

namespace lamivex {

void TCurveErrorHandlerSingle::resetBeforeLoad()
{
    fErrorOccurred = false;
    resetErrorState();
}

void TCurveErrorHandlerSingle::addErrorWithNumber(int aNumber, const std::string& aMsg)
{
    fErrorOccurred = true;
    showInputError(aNumber, aMsg);
}

namespace {
// An absolute folder without the trailing delimiter; empty when unusable.
std::string absoluteFolder(const char* value)
{
    if (!value || value[0] != '/')
        return std::string();
    std::string folder(value);
    // The size test stops at a single slash: "/data//" becomes "/data", while "//" ends as "/",
    // which the return turns into the empty text.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder == "/" ? std::string() : folder;
}
} // namespace

std::string TSystemDirAccess::getPureApplicationDataDir()
{
    std::string base = absoluteFolder(std::getenv("XDG_DATA_HOME"));
    if (base.empty()) {
        const std::string home = absoluteFolder(std::getenv("HOME"));
        if (home.empty())
            return std::string();
        base = home + "/.local/share";
    }
    return base + "/Orvik/";
}

bool isCurveFeatureImplemented()
{
    return true;
}

} // namespace lamivex

/*
 * Picks the folder for read-only data: an absolute override folder from the environment, then the
 * installed tree's share folder, then the program's own folder.
 */
#include "app/services/DataLocations.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& aPath)
{
    std::error_code ec;
    return fs::is_directory(aPath, ec);
}

fs::path installedDataDir(const std::string& aExeDir)
{
    // Purely textual: "/opt/q/bin" or "/opt/q/bin/" gives "/opt/q/share/lamivex", with no symbolic
    // link resolved.
    return (fs::path(aExeDir) / kInstalledDataDir).lexically_normal();
}

} // namespace

bool isInstalledProgramFolder(const std::string& aExeDir)
{
    return !aExeDir.empty() && isFolder(installedDataDir(aExeDir));
}

std::string findReadOnlyDataDir(const std::string& aExeDir)
{
    if (const char* env = std::getenv(kDataDirEnvironment); env && *env) {
        const fs::path dir(env);
        if (dir.is_absolute() && isFolder(dir))
            return dir.lexically_normal().string();
    }
    if (aExeDir.empty())
        return std::string();
    if (isInstalledProgramFolder(aExeDir))
        return installedDataDir(aExeDir).string();
    fs::path own = fs::path(aExeDir).lexically_normal();
    // "/opt/q/" has an empty last element, so its parent "/opt/q" is the same folder.
    if (!own.has_filename() && own.has_parent_path())
        own = own.parent_path(); // drop the trailing "/"
    return own.string();
}

} // namespace lamivex

#include "app/services/HelpPages.h"

#include "app/services/DataLocations.h"

#include <filesystem>

namespace lamivex {

namespace fs = std::filesystem;

namespace {
bool isFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
} // namespace

std::string findHelpPage(const std::string& aExeDir, const std::string& aPage)
{
    if (aExeDir.empty())
        return std::string();
    // The read-only data folder first: an override, or an installed tree.
    if (const std::string data = findReadOnlyDataDir(aExeDir); !data.empty()) {
        const fs::path inData = fs::path(data) / aPage;
        if (isFile(inData))
            return inData.string();
    }
    const fs::path dir = fs::path(aExeDir).lexically_normal();
    fs::path candidate = dir / aPage;
    if (isFile(candidate))
        return candidate.string();
    // The program in a "lamvexo" sub-folder: the installation's folder.
    fs::path stripped;
    for (const auto& part : dir)
        if (part != "lamvexo")
            stripped /= part;
    candidate = stripped / aPage;
    if (stripped != dir && isFile(candidate))
        return candidate.string();
    return std::string();
}

} // namespace lamivex

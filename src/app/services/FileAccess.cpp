/*
 * Creates folders and removes files on disk, passing failures on as filesystem_error.
 */
#include "app/services/FileAccess.h"

#include <filesystem>

namespace lamivex {

void TFileAccessUtil::createDirsIfNeeded(const std::string& dir, bool /*doLog*/)
{
    // The parent of a bare file name is empty; there is nothing to create then.
    if (!dir.empty())
        std::filesystem::create_directories(std::filesystem::path(dir));
}

void TFileAccessUtil::removeFile(const std::string& name)
{
    std::error_code ec;
    std::filesystem::path p(name);
    // Without this, remove would delete an empty folder.
    if (std::filesystem::is_directory(p, ec))
        return;
    std::filesystem::remove(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw std::filesystem::filesystem_error("cannot remove file", p, ec);
}

} // namespace lamivex

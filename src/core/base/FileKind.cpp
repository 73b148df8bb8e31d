/*
 * Sorts a path by its file status into a readable kind, and joins path and kind into message text
 * such as "/tmp/p (a FIFO)".
 */
#include "core/base/FileKind.h"

#include <filesystem>

namespace lamivex {

std::string specialFileKind(const std::string& aPath)
{
    if (aPath.empty())
        return {};
    std::error_code ec;
    // The error_code form reports failure without throwing; a path that does not exist ends in the
    // empty text as well.
    const auto status = std::filesystem::status(aPath, ec);
    if (ec)
        return {};
    switch (status.type()) {
    case std::filesystem::file_type::directory:
        return "a folder";
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return "a device";
    case std::filesystem::file_type::socket:
        return "a socket";
    default:
        return {};
    }
}

std::string specialFileText(const std::string& aPath, const std::string& aKind)
{
    return aPath + " (" + aKind + ")";
}

} // namespace lamivex

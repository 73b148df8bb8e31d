/*
 * Splits names purely as text, without asking the file system. Two searches carry it all: the last
 * delimiter bounds the folder, and extensionDot finds the dot that counts. The type tests at the
 * end go through hasFileExt, which compares the whole extension, so "a.jpg.bak" is no JPEG file.
 */
#include "core/base/FileNameHelpers.h"

#include "core/base/TextHelpers.h"

namespace lamivex {

namespace {
// All three count on every platform: "C:notes.txt" splits into "C:" and "notes.txt".
constexpr std::string_view kDelimiters = "\\/:";

// Position of the extension's dot, or npos.
std::size_t extensionDot(std::string_view aName)
{
    const auto dot = aName.find_last_of('.');
    if (dot == std::string_view::npos)
        return dot;
    const auto delim = aName.find_last_of(kDelimiters);
    // A dot before the last delimiter belongs to a folder: in "a.b/c" the dot is at 1 and the
    // delimiter at 3, so there is no extension.
    return (delim != std::string_view::npos && delim > dot) ? std::string_view::npos : dot;
}
} // namespace

std::string extractFileExt(std::string_view aName)
{
    const auto dot = extensionDot(aName);
    return dot == std::string_view::npos ? std::string() : std::string(aName.substr(dot));
}

// Joined with extractFileName's result this gives the name back unchanged, since both cut at the
// same delimiter.
std::string extractFilePath(std::string_view aName)
{
    const auto delim = aName.find_last_of(kDelimiters);
    return delim == std::string_view::npos ? std::string() : std::string(aName.substr(0, delim + 1));
}

std::string extractFileName(std::string_view aName)
{
    const auto delim = aName.find_last_of(kDelimiters);
    return std::string(delim == std::string_view::npos ? aName : aName.substr(delim + 1));
}

// Without an extension the dot is npos and substr returns the whole name. A name like "/home/.ini"
// is all extension and leaves "/home/".
std::string removeFileExt(std::string_view aName)
{
    return std::string(aName.substr(0, extensionDot(aName)));
}

// A name without an extension simply gets aExtension appended.
std::string changeFileExt(std::string_view aName, std::string_view aExtension)
{
    return removeFileExt(aName) + std::string(aExtension);
}

bool hasFileExt(std::string_view aName, std::string_view aExtension)
{
    const auto dot = extensionDot(aName);
    // The npos test comes first because substr would throw for that position; a name without a dot
    // matches no extension, not even an empty one.
    return dot != std::string_view::npos && sameTextIgnoringCase(aName.substr(dot), aExtension);
}

bool isJpegFile(std::string_view aName)
{
    return hasFileExt(aName, ".jpg") || hasFileExt(aName, ".jpeg");
}
bool isPngFile(std::string_view aName)
{
    return hasFileExt(aName, ".png");
}
bool isBmpFile(std::string_view aName)
{
    return hasFileExt(aName, ".bmp");
}
bool isEmfFile(std::string_view aName)
{
    return hasFileExt(aName, ".emf");
}
bool isPdfFile(std::string_view aName)
{
    return hasFileExt(aName, ".pdf");
}
bool isTxtFile(std::string_view aName)
{
    return hasFileExt(aName, ".txt");
}
bool isAscFile(std::string_view aName)
{
    return hasFileExt(aName, ".asc");
}
bool isQvfFile(std::string_view aName)
{
    return hasFileExt(aName, ".qvf");
}
bool isQvtembrikFile(std::string_view aName)
{
    return hasFileExt(aName, ".qvtembrik");
}
bool isQvpFile(std::string_view aName)
{
    return hasFileExt(aName, ".qvp");
}
bool isIniFile(std::string_view aName)
{
    return hasFileExt(aName, ".ini");
}
bool isQvopFile(std::string_view aName)
{
    return hasFileExt(aName, ".qvop");
}
bool isQvprofFile(std::string_view aName)
{
    return hasFileExt(aName, ".qvprof");
}

} // namespace lamivex

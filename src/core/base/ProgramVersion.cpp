// The build hands the project version to this file alone, so a new version
// recompiles one file.
#include "core/base/ProgramVersion.h"

#include <array>
#include <cstddef>

#ifndef LAMIVEX_VERSION
#error "the build names the project version"
#endif

namespace lamivex {

std::string programVersionText()
{
    return LAMIVEX_VERSION;
}

TProgramVersionNumbers programVersionNumbers()
{
    // "major[.minor[.patch[.tweak]]]", as CMake takes a project version.
    std::array<int, 4> parts{};
    std::size_t part = 0;
    for (const char c : programVersionText()) {
        if (c == '.') {
            if (++part == parts.size())
                break;
        } else if (c >= '0' && c <= '9') {
            parts[part] = parts[part] * 10 + (c - '0');
        }
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace lamivex

// Shared pieces of the fuzz targets: the input as ini lines, and which
// inputs a target leaves out because they only cost time.
#pragma once

#include "core/base/TextHelpers.h"
#include "data/fields/Topography.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lamivex::fuzz {

// The input split at its line feeds.
inline TextList toLines(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const char* const end = text + size;
    TextList lines;
    if (size == 0)
        return TextList(1);
    for (;;) {
        const void* feed = std::memchr(text, '\n', static_cast<std::size_t>(end - text));
        const char* stop = feed ? static_cast<const char*>(feed) : end;
        lines.emplace_back(text, stop);
        if (!feed)
            return lines;
        text = stop + 1;
    }
}

// A topography line costs its reader (and the writer and the second read)
// a point each, with or without heights: lines of up to kFedLinePoints
// points and counts beyond the reader's limit (refused at once) are fed,
// the counts between are not.
constexpr int kFedLinePoints = 1000;

inline bool asksForALongLine(IOrvikIniFile& ini)
{
    for (const std::string& name : ini.getSectionNames()) {
        if (!sameTextIgnoringCase(name, "topoline") && !startsWithIgnoringCase(name, "anilist_topoline_"))
            continue;
        ini.setActiveSection(name);
        const int steps = ini.readIntegerValue("steps", 0);
        if (steps > kFedLinePoints && steps <= TTopography::kMaxLinePoints)
            return true;
    }
    return false;
}

} // namespace lamivex::fuzz

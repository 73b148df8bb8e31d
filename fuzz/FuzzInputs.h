// Shared pieces of the fuzz targets: the input as ini lines, and which
// inputs a target leaves out because they only cost time.
#pragma once

#include "core/base/TextHelpers.h"
#include "data/fields/Topography.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>

namespace lamivex::fuzz {

// The input split at its line feeds.
inline TextList toLines(const std::uint8_t* data, std::size_t size)
{
    TextList lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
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

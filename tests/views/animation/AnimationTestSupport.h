/*
 * Gives the tests here a logic wired to its own step list, with message numbers collected in
 * errors and infos, and helpers for ini data and temporary paths that need no fixed file.
 */
#pragma once
// A logic in a chosen mode with its messages recorded.

#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimateParamLogic.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace lamivex::test {

struct TAnimationFixture {
    explicit TAnimationFixture(bool aScratch = false)
    {
        // This query is shared by the whole program, unlike the logic's own one below it: the
        // fixture built last decides for both if two are alive, and the destructor of either
        // clears it.
        setTopographyScratchModeQuery([aScratch] { return aScratch; });
        logic.setScratchModeQuery([aScratch] { return aScratch; });
        logic.setAnimationList(list);
        logic.setMessageReport([this](int n, const std::string&) { errors.push_back(n); });
        logic.setInformationReport([this](int n, const std::string&) { infos.push_back(n); });
    }
    ~TAnimationFixture() { setTopographyScratchModeQuery(nullptr); }

    std::shared_ptr<TAnimationList> list = std::make_shared<TAnimationList>();
    TAnimateParamLogic logic;
    std::vector<int> errors;
    std::vector<int> infos;
};

// A folder of this process alone (the two separator runs go in parallel).
inline std::filesystem::path processTempPath(const std::string& aName)
{
    // The path is built but not created; making and removing it is left to the caller.
    return std::filesystem::temp_directory_path() / (aName + "_" + std::to_string(::getpid()));
}

inline IOrvikIniFilePtr iniFromText(const std::string& aText)
{
    auto ini = createMemoryIniFile();
    TextList lines;
    std::istringstream in(aText);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ini->setData(lines);
    return ini;
}

} // namespace lamivex::test

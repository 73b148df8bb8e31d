#include "persistence/RecentProjects.h"

#include "core/base/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace lamivex {

namespace {

const char* const kSection = "last_projects";
const char* const kCountKey = "project_count";
const std::string kKeyPrefix = "project_";

// The indexes i below aCount of the keys "project_<i>" (written as
// std::to_string writes them, so that reading the key finds it), ascending
// and each once.
std::vector<long long> storedEntryIndexes(const IOrvikIniFile& ini, long long aCount)
{
    std::vector<long long> indexes;
    for (const std::string& key : ini.getSectionKeys()) {
        if (key.size() <= kKeyPrefix.size() ||
            !sameTextIgnoringCase(key.substr(0, kKeyPrefix.size()), kKeyPrefix))
            continue;
        long long index = 0;
        const char* first = key.data() + kKeyPrefix.size();
        const char* last = key.data() + key.size();
        auto res = std::from_chars(first, last, index);
        if (res.ec == std::errc() && res.ptr == last && index >= 0 && index < aCount &&
            std::to_string(index) == std::string(first, last))
            indexes.push_back(index);
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

} // namespace

void TRecentProjects::addProject(const std::string& aName, int aMaxProjects)
{
    if (aName == "default.ini")
        return;
    fProjectList.erase(std::remove_if(fProjectList.begin(), fProjectList.end(),
                                      [&](const std::string& e) { return sameTextIgnoringCase(e, aName); }),
                       fProjectList.end());
    fProjectList.insert(fProjectList.begin(), aName);
    const std::size_t maximum = static_cast<std::size_t>(std::max(aMaxProjects, 0));
    if (fProjectList.size() > maximum)
        fProjectList.resize(maximum);
}

void TRecentProjects::save2ini(IOrvikIniFile& iniSave) const
{
    iniSave.setActiveSection(kSection);
    iniSave.deleteSection();
    iniSave.writeIntegerValue(kCountKey, static_cast<int>(fProjectList.size()));
    for (std::size_t i = 0; i < fProjectList.size(); ++i)
        iniSave.writeStringValue(kKeyPrefix + std::to_string(i), fProjectList[i]);
}

void TRecentProjects::loadFromIni(IOrvikIniFile& iniLoad, int aMaxProjects)
{
    iniLoad.setActiveSection(kSection);
    const long long count = iniLoad.readIntegerValue(kCountKey, 0);
    // Entries 0 ... count-1 are added from the last to the first. Missing ones
    // read as the empty name, and adding the same name again in a row changes
    // nothing: a run of missing entries is one empty name. So only the keys
    // that exist are walked, never the numeric range between them.
    const std::vector<long long> stored = storedEntryIndexes(iniLoad, count);
    long long next = count - 1; // the highest index not added yet
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        if (*it < next)
            addProject("", aMaxProjects);
        addProject(iniLoad.readStringValue(kKeyPrefix + std::to_string(*it), ""), aMaxProjects);
        next = *it - 1;
    }
    if (next >= 0)
        addProject("", aMaxProjects);
}

void TRecentProjects::loadFromIni(const std::string& fileName, int aMaxProjects)
{
    IOrvikIniFilePtr ini = createSettingsIniFile(fileName);
    loadFromIni(*ini, aMaxProjects);
    ini->freeFile();
}

} // namespace lamivex

#include "persistence/RecentProjects.h"

#include <algorithm>
#include <charconv>

namespace lamivex {

namespace {

const char* const kSection = "last_projects";
const char* const kCountKey = "project_count";
const std::string kKeyPrefix = "project_";

bool sameTextIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The highest i of the keys "project_<i>" in the active section, or -1.
long long highestEntryIndex(const IOrvikIniFile& ini)
{
    long long highest = -1;
    for (const std::string& key : ini.getSectionKeys()) {
        if (key.size() <= kKeyPrefix.size() ||
            !sameTextIgnoringCase(key.substr(0, kKeyPrefix.size()), kKeyPrefix))
            continue;
        long long index = 0;
        const char* first = key.data() + kKeyPrefix.size();
        const char* last = key.data() + key.size();
        auto res = std::from_chars(first, last, index);
        if (res.ec == std::errc() && res.ptr == last && index >= 0)
            highest = std::max(highest, index);
    }
    return highest;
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
    long long count = iniLoad.readIntegerValue(kCountKey, 0);
    // Entries beyond the last stored key all read as the empty name, and
    // adding the same name again in a row changes nothing: one of them is
    // enough, however large the stored count is.
    count = std::min(count, highestEntryIndex(iniLoad) + 2);
    for (long long i = count - 1; i >= 0; --i)
        addProject(iniLoad.readStringValue(kKeyPrefix + std::to_string(i), ""), aMaxProjects);
}

void TRecentProjects::loadFromIni(const std::string& fileName, int aMaxProjects)
{
    IOrvikIniFilePtr ini = createSettingsIniFile(fileName);
    loadFromIni(*ini, aMaxProjects);
    ini->freeFile();
}

} // namespace lamivex

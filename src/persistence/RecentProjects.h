#pragma once
// The most recently used project files, most recent first, kept in the
// section "last_projects" of the main settings file.

#include "persistence/ini/OrvikIniFile.h"

#include <string>
#include <vector>

namespace lamivex {

class TRecentProjects {
public:
    TRecentProjects() = default;

    // Puts aName at the top. "default.ini" (exactly) is never listed; an
    // entry equal without regard to case is replaced; at most aMaxProjects
    // entries stay.
    void addProject(const std::string& aName, int aMaxProjects);
    const std::vector<std::string>& getProjects() const { return fProjectList; }

    // Rewrites "last_projects" in the open file; nothing goes to disk.
    void save2ini(IOrvikIniFile& iniSave) const;
    // Opens the named settings file, adds its entries (oldest first, so
    // entry 0 ends on top) and frees it without writing.
    void loadFromIni(const std::string& fileName, int aMaxProjects);
    // The same for a file that is already open.
    void loadFromIni(IOrvikIniFile& iniLoad, int aMaxProjects);

private:
    std::vector<std::string> fProjectList;
};

} // namespace lamivex

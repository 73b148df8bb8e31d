#pragma once
// Table-driven access to one ini section: a list of load/save entries run
// in list order.

#include "persistence/ini/OrvikLoadSaveEntry.h"

#include <string>
#include <vector>

namespace lamivex {

class TOrvikIniAccess {
public:
    TOrvikIniAccess() = default;

    void setSection(const std::string& aSection) { fSection = aSection; }
    const std::string& getSection() const { return fSection; }
    void addEntry(IOrvikLoadSaveEntryPtr aEntry);

    // Makes the section active and lets every entry load itself.
    void load(IOrvikIniFile& aIniLoad);
    // Makes the section active, deletes it first when aClearSection is
    // true, and lets every entry save itself.
    void save(IOrvikIniFile& aIniSave, bool aClearSection);

private:
    std::vector<IOrvikLoadSaveEntryPtr> fData;
    std::string fSection;
};

} // namespace lamivex

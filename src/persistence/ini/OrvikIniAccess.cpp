#include "persistence/ini/OrvikIniAccess.h"

namespace lamivex {

void TOrvikIniAccess::addEntry(IOrvikLoadSaveEntryPtr aEntry)
{
    if (aEntry)
        fData.push_back(std::move(aEntry));
}

void TOrvikIniAccess::load(IOrvikIniFile& aIniLoad)
{
    aIniLoad.setActiveSection(fSection);
    for (const auto& e : fData)
        e->load(aIniLoad);
}

void TOrvikIniAccess::save(IOrvikIniFile& aIniSave, bool aClearSection)
{
    aIniSave.setActiveSection(fSection);
    if (aClearSection)
        aIniSave.deleteSection();
    for (const auto& e : fData)
        e->save(aIniSave);
}

} // namespace lamivex

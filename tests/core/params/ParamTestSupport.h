#pragma once
// Ini helpers of the parameter tests.

#include "persistence/ini/OrvikIniFile.h"

#include <string>

namespace lamivex::test {

// The stored text of a key, or "<missing>".
inline std::string raw(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aKey)
{
    aIni.setActiveSection(aSection);
    return aIni.valueExists(aKey) ? aIni.readStringValue(aKey, "") : "<missing>";
}

} // namespace lamivex::test

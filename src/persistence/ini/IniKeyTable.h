#pragma once
// One list of a section's keys for both directions. A section names each key
// once, with its value, its default and its factor, in a function template
// that runs with a TIniKeySaver (writes the values in list order into the
// active section) or a TIniKeyLoader (reads them; a missing or unreadable
// key gives its default). kSaving tells the two apart where a key is only
// written or only read.

#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <string>

namespace lamivex {

// An integer written in the floating-point form: the nearest integer, or
// aDefault when the stored text is no number or lies outside 32 bits.
std::int32_t readIntegerFromFloat(const IOrvikIniFile& ini, const std::string& aKey, std::int32_t aDefault);

class TIniKeySaver {
public:
    static constexpr bool kSaving = true;
    explicit TIniKeySaver(IOrvikIniFile& aIni) : fIni(aIni) {}

    void boolean(const std::string& aKey, bool aValue, bool = false) { fIni.writeBooleanValue(aKey, aValue); }
    void integer(const std::string& aKey, std::int32_t aValue, std::int32_t = 0)
    {
        fIni.writeIntegerValue(aKey, aValue);
    }
    // The file holds value x aFactor; the default is in the file's unit.
    void real(const std::string& aKey, double aValue, double = 0, double aFactor = 1)
    {
        fIni.writeDoubleValue(aKey, aValue * aFactor);
    }
    void text(const std::string& aKey, const std::string& aValue, const std::string& = {})
    {
        fIni.writeStringValue(aKey, aValue);
    }
    // A whole number in the floating-point form.
    void integerAsReal(const std::string& aKey, std::int32_t aValue, std::int32_t = 0)
    {
        fIni.writeDoubleValue(aKey, aValue);
    }

    IOrvikIniFile& file() { return fIni; }

private:
    IOrvikIniFile& fIni;
};

class TIniKeyLoader {
public:
    static constexpr bool kSaving = false;
    explicit TIniKeyLoader(const IOrvikIniFile& aIni) : fIni(aIni) {}

    void boolean(const std::string& aKey, bool& aValue, bool aDefault = false)
    {
        aValue = fIni.readBooleanValue(aKey, aDefault);
    }
    void integer(const std::string& aKey, std::int32_t& aValue, std::int32_t aDefault = 0)
    {
        aValue = fIni.readIntegerValue(aKey, aDefault);
    }
    void real(const std::string& aKey, double& aValue, double aDefault = 0, double aFactor = 1)
    {
        aValue = fIni.readDoubleValue(aKey, aDefault) / aFactor;
    }
    void text(const std::string& aKey, std::string& aValue, const std::string& aDefault = {})
    {
        aValue = fIni.readStringValue(aKey, aDefault);
    }
    void integerAsReal(const std::string& aKey, std::int32_t& aValue, std::int32_t aDefault = 0)
    {
        aValue = readIntegerFromFloat(fIni, aKey, aDefault);
    }

    const IOrvikIniFile& file() const { return fIni; }

private:
    const IOrvikIniFile& fIni;
};

} // namespace lamivex

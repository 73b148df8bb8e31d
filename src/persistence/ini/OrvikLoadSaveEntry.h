#pragma once
// Load/save entries: one ini key bound to one value of a form or logic
// object. Each works on the active section of the file it is given.

#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IOrvikLoadSaveEntry {
public:
    virtual ~IOrvikLoadSaveEntry() = default;
    virtual void save(IOrvikIniFile& aIniSave) = 0;
    virtual void load(IOrvikIniFile& aIniLoad) = 0;
};

using IOrvikLoadSaveEntryPtr = std::shared_ptr<IOrvikLoadSaveEntry>;

// What an entry needs of a length edit with units: its value in micrometres.
class IUnitEditMeter {
public:
    virtual ~IUnitEditMeter() = default;
    virtual double getInMicroMeter() const = 0;
    virtual void setInMicroMeter(double aValue) = 0;
};

// What an entry needs of a check box: its tick state.
class ICheckBoxState {
public:
    virtual ~ICheckBoxState() = default;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool aChecked) = 0;
};

class TLoadSaveEntryBoolean : public IOrvikLoadSaveEntry {
public:
    using WriteProc = std::function<void(bool)>;
    using ReadFunc = std::function<bool()>;

    TLoadSaveEntryBoolean(std::string aKey, WriteProc aWriteProc, ReadFunc aReadFunc, bool aDefaultValue);

    // Reads the key (default when absent or unreadable) into the target.
    void load(IOrvikIniFile& aIniLoad) override;
    // Writes the target's current value.
    void save(IOrvikIniFile& aIniSave) override;

private:
    WriteProc fWriteProc;
    ReadFunc fReadFunc;
    std::string fKey;
    bool fDefault;
};

class TLoadSaveEntryDouble : public IOrvikLoadSaveEntry {
public:
    using WriteProc = std::function<void(double)>;
    using ReadFunc = std::function<double()>;

    // The file holds value × aSaveFac; aDefaultValue is in the file's unit.
    // Raises std::invalid_argument for a factor of 0 or one that is no
    // finite number.
    TLoadSaveEntryDouble(std::string aKey, WriteProc aWriteProc, ReadFunc aReadFunc, double aDefaultValue,
                         double aSaveFac);

    void load(IOrvikIniFile& aIniLoad) override;
    void save(IOrvikIniFile& aIniSave) override;

private:
    WriteProc fWriteProc;
    ReadFunc fReadFunc;
    std::string fKey;
    double fDefault;
    double fSaveFac;
};

// A double entry on a length edit, in micrometres. The entry does not own
// the edit, which must outlive it.
class TLoadSaveEntryUnitEditMeter : public TLoadSaveEntryDouble {
public:
    TLoadSaveEntryUnitEditMeter(std::string aKey, IUnitEditMeter& aUnitEdit, double aDefaultValue,
                                double aSaveFac);
};

// A boolean entry on a check box's tick state. The entry does not own the
// box, which must outlive it.
class TLoadSaveEntryCheckBox : public TLoadSaveEntryBoolean {
public:
    TLoadSaveEntryCheckBox(std::string aKey, ICheckBoxState& aCheckBox, bool aDefaultValue);
};

} // namespace lamivex

/*
 * Moves single values between an ini file and the objects that hold them. Loading reads a key from
 * the file's active section and hands the result to the write callback; saving writes what the
 * read callback returns under the same key. The unit edit and check box entries only supply
 * callbacks. The caller selects the section first.
 */
#include "persistence/ini/OrvikLoadSaveEntry.h"

#include <cmath>
#include <stdexcept>

namespace lamivex {

TLoadSaveEntryBoolean::TLoadSaveEntryBoolean(std::string aKey, WriteProc aWriteProc, ReadFunc aReadFunc,
                                             bool aDefaultValue)
    : fWriteProc(std::move(aWriteProc)), fReadFunc(std::move(aReadFunc)), fKey(std::move(aKey)),
      fDefault(aDefaultValue)
{
}

void TLoadSaveEntryBoolean::load(IOrvikIniFile& aIniLoad)
{
    fWriteProc(aIniLoad.readBooleanValue(fKey, fDefault));
}

void TLoadSaveEntryBoolean::save(IOrvikIniFile& aIniSave)
{
    aIniSave.writeBooleanValue(fKey, fReadFunc());
}

TLoadSaveEntryDouble::TLoadSaveEntryDouble(std::string aKey, WriteProc aWriteProc, ReadFunc aReadFunc,
                                           double aDefaultValue, double aSaveFac)
    : fWriteProc(std::move(aWriteProc)), fReadFunc(std::move(aReadFunc)), fKey(std::move(aKey)),
      fDefault(aDefaultValue), fSaveFac(aSaveFac)
{
    // Load divides by the factor, so 0 or a non-finite one would lose the value. The message uses
    // fKey because aKey has already been moved from.
    if (aSaveFac == 0 || !std::isfinite(aSaveFac))
        throw std::invalid_argument("save factor of '" + fKey + "' must be a non-zero number");
}

void TLoadSaveEntryDouble::load(IOrvikIniFile& aIniLoad)
{
    // The default is divided too, being in the file's unit: with a factor of 0.001, a default of 5
    // reaches the target as 5000.
    fWriteProc(aIniLoad.readDoubleValue(fKey, fDefault) / fSaveFac);
}

void TLoadSaveEntryDouble::save(IOrvikIniFile& aIniSave)
{
    aIniSave.writeDoubleValue(fKey, fReadFunc() * fSaveFac);
}

TLoadSaveEntryUnitEditMeter::TLoadSaveEntryUnitEditMeter(std::string aKey, IUnitEditMeter& aUnitEdit,
                                                         double aDefaultValue, double aSaveFac)
    : TLoadSaveEntryDouble(
          std::move(aKey), [edit = &aUnitEdit](double v) { edit->setInMicroMeter(v); },
          [edit = &aUnitEdit] { return edit->getInMicroMeter(); }, aDefaultValue, aSaveFac)
{
}

TLoadSaveEntryCheckBox::TLoadSaveEntryCheckBox(std::string aKey, ICheckBoxState& aCheckBox,
                                               bool aDefaultValue)
    : TLoadSaveEntryBoolean(
          std::move(aKey), [box = &aCheckBox](bool v) { box->setChecked(v); },
          [box = &aCheckBox] { return box->isChecked(); }, aDefaultValue)
{
}

} // namespace lamivex

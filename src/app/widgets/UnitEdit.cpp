// Unit lists, unit fitting and ini keys of the unit edits.
#include "app/widgets/UnitEdit.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>

namespace lamivex {

const TUnitQuantity& stressQuantity()
{
    static const TUnitQuantity q{{"TPa", "GPa", "MPa", "kPa", "Pa"}, 1, 3, 0};
    return q;
}
const TUnitQuantity& energyQuantity()
{
    static const TUnitQuantity q{{"kJ", "J", "mJ", "\u00b5J", "nJ"}, 3, 3, 0};
    return q;
}
const TUnitQuantity& loadQuantity()
{
    static const TUnitQuantity q{{"kN", "N", "mN", "\u00b5N", "nN", "pN", "fN"}, 1, 3, 0};
    return q;
}
const TUnitQuantity& meterQuantity()
{
    static const TUnitQuantity q{{"m", "mm", "\u00b5m", "nm", "pm", "fm"}, 2, 3, 0};
    return q;
}
const TUnitQuantity& areaQuantity()
{
    static const TUnitQuantity q{{"m\u00b2", "mm\u00b2", "\u00b5m\u00b2", "nm\u00b2"}, 2, 6, 0};
    return q;
}
const TUnitQuantity& speedQuantity()
{
    static const TUnitQuantity q{{"m/s", "mm/s", "\u00b5m/s", "nm/s"}, 2, 3, 6};
    return q;
}

namespace {

double scaleByPowerOfTen(double aValue, int aExponent)
{
    return aExponent >= 0 ? aValue * powerOfTen(aExponent) : aValue / powerOfTen(-aExponent);
}

} // namespace

TFittedValue fitValueToUnitIndex(double aValue, int aIndex, int aCount, int aFactor)
{
    double v = aValue;
    int i = aIndex;
    while (std::fabs(v) >= powerOfTen(aFactor) && i > 0) {
        v = scaleByPowerOfTen(v, -aFactor);
        --i;
    }
    while (std::fabs(v) < 1 && v != 0 && i < aCount - 1) {
        v = scaleByPowerOfTen(v, aFactor);
        ++i;
    }
    return {v, i};
}

int unitSelectorWidth(int aExtraWidth, int aScreenDpi)
{
    return 51 + aExtraWidth + (aScreenDpi > 96 ? 8 : 0);
}

TUnitEditComp::TUnitEditComp(const TUnitQuantity& aQuantity, std::unique_ptr<IUnitEditGUI> aGui,
                             std::unique_ptr<TFloatEditComp> aEdit)
    : fGui(std::move(aGui)), fEdit(std::move(aEdit))
{
    fEdit->setValue(0);
    fillUnitList(aQuantity);
}

void TUnitEditComp::fillUnitList(const TUnitQuantity& aQuantity)
{
    fGui->setUnitItems(aQuantity.units);
    fStandardCBIndex = aQuantity.standardIndex;
    setComboIndex(fStandardCBIndex);
    fUnitFactor = aQuantity.unitFactor;
    fGui->setSelectorWidth(unitSelectorWidth(aQuantity.extraSelectorWidth, fGui->getScreenDpi()));
}

int TUnitEditComp::getComboIndex()
{
    return fGui->getComboIndex();
}

void TUnitEditComp::setComboIndex(int aIndex)
{
    const int count = static_cast<int>(fGui->getUnitItems().size());
    fGui->setComboIndex(aIndex >= 0 && aIndex < count ? aIndex : fStandardCBIndex);
}

double TUnitEditComp::getValueInStandardUnit()
{
    int i = getComboIndex();
    if (i < 0)
        i = fStandardCBIndex;
    return scaleByPowerOfTen(fEdit->getValue(), (fStandardCBIndex - i) * fUnitFactor);
}

void TUnitEditComp::setValueInStandardUnit(double aValue)
{
    setEditAndComboText(formatFloatGeneral(aValue), fStandardCBIndex);
}

std::string TUnitEditComp::getEditText()
{
    return formatFloatGeneral(fEdit->getValue());
}

void TUnitEditComp::setEditText(const std::string& aText)
{
    fEdit->setValue(strToFloatAnySeparator(aText));
}

void TUnitEditComp::setEditAndComboText(const std::string& aText, int aIndex)
{
    setComboIndex(aIndex);
    setEditText(aText);
    fitValueToUnit();
}

void TUnitEditComp::copyValues(TUnitEditComp& aFrom)
{
    setEditAndComboText(aFrom.getEditText(), aFrom.getComboIndex());
}

void TUnitEditComp::fitValueToUnit()
{
    int i = getComboIndex();
    if (i < 0)
        i = fStandardCBIndex;
    const int count = static_cast<int>(fGui->getUnitItems().size());
    const TFittedValue fitted = fitValueToUnitIndex(fEdit->getValue(), i, count, fUnitFactor);
    if (fitted.index != i)
        fGui->setComboIndex(fitted.index);
    fEdit->setValue(fitted.value);
}

void TUnitEditComp::loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                const std::string& aName, const std::string& aDefText, int aDefUnit)
{
    aIniLoad.setActiveSection(aSection);
    const std::string text = aIniLoad.readStringValue(aName + "_value", aDefText);
    const int unit = aIniLoad.readIntegerValue(aName + "_unit", aDefUnit);
    setEditAndComboText(text, unit);
}

void TUnitEditComp::saveToIni(IOrvikIniFile& aIniSave, const std::string& aSection, const std::string& aName)
{
    aIniSave.setActiveSection(aSection);
    aIniSave.writeStringValue(aName + "_value", getEditText());
    aIniSave.writeIntegerValue(aName + "_unit", getComboIndex());
}

void TUnitEditComp::setCaller(IDecimalEditCaller* aCaller, int aCompIdx)
{
    fCaller = aCaller;
    fCompIndex = aCompIdx;
    fEdit->setCaller(aCaller, aCompIdx);
}

void TUnitEditComp::unitComboSelect()
{
    if (fCaller)
        fCaller->decimalEditChanged(fCompIndex);
}

void TUnitEditComp::enable()
{
    fEdit->setEnabled(true);
    fGui->setEnabled(true);
}

void TUnitEditComp::disable()
{
    fEdit->setEnabled(false);
    fGui->setEnabled(false);
}

void TUnitEditComp::setSmallSize()
{
    fEdit->setFontSize(8);
    fGui->setSelectorFontSize(8);
}

void setUnitEditEnabled(TUnitEditComp& aEdit, bool aValue)
{
    if (aValue)
        aEdit.enable();
    else
        aEdit.disable();
}

} // namespace lamivex

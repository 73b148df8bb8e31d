// Key filter, check on leaving the field and text/value conversion of the
// number edits.
#include "app/widgets/NumberEdit.h"

#include "core/base/NumberText.h"

#include <cstdint>

namespace lamivex {

bool isEditShortcutKey(char32_t aKey, bool aCtrlDown)
{
    return aCtrlDown && (aKey == 1 || aKey == 3 || aKey == 22 || aKey == 24 || aKey == 25);
}

bool parseIntegerText(const std::string& aText, std::int32_t& aValue)
{
    std::string t = aText;
    bool negative = false;
    std::size_t pos = 0;
    if (pos < t.size() && (t[pos] == '-' || t[pos] == '+')) {
        negative = t[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < t.size() && t[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < t.size() && t[pos] == '0' && (t[pos + 1] == 'x' || t[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    if (pos >= t.size())
        return false;
    long long value = 0;
    for (; pos < t.size(); ++pos) {
        const char c = t[pos];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * base + digit;
        if (value > 0x100000000LL)
            return false;
    }
    if (negative)
        value = -value;
    if (base == 16 && !negative && value > INT32_MAX && value <= 0xFFFFFFFFLL)
        value -= 0x100000000LL; // hexadecimal texts cover the whole 32-bit pattern
    if (value < INT32_MIN || value > INT32_MAX)
        return false;
    aValue = static_cast<std::int32_t>(value);
    return true;
}

TDecimalEditLogic::TDecimalEditLogic(std::unique_ptr<IDecimalEditGUI> aGui) : fGui(std::move(aGui))
{
    fGui->setLogicClass(this);
}

TDecimalEditLogic::~TDecimalEditLogic()
{
    fGui->setLogicClass(nullptr);
}

void TDecimalEditLogic::DoEnter()
{
    fContent = fGui->getContent();
}

void TDecimalEditLogic::DoExit()
{
    if (!validateContent())
        fGui->setContent(fContent);
    if (fCaller)
        fCaller->decimalEditLeaved(fCompIdx);
}

void TDecimalEditLogic::KeyPress(char32_t& Key)
{
    if (!isAllowedKey(Key))
        Key = 0;
}

void TDecimalEditLogic::DoChange()
{
    if (fCaller)
        fCaller->decimalEditChanged(fCompIdx);
}

void TDecimalEditLogic::setCaller(IDecimalEditCaller* aCaller, int aCompIndex)
{
    fCaller = aCaller;
    fCompIdx = aCompIndex;
}

bool TDecimalEditLogic::contentContains(char aChar)
{
    return fGui->getContent().find(aChar) != std::string::npos;
}

bool TDecimalEditLogic::isAllowedKey(char32_t aKey)
{
    if ((aKey >= U'0' && aKey <= U'9') || aKey == 8)
        return true;
    if (isEditShortcutKey(aKey, fGui->isCtrlKeyDown()))
        return true;
    return aKey == U'-' && !contentContains('-');
}

TFloatEditLogic::TFloatEditLogic(std::unique_ptr<IDecimalEditGUI> aGui) : TDecimalEditLogic(std::move(aGui))
{
}

bool TFloatEditLogic::isAllowedKey(char32_t aKey)
{
    if (TDecimalEditLogic::isAllowedKey(aKey))
        return true;
    if ((aKey == U',' || aKey == U'.') && !contentContains(',') && !contentContains('.'))
        return true;
    return (aKey == U'E' || aKey == U'e') && !contentContains('E') && !contentContains('e');
}

bool TFloatEditLogic::validateContent()
{
    double value = 0;
    try {
        value = strToFloatAnySeparator(fGui->getContent());
    } catch (const ConvertError&) {
        return false;
    }
    if (fMin != 0 || fMax != 0) {
        if (value < fMin)
            fGui->setContent(formatFloatGeneral(fMin));
        else if (value > fMax)
            fGui->setContent(formatFloatGeneral(fMax));
    }
    return true;
}

double TFloatEditLogic::getValue()
{
    fLastValue = strToFloatDef(fGui->getContent(), fLastValue);
    return fLastValue;
}

void TFloatEditLogic::setValue(double aValue)
{
    fLastValue = aValue;
    fGui->setContent(formatFloatGeneral(aValue));
}

TIntegerEditLogic::TIntegerEditLogic(std::unique_ptr<IDecimalEditGUI> aGui)
    : TDecimalEditLogic(std::move(aGui))
{
}

bool TIntegerEditLogic::validateContent()
{
    std::int32_t value = 0;
    if (!parseIntegerText(fGui->getContent(), value))
        return false;
    if (fMin != 0 || fMax != 0)
        return fMin <= value && value <= fMax;
    return true;
}

int TIntegerEditLogic::getValue()
{
    std::int32_t value = 0;
    const std::string text = fGui->getContent();
    if (!parseIntegerText(text, value))
        throw ConvertError("'" + text + "' is not a valid integer value");
    return value;
}

void TIntegerEditLogic::setValue(int aValue)
{
    fGui->setContent(std::to_string(aValue));
}

TFloatEditComp::TFloatEditComp(std::unique_ptr<IDecimalEditGUI> aGui)
    : flogicClass(std::make_unique<TFloatEditLogic>(std::move(aGui)))
{
}

void TFloatEditComp::setMinMaxValues(double aMin, double aMax)
{
    flogicClass->setMinValue(aMin);
    flogicClass->setMaxValue(aMax);
}

void TFloatEditComp::setFormatedValue(const std::string& aText)
{
    setValue(strToFloatAnySeparator(aText));
}

TIntegerEditComp::TIntegerEditComp(std::unique_ptr<IDecimalEditGUI> aGui)
    : flogicClass(std::make_unique<TIntegerEditLogic>(std::move(aGui)))
{
}

void TIntegerEditComp::setMinMaxValues(int aMin, int aMax)
{
    flogicClass->setMinValue(aMin);
    flogicClass->setMaxValue(aMax);
}

} // namespace lamivex

/*
 * Holds one checked flag per scheme button and translates between flags, scheme names and ini
 * keys. Clicks and changes from code both go through check(), which leaves exactly one flag set,
 * and the parent, if there is one, is told afterwards, so it can read the new scheme at once.
 */
#include "views/common/ColorChooserLogic.h"

#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

TChooseColorLogic::TChooseColorLogic()
{
    fChecked[kRainbow] = true;
}

std::string TChooseColorLogic::getColorConst() const
{
    if (fChecked[kColor1])
        return "color1";
    if (fChecked[kColor2])
        return "color2";
    if (fChecked[kRainbow])
        return "rainbow";
    if (fChecked[kUser])
        return "user";
    return "gray";
}

void TChooseColorLogic::setSelectedColorConst(const std::string& colString)
{
    if (colString == "color1")
        checkFromCode(kColor1);
    else if (colString == "color2")
        checkFromCode(kColor2);
    else if (colString == "rainbow")
        checkFromCode(kRainbow);
    else if (colString == "user")
        checkFromCode(kUser);
    else
        checkFromCode(kGray);
}

void TChooseColorLogic::checkFromCode(Button b)
{
    // Read before check() overwrites the flag; choosing the scheme that is already checked stays
    // silent, whereas buttonClicked() notifies even then.
    const bool wasChecked = fChecked[b];
    check(b);
    if (!wasChecked)
        notify();
}

void TChooseColorLogic::check(Button b)
{
    fChecked.fill(false);
    fChecked[b] = true;
}

void TChooseColorLogic::buttonClicked(Button b)
{
    check(b);
    notify();
}

void TChooseColorLogic::colorFoldImageClicked()
{
    if (fPar)
        fPar->colorFoldImageClicked();
}

void TChooseColorLogic::notify()
{
    if (fPar)
        fPar->colorChanged();
}

const char* TChooseColorLogic::iniKey(Button b)
{
    // The order must follow the Button enum, which indexes this table.
    static const char* const keys[kButtonCount] = {"color_gray", "color_1", "color_2", "color_rainbow",
                                                   "color_user"};
    return keys[b];
}

void TChooseColorLogic::saveInputs(IOrvikIniFile& saveFile, const std::string& section) const
{
    saveFile.setActiveSection(section);
    for (int b = 0; b < kButtonCount; ++b)
        saveFile.writeBooleanValue(iniKey(static_cast<Button>(b)), fChecked[static_cast<std::size_t>(b)]);
}

void TChooseColorLogic::loadInputs(IOrvikIniFile& loadFile, const std::string& section)
{
    loadFile.setActiveSection(section);
    // Buttons are read in enum order and the last true key wins: with color_1 and color_user both
    // true, user ends up checked. If all keys are false, no button stays checked and
    // getColorConst() answers "gray".
    for (int b = 0; b < kButtonCount; ++b) {
        const auto button = static_cast<Button>(b);
        if (loadFile.readBooleanValue(iniKey(button), button == kRainbow))
            checkFromCode(button);
        else
            fChecked[button] = false;
    }
}

} // namespace lamivex

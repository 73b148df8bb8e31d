// Skin and row colours and the pixel rounding rule.
#include "app/widgets/GuiHelpers.h"

#include <cmath>

namespace lamivex {

TColorValue getSkinBackgroundColor()
{
    return 0xF7F6EC;
}
TColorValue getSkinPanelColor()
{
    return 0xEDE9C6;
}
TColorValue getStandardColor()
{
    return 0xF0CAA6;
}

TColorValue getAlternatingRowColor(int aIndex)
{
    return aIndex == 0 || aIndex % 2 == 1 ? getStandardColor() : kColorWhite;
}

TColorValue getHighlightFontColor(bool aFlag)
{
    return aFlag ? kColorRed : kColorBlack;
}

int roundToPixels(double aValue)
{
    return static_cast<int>(std::nearbyint(aValue));
}

} // namespace lamivex

#pragma once
// Colours and small rules shared by every page and form. Colours are
// 0x00BBGGRR values here; the toolkit storey converts them once.

#include <cstdint>

namespace lamivex {

using TColorValue = std::uint32_t;

inline constexpr TColorValue kColorBlack = 0x000000;
inline constexpr TColorValue kColorRed = 0x0000FF;
inline constexpr TColorValue kColorWhite = 0xFFFFFF;

// Panels that carry rounded corners, scroll boxes: RGB 236, 246, 247.
TColorValue getSkinBackgroundColor();
// The window around such panels: RGB 198, 233, 237.
TColorValue getSkinPanelColor();
// Light sky blue (RGB 166, 202, 240).
TColorValue getStandardColor();
// The standard colour for 0 and positive odd indices, white otherwise.
TColorValue getAlternatingRowColor(int aIndex);
// Red when set, black otherwise.
TColorValue getHighlightFontColor(bool aFlag);

// The 0..255 parts of a colour value.
inline int redOf(TColorValue c)
{
    return static_cast<int>(c & 0xFF);
}
inline int greenOf(TColorValue c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
inline int blueOf(TColorValue c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// A size or position from a floating-point value: to the nearest integer,
// halves to the even neighbour.
int roundToPixels(double aValue);

} // namespace lamivex

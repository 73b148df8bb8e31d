#pragma once
// Colours and small rules shared by every page and form. Colours are
// 0x00BBGGRR values here; the toolkit storey converts them once.

#include "core/base/ColorValue.h"

#include <cstdint>

namespace lamivex {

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

// A size or position from a floating-point value: to the nearest integer,
// halves to the even neighbour.
int roundToPixels(double aValue);

} // namespace lamivex

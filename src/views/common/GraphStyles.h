#pragma once
// The program-wide curve style tables: 13 standard colours (0x00BBGGRR), the
// point forms and point fill styles, and the style record of one curve as
// indexes into them. Index routines translate colours and kinds back.

#include "data/curves/CurveDisplay.h"
#include "views/common/ColorTypes.h"

#include <array>

namespace lamivex {

class IStringItemList;

using TNativeColor = TColor;

inline constexpr std::array<TNativeColor, 13> standardLineColors = {
    0x000000, // black
    0xFF0000, // blue
    0xFFFF00, // aqua
    0x00FF00, // lime
    0x00FFFF, // yellow
    0x0000FF, // red
    0xFF00FF, // fuchsia
    0xF0CAA6, // sky blue
    0x008000, // green
    0x000080, // maroon
    0x008080, // olive
    0x800000, // navy
    0x00BBFF, // orange
};

inline constexpr std::array<TQVPointKind, 7> standardPointKinds = {
    TQVPointKind::QVPK_CUSTOM,       TQVPointKind::QVPK_CROSS,   TQVPointKind::QVPK_DIAMOND,
    TQVPointKind::QVPK_DOWNTRIANGLE, TQVPointKind::QVPK_ELLIPSE, TQVPointKind::QVPK_RECTANGLE,
    TQVPointKind::QVPK_TRIANGLE,
};

inline constexpr std::array<TQVPointStyle, 8> standardPointStyles = {
    TQVPointStyle::QVPS_DIAGONAL1, TQVPointStyle::QVPS_CLEAR,     TQVPointStyle::QVPS_CROSS,
    TQVPointStyle::QVPS_DIAGCROSS, TQVPointStyle::QVPS_DIAGONAL2, TQVPointStyle::QVPS_HORIZ,
    TQVPointStyle::QVPS_SOLID,     TQVPointStyle::QVPS_VERT,
};

// Style of one curve. pointKind 0 means no points, lineWidth 0 no line.
struct TLineGraphStyle {
    std::int32_t pointColorIndex = 0;
    std::int32_t lineColorIndex = 0;
    std::int32_t pointKind = 0;
    std::int32_t pointStyle = 0;
    std::int32_t lineWidth = 0;
    std::int32_t pointWidth = 0;
};

// Entry (index mod 12) of the colour table: the colour of the n-th curve of
// a multi-curve page (orange is never picked this way). A negative index
// counts as its absolute value.
TNativeColor getIndexedLineColor(int index) noexcept;
// The index 1..12 of the colour in the table; 0 for black or a colour not in it.
int getLineColorIndex(TNativeColor color) noexcept;
// The index 1..6 of the kind; 0 otherwise.
int getPointKindIndex(TQVPointKind kind) noexcept;
// Colour table entry, black for an index outside the table.
TNativeColor standardLineColorAt(int index) noexcept;

// "layer 1" .. "layer N", then "substrate"; entry 0 selected. Nothing for a
// null list.
void fillLayerComboBox(IStringItemList* comboBox, int layerCount);

} // namespace lamivex

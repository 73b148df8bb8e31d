#pragma once
// The colour value of the whole program: 24 bits stored as 0x00BBGGRR
// (0x0000FF is red, 0xFF0000 blue), as stored files and settings hold them.
// The Qt storey converts it once (app/widgets/qt/QtBridge.h).

#include <cstdint>

namespace lamivex {

using TColor = std::uint32_t;
using TColorValue = TColor;

constexpr TColor rgbColor(int r, int g, int b) noexcept
{
    return (static_cast<TColor>(b & 0xFF) << 16) | (static_cast<TColor>(g & 0xFF) << 8) |
           static_cast<TColor>(r & 0xFF);
}
constexpr int redOf(TColor c) noexcept
{
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(TColor c) noexcept
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(TColor c) noexcept
{
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr TColor kColorBlack = 0x000000;
inline constexpr TColor kColorRed = 0x0000FF;
inline constexpr TColor kColorWhite = 0xFFFFFF;

} // namespace lamivex

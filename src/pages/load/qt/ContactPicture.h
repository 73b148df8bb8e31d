#pragma once
// The roughness picture of the load page: the two outlines of a contact
// painted into a QImage, the indenter filled grey above its outline and the
// sample silver below its own.

#include "pages/load/ContactPictureGeometry.h"

#include <QImage>

namespace lamivex {

inline constexpr QRgb kUpperSurfaceColor = 0xFF808080;
inline constexpr QRgb kLowerSurfaceColor = 0xFFC0C0C0;

// Paints aOutline into aImage; the fills stay inside it. When the outlines
// split the picture cleanly it is painted in one pass, with the pixels the
// bounded fills would give; otherwise through the fills.
void paintContactPicture(QImage& aImage, const TContactOutline& aOutline);
// The same always through the bounded fills: white, the upper outline, the
// grey fill from (W / 2, 1), the lower outline, the silver fill from
// (W / 2, H - 2).
void paintContactPictureWithFills(QImage& aImage, const TContactOutline& aOutline);

} // namespace lamivex

#pragma once
// The roughness picture of the load page: the two outlines of a contact
// drawn with QPainter, the indenter filled grey above its outline and the
// sample silver below its own.

#include "pages/load/ContactPictureGeometry.h"

#include <QImage>

namespace lamivex {

inline constexpr QRgb kUpperSurfaceColor = 0xFF808080;
inline constexpr QRgb kLowerSurfaceColor = 0xFFC0C0C0;

// Paints aOutline into aImage (white first); the fills stay inside it.
void paintContactPicture(QImage& aImage, const TContactOutline& aOutline);

} // namespace lamivex

#pragma once
// The profile lines of the indenter shape window: one value per pixel
// column of the half image (the last column is the axis), the real
// indenter's profile and a second line (the effective indenter, or the
// loaded surface), with the vertical range of the drawing.

#include "core/params/ShapeParam.h"

#include <string>
#include <vector>

namespace lamivex {

struct TShapeLineSettings {
    int imageWidth = 409;
    double contactRadius = 0; // a (µm)
    bool constantRange = false;
    double constRange = 0; // fixed half-width (µm)
    bool doFill = true;
    bool withoutForce = true; // the second line is the effective indenter
    double extMaxShape = 0;   // non-zero: the top of the range
    std::string specialWidthText = "0,5";
};

struct TShapeLines {
    std::vector<double> first, second;
    double minShape = 0, maxShape = 0;
    double lastFactor = 0; // plotted half-width in contact radii
    // The pixel row of value v in an image of aHeight rows; a zero range
    // draws at the bottom.
    int rowOf(double v, int aHeight) const;
};

TShapeLines computeShapeLines(const TShapeParam& aFirst, const TShapeParam& aSecond, double aBottomFactor,
                              bool aRotate, bool aStandardView, bool aAddFirst,
                              const TShapeLineSettings& aSettings);

// A flat punch narrower than the contact radius is not drawn.
bool shapeFitsContact(const TShapeParam& aShape, double aContactRadius);

} // namespace lamivex

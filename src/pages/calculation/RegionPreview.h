#pragma once
// The geometry of the calculation page's region preview, without drawing:
// the unit cube in oblique projection, the preview length L (the cube's
// edge, in the region input's length), its labels, the region's outlines
// and grid lines, the display exponent of the surface stress map and its
// labels, and the one load dot the map is computed from when no load dots
// are defined.

#include "core/base/LamivexTypes.h"
#include "pages/calculation/LoadDotCalc.h"

#include <string>
#include <vector>

namespace lamivex {

struct TPreviewPoint {
    int x = 0, y = 0;
    bool operator==(const TPreviewPoint&) const = default;
};
// (X, Y, Z) from 0 to 1: X to the right, Z down (depth), Y up to the right
// at half length.
TPreviewPoint projectCubePoint(double aX, double aY, double aZ);

// The picture stays empty without a contact (radius 0) and without load
// dots; its options are hidden then.
bool previewIsEmpty(double aContactRadius, int aLoadDotCount);

// L without load dots: max(6 a, 2 M), M the largest absolute region value
// (or the multiple-impact size); with load dots max(2 M, 6 E), E the load
// dots' extent in micrometres.
double previewLength(double aContactRadius, double aMaxInput, int aLoadDotCount, double aLoadDotExtent);

// A number as the labels show it: four decimals with thousands separators.
std::string previewNumber(double aValue);

struct TPreviewLabel {
    TPreviewPoint at;
    std::string text;
};
// L/2 beside (0,1,0), -L/2 beside (0,0,0) and (0,0,1), L/2 beside (1,0,1),
// "0" beside (1,1,0) and L beside (1,1,1).
std::vector<TPreviewLabel> previewLengthLabels(double aL);

struct TPreviewSegment {
    TPreviewPoint from, to;
    bool dotted = false;
};
// The region (in the shown length, as the region input holds it) in a cube
// of edge aL: the hidden edges dotted, the faces with more than one point
// on both of their axes, and with aShowMesh the grid lines at k / floor(sqrt n).
std::vector<TPreviewSegment> regionSegments(const TRegionInputs& aRegion, double aL, bool aShowMesh);

// The exponent e the stress labels scale by (a multiple of 3), from the
// extremes in TPa; 0.001 ... 0.005 gives 3.
int previewDisplayExponent(double aMin, double aMax);
// "5.0000 GPa": the value in TPa times 10^e, the prefix of 10^(12 - e).
std::string previewStressLabel(double aValue, int aExponent);

// The dot of the page's load: the effective loads, the first indenter's
// place, shape and contact radius (or 1, centred, Hertz profile), and the
// direction in degrees, as the stress map takes it.
struct TPreviewLoads {
    double f = 0, tx = 0, ty = 0, rot = 0, mt = 0;
    double directionInDegrees = 0;
};
TIndenterRecord previewLoadDot(const TPreviewLoads& aLoads, const TIndenterRecord* aFirstIndenter);

} // namespace lamivex

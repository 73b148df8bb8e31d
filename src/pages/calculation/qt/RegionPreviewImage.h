#pragma once
// The region preview drawn into an image: the cube in oblique projection
// with its blue axis cross and labels, the region with its grid, and on the
// surface the colour map of one surface stress component with its colour
// bar.

#include "core/base/LamivexTypes.h"
#include "pages/calculation/LoadDotCalc.h"

#include <QImage>

#include <vector>

namespace lamivex {

struct TRegionPreviewInput {
    double contactRadius = 0;
    int loadDotCount = 0;
    TRegionInputs shownRegion; // in the region input's length unit
    double maxInput = 0;       // its largest absolute coordinate
    std::vector<TIndenterRecord> dots;
    int stressIndex = 0;
    bool drawStress = true;
    bool showMesh = true;
};

// 497 x 329 pixels, transparent where nothing is drawn; empty without a
// contact and without load dots.
QImage drawRegionPreview(const TRegionPreviewInput& aInput);

} // namespace lamivex

#pragma once
// The 3D surface view of one field plane: every grid point of an xy, xz or
// yz plane becomes a point whose height and colour are the chosen
// component's value at step 0, with an optional flat shadow of the surface.
// The form draws what these routines compute.

#include "views/graphs/Graph3DLine.h"
#include "views/results/FieldDataGrid.h"

#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IOrvikIniFile;

// Rows and points of a plane: xy has y rows of x points, xz and yz z rows
// of x and y points.
int surfaceRowCount(const IQVField& aField, TFieldPlane aPlane);
int surfacePointCount(const IQVField& aField, TFieldPlane aPlane);
// How many plane positions lie across the plane.
int surfacePositionCount(const IQVField& aField, TFieldPlane aPlane);
// The value of component aComponent (1-based) at point aPoint of row aRow
// (both 1-based) of plane aPlaneIdx (1-based), at step 0.
double surfaceValue(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aRow, int aPoint,
                    int aComponent);

// The caption above the plot and the display exponent: the values are
// shown multiplied by 10^exponent. Without a unit the exponent is 0;
// otherwise the plane's extremes are brought to magnitudes 1 ... 10 (scaled
// up only while both are below 1) and the exponent moved down to one with a
// prefix letter. Non-finite extremes give 0; the search is bounded.
struct TSurfaceCaption {
    std::string caption;
    int exponent = 0;
};
TSurfaceCaption surfacePlaneCaption(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aComponent,
                                    const std::string& aComponentText);

// The height of the shadow: on top, from the global maximum m (1.5 m when
// m >= 0, else m / 2); below, from the global minimum (1.5 m when m < 0,
// else m / 2).
double surfaceShadowLevel(double aGlobalMin, double aGlobalMax, bool aOnTop);

struct TSurfaceLines {
    std::vector<TQV3DGraphLine> surface; // group 0
    std::vector<TQV3DGraphLine> shadow;  // group 1
};
// One surface line (and one shadow line at aShadowLevel when aWithShadow)
// per row; heights are multiplied by aFactor.
TSurfaceLines surfaceLines(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aComponent,
                           double aFactor, double aShadowLevel, bool aWithShadow);

// Section "graph3d".
struct TGraph3Choice {
    bool rotateScroll = true;
    bool zoom = false;
    bool xy = true;
    bool xz = false;
    bool yz = false;
    int valueIndex = 9; // von Mises stress
    int depthIndex = 0;
    // yz when neither xy nor xz is ticked.
    TFieldPlane plane() const { return xy ? TFieldPlane::xy : xz ? TFieldPlane::xz : TFieldPlane::yz; }
};
void saveGraph3Section(IOrvikIniFile& aIni, const TGraph3Choice& aChoice);
// Read only when the section exists (else aCurrent); indexes are clamped
// to aComponentCount and the positions of the stored plane of aField.
TGraph3Choice loadGraph3Section(IOrvikIniFile& aIni, const IQVField* aField, int aComponentCount,
                                const TGraph3Choice& aCurrent = {});

// Whether the tomography viewer is offered for a field: a single field
// (type 0) of three dimensions.
bool tomographyPossible(const IQVField* aField);

} // namespace lamivex

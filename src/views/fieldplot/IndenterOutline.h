#pragma once
// The indenter over the deformed body: the contact routine that lays the
// indenter surface against the body (pushing the body in inside the
// contact and letting it relax outside), the outline's pixel path with
// flat punch walls and fill seed, the block of an effective indenter, the
// label placement, the availability rules of the option and the pixel row
// conversion when the option changes.
//
// Positions as in DeformedBody.h (micrometres, y growing with depth);
// pixel paths are image pixels of the plot picture.

#include "views/fieldplot/DeformedBody.h"

#include <string>
#include <vector>

namespace lamivex {

class IAniInput;
class IQVField;
struct TFieldLoadData;
class TMaterialParam;
struct TAniListItem;
struct TIndenterListItem;

struct TIndenterContactInput {
    const IQVField* field = nullptr;
    TPlaneKind plane = TPlaneKind::xz; // xz or yz
    double planePositionValue = 0;     // the number of the plane position
    int step = 0;
    const TIndenterListItem* indenter = nullptr;
    // The item of the shown step in animation mode; nullptr outside it.
    const TAniListItem* stepItem = nullptr;
    bool realIndenter = false;
    bool tembrikScratch = false; // the shown result is a scratch animation
    bool scratchModes = true;    // scratch module in use or SAC mode
    double stepXPosition = 0;    // x position of the shown step
    IAniInput* aniInput = nullptr;
    const TMaterialParam* material = nullptr;
    bool impact = false;
    // Relaxation factors "h right/left fac", "wriggle right/left fac".
    double hRight = 5, hLeft = 5, wriggleRight = 11, wriggleLeft = 11;
};

enum class TContactResult {
    drawn,   // body adapted, outline computed
    skipped, // one column or no indenter: nothing to draw
    failed,  // a value was not finite: the option is to be switched off
};

// Contact routine: changes the body's grid and sets the builder's indenter
// row (outline y per column, x = the node x of row 0). The extents are
// updated from the changed grid.
TContactResult computeIndenterInContact(TDeformedBody& aBody, const TIndenterContactInput& aInput);

// Relaxation outside the contact: A + B (exp(-c(r - a)/a) + exp(-e(r - a)/a)).
double relaxation(double A, double B, double c, double e, double r, double a);

struct TPixelPoint {
    int x = 0, y = 0;
};

// The outline as drawn: the polyline (closed back to its first point), the
// fill seed and whether to fill.
struct TOutlinePath {
    std::vector<TPixelPoint> points;
    TPixelPoint seed;
    bool fill = false;
    bool empty() const { return points.size() < 2; }
};

// Outline pixels of every column after mapToPixels: column's body x pixel
// of row 0 and the outline y in the body's mapping.
std::vector<TPixelPoint> outlinePixels(const TDeformedBody& aBody);
// aShape: the shape the outline was computed with (walls of a flat punch).
TOutlinePath outlinePath(const TDeformedBody& aBody, const TShapeParam* aShape, int aImageWidth);

struct TEffectiveIndenterPath {
    std::vector<TPixelPoint> points; // closed polygon
    TPixelPoint seed;
    TPixelPoint label; // x of the column nearest the axis, y = H div (2f)
    bool empty() const { return points.size() < 3; }
};
// The block over the contact of an indenter without a defined shape. The
// contact radius is the indenter's at step 0, else the shown step's.
TEffectiveIndenterPath effectiveIndenterPath(const TDeformedBody& aBody, const TIndenterContactInput& aInput,
                                             int aImageWidth, int aImageHeight, int aPartFactor);

// Left edge of a centred label of width aTextWidth at aX, kept 10 pixels
// from both image borders.
int labelLeft(int aX, int aTextWidth, int aImageWidth);

// The draw-indenter option's availability.
struct TIndenterOptionState {
    bool boxEnabled = false;
    bool radiosEnabled = false;
};
TIndenterOptionState indenterDrawingAvailability(bool aDeformedShown, TPlaneKind aPlane,
                                                 double aPlanePosition, double aPublicA, double aFieldZStart,
                                                 const TIndenterListItem* aIndenter,
                                                 const TFieldLoadData& aLoads, bool aBoxChecked);

// A stored pixel row in the layout with (aOn) or without the indenter strip.
int convertRowForIndenterStrip(int aRow, int aImageHeight, int aPartFactor, bool aOn);

} // namespace lamivex

#pragma once
// The line graph view's logic: one field component along a grid line in x,
// y or z, through two grid positions, at one animation step. The form
// draws what these routines compute.

#include <array>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IOrvikIniFile;

// Directions as the view counts them: 1 = x, 2 = y, 3 = z.
constexpr int kLineAlongX = 1;
constexpr int kLineAlongY = 2;
constexpr int kLineAlongZ = 3;

// What the view shows and stores in section "linegraph". All of x, y and z
// may be false: then no direction is checked and nothing is drawn.
struct TLineGraphChoice {
    bool localMax = true;
    bool x = true;
    bool y = false;
    bool z = false;
    int valueIndex = 0; // 0-based component index
    int yIndex = 0;
    int depthIndex = 0;
    // 0 when no direction is checked.
    int axis() const { return z ? kLineAlongZ : y ? kLineAlongY : x ? kLineAlongX : 0; }
};

// The grid positions offered for a cut through direction aAxis: the first
// n - 1 grid values and the end of the range; the end alone for n <= 1.
std::vector<double> linePositionList(const IQVField& aField, int aAxis);

// Which directions have more than one grid position.
std::array<bool, 3> lineDirectionsOffered(const IQVField& aField);

// The exponent (relative to metres, a multiple of 3) of a position axis
// whose grid runs from aStart to aEnd micrometres. 0 for a range without a
// finite non-zero end.
int lineBottomExponent(double aStart, double aEnd);

// The value axis scale of a line with extremes aMin, aMax: values are
// multiplied by 10^exponent; with a unit the caption carries the prefix
// letter of the shown exponent. The search stays within -24 .. 24 and a
// non-finite extreme gives exponent 0.
struct TLineValueScale {
    int exponent = 0;
    std::string unitSign; // prefix letter and unit, empty without a unit
    std::string caption;
};
TLineValueScale lineValueScale(double aMin, double aMax, const std::string& aComponentText,
                               const std::string& aUnitCaption, int aUnitExp);

// Frame 1 shows the highest step (the field's animation length), the last
// frame step 0.
int lineAnimationStep(int aAniLength, int aFrame);

struct TLineCurve {
    std::vector<double> x;
    std::vector<double> y;
    double min = 0.0;
    double max = 0.0;
};

// The points of component aComponent (1-based) along aAxis through the
// 1-based grid indexes aK1, aK2, scaled to the axes' exponents; the
// extremes are those of the unscaled values. Indexes are clamped to the
// grid.
TLineCurve lineCurve(const IQVField& aField, int aAxis, int aK1, int aK2, int aStep, int aComponent,
                     int aBottomExp);

// A curve as a tab-separated table: the two captions, then one line per
// point in the general number format.
std::string lineCurveTable(const std::string& aBottomCaption, const std::string& aLeftCaption,
                           const std::vector<double>& aX, const std::vector<double>& aY);

// Writes the table through a temporary file renamed over aFileName. An
// empty answer on success, else message 117 with the reason; the older
// file then stays as it was.
std::string saveLineCurveTable(const std::string& aFileName, const std::string& aTable);

void saveLineGraphSection(IOrvikIniFile& aIni, const TLineGraphChoice& aChoice);
// Reads section "linegraph" (defaults where keys are missing); indexes are
// clamped to aComponentCount components and the position lists of aField
// for the stored direction (when a field is given).
TLineGraphChoice loadLineGraphSection(IOrvikIniFile& aIni, const IQVField* aField, int aComponentCount);

} // namespace lamivex

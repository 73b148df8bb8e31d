#pragma once
// The contact pictures of two rough surfaces as pixel rows per column,
// before anything is painted: tip-to-tip, conforming and inclined contact.
// Column k runs from 0 to the picture width W; rows grow downwards.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

inline constexpr int kMsgConformingNotPossible = 348;
inline constexpr int kMsgSeveralContactPoints = 349;

struct TContactOutline {
    std::vector<int> upperRows;        // the indenter's outline, filled above
    std::vector<int> lowerRows;        // the sample's outline, filled below
    int message = 0;                   // 348 or 349 when the contact is not valid
    double xRange = 0.0;               // L of the tip-to-tip and conforming pictures
    double heightRange = 0.0;          // T
    bool flipped = false;              // conforming drawn upside down (Hs > Hi)
    std::vector<double> contactPoints; // x (µm) of the inclined contact
};

// Heights Hi, Hs and wavelengths li, ls in µm; the picture aW x aH pixels.
TContactOutline tipToTipOutline(double aHi, double aHs, double aLi, double aLs, int aW, int aH);
TContactOutline conformingOutline(double aHi, double aHs, double aLi, double aLs, int aW, int aH);

// aSize values of aFormula from aStart to aEnd, with their extremes. Size 1
// samples aStart alone, a size below 1 gives nothing (extremes untouched
// at their starting values -max / +max).
std::vector<double> inclinedShapeValues(const std::function<double(double)>& aFormula, double aStart,
                                        double aEnd, int aSize, double& aMax, double& aMin);

// The inclined contact over -aR .. aR: aUpper pointing down onto aLower.
// One contact point, or message 349 for several. Neighbouring columns that
// share the smallest gap are one contact point, at their middle. A zero span or a zero
// region draws every row in the middle and divides by nothing.
TContactOutline inclinedOutline(const std::function<double(double)>& aUpper,
                                const std::function<double(double)>& aLower, double aR, int aW, int aH);

// The same from the two surface texts (x, sin, cos, pi). A text that is no
// formula gives nothing and its parser's message in aError.
std::optional<TContactOutline> inclinedOutlineFromTexts(const std::string& aUpper, const std::string& aLower,
                                                        double aR, int aW, int aH, std::string& aError);

// The pixels an outline covers in each column 0 .. aW - 1: rows top[x] to
// bottom[x] (none where top > bottom). Each step from column k to k + 1 is
// split at its middle row, so neighbouring columns touch at least at a
// corner and the outline is a closed barrier for a 4-connected fill.
// Rows are not clipped to any picture.
struct TOutlineColumns {
    std::vector<int> top;
    std::vector<int> bottom;
};
TOutlineColumns outlineColumns(const std::vector<int>& aRows, int aW);

// Whether the two outlines split a picture of aH rows cleanly: both cross
// every column inside the picture, the upper one leaves the top row open,
// the lower one the bottom row, neither reaches beyond the other's far
// side, and both fill seeds (column aW / 2, rows 1 and aH - 2) are open.
// Then the fills are grey above the upper outline's top and silver below the
// lower outline's bottom in each column, and nothing else.
bool outlinesSplitCleanly(const TOutlineColumns& aUpper, const TOutlineColumns& aLower, int aW, int aH);

// "x=" with the point in three decimals and "µm".
std::string contactPointCaption(double aX);

} // namespace lamivex

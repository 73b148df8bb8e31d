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
// One contact point, or message 349 for several. A zero span or a zero
// region draws every row in the middle and divides by nothing.
TContactOutline inclinedOutline(const std::function<double(double)>& aUpper,
                                const std::function<double(double)>& aLower, double aR, int aW, int aH);

// The same from the two surface texts (x, sin, cos, pi). A text that is no
// formula gives nothing and its parser's message in aError.
std::optional<TContactOutline> inclinedOutlineFromTexts(const std::string& aUpper, const std::string& aLower,
                                                        double aR, int aW, int aH, std::string& aError);

// "x=" with the point in three decimals and "µm".
std::string contactPointCaption(double aX);

} // namespace lamivex

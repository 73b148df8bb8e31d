#pragma once
// The load page's side of a measured curve's evaluation without widgets:
// the fit range on the unloading curve and its two lines, the creep law
// texts, "correct m" and "calc B + n", the h0 input, the continuous
// stiffness mode's visibility, the lateral panel's values, the
// time-depending force lines and the try graph written as text.
//
// Percentages are of the maximum load of the actual curve; depths and
// loads are in the curve's own units unless a name says otherwise.

#include "core/base/LamivexTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class ILoadDepthTimeCurve;
class TLoadPageLogic;

enum TCurveEvaluationMessage : int {
    kMsgNoCurveDepthForN = 6410,
    kMsgExponentNotAboveOne = 6411,
    kMsgHelpDocumentMissing = 6412,
    kMsgTryGraphNotWritten = 6413,
    kMsgShapeFactorNotFinite = 6414,
};

// The limits of the fit-range spin edits.
inline constexpr int kLowerPercentMin = 1;
inline constexpr int kLowerPercentMax = 99;
inline constexpr int kUpperPercentMin = 1;
inline constexpr int kUpperPercentMax = 100;
inline constexpr int kFitPointsMin = 1;
inline constexpr int kFitPointsMax = 100;

// The fit-range percentages of normal and lateral curves and the coupling
// of the two spin edits: the lower one stays below the upper one.
class TFitRange {
public:
    int lower(bool aLateral) const { return aLateral ? fLateralLow : fNormalLow; }
    int upper(bool aLateral) const { return aLateral ? fLateralHigh : fNormalHigh; }
    void setLower(bool aLateral, int aValue) { (aLateral ? fLateralLow : fNormalLow) = aValue; }
    void setUpper(bool aLateral, int aValue) { (aLateral ? fLateralHigh : fNormalHigh) = aValue; }

    // Set while the page swaps normal and lateral values: the handlers then
    // do nothing.
    bool changingNormalAndLateral() const { return fChangeNormalAndLateral; }
    void setChangingNormalAndLateral(bool aValue) { fChangeNormalAndLateral = aValue; }

    // The lower spin edit changed to aValue: stored for the kind of values
    // shown; answers the upper spin edit's new minimum, nothing while the
    // values are swapped.
    std::optional<int> lowerChanged(int aValue, bool aLateral);
    // The upper spin edit changed: answers the lower spin edit's new maximum.
    std::optional<int> upperChanged(int aValue, bool aLateral);

private:
    int fNormalLow = 0;
    int fNormalHigh = 0;
    int fLateralLow = 0;
    int fLateralHigh = 0;
    bool fChangeNormalAndLateral = false;
};

// The fit-range line at aPercent of aMaxLoad from x = 0 to 1.1 aMaxX;
// empty without input points or for a value that is not finite.
GraphPointArray fitRangeLine(int aPercent, double aMaxLoad, double aMaxX, bool aInputHasPoints);

// The load-curve maxima a fit-range line needs, taken once per curve.
struct TFitRangeScale {
    double maxLoad = 0.0;
    double maxDepth = 0.0;
    double maxTime = 0.0;
    bool empty = true;
    // The line's right end comes from depths in the load-depth view, else
    // from times.
    double maxX(bool aLoadDepthView) const { return aLoadDepthView ? maxDepth : maxTime; }
};
TFitRangeScale fitRangeScaleOf(const ILoadDepthTimeCurve& aCurve);

// Whether loading a curve keeps the fit percentages.
bool dontChangePercentsAfterCurveLoad(bool aStrelvoMode, bool aAreaFunctionMode);

// The creep fit laws.
inline constexpr int kCreepLawCount = 10;
const std::array<const char*, kCreepLawCount>& creepLawItems();
// The law text of index aIndex; index 9 (and an index outside the table)
// keeps aPrevious.
std::string creepLawText(int aIndex, const std::string& aPrevious);
// The targets of the elastic-modulus fit; index 0 is "unloading part".
const std::array<const char*, 5>& creepHoldTimeItems();
// The law index, or 10 while the fit targets the unloading part.
int timeModeSelection(int aLawIndex, int aHoldTimeIndex);
// The variants V1 to V14.
std::vector<std::string> creepVariantItems();

// n from the curve at depth aH: 12 (exp(-(hmax - h) / hmax) - 1/e) + 2, an
// h outside [0, hmax] taken as hmax / 2; nothing for hmax <= 0.
std::optional<double> nValueFromCurve(double aH, double aHMax);
// "correct m": hp from its edit (1 when unreadable) and the maximum depth,
// both in the curve's units and scaled by 10^aDepthFactor; m = 1/n + 1.
std::optional<double> correctedExponent(const std::string& aHpText, double aCurveMaxDepth, int aDepthFactor);

// "calc B + n": n = 1/(m - 1) and B = (2 (Er/1000) n / (c (n + 1)))^n
// (1 - eps(m) n / (n + 1)), Er in GPa.
struct TShapeBAndN {
    double b = 0.0;
    double n = 0.0;
    int message = 0; // 0, kMsgExponentNotAboveOne or kMsgShapeFactorNotFinite
};
TShapeBAndN shapeBAndNFromFit(double aM, double aC, double aReducedModulusInGigaPascal);

// "use evaluated values": with the reduced modulus shown, the selector goes
// to the effective modulus and back, each change through the logic, so
// both moduli follow the evaluated values. False (nothing done) while the
// effective modulus is shown.
bool useEvaluatedValues(TLoadPageLogic& aLogic);

// The h0 edit in µm: 0 for a blank text, else its number (either decimal
// separator, 0 when unreadable) times 10^aDepthFactor.
double h0ValueInMicroMeter(const std::string& aText, int aDepthFactor);

// What the continuous stiffness mode shows.
struct TCSMVisibility {
    bool forceEdit = true;
    bool h0TrackControls = true;
    bool seriesEdits = false;
    bool findMAndCalcBN = false;
};
TCSMVisibility csmVisibility(bool aCsm, bool aOneCSMIndenter, bool aBrevanEdition);

// The lateral panel's values.
struct TLateralPanelValues {
    int loadPosition = 70; // % of the maximum normal load
    int animationSteps = 11;
    int methodIndex = 1;
    bool withLateralForces = false;
    bool appliedAtMaxLoad = true;
    double calibrationValue = 0.0;
};
std::vector<std::string> lateralLoadMethodItems(bool aNoLateralPatentMethod);
// Type 1 is "ML 1"; answers the method index.
int lateralMethodIndexForType(int aType);
// The curve's largest lateral depth in µm; the curve's mode is set back to
// aLateralShown afterwards.
double measuredLateralDisplacementInMicroMeter(ILoadDepthTimeCurve& aCurve, bool aLateralShown);

// The lines of a time-depending force (one TTimeDependingForceResults per
// time step).
struct TTimeDependingForceLines {
    GraphPointArray radiusTime;
    GraphPointArray depthTime;
    GraphPointArray loadDepth;
};
// Entries 0 .. aHigh (clamped to the array), each value divided by 10 to
// its factor.
TTimeDependingForceLines timeDependingForceLines(const std::vector<TTimeDependingForceResults>& aValues,
                                                 int aHigh, int aRadiusFac, int aHeightFac, int aTimeFac,
                                                 int aForceFac);

// The time-depending lines' activity and the right axis.
struct TForceTimeLineCounts {
    int forceTime = 0, radiusTime = 0, depthTime = 0, loadDepth = 0;
};
struct TForceTimeLineActivity {
    bool forceTime = false, radiusTime = false, depthTime = false, loadDepth = false;
    bool rightAxisShown = false; // ticks, labels and caption
    int rightAxisMargin = 10;
};
TForceTimeLineActivity forceTimeLinesActivity(bool aForceTime, bool aRadius, bool aDepth, bool aLoadDepth,
                                              bool aRightAxis, const TForceTimeLineCounts& aCounts,
                                              bool aUseLoadedValues);

// "use loaded values".
struct TLoadedValuesLayout {
    bool defineForceEnabled = true;
    bool evaluationSpinsVisible = false;
    bool setEvaluationLines = false;
    bool evaluationLinesActive = false;
};
TLoadedValuesLayout loadedValuesLayout(bool aChecked, bool aTimeDependingForce);

// The help document of the mixed load types beside the program's data.
std::string mixedLoadHelpDocument(const std::string& aApplicationDataDir);

// The try graph as text: one "x y" line per point in the program's number
// format, written through a temporary file. False (with 6413 and the
// reason reported) when it cannot be written; no partial file is left.
std::string tryGraphAsciiText(const GraphPointArray& aPoints, char aSeparator);
bool writeTryGraphAscii(const GraphPointArray& aPoints, const std::string& aFileName);

// A number with two decimals in the program's format (the O&P line's name).
std::string fixedTwoDecimals(double aValue, char aSeparator);

} // namespace lamivex

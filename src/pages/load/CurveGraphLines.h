#pragma once
// The load page's curve graph without widgets: its fixed lines in their
// order with legend names and first activity, the try lines per curve, the
// three views of the measured curve (load-depth, load-time, depth-time) for
// normal or lateral values with their axis captions, and the axes of fit
// points drawn without a measured curve.

#include "core/base/LamivexTypes.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex {

enum class TCurveView : int { loadDepth = 0, loadTime = 1, depthTime = 2 };

// The fixed lines, by their index in the graph.
enum TCurveGraphLine : int {
    kInputLoadDepthLine = 0,
    kInputLoadTimeLine = 1,
    kInputDepthTimeLine = 2,
    kIndenterLine = 3,
    kFirstTryLine = 4, // load-depth, load-time, depth-time of curve 1
    kSecondTryLine = 7,
    kSigmaZZLine = 8,
    kOPLine = 9,
    kOPLineEps = 10,
    kOPFitLine = 11,
    kStartEvaluationLine = 12,
    kEndEvaluationLine = 13,
    kSigmaZZMatroLine = 14,
    kForceTimeLine = 15,
    kRadiusTimeLine = 16,
    kForceTimeInputLine = 17,
    kLowerFitRangeLine = 18,
    kUpperFitRangeLine = 19,
    kLateralPosLine = 20,
    kEvaluationLine = 21,
    kHoldTimeLoadDepthTryLine = 22,
    kHoldTimeLoadTimeTryLine = 23,
    kHoldTimeDepthTimeTryLine = 24,
    kDepthTimeLine = 25,
    kLoadDepthLine = 26,
    kCurveGraphLineCount = 27,
};

struct TCurveLineSpec {
    std::string name;
    bool active = true;
    bool points = true;
    bool dotted = false;
    bool rightAxis = false;
};

// The 27 fixed lines in creation order (the try lines of curve 1 in 5-7).
const std::array<TCurveLineSpec, kCurveGraphLineCount>& curveGraphLineTable();

// "depth " in the depth-time view, else "load "; "lateral " in front for
// lateral values.
std::string leftAxisCaptionForCurve(TCurveView aView, bool aLateral);
// "depth " in the load-depth view, else "time ".
std::string bottomAxisCaptionForCurve(TCurveView aView, bool aLateral);

// The input line a view shows.
int inputLineOf(TCurveView aView);

// The try lines of each curve in each view; curve 1 holds the table's.
class TCurveTryLines {
public:
    TCurveTryLines();
    int curveCount() const { return static_cast<int>(fLines.size()); }
    // Appends the lines of one more curve: their first graph index.
    int addCurve();
    // Adds curves until there are aCount (never fewer); answers how many
    // were added.
    int setCurveCount(int aCount);
    int tryLine(int aCurve, TCurveView aView) const;

private:
    std::vector<std::array<int, 3>> fLines;
    int fNextIndex = kCurveGraphLineCount;
};

// The axes of fit points drawn without a measured curve: the exponents
// (multiples of 3) that bring the last point's x and y into [1, 1000],
// every point divided by them in place, and the captions with units.
struct TEmptyCurveAxes {
    int xExponent = 0;
    int yExponent = 0;
    std::string bottomCaption;
    std::string leftCaption;
};
TEmptyCurveAxes fitTryGraphForEmptyCurve(GraphPointArray& aPoints, TCurveView aView, bool aLateral,
                                         int aLoadFactor);

} // namespace lamivex

#pragma once
// The data of the load page's graphs: the measured curve's lines of the
// input graph and the force-time graph with their axis captions, and the
// normal stress on the surface under the indenter over 100 radii with the
// unit exponents of both axes. The form's graphs draw what these answer.

#include "core/base/LamivexTypes.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "pages/load/CoreCalculation.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex {

enum TInputGraphMessage : int {
    kMsgNoContactRadiusEntered = 315,
    kMsgContactRadiusZero = 316,
    kMsgBadContactAmount = 342,
};

inline constexpr int kStressGraphPoints = 100;

// The decimal exponent (a multiple of 3) that brings 100 * aStep into
// [1, 1000]; aStep is scaled with it. Non-finite or zero steps answer 0.
int radiusExponent(double& aStep);
// The decimal exponent (a multiple of 3) that brings the most compressive
// value into [-1000, -1]; 0 is taken as -10. Non-finite values answer 0.
int stressExponent(double aMinimum);

struct TContactStressGraph {
    int message = 0;       // 0 when drawn
    double radiusStep = 0; // scaled by 10^-radiusExponent
    int radiusExponent = 0;
    int stressExponent = 0;
    double maxStressValue = 0;    // the most compressive value before scaling
    std::vector<double> stresses; // scaled by 10^-stressExponent
    std::vector<double> secondLine;
};

// aContactRadiusText empty: nothing entered (315); a = 0 gives 316; fewer
// than one contact 342.
TContactStressGraph contactStressGraph(const TQVCoreCalculation& aCalc, const std::string& aContactRadiusText,
                                       double aContactRadius, double aForce, int aContactAmount,
                                       const std::array<double, 4>& aC);

// The unit caption of a curve axis: aCaption + " (" + prefix + aUnit + ")".
std::string curveAxisCaption(const std::string& aCaption, int aExponent, const std::string& aUnit);

struct TInputGraphData {
    GraphPointArray loadDepth; // line 0
    GraphPointArray loadTime;  // line 1 and the force-time graph
    GraphPointArray depthTime; // line 2
    std::string bottomCaption, leftCaption;
    double loadScaleFactor = 1; // 10^-load exponent
    bool loadPointsBox = true;  // off for more than 500 points
};

// The "draw points" box is offered checked: the curve has at most 500 points.
bool loadPointsBoxOf(const ILoadDepthTimeCurve& aCurve);

TInputGraphData inputGraphData(const ILoadDepthTimeCurve& aCurve, bool aDrawComplete,
                               const std::string& aBottomCaption, const std::string& aLeftCaption);

} // namespace lamivex

/*
 * Describes the lines of the curve graph and prepares the graph for a try curve shown without a
 * measured one. A fixed table gives the lines their properties, small mappings turn the view into
 * captions and an input line, and TCurveTryLines hands out three line indices per curve, one for
 * each view. For an empty curve the try points are scaled in place and the captions get the
 * matching unit prefix, so points and captions belong together.
 */
#include "pages/load/CurveGraphLines.h"

#include "core/base/NumericHelpers.h"

#include <cmath>

namespace lamivex {

namespace {

std::string prefixed(int aExponent)
{
    // The range is tested before the narrowing cast, so an exponent without a prefix shows as "?"
    // instead of wrapping.
    const bool known = aExponent % 3 == 0 && aExponent >= -24 && aExponent <= 24;
    return !known ? "?" : aExponent == 0 ? "" : getUnitPrefixUtf8(static_cast<std::int8_t>(aExponent));
}

// The multiple of 3 that brings |v| into [1, 1000]; 0 for 0 or non-finite.
int engineeringExponent(double v)
{
    v = std::abs(v);
    if (v == 0 || !std::isfinite(v))
        return 0;
    int e = 0;
    // 0.02 becomes 20 with exponent -3. Even the smallest double needs fewer than 120 steps, so
    // the cap merely bounds the loop.
    for (int i = 0; i < 200 && v < 1; ++i) {
        v *= 1000;
        e -= 3;
    }
    for (int i = 0; i < 200 && v > 1000; ++i) {
        v /= 1000;
        e += 3;
    }
    return e;
}

} // namespace

// A row's position is its line index, so moving a row would give its name and flags to another
// line.
const std::array<TCurveLineSpec, kCurveGraphLineCount>& curveGraphLineTable()
{
    // name, active, points, dotted, right axis
    static const std::array<TCurveLineSpec, kCurveGraphLineCount> table{{
        {"curve", false, true, false, false},
        {"curve", false, true, false, false},
        {"curve", false, true, false, false},
        {"", true, true, false, false},
        {"power law fit", true, true, false, false},
        {"power law fit", false, true, false, false},
        {"power law fit", false, true, false, false},
        {"fit after lateral movement", true, true, false, false},
        {"", true, true, false, false},
        {"", true, false, false, false},
        {"ε=1 (for comparison)", true, false, false, false},
        {"power law", true, false, false, false},
        {"start evaluation", false, false, true, false},
        {"end evaluation", false, false, true, false},
        {"", false, true, false, false},
        // The force-time line is named for the force, the radius-time line
        // for the contact radius.
        {"force", true, true, false, false},
        {"contact radius", true, true, false, true},
        {"", false, true, false, false},
        {"lower fit range", true, false, true, false},
        {"upper fit range", true, false, true, false},
        {"lateral movement position", true, false, true, false},
        {"", true, false, true, false},
        {"", false, true, false, false},
        {"", false, true, false, false},
        {"", false, true, false, false},
        {"depth", true, true, false, true},
        {"load depth curve", true, true, false, false},
    }};
    return table;
}

std::string leftAxisCaptionForCurve(TCurveView aView, bool aLateral)
{
    return std::string(aLateral ? "lateral " : "") + (aView == TCurveView::depthTime ? "depth " : "load ");
}

std::string bottomAxisCaptionForCurve(TCurveView aView, bool aLateral)
{
    return std::string(aLateral ? "lateral " : "") + (aView == TCurveView::loadDepth ? "depth " : "time ");
}

int inputLineOf(TCurveView aView)
{
    switch (aView) {
    case TCurveView::loadTime:
        return kInputLoadTimeLine;
    case TCurveView::depthTime:
        return kInputDepthTimeLine;
    case TCurveView::loadDepth:
        // Load-depth leaves the switch for the final return, which also covers a value outside the
        // enumerators.
        break;
    }
    return kInputLoadDepthLine;
}

TCurveTryLines::TCurveTryLines()
{
    // The first curve takes the fixed try lines; later ones are numbered from fNextIndex.
    fLines.push_back({kFirstTryLine, kFirstTryLine + 1, kFirstTryLine + 2});
}

int TCurveTryLines::addCurve()
{
    const int first = fNextIndex;
    fLines.push_back({first, first + 1, first + 2});
    fNextIndex += 3;
    return first;
}

int TCurveTryLines::setCurveCount(int aCount)
{
    int added = 0;
    // Grows but never shrinks: going from 1 to 3 curves returns 2, and a smaller count changes
    // nothing and returns 0.
    while (curveCount() < aCount) {
        addCurve();
        ++added;
    }
    return added;
}

int TCurveTryLines::tryLine(int aCurve, TCurveView aView) const
{
    if (aCurve < 0 || aCurve >= curveCount())
        return -1;
    // The view's numeric value picks the column, so the enumerator order decides which of the
    // three lines serves which view.
    return fLines[static_cast<std::size_t>(aCurve)][static_cast<std::size_t>(aView)];
}

TEmptyCurveAxes fitTryGraphForEmptyCurve(GraphPointArray& aPoints, TCurveView aView, bool aLateral,
                                         int aLoadFactor)
{
    TEmptyCurveAxes axes;
    if (!aPoints.empty()) {
        // The last point alone sets the scale, and both exponents are taken before the loop
        // changes that point. Pass unscaled points: a second call would find 500 instead of 0.5,
        // get exponent 0 and lose the factor in the caption.
        axes.xExponent = engineeringExponent(aPoints.back().x);
        axes.yExponent = engineeringExponent(aPoints.back().y);
        const double sx = powerOfTen(-axes.xExponent);
        const double sy = powerOfTen(-axes.yExponent);
        for (TGraphPoint& p : aPoints) {
            p.x *= sx;
            p.y *= sy;
        }
    }
    // Depths come in µm, hence the -6: a last x of 0.5 gives exponent -3, is shown as 500, and the
    // prefix is that of -9, nano.
    axes.bottomCaption =
        bottomAxisCaptionForCurve(aView, aLateral) + " (" + prefixed(axes.xExponent - 6) + "m)";
    axes.leftCaption =
        leftAxisCaptionForCurve(aView, aLateral) + " (" + prefixed(axes.yExponent + aLoadFactor) + "N)";
    return axes;
}

} // namespace lamivex

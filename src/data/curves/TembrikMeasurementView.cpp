/*
 * Draws a scratch measurement as five lines over the path and keeps them in step with the form's
 * check boxes. createLines has to run first, because it stores the graph's line indexes that the
 * later methods look up. setMeasurementData then brings the loads to one common power of ten and
 * the depths to another, fills the lines and ends in rightAxisChoice, which enables the checks and
 * calls checkBoxClick to show or hide lines. Friction and the depths take turns on the right axis.
 * Vertical marker lines are added separately and addressed by the index their creator returns.
 */
#include "data/curves/TembrikMeasurementView.h"

#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

using S = TTembrikSeries;

// The fixed look of one series; right puts it on the right axis, and the marker shows only in the
// uncoloured scheme.
struct SeriesStyle {
    const char* name;
    bool right;
    TQVColor color;
    TQVPointKind marker;
};

// Indexed by the numeric value of TTembrikSeries, so the rows must stay in the order of its
// enumerators.
constexpr SeriesStyle kStyles[kTembrikSeriesCount] = {
    {"normal load", false, 0x000000, TQVPointKind::QVPK_CUSTOM},
    {"lateral load", false, 0x00CC00, TQVPointKind::QVPK_CROSS},
    {"friction", true, 0x00BBFF, TQVPointKind::QVPK_DIAMOND},
    {"penetration depth", true, 0xFF0000, TQVPointKind::QVPK_RECTANGLE},
    {"post scan", true, 0x0000FF, TQVPointKind::QVPK_ELLIPSE},
};

int idx(S s)
{
    return static_cast<int>(s);
}

// The value points of a series: x the value, y the path.
double valueAt(const GraphPointArray& a, int i)
{
    // An index past the end reads as 0, so a series shorter than the point count can still be
    // drawn.
    return i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)].x : 0.0;
}

double pathAt(const GraphPointArray& a, int i)
{
    return i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)].y : 0.0;
}

} // namespace

std::string tembrikAxisCaption(const std::string& aQuantity, int aExponent, const std::string& aUnit)
{
    // The prefix lookup takes an 8-bit exponent; clamping turns 200 into 127, where a bare cast
    // would wrap it to -56.
    const int e = std::clamp(aExponent, -128, 127);
    return aQuantity + " (" + getUnitPrefixUtf8(static_cast<std::int8_t>(e)) + aUnit + ")";
}

TTembrikMeasurementViewLogic::TTembrikMeasurementViewLogic(ITembrikMeasurementForm& aForm,
                                                           IQVLineGraph& aGraph)
    : fForm(aForm), fGraph(aGraph)
{
    // -1 marks a series without a line; setColoredScheme skips such entries.
    fLineIdx.fill(-1);
}

void TTembrikMeasurementViewLogic::createLines()
{
    fGraph.lock();
    fGraph.setAxisCaption(TGraphAxis::left, "z (\xC2\xB5m)");
    fGraph.setAxisCaption(TGraphAxis::bottom, "x (\xC2\xB5m)");
    for (int s = 0; s < kTembrikSeriesCount; ++s) {
        fLineIdx[static_cast<std::size_t>(s)] = fGraph.addLine(kStyles[s].name);
        fGraph.setLineOnRightAxis(fLineIdx[static_cast<std::size_t>(s)], kStyles[s].right);
    }
    // This call locks the graph again inside the lock held here, so the lock pairs have to nest.
    setColoredScheme(true);
    fGraph.setRightAxis(true, true, 30);
    fGraph.setAxisCaption(TGraphAxis::right, "friction");
    fGraph.setLineActive(getLineIndex(S::friction), false);
    fGraph.unlock();
}

void TTembrikMeasurementViewLogic::setColoredScheme(bool aColored)
{
    fGraph.lock();
    for (int s = 0; s < kTembrikSeriesCount; ++s) {
        const int line = fLineIdx[static_cast<std::size_t>(s)];
        if (line < 0)
            continue;
        fGraph.setLineColor(line, aColored ? kStyles[s].color : 0x000000);
        TQVPointAttribute marker;
        marker.setColor(0xFFFFFF);
        marker.setBorderColor(0x000000);
        marker.setKind(kStyles[s].marker);
        // Without colours every line is black and the markers tell the series apart; the normal
        // load stays the one line without a marker.
        marker.setVisibility(!aColored && s != idx(S::normalLoad));
        fGraph.setPointAttribute(line, marker);
    }
    fGraph.setBackgroundColor(aColored ? kStandardBackground : 0xFFFFFF);
    fGraph.unlock();
}

void TTembrikMeasurementViewLogic::setMeasurementData(const ITembrikCurve& aCurve)
{
    fGraph.lock();
    for (int line : fLineIdx)
        fGraph.clearLine(line);

    // These flags are kept because rightAxisChoice needs them again whenever the user switches the
    // axis.
    fWith[idx(S::lateralLoad)] = aCurve.containsLateralForceValues();
    fWith[idx(S::friction)] = aCurve.containsFrictionValues();
    fWith[idx(S::penetrationDepth)] = aCurve.containsPenetrationDepthValues();
    fWith[idx(S::postScan)] = aCurve.containsPostScanValues();

    const GraphPointArray force = aCurve.getForcePathCurve();
    const GraphPointArray lateral = aCurve.getLateralForcePathCurve();
    const GraphPointArray friction = aCurve.getFrictionPathCurve();
    const GraphPointArray postScan = aCurve.getPostScanPathCurve();
    const GraphPointArray penetration = aCurve.getPenetrationDepthPathCurve();

    const int forceFactor = aCurve.getForceFactor();
    const int lateralFactor = aCurve.getLateralForceFactor();
    // Both loads share the left axis, so they are scaled to the larger exponent. With factors 0
    // for force and -3 for lateral force, e is 0 and a lateral value of 250 is drawn as 0.25.
    const int e = std::max(forceFactor, lateralFactor);
    fGraph.setAxisCaption(TGraphAxis::left, tembrikAxisCaption("load", e, "N"));

    // Friction has no prefix in its caption, so its factor is multiplied out: with factor -2 a
    // stored 35 is drawn as about 0.35.
    const float frictionScale = static_cast<float>(scaleByPowerOfTen(1.0, aCurve.getFrictionFactor()));
    // The factor counts from micrometres while the caption's unit is the metre, hence the 6 taken
    // off: factor 0 gives exponent -6.
    fGraph.setAxisCaption(TGraphAxis::bottom, tembrikAxisCaption("path", aCurve.getPathFactor() - 6, "m"));

    const int postScanFactor = aCurve.getPostScanFactor();
    const int penetrationFactor = aCurve.getPenetrationDepthFactor();
    const int d = std::max(postScanFactor, penetrationFactor);
    // Remembered so that rightAxisChoice can bring the depth caption back after friction was
    // shown.
    fDepthCaption = tembrikAxisCaption("depth", d - 6, "m");
    fGraph.setAxisCaption(TGraphAxis::right, fDepthCaption);

    const int n = aCurve.getPointCount();
    for (int i = 0; i < n; ++i) {
        // The path goes to the horizontal axis, so the pair is swapped here. Every series gets n
        // points, even one without measured values; the checks decide what is seen.
        fGraph.addPoint(getLineIndex(S::normalLoad), pathAt(force, i),
                        scaleByPowerOfTen(valueAt(force, i), forceFactor - e));
        fGraph.addPoint(getLineIndex(S::lateralLoad), pathAt(lateral, i),
                        scaleByPowerOfTen(valueAt(lateral, i), lateralFactor - e));
        fGraph.addPoint(getLineIndex(S::friction), pathAt(friction, i),
                        static_cast<float>(valueAt(friction, i)) * frictionScale);
        fGraph.addPoint(getLineIndex(S::penetrationDepth), pathAt(penetration, i),
                        scaleByPowerOfTen(valueAt(penetration, i), penetrationFactor - d));
        fGraph.addPoint(getLineIndex(S::postScan), pathAt(postScan, i),
                        scaleByPowerOfTen(valueAt(postScan, i), postScanFactor - d));
    }
    fGraph.unlock();

    fForm.setCheckVisible(S::postScan, false);
    // Read back from the graph, so this has to follow the filling loop.
    fWith[idx(S::normalLoad)] = fGraph.getPointCount(getLineIndex(S::normalLoad)) > 0;
    fForm.setCheckEnabled(S::normalLoad, fWith[idx(S::normalLoad)]);
    fForm.setCheckEnabled(S::lateralLoad, fWith[idx(S::lateralLoad)]);
    // Comes last, as it relies on the flags and the depth caption set above.
    rightAxisChoice(fForm.isFrictionAxisSelected());
}

void TTembrikMeasurementViewLogic::rightAxisChoice(bool aFriction)
{
    // Friction and the depth series are enabled in opposite cases, so they do not share the right
    // axis with their different units. The checks must be set before checkBoxClick, which reads
    // their enabled state.
    fForm.setCheckEnabled(S::penetrationDepth, !aFriction && fWith[idx(S::penetrationDepth)]);
    fForm.setCheckEnabled(S::postScan, !aFriction && fWith[idx(S::postScan)]);
    fForm.setCheckEnabled(S::friction, aFriction && fWith[idx(S::friction)]);
    checkBoxClick();
    fGraph.setAxisCaption(TGraphAxis::right, aFriction ? std::string("friction") : fDepthCaption);
}

void TTembrikMeasurementViewLogic::checkBoxClick()
{
    fGraph.lock();
    for (S s : {S::normalLoad, S::lateralLoad})
        fGraph.setLineActive(getLineIndex(s), fForm.isChecked(s));
    // A series on the right axis also needs an enabled check, so one that is ticked but belongs to
    // the other axis choice stays hidden. The loads follow their tick alone.
    for (S s : {S::friction, S::postScan, S::penetrationDepth})
        fGraph.setLineActive(getLineIndex(s), fForm.isChecked(s) && fForm.isCheckEnabled(s));
    fGraph.unlock();
}

int TTembrikMeasurementViewLogic::addVerticalDottedLine(const std::string& aName)
{
    fGraph.lock();
    const int line = fGraph.addLine(aName);
    fGraph.setLineColor(line, kMarkerLineColor);
    fGraph.setLineStyle(line, TQVLineStyle::QVLS_DOT);
    // The two points are placeholders; initVerticalLine and setVerticalLinePosition move them and
    // ignore a line with fewer than two.
    fGraph.addPoint(line, 0, 0);
    fGraph.addPoint(line, 0, 1);
    fGraph.unlock();
    return line;
}

void TTembrikMeasurementViewLogic::initVerticalLine(int aLineIdx, double aPos)
{
    if (aLineIdx < 0 || aLineIdx >= fGraph.getLineCount() || fGraph.getPointCount(aLineIdx) < 2)
        return;
    // The marker itself does not count for the range it spans.
    fGraph.lock();
    // The line is switched off while the range is read and then gets its earlier state back, so a
    // hidden marker stays hidden. With a range of -1 to 8 and position 4 it runs from (4, -1) to
    // (4, 8).
    const bool active = fGraph.isLineActive(aLineIdx);
    fGraph.setLineActive(aLineIdx, false);
    const TGraphRange r = fGraph.getAxisRange(TGraphAxis::left);
    fGraph.setLineActive(aLineIdx, active);
    fGraph.setPoint(aLineIdx, 0, aPos, r.min);
    fGraph.setPoint(aLineIdx, 1, aPos, r.max);
    fGraph.unlock();
}

void TTembrikMeasurementViewLogic::setVerticalLinePosition(int aLineIdx, double aPos)
{
    if (aLineIdx < 0 || aLineIdx >= fGraph.getLineCount() || fGraph.getPointCount(aLineIdx) < 2)
        return;
    fGraph.lock();
    // Moves x alone and keeps each end's height, so the range is not read again; after the left
    // axis has changed, initVerticalLine is the call that refits the height.
    for (int p = 0; p < 2; ++p)
        fGraph.setPoint(aLineIdx, p, aPos, fGraph.getPoint(aLineIdx, p).y);
    fGraph.unlock();
}

} // namespace lamivex

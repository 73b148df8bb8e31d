/*
 * Turns one plane of a field into polylines, a caption with a unit prefix and a shadow height, and
 * keeps the view's choices in an ini section. The three count routines and surfaceValue share one
 * mapping of row, point and plane index to x, y and z; caption and lines both go through it, so a
 * plane's axes must change in all four together. The caption yields a power of ten while
 * surfaceLines takes a plain factor, so converting one into the other is left to the caller.
 */
#include "views/results/SurfaceView.h"

#include "core/base/NumericHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

constexpr int kLowestPrefix = -24;
constexpr int kHighestPrefix = 24;

} // namespace

int surfaceRowCount(const IQVField& aField, TFieldPlane aPlane)
{
    return aPlane == TFieldPlane::xy ? aField.getYCount() : aField.getZCount();
}

int surfacePointCount(const IQVField& aField, TFieldPlane aPlane)
{
    return aPlane == TFieldPlane::yz ? aField.getYCount() : aField.getXCount();
}

int surfacePositionCount(const IQVField& aField, TFieldPlane aPlane)
{
    switch (aPlane) {
    case TFieldPlane::xy:
        return aField.getZCount();
    case TFieldPlane::xz:
        return aField.getYCount();
    case TFieldPlane::yz:
        return aField.getXCount();
    }
    return 0;
}

double surfaceValue(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aRow, int aPoint,
                    int aComponent)
{
    // Row and point change meaning with the plane: row 2, point 5 of plane 3 reads grid point (5,
    // 2, 3) for xy, (5, 3, 2) for xz and (3, 5, 2) for yz.
    switch (aPlane) {
    case TFieldPlane::xy:
        return aField.getValueFromRangeArray(aPoint, aRow, aPlaneIdx, 0, aComponent);
    case TFieldPlane::xz:
        return aField.getValueFromRangeArray(aPoint, aPlaneIdx, aRow, 0, aComponent);
    case TFieldPlane::yz:
        return aField.getValueFromRangeArray(aPlaneIdx, aPoint, aRow, 0, aComponent);
    }
    return 0.0;
}

TSurfaceCaption surfacePlaneCaption(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aComponent,
                                    const std::string& aComponentText)
{
    TSurfaceCaption s;
    s.caption = aComponentText;
    const std::string unit = aField.getUnitCaption(aComponent);
    if (unit.empty())
        return s;
    const int rows = surfaceRowCount(aField, aPlane);
    const int points = surfacePointCount(aField, aPlane);
    double hi = 0.0;
    double lo = 0.0;
    // The first finite value seeds both extremes; starting from 0 instead would pull 0 into the
    // range of a plane lying wholly above or below it.
    bool first = true;
    for (int r = 1; r <= rows; ++r)
        for (int q = 1; q <= points; ++q) {
            const double v = surfaceValue(aField, aPlane, aPlaneIdx, r, q, aComponent);
            // The prefix follows the finite values only.
            if (!std::isfinite(v))
                continue;
            if (first) {
                hi = lo = v;
                first = false;
            }
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
    int e = 0;
    if (std::isfinite(hi) && std::isfinite(lo)) {
        // Values from 3e7 to 2.5e8 take eight divisions: hi ends at 2.5, lo at 0.3 and e at 8. The
        // end with the larger magnitude decides, so the other may drop below 1.
        while ((std::fabs(hi) > 10 || std::fabs(lo) > 10) && e < 2 * kHighestPrefix) {
            hi /= 10;
            lo /= 10;
            ++e;
        }
        // Two zeros would never reach 1 by multiplying, so an all-zero plane is kept out and
        // leaves e at 0.
        while (std::fabs(hi) < 1 && std::fabs(lo) < 1 && !(hi == 0 && lo == 0) && e > 2 * kLowestPrefix) {
            hi *= 10;
            lo *= 10;
            --e;
        }
    }
    const int unitExp = aField.getUnitExp(aComponent);
    // Keeps e + unitExp within -24 to 24, so the narrowing to int8_t below loses nothing.
    e = std::clamp(e, kLowestPrefix - unitExp, kHighestPrefix - unitExp);
    auto prefixed = [](int x) {
        return x >= kLowestPrefix && x <= kHighestPrefix &&
               getUnitPrefixChar(static_cast<std::int8_t>(x)) != u'?';
    };
    // Stepping down makes the shown numbers larger: with unitExp 0, e = 8 and letters at 6 but not
    // at 7 or 8, e becomes 6 and 2.5e8 shows as 250.
    while (!prefixed(e + unitExp) && e + unitExp > kLowestPrefix)
        --e;
    // When no letter turns up down to -24, the prefix exponent falls back to 0, which makes
    // s.exponent equal to unitExp.
    if (!prefixed(e + unitExp))
        e = -unitExp;
    s.caption = aComponentText + " (" + getUnitPrefixUtf8(static_cast<std::int8_t>(e + unitExp)) + unit + ")";
    s.exponent = -e;
    return s;
}

double surfaceShadowLevel(double aGlobalMin, double aGlobalMax, bool aOnTop)
{
    // Both cases move the level away from the surface whatever the sign: a maximum of 4 gives 6
    // and -4 gives -2, both higher; below, a minimum of -4 gives -6 and 4 gives 2. An extreme of 0
    // gives 0.
    if (aOnTop)
        return aGlobalMax >= 0 ? aGlobalMax * 1.5 : aGlobalMax / 2;
    return aGlobalMin < 0 ? aGlobalMin * 1.5 : aGlobalMin / 2;
}

TSurfaceLines surfaceLines(const IQVField& aField, TFieldPlane aPlane, int aPlaneIdx, int aComponent,
                           double aFactor, double aShadowLevel, bool aWithShadow)
{
    TSurfaceLines out;
    const int rows = surfaceRowCount(aField, aPlane);
    const int n = surfacePointCount(aField, aPlane);
    // A row without points has no first or last value to read.
    if (n < 1)
        return out;
    out.surface.reserve(static_cast<std::size_t>(std::max(0, rows)));
    for (int r = 1; r <= rows; ++r) {
        TQV3DGraphLine line(n);
        const double first = surfaceValue(aField, aPlane, aPlaneIdx, r, 1, aComponent);
        const double last = surfaceValue(aField, aPlane, aPlaneIdx, r, n, aComponent);
        line.setStartPoint({1.0, double(r), first});
        line.setStopPoint({double(n), double(r), last});
        for (int q = 1; q <= n; ++q)
            line.setZandColorValue(q - 1,
                                   surfaceValue(aField, aPlane, aPlaneIdx, r, q, aComponent) * aFactor);
        out.surface.push_back(std::move(line));
        if (aWithShadow) {
            TQV3DGraphLine shadow(n);
            shadow.setStartPoint({1.0, double(r), aShadowLevel});
            shadow.setStopPoint({double(n), double(r), aShadowLevel});
            // The level comes in field units like the values, so it takes the same factor as the
            // surface.
            for (int q = 1; q <= n; ++q)
                shadow.setZandColorValue(q - 1, aShadowLevel * aFactor);
            out.shadow.push_back(std::move(shadow));
        }
    }
    return out;
}

void saveGraph3Section(IOrvikIniFile& aIni, const TGraph3Choice& c)
{
    aIni.setActiveSection("graph3d");
    aIni.writeBooleanValue("rotate_scroll", c.rotateScroll);
    aIni.writeBooleanValue("zoom", c.zoom);
    aIni.writeBooleanValue("xy", c.xy);
    aIni.writeBooleanValue("xz", c.xz);
    aIni.writeBooleanValue("yz", c.yz);
    aIni.writeIntegerValue("value_index", c.valueIndex);
    aIni.writeIntegerValue("depth_index", c.depthIndex);
}

TGraph3Choice loadGraph3Section(IOrvikIniFile& aIni, const IQVField* aField, int aComponentCount,
                                const TGraph3Choice& aCurrent)
{
    aIni.setActiveSection("graph3d");
    // The existence test follows setActiveSection because it takes no name and asks about the
    // active section.
    if (!aIni.sectionExists())
        return aCurrent;
    TGraph3Choice c;
    // Once the section exists, a missing key takes the default given here, not the value in
    // aCurrent.
    c.rotateScroll = aIni.readBooleanValue("rotate_scroll", true);
    c.zoom = aIni.readBooleanValue("zoom", false);
    c.xy = aIni.readBooleanValue("xy", true);
    c.xz = aIni.readBooleanValue("xz", false);
    c.yz = aIni.readBooleanValue("yz", false);
    // The inner max keeps the upper bound from dropping below 0 without components, which
    // std::clamp does not allow. With 6 components the default 9 becomes 5.
    c.valueIndex =
        std::clamp(aIni.readIntegerValue("value_index", c.valueIndex), 0, std::max(0, aComponentCount - 1));
    // The plane flags must be read by now, since c.plane() selects the axis that limits the depth.
    // Without a field one position is assumed, so the depth becomes 0.
    const int positions = aField ? surfacePositionCount(*aField, c.plane()) : 1;
    c.depthIndex = std::clamp(aIni.readIntegerValue("depth_index", 0), 0, std::max(0, positions - 1));
    return c;
}

bool tomographyPossible(const IQVField* aField)
{
    return aField && aField->getFieldType() == 0 && aField->getDimension() == 3;
}

} // namespace lamivex

/*
 * Turns one plane of a field into what the field plot shows: a coloured raster with markers, a
 * colour bar, axis ranges and tick positions. computePlotValues comes first: it reads the plane
 * once and settles the extremes, the display exponent and the colour base and span in a
 * TPlotValues. computeDensityRaster, computeColorScale and applyToColorHandlers take that result
 * together with the same TFieldPlotState, so picture, bar and labels agree. The axis functions
 * work from the state alone: a range is built, layoutAxis turns it into ticks and pixels, and
 * labels too low to fit can then be hidden. Nothing is kept between calls.
 */
#include "views/fieldplot/DensityPlot.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ValueFormatting.h"
#include "views/common/ColorHandler.h"
#include "views/common/ColorSchemes.h"
#include "views/common/ContourBands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace lamivex {

namespace {

constexpr double kBig = std::numeric_limits<double>::max();

// SI prefix text of an exponent; "?" outside the prefixes.
std::string prefixText(int e)
{
    // The range test must precede the narrowing cast: an exponent of 260 would otherwise wrap to 4
    // in eight bits and be looked up as if it were valid.
    if (e < -24 || e > 24)
        return "?";
    return getUnitPrefixUtf8(static_cast<std::int8_t>(e));
}

// Grid point of raster cell (col, row), both from 1.
struct TGridPoint {
    // Grid indexes count from 1, as getValueFromRangeArray is given them here; getZValue is called
    // with indexes from 0.
    int x, y, z;
};
// The plane fixes one axis at grid. Columns run along x, or along y in the yz plane; rows run
// along y in the xy plane and along z in the other two.
TGridPoint gridPoint(TPlaneKind plane, int grid, int col, int row)
{
    switch (plane) {
    case TPlaneKind::xy:
        return {col, row, grid};
    case TPlaneKind::xz:
        return {col, grid, row};
    case TPlaneKind::yz:
        // The yz case leaves the switch for the return below it, so every path of the function
        // returns a point.
        break;
    }
    return {grid, col, row};
}

// The contour banding the state asks for: its own settings, else the
// program's (the default bands while the program has none); none without
// contour plot.
struct TContour {
    // Holds the program's settings alive for as long as settings points into them. Settings taken
    // from the state are only borrowed and must outlive this object.
    std::shared_ptr<IContourPlotSettings> program;
    IContourPlotSettings* settings = nullptr;
    explicit TContour(const TFieldPlotState& s)
    {
        if (!s.contourPlot)
            return;
        settings = s.contourSettings;
        if (!settings) {
            program = effectiveContourPlotSettings();
            settings = program.get();
        }
    }
    // Without contour plot the colour position passes through unchanged, so callers need no case
    // of their own.
    float operator()(float q) const { return settings ? settings->getColorvalueForValue(q) : q; }
};

} // namespace

// Finds the power of ten that brings the larger magnitude to between 1 and 10, then adjusts it to
// a unit prefix or to a multiple of 3. For 0 and 2500 the steps 250, 25, 2.5 give e = 3, and uExp
// = -3 is the power the values are multiplied by for display.
TValueExponent calcValueExponent(double aMin, double aMax, const IQVField& aField, int c)
{
    TValueExponent result;
    int e = 0;
    double mn = aMin, mx = aMax;
    // An infinite extreme would never drop to 10 by division, so the scaling is skipped and e
    // stays 0.
    if (std::isfinite(mn) && std::isfinite(mx)) {
        while (std::fabs(mx) > 10 || std::fabs(mn) > 10) {
            e += 1;
            mn /= 10;
            mx /= 10;
        }
        // Two zeros are excluded because multiplying them by 10 never reaches 1 and the loop would
        // not end.
        while (std::fabs(mx) < 1 && std::fabs(mn) < 1 && !(mx == 0 && mn == 0)) {
            e -= 1;
            mn *= 10;
            mx *= 10;
        }
    }
    const std::string unit = aField.getUnitCaption(c);
    const auto& shortNames = aField.getComponentShortNames();
    // A component outside the list of short names gets an empty name instead of an access past its
    // end.
    const std::string name =
        c >= 1 && c <= static_cast<int>(shortNames.size()) ? shortNames[static_cast<std::size_t>(c - 1)] : "";
    if (!unit.empty()) {
        // e counts from the field's stored unit, u is that unit's own exponent, and the prefix
        // belongs to their sum. The result goes back to being relative to the stored unit, since
        // it also scales the values.
        const int u = aField.getUnitExp(c);
        // Exponents beyond the prefixes take the outermost one.
        e = std::clamp(e + u, -24, 24) - u;
        // Steps down to the next exponent that has a prefix: with u = 0, e = 4 becomes 3. The
        // clamp above has to come first, because below -24 each step down would answer "?" again.
        while (prefixText(e + u) == "?")
            e -= 1;
        result.unitSign = prefixText(e + u) + unit;
        result.valueCaption = name + " (" + result.unitSign + ")";
    } else {
        // Integer division cuts toward zero, so negative exponents need the extra step down: 4
        // becomes 3, while -1 becomes -3.
        e = e >= 0 ? (e / 3) * 3 : (e / 3 - 1) * 3;
        result.unitSign = e == 0 ? "" : "*10^" + std::to_string(e);
        result.valueCaption = name;
    }
    result.uExp = -e;
    return result;
}

// Returns with drawable false when there is no plane to show; the raster and the colour bar test
// that flag before anything else.
TPlotValues computePlotValues(const TFieldPlotState& s)
{
    TPlotValues v;
    const IQVField* f = s.field;
    const int c = s.component;
    if (!f || !s.startUpFinished || c < 1 || c > kFieldComponentCount || !s.planeChoiceEnabled ||
        s.planePosition < 0)
        return v;
    int grid = 0, fixedCount = 0;
    switch (s.plane) {
    case TPlaneKind::xy:
        grid = f->getZIndexOfXYPlane(s.planePosition);
        fixedCount = f->getZCount();
        v.width = f->getXCount();
        v.height = f->getYCount();
        break;
    case TPlaneKind::xz:
        grid = f->getYIndexOfXZPlane(s.planePosition);
        fixedCount = f->getYCount();
        v.width = f->getXCount();
        v.height = f->getZCount();
        break;
    case TPlaneKind::yz:
        grid = f->getXIndexOfYZPlane(s.planePosition);
        fixedCount = f->getXCount();
        v.width = f->getYCount();
        v.height = f->getZCount();
        break;
    }
    // The index counts from 1. Width and height may already be filled in at this return, so
    // drawable, not the size, tells whether the plane can be used.
    if (grid < 1 || grid > fixedCount || v.width < 1 || v.height < 1)
        return v;
    v.gridIndex = grid;
    v.drawable = true;

    // The plane is read once, column by column: the rows' axis is the inner
    // one of the stored values, so the reads go through memory in order.
    // One pass over it gives its extremes over the finite values; inf and
    // NaN take no part in them, and a plane without a finite value counts
    // as empty.
    auto plane = std::make_shared<std::vector<double>>(static_cast<std::size_t>(v.width) * v.height);
    // Stays empty for the xy plane, whose rows are not depths; the loop uses this to choose
    // between reading whole depth lines and reading single values.
    std::vector<double> line(s.plane == TPlaneKind::xy ? 0 : static_cast<std::size_t>(v.height));
    for (int col = 1; col <= v.width; ++col) {
        // Reading goes by column but storage is row by row, so out starts at the column and
        // advances by a full width. With width 5, column 2 fills elements 1, 6, 11 and so on.
        double* out = plane->data() + (col - 1);
        if (!line.empty()) {
            // The rows are the z axis: the field reads the column in one go.
            const TGridPoint p = gridPoint(s.plane, grid, col, 1);
            f->readComponentZLine(p.x, p.y, s.step, c, v.height, line.data());
            for (int row = 0; row < v.height; ++row, out += v.width)
                *out = line[static_cast<std::size_t>(row)];
            continue;
        }
        for (int row = 1; row <= v.height; ++row, out += v.width) {
            const TGridPoint p = gridPoint(s.plane, grid, col, row);
            *out = f->getValueFromRangeArray(p.x, p.y, p.z, s.step, c);
        }
    }
    double mx = -kBig, mn = kBig;
    bool finite = false;
    for (const double value : *plane) {
        if (!std::isfinite(value))
            continue;
        finite = true;
        if (value >= mx)
            mx = value;
        if (value <= mn)
            mn = value;
    }
    v.planeValues = std::move(plane);
    // Without localMinMax the plane's own extremes give way to those the field reports for this
    // component and step. A plane without a finite value skips this and is handled as empty below.
    if (!s.localMinMax && finite) {
        mn = f->getLocalMinValue(c, s.step);
        mx = f->getLocalMaxValue(c, s.step);
    }
    // Also catches field extremes that are not finite although the plane has finite values.
    // Setting both to 0 makes the range 0 and keeps the exponent and labels finite.
    if (!finite || !std::isfinite(mn) || !std::isfinite(mx)) {
        v.nonFinite = true;
        v.message = "The plane holds no finite number (only infinite or NaN values); it is shown empty.";
        mn = mx = 0;
    }
    v.min = mn;
    v.max = mx;
    v.range = mx - mn;
    // The exponent follows the plane or step extremes even under global scaling; the global labels
    // below use the same factor, so all numbers share one unit.
    v.exponent = calcValueExponent(mn, mx, *f, c);
    v.factor = powerOfTen(v.exponent.uExp);
    const double k = v.factor;

    v.labelMax = floatToStrFixed(mx * k);
    v.labelMin = floatToStrFixed(mn * k);
    if (s.globalScaling) {
        // An external colour field replaces only the global extremes, and with them the colours
        // and end labels. The plotted values still come from s.field.
        const IQVField* g = s.useExternalColorField && s.externalColorField ? s.externalColorField : f;
        v.globalMax = g->getGlobalMaxValue(c);
        v.globalMin = g->getGlobalMinValue(c);
        v.labelMax = floatToStrFixed(v.globalMax * k);
        v.labelMin = floatToStrFixed(v.globalMin * k);
        v.colorBase = v.globalMin;
        v.colorSpan = v.globalMax - v.globalMin;
    } else {
        v.colorBase = mn;
        v.colorSpan = v.range;
    }
    // Overflow or an infinite global extreme ends here; computeDensityRaster answers a span of 0
    // with an all-black raster instead of dividing by it.
    if (!std::isfinite(v.colorBase) || !std::isfinite(v.colorSpan))
        v.colorSpan = 0;
    v.unitLabel = v.exponent.unitSign;
    // Marking the plane's own range inside the bar makes sense only when the bar spans the global
    // range, hence both flags.
    v.useLocalValues = s.globalScaling && s.localMinMax;
    return v;
}

// Hands the range, unit and colour choices to each handler, in displayed units, that is,
// multiplied by the factor. Null entries are skipped.
void applyToColorHandlers(const TPlotValues& v, const TFieldPlotState& s,
                          const std::vector<TColorHandler*>& hs)
{
    const double k = v.factor;
    for (TColorHandler* h : hs) {
        if (!h)
            continue;
        h->setGlobalMinMaxValues(v.min * k, v.max * k);
        // Under global scaling the plane's range becomes the local one and the global pair set
        // just before is replaced by the field-wide extremes.
        if (s.globalScaling) {
            h->setLocalMinMaxValues(v.min * k, v.max * k);
            h->setGlobalMinMaxValues(v.globalMin * k, v.globalMax * k);
        }
        h->setUnitSign(v.unitLabel);
        h->setUseLocalValues(v.useLocalValues);
        h->setColorType(s.scheme);
        h->setUseContourPlot(s.contourPlot);
    }
}

// Gives the bound above which computeDensityRaster marks a cell as plastic. The layer is looked up
// by depth, so a caller going through depths has to ask again for each.
double getYieldLimit(const TMaterialParam* m, double aDepth, double aFactor)
{
    constexpr double kNoLimit = 8.988465674311579e307;
    if (!m)
        return kNoLimit;
    const int n = m->getUsedLayers();
    // calcLayerIndex answers n + 1 for the substrate, where its strength is kept.
    const int layer = m->calcLayerIndex(aDepth, n);
    const double strength = m->getYieldStrengthValueInGigaPascal(layer);
    // A strength of 0 counts as no limit; taken literally it would mark every positive value as
    // plastic.
    const double limit = strength == 0 ? kNoLimit : strength / 1000;
    return limit * aFactor;
}

// Colours each cell by its place in the colour span and collects marker cells on the way. aPoints
// is filled only when the raster is really coloured; the early returns leave it untouched.
TRaster computeDensityRaster(const TFieldPlotState& s, const TPlotValues& v, TMarkerPoints* aPoints)
{
    TRaster raster;
    if (!v.drawable)
        return raster;
    raster.width = v.width;
    raster.height = v.height;
    raster.pixels.assign(static_cast<std::size_t>(v.width) * v.height, kColorBlack);
    // Both range and colorSpan are divisors below, so a zero in either ends here with the black
    // raster.
    if (v.range == 0 || v.nonFinite || v.colorSpan == 0)
        return raster;
    const IQVField& f = *s.field;
    const bool wantMax = s.showMax.active, wantMin = s.showMin.active, wantPlastic = s.plasticRegion.active;
    TMarkerPoints points;
    const double b = v.colorBase, w = v.colorSpan;
    const bool xy = s.plane == TPlaneKind::xy;
    // In the xy plane all cells have one depth and one limit is enough; in the other planes each
    // row is a depth and the limit is renewed per row.
    double limit = xy && wantPlastic
                       ? getYieldLimit(s.material, f.getZValue(v.gridIndex - 1), s.yieldStrengthFactor)
                       : 0;
    const TContour contour(s);
    // The values read by computePlotValues, else (values made elsewhere)
    // the field's.
    const std::size_t cells = raster.pixels.size();
    // Stored values are used only if their count matches the raster, since they are read in
    // sequence without an index.
    const double* read = v.planeValues && v.planeValues->size() == cells ? v.planeValues->data() : nullptr;
    TColor* out = raster.pixels.data();
    const TColorSchemeRamp ramp(s.scheme, s.userColors);
    for (int row = 1; row <= v.height; ++row) {
        if (!xy && wantPlastic)
            limit = getYieldLimit(s.material, f.getZValue(row - 1), s.yieldStrengthFactor);
        for (int col = 1; col <= v.width; ++col) {
            double stored;
            if (read) {
                stored = *read++;
            } else {
                const TGridPoint p = gridPoint(s.plane, v.gridIndex, col, row);
                stored = f.getValueFromRangeArray(p.x, p.y, p.z, s.step, s.component);
            }
            // A cell of no finite value is black, as an empty plane, and
            // carries no marker.
            if (!std::isfinite(stored)) {
                *out++ = kColorBlack;
                continue;
            }
            const float value = static_cast<float>(stored);
            // Markers compare with min and range, not with the colour base and span. They
            // therefore mark the plane or step extremes even when the colours follow the global
            // ones. The comparison is relative because the value was narrowed to float.
            if (wantMax && sameValueRelative(static_cast<float>((value - v.min) / v.range), 1.0))
                points.max.emplace_back(col, row);
            if (wantMin && sameValueRelative(value, v.min))
                points.min.emplace_back(col, row);
            if (wantPlastic && value > limit)
                points.plastic.emplace_back(col, row);
            float q = static_cast<float>((value - b) / w);
            // Values can lie outside the span when the colours come from another field: base 0,
            // span 20 and value 30 give 1.5, which becomes 1. Contour banding follows, so it sees
            // only 0 to 1.
            q = std::clamp(q, 0.0f, 1.0f);
            q = contour(q);
            *out++ = ramp(q);
        }
    }
    // Markers go on after all cells, because later cells would paint over the arms of a cross. The
    // points must also be drawn before they are moved out to the caller.
    drawRasterMarkers(raster, points, s);
    if (aPoints)
        *aPoints = std::move(points);
    return raster;
}

// Arm lengths of a marker cross in raster cells, from the raster size W by H and the image size w
// by h. A raster of 100 by 50 in an image of 400 by 400 gives 2 across; the 0.5 downwards is
// raised to 1, so an arm never vanishes.
std::pair<int, int> markerArms(int W, int H, int w, int h)
{
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return {1, 1};
    const int b = roundHalfEven((double(W) / H) * (double(w) / h));
    const int n = roundHalfEven((double(H) / W) * (double(h) / w));
    return {std::max(b, 1), std::max(n, 1)};
}

// Points count from 1 and must lie inside the raster: only the arms are clipped at the edges, not
// the centre. Without an image size the raster's own size stands in.
void drawRasterMarkers(TRaster& r, const TMarkerPoints& points, const TFieldPlotState& s)
{
    const int w = s.imageWidth > 0 ? s.imageWidth : r.width;
    const int h = s.imageHeight > 0 ? s.imageHeight : r.height;
    const auto arms = markerArms(r.width, r.height, w, h);
    const int b = arms.first, n = arms.second;
    auto mark = [&](const std::vector<std::pair<int, int>>& list, const TMarkerOptions& o) {
        if (!o.active)
            return;
        for (const auto& [col, row] : list) {
            const int x = col - 1, y = row - 1;
            if (o.point) {
                r.at(x, y) = o.color;
                continue;
            }
            for (int i = std::max(0, x - b); i <= std::min(r.width - 1, x + b); ++i)
                r.at(i, y) = o.color;
            for (int j = std::max(0, y - n); j <= std::min(r.height - 1, y + n); ++j)
                r.at(x, j) = o.color;
        }
    };
    mark(points.max, s.showMax);
    mark(points.min, s.showMin);
    // Drawn last, so a plastic marker covers a maximum or minimum marker on the same cell.
    mark(points.plastic, s.plasticRegion);
}

TColorScale computeColorScale(int aWidth, int aHeight, const TPlotValues& v, const TFieldPlotState& s,
                              const std::function<int(const std::string&)>& aTextWidth)
{
    TColorScale cs;
    if (aWidth <= 0 || aHeight <= 0)
        return cs;
    TRaster& bar = cs.bar;
    bar.width = aWidth;
    bar.height = aHeight;
    const bool empty = !v.drawable || v.range == 0 || v.nonFinite;
    bar.pixels.assign(static_cast<std::size_t>(aWidth) * aHeight, empty ? kColorBlack : kColorWhite);
    if (empty)
        return cs;
    const TContour contour(s);
    const TColorSchemeRamp ramp(s.scheme, s.userColors);
    // Starts at 1 and stops before the width, so column 0 stays white and the colour position
    // never quite reaches 1.
    for (int i = 1; i < aWidth; ++i) {
        const float q = contour(static_cast<float>(i) / static_cast<float>(aWidth));
        const TColor colour = ramp(q);
        for (int y = 3; y < aHeight - 4; ++y)
            bar.at(i, y) = colour;
    }
    auto textWidth = [&](const std::string& t) { return aTextWidth ? aTextWidth(t) : 0; };
    auto scaleMark = [&](int x, int a, int g) {
        // A mark covers the columns x - 1 and x. At the right end x is already outside, so the
        // second column moves inwards: for a width of 200 the mark takes 199 and 198.
        const int c1 = x == aWidth ? x - 2 : x;
        for (int col : {x - 1, c1})
            if (col >= 0 && col < aWidth)
                for (int y = std::max(a, 0); y <= aHeight - g - 1; ++y)
                    bar.at(col, y) = kColorBlack;
    };
    const double vmin = v.min * v.factor, vmax = v.max * v.factor;
    // The bar's ends are read back from the label texts, so marks are placed against the rounded
    // numbers the user sees; text that does not parse falls back to the scaled extreme.
    const double lmin = strToFloatDef(v.labelMin, vmin), lmax = strToFloatDef(v.labelMax, vmax);
    const double span = lmax - lmin;
    if (v.useLocalValues && lmax != lmin) {
        // Position in proportion to the label range, plus 1: with labels -100 and 300, a minimum
        // of 0 and a width of 200 it is 51.
        cs.xmin = roundHalfEven((vmin - lmin) / span * aWidth) + 1;
        if (cs.xmin < 3)
            cs.xmin = 2;
        cs.minLabel = floatToStrFixed(vmin);
        cs.minLabelLeft = std::max(0, cs.xmin - textWidth(cs.minLabel) - 4);
        scaleMark(cs.xmin, 0, 4);
        cs.xmax = std::min(roundHalfEven((vmax - lmin) / span * aWidth) + 1, aWidth);
        cs.maxLabel = floatToStrFixed(vmax);
        cs.maxLabelLeft = cs.xmax + 4;
        // A label that would run past the right end is moved back inside and may then lie over its
        // own mark.
        if (cs.maxLabelLeft + textWidth(cs.maxLabel) > aWidth)
            cs.maxLabelLeft = aWidth - textWidth(cs.maxLabel) - 2;
        scaleMark(cs.xmax, 0, 4);
        // The zero mark here has no "0" label, unlike in the branch without local values.
        if (lmin < 0 && 0 < lmax) {
            cs.x0 = roundHalfEven(-lmin / span * aWidth) + 1;
            scaleMark(cs.x0, 3, 0);
        }
    } else if (lmin < 0 && 0 < lmax) {
        cs.x0 = roundHalfEven(-lmin / span * aWidth) + 1;
        scaleMark(cs.x0, 3, 0);
        cs.zeroLabel = "0";
        cs.zeroLabelLeft = cs.x0 - 4;
    }
    return cs;
}

// Scales ticks given in micrometres by steps of 1000 until the largest magnitude lies from 1 up to
// 1000, and names the matching prefix. A largest tick of 0.05 becomes 50 with e = 3, hence nm;
// 2500 becomes 2.5 with e = -3, hence mm.
TAxisCaption makeAxisCaption(ExtNArray aTicks, const std::string& aName)
{
    TAxisCaption result;
    double m = aTicks.empty() ? 0.0 : getMaxAbsOfArray(aTicks);
    // Zero would never grow to 1 and infinity would never shrink below 1000, so both leave early,
    // with unscaled ticks and a caption without unit.
    if (m == 0 || !std::isfinite(m)) {
        result.caption = aName;
        result.ticks = std::move(aTicks);
        return result;
    }
    int e = 0;
    // A magnitude equal to 1 but for rounding error is left alone; otherwise it would be shown as
    // 1000 of the next smaller unit.
    while (std::fabs(m) < 1 && !sameValueRelative(m, 1)) {
        m *= 1000;
        e += 3;
    }
    while (std::fabs(m) >= 1000) {
        m /= 1000;
        e -= 3;
    }
    const double p = powerOfTen(e);
    for (double& t : aTicks)
        t = std::nearbyint(t * p * 10000) / 10000;
    result.scaleFitExp = e;
    result.ticks = std::move(aTicks);
    result.caption = aName + " (" + prefixText(-6 - e) + "m)";
    return result;
}

// Aims at 15 ticks and falls back to as many as labels fit side by side: a width of 300 with
// labels of 30 gives 10. An export has 9 whatever its size.
int horizontalTickCount(int aWidth, int aTextWidth999, bool aExport)
{
    if (aExport)
        return 9;
    if (aTextWidth999 > 0 && 15 * aTextWidth999 > aWidth)
        return aWidth / aTextWidth999;
    return 15;
}

int verticalTickCount(int aHeight, int aTextHeight999, bool aExport)
{
    if (aExport)
        return 9;
    if (aTextHeight999 > 0 && 15 * aTextHeight999 > aHeight)
        return aHeight / aTextHeight999;
    return 15;
}

// The range covers both the undeformed plane and the moved nodes, whose extents are offsets from
// the start: start 0, end 10, minDefX -0.2 and maxDefX 10.3 give -0.2 to 10.3. Only the x axis is
// shifted by the step's position.
TAxisRange horizontalAxisRange(const TFieldPlotState& s)
{
    TAxisRange r;
    if (!s.field)
        return r;
    const IQVField& f = *s.field;
    if (s.plane == TPlaneKind::yz) {
        r.start = std::min(f.getYStart(), f.getYStart() + s.minDefY);
        r.end = std::max(f.getYEnd(), f.getYStart() + s.maxDefY);
        r.name = "y";
        r.degenerate = f.getYStart() == f.getYEnd();
    } else {
        r.start = std::min(f.getXStart(), f.getXStart() + s.minDefX) + s.stepXPosition;
        r.end = std::max(f.getXEnd(), f.getXStart() + s.maxDefX) + s.stepXPosition;
        r.name = "x";
        r.degenerate = f.getXStart() == f.getXEnd();
    }
    return r;
}

TAxisRange verticalAxisRange(const TFieldPlotState& s)
{
    TAxisRange r;
    if (!s.field)
        return r;
    const IQVField& f = *s.field;
    if (s.plane == TPlaneKind::xy) {
        r.start = std::min(f.getYStart(), f.getYStart() + s.minDefY);
        r.end = std::max(f.getYEnd(), f.getYStart() + s.maxDefY);
        r.name = "y";
        r.degenerate = f.getYStart() == f.getYEnd();
    } else {
        r.start = f.getZStart();
        r.end = f.getZEnd();
        r.name = "z";
        r.degenerate = f.getZStart() == f.getZEnd();
        // Deformed body: the depths of the moved grid.
        if (s.deformedView) {
            r.start = f.getZStart() + s.deformedDepthMin;
            r.end = f.getZStart() + s.deformedDepthMax;
        }
    }
    if (s.indenterDrawn && s.indenterPartFactor > 1) {
        // Extends the top so that the added strip is one part in indenterPartFactor of the new
        // range: factor 6 turns 0 to 10 into -2 to 10, 2 of 12. A factor of 1 would divide by
        // zero.
        r.start -= (r.end - r.start) / (s.indenterPartFactor - 1);
        if (s.deformedView && s.plane != TPlaneKind::xy) {
            r.start += s.globalDefY;
            r.end += s.globalDefY;
        }
    }
    return r;
}

// Tick values are already in the caption's unit while the range is in micrometres, so P converts
// between them. For 0 to 0.05 over 500 pixels, p is 10000 and P is 1000, which puts tick 20 at 200
// past the origin.
TAxisLayout layoutAxis(const TAxisRange& aRange, int aTickCount, int aLength, int aOrigin)
{
    TAxisLayout layout;
    layout.caption = makeAxisCaption(createAxisTicks(aRange.start, aRange.end, aTickCount), aRange.name);
    const double span = aRange.end - aRange.start;
    // A degenerate axis gets 0 pixels per unit, which places its ticks at the origin and skips the
    // extra tick.
    const double p = aRange.degenerate || span == 0 ? 0.0 : aLength / span;
    const double P = powerOfTen(layout.caption.scaleFitExp);
    const ExtNArray& ticks = layout.caption.ticks;
    // The tick one step before the first that lies within two pixels before
    // the start is drawn at the start: the "0" of a deformed body whose top
    // has sunk by a few nanometres.
    if (p > 0 && ticks.size() >= 2) {
        const double step = ticks[1] - ticks[0];
        double before = ticks[0] - step;
        // Subtraction can leave a tiny remainder instead of 0, which would be printed as the
        // label.
        if (std::fabs(before) < std::fabs(step) * 1e-9)
            before = 0;
        const double gap = (aRange.start * P - before) / P * p;
        if (gap > 0 && gap <= 2)
            layout.ticks.push_back(TAxisTick{aOrigin, formatGeneral3(before), true});
    }
    for (double t : ticks) {
        TAxisTick tick;
        tick.pos = aOrigin + roundHalfEven(p * (t - aRange.start * P) / P);
        tick.label = formatGeneral3(t);
        layout.ticks.push_back(tick);
    }
    return layout;
}

void hideLabelsPastBottom(TAxisLayout& aLayout, int aTextHeight, int aImageBottom)
{
    // Half the text height is added because the label is centred on its tick: position 494 with
    // height 14 reaches 501 and is hidden above a bottom of 500. The tick itself stays.
    for (TAxisTick& t : aLayout.ticks)
        t.labelShown = t.pos + aTextHeight / 2 < aImageBottom;
}

int getPixelForXPos(double x, double xStart, double xEnd, int aWidth)
{
    return roundHalfEven(interpolateLinear(xStart, xEnd, x, 0, aWidth));
}

int getPixelForZPos(double z, double zStart, double zEnd, int aHeight)
{
    return roundHalfEven(interpolateLinear(zStart, zEnd, z, 0, aHeight));
}

int getPixelForSurface(double zStart, double zEnd, int aHeight)
{
    // A range starting below the surface depth 0 puts the surface at the top row; otherwise depth
    // 0 is mapped like any other, so -2 to 10 over 600 pixels gives 100.
    return zStart > 0 ? 0 : getPixelForZPos(0, zStart, zEnd, aHeight);
}

// Moves a picked position along with a resized image and recomputes the four points at the edges
// level with it. The old size is needed for the ratio, so the new one is stored last.
void resetPosPointsForResized(TPosPoints& a, int aLeft, int aTop, int aWidth, int aHeight)
{
    // With no size recorded yet the new one is taken as the old, so the ratio is 1 and the
    // position stays.
    if (a.imageWidth == 0 || a.imageHeight == 0) {
        a.imageWidth = aWidth;
        a.imageHeight = aHeight;
    }
    // A negative coordinate is left as it is instead of being scaled.
    if (a.p[0] >= 0)
        a.p[0] = roundHalfEven(double(a.p[0]) * aWidth / a.imageWidth);
    if (a.p[1] >= 0)
        a.p[1] = roundHalfEven(double(a.p[1]) * aHeight / a.imageHeight);
    const int x = a.p[0], y = a.p[1];
    // Four x, y pairs in the order top, left, bottom, right, stored from p[2] on; the 5 is taken
    // off only along the edge the point slides on.
    const int anchors[8] = {aLeft + x - 5, aTop,           aLeft,          aTop + y - 5,
                            aLeft + x - 5, aTop + aHeight, aLeft + aWidth, aTop + y - 5};
    for (int i = 0; i < 8; ++i)
        a.p[2 + i] = anchors[i];
    a.imageWidth = aWidth;
    a.imageHeight = aHeight;
}

// Prefers xz, then xy, then yz. When none is possible, the node counts decide, so selected can
// name a plane whose enabled flag is false.
TPlaneChoice choosePlane(const IQVField& f)
{
    TPlaneChoice c;
    c.xyEnabled = f.xyPossible();
    c.xzEnabled = f.xzPossible();
    c.yzEnabled = f.yzPossible();
    if (c.xzEnabled)
        c.selected = TPlaneKind::xz;
    else if (c.xyEnabled)
        c.selected = TPlaneKind::xy;
    else if (c.yzEnabled)
        c.selected = TPlaneKind::yz;
    else if (f.getXCount() > 1)
        c.selected = TPlaneKind::xy;
    else if (f.getYCount() > 1 || f.getZCount() > 1)
        c.selected = TPlaneKind::yz;
    else
        c.selected = TPlaneKind::xy;
    return c;
}

std::string projectNameText(const std::string& aIniFileName)
{
    const std::string name = extractFileName(aIniFileName);
    if (sameTextIgnoringCase(name, "default.ini"))
        return "unnamed project";
    return removeFileExt(name);
}

} // namespace lamivex

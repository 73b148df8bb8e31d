/*
 * Turns a pixel of the field plot into two curves of field values, along the horizontal and the
 * vertical line through it, with markers, read-outs and captions. updateCrossSections settles the
 * pixel from the click or the stored crossing, stores it and locates the grid cell. Only then does
 * regular or deformed build the curves, because the deformed section reads that cell. Positions
 * are scaled with the axis exponents in the input, so these must match the axes of the graphs. The
 * free functions fill the deformed grid, choose axis units and ranges, place the marks and prepare
 * the topography strip and the compare graph.
 */
#include "views/fieldplot/CrossSections.h"

#include "core/base/NumericHelpers.h"
#include "core/params/AnimationList.h"
#include "data/curves/CurveDisplay.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/DeformedBody.h"
#include "views/graphs/CompareGraphLogic.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

const std::string kCaptionStart = "cross section through: ";
// Written as byte escapes, so the captions do not depend on the encoding of this source file.
const std::string kMicro = "\xC2\xB5";

// The range check has to come before the narrowing cast, because an exponent such as 256 does not
// fit into std::int8_t. Exponents beyond 24 either way give "?".
std::string prefix(int e)
{
    if (e < -24 || e > 24)
        return "?";
    return getUnitPrefixUtf8(static_cast<std::int8_t>(e));
}

// The value must already be scaled to aExp, which only picks the prefix: 0.5 micrometres with
// exponent -9 has to arrive as 500.
std::string lengthLabel(const std::string& aLetter, double aValue, int aExp)
{
    return aLetter + " = " + formatNumberThousands(aValue, 3) + " " + prefix(aExp) + "m";
}

std::string valueLabel(double aValue, const std::string& aUnitSign)
{
    return "val = " + formatNumberThousands(aValue, 2) + " " + aUnitSign;
}

// Rounds to four decimals, 1.23456 to 1.2346, in the current floating-point rounding mode.
double round4(double v)
{
    return std::nearbyint(v * 10000.0) / 10000.0;
}

// The axes of a plane: counts, starts, ends and coordinates of the
// horizontal (h) and vertical (v) direction.
struct PlaneAxes {
    // Held by reference, so the field must outlive this object.
    const IQVField& f;
    TPlaneKind plane;
    int nH() const { return plane == TPlaneKind::yz ? f.getYCount() : f.getXCount(); }
    int nV() const { return plane == TPlaneKind::xy ? f.getYCount() : f.getZCount(); }
    double hStart() const { return plane == TPlaneKind::yz ? f.getYStart() : f.getXStart(); }
    double hEnd() const { return plane == TPlaneKind::yz ? f.getYEnd() : f.getXEnd(); }
    double vStart() const { return plane == TPlaneKind::xy ? f.getYStart() : f.getZStart(); }
    double vEnd() const { return plane == TPlaneKind::xy ? f.getYEnd() : f.getZEnd(); }
    // Coordinates are read with k unshifted, while value() adds 1 to its column and row. Mixing
    // the two conventions would move a curve by one grid point against its axis.
    double h(int k) const { return plane == TPlaneKind::yz ? f.getYValue(k) : f.getXValue(k); }
    double v(int k) const { return plane == TPlaneKind::xy ? f.getYValue(k) : f.getZValue(k); }
    // Value at column k and row r of the plane (both from 0).
    double value(int k, int r, int third, int step, int c) const
    {
        // The third index belongs to the axis the plane does not span and goes through unshifted,
        // so callers count it from 1. Column 0, row 2 of an xz plane at third 5 asks the field for
        // (1, 5, 3).
        switch (plane) {
        case TPlaneKind::xy:
            return f.getValueFromRangeArray(k + 1, r + 1, third, step, c);
        case TPlaneKind::xz:
            return f.getValueFromRangeArray(k + 1, third, r + 1, step, c);
        case TPlaneKind::yz:
            break;
        }
        return f.getValueFromRangeArray(third, k + 1, r + 1, step, c);
    }
};

// The two letters follow the same plane mapping as PlaneAxes; if one changes without the other,
// labels name the wrong axis.
const char* hLetter(TPlaneKind p)
{
    return p == TPlaneKind::yz ? "y" : "x";
}
const char* vLetter(TPlaneKind p)
{
    return p == TPlaneKind::xy ? "y" : "z";
}

// Linear step from a to b; a pixel step of zero width takes the end point.
double fraction(double aNum, double aDen)
{
    return aDen == 0 ? 1.0 : aNum / aDen;
}

// Position and value are mixed alike: from (2, 10) to (4, 20), t = 0.25 gives (2.5, 12.5). Both
// indexes must lie within the curve, as they are not checked here.
std::pair<double, double> between(const TSectionCurve& c, int l0, int l1, double t)
{
    const auto& a = c[static_cast<std::size_t>(l0)];
    const auto& b = c[static_cast<std::size_t>(l1)];
    return {(b.first - a.first) * t + a.first, (b.second - a.second) * t + a.second};
}

} // namespace

namespace {
// The body can hold fewer columns than its settings name, and reading up to defi would then run
// past the end. Column lengths are not tested here; deformedSectionView handles short columns
// itself.
bool sectionGridShown(const TDeformedBody& aBody)
{
    const int nI = aBody.settings().defi, nJ = aBody.settings().defj;
    return nI >= 1 && nJ >= 1 && static_cast<int>(aBody.points().size()) >= nI;
}
} // namespace

void deformedSectionView(const TDeformedBody& aBody, bool aIndenterDrawn, TDeformedSectionView& v)
{
    const TGraph2DDeformationBuilder& b = aBody.builder();
    const TDefPoints& pts = aBody.points();
    const int nI = aBody.settings().defi, nJ = aBody.settings().defj;
    if (!sectionGridShown(aBody)) {
        v = TDeformedSectionView{};
        return;
    }
    // Every node is written: the nodes' storage is kept.
    v.grid.nI = nI;
    // The counts must be set before a node is addressed, because at() computes its index from nJ.
    v.grid.nJ = nJ;
    v.grid.nodes.resize(static_cast<std::size_t>(nI) * static_cast<std::size_t>(nJ));
    for (int i = 0; i < nI; ++i) {
        // A column may hold fewer than nJ points. The rest of it is reset below, so that no node
        // of an earlier picture survives in the reused storage.
        const int filled = std::min(nJ, static_cast<int>(pts[i].size()));
        const TDefPointItem* column = pts[i].data();
        const TDeformedPoint* moved = b.deformedColumn(i);
        TSectionNode* to = &v.grid.at(i, 0);
        // Position comes from the builder, value and pixel from the body's own points. The
        // builder's column must therefore hold at least as many points as are copied.
        for (int j = 0; j < filled; ++j)
            to[j] = {moved[j].x, moved[j].y, column[j].value, column[j].xpixel, column[j].ypixel};
        for (int j = filled; j < nJ; ++j)
            v.grid.at(i, j) = {};
    }
    deformedSectionExtents(aBody, aIndenterDrawn, v);
}

// Without a usable grid the whole view is reset, the stored grid included; otherwise the grid is
// not touched.
void deformedSectionExtents(const TDeformedBody& aBody, bool aIndenterDrawn, TDeformedSectionView& v)
{
    if (!sectionGridShown(aBody)) {
        v = TDeformedSectionView{};
        return;
    }
    const TGraph2DDeformationBuilder& b = aBody.builder();
    const TDeformedSettings& s = aBody.settings();
    v.minDefX = s.minDefX;
    v.maxDefX = s.maxDefX;
    v.minDefY = s.minDefY;
    v.maxDefY = s.maxDefY;
    v.minDeformedY = b.getMinimumDeformedYPos();
    v.maxDeformedY = b.getMaximumDeformedYPos();
    v.indenterDrawn = aIndenterDrawn;
}

TClickpointStuff locateClickCell(const TDeformedSectionGrid& g, int x, int y)
{
    TClickpointStuff none;
    // The x of the straight edge p-q at height y, and the y of p-q at x; an
    // edge without extent in that direction gives 0.
    const auto xAt = [&](const TSectionNode& p, const TSectionNode& q) {
        return q.ypixel == p.ypixel
                   ? 0.0
                   : p.xpixel + double(q.xpixel - p.xpixel) * (y - p.ypixel) / double(q.ypixel - p.ypixel);
    };
    const auto yAt = [&](const TSectionNode& p, const TSectionNode& q) {
        return q.xpixel == p.xpixel
                   ? 0.0
                   : p.ypixel + double(q.ypixel - p.ypixel) * (x - p.xpixel) / double(q.xpixel - p.xpixel);
    };
    for (int i = 0; i + 1 < g.nI; ++i)
        for (int j = 0; j + 1 < g.nJ; ++j) {
            const TSectionNode &a = g.at(i, j), &b = g.at(i + 1, j), &c = g.at(i, j + 1),
                               &d = g.at(i + 1, j + 1);
            // Edges a-c and b-d bound the cell left and right at height y, a-b and c-d above and
            // below at x. The lines are extended past their end nodes, which is why the test on
            // pixel heights further down is needed too.
            const double xa = xAt(a, c), xb = xAt(b, d);
            const double ya = yAt(a, b), yb = yAt(c, d);
            const double lo = std::min(xa, xb), hi = std::max(xa, xb);
            const double top = std::min(ya, yb), bottom = std::max(ya, yb);
            if (x < lo || x > hi || y < top || y > bottom)
                continue;
            // The vertical extent of the cell at y must be covered too.
            const int minY = std::min({a.ypixel, b.ypixel, c.ypixel, d.ypixel});
            const int maxY = std::max({a.ypixel, b.ypixel, c.ypixel, d.ypixel});
            if (y < minY || y > maxY)
                continue;
            // Equal bounds would divide by zero below. The search ends here instead of moving on,
            // so the first enclosing cell decides even when no place in it can be given.
            if (xa == xb || ya == yb)
                return none;
            // For a cell with corners (10, 20) and (30, 60), the click (15, 30) gives factorX = 5
            // / 20 = 0.25 and factorY = 10 / 40 = 0.25.
            return {i, j, (x - xa) / (xb - xa), (y - ya) / (yb - ya)};
        }
    return none;
}

int axisExponent(double aStart, double aEnd)
{
    const double m = std::max(std::fabs(aStart), std::fabs(aEnd));
    double L = aStart == 0 && aEnd == 0 ? 0 : std::log10(m);
    if (!std::isfinite(L))
        L = 0;
    // The conversion below truncates towards zero, so negative logarithms are moved down by one
    // first: 0.5 has about -0.3, becomes -1.3 and truncates to -1 instead of 0.
    if (L < 0)
        L -= 1;
    // Turns the magnitude in micrometres into a metre exponent that is a multiple of 3. For 0.5, e
    // is -6 and the result -9; for 10, e is -4 and the result -6; for 1000, e is -2 and the result
    // -3.
    const int e = static_cast<int>(std::trunc(L)) - 5;
    return e >= 0 ? (e / 3) * 3 : (e / 3 - 1) * 3;
}

TAxisExponents computeAxisExponents(const IQVField& f, TPlaneKind plane, double aStepX)
{
    const PlaneAxes ax{f, plane};
    const double s = plane == TPlaneKind::xz ? aStepX : 0.0;
    TAxisExponents e;
    // An axis from 0 to 0 leaves the step position out. With a step at 2000 it would otherwise get
    // exponent -3 instead of -6.
    e.bottomExp = ax.hStart() == 0 && ax.hEnd() == 0 ? axisExponent(0, 0)
                                                     : axisExponent(ax.hStart() + s, ax.hEnd() + s);
    e.leftExp = axisExponent(ax.vStart(), ax.vEnd());
    return e;
}

// The range -10 to 20 becomes -11 to 22, and 10 to 20 becomes 9 to 22. A bound of 0 stays 0 and
// gets no margin.
std::pair<double, double> widenAxisRange(double aMin, double aMax)
{
    return {aMin < 0 ? aMin * 1.1 : aMin * 0.9, aMax > 0 ? aMax * 1.1 : aMax * 0.9};
}

// The position is 0 outside animation mode, for a scratch animation without the scratch module,
// and when the list or its item is missing.
double getAniStepXPosition(const TStepXContext& c, int aStep, IAniInput& aAniInput)
{
    if (!c.animationMode)
        return 0;
    const auto itemX = [&]() -> double {
        if (!c.list)
            return 0;
        // Steps are stored last step first.
        const PAniListItem item = c.list->getAniItem(c.list->getAniListSize() - aStep - 1);
        return item ? item->x : 0;
    };
    if (c.scratchAnimation) {
        if (!c.scratchModuleUsed)
            return 0;
        // The input is asked with a reversed index as well: of 5 steps, step 0 is looked up as 4.
        return c.calculatedField ? itemX() : aAniInput.getXPosForStep(c.steps - aStep - 1);
    }
    return itemX();
}

// Only the pair (-1, -1) is ignored; a pixel with a single -1 is stored like any other.
bool TCrossSectionLogic::setSelectedPixel(int x, int y)
{
    if (x == -1 && y == -1)
        return false;
    const bool changed = x != fPosX || y != fPosY;
    fPosX = x;
    fPosY = y;
    return changed;
}

// Assigns a fresh object, since setSelectedPixel(-1, -1) would keep the old pixel. The stored
// crossing, cell and grid indexes go back to their defaults with it.
void TCrossSectionLogic::reset()
{
    *this = TCrossSectionLogic();
}

TCrossSectionResult TCrossSectionLogic::updateCrossSections(const TCrossSectionInput& in, int, int x, int y,
                                                            bool aRepeatLast)
{
    TCrossSectionResult r;
    // A negative pixel is let through on a repeat because it is normally replaced below. The size
    // checks keep the later divisions by the picture size defined, and returning here leaves the
    // stored state as it was.
    if (((x < 0 || y < 0) && !aRepeatLast) || !in.planeEnabled || !in.field || in.imageWidth < 1 ||
        in.imageHeight < 1)
        return r;
    // A deformed view without nodes falls back to the regular section.
    const bool useGrid = in.deformed && in.grid && !in.grid->empty();
    if (aRepeatLast) {
        if (useGrid) {
            const TDeformedSectionGrid& g = *in.grid;
            int i = fLastClickXIndex, j = fLastClickYIndex;
            // A missing index turns its own coordinate into -1, while the other keeps the value
            // passed in. Only with both present is the pixel computed from the cell.
            x = i == -1 ? -1 : x;
            y = j == -1 ? -1 : y;
            if (i != -1 && j != -1) {
                if (g.nI < 2 || g.nJ < 2) {
                    x = y = -1;
                } else {
                    // The grid can have fewer nodes than when the crossing was stored. The index
                    // names the first column or row of a cell, so 10 columns allow at most 8.
                    i = std::clamp(i, 0, g.nI - 2);
                    j = std::clamp(j, 0, g.nJ - 2);
                    // The mean of the four corners follows the cell to where it is now drawn:
                    // corners at 10, 30, 10 and 30 give 20.
                    x = (g.at(i, j).xpixel + g.at(i + 1, j).xpixel + g.at(i, j + 1).xpixel +
                         g.at(i + 1, j + 1).xpixel) /
                        4;
                    y = (g.at(i, j).ypixel + g.at(i + 1, j).ypixel + g.at(i, j + 1).ypixel +
                         g.at(i + 1, j + 1).ypixel) /
                        4;
                }
            }
        } else {
            // The regular view repeats at the selected pixel.
            x = fPosX;
            y = fPosY;
        }
        if (x < 0 && y < 0 && !useGrid)
            return r;
    }
    setSelectedPixel(x, y);
    // With crossDef off, the cell of an earlier call stays stored, but deformed() does not read it
    // then.
    if (useGrid && in.crossDef)
        fClickPoint = locateClickCell(*in.grid, x, y);
    r.computed = true;
    r.x = x;
    r.y = y;
    if (useGrid)
        deformed(in, x, y, aRepeatLast, r);
    else
        regular(in, x, y, r);
    // The section is computed even with leftSide off, because it also updates the stored crossing
    // and grid indexes. Only the curves, markers and read-outs are dropped.
    if (!in.leftSide) {
        r.upper.clear();
        r.lower.clear();
        r.upperMarker.reset();
        r.lowerMarker.reset();
        r.xLabel = r.val1Label = r.yLabel = r.val2Label = "";
    }
    return r;
}

void TCrossSectionLogic::regular(const TCrossSectionInput& in, int x, int y, TCrossSectionResult& r)
{
    const IQVField& shown = *in.field;
    const PlaneAxes ax{shown, in.plane};
    // The curves come from the view field, the position texts from the shown field. Both are read
    // with the shown field's counts and indexes, so the view field needs a grid of the same size.
    const PlaneAxes view{in.viewField ? *in.viewField : shown, in.plane};
    const int third = in.positionIndex + 1;
    const int comp = std::max(in.component, 1);
    const double valueFactor = powerOfTen(in.uExp);
    // Field positions are micrometres: exponent -6 gives the factor 1, exponent -9 gives 1000.
    const double bottomFactor = powerOfTen(-in.exponents.bottomExp - 6);
    const double leftFactor = powerOfTen(-in.exponents.leftExp - 6);
    const bool xz = in.plane == TPlaneKind::xz;
    // Held in whole ten-thousandths: a step at 1.5 gives 15000, and a grid position of 2 becomes
    // (20000 + 15000) / 10000 = 3.5.
    const double s = xz ? std::nearbyint(in.stepX * 10000) : 0.0;
    const int nH = ax.nH(), nV = ax.nV();
    const int H = in.imageHeight, W = in.fieldWidth > 0 ? in.fieldWidth : in.imageWidth;
    if (nH < 1 || nV < 1)
        return;
    // Clicks on the last pixel or beyond stay on the last grid point.
    const int row = std::clamp(static_cast<int>(static_cast<long long>(y) * nV / H), 0, nV - 1);
    // The product is formed in 64 bits so that it cannot overflow an int. With 50 columns on 200
    // pixels, pixel 8 gives column 2 and pixel 199 column 49.
    const int col = std::clamp(static_cast<int>(static_cast<long long>(x) * nH / W), 0, nH - 1);

    const double rowPos = nV == 1 ? ax.vStart() : ax.v(row);
    r.upperCaption =
        kCaptionStart + vLetter(in.plane) + "=" + formatNumberThousands(rowPos, 3) + " " + kMicro + "m";
    double colPos = nH == 1 ? ax.hStart() : ax.h(col);
    if (xz)
        colPos = (colPos * 10000 + s) / 10000;
    r.lowerCaption =
        kCaptionStart + hLetter(in.plane) + "=" + formatNumberThousands(colPos, 3) + " " + kMicro + "m";
    // The selected grid point is recorded for xz planes only, counted from 1.
    if (xz) {
        fSelIndexX = col + 1;
        fSelIndexY = 1;
        fSelIndexZ = row + 1;
    }

    // A direction with a single grid point gets no curve, hence no marker or read-outs either.
    if (nH > 1) {
        for (int k = 0; k < nH; ++k) {
            const double h = xz ? (view.h(k) * 10000 + s) * bottomFactor / 10000 : view.h(k) * bottomFactor;
            const double v = view.value(k, row, third, in.step, comp) * valueFactor;
            r.upper.emplace_back(h, v);
            if (k == col) {
                r.upperMarker = r.upper.back();
                const double label =
                    xz ? round4((ax.h(k) + s / 10000) * bottomFactor) : ax.h(k) * bottomFactor;
                r.xLabel = lengthLabel(hLetter(in.plane), label, in.exponents.bottomExp);
                r.val1Label = valueLabel(v, in.unitSign);
            }
        }
    }
    if (nV > 1) {
        for (int k = 0; k < nV; ++k) {
            const double v = view.value(col, k, third, in.step, comp) * valueFactor;
            r.lower.emplace_back(view.v(k) * leftFactor, v);
            if (k == row) {
                r.lowerMarker = r.lower.back();
                r.yLabel = lengthLabel(vLetter(in.plane), ax.v(k) * leftFactor, in.exponents.leftExp);
                r.val2Label = valueLabel(v, in.unitSign);
            }
        }
    }
}

void TCrossSectionLogic::deformed(const TCrossSectionInput& in, int x, int y, bool aRepeatLast,
                                  TCrossSectionResult& r)
{
    const TDeformedSectionGrid& g = *in.grid;
    const IQVField& f = *in.field;
    const PlaneAxes ax{f, in.plane};
    const double valueFactor = powerOfTen(in.uExp);
    const double bottomFactor = powerOfTen(-in.exponents.bottomExp - 6);
    const double leftFactor = powerOfTen(-in.exponents.leftExp - 6);
    const bool xz = in.plane == TPlaneKind::xz;
    const double stepX = xz ? std::nearbyint(in.stepX * 10000) / 10000 : 0.0;
    const bool hIsX = in.plane != TPlaneKind::yz;
    const int H = in.imageHeight, W = in.fieldWidth > 0 ? in.fieldWidth : in.imageWidth;
    const double e = ax.hStart();
    const double gz = ax.vStart();
    const double scaleX = in.scaleX == 0 ? 1.0 : in.scaleX;
    const double scaleZ = in.scaleZ == 0 ? 1.0 : in.scaleZ;

    // Captions: the click in the body's own vertical range (the indenter
    // strip taken out) and horizontal range.
    if (in.leftSide) {
        int yb = y;
        const int fac = in.indenterPartFactor;
        // The strip takes the top 1/fac of the picture, and the rest is stretched back to full
        // height. With H = 601 and fac = 6, y = 100 maps to 0 and y = 600 stays 600.
        if (in.indenterDrawn && fac > 1)
            yb = roundHalfEven((y - (H - 1) / double(fac)) * fac / (fac - 1));
        double lo = std::min(ax.vStart(), ax.vStart() + in.minDefY);
        double hi = std::max(ax.vEnd(), ax.vStart() + in.maxDefY);
        if (in.plane != TPlaneKind::xy) {
            if (in.zEndChecked)
                hi = in.maxDeformedY;
            if (in.zStartChecked)
                lo = in.minDeformedY;
        }
        // A single row or a picture one pixel high takes the lower bound, which also avoids
        // dividing by H - 1 = 0.
        const double vPos = ax.nV() == 1 || H <= 1 ? lo : lo + (hi - lo) / (H - 1) * yb;
        double hlo = std::min(ax.hStart(), ax.hStart() + in.minDefX);
        double hhi = std::max(ax.hEnd(), ax.hStart() + in.maxDefX);
        if (hIsX) {
            hlo += stepX;
            hhi += stepX;
        }
        const double hPos = ax.nH() == 1 || W <= 1 ? hlo : hlo + (hhi - hlo) / (W - 1) * x;
        r.upperCaption =
            kCaptionStart + vLetter(in.plane) + "=" + formatNumberThousands(vPos, 3) + " " + kMicro + "m";
        r.lowerCaption =
            kCaptionStart + hLetter(in.plane) + "=" + formatNumberThousands(hPos, 3) + " " + kMicro + "m";
    }

    // Node positions count from the plane's start corner, so the start is added before scaling to
    // the axis unit. The step position moves x only in xz planes.
    const auto hPos = [&](double dx) { return (dx + e + stepX) * bottomFactor / scaleX; };
    const auto vPos = [&](double dz) { return (dz + gz) * leftFactor / scaleZ; };
    const TClickpointStuff& cp = fClickPoint;
    const int nI = g.nI, nJ = g.nJ;

    // Upper curve: along the deformed grid line through the cell, or along
    // the pixel row y. lastI is the grid column left of the crossing.
    int lastI = -1;
    if (in.crossDef) {
        const int j = cp.j;
        const double t = cp.factorY;
        // The cell was located in this same grid, so row j + 1 and column cp.i + 1 exist whenever
        // the indexes are not -1.
        if (nJ > 1 && j >= 0) {
            for (int i = 0; i < nI; ++i) {
                const TSectionNode &a = g.at(i, j), &b = g.at(i, j + 1);
                r.upper.emplace_back(hPos((b.x - a.x) * t + a.x),
                                     ((b.value - a.value) * t + a.value) * valueFactor);
            }
            if (cp.i != -1) {
                r.upperMarker = between(r.upper, cp.i, cp.i + 1, cp.factorX);
                lastI = cp.i;
            }
        }
    } else {
        int skip = 0;
        bool found = false;
        for (int i = 0; i < nI; ++i) {
            // Finds the first node of the column at or below the pixel row. With nodes at 10, 20
            // and 30 and y = 25, j becomes 2 and the curve point lies halfway between nodes 1 and
            // 2.
            int j = 0;
            while (j < nJ && g.at(i, j).ypixel < y)
                ++j;
            // The column lies wholly above the row, or starts below it, and adds no point.
            const bool skipped = j == nJ || (j == 0 && g.at(i, 0).ypixel != y);
            if (skipped) {
                ++skip;
            } else if (j == 0) {
                const TSectionNode& a = g.at(i, 0);
                r.upper.emplace_back(hPos(a.x), a.value * valueFactor);
            } else {
                const TSectionNode &a = g.at(i, j - 1), &b = g.at(i, j);
                const double m = fraction(y - a.ypixel, b.ypixel - a.ypixel);
                r.upper.emplace_back(hPos((b.x - a.x) * m + a.x),
                                     ((b.value - a.value) * m + a.value) * valueFactor);
            }
            // The test of j must precede the node access, since j equals nJ when the column ended
            // above the row.
            if (found || j >= nJ || g.at(i, j).xpixel < x)
                continue;
            // Set before the remaining tests, so only the first column that reaches x can place
            // the marker.
            found = true;
            if (j == 0 || skipped)
                continue;
            // Skipped columns left no point, so the curve index lags behind the grid column:
            // column 5 after 2 skipped ones is point 3.
            const int l = i - skip;
            if (i == 0 && g.at(0, j).xpixel == x) {
                r.upperMarker = r.upper.front();
                lastI = 0;
            } else if (i > 0 && g.at(i - 1, j).xpixel <= x && g.at(i - 1, 0).ypixel <= y && l > 0) {
                const double t =
                    fraction(x - g.at(i - 1, j).xpixel, g.at(i, j).xpixel - g.at(i - 1, j).xpixel);
                r.upperMarker = between(r.upper, l - 1, l, t);
                lastI = i - 1;
            }
        }
    }
    // A repeat leaves the stored column alone, even when it finds no marker, so later repeats
    // still aim at the cell of the last click.
    if (r.upperMarker) {
        if (!aRepeatLast)
            fLastClickXIndex = nI >= 2 ? std::clamp(lastI, 0, nI - 2) : -1;
        if (in.leftSide) {
            r.xLabel = lengthLabel(hLetter(in.plane), r.upperMarker->first, in.exponents.bottomExp);
            r.val1Label = valueLabel(r.upperMarker->second, in.unitSign);
        }
    } else if (!aRepeatLast) {
        fLastClickXIndex = -1;
    }

    // Lower curve: the same with the grid directions exchanged.
    int lastJ = -1;
    if (in.crossDef) {
        const int i = cp.i;
        const double t = cp.factorX;
        if (nI > 1 && i >= 0) {
            for (int j = 0; j < nJ; ++j) {
                const TSectionNode &a = g.at(i, j), &b = g.at(i + 1, j);
                r.lower.emplace_back(vPos((b.y - a.y) * t + a.y),
                                     ((b.value - a.value) * t + a.value) * valueFactor);
            }
            if (cp.j != -1) {
                r.lowerMarker = between(r.lower, cp.j, cp.j + 1, cp.factorY);
                lastJ = cp.j;
            }
        }
    } else {
        int skip = 0;
        bool found = false;
        for (int j = 0; j < nJ; ++j) {
            int i = 0;
            while (i < nI && g.at(i, j).xpixel < x)
                ++i;
            // The row of nodes lies wholly left of the pixel column, or starts right of it.
            const bool skipped = i == nI || (i == 0 && g.at(0, j).xpixel != x);
            if (skipped) {
                ++skip;
            } else if (i == 0) {
                const TSectionNode& a = g.at(0, j);
                r.lower.emplace_back(vPos(a.y), a.value * valueFactor);
            } else {
                const TSectionNode &a = g.at(i - 1, j), &b = g.at(i, j);
                const double m = fraction(x - a.xpixel, b.xpixel - a.xpixel);
                r.lower.emplace_back(vPos((b.y - a.y) * m + a.y),
                                     ((b.value - a.value) * m + a.value) * valueFactor);
            }
            if (found || i >= nI || g.at(i, j).ypixel < y)
                continue;
            found = true;
            if (i == 0 || skipped)
                continue;
            // Index into the lower curve, which holds no point for skipped rows.
            const int l = j - skip;
            if (j == 0 && g.at(i, 0).ypixel == y) {
                r.lowerMarker = r.lower.front();
                lastJ = 0;
            } else if (j > 0 && g.at(i, j - 1).ypixel <= y && g.at(0, j - 1).xpixel <= x && l > 0) {
                const double t =
                    fraction(y - g.at(i, j - 1).ypixel, g.at(i, j).ypixel - g.at(i, j - 1).ypixel);
                r.lowerMarker = between(r.lower, l - 1, l, t);
                lastJ = j - 1;
            }
        }
    }
    // Row and column of the crossing are stored independently, so one can be -1 while the other is
    // valid.
    if (r.lowerMarker) {
        if (!aRepeatLast)
            fLastClickYIndex = nJ >= 2 ? std::clamp(lastJ, 0, nJ - 2) : -1;
        if (in.leftSide) {
            r.yLabel = lengthLabel(vLetter(in.plane), r.lowerMarker->first, in.exponents.leftExp);
            r.val2Label = valueLabel(r.lowerMarker->second, in.unitSign);
        }
    } else if (!aRepeatLast) {
        fLastClickYIndex = -1;
    }

    // The pixel positions above span the undeformed extent where the
    // picture spans the deformed one, and its grid points sit on whole
    // pixels: where the sections cross, the captions name the crossing, the
    // position the read-outs beside the graphs (and the exports) give.
    if (in.leftSide && r.lowerMarker)
        r.upperCaption = kCaptionStart + vLetter(in.plane) + "=" +
                         formatNumberThousands(r.lowerMarker->first / leftFactor, 3) + " " + kMicro + "m";
    // Dividing by the factor turns the axis unit back into micrometres, the unit written in the
    // caption.
    if (in.leftSide && r.upperMarker)
        r.lowerCaption = kCaptionStart + hLetter(in.plane) + "=" +
                         formatNumberThousands(r.upperMarker->first / bottomFactor, 3) + " " + kMicro + "m";
}

std::vector<TMarkRect> positionMarkRects(int l, int t, int w, int h, int x, int y)
{
    // The marks lie just outside the plot and are centred on the pixel: with l = 50 and x = 20,
    // the upper one spans 65 to 75 across.
    return {{l + x - 5, t - 8, 10, 8},
            {l - 8, t + y - 5, 8, 10},
            {l + x - 5, t + h, 10, 8},
            {l + w, t + y - 5, 8, 10}};
}

TMarkLines deformedMarkLines(const TDeformedSectionGrid& g, const TClickpointStuff& cp, bool aCrossDef, int x,
                             int y, int w, int h)
{
    TMarkLines m;
    if (x < 0 || y < 0)
        return m;
    if (!aCrossDef) {
        m.row = {{0, y}, {w - 1, y}};
        m.column = {{x, 0}, {x, h - 1}};
        return m;
    }
    // The lines need the nodes at cp.i + 1 and cp.j + 1, so a cell that does not fit this grid
    // gives no lines.
    if (cp.i < 0 || cp.j < 0 || cp.i + 1 >= g.nI || cp.j + 1 >= g.nJ)
        return m;
    const auto mix = [](int a, int b, double t) { return roundHalfEven(a + (b - a) * t); };
    for (int i = 0; i < g.nI; ++i) {
        const TSectionNode &a = g.at(i, cp.j), &b = g.at(i, cp.j + 1);
        m.row.emplace_back(mix(a.xpixel, b.xpixel, cp.factorY), mix(a.ypixel, b.ypixel, cp.factorY));
    }
    for (int j = 0; j < g.nJ; ++j) {
        const TSectionNode &a = g.at(cp.i, j), &b = g.at(cp.i + 1, j);
        m.column.emplace_back(mix(a.xpixel, b.xpixel, cp.factorX), mix(a.ypixel, b.ypixel, cp.factorX));
    }
    return m;
}

std::pair<int, int> popupPixel(int x, int y, int H, bool aIndenterDrawn, int f, bool aStretched, int pw,
                               int ph, int cw, int ch)
{
    // Squeezes the height into the part below the strip, in whole numbers: H = 600, f = 6 and y =
    // 300 give 250 + 100 = 350.
    if (aIndenterDrawn && f > 0)
        y = y * (f - 1) / f + H / f;
    if (aStretched && pw > 0 && ph > 0) {
        x = roundHalfEven(double(x) / pw * cw);
        y = roundHalfEven(double(y) / ph * ch);
    }
    return {x, y};
}

TSectionAxes sectionAxes(const TCrossSectionInput& in)
{
    TSectionAxes a;
    if (!in.field)
        return a;
    const PlaneAxes ax{*in.field, in.plane};
    const bool hIsX = in.plane != TPlaneKind::yz;
    const double stepX = in.plane == TPlaneKind::xz ? in.stepX : 0.0;
    double hlo, hhi, vlo, vhi;
    // The deformed extents are offsets from the plane's start corner, so both ends are measured
    // from the start, not from the field's end.
    if (in.deformed) {
        hlo = ax.hStart() + in.minDefX;
        hhi = ax.hStart() + in.maxDefX;
        vlo = ax.vStart() + in.minDefY;
        vhi = ax.vStart() + in.maxDefY;
    } else {
        hlo = ax.hStart();
        hhi = ax.hEnd();
        vlo = ax.vStart();
        vhi = ax.vEnd();
    }
    if (hIsX) {
        hlo += stepX;
        hhi += stepX;
    }
    const double hs = in.plane == TPlaneKind::yz ? 1.0 : (in.scaleX == 0 ? 1.0 : in.scaleX);
    // A scale of 0 counts as 1, which keeps the division defined.
    const double vs = in.scaleZ == 0 ? 1.0 : in.scaleZ;
    hlo /= hs;
    hhi /= hs;
    vlo /= vs;
    vhi /= vs;
    // The units follow the undeformed field range, not the bounds computed above, so deformation
    // does not change the prefix.
    a.exponents = computeAxisExponents(*in.field, in.plane, in.stepX);
    a.xLabel = std::string(hLetter(in.plane)) + ":";
    a.yLabel = std::string(vLetter(in.plane)) + ":";
    a.upperBottomCaption = std::string(hLetter(in.plane)) + " (" + prefix(a.exponents.bottomExp) + "m)";
    a.lowerBottomCaption = std::string(vLetter(in.plane)) + " (" + prefix(a.exponents.leftExp) + "m)";
    const double bf = powerOfTen(-a.exponents.bottomExp - 6), lf = powerOfTen(-a.exponents.leftExp - 6);
    a.upperMin = hlo * bf;
    a.upperMax = hhi * bf;
    a.lowerMin = vlo * lf;
    a.lowerMax = vhi * lf;
    return a;
}

TTopoLineChoice chooseTopoLine(IAniInput& p, const TAnimationList* aList, int aStep, double aStepPos)
{
    TTopoLineChoice c;
    const int n = aList ? aList->getAniListSize() : 0;
    // A strip needs at least two list entries; otherwise the default choice with shown = false is
    // returned.
    if (!p.aniWithTopoGraphy() || n <= 1)
        return c;
    c.shown = true;
    const PAniListItem item = aList->getAniItem(n - aStep - 1);
    // The step's own topography is taken only when it is both switched on and present. The choice
    // holds a plain pointer and does not keep the topography alive.
    c.topography = item && item->useDifferentTopography && item->topo ? item->topo.get() : p.getTopoGraphy();
    // Steps run backwards through the list: of 5 entries, step 0 has position 4, and steps is 4.
    c.pos = n - aStep - 1;
    c.steps = n - 1;
    c.drawTopo = !p.useFlatSurface();
    c.drawFlatted = p.useFlatSurface();
    c.stepPos = aStepPos;
    c.startText = formatLengthValue(p.getTopoLineStart());
    c.endText = formatLengthValue(p.getTopoLineEnd());
    return c;
}

int compareAxisCode(TPlaneKind aPlane, bool aUpper)
{
    if (aUpper)
        return aPlane == TPlaneKind::yz ? 2 : 1;
    return aPlane == TPlaneKind::xy ? 2 : 3;
}

TGraphListItem* addSectionToCompare(ICompareGraph& aGraph, const TQVCompareLine& aLine, int aFieldUnitExp,
                                    int aUExp, const TAxisExponents& aExponents, TPlaneKind aPlane,
                                    bool aUpper, int aComponent, const std::string& aComponentText)
{
    // Leaving first keeps an empty curve from changing which kind of curve the compare graph
    // shows.
    if (aLine.getPointCount() == 0)
        return nullptr;
    const int axis = compareAxisCode(aPlane, aUpper);
    // The curve's values were multiplied by ten to the power of aUExp, so that exponent is taken
    // off the field unit. Components count from 1 here and from 0 in the compare graph.
    TGraphListItem* item = aGraph.getGraphList().addGraphToListNew(
        aLine, aFieldUnitExp - aUExp, aUpper ? aExponents.bottomExp : aExponents.leftExp, axis,
        aComponent - 1);
    aGraph.showCurveKind(aComponent - 1, axis, aComponentText);
    return item;
}

} // namespace lamivex

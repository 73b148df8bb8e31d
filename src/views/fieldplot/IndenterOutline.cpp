/*
 * Fits the indenter's outline to the deformed surface along a cut plane, bends the deformed grid
 * to meet it, and turns the result into pixel paths. computeIndenterInContact must run before
 * outlinePixels and outlinePath, since it writes the outline row into the body's builder that they
 * read back. effectiveIndenterPath works from the body's points and range alone and marks the
 * contact region from the image top down to the surface. The remaining functions place the label,
 * decide when the option is offered, and convert pixel rows between the plain image and one with a
 * strip on top.
 */
#include "views/fieldplot/IndenterOutline.h"

#include "views/fieldplot/AnimationServices.h"

#include "core/base/NumericHelpers.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lamivex {

namespace {

constexpr int kUx = 14, kUy = 15, kUz = 16;

bool finite(double v)
{
    return std::isfinite(v);
}

// A count of points spans count - 1 intervals: 0 to 10 with 11 points gives 1. Fewer than two
// points would divide by zero or less, so the step falls back to 1.
double gridStep(double start, double end, int count)
{
    return count < 2 ? 1.0 : (end - start) / (count - 1);
}

// The surface values of the page's field at depth 0.
struct TSurface {
    const IQVField& f;
    int step;
    double u(double x, double y, int c) const { return f.getValueFromRangeArrayForPos(x, y, 0, step, c); }
    double ux(double x, double y) const { return u(x, y, kUx); }
    double uy(double x, double y) const { return u(x, y, kUy); }
    double uz(double x, double y) const { return u(x, y, kUz); }
};

} // namespace

// At r = a both exponentials are 1, so the curve starts at A + 2B with slope -B(c + e)/a. Callers
// invert this: B = |slope| / (c + e) * a and A = edge value - 2B make the curve join the contact
// edge in value and steepness. With e = 0 the second term stays at B, and the curve levels off at
// A + B instead of A.
double relaxation(double A, double B, double c, double e, double r, double a)
{
    return A + B * (std::exp(-c * (r - a) / a) + std::exp(-e * (r - a) / a));
}

// Three passes over the columns of the cut: contact values, outline, then relaxation of the body.
// Grid positions are written only from step 15 on, so skipped and the failures before that leave
// them as they were. The non-finite checks between the passes keep NaN and infinity out of the
// later steps.
TContactResult computeIndenterInContact(TDeformedBody& body, const TIndenterContactInput& in)
{
    auto& b = body.builder();
    const int n = b.getFieldXDimension();
    const int m = b.getFieldYDimension();
    if (n == 1 || !in.indenter || !in.field || m < 1 || n < 1)
        return TContactResult::skipped;
    const TIndenterListItem& I = *in.indenter;
    const IQVField& f = *in.field;
    const TSurface surf{f, in.step};
    // The cut runs along x unless the plane is yz, so an xy plane is handled like xz.
    const bool xz = in.plane != TPlaneKind::yz;

    // 1, 2: shape, contact radius, tilt.
    const TShapeParam* shapeSource = I.shapeClass.get();
    double a = I.a;
    double tilt = 0;
    IAniInput* ani = in.aniInput;
    const auto T = [&](double x, double y) {
        if (I.isRoughness)
            return I.roughnessValues.getSurfaceProfile(x);
        if (in.tembrikScratch && ani)
            return ani->getSurfaceValueAtXY(x, y, in.step, false);
        return 0.0;
    };
    // The step's own radius must be set before the tilt, because the tilt samples the surface at
    // +a and -a. A rise of 0.2 across a = 1 gives atan(0.1), and tanT below turns that back into
    // the slope 0.1 along x.
    if (in.stepItem) {
        if (in.stepItem->useDifferentIndenter && in.stepItem->shape)
            shapeSource = in.stepItem->shape.get();
        a = in.stepItem->a;
        if (in.tembrikScratch)
            tilt = std::atan((T(a, 0) - T(-a, 0) + surf.uz(a, 0) - surf.uz(-a, 0)) / (2 * a));
    }
    // The real shape is applied last, so it wins over both the indenter's own shape and the step's
    // shape.
    if (in.realIndenter && I.realShape)
        shapeSource = I.realShape.get();
    // Written as !(a > 0) so that a NaN radius is rejected along with zero and negative ones; a is
    // a divisor from here on.
    if (!shapeSource || !(a > 0) || !finite(tilt))
        return TContactResult::failed;
    // Works on a copy because the scale is set to 1 next, which must not reach the shape held by
    // the indenter list or the step item.
    const std::unique_ptr<TShapeParam> shape = shapeSource->copy();
    shape->setScaleValue(1);
    const double tanT = std::tan(tilt);
    // 3: the indenter surface.
    const auto D = [&](double x, double y) {
        const double top = I.isRoughness ? I.roughnessValues.getIndenterProfile(x)
                                         : -shape->getShapeAtR(std::sqrt(x * x + y * y), true);
        return top + x * tanT;
    };

    // 4, 5, 6: plane centre, range, offset and penetration.
    const double x0 = xz ? 0.0 : in.planePositionValue;
    const double y0 = xz ? in.planePositionValue : 0.0;
    const double dx = in.stepXPosition;
    // Chosen so that C + D equals T + uz at the plane centre: before penetration is added, the
    // indenter just touches the displaced surface there.
    const double C = T(x0, y0) - D(x0, y0) + surf.uz(x0, y0);
    double P = 0;
    if (in.tembrikScratch && ani && !ani->noScratchCurveLoaded())
        P = ani->noPostScanLoaded() ? ani->getPenetrationDepthValueInMicroMeter(x0 + dx, y0) - surf.uz(x0, y0)
                                    : ani->getCorrectedPostScanValueInMicroMeter(x0 + dx, y0);

    // 7: compliances. Without a coating the substrate is the top layer.
    if (!in.material)
        return TContactResult::failed;
    const int top = in.material->getUsedLayers() >= 1 ? 1 : 0;
    const double nu = in.material->getNyValue(top);
    // 2(1 + nu) is the isotropic relation between shear and Young's modulus, so the value read
    // here is used as a shear modulus: 40 with nu = 0.25 gives 100.
    const double E = 2 * (1 + nu) * in.material->getEmodValue(top, 0);
    const double cs = (1 - nu * nu) / E;
    const double ci = (1 - I.indny * I.indny) / I.inde;
    double k = ci / cs;
    // With k exactly 1 the factor (1 - k) would make every g zero, and step 9 finds the contact by
    // its nonzero g.
    if (k == 1)
        k = 1.01;
    if (!finite(cs) || !finite(ci) || !finite(k) || cs + ci == 0)
        return TContactResult::failed;
    double kOuter = k;

    // 8: first pass.
    const auto un = static_cast<std::size_t>(n);
    std::vector<double> px(un), py(un), xs(un), ys(un), ku(un), g(un), h(un), bodyR(un, 0.0), bodyL(un, 0.0);
    // This circle is centred on the plane centre, while steps 12 to 15 measure from the origin.
    // The two differ as soon as the plane is off centre.
    const auto inPlaneCircle = [&](std::size_t i) { return std::hypot(px[i] - x0, py[i] - y0) < a; };
    for (std::size_t i = 0; i < un; ++i) {
        const int c = static_cast<int>(i);
        px[i] = xz ? f.getXValue(c) : x0;
        py[i] = xz ? y0 : f.getYValue(c);
        const double x1 = px[i] + surf.ux(px[i], py[i]);
        const double y1 = py[i] + surf.uy(px[i], py[i]);
        // Without impact, the displacement found at the already shifted place is taken off again;
        // a uniform displacement would lead back to the starting point.
        xs[i] = in.impact ? x1 : x1 - surf.ux(x1, y1);
        ys[i] = in.impact ? y1 : y1 - surf.uy(x1, y1);
        ku[i] = k * surf.uz(xs[i], ys[i]);
        // Outside the circle g is exactly 0. Step 9 relies on this as its marker for columns
        // without contact.
        g[i] = inPlaneCircle(i)
                   ? (C + P + D(xs[i], ys[i]) + ku[i] - T(px[i], py[i]) - surf.uz(px[i], py[i])) * (1 - k)
                   : 0.0;
        h[i] = xz ? xs[i] : ys[i];
    }
    // Must follow the loop: ku and g have used the real ratio by now, and the zero only removes
    // the gi term from the outline in the second pass.
    if (in.impact)
        k = kOuter = 0;

    // 9: edges of the contact. The slope needs a neighbour inside the grid.
    int iR = -1;
    // iR stays -1 when no column is in contact; the right edge value and slope then count as 0.
    for (int i = n - 1; i >= 0; --i)
        if (g[static_cast<std::size_t>(i)] != 0) {
            iR = i;
            break;
        }
    int iL = 0;
    while (iL < n - 1 && g[static_cast<std::size_t>(iL)] == 0)
        ++iL;
    // A right edge in the first column, or a left edge in the last, has no inner neighbour to take
    // a slope from.
    if (iR == 0 || (iR > 0 && iL == n - 1))
        return TContactResult::failed;
    const auto R = [&](int i) { return static_cast<std::size_t>(i); };
    const double gR = iR >= 0 ? g[R(iR)] : 0.0;
    const double sR = iR >= 1 ? (g[R(iR)] - g[R(iR - 1)]) / (h[R(iR)] - h[R(iR - 1)]) : 0.0;
    const double gL = g[R(iL)];
    const double sL = iL > 0 && iL <= n - 2 ? (g[R(iL)] - g[R(iL + 1)]) / (h[R(iL)] - h[R(iL + 1)]) : 0.0;
    const double fR = in.hRight, fL = in.hLeft, wR = in.wriggleRight, wL = in.wriggleLeft;
    // Solves for the relaxation amplitude with e = 0. For gR = 1, sR = 0.3, fR = 3 and a = 2, dR
    // is 0.2 and AR is 0.6, so the curve starts at 0.6 + 0.4 = 1.
    const double dR = std::fabs(sR) / fR * a, dL = std::fabs(sL) / fL * a;
    const double AR = gR - 2 * dR, AL = gL - 2 * dL;
    if (!finite(AR) || !finite(AL))
        return TContactResult::failed;

    // 10, 11: second pass, the outline.
    std::vector<double> O(un);
    for (std::size_t i = 0; i < un; ++i) {
        const double hx = xz ? px[i] : py[i];
        double gi = g[i];
        if (!inPlaneCircle(i)) {
            const double r = std::hypot(px[i], py[i]);
            gi = hx >= 0 ? relaxation(AR, dR, fR, 0, r, a) : relaxation(AL, dL, fL, 0, r, a);
        }
        O[i] = C + P + D(xs[i], ys[i]) + ku[i] + kOuter * gi;
        if (!finite(O[i]))
            return TContactResult::failed;
    }

    // 12: gap and slope at both contact edges.
    const double s0 = xz ? f.getXStart() : f.getYStart();
    const auto X = [&](int i) { return b.getDeformedPointXPositionValue(i, 0); };
    const auto Y = [&](int i) { return b.getDeformedPointYPositionValue(i, 0); };
    // Deformed x positions count from the field start, hence s0. With s0 = -5, a = 2 and X = 0, 1,
    // 2 and so on, the search stops at jR = 6, and the gap is interpolated at a - s0 = 7. The
    // limit n - 2 keeps column jR + 1 inside the grid.
    int jR = 0;
    while (jR < n - 2 && !(X(jR + 1) + s0 >= a))
        ++jR;
    jR = std::min(jR, std::max(n - 2, 0));
    const double gapR =
        interpolateLinear(X(jR), X(jR + 1), a - s0, O[R(jR)] - Y(jR), O[R(jR + 1)] - Y(jR + 1));
    const double slopeR = (O[R(jR + 1)] - O[R(jR)]) / (X(jR + 1) - X(jR));
    int jL = 0;
    while (jL < n - 1 && !(X(jL) + s0 >= -a))
        ++jL;
    double gapL = jL == 0 ? Y(0)
                          : interpolateLinear(X(jL - 1) + s0, X(jL) + s0, -a, O[R(jL - 1)] - Y(jL - 1),
                                              O[R(jL)] - Y(jL));
    // The slope needs a column to the left of js, so a contact edge at column 0 uses columns 0 and
    // 1.
    const int js = jL == 0 ? 1 : jL;
    const double slopeL = (O[R(js - 1)] - O[R(js)]) / (X(js - 1) - X(js));
    // The post-scan height is taken out before the curve is fitted; the third pass adds it back
    // for each left column at that column's own position.
    if (in.scratchModes && ani)
        gapL -= ani->getCorrectedPostScanValueInMicroMeter(-a + dx, y0);
    // Both decay rates act here, so the slope is divided by their sum: slope 0.4, rates 3 and 1
    // and a = 2 give 0.2.
    const double dR2 = std::fabs(slopeR) / (fR + wR) * a, dL2 = std::fabs(slopeL) / (fL + wL) * a;
    const double AR2 = gapR - 2 * dR2, AL2 = gapL - 2 * dL2;
    if (!finite(AR2) || !finite(AL2))
        return TContactResult::failed;

    // 13: third pass, relaxation of the body (origin-centred circle).
    for (std::size_t i = 0; i < un; ++i) {
        const double hx = xz ? px[i] : py[i];
        const double r = std::hypot(px[i], py[i]);
        if (hx < 0)
            bodyR[i] = 0;
        else
            bodyL[i] = 0;
        if (r < a)
            continue;
        if (hx < 0) {
            bodyL[i] = relaxation(AL2, dL2, fL, wL, r, a);
            if (in.scratchModes && ani)
                bodyL[i] += ani->getCorrectedPostScanValueInMicroMeter(px[i] + dx, py[i]);
        } else {
            bodyR[i] = relaxation(AR2, dR2, fR, wR, r, a);
        }
    }

    // 14: shares of body and indenter.
    double wS = 1, wI = 0;
    std::size_t fixL = 0, fixR = 0;
    // With roughness the gap is shared by compliance, the softer side moving more: cs = 1 and ci =
    // 3 give the body 0.25 and the indenter 0.75. Otherwise the body closes the whole gap and the
    // outline stays put.
    if (I.isRoughness) {
        wS = cs / (cs + ci);
        wI = ci / (cs + ci);
        std::size_t firstZero = 0;
        // Finds the outside columns next to the contact: fixL ends the leading nonzero run of
        // bodyL, fixR is the first nonzero entry of bodyR.
        while (firstZero + 1 < un && bodyL[firstZero] != 0)
            ++firstZero;
        fixL = firstZero > 0 ? firstZero - 1 : 0;
        while (fixR + 1 < un && bodyR[fixR] == 0)
            ++fixR;
    }

    // 15: the body meets the indenter.
    const double range = body.yRange();
    // A flat punch leaves the grid unbent; the whole outline shifts by half the gap at the middle
    // column, which keeps its form.
    if (shape->isFlatPunch()) {
        const int mid = n / 2;
        const double e = O[R(mid)] - Y(mid);
        for (std::size_t i = 0; i < un; ++i)
            O[i] -= e / 2;
    } else {
        // One pixel row expressed in y units: a range of 10 over 101 rows gives 0.1. At least two
        // rows are assumed so that the divisor is not zero.
        const int imageHeight = std::max(2, body.paintHeight());
        const double minStep = range / (imageHeight - 1);
        for (std::size_t i = 0; i < un; ++i) {
            const int c = static_cast<int>(i);
            const double hx = xz ? px[i] : py[i];
            double gi = O[i] - Y(c);
            if (I.isRoughness)
                bodyL[i] = bodyR[i] = gi;
            const bool outside = std::hypot(px[i], py[i]) >= a;
            if (outside) {
                // Outside the contact the relaxation value is a lower bound for the shift: a gap
                // of 0.1 under a curve value of 0.3 becomes 0.3.
                const double v =
                    I.isRoughness ? (hx < 0 ? bodyL[fixL] : bodyR[fixR]) : (hx < 0 ? bodyL[i] : bodyR[i]);
                gi = std::max(v, gi);
            }
            // The penetration is split off because it fades by real depth, while the rest fades by
            // row index. The rest falls to exp(-4), about 2 %, at the last row; the penetration
            // part falls to 10 % at z = 1 and 1 % at z = 2.
            gi -= P;
            const auto H = [&](int row) {
                const double z = f.getZValue(row);
                const double w = z < 0 ? 1.0 : std::exp(std::log(0.01) * z / 2);
                return gi * std::exp(-4.0 * row / (m > 1 ? m - 1 : 1)) + P * w;
            };
            O[i] -= H(0) * wI;
            for (int row = 0; row < m; ++row) {
                double y = b.getDeformedPointYPositionValue(c, row) + H(row) * wS;
                // Right of the contact no row may lie deeper than in the column to its left. That
                // column already holds its new position, so the columns must run from left to
                // right.
                if (outside && hx > 0 && c > 0)
                    y = std::min(y, b.getDeformedPointYPositionValue(c - 1, row));
                // Keeps the rows of a column in order after the shift: a row landing at 4.8 below
                // a previous row at 5 is moved to 5 + minStep. The previous row must be written
                // first.
                if (row > 0 && y < b.getDeformedPointYPositionValue(c, row - 1))
                    y = b.getDeformedPointYPositionValue(c, row - 1) + minStep;
                if (!finite(y))
                    return TContactResult::failed;
                b.setDeformedPointYPositionValue(c, row, y);
            }
            if (!outside)
                bodyR[i] = gi;
        }
    }

    // 16: extents of the changed grid; the outline row.
    body.computeExtents();
    // Each outline point takes the x of the surface point in its column, which lets outlinePixels
    // reuse that point's pixel column.
    for (std::size_t i = 0; i < un; ++i) {
        const int c = static_cast<int>(i);
        b.setIndenterYPositionValue(c, O[i]);
        b.setIndenterXPositionValue(c, X(c));
    }
    return TContactResult::drawn;
}

// Stops at the first column without points, so the result may be shorter than the grid, but index
// i still means column i. outlinePath depends on that when it reads the builder by index.
std::vector<TPixelPoint> outlinePixels(const TDeformedBody& body)
{
    std::vector<TPixelPoint> result;
    const auto& b = body.builder();
    const auto& pts = body.points();
    for (int i = 0; i < b.getFieldXDimension() && i < static_cast<int>(pts.size()); ++i) {
        if (pts[static_cast<std::size_t>(i)].empty())
            break;
        result.push_back(
            {pts[static_cast<std::size_t>(i)][0].xpixel, body.yPixelOf(b.getIndenterYPositionValue(i))});
    }
    return result;
}

// Returns a closed polygon: the outline from left to right, then back to a repeat of its first
// point. The path stays empty with fewer than two pixels, no field, or no usable stretch of
// outline.
TOutlinePath outlinePath(const TDeformedBody& body, const TShapeParam* shape, int W)
{
    TOutlinePath path;
    const std::vector<TPixelPoint> p = outlinePixels(body);
    const int n = static_cast<int>(p.size());
    if (n < 2 || !body.input().field)
        return path;
    const IQVField& f = *body.input().field;
    const bool xz = body.input().plane != TPlaneKind::yz;
    const double start = xz ? f.getXStart() : f.getYStart();
    const double end = xz ? f.getXEnd() : f.getYEnd();
    int first = 0;
    while (first < n - 1 && p[static_cast<std::size_t>(first)].y < 0)
        ++first;
    if (start != 0)
        first = std::min(first + 1, n - 1);
    int last = n - 1;
    // Pixel rows grow downwards, so this searches from the right for the last visible point that
    // the outline rises to, dropping a tail that sinks again. Rows 2, 5, 9, 5, 3, 4 give last = 4,
    // then 3 after the step back; with a nonzero start, first is 1 and points 1 to 3 remain.
    for (int i = n - 1; i >= 1; --i)
        if (p[static_cast<std::size_t>(i)].y >= 0 &&
            p[static_cast<std::size_t>(i - 1)].y >= p[static_cast<std::size_t>(i)].y) {
            last = i;
            break;
        }
    last = std::max(last - 1, 0);
    if (first >= last)
        return path;
    for (int i = first; i <= last; ++i)
        path.points.push_back(p[static_cast<std::size_t>(i)]);
    const TPixelPoint firstP = p[static_cast<std::size_t>(first)], lastP = p[static_cast<std::size_t>(last)];
    const bool punch = shape && shape->isFlatPunch();
    // The outline may end before the punch does, so it is continued pixel by pixel up to the
    // radius and then closed by vertical walls to row 0. For a field from -5 to 5, W = 100 and
    // radius 2, the right side stops at pixel 69, where x is 1.9.
    if (punch && W > 0) {
        const auto& b = body.builder();
        const double lastY = b.getIndenterYPositionValue(last);
        const double firstY = b.getIndenterYPositionValue(first);
        const double radius = shape->getAtildValue();
        const auto fieldX = [&](int pixel) { return start + (end - start) * pixel / W; };
        int x = lastP.x;
        while (x < W - 1 && fieldX(x + 1) < radius) {
            ++x;
            path.points.push_back({x, body.yPixelOf(lastY - shape->getShapeAtR(fieldX(x), true))});
        }
        path.points.push_back({x, 0});
        x = firstP.x;
        // Collected while walking away from the first point, hence from right to left; the path
        // needs these points in the opposite order.
        std::vector<TPixelPoint> left;
        while (x > 0 && std::fabs(fieldX(x - 1)) < radius) {
            --x;
            left.push_back({x, body.yPixelOf(firstY - shape->getShapeAtR(fieldX(x), true))});
        }
        // Along the top from the right wall to the left one, then down the
        // left wall to the first point.
        path.points.push_back({x, 0});
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            path.points.push_back(*it);
    } else {
        // When the field begins or ends at the axis only half the indenter is visible, and one
        // extra corner closes the shape there.
        if (start == 0)
            path.points.push_back({0, lastP.y});
        if (end == 0)
            path.points.push_back({lastP.x, firstP.y});
    }
    path.points.push_back(firstP);

    const TPixelPoint mid = p[static_cast<std::size_t>((first + last) / 2)];
    // The seed is a start point for filling and should lie inside the polygon: halfway down for a
    // punch, whose walls reach row 0, otherwise one row above the middle point.
    path.seed.x = (firstP.x + lastP.x) / 2 + 1;
    if (start == 0) {
        path.seed.y = lastP.y + 3;
        path.seed.x = 3;
    } else {
        path.seed.y = punch ? mid.y / 2 : mid.y - 1;
    }
    if (path.seed.y < 0)
        path.seed.y = 1;
    // A shallow outline has no room for a seed. With both ends at row 20 and the middle at 21, the
    // seed is at 20 and filling is off; with the middle at 40, it is at 39 and filling is on.
    path.fill = punch || path.seed.y > firstP.y || path.seed.y > lastP.y;
    return path;
}

TEffectiveIndenterPath effectiveIndenterPath(const TDeformedBody& body, const TIndenterContactInput& in,
                                             int W, int H, int fac)
{
    TEffectiveIndenterPath path;
    if (!in.indenter || !in.field || fac < 2)
        return path;
    const TIndenterListItem& I = *in.indenter;
    const IQVField& f = *in.field;
    const auto& b = body.builder();
    const auto& pts = body.points();
    const int n = std::min(b.getFieldXDimension(), static_cast<int>(pts.size()));
    if (n < 1 || pts[0].empty())
        return path;
    // The shown step's own item (the list is kept last step first).
    const double a = in.step == 0 || !in.stepItem ? I.a : in.stepItem->a;
    const double R = body.yRange();
    const bool xz = in.plane != TPlaneKind::yz;
    const double step = xz ? gridStep(f.getXStart(), f.getXEnd(), f.getXCount())
                           : gridStep(f.getYStart(), f.getYEnd(), f.getYCount());
    // o is the first column's offset from the indenter along the cut and q the plane's offset
    // across it, so hypot(pj, q) is the distance from the indenter's centre.
    const double o = xz ? f.getXStart() - I.x : f.getYStart() - I.y;
    const double q = xz ? in.planePositionValue - I.y : in.planePositionValue - I.x;
    const double limit = R / (fac - 1);
    double nearest = -1;
    for (int j = 0; j < n; ++j) {
        const auto& top = pts[static_cast<std::size_t>(j)][0];
        const double pj = o + j * step;
        // Done before the continue below, so the label gets a column even when none lies within
        // the contact radius. On a tie the left column stays.
        if (nearest < 0 || std::fabs(pj) < nearest) {
            nearest = std::fabs(pj);
            path.label.x = top.xpixel;
        }
        const double r = std::hypot(pj, q);
        const double hgt = r > a ? R : -R;
        if (hgt > limit)
            continue;
        if (path.points.empty())
            path.points.push_back({top.xpixel, 0});
        // Within the radius hgt is -R and the formula gives H - 1, so the minimum makes the path
        // follow the surface. Outside points get this far only with fac = 2, where they yield row
        // 0.
        int y = roundHalfEven((1 - hgt * (fac - 1) / R) * (H - 1) / fac);
        y = std::min(y, top.ypixel);
        path.points.push_back({top.xpixel, y});
    }
    if (!path.points.empty() && path.points.back().y != 0)
        path.points.push_back({path.points.back().x, 0});
    path.label.y = H / (2 * fac);
    (void)W;
    if (path.points.size() >= 2)
        path.seed = {(path.points.front().x + path.points.back().x) / 2 + 1, path.points.back().y + 1};
    return path;
}

// Keeps the label 10 pixels from either border. For w = 40 and W = 200, x = 5 gives 10 and x = 195
// gives 150, which puts the right edge at 190.
int labelLeft(int x, int w, int W)
{
    int centre = x;
    if (x < w / 2 + 10)
        centre = w / 2 + 10;
    else
        centre = std::min(x, W - w / 2 - 10);
    return centre - w / 2;
}

TIndenterOptionState indenterDrawingAvailability(bool deformed, TPlaneKind plane, double position,
                                                 double publicA, double zStart, const TIndenterListItem* ind,
                                                 const TFieldLoadData& loads, bool checked)
{
    TIndenterOptionState s;
    s.boxEnabled = deformed && plane != TPlaneKind::xy;
    s.radiosEnabled = s.boxEnabled && checked;
    // From here on the checks can only switch the box off, so their order does not matter. A plane
    // exactly at publicA still passes.
    if (plane != TPlaneKind::xy && std::fabs(position) > publicA)
        s.boxEnabled = false;
    if (plane != TPlaneKind::xy && zStart > 0)
        s.boxEnabled = false;
    if (ind && ind->roughnessValues.modelExceeded)
        s.boxEnabled = false;
    if (loads.noLoad())
        s.boxEnabled = false;
    return s;
}

// Switching on squeezes the image into the lower (f - 1)/f of the height: for H = 301 and f = 3,
// row 0 moves to 100 and row 300 stays. Switching off is the inverse. An f below 2 leaves no room
// for a strip, and f = 1 would divide by zero in the inverse.
int convertRowForIndenterStrip(int y, int H, int f, bool on)
{
    if (f < 2)
        return y;
    if (on)
        return roundHalfEven(((f - 1) * double(y) + H - 1) / f);
    return roundHalfEven((y - double(H - 1) / f) * f / (f - 1));
}

} // namespace lamivex

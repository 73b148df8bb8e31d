/*
 * Builds the lines of a stacked 3D plot, in which chosen depth planes of a field lie deformed
 * below one another with the indenters above them, and writes such plots as a video.
 * buildStackedPlot first derives the display factors through TStackedBuilder, then makes one line
 * per y position for each indenter and each ticked plane, and smooths the plane heights with
 * smoothPlaneLine. Field indexes and plane numbers count from 1, while position lookups and line
 * points count from 0. writeStackedVideo steps the animation panel in the order of
 * stackedVideoStepOrder and takes one frame at each step.
 */
#include "views/results/StackedPlaneView.h"

#include "core/base/Messages.h"
#include "core/base/NumericHelpers.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace lamivex {

namespace {

constexpr int kLowestPrefix = -24;
constexpr int kHighestPrefix = 24;

bool prefixed(int x)
{
    // The range test guards the cast to 8 bits, so it has to stand first.
    return x >= kLowestPrefix && x <= kHighestPrefix &&
           getUnitPrefixChar(static_cast<std::int8_t>(x)) != u'?';
}

struct TRange {
    double lo = 0, hi = 0;
};

} // namespace

std::vector<bool> defaultPlaneTicks(int aPlaneCount)
{
    std::vector<bool> ticks(static_cast<std::size_t>(std::max(0, aPlaneCount)), false);
    const int n = aPlaneCount - 1;
    // Up to four planes are all ticked; above that the first, the last and those at one and two
    // thirds. Ten planes give indexes 0, 3, 6 and 9, five give 0, 1, 2 and 4.
    for (int i = 0; i < aPlaneCount; ++i)
        ticks[static_cast<std::size_t>(i)] = n <= 3 || i == 0 || i == n || i == n / 3 || i == (2 * n) / 3;
    return ticks;
}

void smoothPlaneLine(std::vector<double>& z)
{
    if (z.size() < 3)
        return;
    // The highest i for which i + 2 is still inside the line. The first and last points are never
    // moved.
    const int n = static_cast<int>(z.size()) - 3;
    // A point of no finite height is left out: it moves no neighbour.
    const auto finite = [&z](int i) {
        return std::isfinite(z[i]) && std::isfinite(z[i + 1]) && std::isfinite(z[i + 2]);
    };
    // Strong jumps go first, smaller ones in later passes. Each pass runs backwards and works in
    // place, so a moved point counts for the next comparison. A spike 0, 1, 0 becomes flat, while
    // an even slope 0, 1, 2 keeps its middle point, the mean of its neighbours.
    for (double threshold : {0.2, 0.15, 0.05, 0.025})
        for (int i = n; i >= 0; --i)
            if (finite(i) && std::fabs(z[i] - z[i + 1]) > threshold)
                z[i + 1] = (z[i] + z[i + 2]) / 2;
}

int stackedDisplayExponent(double lo, double hi, const std::string& aUnitCaption, int aUnitExp)
{
    int e = 0;
    if (std::isfinite(lo) && std::isfinite(hi)) {
        // Counts the powers of ten by which both ends must shrink, or grow in the next loop, for
        // the larger one to be readable. Without a unit, 0 to 0.002 ends at 2 with e = -3, and the
        // answer is 3.
        while ((std::fabs(hi) > 10 || std::fabs(lo) > 10) && e < 2 * kHighestPrefix) {
            hi /= 10;
            lo /= 10;
            ++e;
        }
        while (std::fabs(hi) <= 1 && std::fabs(lo) <= 1 && !(hi == 0 && lo == 0) && e > 2 * kLowestPrefix) {
            hi *= 10;
            lo *= 10;
            --e;
        }
    }
    if (!aUnitCaption.empty()) {
        // Keeps the sum with aUnitExp inside the prefix range. If no prefix is found on the way
        // down, the sum is set to 0.
        e = std::clamp(e, kLowestPrefix - aUnitExp, kHighestPrefix - aUnitExp);
        while (!prefixed(aUnitExp + e) && aUnitExp + e > kLowestPrefix)
            --e;
        if (!prefixed(aUnitExp + e))
            e = -aUnitExp;
    }
    return -e;
}

bool indenterActiveAt(double aTime, double aStart, double aActiveTime)
{
    // Both limits are excluded: with start 2 and active time 3, time 4 is active but 2 and 5 are
    // not.
    return aTime > aStart && aTime < aStart + aActiveTime;
}

std::vector<const TIndenterListItem*> activeIndenters(const TIndenterListItem* aList, double aTime)
{
    std::vector<const TIndenterListItem*> out;
    if (!aList)
        return out;
    // An indenter alone in the list counts as active at any time; its start and active time are
    // not looked at.
    if (!aList->next) {
        out.push_back(aList);
        return out;
    }
    for (const TIndenterListItem* i = aList; i; i = i->next)
        if (indenterActiveAt(aTime, i->time, i->activeTime))
            out.push_back(i);
    return out;
}

bool insideContactCircle(double aX, double aY, double aRadius)
{
    // The circle lies around the origin and its edge is outside, so a radius of 0 contains no
    // point.
    return aX * aX + aY * aY < aRadius * aRadius;
}

namespace {

class TStackedBuilder {
public:
    // Both arguments are held by reference and must outlive the builder.
    TStackedBuilder(const IQVField& aField, const TStackedPlotInput& aIn) : f(aField), in(aIn) {}

    double value(int i, int j, int k, int c, int step) const
    {
        return f.getValueFromRangeArray(i, j, k, step, c);
    }
    bool ticked(int k) const
    {
        // Planes count from 1; one beyond the end of planeTicks counts as not ticked.
        return k >= 1 && k <= static_cast<int>(in.planeTicks.size()) &&
               in.planeTicks[static_cast<std::size_t>(k - 1)];
    }
    // The range of component c: the local or global extremes, or with
    // aFromPlanes the values of the ticked planes at step 0.
    TRange range(int c, bool aFromPlanes, bool aDepth) const
    {
        // Global extremes go before the other choices, so aFromPlanes and aDepth have no effect
        // then.
        if (in.globalValues)
            return {f.getGlobalMinValue(c), f.getGlobalMaxValue(c)};
        if (!aFromPlanes)
            return {f.getLocalMinValue(c, in.step), f.getLocalMaxValue(c, in.step)};
        // A NaN or infinity takes no part, also as the first value.
        TRange r;
        // If no finite value turns up, both ends keep this non-finite start and
        // stackedDisplayExponent skips its search.
        r.lo = r.hi = value(1, 1, 1, c, 0);
        bool first = !std::isfinite(r.lo);
        for (int k = 1; k <= f.getZCount(); ++k) {
            if (!ticked(k))
                continue;
            // With aDepth the position of the plane is added, so that the z factor suits depth and
            // displacement together.
            const double depth = aDepth ? f.getZValue(k - 1) : 0.0;
            for (int y = 1; y <= f.getYCount(); ++y)
                for (int x = 1; x <= f.getXCount(); ++x) {
                    const double v = value(x, y, k, c, 0) + depth;
                    if (std::isfinite(v)) {
                        r.lo = first ? v : std::min(r.lo, v);
                        r.hi = first ? v : std::max(r.hi, v);
                        first = false;
                    }
                }
        }
        return r;
    }
    int exponent(int c, bool aFromPlanes, bool aDepth) const
    {
        const TRange r = range(c, aFromPlanes, aDepth);
        return stackedDisplayExponent(r.lo, r.hi, f.getUnitCaption(c), f.getUnitExp(c));
    }
    std::string prefixedUnit(int c, int aExponent) const
    {
        const std::string unit = f.getUnitCaption(c);
        if (unit.empty())
            return std::string();
        // Values are multiplied by 10^aExponent, so the unit moves the other way: unit exponent 0
        // and aExponent 3 give the prefix of -3.
        const int p = std::clamp(f.getUnitExp(c) - aExponent, kLowestPrefix, kHighestPrefix);
        return getUnitPrefixUtf8(static_cast<std::int8_t>(p)) + unit;
    }

    const IQVField& f;
    const TStackedPlotInput& in;
};

} // namespace

TStackedPlot buildStackedPlot(const IQVField& aField, const TStackedPlotInput& in)
{
    TStackedPlot plot;
    const TStackedBuilder b(aField, in);
    const int nx = aField.getXCount();
    const int ny = aField.getYCount();
    const int nz = aField.getZCount();
    const int c = in.component;
    const int step = in.step;
    // The colour factor follows the extremes of the current step unless global values are chosen.
    // The three axis factors come from step 0 or the global extremes, so the axes keep their scale
    // while the step changes.
    const int colorExp = b.exponent(c, false, false);
    plot.factors.colorFac = powerOfTen(colorExp);
    plot.factors.xFac = powerOfTen(b.exponent(kDisplacementX, true, false));
    plot.factors.yFac = powerOfTen(b.exponent(kDisplacementY, true, false));
    const int zExp = b.exponent(kDisplacementZ, true, true);
    plot.factors.zFac = powerOfTen(zExp);
    if (!aField.getUnitCaption(kDisplacementZ).empty())
        plot.zLabel = "depth (" + b.prefixedUnit(kDisplacementZ, zExp) + ")";
    const std::string unit = b.prefixedUnit(c, colorExp);
    plot.caption = unit.empty() ? in.componentText : in.componentText + " (" + unit + ")";
    const TRange local{aField.getLocalMinValue(c, step), aField.getLocalMaxValue(c, step)};
    const TRange shown =
        in.globalValues ? TRange{aField.getGlobalMinValue(c), aField.getGlobalMaxValue(c)} : local;
    plot.colorMin = shown.lo * plot.factors.colorFac;
    plot.colorMax = shown.hi * plot.factors.colorFac;
    plot.localColorMin = local.lo * plot.factors.colorFac;
    plot.localColorMax = local.hi * plot.factors.colorFac;

    const TUnitFactors& u = plot.factors;
    plot.indenterCount = static_cast<int>(in.indenters.size());
    int planeCount = 0;
    for (int k = 1; k <= nz; ++k)
        planeCount += b.ticked(k) ? 1 : 0;
    // Indenters take the first groups and the ticked planes follow in rising order. With two
    // indenters and planes 1 and 4 ticked, groups 0 and 1 are indenters, 2 and 3 planes.
    plot.groups.resize(static_cast<std::size_t>(plot.indenterCount + planeCount));
    // Without x positions the plot keeps its factors, captions and empty groups.
    if (nx < 1)
        return plot;
    std::vector<double> z(static_cast<std::size_t>(nx));
    for (int j = 1; j <= ny; ++j) {
        std::size_t group = 0;
        const double yPos = aField.getYValue(j - 1);
        // Points into a group vector, which may move its lines when the next one is added. It is
        // reset for each y position, and no further line joins that group before then.
        const TQV3DGraphLine* lastIndenter = nullptr;
        for (const TIndenterListItem* ind : in.indenters) {
            TQV3DGraphLine line(nx, false);
            for (int i = 1; i <= nx; ++i) {
                const double ux = b.value(i, j, 1, kDisplacementX, step);
                const double uy = b.value(i, j, 1, kDisplacementY, step);
                const double xPos = aField.getXValue(i - 1);
                // The x axis is mirrored. scaleX magnifies only the displacement, not the grid
                // position.
                const double X = -1.0 * (xPos * u.xFac - ux * u.xFac * in.scaleX);
                const double Y = yPos * u.yFac - uy * u.yFac * in.scaleY;
                // The distance from the indenter axis uses the true displacement, without scaleX
                // or scaleY, so a magnified display does not alter the height read from the shape.
                const double r = std::hypot(xPos - ux - ind->x, yPos - uy - ind->y);
                const double h = ind->realShape ? ind->realShape->getShapeAtR(r, true) : 0.0;
                // The shape is moved first and cut afterwards: height 5, moved by 1 and cut at 3,
                // gives 3 before zFac is applied.
                const double Z = std::min((h - in.moveIndenterBy) * u.zFac, in.cutIndenterAt * u.zFac);
                line.setValues(i - 1, X, Y, Z);
                line.setColorValue(i - 1, Z);
            }
            line.setUseSpecialColor(true, "gray");
            plot.groups[group].push_back(std::move(line));
            lastIndenter = &plot.groups[group].back();
            ++group;
        }
        for (int k = 1; k <= nz; ++k) {
            if (!b.ticked(k))
                continue;
            TQV3DGraphLine line(nx, false);
            const double depth = aField.getZValue(k - 1);
            for (int i = 1; i <= nx; ++i) {
                const double xPos = aField.getXValue(i - 1);
                const double ux = b.value(i, j, k, kDisplacementX, step);
                const double uy = b.value(i, j, k, kDisplacementY, step);
                const double uz = b.value(i, j, k, kDisplacementZ, step);
                // Taken from plane 1 for every k, so all planes under a surface point share the
                // same surface offset.
                const double xs = xPos - b.value(i, j, 1, kDisplacementX, step);
                const double ys = yPos - b.value(i, j, 1, kDisplacementY, step);
                const double s = in.surfaceValue ? in.surfaceValue(xs, ys) : 0.0;
                const double X = -1.0 * (xPos * u.xFac - ux * u.xFac * in.scaleX);
                const double Y = yPos * u.yFac - uy * u.yFac * in.scaleY;
                // Depth points downwards, hence the minus sign, and scaleZ magnifies the
                // displacement but not the depth. With uz 0.5, s 0.2, scaleZ 10, depth 4 and zFac
                // 1 the height is -7.
                double Z = -((uz - s) * u.zFac * in.scaleZ + depth * u.zFac);
                if (lastIndenter && k == 1 && insideContactCircle(xs, ys, in.contactRadius))
                    Z = std::min(Z, lastIndenter->getPointValues(i - 1).z) + Z / 10;
                line.setValues(i - 1, X, Y, Z);
                line.setColorValue(i - 1, b.value(i, j, k, c, step) * u.colorFac);
                z[static_cast<std::size_t>(i - 1)] = Z;
            }
            // Runs only when the whole line is known, as each point depends on its neighbours. The
            // colour values come straight from the field and are not smoothed.
            smoothPlaneLine(z);
            for (int i = 0; i < nx; ++i)
                line.setZValue(i, z[static_cast<std::size_t>(i)]);
            plot.groups[group].push_back(std::move(line));
            ++group;
        }
    }
    return plot;
}

// For n = 4 forward gives 3, 2, 1, 0 and backward 0, 1, 2, 3. A change of direction adds 1, 2, 3
// or 2, 1, 0, so the turning step is not shown twice. n = 0 gives an empty order.
std::vector<int> stackedVideoStepOrder(int n, bool aBackward, bool aChangeDirection)
{
    std::vector<int> order;
    if (aBackward) {
        for (int s = 0; s < n; ++s)
            order.push_back(s);
        if (aChangeDirection)
            for (int s = n - 2; s >= 0; --s)
                order.push_back(s);
    } else {
        for (int s = n - 1; s >= 0; --s)
            order.push_back(s);
        if (aChangeDirection)
            for (int s = 1; s <= n - 1; ++s)
                order.push_back(s);
    }
    return order;
}

bool writeStackedVideo(IAnimationPanelAccess& aPanel, int aStepCount, IVideoWriter& aWriter,
                       const std::string& aFileName, int aWidth, int aHeight,
                       const std::function<TVideoFrame()>& aFrame)
{
    // The panel's own step is put back at the end, both after success and after a reported error.
    const int kept = aPanel.getAnimationStep();
    bool written = false;
    try {
        aWriter.open(aFileName, aWidth, aHeight, std::max(1, aPanel.getInterval()));
        for (int s : stackedVideoStepOrder(aStepCount, aPanel.isBackWard(), aPanel.isChangeDirection())) {
            // aFrame receives no step, so the panel must be set before the frame is taken.
            aPanel.setAnimationStep(s);
            aWriter.addFrame(aFrame());
        }
        aWriter.finish();
        // Reached only when finish has returned; an exception at an earlier point leaves the
        // answer false.
        written = true;
    } catch (const std::exception& e) {
        reportInputError(kStackedVideoError, e.what());
    }
    aPanel.setAnimationStep(kept);
    return written;
}

} // namespace lamivex

/*
 * Computes where the outlines of two touching surfaces run in a picture, as one pixel row for each
 * of W + 1 columns. The tip-to-tip and conforming outlines come from cosine profiles, the inclined
 * one from two formulas sampled over the contact region. Rows can then go through outlineColumns,
 * which spreads them into covered pixels per column, and outlinesSplitCleanly, which tells whether
 * two such outlines allow a simple column-wise fill. Nothing is kept between calls.
 */
#include "pages/load/ContactPictureGeometry.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/terms/Term.h"
#include "core/terms/TermParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace lamivex {
namespace {

// Half-even rounding to a pixel row, clamped to a range a picture can hold.
int pixelRow(double aValue)
{
    // This test and the clamp must come before the cast, because converting NaN or a value beyond
    // the int range to int is undefined.
    if (!std::isfinite(aValue))
        return 0;
    aValue = std::clamp(aValue, -1.0e6, 1.0e6);
    // Half to even, whatever the rounding mode of the thread.
    // Written without branches: the rows of a curve go either way at random.
    const int truncated = static_cast<int>(aValue);
    // Gives the floor for negative values too: -2.5 truncates to -2 and becomes row -3 with a rest
    // of 0.5, and the odd row is then raised to -2. In the same way 2.5 stays 2 and 3.5 gives 4.
    const int row = truncated - static_cast<int>(aValue < truncated);
    const double rest = aValue - row;
    const int up = static_cast<int>(rest > 0.5) | (static_cast<int>(rest == 0.5) & (row & 1));
    return row + up;
}

// Swings from aH / 2 at x = 0 to -aH / 2 half a wavelength away. A wavelength of 0 gives a flat
// line at crest height instead of a division by 0.
double wave(double aH, double aLambda, double aX)
{
    return aLambda != 0.0 ? aH / 2.0 * std::cos(2.0 * std::numbers::pi * aX / aLambda) : aH / 2.0;
}

double columnX(double aL, int aK, int aW)
{
    return aW > 0 ? -aL / 2.0 + aK * aL / aW : 0.0;
}

} // namespace

TContactOutline tipToTipOutline(double aHi, double aHs, double aLi, double aLs, int aW, int aH)
{
    TContactOutline o;
    const double hi = aHi / 2.0;
    const double hs = aHs / 2.0;
    o.xRange = 1.1 * std::min(aLi, aLs);
    o.heightRange = 1.1 * std::min(hi, hs);
    const double t2 = 2.0 * o.heightRange;
    // At x = 0 both fractions are 0.5, so the tips meet in the middle row. With Hi = Hs = 4, hi is
    // 2, T is 2.2 and the upper tip lies at (2.2 - 2 + 1 + 1) / 4.4 = 0.5. T follows the lower
    // surface, so a much taller one runs out of the picture.
    for (int k = 0; k <= std::max(aW, 0); ++k) {
        const double x = columnX(o.xRange, k, aW);
        const double up = t2 != 0.0 ? (o.heightRange - hi + hi / 2.0 + wave(hi, aLi, x)) / t2 : 0.5;
        const double low = t2 != 0.0 ? (hs / 2.0 - wave(hs, aLs, x) + o.heightRange) / t2 : 0.5;
        o.upperRows.push_back(pixelRow(up * aH));
        o.lowerRows.push_back(pixelRow(low * aH));
    }
    return o;
}

TContactOutline conformingOutline(double aHi, double aHs, double aLi, double aLs, int aW, int aH)
{
    TContactOutline o;
    const double hi = aHi / 2.0;
    const double hs = aHs / 2.0;
    o.xRange = std::min(aLi, aLs);
    const double m = std::max(hi, hs);
    const double t = 1.1 * m;
    const double a = (t - m) / 2.0;
    o.heightRange = t;
    o.flipped = hs > hi;
    // Before the flip every crest at x = 0 lies at t - a. With Hi = 4, Hs = 2 and equal
    // wavelengths that is 2.1 of 2.2; half a wavelength away the upper surface reaches 0.1 and the
    // lower one 1.1. If the sample is the deeper one, mirroring keeps its outline below the
    // indenter's.
    const auto row = [&](double h, double lambda, double x) {
        double v = t - a - h / 2.0 + wave(h, lambda, x);
        if (o.flipped)
            v = t - v;
        return pixelRow(t != 0.0 ? v / t * aH : aH / 2.0);
    };
    for (int k = 0; k <= std::max(aW, 0); ++k) {
        const double x = columnX(o.xRange, k, aW);
        o.upperRows.push_back(row(hi, aLi, x));
        o.lowerRows.push_back(row(hs, aLs, x));
    }
    // The comparison uses rounded rows, so an overlap smaller than a pixel can pass. One crossing
    // column is enough for the message.
    for (std::size_t k = 0; k < o.upperRows.size(); ++k) {
        if (o.lowerRows[k] < o.upperRows[k]) {
            o.message = kMsgConformingNotPossible;
            break;
        }
    }
    return o;
}

std::vector<double> inclinedShapeValues(const std::function<double(double)>& aFormula, double aStart,
                                        double aEnd, int aSize, double& aMax, double& aMin)
{
    aMax = -std::numeric_limits<double>::max();
    aMin = std::numeric_limits<double>::max();
    std::vector<double> values;
    if (aSize < 1)
        return values;
    values.reserve(static_cast<std::size_t>(aSize));
    // The step divides by the number of intervals: 11 values from -5 to 5 are 1 apart and include
    // both ends.
    const double step = aSize > 1 ? (aEnd - aStart) / (aSize - 1) : 0.0;
    for (int i = 0; i < aSize; ++i) {
        const double v = aFormula(aStart + i * step);
        values.push_back(v);
        aMax = std::max(aMax, v);
        aMin = std::min(aMin, v);
    }
    return values;
}

TContactOutline inclinedOutline(const std::function<double(double)>& aUpper,
                                const std::function<double(double)>& aLower, double aR, int aW, int aH)
{
    TContactOutline o;
    const int size = std::max(aW, 0) + 1;
    double maxS = 0.0, minS = 0.0, maxI = 0.0, minI = 0.0;
    const std::vector<double> s = inclinedShapeValues(aLower, -aR, aR, size, maxS, minS);
    const std::vector<double> in = inclinedShapeValues(aUpper, -aR, aR, size, maxI, minI);
    const double dx = aW > 0 ? 2.0 * aR / aW : 0.0;
    std::vector<double> gap(s.size());
    double gmin = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < s.size(); ++k) {
        // Both terms are distances from a surface's own highest value. Where their sum is
        // smallest, the surfaces touch first when moved together.
        gap[k] = (maxS - s[k]) + (maxI - in[k]);
        gmin = std::min(gmin, gap[k]);
    }
    // Neighbouring columns of the smallest gap are one contact, at their
    // middle; only separate runs are several contact points.
    for (std::size_t k = 0; k < gap.size();) {
        if (!sameValueRelative(gap[k], gmin)) {
            ++k;
            continue;
        }
        std::size_t last = k;
        while (last + 1 < gap.size() && sameValueRelative(gap[last + 1], gmin))
            ++last;
        // With aR = 5 and aW = 100 a column is 0.1 wide, so a run from column 49 to 51 gives 50 *
        // 0.1 - 5 = 0.
        o.contactPoints.push_back(static_cast<double>(k + last) / 2.0 * dx - aR);
        k = last + 1;
    }
    if (sameValueRelative(maxS, minS))
        minS = 0.0;
    if (sameValueRelative(maxI, minI))
        minI = 0.0;
    const double span = (maxS - minS + maxI - minI - gmin) * 1.2;
    o.lowerRows.reserve(s.size());
    o.upperRows.reserve(s.size());
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (span == 0.0 || !std::isfinite(span)) {
            o.lowerRows.push_back(aH / 2);
            o.upperRows.push_back(aH / 2);
            continue;
        }
        // Where the gap equals gmin both expressions give the same row, so the outlines meet
        // there. For a flat sample at 0 and an indenter 1 - x^2 over -1 .. 1, span is 1.2 and both
        // give 1.12 / 1.2 at x = 0, row 280 of 300.
        o.lowerRows.push_back(pixelRow((maxS - s[k] - gmin + 0.1 * span + (maxI - minI)) / span * aH));
        o.upperRows.push_back(pixelRow((in[k] - minI + 0.1 * span) / span * aH));
    }
    if (o.contactPoints.size() > 1)
        o.message = kMsgSeveralContactPoints;
    return o;
}

std::optional<TContactOutline> inclinedOutlineFromTexts(const std::string& aUpper, const std::string& aLower,
                                                        double aR, int aW, int aH, std::string& aError)
{
    ITermPtr upper, lower;
    try {
        // Both texts are parsed before any sampling, and the first one that fails supplies the
        // message.
        upper = parseInclinedTerm(aUpper, true);
        lower = parseInclinedTerm(aLower, true);
    } catch (const std::exception& e) {
        aError = e.what();
        return std::nullopt;
    }
    // A value that cannot be evaluated is drawn as 0.
    const auto eval = [](const ITermPtr& t) {
        return [t](double x) {
            try {
                const double v = t->getValue(x);
                return std::isfinite(v) ? v : 0.0;
            } catch (const std::exception&) {
                return 0.0;
            }
        };
    };
    return inclinedOutline(eval(upper), eval(lower), aR, aW, aH);
}

TOutlineColumns outlineColumns(const std::vector<int>& aRows, int aW)
{
    TOutlineColumns c;
    const auto w = static_cast<std::size_t>(std::max(aW, 0));
    // With these start values the first covered row wins both comparisons, and a column without
    // pixels keeps top > bottom.
    c.top.assign(w, std::numeric_limits<int>::max());
    c.bottom.assign(w, std::numeric_limits<int>::min());
    const auto cover = [&](std::size_t aX, int aFrom, int aTo) {
        if (aX >= w)
            return;
        c.top[aX] = std::min(c.top[aX], std::min(aFrom, aTo));
        c.bottom[aX] = std::max(c.bottom[aX], std::max(aFrom, aTo));
    };
    if (aRows.size() < 2)
        return c;
    for (std::size_t k = 0; k + 1 < aRows.size() && k < w; ++k) {
        const int a = aRows[k];
        const int b = aRows[k + 1];
        // Rows are kept far inside the int range by pixelRow.
        const int half = (b - a) / 2;
        const int step = (b > a) - (b < a);
        // A step from row 10 to 15 has half 2 and step 1: column k gets rows 10 to 12 and the next
        // column 13 to 15. For equal rows step is 0 and both columns get that row.
        cover(k, a, a + half);
        cover(k + 1, a + half + step, b);
    }
    return c;
}

bool outlinesSplitCleanly(const TOutlineColumns& aUpper, const TOutlineColumns& aLower, int aW, int aH)
{
    const auto w = static_cast<std::size_t>(std::max(aW, 0));
    if (w == 0 || aH < 3 || aUpper.top.size() != w || aLower.top.size() != w)
        return false;
    for (std::size_t x = 0; x < w; ++x) {
        const int ut = aUpper.top[x], ub = aUpper.bottom[x];
        const int lt = aLower.top[x], lb = aLower.bottom[x];
        if (ut > ub || lt > lb || ut < 1 || ub > aH - 1 || lt < 0 || lb > aH - 2 || lt < ut || lb < ub)
            return false;
    }
    const std::size_t m = w / 2;
    // The fill seeds need stricter limits than the other columns: row 1 must lie above the upper
    // outline and row aH - 2 below the lower one.
    return aUpper.top[m] > 1 && aLower.bottom[m] < aH - 2;
}

std::string contactPointCaption(double aX)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", aX);
    std::string text = buffer;
    // 1.2346 is shown as "x=1.235µm", or as "x=1,235µm" when the separator is a comma.
    std::replace(text.begin(), text.end(), '.', getDecimalSeparator());
    return "x=" + text + "\u00B5m";
}

} // namespace lamivex

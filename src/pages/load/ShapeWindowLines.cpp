/*
 * Computes two height profiles over half the image width, from the outermost column inwards to the
 * axis, and maps heights to pixel rows. computeShapeLines first fixes the sign, the half-width and
 * the column step, then samples both shapes, then sets the vertical range. Afterwards it may
 * reshape the second line for very wide views or for a surface under load. The range is taken
 * before that reshaping, so those steps don't change it.
 */
#include "pages/load/ShapeWindowLines.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lamivex {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2. x must be finite and
// fit an int, or the cast is undefined.
int roundHalfEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

double finiteOr0(double v)
{
    return std::isfinite(v) ? v : 0;
}

} // namespace

int TShapeLines::rowOf(double v, int aHeight) const
{
    double range = maxShape - minShape;
    if (!(range > 0) || !std::isfinite(range))
        range = 1;
    const double t = (finiteOr0(v) - minShape) / range;
    // The clamp keeps the cast within bounds for far-off values. With a range of -1 to 1 and 200
    // rows, v = 0 gives t = 0.5 and row 100.
    return aHeight - roundHalfEven(std::clamp(t, -10.0, 10.0) * aHeight);
}

bool shapeFitsContact(const TShapeParam& aShape, double aContactRadius)
{
    return !(aShape.isFlatPunch() && aShape.getAtildValue() < aContactRadius);
}

TShapeLines computeShapeLines(const TShapeParam& aFirst, const TShapeParam& aSecond, double aBottomFactor,
                              bool aRotate, bool aStandardView, bool aAddFirst, const TShapeLineSettings& in)
{
    TShapeLines r;
    const int n = std::max(in.imageWidth / 2, 0);
    const double a = in.contactRadius;
    // The lines stay empty here, so callers must check their size before indexing.
    if (n < 2 || !(a > 0) || !std::isfinite(a))
        return r;
    r.first.assign(static_cast<std::size_t>(n), 0);
    r.second.assign(static_cast<std::size_t>(n), 0);
    r.maxShape = std::numeric_limits<double>::lowest();

    const bool expBelowOne = aSecond.isExpShape() && aSecond.getAtildValue() < 1;
    double s = aRotate && expBelowOne ? 1 : -1;
    double l = 1.5;
    bool standardView = aStandardView;
    bool addFirst = aAddFirst;
    if (!standardView) {
        s = -s;
        if (expBelowOne) {
            const double v = strToFloatDef(in.specialWidthText, 1.5);
            l = v > 0 && std::isfinite(v) ? v : 1.5;
        }
    }
    // m is the width of one column in µm and l the half-width in contact radii. With a = 2, l =
    // 1.5 and n = 204, m is about 0.0147. A constant range replaces both so that they still agree.
    double m = l * a / n;
    if (in.constantRange && in.constRange > 0) {
        m = in.constRange / n;
        l = in.constRange / a;
    }
    if (!in.doFill) {
        standardView = false;
        addFirst = false;
        s = 1;
    }
    for (int i = 0; i < n; ++i) {
        const auto j = static_cast<std::size_t>(n - 1 - i);
        const double f = finiteOr0(aFirst.getShapeAtR(i * m, true));
        const double q = finiteOr0(aSecond.getShapeAtR(i * m, true));
        r.first[j] = f;
        if (in.withoutForce) {
            r.second[j] = addFirst ? f + s * q : s * q;
            if (standardView)
                r.second[j] = std::min(r.second[j], f);
        } else {
            r.second[j] = q;
        }
        r.maxShape = std::max(r.maxShape, f);
    }
    // The outermost second value limits the top: -2 there cuts a maximum of 10 to 3. A 0 is left
    // out, as it would collapse the range.
    if (!standardView && r.second[0] != 0 && r.maxShape > 1.5 * std::abs(r.second[0]))
        r.maxShape = 1.5 * std::abs(r.second[0]);
    if (in.extMaxShape != 0)
        r.maxShape = in.extMaxShape;

    const double halfPi = std::numbers::pi / 2;
    // Beyond about one contact radius the second line is replaced by a tanh curve. At i = k it
    // equals the sampled value, so there is no jump; further out it levels off about 9% higher.
    if (l > 10) {
        const int k = std::clamp(roundHalfEven(n / l), 0, n - 1);
        const double t = r.second[static_cast<std::size_t>(n - k - 1)] / std::tanh(halfPi);
        for (int i = k; i < n; ++i)
            r.second[static_cast<std::size_t>(n - i - 1)] =
                t * std::tanh((i - k) * halfPi / std::max(n - k, 1) + halfPi);
    }
    r.minShape = -aBottomFactor * r.maxShape;
    r.lastFactor = l;

    // Column k lies near r = a; for n = 204 and l = 1.5 it is 68. Further out the surface leaves
    // the indenter at its height and absolute slope at a, then flattens. Dividing by 1 - th²
    // cancels the derivative of tanh at 0.5. Towards the axis it follows the indenter.
    if (!in.withoutForce) {
        const int k = std::clamp(roundHalfEven((m * n - a) / m), 0, n - 1);
        const double edge = r.second[static_cast<std::size_t>(k)];
        const double hA = aFirst.getShapeAtR(a, true);
        const double d = finiteOr0(hA - edge);
        const double slope = finiteOr0((hA - aFirst.getShapeAtR(a + a / 1000, true)) / (a / 1000));
        const double th = std::tanh(0.5);
        const double big = std::abs(slope) / (1 - th * th);
        for (int j = 0; j <= k; ++j)
            r.second[static_cast<std::size_t>(j)] =
                edge + d + big * (std::tanh((n - j - 1) * m - a + 0.5) - th);
        for (int j = k + 1; j < n; ++j)
            r.second[static_cast<std::size_t>(j)] = r.first[static_cast<std::size_t>(j)];
    }
    return r;
}

} // namespace lamivex

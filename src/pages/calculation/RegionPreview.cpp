/*
 * Turns region inputs and loads into points, lines and texts for a unit cube seen obliquely,
 * without keeping state between calls. previewLength gives the edge L, and previewLengthLabels and
 * regionSegments need that same L, or the labels wouldn't match the outlines; both place their
 * results with projectCubePoint. For the stress texts, previewDisplayExponent picks one power of
 * ten from the extremes and previewStressLabel applies it to a value.
 */
#include "pages/calculation/RegionPreview.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lamivex {

namespace {

// Four decimals with "." whatever the C library's locale.
std::string fixedFour(double aValue)
{
    char buffer[400];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::fixed, 4);
    return res.ec == std::errc() ? std::string(buffer, res.ptr) : formatFloatGeneral(aValue, 15, '.');
}

} // namespace

// One edge is 160 pixels, and y counts half along both screen axes: (0, 0, 0) lands on (90, 90),
// (1, 1, 1) on (330, 170).
TPreviewPoint projectCubePoint(double aX, double aY, double aZ)
{
    return {static_cast<int>(std::lround(160 * aX + 90 + 80 * aY)),
            static_cast<int>(std::lround(160 * aZ + 90 - 80 * aY))};
}

bool previewIsEmpty(double aContactRadius, int aLoadDotCount)
{
    return aContactRadius == 0 && aLoadDotCount == 0;
}

double previewLength(double aContactRadius, double aMaxInput, int aLoadDotCount, double aLoadDotExtent)
{
    // Factor 2 lets x and y reach M on either side of the centre. With a = 10 and M = 50 the
    // result is max(60, 100) = 100.
    if (aLoadDotCount < 1)
        return std::max(6 * aContactRadius, 2 * aMaxInput);
    return std::max(2 * aMaxInput, 6 * std::fabs(aLoadDotExtent));
}

std::string previewNumber(double aValue)
{
    if (!std::isfinite(aValue))
        return formatFloatGeneral(aValue);
    std::string digits = fixedFour(std::fabs(aValue));
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = digits.substr(point + 1);
    const char decimal = getDecimalSeparator();
    const char thousands = decimal == ',' ? '.' : ',';
    // Working from the right keeps the remaining places valid: 1234567 is cut at 4, then at 1,
    // giving 1,234,567.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), 1, thousands);
    // The sign is decided on the rounded digits, so -0.00001 shows as 0.0000 without a minus.
    const bool negative = aValue < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + whole + decimal + fraction;
}

std::vector<TPreviewLabel> previewLengthLabels(double aL)
{
    // Each pair of labels spans one cube edge: y, then x, between -L/2 and L/2, then depth from 0
    // to L.
    return {{projectCubePoint(0, 1, 0), previewNumber(aL / 2)},
            {projectCubePoint(0, 0, 0), previewNumber(-aL / 2)},
            {projectCubePoint(0, 0, 1), previewNumber(-aL / 2)},
            {projectCubePoint(1, 0, 1), previewNumber(aL / 2)},
            {projectCubePoint(1, 1, 0), "0"},
            {projectCubePoint(1, 1, 1), previewNumber(aL)}};
}

std::vector<TPreviewSegment> regionSegments(const TRegionInputs& r, double aL, bool aShowMesh)
{
    std::vector<TPreviewSegment> out;
    if (!(aL > 0) || !std::isfinite(aL))
        return out;
    // x and y are centred, depth starts at the surface: with L = 200, x = -50 and z = 50 both
    // become 0.25.
    const double x1 = (r.x1 + aL / 2) / aL, x2 = (r.x2 + aL / 2) / aL;
    const double y1 = (r.y1 + aL / 2) / aL, y2 = (r.y2 + aL / 2) / aL;
    const double z1 = r.z1 / aL, z2 = r.z2 / aL;
    const auto p = [](double x, double y, double z) { return projectCubePoint(x, y, z); };
    const auto line = [&](TPreviewPoint a, TPreviewPoint b, bool dotted) { out.push_back({a, b, dotted}); };
    const auto rect = [&](TPreviewPoint a, TPreviewPoint b, TPreviewPoint c, TPreviewPoint d) {
        line(a, b, false);
        line(b, c, false);
        line(c, d, false);
        line(d, a, false);
    };
    const bool mx = r.xn > 1, my = r.yn > 1, mz = r.zn > 1;
    // 100 points give 10 steps and so 9 inner lines; a negative count is taken as 0, since its
    // root would be NaN.
    const auto root = [](std::int32_t n) { return static_cast<int>(std::floor(std::sqrt(std::max(n, 0)))); };
    const int nx = root(r.xn), ny = root(r.yn), nz = root(r.zn);
    if (mx && my && mz) {
        // The three hidden edges meet at the far corner (x1, y2, z2).
        line(p(x1, y2, z1), p(x1, y2, z2), true);
        line(p(x1, y2, z2), p(x1, y1, z2), true);
        line(p(x2, y2, z2), p(x1, y2, z2), true);
    }
    if (mx && my)
        rect(p(x1, y1, z1), p(x2, y1, z1), p(x2, y2, z1), p(x1, y2, z1));
    if (mx && mz)
        rect(p(x2, y1, z1), p(x2, y1, z2), p(x1, y1, z2), p(x1, y1, z1));
    if (my && mz)
        rect(p(x2, y1, z1), p(x2, y2, z1), p(x2, y2, z2), p(x2, y1, z2));
    if (!aShowMesh)
        return out;
    // A face gets grid lines only when both its axes have at least 4 points, because 2 or 3 points
    // give a root of 1.
    if (mz && (mx || my)) {
        for (int k = 1; k < nz; ++k) {
            const double z = z1 + (z2 - z1) * k / nz;
            if (nx > 1)
                line(p(x1, y1, z), p(x2, y1, z), false);
            if (ny > 1)
                line(p(x2, y1, z), p(x2, y2, z), false);
        }
    }
    if (my && (mx || mz)) {
        for (int k = 1; k < ny; ++k) {
            const double y = y1 + (y2 - y1) * k / ny;
            if (nx > 1)
                line(p(x1, y, z1), p(x2, y, z1), false);
            if (nz > 1)
                line(p(x2, y, z1), p(x2, y, z2), false);
        }
    }
    if (mx && (mz || my)) {
        for (int k = 1; k < nx; ++k) {
            const double x = x1 + (x2 - x1) * k / nx;
            if (ny > 1)
                line(p(x, y1, z1), p(x, y2, z1), false);
            if (nz > 1)
                line(p(x, y1, z1), p(x, y1, z2), false);
        }
    }
    return out;
}

int previewDisplayExponent(double aMin, double aMax)
{
    if (!std::isfinite(aMin) || !std::isfinite(aMax))
        return 0;
    int c = 0;
    // Bounded: a finite double has at most about 330 decades either way.
    while ((std::fabs(aMax) > 10 || std::fabs(aMin) > 10) && c < 400) {
        aMax /= 10;
        aMin /= 10;
        ++c;
    }
    // Two zeros would never grow, so they skip the loop and keep exponent 0.
    while (std::fabs(aMax) < 1 && std::fabs(aMin) < 1 && !(aMax == 0 && aMin == 0) && c > -400) {
        aMax *= 10;
        aMin *= 10;
        --c;
    }
    // Division truncates toward zero, so negative counts need one step further down: 0.0005 gives
    // c = -4, rounded -6, and the result 6 scales it to 500.
    const int rounded = c >= 0 ? 3 * (c / 3) : (c % 3 == 0 ? c : 3 * (c / 3 - 1));
    return -rounded;
}

std::string previewStressLabel(double aValue, int aExponent)
{
    const std::string text = toLocalDecimalSeparator(fixedFour(aValue * std::pow(10.0, aExponent)));
    const int prefix = std::clamp(12 - aExponent, -24, 24);
    return text + " " + getUnitPrefixUtf8(static_cast<std::int8_t>(prefix)) + "Pa";
}

TIndenterRecord previewLoadDot(const TPreviewLoads& aLoads, const TIndenterRecord* aFirstIndenter)
{
    TIndenterRecord d;
    if (aFirstIndenter) {
        d.x = aFirstIndenter->x;
        d.y = aFirstIndenter->y;
        d.c0 = aFirstIndenter->c0;
        d.c2 = aFirstIndenter->c2;
        d.c4 = aFirstIndenter->c4;
        d.c6 = aFirstIndenter->c6;
        d.a = aFirstIndenter->a;
    } else {
        d.a = 1;
    }
    d.f = aLoads.f;
    d.tx = aLoads.tx;
    d.ty = aLoads.ty;
    d.rot = aLoads.rot;
    d.mt = aLoads.mt;
    d.mta = aLoads.directionInDegrees;
    d.use = true;
    return d;
}

} // namespace lamivex

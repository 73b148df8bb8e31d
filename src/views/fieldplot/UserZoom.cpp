#include "views/fieldplot/UserZoom.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/terms/TermParser.h"
#include "data/fields/QVField.h"
#include "persistence/CalculationSetting.h"
#include "persistence/ValueFormatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

int checkZoomIndexes(const TZoomIndexes& aZoom, bool aTwoDimensional, TPlaneKind aPlane)
{
    struct Axis {
        int start, end, error;
        TPlaneKind normalOf;
    };
    const Axis axes[] = {{aZoom.xStart, aZoom.xEnd, 1406, TPlaneKind::yz},
                         {aZoom.yStart, aZoom.yEnd, 1407, TPlaneKind::xz},
                         {aZoom.zStart, aZoom.zEnd, 1408, TPlaneKind::xy}};
    for (const Axis& a : axes) {
        if (aTwoDimensional && aPlane == a.normalOf)
            continue;
        if (!(a.start < a.end)) {
            showInputError(a.error);
            return a.error;
        }
    }
    return 0;
}

std::vector<std::string> zoomChoiceTexts(const IQVField& aField, char aAxis)
{
    const int n = aAxis == 'x' ? aField.getXCount() : aAxis == 'y' ? aField.getYCount() : aField.getZCount();
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const double v = aAxis == 'x'   ? aField.getXValue(i)
                         : aAxis == 'y' ? aField.getYValue(i)
                                        : aField.getZValue(i);
        texts.push_back(formatLengthValue(v));
    }
    return texts;
}

double rowBelowIndenter(double aRow, int aImageHeight, int aPartFactor)
{
    const double f = aPartFactor;
    if (f <= 1)
        return aRow;
    return std::nearbyint((aRow - (aImageHeight - 1) / f) * f / (f - 1));
}

double depthAtRow(const TDepthMapping& aMap, int aRow)
{
    double y = aRow;
    if (aMap.indenterDrawn)
        y = rowBelowIndenter(y, aMap.imageHeight, aMap.indenterPartFactor);
    double zLo = std::min(aMap.zStart, aMap.zStart + aMap.minDefY);
    double zHi = std::max(aMap.zEnd, aMap.zStart + aMap.maxDefY);
    if (aMap.zEndChecked)
        zHi = aMap.maxDeformedPos;
    if (aMap.zStartChecked)
        zLo = aMap.minDeformedPos;
    if (aMap.zCount <= 1 || aMap.imageHeight <= 1)
        return zLo;
    return zLo + (zHi - zLo) / (aMap.imageHeight - 1) * y;
}

void TDepthZoomRect::enableZoomMode(bool aEnabled)
{
    fEnabled = aEnabled;
    fZoomStart = 0;
    fZoomEnd = 0;
}

std::string TDepthZoomRect::mouseDown(const TDepthMapping& aMap, int aRow)
{
    if (aRow < 0)
        return {};
    fZoomStart = depthAtRow(aMap, aRow);
    fZoomYStartPos = aRow;
    return "zoom start: " + formatNumberThousands(fZoomStart, 3);
}

std::string TDepthZoomRect::mouseUp(const TDepthMapping& aMap, int aRow)
{
    if (aRow < 0)
        return {};
    fZoomEnd = depthAtRow(aMap, aRow);
    return "zoom end: " + formatNumberThousands(fZoomEnd, 3);
}

std::unique_ptr<TCalculationSetting> TDepthZoomRect::getZoomedRegion(const IQVField& aField)
{
    if (fZoomStart > fZoomEnd)
        std::swap(fZoomStart, fZoomEnd);
    const TRegionInputs r = aField.getRangeValues();
    auto term = [](double v) {
        ITermPtr t = parseSettingTerm(formatFloatGeneral(v, 15, '.'), false);
        return t ? t : createConstantTerm(v);
    };
    return std::make_unique<TCalculationSetting>(term(r.x1), term(r.x2), term(r.xn), term(r.y1), term(r.y2),
                                                 term(r.yn), term(fZoomStart), term(fZoomEnd), term(r.zn), 2,
                                                 "zoomed", false);
}

void TScaleFieldForViewComponentLogic::setDynamicValues()
{
    if (!fCompPar)
        return;
    auto usable = [](double v) { return std::isfinite(v) && v != 0.0; };
    if (fUseContactRadius) {
        const double a = fCompPar->getActualContactRadius();
        if (usable(a))
            fXFactor = a;
    }
    if (fUseThicknessForZ) {
        const double t = fCompPar->getLayerThicknes(fThicknessIndex);
        if (usable(t))
            fZFactor = t;
    }
}

void TScaleFieldForViewComponentLogic::updateParent(int index)
{
    if (!fCompPar)
        return;
    if (index == 1)
        fCompPar->fieldScaleFactorChanged();
    else
        fCompPar->axisScaleFactorChanged();
}

std::string coordinateLine(const std::string& aAxisText, double aMicroMeter)
{
    double v = aMicroMeter;
    const int k = normalizeToEngineeringRange(v, 3);
    return aAxisText + formatGeneral3(v) + " " + getUnitPrefixUtf8(static_cast<std::int8_t>(-6 - k)) + "m";
}

namespace {

// The coordinate of a pixel on an axis of n points over `pixels` pixels.
double plainCoordinate(int pixel, int pixels, int n, double start, double (*value)(const IQVField&, int),
                       const IQVField& f)
{
    if (n <= 1 || pixels <= 0)
        return start;
    const long long idx = static_cast<long long>(pixel) * n / pixels;
    return value(f, static_cast<int>(std::clamp<long long>(idx, 0, n - 1)));
}

double xOf(const IQVField& f, int i)
{
    return f.getXValue(i);
}
double yOf(const IQVField& f, int i)
{
    return f.getYValue(i);
}
double zOf(const IQVField& f, int i)
{
    return f.getZValue(i);
}

double spread(double lo, double hi, int n, int pixels, double pixel)
{
    if (n <= 1 || pixels <= 1)
        return lo;
    return lo + (hi - lo) / (pixels - 1) * pixel;
}

} // namespace

std::string pointerReadOut(const IQVField& f, const TReadOutInput& in)
{
    const int W = in.fieldWidth, H = in.imageHeight;
    double h = 0, v = 0; // horizontal and vertical coordinate
    const bool hIsY = in.plane == TPlaneKind::yz;
    const bool vIsY = in.plane == TPlaneKind::xy;
    const int nh = hIsY ? f.getYCount() : f.getXCount();
    const int nv = vIsY ? f.getYCount() : f.getZCount();
    if (!in.deformed) {
        v = vIsY ? plainCoordinate(in.y, H, nv, f.getYStart(), yOf, f)
                 : plainCoordinate(in.y, H, nv, f.getZStart(), zOf, f);
        if (hIsY)
            h = plainCoordinate(in.x, W, nh, f.getYStart(), yOf, f);
        else
            h = plainCoordinate(in.x, W, nh, f.getXStart(), xOf, f) + (nh > 1 ? in.stepOffset : 0.0);
    } else {
        double row = in.y;
        if (in.indenterDrawn)
            row = rowBelowIndenter(row, H, in.indenterPartFactor);
        if (vIsY) {
            const double lo = std::min(f.getYStart(), f.getYStart() + in.minDefY);
            const double hi = std::max(f.getYEnd(), f.getYStart() + in.maxDefY);
            v = spread(lo, hi, nv, H, row);
        } else {
            const double lo = in.minDeformedPos, hi = in.maxDeformedPos;
            const double big = std::numeric_limits<double>::max();
            v = (hi == -big || lo == big) ? 0.0 : spread(lo, hi, nv, H, row);
        }
        const double s = hIsY ? f.getYStart() : f.getXStart();
        const double e = hIsY ? f.getYEnd() : f.getXEnd();
        const double lo = std::min(s, s + in.minDefX), hi = std::max(e, s + in.maxDefX);
        h = spread(lo, hi, nh, W, in.x) + (!hIsY && nh > 1 ? in.stepOffset : 0.0);
    }
    const std::string normal = in.positionText + " \xC2\xB5m";
    std::string xLine, yLine, zLine;
    switch (in.plane) {
    case TPlaneKind::xy:
        xLine = coordinateLine("x: ", h);
        yLine = coordinateLine("y: ", v);
        zLine = "z: " + normal;
        break;
    case TPlaneKind::xz:
        xLine = coordinateLine("x: ", h);
        yLine = "y: " + normal;
        zLine = coordinateLine("z: ", v);
        break;
    case TPlaneKind::yz:
        xLine = "x: " + normal;
        yLine = coordinateLine("y: ", h);
        zLine = coordinateLine("z: ", v);
        break;
    }
    return xLine + "\n\r" + yLine + "\n\r" + zLine;
}

} // namespace lamivex

/*
 * Handles the two zooms of the plot and translates pointer pixels into coordinates. The index zoom
 * runs from the choice lists through the check into a wrapped field, which currentField then hands
 * out in place of the unzoomed one. The depth zoom stores a depth at mouse down and another at
 * mouse up, and builds a calculation setting from them. Depth zoom and read-out share the row
 * correction for the indenter strip, which has to come before the linear mapping to a length.
 */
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
    // Each axis is paired with the plane it is normal to, which lets the loop skip the one that a
    // two-dimensional field does not spread over.
    const Axis axes[] = {{aZoom.xStart, aZoom.xEnd, 1406, TPlaneKind::yz},
                         {aZoom.yStart, aZoom.yEnd, 1407, TPlaneKind::xz},
                         {aZoom.zStart, aZoom.zEnd, 1408, TPlaneKind::xy}};
    for (const Axis& a : axes) {
        if (aTwoDimensional && aPlane == a.normalOf)
            continue;
        // Equal indexes fail too, since a zoomed axis needs at least two grid points. Only the
        // first failing axis is reported.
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

void TUserZoomLogic::initUserZoom(IQVField* aUnzoomedField)
{
    fUnzoomed = aUnzoomedField;
    // The zoomed field object is kept but is out of reach while the mode is off, and takeZoom
    // initialises it again before switching the mode on.
    fUserZoomMode = false;
    for (int i = 0; i < 6; ++i) {
        IStringItemList* list = fLists[static_cast<std::size_t>(i)];
        if (!list)
            continue;
        // Cleared before the field is tested, so that a null field leaves the lists empty.
        list->clearItems();
        if (!aUnzoomedField)
            continue;
        // Lists come in pairs per axis: 0 and 1 are x, 2 and 3 are y, 4 and 5 are z. The even one
        // of a pair is the start.
        const auto texts = zoomChoiceTexts(*aUnzoomedField, "xyz"[i / 2]);
        for (const auto& t : texts)
            list->addItem(t);
        list->setItemIndex(i % 2 == 0 ? 0 : static_cast<int>(texts.size()) - 1);
    }
}

TZoomIndexes TUserZoomLogic::selectedIndexes() const
{
    int v[6] = {};
    // A missing list reads as 0 for its entry; if both lists of an axis are missing, 0 and 0 fail
    // the check unless that axis is skipped.
    for (int i = 0; i < 6; ++i)
        v[i] = fLists[static_cast<std::size_t>(i)] ? fLists[static_cast<std::size_t>(i)]->getItemIndex() : 0;
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// Only moves the selections; checking them and zooming is left to takeZoom.
void TUserZoomLogic::selectIndexes(const TZoomIndexes& z)
{
    const int v[6] = {z.xStart, z.xEnd, z.yStart, z.yEnd, z.zStart, z.zEnd};
    for (int i = 0; i < 6; ++i)
        if (fLists[static_cast<std::size_t>(i)])
            fLists[static_cast<std::size_t>(i)]->setItemIndex(v[i]);
}

bool TUserZoomLogic::takeZoom(TPlaneKind aPlane)
{
    if (!fUnzoomed)
        return false;
    TZoomIndexes z = selectedIndexes();
    if (checkZoomIndexes(z, fUnzoomed->getDimension() == 2, aPlane) != 0)
        return false;
    // The axis normal to a two-dimensional plane keeps its one point.
    z.xStart = std::max(z.xStart, 0);
    // The skipped axis may arrive as -1 and -1 when nothing is selected; with one grid point it
    // ends as 0 and 0.
    z.yStart = std::max(z.yStart, 0);
    z.zStart = std::max(z.zStart, 0);
    // The ends are limited from below by the starts, so the starts have to be corrected first.
    z.xEnd = std::clamp(z.xEnd, z.xStart, fUnzoomed->getXCount() - 1);
    z.yEnd = std::clamp(z.yEnd, z.yStart, fUnzoomed->getYCount() - 1);
    z.zEnd = std::clamp(z.zEnd, z.zStart, fUnzoomed->getZCount() - 1);
    // Created once and initialised again on later zooms, so a pointer to it from currentField
    // keeps its address while the range behind it changes.
    if (!fUserZoomedField)
        fUserZoomedField = std::make_unique<TQVFieldUserZoom>();
    fUserZoomedField->initZoomedField(fUnzoomed, z.xStart, z.xEnd, z.yStart, z.yEnd, z.zStart, z.zEnd);
    fUserZoomMode = true;
    return true;
}

IQVField* TUserZoomLogic::currentField() const
{
    // Null until initUserZoom has supplied a field.
    return fUserZoomMode && fUserZoomedField ? fUserZoomedField.get() : fUnzoomed;
}

double rowBelowIndenter(double aRow, int aImageHeight, int aPartFactor)
{
    const double f = aPartFactor;
    if (f <= 1)
        return aRow;
    // Removes the strip of (height - 1) / f rows and stretches the rest over the full height. With
    // height 601 and f = 6 the strip is 100 rows: row 100 gives 0, row 350 gives 300 and row 600
    // stays 600. Rows inside the strip come out negative.
    return std::nearbyint((aRow - (aImageHeight - 1) / f) * f / (f - 1));
}

double depthAtRow(const TDepthMapping& aMap, int aRow)
{
    double y = aRow;
    if (aMap.indenterDrawn)
        y = rowBelowIndenter(y, aMap.imageHeight, aMap.indenterPartFactor);
    // Unless a limit is checked, the range spans both the undeformed and the deformed body. The
    // extents are relative to zStart: start 0, end 10, minDefY -0.5 and maxDefY 10.2 give -0.5 to
    // 10.2.
    double zLo = std::min(aMap.zStart, aMap.zStart + aMap.minDefY);
    double zHi = std::max(aMap.zEnd, aMap.zStart + aMap.maxDefY);
    if (aMap.zEndChecked)
        zHi = aMap.maxDeformedPos;
    if (aMap.zStartChecked)
        zLo = aMap.minDeformedPos;
    if (aMap.zCount <= 1 || aMap.imageHeight <= 1)
        return zLo;
    // Row 0 is the upper limit of the picture and row height - 1 the lower one, hence the division
    // by one less than the height.
    return zLo + (zHi - zLo) / (aMap.imageHeight - 1) * y;
}

void TDepthZoomRect::enableZoomMode(bool aEnabled)
{
    fEnabled = aEnabled;
    // Equal depths make wasZoomed false, so switching the mode either way discards an earlier
    // pick.
    fZoomStart = 0;
    fZoomEnd = 0;
}

std::string TDepthZoomRect::mouseDown(const TDepthMapping& aMap, int aRow)
{
    if (aRow < 0)
        return {};
    fZoomStart = depthAtRow(aMap, aRow);
    // The raw row is kept beside the depth because the rectangle is drawn in pixels.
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
    // Swaps the members themselves, so getZoomStart and getZoomEnd are also in order after this
    // call.
    if (fZoomStart > fZoomEnd)
        std::swap(fZoomStart, fZoomEnd);
    const TRegionInputs r = aField.getRangeValues();
    auto term = [](double v) {
        // The depth goes through text with a fixed '.' separator, independent of the program's
        // setting; a null parse result falls back to a constant term.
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
    // Guards the factors against zero and non-finite values. Switching a use flag off later does
    // not restore the old factor; the last derived one stays until it is set again.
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
    // Scales v in place and returns the matching power k, which is taken off the exponent -6 of
    // micrometres: 1500 becomes 1.5 with k = -3, and -6 + 3 = -3 selects milli.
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
    // Every grid point owns an equal share of the pixels, and the product is formed in 64 bits so
    // it cannot overflow. With 5 points over 500 pixels, pixel 99 reads point 0, pixel 100 point
    // 1, and pixel 500 is held at point 4.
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
    // Interpolates instead of snapping to grid points: 0 to 10 over 101 pixels gives 5 at pixel
    // 50.
    return lo + (hi - lo) / (pixels - 1) * pixel;
}

} // namespace

std::string pointerReadOut(const IQVField& f, const TReadOutInput& in)
{
    const int W = in.fieldWidth, H = in.imageHeight;
    double h = 0, v = 0; // horizontal and vertical coordinate
    // The horizontal axis is y only in the yz plane, and the vertical axis is y only in the xy
    // plane; otherwise they are x and z.
    const bool hIsY = in.plane == TPlaneKind::yz;
    const bool vIsY = in.plane == TPlaneKind::xy;
    const int nh = hIsY ? f.getYCount() : f.getXCount();
    const int nv = vIsY ? f.getYCount() : f.getZCount();
    // The undeformed plot reads actual grid positions, while the deformed one interpolates between
    // the extents of the picture.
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
            // Extents still at their unset markers read as 0, which keeps the huge marker values
            // out of the interpolation.
            v = (hi == -big || lo == big) ? 0.0 : spread(lo, hi, nv, H, row);
        }
        const double s = hIsY ? f.getYStart() : f.getXStart();
        const double e = hIsY ? f.getYEnd() : f.getXEnd();
        const double lo = std::min(s, s + in.minDefX), hi = std::max(e, s + in.maxDefX);
        // The step offset shifts x alone, so it is left out when y runs horizontally or x has a
        // single point.
        h = spread(lo, hi, nh, W, in.x) + (!hIsY && nh > 1 ? in.stepOffset : 0.0);
    }
    // The coordinate normal to the plane is the chosen position's text as given, without the
    // rescaling that coordinateLine does.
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

#pragma once
// The user zoom of the field plot (a sub-range of grid indexes per axis),
// the depth-zoom rectangle picked with the mouse, the display scaling
// component's logic and the pointer read-out texts. Lengths are
// micrometres; grid indexes of the zoom are 0-based.

#include "views/common/StringItemList.h"
#include "views/fieldplot/FieldWrappers.h"
#include "views/fieldplot/PlotTypes.h"

#include <array>

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class TCalculationSetting;

struct TZoomIndexes {
    int xStart = 0, xEnd = 0, yStart = 0, yEnd = 0, zStart = 0, zEnd = 0;
};

// Checks the axes in the order x, y, z (in a two-dimensional field the axis
// normal to the shown plane is skipped): a start not below its end reports
// input error 1406, 1407 or 1408 and answers that number; 0 when the zoom
// may go ahead.
int checkZoomIndexes(const TZoomIndexes& aZoom, bool aTwoDimensional, TPlaneKind aPlane);

// The texts of the zoom choices of one axis ('x', 'y' or 'z'): every grid
// position written as a length with SI prefix.
std::vector<std::string> zoomChoiceTexts(const IQVField& aField, char aAxis);

// The page's user zoom over its six choice lists (x start, x end, y start,
// y end, z start, z end). The zoomed field is created on the first zoom and
// kept; while zoom mode is on it is the page's current field.
class TUserZoomLogic {
public:
    explicit TUserZoomLogic(const std::array<IStringItemList*, 6>& aLists) : fLists(aLists) {}
    // Fills the lists from the unzoomed field (start boxes at the first
    // entry, end boxes at the last) and ends zoom mode. Not owned.
    void initUserZoom(IQVField* aUnzoomedField);
    // "zoom in" with the chosen entries: false (with the input error
    // reported) when an axis does not allow it, and nothing changes.
    bool takeZoom(TPlaneKind aPlane);
    void zoomOut() { fUserZoomMode = false; }
    // The parent's zoom of a sibling plot: the entries as given.
    void selectIndexes(const TZoomIndexes& aZoom);
    TZoomIndexes selectedIndexes() const;
    bool isZoomed() const { return fUserZoomMode; }
    IQVField* currentField() const;

private:
    std::array<IStringItemList*, 6> fLists;
    IQVField* fUnzoomed = nullptr;
    std::unique_ptr<TQVFieldUserZoom> fUserZoomedField;
    bool fUserZoomMode = false;
};

// What maps a pixel row of the plot to a depth.
struct TDepthMapping {
    double zStart = 0, zEnd = 0;
    int zCount = 1;
    int imageHeight = 0;
    bool indenterDrawn = false;
    int indenterPartFactor = 6;
    // Vertical extents of the deformed picture relative to the start.
    double minDefY = 0, maxDefY = 0;
    // "z start" / "z end" of the shown region checked, with the deformed
    // vertical positions they then take.
    bool zStartChecked = false, zEndChecked = false;
    double minDeformedPos = 0, maxDeformedPos = 0;
};

// Row corrected for the indenter strip above the plot.
double rowBelowIndenter(double aRow, int aImageHeight, int aPartFactor);
// The depth of a row; the start depth for one z point or an image of at
// most one row.
double depthAtRow(const TDepthMapping& aMap, int aRow);

// The depth range picked with the mouse on the overlay.
class TDepthZoomRect {
public:
    void enableZoomMode(bool aEnabled);
    bool isEnabled() const { return fEnabled; }
    // Mouse down / up at a row (negative rows are ignored; answer empty):
    // the caption of the left group box.
    std::string mouseDown(const TDepthMapping& aMap, int aRow);
    std::string mouseUp(const TDepthMapping& aMap, int aRow);
    // The rectangle drawn while the button is held: left, top, right, bottom.
    struct TRect {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    TRect rectangleTo(int aOverlayWidth, int aRow) const
    {
        return {1, fZoomYStartPos, aOverlayWidth - 1, aRow};
    }
    bool wasZoomed() const { return fZoomStart != fZoomEnd; }
    double getZoomStart() const { return fZoomStart; }
    double getZoomEnd() const { return fZoomEnd; }
    // The region "zoomed" (accuracy 2) of the field's grid with the picked
    // depths, the shallower first; the caller owns it.
    std::unique_ptr<TCalculationSetting> getZoomedRegion(const IQVField& aField);

private:
    bool fEnabled = false;
    double fZoomStart = 0, fZoomEnd = 0;
    int fZoomYStartPos = 0;
};

// The factors and captions of the display scaling; the form of this
// program never changes them, so the factors stay 1.
class IScaleFieldForViewComponentParent {
public:
    virtual ~IScaleFieldForViewComponentParent() = default;
    virtual void axisScaleFactorChanged() = 0;
    virtual void fieldScaleFactorChanged() = 0;
    virtual double getActualContactRadius() = 0;
    virtual double getLayerThicknes(int idx) = 0;
};

class TScaleFieldForViewComponentLogic {
public:
    void setScaleComponentParent(IScaleFieldForViewComponentParent* aPar) { fCompPar = aPar; }
    void setXAxisScaleFactor(double v) { fXFactor = v; }
    void setYAxisScaleFactor(double v) { fYFactor = v; }
    void setZAxisScaleFactor(double v) { fZFactor = v; }
    void setFieldValueScaleFactor(double v) { fFieldFactor = v; }
    void setUseContactRadiusForXAxis(bool v) { fUseContactRadius = v; }
    void setUseThicknessForZAxis(bool v) { fUseThicknessForZ = v; }
    void setUseThicknessForZAxisIndex(int v) { fThicknessIndex = v; }
    int getUseThicknessForZAxisIndex() const { return fThicknessIndex; }
    bool getUseContactRadiusForXAxis() const { return fUseContactRadius; }
    bool getUseThicknessForZAxis() const { return fUseThicknessForZ; }
    double getXAxisScaleFactor() const { return fXFactor; }
    double getYAxisScaleFactor() const { return fYFactor; }
    double getZAxisScaleFactor() const { return fZFactor; }
    double getFieldValueScaleFactor() const { return fFieldFactor; }
    void setUseXAxisCaption(bool v) { fUseXAxisCaption = v; }
    void setUseYAxisCaption(bool v) { fUseYAxisCaption = v; }
    void setUseZAxisCaption(bool v) { fUseZAxisCaption = v; }
    void setXAxisCaption(const std::string& v) { fXAxisCaptionUser = v; }
    void setYAxisCaption(const std::string& v) { fYAxisCaptionUser = v; }
    void setZAxisCaption(const std::string& v) { fZAxisCaptionUser = v; }
    std::string getXAxisCaption(const std::string& orig) const
    {
        return fUseXAxisCaption ? fXAxisCaptionUser : orig;
    }
    std::string getYAxisCaption(const std::string& orig) const
    {
        return fUseYAxisCaption ? fYAxisCaptionUser : orig;
    }
    std::string getZAxisCaption(const std::string& orig) const
    {
        return fUseZAxisCaption ? fZAxisCaptionUser : orig;
    }
    // Factors that follow the contact radius or a layer thickness; a factor
    // that would be zero or not finite keeps its value.
    void setDynamicValues();
    // Index 1: the value factor changed; any other: an axis factor.
    void updateParent(int index);

private:
    IScaleFieldForViewComponentParent* fCompPar = nullptr;
    double fXFactor = 1.0, fYFactor = 1.0, fZFactor = 1.0, fFieldFactor = 1.0;
    std::string fXAxisCaptionUser, fYAxisCaptionUser, fZAxisCaptionUser;
    bool fUseContactRadius = false, fUseThicknessForZ = false;
    bool fUseXAxisCaption = false, fUseYAxisCaption = false, fUseZAxisCaption = false;
    int fThicknessIndex = 1;
};

// The pointer read-out of the plot.
struct TReadOutInput {
    TPlaneKind plane = TPlaneKind::xz;
    int x = 0, y = 0;   // pointer on the plot image
    int fieldWidth = 0; // pixel width of the field in the image
    int imageHeight = 0;
    double stepOffset = 0;    // lateral offset of the shown animation step
    std::string positionText; // the chosen plane position
    // Deformed-body view: extents of the deformed picture and the deformed
    // vertical positions (unset: lo = largest double, hi = minus it).
    bool deformed = false;
    bool indenterDrawn = false;
    int indenterPartFactor = 6;
    double minDefX = 0, maxDefX = 0, minDefY = 0, maxDefY = 0;
    double minDeformedPos = 0, maxDeformedPos = 0;
};

// One line: axis text, three significant digits, a blank, the SI prefix and
// "m" ("x: 1.5 mm" for 1500 µm).
std::string coordinateLine(const std::string& aAxisText, double aMicroMeter);
// The three lines (x, y, z) joined by LF CR. A pointer past the last grid
// point reads the last one.
std::string pointerReadOut(const IQVField& aField, const TReadOutInput& aIn);

} // namespace lamivex

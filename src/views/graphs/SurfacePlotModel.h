#pragma once
// The data and geometry of the surface plot: lines of values per plane,
// the four-cornered patches between neighbouring lines in a normalised
// 0 ... 100 box, their colours, the depth order and the parallel projection.
// Setters store and mark what must be recomputed; prepareDrawing recomputes
// exactly the marked steps.

#include "views/common/ColorTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {

class IUserDefinedColorSettings;

class SurfacePlotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct T3DPoint {
    float X = 0;
    float Y = 0;
    float Z = 0;
};

struct TPixel {
    int x = 0;
    int y = 0;
    bool operator==(const TPixel&) const = default;
};

class TGraphLine {
public:
    explicit TGraphLine(int aNvals) : TGraphLine(aNvals, true) {}
    TGraphLine(int aNvals, bool aCalculateValues);

    int count() const { return static_cast<int>(fValues.size()); }
    float GetVal(int i) const { return fValues[checked(i)]; }
    void SetVal(int i, float v) { fValues[checked(i)] = v; }
    float GetX(int i) const;
    void SetX(int i, float v) { fXValues[checked(i)] = v; }
    float GetY(int i) const;
    void SetY(int i, float v) { fYValues[checked(i)] = v; }
    float GetColorValue(int i) const { return fColorValues[checked(i)]; }
    void SetColorValue(int i, float v) { fColorValues[checked(i)] = v; }

    void highlightVal(int i, std::int32_t col) { fHighlight[checked(i)] = col; }
    bool isHighLightValue(int i) const { return fHighlight[checked(i)] != -1; }
    std::int32_t getHighLightColor(int i) const { return fHighlight[checked(i)]; }

    // Per point the value, x and y as read and the colour value; nothing else.
    std::unique_ptr<TGraphLine> copy() const;

    bool calculateXYValues = true;
    bool useSpecialColor = false;
    std::string specialcolor;
    TColor lineColor = kColorBlack;
    T3DPoint StartPoint;
    T3DPoint StopPoint;

private:
    std::size_t checked(int i) const;

    std::vector<float> fValues, fXValues, fYValues, fColorValues;
    std::vector<std::int32_t> fHighlight;
};

using TGraphLinePtr = std::unique_ptr<TGraphLine>;
using TGraphLineList = std::vector<TGraphLinePtr>;

struct TTrapezeInfo {
    std::array<T3DPoint, 4> Vals;
    std::array<TPixel, 4> Pixs;
    int LineNo = 0; // kAlwaysShownLine for the zero plane
    double DistanceToViewer = 0;
    T3DPoint AVG;
    TColor Color = kColorBlack;
    float colorValue = 0;
    std::string colorstring;
};

enum class TMouseControl { mcNone, mcMove, mcRotate, mcZoom };
enum class TWaterlevel { wlNone, wlAbove, wlBelow };

struct TIsodose {
    float value = 0;
    TColor color = 0;
    bool used = true;
};

// How often prepareDrawing ran each of its steps.
struct TPrepareCounters {
    int builds = 0;
    int colourings = 0;
    int scalings = 0;
    int sorts = 0;
    int projections = 0;
};

class TSurfacePlotModel {
public:
    // The line number of zero-plane patches: drawn in every line window.
    static constexpr int kAlwaysShownLine = -1;
    static constexpr TColor kNoColor = 0x1FFFFFFF;

    TSurfacePlotModel();

    // --- data
    void InitArrays(int aCount);
    void AddLine(TGraphLinePtr aLine, int aPlane = 0);
    void AddHighLightLine(TGraphLinePtr aLine);
    void AddXZInterfaceLine(TGraphLinePtr aLine);
    void AddYZInterfaceLine(TGraphLinePtr aLine);
    void Clear();
    void ClearX(int aPlane);
    int planeCount() const { return static_cast<int>(fLines.size()); }
    int NoOfLines() const { return fLines.empty() ? 0 : static_cast<int>(fLines[0].size()); }
    const TGraphLineList& plane(int p) const { return fLines.at(static_cast<std::size_t>(p)); }
    const TGraphLineList& defXAxisLines() const { return fDefXAxisLines; }
    const TGraphLineList& defYAxisLines() const { return fDefYAxisLines; }
    const TGraphLineList& highLightLines() const { return fHighLightLines; }
    const std::vector<TTrapezeInfo>& trapezes() const { return fTrapezes; }
    int getTrapezeCount() const { return static_cast<int>(fTrapezes.size()); }

    // --- size of the picture
    void setSize(int aWidth, int aHeight);
    int width() const { return fWidth; }
    int height() const { return fHeight; }
    // The scales and the centre after a resize (with at least 2 patches).
    void resized();
    // Pixels per normalised unit from the size and the zoom.
    void computeScales();

    // --- view
    void setTheta(int aDegrees);
    void setPhi(int aDegrees);
    int getTheta() const;
    int getPhi() const;
    void setZoomX(float aZoom);
    void setZoomY(float aZoom);
    float getZoomX() const { return fZoomX; }
    float getZoomY() const { return fZoomY; }
    void setOffset(TPixel aOffset);
    TPixel getOffset() const { return fOffset; }
    TPixel getPlotOrigin() const { return fPlotOrigin; }
    void CenterPlot();
    void setViewPercentage(int aValue);
    int getViewPercentage() const { return fViewPercentage; }
    void setFirstLine(int aValue);
    void setLastLine(int aValue);
    int getFirstLine() const { return fFirstLine; }
    int getLastLine() const { return fLastLine; }
    void setColorString(const std::string& aScheme);
    const std::string& getColorString() const { return fColorString; }
    void SetWaterLevel(TWaterlevel aKind, float aPercent);
    TWaterlevel WaterlevelType() const { return fWaterlevelType; }
    float Waterlevel() const { return fWaterLevelPercent; }
    // Stores the colour and keeps the settings when the colour changes.
    void SetDataColor(TColor c, std::shared_ptr<IUserDefinedColorSettings> aSettings);
    void SetAxesColor(TColor c, std::shared_ptr<IUserDefinedColorSettings> aSettings);
    TColor getAxesColor() const { return fAxesColor; }
    TColor getDataColor() const { return fDataColor; }

    // --- isodose table (stored and read back only)
    void SetIsodose(int aInd, float aPercent, TColor aCol);
    float GetIsodoseValue(int i) const;
    TColor GetIsodoseColor(int i) const;
    void ResetColors();

    // --- settings read at the next build
    void setznullmaxx(int v) { fZNullMaxX = v; }
    void setznullmaxy(int v) { fZNullMaxY = v; }
    void setShowZNull(bool v) { fShowZNull = v; }
    void setUseExternMinMax(bool use, double mn, double mx);
    void setUseExternColorMinMax(bool use, double mn, double mx, double localmin, double localmax);
    void setUseExternMinMaxX(bool use, double mn, double mx);
    void setUseExternMinMaxY(bool use, double mn, double mx);
    void setUseDifferentColors(bool v) { fUseDifferentColors = v; }
    void setColorIndexForColorBar(int v) { fColorBarIndex = v; }
    void setGroupColors(bool v) { fGroupColorValues = v; }
    void setGroupCount(int v) { fGroupColorCount = v; }
    // On: every cell is drawn as four quarters, each in the colour of its
    // own grid point, the heights running linearly between the points, so
    // that each point of a coarse grid shows its value. Off: one patch per
    // cell in the mean colour of its corners.
    void setColourEachPoint(bool v);
    bool colourEachPoint() const { return fColourEachPoint; }

    // --- preparation
    // Recomputes the marked steps; raises SurfacePlotError for a build
    // without an x or y range (the patch list then stays empty).
    void prepareDrawing();
    TPixel ProjectPoint(float x, float y, float z) const;
    TPixel ProjectPoint(const T3DPoint& p) const { return ProjectPoint(p.X, p.Y, p.Z); }
    const T3DPoint& getAvgs() const { return fAvgs; }
    const T3DPoint& getViewPoint() const { return fViewPoint; }
    // Normalised coordinates of a value triple.
    T3DPoint normalise(float x, float y, float v) const;
    const TPrepareCounters& counters() const { return fCounters; }
    bool didInit() const { return fDidInit; }

    // Ranges of the last build.
    double fzStart = 0, fzEnd = 0; // colour range (colour bar)
    double fMaxZ = 0, fMinZ = 0;   // values at the z axis ends
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0, Zmin = 0, Zmax = 0;
    double XFactor = 1, YFactor = 1, ZFactor = 1, colorFactor = 1;

    bool useExternColorMaxMin() const { return fUseExternColorMaxMin; }
    double externMaxLocalColor() const { return fExternMaxLocalColor; }
    double externMinLocalColor() const { return fExternMinLocalColor; }
    const std::shared_ptr<IUserDefinedColorSettings>& userSettings() const { return fUserSettings; }

private:
    void buildTrapezes();
    void addHighlightNeighbours(const TGraphLineList& aPlane, int j, int i);
    TTrapezeInfo makePatch(const std::array<T3DPoint, 4>& aCorners) const;
    void setAngle(float& aRadians, float& aSin, float& aCos, int aDegrees);

    int fWidth = 100, fHeight = 100;
    int fLineDim = 50;
    std::vector<TGraphLineList> fLines;
    std::vector<TTrapezeInfo> fTrapezes;
    TGraphLineList fDefXAxisLines, fDefYAxisLines, fHighLightLines;
    int fZNullMaxX = 1, fZNullMaxY = 1;
    bool fShowZNull = false;
    bool fGroupColorValues = false;
    int fGroupColorCount = 1;
    int fColorBarIndex = 0;
    T3DPoint fAvgs;
    bool fDataChanged = true, fDidInit = false;
    float fTheta = 0, fPhi = 0;
    float fCosTheta = 1, fSinTheta = 0, fCosPhi = 1, fSinPhi = 0;
    TPixel fOffset;
    float fXscale = 0.5f, fYscale = 0.5f;
    int fViewPercentage = 100;
    T3DPoint fViewPoint{1, 1, 1};
    bool fZoomChanged = false, fOffsetChanged = false, fAnglesChanged = false;
    bool fWaterLevelChanged = false, fColorsChanged = false;
    std::shared_ptr<IUserDefinedColorSettings> fUserSettings;
    double fExternMaxZ = 0, fExternMinZ = 0, fExternMaxColor = 0, fExternMinColor = 0;
    double fExternMaxLocalColor = 0, fExternMinLocalColor = 0;
    double fExternMaxX = 0, fExternMinX = 0, fExternMaxY = 0, fExternMinY = 0;
    bool fUseExternMaxMin = false, fUseExternColorMaxMin = false;
    bool fUseExternMaxMinX = false, fUseExternMaxMinY = false;
    bool fUseDifferentColors = false;
    bool fColourEachPoint = false;
    TPixel fPlotOrigin;
    TColor fAxesColor = 0xFF0000, fDataColor = kColorBlack;
    float fZoomX = 0.55f, fZoomY = 0.55f;
    int fFirstLine = -10, fLastLine = -9;
    std::string fColorString = "gray";
    std::array<TIsodose, 10> fIsodose;
    TWaterlevel fWaterlevelType = TWaterlevel::wlNone;
    float fWaterLevelPercent = 95;
    TPrepareCounters fCounters;
};

} // namespace lamivex

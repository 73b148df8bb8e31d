#pragma once
// The deformed body of the field plot: every grid node of the shown plane
// moved by its displacement (components 14, 15, 16), the layer interface
// lines, the plastic deformation profile and the mapping of the moved grid
// to image pixels with the colour of the plotted component.
//
// Positions are micrometres measured from the plane's start corner: x along
// the view's horizontal axis, y along its vertical axis, growing with depth.
// Grids are indexed by column, then row, both from 0; field grid indexes
// (1-based) appear only where the field is read. Colours are 0x00BBGGRR.

#include "views/common/ColorTypes.h"
#include "views/fieldplot/PlotTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class IContourPlotSettings;
class IUserDefinedColorSettings;
class TMaterialParam;
class TShapeParam;
struct TAniListItem;
struct TIndenterListItem;

struct TDeformedPoint {
    double x = 0, y = 0;
};

// A grid of deformed points, x columns of y rows.
class TGraph2DDeformedField {
public:
    int getXDimension() const { return fxdim; }
    int getYDimension() const { return fydim; }
    // Entries that still fit keep their content, new ones are 0.
    void setDimensions(int x, int y);
    void setXValue(int x, int y, double v) { fpoints[x][y].x = v; }
    void setYValue(int x, int y, double v) { fpoints[x][y].y = v; }
    double getXValue(int x, int y) const { return fpoints[x][y].x; }
    double getYValue(int x, int y) const { return fpoints[x][y].y; }
    const TDeformedPoint* column(int x) const { return fpoints[x].data(); }

private:
    std::vector<std::vector<TDeformedPoint>> fpoints;
    int fxdim = 0, fydim = 0;
};

// What the builder asks of the view that owns it.
class IDeformBuilderCaller {
public:
    virtual ~IDeformBuilderCaller() = default;
    virtual bool isAniMode() = 0;
    virtual bool showAdditionalFields() = 0;
    virtual bool isTembrikScratch() = 0;
    // Height of the scratch surface at (x, y) for the step (micrometres).
    virtual double getSurfaceValue(double x, double y, int step) = 0;
    virtual double getanimationScaleXFactor() = 0;
    virtual double getanimationScaleYFactor() = 0;
    virtual double getanimationScaleZFactor() = 0;
    // The material shown; nullptr without one.
    virtual const TMaterialParam* getMaterialParams() = 0;
};

struct TDeformationParams {
    int anistep = 0;
    bool xzView = true; // else the yz plane
    bool realIndenter = false;
    const IQVField* field = nullptr;
    const TIndenterListItem* indItem = nullptr;
    double h0 = 0;
    const TAniListItem* aniItem = nullptr;
};

// The plastic deformation profile over depth. Index i of the arrays belongs
// to material layer i + 1 (1 the top coating, the last one the substrate).
class TPlastDeformationHandler {
public:
    // zfac 0 stands for 0.001, kappa 0 for 1.8.
    void init(double plastmax, const TMaterialParam* material, bool isPlast, double zfac, double kappa);
    int getLayerIndex(double z) const;
    double getPlastDefValue(double z, double a, double r, double k, double s, bool withL2) const;

    double kappaAbs() const { return fKappaAbs; }
    double zFactor() const { return fZFac; }
    bool layerDeformed() const { return fLayerDeformed; }
    bool isElasticDef() const { return fIsElasticDef; }

private:
    double fKappaAbs = 1.8, fZFac = 0.001;
    std::vector<double> fThickness, fKappa, fFactors;
    bool fIsElasticDef = true, fLayerDeformed = false;
};

class TGraph2DDeformationBuilder {
public:
    explicit TGraph2DDeformationBuilder(IDeformBuilderCaller& aCaller);
    virtual ~TGraph2DDeformationBuilder() = default;

    virtual void createDeformedField(const TDeformationParams& params);

    void setFieldDimensions(int x, int y);
    int getFieldXDimension() const { return fXDim; }
    int getFieldYDimension() const { return fYDim; }
    double getDeformedPointXPositionValue(int x, int y) const { return fField.getXValue(x, y); }
    double getDeformedPointYPositionValue(int x, int y) const { return fField.getYValue(x, y); }
    // Column x's deformed points, rows in order.
    const TDeformedPoint* deformedColumn(int x) const { return fField.column(x); }
    void setDeformedPointXPositionValue(int x, int y, double v)
    {
        ++fEdits;
        fField.setXValue(x, y, v);
    }
    void setDeformedPointYPositionValue(int x, int y, double v)
    {
        ++fEdits;
        fField.setYValue(x, y, v);
    }
    double getIndenterXPositionValue(int x) const { return fIndenter.getXValue(x, 0); }
    double getIndenterYPositionValue(int x) const { return fIndenter.getYValue(x, 0); }
    void setIndenterXPositionValue(int x, double v) { fIndenter.setXValue(x, 0, v); }
    void setIndenterYPositionValue(int x, double v) { fIndenter.setYValue(x, 0, v); }
    double getInterfaceXPositionValue(int layer, int column) const
    {
        return fInterfaces.getXValue(column, layer);
    }
    double getInterfaceYPositionValue(int layer, int column) const
    {
        return fInterfaces.getYValue(column, layer);
    }
    int interfaceCount() const { return fInterfaces.getYDimension(); }
    void setZComboIndex(int index) { fZPosIndex = index; }
    int getZComboIndex() const { return fZPosIndex; }
    // Smallest y of row 0, largest y of the last row.
    double getMinimumDeformedYPos() const;
    double getMaximumDeformedYPos() const;
    const TPlastDeformationHandler& plastHandler() const { return fPlastHandler; }
    // Counts the grid's changes through the setters.
    std::uint64_t edits() const { return fEdits; }

    // Keeps rows from crossing: a node above the node before it in its
    // column is put just below that one (0.1 % of the row, or of the
    // step for a row at or above the start).
    static double orderedRow(double above, double y, double step);

    // The two displacement components of a plane's nodes (xz: 14 and 16,
    // yz: 15 and 16, xy: 14 and 15), node (i, k) at i * aRows + k, i the
    // column. Read from the field again only when the plane, the step or
    // the field's values may have changed.
    struct TPlaneDisplacements {
        std::vector<double> first, second;
    };
    const TPlaneDisplacements& planeDisplacements(const IQVField& aField, TPlaneKind aPlane, int aPosition,
                                                  int aStep, int aColumns, int aRows);

private:
    void createXZDeformedField(const TDeformationParams& params);
    void createYZDeformedField(const TDeformationParams& params);
    void createInterfaceLines(const IQVField& field);

    int fXDim = 0, fYDim = 0;
    int fZPosIndex = 0;
    TGraph2DDeformedField fField, fIndenter, fInterfaces;
    TPlastDeformationHandler fPlastHandler;
    IDeformBuilderCaller& fCaller;
    // What fDisplacements were read for; reused only with a values mark.
    struct TDisplacementKey {
        const IQVField* field = nullptr;
        bool marked = false;
        std::uint64_t generation = 0, writes = 0;
        double factor = 0;
        TPlaneKind plane = TPlaneKind::xz;
        int position = 0, step = 0, columns = 0, rows = 0;
        bool operator==(const TDisplacementKey&) const = default;
    } fDisplacementKey;
    TPlaneDisplacements fDisplacements;
    std::vector<double> fRowWeights; // createXZDeformedField's per-row surface weights
    // Changes of the grid through the setters; the xz grid is kept while it
    // is the one built for the same displacements, grid, scales and weights
    // (without a surface).
    std::uint64_t fEdits = 0;
    struct TXZKey {
        TDisplacementKey displacements;
        double xStart = 0, xEnd = 0, zStart = 0, zEnd = 0, sx = 0, sz = 0;
        std::uint64_t edits = 0;
        bool operator==(const TXZKey&) const = default;
    } fXZKey;
    std::vector<double> fXZWeights;
    bool fXZKept = false;
};

// One node of the page's deformed grid (its position is the builder's).
struct TDefPointItem {
    double value = 0;
    TColor colorvalue = 0;
    int xpixel = 0, ypixel = 0;
};
using TDefPoints = std::vector<std::vector<TDefPointItem>>;

struct TDeformedSettings {
    int defi = 0, defj = 0;
    double defstepx = 1, defstepy = 1;
    double minDefX = 0, maxDefX = 0, minDefY = 0, maxDefY = 0;
};

// What the page's deformed picture is built from.
struct TDeformedBodyInput {
    const IQVField* field = nullptr;
    TPlaneKind plane = TPlaneKind::xz;
    int planePosition = 0; // in the plane list, from 0
    int component = 10;    // 1..33
    int step = 0;
    bool realIndenter = false;
    const TIndenterListItem* indenter = nullptr;
    // Topography height of the step at (x, y) for the yz plane; none: 0.
    std::function<double(double, double)> stepTopography;
    // Optional "z start" / "z end" limits of the extents pass.
    bool useZStart = false, useZEnd = false;
    double zStart = 0, zEnd = 0;
};

// The colouring and layout of the deformed picture.
struct TDeformedPaintInput {
    int width = 0, height = 0;
    double vmin = 0, vrange = 1;
    std::string scheme = "rainbow";
    const IUserDefinedColorSettings* userColors = nullptr;
    IContourPlotSettings* contour = nullptr; // quantises when set
    // The plane counts as empty (constant, or inf or NaN in it): every
    // node is black, as the density raster is.
    bool empty = false;
    bool indenterDrawn = false;
    int indenterPartFactor = 6;
};

// One layer interface as image pixels, one point per grid column.
struct TInterfaceLine {
    std::vector<int> x, y;
};

// Which cell (or interface) each pixel of the painted body shows: the
// cells' outlines depend on the grid's pixels only, so a picture of the
// same grid in other colours is painted from it. Kept by the painter.
struct TDeformedCellMap {
    int width = 0, height = 0;
    // Node pixels (x, y per node, columns then rows) and interface pixels
    // the map was painted for, or last painted without one.
    std::vector<int> nodes, lines;
    bool painted = false; // the owners below belong to nodes and lines
    // What each pixel of a picture row shows: the cell index (column-major,
    // i * (rows - 1) + k), cells for the background, cells + 1 for an
    // interface. Row y's pixels are owners[rowStart[y] .. rowStart[y] +
    // width); a row whose pixels equal the row above's has none of its own.
    std::vector<std::uint32_t> owners;
    std::vector<std::size_t> rowStart;
    std::vector<bool> sameAsAbove;
};

// The page side: the builder, the deformed grid with values and pixels and
// the extents. Rebuilt on every draw.
class TDeformedBody {
public:
    explicit TDeformedBody(IDeformBuilderCaller& aCaller) : fCaller(aCaller), fBuilder(aCaller) {}

    // Grid, values and extents for the plane of aInput; false when the
    // plane has no grid to show. aPlaneValues, when given, are the values of
    // aInput's component, step and plane as the plot read them (row-major,
    // one row per grid row); they are taken instead of reading the field
    // again when their count fits the grid.
    bool build(const TDeformedBodyInput& aInput, const std::vector<double>* aPlaneValues = nullptr);
    // The layout the pixels will be mapped into (the contact routine
    // needs the image height before the mapping).
    void setPaintInput(const TDeformedPaintInput& aPaint) { fPaint = aPaint; }
    int paintHeight() const { return fPaint.height; }
    // Colours and pixels of every node; fGlobalDefY.
    void mapToPixels(const TDeformedPaintInput& aPaint);
    // The interfaces of the used layers that lie strictly inside the
    // field's depth range, in the current pixel mapping.
    std::vector<TInterfaceLine> interfaceLines(const TMaterialParam& aMaterial) const;

    TGraph2DDeformationBuilder& builder() { return fBuilder; }
    const TGraph2DDeformationBuilder& builder() const { return fBuilder; }
    const TDefPoints& points() const { return fPoints; }
    TDefPoints& points() { return fPoints; }
    const TDeformedSettings& settings() const { return fSettings; }
    TDeformedSettings& settings() { return fSettings; }
    const TDeformedBodyInput& input() const { return fInput; }
    // Builder maximum minus minimum y (1 when 0).
    double yRange() const;
    double globalDefY() const { return fGlobalDefY; }
    // The extents pass over the builder's grid.
    void computeExtents();
    // Pixel row of a builder y in the current mapping.
    int yPixelOf(double y) const;
    TDeformedCellMap& cellMap() const { return fCellMap; }

private:
    // The same with the builder's minimum and range already taken.
    int yPixelOf(double y, double aMinY, double aRange) const;
    void fillPlaneGrid();
    // Whether the builder's node positions are bit for bit those of
    // aLast; aLast takes the present ones.
    bool sameGeometry(std::vector<double>& aLast) const;
    // computeExtents, or the last build's extents over the same grid.
    void buildExtents();
    // The nodes' values of fInput's component (aPlaneValues when they fit).
    void fillValues(const std::vector<double>* aPlaneValues);

    IDeformBuilderCaller& fCaller;
    TGraph2DDeformationBuilder fBuilder;
    TDeformedBodyInput fInput;
    TDefPoints fPoints;
    TDeformedSettings fSettings;
    TDeformedPaintInput fPaint;
    double fGlobalDefY = 0;
    mutable TDeformedCellMap fCellMap;
    // The extents of the last build, kept while the grid and the limits
    // stay (another component of the same plane).
    struct TExtentsKey {
        bool useZStart = false, useZEnd = false, roughness = false;
        double zStart = 0, zEnd = 0;
        bool operator==(const TExtentsKey&) const = default;
    };
    std::vector<double> fExtentsGeometry;
    TExtentsKey fExtentsKey;
    TDeformedSettings fExtents;
    bool fExtentsKept = false;
    // The node pixels of the last mapping and what they were mapped from.
    struct TPixelKey {
        int width = 0, height = 0, partFactor = 0;
        bool indenterDrawn = false;
        double minDefX = 0, defstepx = 0;
        bool operator==(const TPixelKey&) const = default;
    };
    std::vector<double> fPixelGeometry;
    TPixelKey fPixelKey;
    // What the last build's grid was built from; a build of the same
    // (another component) keeps the grid and its extents without reading
    // the displacements or comparing the grid again.
    struct TGridKey {
        const IQVField* field = nullptr;
        std::uint64_t generation = 0, writes = 0;
        double factor = 0;
        TPlaneKind plane = TPlaneKind::xz;
        int position = 0, step = 0;
        double sx = 0, sy = 0, sz = 0;
        const TMaterialParam* material = nullptr;
        std::vector<double> layers; // used layers, heights, moduli, yield strengths
        bool useZStart = false, useZEnd = false;
        double zStart = 0, zEnd = 0;
        std::uint64_t edits = 0; // the builder's after the build
        bool operator==(const TGridKey&) const = default;
    };
    // The key of aInput's grid; false when no key covers it (a surface, a
    // roughness profile, a step topography or a field without a values
    // mark).
    bool gridKey(const TDeformedBodyInput& aInput, TGridKey& aKey) const;
    TGridKey fGridKey;
    bool fGridKept = false;
    // Builds whose grid differed from the build before; the builder's edits
    // after the last build. A mapping of an untouched build of the same
    // count needs no comparison of the grid.
    std::uint64_t fGridSerial = 0, fBuiltEdits = 0, fMappedSerial = 0;
    bool fBuilt = false, fMappedBuilt = false;
    std::vector<int> fPixels; // x, y per node, columns then rows
    std::vector<float> fShades;
    std::vector<TColor> fColours;
};

// The largest displacement of an axis at the step over the axis' length,
// over the axes whose end differs from their start, each quotient kept to
// 4 decimals. 0.5 or more: the deformed body is not offered checked.
double deformedBendingRatio(const IQVField& aField, int aStep);

} // namespace lamivex

/*
 * Declares the abstract interface for driving a 3D plot, so that callers need not know the widget
 * that draws it. It holds no state and gives no defaults: the pure virtual methods fix signatures,
 * while units, range checks and whether a setter redraws at once are left to the implementing
 * class. Texts are passed as std::string; Qt types appear for the parent widget and for pictures.
 */
#pragma once
// What a 3D graph is addressed through: plot placement, planes, view
// angles, mouse mode, draw style, ranges, colours, lines, labels and
// pictures. The stacked 3D plot form implements it on a surface plot.

#include "views/common/ColorTypes.h"
#include "views/graphs/Graph3DLine.h"

#include <QImage>

#include <string>

class QWidget;

namespace lamivex {

enum class TQVMouseMode { QVMM_ROTATE, QVMM_SCROLL, QVMM_ZOOM };
enum class TQV3DDrawStyle { QVDS_SOLID, QVDS_WIRE };

// Marks the object hosting a 3D graph; kept by nobody.
class IQV3DGraphParent {
public:
    virtual ~IQV3DGraphParent() = default;
};

class TQV3DGraph {
public:
    // Virtual, so that an implementation can be deleted through a TQV3DGraph pointer.
    virtual ~TQV3DGraph() = default;

    // Both are plain pointers, so the signature hands over no ownership. The user type has nothing
    // but a destructor, so no call back to the host is possible through it without a cast.
    virtual void setPlotParent(QWidget* par, IQV3DGraphParent* user) = 0;
    virtual void setMouseMode(TQVMouseMode mode) = 0;
    virtual void initPlanes(int p) = 0;
    // Sets both angles in one call, in whole numbers; setTheta() and setPhi() take one each.
    virtual void setViewAngles(int theta, int phi) = 0;
    virtual void setPlotPosition(int l, int t, int w, int h) = 0;
    virtual void setPlotWidth(int w) = 0;
    virtual int getPlotWidth() const = 0;
    virtual void setPlotHeight(int h) = 0;
    virtual int getPlotHeight() const = 0;
    virtual void setPlotLeft(int l) = 0;
    virtual int getPlotLeft() const = 0;
    virtual void setDrawStyleToAllPlanes(TQV3DDrawStyle style) = 0;
    virtual void clearPlot() = 0;
    virtual void setPlaneAtZeroZVisibility(bool showZeroZ) = 0;
    virtual void setPlaneAtZeroZDimension(int x, int y) = 0;
    virtual void redrawPlot() = 0;
    // Returns a new picture, whereas setToBitmap() works on an image that the caller supplies.
    virtual QImage getPlotAsBitmap(bool whiteBackGround) = 0;
    virtual void setColor(const std::string& col) = 0;
    // The switch travels with the limits, so a caller passing false must still supply both
    // numbers.
    virtual void setExternMinMaxValues(bool useExternValues, double minvalue, double maxValue) = 0;
    // Takes two pairs of limits in a row. All four are doubles, so the compiler cannot notice
    // pairs passed in the wrong order.
    virtual void setExternColorMinMaxValues(bool useExternValues, double minvalue, double maxValue,
                                            double localminvalue, double localmaxValue) = 0;
    virtual void setUseExternMinMaxX(bool useExternValues, double minvalue, double maxValue) = 0;
    virtual void setUseExternMinMaxY(bool useExternValues, double minvalue, double maxValue) = 0;
    // Needs a plane index, unlike the two interface line methods that follow.
    virtual void addLine(const TQV3DGraphLine& line, int plane) = 0;
    virtual void AddXZInterfaceLine(const TQV3DGraphLine& line) = 0;
    virtual void AddYZInterfaceLine(const TQV3DGraphLine& line) = 0;
    virtual void setZLabel(const std::string& text) = 0;
    virtual void setCaption(const std::string& cap) = 0;
    virtual std::string getCaption() const = 0;
    virtual void setXLabel(const std::string& text) = 0;
    virtual void setYLabel(const std::string& text) = 0;
    virtual void setXRange(double start, double stop) = 0;
    virtual void setYRange(double start, double stop) = 0;
    virtual void centerPlot() = 0;
    virtual void setTheta(int value) = 0;
    virtual void setPhi(int value) = 0;
    virtual int getTheta() const = 0;
    virtual int getPhi() const = 0;
    virtual int getXOffSet() const = 0;
    virtual int getYOffSet() const = 0;
    virtual void setOffSet(int x, int y) = 0;
    virtual void clearPlane(int p) = 0;
    virtual void setPlotVisibility(bool value) = 0;
    virtual void bringPlotToFront() = 0;
    virtual void plotUseParentColor() = 0;
    virtual void setExportMode(bool value) = 0;
    virtual void setToBitmap(QImage& bitmap, bool whiteBackGround) = 0;
    virtual void setColorIndexForColorBar(int idx) = 0;
    virtual void setUseDifferentColors(bool useDiffCol) = 0;
    virtual void setDrawDeformedXAxis(bool draw) = 0;
    virtual void setDrawDeformedYAxis(bool draw) = 0;
    virtual void setGroupColors(bool group) = 0;
    virtual void setSwitchXAxes(bool switchX) = 0;
    virtual void setSwitchZAxes(bool switchZ) = 0;
    virtual void setShowName(bool value) = 0;
    virtual void setProjectName(const std::string& value) = 0;
    virtual void setAxesColor(TColor col) = 0;
    virtual void setGroupColorCount(int aCount) = 0;

    // Whether the plot itself is shown (wherever it was moved to).
    virtual bool isPlotVisible() const = 0;
};

} // namespace lamivex

/*
 * Lets a page show and control a stacked surface plot through the TQV3DGraph interface without
 * dealing with the plot widget. Typically a caller creates the form, moves the plot into its own
 * page with setPlotParent, prepares the planes with initPlanes, adds lines plane by plane and
 * finally asks for redrawPlot. The form and the plot are separate widgets, so the plot can sit in
 * a page while the form itself stays unseen.
 */
#pragma once
// The stacked 3D plot form: one surface plot named Plot, every operation of
// the 3D graph contract turned into the matching operation of the plot.

#include "views/graphs/qt/Graph3DContract.h"
#include "views/graphs/qt/SurfacePlot.h"

#include <QWidget>

namespace lamivex {

// The plot's own line made from a caller's line (which the caller keeps).
TGraphLinePtr makeGraphLine(const TQV3DGraphLine& aLine);

// QWidget has to remain the first base class, because Qt's meta-object compiler expects the
// QObject branch first.
class TTollan3DGraph : public QWidget, public TQV3DGraph {
    Q_OBJECT

public:
    explicit TTollan3DGraph(QWidget* aOwner = nullptr);

    // Created in the constructor and owned by its current Qt parent, so it must not be deleted by
    // hand.
    TSurfacePlot* Plot = nullptr;

    // The implementation does not use the second argument. Positions given afterwards count from
    // the top left corner of the new parent.
    void setPlotParent(QWidget* par, IQV3DGraphParent* user) override;
    void setMouseMode(TQVMouseMode mode) override;
    void initPlanes(int p) override;
    // Sets both angles in one call; setTheta and setPhi change one and leave the other.
    void setViewAngles(int theta, int phi) override;
    void setPlotPosition(int l, int t, int w, int h) override;
    void setPlotWidth(int w) override;
    int getPlotWidth() const override;
    void setPlotHeight(int h) override;
    int getPlotHeight() const override;
    void setPlotLeft(int l) override;
    int getPlotLeft() const override;
    void setDrawStyleToAllPlanes(TQV3DDrawStyle style) override;
    void clearPlot() override;
    void setPlaneAtZeroZVisibility(bool showZeroZ) override;
    void setPlaneAtZeroZDimension(int x, int y) override;
    // Paints at once, so call it after a batch of changes and not after each line.
    void redrawPlot() override;
    QImage getPlotAsBitmap(bool whiteBackGround) override;
    void setColor(const std::string& col) override;
    void setExternMinMaxValues(bool useExternValues, double minvalue, double maxValue) override;
    void setExternColorMinMaxValues(bool useExternValues, double minvalue, double maxValue,
                                    double localminvalue, double localmaxValue) override;
    void setUseExternMinMaxX(bool useExternValues, double minvalue, double maxValue) override;
    void setUseExternMinMaxY(bool useExternValues, double minvalue, double maxValue) override;
    void addLine(const TQV3DGraphLine& line, int plane) override;
    void AddXZInterfaceLine(const TQV3DGraphLine& line) override;
    void AddYZInterfaceLine(const TQV3DGraphLine& line) override;
    void setZLabel(const std::string& text) override;
    void setCaption(const std::string& cap) override;
    std::string getCaption() const override;
    void setXLabel(const std::string& text) override;
    void setYLabel(const std::string& text) override;
    void setXRange(double start, double stop) override;
    void setYRange(double start, double stop) override;
    void centerPlot() override;
    void setTheta(int value) override;
    void setPhi(int value) override;
    int getTheta() const override;
    int getPhi() const override;
    int getXOffSet() const override;
    int getYOffSet() const override;
    void setOffSet(int x, int y) override;
    void clearPlane(int p) override;
    void setPlotVisibility(bool value) override;
    void bringPlotToFront() override;
    void plotUseParentColor() override;
    void setExportMode(bool value) override;
    void setToBitmap(QImage& bitmap, bool whiteBackGround) override;
    void setColorIndexForColorBar(int idx) override;
    void setUseDifferentColors(bool useDiffCol) override;
    void setDrawDeformedXAxis(bool draw) override;
    void setDrawDeformedYAxis(bool draw) override;
    void setGroupColors(bool group) override;
    void setSwitchXAxes(bool switchX) override;
    void setSwitchZAxes(bool switchZ) override;
    void setShowName(bool value) override;
    void setProjectName(const std::string& value) override;
    void setAxesColor(TColor col) override;
    void setGroupColorCount(int aCount) override;
    bool isPlotVisible() const override;
};

// The result is a bare pointer, owned by aOwner if there is one and otherwise by the caller.
TTollan3DGraph* createTollanGraphForm(QWidget* aOwner);

} // namespace lamivex

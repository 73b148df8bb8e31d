/*
 * Drives a TSurfacePlot on behalf of callers that know only the abstract 3D graph interface.
 * Settings of the widget, such as labels, size and mouse control, go to Plot itself, while data,
 * angles, colours and value ranges go to Plot->model(). Curves take one extra step: makeGraphLine
 * converts them into the plot's own line type before the model gets them. The form keeps no copy
 * of these settings, so the getters read them back from the plot or its model.
 */
#include "views/graphs/qt/Plot3DForm.h"

#include "persistence/GlobalAccessors.h"

namespace lamivex {

// Copies the end points, every point and the colour settings into a new line, so the result does
// not refer to aLine. Coordinates shrink from double to float, about seven significant digits:
// 16777217 becomes 16777216.
TGraphLinePtr makeGraphLine(const TQV3DGraphLine& aLine)
{
    // The point count is fixed here, and the loop below fills exactly the indices 0 to count - 1;
    // with no points it is skipped.
    auto line = std::make_unique<TGraphLine>(aLine.getPointCount(), aLine.calcXYValues());
    const TQV3DPoint start = aLine.getStartPoint(), stop = aLine.getStopPoint();
    line->StartPoint = {static_cast<float>(start.x), static_cast<float>(start.y),
                        static_cast<float>(start.z)};
    line->StopPoint = {static_cast<float>(stop.x), static_cast<float>(stop.y), static_cast<float>(stop.z)};
    for (int i = 0; i < aLine.getPointCount(); ++i) {
        const TQV3DPoint p = aLine.getPointValues(i);
        line->SetVal(i, static_cast<float>(p.z));
        line->SetX(i, static_cast<float>(p.x));
        line->SetY(i, static_cast<float>(p.y));
        line->SetColorValue(i, static_cast<float>(p.color));
    }
    line->useSpecialColor = aLine.useSpecialColors();
    line->specialcolor = aLine.getSpecialColorValue();
    return line;
}

// Qt::Window makes the form a window of its own even when it has an owner, which still deletes it.
// The settings below are the starting state that callers change through the other methods.
TTollan3DGraph::TTollan3DGraph(QWidget* aOwner) : QWidget(aOwner, Qt::Window)
{
    setObjectName("Tollan3DGraph");
    setWindowTitle("Tollan3DGraph");
    resize(350, 328);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    Plot = new TSurfacePlot(this);
    Plot->setObjectName("Plot");
    Plot->setGeometry(8, 8, 313, 313);
    // No user colour settings are passed here, unlike in setAxesColor, so construction does not
    // depend on them.
    Plot->model().SetDataColor(kColorBlack, nullptr);
    Plot->setColorString("gray");
    Plot->model().SetAxesColor(0xFF0000, nullptr);
    Plot->setDrawAxes(true);
    Plot->setDrawSolid(false);
    Plot->setLabelX("X");
    Plot->setLabelY("Y");
    Plot->setLabelZ("Val");
    Plot->setCaption("");
    Plot->model().setTheta(60);
    Plot->model().setPhi(330);
    Plot->model().setZoomX(0.55f);
    Plot->model().setZoomY(0.55f);
    // The mouse does nothing to the plot until setMouseMode chooses a mode.
    Plot->setMouseControl(TMouseControl::mcNone);
    Plot->model().setViewPercentage(100);
    Plot->model().setFirstLine(-1);
    Plot->model().setLastLine(-1);
    Plot->setScrollSpeed(0);
    Plot->setIncrementalScroll(true);
    Plot->setDrawHiddenLines(false);
    Plot->setControlColor(0xF0CAA6); // sky blue
}

// With an owner, Qt deletes the form together with it; with null, the caller must delete it.
TTollan3DGraph* createTollanGraphForm(QWidget* aOwner)
{
    return new TTollan3DGraph(aOwner);
}

// Moves the plot into another widget, or back into this form when par is null. Qt hides a widget
// on setParent and moves it to (0, 0) in its new parent, so the visibility is noted first and
// restored afterwards, while the position has to be set again by the caller. The new parent also
// owns the plot: take the plot back before that widget is destroyed, or Plot is left dangling.
void TTollan3DGraph::setPlotParent(QWidget* par, IQV3DGraphParent*)
{
    const bool shown = !Plot->isHidden();
    Plot->setParent(par ? par : this);
    Plot->setVisible(shown);
}

// Each mode replaces the one before. No case leads back to mcNone, the state set in the
// constructor.
void TTollan3DGraph::setMouseMode(TQVMouseMode mode)
{
    switch (mode) {
    case TQVMouseMode::QVMM_ROTATE:
        Plot->setMouseControl(TMouseControl::mcRotate);
        break;
    case TQVMouseMode::QVMM_SCROLL:
        Plot->setMouseControl(TMouseControl::mcMove);
        break;
    case TQVMouseMode::QVMM_ZOOM:
        Plot->setMouseControl(TMouseControl::mcZoom);
        break;
    }
}

void TTollan3DGraph::initPlanes(int p)
{
    Plot->model().InitArrays(p);
}

void TTollan3DGraph::setViewAngles(int theta, int phi)
{
    Plot->model().setTheta(theta);
    Plot->model().setPhi(phi);
}

// Width and height are set one after the other, each keeping the other's current value: from 313 x
// 313 to 400 x 200 the plot passes through 400 x 313.
void TTollan3DGraph::setPlotPosition(int l, int t, int w, int h)
{
    Plot->move(l, t);
    setPlotWidth(w);
    setPlotHeight(h);
}

void TTollan3DGraph::setPlotWidth(int w)
{
    Plot->resize(w, Plot->height());
}

int TTollan3DGraph::getPlotWidth() const
{
    return Plot->width();
}

void TTollan3DGraph::setPlotHeight(int h)
{
    Plot->resize(Plot->width(), h);
}

int TTollan3DGraph::getPlotHeight() const
{
    return Plot->height();
}

void TTollan3DGraph::setPlotLeft(int l)
{
    Plot->move(l, Plot->y());
}

int TTollan3DGraph::getPlotLeft() const
{
    return Plot->x();
}

// The style is reduced to solid or not solid: any value other than QVDS_SOLID switches solid
// drawing off for the whole plot.
void TTollan3DGraph::setDrawStyleToAllPlanes(TQV3DDrawStyle style)
{
    Plot->setDrawSolid(style == TQV3DDrawStyle::QVDS_SOLID);
}

void TTollan3DGraph::clearPlot()
{
    Plot->model().Clear();
}

void TTollan3DGraph::setPlaneAtZeroZVisibility(bool showZeroZ)
{
    Plot->model().setShowZNull(showZeroZ);
}

void TTollan3DGraph::setPlaneAtZeroZDimension(int x, int y)
{
    Plot->model().setznullmaxx(x);
    Plot->model().setznullmaxy(y);
}

// update only queues a paint event, whereas repaint paints before returning, so the new picture
// shows even if the caller goes on working without returning to the event loop. Qt paints nothing
// while the plot is hidden.
void TTollan3DGraph::redrawPlot()
{
    Plot->update();
    Plot->repaint();
}

QImage TTollan3DGraph::getPlotAsBitmap(bool whiteBackGround)
{
    return Plot->AsBitmap(whiteBackGround);
}

void TTollan3DGraph::setColor(const std::string& col)
{
    Plot->setColorString(col);
}

void TTollan3DGraph::setExternMinMaxValues(bool useExternValues, double minvalue, double maxValue)
{
    Plot->model().setUseExternMinMax(useExternValues, minvalue, maxValue);
}

// Takes two pairs of limits, the general one and the local one, and hands them on in the same
// order; all four are doubles, so the compiler would not notice a swap.
void TTollan3DGraph::setExternColorMinMaxValues(bool useExternValues, double minvalue, double maxValue,
                                                double localminvalue, double localmaxValue)
{
    Plot->model().setUseExternColorMinMax(useExternValues, minvalue, maxValue, localminvalue, localmaxValue);
}

void TTollan3DGraph::setUseExternMinMaxX(bool useExternValues, double minvalue, double maxValue)
{
    Plot->model().setUseExternMinMaxX(useExternValues, minvalue, maxValue);
}

void TTollan3DGraph::setUseExternMinMaxY(bool useExternValues, double minvalue, double maxValue)
{
    Plot->model().setUseExternMinMaxY(useExternValues, minvalue, maxValue);
}

// The model receives a converted copy, so later changes to the caller's line do not reach the
// plot; the line has to be added again.
void TTollan3DGraph::addLine(const TQV3DGraphLine& line, int plane)
{
    Plot->model().AddLine(makeGraphLine(line), plane);
}

void TTollan3DGraph::AddXZInterfaceLine(const TQV3DGraphLine& line)
{
    Plot->model().AddXZInterfaceLine(makeGraphLine(line));
}

void TTollan3DGraph::AddYZInterfaceLine(const TQV3DGraphLine& line)
{
    Plot->model().AddYZInterfaceLine(makeGraphLine(line));
}

void TTollan3DGraph::setZLabel(const std::string& text)
{
    Plot->setLabelZ(text);
}

void TTollan3DGraph::setCaption(const std::string& cap)
{
    Plot->setCaption(cap);
}

std::string TTollan3DGraph::getCaption() const
{
    return Plot->caption();
}

void TTollan3DGraph::setXLabel(const std::string& text)
{
    Plot->setLabelX(text);
}

void TTollan3DGraph::setYLabel(const std::string& text)
{
    Plot->setLabelY(text);
}

void TTollan3DGraph::setXRange(double start, double stop)
{
    Plot->setXRange(start, stop);
}

void TTollan3DGraph::setYRange(double start, double stop)
{
    Plot->setYRange(start, stop);
}

void TTollan3DGraph::centerPlot()
{
    Plot->model().CenterPlot();
}

void TTollan3DGraph::setTheta(int value)
{
    Plot->model().setTheta(value);
}

void TTollan3DGraph::setPhi(int value)
{
    Plot->model().setPhi(value);
}

int TTollan3DGraph::getTheta() const
{
    return Plot->model().getTheta();
}

int TTollan3DGraph::getPhi() const
{
    return Plot->model().getPhi();
}

int TTollan3DGraph::getXOffSet() const
{
    return Plot->model().getOffset().x;
}

int TTollan3DGraph::getYOffSet() const
{
    return Plot->model().getOffset().y;
}

void TTollan3DGraph::setOffSet(int x, int y)
{
    Plot->model().setOffset({x, y});
}

// Passes the index of one plane to ClearX, while clearPlot empties the model through Clear.
void TTollan3DGraph::clearPlane(int p)
{
    Plot->model().ClearX(p);
}

void TTollan3DGraph::setPlotVisibility(bool value)
{
    Plot->setVisible(value);
}

// Raises the plot above its siblings in its current parent, which after setPlotParent need not be
// this form.
void TTollan3DGraph::bringPlotToFront()
{
    Plot->raise();
}

void TTollan3DGraph::plotUseParentColor()
{
    Plot->useParentColor();
}

void TTollan3DGraph::setExportMode(bool value)
{
    Plot->setExportMode(value);
}

// Works on the caller's own image, passed by reference, where getPlotAsBitmap returns a new one.
void TTollan3DGraph::setToBitmap(QImage& bitmap, bool whiteBackGround)
{
    Plot->setToBitmap(bitmap, whiteBackGround);
}

void TTollan3DGraph::setColorIndexForColorBar(int idx)
{
    Plot->model().setColorIndexForColorBar(idx);
}

void TTollan3DGraph::setUseDifferentColors(bool useDiffCol)
{
    Plot->model().setUseDifferentColors(useDiffCol);
}

void TTollan3DGraph::setDrawDeformedXAxis(bool draw)
{
    Plot->setDrawDeformedXAxis(draw);
}

void TTollan3DGraph::setDrawDeformedYAxis(bool draw)
{
    Plot->setDrawDeformedYAxis(draw);
}

void TTollan3DGraph::setGroupColors(bool group)
{
    Plot->model().setGroupColors(group);
}

void TTollan3DGraph::setSwitchXAxes(bool switchX)
{
    Plot->setSwitchXAxes(switchX);
}

void TTollan3DGraph::setSwitchZAxes(bool switchZ)
{
    Plot->setSwitchZAxes(switchZ);
}

void TTollan3DGraph::setShowName(bool value)
{
    Plot->setShowName(value);
}

void TTollan3DGraph::setProjectName(const std::string& value)
{
    Plot->setProjectName(value);
}

// The user's colour settings are fetched at each call, so a later change to them takes effect here
// only when the colour is set again.
void TTollan3DGraph::setAxesColor(TColor col)
{
    Plot->model().SetAxesColor(col, getUserDefinedColorSettings());
}

void TTollan3DGraph::setGroupColorCount(int aCount)
{
    Plot->model().setGroupCount(aCount);
}

// Tests the plot's own hidden state instead of isVisible, which would also be false while a parent
// window is not on screen. After setPlotVisibility(true) this is therefore true even before the
// window is shown.
bool TTollan3DGraph::isPlotVisible() const
{
    return !Plot->isHidden();
}

} // namespace lamivex

/*
 * Moves and scales a 3D plot so that its projected patches fit the picture, and switches it
 * between solid and wire drawing. The centring functions first have the model build its
 * projection, then adjust the view, and redraw the plot at the end, also when the build throws
 * SurfacePlotError.
 */
#include "views/results/qt/Plot3DViewHelpers.h"

#include "views/graphs/SurfacePlotModel.h"
#include "views/graphs/qt/Plot3DForm.h"

#include <QRect>

#include <algorithm>

namespace lamivex {

void centreOnData(TTollan3DGraph& aGraph)
{
    TSurfacePlotModel& m = aGraph.Plot->model();
    try {
        m.prepareDrawing();
        m.resized();
    } catch (const SurfacePlotError&) {
        // Nothing to centre on.
    }
    aGraph.redrawPlot();
}

namespace {

// The box of every projected patch corner; empty without patches.
QRect projectedBox(const TSurfacePlotModel& m)
{
    QRect box;
    // A corner counts as a rectangle of one pixel, since united() ignores a null one.
    for (const TTrapezeInfo& t : m.trapezes())
        for (const TPixel& p : t.Pixs)
            box = box.united(QRect(p.x, p.y, 1, 1));
    return box;
}

} // namespace

void centreAllGroupsInView(TTollan3DGraph& aGraph, double aMargin)
{
    TSurfacePlotModel& m = aGraph.Plot->model();
    try {
        m.prepareDrawing();
        m.resized();
        m.prepareDrawing();
    } catch (const SurfacePlotError&) {
        aGraph.redrawPlot();
        return;
    }
    const double usableW = m.width() * (1 - 2 * aMargin), usableH = m.height() * (1 - 2 * aMargin);
    QRect box = projectedBox(m);
    if (!box.isEmpty() && (box.width() > usableW || box.height() > usableH)) {
        // One factor for both axes keeps the proportions. With a 500 by 500 picture and margin
        // 0.04 there are 460 usable pixels; a box of 920 by 460 gives min(0.5, 1) = 0.5.
        const double k = std::min(usableW / box.width(), usableH / box.height());
        m.setZoomX(static_cast<float>(m.getZoomX() * k));
        m.setZoomY(static_cast<float>(m.getZoomY() * k));
        m.resized();
        m.prepareDrawing();
        box = projectedBox(m);
    }
    if (!box.isEmpty()) {
        // The plot's centre on the centre of the box.
        const TPixel o = m.getOffset();
        // Width 500, box centre at 300 and offset 10 give 10 + 250 - 300 = -40, which moves the
        // drawing left by 50.
        m.setOffset({o.x + m.width() / 2 - box.center().x(), o.y + m.height() / 2 - box.center().y()});
        m.prepareDrawing();
    }
    aGraph.redrawPlot();
}

void applyDrawSolid(TTollan3DGraph& aGraph, bool aSolid)
{
    aGraph.setDrawStyleToAllPlanes(aSolid ? TQV3DDrawStyle::QVDS_SOLID : TQV3DDrawStyle::QVDS_WIRE);
    aGraph.Plot->setDrawHiddenLines(aSolid);
}

} // namespace lamivex

#include "views/results/qt/Plot3DViewHelpers.h"

#include "views/graphs/SurfacePlotModel.h"
#include "views/graphs/qt/Plot3DForm.h"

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

void applyDrawSolid(TTollan3DGraph& aGraph, bool aSolid)
{
    aGraph.setDrawStyleToAllPlanes(aSolid ? TQV3DDrawStyle::QVDS_SOLID : TQV3DDrawStyle::QVDS_WIRE);
    aGraph.Plot->setDrawHiddenLines(aSolid);
}

} // namespace lamivex

/*
 * Turns a height grid into graph lines, one per grid row, on plane 0, and lays an indenter's shape
 * over it on plane 1. The overlay replaces only its own plane, so the surface has to be drawn
 * first, which also sets up both planes.
 */
#include "views/graphs/qt/Topography3D.h"

#include "core/params/ShapeParam.h"
#include "data/fields/Topography.h"
#include "views/graphs/qt/Graph3DContract.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

void drawTopographyLines(const TTopography& aTopo, double xStart, double xEnd, double yStart, double yEnd,
                         TQV3DGraph& aGraph)
{
    const T2DPointWithValueArray& grid = aTopo.getTopoArrayForDisplay();
    // An empty grid leaves the previous plot standing.
    if (grid.empty())
        return;
    aGraph.initPlanes(2);
    aGraph.clearPlot();
    aGraph.setColor("color3");
    aGraph.setXRange(xStart, xEnd);
    aGraph.setYRange(yStart, yEnd);
    const int count = static_cast<int>(grid[0].size());
    for (const auto& row : grid) {
        TQV3DGraphLine line(count, false);
        // The first row fixes the point count; the minimum keeps j inside both the line and a
        // shorter or longer row.
        const int n = std::min(count, static_cast<int>(row.size()));
        for (int j = 0; j < n; ++j) {
            const TPointWithValue& p = row[static_cast<std::size_t>(j)];
            line.setValues(j, p.xpos, p.ypos, p.value);
            line.setColorValue(j, p.value);
        }
        aGraph.addLine(line, 0);
    }
    aGraph.redrawPlot();
}

void redrawTopographyLines(const TTopography& aTopo, TQV3DGraph& aGraph)
{
    const TTopoBoundaries& b = aTopo.getBoundaries();
    drawTopographyLines(aTopo, b.xstart, b.xend, b.ystart, b.yend, aGraph);
}

void drawIndenterOverTopography(const TTopography& aTopo, double x, double y, const TShapeParam& aIndenter,
                                double aContactRadius, TQV3DGraph& aGraph)
{
    // A hidden plot keeps its old overlay, so the call must be repeated once it is visible.
    if (!aGraph.isPlotVisible())
        return;
    const double cap = 0.2 * aContactRadius;
    aGraph.clearPlane(1);
    const T2DPointWithValueArray& grid = aTopo.getTopoArrayForDisplay();
    if (!grid.empty()) {
        const int count = static_cast<int>(grid[0].size());
        for (const auto& row : grid) {
            TQV3DGraphLine line(count, false);
            line.setUseSpecialColor(true, "gray");
            const int n = std::min(count, static_cast<int>(row.size()));
            for (int j = 0; j < n; ++j) {
                const TPointWithValue& p = row[static_cast<std::size_t>(j)];
                const double d = std::hypot(p.xpos - x, p.ypos - y);
                // Shape height at distance d plus surface height, cut off at a fifth of the
                // contact radius: for radius 5, 0.5 + 0.2 stays 0.7, while 3 + 0.2 becomes 1.
                const double h = std::min(aIndenter.getShapeAtR(d, true) + p.value, cap);
                line.setValues(j, p.xpos, p.ypos, h);
                line.setColorValue(j, h);
            }
            aGraph.addLine(line, 1);
        }
    }
    aGraph.redrawPlot();
}

} // namespace lamivex

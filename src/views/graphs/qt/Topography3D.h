#pragma once
// A topography's display grid, and an indenter standing on it, drawn into a
// 3D graph.

namespace lamivex {

class TTopography;
class TShapeParam;
class TQV3DGraph;

void drawTopographyLines(const TTopography& aTopo, double xStart, double xEnd, double yStart, double yEnd,
                         TQV3DGraph& aGraph);
void redrawTopographyLines(const TTopography& aTopo, TQV3DGraph& aGraph);
// Plane 1 gets the indenter at (x, y), its heights capped at 0.2 times the
// contact radius. Nothing happens while the graph's plot is hidden.
void drawIndenterOverTopography(const TTopography& aTopo, double x, double y, const TShapeParam& aIndenter,
                                double aContactRadius, TQV3DGraph& aGraph);

} // namespace lamivex

#pragma once
// Steps both 3D result views take on their plot.

namespace lamivex {

class TTollan3DGraph;

// Centres the plot on its data, which the plot knows only once built.
void centreOnData(TTollan3DGraph& aGraph);
// Centres the plot on all its data, every group, and zooms out where the
// projected data would run past the picture's edges (a margin of aMargin
// of the size is kept free).
void centreAllGroupsInView(TTollan3DGraph& aGraph, double aMargin = 0.04);
// Solid patches are filled with their colour, which hides what lies behind.
void applyDrawSolid(TTollan3DGraph& aGraph, bool aSolid);

} // namespace lamivex

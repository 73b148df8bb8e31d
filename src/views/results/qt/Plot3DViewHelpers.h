#pragma once
// Steps both 3D result views take on their plot.

namespace lamivex {

class TTollan3DGraph;

// Centres the plot on its data, which the plot knows only once built.
void centreOnData(TTollan3DGraph& aGraph);
// Solid patches are filled with their colour, which hides what lies behind.
void applyDrawSolid(TTollan3DGraph& aGraph, bool aSolid);

} // namespace lamivex

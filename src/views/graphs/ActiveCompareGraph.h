#pragma once
// The compare graph in use, the one every "add to compare window" hands its
// curve to: one installed here (not owned, taken away again before it goes),
// else the compare graph of the result-view control; without either
// nothing is added.

namespace lamivex {

class ICompareGraph;

ICompareGraph* getActiveCompareGraph();
void setActiveCompareGraph(ICompareGraph* aGraph);

} // namespace lamivex

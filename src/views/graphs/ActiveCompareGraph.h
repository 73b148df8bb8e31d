#pragma once
// The compare graph in use, the one every "add to compare window" hands its
// curve to. The window that shows it installs it (not owned) and takes it
// away again before it goes; without one nothing is added.

namespace lamivex {

class ICompareGraph;

ICompareGraph* getActiveCompareGraph();
void setActiveCompareGraph(ICompareGraph* aGraph);

} // namespace lamivex

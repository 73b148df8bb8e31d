#include "views/graphs/ActiveCompareGraph.h"

namespace lamivex {

namespace {
ICompareGraph* gActiveCompareGraph = nullptr;
} // namespace

ICompareGraph* getActiveCompareGraph()
{
    return gActiveCompareGraph;
}

void setActiveCompareGraph(ICompareGraph* aGraph)
{
    gActiveCompareGraph = aGraph;
}

} // namespace lamivex

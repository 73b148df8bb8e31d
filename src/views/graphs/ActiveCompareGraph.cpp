/*
 * Keeps one process-wide pointer that, while set, takes precedence over the application's compare
 * graph; setting null restores that fallback.
 */
#include "views/graphs/ActiveCompareGraph.h"

#include "app/application/OrvikApplication.h"

namespace lamivex {

namespace {
ICompareGraph* gActiveCompareGraph = nullptr;
} // namespace

ICompareGraph* getActiveCompareGraph()
{
    return gActiveCompareGraph ? gActiveCompareGraph : getCompareGraph().get();
}

void setActiveCompareGraph(ICompareGraph* aGraph)
{
    gActiveCompareGraph = aGraph;
}

} // namespace lamivex

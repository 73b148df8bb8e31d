/*
 * Forwards each call of the conditions view's graph interface to the matching TQVLineGraph method,
 * with arguments and results unchanged. It keeps no state beyond the reference to that graph.
 */
#pragma once
// The calculation-conditions view's small line-graph contract served by a
// real line graph.

#include "app/application/CalculationConditions.h"
#include "views/graphs/LineGraph.h"

namespace lamivex {

class TConditionsLineGraphAdapter : public IConditionsLineGraph {
public:
    // aGraph is not owned and must outlive the adapter.
    explicit TConditionsLineGraphAdapter(TQVLineGraph& aGraph) : fGraph(aGraph) {}
    // The index comes straight from the graph, so it is the one to pass to lockLine, clearLine,
    // addPoint and unlockLine.
    int addLine(bool aVisible) override { return fGraph.addLine(aVisible); }
    void lockLine(int aIndex) override { fGraph.lockLine(aIndex); }
    void clearLine(int aIndex) override { fGraph.clearLine(aIndex); }
    void addPoint(int aIndex, double x, double y) override { fGraph.addXYValues(aIndex, x, y); }
    void unlockLine(int aIndex) override { fGraph.unLockLine(aIndex); }
    void setBottomAxisCaption(const std::string& aCaption) override { fGraph.setBottomAxisCaption(aCaption); }
    void setLeftAxisCaption(const std::string& aCaption) override { fGraph.setLeftAxisCaption(aCaption); }
    void setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax) override
    {
        fGraph.setLeftAxisAutoMinMax(aAutoMin, aAutoMax);
    }
    void setLeftAxisRange(double aMin, double aMax) override { fGraph.setLeftAxisMinMax(aMin, aMax); }

private:
    // A reference is bound once, so an adapter cannot be switched to another graph or be
    // copy-assigned.
    TQVLineGraph& fGraph;
};

} // namespace lamivex

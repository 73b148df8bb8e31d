#pragma once
// Putting measured values into line graphs: containers for the quantities
// of an indentation evaluation, a curve's loads and depths as containers,
// and the drawer of one chart line over an x and a y container.

#include "data/curves/LoadDepthTimeCurve.h"
#include "views/common/DataContainer.h"
#include "views/graphs/Legend.h"
#include "views/graphs/LineDrawer.h"

#include <functional>

#include <string>

namespace lamivex {

// New empty containers of the evaluation's quantities.
IDataContainerPtr createZPositionDataContainer();        // "m", "z"
IDataContainerPtr createYieldStrengthDataContainer();    // "Pa", "yield strength"
IDataContainerPtr createHardnessDataContainer();         // "Pa", "hardness"
IDataContainerPtr createReducedEmodDataContainer();      // "Pa", "reduced Emod"
IDataContainerPtr createIndentationLoadDataContainer();  // "N", "load"
IDataContainerPtr createIndentationDepthDataContainer(); // "m", "depth"

// The load in N (depth in µm) of every point of the curve, in point order.
IDataContainerPtr createLoadDataContainerFromCurve(const ILoadDepthTimeCurve& aCurve);
IDataContainerPtr createDepthDataContainerFromCurve(const ILoadDepthTimeCurve& aCurve);

// One chart line named aName with aYAxisData on the left, aXAxisData at the bottom.
class TDataDrawer2Axis {
public:
    TDataDrawer2Axis(const std::string& aName, IDataContainerPtr aXAxisData, IDataContainerPtr aYAxisData);
    const ILineGraphDrawerPtr& getLineDrawer() const { return fLineDrawer; }

private:
    ILineGraphDrawerPtr fLineDrawer;
};

// Over a new indentation-depth (x) and indentation-load (y) container.
TDataDrawer2Axis createLoadDepthDataDrawer(const std::string& aCaption);

// Connects a line graph to a legend component: the graph asks the
// component how to draw its legend, and a change of the component runs the
// update procedure. Mouse clicks and the overlay do nothing.
class TQVLineGraphParentLegend : public IGraphLegendParent, public IQVLineGraphParent {
public:
    // Registers itself with the component as its caller; the component
    // must not call it after it is gone.
    TQVLineGraphParentLegend(IGraphLegendComponent& aLegend, std::function<void()> aLegendUpdateProc);
    TQVLineGraphParentLegend(const TQVLineGraphParentLegend&) = delete;
    TQVLineGraphParentLegend& operator=(const TQVLineGraphParentLegend&) = delete;

    void legendChanged() override;
    void lineGraphMouseDown(int, double, double) override {}
    bool drawLegend(int graphIndex) override;
    TQVLineGraphLegendPosition getLegendPosition(int graphIndex) override;
    bool showBigLegend() override;
    void drawGraphOverlay() override {}

private:
    IGraphLegendComponent& fLegend;
    std::function<void()> fUpdateProc;
};

} // namespace lamivex

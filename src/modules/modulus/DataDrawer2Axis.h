#pragma once
// Putting measured values into line graphs: containers for the quantities
// of an indentation evaluation, a curve's loads and depths as containers,
// and the drawer of one chart line over an x and a y container.

#include "data/curves/LoadDepthTimeCurve.h"
#include "views/common/DataContainer.h"
#include "views/graphs/LineDrawer.h"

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

} // namespace lamivex

#pragma once
// The legend component a page puts on its panel: whether and in which
// corner of the plot field its graph draws the legend table.

#include "views/graphs/LineGraph.h"

namespace lamivex {

class IGraphLegendParent {
public:
    virtual ~IGraphLegendParent() = default;
    // The user changed the corner or the draw flag.
    virtual void legendChanged() = 0;
};

class IGraphLegendComponent {
public:
    virtual ~IGraphLegendComponent() = default;
    virtual bool drawLegend() const = 0;
    virtual bool drawBigLegend() const { return false; }
    virtual TQVLineGraphLegendPosition getLegendPosition() const = 0;
    virtual void setCaller(IGraphLegendParent* aCaller) = 0;
};

// The corner of the first checked button in the order upper left, upper
// right, lower left; lower right otherwise.
inline TQVLineGraphLegendPosition legendPositionOf(bool upperLeft, bool upperRight, bool lowerLeft)
{
    if (upperLeft)
        return TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT;
    if (upperRight)
        return TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
    if (lowerLeft)
        return TQVLineGraphLegendPosition::LEGEND_LOWER_LEFT;
    return TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
}

} // namespace lamivex

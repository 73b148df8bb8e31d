#pragma once
// The owner of a line graph, called back on mouse clicks (in axis values)
// and asked how to draw the legend and the overlay.

#include "core/base/LamivexTypes.h"

namespace lamivex {

// Callbacks of a line graph into the page that owns it.
class IQVLineGraphParent {
public:
    virtual ~IQVLineGraphParent() = default;
    virtual void lineGraphMouseDown(int graphIndex, double xvalue, double yvalue) = 0;
    virtual bool drawLegend(int graphIndex) = 0;
    virtual TQVLineGraphLegendPosition getLegendPosition(int graphIndex) = 0;
    virtual bool showBigLegend() = 0;
    virtual void drawGraphOverlay() = 0;
};

// Neutral answers for pages that override only what they need.
class TQVFormWithGraphComp : public IQVLineGraphParent {
public:
    void lineGraphMouseDown(int, double, double) override {}
    bool drawLegend(int) override { return false; }
    TQVLineGraphLegendPosition getLegendPosition(int) override
    {
        return TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT;
    }
    bool showBigLegend() override { return false; }
    void drawGraphOverlay() override {}
};

} // namespace lamivex

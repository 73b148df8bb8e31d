#pragma once
// The curve forms' graph on the line graph: a TLineGraphModel shown by a
// TQCPLineGraph that follows each change of the model (lines, styles,
// markers, axes and captions, background, legend corner) and hands clicks
// back in axis values. installCurveGraphFactory (CurveGraphFactory.h)
// makes it the graph of the curve forms.

#include "data/curves/qt/CurveGraphView.h"
#include "views/graphs/LineGraph.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <memory>

namespace lamivex {

class TCurveLineGraph : public ICurveGraphView, public TQVFormWithGraphComp {
public:
    TCurveLineGraph(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent);
    ~TCurveLineGraph() override;

    TQCPLineGraph& graph() { return *fGraph; }

    // ICurveGraphView
    QWidget* widget() override { return fGraph->plot(); }
    QImage renderImage(int aWidth, int aHeight) override;
    void setDrawLegend(bool aDraw) override;
    void setMouseDownProc(std::function<void(double, double)> aProc) override
    {
        fMouseDown = std::move(aProc);
    }

    // TQVFormWithGraphComp
    void lineGraphMouseDown(int aGraphIndex, double aXValue, double aYValue) override;
    bool drawLegend(int) override;
    TQVLineGraphLegendPosition getLegendPosition(int) override;

private:
    // The model's state onto the graph.
    void sync();

    std::shared_ptr<TLineGraphModel> fModel;
    std::unique_ptr<TQCPLineGraph> fGraph;
    std::function<void(double, double)> fMouseDown;
    bool fDrawLegend = true;
};

} // namespace lamivex

/*
 * Keeps a line graph showing the state of a TLineGraphModel. The model's change callback runs
 * sync(), which copies lines, axes and background afresh instead of working out what differs. In
 * the other direction the graph asks this object for the legend's visibility and corner, and
 * clicks go on to the stored handler in axis values. installCurveGraphFactory() registers this
 * view as what the curve graph factory makes.
 */
#include "views/graphs/qt/CurveLineGraph.h"
#include "views/graphs/qt/CurveGraphFactory.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

TCurveLineGraph::TCurveLineGraph(std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent)
    : fModel(std::move(aModel)), fGraph(createLineGraphForm())
{
    fGraph->setGraphParentWidget(aParent, this);
    fGraph->setLeftAxisCaption("");
    fGraph->setBottomAxisCaption("");
    // Curves and fit lines end inside the frame, not on it.
    fGraph->setPointMarginsInRanges(true);
    // Registered with this as the key, which the destructor uses to withdraw it. The sync() that
    // follows shows what the model already holds.
    fModel->setChangedProc(this, [this] { sync(); });
    sync();
}

TCurveLineGraph::~TCurveLineGraph()
{
    // The model is shared and can outlive this view, so it must not keep a callback that captured
    // this.
    fModel->setChangedProc(this, {});
}

void TCurveLineGraph::sync()
{
    const TLineGraphModel& m = *fModel;
    TQCPLineGraph& g = *fGraph;
    while (g.getLineCount() < m.getLineCount())
        g.addLine(true);
    for (int i = 0; i < g.getLineCount(); ++i) {
        g.lockLine(i);
        if (i >= m.getLineCount()) {
            g.setLineActivity(i, false);
            continue;
        }
        const TLineGraphLine& l = m.line(i);
        g.setLineName(i, l.name);
        TQVLineAttribute line;
        line.setColor(l.color);
        line.setStyle(l.style);
        line.setVisibility(l.style != TQVLineStyle::QVLS_CLEAR);
        g.setLineAttributes(i, line);
        g.setPointAttributes(i, l.point);
        if (l.rightAxis)
            g.bindLineToRightAxis(i);
        g.clearLine(i);
        for (const TGraphPoint& p : l.points)
            g.addXYValues(i, p.x, p.y);
        g.setLineActivity(i, l.active);
    }
    g.setLeftAxisCaption(m.getAxisCaption(TGraphAxis::left));
    g.setBottomAxisCaption(m.getAxisCaption(TGraphAxis::bottom));
    if (m.isRightAxisEnabled()) {
        g.enableRightAxis(true, true, m.getAxisCaption(TGraphAxis::right), m.getRightAxisMargin());
        if (m.isRightAxisInverted())
            g.invertRightAxis();
    }
    g.setGraphColor(m.getBackgroundColor());
    for (int i = 0; i < g.getLineCount(); ++i)
        g.unLockLine(i);
    g.redrawGraph();
}

QImage TCurveLineGraph::renderImage(int aWidth, int aHeight)
{
    // At least 1, so the scale factors never divide by zero. A 400 by 300 plot asked for at 800 by
    // 600 gets factors 2 and 2; a size that still differs is corrected below.
    const int w = std::max(1, fGraph->getGraphWidth()), h = std::max(1, fGraph->getGraphHeight());
    QImage image = fGraph->getGraphAsBitmap(double(aWidth) / w, double(aHeight) / h);
    if (image.size() != QSize(aWidth, aHeight) && aWidth > 0 && aHeight > 0)
        image = image.scaled(aWidth, aHeight);
    return image;
}

void TCurveLineGraph::setDrawLegend(bool aDraw)
{
    fDrawLegend = aDraw;
    fGraph->redrawGraph();
}

void TCurveLineGraph::lineGraphMouseDown(int, double aXValue, double aYValue)
{
    if (fMouseDown)
        fMouseDown(aXValue, aYValue);
}

bool TCurveLineGraph::drawLegend(int)
{
    return fDrawLegend;
}

TQVLineGraphLegendPosition TCurveLineGraph::getLegendPosition(int)
{
    return fModel->isLegendOnUpperLeftCorner() ? TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT
                                               : TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
}

void installCurveGraphFactory()
{
    setCurveGraphFactory([](std::shared_ptr<TLineGraphModel> aModel, QWidget* aParent) {
        return std::unique_ptr<ICurveGraphView>(
            std::make_unique<TCurveLineGraph>(std::move(aModel), aParent));
    });
}

} // namespace lamivex

#pragma once
// The graph widget of the curve forms: it shows a TLineGraphModel and
// follows its changes. The program installs the factory of its real line
// graph (views/graphs/qt installCurveGraphFactory), which lies above this
// folder; without one the forms get an empty white view.

#include "data/curves/LineGraphModel.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace lamivex {

class ICurveGraphView {
public:
    virtual ~ICurveGraphView() = default;
    // The widget to place in the form; owned by its Qt parent.
    virtual QWidget* widget() = 0;
    // The graph drawn into a picture of aWidth x aHeight pixels.
    virtual QImage renderImage(int aWidth, int aHeight) = 0;
    // Without, the legend is left to a TLineGraphLegend beside the graph.
    virtual void setDrawLegend(bool aDraw) = 0;
    // Clicks in the plot, as bottom and left axis values.
    virtual void setMouseDownProc(std::function<void(double, double)> aProc) = 0;
};

using TCurveGraphFactory =
    std::function<std::unique_ptr<ICurveGraphView>(std::shared_ptr<TLineGraphModel>, QWidget*)>;

// An empty factory removes the installed one.
void setCurveGraphFactory(TCurveGraphFactory aFactory);
std::unique_ptr<ICurveGraphView> createCurveGraphView(std::shared_ptr<TLineGraphModel> aModel,
                                                      QWidget* aParent);

} // namespace lamivex

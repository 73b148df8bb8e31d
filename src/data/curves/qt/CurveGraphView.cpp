/*
 * Hands out graph views through a replaceable factory and falls back to a plain white widget when
 * there is none. The factory is used only at the moment a view is created, so replacing it leaves
 * existing views as they are.
 */
#include "data/curves/qt/CurveGraphView.h"

#include <QPainter>

namespace lamivex {

namespace {

TCurveGraphFactory& installedFactory()
{
    // Created on the first call, so it exists whenever a factory is installed, even during static
    // initialisation.
    static TCurveGraphFactory factory;
    return factory;
}

// No line graph installed: a white area of the graph's place.
class TEmptyCurveGraphView : public ICurveGraphView {
public:
    explicit TEmptyCurveGraphView(QWidget* aParent) : fWidget(new QWidget(aParent))
    {
        fWidget->setAutoFillBackground(true);
        QPalette p = fWidget->palette();
        p.setColor(QPalette::Window, Qt::white);
        fWidget->setPalette(p);
    }
    QWidget* widget() override { return fWidget; }
    QImage renderImage(int aWidth, int aHeight) override
    {
        QImage image(aWidth, aHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    void setDrawLegend(bool) override {}
    void setMouseDownProc(std::function<void(double, double)>) override {}

private:
    QWidget* fWidget;
};

} // namespace

void setCurveGraphFactory(TCurveGraphFactory aFactory)
{
    installedFactory() = std::move(aFactory);
}

std::unique_ptr<ICurveGraphView> createCurveGraphView(std::shared_ptr<TLineGraphModel> aModel,
                                                      QWidget* aParent)
{
    // An installed factory may also return null, and then the white view is used too.
    if (const TCurveGraphFactory& f = installedFactory())
        if (auto view = f(std::move(aModel), aParent))
            return view;
    return std::make_unique<TEmptyCurveGraphView>(aParent);
}

} // namespace lamivex

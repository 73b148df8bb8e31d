#include "views/results/qt/BackdropPanel.h"

#include <QEvent>
#include <QPainter>

#include <vector>

namespace lamivex {

TBackdropPanel::TBackdropPanel(QWidget* aParent) : QWidget(aParent)
{
    // Every pixel comes from the picture: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBackdropPanel::changeEvent(QEvent* aEvent)
{
    switch (aEvent->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::ActivationChange:
        fPicture = QPixmap();
        break;
    default:
        break;
    }
    QWidget::changeEvent(aEvent);
}

void TBackdropPanel::takePicture()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    std::vector<QWidget*> chain;
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.push_back(w);
    // From the window down: each ancestor's own background and paint event
    // over the panel's rectangle, without their children, as on the screen.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QWidget* w = *it;
        const QRect area(mapTo(w, QPoint(0, 0)), size());
        w->render(&picture, QPoint(), QRegion(area),
                  w->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    fPicture = picture;
    ++fPictureCount;
}

void TBackdropPanel::paintEvent(QPaintEvent*)
{
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const QSize windowSize = window()->size();
    const QSize parentSize = parentWidget() ? parentWidget()->size() : QSize();
    if (fPicture.isNull() || fPicture.deviceIndependentSize().toSize() != size() || at != fAt ||
        windowSize != fWindowSize || parentSize != fParentSize) {
        takePicture();
        fAt = at;
        fWindowSize = windowSize;
        fParentSize = parentSize;
    }
    // The painter clips to the region being painted.
    QPainter p(this);
    p.drawPixmap(0, 0, fPicture);
}

} // namespace lamivex

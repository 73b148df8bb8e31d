// Skin colours and rounded panels.
#include "app/widgets/qt/Skin.h"

#include "app/widgets/qt/QtBridge.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace lamivex {

namespace {

constexpr int kCornerRadius = 10;

// Paints the rounded background of a panel before its children.
class RoundedBackground : public QObject {
public:
    explicit RoundedBackground(QWidget* aPanel) : QObject(aPanel) {}
    // The filter runs before the panel's own paint event, so the rectangle lies beneath what the
    // panel and its children draw.
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Paint) {
            auto* panel = static_cast<QWidget*>(aWatched);
            QPainter p(panel);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // Read at each paint, so a new palette colour shows without a new filter.
            p.setBrush(panel->palette().color(QPalette::Base));
            p.drawRoundedRect(QRectF(panel->rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                              kCornerRadius);
        }
        return false;
    }
};

} // namespace

void setBackgroundColor(QWidget* aWidget, TColorValue aColor)
{
    if (!aWidget)
        return;
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Window, toQColor(aColor));
    aWidget->setPalette(p);
    // Without this a child widget would keep the colour in its palette but not paint it.
    aWidget->setAutoFillBackground(true);
}

TColorValue getBackgroundColor(const QWidget* aWidget)
{
    // No widget answers 0, the same value as black.
    return aWidget ? fromQColor(aWidget->palette().color(QPalette::Window)) : 0;
}

void setScrollBoxSkinColor(QWidget* aScrollBox)
{
    setBackgroundColor(aScrollBox, getSkinBackgroundColor());
}

// If both arguments are the same widget, the background colour wins because it is set last.
void applySkinColors(QWidget* aControl, QWidget* aForm)
{
    if (aForm)
        setBackgroundColor(aForm, getSkinPanelColor());
    if (aControl)
        setBackgroundColor(aControl, getSkinBackgroundColor());
}

void roundPanelCorners(QWidget* aPanel, QWidget* aForm)
{
    if (!aPanel)
        return;
    // Only the form goes through applySkinColors. For the panel it would switch the automatic fill
    // on and paint the corners square.
    applySkinColors(nullptr, aForm);
    // The panel itself stays transparent outside its rounded rectangle, so
    // the form's colour shows in the corners.
    QPalette p = aPanel->palette();
    // Window is what getBackgroundColor reads; Base is what the filter paints with.
    p.setColor(QPalette::Window, toQColor(getSkinBackgroundColor()));
    p.setColor(QPalette::Base, toQColor(getSkinBackgroundColor()));
    aPanel->setPalette(p);
    aPanel->setAutoFillBackground(false);
    // Repeated calls only refresh the colours; a second filter would paint the background twice.
    if (!hasRoundedCorners(aPanel)) {
        auto* painter = new RoundedBackground(aPanel);
        // hasRoundedCorners recognises a rounded panel by this child's name.
        painter->setObjectName(QStringLiteral("roundedCorners"));
        aPanel->installEventFilter(painter);
    }
    aPanel->update();
}

bool hasRoundedCorners(const QWidget* aPanel)
{
    return aPanel &&
           aPanel->findChild<QObject*>(QStringLiteral("roundedCorners"), Qt::FindDirectChildrenOnly);
}

TRoundEdgePanel::TRoundEdgePanel(QWidget* aParent) : QFrame(aParent)
{
    // Leaves QFrame::paintEvent no border to draw under the rounded rectangle.
    setFrameShape(QFrame::NoFrame);
}

void TRoundEdgePanel::setColor(TColorValue aColor)
{
    fColor = aColor;
    update();
}

void TRoundEdgePanel::paintEvent(QPaintEvent* aEvent)
{
    QFrame::paintEvent(aEvent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(toQColor(fColor));
    p.setBrush(toQColor(fColor));
    // Radius 12 is half of the 24 × 24 corner ellipse. Outside it the corners keep what was there
    // before.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace lamivex

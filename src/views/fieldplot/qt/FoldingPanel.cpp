/*
 * Folds a group box by hiding its child widgets and fixing its height, and unfolds it by undoing
 * both. setFolded() does the whole change, and the button reaches it through toggle(). The picture
 * shown follows fFolded, with the drawn chevron standing in for a picture that was not set.
 */
#include "views/fieldplot/qt/FoldingPanel.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace lamivex {

QPixmap foldPicture(bool aFolded)
{
    QPixmap pixmap(18, 14);
    // A new QPixmap has undefined content, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    QPainterPath path;
    if (aFolded) {
        path.moveTo(7, 3);
        path.lineTo(11, 7);
        path.lineTo(7, 11);
    } else {
        path.moveTo(5, 5);
        path.lineTo(9, 9);
        path.lineTo(13, 5);
    }
    p.drawPath(path);
    return pixmap;
}

FoldingPanel::FoldingPanel(const QString& aTitle, QWidget* aParent)
    : QGroupBox(aTitle, aParent), fButton(new QToolButton(this))
{
    fButton->setAutoRaise(true);
    fButton->setIcon(foldPicture(false));
    fButton->setIconSize(QSize(18, 14));
    fButton->setFixedSize(20, 16);
    fButton->setCursor(Qt::PointingHandCursor);
    fButton->setToolTip("fold");
    connect(fButton, &QToolButton::clicked, this, [this] { toggle(); });
}

void FoldingPanel::setFolded(bool aFolded)
{
    if (aFolded == fFolded)
        return;
    fFolded = aFolded;
    // Only direct children are visited; deeper widgets vanish with their parent. The fold button
    // is left out, or the box could not be opened again.
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != fButton)
            w->setVisible(!aFolded);
    if (aFolded)
        setFixedHeight(kFoldedHeight);
    else {
        // setFixedHeight() set both the minimum and the maximum to 18, so both have to be
        // released.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    fButton->setIcon(picture());
    fButton->setToolTip(aFolded ? "unfold" : "fold");
}

void FoldingPanel::setFoldPictures(const QPixmap& aOpen, const QPixmap& aFolded)
{
    fOpenPicture = aOpen;
    fFoldedPicture = aFolded;
    fButton->setIcon(picture());
}

QPixmap FoldingPanel::picture() const
{
    const QPixmap& own = fFolded ? fFoldedPicture : fOpenPicture;
    return own.isNull() ? foldPicture(fFolded) : own;
}

void FoldingPanel::resizeEvent(QResizeEvent* aEvent)
{
    QGroupBox::resizeEvent(aEvent);
    // The button is 20 wide, so in a box of width 200 it goes to x = 178. It is raised because
    // children added later stack above it.
    fButton->move(width() - fButton->width() - 2, 0);
    fButton->raise();
}

} // namespace lamivex

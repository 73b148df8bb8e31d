/*
 * Folds a column of controls down to its button and back. Folding notes the width and the direct
 * children it hides, and unfolding restores just those, so the two calls depend on the state kept
 * between them.
 */
#include "views/results/qt/RightSideFold.h"

#include "views/fieldplot/qt/FoldingPanel.h"

#include <QBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace lamivex {

namespace {

// Rightward while open (it folds to the right), leftward while folded.
QIcon foldIcon(bool aFolded)
{
    const QPixmap right = foldPicture(true);
    return QIcon(aFolded ? QPixmap::fromImage(right.toImage().mirrored(true, false)) : right);
}

} // namespace

TRightSideFold::TRightSideFold(QWidget* aColumn) : QObject(aColumn), fColumn(aColumn)
{
    fButton = new QToolButton(aColumn);
    fButton->setObjectName("rightSideFoldImage");
    fButton->setAutoRaise(true);
    fButton->setIconSize(QSize(18, 14));
    fButton->setCursor(Qt::PointingHandCursor);
    fButton->setIcon(foldIcon(false));
    fButton->setToolTip("fold the settings");
    if (auto* box = qobject_cast<QBoxLayout*>(aColumn->layout()))
        box->insertWidget(0, fButton, 0, Qt::AlignRight);
    connect(fButton, &QToolButton::clicked, this, [this] { toggle(); });
}

void TRightSideFold::setFolded(bool aFolded)
{
    // A second fold in a row would save the narrow width as the open one and lose the list of
    // hidden widgets.
    if (aFolded == fFolded)
        return;
    fFolded = aFolded;
    if (aFolded) {
        fOpenWidth = fColumn->minimumWidth();
        fHidden.clear();
        // Widgets already hidden are left out, so that unfolding does not show them; deleted ones
        // turn into null in the QPointer.
        for (QWidget* w : fColumn->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != fButton && !w->isHidden()) {
                fHidden.emplace_back(w);
                w->hide();
            }
        // setFixedWidth() also sets the minimum width, which is why that was saved above: a column
        // fixed at 220 comes back to 220.
        fColumn->setFixedWidth(fButton->sizeHint().width() + 4);
    } else {
        for (const QPointer<QWidget>& w : fHidden)
            if (w)
                w->show();
        fHidden.clear();
        if (fOpenWidth > 0)
            fColumn->setFixedWidth(fOpenWidth);
    }
    fButton->setIcon(foldIcon(aFolded));
    fButton->setToolTip(aFolded ? "show the settings" : "fold the settings");
}

} // namespace lamivex

/*
 * Builds the folding "action" panel with its rotate and zoom radio buttons, appends it to the
 * given column and returns the two buttons for the caller to use.
 */
#include "views/results/qt/MouseActionBox.h"

#include "views/fieldplot/qt/FoldingPanel.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace lamivex {

TMouseActionButtons addMouseActionBox(QWidget* aColumn, QVBoxLayout* aColumnLayout)
{
    auto* action = new FoldingPanel("action", aColumn);
    action->setObjectName("actionGroupBox");
    auto* al = new QVBoxLayout(action);
    TMouseActionButtons b;
    b.rotate = new QRadioButton("rotate + scroll", action);
    b.rotate->setObjectName("RadioButtonRotate");
    b.rotate->setToolTip("left button to rotate and right button to scroll");
    // Both buttons have the same parent, so Qt unchecks this one when zoom is checked.
    b.rotate->setChecked(true);
    b.zoom = new QRadioButton("zoom", action);
    b.zoom->setObjectName("RadioButtonZoom");
    al->addWidget(b.rotate);
    al->addWidget(b.zoom);
    aColumnLayout->addWidget(action);
    return b;
}

} // namespace lamivex

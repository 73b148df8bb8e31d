/*
 * Wires a spin box to a TAniFrameSelectLogic, which answers the selected frame, the maximum and
 * the caption. User entries travel from the spin box into frameEntered(), while setFrameCount()
 * goes the other way and copies the logic's state back into the widgets.
 */
#include "views/results/qt/FrameSelectForm.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace lamivex {

TAniFrameSelectForm::TAniFrameSelectForm(QWidget* aParent)
    : QWidget(aParent), fPanel(new QFrame(this)), fSpin(new QSpinBox(fPanel)), fFrameLabel(new QLabel(fPanel))
{
    setObjectName("AniFrameSelectForm");
    fPanel->setObjectName("Panel1");
    fPanel->setMinimumSize(293, 25);
    fSpin->setObjectName("FrameSpinEdit");
    fFrameLabel->setObjectName("FrameLabel");
    auto* label = new QLabel("frame:", fPanel);
    label->setObjectName("Label6");
    fSpin->setRange(1, fLogic.getMaximum());
    fSpin->setValue(1);
    fFrameLabel->setText(QString::fromStdString(fLogic.getCountCaption()));
    auto* row = new QHBoxLayout(fPanel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(label);
    row->addWidget(fSpin);
    row->addWidget(fFrameLabel);
    row->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fPanel);
    connect(fSpin, &QSpinBox::valueChanged, this, [this](int v) { fLogic.frameEntered(v); });
}

void TAniFrameSelectForm::setFrameCount(int aCount)
{
    fLogic.setFrameCount(aCount);
    {
        // Without the blocker, the new maximum or value would come back through valueChanged as if
        // the user had entered it.
        const QSignalBlocker block(fSpin);
        fSpin->setMaximum(fLogic.getMaximum());
        fSpin->setValue(fLogic.getSelectedFrame());
    }
    fFrameLabel->setText(QString::fromStdString(fLogic.getCountCaption()));
    fPanel->setEnabled(fLogic.isEnabled());
}

void TAniFrameSelectForm::initComponent(QWidget* aParent)
{
    if (!aParent)
        return;
    setParent(aParent);
    if (auto* box = qobject_cast<QBoxLayout*>(aParent->layout()))
        box->insertWidget(0, this);
    else
        move(0, 0);
    // setParent() hides a widget, so the strip has to be shown again once it has its new parent.
    show();
}

} // namespace lamivex

/*
 * Builds a window of labels once and refills them from the logic's texts on demand. The logic
 * pointer is only borrowed, so the logic has to live as long as it is set here. Filling and
 * showing are separate: a caller that wants current values runs updatePage before showPageModal.
 */
#include "modules/scratch/qt/ScratchContactConditionsDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

TcontactConditionDlg::TcontactConditionDlg(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("contactConditionDlg");
    setWindowTitle("contact conditions");
    setWindowFlag(Qt::Dialog);
    resize(279, 236);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel");
    panel->setFrameShape(QFrame::NoFrame);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(16, 16, 16, 8);
    rows->setSpacing(8);
    fA = new QLabel("contact radius:", panel);
    rows->addWidget(fA);
    const char* names[4] = {"c0:", "c2:", "c4:", "c6:"};
    for (int i = 0; i < 4; ++i) {
        fC[i] = new QLabel(names[i], panel);
        rows->addWidget(fC[i]);
    }
    rows->addWidget(new QLabel("equivalent pure elastic penetration depth", panel));
    // Stands only until the first updatePage with a logic set.
    fDepth = new QLabel("5 nm", panel);
    fDepth->setObjectName("depthLabel");
    rows->addWidget(fDepth);
    rows->addStretch(1);

    fClose = new QPushButton("close", this);
    fClose->setFixedSize(75, 25);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fClose);
    buttons->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 4);
    main->addWidget(panel, 1);
    main->addLayout(buttons);
    // Closing by the button only hides the window, so its labels and the logic pointer are kept
    // for the next show.
    connect(fClose, &QPushButton::clicked, this, &QWidget::hide);
}

void TcontactConditionDlg::updatePage()
{
    // Without a logic the labels keep their last texts, at first the captions from the
    // constructor.
    if (!fLogic)
        return;
    const TContactConditionTexts t = contactConditionTexts(*fLogic);
    fA->setText(QString::fromStdString(t.a));
    const std::string* cs[4] = {&t.c0, &t.c2, &t.c4, &t.c6};
    for (int i = 0; i < 4; ++i)
        fC[i]->setText(QString::fromStdString(*cs[i]));
    fDepth->setText(QString::fromStdString(t.depth));
}

void TcontactConditionDlg::showPageModal()
{
    show();
    // show() changes nothing on a window that is already open; raise() then brings it to the
    // front.
    raise();
}

void installContactConditionsDialog()
{
    // The unit owns the window.
    setContactConditionsFormFactory([] { return std::make_unique<TcontactConditionDlg>(); });
}

} // namespace lamivex

// The calculation progress dialog and the step panel.
#include "app/widgets/qt/ProgressDialogQt.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/NativeControls.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

QString kCaption()
{
    return QStringLiteral("calculation information");
}

// Closing the window by hand counts as pressing "Close".
class CloseWatcher : public QObject {
public:
    CloseWatcher(QObject* aParent, std::function<void()> aOnUserClose)
        : QObject(aParent), fOnUserClose(std::move(aOnUserClose))
    {
    }
    bool eventFilter(QObject*, QEvent* aEvent) override
    {
        // Only a close that comes from the window system is spontaneous. The close() calls in
        // closeDialog and setPanelParentAndPosition are not, so they do not run the callback.
        if (aEvent->type() == QEvent::Close && aEvent->spontaneous())
            fOnUserClose();
        // The dialog still handles the close itself.
        return false;
    }

private:
    std::function<void()> fOnUserClose;
};

} // namespace

TcalcPercentAndTimeForm::TcalcPercentAndTimeForm(TCalcProgressLogic::TClock aClock, QWidget* aParent)
    : QDialog(aParent), fLogic(std::move(aClock))
{
    setObjectName(QStringLiteral("TcalcPercentAndTimeForm"));
    setWindowTitle(kCaption());
    setMinimumWidth(329);
    setModal(false);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Label3 = new QLabel(Panel);
    Gauge2 = new QProgressBar(Panel);
    timeRemainingLabel2 = new QLabel(Panel);
    Label2 = new QLabel(Panel);
    Gauge1 = new QProgressBar(Panel);
    timeRemainingLabel = new QLabel(Panel);
    Label4 = new QLabel(Panel);
    Label4->setWordWrap(true);
    for (QProgressBar* g : {Gauge1, Gauge2}) {
        g->setFixedHeight(17);
        // A range of 0 to 0 would turn the bar into a busy indicator, so an idle bar gets 0 to 1.
        g->setRange(0, 1);
        g->setValue(0);
    }
    auto* bars = new QVBoxLayout(Panel);
    bars->setContentsMargins(8, 8, 8, 8);
    // The order is top to bottom: additional information, then the group for index 1, then the
    // group for index 0.
    for (QWidget* w :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Gauge2),
          static_cast<QWidget*>(timeRemainingLabel2), static_cast<QWidget*>(Label2),
          static_cast<QWidget*>(Gauge1), static_cast<QWidget*>(timeRemainingLabel)})
        bars->addWidget(w);
    bars->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    OKBtn->setFixedSize(98, 25);
    Button1 = new QPushButton(QStringLiteral("cancel optimization"), this);
    Button1->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Panel, 1);
    outer->addLayout(buttons);
    // The dialog starts with one bar; setInfoLabel with a nonzero index brings the second group
    // out.
    showSecondBar(false);
    Label4->hide();

    // Only records the click in the logic and closes; whoever runs the calculation has to ask the
    // logic for the flag.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        fLogic.setCloseClicked(true);
        closeDialog();
    });
    // The cancel user is told first; then the Close button is clicked in code, so cancelling also
    // sets the close flag and goes through closeDialog.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (fCancelUser)
            fCancelUser->cancelRequested();
        OKBtn->click();
    });
    // The watcher is a child of the dialog, so the captured this outlives it.
    installEventFilter(new CloseWatcher(this, [this] { fLogic.setCloseClicked(true); }));
    roundPanelCorners(Panel, this);
    traceFormCreated("TcalcPercentAndTimeForm");
}

void TcalcPercentAndTimeForm::showSecondBar(bool aShow)
{
    Label3->setVisible(aShow);
    Gauge2->setVisible(aShow);
    timeRemainingLabel2->setVisible(aShow);
}

// Index 0 means Label2, Gauge1 and timeRemainingLabel; any other index means Label3, Gauge2 and
// timeRemainingLabel2. The other methods with an index choose in the same way.
void TcalcPercentAndTimeForm::setInfoLabel(const std::string& cap, int index)
{
    QLabel* caption = index == 0 ? Label2 : Label3;
    caption->setText(toQString(cap));
    caption->show();
    (index == 0 ? timeRemainingLabel : timeRemainingLabel2)->show();
    (index == 0 ? Gauge1 : Gauge2)->show();
    // Additional information is hidden here, so setAdditionalInformation has to come after this
    // call.
    Label4->hide();
    // Paints at once, because a running calculation may not return to the event loop soon.
    repaint();
}

void TcalcPercentAndTimeForm::initSteps(int calcSteps, int index)
{
    fLogic.initSteps(calcSteps, index);
    QProgressBar* bar = index == 0 ? Gauge1 : Gauge2;
    // With 0 steps the range becomes 0 to 1, again to avoid the busy indicator.
    bar->setRange(0, std::max(1, calcSteps));
    bar->setValue(0);
    (index == 0 ? timeRemainingLabel : timeRemainingLabel2)->clear();
    // Puts the standard title back, so setDialogCaption has to come after initSteps.
    setWindowTitle(kCaption());
}

// Callers advance fLogic first, while computing aShow, so the state read here already includes the
// new step.
void TcalcPercentAndTimeForm::showStepProgress(bool aShow, int index)
{
    const TProgressBarState& state = fLogic.bar(index);
    // A bar without steps changes nothing and does not bring the dialog up either.
    if (state.maximum == 0)
        return;
    QProgressBar* bar = index == 0 ? Gauge1 : Gauge2;
    // A count beyond the announced steps stays at the end: after initSteps(10, 0), progress 12 is
    // shown as 10.
    bar->setValue(std::clamp(state.progress, 0, bar->maximum()));
    QLabel* line = index == 0 ? timeRemainingLabel : timeRemainingLabel2;
    line->setText(toQString(state.timeLine));
    line->repaint();
    // Showing also processes pending events, so clicks can be handled inside this call.
    if (aShow)
        showDialog(false);
}

void TcalcPercentAndTimeForm::nextStepCalculated(int index)
{
    showStepProgress(fLogic.nextStepCalculated(index), index);
}

void TcalcPercentAndTimeForm::setCalculatedSteps(int value, int index)
{
    // A value of 0 is ignored and does not set the bar back; initSteps does that.
    if (value != 0)
        showStepProgress(fLogic.setCalculatedSteps(value, index), index);
}

void TcalcPercentAndTimeForm::hideStandard()
{
    Label2->hide();
    timeRemainingLabel->hide();
    Gauge1->hide();
}

void TcalcPercentAndTimeForm::setDialogCaption(const std::string& cap)
{
    setWindowTitle(toQString(cap));
}

void TcalcPercentAndTimeForm::showDialog(bool /*aForceRedraw*/)
{
    // Cleared before the events are processed, so that a click on Close handled below leaves the
    // flag set when this returns.
    fLogic.setCloseClicked(false);
    // While the panel sits in another window the dialog stays closed, and only the panel is
    // brought to the front.
    if (fLogic.placedOnDifferentParent()) {
        Panel->raise();
    } else if (modalDialogsAllowed()) {
        show();
        repaint();
        raise();
    }
    // Lets the windows paint and the buttons work during a calculation on this thread. The
    // handlers run inside this call, so closeDialog may already have run when it returns.
    QCoreApplication::processEvents();
}

void TcalcPercentAndTimeForm::closeDialog()
{
    showSecondBar(false);
    // Brings the panel home from another window, to its old place above the buttons with the same
    // stretch. setParent hides a widget, hence the show().
    if (Panel->parentWidget() != this) {
        Panel->setParent(this);
        static_cast<QBoxLayout*>(layout())->insertWidget(0, Panel, 1);
        Panel->show();
    }
    fLogic.setPlacedOnDifferentParent(false);
    close();
}

// Lends the panel to another window and closes the dialog. That window's widget owns the panel
// until closeDialog takes it back, so closeDialog has to run before the widget is destroyed.
void TcalcPercentAndTimeForm::setPanelParentAndPosition(INativeWinControl& par, int l, int t, int w)
{
    QWidget* parent = widgetOf(par.getComponent());
    if (!parent)
        return;
    Panel->setParent(parent);
    Panel->move(l, t);
    // The caller gives only the width; the height follows from the labels and bars visible now.
    Panel->resize(w, Panel->sizeHint().height());
    Panel->show();
    // The flag stays set until the next showDialog clears it.
    fLogic.setCloseClicked(true);
    fLogic.setPlacedOnDifferentParent(true);
    close();
}

void TcalcPercentAndTimeForm::setOneInfoDesign()
{
    showSecondBar(false);
    // Shrinks the dialog to what is left after the second group is hidden.
    adjustSize();
}

void TcalcPercentAndTimeForm::setAdditionalInformation(const std::string& aText)
{
    Label4->setText(toQString(aText));
    Label4->show();
}

void TcalcPercentAndTimeForm::resetDialog()
{
    setOneInfoDesign();
    // Without a user the cancel button disappears and the previous user is released.
    enableCancellation(nullptr);
}

void TcalcPercentAndTimeForm::enableCancellation(std::shared_ptr<ICalcInfoCancelUser> aUser)
{
    // The dialog shares ownership of the user until the next call replaces it.
    fCancelUser = std::move(aUser);
    fWithCancellation = fCancelUser != nullptr;
    Button1->setText(QStringLiteral("cancel"));
    Button1->setVisible(fWithCancellation);
}

void installCalcStatusDialog()
{
    // makeApplicationWidget deletes the dialog with its last holder only while the application
    // object exists.
    setCalcStatusDialogCreator([] { return makeApplicationWidget<TcalcPercentAndTimeForm>(); });
}

TStepPanelForm::TStepPanelForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("SingleStepPanel"));
    setFixedHeight(41);
    resize(931, 41);
    setBackgroundColor(this, getStandardColor());
    PreviousButton = new QPushButton(QStringLiteral("<-"), this);
    NextButton = new QPushButton(QStringLiteral("->"), this);
    for (QPushButton* b : {PreviousButton, NextButton})
        b->setFixedSize(67, 25);
    SingleStepComboBox = new QComboBox(this);
    SingleStepComboBox->setMinimumWidth(57);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->addStretch(1);
    row->addWidget(PreviousButton);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("step:"), this));
    row->addWidget(SingleStepComboBox);
    row->addSpacing(16);
    row->addWidget(NextButton);
    row->addStretch(1);
    // All three controls work alike: the logic decides the new step, then reflect copies its state
    // back to the widgets.
    connect(PreviousButton, &QPushButton::clicked, this, [this] {
        fLogic.previousClicked();
        reflect();
    });
    connect(NextButton, &QPushButton::clicked, this, [this] {
        fLogic.nextClicked();
        reflect();
    });
    // activated is sent for a choice by the user, not for setCurrentIndex, so reflect does not
    // trigger this handler.
    connect(SingleStepComboBox, &QComboBox::activated, this, [this](int index) {
        fLogic.selectionChanged(index);
        reflect();
    });
    initSteps(0);
    traceFormCreated("TStepPanelForm");
}

void TStepPanelForm::reflect()
{
    fReflecting = true;
    // The list is rebuilt only when the number of steps has changed.
    if (SingleStepComboBox->count() != fLogic.getCount()) {
        SingleStepComboBox->clear();
        for (int i = 1; i <= fLogic.getCount(); ++i)
            SingleStepComboBox->addItem(QString::number(i));
    }
    // Steps count from 0 while the entries count from 1: step 2 selects the entry "3".
    SingleStepComboBox->setCurrentIndex(fLogic.getStep());
    PreviousButton->setEnabled(fLogic.previousEnabled());
    NextButton->setEnabled(fLogic.nextEnabled());
    fReflecting = false;
}

void TStepPanelForm::initSteps(int steps)
{
    fLogic.initSteps(steps);
    SingleStepComboBox->clear();
    reflect();
}

void TStepPanelForm::setSteps(int count)
{
    fLogic.setSteps(count);
    reflect();
}

void TStepPanelForm::setStep(int step)
{
    fLogic.setStep(step);
    reflect();
}

// The height stays at the fixed 41. setParent hides the strip, so it has to be shown again.
void TStepPanelForm::initParentAndPosition(QWidget* par, int l, int t, int w)
{
    setParent(par);
    move(l, t);
    resize(w, height());
    show();
}

void TStepPanelForm::alignPageToTop(QWidget* par)
{
    if (!par)
        return;
    setParent(par);
    // In a box layout the strip becomes the first item. With another layout or none it is laid
    // over the top edge, with the width the parent has now; later resizes of the parent do not
    // change it.
    if (auto* box = qobject_cast<QBoxLayout*>(par->layout()))
        box->insertWidget(0, this);
    else {
        move(0, 0);
        resize(par->width(), height());
    }
    show();
}

void TStepPanelForm::assign2Frame(INativeWinControl& aFrame)
{
    if (auto* frame = widgetOf(aFrame.getComponent()))
        alignPageToTop(frame);
}

void TStepPanelForm::useParentColor()
{
    // The colour stays in the palette but is no longer filled in, so the parent shows through.
    setAutoFillBackground(false);
}

} // namespace lamivex

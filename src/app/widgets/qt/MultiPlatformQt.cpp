// Qt implementations of the multi-platform wrappers.
#include "app/widgets/qt/MultiPlatformQt.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

void TMultiPlatformGUIBaseComponentQt::setLeftTo(double aValue)
{
    if (QWidget* w = getNativeControl())
        w->move(roundToPixels(aValue), w->y());
}

void TMultiPlatformGUIBaseComponentQt::setTopTo(double aValue)
{
    if (QWidget* w = getNativeControl())
        w->move(w->x(), roundToPixels(aValue));
}

void TMultiPlatformGUIBaseComponentQt::setWidthTo(double aValue)
{
    if (QWidget* w = getNativeControl())
        w->resize(roundToPixels(aValue), w->height());
}

void TMultiPlatformGUIBaseComponentQt::setHeightTo(double aValue)
{
    if (QWidget* w = getNativeControl())
        w->resize(w->width(), roundToPixels(aValue));
}

void TMultiPlatformGUIBaseComponentQt::setMarginBounds(int aLeft, int aTop, int aRight, int aBottom)
{
    if (QWidget* w = getNativeControl())
        w->setContentsMargins(aLeft, aTop, aRight, aBottom);
}

void TMultiPlatformGUIBaseComponentQt::anchorToBottom()
{
    QWidget* w = getNativeControl();
    if (!w || !w->parentWidget())
        return;
    if (QLayout* l = w->parentWidget()->layout())
        l->setAlignment(w, Qt::AlignBottom);
}

void TMultiPlatformGUIBaseComponentQt::showControl()
{
    if (QWidget* w = getNativeControl())
        w->show();
}

void TMultiPlatformGUIBaseComponentQt::hideControl()
{
    if (QWidget* w = getNativeControl())
        w->hide();
}

void TMultiPlatformGUIBaseComponentQt::alignToClient()
{
    if (QWidget* w = getNativeControl())
        fillParent(w, w->parentWidget());
}

namespace {

// The parent's base control, given a layout so that children stack.
QWidget* placeOn(IMultiPlatformGUIBase& aParent)
{
    QWidget* parent = widgetOf(aParent.getBaseControl());
    if (parent && !parent->layout())
        new QVBoxLayout(parent);
    return parent;
}

void addToLayout(QWidget* aChild, QWidget* aParent)
{
    if (aParent && aParent->layout())
        aParent->layout()->addWidget(aChild);
}

} // namespace

TMultiPlatformButtonQt::TMultiPlatformButtonQt(IMultiPlatformGUIBase& /*aOwner*/,
                                               IMultiPlatformGUIBase& aParent)
{
    QWidget* parent = placeOn(aParent);
    fButton = new QPushButton(parent);
    addToLayout(fButton, parent);
    QObject::connect(fButton, &QPushButton::clicked, [this] {
        if (fProc)
            fProc();
    });
}

void TMultiPlatformButtonQt::setControlText(const std::string& aText)
{
    if (fButton)
        fButton->setText(toQString(aText));
}

void TMultiPlatformButtonQt::setClickProc(std::function<void()> aProc)
{
    fProc = std::move(aProc);
}

QWidget* TMultiPlatformButtonQt::getNativeControl()
{
    return fButton.data();
}

TMultiPlatformLabelQt::TMultiPlatformLabelQt(IMultiPlatformGUIBase& /*aOwner*/,
                                             IMultiPlatformGUIBase& aParent)
{
    QWidget* parent = placeOn(aParent);
    fLabel = new QLabel(parent);
    addToLayout(fLabel, parent);
}

void TMultiPlatformLabelQt::setControlText(const std::string& aText)
{
    if (fLabel)
        fLabel->setText(toQString(aText));
}

void TMultiPlatformLabelQt::enableWordWrap()
{
    if (fLabel)
        fLabel->setWordWrap(true);
}

QWidget* TMultiPlatformLabelQt::getNativeControl()
{
    return fLabel.data();
}

TMultiPlatformPanelQt::TMultiPlatformPanelQt(IMultiPlatformGUIBase& /*aOwner*/,
                                             IMultiPlatformGUIBase& aParent)
{
    QWidget* parent = placeOn(aParent);
    fPanel = new TRoundEdgePanel(parent);
    fillParent(fPanel, parent);
}

void TMultiPlatformPanelQt::applySkinColor()
{
    if (auto* p = panel())
        p->setColor(getSkinBackgroundColor());
}

TRoundEdgePanel* TMultiPlatformPanelQt::panel() const
{
    return static_cast<TRoundEdgePanel*>(fPanel.data());
}

QWidget* TMultiPlatformPanelQt::getNativeControl()
{
    return fPanel.data();
}

TMultiPlatformPageQt::TMultiPlatformPageQt() : fPage(new QDialog)
{
    QFont f = fPage->font();
    f.setPointSize(10);
    fPage->setFont(f);
}

TMultiPlatformPageQt::~TMultiPlatformPageQt()
{
    if (QCoreApplication::instance())
        delete fPage.data();
}

void TMultiPlatformPageQt::closePageWindow()
{
    if (fPage)
        fPage->close();
}

void TMultiPlatformPageQt::openPage()
{
    if (fPage && modalDialogsAllowed())
        fPage->show();
}

int TMultiPlatformPageQt::openPageModal()
{
    if (!fPage || !modalDialogsAllowed())
        return kModalResultCancel;
    return fPage->exec();
}

void TMultiPlatformPageQt::setControlText(const std::string& aText)
{
    if (fPage)
        fPage->setWindowTitle(toQString(aText));
}

void TMultiPlatformPageQt::setFormPadding(int aLeft, int aTop, int aRight, int aBottom)
{
    if (!fPage)
        return;
    if (!fPage->layout())
        new QVBoxLayout(fPage);
    fPage->layout()->setContentsMargins(aLeft, aTop, aRight, aBottom);
}

void TMultiPlatformPageQt::setBorderSingle()
{
    if (fPage)
        fPage->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
}

void TMultiPlatformPageQt::setBorderDialog()
{
    if (fPage)
        fPage->setWindowFlags(Qt::Dialog);
}

void TMultiPlatformPageQt::applySkinColor()
{
    setBackgroundColor(fPage, getSkinPanelColor());
}

void TMultiPlatformPageQt::setMinimumSize(double aWidth, double aHeight)
{
    if (fPage)
        fPage->setMinimumSize(roundToPixels(aWidth), roundToPixels(aHeight));
}

QWidget* TMultiPlatformPageQt::getNativeControl()
{
    return fPage.data();
}

} // namespace lamivex

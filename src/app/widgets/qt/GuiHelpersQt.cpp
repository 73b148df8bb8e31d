// Placement, colour, combo-box and event-loop helpers of the Qt pages.
#include "app/widgets/qt/GuiHelpersQt.h"

#include "app/widgets/qt/QtBridge.h"
#include "core/base/Messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace lamivex {

QLabel* copyLabel(const QLabel* aTemplate, QWidget* aParent)
{
    if (!aTemplate)
        return nullptr;
    auto* label = new QLabel(aParent);
    label->move(aTemplate->pos());
    label->setText(aTemplate->text());
    label->setFont(aTemplate->font());
    label->setAlignment(aTemplate->alignment());
    label->setVisible(!aTemplate->isHidden());
    return label;
}

void copyEditProperties(const QLineEdit* aTemplate, QLineEdit* aTarget)
{
    if (!aTemplate || !aTarget)
        return;
    aTarget->move(aTemplate->pos());
    aTarget->setFont(aTemplate->font());
    aTarget->resize(aTemplate->size());
    aTarget->setEnabled(aTemplate->isEnabled());
    aTarget->setText(aTemplate->text());
}

QLineEdit* copyEdit(const QLineEdit* aTemplate, const QString& aName, QWidget* aOwner)
{
    auto* edit = new QLineEdit(aOwner);
    edit->setObjectName(aName);
    copyEditProperties(aTemplate, edit);
    return edit;
}

QCheckBox* copyCheckBox(const QCheckBox* aTemplate, QWidget* aOwner)
{
    if (!aTemplate)
        return nullptr;
    auto* box = new QCheckBox(aOwner);
    box->setGeometry(aTemplate->geometry());
    box->setVisible(!aTemplate->isHidden());
    box->setEnabled(aTemplate->isEnabled());
    box->setText(aTemplate->text());
    box->setChecked(aTemplate->isChecked());
    QFont f = box->font();
    f.setPointSizeF(aTemplate->font().pointSizeF());
    box->setFont(f);
    return box;
}

QFrame* copyPanel(const QFrame* aTemplate)
{
    if (!aTemplate)
        return nullptr;
    auto* panel = new QFrame(aTemplate->parentWidget());
    panel->setGeometry(aTemplate->geometry());
    panel->setEnabled(aTemplate->isEnabled());
    panel->setFrameShape(aTemplate->frameShape());
    panel->setFrameShadow(aTemplate->frameShadow());
    panel->setLineWidth(aTemplate->lineWidth());
    panel->setAutoFillBackground(aTemplate->autoFillBackground());
    panel->setPalette(aTemplate->palette());
    return panel;
}

void moveControlRight(QWidget* aControl, int aDelta)
{
    if (aControl)
        aControl->move(aControl->x() + aDelta, aControl->y());
}

void moveControlUp(QWidget* aControl, int aDelta)
{
    if (aControl)
        aControl->move(aControl->x(), aControl->y() - aDelta);
}

void placeRightOf(QWidget* aReference, QWidget* aControl, int aGap)
{
    if (aReference && aControl)
        aControl->move(aReference->x() + aReference->width() + aGap, aReference->y());
}

void arrangeControlsInRow(const std::vector<QWidget*>& aControls, int aGap)
{
    for (std::size_t i = 1; i < aControls.size(); ++i)
        placeRightOf(aControls[i - 1], aControls[i], aGap);
}

void setControlLeftTop(QWidget* aControl, int aLeft, int aTop)
{
    if (aControl)
        aControl->move(aLeft, aTop);
}

void setControlBounds(QWidget* aControl, int aLeft, int aTop, int aWidth, int aHeight)
{
    if (aControl)
        aControl->setGeometry(aLeft, aTop, aWidth, aHeight);
}

void setParentAndBounds(QWidget* aControl, QWidget* aParent, int aLeft, int aTop, int aWidth, int aHeight)
{
    if (!aControl)
        return;
    aControl->setParent(aParent);
    setControlBounds(aControl, aLeft, aTop, aWidth, aHeight);
    aControl->show();
}

QFrame* createVerticalLine(int aX, QWidget* aParent)
{
    auto* line = new QFrame(aParent);
    line->setFrameShape(QFrame::VLine);
    line->setGeometry(aX, 0, 1, aParent ? aParent->height() : 0);
    return line;
}

void setFontColor(QWidget* aControl, TColorValue aColor)
{
    if (!aControl)
        return;
    QPalette p = aControl->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, toQColor(aColor));
    aControl->setPalette(p);
}

void setFontHighlighted(QWidget* aControl, bool aFlag)
{
    setFontColor(aControl, getHighlightFontColor(aFlag));
}

void adjustComboDropDownWidth(QComboBox* aCombo)
{
    if (!aCombo)
        return;
    const QFontMetrics metrics(aCombo->font());
    int widest = 0;
    for (int i = 0; i < aCombo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(aCombo->itemText(i)));
    if (widest > aCombo->width())
        aCombo->view()->setMinimumWidth(widest + 24);
}

int comboDropDownWidth(QComboBox* aCombo)
{
    return aCombo ? aCombo->view()->minimumWidth() : 0;
}

int lineEditWidthFor(const QLineEdit* aEdit, const QString& aSample)
{
    if (!aEdit)
        return 0;
    const QFontMetrics metrics(aEdit->font());
    const QMargins margins = aEdit->textMargins();
    // QLineEdit keeps a horizontal margin of 2 pixels on each side of its text.
    const int text = metrics.horizontalAdvance(aSample) + margins.left() + margins.right() + 4 +
                     metrics.horizontalAdvance(QLatin1Char(' '));
    QStyleOptionFrame option;
    option.initFrom(aEdit);
    option.lineWidth =
        aEdit->hasFrame() ? aEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, aEdit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize size =
        aEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, metrics.height()), aEdit);
    return size.width();
}

int getScreenDpi()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;
}

void processMessages()
{
    QCoreApplication::processEvents();
}

void dropQueuedFirstReplot(QObject* aNewPlot)
{
    if (aNewPlot)
        QCoreApplication::removePostedEvents(aNewPlot, QEvent::MetaCall);
}

void vclPreventButtonDoubleClick(QAbstractButton* aButton, std::function<void()> aProc)
{
    if (!aButton)
        return;
    QObject::connect(aButton, &QAbstractButton::clicked, aButton, [aButton, proc = std::move(aProc)] {
        if (!aButton->isEnabled())
            return;
        aButton->setEnabled(false);
        // Qt's signal delivery is not exception-safe: an error of the action
        // ends here, is logged, and the button is enabled again.
        try {
            if (proc)
                proc();
        } catch (const std::exception& e) {
            sendLogMessage(logLevelError, std::string("button action failed: ") + e.what());
        } catch (...) {
            sendLogMessage(logLevelError, "button action failed");
        }
        aButton->setEnabled(true);
    });
}

void vclPreventButtonWithSenderDoubleClick(QAbstractButton* aButton, std::function<void(QObject*)> aProc)
{
    vclPreventButtonDoubleClick(aButton, [aButton, proc = std::move(aProc)] {
        if (proc)
            proc(aButton);
    });
}

std::string getExeName()
{
    return fromQString(QCoreApplication::applicationFilePath());
}

} // namespace lamivex

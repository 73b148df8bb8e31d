// Qt sides of the number and unit edits.
#include "app/widgets/qt/NumberEditQt.h"

#include "app/widgets/qt/QtBridge.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace lamivex {

namespace {

// The character a key press types, as the key filter sees it; 0 for keys
// that type nothing (cursor keys, Delete, Return, Tab, Escape ...).
char32_t typedCharacter(const QKeyEvent& aEvent, bool aCtrl)
{
    // Tested before Ctrl, so Ctrl+Backspace also reports 8.
    if (aEvent.key() == Qt::Key_Backspace)
        return 8;
    // Letters become the classic control codes, counted from A = 1: Ctrl+C gives 3 and Ctrl+V
    // gives 22. Other Ctrl combinations give 0 and so go to the edit without being filtered.
    if (aCtrl) {
        const int key = aEvent.key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char32_t>(key - Qt::Key_A + 1);
        return 0;
    }
    const QString text = aEvent.text();
    if (text.isEmpty())
        return 0;
    // UCS-4 delivers a character beyond the 16-bit range as one value instead of half a surrogate
    // pair.
    const char32_t c = text.toUcs4().value(0);
    // Some keys do carry text: Return is 13, Tab 9, Escape 27 and Delete 0x7F. They count as
    // typing nothing.
    return c < 0x20 || c == 0x7F ? 0 : c;
}

} // namespace

TDecimalEditQtGui::TDecimalEditQtGui(QWidget* aParent) : fEdit(new QLineEdit(aParent))
{
    fEdit->setText(QStringLiteral("1"));
    fEdit->installEventFilter(this);
    // textChanged also fires for setText, so setContent reaches DoChange as typing does whenever
    // the text really changes. The initial "1" is set before this connection and reports nothing.
    connect(fEdit, &QLineEdit::textChanged, this, [this] {
        if (fLogic)
            fLogic->DoChange();
    });
}

TDecimalEditQtGui::~TDecimalEditQtGui()
{
    // Only the filter is removed; the line edit stays with its parent widget.
    if (fEdit)
        fEdit->removeEventFilter(this);
}

bool TDecimalEditQtGui::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A line edit being destroyed is a plain QWidget by now: its last focus
    // change must not reach the logic.
    auto* line = qobject_cast<QLineEdit*>(aWatched);
    // Until setLogicClass has been called, events pass through untouched.
    if (!line || !fLogic || line != fEdit.data())
        return false;
    switch (aEvent->type()) {
    case QEvent::FocusIn:
        // Focus events are only reported. The function still returns false for them, because the
        // line edit needs them for its cursor and selection.
        fLogic->DoEnter();
        break;
    case QEvent::FocusOut:
        fLogic->DoExit();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(aEvent);
        // Stored before KeyPress runs, so that isCtrlKeyDown answers for the key being handled. It
        // changes on key presses only, not when Ctrl is released.
        fCtrlDown = key->modifiers().testFlag(Qt::ControlModifier);
        char32_t c = typedCharacter(*key, fCtrlDown);
        if (c == 0)
            return false;
        // KeyPress can change c, and setting it to 0 refuses the key. Any other value lets the
        // original event through, so putting a different character into c does not alter what is
        // typed.
        fLogic->KeyPress(c);
        return c == 0; // refused: the edit never sees the key
    }
    default:
        break;
    }
    return false;
}

std::string TDecimalEditQtGui::getContent()
{
    return fEdit ? fromQString(fEdit->text()) : std::string();
}

void TDecimalEditQtGui::setContent(const std::string& aTxt)
{
    if (!fEdit)
        return;
    fEdit->setText(toQString(aTxt));
    // A number longer than a narrow edit shows its leading digits, not its
    // last ones.
    fEdit->setCursorPosition(0);
}

void TDecimalEditQtGui::setEnabled(bool aValue)
{
    if (fEdit)
        fEdit->setEnabled(aValue);
}

void TDecimalEditQtGui::setPosition(int aLeft, int aTop, int aWidth)
{
    if (!fEdit)
        return;
    fEdit->move(aLeft, aTop);
    fEdit->resize(aWidth, fEdit->height());
    // The minimum keeps a layout from making the edit narrower than asked; it may still become
    // wider.
    fEdit->setMinimumWidth(aWidth);
}

void TDecimalEditQtGui::setVisibility(bool aValue)
{
    if (fEdit)
        fEdit->setVisible(aValue);
}

void TDecimalEditQtGui::setColor(std::uint32_t aCol)
{
    if (!fEdit)
        return;
    // Works on a copy of the palette and changes only the text role, leaving background and
    // selection colours as they were.
    QPalette p = fEdit->palette();
    p.setColor(QPalette::Text, toQColor(aCol));
    fEdit->setPalette(p);
}

void TDecimalEditQtGui::moveLeft(int aDiff)
{
    if (fEdit)
        fEdit->move(fEdit->x() - aDiff, fEdit->y());
}

void TDecimalEditQtGui::moveUp(int aDiff)
{
    if (fEdit)
        fEdit->move(fEdit->x(), fEdit->y() - aDiff);
}

bool TDecimalEditQtGui::isVisible()
{
    // isHidden looks at the control's own state, whereas QWidget::isVisible would also be false
    // whenever the window around it is not on screen.
    return fEdit && !fEdit->isHidden();
}

void TDecimalEditQtGui::setFontSize(int aSize)
{
    if (!fEdit)
        return;
    QFont f = fEdit->font();
    f.setPointSize(aSize);
    fEdit->setFont(f);
}

void TDecimalEditQtGui::setWidth(int aWidth)
{
    if (fEdit)
        fEdit->resize(aWidth, fEdit->height());
}

int TDecimalEditQtGui::getWidth()
{
    return fEdit ? fEdit->width() : 0;
}

void TDecimalEditQtGui::setHint(const std::string& aHint)
{
    if (fEdit)
        fEdit->setToolTip(toQString(aHint));
}

// The selector is created on the frame, so fPanel must stay declared before fCombo: members are
// initialised in declaration order.
TUnitEditQtGui::TUnitEditQtGui(QWidget* aOwner) : fPanel(new QFrame(aOwner)), fCombo(new QComboBox(fPanel))
{
    fPanel->setFrameShape(QFrame::NoFrame);
    fPanel->resize(145, 24);
    auto* row = new QHBoxLayout(fPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(fCombo);
    fCombo->setFixedWidth(51);
    fCombo->setEditable(false);
    // activated is emitted for a choice by the user, not for setCurrentIndex, so setComboIndex and
    // setUnitItems do not run the select handler.
    connect(fCombo, &QComboBox::activated, this, [this] {
        if (fOnSelect)
            fOnSelect();
    });
}

TUnitEditQtGui::~TUnitEditQtGui() = default;

void TUnitEditQtGui::addValueEdit(QLineEdit* aEdit)
{
    // The cast relies on the QHBoxLayout installed by the constructor. Index 0 puts the value edit
    // before the selector, and stretch 1 gives it the remaining width: 145 - 51 - 6 = 88 at the
    // initial sizes.
    if (fPanel && aEdit)
        static_cast<QHBoxLayout*>(fPanel->layout())->insertWidget(0, aEdit, 1);
}

void TUnitEditQtGui::setUnitItems(const std::vector<std::string>& aItems)
{
    if (!fCombo)
        return;
    // Clearing drops the current choice. The first item added then becomes current, so a caller
    // that wants another unit has to set the index afterwards; an empty list leaves -1.
    fCombo->clear();
    for (const auto& item : aItems)
        fCombo->addItem(toQString(item));
}

std::vector<std::string> TUnitEditQtGui::getUnitItems()
{
    std::vector<std::string> items;
    if (fCombo)
        for (int i = 0; i < fCombo->count(); ++i)
            items.push_back(fromQString(fCombo->itemText(i)));
    return items;
}

int TUnitEditQtGui::getComboIndex()
{
    return fCombo ? fCombo->currentIndex() : -1;
}

void TUnitEditQtGui::setComboIndex(int aIndex)
{
    if (fCombo)
        fCombo->setCurrentIndex(aIndex);
}

void TUnitEditQtGui::setSelectorWidth(int aWidth)
{
    if (fCombo)
        fCombo->setFixedWidth(aWidth);
}

int TUnitEditQtGui::getScreenDpi()
{
    QScreen* screen = fPanel ? fPanel->screen() : nullptr;
    // The fraction is cut off, and 96 stands in when the frame or its screen is gone.
    return screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
}

void TUnitEditQtGui::setPosition(int aLeft, int aTop, int aWidth)
{
    if (!fPanel)
        return;
    fPanel->move(aLeft, aTop);
    fPanel->resize(aWidth, fPanel->height());
    fPanel->setMinimumWidth(aWidth);
}

int TUnitEditQtGui::getLeft()
{
    return fPanel ? fPanel->x() : 0;
}
int TUnitEditQtGui::getTop()
{
    return fPanel ? fPanel->y() : 0;
}
bool TUnitEditQtGui::isVisible()
{
    return fPanel && !fPanel->isHidden();
}

void TUnitEditQtGui::setVisibility(bool aVis)
{
    if (fPanel)
        fPanel->setVisible(aVis);
}

void TUnitEditQtGui::bringToFront()
{
    if (fPanel)
        fPanel->raise();
}

void TUnitEditQtGui::moveLeft(int aValue)
{
    if (fPanel)
        fPanel->move(fPanel->x() - aValue, fPanel->y());
}

void TUnitEditQtGui::setEnabled(bool aValue)
{
    // The selector is set on its own as well as through the frame. The value edit follows the
    // frame, since Qt disables children with their parent.
    if (fCombo)
        fCombo->setEnabled(aValue);
    if (fPanel)
        fPanel->setEnabled(aValue);
}

void TUnitEditQtGui::setSelectorFontSize(int aSize)
{
    if (!fCombo)
        return;
    QFont f = fCombo->font();
    f.setPointSize(aSize);
    fCombo->setFont(f);
}

std::unique_ptr<TFloatEditComp> createFloatEdit(QWidget* aParent, int aLeft, int aTop, int aWidth,
                                                double aValue)
{
    // The component receives the GUI object, while the line edit itself belongs to aParent.
    auto edit = std::make_unique<TFloatEditComp>(std::make_unique<TDecimalEditQtGui>(aParent));
    edit->setPosition(aLeft, aTop, aWidth);
    edit->setValue(aValue);
    return edit;
}

std::unique_ptr<TIntegerEditComp> createIntegerEdit(QWidget* aParent, int aLeft, int aTop, int aWidth)
{
    auto edit = std::make_unique<TIntegerEditComp>(std::make_unique<TDecimalEditQtGui>(aParent));
    edit->setPosition(aLeft, aTop, aWidth);
    return edit;
}

namespace {

// Builds the frame first, then the value edit inside it, and last the component that receives
// both. The raw pointers are needed because gui and valueGui are empty once moved; the objects
// they pointed to stay at the same address.
template <class T> std::unique_ptr<T> createUnitEdit(QWidget* aOwner, int aLeft, int aTop, int aWidth)
{
    auto gui = std::make_unique<TUnitEditQtGui>(aOwner);
    TUnitEditQtGui* guiRef = gui.get();
    auto valueGui = std::make_unique<TDecimalEditQtGui>(guiRef->panel());
    guiRef->addValueEdit(valueGui->edit());
    auto edit = std::make_unique<T>(std::move(gui), std::make_unique<TFloatEditComp>(std::move(valueGui)));
    T* editRef = edit.get();
    // Set only now because the handler needs the finished component. editRef stays valid when the
    // unique_ptr is returned, as only ownership moves.
    guiRef->setSelectHandler([editRef] { editRef->unitComboSelect(); });
    edit->setPosition(aLeft, aTop, aWidth);
    // A child created on an owner that is already on screen stays hidden until it is shown.
    guiRef->panel()->show();
    return edit;
}

} // namespace

// The six routines differ only in the component type they pass on; o, l, t and w are owner, left,
// top and width.
std::unique_ptr<TUnitEditLoad> createLoadEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditLoad>(o, l, t, w);
}
std::unique_ptr<TUnitEditSpeed> createSpeedEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditSpeed>(o, l, t, w);
}
std::unique_ptr<TUnitEditStress> createStressEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditStress>(o, l, t, w);
}
std::unique_ptr<TUnitEditMeter> createMeterEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditMeter>(o, l, t, w);
}
std::unique_ptr<TUnitEditEnergy> createEnergyEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditEnergy>(o, l, t, w);
}
std::unique_ptr<TUnitEditArea> createAreaEdit(QWidget* o, int l, int t, int w)
{
    return createUnitEdit<TUnitEditArea>(o, l, t, w);
}

QFrame* unitEditPanel(TUnitEditComp& aEdit)
{
    // The cast gives null for a component with another kind of GUI, and panel() gives null once
    // the frame is destroyed, so callers must test the result.
    auto* gui = dynamic_cast<TUnitEditQtGui*>(&aEdit.getGui());
    return gui ? gui->panel() : nullptr;
}

QComboBox* unitEditCombo(TUnitEditComp& aEdit)
{
    auto* gui = dynamic_cast<TUnitEditQtGui*>(&aEdit.getGui());
    return gui ? gui->combo() : nullptr;
}

QLineEdit* numberEditLine(TDecimalEditComp& aEdit)
{
    // Null for a GUI that is not a TDecimalEditQtGui or whose line edit is gone. The pointer stays
    // owned by the widget's parent, so callers must not delete it.
    auto* gui = dynamic_cast<TDecimalEditQtGui*>(&aEdit.getGui());
    return gui ? gui->edit() : nullptr;
}

} // namespace lamivex

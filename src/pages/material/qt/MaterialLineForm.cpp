/*
 * Builds one input line of the material page and keeps its widgets and the line's values in step.
 * User input goes from a widget signal or decimalEditLeaved to the setters of TMaterialPageLine,
 * and in some cases on to the caller. Values come back through the show and set methods, which
 * write to the widgets. The fShowing flag keeps such a write to the use box from being taken for a
 * click. Captions are entries of the row rather than widgets, so their text and visibility are
 * changed through the index that addCaption returned.
 */
#include "pages/material/qt/MaterialLineForm.h"

#include "app/widgets/qt/NumberEditQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "core/base/NumberText.h"
#include "pages/material/qt/PoissonRatioPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QToolTip>

#include <vector>

namespace lamivex {

namespace {

// Gives the Qt line edit inside a decimal edit, or null when the edit is missing or its GUI is not
// the Qt one. The result is a plain pointer that stays owned elsewhere.
QLineEdit* lineEditOf(const std::unique_ptr<TFloatEditComp>& aEdit)
{
    auto* gui = aEdit ? dynamic_cast<TDecimalEditQtGui*>(&aEdit->getGui()) : nullptr;
    return gui ? gui->edit() : nullptr;
}

QLabel* label(QWidget* aParent, const char* aText, int aWidth = -1)
{
    auto* l = new QLabel(QString::fromUtf8(aText), aParent);
    if (aWidth > 0)
        l->setFixedWidth(aWidth);
    return l;
}

// The row of a line. Its captions ("E:", "GPa", "in x:", the unit, ...) and
// the ratio symbol are drawn by the row where a label or the picture would
// sit instead of being widgets: every widget of the 16 lines costs again
// each time the page is shown and painted.
class TMaterialRow : public QFrame {
public:
    explicit TMaterialRow(QWidget* aParent) : QFrame(aParent) {}

    // Reserves the room of a label with aText as the next item of aLayout
    // and answers its index. The layout puts no spacing beside a spacer, so
    // the room holds the spacing that follows the label.
    // aWidth > 0 is the width of a fixed-width label.
    int addCaption(QHBoxLayout* aLayout, const char* aText, const char* aToolTip = "", int aWidth = -1)
    {
        // The layout takes ownership of the spacer; the caption keeps only a pointer, to resize it
        // and to read where the layout has put it.
        auto* room = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        aLayout->addItem(room);
        fCaptions.push_back({room, QString::fromUtf8(aText), QString::fromUtf8(aToolTip), aLayout, aWidth});
        // Sizing reads the spacing of aLayout, so setSpacing has to be called before the first
        // caption is added.
        sizeCaption(fCaptions.back());
        return static_cast<int>(fCaptions.size()) - 1;
    }
    // The ratio symbol with the room of its picture.
    void addRatioPicture(QHBoxLayout* aLayout, const char* aToolTip)
    {
        // The fixed width makes the room independent of the empty text, so the picture flag can be
        // set afterwards without sizing again.
        addCaption(aLayout, "", aToolTip, TPoissonRatioPicture::kWidth);
        fCaptions.back().picture = true;
    }
    void setCaptionText(int aIndex, const QString& aText)
    {
        // An index that addCaption did not return makes at() throw.
        Caption& c = fCaptions.at(static_cast<std::size_t>(aIndex));
        c.text = aText;
        sizeCaption(c);
        // A layout does not notice changeSize on its spacer, so without invalidate the items after
        // it would keep their old places.
        if (layout())
            layout()->invalidate();
        update();
    }
    // A hidden caption takes no room, as a hidden label.
    void hideCaption(int aIndex)
    {
        // There is no way back: no method of the row sets shown to true again.
        Caption& c = fCaptions.at(static_cast<std::size_t>(aIndex));
        c.shown = false;
        sizeCaption(c);
        if (layout())
            layout()->invalidate();
        update();
    }

protected:
    void paintEvent(QPaintEvent* aEvent) override
    {
        // The frame is painted first so that the captions lie on top of it.
        QFrame::paintEvent(aEvent);
        QPainter painter(this);
        for (const Caption& c : fCaptions) {
            if (!c.shown)
                continue;
            const QRect r = textRect(c);
            if (c.picture) {
                // Centred in its room, as the layout places a fixed-size widget.
                painter.save();
                TPoissonRatioPicture::draw(
                    painter, QPoint(r.x(), r.y() + (r.height() - TPoissonRatioPicture::kHeight) / 2));
                painter.restore();
            } else {
                // As a label draws its text, within its width when that is fixed.
                painter.save();
                // The clip is set between save and restore, so that it cannot cut off the captions
                // drawn after this one.
                if (c.fixedWidth > 0)
                    painter.setClipRect(r);
                style()->drawItemText(&painter, r,
                                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, palette(),
                                      isEnabled(), c.text, QPalette::WindowText);
                painter.restore();
            }
        }
    }
    bool event(QEvent* aEvent) override
    {
        // Captions are not widgets and get no tool tip events of their own, so the row finds the
        // one under the mouse. When none with a tip is hit, the event goes on to QFrame.
        if (aEvent->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(aEvent);
            for (const Caption& c : fCaptions)
                if (c.shown && !c.toolTip.isEmpty() && textRect(c).contains(help->pos())) {
                    QToolTip::showText(help->globalPos(), c.toolTip, this, textRect(c));
                    return true;
                }
        }
        return QFrame::event(aEvent);
    }
    void changeEvent(QEvent* aEvent) override
    {
        QFrame::changeEvent(aEvent);
        // The natural size of a caption depends on font and style, so the rooms are measured again
        // after either changes.
        if (aEvent->type() == QEvent::FontChange || aEvent->type() == QEvent::StyleChange) {
            for (Caption& c : fCaptions)
                sizeCaption(c);
            if (layout())
                layout()->invalidate();
        }
    }

private:
    // One drawn caption: its room in the layout and what to paint there. fixedWidth counts only
    // when above 0, and with picture set the ratio symbol is drawn instead of text.
    struct Caption {
        QSpacerItem* room;
        QString text;
        QString toolTip;
        QHBoxLayout* layout;
        int fixedWidth = -1;
        bool shown = true;
        bool picture = false;
    };
    // The room without the spacing included at its right end: a room 28 wide with spacing 6 leaves
    // 22 for the text. A hidden caption has a room of width 0, which would give a negative width,
    // so callers test shown first.
    static QRect textRect(const Caption& aCaption)
    {
        QRect r = aCaption.room->geometry();
        r.setWidth(r.width() - aCaption.layout->spacing());
        return r;
    }
    void sizeCaption(Caption& aCaption)
    {
        if (!aCaption.shown) {
            aCaption.room->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            return;
        }
        const int spacing = aCaption.layout->spacing();
        // The unit of the thickness, fixed at 22, gets 22 + 6 = 28. Its height of 0 is only a
        // minimum, as the Minimum policy lets the room grow to the height of the row.
        if (aCaption.fixedWidth > 0) {
            aCaption.room->changeSize(aCaption.fixedWidth + spacing, 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum);
            return;
        }
        // The size a label of the row would ask for.
        QLabel probe(aCaption.text, this);
        const QSize hint = probe.sizeHint();
        aCaption.room->changeSize(hint.width() + spacing, hint.height(), QSizePolicy::Fixed,
                                  QSizePolicy::Minimum);
    }
    // Entries are only appended, so an index from addCaption stays valid for the life of the row.
    std::vector<Caption> fCaptions;
};

} // namespace

TMaterialLineInputForm::TMaterialLineInputForm(QWidget* aParent)
{
    auto* row = new TMaterialRow(aParent);
    fRow = row;
    row->setObjectName("materialLine");
    row->setFixedHeight(29);
    row->setMinimumWidth(869);
    // Needed for setLineColor: without it the Window colour of the palette would not be painted.
    row->setAutoFillBackground(true);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(2, 2, 4, 2);
    lay->setSpacing(6);

    fUse = new QCheckBox(row);
    fName = label(row, "layer 1:", 72);
    fNyEdit = createFloatEdit(row, 0, 0, 47, 0.208);
    // Keeps the ratio above zero and at most 0.5, the value of an incompressible material.
    fNyEdit->setMinMaxValues(0.0001, 0.5);
    // The numbers 1, 2 and 3 passed to setCaller here and below have to match the cases in
    // decimalEditLeaved.
    fNyEdit->setCaller(this, 1);
    fSelect = new QRadioButton(row);
    // Makes it a plain two-state button that showLayerSelection can set and clear; choosing
    // between lines is left to the caller.
    fSelect->setAutoExclusive(false);
    fEmodEdit = createFloatEdit(row, 0, 0, 57, 82);
    fEmodEdit->setCaller(this, 2);
    fMaterials = new QComboBox(row);
    // At least as wide as designed, and as its longest material name.
    fMaterials->setMinimumWidth(150);
    // With the Fixed policy the box takes its size hint, and AdjustToContents lets that hint
    // follow the names filled in by materialsChanged.
    fMaterials->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fMaterials->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fHeightEdit = createFloatEdit(row, 0, 0, 47, 5);
    fHeightEdit->setMinMaxValues(0.000001, 9999999);
    fHeightEdit->setCaller(this, 3);
    fInX = new QLineEdit("0", row);
    fInX->setToolTip("intrinsic stress in x");
    fInY = new QLineEdit("0", row);
    fInY->setToolTip("intrinsic stress in y");
    for (QLineEdit* e : {fInX, fInY})
        e->setFixedWidth(50);
    fMore = new QPushButton("more", row);
    fMore->setToolTip("set more intrinsic stress components");
    fMore->setFixedWidth(41);
    fMore->setEnabled(false);

    // The order of these calls is the order on screen, left to right, for widgets and captions
    // alike.
    lay->addWidget(fUse);
    lay->addWidget(fName);
    row->addRatioPicture(lay, "Poisson's ratio");
    lay->addWidget(lineEditOf(fNyEdit));
    lay->addWidget(fSelect);
    row->addCaption(lay, "E:", "Young's modulus");
    lay->addWidget(lineEditOf(fEmodEdit));
    row->addCaption(lay, "GPa");
    lay->addWidget(fMaterials);
    // The indices of this caption and its unit are kept because both are hidden for the substrate
    // and the unit text can change.
    fHCaption = row->addCaption(lay, "h:");
    lay->addWidget(lineEditOf(fHeightEdit));
    fHUnit = row->addCaption(lay, "µm", "", 22);
    row->addCaption(lay, "in x:");
    lay->addWidget(fInX);
    row->addCaption(lay, "GPa");
    row->addCaption(lay, "in y:");
    lay->addWidget(fInY);
    row->addCaption(lay, "GPa");
    lay->addWidget(fMore);
    lay->addStretch(1);
    // Stays disabled until enableInputs finds the line in use and its selection possible.
    fSelect->setEnabled(false);
    fMaterials->setEnabled(false);

    // toggled runs for a click and for a change from code alike.
    QObject::connect(fUse, &QCheckBox::toggled, row, [this](bool aChecked) {
        // A change made by setLayerUsageDesign is only shown and must not be reported back as
        // input.
        if (!fShowing)
            useBoxChanged(aChecked);
    });
    // clicked is not emitted by setChecked, so showLayerSelection needs no guard like fShowing.
    QObject::connect(fSelect, &QRadioButton::clicked, row, [this] {
        if (auto* caller = getCaller())
            caller->selectLayer(getLineIndex(), false);
    });
}

TMaterialLineInputForm::~TMaterialLineInputForm() = default;

QLineEdit* TMaterialLineInputForm::nyEdit() const
{
    return lineEditOf(fNyEdit);
}
QLineEdit* TMaterialLineInputForm::emodEdit() const
{
    return lineEditOf(fEmodEdit);
}
QLineEdit* TMaterialLineInputForm::heightEdit() const
{
    return lineEditOf(fHeightEdit);
}

// Passes the new usage to the line before the caller checks whether the layer selection still
// fits.
void TMaterialLineInputForm::useBoxChanged(bool aChecked)
{
    setUseLayerValue(aChecked);
    if (auto* caller = getCaller())
        caller->checkLayerSelectionAfterEnableDisable(getLineIndex(), aChecked);
}

// Takes over the value of the edit with number aIdx. Only a new thickness is also reported to the
// caller, and an unknown number is ignored.
void TMaterialLineInputForm::decimalEditLeaved(int aIdx)
{
    switch (aIdx) {
    case 1:
        setNyValue(fNyEdit->getValue());
        break;
    case 2:
        setEmodValueInGigaPascal(fEmodEdit->getValue());
        break;
    case 3:
        setThicknessValueInMicroMeter(fHeightEdit->getValue());
        if (auto* caller = getCaller())
            caller->heightWasChanged();
        break;
    default:
        break;
    }
}

void TMaterialLineInputForm::disableAllInputs()
{
    TMaterialPageLine::disableAllInputs();
    // Makes enableInputs return at once from now on, so a later setLayerUsageDesign can still
    // change the tick but opens no input.
    fAllDisabled = true;
    fUse->setEnabled(false);
    fNyEdit->setEnabled(false);
    fEmodEdit->setEnabled(false);
    fHeightEdit->setEnabled(false);
    fSelect->setEnabled(false);
    fMaterials->setEnabled(false);
    fInX->setEnabled(false);
    fInY->setEnabled(false);
}

// Opens or closes the inputs to match the usage. The use box is left out, so that an unused line
// can be switched on again. With aUse true but no selection possible, the edits open and the radio
// button stays disabled.
void TMaterialLineInputForm::enableInputs(bool aUse)
{
    if (fAllDisabled)
        return;
    fNyEdit->setEnabled(aUse);
    fEmodEdit->setEnabled(aUse);
    fHeightEdit->setEnabled(aUse);
    fInX->setEnabled(aUse);
    fInY->setEnabled(aUse);
    fSelect->setEnabled(aUse && isLayerSelectionPossible());
}

void TMaterialLineInputForm::updateNameView(const std::string& aName)
{
    TMaterialPageLine::updateNameView(aName);
    fName->setText(QString::fromStdString(aName));
}

void TMaterialLineInputForm::setLineColor(std::uint32_t aColor)
{
    TMaterialPageLine::setLineColor(aColor);
    // Changes a copy of the palette in the Window role only, so the other colours of the row stay
    // as they are.
    QPalette pal = fRow->palette();
    pal.setColor(QPalette::Window, toQColor(aColor));
    fRow->setPalette(pal);
}

void TMaterialLineInputForm::setLayerVisibility(bool aVisible)
{
    TMaterialPageLine::setLayerVisibility(aVisible);
    fRow->setVisible(aVisible);
}

void TMaterialLineInputForm::setThicknessCaption(const std::string& aCaption)
{
    TMaterialPageLine::setThicknessCaption(aCaption);
    // The cast holds because the constructor always creates fRow as a TMaterialRow. The unit has a
    // fixed width, so a longer text is clipped and nothing in the row moves.
    static_cast<TMaterialRow*>(fRow.data())->setCaptionText(fHUnit, QString::fromStdString(aCaption));
}

void TMaterialLineInputForm::showThicknessValue(double aValue)
{
    fHeightEdit->setValue(aValue);
}

void TMaterialLineInputForm::setLayerUsageDesign(bool aUse)
{
    // setChecked emits toggled before it returns, so the flag has to be up around exactly this
    // call.
    fShowing = true;
    fUse->setChecked(aUse);
    fShowing = false;
    // Called directly because toggled is not emitted when the tick already has the wanted state,
    // and is ignored here when it is.
    enableInputs(aUse);
}

void TMaterialLineInputForm::showLayerSelection(bool aSelected)
{
    fSelect->setChecked(aSelected);
}

void TMaterialLineInputForm::showEmodValue(double aValue)
{
    fEmodEdit->setValue(aValue);
}

void TMaterialLineInputForm::showNyValue(double aValue)
{
    fNyEdit->setValue(aValue);
}

void TMaterialLineInputForm::showIntrinsicXXValue(double aValue)
{
    fInX->setText(QString::fromStdString(formatFloatGeneral(aValue)));
}

void TMaterialLineInputForm::showIntrinsicYYValue(double aValue)
{
    fInY->setText(QString::fromStdString(formatFloatGeneral(aValue)));
}

void TMaterialLineInputForm::hideUsageForSubstrate()
{
    fUse->setVisible(false);
}

// Only stops the user: enableInputs does not touch the box, and setLayerUsageDesign can still
// change its tick.
void TMaterialLineInputForm::disableUsage()
{
    fUse->setEnabled(false);
}

void TMaterialLineInputForm::hideThicknessForSubstrate()
{
    auto* row = static_cast<TMaterialRow*>(fRow.data());
    // Caption and unit are drawn by the row and go through hideCaption, while the edit is a real
    // widget. A unit text set later is stored but still takes no room.
    row->hideCaption(fHCaption);
    row->hideCaption(fHUnit);
    heightEdit()->setVisible(false);
}

void TMaterialLineInputForm::materialsChanged()
{
    // Setting the index from code runs no reaction.
    const QSignalBlocker block(fMaterials);
    // Emptied first, as otherwise each call would append the names again.
    fMaterials->clear();
    for (int i = 0; i < getMaterialCount(); ++i)
        fMaterials->addItem(QString::fromStdString(getMaterialName(i)));
    // Has to follow the filling, since an index can only be selected once its item exists. An
    // index of -1 leaves nothing selected and the tool tip empty.
    fMaterials->setCurrentIndex(getSelectedMaterialIndex());
    fMaterials->setToolTip(fMaterials->currentText());
}

} // namespace lamivex

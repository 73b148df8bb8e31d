/*
 * Puts a Qt face on TChooseColorLogic, which holds the selected colour scheme. A click on a scheme
 * goes to the logic first, and mirrorLogic then copies the logic's state back to the radio
 * buttons; loading and selecting by constant take the same way. The buttons are never read as
 * state, so new code that changes the selection in fLogic must also end in mirrorLogic. The
 * settings and fold buttons pass their clicks to the logic too, and the user-defined one also
 * opens the project settings.
 */
#include "views/common/qt/ColorChooserForm.h"

#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// A small settings picture: three sliders.
QIcon settingsIcon()
{
    // The size equals the icon size given to the settings buttons, so the picture is not scaled.
    QPixmap pm(33, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    // The tracks lie at y 4, 8 and 12, and the knobs start at x 9, 16 and 23, which gives a
    // falling diagonal.
    for (int i = 0; i < 3; ++i) {
        const int y = 4 + 4 * i;
        p.drawLine(6, y, 27, y);
        p.fillRect(9 + 7 * i, y - 1, 3, 3, QColor(40, 90, 170));
    }
    return QIcon(pm);
}

// The fold picture: a small triangle pointing up.
QIcon foldIcon()
{
    QPixmap pm(8, 8);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygon({QPoint(0, 6), QPoint(7, 6), QPoint(4, 1)}));
    return QIcon(pm);
}

QToolButton* imageButton(QWidget* parent, const QIcon& icon, const QSize& size, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setIcon(icon);
    b->setIconSize(size);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(hint);
    return b;
}

} // namespace

TChooseColorForm::TChooseColorForm(QWidget* parent) : QWidget(parent)
{
    using B = TChooseColorLogic;
    fGroupBox = new QGroupBox("colors", this);
    fGroupBox->setMinimumSize(169, 103);
    // A child widget does not paint its palette's window colour by itself; without this the white
    // set below would have no effect.
    fGroupBox->setAutoFillBackground(true);
    QPalette pal = fGroupBox->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fGroupBox->setPalette(pal);

    // The position in this list is the button's number in TChooseColorLogic::Button, as the loop
    // casts the index. A reordered enum needs the captions reordered with it.
    const char* captions[B::kButtonCount] = {"gray", "col 1", "col 2", "rainbow color", "user defined"};
    for (int b = 0; b < B::kButtonCount; ++b) {
        fButtons[b] = new QRadioButton(captions[b], fGroupBox);
        // clicked is not emitted by setChecked, so mirrorLogic cannot come back in here. The index
        // is captured by value because the loop variable is gone by the time of a click.
        connect(fButtons[b], &QRadioButton::clicked, this,
                [this, b] { buttonClicked(static_cast<B::Button>(b)); });
    }
    fUserColorImage = imageButton(fGroupBox, settingsIcon(), QSize(33, 17), "open settings");
    fBoundaryLabel = new QLabel("boundaries:", fGroupBox);
    fBoundaryImage = imageButton(fGroupBox, settingsIcon(), QSize(33, 17), "open boundary settings");
    fFoldImage = imageButton(fGroupBox, foldIcon(), QSize(8, 8), QString());
    connect(fUserColorImage, &QToolButton::clicked, this, [this] { userColorClicked(); });
    connect(fBoundaryImage, &QToolButton::clicked, this, [this] { boundaryClicked(); });
    connect(fFoldImage, &QToolButton::clicked, this, [this] { fLogic.colorFoldImageClicked(); });

    auto* grid = new QGridLayout(fGroupBox);
    grid->setContentsMargins(8, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(fButtons[B::kGray], 0, 0);
    grid->addWidget(fButtons[B::kColor1], 0, 1);
    grid->addWidget(fButtons[B::kColor2], 0, 2);
    grid->addWidget(fFoldImage, 0, 3, Qt::AlignRight | Qt::AlignTop);
    // The rainbow button spans the three scheme columns, while the two settings buttons below
    // share column 2 and so line up under each other.
    grid->addWidget(fButtons[B::kRainbow], 1, 0, 1, 3);
    grid->addWidget(fButtons[B::kUser], 2, 0, 1, 2);
    grid->addWidget(fUserColorImage, 2, 2, Qt::AlignLeft);
    grid->addWidget(fBoundaryLabel, 3, 0, 1, 2);
    grid->addWidget(fBoundaryImage, 3, 2, Qt::AlignLeft);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fGroupBox);
    // The logic's initial state decides which button starts checked.
    mirrorLogic();
}

// This only hides parts: a later call with false does not bring a hidden row or button back.
void TChooseColorForm::createPage(bool aNoColorBoundaries, bool aNoSettings)
{
    if (aNoSettings) {
        fButtons[TChooseColorLogic::kUser]->hide();
        fUserColorImage->hide();
    }
    if (aNoColorBoundaries) {
        fBoundaryLabel->hide();
        fBoundaryImage->hide();
        // Hidden widgets take no room in the layout, but the minimum of 103 set in the constructor
        // would still hold the box open, so it drops to 71.
        fGroupBox->setMinimumHeight(103 - 32);
    }
}

void TChooseColorForm::showFoldImage()
{
    fFoldImage->show();
}

void TChooseColorForm::refreshComponent()
{
    fGroupBox->update();
}

void TChooseColorForm::saveInputs(IOrvikIniFile& saveFile, const std::string& section) const
{
    fLogic.saveInputs(saveFile, section);
}

void TChooseColorForm::loadInputs(IOrvikIniFile& loadFile, const std::string& section)
{
    fLogic.loadInputs(loadFile, section);
    mirrorLogic();
}

void TChooseColorForm::setBoxPositionAndParent(QWidget* par, int l, int t)
{
    // The position counts from the new parent, and changing the parent hides the widget, so move
    // and show have to follow.
    setParent(par);
    move(l, t);
    show();
}

void TChooseColorForm::setSelectedColorConst(const std::string& colString)
{
    fLogic.setSelectedColorConst(colString);
    mirrorLogic();
}

void TChooseColorForm::buttonClicked(TChooseColorLogic::Button b)
{
    fLogic.buttonClicked(b);
    mirrorLogic();
}

// Opening the settings also selects the user-defined scheme. It is checked and mirrored before the
// change is reported, so code reacting to the report finds the new selection.
void TChooseColorForm::userColorClicked()
{
    fLogic.check(TChooseColorLogic::kUser);
    mirrorLogic();
    fLogic.userDefinedColorChanged();
    // Without project settings the scheme is still switched, and just no form opens. The page is
    // selected before the form is shown.
    if (auto settings = getProjectSettings()) {
        settings->selectUserDefinedColorSettings();
        settings->showFormular();
    }
}

void TChooseColorForm::boundaryClicked()
{
    // The colour-boundary settings are not part of this program.
    fLogic.contourPlotChanged();
}

void TChooseColorForm::mirrorLogic()
{
    // Radio buttons of one group: an all-unchecked state needs the
    // exclusivity off while the states are set.
    for (auto* b : fButtons)
        b->setAutoExclusive(false);
    for (int b = 0; b < TChooseColorLogic::kButtonCount; ++b) {
        // setChecked emits toggled on a change; the blocker keeps this copying of state from
        // looking like input to anything connected.
        const QSignalBlocker block(fButtons[b]);
        fButtons[b]->setChecked(fLogic.isChecked(static_cast<TChooseColorLogic::Button>(b)));
    }
    // Exclusivity returns only after the last button is set. Switched on inside the loop, it would
    // let Qt refuse to uncheck the button that is still checked.
    for (auto* b : fButtons)
        b->setAutoExclusive(true);
}

} // namespace lamivex

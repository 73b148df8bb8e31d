/*
 * Connects the material line's edits and boxes with the logic object that holds the values. Typing
 * goes through edited() into fLogic at each keystroke, while the owner hears of it through
 * fValuesEdited when the edit is left. A new unit or a database material changes fLogic first, and
 * showValues then writes the result back to the widgets. Both handlers start as lambdas that do
 * nothing and are called untested, so a handler set later must be callable.
 */
#include "pages/load/qt/IndenterMaterialInput.h"

#include "core/base/NumberText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace lamivex {

namespace {
QString numberText(double aValue)
{
    return QString::fromStdString(formatFloatGeneral(aValue, 6));
}
} // namespace

TIndenterMaterialInput::TIndenterMaterialInput(QWidget* aParent) : QWidget(aParent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    fCaption = new QLabel(QStringLiteral("indenter:"), this);
    auto* nyLabel = new QLabel(QStringLiteral("ν:"), this);
    nyLabel->setToolTip(QStringLiteral("Poisson's ratio"));
    fNyEdit = new QLineEdit(this);
    fNyEdit->setFixedWidth(73);
    auto* eLabel = new QLabel(QStringLiteral("E:"), this);
    eLabel->setToolTip(QStringLiteral("Young's modulus"));
    fEEdit = new QLineEdit(this);
    fEEdit->setFixedWidth(80);
    fUnitBox = new QComboBox(this);
    fUnitBox->addItems({QStringLiteral("TPa"), QStringLiteral("GPa"), QStringLiteral("MPa")});
    fMaterialBox = new QComboBox(this);
    fMaterialBox->setMinimumWidth(161);
    row->addWidget(fCaption);
    row->addWidget(nyLabel);
    row->addWidget(fNyEdit);
    row->addSpacing(8);
    row->addWidget(eLabel);
    row->addWidget(fEEdit);
    row->addWidget(fUnitBox);
    row->addWidget(fMaterialBox, 1);

    // textEdited comes from typing and not from setText, so showValues does not run back into
    // edited().
    connect(fNyEdit, &QLineEdit::textEdited, this, [this] { edited(); });
    connect(fEEdit, &QLineEdit::textEdited, this, [this] { edited(); });
    // The owner takes a typed value when the edit is left.
    connect(fNyEdit, &QLineEdit::editingFinished, this, [this] { fValuesEdited(); });
    connect(fEEdit, &QLineEdit::editingFinished, this, [this] { fValuesEdited(); });
    // Connected after addItems, because the first item put into an empty box already changes the
    // index. The signal also comes for changes by code, hence the fShowing test.
    connect(fUnitBox, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
        if (fShowing)
            return;
        fLogic.setEmodUnitIndex(aIndex);
        showValues();
        fValuesEdited();
    });
    // activated comes for a user's pick, also when the same entry is picked again. The owner hears
    // of a new material before it hears of the edited values, and of the latter even when
    // materialChosen returns false.
    connect(fMaterialBox, &QComboBox::activated, this, [this](int aIndex) {
        if (fLogic.materialChosen(aIndex, fLookup)) {
            showValues();
            fNewMaterialSelected();
        }
        fValuesEdited();
    });
    showValues();
}

// A caption of blanks hides the label, so it takes no room in the row.
void TIndenterMaterialInput::setCaption(const QString& aCaption)
{
    fCaption->setText(aCaption);
    fCaption->setVisible(!aCaption.trimmed().isEmpty());
}

// A text that does not parse, such as an empty one, keeps the value the logic holds. The edits are
// not rewritten here, as that would disturb the typing; only the material box follows the logic's
// selection.
void TIndenterMaterialInput::edited()
{
    fLogic.setNyValue(strToFloatDef(fNyEdit->text().toStdString(), fLogic.getNyValue()));
    fLogic.setEmodFromShownUnit(strToFloatDef(fEEdit->text().toStdString(), fLogic.emodInShownUnit()));
    fLogic.valueTyped();
    const QSignalBlocker block(fMaterialBox);
    fMaterialBox->setCurrentIndex(fLogic.getSelectedIndex());
}

void TIndenterMaterialInput::fillComboBox(const std::vector<std::string>& aItems)
{
    fLogic.fillItems(aItems);
    showValues();
}

void TIndenterMaterialInput::hideDatabaseSelection()
{
    fMaterialBox->hide();
}

void TIndenterMaterialInput::setInputsEnabled(bool aEnabled)
{
    fNyEdit->setEnabled(aEnabled);
    fEEdit->setEnabled(aEnabled);
    fUnitBox->setEnabled(aEnabled);
    fMaterialBox->setEnabled(aEnabled);
}

void TIndenterMaterialInput::highLightMissingValues(bool aNy, bool aEmod)
{
    fNyEdit->setStyleSheet(aNy ? QStringLiteral("color: red") : QString());
    fEEdit->setStyleSheet(aEmod ? QStringLiteral("color: red") : QString());
}

// Writes the logic's values to the widgets without raising the change handlers: the boxes are
// blocked, and fShowing covers the unit box's handler as well.
void TIndenterMaterialInput::showValues()
{
    fShowing = true;
    const QSignalBlocker b1(fMaterialBox);
    const QSignalBlocker b2(fUnitBox);
    fNyEdit->setText(numberText(fLogic.getNyValue()));
    fEEdit->setText(numberText(fLogic.emodInShownUnit()));
    fUnitBox->setCurrentIndex(fLogic.getEmodUnitIndex());
    if (fMaterialBox->count() != static_cast<int>(fLogic.items().size())) {
        fMaterialBox->clear();
        for (const std::string& item : fLogic.items())
            fMaterialBox->addItem(QString::fromStdString(item));
    }
    // Set after the refill, since clear() drops the selection and the first added item becomes the
    // current one. An index of -1 shows no material.
    fMaterialBox->setCurrentIndex(fLogic.getSelectedIndex());
    fShowing = false;
}

} // namespace lamivex

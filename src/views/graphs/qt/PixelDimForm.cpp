/*
 * Builds the image size dialog and passes values between its widgets and fLogic, which holds the
 * state and decides what is valid. A user action runs one cycle: readEdits copies the four texts
 * into fLogic, fLogic works on them, and refresh writes the outcome back to the widgets. The flag
 * fUpdating marks the time in which refresh itself changes widgets, so that their signals do not
 * start a second cycle. A shared instance comes from getPixelDimensionDialog.
 */
#include "views/graphs/qt/PixelDimForm.h"

#include "app/widgets/MessageDialog.h"
#include "views/graphs/SaveGraphLogic.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

TPixelDim::TPixelDim(QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle("select image dimensions");
    setObjectName("TPixelDim");
    auto* column = new QVBoxLayout(this);
    fMessage = new QLabel(this);
    column->addWidget(fMessage);

    auto* units = new QGroupBox("dimension", this);
    auto* unitRow = new QHBoxLayout(units);
    const char* unitNames[3] = {"use pixel values", "use cm values ", "use inch values"};
    for (int i = 0; i < 3; ++i) {
        fUnits[i] = new QRadioButton(unitNames[i], units);
        unitRow->addWidget(fUnits[i]);
        // clicked comes from the user and not from setChecked, so refresh needs no guard here. The
        // texts are read and recalculated before unitChosen, while the previous unit still applies
        // to them.
        connect(fUnits[i], &QRadioButton::clicked, this, [this, i] {
            readEdits();
            fLogic.recalculate();
            fLogic.unitChosen(i);
            refresh();
        });
    }
    column->addWidget(units);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("width:", this), 0, 1);
    grid->addWidget(new QLabel("height:", this), 0, 3);
    fWidthIntEdit = new QLineEdit(this);
    fHeightIntEdit = new QLineEdit(this);
    fEdit1 = new QLineEdit(this);
    fEdit2 = new QLineEdit(this);
    for (QLineEdit* e : {fWidthIntEdit, fHeightIntEdit, fEdit1, fEdit2}) {
        e->setMaximumWidth(80);
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // refresh can disable the field that has the focus; the lost focus then emits
            // editingFinished in the middle of the update, when some widgets still show old
            // values.
            if (fUpdating)
                return;
            readEdits();
            fLogic.recalculate();
            refresh();
        });
    }
    grid->addWidget(fWidthIntEdit, 1, 1);
    grid->addWidget(fHeightIntEdit, 1, 3);
    grid->addWidget(new QLabel("px", this), 1, 4);
    grid->addWidget(fEdit1, 2, 1);
    grid->addWidget(fEdit2, 2, 3);
    fUnit1 = new QLabel("cm", this);
    fUnit2 = new QLabel("cm", this);
    grid->addWidget(fUnit1, 2, 2);
    grid->addWidget(fUnit2, 2, 4);
    grid->setColumnStretch(5, 1);
    column->addLayout(grid);

    auto* resolution = new QGroupBox("resolution", this);
    auto* resRow = new QHBoxLayout(resolution);
    fDpiCombo = new QComboBox(resolution);
    // The row index is what resolutionChosen receives, so the rows must keep the order of
    // kResolutionItems.
    for (const char* item : kResolutionItems)
        fDpiCombo->addItem(item);
    fResolutionEdit = new QSpinBox(resolution);
    fResolutionEdit->setRange(10, 10000);
    fResolutionEdit->setValue(200);
    fDpiLabel = new QLabel("dpi", resolution);
    resRow->addWidget(fDpiCombo);
    resRow->addWidget(fResolutionEdit);
    resRow->addWidget(fDpiLabel);
    resRow->addStretch(1);
    column->addWidget(resolution);
    // activated is emitted for a user's choice only, not for setCurrentIndex in refresh.
    connect(fDpiCombo, &QComboBox::activated, this, [this](int i) {
        readEdits();
        fLogic.resolutionChosen(i);
        refresh();
    });
    connect(fResolutionEdit, &QSpinBox::valueChanged, this, [this](int v) {
        // Unlike activated, valueChanged also follows setValue, so without this test refresh would
        // call itself through the slot.
        if (fUpdating)
            return;
        readEdits();
        fLogic.setCustomDpi(v);
        refresh();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    fOK = new QPushButton("OK", this);
    fOK->setDefault(true);
    buttons->addWidget(fOK);
    column->addLayout(buttons);
    // A failed check leaves the dialog open, with the message that refresh has just put in.
    connect(fOK, &QPushButton::clicked, this, [this] {
        if (okPressed())
            accept();
    });
    refresh();
}

void TPixelDim::readEdits()
{
    fLogic.setWidthText(fWidthIntEdit->text().toStdString());
    fLogic.setHeightText(fHeightIntEdit->text().toStdString());
    fLogic.setEdit1(fEdit1->text().toStdString());
    fLogic.setEdit2(fEdit2->text().toStdString());
}

void TPixelDim::refresh()
{
    // Set until the last widget is written; an early return in between would leave the edits deaf
    // to the user.
    fUpdating = true;
    fMessage->setText(QString::fromStdString(fLogic.message()));
    fWidthIntEdit->setText(QString::fromStdString(fLogic.widthText()));
    fHeightIntEdit->setText(QString::fromStdString(fLogic.heightText()));
    fEdit1->setText(QString::fromStdString(fLogic.edit1()));
    fEdit2->setText(QString::fromStdString(fLogic.edit2()));
    const bool pixels = fLogic.pixelEditsEnabled();
    fWidthIntEdit->setEnabled(pixels);
    fHeightIntEdit->setEnabled(pixels);
    fEdit1->setEnabled(!pixels);
    fEdit2->setEnabled(!pixels);
    fUnit1->setText(QString::fromStdString(fLogic.unitLabel()));
    fUnit2->setText(QString::fromStdString(fLogic.unitLabel()));
    // Qt ignores unchecking the checked button of an exclusive group. Going from unit 0 to 2, the
    // call for button 0 does nothing, and checking button 2 then unchecks it.
    for (int i = 0; i < 3; ++i)
        fUnits[i]->setChecked(fLogic.unit() == i);
    fDpiCombo->setCurrentIndex(fLogic.resolutionIndex());
    fResolutionEdit->setValue(fLogic.customDpi());
    fResolutionEdit->setVisible(fLogic.customDpiVisible());
    fDpiLabel->setVisible(fLogic.customDpiVisible());
    fUpdating = false;
}

void TPixelDim::SetVars(int aCurrX, int aCurrY)
{
    fLogic.SetVars(aCurrX, aCurrY);
    refresh();
}

void TPixelDim::formShow()
{
    fLogic.formShow();
    refresh();
}

// Refreshes after a failure as well, since accept may have changed the message. It does not close
// the dialog; the OK button's slot does that.
bool TPixelDim::okPressed()
{
    readEdits();
    const bool ok = fLogic.accept();
    refresh();
    return ok;
}

// formShow comes first so that both branches start from the same prepared state. Closing the
// window without OK gives false.
bool TPixelDim::showPageModal()
{
    formShow();
    if (modalDialogsAllowed())
        return exec() == QDialog::Accepted;
    return okPressed();
}

TPixelDim* getPixelDimensionDialog()
{
    // QPointer turns null if the dialog is destroyed elsewhere, and the next call then makes a new
    // one. The post routine deletes the dialog while the application object shuts down; should it
    // be registered twice, the second run deletes null, which does nothing.
    static QPointer<TPixelDim> dialog;
    if (!dialog) {
        dialog = new TPixelDim;
        qAddPostRoutine([] { delete dialog.data(); });
    }
    return dialog;
}

} // namespace lamivex

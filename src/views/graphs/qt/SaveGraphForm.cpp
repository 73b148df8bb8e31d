/*
 * Builds the dialog that asks for file names, sizes and resolution when graphs are saved, and
 * keeps its widgets in step with fLogic, which holds the values. A user event is handed to fLogic,
 * and refresh then rewrites the widgets from it; only the custom dpi is stored without a refresh.
 * While refresh runs, fUpdating is set, so that signals raised by its own changes are not taken
 * for user input. init replaces the rows with one per row of fLogic, and the index of a row is the
 * same in both. On OK the records have to be stored before the caller's callback runs.
 */
#include "views/graphs/qt/SaveGraphForm.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/NumberText.h"
#include "persistence/ValueFormatting.h"
#include "views/common/qt/PictureFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// Gives the text that refresh puts into the size fields. readFields later parses that same text
// back, so the two conversions have to agree on the number format.
QString fixed(double v)
{
    return QString::fromStdString(floatToStrFixed(v));
}

// Builds the filter in the form QFileDialog expects: a name with its pattern in brackets, entries
// parted by two semicolons. A pair ("PDF", "*.pdf") followed by the fixed last entry gives "PDF
// (*.pdf);;EMF (*.emf)".
QString figureFilter()
{
    TQtPDFExportGraph2D pdf;
    QStringList parts;
    for (const auto& [name, pattern] : figureFileFilters(&pdf))
        parts << QString::fromStdString(name + " (" + pattern + ")");
    parts << "EMF (*.emf)";
    return parts.join(";;");
}

// Columns of the row grid.
enum { cCheck, cName, cButton, cOrientation, cWidthRB, cWidth, cHeightRB, cHeight, cUnit };

} // namespace

TSaveGraphForm::TSaveGraphForm(QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle("save graphs as images");
    setObjectName("TSaveGraphForm");
    resize(761, 308);
    setMinimumSize(580, 183);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    fPanel = new QWidget(this);
    fPanel->setAutoFillBackground(true);
    QPalette panelPal = fPanel->palette();
    panelPal.setColor(QPalette::Window, QColor(0xF4, 0xF8, 0xFC));
    fPanel->setPalette(panelPal);
    auto* column = new QVBoxLayout(fPanel);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel("please choose your output format(s)", fPanel);
    QFont big = title->font();
    big.setPixelSize(16);
    title->setFont(big);
    top->addWidget(title);
    top->addStretch(1);
    fSimple = new QRadioButton("simple", fPanel);
    fAdvanced = new QRadioButton("advanced", fPanel);
    fAdvanced->setChecked(true);
    top->addWidget(fSimple);
    top->addWidget(fAdvanced);
    column->addLayout(top);
    // One handler serves both buttons, because they exclude each other and fAdvanced alone tells
    // the mode. The clicked signal comes from the user and not from setChecked, so refresh can set
    // the buttons without ending up here again.
    for (QRadioButton* b : {fSimple, fAdvanced})
        connect(b, &QRadioButton::clicked, this, [this] {
            fLogic.setAdvanced(fAdvanced->isChecked());
            refresh();
        });

    fGrid = new QGridLayout;
    fGrid->setHorizontalSpacing(6);
    fFileNameTitle = new QLabel("filename:", fPanel);
    fOrientationTitle = new QLabel("orientation:", fPanel);
    fWidthTitle = new QLabel("width:", fPanel);
    fHeightTitle = new QLabel("height:", fPanel);
    // The titles take grid row 0, which is why buildRow places row i at i + 1.
    fGrid->addWidget(fFileNameTitle, 0, cName);
    fGrid->addWidget(fOrientationTitle, 0, cOrientation);
    fGrid->addWidget(fWidthTitle, 0, cWidth);
    fGrid->addWidget(fHeightTitle, 0, cHeight);
    fGrid->setColumnStretch(cName, 1);
    column->addLayout(fGrid);
    fSimpleHint = new QLabel("please select the filename and click 'OK'", fPanel);
    column->addWidget(fSimpleHint);
    column->addStretch(1);

    fResolution = new QGroupBox("resolution", fPanel);
    auto* res = new QHBoxLayout(fResolution);
    fDpiCombo = new QComboBox(fResolution);
    for (const char* item : kResolutionItems)
        fDpiCombo->addItem(item);
    // The index and dpi set here are only a start: the refresh at the end of the constructor
    // replaces them with the values of fLogic. No handler is connected yet, so neither call
    // reaches fLogic.
    fDpiCombo->setCurrentIndex(2);
    fDpiEdit = new QSpinBox(fResolution);
    fDpiEdit->setRange(10, 10000);
    fDpiEdit->setValue(200);
    fDpiLabel = new QLabel("dpi", fResolution);
    res->addWidget(fDpiCombo);
    res->addWidget(fDpiEdit);
    res->addWidget(fDpiLabel);
    res->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fResolution);
    bottom->addStretch(1);
    column->addLayout(bottom);
    connect(fDpiCombo, &QComboBox::activated, this, [this](int i) {
        fLogic.resolutionChosen(i);
        refresh();
    });
    // Unlike activated of the combo box, valueChanged also fires when refresh calls setValue,
    // hence the test. The spin box clamps to its range: a stored 5 would be shown as 10, and
    // without the test that 10 would be written back over the 5.
    connect(fDpiEdit, &QSpinBox::valueChanged, this, [this](int v) {
        if (!fUpdating)
            fLogic.setCustomDpi(v);
    });
    outer->addWidget(fPanel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    fOK = new QPushButton("OK", this);
    fOK->setDefault(true);
    fCancel = new QPushButton("&Cancel", this);
    buttons->addWidget(fOK);
    buttons->addWidget(fCancel);
    outer->addLayout(buttons);
    // The dialog closes only when the records were stored; otherwise it stays open with the rows
    // as refresh left them.
    connect(fOK, &QPushButton::clicked, this, [this] {
        if (okPressed())
            accept();
    });
    // Cancel closes without saving; the rows are built anew by the next use.
    connect(fCancel, &QPushButton::clicked, this, [this] { reject(); });

    // The default chooser, which setFileChooser can replace. An empty result means that no file
    // was chosen.
    fChooser = [this](const QString& folder) {
        return askSaveFileName(this, "save figure", folder, figureFilter());
    };
    refresh();
}

TSaveGraphForm::~TSaveGraphForm() = default;

// Makes the widgets of row i and connects them. The handlers keep i by value and use it for both
// fLogic and fRows, while the row is appended at the end, so rows have to be built in the order 0,
// 1, 2 and so on.
void TSaveGraphForm::buildRow(int i)
{
    Row r{};
    const int g = i + 1;
    r.panel = nullptr;
    r.cb = new QCheckBox(QString::fromStdString(fLogic.record(i).graphName), fPanel);
    r.fileNameEdit = new QLineEdit(fPanel);
    // Set through the buttons, and mended by typing.
    r.fileNameEdit->setFrame(false);
    r.fileNameEdit->setMinimumWidth(176);
    r.fileNameBtn = new QPushButton("...", fPanel);
    r.fileNameBtn->setFixedWidth(24);
    r.fileNameBtn2 = new QPushButton("browse", fPanel);
    r.fileNameBtn2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    r.orientationCombo = new QComboBox(fPanel);
    r.orientationCombo->setMinimumWidth(100);
    for (const std::string& n : fLogic.record(i).orientNames)
        r.orientationCombo->addItem(QString::fromStdString(n));
    r.widthRB = new QRadioButton(fPanel);
    r.heightRB = new QRadioButton(fPanel);
    // All radio buttons here are children of fPanel and would otherwise exclude each other across
    // rows, and "simple" and "advanced" too. The group limits this to the two of one row. The
    // check box owns it, so it goes when init deletes that box.
    auto* fixedSide = new QButtonGroup(r.cb);
    fixedSide->addButton(r.widthRB);
    fixedSide->addButton(r.heightRB);
    r.widthSpinEdit = new QSpinBox(fPanel);
    r.heightSpinEdit = new QSpinBox(fPanel);
    for (QSpinBox* s : {r.widthSpinEdit, r.heightSpinEdit})
        s->setRange(0, 100000);
    r.widthEdit = new QLineEdit(fPanel);
    r.heightEdit = new QLineEdit(fPanel);
    for (QLineEdit* e : {r.widthEdit, r.heightEdit})
        e->setMaximumWidth(70);
    r.unitCombo = new QComboBox(fPanel);
    r.unitCombo->addItems({"pixels", "cm", "inch"});

    fGrid->addWidget(r.cb, g, cCheck);
    // The name and "browse" share a cell: one of them is shown.
    fGrid->addWidget(r.fileNameEdit, g, cName);
    fGrid->addWidget(r.fileNameBtn2, g, cName);
    fGrid->addWidget(r.fileNameBtn, g, cButton);
    fGrid->addWidget(r.orientationCombo, g, cOrientation);
    fGrid->addWidget(r.widthRB, g, cWidthRB);
    fGrid->addWidget(r.widthSpinEdit, g, cWidth);
    fGrid->addWidget(r.widthEdit, g, cWidth);
    fGrid->addWidget(r.heightRB, g, cHeightRB);
    fGrid->addWidget(r.heightSpinEdit, g, cHeight);
    fGrid->addWidget(r.heightEdit, g, cHeight);
    fGrid->addWidget(r.unitCombo, g, cUnit);

    connect(r.cb, &QCheckBox::clicked, this, [this, i](bool c) {
        fLogic.checkClicked(i, c);
        refresh();
    });
    connect(r.fileNameEdit, &QLineEdit::textEdited, this, [this, i](const QString& aText) {
        fLogic.fileChosen(i, aText.toStdString());
        refresh();
    });
    connect(r.fileNameBtn, &QPushButton::clicked, this, [this, i] { chooseFile(i); });
    connect(r.fileNameBtn2, &QPushButton::clicked, this, [this, i] { chooseFile(i); });
    // The typed sizes are read first: the logic then works on what is on the screen, and the
    // refresh that follows would overwrite any text not yet taken over.
    connect(r.orientationCombo, &QComboBox::activated, this, [this, i](int k) {
        readFields(i);
        fLogic.orientationChanged(i, k);
        refresh();
    });
    connect(r.widthRB, &QRadioButton::clicked, this, [this, i] {
        fLogic.fixedSideChosen(i, true);
        refresh();
    });
    connect(r.heightRB, &QRadioButton::clicked, this, [this, i] {
        fLogic.fixedSideChosen(i, false);
        refresh();
    });
    // refresh sets width and height one after the other. Without the test, setting the width would
    // call the logic in the middle of that, while the height box still shows its old value.
    connect(r.widthSpinEdit, &QSpinBox::valueChanged, this, [this, i](int v) {
        if (fUpdating)
            return;
        fLogic.widthSpinChanged(i, v);
        refresh();
    });
    connect(r.heightSpinEdit, &QSpinBox::valueChanged, this, [this, i](int v) {
        if (fUpdating)
            return;
        fLogic.heightSpinChanged(i, v);
        refresh();
    });
    // editingFinished comes with Return and with the loss of focus, which also happens when
    // refresh hides or disables the field being edited; the test drops that case. Both fields can
    // share the handler, since readFields takes both.
    for (QLineEdit* e : {r.widthEdit, r.heightEdit})
        connect(e, &QLineEdit::editingFinished, this, [this, i] {
            if (fUpdating)
                return;
            readFields(i);
            fLogic.fieldLeft(i);
            refresh();
        });
    connect(r.unitCombo, &QComboBox::activated, this, [this, i](int a) {
        readFields(i);
        fLogic.unitChanged(i, a);
        refresh();
    });
    fRows.push_back(r);
}

// Hands the text of both size fields to fLogic. The value it already holds is passed as the
// fallback for text that is no number.
void TSaveGraphForm::readFields(int i)
{
    const Row& r = fRows.at(i);
    const TSaveGraphRow& s = fLogic.row(i);
    fLogic.setWidthField(i, strToFloatDef(r.widthEdit->text().toStdString(), s.widthField));
    fLogic.setHeightField(i, strToFloatDef(r.heightEdit->text().toStdString(), s.heightField));
}

void TSaveGraphForm::chooseFile(int i)
{
    // The chooser starts in the folder of the present file: "/plots/a.pdf" gives "/plots". Without
    // a name the folder is left empty.
    const QString current = QString::fromStdString(fLogic.row(i).fileName);
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = fChooser ? fChooser(folder) : QString();
    // A cancelled choice leaves the row and its old name as they were.
    if (chosen.isEmpty())
        return;
    fLogic.fileChosen(i, chosen.toStdString());
    refresh();
}

// Writes the whole state of fLogic into the widgets, for all rows, since a change in one row can
// also decide whether OK is enabled. It reads nothing back, so typed sizes that were not passed on
// by readFields are replaced.
void TSaveGraphForm::refresh()
{
    fUpdating = true;
    const bool advanced = fLogic.advanced();
    fSimple->setChecked(!advanced);
    fAdvanced->setChecked(advanced);
    fResolution->setVisible(advanced);
    fWidthTitle->setVisible(advanced);
    fHeightTitle->setVisible(advanced);
    fOrientationTitle->setVisible(advanced);
    fSimpleHint->setVisible(!advanced);
    fDpiCombo->setCurrentIndex(fLogic.resolutionIndex());
    fDpiEdit->setValue(fLogic.customDpi());
    fDpiEdit->setVisible(fLogic.customDpiVisible());
    fDpiLabel->setVisible(fLogic.customDpiVisible());
    for (int i = 0; i < static_cast<int>(fRows.size()); ++i) {
        const Row& r = fRows[i];
        const TSaveGraphRow& s = fLogic.row(i);
        const TSaveGraphRowState st = fLogic.rowState(i);
        const bool options = st.visible && advanced;
        r.cb->setChecked(s.checked);
        r.cb->setVisible(options);
        // A name being typed keeps its field, also while it is blank.
        const bool typing = r.fileNameEdit->hasFocus();
        // setText would move the cursor to the end, so while a name is typed an equal text is left
        // alone.
        if (r.fileNameEdit->text() != QString::fromStdString(s.fileName))
            r.fileNameEdit->setText(QString::fromStdString(s.fileName));
        r.fileNameEdit->setEnabled(st.fileNameEnabled);
        r.fileNameBtn2->setVisible(st.visible && st.browseVisible && !typing);
        r.fileNameEdit->setVisible(st.visible && (!st.browseVisible || typing));
        r.fileNameBtn->setVisible(st.visible && !st.browseVisible);
        r.fileNameBtn->setEnabled(st.fileNameEnabled);
        r.fileNameBtn2->setEnabled(st.fileNameEnabled);
        r.orientationCombo->setVisible(options && r.orientationCombo->count() > 0);
        r.orientationCombo->setEnabled(st.optionsEnabled);
        // A negative orientation selects nothing and leaves the combo box at its present entry.
        if (s.orientation >= 0)
            r.orientationCombo->setCurrentIndex(s.orientation);
        r.unitCombo->setVisible(options);
        r.unitCombo->setEnabled(st.optionsEnabled);
        r.unitCombo->setCurrentIndex(s.unit);
        r.widthRB->setVisible(options);
        r.heightRB->setVisible(options);
        r.widthRB->setEnabled(st.optionsEnabled);
        r.heightRB->setEnabled(st.optionsEnabled);
        // In an exclusive group, unchecking the checked button has no effect; checking the other
        // one does the work. With widthFixed false, the first call may be ignored and the second
        // moves the mark to the height.
        r.widthRB->setChecked(s.widthFixed);
        r.heightRB->setChecked(!s.widthFixed);
        r.widthSpinEdit->setValue(s.widthPx);
        r.heightSpinEdit->setValue(s.heightPx);
        r.widthEdit->setText(fixed(s.widthField));
        r.heightEdit->setText(fixed(s.heightField));
        // Spin boxes and text fields lie in the same grid cells, so showPixels has to show one
        // kind and hide the other.
        for (QWidget* w : {static_cast<QWidget*>(r.widthSpinEdit), static_cast<QWidget*>(r.heightSpinEdit)})
            w->setVisible(options && st.showPixels);
        for (QWidget* w : {static_cast<QWidget*>(r.widthEdit), static_cast<QWidget*>(r.heightEdit)})
            w->setVisible(options && !st.showPixels);
        r.widthSpinEdit->setEnabled(st.widthEnabled);
        r.widthEdit->setEnabled(st.widthEnabled);
        r.heightSpinEdit->setEnabled(st.heightEnabled);
        r.heightEdit->setEnabled(st.heightEnabled);
    }
    fOK->setEnabled(fLogic.canSave());
    fUpdating = false;
}

// Starts the form anew for another set of graphs. Every widget that buildRow makes has to be in
// this list, or it would stay on the panel under the new rows; deleting a widget also takes it out
// of the grid and ends its connections.
void TSaveGraphForm::init(const std::vector<TSaveGraphProperty>& aProps, int aSideIndex)
{
    for (Row& r : fRows)
        for (QWidget* w : std::initializer_list<QWidget*>{
                 r.cb, r.fileNameEdit, r.fileNameBtn, r.fileNameBtn2, r.orientationCombo, r.widthRB,
                 r.heightRB, r.widthSpinEdit, r.heightSpinEdit, r.widthEdit, r.heightEdit, r.unitCombo})
            delete w;
    fRows.clear();
    fLogic.init(aProps, aSideIndex);
    for (int i = 0; i < fLogic.rowCount(); ++i)
        buildRow(i);
    // 40 pixels per row and 200 for the rest: three rows give 320. The width chosen by the user is
    // kept.
    const int h = 40 * fLogic.rowCount() + 200;
    setMinimumHeight(h);
    resize(width(), h);
    refresh();
}

void TSaveGraphForm::setVars(const std::string& aExt)
{
    fLogic.setVars(aExt);
    refresh();
}

// Reads all size fields before storing, as OK can be triggered by Return while a field still holds
// unread text. The refresh comes after storing, so it shows the state also when the result is
// false.
bool TSaveGraphForm::okPressed()
{
    for (int i = 0; i < fLogic.rowCount(); ++i)
        readFields(i);
    const bool stored = fLogic.storeRecords();
    refresh();
    return stored;
}

void TSaveGraphForm::showPageModal(const std::function<void()>& aOKProc)
{
    bool ok = false;
    // In the modal case the OK handler has already called okPressed before exec returns Accepted,
    // so it is not called again. Without modal dialogs the same steps run directly, with canSave
    // standing in for the enabled state of the OK button.
    if (modalDialogsAllowed())
        ok = exec() == QDialog::Accepted;
    else
        ok = fLogic.canSave() && okPressed();
    if (ok && aOKProc)
        aOKProc();
}

TSaveGraphProperty TSaveGraphForm::getProperty(int aIndex, int aSideIndex)
{
    return fLogic.getProperty(aIndex, aSideIndex);
}

bool TSaveGraphForm::setNoUserInteraction(const std::string& aFileName, int aDpiIndex)
{
    // The form is refreshed whether or not the logic accepted the name, so the widgets match it in
    // both cases.
    const bool stored = fLogic.setNoUserInteraction(aFileName, aDpiIndex);
    refresh();
    return stored;
}

TSaveGraphForm* getSaveGraphDialog()
{
    // The QPointer turns null when the dialog is deleted, so a later call makes a new one instead
    // of returning a dangling pointer. That registers the clean-up again, which does no harm: the
    // first run empties the pointer and deleting null does nothing.
    static QPointer<TSaveGraphForm> dialog;
    if (!dialog) {
        dialog = new TSaveGraphForm;
        // Released with the application object.
        qAddPostRoutine([] { delete dialog.data(); });
    }
    return dialog;
}

} // namespace lamivex

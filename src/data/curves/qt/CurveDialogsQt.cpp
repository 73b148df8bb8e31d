/*
 * Shows two modal dialogs made of label and drop-down rows over selection models, and runs a file
 * import through both of them. A shared base form builds the rows, copies the model's state into
 * the widgets in refresh() and writes user choices straight back with selectItem(). Each dialog
 * registers a show procedure with its model, so code that knows only the model can open the window
 * and get OK or cancel. The holder classes create a model with its dialog, and refresh the widgets
 * after the selections are loaded from an ini section. During an import the column dialog also
 * shows the first rows of the file.
 */
#include "data/curves/qt/CurveDialogsQt.h"

#include "core/base/Messages.h"
#include "data/curves/QVCurve.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lamivex {

using Q = TCurveQuantity;

// Creates one label and one combo box for each quantity in aRows; the array slots of other
// quantities stay null, which the loops in placeRows() and refresh() test for. Items and captions
// are not filled here, because itemsOf() is pure virtual at this level. The derived constructors
// call refresh() once their own model pointer is set.
TCurveDialogForm::TCurveDialogForm(TCurveDialogModelBase& aModel, const QString& aCaption,
                                   const QString& aText, std::initializer_list<TCurveQuantity> aRows,
                                   QWidget* aParent)
    : QDialog(aParent), fModel(aModel)
{
    setWindowTitle(aCaption);
    // With CustomizeWindowHint only the listed decorations are requested, so there is no close
    // button in the title bar and the user leaves through OK or cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    auto* outer = new QVBoxLayout(this);
    fPanel = new QFrame(this);
    fPanel->setObjectName("Panel");
    fPanel->setAutoFillBackground(true);
    QPalette pal = fPanel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fPanel->setPalette(pal);
    fPanel->setFrameShape(QFrame::StyledPanel);
    fPanelLayout = new QVBoxLayout(fPanel);
    fLabel1 = new QLabel(aText, fPanel);
    fLabel1->setObjectName("Label1");
    fLabel1->setWordWrap(true);
    fPanelLayout->addWidget(fLabel1);
    fGrid = new QGridLayout();
    fGrid->setColumnStretch(1, 1);
    fDesignOrder = aRows;
    for (Q q : aRows) {
        auto* label = new QLabel(fPanel);
        auto* combo = new QComboBox(fPanel);
        combo->setMinimumWidth(140);
        label->setBuddy(combo);
        fLabels[static_cast<std::size_t>(q)] = label;
        fCombos[static_cast<std::size_t>(q)] = combo;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, q](int index) {
            // Filling a combo box from refresh() also emits currentIndexChanged. Without this
            // test, clear() would send index -1 to the model and overwrite the selection that is
            // about to be shown.
            if (fRefreshing)
                return;
            fModel.selectItem(q, index);
            selectionChanged();
        });
    }
    placeRows(false);
    fPanelLayout->addLayout(fGrid);
    outer->addWidget(fPanel, 1);
    auto* buttons = new QDialogButtonBox(this);
    fGoButton = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    fGoButton->setObjectName("GoButton");
    fGoButton->setDefault(true);
    fCancelButton = buttons->addButton("cancel", QDialogButtonBox::RejectRole);
    fCancelButton->setObjectName("cancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
}

// Lays the rows out again in one of two orders. The result order puts its eight quantities first
// and appends the remaining rows in design order; with false the list starts empty, so the design
// order results unchanged. Quantities without a row in this dialog are skipped and leave no gap in
// the numbering. The unit dialog, for example, has no row for poissonsRatio.
void TCurveDialogForm::placeRows(bool aResultOrder)
{
    std::vector<Q> order;
    if (aResultOrder)
        order = {Q::hardness,  Q::area,      Q::radius,       Q::youngsModulus, Q::reducedYoungsModulus,
                 Q::xPosition, Q::yPosition, Q::poissonsRatio};
    for (Q q : fDesignOrder)
        if (std::find(order.begin(), order.end(), q) == order.end())
            order.push_back(q);
    int row = 0;
    for (Q q : order) {
        if (!comboBox(q))
            continue;
        // A widget that already has a cell must leave it before it gets a new one. On the first
        // call from the constructor nothing is in the grid yet and the removal has no effect.
        fGrid->removeWidget(rowLabel(q));
        fGrid->removeWidget(comboBox(q));
        fGrid->addWidget(rowLabel(q), row, 0);
        fGrid->addWidget(comboBox(q), row, 1);
        ++row;
    }
    fResultOrder = aResultOrder;
}

// Copies order, items, selection, caption and visibility from the model to the widgets, never the
// other way. It must run after each change of the model made outside the combo boxes, as the
// holders do after loading.
void TCurveDialogForm::refresh()
{
    if (fModel.isResultLayout() != fResultOrder)
        placeRows(fModel.isResultLayout());
    fRefreshing = true;
    for (int i = 0; i < kCurveQuantityCount; ++i) {
        const Q q = static_cast<Q>(i);
        QComboBox* combo = comboBox(q);
        if (!combo)
            continue;
        const QStringList items = itemsOf(q);
        QStringList now;
        for (int k = 0; k < combo->count(); ++k)
            now << combo->itemText(k);
        // The list is rebuilt only when its texts differ, so an unchanged combo box keeps its
        // items.
        if (now != items) {
            combo->clear();
            combo->addItems(items);
        }
        const int sel = fModel.getSelectedItem(q);
        // A selection outside the current list, such as item 5 of a list with 4 entries, becomes
        // -1 and the box shows no choice. The model keeps its value, since the handler is switched
        // off here.
        combo->setCurrentIndex(sel >= 0 && sel < combo->count() ? sel : -1);
        rowLabel(q)->setText(QString::fromStdString(fModel.getRowCaption(q)));
        rowLabel(q)->setVisible(fModel.isRowVisible(q));
        combo->setVisible(fModel.isRowVisible(q));
    }
    fRefreshing = false;
}

// The space goes in at layout index 1, between the text and the rows. Each call adds another 16
// pixels, so one call per dialog is enough.
void TCurveDialogForm::setSmallDesign()
{
    fPanelLayout->insertSpacing(1, 16);
}

// Both models reach this through their show procedure. The refresh comes before the test for an
// automatic run, so the widgets match the model even when no window appears and mrOK is returned
// at once.
TModalResult TCurveDialogForm::showDialogModal()
{
    refresh();
    if (getAutomaticRunFlag())
        return TModalResult::mrOK;
    // The number of visible rows may have changed since the last showing, so the window is fitted
    // to its contents again.
    adjustSize();
    return exec() == QDialog::Accepted ? TModalResult::mrOK : TModalResult::mrCancel;
}

// --- column dialog -----------------------------------------------------------

TColumnDialog::TColumnDialog(std::shared_ptr<TColumnDialogModel> aModel, QWidget* aParent)
    : TCurveDialogForm(*aModel, "please assign columns", QString::fromStdString(aModel->getLabelText()),
                       {Q::depth,
                        Q::force,
                        Q::time,
                        Q::path,
                        Q::friction,
                        Q::youngsModulus,
                        Q::area,
                        Q::hardness,
                        Q::radius,
                        Q::plasticDepth,
                        Q::stiffness,
                        Q::lateralForce,
                        Q::m,
                        Q::postScan,
                        Q::penetrationDepth,
                        Q::c,
                        Q::lateralDepth,
                        Q::lateralTime,
                        Q::reducedYoungsModulus,
                        Q::poissonsRatio,
                        Q::xPosition,
                        Q::yPosition},
                       aParent),
      fColumns(std::move(aModel))
{
    // The preview widgets go below the row grid and start hidden; fillPreview() shows them once a
    // file is set.
    fPreviewCaption = new QLabel("first rows of the file:", fPanel);
    fPanelLayout->addWidget(fPreviewCaption);
    fProblem = new QLabel(fPanel);
    fProblem->setObjectName("previewProblem");
    fProblem->setWordWrap(true);
    fProblem->setStyleSheet("color: #b00000;");
    fPanelLayout->addWidget(fProblem);
    fPreview = new QTableWidget(fPanel);
    fPreview->setObjectName("preview");
    fPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fPreview->setSelectionMode(QAbstractItemView::NoSelection);
    fPreview->verticalHeader()->setDefaultSectionSize(fPreview->fontMetrics().height() + 4);
    fPreview->setMinimumSize(420, 160);
    fPanelLayout->addWidget(fPreview, 1);
    fPreviewCaption->hide();
    fProblem->hide();
    fPreview->hide();
    // The model calls back into this dialog through a captured this pointer, which the destructor
    // has to take out again.
    fColumns->setShowProc([this] { return showDialogModal(); });
    refresh();
}

TColumnDialog::~TColumnDialog()
{
    // The model is shared and can outlive the dialog, for example through the pointer that
    // getCurveColumnDialog() hands out. An empty procedure keeps it from calling a destroyed
    // window.
    fColumns->setShowProc({});
}

// Every row offers the same list of columns, so the quantity is ignored.
QStringList TColumnDialog::itemsOf(TCurveQuantity) const
{
    QStringList out;
    for (const auto& s : fColumns->getColumnItems())
        out << QString::fromStdString(s);
    return out;
}

// The text and the preview headings depend on the model as well, so they follow the rows of the
// base class.
void TColumnDialog::refresh()
{
    TCurveDialogForm::refresh();
    textLabel()->setText(QString::fromStdString(fColumns->getLabelText()));
    updatePreviewHeaders();
}

// The first kPreviewRows rows are read once and kept, so later changes of the selection only renew
// the headings. An empty name drops the data and hides the preview.
void TColumnDialog::setPreviewFile(const std::string& aFileName)
{
    fPreviewFile = aFileName;
    fPreviewData = aFileName.empty() ? TAsciiPreview{} : readAsciiPreview(aFileName, kPreviewRows);
    fillPreview();
}

// Chooses between three states: no file hides everything, a problem shows its message above the
// raw lines, and readable data fills a table of numbers.
void TColumnDialog::fillPreview()
{
    const bool any = !fPreviewFile.empty();
    fPreviewCaption->setVisible(any);
    fPreview->setVisible(any);
    fProblem->setVisible(any && !fPreviewData.problem.empty());
    fProblem->setText(QString::fromStdString(fPreviewData.problem));
    fPreview->clear();
    if (!any)
        return;
    if (!fPreviewData.problem.empty()) {
        // The lines as they stand, so that the user sees what is wrong.
        fPreview->setColumnCount(1);
        fPreview->setRowCount(static_cast<int>(fPreviewData.rawLines.size()));
        fPreview->setHorizontalHeaderLabels({"line"});
        for (int r = 0; r < fPreview->rowCount(); ++r)
            fPreview->setItem(r, 0,
                              new QTableWidgetItem(QString::fromStdString(
                                  fPreviewData.rawLines[static_cast<std::size_t>(r)])));
        // The single text column uses the full width. The table is reused for the next file, so
        // the numeric branch below switches this off again.
        fPreview->horizontalHeader()->setStretchLastSection(true);
        return;
    }
    fPreview->horizontalHeader()->setStretchLastSection(false);
    fPreview->setColumnCount(fPreviewData.columnCount);
    fPreview->setRowCount(static_cast<int>(fPreviewData.rows.size()));
    for (int r = 0; r < fPreview->rowCount(); ++r)
        for (int c = 0; c < fPreviewData.columnCount; ++c) {
            const double v = fPreviewData.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A NaN value leaves its cell empty. Other values get up to 8 significant digits, so
            // 0.123456789 is shown as 0.12345679.
            auto* item = new QTableWidgetItem(std::isnan(v) ? QString() : QString::number(v, 'g', 8));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fPreview->setItem(r, c, item);
        }
    updatePreviewHeaders();
}

// Writes under each column heading the captions of the visible quantities assigned to it, so the
// user sees the effect of a choice at once. It runs after the table is filled, on refresh() and
// after each selection.
void TColumnDialog::updatePreviewHeaders()
{
    // In the problem state the only column keeps its heading "line", so nothing may be written
    // over it.
    if (!fPreview || fPreviewFile.empty() || !fPreviewData.problem.empty())
        return;
    const auto items = fColumns->getColumnItems();
    for (int c = 0; c < fPreview->columnCount(); ++c) {
        QString text = QString::fromStdString(items[static_cast<std::size_t>(c)]);
        QStringList used;
        for (int i = 0; i < kCurveQuantityCount; ++i) {
            const Q q = static_cast<Q>(i);
            // Table columns count from 0 but getColumn() from 1: the third table column has c = 2
            // and matches a quantity whose column is 3. Several quantities may match one column,
            // and their captions are joined with commas.
            if (fColumns->isRowVisible(q) && fColumns->getColumn(q) == c + 1)
                used << QString::fromStdString(fColumns->getRowCaption(q));
        }
        if (!used.isEmpty())
            text += "\n" + used.join(", ");
        fPreview->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
    }
    fPreview->resizeColumnsToContents();
}

// --- unit dialog -------------------------------------------------------------

TDimensionsDialog::TDimensionsDialog(std::shared_ptr<TDimensionsModel> aModel, QWidget* aParent)
    : TCurveDialogForm(
          *aModel, "set dimensions", "Please enter the order of magnitude for your measured values.",
          {Q::force, Q::depth, Q::time, Q::path, Q::youngsModulus, Q::area, Q::hardness, Q::radius,
           Q::stiffness, Q::plasticDepth, Q::lateralForce, Q::postScan, Q::penetrationDepth, Q::lateralDepth,
           Q::lateralTime, Q::reducedYoungsModulus, Q::xPosition, Q::yPosition},
          aParent),
      fDims(std::move(aModel))
{
    // Replaces the flags set by the base class, leaving out the system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fDims->setShowProc([this] { return showDialogModal(); });
    refresh();
}

TDimensionsDialog::~TDimensionsDialog()
{
    fDims->setShowProc({});
}

// Unlike the column dialog, each quantity has its own list of units here.
QStringList TDimensionsDialog::itemsOf(TCurveQuantity q) const
{
    QStringList out;
    for (const auto& s : fDims->getUnitItems(q))
        out << QString::fromStdString(s);
    return out;
}

// --- holders -----------------------------------------------------------------

TCurveColumnsDialogUnit::TCurveColumnsDialogUnit(bool aUseLettersNotDigits, bool aWithSkin, QWidget* aParent)
    : fModel(std::make_shared<TColumnDialogModel>(aUseLettersNotDigits))
{
    // The model has to be set up first, because the dialog's constructor already reads its text,
    // items and rows.
    fModel->initGUI(aUseLettersNotDigits, aWithSkin);
    fDialog = std::make_unique<TColumnDialog>(fModel, aParent);
}

// Loading changes only the model, so the dialog has to be refreshed to show the new selections.
void TCurveColumnsDialogUnit::loadFromIni(IOrvikIniFile& aIni, const std::string& aSection)
{
    fModel->loadFromIni(aIni, aSection);
    fDialog->refresh();
}

void TCurveColumnsDialogUnit::save2ini(IOrvikIniFile& aIni, const std::string& aSection) const
{
    fModel->save2ini(aIni, aSection);
}

TCurveDimensionDialogUnit::TCurveDimensionDialogUnit(QWidget* aParent)
    : fModel(std::make_shared<TDimensionsModel>())
{
    fDialog = std::make_unique<TDimensionsDialog>(fModel, aParent);
}

void TCurveDimensionDialogUnit::loadFromIni(IOrvikIniFile& aIni, const std::string& aSection)
{
    fModel->loadFromIni(aIni, aSection);
    fDialog->refresh();
}

void TCurveDimensionDialogUnit::save2ini(IOrvikIniFile& aIni, const std::string& aSection) const
{
    fModel->save2ini(aIni, aSection);
}

// The curve gets the two models, not the widgets; when it asks them to show, their procedures open
// the dialogs. The preview is set before loading, so the column dialog already has the rows when
// it appears.
bool importMeasurementFile(TQVCurve& aCurve, const std::string& aFileName, TCurveDimensionDialogUnit& aDims,
                           TCurveColumnsDialogUnit& aColumns, IMultiCurveDataHandler& aMultiCurveDialog,
                           bool aOnlyDeleteAtBeginning)
{
    // The preview belongs to this import only, whichever way it ends.
    struct PreviewScope {
        TColumnDialog& dialog;
        // Runs after the return value has been computed and also when an exception leaves the
        // function, so the rows of one file do not show up in a later import.
        ~PreviewScope() { dialog.setPreviewFile(std::string()); }
    } scope{aColumns.dialog()};
    aColumns.dialog().setPreviewFile(aFileName);
    return aCurve.loadValuesFromFile(aFileName, aOnlyDeleteAtBeginning, *aDims.getCurveDimensionDialog(),
                                     *aColumns.getCurveColumnDialog(), nullptr, aMultiCurveDialog, nullptr,
                                     true);
}

} // namespace lamivex

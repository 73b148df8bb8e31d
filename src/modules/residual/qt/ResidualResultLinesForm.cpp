/*
 * Presents the fit results as a read-only table and saves them as CSV. The model copies nothing:
 * it reads the cells of a result lines object it holds by reference, so that object must outlive
 * both model and form. Since the lines announce no change themselves, whoever alters them calls
 * the form's refresh, which resets the model, refits the columns and updates the save button.
 */
#include "modules/residual/qt/ResidualResultLinesForm.h"
#include "app/widgets/qt/NativeControlsQt.h"

#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lamivex {

namespace {
// The statistics rows follow the results.
bool isStatisticsRow(const TResidualStressReferenceResultLines& aLines, int aRow)
{
    // With three results, table rows 0 to 2 are fits and row 3 onwards is statistics.
    return aRow >= aLines.getResultCount();
}
} // namespace

int TResidualResultLinesModel::rowCount(const QModelIndex& aParent) const
{
    // The first cell row holds the captions and is not counted, so five cell rows give four table
    // rows. A valid parent gets 0 because a flat table has no children.
    return aParent.isValid() ? 0 : static_cast<int>(fLines.cells().size()) - 1;
}

int TResidualResultLinesModel::columnCount(const QModelIndex& aParent) const
{
    return aParent.isValid() ? 0 : fLines.columnCount();
}

QVariant TResidualResultLinesModel::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() + 1 >= static_cast<int>(fLines.cells().size()) ||
        aIndex.column() >= fLines.columnCount())
        return {};
    if (aRole == Qt::DisplayRole) {
        // Shifted by one past the caption row: table row 0 reads cell row 1.
        const auto& row = fLines.cells()[static_cast<std::size_t>(aIndex.row() + 1)];
        return QString::fromStdString(row[static_cast<std::size_t>(aIndex.column())]);
    }
    if (aRole == Qt::FontRole && isStatisticsRow(fLines, aIndex.row())) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (aRole == Qt::TextAlignmentRole && aIndex.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TResidualResultLinesModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole)
        return {};
    if (aOrientation == Qt::Vertical)
        return aSection + 1;
    if (aSection < 0 || aSection >= fLines.columnCount())
        return {};
    return QString::fromStdString(fLines.cells()[0][static_cast<std::size_t>(aSection)]);
}

void TResidualResultLinesModel::refresh()
{
    // The lines have already changed by now, so nothing stands between the two calls. The reset
    // makes attached views drop their old indexes and ask for counts and cells again.
    beginResetModel();
    endResetModel();
}

TResidualStressReferenceResultLinesForm::TResidualStressReferenceResultLinesForm(
    const TResidualStressReferenceResultLines& aLines, QWidget* aParent)
    : QWidget(aParent), fLines(aLines)
{
    setObjectName("results");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    fSave = new QPushButton("save table", this);
    fSave->setToolTip("save table to file");
    fSave->setCursor(Qt::PointingHandCursor);
    top->addWidget(fSave);
    top->addStretch();
    layout->addLayout(top);
    fModel = new TResidualResultLinesModel(aLines, this);
    fTable = new QTableView(this);
    fTable->setModel(fModel);
    fTable->verticalHeader()->hide();
    fTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    layout->addWidget(fTable, 1);
    connect(fSave, &QPushButton::clicked, this, [this] { showSaveDialog(); });
    refresh();
}

void TResidualStressReferenceResultLinesForm::refresh()
{
    fModel->refresh();
    // Fitting to the contents comes first, so the 15 extra pixels start from a fresh width and do
    // not add up over repeated refreshes.
    fTable->resizeColumnsToContents();
    for (int c = 0; c < fModel->columnCount(); ++c)
        fTable->setColumnWidth(c, fTable->columnWidth(c) + 15);
    fSave->setEnabled(fLines.getResultCount() > 0);
}

QString TResidualStressReferenceResultLinesForm::exportTo(const QString& aFileName)
{
    return QString::fromStdString(fLines.exportCsv(aFileName.toStdString()));
}

void TResidualStressReferenceResultLinesForm::showSaveDialog()
{
    // Not modal: nothing waits for it.
    auto* dialog = createSaveFileDialog(this, "save as", QString(), "character separated values (*.csv)");
    // The signal comes only when a file is confirmed; a cancelled dialog exports nothing.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& aFile) { exportTo(aFile); });
    dialog->show();
}

} // namespace lamivex

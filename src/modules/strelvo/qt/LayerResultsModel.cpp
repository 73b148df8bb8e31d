/*
 * Serves a private copy of the layer results to a Qt view. A view row is translated through fOrder
 * into a line of the table, and a view column through cell() into one value of that line; data()
 * joins the two for each role. fTable and fOrder belong together and are replaced together in
 * setTable().
 */
#include "modules/strelvo/qt/LayerResultsModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>

namespace lamivex {

namespace {

// Same order as the cells in cell(), and kColumns long. The first is empty because column 0 shows
// the row names.
const char* const kHeaders[] = {"",
                                "Poisson's ratio",
                                "Young's modulus",
                                "layer thickness",
                                "intrinsic stress x",
                                "intrinsic stress y",
                                "max von Mises-stress",
                                "max XX-stress"};
constexpr int kColumns = 8;
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);

} // namespace

TLayerResultsModel::TLayerResultsModel(QObject* aParent) : QAbstractTableModel(aParent)
{
    fOrder = fTable.displayOrder();
}

void TLayerResultsModel::setTable(const TLayerResultsTable& aTable)
{
    // Table and order change between the begin and end calls, so the view never reads an old order
    // against a new table. The reset also makes it ask for the row count again.
    beginResetModel();
    fTable = aTable;
    fOrder = fTable.displayOrder();
    endResetModel();
}

int TLayerResultsModel::rowCount(const QModelIndex& aParent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return aParent.isValid() ? 0 : static_cast<int>(fOrder.size());
}

int TLayerResultsModel::columnCount(const QModelIndex& aParent) const
{
    return aParent.isValid() ? 0 : kColumns;
}

const TLayerResultCell* TLayerResultsModel::cell(const TLayerResultRow& aRow, int aColumn) const
{
    // Column 0 is null on purpose: data() takes a null cell as the sign to show the row's name,
    // left-aligned and plain. The pointers lead into aRow and last no longer than it does.
    const TLayerResultCell* cells[] = {nullptr,   &aRow.ny,  &aRow.e,     &aRow.h,
                                       &aRow.inx, &aRow.iny, &aRow.yield, &aRow.xx};
    return aColumn >= 0 && aColumn < kColumns ? cells[aColumn] : nullptr;
}

QVariant TLayerResultsModel::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= static_cast<int>(fOrder.size()))
        return {};
    const int line = fOrder[static_cast<std::size_t>(aIndex.row())];
    const auto* row = fTable.row(line);
    if (!row)
        return {};
    const auto* c = cell(*row, aIndex.column());
    switch (aRole) {
    case Qt::DisplayRole:
        return QString::fromStdString(c ? c->text : row->name);
    case Qt::FontRole: {
        QFont f;
        f.setBold(c ? c->bold : false);
        return f;
    }
    case Qt::ForegroundRole:
        return QBrush(c && c->red ? QColor(Qt::red) : QColor(Qt::black));
    // The colour follows the table line, not the view row, so a layer keeps it when others are
    // hidden: with layers 1 and 3 visible, two blue rows stand next to each other.
    case Qt::BackgroundRole:
        // Odd layers and the substrate sky blue, even layers white.
        return QBrush(line == 0 || line % 2 == 1 ? kSkyBlue : QColor(Qt::white));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (c ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ToolTipRole:
        // Column 6 is "max von Mises-stress"; this number must move with kHeaders and cell().
        if (aIndex.column() == 6)
            return QStringLiteral("if plastic deformation has occurred,\nthis value can be considered as an "
                                  "equivalent yield strength");
        return {};
    default:
        return {};
    }
}

QVariant TLayerResultsModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole || aOrientation != Qt::Horizontal || aSection < 0 || aSection >= kColumns)
        return {};
    return QString::fromUtf8(kHeaders[aSection]);
}

QTableView* createLayerResultsView(TLayerResultsModel* aModel, QWidget* aParent)
{
    auto* view = new QTableView(aParent);
    // Comes before the column widths, since a header ignores widths for sections it does not have
    // yet. The view does not take ownership of the model.
    view->setModel(aModel);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(26);
    view->horizontalHeader()->setStretchLastSection(true);
    // Seven widths for eight columns: the last column stretches over the remaining room.
    const int widths[] = {90, 100, 130, 120, 120, 120, 160};
    for (int i = 0; i < 7; ++i)
        view->setColumnWidth(i, widths[i]);
    return view;
}

} // namespace lamivex

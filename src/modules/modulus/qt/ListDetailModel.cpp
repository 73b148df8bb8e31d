/*
 * Maps a value table source to Qt's model calls. Source row 0 feeds the headers, which are copied
 * into fHeadlines, while cell texts are fetched from the source on each request. The column count
 * comes from those copied headers, the row count from the source.
 */
#include "modules/modulus/qt/ListDetailModel.h"

#include <QHeaderView>
#include <QTableView>

namespace lamivex {

void TListDetailModel::setData(IListDetailDataPtr aData, bool aUpdateHeadLine)
{
    // The reset brackets the swap, so attached views drop their old indexes before fData changes.
    beginResetModel();
    fData = std::move(aData);
    // A first source gets its headers read even without aUpdateHeadLine. A null source leaves them
    // empty when they are renewed.
    if (aUpdateHeadLine || fHeadlines.isEmpty()) {
        fHeadlines.clear();
        for (int c = 0; fData && c < fData->getColumnCount(); ++c)
            fHeadlines << QString::fromStdString(fData->getData(0, c));
    }
    endResetModel();
}

int TListDetailModel::rowCount(const QModelIndex& aParent) const
{
    return aParent.isValid() || !fData ? 0 : fData->getRowCount();
}

int TListDetailModel::columnCount(const QModelIndex& aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(fHeadlines.size());
}

QVariant TListDetailModel::data(const QModelIndex& aIndex, int aRole) const
{
    if (!fData || !aIndex.isValid())
        return {};
    // View row 0 is source row 1, because source row 0 is the head line.
    if (aRole == Qt::DisplayRole)
        return QString::fromStdString(fData->getData(aIndex.row() + 1, aIndex.column()));
    if (aRole == Qt::TextAlignmentRole && aIndex.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TListDetailModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole != Qt::DisplayRole)
        return {};
    if (aOrientation == Qt::Horizontal)
        return aSection < fHeadlines.size() ? fHeadlines[aSection] : QVariant();
    return {};
}

QTableView* createDetailListView(TListDetailModel* aModel, QWidget* aParent)
{
    auto* view = new QTableView(aParent);
    // The view does not take ownership of the model, which must be kept alive elsewhere.
    view->setModel(aModel);
    view->setShowGrid(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace lamivex

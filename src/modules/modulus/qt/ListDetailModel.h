#pragma once
// A value table source as a Qt table model: the head line as column
// headers, rows 1 to getRowCount as the rows. Long lists stay cheap: cells
// are asked for only when shown.

#include "modules/modulus/ListDetailData.h"

#include <QAbstractTableModel>

class QTableView;
class QWidget;

namespace lamivex {

class TListDetailModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TListDetailModel(QObject* aParent = nullptr) : QAbstractTableModel(aParent) {}
    // With aUpdateHeadLine the columns follow the new source; without, the
    // earlier columns stay and only the rows are renewed.
    void setData(IListDetailDataPtr aData, bool aUpdateHeadLine);
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation,
                        int aRole = Qt::DisplayRole) const override;

private:
    IListDetailDataPtr fData;
    QStringList fHeadlines;
};

// A read-only table with grid lines, columns sized to header and content.
QTableView* createDetailListView(TListDetailModel* aModel, QWidget* aParent);

} // namespace lamivex

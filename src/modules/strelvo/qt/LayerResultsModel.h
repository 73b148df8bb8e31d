#pragma once
// The layer results table as a Qt table model: the visible layer rows, then
// the substrate; bold and red cells as the table marks them.

#include "modules/strelvo/LayerResultsTable.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

namespace lamivex {

class TLayerResultsModel : public QAbstractTableModel {
public:
    explicit TLayerResultsModel(QObject* aParent = nullptr);
    // Takes a copy of the table; the view follows at once.
    void setTable(const TLayerResultsTable& aTable);

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;

private:
    const TLayerResultCell* cell(const TLayerResultRow& aRow, int aColumn) const;

    TLayerResultsTable fTable{0};
    std::vector<int> fOrder;
};

// A read-only table view over the model with its column widths.
QTableView* createLayerResultsView(TLayerResultsModel* aModel, QWidget* aParent);

} // namespace lamivex

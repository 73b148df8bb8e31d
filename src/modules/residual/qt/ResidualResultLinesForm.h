#pragma once
// The fit results as a table (a model over the result lines) with the
// button that saves the table as CSV.

#include "modules/residual/ResidualResultLines.h"

#include <QAbstractTableModel>
#include <QWidget>

class QPushButton;
class QTableView;

namespace lamivex {

class TResidualResultLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TResidualResultLinesModel(const TResidualStressReferenceResultLines& aLines,
                                       QObject* aParent = nullptr)
        : QAbstractTableModel(aParent), fLines(aLines)
    {
    }
    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation,
                        int aRole = Qt::DisplayRole) const override;
    // After the lines changed.
    void refresh();

private:
    const TResidualStressReferenceResultLines& fLines;
};

class TResidualStressReferenceResultLinesForm : public QWidget {
    Q_OBJECT
public:
    explicit TResidualStressReferenceResultLinesForm(const TResidualStressReferenceResultLines& aLines,
                                                     QWidget* aParent = nullptr);
    void refresh();
    // The export as the save dialog's confirmation runs it.
    QString exportTo(const QString& aFileName);

    QPushButton* saveButton() const { return fSave; }
    QTableView* table() const { return fTable; }
    TResidualResultLinesModel* model() const { return fModel; }

private:
    void showSaveDialog();

    const TResidualStressReferenceResultLines& fLines;
    TResidualResultLinesModel* fModel = nullptr;
    QPushButton* fSave = nullptr;
    QTableView* fTable = nullptr;
};

} // namespace lamivex

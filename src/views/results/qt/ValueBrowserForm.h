#pragma once
// The value browser: one plane of the loaded field as a table, with the
// plane, its position, the component and the frame to choose, and the table
// exported as CSV or as the list pair.

#include "app/application/ResultViewInterfaces.h"
#include "views/results/ValueBrowser.h"

#include <QAbstractTableModel>
#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace lamivex {

class TAniFrameSelectForm;
class TCubeSketchBox;

// The grid as a table model: cells are read from the field when shown.
class TFieldDataGridModel : public QAbstractTableModel {
public:
    explicit TFieldDataGridModel(const TFieldDataGrid& aGrid, QObject* aParent = nullptr)
        : QAbstractTableModel(aParent), fGrid(aGrid)
    {
    }
    int rowCount(const QModelIndex& = {}) const override { return fGrid.rowCount(); }
    int columnCount(const QModelIndex& = {}) const override { return fGrid.columnCount(); }
    QVariant data(const QModelIndex& aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;
    void refill()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const TFieldDataGrid& fGrid;
};

class TValueBrowserForm : public QWidget, public IValueBrowser {
public:
    explicit TValueBrowserForm(QWidget* aParent = nullptr);
    // The table goes first: closing the window asks its headers for the
    // grid's texts, and the grid is a member that dies before the widget.
    ~TValueBrowserForm() override;

    void resetBeforeLoad() override {}
    void setInitialDirs(const std::string&) override {}
    void assignPageControl(const INativeTabSheetPtr&) override {}
    void saveData2Project() override {}
    void loadDataFromProject() override {}
    void saveDisplaySettings(IOrvikIniFile& aIni) override;
    void loadDisplaySettings(IOrvikIniFile& aIni) override;
    std::string getInstanceName() const override { return "Tvaluebrowser"; }
    void showPage() override { show(); }
    void redrawPage() override { redraw(); }
    void setActualField(IQVField* aField) override;
    void enablexyzbuttons() override;
    void fillConfig() override;

    std::string exportTable(const std::string& aName) const { return fGrid.exportData(aName); }
    const TFieldDataGrid& grid() const { return fGrid; }
    QTableView* table() const
    {
        build();
        return fTable;
    }
    QComboBox* positionBox() const
    {
        build();
        return fPosition;
    }
    QComboBox* componentBox() const
    {
        build();
        return fComponent;
    }
    QRadioButton* planeButton(TFieldPlane aPlane) const
    {
        build();
        return fPlaneButtons[static_cast<int>(aPlane)];
    }
    TAniFrameSelectForm* frameSelector() const
    {
        build();
        return fFrames;
    }
    TFieldPlane checkedPlane() const;
    // Whether the table and the controls are made.
    bool isBuilt() const { return fTable != nullptr; }

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    // Makes the table and the controls once: at the first show or when a
    // call first needs them.
    void build() const;
    void buildContents();
    void redraw();
    void showUnit();
    void planeClicked(TFieldPlane aPlane);
    void exportClicked();

    IQVField* fField = nullptr;
    TFieldDataGrid fGrid;
    bool fUnitStale = false;
    TFieldDataGridModel* fModel = nullptr;
    QTableView* fTable = nullptr;
    QLabel* fUnit = nullptr;
    QLabel* fHorizontal = nullptr;
    QLabel* fVertical = nullptr;
    QLabel* fMessage = nullptr;
    QRadioButton* fPlaneButtons[3] = {};
    QComboBox* fPosition = nullptr;
    TCubeSketchBox* fSketch = nullptr;
    QComboBox* fComponent = nullptr;
    TAniFrameSelectForm* fFrames = nullptr;
};

} // namespace lamivex

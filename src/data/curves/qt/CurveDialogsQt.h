#pragma once
// The column dialog "please assign columns" and the unit dialog "set
// dimensions" over their selection models, and the holders that create them
// and keep their selections in an ini section. The curve kinds talk to the
// models (ICurveColumns, ICurveDimensions); a set-up decides the rows, the
// widget shows them when the model asks.

#include "data/curves/AsciiPreview.h"
#include "data/curves/CurveDialogs.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QGridLayout;
class QFrame;

namespace lamivex {

// Rows of labels and drop-down lists over one model; OK and cancel below.
class TCurveDialogForm : public QDialog {
    Q_OBJECT
public:
    QComboBox* comboBox(TCurveQuantity q) const { return fCombos[static_cast<std::size_t>(q)]; }
    QLabel* rowLabel(TCurveQuantity q) const { return fLabels[static_cast<std::size_t>(q)]; }
    QLabel* textLabel() const { return fLabel1; }
    QPushButton* goButton() const { return fGoButton; }
    QPushButton* cancelButton() const { return fCancelButton; }
    // Rows, captions, items and selections from the model.
    virtual void refresh();
    // Moves the rows 16 pixels down.
    void setSmallDesign();
    // The model's modal loop: OK without showing in an automatic run.
    TModalResult showDialogModal();

protected:
    TCurveDialogForm(TCurveDialogModelBase& aModel, const QString& aCaption, const QString& aText,
                     std::initializer_list<TCurveQuantity> aRows, QWidget* aParent);
    virtual QStringList itemsOf(TCurveQuantity q) const = 0;
    virtual void selectionChanged() {}

    TCurveDialogModelBase& fModel;
    QFrame* fPanel = nullptr;
    QGridLayout* fGrid = nullptr;
    QVBoxLayout* fPanelLayout = nullptr;

private:
    std::array<QComboBox*, kCurveQuantityCount> fCombos{};
    std::array<QLabel*, kCurveQuantityCount> fLabels{};
    QLabel* fLabel1 = nullptr;
    QPushButton* fGoButton = nullptr;
    QPushButton* fCancelButton = nullptr;
    bool fRefreshing = false;
    std::vector<TCurveQuantity> fDesignOrder;
    bool fResultOrder = false;

    void placeRows(bool aResultOrder);
};

class TColumnDialog : public TCurveDialogForm {
    Q_OBJECT
public:
    TColumnDialog(std::shared_ptr<TColumnDialogModel> aModel, QWidget* aParent = nullptr);
    ~TColumnDialog() override;

    TColumnDialogModel& model() { return *fColumns; }
    // The file whose first rows the dialog shows; empty for none.
    void setPreviewFile(const std::string& aFileName);
    QTableWidget* previewTable() const { return fPreview; }
    QLabel* previewProblemLabel() const { return fProblem; }
    void refresh() override;

    static constexpr int kPreviewRows = 12;

protected:
    QStringList itemsOf(TCurveQuantity q) const override;
    void selectionChanged() override { updatePreviewHeaders(); }

private:
    void fillPreview();
    void updatePreviewHeaders();

    std::shared_ptr<TColumnDialogModel> fColumns;
    std::string fPreviewFile;
    TAsciiPreview fPreviewData;
    QTableWidget* fPreview = nullptr;
    QLabel* fProblem = nullptr;
    QLabel* fPreviewCaption = nullptr;
};

class TDimensionsDialog : public TCurveDialogForm {
    Q_OBJECT
public:
    TDimensionsDialog(std::shared_ptr<TDimensionsModel> aModel, QWidget* aParent = nullptr);
    ~TDimensionsDialog() override;
    TDimensionsModel& model() { return *fDims; }

protected:
    QStringList itemsOf(TCurveQuantity q) const override;

private:
    std::shared_ptr<TDimensionsModel> fDims;
};

// Creates the column dialog once and keeps it for every import.
class TCurveColumnsDialogUnit {
public:
    TCurveColumnsDialogUnit(bool aUseLettersNotDigits, bool aWithSkin, QWidget* aParent = nullptr);
    ICurveColumnsPtr getCurveColumnDialog() const { return fModel; }
    TColumnDialog& dialog() const { return *fDialog; }
    void loadFromIni(IOrvikIniFile& aIni, const std::string& aSection);
    void save2ini(IOrvikIniFile& aIni, const std::string& aSection) const;
    void setSmallDesign() { fDialog->setSmallDesign(); }

private:
    std::shared_ptr<TColumnDialogModel> fModel;
    std::unique_ptr<TColumnDialog> fDialog;
};

class TCurveDimensionDialogUnit {
public:
    explicit TCurveDimensionDialogUnit(QWidget* aParent = nullptr);
    ICurveDimensionsPtr getCurveDimensionDialog() const { return fModel; }
    TDimensionsDialog& dialog() const { return *fDialog; }
    void loadFromIni(IOrvikIniFile& aIni, const std::string& aSection);
    void save2ini(IOrvikIniFile& aIni, const std::string& aSection) const;
    void setSmallDesign() { fDialog->setSmallDesign(); }

private:
    std::shared_ptr<TDimensionsModel> fModel;
    std::unique_ptr<TDimensionsDialog> fDialog;
};

} // namespace lamivex

namespace lamivex {

class TQVCurve;
class IMultiCurveDataHandler;

// Reads a measurement file into aCurve through both dialogs, the column
// dialog showing the file's first rows. False when the user cancelled or
// the file failed (its numbered message went out on the bus).
bool importMeasurementFile(TQVCurve& aCurve, const std::string& aFileName, TCurveDimensionDialogUnit& aDims,
                           TCurveColumnsDialogUnit& aColumns, IMultiCurveDataHandler& aMultiCurveDialog,
                           bool aOnlyDeleteAtBeginning = true);

} // namespace lamivex

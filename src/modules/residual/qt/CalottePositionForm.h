#pragma once
// The calotte position form: the crater in a top view (positions, rim,
// interface circles) and a side view (crater profile, the layer interfaces
// broken where the crater cuts them, the positions at their depths), the
// crater values, graph region and rim points, and the list of positions
// with their colours. A thin form over TCalottePositionLogic.

#include "modules/modulus/ExportImage.h"
#include "modules/residual/CalottePositionLogic.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lamivex {

class TCalottePositionForm : public QWidget {
    Q_OBJECT
public:
    explicit TCalottePositionForm(TCalottePositionLogic& aLogic, QWidget* aParent = nullptr);

    // The edits from the logic, then both views.
    void refresh();
    // Input mode follows the design control (this edition: every input disabled).
    void setInputMode(bool aInputsEnabled);
    void setViewMode();
    // Shows the form; aOKProc runs when it is left with "OK".
    void showPage(std::function<void()> aOKProc);
    void showPosition(int aIndex);
    // The top and side view for a report, aWidth wide, also while hidden.
    IExportImagePtr getTopViewExportImage(int aWidth);
    IExportImagePtr getSideViewExportImage(int aWidth);

    QCustomPlot* topView() const { return fTopView; }
    QCustomPlot* sideView() const { return fSideView; }
    QDoubleSpinBox* rimEdit(int aIndex) const { return fRim[static_cast<std::size_t>(aIndex)]; }
    QDoubleSpinBox* ballEdit() const { return fBall; }
    QDoubleSpinBox* craterEdit() const { return fCrater; }
    QCheckBox* autoScaleBox() const { return fAutoScale; }
    QListWidget* positionList() const { return fList; }
    QPushButton* okButton() const { return fOK; }
    QPushButton* calcButton() const { return fCalc; }
    QLabel* valueLabel(int aIndex) const { return fValues[static_cast<std::size_t>(aIndex)]; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;

private:
    QDoubleSpinBox* lengthEdit(QWidget* aParent);
    void editLeft(int aIndex);
    void takeEdits();
    void drawViews();
    void fillPositionList();
    void clickedInView(bool aTopView, QMouseEvent* aEvent);
    IExportImagePtr viewExportImage(QCustomPlot* aView, int aWidth);

    TCalottePositionLogic& fLogic;
    std::function<void()> fOKProc;
    bool fUpdating = false;
    QCustomPlot* fTopView = nullptr;
    QCustomPlot* fSideView = nullptr;
    std::array<QDoubleSpinBox*, 6> fRegion{};
    std::array<QDoubleSpinBox*, 6> fRim{};
    QDoubleSpinBox *fBall = nullptr, *fCrater = nullptr, *fCenterX = nullptr, *fCenterY = nullptr;
    QCheckBox* fAutoScale = nullptr;
    QComboBox* fPositions = nullptr;
    QComboBox* fColours = nullptr;
    QPushButton *fSet = nullptr, *fSetAll = nullptr, *fCalc = nullptr, *fCancel = nullptr, *fOK = nullptr;
    std::array<QLabel*, 3> fValues{};
    QListWidget* fList = nullptr;
};

// Colour number n of the standard table (n modulo 12).
QColor calotteColour(int aNumber);

} // namespace lamivex

#pragma once
// The curves page of the residual stress reference module: one line per
// measurement (name, use mark, moduli, hardness and area, position, depth
// and material part), the page's buttons and the reference choice. It draws
// TCurvesPageResidualStressReferenceLogic and opens the multi-curve view
// ("compare curves"), the measurement details ("curve details") and the
// calotte position form ("calotte options").

#include "modules/modulus/ExportImage.h"
#include "modules/residual/ResidualCurvesLogic.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace lamivex {

class TCalottePositionForm;
class TMeasurementDetailsWindow;
class TMultiCurveView;

class TResidualCurvesPage : public QWidget {
    Q_OBJECT
public:
    TResidualCurvesPage(TCurvesPageResidualStressReferenceLogic& aLogic, TCalottePositionLogic* aCalotte,
                        QWidget* aParent = nullptr);
    ~TResidualCurvesPage() override;

    // Lines and controls from the logic.
    void refresh();

    void showCompareCurves();
    void showDetails();
    void showCalotteOptions();
    void startCalculation();

    // The report pictures, aWidth wide; null while the page has no curves
    // (or, for the calotte views, no calotte): the calotte's top and side
    // view, the details' load-depth graph, hardness and reduced modulus.
    IExportImagePtr getCaloTopViewExportImage(int aWidth);
    IExportImagePtr getCaloSideViewExportImage(int aWidth);
    IExportImagePtr getCurveViewExportImage(int aWidth);
    IExportImagePtr getHardnessViewExportImage(int aWidth);
    IExportImagePtr getReducedEmodViewExportImage(int aWidth);

    QPushButton* loadButton() const { return fLoad; }
    QPushButton* compareButton() const { return fCompare; }
    QPushButton* calotteButton() const { return fCalotte; }
    QPushButton* detailButton() const { return fDetails; }
    QPushButton* startButton() const { return fStart; }
    QComboBox* referenceCombo() const { return fReference; }
    QLineEdit* referenceStressEdit() const { return fRefStress; }
    QCheckBox* calcErrorBox() const { return fCalcErrors; }
    QCheckBox* useBox(int aLine) const { return fUseBoxes.at(static_cast<std::size_t>(aLine)); }
    int lineCount() const { return static_cast<int>(fLines.size()); }
    QWidget* linePanel(int aLine) const { return fLines.at(static_cast<std::size_t>(aLine)); }
    TMultiCurveView* compareView() const { return fCompareView.get(); }
    TMeasurementDetailsWindow* detailsWindow() const { return fDetailsWindow.get(); }
    TCalottePositionForm* calotteForm() const { return fCalotteForm.get(); }

private:
    void buildLines();
    // The details window made when missing and filled with the page's curves.
    void fillDetails();
    // The calotte form made when missing, over the page's curves and layers.
    TCalottePositionForm* prepareCalotteForm();
    QLabel* placeLabel(QWidget* aParent, const TLineLabel& aLabel, bool aBold = false);

    TCurvesPageResidualStressReferenceLogic& fLogic;
    TCalottePositionLogic* fCalotteLogic;
    QLabel* fMessage = nullptr;
    QPushButton *fLoad = nullptr, *fCompare = nullptr, *fCalotte = nullptr, *fCheck = nullptr,
                *fDetails = nullptr, *fStart = nullptr, *fOK = nullptr;
    QRadioButton *fAreaRadio = nullptr, *fHardnessRadio = nullptr;
    QCheckBox *fUseCsm = nullptr, *fHighRes = nullptr, *fCalcErrors = nullptr;
    QWidget* fHeadings = nullptr;
    std::vector<QLabel*> fHeadingLabels;
    QScrollArea* fScroll = nullptr;
    QWidget* fLineHost = nullptr;
    std::vector<QWidget*> fLines;
    std::vector<QCheckBox*> fUseBoxes;
    QLabel *fReferenceLabel = nullptr, *fRefStressLabel = nullptr;
    QComboBox* fReference = nullptr;
    QLineEdit* fRefStress = nullptr;
    std::unique_ptr<TMultiCurveView> fCompareView;
    std::unique_ptr<TMeasurementDetailsWindow> fDetailsWindow;
    std::unique_ptr<TCalottePositionForm> fCalotteForm;
};

} // namespace lamivex

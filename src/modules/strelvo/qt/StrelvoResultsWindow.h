#pragma once
// The "Results" window of a Strelvo evaluation over TStrelvoResultPage: the
// layer table with the corrected hardness bar on top, the classic and the
// measurement or time-dependent values on the left, the field graph area in
// the middle and the indent check on the right.

#include "modules/strelvo/StrelvoResultPage.h"
#include "modules/strelvo/qt/ErrorEstimatesWindow.h"
#include "modules/strelvo/qt/LayerResultsModel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace lamivex {

class GraphComplete;
class INativeFileDialog;
class TStrelvoResultsWindow;

// The field graph of the results window: the field at maximum load in the
// xz plane, von Mises stress with the plastic region, no option boxes. It
// is placed into aWindow and redrawn through aPage's graph hooks.
GraphComplete* createStrelvoResultGraph(TStrelvoResultsWindow& aWindow, TStrelvoResultPage& aPage);
// Hands the record's field copy to the graph.
void showResultField(GraphComplete& aGraph, TStrelvoResultPage& aPage, const std::string& aProjectFileName);

class TStrelvoResultsWindow : public QWidget {
public:
    // aPage lives as long as the window.
    explicit TStrelvoResultsWindow(TStrelvoResultPage& aPage, QWidget* aParent = nullptr);
    ~TStrelvoResultsWindow() override;

    // Shows the page's texts, table and indent check.
    void refresh();
    // The layer table from the material (fillLayerResults) and the maxima.
    void fillLayerResults();
    void showMaximumStresses();
    // Runs the estimates for the selected layer and, outside test mode and
    // batch runs, asks whether to show them when a result is critical.
    void updateWorstCaseEstimates(bool aDuringLoad);
    void setReportCreationProc(std::function<void(const std::string&)> aProc, std::string aProjectFileName);

    // The frame the 2D field graph is placed into.
    QFrame* figurePanel() const { return fFigure; }
    // Places the field graph into the frame; it is shown while the record
    // holds a field, "no stress field" otherwise.
    void setGraph(QWidget* aGraph);
    QTableView* layerTable() const { return fTable; }
    TErrorEstimatesWindow& estimatesWindow() { return *fEstimates; }
    QString correctedHardnessLabel() const;
    // "export results": the save dialog, then the CSV of the results.
    bool exportResultsButtonClick();
    void setFileDialogFactory(std::function<std::shared_ptr<INativeFileDialog>()> aFactory)
    {
        fFileDialogFactory = std::move(aFactory);
    }
    QString correctedHardnessValue() const;

private:
    void showIndentCheck();

    TStrelvoResultPage& fPage;
    TLayerResultsModel fModel;
    QTableView* fTable = nullptr;
    QLabel* fHardnessLabel = nullptr;
    QLineEdit* fHardnessEdit = nullptr;
    QPushButton* fReportButton = nullptr;
    QLabel* fClassicH = nullptr;
    QLabel* fClassicE = nullptr;
    QWidget* fMeasurementPanel = nullptr;
    QWidget* fTimePanel = nullptr;
    QLabel *fForce = nullptr, *fDepth = nullptr, *fPlastic = nullptr, *fB = nullptr, *fN = nullptr,
           *fNy = nullptr;
    QLabel *fE0 = nullptr, *fE1 = nullptr, *fTau = nullptr, *fStorage = nullptr, *fLoss = nullptr;
    QLineEdit* fOmega = nullptr;
    QFrame* fFigure = nullptr;
    QLabel* fNoField = nullptr;
    QWidget* fGraph = nullptr;
    QLabel* fIndenterLabel = nullptr;
    std::vector<QLabel*> fLayerLabels;
    QLabel* fSubstrateLabel = nullptr;
    QLabel* fNoiseFloor = nullptr;
    QLabel* fNoiseCheck = nullptr;
    QWidget* fLayerBox = nullptr;
    QPushButton* fEstimateButton = nullptr;
    std::unique_ptr<TErrorEstimatesWindow> fEstimates;
    std::function<std::shared_ptr<INativeFileDialog>()> fFileDialogFactory;
    std::function<void(const std::string&)> fReportProc;
    std::string fProjectFileName;
};

} // namespace lamivex

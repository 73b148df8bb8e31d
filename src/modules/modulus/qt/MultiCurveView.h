#pragma once
// The multi-curve view ("choose a curve"): load-depth curves in one chart
// with a check list in their colours. Designs: loaded from a file (choose
// the curve to use), called from the menu (add curves, average the checked
// ones, save the average), compare mode (select and use a selection).

#include "app/widgets/NativeControls.h"
#include "data/curves/CurveServices.h"
#include "modules/modulus/ExportImage.h"
#include "modules/modulus/MultiCurveLogic.h"
#include "modules/modulus/SelectionSyncList.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QCPCurve;
class QCustomPlot;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace lamivex {

class TMaterialStandard;

class TMultiCurveView : public QDialog, public IMultiCurveDlg, public IMultiSelectionSync {
    Q_OBJECT

public:
    explicit TMultiCurveView(QWidget* aParent = nullptr);
    ~TMultiCurveView() override;

    void initClass(int aMaxLayers, const TMaterialStandard* aMatStdValues);
    TMultiCurveLogic& logic() { return fLogic; }

    // IMultiCurveDlg. In the loaded-from-file design closing the view takes
    // the curve chosen under "use curve:"; in an automatic run the view is
    // not shown and the first curve is taken; in hidden mode nothing runs.
    void setCurves(const TASCIIColumnArray& aCurveArray, int aForceIdx, int aDepthIdx, int aForceFactor,
                   int aDepthFactor, const std::vector<std::string>& aNames, bool aPrepareCurve) override;
    void setLoadedFromFileDesign() override;
    void showPageModal(std::function<void()> aYesProc) override;
    int getSelectedCurve() override;
    TASCIIColumns getAveragedCurve() override { return fLogic.getAveragedCurve(); }
    void resetBeforeLoad() override { fLogic.resetBeforeLoad(); }
    void setCalledFromMenuDesign() override;
    void initGUI() override {}
    void setCompareMode() override;
    void setCurveData(std::shared_ptr<IMeasurementDataIndentationComplete> aData, bool aPrepareCurve,
                      bool aSwapAxis) override;
    std::shared_ptr<IMeasurementDataIndentationComplete> getCompleteCurveData() override
    {
        return fLogic.getCompleteCurveData();
    }
    bool getCurveUsage(int aIdx) override { return fLogic.getCurveUsage(aIdx); }
    void setHiddenMode() { fLogic.setHiddenMode(); }
    void setMultiSelectionSynchronizer(IMultiSelectionSyncList* aList) { fSyncList = aList; }

    // Redraws lines, list and "use curve:" after the logic's curves changed.
    void curvesChanged();
    // "calc average": nothing (and a note) when no curve is checked.
    void calcAverage();
    // "add curve(s)" with the chosen files: evaluation files through their
    // access object; a file that fails is skipped with message 336.
    void addCurveFiles(const QStringList& aFiles);
    // "save averaged curve" to aQvfName; aConfirm is asked before an
    // existing evaluation file is replaced. A write error is reported with
    // message 117.
    void saveAverage(const QString& aQvfName, const std::function<bool(const std::string&)>& aConfirm);
    // The buttons' dialogs. "add curve(s)": "load", several existing curve
    // files. "save averaged curve": "save as", lamivex files (".qvf"); an
    // existing evaluation file beside it is replaced only after a yes of
    // the program's question. False when the dialog was not confirmed.
    bool addCurvesFromDialog(INativeOpenDialog& aOpen);
    bool saveAverageFromDialog(INativeFileDialog& aSave);

    // The chart scaled by aWidth / chart width in both directions, for a report.
    IExportImagePtr getExportImage(int aWidth);

    void selectAll() override;
    void deselectAll() override;
    void syncSelection(int aIndex, bool aValue) override;

    QCustomPlot* plot() const { return fPlot; }
    QListWidget* checkList() const { return fCheckList; }
    QComboBox* useComboBox() const { return fUseCombo; }
    QLabel* noteLabel() const { return fNote; }
    QPushButton* saveButton() const { return fSaveButton; }

private:
    void onItemChanged(QListWidgetItem* aItem);
    void updateLines();

    TMultiCurveLogic fLogic;
    int fMaxLayers = -1;
    bool fLoadedFromFile = false;
    const TMaterialStandard* fMatStdValues = nullptr;
    IMultiSelectionSyncList* fSyncList = nullptr;
    QCustomPlot* fPlot = nullptr;
    QList<QCPCurve*> fLines;
    QCPCurve* fAverageLine = nullptr;
    QListWidget* fCheckList = nullptr;
    QLabel* fUseLabel = nullptr;
    QComboBox* fUseCombo = nullptr;
    QCheckBox* fAverageBox = nullptr;
    QPushButton* fAverageButton = nullptr;
    QCheckBox* fLegendBox = nullptr;
    QPushButton* fDetailButton = nullptr;
    QPushButton* fUseSelectionButton = nullptr;
    QPushButton* fSelectAllButton = nullptr;
    QPushButton* fDeselectAllButton = nullptr;
    QWidget* fLowerPanel = nullptr;
    QPushButton* fAddButton = nullptr;
    QPushButton* fSaveButton = nullptr;
    QLabel* fNote = nullptr;
};

} // namespace lamivex

#pragma once
// The measured curve's evaluation on the load page form: the fit-range
// lines and the try lines in the curve graph, the try panel's controls, the
// result panel with its law pictures, the creep groups, the continuous
// stiffness series, the lateral panel and the time-depending force lines.
// The form owns the graph and the fit-range spin edits; this view takes
// them over and keeps the values in the page's form state.

#include "pages/load/CurveEvaluation.h"
#include "pages/load/CurveGraphLines.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace lamivex {

class INativeFileDialog;
class TLoadPage;
class TQCPLineGraph;

class TCurveEvaluationView : public QObject {
    Q_OBJECT
public:
    struct TSpinEdits {
        QSpinBox* lower = nullptr;
        QSpinBox* upper = nullptr;
        QSpinBox* points = nullptr;
    };
    TCurveEvaluationView(TQCPLineGraph& aGraph, TLoadPage& aPage, TSpinEdits aSpins, QWidget* aParent);
    ~TCurveEvaluationView() override;

    // The panels the form places; the try controls go into its try row.
    QWidget* tryControls() const { return fTryControls; }
    QGroupBox* resultPanel() const { return fResultPanel; }
    QGroupBox* creepPanel() const { return fCreepPanel; }
    QGroupBox* csmPanel() const { return fCsmPanel; }
    QGroupBox* lateralPanel() const { return fLateralPanel; }
    // Runs after a project change (aValuesChanged: the form shows its values).
    void setValuesChangedProc(std::function<void()> aProc) { fValuesChanged = std::move(aProc); }

    // The form filled the curve's lines for aView (a curve of aHasCurve):
    // the try lines, the fit-range lines and the panels follow.
    void curveFilled(TCurveView aView, bool aLateral, bool aHasCurve);
    // Shows the held evaluation values on the result edits.
    void showResults();

    // The fit range.
    void lowerProcentChanged();
    void upperProcentChanged();
    void updateFitPercents(bool aForLateral);
    // The upper fit-range line as the logic draws it: emptied, filled and
    // shown; setUpperLineBorders draws it level at aLoad from x = 0 to 1.1
    // times the curve's largest x of the view (nothing without a curve).
    void lockUpperLine();
    void unlockUpperLine();
    void clearUpperLine();
    void addXYValue2UpperLine(double aX, double aY);
    void setUpperLineBorders(double aLoad);
    void setLowerProcentMaxValue(int aValue);
    // The try and hold-time try lines drawn anew from the page's points.
    void tryGraphChanged();
    int lowerLine() const { return fLowerLine; }
    int upperLine() const { return fUpperLine; }
    int tryLine(TCurveView aView) const { return fTryLines[static_cast<std::size_t>(aView)]; }
    int opLine() const { return fOpLine; }
    int opEpsLine() const { return fOpEpsLine; }
    bool changingNormalAndLateral() const { return fRange.changingNormalAndLateral(); }
    void setChangingNormalAndLateral(bool aValue) { fRange.setChangingNormalAndLateral(aValue); }

    // The result edits and their lines.
    void setResultText(int aIndex, const std::string& aText); // c, m, hc, hp, S, eps
    // "use evaluated values": enabled while the page allows it and a result is shown.
    void updateUseOPResultButton();
    std::string resultText(int aIndex) const;
    void addXY2OpLine(double aX, double aY);
    void addXY2OpEpsLine(double aX, double aY);
    void clearOpLines();

    // Commands. Each refusal reports its message and changes nothing.
    bool correctM();
    bool calcBAndN();
    bool useEvaluatedValues();
    // The law of index aIndex into both law labels; the pictures follow.
    void creepLawClicked(int aIndex);
    int getTimeModeSelection() const;
    void setCSMMode(bool aCsm, bool aOneCSMIndenter);
    bool csmMode() const { return fCsm; }

    // "start series analyzis": the button is disabled while the analysis
    // runs and enabled again afterwards, also when it fails.
    void setSeriesAnalysisProc(std::function<void()> aProc) { fSeriesAnalysis = std::move(aProc); }
    void runSeriesAnalysis();
    QPushButton* seriesButton() const { return fSeriesButton; }

    // The lateral panel.
    int getLateralLoadMethodIndex() const;
    void setLateralLoadMethodIndex(int aIndex);
    void setLateralIndentationType(int aType) { setLateralLoadMethodIndex(lateralMethodIndexForType(aType)); }
    int getNormalForcePercentageForAdditionalLateralLoad() const;
    void setLateralLoadPosition(int aValue);
    void setLateralAnimationSteps(int aValue);
    void setCalibrationValue(double aValue);
    // The calibration hooks run over the null dialog: nothing changes.
    void loadCalibrationClicked();
    void calibrateClicked();
    // The help document; a missing one gives 6412, test mode opens nothing.
    bool openLateralHelp(const std::string& aApplicationDataDir);

    // The time-depending force lines.
    void updateTimeDependingForceGraphs(const std::vector<TTimeDependingForceResults>& aValues, int aHigh,
                                        int aRadiusFac, int aHeightFac, int aTimeFac, int aForceFac);
    void clearTimeDependingGraphs();
    void setForceTimeLinesActivity(bool aForceTime, bool aRadius, bool aDepth, bool aLoadDepth,
                                   bool aRightAxis);
    int radiusTimeLine() const { return fRadiusTimeLine; }
    int depthTimeLine() const { return fDepthTimeLine; }
    int timeLoadDepthLine() const { return fTimeLoadDepthLine; }
    void setUseLoadedValues(bool aChecked);

    // The try graph of the view shown, as text.
    bool saveTryGraphAscii(const std::string& aFileName) const;
    // "save graph": with points on the current try line, the save dialog
    // and then the text file; nothing (and no dialog) without points.
    bool saveTryGraphClicked();
    void setFileDialogFactory(std::function<std::shared_ptr<INativeFileDialog>()> aFactory)
    {
        fDialogFactory = std::move(aFactory);
    }
    QPushButton* saveTryGraphButton() const { return fSaveTryGraphButton; }

    // The O&P fit line.
    void lockOPMethodFitLine();
    void unlockOPMethodFitLine();
    void addXY2OPMethodFitLine(double aX, double aY);
    void clearOPMethodFitLine();
    int getOPFitLine() const { return fOpFitLine; }

    // Controls the tests look at.
    QLineEdit* resultEdit(int aIndex) const { return fResultEdits[static_cast<std::size_t>(aIndex)]; }
    QLineEdit* correctMEdit() const { return fCorrectMEdit; }
    QLineEdit* profileMEdit() const { return fProfileMEdit; }
    QLineEdit* profileCEdit() const { return fProfileCEdit; }
    QLabel* lawLabel() const { return fLawLabel; }
    QLabel* lawLabelCopy() const { return fLawLabelCopy; }
    QLabel* powerLawImage() const { return fPowerLawImage; }
    QLabel* powerLawTimeImage() const { return fPowerLawTimeImage; }
    QLabel* rmsLabel() const { return fRmsLabel; }
    QButtonGroup* creepLawGroup() const { return fCreepLawGroup; }
    QButtonGroup* holdTimeGroup() const { return fHoldTimeGroup; }
    QComboBox* lateralMethodBox() const { return fLateralMethodBox; }
    QSpinBox* lateralPositionSpin() const { return fLateralPositionSpin; }
    QLineEdit* calibrationEdit() const { return fCalibrationEdit; }
    std::vector<QWidget*> seriesEdits() const;
    QPushButton* useOPResultButton() const { return fUseOPResultButton; }
    QPushButton* opCreepButton() const { return fOpCreepButton; }
    QPushButton* standardButton() const { return fStandardButton; }
    QPushButton* defineRegionButton() const { return fDefineRegionButton; }
    QCheckBox* userHoldTimeCheckBox() const { return fUserHoldTimeCheckBox; }
    QPushButton* creepResultsButton() const { return fCreepResultsButton; }
    const TSpinEdits& spinEdits() const { return fSpins; }

    // The try lines of more curves (a curve series): appended until there
    // are aCount curves, inactive; never removed. Curve 0 holds tryLine's.
    void setCurveCount(int aCount);
    int curveCount() const { return 1 + static_cast<int>(fMoreTryLines.size()); }
    // -1 outside the curves.
    int tryLineOf(int aCurve, TCurveView aView) const;
    int holdTimeLine(TCurveView aView) const { return fHoldTimeLines[static_cast<std::size_t>(aView)]; }
    int opFitLine() const { return fOpFitLine; }
    // Every line of the evaluation off, as a load-method view starts; the
    // next curveFilled switches on what its view shows.
    void resetLines();

private:
    void ensureLines();
    int makeLine(int aTableIndex);
    void fillLine(int aLine, const GraphPointArray& aPoints, bool aActive);
    struct TDrawnLine {
        GraphPointArray points;
        bool active = false;
        bool valid = false;
    };
    // Each answers whether the line changed.
    bool drawRangeLine(int aLine, int aPercent, TDrawnLine& aDrawn);
    bool drawLowerLine();
    bool drawUpperLine();
    void fillTryLines();
    void updateSaveTryGraphButton();
    void showFitPercents();
    bool lateralShown() const;
    void valuesChanged();

    TQCPLineGraph& fGraph;
    TLoadPage& fPage;
    TSpinEdits fSpins;
    TFitRange fRange;
    TFitRangeScale fScale;
    TCurveView fView = TCurveView::loadDepth;
    bool fLateral = false;
    bool fHasCurve = false;
    bool fCsm = false;
    int fTryGeneration = -1;
    std::function<void()> fValuesChanged;

    TDrawnLine fDrawnLower;
    TDrawnLine fDrawnUpper;
    int fLowerLine = -1;
    int fUpperLine = -1;
    std::array<int, 3> fTryLines{-1, -1, -1};
    std::array<int, 3> fHoldTimeLines{-1, -1, -1};
    std::vector<std::array<int, 3>> fMoreTryLines;
    int fOpLine = -1;
    int fOpEpsLine = -1;
    int fOpFitLine = -1;
    int fForceTimeLine = -1;
    int fRadiusTimeLine = -1;
    int fDepthTimeLine = -1;
    int fTimeLoadDepthLine = -1;
    bool fUseLoadedValues = false;

    QWidget* fTryControls = nullptr;
    QLabel* fRmsLabel = nullptr;
    QPushButton* fSaveTryGraphButton = nullptr;
    std::function<std::shared_ptr<INativeFileDialog>()> fDialogFactory;
    QGroupBox* fResultPanel = nullptr;
    std::array<QLineEdit*, 6> fResultEdits{};
    QLabel* fLawLabel = nullptr;
    QLabel* fLawLabelCopy = nullptr;
    QLabel* fPowerLawImage = nullptr;
    QLabel* fPowerLawTimeImage = nullptr;
    QPushButton* fUseOPResultButton = nullptr;
    QPushButton* fSeriesButton = nullptr;
    std::function<void()> fSeriesAnalysis = [] {};
    QPushButton* fCorrectMButton = nullptr;
    QLineEdit* fCorrectMEdit = nullptr;
    QCheckBox* fUseCorrectedM = nullptr;
    QGroupBox* fCreepPanel = nullptr;
    QButtonGroup* fCreepLawGroup = nullptr;
    QButtonGroup* fCreepVariantGroup = nullptr;
    QGroupBox* fCreepVariantBox = nullptr;
    QButtonGroup* fHoldTimeGroup = nullptr;
    QPushButton* fOpCreepButton = nullptr;
    QPushButton* fStandardButton = nullptr;
    QPushButton* fDefineRegionButton = nullptr;
    QCheckBox* fUserHoldTimeCheckBox = nullptr;
    QPushButton* fCreepResultsButton = nullptr;
    QGroupBox* fCsmPanel = nullptr;
    std::array<QLineEdit*, 4> fSeriesEdits{};
    QLineEdit* fProfileCEdit = nullptr;
    QLineEdit* fProfileMEdit = nullptr;
    QGroupBox* fLateralPanel = nullptr;
    QSpinBox* fLateralPositionSpin = nullptr;
    QSpinBox* fLateralStepsSpin = nullptr;
    QComboBox* fLateralMethodBox = nullptr;
    QCheckBox* fWithLateralForces = nullptr;
    QLineEdit* fCalibrationEdit = nullptr;
};

} // namespace lamivex

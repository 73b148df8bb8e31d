#pragma once
// The load page form: the indenter, the load method and the contact inputs
// on Qt layouts over the page's logic. The form keeps the values the logic
// reads and writes (TLoadPageFormValues) and shows them on its edits; an
// edit the user changes writes its value back through one handler. The
// design control decides which inputs may be changed and which optional
// buttons are shown; in this edition none and none.
//
// Building follows the page unit's order: the form, createPage (the logic
// and the select boxes it asks for), setDesignControl (createGUI, then the
// design rules).

#include "app/widgets/NativeControls.h"
#include "core/base/LamivexTypes.h"
#include "pages/load/ContactMethodViews.h"
#include "pages/load/IndenterKindChange.h"
#include "pages/load/LoadPage.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSlider;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QImage;
class QCloseEvent;
class QShowEvent;
class QSpinBox;

namespace lamivex {

class INativeFileDialog;
class IPixelDimensionDialog;
class TComplexStressForm;
class TStressDistribution;
class TCurveColumnsDialogUnit;
class TCurveDimensionDialogUnit;
class TCurveEvaluationView;
class TFloatEditComp;
class TIndenterKindInputs;
class TIndenterMaterialInput;
class TQCPLineGraph;
class TUnitEditComp;
class TUnitEditStress;
class TUnitEditMeter;
class TUnitEditArea;
class TUnitEditLoad;
class TUnitEditEnergy;

class TIndenter : public QWidget, public TLoadPageFormValues {
    Q_OBJECT
public:
    explicit TIndenter(std::shared_ptr<IDesignControl> aDesign = createDesignControl(),
                       TLoadPageEnvironment aEnvironment = currentLoadPageEnvironment(),
                       QWidget* aParent = nullptr);
    ~TIndenter() override;

    // The steps of building, in this order.
    void createPage();
    void setDesignControl();
    // Runs setDesignControl unless it ran: Quarnis builds the controls on
    // the page's first show, so the start stays quick.
    void ensureGUI();
    // The screen's dots per inch as createGUI asks them; the screen's own
    // answer unless set.
    void setScreenDpiQuery(std::function<int()> aQuery) { fDpiQuery = std::move(aQuery); }

    // The page as the shell reaches it; exists from createPage on.
    std::shared_ptr<TLoadPage> page() const { return fPage; }
    // Shows the held values on the edits and boxes.
    void showValues();
    // The graph area after a project loads: the measured curve's lines when
    // the page holds one, else the normal stress on the surface over 1.1 a.
    void fillInputGraph();
    // "draw stress zz": the normal stress on the surface over 1.1 a in the
    // curve graph, also over a measured curve (the view box brings the curve
    // back); a missing or zero a is a numbered message.
    void clickSigmaZZButton() override;
    void clickSigmaZZButtonWithSender(TSender) override { clickSigmaZZButton(); }
    QPushButton* sigmaZZButton() const { return fSigmaZZButton; }
    TQCPLineGraph* inputGraph() const { return fInputGraph.get(); }
    // The curve panel's view box ("load depth", "load time", "depth time")
    // and its normal/lateral box.
    QComboBox* viewComboBox() const { return fViewComboBox; }
    QComboBox* normalLateralComboBox() const { return fNormalLateralComboBox; }
    // The indenter radius edit of the shape panel.
    QLineEdit* radiusEdit() const;
    // The graph's line of a curve view (0 load-depth, 1 load-time, 2
    // depth-time) and of the surface stress.
    int curveLine(int aView) const { return fCurveLines[static_cast<std::size_t>(aView)]; }
    int stressLine() const { return fStressLines[0]; }
    // The complex stress graphs; shown for a given complex stress distribution.
    TComplexStressForm* complexStressForm() const { return fComplexStressForm; }
    // Tx, Mt and the tilting angle of the complex stress input.
    TUnitEditLoad* txEdit() const { return fTxEdit.get(); }
    TUnitEditLoad* tiltingEdit() const { return fTiltingEdit.get(); }
    TFloatEditComp* tiltingAngleEdit() const { return fTiltingAngleEdit.get(); }
    // The measured curve's evaluation: fit-range and try lines, result,
    // creep, profile and lateral panels; exists once the controls are built.
    TCurveEvaluationView* curveEvaluation() const { return fEvaluation; }
    // "show indenter-shape": the page's indenter in the shape window.
    void drawIndenterShape();
    QPushButton* shapeButton() const { return fShapeButton; }

    // The hooks a module's load page overrides; the base page's answers.
    // The message above the page.
    virtual std::string getStep2Message() const { return "step 2: define the load parameters"; }
    // The caption of the kind boxes: "kind of contact:" for single-asperity
    // roughness, else "kind of indenter:".
    virtual std::string getIndenterKindLabel() const;
    virtual std::string getHomogenCheckBoxCaption() const { return "use effective half space"; }
    // afterGraphCreated runs once the curve graph is built, only when
    // withAfterGraphHook answers true.
    virtual bool withAfterGraphHook() const { return true; }
    virtual void afterGraphCreated() {}
    // "load curve" loaded a curve.
    virtual void afterCurveLoad() {}
    // Shows or hides "use friction" and "set friction"; after
    // hideFrictionControls they stay hidden whatever the method view asks.
    virtual void setFrictionControlsVisible(bool aVisible);
    void showFrictionControls() { setFrictionControlsVisible(true); }
    void hideFrictionControls();
    bool frictionControlsKeptHidden() const { return fFrictionKeptHidden; }
    // Shows the contact pressure panel; after hideContactConditionInputs
    // (c0..c6, "rigid indenter", OK) it stays hidden.
    virtual void showCsPanel();
    void hideContactConditionInputs();

    // The traffic light of the exponential fit: 0 none, 1 red, 2 yellow, 3 green.
    void setLightSignal(int aIndex);
    int lightSignal() const { return fSignalImageIdx; }
    bool isInCreate() const { return fInCreate; }

    // Controls the tests look at.
    QLabel* messageLabel() const { return fMessageLabel; }
    QComboBox* selectLoadComboBox() const { return fSelectLoadComboBox; }
    QComboBox* indKindComboBox() const { return fIndKindComboBox; }
    QComboBox* calcFitLDCKindComboBox() const { return fCalcFitLDCKindComboBox; }
    QComboBox* reducedComboBox() const { return fReducedComboBox; }
    QComboBox* aAHComboBox() const { return fAAHComboBox; }
    QLineEdit* nEffEdit() const;
    QLineEdit* forceEdit() const;
    QLineEdit* contactRadiusEdit() const;
    QLineEdit* effectiveEEdit() const;
    QLineEdit* reducedEEdit() const;
    QLineEdit* areaEdit() const;
    QLineEdit* hardnessEdit() const;
    QLineEdit* indenterEEdit() const;
    QLineEdit* coefficientEdit(int aIndex) const;
    // The profile coefficients d0..d6 and their track bars (0..3), the h0
    // track bar as 4.
    QLineEdit* profileEdit(int aIndex) const;
    QWidget* profilePanel() const { return fDEditPanel; }
    QWidget* trackBarPanel() const { return fTrackBarPanel; }
    QSlider* trackBar(int aIndex) const;
    // The change of a track bar: its edit gets the mapped value (nothing
    // under "fit load-depth curve"), the contact radius "0".
    void trackBarChanged(int aIndex);
    // The change of a kind box (the user's or the page's own): the kind's
    // view, or after a refusal (320) the restored entry's.
    void indKindComboBoxChange(QComboBox* aBox);
    // Rebuilds the kind view of the actual load method.
    void updateIndenterKindView() override;
    // The load-method views of the indenter side: each rebuilds the kind
    // view of its method. Impact and droplet impact also switch their inputs
    // (applied with every showValues, from the logic's method).
    void selectDefineIndenter() override;
    void SelectSingleRoughness() override;
    void SelectImpact() override;
    void SelectDropletImpact() override;
    // The change of a coefficient edit d0..d6 (0..3).
    void dEditChanged(int aIndex);
    const TIndenterKindChange& kindChange() const { return fKindChange; }
    TIndenterKindInputs* kindInputs() const { return fKindInputs; }
    // The change of the E/Er box and of the a/A/H box: the logic computes
    // the chosen value from the one shown before.
    void reducedComboBoxChange();
    void aAHComboBoxSelect();
    // The change of the roughness-kind box: 333 rolls back once, the
    // inclined contact comes with the note 335.
    void roughKindComboBoxChange();
    // Automatic h0: while checked the h0 track bar and its limits are hidden,
    // and setH0 shows a fitted h0 (5 significant digits, with the unit of the
    // curve's depth). Unchecked, setH0 changes nothing.
    QCheckBox* h0AutoCheckBox() const { return fH0AutoCheckBox; }
    void h0AutoCheckBoxClick();
    void setH0(double aH0);
    // The inclined contact's point, "x=…µm".
    QLabel* contactPointLabel() const { return fContactPointLabel; }
    // Whether the project's material has layers (the track bars then need
    // the effective half space); shown with the next showValues.
    void setLayeredMaterial(bool aLayered) { fLayeredMaterial = aLayered; }
    // The contact of two rough surfaces, shown in the graph area for a
    // tip-to-tip or conforming roughness; its last answer (348 when the
    // surfaces cross).
    QLabel* roughnessImage() const { return fRoughnessImage; }
    int drawRoughnessContact();
    QWidget* dropletPanel() const { return fDropletPanel; }
    QCheckBox* coatedIndenterCheckBox() const { return fCoatedIndenterCheckBox; }
    // The optional buttons by their captions.
    std::vector<QPushButton*> optionalButtons() const;
    // The OK button: the inputs read and handed over to the calculation
    // values and aPages. OK is disabled first and no events run meanwhile,
    // so a click during the hand-over and the second click of a double click
    // do nothing. True when the hand-over took the values.
    bool clickOKButton(TSender aSender);
    void clickTakeButton() { clickOKButton(fTakeCiButton); }
    bool isSenderTakeButton(TSender aSender) const { return aSender && aSender == fTakeCiButton; }
    // The pages the OK button hands the values to (absent ones stay null).
    void setHandOverPages(const THandOverPages& aPages) { fHandOverPages = aPages; }
    QPushButton* okButton() const { return fTakeCiButton; }
    QPushButton* refineAButton() const { return fRefineAButton; }
    void settakecibuttonenabled(bool aEnabled);
    void disableOKButton() { settakecibuttonenabled(false); }
    void disableRefineAButton() { setRefineAButtonEnabled(false); }
    void setRefineAButtonEnabled(bool aEnabled);
    // This edition opens no calculation window: only the OK button changes.
    void showCalcWindowAndDisableOKButton() { disableOKButton(); }
    void closeCalcWindowAndEnableOKButton() { settakecibuttonenabled(true); }
    // The curve panel's "load curve", "clear curve", "save curve" and "edit curve".
    const std::vector<QPushButton*>& curveButtons() const { return fCurveButtons; }
    // "load curve": the open dialog, then the file; a measurement table
    // through the column and unit dialogs (answered without showing where
    // no modal dialog may open). True when the page took a curve.
    bool loadCurveButtonClick();
    bool loadCurveFile(const std::string& aFileName);
    // "save curve": the save dialog ("qvf" by default), then the file.
    bool saveCurveButtonClick();
    // "clear curve": no curve, the lines emptied.
    void clearCurveButtonClick();
    // The curve buttons by the page's curve: load always, the others with a curve.
    void setActivatedCurveButtons() override;
    // The file dialogs of the curve commands (aSave: the save dialog).
    void setFileDialogFactory(std::function<std::shared_ptr<INativeFileDialog>(bool aSave)> aFactory)
    {
        fFileDialogFactory = std::move(aFactory);
    }
    // "save graph to file": the save dialog (JPEG, EMF, BMP, PNG; "jpg" by
    // default); a picture name asks the pixel-dimension dialog for size and
    // dpi, ".emf" writes the graph at its size. True when a file was written.
    bool saveGraphButtonClick();
    QPushButton* saveGraphButton() const { return fSaveGraphButton; }
    // The graph as a picture of aWidth x aHeight pixels at aDpi. The curve
    // and stress lines are drawn sqrt(fx * fy) times wider while it is taken
    // and get their widths back afterwards, also when the write fails.
    bool saveDimensionedPicture(int aWidth, int aHeight, int aDpi, const std::string& aFileName);
    // The graph at its size as a metafile under a temporary name, renamed
    // over aFileName; 1405 and no file when it cannot be written.
    bool saveGraphAsMetafile(const std::string& aFileName);
    void setPictureSizeDialog(IPixelDimensionDialog* aDialog) { fSizeDialog = aDialog; }
    // Writes the taken picture (the picture files' writer unless set).
    using TPictureWriter = std::function<bool(const std::string&, const QImage&, int aDpi)>;
    void setPictureWriter(TPictureWriter aWriter) { fPictureWriter = std::move(aWriter); }
    // "add to compare window": the surface stress line, when it has points,
    // to the active compare graph with its exponents (+12 for Pa, -6 for m)
    // and the kinds 1 and 2; then the customise dialog. False otherwise.
    bool addToCompareButtonClick();
    QPushButton* addToCompareButton() const { return fAddToCompareButton; }
    // "show contact conditions": the contact pressure of the page's
    // coefficients and contact radius, with the penetration depth (µm, 0
    // as this edition computes none), in the program's contact-conditions
    // window; a radius that is not positive gives 316. False without a window.
    using TContactConditionsProc = std::function<void(const TStressDistribution&, double aDepthInMicrometer)>;
    void setContactConditionsProc(TContactConditionsProc aProc) { fContactConditions = std::move(aProc); }
    bool showContactConditions();
    QPushButton* showContactButton() const { return fShowContactButton; }
    // The column and unit dialogs of a measurement table; made on first use.
    TCurveDimensionDialogUnit& curveDimensionDialog();
    TCurveColumnsDialogUnit& curveColumnsDialog();
    const TFloatEditComp& nEffFloatEdit() const { return *fNEffFloatEdit; }
    // "fixed": the contact radius is given, the logic does not calculate a.
    bool isFixedContactRadius() override;
    void setFixedContactRadius(bool aFix) override;
    QCheckBox* fixedCheckBox() const { return fFixedCheckBox; }
    // "matroschka curve", shown in the Brevan edition only.
    QCheckBox* matroschkaCheckBox() const { return fMatroschkaCheckBox; }
    // "define real indenter", the real indenter of the load dots; this build
    // offers no load dots, so the group stays hidden.
    QGroupBox* loadDotRealIndenterBox() const { return fLoadDotRealIndenterGB; }
    // "show results" of the creep method.
    void setCreepResultsButtonEnabledAndUpdate(bool aEnabled) override;
    TLoadDotRealIndenterInputs loadDotRealIndenterInputs() const;

    // The form's own drop-downs for the select-box controls.
    TComboBoxForSelectControlPtr createComboBoxForSelectMethodControl() override;
    TComboBoxForSelectControlPtr createComboBoxForDefineIndenterControl() override;
    TComboBoxForSelectControlPtr createComboBoxForImpactControl() override;
    TComboBoxForSelectControlPtr createComboBoxForDefineSpeedControl() override;
    TComboBoxForSelectControlPtr createComboBoxForFitCurveControl() override;
    TComboBoxForSelectControlPtr createComboBoxForCalcFitCurveControl() override;
    TComboBoxForSelectControlPtr createComboBoxForRoughnessControl() override;
    void resizePanel(TSender aSender) override;
    // The typed contact amount under single-asperity roughness; 1 for every
    // other load method and for a text that is no positive integer.
    int getContactAmount() override;

protected:
    void showEvent(QShowEvent* aEvent) override;
    // The module logic createPage gives the page; the standard one when null.
    virtual std::shared_ptr<ILoadPageModuleLogic> createModuleLogic() { return nullptr; }

private:
    enum class TControl { selectLoad, indKind, input };
    // Every user action on a control comes here.
    void controlChanged(TControl aControl);
    void readInputs();
    void applyMethodView();
    // The kind box of the actual method shown, the others hidden.
    void showKindBoxes();
    std::vector<std::pair<QComboBox*, TKindBox>> kindBoxes() const;
    void createGUI();
    void updateCurveButtons();
    QComboBox* kindBox(const char* aName, bool aVisible);

    std::shared_ptr<IDesignControl> fDesign;
    TLoadPageEnvironment fEnvironment;
    std::shared_ptr<TLoadPage> fPage;
    std::function<int()> fDpiQuery;
    bool fInCreate = false;
    bool fShowing = false;
    int fSignalImageIdx = 0;
    int fPlaceForDs = 0;

    QLabel* fMessageLabel = nullptr;
    bool fFrictionKeptHidden = false;
    bool fCsPanelKeptHidden = false;
    QHBoxLayout* fKindRow = nullptr;
    QLabel* fIndKindLabel = nullptr;
    QComboBox* fSelectLoadComboBox = nullptr;
    QHBoxLayout* fSelectRow = nullptr;
    QComboBox* fIndKindComboBox = nullptr;
    QComboBox* fRoughKindComboBox = nullptr;
    QComboBox* fFitLDCKindComboBox = nullptr;
    QComboBox* fCalcFitLDCKindComboBox = nullptr;
    QComboBox* fImpactKindComboBox = nullptr;
    QComboBox* fDefineSpeedKindComboBox = nullptr;
    QLabel* fSignal = nullptr;
    QFrame* fGraphArea = nullptr;
    QComboBox* fNormalLateralComboBox = nullptr;
    QComboBox* fViewComboBox = nullptr;
    std::array<int, 3> fCurveLines{-1, -1, -1};
    std::array<int, 2> fStressLines{-1, -1};
    // The curve the curve lines hold (its generation), -1 for none.
    int fFilledGeneration = -1;
    int fFilledPointCount = 0;
    // The views whose line holds that curve's points.
    std::array<bool, 3> fFilledViews{};
    TComplexStressForm* fComplexStressForm = nullptr;
    TCurveEvaluationView* fEvaluation = nullptr;
    QWidget* fInputPanel = nullptr;
    QGroupBox* fIndEffPanel = nullptr;
    QGroupBox* fFAPanel = nullptr;
    QGroupBox* fCsPanel = nullptr;
    QGroupBox* fDsPanel = nullptr;
    QGroupBox* fLoadGraphPanel = nullptr;
    QGroupBox* fTryGraphPanel = nullptr;
    QWidget* fDropletPanel = nullptr;
    TIndenterMaterialInput* fMaterialInput = nullptr;
    QComboBox* fReducedComboBox = nullptr;
    QComboBox* fAAHComboBox = nullptr;
    QCheckBox* fHomogenCheckBox = nullptr;
    QCheckBox* fRigidIndCheckBox = nullptr;
    QCheckBox* fFrictionCheckBox = nullptr;
    QCheckBox* fCoatedIndenterCheckBox = nullptr;
    QCheckBox* fFixedCheckBox = nullptr;
    QCheckBox* fMatroschkaCheckBox = nullptr;
    QGroupBox* fLoadDotRealIndenterGB = nullptr;
    std::array<QRadioButton*, 3> fLoadDotKindButtons{};
    std::unique_ptr<TUnitEditMeter> fLoadDotREdit;
    std::unique_ptr<TFloatEditComp> fLoadDotConeAngleEdit;
    std::unique_ptr<TFloatEditComp> fLoadDotRealExpShapedBEdit;
    std::unique_ptr<TFloatEditComp> fLoadDotRealExpShapedNEdit;
    QPushButton* fFrictionButton = nullptr;
    QPushButton* fTakeCiButton = nullptr;
    QPushButton* fRefineAButton = nullptr;
    THandOverPages fHandOverPages;
    bool fInOKClick = false;
    QPushButton* fShowContactButton = nullptr;
    QPushButton* fOpenClassicOPButton = nullptr;
    QPushButton* fStartFitButton = nullptr;
    QPushButton* fShapeButton = nullptr;
    std::vector<QPushButton*> fCurveButtons;
    QLabel* fFileNameLabel = nullptr;
    QLabel* fH0UnitLabel = nullptr;
    QSpinBox* fPointsSpinEdit = nullptr;
    QSpinBox* fLowerProcentSpinEdit = nullptr;
    QSpinBox* fUpperProcentSpinEdit = nullptr;
    QSpinBox* fAccuracySpinEdit = nullptr;
    QLabel* fAccuracyLabel = nullptr;
    bool fLayeredMaterial = false;
    QLabel* fRoughnessImage = nullptr;
    QWidget* fDEditPanel = nullptr;
    QWidget* fTrackBarPanel = nullptr;
    std::array<QLineEdit*, 4> fDEdits{};
    std::array<QSlider*, 5> fTrackBars{};
    std::array<QLineEdit*, 5> fTrackUpEdits{};
    std::array<QLineEdit*, 5> fTrackDownEdits{};
    TIndenterKindChange fKindChange;
    TRoughnessKindChange fRoughnessChange;
    QCheckBox* fH0AutoCheckBox = nullptr;
    QLabel* fContactPointLabel = nullptr;
    QWidget* fContactPointRow = nullptr;
    TIndenterKindInputs* fKindInputs = nullptr;

    std::function<std::shared_ptr<INativeFileDialog>(bool aSave)> fFileDialogFactory;
    QPushButton* fSaveGraphButton = nullptr;
    QPushButton* fAddToCompareButton = nullptr;
    TContactConditionsProc fContactConditions;
    // The exponents of the surface stress drawn last.
    int fStressExponent = 0;
    int fRadiusExponent = 0;
    IPixelDimensionDialog* fSizeDialog = nullptr;
    TPictureWriter fPictureWriter;
    std::unique_ptr<TCurveDimensionDialogUnit> fCurveDims;
    std::unique_ptr<TCurveColumnsDialogUnit> fCurveColumns;
    std::unique_ptr<TQCPLineGraph> fInputGraph;
    std::unique_ptr<TFloatEditComp> fNEffFloatEdit;
    std::unique_ptr<TFloatEditComp> fH0Edit;
    std::unique_ptr<TFloatEditComp> fCEdits[4];
    std::unique_ptr<TUnitEditStress> fEeffEdit;
    std::unique_ptr<TUnitEditStress> fErEffEdit;
    std::unique_ptr<TUnitEditStress> fHardnessEdit;
    std::unique_ptr<TUnitEditMeter> fAEdit;
    std::unique_ptr<TUnitEditMeter> fREdit;
    std::unique_ptr<TFloatEditComp> fAlphaEdit;
    QLabel* fRLabel = nullptr;
    QLabel* fAlphaLabel = nullptr;
    QLabel* fAlphaUnitLabel = nullptr;
    std::unique_ptr<TUnitEditArea> fAreaEdit;
    std::unique_ptr<TUnitEditLoad> fForceEdit;
    std::unique_ptr<TUnitEditLoad> fTxEdit, fTiltingEdit;
    std::unique_ptr<TFloatEditComp> fTiltingAngleEdit;
    QWidget* fComplexLoadRow = nullptr;
    std::unique_ptr<TUnitEditEnergy> fKineticEnergyEdit;

    // The curve graph's hooks and commands; a module's load page overrides
    // the virtual ones.
public:
    // The page's one curve.
    virtual int getSelectedCurveIndex() const { return 0; }
    // "save graph to file" and "add to compare window" of the curve graph.
    virtual void showGraphButtons();
    void hideGraphButtons();
    // Clears graph line aLine; with a measured curve drawn, draws it level at
    // aPercent % of the largest load, from x = 0 to 1.1 times the largest x
    // of the load-depth line (view 0) or of the load-time line (views 1, 2).
    virtual void drawPercentLine(int aLine, double aPercent);
    // Starts every load-method view: the curve graph and the input panels
    // shown, automatic axes, the graph buttons shown, every curve and
    // evaluation line off and the surface stress on; then the hooks
    // indenterKindChanged, resetLoadPageViewExtra and afterDesignReset.
    virtual void resetLoadPageView();
    virtual void indenterKindChanged() {}
    virtual void resetLoadPageViewExtra(bool) {}
    virtual void afterDesignReset() {}
    void selectDefineLoad() override;
    void selectDefineComplexStress() override;
    TFormLoads getFormLoads() override;
    void selectFitCurve() override;
    void selectCalcFitCurve() override;
    void selectDefineSpeed() override;
    void selectOPClassic() override;
    void selectOPCreep() override;
    QGroupBox* buildLoadDotRealIndenterBox(QWidget* aParent);
    // The try lines of aCount curves in the graph (never fewer than there
    // are); the new ones inactive.
    void setCurveCount(int aCount);
    int getCurveCount() const;
    // The axes of fit points drawn without a measured curve: every point
    // divided in place by the powers of ten (multiples of 3) that bring the
    // last point into [1, 1000], the captions with their prefixes. A
    // calculated fit curve keeps the exponents (for the compare window).
    void FitTryGraphForEmptyCurve(GraphPointArray& aPoints) override;
    int calcFitCurveXExponent() const { return fCalcFitXExponent; }
    int calcFitCurveYExponent() const { return fCalcFitYExponent; }
    // "draw points": the points of the curve's lines; unchecked for a curve
    // of more than 500 points.
    QCheckBox* loadPointsCheckBox() const { return fLoadPointsCheckBox; }
    void setLoadPointsCheckBoxChecked(bool aChecked);
    // Shows the page modally without waiting for it: aYesProc runs once the
    // showing ends with Yes (6), through endPageModal or the OK button given
    // a modal result; any other end (closing the window) runs nothing. An
    // automatic run shows nothing and runs nothing.
    void showPageModal(std::function<void()> aYesProc);
    // True when aYesProc ran.
    bool endPageModal(int aModalResult);
    bool isShownModal() const { return fPageModalShown; }
    // The OK button's caption and the result with which it ends a modal showing.
    void setOKButtonCaptionAndModalResult(const std::string& aCaption, int aModalResult);

protected:
    void closeEvent(QCloseEvent* aEvent) override;

private:
    void createDrawPointsCheckBox(QHBoxLayout* aRow);
    void loadPointsCheckBoxClick();
    // The graph drawn anew before the refill returns.
    void finishGraphReplot();
    // The curve line of view aView holds the filled curve's points (a view
    // is filled when it is first shown or read).
    void ensureCurveLineFilled(int aView);
    // The curve lines hold no curve any more.
    void forgetFilledCurve();
    // The stress zz lines of the entered contact; the message number when
    // they cannot be drawn (then they are empty and off).
    int drawStressLines();
    QPushButton* fSigmaZZButton = nullptr;
    QCheckBox* fLoadPointsCheckBox = nullptr;
    int fCalcFitXExponent = 0;
    int fCalcFitYExponent = 0;
    std::function<void()> fPageModalYes;
    bool fPageModalShown = false;
    int fOKModalResult = 0;
    bool fOKModalConnected = false;

public:
    // The page's operations the shell and the logic reach, on this form's
    // controls.
    // The load-method box together with its label.
    void setSelectLoadMethodVisibility(bool aVisible) override;
    void setWindowCaption(const std::string& aText) override;
    void setMessageLabelcaption(const std::string& aText) override;
    // lg 1 checks "use effective half space"; the design control enables
    // it (with lg above 1 as its default).
    void setHomogenCheckBox(int aLg) override;
    void setFrictionControlsEnabled(bool aEnabled) override;
    void drawLightSignal(int aIndex) override { setLightSignal(aIndex); }
    // A measurement table through the column and unit dialogs; after a
    // change of the page's curve the values and the graph are shown anew.
    TCurveFileImport curveImport() override;
    void curveChanged() override;
    void showFileNameLabel() override;
    int getIndenterGraphWindowHeight() override;
    int getIndenterGraphWindowWidth() override;
    bool hasLayeredMaterial() const override { return fLayeredMaterial; }
    bool saveGraph() override { return saveGraphButtonClick(); }

    // The evaluation's lines, edits and spin edits as the logic reaches
    // them; the held values only until the controls are built.
    void addXY2OpLine(double aX, double aY) override;
    void addXY2OpEpsLine(double aX, double aY) override;
    void clearOpLines() override;
    void lockOPMethodFitLine() override;
    void unlockOPMethodFitLine() override;
    void addXY2OPMethodFitLine(double aX, double aY) override;
    void clearOPMethodFitLine() override;
    int getOPFitLine() override;
    void clearTryGraph() override;
    void unlockTryGraph() override;
    void clearHoldTimeTryGraph() override;
    void unlockHoldTimeTryGraph() override;
    void lockUpperLine() override;
    void unlockUpperLine() override;
    void clearUpperLine() override;
    void addXYValue2UpperLine(double aX, double aY) override;
    // The upper line level at aLoad over the curve's view (the second value
    // is not used: the extent comes from the curve).
    void setUpperLineBorders(double aLoad, double) override;
    void setLowerProcentMaxValue(int aValue) override;
    void ChangeLowerProcentSpinEdit() override;
    void ChangeUpperProcentSpinEdit() override;
    void updateFitPercents(bool aForLateral) override;
    // The normal range's percentages, shown in their spin edits.
    void setNormalLoadLowerFitRangeValue(int aValue) override;
    void setNormalLoadUpperFitRangeValue(int aValue) override;
    void setOPCEditText(const std::string& aText) override { setResultText(0, aText); }
    void setOPXEditText(const std::string& aText) override { setResultText(1, aText); }
    void setOPhcEditText(const std::string& aText) override { setResultText(2, aText); }
    void setOPhfEditText(const std::string& aText) override { setResultText(3, aText); }
    void setStiffnessEditText(const std::string& aText) override { setResultText(4, aText); }
    void setOPEpsEditText(const std::string& aText) override { setResultText(5, aText); }
    void setRMSLabelCaption(const std::string& aText) override;
    void setUseOPResultButtonEnabled(bool aEnabled) override;
    // With csm the force edit with "F:" and the h0 track bar give way to the
    // profile series; without, they come back (the h0 track bar as "autofit
    // h0" shows it).
    void showCSMMode(bool aCsm, bool aOneCSMIndenter) override;

private:
    void setResultText(int aIndex, const std::string& aText);
    QLabel* fForceLabel = nullptr;

public:
    bool SaveDimensionedPicture(int aWidth, int aHeight, int aDpi, const std::string& aFileName) override
    {
        return saveDimensionedPicture(aWidth, aHeight, aDpi, aFileName);
    }
};

} // namespace lamivex

#pragma once
// The animation control panel: the player (its buttons drawn by us), the
// speed bar, the frame field, the view choice, the scale edits and the box
// of step values. The state is TAnimationPlayer's; a QTimer on the GUI
// thread drives it, and tests call onTimer() directly. The panel creates
// the 2D field plot and the stacked-plane view it plays and asks the shown
// one to redraw at every step; the two-side view runs in Doralin.

#include "app/application/CalculationConditions.h"
#include "app/application/ResultViewControl.h"
#include "app/application/ResultViewInterfaces.h"
#include "data/calculated/CalculatedField.h"
#include "views/animation/AniStepValues.h"
#include "views/animation/AnimationPlayer.h"
#include "views/common/GraphUtilities.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/results/Graph3DTwoSide.h"
#include "views/results/qt/StackedPlaneForm.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;

namespace lamivex {

class IOrvikIniFile;
class IDesignControl;
class IQVField;
class TAnimationList;
class TMaterialParam;

// What the panel asks of the program; each has a default.
struct TAnimationPanelContext {
    std::function<TShowValuesRecord()> options;      // the project's panel options
    std::function<bool()> showRadius;                // the formula settings' radius choice
    std::function<const TMaterialParam*()> material; // the program-wide material
    std::function<bool()> fieldLoaded;               // a result field is loaded or calculated
    std::function<void()> showOptions;               // the project settings on "animation view"
    std::function<bool()> extraWindows;              // views in windows of their own
    std::function<void()> reopen;                    // the module re-opens its animation page
    std::function<void()> conditionsRedraw;          // the embedding dialog redraws (values only)
    std::function<std::string(const std::string&)> askExportFile;   // "" cancels
    std::function<std::shared_ptr<IPinAnimation>()> pinAnimation;   // the 3D topography view
    std::function<std::shared_ptr<IDesignControl>()> designControl; // whether the scale edits are open
};

// The box of step values below the panel's controls.
class TStepValueBoxWidget : public QWidget {
public:
    explicit TStepValueBoxWidget(QWidget* aParent = nullptr);
    void setlabels(const TForcesRecord& aForces, bool aShowRadius);
    void arrangeLabels(const TShowValuesRecord& aOptions);
    const TStepValueBox& box() const { return fBox; }
    QLabel* valueLabel(int aRow) const { return fValues[static_cast<std::size_t>(aRow - 1)]; }

private:
    void place();

    TStepValueBox fBox;
    std::array<QLabel*, kValueRowCount> fNames{};
    std::array<QLabel*, kValueRowCount> fValues{};
};

class TAnimationPanelForm : public QWidget,
                            public IAnimationPanel,
                            public IAnimationPanelAccess,
                            public IConditionsAnimationPanel {
public:
    explicit TAnimationPanelForm(TAnimationPanelContext aContext = {}, bool aHideViews = false,
                                 QWidget* aParent = nullptr);
    ~TAnimationPanelForm() override;

    // Creates the views (unless they are hidden) and the value box.
    void createPage();
    bool hideViews() const { return fHideViews; }
    std::string getInstanceName() const { return fHideViews ? "TAniPanelOnlyValues" : "TAnimationPanelForm"; }

    // IAnimationPanel and the panel's own operations.
    void setFrame(int aFrame) override;
    void initPanel(TAnimationList* aAniList) override;
    void setAniPanelConfig(int aDimension, IQVField* aActField) override;
    void EnableXYZButtons2DView() override;
    // The 2D view draws the side fields beside the region.
    void setScratchFields(IQVField* aLeft, IQVField* aRight) override;
    // Only in a scratch animation.
    void setAddFieldsCalculated(bool aCalculated) override;
    // The 3D views take the program's current field.
    void fillConfig3DViews() override;
    void useField3DView(IQVField* aField);
    void setShowIndenterCBChecked(bool aCheck) override;
    IPinAnimation& pinAnimation() { return *fPin; }
    QCheckBox* showIndenterBox() const { return fShowIndenter; }
    void disableTimerAndHide() override;
    bool is2DSelected() override;
    bool is3DSelected() override;
    bool is3DTwoSideSelected() override;
    void resize2DView() override;
    void show2DView() override;
    void show3DView() override;
    void showPanel() override;
    void closePanel() override;
    int getAniStepCount() override;
    void hideLeftComponents2DView() override;
    void showLeftComponents2DView() override;
    void fillConfig2DView() override;
    void setScratchImage(const std::string& aFileName) override;
    void setRadioButton3DEnabled(bool aEnable);
    // Puts the views on the tabs (views on tab sheets); a null tab is not used.
    void assignPageControls(QWidget* aTab2D, QWidget* aTab3D);
    void saveDisplaySettings(IOrvikIniFile& aIni);
    // Only sets the controls, with their signals blocked: loading starts no viewer.
    void loadDisplaySettings(IOrvikIniFile& aIni);
    void hide3DOptions();
    QLineEdit* scaleEdit(int aAxis) const { return fScaleEdits[static_cast<std::size_t>(aAxis)]; }

    // IAnimationPanelAccess
    int getAnimationStep() override { return shownStep(); }
    double getScaleXFactor() override;
    double getScaleYFactor() override;
    double getScaleZFactor() override;
    bool isShowIndenter() override;
    int getInterval() override { return fPlayer.interval(); }
    bool isBackWard() override { return fPlayer.isBackward(); }
    void setAnimationStep(int aStep) override { fPlayer.setStep(aStep); }
    bool isChangeDirection() override { return fPlayer.isChangeDirection(); }

    // IConditionsAnimationPanel
    void initPanel(const TAnimationList* aAniList) override;
    int getAnimationStep() const override { return shownStep(); }

    // The table of all steps; "" asks for the file. Answers whether it was written.
    bool exportStepValues(const std::string& aFileName = {});
    void arrangeValueLabels();
    // The timer's event; the tests call it directly.
    void onTimer();

    TAnimationPlayer& player() { return fPlayer; }
    GraphComplete* graph2D() const { return fAni2d; }
    TStackedPlaneForm* graph3D() const { return fAni3d; }
    TStepValueBoxWidget* valueBox() const { return fValueBox; }
    QTimer* timer() const { return fTimer; }
    QRadioButton* radio2D() const { return fRadio2D; }
    QRadioButton* radio3D() const { return fRadio3D; }
    QRadioButton* radio3DTwoSide() const { return fRadio3DTwoSide; }
    QToolButton* forwardButton() const { return fForward; }
    QToolButton* backwardButton() const { return fBackwardButton; }
    QToolButton* stopButton() const { return fStop; }
    QToolButton* endlessButton() const { return fEndlessButton; }
    QToolButton* optionsButton() const { return fOptionsButton; }
    QToolButton* exportButton() const { return fExportButton; }
    QSpinBox* frameSpin() const { return fFrameSpin; }
    QLabel* frameLabel() const { return fFrameLabel; }
    QSlider* speedBar() const { return fSpeed; }
    QCheckBox* changeDirectionBox() const { return fChangeDirection; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void buildControls();
    // The player's step, within the list as it now is: a project of fewer
    // steps may have been loaded into it without preparing the panel.
    int shownStep() const;
    // Open only when the design control allows it.
    void enableScaleEdits();
    void updatePlayerControls();
    const QIcon& playerIcon(TPlayerPicture aPicture);
    void stepShown();
    void redrawSelectedView();
    void showFrameValues();
    void radio2DClicked();
    void showViewPages(bool a2D, bool a3D, bool aTwoSide);
    void reopenPanel();
    bool extraWindows() const;
    void showIndenterClicked();

    TAnimationPanelContext fContext;
    bool fHideViews;
    bool fNotCreated = true;
    bool fPlacedBeside = false;
    bool fDuringload = false;
    QTimer* fTimer = nullptr;
    std::shared_ptr<IAniTimer> fTimerAdapter;
    TAnimationPlayer fPlayer;
    TAnimationList* fAniList = nullptr;
    IQVField* fActField = nullptr;
    QPointer<GraphComplete> fAni2d;
    QPointer<TStackedPlaneForm> fAni3d;
    TGraph3DUnitTwoSide fAni3dTwoSide;
    std::shared_ptr<IAnimationPanelAccess> fSelfAccess;
    std::shared_ptr<IPinAnimation> fPin;

    QWidget* fPanel = nullptr;
    QRadioButton* fRadio2D = nullptr;
    QRadioButton* fRadio3D = nullptr;
    QRadioButton* fRadio3DTwoSide = nullptr;
    QRadioButton* fRadio3DThreeSide = nullptr;
    QCheckBox* fShowIndenter = nullptr;
    QCheckBox* fChangeDirection = nullptr;
    QLabel* fSpeedLabel = nullptr;
    QSlider* fSpeed = nullptr;
    QToolButton* fBackwardButton = nullptr;
    QToolButton* fForward = nullptr;
    QToolButton* fStop = nullptr;
    QToolButton* fEndlessButton = nullptr;
    // The player pictures, drawn once: a picture drawn anew on each update
    // would leave a new entry in the pixmap cache each time it is shown.
    std::array<QIcon, 7> fPlayerIcons{};
    QLabel* fFrameCaption = nullptr;
    QSpinBox* fFrameSpin = nullptr;
    QLabel* fFrameLabel = nullptr;
    QToolButton* fExportButton = nullptr;
    QToolButton* fOptionsButton = nullptr;
    std::array<QLabel*, 3> fScaleLabels{};
    std::array<QLineEdit*, 3> fScaleEdits{};
    QScrollArea* fScroll = nullptr;
    TStepValueBoxWidget* fValueBox = nullptr;
};

// The panel under both faces for a result-view control; the panel stays
// owned by its Qt parent. Null faces without a panel.
TAnimationPanelPage animationPanelPage(TAnimationPanelForm* aPanel);

} // namespace lamivex

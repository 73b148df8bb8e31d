#pragma once
// The animation parameter page: its views on a stacked widget without tab
// headers (overview, start and end values or single steps, scratch), the
// unit edits, the scratch view's 3D plot and topography strip, and the
// 500 ms indenter move timer. The logic does the work; the form shows its
// values and hands edits back.

#include "views/animation/AnimateParamLogic.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace lamivex {

class TTollan3DGraph;
class TTembrikMeasurementForm;

class TAnimateParam2 : public QWidget, public ITopoStripPainter {
    Q_OBJECT

public:
    // When the controls are made: at once, or at the page's first show or
    // the first call that needs them. The logic is hooked up at once.
    enum class TControlsAt { construction, firstShow };
    explicit TAnimateParam2(std::shared_ptr<TAnimateParamLogic> aLogic = nullptr, QWidget* aParent = nullptr,
                            TControlsAt aControlsAt = TControlsAt::construction);
    ~TAnimateParam2() override;

    // Makes the controls if they wait, showing the logic's values.
    void buildControls();
    bool controlsBuilt() const { return fBuilt; }
    void setVisible(bool aVisible) override;

    TAnimateParamLogic& logic() { return *fLogic; }
    std::shared_ptr<TAnimateParamLogic> logicPtr() const { return fLogic; }

    // Shows the logic's values and view.
    void showValues();
    // Whether showValues is running (the edits' signals are ignored then).
    bool isShowingValues() const { return fShowing; }
    // One tick of the indenter move timer (the tests call it directly).
    void tickIndenterTimer();
    QTimer* indenterMoveTimer() const { return fTimer; }
    const QImage& stripImage() const { return fStripImage; }

    // Draws aShape standing at (x, y) over the topography in the scratch
    // view's 3D plot; false when nothing was drawn.
    bool drawIndenterOnTopography(double aX, double aY, const TShapeParam& aShape);
    // The inputs of the scratch line's end (hidden with one step).
    const std::vector<QWidget*>& endInputs();
    TTollan3DGraph* graph3D();

    void paintStrip(INativeCanvas* aCanvas, const TTopoStripDrawing& aDrawing) override;

    // The controls, made first if they wait.
    QPushButton* okButton();
    QPushButton* individualButton();
    QPushButton* tembrikButton();
    QPushButton* backButton();
    QStackedWidget* views();
    // "show measurement data": enabled while the scratch has measured points.
    QPushButton* showMeasurementButton();

protected:
    // False while the edits do not hold the logic's values yet; a timer tick
    // then leaves the logic and the 3D plot alone.
    virtual bool editsShowLogic() const { return true; }

private:
    struct TUnitRow {
        QLineEdit* edit = nullptr;
        QComboBox* unit = nullptr;
    };
    QWidget* createOverview();
    QWidget* createStepsView();
    QWidget* createScratchView();
    TUnitRow unitRow(int aIndex);
    QLineEdit* textEdit(std::string TAnimateParamValues::*aField);
    QLineEdit* arrayEdit(std::array<std::string, 4>& aArray, std::size_t aIndex);
    void takeEdits();
    void drawTopography3D();
    void showMeasurementData();

    std::shared_ptr<TAnimateParamLogic> fLogic;
    bool fBuilt = false;
    bool fShowing = false;
    std::array<TUnitRow, kAniUnitCount> fUnits{};
    std::vector<std::pair<QLineEdit*, std::string*>> fTexts;
    QLabel* fHeading = nullptr;
    QWidget* fStepRow = nullptr;
    QSpinBox* fSteps = nullptr;
    QPushButton* fStepsButton = nullptr;
    QStackedWidget* fViews = nullptr;
    QWidget* fOverview = nullptr;
    QWidget* fStepsView = nullptr;
    QWidget* fScratchView = nullptr;
    QPushButton* fIndividual = nullptr;
    QPushButton* fTembrik = nullptr;
    QPushButton* fLoadDots = nullptr;
    QPushButton* fImport = nullptr;
    QCheckBox* fUseStandard = nullptr;
    QListWidget* fStepList = nullptr;
    QLineEdit* fPosX = nullptr;
    QLineEdit* fPosY = nullptr;
    TTollan3DGraph* fGraph3D = nullptr;
    QLabel* fStrip = nullptr;
    QLabel* fTopoStart = nullptr;
    QLabel* fTopoEnd = nullptr;
    QLabel* fStripX = nullptr;
    QRadioButton* fLateral = nullptr;
    QRadioButton* fFriction = nullptr;
    QImage fStripImage;
    QPushButton* fOk = nullptr;
    QPushButton* fCancel = nullptr;
    QPushButton* fBack = nullptr;
    QPushButton* fBackToTembrik = nullptr;
    QPushButton* fShowMeasurement = nullptr;
    TTembrikMeasurementForm* fMeasurementForm = nullptr;
    QTimer* fTimer = nullptr;
    const ITopography* fShownTopography = nullptr;
    std::vector<QWidget*> fEndInputs;
};

} // namespace lamivex

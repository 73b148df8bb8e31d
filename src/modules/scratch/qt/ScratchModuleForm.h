#pragma once
// The scratch module's form: the page buttons over a page stack without
// tab headers (material, scratch, indenter, calculation, the animation
// views and the pages this build leaves empty), following the module.

#include "modules/scratch/ScratchModule.h"

#include <QWidget>

#include <array>
#include <memory>

class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace lamivex {

class TAniInputTembrik;
class TAnimationPanelForm;
class TConfigForm;
class TLoadPageTembrik;
class TMaterialPageForm;

class TScratchModuleForm : public QWidget, public ITembrikModuleView {
    Q_OBJECT
public:
    explicit TScratchModuleForm(TTembrikModule& aModule, QWidget* aParent = nullptr);
    ~TScratchModuleForm() override;

    // ITembrikModuleView
    void moduleChanged() override;
    void copyInputsFromStandardModule() override;
    double contactRadiusInMicrometer() override;
    void drawStress() override;
    void showAnimation() override;
    void disableAnimationTimer() override;
    void resetBeforeLoad() override;
    void clickMaterialOK() override;
    void closeForm() override { hide(); }
    bool isFormShown() const override { return isVisible(); }
    void setAddFieldsCalculated(bool aCalculated) override;

    QPushButton* materialButton() const { return fButtons[0]; }
    QPushButton* indenterButton() const { return fButtons[1]; }
    QPushButton* scratchButton() const { return fButtons[2]; }
    QPushButton* calcButton() const { return fButtons[3]; }
    QPushButton* animateButton() const { return fButtons[4]; }
    QPushButton* closeButton() const { return fClose; }
    const std::array<QPushButton*, 3>& viewButtons() const { return fViewButtons; }
    QStackedWidget* pages() const { return fPages; }
    QWidget* shownPage() const;
    // The window's first size: at least its design size, wide and high
    // enough for every page, within the screen's available size.
    QSize openingSize(const QSize& aAvailable) const;
    // Shows the window; it grows to its opening size when the load or the
    // calculation page is first reached.
    void showFirstTime();
    TMaterialPageForm* materialPage() const { return fMaterial; }
    TLoadPageTembrik* loadPage() const { return fLoad; }
    QPushButton* loadOkButton() const { return fLoadOk; }
    TAniInputTembrik* scratchPage() const { return fScratch; }
    TConfigForm* calcForm() const { return fCalc; }
    QPushButton* standardAnimationButton() const { return fStandardAnimation; }
    TAnimationPanelForm* animationPanel() const { return fPanel; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    static constexpr int kOpeningWidth = 936;
    static constexpr int kOpeningHeight = 700;

    void showCalcPage();
    void growToThePagesOnce();
    static QScrollArea* scrolledPage(QWidget* aPage, QWidget* aContent);

    TTembrikModule& fModule;
    std::array<QPushButton*, 5> fButtons{};
    std::array<QPushButton*, 3> fViewButtons{};
    QPushButton* fClose = nullptr;
    QStackedWidget* fPages = nullptr;
    // The load, calculation, material and scratch pages' scroll areas.
    std::array<QScrollArea*, 4> fScrolls{};
    bool fGrown = false;
    TMaterialPageForm* fMaterial = nullptr;
    TLoadPageTembrik* fLoad = nullptr;
    QPushButton* fLoadOk = nullptr;
    TAniInputTembrik* fScratch = nullptr;
    TConfigForm* fCalc = nullptr;
    QPushButton* fStandardAnimation = nullptr;
    TAnimationPanelForm* fPanel = nullptr;
    // The panel was shown and may play: only then is there a timer to stop.
    bool fAnimationLive = false;
};

} // namespace lamivex

#pragma once
// The scratch module Tembrik (modules/scratch, with modules/scratch/qt):
// its material, load and calculation pages, the contact conditions of a
// scratch and its animation. It may use the input pages, the animation view,
// the shell and everything below them; it shares nothing with the other
// stress modules.
//
// The scratch module "Tembrik" without its form: the page buttons and the
// page shown, the page order after the material and load pages, the guide
// texts of the buttons, the opening through the module opener, the
// project hooks and the result views (only the animation).

#include "app/modules/FlowHandlers.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/NullPages.h"
#include "app/project/ExampleLists.h"
#include "app/project/ProjectLoading.h"
#include "modules/scratch/ScratchPages.h"
#include "modules/scratch/ScratchViews.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IReportBugFormular;
class TAnimateParamLogic;

inline constexpr int kTembrikModuleIdentifier = kTembrikModuleId;
// The scratch measurement of a project could not be read.
inline constexpr int kMsgScratchMeasurementUnread = 6430;
// The largest scratch measurement a project may hold.
inline constexpr long long kMaxScratchPoints = 1000000;
// The hint of a new project (message key 8).
inline constexpr const char* kTembrikMaterialHint = "Firstly, set the material properties of your sample.";
inline constexpr int kTembrikMaterialHintKey = 8;
// The module and its parts as the bug report lists them.
inline constexpr const char* kTembrikBugReportModule = "Tembrik";
inline constexpr std::array<const char*, 5> kTembrikBugReportComponents = {
    "material page", "load page", "scratch page", "calculation page", "animation view"};

// The tabs of the module's page control, in order; every tab header is hidden.
enum class TTembrikTab {
    material,
    tembrik,
    indenter,
    calc,
    result2D,
    gradient,
    result3D,
    data,
    result3dTwoSide,
    result3dThreeSide,
    defect,
    resultLineGraph,
    resultValueBrowser
};
inline constexpr int kTembrikTabCount = 13;

enum class TTembrikButton { none, material, indenter, scratch, calc, animate };

struct TTembrikButtons {
    bool materialEnabled = true;
    bool indenterEnabled = false;
    bool scratchEnabled = false;
    bool calcEnabled = false;
    bool animateEnabled = false;
    // "2d", "3d" and "3d new": nothing in this build shows them.
    bool viewButtonsVisible = false;
    bool viewButtonsEnabled = false;
    TTembrikButton highlighted = TTembrikButton::none;
};

// The guide of a page button: id, short text and the lines of the panel.
struct TTembrikGuide {
    int id;
    std::string text;
    TextLines lines;
};
const TTembrikGuide& tembrikGuide(TTembrikButton aButton);

// What the form shows and the pages do; the module tells it.
class ITembrikModuleView {
public:
    virtual ~ITembrikModuleView() = default;
    virtual void moduleChanged() = 0;
    // The module's material, load and calculation pages take the standard
    // module's inputs.
    virtual void copyInputsFromStandardModule() {}
    virtual double contactRadiusInMicrometer() { return 0.0; }
    virtual void drawStress() {}
    // The scratch page shows its values.
    virtual void scratchPageInitialised() {}
    // The animation panel takes the program's animation and shows it.
    virtual void showAnimation() {}
    virtual void disableAnimationTimer() {}
    virtual void resetBeforeLoad() {}
    // The material page's OK, pressed by the program.
    virtual void clickMaterialOK() {}
    virtual void closeForm() {}
    // Whether the module's window is on the screen.
    virtual bool isFormShown() const { return false; }
    virtual void setAddFieldsCalculated(bool) {}
};

// The program's state the module reads; tests replace it.
struct TTembrikModuleEnvironment {
    std::function<bool()> startUpFinished;
    std::function<bool()> isNewProject;
    std::function<bool()> tembrikMode;
    std::function<void(int)> setModuleMode;
    std::function<void(const std::string&, int, const TextLines&)> sendGuide;
    std::function<void(const std::string&, int)> showHint;
    std::function<void()> highlightMissingValues;
    // The automatic flow of the module's material page.
    std::function<void()> runAutomatic;
    // The open project's file; the flow control's project when not given.
    std::function<std::string()> currentProjectFile;
    // The program-wide animation parameter page whose inputs the scratch
    // page copies.
    std::function<std::shared_ptr<TAnimateParamLogic>()> standardAniInputPage;
    std::function<bool()> animationHasSeveralSteps;
    // Makes the module's animation panel, once; a null panel without it.
    std::function<TAnimationPanelPage()> animationPanel;
    // The bug report the module names its parts to; the program's when not given.
    std::function<IReportBugFormular*()> bugReport;
};

class TTembrikModule;

class TTembrikModuleFlowHandler : public TStandardFlowHandler {
public:
    TTembrikModuleFlowHandler(IQVStandardModule* aStdModule, TTembrikModule* aModule)
        : TStandardFlowHandler(aStdModule), fTembrik(aModule)
    {
    }
    void setInputButtonsEnabled(bool aEnable) override;
    void selectPageAfterLoadPage(TSender aSender) override;
    void selectPageAfterMaterialPage(TSender aSender) override;

private:
    TTembrikModule* fTembrik;
};

class TTembrikModule : public TNullQVModule,
                       public IQVModuleWithAnimation,
                       public ITembrikModule,
                       public IModuleProjectLoad {
public:
    explicit TTembrikModule(TTembrikModuleEnvironment aEnv = {}, IQVStandardModule* aStandard = nullptr);
    ~TTembrikModule() override;

    // Prepares the module: the scratch page, the views, the flow handler,
    // and the open procedure handed to the opener of aInit.
    void createModule(const TInitModule& aInit);
    // The open procedure.
    void openModule(TSender aSender, bool aAutoStart);
    // Called first when the module opens: a form builds itself.
    virtual void prepareModuleView() {}
    // Whether the form with the animation panel exists; until then the
    // module answers a null panel and makes none.
    virtual bool moduleViewReady() const { return true; }
    // Called when the module opens, after the presenter: a form shows itself.
    virtual void showModuleForm() {}
    void setView(ITembrikModuleView* aView) { fView = aView; }

    const TTembrikButtons& buttons() const { return fButtons; }
    TTembrikTab shownTab() const { return fShownTab; }
    bool showHelpMessageOnShow() const { return fShowHelpMessageOnShow; }
    bool isAutoStart() const { return fAutoStart; }
    std::shared_ptr<TAnimateParamLogic> scratchPage() const { return fScratchPage; }
    std::shared_ptr<TCalcPageTembrik> calcPage() const { return fCalcPage; }
    // Made on first use, with the module's animation panel.
    TResultViewControlOnlyAnimation& getViews();

    // The page buttons.
    void clickMaterialButton(TSender aSender);
    void clickIndenterButton(TSender aSender);
    void clickTembrikButton(TSender aSender);
    void clickCalcButton(TSender aSender);
    void clickAnimateButton();
    void clickCloseButton();
    // The scratch page's OK: the calculation page follows.
    void scratchPageConfirmed(TSender aSender);
    // The repaint after an automatic start: the material hint for a new
    // project, otherwise the automatic flow.
    void runAutomaticStartHook();

    // The module's own operations.
    void setShowHelpMessage(bool aShowMsg);
    void setTembrikPageButtonEnabled(bool aEnable);
    void clickTembrikPageButtonWithSender(TSender aSender) { clickTembrikButton(aSender); }
    void clickTembrikPageButton();
    void clickAnimationPageButton() { clickAnimateButton(); }
    void copyAnimationInputs();
    // Reads the scratch measurement of aFileName (section "scratch") into
    // the scratch page, from the project file a running load has read when
    // it is that file. An unreadable file or a count that cannot be used
    // keeps the page's defaults and gives one message, 6430.
    bool loadMeasurementDataFromFile(const std::string& aFileName);
    // The same from an opened file, whose content and active section stay
    // as they are.
    bool loadMeasurementData(IOrvikIniFile& aIni);

    // ITembrikModule
    void setAnimationPageButtonEnabled(bool aEnable) override;
    std::shared_ptr<IAnimationPanel> getAnimationPanel() override;
    void setAddFieldsCalculatedForAnimation(bool aCalculated) override;

    // IModuleProjectLoad: not part of the standard project load.
    bool useStandardLoading() override { return false; }
    // Reads the measurement from aIniLoad, which stays as it is (never
    // freed: later readers of the shared project file still need it).
    void loadInputs(IOrvikIniFile& aIniLoad) override;
    int getLoadInputsErrorNumber() override { return kMsgScratchMeasurementUnread; }

    // IQVModule
    std::string getClassName() const override { return "TTembrikModule"; }
    IFlowHandlerPtr getFlowHandler() override { return fFlowHandler; }
    std::shared_ptr<IConfig> getCalcPage() override { return fCalcPage; }
    bool afterProjectWasLoaded() override;
    bool wasCorrectProjectFile(IOrvikIniFile& aIniLoad) override;
    void resetBeforeLoad() override;
    void setAutoStart() override { fAutoStart = true; }
    void closeModule() override;
    void setMaterialPageButtonEnabled(bool aEnable) override;
    void setLoadPageButtonEnabled(bool aEnable) override;
    void setCalcPageButtonEnabled(bool aEnable) override;
    void clickMaterialPageButtonWithSender(TSender aSender) override { clickMaterialButton(aSender); }
    void clickLoadPageButtonWithSender(TSender aSender) override { clickIndenterButton(aSender); }
    void clickCalcPageButtonWithSender(TSender aSender) override { clickCalcButton(aSender); }
    void clickCalcPageButton() override { clickCalcButton(nullptr); }
    void showMaterialPage() override { showTab(TTembrikTab::material, TTembrikButton::material); }
    void showLoadPage() override { showTab(TTembrikTab::indenter, TTembrikButton::indenter); }
    void showCalculationPage() override { showTab(TTembrikTab::calc, TTembrikButton::calc); }
    bool pagesAreCreated() override { return true; }
    int getActualPageIndex() override { return static_cast<int>(fShownTab); }
    void setActivePageIndex(int aPageIndex) override;

    // The open project's file.
    std::string projectFile() const { return fEnv.currentProjectFile(); }

private:
    void showTab(TTembrikTab aTab, TTembrikButton aHighlight);
    void guide(TTembrikButton aButton);
    void changed();
    void initialiseModule();

    TTembrikModuleEnvironment fEnv;
    IQVStandardModule* fStandard;
    ITembrikModuleView* fView = nullptr;
    std::shared_ptr<TTembrikModuleFlowHandler> fFlowHandler;
    std::shared_ptr<TAnimateParamLogic> fScratchPage;
    std::shared_ptr<TCalcPageTembrik> fCalcPage;
    std::unique_ptr<TResultViewControlOnlyAnimation> fViews;
    TTembrikButtons fButtons;
    TTembrikTab fShownTab = TTembrikTab::material;
    bool fAutoStart = false;
    bool fShowHelpMessageOnShow = false;
    bool fChangesHeld = false;
    IModulePresenterPtr fPresenter;
};

// The registration's factory without a form (tests and builds without Qt).
IQVModulePtr createTembrikModule(const TInitModule& aInit);

} // namespace lamivex

#pragma once
// The Strelvo module (modules/strelvo, with modules/strelvo/qt): the
// step-by-step analysis of one measured curve, with its error estimates,
// indentation checks and layer results. It may use the input pages, the
// field plot, the shell and everything below them.
//
// The Strelvo module without its form: the five steps curve, material,
// Young's modulus fit, calculation and results on seven sheets, the six
// buttons, the take-over of the standard module's inputs on opening and
// their hand-back on closing, the page buttons with their guide texts, the
// start hint, the project hooks and the open procedure.
//
// TstrelvoModuleBasic offers the curve and material steps only; TStrelvoModule
// adds the fit, calculation and result steps and is the module the program
// registers. The form (modules/strelvo/qt) shows the state kept here.

#include "app/modules/FlowHandlers.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/ModuleWithGraph2D.h"
#include "app/startup/ModuleBaseForm.h"
#include "app/startup/ModuleProjectMenu.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IAniInput;
class IHandOverStrelvoResult;
class IReportBugFormular;
class TCalcPage;
class TLoadPage;
class TMaterialLogic;
class TStrelvoResultPage;

// The sheets of the module's page stack, in their order.
enum TStrelvoSheet {
    kStrelvoLoadTab = 0,
    kStrelvoMaterialTab = 1,
    kStrelvoEModTab = 2,
    kStrelvoCalcTab = 3,
    kStrelvoResultTab = 4,
    kStrelvoGradientTab = 5,
    kStrelvoDataTab = 6,
    kStrelvoSheetCount = 7,
};

// The buttons along the top edge, in the order of their left edges.
enum TStrelvoButtonId {
    kStrelvoIndenterButton = 0, // "curve"
    kStrelvoMaterialButton,     // "material"
    kStrelvoEFitButton,         // "E-Fit"
    kStrelvoConfigButton,       // "calculate"
    kStrelvoResultButton,       // "Strelvo results"
    kStrelvoCloseButton,        // "close Strelvo module"
    kStrelvoButtonCount,
};

// The "&Project" menu's items; the separator has an index of its own.
enum TStrelvoProjectMenuItem {
    kStrelvoMenuNewProject = 0,
    kStrelvoMenuLoadProject = 1,
    kStrelvoMenuLoadRecentProject = 2,
    kStrelvoMenuLoadPersonalProject = 3,
    kStrelvoMenuSaveProject = 4,
    kStrelvoMenuSaveProjectAs = 5,
    kStrelvoMenuSeparator = 6,
    kStrelvoMenuCloseModule = 7,
    kStrelvoMenuItemCount = 8,
};

inline constexpr const char* kStrelvoModuleName = "Strelvo";
inline constexpr const char* kStrelvoStartHint =
    "Firstly, load the measurement curve and input the results of the classic Oliver & Pharr method.";
inline constexpr int kStrelvoStartHintKey = 15;

// A guide message of a page button.
struct TStrelvoGuide {
    int id;
    const char* text;
};
inline constexpr TStrelvoGuide kStrelvoCurveGuide{
    24, "Look at the measurement data and proceed by clicking \"material\"."};
inline constexpr TStrelvoGuide kStrelvoMaterialGuide{
    23, "Look at material structure and proceed by clicking \"calculate\"."};
inline constexpr TStrelvoGuide kStrelvoCalcGuide{
    25, "Look at the calculation settings and proceed by clicking \"strelvo results\"."};

// The step texts of the pages in the module and in the main window.
inline constexpr const char* kStrelvoLoadStepText = "step 1: define the load parameters";
inline constexpr const char* kStrelvoMaterialStepText = "step 2: select your material";
inline constexpr const char* kStrelvoCalcStepText = "step 4: define calculation parameters";

// The bug-report components of the module, in the dialog's order.
const std::vector<std::string>& strelvoBugReportComponents();

// A button as the logic keeps it; the form shows and clicks it.
class TStrelvoButton : public INativeButton {
public:
    TStrelvoButton(std::string aCaption, bool aEnabled) : fCaption(std::move(aCaption)), fEnabled(aEnabled) {}
    TNativeComponent getComponent() override { return nullptr; }
    void setVisibility(bool aVis) override;
    int getWidth() override { return fWidth; }
    int getHeight() override { return 25; }
    void setHeight(int) override {}
    void setFoldStyle() override;
    void setStandardStyle() override;
    void setEnabled(bool aValue) override;
    // A click of a disabled button does nothing, as on the screen.
    void clickButton() override;
    bool isEnabled() override { return fEnabled; }

    const std::string& caption() const { return fCaption; }
    bool isBold() const { return fBold; }
    bool isVisible() const { return fVisible; }
    void setWidth(int aWidth) { fWidth = aWidth; }
    void setOnClick(std::function<void()> aClick) { fClick = std::move(aClick); }
    void setOnChange(std::function<void()> aChanged) { fChanged = std::move(aChanged); }

private:
    void changed();

    std::string fCaption;
    bool fEnabled;
    bool fBold = false;
    bool fVisible = true;
    int fWidth = 95;
    std::function<void()> fClick;
    std::function<void()> fChanged;
};

// A sheet of the page stack.
class TStrelvoTabSheet : public INativeTabSheet {
public:
    TStrelvoTabSheet(int aIndex, std::string aCaption) : fIndex(aIndex), fCaption(std::move(aCaption)) {}
    TNativeComponent getComponent() override { return fComponent; }
    int getWidth() override { return 816; }
    int getHeight() override { return 579; }
    int getPageIndex() override { return fIndex; }
    const std::string& caption() const { return fCaption; }
    // The form's widget of the sheet.
    void setComponent(TNativeComponent aComponent) { fComponent = aComponent; }

private:
    int fIndex;
    std::string fCaption;
    TNativeComponent fComponent = nullptr;
};
using TStrelvoTabSheetPtr = std::shared_ptr<TStrelvoTabSheet>;

// What the form does for the module.
class IStrelvoModuleView {
public:
    virtual ~IStrelvoModuleView() = default;
    // Buttons, menu or the shown sheet changed.
    virtual void moduleChanged() = 0;
    // Shows the module window in front.
    virtual void showModuleWindow() {}
    // Hides the window; the module stays.
    virtual void hideModuleWindow() {}
};

// The program's services the module uses; tests replace them.
struct TStrelvoModuleEnvironment {
    // The main window as module 0; none in tests without a program.
    std::function<IQVStandardModulePtr()> standardModule;
    std::function<bool()> startUpFinished;
    std::function<void(const std::string& aText, int aId)> sendGuide;
    // A suppressible hint; not called where no dialog may wait.
    std::function<void(const std::string& aText, int aKey)> showSuppressibleHint;
    // Whether a dialog may wait for the user (not in test mode or a batch run).
    std::function<bool()> dialogsAllowed;
    // The splash screen with a text, and hidden.
    std::function<void(const std::string&)> showSplash;
    std::function<void()> hideSplash;
    // The bug-report dialog the components go to; none: nothing registered.
    std::function<IReportBugFormular*()> bugReport;
    // The main window's project commands of the "&Project" menu.
    std::function<void(TStrelvoProjectMenuItem)> projectCommand;
    // The main window's pages show the inputs handed back to them.
    std::function<void()> standardPagesChanged;
};
TStrelvoModuleEnvironment programStrelvoModuleEnvironment();

// Module 1: the curve and material steps.
class TstrelvoModuleBasic : public TAbstractQVAutoForm,
                            public TAbstractQVModuleWithGraph2D,
                            public IStrelvoModule {
public:
    explicit TstrelvoModuleBasic(TStrelvoModuleEnvironment aEnv = programStrelvoModuleEnvironment(),
                                 std::string aClassName = "TstrelvoModuleBasic");
    ~TstrelvoModuleBasic() override;

    // Builds the module in its fourteen steps; aInit brings the status
    // dialog, the opener and the presenter.
    void createPage(const TInitModule& aInit);
    // The open procedure the opener runs for module 1.
    void openModule(TSender aSender, bool aAutoStart);

    void setView(IStrelvoModuleView* aView) { fView = aView; }
    TStrelvoButton& button(TStrelvoButtonId aId) { return *fButtons[static_cast<std::size_t>(aId)]; }
    const TStrelvoTabSheetPtr& sheet(TStrelvoSheet aSheet) const
    {
        return fSheets[static_cast<std::size_t>(aSheet)];
    }
    int shownSheet() const { return fShownSheet; }
    // The module's own restrictions over the rule the main window follows.
    bool isProjectMenuItemEnabled(TStrelvoProjectMenuItem aItem) const
    {
        return fMenuEnabled[static_cast<std::size_t>(aItem)] &&
               lamivex::isProjectMenuItemEnabled(static_cast<TModuleProjectMenuItem>(aItem));
    }
    static const char* projectMenuCaption(TStrelvoProjectMenuItem aItem);
    void runProjectMenuItem(TStrelvoProjectMenuItem aItem);
    bool isStartHintArmed() const { return fShowHelpMessageOnShow; }
    int startHintsShown() const { return fStartHintsShown; }
    int missingValueHighlights() const { return fMissingValueHighlights; }
    bool isModuleWindowShown() const { return fWindowShown; }

    // The button handlers.
    void IndenterButtonClick(TSender aSender);
    void MaterialButtonClick(TSender aSender);
    void EFitButtonClick(TSender aSender);
    void ConfigButtonClick(TSender aSender);
    void resultButtonClick(TSender aSender);
    // "close Strelvo module": the material goes back, then the module closes.
    void Button1Click();
    // The hand-back when the window closes.
    void FormClose();

    // The module's own operations.
    void takeInputsFromStandardModule();
    void takeLoadInputsFromStandardModule();
    void showCurvePage() { button(kStrelvoIndenterButton).clickButton(); }
    // Bold for the page button of aSheet, standard for the others.
    void highlightButtonOfSheet(TStrelvoSheet aSheet);
    void showStartHint();
    virtual void openResultPage(TSender aSender);
    virtual void restrictBasicModule();
    virtual void createResultPage(ICalcPercentAndTimePtr aCalcStatus);
    virtual void assignUsedPages();
    virtual std::shared_ptr<TInputPageControlBasic> createInputPageControl();
    void setModuleMode();
    virtual void registerOpenProcedure(const TInitModule& aInit);
    virtual std::shared_ptr<IStrelvoResult> getResultPage();
    void setShowHelpMessage(bool aShowMsg);
    std::shared_ptr<IAniInput> getAniInputPage();
    std::shared_ptr<IAniInput> getTembrikAniInputPage() { return getAniInputPage(); }
    void clickAnimationPageButton() {}
    std::shared_ptr<IAnimationPanel> getAnimationPanel();
    void setAddFieldsCalculatedForAnimation(bool) {}
    virtual void setReportCreationProc(std::function<void(const std::string&)>) {}
    void clickResultPageButtonWithSender(TSender aSender) { resultButtonClick(aSender); }

    // The load route's Strelvo block: the result page's section, the load
    // page's select boxes and inputs, then loadInputs.
    virtual void loadStrelvoProjectInputs(IOrvikIniFile& aIniLoad);
    // With a ".qvop" evaluation file the load page reads its curve from the
    // file; the loader keeps its file, which stays open and usable.
    virtual void loadInputs(IOrvikIniFile& aIniLoad);
    int qvopCurveLoads() const { return fQvopCurveLoads; }

    // IQVModule
    std::shared_ptr<IGraph2D> getGraph2DPage() override;
    void resetBeforeLoad() override;
    bool afterProjectWasLoaded() override;
    bool wasCorrectProjectFile(IOrvikIniFile& aIniLoad) override;
    void closeModule() override;
    void bringModuleToFront() override;
    void setResultPageButtonEnabled(bool aEnable) override;
    void clickMaterialPageButtonWithSender(TSender aSender) override { MaterialButtonClick(aSender); }
    void clickEFitPageButtonWithSender(TSender aSender) override { EFitButtonClick(aSender); }
    // Not reached through the module in this edition: the curve and
    // calculation buttons.
    void clickLoadPageButtonWithSender(TSender aSender) override { IndenterButtonClick(aSender); }
    void clickCalcPageButtonWithSender(TSender aSender) override { ConfigButtonClick(aSender); }
    std::shared_ptr<IStrelvoResult> getStrelvoResultPage() override { return getResultPage(); }
    int getActualPageIndex() override { return fShownSheet; }
    void setActivePageIndex(int aPageIndex) override;

    // The concrete pages behind the input page control's units; null where
    // the unit holds another page.
    TMaterialLogic* materialLogic();
    TLoadPage* loadPage();
    TCalcPage* calcPage();

protected:
    void runAutomaticStart() override;
    bool noRecentProjectsMenu() override { return false; }
    void unhighlightPageButtons() override;
    void createFlowHandler() override;
    void assignPageButtons() override;
    void activateTab(const INativeTabSheetPtr& aTab) override;
    // Every page shows which of its inputs are missing.
    virtual void highlightAllMissingValues();
    // The module's own pages show their inputs anew.
    virtual void ownPagesChanged() {}
    // After the module's load page read a project.
    virtual void handMeasurementToResultPage(TLoadPage&) {}
    // The load page's curve from an evaluation file; empty in this edition.
    virtual void loadCurveFromFile(const std::string&) { ++fQvopCurveLoads; }
    void changed();
    void guide(const TStrelvoGuide& aGuide);
    INativeTabSheetPtr tab(TStrelvoSheet aSheet) const { return sheet(aSheet); }

    TStrelvoModuleEnvironment fEnv;
    ICalcPercentAndTimePtr fCalcStatus;
    IModulePresenterPtr fPresenter;
    IStrelvoModuleView* fView = nullptr;

private:
    std::array<std::shared_ptr<TStrelvoButton>, kStrelvoButtonCount> fButtons;
    std::array<TStrelvoTabSheetPtr, kStrelvoSheetCount> fSheets;
    std::array<bool, kStrelvoMenuItemCount> fMenuEnabled{};
    int fShownSheet = 0;
    int fStartHintsShown = 0;
    int fMissingValueHighlights = 0;
    int fQvopCurveLoads = 0;
    int fKeptStandardPage = -1;
    bool fWindowShown = false;
};

// The registered module: adds the fit, calculation and result steps.
class TStrelvoModule : public TstrelvoModuleBasic {
public:
    explicit TStrelvoModule(TStrelvoModuleEnvironment aEnv = programStrelvoModuleEnvironment(),
                            TInputPageCreators aCreators = {});
    ~TStrelvoModule() override;

    std::shared_ptr<IGraph2D> getGraph2DPage() override;
    void restrictBasicModule() override {}
    void createResultPage(ICalcPercentAndTimePtr aCalcStatus) override;
    void assignUsedPages() override;
    std::shared_ptr<TInputPageControlBasic> createInputPageControl() override;
    void registerOpenProcedure(const TInitModule& aInit) override;
    std::shared_ptr<IStrelvoResult> getResultPage() override;
    void setResultPageButtonEnabled(bool aEnable) override;
    void setReportCreationProc(std::function<void(const std::string&)> aProc) override;
    void openResultPage(TSender aSender) override;
    void loadStrelvoProjectInputs(IOrvikIniFile& aIniLoad) override;
    void handMeasurementToResultPage(TLoadPage& aLoadPage) override;
    void resetBeforeLoad() override;
    // The loaded project's field goes to the result record.
    bool afterProjectWasLoaded() override;

    // Hands the result page what it is shown against: the current material,
    // the module's material page and the contact of the current evaluation.
    void takeResultInputs();
    // The current result field, copied into the result record.
    void takeResultField();
    // The project writer's part: section "op_result" into aIniSave and the
    // results CSV beside its file (message 3380 and no file on a failure).
    // Answers whether the CSV was written.
    bool saveStrelvoResults(IOrvikIniFile& aIniSave);

    // The result page's logic; exists from createResultPage on.
    TStrelvoResultPage* resultPage() const { return fResultLogic.get(); }
    // The result page as the load page's hand-over reaches it; null before
    // createResultPage.
    IHandOverStrelvoResult* handOverResults() const { return fHandOver; }

protected:
    // The creators of the pages; before createPage.
    void setCreators(TInputPageCreators aCreators) { fCreators = std::move(aCreators); }
    // The form places the result window; it shows the page's values anew
    // when told.
    virtual void placeResultPage() {}
    // The record's field copy changed; the form hands it to its graph.
    virtual void resultFieldChanged() {}
    virtual void refreshResultPage() {}
    virtual void showResultWindow() {}
    std::function<void(const std::string&)> fReportProc;

private:
    TInputPageCreators fCreators;
    std::unique_ptr<TStrelvoResultPage> fResultLogic;
    std::shared_ptr<IStrelvoResult> fResult;
    IHandOverStrelvoResult* fHandOver = nullptr;
};

} // namespace lamivex

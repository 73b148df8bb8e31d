#pragma once
// The base of every module window, the main window included: the module's
// input pages made through its input page control and placed on its tab
// sheets, the page buttons with one highlighted, the flow handler, the
// recent-projects submenu and the automatic start. A page the module does
// not use answers a null page.

#include "app/modules/ModuleInterfaces.h"
#include "app/startup/InputPageControl.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

// Which input pages the module shows.
struct TUsedPages {
    bool load = false;
    bool material = false;
    bool emod = false;
    bool defect = false;
    bool grad = false;
    bool calc = false;
    bool database = false;
    bool assignEmodPage = false;
    bool qvForm = false;
};

// The tab sheet of each used page; none for an unused one.
struct TUsedTabs {
    INativeTabSheetPtr load;
    INativeTabSheetPtr material;
    INativeTabSheetPtr emod;
    INativeTabSheetPtr defect;
    INativeTabSheetPtr grad;
    INativeTabSheetPtr calc;
    INativeTabSheetPtr database;
    INativeTabSheetPtr overview;
};

// A module's "Load recent project" submenu as its form shows it.
class IRecentProjectsMenu {
public:
    virtual ~IRecentProjectsMenu() = default;
    virtual void clearAndEnable() = 0;
    // An item whose caption and hint are aFileName.
    virtual void addProjectItem(const std::string& aFileName, std::function<void()> aAction) = 0;
};

class TAbstractQVAutoForm : public virtual IQVModule {
public:
    explicit TAbstractQVAutoForm(std::string aClassName) : fClassName(std::move(aClassName)) {}

    // IQVForm
    void resetBeforeLoad() override;
    void setInitialDirs(const std::string& aPath) override;
    void assignPageControl(const INativeTabSheetPtr&) override {}
    void saveData2Project() override {}
    void loadDataFromProject() override {}

    // IQVModule
    std::string getClassName() const override { return fClassName; }
    void fillAllComboBoxes() override;
    IFlowHandlerPtr getFlowHandler() override { return fFlowHandler; }
    void updateMenu(const IModuleOpenerPtr& aModuleOpener) override;
    std::shared_ptr<ICalcEModPage> getEmodPage() override;
    std::shared_ptr<IConfig> getCalcPage() override;
    void showMaterialPage() override { activateTab(fUsedTabs.material); }
    void showLoadPage() override;
    void showDatabasePage() override { activateTab(fUsedTabs.database); }
    void showGradientPage() override {}
    void showDefectPage() override { activateTab(fUsedTabs.defect); }
    void showCalculationPage() override;
    bool afterProjectWasLoaded() override { return true; }
    void bringModuleToFront() override {}
    bool wasCorrectProjectFile(IOrvikIniFile&) override { return true; }
    void closeModule() override {}
    void setAutoStart() override { fAutomatic = true; }
    void clickCalcPageButton() override;
    void setMaterialPageButtonEnabled(bool aEnable) override;
    void setLoadPageButtonEnabled(bool aEnable) override;
    void setCalcPageButtonEnabled(bool aEnable) override;
    void setEFitPageButtonEnabled(bool aEnable) override;
    void setResultPageButtonEnabled(bool) override {}
    std::function<void()> getCalcPageButtonProc() override;
    std::shared_ptr<ILoadPage> getLoadPage() override;
    std::shared_ptr<IMaterial> getMaterialPage() override;
    std::shared_ptr<IGradient> getGradientPage() override;
    std::shared_ptr<IDefect> getDefectPage() override;
    std::shared_ptr<IEmodProfileCurves> getCurveInputPage() override;
    std::shared_ptr<IStrelvoResult> getStrelvoResultPage() override;
    bool pagesAreCreated() override { return fPagesCreated; }
    int getActualPageIndex() override { return 0; }
    void setActivePageIndex(int) override {}

    // Stores the input page control; must precede createModulePages.
    void setInputPageControl(std::shared_ptr<TInputPageControlBasic> aControl)
    {
        fInputPageControl = std::move(aControl);
    }
    TInputPageControlBasic* getInputPageControl() const { return fInputPageControl.get(); }
    // placeModuleForm, then every used page and tab forgotten.
    void initForm();
    void createModulePages(ICalcPercentAndTimePtr aCalcStatusDialog);
    // Reports 140 for every page the control and the marks disagree on.
    void checkInputPageSettings();
    void highlightPageButton(const INativeButtonPtr& aButton);
    // Runs a pending automatic start once.
    void redrawModule();
    // With aAutomatic an automatic start becomes pending.
    void initProject(bool aAutomatic);
    bool isAutomaticStartPending() const { return fAutomatic; }
    const TUsedPages& getUsedPages() const { return fUsedPages; }
    const TFCRecord& getPageButtons() const { return fFCR; }

protected:
    virtual void placeModuleForm() {}
    virtual bool allowFormPlacement() { return true; }
    virtual void runAutomaticStart() {}
    virtual bool noRecentProjectsMenu() { return true; }
    virtual IRecentProjectsMenu* getRecentProjectsMenuItem() { return nullptr; }
    virtual void unhighlightPageButtons();
    virtual void createFlowHandler() = 0;
    virtual void assignPageButtons() = 0;
    // Makes the tab the active page of the module's page control.
    virtual void activateTab(const INativeTabSheetPtr& aTab) = 0;
    void createInputPages(ICalcPercentAndTimePtr aCalcStatusDialog);

    TUsedPages fUsedPages;
    TUsedTabs fUsedTabs;
    TFCRecord fFCR;
    IFlowHandlerPtr fFlowHandler;
    std::shared_ptr<TInputPageControlBasic> fInputPageControl;
    bool fPagesCreated = false;
    bool fAutomatic = false;
    bool fShowHelpMessageOnShow = true;

private:
    std::string fClassName;
};

} // namespace lamivex

#pragma once
// The main window's navigation logic without the window: the guide texts of
// the page buttons, the module tabs, the table of module open operations and
// the choice of the module after a project was loaded. The main window
// implements IModuleOpeningWindow and calls these.

#include "app/modules/ModuleInterfaces.h"
#include "app/project/ExampleLists.h"

#include <functional>
#include <map>
#include <string>

namespace lamivex {

// The guide of the material (23), load (24) and calculation (25) pages.
struct TPageGuide {
    int id = 0;
    std::string shortText;
    TextLines guideText;
};
// Nothing for another id.
const TPageGuide* findPageGuide(int aId);
// Sends the page's guide message once the start-up has finished.
void sendPageGuide(int aId, bool aStartUpFinished);

// The open operations of the main window and the module they open.
struct TModuleOpenOperation {
    const char* name;
    int moduleId;
    bool autoStart;
    // The actual pages store their inputs before the module opens.
    bool storeInputsFirst;
};
const std::vector<TModuleOpenOperation>& moduleOpenOperations();
// Opens the module of the named operation; false for an unknown name.
bool runModuleOpenOperation(const std::string& aName, IModuleOpener& aOpener, TSender aSender);

// The tab of every presented module.
class TModuleTabs {
public:
    using TActivate = std::function<void(const INativeTabSheetPtr&)>;
    explicit TModuleTabs(TActivate aActivate) : fActivate(std::move(aActivate)) {}
    void assignTab(int aIdx, INativeTabSheetPtr aTab) { fTabs[aIdx] = std::move(aTab); }
    // Message 189 with the index when the module has no tab; the active tab stays.
    void selectModule(int aIdx);

private:
    std::map<int, INativeTabSheetPtr> fTabs;
    TActivate fActivate;
};

// The main window operations the module choice calls.
class IModuleOpeningWindow {
public:
    virtual ~IModuleOpeningWindow() = default;
    virtual void setModuleAutoStart(int aModuleId) = 0;
    virtual void menuStrelvoClick() = 0;
    virtual void menuTembrikClick() = 0;
    virtual void menuGradientCharactersClick() = 0;
    virtual void openFitLayerHeightModule(bool aAutoStart) = 0;
    virtual void oandpAutoRun() = 0;
    virtual void tembrikAutoRun() = 0;
    virtual void showInformation(const std::string& aText, int aKind) = 0;
    virtual void showFirstPage() = 0;
    virtual void bringToFront() = 0;
};

struct TModuleChoice {
    // The loaded project's type: the analysis mode the choice reads.
    int projectType = 0;
    std::string projectFile;
    bool newProject = false;
    bool fieldValuesLoaded = false;
    bool strelvoProduct = false;
    // While set (always in this build) the extension tests answer false.
    bool noAutomaticRun = true;
    std::function<bool(int)> isModuleUsed;
};

// Chooses and opens the module that fits the loaded project.
void openModuleForProject(const TModuleChoice& aChoice, IModuleOpeningWindow& aWindow,
                          IModuleOpener& aOpener);

} // namespace lamivex

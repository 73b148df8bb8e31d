#pragma once
// A module with a window of its own, opened through the module opener: the
// program's state it reads, its page buttons and the page shown, its guide
// texts, the flow handler that hands the page order to it, and the steps of
// every opening.

#include "app/modules/FlowControl.h"
#include "app/modules/FlowHandlers.h"
#include "app/modules/ModuleRegistration.h"
#include "app/modules/NullPages.h"
#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace lamivex {

// The program's state a window module reads; tests replace it.
struct TWindowModuleEnvironment {
    std::function<bool()> startUpFinished = [] { return true; };
    // Makes the module the active one; the flow control's mode when not given.
    std::function<void(int)> setModuleMode;
    // Shows a guide text with its id; the module's own sender when not given.
    std::function<void(const std::string&, int)> sendGuide;
    // The open project's file; the flow control's project when not given.
    std::function<std::string()> currentProjectFile;
};

// The guide of a page button: its short text and id.
struct TModuleGuide {
    int id;
    const char* text;
};

// What came of reading a project file's keys.
enum class TProjectFileRead { noFile, read, unreadable };

// A flow handler that hands the page order to its module.
template <class TModule> class TModuleFlowHandler : public TStandardFlowHandler {
public:
    TModuleFlowHandler(IQVStandardModule* aStdModule, TModule* aModule)
        : TStandardFlowHandler(aStdModule), fModule(aModule)
    {
    }

protected:
    TModule* fModule;
};

// TEnvironment derives from TWindowModuleEnvironment and gives sendGuide;
// TView tells the form after every change (moduleChanged); TTab names the
// pages, material and load among them; TButtons holds materialEnabled,
// loadEnabled and the highlighted tab.
template <class TEnvironment, class TView, class TTab, class TButtons>
class TWindowModule : public TNullQVModule {
public:
    // The open procedure: the module becomes the active one, openingStarts,
    // the presenter shows it, then openingPresented.
    void openModule(TSender aSender, bool aAutoStart)
    {
        if (aAutoStart)
            setAutoStart();
        if (fEnv.setModuleMode)
            fEnv.setModuleMode(fModuleId);
        else if (TAbstractFlowControl* flow = getFlowControl())
            flow->setModeByIndex(fModuleId);
        setSplashText("Initializing Module ...");
        openingStarts();
        if (fPresenter)
            fPresenter->presentModule(fModuleId);
        openingPresented(aSender);
    }
    bool isAutoStart() const { return fAutoStart; }
    void setView(TView* aView) { fView = aView; }
    // Called when the module opens, after the presenter: a form shows itself.
    virtual void showModuleForm() {}

    const TButtons& buttons() const { return fButtons; }
    TTab shownTab() const { return fShownTab; }

    // IQVModule
    void setAutoStart() override { fAutoStart = true; }
    void setMaterialPageButtonEnabled(bool aEnable) override
    {
        fButtons.materialEnabled = aEnable;
        changed();
    }
    void setLoadPageButtonEnabled(bool aEnable) override
    {
        fButtons.loadEnabled = aEnable;
        changed();
    }
    void showMaterialPage() override { showTab(TTab::material); }
    void showLoadPage() override { showTab(TTab::load); }
    int getActualPageIndex() override { return static_cast<int>(fShownTab); }

protected:
    TWindowModule(int aModuleId, TEnvironment aEnv) : fEnv(std::move(aEnv)), fModuleId(aModuleId)
    {
        if (!fEnv.currentProjectFile)
            fEnv.currentProjectFile = [] {
                TAbstractFlowControl* flow = getFlowControl();
                return flow ? flow->projectinifilename : std::string();
            };
    }

    // Keeps aInit's presenter and hands the open procedure to its opener.
    void registerOpening(const TInitModule& aInit)
    {
        fPresenter = aInit.getModulePresenter();
        if (IModuleOpenerPtr opener = aInit.getModuleOpener())
            opener->addOpenProc(
                fModuleId, [this](TSender aSender, bool aAutoStart) { openModule(aSender, aAutoStart); });
    }
    // The steps of an opening before the presenter shows the module, and
    // after.
    virtual void openingStarts() {}
    virtual void openingPresented(TSender aSender) = 0;

    void changed()
    {
        if (fView)
            fView->moduleChanged();
    }
    void showTab(TTab aTab)
    {
        fShownTab = aTab;
        fButtons.highlighted = aTab;
        changed();
    }
    // aFile's keys through aRead when aFile is a file; one that cannot be
    // read is reported as aErrorNumber.
    static TProjectFileRead readProjectFile(const std::string& aFile, int aErrorNumber,
                                            const std::function<void(IOrvikIniFile&)>& aRead)
    {
        std::error_code ec;
        if (aFile.empty() || !std::filesystem::is_regular_file(aFile, ec))
            return TProjectFileRead::noFile;
        try {
            IOrvikIniFilePtr ini = createIniFile(aFile);
            aRead(*ini);
        } catch (const std::exception& e) {
            showInputError(aErrorNumber, e.what());
            return TProjectFileRead::unreadable;
        }
        return TProjectFileRead::read;
    }
    // The guide text once the program has started.
    void guide(const TModuleGuide& aGuide)
    {
        if (fEnv.startUpFinished())
            fEnv.sendGuide(aGuide.text, aGuide.id);
    }

    TEnvironment fEnv;
    TView* fView = nullptr;
    TButtons fButtons;
    TTab fShownTab = TTab::material;

private:
    int fModuleId;
    bool fAutoStart = false;
    IModulePresenterPtr fPresenter;
};

} // namespace lamivex

/*
 * Stands in for the framework's buttons, tabs, pages, modules and animation panel, turning calls
 * into strings so that a test can check which were made and in what order. The test owns the
 * CallLog and passes it by reference, so it must outlive the fakes that write to it. A module
 * builds its four page fakes on its own log, which interleaves module and page entries in call
 * order. Page entries begin with a fixed prefix such as "load" or "fit", not the module's name, so
 * two modules sharing a log produce identical page entries. Public fields such as fitted,
 * pagesCreated and view choose the answers given to the code under test.
 */
#pragma once
// Recording fakes of modules, pages and buttons for the module framework
// tests. Every call that matters is appended to one shared log as
// "<who>.<what>".

#include "app/modules/NullPages.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex::test {

using CallLog = std::vector<std::string>;

class FakeButton : public INativeButton {
public:
    FakeButton(std::string aName, CallLog& aLog) : fName(std::move(aName)), fLog(aLog) {}
    // A button named "ok" logs "ok.enable" or "ok.disable". The state is not stored, so tests read
    // it from the log.
    void setEnabled(bool aEnabled) override { fLog.push_back(fName + (aEnabled ? ".enable" : ".disable")); }
    // Constant, whatever setEnabled received last.
    bool isEnabled() override { return true; }
    void setFoldStyle() override { fLog.push_back(fName + ".fold"); }
    void setStandardStyle() override { fLog.push_back(fName + ".standard"); }
    void clickButton() override { fLog.push_back(fName + ".click"); }
    // The fake is its own component, so a test can recognise it by comparing with the fake's
    // address.
    TNativeComponent getComponent() override { return this; }
    void setVisibility(bool) override {}
    int getWidth() override { return 0; }
    int getHeight() override { return 0; }
    void setHeight(int) override {}

private:
    std::string fName;
    CallLog& fLog;
};

// Carries a fixed page index and logs nothing; the index is whatever the test passed in.
class FakeTab : public INativeTabSheet {
public:
    explicit FakeTab(int aIndex) : fIndex(aIndex) {}
    int getPageIndex() override { return fIndex; }
    TNativeComponent getComponent() override { return this; }
    int getWidth() override { return 0; }
    int getHeight() override { return 0; }

private:
    int fIndex;
};

class FakeLoadPage : public TNullLoadPage {
public:
    explicit FakeLoadPage(CallLog& aLog) : fLog(aLog) {}
    bool wasCurveFitted() override { return fitted; }
    bool isDuringLoad() override { return duringLoad; }
    void updateIndenterKindView() override { fLog.push_back("load.updateIndenterKindView"); }
    void calcCnAndAForTembrik(TSender) override { fLog.push_back("load.calcCnAndAForTembrik"); }
    void runStrelvoAutomatic() override { fLog.push_back("load.runStrelvoAutomatic"); }
    // Silent, so a "resetBeforeLoad" entry in the log comes from a module and not from its load
    // page.
    void resetBeforeLoad() override {}
    // Both flags are public so that a test can switch the load state between calls; they start as
    // not fitted and not loading.
    bool fitted = false;
    bool duringLoad = false;

private:
    CallLog& fLog;
};

class FakeMaterialPage : public TNullMaterial {
public:
    FakeMaterialPage(CallLog& aLog, TSender aGoButton) : fLog(aLog), fGo(aGoButton) {}
    // Reports success in all cases. The entry records whether a sender was given, not which one:
    // "material.clickOK(sender)" or "material.clickOK()".
    bool clickOKButton(TSender aSender) override
    {
        fLog.push_back(std::string("material.clickOK") + (aSender ? "(sender)" : "()"));
        return true;
    }
    // The null check matters because fGo is itself null when the module was built without a go
    // button; without it, a null sender would then count as the go button.
    bool isGoButton(TSender aSender) override { return aSender && aSender == fGo; }

private:
    CallLog& fLog;
    TSender fGo;
};

class FakeEmodPage : public TNullCalcEmodPage {
public:
    explicit FakeEmodPage(CallLog& aLog) : fLog(aLog) {}
    void closePage() override { fLog.push_back("fit.closePage"); }
    void clickCloseButton(TSender) override { fLog.push_back("fit.clickCloseButton"); }
    void clickResetButton() override { fLog.push_back("fit.clickResetButton"); }
    void positionLoadPagePanel() override { fLog.push_back("fit.positionLoadPagePanel"); }
    void SetupForm(TSender aSender, bool aForce) override
    {
        // Both arguments go into the entry, so a null sender with force set gives
        // "fit.SetupForm(nil,true)". Tests compare the exact text, including the comma without a
        // space.
        fLog.push_back(std::string("fit.SetupForm(") + (aSender ? "sender" : "nil") +
                       (aForce ? ",true)" : ",false)"));
    }

private:
    CallLog& fLog;
};

class FakeCalcPage : public TNullConfig {
public:
    explicit FakeCalcPage(CallLog& aLog) : fLog(aLog) {}
    void useStandardIfNeeded() override { fLog.push_back("calc.useStandardIfNeeded"); }
    void startCalculationByButton() override { fLog.push_back("calc.startCalculationByButton"); }
    void enableCalculationButtons() override { fLog.push_back("calc.enableCalculationButtons"); }
    void startAnimationByButton() override { fLog.push_back("calc.startAnimationByButton"); }

private:
    CallLog& fLog;
};

// The page and button calls a module receives, logged under its name.
template <class Base> class RecordingModule : public Base {
public:
    // The go button is optional and goes to the material page alone. The four pages are created
    // here and shared out by the getters, so repeated calls return the same objects.
    RecordingModule(std::string aName, CallLog& aLog, TSender aGoButton = nullptr)
        : fName(std::move(aName)), fLog(aLog), fLoad(std::make_shared<FakeLoadPage>(aLog)),
          fMaterial(std::make_shared<FakeMaterialPage>(aLog, aGoButton)),
          fFit(std::make_shared<FakeEmodPage>(aLog)), fCalc(std::make_shared<FakeCalcPage>(aLog))
    {
    }
    std::string getClassName() const override { return fName; }
    // Adds the module's name, so tests can tell several modules on one log apart. Module overrides
    // go through here, while the pages write to the log directly.
    void log(const std::string& aWhat) { fLog.push_back(fName + "." + aWhat); }
    void resetBeforeLoad() override
    {
        // Throws before logging, so a failed reset leaves no entry and a test can see which
        // modules did complete theirs.
        if (failReset)
            throw std::runtime_error("reset failed");
        log("resetBeforeLoad");
    }
    void updateMenu(const IModuleOpenerPtr&) override { log("updateMenu"); }
    // The path follows a space: module "A" with path "dir" logs "A.setInitialDirs dir".
    void setInitialDirs(const std::string& aPath) override { log("setInitialDirs " + aPath); }
    bool pagesAreCreated() override { return pagesCreated; }
    IFlowHandlerPtr getFlowHandler() override { return flowHandler; }
    void clickCalcPageButton() override { log("clickCalcPageButton"); }
    void setMaterialPageButtonEnabled(bool e) override
    {
        // Gives a three-part entry, such as "A.matButton.enable" for module "A"; the other page
        // button setters follow the same pattern.
        log(std::string("matButton.") + (e ? "enable" : "disable"));
    }
    void setLoadPageButtonEnabled(bool e) override
    {
        log(std::string("loadButton.") + (e ? "enable" : "disable"));
    }
    void setCalcPageButtonEnabled(bool e) override
    {
        log(std::string("calcButton.") + (e ? "enable" : "disable"));
    }
    void setEFitPageButtonEnabled(bool e) override
    {
        log(std::string("efitButton.") + (e ? "enable" : "disable"));
    }
    void setResultPageButtonEnabled(bool e) override
    {
        log(std::string("resultButton.") + (e ? "enable" : "disable"));
    }
    std::function<void()> getCalcPageButtonProc() override
    {
        // The entry is written when the returned function runs, not when it is fetched. It
        // captures this, so it must not be called after the module is destroyed.
        return [this] { log("calcButtonProc"); };
    }
    // The sender is dropped here and in the two methods below, so the log shows the click but not
    // its origin.
    void clickMaterialPageButtonWithSender(TSender) override { log("clickMaterialPageButton"); }
    void clickEFitPageButtonWithSender(TSender) override { log("clickEFitPageButton"); }
    void clickLoadPageButtonWithSender(TSender) override { log("clickLoadPageButton"); }
    // Index 2 on module "A" logs "A.showPage 2"; no current page is kept.
    void setActivePageIndex(int aIndex) override { log("showPage " + std::to_string(aIndex)); }
    std::shared_ptr<ILoadPage> getLoadPage() override { return fLoad; }
    std::shared_ptr<IMaterial> getMaterialPage() override { return fMaterial; }
    std::shared_ptr<ICalcEModPage> getEmodPage() override { return fFit; }
    std::shared_ptr<IConfig> getCalcPage() override { return fCalc; }

private:
    std::string fName;
    CallLog& fLog;

public:
    // Set to true to make resetBeforeLoad throw std::runtime_error.
    bool failReset = false;
    bool pagesCreated = true;
    // Stays default-constructed until a test assigns it; getFlowHandler returns it as it is.
    IFlowHandlerPtr flowHandler;
    // Public and of the concrete type so that a test can write fLoad->fitted or fLoad->duringLoad;
    // code calling getLoadPage sees the change, as it is the same object.
    std::shared_ptr<FakeLoadPage> fLoad;

private:
    std::shared_ptr<FakeMaterialPage> fMaterial;
    std::shared_ptr<FakeEmodPage> fFit;
    std::shared_ptr<FakeCalcPage> fCalc;
};

// Adds the IStrelvoModule interface to a recording module. The two graph calls that log carry the
// module's name; hiding or showing left components and the saved notification leave no trace.
class FakeStrelvoModule : public RecordingModule<TNullQVModule>, public IStrelvoModule {
public:
    using RecordingModule<TNullQVModule>::RecordingModule;
    void enableGraph2DXYZButtons() override { log("enableGraph2DXYZButtons"); }
    void fillGraph2DConfig() override { log("fillGraph2DConfig"); }
    void hideGraph2DLeftComponents() override {}
    void showGraph2DLeftComponents() override {}
    void projectWasSaved() override {}
};

class FakeStandardModule : public RecordingModule<TNullQVStandardModule> {
public:
    using RecordingModule<TNullQVStandardModule>::RecordingModule;
    void redrawDeactivatedViewImages() override { log("redrawDeactivatedViewImages"); }
    bool noLoadPageTree() override { return noTree; }
    // Answer of noLoadPageTree; the inherited constructors still apply this default of true.
    bool noTree = true;
};

using FakeModule = RecordingModule<TNullQVModule>;

// An animation panel showing view 2 (2D), 3 (3D), 4 (3D two-side) or any
// other (3D three-side).
class FakeAnimationPanel : public IAnimationPanel {
public:
    // The panel has no name of its own, so its entries start with "panel".
    explicit FakeAnimationPanel(CallLog& aLog) : log(aLog) {}
    void disableTimerAndHide() override {}
    // The three selection queries compare the same view value, so at most one is true. With view 5
    // all three are false, which stands for the three-side view.
    bool is2DSelected() override { return view == 2; }
    bool is3DSelected() override { return view == 3; }
    bool is3DTwoSideSelected() override { return view == 4; }
    void resize2DView() override { log.push_back("panel.resize2DView"); }
    void show2DView() override { log.push_back("panel.show2DView"); }
    void show3DView() override { log.push_back("panel.show3DView"); }
    void showPanel() override { log.push_back("panel.showPanel"); }
    void closePanel() override { log.push_back("panel.closePanel"); }
    int getAniStepCount() override { return steps; }
    void hideLeftComponents2DView() override { log.push_back("panel.hideLeftComponents2DView"); }
    void showLeftComponents2DView() override { log.push_back("panel.showLeftComponents2DView"); }
    void fillConfig2DView() override { log.push_back("panel.fillConfig2DView"); }
    void setScratchImage(const std::string& aFileName) override
    {
        // The file name is logged after a space and is not opened or checked.
        log.push_back("panel.setScratchImage " + aFileName);
    }
    CallLog& log;
    // Set by the test; the show methods log but do not change it, so show3DView leaves
    // is2DSelected true while view is 2.
    int view = 2;
    // Returned by getAniStepCount; a test raises it to present an animation with several steps.
    int steps = 1;
};

} // namespace lamivex::test

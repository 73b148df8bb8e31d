#pragma once
// The module framework (app/modules): the module and page contracts, the
// module registry, registration and usage, the kernel with the flow control
// and its flow handlers, the null pages and the standard module's logic. It
// may use the application object and everything below it.
//
// The module contract: what the program sees of an analysis module and of
// the standard module (the main window), the flow handler that decides which
// page follows which, and the module opener. Module forms implement these;
// TNullQVModule (app/modules/NullPages.h) answers the defaults for what a module
// does not replace.

#include "app/modules/PageInterfaces.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class ILoadPagePartFactory;

class IOrvikIniFile;

class IFlowHandler {
public:
    virtual ~IFlowHandler() = default;
    virtual void selectPageAfterLoadPage(TSender aSender) = 0;
    virtual void selectPageAfterMaterialPage(TSender aSender) = 0;
    virtual void selectPageAfterEModFitPage(TSender aSender) = 0;
    virtual void disableInputButtons() = 0;
    virtual void enableInputButtons() = 0;
};
using IFlowHandlerPtr = std::shared_ptr<IFlowHandler>;

using TModuleOpenProc = std::function<void(TSender aSender, bool aAutoStart)>;

// Opens a module by its id.
class IModuleOpener {
public:
    virtual ~IModuleOpener() = default;
    virtual void openModule(int aIndex, TSender aSender, bool aAutoStart) = 0;
    virtual void addOpenProc(int aIndex, TModuleOpenProc aProc) = 0;
};
using IModuleOpenerPtr = std::shared_ptr<IModuleOpener>;

// Places a module's page control in the main window.
class IModulePresenter {
public:
    virtual ~IModulePresenter() = default;
    virtual void presentModule(int aModuleId) = 0;
};
using IModulePresenterPtr = std::shared_ptr<IModulePresenter>;

class IQVModule : public virtual IQVForm {
public:
    virtual std::string getClassName() const = 0;
    virtual void fillAllComboBoxes() = 0;
    virtual IFlowHandlerPtr getFlowHandler() = 0;
    virtual void updateMenu(const IModuleOpenerPtr& aModuleOpener) = 0;
    virtual std::shared_ptr<ICalcEModPage> getEmodPage() = 0;
    virtual std::shared_ptr<IConfig> getCalcPage() = 0;
    virtual void showMaterialPage() = 0;
    virtual void showLoadPage() = 0;
    virtual void showDatabasePage() = 0;
    virtual void showGradientPage() = 0;
    virtual void showDefectPage() = 0;
    virtual void showCalculationPage() = 0;
    virtual bool afterProjectWasLoaded() = 0;
    virtual void bringModuleToFront() = 0;
    virtual bool wasCorrectProjectFile(IOrvikIniFile& aIniLoad) = 0;
    virtual void closeModule() = 0;
    virtual void setAutoStart() = 0;
    virtual void clickCalcPageButton() = 0;
    virtual void setMaterialPageButtonEnabled(bool aEnable) = 0;
    virtual void setLoadPageButtonEnabled(bool aEnable) = 0;
    virtual void setCalcPageButtonEnabled(bool aEnable) = 0;
    virtual void setEFitPageButtonEnabled(bool aEnable) = 0;
    virtual void setResultPageButtonEnabled(bool aEnable) = 0;
    // Clicks the calculation page button when called.
    virtual std::function<void()> getCalcPageButtonProc() = 0;
    virtual void clickMaterialPageButtonWithSender(TSender aSender) = 0;
    virtual void clickEFitPageButtonWithSender(TSender aSender) = 0;
    virtual void clickLoadPageButtonWithSender(TSender aSender) = 0;
    virtual void clickCalcPageButtonWithSender(TSender aSender) = 0;
    virtual std::shared_ptr<ILoadPage> getLoadPage() = 0;
    virtual std::shared_ptr<IMaterial> getMaterialPage() = 0;
    virtual std::shared_ptr<IGradient> getGradientPage() = 0;
    virtual std::shared_ptr<IDefect> getDefectPage() = 0;
    virtual std::shared_ptr<IEmodProfileCurves> getCurveInputPage() = 0;
    virtual std::shared_ptr<IStrelvoResult> getStrelvoResultPage() = 0;
    virtual bool pagesAreCreated() = 0;
    virtual int getActualPageIndex() = 0;
    virtual void setActivePageIndex(int aPageIndex) = 0;
    // The parts of its load page that differ between editions; none: the
    // main page's.
    virtual std::shared_ptr<ILoadPagePartFactory> getLoadPagePartFactory() { return nullptr; }
};
using IQVModulePtr = std::shared_ptr<IQVModule>;

class IQVModuleWithGraph2D : public virtual IQVModule {
public:
    virtual void enableGraph2DXYZButtons() = 0;
    virtual void fillGraph2DConfig() = 0;
    virtual void hideGraph2DLeftComponents() = 0;
    virtual void showGraph2DLeftComponents() = 0;
    virtual void projectWasSaved() = 0;
};

// A module with an animation panel of its own.
class IQVModuleWithAnimation : public virtual IQVModule {
public:
    virtual std::shared_ptr<IAnimationPanel> getAnimationPanel() = 0;
};

// The Strelvo coating indentation module.
class IStrelvoModule : public virtual IQVModuleWithGraph2D {};

// The main window as module 0.
// The scratch module, as far as the calculation page uses it.
class ITembrikModule {
public:
    virtual ~ITembrikModule() = default;
    virtual void setAnimationPageButtonEnabled(bool aEnable) = 0;
    virtual std::shared_ptr<IAnimationPanel> getAnimationPanel() = 0;
    virtual void setAddFieldsCalculatedForAnimation(bool aCalculated) = 0;
};

class IQVStandardModule : public virtual IQVModule {
public:
    virtual bool noLoadPageTree() = 0;
    virtual void redrawDeactivatedViewImages() = 0;
    virtual std::shared_ptr<IGraph2D> getGraph2DPage() = 0;
    // The 3D graph page; null without one.
    virtual std::shared_ptr<IGraph3D> getGraph3DPage() { return nullptr; }
    virtual std::shared_ptr<IAnimationPanel> getAnimationPanel() = 0;
    virtual void savePagecontrolState() = 0;
    virtual void clickLoadPageButton() = 0;
};
using IQVStandardModulePtr = std::shared_ptr<IQVStandardModule>;

} // namespace lamivex

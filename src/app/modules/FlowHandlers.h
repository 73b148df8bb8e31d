#pragma once
// The flow handlers: which page follows the load, material and Young's-
// modulus fit pages. The standard one acts on the main window's buttons;
// the Strelvo module's adds the curve-fit check and the fit page.
// Both keep non-owning pointers: the modules own their handlers.

#include "app/modules/ModuleInterfaces.h"

namespace lamivex {

class TStandardFlowHandler : public IFlowHandler {
public:
    explicit TStandardFlowHandler(IQVStandardModule* aStdModule) : fStdModule(aStdModule) {}
    virtual void setInputButtonsEnabled(bool aEnable);
    void selectPageAfterLoadPage(TSender aSender) override;
    void selectPageAfterMaterialPage(TSender aSender) override;
    void selectPageAfterEModFitPage(TSender aSender) override;
    void disableInputButtons() override { setInputButtonsEnabled(false); }
    void enableInputButtons() override { setInputButtonsEnabled(true); }

protected:
    IQVStandardModule* fStdModule;
};

using TStrelvoFlowHandler = TStandardFlowHandler;

class TStrelvoModuleFlowHandler : public TStrelvoFlowHandler {
public:
    TStrelvoModuleFlowHandler(IQVStandardModule* aStdModule, IStrelvoModule* aModule)
        : TStrelvoFlowHandler(aStdModule), fModule(aModule)
    {
    }
    void setInputButtonsEnabled(bool aEnable) override;
    // Refused with 310 while the curve is not fitted, unless the program
    // itself moves on (no sender).
    void selectPageAfterLoadPage(TSender aSender) override;
    void selectPageAfterMaterialPage(TSender aSender) override;
    void selectPageAfterEModFitPage(TSender aSender) override;

private:
    IStrelvoModule* fModule;
};

} // namespace lamivex

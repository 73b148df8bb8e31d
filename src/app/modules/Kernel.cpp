/*
 * Creates the program-wide kernel and keeps it in the program context's state, which owns it.
 * Creation stores the kernel first and initialises it afterwards, through the flow control to the
 * project and the program directory.
 */
#include "app/modules/Kernel.h"

#include "app/application/OrvikApplication.h"
#include "app/services/DirectoryAccess.h"
#include "core/base/ProgramContext.h"
#include "persistence/QVProject.h"

namespace lamivex {

namespace {

struct TKernelState {
    std::unique_ptr<TQVKernel> kernel;
};

TKernelState& kernelState()
{
    return programContext().state<TKernelState>();
}

} // namespace

TAbstractFlowControl* TStandardKernel::createFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler)
{
    fFlowCtrl = std::make_unique<TFlowControl>(std::move(aModuleHandler));
    return fFlowCtrl.get();
}

void TStandardKernel::initKernel(std::shared_ptr<TActiveModuleHandler> aModuleHandler)
{
    createFlowControl(std::move(aModuleHandler));
    prepareKernel();
    if (const TOrvikApplication* app = getApplication()) {
        fActProject =
            std::make_shared<TQVIniProject>(app->getMaxLayerAmount(), &app->getMaterialPageStandardValues());
        std::string dir = getExeDirectory();
        // "/opt/app" becomes "/opt/app/"; an empty directory stays empty, so it never turns into
        // the root.
        if (!dir.empty() && dir.back() != '/')
            dir += '/';
        fFlowCtrl->setProgramDirectory(dir);
    }
}

void TStandardKernel::createKernel(std::shared_ptr<TActiveModuleHandler> aModuleHandler)
{
    auto kernel = std::make_unique<TStandardKernel>();
    TStandardKernel* raw = kernel.get();
    // Stored before initialisation, so getKernel already answers this kernel while initKernel
    // runs; raw stays valid because the state now owns the object.
    setKernel(std::move(kernel));
    raw->initKernel(std::move(aModuleHandler));
}

TQVKernel* getKernel()
{
    return kernelState().kernel.get();
}

void setKernel(std::unique_ptr<TQVKernel> aKernel)
{
    // The kernel held before is destroyed here, and its flow control with it.
    kernelState().kernel = std::move(aKernel);
}

} // namespace lamivex

#pragma once
// The kernel: the one core object of a running Quarnis. It owns the
// program-wide flow control and keeps a project object. The standard kernel
// of this edition creates a TFlowControl and, with an application, an ini
// project and the program directory.

#include "app/modules/FlowControl.h"

#include <memory>

namespace lamivex {

class TQVProject;

class TQVKernel {
public:
    virtual ~TQVKernel() { releaseFlowControl(); }
    TQVKernel() = default;
    TQVKernel(const TQVKernel&) = delete;
    TQVKernel& operator=(const TQVKernel&) = delete;

    virtual TAbstractFlowControl* createFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler) = 0;
    virtual void releaseFlowControl() { fFlowCtrl.reset(); }
    virtual void prepareKernel() {}
    virtual void initKernel(std::shared_ptr<TActiveModuleHandler> aModuleHandler) = 0;

    TAbstractFlowControl* getFlowControl() const { return fFlowCtrl.get(); }
    // nullptr when the kernel was made without an application.
    std::shared_ptr<TQVProject> getActualProject() const { return fActProject; }

protected:
    std::unique_ptr<TAbstractFlowControl> fFlowCtrl;
    std::shared_ptr<TQVProject> fActProject;
};

class TStandardKernel : public TQVKernel {
public:
    TAbstractFlowControl* createFlowControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler) override;
    void initKernel(std::shared_ptr<TActiveModuleHandler> aModuleHandler) override;
    // Makes the program-wide kernel a TStandardKernel and initialises it.
    static void createKernel(std::shared_ptr<TActiveModuleHandler> aModuleHandler);
};

// The program-wide kernel; nullptr until one is created.
TQVKernel* getKernel();
void setKernel(std::unique_ptr<TQVKernel> aKernel);

} // namespace lamivex

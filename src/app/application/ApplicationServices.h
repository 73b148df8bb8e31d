#pragma once
// The small services the application object holds and hands out: the
// material structure setting, the tool control, the result-view control,
// the formular factory, the field-calculation listener list and kernel,
// the module control and the list of used modules.

#include "app/application/ResultViewControl.h"
#include "app/widgets/NativeControls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IMaterialStructureSetting {
public:
    virtual ~IMaterialStructureSetting() = default;
    virtual int getMaxLayerAmount() const = 0;
};

class TMaterialStructureSetting : public IMaterialStructureSetting {
public:
    explicit TMaterialStructureSetting(int aMaxLayerAmount) : fLayers(aMaxLayerAmount) {}
    int getMaxLayerAmount() const override { return fLayers; }

private:
    int fLayers;
};

// The tool pages of the build; this build has none of them.
class TToolControlBasic {
public:
    virtual ~TToolControlBasic() = default;
    // Runs the page-creation hooks in order; they do nothing here.
    void createPages();
    virtual bool withHardnessCheck() const { return false; }
    virtual bool withFitLayerHeight() const { return false; }
    virtual bool withConvolutionAndWeighting() const { return false; }
    virtual bool withMultiAnimation2D() const { return false; }
    virtual bool withMultiAnimation3D() const { return false; }
    virtual bool withMultiAnimation3DDifferentStresses() const { return false; }
    virtual bool withIntrinsicStressDetermination() const { return false; }

protected:
    virtual void createHardnessCheckPage() {}
    virtual void createFitLayerHeightPage() {}
    virtual void createConvolutionAndWeightingPage() {}
    virtual void createMultiAnimation2DPage() {}
    virtual void createMultiAnimation3DPage() {}
    virtual void createMultiAnimation3DDifferentStressesPage() {}
    virtual void createIntrinsicStressDeterminationPage() {}
    virtual void createSimpleIntrinsicStressDeterminationPage() {}
};

// The components that differ between toolkits. This base has no colour
// bar; a toolkit build whose views make the bar forms (the graph views'
// colour bar creator) answers false.
class TFormularFactoryComponents {
public:
    virtual ~TFormularFactoryComponents() = default;
    virtual bool noColorBar() const { return true; }
};

class TFormularFactoryComponentsWithColorBar : public TFormularFactoryComponents {
public:
    bool noColorBar() const override { return false; }
};

// Creates the dialogs and components that differ between toolkits; this
// base answers null objects.
class TFormularFactory {
public:
    TFormularFactory() : fComponentsFactory(std::make_shared<TFormularFactoryComponents>()) {}
    explicit TFormularFactory(std::shared_ptr<TFormularFactoryComponents> aComponents)
        : fComponentsFactory(std::move(aComponents))
    {
    }
    virtual ~TFormularFactory() = default;
    virtual bool noColorBar() const { return fComponentsFactory->noColorBar(); }
    TFormularFactoryComponents& getComponentFactory() { return *fComponentsFactory; }
    virtual std::shared_ptr<INativeGroupBox> createGroupBox() { return std::make_shared<TNativeGroupBox>(); }

private:
    std::shared_ptr<TFormularFactoryComponents> fComponentsFactory;
};

class IQVFieldCalcListener {
public:
    virtual ~IQVFieldCalcListener() = default;
    virtual void fieldCalculationFinished() = 0;
};

// The listeners told when a field calculation has finished; this base tells nobody.
class TFieldCalculationListenerBasic {
public:
    virtual ~TFieldCalculationListenerBasic() = default;
    void addListener(std::shared_ptr<IQVFieldCalcListener> aListener)
    {
        fListeners.push_back(std::move(aListener));
    }
    virtual void calculationFinished() {}

protected:
    std::vector<std::shared_ptr<IQVFieldCalcListener>> fListeners;
};

// Tells every listener, in the order of registration.
class TFieldCalculationListenerStandard : public TFieldCalculationListenerBasic {
public:
    void calculationFinished() override;
};

class IFieldCalcKernel {
public:
    virtual ~IFieldCalcKernel() = default;
    virtual bool calculateField() = 0;
};

// This build calculates no fields.
class TFieldCalcKernelMock : public IFieldCalcKernel {
public:
    bool calculateField() override { return false; }
};

// The registry of module objects by id and the all-module operations belong
// to the module framework; the application only holds them.
// Both are defined in app/modules/ModuleRegistry.h.
class TActiveModuleHandler;
class IModuleControl;
using TModuleControlCreator =
    std::function<std::shared_ptr<IModuleControl>(std::shared_ptr<TActiveModuleHandler>)>;
// Installed by the module framework; without one the application has no module control.
void setModuleControlCreator(TModuleControlCreator aCreator);
std::shared_ptr<IModuleControl> createModuleControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler);

// The ids of the registered modules, in registration order.
void addUsedModule(int aModuleId);
const std::vector<int>& getUsedModules();
bool isModuleUsed(int aModuleId);

} // namespace lamivex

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

// The logic objects the settings forms show; the forms come from the
// formular factory, the logic from the settings dialogs that hold it.
class TGraph3DSettingsLogic;
class TGraph2DSettingsLogic;
class TMessageSettingsLogic;
class TAnimationOptionsLogic;

// A settings page's form: it shows its logic's values, passes every change
// to the logic at once and places itself on a tab sheet.
class ISettingsPageFormular {
public:
    virtual ~ISettingsPageFormular() = default;
    virtual void updatePage() = 0;
    virtual void setComponentParent(INativeTabSheet& aSheet) = 0;
};

class IGraph3DSettingsFormular : public ISettingsPageFormular {};
class IGraph2DSettingsFormular : public ISettingsPageFormular {};
class IMessageSettingsFormular : public ISettingsPageFormular {};
class IAnimationOptionsFormular : public ISettingsPageFormular {};

// A form that shows nothing and places nothing.
template <class TFormular> class TNullSettingsFormular final : public TFormular {
public:
    void updatePage() override {}
    void setComponentParent(INativeTabSheet&) override {}
};

// Creates the settings forms; this base answers null forms, a toolkit
// build the real ones.
class TFormularFactorySettings {
public:
    virtual ~TFormularFactorySettings() = default;
    virtual std::shared_ptr<IGraph3DSettingsFormular>
    createGraph3DSettingsFormular(std::shared_ptr<TGraph3DSettingsLogic>)
    {
        return std::make_shared<TNullSettingsFormular<IGraph3DSettingsFormular>>();
    }
    virtual std::shared_ptr<IGraph2DSettingsFormular>
    createGraph2DSettingsFormular(std::shared_ptr<TGraph2DSettingsLogic>)
    {
        return std::make_shared<TNullSettingsFormular<IGraph2DSettingsFormular>>();
    }
    virtual std::shared_ptr<IMessageSettingsFormular>
    createMessageSettingsFormular(std::shared_ptr<TMessageSettingsLogic>)
    {
        return std::make_shared<TNullSettingsFormular<IMessageSettingsFormular>>();
    }
    virtual std::shared_ptr<IAnimationOptionsFormular>
    createAnimationOptionsFormular(std::shared_ptr<TAnimationOptionsLogic>)
    {
        return std::make_shared<TNullSettingsFormular<IAnimationOptionsFormular>>();
    }
};

// Creates the dialogs and components that differ between toolkits; with
// the base sub-factories it answers null objects.
class TFormularFactory {
public:
    TFormularFactory() : TFormularFactory(nullptr) {}
    explicit TFormularFactory(std::shared_ptr<TFormularFactoryComponents> aComponents,
                              std::shared_ptr<TFormularFactorySettings> aSettings = nullptr)
        : fSettingsFactory(aSettings ? std::move(aSettings) : std::make_shared<TFormularFactorySettings>()),
          fComponentsFactory(aComponents ? std::move(aComponents)
                                         : std::make_shared<TFormularFactoryComponents>())
    {
    }
    virtual ~TFormularFactory() = default;
    virtual bool noColorBar() const { return fComponentsFactory->noColorBar(); }
    TFormularFactoryComponents& getComponentFactory() { return *fComponentsFactory; }
    TFormularFactorySettings& getSettingsFactory() { return *fSettingsFactory; }
    virtual std::shared_ptr<INativeGroupBox> createGroupBox() { return std::make_shared<TNativeGroupBox>(); }

    std::shared_ptr<IGraph3DSettingsFormular>
    createGraph3DSettingsFormular(std::shared_ptr<TGraph3DSettingsLogic> aLogic)
    {
        return fSettingsFactory->createGraph3DSettingsFormular(std::move(aLogic));
    }
    std::shared_ptr<IGraph2DSettingsFormular>
    createGraph2DSettingsFormular(std::shared_ptr<TGraph2DSettingsLogic> aLogic)
    {
        return fSettingsFactory->createGraph2DSettingsFormular(std::move(aLogic));
    }
    std::shared_ptr<IMessageSettingsFormular>
    createMessageSettingsFormular(std::shared_ptr<TMessageSettingsLogic> aLogic)
    {
        return fSettingsFactory->createMessageSettingsFormular(std::move(aLogic));
    }
    std::shared_ptr<IAnimationOptionsFormular>
    createAnimationOptionsFormular(std::shared_ptr<TAnimationOptionsLogic> aLogic)
    {
        return fSettingsFactory->createAnimationOptionsFormular(std::move(aLogic));
    }

private:
    std::shared_ptr<TFormularFactorySettings> fSettingsFactory;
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

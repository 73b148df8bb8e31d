#pragma once
// Module registration: each module of the build registers a small creator
// (name, id, which progress display it takes, factory) at start; the module
// control list turns every registration into a module object in the module
// handler, advancing the splash screen's bar as it goes.

#include "app/modules/InputPageInit.h"
#include "app/modules/ModuleRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

// What a module receives when it is created. The progress display is never
// missing: a module without one gets a display that shows nothing.
class TInitModule {
public:
    TInitModule(ICalcPercentAndTimePtr aCalcStatusDialog, IModuleOpenerPtr aOpener,
                IModulePresenterPtr aPresenter);
    ICalcPercentAndTimePtr getCalcStatusDialog() const { return fCalcStatus; }
    IModuleOpenerPtr getModuleOpener() const { return fOpener; }
    IModulePresenterPtr getModulePresenter() const { return fPresenter; }
    // A new bundle on every call, owned by the caller.
    std::unique_ptr<TInitMaterialPage> getMaterialPageInit() const
    {
        return std::make_unique<TInitMaterialPage>();
    }

private:
    ICalcPercentAndTimePtr fCalcStatus;
    IModuleOpenerPtr fOpener;
    IModulePresenterPtr fPresenter;
};

using TModuleCreateFunc = std::function<IQVModulePtr(const TInitModule& aInit)>;

class IModuleCreate {
public:
    virtual ~IModuleCreate() = default;
    virtual IQVModulePtr createModule(const TInitModule& aInit) = 0;
    virtual bool useAlternativeCalcStatus() = 0;
    virtual std::string getName() = 0;
    virtual int getIndex() = 0;
};
using IModuleCreatePtr = std::shared_ptr<IModuleCreate>;

class TModuleCreator : public IModuleCreate {
public:
    TModuleCreator(std::string aName, int aIndex, bool aUseAltStatus, TModuleCreateFunc aCreateFunc)
        : fAltCalcStatus(aUseAltStatus), fname(std::move(aName)), fCreateFunc(std::move(aCreateFunc)),
          fIndex(aIndex)
    {
    }
    // Raises std::runtime_error without a factory.
    IQVModulePtr createModule(const TInitModule& aInit) override;
    bool useAlternativeCalcStatus() override { return fAltCalcStatus; }
    std::string getName() override { return fname; }
    int getIndex() override { return fIndex; }

private:
    bool fAltCalcStatus;
    std::string fname;
    TModuleCreateFunc fCreateFunc;
    int fIndex;
};

// The process-wide registration list, in registration order.
void registerModuleCreator(IModuleCreatePtr aCreator);
int getModuleCreatorCount();
// Raises std::out_of_range outside 0 .. count - 1.
IModuleCreatePtr getModuleCreator(int aIndex);

// The four registrations of Quarnis, called in this order: each adds the id
// to the used modules and registers the creator with the module's factory.
void addStrelvoModule(TModuleCreateFunc aFactory); // "Strelvo", 1, alternative status
void addTembrikModule(TModuleCreateFunc aFactory); // "Tembrik", 2
void addIStressModule(TModuleCreateFunc aFactory); // "IStress", 18
void addReferenceStressCalotteModule(
    TModuleCreateFunc aFactory); // "Residual Stress Reference", 24, alternative

// Quarnis's module control: creates the standard module's entry and every
// registered module.
class TModuleControlList : public TModuleControlBasic {
public:
    using TModuleControlBasic::TModuleControlBasic;
    std::string getClassName() const override { return "TModuleControlList"; }
    int getProgressStepCount() const override { return getModuleCreatorCount() + 1; }
    // A module whose creation fails is reported as 178 with its name and left
    // out; the others are still created.
    void initModuleList(const TInitModuleControl& aInit) override;

private:
    int fActModuleIndex = 0;
};

// Makes the application's module control a TModuleControlList.
void installModuleControlList();

} // namespace lamivex

#pragma once
// The input page control: which input pages a module has, and one page unit
// per page that hands the page out. For a page the control does not provide
// it hands out a null unit whose page is a null page, so callers never test
// for absence.

#include "app/modules/InputPageInit.h"
#include "app/modules/PageInterfaces.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class TInitCalcPage {};

class TInitCalcEmod : public TInitInputPage {
public:
    using TInitInputPage::TInitInputPage;
};

class ILoadPageUnit {
public:
    virtual ~ILoadPageUnit() = default;
    virtual std::shared_ptr<ILoadPage> getLoadPage() = 0;
    virtual std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() = 0;
};
class IMaterialPageUnit {
public:
    virtual ~IMaterialPageUnit() = default;
    virtual std::shared_ptr<IMaterial> getMaterialPage() = 0;
};
class ICalcEmodPageUnit {
public:
    virtual ~ICalcEmodPageUnit() = default;
    virtual std::shared_ptr<ICalcEModPage> getCalcEmodPage() = 0;
};
class IDefectPageUnit {
public:
    virtual ~IDefectPageUnit() = default;
    virtual std::shared_ptr<IDefect> getDefectPage() = 0;
};
class IGradientPageUnit {
public:
    virtual ~IGradientPageUnit() = default;
    virtual std::shared_ptr<IGradient> getGradientPage() = 0;
};
class ICalcPageUnit {
public:
    virtual ~ICalcPageUnit() = default;
    virtual std::shared_ptr<IConfig> getCalcPage() = 0;
};

// Null units: every call answers a new null page.
class TNullLoadPageUnit : public ILoadPageUnit {
public:
    std::shared_ptr<ILoadPage> getLoadPage() override;
    std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() override;
};
class TNullMaterialPageUnit : public IMaterialPageUnit {
public:
    std::shared_ptr<IMaterial> getMaterialPage() override;
};
class TNullCalcEmodPageUnit : public ICalcEmodPageUnit {
public:
    std::shared_ptr<ICalcEModPage> getCalcEmodPage() override;
};
class TNullDefectPageUnit : public IDefectPageUnit {
public:
    std::shared_ptr<IDefect> getDefectPage() override;
};
class TNullGradientPageUnit : public IGradientPageUnit {
public:
    std::shared_ptr<IGradient> getGradientPage() override;
};
class TNullCalcPageUnit : public ICalcPageUnit {
public:
    std::shared_ptr<IConfig> getCalcPage() override;
};

// Provides no page: createClasses creates nothing and every get operation
// answers a new null unit. A control that provides a page overrides its
// create, get and with operations together.
class TInputPageControlBasic {
public:
    virtual ~TInputPageControlBasic() = default;

    // Creates every page unit, each in its own trap: a failing page is
    // reported as 178 with its name and the others are still created.
    void createClasses(ICalcPercentAndTimePtr aCalcStatusDialog);

    virtual void createLoadPageUnit(const TInitLoadPage&) {}
    virtual void createMaterialPageUnit(const TInitMaterialPage&) {}
    virtual void createCalcEmodPageUnit(const TInitCalcEmod&) {}
    virtual void createDefectPageUnit() {}
    virtual void createGradientPageUnit() {}
    virtual void createCalcPageUnit(const TInitCalcPage&) {}
    virtual std::shared_ptr<ILoadPageUnit> getLoadPageUnit();
    virtual std::shared_ptr<IMaterialPageUnit> getMaterialPageUnit();
    virtual std::shared_ptr<ICalcEmodPageUnit> getCalcEmodPageUnit();
    virtual std::shared_ptr<IDefectPageUnit> getDefectPageUnit();
    virtual std::shared_ptr<IGradientPageUnit> getGradientPageUnit();
    virtual std::shared_ptr<ICalcPageUnit> getCalcPageUnit();
    virtual bool withLoadPageUnit() const { return false; }
    virtual bool withMaterialPageUnit() const { return false; }
    virtual bool withCalcEmodPageUnit() const { return false; }
    virtual bool withDefectPageUnit() const { return false; }
    virtual bool withGradientPageUnit() const { return false; }
    virtual bool withCalcPageUnit() const { return false; }
    virtual std::string getClassNameForDebugging() const { return "TInputPageControlBasic"; }

private:
    std::shared_ptr<TInitMaterialPage> fKeptMaterialInit;
};

// The main window's control: material, load and calculation pages. The
// pages themselves are made by the page creators the page areas install;
// until a creator is installed, or when it fails, the unit is a null unit.
struct TInputPageCreators {
    std::function<std::shared_ptr<ILoadPageUnit>(const TInitLoadPage&)> load;
    std::function<std::shared_ptr<IMaterialPageUnit>(const TInitMaterialPage&)> material;
    std::function<std::shared_ptr<ICalcPageUnit>(const TInitCalcPage&)> calc;
    std::function<std::shared_ptr<ICalcEmodPageUnit>(const TInitCalcEmod&)> calcEmod;
};

class TInputPageControlWithMaterialLoadAndCalc : public TInputPageControlBasic {
public:
    explicit TInputPageControlWithMaterialLoadAndCalc(TInputPageCreators aCreators = {})
        : fCreators(std::move(aCreators))
    {
    }
    void createLoadPageUnit(const TInitLoadPage& aInit) override;
    void createMaterialPageUnit(const TInitMaterialPage& aInit) override;
    void createCalcPageUnit(const TInitCalcPage& aInit) override;
    std::shared_ptr<ILoadPageUnit> getLoadPageUnit() override;
    std::shared_ptr<IMaterialPageUnit> getMaterialPageUnit() override;
    std::shared_ptr<ICalcPageUnit> getCalcPageUnit() override;
    bool withLoadPageUnit() const override { return true; }
    bool withMaterialPageUnit() const override { return true; }
    bool withCalcPageUnit() const override { return true; }
    std::string getClassNameForDebugging() const override
    {
        return "TInputPageControlWithMaterialLoadAndCalc";
    }

private:
    TInputPageCreators fCreators;
    std::shared_ptr<ILoadPageUnit> fLoad;
    std::shared_ptr<IMaterialPageUnit> fMaterial;
    std::shared_ptr<ICalcPageUnit> fCalc;
};

// The material page's per-module options.
class TMaterialModuleLogic {
public:
    virtual ~TMaterialModuleLogic() = default;
    virtual bool withFix1LayerSelection() const { return false; }
    virtual bool showMoreIntrinsicStressesButton() const { return true; }
    virtual bool withFix1LayerUsage() const { return false; }
};

} // namespace lamivex

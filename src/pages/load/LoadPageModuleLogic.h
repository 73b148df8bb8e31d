#pragma once
// What differs between the modules on the shared load page: the module logic
// (which load-method and fit-curve kind boxes the page gets, and a few
// answers of the form), and the small companions of the load page logic: the
// curve logic, the common data of the last power-law fit F = c h^m with the
// contact list of that fit, and the parameter interpreter of the time-
// dependent fit.

#include "core/base/LamivexTypes.h"
#include "pages/load/SelectBoxControls.h"

#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;
class ILoadDepthTimeCurve;

class ILoadPageModuleLogic {
public:
    virtual ~ILoadPageModuleLogic() = default;
    virtual std::unique_ptr<TSelectLoadMethodControl>
    createSelectLoadMethodControl(const TLoadPageEnvironment& aEnvironment) = 0;
    virtual std::unique_ptr<TSelectIndenterKindControl>
    createFitCurveIndenterKindControl(const TLoadPageEnvironment& aEnvironment) = 0;
    virtual std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() = 0;
    virtual bool shouldAddActualIndenterToList() = 0;
};

// The standard module logic; other modules derive from it.
class TLoadPageModuleLogic : public ILoadPageModuleLogic {
public:
    std::unique_ptr<TSelectIndenterKindControl>
    createFitCurveIndenterKindControl(const TLoadPageEnvironment& aEnvironment) override;
    // Without a flow control, or with classic O&P fits on a classic O&P page,
    // the box of the O&P methods; with creep O&P fits off (or in the
    // indentation stress-strain curves mode) the plain box; otherwise the
    // box with the creep O&P method.
    std::unique_ptr<TSelectLoadMethodControl>
    createSelectLoadMethodControl(const TLoadPageEnvironment& aEnvironment) override;
    std::shared_ptr<ISelectBoxControlOwner> getSelectBoxControlOwner() override;
    virtual bool showCreepFitOptions() { return true; }
    virtual std::string getExpFitButtonName() { return "start fit"; }
    virtual bool checkLoadedCurve(const ILoadDepthTimeCurve&) { return true; }
    bool shouldAddActualIndenterToList() override { return true; }
    virtual std::string getPowerLawFitLegendName() { return "power law fit"; }
    virtual bool hideMaximumForceImage() { return true; }
    virtual bool showIndenterKindSelection() { return true; }
    virtual bool isClassicOandPPage() { return false; }
    bool showCreepFitDetails(const TLoadPageSwitches& aSwitches) const
    {
        return !aSwitches.noCreepOPFitDetails;
    }
};

class TLoadPageCurveLogic {
public:
    virtual ~TLoadPageCurveLogic() = default;
    virtual void loadMaterialParameters(IOrvikIniFile&) {}
};

class TLoadPageLogicCommonData {
public:
    // The contact list of the last fit gets aSize items: new ones zero,
    // surplus ones dropped; a negative size empties it.
    void setLastFitCListSize(int aSize);
    int getLastFitCListSize() const { return static_cast<int>(fCListForLastFit.size()); }
    // Item aIndex := f, a, c0 ... c6 of aItem; an index outside the list is ignored.
    void saveClistForEmodFit(int aIndex, const TCListItem& aItem);

    TIndenterItemArray fCListForLastFit;
    bool fIsExpShapedCalcCandADuringProfile = false;
    bool fIsExpShapedCalcCandA = false;
    double fLastExpFitm = 0.0;
    double fLastExpFitc = 0.0;
    int fHighestCurveUnloadValue = 0;
};

// The parameters h0, c, m of the time-dependent fit; the same for every time.
class TStrelvoParamInterpreter {
public:
    virtual ~TStrelvoParamInterpreter() = default;
    virtual std::unique_ptr<TStrelvoParamInterpreter> createNew() const
    {
        return std::make_unique<TStrelvoParamInterpreter>();
    }
    virtual double calcMForTime(double) const { return param(2); }
    virtual double calcCForTime(double) const { return param(1); }
    virtual double calcH0ForTime(double) const { return param(0); }
    virtual int getParamCount() const { return 3; }
    void setParams(const ExtNArray& aParams) { fparams = aParams; }
    std::unique_ptr<TStrelvoParamInterpreter> copy() const;

protected:
    double param(std::size_t aIndex) const { return aIndex < fparams.size() ? fparams[aIndex] : 0.0; }
    ExtNArray fparams;
};

} // namespace lamivex

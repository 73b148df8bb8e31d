#pragma once
// Named rules that derive the calculation region and the accuracy from the
// contact radius a and the depth h.

#include "core/base/LamivexTypes.h"
#include "core/terms/Term.h"

#include <cstdint>
#include <string>

namespace lamivex {

class TCalculationSetting {
public:
    TCalculationSetting(ITermPtr aX1, ITermPtr aX2, ITermPtr aXn, ITermPtr aY1, ITermPtr aY2, ITermPtr aYn,
                        ITermPtr aZ1, ITermPtr aZ2, ITermPtr aZn, std::int32_t aAcc, std::string aName,
                        bool aDefault);
    virtual ~TCalculationSetting() = default;

    virtual std::string getName() const { return fname; }
    std::int32_t getAccuracy() const { return fAccuracy; }
    bool isDefault() const { return fdefaultSetting; }
    // The formula text of "x1" ... "zn"; empty for any other name.
    std::string getAsText(const std::string& name) const;
    // The formula of name evaluated for a and h (h = 0 counts as a); counts
    // rounded to the nearest integer (halves to even); "accuracy" the
    // accuracy; 0 for any other name.
    double getValue(const std::string& name, double a, double h) const;
    double getZ2Value(double a, double h) const { return getValue("z2", a, h); }
    TRegionInputs createInputValues(double a, double h) const;

private:
    const ITermPtr* formulaOf(const std::string& name) const;

    std::int32_t fAccuracy;
    std::string fname;
    bool fdefaultSetting;
    ITermPtr fx1, fx2, fxn, fy1, fy2, fyn, fz1, fz2, fzn;
};

// The built-in set "default", accuracy 2.
class TCalculationSettingDefault : public TCalculationSetting {
public:
    TCalculationSettingDefault();
    virtual std::string getX1Formula() const { return "-2a"; }
    virtual std::string getX2Formula() const { return "2a"; }
    virtual std::string getXNFormula() const { return "51"; }
    virtual std::string getY1Formula() const { return "0"; }
    virtual std::string getY2Formula() const { return "0"; }
    virtual std::string getYNFormula() const { return "1"; }
    virtual std::string getZ1Formula() const { return "0"; }
    virtual std::string getZ2Formula() const { return "2*max(h/1.9;a)"; }
    virtual std::string getZNFormula() const { return "50"; }
};

// The base rounding of the calculation page leaves values unchanged.
class TCalcPageRounding {
public:
    virtual ~TCalcPageRounding() = default;
    virtual double roundValue(double aValue) const { return aValue; }
};

} // namespace lamivex

#pragma once
// A user-defined result value: a named formula over the stored quantities of
// a result field, with a unit, a use flag and the index of its unit in the
// settings dialog's unit list. The settings file keeps the list of them in
// section "fCustDefValues".

#include "core/base/LamivexTypes.h"
#include "core/terms/TermParser.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class TCompiledTerm;

class ICustomerDefinedValue {
public:
    virtual ~ICustomerDefinedValue() = default;
    virtual std::string getname() const = 0;
    virtual std::string getUnit() const = 0;
    virtual bool useIt() const = 0;
    virtual std::string getFormulaAsString() const = 0;
    virtual ITermPtr getFormula() const = 0;
    virtual double getValue(int xIdx, int yIdx, int zIdx, int aniIdx, const ITermFieldAccess* field,
                            const IMaterialParam* matParam, const ExtNArray& bfacs) const = 0;
    virtual void save2Ini(IOrvikIniFile& aSaveFile, const std::string& aSection, int aIndex) const = 0;
    virtual void loadFromIni(IOrvikIniFile& aSaveFile, const std::string& aSection, int aIndex) = 0;
    virtual void setUseIt(bool aValue) = 0;
};

using ICustomerDefinedValuePtr = std::shared_ptr<ICustomerDefinedValue>;

class TCustDefValue : public ICustomerDefinedValue {
public:
    TCustDefValue(std::string aName, std::string aUnit, ITermPtr aFormula, bool aUse, int aUnitMapIndex);

    std::string getname() const override { return fname; }
    void setName(const std::string& aName) { fname = aName; }
    std::string getUnit() const override { return fresunit; }
    bool useIt() const override { return fuse; }
    void setUseIt(bool aValue) override { fuse = aValue; }
    ITermPtr getFormula() const override { return fFormula; }
    void setFormula(ITermPtr aFormula);
    // The empty text when there is no formula.
    std::string getFormulaAsString() const override;
    int getUnitMapIndex() const { return funitMapIdx; }
    // The formula at grid point (xIdx, yIdx, zIdx) and animation step aniIdx;
    // 0 without a formula. Raises the formula's evaluation errors. Evaluated
    // from the formula's compiled form, one evaluation at a time.
    double getValue(int xIdx, int yIdx, int zIdx, int aniIdx, const ITermFieldAccess* field,
                    const IMaterialParam* matParam, const ExtNArray& bfacs) const override;
    // getValue at every grid point of step aniIdx (x slowest, z fastest)
    // into aValues, resized to xCount * yCount * zCount: the same values to
    // the last bit, and the error getValue raises at the first point in that
    // order that raises one. A formula of field components alone is taken a
    // plane at a time, straight from the planes a field keeps decoded (by a
    // few threads at once for a large field) or else from the planes read.
    void getValues(int xCount, int yCount, int zCount, int aniIdx, const ITermFieldAccess* field,
                   const IMaterialParam* matParam, const ExtNArray& bfacs,
                   std::vector<double>& aValues) const;
    // unit_<i>, name_<i>, formula_<i>, use_<i>, unitIndex_<i>.
    void save2Ini(IOrvikIniFile& aSaveFile, const std::string& aSection, int aIndex) const override;
    // The owning list reads the keys itself; nothing happens here.
    void loadFromIni(IOrvikIniFile&, const std::string&, int) override {}

private:
    ITermPtr fFormula;
    std::shared_ptr<const TCompiledTerm> fCompiled;
    std::string fresunit;
    std::string fname;
    bool fuse;
    int funitMapIdx;
};

inline constexpr const char* kCustDefValuesSection = "fCustDefValues";

// Writes "count" and every value of the list into the section.
void saveCustDefValues2Ini(IOrvikIniFile& aIni, const std::vector<ICustomerDefinedValuePtr>& aValues,
                           const std::string& aSection = kCustDefValuesSection);
// Reads the list back with the defaults: unit empty, name "unnamed", use
// false, unit index 1. A missing or empty formula key gives a value without
// formula; a formula that does not parse raises the parser's error. A
// negative count reads no values, and at most kMaxCustDefValues are read.
std::vector<ICustomerDefinedValuePtr>
loadCustDefValuesFromIni(IOrvikIniFile& aIni, const std::string& aSection = kCustDefValuesSection);
inline constexpr int kMaxCustDefValues = 10000;
// Reported for a stored formula that does not parse; the value loads without a formula.
inline constexpr int kMsgCustDefFormula = 351;

} // namespace lamivex

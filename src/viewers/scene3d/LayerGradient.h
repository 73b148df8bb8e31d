#pragma once
// The base of a layer's intrinsic-stress gradient: a value across the
// thickness of a layer (relative position 0 ... 1), a rule for positions
// beyond the layer's boundary, the value range and a writer for its
// settings. Concrete calculators provide getValue and copy.

#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;

class TCalculate {
public:
    // Kinds of calculator.
    static constexpr int kFormula = 3;
    static constexpr int kStairs = 4;
    static constexpr int kBezier = 5;
    static constexpr int kBezier2 = 6;
    // Out-of-bounds modes; every other mode decays with exp(-factor x).
    static constexpr int kOobBoundaryValue = 1;
    static constexpr int kOobZero = 2;

    virtual ~TCalculate() = default;
    virtual long double getValue(long double aRelativePos) const = 0;
    virtual std::unique_ptr<TCalculate> copy() const = 0;

    bool isFormula() const { return fMode == kFormula; }
    bool isStairs() const { return fMode == kStairs; }
    bool isBezier() const { return fMode == kBezier || fMode == kBezier2; }
    int getMode() const { return fMode; }

    void setValueRange(long double aMin, long double aMax);
    long double getTopValue() const { return fEmin; }
    long double getBottomValue() const { return fEmax; }
    void setValueRangeUnscaled(long double aMin, long double aMax);
    long double getTopValueUnscaled() const { return fEminunscaled; }
    long double getBottomValueUnscaled() const { return fEmaxunscaled; }
    // As setValueRangeUnscaled, and the pair saved as start and end.
    void setValueRangePure(long double aMin, long double aMax);
    long double getTopValuePure() const { return fEminpure; }
    long double getBottomValuePure() const { return fEmaxpure; }

    void setBoundary(long double aBoundary) { fBoundary = aBoundary; }
    long double getBoundary() const { return fBoundary; }
    void setBoundaryFactor(long double aFactor) { fBfactor = aFactor; }
    long double getBoundaryFactor() const { return fBfactor; }
    void setOutOfBoundsMode(int aMode) { fOOBmode = aMode; }
    int getOutOfBoundsMode() const { return fOOBmode; }

    // Within the boundary getValue(x / boundary); beyond it 0 (mode 2), the
    // boundary value (mode 1) or the boundary value x exp(-factor x). With a
    // boundary of 0 or less, x up to the boundary reads the top value
    // getValue(0).
    long double getValueWithBoundary(long double aX) const;

    // Writes mode, Start, End, oobmode, boundary and boundaryfactor, each key
    // with aPrefix, into aSection.
    void savetoini(IOrvikIniFile& aIni, const std::string& aSection, const std::string& aPrefix) const;

protected:
    explicit TCalculate(int aMode) : fMode(aMode) {}
    TCalculate(const TCalculate&) = default;
    TCalculate& operator=(const TCalculate&) = default;

private:
    int fMode = 0;
    int fOOBmode = 0;
    long double fEmin = 0, fEmax = 0;
    long double fEminunscaled = 0, fEmaxunscaled = 0;
    long double fEminpure = 0, fEmaxpure = 0;
    long double fBoundary = 0;
    long double fBfactor = 0;
};

} // namespace lamivex

#pragma once
// A truncated Fourier series through an equally spaced series of values,
// evaluated at any position of a given range. The series may first be
// closed into a nearly periodic one by a smooth return from its last value
// to its first.
//
// The range [start, end] of the evaluation variable (x, or y when the x range
// is a single position) is one period. The callers place the measured values
// from start to end, or, with the return, from start to the middle of the
// range (end = 2 * last - first), both ends included; the coefficients are
// those of the standard discrete series over the values at those phases, so
// with enough harmonics every measured value is met at its position.

#include "core/base/LamivexTypes.h"

#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;

class TTrigonometricInterpolation {
public:
    // At most this many harmonics take part in an evaluation.
    static constexpr int kMaxEvaluatedHarmonics = 24;
    // A factor count read from a file above this is refused.
    static constexpr int kMaxStoredFactorCount = 100000;

    TTrigonometricInterpolation() = default;

    // facCount 0 chooses N/2 rounded to the nearest integer (ties to even),
    // N the number of values with the return. Harmonics beyond half the
    // values of a period, or beyond those an evaluation reads, are 0. A
    // negative count is taken as 0.
    void calcFourierValues(const ExtNArray& data, bool expandData, int facCount);
    // a_0/2 plus the harmonics 1 ... m - 1, m the factor count, at most
    // kMaxEvaluatedHarmonics of them and never beyond the stored
    // coefficients; 0 for a factor count of 0. aMessageShown is not touched.
    double getFourierValue(double x, double y, bool& aMessageShown) const;
    double getFourierValue(double x, double y) const;

    void setXYBoundaries(double aXStart, double aXEnd, double aYStart, double aYEnd);
    bool needRecalc(double aXStart, double aXEnd, double aYStart, double aYEnd) const;
    double getXStartValue() const { return fxstart; }
    double getXEndValue() const { return fxend; }
    bool isYMode() const { return fyMode; }

    // The count is raised to 10 unless aIsBrevanEdition. The coefficients
    // stay; evaluation never reads beyond them.
    void setUsedFactors(int used, bool aIsBrevanEdition);
    int getFactorCount() const { return factorCount; }
    const ExtNArray& getAks() const { return fAks; }
    const ExtNArray& getBks() const { return fBks; }

    void save2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const;
    // Raises std::out_of_range for a stored factor count outside
    // 0 ... kMaxStoredFactorCount; nothing changes then.
    void loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection);

    std::unique_ptr<TTrigonometricInterpolation> copy() const;

private:
    ExtNArray fAks;
    ExtNArray fBks;
    int factorCount = 0;
    double fxstart = 0, fxend = 0, fystart = 0, fyend = 0;
    bool fyMode = false;
};

} // namespace lamivex

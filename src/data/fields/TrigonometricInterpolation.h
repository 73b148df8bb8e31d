#pragma once
// A truncated Fourier series through an equally spaced series of values,
// evaluated at any position of a given range. The series may first be
// closed into a nearly periodic one by a smooth return from its last value
// to its first.
//
// The N samples are taken at t_i = 2*pi*i/N of one period (the standard
// discrete Fourier transform), so with all harmonics the series passes
// through every sample. The period is mapped onto [start, end] of the
// evaluation variable: x, or y when the x range is a single position.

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

    // facCount 0 chooses N/2 rounded to the nearest integer (ties to even).
    // Harmonics above N/2 cannot be told apart from lower ones at the
    // samples and get zero coefficients; the harmonic N/2 of an even N is
    // halved, so the full series reproduces the samples. A negative count
    // is taken as 0.
    void calcFourierValues(const ExtNArray& data, bool expandData, int facCount);
    // a_0/2 plus the harmonics 1 ... m, m the factor count limited to the
    // computed coefficients and to kMaxEvaluatedHarmonics; 0 before any
    // coefficient exists. aMessageShown is not touched.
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

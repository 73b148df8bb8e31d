#pragma once
// The reference fit option of the residual stress reference module: one
// fit value per test curve becomes the six stress components through six
// percentage factors (x, y, z, xy, xz, yz), preset by the first three
// options and free in the fourth; stored in the project section
// "reference_fit".

#include <array>
#include <functional>
#include <string>

namespace lamivex {

class IOrvikIniFile;

inline constexpr const char* kReferenceFitSection = "reference_fit";
inline constexpr int kMsgReferenceFitOptionOutOfRange = 6442;

struct TReferenceFitOption {
    const char* text;
    std::array<double, 6> factors; // percent
};

inline constexpr std::array<TReferenceFitOption, 3> kReferenceFitPresets = {{
    {"biaxial stresses", {100, 100, 0, 0, 0, 0}},
    {"shear stress dominated", {0, 0, 0, 100, 0, 0}},
    {"biaxial + shear stress", {60, 60, 0, 40, 0, 0}},
}};
inline constexpr const char* kReferenceFitCustomText = "customer defined";
inline constexpr int kReferenceFitOptionCount = 4;

class TReferenceFitSettings {
public:
    void setReport(std::function<void(int, const std::string&)> aReport) { fReport = std::move(aReport); }
    // Whether the edition lets the user change the factors (the design control).
    void setInputsEnabled(bool aValue) { fInputsEnabled = aValue; }

    // The presets replace the factors; "customer defined" keeps them.
    void applyOption(int aOption);
    int getOption() const { return fOption; }
    const std::array<double, 6>& getFactors() const { return fFactors; }
    void setFactor(int aIndex, double aPercent);
    // Only a free option with inputs allowed lets the factors be edited.
    bool factorsEditable() const { return fInputsEnabled && fOption > 2; }
    // The six stresses of a fit value: factor / 100 × value, x, y, z, xy, xz, yz.
    std::array<double, 6> stressesForFitValue(double aValue) const;

    // "fit_option", then "fitfactor0" .. "fitfactor5" (default 100); the
    // option is applied after reading. An option outside 0..3 or a factor
    // that is no number is reported and replaced by the default.
    void loadInputs(IOrvikIniFile& aIni);
    void saveInputs(IOrvikIniFile& aIni) const;

private:
    void report(int aNumber, const std::string& aText) const;

    int fOption = 0;
    std::array<double, 6> fFactors = kReferenceFitPresets[0].factors;
    bool fInputsEnabled = false;
    std::function<void(int, const std::string&)> fReport;
};

} // namespace lamivex

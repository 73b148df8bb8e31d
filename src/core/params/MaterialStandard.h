#pragma once
// The built-in standard materials that give a material line its defaults.
// Every getter takes a material line index: 0 the substrate, 1.. the layers
// from the top; from 4 on the lines alternate between TiC (even) and
// titanium (odd).

#include <array>
#include <string>

namespace lamivex {

class TMaterialStandard {
public:
    TMaterialStandard();

    std::string getStandardName(int aIndex) const;
    double getStandardEmodul(int aIndex) const;
    double getStandardPoissonRatio(int aIndex) const;
    double getStandardYieldStrength(int aIndex) const;
    double getStandardTensileStress(int aIndex) const;
    double getStandardHydroStaticPressure(int aIndex) const;
    double getStandardHardness(int aIndex) const;
    double getStandardConstraintFactor(int aIndex) const;

    // The table entry (0..3) of a line index; a negative index reads entry 0.
    static int entryOfLine(int aIndex);

private:
    static constexpr int kEntries = 4;
    std::array<double, kEntries> fEmod{};
    std::array<double, kEntries> fNy{};
    std::array<double, kEntries> fYield{};
    std::array<double, kEntries> fTensile{};
    std::array<double, kEntries> fHydro{};
    std::array<double, kEntries> fHardness{};
    std::array<double, kEntries> fConstraint{};
    std::array<std::string, kEntries> fNames;
};

} // namespace lamivex

#pragma once
// The load page's share of the project section "istress": the normal
// force, the lateral force in x, the tilting force and the tilting angle.

#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

inline constexpr const char* kIStressNormalStressPicture = "normalstress.jpg";
inline constexpr const char* kIStressShearStressPicture = "shearstress.jpg";

struct TIStressLoadInputs {
    double forceInNewton = 0.1;
    double lateralXInNewton = 0;
    double tiltingInNewton = 0;
    double tiltAngle = 0;

    // Writes the four keys into "istress"; the section's other keys stay.
    void saveInputs(IOrvikIniFile& aIni) const;
    // Reads "force"; the other three only when the complex stress load is
    // possible. Missing or unreadable keys give the defaults; an unreadable
    // one ("key=text") is added to aProblems when given.
    void loadInputs(IOrvikIniFile& aIni, bool aComplexStressPossible,
                    std::vector<std::string>* aProblems = nullptr);
};

} // namespace lamivex

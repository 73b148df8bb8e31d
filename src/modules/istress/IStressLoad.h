#pragma once
// The load page's share of the project section "istress": the normal
// force, the lateral force in x, the tilting force and the tilting angle;
// and the contact conditions it shows, taken from the program's load page.

#include "app/modules/InputPageInit.h"
#include "core/params/StressDistribution.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex {

class ILoadPage;
class IOrvikIniFile;

inline constexpr const char* kIStressNormalStressPicture = "normalstress.jpg";
inline constexpr const char* kIStressShearStressPicture = "shearstress.jpg";

// The contact radius (µm) and the coefficients c0, c2, c4 and c6 of the
// contact pressure.
struct TIStressContact {
    double contactRadiusInMicrometer = 0;
    std::array<double, 4> c{};
};

struct TIStressLoadInputs {
    double forceInNewton = 0.1;
    double lateralXInNewton = 0;
    double tiltingInNewton = 0;
    double tiltAngle = 0;
    TIStressContact contact;

    // The contact radius, F and c0 to c6 of the program's load page.
    void copyContactConditions(ILoadPage& aSource);
    // What the stress graphs draw: the pressure distribution and the forces.
    TStressDistribution stressDistribution() const;
    TForceSetting forces() const;
    // A stress graph needs a contact radius.
    bool canDrawStress() const { return contact.contactRadiusInMicrometer > 0; }

    // Writes the four keys into "istress"; the section's other keys stay.
    void saveInputs(IOrvikIniFile& aIni) const;
    // Reads "force"; the other three only when the complex stress load is
    // possible. Missing or unreadable keys give the defaults; an unreadable
    // one ("key=text") is added to aProblems when given.
    void loadInputs(IOrvikIniFile& aIni, bool aComplexStressPossible,
                    std::vector<std::string>* aProblems = nullptr);
};

} // namespace lamivex

#pragma once
// The yield strength of each curve of the reference fit: the largest von
// Mises stress of the curve's field, over the curve's measuring position,
// with the point name "curve: stress".

#include "modules/modulus/ProfileCurvesPageLogic.h"

#include <string>
#include <vector>

namespace lamivex {

class IQVField;

inline constexpr int kVonMisesComponent = 10;

struct TYieldPoint {
    double position = 0;      // µm
    double yieldStrength = 0; // TPa, as fields store stresses
    std::string name;
};

// One point per field and used curve, up to the smaller of the two counts
// (field i belongs to used curve i); a missing field is skipped.
std::vector<TYieldPoint> collectYieldStrengths(const std::vector<IQVField*>& aFields,
                                               TEmodProfileCurvesPageLogic& aCurves);

} // namespace lamivex

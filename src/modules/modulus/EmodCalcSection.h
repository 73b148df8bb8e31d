#pragma once
// The Young's modulus fit page's project section "emodcalc": the max steps
// and accuracy inputs, up to five fit sets with their trial points, and the
// layer check boxes. Each set's trial-point count has its own key; files
// with only the shared count of set 1 read every set with that count.

#include "persistence/EmodFitData.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

inline constexpr const char* kEmodCalcSection = "emodcalc";
// A trial-point count above this is refused before anything is allocated.
inline constexpr int kMaxEmodTryPoints = 100000;

// A key of the section that cannot be taken; the text names the key.
class TEmodCalcInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TEmodCalcInputs {
    int maxSteps = 15;
    int fitAccuracy = 1; // 0 normal, 1 high
    // The five sets, or none when the section holds no fit.
    std::unique_ptr<TEmodFitDataList> fits;
    // Check box 0 (the substrate) .. aMaxLayers.
    std::vector<bool> checkBoxes;
};

// Whether slot 1 holds a set with at least one trial point.
bool emodFitMade(const TEmodFitDataList* aFits);

// Writes the keys into the active section of aIni.
void writeEmodCalcKeys(IOrvikIniFile& aIni, int aMaxSteps, int aFitAccuracy, const TEmodFitDataList* aFits,
                       const std::vector<bool>& aCheckBoxes);

// Reads the active section of aIni for aMaxLayers layer boxes. A count out
// of range, a number that cannot be read or a modulus below 0 raises
// TEmodCalcInputError; nothing is handed out then.
TEmodCalcInputs readEmodCalcKeys(const IOrvikIniFile& aIni, int aMaxLayers);

// A deep copy: every set of aSource in a fresh list (empty slots stay empty).
std::unique_ptr<TEmodFitDataList> copyEmodFitList(const TEmodFitDataList& aSource);

} // namespace lamivex

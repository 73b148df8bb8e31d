#pragma once
// The values the load page's interface hands over beside numbers and texts:
// the indenter material, the inputs and the result of an Oliver and Pharr
// evaluation, and the friction logic a module installs. This edition has no
// Oliver and Pharr solver, so a result stays empty (not valid, all zero).

#include <functional>
#include <string>

namespace lamivex {

class IOrvikIniFile;

// The indenter material line: its entry, Young's modulus (GPa) and
// Poisson's ratio.
struct TLoadPageIndenterMaterial {
    std::string name;
    double emodInGigaPascal = 0.0;
    double ny = 0.0;
};

// What an Oliver and Pharr evaluation of the page's curve is given: the fit
// range of the unloading part in percent of the maximum load, the geometry
// factor epsilon and the correction factor beta, and the Poisson's ratio of
// the sample.
struct TOPInput {
    double lowerFitPercent = 40.0;
    double upperFitPercent = 98.0;
    double epsilon = 0.75;
    double beta = 1.0;
    double sampleNy = 0.3;
};

// What it answers: hardness and reduced modulus (GPa), contact depth,
// maximum and final depth (µm), contact stiffness (N/µm), the power-law
// exponent m of the unloading fit. valid is false for an empty result.
struct TOPResult {
    bool valid = false;
    double hardnessInGigaPascal = 0.0;
    double reducedEmodInGigaPascal = 0.0;
    double contactDepthInMicroMeter = 0.0;
    double maxDepthInMicroMeter = 0.0;
    double finalDepthInMicroMeter = 0.0;
    double stiffness = 0.0;
    double m = 0.0;
    bool operator==(const TOPResult&) const = default;
};

// The friction control a module hands to the load page: whether friction is
// offered, the friction coefficient, the friction dialog (aDone runs when
// the user confirmed it) and the friction keys of a project.
class IFrictionLogic {
public:
    virtual ~IFrictionLogic() = default;
    virtual bool isFrictionAvailable() = 0;
    virtual double getFrictionValue() = 0;
    virtual void showFrictionDialog(std::function<void()> aDone) = 0;
    virtual void loadInputs(IOrvikIniFile& aIni) = 0;
};

} // namespace lamivex

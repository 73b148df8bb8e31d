#pragma once
// The time-dependent moduli a layer can carry, and the preparation of the
// field calculation, which in this edition turns no intrinsic stress into a
// defect.

#include "core/base/LamivexTypes.h"
#include "core/params/MaterialParam.h"
#include "pages/material/MaterialPageInterfaces.h"

#include <string>
#include <vector>

namespace lamivex {

class TConstantModulusValue : public TModulusValue {
public:
    explicit TConstantModulusValue(double aValueInGigaPascal) : fConstValue(aValueInGigaPascal) {}
    double getModulusInGigaPascal(double aTime) const override;
    // The GPa answer / 1000, through the virtual GPa operation.
    double getModulusInTeraPascal(double aTime) const override;

protected:
    double fConstValue;
};

// E(t) = E0 + sum of e_i exp(-t / tau_i) over the used terms with e_i != 0.
// A term with tau <= 0 has no defined decay and is left out.
class TViscousModulusValue : public TConstantModulusValue {
public:
    TViscousModulusValue(double aConstValue, TViscosityValues aViscosity);
    double getModulusInGigaPascal(double aTime) const override;

private:
    TViscosityValues fViscValue;
};

// E(t) of one line: aEmod plus its terms, as above.
double viscousModulus(double aEmod, const TViscosityValues& aTerms, double aTime);

struct TRawDefectData {
    std::string name;
};
using TRawDefectDataArray = std::vector<TRawDefectData>;

class TFieldCalculationPreparation {
public:
    // Answers no defect for any input.
    TRawDefectDataArray createDefectsForIntrinsicStresses(int aLayers, const TMaterialParam& aMatParam,
                                                          const std::vector<bool>& aLayerUsage,
                                                          const ExtNArray& aStresses,
                                                          bool aAllowZeroStresses) const;
    void createIntrinsicStressesDefects(const TRegionInputs&, const TRawDefectDataArray&,
                                        const TMaterialParam&, bool, bool) const
    {
    }
};

} // namespace lamivex

#pragma once
// Reduced modulus Er of an indentation and the specimen's Young's modulus E
// (the effective modulus), for an indenter material and a friction
// coefficient in the contact. Moduli in GPa. The conversion is the
// program's one E <-> Er implementation (core/params/ModulusConversion).

#include <optional>

namespace lamivex {

class TReducedEffectiveEmodCalculator {
public:
    void setIndenterValuesInGPa(double aNy, double aEmod)
    {
        fIndNy = aNy;
        fIndEmod = aEmod;
    }
    void setMaterialNyValue(double aNy) { fMatNy = aNy; }
    void setEffectiveEmodInGPa(double aEmod) { fEffEmod = aEmod; }
    void setReducedEmodInGPa(double aEmod) { fRedEmod = aEmod; }
    void setFrictionValue(double aFriction) { fFriction = aFriction; }

    // E from the reduced modulus; nothing when Ei <= Er ki. Stores nothing.
    std::optional<double> calcEffectiveEmodInGPa() const;
    // Er from the effective modulus; nothing when Ei km + E ki <= 0.
    std::optional<double> calcReducedEmodInGPa() const;

private:
    double fIndNy = 0;
    double fIndEmod = 0;
    double fMatNy = 0;
    double fEffEmod = 0;
    double fRedEmod = 0;
    double fFriction = 0;
};

} // namespace lamivex

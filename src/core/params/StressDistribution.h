#pragma once
// The axisymmetric surface pressure of an indenter contact:
// sigma_zz(r) = sqrt(a^2 - r^2) * (c0 + c2 r^2 + c4 r^4 + c6 r^6), with its
// coefficients normalised to a = 1 so that the same shape can be scaled to
// another contact radius.

#include <memory>

namespace lamivex {

class TStressDistribution {
public:
    // A radius of 0 (or a non-finite one) has no shape to normalise: its
    // normalised coefficients are 0, so scaling it gives no pressure.
    TStressDistribution(double aC0, double aC2, double aC4, double aC6, double aContactRadius);

    std::unique_ptr<TStressDistribution> copy() const;
    // The same shape for contact radius aValue.
    void scale(double aValue);

    double getAValue() const { return fA; }
    double getC0Value() const { return fC0; }
    double getC2Value() const { return fC2; }
    double getC4Value() const { return fC4; }
    double getC6Value() const { return fC6; }
    double getNormC0Value() const { return fNormC0; }
    double getNormC2Value() const { return fNormC2; }
    double getNormC4Value() const { return fNormC4; }
    double getNormC6Value() const { return fNormC6; }
    bool isNormalizable() const { return fNormalizable; }

    // Copies a, c0, c2, c4 and c6 into the program's public values.
    void setPublicValues() const;

private:
    double fC0, fC2, fC4, fC6;
    double fA;
    double fNormC0 = 0, fNormC2 = 0, fNormC4 = 0, fNormC6 = 0;
    bool fNormalizable = false;
};

} // namespace lamivex

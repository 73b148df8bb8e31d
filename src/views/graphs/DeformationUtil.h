#pragma once
// Contact-radius and decay formulas of the deformed-body model (angles in
// radians, phi of a point is atan2(y, x), 0 at the origin).

namespace lamivex {

class TShapeParam;

class TDeformationUtil {
public:
    double a(double phi) const;
    double a1(double phi) const;
    double asIndenter(const TShapeParam& indenter, double h0, double x, double y) const;
    double as_plast(const TShapeParam& indenter, double h0, double x, double y, double cxx, double cxxx,
                    double cy) const;
    double as_elast(double a_phi, double phi_, double r) const;
    double Y_help(double phi_) const;
    double Z_help(double phi_, double r, double a_phi) const;

    void setElasticAFactors(double a2_, double a3_)
    {
        fA2Elast = a2_;
        fA3Elast = a3_;
    }
    void setA0Fac(double a0) { fa_0 = a0; }
    double getA0Fac() const { return fa_0; }
    double getA1Fac() const { return fa_1; }
    void setFAParams(double a00_, double r0_, double n_)
    {
        fa00 = a00_;
        fr0 = r0_;
        fn = n_;
    }
    void setFA1Params(double a000_, double r00_, double n0_)
    {
        fa000 = a000_;
        fr00 = r00_;
        fn0 = n0_;
    }

    // Front of the indenter: phi <= pi/2 or phi >= 3 pi/2.
    static bool isFront(double phi);

private:
    double fA2Elast = 0;
    double fA3Elast = 0;
    double fa00 = 2;
    double fa_0 = 0.01;
    double fa_1 = 0;
    double fr0 = 1;
    double fn = 10;
    double fn0 = 10;
    double fr00 = 1;
    double fa000 = 2;
};

double getL2(double a, double r, double z, double s, double t);
double getL2DecayFactor(double a, double r, double z, double k, double s, double t);

} // namespace lamivex

#pragma once
// Well-posed models and synthetic data shared by the fit tests.

#include "data/curves/CurveFit.h"
#include "data/curves/PowerLawCalc.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace lamivex::test {

// F = p0 + p1 * exp(-p2 * h)
class ExpDecayFit : public TQVCurveFit {
public:
    ExpDecayFit() : TQVCurveFit(nullptr) {}
    double calcCurveValue(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        return p[0] + p[1] * std::exp(-p[2] * pt.h);
    }
    double calcPointResidual(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        return calcCurveValue(p, pt) - pt.p;
    }
    void updateValues() override {}
    int getParamCount() const override { return 3; }
};

// F = p1 * (h - p0)^p2, the unloading power law.
class PowerLawFit : public TQVCurveFit {
public:
    PowerLawFit() : TQVCurveFit(nullptr) {}
    double calcCurveValue(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        fCalc.setParams(p);
        return fCalc.calcValue(pt.h);
    }
    double calcPointResidual(const ExtNArray& p, const fitgraphpoint& pt) override
    {
        return calcCurveValue(p, pt) - pt.p;
    }
    void updateValues() override {}
    int getParamCount() const override { return 3; }

private:
    TPowerLawCalc fCalc;
};

// The same law over the whole curve with its own slopes: the program's model.
class WholeCurvePowerLawFit : public TCurveFitPowerLaw {
public:
    WholeCurvePowerLawFit() : TCurveFitPowerLaw(nullptr) {}
};

// Reproducible noise, uniform in [-1, 1).
class Noise {
public:
    double next()
    {
        fState = fState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(fState >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t fState = 42;
};

template <class Model>
TFitGraphArray synthetic(int n, double h0, double h1, const ExtNArray& truth, double noise)
{
    Model model;
    Noise rnd;
    TFitGraphArray pts;
    for (int i = 0; i < n; ++i) {
        fitgraphpoint pt{0, h0 + (h1 - h0) * i / (n - 1), 0.01 * i};
        pt.p = model.calcCurveValue(truth, pt) + noise * rnd.next();
        pts.push_back(pt);
    }
    return pts;
}

// An unloading curve F = alpha (h - hf)^m of an indentation into fused
// silica: depth up to 71 nm (or 0.071 um), load up to 0.61 mN, the points
// between 40 % and 98 % of the largest load, with noise of 0.1 % of it.
inline TFitGraphArray silicaUnloading(int n, double depthUnit)
{
    const double hf = 18, m = 1.4, hMax = 71, fMax = 0.61;
    const double alpha = fMax / std::pow(hMax - hf, m);
    const double h40 = hf + std::pow(0.4 * fMax / alpha, 1 / m);
    const double h98 = hf + std::pow(0.98 * fMax / alpha, 1 / m);
    Noise rnd;
    TFitGraphArray pts;
    for (int i = 0; i < n; ++i) {
        const double h = h40 + (h98 - h40) * i / (n - 1);
        pts.push_back({alpha * std::pow(h - hf, m) + 1e-3 * fMax * rnd.next(), h * depthUnit, 0.01 * i});
    }
    return pts;
}

} // namespace lamivex::test

#pragma once
// The average curve of the yield strengths over the measuring position: a
// truncated Fourier series through the yield points in their order, over
// the range of their positions, sampled for the average line.

#include "data/fields/TrigonometricInterpolation.h"
#include "modules/residual/ResultDataHandler.h"

#include <vector>

namespace lamivex {

class TYieldAverage : public IAverageDataHandler {
public:
    void setPoints(std::vector<double> aPositions, std::vector<double> aValues);
    // With aValue and at least one point: the series from the first
    // aFlatness factors, over the positions' range; the average line then
    // holds 301 points across that range.
    void showAverageData(bool aValue, int aFlatness) override;
    // The series at aPos once calculated, else 0.
    double getAverageValue(double aPos) override;

    bool isReady() const { return fReady; }
    bool averageLineActive() const { return fActive; }
    const std::vector<std::pair<double, double>>& averageLine() const { return fLine; }

private:
    std::vector<double> fPositions, fValues;
    TTrigonometricInterpolation fSeries;
    std::vector<std::pair<double, double>> fLine;
    bool fReady = false;
    bool fActive = false;
};

} // namespace lamivex

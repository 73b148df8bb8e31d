/*
 * Fits the average series on request and samples it for drawing. setPoints stores new points
 * without refitting, so the series and line stay those of the last showAverageData call that had
 * values.
 */
#include "modules/residual/YieldAverage.h"

#include <algorithm>

namespace lamivex {

void TYieldAverage::setPoints(std::vector<double> aPositions, std::vector<double> aValues)
{
    fPositions = std::move(aPositions);
    fValues = std::move(aValues);
}

void TYieldAverage::showAverageData(bool aValue, int aFlatness)
{
    if (aValue && !fValues.empty()) {
        const auto [lo, hi] = fPositions.empty()
                                  ? std::pair{0.0, 0.0}
                                  : std::pair{*std::min_element(fPositions.begin(), fPositions.end()),
                                              *std::max_element(fPositions.begin(), fPositions.end())};
        fSeries.setXYBoundaries(lo, hi, 0, 0);
        fSeries.calcFourierValues(fValues, false, 0);
        fSeries.setUsedFactors(aFlatness, false);
        // Set before sampling, since getAverageValue answers 0 while it is false.
        fReady = true;
        fLine.clear();
        fLine.reserve(301);
        for (int i = 0; i <= 300; ++i) {
            // With positions from 0 to 600 the step is 2, and i = 300 lands on the upper end.
            const double x = lo + (hi - lo) * i / 300.0;
            fLine.emplace_back(x, getAverageValue(x));
        }
    }
    fActive = aValue;
}

double TYieldAverage::getAverageValue(double aPos)
{
    if (!fReady)
        return 0;
    bool shown = true;
    return fSeries.getFourierValue(aPos, 0, shown);
}

} // namespace lamivex

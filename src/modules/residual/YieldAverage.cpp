#include "modules/residual/YieldAverage.h"

namespace lamivex {

void TYieldAverage::setPoints(std::vector<double> aPositions, std::vector<double> aValues)
{
    fPositions = std::move(aPositions);
    fValues = std::move(aValues);
}

void TYieldAverage::showAverageData(bool aValue, int aFlatness)
{
    if (aValue && !fValues.empty()) {
        fSeries.fit(fPositions, fValues, aFlatness, false);
        fReady = true;
        fLine.clear();
        fLine.reserve(301);
        const double lo = fSeries.lowest(), hi = fSeries.highest();
        for (int i = 0; i <= 300; ++i) {
            const double x = lo + (hi - lo) * i / 300.0;
            fLine.emplace_back(x, fSeries.valueAt(x));
        }
    }
    fActive = aValue;
}

double TYieldAverage::getAverageValue(double aPos)
{
    return fReady ? fSeries.valueAt(aPos) : 0;
}

} // namespace lamivex

#include "modules/residual/PositionedSeries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lamivex {

namespace {
// Unevenly spaced points are sampled at this many even positions across
// their range, both ends included: few enough that the series can still
// meet every sample with the harmonics it evaluates.
constexpr int kSamples = 25;

bool evenlySpaced(const std::vector<std::pair<double, double>>& aPoints)
{
    const double step =
        (aPoints.back().first - aPoints.front().first) / static_cast<double>(aPoints.size() - 1);
    for (std::size_t i = 0; i < aPoints.size(); ++i) {
        const double expected = aPoints.front().first + step * static_cast<double>(i);
        if (std::abs(aPoints[i].first - expected) > 1e-9 * std::abs(step))
            return false;
    }
    return true;
}
} // namespace

void TPositionedSeries::fit(const std::vector<double>& aPositions, const std::vector<double>& aValues,
                            int aFactors, bool aCloseBeyondEnd)
{
    std::vector<std::pair<double, double>> points;
    const std::size_t n = std::min(aPositions.size(), aValues.size());
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        points.emplace_back(aPositions[i], aValues[i]);
    fReady = !points.empty();
    fWithSeries = false;
    fStart = fSlope = fLo = fHi = 0;
    if (!fReady)
        return;
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    fLo = points.front().first;
    fHi = points.back().first;
    if (!(fHi > fLo)) {
        // all at one position: their mean
        double sum = 0;
        for (const auto& p : points)
            sum += p.second;
        fStart = sum / static_cast<double>(points.size());
        return;
    }
    fStart = points.front().second;
    fSlope = (points.back().second - points.front().second) / (fHi - fLo);
    const auto line = [this](double x) { return fStart + fSlope * (x - fLo); };
    std::vector<double> samples;
    if (evenlySpaced(points)) {
        for (const auto& p : points)
            samples.push_back(p.second - line(p.first));
    } else {
        samples.resize(kSamples);
        std::size_t seg = 0;
        for (int i = 0; i < kSamples; ++i) {
            const double x = i == kSamples - 1 ? fHi : fLo + (fHi - fLo) * i / (kSamples - 1);
            while (seg + 2 < points.size() && points[seg + 1].first < x)
                ++seg;
            const auto& a = points[seg];
            const auto& b = points[seg + 1];
            const double t =
                b.first > a.first ? std::clamp((x - a.first) / (b.first - a.first), 0.0, 1.0) : 0.0;
            samples[static_cast<std::size_t>(i)] = a.second + t * (b.second - a.second) - line(x);
        }
    }
    // Positions from the first one: a narrow band far from 0 would read as
    // a single position to the series and lose its harmonics.
    const double span = fHi - fLo;
    fSeries.setXYBoundaries(0, aCloseBeyondEnd ? 2 * span : span, 0, 0);
    fSeries.calcFourierValues(samples, aCloseBeyondEnd, 0);
    fSeries.setUsedFactors(aFactors, true);
    fWithSeries = true;
}

double TPositionedSeries::valueAt(double aPos) const
{
    if (!fReady)
        return 0;
    const double line = fStart + fSlope * (aPos - fLo);
    return fWithSeries ? line + fSeries.getFourierValue(aPos - fLo, 0) : line;
}

} // namespace lamivex

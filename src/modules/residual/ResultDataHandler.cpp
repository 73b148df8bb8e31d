/*
 * Computes the statistics over an active copy of the stored series and turns them into texts with
 * the unit. Mean, deviation and density are calculated on request and read as 0 or empty until
 * then, whereas minimum and maximum are searched afresh in the active values at each call. New
 * active values therefore leave the old mean in place until calcAverageAndStdDeviation runs again.
 */
#include "modules/residual/ResultDataHandler.h"

#include "data/curves/CurveQualityView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lamivex {

void TResultDataHandler::setData(std::vector<double> aValues, std::string aUnit,
                                 IAverageDataHandler* aAverage,
                                 std::function<void(const std::vector<TGaussPoint>&)> aGauss)
{
    fOrigData = std::move(aValues);
    fUnit = std::move(aUnit);
    // Copies the series just stored into the active values, so it has to follow the move into
    // fOrigData.
    init();
    fAverage = aAverage;
    fGaussDrawer = std::move(aGauss);
    fCalculated = false;
    fGauss.clear();
}

void TResultDataHandler::calcAverageAndStdDeviation()
{
    fMean = fDeviation = 0;
    fCalculated = true;
    fGauss.clear();
    const std::size_t n = fActData.size();
    if (n == 0)
        return;
    double sum = 0;
    for (double v : fActData)
        sum += v;
    fMean = sum / static_cast<double>(n);
    double squares = 0;
    for (double v : fActData)
        squares += (v - fMean) * (v - fMean);
    // Divides by n, not n - 1: for 2, 4 and 6 the mean is 4, the squares sum to 8 and the
    // deviation is about 1.63.
    fDeviation = std::sqrt(squares / static_cast<double>(n));
    // A deviation of 0, as with one value or equal values, would divide by zero in the norm.
    if (fDeviation > 0) {
        const double norm = 1 / (fDeviation * std::sqrt(2 * std::numbers::pi));
        for (double v : fActData)
            fGauss.push_back(
                {v, norm * std::exp(-(v - fMean) * (v - fMean) / (2 * fDeviation * fDeviation))});
    } else {
        fGauss.push_back({fMean, 1.0});
    }
    if (fGaussDrawer)
        fGaussDrawer(fGauss);
}

std::string TResultDataHandler::viewText(double aValue) const
{
    return floatToStrFixed2(aValue) + " " + fUnit;
}

std::string TResultDataHandler::getMinValueForView() const
{
    return viewText(fActData.empty() ? 0 : *std::min_element(fActData.begin(), fActData.end()));
}

std::string TResultDataHandler::getMaxValueForView() const
{
    return viewText(fActData.empty() ? 0 : *std::max_element(fActData.begin(), fActData.end()));
}

std::string TResultDataHandler::getAverageValueForView() const
{
    return viewText(getAverageValue());
}

std::string TResultDataHandler::getStandardDeviationForView() const
{
    return viewText(getStandardDeviation());
}

void TResultDataHandler::showAverageData(bool aValue, int aFlatness)
{
    if (fAverage) {
        fAverage->showAverageData(aValue, aFlatness);
        fAverageCurveCalculated = true;
    }
}

double TResultDataHandler::getAverageValueForPos(double aPos)
{
    if (fAverageCurveCalculated && fAverage)
        return fAverage->getAverageValue(aPos);
    return getAverageValue();
}

} // namespace lamivex

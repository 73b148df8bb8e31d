#include "data/fields/TrigonometricInterpolation.h"

#include "core/base/NumericHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// n/2 rounded to the nearest integer, halves to the even neighbour.
int halfRoundedToEven(int n)
{
    if (n % 2 == 0)
        return n / 2;
    const int lower = (n - 1) / 2;
    return lower % 2 == 0 ? lower : lower + 1;
}

} // namespace

void TTrigonometricInterpolation::calcFourierValues(const ExtNArray& data, bool expandData, int facCount)
{
    ExtNArray y = data;
    const std::size_t c = y.size();
    if (expandData && c >= 2) {
        const double first = y.front();
        const double last = y.back();
        y.reserve(2 * c);
        for (std::size_t i = 0; i < c; ++i) {
            const double s = kTwoPi * static_cast<double>(i) / static_cast<double>(c - 1) - std::numbers::pi;
            y.push_back((std::tanh(s) + 1.0) / 2.0 * (first - last) + last);
        }
    }
    const long long N = static_cast<long long>(y.size());
    const int n = facCount > 0 ? facCount : (facCount == 0 ? halfRoundedToEven(static_cast<int>(N)) : 0);

    fAks.assign(static_cast<std::size_t>(n) + 1, 0.0);
    fBks.assign(static_cast<std::size_t>(n) + 1, 0.0);
    factorCount = n;
    if (N == 0)
        return;
    for (long long k = 0; k <= n && 2 * k <= N; ++k) {
        double a = 0, b = 0;
        for (long long i = 0; i < N; ++i) {
            // The angle reduced to one period keeps the argument small.
            const double angle = kTwoPi * static_cast<double>((i * k) % N) / static_cast<double>(N);
            a += y[static_cast<std::size_t>(i)] * std::cos(angle);
            b += y[static_cast<std::size_t>(i)] * std::sin(angle);
        }
        a *= 2.0 / static_cast<double>(N);
        b *= 2.0 / static_cast<double>(N);
        if (k == 0 || 2 * k == N) {
            // The harmonic at half the sampling rate is counted twice by the
            // full-weight formula; its sine part vanishes at every sample.
            if (2 * k == N && k != 0)
                a /= 2.0;
            b = 0;
        }
        fAks[static_cast<std::size_t>(k)] = a;
        fBks[static_cast<std::size_t>(k)] = b;
    }
}

double TTrigonometricInterpolation::getFourierValue(double x, double y, bool& /*aMessageShown*/) const
{
    return getFourierValue(x, y);
}

double TTrigonometricInterpolation::getFourierValue(double x, double y) const
{
    if (fAks.empty() || fBks.empty())
        return 0;
    const double value = fyMode ? y : x;
    const double start = fyMode ? fystart : fxstart;
    const double end = fyMode ? fyend : fxend;
    const double t = end != start ? (value - start) / (end - start) * kTwoPi : 0.0;
    const int stored = static_cast<int>(std::min(fAks.size(), fBks.size())) - 1;
    const int m = std::min({factorCount, stored, kMaxEvaluatedHarmonics});
    double sum = fAks[0] / 2.0;
    for (int k = 1; k <= m; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        sum += fAks[uk] * std::cos(k * t) + fBks[uk] * std::sin(k * t);
    }
    return sum;
}

void TTrigonometricInterpolation::setXYBoundaries(double aXStart, double aXEnd, double aYStart, double aYEnd)
{
    fxstart = aXStart;
    fxend = aXEnd;
    fystart = aYStart;
    fyend = aYEnd;
    fyMode = sameValueRelative(fxstart, fxend);
}

bool TTrigonometricInterpolation::needRecalc(double aXStart, double aXEnd, double aYStart, double aYEnd) const
{
    return !(aXStart == fxstart && aXEnd == fxend && aYStart == fystart && aYEnd == fyend);
}

void TTrigonometricInterpolation::setUsedFactors(int used, bool aIsBrevanEdition)
{
    factorCount = (!aIsBrevanEdition && used < 10) ? 10 : std::max(used, 0);
}

void TTrigonometricInterpolation::save2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const
{
    aIniSave.setActiveSection(aSection);
    const int stored = static_cast<int>(std::min(fAks.size(), fBks.size()));
    const int n = std::max(0, std::min(factorCount, stored - 1));
    aIniSave.writeIntegerValue("trigo_factorcount", n);
    for (int k = 0; k <= n && k < stored; ++k) {
        aIniSave.writeDoubleValue("trigo_ak_" + std::to_string(k), fAks[static_cast<std::size_t>(k)]);
        aIniSave.writeDoubleValue("trigo_bk_" + std::to_string(k), fBks[static_cast<std::size_t>(k)]);
    }
    aIniSave.writeDoubleValue("trigo_xstart", fxstart);
    aIniSave.writeDoubleValue("trigo_xend", fxend);
}

void TTrigonometricInterpolation::loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection)
{
    aIniLoad.setActiveSection(aSection);
    const int n = aIniLoad.readIntegerValue("trigo_factorcount", 0);
    if (n < 0 || n > kMaxStoredFactorCount)
        throw std::out_of_range("Fourier factor count out of range: " + std::to_string(n));
    ExtNArray aks(static_cast<std::size_t>(n) + 1), bks(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        aks[static_cast<std::size_t>(k)] = aIniLoad.readDoubleValue("trigo_ak_" + std::to_string(k), 0);
        bks[static_cast<std::size_t>(k)] = aIniLoad.readDoubleValue("trigo_bk_" + std::to_string(k), 0);
    }
    fAks = std::move(aks);
    fBks = std::move(bks);
    factorCount = n;
    fxstart = aIniLoad.readDoubleValue("trigo_xstart", 0);
    fxend = aIniLoad.readDoubleValue("trigo_xend", 0);
    fyMode = sameValueRelative(fxstart, fxend);
}

std::unique_ptr<TTrigonometricInterpolation> TTrigonometricInterpolation::copy() const
{
    auto result = std::make_unique<TTrigonometricInterpolation>();
    result->factorCount = factorCount;
    result->fxstart = fxstart;
    result->fxend = fxend;
    result->fystart = fystart;
    result->fyend = fyend;
    result->fyMode = fyMode;
    // Coefficients beyond the computed ones are zero, so the copy needs no
    // more of them than its source holds.
    const auto stored = std::min(fAks.size(), fBks.size());
    const auto size =
        std::min(static_cast<std::size_t>(std::max(factorCount, 0)), stored > 0 ? stored - 1 : 0) + 1;
    result->fAks.assign(size, 0.0);
    result->fBks.assign(size, 0.0);
    for (std::size_t k = 0; k < size && k < fAks.size() && k < fBks.size(); ++k) {
        result->fAks[k] = fAks[k];
        result->fBks[k] = fBks[k];
    }
    return result;
}

} // namespace lamivex

#include "data/fields/TrigonometricInterpolation.h"

#include "core/base/NumericHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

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
    const std::size_t c = data.size();
    const bool expand = expandData && c >= 2;
    const long long N = static_cast<long long>(expand ? 2 * c : c);
    const int n = facCount > 0 ? facCount : (facCount == 0 ? halfRoundedToEven(static_cast<int>(N)) : 0);

    fAks.assign(static_cast<std::size_t>(n) + 1, 0.0);
    fBks.assign(static_cast<std::size_t>(n) + 1, 0.0);
    factorCount = n;
    if (c == 0)
        return;

    // The values of one period at its P equally spaced phases. The measured
    // values span the whole range, or with the return its first half, both
    // ends included. Without the return the last value falls on the first's
    // phase, which gets their mean; with it the return's last two values fall
    // on the phases of the first two measured ones and are left out.
    ExtNArray v;
    if (c == 1) {
        v = data;
    } else if (!expand) {
        v.assign(data.begin(), data.end() - 1);
        v[0] = (data.front() + data.back()) / 2.0;
    } else {
        const double first = data.front();
        const double last = data.back();
        v = data;
        v.reserve(2 * c - 2);
        for (std::size_t i = 0; i + 2 < c; ++i) {
            const double s = kTwoPi * static_cast<double>(i) / static_cast<double>(c - 1) - std::numbers::pi;
            v.push_back((std::tanh(s) + 1.0) / 2.0 * (first - last) + last);
        }
    }
    // Sums over zeros alone stay +0 at every harmonic (the coefficients are
    // already): a flat surface's series needs no sums.
    if (std::all_of(v.begin(), v.end(), [](double value) { return value == 0.0; }))
        return;
    const long long P = static_cast<long long>(v.size());

    // The standard discrete series over the P phases; harmonics beyond P/2
    // repeat lower ones and those beyond the evaluated ones are never read,
    // so both stay 0 and the work is O(P * harmonics).
    const long long kMax = std::min<long long>({n, P / 2, kMaxEvaluatedHarmonics});
    // Every angle is one of the P phases, reduced to one period (which keeps
    // the argument small): their cosines and sines are taken once.
    struct Phase {
        double cos, sin;
    };
    std::vector<Phase> phases(static_cast<std::size_t>(P));
    for (long long j = 0; j < P; ++j) {
        const double angle = kTwoPi * static_cast<double>(j) / static_cast<double>(P);
        phases[static_cast<std::size_t>(j)] = {std::cos(angle), std::sin(angle)};
    }
    const std::size_t size = v.size();
    const double* values = v.data();
    const Phase* at = phases.data();
    for (long long k = 0; k <= kMax; ++k) {
        double a = 0, b = 0;
        // The phase of value i is (i * k) mod P: it grows by k from value to
        // value and wraps below k. Each run of growing phases is summed
        // without a test for the wrap; the sums keep the order of the values.
        const auto step = static_cast<std::size_t>(k % P);
        std::size_t phase = 0;
        for (std::size_t i = 0; i < size;) {
            const std::size_t left = size - i;
            const std::size_t run = step == 0 ? left : std::min(left, (size - phase + step - 1) / step);
            // Walked by pointers (a run holds at least one value); the phase
            // moves on only while a value follows.
            const Phase* p = at + phase;
            const double* x = values + i;
            const double* const end = x + run;
            for (;;) {
                a += *x * p->cos;
                b += *x * p->sin;
                if (++x == end)
                    break;
                p += step;
            }
            phase += run * step;
            i += run;
            if (phase >= size)
                phase -= size;
        }
        a *= 2.0 / static_cast<double>(P);
        b *= 2.0 / static_cast<double>(P);
        if (k == 0 || 2 * k == P) {
            // The harmonic at half the sampling rate is counted twice by the
            // full-weight formula; its sine part vanishes at every phase.
            if (2 * k == P && k != 0)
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
    if (fAks.empty() || fBks.empty() || factorCount <= 0)
        return 0;
    const double value = fyMode ? y : x;
    const double start = fyMode ? fystart : fxstart;
    const double end = fyMode ? fyend : fxend;
    const double t = end != start ? (value - start) / (end - start) * kTwoPi : 0.0;
    // A factor count of m sums the harmonics 1 ... m - 1, at most 24, as
    // stored coefficients have always been read; never beyond those held.
    const int stored = static_cast<int>(std::min(fAks.size(), fBks.size())) - 1;
    const int m = std::min({factorCount - 1, stored, kMaxEvaluatedHarmonics});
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

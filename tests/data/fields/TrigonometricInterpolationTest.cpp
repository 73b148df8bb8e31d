#include "data/fields/TrigonometricInterpolation.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

using namespace lamivex;

namespace {

constexpr double kPi = std::numbers::pi;

// The callers' mapping with the measured values at x = 0, 1, ..., c - 1: the
// range runs from the first to the last value, or with the return to twice
// the last (the topography and the scratch line: [x0, 2 * xlast - x0]).
TTrigonometricInterpolation fitted(const ExtNArray& data, bool expand = false, int facCount = 0)
{
    TTrigonometricInterpolation t;
    t.calcFourierValues(data, expand, facCount);
    const double last = static_cast<double>(data.size()) - 1;
    t.setXYBoundaries(0, expand ? 2 * last : last, 0, 0);
    return t;
}

ExtNArray sampled(int n, const std::function<double(int)>& f)
{
    ExtNArray v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = f(i);
    return v;
}

} // namespace

// Without the return (the reference module's averages) the last value shares
// the first's phase: a periodic series is met everywhere, any other one at
// every inner value, its two ends at their mean.
TEST(TrigonometricInterpolation, FullSeriesOverTheRangeMeetsTheValues)
{
    struct Case {
        const char* name;
        int n;
        std::function<double(int, int)> f; // i, period P = n - 1
        bool periodic;
    };
    const auto poly = [](int i, int) { return 0.5 + 0.2 * i - 0.03 * i * i + 0.001 * i * i * i; };
    const Case cases[] = {
        {"constant even", 16, [](int, int) { return 5.0; }, true},
        {"constant odd", 15, [](int, int) { return 5.0; }, true},
        {"sine", 16, [](int i, int p) { return std::sin(2 * kPi * 3 * i / p); }, true},
        {"cosine at half the rate", 17, [](int i, int) { return std::cos(kPi * i); }, true},
        {"polynomial even", 20, poly, false},
        {"polynomial odd", 21, poly, false},
    };
    for (const Case& c : cases) {
        const ExtNArray data = sampled(c.n, [&](int i) { return c.f(i, c.n - 1); });
        const TTrigonometricInterpolation t = fitted(data, false, c.n);
        for (int i = 0; i < c.n; ++i) {
            const bool end = i == 0 || i == c.n - 1;
            const double want =
                end && !c.periodic ? (data.front() + data.back()) / 2 : data[static_cast<std::size_t>(i)];
            EXPECT_NEAR(t.getFourierValue(i, 0), want, 1e-9) << c.name << " at " << i;
        }
    }

    const TTrigonometricInterpolation constant = fitted(ExtNArray(16, 5.0));
    EXPECT_NEAR(constant.getAks()[0], 10, 1e-12);
    for (std::size_t k = 1; k < constant.getAks().size(); ++k) {
        EXPECT_NEAR(constant.getAks()[k], 0, 1e-12);
        EXPECT_NEAR(constant.getBks()[k], 0, 1e-12);
    }
    EXPECT_NEAR(constant.getFourierValue(3.7, 0), 5, 1e-12); // between samples too
}

// With the return, under the range [x0, 2 * xlast - x0] of the topography
// (20 factors) and of the scratch line (at least 10), every measured value
// is met at its position.
TEST(TrigonometricInterpolation, CallersWithTheReturnMeetEveryMeasuredValue)
{
    struct Case {
        const char* name;
        ExtNArray data;
        double x0, step;
        int usedFactors;
    };
    const Case cases[] = {
        {"scratch ramp", sampled(10, [](int i) { return 0.5 * i; }), 0, 1, 10},
        {"scratch profile", sampled(8, [](int i) { return std::sin(0.9 * i) - 0.2 * i; }), -3.5, 0.25, 10},
        {"topography line", sampled(15, [](int i) { return 0.02 * i * i - std::cos(i); }), 2, 0.5, 20},
    };
    for (const Case& c : cases) {
        TTrigonometricInterpolation t;
        t.calcFourierValues(c.data, true, 0);
        const double xlast = c.x0 + c.step * static_cast<double>(c.data.size() - 1);
        t.setXYBoundaries(c.x0, 2 * xlast - c.x0, 1, 1);
        t.setUsedFactors(c.usedFactors, false);
        for (std::size_t i = 0; i < c.data.size(); ++i)
            EXPECT_NEAR(t.getFourierValue(c.x0 + c.step * static_cast<double>(i), 1), c.data[i], 1e-9)
                << c.name << " at " << i;
    }
}

// Stored coefficients read as they always have: a factor count of m sums
// the harmonics 1 ... m - 1, at most 24.
TEST(TrigonometricInterpolation, StoredCoefficientsEvaluateWithoutTheLastNamedHarmonic)
{
    struct Case {
        int factorCount, harmonic;
        bool summed;
    };
    const Case cases[] = {{10, 10, false}, {10, 9, true},   {25, 24, true}, {24, 24, false},
                          {40, 24, true},  {40, 25, false}, {1, 1, false}};
    for (const Case& c : cases) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("animation");
        ini->writeIntegerValue("trigo_factorcount", c.factorCount);
        ini->writeDoubleValue("trigo_ak_0", 2);
        ini->writeDoubleValue("trigo_ak_" + std::to_string(c.harmonic), 1);
        ini->writeDoubleValue("trigo_xstart", 0);
        ini->writeDoubleValue("trigo_xend", 1);
        TTrigonometricInterpolation t;
        t.loadFromIni(*ini, "animation");
        for (double x : {0.0, 0.1, 0.37}) {
            const double want = 1 + (c.summed ? std::cos(2 * kPi * c.harmonic * x) : 0.0);
            EXPECT_NEAR(t.getFourierValue(x, 0), want, 1e-12) << c.factorCount << " / " << c.harmonic;
        }
    }
}

TEST(TrigonometricInterpolation, AutomaticCountRoundsHalvesToEven)
{
    for (const auto& [n, expected] : {std::pair{7, 4}, {5, 2}, {8, 4}, {9, 4}, {11, 6}}) {
        TTrigonometricInterpolation t;
        t.calcFourierValues(ExtNArray(static_cast<std::size_t>(n), 1.0), false, 0);
        EXPECT_EQ(t.getFactorCount(), expected) << n;
        EXPECT_EQ(t.getAks().size(), static_cast<std::size_t>(expected) + 1);
    }
}

TEST(TrigonometricInterpolation, ExpansionReturnsSmoothlyToTheFirstValue)
{
    const ExtNArray data = sampled(10, [](int i) { return i / 9.0; });
    const TTrigonometricInterpolation t = fitted(data, true);
    EXPECT_EQ(t.getFactorCount(), 10);
    EXPECT_NEAR(t.getFourierValue(3, 0), 3 / 9.0, 1e-9);
    // The return follows the last value at the measured spacing.
    const double edge = (std::tanh(-kPi) + 1) / 2 * (0 - 1) + 1;
    EXPECT_NEAR(edge, 0.998, 1e-3);
    EXPECT_NEAR(t.getFourierValue(10, 0), edge, 1e-9);
    const double late = (std::tanh(2 * kPi * 7 / 9 - kPi) + 1) / 2 * (0 - 1) + 1;
    EXPECT_NEAR(t.getFourierValue(17, 0), late, 1e-9);
    EXPECT_NEAR(t.getFourierValue(18, 0), t.getFourierValue(0, 0), 1e-12); // one period
}

TEST(TrigonometricInterpolation, HarmonicCountIsRaisedCappedAndClamped)
{
    TTrigonometricInterpolation t;
    t.setUsedFactors(3, false);
    EXPECT_EQ(t.getFactorCount(), 10);
    t.setUsedFactors(3, true);
    EXPECT_EQ(t.getFactorCount(), 3);

    // Harmonic 24 is summed, harmonic 30 is beyond the evaluation's cap.
    const int n = 81;
    const ExtNArray both =
        sampled(n, [](int i) { return std::cos(2 * kPi * 24 * i / 80) + std::cos(2 * kPi * 30 * i / 80); });
    const TTrigonometricInterpolation capped = fitted(both, false, 40);
    for (int i = 0; i < n; i += 7)
        EXPECT_NEAR(capped.getFourierValue(i, 0), std::cos(2 * kPi * 24 * i / 80), 1e-9) << i;

    // A count above the computed coefficients reads only those.
    const ExtNArray shortSeries = {1, 3, 2, 5, 4};
    TTrigonometricInterpolation limited = fitted(shortSeries);
    limited.setUsedFactors(20, false);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(limited.getFourierValue(i, 0), shortSeries[static_cast<std::size_t>(i)], 1e-9);
    EXPECT_NEAR(limited.getFourierValue(0, 0), 2.5, 1e-9); // the ends share a phase

    EXPECT_EQ(TTrigonometricInterpolation().getFourierValue(1, 1), 0.0);
}

TEST(TrigonometricInterpolation, YModeSaveLoadAndCopy)
{
    const ExtNArray data = sampled(12, [](int i) { return std::sin(0.4 * i) + 0.1 * i; });
    TTrigonometricInterpolation source;
    source.calcFourierValues(data, false, 0);
    source.setXYBoundaries(3, 3, 0, 11);
    ASSERT_TRUE(source.isYMode());
    for (int i = 1; i < 11; ++i)
        EXPECT_NEAR(source.getFourierValue(-50, i), data[static_cast<std::size_t>(i)], 1e-9);

    auto ini = createMemoryIniFile();
    source.save2Ini(*ini, "animation");
    ini->setActiveSection("animation");
    EXPECT_EQ(ini->readIntegerValue("trigo_factorcount", -1), 6);
    EXPECT_TRUE(ini->valueExists("trigo_bk_6"));
    EXPECT_FALSE(ini->valueExists("trigo_ak_7"));

    TTrigonometricInterpolation loaded;
    loaded.setXYBoundaries(9, 10, 0, 11); // y range stays through the load
    loaded.loadFromIni(*ini, "animation");
    EXPECT_TRUE(loaded.isYMode());
    EXPECT_EQ(loaded.getXStartValue(), 3);
    EXPECT_FALSE(loaded.needRecalc(3, 3, 0, 11));
    EXPECT_TRUE(loaded.needRecalc(3, 3, 0, std::nan("")));

    const auto copied = source.copy();
    for (double y = -1; y < 13; y += 0.35) {
        EXPECT_NEAR(loaded.getFourierValue(0, y), source.getFourierValue(0, y), 1e-12);
        EXPECT_EQ(copied->getFourierValue(0, y), source.getFourierValue(0, y));
    }

    for (int bad : {-1, TTrigonometricInterpolation::kMaxStoredFactorCount + 1}) {
        ini->writeIntegerValue("trigo_factorcount", bad);
        EXPECT_THROW(loaded.loadFromIni(*ini, "animation"), std::out_of_range);
        EXPECT_EQ(loaded.getFactorCount(), 6);
    }
}

// The coefficients are exactly the direct sums over the values of a period
// in their order, v_i times the cosine and sine of the tabled phase
// (i * k) mod P, for every pattern of phase wraps and every harmonic count.
TEST(TrigonometricInterpolation, CoefficientsAreTheDirectSumsBitForBit)
{
    constexpr double kTwoPi = 2 * kPi;
    auto periodValues = [](const ExtNArray& data, bool expand) {
        const std::size_t c = data.size();
        if (c == 1)
            return data;
        if (!expand) {
            ExtNArray v(data.begin(), data.end() - 1);
            v[0] = (data.front() + data.back()) / 2.0;
            return v;
        }
        ExtNArray v = data;
        for (std::size_t i = 0; i + 2 < c; ++i) {
            const double s = kTwoPi * static_cast<double>(i) / static_cast<double>(c - 1) - kPi;
            v.push_back((std::tanh(s) + 1.0) / 2.0 * (data.front() - data.back()) + data.back());
        }
        return v;
    };
    struct Case {
        int count;
        bool expand;
        int facCount;
    };
    const Case cases[] = {{1, false, 0},  {2, true, 0},  {3, false, 0},  {7, true, 0},
                          {50, false, 0}, {51, true, 5}, {501, true, 0}, {997, false, 0}};
    for (const Case& c : cases) {
        const ExtNArray data = sampled(c.count, [](int i) { return std::sin(0.37 * i) * 3 + 0.01 * i * i; });
        TTrigonometricInterpolation t;
        t.calcFourierValues(data, c.expand, c.facCount);
        const ExtNArray v = periodValues(data, c.expand && c.count >= 2);
        const std::size_t P = v.size();
        ExtNArray cosines(P), sines(P);
        for (std::size_t j = 0; j < P; ++j) {
            const double angle = kTwoPi * static_cast<double>(j) / static_cast<double>(P);
            cosines[j] = std::cos(angle);
            sines[j] = std::sin(angle);
        }
        const std::size_t harmonics =
            std::min({t.getAks().size() - 1, P / 2,
                      static_cast<std::size_t>(TTrigonometricInterpolation::kMaxEvaluatedHarmonics)});
        for (std::size_t k = 0; k <= harmonics; ++k) {
            double a = 0, b = 0;
            for (std::size_t i = 0; i < P; ++i) {
                a += v[i] * cosines[(i * k) % P];
                b += v[i] * sines[(i * k) % P];
            }
            a *= 2.0 / static_cast<double>(P);
            b *= 2.0 / static_cast<double>(P);
            if (k == 0 || 2 * k == P) {
                if (k != 0)
                    a /= 2.0;
                b = 0;
            }
            EXPECT_EQ(t.getAks()[k], a) << c.count << " harmonic " << k;
            EXPECT_EQ(t.getBks()[k], b) << c.count << " harmonic " << k;
        }
        for (std::size_t k = harmonics + 1; k < t.getAks().size(); ++k)
            EXPECT_EQ(t.getAks()[k], 0.0) << c.count << " harmonic " << k;
    }
}

// Zeros of either sign sum to +0 at every harmonic; a single NaN among them
// reaches every summed harmonic.
TEST(TrigonometricInterpolation, ZeroSeriesGiveZeroCoefficientsAndNanIsKept)
{
    struct Case {
        int count;
        bool expand;
        int facCount;
        double zero;
    };
    const Case cases[] = {{1, false, 0, 0.0},  {2, true, 0, -0.0},   {7, false, 3, -0.0},
                          {500, true, 0, 0.0}, {500, true, 0, -0.0}, {64, false, 40, 0.0}};
    for (const Case& c : cases) {
        ExtNArray data = sampled(c.count, [&c](int i) { return i % 2 == 0 ? c.zero : -c.zero; });
        TTrigonometricInterpolation t;
        t.calcFourierValues(data, c.expand, c.facCount);
        const std::size_t size = static_cast<std::size_t>(t.getFactorCount()) + 1;
        ASSERT_EQ(t.getAks().size(), size) << c.count;
        ASSERT_EQ(t.getBks().size(), size) << c.count;
        for (std::size_t k = 0; k < size; ++k) {
            EXPECT_TRUE(t.getAks()[k] == 0.0 && !std::signbit(t.getAks()[k])) << c.count << " harmonic " << k;
            EXPECT_TRUE(t.getBks()[k] == 0.0 && !std::signbit(t.getBks()[k])) << c.count << " harmonic " << k;
        }
        data[data.size() / 2] = std::nan("");
        t.calcFourierValues(data, c.expand, c.facCount);
        EXPECT_TRUE(std::isnan(t.getAks()[0])) << c.count;
    }
}

#include "data/fields/TrigonometricInterpolation.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

using namespace lamivex;

namespace {

constexpr double kPi = std::numbers::pi;

// Samples placed at x = 0, 1, ..., N - 1 of a period from 0 to N.
TTrigonometricInterpolation fitted(const ExtNArray& data, bool expand = false, int facCount = 0)
{
    TTrigonometricInterpolation t;
    t.calcFourierValues(data, expand, facCount);
    const double n = static_cast<double>(expand && data.size() >= 2 ? 2 * data.size() : data.size());
    t.setXYBoundaries(0, n, 0, 0);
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

TEST(TrigonometricInterpolation, FullSeriesReproducesTheSamples)
{
    struct Case {
        const char* name;
        int n;
        std::function<double(int, int)> f;
    };
    const Case cases[] = {
        {"constant even", 16, [](int, int) { return 5.0; }},
        {"constant odd", 15, [](int, int) { return 5.0; }},
        {"sine", 16, [](int i, int n) { return std::sin(2 * kPi * 3 * i / n); }},
        {"cosine at half the rate", 16, [](int i, int) { return std::cos(kPi * i); }},
        {"polynomial even", 20, [](int i, int) { return 0.5 + 0.2 * i - 0.03 * i * i + 0.001 * i * i * i; }},
        {"polynomial odd", 21, [](int i, int) { return 0.5 + 0.2 * i - 0.03 * i * i + 0.001 * i * i * i; }},
    };
    for (const Case& c : cases) {
        const ExtNArray data = sampled(c.n, [&](int i) { return c.f(i, c.n); });
        const TTrigonometricInterpolation t = fitted(data);
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(t.getFourierValue(i, 0), data[static_cast<std::size_t>(i)], 1e-9)
                << c.name << " at " << i;
    }

    const TTrigonometricInterpolation constant = fitted(ExtNArray(16, 5.0));
    EXPECT_NEAR(constant.getAks()[0], 10, 1e-12);
    for (std::size_t k = 1; k < constant.getAks().size(); ++k) {
        EXPECT_NEAR(constant.getAks()[k], 0, 1e-12);
        EXPECT_NEAR(constant.getBks()[k], 0, 1e-12);
    }
    EXPECT_NEAR(constant.getFourierValue(3.7, 0), 5, 1e-12); // between samples too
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
    const double edge = (std::tanh(kPi) + 1) / 2;
    EXPECT_NEAR(t.getFourierValue(10, 0), edge, 1e-9);     // about 0.998
    EXPECT_NEAR(t.getFourierValue(19, 0), 1 - edge, 1e-9); // about 0.002
}

TEST(TrigonometricInterpolation, HarmonicCountIsRaisedCappedAndClamped)
{
    TTrigonometricInterpolation t;
    t.setUsedFactors(3, false);
    EXPECT_EQ(t.getFactorCount(), 10);
    t.setUsedFactors(3, true);
    EXPECT_EQ(t.getFactorCount(), 3);

    // Harmonic 24 is summed, harmonic 30 is beyond the evaluation's cap.
    const int n = 80;
    const ExtNArray both =
        sampled(n, [](int i) { return std::cos(2 * kPi * 24 * i / 80) + std::cos(2 * kPi * 30 * i / 80); });
    const TTrigonometricInterpolation capped = fitted(both, false, 40);
    for (int i = 0; i < n; i += 7)
        EXPECT_NEAR(capped.getFourierValue(i, 0), std::cos(2 * kPi * 24 * i / 80), 1e-9) << i;

    // A count above the computed coefficients reads only those.
    const ExtNArray shortSeries = {1, 3, 2, 5, 4};
    TTrigonometricInterpolation limited = fitted(shortSeries);
    limited.setUsedFactors(20, false);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(limited.getFourierValue(i, 0), shortSeries[static_cast<std::size_t>(i)], 1e-9);

    EXPECT_EQ(TTrigonometricInterpolation().getFourierValue(1, 1), 0.0);
}

TEST(TrigonometricInterpolation, YModeSaveLoadAndCopy)
{
    const ExtNArray data = sampled(12, [](int i) { return std::sin(0.4 * i) + 0.1 * i; });
    TTrigonometricInterpolation source;
    source.calcFourierValues(data, false, 0);
    source.setXYBoundaries(3, 3, 0, 12);
    ASSERT_TRUE(source.isYMode());
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(source.getFourierValue(-50, i), data[static_cast<std::size_t>(i)], 1e-9);

    auto ini = createMemoryIniFile();
    source.save2Ini(*ini, "animation");
    ini->setActiveSection("animation");
    EXPECT_EQ(ini->readIntegerValue("trigo_factorcount", -1), 6);
    EXPECT_TRUE(ini->valueExists("trigo_bk_6"));
    EXPECT_FALSE(ini->valueExists("trigo_ak_7"));

    TTrigonometricInterpolation loaded;
    loaded.setXYBoundaries(9, 10, 0, 12); // y range stays through the load
    loaded.loadFromIni(*ini, "animation");
    EXPECT_TRUE(loaded.isYMode());
    EXPECT_EQ(loaded.getXStartValue(), 3);
    EXPECT_FALSE(loaded.needRecalc(3, 3, 0, 12));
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

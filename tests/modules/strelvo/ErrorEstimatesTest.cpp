/*
 * Checks the error estimates against independently written formulas, then the critical threshold,
 * the infinite thickness case and the opening of the improve link. Values go in through setters
 * and take effect with calcEstimates, so each change is followed by a new calculation before lines
 * are read.
 */
#include "modules/strelvo/ErrorEstimates.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

using K = TErrorLineKind;

// The worst-case formulas as written, evaluated in long double.
long double reference(K k, long double a, long double c, long double n, long double r, long double t)
{
    const long double b = 0.1L;
    switch (k) {
    case K::AreaFunction:
    case K::PileUp:
        return a * (100 - c) * (1 + b) / 9;
    case K::Roughness:
        // With a = 1 and c = 0 this is 100 * 1.1 / 5 = 22, and the division by 9 above gives
        // 12.2222.
        return a * (100 - c) * (1 + b) / 5;
    case K::Creep:
        return a * (100 - c) * (1 + b) / 9 * std::fabs(n - 1);
    case K::TemperatureDrift:
        return a * (100 - c) / 10;
    case K::Thickness:
        // Relative change of exp(r / t) when the layer is a percent thinner. It has no finite
        // value for t = 0 or a = 100.
        return std::fabs(std::exp(r / t) - std::exp(r / (t * (100 - a) / 100))) * (100 - c) / std::exp(r / t);
    }
    return 0;
}

TEST(ErrorEstimates, FormulasAgainstReference)
{
    struct Case {
        // c = 100 brings every line to zero, and n = 1 removes the creep line alone.
        double c, n;
    } cases[] = {{0, 2}, {50, 2}, {100, 2}, {20, 1}, {37.5, 3.4}};
    for (const auto& cs : cases) {
        TErrorEstimates e;
        e.setCriticalValue(1e9);
        // Thickness comes before radius here, while reference takes r before t.
        e.setLayerValues(2, cs.c, cs.n, 1.5, 0.8);
        e.calcEstimates();
        for (int i = 0; i < kErrorLineCount; ++i) {
            const auto k = static_cast<K>(i);
            const auto ref = static_cast<double>(reference(k, 1, cs.c, cs.n, 0.8L, 1.5L));
            // The tolerance is relative above 1 and absolute below, so a reference of zero still
            // works.
            EXPECT_NEAR(e.line(k).result, ref, 1e-12 * std::max(1.0, ref)) << i << " c=" << cs.c;
        }
    }
    TErrorEstimates e;
    e.setLayerValues(1, 0, 2, 1, 1);
    e.calcEstimates();
    const char sep = getDecimalSeparator();
    const std::string t12 = std::string("12") + sep + "222222";
    EXPECT_EQ(e.line(K::AreaFunction).text, t12);
    EXPECT_EQ(e.line(K::PileUp).text, t12);
    EXPECT_EQ(e.line(K::Creep).text, t12);
    EXPECT_EQ(e.line(K::Roughness).text, "22");
    EXPECT_EQ(e.line(K::TemperatureDrift).text, "10");
}

TEST(ErrorEstimates, CriticalThresholdAndSubstrate)
{
    TErrorEstimates e;
    e.setCriticalValue(10); // the drift line gives exactly 10 at c = 0
    // Silences the other lines, so the drift line alone decides about the threshold.
    for (int i = 0; i < kErrorLineCount; ++i)
        e.setAssumedError(static_cast<K>(i), 0);
    e.setAssumedError(K::TemperatureDrift, 1);
    e.setLayerValues(0, 0, 2, 0, 1);
    e.calcEstimates();
    EXPECT_EQ(e.line(K::TemperatureDrift).result, 10);
    // The limit itself is not critical: 10 stays plain, and an assumed error of 2 gives 20 and
    // turns red.
    EXPECT_FALSE(e.line(K::TemperatureDrift).red);
    EXPECT_FALSE(e.line(K::TemperatureDrift).improveVisible);
    // The substrate has no thickness line, though t = 0 would be unbounded.
    EXPECT_FALSE(e.criticalValueReached());
    EXPECT_EQ(e.layerCaption(), "substrate");
    EXPECT_TRUE(e.line(K::Thickness).text.empty());

    e.setAssumedError(K::TemperatureDrift, 2);
    e.calcEstimates();
    EXPECT_TRUE(e.line(K::TemperatureDrift).red && e.line(K::TemperatureDrift).improveVisible);
    EXPECT_TRUE(e.criticalValueReached());

    // A layer's unbounded thickness line, then the substrate: the line it no
    // longer shows does not count.
    TErrorEstimates s;
    s.setCriticalValue(50);
    s.setLayerValues(1, 0, 2, 0, 1);
    s.calcEstimates();
    ASSERT_TRUE(s.criticalValueReached());
    s.setLayerValues(0, 90, 2, 0, 1);
    s.calcEstimates();
    // Leaves out the last line, so Thickness has to stay last in the enumeration.
    for (int i = 0; i < kErrorLineCount - 1; ++i)
        ASSERT_LT(s.line(static_cast<K>(i)).result, 50) << i;
    EXPECT_FALSE(s.criticalValueReached());
}

TEST(ErrorEstimates, UnboundedThicknessShowsInfinityInRed)
{
    struct Case {
        // In order: no thickness left, no thickness at all, an exponent too large for a double,
        // and a negative remaining thickness.
        double a, r, t;
    } cases[] = {{100, 1, 1}, {1, 1, 0}, {1, 1e6, 1}, {150, 1, 1}};
    for (const auto& c : cases) {
        TErrorEstimates e;
        e.setLayerValues(1, 0, 2, c.t, c.r);
        e.setAssumedError(K::Thickness, c.a);
        e.calcEstimates();
        EXPECT_EQ(e.line(K::Thickness).text, "\xE2\x88\x9E") << c.a << " " << c.r << " " << c.t;
        EXPECT_TRUE(e.line(K::Thickness).red && e.line(K::Thickness).improveVisible);
        EXPECT_TRUE(e.criticalValueReached());
    }
    // exp(r/t) alone would overflow here; the difference does not.
    EXPECT_NEAR(TErrorEstimates::thicknessError(1e-3, 0, 800, 1),
                std::fabs(std::expm1(800 * 1e-3 / 99.999)) * 100, 1e-9);
}

TEST(ErrorEstimates, ImproveOpensOnlyHttps)
{
    std::vector<std::string> opened;
    // Records the address instead of opening it, so a refused one must leave no entry.
    const auto opener = [&opened](const std::string& u) { opened.push_back(u); };
    TErrorEstimates e;
    EXPECT_TRUE(e.requestImprove(opener));
    for (const char* bad : {"http://example.com", "file:///bin/sh", "calc.exe", "https://", "https://a b"})
        EXPECT_FALSE(e.requestImprove(opener, bad)) << bad;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kConsultingUrl);
}

} // namespace
} // namespace lamivex

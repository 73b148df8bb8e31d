/*
 * Compares logOfArray and expOfArray with std::log and std::exp, element by element. Random and
 * chosen arguments inside the normal range must agree within one unit in the last place, counted
 * by ulpsApart. Arguments at the edges go through sameBits first, because distances mean nothing
 * for NaN.
 */
#include "data/curves/ArrayMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace lamivex {
namespace {

// Distance in units in the last place between two finite doubles of one sign.
std::int64_t ulpsApart(double a, double b)
{
    // Finite doubles of one sign are ordered like their bit patterns read as integers, so the
    // difference counts the representable steps between them: 1.0 and the next double above it are
    // 1 apart.
    std::int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

bool sameBits(double a, double b)
{
    // Unlike ==, this tells 0.0 from -0.0 and lets any NaN match any other.
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Arguments over the whole range, log-uniform, and both functions within one
// unit in the last place of the library's.
TEST(ArrayMathTest, WithinOneUlpOfTheLibrary)
{
    // The fixed seed repeats the same arguments on each run.
    std::mt19937_64 rng(11);
    // Factors of 0.5 to 2 on powers within 2^-1020 and 2^1020 keep x finite and normal. Likewise
    // exp of -708 is about 3e-308, still a normal double.
    std::uniform_real_distribution<double> exponent(-1020, 1020), unit(0.5, 2), expArg(-708, 708),
        nearZero(-1e-3, 1e-3);
    std::vector<double> x, y;
    for (int i = 0; i < 200000; ++i)
        x.push_back(unit(rng) * std::exp2(exponent(rng)));
    for (double v : {1.0, 2.0, 0.5, std::sqrt(0.5), std::sqrt(2.0), 1 + 1e-12, 1 - 1e-12, 0x1p-1022,
                     std::numeric_limits<double>::max()})
        x.push_back(v);
    y.resize(x.size());
    logOfArray(x.data(), x.size(), y.data());
    std::int64_t worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double ref = std::log(x[i]);
        // Next to zero even a tiny error spans an enormous number of steps, so log(1) has to be
        // exactly 0.
        if (ref == 0) {
            EXPECT_EQ(y[i], 0) << x[i];
            continue;
        }
        worst = std::max(worst, ulpsApart(y[i], ref));
    }
    EXPECT_LE(worst, 1);

    x.clear();
    // Every fourth argument lies close to zero, where the result is close to 1; a uniform draw
    // over the whole range would hardly get there.
    for (int i = 0; i < 200000; ++i)
        x.push_back(i % 4 == 0 ? nearZero(rng) : expArg(rng));
    for (double v : {0.0, -0.0, 1.0, -1.0, 708.0, -708.0, 0.5 * std::log(2.0), -0.5 * std::log(2.0)})
        x.push_back(v);
    y.resize(x.size());
    expOfArray(x.data(), x.size(), y.data());
    worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        worst = std::max(worst, ulpsApart(y[i], std::exp(x[i])));
    EXPECT_LE(worst, 1);
}

// Arguments outside the short forms' range answer what the library answers.
TEST(ArrayMathTest, EdgeArgumentsAnswerAsTheLibrary)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const std::vector<double> logArgs = {0.0, -0.0, -1.0, 4e-320, 0x1p-1074, inf, -inf, nan, 3.0};
    const std::vector<double> expArgs = {709.0, 709.78, 710.0, -709.0, -745.0, -746.0, inf, -inf, nan, 1.0};
    for (const auto& [args, fn, ref] :
         {std::tuple{logArgs, &logOfArray, static_cast<double (*)(double)>(std::log)},
          std::tuple{expArgs, &expOfArray, static_cast<double (*)(double)>(std::exp)}}) {
        std::vector<double> out(args.size());
        fn(args.data(), args.size(), out.data());
        // The distance is computed only when the bits differ, so equal infinities, zeros and NaN
        // pass before it is asked for.
        for (std::size_t i = 0; i < args.size(); ++i)
            EXPECT_TRUE(sameBits(out[i], ref(args[i])) || ulpsApart(out[i], ref(args[i])) <= 1)
                << args[i] << " -> " << out[i];
    }
}

} // namespace
} // namespace lamivex

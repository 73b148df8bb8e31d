/*
 * Checks the conversion between doubles and ten-byte x87 extended values, for single values,
 * blocks and records. Fixed byte patterns pin down the single conversion: exact values, rounding,
 * overflow, underflow and unusual encodings. The block and record tests take the single functions
 * as their reference, and where long double has the x87 format the hardware conversion serves as a
 * second one. The random generators have fixed seeds, so a failing index comes back on the next
 * run.
 */
#include "data/fields/Extended80.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace lamivex {
namespace {

using Bytes = std::array<std::uint8_t, 10>;

Bytes encode(double v)
{
    Bytes b{};
    encodeExtended80(v, b.data());
    return b;
}

double decode(const Bytes& b)
{
    return decodeExtended80(b.data());
}

// Little-endian: the significand first, then the word with the sign in bit 15 and the biased
// exponent below it. pattern(0x8000000000000000, 0x3FFF) is 1.0. Nothing is checked, so invalid
// encodings can be built too.
Bytes pattern(std::uint64_t significand, std::uint16_t signExponent)
{
    Bytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    b[8] = static_cast<std::uint8_t>(signExponent);
    b[9] = static_cast<std::uint8_t>(signExponent >> 8);
    return b;
}

// Equality of doubles takes 0.0 and -0.0 as the same and a NaN as unlike itself; comparing the
// bits tells the zeros apart and lets NaNs match.
std::uint64_t bitsOf(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

TEST(Extended80Test, KnownPatternsBothWays)
{
    struct Case {
        double value;
        Bytes bytes;
    };
    // -2.5 is -1.25 * 2^1: the significand starts with 0xA0, and exponent 16383 + 1 = 0x4000 with
    // the sign bit gives 0xC000. The smallest denormal double, 2^-1074, has a normal extended
    // form, with exponent 16383 - 1074 = 0x3BCD.
    const Case cases[] = {
        {1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.5, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {0.5, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
        {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B}},
        {std::numeric_limits<double>::min(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x3C}},
        {std::numeric_limits<double>::max(), {0, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x43}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
        {-std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encode(c.value), c.bytes);
        EXPECT_EQ(bitsOf(decode(c.bytes)), bitsOf(c.value));
    }
}

TEST(Extended80Test, RoundsToNearestEven)
{
    // The extended significand has 64 bits against 53 in a double, so 11 bits are rounded off.
    // Just above 1.0 one ulp is 0x800 in the significand: 0xC00 is one and a half ulp, a tie
    // between 1 and 2 that goes to the even 2.
    const double ulp = std::ldexp(1.0, -52);
    struct Case {
        Bytes bytes;
        double value;
    };
    const double maxDouble = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Exponent 0x3C00 means 2^-1023, where a double is already denormal and keeps fewer bits. The
    // significand 0xFFFFFFFFFFFFF000 gives 2^-1022 - 2^-1074, exactly the largest denormal;
    // 0xFFFFFFFFFFFFF800 gives 2^-1022 - 2^-1075, a tie that carries into the smallest normal
    // double.
    const Case cases[] = {
        {pattern(0x8000000000000400ull, 0x3FFF), 1.0},           // half way, even: down
        {pattern(0x8000000000000401ull, 0x3FFF), 1.0 + ulp},     // above half: up
        {pattern(0x8000000000000C00ull, 0x3FFF), 1.0 + 2 * ulp}, // half way, odd: up
        {pattern(0xFFFFFFFFFFFFFC00ull, 0x3FFF), 2.0},           // carry into the exponent
        {pattern(0xFFFFFFFFFFFFFBFFull, 0x43FE), maxDouble},     // just below the half way
        {pattern(0xFFFFFFFFFFFFFC00ull, 0x43FE), HUGE_VAL},      // rounds up past the largest
        {pattern(0x8000000000000000ull, 0x43FF), HUGE_VAL},      // 2^1024
        {pattern(0x8000000000000000ull, 0xFFFE), -HUGE_VAL},     // largest extended
        {pattern(0x8000000000000000ull, 0x3BCC), 0.0},           // 2^-1075: tie to even zero
        {pattern(0x8000000000000001ull, 0x3BCC), tiny},          // just above the tie
        {pattern(0xC000000000000000ull, 0x3BCC), tiny},          // 1.5 * 2^-1075
        {pattern(0xC000000000000000ull, 0x3BCD), 2 * tiny},      // 1.5 * 2^-1074: tie, up to even
        {pattern(0xA000000000000000ull, 0x3BCD), tiny},          // 1.25 * 2^-1074
        {pattern(0xFFFFFFFFFFFFF000ull, 0x3C00), std::nextafter(std::numeric_limits<double>::min(), 0.0)},
        {pattern(0xFFFFFFFFFFFFF800ull, 0x3C00),
         std::numeric_limits<double>::min()},           // tie rounds up to normal
        {pattern(0x0000000000000001ull, 0x0000), 0.0},  // extended denormal
        {pattern(0x8000000000000000ull, 0x8000), -0.0}, // pseudo-denormal, negative
        {pattern(0x4000000000000000ull, 0x3FFF), 0.5},  // unnormal read by its value
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const double v = decode(cases[i].bytes);
        EXPECT_EQ(bitsOf(v), bitsOf(cases[i].value)) << v << " vs " << cases[i].value;
    }
}

TEST(Extended80Test, NotANumberStaysNotANumber)
{
    // A double keeps only the top 52 fraction bits. For 0x8000000000000001 these are all zero, and
    // with the highest exponent a plain cut would read as infinity, so the decoder has to set a
    // fraction bit itself.
    const Bytes nans[] = {
        pattern(0xC000000000000001ull, 0x7FFF), // quiet, payload only in low bits
        pattern(0x8000000000000001ull, 0xFFFF), // signalling
        pattern(0x0000000000000000ull, 0x7FFF), // pseudo-infinity
        pattern(0x4000000000000000ull, 0x7FFF), // pseudo-NaN
    };
    for (const auto& b : nans)
        EXPECT_TRUE(std::isnan(decode(b)));
    EXPECT_TRUE(std::signbit(decode(nans[1])));
}

TEST(Extended80Test, EveryDoubleRoundTripsBitExactly)
{
    std::mt19937_64 rng(2024);
    std::vector<double> values(200000);
    for (auto& v : values)
        v = std::bit_cast<double>(rng()); // all classes: normal, subnormal, inf, NaN payloads
    // Random bits give a zero exponent field only about once in 2048 draws, so the powers of two
    // add every binary exponent from the smallest denormal to the largest normal double.
    for (int e = -1074; e <= 1023; ++e)
        values.push_back(std::ldexp(1.0, e));
    std::vector<std::uint8_t> bytes(values.size() * kExtended80Size);
    encodeExtended80Block(values.data(), bytes.data(), values.size());
    std::vector<double> back(values.size());
    decodeExtended80Block(bytes.data(), back.data(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(bitsOf(back[i]), bitsOf(values[i])) << i;
        // A round trip alone would also pass if the block encoder and decoder shared a mistake;
        // encode() gives a second opinion on the bytes.
        Bytes one;
        std::memcpy(one.data(), bytes.data() + i * kExtended80Size, kExtended80Size);
        ASSERT_EQ(one, encode(values[i])) << i;
    }
}

TEST(Extended80Test, AgreesWithTheHardwareExtendedType)
{
    // 64 significand bits mark the x87 format, and the memcpy below needs little-endian bytes.
    // Outside a template the branch not taken is still compiled, so it has to build everywhere.
    if constexpr (std::numeric_limits<long double>::digits != 64 ||
                  std::endian::native != std::endian::little) {
        GTEST_SKIP() << "no x87 extended type on this machine";
    } else {
        // The first half lies in the double range only (the block decoder's
        // fast road), the second half anywhere, with ties and near ties.
        constexpr int kCount = 300000;
        std::mt19937_64 rng(99);
        std::uniform_int_distribution<int> inRange(16383 - 1022, 16383 + 1023);
        // Reaches below 2^-1075 and above 2^1023, so results also underflow to zero and overflow
        // to infinity.
        std::uniform_int_distribution<int> nearRange(16383 - 1140, 16383 + 1030);
        std::vector<std::uint8_t> bytes(kCount * kExtended80Size);
        for (int i = 0; i < kCount; ++i) {
            std::uint64_t sig = rng();
            int ex = i < kCount / 2 ? inRange(rng) : nearRange(rng);
            if (i >= kCount / 2 && i % 8 == 0)
                ex = static_cast<int>(rng() % 0x7FFF);
            // Only the encodings the hardware reads by value.
            if (ex == 0)
                sig &= ~0x8000000000000000ull;
            else
                sig |= 0x8000000000000000ull;
            // Clearing the low ten bits leaves 0x400, the half ulp bit: in the normal range the
            // value is then exact or a tie.
            if (i % 5 == 0)
                sig &= ~0x3FFull; // ties and exact values
            const Bytes b = pattern(sig, static_cast<std::uint16_t>(ex | ((i & 1) << 15)));
            std::memcpy(bytes.data() + i * kExtended80Size, b.data(), kExtended80Size);
        }
        std::vector<double> block(kCount);
        decodeExtended80Block(bytes.data(), block.data(), kCount);
        for (int i = 0; i < kCount; ++i) {
            const std::uint8_t* p = bytes.data() + i * kExtended80Size;
            // Only the first ten bytes of a long double hold its value, the rest is padding. The
            // cast below rounds in the current mode, by default to nearest even.
            long double reference = 0;
            std::memcpy(&reference, p, kExtended80Size);
            const std::uint64_t expected = bitsOf(static_cast<double>(reference));
            ASSERT_EQ(bitsOf(decodeExtended80(p)), expected) << i;
            ASSERT_EQ(bitsOf(block[i]), expected) << i;
        }
    }
}

TEST(Extended80Test, BlocksOfAnyLengthDecodeLikeSingleValues)
{
    std::mt19937_64 rng(3);
    // The lengths sit on and next to multiples of 256, with 0 for an empty block and 1000 for one
    // that ends between two multiples.
    for (std::size_t n : {0u, 1u, 2u, 255u, 256u, 257u, 512u, 513u, 1000u}) {
        std::vector<std::uint8_t> bytes(n * kExtended80Size);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(rng());
        for (std::size_t i = 0; i < n; ++i)
            bytes[i * kExtended80Size + 9] = 0x3F; // mostly inside the double range
        if (n > 300)
            bytes[300 * kExtended80Size + 9] = 0x7F; // one NaN or infinity in the second run
        std::vector<double> block(n + 1, 42.0);
        decodeExtended80Block(bytes.data(), block.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(bitsOf(block[i]), bitsOf(decodeExtended80(bytes.data() + i * kExtended80Size)))
                << n << " " << i;
        EXPECT_EQ(block[n], 42.0); // nothing written past the end
    }
}

// Several values out of each record, over more than one run of records and
// with rare encodings among them, read as each value decoded alone.
TEST(Extended80, RecordsDecodeAsEachValueAlone)
{
    constexpr std::size_t kRecord = 40, kCount = 600;
    std::vector<std::uint8_t> records(kRecord * kCount);
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> d(-1e3, 1e3);
    for (std::size_t k = 0; k < kCount * 4; ++k)
        encodeExtended80(d(rng), records.data() + k * 10);
    const Bytes rare[] = {pattern(0, 0x7FFF),
                          pattern(0xC000000000000000ull, 0x7FFF),
                          pattern(1, 0x0001),
                          pattern(0x8000000000000000ull, 0x4400),
                          pattern(0x8000000000000000ull, 0x3000),
                          encode(-0.0),
                          pattern(0x4000000000000000ull, 0x3FFF)};
    // Spreads the rare encodings over records 7, 97 ... 547 and over the four slots: i = 6 goes to
    // record 547, byte 20.
    for (std::size_t i = 0; i < std::size(rare); ++i)
        std::memcpy(records.data() + (90 * i + 7) * kRecord + 10 * (i % 4), rare[i].data(), 10);
    // Neither sorted nor complete: out[j] must follow offsets[j], not the position in the record,
    // and the value at byte 10 is passed over.
    const std::size_t offsets[] = {30, 0, 20};
    std::vector<double> a(kCount), b(kCount), c(kCount);
    double* out[] = {a.data(), b.data(), c.data()};
    decodeExtended80Records(records.data(), kRecord, offsets, 3, out, kCount);
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k = 0; k < kCount; ++k)
            ASSERT_EQ(bitsOf(out[j][k]), bitsOf(decodeExtended80(records.data() + k * kRecord + offsets[j])))
                << j << " " << k;
}

} // namespace
} // namespace lamivex

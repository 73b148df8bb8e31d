#include "data/fields/Extended80.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lamivex {

namespace {

constexpr std::uint64_t kIntegerBit = 0x8000000000000000ull;
constexpr std::uint64_t kDoubleFraction = 0x000FFFFFFFFFFFFFull;
constexpr std::uint64_t kDoubleInf = 0x7FF0000000000000ull;
constexpr std::uint64_t kDoubleQuiet = 0x0008000000000000ull;
constexpr int kBias80 = 16383;

inline std::uint64_t load64(const std::uint8_t* p) noexcept
{
    std::uint64_t v;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
    } else {
        v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | p[i];
    }
    return v;
}

inline std::uint16_t load16(const std::uint8_t* p) noexcept
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline void store(std::uint8_t* p, std::uint64_t significand, std::uint16_t signExponent) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &significand, 8);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    }
    p[8] = static_cast<std::uint8_t>(signExponent);
    p[9] = static_cast<std::uint8_t>(signExponent >> 8);
}

inline void encodeOne(double value, std::uint8_t* out) noexcept
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const std::uint16_t sign = static_cast<std::uint16_t>((bits >> 48) & 0x8000);
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t m = bits & kDoubleFraction;
    if (e != 0 && e != 0x7FF) { // normal
        store(out, kIntegerBit | (m << 11), static_cast<std::uint16_t>(sign | (e - 1023 + kBias80)));
    } else if (e == 0x7FF) { // inf keeps a zero fraction, NaN its payload
        store(out, kIntegerBit | (m << 11), static_cast<std::uint16_t>(sign | 0x7FFF));
    } else if (m == 0) {
        store(out, 0, sign);
    } else { // subnormal double: normalised in the wider exponent
        const int lz = std::countl_zero(m);
        const int exponent = -1011 - lz;
        store(out, m << lz, static_cast<std::uint16_t>(sign | (exponent + kBias80)));
    }
}

// Every case but the common one: a normalised value inside the double range.
double decodeSlow(std::uint64_t sig, std::uint16_t signExponent) noexcept
{
    const std::uint64_t sign = static_cast<std::uint64_t>(signExponent >> 15) << 63;
    const int ex = signExponent & 0x7FFF;
    if (ex == 0x7FFF) {
        const std::uint64_t fraction = sig & ~kIntegerBit;
        if ((sig & kIntegerBit) && fraction == 0)
            return std::bit_cast<double>(sign | kDoubleInf);
        std::uint64_t payload = (sig & kIntegerBit) ? fraction >> 11 : 0;
        if (payload == 0)
            payload = kDoubleQuiet;
        return std::bit_cast<double>(sign | kDoubleInf | payload);
    }
    if (sig == 0)
        return std::bit_cast<double>(sign);
    // value = sig * 2^(E - 63); denormals have the exponent of ex = 1.
    int exponent = (ex == 0 ? 1 : ex) - kBias80;
    const int lz = std::countl_zero(sig);
    sig <<= lz;
    exponent -= lz;
    if (exponent > 1023)
        return std::bit_cast<double>(sign | kDoubleInf);
    if (exponent >= -1022) {
        std::uint64_t mant = sig >> 11;
        const std::uint64_t rem = sig & 0x7FF;
        mant += (rem + (mant & 1) + 0x3FF) >> 11;
        // The integer bit adds one to the exponent field; a carry of the
        // rounding moves into the exponent (up to infinity) by itself.
        return std::bit_cast<double>(sign | ((static_cast<std::uint64_t>(exponent + 1022) << 52) + mant));
    }
    // Subnormal double or zero: units of 2^-1074.
    const int shift = -1011 - exponent;
    if (shift > 64)
        return std::bit_cast<double>(sign);
    std::uint64_t mant;
    std::uint64_t rem;
    std::uint64_t half;
    if (shift == 64) {
        mant = 0;
        rem = sig;
        half = kIntegerBit;
    } else {
        mant = sig >> shift;
        rem = sig & ((std::uint64_t{1} << shift) - 1);
        half = std::uint64_t{1} << (shift - 1);
    }
    if (rem > half || (rem == half && (mant & 1)))
        ++mant;
    return std::bit_cast<double>(sign | mant);
}

// The common case: integer bit set and the exponent inside the normal
// double range. Answers false for every other encoding.
inline bool decodeFast(std::uint64_t sig, std::uint16_t se, std::uint64_t& bits) noexcept
{
    const std::uint64_t biased = static_cast<std::uint64_t>(se & 0x7FFFu) - (kBias80 - 1022);
    std::uint64_t mant = sig >> 11;
    const std::uint64_t rem = sig & 0x7FF;
    mant += (rem + (mant & 1) + 0x3FF) >> 11;
    // The integer bit adds one to the exponent field; a rounding carry moves
    // on into the exponent.
    bits = (static_cast<std::uint64_t>(se >> 15) << 63) | ((biased << 52) + mant);
    return (biased < 2046u) & static_cast<bool>(sig >> 63);
}

inline double decodeOne(const std::uint8_t* in) noexcept
{
    const std::uint64_t sig = load64(in);
    const std::uint16_t se = load16(in + 8);
    std::uint64_t bits;
    if (decodeFast(sig, se, bits))
        return std::bit_cast<double>(bits);
    return decodeSlow(sig, se);
}

} // namespace

void encodeExtended80(double value, std::uint8_t* out) noexcept
{
    encodeOne(value, out);
}

double decodeExtended80(const std::uint8_t* in) noexcept
{
    return decodeOne(in);
}

void encodeExtended80Block(const double* values, std::uint8_t* out, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i)
        encodeOne(values[i], out + i * kExtended80Size);
}

namespace {

// Runs of values decoded without branches; a run that holds one of the rare
// other encodings is decoded once more value by value.
constexpr std::size_t kRun = 256;

void decodeRunScalar(const std::uint8_t* in, double* out, std::size_t n) noexcept
{
    bool allFast = true;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t bits;
        allFast &= decodeFast(load64(in + i * kExtended80Size), load16(in + i * kExtended80Size + 8), bits);
        out[i] = std::bit_cast<double>(bits);
    }
    if (!allFast)
        for (std::size_t i = 0; i < n; ++i)
            out[i] = decodeOne(in + i * kExtended80Size);
}

#if defined(__SSE2__)
// Two values at a time, the same arithmetic as decodeFast. Each 16-byte
// load reaches 6 bytes into the next value, so the caller keeps at least
// one value after the run.
void decodeRunSse2(const std::uint8_t* in, double* out) noexcept
{
    const __m128i low11 = _mm_set1_epi64x(0x7FF);
    const __m128i one = _mm_set1_epi64x(1);
    const __m128i half = _mm_set1_epi64x(0x3FF);
    const __m128i low16 = _mm_set1_epi64x(0xFFFF);
    const __m128i low15 = _mm_set1_epi64x(0x7FFF);
    const __m128i bias = _mm_set1_epi64x(kBias80 - 1022);
    const __m128i signMove = _mm_set1_epi64x(0x7800);
    const __m128i lastNormal = _mm_set1_epi64x(2045);
    __m128i outside = _mm_setzero_si128();
    __m128i integerBits = _mm_set1_epi64x(-1);
    for (std::size_t i = 0; i < kRun; i += 2) {
        const std::uint8_t* p = in + i * kExtended80Size;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + kExtended80Size));
        const __m128i sig = _mm_unpacklo_epi64(a, b);
        const __m128i se = _mm_and_si128(_mm_unpackhi_epi64(a, b), low16);
        __m128i mant = _mm_srli_epi64(sig, 11);
        const __m128i round = _mm_srli_epi64(
            _mm_add_epi64(_mm_add_epi64(_mm_and_si128(sig, low11), _mm_and_si128(mant, one)), half), 11);
        mant = _mm_add_epi64(mant, round);
        const __m128i biased = _mm_sub_epi64(_mm_and_si128(se, low15), bias);
        outside = _mm_or_si128(outside, _mm_or_si128(biased, _mm_sub_epi64(lastNormal, biased)));
        integerBits = _mm_and_si128(integerBits, sig);
        // sign from bit 15 to bit 11 beside the 11-bit exponent, then both to the top
        const __m128i top = _mm_slli_epi64(
            _mm_sub_epi64(_mm_sub_epi64(se, bias), _mm_and_si128(_mm_srli_epi64(se, 4), signMove)), 52);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi64(top, mant));
    }
    const __m128i bad = _mm_or_si128(outside, _mm_xor_si128(integerBits, _mm_set1_epi64x(-1)));
    if (_mm_movemask_pd(_mm_castsi128_pd(bad)) != 0)
        for (std::size_t i = 0; i < kRun; ++i)
            out[i] = decodeOne(in + i * kExtended80Size);
}
#endif

} // namespace

void decodeExtended80Block(const std::uint8_t* in, double* values, std::size_t count) noexcept
{
    std::size_t start = 0;
#if defined(__SSE2__)
    for (; start + kRun < count; start += kRun)
        decodeRunSse2(in + start * kExtended80Size, values + start);
#endif
    for (; start < count; start += kRun) {
        const std::size_t n = count - start < kRun ? count - start : kRun;
        decodeRunScalar(in + start * kExtended80Size, values + start, n);
    }
}

void decodeExtended80Records(const std::uint8_t* in, std::size_t recordBytes, const std::size_t* offsets,
                             std::size_t components, double* const* values, std::size_t count) noexcept
{
    for (std::size_t start = 0; start < count; start += kRun) {
        const std::size_t n = count - start < kRun ? count - start : kRun;
        const std::uint8_t* run = in + start * recordBytes;
        bool allFast = true;
        for (std::size_t j = 0; j < components; ++j) {
            const std::uint8_t* p = run + offsets[j];
            double* out = values[j] + start;
            for (std::size_t i = 0; i < n; ++i, p += recordBytes) {
                std::uint64_t bits;
                allFast &= decodeFast(load64(p), load16(p + 8), bits);
                out[i] = std::bit_cast<double>(bits);
            }
        }
        if (!allFast)
            for (std::size_t j = 0; j < components; ++j)
                for (std::size_t i = 0; i < n; ++i)
                    values[j][start + i] = decodeOne(run + i * recordBytes + offsets[j]);
    }
}

} // namespace lamivex

#pragma once
// Shared helpers of the field tests: a recording error procedure, project
// files, value patterns and value files built byte by byte from the layout.

#include "data/fields/QVField.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lamivex::test {

struct ErrorRecorder {
    std::vector<std::pair<int, std::string>> errors;
    TErrorMessageProc proc()
    {
        return [this](int n, const std::string& text) { errors.emplace_back(n, text); };
    }
    std::vector<int> numbers() const
    {
        std::vector<int> result;
        for (const auto& e : errors)
            result.push_back(e.first);
        return result;
    }
};

// A distinct value for every index combination (exact in binary).
inline double patternValue(int x, int y, int z, int s, int c)
{
    return 100000.0 * x + 10000.0 * y + 1000.0 * z + 100.0 * s + c;
}

// Fills every stored value of a field with patternValue (offset added).
inline void fillPattern(IQVField& f, double offset = 0)
{
    for (int x = 1; x <= f.getXCount(); ++x)
        for (int y = 1; y <= f.getYCount(); ++y)
            for (int z = 1; z <= f.getZCount(); ++z)
                for (int s = 0; s <= f.getCalculatedAniLength(); ++s)
                    for (int c = 1; c <= f.getValueCount(); ++c)
                        f.setValue(x, y, z, s, c, patternValue(x, y, z, s, c) + offset);
}

// Ini text of a field description.
inline std::string projectText(double x1, double x2, int xn, double y1, double y2, int yn, double z1,
                               double z2, int zn, int steps, int fieldType = 0)
{
    auto num = [](double v) { return std::to_string(v); };
    return "[calculation]\nx1=" + num(x1) + "\nx2=" + num(x2) + "\nxn=" + std::to_string(xn) +
           "\ny1=" + num(y1) + "\ny2=" + num(y2) + "\nyn=" + std::to_string(yn) + "\nz1=" + num(z1) +
           "\nz2=" + num(z2) + "\nzn=" + std::to_string(zn) + "\nfield_type=" + std::to_string(fieldType) +
           "\n[animation]\nanimationsteps=" + std::to_string(steps) + "\n";
}

// The ten bytes of an integer as an x87 extended value, encoded by hand:
// significand with explicit integer bit in bytes 0-7, sign and biased
// exponent in bytes 8-9.
inline std::string extendedBytesOfInteger(std::int64_t n)
{
    std::string bytes(10, '\0');
    if (n == 0)
        return bytes;
    const bool negative = n < 0;
    std::uint64_t m = static_cast<std::uint64_t>(negative ? -n : n);
    int e = 63;
    while (!(m & 0x8000000000000000ull)) {
        m <<= 1;
        --e;
    }
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((m >> (8 * i)) & 0xFF);
    const unsigned se = (negative ? 0x8000u : 0u) | static_cast<unsigned>(16383 + e);
    bytes[8] = static_cast<char>(se & 0xFF);
    bytes[9] = static_cast<char>(se >> 8);
    return bytes;
}

// Byte offset of value (x, y, z, s, c) in a value file.
inline std::size_t valueFileOffset(int x, int y, int z, int s, int c, int Y, int Z, int S)
{
    return 10u *
           static_cast<std::size_t>((c - 1) + 28 * (s + (S + 1) * ((z - 1) + Z * ((y - 1) + Y * (x - 1)))));
}

} // namespace lamivex::test

/*
 * Overwrites the resolution fields of an encoded BMP or JPEG and leaves the picture data alone.
 * The file functions read the whole file into a string, patch it there and write it back only when
 * the patch succeeded.
 */
#include "views/common/PictureResolution.h"

#include "core/base/AtomicFileWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lamivex {

namespace {

std::string readWholeFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int pixelsPerMetreForDpi(int aDpi)
{
    const int dpi = aDpi == 0 ? 96 : aDpi;
    return static_cast<int>(std::nearbyint(dpi / 2.54 * 100));
}

bool patchBmpResolution(std::string& bytes, int aDpi)
{
    if (bytes.size() < 46)
        return false;
    const auto ppm = static_cast<std::uint32_t>(pixelsPerMetreForDpi(aDpi));
    // Lowest byte first: 300 dpi is 11811 = 0x2E23, stored as 23 2E 00 00. The second field ends
    // at byte 45, hence the minimum of 46.
    for (std::size_t offset : {std::size_t{38}, std::size_t{42}})
        for (std::size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<char>((ppm >> (8 * i)) & 0xFF);
    return true;
}

bool patchJpegResolution(std::string& bytes, int aXDpi, int aYDpi)
{
    static const char kId[5] = {'J', 'F', 'I', 'F', '\0'};
    const std::size_t head = std::min<std::size_t>(bytes.size(), 50);
    // The whole identifier must lie within the first 50 bytes, so p reaches at most 45.
    for (std::size_t p = 0; p + 5 <= head; ++p) {
        if (std::memcmp(bytes.data() + p, kId, 5) != 0)
            continue;
        // The last byte written is p + 11; testing this before the first write keeps a truncated
        // header unchanged.
        if (p + 12 > bytes.size())
            return false;
        bytes[p + 7] = 1;
        // High byte first: 300 is 0x012C, stored as 01 2C.
        bytes[p + 8] = static_cast<char>((aXDpi >> 8) & 0xFF);
        bytes[p + 9] = static_cast<char>(aXDpi & 0xFF);
        bytes[p + 10] = static_cast<char>((aYDpi >> 8) & 0xFF);
        bytes[p + 11] = static_cast<char>(aYDpi & 0xFF);
        return true;
    }
    return false;
}

bool setBmpFileResolution(const std::string& aFileName, int aDpi)
{
    std::string bytes = readWholeFile(aFileName);
    if (!patchBmpResolution(bytes, aDpi))
        return false;
    writeWholeFileAtomically(aFileName, bytes);
    return true;
}

bool setJpegFileResolution(const std::string& aFileName, int aXDpi, int aYDpi)
{
    std::string bytes = readWholeFile(aFileName);
    if (!patchJpegResolution(bytes, aXDpi, aYDpi))
        return false;
    writeWholeFileAtomically(aFileName, bytes);
    return true;
}

} // namespace lamivex

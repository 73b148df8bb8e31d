/*
 * Tests writing a print resolution into finished BMP and JPEG data, first on byte strings and then
 * on files. BMP stores pixels per metre and JPEG a density in its JFIF header, so the tests look
 * at exact byte positions and at the bytes around them. Data that cannot be patched must come back
 * unchanged with a false result.
 */
#include "views/common/PictureResolution.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace lamivex {
namespace {

// Reads four bytes as a little-endian number, going through unsigned char so that bytes above 0x7F
// are not sign-extended.
std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

TEST(PictureResolution, PixelsPerMetre)
{
    // The value is dpi / 0.0254, rounded: 72 gives 2834.6, so 2835. A dpi of 0 counts as 96.
    const struct {
        int dpi, ppm;
    } cases[] = {{0, 3780}, {96, 3780}, {300, 11811}, {72, 2835}, {150, 5906}};
    for (const auto& c : cases)
        EXPECT_EQ(pixelsPerMetreForDpi(c.dpi), c.ppm) << c.dpi;
}

TEST(PictureResolution, BmpFieldsAtOffsets38And42)
{
    for (const auto& [dpi, ppm] : {std::pair{0, 3780u}, std::pair{300, 11811u}}) {
        // The filler makes a stray write visible in bytes 37 and 46, the neighbours of the two
        // fields.
        std::string bytes(60, '\x7f');
        ASSERT_TRUE(patchBmpResolution(bytes, dpi));
        EXPECT_EQ(le32(bytes, 38), ppm);
        EXPECT_EQ(le32(bytes, 42), ppm);
        EXPECT_EQ(bytes[37], '\x7f');
        EXPECT_EQ(bytes[46], '\x7f');
    }
    // One byte short: the second field ends at byte 45, so 46 bytes are needed.
    std::string shortFile(45, '\0');
    EXPECT_FALSE(patchBmpResolution(shortFile, 300));
    EXPECT_EQ(shortFile, std::string(45, '\0'));
}

TEST(PictureResolution, JfifDensityBehindTheVersion)
{
    // SOI, APP0 marker and length, "JFIF\0", version 1.1, units, densities, thumbnail.
    const std::string head =
        std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    std::string bytes = head + std::string(40, '\0');
    ASSERT_TRUE(patchJpegResolution(bytes, 150, 0x1234C8));
    // Offset 13 holds the unit, then both densities with the high byte first. 150 is 0x0096, and
    // of 0x1234C8 the low 16 bits remain.
    EXPECT_EQ(bytes.substr(6 + 7, 5), std::string("\x01\x00\x96\x34\xC8", 5));
    EXPECT_EQ(bytes.substr(0, 13), head.substr(0, 13));

    // An Exif segment first: the identifier lies beyond the first 50 bytes.
    std::string exif = std::string("\xFF\xD8\xFF\xE1", 4) + std::string(60, 'x') + head.substr(2);
    const std::string before = exif;
    EXPECT_FALSE(patchJpegResolution(exif, 300, 300));
    EXPECT_EQ(exif, before);
    // Ends right after the unit byte, so the densities are missing.
    std::string cut = head.substr(0, 14);
    EXPECT_FALSE(patchJpegResolution(cut, 300, 300));
}

TEST(PictureResolution, PatchesFilesInPlace)
{
    test::TempDir dir;
    const auto bmp = (dir / "a.bmp").string();
    test::writeFileBytes(bmp, std::string(54, '\0'));
    EXPECT_TRUE(setBmpFileResolution(bmp, 300));
    const std::string b = test::readFileBytes(bmp);
    EXPECT_EQ(b.size(), 54u);
    EXPECT_EQ(le32(b, 38), 11811u);
    // A missing file throws, whereas unsuitable content returns false.
    EXPECT_THROW(setBmpFileResolution((dir / "missing.bmp").string(), 300), std::runtime_error);
    const auto jpg = (dir / "a.jpg").string();
    test::writeFileBytes(jpg, "no jfif here");
    EXPECT_FALSE(setJpegFileResolution(jpg, 300, 300));
    EXPECT_EQ(test::readFileBytes(jpg), "no jfif here");
}

} // namespace
} // namespace lamivex

#include "pages/load/qt/ContactPicture.h"

#include "support/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace lamivex {
namespace {

constexpr int kW = 497;
constexpr int kH = 329;

bool isPaletteColour(QRgb c)
{
    c |= 0xFF000000u;
    return c == 0xFFFFFFFFu || c == 0xFF000000u || c == kUpperSurfaceColor || c == kLowerSurfaceColor;
}

// Tip-to-tip Hi = Hs = 1, li = ls = 2: grey above, silver below, the tips
// meet at the centre row, white at the sides of the centre row.
TEST(ContactPicture, TipToTipIsFilledOnBothSides)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    paintContactPicture(image, tipToTipOutline(1.0, 1.0, 2.0, 2.0, kW, kH));
    EXPECT_EQ(image.pixel(kW / 2, 1), kUpperSurfaceColor);
    EXPECT_EQ(image.pixel(0, 0), kUpperSurfaceColor);
    EXPECT_EQ(image.pixel(kW / 2, kH - 2), kLowerSurfaceColor);
    EXPECT_EQ(image.pixel(kW - 1, kH - 1), kLowerSurfaceColor);
    EXPECT_EQ(image.pixel(20, kH / 2), qRgb(255, 255, 255));
    // Around the touching tips only outline pixels separate the two bodies.
    const QRgb centre = image.pixel(kW / 2, kH / 2) | 0xFF000000u;
    EXPECT_TRUE(centre == 0xFF000000u || centre == kUpperSurfaceColor || centre == kLowerSurfaceColor);
    test::saveScreenshot(image, "contact-tip-to-tip");
}

TEST(ContactPicture, ConformingFlippedFillsTheOtherWay)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    paintContactPicture(image, conformingOutline(1.0, 2.0, 2.0, 2.0, kW, kH));
    EXPECT_EQ(image.pixel(kW / 2, 1), kUpperSurfaceColor);
    EXPECT_EQ(image.pixel(kW / 2, kH - 2), kLowerSurfaceColor);
}

// The one-pass picture is pixel for pixel the picture of the bounded fills,
// for outlines that split the picture cleanly (random walks apart) and for
// those that touch, cross or leave it.
TEST(ContactPicture, OnePassPaintingMatchesTheBoundedFills)
{
    std::mt19937 rng(4558);
    std::uniform_int_distribution<int> step(-6, 6);
    std::uniform_int_distribution<int> size(3, 90);
    int clean = 0;
    for (int round = 0; round < 300; ++round) {
        const int w = size(rng);
        const int h = size(rng);
        TContactOutline o;
        // Every other round starts the outlines apart and walks them slowly.
        const bool apart = round % 2 == 0;
        int up = apart ? h / 4 : static_cast<int>(rng() % static_cast<unsigned>(h));
        int low = apart ? h - h / 4 : static_cast<int>(rng() % static_cast<unsigned>(h));
        for (int k = 0; k <= w; ++k) {
            o.upperRows.push_back(up += apart ? step(rng) / 3 : step(rng));
            o.lowerRows.push_back(low += apart ? step(rng) / 3 : step(rng));
        }
        clean += outlinesSplitCleanly(outlineColumns(o.upperRows, w), outlineColumns(o.lowerRows, w), w, h);
        QImage fast(w, h, QImage::Format_RGB32);
        QImage filled(w, h, QImage::Format_RGB32);
        paintContactPicture(fast, o);
        paintContactPictureWithFills(filled, o);
        ASSERT_EQ(fast, filled) << round;
    }
    // Both paths were taken.
    EXPECT_GT(clean, 50);
    EXPECT_LT(clean, 250);
    // The inclined contact of the benchmark splits cleanly.
    std::string error;
    const auto inclined = inclinedOutlineFromTexts("cos(x)", "sin(x)", 3.0, kW, kH, error);
    ASSERT_TRUE(inclined);
    EXPECT_TRUE(outlinesSplitCleanly(outlineColumns(inclined->upperRows, kW),
                                     outlineColumns(inclined->lowerRows, kW), kW, kH));
    QImage fast(kW, kH, QImage::Format_RGB32);
    QImage filled(kW, kH, QImage::Format_RGB32);
    paintContactPicture(fast, *inclined);
    paintContactPictureWithFills(filled, *inclined);
    EXPECT_EQ(fast, filled);
    test::saveScreenshot(fast, "contact-inclined");
}

// Outlines anywhere, inside the picture or far outside: the image keeps its
// size and holds only the palette's colours.
TEST(ContactPicture, FuzzedOutlinesStayInsideThePicture)
{
    std::mt19937 rng(58);
    std::uniform_int_distribution<int> row(-2 * kH, 3 * kH);
    std::uniform_int_distribution<int> width(1, 120);
    for (int round = 0; round < 200; ++round) {
        const int w = width(rng);
        const int h = width(rng);
        TContactOutline o;
        for (int k = 0; k <= w; ++k) {
            o.upperRows.push_back(round % 3 == 0 ? row(rng) % (h + 2) : row(rng));
            o.lowerRows.push_back(row(rng));
        }
        QImage image(w, h, QImage::Format_RGB32);
        paintContactPicture(image, o);
        ASSERT_EQ(image.size(), QSize(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_TRUE(isPaletteColour(image.pixel(x, y))) << round << " " << x << "," << y;
    }
}

} // namespace
} // namespace lamivex

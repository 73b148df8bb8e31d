/*
 * Pins the colour scales, and the helpers built on them, to exact values. A scale maps a position
 * from 0 to 1 to a colour with alpha; the first tests check those colours and the display names.
 * The texture test then compares bitmap pixels with the scale's own answers, so it leans on the
 * rainbow colours checked before it. The remaining tests cover scaling a range by powers of ten
 * and the integer pixel arithmetic of a colour bar.
 */
#include "views/common/ColorScales.h"
#include "views/common/ColorBarLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace lamivex {
namespace {

// One table row: the colour a scale must give at position p. The shared pointer lets several rows
// use one scale object, so a state change in it would reach all its rows.
struct ScaleCase {
    const char* label;
    std::shared_ptr<TAlphaColorScale> scale;
    double p;
    AlphaColor expected;
};

// The colour brings alpha 0x40 while the transparency argument is 1. The row at 0.7 expects 0x40,
// so the argument must not replace the colour's own alpha.
std::shared_ptr<TAlphaColorScale> fixed()
{
    auto s = std::make_shared<TColorScaleFixFMX>("fix");
    s->setFixColorAndTransparency(makeAlphaColor(0x40, 10, 20, 30), 1);
    return s;
}

// One alpha for the whole scale: 0.5 gives 128 at any hue. A scale left without this call has
// alpha 0, as the row for the unset scale shows.
std::shared_ptr<TAlphaColorScale> fixTransparent(double t)
{
    auto s = std::make_shared<TColorScaleRainbowFixTransparentFMX>();
    s->setTransparency(t);
    return s;
}

TEST(ColorScales, EveryScaleAtTheSamplePoints)
{
    auto rainbow = std::make_shared<TColorScaleRainbowFMX>();
    auto transparent = std::make_shared<TColorScaleRainboxTransparentFMX>();
    auto negative = std::make_shared<TnegativColorScaleRainbowFMX>();
    auto invTrans = std::make_shared<TColorScaleRainbowInvTransFMX>();
    auto blackMax = std::make_shared<TColorScaleRainboxBlackMaxFMX>(0.8);
    auto small = std::make_shared<TColorScaleRainbowSmallAreaFMX>();
    auto col1 = std::make_shared<TColorScaleCol1FMX>();
    auto col2 = std::make_shared<TColorScaleCol2FMX>();
    auto col4 = std::make_shared<TColorScaleCol4FMX>();
    auto gray = std::make_shared<TColorScaleGrayFMX>();
    auto fullGray = std::make_shared<TColorScaleFullGrayFMX>();
    auto droplet = std::make_shared<TColorScaleDropletFMX>();
    // The rainbow goes blue, green at 0.25, yellow at 0.5, red at 1; at 0.05 a fifth of the first
    // stretch is done, hence green 51 and blue 204. The inverse scale reads it at 1 - p, the small
    // area scale at p / 2. From 0.8 on, limit included, the max black scale turns to grey of p *
    // 255, so 0.9 gives 230. Rounding differs by scale: half alpha is 127 for the inverse
    // transparent scale but 128 for the fixed one.
    const ScaleCase cases[] = {
        {"rainbow 0", rainbow, 0, makeAlphaColor(255, 0, 0, 255)},
        {"rainbow 0.05", rainbow, 0.05, makeAlphaColor(255, 0, 51, 204)},
        {"rainbow 0.25", rainbow, 0.25, makeAlphaColor(255, 0, 255, 0)},
        {"rainbow 0.5", rainbow, 0.5, makeAlphaColor(255, 255, 255, 0)},
        {"rainbow 0.9", rainbow, 0.9, makeAlphaColor(255, 255, 50, 0)},
        {"rainbow 1", rainbow, 1, makeAlphaColor(255, 255, 0, 0)},
        {"transparent 0.05", transparent, 0.05, makeAlphaColor(0, 0, 51, 204)},
        {"transparent 0.5", transparent, 0.5, makeAlphaColor(112, 255, 255, 0)},
        {"transparent 1", transparent, 1, makeAlphaColor(252, 255, 0, 0)},
        {"inverse 0", negative, 0, makeAlphaColor(255, 255, 0, 0)},
        {"inverse 0.25", negative, 0.25, makeAlphaColor(255, 255, 127, 0)},
        {"inverse 1", negative, 1, makeAlphaColor(255, 0, 0, 255)},
        {"inverse transparent 0", invTrans, 0, makeAlphaColor(0, 255, 0, 0)},
        {"inverse transparent 0.5", invTrans, 0.5, makeAlphaColor(127, 255, 255, 0)},
        {"inverse transparent 1", invTrans, 1, makeAlphaColor(255, 0, 0, 255)},
        {"fix transparent 0.5 at 0.25", fixTransparent(0.5), 0.25, makeAlphaColor(128, 0, 255, 0)},
        {"fix transparent unset", std::make_shared<TColorScaleRainbowFixTransparentFMX>(), 1,
         makeAlphaColor(0, 255, 0, 0)},
        {"max black 0.7", blackMax, 0.7, makeAlphaColor(255, 255, 153, 0)},
        {"max black 0.8", blackMax, 0.8, makeAlphaColor(255, 204, 204, 204)},
        {"max black 0.9", blackMax, 0.9, makeAlphaColor(255, 230, 230, 230)},
        {"small area 1", small, 1, makeAlphaColor(255, 255, 255, 0)},
        {"small area 0.5", small, 0.5, makeAlphaColor(255, 0, 255, 0)},
        {"col1 0", col1, 0, makeAlphaColor(255, 0, 0, 255)},
        {"col1 0.25", col1, 0.25, makeAlphaColor(255, 127, 0, 127)},
        {"col1 0.5", col1, 0.5, makeAlphaColor(255, 255, 0, 0)},
        {"col1 1", col1, 1, makeAlphaColor(255, 255, 255, 0)},
        {"col2 0", col2, 0, makeAlphaColor(255, 0, 255, 0)},
        {"col2 0.5", col2, 0.5, makeAlphaColor(255, 255, 255, 0)},
        {"col2 1", col2, 1, makeAlphaColor(255, 255, 0, 0)},
        {"col4 0", col4, 0, makeAlphaColor(255, 255, 0, 0)},
        {"col4 1", col4, 1, makeAlphaColor(255, 0, 255, 0)},
        {"gray 0", gray, 0, makeAlphaColor(255, 0, 0, 0)},
        {"gray 0.5", gray, 0.5, makeAlphaColor(255, 128, 128, 128)},
        {"gray 1", gray, 1, makeAlphaColor(255, 255, 255, 255)},
        {"full gray", fullGray, 0.3, makeAlphaColor(255, 128, 128, 128)},
        {"fix keeps its own alpha", fixed(), 0.7, makeAlphaColor(0x40, 10, 20, 30)},
        {"droplet 0", droplet, 0, makeAlphaColor(255, 0, 0, 255)},
        {"droplet 1", droplet, 1, makeAlphaColor(255, 185, 185, 255)},
    };
    // The label goes out before std::hex, so a failure shows the colour by its channels beside the
    // row's name.
    for (const ScaleCase& c : cases)
        EXPECT_EQ(c.scale->getColorValue(c.p), c.expected)
            << c.label << std::hex << " got " << c.scale->getColorValue(c.p);
}

TEST(ColorScales, NamesAsShownInTheChoices)
{
    // Display names don't follow the class names: the Col4 scale, red to green, answers Col2.
    EXPECT_EQ(TColorScaleCol4FMX().getName(), "Col2");
    EXPECT_EQ(TColorScaleRainbowSmallAreaFMX().getName(), "Rainbow");
    EXPECT_EQ(TColorScaleRainbowInvTransFMX().getName(), "Rainbow inverse");
    EXPECT_EQ(TColorScaleRainbowFixTransparentFMX().getName(), "Rainbow transparent");
    EXPECT_EQ(TColorScaleFullGrayFMX().getName(), "full gray");
    EXPECT_EQ(TColorScaleDropletFMX().getName(), "Droplet");
    TColorScaleFixFMX fix("blue");
    fix.setFixColorAndTransparency(makeAlphaColor(255, 0, 0, 255), 0.5);
    EXPECT_EQ(fix.getName(), "blue");
    // The fraction comes back on the 0 to 255 scale: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(fix.getTransparency(), 128);
}

TEST(ScaleTextures, LayoutMarkerAndBands)
{
    TColorScaleRainbowFMX rainbow;
    // Pixel i samples the scale at i / 999, not i / 1000, so the first and last pixels hit exactly
    // 0 and 1.
    const ScaleTexture h = createScaleBitmap(false, identityMapping, rainbow, true);
    EXPECT_EQ(h.width, 1000);
    EXPECT_EQ(h.height, 1);
    EXPECT_EQ(h.pixel(0, 0), rainbow.getColorValue(0));
    EXPECT_EQ(h.pixel(999, 0), rainbow.getColorValue(1));
    EXPECT_EQ(h.pixel(500, 0), rainbow.getColorValue(500.0 / 999));

    // The plane texture stands upright, one column of 1000 rows. Its last 8 rows are the black
    // marker and row 991 is the last to show the scale; the contour texture has no marker, so its
    // row 999 still shows the colour of 1.
    const PlaneTextures t = createTextures(rainbow, true);
    EXPECT_EQ(t.texture.width, 1);
    EXPECT_EQ(t.texture.height, 1000);
    for (int row = 992; row < 1000; ++row)
        EXPECT_EQ(t.texture.pixel(0, row), makeAlphaColor(255, 0, 0, 0)) << row;
    EXPECT_EQ(t.texture.pixel(0, 991), rainbow.getColorValue(991.0 / 999));
    // 15 flat bands: rows 0 to 66 share the colour of 0, row 67 starts 1/15.
    for (int row = 0; row <= 66; ++row)
        EXPECT_EQ(t.contour.pixel(0, row), rainbow.getColorValue(0)) << row;
    // The band is the whole part of row * 15 / 999: row 66 gives 0.99 and stays in band 0, row 67
    // gives 1.006 and starts band 1.
    EXPECT_EQ(t.contour.pixel(0, 67), rainbow.getColorValue(1.0 / 15));
    EXPECT_EQ(t.contour.pixel(0, 999), rainbow.getColorValue(1));
}

TEST(NormalizeByPowerOfTen, Cases)
{
    // Range before and after, with the power of ten applied to it: 5000000 to 9000000 is divided
    // by 1000 twice, so the answer is -6. The range 0.5 to 2000 stays as it is, since either
    // direction would push one end further away.
    struct Case {
        double min, max;
        int exponent;
        double expMin, expMax;
        int answer;
    };
    const Case cases[] = {
        {0.002, 0.005, 3, 2, 5, 3},   {5000000, 9000000, 3, 5, 9, -6},    {0, 0, 3, 0, 0, 0},
        {0.5, 2000, 3, 0.5, 2000, 0}, {0.002, 0.005, 0, 0.002, 0.005, 0}, // exponent 0 would never end
    };
    for (const Case& c : cases) {
        // The function rewrites both ends through its arguments, so it works on copies of the
        // constant row.
        double mn = c.min, mx = c.max;
        EXPECT_EQ(normalizeByPowerOfTen(mn, mx, c.exponent), c.answer) << c.min;
        EXPECT_DOUBLE_EQ(mn, c.expMin);
        EXPECT_DOUBLE_EQ(mx, c.expMax);
    }
}

TEST(ColorBarGeometry, MarkersLabelsAndColumns)
{
    const int w = ColorBarGeometry::barWidth(609);
    EXPECT_EQ(w, 513);
    // The marker line is three columns wide around its centre and is cut at the bar's ends, which
    // leaves two columns at 0 and at 1.
    EXPECT_EQ(ColorBarGeometry::markerLineColumns(1.0, w), (std::vector<int>{511, 512}));
    EXPECT_EQ(ColorBarGeometry::markerLineColumns(0.0, w), (std::vector<int>{0, 1}));
    EXPECT_EQ(ColorBarGeometry::markerLineColumns(0.5, w),
              (std::vector<int>{255, 256, 257})); // round(256.5) is 256
    EXPECT_EQ(ColorBarGeometry::markerColumn(0.5, w), 256);
    // A local max label stands out at most 100 pixels past the bar's end.
    EXPECT_EQ(ColorBarGeometry::clampLocalMaxX(900, w, 40), 80 + 513 - 40 + 100);
    // The limit is 80 + 513 - 40 + 100 = 653; a label at 300 lies below it and keeps its place.
    EXPECT_EQ(ColorBarGeometry::clampLocalMaxX(300, w, 40), 300);
    EXPECT_EQ(ColorBarGeometry::clampLocalMinX(60), 80);
    // The label ends flush with the bar: left edge 80 plus width 513 minus label width 40.
    EXPECT_EQ(ColorBarGeometry::maxLabelX(w, 40), 553);
    // The unit is centred between the end of the minimum label, 80 + 30 = 110, and the start of
    // the maximum label at 553. Integer division makes half the gap 221, so the result is 301.
    EXPECT_EQ(ColorBarGeometry::unitLabelX(80, 30, 553, 60), 110 + (553 - 110) / 2 - 30);

    TColorScaleRainbowFMX rainbow;
    // Unlike the bitmaps, column i samples at i / 513, so the last column stops just short of 1.
    const auto cols = colorBarColumns(w, [&](double p) { return rainbow.getColorValue(p); });
    ASSERT_EQ(cols.size(), 513u);
    EXPECT_EQ(cols[0], rainbow.getColorValue(0));
    EXPECT_EQ(cols[512], rainbow.getColorValue(512.0 / 513));
}

} // namespace
} // namespace lamivex

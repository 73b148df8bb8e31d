/*
 * Checks the nine colour-scale textures of a fresh list, each 1000 by 1, and how the last one is
 * rebuilt when its limit changes.
 */
#include "viewers/tomography/TomographyView.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(GamutTextureList, NineTexturesAndTheBlackMaxRenewal)
{
    GamutTextureList list;
    ASSERT_EQ(list.count(), 9);
    const char* names[] = {"Gray",
                           "Col1",
                           "Col2",
                           "Rainbow",
                           "Rainbow transparent",
                           "Rainbow inverse",
                           "Rainbow inverse",
                           "Rainbow",
                           "Rainbow max is black"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(list.name(i), names[i]);
        EXPECT_EQ(list.texture(i).width, 1000);
        EXPECT_EQ(list.texture(i).height, 1);
    }
    EXPECT_EQ(list.texture(GamutTextureList::kRainbowIndex).along(999), makeAlphaColor(255, 255, 0, 0));
    // Limit 1: only p = 1 itself is grey.
    EXPECT_EQ(list.texture(8).along(999), makeAlphaColor(255, 255, 255, 255));
    // The first limit is 1, so asking for 1.0 again renews nothing and reports false; 0.5 differs
    // and is kept as the last used limit.
    EXPECT_FALSE(list.recreateBlackMax(1.0));
    EXPECT_TRUE(list.recreateBlackMax(0.5));
    EXPECT_EQ(list.lastUsedLimit(), 0.5);
    EXPECT_EQ(list.name(8), "Rainbow max is black");
    // Texel i holds the colour of i / 999: 600 gives about 0.601, above the limit and so grey,
    // while 400 gives about 0.400 and keeps its rainbow colour.
    EXPECT_EQ(list.texture(8).along(600), TColorScaleGrayFMX().getColorValue(600.0 / 999));
    EXPECT_EQ(list.texture(8).along(400), TColorScaleRainbowFMX().getColorValue(400.0 / 999));
}

} // namespace
} // namespace lamivex

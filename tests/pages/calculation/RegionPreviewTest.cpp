/*
 * Checks the helpers behind the region preview: projection, length and labels, line segments,
 * stress texts and the load dot built from the entered loads. The first three tests pin fixed
 * results and build the expected texts from the decimal separator in force. The last one runs a
 * preview dot through TLoadDotCalc and compares its signs with surfaceNormalStressZZ, so the two
 * drawings are tied together by direction and not by magnitude.
 */
#include "pages/calculation/RegionPreview.h"

#include "app/modules/InputPageInit.h"
#include "core/base/NumberText.h"
#include "core/params/StressDistribution.h"
#include "pages/calculation/LoadDotCalc.h"
#include "pages/load/SurfaceStressGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using namespace lamivex;

TEST(RegionPreview, LengthAndLabelsOfTheCube)
{
    EXPECT_EQ(projectCubePoint(0, 0, 0), (TPreviewPoint{90, 90}));
    EXPECT_EQ(projectCubePoint(1, 1, 1), (TPreviewPoint{330, 170}));
    EXPECT_TRUE(previewIsEmpty(0, 0));
    EXPECT_FALSE(previewIsEmpty(0, 2));
    EXPECT_FALSE(previewIsEmpty(1, 0));

    // Six times the first argument wins here: 6 * 2 = 12 against 2 * 5 = 10. The labels below are
    // made from this 12, hence 6 and -6 as its halves.
    const double l = previewLength(2, 5, 0, 0);
    EXPECT_EQ(l, 12);
    EXPECT_EQ(previewLength(2, 5, 3, 4), 24);
    const std::vector<TPreviewLabel> labels = previewLengthLabels(l);
    ASSERT_EQ(labels.size(), 6u);
    const std::string sep(1, getDecimalSeparator());
    EXPECT_EQ(labels[0].text, "6" + sep + "0000");
    EXPECT_EQ(labels[1].text, "-6" + sep + "0000");
    EXPECT_EQ(labels[4].text, "0");
    EXPECT_EQ(labels[5].text, "12" + sep + "0000");
    // The grouping mark is the counterpart of the decimal separator, so the same value reads
    // 1,234,567.2500 or 1.234.567,2500; a fixed text would pass under one setting only.
    const std::string thousands = sep == "," ? "." : ",";
    EXPECT_EQ(previewNumber(1234567.25), "1" + thousands + "234" + thousands + "567" + sep + "2500");
    EXPECT_EQ(previewNumber(-0.00001), "0" + sep + "0000"); // no sign on a zero
}

TEST(RegionPreview, AFrontFaceWithItsDepthAndXLines)
{
    // 25, 1, 16 points: only the front face, 3 depth lines and 4 x lines.
    const TRegionInputs region{-5, 5, 0, 0, 0, 8, 25, 1, 16};
    // The index ranges below depend on the order of the result: outline at 0 to 3, depth lines at
    // 4 to 6, x lines at 7 to 10.
    const auto all = regionSegments(region, 12, true);
    const auto outlines = regionSegments(region, 12, false);
    EXPECT_EQ(outlines.size(), 4u);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const TPreviewSegment& s) { return s.dotted; }));
    ASSERT_EQ(all.size(), 4u + 3u + 4u);
    // Depth lines run along x, x lines along the depth.
    for (std::size_t k = 4; k < 7; ++k)
        EXPECT_EQ(all[k].from.y, all[k].to.y);
    for (std::size_t k = 7; k < 11; ++k)
        EXPECT_EQ(all[k].from.x, all[k].to.x);
    // A full box has its three hidden edges dotted and three faces.
    const auto box = regionSegments({-5, 5, -5, 5, 0, 8, 4, 4, 4}, 12, false);
    EXPECT_EQ(std::count_if(box.begin(), box.end(), [](const TPreviewSegment& s) { return s.dotted; }), 3);
    // Three faces of four edges give 12 segments, an edge shared by two faces counting twice, plus
    // the 3 dotted ones.
    EXPECT_EQ(box.size(), 3u + 12u);
    EXPECT_TRUE(regionSegments(region, 0, true).empty());
}

TEST(RegionPreview, StressLabelsAndTheLoadDot)
{
    // The exponents fit steps of three that bring the larger magnitude to at least 1: 0.005 * 10^3
    // = 5, while 2e-7 * 10^6 is still 0.2 and needs 9. Two zeros have no such step and give 0.
    EXPECT_EQ(previewDisplayExponent(0.001, 0.005), 3);
    EXPECT_EQ(previewDisplayExponent(0.5, 2.5), 0);
    EXPECT_EQ(previewDisplayExponent(0, 0), 0);
    EXPECT_EQ(previewDisplayExponent(-2e-7, 0), 9);
    const std::string sep(1, getDecimalSeparator());
    EXPECT_EQ(previewStressLabel(0.005, 3), "5" + sep + "0000 GPa");
    EXPECT_EQ(previewStressLabel(2.5, 0), "2" + sep + "5000 TPa");

    TPreviewLoads loads;
    loads.f = 0.01;
    loads.mt = 0.002;
    loads.directionInDegrees = 30;
    const TIndenterRecord alone = previewLoadDot(loads, nullptr);
    EXPECT_EQ(std::make_tuple(alone.a, alone.c0, alone.x, alone.f, alone.mta),
              std::make_tuple(1.0, 1.0, 0.0, 0.01, 30.0));
    TIndenterRecord first;
    first.a = 0.7;
    first.x = 2;
    first.c2 = 0.5;
    // A given record keeps its own radius, position and coefficient, and the loads are laid over
    // it.
    const TIndenterRecord shaped = previewLoadDot(loads, &first);
    EXPECT_EQ(std::make_tuple(shaped.a, shaped.x, shaped.c2, shaped.mt),
              std::make_tuple(0.7, 2.0, 0.5, 0.002));
}

// The preview's tilting pattern points the way the load page's surface
// stress graph does: along the x axis both have the same sign at each point.
TEST(RegionPreview, TiltingDirectionMatchesTheSurfaceStressGraph)
{
    for (const double degrees : {0.0, 30.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(degrees);
        TPreviewLoads loads;
        loads.mt = 1;
        loads.directionInDegrees = degrees;
        TIndenterRecord first;
        first.a = 1;
        const std::vector<TIndenterRecord> dots = {previewLoadDot(loads, &first)};
        // Two steps from -0.5 to 0.5 give three points, which the x formula in the loop must
        // reproduce; all lie within the contact radius of 1.
        TLoadDotData data{-0.5, 0.5, 0, 0, {}, 2, 0};
        TLoadDotCalc(0, 0, data, dots).execute(ldsNormalZ);
        const TStressDistribution hertz(1, 0, 0, 0, 1);
        const TForceSetting forces(0, 0, 0, 0, 1, degrees);
        int compared = 0;
        for (int i = 0; i <= 2; ++i) {
            const double x = -0.5 + 0.5 * i;
            const double graph = surfaceNormalStressZZ(x, hertz, forces);
            const double preview = data.values[i][0];
            // Where the stress vanishes, as at the centre, rounding would decide the sign, so the
            // value is held near 0 instead.
            if (std::abs(graph) < 1e-9) {
                EXPECT_NEAR(preview, 0, 1e-9) << x;
                continue;
            }
            EXPECT_EQ(std::signbit(preview), std::signbit(graph)) << x << ": " << preview << " vs " << graph;
            ++compared;
        }
        // At 0° and 180° the tilt changes sign across the centre on the x axis.
        if (degrees == 0 || degrees == 180) {
            // Without this count a curve that is zero everywhere would skip each sign check and
            // still pass.
            EXPECT_EQ(compared, 2);
        }
    }
}

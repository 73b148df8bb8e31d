/*
 * Turns the indentation shares of a result record into labels, a noise verdict and worst-case
 * error estimates, and checks each of these. A view takes the record through updateResults, and
 * the tests then read its labels back. The estimates come later in the chain:
 * calcWorstCaseEstimates needs the selected layer's share that updateResults brought in, and the
 * question about showing them follows that calculation.
 */
#include "modules/strelvo/IndentCheckResults.h"

#include "core/base/NumberText.h"
#include "modules/strelvo/StrelvoResultData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lamivex {
namespace {

std::string local(std::string s)
{
    std::replace(s.begin(), s.end(), '.', getDecimalSeparator());
    return s;
}

TStrelvoResultCompleteData record()
{
    TStrelvoResultCompleteData r(3);
    r.setIndenterIndentCheckValue(12.3);
    r.getLineData(0)->setIndentcheckValue(40);
    r.getLineData(1)->setIndentcheckValue(35.2);
    r.getLineData(2)->setIndentcheckValue(12.5);
    r.setNoiseFloorValue(4.6);
    return r;
}

TEST(IndentCheckResults, TextsAndPlacement)
{
    // The number is rounded to a whole percent and padded to two characters, so 4.6 gives a space
    // and 5.
    EXPECT_EQ(formatNoiseFloor(4.6), " 5");
    EXPECT_EQ(formatNoiseFloor(12.3), "12");
    TIndentCheckResults v(3);
    const auto r = record();
    // Two of the three layers are in use and layer 1 is selected, which is why the selected value
    // below is 35.2.
    v.updateResults(r, 2, 1, true);
    EXPECT_EQ(v.indenterLabel().text, local("indenter contains 12.30 %"));
    EXPECT_EQ(v.substrateLabel().text, local("substrate contains 40.00 %"));
    EXPECT_EQ(v.layerLabel(1).text, local("layer 1 contains 35.20 %"));
    EXPECT_TRUE(v.layerLabel(2).visible);
    EXPECT_FALSE(v.layerLabel(3).visible);
    EXPECT_EQ(v.substrateLabel().top, v.layerLabel(2).top + 24);
    EXPECT_EQ(v.noiseFloorText(), "noise floor is  5 %");
    EXPECT_EQ(v.getSelectedLayerValue(), 35.2);
    EXPECT_EQ(v.noiseCheckLabel().text, kNoiseAboveText);

    v.updateResults(r, 0, 0, true);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(v.layerLabel(i).visible);
    // With no layer in use the substrate label moves up into the place of layer 1 instead of
    // leaving a gap.
    EXPECT_EQ(v.substrateLabel().top, v.layerLabel(1).top);
    EXPECT_FALSE(v.noiseCheckLabel().visible);

    TIndentCheckResults none(0);
    none.updateResults(TStrelvoResultCompleteData(0), 0, 0, false);
    EXPECT_EQ(none.substrateLabel().top, 4);
    EXPECT_FALSE(none.noiseCheckLabel().visible);
}

TEST(IndentCheckResults, NoiseVerdictIncludingEqual)
{
    struct Case {
        double noise;
        const char* text;
    } cases[] = {{4.6, kNoiseAboveText}, {50, kNoiseBelowText}, {35.2, kNoiseBelowText}};
    // The selected share is 35.2 in each round. A noise floor of 4.6 lies under it and 50 over it;
    // the equal value 35.2 counts with the 50.
    for (const auto& c : cases) {
        TIndentCheckResults v(3);
        auto r = record();
        r.setNoiseFloorValue(c.noise);
        v.updateResults(r, 2, 1, true);
        EXPECT_EQ(v.noiseCheckLabel().text, c.text) << c.noise;
        EXPECT_TRUE(v.noiseCheckLabel().visible);
    }
}

TEST(IndentCheckResults, EstimateTriggerAndQuestion)
{
    TIndentCheckResults v(3);
    v.updateResults(record(), 2, 1, true);
    TEstimateInputs in{1, false, 0, 2, 1};
    EXPECT_FALSE(v.calcWorstCaseEstimates(in, false)); // A-tilde 0
    in.aTilde = 0.5;
    ASSERT_TRUE(v.calcWorstCaseEstimates(in, false));
    EXPECT_EQ(v.estimates().layerCaption(), "layer 1");
    // The power-law exponent is 1 / A-tilde + 1 = 3: the creep line is twice
    // a * (100 - c) * 1.1 / 9.
    const auto& creep = v.estimates().line(TErrorLineKind::Creep);
    // With these numbers the factor is 64.8 * 1.1 / 9 * 2 = 15.84 times the assumed error.
    EXPECT_NEAR(creep.result, creep.assumedError * (100 - 35.2) * 1.1 / 9 * 2, 1e-12);
    v.estimates().setCriticalValue(1);
    v.estimates().calcEstimates();

    int asked = 0, shown = 0;
    const auto yes = [&asked](const std::string& q, const std::string& caption) {
        ++asked;
        EXPECT_EQ(q, kShowEstimatesQuestion);
        EXPECT_EQ(caption, "information");
        return true;
    };
    // An empty question function gives false without running the show callback; the count of 1
    // after the second call proves it.
    EXPECT_FALSE(v.askForShowingErrorEstimates({}, [&shown] { ++shown; })); // test mode: never asked
    EXPECT_TRUE(v.askForShowingErrorEstimates(yes, [&shown] { ++shown; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown, 1);

    v.deactivateErrorEstimates();
    EXPECT_FALSE(v.calcWorstCaseEstimates(in, false));
    EXPECT_FALSE(v.askForShowingErrorEstimates(yes, [&shown] { ++shown; }));
    EXPECT_EQ(asked, 1);

    TIndentCheckResults loading(3); // no share known yet
    EXPECT_FALSE(loading.calcWorstCaseEstimates(in, true));
}

// A project without a coating: the estimate is skipped while it loads, and
// the window names the substrate, with no coating thickness to estimate.
TEST(IndentCheckResults, ASubstrateOnlyProjectHasNoLayerInItsEstimates)
{
    TIndentCheckResults v(3);
    // A-tilde is 0.5 here, so the refusal below does not come from a zero A-tilde as in the test
    // before.
    TEstimateInputs in{0, false, 0.5, 0, 1};
    EXPECT_FALSE(v.calcWorstCaseEstimates(in, true));
    EXPECT_EQ(v.estimates().layerCaption(), "substrate");
    EXPECT_TRUE(v.estimates().isSubstrate());
    // "calculate estimates" then: the thickness line stays as it was.
    v.estimates().calcEstimates();
    const TErrorLine& thickness = v.estimates().line(TErrorLineKind::Thickness);
    EXPECT_FALSE(thickness.red);
    EXPECT_FALSE(thickness.improveVisible);
    EXPECT_TRUE(thickness.text.empty());
}

} // namespace
} // namespace lamivex

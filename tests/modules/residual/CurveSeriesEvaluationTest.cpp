/*
 * Runs a series of curve fits with recording callbacks in place of the real steps, and compares
 * the sequence of calls. The reference curve is fitted first, and the other curves follow in index
 * order. The dialog is closed on success, failure and cancel alike. A separate test covers the B
 * and N values kept for each curve.
 */
#include "modules/residual/CurveSeriesEvaluation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lamivex;

namespace {

// Records the steps as text. The callbacks hold a pointer to this object, so it must outlive the
// steps it returns. runFit takes no index and relies on selectCurve having been called before it.
struct SeriesRun {
    std::vector<std::string> calls;
    int failFitAt = -1;   // curve index whose fit fails
    int cancelAfter = -1; // samples handed on before the cancel
    int samples = 0;
    int selected = -1;
    TCurveSeriesSteps steps()
    {
        TCurveSeriesSteps s;
        s.clearFitPage = [this] { calls.push_back("clear"); };
        s.selectCurve = [this](int i) { selected = i; };
        s.runFit = [this] {
            calls.push_back("fit " + std::to_string(selected));
            return selected != failFitAt;
        };
        s.addReferenceField = [this](const std::string& n) { calls.push_back("reference " + n); };
        s.addTestSampleField = [this](int k, const std::string& n) {
            calls.push_back("sample " + std::to_string(k) + " " + n);
            ++samples;
        };
        // Otherwise isCancelled stays unset, so runCurveSeries must also work without it.
        if (cancelAfter >= 0)
            s.isCancelled = [this] { return samples >= cancelAfter; };
        s.closeDialog = [this] { calls.push_back("close"); };
        s.usedCurveName = [](int i) { return "c" + std::to_string(i); };
        return s;
    }
};

TEST(CurveSeriesEvaluation, ReferenceFirstThenTheOthers)
{
    SeriesRun r;
    EXPECT_EQ(runCurveSeries(4, 2, r.steps()), TCurveSeriesResult::finished);
    // Sample numbers are the curve index plus one. Number 3 belongs to the reference, curve 2, and
    // is skipped, not reused.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"clear", "fit 2", "reference c2", "fit 0", "sample 1 c0",
                                                 "fit 1", "sample 2 c1", "fit 3", "sample 4 c3", "close"}));
}

TEST(CurveSeriesEvaluation, ErrorsAndCancel)
{
    // an error in the reference fit stops before any sample; the page was cleared
    SeriesRun failing;
    failing.failFitAt = 2;
    EXPECT_EQ(runCurveSeries(4, 2, failing.steps()), TCurveSeriesResult::referenceFailed);
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"clear", "fit 2", "close"}));

    // a cancel after the second sample keeps the fields handed on so far
    SeriesRun cancelled;
    // With curve 0 as reference, curves 1 and 2 are handed on and curve 3 is not.
    cancelled.cancelAfter = 2;
    EXPECT_EQ(runCurveSeries(5, 0, cancelled.steps()), TCurveSeriesResult::cancelled);
    EXPECT_EQ(cancelled.samples, 2);
    EXPECT_EQ(cancelled.calls.back(), "close");

    // without a reference nothing is evaluated
    SeriesRun none;
    EXPECT_EQ(runCurveSeries(3, -1, none.steps()), TCurveSeriesResult::referenceFailed);
    EXPECT_EQ(none.calls, (std::vector<std::string>{"clear", "close"}));
}

TEST(CurveSeriesIndenterValues, PerCurveBAndN)
{
    TCurveSeriesIndenterValues v;
    v.setCurveCount(4);
    v.selectCurve(2);
    // Both comma and point are accepted as decimal separator.
    EXPECT_TRUE(v.setBText("1,5"));
    EXPECT_TRUE(v.setNText("2.25"));
    EXPECT_FALSE(v.setBText("abc"));
    v.selectCurve(0);
    EXPECT_TRUE(v.setBText("0.5"));
    EXPECT_EQ(v.getB(2), 1.5);
    EXPECT_EQ(v.getN(2), 2.25);
    EXPECT_EQ(v.getB(0), 0.5);
    // An index beyond the curve count reads as 0.
    EXPECT_EQ(v.getB(9), 0);
    v.selectCurve(7);
    // Curve 7 does not exist, so the text is refused although it is a valid number.
    EXPECT_FALSE(v.setBText("3"));
    // Shrinking the list keeps the values of the curves that remain.
    v.setCurveCount(2);
    EXPECT_EQ(v.getCurveCount(), 2);
    EXPECT_EQ(v.getB(0), 0.5);
}

} // namespace

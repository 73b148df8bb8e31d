// The evaluation side of the load page without widgets: the fit-range
// coupling and lines, the creep law texts, "correct m", "calc B + n", the
// lateral values, the time-depending force lines and the try graph as text.

#include "pages/load/CurveEvaluation.h"
#include "LoadPageTestSupport.h"
#include "core/base/NumberText.h"
#include "pages/load/CoreCalculation.h"
#include "pages/load/LoadPage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TEST(CurveEvaluationFitRange, TheSpinEditsKeepLowerBelowUpper)
{
    TFitRange range;
    EXPECT_EQ(range.lowerChanged(30, false), 31); // the upper edit's new minimum
    EXPECT_EQ(range.upperChanged(90, false), 89); // the lower edit's new maximum
    EXPECT_EQ(range.lower(false), 30);
    EXPECT_EQ(range.upper(false), 90);
    // Lateral values are kept apart from the normal ones.
    EXPECT_EQ(range.lowerChanged(12, true), 13);
    EXPECT_EQ(range.lower(true), 12);
    EXPECT_EQ(range.lower(false), 30);
    // While normal and lateral values are swapped the handlers do nothing.
    range.setChangingNormalAndLateral(true);
    EXPECT_FALSE(range.lowerChanged(50, false));
    EXPECT_FALSE(range.upperChanged(60, false));
    EXPECT_EQ(range.lower(false), 30);
    EXPECT_EQ(range.upper(false), 90);

    EXPECT_TRUE(dontChangePercentsAfterCurveLoad(true, false));
    EXPECT_TRUE(dontChangePercentsAfterCurveLoad(false, true));
    EXPECT_FALSE(dontChangePercentsAfterCurveLoad(false, false));
}

TEST(CurveEvaluationFitRange, TheLineRunsAtItsShareOfTheMaximumLoad)
{
    const GraphPointArray line = fitRangeLine(40, 2.0, 5.0, true);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(line[0].x, 0.0);
    EXPECT_DOUBLE_EQ(line[0].y, 0.8);
    EXPECT_DOUBLE_EQ(line[1].x, 5.5);
    EXPECT_DOUBLE_EQ(line[1].y, 0.8);
    EXPECT_TRUE(fitRangeLine(40, 2.0, 5.0, false).empty());
    EXPECT_TRUE(fitRangeLine(40, std::nan(""), 5.0, true).empty());
}

TEST(CurveEvaluationCreep, LawTextsAndTimeMode)
{
    const char* laws[] = {"F=c*(h-hp)^m",          "F=c(t)*(h-hp)^m", "F=c*(h-hp)^m(t)", "F=c(t)*(h-hp)^m(t)",
                          "F=c*(h-hp)^m(t)",       "F=c*(h-hp)^m(t)", "F=c*(h-hp)^m(t)", "F=c(t)*(h-hp)^m(t)",
                          "F=c(t)*(h-hp(t))^m(t)", "previous"};
    for (int i = 0; i < kCreepLawCount; ++i) {
        EXPECT_EQ(creepLawText(i, "previous"), laws[i]) << i;
        // "unloading part" gives 10 whatever the law; the other targets the law.
        EXPECT_EQ(timeModeSelection(i, 0), 10) << i;
        EXPECT_EQ(timeModeSelection(i, 3), i) << i;
    }
    EXPECT_EQ(creepLawItems()[9], std::string("time dep. polyom for c, h0 and m"));
    EXPECT_EQ(creepVariantItems().size(), 14u);
    EXPECT_EQ(creepVariantItems().back(), "V14");
}

// The geometry factor against the published constants of the method:
// paraboloid 0.75 at m = 1.5, cone 0.727 at m = 2.
TEST(CurveEvaluationFormulas, EpsilonMatchesTheGeometryConstants)
{
    EXPECT_NEAR(epsilonFromExponent(1.5), 0.74962, 5e-6);
    EXPECT_NEAR(epsilonFromExponent(1.5), 0.75, 0.001);
    EXPECT_NEAR(epsilonFromExponent(2.0), 0.72695, 5e-6);
    EXPECT_NEAR(epsilonFromExponent(2.0), 0.727, 0.001);
    // m is clamped at 1.05.
    EXPECT_NEAR(epsilonFromExponent(1.0), 0.86800, 5e-6);
    EXPECT_EQ(epsilonFromExponent(1.0), epsilonFromExponent(1.05));
}

TEST(CurveEvaluationFormulas, CorrectMTakesNFromTheCurve)
{
    // hp = hmax gives n = 12 (1 - 1/e) + 2.
    ASSERT_TRUE(correctedExponent("0.5", 0.5, 0));
    EXPECT_DOUBLE_EQ(*correctedExponent("0.5", 0.5, 0), 1.0 / 9.585446705942692 + 1.0);
    EXPECT_NEAR(*correctedExponent("0.5", 0.5, 0), 1.104, 5e-4);
    // The depth factor scales hp and hmax with exact powers of ten.
    EXPECT_DOUBLE_EQ(*correctedExponent("500", 500, -3), 1.0 / 9.585446705942692 + 1.0);
    EXPECT_DOUBLE_EQ(*correctedExponent("0,25", 0.5, 0), *correctedExponent("0.25", 0.5, 0));
    // Outside [0, hmax] and unreadable (1 > hmax) both take hmax / 2.
    const double half = 1.0 / *nValueFromCurve(0.25, 0.5) + 1.0;
    for (const char* hp : {"-1", "0.75", "x"})
        EXPECT_DOUBLE_EQ(*correctedExponent(hp, 0.5, 0), half) << hp;
    EXPECT_DOUBLE_EQ(*nValueFromCurve(0.0, 3.0), 2.0);
    // An empty curve gives no n.
    EXPECT_FALSE(correctedExponent("0.5", 0.0, 0));
    EXPECT_FALSE(nValueFromCurve(0.5, std::nan("")));
}

TEST(CurveEvaluationFormulas, BAndNFromTheFit)
{
    const double er = 69.64, c = 0.05;
    const TShapeBAndN two = shapeBAndNFromFit(2.0, c, er);
    EXPECT_EQ(two.message, 0);
    EXPECT_DOUBLE_EQ(two.n, 1.0);
    EXPECT_NEAR(two.b, (er / 1000) / c * (1 - epsilonFromExponent(2.0) / 2), 1e-15);
    for (int i = 0; i <= 18; ++i) {
        const long double m = 1.2L + 0.1L * i;
        const long double n = 1.0L / (m - 1.0L);
        const long double x = m - 0.94L;
        const long double eps =
            0.08158L / std::sqrt(x) - 0.61679L / std::pow(x, 0.02L) + 1.26386L / std::pow(x, 0.001L);
        const long double b =
            std::pow(2.0L * (er / 1000.0L) * n / (c * (n + 1.0L)), n) * (1.0L - eps * n / (n + 1.0L));
        const TShapeBAndN r = shapeBAndNFromFit(static_cast<double>(m), c, er);
        EXPECT_NEAR(r.n, static_cast<double>(n), 1e-12 * static_cast<double>(n)) << i;
        EXPECT_NEAR(r.b, static_cast<double>(b), 1e-12 * std::abs(static_cast<double>(b))) << i;
    }
    // m <= 1 has no finite positive n; c = 0 no finite B.
    for (double m : {1.0, 0.5, -2.0, std::nan("")})
        EXPECT_EQ(shapeBAndNFromFit(m, c, er).message, kMsgExponentNotAboveOne) << m;
    EXPECT_EQ(shapeBAndNFromFit(2.0, 0.0, er).message, kMsgShapeFactorNotFinite);
}

TEST(CurveEvaluationInputs, H0CsmAndLoadedValues)
{
    EXPECT_EQ(h0ValueInMicroMeter("  ", 0), 0.0);
    EXPECT_EQ(h0ValueInMicroMeter("", -3), 0.0);
    EXPECT_DOUBLE_EQ(h0ValueInMicroMeter("0,5", -3), 0.0005);
    EXPECT_DOUBLE_EQ(h0ValueInMicroMeter("2", 3), 2000.0);

    const TCSMVisibility csm = csmVisibility(true, false, false);
    EXPECT_FALSE(csm.forceEdit);
    EXPECT_FALSE(csm.h0TrackControls);
    EXPECT_TRUE(csm.seriesEdits);
    EXPECT_FALSE(csm.findMAndCalcBN);
    EXPECT_TRUE(csmVisibility(false, false, false).forceEdit);
    EXPECT_TRUE(csmVisibility(true, false, true).findMAndCalcBN);
    EXPECT_FALSE(csmVisibility(true, true, true).findMAndCalcBN);

    // Checked while the method is not the time-depending force: the spins
    // show but the evaluation lines stay as they are.
    const TLoadedValuesLayout other = loadedValuesLayout(true, false);
    EXPECT_FALSE(other.defineForceEnabled);
    EXPECT_TRUE(other.evaluationSpinsVisible);
    EXPECT_FALSE(other.setEvaluationLines);
    const TLoadedValuesLayout tdf = loadedValuesLayout(true, true);
    EXPECT_TRUE(tdf.setEvaluationLines);
    EXPECT_TRUE(tdf.evaluationLinesActive);
    const TLoadedValuesLayout off = loadedValuesLayout(false, false);
    EXPECT_TRUE(off.defineForceEnabled);
    EXPECT_TRUE(off.setEvaluationLines);
    EXPECT_FALSE(off.evaluationLinesActive);
}

TEST(CurveEvaluationLateral, MethodItemsAndTypes)
{
    const std::vector<std::string> items = lateralLoadMethodItems(true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[static_cast<std::size_t>(lateralMethodIndexForType(2))],
              "ML 2 - lateral load during holding time");
    EXPECT_EQ(lateralMethodIndexForType(1), 0);
    EXPECT_EQ(lateralLoadMethodItems(false).size(), 3u);
    EXPECT_EQ(mixedLoadHelpDocument("/opt/data"),
              (fs::path("/opt/data") / "docs" / "mixed load indentation types.pdf").string());
}

TEST(CurveEvaluationTimeForce, LinesFromTheEntries)
{
    std::vector<TTimeDependingForceResults> values{{2, 10, 5, 0.5, 0, 0, 0, 0}};
    TTimeDependingForceLines plain = timeDependingForceLines(values, 0, 0, 0, 0, 0);
    ASSERT_EQ(plain.radiusTime.size(), 1u);
    EXPECT_EQ(plain.radiusTime[0].x, 10);
    EXPECT_EQ(plain.radiusTime[0].y, 5);
    EXPECT_EQ(plain.depthTime[0].x, 10);
    EXPECT_EQ(plain.depthTime[0].y, 0.5);
    EXPECT_EQ(plain.loadDepth[0].x, 0.5);
    EXPECT_EQ(plain.loadDepth[0].y, 2);
    const TTimeDependingForceLines ms = timeDependingForceLines(values, 0, 0, 0, 3, 0);
    EXPECT_EQ(ms.radiusTime[0].x, 0.01);
    EXPECT_EQ(ms.depthTime[0].x, 0.01);
    // high = -1 and a high beyond the entries.
    EXPECT_TRUE(timeDependingForceLines(values, -1, 0, 0, 0, 0).loadDepth.empty());
    EXPECT_EQ(timeDependingForceLines(values, 5, 0, 0, 0, 0).loadDepth.size(), 1u);

    // A line is active only with its flag and points; the force-time line
    // also needs "use loaded values" unchecked.
    const TForceTimeLineCounts counts{3, 3, 0, 3};
    const TForceTimeLineActivity a = forceTimeLinesActivity(true, true, true, false, true, counts, false);
    EXPECT_TRUE(a.forceTime);
    EXPECT_TRUE(a.radiusTime);
    EXPECT_FALSE(a.depthTime);
    EXPECT_FALSE(a.loadDepth);
    EXPECT_TRUE(a.rightAxisShown);
    EXPECT_EQ(a.rightAxisMargin, 30);
    EXPECT_FALSE(forceTimeLinesActivity(true, false, false, false, false, counts, true).forceTime);
    const TForceTimeLineActivity reset =
        forceTimeLinesActivity(false, false, false, false, false, counts, false);
    EXPECT_FALSE(reset.forceTime || reset.radiusTime || reset.depthTime || reset.loadDepth);
    EXPECT_EQ(reset.rightAxisMargin, 10);
}

TEST(CurveEvaluationTryGraph, AsciiMatchesTheGoldenFileAndFailsCleanly)
{
    const GraphPointArray points{{0, 0}, {0.125, 2.5}, {1e-7, -3.75}, {1234567.5, 1.0 / 3.0}};
    const test::TempDir dir;
    const fs::path file = dir.path() / "try.txt";
    ASSERT_TRUE(writeTryGraphAscii(points, file.string()));
    std::string expected = test::readFileBytes(test::fixturePath("pages/load/try-graph.txt"));
    for (char& ch : expected)
        if (ch == '.')
            ch = getDecimalSeparator();
    EXPECT_EQ(test::readFileBytes(file), expected);

    test::RecordErrors errors;
    const fs::path missing = dir.path() / "no-such-folder" / "try.txt";
    EXPECT_FALSE(writeTryGraphAscii(points, missing.string()));
    ASSERT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(errors.numbers[0], kMsgTryGraphNotWritten);
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    // Nothing but the first file is in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A fused-silica indent (F = 10 mN, Er = 69.64 GPa, a = 0.594708 µm, a
// diamond indenter and nu = 0.17) against the literature values E = 72 GPa
// and H = 9 GPa.
TEST(CurveEvaluationFusedSilica, EvaluatedValuesGiveTheLiteratureModuli)
{
    TLoadPage page{TLoadPageEnvironment{}};
    auto ini = createIniFile(test::fixturePath("pages/load/fused-silica.qvp").string());
    ini->setActiveSection("indenter");
    page.loadSelectBoxIndexes(*ini);
    page.loadInputs(*ini);
    ASSERT_TRUE(page.form().isReducedEmodSelected());
    EXPECT_TRUE(useEvaluatedValues(page.logic()));
    EXPECT_TRUE(page.form().isReducedEmodSelected());
    EXPECT_NEAR(page.form().getEffectiveEmodInGigaPascal(), 72.0, 0.072);
    EXPECT_NEAR(page.form().getReducedEmodInGigaPascal(), 69.64, 1e-9);
    EXPECT_NEAR(page.form().getHardnessValueInGigaPascal(), 9.0, 0.009);
    // With E shown it does nothing.
    page.form().setreducedComboBoxItemIndex(0);
    page.form().setEEffUnitEditAndComboText("1", 1);
    EXPECT_FALSE(useEvaluatedValues(page.logic()));
    EXPECT_EQ(page.form().state().effectiveE.text, "1");
}

} // namespace
} // namespace lamivex

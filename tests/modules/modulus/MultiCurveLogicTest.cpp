/*
 * Checks how several measured curves are taken over from columns of numbers, named, checked for
 * use, averaged and saved. The view and hidden modes are compared, since hidden mode also collects
 * the curves as reports that another view can take over. The last test follows an average to disk
 * and reads it back in both of the formats written.
 */
#include "modules/modulus/MultiCurveLogic.h"

#include "core/params/MaterialStandard.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "modules/modulus/QvopAccess.h"
#include "persistence/MissingValueSetter.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Rows of three columns: time, load (column 2), depth (column 3).
TASCIIColumns rows(int aPoints, double aScale)
{
    TASCIIColumns c;
    for (int k = 0; k < aPoints; ++k) {
        // The load grows with the square of the index and the depth linearly, so the two columns
        // cannot be confused. With scale 2, point 2 has load 8 and depth 40.
        const double row[3] = {1.0 * k, aScale * k * k, aScale * 10 * k};
        c.values.append(row, 3);
    }
    c.positions = {0};
    return c;
}

TEST(MultiCurveLogic, SetCurvesNamesAndCaptions)
{
    TMultiCurveLogic logic;
    // Column numbers count from 1, so 2 is the load and 3 the depth. One name is given for three
    // curves, and the others are named after their zero-based index.
    logic.setCurves({rows(3, 1), rows(4, 2), rows(5, 3)}, 2, 3, -3, -3, {"first"}, false);
    ASSERT_EQ(logic.curves().size(), 3u);
    EXPECT_EQ(logic.curves()[0].name, "first");
    EXPECT_EQ(logic.curves()[1].name, "curve 1");
    EXPECT_EQ(logic.curves()[2].name, "curve 2");
    EXPECT_EQ(logic.leftCaption(), "load in mN");
    EXPECT_EQ(logic.bottomCaption(), "depth in nm");
    EXPECT_EQ(logic.curves()[1].y[2], 8.0);
    EXPECT_EQ(logic.curves()[1].x[2], 40.0);
    EXPECT_EQ(logic.useItems(), (std::vector<std::string>{"first", "curve 1", "curve 2"}));
    EXPECT_EQ(logic.getCurveCount(), 0); // collected only in hidden mode
}

TEST(MultiCurveLogic, AverageOfTheCheckedOverTheShortestCheckedCurve)
{
    TMultiCurveLogic logic;
    // The curves have 3, 6 and 2 points. With the last one unchecked the average runs over 3
    // points, the length of the shortest curve still checked. At index 2 the loads are 4 and 12,
    // which gives 8.
    logic.setCurves({rows(3, 1), rows(6, 3), rows(2, 100)}, 2, 3, 0, 0, {}, false);
    logic.setAllChecked(false);
    EXPECT_FALSE(logic.calcAverage()); // nothing checked: nothing computed
    EXPECT_FALSE(logic.hasAverage());
    logic.setAllChecked(true);
    logic.setChecked(2, false); // the shortest, and far off: left out
    ASSERT_TRUE(logic.calcAverage());
    ASSERT_EQ(logic.averageLoad().size(), 3u);
    EXPECT_DOUBLE_EQ(logic.averageLoad()[2], (4.0 + 12.0) / 2);
    EXPECT_DOUBLE_EQ(logic.averageDepth()[1], (10.0 + 30.0) / 2);
    EXPECT_DOUBLE_EQ(logic.getAveragedCurve().values[2][1], 8.0);
    // A second calculation must replace the average, so the name may appear once in the list of
    // items.
    EXPECT_TRUE(logic.calcAverage());
    const auto items = logic.useItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), "average"), 1);
}

TEST(MultiCurveLogic, HiddenModeCollectsAndSetCurveDataRestarts)
{
    TMultiCurveLogic hidden;
    hidden.setHiddenMode();
    hidden.setCurves({rows(3, 1), rows(4, 2)}, 2, 3, -3, -3, {"a", "b"}, false);
    EXPECT_EQ(hidden.getCurveCount(), 2);
    ASSERT_EQ(hidden.getCompleteCurveData()->getReportCount(), 2);
    // Reports count from 1 here, so number 2 is the second curve, while curves() counts from 0.
    EXPECT_EQ(hidden.getCompleteCurveData()->getMeasurementData(2)->getResultData().getFileName(), "b");

    TMultiCurveLogic view;
    view.setCurveData(TMeasurementDataIndentationComplete(), false, false); // no reports: unchanged
    EXPECT_TRUE(view.curves().empty());
    // This curve has to vanish: the data taken over next replace the list and do not add to it.
    view.setCurves({rows(2, 1)}, 2, 3, 0, 0, {}, false);
    view.setCurveData(*hidden.getCompleteCurveData(), false, false);
    ASSERT_EQ(view.curves().size(), 2u);
    EXPECT_EQ(view.curves()[0].name, "a");
    hidden.resetBeforeLoad();
    EXPECT_EQ(hidden.getCurveCount(), 0);
}

TEST(MultiCurveLogic, SavedAverageReadsBackAsCurveAndEvaluationFile)
{
    test::TempDir dir;
    TMultiCurveLogic logic;
    logic.setCurves({rows(5, 1), rows(5, 3)}, 2, 3, -3, -3, {}, false);
    ASSERT_TRUE(logic.calcAverage());
    const std::string qvf = (dir / "avg.qvf").string();
    // One call writes two files, avg.qvf and next to it avg.qvop, the evaluation file.
    logic.saveAverage(qvf, 3, nullptr, {});

    auto file = createDataIniFile(qvf);
    TQVLoadDepthTimeCurve curve;
    // Both read with curve preparation, as the evaluation file is.
    ASSERT_TRUE(curve.LoadValuesForFitKurveFromQVF(*file, true, "setting", "positions", "data"));
    EXPECT_GE(curve.getPointCount(), 4);

    TMaterialStandard standards;
    TNullMissingValueSetter missing;
    TNullCurveLoadErrorHandler errors;
    TQVOPAccess access(3, true, &standards);
    const std::string qvop = (dir / "avg.qvop").string();
    EXPECT_TRUE(access.loadFromFile(qvop, missing, false, false, false, errors));
    // Both files come from the same average, so point count and load factor must agree exactly,
    // while the load maximum may differ by rounding.
    EXPECT_EQ(access.getCurve()->getPointCount(), curve.getPointCount());
    EXPECT_EQ(access.getCurve()->getLoadFactor(), curve.getLoadFactor());
    EXPECT_NEAR(access.getCurve()->getMaxLoadInNewton(), curve.getMaxLoadInNewton(), 1e-15);

    // An existing evaluation file is replaced only when confirmed.
    test::writeFileBytes(dir / "avg.qvop", "kept");
    int asked = 0;
    // The comma expression counts the question and then refuses, so the test sees both that it was
    // asked once and that the old content stayed.
    logic.saveAverage(qvf, 3, nullptr, [&asked](const std::string&) { return ++asked, false; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test::readFileBytes(dir / "avg.qvop"), "kept");
    logic.saveAverage(qvf, 3, nullptr, [](const std::string&) { return true; });
    EXPECT_NE(test::readFileBytes(dir / "avg.qvop"), "kept");
}

} // namespace
} // namespace lamivex

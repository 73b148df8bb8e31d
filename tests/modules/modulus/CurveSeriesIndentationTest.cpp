/*
 * Saves series of curves to ini files held in memory and checks the sections written. An empty
 * series gives one section with a count of zero, binary mode leaves just the point count among a
 * curve's values, and text mode must give back the same numbers when loaded.
 */
#include "modules/modulus/CurveSeriesIndentation.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Row j holds 0.1 * (j + 1), 0.02 * (j + 1) and j, so the second row is 0.2, 0.04, 1. Columns
// differ, so a mix-up shows.
TQVLoadDepthTimeCurve curveOf(int aPoints)
{
    TQVLoadDepthTimeCurve curve;
    TCurveValues values(static_cast<std::size_t>(aPoints), TCurveRow{});
    for (int j = 0; j < aPoints; ++j) {
        TCurveRow& row = values[static_cast<std::size_t>(j)];
        row[0] = 0.1 * (j + 1);
        row[1] = 0.02 * (j + 1);
        row[2] = 1.0 * j;
    }
    curve.initCurve(values, TCurveFactors{});
    return curve;
}

TEST(CurveSeriesIndentation, EmptyBinaryAndTextSeries)
{
    auto ini = createMemoryIniFile();
    TCurveSeriesIndentation empty;
    empty.saveCurves("series", "curve", *ini);
    ini->setActiveSection("series");
    EXPECT_EQ(ini->readIntegerValue("curvecount", -1), 0);
    EXPECT_EQ(ini->getSectionNames(), TextList{"series"});

    TQVLoadDepthTimeCurve a = curveOf(3);
    TQVLoadDepthTimeCurve b = curveOf(5);
    TCurveSeriesIndentation series;
    series.addCurve(&a);
    series.addCurve(&b);
    EXPECT_TRUE(series.isBinarySave());
    auto binary = createMemoryIniFile();
    series.saveCurves("series", "curve", *binary);
    binary->setActiveSection("curve1");
    // Curve sections count from zero, so curve1 is the second curve with its five points.
    EXPECT_EQ(binary->getSectionValues(), TextList{"pointcount=5"});
    binary->setActiveSection("series");
    EXPECT_EQ(binary->readIntegerValue("curvecount", -1), 2);

    series.setSaveMode(false);
    auto text = createMemoryIniFile();
    series.saveCurves("series", "curve", *text);
    for (int i = 0; i < 2; ++i) {
        TQVLoadDepthTimeCurve back;
        ASSERT_TRUE(back.LoadValuesFromIniFile(*text, false, "curve" + std::to_string(i), "pointcount"));
        const TQVLoadDepthTimeCurve& original = i == 0 ? a : b;
        ASSERT_EQ(back.getPointCount(), original.getPointCount());
        for (int j = 0; j < back.getPointCount(); ++j)
            for (int c = 1; c <= 3; ++c)
                EXPECT_DOUBLE_EQ(back.getValue(j, c), original.getValue(j, c));
    }
    EXPECT_FALSE(text->valueExists("curve2"));
}

} // namespace
} // namespace lamivex

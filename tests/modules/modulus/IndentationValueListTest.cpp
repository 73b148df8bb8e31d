/*
 * Checks the table that lists indentation measurements with an average row and columns for the
 * deviation from the mean. The helper builds measurements from a hardness and a reduced modulus,
 * the list takes them in one container through setData, and cells are then compared as text.
 * Expected texts come either from the program's own formatters or, for percentages, from literals
 * after dotted has evened out the decimal separator.
 */
#include "modules/modulus/IndentationValueList.h"

#include "persistence/ValueFormatting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

// The texts below are written with "." whatever the program's separator.
std::string dotted(std::string aText)
{
    for (char& c : aText)
        if (c == ',')
            c = '.';
    return aText;
}

IMeasurementDataIndentationPtr measurement(const std::string& aName, double aHardness, double aReduced)
{
    auto data = std::make_shared<TMeasurementDataIndentation>(false);
    auto& result = data->getResultData();
    result.setFileName(aName);
    auto contact = std::make_shared<TContactData>();
    // The contact data derive hardness and radius from load and area.
    contact->setMaximumLoadInNewton(aHardness * 2.0 / 1000);
    contact->setAreaInSquareMicroMeter(2.0);
    result.setContactData(contact);
    auto emod = std::make_shared<TEffectiveReducedData>();
    // The reduced and effective parts are fetched and written right after this, so they have to be
    // created first.
    emod->createInnerClasses();
    emod->getReducedData()->setEmodInGPa(aReduced);
    // Twice the reduced value, so that a mix-up of the two columns shows: the averages are 110 and
    // 220.
    emod->getEffectiveData()->setEmodInGPa(2 * aReduced);
    result.setEmodData(emod);
    return data;
}

TEST(IndentationValueList, DeviationTexts)
{
    struct Case {
        double value, mean;
        const char* text;
    };
    // The deviation is relative to the signed mean: 12.5 against 10 gives 25 %, and -2 against -4
    // gives -50 % although -2 is the larger number. A zero mean gives zero instead of a division,
    // and equal values print a negative zero.
    const Case cases[] = {
        {12.5, 10.0, "25.00 %"}, {7.5, 10.0, "-25.00 %"},  {10.0, 10.0, "-0.00 %"},
        {3.0, 0.0, "0.00 %"},    {-2.0, -4.0, "-50.00 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dotted(deviationText(c.value, c.mean)), c.text) << c.value << " / " << c.mean;
}

TEST(IndentationValueList, WithoutMeasurementsOnlyHeadingsAndAZeroAverageRow)
{
    TListDetailDataIndentationCurve list;
    list.setData(std::make_shared<TMeasurementDataIndentationComplete>());
    // The heading row 0 is not counted, so one row means the average row at index 1. Columns
    // outside 0 to 11 give an empty text.
    EXPECT_EQ(list.getRowCount(), 1);
    EXPECT_EQ(list.getColumnCount(), 12);
    EXPECT_EQ(list.getRowStatus(), 3);
    EXPECT_EQ(list.getData(0, 0), "name");
    EXPECT_EQ(list.getData(0, 8), "red. E error");
    EXPECT_EQ(list.getData(0, 11), "pos y");
    EXPECT_EQ(list.getData(1, 0), "average");
    EXPECT_EQ(list.getData(1, 5), formatGigaPascalValue(0.0));
    EXPECT_EQ(list.getData(1, 6), "");
    EXPECT_EQ(list.getData(0, 12), "");
    EXPECT_EQ(list.getData(0, -1), "");
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(list.getAverage(c), 0.0);
}

TEST(IndentationValueList, RowsAveragesAndDeviations)
{
    // The values are chosen for round means: hardness (8 + 12 + 10) / 3 = 10 and reduced modulus
    // (100 + 100 + 130) / 3 = 110. The deviation of the third modulus is then 20 / 110, or 18.18
    // %.
    auto all = std::make_shared<TMeasurementDataIndentationComplete>();
    all->addSingleReportData(measurement("a.xml", 8.0, 100.0));
    all->addSingleReportData(measurement("b.xml", 12.0, 100.0));
    all->addSingleReportData(measurement("c.xml", 10.0, 130.0));
    TListDetailDataIndentationCurve list;
    list.setData(all);

    ASSERT_EQ(list.getRowCount(), 4);
    EXPECT_NEAR(list.getAverage(5), 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(list.getAverage(7), 110.0);
    EXPECT_DOUBLE_EQ(list.getAverage(9), 220.0);
    // The contact radius is that of a circle with the area of 2, the square root of area over pi.
    EXPECT_DOUBLE_EQ(list.getAverage(3), std::sqrt(2.0 / 3.141592653589793));
    EXPECT_EQ(list.getAverage(6), 0.0);
    EXPECT_EQ(list.getData(1, 0), "a.xml");
    EXPECT_EQ(list.getData(3, 0), "c.xml");
    EXPECT_EQ(list.getData(1, 5), formatGigaPascalValue(8.0));
    EXPECT_EQ(dotted(list.getData(1, 6)), "-20.00 %");
    EXPECT_EQ(dotted(list.getData(2, 6)), "20.00 %");
    EXPECT_EQ(dotted(list.getData(3, 8)), "18.18 %");
    EXPECT_EQ(list.getData(1, 4), formatAreaValue(2.0));
    EXPECT_EQ(list.getData(1, 3), formatLengthValue(list.getAverage(3)));
    EXPECT_EQ(list.getData(4, 0), "average");
    EXPECT_EQ(list.getData(4, 7), formatGigaPascalValue(110.0));
    EXPECT_EQ(list.getData(4, 8), "");
    EXPECT_EQ(list.getData(4, 10), "");
    EXPECT_EQ(list.getData(5, 0), "");
}

} // namespace
} // namespace lamivex

#include "views/fieldplot/FieldWrappers.h"

#include "FieldPlotTestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using test::makeField;

TEST(UserZoomedField, ZoomOfATwentyPointAxisShowsItsSubRange)
{
    auto inner = makeField(
        20, 3, 4, [](int x, int y, int z) { return 100.0 * x + 10 * y + z; }, 10, 0, 19, 0, 2, 0, 3);
    TQVFieldUserZoom zoom;
    zoom.initZoomedField(inner.get(), 2, 5, 1, 2, 0, 3);
    EXPECT_EQ(zoom.getXCount(), 4);
    EXPECT_EQ(zoom.getYCount(), 2);
    EXPECT_EQ(zoom.getZCount(), 4);
    EXPECT_DOUBLE_EQ(zoom.getXStart(), inner->getXValue(2));
    EXPECT_DOUBLE_EQ(zoom.getXEnd(), inner->getXValue(5));
    EXPECT_DOUBLE_EQ(zoom.getXValue(1), inner->getXValue(3));
    EXPECT_DOUBLE_EQ(zoom.getYValue(0), inner->getYValue(1));
    // Grid point (1, 1, 1) of the zoom is (3, 2, 1) of the field.
    EXPECT_DOUBLE_EQ(zoom.getValueFromRangeArray(1, 1, 1, 0, 10), 321);
    EXPECT_DOUBLE_EQ(zoom.getXZPlaneValue(0), inner->getXZPlaneValue(1));
    EXPECT_EQ(zoom.getXZPlaneCount(), 2);
    EXPECT_EQ(zoom.getYZPlaneCount(), 4);
    // Colours keep their meaning: the extremes are the whole field's.
    EXPECT_DOUBLE_EQ(zoom.getGlobalMaxValue(10), inner->getGlobalMaxValue(10));
    EXPECT_DOUBLE_EQ(zoom.getLocalMinValue(10, 0), inner->getLocalMinValue(10, 0));
    EXPECT_DOUBLE_EQ(zoom.getLocalMaxValue(10, 0), 2034);
    // Everything it does not change comes from the field.
    EXPECT_EQ(zoom.getUnitCaption(10), inner->getUnitCaption(10));
    EXPECT_EQ(zoom.getComponentShortNames(), inner->getComponentShortNames());
}

TEST(ScaledField, DividesCoordinatesAndValuesAndForwardsTheRest)
{
    auto inner = makeField(
        3, 1, 2, [](int x, int, int z) { return x * 10.0 + z; }, 10, 0, 4, 0, 0, 1, 3);
    TQVFieldScaledForView scaled;
    scaled.setInnerField(inner.get());
    scaled.setXAxisScaleFactor(2);
    scaled.setZAxisScaleFactor(0.5);
    scaled.setFieldValueScaleFactor(10);
    EXPECT_DOUBLE_EQ(scaled.getXEnd(), 2);
    EXPECT_DOUBLE_EQ(scaled.getXValue(1), 1);
    EXPECT_DOUBLE_EQ(scaled.getZStart(), 2);
    EXPECT_DOUBLE_EQ(scaled.getZValue(1), 6);
    EXPECT_DOUBLE_EQ(scaled.getValueFromRangeArray(3, 1, 2, 0, 10), 3.2);
    EXPECT_DOUBLE_EQ(scaled.getGlobalMaxValue(10), 3.2);
    EXPECT_DOUBLE_EQ(scaled.getLocalMinValue(10, 0), 1.1);
    // Counts, planes and units are the inner field's, not a default grid's.
    EXPECT_EQ(scaled.getXCount(), 3);
    EXPECT_EQ(scaled.getZCount(), 2);
    EXPECT_EQ(scaled.getXZPlaneCount(), 1);
    EXPECT_TRUE(scaled.xzPossible());
    EXPECT_EQ(scaled.getUnitExp(10), inner->getUnitExp(10));
}

TEST(ScaledField, WithoutInnerFieldAnswersAsAnEmptyField)
{
    TQVFieldScaledForView scaled;
    EXPECT_EQ(scaled.getXCount(), 1);
    EXPECT_DOUBLE_EQ(scaled.getValueFromRangeArray(1, 1, 1, 0, 10), 0);
}

} // namespace
} // namespace lamivex

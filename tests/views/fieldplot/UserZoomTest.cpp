/*
 * Checks the zoom by grid indexes, the coordinates read under the pointer, the depth zoom by mouse
 * and the axis scaling of the field plot. Small generated fields, plain lists and a fake parent
 * stand in for the real data and widgets. Zoom errors travel over the message bus, so a recorder
 * has to exist before the call whose error number is expected. Several tests lead one object
 * through a series of calls, because what a failed or ended action leaves behind is part of what
 * they check.
 */
#include "views/fieldplot/UserZoom.h"

#include "FieldPlotTestSupport.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "persistence/CalculationSetting.h"

#include <gtest/gtest.h>

#include <limits>

namespace lamivex {
namespace {

using test::makeField;

class RecordErrors {
public:
    // The handler captures this object, so the recorder has to stay where it was created while it
    // is subscribed.
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    // Declared after numbers and therefore destroyed first, so the subscription ends while the
    // vector still exists.
    ScopedSubscription fSub;
};

struct ZoomCase {
    // Index pairs in the order x start, x end, y start, y end, z start, z end. A pair is valid
    // when its start lies below its end.
    TZoomIndexes zoom;
    bool twoD;
    TPlaneKind plane;
    int error;
};

TEST(UserZoom, ChecksTheAxesInOrderAndSkipsTheNormalOfATwoDimensionalPlane)
{
    const ZoomCase cases[] = {
        {{0, 5, 0, 5, 0, 5}, false, TPlaneKind::xz, 0},
        {{5, 5, 3, 1, 0, 0}, false, TPlaneKind::xz, 1406}, // x first although y and z fail too
        {{0, 5, 3, 1, 0, 0}, false, TPlaneKind::xz, 1407},
        {{0, 5, 0, 5, 2, 2}, false, TPlaneKind::xz, 1408},
        {{0, 5, 0, 0, 0, 5}, true, TPlaneKind::xz, 0}, // one y point: normal to the xz plane
        {{0, 5, 0, 0, 0, 5}, false, TPlaneKind::xz, 1407},
        {{0, 0, 0, 5, 0, 5}, true, TPlaneKind::yz, 0},
        {{0, 5, 0, 5, 0, 0}, true, TPlaneKind::xy, 0},
        {{0, 5, 0, 0, 0, 5}, true, TPlaneKind::xy, 1407}, // a single-point axis in the plane
    };
    for (const ZoomCase& c : cases) {
        // A new recorder for each case, so the exact comparison also shows that no second error
        // follows the first.
        RecordErrors errors;
        EXPECT_EQ(checkZoomIndexes(c.zoom, c.twoD, c.plane), c.error);
        if (c.error)
            EXPECT_EQ(errors.numbers, std::vector<int>{c.error});
        else
            EXPECT_TRUE(errors.numbers.empty());
    }
}

class ItemList : public IStringItemList {
public:
    std::vector<std::string> items;
    int index = -1;
    void clearItems() override
    {
        // Clearing also drops the selection; adding an item leaves it alone.
        items.clear();
        index = -1;
    }
    void addItem(const std::string& text) override { items.push_back(text); }
    int getItemCount() const override { return static_cast<int>(items.size()); }
    std::string getItem(int i) const override { return items.at(static_cast<std::size_t>(i)); }
    void setItemIndex(int i) override { index = i; }
    int getItemIndex() const override { return index; }
};

TEST(UserZoom, ZoomInAndOutOverTheChoiceLists)
{
    auto f = makeField(
        20, 1, 6, [](int x, int, int z) { return x * 10.0 + z; }, 10, 0, 19, 0, 0, 0, 5);
    std::array<ItemList, 6> lists;
    // The lists are passed as start and end for x, then y, then z, so the odd positions hold the
    // end choices.
    TUserZoomLogic zoom({&lists[0], &lists[1], &lists[2], &lists[3], &lists[4], &lists[5]});
    zoom.initUserZoom(f.get());
    EXPECT_EQ(lists[0].items.size(), 20u);
    // The end lists start on the last point: 19 of 20 for x and 5 of 6 for z. The first view of
    // the choices thus covers the whole field.
    EXPECT_EQ(lists[1].index, 19);
    EXPECT_EQ(lists[2].items.size(), 1u); // one y point: one entry
    EXPECT_EQ(lists[5].index, 5);
    EXPECT_EQ(zoom.currentField(), f.get());

    RecordErrors errors;
    // The x start lies behind its end, hence 1406. The equal y indexes raise nothing because y is
    // normal to the xz plane.
    zoom.selectIndexes({5, 2, 0, 0, 0, 5});
    EXPECT_FALSE(zoom.takeZoom(TPlaneKind::xz));
    EXPECT_FALSE(zoom.isZoomed());
    EXPECT_EQ(errors.numbers, std::vector<int>{1406});

    zoom.selectIndexes({2, 5, 0, 0, 1, 3});
    ASSERT_TRUE(zoom.takeZoom(TPlaneKind::xz)); // y is normal to the plane
    IQVField* z = zoom.currentField();
    EXPECT_NE(z, f.get());
    // Both ends belong to the zoom: x indexes 2 to 5 give 4 points and z indexes 1 to 3 give 3.
    EXPECT_EQ(z->getXCount(), 4);
    EXPECT_EQ(z->getZCount(), 3);
    // The list indexes count from 0, the grid points from 1. The first zoomed point is therefore x
    // = 3, z = 2 of the full field, with the value 3 * 10 + 2 = 32.
    EXPECT_DOUBLE_EQ(z->getValueFromRangeArray(1, 1, 1, 0, 10), 32);
    // A failed zoom keeps the earlier one.
    zoom.selectIndexes({2, 5, 0, 0, 3, 3});
    EXPECT_FALSE(zoom.takeZoom(TPlaneKind::xz));
    EXPECT_EQ(zoom.currentField(), z);
    zoom.zoomOut();
    EXPECT_EQ(zoom.currentField(), f.get());
    // A new field ends zoom mode.
    ASSERT_TRUE((zoom.selectIndexes({0, 1, 0, 0, 0, 1}), zoom.takeZoom(TPlaneKind::xz)));
    // Handing over the very same field ends the zoom as well.
    zoom.initUserZoom(f.get());
    EXPECT_FALSE(zoom.isZoomed());
}

TEST(UserZoom, ChoiceTextsHoldOneEntryPerGridPoint)
{
    auto f = makeField(
        3, 1, 2, [](int, int, int) { return 0.0; }, 10, 0, 1000, 0, 0, 0, 0.5);
    EXPECT_EQ(zoomChoiceTexts(*f, 'x').size(), 3u);
    EXPECT_EQ(zoomChoiceTexts(*f, 'y').size(), 1u);
    const auto z = zoomChoiceTexts(*f, 'z');
    ASSERT_EQ(z.size(), 2u);
    // The depth ends at 0.5 micrometres, which is written in nanometres.
    EXPECT_NE(z[1].find("nm"), std::string::npos) << z[1];
}

TEST(PointerReadOut, CoordinateLinesHaveThreeDigitsAndAnSIPrefix)
{
    // The values are in micrometres, and the prefix follows the size: 1500 becomes 1.5 mm, 0.5
    // becomes 500 nm.
    const std::pair<double, const char*> cases[] = {
        {0.5, "x: 500 nm"}, {1500, "x: 1.5 mm"}, {123.456, "x: 123 \xC2\xB5m"}, {0, "x: 0 \xC2\xB5m"}};
    for (const auto& [v, text] : cases) {
        std::string expected = text;
        // The expected texts are written with a point, so it is replaced by the separator in use
        // before comparing.
        for (char& ch : expected)
            if (ch == '.')
                ch = getDecimalSeparator();
        EXPECT_EQ(coordinateLine("x: ", v), expected);
    }
}

TEST(PointerReadOut, PlainViewReadsTheGridPointUnderThePointer)
{
    auto f = makeField(
        11, 1, 6, [](int, int, int) { return 0.0; }, 10, 0, 10, 0, 0, 0, 5);
    TReadOutInput in;
    in.plane = TPlaneKind::xz;
    in.fieldWidth = 110;
    in.imageHeight = 60;
    in.positionText = "0";
    in.x = 35; // 35 * 11 div 110 = 3
    in.y = 25; // 25 * 6 div 60 = 2
    EXPECT_EQ(pointerReadOut(*f, in), "x: 3 \xC2\xB5m\n\ry: 0 \xC2\xB5m\n\rz: 2 \xC2\xB5m");
    // Past the last grid point the last one is read.
    in.x = 500;
    // The micro sign takes two bytes in UTF-8, so these 8 bytes end right behind it.
    EXPECT_EQ(pointerReadOut(*f, in).substr(0, 8), "x: 10 \xC2\xB5");
    // The yz plane of a field with one y point shows y start.
    in.plane = TPlaneKind::yz;
    in.x = 50;
    EXPECT_EQ(pointerReadOut(*f, in).substr(0, 17), "x: 0 \xC2\xB5m\n\ry: 0 \xC2\xB5");
}

TEST(DepthZoom, PickedRangeIsSwappedIntoTheRegionAndNeedsMovement)
{
    auto f = makeField(
        5, 1, 11, [](int, int, int) { return 0.0; }, 10, -2, 2, 0, 0, 0, 10);
    TDepthMapping map;
    map.zStart = 0;
    map.zEnd = 10;
    map.zCount = 11;
    map.imageHeight = 101;
    TDepthZoomRect rect;
    rect.enableZoomMode(true);
    // 101 rows over the depth 0 to 10 make 0.1 per row, so row 10 is depth 1.0 and row 5 is 0.5.
    EXPECT_EQ(rect.mouseDown(map, 10), test::withSeparatorCopy("zoom start: 1.000"));
    rect.mouseUp(map, 5);
    EXPECT_TRUE(rect.wasZoomed());
    // Dragging upwards leaves the start above the end. The picked values keep that order; the
    // region below gets them sorted as z1 = 0.5 and z2 = 1.0.
    EXPECT_GT(rect.getZoomStart(), rect.getZoomEnd());
    auto region = rect.getZoomedRegion(*f);
    EXPECT_EQ(region->getName(), "zoomed");
    EXPECT_EQ(region->getAccuracy(), 2);
    EXPECT_DOUBLE_EQ(region->getValue("z1", 1, 1), 0.5);
    EXPECT_DOUBLE_EQ(region->getValue("z2", 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(region->getValue("x1", 1, 1), -2);
    EXPECT_DOUBLE_EQ(region->getValue("xn", 1, 1), 5);
    // Pressing and releasing on the same row counts as a click and ends the zoomed state of the
    // earlier drag.
    rect.mouseDown(map, 7);
    rect.mouseUp(map, 7);
    EXPECT_FALSE(rect.wasZoomed());
    EXPECT_EQ(rect.mouseDown(map, -1), "");
}

TEST(DepthZoom, RowsOfADegenerateImageGiveTheStartDepth)
{
    TDepthMapping map;
    map.zStart = 1;
    map.zEnd = 3;
    map.zCount = 5;
    // With no rows or a single one there is no distance to spread the depth over.
    for (int h : {0, 1}) {
        map.imageHeight = h;
        EXPECT_DOUBLE_EQ(depthAtRow(map, 0), 1);
    }
    map.imageHeight = 61;
    map.indenterDrawn = true; // the field fills the lower 5/6
    EXPECT_DOUBLE_EQ(depthAtRow(map, 60), 3);
    // The strip takes 61 / 6, that is 10 rows. Row 10 is therefore the first field row and gives
    // the start depth.
    EXPECT_DOUBLE_EQ(depthAtRow(map, 10), 1);
}

class FakeScaleParent : public IScaleFieldForViewComponentParent {
public:
    std::vector<std::string> calls;
    void axisScaleFactorChanged() override { calls.push_back("axis"); }
    void fieldScaleFactorChanged() override { calls.push_back("field"); }
    double getActualContactRadius() override { return radius; }
    // A thickness of 0 stands for an unusable one, which must not become a scale factor.
    double getLayerThicknes(int) override { return 0; }
    double radius = 4;
};

TEST(ScaleComponent, FollowsTheContactRadiusAndTellsTheParent)
{
    TScaleFieldForViewComponentLogic logic;
    FakeScaleParent parent;
    logic.setScaleComponentParent(&parent);
    logic.setDynamicValues();
    EXPECT_DOUBLE_EQ(logic.getXAxisScaleFactor(), 1);
    logic.setUseContactRadiusForXAxis(true);
    logic.setUseThicknessForZAxis(true); // thickness 0 keeps the factor
    // Called again after the flags are set; this time the x factor is taken from the parent's
    // contact radius of 4.
    logic.setDynamicValues();
    EXPECT_DOUBLE_EQ(logic.getXAxisScaleFactor(), 4);
    EXPECT_DOUBLE_EQ(logic.getZAxisScaleFactor(), 1);
    EXPECT_EQ(logic.getXAxisCaption("x"), "x");
    logic.setXAxisCaption("x/a");
    // The own caption is used only once this flag is on; before that the caller's text comes back.
    logic.setUseXAxisCaption(true);
    EXPECT_EQ(logic.getXAxisCaption("x"), "x/a");
    // The argument picks the call: 1 reports a changed field factor, 0 a changed axis factor.
    logic.updateParent(1);
    logic.updateParent(0);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"field", "axis"}));
}

} // namespace
} // namespace lamivex

/*
 * Checks how field values are stored, and how wrapping fields present an inner field with other
 * columns than it has. The helpers fill the inner field with values that spell out their own x
 * index, y index and step, so a value read through a wrapper tells which inner point it came from.
 * The wrappers take ownership of that field and translate each request into its indexes. Point and
 * component indexes count from 1, steps from 0.
 */
#include "viewers/scene3d/DoralinFields.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace lamivex {
namespace {

// xn x yn x 2 points, steps 0 ... steps; component 1 = x index, component
// 2 = y index, component 16 = 100 + x index + 1000 * step.
std::unique_ptr<TQVField> indexField(int xn, int yn, int steps = 1)
{
    auto f = std::make_unique<TQVField>();
    // Coordinates run from 0 to n - 1 over n points, so neighbours are 1 apart and positions can
    // be compared with index offsets.
    f->init(makeRegionInputs(0, xn - 1, 0, yn - 1, 0, 1, xn, yn, 2));
    EXPECT_EQ(f->initField(steps), 0);
    for (int x = 1; x <= xn; ++x)
        for (int y = 1; y <= yn; ++y)
            for (int z = 1; z <= 2; ++z)
                for (int s = 0; s <= steps; ++s) {
                    f->setValue(x, y, z, s, 1, x);
                    f->setValue(x, y, z, s, 2, y);
                    // Adding 100 and the step's thousands makes each value name its origin: column
                    // 20 at step 1 reads 1120.
                    f->setValue(x, y, z, s, 16, 100 + x + 1000 * s);
                }
    return f;
}

std::unique_ptr<TQVFieldExtended> extendedField(int innerXn, int ownXn)
{
    auto e = std::make_unique<TQVFieldExtended>(indexField(innerXn, 1));
    // The wrapper has an x range of its own, which may differ from the inner field's number of
    // columns.
    e->setXSettings(0, ownXn - 1, ownXn);
    e->setXExtensionFac(9);
    return e;
}

TEST(DoralinFieldStore, ComponentFastestThenStepAndShortFileRefused)
{
    TQVFieldDataNew store;
    ASSERT_EQ(store.initField(28, 20, 1, 20, 3), 0);
    // The last argument of initField is the highest step, so 3 means four steps, 0 to 3.
    EXPECT_EQ(store.elementCount(), 28 * 20 * 1 * 20 * 4);
    EXPECT_EQ(store.flatIndex(1, 1, 1, 0, 1), 0);
    EXPECT_EQ(store.flatIndex(1, 1, 1, 1, 1), 28);
    // The next z lies one full block of 28 components times 4 steps further on, at 112.
    EXPECT_EQ(store.flatIndex(1, 1, 2, 0, 1), 28 * 4);

    test::TempDir dir;
    store.setValue(3, 1, 7, 2, 5, 1.25);
    store.writeValuesToFile(dir / "f.rdat");
    TQVFieldDataNew back;
    ASSERT_EQ(back.initField(28, 20, 1, 20, 3), 0);
    back.loadValuesFromFile(dir / "f.rdat");
    EXPECT_EQ(back.getValue(3, 1, 7, 2, 5), 1.25);

    const std::string bytes = test::readFileBytes(dir / "f.rdat");
    test::writeFileBytes(dir / "half.rdat", bytes.substr(0, bytes.size() / 2));
    // Marks the very last element, so a failed load that cleared or refilled the store would be
    // noticed.
    back.setValue(20, 1, 20, 3, 28, 7.0);
    EXPECT_THROW(back.loadValuesFromFile(dir / "half.rdat"), FieldValueFileError);
    EXPECT_EQ(back.getValue(20, 1, 20, 3, 28), 7.0);
    EXPECT_THROW((void)back.getValue(21, 1, 1, 0, 1), std::out_of_range);
}

TEST(DoralinExtendedField, OffsetsPerSubFrameAndParity)
{
    struct Case {
        int xn;
        std::vector<int> even;
        int subFrame, evenOffset, oddOffset;
    };
    const Case cases[] = {
        {20, {-80, -66, -52, -38, -24, -10, 4, 18, 32}, 3, -38, -10},
        {200, {-80, -49, -18, 13, 44, 75, 106, 137, 168}, 3, 13, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xn);
        auto e = extendedField(c.xn, c.xn);
        EXPECT_EQ(e->getSubIndexesEven(), c.even);
        // Odd steps use the even list in reverse. Sub frame 3 thus picks entry 3 for even steps
        // and entry 5 for odd ones: -38 and -10 with 20 columns.
        std::vector<int> odd(c.even.rbegin(), c.even.rend());
        EXPECT_EQ(e->getSubIndexesOdd(), odd);
        EXPECT_EQ(e->getSubFrame(), c.subFrame);
        EXPECT_EQ(e->getXOffset(0), c.evenOffset);
        EXPECT_EQ(e->getXOffset(1), c.oddOffset);
        // A step of -1 takes the even offset; it does not count as an odd step.
        EXPECT_EQ(e->getXOffset(-1), c.evenOffset);
        EXPECT_DOUBLE_EQ(e->getXCenterPosition(1), c.oddOffset * 1.0);
    }
}

TEST(DoralinExtendedField, ShowsInnerColumnsShiftedAndContinuesOnlyDisplacement)
{
    auto e = extendedField(20, 20);
    // Odd step, offset -10: inner columns 11 ... 19 at x = 1 ... 9.
    for (int x = 1; x <= 9; ++x) {
        // The inner column is x minus the offset: x = 1 with offset -10 reads column 11.
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 1, 1, 1), x + 10);
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 2, 1, 16), 1000 + 100 + x + 10);
    }
    for (int x = 10; x <= 20; ++x) {
        // Outside the inner columns component 1 is 0, while component 16 repeats the value of the
        // nearest edge column. x = 10 already counts as outside, although 10 + 10 would be the
        // inner column 20.
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 1, 1, 1), 0);
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 1, 1, 16), 1000 + 100 + 20) << "last inner column";
    }
    // Even step, offset -38: nothing of the inner field but component 16.
    for (int x = 1; x <= 20; ++x) {
        // x + 38 is at least 39, past the 20 inner columns for each x.
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 1, 0, 1), 0);
        EXPECT_EQ(e->getValueFromRangeArray(x, 1, 1, 0, 16), 100 + 20);
    }
    // A positive offset continues the first inner column to the left.
    auto wide = extendedField(200, 200);
    // With offset 13 the first inner column appears at x = 14, so x = 13 lies to its left and
    // takes its value, 100 + 1.
    EXPECT_EQ(wide->getValueFromRangeArray(13, 1, 1, 0, 16), 101);
    EXPECT_EQ(wide->getValueFromRangeArray(14, 1, 1, 0, 1), 1);
    EXPECT_EQ(wide->getValueFromRangeArray(13, 1, 1, 0, 1), 0);

    // Just the x axis is extended; the counts for y, z and steps are those of the inner field.
    EXPECT_EQ(e->getYCount(), 1);
    EXPECT_EQ(e->getZCount(), 2);
    EXPECT_EQ(e->getCalculatedAniLength(), 1);
}

TEST(DoralinWrappedFields, AccessorsAreChecked)
{
    auto e = extendedField(20, 20);
    TQVFieldMirror m(indexField(5, 4));
    TFieldForMeshAccess access(m);
    struct Case {
        int x, y, z, step, c;
    };
    // Each case breaks one index and keeps the others valid, so no other check can be the cause of
    // the exception.
    const Case bad[] = {{0, 1, 1, 0, 1}, {21, 1, 1, 0, 1}, {1, 2, 1, 0, 1}, {1, 1, 3, 0, 1},
                        {1, 1, 1, 2, 1}, {1, 1, 1, -1, 1}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 34}};
    for (const Case& c : bad) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z << "," << c.step << "," << c.c);
        EXPECT_THROW((void)e->getValueFromRangeArray(c.x, c.y, c.z, c.step, c.c), std::out_of_range);
    }
    // A 5 x 4 quarter mirrors to 9 x 7 points, so 10 and 8 are each one too far.
    EXPECT_THROW((void)access.getValue(10, 1, 1, 0, 1), std::out_of_range);
    EXPECT_THROW((void)access.getValue(1, 8, 1, 0, 1), std::out_of_range);
    EXPECT_THROW(TQVFieldExtended(nullptr), std::invalid_argument);
    // There are nine sub frames, 0 to 8.
    EXPECT_THROW(e->setSubFrame(9), std::out_of_range);
}

TEST(DoralinMirrorField, MirrorsAQuarterWithOneQuadrantEmpty)
{
    TQVFieldMirror m(indexField(5, 4));
    // The points on the mirror axes are shared by both halves, hence 2 * 5 - 1 = 9 columns and 2 *
    // 4 - 1 = 7 rows.
    EXPECT_EQ(m.getXCount(), 9);
    EXPECT_EQ(m.getYCount(), 7);
    EXPECT_DOUBLE_EQ(m.getXStart(), -4);
    EXPECT_DOUBLE_EQ(m.getXEnd(), 4);
    EXPECT_DOUBLE_EQ(m.getYStart(), -3);
    EXPECT_EQ(m.getZCount(), 2);
    EXPECT_EQ(m.getCalculatedAniLength(), 1);
    struct Case {
        int x, y;
        double innerX, innerY; // 0: the empty quadrant
    };
    // The centre is (5, 4), and the inner index is the distance from it plus 1: (9, 1) gives 4 + 1
    // = 5 and 3 + 1 = 4. Empty are the points with both x below 5 and y below 4; (5, 1) lies on
    // the axis and still has values.
    const Case cases[] = {{5, 4, 1, 1}, {1, 1, 0, 0}, {9, 1, 5, 4}, {4, 3, 0, 0}, {1, 7, 5, 4}, {5, 1, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(m.getValueFromRangeArray(c.x, c.y, 2, 1, 1), c.innerX);
        EXPECT_EQ(m.getValueFromRangeArray(c.x, c.y, 2, 1, 2), c.innerY);
    }
    TFieldForMeshAccess access(m);
    EXPECT_EQ(access.getValue(9, 7, 1, 0, 16), 105);
    EXPECT_EQ(access.getXCount(), 9);
    // getXValue counts from 0, unlike the indexes of getValue, so 0 is the first column at -4.
    EXPECT_DOUBLE_EQ(access.getXValue(0), -4);
}

TEST(DoralinOffset, ConstantWhateverThePoint)
{
    TOffset3DConstant o(-2.5);
    EXPECT_EQ(o.getOffset(1, 1, 1), -2.5);
    EXPECT_EQ(o.getOffset(-7, 1000, 3), -2.5);
}

} // namespace
} // namespace lamivex

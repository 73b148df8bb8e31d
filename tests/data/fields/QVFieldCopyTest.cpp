/*
 * Checks how fields are copied: transformations that fill a target from a source, scaling and
 * emptying of one component, and full copies with their metadata and extremes. Sources hold a
 * pattern computed from point, step and component, so a test can tell where a value must have come
 * from. Points and components count from 1, steps from 0. Reading can apply the Newton exponent
 * factor, which is set once for all fields, so the order of setting, copying and reading matters.
 */
#include "data/fields/NewtonExponentFactor.h"
#include "data/fields/QVField.h"

#include "FieldTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lamivex {
namespace {

using test::fillPattern;
using test::patternValue;

// A place in a field. The component is not part of it, because the transformations tested here
// move no value from one component to another.
struct Index {
    int x, y, z, s;
};

// Builds a field with points one unit apart, so 5 points run from 0 to 4. S is the last step
// index: S = 1 gives two steps. The check on initField is an EXPECT because an ASSERT needs a
// function that returns void.
std::unique_ptr<TQVField> makeField(int X, int Y, int Z, int S, int V = 2)
{
    auto f = std::make_unique<TQVField>(V);
    f->init(makeRegionInputs(0, X - 1.0, 0, Y - 1.0, 0, Z - 1.0, X, Y, Z));
    EXPECT_EQ(f->initField(S), 0);
    return f;
}

// Every transformation writes a target from a source filled with the value
// pattern; `from` maps a target index to the source index it must hold
// (nothing: the value must be 0, or `scale` times the target's own pattern).
TEST(QVFieldCopy, TransformationsMoveEveryValueToItsPlace)
{
    struct Case {
        const char* name;
        int sx, sy, sz, sS; // source counts and steps
        int tx, ty, tz, tS; // target counts and steps
        std::function<void(TQVField& target, const TQVField& source)> run;
        std::function<std::optional<Index>(Index t)> from;
    };
    const Case cases[] = {
        {"mirror x", 3, 2, 2, 1, 3, 2, 2, 1, [](TQVField& t, const TQVField& s) { t.copyAndMirrorX(s); },
         [](Index t) {
             // With 3 points, 1 and 3 change places and 2 stays: target 1 reads source 4 - 1 = 3.
             return std::optional<Index>({4 - t.x, t.y, t.z, t.s});
         }},
        {"mirror y", 3, 2, 2, 1, 3, 2, 2, 1, [](TQVField& t, const TQVField& s) { t.copyAndMirrorY(s); },
         [](Index t) {
             return std::optional<Index>({t.x, 3 - t.y, t.z, t.s});
         }},
        {"rotate 90", 3, 2, 1, 0, 2, 3, 1, 0, [](TQVField& t, const TQVField& s) { t.copyAndRotate90(s); },
         [](Index t) {
             // The target is 2 by 3 where the source is 3 by 2, so target (1, 3) takes source (3,
             // 1). The two indices are exchanged and neither axis is reversed.
             return std::optional<Index>({t.y, t.x, t.z, t.s});
         }},
        {"shift x by 2", 5, 2, 1, 1, 5, 2, 1, 1,
         [](TQVField& t, const TQVField& s) { t.copyAndShiftInX(s, 2); },
         [](Index t) {
             // Targets 1 to 3 take sources 3 to 5. Targets 4 and 5 would need sources 6 and 7,
             // which do not exist, and must read 0.
             return t.x <= 3 ? std::optional<Index>({t.x + 2, t.y, t.z, t.s}) : std::nullopt;
         }},
        {"shift x by 0", 5, 2, 1, 1, 5, 2, 1, 1,
         [](TQVField& t, const TQVField& s) { t.copyAndShiftInX(s, 0); },
         [](Index t) { return std::optional<Index>(t); }},
        {"shift y by 1", 2, 3, 2, 0, 2, 3, 2, 0,
         [](TQVField& t, const TQVField& s) { t.copyAndShiftInY(s, 1); },
         [](Index t) {
             return t.y <= 2 ? std::optional<Index>({t.x, t.y + 1, t.z, t.s}) : std::nullopt;
         }},
        {"one frame 1 -> 0", 2, 2, 2, 1, 2, 2, 2, 0,
         [](TQVField& t, const TQVField& s) { t.copyOneFrame(s, 1, 0); },
         [](Index t) {
             return std::optional<Index>({t.x, t.y, t.z, 1});
         }},
        {"append at 3", 2, 1, 2, 1, 2, 1, 2, 4,
         [](TQVField& t, const TQVField& s) { t.appendAnimation(s, 3); },
         [](Index t) {
             // The target has steps 0 to 4: steps 3 and 4 take source steps 0 and 1, and steps 0
             // to 2 stay 0.
             return t.s >= 3 ? std::optional<Index>({t.x, t.y, t.z, t.s - 3}) : std::nullopt;
         }},
    };
    for (const Case& k : cases) {
        auto source = makeField(k.sx, k.sy, k.sz, k.sS);
        fillPattern(*source);
        auto target = makeField(k.tx, k.ty, k.tz, k.tS);
        k.run(*target, *source);
        for (int x = 1; x <= k.tx; ++x)
            for (int y = 1; y <= k.ty; ++y)
                for (int z = 1; z <= k.tz; ++z)
                    for (int s = 0; s <= k.tS; ++s)
                        for (int c = 1; c <= 2; ++c) {
                            const auto src = k.from({x, y, z, s});
                            const double expected =
                                src ? patternValue(src->x, src->y, src->z, src->s, c) : 0.0;
                            ASSERT_EQ(target->getValueFromRangeArray(x, y, z, s, c), expected)
                                << k.name << " at " << x << "," << y << "," << z << " s" << s << " c" << c;
                        }
    }
}

TEST(QVFieldCopy, ScaleAndEmptyTouchOneComponent)
{
    auto f = makeField(2, 2, 1, 1, 28);
    fillPattern(*f);
    setNewtonExponentFactor(10); // scales the stored values, not the values as read
    f->scaleFieldComp(10, 2);
    f->emptyFieldComp(3);
    // Back to 1 before reading, so that the stored values are compared: had the scaling worked on
    // values as read, the 10 would now be left in component 10.
    setNewtonExponentFactor(1);
    for (int s = 0; s <= 1; ++s) {
        EXPECT_EQ(f->getValueFromRangeArray(2, 1, 1, s, 10), 2 * patternValue(2, 1, 1, s, 10));
        EXPECT_EQ(f->getValueFromRangeArray(2, 2, 1, s, 3), 0);
        EXPECT_EQ(f->getValueFromRangeArray(2, 2, 1, s, 9), patternValue(2, 2, 1, s, 9));
    }
}

TEST(QVFieldCopy, CopyCarriesStoredValuesAndMetadata)
{
    TQVField f(28);
    f.init(makeRegionInputs(-2, 2, 0, 1, 0, 3, 5, 2, 3));
    f.setZValues({0, 0.5, 3});
    // Five x points have their centre at point 3, so under x symmetry point 4 mirrors point 2 (6 -
    // 4).
    f.setXYSymmetry(true, false);
    ASSERT_EQ(f.initField(1), 0);
    fillPattern(f);
    f.setFieldExtension("xz");
    f.changeUnitType(17, 5);

    setNewtonExponentFactor(10);
    IQVFieldPtr copied = f.copy();
    auto& c = dynamic_cast<TQVField&>(*copied);
    EXPECT_FALSE(c.isXSymmetric());
    // Mirrored halves written out in full; the factor applied once, on reading.
    for (int x = 1; x <= 5; ++x)
        for (int z = 1; z <= 3; ++z)
            EXPECT_EQ(c.getStoredValueFromRangeArray(x, 2, z, 1, 1),
                      f.getStoredValueFromRangeArray(x, 2, z, 1, 1));
    EXPECT_EQ(c.getStoredValueFromRangeArray(4, 1, 2, 0, 1), c.getStoredValueFromRangeArray(2, 1, 2, 0, 1));
    // A stored 3 must read as 30 here. If the copy had stored its values with the factor already
    // in them, it would read as 300.
    EXPECT_EQ(c.getValueFromRangeArray(4, 1, 2, 0, 1), 10 * f.getStoredValueFromRangeArray(4, 1, 2, 0, 1));
    EXPECT_EQ(c.getValueFromRangeArray(4, 1, 2, 0, 17), 100 * f.getStoredValueFromRangeArray(4, 1, 2, 0, 17));
    EXPECT_FALSE(c.isZRangeConstant());
    EXPECT_EQ(c.getZValue(1), 0.5);
    EXPECT_EQ(c.getFieldExtension(), "xz");
    EXPECT_EQ(c.getUnitType(17), 5);
    EXPECT_EQ(c.getCalculatedAniLength(), 1);
    EXPECT_EQ(c.getRangeValues(), f.getRangeValues());

    IQVFieldPtr empty = f.copyWithoutData();
    EXPECT_EQ(empty->getXCount(), 1);
    EXPECT_EQ(empty->getValueCount(), 28);
}

// A plain field's copy reads every value as the original and comes with its
// extremes, which then follow the copy's own values.
TEST(QVFieldCopy, PlainCopyReadsAsTheOriginalAndKeepsItsExtremes)
{
    setNewtonExponentFactor(10);
    TQVField f(28);
    f.init(makeRegionInputs(-2, 2, 0, 1, 0, 3, 4, 2, 3));
    ASSERT_EQ(f.initField(1), 0);
    fillPattern(f);
    f.changeUnitType(17, 5);
    // Gives the original valid extremes before it is copied; those of the copy are compared below
    // without a scan of its own.
    f.FindMinMaxForRangeArray();

    IQVFieldPtr copied = f.copy();
    auto& c = dynamic_cast<TQVField&>(*copied);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 3; ++z)
                for (int s = 0; s <= 1; ++s)
                    for (int k = 1; k <= kFieldComponentCount; ++k)
                        ASSERT_EQ(c.getValueFromRangeArray(x, y, z, s, k),
                                  f.getValueFromRangeArray(x, y, z, s, k))
                            << x << y << z << s << " " << k;
    for (int k = 1; k <= kFieldComponentCount; ++k) {
        EXPECT_EQ(c.getGlobalMaxValue(k), f.getGlobalMaxValue(k)) << k;
        EXPECT_EQ(c.getGlobalMinValue(k), f.getGlobalMinValue(k)) << k;
        EXPECT_EQ(c.getLocalMaxValue(k, 1), f.getLocalMaxValue(k, 1)) << k;
        EXPECT_EQ(c.getLocalMinValue(k, 0), f.getLocalMinValue(k, 0)) << k;
    }
    // The 1e9 goes into the copy alone. The new maximum is compared with the value as read, since
    // the factor may apply to it, and the original's maximum must not follow.
    c.setValue(1, 1, 1, 0, 3, 1e9);
    c.FindMinMaxForRangeArray();
    EXPECT_EQ(c.getGlobalMaxValue(3), c.getValueFromRangeArray(1, 1, 1, 0, 3));
    EXPECT_LT(f.getGlobalMaxValue(3), 1e9);

    // Extremes that no longer hold are found again for the copy.
    f.setValue(2, 1, 1, 1, 4, -1e9);
    // The original was last scanned before the -1e9 was set, so a copy that simply took over those
    // extremes would miss it.
    IQVFieldPtr second = f.copy();
    second->FindMinMaxForRangeArray();
    EXPECT_EQ(second->getGlobalMinValue(4), f.getValueFromRangeArray(2, 1, 1, 1, 4));
    setNewtonExponentFactor(1);
}

} // namespace
} // namespace lamivex

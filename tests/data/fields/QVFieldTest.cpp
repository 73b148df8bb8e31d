/*
 * Exercises the grid field over its whole use: init sets the axis ranges and point counts,
 * initField sizes the value store for steps 0 to S, setValue writes stored components and the read
 * methods return them scaled or derived. Grid points, components and index x, y, z count from 1,
 * while steps and the axis lookups such as getXValue count from 0. The Newton exponent factor
 * lives outside the field objects, so a test that changes it changes what any field reads
 * afterwards. Bulk reads, plane views and extremes are checked against single point reads or known
 * pattern values.
 */
#include "data/fields/QVField.h"
#include "data/fields/NewtonExponentFactor.h"

#include "FieldTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace lamivex {
namespace {

using test::fillPattern;
using test::patternValue;

TEST(QVField, NewFieldAnswersDefaultsForEveryComponent)
{
    TQVField f;
    EXPECT_EQ(f.getXCount(), 1);
    EXPECT_EQ(f.getYCount(), 1);
    EXPECT_EQ(f.getZCount(), 1);
    EXPECT_EQ(f.getDimension(), 0);
    EXPECT_EQ(f.getFieldType(), 0);
    EXPECT_EQ(f.getXAxisCaption() + f.getYAxisCaption() + f.getZAxisCaption(), "xyz");
    EXPECT_EQ(f.getZAxisUnit(), "\u00B5m");
    // A field that was never given a range is one point with one step, so these reads are in range
    // and find zero in the derived components 29 to 33 too.
    for (int c = 1; c <= 33; ++c)
        EXPECT_EQ(f.getValueFromRangeArray(1, 1, 1, 0, c), 0.0) << c;
    // The names are a list counted from 0 while components count from 1: entry 9 names component
    // 10 and entry 29 names component 30. The size is asserted first because the next lines index
    // into the list.
    ASSERT_EQ(f.getComponentNames().size(), 33u);
    EXPECT_EQ(f.getComponentNames()[9], "von Mises stress");
    EXPECT_EQ(f.getComponentShortNames()[29], "2nd stress deviator inv.");

    struct UnitCase {
        int c;
        const char* caption;
        int exp;
        int scale;
        bool sign;
    };
    // The scale exponent follows the power of the unit: 3 for Pa, 6 for its square, 9 for its
    // cube. Component 0 does not exist and answers an empty caption with zero exponents, yet still
    // reports a sign.
    const UnitCase cases[] = {
        {1, "Pa", 12, 3, true},        {8, "Pa\u00B2", 12, 6, true}, {9, "Pa\u00B3", 12, 9, true},
        {14, "m", -6, 3, true},        {17, "", 0, 3, false},        {23, "J", -6, 3, true},
        {30, "Pa\u00B2", 12, 6, true}, {33, "", 0, 3, false},        {0, "", 0, 0, true}};
    for (const UnitCase& u : cases) {
        EXPECT_EQ(f.getUnitCaption(u.c), u.caption) << u.c;
        EXPECT_EQ(f.getUnitExp(u.c), u.exp) << u.c;
        EXPECT_EQ(f.getScaleExp(u.c), u.scale) << u.c;
        EXPECT_EQ(f.withUnitSign(u.c), u.sign) << u.c;
    }
}

TEST(QVField, AxesAreUniformOrExplicit)
{
    TQVField f;
    // The arguments are start and end for x, y and z, followed by the three point counts, here 20,
    // 1 and 3.
    f.init(makeRegionInputs(-5, 5, 0, 0, 0, 2, 20, 1, 3));
    EXPECT_EQ(f.getXValue(0), -5);
    EXPECT_EQ(f.getXValue(19), 5);
    // Twenty points leave 19 intervals, so the step is 10 / 19 = 0.526..., and the second point
    // lies at -5 + 0.526... = -4.473...
    EXPECT_NEAR(f.getXValue(1), -4.473684210526316, 1e-12);
    EXPECT_EQ(f.getYValue(7), 0); // one point: always the start
    // Only axes with more than one point count: x has 20 and z has 3, y has one, which makes 2.
    EXPECT_EQ(f.getDimension(), 2);
    // The explicit list keeps the start 0, the end 2 and the count 3 but moves the middle point
    // from 1 to 0.5. That is why the range values below still equal the original inputs although
    // the spacing is no longer constant.
    f.setZValues({0, 0.5, 2});
    EXPECT_FALSE(f.isZRangeConstant());
    EXPECT_EQ(f.getZValue(1), 0.5);
    EXPECT_EQ(f.getZEnd(), 2);
    EXPECT_EQ(f.getRangeValues(), makeRegionInputs(-5, 5, 0, 0, 0, 2, 20, 1, 3));
}

TEST(QVField, SymmetryMirrorsWritesAndReads)
{
    TQVField f;
    f.init(makeRegionInputs(-2, 2, -1.5, 1.5, 0, 1, 5, 4, 1));
    // Both ranges are centred on zero, which the symmetry needs. It is set after init, which
    // supplies the ranges, and before initField sizes the store.
    f.setXYSymmetry(true, true);
    ASSERT_TRUE(f.isXSymmetric());
    ASSERT_TRUE(f.isYSymmetric());
    ASSERT_EQ(f.initField(0), 0);
    // With five x points the pairs are 1 and 5, 2 and 4, and 3 with itself, so this write at x = 4
    // must also be what x = 2 reads.
    f.setValue(4, 1, 1, 0, 1, 7.0);
    EXPECT_EQ(f.getValueFromRangeArray(2, 1, 1, 0, 1), 7.0);
    EXPECT_EQ(f.getValueFromRangeArray(4, 4, 1, 0, 1), 7.0); // y map 1,2,2,1
    // Here x = 3 is the centre and maps to itself, so only y is mirrored: 3 becomes 2.
    f.setValue(3, 3, 1, 0, 2, 5.0);
    EXPECT_EQ(f.getValueFromRangeArray(3, 2, 1, 0, 2), 5.0);

    // calcThisPoint: the centre line of the odd axis is its own mirror and is calculated.
    struct Case {
        int x, y;
        bool expected;
    };
    // A point needs calculating when neither index lies in the mirrored half. x = 4 repeats x = 2
    // and y = 3 repeats y = 2, so those two cases are skipped by a calculation loop.
    const Case cases[] = {{1, 1, true}, {3, 1, true}, {4, 1, false}, {2, 2, true}, {2, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(f.calcThisPoint(c.x, c.y, 1), c.expected) << c.x << "," << c.y;

    // setXYSymmetry needs start = -end.
    TQVField g;
    g.init(makeRegionInputs(0, 2, -1, 1, 0, 0, 3, 3, 1));
    // Each axis is judged on its own: x runs from 0 to 2 and is refused, y runs from -1 to 1 and
    // is accepted, although both were asked for in one call.
    g.setXYSymmetry(true, true);
    EXPECT_FALSE(g.isXSymmetric());
    EXPECT_TRUE(g.isYSymmetric());
}

// The mark lets a caller tell whether values it read earlier still hold: equal marks mean equal
// reads, and an empty mark means the field cannot promise that.
TEST(QVField, ValuesMarkChangesWithTheValuesAndIsMissingWhereReadsCannotBeTold)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 3, 2, 2));
    ASSERT_EQ(f.initField(0), 0);
    const auto sized = f.valuesMark();
    ASSERT_TRUE(sized);
    EXPECT_EQ(f.valuesMark(), sized);
    EXPECT_EQ(f.getValueFromRangeArray(2, 1, 2, 0, 14), 0.0);
    EXPECT_EQ(f.valuesMark(), sized); // reading changes nothing
    f.setValue(2, 1, 2, 0, 14, 0.5);
    const auto written = f.valuesMark();
    ASSERT_TRUE(written);
    EXPECT_NE(written, sized);
    const double factor = getNewtonExponentFactor();
    setNewtonExponentFactor(factor * 10);
    // The factor is part of the mark because it changes what a read returns, even though no stored
    // value was touched.
    EXPECT_NE(f.valuesMark(), written);
    setNewtonExponentFactor(factor);
    // Going back to the old factor restores the old mark, so the mark describes a state and does
    // not merely count changes.
    EXPECT_EQ(f.valuesMark(), written);
    ASSERT_EQ(f.initField(0), 0);
    // Sizing again with the same counts still gives a new mark, since the stored values were
    // replaced.
    EXPECT_NE(f.valuesMark(), written); // sized again

    // Mirrored indexes, and a field kind of its own.
    TQVField mirrored;
    mirrored.init(makeRegionInputs(-2, 2, -1.5, 1.5, 0, 1, 5, 4, 1));
    mirrored.setXYSymmetry(true, true);
    ASSERT_EQ(mirrored.initField(0), 0);
    EXPECT_FALSE(mirrored.valuesMark());
    // This type overrides nothing and still gets no mark. A derived kind could answer reads its
    // own way, so the mark is withheld by type and not by what the type really changes.
    struct OwnKind : TQVField {};
    OwnKind own;
    ASSERT_EQ(own.initField(0), 0);
    EXPECT_FALSE(own.valuesMark());
}

TEST(QVField, DerivedComponentsComeFromStoredOnes)
{
    TQVField f;
    ASSERT_EQ(f.initField(0), 0);
    // Components 18 to 20 stay zero, which reduces component 32 to component 17 and component 33
    // to a third of it.
    f.setValue(1, 1, 1, 0, 17, 0.001);
    f.setValue(1, 1, 1, 0, 7, -3);
    f.setValue(1, 1, 1, 0, 8, 2);
    f.setValue(1, 1, 1, 0, 9, 0.5);
    f.setValue(1, 1, 1, 0, 10, 6);
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 32), 0.001);
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 33), 0.001 / 3);
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 29), -1);
    // Component 30 comes from component 10 as its square over 3: 36 / 3 = 12.
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 30), 12);
    // With a, b and c in components 7, 8 and 9 the result is 2/27 a³ - a b / 3 + c, here -2 + 2 +
    // 0.5 = 0.5. The negative a makes the middle term positive.
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 31), 2.0 / 27 * -27 + 3 * 2 / 3.0 + 0.5);
    f.setValue(1, 1, 1, 0, 20, 0.001);
    // The differences of components 17 to 19 give 2e-6 and component 20 adds 6 times its square,
    // 6e-6. Half the sum is 4e-6, whose root is 0.002.
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 32), std::sqrt((2e-6 + 6e-6) / 2));
}

TEST(QVField, NewtonExponentFactorScalesOnRead)
{
    TQVField f;
    ASSERT_EQ(f.initField(0), 0);
    // Components 1 to 28 are the stored ones. 29 to 33 are computed from them on reading and are
    // not written here.
    for (int c = 1; c <= 28; ++c)
        f.setValue(1, 1, 1, 0, c, 2.0);
    struct Case {
        double factor;
        int c;
        double expected;
    };
    // Some components scale with the factor and others with its square: at 100, component 1 goes
    // from 2 to 200 and component 17 to 20000. Derived components carry the scaling too, as 29 and
    // 33 show. The case with factor 0 leaves the value at 2 and does not turn it into zero.
    const Case cases[] = {
        {1, 1, 2},      {0, 17, 2},     {100, 1, 200},  {100, 16, 200},           {100, 17, 2e4},
        {100, 22, 2e4}, {100, 23, 200}, {100, 26, 2e4}, {100, 29, 2.0 / 3 * 1e4}, {100, 33, 2e4}};
    for (const Case& k : cases) {
        setNewtonExponentFactor(k.factor);
        EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 1, 1, 0, k.c), k.expected) << k.factor << " c" << k.c;
        // The stored value stays 2 under each factor. Scaling happens on reading only, which is
        // why one fill serves all cases.
        EXPECT_EQ(f.getStoredValueFromRangeArray(1, 1, 1, 0, 1), 2.0);
    }
}

// Several components of a plane read at once, stored, scaled and derived
// ones mixed, as each read alone point by point.
TEST(QVField, ComponentPlanesReadTogetherAsPointByPoint)
{
    // A factor other than 1 makes the scaled components differ from their stored values, so a bulk
    // read that forgot the scaling would show.
    setNewtonExponentFactor(100);
    TQVField f(28);
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 3, 4, 5));
    ASSERT_EQ(f.initField(2), 0);
    fillPattern(f);
    // The order is deliberately not ascending: plane i must hold components[i], whatever order the
    // field reads them in.
    const int components[] = {10, 1, 30, 17, 2};
    auto expectPointByPoint = [&](const TQVField& field, const char* when) {
        for (int x = 1; x <= field.getXCount(); ++x)
            for (int s : {0, 2}) {
                // The vectors are passed in empty, and the call has to size each to 4 * 5 = 20
                // values.
                std::vector<double> planes[std::size(components)];
                field.readComponentPlanes(x, 4, 5, s, components, std::size(components), planes);
                for (std::size_t i = 0; i < std::size(components); ++i) {
                    ASSERT_EQ(planes[i].size(), 20u);
                    std::vector<double> one;
                    field.readComponentPlane(x, 4, 5, s, components[i], one);
                    EXPECT_EQ(one, planes[i]) << when;
                    // Within a plane z runs fastest, so point (y, z) sits at (y - 1) * 5 + z - 1.
                    // For example y = 3, z = 4 is entry 13.
                    std::size_t k = 0;
                    for (int y = 1; y <= 4; ++y)
                        for (int z = 1; z <= 5; ++z, ++k)
                            EXPECT_EQ(planes[i][k], field.getValueFromRangeArray(x, y, z, s, components[i]))
                                << when << " " << x << " " << s << " c" << components[i] << " " << y << z;
                }
            }
    };
    expectPointByPoint(f, "first read");
    // The second pass must match as well when the field answers from planes it decoded during the
    // first.
    expectPointByPoint(f, "read again");
    // Reads after a change see it, whether or not its plane was read before.
    f.setValue(2, 3, 4, 2, 10, -7.5);
    // This write touches another x, step and component than the one above, so both an update of
    // one plane and the independence of the others are covered.
    f.setValue(3, 1, 1, 0, 1, 0.25);
    expectPointByPoint(f, "after a change");
    // Nothing stored changes here, so planes that were scaled with the old factor must not be
    // handed out again.
    setNewtonExponentFactor(1);
    expectPointByPoint(f, "with another factor");
    ASSERT_EQ(f.initField(2), 0);
    expectPointByPoint(f, "after sizing");

    // Mirrored halves read through their index maps.
    TQVField m(28);
    m.init(makeRegionInputs(-1, 1, -1, 1, 0, 1, 3, 4, 5));
    m.setXYSymmetry(true, true);
    ASSERT_EQ(m.initField(2), 0);
    fillPattern(m);
    expectPointByPoint(m, "mirrored");
}

// A field kind that answers its reads from elsewhere.
class TShiftedField : public TQVField {
public:
    using TQVField::TQVField;
    // The added 0.5 reveals bulk reads that go straight to the store: they would miss it, while
    // those that go through this virtual method include it.
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return TQVField::getValueFromRangeArray(x, y, z, s, c) + 0.5;
    }
};

// A column along z read at once, stored, scaled and derived components, in
// and beyond the field, also by a kind that answers reads its own way: as
// each point read alone.
TEST(QVField, ComponentZLinesReadAsPointByPoint)
{
    setNewtonExponentFactor(100);
    TQVField plain(28);
    TShiftedField shifted(28);
    // The cast gives both list entries the type TQVField*, without which the loop could not deduce
    // one element type.
    for (TQVField* f : {&plain, static_cast<TQVField*>(&shifted)}) {
        f->init(makeRegionInputs(0, 1, 0, 1, 0, 1, 3, 4, 5));
        ASSERT_EQ(f->initField(2), 0);
        fillPattern(*f);
    }
    for (const TQVField* f : {static_cast<const TQVField*>(&plain), static_cast<const TQVField*>(&shifted)})
        for (int c : {10, 1, 30, 17, 2})
            for (int x : {1, 3})
                for (int y : {1, 4})
                    for (int s : {0, 2})
                        for (int count : {5, 2}) {
                            // The caller provides the memory and it holds exactly count values. A
                            // count of 2 on five z points reads only the start of the column.
                            std::vector<double> line(static_cast<std::size_t>(count));
                            f->readComponentZLine(x, y, s, c, count, line.data());
                            for (int z = 1; z <= count; ++z)
                                EXPECT_EQ(line[static_cast<std::size_t>(z - 1)],
                                          f->getValueFromRangeArray(x, y, z, s, c))
                                    << (f == static_cast<const TQVField*>(&plain) ? "plain" : "shifted")
                                    << " c" << c << " " << x << y << z << " s" << s;
                        }
    // The factor outlives this test's fields, so it is put back to 1 to keep later reads unscaled.
    setNewtonExponentFactor(1);
}

// A plain field hands out its decoded planes themselves where they are what
// readComponentPlanes reads; for scaled or derived components, planes in
// another order or size and other field kinds it hands out none.
TEST(QVField, ComponentPlaneViewsAreThePlanesReadOrNone)
{
    // Symmetry has to be set before initField, and the fill comes last because sizing replaces the
    // values.
    auto makeField = [](TQVField& f, bool xMirrored, bool yMirrored) {
        f.init(makeRegionInputs(-1, 1, -1, 1, 0, 1, 3, 4, 5));
        f.setXYSymmetry(xMirrored, yMirrored);
        ASSERT_EQ(f.initField(2), 0);
        fillPattern(f);
    };
    TQVField plain(28), xMirrored(28), yMirrored(28);
    TShiftedField shifted(28);
    makeField(plain, false, false);
    makeField(xMirrored, true, false);
    makeField(yMirrored, false, true);
    makeField(shifted, false, false);
    // Component 10 is asked for twice, so repeated components must each get a valid view.
    const int stored[] = {10, 1, 2, 10};
    // Mirroring x still qualifies, since it only selects another whole plane. Mirroring y
    // rearranges values within the plane and is among the refused cases below.
    for (const TQVField* f : {&plain, &xMirrored})
        for (int x = 1; x <= 3; ++x)
            for (int s : {0, 2}) {
                const double* views[std::size(stored)] = {};
                // The views are bare pointers. The shared pointers in keep own the memory, so they
                // must live at least as long as the views are read.
                std::vector<std::shared_ptr<const double[]>> keep;
                ASSERT_TRUE(f->viewComponentPlanes(x, 4, 5, s, stored, std::size(stored), views, keep));
                std::vector<double> planes[std::size(stored)];
                f->readComponentPlanes(x, 4, 5, s, stored, std::size(stored), planes);
                for (std::size_t i = 0; i < std::size(stored); ++i)
                    EXPECT_EQ(std::vector<double>(views[i], views[i] + 20), planes[i])
                        << (f == &plain ? "plain" : "x mirrored") << " x" << x << " s" << s << " c"
                        << stored[i];
            }

    struct Case {
        const char* what;
        const TQVField* field;
        int x, yCount, zCount, s, c;
        double factor;
    };
    // Each case departs in one point from a request that would succeed, so the refusal can be
    // pinned on that point. The valid ranges are x 1 to 3 and steps 0 to 2, which puts x = 4 and
    // step 3 just outside.
    const Case refused[] = {
        {"derived component", &plain, 1, 4, 5, 0, 30, 1}, {"scaled component", &plain, 1, 4, 5, 0, 1, 100},
        {"y mirrored", &yMirrored, 1, 4, 5, 0, 1, 1},     {"another kind", &shifted, 1, 4, 5, 0, 1, 1},
        {"another plane size", &plain, 1, 3, 5, 0, 1, 1}, {"x outside", &plain, 4, 4, 5, 0, 1, 1},
        {"step outside", &plain, 1, 4, 5, 3, 1, 1},
    };
    for (const Case& k : refused) {
        setNewtonExponentFactor(k.factor);
        const double* view = nullptr;
        std::vector<std::shared_ptr<const double[]>> keep;
        EXPECT_FALSE(k.field->viewComponentPlanes(k.x, k.yCount, k.zCount, k.s, &k.c, 1, &view, keep))
            << k.what;
        // A refusal must not leave planes behind in keep, so the caller can fall back to
        // readComponentPlanes with nothing to undo.
        EXPECT_TRUE(keep.empty()) << k.what;
    }
    setNewtonExponentFactor(1);

    // A plane handed out stays readable after the values change; the next
    // view shows the change.
    const int one = 1;
    const double* before = nullptr;
    std::vector<std::shared_ptr<const double[]>> keep;
    ASSERT_TRUE(plain.viewComponentPlanes(2, 4, 5, 0, &one, 1, &before, keep));
    // The value is copied out because the check after the write has to compare against the number,
    // not against the same memory.
    const double old = before[0];
    plain.setValue(2, 1, 1, 0, 1, old + 1);
    // The field must not write into a plane it has handed out. The old plane keeps its values for
    // as long as keep holds it.
    EXPECT_EQ(before[0], old);
    const double* after = nullptr;
    ASSERT_TRUE(plain.viewComponentPlanes(2, 4, 5, 0, &one, 1, &after, keep));
    EXPECT_EQ(after[0], old + 1);
}

TEST(QVField, InterpolatesAtNodesMidpointsAndOutside)
{
    TQVField f(1);
    f.init(makeRegionInputs(-1, 1, 0, 2, 0, 4, 3, 2, 2));
    ASSERT_EQ(f.initField(0), 0);
    // value = 10 x + 100 y + 1000 z on the coordinates: trilinear is exact.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 2; ++z)
                f.setValue(x, y, z, 0, 1,
                           10 * f.getXValue(x - 1) + 100 * f.getYValue(y - 1) + 1000 * f.getZValue(z - 1));
    struct Case {
        double x, y, z, expected;
    };
    // Positions outside the grid are clamped axis by axis: (-7, -1, -3) reads as (-1, 0, 0) and
    // gives -10. Inside, (0.5, 1, 2) gives 5 + 100 + 2000 = 2105.
    const Case cases[] = {{-1, 0, 0, -10},   {1, 2, 4, 4210},   {0, 2, 0, 200},  {-0.5, 0, 0, -5},
                          {0.5, 1, 2, 2105}, {-7, -1, -3, -10}, {9, 5, 8, 4210}, {0.25, 0.5, 1, 1052.5}};
    for (const Case& c : cases)
        EXPECT_NEAR(f.getValueFromRangeArrayForPos(c.x, c.y, c.z, 0, 1), c.expected, 1e-9)
            << c.x << " " << c.y << " " << c.z;

    // On explicit coordinates the cell is found among them.
    TQVField g(1);
    g.init(makeRegionInputs(0, 4, 0, 0, 0, 0, 3, 1, 1));
    // Position 2 now lies a third of the way from 1 to 4, so the value is 10 + 30 / 3 = 20. With
    // the even spacing 0, 2, 4 it would fall on the second point and give 10.
    g.setXValues({0, 1, 4});
    ASSERT_EQ(g.initField(0), 0);
    for (int x = 1; x <= 3; ++x)
        g.setValue(x, 1, 1, 0, 1, 10 * g.getXValue(x - 1));
    EXPECT_NEAR(g.getValueFromRangeArrayForPos(2, 0, 0, 0, 1), 20, 1e-12);
    EXPECT_NEAR(g.getValueFromRangeArrayForPos(0.5, 0, 0, 0, 1), 5, 1e-12);

    // Ranges beyond what a double spans (a description may hold them)
    // give the value of a grid point, never a broken cell index.
    const double inf = std::numeric_limits<double>::infinity();
    // The width of the first range, 2e308, overflows to infinity, and with infinite ends the usual
    // fraction becomes infinity or NaN. Turning that into a cell index would read outside the
    // store.
    const std::pair<double, double> ranges[] = {{-1e308, 1e308}, {-inf, inf}, {0, inf}};
    for (const auto& [a, b] : ranges) {
        TQVField h(1);
        h.init(makeRegionInputs(a, b, 0, 0, 0, 0, 3, 1, 1));
        ASSERT_EQ(h.initField(0), 0);
        for (int x = 1; x <= 3; ++x)
            h.setValue(x, 1, 1, 0, 1, x);
        for (double pos : {a, b, 0.0, inf, -inf}) {
            const double v = h.getValueFromRangeArrayForPos(pos, 0, 0, 0, 1);
            // A NaN fails both comparisons, so this check also catches an undefined result and not
            // only one out of range.
            EXPECT_TRUE(v >= 1 && v <= 3) << a << ".." << b << " at " << pos << ": " << v;
        }
    }
}

// A trilinear value with every cross term, at fractions that differ per
// axis: each axis must take its own weight.
TEST(QVField, InterpolationWeighsEachAxisByItsOwnFraction)
{
    TQVField f(1);
    f.init(makeRegionInputs(0, 2, 0, 3, 0, 4, 3, 4, 5));
    ASSERT_EQ(f.initField(0), 0);
    // The function is linear in each variable alone, so trilinear interpolation reproduces it
    // exactly. The differing coefficients make a weight applied to the wrong axis visible.
    const auto value = [](double x, double y, double z) {
        return 1 + 2 * x + 3 * y + 5 * z + 7 * x * y + 11 * x * z + 13 * y * z + 17 * x * y * z;
    };
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 5; ++z)
                f.setValue(x, y, z, 0, 1, value(f.getXValue(x - 1), f.getYValue(y - 1), f.getZValue(z - 1)));
    // All three axes have spacing 1, so the fractions are the digits after the point, such as 0.2,
    // 0.5 and 0.7 for the first position.
    const double points[][3] = {{0.2, 0.5, 0.7}, {1.9, 2.1, 0.35}, {0.6, 0.15, 3.8}, {1.25, 2.75, 2.5}};
    for (const auto& p : points)
        EXPECT_NEAR(f.getValueFromRangeArrayForPos(p[0], p[1], p[2], 0, 1), value(p[0], p[1], p[2]), 1e-9)
            << p[0] << " " << p[1] << " " << p[2];
}

TEST(QVField, FindsLowerIndexAndPlanes)
{
    TQVField f;
    f.init(makeRegionInputs(-5, 5, 0, 0, 0, 0, 11, 1, 1));
    // The result counts from 0 and names the last grid point not above the position. Below the
    // range it is -1, and at or beyond the end it is the last index, 10, so a caller must check
    // both ends before using the index and its successor as a cell.
    const std::pair<double, int> cases[] = {{0.5, 5}, {-6, -1}, {7, 10}, {-5, 0}, {5, 10}, {-4.5, 0}};
    for (const auto& [pos, idx] : cases)
        EXPECT_EQ(f.findLowerIndexForXPos(pos), idx) << pos;

    TQVField g;
    g.init(makeRegionInputs(0, 4, 0, 3, 0, 2, 5, 4, 3));
    // Planes are counted by the axis they are perpendicular to: there is one XZ plane for each of
    // the four y points.
    EXPECT_EQ(g.getXZPlaneCount(), 4);
    EXPECT_EQ(g.getYZPlaneCount(), 5);
    EXPECT_EQ(g.getXYPlaneCount(), 3);
    EXPECT_EQ(g.getXZPlaneValue(2), 2);
    EXPECT_EQ(g.getXYPlaneValue(1), 1);
    // The plane number counts from 0 and the grid index from 1, so plane 2 is y index 3.
    EXPECT_EQ(g.getYIndexOfXZPlane(2), 3);
    // With a single z point the planes that extend along z vanish, and only the one XY plane is
    // left.
    g.setZSettings(0, 0, 1);
    EXPECT_EQ(g.getXZPlaneCount(), 0);
    EXPECT_EQ(g.getYZPlaneCount(), 0);
    EXPECT_EQ(g.getXYPlaneCount(), 1);
    EXPECT_FALSE(g.xzPossible());
    EXPECT_TRUE(g.xyPossible());
}

TEST(QVField, ExtremesCoverStepsDerivedComponentsAndTheFactor)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
    ASSERT_EQ(f.initField(1), 0);
    fillPattern(f);
    // The extreme low value sits in a stored component at one point of step 1, so the minimum of
    // the derived component 33 must be found at that same point.
    f.setValue(2, 1, 2, 1, 17, -1e9);
    f.FindMinMaxForRangeArray();
    EXPECT_EQ(f.getGlobalMaxValue(1), patternValue(2, 2, 2, 1, 1));
    EXPECT_EQ(f.getGlobalMinValue(1), patternValue(1, 1, 1, 0, 1));
    EXPECT_EQ(f.getLocalMaxValue(1, 0), patternValue(2, 2, 2, 0, 1));
    EXPECT_EQ(f.getLocalMinValue(1, 1), patternValue(1, 1, 1, 1, 1));
    // Component 33 is the mean of components 17 to 19, and the other two still hold their pattern
    // values at this point.
    EXPECT_DOUBLE_EQ(f.getGlobalMinValue(33),
                     (-1e9 + patternValue(2, 1, 2, 1, 18) + patternValue(2, 1, 2, 1, 19)) / 3);
    EXPECT_DOUBLE_EQ(f.getGlobalMaxValue(29), patternValue(2, 2, 2, 1, 7) / 3);

    setNewtonExponentFactor(10);
    f.FindLocalMinMaxForRangeArray(1, 0);
    // Extremes are those of the values as read, so a search under factor 10 finds ten times the
    // stored maximum.
    EXPECT_EQ(f.getLocalMaxValue(1, 0), 10 * patternValue(2, 2, 2, 0, 1));

    // One stored component: only component 1 is scanned.
    setNewtonExponentFactor(1);
    TQVField one(1);
    one.init(makeRegionInputs(0, 1, 0, 0, 0, 0, 3, 1, 1));
    ASSERT_EQ(one.initField(0), 0);
    one.setValue(3, 1, 1, 0, 1, 4);
    one.FindMinMaxForRangeArray();
    EXPECT_EQ(one.getGlobalMaxValue(1), 4);
    // Component 2 is not stored in this field, and its extreme keeps the initial 0.
    EXPECT_EQ(one.getGlobalMaxValue(2), 0);

    // Fewer than 28 stored components: each of them, no derived ones.
    TQVField three(3);
    three.init(makeRegionInputs(0, 1, 0, 0, 0, 0, 2, 1, 1));
    ASSERT_EQ(three.initField(0), 0);
    fillPattern(three);
    three.FindMinMaxForRangeArray();
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(three.getGlobalMaxValue(c), patternValue(2, 1, 1, 0, c)) << c;
    EXPECT_EQ(three.getGlobalMaxValue(29), 0);
}

TEST(QVField, StoreSizingRefusesBadCountsAndLimitsTheStep)
{
    TQVField f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
    ASSERT_EQ(f.initField(2), 0);
    f.setValue(1, 1, 1, 5, 1, 3.0); // beyond S: written to step S
    EXPECT_EQ(f.getValueFromRangeArray(1, 1, 1, 2, 1), 3.0);
    // initField answers 0 on success and 1 when it refuses the sizes.
    EXPECT_EQ(f.initField(-1), 1);
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 0, 2, 2));
    EXPECT_EQ(f.initField(0), 1);
    // The size must be refused from the counts alone: 2.24e11 values would need about 1.8 TB as
    // doubles.
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2000, 2000, 2000)); // 28 * 8e9 values
    EXPECT_EQ(f.initField(0), 1);
}

} // namespace
} // namespace lamivex

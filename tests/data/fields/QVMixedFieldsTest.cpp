/*
 * Covers the fields assembled from several plane parts, which store only faces or cut planes of a
 * cube but answer to the same interface as a full field. The factory picks the kind from a field
 * type number, and init and initField on the whole pass the ranges and sizes on to the parts. A
 * read or write at a grid point is led to the part that holds it, where the flat axis has index 1.
 * Filling parts with different offsets shows which one answered. The file tests write one value
 * file per part and load them back, including short and missing files.
 */
#include "data/fields/QVMixedFields.h"
#include "data/fields/NewtonExponentFactor.h"

#include "FieldTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

using test::ErrorRecorder;
using test::fillPattern;
using test::patternValue;
using test::projectText;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// Casting to a reference throws std::bad_cast if the factory built another kind, so a test stops
// there and never works on a wrong object. The field stays owned by f.
template <class T> T& as(std::unique_ptr<TQVField>& f)
{
    return dynamic_cast<T&>(*f);
}

TEST(QVMixedFields, FactoryBuildsEachFieldTypeWithItsParts)
{
    struct Case {
        int fieldType;
        int answeredType;
        std::int64_t pointCount; // 28 values per counted part
    };
    // A fresh part has one point and one step, hence 28 values. Type 3 counts only its three
    // faces, 84, and not its two zero planes. The unknown types 7 and -1 fall back to the plain
    // field 0.
    const Case cases[] = {{0, 0, 28},  {1, 1, 56}, {2, 2, 84}, {3, 3, 84},
                          {4, 4, 168}, {7, 0, 28}, {-1, 0, 28}};
    for (const Case& c : cases) {
        auto f = TQVFieldFactory::createField(c.fieldType);
        EXPECT_EQ(f->getFieldType(), c.answeredType) << c.fieldType;
        EXPECT_EQ(f->getCalculatedPointCount(), c.pointCount) << c.fieldType;
    }
    auto six = TQVFieldFactory::create6SideField();
    auto& s = as<TQVMixed6Fields>(six);
    // The extensions must differ from one another, as they end up in the names of the part files,
    // for example p.rdatxz2.
    EXPECT_EQ(s.getXZField().getFieldExtension() + s.getXYField().getFieldExtension() +
                  s.getYZField().getFieldExtension() + s.getFarYZField().getFieldExtension() +
                  s.getFarXZField().getFieldExtension() + s.getFarXYField().getFieldExtension(),
              "xzxyyzyz2xz2xy2");
    auto cut = TQVFieldFactory::createField(3);
    EXPECT_EQ(as<TQVCuttedCubeField>(cut).getYZZeroField().getFieldExtension() +
                  as<TQVCuttedCubeField>(cut).getXZZeroField().getFieldExtension(),
              "yz0xz0");
}

TEST(QVMixedFields, LookupsTakeThePartThatHoldsThePoint)
{
    auto two = TQVFieldFactory::create2SideField();
    two->init(makeRegionInputs(0, 4, 0, 3, 0, 2, 5, 4, 3));
    ASSERT_EQ(two->initField(0), 0);
    auto& m = as<TQVMixedField>(two);
    // The offsets 0.1 and 0.2 mark the parts, so the values read below tell which one was used.
    fillPattern(m.getXZField(), 0.1);
    fillPattern(m.getXYField(), 0.2);
    EXPECT_EQ(two->getValueFromRangeArray(3, 1, 2, 0, 1), patternValue(3, 1, 2, 0, 1) + 0.1);
    EXPECT_EQ(two->getValueFromRangeArray(3, 2, 1, 0, 1), patternValue(3, 2, 1, 0, 1) + 0.2);
    // This point is on neither plane, and the two-part field answers zero there.
    EXPECT_EQ(two->getValueFromRangeArray(3, 2, 2, 0, 1), 0.0);
    // The edge y = 1, z = 1 belongs to both parts, and the XZ part takes precedence.
    EXPECT_EQ(two->getValueFromRangeArray(3, 1, 1, 0, 1), patternValue(3, 1, 1, 0, 1) + 0.1);
    EXPECT_EQ(two->getDimension(), 3);
    EXPECT_EQ(two->getRangeValues(), makeRegionInputs(0, 4, 0, 3, 0, 2, 5, 4, 3));
    EXPECT_FALSE(two->yzPossible());

    auto six = TQVFieldFactory::create6SideField();
    six->init(makeRegionInputs(0, 4, 0, 3, 0, 2, 5, 4, 3));
    ASSERT_EQ(six->initField(0), 0);
    auto& s = as<TQVMixed6Fields>(six);
    fillPattern(s.getFarYZField(), 0.3);
    fillPattern(s.getFarXZField(), 0.4);
    fillPattern(s.getFarXYField(), 0.5);
    fillPattern(s.getYZField(), 0.6);
    // x = 5 is the last x point and belongs to the far YZ part, which has a single x point. The
    // grid index 5 therefore becomes 1 within the part.
    EXPECT_EQ(six->getValueFromRangeArray(5, 2, 2, 0, 3), patternValue(1, 2, 2, 0, 3) + 0.3);
    EXPECT_EQ(six->getValueFromRangeArray(2, 4, 2, 0, 3), patternValue(2, 1, 2, 0, 3) + 0.4);
    EXPECT_EQ(six->getValueFromRangeArray(2, 2, 3, 0, 3), patternValue(2, 2, 1, 0, 3) + 0.5);
    // No face holds this inner point. The six-face field answers from the far XY face at the same
    // x and y, unlike the two-part field above, which gives zero.
    EXPECT_EQ(six->getValueFromRangeArray(2, 2, 2, 0, 3), patternValue(2, 2, 1, 0, 3) + 0.5); // inside
    EXPECT_EQ(six->getValueFromRangeArray(1, 3, 2, 0, 3), patternValue(1, 3, 2, 0, 3) + 0.6);
    // Plane 1 of a pair is the far one, so its x index is the last, 5. Plane 0 is the near one
    // with index 1, as the z lookup below shows.
    EXPECT_EQ(six->getXIndexOfYZPlane(1), 5);
    EXPECT_EQ(six->getZIndexOfXYPlane(0), 1);
    EXPECT_EQ(six->getXYPlaneValue(1), 2);
    // Writes reach every face that holds the point.
    six->setValue(5, 4, 3, 0, 7, -9);
    EXPECT_EQ(s.getFarYZField().getValueFromRangeArray(1, 4, 3, 0, 7), -9);
    EXPECT_EQ(s.getFarXZField().getValueFromRangeArray(5, 1, 3, 0, 7), -9);
    EXPECT_EQ(s.getFarXYField().getValueFromRangeArray(5, 4, 1, 0, 7), -9);
    EXPECT_TRUE(six->calcThisPoint(4, 1, 1));
    EXPECT_TRUE(six->calcThisPoint(2, 1, 1));
    EXPECT_TRUE(six->calcThisPoint(2, 2, 3));
    // An inner point is stored on no face, so a calculation loop must skip it even though reading
    // there gives a value.
    EXPECT_FALSE(six->calcThisPoint(4, 2, 2));
    EXPECT_TRUE(two->calcThisPoint(3, 1, 2));
}

// One calculation loop over the grid indexes (from 1) serves every field
// type: it calculates exactly the points the parts hold, and each stored value
// reads back at its point.
TEST(QVMixedFields, OneCalculationLoopFillsEveryFieldType)
{
    // These have to stay const with constant initial values: the lambdas in the table use X, Y and
    // Z without capturing them, and only a lambda without captures converts to the function
    // pointer below.
    const int X = 5, Y = 4, Z = 3;
    struct Case {
        int fieldType;
        bool (*holds)(int x, int y, int z);
    };
    // The cut cube's zero planes lie at x index 3 and y index 2 (x = 0 and y = 0).
    const Case cases[] = {
        {0, [](int, int, int) { return true; }},
        {1, [](int, int y, int z) { return y == 1 || z == 1; }},
        {2, [](int x, int y, int z) { return x == 1 || y == 1 || z == 1; }},
        {3, [](int x, int y, int z) { return x == 1 || y == 1 || z == 1 || x == 3 || y == 2; }},
        {4, [](int x, int y, int z) { return x == 1 || y == 1 || z == 1 || x == X || y == Y || z == Z; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldType);
        auto f = TQVFieldFactory::createField(c.fieldType);
        // x runs -4, -2, 0, 2, 4 and y runs -1, 0, 1, 2, which puts zero exactly on grid points
        // for the cut cube.
        f->init(makeRegionInputs(-4, 4, -1, 2, 0, 2, X, Y, Z));
        ASSERT_EQ(f->initField(0), 0);
        // The value spells out its own indexes, 321 for (3, 2, 1), so a value stored at the wrong
        // point can be recognised.
        const auto value = [](int x, int y, int z) { return 100.0 * x + 10.0 * y + z; };
        for (int x = 1; x <= X; ++x)
            for (int y = 1; y <= Y; ++y)
                for (int z = 1; z <= Z; ++z) {
                    const bool calc = f->calcThisPoint(x, y, z);
                    EXPECT_EQ(calc, c.holds(x, y, z)) << x << "," << y << "," << z;
                    if (calc)
                        f->setValue(x, y, z, 0, 1, value(x, y, z));
                }
        // Reading starts only after all writes are done, so a later write that spoiled an edge
        // shared by two parts would be noticed.
        for (int x = 1; x <= X; ++x)
            for (int y = 1; y <= Y; ++y)
                for (int z = 1; z <= Z; ++z)
                    if (c.holds(x, y, z)) {
                        // The stored value is read so that the comparison does not depend on the
                        // Newton exponent factor.
                        EXPECT_EQ(f->getStoredValueFromRangeArray(x, y, z, 0, 1), value(x, y, z))
                            << x << "," << y << "," << z;
                    }
    }
}

TEST(QVMixedFields, CutCubeHasZeroPlanesThatSurviveACopy)
{
    auto cut = TQVFieldFactory::createField(3);
    cut->init(makeRegionInputs(-5, 5, -5, 5, 0, 5, 20, 20, 4));
    ASSERT_EQ(cut->initField(1), 0);
    auto& c = as<TQVCuttedCubeField>(cut);
    // Twenty points from -5 to 5 have none at zero. Index 9, counted from 0, is the last one below
    // it, at -5 + 9 * 10 / 19 = -0.263.
    EXPECT_EQ(c.getXZeroIndex(), 9);
    EXPECT_EQ(c.getYZeroIndex(), 9);
    fillPattern(c.getYZZeroField(), 0.5);
    // Grid index 10 is zero index 9 counted from 1. It leads to the zero plane part, where x is 1.
    EXPECT_EQ(cut->getValueFromRangeArray(10, 7, 3, 1, 2), patternValue(1, 7, 3, 1, 2) + 0.5);
    EXPECT_EQ(cut->getXIndexOfYZPlane(1), 10);
    // The plane reports its nominal position 0, not the -0.263 of the grid point that stands for
    // it.
    EXPECT_EQ(cut->getYZPlaneValue(1), 0);
    EXPECT_TRUE(cut->calcThisPoint(10, 4, 2)); // the x zero plane, index 9 + 1
    EXPECT_FALSE(cut->calcThisPoint(9, 4, 2));

    // The factor is raised after filling, so the copy can be checked both ways: its stored values
    // must be the unscaled ones, and its reads must scale them once.
    setNewtonExponentFactor(10);
    IQVFieldPtr copied = cut->copy();
    EXPECT_EQ(copied->getFieldType(), 3);
    EXPECT_EQ(copied->getStoredValueFromRangeArray(10, 7, 3, 1, 2), patternValue(1, 7, 3, 1, 2) + 0.5);
    EXPECT_EQ(copied->getValueFromRangeArray(10, 7, 3, 1, 2), 10 * (patternValue(1, 7, 3, 1, 2) + 0.5));
}

TEST(QVMixedFields, ExtremesMergeAllComponentsOfAllParts)
{
    auto six = TQVFieldFactory::create6SideField();
    six->init(makeRegionInputs(0, 2, 0, 2, 0, 2, 3, 3, 3));
    ASSERT_EQ(six->initField(1), 0);
    auto& s = as<TQVMixed6Fields>(six);
    // Values are written straight into the parts with the parts' own indexes, so z is 1 here
    // although the face lies at the last z of the cube.
    s.getFarXYField().setValue(2, 2, 1, 1, 10, 77.0); // only on the far face
    s.getXZField().setValue(2, 1, 2, 0, 17, 0.004);   // a derived component follows from it
    s.getYZField().setValue(1, 2, 2, 0, 1, -5.0);
    six->FindMinMaxForRangeArray();
    EXPECT_EQ(six->getGlobalMaxValue(10), 77.0);
    EXPECT_EQ(six->getLocalMaxValue(10, 1), 77.0);
    // Component 10 was set in step 1 only, so the extreme of step 0 must stay 0 and not take over
    // the global one.
    EXPECT_EQ(six->getLocalMaxValue(10, 0), 0.0);
    EXPECT_EQ(six->getGlobalMinValue(1), -5.0);
    EXPECT_DOUBLE_EQ(six->getGlobalMaxValue(32), 0.004);
    // Component 30 is derived from component 10, so its extreme must come from the far XY face: 77
    // squared over 3.
    EXPECT_DOUBLE_EQ(six->getGlobalMaxValue(30), 77.0 * 77.0 / 3);
}

TEST(QVMixedFields, SixFaceFieldRoundTripsThroughItsPlaneFiles)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    // The numbers are start, end and count for each axis, then the last step, 1, and the field
    // type, 4.
    writeFileBytes(project, projectText(-1, 1, 3, -2, 2, 4, 0, 3, 2, 1, 4));

    auto source = TQVFieldFactory::createField(4);
    ErrorRecorder rec;
    ASSERT_TRUE(source->initFieldFromFile(project, "calculation", "animation", rec.proc()));
    auto& s = as<TQVMixed6Fields>(source);
    // The near YZ part does not carry the cube's x start of -1 but 0, so the position of that
    // plane cannot be taken from the part itself. The far parts do hold their true position.
    EXPECT_EQ(s.getYZField().getXStart(), 0);
    EXPECT_EQ(s.getFarYZField().getXStart(), 1);
    EXPECT_EQ(s.getFarXZField().getYStart(), 2);
    EXPECT_EQ(source->getYZPlaneValue(0), -1); // the XZ part's x start
    EXPECT_EQ(source->getRangeValues(), makeRegionInputs(-1, 1, -2, 2, 0, 3, 3, 4, 2));
    // The offset depends on the length of the extension: 0.25 for near parts such as xz and 0.375
    // for far ones such as xz2, so a near file loaded into a far part would show up.
    for (TQVField* part : {&s.getXZField(), &s.getXYField(), &s.getYZField(), &s.getFarYZField(),
                           &s.getFarXZField(), &s.getFarXYField()})
        fillPattern(*part, part->getFieldExtension().size() * 0.125);
    source->WriteValues(project, true);

    const std::pair<const char*, std::uintmax_t> files[] = {{"p.rdatxz", 3 * 2},  {"p.rdatxy", 3 * 4},
                                                            {"p.rdatyz", 4 * 2},  {"p.rdatyz2", 4 * 2},
                                                            {"p.rdatxz2", 3 * 2}, {"p.rdatxy2", 3 * 4}};
    // A file holds 10 bytes for each of 28 components at each point and step. With 3 * 2 points
    // and 2 steps p.rdatxz has 6 * 28 * 2 * 10 = 3360 bytes.
    for (const auto& [name, points] : files)
        EXPECT_EQ(std::filesystem::file_size(dir / name), points * 28 * 2 * 10) << name;

    auto loaded = TQVFieldFactory::createField(4);
    ASSERT_TRUE(loaded->initFieldFromFile(project, "calculation", "animation", rec.proc()));
    ASSERT_TRUE(loaded->loadFieldFromFile(project, true, rec.proc()));
    EXPECT_TRUE(rec.errors.empty());
    // The comparison covers inner points and derived components as well, and it is exact: writing
    // and loading must not round the values.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 2; ++z)
                for (int st = 0; st <= 1; ++st)
                    for (int c = 1; c <= 33; ++c)
                        ASSERT_EQ(loaded->getValueFromRangeArray(x, y, z, st, c),
                                  source->getValueFromRangeArray(x, y, z, st, c));
    // The extremes are available straight after loading, with no separate search by the caller.
    EXPECT_EQ(loaded->getGlobalMaxValue(1), s.getFarXYField().getValueFromRangeArray(3, 4, 1, 1, 1));

    // Checked before sizing: every part file fits, then one part file is short.
    auto checked = TQVFieldFactory::createField(4);
    // This variant compares the part files with the sizes in the description before it allocates
    // anything.
    ASSERT_TRUE(checked->initFieldWithValueFile(project, "calculation", "animation", rec.proc()));
    ASSERT_TRUE(checked->loadFieldFromFile(project, true, rec.proc()));
    EXPECT_EQ(checked->getValueFromRangeArray(3, 4, 1, 1, 1), loaded->getValueFromRangeArray(3, 4, 1, 1, 1));
    ASSERT_TRUE(rec.errors.empty());
    const std::string farXZ = readFileBytes(dir / "p.rdatxz2");
    // Ten bytes less is one missing value, the smallest shortfall a file of whole values can have.
    writeFileBytes(dir / "p.rdatxz2", farXZ.substr(0, farXZ.size() - 10));
    auto refused = TQVFieldFactory::createField(4);
    EXPECT_FALSE(refused->initFieldWithValueFile(project, "calculation", "animation", rec.proc()));
    EXPECT_EQ(rec.numbers(), std::vector<int>{705});
    auto& r = as<TQVMixed6Fields>(refused);
    // After the refusal each part must still be a single point. One that had already taken its
    // size would show that the check came too late.
    for (TQVField* part : {&r.getXZField(), &r.getXYField(), &r.getYZField(), &r.getFarYZField(),
                           &r.getFarXZField(), &r.getFarXYField()})
        EXPECT_EQ(part->getXCount() * part->getYCount() * part->getZCount(), 1) << part->getFieldExtension();
    // The file is made whole again, so that the next step fails because of the removed file alone.
    writeFileBytes(dir / "p.rdatxz2", farXZ);
    rec.errors.clear();

    // A missing part file stops loading at that part with its message.
    std::filesystem::remove(dir / "p.rdatxy2");
    auto partial = TQVFieldFactory::createField(4);
    ASSERT_TRUE(partial->initFieldFromFile(project, "calculation", "animation"));
    // The name passed on is p.rdat, to which the parts add their extensions.
    EXPECT_FALSE(partial->LoadValues(changeFileExt(project, ".rdat"), rec.proc()));
    EXPECT_EQ(rec.numbers(), std::vector<int>{131});
    auto& p = as<TQVMixed6Fields>(partial);
    EXPECT_NE(p.getFarYZField().getValueFromRangeArray(1, 2, 2, 1, 3), 0.0); // loaded before
    // The file of this part is complete, yet its values are still zero, because the far XY part is
    // loaded before the far XZ part and stopped the run.
    EXPECT_EQ(p.getFarXZField().getValueFromRangeArray(2, 1, 2, 1, 3), 0.0); // not reached
    rec.errors.clear();
    EXPECT_FALSE(partial->loadFieldFromFile(project, true, rec.proc()));
    // Loading through the project reports the missing part as 701, once, whereas LoadValues called
    // directly reports 131.
    EXPECT_EQ(rec.numbers(), std::vector<int>{701});
}

TEST(QVMixedFields, CutCubeIsReadFromItsDescription)
{
    TempDir dir;
    const std::string project = (dir / "c.qvp").string();
    writeFileBytes(project, projectText(-5, 5, 20, -5, 5, 20, 0, 5, 3, 0, 3));
    auto cut = TQVFieldFactory::createField(3);
    ASSERT_TRUE(cut->initFieldFromFile(project, "calculation", "animation"));
    auto& c = as<TQVCuttedCubeField>(cut);
    EXPECT_EQ(c.getXZeroIndex(), 9);
    // The zero plane is one point thick in x and takes its y count from the description.
    EXPECT_EQ(c.getYZZeroField().getXCount(), 1);
    EXPECT_EQ(c.getYZZeroField().getYCount(), 20);
    fillPattern(c.getXZZeroField());
    cut->WriteValues(project, true);
    // The file has 20 x points, 3 z points, 28 components and one step at 10 bytes: 16800 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / "c.rdatxz0"), 20u * 3 * 28 * 10);

    auto again = TQVFieldFactory::createField(3);
    ASSERT_TRUE(again->initFieldFromFile(project, "calculation", "animation"));
    // The empty last argument means that no error receiver is supplied.
    ASSERT_TRUE(again->loadFieldFromFile(project, true, {}));
    // y = 10 is the zero index 9 counted from 1, and the point lies on no other plane, so the
    // value can only come from the XZ zero part, where y is 1.
    EXPECT_EQ(again->getValueFromRangeArray(4, 10, 2, 0, 6), patternValue(4, 1, 2, 0, 6));
}

} // namespace
} // namespace lamivex

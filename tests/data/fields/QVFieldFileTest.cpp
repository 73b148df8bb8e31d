/*
 * Tests how a field is read from and written to files: a project file describes grid and steps,
 * and a value file beside it holds the numbers. A field is initialised from the description first
 * and loaded second, and the tests compare the values, the message numbers and the state left
 * behind. A value takes 10 bytes and a point has 28 values per step, ordered by x, y, z, step and
 * component, with the component changing fastest. Failures reach a recorder through a callback,
 * while the value-by-value reader throws.
 */
#include "data/fields/QVFieldWithFileAcces.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "data/fields/NewtonExponentFactor.h"

#include "FieldTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace lamivex {
namespace {

using namespace std::string_literals;
using test::ErrorRecorder;
using test::extendedBytesOfInteger;
using test::projectText;
using test::readFileBytes;
using test::TempDir;
using test::valueFileOffset;
using test::writeFileBytes;

// Gives each index its own decimal digits, so a wrong value tells which place it came from: (2, 1,
// 2, 1, 5) becomes 212105. This needs y, z and s below 10 and c below 100. A double holds these
// whole numbers exactly.
std::int64_t code(int x, int y, int z, int s, int c)
{
    return 100000 * x + 10000 * y + 1000 * z + 100 * s + c;
}

TEST(QVFieldFile, ReadsAValueFileBuiltByHandFromTheLayout)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    // The arguments are first bound, last bound and count for x, y and z in turn, then the last
    // step index, so the closing 1 means two steps.
    writeFileBytes(project, projectText(0, 2, 3, 0, 1, 2, 0, 1, 2, 1));

    const int X = 3, Y = 2, Z = 2, S = 1;
    std::string bytes(10 * 28 * X * Y * Z * (S + 1), '\0');
    ASSERT_EQ(bytes.size(), 6720u);
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s)
                    for (int c = 1; c <= 28; ++c)
                        bytes.replace(valueFileOffset(x, y, z, s, c, Y, Z, S), 10,
                                      extendedBytesOfInteger(code(x, y, z, s, c)));
    // Point (2, 1, 2) is the sixth, after 5 points of 2 x 28 values, that is 280. Step 1 adds 28
    // and component 5 adds 4, so 312 values of 10 bytes come before it.
    ASSERT_EQ(valueFileOffset(2, 1, 2, 1, 5, Y, Z, S), 3120u);
    // The length 10 is given because the bytes contain NULs, at which a string made from the
    // literal alone would end. Spelled out like this, the two values do not depend on the helper
    // that encodes the others.
    bytes.replace(3120, 10, std::string("\x00\x00\x00\x00\x00\x00\x00\x80\x00\xC0", 10)); // -2.0
    bytes.replace(0, 10, std::string("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F", 10));    //  1.0
    writeFileBytes(dir / "p.rdat", bytes);

    ErrorRecorder rec;
    TQVFieldWithFileAcces f;
    ASSERT_TRUE(f.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection, rec.proc()));
    EXPECT_EQ(f.getRangeValues(), makeRegionInputs(0, 2, 0, 1, 0, 1, 3, 2, 2));
    EXPECT_EQ(f.getCalculatedAniLength(), 1);
    ASSERT_TRUE(f.loadFieldFromFile(project, true, rec.proc()));
    EXPECT_TRUE(rec.errors.empty());
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= S; ++s)
                    for (int c = 1; c <= 28; ++c) {
                        double expected = static_cast<double>(code(x, y, z, s, c));
                        if (x == 2 && y == 1 && z == 2 && s == 1 && c == 5)
                            expected = -2.0;
                        if (x == 1 && y == 1 && z == 1 && s == 0 && c == 1)
                            expected = 1.0;
                        ASSERT_EQ(f.getValueFromRangeArray(x, y, z, s, c), expected);
                    }
    // Extremes are computed by the load.
    EXPECT_EQ(f.getGlobalMaxValue(1), code(3, 2, 2, 1, 1));
    // The other values of component 5 are positive codes, so only the one planted at byte 3120 can
    // be the minimum.
    EXPECT_EQ(f.getGlobalMinValue(5), -2.0);

    // Our writer puts every byte back where the layout says.
    f.WriteValues((dir / "q.qvp").string(), true);
    EXPECT_EQ(readFileBytes(dir / "q.rdat"), bytes);
}

TEST(QVFieldFile, PlaneExtensionForcesOneCount)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    writeFileBytes(project, projectText(-1, 1, 4, -2, 2, 5, 0, 3, 6, 2));
    struct Case {
        const char* ext;
        int xn, yn, zn;
    };
    // The extension names the plane that is kept, and the axis missing from it gets one point:
    // "xz" turns 4 x 5 x 6 into 4 x 1 x 6. The name has to match exactly, so "xz2" and "XZ" leave
    // the grid as described. The number of steps does not depend on it.
    const Case cases[] = {{"", 4, 5, 6},    {"xz", 4, 1, 6},  {"xy", 4, 5, 1}, {"yz", 1, 5, 6},
                          {"xz2", 4, 5, 6}, {"yz0", 4, 5, 6}, {"XZ", 4, 5, 6}};
    for (const Case& c : cases) {
        TQVFieldWithFileAcces f;
        f.setFieldExtension(c.ext);
        ASSERT_TRUE(f.initFieldFromFile(project, "calculation", "animation"));
        EXPECT_EQ(f.getXCount(), c.xn) << c.ext;
        EXPECT_EQ(f.getYCount(), c.yn) << c.ext;
        EXPECT_EQ(f.getZCount(), c.zn) << c.ext;
        EXPECT_EQ(f.getCalculatedAniLength(), 2);
    }

    // A project without the sections describes the default grid.
    TQVFieldWithFileAcces d;
    ASSERT_TRUE(d.initFieldFromFile((dir / "none.qvp").string(), "calculation", "animation"));
    EXPECT_EQ(d.getRangeValues(), makeRegionInputs(-5, 5, -5, 5, 0, 5, 20, 20, 20));
}

TEST(QVFieldFile, DescriptionCountsAreCheckedBeforeAnythingIsAllocated)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    struct Case {
        int xn, yn, zn, steps;
        int message;
    };
    // A count below 1 has a message number for its axis, a negative step index gives 609. The 700
    // cases are too large as products: 5000 x 5000 x 100 is 2.5e9 points and 2000 cubed is 8e9,
    // both more than a 32-bit int holds. The last has 1e6 points and 101 steps, which would fit,
    // but with 28 components it comes to 2.828e9 values.
    const Case cases[] = {{0, 2, 2, 0, 606},        {2, -1, 2, 0, 607},        {2, 2, 0, 0, 608},
                          {2, 2, 2, -2, 609},       {5000, 5000, 100, 0, 700}, {2000, 2000, 2000, 0, 700},
                          {1000, 1000, 1, 100, 700}};
    for (const Case& c : cases) {
        writeFileBytes(project, projectText(0, 1, c.xn, 0, 1, c.yn, 0, 1, c.zn, c.steps));
        TQVFieldWithFileAcces f;
        // A valid 2 x 2 x 2 field is in place first, so that a refused description can be seen to
        // leave it alone.
        f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
        ASSERT_EQ(f.initField(0), 0);
        ErrorRecorder rec;
        EXPECT_FALSE(f.initFieldFromFile(project, "calculation", "animation", rec.proc()));
        EXPECT_EQ(rec.numbers(), std::vector<int>{c.message}) << c.xn << " " << c.yn << " " << c.zn;
        EXPECT_EQ(f.getXCount(), 2); // the field is unchanged
    }
}

TEST(QVFieldFile, ProbesFileKindsInOrderAndKeepsValuesOnFailure)
{
    // One point with one step: 280 bytes, component c holding 10 times c.
    const std::string good = [] {
        std::string b;
        for (int c = 1; c <= 28; ++c)
            b += extendedBytesOfInteger(c * 10);
        return b;
    }();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // name, bytes
        const char* ext;
        const char* loadValuesName; // empty: loadFieldFromFile of the project
        bool loaded;
        std::vector<int> messages;
    };
    // The length must be whole steps of 280 bytes: 270, 290 and 0 give 705, while 560 load as two
    // steps with the second ignored. Text or compressed values alone give 704. A missing file is
    // 701 when searched for through the project and 131 when named to LoadValues. The field's
    // extension is added to the file name, so "xz" finds p.rdatxz, and "yz" does not fall back to
    // p.rdat.
    const Case cases[] = {
        {"nothing", {}, "", "", false, {701}},
        {"text values only", {{"p.dat", "1 2 3"}}, "", "", false, {704}},
        {"compressed values only", {{"p.zdat", "xx"}}, "", "", false, {704}},
        {"binary before text", {{"p.dat", "1"}, {"p.rdat", good}}, "", "", true, {}},
        {"only a plane file", {{"p.rdatxz", good}}, "", "", false, {701}},
        {"truncated", {{"p.rdat", good.substr(0, 270)}}, "", "", false, {705}},
        {"longer by a step", {{"p.rdat", good + good}}, "", "", true, {}},
        {"longer by a value", {{"p.rdat", good + "0123456789"}}, "", "", false, {705}},
        {"empty", {{"p.rdat", ""}}, "", "", false, {705}},
        {"plane file", {{"p.rdatxz", good}}, "xz", "", true, {}},
        {"values of a text file", {{"p.dat", "1"}}, "", "p.dat", false, {704}},
        {"values missing", {}, "", "p.rdat", false, {131}},
        {"rdats", {{"p.rdats", good}}, "", "p.rdats", true, {}},
        {"only the unextended file", {{"p.rdat", good}}, "yz", "p.rdat", false, {131}},
    };
    for (const Case& k : cases) {
        TempDir dir;
        const std::string project = (dir / "p.qvp").string();
        writeFileBytes(project, projectText(0, 0, 1, 0, 0, 1, 0, 0, 1, 0));
        for (const auto& [file, bytes] : k.files)
            writeFileBytes(dir / file, bytes);
        TQVFieldWithFileAcces f;
        f.setFieldExtension(k.ext);
        ASSERT_TRUE(f.initFieldFromFile(project, "calculation", "animation"));
        // A marker: a load that fails must leave the 42, and one that succeeds replaces it with
        // the file's 10.
        f.setValue(1, 1, 1, 0, 1, 42.0);
        ErrorRecorder rec;
        const bool loaded = std::string(k.loadValuesName).empty()
                                ? f.loadFieldFromFile(project, true, rec.proc())
                                : f.LoadValues((dir / k.loadValuesName).string(), rec.proc());
        EXPECT_EQ(loaded, k.loaded) << k.name;
        EXPECT_EQ(rec.numbers(), k.messages) << k.name;
        EXPECT_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 1), k.loaded ? 10.0 : 42.0) << k.name;
        if (k.loaded) {
            EXPECT_EQ(f.getValueFromRangeArray(1, 1, 1, 0, 28), 280.0) << k.name;
        }
    }
}

// A field whose store can be watched.
struct WatchedField : TQVFieldWithFileAcces {
    // The address of the buffer, by which a test can tell whether a load wrote into the store
    // already there or replaced it.
    const std::uint8_t* data() const { return store().rawData(); }
    std::int64_t values() const { return store().elementCount(); }
};

TEST(QVFieldFile, ValueFileIsCheckedBeforeTheStoreIsSizedAndSizedOnce)
{
    struct Case {
        const char* name;
        int xn, yn, zn, steps;
        std::int64_t fileBytes; // -1: no value file
        std::vector<int> messages;
    };
    // The size described is compared with the file's length before memory is taken. The second
    // case needs about 21 GB and finds 2800 bytes; the third needs 2240 and finds 2230. In the
    // last the length is checked ahead of the store's limit, hence 705 and not the 700 that
    // initFieldFromFile gives for the same grid.
    const Case cases[] = {
        // 2.1e9 values (21 GB) described, no value file beside
        {"no value file", 1000, 1000, 1, 75, -1, {701}},
        {"value file far too short", 1000, 1000, 1, 75, 2800, {705}},
        {"one value short", 2, 2, 2, 0, 2230, {705}},
        {"beyond the store's limit", 5000, 5000, 100, 0, 10, {705}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string project = (dir / "p.qvp").string();
        writeFileBytes(project, projectText(0, 1, c.xn, 0, 1, c.yn, 0, 1, c.zn, c.steps));
        if (c.fileBytes >= 0)
            writeFileBytes(dir / "p.rdat", std::string(static_cast<std::size_t>(c.fileBytes), '\0'));
        WatchedField f;
        const std::int64_t before = f.values();
        ErrorRecorder rec;
        EXPECT_FALSE(f.initFieldWithValueFile(project, "calculation", "animation", rec.proc())) << c.name;
        EXPECT_EQ(rec.numbers(), c.messages) << c.name;
        EXPECT_EQ(f.values(), before) << c.name; // nothing allocated
        EXPECT_EQ(f.getXCount(), 1) << c.name;
    }

    // A good file: one store, sized by the description and read into as it is.
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    writeFileBytes(project, projectText(0, 1, 2, 0, 1, 2, 0, 1, 2, 0));
    // A step more than described: each point's first step is read.
    std::string bytes(2 * 2240, '\0');
    // The last argument is 1 because offsets follow the two steps in the file, not the one
    // described. Component 28 of the last point is then at byte 4190 for step 0 and 4470 for step
    // 1. A reader that packed the points by the description would look at byte 2230 and find 0.
    bytes.replace(valueFileOffset(2, 2, 2, 0, 28, 2, 2, 1), 10, test::extendedBytesOfInteger(5));
    bytes.replace(valueFileOffset(2, 2, 2, 1, 28, 2, 2, 1), 10, test::extendedBytesOfInteger(99));
    writeFileBytes(dir / "p.rdat", bytes);
    WatchedField f;
    ErrorRecorder rec;
    std::vector<std::string> log;
    ScopedSubscription s(messageBus().subscribe<TLogData>([&](TLogData& d) { log.push_back(d.fMessage); }));
    ASSERT_TRUE(f.initFieldWithValueFile(project, "calculation", "animation", rec.proc()));
    // Taken after the sizing and before the load, as the address must be the same once the values
    // are in.
    const std::uint8_t* sized = f.data();
    ASSERT_TRUE(f.loadFieldFromFile(project, true, rec.proc()));
    EXPECT_EQ(f.data(), sized);
    EXPECT_EQ(f.values(), 224);
    EXPECT_EQ(f.getValueFromRangeArray(2, 2, 2, 0, 28), 5.0);
    EXPECT_TRUE(rec.errors.empty());
    ASSERT_EQ(log.size(), 1u); // the longer file is read, and logged
    EXPECT_NE(log[0].find("holds 2 steps"), std::string::npos) << log[0];
}

// A file with more steps than its description holds each point's steps
// together: the described steps are read point by point, the rest skipped.
// Extra bytes that are no whole steps, and a step count that is text, are
// refused before any value is read.
TEST(QVFieldFile, ValueFileLengthMustBeWholeStepsAndStepsANumber)
{
    // The file holds steps 0 to 2 and the description asks for 0 and 1, so after the first 56
    // values of a point the reader has to pass over 28 before the next point begins.
    const int X = 3, Y = 2, Z = 2, fileS = 2;
    std::string bytes(10 * 28 * X * Y * Z * (fileS + 1), '\0');
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int s = 0; s <= fileS; ++s)
                    for (int c = 1; c <= 28; ++c)
                        bytes.replace(valueFileOffset(x, y, z, s, c, Y, Z, fileS), 10,
                                      extendedBytesOfInteger(code(x, y, z, s, c)));
    // Both readers run on the same file. LoadValues reports through the callback;
    // TQVBinaryFieldReader is given none and throws, which would fail the test by itself.
    for (bool valueByValue : {false, true}) {
        TempDir dir;
        const std::string project = (dir / "p.qvp").string();
        writeFileBytes(project, projectText(0, 2, X, 0, 1, Y, 0, 1, Z, 1));
        writeFileBytes(dir / "p.rdat", bytes);
        TQVFieldWithFileAcces f;
        ErrorRecorder rec;
        ASSERT_TRUE(f.initFieldWithValueFile(project, "calculation", "animation", rec.proc()));
        if (valueByValue)
            TQVBinaryFieldReader().loadValuesFromFile(f, dir / "p.rdat");
        else
            ASSERT_TRUE(f.LoadValues((dir / "p.rdat").string(), rec.proc()));
        EXPECT_TRUE(rec.errors.empty());
        for (int x = 1; x <= X; ++x)
            for (int y = 1; y <= Y; ++y)
                for (int z = 1; z <= Z; ++z)
                    for (int s = 0; s <= 1; ++s)
                        for (int c = 1; c <= 28; ++c)
                            ASSERT_EQ(f.getValueFromRangeArray(x, y, z, s, c),
                                      static_cast<double>(code(x, y, z, s, c)))
                                << valueByValue << " " << x << y << z << s << c;
    }

    struct Case {
        const char* name;
        std::string description;
        std::size_t valueBytes;
        int message;
        const char* named; // found in the message's added text
    };
    // This is 3360 bytes. The first two cases add 1680 and 10 bytes to whole steps; the others
    // have exactly one step, and it is their description that is refused.
    const std::size_t step = 10 * 28 * X * Y * Z;
    const Case cases[] = {
        {"half a step more", projectText(0, 2, X, 0, 1, Y, 0, 1, Z, 0), step + step / 2, 705,
         "no whole number of steps"},
        {"one value more", projectText(0, 2, X, 0, 1, Y, 0, 1, Z, 1), 2 * step + 10, 705,
         "no whole number of steps"},
        {"text steps",
         "[calculation]\nx1=0\nx2=2\nxn=3\ny1=0\ny2=1\nyn=2\nz1=0\nz2=1\nzn=2\n"
         "[animation]\nanimationsteps=many\n",
         step, 609, "[animation] animationsteps"},
        {"negative steps", projectText(0, 2, X, 0, 1, Y, 0, 1, Z, -1), step, 609,
         "[animation] animationsteps"},
        {"NaN bound", "[calculation]\nx1=0\nx2=nan\nxn=3\ny1=0\ny2=1\nyn=2\nz1=0\nz2=1\nzn=2\n", step, 609,
         "[calculation] x2"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string project = (dir / "p.qvp").string();
        writeFileBytes(project, c.description);
        writeFileBytes(dir / "p.rdat", std::string(c.valueBytes, '\0'));
        // Both ways in must refuse with a single message. In the second, the && keeps LoadValues
        // from running once the description is refused; with a bad length the description passes
        // and LoadValues gives the 705.
        for (bool checkFirst : {true, false}) {
            TQVFieldWithFileAcces f;
            ErrorRecorder rec;
            const bool loaded =
                checkFirst ? f.initFieldWithValueFile(project, "calculation", "animation", rec.proc())
                           : f.initFieldFromFile(project, "calculation", "animation", rec.proc()) &&
                                 f.LoadValues((dir / "p.rdat").string(), rec.proc());
            EXPECT_FALSE(loaded) << c.name;
            ASSERT_EQ(rec.errors.size(), 1u) << c.name;
            EXPECT_EQ(rec.errors[0].first, c.message) << c.name;
            EXPECT_NE(rec.errors[0].second.find(c.named), std::string::npos)
                << c.name << ": " << rec.errors[0].second;
        }
    }
}

// Damaged descriptions and value files never give a field: each is refused
// with its number, naming the file, before a wrong grid or scale is shown.
TEST(QVFieldFile, DamagedDescriptionsAndValueFilesAreRefusedWithTheirNumber)
{
    const std::string good = projectText(0, 1, 3, 0, 1, 2, 0, 1, 2, 0);
    const std::string grid = "[calculation]\nx1=0\nx2=1\ny1=0\ny2=1\nz1=0\nz2=1\n";
    const std::string valuesOf3x2x2(3 * 2 * 2 * 28 * 10, '\0');
    // The s suffix keeps the NUL bytes, at which a conversion from a plain literal would stop.
    const std::string nan = "\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x7F"s;
    const std::string inf = "\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x7F"s;
    std::string nanAndInf;
    for (int i = 0; i < 3 * 2 * 2 * 28; ++i)
        nanAndInf += i % 2 ? nan : inf;
    struct Case {
        const char* name;
        std::string description;
        std::string values;
        int message;           // 0: loads
        const char* namedFile; // the file the message names
    };
    // A count that is missing or unreadable gives 706, which names the value file; a bound that is
    // not finite gives 609, which names the project file. Without a calculation section the grid
    // is the default 20 x 20 x 20: with 2,240,000 bytes of values that is a field, with the 3360
    // bytes of the first case it is refused. A file without one finite value gives 707 although
    // its length is right.
    const Case cases[] = {
        {"no calculation section", "[animation]\nanimationsteps=0\n", valuesOf3x2x2, 706, "p.rdat"},
        {"unreadable xn", grid + "xn=3x\nyn=2\nzn=2\n", valuesOf3x2x2, 706, "p.rdat"},
        {"missing zn", grid + "xn=3\nyn=2\n", valuesOf3x2x2, 706, "p.rdat"},
        {"random bytes", "\x93\xF1\x02=\xAA\n\x7F]\xC3", valuesOf3x2x2, 706, "p.rdat"},
        {"NUL bytes", std::string(40, '\0'), valuesOf3x2x2, 706, "p.rdat"},
        {"NaN bound", "[calculation]\nx1=NaN\nx2=1\nxn=3\ny1=0\ny2=1\nyn=2\nz1=0\nz2=1\nzn=2\n",
         valuesOf3x2x2, 609, "p.qvp"},
        {"infinite bound", "[calculation]\nx1=0\nx2=1\nxn=3\ny1=0\ny2=INF\nyn=2\nz1=0\nz2=1\nzn=2\n",
         valuesOf3x2x2, 609, "p.qvp"},
        {"overflowing bound", "[calculation]\nx1=0\nx2=1\nxn=3\ny1=0\ny2=1\nyn=2\nz1=-1e999\nz2=1\nzn=2\n",
         valuesOf3x2x2, 609, "p.qvp"},
        {"only NaN and infinity", good, nanAndInf, 707, "p.rdat"},
        // The default grid with a value file written for it is a field.
        {"default grid, its own file", "[animation]\nanimationsteps=0\n",
         std::string(20 * 20 * 20 * 28 * 10, '\0'), 0, ""},
        {"good", good, valuesOf3x2x2, 0, ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string project = (dir / "p.qvp").string();
        writeFileBytes(project, c.description);
        writeFileBytes(dir / "p.rdat", c.values);
        TQVFieldWithFileAcces f;
        ErrorRecorder rec;
        const bool loaded = f.initFieldWithValueFile(project, "calculation", "animation", rec.proc()) &&
                            f.LoadValues((dir / "p.rdat").string(), rec.proc());
        EXPECT_EQ(loaded, c.message == 0) << c.name;
        if (c.message == 0) {
            EXPECT_TRUE(rec.errors.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(rec.errors.size(), 1u) << c.name;
        EXPECT_EQ(rec.errors[0].first, c.message) << c.name;
        // The added text begins with the file's name.
        EXPECT_EQ(rec.errors[0].second.rfind((dir / c.namedFile).string(), 0), 0u) << c.name;
    }
}

TEST(QVFieldFile, MessagesNameTheFileAndDefaultNamesAreSilent)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    TQVFieldWithFileAcces f;
    ErrorRecorder rec;
    // Neither file exists. The search through the project has no value file to name and names the
    // project; the direct load names the file it was given.
    EXPECT_FALSE(f.loadFieldFromFile(project, true, rec.proc()));
    EXPECT_FALSE(f.LoadValues((dir / "p.rdat").string(), rec.proc()));
    ASSERT_EQ(rec.errors.size(), 2u);
    EXPECT_EQ(rec.errors[0].second, project);
    EXPECT_EQ(rec.errors[1].second, (dir / "p.rdat").string());

    rec.errors.clear();
    // These four names fail without a message, unlike the missing p.rdat above.
    for (const char* name : {"default.rdat", "default.rdats", "default.zdat", "default.dat"})
        EXPECT_FALSE(f.LoadValues(name, rec.proc())) << name;
    EXPECT_TRUE(rec.errors.empty());
}

TEST(QVFieldFile, ValueByValueReaderAndWriterUseTheSameLayout)
{
    TempDir dir;
    TQVFieldWithFileAcces f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 2, 2, 2, 3));
    ASSERT_EQ(f.initField(1), 0);
    test::fillPattern(f, 0.25);
    // WriteValues takes the project's name and writes block.rdat beside it, while the
    // value-by-value writer uses the name of the value file as it is.
    f.WriteValues((dir / "block.qvp").string(), true);
    TQVBinaryFieldWriter().writeValuesToFile(f, dir / "single.rdat");
    EXPECT_EQ(readFileBytes(dir / "single.rdat"), readFileBytes(dir / "block.rdat"));

    TQVFieldWithFileAcces g;
    g.init(f.getRangeValues());
    ASSERT_EQ(g.initField(1), 0);
    TQVBinaryFieldReader().loadValuesFromFile(g, dir / "single.rdat");
    EXPECT_EQ(g.getValueFromRangeArray(2, 1, 3, 1, 28), test::patternValue(2, 1, 3, 1, 28) + 0.25);

    // A longer file is read up to the length the field needs, a shorter one refused.
    TQVFieldWithFileAcces small;
    // A field that was not initialised has one point and one step, and needs 280 of the file's
    // 6720 bytes.
    TQVBinaryFieldReader().loadValuesFromFile(small, dir / "single.rdat");
    EXPECT_EQ(small.getValueFromRangeArray(1, 1, 1, 0, 5), test::patternValue(1, 1, 1, 0, 5) + 0.25);
    TQVFieldWithFileAcces large;
    large.init(makeRegionInputs(0, 1, 0, 1, 0, 2, 2, 2, 4));
    ASSERT_EQ(large.initField(1), 0);
    // 16 points with 2 steps need 8960 bytes, more than the 6720 in the file.
    EXPECT_THROW(TQVBinaryFieldReader().loadValuesFromFile(large, dir / "single.rdat"), FieldValueFileError);
}

TEST(QVFieldFile, ValueByValueTransferReportsTextAndPercent)
{
    // 1000 points, one step: 28000 values, reported after every 358 points
    // (10024 values, the first count above 10000).
    TempDir dir;
    TQVFieldWithFileAcces f;
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 10, 10, 10));
    ASSERT_EQ(f.initField(0), 0);
    std::vector<std::string> texts;
    std::vector<int> percents;
    ScopedSubscription t(
        messageBus().subscribe<TSplashTextData>([&](TSplashTextData& m) { texts.push_back(m.msg); }));
    ScopedSubscription p(messageBus().subscribe<TSplashPercentData>(
        [&](TSplashPercentData& m) { percents.push_back(m.percentValue); }));
    TQVBinaryFieldWriter().writeValuesToFile(f, dir / "v.rdat");
    TQVBinaryFieldReader().loadValuesFromFile(f, dir / "v.rdat");
    EXPECT_EQ(texts, (std::vector<std::string>{"Saving calculated values ", "Loading calculated values "}));
    // 10024 of 28000 values is 35.8 percent and 20048 is 71.6, rounded to 36 and 72. A third
    // report would need 30072 values, so there is none, and 100 is not sent. The writer's pair
    // comes first, then the reader's.
    EXPECT_EQ(percents, (std::vector<int>{36, 72, 36, 72}));
}

// The extremes a load finds while it reads must be those of a full scan of
// the loaded values, to the bit: NaN passed over, infinities, subnormals and
// +0/-0 ties in scan order, for every step and all 33 components, under
// every Newton exponent factor; a later change of a value or of the factor
// makes FindMinMaxForRangeArray scan again.
TEST(QVFieldFile, ExtremesFoundWhileReadingEqualAFullScan)
{
    TempDir dir;
    const std::string project = (dir / "p.qvp").string();
    // 20 x 16 x 13 points, 3 steps: 3.5 MB, several read chunks.
    writeFileBytes(project, projectText(0, 1, 20, 0, 1, 16, 0, 1, 13, 2));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    {
        TQVFieldWithFileAcces w;
        ASSERT_TRUE(w.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection));
        std::uint64_t seed = 12345;
        // Steps a generator whose unsigned arithmetic wraps, so the fixed seed gives the same file
        // in each run. The top 53 bits divided by 2 to the 53rd make a double from 0 up to, but
        // not including, 1.
        auto next = [&] {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<double>(seed >> 11) / 9007199254740992.0;
        };
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 16; ++y)
                for (int z = 1; z <= 13; ++z)
                    for (int s = 0; s <= 2; ++s)
                        for (int c = 1; c <= 28; ++c) {
                            // Drawn for every value, even where the component ignores it, so that
                            // a change to one case below leaves the numbers of the other
                            // components as they are.
                            const double r = next();
                            double v = (r - 0.5) * 1e3 * c;
                            switch (c) {
                            case 2: // only zeros of both signs
                                v = r < 0.5 ? 0.0 : -0.0;
                                break;
                            case 3: // all NaN
                                v = nan;
                                break;
                            case 4: // all -inf: below the scan's start
                                v = -inf;
                                break;
                            case 5: // NaN and infinities among values
                                // One value in ten is NaN, one in twenty +inf and one in twenty
                                // -inf, so about a fifth is not finite; the counts further down
                                // rely on this share.
                                v = r < 0.1 ? nan : r < 0.15 ? inf : r < 0.2 ? -inf : v;
                                break;
                            case 6: // subnormals and zeros
                                v = r < 0.3 ? tiny : r < 0.6 ? -tiny : r < 0.8 ? 0.0 : -0.0;
                                break;
                            case 17: // strains feeding the derived components
                            case 18:
                                v = r < 0.2 ? nan : v * 1e-6;
                                break;
                            default:
                                break;
                            }
                            w.setValue(x, y, z, s, c, v);
                        }
        // Writes p.rdat beside the project. The field ends with this block, so the fields loaded
        // below get their values from the file.
        w.WriteValues(project, true);
    }
    // Extremes are compared by their bits because == takes +0 and -0 as equal and NaN as different
    // from itself.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    auto expectSameExtremes = [&](const IQVField& a, const IQVField& b, const std::string& what) {
        for (int c = 1; c <= kFieldComponentCount; ++c) {
            EXPECT_EQ(bits(a.getGlobalMaxValue(c)), bits(b.getGlobalMaxValue(c))) << what << " max " << c;
            EXPECT_EQ(bits(a.getGlobalMinValue(c)), bits(b.getGlobalMinValue(c))) << what << " min " << c;
            for (int s = 0; s <= 2; ++s) {
                EXPECT_EQ(bits(a.getLocalMaxValue(c, s)), bits(b.getLocalMaxValue(c, s)))
                    << what << " max " << c << " step " << s;
                EXPECT_EQ(bits(a.getLocalMinValue(c, s)), bits(b.getLocalMinValue(c, s)))
                    << what << " min " << c << " step " << s;
            }
        }
    };
    // A negative factor turns the smallest stored value of a scaled component into the largest one
    // read, so extremes kept from the stored values alone would be the wrong way round.
    for (const double factor : {1.0, 0.0, 1e-3, -7.0}) {
        setNewtonExponentFactor(factor);
        const std::string what = "factor " + std::to_string(factor);
        TQVFieldWithFileAcces loaded;
        ErrorRecorder rec;
        ASSERT_TRUE(loaded.initFieldWithValueFile(project, kFieldDescriptionSection, kFieldAnimationSection,
                                                  rec.proc()));
        ASSERT_TRUE(loaded.LoadValues(changeFileExt(project, ".rdat"), rec.proc()));
        // Directly after the load the extremes found while reading still hold; the later calls
        // follow a changed value or factor and must not rely on them.
        loaded.FindMinMaxForRangeArray();
        // The same values in a plain field, scanned in full.
        const IQVFieldPtr scanned = loaded.copy();
        scanned->FindMinMaxForRangeArray();
        expectSameExtremes(loaded, *scanned, what);
        if (factor >= 0) { // -inf stays below the scan's start
            // Component 4 holds nothing but -inf, so its maximum keeps the value it starts from,
            // the lowest finite double.
            EXPECT_EQ(scanned->getGlobalMaxValue(4), -std::numeric_limits<double>::max()) << what;
        }
        // Scales are taken over the finite values only.
        for (int c = 1; c <= kFieldComponentCount; ++c)
            for (int s = 0; s <= 2; ++s)
                if (c != 3 && c != 4 && !(c >= 17 && c <= 22) && c <= 28) {
                    // Component 5 matters most here, as it has infinities among its ordinary
                    // values. Components 3 and 4 have no finite value to find, and 17 to 22 and
                    // the derived ones above 28 are left out.
                    EXPECT_TRUE(std::isfinite(scanned->getLocalMaxValue(c, s))) << what << " " << c;
                    EXPECT_TRUE(std::isfinite(scanned->getLocalMinValue(c, s))) << what << " " << c;
                }
        // The values that are not finite, counted per stored component.
        const std::vector<std::int64_t> counts = loaded.countNonFiniteValues();
        ASSERT_EQ(counts.size(), 28u);
        const std::int64_t all = 20 * 16 * 13 * 3;
        for (int c = 1; c <= 28; ++c) {
            const std::int64_t n = counts[static_cast<std::size_t>(c - 1)];
            // Each component has 12480 values. In components 5, 17 and 18 about a fifth, some
            // 2500, are not finite; the bounds of 1248 and 4160 leave room for the chance in the
            // draws.
            if (c == 3 || c == 4)
                EXPECT_EQ(n, all) << c;
            else if (c == 5 || c == 17 || c == 18)
                EXPECT_TRUE(n > all / 10 && n < all / 3) << c << ": " << n;
            else
                EXPECT_EQ(n, 0) << c;
        }
        const std::string told = nonFiniteValuesText(loaded);
        const FieldNameList& names = loaded.getComponentNames();
        ASSERT_GE(names.size(), 28u);
        ASSERT_FALSE(names[2].empty());
        // The text begins with the first component that has such values: component 3 with its
        // 12480, followed by component 4. Names are indexed from 0, so names[2] belongs to
        // component 3 and names[17] to component 18.
        EXPECT_EQ(told.rfind(names[2] + ": " + std::to_string(all) + ", " + names[3] + ": ", 0), 0u) << told;
        EXPECT_NE(told.find(", " + names[17] + ": "), std::string::npos) << told;

        // A value changed after the load, or another factor, is seen.
        loaded.setValue(7, 3, 5, 1, 11, factor < 0 ? -1e9 : 1e9);
        loaded.FindMinMaxForRangeArray();
        const IQVFieldPtr changed = loaded.copy();
        changed->FindMinMaxForRangeArray();
        expectSameExtremes(loaded, *changed, what + " then a value changed");
        // Component 11 was written between -5500 and 5500, so 1e9, its sign chosen by that of the
        // factor, has to move the maximum of step 1.
        EXPECT_NE(loaded.getLocalMaxValue(11, 1), scanned->getLocalMaxValue(11, 1)) << what;
        // Picks a factor that differs from the current one, so that the extremes found under the
        // old factor no longer count.
        setNewtonExponentFactor(factor == 1.0 ? 2.0 : 1.0);
        loaded.FindMinMaxForRangeArray();
        const IQVFieldPtr rescanned = loaded.copy();
        rescanned->FindMinMaxForRangeArray();
        expectSameExtremes(loaded, *rescanned, what + " then changed");
    }
    // The factor is shared by all fields, and other tests compare values exactly as they are read.
    setNewtonExponentFactor(1.0);
}

} // namespace
} // namespace lamivex

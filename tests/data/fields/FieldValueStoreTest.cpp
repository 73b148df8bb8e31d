/*
 * Exercises the field value store TQVFieldDataExtended and its base TQVFieldData: memory and file
 * layout, loading, refused counts and indexes, copies and decoded planes. A store gets its counts
 * from initField before values go in, and many tests then fill it with values computed from their
 * own indexes, so that a misplaced one shows up. Files live in a temporary folder, and some are
 * built byte by byte with the support helpers, independently of the store's own writer.
 */
#include "data/fields/FieldValueStore.h"

#include "FieldTestSupport.h"
#include "data/fields/Extended80.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace lamivex {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// Fills every value of a store with a value that names its position.
double positionValue(int x, int y, int z, int s, int c)
{
    // Indexes up to 9 keep their digits apart: (2, 1, 2, 1, 5) gives 21215.125. The fraction 0.125
    // is exact in binary, so the values can be compared with == after a trip through the file.
    return x * 1e4 + y * 1e3 + z * 1e2 + s * 10 + c + 0.125;
}

void fillByPosition(TQVFieldData& store)
{
    for (int x = 1; x <= store.getXCount(); ++x)
        for (int y = 1; y <= store.getYCount(); ++y)
            for (int z = 1; z <= store.getZCount(); ++z)
                for (int s = 0; s <= store.getAnisteps(); ++s)
                    for (int c = 1; c <= store.getValueCount(); ++c)
                        store.setValue(x, y, z, s, c, positionValue(x, y, z, s, c));
}

// A failed ASSERT leaves only this helper, at the first wrong value; the calling test goes on.
void expectPositionValues(const TQVFieldData& store)
{
    for (int x = 1; x <= store.getXCount(); ++x)
        for (int y = 1; y <= store.getYCount(); ++y)
            for (int z = 1; z <= store.getZCount(); ++z)
                for (int s = 0; s <= store.getAnisteps(); ++s)
                    for (int c = 1; c <= store.getValueCount(); ++c)
                        ASSERT_EQ(store.getValue(x, y, z, s, c), positionValue(x, y, z, s, c))
                            << x << y << z << s << c;
}

TEST(FieldValueStoreTest, FlatLayoutAndFileSize)
{
    TempDir dir;
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(28, 2, 2, 2, 2), 0);
    // 28 components * 3 steps (0 to 2) * 8 points = 672 values, 6720 bytes in the file. The
    // component runs fastest, then step, z, y and x: one step on is 28 values, one x on is 28 * 3
    // * 2 * 2 = 336.
    EXPECT_EQ(store.elementCount(), 672);
    EXPECT_EQ(store.flatIndex(2, 1, 1, 0, 1), 336);
    EXPECT_EQ(store.flatIndex(1, 1, 1, 1, 1), 28);
    EXPECT_EQ(store.getValue(2, 2, 2, 2, 28), 0.0);
    store.writeValuesToFile(dir / "zero.rdat");
    EXPECT_EQ(readFileBytes(dir / "zero.rdat"), std::string(6720, '\0'));

    // 3 x 2 x 2 points, steps 0 and 1: (x2, y1, z2, step 1, component 5) lies at byte 3120.
    ASSERT_EQ(store.initField(28, 3, 2, 2, 1), 0);
    // Index 4 + 28 * (1 + 2 * (1 + 2 * (0 + 2 * 1))) = 312, ten bytes each. The second value is
    // the last of the 672 and so starts at byte 6710.
    store.setValue(2, 1, 2, 1, 5, 1.0);
    store.setValue(3, 2, 2, 1, 28, -2.5);
    store.writeValuesToFile(dir / "one.rdat");
    const std::string bytes = readFileBytes(dir / "one.rdat");
    ASSERT_EQ(bytes.size(), 6720u);
    EXPECT_EQ(bytes.substr(3120, 10), std::string("\0\0\0\0\0\0\0\x80\xFF\x3F", 10));
    EXPECT_EQ(bytes.substr(6710, 10), std::string("\0\0\0\0\0\0\0\xA0\x00\xC0", 10));
    // 1.0 has three bytes that are not zero and -2.5 has two; a stray write elsewhere would change
    // the count.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\0'), 6720 - 5);
}

TEST(FieldValueStoreTest, WriteThenReadGivesTheSameValues)
{
    TempDir dir;
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(5, 3, 2, 4, 2), 0);
    fillByPosition(store);
    store.writeValuesToFile(dir / "f.rdat");
    store.writeValuesToFile(dir / "f.rdat"); // replaces the file

    TQVFieldDataExtended loaded;
    // The file holds bare values without a header, so the reading store needs the same counts
    // before it loads.
    ASSERT_EQ(loaded.initField(5, 3, 2, 4, 2), 0);
    loaded.loadValuesFromFile(dir / "f.rdat");
    expectPositionValues(loaded);
    // nothing but the target is left in the folder
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FieldValueStoreTest, RefusesFilesThatDoNotFitTheCounts)
{
    TempDir dir;
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(28, 2, 2, 2, 2), 0);
    store.setValue(1, 1, 1, 0, 1, 7.5);
    writeFileBytes(dir / "short.rdat", std::string(6719, '\0'));
    for (const char* name : {"short.rdat", "missing.rdat"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(store.loadValuesFromFile(dir / name), FieldValueFileError);
        EXPECT_THROW(checkFieldValueFile(dir / name, 28, 2, 2, 2, 2), FieldValueFileError);
        EXPECT_EQ(store.getValue(1, 1, 1, 0, 1), 7.5); // untouched
    }
    // The loop above has already required the throw; this second call only looks at the message,
    // which must name the file, the size found and the size needed.
    try {
        store.loadValuesFromFile(dir / "short.rdat");
    } catch (const FieldValueFileError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("short.rdat"), std::string::npos) << text;
        EXPECT_NE(text.find("6719"), std::string::npos) << text;
        EXPECT_NE(text.find("6720"), std::string::npos) << text;
    }
    writeFileBytes(dir / "fits.rdat", std::string(6720, '\0'));
    EXPECT_EQ(checkFieldValueFile(dir / "fits.rdat", 28, 2, 2, 2, 2), 6720u);

    // Extra bytes that are no whole step are refused; a file with more
    // steps is read steps 0 ... 2 of each point.
    writeFileBytes(dir / "value.rdat", std::string(6730, '\0'));
    // The ten extra bytes are one whole value, but a further step would need 28 * 8 * 10 = 2240
    // bytes.
    EXPECT_THROW(checkFieldValueFile(dir / "value.rdat", 28, 2, 2, 2, 2), FieldValueFileError);
    EXPECT_THROW(store.loadValuesFromFile(dir / "value.rdat"), FieldValueFileError);
    std::string longer(8960, '\0');
    // The last argument is 3 because offsets follow the steps of the file (0 to 3), not those of
    // the store. Value (1, 1, 2, 0, 1) lies at byte 1120 here but would be at 840 in a file with
    // three steps, so the loader cannot read straight through. The 99 belongs to step 3 and must
    // be skipped.
    longer.replace(test::valueFileOffset(2, 2, 2, 2, 28, 2, 2, 3), 10, test::extendedBytesOfInteger(7));
    longer.replace(test::valueFileOffset(2, 2, 2, 3, 28, 2, 2, 3), 10, test::extendedBytesOfInteger(99));
    longer.replace(test::valueFileOffset(1, 1, 2, 0, 1, 2, 2, 3), 10, test::extendedBytesOfInteger(3));
    writeFileBytes(dir / "long.rdat", longer);
    EXPECT_EQ(checkFieldValueFile(dir / "long.rdat", 28, 2, 2, 2, 2), 8960u);
    EXPECT_EQ(fieldValueFileSteps(8960, 28, 2, 2, 2), 4);
    store.loadValuesFromFile(dir / "long.rdat");
    EXPECT_EQ(store.getValue(2, 2, 2, 2, 28), 7.0);
    EXPECT_EQ(store.getValue(1, 1, 2, 0, 1), 3.0);
    EXPECT_EQ(store.getValue(1, 1, 1, 0, 1), 0.0);
}

TEST(FieldValueStoreTest, RefusesCountsThatAreNegativeOrTooLarge)
{
    struct Counts {
        int v, x, y, z, s;
    };
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, and the product of the largest ints
    // overflows 64 bits as well, so the limit has to be checked before a product can wrap.
    const Counts bad[] = {
        {-1, 2, 2, 2, 0},          {28, 2, -2, 2, 0},
        {28, 2, 2, 2, -1},         {28, 0, -5, 2, 0}, // a zero count does not hide a negative one
        {28, 65536, 65536, 2, 0},  {28, 2147483647, 2147483647, 2147483647, 2147483647},
        {28, 1000, 1000, 1000, 0}, // 2.8e10 values: beyond the limit of a store
    };
    TempDir dir;
    writeFileBytes(dir / "any.rdat", std::string(10, '\0'));
    for (const auto& c : bad) {
        SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                     std::to_string(c.z) + " " + std::to_string(c.s));
        EXPECT_FALSE(fieldValueCount(c.v, c.x, c.y, c.z, c.s).has_value());
        EXPECT_THROW(checkFieldValueFile(dir / "any.rdat", c.v, c.x, c.y, c.z, c.s), FieldValueFileError);
        TQVFieldDataExtended store;
        EXPECT_EQ(store.initField(c.v, c.x, c.y, c.z, c.s), 1);
        EXPECT_EQ(store.elementCount(), 0);
        EXPECT_EQ(store.getXCount(), 0);
        TQVFieldData base;
        EXPECT_EQ(base.initField(c.v, c.x, c.y, c.z, c.s), 1);
    }
    // A zero count is valid and means no values, unlike the empty result for refused counts.
    EXPECT_EQ(fieldValueCount(28, 0, 5, 5, 0), 0);
    EXPECT_EQ(fieldValueCount(28, 50, 50, 50, 10), 28LL * 50 * 50 * 50 * 11);
}

TEST(FieldValueStoreTest, IndexesOutsideTheCountsAreRefused)
{
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(3, 2, 2, 2, 1), 0);
    EXPECT_THROW(store.getValue(0, 1, 1, 0, 1), std::out_of_range);
    EXPECT_THROW(store.getValue(3, 1, 1, 0, 1), std::out_of_range);
    EXPECT_THROW(store.getValue(1, 1, 1, 2, 1), std::out_of_range);
    EXPECT_THROW(store.setValue(1, 1, 1, -1, 1, 1.0), std::out_of_range);
    // Component 4 of step 0 has the flat index 3, the same as component 1 of step 1. A check of
    // the flat index alone would let it pass, so each index is held against its own count.
    EXPECT_THROW(store.setValue(1, 1, 1, 0, 4, 1.0), std::out_of_range);
    EXPECT_THROW(store.setValue(1, 1, 3, 0, 1, 1.0), std::out_of_range);
}

TEST(FieldValueStoreTest, BaseStoreAnswersZeroOutsideItsSteps)
{
    TQVFieldData store;
    EXPECT_FALSE(store.isOneDimension());
    ASSERT_EQ(store.initField(2, 2, 1, 1, 1), 0);
    store.setValue(2, 1, 1, 1, 2, 4.0);
    EXPECT_EQ(store.getValue(2, 1, 1, 1, 2), 4.0);
    // Reading a step outside the counts gives zero in the base store, while writing there still
    // throws.
    EXPECT_EQ(store.getValue(2, 1, 1, 2, 2), 0.0);
    EXPECT_EQ(store.getValue(2, 1, 1, -1, 2), 0.0);
    EXPECT_THROW(store.setValue(2, 1, 1, 2, 2, 1.0), std::out_of_range);
    TempDir dir;
    store.writeValuesToFile(dir / "base.rdat"); // the base store has no files
    EXPECT_FALSE(std::filesystem::exists(dir / "base.rdat"));
}

TEST(FieldValueStoreTest, CopyKeepsClassCountsAndValues)
{
    TQVFieldDataExtended extended;
    TQVFieldData base;
    // Both stores are used through a base pointer, so copy() itself has to produce the matching
    // class.
    for (TQVFieldData* store : {static_cast<TQVFieldData*>(&extended), &base}) {
        ASSERT_EQ(store->initField(4, 3, 2, 2, 1), 0);
        fillByPosition(*store);
        const auto copy = store->copy();
        EXPECT_EQ(copy->isOneDimension(), store->isOneDimension());
        EXPECT_EQ(copy->getValueCount(), 4);
        EXPECT_EQ(copy->getAnisteps(), 1);
        expectPositionValues(*copy);
        store->setValue(1, 1, 1, 0, 1, -1.0); // the copy shares nothing
        EXPECT_EQ(copy->getValue(1, 1, 1, 0, 1), positionValue(1, 1, 1, 0, 1));
    }
}

// Decoded planes agree with getValue after every way the values change.
TEST(FieldValueStoreTest, DecodedPlanesFollowEveryChangeOfTheValues)
{
    TempDir dir;
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(28, 4, 3, 5, 1), 0);
    fillByPosition(store);
    store.writeValuesToFile(dir / "position.rdat");
    TQVFieldDataExtended other;
    ASSERT_EQ(other.initField(28, 4, 3, 5, 1), 0);
    other.setValue(2, 1, 1, 1, 10, 3.5);

    // Out of order and with 10 twice: the planes must come back in the order asked for, one for
    // each entry.
    const std::int32_t components[] = {10, 1, 2, 10};
    auto expectAsGetValue = [&](const std::string& when) {
        for (int x = 1; x <= 4; ++x)
            for (int s : {0, 1}) {
                TQVFieldDataExtended::TDecodedPlanes planes;
                ASSERT_TRUE(store.decodedPlanes(x, s, components, std::size(components), planes)) << when;
                ASSERT_EQ(planes.planes.size(), std::size(components));
                for (std::size_t i = 0; i < std::size(components); ++i)
                    for (int y = 1; y <= 3; ++y)
                        for (int z = 1; z <= 5; ++z)
                            ASSERT_EQ(planes.planes[i][(y - 1) * 5 + (z - 1)],
                                      store.getValue(x, y, z, s, components[i]))
                                << when << " x" << x << " s" << s << " c" << components[i] << " " << y << z;
            }
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters: from the second entry on, planes were decoded in the round before, so one
    // that outlived the change would differ from getValue. The values touched by setValue and by
    // other lie in component 10, which is among those requested.
    const Change changes[] = {
        {"first read", [] {}},
        {"setValue", [&] { store.setValue(2, 3, 5, 1, 10, -7); }},
        {"copyValuesFrom", [&] { ASSERT_TRUE(store.copyValuesFrom(other)); }},
        {"loadValuesFromFile", [&] { store.loadValuesFromFile(dir / "position.rdat"); }},
        {"initField", [&] { ASSERT_EQ(store.initField(28, 4, 3, 5, 1), 0); }},
    };
    for (const Change& c : changes) {
        c.apply();
        expectAsGetValue(c.what);
    }
    // A plane handed out stays readable after the values change.
    TQVFieldDataExtended::TDecodedPlanes kept;
    ASSERT_TRUE(store.decodedPlanes(1, 0, components, 1, kept));
    store.setValue(1, 1, 1, 0, 10, 9);
    EXPECT_EQ(kept.planes[0][0], 0.0);
    // setValue drops the decoded columns from the store's count, even while a caller still holds a
    // plane of one.
    EXPECT_EQ(store.decodedBytes(), 0u);
}

// The decoded columns stay within their bound; indexes outside the counts
// and stores too small to keep a column answer false.
TEST(FieldValueStoreTest, DecodedColumnsStayWithinTheirBound)
{
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(28, 4, 3, 5, 0), 0);
    fillByPosition(store);
    // A column holds one component at one step for all points: 60 doubles, 480 bytes. The store
    // itself takes 28 * 60 * 10 = 16800 bytes; eight columns (3840) fit into a quarter of that
    // (4200), a ninth (4320) does not.
    const std::size_t column = 4 * 3 * 5 * sizeof(double);
    TQVFieldDataExtended::TDecodedPlanes planes;
    // The x changes with every call, yet the size grows by a whole column. From c = 9 on an older
    // column has to make way, and the size stays at eight.
    for (std::int32_t c = 1; c <= 12; ++c) {
        ASSERT_TRUE(store.decodedPlanes(1 + c % 4, 0, &c, 1, planes)) << c;
        EXPECT_EQ(planes.planes[0][0], positionValue(1 + c % 4, 1, 1, 0, c));
        EXPECT_EQ(store.decodedBytes(), std::min<std::size_t>(c, 8) * column) << c;
    }
    // Nine columns cannot be held together, so the request fails as a whole and also empties the
    // planes left from the loop.
    const std::int32_t nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(store.decodedPlanes(1, 0, nine, 9, planes));
    EXPECT_TRUE(planes.planes.empty());
    EXPECT_TRUE(store.decodedPlanes(1, 0, nine, 8, planes));
    struct Case {
        std::int32_t x, s, c;
    };
    // Only one index is wrong in each case: x, then the step (only step 0 exists), then the
    // component.
    for (const Case& k :
         {Case{0, 0, 1}, Case{5, 0, 1}, Case{1, 1, 1}, Case{1, -1, 1}, Case{1, 0, 0}, Case{1, 0, 29}})
        EXPECT_FALSE(store.decodedPlanes(k.x, k.s, &k.c, 1, planes)) << k.x << " " << k.s << " " << k.c;

    // Three components: a column would be more than a quarter of the store.
    TQVFieldDataExtended small;
    // Here a column is still 480 bytes, but a quarter of the 1800 bytes is only 450.
    ASSERT_EQ(small.initField(3, 4, 3, 5, 0), 0);
    const std::int32_t one = 1;
    EXPECT_FALSE(small.decodedPlanes(1, 0, &one, 1, planes));
    EXPECT_EQ(small.decodedBytes(), 0u);
}

TEST(FieldValueStoreTest, InitFieldZeroesAndWriteFailsClearly)
{
    TQVFieldDataExtended store;
    ASSERT_EQ(store.initField(2, 2, 2, 2, 0), 0);
    fillByPosition(store);
    // The same counts again must still clear the old values.
    ASSERT_EQ(store.initField(2, 2, 2, 2, 0), 0);
    EXPECT_EQ(store.getValue(2, 2, 2, 0, 2), 0.0);
    TempDir dir;
    // Missing parent folders are not created; the write reports them as an error.
    EXPECT_THROW(store.writeValuesToFile(dir / "no" / "such" / "folder.rdat"), FieldValueFileError);
}

} // namespace
} // namespace lamivex

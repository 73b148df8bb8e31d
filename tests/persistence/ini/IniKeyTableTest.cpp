/*
 * One templated key list runs first with a saver and then with a loader over an in-memory ini
 * file, so key names, order, unit factor and defaults are stated once for both directions. The
 * second test gives the loader missing and unreadable texts and checks which value each field ends
 * with.
 */
#include "persistence/ini/IniKeyTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace lamivex {
namespace {

struct Record {
    bool flag = false;
    std::int32_t count = 0, rounded = 0;
    double length = 0;
    std::string name;
};

// One key list for both directions, as the page sections write theirs.
template <typename Io, typename R> void recordKeys(Io& io, R& r)
{
    io.boolean("flag", r.flag, true);
    // The field is multiplied by 1e3 on the way to the file and divided on the way back: 0.0025 is
    // stored as 2.5.
    io.real("length_mm", r.length, 2, 1e3);
    io.integer("count", r.count, 7);
    io.integerAsReal("rounded", r.rounded, -1);
    io.text("name", r.name, "none");
}

TEST(IniKeyTableTest, SavesInListOrderAndLoadsBackThroughTheFactor)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("s");
    // Being const, it makes R deduce to const Record, so the saver has to accept read-only fields.
    const Record r{true, 3, 4, 0.0025, "a b"};
    TIniKeySaver saver(*ini);
    recordKeys(saver, r);
    EXPECT_EQ(ini->getSectionKeys(), (TextList{"flag", "length_mm", "count", "rounded", "name"}));
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("length_mm", 0), 2.5);

    Record back;
    TIniKeyLoader loader(*ini);
    recordKeys(loader, back);
    EXPECT_TRUE(back.flag);
    EXPECT_DOUBLE_EQ(back.length, 0.0025);
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.rounded, 4);
    EXPECT_EQ(back.name, "a b");
}

TEST(IniKeyTableTest, MissingOrUnreadableKeysTakeTheirDefaults)
{
    auto ini = createMemoryIniFile();
    ini->setData({"[s]", "rounded=1e12", "count=x"});
    ini->setActiveSection("s");
    Record r;
    TIniKeyLoader loader(*ini);
    recordKeys(loader, r);
    EXPECT_TRUE(r.flag);
    // The default is in the file's unit.
    EXPECT_DOUBLE_EQ(r.length, 0.002);
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.rounded, -1); // beyond 32 bits
    EXPECT_EQ(r.name, "none");

    ini->setData({"[s]", "rounded=2.5"});
    ini->setActiveSection("s");
    recordKeys(loader, r);
    // A half goes up to 3; rounding to even would give 2.
    EXPECT_EQ(r.rounded, 3);
}

} // namespace
} // namespace lamivex

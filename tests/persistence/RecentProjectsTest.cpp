/*
 * Checks the list of recently used projects, both in memory and in its ini section. Names are kept
 * newest first, without duplicates and cut to a given maximum, and the same order is used when the
 * list is saved and read back. Damaged or extreme ini content must still give a short,
 * well-defined list.
 */
#include "PersistenceTestSupport.h"

#include "persistence/RecentProjects.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

using Names = std::vector<std::string>;

TEST(RecentProjects, ListRules)
{
    TRecentProjects r;
    for (const char* n : {"a.qvp", "b.qvp", "c.qvp", "d.qvp"})
        r.addProject(n, 4);
    EXPECT_EQ((Names{"d.qvp", "c.qvp", "b.qvp", "a.qvp"}), r.getProjects());
    // Names are compared without regard to case, so this replaces b.qvp instead of adding a fifth
    // name.
    r.addProject("B.QVP", 4); // moves to the top with the new spelling
    EXPECT_EQ((Names{"B.QVP", "d.qvp", "c.qvp", "a.qvp"}), r.getProjects());
    // The bare name default.ini is not recorded, so the list stays as it was.
    r.addProject("default.ini", 4);
    EXPECT_EQ(4u, r.getProjects().size());
    r.addProject("/x/default.ini", 4); // another name
    EXPECT_EQ((Names{"/x/default.ini", "B.QVP", "d.qvp", "c.qvp"}), r.getProjects());
    // A maximum of zero or less empties the list, including the names already in it.
    r.addProject("e.qvp", 0);
    EXPECT_TRUE(r.getProjects().empty());
    r.addProject("e.qvp", -3);
    EXPECT_TRUE(r.getProjects().empty());
}

TEST(RecentProjects, SavedAndRestored)
{
    TRecentProjects r;
    r.loadFromIni(test::fixturePath("persistence/last_projects.ini").string(), 8);
    EXPECT_EQ((Names{"/data/c.qvp", "/data/B.qvp", "/data/a.qvp"}), r.getProjects());
    TRecentProjects two;
    two.addProject("old.qvp", 2);
    // Loading replaces the old content, so old.qvp is gone, and the maximum of 2 cuts the third
    // stored name.
    two.loadFromIni(test::fixturePath("persistence/last_projects.ini").string(), 2);
    EXPECT_EQ((Names{"/data/c.qvp", "/data/B.qvp"}), two.getProjects());

    auto ini = test::iniFromText("[last_projects]\nproject_count=5\nproject_0=x\nproject_4=y\n[other]\nk=v");
    r.save2ini(*ini);
    // The section is deleted before it is written, which also removes the stale project_4.
    EXPECT_EQ((TextList{"other", "last_projects"}), ini->getSectionNames()); // rewritten at the end
    ini->setActiveSection("last_projects");
    EXPECT_EQ((TextList{"project_count=3", "project_0=/data/c.qvp", "project_1=/data/B.qvp",
                        "project_2=/data/a.qvp"}),
              ini->getSectionValues());

    TRecentProjects empty;
    empty.save2ini(*ini);
    EXPECT_EQ((TextList{"project_count=0"}), ini->getSectionValues());
}

TEST(RecentProjects, MissingEntriesAndAHugeCount)
{
    struct Case {
        const char* text;
        Names expected;
    };
    // Missing indexes below the count read as blank names, and a blank is listed once like any
    // other name. With project_1=b and project_2147483646=z, index 0 and the whole gap between
    // them give one blank: "", b, z. A negative or unreadable count gives an empty list.
    const Case cases[] = {
        {"[last_projects]\nproject_count=3\nproject_0=a\nproject_2=c", {"a", "", "c"}},
        {"[last_projects]\nproject_count=2000000000\nproject_0=a", {"a", ""}},
        {"[last_projects]\nproject_count=-4\nproject_0=a", {}},
        {"[last_projects]\nproject_count=many\nproject_0=a", {}},
        {"[sys]\nx=1", {}},
        // keys at the 64-bit limit and a huge range between count and keys
        {"[last_projects]\nproject_count=2147483647\nproject_9223372036854775807=z\nproject_0=a", {"a", ""}},
        {"[last_projects]\nproject_count=2147483647\nproject_2147483646=z\nproject_1=b", {"", "b", "z"}},
        {"[last_projects]\nproject_count=-2147483648\nproject_0=a", {}},
        // a key that reading "project_<i>" cannot find is no entry
        {"[last_projects]\nproject_count=2\nproject_01=b\nproject_0=a", {"a", ""}},
    };
    for (const Case& c : cases) {
        TRecentProjects r;
        auto ini = test::iniFromText(c.text);
        r.loadFromIni(*ini, 8);
        EXPECT_EQ(c.expected, r.getProjects()) << c.text;
    }
}

} // namespace
} // namespace lamivex

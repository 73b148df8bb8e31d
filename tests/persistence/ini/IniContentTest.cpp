// Values set from views into the file's own text, while the text grows.
#include "persistence/ini/IniContent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lamivex;

TEST(IniContent, AValueTakenFromTheFileItselfSurvivesTheGrowthItCauses)
{
    IniContent c;
    ASSERT_TRUE(c.addText(std::string_view("[s]\nk0=" + std::string(40, 'v') + "\n")));
    for (int i = 1; i < 2000; ++i) {
        std::string_view previous;
        ASSERT_TRUE(c.findValue("s", "k" + std::to_string(i - 1), previous));
        c.setValue("S", "k" + std::to_string(i), previous);
        // A key and a value both from the pool (views last until a change).
        ASSERT_TRUE(c.findValue("s", "k0", previous));
        c.setValue("s", c.key(c.section(0).lines.front()), previous);
    }
    std::string_view last;
    ASSERT_TRUE(c.findValue("s", "k1999", last));
    EXPECT_EQ(last, std::string(40, 'v'));
    EXPECT_EQ(c.sectionCount(), 1u);
    int keys = 0;
    for (const auto& l : c.section(0).lines)
        keys += l.hasValue ? 1 : 0;
    EXPECT_EQ(keys, 2000);
}

} // namespace

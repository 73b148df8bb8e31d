// Values set from views into the file's own text, while the text grows;
// names found in any ASCII case and only so.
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

// A value written over another of any length leaves every other line as it
// was, whether the file was read or written.
TEST(IniContent, RewrittenValuesChangeOnlyTheirOwnLine)
{
    struct Case {
        const char* key;
        const char* value;
    };
    const Case writes[] = {{"b", "22"}, {"B", "1"},  {"a", ""},       {"c", "three"},
                           {"b", "1"},  {"c", "3"},  {"a", "longer"}, {"new", "n"},
                           {"a", "x"},  {"new", ""}, {"c", "333333"}};
    IniContent read, written;
    ASSERT_TRUE(read.addText(std::string("[s]\na=1\nb=2\nc=333\nd\n[t]\na=9\n")));
    for (const char* k : {"a", "b", "c"})
        written.setValue("s", k, k[0] == 'a' ? "1" : k[0] == 'b' ? "2" : "333");
    written.setValue("t", "a", "9");
    for (const Case& w : writes) {
        read.setValue("s", w.key, w.value);
        written.setValue("s", w.key, w.value);
        std::string_view v;
        ASSERT_TRUE(read.findValue("s", w.key, v));
        EXPECT_EQ(v, w.value);
    }
    // What the writes leave, line by line; the file's key line "d" stays.
    EXPECT_EQ(read.text("|"), "[s]|a=x|b=1|c=333333|d|new=||[t]|a=9||");
    EXPECT_EQ(written.text("|"), "[s]|a=x|b=1|c=333333|new=||[t]|a=9||");
}

// Every byte at every place of names up to two words long: a name spelt
// with other ASCII capitals is found, one with another byte is not.
TEST(IniContent, NamesAreFoundInAnyAsciiCaseAndInNoOtherSpelling)
{
    for (std::size_t length = 1; length <= 17; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int b = 1; b < 256; ++b) {
                const char c = static_cast<char>(b);
                if (c == '\n' || c == '\r' || c == '=' || c == ']' || c == '[' ||
                    static_cast<unsigned char>(c) <= ' ' || c == ';')
                    continue;
                std::string name(length, 'k');
                name[at] = c;
                std::string other = name;
                const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                other[at] = letter ? static_cast<char>(c ^ 0x20) : static_cast<char>(c ^ 0x80);
                IniContent content;
                content.setValue("Sect", name, "1");
                std::string_view v;
                EXPECT_EQ(content.findValue("sECT", other, v), letter) << name << " / " << other;
                EXPECT_TRUE(content.findValue("sect", name, v)) << name;
            }
        }
    }
}

} // namespace

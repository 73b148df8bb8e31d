#include "core/base/FileNameHelpers.h"
#include "core/base/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace lamivex {
namespace {

TEST(TextHelpersTest, ComparesAndMatchesPrefixesWithoutCase)
{
    EXPECT_TRUE(sameTextIgnoringCase("AniList_0_", "anilist_0_"));
    EXPECT_FALSE(sameTextIgnoringCase("abc", "abcd"));
    // Only ASCII letters fold.
    EXPECT_FALSE(sameTextIgnoringCase("\xC4", "\xE4"));
    EXPECT_TRUE(startsWith("load_l_1", "load_"));
    EXPECT_FALSE(startsWith("load", "load_"));
    EXPECT_TRUE(startsWithIgnoringCase("-TestMode", "-testmode"));
    EXPECT_FALSE(startsWithIgnoringCase("-Test", "-testmode"));
}

TEST(TextHelpersTest, TrimsBlanksOrBlanksAndControlCharacters)
{
    EXPECT_EQ(trimBlanks("  a\tb \t "), "a\tb \t");
    EXPECT_EQ(trimText(" \t\r\na b\x01 "), "a b");
    EXPECT_EQ(trimText(" \t "), "");
    EXPECT_EQ(trimView("x"), "x");
}

TEST(TextHelpersTest, ReplacesEveryOccurrenceLeftToRight)
{
    const struct {
        const char* text;
        const char* what;
        const char* with;
        bool ignoreCase;
        const char* expected;
    } cases[] = {
        {"a+-b+-c", "+-", "-", false, "a-b-c"},
        {"aaa", "aa", "b", false, "ba"},
        {"x()()", "()", "", false, "x"},
        {"Normal_Force_1", "normal_force", "normalforce", true, "normalforce_1"},
        {"Normal_Force_1", "normal_force", "normalforce", false, "Normal_Force_1"},
        {"sin(x)", "SIN", "(sin)", true, "(sin)(x)"},
        {"unchanged", "", "z", false, "unchanged"},
        {"unchanged", "", "z", true, "unchanged"},
    };
    for (const auto& c : cases) {
        const std::string got = c.ignoreCase ? replaceAllIgnoringCase(c.text, c.what, c.with)
                                             : replaceAll(c.text, c.what, c.with);
        EXPECT_EQ(got, c.expected) << c.text << " / " << c.what;
    }
}

TEST(FileNameHelpersTest, SplitsNamesIntoFolderFileAndExtension)
{
    const struct {
        const char* name;
        const char* folder;
        const char* file;
        const char* ext;
    } cases[] = {
        {"C:\\data\\project.qvp", "C:\\data\\", "project.qvp", ".qvp"},
        {"/home/u/a.b/c", "/home/u/a.b/", "c", ""},
        {"/home/u/c.rdat.xz", "/home/u/", "c.rdat.xz", ".xz"},
        {"name.Asc", "", "name.Asc", ".Asc"},
        {"dir/", "dir/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extractFilePath(c.name), c.folder) << c.name;
        EXPECT_EQ(extractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(extractFileExt(c.name), c.ext) << c.name;
    }
    EXPECT_EQ(changeFileExt("/p/field.qvp", ".rdat"), "/p/field.rdat");
    EXPECT_EQ(changeFileExt("/p.d/field", ".rdat"), "/p.d/field.rdat");
}

TEST(FileNameHelpersTest, TellsFileKindsByExtensionWithoutCase)
{
    EXPECT_TRUE(isJpegFile("a.JPG"));
    EXPECT_TRUE(isJpegFile("a.jpeg"));
    EXPECT_TRUE(isQvfFile("/x/curve.QVF"));
    EXPECT_FALSE(isQvfFile("/x.qvf/curve"));
    EXPECT_FALSE(isQvpFile("a.qvprof"));
    EXPECT_TRUE(isQvprofFile("a.qvprof"));
    EXPECT_TRUE(hasFileExt("a.Ini", ".INI"));
    EXPECT_FALSE(hasFileExt("ini", ".ini"));
}

} // namespace
} // namespace lamivex

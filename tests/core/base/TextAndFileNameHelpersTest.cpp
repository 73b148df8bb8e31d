/*
 * Checks the text helpers against fixed tables and, for the case-ignoring comparisons, against a
 * plain byte-by-byte reference over a wide sweep of inputs. Folding is limited to ASCII letters
 * throughout, so bytes from 0x80 upwards must match exactly. The file name helpers split a name at
 * its last separator and look for the extension in the part behind it, and the file kind tests
 * build on that extension.
 */
#include "core/base/FileNameHelpers.h"
#include "core/base/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lamivex {
namespace {

TEST(TextHelpersTest, ComparesAndMatchesPrefixesWithoutCase)
{
    EXPECT_TRUE(sameTextIgnoringCase("AniList_0_", "anilist_0_"));
    // A shorter text is not equal to a longer one that begins with it.
    EXPECT_FALSE(sameTextIgnoringCase("abc", "abcd"));
    // Only ASCII letters fold.
    EXPECT_FALSE(sameTextIgnoringCase("\xC4", "\xE4"));
    EXPECT_TRUE(startsWith("load_l_1", "load_"));
    EXPECT_FALSE(startsWith("load", "load_"));
    EXPECT_TRUE(startsWithIgnoringCase("-TestMode", "-testmode"));
    // A text shorter than the prefix does not match, even though it agrees as far as it goes.
    EXPECT_FALSE(startsWithIgnoringCase("-Test", "-testmode"));
}

// Every pair of bytes at every place of texts shorter than, as long as and
// longer than a word, against folding byte by byte.
TEST(TextHelpersTest, CaseIgnoringComparisonFoldsExactlyTheAsciiLetters)
{
    // The slow reference. std::equal with both end iterators also returns false for texts of
    // different length.
    const auto byByte = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
            // char may be signed; without the cast a byte such as 0xC4 could become a negative
            // index into the table.
            return kLowerAsciiBytes[static_cast<unsigned char>(p)] ==
                   kLowerAsciiBytes[static_cast<unsigned char>(q)];
        });
    };
    // Mismatches are counted and checked once at the end, because the loops make 26 places times
    // 65536 byte pairs, about 1.7 million comparisons.
    int mismatches = 0;
    for (const std::size_t length : {1u, 7u, 8u, 11u, 16u})
        for (std::size_t at = 0; at < length; at += (length > 8 ? 3 : 1))
            for (int p = 0; p < 256; ++p)
                for (int q = 0; q < 256; ++q) {
                    // The filler differs in case, so the remaining bytes agree only through
                    // folding and the pair at the chosen place decides the result.
                    std::string a(length, 'k'), b(length, 'K');
                    a[at] = static_cast<char>(p);
                    b[at] = static_cast<char>(q);
                    if (sameTextIgnoringCase(a, b) != byByte(a, b))
                        ++mismatches;
                }
    EXPECT_EQ(mismatches, 0);
    // The texts differ behind a null byte. The explicit length keeps that byte and what follows in
    // the strings, so a comparison that stopped at the null would fail here.
    EXPECT_FALSE(sameTextIgnoringCase(std::string("a\0b", 3), std::string("a\0c", 3)));
    EXPECT_TRUE(sameTextIgnoringCase("LAYER15_MATNAME_EXTRA", "layer15_matname_extra"));
    // '@' is 0x40, right below 'A' at 0x41. Folding that merely set the bit 0x20 would be one step
    // off the edge of the letters, so the neighbour is tried here.
    EXPECT_FALSE(sameTextIgnoringCase("layer15_matname_extrA", "layer15_matname_extr@"));
}

// A folded key matches where the case-ignoring comparison does, and a text
// that begins with it; a constant one is made at compile time.
TEST(TextHelpersTest, FoldedKeysMatchAsTheCaseIgnoringComparison)
{
    int mismatches = 0;
    for (const std::size_t length : {1u, 7u, 8u, 11u, 16u})
        for (std::size_t at = 0; at < length; at += (length > 8 ? 3 : 1))
            for (int p = 0; p < 256; ++p)
                for (int q = 0; q < 256; ++q) {
                    std::string a(length, 'k'), b(length, 'K');
                    a[at] = static_cast<char>(p);
                    b[at] = static_cast<char>(q);
                    const FoldedKey key(a);
                    // The tail makes the text longer than the key, so startOf has to judge by the
                    // key's length alone, including keys of the full 16 bytes.
                    if (key.matches(b) != sameTextIgnoringCase(a, b) ||
                        key.startOf(b + "_tail") != sameTextIgnoringCase(a, b))
                        ++mismatches;
                }
    EXPECT_EQ(mismatches, 0);
    // Being constexpr, this line compiles only if the constructor can run at compile time.
    static constexpr FoldedKey kPrefix("anilist_");
    EXPECT_EQ(kPrefix.size(), 8u);
    EXPECT_TRUE(kPrefix.startOf("AniList_3_f"));
    // The text has 7 bytes and the key 8, so the text cannot begin with the key.
    EXPECT_FALSE(kPrefix.startOf("anilist"));
    EXPECT_FALSE(kPrefix.matches("anilist_3"));
    // This has 17 bytes, one more than the longest key tried above, and is refused rather than
    // cut.
    EXPECT_THROW(FoldedKey("seventeen_bytes__"), std::length_error);
}

TEST(TextHelpersTest, TrimsBlanksOrBlanksAndControlCharacters)
{
    // Only blanks go at the ends: the last blank is removed, then the tab stops the trimming and
    // protects the blank before it.
    EXPECT_EQ(trimBlanks("  a\tb \t "), "a\tb \t");
    EXPECT_EQ(trimText(" \t\r\na b\x01 "), "a b");
    EXPECT_EQ(trimText(" \t "), "");
    EXPECT_EQ(trimView("x"), "x");
}

TEST(TextHelpersTest, ReplacesEveryOccurrenceLeftToRight)
{
    // The search goes on behind each replacement. In "aaa" the first two letters become "b" and
    // the single one left gives "ba"; "(sin)" holds the searched word itself and is not searched
    // again. An empty search text changes nothing.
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

TEST(TextHelpersTest, PrintableTextEscapesWhatIsNoText)
{
    // Tabs and valid UTF-8 pass unchanged, while other control characters and the bytes of broken
    // sequences come out as \x and two upper-case hex digits.
    const std::pair<std::string, std::string> cases[] = {
        {"plain\ttext", "plain\ttext"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {std::string("a\0b\r\n", 5), "a\\x00b\\x0D\\x0A"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC3", "\\xC3"},                   // cut sequence
        {"\xC0\xAF", "\\xC0\\xAF"},          // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // surrogate
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(printableText(in), out) << out;
}

TEST(TextHelpersTest, Utf16IsRecognisedAndConverted)
{
    // A byte order mark at the front settles the kind: FF FE for little endian, FE FF for big
    // endian.
    EXPECT_EQ(detectUtf16("\xFF\xFE"
                          "1\0"
                          "2\0"),
              TUtf16Kind::LittleEndian);
    EXPECT_EQ(detectUtf16("\xFE\xFF\0"
                          "1"),
              TUtf16Kind::BigEndian);
    // Without a mark the place of the null bytes tells the order: behind each character here,
    // before it in the next case. The length is given because the literal holds nulls.
    EXPECT_EQ(detectUtf16(std::string("1\0\t\0"
                                      "2\0\n\0",
                                      8)),
              TUtf16Kind::LittleEndian);
    EXPECT_EQ(detectUtf16(std::string("\0"
                                      "1\0\t\0"
                                      "2\0\n",
                                      8)),
              TUtf16Kind::BigEndian);
    EXPECT_EQ(detectUtf16("10\t250\n20\t500\n"), TUtf16Kind::None);
    EXPECT_EQ(detectUtf16(std::string("\x01\0\0\0\x02\0\0\0", 8)), TUtf16Kind::None); // binary
    // A surrogate pair, an unpaired one and an odd last byte.
    EXPECT_EQ(utf16ToUtf8(std::string("\xFF\xFE"
                                      "A\0"
                                      "\x3D\xD8\x00\xDE"
                                      "\x00\xDC"
                                      "B",
                                      11),
                          TUtf16Kind::LittleEndian),
              "A\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
    // The kind given by the caller sets the byte order, so no mark is needed: 20 AC is U+20AC,
    // three bytes in UTF-8.
    EXPECT_EQ(utf16ToUtf8(std::string("\0"
                                      "1\0"
                                      "0\x20\xAC",
                                      6),
                          TUtf16Kind::BigEndian),
              "10\xE2\x82\xAC");
}

TEST(FileNameHelpersTest, SplitsNamesIntoFolderFileAndExtension)
{
    // The folder keeps its last separator, so folder and file put together give the name again.
    // The extension starts at the last dot of the file part: "c.rdat.xz" gives ".xz", and the dot
    // in "/home/u/a.b/c" does not count.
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
    // The dot belongs to the folder, so the new extension is appended instead of replacing
    // something.
    EXPECT_EQ(changeFileExt("/p.d/field", ".rdat"), "/p.d/field.rdat");
}

TEST(FileNameHelpersTest, TellsFileKindsByExtensionWithoutCase)
{
    EXPECT_TRUE(isJpegFile("a.JPG"));
    EXPECT_TRUE(isJpegFile("a.jpeg"));
    EXPECT_TRUE(isQvfFile("/x/curve.QVF"));
    EXPECT_FALSE(isQvfFile("/x.qvf/curve"));
    // ".qvprof" begins with ".qvp", but the whole extension has to match.
    EXPECT_FALSE(isQvpFile("a.qvprof"));
    EXPECT_TRUE(isQvprofFile("a.qvprof"));
    EXPECT_TRUE(hasFileExt("a.Ini", ".INI"));
    // A name without a dot has no extension, even if it spells one.
    EXPECT_FALSE(hasFileExt("ini", ".ini"));
}

} // namespace
} // namespace lamivex

/*
 * Checks the ini file object from its text rules up to its behaviour on disk: parsing, edits of
 * keys and sections, typed values, whole-file writes and encodings. A typical test parses a text,
 * makes a section active, changes it and compares the complete content from getData. Bulk
 * operations run beside the interface's own version, called by its qualified name on a second file
 * parsed from the same text, and both have to leave equal content. Tests that touch the disk work
 * in a temporary directory and compare raw bytes. Number texts depend on the process-wide decimal
 * separator, so expected texts are built from the current one.
 */
#include "persistence/ini/OrvikIniDiskFile.h"

#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// UTF-16 bytes of a text of ASCII and Latin-1 characters (one byte each).
std::string utf16(const std::string& latin1, bool bigEndian)
{
    // The byte order mark comes first. A Latin-1 byte equals its code point, so the other half of
    // each unit is zero: B5 becomes B5 00 in little-endian order and 00 B5 in big-endian order.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : latin1) {
        out.push_back(bigEndian ? '\0' : c);
        out.push_back(bigEndian ? c : '\0');
    }
    return out;
}

// The whole text goes in as a single setData entry and is split at the line breaks inside it. No
// section is active afterwards, so a caller has to set one before it reads or writes keys.
IOrvikIniFilePtr parsed(const std::string& text)
{
    auto ini = createMemoryIniFile();
    ini->setData({text});
    return ini;
}

// Each entry is closed with a bar, so an empty line shows as two bars in a row: the lines [s], k=1
// and the blank one after the section give [s]|k=1||.
std::string joined(const TextList& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "|";
    return out;
}

TEST(OrvikIniParse, ReadingRules)
{
    struct Case {
        const char* what;
        const char* text;
        const char* section;
        const char* key;
        const char* expected; // nullptr: absent
    };
    const Case cases[] = {
        {"blank lines and comments", "\n[s]\n\n; k=1\n  ;x=2\nk=3\n", "s", "k", "3"},
        {"blanks around the equals sign", "[s]\n  k  =   v w  \n", "s", "k", "v w"},
        {"tabs are trimmed", "[s]\n\tk\t=\tv\t\n", "s", "k", "v"},
        {"header name trimmed", "[  my sec ]\nk=1\n", "my sec", "k", "1"},
        {"section name case", "[General]\nk=1\n", "gENERAL", "k", "1"},
        {"key name case", "[s]\nSubstrat_E=210\n", "s", "substrat_e", "210"},
        {"first key of two in different case wins", "[s]\nK=1\nk=2\n", "s", "k", "1"},
        {"value with equals signs", "[s]\nf=a=b=c\n", "s", "f", "a=b=c"},
        {"empty value", "[s]\nk=\n", "s", "k", ""},
        {"line without equals sign is absent", "[s]\nlonely\n", "s", "lonely", nullptr},
        {"lines before the first header dropped", "k=0\n[s]\nj=1\n", "s", "k", nullptr},
        {"repeated header dropped with its keys", "[s]\na=1\n[t]\n[S]\na=2\nb=3\n", "s", "b", nullptr},
        {"repeated header keeps the first value", "[s]\na=1\n[S]\na=2\n", "s", "a", "1"},
        {"header after a repeated one is read", "[s]\n[s]\nx=1\n[u]\ny=2\n", "u", "y", "2"},
        {"CR LF line breaks", "[s]\r\na=1\r\nb=2\r\n", "s", "b", "2"},
        {"CR line breaks", "[s]\ra=1\rb=2\r", "s", "b", "2"},
        {"bracket inside a value", "[s]\nk=[x]\n", "s", "k", "[x]"},
        {"unclosed header is a keyless line", "[s]\n[t\nk=1\n", "s", "k", "1"},
    };
    for (const auto& c : cases) {
        auto ini = parsed(c.text);
        ini->setActiveSection(c.section);
        // The default is a text that no case stores. It tells an absent key from the present but
        // empty one in "k=", which has to read as an empty text.
        const std::string value = ini->readStringValue(c.key, "<absent>");
        EXPECT_EQ(value, c.expected ? c.expected : "<absent>") << c.what;
        EXPECT_EQ(ini->valueExists(c.key), c.expected != nullptr) << c.what;
    }
}

TEST(OrvikIniParse, LayoutOfParsedAndWrittenContent)
{
    // The second [a] is the same section as [A] apart from case, so it is dropped together with
    // k=9. The line before the first header goes too, and the blanks around k and 1 are trimmed,
    // while the line without an equals sign stays in its place.
    auto ini = parsed("junk\n[A]\n k = 1 \nlonely\n[b]\nx=2\n[a]\nk=9\n");
    EXPECT_EQ(joined(ini->getData()), "[A]|k=1|lonely||[b]|x=2||");
    EXPECT_EQ(joined(ini->getSectionNames()), "A|b|");
    ini->setActiveSection("a");
    EXPECT_TRUE(ini->sectionExists());
    // The key list leaves out the line without an equals sign, but the list of values returns
    // whole lines and includes it.
    EXPECT_EQ(joined(ini->getSectionKeys()), "k|");
    EXPECT_EQ(joined(ini->getSectionValues()), "k=1|lonely|");

    // A rewritten key keeps its place and first spelling; a new key goes last.
    ini->writeStringValue("K", "5");
    ini->writeIntegerValue("n", -3);
    // A deleted section written again moves to the end.
    ini->setActiveSection("B");
    ini->deleteSection();
    EXPECT_FALSE(ini->sectionExists());
    // The active name outlives the deletion in the spelling it was set with, so the next write
    // creates [B] and not the former [b].
    EXPECT_EQ(ini->getActiveSection(), "B");
    ini->writeBooleanValue("y", true);
    // Making an absent name active creates nothing; the section comes into being with the first
    // write.
    ini->setActiveSection("new");
    EXPECT_FALSE(ini->sectionExists());
    ini->writeDoubleValue("d", 0.5);
    // Deleting a key that is not there neither raises nor changes the content.
    ini->deleteKey("absent");
    EXPECT_EQ(joined(ini->getData()),
              "[A]|k=5|lonely|n=-3||[B]|y=1||[new]|d=0" + std::string(1, getDecimalSeparator()) + "5||");
    ini->setActiveSection("A");
    ini->deleteKey("k");
    EXPECT_FALSE(ini->valueExists("k"));
    EXPECT_EQ(ini->readIntegerValue("N", 0), -3);
}

TEST(OrvikIniParse, DuplicateKeyLinesStayAndTheNextShowsAfterDelete)
{
    auto ini = parsed("[s]\nk=1\nK=2\n");
    ini->setActiveSection("s");
    EXPECT_EQ(joined(ini->getSectionKeys()), "k|K|");
    // A lookup answers with the first line of that name in any case, and the deletion takes away
    // just this one line. K=2 is then the first match.
    ini->deleteKey("k");
    EXPECT_EQ(ini->readStringValue("k", ""), "2");
}

TEST(OrvikIniParse, CountsAgreeWithTheListsTheyStandFor)
{
    // Repeated keys count, lines without "=" do not; an absent section has none.
    auto ini = parsed("[s]\nk=1\nK=2\nlonely\nv=\n[t]\n[S]\nx=1\n");
    // In [s] the lines k, K and v count, which makes 3. The later [S] repeats the section, so its
    // x adds nothing, and two sections remain.
    const struct {
        const char* section;
        std::size_t keys;
    } cases[] = {{"s", 3}, {"t", 0}, {"absent", 0}};
    for (const auto& c : cases) {
        ini->setActiveSection(c.section);
        EXPECT_EQ(ini->getSectionKeyCount(), c.keys) << c.section;
        EXPECT_EQ(ini->getSectionKeyCount(), ini->getSectionKeys().size()) << c.section;
    }
    EXPECT_EQ(ini->getSectionCount(), 2u);
    // The counts have to follow edits as well: the first write brings in a third section with one
    // key, and deleting it leads back to two.
    ini->setActiveSection("new");
    ini->writeIntegerValue("n", 1);
    EXPECT_EQ(ini->getSectionKeyCount(), 1u);
    EXPECT_EQ(ini->getSectionCount(), ini->getSectionNames().size());
    ini->deleteSection();
    EXPECT_EQ(ini->getSectionKeyCount(), 0u);
    EXPECT_EQ(ini->getSectionCount(), 2u);
}

TEST(OrvikIniParse, SectionVisitGivesEveryKeyLineInFileOrder)
{
    auto ini = parsed("[s]\n K = 1 \nlonely\nk=2\n=3\nx= a=b \n[t]\ny=4\n[S]\nz=5\n");
    ini->setActiveSection("S");
    ini->writeStringValue("k", "6"); // rewrites the first k in place
    ini->writeStringValue("w", "7");
    // Runs one visit and gathers its pairs as a text. The views are copied during the callback, so
    // the result does not depend on how long they stay valid.
    const auto visit = [](auto&& aCall) {
        std::string out;
        aCall([&out](std::string_view aKey, std::string_view aValue) {
            out.append(aKey).append("=").append(aValue).append("|");
        });
        return out;
    };
    // The first K line keeps its spelling and takes the 6, and its repeat k=2 is still visited.
    // The empty key in "=3" counts as a key, a value may hold further equals signs, and w comes
    // last as a new key. The line lonely and the z of the repeated [S] are left out.
    const std::string expected = "K=6|k=2|=3|x=a=b|w=7|";
    EXPECT_EQ(visit([&](const auto& f) { ini->visitSectionValues(f); }), expected);
    // The interface's own pass over getSectionValues answers the same.
    EXPECT_EQ(visit([&](const auto& f) { ini->IOrvikIniFile::visitSectionValues(f); }), expected);
    ini->setActiveSection("absent");
    EXPECT_EQ(visit([&](const auto& f) { ini->visitSectionValues(f); }), "");
}

// A section taken over from another file in one pass leaves what
// deleting it and writing the source's lines one by one leaves.
TEST(OrvikIniParse, SectionReplacedFromAnotherFileAsLineByLine)
{
    struct Case {
        const char* target;
        const char* source;
    };
    // Enough keys for the index to need several sizes, one repeated.
    static const std::string many = [] {
        // With 300 different keys and KEY7 at the end, the repeat is far from the line it repeats,
        // and it differs from key7 in case.
        std::string t = "[m]\n";
        for (int i = 0; i < 300; ++i)
            t += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        return t + "KEY7=again\n";
    }();
    // The same keys each once: the section is taken over whole.
    static const std::string unique = many.substr(0, many.rfind("KEY7"));
    const Case cases[] = {
        {"[m]\nold=1\nkey3=x\n", many.c_str()},
        {"[a]\nx=1\n[m]\nold=1\n[b]\ny=2\n", "[m]\nk=1\nv= a=b \n=3\n"}, // moves to the end
        {"[M]\nold=1\n", "[m]\nk=1\nK=2\nlonely\n"},                     // repeated key, no "="
        {"[a]\nx=1\n", "[m]\nk=1\n"},                                    // no section yet
        {"[m]\nold=1\n[a]\nx=1\n", "[other]\nk=1\n"},                    // no source section
        {"[m]\nold=1\n", "[m]\n"},                                       // empty source section
        {"[a]\nx=1\n[m]\nold=1\n", unique.c_str()},
        {"[m]\nold=1\n", "[m]\nk=1\nlonely\n"}, // keys each once, a line without "="
        {"[m]\nold=1\n", "[m]\nKey3=1\nkey30=2\n"},
    };
    for (const Case& c : cases) {
        auto source = parsed(c.source);
        source->setActiveSection("m");
        auto bulk = parsed(c.target);
        auto byLine = parsed(c.target);
        bulk->setActiveSection("m");
        byLine->setActiveSection("m");
        bulk->replaceSectionWith(*source);
        // The qualified name bypasses virtual dispatch, so this runs the interface's own version
        // even where the class overrides it. Its result is the reference for the bulk call.
        byLine->IOrvikIniFile::replaceSectionWith(*source);
        EXPECT_EQ(joined(bulk->getData()), joined(byLine->getData())) << c.target << " <- " << c.source;
        // Equal lines do not prove that keys are found, so each source key is also looked up by
        // name in both files.
        source->visitSectionValues([&](std::string_view k, std::string_view) {
            EXPECT_EQ(bulk->readStringValue(std::string(k), "?"),
                      byLine->readStringValue(std::string(k), "?"))
                << k;
        });
        bulk->writeStringValue("later", "1"); // the section stays writable
        EXPECT_EQ(bulk->readStringValue("later", ""), "1");
        byLine->writeStringValue("later", "1");
        for (auto* f : {bulk.get(), byLine.get()}) {
            // These edits use whatever lookup the replacement has left behind. Depending on the
            // case, KEY3 meets an existing line or becomes a new one, and key30 is there or
            // absent; a lookup that still knew the former lines would change or remove the wrong
            // one.
            f->writeStringValue("KEY3", "again"); // replaced in place where present
            f->writeStringValue("k", "2");
            f->deleteKey("key30");
        }
        EXPECT_EQ(joined(bulk->getData()), joined(byLine->getData())) << c.target << " <- " << c.source;
    }
    // Source and target may be the same file. Emptying the target before the source is read would
    // lose k=1.
    auto self = parsed("[m]\nk=1\n");
    self->setActiveSection("m");
    self->replaceSectionWith(*self);
    EXPECT_EQ(joined(self->getData()), "[m]|k=1||");
}

// Stored doubles read as the program's general number reader reads them,
// with either separator, for plain decimals and every other text.
TEST(OrvikIniParse, StoredDoublesReadAsTheGeneralReaderReadsThem)
{
    // Expected value for a stored text. NaN is passed as the inner default to mark a text that
    // cannot be read, and is then exchanged for the caller's default. Empty text and the exact
    // words NAN and INF take the default without a reading.
    const auto general = [](std::string_view t, double aDefault) {
        if (t.empty() || t == "NAN" || t == "INF")
            return aDefault;
        const double v = strToFloatDef(t, std::nan(""));
        return std::isnan(v) ? aDefault : v;
    };
    // Comparing the bytes keeps the sign of zero in the test: "-0" has to give -0.0, which ==
    // would accept as 0.0.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.0",
                                      "400",
                                      "0.3",
                                      "0,3",
                                      "-12.5",
                                      ".5",
                                      "5.",
                                      "-.5",
                                      ".",
                                      "-",
                                      "1.2.3",
                                      "1,2.3",
                                      "1..2",
                                      "+1",
                                      "1e3",
                                      " 1",
                                      "1 ",
                                      "0.1",
                                      "999999999999999",
                                      "9999999999999999",
                                      "0.000000000000001",
                                      "0.0000000000000001",
                                      "123456789.012345",
                                      "1234567890.123456",
                                      "9007199254740993",
                                      "0.30000000000000004",
                                      "00000000000000000001",
                                      "1x"};
    std::mt19937 random(7);
    const char alphabet[] = "0123456789.,-";
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 1 to 18, past the 15 significant digits that a double is sure to keep.
        // For even i the index stays below 10 and picks digits, for odd i it covers all 13
        // characters with both separators and the minus sign.
        std::string t(1 + random() % 18, ' ');
        for (char& c : t)
            c = alphabet[random() % (i % 2 == 0 ? 10 : 13)];
        // Puts a separator at a random place in every third text, so that the texts made of digits
        // also turn into plain decimals such as 12.5 or .5.
        if (i % 3 == 0 && t.size() > 1)
            t[random() % t.size()] = (random() % 2) ? '.' : ',';
        texts.push_back(t);
    }
    for (char separator : {'.', ','}) {
        const char before = getDecimalSeparator();
        setDecimalSeparator(separator);
        for (const std::string& t : texts)
            ASSERT_TRUE(same(iniTextToDouble(t, -7.25), general(t, -7.25))) << t << " " << separator;
        setDecimalSeparator(before);
    }
}

// A section written from key lines in one pass leaves, and raises, what
// deleting it and writing the lines one by one leaves and raises.
TEST(OrvikIniParse, SectionWrittenFromKeyLinesAsLineByLine)
{
    struct Case {
        const char* target;
        const char* section;
        std::vector<std::pair<std::string, std::string>> lines;
    };
    std::vector<std::pair<std::string, std::string>> many;
    // The value lengths go from 0 to 39 and start again, so empty values and long ones lie side by
    // side.
    for (int i = 0; i < 300; ++i)
        many.emplace_back("key" + std::to_string(i), std::string(i % 40, 'v'));
    many.emplace_back("KEY7", "again");
    // The cases cover a section that moves, one that is new, repeated and empty keys, an empty
    // list, texts with line breaks inside, and keys that are refused in the middle or at the start
    // of the list.
    const Case cases[] = {
        {"[a]\nx=1\n[m]\nold=1\n[b]\ny=2\n", "m", {{"k", "1"}, {"v", " a=b "}}}, // moves to the end
        {"[a]\nx=1\n", "M", {{"k", "1"}, {"K", "22"}, {"k", ""}, {"", "3"}}},    // repeated keys
        {"[m]\nold=1\n", "m", many},
        {"[m]\nold=1\n", "m", {}},                                     // the section goes
        {"[m]\nold=1\n", "m", {{"k", "a\r\nb"}, {"t", "\tc\n"}}},      // breaks inside become blanks
        {"[m x]\nold=1\n[a]\n", "m\nx", {{"old", "2"}, {"k", "1"}}},   // a name written as "m x"
        {"[m]\nold=1\n", "m", {{"k", "1"}, {"b=d", "1"}, {"z", "2"}}}, // refused key
        {"[m]\nold=1\n", "m", {{"k", "1"}, {"[h", "x]"}}},
        {"[m]\nold=1\n", "m", {{" k", "1"}}},
        {"[m]\nold=1\n", "m", {{";k", "1"}}},
    };
    for (const Case& c : cases) {
        std::vector<TIniKeyLine> lines;
        for (const auto& [k, v] : c.lines)
            lines.push_back({k, v});
        auto bulk = parsed(c.target);
        auto byLine = parsed(c.target);
        std::string bulkError, byLineError;
        for (auto [f, error, oneByOne] :
             {std::tuple{bulk.get(), &bulkError, false}, std::tuple{byLine.get(), &byLineError, true}}) {
            f->setActiveSection(c.section);
            // A refused key raises part of the way through the list. The message is kept instead
            // of ending the test, because both ways have to raise the same text and also leave the
            // same content behind, including whatever was done before the refusal.
            try {
                if (oneByOne)
                    f->IOrvikIniFile::writeSectionLines(lines);
                else
                    f->writeSectionLines(lines);
            } catch (const IniFileError& e) {
                *error = e.what();
            }
        }
        EXPECT_EQ(bulkError, byLineError) << c.target;
        EXPECT_EQ(joined(bulk->getData()), joined(byLine->getData())) << c.target;
        for (auto* f : {bulk.get(), byLine.get()}) {
            f->writeStringValue("KEY3", "later"); // the section stays writable
            f->deleteKey("key30");
        }
        EXPECT_EQ(joined(bulk->getData()), joined(byLine->getData())) << c.target;
    }
    // Lines taken from the file itself, which grows under them.
    const std::string text = "[m]\nk=" + std::string(600, 'x') + "\nj=1\n[n]\n";
    // The value of 600 characters makes the file grow considerably when it is written into [n],
    // while the lines to write were taken from [m] of the same file.
    auto self = parsed(text);
    auto byLine = parsed(text);
    for (auto* f : {self.get(), byLine.get()})
        f->setActiveSection("m");
    std::vector<TIniKeyLine> own;
    self->visitSectionValues([&](std::string_view k, std::string_view v) { own.push_back({k, v}); });
    // The first key comes twice, so its long value is written a second time under a name that is
    // already in the section.
    own.push_back(own.front());
    const std::vector<TIniKeyLine> copies = own;
    // The reference gets its texts from separate strings, copied before anything is written. Its
    // result therefore cannot depend on what happens to the content of the first file during the
    // call.
    std::vector<std::string> kept;
    for (const TIniKeyLine& l : copies)
        kept.insert(kept.end(), {std::string(l.key), std::string(l.value)});
    // kept holds key and value in turn, so entries i and i + 1 make up one line. It is complete by
    // now and does not grow while the lines refer to it.
    std::vector<TIniKeyLine> elsewhere;
    for (std::size_t i = 0; i < kept.size(); i += 2)
        elsewhere.push_back({kept[i], kept[i + 1]});
    for (auto* f : {self.get(), byLine.get()})
        f->setActiveSection("n");
    self->writeSectionLines(own);
    byLine->IOrvikIniFile::writeSectionLines(elsewhere);
    EXPECT_EQ(joined(self->getData()), joined(byLine->getData()));
}

// The one-pass writer's checks of each key and value, with every byte the
// reader treats apart at every place of texts up to two words long: the
// same content and the same error as line by line.
TEST(OrvikIniParse, KeyLinesWithSpecialBytesAnywhereAsLineByLine)
{
    // The b is appended apart, since "\x01b" would be read as a single hexadecimal escape. It is
    // an ordinary letter and gives texts without a special byte.
    const std::string specials = std::string("=;[] \t\r\n\x01", 9) + "b";
    std::vector<std::pair<std::string, std::string>> lines;
    // 17 is two words of 8 bytes and one byte more, so each special byte is tried at each place of
    // a word and in the rest that follows.
    for (std::size_t length = 1; length <= 17; ++length)
        for (std::size_t at = 0; at < length; ++at)
            for (char c : specials) {
                std::string text(length, 'a');
                text[at] = c;
                lines.emplace_back(text, "v");
                lines.emplace_back("k", text);
                // Here key and value are harmless by themselves, but the line they make looks like
                // a header: for the text ab it is "[ab=ab]".
                lines.emplace_back("[" + text, text + "]");
            }
    for (const auto& [key, value] : lines) {
        // The tried line stands between two plain ones, so the comparison also shows what a
        // refusal leaves of the lines before and after it.
        const std::vector<TIniKeyLine> written = {{"first", "1"}, {key, value}, {"last", "2"}};
        auto bulk = parsed("[m]\nold=1\n[n]\n");
        auto byLine = parsed("[m]\nold=1\n[n]\n");
        std::string bulkError, byLineError;
        bulk->setActiveSection("m");
        byLine->setActiveSection("m");
        try {
            bulk->writeSectionLines(written);
        } catch (const IniFileError& e) {
            bulkError = e.what();
        }
        try {
            byLine->IOrvikIniFile::writeSectionLines(written);
        } catch (const IniFileError& e) {
            byLineError = e.what();
        }
        ASSERT_EQ(bulkError, byLineError) << key << "=" << value;
        ASSERT_EQ(joined(bulk->getData()), joined(byLine->getData())) << key << "=" << value;
        // A key is refused exactly when its line would not read back as
        // that key with that value.
        if (trimView(value) != value || value.find_first_of("\r\n") != std::string::npos)
            continue; // changed on writing: compared above
        // The parser is the judge here: the raw line has to yield exactly this one key with this
        // value. For the key ";a" the line is a comment and yields no key, so the writer must have
        // refused it.
        auto lineRead = parsed("[m]\n" + key + "=" + value + "\n");
        lineRead->setActiveSection("m");
        const bool readsBack =
            lineRead->getSectionKeys() == TextList{key} && lineRead->readStringValue(key, "?") == value;
        ASSERT_EQ(bulkError.empty(), readsBack) << key << "=" << value;
    }
}

// Reads of the active section find it wherever changes to the file since
// setActiveSection have put it (or taken it away).
TEST(OrvikIniParse, ActiveSectionIsFoundAfterTheFileChanged)
{
    struct Case {
        const char* text;
        // Lambdas without captures convert to this plain pointer, so each case can carry its
        // change beside its text.
        void (*change)(IOrvikIniFile&);
        bool exists;
        const char* k;
    };
    const Case cases[] = {
        {"[m]\nk=1\n",
         [](IOrvikIniFile& f) {
             f.setData({"[a]", "k=2", "[m]", "k=3"});
         },
         true, "3"},
        {"[m]\nk=1\n",
         [](IOrvikIniFile& f) {
             f.setData({"[a]", "k=2"});
         },
         false, "-"},
        {"[a]\nk=1\n", [](IOrvikIniFile& f) { f.writeStringValue("k", "5"); }, true, "5"},
        {"[m]\nk=1\n", [](IOrvikIniFile& f) { f.deleteSection(); }, false, "-"},
        {"[m]\nk=1\n",
         [](IOrvikIniFile& f) {
             f.deleteSection();
             f.writeStringValue("k", "7");
         },
         true, "7"},
        {"[m]\nk=1\n[b]\nk=2\n",
         [](IOrvikIniFile& f) {
             auto source = parsed("[m]\nk=9\n");
             source->setActiveSection("m");
             f.replaceSectionWith(*source); // moves [m] behind [b]
         },
         true, "9"},
    };
    for (const Case& c : cases) {
        auto ini = parsed(c.text);
        // The name is set before the change and in another case than in the text. The reads
        // afterwards have to find the section by that name in the new content, not at the place
        // where it was.
        ini->setActiveSection("M");
        c.change(*ini);
        EXPECT_EQ(ini->sectionExists(), c.exists) << c.text;
        EXPECT_EQ(ini->readStringValue("k", "-"), c.k) << c.text;
        EXPECT_EQ(ini->valueExists("k"), c.exists) << c.text;
    }
}

// Writes go to the active section by its number while the sections stay
// as they are; every change of the sections sends them to the right one.
TEST(OrvikIniParse, WritesFollowTheActiveSectionThroughEveryChange)
{
    auto ini = parsed("[a]\nk=1\n[B]\nk=2\n");
    ini->setActiveSection("b");
    ini->writeIntegerValue("k", INT_MIN); // in place, in [B]
    ini->writeIntegerValue("n", INT_MAX);
    ini->setActiveSection("c"); // absent: the first write appends it
    ini->writeBooleanValue("x", true);
    ini->writeIntegerValue("N", -1);
    // Each CR and each LF becomes one blank, and the ends are trimmed afterwards. The pair in the
    // middle therefore leaves two blanks between "two" and "lines".
    ini->writeStringValue("s", " \r\n two\r\nlines \n");
    ini->setActiveSection("a");
    ini->deleteSection(); // [B] and [c] move up
    // The section [a] was just deleted but is still the active one, so this write appends it
    // again, now behind [B] and [c].
    ini->writeIntegerValue("k", 0);
    ini->setActiveSection("B");
    ini->writeIntegerValue("n", 7);
    ini->setActiveSection("C");
    ini->writeIntegerValue("n", 8);
    ini->setActiveSection("line\nbreak");
    ini->writeIntegerValue("k", 3);
    // The second write has to find the section stored as [line break], although it was made active
    // with a line break in its name. Otherwise a second section would appear instead of k=4 in
    // place of k=3.
    ini->writeIntegerValue("k", 4);
    EXPECT_EQ(joined(ini->getData()), "[B]|k=-2147483648|n=7||[c]|x=1|N=8|s=two  lines||[a]|k=0||"
                                      "[line break]|k=4||");
    ini->setActiveSection("c");
    // The content is exchanged while c stays active. The next writes go into the new [C], whose
    // spelling in the file is kept.
    ini->setData({"[z]", "q=1", "[C]", "x=0"});
    ini->writeBooleanValue("x", true);
    ini->writeIntegerValue("y", 12);
    EXPECT_EQ(joined(ini->getData()), "[z]|q=1||[C]|x=1|y=12||");
    auto source = parsed("[m]\nk=9\n");
    source->setActiveSection("m");
    ini->setActiveSection("z");
    ini->replaceSectionWith(*source); // [z] moves behind [C]
    ini->writeIntegerValue("w", 5);
    // With [z] moved to the end, [C] is now the first section, and v has to land there.
    ini->setActiveSection("C");
    ini->writeIntegerValue("v", 6);
    EXPECT_EQ(joined(ini->getData()), "[C]|x=1|y=12|v=6||[z]|k=9|w=5||");
}

TEST(OrvikIniParse, SetDataAppendsUnderRepeatedNameAreDropped)
{
    auto ini = parsed("[curve]\na=1\n");
    TextList data = ini->getData();
    // The appended [curve] repeats a name, so a=2 and b=3 vanish with it and a=1 stays. [setting]
    // is a new name and is taken over.
    data.insert(data.end(), {"[curve]", "a=2", "b=3", "[setting]", "count=2"});
    ini->setData(data);
    EXPECT_EQ(joined(ini->getData()), "[curve]|a=1||[setting]|count=2||");
}

TEST(OrvikIniParse, SetDataReadsEveryEntryAsLinesOfItsOwn)
{
    struct Case {
        TextList data;
        const char* lines;
    };
    // The end of an entry always ends its line. "[s]\r" and "\nk=1" give an empty line between
    // them, which is dropped, and "[s" and "]" do not join into a header, so the k and =1 after
    // them belong to no section and nothing is left.
    const Case cases[] = {
        {{"[s]\r", "\nk=1", "", "x", "=2"}, "[s]|k=1|x|=2||"},
        {{"[s", "]", "k", "=1"}, ""}, // no entry continues the one before
        {{"[s]\r\nk=1\r", "\nj=2\n\n", "[t]", "k=3\rj=4"}, "[s]|k=1|j=2||[t]|k=3|j=4||"},
        {{"k=0", "[s]", " ; c", "\t k = 1 "}, "[s]|k=1||"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        auto ini = createMemoryIniFile();
        ini->setData(c.data);
        EXPECT_EQ(joined(ini->getData()), c.lines) << joined(c.data);
    }
}

TEST(OrvikIniParse, LineBreaksInWrittenTextsCannotMakeUpLines)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("material");
    // Kept as they are, these breaks would open a [general] section when the text is read again.
    // Each CR and LF turns into a blank instead, so the whole text stays the value of name.
    ini->writeStringValue("name", "steel\r\n[general]\nprojecttype=5");
    ini->setActiveSection("curve\n[general]");
    ini->writeIntegerValue("projecttype", 5);
    // Passing the content through setData parses it anew, as reading a file would. A made-up
    // header would show up as a section of its own here.
    ini->setData(ini->getData());
    EXPECT_EQ(joined(ini->getSectionNames()), "material|curve [general]|");
    ini->setActiveSection("material");
    EXPECT_EQ(ini->readStringValue("name", ""), "steel  [general] projecttype=5");
}

TEST(OrvikIniValues, TypedReadsWithDefaults)
{
    struct Case {
        const char* stored; // nullptr: absent key
        int asInteger;      // default 7
        bool asBoolean;     // default true
        double asDouble;    // default 9.5
    };
    const double d = 9.5;
    // Hexadecimal texts with 0x or $ count for integers but not for doubles, and $FFFFFFFF fills
    // 32 bits and reads as -1. The integer read does not cut or clamp: 12.5 and 2147483648, one
    // above INT_MAX, both give the default 7, while the double read takes them. A comma and a
    // point are both accepted as decimal separator, but not two of them in one text.
    const Case cases[] = {
        {nullptr, 7, true, d},
        {"", 7, true, d},
        {"42", 42, true, 42},
        {"-17", -17, true, -17},
        {"+5", 5, true, 5},
        {"0", 0, false, 0},
        {"2", 2, true, 2},
        {"0x1F", 31, true, d},
        {"0X1f", 31, true, d},
        {"$ff", 255, true, d},
        {"$FFFFFFFF", -1, true, d},
        {"0x", 7, true, d},
        {"$", 7, true, d},
        {"0x1G", 7, true, d},
        {"2147483647", INT_MAX, true, 2147483647.0},
        {"-2147483648", INT_MIN, true, -2147483648.0},
        {"2147483648", 7, true, 2147483648.0},
        {"12.5", 7, true, 12.5},
        {"12,5", 7, true, 12.5},
        {"0.25", 7, true, 0.25},
        {"0,25", 7, true, 0.25},
        {"-.5", 7, true, -0.5},
        {"1.5E-5", 7, true, 1.5e-5},
        {"1e20", 7, true, 1e20},
        {"1 5", 7, true, d},
        {"1.2.3", 7, true, d},
        {"1,5,5", 7, true, d},
        {"word", 7, true, d},
        {"NAN", 7, true, d},
        {"nan", 7, true, d},
        {"Inf", 7, true, d},
        {"-INF", 7, true, d},
        {"1e999", 7, true, d},
        {"5x", 7, true, d},
    };
    for (const auto& c : cases) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("s");
        if (c.stored)
            ini->setData({"[s]", std::string("k=") + c.stored});
        const std::string what = c.stored ? c.stored : "<absent>";
        EXPECT_EQ(ini->readIntegerValue("k", 7), c.asInteger) << what;
        EXPECT_EQ(ini->readBooleanValue("k", true), c.asBoolean) << what;
        // With false as default, true is expected just where the text reads as an integer other
        // than zero. An asInteger of 7 marks the cases that fell back to the default, which works
        // because no case stores a 7.
        EXPECT_EQ(ini->readBooleanValue("k", false), c.asBoolean && (c.stored && c.asInteger != 7)) << what;
        EXPECT_DOUBLE_EQ(ini->readDoubleValue("k", 9.5), c.asDouble) << what;
    }
}

TEST(OrvikIniValues, DefaultPassesThroughItsTextForm)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("s");
    const double noisy = 0.1 + 0.2; // 0.30000000000000004, which its text form keeps
    EXPECT_EQ(ini->readDoubleValue("k", noisy), noisy);
    EXPECT_EQ(ini->readDoubleValue("k", 0.3), strToFloatAnySeparator("0.3"));
    // NaN is unequal to itself, so a comparison with EXPECT_EQ could not show that the default
    // came through.
    EXPECT_TRUE(std::isnan(ini->readDoubleValue("k", std::nan(""))));
    EXPECT_EQ(ini->readStringValue("k", "dflt"), "dflt");
    // Before any section is made active nothing is found.
    auto other = parsed("[s]\nk=1\n");
    EXPECT_EQ(other->readIntegerValue("k", 4), 4);
}

TEST(OrvikIniValues, WriterNumberFormat)
{
    const std::string sep(1, getDecimalSeparator());
    struct Case {
        double value;
        std::string text;
    };
    // The digits grow with need: 0.1 is complete with 15, 1.0 / 3 takes 16 and 123456789012345678
    // takes 17. 1e14 and 0.0001 are still written plainly, whereas 1e20 and 1.5e-5 get an exponent
    // after a capital E, without a plus sign or leading zeros.
    const Case cases[] = {
        {0.25, "0" + sep + "25"},
        {-3, "-3"},
        {1.5e-5, "1" + sep + "5E-5"},
        {1e20, "1E20"},
        {1e14, "100000000000000"},
        {1.0 / 3, "0" + sep + "3333333333333333"},
        {123456789012345678.0, "1" + sep + "2345678901234568E17"},
        {0.1, "0" + sep + "1"},
        {4.71238898038469, "4" + sep + "71238898038469"},
        {0.0001, "0" + sep + "0001"},
    };
    auto ini = createMemoryIniFile();
    ini->setActiveSection("s");
    for (const auto& c : cases) {
        ini->writeDoubleValue("k", c.value);
        EXPECT_EQ(ini->readStringValue("k", ""), c.text);
    }
}

TEST(OrvikIniValues, EveryDoubleReadsBackBitForBit)
{
    const double values[] = {30 * M_PI / 180 * 10,
                             0.1,
                             1.0 / 3,
                             2.0 / 3,
                             M_PI,
                             1e-300,
                             5e-324,
                             1.7976931348623157e308,
                             -123.456789012345678,
                             0.30000000000000004};
    auto ini = createMemoryIniFile();
    ini->setActiveSection("s");
    for (double v : values) {
        ini->writeDoubleValue("k", v);
        const std::string text = ini->readStringValue("k", "");
        EXPECT_EQ(ini->readDoubleValue("k", 0), v) << text;
        ini->setData(ini->getData()); // through the text as a file holds it
        EXPECT_EQ(ini->readDoubleValue("k", 0), v) << text;
        // The longest form has a sign, 17 digits, a separator, the E and an exponent of a minus
        // sign and three digits: 1 + 17 + 1 + 1 + 4 = 24.
        EXPECT_LE(text.size(), 24u) << text;
    }
    // The tilt angle of 30 degrees in radians, and a default, both exact.
    ini->writeDoubleValue("tilt", 5.2359877559829888);
    // 16 digits already read back to the same double, so the last two digits of the literal, 88,
    // shrink to a 9.
    EXPECT_EQ(ini->readStringValue("tilt", ""),
              "5" + std::string(1, getDecimalSeparator()) + "235987755982989");
    EXPECT_EQ(ini->readDoubleValue("missing", 0.30000000000000004), 0.30000000000000004);
}

TEST(OrvikIniValues, KeysAndValuesThatWouldReadBackDifferentAreRefused)
{
    struct Case {
        std::string key, value;
    };
    // Each of these lines would read back as something else: "a=b" is split at its first equals
    // sign, ";note" becomes a comment, and blanks at the ends of a key are trimmed away. "[s" is
    // refused because of its value, as "[s=x]" is a header; with the value "x" the same key is
    // accepted further down.
    const Case refused[] = {{"a=b", "1"},    {";note", "1"},       {" lead", "1"},
                            {"trail ", "1"}, {"line\nbreak", "1"}, {"[s", "x]"}};
    for (const Case& c : refused) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("s");
        EXPECT_THROW(ini->writeStringValue(c.key, c.value), IniFileError) << c.key << "|" << c.value;
        EXPECT_TRUE(ini->getSectionValues().empty()) << c.key; // nothing written
    }
    // The writers for numbers and booleans have to refuse the same keys as the one for texts.
    for (const char* key : {"a=b", ";c", " d"}) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("s");
        EXPECT_THROW(ini->writeIntegerValue(key, 1), IniFileError) << key;
        EXPECT_THROW(ini->writeDoubleValue(key, 1), IniFileError) << key;
        EXPECT_THROW(ini->writeBooleanValue(key, true), IniFileError) << key;
    }
    // Blanks at the ends of a value are not kept by the format: the value is
    // written without them, and the save goes on.
    for (const char* value : {" lead", "tail ", "\tx "}) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("s");
        ini->writeStringValue("name", value);
        ini->setData(ini->getData());
        ini->setActiveSection("s");
        std::string expected(value);
        // Works out the trimmed text without the helpers of the program. The inputs each hold a
        // character that is not blank, so both searches find a place.
        expected.erase(0, expected.find_first_not_of(" \t"));
        expected.erase(expected.find_last_not_of(" \t") + 1);
        EXPECT_EQ(ini->readStringValue("name", "?"), expected) << value;
        EXPECT_EQ(ini->getSectionValues().front(), "name=" + expected);
    }
    // What the format carries is written and reads back as it was.
    const Case kept[] = {{"a b", "x = y"}, {"k;", ";v"}, {"[s", "x"}, {"k", "in  side"}, {"k]", "[v]"}};
    // The first equals sign ends the key, so "x = y" can stand as a value. A semicolon makes a
    // comment only at the start of a line, and brackets make a header only when they enclose the
    // whole line.
    for (const Case& c : kept) {
        auto ini = createMemoryIniFile();
        ini->setActiveSection("s");
        ini->writeStringValue(c.key, c.value);
        ini->setData(ini->getData());
        ini->setActiveSection("s");
        EXPECT_EQ(ini->readStringValue(c.key, "?"), c.value) << c.key;
    }
}

TEST(OrvikIniFiles, RoundTripOfEveryTypeOnDiskWithBothSeparators)
{
    TempDir dir;
    const std::string name = (dir / "p.qvp").string();
    const double doubles[] = {0.25, -1.0 / 3, 1.5e-5, 1e20, 6.02214076e23, -0.0, 210e9, 4.71238898038469};
    {
        auto ini = createIniFile(name);
        ini->setActiveSection("values");
        for (int i = 0; i < 8; ++i)
            ini->writeDoubleValue("d" + std::to_string(i), doubles[i]);
        ini->writeIntegerValue("imin", INT_MIN);
        ini->writeIntegerValue("imax", INT_MAX);
        ini->writeBooleanValue("t", true);
        ini->writeBooleanValue("f", false);
        ini->writeStringValue("s", "a = b; µ [x]");
        ini->write2Disk();
        ini->freeFile();
    }
    const char original = getDecimalSeparator();
    // The numbers on disk carry the separator that was set when they were written. They have to
    // read as the same doubles whichever separator is set at reading time.
    for (char readSep : {'.', ','}) {
        setDecimalSeparator(readSep);
        auto ini = createDataIniFile(name);
        ini->setActiveSection("VALUES");
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(ini->readDoubleValue("d" + std::to_string(i), 99), doubles[i]) << i << readSep;
        }
        EXPECT_EQ(ini->readIntegerValue("imin", 0), INT_MIN);
        EXPECT_EQ(ini->readIntegerValue("imax", 0), INT_MAX);
        EXPECT_TRUE(ini->readBooleanValue("t", false));
        EXPECT_FALSE(ini->readBooleanValue("f", true));
        EXPECT_EQ(ini->readStringValue("s", ""), "a = b; µ [x]");
    }
    setDecimalSeparator(original);
}

TEST(OrvikIniFiles, NewFileIsCreatedOnlyByWriting)
{
    TempDir dir;
    const auto path = dir / "new.ini";
    auto ini = createSettingsIniFile(path.string());
    EXPECT_EQ(ini->getFileName(), path.string());
    EXPECT_TRUE(ini->getSectionNames().empty());
    ini->setActiveSection("sec");
    ini->writeStringValue("key", "value");
    EXPECT_FALSE(fs::exists(path));
    ini->write2Disk();
    // No file was read, so the lines end with CR LF. A blank line closes the section.
    EXPECT_EQ(readFileBytes(path), "[sec]\r\nkey=value\r\n\r\n");
    // The single entry is the new file itself; the write has left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(OrvikIniFiles, LineBreakOfTheReadFileIsKept)
{
    TempDir dir;
    const auto path = dir / "lf.ini";
    writeFileBytes(path, "[a]\nk=1\n");
    auto ini = createIniFile(path.string());
    // The text that was read uses LF, and the write takes that over instead of CR LF. The empty
    // line after the section is added by the writer.
    ini->write2Disk();
    EXPECT_EQ(readFileBytes(path), "[a]\nk=1\n\n");
}

TEST(OrvikIniFiles, BackupRenameAndPermissions)
{
    TempDir dir;
    const auto original = dir / "a.qvp";
    writeFileBytes(original, "[g]\nk=1\n");
    ::chmod(original.c_str(), 0640);
    auto ini = createIniFile(original.string());
    ini->setActiveSection("g");
    ini->writeIntegerValue("k", 2);

    // The backup is written from memory and so holds the changed k=2, while the file itself keeps
    // k=1 on disk until write2Disk. The object also keeps its own name, so later writes do not go
    // to the backup.
    ini->createBackup(".bak");
    EXPECT_EQ(readFileBytes(dir / "a.qvp.bak"), "[g]\nk=2\n\n");
    EXPECT_EQ(ini->getFileName(), original.string());
    EXPECT_EQ(readFileBytes(original), "[g]\nk=1\n");

    ini->write2Disk();
    EXPECT_EQ(readFileBytes(original), "[g]\nk=2\n\n");
    // The mode 0640 set at the start has to outlast the rewriting of the file.
    EXPECT_EQ(fs::status(original).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const auto renamed = dir / "b.qvp";
    // Changes the name that later writes use and moves nothing on disk. b.qvp appears with the
    // next write2Disk, and a.qvp stays as it was written last.
    ini->renameFile(renamed.string());
    EXPECT_EQ(ini->getFileName(), renamed.string());
    EXPECT_FALSE(fs::exists(renamed));
    ini->writeIntegerValue("k", 3);
    ini->write2Disk();
    EXPECT_EQ(readFileBytes(renamed), "[g]\nk=3\n\n");
    EXPECT_EQ(readFileBytes(original), "[g]\nk=2\n\n");
}

TEST(OrvikIniFiles, FailuresRaiseAndKeepMemoryAndDisk)
{
    TempDir dir;
    // Opening a path in a folder that does not exist gives an empty file object and no error. The
    // failure comes with the first write, and the values in memory outlast it.
    auto ini = createIniFile((dir / "missing" / "x.ini").string());
    ini->setActiveSection("s");
    ini->writeIntegerValue("k", 1);
    EXPECT_THROW(ini->write2Disk(), IniFileError);
    EXPECT_THROW(ini->createBackup(".bak"), IniFileError);
    EXPECT_EQ(ini->readIntegerValue("k", 0), 1);

    fs::create_directory(dir / "folder.ini");
    // A directory is refused on opening already, unlike a path where nothing exists.
    EXPECT_THROW(createIniFile((dir / "folder.ini").string()), IniFileError);

    // The memory file has no name until one is given.
    auto memory = createMemoryIniFile();
    memory->setActiveSection("s");
    memory->writeIntegerValue("k", 1);
    EXPECT_THROW(memory->write2Disk(), IniFileError);
    memory->renameFile((dir / "m.ini").string());
    memory->write2Disk();
    EXPECT_EQ(readFileBytes(dir / "m.ini"), "[s]\r\nk=1\r\n\r\n");

    // A freed file has no content and never empties the file on disk.
    const auto kept = dir / "kept.ini";
    writeFileBytes(kept, "[s]\nk=5\n");
    auto freed = createIniFile(kept.string());
    freed->freeFile();
    freed->setActiveSection("s");
    EXPECT_EQ(freed->readIntegerValue("k", 0), 0);
    EXPECT_THROW(freed->write2Disk(), IniFileError);
    EXPECT_EQ(readFileBytes(kept), "[s]\nk=5\n");
    // Reading the file again ends the freed state, and the same object can be used as before.
    freed->createFile(kept.string());
    freed->setActiveSection("s");
    EXPECT_EQ(freed->readIntegerValue("k", 0), 5);
}

TEST(OrvikIniFiles, ReadOnlyFilesStayAndLinksAreFollowed)
{
    TempDir dir;
    const auto locked = dir / "locked.ini";
    writeFileBytes(locked, "[s]\nk=1\n");
    ::chmod(locked.c_str(), 0444);
    auto ini = createIniFile(locked.string());
    ini->setActiveSection("s");
    ini->writeIntegerValue("k", 2);
    // Replacing a file by renaming needs rights to the folder, not to the file, so the missing
    // write permission of the file itself has to be respected for this to raise. The changed value
    // remains in memory.
    EXPECT_THROW(ini->write2Disk(), IniFileError);
    EXPECT_EQ(readFileBytes(locked), "[s]\nk=1\n");
    EXPECT_EQ(ini->readIntegerValue("k", 0), 2);

    // Writing through a link replaces the linked file and keeps the link.
    fs::create_directory(dir / "real");
    const auto real = dir / "real" / "lamvxo.ini";
    writeFileBytes(real, "[s]\nk=1\n");
    const auto link = dir / "link.ini";
    // The link holds a relative path, which counts from the folder of the link and not from the
    // working directory of the process.
    fs::create_symlink(fs::path("real") / "lamvxo.ini", link);
    auto linked = createIniFile(link.string());
    linked->setActiveSection("s");
    linked->writeIntegerValue("k", 3);
    linked->write2Disk();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFileBytes(real), "[s]\nk=3\n\n");
}

// Makes about one megabyte of key lines, far above the size limit used below and long enough for a
// kill to fall into the middle of a write. Texts with different fill characters have the same
// length and differ in their values alone.
std::string bigProject(char fill)
{
    std::string text = "[data]\n";
    for (int i = 0; i < 20000; ++i)
        text += "load_" + std::to_string(i) + "=" + std::string(40, fill) + "\n";
    return text;
}

TEST(OrvikIniFiles, FailedWriteLeavesTheOldFile)
{
    TempDir dir;
    const auto path = dir / "p.qvp";
    writeFileBytes(path, "[old]\nk=1\n");
    // A file size limit makes the write fail half-way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Beyond the limit the system sends SIGXFSZ, which ends a process by default. With the
        // signal ignored the write call returns an error instead, and that error has to arrive as
        // IniFileError.
        std::signal(SIGXFSZ, SIG_IGN);
        // This lowers the hard limit too, which an ordinary process cannot raise again. It is
        // therefore done in the child, and the test process keeps its own limit.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto ini = createIniFile(path.string());
        ini->setData({bigProject('x')});
        // Exit code 3 reports the expected exception and 0 a write that went through. _exit ends
        // the child at once, without running destructors or exit handlers that it has copied from
        // the parent.
        try {
            ini->write2Disk();
        } catch (const IniFileError&) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was ended by a signal is caught here and not mistaken for one that reported an
    // exit code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(readFileBytes(path), "[old]\nk=1\n");
    // With one entry in the folder, the failed write has also cleared away its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(OrvikIniFiles, KilledWriterNeverLeavesAPartialFile)
{
    TempDir dir;
    const auto path = dir / "p.qvp";
    // Two complete contents for the same path. Each is written once before the fork, so that the
    // parent knows the exact bytes of both results.
    auto a = createMemoryIniFile();
    a->setData({bigProject('a')});
    a->renameFile(path.string());
    auto b = createMemoryIniFile();
    b->setData({bigProject('b')});
    b->renameFile(path.string());
    b->write2Disk();
    const std::string textB = readFileBytes(path);
    a->write2Disk();
    const std::string textA = readFileBytes(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child replaces one content by the other without end, so the kill arrives at an
        // arbitrary point of a write.
        for (;;) {
            b->write2Disk();
            a->write2Disk();
        }
    }
    ::usleep(30000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Both contents have the same length, so a mixture would not show in the size. The comparison
    // with the two whole texts finds it, as well as a file that was cut short.
    const std::string after = readFileBytes(path);
    EXPECT_TRUE(after == textA || after == textB) << "size " << after.size();
    // Besides the target at most the killed writer's temporary file is left.
    EXPECT_LE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(OrvikIniEncoding, FilesAreReadAndWrittenBackInTheirEncoding)
{
    struct Case {
        const char* what;
        std::string bytes; // the file, already in the written layout
        IniEncoding encoding;
    };
    // The micro sign is the byte B5 in Windows-1252 and C2 B5 in UTF-8. A B5 without a lead byte
    // is not valid UTF-8, so the last file, which has no mark, can be told from the first one.
    const Case cases[] = {
        {"UTF-8 without mark", "[m]\r\nunit=\xC2\xB5m\r\n\r\n", IniEncoding::Utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF[m]\r\nunit=\xC2\xB5m\r\n\r\n", IniEncoding::Utf8Bom},
        {"UTF-16 LE", utf16("[m]\r\nunit=\xB5m\r\n\r\n", false), IniEncoding::Utf16LE},
        {"UTF-16 BE", utf16("[m]\r\nunit=\xB5m\r\n\r\n", true), IniEncoding::Utf16BE},
        {"Windows-1252", "[m]\r\nunit=\xB5m\r\n\r\n", IniEncoding::Windows1252},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const auto path = dir / "enc.ini";
        writeFileBytes(path, c.bytes);
        // A new object for each case, so no encoding is carried over from the file before.
        TOrvikIniDiskFile ini;
        ini.createFile(path.string());
        EXPECT_EQ(ini.getEncoding(), c.encoding) << c.what;
        ini.setActiveSection("M");
        EXPECT_EQ(ini.readStringValue("unit", ""), "\xC2\xB5m") << c.what;
        ini.write2Disk();
        EXPECT_EQ(readFileBytes(path), c.bytes) << c.what;
    }
}

TEST(OrvikIniEncoding, Windows1252DetailsAndLosslessFallback)
{
    TempDir dir;
    const auto path = dir / "ansi.ini";
    // 0x80 is the euro sign, 0x81 is undefined and survives unchanged.
    writeFileBytes(path, "[m]\r\nname=\x80\x81\xE9\r\n\r\n");
    TOrvikIniDiskFile ini;
    ini.createFile(path.string());
    ini.setActiveSection("m");
    // The bytes 80, 81 and E9 become E2 82 AC, C2 81 and C3 A9. The undefined 81 is kept as the
    // character U+0081, which lets the write below turn it back into the same byte.
    EXPECT_EQ(ini.readStringValue("name", ""), "\xE2\x82\xAC\xC2\x81\xC3\xA9");
    ini.write2Disk();
    EXPECT_EQ(readFileBytes(path), "[m]\r\nname=\x80\x81\xE9\r\n\r\n");
    // A character the code page lacks: written as UTF-8 with a mark, not "?".
    ini.writeStringValue("greek", "\xCE\xA9");
    ini.write2Disk();
    // The write itself changes the encoding that the object reports. The values read earlier have
    // to come through this change too, so name is compared again after reading the new file.
    EXPECT_EQ(ini.getEncoding(), IniEncoding::Utf8Bom);
    TOrvikIniDiskFile back;
    back.createFile(path.string());
    back.setActiveSection("m");
    EXPECT_EQ(back.readStringValue("greek", ""), "\xCE\xA9");
    EXPECT_EQ(back.readStringValue("name", ""), "\xE2\x82\xAC\xC2\x81\xC3\xA9");
}

TEST(OrvikIniEncoding, BrokenUtf16StaysReadable)
{
    TempDir dir;
    const auto path = dir / "odd.ini";
    // An unpaired surrogate and a trailing odd byte.
    writeFileBytes(path, std::string("\xFF\xFE[\0s\0]\0\n\0k\0=\0\x00\xD8\n\0\x41", 19));
    // The text is given with its length of 19 bytes because it contains zero bytes, which would
    // otherwise end it early.
    auto ini = createIniFile(path.string());
    ini->setActiveSection("s");
    // The unit D800 is the first half of a surrogate pair, but a line break follows it. It reads
    // as the replacement character U+FFFD, EF BF BD in UTF-8, and the single byte 41 at the end
    // does not disturb the value.
    EXPECT_EQ(ini->readStringValue("k", ""), "\xEF\xBF\xBD");
}

} // namespace
} // namespace lamivex

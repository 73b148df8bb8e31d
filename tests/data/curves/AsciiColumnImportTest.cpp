/*
 * Tests how number columns are imported from text: telling separators from decimal commas,
 * grouping rows into parts and blocks, rounding numbers, and reporting bad input. The helper
 * import hands lines in memory to splitLinesIntoASCIIBlocks, while readASCIIColumnsFromFile starts
 * from a file in a temporary folder. The tests with long files run both on the same text and
 * require equal blocks and messages. An ErrorRecorder has to exist before the call whose messages
 * it is to collect. Two tests carry the imported columns on into a load-depth-time curve.
 */
#include "data/curves/AsciiColumnImport.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"

#include "CurveTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace lamivex {
namespace {

// Cuts at LF only, so a line of a CRLF text keeps its CR and the splitter has to cope with it. An
// LF at the very end adds no empty line.
TextList linesOf(const std::string& text)
{
    TextList lines;
    std::stringstream in(text);
    std::string l;
    while (std::getline(in, l))
        lines.push_back(l);
    return lines;
}

// For text that is expected to import; tests of bad input call the splitter themselves, since an
// error counts as a failure here.
TASCIIColumnArray import(const std::string& text, bool onlyAtBeginning = false)
{
    TextList lines = linesOf(text);
    bool error = false;
    auto blocks = splitLinesIntoASCIIBlocks(lines, error, onlyAtBeginning);
    EXPECT_FALSE(error) << text;
    return blocks;
}

// A missing row throws through at, while the column index is not checked and has to stay below
// kCurveColumnCount.
std::vector<double> row(const TASCIIColumns& b, std::size_t k, int columns)
{
    std::vector<double> values;
    for (int c = 0; c < columns; ++c)
        values.push_back(b.values.at(k)[static_cast<std::size_t>(c)]);
    return values;
}

TEST(AsciiColumnImportTest, SeparatorsAndDecimalSeparators)
{
    // Two kinds of absence are told apart: a field left empty between separators is NAN, while a
    // column the row never reaches is 0. So "1;;3" gives 1, NAN, 3, but "0,0" split at its comma
    // gives 0, 0 and then a plain 0.
    struct Case {
        const char* text;
        std::vector<double> firstRow;
    } cases[] = {
        {"Sample A\nDepth Load Time\n1 2.5 3\n4 5 6\n", {1, 2.5, 3}},
        {"1\t2.5\t3\n", {1, 2.5, 3}},
        {"1\t 2.5 \t3\n", {1, 2.5, 3}}, // a blank after a tab still separates once
        {"1;2,5;3\n", {1, 2.5, 3}},
        {"1.5,2.5,3.5\n", {1.5, 2.5, 3.5}}, // comma-separated
        {"1.5, 2.5, 3.5\n", {1.5, 2.5, 3.5}},
        {"1,5 2,5   3,5\n", {1.5, 2.5, 3.5}}, // decimal commas between blanks
        {"-1.5e-3 +2E2 .5\n", {-0.0015, 200, 0.5}},
        {"1;;3\n", {1, NAN, 3}},                                  // an empty field is a missing value
        {"1\t2\t\n", {1, 2, NAN}},                                // a missing last field is missing too
        {"a b c\n3,    1.,\n", {3, 1, NAN}},                      // comma-separated, the last field missing
        {"0,0\n1,5\n2,10\n3,12.5\n", {0, 0, 0}},                  // a later line shows the comma separates
        {"0,0 1\n1,5 2\n2,25 3\n", {0, 1, 0}},                    // decimal commas: the blanks separate
        {"1, 2, 3\n4, 5, 6\n", {1, 2, 3}},                        // both readings give the same numbers
        {"Depth Load Time\n----- ---- ----\n1 2 3\n", {1, 2, 3}}, // a rule is no data line
        {"-inf 2 3\n", {-INFINITY, 2, 3}},
    };
    for (const auto& tc : cases) {
        auto blocks = import(tc.text);
        ASSERT_EQ(blocks.size(), 1u) << tc.text;
        const auto got = row(blocks[0], 0, 3);
        for (int c = 0; c < 3; ++c) {
            // NAN is unequal to itself, so expected gaps need a check of their own.
            if (std::isnan(tc.firstRow[c]))
                EXPECT_TRUE(std::isnan(got[c])) << tc.text;
            else
                EXPECT_DOUBLE_EQ(got[c], tc.firstRow[c]) << tc.text << " column " << c + 1;
        }
        for (int c = 3; c < kCurveColumnCount; ++c)
            EXPECT_EQ(blocks[0].values[0][c], 0.0);
    }
}

// Rows of numbers in every shape a file may hold them, each between the
// separators of its kind: each value is the correctly rounded double of its
// text, short or long, with a point or a decimal comma.
TEST(AsciiColumnImportTest, RowValuesReadCorrectlyRoundedWhateverTheSeparator)
{
    // Seeded with a constant, so a failing row comes up again on the next run.
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-25, 25), precision(0, 19), shape(0, 3);
    // Each separator is paired with a decimal mark that cannot be mistaken for it; the comma as
    // separator goes with the point.
    struct Kind {
        const char* sep;
        char decimal;
    } kinds[] = {{"\t", '.'}, {";", ','}, {" ", '.'}, {"  ", ','}, {",", '.'}, {" \t ", '.'}};
    for (const auto& kind : kinds) {
        std::string text;
        std::vector<double> expected;
        for (int k = 0; k < 300; ++k) {
            for (int c = 0; c < 4; ++c) {
                const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
                char number[64];
                const int digits = precision(rng);
                // The shapes are exponent form, fixed form with up to 8 decimals, signed tiny
                // values, and whole numbers of up to 29 digits. The longest of them still fits the
                // 64 characters of the buffer.
                switch (shape(rng)) {
                case 0:
                    std::snprintf(number, sizeof number, "%.*e", digits, x);
                    break;
                case 1:
                    std::snprintf(number, sizeof number, "%.*f", digits % 9, x);
                    break;
                case 2:
                    std::snprintf(number, sizeof number, "%+.*f", digits, x * 1e-12);
                    break;
                default:
                    std::snprintf(number, sizeof number, "%.0f", x * 1e3);
                }
                // The expected value comes from the printed text, not from x, because printing has
                // already rounded x. It is taken before the point is replaced, since strtod would
                // stop at a comma.
                expected.push_back(std::strtod(number, nullptr));
                for (char* ch = number; *ch; ++ch)
                    if (*ch == '.')
                        *ch = kind.decimal;
                text += (c > 0 ? kind.sep : "") + std::string(number);
            }
            // linesOf leaves the CR on the line, so this also checks that it does not spoil the
            // last number of a row.
            text += "\r\n";
        }
        const auto blocks = import(text);
        ASSERT_EQ(blocks.size(), 1u) << kind.sep;
        ASSERT_EQ(blocks[0].values.size(), 300u) << kind.sep;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Four values per row: i = 6 is row 1, column 2.
            const double got = blocks[0].values[i / 4][i % 4];
            // Comparing bytes also catches a lost sign on zero, which == would let through.
            ASSERT_EQ(std::memcmp(&got, &expected[i], sizeof got), 0)
                << "'" << kind.sep << "' row " << i / 4 << ": " << got << " for " << expected[i];
        }
    }
}

// A comma between digits is a decimal separator while every data line reads
// so, the blanks separating the columns: a single column of decimal commas,
// and integers on both sides of one comma, are decimals.
TEST(AsciiColumnImportTest, ACommaIsADecimalSeparatorWhileEveryLineReadsSo)
{
    // Zeros in column2 mean that the comma was read as a decimal mark and the row has one column:
    // "2,10" is then 2.1. In the case with "3.5,12.25" a point stands on both sides of the comma,
    // so that line cannot be one number, and "2,10" becomes 2 and 10. Two commas in one token, as
    // in "1,5,7", have the same effect.
    struct Case {
        const char* text;
        std::vector<double> column1, column2;
    } cases[] = {
        {"0,5\n1,5\n2,5\n", {0.5, 1.5, 2.5}, {0, 0, 0}},
        {"10,200\n20,400\n", {10.2, 20.4}, {0, 0}},
        {"0,0\n1,5\n2,10\n", {0, 1.5, 2.1}, {0, 0, 0}},
        {"Depth,Load\n0,0\n1,5\n", {0, 1.5}, {0, 0}},
        {"1,5 2\n3,25 4\n", {1.5, 3.25}, {2, 4}},
        // A later line that does not read so shows the comma separates.
        {"0,0\n1,5\n2,10\n3.5,12.25\n", {0, 1, 2, 3.5}, {0, 5, 10, 12.25}},
        {"1,5,7\n2,5,8\n", {1, 2}, {5, 5}},
    };
    for (const Case& c : cases) {
        // Settling an ambiguous comma is no error, so nothing may be reported.
        test::ErrorRecorder rec;
        const auto blocks = import(c.text);
        EXPECT_TRUE(rec.messages.empty()) << c.text;
        ASSERT_EQ(blocks.size(), 1u) << c.text;
        ASSERT_EQ(blocks[0].values.size(), c.column1.size()) << c.text;
        for (std::size_t k = 0; k < c.column1.size(); ++k)
            EXPECT_EQ(row(blocks[0], k, 2), (std::vector<double>{c.column1[k], c.column2[k]}))
                << c.text << " row " << k;
    }
}

TEST(AsciiColumnImportTest, BlocksAndParts)
{
    // Positions hold the row index at which each part of a block starts. One empty line between
    // rows opens a new part: {0, 2} means that the second part begins at row 2. Two or more lines
    // without data in a row, empty or text, open a new block. A single text line between rows is
    // dropped and opens neither. Such lines before the first row or after the last have no effect.
    struct Case {
        const char* text;
        std::vector<std::size_t> rowsPerBlock;
        std::vector<std::int32_t> positionsOfFirst;
    } cases[] = {
        {"1 1\n2 2\n\n3 3\n", {3}, {0, 2}},        {"1 1\n2 2\n\n\n\n3 3\n", {2, 1}, {0}},
        {"1 1\nTitle\n\n3 3\n4 4\n", {1, 2}, {0}}, {"1 1\n\n\n3 3\n", {1, 1}, {0}},
        {"1 1\nEnd of part\n2 2\n", {2}, {0}},     {"1 1\nE\n\n2 2\n", {1, 1}, {0}},
        {"\n\nHeader\n\n1 1\n2 2\n\n", {2}, {0}},
    };
    for (const auto& tc : cases) {
        auto blocks = import(tc.text);
        std::vector<std::size_t> rows;
        for (const auto& b : blocks)
            rows.push_back(b.values.size());
        EXPECT_EQ(rows, tc.rowsPerBlock) << tc.text;
        ASSERT_FALSE(blocks.empty());
        EXPECT_EQ(blocks[0].positions, tc.positionsOfFirst) << tc.text;
    }
}

TEST(AsciiColumnImportTest, WideRowsAndNonNumbers)
{
    // A row of 30 numbers is wider than what is kept. The surplus is no error, and index 25 still
    // holds the 26th number.
    std::string wide;
    for (int k = 1; k <= 30; ++k)
        wide += std::to_string(k) + " ";
    auto blocks = import(wide + "\n");
    EXPECT_EQ(blocks[0].values[0][25], 26);

    // Rows of different widths: the missing columns of the shorter read 0.
    blocks = import("1\n2 3\n4 5 6 7\n8 9\n");
    ASSERT_EQ(blocks[0].values.size(), 4u);
    EXPECT_EQ(row(blocks[0], 0, 5), (std::vector<double>{1, 0, 0, 0, 0}));
    EXPECT_EQ(row(blocks[0], 1, 5), (std::vector<double>{2, 3, 0, 0, 0}));
    EXPECT_EQ(row(blocks[0], 2, 5), (std::vector<double>{4, 5, 6, 7, 0}));
    EXPECT_EQ(row(blocks[0], 3, 5), (std::vector<double>{8, 9, 0, 0, 0}));

    // Rows may begin with a word if it is nan or inf in any case; such a line must not be dropped
    // as text.
    blocks = import("nan 1 INF\nNaN -Inf 2\n");
    ASSERT_EQ(blocks[0].values.size(), 2u); // a row may start with nan
    EXPECT_TRUE(std::isnan(blocks[0].values[0][0]));
    EXPECT_EQ(blocks[0].values[0][2], INFINITY);
    EXPECT_EQ(blocks[0].values[1][1], -INFINITY);

    struct Bad {
        const char* text;
        bool onlyAtBeginning;
        const char* message;
    } bad[] = {
        {"1 2 3mN\n4 5 6\n", false, "Line 1: '3mN' is not a number."},
        {"Header\n1 2\n3 x\n", false, "Line 3: 'x' is not a number."},
        {"1,2,3\n4,5;6\n", false, "Line 2: '5;6' is not a number."},
        {"1 2\n3 4,5,6\n", false, "Line 2: '4,5,6' is not a number."},
        {"1 2\nmiddle text\n3 4\n", true, "Line 2: 'middle' is not a number."},
        {"1 1e999\n", false, "Line 1: '1e999' is not a number."},
    };
    for (const auto& tc : bad) {
        test::ErrorRecorder rec;
        // With onlyAtBeginning set, text after the first data row is an error; without it, such a
        // line would be dropped.
        TextList lines = linesOf(tc.text);
        bool error = false;
        auto result = splitLinesIntoASCIIBlocks(lines, error, tc.onlyAtBeginning);
        EXPECT_TRUE(error) << tc.text;
        // A bad token discards the rows read before it as well, and just the first bad token is
        // reported: 'middle', not 'text'.
        EXPECT_TRUE(result.empty());
        ASSERT_EQ(rec.numbers(), (std::vector<int>{113})) << tc.text;
        EXPECT_EQ(rec.messages[0].fAddText, tc.message);
    }

    // Header lines at the top are still dropped with onlyDeleteAtBeginning.
    blocks = import("Header\nunits\n1 2\n3 4\n", true);
    EXPECT_EQ(blocks[0].values.size(), 2u);
}

TEST(AsciiColumnImportTest, MessagesNameTheFileAndTheLine)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        const char* text;
        int number;
        const char* tail; // the added text after the file name
    } cases[] = {
        {"bad.txt", "Depth Load\n1 2\n3 x\n", 113, ": Line 3: 'x' is not a number."},
        {"header.txt", "Depth Load\nnm mN\n", 133, ""},
        // Bytes that are no text are escaped, valid UTF-8 stays.
        {"binary.txt", "1 2\n3 \xFF\xC3\xA9\x7F\x80\n", 113,
         ": Line 2: '\\xFF\xC3\xA9\\x7F\\x80' is not a number."},
    };
    for (const auto& tc : cases) {
        const auto path = (dir / tc.name).string();
        // The same faults as in memory, now through a file, so the message starts with the path. A
        // file with no data row at all gives 133 and needs no line number.
        test::writeFileBytes(path, tc.text);
        test::ErrorRecorder rec;
        bool error = false;
        readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
        EXPECT_TRUE(error);
        ASSERT_EQ(rec.numbers(), (std::vector<int>{tc.number})) << tc.name;
        // rfind from position 0 tests for a prefix, so the message may go on after the expected
        // tail.
        EXPECT_EQ(rec.messages[0].fAddText.rfind(path + tc.tail, 0), 0u) << rec.messages[0].fAddText;
    }
}

// UTF-16 files are read as text: digits are never split into columns and
// the mark never costs the first data row.
TEST(AsciiColumnImportTest, Utf16FilesAreReadAsText)
{
    // Handles ASCII text only, where one of the two bytes of each character is zero. "10" in
    // little-endian order is 31 00 30 00; read byte by byte, the zeros would come between the
    // digits.
    auto utf16 = [](const std::string& aText, bool aBig, bool aMark) {
        std::string out = aMark ? (aBig ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (char c : aText) {
            out.push_back(aBig ? '\0' : c);
            out.push_back(aBig ? c : '\0');
        }
        return out;
    };
    test::TempDir dir;
    for (bool big : {false, true})
        for (bool mark : {false, true}) {
            const auto path = (dir / "u16.txt").string();
            test::writeFileBytes(path, utf16("10\t250\r\n20\t500\r\n", big, mark));
            bool error = false;
            const auto blocks = readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
            ASSERT_FALSE(error) << big << mark;
            ASSERT_EQ(blocks.size(), 1u) << big << mark;
            ASSERT_EQ(blocks[0].values.size(), 2u) << big << mark;
            EXPECT_EQ(row(blocks[0], 0, 2), (std::vector<double>{10, 250})) << big << mark;
            EXPECT_EQ(row(blocks[0], 1, 2), (std::vector<double>{20, 500})) << big << mark;
        }
    // Without a mark and with a Greek header: few NUL bytes, all high bytes small.
    const std::u16string greek =
        u"\u0394\u03b5\u03af\u03b3\u03bc\u03b1: \u03c4\u03b7\u03b3\u03bc\u03ad\u03bd\u03bf "
        u"\u03c0\u03c5\u03c1\u03af\u03c4\u03b9\u03bf\r\n10\t250\r\n20\t500\r\n";
    for (bool big : {false, true}) {
        std::string bytes;
        for (char16_t c : greek) {
            // These characters all fit one 16-bit unit, so two bytes each are enough: U+0394
            // becomes 03 94 in big-endian order and 94 03 in little-endian order. Zero bytes come
            // just from the ASCII characters.
            const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            bytes += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        const auto path = (dir / "greek.txt").string();
        test::writeFileBytes(path, bytes);
        bool error = false;
        const auto blocks = readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
        ASSERT_FALSE(error) << big;
        ASSERT_EQ(blocks.size(), 1u) << big;
        ASSERT_EQ(blocks[0].values.size(), 2u) << big;
        EXPECT_EQ(row(blocks[0], 0, 2), (std::vector<double>{10, 250})) << big;
    }
    // A NUL byte in a text that is no UTF-16 is refused, never read as a blank.
    const auto path = (dir / "nul.txt").string();
    // The length has to be given because a plain C string would end at the NUL; 15 bytes reach to
    // the end of "500". The literal is broken after \0 because "\050" would be read as one octal
    // escape.
    test::writeFileBytes(path, std::string("10\t2\0"
                                           "50\r\n20\t500\r\n",
                                           15));
    test::ErrorRecorder rec;
    bool error = false;
    EXPECT_TRUE(readASCIIColumnsFromFile(path, error, nullptr, false, nullptr).empty());
    EXPECT_TRUE(error);
    EXPECT_EQ(rec.numbers(), std::vector<int>{113});
}

TEST(AsciiColumnImportTest, MissingValuesLeaveTheCurveExtremesFinite)
{
    test::TempDir dir;
    const auto path = (dir / "gaps.csv").string();
    // The first row lacks both depth and load, the last one only its load. Both rows still count
    // as points.
    test::writeFileBytes(path, "Depth;Load;Time\n;nan;0\n1;5;1\n2;3;2\n4;;3\n");
    TDimensionsModel dims;
    TColumnDialogModel cols;
    // Columns are counted from 0 here: depth is the first, load the second, time the third.
    cols.selectItem(TCurveQuantity::depth, 0);
    cols.selectItem(TCurveQuantity::force, 1);
    cols.selectItem(TCurveQuantity::time, 2);
    auto multi = createNullMultiCurveDlg();
    TQVLoadDepthTimeCurve c;
    ASSERT_TRUE(c.loadValuesFromFile(path, false, dims, cols, nullptr, *multi, nullptr, false));
    ASSERT_EQ(c.getPointCount(), 4);
    EXPECT_TRUE(std::isnan(c.getValue(0, 1)));
    EXPECT_TRUE(std::isnan(c.getValue(3, 2)));
    // The maxima skip missing values column by column: load peaks at 5 in the second row, while
    // depth reaches 4 in the last row although the load is missing there.
    EXPECT_DOUBLE_EQ(c.getMaxCurveLoad(), 5);
    EXPECT_DOUBLE_EQ(c.getMaxH0(), 4);
}

TEST(AsciiColumnImportTest, FilesWithoutDataOrUnreadable)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        int number;
    } cases[] = {
        {"header.txt", "Depth Load\nnm mN\n\n", 133},
        {"empty.txt", "", 133},
        {"missing.txt", nullptr, 113},
    };
    for (const auto& tc : cases) {
        const auto path = (dir / tc.name).string();
        if (tc.text)
            test::writeFileBytes(path, tc.text);
        // Without a list the file is read directly, with one through the registered ASCII reader;
        // both ways have to end in the same single message.
        for (bool withList : {false, true}) {
            test::ErrorRecorder rec;
            TCurveRawDataAccessList list(std::make_shared<TRawDataAccessASCII>());
            bool error = false;
            readASCIIColumnsFromFile(path, error, withList ? &list : nullptr, false, nullptr);
            EXPECT_TRUE(error) << tc.name;
            EXPECT_EQ(rec.numbers(), (std::vector<int>{tc.number})) << tc.name << " list " << withList;
        }
    }
    // A folder, a FIFO (an open would wait for a writer) and a device: 113
    // naming the kind, at once.
    const auto fifo = (dir / "fifo.txt").string();
    // Opening a FIFO for reading blocks until some process opens it for writing, so the kind of
    // file has to be found out before the open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& odd : {dir.path().string(), fifo, std::string("/dev/null")}) {
        test::ErrorRecorder rec;
        bool error = false;
        readASCIIColumnsFromFile(odd, error, nullptr, false, nullptr);
        EXPECT_TRUE(error);
        ASSERT_EQ(rec.numbers(), (std::vector<int>{113})) << odd;
        EXPECT_NE(rec.messages[0].fAddText.find("It is a"), std::string::npos) << rec.messages[0].fAddText;
    }
    // The bound covers all three odd paths together, showing that none was waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(AsciiColumnImportTest, ReadersByExtensionAndLineBreaks)
{
    // Answers with fixed text and never touches the path it is given, so a successful import shows
    // that this reader was chosen.
    struct Fixed : IRawDataAccess {
        TextList readData2StringList(const std::string&, ICalcPercentAndTime*, bool& err) override
        {
            err = false;
            return {"7 8"};
        }
        TextList getLoadedCurveNames() override { return {"one"}; }
    };
    TCurveRawDataAccessList list(std::make_shared<TRawDataAccessASCII>());
    list.addAccess(".dat", std::make_shared<Fixed>());
    // A second reader for the same extension is refused rather than silently replacing the first.
    EXPECT_THROW(list.addAccess(".dat", std::make_shared<Fixed>()), std::invalid_argument);
    bool error = false;
    // The path does not exist; the ASCII reader would have reported an error.
    auto blocks = readASCIIColumnsFromFile("/nowhere/x.dat", error, &list, false, nullptr);
    ASSERT_FALSE(error);
    EXPECT_EQ(blocks[0].values[0][1], 8);

    test::TempDir dir;
    const auto path = (dir / "x.csv").string();
    // The literal is broken after the UTF-8 mark because a hex escape would take in the digit 1
    // that follows. The text mixes four line ends: CRLF, a CR followed by CRLF, a lone CR, and
    // none at the end. The CR before the CRLF ends a line of its own and so leaves an empty one,
    // which opens a part at row 2.
    test::writeFileBytes(path, "\xEF\xBB\xBF"
                               "1;2\r\n3;4\r\r\n5;6\r7;8");
    blocks = readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
    ASSERT_FALSE(error);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].values.size(), 4u);
    EXPECT_EQ(blocks[0].positions, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(blocks[0].values[0][0], 1);
}

// A file of some MB is read a piece at a time: breaks that straddle the
// pieces (a CR at the end of one and its LF at the start of the next, every
// quarter MB and near it), blocks, parts and a comma file, which is read
// again to decide its separator, import as the same file's lines do. A bad
// token before a NUL byte far on still yields the NUL byte's message.
TEST(AsciiColumnImportTest, LongFilesReadAsTheirLines)
{
    const auto longText = [](const char* eol, const char* sep) {
        std::string text = std::string("Depth [nm]") + sep + "Load [mN]" + eol;
        // The value is 1048576 bytes, and the offsets below are worked out from it; with another
        // piece size the breaks would miss the seams.
        const std::size_t quarter = std::size_t{1} << 20; // the pieces the file is read in
        int k = 0;
        // Each step is one byte longer than a piece, so the four breaks start 2 and 1 bytes before
        // a seam, on it, and 1 byte after it. With CRLF the second one puts the CR last in one
        // piece and the LF first in the next.
        for (std::size_t at = quarter - 2; at < 5 * quarter; at += quarter + 1) {
            bool split = false; // a new part or block halfway
            // The margin of 40 keeps an ordinary row from running past the target offset.
            while (text.size() + 40 < at) {
                text += std::to_string(k) + ".5" + sep + std::to_string(3 * k) + ".25" + eol;
                // Odd k writes an empty line, which opens a part; even k writes a title and an
                // empty line, which opens a block.
                if (!split && text.size() + quarter / 2 > at)
                    text += k % 2 ? eol : std::string("Curve ") + std::to_string(k) + eol + eol;
                split = split || text.size() + quarter / 2 > at;
                ++k;
            }
            // The last row before a seam is stretched with zeros until the text is exactly `at`
            // bytes long; the result is a large but finite number.
            std::string row = std::to_string(k++) + sep + "1";
            while (text.size() + row.size() < at)
                row += '0';
            text += row + eol; // the break starts at `at`
        }
        return text;
    };
    test::TempDir dir;
    const auto path = (dir / "long.txt").string();
    for (const char* eol : {"\r\n", "\r", "\n"})
        for (const char* sep : {"\t", ","}) {
            test::writeFileBytes(path, longText(eol, sep));
            // The reference result: the same file cut into lines first and split afterwards.
            TextList lines = readTextFileLines(path);
            bool error = false;
            const auto expected = splitLinesIntoASCIIBlocks(lines, error, false);
            ASSERT_FALSE(error);
            const auto blocks = readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
            ASSERT_FALSE(error);
            ASSERT_EQ(blocks.size(), expected.size());
            // Guards the comparison itself: a text with a single block would not test blocks at
            // all.
            EXPECT_GT(blocks.size(), 1u);
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                EXPECT_TRUE(blocks[b].values == expected[b].values) << "block " << b;
                EXPECT_EQ(blocks[b].positions, expected[b].positions) << "block " << b;
            }
        }
    std::string text = longText("\n", "\t");
    // The bad token sits an eighth into the file and the NUL byte an eighth before its end, so the
    // token is met long before the NUL.
    text.insert(text.size() / 8, "1\tx\n");
    text[text.size() - text.size() / 8] = '\0';
    test::writeFileBytes(path, text);
    test::ErrorRecorder rec;
    bool error = false;
    EXPECT_TRUE(readASCIIColumnsFromFile(path, error, nullptr, false, nullptr).empty());
    // One message, and it is about the NUL byte: the token's error has to be held back until the
    // rest of the file has been looked at.
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].fAddText.find("NUL byte"), std::string::npos) << rec.messages[0].fAddText;
}

// A file read as it streams gives what its lines read one by one give, the
// message of a token that is no number included, whatever its mix of plain
// rows, other numbers, missing values, parts, blocks, widths and breaks.
TEST(AsciiColumnImportTest, AFileReadInStretchesGivesWhatItsLinesGive)
{
    const auto mixedText = [](std::uint32_t seed, const char* eol, char sep, bool badToken) {
        std::mt19937 rnd(seed);
        // Taken by remainder from mt19937, whose sequence the standard fixes, so a seed stands for
        // the same text everywhere.
        const auto pick = [&rnd](int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); };
        const std::string s(1, sep);
        // The decimal mark is a comma unless the comma separates. With ';', k = 1007 and width 2
        // the row is "7,0;7,1".
        const auto plain = [&](int width, int k) {
            std::string row;
            for (int c = 0; c < width; ++c)
                row += (c ? s : "") + std::to_string(k % 1000) + (sep == ',' ? "." : ",") + std::to_string(c);
            return row;
        };
        std::string text = std::string("Depth") + s + "Load" + eol;
        int width = 3;
        for (int k = 0; text.size() < (std::size_t{5} << 18); ++k) {
            // Eight of 400 outcomes are special, about one turn in fifty, so long stretches of
            // plain rows lie between them. A width change writes no line itself and holds for the
            // rows that follow.
            const int what = pick(400);
            if (what == 0)
                text += eol; // a new part
            else if (what == 1)
                text += std::string("Curve ") + std::to_string(k) + eol + eol; // a new block
            else if (what == 2)
                width = 1 + pick(4);
            else if (what == 3)
                text += plain(30, k) + eol; // beyond the columns kept
            else if (what == 4)
                text += "1.00000000000000000001" + s + "-inf" + s + "nan" + eol; // not short decimals
            else if (what == 5 && sep != ' ' && sep != ',')
                text += "1" + s + s + "2" + s + eol; // missing values
            else if (what == 6)
                text += "  " + plain(width, k) + " " + eol;
            else if (what == 7)
                text += "Note between rows" + std::string(eol);
            else
                text += plain(width, k) + eol;
        }
        // Inserted just after a line break in the last quarter, so the bad row stands on a line of
        // its own with many good rows before it.
        if (badToken)
            text.insert(text.find(eol, text.size() * 3 / 4) + std::strlen(eol), "1" + s + "x2" + eol);
        return text;
    };
    test::TempDir dir;
    const auto path = (dir / "mixed.txt").string();
    std::uint32_t seed = 1;
    for (const char* eol : {"\n", "\r\n", "\r"})
        for (const char sep : {'\t', ';', ' ', ','})
            for (const bool badToken : {false, true}) {
                // The seed moves on with each of the 3 * 4 * 2 = 24 combinations; the trace
                // subtracts 1 to name the one in use.
                const std::string text = mixedText(seed++, eol, sep, badToken);
                SCOPED_TRACE(testing::Message() << "seed " << seed - 1);
                test::writeFileBytes(path, text);
                TextList lines = readTextFileLines(path);
                bool expectedError = false, error = false;
                // Held by pointer so that it can be ended before the file is read; otherwise it
                // would collect those messages as well. What it recorded is copied out first.
                auto expectedRec = std::make_unique<test::ErrorRecorder>();
                const auto expected = splitLinesIntoASCIIBlocks(lines, expectedError, false);
                const auto expectedMessages = expectedRec->messages;
                expectedRec.reset();
                test::ErrorRecorder rec;
                const auto blocks = readASCIIColumnsFromFile(path, error, nullptr, false, nullptr);
                ASSERT_EQ(error, expectedError);
                EXPECT_EQ(error, badToken);
                ASSERT_EQ(rec.messages.size(), expectedMessages.size());
                for (std::size_t m = 0; m < rec.messages.size(); ++m) {
                    EXPECT_EQ(rec.messages[m].fNumber, expectedMessages[m].fNumber);
                    // The file's path in front is the one difference allowed between the two
                    // messages.
                    EXPECT_EQ(rec.messages[m].fAddText, path + ": " + expectedMessages[m].fAddText);
                }
                ASSERT_EQ(blocks.size(), expected.size());
                EXPECT_EQ(blocks.empty(), badToken);
                // Good texts must really contain several blocks; with a bad token both results are
                // empty and the loop below compares nothing.
                if (!badToken) {
                    EXPECT_GT(blocks.size(), 1u);
                }
                for (std::size_t b = 0; b < blocks.size(); ++b) {
                    EXPECT_TRUE(blocks[b].values == expected[b].values) << "block " << b;
                    EXPECT_EQ(blocks[b].values.width(), expected[b].values.width()) << "block " << b;
                    EXPECT_EQ(blocks[b].positions, expected[b].positions) << "block " << b;
                }
            }
}

// An export in the shape instruments write: a header block with settings,
// named columns with units, thousands of rows with decimal commas and tabs.
std::string instrumentExport(int rows)
{
    std::string text = "Instrument:\tNanoTester 3\r\nSample:\tTiN on steel\r\nDate:\t2024-03-05 10:12\r\n"
                       "Indenter:\tBerkovich\r\nMax. load [mN]:\t50\r\n\r\n"
                       "Depth [nm]\tLoad [mN]\tTime [s]\tDepth Corr. [nm]\r\n";
    // Load rises linearly to 50 mN at half the rows and falls back. Depth follows as 2000 *
    // sqrt(load / 50), so the peak is at 2000 nm. For 4000 rows, k = 1000 gives a load of 25 and k
    // = 2000 gives 50.
    for (int k = 0; k < rows; ++k) {
        const double t = 0.01 * k;
        const double load = k < rows / 2 ? 100.0 * k / rows : 100.0 * (rows - k) / rows;
        const double depth = 2000 * std::sqrt(load / 50);
        char line[128];
        std::snprintf(line, sizeof line, "%.3f\t%.4f\t%.2f\t%.3f\r\n", depth, load, t, depth - 1.5);
        std::string l(line);
        // Applied to the data row alone; the header keeps its points.
        for (char& ch : l)
            if (ch == '.')
                ch = ',';
        text += l;
    }
    return text;
}

TEST(AsciiColumnImportTest, InstrumentExportOfALoadDepthCurve)
{
    test::TempDir dir;
    const auto path = (dir / "indent_001.txt").string();
    test::writeFileBytes(path, instrumentExport(4000));
    TDimensionsModel dims;
    TColumnDialogModel cols;
    dims.selectItem(TCurveQuantity::depth, 3); // nm
    dims.selectItem(TCurveQuantity::force, 2); // mN
    cols.selectItem(TCurveQuantity::depth, 0);
    cols.selectItem(TCurveQuantity::force, 1);
    cols.selectItem(TCurveQuantity::time, 2);
    auto multi = createNullMultiCurveDlg();
    test::ErrorRecorder rec;
    TQVLoadDepthTimeCurve c;
    ASSERT_TRUE(c.loadValuesFromFile(path, false, dims, cols, nullptr, *multi, nullptr, false));
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(c.getPointCount(), 4000);
    // The empty line inside the header lies before the first row and must not count as the start
    // of a part.
    EXPECT_EQ(c.getPartCount(), 1);
    // 50 mN is 0.05 N and 2000 nm is 2 micrometres, so these fail if a unit chosen above is not
    // applied.
    EXPECT_NEAR(c.getMaxLoadInNewton(), 0.05, 1e-12);
    EXPECT_NEAR(c.getMaxDepthInMicroMeter(), 2.0, 1e-9);
    EXPECT_NEAR(c.getTimeValueInSeconds(3999), 39.99, 1e-9);
    // At row 1000 the load is 25, half the peak, so the depth is 2 * sqrt(0.5), about 1.414
    // micrometres. The file keeps three decimals of a nanometre, an error of up to 5e-7
    // micrometres, hence the wider tolerance.
    EXPECT_NEAR(c.getDepthValueInMicroMeter(1000), 2 * std::sqrt(0.5), 1e-6);
}

// Every number reads as the correctly rounded double, with a point or a
// comma, whatever its digits and exponent.
TEST(AsciiColumnImportTest, NumbersReadCorrectlyRounded)
{
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30), precision(1, 19);
    char text[64];
    for (int k = 0; k < 20000; ++k) {
        const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
        const int digits = precision(rng);
        // Odd k prints in exponent form with up to 19 decimals, even k in fixed form with at most
        // 7, which keeps numbers of up to 31 digits before the point inside the buffer.
        std::snprintf(text, sizeof text, k % 2 ? "%.*e" : "%.*f", k % 2 ? digits : digits % 8, x);
        // Read from the text before the point is replaced; the same value then serves for the
        // comma form too.
        const double expected = std::strtod(text, nullptr);
        double got = 0;
        ASSERT_TRUE(asciiTokenToNumber(text, got)) << text;
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
        // Changes the buffer in place, so the second call sees the same digits with a comma and
        // has to return the same bits.
        for (char* c = text; *c; ++c)
            if (*c == '.')
                *c = ',';
        ASSERT_TRUE(asciiTokenToNumber(text, got)) << text;
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
    }
}

} // namespace
} // namespace lamivex

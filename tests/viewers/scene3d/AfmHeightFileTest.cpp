/*
 * Feeds generated height exports to the AFM reader at three levels: a single line through
 * afmRowHeights, a whole text through readAfmHeights, and a file through TTestNew3DLogic. The text
 * builders make files of a chosen line count, so a test can sit just below or at the 400 lines the
 * grid needs. Field values are read back by line, then by position in the line, both counted from
 * 1, with the last argument picking the component.
 */
#include "viewers/scene3d/AfmHeightFile.h"
#include "viewers/scene3d/New3DLogic.h"

#include "core/base/NumberText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace lamivex {
namespace {

// Puts two "#" header lines before aLines equal rows. The header ends in LF and the rows in CR LF,
// so both line ends are read in one text.
std::string heights(int aLines, const std::string& aRow)
{
    std::string text = "# AFM export\n# nm\n";
    for (int i = 0; i < aLines; ++i)
        text += aRow + "\r\n";
    return text;
}

// Joins kAfmGridPoints copies with separators between them and none at the end, so the row has
// exactly one field per grid point.
std::string row(const char* aValue, char aSep)
{
    std::string r;
    for (int y = 0; y < kAfmGridPoints; ++y)
        r += (y ? std::string(1, aSep) : std::string()) + aValue;
    return r;
}

// Notes the message numbers in order, so a test can tell a shown warning from one that is only in
// the load report.
struct Presenter : IWarningPresenter {
    std::vector<int> shown;
    void showWarning(int n, const std::string&) override { shown.push_back(n); }
};

TEST(DoralinAfmHeights, ReadsTheGridAndItsCheckComponents)
{
    TQVField f;
    ASSERT_TRUE(readAfmHeights(f, heights(400, row("0.0000001", '\t'))));
    EXPECT_EQ(f.getXCount(), 400);
    EXPECT_EQ(f.getZCount(), 1);
    // Component 16 holds the height scaled by 2e7: 0.0000001 * 2e7 = 2.
    EXPECT_NEAR(f.getValueFromRangeArray(7, 9, 1, 0, 16), 2, 1e-9);
    EXPECT_EQ(f.getValueFromRangeArray(1, 400, 1, 0, 2), 401);
    EXPECT_EQ(f.getValueFromRangeArray(200, 200, 1, 0, 10), 0);
    const double r = f.getValueFromRangeArray(3, 4, 1, 0, 3);
    EXPECT_TRUE(r >= 0 && r < 1);

    // Either decimal separator; empty fields are heights; a "#" inside the data is a row.
    std::string text = heights(398, row("0", ';'));
    // The search from index 2 finds the end of the first header line, so only that line is cut and
    // "# nm" stays as a data row. After "#top" and "#c" come 3 + 1 + 398 = 402 lines, enough for
    // the grid.
    text = "#c\n1,5;2,5\n;;3\n# not a comment\n" + text.substr(text.find('\n', 2) + 1);
    TQVField g;
    ASSERT_TRUE(readAfmHeights(g, "#top\n" + text));
    EXPECT_NEAR(g.getValueFromRangeArray(1, 1, 1, 0, 16), 1.5 * 2e7, 1e-3);
    EXPECT_NEAR(g.getValueFromRangeArray(1, 2, 1, 0, 16), 2.5 * 2e7, 1e-3);
    EXPECT_EQ(g.getValueFromRangeArray(1, 3, 1, 0, 16), 0) << "the rest of a short row";
    EXPECT_EQ(g.getValueFromRangeArray(2, 1, 1, 0, 16), 0);
    EXPECT_NEAR(g.getValueFromRangeArray(2, 3, 1, 0, 16), 3 * 2e7, 1e-3);
    EXPECT_EQ(g.getValueFromRangeArray(3, 1, 1, 0, 16), 0);
}

TEST(DoralinAfmHeights, LoaderRefusesShortAndMissingFiles)
{
    test::TempDir dir;
    const auto good = dir.path() / "good.txt", shortFile = dir.path() / "short.txt";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // loader opens it.
    std::ofstream(good, std::ios::binary) << heights(400, row("0.0000001", ';'));
    std::ofstream(shortFile, std::ios::binary) << heights(399, row("0.0000001", ';'));
    TTestNew3DLogic logic;
    Presenter p;
    ASSERT_TRUE(logic.loadAFMData(good.string(), p));
    EXPECT_TRUE(logic.isCube());
    ASSERT_NE(logic.getDeformationField(), nullptr);
    EXPECT_NEAR(logic.getDeformationField()->getValueFromRangeArray(5, 5, 1, 0, 16), 2, 1e-9);

    // Uses the logic that has just loaded the good file: the failed load must also drop the
    // earlier field.
    EXPECT_FALSE(logic.loadAFMData(shortFile.string(), p));
    EXPECT_TRUE(logic.lastLoadReport().hasMessage(kMsgAfmTooFewLines));
    EXPECT_EQ(logic.getField(), nullptr) << "nothing half-loaded";
    EXPECT_FALSE(logic.loadAFMData((dir.path() / "missing.txt").string(), p));
    // Only the missing file reaches the presenter; the short one is found in lastLoadReport alone.
    EXPECT_EQ(p.shown, std::vector<int>{kMsgExternalFileNotFound});
}

TEST(DoralinAfmHeights, CheckComponentsFollowTheGridAndTheRandomSource)
{
    const std::string text = heights(400, row("1,5", '\t'));
    TQVField a, b, c;
    // Equal seeds must give equal numbers in component 3, which is drawn from the generator; r3
    // differs only in its seed.
    std::mt19937 r1(7), r2(7), r3(8);
    ASSERT_TRUE(readAfmHeights(a, text, r1));
    ASSERT_TRUE(readAfmHeights(b, text, r2));
    ASSERT_TRUE(readAfmHeights(c, text, r3));
    int differ = 0;
    // Steps of 7 and 11 sample 58 * 37 = 2146 points instead of 160000.
    for (int x = 1; x <= 400; x += 7)
        for (int y = 1; y <= 400; y += 11) {
            EXPECT_NEAR(a.getValueFromRangeArray(x, y, 1, 0, 16), 3e7, 1e-6);
            const double expected = std::sin((x - 200.0) / 10.8) * std::cos((y - 200.0) / 30.3);
            EXPECT_NEAR(a.getValueFromRangeArray(x, y, 1, 0, 4), expected, 1e-12) << x << "," << y;
            EXPECT_NEAR(a.getValueFromRangeArray(x, y, 1, 0, 1), std::sqrt(double(x * x + y * y)), 1e-9);
            EXPECT_EQ(a.getValueFromRangeArray(x, y, 1, 0, 3), b.getValueFromRangeArray(x, y, 1, 0, 3));
            differ += a.getValueFromRangeArray(x, y, 1, 0, 3) != c.getValueFromRangeArray(x, y, 1, 0, 3);
        }
    EXPECT_GT(differ, 0) << "another seed, other numbers";
    EXPECT_EQ(a.getValueFromRangeArray(1, 400, 1, 0, 2), 401);

    // Ten lines: refused with the numbered message, the field untouched.
    test::TempDir dir;
    const auto tenLines = dir.path() / "ten.txt";
    std::ofstream(tenLines, std::ios::binary) << heights(10, row("1", '\t'));
    TTestNew3DLogic logic;
    Presenter p;
    EXPECT_FALSE(logic.loadAFMData(tenLines.string(), p));
    ASSERT_TRUE(logic.lastLoadReport().hasMessage(kMsgAfmTooFewLines));
    EXPECT_EQ(logic.getField(), nullptr);
    TQVField untouched;
    EXPECT_FALSE(readAfmHeights(untouched, heights(10, row("1", '\t')), r1));
    EXPECT_EQ(untouched.getXCount(), TQVField().getXCount());
}

// One data line: tabs and ";" both part the heights, either decimal
// separator, an empty field or a text that is no number is 0, heights after
// the 400th are left out and the rest of a short line is 0.
TEST(DoralinAfmHeights, RowHeightsFromTheFieldsOfALine)
{
    struct Case {
        std::string line;
        std::vector<double> first;
    };
    // The odd texts of the last case take their expected values from strToFloatDef, so the row
    // parser has to agree with it whatever it makes of them.
    const Case cases[] = {
        {"", {0, 0}},
        {"1,5;2.5\t-3e2", {1.5, 2.5, -300, 0}},
        {"\t;7;x;", {0, 0, 7, 0, 0, 0}},
        {";\t\t4,25\t", {0, 0, 0, 4.25, 0, 0}},
        {" 8 ;1e999;nan", {strToFloatDef(" 8 ", 0), strToFloatDef("1e999", 0), strToFloatDef("nan", 0), 0}}};
    for (const Case& c : cases) {
        const std::vector<double> h = afmRowHeights(c.line);
        ASSERT_EQ(h.size(), static_cast<std::size_t>(kAfmGridPoints)) << c.line;
        // NaN is unequal to itself, so it needs a test of its own.
        for (std::size_t y = 0; y < c.first.size(); ++y)
            if (std::isnan(c.first[y]))
                EXPECT_TRUE(std::isnan(h[y])) << c.line << " at " << y;
            else
                EXPECT_EQ(h[y], c.first[y]) << c.line << " at " << y;
        for (std::size_t y = c.first.size(); y < h.size(); ++y)
            EXPECT_EQ(h[y], 0.0) << c.line << " at " << y;
    }
    // The row fills fields 1 to 400, so the two nines are fields 401 and 402.
    std::string wide = row("2", ';') + ";9\t9";
    const std::vector<double> h = afmRowHeights(wide);
    ASSERT_EQ(h.size(), static_cast<std::size_t>(kAfmGridPoints));
    EXPECT_EQ(h.back(), 2.0) << "heights after the 400th are left out";
}

} // namespace
} // namespace lamivex

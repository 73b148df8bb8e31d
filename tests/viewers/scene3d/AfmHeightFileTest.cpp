#include "viewers/scene3d/AfmHeightFile.h"
#include "viewers/scene3d/New3DLogic.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lamivex {
namespace {

std::string heights(int aLines, const std::string& aRow)
{
    std::string text = "# AFM export\n# nm\n";
    for (int i = 0; i < aLines; ++i)
        text += aRow + "\r\n";
    return text;
}

std::string row(const char* aValue, char aSep)
{
    std::string r;
    for (int y = 0; y < kAfmGridPoints; ++y)
        r += (y ? std::string(1, aSep) : std::string()) + aValue;
    return r;
}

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
    EXPECT_NEAR(f.getValueFromRangeArray(7, 9, 1, 0, 16), 2, 1e-9);
    EXPECT_EQ(f.getValueFromRangeArray(1, 400, 1, 0, 2), 401);
    EXPECT_EQ(f.getValueFromRangeArray(200, 200, 1, 0, 10), 0);
    const double r = f.getValueFromRangeArray(3, 4, 1, 0, 3);
    EXPECT_TRUE(r >= 0 && r < 1);

    // Either decimal separator; empty fields are heights; a "#" inside the data is a row.
    std::string text = heights(398, row("0", ';'));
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
    std::ofstream(good, std::ios::binary) << heights(400, row("0.0000001", ';'));
    std::ofstream(shortFile, std::ios::binary) << heights(399, row("0.0000001", ';'));
    TTestNew3DLogic logic;
    Presenter p;
    ASSERT_TRUE(logic.loadAFMData(good.string(), p));
    EXPECT_TRUE(logic.isCube());
    ASSERT_NE(logic.getDeformationField(), nullptr);
    EXPECT_NEAR(logic.getDeformationField()->getValueFromRangeArray(5, 5, 1, 0, 16), 2, 1e-9);

    EXPECT_FALSE(logic.loadAFMData(shortFile.string(), p));
    EXPECT_TRUE(logic.lastLoadReport().hasMessage(kMsgAfmTooFewLines));
    EXPECT_EQ(logic.getField(), nullptr) << "nothing half-loaded";
    EXPECT_FALSE(logic.loadAFMData((dir.path() / "missing.txt").string(), p));
    EXPECT_EQ(p.shown, std::vector<int>{kMsgExternalFileNotFound});
}

} // namespace
} // namespace lamivex

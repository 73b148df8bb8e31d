/*
 * Checks the list of residual stress results: its table of cells, its appended statistics, its CSV
 * export and its round trip through a project file. Most tests fill a list with hand-made results,
 * or load one from INI text, then compare cells, values or whole files with worked-out numbers.
 * Expected numbers in text are built with the program's decimal separator or parsed with either,
 * so the checks don't depend on the locale. Two local helpers supply the results and a strict CSV
 * reader that reports format errors as test failures. The last test covers the project helpers for
 * curve file numbers, file names, message texts and flags.
 */
#include "modules/residual/ResidualResultLines.h"
#include "modules/residual/ResidualProjectData.h"
#include "modules/residual/ResidualResultField.h"

#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include "support/TestSupport.h"

#include <gsl/gsl_statistics_double.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lamivex {
namespace {

TResidualStressReferenceFitResult biaxial(const std::string& aName, double aValue, int aRow = 1, int aCol = 1)
{
    TResidualStressValues s;
    s.setBiaxialStressValue(aValue);
    return {aName, 10.5 * aRow, 2.25 * aCol, aRow, aCol, 0.4, 0, s};
}

std::string readAll(const std::filesystem::path& aFile)
{
    // Binary mode keeps the bytes as written, so line endings and the µ in the CSV header are
    // compared unchanged.
    std::ifstream in(aFile, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A strict reader: ";" ends every cell, quoted cells with doubled quotes.
std::vector<std::vector<std::string>> readCsv(const std::string& aText)
{
    // Begins with one open row. Each newline opens another, so text that ends in a newline leaves
    // one empty row, which is checked and removed at the end.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    // Two states are needed: inQuotes is true between the quotes, while quoted stays true until
    // the next ';' so that anything between a closing quote and the separator is reported.
    bool quoted = false, inQuotes = false;
    for (std::size_t i = 0; i < aText.size(); ++i) {
        const char c = aText[i];
        if (inQuotes) {
            // A doubled quote must be tested before a single one, else the first of the pair would
            // close the cell. The extra step skips its partner: "a""b" reads as a"b.
            if (c == '"' && i + 1 < aText.size() && aText[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            EXPECT_TRUE(cell.empty() && !quoted) << "quote inside a cell";
            inQuotes = quoted = true;
        } else if (c == ';') {
            rows.back().push_back(cell);
            cell.clear();
            quoted = false;
        } else if (c == '\n') {
            // A ';' has just emptied the cell in a well-formed line, so leftover text here means
            // that the last cell lacks its separator.
            EXPECT_TRUE(cell.empty()) << "a cell without its ';'";
            rows.emplace_back();
        } else {
            EXPECT_FALSE(quoted) << "text after a closing quote";
            cell += c;
        }
    }
    EXPECT_FALSE(inQuotes);
    EXPECT_TRUE(rows.back().empty());
    rows.pop_back();
    return rows;
}

TEST(ResidualResultLines, ColumnsFollowTheLastResultAndTheStatisticsRowsAreAppended)
{
    TResidualStressReferenceResultLines lines;
    TResidualStressValues s;
    s.setXXStressValue(1.5);
    s.setYZStressValue(-0.25);
    lines.addResult({"m1", 1, 2, 1, 1, 0.5, 0, s});
    // Four fixed columns (name, x, y, depth) come first, then one for each component that the
    // result carries, here xx and yz.
    ASSERT_EQ(lines.columnCount(), 6);
    EXPECT_EQ(lines.cells()[0][4], "normal stress x (GPa)");
    EXPECT_EQ(lines.cells()[0][5], "shear stress yz (GPa)");
    EXPECT_EQ(lines.cells()[1][5], "-0" + std::string(1, getDecimalSeparator()) + "25");

    // Clearing the list must also drop the xx and yz columns; the biaxial results that follow need
    // just one stress column, so the count falls from 6 to 5.
    lines.initResultList();
    lines.addResult(biaxial("a", 2));
    lines.addResult(biaxial("b", 4));
    lines.addAverageData();
    // One header, two results and two statistics rows. The assertion is fatal because the rows are
    // indexed below.
    ASSERT_EQ(lines.cells().size(), 5u);
    EXPECT_EQ(lines.columnCount(), 5);
    EXPECT_EQ(lines.cells()[3], (std::vector<std::string>{"average stress", "", "", "", "3"}));
    // The deviation divides by n: values 2 and 4 lie 1 either side of the mean 3, giving 1.
    // Dividing by n - 1 would give about 1.414.
    EXPECT_EQ(lines.cells()[4], (std::vector<std::string>{"standard deviation", "", "", "", "1"}));
    EXPECT_DOUBLE_EQ(lines.getFitValue(1), 4);
    // Fit values are indexed from 0, and an index past the last result gives 0. The statistics
    // rows don't count as results.
    EXPECT_EQ(lines.getFitValue(2), 0);
    EXPECT_EQ(lines.getResultNamesWithValue(0)[1], "b 4 GPa");
    EXPECT_EQ(lines.getResultNamesWithValue(0)[0], "a 2 GPa");
    // A result added after the averages comes before them again.
    lines.addResult(biaxial("c", 6));
    // Adding a result removes the two statistics rows, leaving the header and three results.
    // Averages have to be requested again after the last addition.
    EXPECT_EQ(lines.cells().size(), 4u);
    EXPECT_EQ(lines.cells()[3][0], "c");
}

TEST(ResidualResultLines, StatisticsMatchTheReferenceMeanAndPopulationDeviation)
{
    const std::vector<double> values{-1.25, 0.5, 2.75, 3.125, -0.875};
    TResidualStressReferenceResultLines lines;
    for (std::size_t i = 0; i < values.size(); ++i)
        lines.addResult(biaxial("p" + std::to_string(i), values[i]));
    lines.addAverageData();
    const double n = static_cast<double>(values.size());
    // GSL's gsl_stats_sd divides by n - 1, so the factor sqrt((n - 1) / n), about 0.894 for five
    // values, turns it into the population deviation that the table shows.
    const double sd = gsl_stats_sd(values.data(), 1, values.size()) * std::sqrt((n - 1) / n);
    const auto& rows = lines.cells();
    // Row 0 is the header and rows 1 to 5 are the results, so the mean is in row 6 and the
    // deviation in row 7. The mean here is 4.25 / 5 = 0.85.
    EXPECT_NEAR(strToFloatAnySeparator(rows[6][4]), gsl_stats_mean(values.data(), 1, values.size()), 1e-12);
    EXPECT_NEAR(strToFloatAnySeparator(rows[7][4]), sd, 1e-12);
}

TEST(ResidualResultLines, AnAbsentComponentCountsAsZeroInTheAverages)
{
    // xx is present in the first and last result only: the average is over
    // all three results, the middle one counting 0.
    TResidualStressReferenceResultLines lines;
    TResidualStressValues a, b, c;
    a.setXXStressValue(3);
    b.setYZStressValue(1);
    // The last result must carry xx, since the columns follow it; otherwise the column checked
    // below would not be there.
    c.setXXStressValue(6);
    lines.addResult({"a", 0, 0, 0, 0, 0, 0, a});
    lines.addResult({"b", 0, 0, 0, 1, 0, 0, b});
    lines.addResult({"c", 0, 0, 0, 2, 0, 0, c});
    lines.addAverageData();
    const auto& rows = lines.cells();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(rows[0][4], "normal stress x (GPa)");
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(rows[4][4]), 3.0);
    // The series is 3, 0, 6 with mean 3, so the squared differences are 0, 9 and 9 and the
    // deviation is sqrt(6). Skipping the absent value would give a mean of 4.5 instead.
    EXPECT_NEAR(strToFloatAnySeparator(rows[5][4]), std::sqrt((0.0 + 9.0 + 9.0) / 3.0), 1e-12);
}

TEST(ResidualResultLines, SavedResultsReadBackWithoutTheirStoredZerosAndTheLegacyKey)
{
    test::TempDir tmp;
    const auto file = (tmp.path() / "res.qvp").string();
    TResidualStressReferenceResultLines lines;
    TResidualStressValues zero;
    // Setting a component to 0 still marks it as present, so saving writes result_1_xx=0. Only
    // loading drops it.
    zero.setXXStressValue(0);
    zero.setXYStressValue(-1.5e-3);
    lines.addResult({"ref;1", 12.5, -3.75, 2, 1, 0.625, 0.125, zero});
    lines.addResult(biaxial("s2", 0, 1, 2));
    {
        auto ini = createIniFile(file);
        lines.saveResults(*ini);
        ini->write2Disk();
    }
    const std::string golden = "[reference_results]\ncount=2\nresult_1_xx=0\nresult_1_xy=-0.0015\nx_1=12.5\n"
                               "y_1=-3.75\nrow_1=2\ncolumn_1=1\nname_1=ref;1\nvmdepth_1=0.625\nzpos_1=0.125\n"
                               "result_2_bi=0\nx_2=10.5\ny_2=4.5\nrow_2=1\ncolumn_2=2\nname_2=s2\n"
                               "vmdepth_2=0.4\nzpos_2=0\n\n";
    // Numbers are stored with the program's separator.
    std::string text = readAll(file);
    // Carriage returns and decimal commas are normalised so that one golden text fits each
    // platform and locale. This works because no stored name contains a comma.
    std::erase(text, '\r');
    std::replace(text.begin(), text.end(), ',', '.');
    EXPECT_EQ(text, golden);

    TResidualStressReferenceResultLines back;
    TQVField field;
    // A grid of 2 by 2 points is enough for both results, whose rows and columns run from 1 to 2.
    field.setXSettings(0, 1, 2);
    field.setYSettings(0, 1, 2);
    ASSERT_EQ(field.initField(1), 0);
    back.loadResults(*createIniFile(file), &field, true);
    ASSERT_EQ(back.getResultCount(), 2);
    // A stored 0 is dropped on loading: the component is absent.
    const auto& s1 = back.getResult(1)->getStress();
    EXPECT_FALSE(s1.withXXStress());
    EXPECT_TRUE(s1.withXYStress());
    EXPECT_FALSE(s1.withBiaxialStress());
    EXPECT_EQ(s1.getXYStressValue(), -1.5e-3);
    EXPECT_EQ(back.getResult(1)->getRowIdx(), 2);
    EXPECT_EQ(back.getResult(1)->getZPos(), 0.125);
    EXPECT_FALSE(back.getResult(2)->getStress().withBiaxialStress());
    EXPECT_EQ(back.getResult(2)->getStress().getBiaxialStressValue(), 0);

    // An older project: the key without suffix holds the biaxial stress.
    {
        // Opening the stream replaces the earlier file, and the block closes it so that the text
        // is on disk before it is loaded.
        std::ofstream out(file);
        out << "[reference_results]\ncount=1\nresult_1=-2.5\nrow_1=2\ncolumn_1=2\nname_1=old\n";
    }
    TResidualStressReferenceResultLines legacy;
    legacy.loadResults(*createIniFile(file), &field, true);
    ASSERT_EQ(legacy.getResultCount(), 1);
    EXPECT_EQ(legacy.getFitValue(0), -2.5);
    // The field stores the value divided by 1000: -2.5 GPa becomes -2.5e-3.
    EXPECT_DOUBLE_EQ(field.getValueFromRangeArray(2, 2, 1, 0, 1), -2.5e-3);
}

// The reference free of stress after a project load: its biaxial cell is
// empty on screen and in the CSV; the samples keep theirs, the statistics
// count the reference as 0.
TEST(ResidualResultLines, TheReferenceRowOfALoadedProjectHasAnEmptyBiaxialCell)
{
    test::TempDir tmp;
    const auto file = (tmp.path() / "res.qvp").string();
    TResidualStressReferenceResultLines lines;
    lines.addResult(biaxial("reference", 0, 1, 2));
    lines.addResult(biaxial("sample_1", -1.5, 1, 1));
    {
        auto ini = createIniFile(file);
        lines.saveResults(*ini);
        ini->write2Disk();
    }
    TResidualStressReferenceResultLines back;
    back.loadResults(*createIniFile(file), nullptr, false);
    back.addAverageData();
    ASSERT_EQ(back.cells().size(), 5u);
    EXPECT_EQ(back.cells()[0][4], "biaxial stress (GPa)");
    EXPECT_EQ(back.cells()[1][0], "reference");
    EXPECT_EQ(back.cells()[1][4], "");
    EXPECT_EQ(back.cells()[2][4], formatFloatGeneral(-1.5));
    // The mean is (0 - 1.5) / 2 = -0.75, which shows that the empty reference cell still counts in
    // n.
    EXPECT_EQ(back.cells()[3][4], formatFloatGeneral(-0.75));
    const auto csv = readCsv(back.csvText());
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[1][0], "reference");
    EXPECT_EQ(csv[1][4], "");
}

TEST(ResidualResultLines, BadEntriesAreSkippedWithOneMessage)
{
    test::TempDir tmp;
    const auto file = (tmp.path() / "bad.qvp").string();
    {
        std::ofstream out(file);
        // The count is far larger than the entries present, and the missing numbers must not be
        // reported. Entry 2 has an x that is no number, entry 3 a row outside the grid. Entries 1
        // and 4 have no x at all and still load, so a missing position is accepted where a
        // malformed one is not.
        out << "[reference_results]\ncount=1000000\nname_1=a\nresult_1_bi=1\nrow_1=1\ncolumn_1=1\n"
               "name_2=b\nx_2=abc\nresult_2_bi=2\nrow_2=1\ncolumn_2=2\n"
               "name_3=c\nresult_3_bi=3\nrow_3=99999\ncolumn_3=1\n"
               "name_4=d\nresult_4_bi=4\nrow_4=2\ncolumn_4=2\n";
    }
    TQVFieldResidualStressReference field(33);
    EXPECT_EQ(field.getValueCount(), 1);
    EXPECT_EQ(field.getComponentNames().at(0), "biaxial intrinsic stress");
    EXPECT_EQ(field.getXEnd(), 1);
    ASSERT_EQ(field.getYCount(), 2);
    ASSERT_EQ(field.initField(0), 0);
    // Declared before the list because the callback keeps a reference to it.
    std::vector<std::pair<int, std::string>> messages;
    TResidualStressReferenceResultLines lines(
        [&](int aNumber, const std::string& aText) { messages.emplace_back(aNumber, aText); });
    lines.loadResults(*createIniFile(file), &field, true);
    ASSERT_EQ(lines.getResultNames(), (std::vector<std::string>{"a", "d"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, kMsgReferenceResultsSkipped);
    // Both skipped numbers are gathered into a single message, and loading goes on to entry 4
    // after them.
    EXPECT_EQ(messages[0].second, "results 2 3");
    EXPECT_EQ(field.getValueFromRangeArray(2, 2, 1, 0, 1), 4e-3);
}

// A result is read for each number up to the count that some key carries
// after its first "_" (at most nine digits, leading zeros allowed).
TEST(ResidualResultLines, ResultsAreTheNumberedKeysUpToTheCount)
{
    auto ini = createMemoryIniFile();
    // Number 7 is found through keys such as row_7, but its name is stored under 007 and so reads
    // as empty. Number 5 likewise loses its name to the key name_5x. Number 25 exceeds the count,
    // a_b_3 has no number right after its first "_", and name_9 is in another section. The results
    // come in ascending order, not in file order.
    ini->setData({"[reference_results]",
                  "count=20",
                  "name_007=seven",
                  "result_7_bi=1",
                  "row_7=1",
                  "column_7=1",
                  "name_1234567890=ten digits",
                  "name_5x=five",
                  "result_5_bi=2",
                  "row_5=1",
                  "column_5=2",
                  "name_25=beyond",
                  "result_25_bi=3",
                  "a_b_3=1",
                  "x_=1",
                  "name_2=two",
                  "result_2_bi=4",
                  "row_2=2",
                  "column_2=1",
                  "[other]",
                  "name_9=elsewhere"});
    std::vector<std::pair<int, std::string>> messages;
    TResidualStressReferenceResultLines lines(
        [&](int aNumber, const std::string& aText) { messages.emplace_back(aNumber, aText); });
    lines.loadResults(*ini, nullptr, false);
    // Numbers 2, 5 and 7; the names are read under the plain number.
    EXPECT_EQ(lines.getResultNames(), (std::vector<std::string>{"two", "", ""}));
    EXPECT_TRUE(messages.empty());
}

TEST(ResidualResultLines, CsvIsQuotedAndWrittenForAnyCaseOfTheExtension)
{
    test::TempDir tmp;
    // FAIL() returns from the function it is in, which works here because the lambda returns
    // nothing. An unexpected message thus fails the test.
    TResidualStressReferenceResultLines lines([](int, const std::string&) { FAIL(); });
    lines.addResult(biaxial("a;\"b\"", 2.5));
    lines.addResult(biaxial("=SUM(A1)", -1.25, 2, 1));
    // A name with ';' or quotes is quoted and its quotes are doubled. A name that starts with '='
    // also gets a leading apostrophe, so a spreadsheet shows it as text, while the negative number
    // -1.25 stays as it is.
    const std::string expected = std::string("measurement;x (µm);y (µm);depth of von Mises max. (µm);biaxial "
                                             "stress (GPa);\n\"a;\"\"b\"\"\";10") +
                                 getDecimalSeparator() + "5;2" + getDecimalSeparator() + "25;0" +
                                 getDecimalSeparator() + "4;2" + getDecimalSeparator() +
                                 "5;\n\"'=SUM(A1)\";21;2" + getDecimalSeparator() + "25;0" +
                                 getDecimalSeparator() + "4;-1" + getDecimalSeparator() + "25;\n";
    const std::string written = lines.exportCsv((tmp.path() / "table.CSV").string());
    EXPECT_EQ(written, (tmp.path() / "table.CSV").string());
    EXPECT_EQ(readAll(written), expected);
    const auto rows = readCsv(readAll(written));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "a;\"b\"");
    EXPECT_EQ(rows[2][0], "'=SUM(A1)");
    EXPECT_EQ(rows[2][4], "-1" + std::string(1, getDecimalSeparator()) + "25");
    // An extension is added only where the name has none; the returned path tells the caller which
    // file was written.
    EXPECT_EQ(lines.exportCsv((tmp.path() / "plain").string()), (tmp.path() / "plain.csv").string());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "plain.csv"));
}

TEST(ResidualResultLines, AnUnwritableTableIsReported)
{
    int number = 0;
    TResidualStressReferenceResultLines lines([&](int aNumber, const std::string&) { number = aNumber; });
    // Failure shows in two ways: an empty path as the return value and a message number through
    // the callback.
    EXPECT_EQ(lines.exportCsv("/nonexistent-folder/x.csv"), "");
    EXPECT_EQ(number, kMsgReferenceResultsCsvNotWritten);
}

TEST(ResidualProjectData, FileNumbersNamesFlagsAndCountTexts)
{
    struct Case {
        int ref, count;
        std::vector<int> numbers;
    };
    // The reference curve gets file number 1. Curves before it move to k + 2 and those after it
    // keep k + 1, so with reference 2 the indices 0 to 3 give 2, 3, 1, 4. With reference -1 no
    // curve takes number 1, and numbering starts at 2.
    for (const Case& c : {Case{0, 4, {1, 2, 3, 4}}, Case{2, 4, {2, 3, 1, 4}}, Case{3, 4, {2, 3, 4, 1}},
                          Case{-1, 2, {2, 3}}}) {
        std::vector<int> numbers;
        for (int k = 0; k < c.count; ++k)
            numbers.push_back(residualCurveFileNumber(k, c.ref));
        EXPECT_EQ(numbers, c.numbers) << "reference " << c.ref;
    }
    EXPECT_EQ(residualCurveFileName("/p/coat.qvp", 3), "/p/coat3.rdat");
    // The dot in the folder name must not be taken for the start of an extension; only the file
    // name's own extension is replaced.
    EXPECT_EQ(residualCurveFileName("/p.d/coat", 1), "/p.d/coat1.rdat");
    EXPECT_EQ(residualLoadCountText(3, 4), "3 results loaded but 4 curves loaded.");
    EXPECT_EQ(residualSaveCountText(3, 4), "3 results saved but 4 curves saved.");
    EXPECT_EQ(residualMissingFilesText({"c2.rdat", "c5.rdat"}, 5),
              "2 of 5 data files couldn't be found. c2.rdat c5.rdat");

    test::TempDir tmp;
    const auto file = (tmp.path() / "flags.qvp").string();
    auto ini = createIniFile(file);
    // The file doesn't exist yet, so this checks the default for a project without stored flags.
    EXPECT_FALSE(readResidualProjectFlags(*ini).curvesLoaded);
    // The two flags get different values so that a mix-up of their keys would show.
    writeResidualProjectFlags(*ini, {true, false});
    const auto flags = readResidualProjectFlags(*ini);
    EXPECT_TRUE(flags.curvesLoaded);
    EXPECT_FALSE(flags.fitPerformed);
}

} // namespace
} // namespace lamivex

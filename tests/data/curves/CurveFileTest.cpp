/*
 * Checks how curves pass between memory and text: ini sections with one key per value,
 * tab-separated tables, and ASCII files imported with chosen units and columns. The ini data has
 * two forms, one numbering its points from 0 and split into setting, positions and data, the other
 * a single section numbering from 1. Tests compare the exact lines written, or read a saved curve
 * into a second object and compare the two. The import tests share a fixture with a temporary
 * directory, an error recorder and dialog models, whose selections have to be made before the load
 * that uses them. Refused input is checked by its error number and, in several places, by the
 * curve keeping its earlier points.
 */
#include "data/curves/AsciiColumnImport.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/curves/NullCurveDialogs.h"

#include "CurveTestSupport.h"
#include "support/TestSupport.h"

#include <array>
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

namespace lamivex {
namespace {

using test::local;

// Depth 1.5, 2, 3 µm; load 10, 20, 30 mN; time 0, 1, 2 s; parts from 0 and 2.
TQVLoadDepthTimeCurve sampleCurve(bool twoParts)
{
    TQVLoadDepthTimeCurve c;
    // The arguments come as load, depth, time, but the table's columns are depth, load, time. The
    // first factor, -3, is therefore the load's and shows up as loadfactor=-3 in the saved lines.
    c.setCurveValues({10, 20, 30}, {1.5, 2, 3}, {0, 1, 2}, -3, 0, 0);
    if (twoParts)
        c.setStartPositions({0, 2}, false);
    return c;
}

void expectSameCurve(const TQVCurve& a, const TQVCurve& b)
{
    // A failed ASSERT leaves this helper but not the calling test; it keeps the loop below from
    // reading rows that b does not have.
    ASSERT_EQ(a.getPointCount(), b.getPointCount());
    EXPECT_EQ(a.getStartPositions(), b.getStartPositions());
    for (int c = 1; c <= a.getUsedColumns(); ++c) {
        // Values alone do not settle equality: 500 at factor -3 and 0.5 at factor 0 are the same
        // quantity in different tables, so the factors have to match too.
        EXPECT_EQ(a.getFactor(c), b.getFactor(c));
        for (int k = 0; k < a.getPointCount(); ++k)
            EXPECT_DOUBLE_EQ(a.getValue(k, c), b.getValue(k, c));
    }
}

TEST(CurveFileTest, CurveFileLinesForTwoPartsAndReadBack)
{
    auto c = sampleCurve(true);
    auto ini = createMemoryIniFile();
    // An unrelated section written first shows that saving a curve adds its sections behind what
    // is already there.
    ini->setActiveSection("general");
    ini->writeStringValue("name", "x");
    ASSERT_TRUE(c.saveCurveToQVFFile(nullptr, *ini, false, "setting", "positions", "data", "count"));
    // The two starts are written as pos_1=0 and pos_2=2, numbered from 1, while the points are
    // numbered from 0. The end of the last part is not written, as count=3 already gives it.
    const TextList want = {"[general]",          "name=x",       "",          "[setting]", "depthfactor=0",
                           "loadfactor=-3",      "timefactor=0", "count=3",   "parts=2",   "",
                           "[positions]",        "pos_1=0",      "pos_2=2",   "",          "[data]",
                           local("depth_0=1.5"), "load_0=10",    "time_0=0",  "depth_1=2", "load_1=20",
                           "time_1=1",           "depth_2=3",    "load_2=30", "time_2=2",  ""};
    EXPECT_EQ(ini->getData(), want);

    TQVLoadDepthTimeCurve back;
    ASSERT_TRUE(back.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    expectSameCurve(back, c);
    EXPECT_EQ(back.getPartCount(), 2);
}

TEST(CurveFileTest, OnePartHasNoPositionsAndProgressIsReported)
{
    struct Progress : ICalcPercentAndTime {
        void setInfoLabel(const std::string& c, int) override { label = c; }
        void initSteps(int s, int) override { steps = s; }
        void nextStepCalculated(int) override { ++next; }
        void showDialog(bool) override { ++shown; }
        void closeDialog() override { ++closed; }
        std::string label;
        int steps = 0, next = 0, shown = 0, closed = 0;
    } progress;
    TQVLoadDepthTimeCurve c;
    // 250 is not a multiple of 100, so the announced number of steps has to be rounded up to agree
    // with the reports made on the way.
    ExtNArray loads(250, 1.0), depths(250, 2.0), times(250, 0.0);
    c.setCurveValues(loads, depths, times, 0, 0, 0);
    auto ini = createMemoryIniFile();
    ASSERT_TRUE(c.saveCurveToQVFFile(&progress, *ini, true, "setting", "positions", "data", "count"));
    EXPECT_EQ(progress.label, "Converting curve data into qvf-Format");
    EXPECT_EQ(progress.steps, 3);
    EXPECT_EQ(progress.next, 3); // points 0, 100, 200
    EXPECT_EQ(progress.closed, 1);
    // With one part the positions section is left out, so the reader has to supply the start 0 and
    // the closing entry 250 itself.
    EXPECT_EQ(ini->getSectionNames(), (TextList{"setting", "data"}));

    TQVLoadDepthTimeCurve back;
    back.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data");
    EXPECT_EQ(back.getStartPositions(), (std::vector<int>{0, 250}));
}

TEST(CurveFileTest, ReaderToleratesBadLinesAndNeverTrustsTheCount)
{
    auto ini = createMemoryIniFile();
    // Depth lines that must not count: Depth_1 differs in case, depth_x has no number and depth_7
    // lies past count=5. load_2 carries no value, so it does not create a third point, and
    // load_1=x leaves that load at 0.
    ini->setData({"[setting]",   "depthfactor=-4", "loadfactor=0", "timefactor=0", "count=5",
                  "parts=2",     "[positions]",    "pos_1=0",      "pos_2=1",      "[data]",
                  "depth_0=1,5", "load_0=1.5",     "depth_1=2",    "load_1=x",     "depth_x=3",
                  "Depth_1=9",   "depth_7=4",      "load_2",       "time_1=1E-5",  "other=1"});
    TQVLoadDepthTimeCurve c;
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    ASSERT_EQ(c.getPointCount(), 2); // only points with lines, never beyond "count"
    // depth 1.5 and 2 at factor -4: folded into the values, then scaled.
    EXPECT_EQ(c.getDepthFactor(), -6);
    // 1.5 at factor -4 is 0.00015, which is 150 at factor -6; in the same way 2 becomes 200.
    EXPECT_DOUBLE_EQ(c.getValue(0, 1), 150);
    EXPECT_DOUBLE_EQ(c.getValue(1, 1), 200);
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(0), 1.5);
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(1), 0);
    EXPECT_DOUBLE_EQ(c.getTimeValueInSeconds(1), 1e-5);
    // The file gives the starts 0 and 1; the point count, 2, is appended as the end of the last
    // part.
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 1, 2}));

    // A huge count and part count from the file size nothing.
    ini->setData({"[setting]", "count=2000000000", "parts=2000000000", "[data]", "depth_0=1", "load_0=2"});
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    // One indexed line gives one point, whatever the count says, and without a positions section
    // the announced parts shrink to one.
    EXPECT_EQ(c.getPointCount(), 1);
    EXPECT_EQ(c.getPartCount(), 1);

    // Starts that do not fit the table: one part.
    ini->setData({"[setting]", "count=3", "parts=2", "[positions]", "pos_1=0", "pos_2=7", "[data]",
                  "depth_0=1", "depth_1=2", "depth_2=3"});
    // pos_2=7 lies behind the three points. The load goes on with the whole table as a single part
    // instead of keeping the start that would fit.
    c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data");
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 3}));
}

TEST(CurveFileTest, ReaderKeepsEveryValueAtItsIndexBelowTheCount)
{
    auto ini = createMemoryIniFile();
    TQVLoadDepthTimeCurve c;
    // The one value read sits at its index; the points before it are 0.
    ini->setData({"[setting]", "count=10", "[data]", "depth_9=5"});
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    ASSERT_EQ(c.getPointCount(), 10);
    EXPECT_DOUBLE_EQ(c.getValue(9, 1), 5);
    EXPECT_DOUBLE_EQ(c.getValue(0, 1), 0);

    // Index count - 1 is the last one read; index count is dropped.
    ini->setData({"[setting]", "count=3", "[data]", "depth_2=7", "depth_3=8", "load_0=1"});
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    ASSERT_EQ(c.getPointCount(), 3);
    EXPECT_DOUBLE_EQ(c.getValue(2, 1), 7);

    // A hostile index under a hostile count sizes no huge table.
    ini->setData({"[setting]", "count=2000000000", "[data]", "depth_1999999999=1"});
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    // An upper limit is checked instead of an exact number, so the reader stays free in how it
    // deals with an index this far out.
    EXPECT_LT(c.getPointCount(), 10000);

    // A part may start at the point count: an empty last part.
    ini->setData({"[setting]", "count=3", "parts=2", "[positions]", "pos_1=0", "pos_2=3", "[data]",
                  "depth_0=-1", "depth_1=-2", "depth_2=-3"});
    ASSERT_TRUE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    // pos_2=3 equals the point count and is accepted, unlike the 7 in the test above; the second
    // part then runs from 3 to 3.
    EXPECT_EQ(c.getStartPositions(), (std::vector<int>{0, 3, 3}));
    EXPECT_EQ(c.getPartCount(), 2);
    // The depths are all negative, so a 0 contributed by the empty part would win the maximum and
    // show up here.
    EXPECT_DOUBLE_EQ(c.getMaxH0(), -1); // the empty part has no extremes

    // The series form: the same rule, 1-based.
    ini->setData({"[curve]", "pointcount=4", "depth_value_4=6", "depth_value_5=9"});
    ASSERT_TRUE(c.LoadValuesFromIniFile(*ini, false, "curve", "pointcount"));
    ASSERT_EQ(c.getPointCount(), 4);
    EXPECT_DOUBLE_EQ(c.getValue(3, 1), 6);
}

TEST(CurveFileTest, FactorOutOfRangeLoadsNothing)
{
    test::ErrorRecorder rec;
    // The curve is filled beforehand so that the last check can tell a refused load, which keeps
    // the three points, from one that clears the curve first.
    auto c = sampleCurve(false);
    auto ini = createMemoryIniFile();
    ini->setData({"[setting]", "count=1", "depthfactor=2147483647", "[data]", "depth_0=1"});
    EXPECT_FALSE(c.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
    EXPECT_EQ(rec.numbers(), (std::vector<int>{336}));
    EXPECT_EQ(c.getPointCount(), 3);
}

TEST(CurveFileTest, IniSeriesFormSkipsZeroColumnsAndRoundTrips)
{
    TQVLoadDepthTimeCurve c;
    c.setCurveValues({1, 2}, {0.5, 0.25}, {0, 0}, 0, 0, 0);
    auto ini = createMemoryIniFile();
    c.saveCurveToIniFile(*ini, "series", "n");
    // The depths 0.5 and 0.25 are stored as 500 and 250 with factor -3, while the loads 1 and 2
    // stay at factor 0. The time column holds only zeros: its factor is written, its values are
    // not.
    const TextList want = {"[series]",
                           "n=2",
                           "depthfactor=-3",
                           local("depth_value_1=500"),
                           local("depth_value_2=250"),
                           "loadfactor=0",
                           "load_value_1=1",
                           "load_value_2=2",
                           "timefactor=0",
                           ""};
    EXPECT_EQ(ini->getData(), want);

    TQVLoadDepthTimeCurve back;
    ASSERT_TRUE(back.LoadValuesFromIniFile(*ini, false, "series", "n"));
    expectSameCurve(back, c);

    // A curve of zeros only keeps its points.
    TQVLoadDepthTimeCurve zeros;
    zeros.setCurveValues({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0);
    zeros.saveCurveToIniFile(*ini, "series", "n");
    TQVLoadDepthTimeCurve zerosBack;
    ASSERT_TRUE(zerosBack.LoadValuesFromIniFile(*ini, false, "series", "n"));
    expectSameCurve(zerosBack, zeros);

    TQVLoadDepthTimeCurve empty;
    // The ini data still holds the section of the zeros curve. Saving a curve without points
    // removes that section and writes no new one.
    empty.saveCurveToIniFile(*ini, "series", "n");
    EXPECT_TRUE(ini->getData().empty());

    // In a project: the other sections stay as they were, the curve's
    // section is replaced at the end of the file.
    ini->setData({"[a]", "x=1", "[series]", "n=7", "depth_value_9=1", "[b]", "y=2"});
    c.saveCurveToIniFile(*ini, "series", "n");
    TextList inProject = {"[a]", "x=1", "", "[b]", "y=2", ""};
    inProject.insert(inProject.end(), want.begin(), want.end());
    EXPECT_EQ(ini->getData(), inProject);
}

// A column's factor stays within what the reader takes (±300): a curve of
// tiny or huge values is saved with more digits and reads back.
TEST(CurveFileTest, IniSeriesOfTinyAndHugeValuesReadsBack)
{
    // These values lie near both ends of the double range. 4.9e-324 is the smallest positive
    // double, so v / 2 is 0 there, while 1.7e308 is close to the largest.
    for (const double v : {1e-308, 4.9e-324, 1e-302, 1e305, 1.7e308}) {
        TQVLoadDepthTimeCurve c;
        c.setCurveValues({1, 2}, {v, v / 2}, {0, 0}, 0, 0, 0);
        // Bringing 1e-308 to between 1 and 1000 in steps of 1000 would need the factor -309, and
        // 1.7e308 would need 306, both outside the range, so the limit takes effect here.
        EXPECT_GE(c.getFactor(1), -kMaxCurveFactor) << v;
        EXPECT_LE(c.getFactor(1), kMaxCurveFactor) << v;
        auto ini = createMemoryIniFile();
        c.saveCurveToIniFile(*ini, "series", "n");
        TQVLoadDepthTimeCurve back;
        ASSERT_TRUE(back.LoadValuesFromIniFile(*ini, false, "series", "n")) << v;
        // Values are written with 15 digits.
        ASSERT_EQ(back.getPointCount(), 2);
        EXPECT_EQ(back.getFactor(1), c.getFactor(1));
        // Rounding to 15 significant digits shifts a value by at most 5e-15 of its size, which
        // fits the relative tolerance of 1e-14. For a value of 0 the tolerance is 0 as well, so it
        // must come back exactly.
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(back.getValue(k, 1), c.getValue(k, 1), 1e-14 * std::abs(c.getValue(k, 1))) << v;
    }
}

// A stored value reads with either decimal separator; the writer's words for
// values that are no finite numbers read back in any case and with blanks;
// anything else leaves the value out (the point stays, from its load).
TEST(CurveFileTest, IniSeriesValueTextsReadAsTheWriterMeantThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // None of these texts spells a zero, so a wanted 0 stands for a refused text.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5},   {"-2e3", -2000},  {"nan", nan}, {" N a N ", nan},
        {"INF", inf}, {"-inf", -inf}, {"- I nf", -inf}, {"+inf", 0},  {"nan1", 0},
        {"n", 0},     {"abc", 0},     {"", 0},          {"1.5x", 0},
    };
    for (const auto& [text, want] : cases) {
        auto ini = createMemoryIniFile();
        ini->setData({"[s]", "n=1", "depthfactor=0", std::string("depth_value_1=") + text, "load_value_1=1"});
        TQVLoadDepthTimeCurve c;
        ASSERT_TRUE(c.LoadValuesFromIniFile(*ini, false, "s", "n")) << text;
        ASSERT_EQ(c.getPointCount(), 1) << text;
        const double got = c.getValue(0, 1);
        // NaN is unequal even to itself, so an equality check could not confirm it; the infinities
        // do compare equal and take the other branch.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << text << " " << got;
        else
            EXPECT_EQ(got, want) << text;
    }
}

// A refused text leaves the point's earlier value; every reading of zero
// (with its sign) takes its place.
TEST(CurveFileTest, IniSeriesRefusedValueTextsAreDroppedAndZerosKept)
{
    // A wanted 7 means refused: the first depth line sets 7 and the second, with the text under
    // test, must not replace it. That separates a refused text from one that reads as 0, which the
    // table above cannot do.
    const std::pair<const char*, double> cases[] = {
        {"abc", 7}, {"", 7},      {"1.5x", 7},  {"+inf", 7},      {"1 5", 7},
        {"0", 0},   {"-0", -0.0}, {" 0,0 ", 0}, {"-0.0e5", -0.0},
    };
    for (const auto& [text, want] : cases) {
        auto ini = createMemoryIniFile();
        ini->setData({"[s]", "n=1", "depth_value_1=7", std::string("depth_value_1=") + text});
        TQVLoadDepthTimeCurve c;
        ASSERT_TRUE(c.LoadValuesFromIniFile(*ini, false, "s", "n")) << text;
        ASSERT_EQ(c.getPointCount(), 1) << text;
        EXPECT_EQ(c.getValue(0, 1), want) << text;
        // 0.0 and -0.0 compare equal, so the line above would accept either; the sign bit tells
        // them apart.
        EXPECT_EQ(std::signbit(c.getValue(0, 1)), std::signbit(want)) << text;
    }
}

// A value key is the column's name (in its case), "_value_" and a point
// number from 1 to the count, blanks and a plus sign allowed around it; a
// repeated key's last line wins.
TEST(CurveFileTest, IniSeriesValueKeys)
{
    // A wanted 0 means the key was passed over: depth_value_2 lies past n=1, depth_value_0 and
    // depth_value_-1 lie below 1, and the last line has no equals sign.
    const std::pair<TextList, double> cases[] = {
        {{"depth_value_1=4"}, 4},
        {{"depth_value_01=4"}, 4},
        {{"depth_value_+1=4"}, 4},
        {{"depth_value_ 1=4"}, 4},
        {{"depth_value_1=4", "depth_value_1=5"}, 5},
        {{"Depth_value_1=4"}, 0},
        {{"depth_Value_1=4"}, 0},
        {{"depth_value_=4"}, 0},
        {{"depth_value_1x=4"}, 0},
        {{"depth_valu_1=4"}, 0},
        {{"depth_value_2=4"}, 0},
        {{"depth_value_0=4"}, 0},
        {{"depth_value_-1=4"}, 0},
        {{"depth_value_1"}, 0},
    };
    for (const auto& [lines, want] : cases) {
        // The load line creates the point, so the point count is 1 even when the depth key is
        // refused. It also shows that an odd depth key leaves the load column alone.
        TextList data = {"[s]", "n=1", "depthfactor=0", "load_value_1=1"};
        data.insert(data.end(), lines.begin(), lines.end());
        auto ini = createMemoryIniFile();
        ini->setData(data);
        TQVLoadDepthTimeCurve c;
        ASSERT_TRUE(c.LoadValuesFromIniFile(*ini, false, "s", "n")) << lines.front();
        ASSERT_EQ(c.getPointCount(), 1) << lines.front();
        EXPECT_EQ(c.getValue(0, 1), want) << lines.front();
        EXPECT_EQ(c.getValue(0, 2), 1) << lines.front();
    }
}

// Saving a curve into a file leaves the file as parsing the whole text again
// with the section appended did: the other sections, their order, repeated
// keys and lines without a value stay, the curve's section goes to the end.
TEST(CurveFileTest, IniSeriesSaveLeavesTheFileAsAWholeReparseDid)
{
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({1, 2}, {0.5, 0.25}, {0, 0}, 0, 0, 0);
    TQVLoadDepthTimeCurve empty;
    // The section to replace is absent, followed by others, spelled in capitals, present twice, or
    // without lines of its own. However the ini data treats [SERIES], both ways of saving have to
    // agree on it.
    const std::vector<TextList> files = {
        {},
        {"[general]", "a=1"},
        {"[series]", "n=7", "old=1", "[after]", "b=2", "b=3", "flag"},
        {"[SERIES]", "n=7", "[after]", "; note", "b=2"},
        {"[series]", "n=7", "[after]", "b=2", "[series]", "n=8", "depth_value_1=9"},
        {"[before]", "x", "[series]", "[after]", "=5"},
    };
    for (TQVCurve* c : std::vector<TQVCurve*>{&curve, &empty}) {
        // Saving into empty ini data yields the curve's own lines. For the empty curve there are
        // none, so that round compares plain removal of the section.
        auto alone = createMemoryIniFile();
        c->saveCurveToIniFile(*alone, "series", "n");
        TextList own = alone->getData();
        for (const TextList& file : files) {
            SCOPED_TRACE(::testing::PrintToString(file));
            auto ini = createMemoryIniFile();
            ini->setData(file);
            c->saveCurveToIniFile(*ini, "series", "n");

            // The expected result is built the long way: remove the section, take the remaining
            // lines, append the curve's lines and parse the lot again. The lines must be fetched
            // after the removal, or the old section would stay in them.
            auto reparsed = createMemoryIniFile();
            reparsed->setData(file);
            reparsed->setActiveSection("series");
            reparsed->deleteSection();
            TextList lines = reparsed->getData();
            lines.insert(lines.end(), own.begin(), own.end());
            reparsed->setData(lines);
            EXPECT_EQ(ini->getData(), reparsed->getData());
            // Equal text does not prove that lookups work after the save, so the keys are read
            // back as well. Reads go to the active section, which therefore has to be switched in
            // both objects.
            for (const std::string& section : reparsed->getSectionNames()) {
                ini->setActiveSection(section);
                reparsed->setActiveSection(section);
                for (const std::string& key : reparsed->getSectionKeys())
                    EXPECT_EQ(ini->readStringValue(key, "-"), reparsed->readStringValue(key, "-")) << key;
            }
        }
    }
}

TEST(CurveFileTest, TabSeparatedTableByteForByte)
{
    test::TempDir dir;
    auto c = sampleCurve(false);
    const auto file = (dir / "curve.txt").string();
    ASSERT_TRUE(c.saveCurveToTextFile(file));
    // The bytes C2 B5 are the micro sign in UTF-8. A tab follows the last column too, and lines
    // end in CR LF whatever the platform. The loads appear as stored, 10 under mN and not 0.01.
    const std::string want = "depth (\xC2\xB5m)\tload (mN)\ttime ( s)\t\r\n" + local("1.5") +
                             "\t10\t0\t\r\n2\t20\t1\t\r\n3\t30\t2\t\r\n";
    EXPECT_EQ(test::readFileBytes(file), want);

    test::ErrorRecorder rec;
    // The directory "missing" was not created, so the file cannot be opened for writing; the save
    // has to report this and return false.
    EXPECT_FALSE(c.saveCurveToTextFile((dir / "missing" / "curve.txt").string()));
    EXPECT_EQ(rec.numbers(), (std::vector<int>{117}));
}

// GoogleTest builds a new fixture object for each test, so selections and recorded errors do not
// pass from one test to the next. Within a test they add up unless they are cleared.
class CurveLoadingTest : public ::testing::Test {
protected:
    bool load(TQVCurve& c, const std::string& file, bool show = true)
    {
        // The factors and the saveAsQVF flag stay local here; a test that wants to check the flag
        // calls loadValuesFromCurve directly.
        TCurveFactors factors{};
        bool saveAsQVF = false;
        return c.loadValuesFromCurve(file, factors, saveAsQVF, false, false, dims, cols, nullptr, multi,
                                     nullptr, show);
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const auto p = dir / name;
        test::writeFileBytes(p, text);
        return p.string();
    }

    test::TempDir dir;
    test::ErrorRecorder rec;
    TDimensionsModel dims;
    TColumnDialogModel cols;
    test::RecordingMultiCurveDialog multi;
};

TEST_F(CurveLoadingTest, CurveAndProjectFiles)
{
    auto c = sampleCurve(true);
    auto file = createDataIniFile((dir / "a.qvp").string());
    file->setActiveSection("general");
    file->writeStringValue("type", "1");
    c.saveCurveToQVFFile(nullptr, *file, false, "setting", "positions", "data", "count");
    // The load below opens the file by its name, so the data has to be on disk before it runs.
    file->write2Disk();

    TQVLoadDepthTimeCurve back;
    TCurveFactors ignored{};
    // Factors of 9 would show in the comparison below if the load applied them: a curve file
    // brings its own factors, and those have to win.
    ignored.fill(9);
    ASSERT_TRUE(back.loadValuesFromCurveWithFactorsAndIndexes((dir / "a.qvp").string(), ignored, false, false,
                                                              false, TCurveFactors{}, cols, nullptr, multi,
                                                              nullptr, true));
    expectSameCurve(back, c);

    EXPECT_FALSE(load(back, (dir / "none.qvf").string()));
    EXPECT_EQ(rec.numbers(), (std::vector<int>{131}));
    EXPECT_EQ(back.getPointCount(), 3);

    // Files that hold no curve are refused, not read as an empty curve.
    std::string noise;
    // 131 is odd, so 256 steps run through every byte value once and 512 bytes hold each value
    // twice, zero bytes included. The sequence starts 17, 148, 23 and is the same on each run.
    for (int k = 0; k < 512; ++k)
        noise.push_back(static_cast<char>((k * 131 + 17) % 256));
    for (const std::string& text : {noise, std::string("[general]\nname=x\n"), std::string()}) {
        // Without clearing, the errors of earlier rounds would still be in the list and the exact
        // comparison below would fail.
        rec.messages.clear();
        EXPECT_FALSE(load(back, write("noise.qvf", text)));
        EXPECT_EQ(rec.numbers(), (std::vector<int>{113}));
        EXPECT_EQ(back.getPointCount(), 3);
    }
}

TEST_F(CurveLoadingTest, AsciiFileThroughTheDialogs)
{
    const auto file = write("m.txt", "Depth\tLoad\tTime\n10\t1\t0\n20\t2\t1\n30\t3\t2\n");
    dims.selectItem(TCurveQuantity::depth, 3); // nm
    dims.selectItem(TCurveQuantity::force, 2); // mN
    // Column items count from 0 here, whereas the columns argument used in later tests counts file
    // columns from 1 and keeps 0 for none.
    cols.selectItem(TCurveQuantity::depth, 0);
    cols.selectItem(TCurveQuantity::force, 1);
    cols.selectItem(TCurveQuantity::time, 2);
    TQVLoadDepthTimeCurve c;
    TCurveFactors factors{};
    bool saveAsQVF = false;
    ASSERT_TRUE(c.loadValuesFromCurve(file, factors, saveAsQVF, false, false, dims, cols, nullptr, multi,
                                      nullptr, true));
    EXPECT_TRUE(saveAsQVF);
    EXPECT_TRUE(dims.isRowVisible(TCurveQuantity::time));
    EXPECT_TRUE(cols.isRowVisible(TCurveQuantity::time));
    // The third row holds depth 30 in nm, which is 0.03 µm, and load 3 in mN, which is 0.003 N;
    // the heading line is not counted as a row.
    EXPECT_DOUBLE_EQ(c.getDepthValueInMicroMeter(2), 0.03);
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(2), 0.003);
    EXPECT_DOUBLE_EQ(c.getTimeValueInSeconds(2), 2);
    EXPECT_EQ(multi.shown, 0);

    auto cancel = [] { return TModalResult::mrCancel; };
    auto before = c.getValues();
    dims.setShowProc(cancel);
    EXPECT_FALSE(load(c, file));
    // The units dialog has to pass again, or the load would stop there and the cancelled columns
    // dialog would not be what is tested.
    dims.setShowProc(nullptr);
    cols.setShowProc(cancel);
    EXPECT_FALSE(load(c, file));
    EXPECT_EQ(c.getValues(), before);
    // Cancelling is the user's choice, not an error, so nothing may be reported.
    EXPECT_TRUE(rec.messages.empty());
}

// The load page's chain (columns picked out of the file, units, removed
// and trimmed points) gives the curve that the same rows handed to
// initCurve give, to the bit, extremes included.
TEST_F(CurveLoadingTest, AsciiChainMatchesTheRowsGivenDirectly)
{
    // File columns: load, time, depth. Rows 0-1 are trimmed at the start
    // (depth < 0, small load), rows 4 and 6 removed (depth and load 0),
    // the last row trimmed at the end.
    const double file[][3] = {{0.5, 0.0, -2.0},      {0.25, 0.1, -1.0},    {40.0, 0.2, 1234.5},
                              {900.0, 0.3, 2500.25}, {0.0, 0.4, 0.0},      {1500.0, 0.5, 4321.0},
                              {0.0, 0.6, 0.0},       {300.0, 0.7, 3000.0}, {1.0, 0.8, -0.5}};
    std::string text = "Load\tTime\tDepth\n";
    TCurveValues rows;
    for (const auto& r : file) {
        // std::to_string writes six decimals. The numbers in the table need no more, so the text
        // reads back as the same doubles, which the comparison to the bit depends on.
        text += std::to_string(r[0]) + "\t" + std::to_string(r[1]) + "\t" + std::to_string(r[2]) + "\n";
        TCurveRow row{};
        row[0] = r[2];
        row[1] = r[0];
        row[2] = r[1];
        rows.push_back(row);
    }
    const auto path = write("chain.txt", text);
    TCurveFactors factors{}, columns{};
    factors[0] = -8; // not a power of 1000: applied to the values first
    factors[1] = -6;
    factors[2] = 2;
    columns[0] = 3;
    columns[1] = 1;
    columns[2] = 2;

    TQVLoadDepthTimeCurve chain;
    // The null columns dialog makes a load that asks it fail, as the last test shows. Success here
    // therefore means that the columns handed in were enough.
    const auto noColumns = createNullCurveColumns();
    const auto noCurves = createNullMultiCurveDlg();
    ASSERT_TRUE(chain.loadValuesFromCurveWithFactorsAndIndexes(
        path, factors, true, false, true, columns, *noColumns, nullptr, *noCurves, nullptr, false));
    TQVLoadDepthTimeCurve direct;
    direct.initCurve(rows, factors);
    direct.prepareCurve(true);

    // Of the nine rows, 0, 1 and 8 are trimmed and 4 and 6 removed, which leaves the depths
    // 1234.5, 2500.25, 4321 and 3000.
    ASSERT_EQ(chain.getPointCount(), 4);
    EXPECT_EQ(chain.getValues(), direct.getValues());
    EXPECT_EQ(chain.getFactors(), direct.getFactors());
    EXPECT_EQ(chain.getStartPositions(), direct.getStartPositions());
    for (int c = 1; c <= kCurveColumnCount; ++c) {
        EXPECT_EQ(chain.getMinValue(c), direct.getMinValue(c)) << c;
        EXPECT_EQ(chain.getMaxValue(c), direct.getMaxValue(c)) << c;
    }
    // Guards the comparison itself: two curves that both left -8 untouched would agree as well.
    EXPECT_NE(chain.getFactor(1), -8);
}

// Each curve column takes its file column, whether the file is as wide as
// the curve (its rows are then taken in place), narrower or wider; a column
// assigned to none reads 0.
TEST_F(CurveLoadingTest, EachCurveColumnTakesItsFileColumnWhateverTheFileWidth)
{
    struct Case {
        int width;               // of the file
        std::array<int, 3> from; // file column (1-based) of depth, load, time; 0: none
    };
    const Case cases[] = {{3, {3, 1, 2}}, {3, {2, 1, 0}}, {3, {1, 2, 3}}, {2, {2, 1, 0}}, {5, {4, 2, 5}}};
    const auto noColumns = createNullCurveColumns();
    const auto noCurves = createNullMultiCurveDlg();
    for (const Case& c : cases) {
        // Gives each cell its own number, so a mixed-up column cannot go unnoticed: row 2, column
        // 3 is 3.375. Eighths are exact in binary and fit into six decimals, so the text loses
        // nothing.
        const auto value = [](int row, int column) { return 1 + row + 0.125 * column; };
        std::string text;
        for (int r = 0; r < 4; ++r) {
            for (int k = 1; k <= c.width; ++k)
                text += std::to_string(value(r, k)) + (k < c.width ? "\t" : "\n");
        }
        const auto path = write("width" + std::to_string(c.width) + ".txt", text);
        TCurveFactors columns{};
        for (int k = 0; k < 3; ++k)
            columns[static_cast<std::size_t>(k)] = c.from[static_cast<std::size_t>(k)];
        TQVLoadDepthTimeCurve curve;
        ASSERT_TRUE(curve.loadValuesFromCurveWithFactorsAndIndexes(path, TCurveFactors{}, false, false, true,
                                                                   columns, *noColumns, nullptr, *noCurves,
                                                                   nullptr, false))
            << c.width;
        ASSERT_EQ(curve.getPointCount(), 4) << c.width;
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 3; ++k) {
                const int from = c.from[static_cast<std::size_t>(k)];
                // The values lie between 1 and 5 and need no rescaling, so they compare directly
                // with the file. For the file of width 5, the first depth comes from column 4 and
                // is 1.5.
                EXPECT_DOUBLE_EQ(curve.getValue(r, k + 1), from == 0 ? 0.0 : value(r, from))
                    << c.width << " row " << r << " column " << k;
            }
    }
}

// A file of parts: the extremes taken while the columns are scaled are
// those of each part, as setting the parts afterwards gives them.
TEST_F(CurveLoadingTest, AsciiChainOfPartsHasTheExtremesOfEachPart)
{
    // Blank lines separate the parts. With two, two and one rows they start at 0, 2 and 4, and the
    // point count 5 closes the list.
    const auto path = write("parts.txt", "1500 2 0\n2500 9 1\n\n4000 1 2\n3000 8 3\n\n5 7 4\n");
    TCurveFactors columns{};
    columns[0] = 1;
    columns[1] = 2;
    columns[2] = 3;
    const auto noColumns = createNullCurveColumns();
    const auto noCurves = createNullMultiCurveDlg();
    TQVLoadDepthTimeCurve chain;
    ASSERT_TRUE(chain.loadValuesFromCurveWithFactorsAndIndexes(
        path, TCurveFactors{}, false, false, true, columns, *noColumns, nullptr, *noCurves, nullptr, false));
    TQVLoadDepthTimeCurve direct;
    direct.initCurve(test::curveRows({{1500, 2, 0}, {2500, 9, 1}, {4000, 1, 2}, {3000, 8, 3}, {5, 7, 4}}),
                     TCurveFactors{});
    direct.setStartPositions({0, 2, 4}, false);
    ASSERT_EQ(chain.getStartPositions(), (std::vector<int>{0, 2, 4, 5}));
    EXPECT_EQ(chain.getValues(), direct.getValues());
    for (int part = 1; part <= 3; ++part) {
        // Parts count from 1. The extremes belong to the selected part, so both curves have to be
        // switched before they are compared.
        chain.setActualPart(part);
        direct.setActualPart(part);
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(chain.getMinValue(c), direct.getMinValue(c)) << part << " " << c;
            EXPECT_EQ(chain.getMaxValue(c), direct.getMaxValue(c)) << part << " " << c;
        }
    }
    chain.setActualPart(2);
    EXPECT_DOUBLE_EQ(chain.getMaxDepth(), 4); // 4000 in the column brought to 1 ... 1000
}

TEST_F(CurveLoadingTest, SeveralCurvesAskTheMultiCurveDialog)
{
    const auto file = write("m.txt", "curve 1\n1 1 0\n2 2 1\ncurve 2\n\n5 5 0\n6 6 1\n7 7 2\n");
    TQVLoadDepthTimeCurve c;
    // The dialog is cancelled first, while the curve is still empty, so a curve loaded in spite of
    // the cancel would be seen at once.
    multi.cancel = true;
    EXPECT_FALSE(load(c, file));
    EXPECT_EQ(multi.curveCount, 2);
    EXPECT_TRUE(c.isEmpty());

    multi.cancel = false;
    // The selection counts from 0, so 1 is the second curve, with three points and a first depth
    // of 5; the empty line after its heading does not make another curve.
    multi.selected = 1;
    ASSERT_TRUE(load(c, file));
    EXPECT_EQ(c.getPointCount(), 3);
    EXPECT_DOUBLE_EQ(c.getDepthValueInMicroMeter(0), 5);

    multi.selected = 2; // beyond the curves: the averaged curve
    multi.averaged.values.assign(1, TCurveRow{});
    // set counts columns from 0 where getValue counts from 1, so these two lines give the single
    // point depth 4 and load 4.
    multi.averaged.values.set(0, 0, 4);
    multi.averaged.values.set(0, 1, 4);
    multi.averaged.positions = {0};
    ASSERT_TRUE(load(c, file));
    EXPECT_EQ(c.getPointCount(), 1);

    multi.averaged = {};
    EXPECT_FALSE(load(c, file));
    // The list is compared as a whole, so this also shows that the cancelled load and the two
    // successful ones reported nothing.
    EXPECT_EQ(rec.numbers(), (std::vector<int>{133}));
}

TEST_F(CurveLoadingTest, NullColumnDialogFailsInsteadOfAnEmptyCurve)
{
    // Both files have the same content, so the ending alone decides: .txt needs an answer from the
    // columns dialog, while .asc takes its columns in file order and reads 6 as the second time.
    const auto txt = write("m.txt", "1 2 3\n4 5 6\n");
    const auto asc = write("m.asc", "1 2 3\n4 5 6\n");
    auto nullCols = createNullCurveColumns();
    auto nullDims = createNullCurveDimensions();
    auto nullMulti = createNullMultiCurveDlg();
    TQVLoadDepthTimeCurve c;
    EXPECT_FALSE(c.loadValuesFromFile(txt, false, *nullDims, *nullCols, nullptr, *nullMulti, nullptr, false));
    EXPECT_EQ(rec.numbers(), (std::vector<int>{336}));
    ASSERT_TRUE(c.loadValuesFromFile(asc, false, *nullDims, *nullCols, nullptr, *nullMulti, nullptr, false));
    EXPECT_DOUBLE_EQ(c.getTimeValueInSeconds(1), 6);

    // The working columns model is passed here instead of the null one, so the failure comes from
    // the absent file, with 113, and not from the dialog, with 336.
    EXPECT_FALSE(c.loadValuesFromFile((dir / "gone.txt").string(), false, *nullDims, cols, nullptr,
                                      *nullMulti, nullptr, false));
    EXPECT_EQ(rec.numbers().back(), 113);
}

} // namespace
} // namespace lamivex

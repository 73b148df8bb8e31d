/*
 * Runs convertForeignProjectFile on small foreign project files and checks three outcomes: the
 * converted project returned in memory, the .qvf curve file written beside the input, and the
 * reports made to the caller's setter and error handler. Conversion ties these together: run()
 * hands its two recorders to the converter, and the tests then read the result, the calls and the
 * messages from it. Inputs are fixtures copied into a TempDir or texts written there by the test,
 * because a conversion can write beside its input. The recorders only accumulate, so a test takes
 * a fresh Conversion for each file. The unit table and the curve class are also exercised
 * directly, without a project file.
 */
#include "persistence/ProjectConversion.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/terms/TermParser.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "persistence/LoadPageOptionsData.h"

#include "persistence/PersistenceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::expectSameSection;
using test::fixturePath;
using test::iniFromText;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// Records every call; the three contact queries answer from the flags set.
class RecordingSetter : public IMissingValueSetter {
public:
    // One entry for each setter call, in call order: a short name followed by the arguments in
    // parentheses, so setMissingNyValue(2) is kept as "ny(2)" and a bool shows as (1) or (0).
    // Tests compare these texts exactly, so renaming an entry means changing the expected lists
    // too.
    std::vector<std::string> calls;
    // Changed only by the three setters for contact radius, contact area and hardness. reset()
    // does not clear them, so a flag lasts for the life of the recorder.
    bool radius = false, area = false, hardness = false;

    void note(const std::string& c) { calls.push_back(c); }
    static std::string arg(int i) { return "(" + std::to_string(i) + ")"; }
    // Gives the same text as the int overload would for 1 and 0, so an entry does not show whether
    // its argument was a bool or an index.
    static std::string arg(bool b) { return b ? "(1)" : "(0)"; }
    void setMissingNyValue(int i) override { note("ny" + arg(i)); }
    void setMissingEmodValue(int i) override { note("emod" + arg(i)); }
    void setMissingIntrinsicXValue(int i) override { note("inx" + arg(i)); }
    void setMissingIntrinsicYValue(int i) override { note("iny" + arg(i)); }
    void setMissingHeightValue(int i) override { note("height" + arg(i)); }
    void setMissingIndenterRadius() override { note("indenterRadius"); }
    void setMissingIndenterTildeRadius() override { note("indenterTildeRadius"); }
    void setMissingIndenterNy() override { note("indenterNy"); }
    void setMissingIndenterEmod() override { note("indenterEmod"); }
    void setMissingEffectiveNy(bool v) override { note("effectiveNy" + arg(v)); }
    void setMissingEffectiveEmod(bool v) override { note("effectiveEmod" + arg(v)); }
    void setMissingReducedEmod(bool v) override { note("reducedEmod" + arg(v)); }
    void setMissingContactLoad(bool v) override { note("contactLoad" + arg(v)); }
    void setMissingContactRadius(bool v) override
    {
        // The flag is stored as well as noted because the converter can ask for it later through
        // isContactRadiusMissing(), and the calls that follow depend on the answer. A recorder
        // that merely took notes would change the sequence under test.
        radius = v;
        note("contactRadius" + arg(v));
    }
    void setMissingContactArea(bool v) override
    {
        area = v;
        note("contactArea" + arg(v));
    }
    void setMissingCurveData(bool v) override { note("curveData" + arg(v)); }
    // The three queries add nothing to calls, so the expected sequences hold however often the
    // converter asks.
    bool isContactRadiusMissing() override { return radius; }
    bool isContactAreaMissing() override { return area; }
    bool isHardnessValueMissing() override { return hardness; }
    void setMissingProfileContactArea(int i) override { note("profileArea" + arg(i)); }
    void setMissingHardnessValue(bool v) override
    {
        hardness = v;
        note("hardness" + arg(v));
    }
    void setMissingProfileHardnessValue(int i) override { note("profileHardness" + arg(i)); }
    void setMissingProfileEmodValue(int i) override { note("profileEmod" + arg(i)); }
    void setMissingTopoValues() override { note("topo"); }
    void setMissingScratchData() override { note("scratch"); }
    void setMissingAnimationSteps() override { note("aniSteps"); }
    void setMissingXStartValue() override { note("xStart"); }
    void setMissingXEmdValue() override { note("xEnd"); }
    void setMissingYStartValue() override { note("yStart"); }
    void setMissingYEndValue() override { note("yEnd"); }
    void initializeCurveValues(int n) override { note("curves" + arg(n)); }
    // Only noted. Earlier entries and the three flags stay as they are, so a second run on the
    // same recorder would append to the first.
    void reset(int n, bool h) override { note("reset" + arg(n) + arg(h)); }
};

// Keeps the message texts for the tests to compare; the number given to addErrorWithNumber is
// dropped.
class RecordingErrors : public ICurveLoadErrorHandler {
public:
    std::vector<std::string> errors;
    // Does nothing on purpose of the tests: messages from every load within one conversion stay in
    // the list, which is what lets a test count the same message three times.
    void resetBeforeLoad() override {}
    void addError(const std::string& aMsg) override { errors.push_back(aMsg); }
    void addErrorWithNumber(int, const std::string& aMsg) override { errors.push_back(aMsg); }
    bool errorWasOccurred() override { return !errors.empty(); }
};

// The default area function 24.5 h^2 in the form the formula module writes it
// (with the program's decimal separator).
const std::string kDefaultAreaText = "24.5*(h^2)";

// One conversion with all that it reports. The result is null when the converter recognises no
// project kind in the file name, and also when it throws.
struct Conversion {
    RecordingSetter setter;
    RecordingErrors errors;
    bool success = false;
    IOrvikIniFilePtr result;

    // The result is assigned only if the converter returns. After an exception it therefore keeps
    // its former value, which is null on a fresh Conversion, while calls and messages recorded up
    // to then remain readable.
    void run(const fs::path& file, bool fitLayerHeight = false)
    {
        success = false;
        result = convertForeignProjectFile(success, file.string(), 15, setter, fitLayerHeight, errors, true);
    }
    // Looks for the whole entry, argument included: "contactRadius" alone does not find
    // "contactRadius(1)". It says nothing about how often or when the call came; tests that care
    // compare the calls vector.
    bool called(const std::string& c) const
    {
        return std::find(setter.calls.begin(), setter.calls.end(), c) != setter.calls.end();
    }
};

// The text to look for must not be empty, since an empty one is found at every position and the
// loop would not end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + with.size()))
        text.replace(p, what.size(), with);
    return text;
}

// The fixture copied into a temporary folder (the curve file goes beside it).
fs::path copyFixture(const TempDir& dir, const std::string& name)
{
    // A copy is converted, not the fixture itself, because an evaluation file gets its .qvf
    // written beside it. In the fixture folder that file would stay behind and, since an existing
    // curve file is not overwritten, change the outcome of the next run.
    const fs::path target = dir / name;
    writeFileBytes(target, readFileBytes(fixturePath("conversion/" + name)));
    return target;
}

// Loads the expected project and fills in what no fixture can hold in advance: the temporary
// folder for @DIR@ and the area function for @AREA@. The function gets the program's decimal
// separator, so 24.5 becomes 24,5 where that is a comma; it is not a plain number, so
// expectSameSection compares its text exactly.
IOrvikIniFilePtr expectedProject(const std::string& name, const TempDir& dir, const std::string& area)
{
    std::string text = readFileBytes(fixturePath("conversion/" + name));
    text = replaceAll(text, "@DIR@", dir.path().string());
    text = replaceAll(text, "@AREA@", toLocalDecimalSeparator(area));
    return iniFromText(text);
}

// Compares just the sections listed, so callers check getSectionNames() separately to notice an
// extra or absent one. A fatal assertion inside expectSameSection leaves only that section, and
// the remaining ones are still compared. Both files end with the last listed section active.
void expectSameProject(IOrvikIniFile& expected, IOrvikIniFile& actual,
                       const std::vector<std::string>& sections)
{
    for (const std::string& s : sections)
        expectSameSection(expected, actual, s);
}

// Covers all three outcomes for one evaluation file: the project sections, the separate curve
// file, and the full list of reports.
TEST(ProjectConversion, EvaluationFileBringsEveryValueAcross)
{
    TempDir dir;
    const fs::path file = copyFixture(dir, "coating.qvop");
    Conversion c;
    c.run(file);
    ASSERT_NE(c.result, nullptr);
    EXPECT_TRUE(c.success);
    EXPECT_TRUE(c.errors.errors.empty());
    EXPECT_EQ(c.result->getFileName(), ""); // held in memory only

    // The expected function has a linear term beside the default square one, so a converter that
    // simply wrote the default would be noticed.
    const auto expected = expectedProject("coating.expected.ini", dir, "(24.5*(h^2))+(100*h)");
    EXPECT_EQ(c.result->getSectionNames(), expected->getSectionNames());
    expectSameProject(*expected, *c.result, {"indenter", "material", "calculation", "emodcalc"});

    // The curve file takes the stem of the input: coating.qvop gives coating.qvf in the same
    // folder.
    const auto curve = createIniFile((dir / "coating.qvf").string());
    const auto expectedCurve = createIniFile(fixturePath("conversion/coating.expected.qvf").string());
    EXPECT_EQ(curve->getSectionNames(), expectedCurve->getSectionNames());
    expectSameProject(*expectedCurve, *curve, {"setting", "positions", "data"});

    // The whole list is compared, not single entries, so an additional report for a value that the
    // fixture does supply fails as well, and so does a changed order.
    const std::vector<std::string> calls = {"reset(15)(1)", "curveData(0)", "iny(0)",
                                            "inx(1)",       "iny(1)",       "ny(2)",
                                            "inx(2)",       "iny(2)",       "reducedEmod(0)"};
    EXPECT_EQ(c.setter.calls, calls);
}

// Goes full circle: a curve built in memory is saved as an evaluation file, converted, and read
// back from the resulting .qvf. What comes back must match the curve at the start, including its
// parts and lateral channels.
TEST(ProjectConversion, EvaluationCurveWrittenReadsBackWithPartsAndLateralChannels)
{
    TempDir dir;
    TCurveValues values(4, TCurveRow{});
    for (int k = 0; k < 4; ++k)
        for (int col = 0; col < 6; ++col)
            values[k][col] = 10 * (col + 1) + k + 1;
    // Value-initialised, so the columns not set below have factor 0. This array counts from 0
    // while getFactor() counts from 1: factors[3] is what getFactor(4) returns.
    TCurveFactors factors{};
    factors[0] = -3; // nanometres
    factors[1] = -3;
    factors[3] = -3;
    factors[4] = -6;
    TQVLoadDepthTimeWithLateralCurve curve;
    curve.initCurve(values, factors);
    // Two parts, starting at points 0 and 2 of four.
    curve.setStartPositions({0, 2}, false);

    auto evaluation = createIniFile((dir / "eval.qvop").string());
    ASSERT_TRUE(curve.saveCurveToQVOPFile(nullptr, *evaluation));
    // Saving writes some factors in other units, but the curve in memory must keep its own: the
    // lateral depth factor stays -3 here while the file holds -9, which is -3 less 6. The
    // comparison at the end relies on this, as it takes its expected factors from the same object.
    EXPECT_EQ(curve.getFactor(1), -3);
    EXPECT_EQ(curve.getFactor(4), -3);
    evaluation->setActiveSection("curve");
    EXPECT_EQ(evaluation->readIntegerValue("lateral_depthfactor", 0), -9); // metres, as the depth
    // The converter is given only a path, so the content has to be on disk before it runs.
    evaluation->write2Disk();
    evaluation->freeFile();

    Conversion c;
    c.run(dir / "eval.qvop");
    ASSERT_NE(c.result, nullptr);
    const auto qvf = createIniFile((dir / "eval.qvf").string());
    qvf->setActiveSection("setting");
    // Any non-zero value counts as set; the test does not fix which one is written.
    EXPECT_NE(qvf->readIntegerValue("withLateral", 0), 0);

    TQVLoadDepthTimeWithLateralCurve back;
    ASSERT_TRUE(back.LoadValuesForFitKurveFromQVF(*qvf, false, "setting", "positions", "data"));
    // The list read back ends with the point count: the starts 0 and 2 that were set come back
    // followed by 4, the end of the last part.
    EXPECT_EQ(back.getStartPositions(), (std::vector<int>{0, 2, 4}));
    ASSERT_EQ(back.getPointCount(), 4);
    // Columns count from 1 and points from 0. Factors are compared exactly, values with the small
    // tolerance of EXPECT_DOUBLE_EQ, since they have been through unit changes and text.
    for (int col = 1; col <= 6; ++col) {
        EXPECT_EQ(back.getFactor(col), curve.getFactor(col)) << col;
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(back.getValue(k, col), curve.getValue(k, col)) << col << " " << k;
    }
}

// Covers a conversion whose .qvf name is already taken.
TEST(ProjectConversion, AnExistingCurveFileIsNeverOverwritten)
{
    TempDir dir;
    const fs::path file = copyFixture(dir, "coating.qvop");
    // Written before the conversion, and with content that no conversion of the fixture would
    // produce, so that any write to the file is visible.
    writeFileBytes(dir / "coating.qvf", "[setting]\ncount=1\n");
    Conversion c;
    c.run(file);
    ASSERT_NE(c.result, nullptr);
    EXPECT_EQ(readFileBytes(dir / "coating.qvf"), "[setting]\ncount=1\n");

    // The curve travels inside the converted project instead.
    c.result->setActiveSection("indenter");
    // The marker takes the place of a curve file name. The project must then hold the sections
    // setting, positions and data itself, with the same lines as a separate curve file, which is
    // why the same fixture serves for the comparison below.
    EXPECT_EQ(c.result->readStringValue("curveFile", ""), kCurveInThisFile);
    const auto expectedCurve = createIniFile(fixturePath("conversion/coating.expected.qvf").string());
    expectSameProject(*expectedCurve, *c.result, {"setting", "positions", "data"});
}

// The fixture leaves some values out, and the exact list of calls shows which of them are
// reported. The area function is expected to be the default one.
TEST(ProjectConversion, ScratchProjectConvertsGeometryTopographyScratchAndAnimation)
{
    TempDir dir;
    Conversion c;
    c.run(copyFixture(dir, "scratch.qvtembrik"));
    ASSERT_NE(c.result, nullptr);
    const auto expected = expectedProject("scratch.expected.ini", dir, kDefaultAreaText);
    EXPECT_EQ(c.result->getSectionNames(), expected->getSectionNames());
    expectSameProject(*expected, *c.result, {"material", "indenter", "animation", "topography", "scratch"});
    const std::vector<std::string> calls = {"reset(15)(1)", "indenterNy", "contactLoad(1)", "scratch",
                                            "yStart"};
    EXPECT_EQ(c.setter.calls, calls);
    // Unlike an evaluation file, this kind leaves no curve file beside the input.
    EXPECT_FALSE(fs::exists(dir / "scratch.qvf"));
}

// Each curve is written three times, under the prefixes profile_curve_, fit_layer_height_curve_
// and strelvo_lateral_curve_. Only the first copy is compared with the fixture; the other two are
// compared with the first.
TEST(ProjectConversion, ProfileWritesEveryCurveUnderThreePrefixes)
{
    TempDir dir;
    Conversion c;
    c.run(copyFixture(dir, "depth.qvprof"));
    ASSERT_NE(c.result, nullptr);
    const auto expected = expectedProject("depth.expected.ini", dir, kDefaultAreaText);
    // Fixes the order too: the four common sections come first, then all three copies of curve 0,
    // then those of curve 1.
    const TextList sections = {"general",
                               "material",
                               "indenter",
                               "strelvo_lateral",
                               "profile_curve_0",
                               "fit_layer_height_curve_0",
                               "strelvo_lateral_curve_0",
                               "profile_curve_1",
                               "fit_layer_height_curve_1",
                               "strelvo_lateral_curve_1"};
    EXPECT_EQ(c.result->getSectionNames(), sections);
    expectSameProject(
        *expected, *c.result,
        {"general", "material", "indenter", "strelvo_lateral", "profile_curve_0", "profile_curve_1"});
    for (const char* prefix : {"fit_layer_height_curve_", "strelvo_lateral_curve_"}) {
        for (const char* index : {"0", "1"}) {
            c.result->setActiveSection(std::string("profile_curve_") + index);
            const TextList first = c.result->getSectionValues();
            c.result->setActiveSection(std::string(prefix) + index);
            // Compares the raw lines, which is stricter than expectSameSection: the case of the
            // keys and the spelling of the numbers must agree as well.
            EXPECT_EQ(c.result->getSectionValues(), first) << prefix << index;
        }
    }
    EXPECT_TRUE(c.called("curves(2)"));
    // The index counts curves from 0. Curve 1 is reported without a modulus and curve 0 is not, so
    // the reports must carry the right index and not cover the whole page.
    EXPECT_TRUE(c.called("profileEmod(1)"));
    EXPECT_TRUE(c.called("profileHardness(1)"));
    EXPECT_FALSE(c.called("profileEmod(0)"));
    // The page-wide contact flags are cleared at the end.
    const std::vector<std::string> tail = {"effectiveNy(0)",   "effectiveEmod(0)", "reducedEmod(0)",
                                           "contactRadius(0)", "contactArea(0)",   "hardness(0)",
                                           "contactLoad(0)"};
    // Guards the next line: with fewer than seven calls, end() minus the size of the tail would
    // point before the beginning.
    ASSERT_GE(c.setter.calls.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), c.setter.calls.end() - tail.size()));

    // The same file converted with the layer height option, which changes the project type: 4
    // instead of the 3 that a profile gets without it.
    Conversion fit;
    fit.run(dir / "depth.qvprof", true);
    fit.result->setActiveSection("general");
    EXPECT_EQ(fit.result->readIntegerValue("projecttype", 0), 4);
}

// Every prefix of a profile curve gives the reports of its contact values
// again, in order, as reading them once per prefix gave them: the setter's
// calls (the contact queries answer from what the earlier prefixes set),
// the messages and the success of the last curve.
TEST(ProjectConversion, EachPrefixOfAProfileCurveReportsItsContactValues)
{
    // One profile with its companion files and the reports expected from it.
    struct Case {
        const char* name;
        // File name and text of everything put into the folder; the file called name must be among
        // them.
        std::vector<std::pair<const char*, const char*>> files;
        // Follows the last curve alone: an unreadable value in an earlier curve still ends in
        // true.
        bool success;
        // All setter calls in order, joined with single blanks.
        const char* calls;
        const char* error; // given once for each prefix
    };
    // In a and b the unreadable value belongs to the first curve, so success is true; in c it
    // belongs to the last, so it is false. The calls depend on the flags as well. In a, the first
    // prefix of the second curve finds the radius still flagged and gives reducedEmod(0)
    // contactRadius(0); the other two prefixes find it cleared and give reducedEmod(0) alone. So
    // the three prefixes are not always exact repeats.
    const std::vector<Case> cases = {
        {"a.qvprof",
         {{"a.qvprof", "[profiling]\ncurve_count=3\neffective_ny=0.2\n[curve_1]\npoint_count=2\ndepth_0=1\n"
                       "[op_results_1]\neffective_e_value=90\nhardness_value=x1\n[curve_2]\npoint_count=1\n"
                       "[op_results_2]\neffective_ny=0.3\neffective_e_value=70\nreduced_e_value=80\n"
                       "effective_reduced_index=1\ncontact_radius_value=2\nhardness_value=3\n"
                       "contact_area_value=4\nradius_Area_Hardness_index=1\n"}},
         true,
         "reset(15)(1) ny(0) emod(0) inx(0) iny(0) indenterNy indenterEmod contactLoad(1) "
         "effectiveEmod(1) reducedEmod(1) effectiveEmod(0) contactRadius(1) hardness(1) "
         "contactArea(1) contactRadius(1) contactArea(0) hardness(0) curves(3) effectiveNy(1) "
         "profileEmod(0) effectiveEmod(0) contactRadius(1) effectiveNy(1) profileEmod(0) "
         "effectiveEmod(0) contactRadius(1) effectiveNy(1) profileEmod(0) effectiveEmod(0) "
         "contactRadius(1) reducedEmod(0) contactRadius(0) reducedEmod(0) reducedEmod(0) "
         "effectiveNy(1) effectiveEmod(1) profileEmod(2) effectiveEmod(0) contactRadius(1) "
         "profileHardness(2) profileArea(2) contactRadius(1) effectiveNy(1) effectiveEmod(1) "
         "profileEmod(2) effectiveEmod(0) contactRadius(1) profileHardness(2) profileArea(2) "
         "contactRadius(1) effectiveNy(1) effectiveEmod(1) profileEmod(2) effectiveEmod(0) "
         "contactRadius(1) profileHardness(2) profileArea(2) contactRadius(1) effectiveNy(0) "
         "effectiveEmod(0) reducedEmod(0) contactRadius(0) contactArea(0) hardness(0) "
         "contactLoad(0)",
         "couldn't load hardness valuea.qvprof: \"x1\" under \"hardness_value\" is no number"},
        {"b.qvprof",
         {{"b.qvprof",
           "[profiling]\ncurve_count=2\nextra_files_for_curves=1\nradius_Area_Hardness_index=2\n"},
          {"b_curve_1.qvop", "[curve]\npoint_count=1\n[indenter]\neffective_e_value=abc\n"}},
         true,
         "reset(15)(1) ny(0) emod(0) inx(0) iny(0) indenterNy indenterEmod contactLoad(1) "
         "effectiveNy(1) effectiveEmod(1) reducedEmod(1) effectiveEmod(0) contactRadius(1) "
         "hardness(1) contactArea(1) contactRadius(0) contactArea(0) hardness(1) curves(2) "
         "effectiveNy(1) effectiveNy(1) effectiveNy(1) effectiveNy(1) effectiveEmod(1) "
         "profileEmod(1) effectiveEmod(0) contactRadius(1) profileHardness(1) profileArea(1) "
         "contactRadius(1) hardness(0) effectiveNy(1) effectiveEmod(1) profileEmod(1) "
         "effectiveEmod(0) contactRadius(1) profileHardness(1) profileArea(1) contactRadius(1) "
         "effectiveNy(1) effectiveEmod(1) profileEmod(1) effectiveEmod(0) contactRadius(1) "
         "profileHardness(1) profileArea(1) contactRadius(1) effectiveNy(0) effectiveEmod(0) "
         "reducedEmod(0) contactRadius(0) contactArea(0) hardness(0) contactLoad(0)",
         "couldn't load modulus value in b_curve_1.qvop: \"abc\" under \"effective_e_value\" is no number"},
        {"c.qvprof",
         {{"c.qvprof",
           "[profiling]\ncurve_count=2\n[op_results_1]\nreduced_e_value=5\n[curve_2]\npoint_count=1\n"
           "[op_results_2]\nhardness_value=1;5\nradius_Area_Hardness_index=2\n"}},
         false,
         "reset(15)(1) ny(0) emod(0) inx(0) iny(0) indenterNy indenterEmod contactLoad(1) "
         "effectiveNy(1) effectiveEmod(1) reducedEmod(1) effectiveEmod(0) contactRadius(1) "
         "hardness(1) contactArea(1) contactRadius(1) contactArea(0) hardness(0) curves(2) "
         "effectiveNy(1) effectiveEmod(1) effectiveEmod(0) contactRadius(1) profileHardness(0) "
         "profileArea(0) contactRadius(1) effectiveNy(1) effectiveEmod(1) effectiveEmod(0) "
         "contactRadius(1) profileHardness(0) profileArea(0) contactRadius(1) effectiveNy(1) "
         "effectiveEmod(1) effectiveEmod(0) contactRadius(1) profileHardness(0) profileArea(0) "
         "contactRadius(1) effectiveNy(1) effectiveEmod(1) profileEmod(1) effectiveEmod(0) "
         "contactRadius(1) effectiveNy(1) effectiveEmod(1) profileEmod(1) effectiveEmod(0) "
         "contactRadius(1) effectiveNy(1) effectiveEmod(1) profileEmod(1) effectiveEmod(0) "
         "contactRadius(1) effectiveNy(0) effectiveEmod(0) reducedEmod(0) contactRadius(0) "
         "contactArea(0) hardness(0) contactLoad(0)",
         "couldn't load hardness valuec.qvprof: \"1;5\" under \"hardness_value\" is no number"},
    };
    for (const Case& k : cases) {
        // A new folder for each case, so that no curve file of one case can be picked up by
        // another.
        TempDir dir;
        for (const auto& [name, text] : k.files)
            writeFileBytes(dir / name, text);
        Conversion c;
        c.run(dir / k.name);
        ASSERT_NE(c.result, nullptr) << k.name;
        EXPECT_EQ(c.success, k.success) << k.name;
        std::string calls;
        for (const std::string& call : c.setter.calls)
            calls += (calls.empty() ? "" : " ") + call;
        EXPECT_EQ(calls, k.calls) << k.name;
        // A single unreadable value gives three equal messages, one for each prefix its curve is
        // written under.
        EXPECT_EQ(c.errors.errors, std::vector<std::string>(3, k.error)) << k.name;
        c.result->setActiveSection("strelvo_lateral");
        for (int i = 0; i < c.result->readIntegerValue("curveCount", 0); ++i) {
            c.result->setActiveSection("profile_curve_" + std::to_string(i));
            const TextList first = c.result->getSectionValues();
            EXPECT_TRUE(c.result->valueExists("effective_ny")) << k.name << i;
            for (const char* prefix : {"fit_layer_height_curve_", "strelvo_lateral_curve_"}) {
                c.result->setActiveSection(prefix + std::to_string(i));
                EXPECT_EQ(c.result->getSectionValues(), first) << k.name << prefix << i;
            }
        }
    }
}

// The list extension is matched with its case, whereas the other kinds are found in any case. Both
// sides of that rule are checked here.
TEST(ProjectConversion, ListFileIsTestedWithItsExactExtension)
{
    TempDir dir;
    Conversion c;
    c.run(copyFixture(dir, "list.qvopl"));
    ASSERT_NE(c.result, nullptr);
    const auto expected = expectedProject("list.expected.ini", dir, kDefaultAreaText);
    EXPECT_EQ(c.result->getSectionNames(), expected->getSectionNames());
    expectSameProject(*expected, *c.result, {"general", "material", "indenter", "strelvo_lateral"});
    // Radius missing with index 0 stays flagged until the profile's final clearing.
    EXPECT_TRUE(c.called("contactRadius(1)"));

    fs::copy_file(dir / "list.qvopl", dir / "LIST.QVOPL");
    // Of these names only LIST.QVOPL exists on disk. The others need no file, because the name
    // alone decides the kind; a recognised name would convert even without a file.
    for (const char* other : {"LIST.QVOPL", "p.qvp", "p.ini", "p", "p.qvo"}) {
        Conversion none;
        none.run(dir / other);
        EXPECT_EQ(none.result, nullptr) << other;
        // The setter is reset before the kind is determined, so that one call is expected even
        // where nothing is converted.
        EXPECT_TRUE(none.setter.calls == std::vector<std::string>{"reset(15)(1)"}) << other;
    }
    // The other kinds are found without regard to case.
    Conversion upper;
    // The same content under an upper-case profile name is accepted, and type 3 marks it as a
    // profile converted without the layer height option.
    fs::copy_file(dir / "list.qvopl", dir / "P.QVPROF");
    upper.run(dir / "P.QVPROF");
    ASSERT_NE(upper.result, nullptr);
    upper.result->setActiveSection("general");
    EXPECT_EQ(upper.result->readIntegerValue("projecttype", 0), 3);
}

// An absent file is treated like an empty one: the project is still made, filled with defaults,
// and each default is reported so that the caller can ask for the real value.
TEST(ProjectConversion, AMissingFileConvertsFromDefaultsAndReportsThem)
{
    TempDir dir;
    Conversion c;
    c.run(dir / "absent.qvop");
    ASSERT_NE(c.result, nullptr);
    c.result->setActiveSection("material");
    // The fallback given to the read is 0, so a key that was not written fails the test and does
    // not pass for the default.
    EXPECT_EQ(c.result->readDoubleValue("substrat_ny", 0), 0.3);
    EXPECT_EQ(c.result->readDoubleValue("substrat_e", 0), 200);
    EXPECT_TRUE(c.called("ny(0)"));
    EXPECT_TRUE(c.called("emod(0)"));
    EXPECT_TRUE(c.called("indenterEmod"));
    EXPECT_TRUE(c.called("effectiveEmod(1)"));
    c.result->setActiveSection("indenter");
    EXPECT_EQ(c.result->readStringValue("area_function", ""), toLocalDecimalSeparator(kDefaultAreaText));
}

// Two rules at once: a comma and a point mean the same in a foreign file, and scaling by a power
// of ten must not add rounding noise.
TEST(ProjectConversion, NumbersReadWithEitherSeparatorAndExactPowers)
{
    TempDir dir;
    for (const char* text : {"1,5", "1.5"}) {
        // The file gives a value and a power of ten, and the project stores one number in a fixed
        // unit. 150 with factor 6 is 150e6, stored in units of 1e9 as 0.15; 2 with factor -9 is
        // stored in units of 1e-6 as 0.002.
        writeFileBytes(dir / "s.qvtembrik", std::string("[material]\nlayer_count=1\nlayer_1_ny=") + text +
                                                "\nlayer_1_e_value=150\nlayer_1_e_factor=6\n"
                                                "layer_1_height_value=2\nlayer_1_height_factor=-9\n");
        Conversion c;
        c.run(dir / "s.qvtembrik");
        c.result->setActiveSection("material");
        // EXPECT_EQ on doubles allows no tolerance, so a scale factor computed in single precision
        // would fail the two lines that follow.
        EXPECT_EQ(c.result->readDoubleValue("layer1_ny", 0), 1.5) << text;
        EXPECT_EQ(c.result->readDoubleValue("layer1_e", 0), 0.15);  // not 0.150000007124618
        EXPECT_EQ(c.result->readDoubleValue("layer1_h", 0), 0.002); // not 0.0020000000949949
    }
}

// The exponent moves to a multiple of step towards zero and is then held between minExp and
// maxExp; the value takes up the difference. For 12, 0, 3 and exponent 10 with value 5, the
// exponent becomes 9 and the value 5 * 10^(10-9) = 50. The unit index counts steps down from the
// largest unit: (12-9)/3 = 1.
TEST(ProjectConversion, UnitNormalisationTable)
{
    struct Case {
        // The range of exponents that have a unit, the distance between units, and the exponent
        // going in.
        int maxExp, minExp, step, e;
        double v;
        // The exponent and value are changed in place, so both are checked beside the index.
        int wantE, wantU;
        double wantV;
    };
    const Case cases[] = {
        {12, 0, 3, 9, 210, 9, 1, 210},     // GPa
        {12, 0, 3, 12, 0.21, 12, 0, 0.21}, // TPa
        {12, 0, 3, 10, 5, 9, 1, 50},       // remainder moved into the value
        {12, 0, 3, -1, 4, 0, 4, 0.4},      // below Pa
        {12, 0, 3, 15, 2, 12, 0, 2000},    // above TPa
        {3, -9, 3, -3, 2500, -3, 2, 2500}, // mN
        {3, -9, 3, -4, 5, -3, 2, 0.5},
        {3, -9, 3, -12, 7, -9, 4, 0.007}, // below nN
        {0, -9, 3, -7, 25, -6, 2, 2.5},   // contact radius in µm
        {0, -9, 3, -6, 1, -6, 2, 1},
        {0, -18, 6, -10, 3, -6, 1, 0.0003}, // the remainder -4 moves into the value
        {0, -18, 6, -12, 2, -12, 2, 2},
        {0, -18, 6, -20, 5, -18, 3, 0.05},
    };
    for (const Case& c : cases) {
        // -1 is no valid index, so a call that left u unset would fail.
        int e = c.e, u = -1;
        double v = c.v;
        exponentToUnitIndex(c.maxExp, c.minExp, c.step, e, u, v);
        EXPECT_EQ(u, c.wantU) << c.maxExp << "/" << c.e;
        EXPECT_EQ(e, c.wantE) << c.maxExp << "/" << c.e;
        EXPECT_DOUBLE_EQ(v, c.wantV) << c.maxExp << "/" << c.e;
    }
    // Extreme exponents neither overflow the arithmetic nor crash.
    int e = 2147483647, u = 0;
    double v = 1;
    // The exponent is held at 12, hence index 0, and the whole excess goes into the value: 10 to a
    // power of about two thousand million is beyond double and becomes infinity.
    exponentToUnitIndex(12, 0, 3, e, u, v);
    EXPECT_EQ(u, 0);
    EXPECT_TRUE(std::isinf(v));
}

// An unreadable contact value is a soft failure: one message, success false, and still a project.
// Elsewhere in a file such a value stops the conversion, as the next test shows.
TEST(ProjectConversion, AContactValueThatIsNoNumberGivesOneMessage)
{
    TempDir dir;
    writeFileBytes(dir / "broken.qvop", "[indenter]\neffective_e_value=abc\nfit_points=7\n"
                                        "contact_radius_value=3\n");
    Conversion c;
    c.run(dir / "broken.qvop");
    ASSERT_NE(c.result, nullptr);
    EXPECT_FALSE(c.success);
    ASSERT_EQ(c.errors.errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the wording after the colon open.
    EXPECT_EQ(c.errors.errors[0].rfind("couldn't load modulus value in broken.qvop: ", 0), 0u)
        << c.errors.errors[0];
    c.result->setActiveSection("indenter");
    // fit_points and contact_radius_value are valid in the file, yet their keys are expected to be
    // absent: the unreadable modulus ends the contact values for this section, not just its own
    // key.
    for (const char* key : {"effective_e", "fitpoints", "a", "hardness_value", "area_function"})
        EXPECT_FALSE(c.result->valueExists(key)) << key;
    // What was written ahead of the unreadable value is not taken back.
    EXPECT_TRUE(c.result->valueExists("effective_ny"));
    c.result->setActiveSection("calculation"); // the reader goes on with its next step
    EXPECT_TRUE(c.result->valueExists("fn"));

    writeFileBytes(dir / "reduced.qvop", "[indenter]\nreduced_e_value=1;2\n");
    Conversion r;
    r.run(dir / "reduced.qvop");
    ASSERT_EQ(r.errors.errors.size(), 1u);
    EXPECT_EQ(r.errors.errors[0].rfind("couldn't load reduced modulus valuereduced.qvop: ", 0), 0u);
}

// Outside the contact values a conversion is all or nothing: it throws ProjectConversionError and
// yields no project.
TEST(ProjectConversion, ABrokenValueElsewhereConvertsNothing)
{
    TempDir dir;
    // Three groups: texts that are no number, or no whole number where a count is needed; counts
    // far beyond what the file or its neighbours could supply; and curve file names that contain a
    // path, where only a bare name beside the profile is accepted.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"a.qvop", "[material]\nlayer_0_ny=thin\n"},
        {"b.qvop", "[calculation]\nx_start=left\n"},
        {"c.qvtembrik", "[scratch]\nscratch_point_count=2.5\n"},
        {"d.qvtembrik", "[animation]\nstep_count=many\n"},
        {"e.qvprof", "[profiling]\ncurve_count=3\n[curve_1]\npoint_count=2000000000\n"},
        {"f.qvprof", "[profiling]\ncurve_count=1\nextra_files_for_curves=1\ncurve_file_0=../secret.qvop\n"},
        {"g.qvprof", "[profiling]\ncurve_count=1\nextra_files_for_curves=1\ncurve_file_0=/etc/passwd\n"},
        {"h.qvprof", "[profiling]\ncurve_count=2000000000\n"},
        {"i.qvprof", "[profiling]\ncurve_count=5000\n"}, // curves neither in sections nor in files
        {"j.qvop", "[curve]\npart_count=2000000\n"},
    };
    for (const auto& k : cases) {
        writeFileBytes(dir / k.name, k.text);
        Conversion c;
        // Caught by hand, not with EXPECT_THROW, because the message is examined too. An exception
        // of another type is not caught here and fails the test.
        try {
            c.run(dir / k.name);
            ADD_FAILURE() << k.name << " converted";
        } catch (const ProjectConversionError& e) {
            // The message must name the file, so that the user can tell which one was refused.
            EXPECT_NE(std::string(e.what()).find(k.name), std::string::npos) << e.what();
        }
        EXPECT_EQ(c.result, nullptr);
    }
}

// The counterpart to the refused counts above: a count larger than the number of lines is fine as
// long as the curves or points can be had from files or defaults.
TEST(ProjectConversion, CountsAreBoundedByWhatCanBeReadNotByTheLines)
{
    TempDir dir;
    // Three lines name five curve files, each beside the profile.
    writeFileBytes(dir / "five.qvprof", "[profiling]\ncurve_count=5\nextra_files_for_curves=1\n");
    // Curve files are numbered from 1 and the sections written from 0, so five_curve_5.qvop with
    // depth 5 ends up in profile_curve_4.
    for (int i = 1; i <= 5; ++i)
        writeFileBytes(dir / ("five_curve_" + std::to_string(i) + ".qvop"),
                       "[curve]\npoint_count=1\ndepth_0=" + std::to_string(i) + "\n");
    Conversion five;
    five.run(dir / "five.qvprof");
    ASSERT_NE(five.result, nullptr);
    five.result->setActiveSection("profile_curve_4");
    EXPECT_EQ(five.result->readDoubleValue("depth_value_1", 0), 5);

    // A curve with fewer lines than points: the missing points take defaults.
    writeFileBytes(dir / "short.qvprof", "[profiling]\ncurve_count=1\n[curve_1]\npoint_count=4\ndepth_0=7\n");
    // Points that have no line get a made-up curve. With i counted from 0 and n points, the load
    // is i/n and the depth (i/n)^2.
    Conversion shortCurve;
    shortCurve.run(dir / "short.qvprof");
    ASSERT_NE(shortCurve.result, nullptr);
    shortCurve.result->setActiveSection("profile_curve_0");
    EXPECT_EQ(shortCurve.result->readIntegerValue("pointCount", 0), 4);
    // The foreign file counts points from 0 and the project from 1: depth_0 becomes depth_value_1,
    // and depth_value_3 is the point with i = 2.
    EXPECT_EQ(shortCurve.result->readDoubleValue("depth_value_1", 0), 7);
    EXPECT_EQ(shortCurve.result->readDoubleValue("depth_value_3", 0), 0.25); // (2/4)^2
    EXPECT_EQ(shortCurve.result->readDoubleValue("load_value_4", 0), 0.75);  // 3/4

    // An evaluation file with more parts than position lines.
    writeFileBytes(dir / "parts.qvop", "[curve]\npoint_count=2\npart_count=3\ndepth_0=1\ndepth_1=2\n");
    Conversion parts;
    parts.run(dir / "parts.qvop");
    ASSERT_NE(parts.result, nullptr);
    const auto qvf = createIniFile((dir / "parts.qvf").string());
    qvf->setActiveSection("setting");
    // Three parts are kept although there are two points and no position lines at all; compare the
    // two million parts refused in the test before.
    EXPECT_EQ(qvf->readIntegerValue("parts", 0), 3);
}

// The curve section is valid and only the material is not, so the curve could be written before
// the failure is found. A .qvf left behind would also block the next attempt, since an existing
// curve file is not overwritten.
TEST(ProjectConversion, AFailedConversionLeavesNoCurveFile)
{
    TempDir dir;
    writeFileBytes(dir / "broken.qvop", "[curve]\npoint_count=1\ndepth_0=1\n[material]\nlayer_0_ny=thin\n");
    Conversion c;
    EXPECT_THROW(c.run(dir / "broken.qvop"), ProjectConversionError);
    EXPECT_FALSE(fs::exists(dir / "broken.qvf"));
}

// Shows where an extra curve file is looked for: under the name given in the profile, else under
// the profile's stem with _curve_ and the number of the curve.
TEST(ProjectConversion, ExtraCurveFilesAreBareNamesBesideTheProfile)
{
    TempDir dir;
    // curve_file_0 counts from 0 while the fallback name counts from 1, so the second curve,
    // lacking a curve_file_1, is read from p_curve_2.qvop.
    writeFileBytes(dir / "p.qvprof",
                   "[profiling]\ncurve_count=2\nextra_files_for_curves=1\ncurve_file_0=one.qvop\n");
    writeFileBytes(dir / "one.qvop", "[curve]\npoint_count=1\ndepth_0=7\n[indenter]\nhardness_value=3\n");
    // Curve 2 has no name: the fallback beside the profile.
    writeFileBytes(dir / "p_curve_2.qvop", "[curve]\npoint_count=1\ndepth_0=9\n");
    Conversion c;
    c.run(dir / "p.qvprof");
    ASSERT_NE(c.result, nullptr);
    c.result->setActiveSection("strelvo_lateral_curve_0");
    EXPECT_EQ(c.result->readDoubleValue("depth_value_1", 0), 7);
    // The contact values come from the curve's own file too, not just its points.
    EXPECT_EQ(c.result->readDoubleValue("hardness", 0), 3);
    c.result->setActiveSection("profile_curve_1");
    EXPECT_EQ(c.result->readDoubleValue("depth_value_1", 0), 9);
}

// The area function comes from the indenter section of the file each curve
// is read from: the profile's own for the page and for curves kept inside
// it, each extra curve file's for its curve.
TEST(ProjectConversion, EachCurveTakesTheAreaFunctionOfItsOwnFile)
{
    // The profile has terms of its own, 10 h^2 and 2 h, which must not reach the curves kept in
    // extra files. The first and third file add a square root term to the default 24.5 h^2, and
    // the second has no indenter section, so it must fall back to the default and not to the
    // function of the profile or of the curve before it.
    TempDir dir;
    writeFileBytes(dir / "p.qvprof", "[profiling]\ncurve_count=3\nextra_files_for_curves=1\n"
                                     "curve_file_0=one.qvop\ncurve_file_1=two.qvop\ncurve_file_2=three.qvop\n"
                                     "[indenter]\narea_func_exponent_2=10\narea_func_exponent_1=2\n");
    writeFileBytes(dir / "one.qvop", "[indenter]\narea_func_exponent_1/2=3\n");
    writeFileBytes(dir / "two.qvop", "[curve]\npoint_count=0\n");
    writeFileBytes(dir / "three.qvop", "[indenter]\narea_func_exponent_1/2=3\n");
    // Here the curves are kept inside the list file, so they share its function. The negative
    // coefficient is written as a subtraction from zero: -1.5 h^3 becomes (0-(1.5*(h^3))).
    writeFileBytes(dir / "list.qvopl", "[profiling]\ncurve_count=2\n[indenter]\narea_func_exponent_3=-1.5\n");
    const struct {
        const char* file;
        const char* section;
        std::string area;
    } cases[] = {
        {"p.qvprof", "indenter", "(10*(h^2))+(2*h)"},
        {"p.qvprof", "profile_curve_0", "(24.5*(h^2))+(3*(h^0.5))"},
        {"p.qvprof", "strelvo_lateral_curve_0", "(24.5*(h^2))+(3*(h^0.5))"},
        {"p.qvprof", "profile_curve_1", kDefaultAreaText},
        {"p.qvprof", "fit_layer_height_curve_1", kDefaultAreaText},
        {"p.qvprof", "profile_curve_2", "(24.5*(h^2))+(3*(h^0.5))"},
        {"list.qvopl", "indenter", "(0-(1.5*(h^3)))+(24.5*(h^2))"},
        {"list.qvopl", "profile_curve_0", "(0-(1.5*(h^3)))+(24.5*(h^2))"},
        {"list.qvopl", "strelvo_lateral_curve_1", "(0-(1.5*(h^3)))+(24.5*(h^2))"},
    };
    for (const auto& k : cases) {
        Conversion c;
        c.run(dir / k.file);
        ASSERT_NE(c.result, nullptr) << k.file;
        c.result->setActiveSection(k.section);
        EXPECT_EQ(c.result->readStringValue("area_function", ""), toLocalDecimalSeparator(k.area))
            << k.file << " " << k.section;
    }
}

// The area function is the simplified sum of all fifteen terms of the old
// file, zero ones included, whatever the coefficients.
TEST(ProjectConversion, AreaFunctionIsTheSimplifiedSumOfEveryTerm)
{
    // The exponents as the file's keys spell them. The array below spells the same ones for the
    // formula, and the two must stay in step, because a case names a term by its index in both.
    // The order matters as well, since the expected function is compared as text.
    const char* const keys[] = {"5",   "4",   "3",   "2",    "3/2",  "1",    "2/3",  "0",
                                "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"};
    // Fractions are in parentheses so that the division belongs to the exponent: h^3/2 would
    // otherwise mean half of h^3.
    const char* const exponents[] = {"5",     "4",     "3",     "2",      "(3/2)",  "1",      "(2/3)",  "0",
                                     "(1/2)", "(1/4)", "(1/8)", "(1/16)", "(1/32)", "(1/64)", "(1/128)"};
    // Coefficients by term index (others as the old file's defaults: 24.5 for h^2, else 0).
    const std::vector<std::vector<std::pair<int, const char*>>> cases = {
        {},
        {{3, "0"}},
        {{0, "2"}},
        {{0, "-2"}, {3, "0"}},
        {{1, "-1.5"}},
        {{14, "7"}, {3, "0"}},
        {{7, "5"}},
        {{7, "5"}, {6, "-3"}, {8, "2"}},
        {{7, "-5"}, {3, "0"}},
        {{0, "1e-300"}, {5, "-0"}, {7, "0.25"}, {13, "1E+30"}},
        {{4, "3"}, {5, "-3"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}},
    };
    TempDir dir;
    // Each case once after the one before it and once after the one after
    // it, and the last twice in a row: a function kept from an earlier
    // conversion must be its own formula's.
    std::vector<std::size_t> order;
    // Eleven cases give the order 0 to 10 and then 10 to 0, 22 conversions in all. Case 4, for
    // instance, runs once after case 3 and once after case 5, and case 10 follows itself.
    for (std::size_t k = 0; k < cases.size(); ++k)
        order.push_back(k);
    // The index is unsigned, so it is tested before it is lowered: the body sees 10 down to 0, and
    // a condition such as k >= 0 would never end the loop.
    for (std::size_t k = cases.size(); k-- > 0;)
        order.push_back(k);
    for (const std::size_t k : order) {
        std::string text = "[indenter]\n";
        // Starts from the defaults, which the case then overwrites; {3, "0"} is therefore needed
        // to be rid of the 24.5 h^2.
        std::vector<double> c(15, 0.0);
        c[3] = 24.5;
        for (const auto& [i, v] : cases[k]) {
            text += std::string("area_func_exponent_") + keys[i] + "=" + v + "\n";
            c[static_cast<std::size_t>(i)] = strToFloatAnySeparator(v);
        }
        std::string formula;
        // Writes every term, zero ones included. The case {0, "2"} begins 2h^5+0h^4+0h^3+24.5h^2,
        // and a negative coefficient after the first simply follows the plus sign.
        for (std::size_t i = 0; i < 15; ++i)
            formula += (i ? "+" : "") + formatFloatGeneral(c[i]) + "h^" + exponents[i];
        // The expected text comes from the program's own parser and simplifier, so this test ties
        // the converter to them without judging their output. Functions spelled out by hand are
        // checked in the test before.
        const std::string expected = parseHeightTerm(formula, true)->simplify()->getFunctionString();
        writeFileBytes(dir / "a.qvop", text);
        // The folder is shared by all the cases, and a curve file from the one before would make
        // the converter keep the curve inside the project. Removing a file that is not there, as
        // on the first pass, is no error.
        fs::remove(dir / "a.qvf");
        Conversion conv;
        conv.run(dir / "a.qvop");
        ASSERT_NE(conv.result, nullptr) << k;
        conv.result->setActiveSection("indenter");
        EXPECT_EQ(conv.result->readStringValue("area_function", ""), expected)
            << "case " << k << ": " << formula;
    }
}

// Covers two geometry codes and the prescan as the source of the topography.
TEST(ProjectConversion, TembrikGeometriesAndPrescan)
{
    TempDir dir;
    writeFileBytes(dir / "g.qvtembrik", "[indenter]\nindenter_geometry=3\nindenter_radius_value=5\n"
                                        "indenter_radius_factor=-3\n[prescan]\npoint_count=2\n"
                                        "x_value_1=0\nx_value_2=4\nz_value_1=0,1\nz_value_2=0.2\n");
    Conversion c;
    c.run(dir / "g.qvtembrik");
    ASSERT_NE(c.result, nullptr);
    c.result->setActiveSection("indenter");
    EXPECT_EQ(c.result->readIntegerValue("defind_unique", 0), 203);
    // For geometry 3 the file's radius goes to indenter_atild, keeping 5 as its value with factor
    // -3 expressed as unit index 1. The edge radius indenter_r has no source in this file and gets
    // its default of 200, so only that one is reported as missing.
    EXPECT_EQ(c.result->readDoubleValue("indenter_atild", 0), 5);
    EXPECT_EQ(c.result->readIntegerValue("indenter_atild_unit", 0), 1);
    EXPECT_EQ(c.result->readDoubleValue("indenter_r", 0), 200); // edge radius missing
    EXPECT_TRUE(c.called("indenterRadius"));
    EXPECT_FALSE(c.called("indenterTildeRadius"));
    c.result->setActiveSection("topography");
    // The end of the range is the x value of the last prescan point.
    EXPECT_EQ(c.result->readStringValue("x_end", ""), "4");
    EXPECT_EQ(c.result->readStringValue("x_1_y_1", ""), "0,1"); // texts copied unchanged
    // The file gives no factor for the prescan depths, so this is the default.
    EXPECT_EQ(c.result->readIntegerValue("depth_factor", 0), -6);
    // There is no animation section, so the steps are reported; the prescan lines supply the
    // topography, so that is not.
    EXPECT_TRUE(c.called("aniSteps"));
    EXPECT_FALSE(c.called("topo"));

    writeFileBytes(dir / "n.qvtembrik", "[indenter]\nindenter_geometry=2\n");
    Conversion n;
    n.run(dir / "n.qvtembrik");
    n.result->setActiveSection("indenter");
    // The file names a geometry and no angle, so the default of 60 is written.
    EXPECT_EQ(n.result->readDoubleValue("indenter_alpha", 0), 60);
    EXPECT_TRUE(n.called("topo")); // no topography lines at all
}

} // namespace
} // namespace lamivex

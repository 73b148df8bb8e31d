/*
 * Puts TCalcPageInputs, the input state of the calculation page, through saving, loading and
 * evaluation. Values leave and enter by two routes, as lines of an ini section and as a
 * TCalcPageData of the project, and both are held to the same meaning. Further tests cover the
 * effective forces behind ratio chains, the comparison with an earlier load, the range file and
 * the load dots. A refused load or a failed save has to leave the earlier state whole, which is
 * checked by looking for the old values.
 */
#include "pages/calculation/CalcPageInputs.h"

#include "CalculationTestSupport.h"
#include "core/base/NumberText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numbers>

using namespace lamivex;
using lamivex::test::RecordErrors;
using lamivex::test::sectionIni;
using E = TFieldInputTexts::Edit;

namespace {

// Leaves "calculation" as the active section, so a caller that goes on reading the ini has to
// select its own section again.
TextList calculationSection(IOrvikIniFile& ini)
{
    ini.setActiveSection("calculation");
    return ini.getSectionValues();
}

// Drops headers and blank lines, so the result can be set against getSectionValues line by line.
TextList readLines(const std::string& aPath)
{
    std::ifstream in(aPath);
    TextList lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '[')
            lines.push_back(line);
    }
    return lines;
}

void expectLines(const TextList& aActual, const TextList& aGolden)
{
    // The sizes are compared without stopping and the loop runs to the end of the shorter list, so
    // a lost line still shows where the two lists part.
    EXPECT_EQ(aActual.size(), aGolden.size());
    for (std::size_t i = 0; i < std::min(aActual.size(), aGolden.size()); ++i)
        EXPECT_EQ(aActual[i], aGolden[i]) << "line " << i;
}

// A page with every kind of input set; the region shown in millimetres.
TCalcPageInputs sampleInputs()
{
    TCalcPageInputs p;
    p.useDefects = true;
    // The second member is the unit index: 0 is kN, 1 is N and 2 is mN, so this is 0.002 N.
    p.forces[fiNormal] = {"2", 2};
    p.forces[fiLateralX] = {"0.5", 1};
    p.forces[fiTilting] = {"", 1};
    // The members are the percentage, the index of the force it refers to and whether the ratio is
    // in use; here 20 % of the normal force. The tilting ratio below is filled but switched off.
    p.ratios[fiLateralY] = {20, 0, true};
    p.ratios[fiTilting] = {50, 1, false};
    p.beta = 30;
    p.uendText = "12";
    p.facText = "3";
    p.uListDensity = 4;
    p.fieldType = 4;
    // The region is set in micrometres first and the display unit is changed afterwards, so the
    // texts get converted: -10 then shows as -0.01.
    p.regionLogic().setValuesInMicroMeter({-10, 10, -10, 10, 0, 30, 41, 41, 31});
    p.region.setLengthComboIndexAndSelect(1);
    return p;
}

} // namespace

TEST(CalcPageInputs, SectionMatchesTheGoldenFileAndSurvivesARoundTrip)
{
    TCalcPageInputs page = sampleInputs();
    ASSERT_EQ(page.region.text(E::X1), toLocalDecimalSeparator("-0.01"));
    auto ini = createMemoryIniFile();
    page.saveInputs(*ini, TCalcSaveContext{});
    const TextList golden = readLines(LAMIVEX_FIXTURES_DIR "/pages/calculation/calculation-section.ini");
    expectLines(calculationSection(*ini), golden);

    TCalcPageInputs loaded;
    RecordErrors errors;
    ASSERT_TRUE(loaded.loadInputs(*ini));
    EXPECT_EQ(loaded.fieldType, 4); // all six sides stay six sides
    EXPECT_EQ(calc3DModeOfFieldType(loaded.fieldType), 3);
    EXPECT_EQ(loaded.getUendValue(), 12);
    // Saving the loaded page and comparing it with the same golden lines catches an input that is
    // written but not read back.
    auto again = createMemoryIniFile();
    loaded.saveInputs(*again, TCalcSaveContext{});
    expectLines(calculationSection(*again), golden);
    EXPECT_TRUE(errors.numbers.empty());
}

// The written section replaces the old one as deleting it and writing its
// lines key by key would: moved behind the other sections, which stay as
// they were, with a text force kept as typed (inner blanks too).
TEST(CalcPageInputs, SavingReplacesTheSectionAsKeyByKeyWritesWould)
{
    TCalcPageInputs page = sampleInputs();
    page.forces[fiLateralY] = {"1 e3", 1};
    // The blanks around the number are dropped on saving, while the comma stays.
    page.facText = " 2,5 ";
    // stale=x has to vanish with the old section. The bare k and the spaced b = 2 would reveal a
    // rewrite of the neighbouring sections.
    const TextList before{"[first]", "a=1", "[calculation]", "fn=7", "stale=x", "[Last]", "k", "b = 2"};
    auto ini = createMemoryIniFile();
    ini->setData(before);
    // saveInputs has to find its own section while another one is active.
    ini->setActiveSection("first");
    page.saveInputs(*ini, TCalcSaveContext{});

    // The expected lines come from a save into an empty ini and are then written key by key into a
    // second copy of the old data.
    auto staged = createMemoryIniFile();
    page.saveInputs(*staged, TCalcSaveContext{});
    auto expected = createMemoryIniFile();
    expected->setData(before);
    expected->setActiveSection("calculation");
    expected->deleteSection();
    for (const std::string& line : calculationSection(*staged)) {
        // Splits at the first equals sign, so a value could hold further ones.
        const auto eq = line.find('=');
        expected->writeStringValue(line.substr(0, eq), line.substr(eq + 1));
    }
    EXPECT_EQ(ini->getData(), expected->getData());
    EXPECT_EQ(ini->getSectionNames(), (TextList{"first", "Last", "calculation"}));
    ini->setActiveSection("calculation");
    EXPECT_EQ(ini->readStringValue("ty", ""), "1 e3");
    EXPECT_EQ(ini->readStringValue("fac", ""), "2,5");
}

TEST(CalcPageInputs, ProjectDataParsesAsTheSectionDoes)
{
    TCalcPageInputs page = sampleInputs();
    // An empty fac text becomes 2 in the project data, and the uend of 99.6 is rounded to 100.
    page.facText = "";
    page.uendText = "99.6";
    TCalcSaveContext context;
    // The scale factor must not leak into the stored force, which stays 2 with unit index 2.
    context.forceScaleFactor = 1000;
    const TCalcPageData d = page.toProjectData(context);
    EXPECT_EQ(d.getTiltingValue(), 0); // empty force
    EXPECT_EQ(d.getNormalForceValue(), 2);
    EXPECT_EQ(d.getNormalForceUnit(), 2);
    EXPECT_EQ(d.getFacValue(), 2);
    EXPECT_EQ(d.getUEndValue(), 100);
    EXPECT_EQ(d.getFieldType(), 4);
    EXPECT_FALSE(d.getWithoutNewtonExp());
    // The project data is in micrometres although the page shows millimetres.
    EXPECT_DOUBLE_EQ(d.getRegionInputs().x1, -10);

    // The section route: an empty force reads as 0 N.
    TCalcPageInputs fromIni;
    ASSERT_TRUE(fromIni.loadInputs(*sectionIni({"fn=", "tx=0,25"})));
    EXPECT_EQ(fromIni.getNormalForceValueInNewton(), 0);
    EXPECT_EQ(fromIni.getLateralXValueInNewton(), 0.25);

    TCalcPageInputs back;
    ASSERT_TRUE(back.fromProjectData(d));
    EXPECT_EQ(back.fieldType, 4);
    EXPECT_DOUBLE_EQ(back.getNormalForceValueInNewton(), 0.002);

    // With a result field its grid and type are written.
    context.fieldAvailable = true;
    // An 11 x 1 x 5 grid of type 0, while the page itself holds 41 x 41 x 31 points and type 4, so
    // the checks can tell which of the two was written.
    context.fieldRegion = {-1, 1, 0, 0, 0, 2, 11, 1, 5};
    context.fieldFieldType = 0;
    const TCalcPageData withField = page.toProjectData(context);
    EXPECT_EQ(withField.getRegionInputs(), context.fieldRegion);
    EXPECT_EQ(withField.getFieldType(), 0);
}

// "beta" is the direction in degrees on both routes; the internal angle of
// direction 0, which earlier example projects stored, reads as 0 degrees.
TEST(CalcPageInputs, DirectionIsReadInDegreesAndOldExamplesReadAsZero)
{
    // The internal angle of direction 0 is 3 pi / 2, about 4.712389. Stored with full digits it
    // reads as 0, but 4.7124 is some 1.1e-5 away and stays a plain value in degrees. -90 and 270
    // are not folded into one another.
    const struct {
        const char* text;
        double stored;
        double degrees;
    } cases[] = {{"30", 30, 30},
                 {"4.71238898038469", 4.71238898038469, 0},
                 {"4.7124", 4.7124, 4.7124},
                 {"-90", -90, -90},
                 {"270", 270, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TCalcPageInputs fromIni;
        ASSERT_TRUE(fromIni.loadInputs(*sectionIni({std::string("beta=") + c.text})));
        EXPECT_DOUBLE_EQ(fromIni.beta, c.degrees);

        TCalcPageData data("calculation");
        data.setRegionInputs({-1, 1, 0, 0, 0, 1, 11, 1, 5});
        data.setBetaValue(c.stored);
        TCalcPageInputs fromProject;
        ASSERT_TRUE(fromProject.fromProjectData(data));
        EXPECT_DOUBLE_EQ(fromProject.beta, c.degrees);
    }
}

TEST(CalcPageInputs, FieldTypeAndModeMapBothWays)
{
    // Item 3 belongs to type 4, so item and type are not interchangeable numbers.
    const int types[] = {0, 1, 2, 4};
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(fieldTypeOfCalc3DMode(item), types[item]);
        EXPECT_EQ(calc3DModeOfFieldType(types[item]), item);
    }
    EXPECT_EQ(calc3DModeOfFieldType(3), 0); // the cut cube has no item of its own
}

TEST(CalcPageInputs, EffectiveForcesFollowTheRatioChains)
{
    TCalcPageInputs p;
    p.forces[fiNormal] = {"2", 1};
    p.forces[fiLateralX] = {"7", 1};
    p.ratios[fiLateralX] = {50, 0, true}; // 50 % of the normal load
    // 50 % of 2 N; the typed 7 is ignored while the ratio is in use.
    EXPECT_DOUBLE_EQ(p.getLateralXValueInNewton(), 1.0);
    EXPECT_DOUBLE_EQ(p.getForceEditInNewton(fiLateralX), 7.0); // the hidden edit keeps its value
    p.ratios[fiLateralY] = {20, 1, true};                      // 20 % of lateral x
    ASSERT_TRUE(p.checkForceRatios());
    // The ratio builds on the effective lateral x of 1 N, not on the typed 7, so 20 % gives 0.2 N.
    EXPECT_DOUBLE_EQ(p.getLateralYValueInNewton(), 0.2);
    // A ratio of 0 % still counts as in use, so the result is 0 and not the typed 5.
    p.ratios[fiRotating] = {0, 0, true};
    p.forces[fiRotating] = {"5", 1};
    ASSERT_TRUE(p.checkForceRatios());
    EXPECT_EQ(p.getRotationValueInNewton(), 0);
    p.forces[fiTilting] = {"3", 0}; // kN
    // Index 7 reaches the tilting force, and the 3 kN come back in newtons.
    EXPECT_EQ(p.getForceValueByIndex(7), 3000);

    RecordErrors errors;
    // The base index skips the force itself: 1 means lateral y here, but lateral x in the lateral
    // y ratio above. The two now refer to each other, and the check has to report the circle
    // instead of following it.
    p.ratios[fiLateralX] = {50, 1, true}; // of lateral y, which is 20 % of lateral x
    EXPECT_FALSE(p.checkForceRatios());
    EXPECT_EQ(errors.numbers, std::vector<int>{808});
}

TEST(CalcPageInputs, ConditionsChangeOutsideTheTolerance)
{
    TCalcPageInputs p;
    p.setStandardInputValuesIfNeeded();
    p.forces[fiNormal] = {"1", 1};
    // At 1 N a difference of 1e-6 is tolerated and one of 2e-5 is not.
    EXPECT_FALSE(p.loadDiffersFrom({1 + 1e-6, 0, 0, 0, 0}));
    EXPECT_TRUE(p.loadDiffersFrom({1 + 2e-5, 0, 0, 0, 0}));
    // Against a reference of 0 even 1e-12 counts, so a newly added load component is not lost in
    // the tolerance.
    p.forces[fiLateralX] = {"1e-12", 1};
    EXPECT_TRUE(p.loadDiffersFrom({1, 0, 0, 0, 0}));
}

TEST(CalcPageInputs, LoadConfigXYZTakesTheLastLineAndStopsAtAMalformedOne)
{
    // A folder of its own: the "." and "," runs of this test go at once.
    test::TempDir tmp;
    const std::filesystem::path dir = tmp.path();
    const std::string good = (dir / "good.txt").string();
    // A line groups start, end and count per axis, whereas TRegionInputs holds the ranges first
    // and the counts last; the blank line is skipped. The temporary stream closes at the end of
    // the statement, so the file is complete before it is read.
    std::ofstream(good) << "case (1,2,3,0,1,4,0,1,5)\n\ncase (-5,5,21,-5,5,21,0,5,11)\n";
    TCalcPageInputs p;
    std::string error;
    const auto r = p.LoadConfigXYZ(good, error);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (TRegionInputs{-5, 5, -5, 5, 0, 5, 21, 21, 11}));
    EXPECT_EQ(p.region.text(E::ZN), "11");
    EXPECT_TRUE(error.empty());

    const std::string bad = (dir / "bad.txt").string();
    // The second line has no brackets, which makes it malformed.
    std::ofstream(bad) << "case (-5,5,21,-5,5,21,0,5,11)\ncase -5,5,21\n";
    // A fresh page, since p already shows the same region and would hide a first line that was not
    // applied.
    TCalcPageInputs q;
    const auto kept = q.LoadConfigXYZ(bad, error);
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(kept.has_value()); // the first line stays applied
    EXPECT_EQ(q.region.text(E::X2), "5");
}

TEST(CalcPageInputs, BadSectionsGiveOneMessageAndLoadNothing)
{
    struct Case {
        std::vector<std::string> lines;
        int message;
    };
    const std::vector<Case> cases{
        {{"fn=5", "xn=2000000000", "yn=2", "zn=2", "x2=1", "y2=1", "z2=1"}, 609},
        {{"fn=abc"}, 610},
        {{"fn=5", "field_type=9"}, 609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        // Starting from filled inputs makes a partial load visible: fn=5 is valid in two of the
        // sections and still must not replace the 2.
        TCalcPageInputs p = sampleInputs();
        RecordErrors errors;
        EXPECT_FALSE(p.loadInputs(*sectionIni(c.lines)));
        EXPECT_EQ(errors.numbers, std::vector<int>{c.message});
        EXPECT_EQ(p.forces[fiNormal].text, "2");
        EXPECT_EQ(p.fieldType, 4);
        EXPECT_EQ(p.region.text(E::XN), "41");
    }
}

TEST(CalcPageInputs, AFailedSaveKeepsTheOldSection)
{
    auto ini = sectionIni({"fn=7", "xn=3"});
    TCalcPageInputs p;
    // A region text that is no number makes the save fail with 619, and the old lines have to
    // survive that.
    p.region.setText(E::X1, "abc");
    RecordErrors errors;
    p.saveInputs(*ini, TCalcSaveContext{});
    EXPECT_EQ(errors.numbers, std::vector<int>{619});
    EXPECT_EQ(calculationSection(*ini), (TextList{"fn=7", "xn=3"}));
}

TEST(CalcPageInputs, LoadDotsFillTheAdditionalComponents)
{
    TCalcPageInputs page;
    page.forces[fiNormal] = {"5", 2};
    page.beta = 12;
    TLoadDotArray dots(2);
    dots[0].tx = 0.5;
    dots[1].tx = -0.2;
    // Dot 0 has the larger tilting magnitude, 3 against 2, and so supplies both the value and the
    // direction.
    dots[0].mt = -3;
    dots[1].mt = 2;
    // The dot's angle is in radians and counts from 3 pi / 2, so 2 pi is a quarter turn.
    dots[0].mta = 3 * std::numbers::pi / 2 + std::numbers::pi / 2; // 90 degrees
    dots[1].mta = 3 * std::numbers::pi / 2;
    page.setInputFieldsForLoaddots(dots);
    EXPECT_EQ(page.forces[fiNormal].text, "5"); // untouched
    EXPECT_DOUBLE_EQ(page.getForceEditInNewton(fiLateralX), 0.5);
    EXPECT_DOUBLE_EQ(page.getForceEditInNewton(fiTilting), 3); // the larger magnitude, sign dropped
    EXPECT_EQ(page.forces[fiTilting].unitIndex, 1);
    EXPECT_NEAR(page.beta, 90, 1e-9);
    // Without a tilting load the direction stays.
    for (auto& d : dots)
        d.mt = 0;
    // Set to 12 again, because beta would otherwise already hold the 90 degrees that dot 0 still
    // carries, and an unwanted change would go unseen.
    page.beta = 12;
    page.setInputFieldsForLoaddots(dots);
    EXPECT_EQ(page.beta, 12);
    // An empty array changes nothing; it must not reset the components to 0.
    page.setInputFieldsForLoaddots({});
    EXPECT_DOUBLE_EQ(page.getForceEditInNewton(fiLateralX), 0.5);

    // With the first flag set, either of the other two alone is enough to leave the panel as it
    // is.
    EXPECT_FALSE(neededForcePanel(true, true, false).changed);
    EXPECT_FALSE(neededForcePanel(true, false, true).changed);
    const TNeededForcePanel dotsShown = neededForcePanel(true, false, false);
    EXPECT_TRUE(dotsShown.changed && dotsShown.loadDotLabelVisible && dotsShown.loadDotMode);
    EXPECT_FALSE(dotsShown.forcePanelVisible);
    EXPECT_TRUE(neededForcePanel(false, false, false).forcePanelVisible);
}

/*
 * Checks the logic behind the three pages of the intrinsic stress module: material, load and
 * results. Load and results share one ini section, so each must read and write its own keys and
 * leave those of the other alone. The material tests cover the limits on layers and the way the
 * fit fields are spread over the layers as sub-layers. Messages are caught by a recorder, which
 * has to be created before the call it watches.
 */
#include "app/services/MessageTable.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressMaterial.h"
#include "modules/istress/IStressResults.h"

#include "pages/material/MaterialTestSupport.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace lamivex;
using lamivex::test::RecordErrors;

namespace {

IOrvikIniFilePtr iniWith(const std::vector<std::string>& aLines)
{
    auto ini = createMemoryIniFile();
    TextList data{"[istress]"};
    data.insert(data.end(), aLines.begin(), aLines.end());
    ini->setData(data);
    return ini;
}

// The section's lines; the label texts carry the program's decimal
// separator, shown here as ".".
TextList section(IOrvikIniFile& ini)
{
    // The values are those of the active section, so it has to be chosen first.
    ini.setActiveSection(kIStressSection);
    TextList lines = ini.getSectionValues();
    for (std::string& l : lines)
        std::replace(l.begin(), l.end(), ',', '.');
    return lines;
}

// Skips blank lines and section headers, because the section read from the ini file comes without
// them. A missing file gives an empty list, and the comparison then fails.
TextList goldenLines(const std::string& aName)
{
    std::ifstream in(std::string(LAMIVEX_FIXTURES_DIR) + "/modules/istress/" + aName);
    TextList lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '[')
            lines.push_back(line);
    return lines;
}

// Fills results 0 and 2 and leaves a gap at 1, so that an index shifted by one is noticed.
TIStressResults sampleResults()
{
    TIStressResults r;
    r.setWasCalculated(true);
    r.setIStressResult(0, -2.5);
    r.setIStressResult(2, 0.125);
    r.setIStressResultVisibility(0, true);
    r.setIStressResultVisibility(2, true);
    return r;
}

} // namespace

TEST(IStressResults, SectionMatchesTheGoldenFileAndSurvivesARoundTrip)
{
    auto ini = createMemoryIniFile();
    // Both parts are written into the same file one after the other, and the golden file holds the
    // lines of both.
    sampleResults().saveInputs(*ini);
    TIStressLoadInputs load;
    load.forceInNewton = 2;
    load.lateralXInNewton = 0.5;
    load.tiltAngle = 30;
    load.saveInputs(*ini);
    const TextList golden = goldenLines("istress.ini");
    EXPECT_EQ(section(*ini), golden);

    TIStressResults back;
    RecordErrors errors;
    EXPECT_TRUE(back.loadInputs(*ini));
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_TRUE(back.wasCalculated());
    for (int i = 0; i < kIStressResultCount; ++i) {
        EXPECT_EQ(back.label(i).visible, sampleResults().label(i).visible) << i;
        EXPECT_EQ(back.label(i).text, sampleResults().label(i).text) << i;
    }
    EXPECT_EQ(back.getResultsForReport().size(), 2u);
    // The report list has only the visible results. Field 2 is hidden, so entry 1 is field 3.
    // Searching backwards from position 0 is a test for how the text begins.
    EXPECT_EQ(back.getResultsForReport()[1].rfind("i-Stress field 3: ", 0), 0u);

    // Saving the results again (as another mode would) keeps the load keys.
    back.saveInputs(*ini);
    TIStressLoadInputs loadBack;
    loadBack.loadInputs(*ini, true);
    EXPECT_EQ(loadBack.forceInNewton, 2);
    EXPECT_EQ(loadBack.lateralXInNewton, 0.5);
    EXPECT_EQ(loadBack.tiltAngle, 30);
    // A second save must neither add nor reorder lines.
    EXPECT_EQ(section(*ini), golden);
}

TEST(IStressResults, EmptySectionHidesEveryLabel)
{
    // Starts from filled results, so the test shows that loading clears old values and does not
    // merely leave defaults in place.
    TIStressResults r = sampleResults();
    RecordErrors errors;
    EXPECT_TRUE(r.loadInputs(*iniWith({})));
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_FALSE(r.wasCalculated());
    for (int i = 0; i < kIStressResultCount; ++i) {
        EXPECT_FALSE(r.label(i).visible);
        EXPECT_EQ(r.label(i).text, "0");
    }
}

TEST(IStressResults, BadKeysTakeTheirDefaultsWithOneMessage)
{
    TIStressResults r;
    RecordErrors errors;
    EXPECT_FALSE(r.loadInputs(*iniWith({"wascalculated=1", "layerused_1=1", "layerused_99=1",
                                        "fitvalue_1=i-Stress field 1: -2.50 GPa", "fitvalue_3=abc",
                                        "layerused_2=maybe", "force=3"})));
    ASSERT_EQ(errors.numbers, std::vector<int>{kMsgIStressResultsReset});
    // The unreadable keys are listed as they stand in the section. The force is missing from the
    // list because it belongs to the load inputs.
    EXPECT_EQ(errors.texts[0], "layerused_99=1, fitvalue_3=abc, layerused_2=maybe");
    EXPECT_TRUE(r.wasCalculated());
    EXPECT_TRUE(r.label(0).visible);
    EXPECT_EQ(r.label(0).text, "i-Stress field 1: -2.50 GPa");
    // "maybe" is no valid mark, so the label falls back to hidden, while layer 1 keeps its good
    // values.
    EXPECT_FALSE(r.label(1).visible);
    EXPECT_EQ(r.label(2).text, "0");
}

TEST(IStressLoad, DefaultsAndTheComplexStressSwitch)
{
    // The expected inputs are given as force, lateral force, tilting, tilt angle and contact data.
    // The flag complex decides whether the three keys after the force are read at all.
    struct Case {
        std::vector<std::string> lines;
        bool complex;
        TIStressLoadInputs expected;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {{}, true, {0.1, 0, 0, 0, {}}, {}},
        {{"force=2", "lateral_x=0.5", "tilting=0.25", "tilt_angle=12"}, true, {2, 0.5, 0.25, 12, {}}, {}},
        {{"force=2", "lateral_x=0.5", "tilting=0.25", "tilt_angle=12"}, false, {2, 0, 0, 0, {}}, {}},
        {{"force=abc"}, true, {0.1, 0, 0, 0, {}}, {"force=abc"}},
        // unreadable keys are told; the complex ones only where they are read
        {{"force=NAN", "tilting=lots", "tilt_angle=12"},
         true,
         {0.1, 0, 0, 12, {}},
         {"force=NAN", "tilting=lots"}},
        {{"force=1", "tilting=lots"}, false, {1, 0, 0, 0, {}}, {}},
    };
    for (const Case& c : cases) {
        TIStressLoadInputs p;
        std::vector<std::string> problems;
        // The list of problems is optional; the round trip above loads without one.
        p.loadInputs(*iniWith(c.lines), c.complex, &problems);
        EXPECT_EQ(problems, c.problems);
        EXPECT_EQ(p.forceInNewton, c.expected.forceInNewton);
        EXPECT_EQ(p.lateralXInNewton, c.expected.lateralXInNewton);
        EXPECT_EQ(p.tiltingInNewton, c.expected.tiltingInNewton);
        EXPECT_EQ(p.tiltAngle, c.expected.tiltAngle);
    }
    EXPECT_STREQ(kIStressNormalStressPicture, "normalstress.jpg");
    EXPECT_STREQ(kIStressShearStressPicture, "shearstress.jpg");
}

TEST(IStressMaterial, LayerCountAndSelectionChecks)
{
    struct Case {
        int layers, spin;
        bool ok;
        std::vector<int> messages;
        int spinAfter;
    };
    // A valid layer count raises the spin value to at least that number: 15 layers lift 3 to 15, 3
    // layers lift 2 to 3, and a value of 7 stays. With 0 or 16 layers the check fails and changes
    // neither the spin value nor the thickness box.
    const std::vector<Case> cases{
        {0, 3, false, {415}, 3}, {16, 3, false, {424}, 3}, {15, 3, true, {}, 15},
        {3, 2, true, {}, 3},     {3, 7, true, {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        TIStressFieldCount count;
        count.spinValue = c.spin;
        count.defineThicknesses = true;
        RecordErrors errors;
        EXPECT_EQ(checkLayerCount(c.layers, count), c.ok);
        EXPECT_EQ(errors.numbers, c.messages);
        EXPECT_EQ(count.spinValue, c.spinAfter);
        // Equal counts uncheck the thickness box.
        EXPECT_EQ(count.defineThicknesses, !(c.ok && c.spinAfter == c.layers));
    }
    // A new recorder, so the messages of the table do not count here.
    RecordErrors errors;
    EXPECT_FALSE(checkLayerSelection(0));
    EXPECT_TRUE(checkLayerSelection(2));
    EXPECT_EQ(errors.numbers, std::vector<int>{423});
    EXPECT_EQ(getMessageText(424), "You can't define more than 15 layers.");
}

TEST(IStressMaterial, StandardSubLayerStructure)
{
    const ExtNArray third(3, 1.0 / 3), half(2, 0.5);
    struct Case {
        int N, L;
        std::vector<int> selected;
        std::vector<ExtNArray> rows;
    };
    const ExtNArray z7(7, 0.0), z6(6, 0.0), z12(12, 0.0);
    // With N fields and L layers, each unselected layer uses up one field and the rest is shared
    // among the selected ones, the first getting the remainder. For 7 fields, 3 layers and
    // selection 1 and 3, 7 - 1 = 6 gives three each. For 6 fields and selection 2 and 3, 5 gives
    // three and two. When N equals L, every layer gets one whole part, selected or not. The result
    // has N rows, and rows without sub-layers hold N zeros.
    const std::vector<Case> cases{
        {7, 3, {1, 3}, {third, z7, third, z7, z7, z7, z7}},
        {6, 3, {2, 3}, {z6, third, half, z6, z6, z6}},
        {3, 3, {1}, {{1.0}, {1.0}, {1.0}}},
        // More than 7 selected layers follow the same rule.
        {12,
         8,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {half, half, half, half, {1.0}, {1.0}, {1.0}, {1.0}, z12, z12, z12, z12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.N) + "/" + std::to_string(c.L));
        EXPECT_EQ(createStandardSubLayerStructure(c.N, c.L, c.selected), c.rows);
    }
}

TEST(IStressMaterial, StressEditAndSelectionOfALine)
{
    test::TestMaterialPage base;
    TMaterialIStressLogic page(base.environment());
    page.createGUI();
    page.setUpIStressPage();
    EXPECT_EQ(page.subLayerStructure().size(), 15u);
    page.setUseLayerValue(1, true);
    page.setUseLayerValue(2, true);
    // One setter fills the x and the y component with the same value.
    page.setIntrinsicStressInGigaPascal(1, -3);
    EXPECT_EQ(page.getIntrinsicXLayerValueInGigaPascal(1), -3);
    EXPECT_EQ(page.getIntrinsicYLayerValueInGigaPascal(1), -3);
    EXPECT_TRUE(page.stressEditEnabled(1));

    RecordErrors errors;
    // Layers 1 and 2 are in use, but none is selected for sub-layers, and that alone makes taking
    // over fail.
    EXPECT_FALSE(page.takeOver());
    EXPECT_EQ(errors.numbers, std::vector<int>{423});

    // Selecting a layer resets its stress to 0 and locks the edit, since its stress is now to be
    // fitted.
    page.showLayerSelection(1, true);
    EXPECT_EQ(page.getIntrinsicXLayerValueInGigaPascal(1), 0);
    EXPECT_FALSE(page.stressEditEnabled(1));
    // Layer 3 was never put in use, so its edit is locked as well.
    EXPECT_FALSE(page.stressEditEnabled(3));
    page.fieldCount().spinValue = 4;
    EXPECT_TRUE(page.takeOver());
    // Four fields on two used layers: the unselected layer takes one, and the remaining three
    // split layer 1 into thirds.
    EXPECT_EQ(page.subLayerStructure()[0], ExtNArray(3, 1.0 / 3));
}

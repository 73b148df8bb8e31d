/*
 * Runs the result page from its inputs to its texts, its layer table, the saved section and the
 * CSV file. The page combines three sources: the record with the calculated values, the input
 * structure with force, contact radius and selected layer, and the material. setResults turns them
 * into what is shown, so the tests change the inputs first and call it afterwards. Redrawing goes
 * out through callbacks, which the tests count.
 */
#include "modules/strelvo/StrelvoResultPage.h"

#include "../../pages/calculation/CalculationTestSupport.h"
#include "../../support/TestSupport.h"
#include "core/base/NumberText.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace lamivex {
namespace {

using test::fixturePath;
using test::readFileBytes;

std::string local(std::string s)
{
    std::replace(s.begin(), s.end(), '.', getDecimalSeparator());
    return s;
}

// Three possible layers; layers 1 and 3 used, layer 2 not (a gap).
TMaterialParam material()
{
    TMaterialParam m(3);
    // Two used layers make material entries 1 and 2 the layers and entry 3 the substrate. The
    // moduli are therefore 300 and 221 GPa for the used layers and 70 GPa for the substrate.
    m.setUsedLayers(2);
    const double ny[] = {0, 0.3, 0.25, 0.17};
    const double e[] = {0, 300, 221, 70};
    for (int i = 1; i <= 3; ++i) {
        m.setNyValue(i, ny[i]);
        m.setPureEmodValueInGigaPascal(i, e[i]);
        m.setIntrinsicXValue(i, -0.2 * i);
        m.setYieldStrengthValueInGigaPascal(i, 4);
    }
    // Thicknesses go by layer number and not by material entry, so the second used layer has its
    // thickness under 3.
    m.setEnteredHeightValue(1, 1.5);
    m.setEnteredHeightValue(3, 2.5);
    return m;
}

struct PageFixture {
    // Declared before the page because the page's inputs point to it; members are destroyed in
    // reverse order, so the page goes first. A copy of the fixture would still point to the first
    // one's material.
    TMaterialParam m = material();
    TStrelvoResultPage page{3};

    PageFixture()
    {
        auto& in = page.inputs;
        in.currentMaterial = &m;
        in.materialPage.selectedLayer = 1;
        in.materialPage.selectedLayerPosition = 1;
        // The gap must agree with the two used layers of the material: the second true entry,
        // layer 3, belongs to material entry 2.
        in.materialPage.layerUsage = {true, false, true};
        in.materialPage.selectedEmodInGigaPascal = 310;
        in.materialPage.selectedThicknessInMicrometer = 1.2;
        in.contactRadius = 1;
        // On a contact radius of 1 this force gives F / (pi a^2) = 0.0045, which is shown as 4.5
        // GPa.
        in.normalForce = 0.0045 * std::numbers::pi;
        // Noise floor and maximum depth together give the noise in percent: 0.01 / 0.5 * 100 = 2.
        in.loadNoiseFloor = 0.01;
        in.loadMaxFitDepth = 0.5;
        auto& d = page.getCompleteData();
        d.setClassicHardnessResult(6.25);
        d.setClassicEmodResult(123.456);
        d.setIndenterIndentCheckValue(12.3);
        // Index 0 is the substrate. The values are a thousandth of those in GPa, so 0.005 for
        // layer 1 means 5 GPa and exceeds its yield strength of 4 GPa.
        const double vm[] = {0.003, 0.005, 0, 0.002};
        for (int i = 0; i <= 3; ++i) {
            d.getLineData(i)->setMaxVMValue(vm[i]);
            d.getLineData(i)->setMaxXXValue(vm[i] / 2);
            d.getLineData(i)->setIndentcheckValue(10.0 * (i + 1));
        }
    }
};

TEST(StrelvoResultPage, HardnessTexts)
{
    // The value counts in units of 10^12 Pa, so 0.0045 is written with the giga prefix.
    EXPECT_EQ(TStrelvoResultPage::valueText(0.0045, 5, 12), local("4.5 GPa"));
    PageFixture f;
    f.page.setResults(true);
    EXPECT_EQ(f.page.correctedHardnessText(), local("corrected hardness: 4.5 GPa"));
    EXPECT_EQ(f.page.classicHardnessText(), local("H: 6.25 GPa"));
    EXPECT_EQ(f.page.classicEmodText(), local("E: 123.46 GPa"));

    // A fused-silica-like indent: 10 mN on a contact radius of 0.594708 µm.
    f.page.inputs.normalForce = 0.01;
    f.page.inputs.contactRadius = 0.594708;
    f.page.updateHardnessTexts(true);
    EXPECT_NEAR(f.page.getCompleteData().getCorrectedHardnessValue() * 1000, 9, 0.009);

    // No contact: no text, the stored value stays.
    f.page.inputs.contactRadius = 0;
    f.page.updateHardnessTexts(true);
    EXPECT_EQ(f.page.correctedHardnessText(), "");
    EXPECT_NEAR(f.page.getCompleteData().getCorrectedHardnessValue() * 1000, 9, 0.009);

    f.m.setUsedLayers(0);
    f.page.inputs.contactRadius = 1;
    f.page.updateHardnessTexts(false);
    // The search is limited to position 0, so "corrected hardness: " would fail even though it
    // contains the same words.
    EXPECT_EQ(f.page.correctedHardnessText().rfind("hardness: ", 0), 0u);
}

TEST(StrelvoResultPage, HardnessTextSplit)
{
    struct Case {
        const char *text, *label, *value;
    } cases[] = {{"corrected hardness: 4.5 GPa", "corrected hardness:", "4.5 GPa"},
                 {"hardness: 1 GPa", "hardness:", "1 GPa"},
                 {"no colon", "no colon:", ""},
                 {"a: b: c", "a:", ""},
                 {"", ":", ""}};
    // The label keeps its colon, and gets one if the text has none. The value is taken when there
    // is exactly one colon; with two, as in "a: b: c", it stays empty.
    for (const auto& c : cases) {
        const auto [label, value] = splitHardnessText(c.text);
        EXPECT_EQ(label, c.label) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StrelvoResultPage, LayerTableWithUnusedMiddleLayerAndTimeDependentFit)
{
    PageFixture f;
    f.page.setResults(false);
    const auto& t = f.page.getLayerResults();
    EXPECT_FALSE(t.row(2)->visible);
    // Layer 1 is fitted: its modulus and thickness are the fit's.
    EXPECT_EQ(t.row(1)->e.text, local("310 GPa"));
    // The material holds 1.5 for this layer; the 1.2 comes from the selected thickness in the
    // inputs.
    EXPECT_EQ(t.row(1)->h.text, local("1.2 \xC2\xB5m"));
    EXPECT_TRUE(t.row(1)->e.bold);
    // Layer 3 is the second used layer: values of material entry 2,
    // the thickness of its own layer number.
    EXPECT_EQ(t.row(3)->e.text, local("221 GPa"));
    EXPECT_EQ(t.row(3)->ny.text, local("0.25"));
    EXPECT_EQ(t.row(3)->h.text, local("2.5 \xC2\xB5m"));
    EXPECT_EQ(t.row(0)->e.text, local("70 GPa"));
    // Yield of layer 1: 5 GPa above its 4 GPa yield strength.
    EXPECT_TRUE(t.row(1)->yield.red);
    EXPECT_FALSE(t.row(3)->yield.red);

    // A time-dependent fit has no single modulus, so the cell gets a fixed text and the thickness
    // stays empty. The rate c of 0.5 is shown as its reciprocal, a tau of 2 s.
    PageFixture timed;
    TTimeDepEmodParams p;
    p.useTime = true;
    p.e0 = 100;
    p.e1 = 50;
    p.c = 0.5;
    timed.page.getCompleteData().setTimeDependingParameters(p);
    timed.page.setResults(false);
    EXPECT_EQ(timed.page.getLayerResults().row(1)->e.text, kTimeDependentEmodText);
    EXPECT_EQ(timed.page.getLayerResults().row(1)->h.text, "");
    EXPECT_EQ(timed.page.e0Text(), local("E0: 100 GPa"));
    EXPECT_EQ(timed.page.tauText(), "\xCF\x84: 2 s");
    EXPECT_TRUE(timed.page.showsTimeValues());
}

TEST(StrelvoResultPage, OnlyFieldsWithMoreThanOneDimensionRedraw)
{
    PageFixture f;
    int redraws = 0;
    f.page.redrawGraph = [&redraws] { ++redraws; };
    // This overload takes just the number of dimensions, which is enough to decide about
    // redrawing.
    f.page.setStressField(1);
    f.page.updateForm(false);
    EXPECT_EQ(redraws, 0);
    f.page.setStressField(2);
    f.page.updateForm(false);
    EXPECT_EQ(redraws, 1);
}

// A field of aXCount x 1 x aZCount points.
std::unique_ptr<TQVField> field(int aXCount, int aZCount)
{
    // An axis with a single point adds no dimension: 5 x 1 x 1 points make a field of dimension 1,
    // and 5 x 1 x 4 points one of dimension 2.
    auto f = std::make_unique<TQVField>();
    f->setXSettings(-1, 1, aXCount);
    f->setYSettings(0, 0, 1);
    f->setZSettings(0, 1, aZCount);
    EXPECT_EQ(f->initField(0), 0);
    return f;
}

TEST(StrelvoResultPage, AFieldReachesTheRecordAndRedrawsFromTwoDimensionsOn)
{
    PageFixture f;
    int redraws = 0;
    f.page.redrawGraph = [&redraws] { ++redraws; };
    const auto line = field(5, 1);
    f.page.setStressField(line.get());
    ASSERT_NE(f.page.getCompleteData().getField(), nullptr);
    EXPECT_EQ(f.page.getCompleteData().getField()->getDimension(), 1);
    f.page.updateForm(false);
    EXPECT_EQ(redraws, 0);
    const auto plane = field(5, 4);
    f.page.setStressField(plane.get());
    EXPECT_EQ(f.page.getCompleteData().getField()->getDimension(), 2);
    f.page.updateForm(false);
    EXPECT_EQ(redraws, 1);
}

TEST(StrelvoResultPage, MaximumValuesTakeIndenterAndMaterialAndRedrawVonMises)
{
    PageFixture f;
    std::vector<std::string> calls;
    f.page.redrawGraph = [&calls] { calls.push_back("redraw"); };
    f.page.showVonMisesGraph = [&calls] { calls.push_back("von Mises"); };
    // Two dimensions are needed here, as a line would bring no redraw call.
    const auto plane = field(3, 3);
    f.page.setStressField(plane.get());
    TIndenterListItem first;
    initIndenterListItem(first, 3);
    first.a = 0.73;
    f.page.findMaxValuesAndUpdateFormular(&first);
    // The order matters: the general redraw comes first and the von Mises graph second, so that
    // one is the last to be shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"redraw", "von Mises"}));
    ASSERT_NE(f.page.getCompleteData().getIndenter(), nullptr);
    EXPECT_EQ(f.page.getCompleteData().getIndenter()->a, 0.73);
    // The record's own material copy answers from now on, and the form was
    // updated with the indent check.
    const TMaterialParam* own = f.page.getActualMaterialParameters();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &f.m);
    EXPECT_EQ(f.page.correctedHardnessText(), local("corrected hardness: 4.5 GPa"));
    EXPECT_TRUE(f.page.isStrelvoFlowRunning());

    // Another material: the layer table shows its substrate modulus only
    // when asked to update.
    TMaterialParam other = material();
    // Entry 3 is the substrate while two layers are used, so this change shows up in row 0 of the
    // table.
    other.setPureEmodValueInGigaPascal(3, 80);
    const std::string before = f.page.getLayerResults().row(0)->e.text;
    f.page.setActualMaterialParameter(other, false);
    EXPECT_EQ(f.page.getLayerResults().row(0)->e.text, before);
    f.page.setActualMaterialParameter(other, true);
    EXPECT_EQ(f.page.getLayerResults().row(0)->e.text, "80 GPa");
}

TEST(StrelvoResultPage, SummariesTakeEntryIAsLineI)
{
    PageFixture f;
    const auto y = f.page.getYieldValues();
    const auto x = f.page.getTensileValues();
    const auto p = f.page.getIndentationPercents();
    ASSERT_EQ(y.size(), 4u);
    // One entry more than the lines: the indenter's own share follows the substrate and the three
    // layers.
    ASSERT_EQ(p.size(), 5u);
    for (int i = 0; i <= 3; ++i) {
        const auto* l = f.page.getCompleteData().getLineData(i);
        EXPECT_DOUBLE_EQ(y[static_cast<std::size_t>(i)], 1000 * l->getMaxVMValue()) << i;
        EXPECT_DOUBLE_EQ(x[static_cast<std::size_t>(i)], 1000 * l->getMaxXXValue()) << i;
        EXPECT_EQ(p[static_cast<std::size_t>(i)], l->getIndentcheckValue()) << i;
    }
    EXPECT_EQ(p.back(), 12.3);
}

TEST(StrelvoResultPage, SectionRoundTrip)
{
    PageFixture f;
    f.page.setResults(true);
    auto& d = f.page.getCompleteData();
    d.setMaximumNormalForce(0.01);
    d.setPoissonRatio(0.3);
    auto ini = createMemoryIniFile();
    f.page.save2Ini(*ini);
    // The saved lines are compared with the fixture one by one, after its decimal points are
    // changed to the local separator.
    EXPECT_EQ(ini->getData(), [] {
        auto lines = createIniFile(fixturePath("modules/strelvo/op_result.ini").string())->getData();
        for (auto& l : lines)
            l = local(l);
        return lines;
    }());

    PageFixture g;
    // The second page starts with the same fixture values, so they are cleared first; otherwise
    // equal values would prove nothing about the loading.
    for (int i = 0; i <= 3; ++i)
        g.page.getCompleteData().getLineData(i)->setMaxVMValue(0);
    g.page.getCompleteData().setClassicEmodResult(0);
    ASSERT_TRUE(loadStrelvoResultInputs(g.page, *ini));
    const auto& e = g.page.getCompleteData();
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(e.getLineData(i)->getMaxVMValue(), d.getLineData(i)->getMaxVMValue()) << i;
    // Not set in the record by this test: it follows from the noise floor and the fit depth in the
    // inputs, 0.01 of 0.5.
    EXPECT_EQ(e.getNoiseFloorValue(), 2);
    EXPECT_EQ(g.page.correctedHardnessText(), f.page.correctedHardnessText());
    EXPECT_EQ(g.page.classicEmodText(), f.page.classicEmodText());
    // Written but read from the load page instead.
    EXPECT_EQ(e.getMaximumNormalForce(), 0);
    EXPECT_EQ(e.getPoissonRation(), 0);
    // Fitted values again from the material: layer 1 at time 0, its entered thickness.
    EXPECT_EQ(e.getFittedLayer(), 1);
    // The inputs still hold 310 GPa and 1.2 for the selected layer. After loading, the material's
    // 300 GPa and 1.5 count instead.
    EXPECT_NEAR(e.getFittedEmodValue(), 300, 1e-9);
    EXPECT_EQ(e.getFittedHeight(), 1.5);
}

TEST(StrelvoResultPage, MissingSectionAndBadValue)
{
    PageFixture f;
    f.page.inputs.normalForce = 0.01;
    f.page.inputs.contactRadius = 0.594708;
    auto empty = createMemoryIniFile();
    // A missing section is no error. The stored results fall back to 0, and the hardness is then
    // computed from force and contact radius.
    ASSERT_TRUE(loadStrelvoResultInputs(f.page, *empty));
    const auto& d = f.page.getCompleteData();
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(d.getLineData(i)->getMaxVMValue(), 0) << i;
    EXPECT_EQ(d.getClassicEmodResult(), 0);
    EXPECT_FALSE(d.getTimeDependingParameters().useTime);
    EXPECT_NEAR(d.getCorrectedHardnessValue() * 1000, 9, 0.009);

    // Created before the failing load so that it can collect the error that the load reports.
    test::RecordErrors errors;
    auto bad = test::sectionIni({"hardness=abc", "classic_emod=70"}, "op_result");
    // One unreadable number makes the whole load return false, although the entry after it is
    // valid. The message quotes the bad line.
    EXPECT_FALSE(loadStrelvoResultInputs(f.page, *bad));
    ASSERT_EQ(errors.numbers, std::vector<int>{kStrelvoResultLoadErrorNumber});
    EXPECT_NE(errors.texts[0].find("hardness=abc"), std::string::npos);
}

// A stored corrected hardness stays as stored; only a missing one (0) is
// computed from the force and the contact radius.
TEST(StrelvoResultPage, StoredCorrectedHardnessIsKept)
{
    PageFixture f; // F / (pi a^2) would give 0.0045
    auto stored = test::sectionIni({"hardness=0.006"}, "op_result");
    ASSERT_TRUE(loadStrelvoResultInputs(f.page, *stored));
    EXPECT_EQ(f.page.getCompleteData().getCorrectedHardnessValue(), 0.006);
    EXPECT_EQ(f.page.correctedHardnessText(), local("corrected hardness: 6 GPa"));
}

TEST(StrelvoResultPage, CsvBesideTheProject)
{
    EXPECT_EQ(TStrelvoResultPage::resultsFileNameForProject("/a/b/p.ini"), "/a/b/p.csv");
    // A name without an extension gets ".csv" added; otherwise the extension is replaced.
    EXPECT_EQ(TStrelvoResultPage::resultsFileNameForProject("/a/b/p"), "/a/b/p.csv");
    test::TempDir dir;
    // Both rounds write the same project.csv, so the second comparison also shows that the first
    // file was fully replaced.
    for (const bool useTime : {false, true}) {
        PageFixture f;
        if (useTime) {
            TTimeDepEmodParams p;
            p.useTime = true;
            p.e0 = 100;
            p.e1 = 50;
            p.c = 0.5;
            p.fcreepoptype = 2;
            p.fcreepholdtimetype = 1;
            // The parameters go into the record before setResults, which makes the texts from it.
            f.page.getCompleteData().setTimeDependingParameters(p);
        }
        f.page.setResults(true);
        ASSERT_TRUE(exportResultsBesideProject(f.page, (dir / "project.ini").string()));
        const auto golden = useTime ? "strelvo-results-time.csv" : "strelvo-results.csv";
        EXPECT_EQ(readFileBytes(dir / "project.csv"),
                  local(readFileBytes(fixturePath(std::string("modules/strelvo/") + golden))))
            << golden;
    }

    test::RecordErrors errors;
    PageFixture f;
    // A plain file takes the place of the folder, so nothing can be written below it. The export
    // must return false and report one error.
    test::writeFileBytes(dir / "file", "x");
    EXPECT_FALSE(exportResultsBesideProject(f.page, (dir / "file" / "project.ini").string()));
    EXPECT_EQ(errors.numbers, std::vector<int>{kResultsFileWriteErrorNumber});
    EXPECT_FALSE(std::filesystem::exists(dir / "file" / "project.csv"));
}

} // namespace
} // namespace lamivex

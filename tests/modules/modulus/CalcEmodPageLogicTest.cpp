/*
 * Exercises the logic behind the modulus fit page without a user interface: a page object works on
 * FakeSources, which supplies curves and fit data and records what the page writes back. The usual
 * path is SetupForm, then a tick on a layer line, then copyFitData with prepared results, then
 * takeFitResult or the close button. Material values, the indenter list, the decimal separator and
 * the message bus are shared by the whole process, so the fixture resets the first two before each
 * of its tests. Errors are observed as numbers on the message bus. Further tests cover number
 * formats, the ini section and the indenter line.
 */
#include "modules/modulus/CalcEmodPageLogic.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "persistence/ini/OrvikIniFile.h"

#include "EmodPageFakes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>

namespace lamivex {
namespace {

using test::FakeSources;
using test::readFileBytes;
using test::TempDir;

// Collects the numbers of error messages posted while the object lives, in order of arrival. Tests
// compare the whole list, so an unexpected extra message fails them as surely as a missing one.
class RecordErrors {
public:
    // The handler captures this, so the recorder has to stay where it was built; a copy would
    // leave the handler writing into the first object.
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    // Declared after numbers on purpose: members are built in order and destroyed in reverse, so
    // the list exists before a message can arrive and outlives the subscription.
    ScopedSubscription fSub;
};

// Gives each test a coating of two layers on a substrate. The material values are numbered from 1,
// and the entry after the last used layer, here 3, is the substrate.
class CalcEmodPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same 15 is passed to the pages built in the tests, so both sides agree on the number
        // of layers.
        initPublicValues(15);
        TMaterialParam* m = getPublicMaterialParam();
        m->setUsedLayers(2);
        const double e[] = {300, 250, 200};
        const double ny[] = {0.2, 0.3, 0.25};
        for (int i = 1; i <= 3; ++i) {
            m->setNyValue(i, ny[i - 1]);
            m->setPureEmodValueInGigaPascal(i, e[i - 1]);
        }
        // The indenter list is global; without clearing it, items appended by one test would still
        // be there for the next.
        clearIndenterList();
    }
    void TearDown() override { clearIndenterList(); }

    // Builds fit results with values that tell the sets apart. Set i gets C0 = 0.9 + i and contact
    // radius 0.5 * i, so set 1 has 1.9 and 0.5, set 2 has 2.9 and 1.0. Its trial points start at x
    // = i. Sets beyond the given moduli stay as createFitClasses made them.
    static std::unique_ptr<TEmodFitDataList> fitsWith(std::initializer_list<double> aModuli, int aPoints)
    {
        auto list = std::make_unique<TEmodFitDataList>();
        list->createFitClasses();
        int i = 1;
        for (double e : aModuli) {
            auto set = list->getFitData(i);
            set->setEmodValue(e);
            set->setCValues(0.9 + i, 0.1, 0.2, 0.3);
            set->setContactRadiusValue(0.5 * i);
            set->setErrorValue(0.25);
            GraphPointArray pts;
            for (int j = 0; j < aPoints; ++j)
                pts.push_back({0.01 * j + i, 0.1 * j});
            set->setTryPointValues(pts);
            ++i;
        }
        return list;
    }

    // A fresh copy for each test, as the framework builds a new fixture object every time. Pages
    // get it by reference in the tests, so changing a field here changes what the page reads next.
    FakeSources sources;
};

TEST(CalcEmodFormats, StartValueExponentTextsAndAsciiNumbers)
{
    // With the first value below the second, the start is half the first: 100 / 2 = 50. Above it,
    // the start lies beyond both, and equal values are returned unchanged.
    EXPECT_DOUBLE_EQ(emodStartValue(100, 200), 50);
    EXPECT_DOUBLE_EQ(emodStartValue(200, 100), 250);
    EXPECT_DOUBLE_EQ(emodStartValue(150, 150), 150);

    // The separator is global state. It is saved here and put back after the loop; the checks
    // between are EXPECT, which do not leave the function, so the restoring line is reached.
    const char separator = getDecimalSeparator();
    setDecimalSeparator('.');
    struct Case {
        double gpa;
        const char* value;
        const char* unit;
    };
    // The unit changes with size: 0.5 becomes 500 MPa and 1234 becomes 1.234 TPa. Exactly 1 still
    // counts as the smaller unit and gives 1000 MPa, while zero and negative values stay in GPa.
    for (const Case& c :
         {Case{120, "120.000000", "GPa"}, Case{0.5, "500.000000", "MPa"}, Case{1234, "1.234000", "TPa"},
          Case{1, "1000.000000", "MPa"}, Case{-5, "-5.000000", "GPa"}, Case{0, "0.000000", "GPa"}}) {
        std::string v, u;
        emodValueTexts(c.gpa, v, u);
        EXPECT_EQ(v, c.value) << c.gpa;
        EXPECT_EQ(u, c.unit) << c.gpa;
    }
    setDecimalSeparator(separator);
    // Values that once never left the exponent loop.
    auto hung = std::async(std::launch::async, [] {
        return engineeringExponent(std::numeric_limits<double>::quiet_NaN()) +
               engineeringExponent(std::numeric_limits<double>::infinity()) + engineeringExponent(-5) +
               engineeringExponent(std::numeric_limits<double>::denorm_min());
    });
    ASSERT_EQ(hung.wait_for(std::chrono::seconds(5)), std::future_status::ready);

    // A number that is not negative gets a leading blank in place of the sign, which keeps columns
    // aligned. The exponent has a sign and four digits, and the separator comes from the argument,
    // not from the global setting.
    EXPECT_EQ(emodAsciiNumber(1.5, '.'), " 1.50000000000000E+0000");
    EXPECT_EQ(emodAsciiNumber(-0.00125, '.'), "-1.25000000000000E-0003");
    EXPECT_EQ(emodAsciiNumber(0, ','), " 0,00000000000000E+0000");

    const TFitRangeLimits l = fitRangeLimits(30, 90);
    // Each limit stays one percent away from the other end, so a range of 30 to 90 allows an upper
    // value from 31 and a lower value up to 89, and the two cannot meet.
    EXPECT_EQ(l.upperMin, 31);
    EXPECT_EQ(l.lowerMax, 89);
}

TEST(CalcEmodFormats, AsciiExportMatchesGoldenFileAndReportsWriteErrors)
{
    TempDir dir;
    const auto file = (dir.path() / "fit.txt").string();
    ASSERT_TRUE(
        saveEmodAsciiFile(file, emodAsciiLines("load (mN)", "depth (\u00B5m)", {{0.5, 1.5}, {2, -3}}, '.')));
    // The columns are swapped against the points: load comes first and is y, depth second and is
    // x. Point {0.5, 1.5} therefore starts its row with 1.5.
    EXPECT_EQ(readFileBytes(file), "load (mN)\ndepth (\u00B5m)\n\nload\t\t\tdepth\n"
                                   " 1.50000000000000E+0000\t 5.00000000000000E-0001\n"
                                   "-3.00000000000000E+0000\t 2.00000000000000E+0000\n");
    // With no points the four heading lines remain: both captions, a blank line and the column
    // names.
    EXPECT_EQ(emodAsciiLines("l", "b", {}, '.').size(), 4u);

    RecordErrors errors;
    // The target folder does not exist. Saving must return false with message 1409 and must not
    // create the folder as a side effect.
    EXPECT_FALSE(saveEmodAsciiFile((dir.path() / "missing" / "fit.txt").string(), {"x"}));
    EXPECT_EQ(errors.numbers, std::vector<int>{1409});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST_F(CalcEmodPage, LayerChoiceCountsVisibleLinesAndTheSubstrate)
{
    TCalcEmodPageLogic page(sources, 15);
    page.SetupForm(nullptr, true);
    EXPECT_TRUE(page.state().lines[1].visible);
    EXPECT_TRUE(page.state().lines[2].visible);
    EXPECT_FALSE(page.state().lines[3].visible);
    EXPECT_EQ(page.state().lines[2].emodText, "250 GPa");
    EXPECT_EQ(page.state().lines[0].emodText, "200 GPa");

    page.clickLayerBox(2, true);
    EXPECT_EQ(page.cemLayerIndex(), 2);
    EXPECT_EQ(page.cemLayer(), 2);
    EXPECT_FALSE(page.state().lines[2].emodLabelVisible);
    EXPECT_EQ(page.state().startText, "250");
    EXPECT_TRUE(page.state().graphVisible);

    page.clickLayerBox(0, true); // a second choice unticks the first and restores its label
    EXPECT_EQ(page.cemLayerIndex(), 0);
    EXPECT_EQ(page.cemLayer(), 3);
    EXPECT_FALSE(page.state().lines[2].checked);
    EXPECT_TRUE(page.state().lines[2].emodLabelVisible);

    page.clickLayerBox(0, false);
    // Unticking the chosen box leaves no choice at all, shown as -1, because 0 already means the
    // substrate.
    EXPECT_EQ(page.cemLayerIndex(), -1);
    EXPECT_FALSE(page.state().graphVisible);
}

// Where the module's flow chooses the layer, the set-up ticks the material
// page's selection, locks the boxes and takes the curve; elsewhere the user
// chooses and nothing is imported.
TEST_F(CalcEmodPage, TheSetUpTakesTheMaterialPagesLayerAndTheCurveWhereTheFlowChooses)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing; each
        // one switches on at most one mode.
        void (*mode)(TLoadPageModes&);
        int selected;
        int chosenLine; // -1: none
        bool locked;
        bool substrateEnabled;
    };
    const Case cases[] = {
        {"no mode", [](TLoadPageModes&) {}, 2, -1, false, true},
        {"Strelvo, layer 2", [](TLoadPageModes& m) { m.strelvo = true; }, 2, 2, true, false},
        {"Strelvo, the substrate", [](TLoadPageModes& m) { m.strelvo = true; }, 0, 0, true, false},
        // An unused layer's selection stands for the substrate.
        {"Strelvo, unused layer 5", [](TLoadPageModes& m) { m.strelvo = true; }, 5, 0, true, false},
        {"ny fit", [](TLoadPageModes& m) { m.nyFit = true; }, 1, 1, true, false},
        {"fit layer height", [](TLoadPageModes& m) { m.fitLayerHeight = true; }, 1, -1, false, false},
        {"Strelvo lateral", [](TLoadPageModes& m) { m.strelvoLateral = true; }, 2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sources, environment and page are new for each case, so neither a curve nor a tick from
        // an earlier mode can make a later case pass.
        FakeSources src;
        src.selectedLine = c.selected;
        src.strelvoModuleUsed = true;
        src.lastFit.clear(); // no fit yet: no message from the set-up
        TLoadPageEnvironment env;
        c.mode(env.modes);
        TCalcEmodPageLogic page(src, 15, env);
        RecordErrors errors;
        page.SetupForm(nullptr, true);
        EXPECT_EQ(page.cemLayerIndex(), c.chosenLine);
        EXPECT_EQ(page.state().graphVisible, c.chosenLine >= 0);
        // The fake curve has four points. Where no line is chosen the import must not run, so the
        // count stays at zero.
        EXPECT_EQ(page.state().inputPoints.size(), c.chosenLine >= 0 ? 4u : 0u);
        EXPECT_EQ(page.state().lines[1].enabled, !c.locked);
        // The substrate box can be disabled on its own: fitting the layer height and the lateral
        // mode disable it while the layer boxes stay enabled.
        EXPECT_EQ(page.state().lines[0].enabled, c.substrateEnabled && !c.locked);
        EXPECT_TRUE(errors.numbers.empty());
    }
}

// The set-up asks the flow's modes of the moment when it has a source.
TEST_F(CalcEmodPage, TheSetUpFollowsTheModeOfTheMoment)
{
    sources.selectedLine = 1;
    // The page is built with an environment without any mode. That a layer gets chosen afterwards
    // proves that the source set below overrides the constructor's value.
    TCalcEmodPageLogic page(sources, 15, TLoadPageEnvironment{});
    TLoadPageEnvironment strelvo;
    strelvo.modes.strelvo = true;
    page.setEnvironmentSource([&] { return strelvo; });
    page.SetupForm(nullptr, true);
    EXPECT_EQ(page.cemLayerIndex(), 1);
    EXPECT_EQ(page.state().inputPoints.size(), 4u);
}

TEST_F(CalcEmodPage, ImportsReportTheirMessages)
{
    RecordErrors errors;
    TCalcEmodPageLogic page(sources, 15);
    page.SetupForm(nullptr, true);
    // A layer is ticked before the imports, as no mode here chooses one during the set-up.
    page.clickLayerBox(1, true);

    // An empty graph makes the curve import fail with 211, and an empty last fit makes the
    // parameter import fail with 212. The list checked further down holds just these two, so the
    // successful imports in between post nothing.
    sources.emptyGraph = true;
    EXPECT_FALSE(page.importCurveFromLoadPage());
    sources.emptyGraph = false;
    ASSERT_TRUE(page.importCurveFromLoadPage());
    EXPECT_EQ(page.state().inputPoints.size(), 4u);
    EXPECT_EQ(page.state().lowerPercent, 90); // the last point's share of the maximum load
    EXPECT_EQ(page.state().curveName, "curve.qvf");
    EXPECT_EQ(page.state().bottomCaption, "depth (\u00B5m)");
    ASSERT_EQ(page.state().lowerRange.size(), 2u);
    EXPECT_DOUBLE_EQ(page.state().lowerRange[1].x, 1.1 * 100);

    sources.lastFit.clear();
    EXPECT_FALSE(page.importFitParametersFromLoadPage(true));
    sources.lastFit = {{1, 2, 1, 0, 0, 0}};
    sources.effective = 100; // substrate 200: half the effective modulus
    EXPECT_TRUE(page.importFitParametersFromLoadPage(true));
    EXPECT_EQ(page.state().fitPoints, 12);
    // The text is built with the local separator, so the expected value is converted too;
    // otherwise the check would depend on the machine's setting.
    EXPECT_EQ(page.state().startText, toLocalDecimalSeparator("50.00"));
    EXPECT_EQ(errors.numbers, (std::vector<int>{211, 212}));

    sources.time.useTime = true; // time mode without E0 stops silently
    EXPECT_FALSE(page.importFitParametersFromLoadPage(false));
    EXPECT_EQ(errors.numbers.size(), 2u);
}

TEST_F(CalcEmodPage, ACurveFileBecomesTheCurveToFit)
{
    TCalcEmodPageLogic page(sources, 15);
    page.SetupForm(nullptr, true);
    page.clickLayerBox(1, true);
    // The missing file is tried first, while no curve is loaded yet, so the check after it shows
    // that a failed load leaves no points behind.
    EXPECT_FALSE(page.loadCurveFile(test::fixturePath("conversion/no-such-curve.qvf").string()));
    EXPECT_TRUE(page.state().inputPoints.empty());
    ASSERT_TRUE(page.loadCurveFile(test::fixturePath("conversion/coating.expected.qvf").string()));
    EXPECT_FALSE(page.state().inputPoints.empty());
    EXPECT_EQ(page.state().curveName, "coating.expected.qvf");
    EXPECT_EQ(page.state().leftCaption, "load (mN)");
    EXPECT_TRUE(page.indenterLine().isLineVisible());
}

TEST_F(CalcEmodPage, TakingAResultWritesMaterialAndPublicValues)
{
    TIndenterListItem item;
    // SetUp left the indenter list empty. Taking a result also writes to an indenter item, so one
    // has to exist before.
    appendIndenterListItem(item);
    TCalcEmodPageLogic page(sources, 15);
    page.SetupForm(nullptr, true);
    page.clickLayerBox(1, true);
    page.copyFitData(*fitsWith({200, 150}, 3), 20);
    EXPECT_EQ(page.state().maxSteps, 20);
    // Counts the sets that the list holds, not the filled ones: two moduli were given, yet the
    // answer is five.
    EXPECT_EQ(page.getFittedDataCount(), 5);
    // Changed after the fits were copied, so the value checked below depends on the ratio at the
    // moment of taking.
    getPublicMaterialParam()->setNyValue(1, 0.25);

    page.takeFitResult(2);
    EXPECT_DOUBLE_EQ(sources.emod[1], 150);
    // Taking again replaces the former choice: the values of set 2 give way to those of set 1, and
    // the drawn graph moves with them. Sets count from 1, panels from 0.
    page.takeFitResult(1);
    EXPECT_DOUBLE_EQ(sources.emod[1], 200);
    // Agrees with E / (2 * (1 + ny)): 200 / (2 * 1.25) = 80, read here as a thousandth, 0.08. With
    // the fixture's ratio of 0.2 it would be about 0.0833.
    EXPECT_DOUBLE_EQ(getPublicMaterialParam()->getEmodValue(1, 0.0), 0.08);
    EXPECT_DOUBLE_EQ(getPublicA(), 0.5);
    EXPECT_DOUBLE_EQ(getPublicC0(), 1.9);
    ASSERT_NE(getIndenterList(), nullptr);
    EXPECT_DOUBLE_EQ(getIndenterList()->c0, 1.9);
    EXPECT_DOUBLE_EQ(getIndenterList()->a, 0.5);
    EXPECT_TRUE(page.state().panels[0].drawGraph);
    EXPECT_FALSE(page.state().panels[1].drawGraph);
    EXPECT_EQ(sources.trial.size(), 3u);
    EXPECT_TRUE(page.wasTakeButtonClicked());
}

TEST_F(CalcEmodPage, AnInsertedWeakInterfaceReachesTheMaterialPageOnTakeInStrelvoMode)
{
    // Confirms at once by calling aOK within showPageModal, so the whole insertion has finished
    // when the click returns. Its answers put a layer of thickness 0.05 at position 3.
    struct Dialog : IInsertWeakInterfaceDialog {
        void setInsert(bool) override {}
        void showPageModal(std::function<void()> aOK) override { aOK(); }
        double getWeakness() override { return 0.5; }
        double getThickness() override { return 0.05; }
        int getLayer() override { return 3; }
        std::string getComboText() override { return "below layer 2"; }
        void setLayer(int) override {}
        void setComboText(const std::string&) override {}
        void setWeakness(double) override {}
        void setThickness(double) override {}
    } dialog;
    TLoadPageEnvironment env;
    env.modes.strelvo = true;
    TCalcEmodPageLogic page(sources, 15, env);
    page.SetupForm(nullptr, true);
    page.clickLayerBox(1, true);
    EXPECT_TRUE(page.canInsertWeakInterface());
    page.insertWeakInterfaceClick(); // the null dialog never confirms
    EXPECT_FALSE(page.weakInterfaces().withWeakenedInterface());
    page.insertWeakInterfaceClick(&dialog);
    ASSERT_TRUE(page.weakInterfaces().withWeakenedInterface());
    EXPECT_EQ(getPublicMaterialParam()->getUsedLayers(), 3);
    EXPECT_TRUE(page.state().lines[3].visible);
    // The new interface has a line of its own but its box is locked, so the user cannot choose it
    // as the layer to fit.
    EXPECT_FALSE(page.state().lines[3].enabled);
    // Derived from the layer above: the 250 GPa of layer 2 times the weakness 0.5 gives 125.
    EXPECT_EQ(page.state().lines[3].emodText, "125 GPa");
    EXPECT_EQ(page.cemLayer(), 1); // above the interface: stays

    page.copyFitData(*fitsWith({120}, 2), 15);
    page.takeFitResult(1);
    EXPECT_EQ(sources.layerSet.line, 3);
    EXPECT_DOUBLE_EQ(sources.layerSet.ny, 0.2);
    EXPECT_DOUBLE_EQ(sources.layerSet.thickness, 0.05);
    EXPECT_DOUBLE_EQ(sources.emod[3], 125);
}

TEST_F(CalcEmodPage, OkStepTakesResultOneOrStopsWith214InStrelvoMode)
{
    TCalcEmodPageLogic plain(sources, 15);
    plain.SetupForm(nullptr, true);
    plain.clickCloseButton(nullptr); // nothing shown: goes on without writing
    EXPECT_EQ(sources.nextPageCalls, 1);
    // Still the starting value of layer 1, which shows that closing without a result moves on but
    // writes nothing.
    EXPECT_DOUBLE_EQ(sources.emod[1], 300);

    plain.clickLayerBox(1, true);
    plain.copyFitData(*fitsWith({120}, 2), 15);
    EXPECT_TRUE(plain.state().panels[0].visible);
    EXPECT_EQ(plain.state().panels[0].unitText, "GPa");
    int sender = 0;
    // Now panel 1 is visible, so closing takes result one by itself and its 120 replaces the 300.
    plain.clickCloseButton(&sender);
    EXPECT_DOUBLE_EQ(sources.emod[1], 120);
    EXPECT_EQ(sources.notCalculated, 1);

    RecordErrors errors;
    TLoadPageEnvironment env;
    env.modes.strelvo = true;
    TCalcEmodPageLogic strelvo(sources, 15, env);
    strelvo.SetupForm(nullptr, true);
    strelvo.clickCloseButton(nullptr);
    EXPECT_EQ(errors.numbers, std::vector<int>{214});
    // Both moves came from the plain page; the refused close in this mode adds none.
    EXPECT_EQ(sources.nextPageCalls, 2);
}

TEST_F(CalcEmodPage, SectionRoundTripKeepsEverySetsPointCount)
{
    TCalcEmodPageLogic page(sources, 15);
    page.SetupForm(nullptr, true);
    page.clickLayerBox(2, true);
    auto fits = fitsWith({120, 110, 100, 90, 80}, 4);
    GraphPointArray shorter{{1, 2}};
    // Gives set 3 one point while the others have four. A section storing a single shared count
    // could not restore both.
    fits->getFitData(3)->setTryPointValues(shorter);
    page.copyFitData(*fits, 33);
    auto ini = createMemoryIniFile();
    page.save2ini(*ini);

    TCalcEmodPageLogic back(sources, 15);
    // Loads without SetupForm, so the ticked line and the fits must come from the section alone.
    back.loadfromini(*ini);
    EXPECT_EQ(back.state().maxSteps, 33);
    EXPECT_EQ(back.cemLayerIndex(), 2);
    EXPECT_TRUE(back.state().lines[2].checked);
    for (int i = 1; i <= 5; ++i) {
        auto a = page.fits().getFitData(i);
        auto b = back.fits().getFitData(i);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getTryPointValuess().size(), a->getTryPointValuess().size()) << i;
        EXPECT_DOUBLE_EQ(b->getEmodValue(), a->getEmodValue());
        EXPECT_DOUBLE_EQ(b->getC0Value(), a->getC0Value());
        EXPECT_DOUBLE_EQ(b->getContactRadiusValue(), a->getContactRadiusValue());
    }
    // Written again, the section is the same key by key.
    auto again = createMemoryIniFile();
    back.save2ini(*again);
    ini->setActiveSection(kEmodCalcSection);
    again->setActiveSection(kEmodCalcSection);
    // Compares the lists of lines, so a changed order of keys fails just like a changed value.
    EXPECT_EQ(again->getSectionValues(), ini->getSectionValues());

    // Older files: the shared count of set 1 for every set.
    auto old = createMemoryIniFile();
    // No point count per set and no trial points are given. Set 4 must still get two points from
    // the shared count, and the key ending in _m supplies the modulus.
    old->setData({"[emodcalc]", "fit_made=1", "emodsets_points=2", "emodset_2_m=5"});
    TCalcEmodPageLogic legacy(sources, 15);
    legacy.loadfromini(*old);
    EXPECT_EQ(legacy.fits().getFitData(4)->getTryPointValuess().size(), 2u);
    EXPECT_DOUBLE_EQ(legacy.fits().getFitData(2)->getEmodValue(), 5);
}

TEST_F(CalcEmodPage, AWriteErrorIsReportedAs213)
{
    // Fails at the first floating-point value written. The exception must not leave save2ini; the
    // page turns it into the message.
    struct Failing : TOrvikIniDiskFile {
        void writeDoubleValue(const std::string&, double) override { throw std::runtime_error("disk full"); }
    } ini;
    RecordErrors errors;
    TCalcEmodPageLogic page(sources, 15);
    page.copyFitData(*fitsWith({120}, 2), 15);
    page.save2ini(ini);
    EXPECT_EQ(errors.numbers, std::vector<int>{213});
}

TEST_F(CalcEmodPage, EmptyOrBadSectionsChangeNoFit)
{
    TCalcEmodPageLogic page(sources, 15);
    page.copyFitData(*fitsWith({120}, 2), 15);
    auto empty = createMemoryIniFile();
    // The section exists but has no fit_made entry, so the fit copied before has to survive, along
    // with steps and accuracy.
    empty->setData({"[emodcalc]"});
    page.loadfromini(*empty);
    EXPECT_DOUBLE_EQ(page.fits().getFitData(1)->getEmodValue(), 120);
    EXPECT_EQ(page.state().maxSteps, 15);
    EXPECT_EQ(page.state().fitAccuracy, 1);

    // One broken value each: a huge count, a text, a negative modulus, a negative count and a
    // number too large for a double.
    for (const char* bad : {"emodsets_points=2000000000", "emodset_1_c0=abc", "emodset_1_m=-5",
                            "emodset_2_points=-1", "emodset_1_trypoint_0_1=1e999"}) {
        auto ini = createMemoryIniFile();
        TextList lines{"[emodcalc]", "fit_made=1", "maxsteps=99", bad};
        // A valid count is added unless the broken line is itself the count, so each section has
        // exactly one fault.
        if (std::string(bad).rfind("emodsets_points", 0) != 0)
            lines.push_back("emodsets_points=1");
        ini->setData(lines);
        EXPECT_THROW(page.loadfromini(*ini), TEmodCalcInputError) << bad;
        EXPECT_DOUBLE_EQ(page.fits().getFitData(1)->getEmodValue(), 120) << bad;
        // The section says 99, yet 15 must remain. Loading is all or nothing: values read before
        // the fault may not reach the page.
        EXPECT_EQ(page.state().maxSteps, 15) << bad;
    }
}

// The trial points are read in one pass over the section; they must be what
// the key readers answer for each key.
TEST_F(CalcEmodPage, TrialPointsAreWhatTheKeyReadersAnswer)
{
    const TextList lines{"[emodcalc]",
                         "fit_made=1",
                         "emodsets_points=3",
                         "EMODSET_1_TRYPOINT_0_1=1.5",   // any case
                         "emodset_1_trypoint_0_1=9",     // a repeated key: the first line holds
                         "emodset_1_trypoint_01_2=7",    // another key
                         "emodset_01_trypoint_0_2=6",    // another key
                         "emodset_1_trypoint_0_2",       // no key line
                         " emodset_1_trypoint_0_2 = 3 ", // trimmed
                         "emodset_1_trypoint_1_2=2,5",   // either separator
                         "emodset_1_trypoint_1_1=-0.25",
                         "emodset_1_trypoint_2_1=",
                         "emodset_1_trypoint_2_2=8",
                         "emodset_1_trypoint_3_1=abc", // beyond the count: not read
                         "emodset_1_trypoint_2_3=abc",
                         "emodset_2_trypoint_0_1=5",
                         "emodset_2_trypoint_1_1=1",
                         "emodset_2_trypoint_1_1=abc",
                         "emodset_6_trypoint_0_1=abc",
                         "emodset_2_points=2"};
    auto ini = createMemoryIniFile();
    ini->setData(lines);
    TCalcEmodPageLogic page(sources, 15);
    page.loadfromini(*ini);
    // The key readers work on the active section, so it has to be selected before they can serve
    // as the reference.
    ini->setActiveSection(kEmodCalcSection);
    for (int i = 1; i <= 5; ++i) {
        const auto& points = page.fits().getFitData(i)->getTryPointValuess();
        // Set 2 has its own count of 2; the others use the shared count of 3. That is why the bad
        // keys for point 3 and set 6 are not reached.
        ASSERT_EQ(points.size(), i == 2 ? 2u : 3u) << i;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const std::string key = "emodset_" + std::to_string(i) + "_trypoint_" + std::to_string(j) + "_";
            // The last digit of a key selects the coordinate, 1 for x and 2 for y. A missing key
            // reads as the default 0, and the loaded point must agree.
            EXPECT_EQ(points[j].x, ini->readDoubleValue(key + "1", 0)) << key;
            EXPECT_EQ(points[j].y, ini->readDoubleValue(key + "2", 0)) << key;
        }
    }
    EXPECT_EQ(page.fits().getFitData(1)->getTryPointValuess()[0].x, 1.5);
    EXPECT_EQ(page.fits().getFitData(1)->getTryPointValuess()[1].y, 2.5);

    // A bad first line is refused though a good one follows; the first bad
    // key in set and point order is named, wherever it stands in the file.
    struct TBad {
        TextList lines;
        const char* named;
    };
    // In the second case set 2 is bad first in the file, yet set 1 must be named. In the third the
    // bad trial point of set 2 comes before the bad c0 of set 3.
    for (const TBad& c : std::vector<TBad>{
             {{"emodset_1_trypoint_0_1=abc", "emodset_1_trypoint_0_1=1"},
              "emodset_1_trypoint_0_1 is no number"},
             {{"emodset_2_trypoint_0_1=INF", "emodset_1_trypoint_1_2=1e999"},
              "emodset_1_trypoint_1_2 is no number"},
             {{"emodset_3_c0=x", "emodset_2_trypoint_1_2=nan"}, "emodset_2_trypoint_1_2 is no number"}}) {
        TextList bad{"[emodcalc]", "fit_made=1", "emodsets_points=2"};
        bad.insert(bad.end(), c.lines.begin(), c.lines.end());
        auto file = createMemoryIniFile();
        file->setData(bad);
        try {
            page.loadfromini(*file);
            ADD_FAILURE() << c.named;
        } catch (const TEmodCalcInputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        // The same page is used for all cases, so 1.5 from the first load shows that no refused
        // section changed it.
        EXPECT_EQ(page.fits().getFitData(1)->getTryPointValuess()[0].x, 1.5) << c.named;
    }
}

TEST(IndenterLine, KindChecksImportAndRefusalChain)
{
    RecordErrors errors;
    TLoadPageEnvironment env;
    TIndenterSelectionLine line(env, 15);
    auto& kinds = line.kindControl();
    const int flat = kinds.entryIndex(TIndenterKind::FlatPunch);
    // entryIndex can answer a negative number for a kind that is not offered, so the two kinds
    // needed are asserted first and the customer-defined one is checked before use.
    const int xfit = kinds.entryIndex(TIndenterKind::XFit);
    ASSERT_GE(flat, 0);
    ASSERT_GE(xfit, 0);

    // XIndenterFit as the first choice: 207 and no selection.
    line.selectItem(xfit);
    EXPECT_EQ(line.kindBox().index, -1);
    EXPECT_EQ(errors.numbers, std::vector<int>{207});

    line.selectItem(flat);
    line.inputs().flatPunchR = "5";
    line.inputs().aTild = "5";
    // The contact radius has to exceed the flat punch radius: 5 against 5 is refused with 204,
    // while 5.1 passes without a message.
    EXPECT_FALSE(line.checkParameters());
    line.inputs().aTild = "5.1";
    EXPECT_TRUE(line.checkParameters());
    EXPECT_EQ(errors.numbers, (std::vector<int>{207, 204}));

    // A refused kind goes back once; a refused previous kind falls back to
    // the first acceptable entry, with one message each time.
    const int custom = kinds.entryIndex(TIndenterKind::CustomerDefined);
    line.selectItem(xfit);
    EXPECT_EQ(line.kindBox().index, flat);
    if (custom >= 0) {
        line.selectItem(custom);
        EXPECT_EQ(line.kindBox().index, flat);
    }
    // The list keeps growing through the test: 207 and 204 from before, one more for XFit and, if
    // offered, one more for the customer-defined kind.
    EXPECT_EQ(errors.numbers.size(), custom >= 0 ? 4u : 3u);

    struct Caller : IIndenterSelectionLineCaller {
        TLoadPageFormState values;
        void setFitIndenterMode(bool) override {}
        void setDefineIndenterMode(bool) override {}
        bool isXIndenterCalculated() override { return false; }
        void applyXIndenterSelection(TSelectIndenterKindControl&) override {}
        void timeDependingSelected() override {}
        void indenterSelectionChanged() override {}
        const TLoadPageFormState* getLoadPageValues(int) override { return &values; }
        int getLoadPageIndenterKind(int) override { return 0; }
        void updateAfterIndenterParameterImport() override {}
    } caller;
    // Text that is no number must not be copied into the inputs; the import puts "0" in its place.
    caller.values.b = "abc";
    caller.values.r = {"200", 2};
    line.setCaller(&caller);
    line.importParameters();
    EXPECT_EQ(line.inputs().b, "0");
    EXPECT_EQ(line.inputs().sphereR, "200");
    EXPECT_EQ(line.inputs().d[0], "0.02");
}

} // namespace
} // namespace lamivex

/*
 * Runs the profile curves logic on ini text held in memory and on a project, with the page's
 * controls replaced by plain members. TProfilePage gives the plain line layout and TResidualPage
 * switches on the extended one, so many tests drive both through the base pointer or read a file
 * saved by one with the other. The usual path is text to ini file, loadInputs, then checks on
 * lines, labels and used curves, and for the round trips a save and a second load. Failed loads
 * and saves are checked for what they leave unchanged.
 */
#include "modules/modulus/EmodProfileCurveLogic.h"

#include "persistence/QVProject.h"
#include "persistence/ValueFormatting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lamivex {
namespace {

// The E-modulus profile curves page: area, hardness, CSM and resolution
// controls of its own, plain lines.
class TProfilePage : public TEmodProfileCurveLogic {
public:
    TProfilePage()
    {
        // Indenter ratio 0.07, indenter modulus 1141 and material ratio 0.3. Tests that compute an
        // expected modulus feed the same three numbers to a calculator of their own, so both
        // places must change together.
        setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        // Messages are stored rather than shown, which lets a test count them and search their
        // text.
        setReport([this](int aNumber, const std::string& aText) { messages.emplace_back(aNumber, aText); });
        resetCurves();
    }
    // These start values are the opposite of what a load without the keys must set (area on,
    // hardness off, CSM off, high resolution on). MissingKeysGiveTheDefaults therefore notices an
    // option that the load leaves untouched.
    bool area = false, hardness = true, csm = true, highRes = false;
    int optionViewUpdates = 0;
    std::vector<std::pair<int, std::string>> messages;

    bool canChangeCurveUsage() override { return false; }
    TLinePanel getLinePanelTemplate() override
    {
        TLinePanel p;
        p.box = {0, 0, 980, 44};
        return p;
    }
    TLineLabel getNameLabelTemplate() override
    {
        TLineLabel l;
        l.text = "template";
        l.box = {40, 0, 300, 16};
        return l;
    }
    TLineLabel getMLabelTemplate() override { return getNameLabelTemplate(); }
    TLineLabel getCLabelTemplate() override { return getNameLabelTemplate(); }
    void setUseArea(bool aValue) override { area = aValue; }
    void setUseHardness(bool aValue) override { hardness = aValue; }
    void setUseCSMData(bool aValue) override { csm = aValue; }
    bool useExtendedLines() override { return false; }
    void updateCurveOptionsView() override { ++optionViewUpdates; }
    void setHighFieldResolution(bool aValue) override { highRes = aValue; }
    bool useHighFieldResolution() override { return highRes; }
    bool useArea() override { return area; }
    bool useCSMMode() override { return csm; }
};

// The residual stress reference curves page built on it: extended lines,
// position edits, use boxes shown and usable, positions as calotte depths.
class TResidualPage : public TProfilePage {
public:
    bool canChangeCurveUsage() override { return true; }
    bool useExtendedLines() override { return true; }
    bool usePositionEdits() override { return true; }
    bool showUseCheckBoxes() override { return true; }
    // Halving is an arbitrary but visible conversion: a distance of 8 must come back as position
    // 4, so a caller that skips this override is noticed.
    double distanceToPosition(double aDistance) override { return aDistance / 2; }
};

IOrvikIniFilePtr iniOf(const TextList& aLines)
{
    auto ini = createMemoryIniFile();
    ini->setData(aLines);
    return ini;
}

// Makes aSection the active section of the file as a side effect, so a caller that relies on
// another active section has to set it again.
TextList sectionOf(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    return aIni.getSectionValues();
}

// The first curve has points, its own Poisson's ratio of 0.25 and its use flag off. The second has
// just a name and three results, so its ratio, use flag and points come from the defaults. Many
// expected numbers below are read off this list, and a changed value here has to be followed
// there.
const TextList kTwoCurves = {"[profile]",
                             "curveCount=2",
                             "use_Area=0",
                             "use_Hardness=1",
                             "use_csm_data=1",
                             "high_field_res=0",
                             "[pc0]",
                             "pointcount=2",
                             "loadfactor=0",
                             "depthfactor=0",
                             "timefactor=0",
                             "load_value_1=0.5",
                             "load_value_2=1",
                             "depth_value_1=0.01",
                             "depth_value_2=0.02",
                             "time_value_1=0",
                             "time_value_2=1",
                             "filename=first.qvf",
                             "ny=0.25",
                             "usecurve=0",
                             "hardness=12.5",
                             "reduced_e=180",
                             "area=3.5",
                             "[pc1]",
                             "filename=second.qvf",
                             "hardness=9",
                             "reduced_e=150",
                             "area=4"};

TEST(EmodProfileCurves, MissingKeysGiveTheDefaults)
{
    TProfilePage page;
    // The curve count stands in another section on purpose. Reading it from there would give 7
    // curves instead of 0.
    auto ini = iniOf({"[profile]", "[other]", "curveCount=7"});
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    EXPECT_EQ(page.getCurveCount(), 0);
    EXPECT_TRUE(page.area);
    EXPECT_FALSE(page.hardness);
    EXPECT_FALSE(page.csm);
    EXPECT_TRUE(page.highRes);
    EXPECT_EQ(page.optionViewUpdates, 1);

    // A count without any pc0 or pc1 section still makes two lines, each filled with defaults. The
    // names count from zero, so the first is "curve 0", and the ratio is 0.208, not the 0.3 of the
    // modulus inputs.
    auto keyless = iniOf({"[profile]", "curveCount=2"});
    ASSERT_TRUE(page.loadInputs(*keyless, "profile", "pc"));
    ASSERT_EQ(page.getCurveCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(page.getLine(i).nameLabel.text, "curve " + std::to_string(i));
        EXPECT_EQ(page.getPoissonRatioValue(i), 0.208);
        EXPECT_TRUE(page.useCurve(i));
        EXPECT_EQ(page.getHardnessValueInGigaPascal(i), 0);
        EXPECT_EQ(page.getErValueInGigaPascal(i), 0);
        EXPECT_EQ(page.getAreaValueInMicroSquareMeter(i), 0);
        EXPECT_EQ(page.getCurve(i)->getPointCount(), 0);
        EXPECT_TRUE(page.getLine(i).p.visible);
    }
    EXPECT_EQ(page.getUsedIndexes(), (std::vector<int>{0, 1}));
}

TEST(EmodProfileCurves, LinesOfBothLayouts)
{
    TProfilePage plain;
    TResidualPage residual;
    // The cast gives both list entries the same type, which the deduction of the braced list
    // needs. The virtual calls still reach the residual page's overrides.
    for (TProfilePage* page : {&plain, static_cast<TProfilePage*>(&residual)}) {
        auto ini = iniOf(kTwoCurves);
        ASSERT_TRUE(page->loadInputs(*ini, "profile", "pc"));
    }
    const TCurveLine& even = plain.getLine(0);
    EXPECT_EQ(even.p.colour, kLineColourSkyBlue);
    EXPECT_EQ(plain.getLine(1).p.colour, kLineColourWhite);
    // Line tops are the index times the template height, here 1 * 44, and the tag carries the
    // index.
    EXPECT_EQ(plain.getLine(1).p.box.top, 44);
    EXPECT_EQ(plain.getLine(1).p.tag, 1);
    EXPECT_EQ(even.useCB.box, (TLineBox{24, 2, 12, 0}));
    EXPECT_FALSE(even.useCB.visible);
    EXPECT_FALSE(even.useCB.enabled);
    EXPECT_EQ(even.redElabel.box.left, 352);
    EXPECT_EQ(even.hardnessLabel.box, (TLineBox{512, 2, 120, 0}));
    EXPECT_EQ(even.hardnessLabel.text, formatGigaPascalValue(12.5));
    EXPECT_EQ(even.areaLabel.text, formatAreaValue(3.5));
    EXPECT_EQ(even.stiffnessLabel.box, (TLineBox{224, 3, 89, 0}));
    // The plain layout has no position edits at all, so the member tests as false. Code shared by
    // both layouts has to check it before use.
    EXPECT_FALSE(even.xEdit);
    EXPECT_TRUE(even.mLabel.text.empty());

    const TCurveLine& ext = residual.getLine(0);
    EXPECT_TRUE(ext.nameLabel.wordWrap);
    EXPECT_EQ(ext.nameLabel.box.width, 400);
    EXPECT_EQ(ext.nameLabel.box.height, 40);
    EXPECT_EQ(ext.redElabel.box.left, 450);
    EXPECT_EQ(ext.redElabel.text, "red: " + formatGigaPascalValue(180));
    // The extended layout puts the hardness label on a second text row: 100 further right than the
    // plain 512, and at top 22 instead of 2.
    EXPECT_EQ(ext.hardnessLabel.box, (TLineBox{612, 22, 120, 0}));
    EXPECT_EQ(ext.hardnessLabel.text, "H: " + formatGigaPascalValue(12.5));
    EXPECT_EQ(ext.areaLabel.text, "A: " + formatAreaValue(3.5));
    // The expected effective modulus comes from a separate calculator fed with the page's own
    // inputs. The material ratio is the 0.3 of those inputs and not the 0.25 stored for this
    // curve, so the curve's own ratio does not enter this label.
    TReducedEffectiveEmodCalculator calc;
    calc.setIndenterValuesInGPa(0.07, 1141);
    calc.setMaterialNyValue(0.3);
    calc.setReducedEmodInGPa(180);
    EXPECT_EQ(ext.effElabel.text, "eff: " + formatGigaPascalValue(*calc.calcEffectiveEmodInGPa()));
    EXPECT_EQ(ext.matPartLabel.box, (TLineBox{852, 22, 120, 0}));
    ASSERT_TRUE(ext.xEdit && ext.yEdit);
    // The ini text holds no position, so this is the value an edit of curve 0 gets by default.
    EXPECT_EQ(ext.xEdit->valueInMicroMeter, 1.0);
    EXPECT_EQ(ext.yEdit->box, (TLineBox{732, 2, 100, 0}));
    EXPECT_TRUE(ext.useCB.visible && ext.useCB.enabled);

    // One call has to keep three places in step: the edit, the label text and the line data that
    // are saved later.
    residual.setXPosition(1, 12.5);
    EXPECT_EQ(residual.getLine(1).xEdit->valueInMicroMeter, 12.5);
    EXPECT_EQ(residual.getLine(1).xPosLabel.text, "x: " + formatLengthValue(12.5));
    EXPECT_EQ(residual.getLineData(1).getXPosValue(), 12.5);
    // The distance passes through distanceToPosition, so 8 is stored as position 4.
    residual.setDistanceValue(1, 8);
    EXPECT_EQ(residual.getPositionValueInMicroMeter(1), 4);
}

// The file holds an effective modulus in place of a reduced one. The page has to derive the
// reduced value from it, and the label must still read the 100 that was stored. The comparison
// with the separate calculator is exact, so the page has to reach the same double and not just a
// close one.
TEST(EmodProfileCurves, AStoredEffectiveModulusGoesThroughTheCalculator)
{
    TResidualPage page;
    auto ini = iniOf(
        {"[profile]", "curveCount=1", "[pc0]", "red_eff_index=0", "effective_e=100", "effective_unit=1"});
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    TReducedEffectiveEmodCalculator calc;
    calc.setIndenterValuesInGPa(0.07, 1141);
    calc.setMaterialNyValue(0.3);
    calc.setEffectiveEmodInGPa(100);
    EXPECT_EQ(page.getErValueInGigaPascal(0), *calc.calcReducedEmodInGPa());
    EXPECT_EQ(page.getLine(0).effElabel.text, "eff: " + formatGigaPascalValue(100));
}

// Saves from both page kinds and reads each result with the extended page, which shows that the
// two layouts share one file format. Curves are compared point by point in one of their columns.
TEST(EmodProfileCurves, RoundTripOfBothLayouts)
{
    TProfilePage plain;
    TResidualPage residual;
    for (TProfilePage* page : {&plain, static_cast<TProfilePage*>(&residual)}) {
        auto ini = iniOf(kTwoCurves);
        ASSERT_TRUE(page->loadInputs(*ini, "profile", "pc"));
        EXPECT_FALSE(page->area);
        EXPECT_TRUE(page->csm);
        auto saved = createMemoryIniFile();
        page->saveInputs(*saved, "profile", "pc");
        // The list is compared as a whole, so the order of the keys in the saved section counts as
        // well as their values.
        EXPECT_EQ(sectionOf(*saved, "profile"), (TextList{"curveCount=2", "use_csm_data=1", "use_Area=0",
                                                          "use_Hardness=1", "high_field_res=0"}));
        // A fresh page makes sure that the values come from the saved file and not from what an
        // earlier load left behind.
        TResidualPage again;
        ASSERT_TRUE(again.loadInputs(*saved, "profile", "pc"));
        ASSERT_EQ(again.getCurveCount(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(again.getLine(i).nameLabel.text, page->getLine(i).nameLabel.text);
            EXPECT_EQ(again.getPoissonRatioValue(i), page->getPoissonRatioValue(i));
            EXPECT_EQ(again.useCurve(i), page->useCurve(i));
            EXPECT_EQ(again.getHardnessValueInGigaPascal(i), page->getHardnessValueInGigaPascal(i));
            EXPECT_EQ(again.getErValueInGigaPascal(i), page->getErValueInGigaPascal(i));
            EXPECT_EQ(again.getAreaValueInMicroSquareMeter(i), page->getAreaValueInMicroSquareMeter(i));
            ASSERT_EQ(again.getCurve(i)->getPointCount(), page->getCurve(i)->getPointCount());
            for (int j = 0; j < again.getCurve(i)->getPointCount(); ++j)
                EXPECT_EQ(again.getCurve(i)->getValue(j, 1), page->getCurve(i)->getValue(j, 1));
        }
        // Fixed numbers after the comparison of the two pages: without them a value lost in both
        // loads would still compare equal.
        EXPECT_EQ(again.getPoissonRatioValue(0), 0.25);
        EXPECT_FALSE(again.useCurve(0));
        EXPECT_EQ(again.getUsedIndexes(), (std::vector<int>{1}));
    }
}

// A used index counts just the checked curves, so it shifts with each click. At first curve 1
// alone is used and used index 0 gives 150. Once curve 0 is checked, used index 0 means curve 0
// and gives 180. With curve 1 taken off again one entry is left, and used index 1 throws.
TEST(EmodProfileCurves, TheUseBoxRebuildsTheUsedCurvesAtOnce)
{
    TResidualPage page;
    auto ini = iniOf(kTwoCurves);
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    ASSERT_EQ(page.getUsedCurveCount(), 1);
    EXPECT_EQ(page.getUsedErValueInGigaPascal(0), 150);
    page.clickUseCheckBox(0, true);
    EXPECT_EQ(page.getUsedCurveCount(), 2);
    EXPECT_EQ(page.getUsedErValueInGigaPascal(0), 180);
    EXPECT_EQ(page.getUsedPoissonRatioValue(0), 0.25);
    page.clickUseCheckBox(1, false);
    EXPECT_EQ(page.getUsedCurveCount(), 1);
    EXPECT_THROW(page.getUsedErValueInGigaPascal(1), std::out_of_range);
}

// A file with five curve sections is overwritten by a page with three curves. Sections pc3 and pc4
// must go, since they would otherwise stay behind as leftovers of the longer list.
TEST(EmodProfileCurves, ASmallerListRemovesTheSectionsOfTheCurvesBeyondIt)
{
    TProfilePage page;
    TextList five = {"[profile]", "curveCount=5"};
    // Each pass adds two lines, the section heading and one key, so the five sections are not
    // empty.
    for (int i = 0; i < 5; ++i)
        for (const std::string& l : {"[pc" + std::to_string(i) + "]", "filename=c" + std::to_string(i)})
            five.push_back(l);
    // This name begins with the curve prefix but has no number after it. Removing sections by
    // prefix alone would delete it too.
    five.push_back("[pcs]");
    five.push_back("kept=1");
    auto ini = iniOf(five);
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    auto three = iniOf({"[profile]", "curveCount=3"});
    TProfilePage smaller;
    ASSERT_TRUE(smaller.loadInputs(*three, "profile", "pc"));
    // The target is the file with five curves, not the one this page was loaded from.
    smaller.saveInputs(*ini, "profile", "pc");
    const TextList names = ini->getSectionNames();
    for (const char* gone : {"pc3", "pc4"})
        EXPECT_EQ(std::find(names.begin(), names.end(), gone), names.end()) << gone;
    for (const char* kept : {"profile", "pc0", "pc1", "pc2", "pcs"})
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
    // The list's sections are rewritten at the end, in their order.
    EXPECT_EQ(names, (TextList{"pcs", "profile", "pc0", "pc1", "pc2"}));
}

// A page whose option control fails half-way through the save.
class TFailingPage : public TProfilePage {
public:
    // Throws while the save collects the options, at a point where a save that writes as it goes
    // would already have changed the file.
    bool useHighFieldResolution() override { throw std::runtime_error("control gone"); }
};

TEST(EmodProfileCurves, AFailedSaveLeavesTheFileAsItWas)
{
    auto ini = iniOf(kTwoCurves);
    // A copy of all lines, so that the comparison after the exception covers the order and every
    // key, not just the profile section.
    const TextList before = ini->getData();
    TFailingPage page;
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    EXPECT_THROW(page.saveInputs(*ini, "profile", "pc"), std::runtime_error);
    EXPECT_EQ(ini->getData(), before);
}

// Each case loads a good list first and then a bad one into the same page. The second load must
// return false, report once with the offending key and value in the text, and leave names and
// results of the good list in place. A load therefore has to read everything before it replaces
// anything.
TEST(EmodProfileCurves, BadInputGivesOneMessageAndKeepsTheList)
{
    // Both huge counts fit a 32-bit int, whose maximum is 2147483647, so they are readable numbers
    // that fail on range alone. Fifty announced points with a single pair of values fail as
    // unreadable instead. In the last case the error sits in the second curve, and the message has
    // to name its section.
    const struct {
        TextList lines;
        int number;
        const char* shown;
    } cases[] = {
        {{"[profile]", "curveCount=2000000000"}, kMsgProfileCountOutOfRange, "curveCount=2000000000"},
        {{"[profile]", "curveCount=1", "[pc0]", "pointcount=50", "load_value_1=1", "depth_value_1=1"},
         kMsgProfileInputsNotReadable,
         "pointcount=50"},
        {{"[profile]", "curveCount=1", "[pc0]", "pointcount=900000000"},
         kMsgProfileCountOutOfRange,
         "pointcount=900000000"},
        {{"[profile]", "curveCount=2", "[pc1]", "ny=abc"}, kMsgProfileInputsNotReadable, "[pc1] ny=abc"},
    };
    for (const auto& c : cases) {
        TProfilePage page;
        auto good = iniOf(kTwoCurves);
        ASSERT_TRUE(page.loadInputs(*good, "profile", "pc"));
        auto bad = iniOf(c.lines);
        EXPECT_FALSE(page.loadInputs(*bad, "profile", "pc")) << c.shown;
        ASSERT_EQ(page.messages.size(), 1u) << c.shown;
        EXPECT_EQ(page.messages[0].first, c.number) << c.shown;
        EXPECT_NE(page.messages[0].second.find(c.shown), std::string::npos) << page.messages[0].second;
        ASSERT_EQ(page.getCurveCount(), 2);
        EXPECT_EQ(page.getLine(1).nameLabel.text, "second.qvf");
        EXPECT_EQ(page.getErValueInGigaPascal(0), 180);
        EXPECT_EQ(page.getSection(), "profile");
    }
}

TEST(EmodProfileCurves, TheProjectRouteCarriesEachCurvesPoissonRatio)
{
    // The project control is shared beyond this test, so the test installs its own and sets it
    // back to null at the end.
    setProjectControl(std::make_shared<TProjectControl>(3, nullptr));
    TResidualPage page;
    auto ini = iniOf(kTwoCurves);
    ASSERT_TRUE(page.loadInputs(*ini, "profile", "pc"));
    // Two ways to the same position: 3 is set directly for curve 0, while the distance of 6 for
    // curve 1 is halved to 3. Both must survive the way through the project.
    page.setXPosition(0, 3);
    page.setDistanceValue(1, 6);
    page.saveData2Project();
    const auto stored = getActualProject()->getEmodProfileInputs();
    ASSERT_TRUE(stored && stored->dataWasSet());
    EXPECT_TRUE(stored->getCsmModeValue());
    EXPECT_FALSE(stored->getUseAreaValue());
    EXPECT_EQ(stored->getLIneData(0).getNyValue(), 0.25);

    // A second page reads the project, so nothing can be left over from the page that saved it.
    TResidualPage fromProject;
    fromProject.loadDataFromProject();
    ASSERT_EQ(fromProject.getCurveCount(), 2);
    EXPECT_EQ(fromProject.getPoissonRatioValue(0), 0.25);
    EXPECT_EQ(fromProject.getPoissonRatioValue(1), 0.208);
    EXPECT_EQ(fromProject.getLine(0).nameLabel.text, "first.qvf");
    EXPECT_EQ(fromProject.getLine(0).xEdit->valueInMicroMeter, 3);
    EXPECT_EQ(fromProject.getPositionValueInMicroMeter(1), 3);
    EXPECT_EQ(fromProject.getCurve(0)->getPointCount(), 2);
    // The page must hold a curve object of its own. With a shared one, a change on the page would
    // alter the stored project data.
    EXPECT_NE(fromProject.getCurve(0), stored->getLIneData(0).getCurve());
    EXPECT_EQ(fromProject.getUsedIndexes(), (std::vector<int>{1}));

    // Profile inputs without Poisson's ratios, as older projects hold them.
    auto old = std::make_shared<TProfileCompleteData>();
    // One line without any values set. The ratio then reads 0.2, which differs from the 0.208 that
    // a missing ini key gives, so the two defaults must not be merged.
    old->setCurveCount(1);
    getActualProject()->setEmodProfileInputs(old);
    fromProject.loadDataFromProject();
    EXPECT_EQ(fromProject.getPoissonRatioValue(0), 0.2);
    setProjectControl(nullptr);
}

} // namespace
} // namespace lamivex

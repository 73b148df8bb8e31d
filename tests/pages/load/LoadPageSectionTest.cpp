#include "pages/load/LoadPageSection.h"
#include "LoadPageTestSupport.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "data/curves/CurveDialogs.h"
#include "data/curves/NullCurveDialogs.h"
#include "pages/load/LoadPage.h"
#include "pages/load/MeasuredCurve.h"
#include "support/ForwardingIni.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::RecordErrors;
using test::sectionIni;

// An ini that refuses one key: a write failing in the middle of the section.
class FailingIni : public test::ForwardingIni {
public:
    FailingIni(IOrvikIniFilePtr aInner, std::string aKey)
        : ForwardingIni(std::move(aInner)), fKey(std::move(aKey))
    {
    }
    void writeIntegerValue(const std::string& k, int v) override
    {
        check(k);
        ForwardingIni::writeIntegerValue(k, v);
    }
    void writeDoubleValue(const std::string& k, double v) override
    {
        check(k);
        ForwardingIni::writeDoubleValue(k, v);
    }
    void writeStringValue(const std::string& k, const std::string& v) override
    {
        check(k);
        ForwardingIni::writeStringValue(k, v);
    }
    void writeBooleanValue(const std::string& k, bool v) override
    {
        check(k);
        ForwardingIni::writeBooleanValue(k, v);
    }

private:
    void check(const std::string& aKey) const
    {
        if (aKey == fKey)
            throw IniFileError("disk full");
    }
    std::string fKey;
};

TextList keysOf(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("indenter");
    return aIni.getSectionKeys();
}

struct LoadPageSection : ::testing::Test {
    LoadPageSection() { initPublicValues(3); }
    RecordErrors errors;
    TLoadPage page{TLoadPageEnvironment{}};
};

// The section in its order: material line, shape, the logic's curve keys,
// force and coefficients, the logic's fit keys, creep and lateral keys; an
// earlier key is gone and the select boxes follow the section.
TEST_F(LoadPageSection, KeysInTheirOrderAndTheOlderSchemesBeside)
{
    TLoadPageFormState& s = page.form().state();
    s.d[0] = "0.02";
    s.n = "0";
    s.force = "2.5";
    auto ini = sectionIni({"stale=1", "loadcombobox=7", "indkindcombobox=2"});
    ASSERT_TRUE(page.saveInputs(*ini));
    EXPECT_TRUE(errors.numbers.empty());
    const TextList keys = keysOf(*ini);
    const auto at = [&](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) - keys.begin();
    };
    EXPECT_EQ(keys.front(), "indenter_matname");
    const std::vector<std::string> order{"indenter_matname",
                                         "indenter_E",
                                         "indenter_r",
                                         "indenter_n",
                                         "effective_ny",
                                         "EKin",
                                         "h_expo",
                                         "dataFile",
                                         "newtonExp",
                                         "f",
                                         "a",
                                         "aAHindex",
                                         "h0up",
                                         "d6pos",
                                         "h0",
                                         "d0_new",
                                         "d6_new",
                                         "d0",
                                         "d6",
                                         "c0",
                                         "c6",
                                         "roughness_hs",
                                         "use_friction",
                                         "last_fit_m",
                                         "curveWasFitted",
                                         "creep_mode",
                                         "lateralanimationsteps",
                                         "lateralcalibrationdata",
                                         "lateralloadmethod",
                                         "usercreepend",
                                         "loadcombobox_unique"};
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
    for (const char* gone : {"stale", "loadcombobox", "indkindcombobox", "indenter_m"})
        EXPECT_FALSE(ini->valueExists(gone)) << gone;
    EXPECT_EQ(ini->readStringValue("d0_new", ""), "0.02");
    EXPECT_EQ(ini->readStringValue("d0", ""), "50");
    EXPECT_EQ(ini->readStringValue("d2", ""), "inf");
    EXPECT_EQ(ini->readStringValue("indenter_e_unit", ""), "1");
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("f", 0), 2.5);
}

// Saved, loaded into another page and saved again: the typed values stay,
// and from the first reload on (which completes area and hardness from a)
// the section is the same key by key.
TEST_F(LoadPageSection, RoundTripKeepsEveryKey)
{
    TLoadPageFormState& s = page.form().state();
    s.r = {"12.5", 3};
    s.alpha = "68";
    s.d[1] = "0.5";
    s.n = "3";
    s.force = "0.01";
    s.contactRadius = {"731", 3};
    s.c0 = 1.5;
    s.lateralLoadPosition = 55;
    const auto reload = [](IOrvikIniFile& aSource) {
        TLoadPage other{TLoadPageEnvironment{}};
        other.loadSelectBoxIndexes(aSource);
        other.loadInputs(aSource);
        auto result = sectionIni({});
        EXPECT_TRUE(other.saveInputs(*result));
        result->setActiveSection("indenter");
        return result;
    };
    auto first = sectionIni({});
    ASSERT_TRUE(page.saveInputs(*first));
    auto second = reload(*first);
    auto third = reload(*second);
    EXPECT_EQ(second->getSectionValues(), third->getSectionValues());
    for (const char* key : {"indenter_r", "indenter_r_unit", "indenter_alpha", "d2_new", "d2", "c0", "f", "a",
                            "lateralloadpos", "indenter_m", "loadcombobox_unique"})
        EXPECT_EQ(strToFloatAnySeparator(first->readStringValue(key, "-")),
                  strToFloatAnySeparator(second->readStringValue(key, "+")))
            << key;
    EXPECT_NEAR(first->readDoubleValue("indenter_m", 0), 4.0 / 3, 1e-15);
    EXPECT_TRUE(errors.numbers.empty());
}

// A write failing in the middle of the section: 362 with the error's text,
// the old section whole, no select-box keys after it.
TEST_F(LoadPageSection, FailedWriteKeepsTheOldSection)
{
    auto inner = sectionIni({"f=7", "keep=1"});
    FailingIni ini(inner, "f");
    const TextList before = inner->getData();
    EXPECT_FALSE(page.saveInputs(ini));
    EXPECT_EQ(errors.numbers, std::vector<int>{362});
    EXPECT_EQ(errors.texts.front(), "disk full");
    EXPECT_EQ(inner->getData(), before);
}

// The calibration data: only a ".qvcal" is copied, beside the project under
// the project's name; an existing other file is never overwritten; a refusal
// reports 3359 and names no file.
TEST_F(LoadPageSection, CalibrationCopyBesideTheProject)
{
    test::TempDir dir;
    fs::create_directory(dir / "old");
    fs::create_directory(dir / "new");
    test::writeFileBytes(dir / "old" / "cal.qvcal", "calibration");
    test::writeFileBytes(dir / "old" / "cal.csv", "x");
    test::writeFileBytes(dir / "new" / "p.csv", "project csv");
    const std::string oldProject = (dir / "old" / "p.qvp").string();
    const std::string newProject = (dir / "new" / "p.qvp").string();
    const auto loadWith = [&](const std::string& aName) {
        auto source = sectionIni({"lateralcalibrationdata=" + aName}, "indenter", oldProject);
        page.loadInputs(*source);
    };

    loadWith("cal.csv");
    auto target = sectionIni({}, "indenter", newProject);
    ASSERT_TRUE(page.saveInputs(*target));
    EXPECT_EQ(errors.numbers, std::vector<int>{3359});
    EXPECT_FALSE(target->valueExists("lateralcalibrationdata"));
    EXPECT_EQ(test::readFileBytes(dir / "new" / "p.csv"), "project csv");
    EXPECT_FALSE(fs::exists(dir / "new" / "p.qvcal"));

    errors.numbers.clear();
    loadWith("cal.qvcal");
    ASSERT_TRUE(page.saveInputs(*target));
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_EQ(target->readStringValue("lateralcalibrationdata", ""), "p.qvcal");
    EXPECT_EQ(test::readFileBytes(dir / "new" / "p.qvcal"), "calibration");

    // A second save finds a different file of that name and keeps it.
    test::writeFileBytes(dir / "new" / "p.qvcal", "other");
    ASSERT_TRUE(page.saveInputs(*target));
    EXPECT_EQ(errors.numbers, std::vector<int>{3359});
    EXPECT_FALSE(target->valueExists("lateralcalibrationdata"));
    EXPECT_EQ(test::readFileBytes(dir / "new" / "p.qvcal"), "other");

    // Saved where the file is: it is its own copy.
    errors.numbers.clear();
    test::writeFileBytes(dir / "old" / "p.qvcal", "own");
    loadWith("p.qvcal");
    auto same = sectionIni({}, "indenter", oldProject);
    ASSERT_TRUE(page.saveInputs(*same));
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_EQ(same->readStringValue("lateralcalibrationdata", ""), "p.qvcal");
    EXPECT_EQ(test::readFileBytes(dir / "old" / "p.qvcal"), "own");
}

// copyInputs: the values, the method with the select boxes, and the trial
// points only from a fitted source (no more than its fit points).
TEST_F(LoadPageSection, CopyInputsFromAnotherPage)
{
    TLoadPage source{TLoadPageEnvironment{}};
    source.logic().selectFitCurveView();
    TLoadPageFormState& from = source.form().state();
    from.r = {"7", 2};
    from.force = "3";
    from.b = "x";
    from.n = "4";
    from.d[2] = "0.25";
    from.fitPoints = 2;
    from.normalLower = 10;

    page.logic().selectDefineStressView();
    TLoadPageFormState& s = page.form().state();
    s.tryGraph = {{1, 2, 3}};
    page.copyInputs(source, true);
    EXPECT_TRUE(page.logic().isFitCurve());
    EXPECT_EQ(s.r.text, "7");
    EXPECT_EQ(s.force, "3");
    EXPECT_EQ(s.b, "1");
    EXPECT_EQ(s.n, "4");
    EXPECT_EQ(s.d[2], "0.25");
    EXPECT_EQ(s.normalLower, 10);
    // An unfitted source keeps the page's trial points.
    ASSERT_EQ(s.tryGraph.size(), 1u);
    EXPECT_EQ(s.tryGraph[0].time, 3);

    from.tryGraph = {{0.1, 1, 5}, {0.2, 2, 6}, {0.3, 3, 7}};
    page.copyInputs(source, false);
    ASSERT_EQ(s.tryGraph.size(), 2u);
    EXPECT_EQ(s.tryGraph[1].depth, 0.2);
    EXPECT_EQ(s.tryGraph[1].time, 0);
}

// The measured curve a project names: a ".qvf" beside it loads; a missing
// file and one cut off in its "data" section give one 336 each, an empty
// curve, and no file is written.
TEST_F(LoadPageSection, MeasuredCurveOfTheProject)
{
    test::TempDir dir;
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({0, 5, 10, 5, 0}, {0, 1, 2, 1.8, 1.6}, {0, 1, 2, 3, 4}, -3, -3, 0);
    ASSERT_TRUE(saveCurveAsQvf(curve, (dir / "meas.qvf").string(), false, true));
    const std::string project = (dir / "p.qvp").string();
    const auto load = [&](const std::string& aCurveFile) {
        auto ini = sectionIni({"curveFile=" + aCurveFile}, "indenter", project);
        page.loadInputs(*ini);
    };
    load("meas.qvf");
    EXPECT_TRUE(errors.numbers.empty());
    ASSERT_FALSE(page.logic().isEmptyInputGraph());
    EXPECT_EQ(page.logic().measuredCurve().curve().getPointCount(), 5);
    // Embedded in the project it comes back from the project's own sections.
    auto embedded = sectionIni({}, "indenter", (dir / "e.qvp").string());
    ASSERT_TRUE(page.saveLoadPageParameters(*embedded));
    EXPECT_EQ(embedded->readStringValue("curveFile", ""), kCurveInThisFile);
    TLoadPage other{TLoadPageEnvironment{}};
    other.loadInputs(*embedded);
    EXPECT_EQ(other.logic().measuredCurve().curve().getPointCount(), 5);

    const auto filesIn = [&] {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
            ++n;
        return n;
    };
    load("missing.qvf");
    EXPECT_EQ(errors.numbers, std::vector<int>{336});
    EXPECT_TRUE(page.logic().isEmptyInputGraph());
    EXPECT_EQ(filesIn(), 1);

    std::string text = test::readFileBytes(dir / "meas.qvf");
    const auto data = text.find("[data]");
    ASSERT_NE(data, std::string::npos);
    const std::string cut = text.substr(0, text.find('\n', text.find('\n', data + 1) + 1));
    test::writeFileBytes(dir / "cut.qvf", cut);
    errors.numbers.clear();
    load("cut.qvf");
    EXPECT_EQ(errors.numbers, std::vector<int>{336});
    EXPECT_TRUE(page.logic().isEmptyInputGraph());
    EXPECT_EQ(test::readFileBytes(dir / "cut.qvf"), cut);
    EXPECT_EQ(filesIn(), 2);
}

// An instrument's table: a header, then time (s), depth (nm) and load (mN);
// loading up to 500 nm and 20 mN, unloading to 200 nm.
std::string measurementTable()
{
    std::string text = "Indentation export\nTime [s]\tDepth [nm]\tLoad [mN]\n";
    for (int i = 0; i <= 20; ++i) {
        const double h = i <= 10 ? 50.0 * i : 500.0 - 30.0 * (i - 10);
        const double f = i <= 10 ? 0.2 * i * i : 20.0 - 2.0 * (i - 10);
        text +=
            formatFloatGeneral(0.5 * i) + "\t" + formatFloatGeneral(h) + "\t" + formatFloatGeneral(f) + "\n";
    }
    return text;
}

int filesIn(const fs::path& aDir)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(aDir))
        ++n;
    return n;
}

void expectTheTable(const ILoadDepthTimeCurve& aCurve)
{
    // The zero point at the start is dropped as the curve is prepared.
    ASSERT_EQ(aCurve.getPointCount(), 20);
    EXPECT_NEAR(aCurve.getMaxLoadInNewton(), 0.02, 1e-15);
    EXPECT_NEAR(aCurve.getMaxDepthInMicroMeter(), 0.5, 1e-15);
    EXPECT_NEAR(aCurve.getDepthValueInMicroMeter(19), 0.2, 1e-15);
    EXPECT_DOUBLE_EQ(aCurve.getTimeValueInSeconds(19), 10);
}

// A measurement table the project names loads beside the project, in the
// page's stored units and the project's stored columns, without a dialog
// and without writing a file; a missing or unreadable table gives one
// numbered message and an empty curve.
TEST_F(LoadPageSection, MeasurementTableOfTheProject)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "meas.txt", measurementTable());
    test::writeFileBytes(dir / "words.txt", "no numbers\nin this file\n");
    test::writeFileBytes(dir / "empty.txt", "");
    const auto load = [&](const std::string& aName, const std::string& aForceUnit = "-3") {
        auto ini = createMemoryIniFile();
        ini->setData({"[setting]", "timecolumn=0", "depthcolumn=1", "loadcolumn=2", "[indenter]",
                      "curveFile=" + aName, "dataFile=" + aName, "fForceSpinsave=" + aForceUnit,
                      "fHeightSpinsave=-3"});
        ini->renameFile((dir / "p.qvp").string());
        errors.numbers.clear();
        page.loadInputs(*ini);
    };
    load("meas.txt");
    EXPECT_TRUE(errors.numbers.empty());
    expectTheTable(page.logic().measuredCurve().curve());
    EXPECT_EQ(filesIn(dir.path()), 3);

    struct Case {
        const char* name;
        const char* forceUnit;
        int message;
    };
    for (const Case& c : {Case{"missing.txt", "-3", 336}, Case{"words.txt", "-3", 133},
                          Case{"empty.txt", "-3", 133}, Case{"meas.txt", "999", 336}}) {
        load(c.name, c.forceUnit);
        EXPECT_EQ(errors.numbers, std::vector<int>{c.message}) << c.name;
        EXPECT_TRUE(page.logic().isEmptyInputGraph()) << c.name;
        EXPECT_EQ(filesIn(dir.path()), 3) << c.name;
    }
}

// A page that takes the tables another page of the same project load has
// read gets that page's curve as its own copy, and reads the table itself
// when it differs: other units, a file changed on disk, a curve replaced.
TEST_F(LoadPageSection, MeasurementTableReadByAnotherPage)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "meas.txt", measurementTable());
    const auto load = [&](TLoadPage& aPage, const std::string& aForceUnit) {
        auto ini = createMemoryIniFile();
        ini->setData({"[setting]", "timecolumn=0", "depthcolumn=1", "loadcolumn=2", "[indenter]",
                      "curveFile=meas.txt", "fForceSpinsave=" + aForceUnit, "fHeightSpinsave=-3"});
        ini->renameFile((dir / "p.qvp").string());
        aPage.loadInputs(*ini);
    };
    TLoadPage other{TLoadPageEnvironment{}};
    other.logic().takeTablesReadBy(&page.logic());
    load(page, "-3");
    load(other, "-3");
    EXPECT_TRUE(errors.numbers.empty());
    expectTheTable(other.logic().measuredCurve().curve());
    EXPECT_NE(&other.logic().measuredCurve().curve(), &page.logic().measuredCurve().curve());

    // Other units: the load in uN reads a thousandth of the mN one.
    load(other, "-6");
    EXPECT_NEAR(other.logic().measuredCurve().curve().getMaxLoadInNewton(), 0.02e-3, 1e-18);
    // The file changed on disk since the other page read it.
    test::writeFileBytes(dir / "meas.txt", "Time [s]\tDepth [nm]\tLoad [mN]\n1\t10\t1\n2\t20\t4\n");
    load(other, "-3");
    EXPECT_EQ(other.logic().measuredCurve().curve().getPointCount(), 2);
    // The first page's curve cleared since its read.
    test::writeFileBytes(dir / "meas.txt", measurementTable());
    load(page, "-3");
    page.logic().clearMeasuredCurve();
    load(other, "-3");
    expectTheTable(other.logic().measuredCurve().curve());
    EXPECT_TRUE(errors.numbers.empty());
}

// "load curve", "save curve" and "clear curve": a table read through the
// column and unit choices, a curve file read whole; a cancelled or refused
// file keeps the page's curve; a save never replaces a file unasked.
TEST_F(LoadPageSection, CurveCommandsLoadSaveAndClear)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "meas.txt", measurementTable());
    TDimensionsModel units;
    units.selectItem(TCurveQuantity::force, 2);
    units.selectItem(TCurveQuantity::depth, 3);
    units.selectItem(TCurveQuantity::time, 0);
    TColumnDialogModel columns;
    columns.selectItem(TCurveQuantity::time, 0);
    columns.selectItem(TCurveQuantity::depth, 1);
    columns.selectItem(TCurveQuantity::force, 2);
    const IMultiCurveDlgPtr multi = createNullMultiCurveDlg();
    int asked = 0;
    const auto import = [&](TQVCurve& aCurve, const std::string& aFile) {
        ++asked;
        return aCurve.loadValuesFromFile(aFile, true, units, columns, nullptr, *multi, nullptr, true);
    };
    TLoadPageLogic& logic = page.logic();
    const std::string table = (dir / "meas.txt").string();
    TLoadPageFormState& s = page.form().state();
    s.normalLower = 30;
    s.normalUpper = 90;
    ASSERT_TRUE(logic.loadCurveFromFile(table, import));
    // The force is the largest load; the fit range starts at the last
    // point's share of it (none: 1 %) and ends at 100 %.
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(s.force), 0.02);
    EXPECT_EQ(s.normalLower, 1);
    EXPECT_EQ(s.normalUpper, 100);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(errors.numbers.empty());
    expectTheTable(logic.measuredCurve().curve());
    EXPECT_EQ(logic.getCurveFileName(), table);
    EXPECT_EQ(page.form().state().fileNameLabel, table);
    EXPECT_EQ(logic.getfspinsave(), -3);
    EXPECT_EQ(logic.gethspinsave(), -3);
    EXPECT_EQ(filesIn(dir.path()), 1);

    // Saved as a curve file and as a text table, then the curve file read back whole.
    const std::string qvf = (dir / "copy.qvf").string();
    ASSERT_TRUE(logic.saveActualCurve(qvf, false));
    ASSERT_TRUE(logic.saveActualCurve((dir / "copy.txt").string(), false));
    EXPECT_NE(test::readFileBytes(dir / "copy.txt").find("\t"), std::string::npos);
    const std::string saved = test::readFileBytes(dir / "copy.qvf");
    EXPECT_FALSE(logic.saveActualCurve(qvf, false));
    EXPECT_EQ(errors.numbers, std::vector<int>{3357});
    EXPECT_EQ(test::readFileBytes(dir / "copy.qvf"), saved);
    // A folder that cannot be written: one message each, nothing written.
    test::writeFileBytes(dir / "plain", "x");
    errors.numbers.clear();
    EXPECT_FALSE(logic.saveActualCurve((dir / "plain" / "c.qvf").string(), true));
    EXPECT_FALSE(logic.saveActualCurve((dir / "plain" / "c.txt").string(), true));
    EXPECT_EQ(errors.numbers, (std::vector<int>{3358, 117}));
    EXPECT_EQ(test::readFileBytes(dir / "plain"), "x");
    logic.clearCurve();
    EXPECT_TRUE(logic.isEmptyInputGraph());
    EXPECT_TRUE(logic.getCurveFileName().empty());
    EXPECT_FALSE(logic.saveActualCurve((dir / "none.qvf").string(), true));
    ASSERT_TRUE(logic.loadCurveFromFile(qvf, nullptr));
    EXPECT_EQ(asked, 1);
    expectTheTable(logic.measuredCurve().curve());

    // A cancelled choice, a missing curve file and a table without numbers
    // keep the curve.
    errors.numbers.clear();
    EXPECT_FALSE(logic.loadCurveFromFile(table, [](TQVCurve&, const std::string&) { return false; }));
    EXPECT_TRUE(errors.numbers.empty());
    test::writeFileBytes(dir / "words.txt", "no numbers\n");
    EXPECT_FALSE(logic.loadCurveFromFile((dir / "words.txt").string(), import));
    EXPECT_FALSE(logic.loadCurveFromFile((dir / "gone.qvf").string(), import));
    EXPECT_EQ(errors.numbers, (std::vector<int>{133, 131}));
    expectTheTable(logic.measuredCurve().curve());
    EXPECT_EQ(logic.getCurveFileName(), qvf);
}

} // namespace
} // namespace lamivex

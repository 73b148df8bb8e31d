#include "pages/load/LoadPageSection.h"
#include "LoadPageTestSupport.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "pages/load/LoadPage.h"
#include "pages/load/MeasuredCurve.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::RecordErrors;
using test::sectionIni;

// An ini that refuses one key: a write failing in the middle of the section.
class FailingIni : public IOrvikIniFile {
public:
    FailingIni(IOrvikIniFilePtr aInner, std::string aKey) : fInner(std::move(aInner)), fKey(std::move(aKey))
    {
    }
    std::string readStringValue(const std::string& k, const std::string& d) const override
    {
        return fInner->readStringValue(k, d);
    }
    int readIntegerValue(const std::string& k, int d) const override
    {
        return fInner->readIntegerValue(k, d);
    }
    double readDoubleValue(const std::string& k, double d) const override
    {
        return fInner->readDoubleValue(k, d);
    }
    bool readBooleanValue(const std::string& k, bool d) const override
    {
        return fInner->readBooleanValue(k, d);
    }
    TextList getSectionValues() const override { return fInner->getSectionValues(); }
    bool sectionExists() const override { return fInner->sectionExists(); }
    std::string getFileName() const override { return fInner->getFileName(); }
    bool valueExists(const std::string& k) const override { return fInner->valueExists(k); }
    TextList getData() const override { return fInner->getData(); }
    TextList getSectionNames() const override { return fInner->getSectionNames(); }
    TextList getSectionKeys() const override { return fInner->getSectionKeys(); }
    void setActiveSection(const std::string& s) override { fInner->setActiveSection(s); }
    std::string getActiveSection() const override { return fInner->getActiveSection(); }
    void setData(const TextList& d) override { fInner->setData(d); }
    void deleteKey(const std::string& k) override { fInner->deleteKey(k); }
    void freeFile() override { fInner->freeFile(); }
    void write2Disk() override { fInner->write2Disk(); }
    void deleteSection() override { fInner->deleteSection(); }
    void createBackup(const std::string& e) override { fInner->createBackup(e); }
    void writeIntegerValue(const std::string& k, int v) override
    {
        check(k);
        fInner->writeIntegerValue(k, v);
    }
    void writeDoubleValue(const std::string& k, double v) override
    {
        check(k);
        fInner->writeDoubleValue(k, v);
    }
    void writeStringValue(const std::string& k, const std::string& v) override
    {
        check(k);
        fInner->writeStringValue(k, v);
    }
    void writeBooleanValue(const std::string& k, bool v) override
    {
        check(k);
        fInner->writeBooleanValue(k, v);
    }
    void createFile(const std::string& f) override { fInner->createFile(f); }
    void setDataInterceptor(std::shared_ptr<IProjectDataInterceptor> i) override
    {
        fInner->setDataInterceptor(std::move(i));
    }
    void renameFile(const std::string& f) override { fInner->renameFile(f); }

private:
    void check(const std::string& aKey) const
    {
        if (aKey == fKey)
            throw IniFileError("disk full");
    }
    IOrvikIniFilePtr fInner;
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

} // namespace
} // namespace lamivex

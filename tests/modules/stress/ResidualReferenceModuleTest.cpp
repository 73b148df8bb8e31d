/*
 * Drives the residual stress reference module without a window, through callbacks that record its
 * guides and mode and supply the project file. The tests follow the page flow and its buttons,
 * then read a small project on opening and write it back, and finally save and reload one field
 * file per curve. Project files are written by hand, so each test controls which sections and data
 * files exist. Load and save errors arrive over the shared message bus, so RecordErrors has to be
 * created before the call it watches.
 */
#include "modules/stress/ResidualReferenceModule.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/stress/ResidualProjectData.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace lamivex;

namespace {

// The callbacks capture this, so a Module must stay where it was built and not be copied. The
// recorded members come before module, so they exist when its initialiser runs and outlive it.
struct Module {
    std::vector<std::pair<int, std::string>> guides;
    std::string projectFile;
    int mode = 0;
    TResidualStressReferenceModule module{[this] {
        TResidualModuleEnvironment env;
        env.sendGuide = [this](const std::string& aText, int aId) { guides.emplace_back(aId, aText); };
        // Read anew at each call, so a test can set projectFile after construction and open the
        // module again.
        env.currentProjectFile = [this] { return projectFile; };
        env.setModuleMode = [this](int aId) { mode = aId; };
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        return env;
    }()};
    Module() { module.createModule(TInitModule(nullptr, nullptr, nullptr)); }
};

TEST(ResidualReferenceModule, PageButtonsGuidesAndFlow)
{
    Module m;
    auto& mod = m.module;
    EXPECT_TRUE(mod.buttons().materialEnabled);
    EXPECT_FALSE(mod.buttons().curvesEnabled);
    EXPECT_FALSE(mod.buttons().loadEnabled);
    mod.openModule(nullptr, false);
    EXPECT_EQ(m.mode, 24);
    EXPECT_EQ(mod.shownTab(), TResidualTab::material);
    ASSERT_EQ(m.guides.size(), 1u);
    EXPECT_EQ(m.guides[0].first, 23);
    EXPECT_EQ(m.guides[0].second, "Look at material structure and proceed by clicking \"curves\".");

    // The material page hands on to the curves page.
    mod.getFlowHandler()->selectPageAfterMaterialPage(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::curves);
    EXPECT_TRUE(mod.buttons().curvesEnabled);
    mod.clickCurvesButton();
    // The hand-over to the curves page and the click together add exactly one guide to the one
    // sent on opening.
    ASSERT_EQ(m.guides.size(), 2u);
    EXPECT_EQ(m.guides[1].first, 28);
    EXPECT_NE(m.guides[1].second.find("\"calotte options\""), std::string::npos);

    // The curves page belongs to this module: with calotte, its options.
    auto& curves = mod.curvesPage();
    EXPECT_TRUE(curves.withCalotte());
    // Compares addresses: the curves page must work on the module's own options object, so a
    // change made in one place is seen in the other.
    EXPECT_EQ(curves.getCalotteOptions(), &mod.calotteOptions());
    EXPECT_EQ(mod.calotteOptions().getSection(), "ref calotte options");
    mod.clickLoadPageButtonWithSender(nullptr);
    EXPECT_EQ(mod.shownTab(), TResidualTab::load);
    EXPECT_TRUE(mod.buttons().loadEnabled);
    // A newly loaded curve takes back the progress made so far, so the load button enabled just
    // above is switched off again.
    mod.resetAfterNewCurveWasLoaded();
    EXPECT_FALSE(mod.buttons().loadEnabled);
}

TEST(ResidualReferenceModule, ReadsTheOpenProjectWhenItOpens)
{
    test::TempDir dir;
    Module m;
    // no project, or one without the module's section: nothing is read
    m.module.openModule(nullptr, false);
    // projectFile is still empty at this point, so opening has nothing to read.
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    m.projectFile = (dir / "p.qvp").string();
    test::writeFileBytes(m.projectFile, "[general]\nprojecttype=15\n");
    // Opening the same module again reads the project again; this file exists but has no section
    // for the module, so the curve count stays at zero and the curves button stays off.
    m.module.openModule(nullptr, false);
    EXPECT_EQ(m.module.curvesPage().getCurveCount(), 0);
    EXPECT_FALSE(m.module.buttons().curvesEnabled);

    test::writeFileBytes(m.projectFile,
                         "[residreference]\ncurveCount=2\nref_data_idx=1\npos_x_0=-100\n[residrefcurves0]\n"
                         "filename=a\nreduced_e=100\n[residrefcurves1]\nfilename=b\nreduced_e=90\n"
                         "[ref calotte options]\nball=60000\ncrater=600\n");
    m.module.openModule(nullptr, false);
    auto& curves = m.module.curvesPage();
    ASSERT_EQ(curves.getCurveCount(), 2);
    EXPECT_TRUE(m.module.buttons().curvesEnabled);
    // The index counts from 0, like the section names, so 1 means the second curve, "b".
    EXPECT_EQ(curves.getReferenceIndex(), 1);
    // The file stores four times the radius: ball 60000 gives 15000. In the same way crater 600
    // gives a rim at 150, and 150 - 100 leaves the 50 checked next.
    EXPECT_EQ(m.module.calotteOptions().getBallRadiusInMicroMeter(), 15000);
    // the centre stays at (0, 0): x = -100 lies 50 µm inside the rim
    EXPECT_NEAR(curves.getLine(0).distanceEdit->valueInMicroMeter, 50, 1e-9);

    // a save writes the same keys back
    auto ini = createMemoryIniFile();
    // Saves into memory, so the keys can be read back without touching the project on disk.
    m.module.saveInputs(*ini);
    ini->setActiveSection("residreference");
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", 0), 1);
    EXPECT_EQ(ini->readDoubleValue("pos_x_0", 0), -100);
    ini->setActiveSection("ref calotte options");
    // The value is written back in the file's scale, not as the radius; otherwise each load and
    // save would shrink it.
    EXPECT_EQ(ini->readDoubleValue("crater", 0), 600);
}

// The handler captures this, so the object must not be copied or moved while it is subscribed.
class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    // Declared last and therefore destroyed first, before the vectors that its handler appends to.
    ScopedSubscription fSub;
};

// A field on a 3 x 2 x 2 grid whose values name it.
std::unique_ptr<TQVFieldWithFileAcces> markedField(double aMark)
{
    auto f = std::make_unique<TQVFieldWithFileAcces>();
    // The three axes are set before initField, which must return 0 before values are stored.
    f->setXSettings(-1, 1, 3);
    f->setYSettings(0, 1, 2);
    f->setZSettings(0, 2, 2);
    EXPECT_EQ(f->initField(0), 0);
    // Each value carries the mark plus its position: mark 2 at x = 1 and c = 1 gives 2.11. Only
    // one row along x is filled, which is enough to tell the fields apart.
    for (int x = 1; x <= 3; ++x)
        for (int c = 1; c <= 3; ++c)
            f->setValue(x, 2, 1, 0, c, aMark + 0.1 * x + 0.01 * c);
    return f;
}

TEST(ResidualReferenceModule, PerCurveFieldsFollowTheUsedCurvesAndMissingFilesAreNamed)
{
    test::TempDir dir;
    const std::string project = (dir.path() / "coat.qvp").string();
    std::string curves = "[residreference]\ncurveCount=4\nref_data_idx=2\ncurvesloaded=1\nfitperformed=1\n";
    // Four curves named c0 to c3 are written, and ref_data_idx=2 makes c2 the reference.
    for (int i = 0; i < 4; ++i)
        curves +=
            "[residrefcurves" + std::to_string(i) + "]\nfilename=c" + std::to_string(i) + "\nreduced_e=100\n";
    test::writeFileBytes(project, curves + "[reference_results]\ncount=1\nname_1=c2\nresult_1_bi=-1.5\n");
    // The files in saving order: the reference first, then used 0, 1, 3.
    {
        std::vector<std::unique_ptr<TQVFieldWithFileAcces>> fields;
        // Holds plain pointers into fields, which keeps ownership; saving therefore happens inside
        // this block.
        std::vector<const IQVField*> order;
        // With the reference first, coat1 belongs to c2, coat2 to c0, coat3 to c1 and coat4 to c3.
        // The files are numbered by saving order, not by curve index.
        for (double mark : {2.0, 0.0, 1.0, 3.0}) {
            fields.push_back(markedField(mark));
            order.push_back(fields.back().get());
        }
        auto ini = createIniFile(project);
        saveResidualCurveFields(*ini, order);
        ini->write2Disk();
    }
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(std::filesystem::exists(dir.path() / ("coat" + std::to_string(n) + ".rdat")));

    // Reads the value stored for x = 1 and c = 1 and takes off its 0.11, so 2.11 gives the mark 2;
    // rounding removes the floating-point remainder.
    const auto marksOf = [](TResidualStressReferenceModule& aModule) {
        std::vector<std::pair<std::string, double>> marks;
        for (int i = 0; i < aModule.fitPage().fieldCount(); ++i) {
            const auto& f = aModule.fitPage().fieldAt(i);
            marks.emplace_back(f.name, std::round(f.field->getValueFromRangeArray(1, 2, 1, 0, 1) - 0.11));
        }
        return marks;
    };
    {
        RecordErrors errors;
        Module m;
        m.module.loadInputs(*createIniFile(project));
        EXPECT_TRUE(m.module.buttons().resultsEnabled);
        EXPECT_TRUE(m.module.buttons().fitEnabled);
        EXPECT_EQ(marksOf(m.module),
                  (std::vector<std::pair<std::string, double>>{{"c2", 2}, {"c0", 0}, {"c1", 1}, {"c3", 3}}));
        // Result 1 in the file becomes fit value 0 in the module.
        EXPECT_EQ(m.module.results().getFitValue(0), -1.5);
        // one result for four used curves
        EXPECT_EQ(errors.numbers, std::vector<int>{kMsgResidualCountOnLoading});
        // The differing counts are only reported: the four fields and the single result have been
        // loaded all the same.
        EXPECT_EQ(errors.texts, std::vector<std::string>{"1 results loaded but 4 curves loaded."});

        // Saved again: the same files, values bit for bit.
        const std::string before = test::readFileBytes((dir.path() / "coat4.rdat").string());
        // With the file deleted first, finding it again shows that this save wrote it, and the
        // comparison shows that its content did not change.
        std::filesystem::remove(dir.path() / "coat4.rdat");
        auto ini = createIniFile(project);
        m.module.saveInputs(*ini);
        ini->write2Disk();
        EXPECT_EQ(test::readFileBytes((dir.path() / "coat4.rdat").string()), before);
        EXPECT_EQ(errors.numbers, (std::vector<int>{kMsgResidualCountOnLoading, kMsgResidualCountOnSaving}));
        EXPECT_EQ(errors.texts.back(), "1 results saved but 4 curves saved.");
    }
    // These two belong to c2, the reference, and to c1. The remaining fields must keep their own
    // names instead of moving up into the gaps.
    std::filesystem::remove(dir.path() / "coat1.rdat");
    std::filesystem::remove(dir.path() / "coat3.rdat");
    // The earlier recorder ended with its block, so this one starts with empty lists.
    RecordErrors errors;
    Module m;
    m.module.loadInputs(*createIniFile(project));
    EXPECT_EQ(marksOf(m.module), (std::vector<std::pair<std::string, double>>{{"c0", 0}, {"c3", 3}}));
    // The order matters: the missing files are reported before the differing counts.
    ASSERT_EQ(errors.numbers, (std::vector<int>{kMsgResidualFilesMissing, kMsgResidualCountOnLoading}));
    EXPECT_EQ(errors.texts[0], "2 of 4 data files couldn't be found. " +
                                   (dir.path() / "coat1.rdat").string() + " " +
                                   (dir.path() / "coat3.rdat").string());

    // Without "fitperformed" no value file is read.
    test::writeFileBytes(project, curves.replace(curves.find("fitperformed=1"), 14, "fitperformed=0"));
    // coat2 and coat4 are still on disk, so the field count of zero below comes from the flag and
    // not from missing files. The rewritten project also has no [reference_results] section, since
    // that was never part of curves.
    Module none;
    none.module.loadInputs(*createIniFile(project));
    EXPECT_EQ(none.module.fitPage().fieldCount(), 0);
    EXPECT_FALSE(none.module.buttons().resultsEnabled);
    // The loaded curves alone are enough to keep the load button enabled.
    EXPECT_TRUE(none.module.buttons().loadEnabled);
}

} // namespace

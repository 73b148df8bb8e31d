// The calculation page's batch run with the program's error handler: a
// batch shows no dialog and ends with the error's status; an interactive
// session shows the error and is never ended.
#include "app/application/ErrorHandler.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "pages/calculation/CalcPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Collects what the error handler wants to show; an empty list means that no dialog was asked for.
// hideShowAgainOption records nothing, so it does not count as a shown dialog.
class FailingDialog : public IMessageDialog {
public:
    std::vector<std::string> shown;
    void setText(const std::string& text, bool) override { shown.push_back(text); }
    bool dontShowAgain() override { return false; }
    void showMsgDialogModal() override { shown.emplace_back("modal"); }
    void hideShowAgainOption() override {}
    void showInputError(int number, const std::string&) override { shown.push_back(std::to_string(number)); }
    void showInfo(int number, const std::string&) override { shown.push_back(std::to_string(number)); }
};

struct Case {
    const char* file;
    bool onlyCianda;
    int error;       // reported by the load; 0: none
    bool loadClears; // the load leaves the flow's automatic mode, as the Strelvo load page does
    std::optional<int> status;
    bool dialog;
    bool endedBatch; // the batch end ran with the flag still set
};

TEST(CalcPageBatch, BatchNeverShowsADialogAndInteractiveIsNeverEnded)
{
    // An .ini in either letter case or onlyCianda makes the run a batch. Error 153 ends a batch
    // with status 153, while 705 comes out as 255. The same 153 in a plain .qvp run gives a dialog
    // and no status.
    const Case cases[] = {
        {"p.ini", false, 0, false, std::nullopt, false, true},
        {"p.INI", false, 0, true, std::nullopt, false, true},
        {"p.qvp", true, 0, true, std::nullopt, false, true},
        {"p.qvp", false, 0, false, std::nullopt, false, false},
        {"p.ini", false, 153, true, 153, false, false},
        {"p.qvp", true, 705, false, 255, false, false},
        {"p.qvp", false, 153, false, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.onlyCianda << " " << c.error);
        test::TempDir dir;
        const std::string file = (dir / c.file).string();
        test::writeFileBytes(file, "[material]\nlayers=1\n");
        auto dialog = std::make_shared<FailingDialog>();
        installErrorHandler(std::make_shared<TStandardErrorHandler>(dialog));
        // The run has to set the flag itself, so a case starts with it cleared.
        setAutomaticRunFlag(false);
        std::optional<int> status;
        // Notes the status and returns, so the test process lives on.
        setTerminator([&](int s) { status = s; });
        bool endedBatch = false;
        std::vector<std::string> titles;
        setGuiApplicationTitleSink([&](const std::string& t) { titles.push_back(t); });
        TCalcPage page(
            [&](const std::string&) {
                // Leaving the automatic mode during the load must not make the run forget that it
                // is a batch: the cases with loadClears still expect endedBatch or an exit status.
                if (c.loadClears && getFlowControl())
                    getFlowControl()->setNoAutomaticMode();
                if (c.error)
                    showInputError(c.error, "from the load");
            },
            [&](const std::string&) { endedBatch = getAutomaticRunFlag(); });
        // An ended run leaves LoadAndCalc by this exception; it is swallowed so that the checks
        // below can look at what was recorded.
        try {
            page.LoadAndCalc(file, c.onlyCianda);
        } catch (const ProgramTerminated&) {
        }
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(!dialog->shown.empty(), c.dialog);
        // False covers two outcomes: the callback did not run, or it ran with the flag cleared.
        EXPECT_EQ(endedBatch, c.endedBatch);
        EXPECT_EQ(page.runTitle(), "Lamivex - loading configuration");
        // The shell shows the run's title while the project loads, and the
        // program's own title again once the run leaves the program open.
        ASSERT_FALSE(titles.empty());
        EXPECT_EQ(titles.front(), "Lamivex - loading configuration");
        if (!c.status) {
            EXPECT_EQ(titles.size(), 2u);
            EXPECT_EQ(titles.back(), getApplicationTitle(false));
        }
        // The sink refers to the local list of titles and has to be dropped before that list goes
        // out of scope.
        setGuiApplicationTitleSink({});
        if (c.status) {
            // The error is looked up in p.ini even for the p.qvp batch, and with its full number:
            // 705 there, although the status was 255.
            IOrvikIniFilePtr ini = createIniFile((dir / "p.ini").string());
            ini->setActiveSection("errors");
            EXPECT_EQ(ini->readIntegerValue("number", 0), c.error);
        }
        // The terminator refers to the local status, so it is removed before the next case.
        setTerminator(nullptr);
        setAutomaticRunFlag(false);
    }
}

TEST(CalcPageBatch, HandlersAndAutomaticFlows)
{
    TCalcPage page;
    page.startStandardAnimation();
    EXPECT_TRUE(page.isStandardAnimationCalculation());
    // Has to undo the mark that startStandardAnimation left.
    page.startAnimation();
    EXPECT_FALSE(page.isStandardAnimationCalculation());
    page.startFieldCalculation();
    page.CancelButtonClick();

    // The two flows have opposite conditions: strelvo runs from OandPAutoRun once the start-up is
    // finished, tembrik runs from tembrikAutoRun while it is not finished and no new project is
    // set.
    const struct {
        bool strelvo, tembrik, startUpFinished, newProject;
        int oandpRuns, tembrikRuns;
    } cases[] = {
        {false, false, true, false, 0, 0}, // this build
        {true, false, true, false, 1, 0},  {true, false, false, false, 0, 0},
        {false, true, false, false, 0, 1}, {false, true, true, false, 0, 0},
        {false, true, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        int runs = 0;
        page.setAutoRunProduct({c.strelvo, c.tembrik, [&] { return c.startUpFinished; },
                                [&] { return c.newProject; }, [&] { ++runs; }});
        // Both flows are called for each product, so a run started by the wrong one shows up in
        // its count.
        page.OandPAutoRun();
        EXPECT_EQ(runs, c.oandpRuns);
        runs = 0;
        page.tembrikAutoRun();
        EXPECT_EQ(runs, c.tembrikRuns);
    }

    // Outside an automatic run saving the data does not end the program.
    setAutomaticRunFlag(false);
    // An end of the program becomes a test failure here instead of stopping the process.
    setTerminator([](int) { ADD_FAILURE() << "ended"; });
    test::TempDir dir;
    page.saveData((dir / "p.ini").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "p.dat"));
    setTerminator(nullptr);
}

} // namespace
} // namespace lamivex

// The start-up road of Quarnis driven through a recording main window:
// the creator's steps, activation and the command line, closing, captions,
// and the module base form's page creation.

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleFakes.h"
#include "app/modules/ModuleRegistry.h"
#include "app/startup/InputPageControl.h"
#include "app/startup/MainWindowLogic.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/CommandLine.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/base/ProgramVersion.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace lamivex {
namespace {

// The long caption: the title, single blanks, and the project version in
// the four parts of a program file's version.
std::string longCaption()
{
    const TProgramVersionNumbers v = programVersionNumbers();
    return "Quarnis 64 bit v " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.patch) + "." + std::to_string(v.tweak);
}

using test::CallLog;
using test::FakeButton;
using test::FakeTab;
using test::ScopedEnv;
using test::TempDir;

// The window as the logic sees it, with the menu state kept per index.
class FakeMainWindow : public IMainWindowFormular {
public:
    // An item starts present and visible but disabled. An item found enabled, hidden or removed
    // after a start was therefore changed by the logic under test.
    struct Entry {
        bool present = true;
        bool enabled = false;
        bool visible = true;
    };
    // The log "calls" is declared above the three buttons, so it is already constructed when they
    // receive it. Moving it below them would hand over an object whose lifetime has not begun.
    FakeMainWindow()
        : material(std::make_shared<FakeButton>("material", calls)),
          load(std::make_shared<FakeButton>("load", calls)),
          config(std::make_shared<FakeButton>("config", calls))
    {
    }
    void setCaption(const std::string& aCaption) override { caption = aCaption; }
    std::string getCaption() override { return caption; }
    bool hasMenuItem(int i) override { return menu.at(static_cast<std::size_t>(i)).present; }
    // Removal clears only "present" and leaves "enabled" as it was, so both flags are needed for a
    // removed item to answer as disabled.
    bool isMenuItemEnabled(int i) override { return entry(i).present && entry(i).enabled; }
    void setMenuItemEnabled(int i, bool e) override { entry(i).enabled = e; }
    void setMenuItemVisible(int i, bool v) override { entry(i).visible = v; }
    // The slot stays in the array and only its flag changes. The items behind a removed one keep
    // their indexes, so the kMenu constants stay valid after the start has removed entries.
    void removeMenuItem(int i) override { entry(i).present = false; }
    // The position is part of the logged text, so one count of "programSettings@1" checks both how
    // often the move happened and where it went.
    void moveProgramSettingsToMenuBar(int aPosition) override
    {
        calls.push_back("programSettings@" + std::to_string(aPosition));
    }
    void addQuickStartItem(const std::string&, std::function<void()>) override {}
    std::vector<std::string> getMenuBarCaptions() override { return {}; }
    // A new tab object is made at each call, so two answers for the same index are different
    // pointers.
    INativeTabSheetPtr getTab(int aTab) override { return std::make_shared<FakeTab>(aTab); }
    // The start may pass through several tabs. activeTab holds just the last one, while
    // visitedTabs lets a test ask whether a tab was shown at some time.
    void setActiveTab(int aTab) override
    {
        activeTab = aTab;
        visitedTabs.push_back(aTab);
    }
    int getActiveTab() override { return activeTab; }
    INativeButtonPtr getMaterialButton() override { return material; }
    INativeButtonPtr getLoadButton() override { return load; }
    INativeButtonPtr getConfigButton() override { return config; }
    void showPageControl() override {}
    void setStatusBarVisible(bool) override {}
    void setNavigationVisible(bool) override {}
    void setHintHidePause(int) override {}
    void showAndBringToFront() override { shown = true; }
    bool isFormVisible() override { return shown; }
    std::shared_ptr<INativeFileDialog> getOpenDialog() override { return nullptr; }
    std::shared_ptr<INativeFileDialog> getSaveDialog() override { return nullptr; }
    void quitApplication() override {}

    // at() checks the bound: an index beyond the menu throws std::out_of_range. A negative index
    // does so too, because the cast turns it into a huge unsigned number.
    Entry& entry(int i) { return menu.at(static_cast<std::size_t>(i)); }

    CallLog calls;
    std::array<Entry, kMainMenuItemCount> menu{};
    std::string caption = "StartFormular";
    int activeTab = 0;
    std::vector<int> visitedTabs;
    bool shown = false;
    std::shared_ptr<FakeButton> material;
    std::shared_ptr<FakeButton> load;
    std::shared_ptr<FakeButton> config;
};

// The calculation page of a batch run: records what held when it was asked.
class BatchCalcPage : public TNullConfig {
public:
    // The automatic flag and the server name are global state, so they are copied at the moment of
    // the call. Read after the start, they would show their final values and not whether they were
    // set before the batch run began.
    void LoadAndCalc(const std::string& aFileName, bool aOnlyCianda) override
    {
        called = true;
        file = aFileName;
        onlyCianda = aOnlyCianda;
        automaticFlag = getAutomaticRunFlag();
        serverName = getServerIniName();
    }
    // A flag of its own is needed because the other fields start with values a real call may also
    // leave, such as onlyCianda false.
    bool called = false;
    std::string file;
    bool onlyCianda = false;
    bool automaticFlag = false;
    std::string serverName;
};

class BatchCalcUnit : public ICalcPageUnit {
public:
    // The unit shares the page with the test, which reads the record through its own pointer once
    // the start is over.
    explicit BatchCalcUnit(std::shared_ptr<BatchCalcPage> aPage) : fPage(std::move(aPage)) {}
    std::shared_ptr<IConfig> getCalcPage() override { return fPage; }

private:
    std::shared_ptr<BatchCalcPage> fPage;
};

// It ignores its argument and answers a null object, so a module slot is filled without the work
// of a real module.
IQVModulePtr plainModule(const TInitModule&)
{
    return std::make_shared<TNullQVModule>();
}

// One whole start of Quarnis in a fresh data folder.
class StartUp : public ::testing::Test {
protected:
    // dataDir is declared before fData, so the folder exists when the variable is pointed at it.
    // Members are destroyed in reverse order, so the variable's guard goes before the folder.
    StartUp() : fData("XDG_DATA_HOME", dataDir.path().c_str()) {}

    // A test that needs another dialog or module changes the returned struct before it hands it to
    // start().
    TStartUpParts parts()
    {
        TStartUpParts p;
        // The fixture creates no program at this path. The path still matters, because test mode
        // writes its log beside it as "quarnis.testlog".
        p.executablePath = (programDir.path() / "quarnis").string();
        // The lambda holds "this" and reads calcPage when it is called. A test can therefore put
        // in a new page before start() and have the batch run use that one.
        p.inputPages.calc = [this](const TInitCalcPage&) {
            return std::make_shared<BatchCalcUnit>(calcPage);
        };
        p.createFormularFactory = [] {
            return std::make_shared<TFormularFactory>(
                std::make_shared<TFormularFactoryComponentsWithColorBar>());
        };
        p.strelvoModule = plainModule;
        p.tembrikModule = plainModule;
        p.iStressModule = plainModule;
        p.referenceStressModule = plainModule;
        return p;
    }

    // Runs the start; answers the exit status when the program ended.
    std::optional<int> start(std::vector<std::string> aArgs, TStartUpParts aParts)
    {
        // The parameters must be in place before createApp(), whose log repeats their number and
        // their words.
        setCommandLineParams(std::move(aArgs));
        installSettingsStandIn();
        // Both subscriptions are made before the creator exists, so the lines of the first step
        // are caught as well.
        logs = ScopedSubscription(
            messageBus().subscribe<TLogData>([this](TLogData& d) { log.push_back(d.fMessage); }));
        // Number and added text are joined by a blank, so a test can compare a report as one
        // string, such as "178 calculation page".
        errors = ScopedSubscription(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
            reported.push_back(std::to_string(m.fNumber) + " " + m.fAddText);
        }));
        // The window takes the path out of aParts before the next line moves aParts away. In the
        // other order it would read a moved-from string.
        window = std::make_shared<TStartFormular>(form, aParts.executablePath);
        creator = std::make_unique<TSoftwareCreatorQVViewer>(std::move(aParts));
        // The end of the program arrives as an exception carrying the exit status, so the test
        // process lives on. Without that exception the answer is empty, which means the start ran
        // to its end and the window stays open.
        try {
            creator->createApp(*window);
        } catch (const ProgramTerminated& t) {
            return t.status;
        }
        return std::nullopt;
    }
    std::optional<int> start(std::vector<std::string> aArgs) { return start(std::move(aArgs), parts()); }

    bool logged(const std::string& aLine) const
    {
        return std::find(log.begin(), log.end(), aLine) != log.end();
    }
    // A line that was not logged answers log.size(), which is greater than the position of every
    // logged line. Comparing two positions alone therefore does not show that the later line
    // exists.
    std::ptrdiff_t position(const std::string& aLine) const
    {
        return std::find(log.begin(), log.end(), aLine) - log.begin();
    }

    TempDir dataDir;
    TempDir programDir;
    ScopedEnv fData;
    FakeMainWindow form;
    std::shared_ptr<BatchCalcPage> calcPage = std::make_shared<BatchCalcPage>();
    std::shared_ptr<TStartFormular> window;
    std::unique_ptr<TSoftwareCreatorQVViewer> creator;
    std::vector<std::string> log;
    std::vector<std::string> reported;
    // The two subscriptions are declared last and so are destroyed first. Their handlers write
    // into log and reported through "this" and must not outlive those vectors.
    ScopedSubscription logs;
    ScopedSubscription errors;
};

TEST_F(StartUp, StepsRunInTheirOrderAndActivationOnlyOnce)
{
    ASSERT_FALSE(start({}).has_value());
    const std::vector<std::string> steps = {"start-up: skin handler",        "start-up: guide",
                                            "start-up: application",         "start-up: package details",
                                            "start-up: module registration", "start-up: start application",
                                            "start-up: start page",          "start-up: activation",
                                            "initializing " + longCaption(), "no parameters given"};
    // The ten texts give nine neighbouring pairs. A step that was not logged has position
    // log.size(), so its comparison with the next step fails.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_LT(position(steps[i]), position(steps[i + 1])) << steps[i];
    // This closes the chain: the loop cannot see that the last text is absent, because log.size()
    // is greater than the position before it.
    EXPECT_LT(position(steps.back()), static_cast<std::ptrdiff_t>(log.size()));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_TRUE(isStartUpFinished());
    EXPECT_TRUE(form.shown);
    EXPECT_EQ(form.caption, longCaption() + " - unnamed project");
    // "StartFormular" is the caption the form held before the start. The window keeps it although
    // the form now shows the long caption.
    EXPECT_EQ(window->getPureCaption(), "StartFormular");

    TActiveModuleHandler* handler = getModuleHandler().get();
    for (int id : {0, 1, 2, 18, 24})
        EXPECT_TRUE(handler->hasModule(id)) << id;

    // The number of log lines is compared around a second activation. Any step that ran and logged
    // again would make the log longer.
    const std::size_t before = log.size();
    window->activateApplication();
    EXPECT_EQ(log.size(), before);
}

TEST_F(StartUp, MenusAfterStartKeepTheirIndexes)
{
    ASSERT_FALSE(start({}).has_value());
    EXPECT_FALSE(form.entry(kMenuNGTools).present);
    EXPECT_FALSE(form.entry(kMenuMainTools).present);
    EXPECT_EQ(std::count(form.calls.begin(), form.calls.end(), "programSettings@1"), 1);
    for (int i : {kMenuProjectSettings, kMenuLoadProject, 27, 29, 30})
        EXPECT_TRUE(form.isMenuItemEnabled(i)) << kMainMenuItemNames[static_cast<std::size_t>(i)];
    // Entries start out disabled, so this loop catches an item that the start enables by mistake.
    for (int i : {kMenuNewProject, kMenuSaveProject, kMenuSaveProjectAs, kMenuTutorial, 54})
        EXPECT_FALSE(form.isMenuItemEnabled(i)) << kMainMenuItemNames[static_cast<std::size_t>(i)];
    // This entry is hidden, which is a different state from the removal of the two tool menus
    // above.
    EXPECT_FALSE(form.entry(kMenuAddInfo).visible);
    // Two fixed places pin the name table. A name inserted or dropped before index 47 would shift
    // both and separate the names from their indexes.
    EXPECT_STREQ(kMainMenuItemNames[47], "MenuMainTools");
    EXPECT_STREQ(kMainMenuItemNames[55], "menuMultiImpact");
}

TEST_F(StartUp, TestModeEndsWithZeroAndAFreshEmptyLog)
{
    const auto logFile = programDir / "quarnis.testlog";
    // The file has old content before the first run, so an empty file afterwards shows that the
    // start cleared it.
    test::writeFileBytes(logFile, "old line\n");
    // The word counts in either case. Each round is a whole start in the same process, so the
    // program context is reset and the old subscriptions are dropped first.
    for (const char* word : {"testmode", "TestMode"}) {
        programContext().reset();
        logs = ScopedSubscription();
        errors = ScopedSubscription();
        const std::optional<int> status = start({word});
        ASSERT_TRUE(status.has_value()) << word;
        EXPECT_EQ(*status, 0);
        // Existence is checked apart from the content, so that an absent log is not taken for an
        // empty one.
        EXPECT_TRUE(std::filesystem::exists(logFile));
        EXPECT_EQ(test::readFileBytes(logFile), "") << word;
    }
}

TEST_F(StartUp, TestModeLogsAFailingModuleAndEnds)
{
    TStartUpParts p = parts();
    // The return type has to be written out: a lambda whose body only throws would be deduced as
    // returning void and would not fit the module slot.
    p.tembrikModule = [](const TInitModule&) -> IQVModulePtr { throw std::runtime_error("broken"); };
    const std::optional<int> status = start({"testmode"}, std::move(p));
    ASSERT_TRUE(status.has_value());
    // The module's exception does not leave the start. It becomes exit status 178, the number
    // under which the page-creation test below also sees broken parts reported.
    EXPECT_EQ(*status, 178);
    const std::string text = test::readFileBytes(programDir / "quarnis.testlog");
    EXPECT_NE(text.find("[ERROR] Error while initializing module: Tembrik"), std::string::npos) << text;
}

TEST_F(StartUp, MissingProjectIsLoggedAndTheStartGoesOn)
{
    ASSERT_FALSE(start({"missing.qvp"}).has_value());
    EXPECT_TRUE(logged("project missing.qvp not found"));
    // The log says "stopped", yet the program does not end: start() answered no status and the
    // form is shown below.
    EXPECT_TRUE(logged(longCaption() + " stopped"));
    EXPECT_TRUE(logged("1 parameters given"));
    EXPECT_TRUE(logged("Parameter: missing.qvp"));
    EXPECT_FALSE(calcPage->called);
    EXPECT_FALSE(window->isStartedByParameter());
    // The search covers the whole history of tabs, so the start page may have been left again by
    // the time the start is over.
    EXPECT_NE(std::find(form.visitedTabs.begin(), form.visitedTabs.end(), startTab), form.visitedTabs.end());
    EXPECT_TRUE(form.shown);
}

// The message dialog as the start sees it: what it was asked to show.
class ShownTexts : public IMessageDialog {
public:
    // Only this method records. The start passes the complete text here, including the
    // "Information 195" heading, so the test compares the whole wording.
    void setText(const std::string& text, bool) override { shown.push_back(text); }
    bool dontShowAgain() override { return false; }
    void showMsgDialogModal() override {}
    void hideShowAgainOption() override {}
    void showInputError(int, const std::string&) override {}
    void showInfo(int, const std::string&) override {}
    std::vector<std::string> shown;
};

TEST_F(StartUp, AMissingLastUsedProjectIsToldByNumberAndAnUnnamedProjectStarts)
{
    auto dialog = std::make_shared<ShownTexts>();
    TStartUpParts p = parts();
    // Every call of the factory gives the same dialog, which the test also holds, so texts from
    // any step of the start end up in one list.
    p.createMessageDialog = [dialog] { return dialog; };
    ASSERT_FALSE(start({}, std::move(p)).has_value());
    const std::string existing = (dataDir / "kept.qvp").string();
    test::writeFileBytes(existing, "[general]\n");
    struct Case {
        std::string lastUsed;
        bool told;
    };
    // "gone.qvp" names a file that does not exist and is told. "default.ini" stands for the
    // unnamed project and gives no message. "kept.qvp" exists and is loaded. The existing file has
    // to stay last, because the check after the loop reads the caption it leaves behind.
    const Case cases[] = {{(dataDir / "gone.qvp").string(), true}, {"default.ini", false}, {existing, false}};
    for (const Case& c : cases) {
        dialog->shown.clear();
        window->setLastUsedIni(c.lastUsed);
        window->loadLastUsedProject();
        const auto told = std::count_if(dialog->shown.begin(), dialog->shown.end(), [](const std::string& t) {
            // rfind with start position 0 can match only at the beginning, so this asks whether
            // the text starts with the heading. The line break inside it is "\n\r", in that order.
            return t.rfind("Information 195\n\r", 0) == 0;
        });
        EXPECT_EQ(told, c.told ? 1 : 0) << c.lastUsed;
        if (c.told) {
            EXPECT_EQ(dialog->shown.front(),
                      "Information 195\n\rThe last used project was not found; an unnamed "
                      "project is started: \n\r" +
                          c.lastUsed);
            EXPECT_EQ(form.caption, longCaption() + " - unnamed project");
        }
    }
    EXPECT_NE(form.caption.find("kept"), std::string::npos) << form.caption;
}

struct BatchCase {
    // The words in "extra" follow the file on the command line. "automatic" is the flag's expected
    // value at the moment the batch page is called.
    const char* file;
    std::vector<std::string> extra;
    bool onlyCianda;
    bool automatic;
};

TEST_F(StartUp, ExistingProjectGoesToTheBatchRunWithTheFlagSetBeforehand)
{
    // An ".ini" file sets the automatic flag by its extension, in any case, as "p.INI" shows. A
    // ".qvp" file sets it only together with the word "onlycianda". With a leading dash the word
    // does not count, so the fourth row ends like the second.
    const std::vector<BatchCase> cases = {
        {"p.ini", {}, false, true},
        {"p.qvp", {}, false, false},
        {"p.qvp", {"OnlyCianda"}, true, true},
        {"p.qvp", {"-onlycianda"}, false, false},
        {"p.INI", {"absolutepath"}, false, true},
    };
    for (const BatchCase& c : cases) {
        programContext().reset();
        logs = ScopedSubscription();
        errors = ScopedSubscription();
        // A new page for each round keeps "called" from being left over from the round before. It
        // must be in place before start(), which hands it out through parts().
        calcPage = std::make_shared<BatchCalcPage>();
        const std::string file = (dataDir / c.file).string();
        test::writeFileBytes(file, "[general]\n");
        std::vector<std::string> args = {file};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        ASSERT_FALSE(start(args).has_value()) << c.file;
        ASSERT_TRUE(calcPage->called) << c.file;
        EXPECT_EQ(calcPage->file, file);
        EXPECT_EQ(calcPage->onlyCianda, c.onlyCianda) << c.file;
        EXPECT_EQ(calcPage->automaticFlag, c.automatic) << c.file;
        if (c.automatic) {
            EXPECT_EQ(calcPage->serverName, file);
        }
        EXPECT_TRUE(window->isStartedByParameter());
        EXPECT_TRUE(logged("starting calculation of project " + file));
    }
}

TEST_F(StartUp, AProjectWithAnEmptyMaterialOrIndenterSectionIsNoProject)
{
    // Only the window is needed here, so the answer of the start is not looked at.
    start({"quarnis"});
    // Both sections must be there with at least one key. The second row has a bare "[material]"
    // heading, the third a bare "[indenter]" heading, and the fourth no material section at all.
    const std::pair<const char*, bool> cases[] = {
        {"[material]\nlayers=0\n[indenter]\nindenter_E=1141\n", true},
        {"[material]\n[indenter]\nindenter_E=1141\n", false},
        {"[material]\nlayers=0\n[indenter]\n", false},
        {"[indenter]\nindenter_E=1141\n", false},
    };
    for (const auto& [text, correct] : cases) {
        TempDir dir;
        const auto file = (dir / "p.qvp").string();
        test::writeFileBytes(file, text);
        auto ini = createDataIniFile(file);
        EXPECT_EQ(window->wasCorrectProjectFile(*ini), correct) << text;
    }
}

TEST(CommandLineFlags, OnlyWholeWordsInAnyCaseCount)
{
    // "AbsolutePath" matches although its case differs. "onlyciandax" is too long and
    // "-onlycianda" carries a dash, so neither sets the second flag.
    const auto f = scanCommandLineFlags({"x.ini", "AbsolutePath", "onlyciandax", "-onlycianda"});
    EXPECT_TRUE(f.absolutePath);
    EXPECT_FALSE(f.onlyCianda);
    EXPECT_TRUE(scanCommandLineFlags({"ONLYCIANDA"}).onlyCianda);
}

TEST(CloseDecision, TheAnswerIsWhatHappens)
{
    struct Case {
        bool ask;
        bool saveOnExit;
        int answer;
        bool save;
        bool close;
    };
    // When the question was asked, the answer decides alone: the fourth row saves on Yes although
    // saveOnExit is false. When it was not asked, the answer 0 is ignored, saveOnExit decides
    // about saving and the window closes. Cancel is the one row that keeps it open.
    const Case cases[] = {
        {true, true, kModalResultYes, true, true},
        {true, true, kModalResultNo, false, true},
        {true, true, kModalResultCancel, false, false},
        {true, false, kModalResultYes, true, true},
        {false, true, 0, true, true},
        {false, false, 0, false, true},
    };
    for (const Case& c : cases) {
        const TCloseDecision d = decideClose(c.ask, c.saveOnExit, c.answer);
        EXPECT_EQ(d.save, c.save) << c.ask << c.saveOnExit << c.answer;
        EXPECT_EQ(d.close, c.close) << c.ask << c.saveOnExit << c.answer;
    }
}

TEST_F(StartUp, ClosingWritesTheRecentProjectsIntoTheCurrentSettingsFile)
{
    ASSERT_FALSE(start({}).has_value());
    const std::string mainIni = getFlowControl()->mainIniFileName;
    ASSERT_FALSE(mainIni.empty());
    // The settings dialog saved a section after the start.
    test::writeFileBytes(mainIni, "[messagesettings]\nkey_3=0\n");
    getRecentProjects()->addProject("/data/run 1.qvp", 8);
    // Closing must add its section to the file as it is now. Writing back a copy held since the
    // start would lose the "messagesettings" section saved in between.
    ASSERT_TRUE(window->FormCloseQuery());
    IOrvikIniFilePtr ini = createSettingsIniFile(mainIni);
    ini->setActiveSection("messagesettings");
    // The default "?" differs from the stored value, so a lost key cannot pass for a kept one.
    EXPECT_EQ(ini->readStringValue("key_3", "?"), "0");
    ini->setActiveSection("last_projects");
    EXPECT_EQ(ini->readStringValue("project_0", "?"), "/data/run 1.qvp");
    window->FormDestroy();
    // Position 0 means the saved section still opens the file after FormDestroy(), so nothing was
    // written in front of it.
    EXPECT_EQ(test::readFileBytes(mainIni).find("[messagesettings]"), 0u);
}

TEST_F(StartUp, CaptionNamesTheProject)
{
    ASSERT_FALSE(start({}).has_value());
    const std::string title = longCaption();
    // Folder and extension are dropped from the caption. Only the bare name "default.ini" means an
    // unnamed project; with a folder in front it is a project called "default".
    const std::pair<const char*, const char*> cases[] = {
        {"/work/data/run 1.qvp", " - project: run 1"},
        {"default.ini", " - unnamed project"},
        {"/work/data/default.ini", " - project: default"},
    };
    for (const auto& [file, suffix] : cases) {
        getFlowControl()->projectinifilename = file;
        window->updateCaption();
        EXPECT_EQ(form.caption, title + suffix);
    }
    // The data path is the folder of the project set last, here "/work/data/default.ini", so this
    // line depends on the final row of the table.
    EXPECT_EQ(window->getStandardModuleLogic()->getDataPath(), "/work/data");
    // The version name ends with one blank, and the bug report texts further down are composed
    // from names of that form.
    EXPECT_EQ(window->getVersionName(), title + " ");
}

// A module with every page of the control marked used except the load page.
class SmallModule : public TAbstractQVAutoForm {
public:
    // The name given to the base class is the one that appears in the reports, as in "140 calc in
    // TSmallModule".
    SmallModule() : TAbstractQVAutoForm("TSmallModule") {}
    void clickMaterialPageButtonWithSender(TSender) override {}
    void clickEFitPageButtonWithSender(TSender) override {}
    void clickLoadPageButtonWithSender(TSender) override {}
    void clickCalcPageButtonWithSender(TSender) override {}
    // Only these three flags are set after initForm(); the flags of the other pages stay as that
    // call leaves them.
    void mark(bool aLoad, bool aMaterial, bool aCalc)
    {
        initForm();
        fUsedPages.load = aLoad;
        fUsedPages.material = aMaterial;
        fUsedPages.calc = aCalc;
    }
    bool failFlowHandler = false;
    int automaticStarts = 0;

protected:
    void createFlowHandler() override
    {
        if (failFlowHandler)
            throw std::runtime_error("no flows");
    }
    void assignPageButtons() override {}
    void activateTab(const INativeTabSheetPtr&) override {}
    void runAutomaticStart() override { ++automaticStarts; }
};

class FailingCalcControl : public TInputPageControlWithMaterialLoadAndCalc {
public:
    // Only the creation of the calculation page fails. Load and material are inherited unchanged,
    // so the test can see that the other pages are still handled.
    void createCalcPageUnit(const TInitCalcPage&) override { throw std::runtime_error("no page"); }
};

TEST(ModuleBaseForm, PageCreationReportsMismatchesAndBrokenPartsAndGoesOn)
{
    std::vector<std::string> reported;
    ScopedSubscription s = ScopedSubscription(messageBus().subscribe<TErrorNumberMsg>(
        [&](TErrorNumberMsg& m) { reported.push_back(std::to_string(m.fNumber) + " " + m.fAddText); }));

    SmallModule withoutControl;
    // Without a control the same report comes twice and the call still returns, so a module
    // without its control does not stop the start.
    withoutControl.createModulePages(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"140 input control not defined in TSmallModule",
                                                  "140 input control not defined in TSmallModule"}));

    reported.clear();
    SmallModule module;
    // Load and material are marked used, as the control offers them, but calc is not. The run then
    // gives three reports in order: the exception from the calculation page, the mismatch for
    // calc, and the exception from the flow handler.
    module.mark(true, true, false);
    module.failFlowHandler = true;
    module.setInputPageControl(std::make_shared<FailingCalcControl>());
    module.createModulePages(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"178 calculation page", "140 calc in TSmallModule",
                                                  "178 internal flows"}));
    // After the failure the module still answers a page, the null object, so callers need no null
    // check. The flow handler in the next check is a null pointer instead.
    EXPECT_EQ(module.getCalcPage()->getClassName(), "TNullConfig");
    EXPECT_EQ(module.getFlowHandler(), nullptr);
}

TEST(ModuleBaseForm, AnAutomaticStartRunsOncePerRequest)
{
    SmallModule module;
    // A redraw alone starts nothing. setAutoStart() puts in one request, which the first redraw
    // uses up, so the second leaves the count at 1. initProject(false) makes no request and
    // initProject(true) makes a new one, which brings the count to 2.
    module.redrawModule();
    EXPECT_EQ(module.automaticStarts, 0);
    module.setAutoStart();
    module.redrawModule();
    module.redrawModule();
    EXPECT_EQ(module.automaticStarts, 1);
    module.initProject(false);
    module.redrawModule();
    EXPECT_EQ(module.automaticStarts, 1);
    module.initProject(true);
    module.redrawModule();
    EXPECT_EQ(module.automaticStarts, 2);
}

TEST(InputPageControl, TheBasicControlAnswersNewNullUnits)
{
    TInputPageControlBasic control;
    control.createClasses(nullptr);
    // Two calls give two different objects, so anything stored in one unit is gone at the next
    // call.
    EXPECT_NE(control.getLoadPageUnit(), control.getLoadPageUnit());
    EXPECT_EQ(control.getCalcPageUnit()->getCalcPage()->getClassName(), "TNullConfig");
    EXPECT_EQ(control.getMaterialPageUnit()->getMaterialPage()->getClassName(), "TNullMaterial");
    // The units are never null here, so whether a page is really offered can be told only from
    // these answers.
    EXPECT_FALSE(control.withLoadPageUnit() || control.withMaterialPageUnit() || control.withCalcPageUnit() ||
                 control.withCalcEmodPageUnit() || control.withDefectPageUnit() ||
                 control.withGradientPageUnit());
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(BugReport, MailNamesVersionModuleComponentAndDescription)
{
    // The blank at the end of the version name is kept in the subject. In the body below it stands
    // before the full stop, as "Q v1 .".
    EXPECT_EQ(composeBugReportSubject("Quarnis 64 bit v 0.1.0.0 "), "bug report Quarnis 64 bit v 0.1.0.0 ");
    // The "&" of the description comes through unchanged, so the body is plain text and has not
    // been encoded for a mail link at this point.
    EXPECT_EQ(composeBugReportBody("Q v1 ", "Lamivex", "load page", "a & b"),
              "Dear Orvik team,\n\nI want to report a bug in your software Q v1 .\n\nmodule: Lamivex\n\n"
              "component: load page\n\ndescription:\n\na & b\n\n\nYours sincerely,\n");
    EXPECT_STREQ(kBugReportComponents.front(), "material page");
    EXPECT_STREQ(kBugReportComponents.back(), "valuebrowser");
}

} // namespace
} // namespace lamivex

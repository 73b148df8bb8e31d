/*
 * Tests the pages of the global settings, both one by one and together through TProgramSettings. A
 * store is set first, reload then fills the pages from their sections and returns the names of
 * those that failed, and saveAll writes the pages back. A page that cannot read its section falls
 * back to its defaults, while sound pages keep their stored values. Memory stores serve where only
 * values matter; temporary files serve where the bytes on disk or the backup are checked. Some
 * tests install a global application, because build switches and the active module are looked up
 * through it.
 */
#include "app/project/SettingsPages.h"

#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/Kernel.h"
#include "app/modules/ModuleRegistry.h"
#include "core/terms/TermParser.h"
#include "persistence/CalculationSetting.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace lamivex {
namespace {

// The file name is fixed, so a second call on the same directory overwrites the first file. The
// directory must live as long as the store is used for writing.
IOrvikIniFilePtr iniFromText(const test::TempDir& dir, const std::string& text)
{
    const auto path = dir / "settings.ini";
    test::writeFileBytes(path, text);
    return createSettingsIniFile(path.string());
}

TEST(SettingsPages, EmptySectionsGiveTheDefaults)
{
    TProgramSettings s;
    s.setStore(createMemoryIniFile());
    // An empty result means that no page failed; missing sections and keys are not errors.
    EXPECT_TRUE(s.reload().empty());
    auto& g = *s.general;
    EXPECT_FALSE(g.getShowIntroPage());
    EXPECT_TRUE(g.saveZipped());
    EXPECT_TRUE(g.saveAsBinary());
    EXPECT_TRUE(g.askOnstart());
    EXPECT_FALSE(g.askOnExit());
    EXPECT_FALSE(g.saveOnExit());
    EXPECT_TRUE(g.askTutorial());
    EXPECT_TRUE(g.runAutomatic());
    EXPECT_EQ(g.getMaximumProjects(), 8);
    EXPECT_FALSE(g.ignoreImportedMaterialStructure());
    EXPECT_FALSE(g.askEffIndCorrection());
    EXPECT_FALSE(g.useSimpleIntrinsicStressCalculation());

    // The two meanings of "quadratic": both empty sections answer false.
    EXPECT_TRUE(s.graph3d->showShadowPlotOnTop());
    EXPECT_EQ(s.graph3d->getThetaValue(), 60);
    EXPECT_EQ(s.graph3d->getPhiValue(), 330);
    EXPECT_FALSE(s.graph3d->useQuadraticPlot());
    EXPECT_FALSE(s.graph2d->useQuadraticDensityPlot());
    EXPECT_TRUE(s.graph2d->saveAll());
    // Joining the flags with "or" makes this fail as soon as a single one of them is true.
    EXPECT_FALSE(s.graph2d->saveDensityPlot() || s.graph2d->saveUpperLineGraph() ||
                 s.graph2d->saveLowerLineGraph() || s.graph2d->hideSaveOptions() ||
                 s.graph2d->hideLineGraphs());

    EXPECT_TRUE(s.emodFit->showCorrectionDialog());
    EXPECT_DOUBLE_EQ(s.emodFit->getCorrectionFactor(), 0.1);
    // Position 4 is the drift estimate, the one that defaults to 1; the test of OK below changes
    // it and finds it under the key "drift".
    const std::array<int, 7> estimates = {5, 5, 5, 5, 1, 5, 50};
    EXPECT_EQ(s.errorEstimate->values, estimates);
    EXPECT_TRUE(s.custDef->getSettings().empty());

    // Index 0 holds the general set, and the sets for modules 1 and 2 follow it. User sets are
    // appended after these, so their first index is 3.
    EXPECT_EQ(s.calculation->defaultCount(), 3);
    EXPECT_EQ(s.calculation->sets()[1]->getName(), "default (strelvo module)");
    EXPECT_EQ(s.calculation->sets()[2]->getName(), "default (tembrik module)");
    EXPECT_TRUE(s.calculation->showCalcWindow());
}

TEST(SettingsPages, ThePriorityChoiceGoesToItsHookOnLoadAndSave)
{
    // A process that reads settings without running the program (a batch
    // check, a fuzzer) keeps its own priority when the hook is replaced.
    errno = 0;
    const int before = getpriority(PRIO_PROCESS, 0);
    TProgramSettings s;
    std::vector<int> applied;
    // The hook has to be replaced before the reload, because loading the page already calls it.
    s.general->applyPriority = [&](int aChoice) { applied.push_back(aChoice); };
    auto store = createMemoryIniFile();
    store->setData({"[sys]", "prio_index=1"});
    s.setStore(store);
    EXPECT_TRUE(s.reload().empty());
    EXPECT_EQ(s.general->prioChoice, 1);
    s.general->save2ini(*store);
    // One call comes from the load and one from the save, both with the stored choice 1.
    EXPECT_EQ(applied, (std::vector<int>{1, 1}));
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
    // The program's pages apply it themselves.
    EXPECT_TRUE(static_cast<bool>(TGeneralSettingsLogic().applyPriority));
}

// A missing key gives the default, but a key that is present with an unusable value throws, so
// that damage is not mistaken for an absent setting.
TEST(SettingsPages, StrictIntegerReadsTellMissingFromStoredValues)
{
    struct Case {
        const char* line; // under [s]; nullptr: no key
        int def;
        int expected; // when it reads
        bool throws;
    };
    // Key names ignore case, so "K=5" reads as 5. A line "k" without an equals sign counts as no
    // key and gives the default 7, whereas "k=" is a stored but empty value and throws. "1.5" is
    // not cut down to 1, and 99999999999 does not fit a 32-bit int.
    const Case cases[] = {
        {nullptr, 7, 7, false}, {"k=12", 7, 12, false}, {"k=-3", 0, -3, false},        {"K=5", 7, 5, false},
        {"k=", 7, 0, true},     {"k= ", 7, 0, true},    {"k=1.5", 7, 0, true},         {"k=x", 7, 0, true},
        {"k", 7, 7, false},     {"k=0", 1, 0, false},   {"k=99999999999", 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(none)");
        auto ini = createMemoryIniFile();
        TextList lines{"[s]"};
        if (c.line)
            lines.push_back(c.line);
        // A neighbouring key keeps the section in existence when the case has no line of its own,
        // so the default comes from the missing key and not from a missing section.
        lines.push_back("other=4");
        ini->setData(lines);
        ini->setActiveSection("s");
        if (c.throws) {
            EXPECT_THROW(readSettingsInteger(*ini, "k", c.def), SettingsReadError);
        } else {
            EXPECT_EQ(readSettingsInteger(*ini, "k", c.def), c.expected);
            // The boolean read follows the same rule with nonzero meaning true: -3 gives true, a
            // stored 0 gives false even though the default is 1.
            EXPECT_EQ(readSettingsBoolean(*ini, "k", c.def != 0), c.expected != 0);
        }
    }
}

TEST(SettingsPages, BuiltInCalculationSetsKeepTheirFormulasInEveryInstance)
{
    struct BuiltIn {
        int module;
        const char* name;
        std::array<const char*, 9> texts;
    };
    // The rows stand in the order in which the sets must appear. The constructor below gets the
    // modules as 22, 2, 6, 1, which shows that the order of its argument has no influence.
    const BuiltIn table[] = {
        {6, "default (post impact module)", {"-2a", "2a", "51", "0", "0", "1", "0", "3h", "50"}},
        {1, "default (strelvo module)", {"0", "1.5a", "51", "0", "0", "1", "0", "3*a", "50"}},
        {2, "default (tembrik module)", {"-2a", "2a", "99", "0", "0", "1", "0", "2*max(h/1.9;a)", "99"}},
        {22, "sac module", {"-4*a", "2a", "111", "0", "0", "1", "h-0.001", "h", "2"}},
    };
    const TCalculationSettingDefault standard;
    // The first round checks a new object, the second the same sets after a reset, which must
    // neither append them a second time nor alter their formulas.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TCalculationSettingsLogic logic({22, 2, 6, 1});
        if (round == 1)
            logic.resetToDefaults();
        // The standard set at index 0 plus one set for each of the four modules.
        ASSERT_EQ(logic.defaultCount(), 5);
        const auto& sets = logic.sets();
        for (const char* key : TCalculationSettingsLogic::kFormulaKeys) {
            EXPECT_EQ(sets[0]->getAsText(key), standard.getAsText(key));
            EXPECT_EQ(sets[0]->getValue(key, 1.3, 0.7), standard.getValue(key, 1.3, 0.7));
        }
        for (std::size_t i = 0; i < std::size(table); ++i) {
            // Index 0 is the standard set, so row i of the table is found at i + 1.
            const TCalculationSetting& s = *sets[i + 1];
            EXPECT_EQ(s.getName(), table[i].name);
            EXPECT_TRUE(s.isDefault());
            EXPECT_EQ(s.getAccuracy(), 2);
            for (int k = 0; k < 9; ++k) {
                const char* key = TCalculationSettingsLogic::kFormulaKeys[k];
                const ITermPtr term = parseSettingTerm(table[i].texts[static_cast<std::size_t>(k)], true);
                // The expected text is what the parsed term prints, not the raw table entry, so a
                // different spelling such as "1.5a" against a normalised form does not matter.
                EXPECT_EQ(s.getAsText(key), term->getFunctionString()) << table[i].name << " " << key;
                const double v = term->getValueSettings(1.3, 0.7);
                // The nine formulas form three groups of three, and the third of each group is
                // rounded to a whole number: positions 2, 5 and 8, which are "51", "1" and "50" in
                // the first row. The other six values are compared unrounded.
                EXPECT_EQ(s.getValue(key, 1.3, 0.7), k % 3 == 2 ? std::nearbyint(v) : v) << key;
            }
        }
    }
}

TEST(SettingsPages, MessageKeysRegisteredTrueOthersFalse)
{
    TMessageSettingsLogic m;
    EXPECT_FALSE(m.showMessage(17)); // nothing shows before the first load
    auto ini = createMemoryIniFile();
    m.loadfromini(*ini);
    for (int key = 0; key < TMessageSettingsLogic::kKeyCount; ++key) {
        // These numbers are gaps in the key table. They answer false even after a load from an
        // empty store, while registered keys default to true.
        const bool unregistered = key == 0 || (key >= 18 && key <= 21) || key == 31;
        EXPECT_EQ(m.showMessage(key), !unregistered) << key;
    }
    // Numbers outside the table are answered with false and need no check by the caller.
    EXPECT_FALSE(m.showMessage(-1));
    EXPECT_FALSE(m.showMessage(33));
}

TEST(SettingsPages, DontShowAgainWritesOnlyItsSectionAtOnce)
{
    test::TempDir dir;
    auto store = iniFromText(dir, "[sys]\r\nlast_used_projects=12\r\n");
    TProgramSettings s;
    s.setStore(store);
    s.reload();
    s.general->maxProjects = 3; // an edit not confirmed with OK
    // This call writes to disk without an OK, so it must save the messages section alone. Saving
    // the other pages too would carry the unconfirmed 3 into the file.
    s.messages->dontShowMessageAgain(17);
    // A second store opened on the same path sees what is on disk, not what the first one holds in
    // memory.
    auto reread = createSettingsIniFile((dir / "settings.ini").string());
    reread->setActiveSection("messages");
    EXPECT_EQ(reread->readStringValue("afteradd2comparegraph", "?"), "0");
    // The section is written with its other keys too, and these keep the value 1.
    EXPECT_EQ(reread->readStringValue("fLoadCurve", "?"), "1");
    reread->setActiveSection("sys");
    // The file still says 12, although the page in memory holds 3.
    EXPECT_EQ(reread->readIntegerValue("last_used_projects", 0), 12);
}

TEST(SettingsPages, OkWritesEveryPageAndCloseReloads)
{
    test::TempDir dir;
    auto store = iniFromText(dir, "");
    TProgramSettings s;
    s.setStore(store);
    s.reload();
    s.general->startChoice = 1;
    s.general->maxProjects = 15;
    s.graph3d->theta = 10;
    s.graph3d->completeSpace = false;
    s.graph2d->useQuadratic = true;
    s.emodFit->factor = 2.5;
    s.errorEstimate->values[4] = 9;
    std::string formula = "vonmises*2";
    // addValue returns 0 on success and a message number otherwise.
    ASSERT_EQ(s.custDef->addValue("v", formula, 2), 0);
    // The nine texts follow the order of kFormulaKeys, then come the accuracy and the name. The
    // eighth text, "h", is therefore the one written as cs_1_z2 below.
    s.calculation->addUserSet(TCalculationSettingsLogic::makeUserSet(
        {"-3a", "3a", "21", "0", "0", "1", "0", "h", "20"}, 4, "mine"));
    s.messages->setByIndex(23, false);
    s.saveAll();

    // cs_count counts user sets only, while cs_selected is an index into the whole list: one user
    // set behind three built-in ones gives count 1 and selection 3. The new set became the
    // selected one by being added. User sets are numbered from 1 in their keys, customer values
    // from 0.
    const std::string golden = test::readFileBytes(dir / "settings.ini");
    for (const char* line : {"[sys]",
                             "prj_start=1",
                             "last_used_projects=15",
                             "[graph3d]",
                             "fTheta=10",
                             "shadowatbottom=0",
                             "[graph2d]",
                             "[emodfit]",
                             "[error_estimate_setting]",
                             "drift=9",
                             "[fCustDefValues]",
                             "count=1",
                             "name_0=v",
                             "use_0=1",
                             "unitIndex_0=2",
                             "[calculationsettings]",
                             "cs_count=1",
                             "cs_selected=3",
                             "cs_1_name=mine",
                             "cs_1_acc=4",
                             "cs_1_z2=h",
                             "[messages]",
                             "msg_23=0"})
        EXPECT_NE(golden.find(line), std::string::npos) << line;
    // "quadratic": in graph3d the complete space, in graph2d no quadratic region.
    EXPECT_NE(
        golden.find("[graph3d]\r\nshadowontop=1\r\nshadowatbottom=0\r\nfTheta=10\r\nfPhi=330\r\nquadratic=0"),
        std::string::npos);
    EXPECT_NE(golden.find("quadratic=0\r\nfHideLineGraph"), std::string::npos);

    // A second object with its own store checks the reading side, so nothing can be answered from
    // values left in the first one.
    TProgramSettings fresh;
    fresh.loadSettings((dir / "settings.ini").string());
    EXPECT_TRUE(fresh.general->startWithLastUsed());
    EXPECT_EQ(fresh.general->getMaximumProjects(), 15);
    EXPECT_EQ(fresh.graph3d->getThetaValue(), 10);
    // Both sections store quadratic=0 and both getters answer true, as the stored flag is the
    // opposite of what they ask. When the key is missing they answer false, so the flag defaults
    // to 1 on reading.
    EXPECT_TRUE(fresh.graph3d->useQuadraticPlot());
    EXPECT_TRUE(fresh.graph2d->useQuadraticDensityPlot());
    EXPECT_DOUBLE_EQ(fresh.emodFit->getCorrectionFactor(), 2.5);
    EXPECT_EQ(fresh.errorEstimate->getDriftStandardError(), 9);
    ASSERT_EQ(fresh.custDef->getSettings().size(), 1u);
    EXPECT_EQ(fresh.custDef->getUsedSettingsCount(), 1);
    // With a user set selected, that set is returned and not a built-in one.
    EXPECT_EQ(fresh.calculation->getCalculationSetting()->getName(), "mine");
    EXPECT_FALSE(fresh.messages->showMessage(23));
    fresh.saveAll();
    // Splits the text at each line end and sorts the lines, so two files compare equal when they
    // hold the same lines in a different order. A line that occurs twice must still occur twice.
    // Text after the last line end is dropped.
    auto sortedLines = [](std::string text) {
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while ((pos = text.find("\r\n")) != std::string::npos) {
            lines.push_back(text.substr(0, pos));
            text.erase(0, pos + 2);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    // Saving what was just loaded must not add, lose or reformat a line.
    EXPECT_EQ(sortedLines(test::readFileBytes(dir / "settings.ini")), sortedLines(golden));

    // Edits without OK are thrown away by the reload of a close.
    fresh.general->maxProjects = 2;
    fresh.graph2d->all = false;
    fresh.reload();
    EXPECT_EQ(fresh.general->getMaximumProjects(), 15);
    EXPECT_TRUE(fresh.graph2d->saveAll());
}

// A count far beyond the keys of its section asks for thousands of sets
// of default formulas: it is refused at once, as a damaged page.
TEST(SettingsPages, CalculationSetCountBeyondItsKeysIsRefused)
{
    test::TempDir dir;
    auto store =
        iniFromText(dir, "[calculationsettings]\r\ncs_count=9900\r\ncs_1_x1=-2a\r\ncs_selected=2\r\n");
    TProgramSettings s;
    s.setStore(store);
    // An empty hook swallows the message; the result is judged by the list of failed pages.
    s.logic().report = [](const std::string&) {};
    // Only the page that owns the damaged section is named.
    EXPECT_EQ(s.reload(), std::vector<std::string>{"calculation"});
    EXPECT_EQ(s.calculation->sets().size(), 3u); // the defaults
}

TEST(SettingsPages, CalculationSetWhoseFormulaOverflowsIsRefusedAndWhatIsSavedReadsBack)
{
    // "10^400" folds to an infinite constant, written "INF", which no read
    // takes: the saved settings failed on the next start.
    for (const char* formula : {"10^400", "a*(-10^400)", "-2a+10^400*e"}) {
        auto store = createMemoryIniFile();
        // Only one of the nine formulas is given. The missing ones take default formulas, so the
        // refusal can come only from cs_1_x1.
        store->setData({"[calculationsettings]", "cs_count=1", std::string("cs_1_x1=") + formula});
        TProgramSettings s;
        s.setStore(store);
        std::vector<std::string> told;
        s.logic().report = [&](const std::string& m) { told.push_back(m); };
        // The largest double is about 1.8*10^308, so 10^400 becomes infinite. The second and third
        // formulas place it inside a product and a sum, where checking the whole term for a plain
        // constant would miss it.
        EXPECT_EQ(s.reload(), std::vector<std::string>{"calculation"}) << formula;
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(s.calculation->sets().size(), 3u) << formula;
        s.saveAll();
        // The save replaced the refused section with the defaults, so the next load finds nothing
        // wrong.
        EXPECT_TRUE(s.reload().empty()) << formula;
    }
    // Sets built in code pass the same check as sets read from a file.
    EXPECT_THROW(TCalculationSettingsLogic::makeUserSet(
                     {"10^400", "2a", "51", "0", "0", "1", "0", "3*a", "50"}, 2, "x"),
                 std::exception);
    // 10^300 is huge but finite, so the limit is overflow and not a chosen maximum.
    EXPECT_NO_THROW(TCalculationSettingsLogic::makeUserSet(
        {"-2a*10^300", "2a", "51", "0", "0", "1", "0", "3*a", "50"}, 2, "x"));
}

TEST(SettingsPages, CustomerValueWhoseFormulaOverflowsIsRefusedAndWhatIsSavedReadsBack)
{
    // As with the calculation sets: the written "INF" failed the next start.
    for (const char* formula : {"10^400", "vonmises*(-10^400)", "vonmises+555^5555555*e"}) {
        auto store = createMemoryIniFile();
        store->setData({"[fCustDefValues]", "count=1", "name_0=v", std::string("formula_0=") + formula});
        TProgramSettings s;
        s.setStore(store);
        std::vector<std::string> told;
        s.logic().report = [&](const std::string& m) { told.push_back(m); };
        EXPECT_EQ(s.reload(), std::vector<std::string>{"customer defined values"}) << formula;
        ASSERT_EQ(told.size(), 1u);
        // The message names the offending key, which lets the user find the line in the file.
        EXPECT_NE(told[0].find("formula_0"), std::string::npos) << told[0];
        EXPECT_TRUE(s.custDef->getSettings().empty()) << formula;
        s.saveAll();
        EXPECT_TRUE(s.reload().empty()) << formula;

        // The same formula is now entered by hand: it is refused with a message number and an
        // explanation, where the load reported a damaged page.
        std::string typed = formula, detail;
        EXPECT_EQ(s.custDef->addValue("v", typed, 1, &detail), kMsgFormulaNotParsed) << formula;
        EXPECT_FALSE(detail.empty());
    }
    std::string large = "vonmises*10^300";
    TCustDefValuesLogic c;
    // 10^300 still fits a double, so the large factor is accepted.
    EXPECT_EQ(c.addValue("v", large, 1), 0);
}

TEST(SettingsPages, BrokenSectionsFallBackReportedOnceWithBackup)
{
    test::TempDir dir;
    // Three sections are damaged, each in its own way: a word where a number belongs, an unclosed
    // bracket and an incomplete power. The [sys] section is sound and serves as the control.
    const std::string broken = "[graph3d]\r\nfTheta=abc\r\n"
                               "[fCustDefValues]\r\ncount=1\r\nname_0=x\r\nformula_0=vonmises+(\r\n"
                               "[calculationsettings]\r\ncs_count=1\r\ncs_1_x1=2**\r\n"
                               "[sys]\r\nlast_used_projects=12\r\n";
    auto store = iniFromText(dir, broken);
    TProgramSettings s;
    s.setStore(store);
    // Neither the default 60 nor the stored text. If a failed page merely kept its old content, 7
    // would be read back below.
    s.graph3d->theta = 7;
    int reports = 0;
    std::string text;
    s.logic().report = [&](const std::string& m) {
        ++reports;
        text = m;
    };
    const auto failed = s.reload();
    // The failures of one reload are gathered into a single report, so three damaged pages do not
    // mean three messages.
    EXPECT_EQ(reports, 1);
    // The names come in the order of the pages, not in that of the file, where the 3D graph
    // section stands first.
    EXPECT_EQ(failed, (std::vector<std::string>{"calculation", "3D graph", "customer defined values"}));
    EXPECT_NE(text.find("fTheta"), std::string::npos);
    EXPECT_EQ(s.graph3d->getThetaValue(), 60);
    EXPECT_TRUE(s.custDef->getSettings().empty());
    EXPECT_EQ(s.calculation->sets().size(), 3u);
    EXPECT_EQ(s.general->getMaximumProjects(), 12); // sound pages keep their values
    // Reads the backup from disk on each call, so it can be asked both before and after the save.
    auto backupHasTheDamage = [&] {
        const std::string bak = test::readFileBytes(dir / "settings.ini.bak");
        return bak.find("fTheta=abc") != std::string::npos &&
               bak.find("formula_0=vonmises+(") != std::string::npos;
    };
    EXPECT_TRUE(backupHasTheDamage());
    s.saveAll();
    // Saving replaces the damaged text in settings.ini with defaults, which leaves the backup as
    // the only copy of what the user had. It must therefore not be overwritten by this save.
    EXPECT_TRUE(backupHasTheDamage());
    EXPECT_EQ(test::readFileBytes(dir / "settings.ini").find("fTheta=abc"), std::string::npos);

    // The start-up's step on a damaged file of its own: one report, defaults,
    // and the backup holds the bytes as they were, lines the reader skips
    // or tidies included.
    const std::string asWritten =
        "; kept by hand\n\n" + broken + "no equals sign here\r\n  spaced = key \r\n";
    test::writeFileBytes(dir / "other.ini", asWritten);
    TProgramSettings startUp;
    int startReports = 0;
    startUp.logic().report = [&](const std::string&) { ++startReports; };
    // The hook is set before loadSettings because the report is made during that call.
    startUp.loadSettings((dir / "other.ini").string());
    EXPECT_EQ(startReports, 1);
    EXPECT_EQ(startUp.graph3d->getThetaValue(), 60);
    EXPECT_EQ(test::readFileBytes(dir / "other.ini.bak"), asWritten);
}

// The Young's modulus tool's message keys come first in the section, and
// only in a build with the tool; without it the file's values are ignored.
TEST(SettingsPages, MessageKeysOfTheYoungsModulusToolFollowTheSwitch)
{
    // The first round runs without installing an application, and the tool then counts as present.
    // The second installs the viewer application, whose build leaves the tool out.
    for (const bool withTool : {true, false}) {
        SCOPED_TRACE(withTool);
        if (!withTool)
            setApplication(std::make_shared<TOrvikApplicationQVViewer>(nullptr));
        test::TempDir dir;
        auto ini = createSettingsIniFile((dir / "s.ini").string());
        TMessageSettingsLogic m;
        m.resetToDefaults();
        m.save2ini(*ini);
        ini->write2Disk();
        const std::string text = test::readFileBytes(dir / "s.ini");
        const auto first = text.find("fImportCurve=");
        EXPECT_EQ(first != std::string::npos, withTool);
        if (withTool) {
            EXPECT_LT(first, text.find("fDefineRegion="));
        }
        // These go to the section that save2ini left active, so no section is selected here.
        for (const char* key : {"fImportCurve", "fSetIndenter", "fStartCalculation"})
            ini->writeBooleanValue(key, false);
        m.loadfromini(*ini);
        // With the tool the stored false is read. Without it the keys are not looked up, so the
        // messages keep their default true although the file says false.
        for (const int key : {4, 5, 6})
            EXPECT_EQ(m.showMessage(key), !withTool) << key;
        // The application is global, and leaving it set would change the switches seen by later
        // tests.
        setApplication(nullptr);
    }
}

// The fixed tabs of "Global Settings" that each set of switches shows.
TEST(SettingsPages, TabsFollowTheBuildSwitches)
{
    // Filters the fixed captions without reordering them, so the expected lists must follow the
    // order of kFixedSettingsTabs.
    auto shown = [](const TSettingsTabSwitches& aSwitches) {
        std::vector<std::string> tabs;
        for (const char* caption : kFixedSettingsTabs)
            if (settingsTabShown(caption, aSwitches))
                tabs.push_back(caption);
        return tabs;
    };
    TSettingsTabSwitches everything;
    // These two switches hide something unless they are cleared, so a default object does not yet
    // show each tab.
    everything.noConvolutionAndWeighting = false;
    everything.noExcelIndentationImport = false;
    // The values are assigned by position, so adding or moving a field of TSettingsTabSwitches
    // changes what this line means. The sixth is false where the others are true, so it is worded
    // the opposite way.
    TSettingsTabSwitches nothing{true, true, true, true, true, false, true, true};
    TSettingsTabSwitches noEmod;
    noEmod.noCalcEmodTool = true;
    const std::vector<std::string> all(kFixedSettingsTabs.begin(), kFixedSettingsTabs.end());
    EXPECT_EQ(shown(everything), all);
    // These two tabs depend on no switch and remain when the rest is hidden.
    EXPECT_EQ(shown(nothing), (std::vector<std::string>{"general", "messages"}));
    EXPECT_EQ(shown(noEmod),
              (std::vector<std::string>{"general", "messages", "calculation", "3D graph", "2D graph",
                                        "customer defined values", "error estimates"}));

    // This build: no complete field calculation, no customer defined values,
    // no Young's modulus tool; error estimates come with the Strelvo module.
    auto app = std::make_shared<TOrvikApplicationQVViewer>(nullptr);
    setApplication(app);
    EXPECT_EQ(shown(currentSettingsTabSwitches()),
              (std::vector<std::string>{"general", "messages", "3D graph", "2D graph"}));
    addUsedModule(kStrelvoModuleId);
    // The switches are worked out anew on each call, so registering the module after the first
    // query is enough to bring up its tab.
    EXPECT_EQ(shown(currentSettingsTabSwitches()),
              (std::vector<std::string>{"general", "messages", "3D graph", "2D graph", "error estimates"}));
    setApplication(nullptr);
}

TEST(SettingsPages, OutOfRangeValuesAreClamped)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("calculationsettings");
    ini->writeIntegerValue("cs_count", 1);
    ini->writeIntegerValue("cs_selected", 9);
    ini->setActiveSection("sys");
    ini->writeIntegerValue("prj_start", 7);
    ini->writeIntegerValue("last_used_projects", 500);
    ini->setActiveSection("error_estimate_setting");
    ini->writeIntegerValue("creep", 0);
    TProgramSettings s;
    s.setStore(ini);
    // Out-of-range numbers are corrected silently and do not count as damage, unlike text that is
    // not a number.
    EXPECT_TRUE(s.reload().empty());
    // The stored index 9 lies beyond the four sets, so the first one is selected.
    EXPECT_EQ(s.calculation->selected(), 0);
    EXPECT_EQ(s.calculation->sets().size(), 4u);
    // The count promises one set but no formula is stored, so z2 takes its default. Building the
    // expected text with makeUserSet, with the formula in the eighth place, gives it the same
    // normalised spelling.
    EXPECT_EQ(s.calculation->sets()[3]->getAsText("z2"),
              TCalculationSettingsLogic::makeUserSet(
                  {"0", "0", "0", "0", "0", "0", "0", "2*min(a;h/1.9)", "0"}, 2, "n")
                  ->getAsText("z2"));
    EXPECT_TRUE(s.general->askOnstart());
    // Here the value is cut to the limit, 500 becoming 20. The start choice 7 and the creep
    // estimate 0 go back to their defaults instead, since no nearest valid value is used for them.
    EXPECT_EQ(s.general->getMaximumProjects(), 20);
    EXPECT_EQ(s.errorEstimate->getCreepStandardError(), 5);

    // Three built-in sets and the user's one: the last index stays, one past
    // the end and below zero select the first set.
    for (const auto& [stored, selected] : {std::pair{3, 3}, std::pair{4, 0}, std::pair{-1, 0}}) {
        // The reload has read other sections through this store, so the section is selected again
        // before the write.
        ini->setActiveSection("calculationsettings");
        ini->writeIntegerValue("cs_selected", stored);
        EXPECT_TRUE(s.reload().empty());
        EXPECT_EQ(s.calculation->selected(), selected) << stored;
    }
}

TEST(SettingsPages, CalculationSetPerModuleAndNames)
{
    TCalculationSettingsLogic c;
    int module = 0;
    // The hook reads the local variable by reference, so each assignment in the loop switches the
    // active module.
    c.activeModule = [&] { return module; };
    struct Case {
        int module;
        const char* name;
    };
    for (const Case& k : {Case{0, "default"}, Case{1, "default (strelvo module)"},
                          Case{2, "default (tembrik module)"}, Case{24, "default"}}) {
        module = k.module;
        // Module 24 has no built-in set here and gets the general one, just as module 0 does.
        EXPECT_EQ(c.getCalculationSetting()->getName(), k.name) << k.module;
    }
    EXPECT_FALSE(c.nameAllowed(""));
    EXPECT_FALSE(c.nameAllowed("default"));
    // The name of a built-in set is refused whichever set is selected, so a user set cannot be
    // confused with one.
    EXPECT_FALSE(c.nameAllowed("default (tembrik module)"));
    EXPECT_TRUE(c.nameAllowed("wide"));
    c.deleteSelected(); // a built-in set cannot be deleted
    EXPECT_EQ(c.sets().size(), 3u);
}

TEST(SettingsPages, CustomerValuesAddUpdateDelete)
{
    TCustDefValuesLogic c;
    std::string empty;
    EXPECT_EQ(c.addValue("a", empty, 1), kMsgNoFormula);
    std::string bad = "vonmises+(";
    std::string detail;
    EXPECT_EQ(c.addValue("a", bad, 1, &detail), kMsgFormulaNotParsed);
    EXPECT_FALSE(detail.empty());
    // A refused value leaves the list as it was.
    EXPECT_TRUE(c.getSettings().empty());

    auto ini = createMemoryIniFile();
    ini->setActiveSection("fCustDefValues");
    ini->writeIntegerValue("count", 3);
    // Loads the names a, b, a: the file may hold the same name twice, and only the first entry is
    // marked as in use.
    for (int i = 0; i < 3; ++i) {
        ini->writeStringValue("name_" + std::to_string(i), i == 1 ? "b" : "a");
        ini->writeStringValue("formula_" + std::to_string(i), "vonmises");
        ini->writeBooleanValue("use_" + std::to_string(i), i == 0);
    }
    c.loadfromini(*ini);
    std::string f = "2*vonmises";
    // An update reaches each entry of that name, here 0 and 2, and leaves their separate use flags
    // alone.
    ASSERT_EQ(c.updateValue("a", "Pa", f, 3), 0);
    EXPECT_EQ(c.getSettings()[0]->getUnit(), "Pa");
    EXPECT_EQ(c.getSettings()[2]->getUnit(), "Pa");
    EXPECT_TRUE(c.getSettings()[0]->useIt());
    EXPECT_FALSE(c.getSettings()[2]->useIt());
    EXPECT_TRUE(c.deleteValue("a"));
    // Deleting removes only the first match, so a, b, a becomes b, a. This differs from the
    // update, which changed both.
    EXPECT_EQ(c.getSettingNames(), (TextList{"b", "a"}));
    // An unknown name is reported by the return value and changes nothing.
    EXPECT_FALSE(c.deleteValue("zz"));
    EXPECT_EQ(c.getBFactors(0), std::vector<double>{3.0});
}

TEST(SettingsPages, ViewSettingsClearTheirSection)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("viewsettings");
    ini->writeStringValue("other", "x");
    TViewSettingsLogic v;
    v.loadfromini(*ini);
    EXPECT_EQ(v.getTabName(), "result views");
    v.flags[1] = true;
    v.save2ini(*ini);
    // The save empties the section before writing, so keys that the page does not know disappear.
    // What remains are its own seven.
    EXPECT_FALSE(ini->valueExists("other"));
    EXPECT_EQ(ini->getSectionKeys().size(), 7u);
    // The flag at index 1 is stored under this key, which ties the order of the flags to the names
    // in the file.
    EXPECT_TRUE(ini->readBooleanValue("2dgraph", false));
}

TEST(SettingsPages, RuntimePagesFollowTheFixedOnes)
{
    TProgramSettings s;
    auto view = std::make_shared<TViewSettingsLogic>();
    std::string added;
    // The hook runs inside addSettings, so it has to be set before the page is added.
    s.onPageAdded = [&](IQVSettingsForm& p) { added = p.getTabName(); };
    s.addSettings(view);
    EXPECT_EQ(added, "result views");
    auto ini = createMemoryIniFile();
    s.setStore(ini);
    view->flags[0] = true;
    s.saveAll();
    // Pages are saved in order with the added one last, so in a store that began empty its section
    // is the last to be created.
    EXPECT_EQ(ini->getSectionNames().back(), "viewsettings");
}

// The active mode picks the built-in set of its module; modes without one,
// and the standard mode, get the first set.
TEST(SettingsPages, TheActiveModeChoosesTheBuiltInSet)
{
    test::TempDir tmp;
    // The data directory must be redirected before the application is created.
    test::ScopedEnv xdg("XDG_DATA_HOME", tmp.path().c_str());
    auto handler = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(handler, (tmp / "bin" / "quarnis").string()));
    // The kernel gets the same handler as the application, so the modes registered there are the
    // ones the flow control can switch to.
    TStandardKernel::createKernel(handler);
    TAbstractFlowControl& flow = *getFlowControl();

    TProgramSettings s;
    s.setStore(createMemoryIniFile());
    s.reload();
    // Connects the page to the mode of the flow control; after this the page follows a mode change
    // without being told.
    s.calculation->activeModule = calculationModuleOfActiveMode;
    struct Case {
        // A pointer to the mode setter lets one loop run through the modes.
        void (TAbstractFlowControl::*setMode)();
        int module;
        const char* set;
    };
    const Case cases[] = {
        {&TAbstractFlowControl::setNoAutomaticMode, 0, "default"},
        {&TAbstractFlowControl::setTembrikMode, kTembrikModuleId, "default (tembrik module)"},
        {&TAbstractFlowControl::setStrelvoMode, kStrelvoModuleId, "default (strelvo module)"},
        {&TAbstractFlowControl::setCritLoadMode, 0, "default"},
        // A registered mode whose module has no set in this build.
        {&TAbstractFlowControl::setCalotteMode, kCalotteModuleId, "default"},
    };
    for (const Case& c : cases) {
        (flow.*c.setMode)();
        // The module number and the chosen set are checked separately: for the Calotte mode the
        // module is found, yet the set is still the first one.
        EXPECT_EQ(calculationModuleOfActiveMode(), c.module) << c.set;
        EXPECT_EQ(s.calculation->getCalculationSetting()->getName(), c.set) << c.module;
    }
    // Other tests reach a flow control through the same global function, so the standard mode is
    // restored.
    flow.setNoAutomaticMode();
}

} // namespace
} // namespace lamivex

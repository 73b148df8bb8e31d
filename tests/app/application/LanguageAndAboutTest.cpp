// Language texts, the about window's texts, the bug-report logic, the
// calculation conditions view and the help page lookup.
#include "app/application/AboutAndBugReport.h"
#include "app/application/CalculationConditions.h"
#include "app/services/HelpPages.h"
#include "app/services/LanguageTexts.h"
#include "core/params/AnimationList.h"
#include "data/fields/Topography.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lamivex;

namespace {

// Takes or refuses a text by choice: with hasText off the text stays "designed" and the answer is
// false, as for a control that can show no text.
struct Label : ILanguageTextTarget {
    std::string text = "designed";
    bool hasText = true;
    bool setLanguageText(const std::string& aText) override
    {
        if (hasText)
            text = aText;
        return hasText;
    }
};

// Three targets with their text ids. 152 and 159 have texts, 999 has none, so plain shows what a
// missing id puts on a control. The pointers lead into the form itself and hold only while the
// form lives.
struct SmallForm : ILanguageForm {
    Label eLabel, hLabel, plain;
    std::vector<std::pair<ILanguageTextTarget*, int>> getLanguageTargets() override
    {
        return {{&eLabel, 152}, {&hLabel, 159}, {&plain, 999}};
    }
};

// Writes its name and text 200 into the caller's log, so one shared log shows both that each
// changer ran and in which order.
struct Changer : ILanguageSelfChange {
    Changer(std::vector<std::string>* aLog, std::string aName) : log(aLog), name(std::move(aName)) {}
    std::vector<std::string>* log;
    std::string name;
    void applyLanguage(const ILanguageData& aData) override
    {
        log->push_back(name + aData.getLanguageData(200));
    }
};

} // namespace

TEST(LanguageTexts, Lookups)
{
    // 158 and 999 look alike but differ: 158 is an entry with an empty text, 999 is no entry and
    // gets the fallback text. The texts are compared byte for byte, spelling included; \xC2\xB5 is
    // the micro sign in UTF-8.
    const std::pair<int, const char*> cases[] = {
        {200, "Lamivex"},          {158, ""},
        {999, "no entry found"},   {1, "directoy information"},
        {160, "\xC2\xB5m"},        {23, " from your installation directory."},
        {501, "material options"},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(getLanguageText(id), text) << id;
    // The closing space matters when a word is put behind the text; text 23 opens with one for the
    // same reason, as the file name in the bug-report info text below shows.
    EXPECT_EQ(getLanguageText(22).back(), ' ');
}

TEST(LanguageTexts, ChangeLanguageAppliesToFormsThenSelfChangersInOrder)
{
    auto form = std::make_shared<SmallForm>();
    // plain now refuses texts, so not even the fallback for its id 999 may replace the designed
    // one.
    form->plain.hasText = false;
    addLanguageForm(form);
    std::vector<std::string> log;
    addLanguageSelfChanger(std::make_shared<Changer>(&log, "a:"));
    addLanguageSelfChanger(std::make_shared<Changer>(&log, "b:"));

    auto late = std::make_shared<SmallForm>();
    getLanguageContainer().changeLanguage(0);
    EXPECT_EQ(form->eLabel.text, "E:");
    EXPECT_EQ(form->hLabel.text, "h:");
    EXPECT_EQ(form->plain.text, "designed"); // neither caption nor text
    EXPECT_EQ(log, (std::vector<std::string>{"a:Lamivex", "b:Lamivex"}));

    // A form registered after the last change keeps its designed texts;
    // language 1 is English as well.
    addLanguageForm(late);
    EXPECT_EQ(late->eLabel.text, "designed");
    getLanguageContainer().changeLanguage(1);
    EXPECT_EQ(late->eLabel.text, "E:");
    EXPECT_EQ(late->plain.text, "no entry found");
}

TEST(AboutWindow, TextsAndCreditRows)
{
    TAboutPageLogic logic("Quarnis", "1.2 viewer", 2026);
    EXPECT_EQ(logic.getVersionName(), "1.2 viewer");
    // The closing year is the 2026 given to the constructor, so the expectation does not depend on
    // the day of the run.
    EXPECT_EQ(logic.getCopyRightText(), "(c) 2005-2026 Orvik");
    EXPECT_EQ(logic.getFreeWareText(), "freeware-components used by Quarnis:");
    EXPECT_FALSE(logic.getTradeMarkText().empty());
    // Without an application every view is present: every row is credited.
    ASSERT_TRUE(logic.showCreditPanel());
    std::vector<std::string> names;
    for (const auto& row : logic.getCreditRows())
        names.push_back(row.fName);
    EXPECT_EQ(names, (std::vector<std::string>{"Qt", "QCustomPlot", "FFmpeg", "pugixml", "libEMF"}));
}

namespace {
struct RecordingBugDialog : IReportBugFormular {
    // Null until setLogicClass is called, which building a TReportBugWindow on this dialog does.
    // showPageModal uses it unchecked when confirm is set, so the window must come first.
    IReportBugLogic* logic = nullptr;
    bool confirm = false;
    int shown = 0;
    // Answers at once instead of waiting for a user: a confirmed showing first writes the three
    // choices into the logic, then reports, and returns confirm as the dialog's result.
    bool showPageModal() override
    {
        ++shown;
        if (confirm) {
            logic->setDescription("crash on open");
            logic->setSelectedComponent("load page");
            logic->setSelectedModule("Strelvo");
            logic->reportBug(true);
        }
        return confirm;
    }
    void setLogicClass(IReportBugLogic* aLogic) override { logic = aLogic; }
    void updateTranslation() override {}
    TReportBugModules modules;
    int getModuleIndex(const std::string& aName) override { return modules.getModuleIndex(aName); }
    void addComponent(int aIdx, const std::string& aComp) override { modules.addComponent(aIdx, aComp); }
};
} // namespace

TEST(BugReport, LogicAndModules)
{
    RecordingBugDialog dialog;
    TReportBugWindow window(&dialog, "lamvxo.ini");
    ASSERT_NE(dialog.logic, nullptr);
    EXPECT_EQ(
        dialog.logic->getInfoText(),
        "If you think your problem could be caused by your settings please close the software after your "
        "email program is started an attach the file lamvxo.ini from your installation directory.");
    EXPECT_EQ(dialog.logic->getComponentCount(), 0);
    EXPECT_EQ(dialog.logic->getModuleCount(), 0);

    // Cancel: no report; a confirmed dialog hands its choices back.
    EXPECT_FALSE(window.sendReportAfterWindowWasShown());
    dialog.confirm = true;
    EXPECT_TRUE(window.sendReportAfterWindowWasShown());
    EXPECT_EQ(window.getDescription(), "crash on open");
    EXPECT_EQ(window.getSelectedComponent(), "load page");
    EXPECT_EQ(window.getSelectedModule(), "Strelvo");
    dialog.confirm = false;
    EXPECT_FALSE(window.sendReportAfterWindowWasShown()); // each showing starts unconfirmed
    EXPECT_EQ(dialog.shown, 3);

    // Case does not count in a module name: "STRELVO" finds index 0 like "Strelvo" instead of
    // making a third module. Index 5 below lies outside the modules and throws rather than growing
    // the list.
    EXPECT_EQ(window.getModuleIndex("Strelvo"), 0);
    EXPECT_EQ(window.getModuleIndex("settings"), 1);
    EXPECT_EQ(window.getModuleIndex("STRELVO"), 0);
    window.addComponent(1, "general options");
    EXPECT_EQ(dialog.modules.components(1), std::vector<std::string>{"general options"});
    EXPECT_TRUE(dialog.modules.components(0).empty());
    EXPECT_THROW(window.addComponent(5, "x"), std::out_of_range);

    EXPECT_TRUE(isBlankDescription("  \n\t \r\n"));
    EXPECT_FALSE(isBlankDescription(" \n x"));
}

namespace {
// Keeps the line calls as text, to compare their order, and the points apart as numbers. addPoint
// writes nothing into calls, so a drawing of 21 points and one of a single point log the same
// three calls.
struct RecordingGraph : IConditionsLineGraph {
    std::vector<std::string> calls;
    std::vector<std::pair<double, double>> points;
    int addLine(bool) override
    {
        calls.push_back("addLine");
        // An index other than 0, so that lock3, clear3 and unlock3 prove that the view passes on
        // the index it was given.
        return 3;
    }
    void lockLine(int i) override { calls.push_back("lock" + std::to_string(i)); }
    void clearLine(int i) override
    {
        calls.push_back("clear" + std::to_string(i));
        points.clear();
    }
    void addPoint(int, double x, double y) override { points.emplace_back(x, y); }
    void unlockLine(int i) override { calls.push_back("unlock" + std::to_string(i)); }
    void setBottomAxisCaption(const std::string& c) override { calls.push_back("bottom:" + c); }
    void setLeftAxisCaption(const std::string& c) override { calls.push_back("left:" + c); }
    void setLeftAxisAutoMinMax(bool a, bool b) override { calls.push_back(a || b ? "auto" : "fixed"); }
    void setLeftAxisRange(double a, double b) override { calls.push_back("range" + std::to_string(a + b)); }
};
struct FixedPanel : IConditionsAnimationPanel {
    int step = 0;
    void initPanel(const TAnimationList*) override {}
    int getAnimationStep() const override { return step; }
};
// A topography whose depth is y itself.
struct SlopeTopography : TTopography {
    double getValueAtXY(double, double y, bool) override { return y; }
};
} // namespace

TEST(CalculationConditions, SamplingAndUntouchedCases)
{
    auto graph = std::make_shared<RecordingGraph>();
    auto panel = std::make_shared<FixedPanel>();
    TCalculationConditionsViewLogic view(graph, panel);
    view.createPage();
    EXPECT_EQ(graph->calls,
              (std::vector<std::string>{"addLine", "bottom:y in \xC2\xB5m", "left:depth in \xC2\xB5m",
                                        "fixed", "range" + std::to_string(0.5)}));

    TAnimationList list;
    TRegionInputs region;
    region.y2 = 20;
    region.yn = 10;
    view.init(&list, region);
    graph->calls.clear();
    view.updateGraph(); // empty list: untouched
    EXPECT_TRUE(graph->calls.empty());

    TAniListItem flat;
    list.addAniToList(flat);
    view.updateGraph(); // first step without its own topography: untouched
    EXPECT_TRUE(graph->calls.empty());

    TAnimationList withTopo;
    for (int i = 0; i < 2; ++i) {
        PAniListItem step = withTopo.addAniToList(flat);
        // addAniToList hands back the step in the list, so the flag and the topography set on it
        // are what the view finds later.
        step->useDifferentTopography = true;
        step->topo = std::make_shared<SlopeTopography>();
    }
    view.init(&withTopo, region);
    view.updateGraph();
    EXPECT_EQ(graph->calls, (std::vector<std::string>{"lock3", "clear3", "unlock3"}));
    // yn counts the intervals on each side of 0: 2 * 10 + 1 = 21 points, spaced y2 / yn = 20 / 10
    // = 2, from -20 through 0 at index 10 to 20 at index 20. The depth equals y, so both
    // coordinates of a point must agree.
    ASSERT_EQ(graph->points.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        EXPECT_DOUBLE_EQ(graph->points[i].first, -20.0 + 2.0 * i);
        EXPECT_DOUBLE_EQ(graph->points[i].second, graph->points[i].first);
    }

    // With no intervals there is no spacing to divide y2 into. One point at y2 = 20 is expected,
    // and a count of 1 also shows that the 21 older points were cleared.
    region.yn = 0;
    view.init(&withTopo, region);
    view.updateGraph();
    ASSERT_EQ(graph->points.size(), 1u);
    EXPECT_DOUBLE_EQ(graph->points[0].first, 20.0);

    panel->step = 7; // beyond the first step counts as the first step
    graph->calls.clear();
    view.updateGraph();
    EXPECT_EQ(graph->calls.size(), 3u);
}

TEST(HelpPages, FoundBesideTheProgramOrInTheInstallation)
{
    test::TempDir dir;
    const auto install = dir.path();
    std::filesystem::create_directories(install / "lamvexo");
    const std::string exeDir = (install / "lamvexo").string() + "/";
    EXPECT_EQ(findHelpPage(exeDir), "");

    std::filesystem::create_directories(install / "help");
    test::writeFileBytes(install / "help" / "custdefvalues.html", "<p>installation</p>");
    EXPECT_EQ(std::filesystem::path(findHelpPage(exeDir)), install / "help" / "custdefvalues.html");

    std::filesystem::create_directories(install / "lamvexo" / "help");
    test::writeFileBytes(install / "lamvexo" / "help" / "custdefvalues.html", "<p>beside</p>");
    // Both pages exist now, and the one beside the program goes before the one in the
    // installation. Comparing as paths leaves doubled separators out of it.
    EXPECT_EQ(std::filesystem::path(findHelpPage(exeDir)),
              install / "lamvexo" / "help" / "custdefvalues.html");
    // The name is lower case; another spelling is not the page.
    EXPECT_EQ(findHelpPage(exeDir, "help/fCustDefValues.html"), "");
}

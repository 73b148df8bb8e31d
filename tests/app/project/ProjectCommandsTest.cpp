// Example lists, the guide, the save hooks, the project commands and the
// viewer start.

#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/project/ExampleLists.h"
#include "app/project/ProjectLoading.h"
#include "app/project/ProjectManagement.h"
#include "app/project/ProjectSaveHooks.h"
#include "app/project/ViewerLaunch.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/Messages.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/RecentProjects.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The suffix sets the depth: none means the top level, _subexample_ the second, and a further
// "sub" goes one deeper. Its letter case does not matter, as c_SubExample_ shows. Each level has
// its own counter, and a new entry restarts the deeper ones: after c at 1.2, D is 2 and E is 2.1.
TEST(ExampleList, OutlineNumbering)
{
    const TextLines lines = {"A=a.qvp",
                             "B_subexample_=b.qvp",
                             "c_SubExample_=c.qvp",
                             "D=d.qvp",
                             "E_subexample_=e.qvp",
                             "F_subsubexample_=f.qvp",
                             "G_subsubsubexample_",
                             "H=h"};
    TextLines captions, values, names;
    parseExampleList(lines, &captions, values, &names);
    const TextLines expected = {"1. A",      "   1.1. B",      "   1.2. c",          "2. D",
                                "   2.1. E", "      2.1.1. F", "        2.1.1.1. G", "3. H"};
    EXPECT_EQ(captions, expected);
    // G has no equals sign, so its value is empty, but it still takes a slot. The three lists keep
    // the same length, and one index means the same entry in each.
    EXPECT_EQ(values, (TextLines{"a.qvp", "b.qvp", "c.qvp", "d.qvp", "e.qvp", "f.qvp", "", "h"}));
    EXPECT_EQ(names, (TextLines{"A", "B", "c", "D", "E", "F", "G", "H"}));

    TextLines first;
    TextLines v;
    parseExampleList({"X_subexample_=x"}, &first, v, nullptr);
    // A sub entry with no parent before it counts under 0 instead of failing.
    EXPECT_EQ(first, TextLines{"   0.1. X"});

    // Without captions the first field is the value; names need a second field.
    TextLines values2, names2;
    parseExampleList({"x=", "y_subexample_=z", "w"}, nullptr, values2, &names2);
    // Without captions the suffix stays in the value and is cut off only in the name. names2 is
    // shorter than values2 here, because "x=" and "w" have no second field, so the indices of the
    // two lists no longer match.
    EXPECT_EQ(values2, (TextLines{"x", "y_subexample_", "w"}));
    EXPECT_EQ(names2, TextLines{"y"});
    TextLines none;
    parseExampleList({}, nullptr, none, nullptr);
    EXPECT_TRUE(none.empty());
}

TEST(ExampleList, AlphaTables)
{
    // Both tables are indexed up to 255 twice, at least 65536 entries each, which is a lot for the
    // stack.
    auto t = std::make_unique<TAlphaBlendTables>();
    buildAlphaBlendTables(*t);
    // The corners fit a first index that works as a weight: blend holds first / 255 of the second
    // index and inverse holds the rest. Weight 255 gives 255 and 0, weight 0 gives 0 and 255.
    EXPECT_EQ(t->blend[255][255], 255);
    EXPECT_EQ(t->inverse[255][255], 0);
    EXPECT_EQ(t->blend[0][255], 0);
    EXPECT_EQ(t->inverse[0][255], 255);
}

TEST(ExampleList, AdditionsAreMergedAndKeptOtherFilesUntouched)
{
    test::TempDir tmp;
    const fs::path list = tmp / "examples_qv_viewer.ini";
    // No line end after the entry: the merge has to add one, or the next entry would be glued to
    // this line.
    test::writeFileBytes(list, "A=example/a.qvp");
    test::writeFileBytes(tmp / "b.examples-add", "B=example/b.qvp\n");
    test::writeFileBytes(tmp / "a.examples-add", "C=example/c.qvp\n");
    test::writeFileBytes(tmp / "newproject.ini", "[general]\n");
    EXPECT_EQ(mergeNewExampleLists(list), 2);
    // The additions go in by file name, a before b, although b was written first.
    EXPECT_EQ(test::readFileBytes(list), "A=example/a.qvp\nC=example/c.qvp\nB=example/b.qvp\n");
    EXPECT_FALSE(fs::exists(tmp / "a.examples-add"));
    // Merged files are moved to a folder of their own. That is why the second merge finds nothing
    // and returns 0; left in place, their entries would be added twice.
    EXPECT_EQ(test::readFileBytes(tmp / kMergedExampleListsFolder / "b.examples-add"), "B=example/b.qvp\n");
    EXPECT_TRUE(fs::exists(tmp / "newproject.ini"));
    EXPECT_EQ(mergeNewExampleLists(list), 0);
}

TEST(ExampleList, EntriesStayInsideTheDataFolder)
{
    // A null second member marks an entry that must be refused. What counts is where the path ends
    // up after folding the dots: "./example/../b.qvp" stays inside and is accepted, while
    // "example/../../x.qvp" ends one level above /data and is not. An absolute path is refused as
    // well.
    const std::pair<const char*, const char*> cases[] = {{"example/a.qvp", "/data/example/a.qvp"},
                                                         {"./example/../b.qvp", "/data/b.qvp"},
                                                         {"../etc/passwd", nullptr},
                                                         {"example/../../x.qvp", nullptr},
                                                         {"/etc/passwd", nullptr},
                                                         {"", nullptr}};
    for (const auto& [entry, expected] : cases) {
        auto path = examplePathInDataFolder("/data", entry);
        if (expected) {
            // ASSERT, as the next line dereferences path.
            ASSERT_TRUE(path) << entry;
            EXPECT_EQ(*path, expected);
        } else {
            EXPECT_FALSE(path) << entry;
        }
    }
}

// Gives a preset result without showing anything and keeps the caption it was given.
class AnsweringDialog : public IYesNoCancelDialog {
public:
    int answer = kModalResultNo;
    std::string caption;
    void initDialog(const std::string&, const std::string& c, bool) override { caption = c; }
    int showDialogModal() override { return answer; }
};

TEST(Guide, WebsiteOpensOnlyOnYes)
{
    auto dialog = std::make_shared<AnsweringDialog>();
    // The creator hands out this one dialog each time, so its answer can be changed between calls.
    // It captures the shared pointer by value, so the dialog stays valid for as long as the
    // creator is registered.
    setYesNoCancelDialogCreator([dialog] { return dialog; });
    std::vector<std::string> opened;
    auto open = [&](const std::string& u) {
        opened.push_back(u);
        return true;
    };
    // The checks below rely on the question being put, which needs modal dialogs.
    if (!modalDialogsAllowed())
        GTEST_SKIP() << "modal dialogs are off in this run";
    EXPECT_FALSE(askAndOpenProgramWebsite(open));
    EXPECT_EQ(dialog->caption, "more information wanted");
    dialog->answer = kModalResultYes;
    EXPECT_TRUE(askAndOpenProgramWebsite(open));
    EXPECT_EQ(opened.size(), 1u);
    // The dialog would still answer yes. In an automatic run the site must not open all the same,
    // so the count stays at 1.
    setAutomaticRunFlag(true);
    EXPECT_FALSE(askAndOpenProgramWebsite(open));
    EXPECT_EQ(opened.size(), 1u);
}

TEST(Guide, ShortTextShownAsInformationOfItsKind)
{
    std::vector<std::pair<std::string, int>> shown;
    // Has to exist before the message is sent, as it is the receiver. The callback gets the short
    // text and its kind, not the lines given as third argument.
    TOrvikGuideSimple guide([&](const std::string& t, int k) { shown.emplace_back(t, k); });
    sendGuideMessage("Look at material structure", 23, {"line"});
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"Look at material structure", 23}}));
}

// files is returned whatever confirm says, so the fake can also play a cancelled dialog that still
// holds an earlier selection.
class FakeFileDialog : public INativeFileDialog {
public:
    bool confirm = false;
    std::vector<std::string> files;
    bool selectFiles() override { return confirm; }
    std::vector<std::string> getSelectedFileNames() override { return files; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string&) override {}
    void setTitle(const std::string&) override {}
};

class FakeFormular : public IProjectManagementFormular {
public:
    std::vector<std::string> log;
    FakeFileDialog load, save;
    void setServerIniName(const std::string& n) override { log.push_back("server " + n); }
    bool loadProjectWithName(const std::string& n, bool, bool qst, const std::string& q) override
    {
        // The QST name is logged only when its flag is set, so the entry shows that flag and name
        // arrived together.
        log.push_back("load " + n + (qst ? " qst " + q : ""));
        return true;
    }
    void updateCaption() override { log.push_back("caption"); }
    void setActualProjectFilterToLoadDialog() override { log.push_back("filter"); }
    INativeFileDialog& getLoadProjectDialog() override { return load; }
    INativeFileDialog& getSaveProjectDialog() override { return save; }
};

class FakeChooser : public IChooseProjectDlg {
public:
    // With 1 the logic loads the chosen project, with 2 it gives up without loading.
    int result = 1;
    // Remembers which layout was asked for last, which tells the personal view from the full one.
    std::string layout;
    std::string name = "/data/example/a.qvp";
    int showDialogModal() override { return result; }
    bool useDefaultProject() override { return false; }
    std::string getProjectName() override { return name; }
    bool closeApplication() override { return false; }
    void showOnlyPersonalProjects() override { layout = "personal"; }
    void showCancelDesign() override { layout = "full"; }
    bool shouldOpenQST() override { return true; }
    std::string getQSTName() override { return "A"; }
};

class Commands : public testing::Test {
protected:
    // The members below are initialised before this body runs, in the order of their declaration:
    // tmp first, because xdg takes its path, then modules. The environment is therefore already
    // redirected when the application is created.
    Commands()
    {
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { errors.push_back(m.fNumber); });
    }
    test::TempDir tmp;
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    std::shared_ptr<TActiveModuleHandler> modules = std::make_shared<TActiveModuleHandler>();
    std::vector<int> errors;
};

TEST_F(Commands, SavesThatWriteNothingAreNotClaimed)
{
    FakeFileDialog dialog;
    dialog.confirm = true;
    dialog.files = {"x.qvp"};
    // The user confirmed and a file is chosen, yet the answer is false because nothing was
    // written.
    EXPECT_FALSE(executeProjectSaveDialog(dialog));
    EXPECT_FALSE(saveProjectUnderName("x.qvp", false));
    // Answers true, so a project that cannot be saved does not block leaving it.
    EXPECT_TRUE(confirmLeaveProject(nullptr));

    FakeFormular formular;
    TProjectManagementLogic logic(std::make_shared<FakeChooser>(), nullptr);
    logic.setFormular(&formular);
    getFlowControl()->projectinifilename = (tmp / "a.qvp").string();
    EXPECT_FALSE(logic.saveToFile(5, nullptr));
    EXPECT_EQ(errors, std::vector<int>{135});
    getFlowControl()->projectinifilename = "default.ini";
    // A name left in the dialog from an earlier choice must not become the target of this save.
    formular.save.files = {"chosen-before.qvp"};
    // An unnamed project gets no dialog, so the save is refused aloud.
    EXPECT_FALSE(logic.saveToFile(5, nullptr));
    EXPECT_EQ(errors, (std::vector<int>{135, 135}));
    EXPECT_FALSE(logic.saveToNewFile(5, nullptr));
    EXPECT_EQ(getFlowControl()->projectinifilename, "default.ini");
    // A refused save leaves no trace: the form gets neither a new name nor a new caption, and the
    // recent list stays empty.
    EXPECT_TRUE(formular.log.empty());
    EXPECT_TRUE(getRecentProjects()->getProjects().empty());
}

TEST_F(Commands, NewPersonalAndSelectedProjects)
{
    FakeFormular formular;
    auto chooser = std::make_shared<FakeChooser>();
    TProjectLoadContext c;
    c.dataFolder = (tmp / "data").string();
    c.isStartUpFinished = [] { return true; };
    auto loader = std::make_shared<TProjectLoader>(c);
    TProjectManagementLogic logic(chooser, loader);
    logic.setFormular(&formular);

    getFlowControl()->projectinifilename = "x.qvp";
    logic.createNewProject(nullptr);
    // The form learns the name before it loads, and the caption is refreshed last.
    EXPECT_EQ(formular.log, (std::vector<std::string>{"server default.ini", "load default.ini", "caption"}));
    EXPECT_TRUE(getFlowControl()->showLoadPageTree);

    formular.log.clear();
    // False asks for the personal layout, true, used further down, for the full one.
    EXPECT_TRUE(logic.loadPersonalProject(false));
    EXPECT_EQ(chooser->layout, "personal");
    EXPECT_EQ(formular.log, std::vector<std::string>{"load /data/example/a.qvp qst A"});
    chooser->result = 2;
    formular.log.clear();
    EXPECT_FALSE(logic.loadPersonalProject(true));
    EXPECT_EQ(chooser->layout, "full");
    EXPECT_TRUE(formular.log.empty());

    // A cancelled dialog changes no name.
    getFlowControl()->projectinifilename = "keep.qvp";
    EXPECT_FALSE(logic.loadSelectedProject(nullptr, nullptr));
    EXPECT_EQ(getFlowControl()->projectinifilename, "keep.qvp");
    // A chosen file that does not exist changes no name either.
    formular.load.confirm = true;
    formular.load.files = {(tmp / "missing.qvp").string()};
    EXPECT_FALSE(logic.loadSelectedProject(nullptr, nullptr));
    EXPECT_EQ(getFlowControl()->projectinifilename, "keep.qvp");
    // This time the chosen file exists, and only now may the stored name change.
    test::writeFileBytes(tmp / "there.qvp", "[general]\nprojecttype=0\n");
    formular.load.files = {(tmp / "there.qvp").string()};
    EXPECT_TRUE(logic.loadSelectedProject(nullptr, nullptr));
    EXPECT_EQ(getFlowControl()->projectinifilename, (tmp / "there.qvp").string());
    // The last call on the form gives it the name of the file that was just loaded.
    EXPECT_EQ(formular.log.back(), "server " + (tmp / "there.qvp").string());
}

TEST_F(Commands, ViewerStartsOnlyWithTheStoredProjectOnScreen)
{
    std::vector<std::vector<std::string>> started;
    setProcessStarter([&](const std::string& p, const std::vector<std::string>& a, const std::string&) {
        // Program path first, then its arguments; the third parameter is not recorded.
        std::vector<std::string> call{p};
        call.insert(call.end(), a.begin(), a.end());
        started.push_back(call);
        return true;
    });
    const fs::path bin = tmp / "bin";
    fs::create_directories(bin);
    // Captured by reference, so assigning to it later changes the project that the context
    // reports.
    std::string onScreen = "default.ini";
    int asked = 0;
    TViewerLaunchContext ctx;
    ctx.projectFile = [&] { return onScreen; };
    ctx.askYesNo = [&](const std::string&, const std::string& caption) {
        EXPECT_EQ(caption, "save project");
        ++asked;
        // This answer lets the flow go on to saveProjectToFile, which reports that nothing was
        // saved.
        return 6;
    };
    ctx.saveProjectToFile = [] { return false; };
    ctx.programFolder = bin.string();
    TViewerLaunchReceiver receiver(ctx);
    EXPECT_TRUE(sendDadoVuruCheckMsg());

    // Fields that cannot be shown.
    sendDadoVuruOpenMsg("p", 1, 3, nullptr);
    // Of the field pairs sent here, 1 with 3 and 0 with 2 are refused, while 0 with 3 goes
    // through.
    sendDadoVuruOpenMsg("p", 0, 2, nullptr);
    EXPECT_EQ(errors, (std::vector<int>{2101, 2101}));
    // A new project whose save wrote nothing: nothing starts.
    sendDadoVuruOpenMsg("p", 0, 3, nullptr);
    // One question in all: the two messages with unusable fields were refused before asking, and
    // only default.ini, which has no file of its own yet, led to the question.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(errors, (std::vector<int>{2101, 2101, 135}));
    // A stored project; the program is missing first.
    onScreen = (tmp / "my project 'x'.qvp").string();
    errors.clear();
    // The name in the message is not the one used: the program is started with the project on
    // screen.
    sendDadoVuruOpenMsg("other.qvp", 0, 3, nullptr);
    EXPECT_EQ(errors, std::vector<int>{193});
    // An empty file is enough, as its mere presence turns error 193 into a start.
    test::writeFileBytes(bin / kVarnelProgramName, "");
    sendDadoVuruOpenMsg("other.qvp", 0, 3, nullptr);
    ASSERT_EQ(started.size(), 1u);
    // The blanks and quotes in the file name arrive unchanged in one argument, since the arguments
    // travel as a list and not as a command line.
    EXPECT_EQ(started[0], (std::vector<std::string>{(bin / kVarnelProgramName).string(), onScreen}));
}

} // namespace
} // namespace lamivex

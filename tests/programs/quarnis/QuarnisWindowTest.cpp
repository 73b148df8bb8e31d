// The Quarnis main window as the program composes it: started in test mode,
// a Hertz example loaded through the shell's load route shows its field on
// the 2D graph tab; the settings menu entries open their dialogs.

#include "QuarnisTestSupport.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/modules/LoadPagePartFactory.h"
#include "app/project/SettingsPages.h"
#include "app/project/ViewerLaunch.h"
#include "app/project/qt/GlobalSettingsDialog.h"
#include "app/project/qt/ProjectSettingsDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/HelpPages.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVField.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPageEnvironment.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/IniTextCodec.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/qt/CompareGraphForm.h"
#include "views/graphs/qt/CompareManageForm.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/results/qt/LineGraphForm.h"
#include "views/results/qt/Multi3DGraphForm.h"
#include "views/results/qt/StackedPlaneForm.h"
#include "views/results/qt/SurfaceViewForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

std::size_t occurrences(const std::string& aText, const std::string& aPart)
{
    std::size_t n = 0;
    for (std::size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1))
        ++n;
    return n;
}

template <class T> T* shownTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

QAction* menuBarAction(TMainWindow& aWindow, const QString& aCaption)
{
    for (QAction* a : aWindow.menuBar()->actions())
        if (a->text() == aCaption)
            return a;
    return nullptr;
}

// The field plot page is built at its first use, not at the start; a
// hidden left side set by the settings the start read holds for it.
TEST(QuarnisWindow, FieldPlotPageIsBuiltAtItsFirstUseWithTheStartSettings)
{
    test::QuarnisInTestMode q([](test::QuarnisInTestMode& aStart) {
        test::writeFileBytes(aStart.settingsFile(), "[graph2d]\r\nfHideLineGraph=1\r\n");
    });
    EXPECT_TRUE(q.startEnded);
    TMainWindow& window = *q.window;
    // The animation panel has a field plot of its own; the page is the one
    // the result bar's "2D graph" shows.
    const auto fieldPlotPage = [&window] { return window.findChild<GraphComplete*>("Graph2DPage"); };
    EXPECT_EQ(fieldPlotPage(), nullptr);
    ASSERT_NE(window.logic().getGraph2DPage(), nullptr);
    EXPECT_EQ(fieldPlotPage(), nullptr);

    // A call that needs the page builds it.
    EXPECT_EQ(window.logic().getGraph2DPage()->getInstanceName(), "TGraphComplete");
    GraphComplete* page = fieldPlotPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(quarnisFieldPlotPage(window), page);
    EXPECT_EQ(window.logic().getGraph2DPage().get(), static_cast<IGraph2D*>(page));
    // Hidden by a call, not only not shown yet.
    EXPECT_TRUE(page->leftSide()->isHidden());
    EXPECT_TRUE(page->leftSide()->testAttribute(Qt::WA_WState_ExplicitShowHide));
    window.logic().getGraph2DPage()->showLeftSideComponents();
    EXPECT_FALSE(page->leftSide()->isHidden());
}

// The animation panel is built at the first show of an animation tab, not
// at the start: stopping and hiding it leave it unbuilt, a hidden left side
// holds for its field plot.
TEST(QuarnisWindow, AnimationPanelIsBuiltAtTheFirstShowOfItsTab)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    const auto panel = [&window] { return window.findChild<TAnimationPanelForm*>("AnimationPanel"); };
    EXPECT_EQ(panel(), nullptr);
    std::shared_ptr<IAnimationPanel> handed = window.getAnimationPanelPage();
    ASSERT_NE(handed, nullptr);
    handed->disableTimerAndHide();
    handed->closePanel();
    handed->hideLeftComponents2DView();
    EXPECT_EQ(panel(), nullptr);

    window.resize(1000, 700);
    window.show();
    window.setActiveTab(animation2dTab);
    QApplication::processEvents();
    TAnimationPanelForm* built = panel();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(quarnisAnimationPanel(window), built);
    EXPECT_EQ(window.getAnimationPanelPage().get(), static_cast<IAnimationPanel*>(built));
    EXPECT_FALSE(built->isVisible());
    ASSERT_NE(built->graph2D(), nullptr);
    EXPECT_TRUE(built->graph2D()->isVisible());
    EXPECT_EQ(built->graph2D()->window(), &window);
    EXPECT_TRUE(built->graph2D()->leftSide()->isHidden());
    // The stand-in handed out before goes on to the built panel.
    handed->showLeftComponents2DView();
    EXPECT_FALSE(built->graph2D()->leftSide()->isHidden());
    EXPECT_EQ(handed->getAniStepCount(), built->getAniStepCount());
}

// The 3D page and the calculation form are built at their tab's first show
// or their first use: a 3D page never built is not showing.
TEST(QuarnisWindow, Graph3DPageAndCalcFormAreBuiltAtTheFirstShowOfTheirTabs)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    const auto page = [&window] { return window.findChild<TMulti3DGraphForm*>("Graph3DPage"); };
    const auto calcForm = [&window] { return window.tabWidget(configTab)->findChild<TConfigForm*>(); };
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(calcForm(), nullptr);
    std::shared_ptr<IGraph3D> handed = window.getGraph3DPage();
    ASSERT_NE(handed, nullptr);
    EXPECT_FALSE(handed->isShowing());
    EXPECT_EQ(page(), nullptr);

    window.resize(1000, 700);
    window.show();
    window.setActiveTab(graph3DTab);
    QApplication::processEvents();
    TMulti3DGraphForm* built = page();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(quarnisGraph3DPage(window), built);
    EXPECT_EQ(window.getGraph3DPage().get(), static_cast<IGraph3D*>(built));
    // The stand-in handed out before goes on to the built page.
    EXPECT_TRUE(handed->isShowing());

    window.setActiveTab(configTab);
    QApplication::processEvents();
    ASSERT_NE(calcForm(), nullptr);
    EXPECT_TRUE(calcForm()->isVisible());
    EXPECT_EQ(quarnisCalcForm(window), calcForm());
}

TEST(QuarnisWindow, LineGraphIsBuiltAtTheFirstShowOfItsTab)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    const auto lineGraph = [&window] { return window.findChild<TLineGraphForm*>("LineGraphPage"); };
    EXPECT_EQ(lineGraph(), nullptr);
    window.resize(1000, 700);
    window.show();
    window.setActiveTab(lineGraphTab);
    QApplication::processEvents();
    TLineGraphForm* built = lineGraph();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(built->parentWidget(), window.tabWidget(lineGraphTab));
    EXPECT_EQ(quarnisLineGraphPage(window), built);
    EXPECT_EQ(window.getLineGraphPage().get(), static_cast<ILineGraph*>(built));
}

TEST(QuarnisWindow, LineGraphAskedForBeforeItsTabShowsIsBuiltOnce)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    std::shared_ptr<ILineGraph> handed = window.getLineGraphPage();
    ASSERT_NE(handed, nullptr);
    auto* built = window.findChild<TLineGraphForm*>("LineGraphPage");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(static_cast<ILineGraph*>(built), handed.get());
    EXPECT_EQ(built->parentWidget(), window.tabWidget(lineGraphTab));
    EXPECT_EQ(quarnisLineGraphPage(window), built);
    window.show();
    window.setActiveTab(lineGraphTab);
    QApplication::processEvents();
    EXPECT_EQ(window.findChildren<TLineGraphForm*>("LineGraphPage").size(), 1);
    EXPECT_TRUE(built->isVisible());
}

// The flow control's line graph and the result views' compare graph are the
// main window's pages; the line graph still comes with its first use.
TEST(QuarnisWindow, TheFlowControlHandsOutTheMainWindowsLineGraphAndCompareGraph)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    std::shared_ptr<ILineGraph> line = getActualLineGraph();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(window.findChild<TLineGraphForm*>("LineGraphPage"), nullptr);
    q.open(q.writeHertz("hertz.qvp"));
    auto* built = window.findChild<TLineGraphForm*>("LineGraphPage");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(line->getInstanceName(), "TLineGraphForm");
    // the loaded field went to the page through the flow control
    EXPECT_FALSE(built->componentBox()->currentText().isEmpty());

    auto* compare = window.findChild<TCompareGraphForm*>("ComparePage");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(getCompareGraph().get(), static_cast<ICompareGraph*>(&compare->logic()));
    EXPECT_EQ(getActiveCompareGraph(), static_cast<ICompareGraph*>(&compare->logic()));
}

// The load pages go by the main page's load page part factory, also while a
// module is active.
TEST(QuarnisWindow, TheFlowControlHandsOutTheMainPagesLoadPagePartFactory)
{
    test::QuarnisInTestMode q(
        {}, [](TStartUpParts& aParts) { aParts.tembrikModule = createTembrikModuleWithForm; });
    std::shared_ptr<ILoadPagePartFactory> main = q.window->logic().getLoadPagePartFactory();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(getActualLoadPagePartFactory(), main);
    const fs::path scratch = q.dir / "scratch.qvp";
    examples::writeHertzProject(scratch, examples::scratchExampleSetup());
    q.openInModule(scratch);
    ASSERT_TRUE(isTembrikMode());
    EXPECT_EQ(getActualLoadPagePartFactory(), main);
    EXPECT_TRUE(main->setSelectLoadIfDisabled());
    EXPECT_TRUE(currentLoadPageEnvironment().switches.setSelectLoadIfDisabled);
    q.window->logic().closeModule();
}

// The compare page and the value browser are on their tabs from the start,
// the compare logic the one the line graph adds to; their widgets come at
// their tab's first show.
TEST(QuarnisWindow, CompareAndValueBrowserWidgetsAreMadeAtTheFirstShowOfTheirTabs)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    auto* compare = window.findChild<TCompareGraphForm*>("ComparePage");
    TValueBrowserForm* browser = quarnisValueBrowserPage(window);
    ASSERT_NE(compare, nullptr);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(getActiveCompareGraph(), static_cast<ICompareGraph*>(&compare->logic()));
    EXPECT_EQ(compare->parentWidget(), window.tabWidget(compareTab));
    EXPECT_EQ(browser->parentWidget(), window.tabWidget(valueBrowserTab));
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(compare->isBuilt());
    EXPECT_FALSE(browser->isBuilt());

    window.setActiveTab(compareTab);
    QApplication::processEvents();
    ASSERT_TRUE(compare->isBuilt());
    EXPECT_FALSE(browser->isBuilt());
    EXPECT_TRUE(compare->graph().plot()->isVisible());
    EXPECT_TRUE(compare->manageButton()->isVisible());
    EXPECT_EQ(compare->geometry(), window.tabWidget(compareTab)->rect());

    window.setActiveTab(valueBrowserTab);
    QApplication::processEvents();
    ASSERT_TRUE(browser->isBuilt());
    EXPECT_TRUE(browser->table()->isVisible());
    EXPECT_TRUE(browser->componentBox()->isVisible());
    EXPECT_EQ(browser->geometry(), window.tabWidget(valueBrowserTab)->rect());
}

TEST(QuarnisWindow, TestModeStartThenTheLoadedHertzFieldIsOnThe2DTab)
{
    // A settings file with a garbage number: its page falls back, the rest is read.
    const std::string broken = "[graph3d]\r\nfTheta=abc\r\n[sys]\r\nlast_used_projects=12\r\n";
    fs::path settingsFile;
    test::QuarnisInTestMode q([&](test::QuarnisInTestMode& aStart) {
        settingsFile = aStart.settingsFile();
        test::writeFileBytes(settingsFile, broken);
    });
    EXPECT_TRUE(q.startEnded);
    EXPECT_EQ(q.startStatus, 0);
    auto& dir = q.dir;
    TMainWindow& window = *q.window;
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = dir / "hertz.qvp";
    examples::writeHertzProject(project, setup);

    // One settings store: the start-up's file is the program settings' store.
    TProgramSettings* settings = quarnisProgramSettings();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->getStore(), nullptr);
    EXPECT_EQ(settings->getStore(), window.logic().getSettingsStore());
    EXPECT_EQ(fs::path(settings->getStore()->getFileName()), settingsFile);
    EXPECT_EQ(settings->graph3d->getThetaValue(), 60);
    EXPECT_EQ(settings->general->getMaximumProjects(), 12);
    EXPECT_NE(test::readFileBytes(settingsFile.string() + ".bak").find("fTheta=abc"), std::string::npos);
    const std::string log = test::readFileBytes(dir / "bin" / "quarnis.testlog");
    EXPECT_EQ(occurrences(log, "Information 1703"), 1u) << log;
    EXPECT_NE(log.find("3D graph"), std::string::npos) << log;

    GraphComplete* page = quarnisFieldPlotPage(window);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.logic().getGraph2DPage().get(), static_cast<IGraph2D*>(page));
    EXPECT_FALSE(page->logic().fieldWasSet());

    window.resize(1280, 900);
    window.show();
    // A name that is no UTF-8 comes back from the settings file decoded as
    // Windows-1252: it opens by its bytes; a missing project is logged.
    const fs::path latin1 = dir / "caf\xE9.qvp";
    examples::writeHertzProject(latin1, setup);
    window.logic().loadProjectWithName(windows1252ToUtf8(latin1.string()), true, false, std::string());
    EXPECT_EQ(getFlowControl()->projectinifilename, latin1.string());
    window.logic().loadProjectWithName((dir / "gone\x01.qvp").string(), true, false, std::string());
    EXPECT_NE(test::readFileBytes(dir / "bin" / "quarnis.testlog").find("gone\\x01.qvp cannot be opened"),
              std::string::npos);

    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    EXPECT_EQ(fs::path(getFlowControl()->projectinifilename), project);
    ASSERT_TRUE(page->logic().fieldWasSet());
    EXPECT_EQ(page->getStressField(), getPublicField());

    window.setActiveTab(graph2DTab);
    QApplication::processEvents();
    const QImage plot = page->plotView()->picture();
    ASSERT_FALSE(plot.isNull());
    EXPECT_GT(test::distinctColours(plot), 30);
    const QImage shot = test::grabScreenshot(window, "quarnis-main-window-hertz");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(test::distinctColours(shot), 60);
    // The plot is on screen: its colours take a good part of the window.
    const QImage onScreen = shot.copy(page->plotView()->mapTo(&window, QPoint(0, 0)).x(),
                                      page->plotView()->mapTo(&window, QPoint(0, 0)).y(),
                                      page->plotView()->width(), page->plotView()->height());
    EXPECT_GT(test::distinctColours(onScreen), 30);

    // "&Program Settings" on the menu bar opens "Global Settings".
    QAction* programSettings = menuBarAction(window, "&Program Settings");
    ASSERT_NE(programSettings, nullptr);
    programSettings->trigger();
    auto* global = shownTopLevel<TGlobalSettingsDialog>();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->windowTitle(), "Global Settings");
    EXPECT_EQ(global->tabs()->tabText(global->tabs()->count() - 1), "result views");
    // The 2D graph settings reach the open field plot: its line graphs go
    // on OK and come back on the next reload of the setting.
    ASSERT_TRUE(page->leftSide()->isVisible());
    settings->graph2d->hideLineGraph = true;
    global->pressOk();
    EXPECT_FALSE(page->leftSide()->isVisible());
    settings->graph2d->hideLineGraph = false;
    settings->saveAll();
    EXPECT_TRUE(page->leftSide()->isVisible());
    programSettings->trigger();
    global->pressCancel();
    EXPECT_FALSE(global->isVisible());
    // The reload of the still damaged file is not reported a second time.
    EXPECT_EQ(occurrences(test::readFileBytes(dir / "bin" / "quarnis.testlog"), "Information 1703"), 1u);
    EXPECT_EQ(settings->graph3d->getThetaValue(), 60);

    // "&Project Settings" shows the project's settings.
    ASSERT_NE(window.menuItem(kMenuProjectSettings), nullptr);
    EXPECT_TRUE(window.menuItem(kMenuProjectSettings)->isEnabled());
    window.menuItem(kMenuProjectSettings)->trigger();
    auto* projectDialog = shownTopLevel<TProjectSettingsDialog>();
    ASSERT_NE(projectDialog, nullptr);
    EXPECT_EQ(projectDialog->windowTitle(), "Project Settings");
    ASSERT_EQ(projectDialog->tabs()->count(), 4);
    quarnisProjectSettings()->selectAnimationSettings();
    EXPECT_EQ(projectDialog->tabs()->tabText(projectDialog->tabs()->currentIndex()), "animation view");
    quarnisProjectSettings()->selectContourPlotSettings();
    const QImage dialogShot = test::grabScreenshot(*projectDialog, "quarnis-project-settings");
    EXPECT_GT(test::distinctColours(dialogShot), 4);
    projectDialog->cancelButton()->click();
    EXPECT_FALSE(projectDialog->isVisible());
}

// The help page of the customer defined values ships beside the program
// and explains every word its formula buttons offer.
TEST(QuarnisWindow, TheHelpPageIsFoundBesideTheBuiltProgram)
{
    const std::string page = findHelpPage(LAMIVEX_BIN_DIR);
    ASSERT_EQ(fs::path(page), fs::path(LAMIVEX_BIN_DIR) / kCustDefValuesHelpPage);
    const std::string text = test::readFileBytes(page);
    EXPECT_NE(text.find("<title>Customer Defined Values Help</title>"), std::string::npos);
    for (const char* word :
         {"youngsmodulus", "abs",        "vonmises",    "sstressxy",    "sstressxz",     "sstressyz",
          "freeenergy",    "firstinvst", "secondinvst", "thirdinvst",   "firstmaindef",  "secondmaindef",
          "thirdmaindef",  "nstressx",   "nstressy",    "nstressz",     "nstrainx",      "nstrainy",
          "nstrainz",      "sstrainxy",  "sstrainxz",   "sstrainyz",    "dispx",         "dispy",
          "dispz",         "volswork",   "distswork",   "firstpstress", "secondpstress", "thirdpstress",
          "hydrostatic",   "1700",       "1702"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

// The 2D graph's "?" opens the list of the field components, built beside
// the program: every component by name with its unit.
TEST(QuarnisWindow, TheFieldComponentListIsBuiltBesideTheProgram)
{
    const TDirectoryAccess access("Lamivex", "Viewer", "lamvxo.ini",
                                  std::string(LAMIVEX_BIN_DIR) + "/quarnis");
    const fs::path pdf = access.getFieldCompHelpFileName();
    ASSERT_EQ(pdf, fs::path(LAMIVEX_BIN_DIR) / kFieldCompHelpPage);
    QProcess reader;
    reader.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    // A name may wrap in its cell, the reader putting the next cell's words
    // between its lines: its words in their order.
    const auto inOrder = [&](const QString& aName) {
        qsizetype at = 0;
        for (const QString& word : aName.split(' ', Qt::SkipEmptyParts)) {
            at = text.indexOf(word, at);
            if (at < 0)
                return false;
            at += word.size();
        }
        return true;
    };
    const TQVField field;
    for (int c = 1; c <= kFieldComponentCount; ++c) {
        const QString name =
            QString::fromStdString(field.getComponentNames().at(static_cast<std::size_t>(c - 1)));
        EXPECT_TRUE(inOrder(QString::number(c) + " " + name)) << name.toStdString();
    }
    for (const char* words :
         {"von Mises stress Pa (M, G)", "displacement in z-direction m (\u00B5, n)", "von Mises strain none"})
        EXPECT_TRUE(inOrder(QString::fromUtf8(words))) << words;
}

TEST(QuarnisWindow, TheNavigationBarOpensTheLoadedFieldOnThe2DTab)
{
    test::QuarnisInTestMode q;
    auto& dir = q.dir;
    TMainWindow& window = *q.window;
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = dir / "hertz.qvp";
    examples::writeHertzProject(project, setup);
    const fs::path empty = dir / "empty.qvp";
    test::writeFileBytes(empty, "[general]\r\nprojecttype=0\r\n");
    TResultNavigationBar* bar = window.navigationBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget()->objectName(), "navigationPanel");
    // Wider than the 470 it is placed with: its buttons up to the value
    // browser whole, no scroll arrow.
    EXPECT_EQ(bar->geometry(), QRect(409, 8, 513, kNavBarHeight));
    EXPECT_FALSE(bar->arrow(true)->isVisibleTo(bar));
    // Before a field only the compare graph is offered.
    for (int v = 1; v <= kResultViewCount; ++v)
        EXPECT_EQ(bar->button(v)->isEnabled(), v == rvCompare) << v;

    window.resize(1280, 900);
    window.show();
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    // The load ends on the material page; the bar offers the views built.
    EXPECT_NE(window.getActiveTab(), graph2DTab);
    for (int v = 1; v <= kResultViewCount; ++v)
        EXPECT_EQ(bar->button(v)->isEnabled(), v == rvGraph2D || v == rvLineGraph || v == rvValueBrowser ||
                                                   v == rvCompare || v == rvGraph3D)
            << v;

    auto* materialButton = window.findChild<QPushButton*>("MaterialButton");
    ASSERT_NE(materialButton, nullptr);
    EXPECT_TRUE(materialButton->font().bold());
    QTest::mouseClick(bar->button(rvGraph2D), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), graph2DTab);
    EXPECT_TRUE(bar->logic().isActive(rvGraph2D));
    // No input page is active any more.
    EXPECT_FALSE(materialButton->font().bold());
    QApplication::processEvents();
    GraphComplete* page = quarnisFieldPlotPage(window);
    ASSERT_NE(page, nullptr);
    const QImage shot = test::grabScreenshot(window, "quarnis-navigation-2d-view");
    const QPoint at = page->plotView()->mapTo(&window, QPoint(0, 0));
    const QImage onScreen = shot.copy(at.x(), at.y(), page->plotView()->width(), page->plotView()->height());
    EXPECT_GT(test::distinctColours(onScreen), 30);
    const QPoint barAt = bar->mapTo(&window, QPoint(0, 0));
    EXPECT_GT(test::distinctColours(shot.copy(barAt.x(), barAt.y(), bar->width(), bar->height())), 30);

    // The material page leaves the active mark; a project without a field
    // disables the 2D button again.
    materialButton->click();
    EXPECT_FALSE(bar->logic().isActive(rvGraph2D));
    window.logic().loadProjectWithName(empty.string(), true, false, std::string());
    EXPECT_FALSE(bar->button(rvGraph2D)->isEnabled());
}

TEST(QuarnisWindow, TheGraph3DButtonShowsTheLoadedFieldAndStartsTheViewers)
{
    test::QuarnisInTestMode q;
    auto& dir = q.dir;
    TMainWindow& window = *q.window;
    for (const char* name : {"varnel", "doralin"}) {
        test::writeFileBytes(dir / "bin" / name, "#!/bin/sh\n");
        fs::permissions(dir / "bin" / name, fs::perms::owner_all);
    }
    examples::TExampleSetup setup;
    setup.grid = {21, 21, 11};
    setup.steps = 1;
    const fs::path project = dir / "hertz; 'x'.qvp";
    examples::writeHertzProject(project, setup);
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    setProcessStarter([&](const std::string& p, const std::vector<std::string>& a, const std::string&) {
        started.emplace_back(fs::path(p).filename().string(), a);
        return true;
    });
    window.resize(1280, 900);
    window.show();
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    TResultNavigationBar* bar = window.navigationBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->button(rvGraph3D)->isEnabled());
    QTest::mouseClick(bar->button(rvGraph3D), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), graph3DTab);

    TMulti3DGraphForm* page = quarnisGraph3DPage(window);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->button("planeButton")->isEnabled());
    EXPECT_FALSE(page->button("twoSideButton")->isEnabled());
    EXPECT_TRUE(page->button("tomoButton")->isEnabled());
    TSurfaceViewForm* surface = page->surfaceView();
    surface->planeButton(TFieldPlane::xz)->click();
    surface->positionBox()->setCurrentIndex(10); // the centre plane
    surface->draw();
    EXPECT_GT(test::distinctColours(surface->plot().getPlotAsBitmap(true)), 30);
    // The stacked-plane view holds the field on its hidden page.
    EXPECT_EQ(page->planeView()->getUsedField(), getPublicField());
    EXPECT_EQ(page->planeView()->getCheckedPlaneCount(), 4);
    QApplication::processEvents();
    test::grabScreenshot(window, "quarnis-graph3d-hertz");

    page->button("tomoButton")->click();
    page->button("twoSideButtonNew")->click();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, "varnel");
    EXPECT_EQ(started[1].first, "doralin");
    for (const auto& s : started)
        EXPECT_EQ(s.second, std::vector<std::string>{fs::absolute(project).string()});
    setProcessStarter({});
}

TEST(QuarnisWindow, TheLineGraphButtonShowsTheLoadedFieldAlongX)
{
    test::QuarnisInTestMode q;
    auto& dir = q.dir;
    TMainWindow& window = *q.window;
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = dir / "hertz.qvp";
    examples::writeHertzProject(project, setup);
    window.resize(1280, 900);
    window.show();
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    TResultNavigationBar* bar = window.navigationBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->button(rvLineGraph)->isEnabled());
    QTest::mouseClick(bar->button(rvLineGraph), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), lineGraphTab);

    TLineGraphForm* line = quarnisLineGraphPage(window);
    ASSERT_NE(line, nullptr);
    // A field of one y position: x and z are offered, x is checked.
    EXPECT_TRUE(line->directionButton(1)->isChecked());
    EXPECT_TRUE(line->directionButton(1)->isEnabled());
    EXPECT_FALSE(line->directionButton(2)->isEnabled());
    EXPECT_EQ(line->graph().getBottomAxisCaption(), "x (\u00B5m)");
    EXPECT_EQ(line->componentBox()->currentIndex(), 9); // von Mises stress
    EXPECT_EQ(line->zComboBox()->count(), 21);

    // At the depth of the field's von Mises maximum the curve peaks at the
    // centre column.
    const IQVField& f = *getPublicField();
    int depth = 1;
    for (int k = 1; k <= f.getZCount(); ++k)
        if (f.getValueFromRangeArray(21, 1, k, 0, 10) > f.getValueFromRangeArray(21, 1, depth, 0, 10))
            depth = k;
    line->zComboBox()->setCurrentIndex(depth - 1);
    line->redrawGraph();
    const TQVLineGraph& g = line->graph();
    ASSERT_EQ(g.getLinePointCount(0), 41);
    int peak = 0;
    for (int i = 1; i < 41; ++i)
        if (g.getYValue(0, i) > g.getYValue(0, peak))
            peak = i;
    EXPECT_EQ(peak, 20);
    EXPECT_FALSE(line->maxLabel()->text().isEmpty());
    QApplication::processEvents();
    // The field's long depths do not squeeze the captions of their boxes.
    for (QLabel* caption : line->findChildren<QLabel*>()) {
        if (caption->text() == "depth:" || caption->text() == "y:") {
            EXPECT_GE(caption->width(), caption->minimumSizeHint().width()) << caption->text().toStdString();
        }
    }
    const QImage shot = test::grabScreenshot(window, "quarnis-line-graph-hertz");
    EXPECT_GT(test::distinctColours(shot), 30);

    // The curve as a table.
    const fs::path table = dir / "curve.txt";
    EXPECT_EQ(line->saveCurve(table.string()), "");
    const std::string text = test::readFileBytes(table);
    EXPECT_EQ(text.substr(0, text.find('\t')), "x (\u00B5m)");
    EXPECT_EQ(occurrences(text, "\n"), 42u);

    // "add to compare" puts the curve into the compare graph on its tab.
    auto* compare = window.findChild<TCompareGraphForm*>("ComparePage");
    ASSERT_NE(compare, nullptr);
    const int before = compare->logic().getGraphList().getGraphCount();
    EXPECT_TRUE(line->addToCompareGraph());
    EXPECT_EQ(compare->logic().getGraphList().getGraphCount(), before + 1);
    // The compare graph shows the added kind of curve: its component along x.
    // In the unit the line graph shows its values in.
    const std::string maxText = line->maxLabel()->text().toStdString();
    const std::string shownUnit = maxText.substr(maxText.rfind(' ') + 1);
    EXPECT_EQ(compare->graph().getLeftAxisCaption(), "von Mises stress (" + shownUnit + ")");
    EXPECT_EQ(compare->graph().getBottomAxisCaption().rfind("x (", 0), 0u);
    PGraphListItem added = compare->logic().getGraphList().getStartGraph();
    while (added && added->next)
        added = added->next;
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(compare->logic().getGraphLegend(added), "von Mises stress");
    EXPECT_TRUE(compare->graph().getLineActivity(added->graphIdx));
    ASSERT_TRUE(bar->button(rvCompare)->isEnabled());
    QTest::mouseClick(bar->button(rvCompare), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), compareTab);
    QApplication::processEvents();
    test::grabScreenshot(window, "quarnis-compare-with-line");
    // Its manage window lists the curve.
    QTest::mouseClick(compare->manageButton(), Qt::LeftButton);
    TCompareManageForm& manager = getCompareGraphManager();
    EXPECT_TRUE(manager.isWindowVisible());
    ASSERT_FALSE(manager.logic().rows().empty());
    EXPECT_EQ(manager.logic().rows().back().description, "von Mises stress");
    manager.hide();

    // The value browser: the xz plane of the Hertz field, read cell by cell.
    ASSERT_TRUE(bar->button(rvValueBrowser)->isEnabled());
    QTest::mouseClick(bar->button(rvValueBrowser), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), valueBrowserTab);
    TValueBrowserForm* browser = quarnisValueBrowserPage(window);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->checkedPlane(), TFieldPlane::xz);
    QAbstractItemModel* model = browser->table()->model();
    EXPECT_EQ(model->columnCount(), 41);
    EXPECT_EQ(model->rowCount(), 21);
    const double factor = browser->grid().value(1, 1) / f.getValueFromRangeArray(1, 1, 1, 0, 10);
    for (const auto& [c, r] : {std::pair{1, 1}, std::pair{21, depth}, std::pair{41, 21}})
        EXPECT_EQ(model->data(model->index(r - 1, c - 1)).toString().toStdString(),
                  floatToStrFixed(f.getValueFromRangeArray(c, 1, r, 0, 10) * factor))
            << c << " " << r;
    QApplication::processEvents();
    const QImage browserShot = test::grabScreenshot(window, "quarnis-value-browser-hertz");
    EXPECT_GT(test::distinctColours(browserShot), 10);
    const fs::path csv = dir / "plane.csv";
    EXPECT_EQ(browser->exportTable(csv.string()), "");
    EXPECT_EQ(occurrences(test::readFileBytes(csv), "\n"), 23u);
}

} // namespace
} // namespace lamivex

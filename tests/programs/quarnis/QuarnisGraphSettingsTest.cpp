// The graph settings pages inside Quarnis: the contour bands of "Project
// Settings" drawn by the field plot and kept with the project, and the line
// style page of "Global Settings".

#include "QuarnisTestSupport.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/project/SettingsPages.h"
#include "app/project/qt/GlobalSettingsDialog.h"
#include "app/project/qt/ProjectSettingsDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/base/CommandLine.h"
#include "core/base/ProgramContext.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/quarnis/pages/QuarnisPages.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/animation/qt/AnimationSettingsPages.h"
#include "views/common/ColorSchemes.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/LineDrawer.h"
#include "views/graphs/qt/GraphSettingsPages.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/results/qt/Multi3DGraphForm.h"
#include "views/results/qt/SurfaceViewForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Looks for a visible one because a closed settings dialog may live on hidden. Null when none is
// shown, so callers assert on it.
template <class T> T* shownTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// How many of the n band colours k / n of the scheme cover at least 0.3 %
// of the picture.
int bandsShown(const QImage& aImage, int aCount, const std::string& aScheme)
{
    int shown = 0;
    for (int k = 0; k < aCount; ++k) {
        // The cast comes before the division; in whole numbers k / aCount would be 0 for each
        // band.
        const TColor c = getColorForScheme(static_cast<float>(k) / aCount, aScheme, nullptr);
        // The red part sits in the lowest byte of a TColor, then green, then blue: 0x0000FF is
        // pure red.
        const double share =
            test::colourShare(aImage, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), 0);
        // On a picture of 1000 x 500 pixels this asks for 1500 pixels, so a few stray ones of a
        // band's colour do not count as a band.
        if (share >= 0.003)
            ++shown;
    }
    return shown;
}

TEST(QuarnisGraphSettings, SevenContoursOnOkAreDrawnAndKeptWithTheProject)
{
    test::QuarnisInTestMode q;
    EXPECT_TRUE(q.startEnded);
    EXPECT_EQ(q.startStatus, 0);
    auto& dir = q.dir;
    TMainWindow& window = *q.window;
    examples::TExampleSetup setup;
    // One point along y leaves a single xz section of 41 x 21 = 861 points.
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = dir / "hertz.qvp";
    examples::writeHertzProject(project, setup);
    window.resize(1280, 900);
    window.show();
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    GraphComplete* page = quarnisFieldPlotPage(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->logic().fieldWasSet());
    window.setActiveTab(graph2DTab);
    page->contourCheckBox()->click();
    QApplication::processEvents();
    // Read from the plot itself, so the expected band colours come from the scheme it is drawn
    // with.
    const std::string scheme = page->logic().plotState().scheme;
    // Five bands have the fractions 0, 0.2, 0.4, 0.6 and 0.8, while sevenths go 0, 0.143, 0.286
    // and so on. Only 0 is in both, so the same picture scores 5 here and 1 below.
    EXPECT_EQ(bandsShown(page->plotView()->picture(), 5, scheme), 5);
    EXPECT_EQ(bandsShown(page->plotView()->picture(), 7, scheme), 1); // band 0 is the same colour

    // The contour button opens the contour tab with the page on it.
    page->contourSetupButton()->click();
    auto* dialog = shownTopLevel<TProjectSettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tabs()->currentIndex(), 0);
    auto* count = dialog->tabs()->currentWidget()->findChild<QSpinBox*>("numberSpinEdit");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value(), 5);
    ASSERT_NE(dialog->tabs()->widget(1)->findChild<QWidget*>("UserDefinedColorForm"), nullptr);
    count->setValue(7);
    test::grabScreenshot(*dialog, "quarnis-project-settings-contours");
    dialog->tabs()->setCurrentIndex(1);
    test::grabScreenshot(*dialog, "quarnis-project-settings-user-colors");
    dialog->tabs()->setCurrentIndex(0);
    dialog->okButton()->click();
    QApplication::processEvents();
    const QImage plot = page->plotView()->picture();
    test::saveScreenshot(plot, "quarnis-field-plot-7-contours");
    EXPECT_EQ(bandsShown(plot, 7, scheme), 7);

    // Read from disk straight after OK: the dialog has to write the count into the project file
    // without a separate save.
    auto ini = createIniFile(project.string());
    ini->setActiveSection("contourplot");
    EXPECT_EQ(ini->readIntegerValue("count", 0), 7);
    EXPECT_EQ(ini->readIntegerValue("cntr_7_1", 0), 14);

    // Opening the project again shows the same page.
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    // count and dialog are still the pointers from the first opening. The test depends on the
    // dialog being kept and filled anew, not built again.
    page->contourSetupButton()->click();
    EXPECT_EQ(count->value(), 7);
    dialog->cancelButton()->click();

    // A damaged formula and border list are told, and the project loads.
    ini->setActiveSection("userdefinedcolor");
    ini->writeIntegerValue("udc_formula_count", 1);
    ini->writeStringValue("udc_formula_1", "z+*(");
    ini->setActiveSection("contourplot");
    // This is a border of the list for six bands while the count stays 7, so the damage lies in a
    // list that is not in use.
    ini->writeIntegerValue("cntr_6_2", 0);
    ini->write2Disk();
    // Another project is opened in between, so the damaged one is then loaded as a change of
    // project and not as a reload of the open one.
    const fs::path other = dir / "other.qvp";
    examples::writeHertzProject(other, setup);
    window.logic().loadProjectWithName(other.string(), true, false, std::string());
    window.logic().loadProjectWithName(project.string(), true, false, std::string());
    // The load went through to the end: the damaged project is the current one and its field is
    // there, although both messages were given.
    EXPECT_EQ(fs::path(getFlowControl()->projectinifilename), project);
    EXPECT_TRUE(page->logic().fieldWasSet());
    // In test mode the messages are looked up in the program's log, by their numbers.
    const std::string log = test::readFileBytes(dir / "bin" / "quarnis.testlog");
    EXPECT_NE(log.find("Information 500"), std::string::npos) << log;
    EXPECT_NE(log.find("Information 1704"), std::string::npos) << log;
}

TEST(QuarnisGraphSettings, TheLineGraphsTabSendsItsStylesOnOk)
{
    test::QuarnisInTestMode q;
    TProgramSettings* settings = quarnisProgramSettings();
    ASSERT_NE(settings, nullptr);
    settings->showFormular();
    auto* global = shownTopLevel<TGlobalSettingsDialog>();
    ASSERT_NE(global, nullptr);
    // The page is found by its caption, so the order of the tabs may change. Without a match tab
    // stays -1 and the ASSERT stops before it is used as an index.
    int tab = -1;
    for (int i = 0; i < global->tabs()->count(); ++i)
        if (global->tabs()->tabText(i) == "line graphs")
            tab = i;
    ASSERT_GE(tab, 0);
    global->tabs()->setCurrentIndex(tab);
    auto* form = global->tabs()->widget(tab)->findChild<TLineGraphStyleSetForm*>();
    ASSERT_NE(form, nullptr);

    // An open line graph: a drawer that follows the default line style.
    TLineGraphDrawer drawer;
    // Has to come before OK, as the drawer learns of the new default through this subscription.
    drawer.subscribeLineStyle();
    // Starts from the default style and changes two values, which are the ones looked for in the
    // drawer and in the file below.
    TLineGraphStyle style = defaultGraphStyle();
    style.lineWidth = 3;
    style.lineColorIndex = 8;
    form->linePage()->setStyle(style);
    global->resize(1000, 700);
    test::grabScreenshot(*global, "quarnis-global-settings-line-graphs");
    global->pressOk();
    EXPECT_EQ(drawer.getStyle().lineWidth, 3);
    EXPECT_EQ(drawer.getStyle().lineColorIndex, 8);
    auto ini = createIniFile(settings->getStore()->getFileName());
    ini->setActiveSection("linegraphstyle");
    // The fallback 0 differs from the expected values here, so a key that was not written fails
    // the test as well.
    EXPECT_EQ(ini->readIntegerValue("linewidth", 0), 3);
    EXPECT_EQ(ini->readIntegerValue("linecolor", 0), 8);
}

TEST(QuarnisGraphSettings, SavingThe3DPageTurnsTheOpen3DGraphToTheSavedAngles)
{
    test::QuarnisInTestMode q;
    TMainWindow& window = *q.window;
    window.resize(1000, 700);
    window.show();
    // The 3D page is shown and its events handled first, so that an open graph is there to receive
    // the angles.
    window.setActiveTab(graph3DTab);
    QApplication::processEvents();
    TMulti3DGraphForm* page = quarnisGraph3DPage(window);
    ASSERT_NE(page, nullptr);
    TTollan3DGraph* plot = page->surfaceView()->plotForm();
    ASSERT_NE(plot, nullptr);
    TProgramSettings* settings = quarnisProgramSettings();
    ASSERT_NE(settings, nullptr);

    auto ini = createMemoryIniFile();
    settings->graph3d->theta = 25;
    settings->graph3d->phi = 100;
    // Saving is what passes the angles on to the open graph. It happens within the call, as no
    // events are processed before the checks, and the memory ini keeps the test off the disk.
    settings->graph3d->save2ini(*ini);
    EXPECT_EQ(plot->getTheta(), 25);
    EXPECT_EQ(plot->getPhi(), 100);

    // Loading keeps the graph's view point.
    ini->setActiveSection("graph3d");
    ini->writeIntegerValue("fTheta", 40);
    // The page reads 40 here, but loading does not push it to the graph, which stays at the saved
    // 25.
    settings->graph3d->loadfromini(*ini);
    EXPECT_EQ(plot->getTheta(), 25);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// The settings forms of Quarnis, each remembered under the tab that should show it.
class TRecordingSettingsFactory : public TFormularFactorySettingsWithAnimationQt {
public:
    // Keyed by tab caption. The pointers own nothing and are valid only as long as the forms live,
    // so the test reads them while both dialogs are open.
    std::map<QString, QWidget*> made;
    std::shared_ptr<IGraph3DSettingsFormular>
    createGraph3DSettingsFormular(std::shared_ptr<TGraph3DSettingsLogic> aLogic) override
    {
        // The base class builds the real form; it is only noted on its way to the caller, so the
        // dialogs behave as they would without the recorder. The other three overrides work the
        // same way.
        return keep("3D graph",
                    TFormularFactorySettingsWithAnimationQt::createGraph3DSettingsFormular(aLogic));
    }
    std::shared_ptr<IGraph2DSettingsFormular>
    createGraph2DSettingsFormular(std::shared_ptr<TGraph2DSettingsLogic> aLogic) override
    {
        return keep("2D graph",
                    TFormularFactorySettingsWithAnimationQt::createGraph2DSettingsFormular(aLogic));
    }
    std::shared_ptr<IMessageSettingsFormular>
    createMessageSettingsFormular(std::shared_ptr<TMessageSettingsLogic> aLogic) override
    {
        return keep("messages",
                    TFormularFactorySettingsWithAnimationQt::createMessageSettingsFormular(aLogic));
    }
    std::shared_ptr<IAnimationOptionsFormular>
    createAnimationOptionsFormular(std::shared_ptr<TAnimationOptionsLogic> aLogic) override
    {
        return keep("animation definition",
                    TFormularFactorySettingsWithAnimationQt::createAnimationOptionsFormular(aLogic));
    }

private:
    template <class TFormular>
    std::shared_ptr<TFormular> keep(const QString& aTab, std::shared_ptr<TFormular> aForm)
    {
        // Casts from the form's interface across to its widget side. A form that is not a widget
        // is noted as null, which the test's ASSERT reports, and a second form for the same tab
        // replaces the first.
        made[aTab] = dynamic_cast<QWidget*>(aForm.get());
        return aForm;
    }
};

// The tab of aTabs captioned aCaption; null without one.
QWidget* tabWithCaption(QTabWidget& aTabs, const QString& aCaption)
{
    // The first tab with the caption wins if two share it.
    for (int i = 0; i < aTabs.count(); ++i)
        if (aTabs.tabText(i) == aCaption)
            return aTabs.widget(i);
    return nullptr;
}

TEST(QuarnisGraphSettings, TheFourSettingsFormsComeFromTheInstalledFormularFactory)
{
    auto recorder = std::make_shared<TRecordingSettingsFactory>();
    test::QuarnisInTestMode q({}, {}, {}, [recorder](TStartUpParts& aParts) {
        aParts.createFormularFactory = [recorder] {
            // Each call makes a new factory around the same recorder, so all forms end up in the
            // one map the test holds.
            return std::make_shared<TFormularFactory>(
                std::make_shared<TFormularFactoryComponentsWithColorBar>(), recorder);
        };
    });
    quarnisProgramSettings()->showFormular();
    auto* global = shownTopLevel<TGlobalSettingsDialog>();
    ASSERT_NE(global, nullptr);
    auto project = getProjectSettings();
    // The animation page is selected before the dialog is shown, so that its tab is there to be
    // searched.
    project->selectAnimationSettings();
    project->showFormular();
    QApplication::processEvents();
    auto* projectDialog = shownTopLevel<TProjectSettingsDialog>();
    ASSERT_NE(projectDialog, nullptr);
    const std::pair<QTabWidget*, QString> shown[] = {
        {global->tabs(), "messages"},
        {global->tabs(), "3D graph"},
        {global->tabs(), "2D graph"},
        {projectDialog->findChild<QTabWidget*>(), "animation definition"}};
    // Has to stand before the loop: made[caption] inserts a null entry for a caption it does not
    // know, which would raise the count. Four entries mean that no form is missing and none was
    // made under another caption.
    EXPECT_EQ(recorder->made.size(), std::size(shown));
    for (const auto& [tabs, caption] : shown) {
        QWidget* form = recorder->made[caption];
        ASSERT_NE(form, nullptr) << caption.toStdString();
        QWidget* tab = tabWithCaption(*tabs, caption);
        ASSERT_NE(tab, nullptr) << caption.toStdString();
        // The form may sit at any depth inside the tab. One that was made by the factory but not
        // placed in this tab fails here.
        EXPECT_TRUE(tab->isAncestorOf(form)) << caption.toStdString();
    }
}

} // namespace
} // namespace lamivex

// The animation panel in Quarnis on the real load route with the Hertz
// example of three steps: the navigation bar offers it, ticks step the field
// plot and the value box, the view choice opens the 3D view or Doralin only
// on a click, and the project settings show the two animation pages.

#include "QuarnisTestSupport.h"
#include "app/application/CalculationConditions.h"
#include "app/application/OrvikApplication.h"
#include "app/application/ResultViewControl.h"
#include "app/application/qt/CalculationConditionsView.h"
#include "app/project/ViewerLaunch.h"
#include "app/startup/qt/ResultNavigationBar.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "persistence/GlobalAccessors.h"
#include "programs/quarnis/pages/QuarnisAnimation.h"
#include "support/ScreenshotSupport.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/animation/qt/AnimationSettingsPages.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/results/qt/StackedPlaneForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

QImage plotPicture(GraphComplete& aPage)
{
    QApplication::processEvents();
    return aPage.plotView()->grab().toImage();
}

TEST(QuarnisAnimationPanel, PlaysTheHertzStepsAndOpensViewersOnlyOnAClick)
{
    test::QuarnisInTestMode q;
    for (const char* name : {"varnel", "doralin"}) {
        test::writeFileBytes(q.dir / "bin" / name, "#!/bin/sh\n");
        fs::permissions(q.dir / "bin" / name, fs::perms::owner_all);
    }
    examples::TExampleSetup setup;
    setup.grid = {21, 21, 11};
    const fs::path project = q.dir / "hertz3.qvp";
    examples::writeHertzProject(project, setup);
    {
        std::ofstream out(project, std::ios::app);
        out << "\n[anipanel]\nshow2D=0\nshow3DTwoSide=1\nscale_x=abc\n";
    }
    std::vector<std::string> started;
    setProcessStarter([&](const std::string& p, const std::vector<std::string>&, const std::string&) {
        started.push_back(fs::path(p).filename().string());
        return true;
    });
    TMainWindow& window = *q.window;
    window.resize(1280, 900);
    window.show();
    q.open(project);

    TAnimationPanelForm* panel = quarnisAnimationPanel(window);
    ASSERT_NE(panel, nullptr);
    // The stored two-side choice is shown, and nothing was started (S2).
    EXPECT_TRUE(panel->radio3DTwoSide()->isChecked());
    EXPECT_TRUE(started.empty());
    EXPECT_DOUBLE_EQ(panel->getScaleXFactor(), 1.0);
    EXPECT_EQ(panel->player().size(), 3);
    EXPECT_EQ(panel->frameLabel()->text(), "of 3");
    // Its plot starts with the indenter drawing off, whenever it was built.
    ASSERT_NE(panel->graph2D(), nullptr);
    EXPECT_FALSE(panel->graph2D()->logic().options().drawIndenter);
    EXPECT_EQ(panel->player().frame(), 1);
    TResultNavigationBar* bar = window.navigationBar();
    ASSERT_TRUE(bar->button(rvAnimation)->isEnabled());

    // The 2D choice puts the field plot on its tab; the bar button shows the panel.
    QTest::mouseClick(panel->radio2D(), Qt::LeftButton);
    QTest::mouseClick(bar->button(rvAnimation), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), animation2dTab);
    EXPECT_TRUE(panel->isVisible());
    GraphComplete* plot = panel->graph2D();
    ASSERT_NE(plot, nullptr);
    // Headed by the project, as the 2D graph tab is.
    EXPECT_EQ(projectNameText(plot->logic().plotState().projectIniFileName), "hertz3");
    // The plane through the contact centre.
    QComboBox* positions = plot->valueSelection()->positionBox();
    positions->setCurrentIndex(positions->count() / 2);
    std::vector<QImage> pictures{plotPicture(*plot)};
    TAnimationList* list = getPublicAniList().get();
    panel->forwardButton()->click();
    EXPECT_TRUE(panel->timer()->isActive());
    for (int frame : {2, 3}) {
        panel->onTimer();
        EXPECT_EQ(panel->frameSpin()->value(), frame);
        pictures.push_back(plotPicture(*plot));
        const TAniListItem* item = list->getAniItem(frame - 1);
        EXPECT_EQ(panel->valueBox()->valueLabel(1)->text().toStdString(),
                  formatPrefixedValue(item->f, 0, "N"));
    }
    panel->onTimer();
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->frameSpin()->value(), 1);
    // The contact grows: each step draws another picture.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_GT(test::distinctColours(pictures[2]), 30);

    panel->setFrame(2);
    QApplication::processEvents();
    test::grabScreenshot(*panel, "animation-panel-frame-2-of-3");
    test::grabScreenshot(window, "quarnis-animation-2d-hertz");

    // The table: a header and one line per step, each with the field's extremes.
    const fs::path table = q.dir / "steps.csv";
    ASSERT_TRUE(panel->exportStepValues(table.string()));
    std::ifstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find(";;"), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].back() == ';', false) << lines[i];
    }

    QTest::mouseClick(panel->radio3D(), Qt::LeftButton);
    EXPECT_EQ(window.getActiveTab(), animation3DTab);
    EXPECT_EQ(panel->graph3D()->getUsedField(), getPublicField());
    QApplication::processEvents();
    test::grabScreenshot(window, "quarnis-animation-3d-hertz");
    EXPECT_TRUE(started.empty());
    QTest::mouseClick(panel->radio3DTwoSide(), Qt::LeftButton);
    EXPECT_EQ(started, std::vector<std::string>{"doralin"});
    setProcessStarter({});

    // The project settings show the two animation pages.
    auto settings = getProjectSettings();
    settings->selectAnimationSettings();
    settings->showFormular();
    QApplication::processEvents();
    TAnimateOptionsForm* formulas = nullptr;
    TAniPanelOptionsForm* options = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* f = dynamic_cast<TAnimateOptionsForm*>(w))
            formulas = f;
        if (auto* o = dynamic_cast<TAniPanelOptionsForm*>(w))
            options = o;
    }
    ASSERT_NE(formulas, nullptr);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(formulas->edit(2)->text(), "2*f");
    EXPECT_TRUE(options->isVisible());
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(QuarnisAnimationPanel, TheCalculationConditionsViewEmbedsTheValuesOnlyPanel)
{
    TAnimationList list;
    for (int i = 0; i < 4; ++i) {
        TAniListItem item;
        item.f = 0.005 * (i + 1);
        item.a = 1.5 + 0.5 * i;
        list.addAniToList(item);
    }
    TCalculationConditionsView view;
    TAnimationPanelForm* panel = embedValuesOnlyPanel(view);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getInstanceName(), "TAniPanelOnlyValues");
    panel->initPanel(static_cast<const TAnimationList*>(&list));
    panel->setFrame(2);
    EXPECT_EQ(static_cast<const IConditionsAnimationPanel*>(panel)->getAnimationStep(), 2);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(panel->valueBox()->valueLabel(1)->text(), QString("10 mN"));
    test::grabScreenshot(view, "calculation-conditions-values-only-panel");
    setCalculationConditionsViews(nullptr, nullptr);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(QuarnisAnimationPanel, UnusableAnimationSettingsFallBackWithOneLogLine)
{
    test::QuarnisInTestMode q;
    const fs::path project = q.writeHertz("bad-animation.qvp");
    {
        std::ofstream out(project, std::ios::app);
        out << "\n[animatesettings]\nnormalTo=2q+\nc0from=3c\nsteps=-3\nshow_area=1\n";
    }
    try {
        q.open(project);
    } catch (const ProgramTerminated&) {
    }
    const std::string log = q.testLog();
    const std::string text = "These animation settings could not be read; their defaults are used:";
    std::size_t n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++n;
    EXPECT_EQ(n, 1u) << log;
    const std::string line = log.substr(log.find(text), log.find('\n', log.find(text)) - log.find(text));
    EXPECT_NE(line.find("normalTo, steps"), std::string::npos) << line;
    EXPECT_EQ(line.find("c0from"), std::string::npos) << line;
    auto settings = getProjectSettings()->getAnimationSettings();
    EXPECT_DOUBLE_EQ(settings->calcValue(5, 2), 10); // the default "2f"
    EXPECT_DOUBLE_EQ(settings->calcValue(2, 15), 6); // kept
    EXPECT_EQ(settings->getSteps(), 10);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(QuarnisAnimationPanel, TheResultViewControlHandsOutTheWindowsPanel)
{
    test::QuarnisInTestMode q;
    TAnimationPanelForm* panel = quarnisAnimationPanel(*q.window);
    ASSERT_NE(panel, nullptr);
    const std::shared_ptr<IResultViewControl> control = getResultViewControl();
    ASSERT_TRUE(control && control->withAnimation());
    EXPECT_EQ(control->getAnimationView().get(), static_cast<IAnimationPanel*>(panel));
    EXPECT_EQ(control->getAnimationPanelAccess().get(), static_cast<IAnimationPanelAccess*>(panel));
    // The shell shows the program's title for its desktop entry.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString("Quarnis"));
}

// Widgets of a class without a meta-object of its own below aRoot.
template <typename T> std::vector<T*> widgetsOfClass(QWidget& aRoot)
{
    std::vector<T*> found;
    for (QWidget* w : aRoot.findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w))
            found.push_back(t);
    return found;
}

// With the calculation conditions view of the program, the view and its
// values-only panel wait for the view's first use and then come together,
// the graph set up as the dialog unit asked before.
TEST(QuarnisAnimationPanel, TheCalculationConditionsViewAndItsPanelAreMadeAtTheViewsFirstUse)
{
    test::QuarnisInTestMode q({}, {}, [](TMainWindow& w) { installCalculationConditionsView(&w); });
    TMainWindow& window = *q.window;
    const auto views = [&window] { return widgetsOfClass<TCalculationConditionsView>(window); };
    const auto panels = [&window] { return widgetsOfClass<TAnimationPanelForm>(window); };
    EXPECT_TRUE(views().empty());
    EXPECT_TRUE(panels().empty());
    getCalculationConditionsDialog().showDialogModal();
    EXPECT_TRUE(views().empty());

    TCalculationConditionsView* view = calculationConditionsView(window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(views(), std::vector{view});
    ASSERT_EQ(panels().size(), 1u);
    TAnimationPanelForm* panel = panels().front();
    EXPECT_EQ(panel->getInstanceName(), "TAniPanelOnlyValues");
    EXPECT_EQ(panel->parentWidget()->objectName(), "animationPanelPlace");
    EXPECT_EQ(panel->window(), view);
    ASSERT_EQ(view->plot()->graphCount(), 1);
    EXPECT_EQ(view->plot()->yAxis->label(), QString::fromUtf8("depth in \xC2\xB5m"));
    EXPECT_DOUBLE_EQ(view->plot()->yAxis->range().upper, 0.5);
}

} // namespace
} // namespace lamivex

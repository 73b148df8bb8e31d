// Quarnis on a 1366 x 768 desktop whose window manager draws a 20 px title
// bar and a 1 px frame: the main window, every module window and the
// windows opened from them lie on the screen with their frames.

#include "QuarnisExampleSupport.h"
#include "QuarnisTestSupport.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleUsage.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterShapeWindow.h"
#include "support/PlacementSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Handling one event can post others, as showing a window leads to layout and paint events, so one
// round may not be enough. The short wait keeps the event loop running for timers that are about
// to fire.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QTest::qWait(10);
}

struct QuarnisOnASmallDesktop : ::testing::Test {
    // Placed from the program's first window on.
    test::SmallDesktopPlacement placement;
    // Members are constructed in the order of declaration and destroyed in reverse, so the
    // placement is in force before Quarnis starts and until it is gone. Swapping the two would let
    // the first windows appear without it.
    test::QuarnisInTestMode q{{}, test::withAllModules};
};

TEST_F(QuarnisOnASmallDesktop, TheMainWindowAndEveryModuleWindowLieOnTheScreen)
{
    q.window->show();
    settle();
    // 1024 x 764 as designed: lower here, its pages scroll.
    EXPECT_TRUE(test::framedOnSmallDesktop(*q.window));
    // The designed height cannot fit: 764 and the 20 px title bar make 784, more than the 768 of
    // the screen. The minimum has to be lower or the window could not shrink.
    EXPECT_LT(q.window->minimumHeight(), 764);
    auto* pages = q.window->findChild<QScrollArea*>("PageScroll");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->widgetResizable());

    struct Case {
        const char* name;
        // A std::function holds both plain functions and lambdas. The Hertz writer also takes a
        // setup, which its lambda supplies.
        std::function<void(const fs::path&)> write;
    };
    const Case cases[] = {
        {"istress.qvp", test::writeIStressExample},
        {"scratch.qvp", test::writeScratchExample},
        {"residual.qvp", [](const fs::path& p) { examples::writeResidualReferenceProject(p); }},
        {"hertz.qvp", [](const fs::path& p) { examples::writeHertzProject(p, examples::TExampleSetup{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path project = q.dir / c.name;
        c.write(project);
        q.openInModule(project);
        settle();
        // Counts visible windows other than the main one. Without this check a module that opened
        // nothing would pass, since the main window alone would satisfy the placement check.
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w != q.window.get() && w->isVisible() && w->isWindow() ? 1 : 0;
        EXPECT_GE(shown, 1) << "the module window";
        test::expectEveryWindowOnSmallDesktop();
        // Closed before the next case, so that this module's window is not counted for the next
        // project.
        q.window->logic().closeModule();
        settle();
    }
}

TEST_F(QuarnisOnASmallDesktop, TheShapeWindowOpensAboveTheModalStrelvoWindow)
{
    q.openInModule(q.writeHertz("hertz.qvp"));
    settle();
    TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
    auto* strelvo =
        handler ? dynamic_cast<TStrelvoModuleWithForm*>(handler->getModule(kStrelvoModuleId).get()) : nullptr;
    ASSERT_NE(strelvo, nullptr);
    ASSERT_TRUE(strelvo->form().isVisible());
    EXPECT_TRUE(test::framedOnSmallDesktop(strelvo->form()));
    // The button is found by its caption, so a changed caption ends the test at the assertion
    // below.
    QPushButton* show = nullptr;
    for (auto* b : strelvo->loadForm()->findChildren<QPushButton*>())
        if (b->text() == "show indenter-shape")
            show = b;
    ASSERT_NE(show, nullptr);
    show->click();
    settle();
    TIndenterShapeWindow* shape = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<TIndenterShapeWindow*>(w); s && s->isVisible())
            shape = s;
    ASSERT_NE(shape, nullptr);
    // A widget has no window handle until its native window exists, and the ancestor check needs
    // both handles. The shape window is a top-level window, so its tie to the Strelvo window is a
    // transient parent, which isAncestorOf follows only with IncludeTransients.
    ASSERT_NE(shape->windowHandle(), nullptr);
    ASSERT_NE(strelvo->form().windowHandle(), nullptr);
    // Its child: above it, and not blocked by it.
    EXPECT_TRUE(
        strelvo->form().windowHandle()->isAncestorOf(shape->windowHandle(), QWindow::IncludeTransients));
    EXPECT_TRUE(test::framedOnSmallDesktop(*shape));
}

} // namespace
} // namespace lamivex

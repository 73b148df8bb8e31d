#include "viewers/scene3d/qt/DoralinStartForm.h"

#include "programs/examples/generator/ExampleProjects.h"
#include "support/PlacementSupport.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// On a 1366 x 768 desktop the scene window and its start form open with
// their frames on the screen.
TEST(DoralinPlacement, TheSceneWindowFitsASmallDesktopWithItsFrame)
{
    test::SmallDesktopPlacement placement;
    test::TempDir dir;
    examples::writeExamples(dir.path());
    DoralinStartForm start;
    start.show();
    start.openProjectPath((dir.path() / examples::kExampleFolder / examples::kHertzProject).string());
    ASSERT_NE(start.viewForm(), nullptr);
    QTest::qWait(20);
    ASSERT_TRUE(start.viewForm()->isVisible());
    EXPECT_TRUE(test::framedOnSmallDesktop(*start.viewForm()));
    test::expectEveryWindowOnSmallDesktop();
}

} // namespace
} // namespace lamivex

#include "../TomographyTestFields.h"
#include "support/PlacementSupport.h"
#include "support/TestSupport.h"
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// On a 1366 x 768 desktop the volume window and its start form open with
// their frames on the screen.
TEST(VarnelPlacement, TheViewWindowFitsASmallDesktopWithItsFrame)
{
    test::SmallDesktopPlacement placement;
    test::TempDir dir;
    const auto project = test::writeHertzProject(dir.path(), "hertz", 10, 2);
    VarnelStartForm start;
    start.show();
    start.openProjectAndView(QString::fromStdString(project.string()));
    ASSERT_NE(start.view(), nullptr);
    QTest::qWait(20);
    ASSERT_TRUE(start.view()->isVisible());
    EXPECT_TRUE(test::framedOnSmallDesktop(*start.view()));
    test::expectEveryWindowOnSmallDesktop();
}

} // namespace
} // namespace lamivex

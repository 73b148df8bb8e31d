#include "../TomographyTestFields.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Where no OpenGL widget can be shown (the offscreen platform), the view
// still opens, says why the volume is missing and keeps every control.
TEST(VarnelWithoutOpenGl, ViewOpensWithANoteInPlaceOfTheVolume)
{
    if (VolumeView::openGlAvailable())
        GTEST_SKIP() << "this platform has OpenGL; the OpenGL tests cover the view";
    test::TempDir dir;
    const auto project = test::writeHertzProject(dir.path(), "hertz", 10, 2);
    VarnelStartForm start;
    start.show();
    start.openProjectAndView(QString::fromStdString(project.string()));
    ASSERT_NE(start.view(), nullptr);
    TomographyViewForm& v = *start.view();
    QTest::qWait(20);
    auto* note = v.findChild<QLabel*>("noOpenGlLabel");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(v.findChild<QComboBox*>("fieldCompComboBox")->currentIndex(), 9);
    EXPECT_EQ(v.volumeView().volumeNx(), 10);
    EXPECT_FALSE(v.volumeView().isVisible());
    const QImage shot = test::grabScreenshot(v, "varnel_view_without_opengl");
    EXPECT_GT(test::distinctColours(shot), 10);
}

} // namespace
} // namespace lamivex

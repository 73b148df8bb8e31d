/*
 * Draws indenter profiles into the shape window and checks the picture by its pixels: fill
 * colours, mirror symmetry, size and the PNG written from it. One test uses the shared window from
 * getShapeWindow, the other a window of its own, so that closing it leaves the shared one alone.
 * Both show the window before they draw, since a draw call can also close it.
 */
#include "pages/load/qt/IndenterShapeWindow.h"

#include "support/ScreenshotSupport.h"

#include <QApplication>
#include <QImageReader>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace lamivex {
namespace {

using test::colourShare;
using test::saveScreenshot;

TShapeParam sphere(double r)
{
    TShapeParam s(3);
    s.setShapeType(TShapeType::st_sphere);
    s.setRValue(r);
    s.createDiFromRforSphere();
    return s;
}

TEST(IndenterShapeWindow, SphereFilledMirroredAndDimensioned)
{
    TIndenterShapeWindow& w = getShapeWindow();
    EXPECT_EQ(&w, &getShapeWindow());
    EXPECT_EQ(w.windowTitle(), "Indenter Shape");
    w.showWindow();
    w.drawNew(sphere(10), 5, 0);
    const QImage& img = w.image();
    ASSERT_EQ(img.size(), QSize(399, 223));
    saveScreenshot(img, "indenter_shape_sphere");
    // Grey indenter above, silver material below, mirrored about the axis.
    EXPECT_EQ(img.pixelColor(199, 5), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(img.pixelColor(20, 215), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_GT(colourShare(img, QColor(0x80, 0x80, 0x80)), 0.2);
    EXPECT_GT(colourShare(img, QColor(0xC0, 0xC0, 0xC0)), 0.2);
    // The axis is column 199 of 399, so x = 10 pairs with 398 - 10 = 388.
    for (int x : {10, 60, 120})
        for (int yy = 0; yy < 200; yy += 7) // above the dimension text
            EXPECT_EQ(img.pixel(x, yy), img.pixel(2 * 199 - x, yy)) << x << "," << yy;

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lamivex_shape_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(w.save2File(file.string()));
    QImageReader reader(QString::fromStdString(file.string()));
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), QSize(399, 223));
    // QImage keeps whole dots per metre: 96 dpi is 3779.5, so reading back 3780 gives 96.01 and
    // needs a tolerance.
    EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, 96, 0.5);
    std::filesystem::remove(file);
}

TEST(IndenterShapeWindow, FlatPunchNarrowerThanTheContactClosesTheWindow)
{
    TIndenterShapeWindow w;
    w.showWindow();
    TShapeParam punch(3);
    punch.setShapeType(TShapeType::st_flatPunch);
    punch.setAtildValue(2);
    // The punch value 2 is below the contact's 5, so this draw call ends with the window closed.
    w.drawNew(punch, 5, 0);
    EXPECT_FALSE(w.isWindowVisible());
    // A loaded surface under a sphere draws both lines without a fill.
    w.showWindow();
    w.drawRealIndenter(sphere(10), sphere(10), 5, 0, false, 0, false);
    EXPECT_TRUE(w.isWindowVisible());
    saveScreenshot(w.image(), "indenter_shape_loaded_surface");
    EXPECT_GT(colourShare(w.image(), QColor(Qt::red), 60), 0.001);
}

} // namespace
} // namespace lamivex

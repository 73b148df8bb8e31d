/*
 * Checks the form TTollan3DGraph, which wraps a surface plot, and the helpers that fill it with
 * lines, a topography or an indenter. The small tests call the form's methods without showing it
 * and read the outcome from form.Plot and its model. Data goes in line by line, each line on a
 * numbered plane, and tests that look at patches or pixels draw the plot before they compare. The
 * two screenshot tests go through showAndGrab, which shows the form and returns the picture for
 * colour checks.
 */
#include "views/graphs/qt/Plot3DForm.h"
#include "views/graphs/qt/Topography3D.h"

#include "core/params/ShapeParam.h"
#include "data/fields/Topography.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "views/common/qt/QtColors.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(Plot3DForm, StoredLookOfThePlot)
{
    TTollan3DGraph form;
    EXPECT_EQ(form.size(), QSize(350, 328));
    EXPECT_EQ(form.Plot->geometry(), QRect(8, 8, 313, 313));
    EXPECT_EQ(form.Plot->controlColor(), 0xF0CAA6u);
    EXPECT_FALSE(form.Plot->drawHiddenLines());
    EXPECT_EQ(form.getTheta(), 60);
    EXPECT_EQ(form.getPhi(), 330);
    EXPECT_EQ(form.Plot->model().getFirstLine(), -1);
    EXPECT_EQ(form.Plot->labelZ(), "Val");
}

TEST(Plot3DForm, ForwardsTheContractToThePlot)
{
    TTollan3DGraph form;
    const std::pair<TQVMouseMode, TMouseControl> modes[] = {
        {TQVMouseMode::QVMM_SCROLL, TMouseControl::mcMove},
        {TQVMouseMode::QVMM_ROTATE, TMouseControl::mcRotate},
        {TQVMouseMode::QVMM_ZOOM, TMouseControl::mcZoom}};
    for (auto [mode, control] : modes) {
        form.setMouseMode(mode);
        EXPECT_EQ(form.Plot->mouseControl(), control);
    }
    form.setDrawStyleToAllPlanes(TQV3DDrawStyle::QVDS_SOLID);
    EXPECT_TRUE(form.Plot->drawSolid());
    form.setDrawStyleToAllPlanes(TQV3DDrawStyle::QVDS_WIRE);
    EXPECT_FALSE(form.Plot->drawSolid());
    // Angles are brought into range by whole turns: -30 + 360 gives 330, while 720 - 360 gives
    // 360, which stays as it is and does not become 0.
    form.setViewAngles(-30, 720);
    EXPECT_EQ(form.getTheta(), 330);
    EXPECT_EQ(form.getPhi(), 360);
    form.setPlotPosition(3, 4, 120, 90);
    EXPECT_EQ(form.Plot->geometry(), QRect(3, 4, 120, 90));
    form.setOffSet(7, -2);
    EXPECT_EQ(form.getXOffSet(), 7);
    EXPECT_EQ(form.getYOffSet(), -2);
    form.setCaption("  stress  ");
    EXPECT_EQ(form.getCaption(), "stress");
    form.setAxesColor(0x00FF00);
    EXPECT_EQ(form.Plot->model().getAxesColor(), 0x00FF00u);

    // A line of a single value is refused with SurfacePlotError. FAIL() is reached only if addLine
    // returns normally, so a missing exception cannot pass unnoticed.
    try {
        form.addLine(TQV3DGraphLine(1), 0);
        FAIL();
    } catch (const SurfacePlotError& e) {
        EXPECT_STREQ(e.what(), "Cannot create a TGraphLine with 1 value(s)");
    }
}

TEST(Plot3DForm, MadeLinesCarryValuesColoursAndSchemeButNoHighlights)
{
    // With false as second argument the line takes its x and y from setValues(index, x, y, value)
    // and does not compute them, so index 1 must later read back as 2, 3 and 4.
    TQV3DGraphLine line(3, false);
    line.setValues(1, 2, 3, 4);
    line.setColorValue(1, 9);
    // makeGraphLine drops this highlight: index 1 is not highlighted in the made line, although
    // its colour value 9 is kept.
    line.highlightVal(1, 0xFF);
    line.setUseSpecialColor(true, "gray");
    line.setStopPoint({5, 6, 7});
    const TGraphLinePtr made = makeGraphLine(line);
    EXPECT_FALSE(made->calculateXYValues);
    EXPECT_FLOAT_EQ(made->GetX(1), 2);
    EXPECT_FLOAT_EQ(made->GetY(1), 3);
    EXPECT_FLOAT_EQ(made->GetVal(1), 4);
    EXPECT_FLOAT_EQ(made->GetColorValue(1), 9);
    EXPECT_FLOAT_EQ(made->StopPoint.Y, 6);
    EXPECT_FALSE(made->isHighLightValue(1));
    EXPECT_TRUE(made->useSpecialColor);
}

TEST(Plot3DForm, AxisRangesChangeOnlyTheNumbers)
{
    TTollan3DGraph form;
    for (int j = 0; j < 3; ++j) {
        TQV3DGraphLine line(4);
        line.setStartPoint({0, double(j), 0});
        line.setStopPoint({3, double(j), 0});
        for (int i = 0; i < 4; ++i)
            line.setZandColorValue(i, i * j);
        form.addLine(line, 0);
    }
    // Drawing fills the patch list with pixel corners. The first corner of each patch is kept, the
    // ranges are changed and the plot is drawn again. Equal corners show that setXRange and
    // setYRange leave the geometry alone, even when -50..50 is put on data that runs over 0..3.
    const QImage before = form.getPlotAsBitmap(false);
    std::vector<TPixel> corners;
    for (const TTrapezeInfo& t : form.Plot->model().trapezes())
        corners.push_back(t.Pixs[0]);
    form.setXRange(-50, 50);
    form.setYRange(1, 2);
    form.getPlotAsBitmap(false);
    std::size_t k = 0;
    for (const TTrapezeInfo& t : form.Plot->model().trapezes())
        EXPECT_EQ(t.Pixs[0], corners[k++]);
}

// Heights on a 5 by 5 grid over -10..10 in both directions, rising from 0 at [0][0] to 0.1 * (4 +
// 4) = 0.8 at the opposite corner.
TTopography smallTopography()
{
    TTopography topo;
    ExtNNArray heights(5, ExtNArray(5, 0.0));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            heights[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0.1 * (i + j);
    topo.createTopoGraphy(-10, 10, -10, 10, 5, 5, 5, 5, heights, false);
    return topo;
}

TEST(Topography3D, GridLinesAndACappedIndenter)
{
    const TTopography topo = smallTopography();
    const auto& grid = topo.getTopoArrayForDisplay();
    ASSERT_FALSE(grid.empty());
    TTollan3DGraph form;
    drawTopographyLines(topo, -10, 10, -10, 10, form);
    // The surface goes to plane 0, with one plot line for each line of the display grid. Plane 1
    // takes the indenter, which is why there are two planes before any indenter is drawn.
    EXPECT_EQ(form.Plot->model().planeCount(), 2);
    EXPECT_EQ(form.Plot->model().plane(0).size(), grid.size());
    EXPECT_EQ(form.Plot->model().getColorString(), "color3");
    EXPECT_EQ(form.Plot->xEnd(), 10);

    TShapeParam sphere(1);
    sphere.setShapeType(TShapeType::st_sphere);
    drawIndenterOverTopography(topo, 0, 0, sphere, 10, form);
    const auto& indenter = form.Plot->model().plane(1);
    ASSERT_EQ(indenter.size(), grid.size());
    // No indenter value may exceed 2, so the sphere cannot stretch the z range far beyond the
    // topography, whose heights end at 0.8.
    for (const auto& line : indenter) {
        EXPECT_EQ(line->specialcolor, "gray");
        for (int i = 0; i < line->count(); ++i)
            EXPECT_LE(line->GetVal(i), 2.0f);
    }
    // A second call replaces the indenter.
    drawIndenterOverTopography(topo, 1, 1, sphere, 10, form);
    EXPECT_EQ(form.Plot->model().plane(1).size(), grid.size());
}

TEST(Topography3D, IndenterFollowsThePlotNotTheForm)
{
    const TTopography topo = smallTopography();
    TShapeParam sphere(1);
    sphere.setShapeType(TShapeType::st_sphere);
    QWidget host;
    TTollan3DGraph form; // never shown; its plot lives in another window
    form.setPlotParent(&host, nullptr);
    drawTopographyLines(topo, -10, 10, -10, 10, form);
    drawIndenterOverTopography(topo, 0, 0, sphere, 10, form);
    EXPECT_FALSE(form.Plot->model().plane(1).empty());
    EXPECT_EQ(form.Plot->parentWidget(), &host);

    // The plane is emptied first because the call above has filled it. Finding it still empty
    // afterwards proves that no indenter is added while the plot itself is hidden.
    form.clearPlane(1);
    form.setPlotVisibility(false);
    drawIndenterOverTopography(topo, 0, 0, sphere, 10, form);
    EXPECT_TRUE(form.Plot->model().plane(1).empty());
}

// Uses EXPECT and not ASSERT, since gtest's fatal assertions need a function that returns void. A
// window that is not exposed is therefore reported, but the picture is still taken. The redraw
// after centerPlot comes before the grab so that the image shows the centred plot.
QImage showAndGrab(TTollan3DGraph& form, const char* name)
{
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.redrawPlot();
    form.centerPlot();
    form.redrawPlot();
    return test::grabScreenshot(*form.Plot, name);
}

TEST(Plot3DScreenshot, SaddleInRainbow)
{
    TTollan3DGraph form;
    const int n = 31;
    for (int j = 0; j < n; ++j) {
        // Runs evenly from -1 to 1: with n = 31, j = 0 gives -1, j = 15 gives 0 and j = 30 gives
        // 1.
        const double y = -1 + 2.0 * j / (n - 1);
        TQV3DGraphLine line(n);
        line.setStartPoint({-1, y, 0});
        line.setStopPoint({1, y, 0});
        for (int i = 0; i < n; ++i) {
            const double x = -1 + 2.0 * i / (n - 1);
            // The value peaks at 1 where x is -1 or 1 and y is 0, and falls to -1 where x is 0 and
            // y is -1 or 1, so both ends of the colour scale occur in the picture.
            line.setZandColorValue(i, x * x - y * y);
        }
        form.addLine(line, 0);
    }
    form.setColor("rainbow");
    form.setXRange(-1, 1);
    form.setYRange(-1, 1);
    form.setCaption("Saddle z = x\u00B2 - y\u00B2");
    form.setZLabel("z");
    const QImage image = showAndGrab(form, "surface_plot_saddle");
    EXPECT_EQ(image.size(), QSize(313, 313));
    // The shares are fractions of 313 * 313 = 97969 pixels, so 0.002 asks for about 196 pixels
    // near the colour.
    EXPECT_GT(test::colourShare(image, QColor(255, 0, 0), 40), 0.002); // red peaks
    EXPECT_GT(test::colourShare(image, QColor(0, 0, 255), 40), 0.002); // blue troughs and axes
    EXPECT_GT(test::colourShare(image, QColor(0, 255, 0), 40), 0.002); // green flanks
    EXPECT_GT(test::colourShare(image, toQColor(0xF0CAA6), 0), 0.3);   // background
    EXPECT_GT(test::distinctColours(image), 60);
}

TEST(Plot3DScreenshot, HertzVonMisesOverTheXZPlane)
{
    const examples::THertzContact hertz{examples::THertzInput{}};
    const double a = hertz.contactRadius();
    TTollan3DGraph form;
    const int lines = 31, points = 41;
    for (int j = 0; j < lines; ++j) {
        const double z = 3 * a * j / (lines - 1);
        // Each point brings its own x and y here, unlike the saddle, where they follow from the
        // start and stop points.
        TQV3DGraphLine line(points, false);
        for (int i = 0; i < points; ++i) {
            const double x = -2 * a + 4 * a * i / (points - 1);
            const double vm = hertz.valuesAt(x, 0, z)[9] * 1000; // GPa
            line.setValues(i, x, z, vm);
            line.setColorValue(i, vm);
        }
        form.addLine(line, 0);
    }
    form.setColor("color1");
    form.setXRange(-2 * a, 2 * a);
    form.setYRange(0, 3 * a);
    form.setXLabel("x");
    form.setYLabel("z");
    form.setZLabel("GPa");
    form.setCaption("von Mises stress (GPa)");
    const QImage image = showAndGrab(form, "surface_plot_hertz_von_mises");
    // A failed build is stored as text and not thrown to the caller, so it has to be asked for. 31
    // lines of 41 points must give 30 * 40 = 1200 patches.
    EXPECT_TRUE(form.Plot->lastBuildError().empty());
    EXPECT_EQ(form.Plot->model().getTrapezeCount(), (lines - 1) * (points - 1));
    EXPECT_GT(form.Plot->model().fzEnd, 0.1);
    EXPECT_GT(test::colourShare(image, QColor(255, 0, 0), 60), 0.001);
    EXPECT_GT(test::distinctColours(image), 40);
}

} // namespace
} // namespace lamivex

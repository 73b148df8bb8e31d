/*
 * Checks TSurfacePlot at three levels: what it draws and in which order, how it answers the mouse
 * and the scroll timer, and how it turns into a bitmap. Most tests fill the model with addGrid and
 * paint into an image with drawn, which needs no window. The order of drawing is read from
 * drawTrace, a list of strings that the plot appends to while it draws. Tests that send mouse
 * events, scroll or grab the widget show the plot and wait until it is exposed.
 */
#include "views/graphs/qt/SurfacePlot.h"

#include "core/base/NumberText.h"
#include "support/ScreenshotSupport.h"
#include "views/common/qt/QtColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Adds lines at y = 0, 1, 2 and so on, with x running from 0 to points - 1 and the colour value
// equal to the height. Lines are appended, so a second call adds to what is there. A fresh model
// gets (lines - 1) * (points - 1) patches. The model takes ownership of each line.
void addGrid(TSurfacePlotModel& m, int lines, int points, const std::function<float(int, int)>& f)
{
    for (int j = 0; j < lines; ++j) {
        auto line = std::make_unique<TGraphLine>(points);
        line->StartPoint = {0, float(j), 0};
        line->StopPoint = {float(points - 1), float(j), 0};
        for (int i = 0; i < points; ++i) {
            line->SetVal(i, f(i, j));
            line->SetColorValue(i, f(i, j));
        }
        m.AddLine(std::move(line));
    }
}

QImage drawn(TSurfacePlot& plot)
{
    // A new QImage has undefined pixels, so the background the tests read must come from DrawGraph
    // itself.
    QImage image(plot.size(), QImage::Format_RGB32);
    QPainter p(&image);
    plot.DrawGraph(p, true, false);
    return image;
}

// Returns the position of the first entry equal to s, or -1 if there is none. A result of 0 or
// more therefore means that the exact text was traced.
int indexOf(const std::vector<std::string>& trace, const std::string& s)
{
    const auto it = std::find(trace.begin(), trace.end(), s);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
}

TEST(SurfacePlot, DrawOrderAxesBehindPatchesAxesInFrontColourBarLast)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 3, 4, [](int i, int j) { return float(i + j); });
    std::vector<std::string> trace;
    plot.drawTrace = &trace;
    int events = 0;
    plot.AfterDraw = [&] { ++events; };
    drawn(plot);
    // Three lines of four points give 2 * 3 = 6 patches, drawn from number 5 down to 0. The
    // nearest patches have the lowest numbers and come last, so they cover those behind them.
    const int patches = indexOf(trace, "patches 5..0");
    // Fatal, because with -1 each solid entry would count as drawn after the patches and the
    // checks below would prove nothing.
    ASSERT_GE(patches, 0);
    int dashed = 0, solid = 0;
    for (int k = 0; k < static_cast<int>(trace.size()); ++k) {
        if (trace[k].find(" dashed") != std::string::npos) {
            EXPECT_LT(k, patches) << trace[k];
            ++dashed;
        }
        if (trace[k].find(" solid") != std::string::npos) {
            EXPECT_GT(k, patches) << trace[k];
            ++solid;
        }
    }
    // The three axes and the two back lines make five, each drawn once, either dashed or solid.
    EXPECT_EQ(dashed + solid, 5);
    EXPECT_GT(dashed, 0);
    // The colour bar is begun before everything else, but its bevel closes the drawing.
    EXPECT_EQ(trace.back(), "colourbar bevel");
    EXPECT_EQ(trace.front(), "colourbar");
    EXPECT_EQ(events, 1);
}

// Which axis elements lie behind the surface: seen from theta 45 (the
// viewer beyond the x and y ends) the axes through the origin are behind and
// dashed, the back lines in front; from 225 it is the other way round. Each
// group keeps the order x, y, z, back x, back y.
TEST(SurfacePlot, AxesBehindTheSurfaceAreDashedByTheViewingSide)
{
    const struct {
        int theta;
        std::vector<std::string> axes;
    } cases[] = {
        {45, {"axis x dashed", "axis y dashed", "axis z dashed", "axis backx solid", "axis backy solid"}},
        {225, {"axis backx dashed", "axis backy dashed", "axis x solid", "axis y solid", "axis z solid"}},
    };
    for (const auto& c : cases) {
        TSurfacePlot plot;
        plot.resize(200, 200);
        addGrid(plot.model(), 3, 4, [](int i, int j) { return float(i + j); });
        plot.model().setTheta(c.theta);
        plot.model().setPhi(30);
        std::vector<std::string> trace;
        plot.drawTrace = &trace;
        drawn(plot);
        std::vector<std::string> axes;
        // rfind with position 0 can match only at the start of the text, so this keeps the entries
        // that begin with "axis " in the order they were drawn.
        for (const std::string& t : trace)
            if (t.rfind("axis ", 0) == 0)
                axes.push_back(t);
        EXPECT_EQ(axes, c.axes) << c.theta;
    }
}

// The axis labels stand at fixed points of the box; on a small plot the
// ones near the origin meet, and each one that would cover another is left
// out.
TEST(SurfacePlot, AxisLabelsNeverCoverEachOther)
{
    for (const QSize size : {QSize(80, 80), QSize(200, 200), QSize(400, 300)}) {
        TSurfacePlot plot;
        plot.resize(size);
        // The products run from 0 to 9, so the heights go from -2.5 to 6.5 and the z axis passes
        // through zero.
        addGrid(plot.model(), 4, 4, [](int i, int j) { return float(i * j) - 2.5f; });
        drawn(plot);
        const auto& boxes = plot.axisLabelBoxes();
        // Without this lower bound a plot that drew no labels at all would pass the pairwise
        // check.
        EXPECT_GE(boxes.size(), 3u) << size.width();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << size.width() << ": " << i << " " << j;
    }
}

// A tall peak seen from above and from the side: the z axis reaches the
// top edge, and each label drawn stays whole inside the plot.
TEST(SurfacePlot, AxisLabelsStayWholeInsideThePlot)
{
    struct Case {
        QSize size;
        int phi;
    };
    for (const Case c : {Case{{312, 312}, 330}, Case{{650, 580}, 330}, Case{{400, 300}, 350}}) {
        TSurfacePlot plot;
        plot.resize(c.size);
        plot.model().setPhi(c.phi);
        // A bell over a 9 by 9 grid: 4 at the centre i = j = 4, and 4 * exp(-6.4), about 0.007, at
        // the corners.
        addGrid(plot.model(), 9, 9, [](int i, int j) {
            return 4.0f * std::exp(-0.2f * float((i - 4) * (i - 4) + (j - 4) * (j - 4)));
        });
        const QImage image = drawn(plot);
        if (c.size.width() == 312)
            test::saveScreenshot(image, "surface-plot-labels-inside");
        const auto& boxes = plot.axisLabelBoxes();
        EXPECT_GE(boxes.size(), 3u) << c.size.width();
        for (const QRect& box : boxes)
            EXPECT_TRUE(plot.rect().contains(box))
                << c.size.width() << "x" << c.size.height() << " phi " << c.phi << ": " << box.x() << ","
                << box.y() << " " << box.width() << "x" << box.height();
    }
}

TEST(SurfacePlot, ViewPercentageLeavesOutTheNearestPatches)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 2, 11, [](int i, int) { return float(i); }); // 10 patches
    // Of the ten patches, half are drawn: the far ones, 9 down to 5. Numbers 4 to 0, the nearest,
    // are left out.
    plot.model().setViewPercentage(50);
    std::vector<std::string> trace;
    plot.drawTrace = &trace;
    drawn(plot);
    EXPECT_GE(indexOf(trace, "patches 9..5"), 0);
}

TEST(SurfacePlot, ColourBarMarksZeroAndLocalValues)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 2, 5, [](int i, int) { return float(i - 1); }); // -1 .. 3
    std::vector<std::string> trace;
    plot.drawTrace = &trace;
    const QImage image = drawn(plot);
    // The bar runs from 3 at the top to -1 at the bottom over 200 pixels, so zero lies at (3 - 0)
    // / 4 * 200 = 150. The mark is two pixels high: rows 150 and 151 are black and row 152 is not.
    EXPECT_GE(indexOf(trace, "zero mark 150"), 0);
    for (int row : {150, 151})
        EXPECT_EQ(image.pixelColor(3, row), QColor(Qt::black)) << row;
    EXPECT_NE(image.pixelColor(3, 152), QColor(Qt::black));

    trace.clear();
    // The first pair, -1 and 3, sets the range of the bar, and the second pair, 0 and 2, the local
    // values marked on it. The trace is emptied beforehand so that marks of the first drawing
    // cannot satisfy the checks.
    plot.model().setUseExternColorMinMax(true, -1, 3, 0, 2);
    addGrid(plot.model(), 1, 5, [](int i, int) { return float(i - 1); });
    drawn(plot);
    // 2 lies at a quarter from the top, 0 at a quarter from the bottom.
    EXPECT_GE(indexOf(trace, "local mark 50"), 0);
    EXPECT_GE(indexOf(trace, "local mark 150"), 0);
}

TEST(SurfacePlot, SwitchedZAxisNegatesItsLabelsOnly)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 2, 3, [](int i, int) { return float(i + 1); }); // 1 .. 3
    std::vector<std::string> trace;
    plot.drawTrace = &trace;
    drawn(plot);
    plot.setSwitchZAxes(true);
    const auto before = std::find_if(trace.begin(), trace.end(),
                                     [](const std::string& s) { return s.rfind("z labels", 0) == 0; });
    // Fatal, since the iterator is dereferenced below and must not be the end of the trace.
    ASSERT_NE(before, trace.end());
    const std::string sep(1, getDecimalSeparator());
    // This entry has to be compared before trace.clear(), which invalidates the iterator. The top
    // label is listed first, and the decimal separator is the one in use at run time.
    EXPECT_EQ(*before, "z labels 3" + sep + "00 1" + sep + "00");
    trace.clear();
    drawn(plot);
    const auto after = std::find_if(trace.begin(), trace.end(),
                                    [](const std::string& s) { return s.rfind("z labels", 0) == 0; });
    ASSERT_NE(after, trace.end());
    // Nine characters of "z labels " and two of "-3". The model below still runs from 1 to 3, so
    // the sign is changed only in the text.
    EXPECT_EQ(after->substr(0, 11), "z labels -3");
    EXPECT_DOUBLE_EQ(plot.model().fzEnd, 3);
    EXPECT_DOUBLE_EQ(plot.model().fzStart, 1);
}

TEST(SurfacePlot, LeftDragOfTheFullWidthTurnsBack180Degrees)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 4, 4, [](int i, int j) { return float(i * j); });
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    plot.setMouseControl(TMouseControl::mcMove);
    plot.model().setTheta(270);
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(0, 100));
    // Pressing the left button switches from moving to rotating; the right button further down
    // switches back to moving.
    EXPECT_EQ(plot.mouseControl(), TMouseControl::mcRotate);
    // A move event names no causing button and gives the held one separately, as Qt expects.
    // sendEvent delivers it directly, so it arrives although x = 200 is just outside a plot 200
    // pixels wide.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), plot.mapToGlobal(QPointF(200, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    // The full width stands for 180 degrees. 270 - 180 and 270 + 180 - 360 both give 90, so this
    // value does not depend on the direction of turning.
    EXPECT_EQ(plot.model().getTheta(), 90);
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(200, 100));

    // Right button moves the picture, zoom mode ignores it.
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(plot.mouseControl(), TMouseControl::mcMove);
    // dragTo is called directly, without an event. From (50, 50) to (60, 45) the picture moves by
    // 10 to the right and 5 up, hence {10, -5}.
    plot.dragTo(QPoint(60, 45));
    EXPECT_EQ(plot.model().getOffset(), (TPixel{10, -5}));
    QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(60, 45));

    plot.setMouseControl(TMouseControl::mcZoom);
    const float zoom = plot.model().getZoomX();
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(0, 100));
    plot.dragTo(QPoint(100, 100));
    // Half the width, 100 of 200 pixels, adds 0.5 to the zoom the plot had before the press.
    EXPECT_FLOAT_EQ(plot.model().getZoomX(), zoom + 0.5f);
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(100, 100));
}

// Where +180 and -180 degrees do not agree: a drag to the right by a
// quarter of the width turns theta back by 45 degrees, a drag down by a
// tenth of the height raises phi by 18 degrees.
TEST(SurfacePlot, RotatingDragDirections)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    addGrid(plot.model(), 4, 4, [](int i, int j) { return float(i * j); });
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    plot.setMouseControl(TMouseControl::mcRotate);
    plot.model().setTheta(270);
    plot.model().setPhi(30);
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(100, 100));
    plot.dragTo(QPoint(150, 100));
    // 50 of 200 pixels are a quarter of 180 degrees, so theta goes from 270 to 225. The next step
    // moves only in y, by 20 pixels or 18 degrees, so theta has to stay while phi goes from 30 to
    // 48.
    EXPECT_EQ(plot.model().getTheta(), 225);
    EXPECT_EQ(plot.model().getPhi(), 30);
    plot.dragTo(QPoint(150, 120));
    EXPECT_EQ(plot.model().getTheta(), 225);
    EXPECT_EQ(plot.model().getPhi(), 48);
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(150, 120));
}

TEST(SurfacePlot, DragPreviewShowsTheAxesOnly)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    // White ground, rainbow patches and no frame leave blue as the only colour besides white that
    // the axes bring in, which the pixel count below relies on.
    plot.setControlColor(0xFFFFFF);
    plot.setColorString("rainbow");
    plot.setShowFrame(false);
    addGrid(plot.model(), 10, 10, [](int i, int j) { return float(i * j); });
    plot.setMouseControl(TMouseControl::mcRotate);
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(100, 100));
    plot.dragTo(QPoint(110, 100));
    plot.dragTo(QPoint(120, 105));
    // Grabbed while the button is still down, since releasing it ends the preview and brings the
    // surface back in the next grab.
    const QImage preview = plot.grab().toImage();
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(120, 105));
    const QImage full = plot.grab().toImage();
    EXPECT_GT(test::colourShare(preview, QColor(0, 0, 255), 0), 0.001);
    // Nothing but blue axes on white in the preview: no rainbow patch colour.
    int coloured = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            // White, grey, blue and any blend of blue with white have equal red and green. A pixel
            // where the two differ must come from a coloured patch.
            const QColor c = preview.pixelColor(x, y);
            coloured += c.red() != c.green();
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(test::colourShare(full, QColor(255, 0, 0), 60), 0.0005); // the surface is back
}

TEST(SurfacePlot, ScrollingStepsOnATimerAndStopsWhenThePointerLeaves)
{
    TSurfacePlot plot;
    plot.resize(100, 100);
    addGrid(plot.model(), 5, 4, [](int i, int j) { return float(i + j); });
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QPoint pointer(50, 50);
    // Replaces the real mouse position, so the test decides when the pointer leaves the plot.
    plot.pointerPosition = [&] { return pointer; };
    std::vector<int> shown;
    plot.OnScroll = [&] { shown.push_back(plot.model().getFirstLine() * 10 + plot.model().getLastLine()); };
    bool stopped = false;
    plot.OnStopScrolling = [&] { stopped = true; };
    plot.ScrollLines();
    EXPECT_TRUE(plot.isScrolling());
    // qWaitFor keeps the event loop running, without which the timer could not fire. Only the
    // first six entries are compared, as more steps may have followed by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 6; }, 5000));
    EXPECT_EQ((std::vector<int>(shown.begin(), shown.begin() + 6)), (std::vector<int>{0, 11, 22, 33, 44, 0}));
    pointer = QPoint(150, 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 5000));
    EXPECT_FALSE(plot.isScrolling());
    EXPECT_EQ(plot.model().getFirstLine(), 0);
    EXPECT_EQ(plot.model().getLastLine(), 4);
}

TEST(SurfacePlot, WhiteBitmapKeepsDrawnPixelsOfTheControlColour)
{
    const TColor skyBlue = 0xF0CAA6;
    TSurfacePlot plot;
    plot.resize(200, 200);
    plot.setControlColor(skyBlue);
    // The axes get the very colour of the background. Merely replacing that colour by white in a
    // finished picture would erase them too, and the check on the axes below would fail.
    plot.model().SetAxesColor(skyBlue, nullptr);
    addGrid(plot.model(), 4, 4, [](int i, int j) { return float(i * j); });
    const QImage image = plot.AsBitmap(true);
    EXPECT_EQ(image.size(), QSize(200, 200));
    EXPECT_EQ(image.pixelColor(100, 5), QColor(Qt::white));
    EXPECT_GT(test::colourShare(image, toQColor(skyBlue), 0), 0.001); // the axes
    EXPECT_GT(test::colourShare(image, Qt::white, 0), 0.5);
    const QImage plain = plot.AsBitmap(false);
    EXPECT_EQ(plain.pixelColor(100, 5), toQColor(skyBlue));
}

TEST(SurfacePlot, BadRangeIsCaughtInsidePainting)
{
    TSurfacePlot plot;
    plot.resize(200, 200);
    plot.setControlColor(0xFFFFFF);
    for (int j = 0; j < 3; ++j) {
        auto line = std::make_unique<TGraphLine>(3);
        // Start and stop have the same x, so all points lie at x = 1 and no x range can be formed.
        // The build error must be caught within painting, because Qt does not support exceptions
        // leaving an event handler. The message is kept in lastBuildError, no patches remain and
        // the axes are still drawn.
        line->StartPoint = {1, float(j), 0};
        line->StopPoint = {1, float(j), 0};
        plot.model().AddLine(std::move(line));
    }
    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    const QImage image = plot.grab().toImage();
    EXPECT_EQ(plot.lastBuildError(), "Graph3D.BuildTrapezes: Bad values: no range");
    EXPECT_EQ(plot.model().getTrapezeCount(), 0);
    EXPECT_GT(test::colourShare(image, QColor(0, 0, 255), 0), 0.001); // axes are there
}

} // namespace
} // namespace lamivex

/*
 * Tests the line graph on a real plot widget, from its stored points and automatic axis ranges to
 * replots, legend, exports, mouse handling and the mapping to the styles of Qt and QCustomPlot.
 * Most tests share a fixture that puts the graph into a host widget and gives it a page, which
 * answers questions about the legend and is called for overlays and mouse presses. Values are set
 * first, replotNow or the event loop draws them, and the checks read the stored values, the axes
 * or the pixels. Integer colours carry red in the low byte, so 0x0000FF is red, while QColor takes
 * red first.
 */
#include "views/graphs/qt/LineGraphQt.h"
#include "views/graphs/ConditionsLineGraphAdapter.h"
#include "views/graphs/qt/LineGraphMapping.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

// A page that asks for the legend in a chosen corner and counts callbacks.
class LegendPage : public TQVFormWithGraphComp {
public:
    // The answers are plain fields that the callbacks read at each call, so a test can change them
    // between two replots.
    bool draw = true;
    bool big = false;
    TQVLineGraphLegendPosition corner = TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
    int overlays = 0;
    std::vector<std::pair<double, double>> clicks;
    std::function<void()> overlay;
    bool drawLegend(int) override { return draw; }
    TQVLineGraphLegendPosition getLegendPosition(int) override { return corner; }
    bool showBigLegend() override { return big; }
    void drawGraphOverlay() override
    {
        // The call is counted even when no hook is set. The hook is tested first because calling
        // an empty std::function throws.
        ++overlays;
        if (overlay)
            overlay();
    }
    void lineGraphMouseDown(int, double x, double y) override { clicks.emplace_back(x, y); }
};

// The host is declared last and so destroyed first: at the end of each test the graph outlives its
// parent widget, the case that the orphan graph below checks on purpose.
struct GraphFixture : ::testing::Test {
    TQCPLineGraph graph;
    LegendPage page;
    QWidget host;
    GraphFixture()
    {
        host.resize(310, 215);
        graph.setGraphParentWidget(&host, &page);
        // The plot is 290 x 192 pixels in size, the numbers from which the bitmap and metafile
        // tests work out their expected sizes.
        graph.setGraphPosition(7, 9, 290, 192);
    }
    // Returns the index by which the graph knows the line from then on. The points go in exactly
    // in the order given, and an inactive line stores its points too.
    int addLine(const std::string& name, std::initializer_list<std::pair<double, double>> pts,
                bool active = true)
    {
        const int i = graph.addLine(active);
        graph.setLineName(i, name);
        for (auto [x, y] : pts)
            graph.addXYValues(i, x, y);
        return i;
    }
};

TEST_F(GraphFixture, NewLineIsBlueEllipsesOnABlackSolidLineNamedBlank)
{
    const int a = graph.addLine(true);
    // A line added inactive takes an index like any other, hence 1 for this one.
    const int b = graph.addLine(false);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    const auto la = graph.getLineAttributes(a);
    const auto pa = graph.getPointAttributes(a);
    EXPECT_EQ(la->getColor(), 0x000000u);
    EXPECT_EQ(la->getStyle(), TQVLineStyle::QVLS_SOLID);
    EXPECT_EQ(la->getWidth(), 1);
    EXPECT_EQ(pa->getColor(), 0xFF0000u);
    EXPECT_EQ(pa->getKind(), TQVPointKind::QVPK_ELLIPSE);
    EXPECT_EQ(pa->getHSize(), 5);
    EXPECT_EQ(pa->getVSize(), 5);
    EXPECT_EQ(pa->getBorderColor(), 0x000000u);
    EXPECT_EQ(graph.getLineName(a), " ");
    EXPECT_TRUE(graph.getLineActivity(a));
    EXPECT_FALSE(graph.getLineActivity(b));
    EXPECT_EQ(graph.getGraphColor(), 0xF0CAA6u);
    EXPECT_EQ(graph.getLeftAxisCaption(), "load(N)");
}

TEST_F(GraphFixture, DeletedLinesKeepTheirIndexAndDeleteAllDeactivatesEveryLine)
{
    for (int i = 0; i < 3; ++i)
        graph.addLine(true);
    graph.deleteAllLines();
    // The three deleted lines keep the indexes 0 to 2, so the next one gets 3 and the count rises
    // to 4. An index a caller still holds therefore never comes to mean a different line.
    EXPECT_EQ(graph.addLine(true), 3);
    EXPECT_EQ(graph.getLineCount(), 4);
    graph.deleteAllLines();
    EXPECT_EQ(graph.getLineCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(graph.getLineActivity(i));
    // The valid indexes end at 3; the first one past them throws and gives back no blank name.
    EXPECT_THROW(graph.getLineName(4), std::out_of_range);
}

TEST_F(GraphFixture, PointsAreReplacedDeletedAndScaledInTheirOrder)
{
    const int l = addLine("a", {{1, 10}, {3, 30}, {2, 20}});
    EXPECT_EQ(graph.getXValue(l, 2), 2); // order kept, not sorted by x
    // The index comes last here, after x and y. From {1,10}, {3,30}, {2,20} this makes {1,10},
    // {5,50}, {2,20}, and deleting point 0 leaves {5,50}, {2,20}.
    graph.replaceXYValues(l, 5, 50, 1);
    graph.replaceXYValues(l, 9, 9, 7); // ignored
    graph.deletePoint(l, 0);
    graph.deletePoint(l, -1); // ignored
    ASSERT_EQ(graph.getLinePointCount(l), 2);
    EXPECT_EQ(graph.getXValue(l, 0), 5);
    EXPECT_EQ(graph.getYValue(l, 1), 20);
    graph.addXYValues(l, 4, 40);
    // Every x is doubled and every y halved: {5,50}, {2,20}, {4,40} become {10,25}, {4,10},
    // {8,20}, so the largest x is now 10.
    graph.scaleLine(l, 2, 0.5);
    EXPECT_EQ(graph.getXValue(l, 2), 8);
    EXPECT_EQ(graph.getYValue(l, 2), 20);
    EXPECT_EQ(graph.getLineXMaxValue(l), 10);
    auto copy = graph.getLineForCompareGraph(l);
    EXPECT_EQ(copy->getPointCount(), 3);
    EXPECT_EQ(copy->getX(0), 10);
    graph.clearLine(l);
    EXPECT_EQ(graph.getLineForCompareGraph(l)->getPointCount(), 0);
}

// Drawn lines hand their points to the kit: they are read, changed and
// drawn the same afterwards, for rising lines, lines in their order and
// lines with gaps, also once the plot is gone.
TEST_F(GraphFixture, DrawnPointsAreReadAndChangedAsBefore)
{
    // Twice the limit can be stored but not plotted, which gives the third case its gap.
    const double far = 2 * TQCPLineGraph::kPlottableLimit;
    const std::vector<std::vector<std::pair<double, double>>> cases = {
        {{1, 10}, {2, 20}, {3, 30}}, {{1, 10}, {3, 30}, {2, 20}}, {{1, 10}, {far, 30}, {2, 20}}};
    for (const auto& pts : cases) {
        const int l = graph.addLine(true);
        for (auto [x, y] : pts)
            graph.addXYValues(l, x, y);
        // This draws the points, and the steps below replot after each change too, so that each
        // change meets points that the kit already holds.
        graph.replotNow();
        ASSERT_EQ(graph.getLinePointCount(l), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(graph.getXValue(l, i), pts[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(graph.getYValue(l, i), pts[static_cast<std::size_t>(i)].second);
        }
        EXPECT_THROW(graph.getXValue(l, 3), std::out_of_range);
        // The largest x is that of the stored points, so it counts a point that cannot be plotted
        // as well.
        EXPECT_EQ(graph.getLineXMaxValue(l), pts[1].first == far ? far : 3);
        // In the first case the points go from {1,10}, {2,20}, {3,30} to {1,10}, {5,50}, {3,30},
        // then lose the first, gain {4,40} and are scaled to {10,25}, {6,15}, {8,20}. In the third
        // case this step replaces the point beyond the limit.
        graph.replaceXYValues(l, 5, 50, 1);
        graph.replotNow();
        graph.deletePoint(l, 0);
        graph.replotNow();
        graph.addXYValues(l, 4, 40);
        graph.replotNow();
        graph.scaleLine(l, 2, 0.5);
        graph.replotNow();
        ASSERT_EQ(graph.getLinePointCount(l), 3);
        EXPECT_EQ(graph.getXValue(l, 0), 10);
        EXPECT_EQ(graph.getYValue(l, 1), pts[2].second / 2);
        EXPECT_EQ(graph.getXValue(l, 2), 8);
        // The look changes without the points.
        auto attr = graph.getLineAttributes(l);
        attr->setColor(0x0000FF);
        graph.setLineAttributes(l, *attr);
        graph.replotNow();
        EXPECT_EQ(graph.getLinePointCount(l), 3);
        EXPECT_EQ(graph.getLineForCompareGraph(l)->getX(2), 8);
        // Without this the lines of earlier cases would stay active and take part in the ranges
        // checked after the loop.
        graph.setLineActivity(l, false);
    }
    // Only the last line drawn: its points set the ranges.
    const int last = addLine("last", {{0, 1}, {2, 3}});
    graph.replotNow();
    EXPECT_EQ(graph.getBottomAxisMaxValue(), 2);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 3);
    graph.clearLine(last);
    graph.replotNow();
    EXPECT_EQ(graph.getLinePointCount(last), 0);
    // A cleared line is empty but keeps its index, so it can be filled again.
    graph.addXYValues(last, 1, 2);
    EXPECT_EQ(graph.getLinePointCount(last), 1);

    TQCPLineGraph orphan;
    // The owner is created with new because it has to be destroyed before the graph.
    auto* owner = new QWidget;
    orphan.setGraphParentWidget(owner, &page);
    const int l = orphan.addLine(true);
    orphan.addXYValues(l, 1, 2);
    orphan.addXYValues(l, 0, 3);
    orphan.replotNow();
    // The plot goes with its parent. The points must survive that in their order, including the
    // one whose x goes back.
    delete owner;
    ASSERT_EQ(orphan.getLinePointCount(l), 2);
    EXPECT_EQ(orphan.getXValue(l, 1), 0);
    EXPECT_EQ(orphan.getYValue(l, 1), 3);
}

TEST_F(GraphFixture, EveryAttributeValueSurvivesTheRoundTrip)
{
    const int l = graph.addLine(true);
    // The loops run up to the enumerators named in their conditions, so a value added to an
    // enumeration after those would not be covered.
    for (int s = 0; s <= static_cast<int>(TQVLineStyle::QVLS_SOLID); ++s) {
        TQVLineAttribute a;
        a.setStyle(static_cast<TQVLineStyle>(s));
        a.setColor(0x123456);
        a.setWidth(3);
        graph.setLineAttributes(l, a);
        const auto back = graph.getLineAttributes(l);
        EXPECT_EQ(back->getStyle(), a.getStyle()) << s;
        EXPECT_EQ(back->getColor(), 0x123456u);
        EXPECT_EQ(back->getWidth(), 3);
    }
    for (int st = 0; st <= static_cast<int>(TQVPointStyle::QVPS_VERT); ++st)
        for (int k = 0; k <= static_cast<int>(TQVPointKind::QVPK_TRIANGLE); ++k) {
            TQVPointAttribute p;
            p.setStyle(static_cast<TQVPointStyle>(st));
            p.setKind(static_cast<TQVPointKind>(k));
            p.setColor(0x00FF00);
            p.setBorderColor(0x0000FF);
            // Width and height differ, so that swapping them on the way in or out would show.
            p.setSize(4, 6);
            graph.setPointAttributes(l, p);
            const auto back = graph.getPointAttributes(l);
            EXPECT_EQ(back->getStyle(), p.getStyle()) << st;
            EXPECT_EQ(back->getKind(), p.getKind()) << k;
            EXPECT_EQ(back->getColor(), 0x00FF00u);
            EXPECT_EQ(back->getBorderColor(), 0x0000FFu);
            EXPECT_EQ(back->getHSize(), 4);
            EXPECT_EQ(back->getVSize(), 6);
        }
}

TEST(LineGraphMapping, KitStylesOfTheTables)
{
    const std::pair<TQVLineStyle, Qt::PenStyle> pens[] = {
        {TQVLineStyle::QVLS_CLEAR, Qt::NoPen},          {TQVLineStyle::QVLS_DASH, Qt::DashLine},
        {TQVLineStyle::QVLS_DASH_DOT, Qt::DashDotLine}, {TQVLineStyle::QVLS_DASH_DOT_DOT, Qt::DashDotDotLine},
        {TQVLineStyle::QVLS_DOT, Qt::DotLine},          {TQVLineStyle::QVLS_INSIDE_FRAME, Qt::SolidLine},
        {TQVLineStyle::QVLS_SOLID, Qt::SolidLine},
    };
    // The pens are checked in one direction, since QVLS_INSIDE_FRAME and QVLS_SOLID both become
    // Qt::SolidLine and the way back cannot tell them apart.
    for (auto [s, q] : pens)
        EXPECT_EQ(toQtPenStyle(s), q);
    // A pen style that has no counterpart in the table comes back as solid.
    EXPECT_EQ(fromQtPenStyle(Qt::CustomDashLine), TQVLineStyle::QVLS_SOLID);
    const std::pair<TQVPointStyle, Qt::BrushStyle> brushes[] = {
        {TQVPointStyle::QVPS_DIAGONAL1, Qt::FDiagPattern},
        {TQVPointStyle::QVPS_CLEAR, Qt::NoBrush},
        {TQVPointStyle::QVPS_CROSS, Qt::CrossPattern},
        {TQVPointStyle::QVPS_DIAGCROSS, Qt::DiagCrossPattern},
        {TQVPointStyle::QVPS_DIAGONAL2, Qt::BDiagPattern},
        {TQVPointStyle::QVPS_HORIZ, Qt::HorPattern},
        {TQVPointStyle::QVPS_SOLID, Qt::SolidPattern},
        {TQVPointStyle::QVPS_VERT, Qt::VerPattern},
    };
    for (auto [s, q] : brushes) {
        // The brushes pair off one to one, so both directions can be checked from the same table.
        // The same holds for the point kinds below.
        EXPECT_EQ(toQtBrushStyle(s), q);
        EXPECT_EQ(fromQtBrushStyle(q), s);
    }
    const std::pair<TQVPointKind, QCPScatterStyle::ScatterShape> kinds[] = {
        {TQVPointKind::QVPK_CUSTOM, QCPScatterStyle::ssNone},
        {TQVPointKind::QVPK_CROSS, QCPScatterStyle::ssCross},
        {TQVPointKind::QVPK_DIAMOND, QCPScatterStyle::ssDiamond},
        {TQVPointKind::QVPK_DOWNTRIANGLE, QCPScatterStyle::ssTriangleInverted},
        {TQVPointKind::QVPK_ELLIPSE, QCPScatterStyle::ssCircle},
        {TQVPointKind::QVPK_RECTANGLE, QCPScatterStyle::ssSquare},
        {TQVPointKind::QVPK_TRIANGLE, QCPScatterStyle::ssTriangle},
    };
    for (auto [k, q] : kinds) {
        EXPECT_EQ(toScatterShape(k), q);
        EXPECT_EQ(fromScatterShape(q), k);
    }
}

TEST_F(GraphFixture, ALockedLineIsReplottedOnceOnUnlock)
{
    host.show();
    const int l = graph.addLine(true);
    // Lets the replots of the first show finish, as they would otherwise be added to the count
    // taken below.
    QCoreApplication::processEvents();
    graph.lockLine(l);
    const int before = graph.replotCount();
    for (int i = 0; i < 100; ++i)
        graph.addXYValues(l, i, i * i);
    // The event loop gets its turn while the line is locked; a replot queued by one of the hundred
    // points would run here.
    QCoreApplication::processEvents();
    EXPECT_EQ(graph.replotCount(), before);
    graph.unLockLine(l);
    QCoreApplication::processEvents();
    // Exactly one replot follows for the hundred points together.
    EXPECT_EQ(graph.replotCount(), before + 1);
}

// A graph nobody has seen yet draws nothing; its first show draws what it
// holds by then.
TEST_F(GraphFixture, AGraphNeverShownReplotsAtItsFirstShow)
{
    addLine("a", {{0, 0}, {4, 16}});
    QCoreApplication::processEvents();
    // The event loop has run, but with the host still hidden nothing may have been drawn.
    EXPECT_EQ(graph.replotCount(), 0);
    host.show();
    QCoreApplication::processEvents();
    // At least one and not exactly one, because showing a window can bring resizes that replot
    // again.
    EXPECT_GE(graph.replotCount(), 1);
    EXPECT_GE(graph.plot()->xAxis->range().upper, 4.0);
    EXPECT_GE(graph.plot()->yAxis->range().upper, 16.0);
}

// The point margins of the first replot are pixels of the plot as shown,
// not a share of the range taken from a plot never laid out.
TEST_F(GraphFixture, TheFirstShowsPointMarginsAreFewPixels)
{
    graph.setPointMarginsInRanges(true);
    const int l = addLine("a", {{0, 0}, {4, 16}});
    graph.setPointVisibility(l, true);
    // The plot gets a new size before it is shown, so margins worked out from its earlier size
    // would be wrong.
    host.resize(900, 700);
    graph.setGraphPosition(0, 0, 900, 700);
    host.show();
    QCoreApplication::processEvents();
    ASSERT_GE(graph.replotCount(), 1);
    const QCPRange x = graph.plot()->xAxis->range();
    EXPECT_GT(x.upper, 4.0);
    // The bound is 4.08. With at most 900 pixels for the 4 units, 0.08 units are no more than 18
    // pixels.
    EXPECT_LT(x.upper, 4.0 + 0.02 * 4.0); // a 4 % share would reach 4.16
}

// Constant lines at the ends of an automatic range (a scratch's constant
// normal and lateral loads) stand clear of the plot's frame.
TEST_F(GraphFixture, ConstantLinesAtTheRangesEndsStandClearOfTheFrame)
{
    // The point margins are on as well, to show that the wider margin for constant lines wins over
    // them.
    graph.setPointMarginsInRanges(true);
    addLine("normal load", {{0, 10}, {700, 10}});
    addLine("lateral load", {{0, 1}, {700, 1}});
    host.resize(770, 445);
    graph.setGraphPosition(0, 0, 770, 445);
    host.show();
    QCoreApplication::processEvents();
    graph.replotNow();
    const QCPRange y = graph.plot()->yAxis->range();
    // At least 4 % of the range beyond each line, as few pixels as the
    // point margins alone would leave being no margin to the eye.
    EXPECT_LT(y.lower, 1.0 - 0.04 * 9.0);
    EXPECT_GT(y.upper, 10.0 + 0.04 * 9.0);
}

// Switching a drawn line off and on hides and shows what it drew (rising x
// and x going back alike); points added while it was off come with it.
TEST_F(GraphFixture, SwitchingADrawnLineOffAndOnHidesAndShowsItsPoints)
{
    const int rising = addLine("rising", {{0, 0}, {1, 1}, {2, 4}});
    const int back = addLine("back", {{0, 0}, {2, 3}, {1, 5}});
    // Replots first, so that the plot reflects the latest switches, and then counts the plottables
    // that are visible and hold data. interface1D may return null for a plottable without such
    // data and is therefore tested before its use.
    const auto shown = [&] {
        graph.replotNow();
        int n = 0;
        for (int i = 0; i < graph.plot()->plottableCount(); ++i) {
            QCPAbstractPlottable* p = graph.plot()->plottable(i);
            n += p->visible() && p->interface1D() && p->interface1D()->dataCount() > 0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shown(), 2);
    graph.setLineActivity(back, false);
    EXPECT_EQ(shown(), 1);
    // With "back" hidden its y of 5 no longer counts, and the top of "rising", 4, sets the end of
    // the axis.
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 4);
    graph.setLineActivity(rising, false);
    // The point goes to a line that is switched off at this moment. It must show up once the line
    // is on again, which the axis end of 7 proves.
    graph.addXYValues(back, 3, 7);
    graph.setLineActivity(back, true);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 7);
    graph.setLineActivity(rising, true);
    EXPECT_EQ(shown(), 2);
}

TEST_F(GraphFixture, AutomaticEndsFollowTheActiveLinesAndFixedEndsStay)
{
    addLine("a", {{1, -2}, {4, 8}});
    addLine("hidden", {{-100, -100}, {100, 100}}, false);
    // The ends can be read without a replot; they follow from the points of the active lines, so
    // the 100s of the hidden line do not show.
    EXPECT_EQ(graph.getBottomAxisMinValue(), 1);
    EXPECT_EQ(graph.getBottomAxisMaxValue(), 4);
    EXPECT_EQ(graph.getLeftAxisMinValue(), -2);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 8);
    // The lower end is fixed and the upper one stays automatic. Of the pair -5 and 1 only the -5
    // takes effect, while the upper end remains the data's 8.
    graph.setLeftAxisAutoMinMax(false, true);
    graph.setLeftAxisMinMax(-5, 1);
    EXPECT_EQ(graph.getLeftAxisMinValue(), -5);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 8);
}

// A helper line off the automatic ranges is drawn but leaves the axes on
// the data; back on them it widens them again.
TEST_F(GraphFixture, ALineOffTheAutomaticRangesLeavesTheAxesOnTheData)
{
    addLine("data", {{0, 0}, {20, 10}});
    const int helper = addLine("helper", {{-1, 4}, {22, 12}});
    EXPECT_TRUE(graph.getLineInAutoRange(helper));
    graph.setLineInAutoRange(helper, false);
    EXPECT_FALSE(graph.getLineInAutoRange(helper));
    graph.replotNow();
    EXPECT_EQ(graph.getBottomAxisMinValue(), 0);
    EXPECT_EQ(graph.getBottomAxisMaxValue(), 20);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 10);
    // Leaving the ranges is not the same as being switched off: the line stays active and is still
    // drawn.
    EXPECT_TRUE(graph.getLineActivity(helper));
    graph.setLineInAutoRange(helper, true);
    graph.replotNow();
    EXPECT_EQ(graph.getBottomAxisMinValue(), -1);
    EXPECT_EQ(graph.getBottomAxisMaxValue(), 22);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 12);
}

// Values the kit's axes cannot span (its range limit is 1e250) leave the
// axes on the other points, break the line and are named in the plot.
TEST_F(GraphFixture, ValuesBeyondTheAxisLimitAreGapsAndNamed)
{
    // The last field says whether the plot must name the value. An infinite value leaves a gap as
    // the huge ones do, but is not reported; 4e249 still lies inside the limit and is drawn
    // normally.
    const struct {
        const char* name;
        double x, y;
        bool beyond;
    } cases[] = {{"huge value", 3, 1e300, true},
                 {"huge negative value", 3, -3e250, true},
                 {"huge key", 1e260, 5, true},
                 {"infinite value", 3, HUGE_VAL, false},
                 {"just inside", 3, 4e249, false}};
    for (const auto& c : cases) {
        graph.deleteAllLines();
        const int i = addLine("a", {{1, 1}, {2, 2}, {c.x, c.y}, {4, 3}});
        // The line is black and its marks are hidden, so the red pixels counted below can come
        // only from the notice in the plot.
        graph.setPointVisibility(i, false);
        graph.replotNow();
        EXPECT_EQ(graph.valuesBeyondLimit(), c.beyond) << c.name;
        // Here the axis does reach the large value, so the checks for the other points' ranges do
        // not apply.
        if (c.name == std::string("just inside")) {
            EXPECT_EQ(graph.getLeftAxisMaxValue(), 4e249) << c.name;
            continue;
        }
        // The remaining points {1,1}, {2,2} and {4,3} set the axes: y from 1 to 3 and x up to 4.
        EXPECT_EQ(graph.getLeftAxisMinValue(), 1) << c.name;
        EXPECT_EQ(graph.getLeftAxisMaxValue(), 3) << c.name;
        EXPECT_EQ(graph.getBottomAxisMaxValue(), 4) << c.name;
        const QImage image = graph.getGraphAsBitmap(1, 1);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                red += p.red() > 200 && p.green() < 80 && p.blue() < 80;
            }
        EXPECT_EQ(red > 0, c.beyond) << c.name;
    }
}

// Points handed over from a reader read, bound the axes and draw as the
// same points added as a list: rising (the kit's graph), unordered (its
// curve) and with a point beyond the axes' reach (a gap); they change after
// as added points do.
TEST_F(GraphFixture, PointsFromAReaderAreTheSameAsAddedPoints)
{
    const double far = 2 * TQCPLineGraph::kPlottableLimit;
    // The rising case holds two points with the same x, which must still count as rising and keep
    // their order.
    struct {
        const char* name;
        GraphPointArray points;
    } cases[] = {{"rising", {{0, 1}, {1, 3}, {1, 2}, {4, 5}}},
                 {"unordered", {{0, 1}, {2, 3}, {1, 4}, {3, 0}}},
                 {"beyond the limit", {{0, 1}, {1, far}, {2, 2}, {3, 4}}},
                 {"several runs", {}}};
    // longer than one run of the reader, its last run a short one
    for (int i = 0; i < 10000; ++i)
        cases[3].points.push_back({i * 0.01, std::sin(i * 0.003)});
    struct Seen {
        std::vector<double> values;
        bool beyond = false;
        QImage image;
    };
    for (const auto& c : cases) {
        // Collects what can be seen of one line: its points, its largest x, the four axis ends,
        // the flag for values beyond the limit and the picture. The replot comes first, so the
        // points are read back after they have been handed to the kit.
        const auto see = [&](int aLine) {
            graph.replotNow();
            Seen s;
            for (int i = 0; i < graph.getLinePointCount(aLine); ++i) {
                s.values.push_back(graph.getXValue(aLine, i));
                s.values.push_back(graph.getYValue(aLine, i));
            }
            s.values.push_back(graph.getLineXMaxValue(aLine));
            for (double v : {graph.getBottomAxisMinValue(), graph.getBottomAxisMaxValue(),
                             graph.getLeftAxisMinValue(), graph.getLeftAxisMaxValue()})
                s.values.push_back(v);
            s.beyond = graph.valuesBeyondLimit();
            s.image = graph.getGraphAsBitmap(1, 1);
            return s;
        };
        // Switches off the lines of the earlier cases, which would otherwise widen the axes and
        // show in the pictures.
        graph.deleteAllLines();
        const int added = graph.addLine(true);
        graph.addXYValues(added, c.points);
        const Seen expected = see(added);
        // The comparison line must be off before the second one is seen, or both would be in the
        // picture.
        graph.setLineActivity(added, false);
        const int read = graph.addLine(true);
        const int n = static_cast<int>(c.points.size());
        // The reader is asked for the points in runs: it writes count points, beginning with index
        // from, to out. It must be able to answer for each run on its own, as a long line is
        // fetched in several.
        graph.setLinePointRuns(read, c.points.size(),
                               [&](std::size_t from, std::size_t count, TGraphPoint* out) {
                                   std::copy_n(c.points.begin() + static_cast<long>(from), count, out);
                               });
        ASSERT_EQ(graph.getLinePointCount(read), n) << c.name;
        const Seen got = see(read);
        EXPECT_EQ(got.values, expected.values) << c.name;
        EXPECT_EQ(got.beyond, expected.beyond) << c.name;
        EXPECT_TRUE(got.image == expected.image) << c.name;
        // A line filled by a reader must also grow like any other: the new point goes to the end,
        // at index n, and the earlier ones stay.
        graph.addXYValues(read, 5, 6);
        graph.replotNow();
        ASSERT_EQ(graph.getLinePointCount(read), n + 1) << c.name;
        EXPECT_EQ(graph.getYValue(read, 1), c.points[1].y) << c.name;
        EXPECT_EQ(graph.getXValue(read, n), 5) << c.name;
    }
    // A line refilled from a reader drops its former points.
    const int l = addLine("l", {{9, 9}, {8, 8}, {7, 7}});
    graph.replotNow();
    // With a single point there is one run that starts at 0, so the reader can ignore both numbers
    // and write one point.
    graph.setLinePointRuns(l, 1, [](std::size_t, std::size_t, TGraphPoint* out) { *out = {1, 2}; });
    graph.replotNow();
    ASSERT_EQ(graph.getLinePointCount(l), 1);
    EXPECT_EQ(graph.getYValue(l, 0), 2);
    // A cleared line lets the kit's points go at once, before a replot.
    const auto kitPoints = [&] {
        int n = 0;
        for (int i = 0; i < graph.plot()->plottableCount(); ++i)
            n += graph.plot()->plottable(i)->interface1D()->dataCount();
        return n;
    };
    // Counts what the kit holds over all lines, including inactive ones, so only the difference
    // matters.
    const int before = kitPoints();
    graph.clearLine(l);
    // The line held one point, and that one is gone without a replot in between.
    EXPECT_EQ(kitPoints(), before - 1);
}

// The pixel boxes of the tick labels the axis drew in its last layout, at
// their ticks inside the axis' range.
std::vector<QRect> labelBoxes(const QCPAxis& axis)
{
    const QFontMetrics fm(axis.tickLabelFont());
    std::vector<QRect> boxes;
    const QVector<double>& ticks = axis.tickVector();
    const QVector<QString>& labels = axis.tickVectorLabels();
    for (qsizetype i = 0; i < ticks.size() && i < labels.size(); ++i) {
        // The tick vector can hold ticks outside the range, which have no label in the plot.
        if (!axis.range().contains(ticks[i]))
            continue;
        const int at = static_cast<int>(std::lround(axis.coordToPixel(ticks[i])));
        QRect box = fm.boundingRect(labels[i]);
        // Only the position along the axis counts. The other coordinate is 0 for each box, so two
        // boxes of an axis intersect exactly when they meet along it.
        box.moveCenter(axis.orientation() == Qt::Horizontal ? QPoint(at, 0) : QPoint(0, at));
        boxes.push_back(box);
    }
    return boxes;
}

// Compares each pair of label boxes once. The lower bound on their number is needed because an
// axis with no labels, or a single one, would pass the overlap check without proving anything.
void expectNoOverlap(const QCPAxis& axis, const char* where, std::size_t atLeast = 2)
{
    const auto boxes = labelBoxes(axis);
    EXPECT_GE(boxes.size(), atLeast) << where;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << where << ": labels " << i << " and " << j;
}

// The tick count is a most: at the smallest sizes of the graphs (the cross
// sections' 200 x 150) the labels are thinned until no two label boxes
// meet, on the screen and in the enlarged export.
TEST_F(GraphFixture, TickLabelsNeverOverlap)
{
    // The sizes run from the smallest graph upwards and are crossed with ranges whose labels
    // differ in length, from short numbers to negative decimals and thousands.
    const QSize sizes[] = {{200, 150}, {290, 192}, {560, 417}};
    const struct {
        double x0, x1, y0, y1;
    } ranges[] = {{0, 0.75, 0, 5}, {-1.3, 1.3, -0.004, 0.0055}, {0, 2.2, 0, 5.5}, {1000, 5000, -1200, 1200}};
    for (const QSize& size : sizes)
        for (const auto& r : ranges) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(r.x1));
            // The host is made a little larger than the graph, so that it does not cut the plot
            // off.
            host.resize(size.width() + 20, size.height() + 20);
            graph.setGraphPosition(0, 0, size.width(), size.height());
            graph.deleteAllLines();
            addLine("a", {{r.x0, r.y0}, {r.x1, r.y1}});
            graph.replotNow();
            expectNoOverlap(*graph.plot()->xAxis, "screen, bottom");
            expectNoOverlap(*graph.plot()->yAxis, "screen, left");
            // Right after an export the layout is still the export's.
            graph.getGraphAsBitmap(2, 2);
            // (a 2.4 times larger font leaves room for one "5000" only on
            // the smallest graph's bottom axis)
            expectNoOverlap(*graph.plot()->xAxis, "export, bottom", 1);
            expectNoOverlap(*graph.plot()->yAxis, "export, left");
        }
}

// The metafile of the graph: a valid header and record list, the frame of
// the graph's screen size at 96 dpi, the legend table drawn into it.
TEST_F(GraphFixture, MetafileHasTheGraphsScreenSize)
{
    addLine("first", {{0, 0}, {1, 1}});
    test::TempDir dir;
    const auto file = dir / "graph.emf";
    graph.saveGraphAsMetafile(file.string(), "Lamivex");
    const std::string b = test::readFileBytes(file);
    // The fixed part of a metafile header is 88 bytes long, so a file with any records in it must
    // be longer.
    ASSERT_GT(b.size(), 88u);
    // Puts four bytes together with the lowest first, whatever the byte order of the machine. The
    // step through unsigned char keeps bytes above 127 from being extended with their sign.
    auto le32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
        return v;
    };
    // The first record must be of type 1, the header; it carries the signature at byte 40 and the
    // length of the whole file at byte 48.
    EXPECT_EQ(le32(0), 1u);
    EXPECT_EQ(b.compare(40, 4, " EMF"), 0);
    EXPECT_EQ(le32(48), b.size());
    // The frame stands at byte 24 as left, top, right and bottom in hundredths of a millimetre. At
    // 96 dpi, 290 pixels are 290 * 2540 / 96 = 7672 with the fraction dropped, and 192 pixels are
    // 5080.
    EXPECT_EQ(le32(32) - le32(24), static_cast<std::uint32_t>(290 * 2540 / 96));
    EXPECT_EQ(le32(36) - le32(28), static_cast<std::uint32_t>(192 * 2540 / 96));
    // No replot was asked for in this test, so a table with a right edge shows that the export
    // itself laid out the legend.
    EXPECT_FALSE(graph.lastLegendTable().table.right == 0);
    EXPECT_THROW(graph.saveGraphAsMetafile((dir / "missing" / "x.emf").string(), ""), std::runtime_error);
}

TEST_F(GraphFixture, LegendTableSitsSixPixelsInsideEveryCorner)
{
    addLine("first", {{0, 0}, {1, 1}});
    addLine("second line", {{0, 1}, {1, 0}});
    addLine("hidden", {{0, 2}}, false);
    const TQVLineGraphLegendPosition corners[] = {
        TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT, TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT,
        TQVLineGraphLegendPosition::LEGEND_LOWER_LEFT, TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT};
    for (auto c : corners) {
        page.corner = c;
        graph.replotNow();
        const auto& t = graph.lastLegendTable();
        const TGraphRect f = graph.plotField();
        // A pitch of 0 means that no table was laid out, and then the edges below would mean
        // nothing.
        ASSERT_GT(t.rowPitch, 0);
        // Two rows for three lines, since the inactive one gets no row.
        EXPECT_EQ(t.table.bottom - t.table.top, 2 * t.rowPitch);
        const bool left = c == TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT ||
                          c == TQVLineGraphLegendPosition::LEGEND_LOWER_LEFT;
        const bool upper = c == TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT ||
                           c == TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
        // The edge that is compared is the one next to the chosen corner, left or right here and
        // top or bottom below. The opposite edges depend on the size of the table and are not
        // checked.
        EXPECT_EQ(left ? t.table.left : t.table.right, left ? f.left + 6 : f.right - 6);
        EXPECT_EQ(upper ? t.table.top : t.table.bottom, upper ? f.top + 6 : f.bottom - 6);
    }
    EXPECT_GT(page.overlays, 0);
}

TEST_F(GraphFixture, NoLegendTableWithoutActiveLinesOrWhenThePageSaysNo)
{
    addLine("hidden", {{0, 0}}, false);
    graph.replotNow();
    EXPECT_EQ(graph.lastLegendTable().rowPitch, 0);
    // The line is active now, so the page's refusal is the one reason left for a missing table.
    graph.setLineActivity(0, true);
    page.draw = false;
    graph.replotNow();
    EXPECT_EQ(graph.lastLegendTable().rowPitch, 0);
}

TEST_F(GraphFixture, BitmapSizesFollowTheFactors)
{
    addLine("a", {{0, 0}, {1, 1}});
    // The sizes are rounded, not cut off: 290 * 0.03 is 8.7 and gives a width of 9.
    struct Case {
        double fx, fy;
        int w, h;
    } cases[] = {{2, 2, 580, 384}, {1, 1, 290, 192}, {0.5, 1.5, 145, 288}, {0.03, 1, 9, 192}};
    for (const auto& c : cases) {
        const QImage img = graph.getGraphAsBitmap(c.fx, c.fy);
        EXPECT_EQ(img.width(), c.w);
        EXPECT_EQ(img.height(), c.h);
    }
    // A picture only 9 pixels wide comes out blank and entirely white, without an error.
    EXPECT_EQ(test::colourShare(graph.getGraphAsBitmap(0.03, 1), Qt::white), 1.0);
    // The legend and overlays are part of the picture.
    page.overlays = 0;
    const QImage big = graph.getGraphAsBitmap(2, 2);
    EXPECT_GT(page.overlays, 0);
    // This is the graph's default background 0xF0CAA6, written here with red first.
    EXPECT_GT(test::colourShare(big, QColor(0xA6, 0xCA, 0xF0)), 0.05);
}

TEST_F(GraphFixture, LineFileHasTheCaptionsAndOnePointPerLine)
{
    graph.setBottomAxisCaption("depth (\xC2\xB5m)");
    graph.setLeftAxisCaption("load (N)");
    const int l = addLine("a", {{1, 2.5}, {2, 0.001}});
    const int empty = graph.addLine(true);
    test::TempDir dir;
    const auto file = dir / "line.txt";
    graph.saveLineToFile(l, file.string());
    // The numbers are written with the decimal separator in force, so the expected text is built
    // with the same one and the test does not depend on the locale.
    const std::string sep(1, getDecimalSeparator());
    EXPECT_EQ(test::readFileBytes(file),
              "depth (\xC2\xB5m)\tload (N)\r\n1\t2" + sep + "5\r\n2\t0" + sep + "001\r\n");
    // The same file is written again. Only the caption line is left, which shows both that the old
    // content is replaced and that a line without points is no error.
    graph.saveLineToFile(empty, file.string());
    EXPECT_EQ(test::readFileBytes(file), "depth (\xC2\xB5m)\tload (N)\r\n");
}

TEST_F(GraphFixture, AnUnwritableLineFileIsANumberedMessage)
{
    const int l = addLine("a", {{1, 2}});
    std::vector<int> numbers;
    // The handler writes to the vector above, which is declared first and therefore outlives the
    // subscription.
    ScopedSubscription sub(
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }));
    // The two ways of saving report differently: this one returns false and publishes a message
    // with the error number, while saveLineToFile throws and leaves the report to its caller.
    EXPECT_FALSE(graph.trySaveLineToFile(l, "/nonexistent-folder/x/line.txt"));
    EXPECT_EQ(numbers, std::vector<int>{kSaveLineErrorNumber});
    EXPECT_THROW(graph.saveLineToFile(l, "/nonexistent-folder/x/line.txt"), std::exception);
}

TEST_F(GraphFixture, MousePressGivesTheAxisValuesUnderTheMouse)
{
    addLine("a", {{0, 0}, {10, 100}});
    host.show();
    graph.replotNow();
    // The point is given in pixels of the plot widget, the same coordinates that pixelToCoord
    // takes below.
    const QPoint at(150, 90);
    QTest::mousePress(graph.plot(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(graph.plot(), Qt::RightButton, Qt::NoModifier, at);
    // Press and release together make a single call to the page.
    ASSERT_EQ(page.clicks.size(), 1u);
    EXPECT_NEAR(page.clicks[0].first, graph.plot()->xAxis->pixelToCoord(at.x()), 1e-9);
    EXPECT_NEAR(page.clicks[0].second, graph.plot()->yAxis->pixelToCoord(at.y()), 1e-9);
    // The value also has to lie within the data, which proves that the press hit the field and not
    // a margin.
    EXPECT_GT(page.clicks[0].first, 0);
    EXPECT_LT(page.clicks[0].first, 10);
}

TEST_F(GraphFixture, ZoomingSetsTheFlagAndADoubleClickRestores)
{
    addLine("a", {{0, 0}, {10, 100}});
    host.show();
    graph.replotNow();
    EXPECT_FALSE(graph.isGraphZoomed());
    QTest::mousePress(graph.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // The drag from (100,50) to (200,120) spans the rectangle that becomes the new range. It
    // starts to the right of the field's left edge, so the lower end of the x axis must rise above
    // 0.
    QTest::mouseMove(graph.plot(), QPoint(200, 120));
    QTest::mouseRelease(graph.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    EXPECT_TRUE(graph.isGraphZoomed());
    EXPECT_GT(graph.getBottomAxisMinValue(), 0);
    QTest::mouseDClick(graph.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
    EXPECT_FALSE(graph.isGraphZoomed());
    // The automatic range is back, not just the flag: the axis begins at the first point's 0
    // again.
    EXPECT_EQ(graph.getBottomAxisMinValue(), 0);
}

TEST_F(GraphFixture, OverlaysDrawOnlyWhileTheGraphIsDrawn)
{
    addLine("a", {{0, 0}, {10, 10}});
    graph.drawErrorEllipseFrame({{5, 5, 2, 2}}); // outside a drawing: nothing, no crash
    // Without the legend the picture holds the black line, its blue marks and what the overlay
    // draws, so red can come only from the ellipse.
    page.draw = false;
    page.overlay = [&] {
        graph.drawTransparentErrorEllipse(255, 0x0000FF, 0xFFFFFF, {{5, 5, 2, 2}, {2, 2, 0, 1}});
    };
    // The export calls the overlay while it draws, which is when the ellipse functions have
    // something to draw on.
    const QImage withEllipse = graph.getGraphAsBitmap(1, 1);
    EXPECT_GT(test::colourShare(withEllipse, Qt::red, 40), 0.001);
    // The new hook replaces the first one, so the filled ellipse is gone from the next picture and
    // its share of red must be exactly 0.
    page.overlay = [&] { graph.drawErrorEllipseFrame({{5, 5, 0, 2}}); };
    const QImage frameOnly = graph.getGraphAsBitmap(1, 1);
    EXPECT_EQ(test::colourShare(frameOnly, Qt::red, 40), 0.0);
}

TEST_F(GraphFixture, ScreenshotTwoLinesWithTheLegendLowerRight)
{
    graph.setBottomAxisCaption("depth in \xC2\xB5m");
    const int a = addLine("loading", {{0, 0}, {0.2, 0.5}, {0.4, 1.6}, {0.6, 3.4}, {0.8, 6}});
    const int b = addLine("unloading", {{0.8, 6}, {0.75, 4}, {0.7, 2}, {0.65, 0.6}, {0.62, 0}});
    // This line and its marks turn red, while the first keeps its black line and blue marks. The
    // shares of red and blue checked below therefore each belong to one of the two lines.
    graph.setLineColor(b, 0x0000FF);
    graph.setPointColor(b, 0x0000FF);
    // The attributes come back as a copy, so a changed kind takes effect only once they are set
    // again.
    auto pa = graph.getPointAttributes(a);
    pa->setKind(TQVPointKind::QVPK_RECTANGLE);
    graph.setPointAttributes(a, *pa);
    host.show();
    graph.replotNow();
    const QImage img = test::grabScreenshot(*graph.plot(), "line_graph_two_lines");
    EXPECT_EQ(img.width(), 290);
    EXPECT_EQ(img.height(), 192);
    EXPECT_GT(test::colourShare(img, Qt::white), 0.3);
    EXPECT_GT(test::colourShare(img, Qt::red, 40), 0.001);
    EXPECT_GT(test::colourShare(img, Qt::blue, 40), 0.0005);
    // The legend's black frame sits 6 pixels inside the lower right of the field.
    const auto& t = graph.lastLegendTable();
    const TGraphRect f = graph.plotField();
    EXPECT_EQ(t.table.right, f.right - 6);
    // The right edge of the table is exclusive: the last column of the frame is one pixel to its
    // left. Half way down, the frame is clear of the corners.
    EXPECT_EQ(img.pixelColor(t.table.right - 1, (t.table.top + t.table.bottom) / 2), QColor(Qt::black));
}

// Marks copied from pictures drawn once per style and sub-pixel position
// against every mark drawn anew: rising lines (a QCPGraph) and a loop (a
// QCPCurve) over the field, with points at all fractions of a pixel.
TEST_F(GraphFixture, MarksFromPicturesLookLikeMarksDrawnAnew)
{
    // The exact flag marks the cases that must match pixel for pixel; the others may differ a
    // little at the edges.
    const struct {
        TQVPointKind kind;
        int size;
        int border;
        TQVPointStyle style;
        bool exact;
    } cases[] = {
        {TQVPointKind::QVPK_ELLIPSE, 7, 1, TQVPointStyle::QVPS_SOLID, false},
        {TQVPointKind::QVPK_RECTANGLE, 3, 1, TQVPointStyle::QVPS_SOLID, false},
        {TQVPointKind::QVPK_CROSS, 9, 1, TQVPointStyle::QVPS_SOLID, true},
        {TQVPointKind::QVPK_TRIANGLE, 8, 2, TQVPointStyle::QVPS_CLEAR, false},
        {TQVPointKind::QVPK_DIAMOND, 6, 0, TQVPointStyle::QVPS_SOLID, false},
        {TQVPointKind::QVPK_ELLIPSE, 12, 1, TQVPointStyle::QVPS_DIAGCROSS, true},
    };
    host.show();
    graph.setGraphPosition(0, 0, 420, 300);
    for (const auto& c : cases) {
        graph.deleteAllLines();
        for (int l = 0; l < 3; ++l) {
            const int i = graph.addLine(true);
            // The lock holds back replots while the 120 points go in.
            graph.lockLine(i);
            for (int k = 0; k < 120; ++k) {
                // The odd step and the small wave added to y spread the points over many different
                // fractions of a pixel.
                const double t = k * 0.0173;
                if (l < 2)
                    graph.addXYValues(i, t, std::sqrt(t) * (1 + l) + 0.01 * std::sin(k * 1.7));
                else
                    graph.addXYValues(i, 1 + std::cos(t * 3), 1.5 + std::sin(t * 3));
            }
            graph.unLockLine(i);
            TQVPointAttribute p;
            p.setKind(c.kind);
            p.setSize(c.size, c.size);
            p.setBorderWidth(c.border);
            p.setStyle(c.style);
            p.setColor(l == 0 ? 0x00FF00 : 0x0000FF);
            p.setBorderColor(l == 1 ? 0x000080 : 0x000000);
            graph.setPointAttributes(i, p);
        }
        // The same data are drawn twice with nothing changed but this switch, so any difference
        // between the two pictures comes from the way the marks are drawn.
        graph.setPointPictures(false);
        graph.replotNow();
        // Both pictures are brought into one pixel format, so that their colour channels can be
        // compared directly.
        const QImage anew = graph.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        graph.setPointPictures(true);
        graph.replotNow();
        const QImage copied = graph.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(anew.size(), copied.size());
        int largest = 0, marked = 0;
        for (int y = 0; y < anew.height(); ++y)
            for (int x = 0; x < anew.width(); ++x) {
                const QRgb a = anew.pixel(x, y), b = copied.pixel(x, y);
                // The measure is the largest difference in any one channel, so a strong error in a
                // single colour cannot be averaged away.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                largest = std::max(largest, d);
                marked += qRed(a) != qGreen(a) || qGreen(a) != qBlue(a) ? 1 : 0; // not grey
            }
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_GT(marked, 2000);
        // A mark sits within 1/32 pixel of its place: edges shade a little
        // differently. Crosses and patterned marks are drawn anew.
        EXPECT_LE(largest, c.exact ? 0 : 24);
    }
}

TEST_F(GraphFixture, TheConditionsViewDrawsThroughTheAdapter)
{
    // The adapter works on the fixture's graph, so what goes in through it is read back from the
    // graph itself.
    TConditionsLineGraphAdapter adapter(graph);
    const int l = adapter.addLine(true);
    adapter.lockLine(l);
    adapter.addPoint(l, 1, 2);
    adapter.addPoint(l, 3, 4);
    adapter.unlockLine(l);
    adapter.setLeftAxisCaption("z (\xC2\xB5m)");
    // Both ends are taken off automatic before the range is set; otherwise the axis would follow
    // the data, from 2 to 4, and not the given -1 to 5.
    adapter.setLeftAxisAutoMinMax(false, false);
    adapter.setLeftAxisRange(-1, 5);
    EXPECT_EQ(graph.getLinePointCount(l), 2);
    EXPECT_EQ(graph.getLeftAxisCaption(), "z (\xC2\xB5m)");
    EXPECT_EQ(graph.getLeftAxisMinValue(), -1);
    EXPECT_EQ(graph.getLeftAxisMaxValue(), 5);
}

} // namespace
} // namespace lamivex

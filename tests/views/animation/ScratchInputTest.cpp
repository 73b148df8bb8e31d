/*
 * Checks the scratch page's logic without a window: loading and defaulting the topography, reading
 * measured curves by path, drawing the strip under the moving indenter and copying inputs to
 * another logic. Tests fill values() and open the page, which provides the topography and starts
 * the timer; ticks then advance the timer's tag and hand a finished drawing to the painter. Many
 * results are pixel positions, scaled from a range of x values or step numbers to the width given.
 * Inputs in values() are texts, so lengths appear there as "40" and not as numbers.
 */
#include "AnimationTestSupport.h"

#include "core/base/AtomicFileWriter.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/fields/TrigonometricInterpolation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

using namespace lamivex;
using namespace lamivex::test;

namespace {

// Stands in for the screen. It stores the drawing before it calls onPaint, so a test can act in
// the middle of a tick, with the tick's own drawing already in the list.
struct TRecordingPainter : ITopoStripPainter {
    void paintStrip(INativeCanvas*, const TTopoStripDrawing& aDrawing) override
    {
        drawings.push_back(aDrawing);
        if (onPaint)
            onPaint();
    }
    std::vector<TTopoStripDrawing> drawings;
    std::function<void()> onPaint;
};

// A measurement with the normal force 1, 2, 3 N at the paths 0, 10, 20 µm.
std::shared_ptr<TQVTembrikCurve> measurement()
{
    auto curve = std::make_shared<TQVTembrikCurve>();
    // The first value is the force and the third the path; the other four are the same at each
    // point, so a lookup of them must give that constant at any path inside the curve.
    for (int k = 0; k < 3; ++k)
        curve->addPoint({1.0 + k, 0.1, 10.0 * k, 0.5, 0.2, 0.3});
    return curve;
}

} // namespace

TEST(ScratchInput, FlatDefaultTopography)
{
    struct Env : IAnimationEnvironment {
        double publicContactRadius() override { return 2.0; }
    };
    TAnimationFixture f(true);
    f.logic.setEnvironment(std::make_shared<Env>());
    f.logic.openTembrikPage();
    ASSERT_NE(f.logic.getTopoGraphy(), nullptr);
    const auto& grid = f.logic.topography()->getTopoArray();
    ASSERT_EQ(grid.size(), 100u);
    EXPECT_EQ(grid.front().size(), 100u);
    // The grid's far corner follows the contact radius: 50 * 2.0 = 100.
    EXPECT_DOUBLE_EQ(grid.back().back().xpos, 100.0); // 50 a
    EXPECT_DOUBLE_EQ(grid.back().back().ypos, 100.0);
    EXPECT_EQ(f.logic.getTopoFile(), "temp.topo");
    EXPECT_TRUE(f.logic.timer().enabled());
    // Outside a scratch mode there is no topography to ask.
    TAnimationFixture plain;
    // Building plain has also turned the shared query off for f, so what is asked of f in scratch
    // mode stands above this line.
    plain.logic.openTembrikPage();
    EXPECT_EQ(plain.logic.getTopoGraphy(), nullptr);
    EXPECT_EQ(plain.logic.getSurfaceValueAtXY(1, 1, 0, true), 0.0);
}

TEST(ScratchInput, TopographyFiles)
{
    const auto dir = processTempPath("lamivex_topo_files");
    std::filesystem::create_directories(dir);
    struct Case {
        std::string text;
        bool ok;
        std::size_t rows;
        // Row, column and height. The row is the section's name and the column is the key in it.
        std::vector<std::tuple<std::size_t, std::size_t, double>> heights = {}; // the others are 0
    };
    // xn counts steps, not points: xn=2 gives 3 rows. In the second case section [1] is missing,
    // so row 1 is all 0 while row 2 has 4 in column 1. 1023 by 1024 steps would make 1024 * 1025 =
    // 1,049,600 points, and such a grid is refused like the huge and the negative counts.
    const std::vector<Case> cases = {
        {"[0]\n0=1\n", true, 100, {{0, 0, 1}}}, // no "setup": the flat default's grid
        {"[setup]\nx1=0\nx2=10\nxn=2\nyn=1\n[0]\n0=1\n1=2\n[2]\n1=4\n",
         true,
         3,
         {{0, 0, 1}, {0, 1, 2}, {2, 1, 4}}},
        {"[setup]\nxn=2000000000\nyn=1\n", false, 0},
        {"[setup]\nxn=-5\n", false, 0},
        {"[setup]\nxn=1023\nyn=1024\n", false, 0},
        // Reversed and empty ranges: every lookup would scan the grid.
        {"[setup]\nxn=2000\nx2=0\nx1=1\n", false, 0},
        {"[setup]\nx1=3\nx2=3\nxn=2\nyn=1\n", false, 0},
        {"[setup]\nx1=0\nx2=10\ny1=5\ny2=-5\nxn=2\nyn=1\n", false, 0},
    };
    for (const Case& c : cases) {
        const auto file = (dir / "t.topo").string();
        writeWholeFileAtomically(file, c.text);
        TAnimationFixture f(true);
        EXPECT_EQ(f.logic.loadTopographyFile(file), c.ok) << c.text;
        if (c.ok) {
            const auto& grid = f.logic.topography()->getTopoArray();
            ASSERT_EQ(grid.size(), c.rows) << c.text;
            // Heights from the rows given, 0 in the rows and places missing.
            for (std::size_t i = 0; i < grid.size(); ++i)
                for (std::size_t j = 0; j < grid[i].size(); ++j) {
                    double want = 0.0;
                    for (const auto& [gi, gj, h] : c.heights)
                        if (gi == i && gj == j)
                            want = h;
                    EXPECT_EQ(grid[i][j].value, want) << c.text << " at " << i << "," << j;
                }
            EXPECT_EQ(f.logic.getTopoFile(), file);
            EXPECT_TRUE(f.errors.empty());
        } else {
            // Bad counts and bad ranges share one message number, told once. The file's name is
            // not taken over after a failure, so the default name stays.
            EXPECT_EQ(f.errors, std::vector<int>{kMsgTopographyCounts}) << c.text;
            EXPECT_TRUE(f.logic.getNoTopoLoaded());
            EXPECT_EQ(f.logic.getTopoFile(), "temp.topo");
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(ScratchInput, MeasuredLookups)
{
    TAnimationFixture f(true);
    f.logic.setMeasurementCurve(measurement());
    f.logic.beginMeasuredLookups();
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(0), 1.0);
    // Between two points the value is interpolated: path 5 lies halfway from 1 N to 2 N. Before
    // the first point the force is 0, and the last point itself still counts as measured.
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(5), 1.5);
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(-1), 0.0);
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(20), 3.0);
    EXPECT_TRUE(f.infos.empty());
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(21), 3.0);
    EXPECT_DOUBLE_EQ(f.logic.measuredNormalForce(30), 3.0);
    // Past the end the last force goes on, and two such lookups tell it once. The notice is due
    // again after the next beginMeasuredLookups or build.
    EXPECT_EQ(f.infos, std::vector<int>{508});
    // Building 50 steps beyond the measurement tells it once per quantity.
    f.infos.clear();
    // Clearing infos empties the test's list and not the logic's memory of what was told. That 508
    // comes again below shows that a build starts a new round of notices.
    TAnimateParamValues& v = f.logic.values();
    v.useMeasurementData = true;
    v.steps = 50;
    v.x1 = "0";
    v.x2 = "40";
    f.logic.buildScratchSteps();
    EXPECT_EQ(f.infos, (std::vector<int>{508, 522}));
    EXPECT_DOUBLE_EQ(f.list->getLastAni()->f, 3.0);
    EXPECT_DOUBLE_EQ(f.logic.getCorrectedPostScanValueInMicroMeter(10, 0), 0.3);
}

TEST(ScratchInput, ScanImageMarksAndClicks)
{
    TAnimationFixture f(true);
    TAnimateParamValues& v = f.logic.values();
    v.x1Min = 0;
    v.x2Max = 100;
    v.x1 = "25";
    v.x2 = "75";
    v.steps = 3;
    // Without an image there are no marks.
    EXPECT_EQ(f.logic.scanImageMarks(200).start, -1);
    const auto file = processTempPath("lamivex_scan.png");
    // The content is no picture at all: the marks need a file at the path, and the scale comes
    // from x1Min, x2Max and the width.
    writeWholeFileAtomically(file.string(), "png");
    f.logic.setScratchImagePath(file.string());
    // 25 of 100 on a width of 200 is pixel 50, and 75 is pixel 150. -1 stands for no mark.
    EXPECT_EQ(f.logic.scanImageMarks(200).start, 50);
    EXPECT_EQ(f.logic.scanImageMarks(200).end, 150);
    EXPECT_EQ(f.logic.scanImageMarks(0).start, -1);
    // The way back from pixel to x: 20 / 200 * 100 = 10 becomes the start with true, 180 gives the
    // end with false.
    f.logic.clickScanImage(20, 200, true);
    f.logic.clickScanImage(180, 200, false);
    EXPECT_EQ(v.x1, "10");
    EXPECT_EQ(v.x2, "90");
    // No width on either side: nothing.
    v.x2Max = 0;
    EXPECT_EQ(f.logic.scanImageMarks(200).start, -1);
    std::filesystem::remove(file);
}

TEST(TopoStrip, MarkersAndTicks)
{
    // Steps 0 ... 3 across a strip of 0 ... 300; edges shift inwards.
    EXPECT_EQ(topoStripMarker(0, 300, 0, 4, -1, 0, 0), 1);
    // Four steps have three gaps, so step 1 stands at 300 / 3 = 100. The outer steps would fall on
    // the edges 0 and 300 and are drawn at 1 and 298 to stay visible.
    EXPECT_EQ(topoStripMarker(0, 300, 1, 4, -1, 0, 0), 100);
    EXPECT_EQ(topoStripMarker(0, 300, 3, 4, -1, 0, 0), 298);
    // One step has no gap to divide by; it goes to the middle.
    EXPECT_EQ(topoStripMarker(0, 300, 0, 1, -1, 0, 0), 150);
    // A position other than -1 replaces the step number: 50 in the range 0 ... 100 is the middle,
    // 150. A range without length, 7 ... 7, has no place for it and gives -1.
    EXPECT_EQ(topoStripMarker(0, 300, 0, 4, 50, 0, 100), 150);
    EXPECT_EQ(topoStripMarker(0, 300, 0, 4, 50, 7, 7), -1);

    TAnimationFixture f(true);
    TRecordingPainter painter;
    f.logic.setStripPainter(&painter);
    f.logic.values().steps = 4;
    f.logic.values().x2 = "40";
    f.logic.openTembrikPage();
    std::vector<int> tags;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(f.logic.indenterMoveTick(300, 80));
        tags.push_back(f.logic.timer().tag());
    }
    // The tag moves on before the drawing is made and wraps after the last step, so the first
    // drawing shows step 1 at pixel 100 and step 0 comes fourth.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 0, 1}));
    ASSERT_EQ(painter.drawings.size(), 5u);
    const TTopoStripDrawing& flat = painter.drawings.front();
    ASSERT_FALSE(flat.texts.empty());
    EXPECT_EQ(flat.texts.front().text, kFlatSurfaceText);
    // The flat line lies at half the height, 80 / 2 = 40, with its text 5 pixels lower.
    EXPECT_EQ(flat.lines.front().points.front().y, 40);
    EXPECT_EQ(flat.texts.front().y, 45);
    EXPECT_EQ(flat.marker, 100);
    EXPECT_TRUE(f.logic.okEnabled());
    // A strip of 10 pixels is not drawn.
    EXPECT_TRUE(f.logic.indenterMoveTick(300, 10));
    // The tick still reports true on so low a strip; the count of drawings stays at 5.
    EXPECT_EQ(painter.drawings.size(), 5u);
}

TEST(TopoStrip, OneStepWidensAndCentres)
{
    struct Env : IAnimationEnvironment {
        double publicContactRadius() override { return 5.0; }
    };
    TAnimationFixture f(true);
    f.logic.setEnvironment(std::make_shared<Env>());
    TRecordingPainter painter;
    f.logic.setStripPainter(&painter);
    f.logic.values().steps = 1;
    f.logic.values().x1 = "40";
    f.logic.values().y1 = "10";
    f.logic.openTembrikPage();
    EXPECT_TRUE(f.logic.indenterMoveTick(200, 50));
    // With one step the tag wraps from 0 to 0 at once.
    EXPECT_EQ(f.logic.timer().tag(), 0);
    EXPECT_EQ(painter.drawings.back().marker, 100);
    EXPECT_DOUBLE_EQ(f.logic.indenterPosition().x, 40);
    EXPECT_DOUBLE_EQ(f.logic.indenterPosition().y, 10);
    // The line runs from 0.75 to 1.25 of the line's start (x start - 2a).
    const auto& line = f.logic.topography()->getTopoLine();
    ASSERT_FALSE(line.empty());
    // The line would start at 40 - 2 * 5 = 30, and a single step takes 0.75 * 30 = 22.5 to 1.25 *
    // 30 = 37.5 around it. The start and end asked for below stay at 40 - 10 and 40 + 10.
    EXPECT_NEAR(line.front().xpos, 22.5, 1e-9);
    EXPECT_NEAR(line.back().xpos, 37.5, 1e-9);
    EXPECT_DOUBLE_EQ(f.logic.getTopoLineStart(), 30);
    EXPECT_DOUBLE_EQ(f.logic.getTopoLineEnd(), 50);
}

TEST(TopoStrip, ReversedEndsSwapOnceAndYEndClamps)
{
    TAnimationFixture f(true);
    f.logic.values().steps = 3;
    f.logic.openTembrikPage(); // flat 0 ... 50 in x and y
    TAnimateParamValues& v = f.logic.values();
    v.x1 = "40";
    v.x2 = "10";
    v.y1 = "80"; // beyond the grid's last y
    f.logic.OffsetEditChange();
    const auto& line = f.logic.topography()->getTopoLine();
    ASSERT_FALSE(line.empty());
    // The line runs from the smaller x to the larger whichever edit holds which, and y is cut at
    // the grid's last value, 50.
    EXPECT_NEAR(line.front().xpos, 10, 1e-9);
    EXPECT_NEAR(line.back().xpos, 40, 1e-9);
    EXPECT_LE(line.back().ypos, 50.0 + 1e-9);
    // The measured path (0 ... 20) pulls x end before x start: the edits
    // are exchanged once and the line is taken as it then is.
    f.logic.setMeasurementCurve(measurement());
    v.useMeasurementData = true;
    v.y1 = "0";
    v.x1 = "30";
    v.x2 = "40";
    f.logic.OffsetEditChange();
    // The path ends at 20, so the end moves from 40 to 20, before the start at 30. The exchange
    // leaves 20 and 30 in the edits; a second exchange would turn them round again.
    EXPECT_EQ(v.x1, "20");
    EXPECT_EQ(v.x2, "30");
    EXPECT_NEAR(f.logic.topography()->getTopoLine().front().xpos, 20, 1e-9);
}

TEST(TopoStrip, TickDuringTickIsSkippedAndZeroWidthsDrawNothing)
{
    TAnimationFixture f(true);
    TRecordingPainter painter;
    f.logic.setStripPainter(&painter);
    f.logic.values().steps = 4;
    f.logic.values().x2 = "40";
    f.logic.openTembrikPage();
    // Starts as true so that the check below also fails if the painter is never called.
    bool nested = true;
    painter.onPaint = [&] { nested = f.logic.indenterMoveTick(300, 80); };
    EXPECT_TRUE(f.logic.indenterMoveTick(300, 80));
    EXPECT_FALSE(nested);
    // The inner tick returned false and left the tag alone; had it counted, the tag would be 2.
    EXPECT_EQ(f.logic.timer().tag(), 1);
    EXPECT_FALSE(f.logic.timer().inTick());
    painter.onPaint = nullptr;
    // A strip without width and a line without length.
    const TTopoStripDrawing d =
        f.logic.drawTopoLine(f.logic.topography().get(), 5, 5, 0, 50, 1, 4, true, true, true, -1);
    for (const TStripPolyline& l : d.lines)
        for (const TStripPoint& p : l.points)
            EXPECT_EQ(p.x, 5);
    f.logic.values().x2 = "0";
    f.logic.values().x1 = "0";
    const TTopoStripDrawing z =
        f.logic.drawTopoLine(f.logic.topography().get(), 0, 100, 0, 50, 1, 4, true, false, false, 30);
    // The position 30 can't be placed on a line from 0 to 0, so there is no marker and no division
    // by its length.
    EXPECT_EQ(z.marker, -1);
}

TEST(TopoStrip, TheFlattedSeriesIsTheSeriesOfTheLinesHeights)
{
    // Flat lines (signed zeros too) take a short way to their series; it
    // must leave the coefficients the heights themselves give.
    TAnimationFixture f(true);
    f.logic.values().steps = 3;
    f.logic.values().x2 = "40";
    f.logic.openTembrikPage();
    // The list mixes signed zeros, a single point, a height of 1e-300 that is not quite zero, and
    // a flat line at 2.
    for (const std::string heights :
         {"0 0 0", "-0 0 -0", "0 0", "0", "0 1e-300 0", "2 2 2", "0 0 0 0 0 0 0 0 0 0 0", "-0 -0"}) {
        std::istringstream in(heights);
        std::string text = "[topoline]\nx_start=5\nx_end=45\n";
        int n = 0;
        for (std::string h; in >> h; ++n)
            text += "value_" + std::to_string(n) + "=" + h + "\n";
        // The count is known once the heights are read, so it goes in last; the order of keys in
        // the section doesn't matter to a read by name.
        text += "steps=" + std::to_string(n) + "\n";
        TTopography line;
        line.loadTopoLineFromIni(*iniFromText(text), "topoline");
        TTrigonometricInterpolation* trigo = f.logic.getTrigo();
        ASSERT_NE(trigo, nullptr);
        // Clears the boundaries of the page's own drawing, so that the 5 and 85 checked below must
        // come from this line.
        trigo->setXYBoundaries(0, 0, 0, 0);
        (void)f.logic.drawTopoLine(&line, 0, 100, 0, 50, 1, 3, false, true, true, -1);
        ExtNArray values;
        for (const TPointWithValue& p : line.getTopoLine())
            values.push_back(p.value);
        TTrigonometricInterpolation expected;
        expected.calcFourierValues(values, true, 0);
        EXPECT_EQ(trigo->getAks(), expected.getAks()) << heights;
        EXPECT_EQ(trigo->getBks(), expected.getBks()) << heights;
        EXPECT_EQ(trigo->getXStartValue(), 5) << heights;
        // The series covers the line and its way back: from 5 to 45 and 40 further to 85. A single
        // point has no way back and stays at 5.
        EXPECT_EQ(trigo->getXEndValue(), n > 1 ? 85 : 5) << heights; // the line and its return
    }
}

TEST(TopoStrip, StepLinesOfAScratchStepList)
{
    TAnimationFixture f(true);
    TAnimateParamValues& v = f.logic.values();
    v.steps = 3;
    v.x2 = "100";
    f.logic.buildScratchSteps();
    TTopoStripDrawing d;
    f.logic.drawStepLines(d, 1, 200, 40);
    // Step 1 is the current one and gets no dotted line; steps 0 and 2 stand at the two edges of
    // the 200 pixels.
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[0].points[0].x, 0);
    EXPECT_EQ(d.lines[1].points[0].x, 200);
    EXPECT_TRUE(d.lines[0].dotted);
    // A step list along a line without width: no lines.
    v.x2 = "0";
    f.logic.buildScratchSteps();
    TTopoStripDrawing none;
    f.logic.drawStepLines(none, 0, 200, 40);
    EXPECT_TRUE(none.lines.empty());
}

TEST(ScratchInput, CopyInputsTakesTheScratchData)
{
    TAnimationFixture source(true);
    // The source takes its data by each way there is: ini text, the page's opening, direct values
    // and a curve. The copy must not depend on where a value came from.
    source.logic.loadInputs(*iniFromText("[animation]\nwithTopo=1\nstepedit=4\nxtopofrom=5\nxtopoto=40\n"));
    source.logic.openTembrikPage();
    source.logic.values().plastic[2] = "0.3";
    source.logic.values().units[kFTopoFrom].text = "2";
    source.logic.values().friction = "0.1";
    source.logic.setMeasurementCurve(measurement());
    TAnimationFixture target(true);
    target.logic.copyInputs(source.logic);
    const TAnimateParamValues& v = target.logic.values();
    EXPECT_EQ(v.steps, 4);
    EXPECT_EQ(v.x1, source.logic.values().x1);
    EXPECT_EQ(v.x2, source.logic.values().x2);
    EXPECT_EQ(v.plastic[2], "0.3");
    EXPECT_EQ(v.units[kFTopoFrom].text, "2");
    EXPECT_EQ(v.friction, "0.1");
    EXPECT_EQ(target.logic.getLastMode(), source.logic.getLastMode());
    EXPECT_EQ(target.logic.getActualMode(), source.logic.getActualMode());
    EXPECT_FALSE(target.logic.getNoTopoLoaded());
    // Copies, not shared objects: changing the source leaves the target.
    ASSERT_NE(target.logic.topography(), nullptr);
    EXPECT_NE(target.logic.topography(), source.logic.topography());
    EXPECT_EQ(target.logic.topography()->getTopoArray().size(),
              source.logic.topography()->getTopoArray().size());
    ASSERT_NE(target.logic.getmeasurementCurve(), nullptr);
    EXPECT_NE(target.logic.getmeasurementCurve(), source.logic.getmeasurementCurve());
    EXPECT_EQ(target.logic.getmeasurementCurve()->getPointCount(),
              source.logic.getmeasurementCurve()->getPointCount());
    // Outside a scratch mode only the common inputs are taken.
    TAnimationFixture plain;
    plain.logic.copyInputs(source.logic);
    // The step count is common to both kinds of mode and comes over, while the scratch force and
    // the topography stay behind.
    EXPECT_EQ(plain.logic.values().steps, 4);
    EXPECT_NE(plain.logic.values().units[kFTopoFrom].text, "2");
    EXPECT_TRUE(plain.logic.getNoTopoLoaded());
}

TEST(ScratchInput, TheIndenterOnTheTopographyIsTheProgramsFirstIndenter)
{
    struct Env : IAnimationEnvironment {
        double indenterRadius() override { return 5.0; }
    };
    Env env;
    // The indenter list belongs to the whole program, so it is emptied before the first check and
    // again at the end, for the sake of other tests.
    clearIndenterList();
    // Without an indenter: a sphere of the tip radius.
    auto shape = env.indenterShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getShapeType(), TShapeType::st_sphere);
    EXPECT_DOUBLE_EQ(shape->getRValue(), 5.0);
    // One whose shape is not defined is passed over.
    setIndenterListItem(0, 1, 1, 1, 0, 0, 0, 1141, 0.07, TShapeParam(2), TShapeParam(2), false, {}, 0);
    // An entry in the list is not enough: with no shape type set on it, the sphere of the tip
    // radius is used as if the list were empty.
    EXPECT_EQ(env.indenterShape()->getShapeType(), TShapeType::st_sphere);
    // The loaded cone stands on the topography.
    TShapeParam cone(2);
    cone.setShapeType(TShapeType::st_roundCone);
    cone.setRValue(0.2);
    setIndenterListItem(0, 1, 1, 1, 0, 0, 0, 1141, 0.07, cone, cone, false, {}, 0);
    shape = env.indenterShape();
    EXPECT_EQ(shape->getShapeType(), TShapeType::st_roundCone);
    EXPECT_DOUBLE_EQ(shape->getRValue(), 0.2);
    clearIndenterList();
}

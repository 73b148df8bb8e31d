/*
 * Drives the measurement view logic without widgets: a fake form supplies the state of the check
 * boxes and the axis choice, and a line graph model receives the lines, captions and colours. A
 * test hands a scratch curve to setMeasurementData, changes the form, calls the handler a control
 * would call, and reads the outcome from the graph. The lines must exist before data arrive, so
 * the View fixture creates them in its constructor. The last test is separate and checks the text
 * file preview on small temporary files.
 */
#include "data/curves/TembrikMeasurementView.h"
#include "data/curves/AsciiPreview.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace lamivex {
namespace {

using S = TTembrikSeries;

struct FakeForm : ITembrikMeasurementForm {
    // The arrays are indexed by series: 0 normal load, 1 lateral load, 2 friction, 3 penetration
    // depth, 4 post scan.
    std::array<bool, kTembrikSeriesCount> checked{true, true, true, true, true};
    // Friction starts disabled, as in the real form before it has data.
    std::array<bool, kTembrikSeriesCount> enabled{true, true, false, true, true};
    std::array<bool, kTembrikSeriesCount> visible{true, true, true, true, true};
    bool friction = false;

    bool isChecked(S b) const override { return checked[static_cast<std::size_t>(b)]; }
    bool isCheckEnabled(S b) const override { return enabled[static_cast<std::size_t>(b)]; }
    void setCheckEnabled(S b, bool e) override { enabled[static_cast<std::size_t>(b)] = e; }
    void setCheckVisible(S b, bool v) override { visible[static_cast<std::size_t>(b)] = v; }
    bool isFrictionAxisSelected() const override { return friction; }
};

// Columns: force, friction, path, lateral force, penetration depth, post scan.
TQVTembrikCurve scratch(const std::vector<std::array<double, 6>>& rows, std::array<int, 6> factors)
{
    TCurveValues v;
    for (const auto& r : rows) {
        TCurveRow row{};
        std::copy(r.begin(), r.end(), row.begin());
        v.push_back(row);
    }
    // The row and the factor array may be wider than six entries; what is not copied stays zero,
    // and a zero factor means the base unit.
    TCurveFactors f{};
    std::copy(factors.begin(), factors.end(), f.begin());
    TQVTembrikCurve c;
    c.initCurve(v, f);
    return c;
}

// The member order matters: logic is built from form and graph, so both must be declared, and
// thereby constructed, before it. Tests change the form and read the graph directly, and logic
// works on those same objects.
struct View {
    FakeForm form;
    TLineGraphModel graph;
    TTembrikMeasurementViewLogic logic{form, graph};
    View() { logic.createLines(); }
    const TLineGraphLine& line(S s) const { return graph.line(logic.getLineIndex(s)); }
};

TEST(TembrikMeasurementViewTest, CreationBuildsFiveLinesInTheColouredScheme)
{
    View v;
    ASSERT_EQ(v.graph.getLineCount(), 5);
    const struct {
        S s;
        const char* name;
        bool right;
        // Colours hold red in the lowest byte and blue in the highest, so 0xFF0000 is blue and
        // 0x0000FF is red.
        TQVColor color;
    } want[] = {{S::normalLoad, "normal load", false, 0x000000},
                {S::lateralLoad, "lateral load", false, 0x00CC00},
                {S::friction, "friction", true, 0x00BBFF},
                {S::penetrationDepth, "penetration depth", true, 0xFF0000},
                {S::postScan, "post scan", true, 0x0000FF}};
    for (const auto& w : want) {
        EXPECT_EQ(v.line(w.s).name, w.name);
        EXPECT_EQ(v.line(w.s).rightAxis, w.right) << w.name;
        EXPECT_EQ(v.line(w.s).color, w.color) << w.name;
        EXPECT_FALSE(v.line(w.s).point.getVisibility()) << w.name;
    }
    // The right axis is captioned for friction at creation although the friction line is still
    // inactive; the caption follows the axis choice once data are set.
    EXPECT_FALSE(v.line(S::friction).active);
    EXPECT_TRUE(v.graph.isRightAxisEnabled());
    EXPECT_TRUE(v.graph.isRightAxisInverted());
    EXPECT_EQ(v.graph.getRightAxisMargin(), 30);
    EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::right), "friction");
    EXPECT_EQ(v.graph.getBackgroundColor(), 0xF0CAA6u);
}

TEST(TembrikMeasurementViewTest, LoadAndDepthUnitsFollowTheLargerFactor)
{
    // Two channels share an axis and the larger of their factors sets its unit; the other channel
    // is rescaled to it. In the first case the loads have -3 and 0, so the axis is in N and a
    // force of 2 mN is drawn as 0.002, while the lateral load stays 3. The depths work alike from
    // a base of µm: penetration 4 nm becomes 0.004. With equal factors, as in the third case's
    // depths, the numbers stay as measured and the caption takes the prefix.
    const struct {
        int force, lateral, path, penetration, postScan;
        const char *left, *bottom, *depth;
        double forceY, lateralY, penetrationY, postScanY;
    } cases[] = {
        {-3, 0, 0, -3, 0, "load ( N)", "path (\xC2\xB5m)", "depth (\xC2\xB5m)", 0.002, 3, 0.004, 5},
        {-3, -3, 3, 0, 0, "load (mN)", "path (mm)", "depth (\xC2\xB5m)", 2, 3, 4, 5},
        {0, 0, 0, -3, -3, "load ( N)", "path (\xC2\xB5m)", "depth (nm)", 2, 3, 4, 5},
    };
    // Curves keep their factors at multiples of three; any other power has no prefix letter.
    EXPECT_EQ(tembrikAxisCaption("load", -2, "N"), "load (?N)");
    for (const auto& c : cases) {
        View v;
        // The factors follow the column order of the rows, which differs from the order of the
        // fields in the case table.
        v.logic.setMeasurementData(
            scratch({{2, 0.5, 10, 3, 4, 5}}, {c.force, 0, c.path, c.lateral, c.penetration, c.postScan}));
        EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::left), c.left);
        EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::bottom), c.bottom);
        EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::right), c.depth);
        EXPECT_EQ(v.logic.getDepthCaption(), c.depth);
        const struct {
            S s;
            double y;
        } points[] = {{S::normalLoad, c.forceY},
                      {S::lateralLoad, c.lateralY},
                      {S::penetrationDepth, c.penetrationY},
                      {S::postScan, c.postScanY}};
        for (const auto& p : points) {
            ASSERT_EQ(v.line(p.s).points.size(), 1u);
            // The path has the bottom axis to itself, so its number is never rescaled and its
            // factor shows up in the caption alone.
            EXPECT_DOUBLE_EQ(v.line(p.s).points[0].x, 10) << c.left;
            EXPECT_NEAR(v.line(p.s).points[0].y, p.y, 1e-12) << c.left << " " << v.line(p.s).name;
        }
    }
}

TEST(TembrikMeasurementViewTest, FrictionIsScaledInSinglePrecision)
{
    View v;
    // A factor of -1 scales friction by 0.1. The comparison is exact on purpose: the product 0.3 *
    // 0.1 taken in double differs from the float product in its last digits and would fail here.
    v.logic.setMeasurementData(scratch({{1, 0.1, 0, 0, 0, 0}, {1, 0.3, 1, 0, 0, 0}}, {0, -1, 0, 0, 0, 0}));
    EXPECT_EQ(v.line(S::friction).points[1].y, static_cast<double>(0.3f * static_cast<float>(0.1)));
}

TEST(TembrikMeasurementViewTest, RightAxisChoiceSwitchesBoxesLinesAndCaption)
{
    View v;
    // The fourth column is zero in both rows, so the curve counts as having no lateral force,
    // while friction, penetration depth and post scan have values.
    v.logic.setMeasurementData(scratch({{1, 0.2, 0, 0, 1, 2}, {2, 0.3, 1, 0, 2, 3}}, {-3, 0, 0, 0, 0, 0}));
    // Without lateral force values the box is disabled, the line follows its check.
    EXPECT_FALSE(v.form.enabled[1]);
    EXPECT_TRUE(v.line(S::lateralLoad).active);
    EXPECT_FALSE(v.form.visible[4]); // the post scan box is hidden
    EXPECT_TRUE(v.line(S::penetrationDepth).active);
    EXPECT_TRUE(v.line(S::postScan).active);
    EXPECT_FALSE(v.line(S::friction).active);

    v.form.friction = true;
    // The form is changed before the call and the argument says the same, so both sources of the
    // axis choice agree.
    v.logic.rightAxisChoice(true);
    EXPECT_TRUE(v.line(S::friction).active);
    EXPECT_FALSE(v.line(S::penetrationDepth).active);
    EXPECT_FALSE(v.line(S::postScan).active);
    EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::right), "friction");

    // A line on the chosen axis still needs its box checked: friction keeps the right axis here
    // but its line goes off.
    v.form.checked[2] = false;
    v.logic.checkBoxClick();
    EXPECT_FALSE(v.line(S::friction).active);

    v.form.friction = false;
    v.logic.rightAxisChoice(false);
    EXPECT_EQ(v.graph.getAxisCaption(TGraphAxis::right), "depth (\xC2\xB5m)");
    EXPECT_TRUE(v.line(S::penetrationDepth).active);

    // A measurement without friction keeps the friction box disabled and its line hidden.
    View w;
    w.form.friction = true;
    // All friction values are zero, so choosing the friction axis beforehand does not bring the
    // line up.
    w.logic.setMeasurementData(scratch({{1, 0, 0, 1, 1, 2}}, {0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(w.form.enabled[2]);
    EXPECT_FALSE(w.line(S::friction).active);
}

TEST(TembrikMeasurementViewTest, GraySchemeIsBlackWithMarkersButOnTheNormalLoad)
{
    View v;
    v.logic.setColoredScheme(false);
    for (int s = 0; s < kTembrikSeriesCount; ++s) {
        const auto& l = v.line(static_cast<S>(s));
        EXPECT_EQ(l.color, 0u) << l.name;
        // Without colours the markers tell the lines apart; series 0, the normal load, is the one
        // left plain.
        EXPECT_EQ(l.point.getVisibility(), s != 0) << l.name;
        EXPECT_EQ(l.point.getColor(), 0xFFFFFFu);
        EXPECT_EQ(l.point.getBorderColor(), 0u);
    }
    EXPECT_EQ(v.line(S::penetrationDepth).point.getKind(), TQVPointKind::QVPK_RECTANGLE);
    EXPECT_EQ(v.graph.getBackgroundColor(), 0xFFFFFFu);
    // Switching back must undo both changes, the black lines and the visible markers.
    v.logic.setColoredScheme(true);
    EXPECT_EQ(v.line(S::postScan).color, 0x0000FFu);
    EXPECT_FALSE(v.line(S::postScan).point.getVisibility());
}

TEST(TembrikMeasurementViewTest, VerticalMarkerLines)
{
    View v;
    const int m = v.logic.addVerticalDottedLine("position");
    EXPECT_EQ(v.graph.line(m).color, 0x808080u);
    EXPECT_EQ(v.graph.line(m).style, TQVLineStyle::QVLS_DOT);
    // Moving a marker changes x at both of its points; before any data its height is the default 0
    // to 1.
    v.logic.setVerticalLinePosition(m, 4);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 0).x, 4);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 0).y, 0);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 1).y, 1);

    // The marker spans the left axis of the loads and survives a new measurement.
    v.logic.setMeasurementData(scratch({{2, 0, 0, 3, 0, 0}, {5, 0, 1, 7, 0, 0}}, {0, 0, 0, 0, 0, 0}));
    // The range covers both loads together: the smallest value is the normal load 2, the largest
    // the lateral load 7.
    v.logic.initVerticalLine(m, 0.5);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 0).x, 0.5);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 0).y, 2);
    EXPECT_DOUBLE_EQ(v.graph.getPoint(m, 1).y, 7);
    v.logic.setMeasurementData(scratch({{1, 0, 0, 1, 0, 0}}, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(v.graph.getPointCount(m), 2);
    v.logic.setVerticalLinePosition(99, 1); // no such line: nothing happens
}

TEST(AsciiPreviewTest, FirstRowsOrTheReasonWhyNot)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("lamivex_preview_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* text;
        int columns;
        std::size_t rows;
        const char* problem; // part of the problem text, "" for none
    } cases[] = {
        {"depth\tload\n1\t2\n3\t4\n", 2, 2, ""},   {"x;y;z\n1,5;2;3\n", 3, 1, ""},
        {"1 2 3 4\n5 6 7 8\n9 1 2 3\n", 4, 2, ""}, // stops at the row limit
        {"head\n1 2\n2 x\n", 0, 0, "Line 3"},      {"only words\nand more\n", 0, 0, "No lines"},
    };
    // Words are accepted as a header until the first numeric line; after that a word is a problem,
    // reported with its line number in the file, header included. With semicolons as separators a
    // comma is a decimal sign, so "1,5;2;3" has three columns.
    for (const auto& c : cases) {
        const auto file = dir / "m.txt";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the preview reads it.
        std::ofstream(file) << c.text;
        const TAsciiPreview p = readAsciiPreview(file.string(), 2);
        EXPECT_EQ(p.columnCount, c.columns) << c.text;
        EXPECT_EQ(p.rows.size(), c.rows) << c.text;
        EXPECT_NE(p.problem.find(c.problem), std::string::npos) << p.problem;
        // Searching for an empty text succeeds in any string, so the check above proves nothing
        // for the good files; this one makes sure they report no problem.
        EXPECT_EQ(p.problem.empty(), std::string(c.problem).empty()) << c.text;
        // The raw lines are kept even when the numbers cannot be read, so there is still something
        // to show.
        EXPECT_FALSE(p.rawLines.empty());
    }
    EXPECT_EQ(readAsciiPreview((dir / "missing.txt").string(), 5).problem, "The file cannot be read.");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace lamivex

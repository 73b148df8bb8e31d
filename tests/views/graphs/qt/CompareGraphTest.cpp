/*
 * Drives the compare graph form through its logic, its controls and its dialogs, and reads the
 * outcome back from the graph, the widgets and the files it saves. A curve enters the logic's
 * graph list with its exponents and gets a line index in the graph; changeGraphs then settles
 * which lines show, their common scale and the captions. Checks on pixels and legend places need a
 * fixed order: add the curves, show the form, call changeGraphs, then replotNow. The fixture tests
 * share one form between logic and graph, while the tests of late widgets, layouts and legend room
 * make fresh forms, as a layout or a built widget stays with its form.
 */
#include "views/graphs/qt/CompareGraphForm.h"

#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/PixelDimensionLogic.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace lamivex {
namespace {

// Keeps the points in the order given, so a test can address them by index afterwards.
TQVCompareLine compareLine(std::initializer_list<std::pair<double, double>> pts)
{
    GraphPointArray a;
    for (auto [x, y] : pts)
        a.push_back({x, y});
    TQVCompareLine l;
    l.setValues(a);
    return l;
}

// Cross section through a stress field: x in µm (rExp -6), y in MPa or GPa.
PGraphListItem addSection(TCompareGraphLogic& logic, double peak, int uExp, int axis = 1, int component = 0)
{
    // The peak counts in units of ten to the uExp: 500 with uExp 6 gives 50, 300, 500, 300, 50
    // MPa. The five points are symmetric, so index 2 is the peak at x = 0 and index 0 is the left
    // end at x = -2; the rescaling test relies on both.
    return logic.getGraphList().addGraphToListNew(
        compareLine({{-2, 0.1 * peak}, {-1, 0.6 * peak}, {0, peak}, {1, 0.6 * peak}, {2, 0.1 * peak}}), uExp,
        -6, axis, component);
}

// The two references are bound from the form, so the form has to stay declared before them:
// members are initialised in the order of their declaration. The graph is asked for here, before a
// test body runs, which is why the late widget tests use a form of their own.
struct CompareFixture : ::testing::Test {
    TCompareGraphForm form;
    TCompareGraphLogic& logic = form.logic();
    TQCPLineGraph& graph = form.graph();
};

TEST_F(CompareFixture, AnAddedCurveIsABlackLineWithoutPointsAndCustomisingCyclesTheColours)
{
    PGraphListItem a = addSection(logic, 500, 6);
    EXPECT_EQ(graph.getLinePointCount(a->graphIdx), 5);
    EXPECT_EQ(graph.getLineColor(a->graphIdx), 0x000000u);
    // QVPK_CUSTOM is the kind a curve has before it is customised; the first apply below turns it
    // into the form chosen by pointFormIndex.
    EXPECT_EQ(graph.getPointAttributes(a->graphIdx)->getKind(), TQVPointKind::QVPK_CUSTOM);
    EXPECT_EQ(graph.getPointAttributes(a->graphIdx)->getHSize(), 7);

    TCustomizeGraphLogic customize;
    customize.description = "first";
    customize.pointFormIndex = 5;
    std::vector<TQVColor> colours;
    // The customise object moves its line colour index on by one after an apply that worked. Pass
    // 0 takes colour 0, pass 12 colour 12, and pass 13 starts again at 0, so 14 passes are the
    // fewest that show the wrap. Pass 0 reuses the curve a, whose legend, point kind and width are
    // checked afterwards.
    for (int i = 0; i < 14; ++i) {
        PGraphListItem it = i == 0 ? a : addSection(logic, 1, 6);
        ASSERT_TRUE(customize.apply(logic, it));
        colours.push_back(logic.getGraphLineColor(it));
    }
    EXPECT_EQ(colours[0], standardLineColors[0]);
    EXPECT_EQ(colours[1], standardLineColors[1]);
    EXPECT_EQ(colours[12], standardLineColors[12]); // orange
    EXPECT_EQ(colours[13], standardLineColors[0]);  // then black again
    EXPECT_EQ(logic.getGraphLegend(a), "first");
    EXPECT_EQ(logic.getGraphPointKind(a), TQVPointKind::QVPK_RECTANGLE);
    EXPECT_EQ(logic.getGraphLineWidth(a), 2);
    // OK without a selected item changes nothing.
    EXPECT_FALSE(customize.apply(logic, nullptr));
    // Fourteen applies over thirteen colours leave the index at 14 - 13 = 1. The call with a null
    // item must not use up a colour, so the index is still 1 after it.
    EXPECT_EQ(customize.lineColorIndex, 1);
    // Cancel: the item leaves the list and its line the graph.
    PGraphListItem c = addSection(logic, 1, 6);
    // The index is copied before the removal, since the item leaves the list with removeGraph
    // while the line is still looked up by its number.
    const int idx = c->graphIdx;
    logic.getGraphList().removeGraph(c);
    EXPECT_FALSE(graph.getLineActivity(idx));
}

TEST_F(CompareFixture, FiltersByAxisKindQuantityAndSelection)
{
    // valueindex 0 = component 1 (a stress), 13 = component 14 (a displacement),
    // 22 = component 23 (an energy), 7 = component 8 (Pa²).
    TGraphListItem stressX, dispY, energyZ, squared, load, inactive;
    // The value index is left at its default, which the cases below count as a stress. These items
    // are plain locals that are not in the graph list: the filter test needs the items alone.
    stressX.axis = 1;

    dispY.axis = 2;
    dispY.valueindex = 13;
    energyZ.axis = 3;
    energyZ.valueindex = 22;
    // The quantity in Pa² passes the stress, energy and load kinds alike; in the cases below it is
    // hidden just when a single component is selected.
    squared.axis = 1;
    squared.valueindex = 7;
    // Axis 4 is none of the three directions, so unticking y leaves this item alone and the max
    // load flag decides about it.
    load.axis = 4;
    load.valueindex = 101;
    for (auto* it : {&stressX, &dispY, &energyZ, &squared, &load})
        it->active = true;
    // Lies along x like stressX and would pass the default filters, so its cleared active flag is
    // what keeps it out in the cases that show stressX.
    inactive.axis = 1;
    inactive.active = false;

    // A reference to the logic's own state, not a copy: the setters below write through it and
    // isItemShown sees the change at once.
    auto& f = logic.filters();
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<bool> shown; // stressX, dispY, energyZ, squared, load, inactive
    } cases[] = {
        {"all", [&] {}, {true, true, true, true, true, false}},
        {"y unticked", [&] { f.y = false; }, {true, false, true, true, true, false}},
        {"max load unticked", [&] { f.maxLoad = false; }, {true, true, true, true, false, false}},
        {"stresses",
         [&] {
             f.all = false;
             f.stresses = true;
         },
         {true, false, false, true, false, false}},
        {"energies",
         [&] {
             f.all = false;
             f.energies = true;
         },
         {false, false, true, true, false, false}},
        {"select one, entry 13",
         [&] {
             f.all = false;
             f.selectOne = true;
             // The entry number is compared with the value index directly, without an offset:
             // entry 13 finds dispY, whose value index is 13 though its component is numbered 14.
             f.selectedComponent = 13;
         },
         {false, true, false, false, false, false}},
        {"select one, no entry",
         [&] {
             f.all = false;
             f.selectOne = true;
             // With no entry chosen, -1 matches no curve; it must not be taken to mean that there
             // is no restriction.
             f.selectedComponent = -1;
         },
         {false, false, false, false, false, false}},
        {"loads",
         [&] {
             f.all = false;
             f.loads = true;
         },
         {false, false, false, true, true, false}},
    };
    for (const auto& c : cases) {
        // Assigning a fresh state puts the defaults back in place, so a case names just what
        // differs from them and nothing carries over from the case before.
        f = TCompareFilterState();
        c.set();
        const std::vector<bool> got = {logic.isItemShown(stressX), logic.isItemShown(dispY),
                                       logic.isItemShown(energyZ), logic.isItemShown(squared),
                                       logic.isItemShown(load),    logic.isItemShown(inactive)};
        EXPECT_EQ(got, c.shown) << c.name;
    }
}

TEST_F(CompareFixture, ShowingACurveKindSetsTheControlsToItsComponentAndDirection)
{
    // A von Mises curve along y, added while the filters are at their defaults.
    PGraphListItem a = addSection(logic, 500, 6, 2, 9);
    // Shares direction, exponent and values with the first curve and differs in the component
    // alone, so a filter that looked at the direction only would show both.
    PGraphListItem other = addSection(logic, 500, 6, 2, 3);
    const std::string text = form.componentList()->itemText(9).toStdString();
    // Component 9 in direction 2, which is y: the call has to tick y, untick x and z, and move the
    // kind from all to a single selection. The text is taken from the list entry, so the caption
    // check holds whatever the entry is called.
    logic.showCurveKind(9, 2, text);
    EXPECT_TRUE(form.radioButton("selectRadioButton")->isChecked());
    EXPECT_FALSE(form.radioButton("allRadioButton")->isChecked());
    EXPECT_EQ(form.componentList()->currentIndex(), 9);
    EXPECT_TRUE(form.componentList()->isEnabled());
    EXPECT_FALSE(form.checkBox("xCheckBox")->isChecked());
    EXPECT_TRUE(form.checkBox("yCheckBox")->isChecked());
    EXPECT_FALSE(form.checkBox("zCheckBox")->isChecked());
    EXPECT_TRUE(graph.getLineActivity(a->graphIdx));
    EXPECT_FALSE(graph.getLineActivity(other->graphIdx));
    // Searching backwards from position 0 can match at the very start only, so this tests a
    // prefix. The unit after the bracket is left open here.
    EXPECT_EQ(graph.getLeftAxisCaption().rfind(text + " (", 0), 0u) << graph.getLeftAxisCaption();
    EXPECT_EQ(graph.getBottomAxisCaption().rfind("y (", 0), 0u);
    // A later control change keeps the choice.
    form.changeGraphs();
    // The controls and the filters have to agree after showCurveKind; otherwise applying the
    // controls again could bring back the default choice.
    EXPECT_TRUE(logic.filters().selectOne);
    EXPECT_EQ(logic.filters().selectedComponent, 9);
}

TEST_F(CompareFixture, ShownLinesAreRescaledToTheLargestExponentsAndCaptioned)
{
    PGraphListItem mpa = addSection(logic, 500, 6);
    PGraphListItem gpa = addSection(logic, 2, 9);
    // Lies along y, which is unticked below, so it stays hidden and must not take part in the
    // common exponent.
    PGraphListItem hidden = addSection(logic, 700, 3, 2);
    auto& f = logic.filters();
    f.y = false;
    f.all = false;
    f.stresses = true;
    // The controls get the same choice as the filters above, so that changeGraphs finds the two in
    // step.
    form.radioButton("stressRadioButton")->setChecked(true);
    form.checkBox("yCheckBox")->setChecked(false);
    form.changeGraphs();
    // The largest exponent among the shown lines is 9, so the first curve is rewritten from MPa to
    // GPa: its peak becomes 500 * 10^(6 - 9) = 0.5. The second curve already has exponent 9 and
    // keeps its peak of 2.
    EXPECT_EQ(mpa->uExp, 9);
    EXPECT_EQ(gpa->uExp, 9);
    EXPECT_EQ(hidden->uExp, 3); // hidden lines keep their own exponent
    EXPECT_DOUBLE_EQ(graph.getYValue(mpa->graphIdx, 2), 0.5);
    EXPECT_DOUBLE_EQ(graph.getYValue(gpa->graphIdx, 2), 2);
    // Both shown curves have -6 as their x exponent, so the x values stay as they were.
    EXPECT_DOUBLE_EQ(graph.getXValue(mpa->graphIdx, 0), -2);
    EXPECT_EQ(graph.getLeftAxisCaption(), "stresses (GPa)");
    // With y unticked, x and z still share the bottom axis, so there is no single direction to
    // name and the caption stays empty.
    EXPECT_EQ(graph.getBottomAxisCaption(), "");
    // Only x ticked: the bottom caption names the axis.
    form.checkBox("zCheckBox")->setChecked(false);
    form.changeGraphs();
    // The two escapes are the UTF-8 bytes of the micro sign. A hex escape takes in as many hex
    // digits as follow it; the letter m ends it, while a letter from a to f would become part of
    // it.
    EXPECT_EQ(graph.getBottomAxisCaption(), "x (\xC2\xB5m)");
    EXPECT_EQ(logic.getRExpOld(), -6);
}

TEST_F(CompareFixture, NothingShownGivesExponentZeroNotAQuestionMark)
{
    PGraphListItem a = addSection(logic, 500, 6);
    // The one curve is switched off but stays in the list, so there are no shown lines to take a
    // largest exponent from. Exponent 0 is then the fallback, and the caption carries the plain
    // unit N.
    a->active = false;
    form.changeGraphs();
    EXPECT_EQ(logic.getUExpOld(), 0);
    EXPECT_EQ(logic.getRExpOld(), 0);
    EXPECT_EQ(graph.getLeftAxisCaption(), "critical load (N)");
    EXPECT_EQ(graph.getLeftAxisCaption().find('?'), std::string::npos);
}

TEST_F(CompareFixture, APictureKeepsEveryLinesOwnPointSizeAndWidth)
{
    PGraphListItem a = addSection(logic, 500, 6);
    PGraphListItem b = addSection(logic, 2, 9);
    // The sizes and widths differ between the two curves and from the default size of 7, so a save
    // that put one common value back on all lines would be noticed.
    graph.setPointSize(a->graphIdx, 3);
    graph.setLineWidth(a->graphIdx, 1);
    graph.setPointSize(b->graphIdx, 9);
    graph.setLineWidth(b->graphIdx, 4);
    test::TempDir dir;
    const auto file = dir / "compare.png";
    ASSERT_TRUE(form.savePictureWithSize(1120, 834, 300, file.string()));
    const QImage written(QString::fromStdString(file.string()));
    EXPECT_EQ(written.width(), 1120);
    EXPECT_EQ(written.height(), 834);
    // Saving at 300 dpi works with the live graph, so its point sizes and line widths are read
    // again afterwards: the picture must not leave its own values behind.
    EXPECT_EQ(graph.getPointAttributes(a->graphIdx)->getHSize(), 3);
    EXPECT_EQ(graph.getLineAttributes(a->graphIdx)->getWidth(), 1);
    EXPECT_EQ(graph.getPointAttributes(b->graphIdx)->getHSize(), 9);
    EXPECT_EQ(graph.getLineAttributes(b->graphIdx)->getWidth(), 4);
    EXPECT_EQ(graph.getGraphColor(), 0xF0CAA6u);
    // An unknown ending has to be reported as a failed save by the return value.
    EXPECT_FALSE(form.savePictureWithSize(100, 100, 300, (dir / "x.unknown").string()));
}

// Runs a shell command and returns what it prints, with the error output joined in, so that a
// tool's complaint appears in the failure message of a check. The result is empty if the pipe
// can't be opened. The exit status is not passed on: callers judge by the text. They also put the
// quotes around the paths themselves.
std::string runTool(const std::string& aCommand)
{
    std::string out;
    if (FILE* p = popen((aCommand + " 2>&1").c_str(), "r")) {
        // fgets stops at a line end or after 255 characters, so a longer line arrives in several
        // pieces, which the appending joins again.
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// A PDF of the compare graph opens in a real reader at the printed size,
// with its text as text and no picture in it: the kit draws vectors.
TEST_F(CompareFixture, APdfIsAVectorPageOfThePrintedSize)
{
    addSection(logic, 500, 6);
    test::TempDir dir;
    const auto file = dir / "compare.pdf";
    TQtPDFExportGraph2D pdf;
    // Here the exporter is passed in, unlike in the PNG test above, and the pixel size and dpi
    // together fix the size of the page.
    ASSERT_TRUE(form.savePictureWithSize(1120, 834, 300, file.string(), &pdf));
    const std::string info = runTool("pdfinfo '" + file.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // A point is 1/72 inch: 1120 / 300 * 72 = 268.8 and 834 / 300 * 72 = 200.16, which pdfinfo
    // shows rounded as 269 x 200.
    EXPECT_NE(info.find("Page size:       269 x 200 pts"), std::string::npos) << info;
    EXPECT_NE(runTool("pdffonts '" + file.string() + "'").find("TrueType"), std::string::npos);
    const std::string images = runTool("pdfimages -list '" + file.string() + "'");
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images; // the two header lines
    // Drawing the page at the dpi it was saved with should give the pixel size asked for. The
    // singlefile option keeps the page number out of the name, so the result is page.png.
    runTool("pdftoppm -r 300 -png -singlefile '" + file.string() + "' '" + (dir / "page").string() + "'");
    const QImage page(QString::fromStdString((dir / "page.png").string()));
    // The few pixels of tolerance take up rounding in the page size: a page of 269 whole points
    // comes to 269 / 72 * 300 = 1120.8 pixels.
    EXPECT_NEAR(page.width(), 1120, 3);
    EXPECT_NEAR(page.height(), 834, 3);
    EXPECT_EQ(graph.getGraphColor(), 0xF0CAA6u);
    // A temporary file that the export writes on its way must be gone when the save returns.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// A size dialog that answers fixed values.
class FixedSize : public IPixelDimensionDialog {
public:
    // Set to false, this plays a user who cancels the dialog.
    bool accept = true;
    int x = 400, y = 300, dpi = 150;
    // Hold what the form passed to SetVars, so a test can tell the size that was offered from the
    // size that was answered.
    int givenX = 0, givenY = 0;
    void SetVars(int aX, int aY) override
    {
        givenX = aX;
        givenY = aY;
    }
    // Answers at once instead of waiting for a user, so a button click in a test runs through to
    // the written file.
    bool showPageModal() override { return accept; }
    int getX() override { return x; }
    int getY() override { return y; }
    int getDPI() override { return dpi; }
};

// Reads four bytes, lowest first: 10 27 00 00 in hex gives 0x10 + 0x2700 = 10000. The cast to
// unsigned char is needed where char is signed, since a byte of 0x80 or more would otherwise turn
// negative and set the higher bits too. The caller has to make sure that four bytes exist from the
// given place on.
std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// The save image: a picture name asks the size dialog and writes that size,
// ".emf" writes a metafile of the graph's size, a cancelled dialog or any
// other name writes nothing; "manage graphs" runs the manager it was given.
TEST_F(CompareFixture, SaveAndManageButtons)
{
    addSection(logic, 500, 6);
    form.resize(800, 598);
    form.show();
    test::TempDir dir;
    FixedSize size;
    // The form gets a pointer to the stub, so changing its accept flag further down takes effect
    // at the next save.
    form.setPictureSizeDialog(&size);
    std::string chosen;
    // The chooser captures the name by reference, so assigning a new name is enough to steer the
    // next save.
    form.setSaveFileChooser([&] { return chosen; });
    QTest::mouseClick(form.saveButton(), Qt::LeftButton); // cancelled
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    chosen = (dir / "compare.png").string();
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    // The dialog is offered the graph's current size, while the picture below has the 400 x 300
    // that the dialog answered.
    EXPECT_EQ(size.givenX, graph.getGraphWidth());
    EXPECT_EQ(size.givenY, graph.getGraphHeight());
    const QImage png(QString::fromStdString(chosen));
    EXPECT_EQ(png.size(), QSize(400, 300));
    size.accept = false;
    chosen = (dir / "refused.png").string();
    EXPECT_FALSE(form.saveGraphToFile());
    EXPECT_FALSE(std::filesystem::exists(chosen));
    chosen = (dir / "other.gif").string();
    EXPECT_FALSE(form.saveGraphToFile());
    EXPECT_FALSE(std::filesystem::exists(chosen));

    chosen = (dir / "compare.emf").string();
    // The size dialog is still set to refuse at this point, so a metafile that gets written shows
    // that this path does not depend on the dialog's answer.
    ASSERT_TRUE(form.saveGraphToFile());
    const std::string emf = test::readFileBytes(chosen);
    // Ends the test on a short file, because the reads below reach up to byte 43.
    ASSERT_GT(emf.size(), 88u);
    // The first record of a metafile is its header, of type 1, and the signature stands at byte
    // 40.
    EXPECT_EQ(le32(emf, 0), 1u);
    EXPECT_EQ(emf.compare(40, 4, " EMF"), 0);
    // The frame: the graph's size at 96 dpi, in 0.01 mm.
    EXPECT_NEAR(le32(emf, 32) - le32(emf, 24), graph.getGraphWidth() * 2540 / 96, 30);
    // The frame is stored as left, top, right, bottom from byte 24 on, so the height is the value
    // at 36 less the one at 28. An inch is 2540 units: 480 pixels give 480 * 2540 / 96 = 12700.
    // The tolerance of 30 units is a little over one pixel.
    EXPECT_NEAR(le32(emf, 36) - le32(emf, 28), graph.getGraphHeight() * 2540 / 96, 30);
    EXPECT_EQ(graph.getGraphColor(), 0xF0CAA6u);

    int managed = 0;
    form.setManageGraphsProc([&] { ++managed; });
    QTest::mouseClick(form.manageButton(), Qt::LeftButton);
    EXPECT_EQ(managed, 1);
    EXPECT_FALSE(form.switchButton()->isVisible());
    EXPECT_EQ(form.saveButton()->toolTip(), "save graph to file");
}

TEST_F(CompareFixture, LegendClicksRedrawAndTheCornerReachesTheGraph)
{
    addSection(logic, 1, 6);
    form.show();
    // The click goes to the legend form's button, while the check reads the logic, so the whole
    // way from the control to the stored position is covered.
    QTest::mouseClick(form.legend().upperLeft(), Qt::LeftButton);
    EXPECT_EQ(logic.getLegendPosition(0), TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT);
    // The box starts out ticked, so a single click switches the legend off.
    QTest::mouseClick(form.legend().drawLegendCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(logic.drawLegend(0));
}

TEST_F(CompareFixture, ScreenshotTwoSectionsOfDifferentExponentsOnOneScale)
{
    PGraphListItem mpa = addSection(logic, 800, 6);
    PGraphListItem gpa = addSection(logic, 1.5, 9);
    TCustomizeGraphLogic customize;
    customize.lineColorIndex = 5;
    customize.pointColorIndex = 5;
    customize.pointFormIndex = 4;
    customize.description = "coating A, sxx";
    customize.apply(logic, mpa);
    // The line colour is not set again: the first apply has moved its index on from 5 to 6. The
    // point colour is chosen by hand for each of the two curves.
    customize.pointColorIndex = 1;
    customize.pointFormIndex = 5;
    customize.description = "coating B, sxx";
    customize.apply(logic, gpa);
    form.radioButton("stressRadioButton")->setChecked(true);
    form.show();
    form.changeGraphs();
    graph.replotNow();
    const QImage img = test::grabScreenshot(form, "compare_graph_two_sections");
    EXPECT_EQ(graph.getLeftAxisCaption(), "stresses (GPa)");
    EXPECT_GT(test::colourShare(img, Qt::red, 40), 0.0005);
    EXPECT_GT(test::colourShare(img, Qt::blue, 40), 0.0002);
    // A row height above 0 tells that the last redraw did lay out a legend table.
    EXPECT_GT(graph.lastLegendTable().rowPitch, 0);
    // The peaks are 0.8 and 1.5 on the common GPa scale, so the axis must end close to 1.5.
    // Without the rescaling, the value 800 would set the range.
    EXPECT_GT(graph.getLeftAxisMaxValue(), 1.4);
    EXPECT_LT(graph.getLeftAxisMaxValue(), 1.6);
}

// The outermost points (7 x 7 marks at both x ends and at the peak) are
// drawn whole inside the frame, and the big legend, long names included,
// covers at most two fifths of the plot's width and a third of its height.
TEST_F(CompareFixture, EndPointsLieWholeInsideTheFrameAndTheBigLegendStaysBounded)
{
    PGraphListItem a = addSection(logic, 800, 6);
    PGraphListItem b = addSection(logic, 1.5, 9);
    TCustomizeGraphLogic customize;
    customize.pointFormIndex = 4;
    customize.description = "coating A of the first project, sxx at the surface";
    customize.apply(logic, a);
    customize.description = "coating B, sxx";
    customize.apply(logic, b);
    form.radioButton("stressRadioButton")->setChecked(true);
    form.show();
    form.changeGraphs();
    graph.replotNow();
    graph.replotNow(); // the ranges of the laid-out plot
    const QImage img = graph.plot()->grab().toImage();
    const TGraphRect f = graph.plotField();
    QCPAxis* x = graph.plot()->xAxis;
    QCPAxis* y = graph.plot()->yAxis;
    // The points in GPa: the second curve ends at 0.1 * 1.5 = 0.15 and peaks at 1.5, the first
    // ends at 0.1 * 0.8 = 0.08.
    for (const auto& [vx, vy] : {std::pair{-2.0, 0.15}, std::pair{2.0, 0.15}, std::pair{0.0, 1.5},
                                 std::pair{-2.0, 0.08}, std::pair{2.0, 0.08}}) {
        const double px = x->coordToPixel(vx), py = y->coordToPixel(vy);
        // A mark 7 pixels wide reaches 3 pixels to either side of its centre, so the checks add
        // that reach before comparing with the frame.
        EXPECT_GE(px - 3, f.left + 1) << vx << ", " << vy;
        EXPECT_LE(px + 3, f.right - 2) << vx << ", " << vy;
        EXPECT_GE(py - 3, f.top + 1) << vx << ", " << vy;
        EXPECT_LE(py + 3, f.bottom - 2) << vx << ", " << vy;
        // The mark's own pixels at its outer edge: not the frame's.
        const int ex = static_cast<int>(px) + (vx > 0 ? 3 : vx < 0 ? -3 : 0);
        // Pixel rows count downwards, so the top edge of the peak's mark is at minus 3. The end
        // points are probed at their own height, on the side facing away from the middle.
        const int ey = static_cast<int>(py) + (vx == 0 ? -3 : 0);
        // A white pixel here would mean that the mark is cut off, even though its centre lies
        // inside the frame.
        EXPECT_NE(img.pixelColor(ex, ey), QColor(Qt::white)) << vx << ", " << vy;
    }
    const TLegendTableLayout& t = graph.lastLegendTable();
    ASSERT_GT(t.rowPitch, 0);
    // The fractions are multiplied out to avoid a rounded division: 5 * width <= 2 * field means
    // at most two fifths, so a field of 700 pixels allows a table of 280.
    EXPECT_LE(5 * (t.table.right - t.table.left), 2 * (f.right - f.left));
    EXPECT_LE(3 * (t.table.bottom - t.table.top), f.bottom - f.top);
    // Still the big table: its rows are higher than the graph's own text.
    EXPECT_GT(t.rowPitch, QFontMetrics(graph.plot()->font()).height() + 2);
    test::saveScreenshot(img, "compare_graph_end_points");
}

// A curve whose end runs into the legend's corner: the range leaves the
// table room, so no point lies under it, and the table keeps its corner.
TEST(CompareLegendRoom, NoPointLiesUnderTheLegendInAnyCorner)
{
    // The curves are one parabola and its mirror images, so that each runs into the corner under
    // test. For the upper right, x * x / 8 reaches 2 at x = 4; for the lower left, 2 - (4 - x) *
    // (4 - x) / 8 falls to 0 at x = 0.
    const struct {
        TQVLineGraphLegendPosition corner;
        // A pointer to the member function that returns the corner's button, so that the table can
        // name the button before any form exists.
        QRadioButton* (TGraphLegendForm::*button)() const;
        double (*value)(double x); // x from 0 to 4, values from 0 to 2
        const char* name;
    } cases[] = {
        {TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT, &TGraphLegendForm::upperRight,
         [](double x) { return x * x / 8; }, "upper right"},
        {TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT, &TGraphLegendForm::upperLeft,
         [](double x) { return (4 - x) * (4 - x) / 8; }, "upper left"},
        {TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT, &TGraphLegendForm::lowerRight,
         [](double x) { return 2 - x * x / 8; }, "lower right"},
        {TQVLineGraphLegendPosition::LEGEND_LOWER_LEFT, &TGraphLegendForm::lowerLeft,
         [](double x) { return 2 - (4 - x) * (4 - x) / 8; }, "lower left"},
    };
    for (const auto& c : cases) {
        // A new form for each corner, so the legend place and axis ranges of the case before have
        // no influence.
        TCompareGraphForm form;
        TCompareGraphLogic& logic = form.logic();
        TQCPLineGraph& graph = form.graph();
        GraphPointArray points;
        // Counting in whole steps and dividing makes the last x exactly 4.0; adding 0.1 forty
        // times would build up a rounding error at the very point that matters most.
        for (int i = 0; i <= 40; ++i)
            points.push_back({i / 10.0, c.value(i / 10.0)});
        TQVCompareLine line;
        line.setValues(points);
        PGraphListItem item = logic.getGraphList().addGraphToListNew(line, 6, -6, 1, 0);
        TCustomizeGraphLogic customize;
        customize.pointFormIndex = 4;
        customize.description = "indentation of coating A";
        customize.apply(logic, item);
        form.radioButton("stressRadioButton")->setChecked(true);
        form.show();
        // The inner brackets are needed, because a call binds more tightly than the member pointer
        // operator.
        QTest::mouseClick((form.legend().*c.button)(), Qt::LeftButton);
        // Ends the test if the click did not set the corner, as the distances below would be
        // measured from the wrong sides.
        ASSERT_EQ(logic.getLegendPosition(0), c.corner) << c.name;
        form.changeGraphs();
        graph.replotNow();
        graph.replotNow();
        const TGraphRect f = graph.plotField();
        const TLegendTableLayout& legend = graph.lastLegendTable();
        ASSERT_GT(legend.rowPitch, 0) << c.name;
        const TGraphRect& t = legend.table;
        const bool upper = c.corner == TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT ||
                           c.corner == TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
        const bool right = c.corner == TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT ||
                           c.corner == TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
        // The table has to stay 6 pixels from both sides of its corner. The room must therefore
        // come from a wider axis range and not from moving the table.
        EXPECT_EQ(upper ? t.top - f.top : f.bottom - t.bottom, 6) << c.name;
        EXPECT_EQ(right ? f.right - t.right : t.left - f.left, 6) << c.name;
        QCPAxis* x = graph.plot()->xAxis;
        QCPAxis* y = graph.plot()->yAxis;
        int under = 0;
        for (const auto& p : points) {
            const double px = x->coordToPixel(p.x), py = y->coordToPixel(p.y);
            EXPECT_TRUE(px - 3 >= f.left && px + 3 <= f.right && py - 3 >= f.top && py + 3 <= f.bottom)
                << c.name << " " << p.x;
            // Two rectangles overlap when they do so in both directions; the mark counts with its
            // reach of 3 pixels, and touching edges count too. The condition covers the whole
            // chain, so a point adds either 1 or 0.
            under += px + 3 >= t.left && px - 3 <= t.right && py + 3 >= t.top && py - 3 <= t.bottom ? 1 : 0;
        }
        EXPECT_EQ(under, 0) << c.name;
        test::saveScreenshot(graph.plot()->grab().toImage(), QString("compare_legend_room_") +
                                                                 (upper ? "upper_" : "lower_") +
                                                                 (right ? "right" : "left"));
    }
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// The logic is there from the start; the graph and the controls come with
// the first show or the first call that needs them, and show what the logic
// holds by then.
TEST(CompareLateWidgets, TheGraphAndControlsWaitForTheFirstShowOrAFirstNeed)
{
    struct Case {
        const char* name;
        std::function<void(TCompareGraphForm&)> call;
    } cases[] = {
        {"a curve added to the logic", [](TCompareGraphForm& f) { addSection(f.logic(), 500, 6); }},
        {"a curve kind shown", [](TCompareGraphForm& f) { f.logic().showCurveKind(9, 2, "von Mises"); }},
        {"the axis caption asked", [](TCompareGraphForm& f) { f.logic().getGraphLeftAxisCaption(); }},
        {"a redraw", [](TCompareGraphForm& f) { f.changeGraphs(); }},
        {"a layout", [](TCompareGraphForm& f) { f.setCLDesign(); }},
        {"a control asked", [](TCompareGraphForm& f) { f.checkBox("xCheckBox"); }},
        {"the first show", [](TCompareGraphForm& f) { f.show(); }},
    };
    for (const auto& c : cases) {
        // A form is needed for each case, since widgets once made stay and would hide whether the
        // next call makes them.
        TCompareGraphForm form;
        // Calls that need no widgets leave them unmade.
        form.logic().setProjectFileName("/projects/hertz.ini");
        form.setFontSize(9);
        form.setManageGraphsProc([] {});
        EXPECT_FALSE(form.isBuilt()) << c.name;
        // Looks into the Qt object tree as well, so the form's own isBuilt answer is not the sole
        // evidence.
        EXPECT_EQ(form.findChild<QCustomPlot*>(), nullptr) << c.name;
        EXPECT_EQ(form.findChild<QCheckBox*>(), nullptr) << c.name;
        c.call(form);
        EXPECT_TRUE(form.isBuilt()) << c.name;
        // Exactly one plot: a call that needs the widgets in several places must not build them
        // twice.
        EXPECT_EQ(form.findChildren<QCustomPlot*>().size(), 1u) << c.name;
    }
}

TEST(CompareLateWidgets, MadeAtTheFirstShowTheyShowTheLogicsFiltersAndLookAsIfMadeBefore)
{
    // Both forms hold two curves and the same filters; one makes its widgets
    // for the first curve, the other only when it is first shown.
    TCompareGraphForm early, late;
    // Both forms get the same size before either has widgets, as their geometry and images are
    // compared at the end.
    for (TCompareGraphForm* f : {&early, &late})
        f->resize(820, 600);
    // This first curve makes the widgets of the early form, so its filters below are set through
    // controls that already exist.
    addSection(early.logic(), 500, 6);
    addSection(early.logic(), 2, 9);
    ASSERT_TRUE(early.isBuilt());
    early.logic().showCurveKind(0, 1, "σxx");
    // The other logic gets the same filters straight, without the form.
    TCompareFilterState& f = late.logic().filters();
    f.all = false;
    f.selectOne = true;
    f.selectedComponent = 0;
    f.selectedComponentText = "σxx";
    // The x flag keeps its default of true, which matches the direction 1 given to showCurveKind
    // for the other form.
    f.y = f.z = false;
    ASSERT_FALSE(late.isBuilt());
    late.show();
    ASSERT_TRUE(late.isBuilt());
    EXPECT_TRUE(late.radioButton("selectRadioButton")->isChecked());
    EXPECT_FALSE(late.radioButton("allRadioButton")->isChecked());
    EXPECT_EQ(late.componentList()->currentIndex(), 0);
    EXPECT_FALSE(late.checkBox("yCheckBox")->isChecked());
    EXPECT_TRUE(late.checkBox("xCheckBox")->isChecked());
    // The same curves, added after that show.
    addSection(late.logic(), 500, 6);
    addSection(late.logic(), 2, 9);
    late.changeGraphs();
    early.show();
    // Lets pending layout and paint events run, so that both forms have settled before they are
    // compared.
    QApplication::processEvents();
    EXPECT_EQ(late.graph().getLineCount(), 2);
    EXPECT_EQ(late.graph().getLeftAxisCaption(), early.graph().getLeftAxisCaption());
    // Made while shown, they are laid out and shown as if made before.
    EXPECT_TRUE(late.graph().plot()->isVisible());
    EXPECT_TRUE(late.manageButton()->isVisible());
    EXPECT_EQ(late.graph().plot()->geometry(), early.graph().plot()->geometry());
    // Compares pixel by pixel, so the two forms must agree in size, curves, filters and captions
    // alike.
    EXPECT_EQ(late.grab().toImage(), early.grab().toImage());
}

TEST(CompareLayouts, EachLayoutShowsItsOwnChoices)
{
    struct Case {
        const char* name;
        std::function<void(TCompareGraphForm&)> apply;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {"critical load",
         [](TCompareGraphForm& f) { f.setCLDesign(); },
         {"loadRadioButton", "stressRadioButton", "allRadioButton"},
         {"xCheckBox", "yCheckBox", "zCheckBox", "selectRadioButton", "energyRadioButton",
          "displacementRadioButton"}},
        {"wear",
         [](TCompareGraphForm& f) { f.setGlimvarDesign(); },
         {"wdRadioButton", "zrRadioButton", "stressRadioButton"},
         {"loadRadioButton", "xCheckBox", "noUnitRadioButton"}},
        {"optimum",
         [](TCompareGraphForm& f) { f.setCritLoadOptimumDesign(); },
         {"nyRadioButton", "emodRadioButton", "radiusRadioButton", "critOptResults", "critOptMatStressedCB"},
         {"allRadioButton", "stressRadioButton", "xCheckBox", "depthCheckBox"}},
    };
    for (const auto& c : cases) {
        TCompareGraphForm form;
        c.apply(form);
        // The form has to be shown before the checks, because Qt reports a child as visible only
        // while its parents are visible too.
        form.show();
        for (const char* n : c.shown) {
            // A name that is no radio button gives null here and is then looked up among the check
            // boxes. The cast gives both branches a common pointer type.
            QWidget* w = form.radioButton(n) ? static_cast<QWidget*>(form.radioButton(n)) : form.checkBox(n);
            ASSERT_NE(w, nullptr) << n;
            EXPECT_TRUE(w->isVisible()) << c.name << " " << n;
        }
        for (const char* n : c.hidden) {
            QWidget* w = form.radioButton(n) ? static_cast<QWidget*>(form.radioButton(n)) : form.checkBox(n);
            // A control hidden by the layout must still exist; the check also stops a misspelt
            // name from passing as hidden or being called through null.
            ASSERT_NE(w, nullptr) << n;
            EXPECT_FALSE(w->isVisible()) << c.name << " " << n;
        }
    }
    TCompareGraphForm optimum;
    optimum.setCritLoadOptimumDesign();
    EXPECT_FALSE(optimum.legend().drawLegend());
    EXPECT_TRUE(optimum.radioButton("nyRadioButton")->isChecked());
    optimum.selectValue(109);
    EXPECT_TRUE(optimum.radioButton("thicknessRadioButton")->isChecked());
    optimum.selectValue(111);
    EXPECT_TRUE(optimum.radioButton("thicknessRadioButton")->isChecked());
    // The bottom caption follows the checked optimum quantity.
    optimum.changeGraphs();
    // No curve has been added to this form, so the checked button is what decides the caption. The
    // blank before the m belongs to the expected text.
    EXPECT_EQ(optimum.graph().getBottomAxisCaption(), "Thickness ( m)");
}

} // namespace
} // namespace lamivex

#include "core/base/CommandLine.h"
#include "views/graphs/qt/CompareCustomizeDialog.h"

#include <QLineEdit>

namespace lamivex {
namespace {

TEST(CompareCustomize, OkStylesTheNewCurveAndCancelRemovesIt)
{
    TCompareGraphForm form;
    TCompareCustomizeDialog dialog;
    PGraphListItem first = addSection(form.logic(), 500, 6);
    dialog.setSelectedGraph(&form.logic(), first, false);
    dialog.descriptionEdit()->setText("coating A");
    ASSERT_TRUE(dialog.okPressed());
    EXPECT_EQ(form.logic().getGraphLegend(first), "coating A");
    EXPECT_EQ(form.logic().getGraphLineColor(first), standardLineColors[0]);
    // OK has moved the dialog on to the next colour, so the list already stands at the one the
    // following curve will get.
    EXPECT_EQ(dialog.lineColorList()->currentIndex(), 1);

    PGraphListItem second = addSection(form.logic(), 2, 9);
    // The line number is kept because Cancel takes the item out of the list, while the graph is
    // asked about the line afterwards.
    const int idx = second->graphIdx;
    dialog.setSelectedGraph(&form.logic(), second, false);
    dialog.cancelPressed();
    EXPECT_EQ(form.logic().getGraphList().getGraphCount(), 1);
    EXPECT_FALSE(form.graph().getLineActivity(idx));
    // OK with nothing selected styles nothing.
    EXPECT_FALSE(dialog.okPressed());

    // In test mode the dialog does not wait; the OK procedure runs.
    setCommandLineParams(std::vector<std::string>{"testmode"});
    PGraphListItem third = addSection(form.logic(), 3, 9);
    dialog.setSelectedGraph(&form.logic(), third, false);
    bool okRan = false;
    dialog.showPageModal([&] { okRan = true; }, [] {});
    // The parameters are set through a free function and reach beyond this dialog, so they are
    // emptied again right after the call to keep test mode out of what follows.
    setCommandLineParams(std::vector<std::string>{});
    EXPECT_TRUE(okRan);
    // The third curve gets the second colour: the cancelled curve and the OK without a selection
    // did not use one up.
    EXPECT_EQ(form.logic().getGraphLineColor(third), standardLineColors[1]);

    dialog.show();
    const QImage img = test::grabScreenshot(dialog, "compare_customize_dialog");
    EXPECT_GT(test::distinctColours(img), 8);
    EXPECT_GT(img.width(), 200);
}

} // namespace
} // namespace lamivex

// The cross sections of the field plot page on the loaded Hertz example:
// a click on the plot fills both graphs, the marks stand at the four edges,
// the axis section matches the closed form, and the buttons hand a curve to
// the compare graph.

#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/UserZoom.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

#include <cmath>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// The Hertz example (41 x 1 x 21 points, xz plane) loaded into a shown page.
class HertzPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto modules = std::make_shared<TActiveModuleHandler>();
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        initPublicValues(2);
        createPublicAniList();
        flow = std::make_unique<TFlowControlBasic>(modules, false);
        const fs::path data = tmp.path() / "data";
        fs::create_directories(data);
        examples::TExampleSetup setup;
        setup.grid = {41, 1, 21};
        setup.steps = 1;
        contact = std::make_unique<examples::THertzContact>(setup.contact);
        const fs::path project = tmp.path() / "hertz.qvp";
        examples::writeHertzProject(project, setup);

        page.resize(960, 638);
        page.show();
        TProjectLoadContext c;
        c.pages =
            std::make_shared<FieldPlotLoadPages>(page, [this] { return static_cast<IQVField*>(&field); });
        c.flowControl = flow.get();
        c.field = &field;
        c.dataFolder = data.string();
        c.isModuleUsed = [](int) { return false; };
        c.isStartUpFinished = [] { return true; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        TProjectLoader loader(c);
        ASSERT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));
        ASSERT_TRUE(page.logic().fieldWasSet());
        ASSERT_TRUE(page.logic().options().xz);
        // The regular view unless a test asks for the deformed body.
        page.logic().deformedBodyClicked(false, true);
    }
    void TearDown() override { setActiveCompareGraph(nullptr); }

    CrossSectionPanel& sections() { return *page.crossSections(); }
    QPoint imageCentre() { return sections().imageRect().center(); }
    void clickCentre(Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(page.plotView(), b, {}, imageCentre());
    }

    test::TempDir tmp;
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    std::unique_ptr<TFlowControlBasic> flow;
    std::unique_ptr<examples::THertzContact> contact;
    TQVFieldWithFileAcces field;
    GraphComplete page;
};

TEST_F(HertzPage, AClickAtTheCentreFillsBothGraphsAndSetsTheMarks)
{
    clickCentre();
    TQCPLineGraph& upper = sections().upperGraph();
    TQCPLineGraph& lower = sections().lowerGraph();
    EXPECT_EQ(upper.getLinePointCount(CrossSectionPanel::kCurveLine), 41);
    EXPECT_EQ(lower.getLinePointCount(CrossSectionPanel::kCurveLine), 21);
    EXPECT_EQ(upper.getLinePointCount(CrossSectionPanel::kMarkerLine), 1);
    EXPECT_EQ(lower.getLinePointCount(CrossSectionPanel::kMarkerLine), 1);
    // The vertical line runs through x = 0, the middle grid column.
    EXPECT_EQ(sections().lowerPanel()->title().toStdString(),
              "cross section through: x=0" + std::string(1, getDecimalSeparator()) + "000 \xC2\xB5m");
    EXPECT_TRUE(sections().upperPanel()->title().startsWith("cross section through: z="));
    EXPECT_TRUE(sections().xLabel()->text().startsWith("x = "));
    EXPECT_TRUE(sections().yLabel()->text().startsWith("z = "));
    EXPECT_TRUE(sections().val1Label()->text().startsWith("val = "));
    EXPECT_EQ(page.getSelectedPosXIndex(), 21);
    EXPECT_EQ(page.getSelectedPosYIndex(), 1);

    QCoreApplication::processEvents(); // the graphs' queued replots
    const QImage shot = test::grabScreenshot(page, "fieldplot_cross_sections_centre");
    // The four red marks just outside the plot's edges, pointing at the centre.
    const QRect img = sections().imageRect();
    const QPoint off = page.plotView()->mapTo(&page, QPoint(0, 0));
    const QPoint c = imageCentre() + off;
    const auto red = [](QColor q) { return q.red() > 200 && q.green() < 60 && q.blue() < 60; };
    const QRect top(c.x() - 5, img.top() + off.y() - 8, 10, 8),
        bottom(c.x() - 5, img.bottom() + 1 + off.y(), 10, 8);
    const QRect left(img.left() + off.x() - 8, c.y() - 5, 8, 10),
        right(img.right() + 1 + off.x(), c.y() - 5, 8, 10);
    for (const QRect& r : {top, bottom, left, right})
        EXPECT_EQ(test::countPixels(shot, red, r), 80) << r.x() << "," << r.y();
    // Two curves in the left graphs: their blue points are drawn.
    const auto blue = [](QColor q) { return q.blue() > 150 && q.red() < 80 && q.green() < 80; };
    for (TQCPLineGraph* g : {&upper, &lower}) {
        const QRect area(g->plot()->mapTo(&page, QPoint(0, 0)), g->plot()->size());
        EXPECT_GT(test::countPixels(shot, blue, area), 30);
    }
}

// "save the curve" writes the section's curve line as a text table (the
// axis captions, then one point a line); a cancelled dialog writes nothing.
TEST_F(HertzPage, SaveCurveButtonsWriteTheirSectionAsText)
{
    clickCentre();
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper);
        TQCPLineGraph& g = upper ? sections().upperGraph() : sections().lowerGraph();
        const fs::path file = tmp / (upper ? "upper.txt" : "lower.txt");
        std::string chosen;
        sections().setCurveFileChooser([&] { return chosen; });
        QTest::mouseClick(upper ? sections().saveUpperButton() : sections().saveLowerButton(),
                          Qt::LeftButton);
        EXPECT_FALSE(fs::exists(file));
        chosen = file.string();
        QTest::mouseClick(upper ? sections().saveUpperButton() : sections().saveLowerButton(),
                          Qt::LeftButton);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(test::readFileBytes(file), g.lineFileText(CrossSectionPanel::kCurveLine));
        std::ifstream in(file);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        EXPECT_EQ(lines, 1 + g.getLinePointCount(CrossSectionPanel::kCurveLine));
    }
}

// Moving the pointer over the picture sets the plot's hint to the
// coordinates under it; outside the picture there is none.
TEST_F(HertzPage, ThePointerReadOutNamesTheCoordinatesUnderThePointer)
{
    const QRect image = sections().imageRect();
    const struct {
        QPoint at;
        std::string x, z; // lines of the hint
    } cases[] = {
        // The centre column is x = 0; the top row the surface z = 0.
        {QPoint(image.center().x(), image.top()), "x: 0 \xC2\xB5m", "z: 0 \xC2\xB5m"},
        {QPoint(image.left(), image.top()), "x: -1" + std::string(1, getDecimalSeparator()) + "46 \xC2\xB5m",
         "z: 0 \xC2\xB5m"},
    };
    for (const auto& c : cases) {
        QTest::mouseMove(page.plotView(), c.at);
        const std::string hint = page.plotView()->toolTip().toStdString();
        EXPECT_EQ(hint, page.pointerReadOutAt(c.at));
        EXPECT_NE(hint.find(c.x), std::string::npos) << hint;
        EXPECT_NE(hint.find(c.z), std::string::npos) << hint;
        EXPECT_NE(hint.find("y: "), std::string::npos) << hint;
    }
    EXPECT_EQ(page.pointerReadOutAt(image.bottomRight() + QPoint(5, 5)), "");
}

TEST_F(HertzPage, TheSectionThroughTheAxisMatchesTheClosedForm)
{
    page.changeFieldValue(2); // sigma zz
    clickCentre();
    const TCrossSectionResult& r = sections().lastResult();
    ASSERT_EQ(r.lower.size(), 21u);
    const double a = contact->contactRadius(), p0 = contact->maxPressure();
    // Units of the curve: positions in 10^(leftExp + 6) µm, values times 10^uExp.
    const TFieldPlotState s = page.logic().plotState();
    const TAxisExponents e = computeAxisExponents(*s.field, s.plane, 0);
    TFieldPlotState sized = s;
    sized.imageWidth = sections().imageRect().width();
    sized.imageHeight = sections().imageRect().height();
    const int uExp = computePlotValues(sized).exponent.uExp;
    double worst = 0;
    for (const auto& [pos, value] : r.lower) {
        const double z = pos / std::pow(10.0, -e.leftExp - 6);
        const double sigma = value / std::pow(10.0, uExp);
        worst = std::max(worst, std::fabs(sigma - (-p0 / (1 + z * z / (a * a)))));
    }
    // The grid points lie on the axis; only the stored precision is lost.
    EXPECT_LT(worst, 1e-5 * p0);
    EXPECT_NEAR(r.lower.front().second / std::pow(10.0, uExp), -p0, 1e-5 * p0);
}

TEST_F(HertzPage, ClicksOutsideThePictureAndHiddenMarksLeaveNothing)
{
    QTest::mouseClick(page.plotView(), Qt::LeftButton, {}, sections().imageRect().topLeft() - QPoint(3, 3));
    EXPECT_EQ(sections().upperGraph().getLinePointCount(CrossSectionPanel::kCurveLine), 0);
    EXPECT_EQ(sections().logic().selectedPixel(), std::make_pair(-1, -1));
}

TEST_F(HertzPage, ARightClickSectionsAndOpensThePopupAtThePoint)
{
    QPoint popup;
    sections().setPopupHandler([&](QPoint p) { popup = p; });
    clickCentre(Qt::RightButton);
    EXPECT_EQ(sections().upperGraph().getLinePointCount(CrossSectionPanel::kCurveLine), 41);
    EXPECT_EQ(popup, page.plotView()->mapToGlobal(imageCentre()));
}

TEST_F(HertzPage, ANewComponentAndARedrawKeepTheSectionAtTheSelectedPoint)
{
    clickCentre();
    const auto before = sections().logic().selectedPixel();
    page.changeFieldValue(2);
    EXPECT_EQ(sections().logic().selectedPixel(), before);
    EXPECT_EQ(sections().lowerGraph().getLinePointCount(CrossSectionPanel::kCurveLine), 21);
    page.fillConfig();
    EXPECT_EQ(sections().logic().selectedPixel(), std::make_pair(-1, -1));
}

TEST_F(HertzPage, AddToCompareHandsTheCurveWithItsExponentsToTheCompareGraph)
{
    TQCPLineGraph graph;
    TCompareGraphLogic compare(graph);
    setActiveCompareGraph(&compare);
    // The customize dialog does not wait in test mode.
    setCommandLineParams(std::vector<std::string>{"testmode"});
    sections().addUpperButton()->click(); // empty curve: nothing
    EXPECT_EQ(compare.getGraphList().getGraphCount(), 0);
    clickCentre();
    // The compare graph shows the added kind of curve, named after its
    // component and direction.
    const std::string name =
        page.logic().plotState().field->getComponentNames().at(page.logic().options().componentIndex);
    sections().addUpperButton()->click();
    EXPECT_EQ(graph.getLeftAxisCaption().rfind(name + " (", 0), 0u) << graph.getLeftAxisCaption();
    EXPECT_EQ(graph.getLeftAxisCaption().substr(graph.getLeftAxisCaption().size() - 3), "Pa)");
    EXPECT_EQ(graph.getBottomAxisCaption().rfind("x (", 0), 0u) << graph.getBottomAxisCaption();
    sections().addLowerButton()->click();
    EXPECT_EQ(graph.getBottomAxisCaption().rfind("z (", 0), 0u) << graph.getBottomAxisCaption();
    ASSERT_EQ(compare.getGraphList().getGraphCount(), 2);
    const TGraphListItem* upper = compare.getGraphList().getStartGraph();
    const TGraphListItem* lower = upper->next;
    EXPECT_EQ(upper->axis, 1);
    EXPECT_EQ(lower->axis, 3);
    EXPECT_EQ(upper->graph->getPointCount(), 41);
    EXPECT_EQ(lower->graph->getPointCount(), 21);
    EXPECT_EQ(upper->valueindex, page.logic().options().componentIndex);
    const TFieldPlotState s = page.logic().plotState();
    const TAxisExponents e = computeAxisExponents(*s.field, s.plane, 0);
    EXPECT_EQ(upper->rExp, e.bottomExp);
    EXPECT_EQ(lower->rExp, e.leftExp);
    setCommandLineParams(std::vector<std::string>{});
}

TEST_F(HertzPage, TheDeformedBodyTakesTheSectionsAlongItsGridAndDrawsItsLinesInsteadOfMarks)
{
    page.logic().deformedBodyClicked(true, true);
    ASSERT_TRUE(page.deformedPictureShown());
    clickCentre();
    const TCrossSectionResult& r = sections().lastResult();
    EXPECT_EQ(r.upper.size(), std::size_t(field.getXCount()));
    EXPECT_EQ(r.lower.size(), std::size_t(field.getZCount()));
    ASSERT_TRUE(r.upperMarker && r.lowerMarker);
    EXPECT_GE(sections().logic().clickPoint().i, 0);
    EXPECT_GE(sections().logic().lastClickXIndex(), 0);
    // The body is symmetric: the vertical section runs close to x = 0.
    EXPECT_NEAR(r.upperMarker->first, 0.0, 0.15);

    const QImage shot = test::grabScreenshot(*page.plotView(), "fieldplot_cross_sections_deformed");
    const QRect img = sections().imageRect();
    const QPoint c = imageCentre();
    const auto red = [](QColor q) { return q.red() > 200 && q.green() < 60 && q.blue() < 60; };
    EXPECT_EQ(test::countPixels(shot, red, QRect(c.x() - 5, img.top() - 8, 10, 8)), 0);
    // The deformed grid line through the click runs across the body in black.
    const auto dark = [](QColor q) { return q.red() < 40 && q.green() < 40 && q.blue() < 40; };
    EXPECT_GT(test::countPixels(shot, dark, QRect(img.left(), c.y() - 2, img.width(), 5)), img.width() / 2);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// "zoom in" with the chosen lists shows the sub-range: the picture is drawn
// anew from it and the read-out at the left edge names the first zoomed
// column; a start not below its end changes nothing; "zoom out" restores.
TEST_F(HertzPage, TheZoomOptionsShowTheChosenSubRangeOnThePlot)
{
    IQVField* whole = page.logic().getStressField();
    ASSERT_EQ(page.userZoomBox(0)->count(), 41);
    ASSERT_EQ(page.userZoomBox(4)->count(), 21);
    EXPECT_EQ(page.userZoomBox(1)->currentIndex(), 40);
    const QRect image = sections().imageRect();
    const QPoint leftTop = image.topLeft();
    const std::string plainHint = page.pointerReadOutAt(leftTop);

    page.userZoomBox(0)->setCurrentIndex(10);
    page.userZoomBox(1)->setCurrentIndex(30);
    page.userZoomBox(4)->setCurrentIndex(2);
    page.userZoomBox(5)->setCurrentIndex(12);
    const int draws = page.drawCount();
    QTest::mouseClick(page.takeZoomButton(), Qt::LeftButton);
    ASSERT_TRUE(page.userZoomMode());
    IQVField* zoomed = page.logic().getStressField();
    ASSERT_NE(zoomed, whole);
    EXPECT_EQ(zoomed->getXCount(), 21);
    EXPECT_EQ(zoomed->getZCount(), 11);
    EXPECT_GT(page.drawCount(), draws);
    const std::string hint = page.pointerReadOutAt(leftTop);
    EXPECT_NE(hint, plainHint);
    EXPECT_EQ(hint.substr(0, hint.find('\n')), coordinateLine("x: ", whole->getXValue(10)));
    EXPECT_NE(hint.find(coordinateLine("z: ", whole->getZValue(2))), std::string::npos) << hint;

    // z start not below z end: the zoom stays as it was.
    page.userZoomBox(4)->setCurrentIndex(5);
    page.userZoomBox(5)->setCurrentIndex(5);
    QTest::mouseClick(page.takeZoomButton(), Qt::LeftButton);
    EXPECT_EQ(page.logic().getStressField(), zoomed);
    EXPECT_EQ(zoomed->getZCount(), 11);

    // The zoomed plot and the zoom options.
    test::grabScreenshot(page, "field_plot_user_zoom");
    test::grabScreenshot(*page.zoomBox(), "field_plot_zoom_options");
    QTest::mouseClick(page.endUserZoomButton(), Qt::LeftButton);
    EXPECT_FALSE(page.userZoomMode());
    EXPECT_EQ(page.logic().getStressField(), whole);
    EXPECT_EQ(page.pointerReadOutAt(leftTop), plainHint);
}

// The depth zoom: a drag on the overlay picks two depths (deeper first when
// dragged upwards) and draws the red rectangle; the plot behind gets no click.
TEST_F(HertzPage, ADragOnTheZoomOverlayPicksADepthRange)
{
    EXPECT_FALSE(page.zoomOverlay()->isVisible());
    page.enableZoomMode(true);
    ASSERT_TRUE(page.zoomOverlay()->isVisible());
    const QRect image = sections().imageRect();
    const QPoint down = image.topLeft() + QPoint(20, image.height() / 2);
    const QPoint up = image.topLeft() + QPoint(20, image.height() / 4);
    QTest::mousePress(page.zoomOverlay(), Qt::LeftButton, {}, down);
    EXPECT_TRUE(page.zoomCaptionLabel()->text().startsWith("zoom start: "));
    QMouseEvent move(QEvent::MouseMove, QPointF(up), page.zoomOverlay()->mapToGlobal(QPointF(up)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.zoomOverlay(), &move);
    QTest::mouseRelease(page.zoomOverlay(), Qt::LeftButton, {}, up);
    EXPECT_TRUE(page.zoomCaptionLabel()->text().startsWith("zoom end: "));
    ASSERT_TRUE(page.wasZoomed());
    EXPECT_GT(page.zoomStart(), page.zoomEnd());
    IQVField* f = page.logic().getStressField();
    const double depthOf = (f->getZEnd() - f->getZStart()) / (image.height() - 1);
    EXPECT_NEAR(page.zoomStart(), f->getZStart() + depthOf * (image.height() / 2), 1e-9);
    EXPECT_NEAR(page.zoomEnd(), f->getZStart() + depthOf * (image.height() / 4), 1e-9);
    EXPECT_EQ(sections().lastResult().computed, false); // no cross section was taken

    // The red rectangle spans the two rows.
    const QImage shot = page.zoomOverlay()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(image.left() + image.width() / 2, up.y()), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(image.left() + 1, (up.y() + down.y()) / 2), QColor(Qt::red));
    test::grabScreenshot(page, "field_plot_depth_zoom");

    page.enableZoomMode(false);
    EXPECT_FALSE(page.wasZoomed());
}

// In the deformed view the read-out spans the extents of the deformed
// picture: the left edge is the leftmost deformed position, the bottom row
// the deepest one.
TEST_F(HertzPage, TheDeformedReadOutSpansTheDeformedExtents)
{
    page.logic().deformedBodyClicked(true, true);
    ASSERT_TRUE(page.deformedPictureShown());
    ASSERT_TRUE(sections().deformedView().has_value());
    const TDeformedSectionView& d = *sections().deformedView();
    IQVField* f = page.logic().getStressField();
    const QRect image = sections().imageRect();
    const int H = image.height();
    double row = H - 1;
    if (d.indenterDrawn)
        row = rowBelowIndenter(row, H, page.logic().plotState().indenterPartFactor);
    const double z = d.minDeformedY + (d.maxDeformedY - d.minDeformedY) / (H - 1) * row;
    const double x = std::min(f->getXStart(), f->getXStart() + d.minDefX);
    const std::string hint = page.pointerReadOutAt(image.bottomLeft());
    EXPECT_EQ(hint.substr(0, hint.find('\n')), coordinateLine("x: ", x));
    EXPECT_EQ(hint.substr(hint.rfind('\r') + 1), coordinateLine("z: ", z));
    // Not the plain grid's bottom row.
    EXPECT_NE(hint.substr(hint.rfind('\r') + 1), coordinateLine("z: ", f->getZEnd())) << hint;
    test::grabScreenshot(page, "field_plot_deformed_readout");
}

} // namespace
} // namespace lamivex
namespace lamivex {
namespace {

// A click names one position: the panel caption gives the number that the
// read-out beside the graph (and the exported head line) gives, in the
// regular and in the deformed view, where the body's top has sunk.
TEST_F(HertzPage, CaptionsAndReadOutsNameOnePosition)
{
    const auto number = [](const QString& aText, const QString& aAfter) {
        const QString rest = aText.mid(aText.indexOf(aAfter) + aAfter.size());
        return rest.left(rest.indexOf(' ')).toStdString();
    };
    for (bool deformed : {false, true}) {
        page.logic().deformedBodyClicked(deformed, true);
        ASSERT_EQ(page.deformedPictureShown(), deformed);
        const QRect img = sections().imageRect();
        for (int k = 1; k < 7; ++k) {
            const QPoint at(img.left() + img.width() * k / 7, img.top() + img.height() * k / 7);
            QTest::mouseClick(page.plotView(), Qt::LeftButton, {}, at);
            const std::string where = std::to_string(deformed) + "/" + std::to_string(k);
            ASSERT_TRUE(sections().yLabel()->text().endsWith(" \xC2\xB5m")) << where;
            EXPECT_EQ(number(sections().upperPanel()->title(), "z="),
                      number(sections().yLabel()->text(), "z = "))
                << where;
            EXPECT_EQ(number(sections().lowerPanel()->title(), "x="),
                      number(sections().xLabel()->text(), "x = "))
                << where;
        }
    }
    QCoreApplication::processEvents(); // the graphs' queued replots
    test::grabScreenshot(page, "fieldplot_deformed_section_captions");
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// Two plots of a multi-plot view, each the other's receiver: a zoom on one
// zooms the other to the same sub-range, and "zoom out" ends both.
TEST_F(HertzPage, AZoomReachesTheSiblingPlotOfAMultiPlotView)
{
    GraphComplete sibling;
    sibling.resize(960, 638);
    sibling.show();
    TQVFieldWithFileAcces siblingField;
    TProjectLoadContext c;
    c.pages = std::make_shared<FieldPlotLoadPages>(
        sibling, [&siblingField] { return static_cast<IQVField*>(&siblingField); });
    c.flowControl = flow.get();
    c.field = &siblingField;
    c.dataFolder = (tmp.path() / "data").string();
    c.isModuleUsed = [](int) { return false; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    ASSERT_TRUE(TProjectLoader(c).loadProjectWithName((tmp.path() / "hertz.qvp").string(), nullptr, false));
    page.setMultiAnimationParent(sibling.asReceiver());
    sibling.setMultiAnimationParent(page.asReceiver());

    page.userZoomBox(0)->setCurrentIndex(10);
    page.userZoomBox(1)->setCurrentIndex(30);
    page.userZoomBox(4)->setCurrentIndex(2);
    page.userZoomBox(5)->setCurrentIndex(12);
    QTest::mouseClick(page.takeZoomButton(), Qt::LeftButton);
    ASSERT_TRUE(page.userZoomMode());
    ASSERT_TRUE(sibling.userZoomMode());
    IQVField* zoomed = sibling.logic().getStressField();
    EXPECT_EQ(zoomed->getXCount(), 21);
    EXPECT_EQ(zoomed->getZCount(), 11);
    EXPECT_EQ(zoomed->getXStart(), page.logic().getStressField()->getXStart());
    EXPECT_EQ(sibling.userZoomBox(5)->currentIndex(), 12);

    QTest::mouseClick(sibling.endZoomButton(), Qt::LeftButton);
    EXPECT_FALSE(sibling.userZoomMode());
    EXPECT_FALSE(page.userZoomMode());
    EXPECT_EQ(page.logic().getStressField()->getXCount(), 41);
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// After another project's load (its selection cleared, its plot drawn
// anew) the emptied sections name no position of the project before.
TEST_F(HertzPage, ClearedSectionsNameNoFormerPosition)
{
    clickCentre();
    ASSERT_TRUE(sections().upperPanel()->title().startsWith("cross section through: "));
    page.fillConfig();
    page.drawAfterLoad();
    EXPECT_EQ(sections().upperPanel()->title(), "cross section through");
    EXPECT_EQ(sections().lowerPanel()->title(), "cross section through");
}

} // namespace
} // namespace lamivex

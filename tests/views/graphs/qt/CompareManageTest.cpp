/*
 * Checks the table of compare curves and its window on two levels. The first tests drive
 * TCompareManageLogic directly against a compare logic that counts redraws: curves and drawers go
 * in first, createComponents then binds the manager and builds the rows, and edits are checked
 * both in the curve or drawer and in the redraw counter. The later tests build real windows and
 * find their controls by object names that carry the row number. Row numbers count from 1 and run
 * through the curves first and the drawers after them.
 */
#include "app/widgets/qt/Skin.h"
#include "views/graphs/qt/CompareManageForm.h"

#include "support/ScreenshotSupport.h"
#include "views/common/GraphStyles.h"
#include "views/graphs/LineDrawer.h"
#include "views/graphs/qt/CompareGraphForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Counts the redraws of the shown curves.
class CountingCompareLogic : public TCompareGraphLogic {
public:
    using TCompareGraphLogic::TCompareGraphLogic;
    void changeDisplayedGraphs(int aTag) override
    {
        // The call is counted and then passed on, so the curves are still redrawn as they are
        // without the counter.
        ++redraws;
        TCompareGraphLogic::changeDisplayedGraphs(aTag);
    }
    int redraws = 0;
};

// The legend is set after the insertion because its setter needs the item that addGraphToListNew
// returns. Callers keep that item to read later what the manager changed in the curve.
PGraphListItem addCurve(TCompareGraphLogic& aLogic, const std::string& aLegend)
{
    TQVCompareLine l;
    l.setValues({{0, 1}, {1, 2}, {2, 1.5}});
    PGraphListItem it = aLogic.getGraphList().addGraphToListNew(l, 6, -6, 1, 9);
    aLogic.setGraphLegend(it, aLegend);
    return it;
}

// The four style numbers differ from each other, so a row that mixed up two of them would fail.
// The result is shared: a test can keep its own pointer and still read the drawer once the list
// has dropped it.
std::shared_ptr<TLineGraphDrawer> makeDrawer(const std::string& aName)
{
    auto d = std::make_shared<TLineGraphDrawer>();
    d->setName(aName);
    TLineGraphStyle st;
    st.lineColorIndex = 5;
    st.pointColorIndex = 3;
    st.pointKind = 2;
    st.lineWidth = 4;
    d->setStyle(st);
    return d;
}

// The order of the members matters. The logic is built on the graph, so the graph must come first
// and go last; the manager is bound to the logic by pointer and is destroyed before it.
struct ManageFixture : ::testing::Test {
    TQCPLineGraph graph;
    CountingCompareLogic logic{graph};
    TCompareManageLogic manage;
};

TEST_F(ManageFixture, RowsListItemsThenDrawersWithTheirStyles)
{
    PGraphListItem a = addCurve(logic, "first");
    addCurve(logic, "");
    // With no matching entry in the colour table the row falls back to entry 0, as the first
    // expected row shows.
    logic.setGraphLineColor(a, 0x123456); // not a standard colour
    logic.setGraphPointColor(a, standardLineColors[7]);
    logic.setGraphPointKind(a, TQVPointKind::QVPK_TRIANGLE);
    logic.setGraphLineWidth(a, 3);
    logic.addDrawer(makeDrawer("drawer"));
    manage.createComponents(&logic);

    struct Expected {
        int top;
        bool drawer;
        const char* description;
        int lineColor, pointColor, pointForm, width;
    };
    // Rows stand 30 pixels apart from 6 on: 6, 36, 66. The first curve's point colour
    // standardLineColors[7] comes back as entry 7, and the untouched second curve gives entry 0
    // three times, width 1 and a blank for its empty legend. The drawer's row shows the numbers of
    // its style as they are.
    const Expected rows[] = {
        {6, false, "first", 0, 7, 6, 3},
        {36, false, " ", 0, 0, 0, 1},
        {66, true, "drawer", 5, 3, 2, 4},
    };
    // A wrong count must end the test here, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(manage.rows().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const TCompareManageRow& r = manage.rows()[i];
        EXPECT_EQ(r.number, static_cast<int>(i) + 1);
        EXPECT_EQ(r.top, rows[i].top);
        EXPECT_EQ(r.drawer, rows[i].drawer);
        EXPECT_EQ(r.description, rows[i].description);
        EXPECT_EQ(r.lineColorEntry, rows[i].lineColor);
        EXPECT_EQ(r.pointColorEntry, rows[i].pointColor);
        EXPECT_EQ(r.pointFormEntry, rows[i].pointForm);
        EXPECT_EQ(r.lineWidth, rows[i].width);
        // The first number in the name is the count of removals so far, the second the row number,
        // so fresh rows run from removeButton0_1 to removeButton0_3.
        EXPECT_EQ(r.removeButtonName, "removeButton0_" + std::to_string(i + 1));
    }
}

TEST_F(ManageFixture, OperationsReachTheCurvesAndOnlySomeRedraw)
{
    PGraphListItem a = addCurve(logic, "a");
    auto d = makeDrawer("d");
    logic.addDrawer(d);
    manage.createComponents(&logic);

    // Line and point colour: no redraw; the rest redraws.
    struct Op {
        const char* name;
        std::function<bool()> run;
        int redraws;
    };
    // Row 1 is the curve and row 2 the drawer, so row 3 and row 0 do not exist, and colour entry
    // 13 lies outside the table. Such calls must return false and redraw nothing. The operations
    // run in this order on the same two objects, and the checks after the loop read what they
    // leave together.
    const Op ops[] = {
        {"line colour", [&] { return manage.setLineColor(1, 5); }, 0},
        {"point colour", [&] { return manage.setPointColor(1, 8); }, 0},
        {"point form", [&] { return manage.setPointForm(1, 4); }, 1},
        {"width", [&] { return manage.setLineWidth(1, 6); }, 1},
        {"description", [&] { return manage.setDescription(1, "renamed"); }, 1},
        {"inactive", [&] { return manage.setActive(1, false); }, 1},
        {"drawer colour", [&] { return manage.setLineColor(2, 9); }, 0},
        {"drawer form", [&] { return manage.setPointForm(2, 6); }, 1},
        {"drawer name", [&] { return manage.setDescription(2, "dd"); }, 1},
        {"drawer width", [&] { return manage.setLineWidth(2, 7); }, 1},
        {"beyond the lists", [&] { return manage.setPointForm(3, 1); }, 0},
        {"row 0", [&] { return manage.setActive(0, true); }, 0},
        {"entry out of the table", [&] { return manage.setLineColor(1, 13); }, 0},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        const int before = logic.redraws;
        // The refused cases are told apart by their names, so a renamed entry of the table must be
        // renamed here too.
        const bool inRange = std::string(op.name) != "beyond the lists" && std::string(op.name) != "row 0" &&
                             std::string(op.name) != "entry out of the table";
        EXPECT_EQ(op.run(), inRange);
        // Taking the difference keeps redraws from the set-up and from earlier operations out of
        // the count.
        EXPECT_EQ(logic.redraws - before, op.redraws);
    }
    // The colour has reached the curve although setting it redrew nothing, and the refused entry
    // 13 has not replaced entry 5.
    EXPECT_EQ(logic.getGraphLineColor(a), standardLineColors[5]);
    EXPECT_EQ(logic.getGraphPointColor(a), standardLineColors[8]);
    EXPECT_EQ(logic.getGraphPointKind(a), standardPointKinds[4]);
    EXPECT_EQ(logic.getGraphLineWidth(a), 6);
    EXPECT_EQ(logic.getGraphLegend(a), "renamed");
    EXPECT_FALSE(a->active);
    EXPECT_EQ(d->getStyle().lineColorIndex, 9);
    EXPECT_EQ(d->getStyle().pointKind, 6);
    EXPECT_EQ(d->getStyle().lineWidth, 7);
    EXPECT_EQ(d->getName(), "dd");
}

TEST_F(ManageFixture, RemovingCountsAndRenumbersTheRows)
{
    addCurve(logic, "a");
    addCurve(logic, "b");
    auto d = makeDrawer("d");
    logic.addDrawer(d);
    manage.createComponents(&logic);

    // Removing row 1 moves "b" up to row 1. The names are rebuilt with the new count, so its
    // button is removeButton1_1 and no longer removeButton0_2.
    EXPECT_TRUE(manage.remove(1));
    ASSERT_EQ(manage.rows().size(), 2u);
    EXPECT_EQ(manage.rows()[0].removeButtonName, "removeButton1_1");
    EXPECT_EQ(manage.rows()[0].description, "b");
    // This takes "b", the last curve, so the drawer moves up from row 2 to row 1.
    EXPECT_TRUE(manage.remove(1));
    EXPECT_EQ(manage.deleteCount(), 2);
    ASSERT_EQ(manage.rows().size(), 1u);
    EXPECT_EQ(manage.rows()[0].removeButtonName, "removeButton2_1");
    EXPECT_TRUE(manage.rows()[0].drawer);
    EXPECT_EQ(logic.getGraphList().getGraphCount(), 0);

    // The drawer row: switched off and out of the list.
    EXPECT_TRUE(manage.remove(1));
    // The test's own pointer keeps the drawer alive here, after the list has let it go.
    EXPECT_FALSE(d->isActive());
    EXPECT_TRUE(logic.getGraphDrawers().empty());
    // With no row left the removal is refused, and a refused removal does not count: the total
    // stays at 3.
    EXPECT_FALSE(manage.remove(1));
    EXPECT_EQ(manage.deleteCount(), 3);

    // A new binding starts the count again.
    manage.createComponents(&logic);
    EXPECT_EQ(manage.deleteCount(), 0);
}

// Three curves: every row is whole in the window, the colour boxes show
// their entry's number beside its picture and the captions fit their edits.
TEST_F(ManageFixture, RowsAndCaptionsAreShownWhole)
{
    // Two of the legends are equal, so the rows must not be told apart by their text.
    for (const char* legend : {"von Mises stress", "von Mises stress", "normal stress in x-direction"})
        addCurve(logic, legend);
    logic.setGraphLeftAxisCaption("von Mises stress (MPa)");
    TCompareManageForm form;
    form.createComponents(&logic);
    form.show();
    // The layout has to run before the widths below mean anything.
    QApplication::processEvents();
    test::grabScreenshot(form, "compare-manage-three-curves");
    const QWidget* viewport = form.findChild<QScrollArea*>("ItemScrollBox")->viewport();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QString num = QString::number(n);
        for (const QString& name :
             {"LineColorComboBox" + num, "PointColorComboBox" + num, "fillFormComboBox" + num}) {
            const auto* box = form.findChild<QComboBox*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_GE(box->width(), box->sizeHint().width()) << name.toStdString();
        }
        const auto* spin = form.findChild<QSpinBox*>("spinEdit" + num);
        ASSERT_NE(spin, nullptr);
        // The right edge is converted to the viewport's coordinates, because the spin box's own
        // position is relative to its parent.
        const QPoint right = spin->mapTo(viewport, QPoint(spin->width(), 0));
        EXPECT_LE(right.x(), viewport->width());
    }
    const auto* yAxis = form.findChild<QLineEdit*>("YAxisEdit");
    // The edit must be wider than the bare text, as its frame takes part of the width.
    EXPECT_GT(yAxis->width(), yAxis->fontMetrics().horizontalAdvance(yAxis->text()));
    EXPECT_LE(form.width(), 1366);
}

TEST(CompareManageForm, TheManageButtonOpensTheWindowOverTheCompareGraph)
{
    TCompareGraphForm compare;
    PGraphListItem a = addCurve(compare.logic(), "first");
    addCurve(compare.logic(), "second");
    compare.logic().addDrawer(makeDrawer("style drawer"));
    compare.resize(900, 600);
    compare.show();
    compare.logic().setGraphBottomAxisCaption("x (µm)");

    QTest::mouseClick(compare.manageButton(), Qt::LeftButton);
    TCompareManageForm& manager = getCompareGraphManager();
    ASSERT_TRUE(manager.isWindowVisible());
    EXPECT_EQ(manager.windowTitle(), "manage graphs");
    EXPECT_EQ(manager.xAxisEdit()->text(), "x (µm)");
    ASSERT_EQ(manager.logic().rows().size(), 3u);
    auto* des1 = manager.findChild<QLineEdit*>("desEdit1");
    auto* des3 = manager.findChild<QLineEdit*>("desEdit3");
    ASSERT_NE(des1, nullptr);
    ASSERT_NE(des3, nullptr);
    EXPECT_EQ(des1->text(), "first");
    EXPECT_EQ(des3->text(), "style drawer");

    // Controls act on their own row.
    manager.findChild<QComboBox*>("LineColorComboBox1")->setCurrentIndex(5);
    EXPECT_EQ(compare.logic().getGraphLineColor(a), standardLineColors[5]);
    manager.findChild<QSpinBox*>("spinEdit1")->setValue(4);
    EXPECT_EQ(compare.logic().getGraphLineWidth(a), 4);
    manager.yAxisEdit()->setText("stress");
    EXPECT_EQ(compare.graph().getLeftAxisCaption(), "stress");
    manager.findChild<QCheckBox*>("drawGraphCheckBox1")->setChecked(false);
    EXPECT_FALSE(a->active);
    // The item's graphIdx leads to its line in the plot, so this shows that the switch reached the
    // plot as well as the list item.
    EXPECT_FALSE(compare.graph().getLineActivity(a->graphIdx));
    QApplication::processEvents();
    const QImage shot = test::grabScreenshot(manager, "compare-manage-3-rows");
    EXPECT_GT(test::distinctColours(shot), 8);
    // The rows stand on a panel with rounded corners.
    EXPECT_TRUE(hasRoundedCorners(manager.findChild<QWidget*>("Panel")));
    compare.setFontSize(12);
    EXPECT_EQ(compare.font().pointSize(), 12);

    // Remove the first row by its button: the rows are rebuilt under new names.
    auto* remove = manager.findChild<QPushButton*>("removeButton0_1");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    // Gives work queued by the click its turn before the new names are looked up. The edit is
    // searched for again below, since des1 belongs to the rows from before the rebuild.
    QApplication::processEvents();
    EXPECT_EQ(compare.logic().getGraphList().getGraphCount(), 1);
    EXPECT_NE(manager.findChild<QPushButton*>("removeButton1_1"), nullptr);
    EXPECT_EQ(manager.findChild<QLineEdit*>("desEdit1")->text(), "second");

    // A drawer added later rebuilds the rows of the window.
    compare.logic().addDrawer(makeDrawer("later"));
    // One curve is left and there are now two drawers, which makes three rows again.
    EXPECT_EQ(manager.logic().rows().size(), 3u);
    QTest::mouseClick(manager.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(manager.isWindowVisible());
}

} // namespace
} // namespace lamivex

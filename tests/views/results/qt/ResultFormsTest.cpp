/*
 * Tests the line graph form and the value browser on small fields whose values tell their own grid
 * point. The forms get a field by setActualField, then enablexyzbuttons sets up the controls, and
 * the tests compare ranges, table sizes and labels with the grid. The value browser tests also
 * hold it to its late work: no values read while it is hidden, no table made before it is needed,
 * and a sketch on the screen that follows the controls.
 */
#include "core/base/LamivexTypes.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/results/qt/FrameSelectForm.h"
#include "views/results/qt/LineGraphForm.h"
#include "views/results/qt/ValueBrowserForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace lamivex;

namespace {

// nx x ny x nz points over 0..2 um each, 10 steps; component 10 = x + 10 y + 100 z + 1000 step.
std::unique_ptr<TQVField> makeField(int nx, int ny, int nz)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 2, 0, 2, 0, 2, nx, ny, nz));
    f->initField(10);
    // Steps count from 0 and points from 1. While the point numbers stay below 10 each has its own
    // decimal place: point (3, 2, 1) at step 4 holds 3 + 20 + 100 + 4000 = 4123, so a wrong index
    // shows in the number.
    for (int s = 0; s <= 10; ++s)
        for (int x = 1; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y)
                for (int z = 1; z <= nz; ++z)
                    f->setValue(x, y, z, s, 10, x + 10.0 * y + 100.0 * z + 1000.0 * s);
    return f;
}

} // namespace

TEST(LineGraphForm, ShowsTheLineOfTheFrameAndKeepsAllDirectionsOffWhenLoadedSo)
{
    const auto f = makeField(3, 3, 3);
    TLineGraphForm form;
    form.resize(1000, 620);
    form.setActualField(f.get());
    form.enablexyzbuttons();
    // Steps 0 to 10 are eleven frames, and the selector counts them from 1.
    EXPECT_EQ(form.frameSelector()->frameSpinEdit()->maximum(), 11);
    EXPECT_EQ(form.componentBox()->currentIndex(), 9);
    const TQVLineGraph& g = form.graph();
    ASSERT_EQ(g.getLinePointCount(0), 3);
    EXPECT_DOUBLE_EQ(g.getXValue(0, 2), 2.0); // um axis: bottom exponent -6
    // Frame 1 is step 10: 1 + 10 + 100 + 10000 at the first point, shown in the unit's scale.
    const double shown = g.getYValue(0, 0) / 10111.0;
    // The scale of the unit is taken from the first point and has to fit the third, 3 + 10 + 100 +
    // 10000 = 10113. The check therefore holds whichever unit the form picks.
    EXPECT_DOUBLE_EQ(g.getYValue(0, 2), 10113.0 * shown);
    EXPECT_TRUE(form.minLabel()->text().startsWith("min= "));
    form.showReadOut(1.0, 2.5);
    EXPECT_TRUE(form.posLabel()->text().startsWith("x= "));

    form.show();
    QApplication::processEvents();
    test::saveScreenshot(form.grab().toImage(), "line-graph-3x3x3");

    TOrvikIniDiskFile ini;
    ini.setActiveSection("linegraph");
    for (const char* key : {"x", "y", "z"})
        ini.writeBooleanValue(key, false);
    ini.writeIntegerValue("value_index", 999);
    form.loadDisplaySettings(ini);
    // Loading must keep the state with no direction chosen and not fall back to a default button.
    for (int a = 1; a <= 3; ++a)
        EXPECT_FALSE(form.directionButton(a)->isChecked()) << a;
    EXPECT_EQ(form.componentBox()->currentIndex(), form.componentBox()->count() - 1);
}

TEST(ValueBrowserForm, ShowsAPlaneWithHeadersAndRefillsPositionsOnAPlaneChange)
{
    const auto f = makeField(3, 2, 4);
    TValueBrowserForm form;
    form.resize(900, 500);
    form.setActualField(f.get());
    form.enablexyzbuttons();
    EXPECT_EQ(form.checkedPlane(), TFieldPlane::xy);
    QAbstractItemModel* m = form.table()->model();
    // In the xy plane the columns are the 3 points in x, the rows the 2 in y, and the positions
    // the 4 in z.
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(form.positionBox()->count(), 4);
    // Index 3 is valid among the four depths but not among the two y positions of the xz plane, so
    // the change below has to bring it back into range.
    form.positionBox()->setCurrentIndex(3);
    // Another plane: its positions first, the index back in range.
    form.planeButton(TFieldPlane::xz)->click();
    EXPECT_EQ(form.positionBox()->count(), 2);
    EXPECT_EQ(form.positionBox()->currentIndex(), 0);
    EXPECT_EQ(m->rowCount(), 4);
    form.planeButton(TFieldPlane::xy)->click();
    form.show();
    QApplication::processEvents();
    test::saveScreenshot(form.grab().toImage(), "value-browser-3x2");
}

// Taking a field while hidden (a project load) reads none of its values;
// the first show finds the plane's extremes for the unit.
TEST(ValueBrowserForm, ReadsThePlaneWhenFirstShown)
{
    struct TCountingField : TQVField {
        // Counts each read and passes it on unchanged. The function is const, hence the mutable
        // counter.
        double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
        {
            ++reads;
            return TQVField::getValueFromRangeArray(x, y, z, s, c);
        }
        mutable int reads = 0;
    } f;
    f.init(makeRegionInputs(0, 2, 0, 2, 0, 2, 3, 2, 4));
    f.initField(0);
    f.setValue(1, 1, 1, 0, 10, 5e6);
    TValueBrowserForm form;
    form.resize(900, 500);
    form.setActualField(&f);
    form.enablexyzbuttons();
    form.redrawPage();
    EXPECT_EQ(form.table()->model()->columnCount(), 3);
    // The table already knows its three columns from the size of the grid, without reading a
    // value.
    EXPECT_EQ(f.reads, 0);
    form.show();
    QApplication::processEvents();
    // The plane has 3 x 2 points, and finding its extremes reads each of them at least once.
    EXPECT_GE(f.reads, 6);
    auto* unit = form.findChild<QLabel*>("UnitLabel");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text().toStdString(), form.grid().unitLabel());
    EXPECT_NE(unit->text().toStdString().find(f.getComponentNames()[9]), std::string::npos);
}

// The table and the controls come with the first show or the first call that
// needs them; made at the first show they look as if made before.
TEST(ValueBrowserForm, TheTableAndControlsWaitForTheFirstShowOrAFirstNeed)
{
    const auto f = makeField(3, 2, 4);
    struct Case {
        const char* name;
        std::function<void(TValueBrowserForm&)> call;
    } cases[] = {
        {"a field", [&](TValueBrowserForm& b) { b.setActualField(f.get()); }},
        {"a redraw", [](TValueBrowserForm& b) { b.redrawPage(); }},
        {"the plane asked", [](TValueBrowserForm& b) { b.checkedPlane(); }},
        {"the table asked", [](TValueBrowserForm& b) { b.table(); }},
        {"the first show", [](TValueBrowserForm& b) { b.showPage(); }},
    };
    // Every case starts with a new form, since a form once built stays built and would hide
    // whether the next call builds it too.
    for (const auto& c : cases) {
        TValueBrowserForm form;
        // Neither the reset before a load nor the question for the name may build the controls; a
        // project load relies on both being cheap.
        form.resetBeforeLoad();
        EXPECT_EQ(form.getInstanceName(), "Tvaluebrowser");
        EXPECT_FALSE(form.isBuilt()) << c.name;
        EXPECT_EQ(form.findChild<QTableView*>(), nullptr) << c.name;
        c.call(form);
        EXPECT_TRUE(form.isBuilt()) << c.name;
        // Exactly one table: the call must not build the controls twice.
        EXPECT_EQ(form.findChildren<QTableView*>().size(), 1u) << c.name;
    }

    TValueBrowserForm early, late;
    // Asking for the table builds the first form now, while the second is left to build itself in
    // show below.
    ASSERT_NE(early.table(), nullptr);
    ASSERT_FALSE(late.isBuilt());
    // Each shown alone, so that each is the active window when grabbed.
    QImage shots[2];
    QRect tables[2];
    for (int i = 0; i < 2; ++i) {
        TValueBrowserForm& b = i == 0 ? early : late;
        b.resize(900, 500);
        b.show();
        b.setActualField(f.get());
        b.enablexyzbuttons();
        QApplication::processEvents();
        EXPECT_TRUE(b.table()->isVisible());
        tables[i] = b.table()->geometry();
        shots[i] = b.grab().toImage();
        // Hidden again, so that the other form becomes the active window; active and inactive
        // windows may be drawn differently, and the pictures are compared pixel by pixel.
        b.hide();
    }
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(shots[1], shots[0]);
}

TEST(ValueBrowserForm, TheSketchOnScreenFollowsThePlaneAndPosition)
{
    const auto f = makeField(3, 2, 4);
    TValueBrowserForm form;
    form.resize(900, 500);
    form.setActualField(f.get());
    form.enablexyzbuttons();
    form.show();
    QApplication::processEvents();
    auto* sketch = form.findChild<QWidget*>("PosHintPaintBox");
    ASSERT_NE(sketch, nullptr);
    const auto shown = [&] {
        const QRect at(sketch->mapTo(&form, QPoint(0, 0)), sketch->size());
        // The picture is taken from the screen, not by grab on the sketch, which would paint it
        // afresh and so hide a missing update.
        return form.screen()->grabWindow(form.winId()).toImage().copy(at);
    };
    const QImage first = shown();
    // A redraw of the same plane, then another plane and another position:
    // each time the screen shows what the sketch draws now.
    form.redrawPage();
    QApplication::processEvents();
    EXPECT_EQ(shown(), first);
    form.planeButton(TFieldPlane::xz)->click();
    QApplication::processEvents();
    const QImage xz = shown();
    EXPECT_NE(xz, first);
    // Here grab is wanted: it paints the sketch as it should look now, and the screen has to show
    // the same.
    EXPECT_EQ(xz, sketch->grab().toImage());
    form.positionBox()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit form.positionBox()->activated(1);
    QApplication::processEvents();
    EXPECT_NE(shown(), xz);
    EXPECT_EQ(shown(), sketch->grab().toImage());
}

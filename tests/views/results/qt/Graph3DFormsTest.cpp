/*
 * Tests the surface view, the stacked plane view and the page that hosts both, on small computed
 * fields held in memory. A typical test hands a field to a form, calls enableXYZButtons to set up
 * the controls and then reads back widgets, the plot model or the files written. The stacked view
 * builds its plot in fillConfig, so ticks changed in a test are followed by that call before
 * lastPlot is read. The process starter, the Doralin context and the active animation input are
 * shared by the whole program, so the tests that set them clear them at their end.
 */
#include "app/project/ViewerLaunch.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/LamivexTypes.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/graphs/SurfacePlotModel.h"
#include "views/graphs/qt/Plot3DForm.h"
#include "views/results/qt/Multi3DGraphForm.h"
#include "views/results/qt/RightSideFold.h"
#include "views/results/qt/StackedPlaneForm.h"
#include "views/results/qt/SurfaceViewForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>

using namespace lamivex;
namespace fs = std::filesystem;

namespace {

// nx x ny x nz points over -4..4, -4..4, zStart..4 um; von Mises (10) a bell
// in GPa falling with depth, small displacements 14..16.
std::unique_ptr<TQVField> makeBellField(int nx, int ny, int nz, int steps = 0, double zStart = 0)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-4, 4, -4, 4, zStart, 4, nx, ny, nz));
    f->initField(steps);
    for (int s = 0; s <= steps; ++s)
        for (int x = 1; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y)
                for (int z = 1; z <= nz; ++z) {
                    // setValue counts grid points from 1 and the coordinate getters from 0. With
                    // 11 points x = 6 reads index 5, the centre, where px is 0 and the bell has
                    // its maximum.
                    const double px = f->getXValue(x - 1), py = f->getYValue(y - 1), pz = f->getZValue(z - 1);
                    const double r2 = px * px + py * py;
                    // The stress grows by a tenth of its first value per step, so step 2 holds 1.2
                    // times step 0, and it falls with depth to a fifth at pz = 4. Component 16 is
                    // the same in every step.
                    f->setValue(x, y, z, s, 10, 0.004 * std::exp(-r2 / 8) / (1 + pz) * (1 + 0.1 * s));
                    f->setValue(x, y, z, s, 16, 0.3 * std::exp(-r2 / 6) / (1 + pz));
                }
    // This comes after the loops because the extremes have to cover the values just written.
    f->FindMinMaxForRangeArray();
    return f;
}

int colourCount(const QImage& aImage)
{
    std::set<QRgb> colours;
    // RGB32 has no alpha, so pixels that differ in transparency alone count as one colour.
    const QImage img = aImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
}

// A panel that counts what the video asks of it.
class FakePanel : public IAnimationPanelAccess {
public:
    int getAnimationStep() override { return step; }
    double getScaleXFactor() override { return 1; }
    double getScaleYFactor() override { return 1; }
    double getScaleZFactor() override { return 1; }
    bool isShowIndenter() override { return false; }
    // 40 ms a frame is 1000 / 40 = 25 frames a second, the rate the video test reads back from the
    // file.
    int getInterval() override { return 40; }
    bool isBackWard() override { return backward; }
    void setAnimationStep(int aStep) override
    {
        step = aStep;
        // Every step set is kept in order, including the one that puts the shown step back after
        // an export.
        shown.push_back(aStep);
    }
    bool isChangeDirection() override { return change; }

    int step = 1;
    bool backward = false;
    bool change = false;
    std::vector<int> shown;
};

// Counts the frames alive while each frame is written.
class CountingWriter : public IVideoWriter {
public:
    void open(const std::string& f, int w, int h, int t) override { avi.open(f, w, h, t); }
    void addFrame(const TVideoFrame& aFrame) override
    {
        // The count is taken before the frame is passed on, so it covers the frame being written
        // and any others still held at that moment.
        maxLive = std::max(maxLive, TVideoFrame::liveFrames());
        avi.addFrame(aFrame);
    }
    void finish() override { avi.finish(); }
    TAviWriter avi;
    int maxLive = 0;
};

std::string probe(const fs::path& aFile, const char* aEntries)
{
    QProcess p;
    // The frame count option makes ffprobe decode the stream, which nb_read_frames needs; the
    // output format leaves the bare value, such as 25/1. If ffprobe cannot be started the result
    // is an empty string, so the comparisons fail instead of being skipped.
    p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", aEntries,
                        "-of", "default=noprint_wrappers=1:nokey=1", QString::fromStdString(aFile.string())});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toStdString();
}

} // namespace

TEST(SurfaceViewForm, DrawsThePlaneWithAPrefixedCaption)
{
    const auto f = makeBellField(21, 21, 5);
    TSurfaceViewForm form;
    form.resize(900, 660);
    form.setField(f.get());
    form.enableXYZButtons();
    EXPECT_TRUE(form.planeButton(TFieldPlane::xy)->isChecked());
    // The box counts from 0 and the components from 1: index 9 is component 10, the von Mises
    // stress.
    EXPECT_EQ(form.componentBox()->currentIndex(), 9);
    // An xy plane is chosen by its depth, so there are nz = 5 positions; the xz plane further down
    // is chosen by y and has 21.
    EXPECT_EQ(form.positionBox()->count(), 5);
    // 4 GPa at the top: shown in GPa.
    EXPECT_EQ(form.caption(), form.componentBox()->currentText().toStdString() + " (GPa)");
    form.show();
    QApplication::processEvents();
    const QImage shot = test::grabScreenshot(form, "surface-view-xy");
    // More than 30 colours means that the shaded surface is in the picture, not just a background
    // with axes and text.
    EXPECT_GT(colourCount(form.plot().getPlotAsBitmap(true)), 30);

    // Another orientation starts again at the von Mises stress and position 0.
    form.componentBox()->setCurrentIndex(2);
    // Both boxes are moved off their defaults first, as otherwise the reset made by the click
    // could not be seen.
    form.positionBox()->setCurrentIndex(3);
    form.planeButton(TFieldPlane::xz)->click();
    EXPECT_EQ(form.componentBox()->currentIndex(), 9);
    EXPECT_EQ(form.positionBox()->currentIndex(), 0);
    EXPECT_EQ(form.positionBox()->count(), 21);

    // The section keeps the orientation; bad indexes are clamped.
    TOrvikIniDiskFile ini;
    form.saveDisplaySettings(ini);
    ini.setActiveSection("graph3d");
    EXPECT_TRUE(ini.readBooleanValue("xz", false));
    // 999 lies past the last component and -4 before the first position; loading must end at count
    // - 1 and at 0.
    ini.writeIntegerValue("value_index", 999);
    ini.writeIntegerValue("depth_index", -4);
    // The form leaves xz before loading, so the xz button checked afterwards can only come from
    // the section.
    form.planeButton(TFieldPlane::xy)->click();
    form.loadDisplaySettings(ini);
    EXPECT_TRUE(form.planeButton(TFieldPlane::xz)->isChecked());
    EXPECT_EQ(form.componentBox()->currentIndex(), form.componentBox()->count() - 1);
    EXPECT_EQ(form.positionBox()->currentIndex(), 0);

    test::TempDir tmp;
    EXPECT_TRUE(form.exportPicture((tmp / "surface.png").string()));
    EXPECT_FALSE(QImage(QString::fromStdString((tmp / "surface.png").string())).isNull());
}

// On a 1366 x 768 screen a tab of the main window is about 600 pixels high:
// the view fits it, the plot takes the panel's height less its margin and
// the settings column scrolls to its last control.
TEST(SurfaceViewForm, FitsATabOfTheMainWindowOnASmallScreen)
{
    const auto f = makeBellField(21, 21, 5);
    TSurfaceViewForm form;
    form.resize(900, 600);
    form.setField(f.get());
    form.enableXYZButtons();
    form.show();
    QApplication::processEvents();
    // Qt does not make a window smaller than its minimum size, so a greater height here would mean
    // that the contents need more than the 600 pixels.
    EXPECT_EQ(form.height(), 600);
    EXPECT_EQ(form.plotForm()->getPlotHeight(), form.plotPanel()->height() - 16);
    EXPECT_LE(form.plotPanel()->geometry().bottom(), form.height());
    auto* column = form.findChild<QScrollArea*>("rightSideScroll");
    ASSERT_NE(column, nullptr);
    EXPECT_LE(column->geometry().bottom(), form.height());
    column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QWidget* save = form.findChild<QWidget*>("SaveGraphButton");
    ASSERT_NE(save, nullptr);
    // This is the button's lower edge in the coordinates of the viewport. With the column scrolled
    // to its end it must not lie below the viewport's height, or the last control could not be
    // reached.
    const QPoint inView = save->mapTo(column->viewport(), QPoint(0, save->height()));
    EXPECT_LE(inView.y(), column->viewport()->height());
    test::grabScreenshot(form, "surface-view-600-high");
}

TEST(SurfaceViewForm, NonFiniteValuesDrawWithoutHanging)
{
    auto f = makeBellField(5, 5, 3);
    // Both bad values go into the top layer, z = 1, which the surface view shows first and the
    // stacked view ticks by default, so both drawing paths meet them.
    f->setValue(2, 2, 1, 0, 10, std::numeric_limits<double>::infinity());
    f->setValue(3, 3, 1, 0, 10, std::nan(""));
    TSurfaceViewForm surface;
    surface.setField(f.get());
    surface.enableXYZButtons();
    EXPECT_NE(surface.caption().find("(GPa)"), std::string::npos); // from the finite values
    TStackedPlaneForm planes;
    planes.setField(f.get());
    planes.enableXYZButtons();
    planes.fillConfig();
    EXPECT_FALSE(planes.lastPlot().groups.empty());
}

// NaN and infinite values of a plane leave out the cells around their
// points and nothing more: the rest of the surface is drawn as for the
// clean plane, in the colours and the unit of the finite values.
TEST(SurfaceViewForm, NonFinitePointsLeaveOnlyTheirOwnCellsOut)
{
    const auto clean = makeBellField(11, 11, 3);
    auto damaged = makeBellField(11, 11, 3);
    const struct {
        int x, y;
        double value;
    } bad[] = {{3, 4, std::nan("")},
               {5, 6, std::numeric_limits<double>::infinity()}, // beside the maximum at (6, 6)
               {9, 2, -std::numeric_limits<double>::infinity()}};
    // The points lie inside the grid, so each has four cells around it, and no two of them share a
    // cell: those of (3, 4) end at x = 4, y = 5, where those of (5, 6) begin. None is the maximum
    // or a corner, where the bell is lowest, so the finite range stays that of the clean plane.
    for (const auto& b : bad)
        damaged->setValue(b.x, b.y, 1, 0, 10, b.value);
    // The extremes are found again with the bad values in place. Equal colour limits below
    // therefore show that the search passes over NaN and both infinities.
    damaged->FindMinMaxForRangeArray();
    struct Shown {
        std::string caption;
        double colourMin, colourMax, zMin, zMax;
        int cells;
        int coloured;
    };
    // Draws one field in a form of its own and returns the numbers to compare. The form and its
    // model end with the call, so the results are copied out and no reference is kept.
    const auto show = [](TQVField* aField, const char* aName) {
        TSurfaceViewForm form;
        form.resize(900, 660);
        form.setField(aField);
        form.enableXYZButtons();
        form.show();
        QApplication::processEvents();
        // The cast is to a reference, so a plot of another class throws and fails the test instead
        // of giving a null pointer.
        const auto& m = dynamic_cast<TTollan3DGraph&>(form.plot()).Plot->model();
        int cells = 0;
        // Only trapezes with a LineNo of 0 or more count as surface cells; the others in the list
        // are left out.
        for (const TTrapezeInfo& t : m.trapezes())
            cells += t.LineNo >= 0;
        // With a colour for each point a cell is made of four trapezes, so 400 of them stand for
        // 100 cells.
        if (m.colourEachPoint())
            cells /= 4;
        const QImage picture = form.plot().getPlotAsBitmap(true);
        test::saveScreenshot(picture, aName);
        // White, black and grey have no saturation, so the limit of 60 keeps the background, axes
        // and text out of the count.
        const int coloured = test::countPixels(picture, [](QColor c) { return c.hsvSaturation() > 60; });
        return Shown{form.caption(), m.fzStart, m.fzEnd, m.Zmin, m.Zmax, cells, coloured};
    };
    const Shown a = show(clean.get(), "surface-view-clean");
    const Shown b = show(damaged.get(), "surface-view-not-finite");
    // 11 x 11 points enclose 10 x 10 cells. If the clean plane does not give that number the
    // comparison below means nothing, so the test stops here.
    ASSERT_EQ(a.cells, 100);
    EXPECT_EQ(b.caption, a.caption); // "... (GPa)"
    EXPECT_NE(b.caption.find("(GPa)"), std::string::npos);
    EXPECT_DOUBLE_EQ(b.colourMin, a.colourMin);
    EXPECT_DOUBLE_EQ(b.colourMax, a.colourMax);
    EXPECT_GT(b.colourMax, b.colourMin);
    EXPECT_FLOAT_EQ(b.zMin, a.zMin);
    EXPECT_FLOAT_EQ(b.zMax, a.zMax);
    EXPECT_EQ(b.cells, 100 - 3 * 4); // the four cells around each point
    // The holes take about their cells' share of the surface, no more.
    EXPECT_GT(b.coloured, a.coloured * 0.8);
    // 88 of 100 cells remain, so roughly 0.88 of the coloured pixels are expected. The limit of
    // 0.8 allows for cells of unequal size on the screen.
    EXPECT_LT(b.coloured, a.coloured);
}

TEST(StackedPlaneForm, TicksDefaultPlanesAndDrawsTheIndenterAbove)
{
    const auto f = makeBellField(17, 13, 10);
    // The form is given the address of this item, so the item is declared first and outlives the
    // form.
    TIndenterListItem indenter;
    indenter.realShape = std::make_unique<TShapeParam>(1);
    indenter.realShape->setShapeType(TShapeType::st_roundCone);
    indenter.realShape->setAlphaValue(70);
    indenter.realShape->setRValue(1);
    TStackedPlaneForm form;
    form.resize(1000, 660);
    form.setAniMode(false);
    form.setSolidDraw(true);
    form.setIndenterList(&indenter);
    form.setField(f.get());
    form.enableXYZButtons();
    // Every third of the ten planes is ticked, beginning with the first: 1, 4, 7 and 10.
    EXPECT_EQ(form.getCheckedPlaneCount(), 4);
    // isPlaneChecked counts planes from 1 while the rows of the list count from 0, so item(9)
    // below is plane 10.
    EXPECT_TRUE(form.isPlaneChecked(1) && form.isPlaneChecked(4) && form.isPlaneChecked(7) &&
                form.isPlaneChecked(10));
    // Three ticked planes and the indenter.
    form.planeList()->item(9)->setCheckState(Qt::Unchecked);
    form.indenterBox()->setChecked(true);
    // The plot is built anew from the ticks and the indenter box; lastPlot would otherwise still
    // hold the earlier state.
    form.fillConfig();
    const TStackedPlot& p = form.lastPlot();
    EXPECT_EQ(p.indenterCount, 1);
    // The indenter makes the first group and the three planes the others. Its trapezes carry the
    // fixed colour gray in place of one from the colour scale.
    ASSERT_EQ(p.groups.size(), 4u);
    EXPECT_EQ(p.groups[0].size(), 13u);
    EXPECT_TRUE(p.groups[0][0].useSpecialColors());
    EXPECT_EQ(p.groups[0][0].getSpecialColorValue(), "gray");
    form.show();
    QApplication::processEvents();
    test::grabScreenshot(form, "stacked-planes-indenter");
}

// The indenter box offers the real indenter (ticked) and the effective one,
// both disabled; "colored" stands hidden beside the colour scheme chooser.
TEST(StackedPlaneForm, IndenterKindButtonsAreDisabledAndColoredIsHidden)
{
    TStackedPlaneForm form;
    form.resize(1000, 660);
    form.show();
    QApplication::processEvents();
    QRadioButton* real = form.realIndenterButton();
    QRadioButton* effective = form.effectiveIndenterButton();
    // All three pointers are tested before one is used, so a missing widget ends the test here and
    // not in a crash.
    ASSERT_TRUE(real && effective && form.coloredBox());
    EXPECT_EQ(real->text(), "real");
    EXPECT_EQ(effective->text(), "effective");
    // isVisible is true only when the parents are shown too, which is why the form was shown
    // first.
    EXPECT_TRUE(real->isVisible() && effective->isVisible());
    EXPECT_TRUE(real->isChecked());
    EXPECT_FALSE(effective->isChecked());
    EXPECT_FALSE(real->isEnabled() || effective->isEnabled());
    EXPECT_EQ(form.coloredBox()->text(), "colored");
    // isHidden reports the box's own state. It would be false if the box were merely out of sight
    // inside a hidden parent.
    EXPECT_TRUE(form.coloredBox()->isHidden());
    // The object names lead to the same widgets as the accessors, so a lookup by name keeps
    // working only while these names stay.
    EXPECT_EQ(form.findChild<QRadioButton*>("realIndRB"), real);
    EXPECT_EQ(form.findChild<QCheckBox*>("ColoredCB"), form.coloredBox());
}

// Every plane ticked: the deepest one too lies inside the plot, on screen
// and in the picture.
TEST(StackedPlaneForm, EveryTickedPlaneLiesInsideThePlot)
{
    const auto f = makeBellField(17, 13, 10);
    TStackedPlaneForm form;
    form.resize(1000, 620);
    form.setAniMode(false);
    form.setField(f.get());
    form.enableXYZButtons();
    form.show();
    QApplication::processEvents();
    for (int i = 0; i < form.planeList()->count(); ++i)
        form.planeList()->item(i)->setCheckState(Qt::Checked);
    form.fillConfig();
    QApplication::processEvents();
    const TSurfacePlotModel& m = form.plotForm()->Plot->model();
    // Without a single trapeze the box would stay null and the check of its place would say
    // nothing.
    ASSERT_GT(m.getTrapezeCount(), 0);
    // The rectangle starts null, and uniting a null rectangle with another gives the other, so the
    // box grows from the first corner point and does not take in the origin by itself.
    QRect box;
    for (const TTrapezeInfo& t : m.trapezes())
        for (const TPixel& p : t.Pixs)
            box = box.united(QRect(p.x, p.y, 1, 1));
    EXPECT_TRUE(QRect(0, 0, m.width(), m.height()).contains(box))
        << box.left() << "," << box.top() << " " << box.width() << "x" << box.height();
    test::grabScreenshot(form, "stacked-planes-all-ticked");
}

TEST(StackedPlaneForm, TheIndenterIsOfferedOnlyForAFieldThatReachesTheSurface)
{
    TIndenterListItem indenter;
    indenter.realShape = std::make_unique<TShapeParam>(1);
    indenter.realShape->setShapeType(TShapeType::st_roundCone);
    indenter.realShape->setAlphaValue(70);
    indenter.realShape->setRValue(1);
    // Each depth gets its own field and form. The field from 1.0 begins one um below the surface,
    // where an indenter would not touch it.
    for (const double zStart : {0.0, 1.0}) {
        const auto f = makeBellField(9, 9, 4, 0, zStart);
        TStackedPlaneForm form;
        form.setAniMode(false);
        form.setIndenterList(&indenter);
        form.setField(f.get());
        form.enableXYZButtons();
        // Disabling a box keeps the user off it but not this call, so the box is ticked in both
        // rounds. The count of 0 below thus shows that the plot leaves the indenter out in spite
        // of the tick.
        form.indenterBox()->setChecked(true);
        form.fillConfig();
        const bool atSurface = zStart == 0.0;
        EXPECT_EQ(form.indenterBox()->isEnabled(), atSurface) << zStart;
        EXPECT_EQ(form.lastPlot().indenterCount, atSurface ? 1 : 0) << zStart;
    }
}

TEST(StackedPlaneForm, PictureFallsBackToJpegAndReportsWhatCannotBeWritten)
{
    const auto f = makeBellField(9, 9, 4);
    TStackedPlaneForm form;
    form.setAniMode(false);
    form.setField(f.get());
    form.enableXYZButtons();
    form.fillConfig();
    test::TempDir tmp;
    EXPECT_TRUE(form.exportImage((tmp / "planes.png").string()));
    EXPECT_FALSE(QImage(QString::fromStdString((tmp / "planes.png").string())).isNull());
    // The plot cut out of the window's picture, as JPEG.
    form.resize(900, 660);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.exportImageForWebService((tmp / "cut.jpg").string()));
    const QImage cut(QString::fromStdString((tmp / "cut.jpg").string()));
    // The cut has exactly the size of the plot widget, so no part of the settings column or the
    // frame is in it.
    EXPECT_EQ(cut.size(), form.plotForm()->Plot->size());
    // A format the writer refuses: written as JPEG beside it, without caption.
    EXPECT_TRUE(form.exportImage((tmp / "planes.xyz").string()));
    // The export reports success although the name asked for is not the one written: planes.xyz
    // became planes.jpg.
    EXPECT_TRUE(fs::exists(tmp / "planes.jpg"));
    EXPECT_EQ(form.plot().getCaption(), form.lastPlot().caption); // the caption is back
    // A folder that cannot be made: nothing written either way.
    test::writeFileBytes(tmp / "file", "x");
    // "file" is a plain file, so no folder can be made under it, and the JPEG written in its place
    // has nowhere to go either.
    EXPECT_FALSE(form.exportImage((tmp / "file" / "sub" / "p.png").string()));
    EXPECT_FALSE(fs::exists(tmp / "file" / "sub"));
}

TEST(StackedPlaneForm, VideoStreamsEveryStepAndRestoresTheShownOne)
{
    // The last argument is the highest step, not the count: 2 gives the steps 0, 1 and 2, which
    // matches the step count of 3 set below.
    const auto f = makeBellField(9, 9, 4, 2);
    TStackedPlaneForm form;
    form.resize(800, 660);
    auto panel = std::make_shared<FakePanel>();
    form.setAnimationPanel(panel);
    form.setAniStepCount([] { return 3; });
    form.setField(f.get());
    form.enableXYZButtons();
    form.show();
    QApplication::processEvents();
    test::TempDir tmp;
    panel->change = true;
    // Frames go to the file one at a time: no more than a few live at once.
    CountingWriter writer;
    ASSERT_TRUE(form.exportAnimation(false, (tmp / "planes.avi").string(), &writer));
    EXPECT_LE(writer.maxLive, 2);
    // With a change of direction the export runs down 2, 1, 0 and back up 1, 2 without repeating
    // the turning step, five frames from three steps. The last 1 is no frame: it puts back the
    // step shown before.
    EXPECT_EQ(panel->shown, (std::vector<int>{2, 1, 0, 1, 2, 1}));
    EXPECT_EQ(panel->step, 1);
    const QWidget* plot = form.plotForm()->Plot;
    EXPECT_EQ(probe(tmp / "planes.avi", "stream=nb_read_frames"), "5");
    // Clearing the lowest bit rounds an odd width down to an even one, 561 to 560 for example, as
    // the frames in the file have an even width.
    EXPECT_EQ(probe(tmp / "planes.avi", "stream=width"), std::to_string(plot->width() & ~1));
    EXPECT_EQ(probe(tmp / "planes.avi", "stream=r_frame_rate"), "25/1");
    EXPECT_EQ(probe(tmp / "planes.avi", "stream=codec_name"), "rawvideo");

    // An unwritable path: 2100, the step restored, no file.
    std::vector<int> errors;
    ScopedSubscription sub{
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m.fNumber); })};
    panel->shown.clear();
    // The folder "missing" was never made, so the file cannot be opened for writing.
    const fs::path bad = tmp / "missing" / "x.avi";
    EXPECT_FALSE(form.exportAnimation(false, bad.string()));
    EXPECT_EQ(errors, std::vector<int>{kStackedVideoError});
    // A failed export must leave the panel on the step the user had, the same as a finished one.
    EXPECT_EQ(panel->step, 1);
    EXPECT_FALSE(fs::exists(bad));
}

TEST(StackedPlaneForm, FiftyFramesOf800x600KeepFewFramesAlive)
{
    const auto f = makeBellField(9, 9, 4, 49);
    TStackedPlaneForm form;
    auto panel = std::make_shared<FakePanel>();
    form.setAnimationPanel(panel);
    form.setAniStepCount([] { return 50; });
    form.setField(f.get());
    form.enableXYZButtons();
    form.show();
    // The plot gets a fixed place here, since the size the layout gives it depends on the window,
    // and the height of 600 is checked in the file.
    form.plotForm()->setPlotPosition(8, 8, 800, 600);
    test::TempDir tmp;
    CountingWriter writer;
    ASSERT_TRUE(form.exportAnimation(false, (tmp / "fifty.avi").string(), &writer));
    // The limit is 2 as with the five frames above, so memory does not grow with the length of the
    // video.
    EXPECT_LE(writer.maxLive, 2);
    // The panel does not ask for a change of direction, so the steps run through once and 50 steps
    // give 50 frames.
    EXPECT_EQ(probe(tmp / "fifty.avi", "stream=nb_read_frames"), "50");
    EXPECT_EQ(probe(tmp / "fifty.avi", "stream=height"), "600");
}

TEST(Multi3DGraphForm, ButtonsTomographyAndDoralin)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    // Takes the place of starting real processes: it notes the program's file name and its
    // arguments and reports success, so both viewers seem to start.
    setProcessStarter([&](const std::string& p, const std::vector<std::string>& a, const std::string&) {
        started.emplace_back(fs::path(p).filename().string(), a);
        return true;
    });
    test::TempDir tmp;
    for (const std::string& name : {kVarnelProgramName, kDoralinProgramName}) {
        // The two programs are only script headers with rights for the owner. They are there to be
        // found in the folder and are not run.
        test::writeFileBytes(tmp / name, "#!/bin/sh\n");
        fs::permissions(tmp / name, fs::perms::owner_all);
    }
    // The blank, the semicolon and the quotes would split or end a shell command. The name has to
    // arrive as one argument, unchanged, which the check of the started list confirms.
    const std::string project = (tmp / "hertz; 'a'.qvp").string();
    TViewerLaunchContext ctx;
    ctx.projectFile = [&] { return project; };
    ctx.programFolder = tmp.path().string();
    TViewerLaunchReceiver receiver(ctx);
    TDoralinStartContext doralin;
    doralin.programFolder = [&] { return tmp.path().string(); };
    // The start goes through the receiver, which sees to a saved project first and then hands its
    // path to aStart.
    doralin.saveRoad = [&](const std::function<void(const std::string&)>& aStart) {
        receiver.ensureProjectSavedForViewer(aStart);
    };
    setDoralinStartContext(doralin);

    const auto cube = makeBellField(9, 9, 5);
    TMulti3DGraphForm form;
    form.resize(1000, 700);
    form.usePublicField(true, cube.get());
    form.enableXYZButtons();
    EXPECT_TRUE(form.button("tomoButton")->isEnabled());
    EXPECT_FALSE(form.button("planeButton")->isEnabled());
    EXPECT_FALSE(form.button("twoSideButton")->isEnabled());
    EXPECT_TRUE(form.button("twoSideButtonNew")->isEnabled());
    EXPECT_EQ(form.pages()->currentWidget(), form.surfaceView());
    // The page passes its field on to the stacked view too, although the surface view is the one
    // shown.
    EXPECT_EQ(form.planeView()->getUsedField(), cube.get());
    EXPECT_EQ(form.planeView()->getCheckedPlaneCount(), 4);
    EXPECT_TRUE(form.button("surfaceButton")->font().bold());

    TDadoVuruOpenMsg sent;
    ScopedSubscription watch{
        messageBus().subscribe<TDadoVuruOpenMsg>([&](TDadoVuruOpenMsg& m) { sent = m; })};
    form.button("tomoButton")->click();
    EXPECT_EQ(sent.fFieldType, 0);
    EXPECT_EQ(sent.fFieldDimension, 3);
    // The message carries the address of the form as its handle, which tells the receiver which
    // page asked.
    EXPECT_EQ(sent.fHandle, static_cast<const void*>(&form));
    form.button("twoSideButtonNew")->click();
    // Tomography goes out as a message that the receiver answers, the two-side button through the
    // Doralin context. Both end in the starter, in the order of the clicks.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, kVarnelProgramName);
    EXPECT_EQ(started[1].first, kDoralinProgramName);
    EXPECT_EQ(started[1].second, std::vector<std::string>{fs::absolute(project).string()});
    // "multi plane" does nothing.
    form.button("planeButton")->setEnabled(true);
    // A click on a disabled button has no effect, so only with the button enabled does the
    // unchanged page below prove anything.
    form.button("planeButton")->click();
    EXPECT_EQ(form.pages()->currentWidget(), form.surfaceView());

    // A plane field: no tomography, no two-side field.
    const auto plane = makeBellField(9, 1, 5);
    // With ny = 1 the field is a single xz plane without volume.
    form.usePublicField(true, plane.get());
    form.enableXYZButtons();
    EXPECT_FALSE(form.button("tomoButton")->isEnabled());
    EXPECT_EQ(form.twoSideView().getUsedField(), nullptr);
    // Both hooks hold references to locals of this test, so they are emptied before those locals
    // go.
    setProcessStarter({});
    setDoralinStartContext({});
}

TEST(Multi3DGraphForm, NoTomographyWithoutAReceiver)
{
    TMulti3DGraphForm form;
    EXPECT_FALSE(form.button("tomoButton")->isEnabled());
}

namespace {

// An animation input page with a topography that records its line calls.
class TopoInput : public TNullAniInput {
public:
    bool aniWithTopoGraphy() override { return withTopo; }
    bool useFlatSurface() override { return flat; }
    // Notes the arguments of the last call and draws nothing, so the test can compare what the
    // form asks for.
    void paintTopoLine(INativeCanvas& aCanvas, const ITopography*, int aXStart, int aXEnd, int aYStart,
                       int aYEnd, int aPos, int aSteps, bool aDrawTopo, bool aDrawFlatted, bool aCalcFlatted,
                       double aStepPos) override
    {
        ++calls;
        // The cast is not checked and holds only for a canvas that paints on a QImage. A canvas
        // without a component is recorded with the width -1.
        const auto* image = static_cast<QImage*>(aCanvas.getComponent());
        rect = {aXStart, aXEnd, aYStart, aYEnd, image ? image->width() : -1};
        pos = aPos;
        steps = aSteps;
        drawTopo = aDrawTopo;
        drawFlatted = aDrawFlatted;
        calcFlatted = aCalcFlatted;
        stepPos = aStepPos;
    }
    bool withTopo = true;
    bool flat = false;
    int calls = 0;
    std::vector<int> rect;
    int pos = -1, steps = -1;
    // The start values are the reverse of what the first draw should send, so a call that never
    // came cannot pass for a right one.
    bool drawTopo = false, drawFlatted = true, calcFlatted = true;
    double stepPos = -1;
};

} // namespace

TEST(StackedPlaneForm, TopographyLineAtTheShownStepWhileTheColumnIsOpen)
{
    const auto f = makeBellField(9, 9, 3, 2);
    auto input = std::make_shared<TopoInput>();
    setActiveAniInput(input);
    TAnimationList list;
    // One item for each of the steps 0 to 2. The three x values differ, so the step position shows
    // which item was taken.
    for (double x : {-2.0, 0.5, 3.0}) {
        TAniListItem item;
        item.x = x;
        list.addAniToList(item);
    }
    auto panel = std::make_shared<FakePanel>();
    panel->step = 1;
    TStackedPlaneForm form;
    form.resize(1000, 660);
    form.setAnimationPanel(panel);
    form.setAniList(&list);
    form.setField(f.get());
    form.enableXYZButtons();
    form.draw();
    // Step 1 of 3 is the item at 3 - 1 - 1.
    EXPECT_EQ(input->calls, 1);
    EXPECT_EQ(input->pos, 1);
    // This is the highest step, 2, and not the count of three.
    EXPECT_EQ(input->steps, 2);
    EXPECT_DOUBLE_EQ(input->stepPos, 0.5);
    EXPECT_TRUE(input->drawTopo && !input->drawFlatted && !input->calcFlatted);
    const int w = form.topoImage()->width(), h = form.topoImage()->height();
    // The line may use the whole picture: x from 0 to w, y from 0 to h, on an image of the same
    // width w.
    EXPECT_EQ(input->rect, (std::vector<int>{0, w, 0, h, w}));
    EXPECT_FALSE(form.topoImage()->isHidden());

    input->flat = true;
    form.setAniMode(false);
    form.draw();
    // Outside the animation the panel's step 1 is not used: the line stands at the last step, 2,
    // with a step position of 0 in place of an item's x.
    EXPECT_EQ(input->pos, 2);
    EXPECT_DOUBLE_EQ(input->stepPos, 0.0);
    EXPECT_TRUE(!input->drawTopo && input->drawFlatted);

    // A folded column and a page without topography draw no line.
    form.rightSideFold().setFolded(true);
    form.draw();
    // The count is still that of the two draws before, so the folded column has not asked for a
    // line.
    EXPECT_EQ(input->calls, 2);
    form.rightSideFold().setFolded(false);
    input->withTopo = false;
    form.draw();
    EXPECT_EQ(input->calls, 2);
    EXPECT_TRUE(form.topoImage()->isHidden());
    setActiveAniInput(nullptr);
}

namespace {

// A field that records where its values are written.
class ValueWriteSpy : public TQVField {
public:
    // Replaces the real writing, so no file is made and only the name and the format are kept.
    void WriteValues(const std::string& aFile, bool aBinary) override
    {
        files.push_back(aFile);
        binary = aBinary;
    }
    std::vector<std::string> files;
    bool binary = true;
};

} // namespace

TEST(StackedPlaneForm, WritesTheFieldValuesThroughTheField)
{
    ValueWriteSpy f;
    f.init(makeRegionInputs(-4, 4, -4, 4, 0, 4, 5, 5, 2));
    f.initField(0);
    TStackedPlaneForm form;
    // Without a field there is nothing to write, and the call has to return quietly.
    form.writeFieldValues("none.txt");
    form.setField(&f);
    form.writeFieldValues("values.txt");
    // Text unless the general settings ask for binary (the null settings do not).
    EXPECT_EQ(f.files, std::vector<std::string>{"values.txt"});
    EXPECT_FALSE(f.binary);
}

TEST(Graph3DForms, RightSideFoldGivesThePlotTheRoomAndPanelsAreRounded)
{
    const auto f = makeBellField(9, 9, 3);
    TSurfaceViewForm surface;
    TStackedPlaneForm stacked;
    surface.setField(f.get());
    stacked.setField(f.get());
    stacked.enableXYZButtons();
    stacked.fillConfig();
    for (QWidget* form : {static_cast<QWidget*>(&surface), static_cast<QWidget*>(&stacked)}) {
        form->resize(1000, 660);
        form->show();
    }
    QApplication::processEvents();
    // The open widths are read only after the events have run, because the layouts settle then;
    // the later checks are measured against them.
    const int surfaceOpen = surface.plotPanel()->width();
    const int stackedOpen = stacked.plotPanel()->width();
    EXPECT_TRUE(hasRoundedCorners(surface.plotPanel()));
    EXPECT_TRUE(hasRoundedCorners(stacked.plotPanel()));

    surface.rightSideFold().button()->click();
    stacked.rightSideFold().button()->click();
    QApplication::processEvents();
    EXPECT_TRUE(surface.rightSideFold().isFolded());
    // The margin of 150 pixels shows that the plot gets the room of the column and not just a few
    // pixels of spacing.
    EXPECT_GT(surface.plotPanel()->width(), surfaceOpen + 150);
    EXPECT_GT(stacked.plotPanel()->width(), stackedOpen + 150);
    // Folding may hide the box itself or a parent around it. isHidden sees only the first case, a
    // false isVisible covers both.
    EXPECT_TRUE(surface.shadowBox()->isHidden() || !surface.shadowBox()->isVisible());
    EXPECT_GT(surface.plotForm()->getPlotWidth(), surfaceOpen - 16);
    test::grabScreenshot(stacked, "stacked-planes-folded");

    surface.rightSideFold().button()->click();
    QApplication::processEvents();
    // Unfolding must bring back exactly the old width, so that repeated folding does not make the
    // layout drift.
    EXPECT_EQ(surface.plotPanel()->width(), surfaceOpen);
    EXPECT_TRUE(surface.shadowBox()->isVisible());
    // The shadow settings picture opens the settings (the null settings here).
    QToolButton* settings = surface.shadowSettingsButton();
    EXPECT_EQ(settings->toolTip(), "open settings");
    EXPECT_FALSE(settings->icon().isNull());
    settings->click();
}

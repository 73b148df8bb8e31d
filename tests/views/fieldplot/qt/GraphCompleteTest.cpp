/*
 * Drives the complete field plot page through its buttons, boxes and mouse clicks and compares the
 * pictures it shows before and after. A test builds a field, hands its address to ShownPage,
 * operates controls and then reads the picture from plotView() and the state from logic(). The
 * page does not own the field, so the test declares the field first and it outlives the page.
 * Pictures are compared pixel for pixel where two paths must agree, and by the number of changed
 * pixels or colours where they must differ.
 */
#include "views/fieldplot/qt/GraphComplete.h"

#include "data/fields/QVField.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ValueFormatting.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "views/common/ColorSchemes.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/FieldValueSelectionForm.h"
#include "views/fieldplot/qt/FoldingPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace lamivex {
namespace {

// Every stored component of the Hertz contact on a grid of nx x ny x nz
// points around the contact (y from -a to a when ny > 1).
std::unique_ptr<TQVField> hertzField(int nx, int ny, int nz)
{
    const examples::THertzContact contact{examples::THertzInput{}};
    const double a = contact.contactRadius();
    auto f = std::make_unique<TQVField>();
    // With one y point the range shrinks to y = 0, the plane through the axis. The grid then has
    // no extent in y.
    f->init(makeRegionInputs(-2 * a, 2 * a, ny > 1 ? -a : 0, ny > 1 ? a : 0, 0, 3 * a, nx, ny, nz));
    f->initField(0);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                const auto v =
                    contact.valuesAt(f->getXValue(i - 1), f->getYValue(j - 1), f->getZValue(k - 1));
                // Field components count from 1 and the solution's array from 0, so component 10,
                // the von Mises stress, comes from v[9].
                for (int c = 1; c <= 28; ++c)
                    f->setValue(i, j, k, 0, c, v[c - 1]);
            }
    f->FindMinMaxForRangeArray();
    return f;
}

class Banded : public IContourPlotSettings {
public:
    // Rounds down to fifths: 0.37 becomes 1 / 5 = 0.2. Only the maximum itself, q = 1, gives 1.0,
    // so a picture can hold a sixth value.
    float getColorvalueForValue(float q) override { return std::floor(q * 5.0f) / 5.0f; }
    void save2ini(IOrvikIniFile&) override {}
    void loadfromini(IOrvikIniFile&) override {}
    void assignPageControl(INativeTabSheet*) override {}
    std::string getTabName() override { return {}; }
};

// Brings a page to the state tests start from. The field is given before the plane buttons are
// enabled, as they depend on its grid, and fillConfig() comes last. The field pointer is kept by
// the page and has to stay valid as long as this object.
struct ShownPage {
    explicit ShownPage(IQVField* aField)
    {
        page.resize(960, 638);
        page.show();
        page.setStressField(aField);
        page.enableXYZButtons();
        page.fillConfig();
    }
    // Returned by value: a picture kept by a test does not change when the page draws again, which
    // the before and after comparisons rely on.
    QImage plot() const { return page.plotView()->picture(); }
    GraphComplete page;
};

// Pictures of different size count as changed in all pixels of a. Two null images give 0, so tests
// that expect equality have to make sure that there is a picture.
int changedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(FieldPlotPage, ShowsASmallXZFieldWithItsColumns)
{
    auto field = hertzField(21, 1, 11);
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    const QImage image = test::grabScreenshot(page, "fieldplot_page_21x1x11");
    ASSERT_EQ(image.size(), QSize(960, 638));
    EXPECT_TRUE(page.planeButton(TPlaneKind::xz)->isChecked());
    EXPECT_TRUE(page.planeButton(TPlaneKind::xz)->isEnabled());
    // One y point gives no xy plane to show, so its button has to be disabled.
    EXPECT_FALSE(page.planeButton(TPlaneKind::xy)->isEnabled());
    EXPECT_TRUE(page.isVMisesSelected());
    EXPECT_EQ(page.valueSelection()->valueBox()->currentIndex(), 9);
    // The plot lies between the two columns and shows the field's colours.
    const QRect plot = page.plotView()->geometry();
    EXPECT_GE(plot.left(), page.leftSide()->geometry().right());
    EXPECT_LT(plot.right(), page.width() - page.getrightSideGBWidth());
    EXPECT_GT(test::distinctColours(shown.plot()), 20);
    EXPECT_EQ(page.getInstanceName(), "TGraphComplete");
}

// A plane with NaN and infinite cells shows its finite cells in the scale
// of the finite extremes; each non-finite cell is black and no neighbour
// loses its colour (the +inf cell lies beside the maximum).
TEST(FieldPlotPage, NonFiniteCellsAreBlackAndTheRestIsScaledOverTheFiniteValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr int kN = 11;
    // Point indices count from 1. The three special cells lie inside the range of the others, and
    // the finite extremes stay at (1, 1) with 3e-3 and at (11, 11) with 33e-3.
    const auto value = [&](int x, int z) {
        if (x == 3 && z == 4)
            return nan;
        if (x == 10 && z == kN)
            return inf;
        if (x == 6 && z == 2)
            return -inf;
        return 1e-3 * (x + 2 * z); // 3 .. 33 GPa, the maximum at (11, 11)
    };
    auto field = std::make_unique<TQVField>();
    field->init(makeRegionInputs(0, 10, 0, 0, 0, 10, kN, 1, kN));
    field->initField(0);
    for (int x = 1; x <= kN; ++x)
        for (int z = 1; z <= kN; ++z)
            field->setValue(x, 1, z, 0, 10, value(x, z));
    field->FindMinMaxForRangeArray();
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    // The deformed picture blends neighbouring cells. Only the plain density plot has one flat
    // colour per cell that can be checked at its centre.
    if (page.deformedBodyCheckBox()->isChecked())
        page.deformedBodyCheckBox()->click();
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local extremes" : "step extremes");
        if (page.localCheckBox()->isChecked() != local)
            page.localCheckBox()->click();
        // Read again after each click, as the state is a snapshot of the options at the time of
        // the call.
        const TFieldPlotState state = page.logic().plotState();
        ASSERT_EQ(state.localMinMax, local);
        const TPlotValues v = computePlotValues(state);
        const QImage picture = shown.plot();
        const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
        // Built from the page's own scheme, so the expected colours follow whatever scheme the
        // page starts with.
        const TColorSchemeRamp ramp(state.scheme, state.userColors);
        const auto colourAt = [&](int x, int z) {
            // Centre of a cell: with a plot 660 pixels wide a cell has 60, and x = 1 gives 1 * 660
            // / 22 = 30. Multiplying before dividing keeps the integer result exact to a pixel.
            return picture.pixelColor(g.plot.left() + (2 * x - 1) * g.plot.width() / (2 * kN),
                                      g.plot.top() + (2 * z - 1) * g.plot.height() / (2 * kN));
        };
        const auto qc = [](TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); };
        int scaled = 0, black = 0;
        for (int x = 1; x <= kN; ++x)
            for (int z = 1; z <= kN; ++z) {
                // Finite values are mapped from 3e-3 .. 33e-3 to 0 .. 1: cell (6, 6) holds 18e-3
                // and gets the colour at 0.5.
                const double w = value(x, z);
                const QColor want =
                    std::isfinite(w) ? qc(ramp(static_cast<float>((w - 3e-3) / 30e-3))) : QColor(Qt::black);
                // A cell is counted only if its colour is right, so the totals of 118 scaled and 3
                // black cells checked below cover the whole grid.
                const bool same = test::near(colourAt(x, z), want, 8);
                EXPECT_TRUE(same) << x << ", " << z;
                (std::isfinite(w) ? scaled : black) += same;
            }
        // what the table shows: the bar's range, the cells, the strip
        EXPECT_FALSE(v.nonFinite);
        EXPECT_DOUBLE_EQ(v.min, 3e-3);
        EXPECT_DOUBLE_EQ(v.max, 33e-3);
        EXPECT_EQ(v.labelMin, floatToStrFixed(3e-3 * v.factor));
        EXPECT_EQ(v.labelMax, floatToStrFixed(33e-3 * v.factor));
        EXPECT_EQ(v.exponent.unitSign, "GPa");
        EXPECT_EQ(scaled, kN * kN - 3);
        EXPECT_EQ(black, 3);
        EXPECT_TRUE(test::near(colourAt(kN, kN), qc(ramp(1.0f)), 8));
        EXPECT_TRUE(test::near(colourAt(1, 1), qc(ramp(0.0f)), 8));
        // Three black cells of 121 are about 2.5 percent of the plot. Black spreading to
        // neighbours would soon pass the limit of 5.
        EXPECT_LT(test::colourShare(picture.copy(g.plot), Qt::black, 8), 0.05);
        EXPECT_LT(test::colourShare(picture.copy(g.colorBar), Qt::black, 8), 0.2);
        EXPECT_GT(test::distinctColours(picture.copy(g.colorBar)), 20);
    }
    test::grabScreenshot(page, "fieldplot_page_non_finite_cells");
}

TEST(FieldPlotPage, ComponentPlaneAndContourChangeThePicture)
{
    // Five y points, because the test also switches to the xy plane.
    auto field = hertzField(41, 5, 21);
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    const QImage vonMises = shown.plot();
    ASSERT_FALSE(vonMises.isNull());

    // Normal stress xx.
    page.valueSelection()->valueBox()->setCurrentIndex(0);
    // Setting the index from code does not count as a user's choice in QComboBox, so the logic is
    // told separately.
    page.valueSelection()->logic().valueSelected(0);
    EXPECT_FALSE(page.isVMisesSelected());
    const QImage normal = shown.plot();
    EXPECT_GT(changedPixels(vonMises, normal), normal.width() * normal.height() / 20);

    // The xy plane.
    page.planeButton(TPlaneKind::xy)->click();
    EXPECT_TRUE(page.logic().options().xy);
    EXPECT_EQ(page.logic().plotState().plane, TPlaneKind::xy);
    const QImage xy = shown.plot();
    EXPECT_GT(changedPixels(normal, xy), xy.width() * xy.height() / 20);

    // Contour plot: fewer colours in the picture.
    Banded bands;
    page.logic().setContourSettings(&bands);
    page.contourCheckBox()->click();
    EXPECT_TRUE(page.logic().options().contourPlot);
    const QImage contour = shown.plot();
    EXPECT_GT(changedPixels(xy, contour), 0);
    EXPECT_LT(test::distinctColours(contour), test::distinctColours(xy));
    // Switching the contour plot off has to bring back the very same picture, with nothing of the
    // bands left in it.
    page.contourCheckBox()->click();
    EXPECT_EQ(changedPixels(xy, shown.plot()), 0);
}

// A page switched through several components draws what a page that
// starts on the last one draws: the picture, pixel for pixel, and the
// cross sections at the selected point; with and without the deformed body.
TEST(FieldPlotPage, SwitchedComponentDrawsAsAFreshPage)
{
    auto field = hertzField(41, 1, 21);
    for (const bool deformed : {true, false}) {
        ShownPage switched(field.get());
        GraphComplete& page = switched.page;
        if (!deformed && page.deformedBodyCheckBox()->isChecked())
            page.deformedBodyCheckBox()->click();
        ASSERT_EQ(page.logic().options().deformedBody, deformed);
        // Both pages have the same size, so the same pixel selects the same point of the field.
        const QPoint at = page.crossSections()->imageRect().center();
        QTest::mouseClick(page.plotView(), Qt::LeftButton, {}, at);
        // Ends on index 2, the one the fresh page starts with. The indices before it would show up
        // as differences if anything of them were kept.
        for (const int c : {0, 4, 9, 13, 2})
            page.changeFieldValue(c);

        GraphComplete fresh;
        fresh.resize(960, 638);
        fresh.show();
        fresh.setStressField(field.get());
        fresh.enableXYZButtons();
        if (!deformed)
            fresh.logic().setDeformedBodyChecked(false);
        // Chosen before fillConfig(), so the fresh page does not go through the switching that the
        // other page is tested for.
        fresh.logic().selectComponentIndex(2);
        fresh.fillConfig();
        QTest::mouseClick(fresh.plotView(), Qt::LeftButton, {}, at);

        const QImage expected = fresh.plotView()->picture();
        ASSERT_FALSE(expected.isNull()) << deformed;
        EXPECT_EQ(page.deformedPictureShown(), deformed);
        EXPECT_EQ(fresh.deformedPictureShown(), deformed);
        EXPECT_EQ(changedPixels(switched.plot(), expected), 0) << deformed;
        EXPECT_EQ(page.crossSections()->val1Label()->text(), fresh.crossSections()->val1Label()->text());
        EXPECT_EQ(page.crossSections()->val2Label()->text(), fresh.crossSections()->val2Label()->text());
        EXPECT_EQ(page.crossSections()->lastResult().upper, fresh.crossSections()->lastResult().upper);
        // Two empty curves would also be equal, so the comparison above counts only if there is
        // one.
        EXPECT_FALSE(fresh.crossSections()->lastResult().upper.empty()) << deformed;
    }
}

// "open settings" beside "contour plot" switches the contour plot on (as
// its click would) and leaves it on when clicked again.
TEST(FieldPlotPage, ContourSetupButtonSwitchesTheContourPlotOn)
{
    auto field = hertzField(21, 1, 11);
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    const QImage plain = shown.plot();
    ASSERT_FALSE(page.contourCheckBox()->isChecked());
    ASSERT_TRUE(page.contourSetupButton());
    EXPECT_EQ(page.contourSetupButton()->toolTip(), "open settings");
    // The second click is the real check: a button that merely toggled the box would pass the
    // first and fail here.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(page.contourSetupButton(), Qt::LeftButton);
        EXPECT_TRUE(page.contourCheckBox()->isChecked());
        EXPECT_TRUE(page.logic().options().contourPlot);
    }
    EXPECT_GT(changedPixels(plain, shown.plot()), 0);
}

TEST(FieldPlotPage, HertzExampleAndGrayScheme)
{
    auto field = hertzField(201, 1, 101);
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    page.setProjectFileName("/data/example/hertz_sphere_xz.qvp");
    test::grabScreenshot(page, "fieldplot_page_hertz");
    const QImage rainbow = shown.plot();
    // Looks the scheme up by its stored key, not its caption or position. findData returns -1 if
    // there is none, which the assertion stops before the index is used.
    const int gray = page.schemeBox()->findData(QString("gray"));
    ASSERT_GE(gray, 0);
    page.schemeBox()->setCurrentIndex(gray);
    emit page.schemeBox()->activated(gray);
    EXPECT_EQ(page.logic().options().scheme, "gray");
    const QImage grey = shown.plot();
    test::grabScreenshot(page, "fieldplot_page_hertz_gray");
    // The plot area holds only grey shades now.
    const int coloured = test::countPixels(grey, [](QColor c) {
        return std::abs(c.red() - c.green()) > 8 || std::abs(c.green() - c.blue()) > 8;
    });
    EXPECT_LT(coloured, grey.width() * grey.height() / 100);
    EXPECT_GT(changedPixels(rainbow, grey), 0);
}

TEST(FieldPlotPage, WithoutAFieldNothingIsDrawn)
{
    // The click on the contour box asks for a redraw with no field set: it must neither crash nor
    // count as a drawing.
    GraphComplete page;
    page.show();
    page.setStressField(nullptr);
    page.fillConfig();
    page.contourCheckBox()->click();
    EXPECT_TRUE(page.plotView()->picture().isNull());
    EXPECT_EQ(page.drawCount(), 0);
    EXPECT_EQ(page.getStressField(), nullptr);
}

TEST(FieldPlotPage, LeftSideHidesAndComesBack)
{
    auto field = hertzField(21, 1, 11);
    ShownPage shown(field.get());
    GraphComplete& page = shown.page;
    // Applies pending layout changes at once. Without it the width read next could still be the
    // one from before the change.
    page.layout()->activate();
    const int plotWidth = page.plotView()->width();
    page.hideLeftSideComponents();
    EXPECT_GT(page.imageLeftDiff(), 0);
    page.layout()->activate();
    EXPECT_GT(page.plotView()->width(), plotWidth);
    page.showLeftSideComponents();
    // The repeated call has to do nothing: if the shift were taken back twice, imageLeftDiff()
    // would no longer be 0.
    page.showLeftSideComponents();
    EXPECT_EQ(page.imageLeftDiff(), 0);
    page.layout()->activate();
    EXPECT_EQ(page.plotView()->width(), plotWidth);
}

TEST(FieldPlotPage, FoldingBoxFoldsToItsCaptionRow)
{
    auto field = hertzField(21, 1, 11);
    ShownPage shown(field.get());
    FoldingPanel* box = shown.page.propertiesBox();
    // The layout settles through posted events, so they are processed before each height is read;
    // the open height is the measure for unfolding.
    QCoreApplication::processEvents();
    const int open = box->height();
    box->foldButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->isFolded());
    EXPECT_EQ(box->height(), FoldingPanel::kFoldedHeight);
    EXPECT_FALSE(shown.page.localCheckBox()->isVisible());
    box->foldButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(box->height(), open);
    EXPECT_TRUE(shown.page.localCheckBox()->isVisible());
}

TEST(FieldPlotPage, ScratchImageIsReadByItsContent)
{
    QTemporaryDir dir;
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("scratch.png"), "PNG"));
    // The explicit format wins over the file suffix, so the content really is PNG under a wrong
    // name.
    ASSERT_TRUE(picture.save(dir.filePath("named.bmp"), "PNG")); // a PNG named .bmp
    QFile text(dir.filePath("broken.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    struct Case {
        const char* name;
        bool loaded;
    };
    const Case cases[] = {
        {"scratch.png", true}, {"named.bmp", true}, {"broken.jpg", false}, {"missing.jpg", false}};
    GraphComplete page;
    // All cases use one page, and the order matters: the broken file follows two that load, so the
    // size 0 x 0 also proves that a failed load drops the earlier picture.
    for (const Case& c : cases) {
        page.setScratchImage(dir.filePath(c.name).toStdString());
        EXPECT_EQ(page.showScratchImageCheckBox()->isEnabled(), c.loaded) << c.name;
        EXPECT_EQ(page.scratchImage().size(), c.loaded ? QSize(40, 10) : QSize(0, 0)) << c.name;
    }
}

} // namespace
} // namespace lamivex

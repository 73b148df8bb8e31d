/*
 * Draws colour bars off screen and compares their pixels with the colours that the handlers give
 * for the same positions. One group of tests places a whole unit of bars on a panel, as a plot
 * with several coating layers does; another works on a single form to check markers, labels and
 * the exported picture. In both, the handler and position are set first, updateBar then paints a
 * fresh strip, and local markers are drawn on top of it. Sample positions are derived from the
 * form's own layout constants.
 */
#include "views/common/qt/ColorBarForm.h"

#include "support/ScreenshotSupport.h"
#include "views/common/ColorSchemes.h"
#include "views/common/GraphStyles.h"
#include "views/common/qt/ComboBoxItems.h"
#include "views/common/qt/QtColors.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lamivex {
namespace {

constexpr int kWidth = 720;

// Gives each layer its own value range and mostly its own scheme, so that mixed-up handlers show
// as wrong colours. For i = 3 the global range is 1 to 12 and the local one 2 to 7; the local
// values are in use for the even layers.
std::vector<std::shared_ptr<TColorHandler>> layerHandlers()
{
    const char* schemes[] = {"rainbow", "color1", "color2", "gray", "rainbow"};
    std::vector<std::shared_ptr<TColorHandler>> handlers;
    for (int i = 0; i < 5; ++i) {
        auto h = std::make_shared<TColorHandler>();
        h->setColorType(schemes[i]);
        h->setGlobalMinMaxValues(-2.0 + i, 6.0 + 2 * i);
        h->setLocalMinMaxValues(-1.0 + i, 4.0 + i);
        h->setUseLocalValues(i % 2 == 0);
        h->setUnitSign("GPa");
        handlers.push_back(h);
    }
    return handlers;
}

// The bars of a plot with n coating layers on one panel.
struct BarsOnPanel {
    explicit BarsOnPanel(int layers) : parentHandle(&panel), unit(factory)
    {
        handlers = layerHandlers();
        // Handlers are set for all five possible bars, even if fewer layers are used.
        for (int i = 0; i < 5; ++i)
            unit.setColorHandler(i, handlers[static_cast<std::size_t>(i)]);
        unit.setPositionAndParent(0, 0, kWidth, &parentHandle);
        unit.setUsedLayers(layers);
        unit.setVisibility(true);
        unit.updateColorBars(nullptr);
        // The height depends on the number of used layers, so it is read after setUsedLayers.
        panel.resize(kWidth, unit.getBarHeightValue());
        panel.setAutoFillBackground(true);
        panel.show();
    }
    // The order of these members matters: parentHandle points to the panel and the unit is built
    // from the factory, so both must exist before. On destruction the unit goes before the panel.
    QWidget panel;
    TQtColorBarParent parentHandle;
    TQtColorBarFormFactory factory;
    TColorBarComponentUnit unit;
    std::vector<std::shared_ptr<TColorHandler>> handlers;
};

// The strip of the bar for `layer` as seen in a picture of all bars.
void expectStripColours(const QImage& image, const BarsOnPanel& bars, int layer)
{
    // The expected place comes from the layout logic, not from the widget, so a bar that is drawn
    // elsewhere fails the comparison.
    const TBarRect r = bars.unit.getLogic().getDesignControl().getBarRect(layer);
    const int stripWidth = r.right - r.left - TcolorBarForm::kStripLeft - TcolorBarForm::kStripRightMargin;
    auto& handler = *bars.handlers[static_cast<std::size_t>(layer)];
    // Five rows down is below the white rows at the top of the strip.
    const int y = r.top + TcolorBarForm::kStripTop + 5;
    int checked = 0;
    for (int col : {stripWidth / 10, stripWidth / 3, stripWidth / 2 + 7, stripWidth - 20}) {
        const int x = r.left + TcolorBarForm::kStripLeft + col;
        // Column col stands for the fraction col / stripWidth, so the last column stays just below
        // 1.
        const QColor want = toQColor(handler.getColorForPercentage(static_cast<double>(col) / stripWidth));
        const QColor got = image.pixelColor(x, y);
        if (got == QColor(Qt::black))
            continue; // a marker
        EXPECT_EQ(got, want) << "layer " << layer << " column " << col;
        ++checked;
    }
    // A marker may cover one of the four samples, but not more. Without this a strip that is all
    // black would pass.
    EXPECT_GE(checked, 3) << "layer " << layer;
    // Rows 0..2 of the strip stay white above the colours, rows h - 4 .. below.
    const int x = r.left + TcolorBarForm::kStripLeft + stripWidth / 2 + 7;
    EXPECT_EQ(image.pixelColor(x, r.top + TcolorBarForm::kStripTop + TcolorBarForm::kStripHeight - 2),
              QColor(Qt::white));
}

TEST(ColorBarForm, ScreenshotsForZeroToFourCoatingLayers)
{
    for (int layers = 0; layers <= 4; ++layers) {
        SCOPED_TRACE(layers);
        BarsOnPanel bars(layers);
        const QImage shot = bars.panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // There is one bar more than coating layers, and the rows fit bars in pairs: 3 layers make
        // 4 bars in 2 rows, 4 layers make 5 bars in 3 rows. A single layer is the exception, with
        // 2 rows for 2 bars.
        const int rows = layers == 1 ? 2 : layers / 2 + 1;
        ASSERT_EQ(shot.height(), rows * 60);
        ASSERT_EQ(shot.width(), kWidth);
        ASSERT_TRUE(test::saveScreenshot(shot, QString("colorbars_%1_layers").arg(layers)));
        // Runs up to and including layers because of the additional bar.
        for (int layer = 0; layer <= layers; ++layer)
            expectStripColours(shot, bars, layer);
        // Text is drawn: dark pixels outside the strips (names and labels).
        int dark = 0;
        for (int y = 40; y < 58; ++y)
            for (int x = 0; x < 200; ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(dark, 10);
        // The picture for export shows the same strips.
        const QImage exported = createColorBarsAsImage(bars.unit.getLogic());
        ASSERT_EQ(exported.size(), shot.size());
        for (int layer = 0; layer <= layers; ++layer)
            expectStripColours(exported, bars, layer);
    }
}

TEST(ColorBarForm, MarkersAreThreeColumnsInsideTheStrip)
{
    TcolorBarForm form;
    form.setPosition(0, 0, 300);
    const int w = form.stripWidth();
    // 300 pixels leave 205 columns for the strip.
    ASSERT_EQ(w, 300 - 79 - 16);
    TColorHandler h;
    h.setGlobalMinMaxValues(0, 1);
    const struct {
        double position;
        // A marker is its centre column and one on each side, cut off at the ends. With w = 205 a
        // position of 0.5 gives columns 101 to 103, 1.0 gives 203 and 204, and 0.0 gives 0 and 1.
        std::set<int> black;
    } cases[] = {{1.0, {w - 2, w - 1}}, {0.0, {0, 1}}, {0.5, {w / 2 - 1, w / 2, w / 2 + 1}}};
    for (const auto& c : cases) {
        // Repaints the strip, so the marker of the previous case is gone.
        form.updateBar(&h);
        form.drawLocalMax(c.position, "1.00");
        std::set<int> black;
        // Row 2 is white until a marker is drawn, so black here cannot come from the colour
        // scheme.
        for (int x = 0; x < w; ++x)
            if (form.strip().pixelColor(x, 2) == QColor(Qt::black))
                black.insert(x);
        EXPECT_EQ(black, c.black) << c.position;
        // The local markers leave the last 4 rows free.
        EXPECT_NE(form.strip().pixelColor(*c.black.begin(), TcolorBarForm::kStripHeight - 3),
                  QColor(Qt::black));
    }
    // A new strip paints the markers over; column 0 stays white.
    form.updateBar(&h);
    EXPECT_EQ(form.strip().pixelColor(0, 5), QColor(Qt::white));
    // The last column is at (w - 1) / w, which is 204 / 205 here, and not at 1.
    EXPECT_EQ(form.strip().pixelColor(w - 1, 5),
              toQColor(getColorForScheme(float(w - 1) / w, "rainbow", nullptr)));
}

// Columns from aLeft on holding dark text pixels in rows [aTop, aBottom).
std::set<int> darkColumns(const QImage& aImage, int aTop, int aBottom, int aLeft = 0)
{
    // The set is sorted, so its first and last elements are the outermost dark columns.
    std::set<int> cols;
    for (int y = aTop; y < aBottom; ++y)
        for (int x = aLeft; x < aImage.width(); ++x)
            if (qGray(aImage.pixel(x, y)) < 110)
                cols.insert(x);
    return cols;
}

TEST(ColorBarForm, MarkerLabelsStayInsideTheStripAndHiddenLabelsAreLeftOut)
{
    TcolorBarForm form;
    form.setPosition(0, 0, 953);
    TColorHandler h;
    h.setColorType("rainbow");
    h.setGlobalMinMaxValues(0.21, 5.53);
    form.updateBar(&h);
    form.setGlobalMinMaxValuesAndUnit("0.21", "5.53", "GPa");
    form.setMaterialName("substrate:");
    const int stripRight = TcolorBarForm::kStripLeft + form.stripWidth();
    // The marker labels' rows above the strip, right of the name.
    const int top = 8, bottom = TcolorBarForm::kStripTop, left = TcolorBarForm::kStripLeft - 8;
    // Taken before any marker is drawn, as the state to compare with.
    const QImage plain = form.createAsImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), QSize(953, 60));
    EXPECT_TRUE(darkColumns(plain, top, bottom, left).empty()); // hidden after updateBar

    // Both markers sit at the very ends, where a centred label would stick out of the strip. The
    // long texts make that overhang large.
    form.drawLocalMax(1.0, "5.5312345");
    form.drawLocalMin(0.0, "0.2112345");
    const QImage marked = form.createAsImage().convertToFormat(QImage::Format_RGB32);
    test::saveScreenshot(marked, "colorbar_953x60_markers");
    const std::set<int> cols = darkColumns(marked, top, bottom, left);
    ASSERT_FALSE(cols.empty());
    EXPECT_GE(*cols.begin(), TcolorBarForm::kStripLeft);
    EXPECT_LE(*cols.rbegin(), stripRight);
    // Labels on both ends.
    EXPECT_LT(*cols.begin(), TcolorBarForm::kStripLeft + 20);
    EXPECT_GT(*cols.rbegin(), stripRight - 20);

    // A hidden name is not in the picture.
    const QImage named = form.createAsImage().convertToFormat(QImage::Format_RGB32);
    // The left 70 columns of rows 20 to 39 hold the material name and nothing of the strip.
    EXPECT_FALSE(darkColumns(named.copy(0, 0, 70, 60), 20, 40).empty());
    form.showName(false);
    const QImage nameless = form.createAsImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(darkColumns(nameless.copy(0, 0, 70, 60), 20, 40).empty());

    // The bar as shown with a field plot: rainbow strip, extremes and unit.
    form.showName(true);
    // Paints the strip anew, which removes the markers drawn above and hides their labels.
    form.updateBar(&h);
    const QImage shot = form.createAsImage();
    ASSERT_TRUE(test::saveScreenshot(shot, "colorbar_953x60_rainbow"));
    EXPECT_EQ(shot.pixelColor(TcolorBarForm::kStripLeft + 5, TcolorBarForm::kStripTop + 5),
              toQColor(h.getColorForPercentage(5.0 / form.stripWidth())));
    // Rows 41 to 57 lie under the strip, where the global extremes and the unit are written.
    EXPECT_FALSE(darkColumns(shot.convertToFormat(QImage::Format_RGB32), 41, 58).empty());
}

// Local extremes close together, long unit captions and short bars: no two
// labels drawn overlap, whatever the width.
TEST(ColorBarForm, NoTwoLabelsOverlapAtAnyWidth)
{
    struct Case {
        double minPos, maxPos;
    };
    // The pairs are close together in the middle, crowded at either end, or well apart. The label
    // texts stay the same, because their size matters here and not their value.
    for (const int width : {953, 600, 400, 250, 160, 120, 100})
        for (const Case c : {Case{0.40, 0.45}, Case{0.98, 1.0}, Case{0.0, 0.02}, Case{0.2, 0.8}}) {
            TcolorBarForm form;
            form.setPosition(0, 0, width);
            TColorHandler h;
            h.setColorType("rainbow");
            h.setGlobalMinMaxValues(12.5, 812.75);
            form.updateBar(&h);
            form.setGlobalMinMaxValuesAndUnit("12.50", "812.75", "v. Mises stress (MPa)");
            // The minimum is drawn first, so the maximum is placed with the other label already
            // there.
            form.drawLocalMin(c.minPos, "33.72");
            form.drawLocalMax(c.maxPos, "79.90");
            const std::vector<QRect> rects = form.shownLabelRects();
            for (std::size_t i = 0; i < rects.size(); ++i)
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(rects[i].intersects(rects[j]))
                        << width << " px, markers at " << c.minPos << "/" << c.maxPos << ": label " << i
                        << " and " << j;
            // The local maximum and the global extremes stay where they fit.
            EXPECT_GE(rects.size(), width >= 400 ? 6u : 3u) << width;
        }
}

TEST(ColorBarForm, BarsAreShownOnlyOnTheirParent)
{
    TQtColorBarFormFactory factory;
    TColorBarComponentUnit unit(factory);
    // Fetched before placement, to see the bar while it has no parent.
    auto* bar = dynamic_cast<TcolorBarForm*>(unit.getLogic().getFormulars().front().get());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible()); // no window of its own before placement
    QWidget panel;
    TQtColorBarParent parent(&panel);
    unit.setPositionAndParent(5, 7, 400, &parent);
    // A child widget counts as visible once its parent is shown, hence the panel comes first.
    panel.show();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), &panel);
    EXPECT_EQ(bar->geometry(), QRect(5, 7, 400, 60));
    unit.setVisibility(false);
    EXPECT_FALSE(bar->isVisible());
}

TEST(ColorBarForm, FillRoutinesWriteIntoAComboBox)
{
    QComboBox box;
    TComboBoxItems items(&box);
    // Three layers and the substrate make 4 entries, so the substrate is at index 3 and the first
    // layer is selected.
    fillLayerComboBox(&items, 3);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(3).toStdString(), "substrate");
    EXPECT_EQ(box.currentIndex(), 0);
}

} // namespace
} // namespace lamivex

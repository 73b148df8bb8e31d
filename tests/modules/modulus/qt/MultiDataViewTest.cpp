/*
 * Checks the scatter view of measured pairs: statistics, average line and band, error bars and
 * ellipses, export, folding boxes and selection. Most tests load the five measurements of fill(),
 * operate the view's own widgets, and then read numbers from logic() or colours from a rendered
 * picture. Repaints and layout can be queued, so processEvents() often stands between a change and
 * the check of its effect. The scripted dialogs near the end take the place of the file and size
 * dialogs. Many expected numbers, such as the region limits and the table rows, follow from the
 * data in fill().
 */
#include "modules/modulus/qt/MultiDataView.h"

#include "modules/modulus/qt/FoldingImages.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "views/graphs/PixelDimensionLogic.h"

#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/FoldingPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <qcustomplot.h>

namespace lamivex {
namespace {

// Builds a container with the given unit, keeping the order of the values; depth, hardness and
// name at the same index form one measurement.
IDataContainerPtr series(const std::vector<double>& aValues, const TDataUnit& aUnit)
{
    auto data = createDataContainer(aUnit);
    for (double v : aValues)
        data->addValue(v);
    return data;
}

const TDataUnit kDepth("µm", "max depth", "maximum depth");
const TDataUnit kHardness("GPa", "hardness", "hardness");

// Common data set: depth rises from 0.20 to 0.80 while hardness falls from 11.8 to 8.4. Tests rely
// on these extremes, on the count of five and on the third point (0.50, 10.1), so a changed value
// here needs changes there.
void fill(TMultiDataView& aView)
{
    aView.setAverageFunction(std::make_shared<TAverageFunctionLinearRegress>(),
                             std::make_shared<TAverageFunctionLinearRegress>());
    aView.setData(series({0.20, 0.35, 0.50, 0.65, 0.80}, kDepth),
                  series({11.8, 10.9, 10.1, 9.6, 8.4}, kHardness),
                  {"indent 1", "indent 2", "indent 3", "indent 4", "indent 5"});
    // The errors have no unit, and one container serves both axes.
    const auto rel = series({0.03, 0.04, 0.05, 0.03, 0.04}, createDimensionlessDataUnit());
    aView.updateErrorData(rel, rel);
}

TEST(MultiDataView, PointsErrorBarsBandAndTableScreenshots)
{
    TMultiDataView view;
    fill(view);
    view.errorBarsBox()->setChecked(true);
    view.averageBox()->setChecked(true);
    view.bandBox()->setChecked(true);
    view.panels()[2]->setFolded(true); // options folded
    view.resize(820, 620);
    view.show();
    const QImage chart = test::grabScreenshot(view, "modulus_multi_data_chart");
    // A share of 0.0001 is about 51 of the 508400 pixels in an 820 x 620 view, enough to show that
    // the points were drawn.
    EXPECT_GT(test::colourShare(chart, QColor(200, 40, 40), 40), 0.0001); // points
    EXPECT_EQ(view.checkList()->count(), 5);
    EXPECT_EQ(view.plot()->graph(1)->dataCount(), 5);
    EXPECT_TRUE(view.valueLabel(0)->text().startsWith("min: "));

    // The check list takes a measurement out of the selected statistics.
    view.selectedRadio()->setChecked(true);
    const QString avgBefore = view.valueLabel(2)->text();
    view.checkList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(view.logic().isSelected(0));
    // Without the point (0.20, 11.8) the mean depth goes from 0.50 to 0.575 and the mean hardness
    // from 10.16 to 9.75, so an average of either must change.
    EXPECT_NE(view.valueLabel(2)->text(), avgBefore);
    // The graph of the points loses the unchecked one as well, five down to four.
    EXPECT_EQ(view.plot()->graph(1)->dataCount(), 4);
    // New scale factors rebuild the bars; the unchecked stays out.
    view.errorScaleBox(1)->setValue(2);
    view.logic().setErrorScaling(1, 2);
    EXPECT_FALSE(view.logic().isSelected(0));
    EXPECT_EQ(view.checkList()->item(0)->checkState(), Qt::Unchecked);

    view.showTable(true);
    const QImage table = test::grabScreenshot(view, "modulus_multi_data_table");
    EXPECT_FALSE(table.isNull());
    // These positions hold for the five measurements of fill().
    EXPECT_EQ(view.logic().tableData()->getData(6, 0), "average");
    EXPECT_EQ(view.logic().tableData()->getData(7, 0), "deviation");
}

// "linear", "exponential", "inverse exp": the choice reaches the fit of the
// average line; "show line" and "show region" show it.
TEST(MultiDataView, TheAverageChoiceReachesTheFit)
{
    TMultiDataView view;
    EXPECT_EQ(view.averageBox()->text(), "show line");
    EXPECT_EQ(view.bandBox()->text(), "show region");
    QComboBox* kind = view.averageKindBox();
    ASSERT_EQ(kind->count(), 3);
    EXPECT_EQ(kind->itemText(0), "linear");
    EXPECT_EQ(kind->itemText(1), "exponential");
    EXPECT_EQ(kind->itemText(2), "inverse exp");
    EXPECT_EQ(kind->currentIndex(), 0);
    // y = 2 exp(x - 1) + 3 at five points: a straight line misses it
    const std::vector<double> x{0, 0.5, 1, 1.5, 2};
    std::vector<double> y;
    for (double v : x)
        y.push_back(2 * std::exp(v - 1) + 3);
    view.setData(series(x, kDepth), series(y, kHardness), {"a", "b", "c", "d", "e"});
    const double linearAtOne = view.logic().getAverageValue(1, true);
    // An unweighted least-squares line passes through the mean point, here (1, 5.54), and so
    // misses the true value 5 by about 0.54.
    EXPECT_GT(std::abs(linearAtOne - 5), 0.1);
    kind->setCurrentIndex(1);
    // The data are an exact exponential with an offset, so the fit must return every point. Both
    // values of the flag are checked, as both must follow the new choice.
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(view.logic().getAverageValue(x[i], true), y[i], 1e-3) << x[i];
        EXPECT_NEAR(view.logic().getAverageValue(x[i], false), y[i], 1e-3) << x[i];
    }
    kind->setCurrentIndex(2);
    // The third choice must be a different function, not the exponential fit again.
    EXPECT_GT(std::abs(view.logic().getAverageValue(2, true) - y.back()), 1e-3);
    kind->setCurrentIndex(0);
    // Going back to "linear" must give the first value again, so no choice may leave state behind
    // for the next.
    EXPECT_DOUBLE_EQ(view.logic().getAverageValue(1, true), linearAtOne);
}

// In a window lower than its option column (as a window on a 1366 x 768
// screen is) the chart fits the height the view is given, its axes on the
// screen; the options scroll on their own.
TEST(MultiDataView, TheChartFitsALowWindowAndTheOptionsScroll)
{
    QScrollArea window;
    // Lets the scroll area size the view to its viewport, but not below the view's minimum height.
    // A view that insisted on its full option column would stay taller than the viewport and fail
    // the height check.
    window.setWidgetResizable(true);
    // Created with new because setWidget() hands ownership to the scroll area, which deletes the
    // view.
    auto* view = new TMultiDataView;
    fill(*view);
    window.setWidget(view);
    window.resize(900, 420);
    window.show();
    QApplication::processEvents();
    EXPECT_LE(view->height(), window.viewport()->height());
    // The plot's lower edge in view coordinates: the axis at the bottom must lie within the
    // visible height.
    EXPECT_LE(view->plot()->mapTo(view, QPoint(0, view->plot()->height())).y(), window.viewport()->height());
    auto* options = view->findChild<QScrollArea*>("MultiDataOptionsScroll");
    ASSERT_NE(options, nullptr);
    // A scroll range above zero means the options are taller than their own area and can be
    // scrolled there.
    EXPECT_GT(options->verticalScrollBar()->maximum(), 0);
}

TEST(MultiDataView, TwoViewsSyncedThroughTheListAndAThirdApart)
{
    TMultiDataView a, b, c;
    TMultiSelectionSyncList list;
    for (TMultiDataView* v : {&a, &b, &c})
        fill(*v);
    // Linking takes both calls: the list has to know the view, and the view has to know the list.
    // The third view gets neither and must keep its own selection.
    for (TMultiDataView* v : {&a, &b}) {
        list.addMember(v);
        v->setSyncList(&list);
    }
    a.checkList()->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(b.checkList()->item(3)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(b.logic().isSelected(3));
    EXPECT_TRUE(c.logic().isSelected(3));
    // A change that starts at the list must reach both the logic and the check boxes of its
    // members.
    list.selectAll();
    EXPECT_TRUE(a.logic().isSelected(3));
    EXPECT_EQ(a.checkList()->item(3)->checkState(), Qt::Checked);
}

TEST(MultiDataView, ChartRegionAndScaledExport)
{
    TMultiDataView view;
    fill(view);
    view.resize(820, 620);
    view.show();
    QApplication::processEvents();
    // The boxes start at the data's extremes.
    EXPECT_DOUBLE_EQ(view.regionBox(0)->value(), 0.2);
    EXPECT_DOUBLE_EQ(view.regionBox(1)->value(), 0.8);
    EXPECT_DOUBLE_EQ(view.regionBox(2)->value(), 8.4);
    EXPECT_DOUBLE_EQ(view.regionBox(3)->value(), 11.8);
    view.regionBox(0)->setValue(-5);
    view.regionBox(1)->setValue(5);
    view.applyChartRegion(); // automatic scale: the boxes are ignored
    // With the typed -5 in force the lower end would lie below -1; the automatic range stays near
    // the data, which start at 0.2.
    EXPECT_GT(view.plot()->xAxis->range().lower, -1);
    view.autoScaleBox()->setChecked(false);
    view.applyChartRegion();
    EXPECT_DOUBLE_EQ(view.plot()->xAxis->range().lower, -5);
    EXPECT_DOUBLE_EQ(view.plot()->xAxis->range().upper, 5);

    view.autoScaleBox()->setChecked(true);
    view.applyChartRegion();
    test::TempDir dir;
    const QString name = QString::fromStdString((dir / "chart.png").string());
    // The export enlarges the points for the picture, so the size in the logic must be back to
    // this value afterwards.
    const double pointSize = view.logic().getPointSize();
    ASSERT_TRUE(view.exportPicture(name, 2, 2));
    const QImage picture(name);
    EXPECT_EQ(picture.width(), 2 * view.plot()->width());
    EXPECT_EQ(picture.height(), 2 * view.plot()->height());
    EXPECT_EQ(view.logic().getPointSize(), pointSize);
    // Points grow with the picture: their share of the picture stays (it
    // would fall to a quarter with unscaled sizes).
    const QString single = QString::fromStdString((dir / "chart1.png").string());
    ASSERT_TRUE(view.exportPicture(single, 1, 1));
    const double share1 = test::colourShare(QImage(single), QColor(200, 40, 40), 40);
    const double share2 = test::colourShare(picture, QColor(200, 40, 40), 40);
    ASSERT_GT(share1, 0.0);
    // Ideally the ratio is 1. The limits leave room for smoothed edges and rounding, yet clearly
    // exclude the 0.25 that unscaled points would give.
    EXPECT_GT(share2 / share1, 0.6);
    EXPECT_LT(share2 / share1, 1.6);
    // A directory that does not exist must be reported through the return value.
    EXPECT_FALSE(view.exportPicture(QString::fromStdString((dir / "no/such/dir/chart.png").string()), 2, 2));
    EXPECT_FALSE(view.exportPicture(name, 0, 2)); // cancelled: nothing written
    const QString emf = QString::fromStdString((dir / "chart.emf").string());
    ASSERT_TRUE(view.exportPicture(emf, 1, 1));
    // An EMF file begins with its header record, whose type 1 is stored as a little-endian 32-bit
    // number. The explicit length 4 is needed because the literal contains zero bytes, at which
    // the string would otherwise end.
    EXPECT_EQ(test::readFileBytes(dir / "chart.emf").substr(0, 4), std::string("\x01\0\0\0", 4));
}

TEST(MultiDataView, FoldingBoxesFoldTo18AndBack)
{
    TMultiDataView view;
    fill(view);
    view.resize(820, 620);
    view.show();
    QApplication::processEvents();
    FoldingPanel* box = view.panels()[0];
    // The open height comes from the layout, so it is measured after the events have run rather
    // than written down as a number.
    const int open = box->height();
    box->setFolded(true);
    QApplication::processEvents();
    EXPECT_EQ(box->height(), FoldingPanel::kFoldedHeight);
    box->setFolded(false);
    view.resize(820, 700); // a resized view: the box takes its open height again
    QApplication::processEvents();
    EXPECT_EQ(box->height(), open);
}

// Visits every pixel and counts those the test accepts; counts can be compared only between
// pictures of the same size.
int countPixels(const QImage& aImage, const std::function<bool(QColor)>& aTest)
{
    int n = 0;
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x)
            n += aTest(aImage.pixelColor(x, y)) ? 1 : 0;
    return n;
}

TEST(MultiDataView, ErrorEllipsesColouredAndFramed)
{
    TMultiDataView plain;
    plain.setData(series({0.2, 0.5}, kDepth), series({10.0, 11.0}, kHardness), {"a", "b"});
    EXPECT_FALSE(plain.ellipseFrameBox()->isEnabled()); // no errors: nothing to draw

    TMultiDataView view;
    fill(view);
    // Wider x errors than the fixture's, so that the ellipses are round enough to count.
    view.updateErrorData(series({0.30, 0.25, 0.20, 0.15, 0.12}, createDimensionlessDataUnit()),
                         series({0.03, 0.04, 0.05, 0.03, 0.04}, createDimensionlessDataUnit()));
    view.resize(820, 620);
    view.show();
    QApplication::processEvents();
    ASSERT_TRUE(view.ellipseColouredBox()->isEnabled());
    view.ellipseBlendBox()->setValue(168); // two thirds opaque: the colours are told apart
    // Rendered at a fixed 600 x 400, whatever the size of the window, so the pixel counts below
    // can be compared.
    const auto chart = [&view] { return view.plot()->toPixmap(600, 400, 1.0).toImage(); };
    // The margin of 40 needs a strong blend. The inner colour (128, 255, 128) at 168 of 255 over
    // white gives red 171 against green 255, a difference of 84; at a blend of 66 it would be only
    // 33 and not count.
    const auto greenish = [](QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    const auto dark = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
    const QImage none = chart();
    // Shows that nothing else in the chart passes as green, so later counts belong to the
    // ellipses.
    EXPECT_EQ(countPixels(none, greenish), 0);
    view.ellipseColouredBox()->setChecked(true);
    const int coloured = countPixels(chart(), greenish);
    EXPECT_GT(coloured, 5 * 20); // five ellipses, each tens of pixels
    view.ellipseFrameBox()->setChecked(true);
    // Axes, texts and ticks are dark too, so the frames are measured as the increase over the
    // chart without ellipses.
    EXPECT_GT(countPixels(chart(), dark), countPixels(none, dark) + 5 * 20);
    // Twice the error scale: larger ellipses.
    view.logic().setErrorScaling(2, 2);
    // The scale was set on the logic, past the widgets, so the repaint is asked for explicitly.
    view.replot();
    // Doubling both half axes makes four times the area; asking for more than double leaves room
    // for overlap and clipping.
    EXPECT_GT(countPixels(chart(), greenish), 2 * coloured);
    // Only the checked measurements when "selected" is chosen.
    view.selectedRadio()->setChecked(true);
    view.logic().setErrorScaling(1, 1);
    // Leaves only the first measurement checked, so some green must remain, but less than with all
    // five.
    for (int i = 1; i < 5; ++i)
        view.checkList()->item(i)->setCheckState(Qt::Unchecked);
    const int one = countPixels(chart(), greenish);
    EXPECT_GT(one, 0);
    EXPECT_LT(one, coloured);
    view.checkList()->item(2)->setCheckState(Qt::Checked);
    view.errorBarsBox()->setChecked(true);
    QApplication::processEvents(); // the queued replot
    test::grabScreenshot(view, "modulus_multi_data_ellipses_selected");
    for (QRadioButton* all : view.findChildren<QRadioButton*>())
        if (all->text() == "all measurements")
            all->setChecked(true);
    view.ellipseFrameBox()->setChecked(false);
    QApplication::processEvents();
    test::grabScreenshot(view, "modulus_multi_data_ellipses");
}

TEST(MultiDataView, FoldBoxesShowTheSharedArrowPictures)
{
    // One list is made before the views and one after, so the count of 1 shows that lists and
    // views all draw on a single picture source.
    TFoldingImageListQt images;
    TMultiDataView a, b;
    TFoldingImageListQt more;
    EXPECT_EQ(foldingPictureSourceCount(), 1);
    EXPECT_EQ(images.getFoldUpImage().size(), QSize(18, 14));
    EXPECT_EQ(images.getFoldDownImage().size(), QSize(18, 14));
    EXPECT_EQ(images.getFoldLeftImage().size(), QSize(14, 19));
    EXPECT_EQ(images.getFoldRightImage().size(), QSize(14, 19));
    EXPECT_NE(images.getFoldUpImage().toImage(), images.getFoldDownImage().toImage());
    EXPECT_EQ(images.getFoldUpImage().toImage(), more.getFoldUpImage().toImage());
    // QImage compares pixel formats as well as pixels, so this and the picture it is compared with
    // are both converted to one format.
    const auto shown = [](FoldingPanel* aBox) {
        return aBox->foldButton()
            ->icon()
            .pixmap(QSize(18, 14))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto same = [](const QPixmap& aPicture) {
        return aPicture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // An open box shows the down arrow and a folded one the up arrow; folding and unfolding must
    // switch the picture each time.
    for (FoldingPanel* box : a.panels()) {
        EXPECT_EQ(shown(box), same(images.getFoldDownImage())) << box->title().toStdString();
        box->setFolded(true);
        EXPECT_EQ(shown(box), same(images.getFoldUpImage())) << box->title().toStdString();
        box->setFolded(false);
        EXPECT_EQ(shown(box), same(images.getFoldDownImage()));
    }
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// Save dialog without a window: confirm and name are the user's answer, and name can be changed
// between calls. Filter and title are ignored, as no test here looks at them.
struct TScriptedSave : INativeFileDialog {
    std::string name;
    bool confirm = true;
    bool selectFiles() override { return confirm; }
    std::vector<std::string> getSelectedFileNames() override { return {name}; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string&) override {}
    void setTitle(const std::string&) override {}
};

// Size dialog without a window. The fields x, y and dpi are the answer given to the view, while
// setX and setY record what the view proposed; the two are kept apart, so a proposal never changes
// the answer.
struct TScriptedSize : IPixelDimensionDialog {
    int x = 0, y = 0, dpi = 150, setX = 0, setY = 0;
    bool confirm = true;
    void SetVars(int aX, int aY) override
    {
        setX = aX;
        setY = aY;
    }
    bool showPageModal() override { return confirm; }
    int getX() override { return x; }
    int getY() override { return y; }
    int getDPI() override { return dpi; }
};

TEST(MultiDataView, SizeDialogDrivesTheExportAndReportPicturesKeepTheirSize)
{
    TMultiDataView view;
    fill(view);
    view.resize(820, 620);
    view.show();
    QApplication::processEvents();
    test::TempDir dir;
    TScriptedSave save;
    save.name = (dir / "chart.jpg").string();
    TScriptedSize size;
    size.confirm = false; // cancelled: nothing is written
    EXPECT_FALSE(view.saveCurveImage(save, size));
    // The dialog was offered the plot's current width before it was cancelled.
    EXPECT_EQ(size.setX, view.plot()->width());
    EXPECT_FALSE(std::filesystem::exists(save.name));
    size.confirm = true;
    size.x = 400;
    size.y = 300;
    ASSERT_TRUE(view.saveCurveImage(save, size));
    const QImage picture(QString::fromStdString(save.name));
    EXPECT_EQ(picture.size(), QSize(400, 300));
    // The picture stores whole dots per metre: 150 / 0.0254 is about 5905.5, so the value
    // converted back is only close to 150 and has to be rounded.
    EXPECT_EQ(std::lround(picture.dotsPerMeterX() * 0.0254), 150);
    // Both dialogs still confirm, so the refusal can come only from the extension.
    save.name = (dir / "chart.txt").string(); // no picture kind: nothing written
    EXPECT_FALSE(view.saveCurveImage(save, size));
    EXPECT_FALSE(std::filesystem::exists(save.name));

    IExportImagePtr report = view.getExportImage(2 * view.plot()->width());
    EXPECT_EQ(report->getWidth(), 2 * view.plot()->width());
    EXPECT_EQ(report->getHeight(), 2 * view.plot()->height());
    auto* image = static_cast<QImage*>(report->getImage()->getComponent());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), report->getWidth());

    // A plain panel stands in for a tab sheet, always as page 0.
    QWidget panel;
    panel.resize(120, 80);
    // The sheet wraps the existing widget: it reports the panel's size and returns the same
    // pointer.
    TNativeTabSheetFromWidget sheet(&panel);
    EXPECT_EQ(sheet.getPageIndex(), 0);
    EXPECT_EQ(sheet.getWidth(), 120);
    EXPECT_EQ(sheet.getComponent(), &panel);
}

TEST(MultiDataView, AverageBandGradientAndColourButtons)
{
    TMultiDataView view;
    fill(view);
    view.resize(820, 700);
    view.show();
    // Colours 0 and 1 are the centre and edge of the band, and 2 is the inner colour of the
    // ellipses.
    EXPECT_EQ(view.colour(0), QColor(0, 0, 255));
    EXPECT_EQ(view.colour(1), QColor(255, 255, 0));
    EXPECT_EQ(view.colour(2), QColor(128, 255, 128));
    EXPECT_EQ(view.colour(3), QColor(255, 0, 0));
    EXPECT_EQ(view.bandBlendBox()->value(), 66);
    view.bandBox()->setChecked(true); // the region without the line
    QApplication::processEvents();

    // Between two points, at the average line and near its deviation.
    QCustomPlot* plot = view.plot();
    // Midway between the depths 0.20 and 0.35, so no point covers the sampled column.
    const double x = 0.275;
    const double avg = view.logic().getAverageValue(x, true);
    const double dev = view.logic().getStdDevValue(true);
    ASSERT_GT(dev, 0);
    // A region that holds the whole band around x.
    view.autoScaleBox()->setChecked(false);
    // Two deviations each way keep the samples at 0.85 and 1.3 deviations inside the plot.
    const double region[4] = {0.1, 0.9, avg - 2 * dev, avg + 2 * dev};
    for (int i = 0; i < 4; ++i)
        view.regionBox(i)->setValue(region[i]);
    view.applyChartRegion();
    const auto sample = [&](double aY) {
        // Without arguments toPixmap() uses the plot's own size, so coordToPixel() gives positions
        // that match the picture.
        const QImage chart = plot->toPixmap().toImage();
        return chart.pixelColor(static_cast<int>(plot->xAxis->coordToPixel(x)),
                                static_cast<int>(plot->yAxis->coordToPixel(aY)));
    };
    const auto centre = [&] { return sample(avg); };
    const auto edge = [&] { return sample(avg + 0.85 * dev); };
    const auto outside = [&] { return sample(avg + 1.3 * dev); };
    // Also bound to the blend set below: pure blue at 168 of 255 over white leaves red and green
    // at about 87, a difference of 168. At the initial 66 they would be about 189, and the
    // difference of 66 would miss the margin of 80.
    const auto bluish = [](QColor c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; };
    const auto yellowish = [](QColor c) { return c.red() > c.blue() + 60 && c.green() > c.blue() + 60; };
    // the white plot field, a grid dot at most
    const auto plain = [](QColor c) {
        return c.red() > 180 && c.green() > 180 && c.blue() > 180 && std::abs(c.red() - c.blue()) < 10;
    };
    view.bandBlendBox()->setValue(168); // two thirds opaque: the colours are told apart
    QApplication::processEvents();
    EXPECT_TRUE(bluish(centre())) << centre().name().toStdString();
    EXPECT_TRUE(yellowish(edge())) << edge().name().toStdString();
    EXPECT_TRUE(yellowish(sample(avg - 0.85 * dev))) << "below the line too";
    EXPECT_TRUE(plain(outside())) << outside().name().toStdString();
    test::grabScreenshot(view, "modulus_multi_data_band");

    // The outer colour through its button's dialog, which does not block.
    view.colourButton(1)->click();
    auto dialogs = view.findChildren<QColorDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    dialogs[0]->setCurrentColor(QColor(0, 200, 0));
    dialogs[0]->accept();
    QApplication::processEvents();
    EXPECT_EQ(view.colour(1), QColor(0, 200, 0));
    const QColor greenEdge = edge();
    EXPECT_TRUE(greenEdge.green() > greenEdge.red() + 60 && greenEdge.green() > greenEdge.blue() + 60)
        << greenEdge.name().toStdString();
    EXPECT_TRUE(bluish(centre()));
    // A cancelled dialog keeps the colour.
    view.colourButton(0)->click();
    // Fetched again, because the list from before does not contain the new dialog. An earlier one
    // may still be a child, so the last entry is taken.
    dialogs = view.findChildren<QColorDialog*>();
    ASSERT_FALSE(dialogs.isEmpty());
    // The red is picked but then rejected, so the stored blue must survive.
    dialogs.back()->setCurrentColor(QColor(255, 0, 0));
    dialogs.back()->reject();
    QApplication::processEvents();
    EXPECT_EQ(view.colour(0), QColor(0, 0, 255));
    view.setColour(0, QColor(255, 0, 0));
    QApplication::processEvents();
    const QColor redCentre = centre();
    EXPECT_TRUE(redCentre.red() > redCentre.green() + 80 && redCentre.red() > redCentre.blue() + 80)
        << redCentre.name().toStdString();
    test::grabScreenshot(view, "modulus_multi_data_band_recoloured");

    // Blend 0 hides the band; off again, nothing of it is left.
    view.bandBlendBox()->setValue(0);
    QApplication::processEvents();
    EXPECT_TRUE(plain(centre())) << centre().name().toStdString();
    // At full blend nothing of the white ground shows through, so the centre must be almost pure
    // red.
    view.bandBlendBox()->setValue(255);
    QApplication::processEvents();
    const QColor opaque = centre();
    EXPECT_TRUE(opaque.red() > 240 && opaque.green() < 20 && opaque.blue() < 20)
        << opaque.name().toStdString();
    view.bandBox()->setChecked(false);
    QApplication::processEvents();
    EXPECT_TRUE(plain(centre())) << centre().name().toStdString();

    // The ellipse colours: the inner colour shows at the point's centre.
    view.ellipseColouredBox()->setChecked(true);
    view.setColour(2, QColor(0, 0, 255));
    view.ellipseBlendBox()->setValue(255);
    QApplication::processEvents();
    const auto pointRim = [&] {
        // just beside the point's disc, inside its ellipse
        const double px = plot->xAxis->coordToPixel(0.5) + 4;
        const QImage chart = plot->toPixmap().toImage();
        return chart.pixelColor(static_cast<int>(px), static_cast<int>(plot->yAxis->coordToPixel(10.1)));
    };
    EXPECT_TRUE(bluish(pointRim())) << pointRim().name().toStdString();
    // The colour set by setColour() is now replaced through the button, which shows that both ways
    // lead to the same picture.
    view.colourButton(2)->click();
    dialogs = view.findChildren<QColorDialog*>();
    ASSERT_FALSE(dialogs.isEmpty());
    dialogs.back()->setCurrentColor(QColor(255, 255, 0));
    dialogs.back()->accept();
    QApplication::processEvents();
    EXPECT_TRUE(yellowish(pointRim())) << pointRim().name().toStdString();
}

} // namespace
} // namespace lamivex

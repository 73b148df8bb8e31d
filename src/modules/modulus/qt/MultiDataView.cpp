/*
 * Shows paired x and y measurements as a chart or a table, with an option column for the average,
 * error display, axis region and selection. The values and selection live in fLogic; the widgets
 * hold the display choices, and the plot items hold copies for drawing. Most changes run through
 * updateShownParts, which lets the logic rebuild its lines, refreshes texts and table, and ends in
 * replot; purely visual changes such as colours go to replot directly. replot copies the logic's
 * state into the plot items and the overlay layer, which paints the deviation band and error
 * ellipses beneath the lines. Exports render the same plot at another size.
 */
#include "modules/modulus/qt/MultiDataView.h"

#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/Messages.h"
#include "modules/modulus/qt/ExportImageData.h"
#include "modules/modulus/qt/FoldingImages.h"
#include "modules/modulus/qt/ListDetailModel.h"
#include "views/common/qt/EmfCanvas.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace lamivex {

// What the chart draws below its lines in one pass: the band of one
// standard deviation along the average line, then the error ellipses
// (coloured, then framed) around the points.
class TChartOverlayLayer : public QCPLayerable {
public:
    explicit TChartOverlayLayer(QCustomPlot* aPlot) : QCPLayerable(aPlot) {}
    // The band follows aAverage over the whole plot field, aDeviation above
    // and below it; an empty function hides the band.
    void setBand(std::function<double(double)> aAverage, double aDeviation)
    {
        // The setters only store their values; nothing is painted until the plot next draws its
        // layers. The function is kept and called again in every paint, so whatever it captures
        // must still be alive then.
        fAverage = std::move(aAverage);
        fDeviation = aDeviation;
    }
    // Rows of x, y, x error, y error; the errors are the half axes.
    void setEllipses(std::vector<std::array<double, 4>> aRows, bool aFramed, bool aColoured)
    {
        fEllipses = std::move(aRows);
        fFramed = aFramed;
        fColoured = aColoured;
    }
    QColor bandInner = QColor(0, 0, 255);
    QColor bandOuter = QColor(255, 255, 0);
    int bandBlend = 66; // opacity 0..255
    QColor ellipseInner = QColor(128, 255, 128);
    QColor ellipseOuter = QColor(255, 0, 0);
    QColor frameColour = QColor(40, 40, 40);
    int ellipseBlend = 66; // opacity 0..255

protected:
    // The painter is clipped to the axis rectangle, so a band or ellipse reaching past the axis
    // range does not run over tick labels and captions.
    QRect clipRect() const override { return parentPlot()->axisRect()->rect(); }
    void applyDefaultAntialiasingHint(QCPPainter* aPainter) const override
    {
        applyAntialiasingHint(aPainter, true, QCP::aeFills);
    }
    void draw(QCPPainter* aPainter) override
    {
        // The order sets what covers what: the band lies lowest, then the coloured ellipses. The
        // frames come in a pass of their own, so that the fill of one ellipse cannot hide the
        // frame of its neighbour.
        drawBand(aPainter);
        if (fColoured)
            drawEllipses(aPainter, true);
        if (fFramed)
            drawEllipses(aPainter, false);
    }

private:
    // 4-pixel columns, each a vertical gradient from the outer colour at
    // ± deviation to the inner colour at the average line.
    void drawBand(QCPPainter* aPainter)
    {
        // The test is written as a negated >= so that a NaN deviation is rejected along with
        // negative ones. Zero passes and leads to the thin line below.
        if (!fAverage || !(fDeviation >= 0) || !std::isfinite(fDeviation))
            return;
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        const QRect field = clipRect();
        aPainter->save();
        // The opacity applies to the whole band, gradient and thin line alike: a blend of 66 gives
        // 66 / 255, about 0.26. The save and restore around it keep it from leaking into the
        // ellipses.
        aPainter->setOpacity(std::clamp(bandBlend, 0, 255) / 255.0);
        aPainter->setAntialiasing(false); // whole-pixel columns leave no seams
        aPainter->setPen(Qt::NoPen);
        for (int px = field.left(); px <= field.right(); px += 4) {
            // The average is sampled at the middle of the 4-pixel column. Pixel y grows downwards,
            // so the value plus the deviation gives the smaller coordinate, here called top.
            const double v = fAverage(x->pixelToCoord(px + 2));
            const double top = y->coordToPixel(v + fDeviation);
            const double mid = y->coordToPixel(v);
            const double bottom = y->coordToPixel(v - fDeviation);
            // A function value that is not finite leaves a gap in this column only; the columns
            // after it are still drawn.
            if (!std::isfinite(top) || !std::isfinite(bottom) || !std::isfinite(mid))
                continue;
            if (bottom - top < 1) { // no deviation: a thin line in the inner colour
                aPainter->fillRect(QRectF(px, mid - 0.5, 4, 1), bandInner);
                continue;
            }
            QLinearGradient gradient(0, top, 0, bottom);
            gradient.setColorAt(0, bandOuter);
            // The inner colour sits where the average falls between the two edges: with top 100,
            // mid 150 and bottom 200 the stop is 0.5. The clamp keeps the stop within the 0 to 1
            // that QGradient accepts.
            gradient.setColorAt(std::clamp((mid - top) / (bottom - top), 0.0, 1.0), bandInner);
            gradient.setColorAt(1, bandOuter);
            aPainter->fillRect(QRectF(px, top, 4, bottom - top), gradient);
        }
        aPainter->restore();
    }

    void drawEllipses(QCPPainter* aPainter, bool aColoured)
    {
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        // The blend goes into the alpha of the two fill colours rather than into the painter's
        // opacity, so frames keep the full strength of frameColour whatever the blend is.
        const int alpha = std::clamp(ellipseBlend, 0, 255);
        QColor inner = ellipseInner;
        QColor outer = ellipseOuter;
        inner.setAlpha(alpha);
        outer.setAlpha(alpha);
        for (const auto& row : fEllipses) {
            const QPointF centre(x->coordToPixel(row[0]), y->coordToPixel(row[1]));
            // The half axes are measured in pixels as the distance between the point and the point
            // plus its error, so they follow the current axis ranges. The absolute value is needed
            // because a larger y has a smaller pixel coordinate.
            const double rx = std::abs(x->coordToPixel(row[0] + row[2]) - centre.x());
            const double ry = std::abs(y->coordToPixel(row[1] + row[3]) - centre.y());
            // An ellipse is dropped when it is below half a pixel in both directions. With rx 10
            // and ry 0.2 it is still drawn, as a flat streak. Checking the radii also catches a
            // centre that is not finite, since it carries over into them.
            if (!std::isfinite(rx) || !std::isfinite(ry) || (rx < 0.5 && ry < 0.5))
                continue;
            if (aColoured) {
                // A radial gradient stretched to the ellipse: inner colour at
                // the point, outer colour at the rim.
                QRadialGradient gradient(centre, 1);
                gradient.setColorAt(0, inner);
                gradient.setColorAt(1, outer);
                QTransform stretch;
                // Qt applies the last added step first: move the centre to the origin, scale, move
                // back. The gradient's radius of 1 thereby becomes rx and ry; with the centre at
                // (100, 50) and rx 20, the rim point (120, 50) takes the colour at distance 1. The
                // minimum of 0.5 keeps the transform invertible for flat ellipses.
                stretch.translate(centre.x(), centre.y());
                stretch.scale(std::max(rx, 0.5), std::max(ry, 0.5));
                stretch.translate(-centre.x(), -centre.y());
                QBrush brush(gradient);
                brush.setTransform(stretch);
                aPainter->setPen(Qt::NoPen);
                aPainter->setBrush(brush);
            } else {
                aPainter->setPen(QPen(frameColour, 1));
                aPainter->setBrush(Qt::NoBrush);
            }
            aPainter->drawEllipse(centre, rx, ry);
        }
    }

    // Empty until setBand is given a function, which drawBand takes as no band.
    std::function<double(double)> fAverage;
    double fDeviation = 0;
    // Held in axis units and converted to pixels in each paint, so zooming or resizing needs no
    // new rows.
    std::vector<std::array<double, 4>> fEllipses;
    bool fFramed = false;
    bool fColoured = false;
};

namespace {

QDoubleSpinBox* numberBox(double aMin, double aMax, double aValue, int aDecimals)
{
    // Range and decimals must be set before the value: QDoubleSpinBox clamps and rounds a value to
    // the limits in force when it is set, and its default maximum of 99.99 would cut larger ones.
    // The box has no parent until the caller puts it into a layout.
    auto* box = new QDoubleSpinBox;
    box->setRange(aMin, aMax);
    box->setDecimals(aDecimals);
    box->setValue(aValue);
    return box;
}

} // namespace

TMultiDataView::TMultiDataView(QWidget* aParent)
    : QWidget(aParent), fFoldImages(std::make_unique<TFoldingImageListQt>())
{
    auto* layout = new QHBoxLayout(this);
    auto* column = new QWidget(this);
    column->setFixedWidth(230);
    // Runs before the plot, table and pages exist. It therefore gives the widgets their starting
    // values before connecting their signals; a signal fired here would reach replot with no plot
    // to draw on.
    buildOptionColumn(column);
    // The options scroll on their own: the chart beside them fits the
    // height the view is given instead of growing to the options' height.
    auto* options = new QScrollArea(this);
    options->setObjectName("MultiDataOptionsScroll");
    options->setFrameShape(QFrame::NoFrame);
    options->setWidgetResizable(true);
    options->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    options->setWidget(column);
    // The vertical scroll bar gets its own width beside the 230 pixels of the column. Without it
    // the bar would cover the right edge of the options, which cannot be scrolled sideways.
    options->setFixedWidth(230 + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, options));
    layout->addWidget(options);

    auto* right = new QVBoxLayout;
    auto* choice = new QHBoxLayout;
    auto* chartRadio = new QRadioButton("chart", this);
    auto* tableRadio = new QRadioButton("table", this);
    fTableRadio = tableRadio;
    fChartRadio = chartRadio;
    chartRadio->setChecked(true);
    choice->addWidget(chartRadio);
    choice->addWidget(tableRadio);
    choice->addStretch();
    right->addLayout(choice);
    // One connection covers both directions, because choosing "chart" unchecks "table" and so
    // delivers false here.
    connect(tableRadio, &QRadioButton::toggled, this, [this](bool aOn) { showTable(aOn); });

    fPages = new QStackedWidget(this);
    fPlot = new QCustomPlot(fPages);
    dropQueuedFirstReplot(fPlot);
    fPlot->setMinimumSize(360, 260);
    // Placed directly above the grid, the layer lies below QCustomPlot's main layer, where the
    // graphs and the bar curve are. The band covers the grid lines but not the data.
    fPlot->addLayer("band", fPlot->layer("grid"), QCustomPlot::limAbove);
    fBand = new TChartOverlayLayer(fPlot);
    fBand->setLayer("band");
    // Items of one layer are drawn in the order they were created: average line, error bars, then
    // points on top.
    fAvgLine = fPlot->addGraph();
    fAvgLine->setPen(QPen(QColor(30, 90, 170), 1));
    fBars = new QCPCurve(fPlot->xAxis, fPlot->yAxis);
    fBars->setPen(QPen(QColor(90, 90, 90), 1));
    fPoints = fPlot->addGraph();
    fPoints->setLineStyle(QCPGraph::lsNone);
    fPoints->setPen(QPen(QColor(200, 40, 40)));
    fPoints->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(200, 40, 40), 5));
    // The page order is relied on by showTable: the chart must be index 0 and the table index 1.
    fPages->addWidget(fPlot);
    fTableModel = new TListDetailModel(this);
    fTable = createDetailListView(fTableModel, fPages);
    fPages->addWidget(fTable);
    right->addWidget(fPages, 1);
    layout->addLayout(right, 1);
    // the average the choice names ("linear" at the start)
    fLogic.setAverageFunction(createAverageFunction(0), createAverageFunction(0));
}

TMultiDataView::~TMultiDataView() = default;

void TMultiDataView::buildOptionColumn(QWidget* aColumn)
{
    auto* col = new QVBoxLayout(aColumn);
    col->setContentsMargins(0, 0, 0, 0);
    // Creates a folding panel, appends it to the column and returns it, so the caller can install
    // the panel's layout. The panels appear in the order of these calls.
    const auto panel = [this, col](const QString& aTitle) {
        auto* box = new FoldingPanel(aTitle);
        addFolding(*box, *fFoldImages);
        fPanels << box;
        col->addWidget(box);
        return box;
    };

    auto* values = new QVBoxLayout(panel("values"));
    for (QLabel*& label : fValueLabels) {
        label = new QLabel;
        values->addWidget(label);
    }

    auto* average = new QVBoxLayout(panel("average"));
    fForAll = new QRadioButton("all measurements");
    fForSelected = new QRadioButton("selected measurements");
    fForAll->setChecked(true);
    auto* group = new QButtonGroup(aColumn);
    group->addButton(fForAll);
    group->addButton(fForSelected);
    fShowAverage = new QCheckBox("show line");
    fShowBand = new QCheckBox("show region");
    fAverageKind = new QComboBox;
    // The position in this list is the number handed to createAverageFunction, so reordering the
    // entries changes which function a caption selects. The constructor starts with number 0 to
    // match the entry shown first.
    fAverageKind->addItems({"linear", "exponential", "inverse exp"});
    fAverageKind->setToolTip("the function of the average line");
    for (QWidget* w :
         std::initializer_list<QWidget*>{fForAll, fForSelected, fShowBand, fShowAverage, fAverageKind})
        average->addWidget(w);
    fBandBlend = new QSpinBox;
    fBandBlend->setRange(0, 255);
    fBandBlend->setValue(66);
    average->addWidget(colourRow(0, fBandBlend));
    connect(fBandBlend, &QSpinBox::valueChanged, this, [this] { replot(); });
    // Watching one of the two radio buttons is enough: the group is exclusive, so a change of mode
    // toggles this one exactly once.
    connect(fForAll, &QRadioButton::toggled, this, [this] { updateShownParts(); });
    connect(fShowAverage, &QCheckBox::toggled, this, [this] { updateShownParts(); });
    connect(fShowBand, &QCheckBox::toggled, this, [this] { updateShownParts(); });
    connect(fAverageKind, &QComboBox::currentIndexChanged, this, [this] { applyAverageFunction(); });

    auto* options = new QFormLayout(panel("options"));
    fPointSize = new QSpinBox;
    fPointSize->setRange(1, 30);
    fPointSize->setValue(5);
    fLineSize = new QSpinBox;
    fLineSize->setRange(1, 10);
    fLineSize->setValue(1);
    options->addRow("point size", fPointSize);
    options->addRow("line size", fLineSize);
    auto* exportButton = new QPushButton("export image");
    exportButton->setToolTip("export image to file");
    options->addRow(exportButton);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        auto dialog = TFileDialogQt::create(this, QFileDialog::AcceptSave);
        dialog->setTitle("save as");
        dialog->setFilterAndDefaultExtension({{"JPEG (.jpg)", {"*.jpg"}},
                                              {"Enhanced MetaFile", {"*.emf"}},
                                              {"Windows Bitmap", {"*.bmp"}},
                                              {"Portable Network Graphic", {"*.png"}}},
                                             ".jpg");
        if (TPixelDim* size = getPixelDimensionDialog())
            saveCurveImage(*dialog, *size);
    });
    connect(fPointSize, &QSpinBox::valueChanged, this, [this](int v) {
        fLogic.setPointSize(v);
        replot();
    });
    connect(fLineSize, &QSpinBox::valueChanged, this, [this](int v) {
        fLogic.setLineSize(v);
        replot();
    });

    auto* errors = new QFormLayout(panel("errors"));
    fShowErrors = new QCheckBox("show error bars");
    fXScale = numberBox(0, 1000, 1, 2);
    fYScale = numberBox(0, 1000, 1, 2);
    auto* scaleButton = new QPushButton("apply scale");
    fEllipseFrame = new QCheckBox("ellipses (frame)");
    fEllipseColoured = new QCheckBox("ellipses (colored)");
    fEllipseBlend = new QSpinBox;
    fEllipseBlend->setRange(0, 255);
    fEllipseBlend->setValue(66);
    errors->addRow(fShowErrors);
    errors->addRow(fEllipseFrame);
    errors->addRow(fEllipseColoured);
    errors->addRow(colourRow(2, fEllipseBlend));
    errors->addRow("x scale", fXScale);
    errors->addRow("y scale", fYScale);
    errors->addRow(scaleButton);
    connect(fShowErrors, &QCheckBox::toggled, this, [this] { updateShownParts(); });
    connect(fEllipseFrame, &QCheckBox::toggled, this, [this] { replot(); });
    connect(fEllipseColoured, &QCheckBox::toggled, this, [this] { replot(); });
    connect(fEllipseBlend, &QSpinBox::valueChanged, this, [this] { replot(); });
    // The two scale boxes have no connections of their own; their values reach the logic together
    // when the button is pressed. The full update follows because the error bars have to be built
    // anew with the new scale.
    connect(scaleButton, &QPushButton::clicked, this, [this] {
        fLogic.setErrorScaling(fXScale->value(), fYScale->value());
        updateShownParts();
    });

    auto* region = new QFormLayout(panel("chart region"));
    fAutoScale = new QCheckBox("automatic scale");
    fAutoScale->setChecked(true);
    region->addRow(fAutoScale);
    const char* captions[4] = {"x min", "x max", "y min", "y max"};
    for (int i = 0; i < 4; ++i) {
        // Even indexes are the minimum and odd ones the maximum of an axis, so the boxes start as
        // 0 to 1 for x and for y. applyChartRegion and setData use the same order.
        fRegion[i] = numberBox(-1e12, 1e12, i % 2 == 0 ? 0 : 1, 4);
        region->addRow(captions[i], fRegion[i]);
    }
    auto* setButton = new QPushButton("set");
    region->addRow(setButton);
    connect(setButton, &QPushButton::clicked, this, [this] { applyChartRegion(); });
    panel("measurements");
    // fPanels.back() is the "measurements" panel made just above; no other panel may be created
    // between that call and these lines.
    fCheckList = new QListWidget(fPanels.back());
    fCheckList->setMinimumHeight(110);
    auto* listLayout = new QVBoxLayout(fPanels.back());
    listLayout->addWidget(fCheckList);
    connect(fCheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { onItemChanged(i); });
    col->addStretch();
}

// "colors": inner and outer colour buttons, the blend (opacity 0..255)
// and "redraw", for the band (aFirst 0) or the ellipses (aFirst 2).
QWidget* TMultiDataView::colourRow(int aFirst, QSpinBox* aBlend)
{
    auto* box = new QGroupBox("colors");
    auto* rows = new QVBoxLayout(box);
    auto* buttons = new QHBoxLayout;
    const char* captions[2] = {"inner", "outer"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(captions[i]);
        // The buttons share one index with fColours: 0 and 1 are the band's inner and outer
        // colour, 2 and 3 those of the ellipses. The button must be stored before
        // showColourOnButton is called below, which looks it up there.
        fColourButtons[aFirst + i] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, aFirst, i] { chooseColour(aFirst + i); });
    }
    auto* redraw = new QPushButton("redraw");
    connect(redraw, &QPushButton::clicked, this, [this] { replot(); });
    auto* blend = new QHBoxLayout;
    blend->addWidget(new QLabel("blend:"));
    blend->addWidget(aBlend, 1);
    blend->addWidget(redraw);
    rows->addLayout(buttons);
    rows->addLayout(blend);
    for (int i = 0; i < 2; ++i)
        showColourOnButton(aFirst + i);
    return box;
}

void TMultiDataView::showColourOnButton(int aWhich)
{
    QPixmap swatch(12, 12);
    swatch.fill(fColours[aWhich]);
    fColourButtons[aWhich]->setIcon(QIcon(swatch));
}

// Returns the open dialog, or null for an index outside 0 to 3. The dialog deletes itself when
// closed, so the pointer must not be kept beyond that. Cancelling sends no colorSelected and
// leaves the colour as it was.
QColorDialog* TMultiDataView::chooseColour(int aWhich)
{
    if (aWhich < 0 || aWhich >= 4)
        return nullptr;
    // Not modal: the chart is redrawn when a colour is taken, nothing waits.
    auto* dialog = new QColorDialog(fColours[aWhich], this);
    dialog->setWindowTitle(aWhich < 2 ? "average region color" : "error ellipse color");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this,
            [this, aWhich](const QColor& aColour) { setColour(aWhich, aColour); });
    dialog->open();
    return dialog;
}

void TMultiDataView::setColour(int aWhich, const QColor& aColour)
{
    if (aWhich < 0 || aWhich >= 4 || !aColour.isValid())
        return;
    fColours[aWhich] = aColour;
    showColourOnButton(aWhich);
    // The ellipse colours show only on coloured ellipses.
    if (aWhich < 2 || fEllipseColoured->isChecked())
        replot();
}

void TMultiDataView::applyAverageFunction()
{
    const int kind = fAverageKind->currentIndex();
    // Two separate function objects are made, one for all measurements and one for the selected
    // ones, so each can be fitted to its own set of values.
    fLogic.setAverageFunction(createAverageFunction(kind), createAverageFunction(kind));
    updateShownParts();
}

void TMultiDataView::setAverageFunction(IAverageFunctionPtr aAll, IAverageFunctionPtr aSelected)
{
    fLogic.setAverageFunction(std::move(aAll), std::move(aSelected));
    replot();
}

void TMultiDataView::setData(IDataContainerPtr aX, IDataContainerPtr aY,
                             const std::vector<std::string>& aNames)
{
    // The logic must take the data first, since the table, the check list and the region boxes are
    // all filled from it. updateShownParts comes last and draws the result.
    fLogic.setData(std::move(aX), std::move(aY), aNames);
    fTableModel->setData(fLogic.tableData(), true);
    fillCheckList();
    // The chart region starts at the data's extremes.
    if (fLogic.xValues() && fLogic.yValues() && fLogic.count() > 0) {
        // This only fills the boxes; the axes follow them when "set" is pressed with automatic
        // scale off. The boxes round to four decimals.
        fRegion[0]->setValue(fLogic.xValues()->getMinValue());
        fRegion[1]->setValue(fLogic.xValues()->getMaxValue());
        fRegion[2]->setValue(fLogic.yValues()->getMinValue());
        fRegion[3]->setValue(fLogic.yValues()->getMaxValue());
    }
    updateShownParts();
}

void TMultiDataView::updateErrorData(IDataContainerPtr aXRelErr, IDataContainerPtr aYRelErr)
{
    fLogic.updateErrorData(std::move(aXRelErr), std::move(aYRelErr));
    updateShownParts();
}

void TMultiDataView::fillCheckList()
{
    // Setting a check state fires itemChanged. Unblocked, filling the list would send every row
    // through onItemChanged as if the user had clicked it.
    const QSignalBlocker blocker(fCheckList);
    fCheckList->clear();
    for (int i = 0; i < fLogic.count(); ++i) {
        const auto& names = fLogic.names();
        // Names may be fewer than the measurements: with two names, the third row, index 2, is
        // called "measurement 3".
        const QString name = i < static_cast<int>(names.size()) ? QString::fromStdString(names[i])
                                                                : QString("measurement %1").arg(i + 1);
        auto* item = new QListWidgetItem(name, fCheckList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(fLogic.isSelected(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TMultiDataView::onItemChanged(QListWidgetItem* aItem)
{
    const int idx = fCheckList->row(aItem);
    const bool checked = aItem->checkState() == Qt::Checked;
    // With a synchronizer set, the change is handed to it alone, and this view's logic changes
    // only once syncSelection is called on the view. Without one the view applies the change
    // itself.
    if (fSyncList != nullptr)
        fSyncList->syncSelection(idx, checked);
    else
        syncSelection(idx, checked);
}

void TMultiDataView::selectAll()
{
    // Goes straight to syncSelection and not through the synchronizer, so only this view is
    // changed. Each step updates texts and table, but the queued replot merges the painting.
    for (int i = 0; i < fLogic.count(); ++i)
        syncSelection(i, true);
}

void TMultiDataView::deselectAll()
{
    for (int i = 0; i < fLogic.count(); ++i)
        syncSelection(i, false);
}

void TMultiDataView::syncSelection(int aIndex, bool aValue)
{
    // An index beyond this view's list is ignored, so a caller with more entries does no harm
    // here.
    if (aIndex < 0 || aIndex >= fCheckList->count())
        return;
    {
        // The check state may come from outside, so it is set with signals blocked; otherwise
        // itemChanged would lead back through onItemChanged into this method.
        const QSignalBlocker blocker(fCheckList);
        fCheckList->item(aIndex)->setCheckState(aValue ? Qt::Checked : Qt::Unchecked);
    }
    fLogic.setSelection(aValue, aIndex);
    updateShownParts();
}

bool TMultiDataView::forAll() const
{
    return fForAll->isChecked();
}

void TMultiDataView::updateShownParts()
{
    // The show calls make the logic prepare its point, bar and average lines for the current mode.
    // They must precede replot, which only copies those lines and would otherwise draw the
    // previous state.
    fLogic.showPoints(true);
    fLogic.showErrorBars(fShowErrors->isChecked(), forAll());
    fLogic.showAvgLine(fShowAverage->isChecked(), forAll());
    updateValueTexts();
    fTableModel->setData(fLogic.tableData(), false);
    replot();
}

void TMultiDataView::updateValueTexts()
{
    const TValueInfoTexts texts = fLogic.updateValueInfos(forAll());
    fValueLabels[0]->setText(QString::fromStdString(texts.min));
    fValueLabels[1]->setText(QString::fromStdString(texts.max));
    fValueLabels[2]->setText(QString::fromStdString(texts.avg));
    fValueLabels[3]->setText(QString::fromStdString(texts.dev));
}

void TMultiDataView::replot()
{
    // One graph for the points and one curve for the bars: a pooled drawing
    // of the per-measurement lines, checked ones in full colour.
    QVector<double> px, py;
    // The points come from the full set in both modes, and the selection is applied here by index.
    // An active line must hold at least one point, because its first one is read unchecked.
    const auto& points = fLogic.points().all;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].active && (forAll() || fLogic.isSelected(static_cast<int>(i)))) {
            px << points[i].points.front().x;
            py << points[i].points.front().y;
        }
    fPoints->setData(px, py);
    QCPScatterStyle scatter = fPoints->scatterStyle();
    scatter.setSize(fLogic.getPointSize());
    fPoints->setScatterStyle(scatter);

    QVector<double> t, bx, by;
    const TChartLines& bars = forAll() ? fLogic.errorBars().all : fLogic.errorBars().sel;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double width = 1;
    for (const TChartLine& bar : bars) {
        if (!bar.active)
            continue;
        width = bar.lineWidth;
        for (const TChartPoint& p : bar.points) {
            // The running number is the curve parameter that QCPCurve sorts by, so the points stay
            // in drawing order. The NaN entry after each bar breaks the line: two bars of two
            // points give t from 0 to 5, with gaps at 2 and 5.
            t << t.size();
            bx << p.x;
            by << p.y;
        }
        t << t.size();
        bx << nan;
        by << nan;
    }
    fBars->setData(t, bx, by);
    // A single curve has a single pen, so the width of the last active bar applies to all of them,
    // or 1 when there is none.
    fBars->setPen(QPen(QColor(90, 90, 90), width));

    const TChartLine& avg = forAll() ? fLogic.averageLineAll() : fLogic.averageLineSelected();
    QVector<double> ax, ay;
    if (avg.active)
        for (const TChartPoint& p : avg.points) {
            ax << p.x;
            ay << p.y;
        }
    // Set even when the average is inactive: the empty vectors then remove the line drawn before.
    fAvgLine->setData(ax, ay);
    fAvgLine->setPen(QPen(QColor(30, 90, 170), fLogic.getLineSize()));
    std::function<double(double)> average;
    if (fShowBand->isChecked() && fLogic.count() > 0) {
        const bool all = forAll();
        // The mode is captured by value, so a later paint uses the mode this replot was made for,
        // while the average itself is asked from the logic at paint time.
        average = [this, all](double aX) { return fLogic.getAverageValue(aX, all); };
    }
    fBand->setBand(std::move(average), fLogic.getStdDevValue(forAll()));
    fBand->bandBlend = fBandBlend->value();
    fBand->bandInner = fColours[0];
    fBand->bandOuter = fColours[1];
    fBand->ellipseInner = fColours[2];
    fBand->ellipseOuter = fColours[3];
    const bool ellipses = fLogic.withErrorData();
    fEllipseFrame->setEnabled(ellipses);
    fEllipseColoured->setEnabled(ellipses);
    fEllipseBlend->setEnabled(ellipses);
    fBand->ellipseBlend = fEllipseBlend->value();
    // The check boxes keep their state while disabled, so the presence of error data has to be
    // tested as well; otherwise a box checked for earlier data would still count.
    const bool drawn = ellipses && (fEllipseFrame->isChecked() || fEllipseColoured->isChecked());
    fBand->setEllipses(drawn ? fLogic.getCompleteData(forAll()) : std::vector<std::array<double, 4>>(),
                       fEllipseFrame->isChecked(), fEllipseColoured->isChecked());

    fPlot->xAxis->setLabel(QString::fromStdString(fLogic.xCaption()));
    fPlot->yAxis->setLabel(QString::fromStdString(fLogic.yCaption()));
    if (fAutoScale->isChecked()) {
        fPoints->rescaleAxes();
        // The true means enlarge only: the bars can extend the range found for the points but not
        // shrink it. The average line, band and ellipses have no say in the range.
        fBars->rescaleAxes(true);
        const auto widen = [](QCPAxis* a) {
            const QCPRange r = a->range();
            // Adds 8 percent on both sides, so 0 to 100 becomes -8 to 108. For a range of no width
            // the margin comes from its centre: 50 gives 5, and 0 gives the minimum of 1, so the
            // axis never collapses.
            const double margin = r.size() > 0 ? r.size() * 0.08 : std::max(std::abs(r.center()) * 0.1, 1.0);
            a->setRange(r.lower - margin, r.upper + margin);
        };
        widen(fPlot->xAxis);
        widen(fPlot->yAxis);
    }
    // Queued: the changes of one user action are drawn once.
    fPlot->replot(QCustomPlot::rpQueuedReplot);
}

void TMultiDataView::applyChartRegion()
{
    // Under automatic scale the boxes are not applied, because the next replot would override them
    // anyway.
    if (fAutoScale->isChecked()) {
        replot();
        return;
    }
    fPlot->xAxis->setRange(fRegion[0]->value(), fRegion[1]->value());
    fPlot->yAxis->setRange(fRegion[2]->value(), fRegion[3]->value());
    fPlot->replot();
}

void TMultiDataView::showTable(bool aTable)
{
    {
        // Checking one radio button unchecks the other. With both blocked, a call from code does
        // not come back here through the toggled connection.
        const QSignalBlocker blockTable(fTableRadio);
        const QSignalBlocker blockChart(fChartRadio);
        (aTable ? fTableRadio : fChartRadio)->setChecked(true);
    }
    fPages->setCurrentIndex(aTable ? 1 : 0);
}

bool TMultiDataView::exportPicture(const QString& aFileName, double aScaleX, double aScaleY, int aDpi)
{
    if (aScaleX <= 0 || aScaleY <= 0)
        return false;
    // Points and lines have one size for both directions, so they grow by the geometric mean of
    // the scales: 4 across and 1 down gives 2, and a point size of 5 becomes 10.
    const double factor = std::sqrt(aScaleX * aScaleY);
    const double pointSize = fLogic.getPointSize();
    const double lineSize = fLogic.getLineSize();
    fLogic.setPointSize(pointSize * factor);
    fLogic.setLineSize(lineSize * factor);
    // Carries the enlarged sizes from the logic into the plot's pens and scatter style, which
    // toPixmap draws with. The screen repaint is only queued, and toPixmap does not wait for it.
    replot();
    const int w = static_cast<int>(std::lround(fPlot->width() * aScaleX));
    const int h = static_cast<int>(std::lround(fPlot->height() * aScaleY));
    // The chart is laid out at the picture's size, so sizes stay in proportion.
    QImage picture = fPlot->toPixmap(w, h, 1.0).toImage();
    // QImage stores its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi becomes
    // 3780. An aDpi of 0 or less counts as 96.
    const int dotsPerMeter = static_cast<int>(std::lround((aDpi > 0 ? aDpi : 96) / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    // The screen sizes are restored before anything is written, so a failed write leaves the chart
    // as it was.
    fLogic.setPointSize(pointSize);
    fLogic.setLineSize(lineSize);
    replot();
    try {
        if (aFileName.endsWith(".emf", Qt::CaseInsensitive)) {
            TEmfCanvas canvas(aFileName.toStdString(), w, h, "Lamivex");
            canvas.picture(QRect(0, 0, w, h), picture);
            canvas.finish();
            return true;
        }
        // Written whole under a temporary name, then moved over the target.
        const QString temp = aFileName + ".tmp";
        // The format is taken from the target's name and passed on explicitly, because Qt cannot
        // derive it from a name ending in ".tmp". A name without a suffix is written as PNG.
        const QByteArray format = QFileInfo(aFileName).suffix().toLower().toLatin1();
        if (!picture.save(temp, format.isEmpty() ? "png" : format.constData())) {
            QFile::remove(temp);
            throw std::runtime_error("cannot write " + aFileName.toStdString());
        }
        std::error_code ec;
        // The error_code form reports failure without throwing, so the temporary file can be
        // removed first. Both failures then end in the handler below, which shows message 1405 and
        // returns false.
        std::filesystem::rename(temp.toStdString(), aFileName.toStdString(), ec);
        if (ec) {
            QFile::remove(temp);
            throw std::runtime_error("cannot write " + aFileName.toStdString());
        }
        return true;
    } catch (const std::exception& ex) {
        showInputError(1405, ex.what());
        return false;
    }
}

bool TMultiDataView::saveCurveImage(INativeFileDialog& aSave, IPixelDimensionDialog& aSize)
{
    if (!aSave.selectFiles() || aSave.getSelectedFileNames().empty())
        return false;
    const QString name = QString::fromStdString(aSave.getSelectedFileNames().front());
    // A metafile is written at the chart's own size, without asking for pixel dimensions. Other
    // names must carry one of the listed endings, in any case, or nothing is saved.
    if (name.endsWith(".emf", Qt::CaseInsensitive))
        return exportPicture(name, 1.0, 1.0);
    static const char* const kPictures[] = {".jpg", ".jpeg", ".bmp", ".png"};
    if (std::none_of(std::begin(kPictures), std::end(kPictures),
                     [&](const char* e) { return name.endsWith(e, Qt::CaseInsensitive); }))
        return false;
    const int w = std::max(1, fPlot->width());
    const int h = std::max(1, fPlot->height());
    // The size dialog starts from the chart's current size. Its answer is turned into scales
    // relative to that size: 1200 x 800 for a chart of 600 x 400 gives 2 and 2. The minimum of 1
    // avoids a division by zero.
    aSize.SetVars(w, h);
    if (!aSize.showPageModal())
        return false;
    return exportPicture(name, double(aSize.getX()) / w, double(aSize.getY()) / h, aSize.getDPI());
}

IExportImagePtr TMultiDataView::getExportImage(int aWidth)
{
    const int w = std::max(1, fPlot->width());
    // One scale serves both directions, so the proportions are kept: a 600 x 400 chart asked for
    // width 300 gives 300 x 200. A width of 0 or less means the current size. Unlike
    // exportPicture, point and line sizes are not scaled along.
    const double s = aWidth > 0 ? double(aWidth) / w : 1.0;
    const int pw = static_cast<int>(std::lround(w * s));
    const int ph = static_cast<int>(std::lround(fPlot->height() * s));
    QImage picture = fPlot->toPixmap(pw, ph, 1.0).toImage();
    return std::make_shared<TExportImageData>(picture, picture.width(), picture.height());
}

} // namespace lamivex

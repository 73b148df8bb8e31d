/*
 * Shows groups of points on a plot, with the band around the average beneath them and a side panel
 * of controls. The logic holds the points and their flags; addLines registers a group both there
 * and in the graph, so the two numberings run in parallel. redrawGraph then copies the logic's
 * state into the plot from scratch, and the controls change the logic or a colour and call it. The
 * band asks the logic for its values while the plot is painting. Picture export takes the same
 * path with changed mark sizes and restores them afterwards.
 */
#include "modules/residual/qt/ResultGraphForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "data/curves/CurveDisplay.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lamivex {

// The band of average ± deviation, drawn on a layer under the points.
class TAverageBandLayerable : public QCPLayerable {
public:
    // The plot becomes the QObject parent and deletes this object, so the form keeps only a bare
    // pointer to it. fLogic is a reference and has to be valid whenever the plot paints.
    TAverageBandLayerable(QCustomPlot* aPlot, TResultGraphLogic& aLogic)
        : QCPLayerable(aPlot, QString(), nullptr), fLogic(aLogic)
    {
        // Placed directly above the grid, the layer lies below the ones that carry the points.
        // Layer names are unique in a plot, hence the test before adding.
        if (!aPlot->layer("band"))
            aPlot->addLayer("band", aPlot->layer("grid"), QCustomPlot::limAbove);
        setLayer("band");
    }
    QColor dark = Qt::blue, light = Qt::yellow;
    int blend = 66;
    int drawCount = 0;

protected:
    // The base class demands this method; left empty, it keeps the painter's antialiasing as it
    // is.
    void applyDefaultAntialiasingHint(QCPPainter*) const override {}
    void draw(QCPPainter* aPainter) override
    {
        const std::optional<TResultGraphBand> band = fLogic.band();
        // Written as a negated comparison so that a NaN deviation is turned away too. A deviation
        // of 0 passes.
        if (!band || !(band->deviation >= 0))
            return;
        ++drawCount;
        QCPAxis* x = parentPlot()->xAxis;
        QCPAxis* y = parentPlot()->yAxis;
        const QRect r = parentPlot()->axisRect()->rect();
        aPainter->save();
        // Values outside the axis range give pixels outside the axis rectangle; without the clip
        // the band would run over labels and margins.
        aPainter->setClipRect(r);
        // The blend value is an alpha from 0 to 255: the default 66 gives 66 / 255, about 0.26.
        aPainter->setOpacity(std::clamp(blend, 0, 255) / 255.0);
        aPainter->setPen(Qt::NoPen);
        if (band->alongCurve) {
            // 4-pixel columns from light at ± deviation to dark at the curve
            for (int px = r.left(); px < r.right(); px += 4) {
                // The curve is sampled at the middle of the 4-pixel column, hence px + 2.
                const double v = band->averageAt(x->pixelToCoord(px + 2));
                const double top = y->coordToPixel(v + band->deviation);
                const double mid = y->coordToPixel(v);
                const double bottom = y->coordToPixel(v - band->deviation);
                // Pixels grow downwards, so bottom exceeds top on an upright axis. Columns less
                // than one pixel high are left out, as are those where the average is not finite.
                if (!std::isfinite(top) || !std::isfinite(bottom) || bottom - top < 1)
                    continue;
                QLinearGradient g(0, top, 0, bottom);
                // The place of the curve inside the column, from 0 to 1: top 100, mid 120 and
                // bottom 140 give 0.5. On an axis that is not linear it moves off the middle, and
                // the clamp keeps it a legal gradient stop.
                const double m = std::clamp((mid - top) / (bottom - top), 0.0, 1.0);
                g.setColorAt(0, light);
                g.setColorAt(m, dark);
                g.setColorAt(1, light);
                aPainter->fillRect(QRectF(px, top, 4, bottom - top), g);
            }
        } else {
            // a stripe of full height around the average on the x axis
            const double left = x->coordToPixel(band->average - band->deviation);
            const double right = x->coordToPixel(band->average + band->deviation);
            QLinearGradient g(left, 0, right, 0);
            g.setColorAt(0, QColor(0xC0, 0xC0, 0xC0));
            g.setColorAt(0.5, QColor(0x80, 0x80, 0x80));
            g.setColorAt(1, QColor(0xC0, 0xC0, 0xC0));
            // A stripe narrower than a pixel would vanish, so one of 2 pixels is drawn instead;
            // this is what a deviation of 0 shows.
            if (right - left >= 1)
                aPainter->fillRect(QRectF(left, r.top(), right - left, r.height()), g);
            else
                aPainter->fillRect(QRectF(left - 1, r.top(), 2, r.height()), QColor(0x80, 0x80, 0x80));
        }
        aPainter->restore();
    }

private:
    TResultGraphLogic& fLogic;
};

// The order matters: the graph gets its host before its plot goes into the layout, and the band is
// made once the plot exists. The connections come last, so setting the start values above triggers
// no redraw.
TResultGraphFormular::TResultGraphFormular(QWidget* aParent)
    : QWidget(aParent), fGraph(std::make_unique<TQCPLineGraph>())
{
    setObjectName("ResultGraphFormular");
    setWindowTitle("ResultGraphFormular");
    resize(786, 518);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    fGraphHost = new QWidget(this);
    auto* gl = new QVBoxLayout(fGraphHost);
    gl->setContentsMargins(0, 0, 0, 0);
    fGraph->setGraphParentWidget(fGraphHost, this);
    gl->addWidget(fGraph->plot());
    root->addWidget(fGraphHost, 1);

    auto* side = new QWidget(this);
    side->setFixedWidth(185);
    auto* sl = new QVBoxLayout(side);
    for (std::size_t i = 0; i < 4; ++i) {
        fLabels[i] = new QLabel(QString::fromStdString(fLogic.labels()[i]), side);
        sl->addWidget(fLabels[i]);
    }
    fSave = new QPushButton("save", side);
    fSave->setToolTip("save curve to file");
    fSave->setCursor(Qt::PointingHandCursor);
    sl->addWidget(fSave);
    auto* avg = new QHBoxLayout;
    fShowAverage = new QCheckBox("show average", side);
    fFlatness = new QSpinBox(side);
    fFlatness->setRange(1, 100);
    fFlatness->setValue(10);
    avg->addWidget(fShowAverage);
    avg->addWidget(fFlatness);
    sl->addLayout(avg);
    fShowAverage->hide();
    fFlatness->hide();
    auto* colours = new QHBoxLayout;
    fInner = new QPushButton("inner color", side);
    fOuter = new QPushButton("outer color", side);
    colours->addWidget(fInner);
    colours->addWidget(fOuter);
    sl->addLayout(colours);
    auto* redraw = new QHBoxLayout;
    fRedraw = new QPushButton("redraw", side);
    fBlend = new QSpinBox(side);
    fBlend->setRange(0, 255);
    fBlend->setValue(66);
    redraw->addWidget(fRedraw);
    redraw->addWidget(fBlend);
    sl->addLayout(redraw);
    fNames = new QListWidget(side);
    fNames->hide();
    sl->addWidget(fNames, 1);
    sl->addStretch(0);
    root->addWidget(side);

    fGraph->setPointMarginsInRanges(true);
    // This range stands until a redraw finds an active point; automatic scaling is off because
    // redrawGraph works out the limits itself.
    fGraph->setLeftAxisMinMax(100, 600);
    fGraph->setLeftAxisAutoMinMax(false, false);
    fBand = new TAverageBandLayerable(fGraph->plot(), fLogic);

    // clicked reports the user's action and not a setChecked from code. The flatness is read at
    // this moment.
    connect(fShowAverage, &QCheckBox::clicked, this, [this](bool aOn) {
        fLogic.showAverage(aOn, fFlatness->value());
        redrawGraph();
    });
    connect(fRedraw, &QPushButton::clicked, this, [this] { redrawGraph(); });
    // aColour points to a member of the form. The form is also the context of the connection, so
    // the pointer cannot be used after the form is gone.
    auto chooseColour = [this](QColor* aColour, const char* aTitle) {
        // not modal: the graph redraws when a colour is taken
        auto* dialog = new QColorDialog(*aColour, this);
        dialog->setWindowTitle(aTitle);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, this, [this, aColour](const QColor& c) {
            *aColour = c;
            redrawGraph();
        });
        dialog->open();
    };
    // chooseColour is a local of the constructor and is therefore copied into the lambda.
    connect(fInner, &QPushButton::clicked, this, [=, this] { chooseColour(&fInnerColor, "inner color"); });
    connect(fOuter, &QPushButton::clicked, this, [=, this] { chooseColour(&fOuterColor, "outer color"); });
    // The row in the list is taken as the point's index in the logic, so the list must keep the
    // order in which the names were set.
    connect(fNames, &QListWidget::itemChanged, this, [this](QListWidgetItem* aItem) {
        fLogic.setPointChecked(fNames->row(aItem), aItem->checkState() == Qt::Checked);
        redrawGraph();
    });
    connect(fSave, &QPushButton::clicked, this, [this] {
        auto* dialog = createSaveFileDialog(
            this, "save as", {}, "Portable Network Graphic (*.png);;JPEG (*.jpg);;Windows Bitmap (*.bmp)");
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& aFile) {
            exportPicture(aFile, fGraph->plot()->width(), fGraph->plot()->height());
        });
        dialog->open();
    });
}

// Defaulted here because the header only forward-declares TQCPLineGraph, and unique_ptr needs the
// complete type to delete it.
TResultGraphFormular::~TResultGraphFormular() = default;

// The graph's lines are made first, because the group is moved into the logic at the end. Groups
// must be added through this method: one added to the logic alone has no entry in fGraphLines, and
// the next redraw would throw.
int TResultGraphFormular::addLines(TResultGraphLineGroup aGroup)
{
    std::vector<int> lines;
    for (std::size_t i = 0; i < aGroup.lines.size(); ++i)
        lines.push_back(fGraph->addLine(aGroup.lines[i].active));
    fGraphLines.push_back(std::move(lines));
    return fLogic.addLines(std::move(aGroup));
}

// Labels and plot are not touched here; updateHandlerData and redrawGraph bring them up to date.
void TResultGraphFormular::setDataHandler(TResultDataHandler* aHandler, bool aAlongAverageCurve)
{
    fLogic.setDataHandler(aHandler, aAlongAverageCurve);
}

void TResultGraphFormular::updateHandlerData()
{
    fLogic.updateHandlerData();
    for (std::size_t i = 0; i < 4; ++i)
        fLabels[i]->setText(QString::fromStdString(fLogic.labels()[i]));
}

void TResultGraphFormular::setActiveLines(int aGroupIdx)
{
    const auto [left, bottom] = fLogic.setActiveLines(aGroupIdx);
    fGraph->setLeftAxisCaption(left);
    fGraph->setBottomAxisCaption(bottom);
    redrawGraph();
}

// Does not redraw; the caller does that when the points are ready.
void TResultGraphFormular::setPointNames(const std::vector<std::string>& aNames)
{
    fLogic.setPointNames(aNames);
    // Filling the list emits itemChanged for the new items, and each signal would set a point in
    // the logic and redraw the whole graph.
    const QSignalBlocker block(fNames);
    fNames->show();
    fNames->clear();
    for (const std::string& n : aNames) {
        auto* item = new QListWidgetItem(QString::fromStdString(n), fNames);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows its box only once it has a check state.
        item->setCheckState(Qt::Checked);
    }
}

void TResultGraphFormular::showAverageOptions()
{
    fShowAverage->show();
    fFlatness->show();
}

// at() throws std::out_of_range for an unknown group or line; a negative index turns into a huge
// one and throws as well.
int TResultGraphFormular::graphLine(int aGroup, int aLine) const
{
    return fGraphLines.at(static_cast<std::size_t>(aGroup)).at(static_cast<std::size_t>(aLine));
}

void TResultGraphFormular::redrawGraph()
{
    double lo = 0, hi = 0;
    bool any = false, fromZero = false;
    for (int g = 0; g < fLogic.groupCount(); ++g) {
        const TResultGraphLineGroup& group = fLogic.group(g);
        for (std::size_t l = 0; l < group.lines.size(); ++l) {
            const TResultGraphLine& line = group.lines[l];
            const int idx = graphLine(g, static_cast<int>(l));
            fGraph->clearLine(idx);
            // Lines that are not active still receive their points, but they stay hidden and do
            // not count for the axis range.
            const bool active = group.enabled && line.active;
            fromZero = fromZero || (active && group.leftFromZero);
            fGraph->setLineActivity(idx, active);
            TQVLineAttribute la;
            la.setVisibility(false);
            la.setWidth(0);
            fGraph->setLineAttributes(idx, la);
            TQVPointAttribute pa;
            pa.setColor(line.colour);
            pa.setKind(TQVPointKind::QVPK_ELLIPSE);
            pa.setStyle(TQVPointStyle::QVPS_SOLID);
            // A pointHeight of 0 means that the mark is as high as it is wide; only the export
            // sets a height of its own.
            pa.setSize(line.pointSize, line.pointHeight > 0 ? line.pointHeight : line.pointSize);
            fGraph->setPointAttributes(idx, pa);
            for (const TResultGraphPoint& p : line.points) {
                if (!p.shown)
                    continue;
                fGraph->addXYValues(idx, p.x, p.y);
                if (active) {
                    // The first active point replaces the initial zeros, which would otherwise
                    // pull the range down to 0.
                    lo = any ? std::min(lo, p.y) : p.y;
                    hi = any ? std::max(hi, p.y) : p.y;
                    any = true;
                }
            }
        }
    }
    // the left axis is fixed; it follows the active points with a margin
    if (any) {
        if (fromZero)
            lo = std::min(lo, 0.0);
        // equal values (up to rounding) get a span of their own size
        const double size = std::max({std::abs(lo), std::abs(hi), 1e-3});
        // Values from 200 to 300 get a margin of 10 and an axis from 190 to 310. If all are 250,
        // the margin is 25 and the axis runs from 225 to 275; the floor of 1e-3 keeps a span even
        // when all are 0.
        const double pad = hi - lo > 1e-6 * size ? 0.1 * (hi - lo) : 0.1 * size;
        // With fromZero, 200 to 300 becomes 0 to 330, without a margin below 0. Negative values
        // keep their lower margin.
        fGraph->setLeftAxisMinMax(fromZero && lo >= 0 ? 0 : lo - pad, hi + pad);
    }
    // Handed over before the replot, since the band reads them while it is painted.
    fBand->dark = fInnerColor;
    fBand->light = fOuterColor;
    fBand->blend = fBlend->value();
    fGraph->redrawGraph();
}

int TResultGraphFormular::bandDrawCount() const
{
    return fBand->drawCount;
}

// Hidden points are not counted, as redrawGraph never adds them.
int TResultGraphFormular::drawnPointCount(int aGroup, int aLine) const
{
    return fGraph->getLinePointCount(graphLine(aGroup, aLine));
}

bool TResultGraphFormular::exportPicture(const QString& aFileName, int aWidth, int aHeight)
{
    if (fLogic.groupCount() == 0 || fLogic.group(0).lines.empty() || aWidth <= 0 || aHeight <= 0)
        return false;
    // The lower limit of 1 avoids a division by zero for a plot without size. A picture of 1600 ×
    // 900 from a plot of 800 × 600 gives sx = 2 and sy = 1.5.
    const int w = std::max(1, fGraph->plot()->width()), h = std::max(1, fGraph->plot()->height());
    const double sx = static_cast<double>(aWidth) / w, sy = static_cast<double>(aHeight) / h;
    TResultGraphLine& line0 = fLogic.group(0).lines.front();
    const int size = line0.pointSize;
    const auto [px, py] = TResultGraphLogic::exportPointSize(size, sx, sy);
    bool ok = false;
    // Everything is caught here so that the sizes below are restored even when drawing or saving
    // throws.
    try {
        line0.pointSize = px;
        line0.pointHeight = py;
        redrawGraph();
        const QImage image = fGraph->getGraphAsBitmap(sx, sy);
        ok = !image.isNull() && image.save(aFileName);
    } catch (...) {
        ok = false;
    }
    // the screen's sizes again, whatever happened
    line0.pointSize = size;
    line0.pointHeight = 0;
    redrawGraph();
    return ok;
}

void TResultGraphFormular::assign2Tab(INativeTabSheet& aTab)
{
    auto* sheet = static_cast<QWidget*>(aTab.getComponent());
    // A widget can have only one layout, so one that exists is used again.
    auto* layout = sheet->layout() ? sheet->layout() : new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // Changing the parent or the window flags hides a widget, so show() has to come last.
    setParent(sheet);
    setWindowFlags(Qt::Widget);
    layout->addWidget(this);
    show();
}

} // namespace lamivex

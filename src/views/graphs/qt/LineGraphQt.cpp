/*
 * Implements a line graph on a QCustomPlot widget. Setters mark lines dirty and queue a replot,
 * whose beforeReplot signal runs applyAutoRanges to sync the lines into kit plottables, fit the
 * automatic axes and leave room for the legend. An extra layer above the curves then paints the
 * legend and the owner's overlay through drawEnd, and fPainter is set for the overlay methods
 * during that call only. A user's zoom or pan sets fZoomed, which freezes the ranges until a
 * double click. The exports draw with the same plot and queue a replot afterwards, since they
 * change its layout.
 */
#include "views/graphs/qt/LineGraphQt.h"

#include "app/widgets/qt/GuiHelpersQt.h"
#include "views/common/qt/EmfCanvas.h"
#include "views/common/qt/QtColors.h"
#include "views/graphs/qt/LineGraphMapping.h"
#include "views/graphs/qt/PointStamps.h"

#include <qcustomplot.h>

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <vector>

namespace lamivex {

namespace {

// Tick labels in the form "###0.###" with the program's separator. The
// tick count is a most: with fewer ticks until no two labels of the axis
// come closer than one digit's width (one line on an upright axis).
class TFormatTicker : public QCPAxisTicker {
public:
    TFormatTicker(QCPAxis* axis, int decimals) : fAxis(axis), fDecimals(decimals) {}

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override
    {
        // The wanted count is tried first and lowered one at a time, for example 10, 9, 8, until
        // the labels fit or a single tick is asked for. The base class takes the count as a
        // target, so the number of ticks it makes can differ from n.
        const int wanted = tickCount();
        for (int n = wanted;; --n) {
            setTickCount(n);
            QCPAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
            if (n <= 1 || !tickLabels || labelsFit(range, ticks, *tickLabels))
                break;
        }
        // Restored so that the next call, perhaps for a wider axis, starts from the full count
        // again and not from the thinned one.
        setTickCount(wanted);
    }

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        // The kit's locale, format character and precision are left aside; the text depends on the
        // axis's own decimals.
        return QString::fromStdString(formatAxisNumber(tick, fDecimals));
    }

private:
    // The axis length from the viewport being drawn (set before the layout
    // runs) less the margins of the last layout.
    bool labelsFit(const QCPRange& range, const QVector<double>& ticks, const QVector<QString>& labels) const
    {
        // Without an axis rect, with fewer than two ticks or with an empty range there is nothing
        // to compare, and accepting the ticks ends the search in generate.
        if (!fAxis || !fAxis->axisRect() || ticks.size() < 2 || range.size() <= 0)
            return true;
        const QRect view = fAxis->parentPlot()->viewport();
        const QMargins m = fAxis->axisRect()->margins();
        const bool across = fAxis->orientation() == Qt::Horizontal;
        const double length =
            across ? view.width() - m.left() - m.right() : view.height() - m.top() - m.bottom();
        if (length <= 0)
            return true;
        const QFontMetrics fm(fAxis->tickLabelFont());
        const double gap = across ? fm.horizontalAdvance(QLatin1Char('0')) : 0;
        for (qsizetype i = 0; i + 1 < ticks.size(); ++i) {
            // The distance in pixels between neighbours: ticks at 2 and 4 in a range of size 10
            // over 300 pixels lie 60 apart. Labels on a horizontal axis are centred on their
            // ticks, so half of each plus the gap must fit: widths of 30 and 40 with a digit of 7
            // need 42.
            const double distance = (ticks[i + 1] - ticks[i]) / range.size() * length;
            const double needed =
                across ? (fm.horizontalAdvance(labels[i]) + fm.horizontalAdvance(labels[i + 1])) / 2.0 + gap
                       : fm.height();
            if (std::fabs(distance) < needed)
                return false;
        }
        return true;
    }

    QCPAxis* fAxis;
    int fDecimals;
};

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The points live here until they are handed to the kit's plottable before
// a drawing: a QCPGraph while x never decreases (it thins dense data for
// drawing), a QCPCurve otherwise (it keeps the order). Where the plottable
// holds every point as it is (no gaps made of points beyond the axes'
// reach), xs/ys are let go and the points are read from the kit's data,
// which the line keeps (it outlives the plot); a change takes them back.
struct TQCPLineGraph::Line {
    // Both are emptied once the kit's data holds the points, so code that reads points goes
    // through size, at and forEachPoint, and code that changes them calls takeBack first.
    std::vector<double> xs;
    std::vector<double> ys;
    // At most one of the two is set, and it belongs to the plottable that shows the line, so
    // syncLine can tell graph from curve by it.
    QSharedPointer<QCPGraphDataContainer> heldGraph;
    QSharedPointer<QCPCurveDataContainer> heldCurve;
    bool held() const { return heldGraph || heldCurve; }
    std::size_t size() const
    {
        return heldGraph   ? static_cast<std::size_t>(heldGraph->size())
               : heldCurve ? static_cast<std::size_t>(heldCurve->size())
                           : xs.size();
    }
    // f(x, y) for every point in order.
    template <class F> void forEachPoint(F&& f) const
    {
        if (heldGraph)
            for (auto it = heldGraph->constBegin(); it != heldGraph->constEnd(); ++it)
                f(it->key, it->value);
        else if (heldCurve)
            for (auto it = heldCurve->constBegin(); it != heldCurve->constEnd(); ++it)
                f(it->key, it->value);
        else
            for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
                f(xs[i], ys[i]);
    }
    // The point at i (i < size()).
    std::pair<double, double> at(std::size_t i) const
    {
        const auto n = static_cast<qsizetype>(i);
        if (heldGraph) {
            const auto it = heldGraph->constBegin() + n;
            return {it->key, it->value};
        }
        if (heldCurve) {
            const auto it = heldCurve->constBegin() + n;
            return {it->key, it->value};
        }
        return {xs[i], ys[i]};
    }
    // The points back in xs/ys, before they change.
    void takeBack()
    {
        if (!held())
            return;
        // The copies are made first and the pointers reset last, because size and forEachPoint
        // read the kit's data only while a pointer is set.
        std::vector<double> x, y;
        x.reserve(size());
        y.reserve(size());
        forEachPoint([&](double vx, double vy) {
            x.push_back(vx);
            y.push_back(vy);
        });
        xs = std::move(x);
        ys = std::move(y);
        heldGraph.reset();
        heldCurve.reset();
    }
    // The plottables' points let go, their room included.
    void dropKitPoints()
    {
        // Assigning an empty list frees the container's memory, which clear may keep. The
        // container is the very one a held pointer refers to, so callers reset those pointers
        // first unless the points are meant to be lost.
        if (graph)
            graph->data()->set(QVector<QCPGraphData>(), true);
        if (curve)
            curve->data()->set(QVector<QCPCurveData>(), true);
    }
    bool active = true;
    // Set when points or look differ from the plottable; cleared by syncLine or by a direct build
    // in setLinePointRuns.
    bool dirty = true;
    QCPGraph* graph = nullptr;
    QCPCurve* curve = nullptr;
    QPen pen;
    QCPScatterStyle scatter;
    TQVLineAttribute lineAttr;
    TQVPointAttribute pointAttr;
    std::string legend = " ";
    // While set, changes that go through changed() request no replot, so a batch of them can be
    // shown at once. The line still becomes dirty, and a replot requested for another reason shows
    // it as it stands.
    bool locked = false;
    bool onRightAxis = false;
    bool inAutoRange = true;
    // Bounds of the plottable points alone, valid while hasBounds is true. A line that is empty,
    // or whose points all lie beyond the limit, has none and takes no part in the automatic
    // ranges.
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
    bool hasBounds = false;
    bool beyondLimit = false; // some finite points lie beyond kPlottableLimit
};

// Hooks drawEnd into the plot's own painting. The kit hands over the painter of the current
// target, so the legend and the overlay appear in exports as well as on the screen.
class TQCPLineGraph::OverlayLayer : public QCPLayerable {
public:
    OverlayLayer(QCustomPlot* plot, TQCPLineGraph& owner)
        : QCPLayerable(plot, "lamivexOverlay"), fOwner(owner)
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override { fOwner.drawEnd(painter); }

private:
    TQCPLineGraph& fOwner;
};

TQCPLineGraph::TQCPLineGraph() : fStamps(std::make_unique<TPointStamps>())
{
    fPlot = new QCustomPlot();
    dropQueuedFirstReplot(fPlot);
    QCustomPlot* p = fPlot;
    p->setGeometry(7, 9, 290, 192);
    QFont font("Arial");
    font.setPixelSize(13);
    p->setFont(font);
    p->xAxis->setLabelFont(font);
    p->yAxis->setLabelFont(font);
    p->xAxis->setTickLabelFont(font);
    p->yAxis->setTickLabelFont(font);
    p->setBackground(QBrush(toQColor(fGraphColor)));
    p->axisRect()->setBackground(Qt::white);
    p->setNoAntialiasingOnDrag(true);
    // The background colour covers every pixel, so a replot need not paint
    // what lies behind the plot first.
    p->setAttribute(Qt::WA_OpaquePaintEvent);

    setupAxis(p->yAxis, 10, 3, true, true);
    setupAxis(p->yAxis2, 10, 2, false, false);
    setupAxis(p->xAxis, 10, 3, true, true);
    setupAxis(p->xAxis2, 5, 2, false, false);
    p->yAxis->setPadding(16 / 2);
    p->xAxis->setPadding(20 / 4);
    p->yAxis->setLabel("load(N)");
    p->xAxis->setLabel(QString::fromUtf8("depth in \xC2\xB5m"));

    // Above every drawn layer, below QCustomPlot's own buffered overlay (the
    // selection rectangle only): so it shares the plot's paint buffer rather
    // than having a third one cleared and drawn on every replot.
    if (QCPLayer* own = p->layer("overlay"); own && own->mode() == QCPLayer::lmBuffered)
        p->addLayer("lamivexOverlay", own, QCustomPlot::limBelow);
    else
        p->addLayer("lamivexOverlay", p->layer(p->layerCount() - 1), QCustomPlot::limAbove);
    // A QCPLayerable joins its named layer in the constructor, so the layer must exist by now. The
    // plot is its QObject parent and deletes it.
    fOverlay = new OverlayLayer(p, *this);

    // The kit's range dragging is left out: panning goes through the mouse handlers below, which
    // also mark the graph as zoomed.
    p->setInteractions(QCP::iRangeZoom);
    p->setSelectionRectMode(QCP::srmZoom);
    // The signal comes before the kit's layout and drawing, so lines synced and ranges set here
    // show in the same replot. Setting a range does not itself start another one.
    connect(p, &QCustomPlot::beforeReplot, this, [this] { applyAutoRanges(); });
    connect(p, &QCustomPlot::afterReplot, this, [this] { ++fReplotCount; });
    // Remembers the size last laid out, which lets applyAutoRanges skip its own layout pass while
    // the viewport is unchanged.
    connect(p, &QCustomPlot::afterLayout, this, [this] { fLaidOutViewport = fPlot->viewport(); });
    connect(p, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { onMousePress(e); });
    connect(p, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { onMouseMove(e); });
    connect(p, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) { onMouseRelease(e); });
    connect(p, &QCustomPlot::mouseWheel, this, [this](QWheelEvent*) { fZoomed = true; });
    connect(p, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) {
        // Must be cleared for the replot to fit the automatic axes again; with the flag set
        // applyAutoRanges leaves every range alone.
        fZoomed = false;
        redrawGraph();
    });
    connect(p->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect&, QMouseEvent*) { fZoomed = true; });
}

TQCPLineGraph::~TQCPLineGraph()
{
    // The plot goes in the destructor's body, before the members are destroyed, because its
    // plottables refer to fStamps and its overlay to this object.
    delete fPlot.data();
}

void TQCPLineGraph::setPointPictures(bool aOn)
{
    fStamps->setEnabled(aOn);
    redrawGraph();
}

void TQCPLineGraph::setupAxis(QCPAxis* axis, int ticks, int decimals, bool grid, bool labels)
{
    axis->setVisible(true);
    // Each axis needs a ticker of its own, since TFormatTicker measures the labels against the one
    // axis it points to. The count given is where its search starts, not a fixed number.
    auto ticker = QSharedPointer<TFormatTicker>::create(axis, decimals);
    ticker->setTickCount(ticks);
    axis->setTicker(ticker);
    axis->setBasePen(QPen(Qt::black));
    axis->setTickPen(QPen(Qt::black));
    axis->setSubTicks(false);
    axis->grid()->setPen(QPen(Qt::gray, 0, Qt::DotLine));
    axis->grid()->setVisible(grid);
    axis->setTickLabels(labels);
    axis->setTicks(labels);
}

TQCPLineGraph::Line& TQCPLineGraph::line(int i)
{
    // Access by line index passes through here, so a bad index throws instead of reading outside
    // the list. Callers fetch the line before they change anything.
    if (i < 0 || i >= static_cast<int>(fLines.size()))
        throw std::out_of_range("line index " + std::to_string(i) + " out of bounds");
    return *fLines[static_cast<std::size_t>(i)];
}

const TQCPLineGraph::Line& TQCPLineGraph::line(int i) const
{
    return const_cast<TQCPLineGraph*>(this)->line(i);
}

void TQCPLineGraph::changed(Line& l)
{
    // Common end of changes to points or look: the next sync rebuilds or restyles the line, and a
    // replot is requested unless the line is locked.
    l.dirty = true;
    if (!l.locked)
        redrawGraph();
}

void TQCPLineGraph::redrawGraph()
{
    // The kit merges queued replots, so many changes made before control returns to the event loop
    // cost one drawing.
    if (fPlot)
        fPlot->replot(QCustomPlot::rpQueuedReplot);
}

void TQCPLineGraph::replotNow()
{
    // Draws and repaints before returning, instead of waiting for the event loop.
    if (fPlot)
        fPlot->replot(QCustomPlot::rpImmediateRefresh);
}

// Geometry -------------------------------------------------------------------

int TQCPLineGraph::getGraphTop() const
{
    return fPlot->geometry().top();
}
int TQCPLineGraph::getGraphLeft() const
{
    return fPlot->geometry().left();
}
int TQCPLineGraph::getGraphWidth() const
{
    return fPlot->width();
}
int TQCPLineGraph::getGraphHeight() const
{
    return fPlot->height();
}
bool TQCPLineGraph::getGraphVisibility() const
{
    // isHidden tells of the plot's own state, so a shown plot on a hidden parent still counts as
    // visible here.
    return !fPlot->isHidden();
}
void TQCPLineGraph::setGraphPosition(int l, int t, int w, int h)
{
    fPlot->setGeometry(l, t, w, h);
}
void TQCPLineGraph::setGraphWidth(int w)
{
    fPlot->resize(w, fPlot->height());
}
void TQCPLineGraph::setGraphHeight(int h)
{
    fPlot->resize(fPlot->width(), h);
}
void TQCPLineGraph::setGraphLeft(int l)
{
    fPlot->move(l, fPlot->y());
}
void TQCPLineGraph::setGraphVisibility(bool vis)
{
    fPlot->setVisible(vis);
}
void TQCPLineGraph::setGraphColor(TQVColor color)
{
    fGraphColor = color;
    fPlot->setBackground(QBrush(toQColor(color)));
    redrawGraph();
}

void TQCPLineGraph::setGraphParentWidget(QWidget* aParent, IQVLineGraphParent* user)
{
    // A non-null parent owns the plot as its Qt child from here on. setParent also hides the
    // widget, which is why it is shown again below.
    fPlot->setParent(aParent);
    fGraphOwner = user;
    fPlot->show();
}

void TQCPLineGraph::setGraphParent(TNativeComponent aParent, IQVLineGraphParent* user)
{
    // The handle must really point to a QWidget, for static_cast does not check it.
    setGraphParentWidget(static_cast<QWidget*>(aParent), user);
}

void TQCPLineGraph::alignToFullParentSpace(TNativeComponent aParent, IQVLineGraphParent* user)
{
    auto* parent = static_cast<QWidget*>(aParent);
    setGraphParentWidget(parent, user);
    if (!parent)
        return;
    // A layout the parent already has is used with its own margins; otherwise a box layout without
    // margins is made, so that the plot fills the parent and follows its size.
    auto* layout = parent->layout();
    if (!layout) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(fPlot);
}

// Axes -------------------------------------------------------------------------

std::string TQCPLineGraph::getRightAxisCaption() const
{
    return fPlot->yAxis2->label().toStdString();
}
std::string TQCPLineGraph::getLeftAxisCaption() const
{
    return fPlot->yAxis->label().toStdString();
}
std::string TQCPLineGraph::getBottomAxisCaption() const
{
    return fPlot->xAxis->label().toStdString();
}
void TQCPLineGraph::setLeftAxisCaption(const std::string& cap)
{
    fPlot->yAxis->setLabel(qs(cap));
    redrawGraph();
}
void TQCPLineGraph::setBottomAxisCaption(const std::string& cap)
{
    fPlot->xAxis->setLabel(qs(cap));
    redrawGraph();
}
void TQCPLineGraph::setRightAxisCaption(const std::string& cap)
{
    fPlot->yAxis2->setLabel(qs(cap));
    redrawGraph();
}
void TQCPLineGraph::setTopAxisCaption(const std::string& cap)
{
    fPlot->xAxis2->setLabel(qs(cap));
    redrawGraph();
}

double TQCPLineGraph::getLeftAxisMinValue() const
{
    // Ranges are normally fitted just before a replot, so a pending change would not be in them
    // yet. They are fitted here first, in this and the next three getters; while the user has
    // zoomed, the zoomed limits are returned.
    const_cast<TQCPLineGraph*>(this)->applyAutoRanges();
    return fPlot->yAxis->range().lower;
}
double TQCPLineGraph::getLeftAxisMaxValue() const
{
    const_cast<TQCPLineGraph*>(this)->applyAutoRanges();
    return fPlot->yAxis->range().upper;
}
double TQCPLineGraph::getBottomAxisMinValue() const
{
    const_cast<TQCPLineGraph*>(this)->applyAutoRanges();
    return fPlot->xAxis->range().lower;
}
double TQCPLineGraph::getBottomAxisMaxValue() const
{
    const_cast<TQCPLineGraph*>(this)->applyAutoRanges();
    return fPlot->xAxis->range().upper;
}
void TQCPLineGraph::setLeftAxisMinMax(double aMin, double aMax)
{
    // Lasts only for an end that is not automatic: applyAutoRanges overwrites an automatic one
    // when it next fits the axis.
    fPlot->yAxis->setRange(aMin, aMax);
    redrawGraph();
}
void TQCPLineGraph::setBottomAxisMinMax(double aMin, double aMax)
{
    fPlot->xAxis->setRange(aMin, aMax);
    redrawGraph();
}
void TQCPLineGraph::setLeftAxisAutoMinMax(bool aAutomin, bool aAutomax)
{
    fLeftAuto = {aAutomin, aAutomax};
    redrawGraph();
}
void TQCPLineGraph::setBottomAxisAutoMinMax(bool aAutomin, bool aAutomax)
{
    fBottomAuto = {aAutomin, aAutomax};
    redrawGraph();
}
void TQCPLineGraph::enableTopAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin)
{
    fTopAuto = {aAutomin, aAutomax};
    fPlot->xAxis2->setLabel(qs(cap));
    fPlot->xAxis2->setPadding(margin / 4);
    // The top axis shows a caption without numbers; its automatic ends are fitted to the same
    // bounds as those of the bottom axis.
    fPlot->xAxis2->setTickLabels(false);
    redrawGraph();
}
void TQCPLineGraph::enableRightAxis(bool aAutomin, bool aAutomax, const std::string& cap, int margin)
{
    fRightAuto = {aAutomin, aAutomax};
    fPlot->yAxis2->setLabel(qs(cap));
    fPlot->yAxis2->setPadding(margin / 2);
    fPlot->yAxis2->setTickLabels(true);
    fPlot->yAxis2->setTicks(true);
    redrawGraph();
}

namespace {
void setTickProperties(QCPAxis* axis, bool noTicksLabel, bool ticksLines, int tickCount)
{
    axis->setTickLabels(!noTicksLabel);
    // One flag governs both the tick marks and the grid lines. A tick count below one is raised to
    // one.
    axis->setTicks(ticksLines);
    axis->grid()->setVisible(ticksLines);
    axis->ticker()->setTickCount(std::max(1, tickCount));
}
} // namespace

void TQCPLineGraph::setRightAxisTickProperties(bool, bool aNoTicksLabel, bool aTicksLines)
{
    setTickProperties(fPlot->yAxis2, aNoTicksLabel, aTicksLines, 10);
    // Takes back the grid that setTickProperties ties to the tick lines, so that a second set of
    // horizontal lines does not mix with the left axis's.
    fPlot->yAxis2->grid()->setVisible(false);
    redrawGraph();
}
void TQCPLineGraph::setLeftAxisTickProperties(bool, bool aNoTicksLabel, bool aTicksLines, int aTickCount)
{
    setTickProperties(fPlot->yAxis, aNoTicksLabel, aTicksLines, aTickCount);
    redrawGraph();
}
void TQCPLineGraph::setBottomAxisTickProperties(bool, bool aNoTicksLabel, bool aTicksLines, int aTickCount)
{
    setTickProperties(fPlot->xAxis, aNoTicksLabel, aTicksLines, aTickCount);
    redrawGraph();
}
void TQCPLineGraph::setLeftAxisMargin(int aMargin)
{
    fPlot->yAxis->setPadding(aMargin / 2);
    redrawGraph();
}
void TQCPLineGraph::invertLeftAxis()
{
    fPlot->yAxis->setRangeReversed(true);
    redrawGraph();
}
void TQCPLineGraph::invertRightAxis()
{
    fPlot->yAxis2->setRangeReversed(true);
    redrawGraph();
}
void TQCPLineGraph::bindLineToRightAxis(int lineIndex)
{
    Line& l = line(lineIndex);
    l.onRightAxis = true;
    // A plottable that exists already is moved at once; one made later takes its axis from
    // onRightAxis when it is built.
    if (l.graph)
        l.graph->setValueAxis(fPlot->yAxis2);
    if (l.curve)
        l.curve->setValueAxis(fPlot->yAxis2);
    changed(l);
}

// The kit's plottable of the line from n points at(i), in their order; the
// line holds the kit's data where every point is plottable.
template <class At> void TQCPLineGraph::buildPlottable(Line& l, std::size_t n, const At& at)
{
    QCPAxis* valueAxis = l.onRightAxis ? fPlot->yAxis2 : fPlot->yAxis;
    l.hasBounds = false;
    l.beyondLimit = false;
    // The bounds start inside out, so the first plottable point replaces all four. If none comes,
    // xLo stays above xHi and hasBounds stays false.
    double xLo = std::numeric_limits<double>::infinity(), xHi = -xLo, yLo = xLo, yHi = -xLo;
    // Rising keys make a graph, others a curve in the points' order.
    bool sorted = true;
    double previous = n > 0 ? at(0).x : 0;
    // Equal neighbours still count as rising: x values 1, 2, 2, 3 make a graph and 1, 3, 2 a
    // curve. Among several points a NaN x fails the comparison and also makes a curve. The points
    // are read again from the first below, so at must be able to start over.
    for (std::size_t i = 1; i < n && sorted; ++i) {
        const double x = at(i).x;
        sorted = x >= previous;
        previous = x;
    }
    // Points the kit's axes cannot span become gaps: a NaN value (after the
    // previous key, so the keys stay sorted) breaks the line there. The
    // kit's points are made in place, without lists of keys and values.
    double lastKey = 0;
    bool allPlottable = true;
    const auto point = [&](std::size_t i, double& aKey, double& aValue) {
        const TGraphPoint p = at(i);
        const double x = p.x, y = p.y;
        const bool plottable = std::fabs(x) <= kPlottableLimit && std::fabs(y) <= kPlottableLimit;
        allPlottable = allPlottable && plottable;
        if (plottable) {
            xLo = std::min(xLo, x);
            xHi = std::max(xHi, x);
            yLo = std::min(yLo, y);
            yHi = std::max(yHi, y);
            lastKey = x;
        } else if (std::isfinite(x) && std::isfinite(y)) {
            // Only finite points raise the notice drawn in drawEnd; infinite and NaN ones become
            // gaps without a message.
            l.beyondLimit = true;
        }
        // An unplottable point takes the last plottable key unless its x is NaN, which is kept:
        // (1, 5), (2, infinity), (3, 6) give the keys 1, 1, 3 with NaN as the middle value. Such a
        // point no longer equals what was given, which is why allPlottable decides whether the
        // kit's data may replace xs and ys.
        aKey = plottable || std::isnan(x) ? x : lastKey;
        aValue = plottable ? y : std::numeric_limits<double>::quiet_NaN();
    };
    QCPAbstractPlottable* shown = nullptr;
    if (sorted) {
        QVector<QCPGraphData> data(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) {
            QCPGraphData& d = data[static_cast<qsizetype>(i)];
            point(i, d.key, d.value);
        }
        if (!l.graph) {
            // The plot takes ownership of a plottable made on its axes. It is kept and filled
            // again by later builds.
            l.graph = new TStampedGraph(fPlot->xAxis, valueAxis, *fStamps);
            l.graph->setAntialiased(false);
        }
        // True says that the data is sorted already, which spares the kit a sort and leaves points
        // with equal keys in their order.
        l.graph->data()->set(data, true);
        if (allPlottable)
            l.heldGraph = l.graph->data();
        l.graph->setLineStyle(l.pen.style() == Qt::NoPen ? QCPGraph::lsNone : QCPGraph::lsLine);
        l.graph->setScatterStyle(l.scatter);
        shown = l.graph;
        if (l.curve) {
            // A line that was a curve before keeps that plottable for later use, emptied and
            // hidden. setLineActivity relies on the unused one being empty.
            l.curve->data()->clear();
            l.curve->setVisible(false);
        }
    } else {
        QVector<QCPCurveData> data(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) {
            QCPCurveData& d = data[static_cast<qsizetype>(i)];
            // The kit orders a curve by t, so the index keeps the points in the order given,
            // whatever their x.
            d.t = static_cast<double>(i);
            point(i, d.key, d.value);
        }
        if (!l.curve) {
            l.curve = new TStampedCurve(fPlot->xAxis, valueAxis, *fStamps);
            l.curve->setAntialiased(false);
        }
        l.curve->data()->set(data, true);
        if (allPlottable)
            l.heldCurve = l.curve->data();
        l.curve->setLineStyle(l.pen.style() == Qt::NoPen ? QCPCurve::lsNone : QCPCurve::lsLine);
        l.curve->setScatterStyle(l.scatter);
        shown = l.curve;
        if (l.graph) {
            l.graph->data()->clear();
            l.graph->setVisible(false);
        }
    }
    if (xLo <= xHi) {
        l.hasBounds = true;
        l.xLo = xLo;
        l.xHi = xHi;
        l.yLo = yLo;
        l.yHi = yHi;
    }
    shown->setPen(l.pen);
    shown->setVisible(l.active);
}

// Brings the plottable in line with the stored points and styles, and does nothing for a clean
// line. Held points need new styles only; otherwise the plottable is built from xs and ys.
void TQCPLineGraph::syncLine(Line& l)
{
    if (!l.dirty)
        return;
    l.dirty = false;
    QCPAxis* valueAxis = l.onRightAxis ? fPlot->yAxis2 : fPlot->yAxis;
    if (l.held()) {
        // The plottable holds the points as they are: only its look changed.
        QCPAbstractPlottable* shown = nullptr;
        if (l.heldGraph) {
            l.graph->setLineStyle(l.pen.style() == Qt::NoPen ? QCPGraph::lsNone : QCPGraph::lsLine);
            l.graph->setScatterStyle(l.scatter);
            shown = l.graph;
        } else {
            l.curve->setLineStyle(l.pen.style() == Qt::NoPen ? QCPCurve::lsNone : QCPCurve::lsLine);
            l.curve->setScatterStyle(l.scatter);
            shown = l.curve;
        }
        shown->setValueAxis(valueAxis);
        shown->setPen(l.pen);
        shown->setVisible(l.active);
        return;
    }
    buildPlottable(l, l.xs.size(), [&l](std::size_t i) { return TGraphPoint{l.xs[i], l.ys[i]}; });
    if (l.held()) {
        // Swapping with an empty vector frees the memory, which clear would keep; the points now
        // live in the kit's data alone.
        std::vector<double>().swap(l.xs);
        std::vector<double>().swap(l.ys);
    }
}

// Syncs the lines, gathers the bounds of those that count for each axis, widens them by the
// margins and sets the automatic ends, after which leaveLegendRoom may extend a range. It runs
// before each replot, at the start of the exports and in the limit getters, so it must not request
// a replot itself.
void TQCPLineGraph::applyAutoRanges()
{
    if (!fPlot)
        return;
    if (fZoomed) {
        // The ranges stay as the user left them, but the lines still need their sync, or changes
        // made while zoomed would not be drawn.
        for (const auto& l : fLines)
            syncLine(*l);
        return;
    }
    struct Bounds {
        double lo = std::numeric_limits<double>::infinity();
        double hi = -std::numeric_limits<double>::infinity();
        // The values of constant lines, which would lie on the frame at an end.
        std::vector<double> flat;
        void add(double v)
        {
            if (std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    };
    if (fPlot->viewport() != fLaidOutViewport) {
        // The point margins below are in pixels of the axis rect, and the
        // tick labels are spaced by its last margins: lay it out for the
        // plot's present size first (the replot's own layout follows).
        QCPLayoutGrid* layout = fPlot->plotLayout();
        layout->setOuterRect(fPlot->viewport());
        layout->update(QCPLayoutElement::upPreparation);
        layout->update(QCPLayoutElement::upMargins);
        layout->update(QCPLayoutElement::upLayout);
        fLaidOutViewport = fPlot->viewport();
    }
    Bounds bx, bl, br;
    int pointMargin = 0; // pixels
    for (const auto& l : fLines) {
        // Comes before the test because hasBounds is set by the build. Inactive lines are synced
        // too.
        syncLine(*l);
        if (!l->active || !l->hasBounds || !l->inAutoRange)
            continue;
        if (fPointMargins) {
            // Half the symbol or pen, rounded up, plus two pixels keeps marks at the edge from
            // being cut: a symbol of size 7 asks for 4 + 2 = 6 pixels. The largest need of the
            // lines that count applies to every axis.
            if (!l->scatter.isNone())
                pointMargin = std::max(pointMargin, static_cast<int>(std::ceil(l->scatter.size() / 2)) + 2);
            if (l->pen.style() != Qt::NoPen)
                pointMargin = std::max(pointMargin, static_cast<int>(std::ceil(l->pen.widthF() / 2)) + 2);
        }
        Bounds& by = l->onRightAxis ? br : bl;
        bx.add(l->xLo);
        bx.add(l->xHi);
        by.add(l->yLo);
        by.add(l->yHi);
        if (fPointMargins && l->yLo == l->yHi && std::isfinite(l->yLo))
            by.flat.push_back(l->yLo);
    }
    auto apply = [pointMargin](QCPAxis* axis, const AxisAuto& a, const Bounds& b) {
        // Bounds without a value still have lo above hi, and the axis then keeps its range. An end
        // that is not automatic takes part below with its present value.
        if ((!a.autoMin && !a.autoMax) || !(b.lo <= b.hi))
            return;
        QCPRange r = axis->range();
        double lo = a.autoMin ? b.lo : r.lower;
        double hi = a.autoMax ? b.hi : r.upper;
        // An axis cannot span a single value, so it is opened by a tenth of the value, or by 1 at
        // zero: a lone 50 with both ends automatic becomes 45 to 55.
        if (lo == hi) {
            const double d = lo == 0 ? 1 : std::fabs(lo) * 0.1;
            if (a.autoMin)
                lo -= d;
            if (a.autoMax)
                hi += d;
        }
        if (pointMargin > 0 && lo < hi && !b.flat.empty()) {
            // A constant line at an automatic end stands clear of the frame.
            const double clear = (hi - lo) * 0.05;
            // Exact comparison works here because flat holds the very values that went into the
            // bounds. Ends opened from a single value above no longer match, so they are not moved
            // a second time.
            const bool atLo = std::find(b.flat.begin(), b.flat.end(), lo) != b.flat.end();
            const bool atHi = std::find(b.flat.begin(), b.flat.end(), hi) != b.flat.end();
            if (a.autoMin && atLo)
                lo -= clear;
            if (a.autoMax && atHi)
                hi += clear;
        }
        if (pointMargin > 0 && lo < hi) {
            // The margin in values that leaves pointMargin pixels at each
            // automatic end; a share of the range while the plot is small.
            // The axis rect is sized for the plot as it is now (a replot
            // lays out only after this).
            const int pixels = axis->orientation() == Qt::Horizontal ? axis->axisRect()->width()
                                                                     : axis->axisRect()->height();
            const int ends = (a.autoMin ? 1 : 0) + (a.autoMax ? 1 : 0);
            // Adding d leaves pointMargin pixels at an end: 0 to 100 on 220 pixels, with both ends
            // automatic and a margin of 10, gives d = 100 * 10 / 200 = 5, and 5 out of the new 110
            // is 10 of the 220 pixels. The test on pixels also keeps the divisor well above zero.
            const double d = pixels > 4 * ends * pointMargin
                                 ? (hi - lo) * pointMargin / (pixels - ends * pointMargin)
                                 : (hi - lo) * 0.04;
            // A range whose width overflows gives no finite d and is not widened.
            if (std::isfinite(d)) {
                if (a.autoMin)
                    lo -= d;
                if (a.autoMax)
                    hi += d;
            }
        }
        // A fixed end can lie beyond the data, such as a fixed minimum of 10 with values up to 5.
        // The ends would then cross, and the axis keeps its former range.
        if (lo < hi)
            axis->setRange(lo, hi);
    };
    apply(fPlot->xAxis, fBottomAuto, bx);
    apply(fPlot->yAxis, fLeftAuto, bl);
    apply(fPlot->yAxis2, fRightAuto, br);
    apply(fPlot->xAxis2, fTopAuto, bx);
    // Has to come last, because it turns values into pixels with the ranges just set.
    if (fLegendRoom)
        leaveLegendRoom(pointMargin);
}

// Where the legend table would cover points, extends either the left or the bottom axis so that
// they clear it, choosing the way that takes the smaller share of the plot from the curves. It
// needs the fitted ranges and a layout for the present size, both of which applyAutoRanges has
// prepared.
void TQCPLineGraph::leaveLegendRoom(int aPointMargin)
{
    if (!fGraphOwner || !fGraphOwner->drawLegend(fGraphIndex))
        return;
    QCPAxis* const x = fPlot->xAxis;
    QCPAxis* const y = fPlot->yAxis;
    // The arithmetic below takes pixels and values as proportional, which holds on linear axes
    // only.
    for (QCPAxis* axis : {x, y, fPlot->yAxis2})
        if (axis->scaleType() != QCPAxis::stLinear)
            return;
    QFont font;
    int textLimit = 0;
    // The drawing uses the same layout function, so room is made for the very table that will
    // appear.
    const TGraphRect t = layoutLegendTable(font, textLimit).table;
    const TGraphRect f = plotField();
    const int width = f.right - f.left, height = f.bottom - f.top;
    if (t.right <= t.left || width <= 0 || height <= 0)
        return;
    const auto corner = fGraphOwner->getLegendPosition(fGraphIndex);
    const bool upper = corner == TQVLineGraphLegendPosition::LEGEND_UPPER_LEFT ||
                       corner == TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT;
    const bool right = corner == TQVLineGraphLegendPosition::LEGEND_UPPER_RIGHT ||
                       corner == TQVLineGraphLegendPosition::LEGEND_LOWER_RIGHT;
    // The table is enlarged by the point margin and two pixels, so that symbols and thick pens
    // clear it and not just the centres of the points.
    const int gap = aPointMargin + 2;
    const double left = t.left - gap, rightEdge = t.right + gap, top = t.top - gap, bottom = t.bottom + gap;
    // The outermost values of the points beside the table (in its columns
    // for y, in its rows for x) and whether any lies under it.
    double yEnd = upper ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double xEnd = right ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    bool covered = false, rightAxisInColumns = false;
    for (const auto& l : fLines) {
        if (!l->active || !l->inAutoRange)
            continue;
        QCPAxis* const ly = l->onRightAxis ? fPlot->yAxis2 : y;
        l->forEachPoint([&](double vx, double vy) {
            if (!std::isfinite(vx) || !std::isfinite(vy))
                return;
            const double px = x->coordToPixel(vx), py = ly->coordToPixel(vy);
            const bool inColumns = px >= left && px <= rightEdge;
            const bool inRows = py >= top && py <= bottom;
            covered = covered || (inColumns && inRows);
            // Extending the left axis would not move the curves of the right one, so a point of
            // theirs above or below the table rules out the vertical way.
            if (inColumns && l->onRightAxis)
                rightAxisInColumns = true;
            if (inColumns && !l->onRightAxis)
                yEnd = upper ? std::max(yEnd, vy) : std::min(yEnd, vy);
            if (inRows)
                xEnd = right ? std::max(xEnd, vx) : std::min(xEnd, vx);
        });
    }
    if (!covered)
        return;
    // The axis end that leaves share k of the axis beside the table to the
    // outermost value v; its cost is the share of the axis taken from the
    // curves.
    struct Grown {
        double lo = 0, hi = 0, cost = std::numeric_limits<double>::infinity();
    };
    // Moves the end on the table's side so that v keeps share k of the axis free: for 0 to 10, v =
    // 9 and k = 0.25 the upper end becomes 9 / 0.75 = 12, and 9 is three quarters of that. The
    // cost is 1 - 10 / 12, about 0.17.
    const auto grow = [](const QCPRange& r, double v, double k, bool atHi) {
        Grown g{r.lower, r.upper};
        // If no point lies beside the table v is still infinite, and a share above 0.6 would leave
        // the curves too little. The infinite cost then marks this way as closed.
        if (!std::isfinite(v) || k <= 0 || k > 0.6)
            return g;
        // The present end is kept where it leaves enough room already, so a range is only ever
        // extended here.
        if (atHi)
            g.hi = std::max(r.upper, (v - k * r.lower) / (1 - k));
        else
            g.lo = std::min(r.lower, (v - k * r.upper) / (1 - k));
        if (g.hi > g.lo)
            g.cost = 1 - r.size() / (g.hi - g.lo);
        return g;
    };
    Grown inY, inX;
    // Only an automatic end may move. Where the ends on the table's side are fixed, the legend
    // stays over the points.
    if (!rightAxisInColumns && (upper ? fLeftAuto.autoMax : fLeftAuto.autoMin))
        inY = grow(y->range(), yEnd, upper ? (bottom - f.top) / height : (f.bottom - top) / height, upper);
    if (right ? fBottomAuto.autoMax : fBottomAuto.autoMin)
        inX = grow(x->range(), xEnd, right ? (f.right - left) / width : (rightEdge - f.left) / width, right);
    // On equal cost the left axis is taken. With both ways closed neither branch runs and the
    // ranges stay.
    if (std::isfinite(inY.cost) && inY.cost <= inX.cost) {
        y->setRange(inY.lo, inY.hi);
    } else if (std::isfinite(inX.cost)) {
        x->setRange(inX.lo, inX.hi);
        // The top axis stands for the same x values, so it has to follow the bottom one.
        if (fTopAuto.autoMin || fTopAuto.autoMax)
            fPlot->xAxis2->setRange(inX.lo, inX.hi);
    }
}

// Lines ------------------------------------------------------------------------

int TQCPLineGraph::addLine(bool aActive)
{
    auto l = std::make_unique<Line>();
    l->pointAttr.setColor(0xFF0000);
    l->pointAttr.setKind(TQVPointKind::QVPK_ELLIPSE);
    l->pointAttr.setStyle(TQVPointStyle::QVPS_SOLID);
    l->pointAttr.setVisibility(true);
    l->active = aActive;
    // The kit's pen and scatter are derived from the attributes now, while the plottable itself is
    // made at the first sync.
    applyPen(*l);
    applyScatter(*l);
    fLines.push_back(std::move(l));
    redrawGraph();
    return static_cast<int>(fLines.size()) - 1;
}

bool TQCPLineGraph::getLineActivity(int lineIndex) const
{
    return line(lineIndex).active;
}

// For a synced line the plottable in use is found by its data, as a build empties the other one.
// An empty or unsynced line is marked dirty instead and takes the new state at its next sync.
void TQCPLineGraph::setLineActivity(int lineIndex, bool active)
{
    Line& l = line(lineIndex);
    if (l.active == active)
        return;
    l.active = active;
    // Synced points stay as they are: only the plottable that holds them
    // is shown or hidden.
    if (!l.dirty && l.graph && !l.graph->data()->isEmpty())
        l.graph->setVisible(active);
    else if (!l.dirty && l.curve && !l.curve->data()->isEmpty())
        l.curve->setVisible(active);
    else
        l.dirty = true;
    redrawGraph();
}

void TQCPLineGraph::deleteAllLines()
{
    // Goes backwards, so that a deletion does not shift the indices still to come.
    for (int i = getLineCount() - 1; i >= 0; --i)
        deleteLine(i);
}

void TQCPLineGraph::addXYValues(int lineIndex, double x, double y)
{
    Line& l = line(lineIndex);
    // The first change after a sync copies held points back. Adding single points with a replot
    // between them therefore copies the whole line each time, which the overload for an array
    // avoids.
    l.takeBack();
    l.xs.push_back(x);
    l.ys.push_back(y);
    changed(l);
}

void TQCPLineGraph::addXYValues(int lineIndex, const GraphPointArray& points)
{
    Line& l = line(lineIndex);
    l.takeBack();
    l.xs.reserve(l.xs.size() + points.size());
    l.ys.reserve(l.ys.size() + points.size());
    for (const TGraphPoint& p : points) {
        l.xs.push_back(p.x);
        l.ys.push_back(p.y);
    }
    changed(l);
}

// Replaces all points of a line, passing them from the reader straight into the kit's data. The
// reader must give the same points when asked again: the build checks their order and then fills
// the data, and a line with gaps is read once more for xs and ys.
void TQCPLineGraph::setLinePointRuns(int lineIndex, std::size_t n, const PointRunReader& read)
{
    // The points are read in order, a run at a time.
    struct Runs {
        const PointRunReader& read;
        std::size_t n;
        mutable std::vector<TGraphPoint> run;
        mutable std::size_t from = 0, count = 0;
        TGraphPoint operator()(std::size_t i) const
        {
            // An index outside the loaded run loads the one that begins there, with at most 4096
            // points: for n = 10000 read in order the runs start at 0, 4096 and 8192, the last
            // with 1808 points. Returning to the first index after a later run loads the first run
            // again.
            if (i < from || i - from >= count) {
                from = i;
                count = std::min<std::size_t>(4096, n - i);
                run.resize(count);
                read(from, count, run.data());
            }
            return run[i - from];
        }
    } at{read, n, {}};
    Line& l = line(lineIndex);
    l.heldGraph.reset();
    l.heldCurve.reset();
    std::vector<double>().swap(l.xs);
    std::vector<double>().swap(l.ys);
    // The kit's former points go first, so that old and new are not kept at once.
    l.dropKitPoints();
    buildPlottable(l, n, at);
    if (!l.held()) {
        // Gaps in the kit's data: the line keeps the points as they are.
        l.xs.reserve(n);
        l.ys.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const TGraphPoint p = at(i);
            l.xs.push_back(p.x);
            l.ys.push_back(p.y);
        }
    }
    // Built and styled: a replot draws it as it is.
    l.dirty = false;
    if (!l.locked)
        redrawGraph();
}

int TQCPLineGraph::getLinePointCount(int lineIndex) const
{
    return static_cast<int>(line(lineIndex).size());
}

std::string TQCPLineGraph::getLineName(int lineIndex) const
{
    return line(lineIndex).legend;
}

void TQCPLineGraph::setLineName(int lineIndex, const std::string& name)
{
    line(lineIndex).legend = name;
    redrawGraph();
}

double TQCPLineGraph::getLineXMaxValue(int lineIndex) const
{
    const Line& l = line(lineIndex);
    // An empty line answers 0, which the result alone does not tell from a real maximum of 0.
    if (l.size() == 0)
        return 0.0;
    // The first point, then every larger x (as max_element: a NaN first stays).
    double m = l.at(0).first;
    l.forEachPoint([&m](double x, double) {
        if (m < x)
            m = x;
    });
    return m;
}

double TQCPLineGraph::getXValue(int lineIndex, int valueIndex) const
{
    const Line& l = line(lineIndex);
    if (valueIndex < 0 || static_cast<std::size_t>(valueIndex) >= l.size())
        throw std::out_of_range("point index " + std::to_string(valueIndex) + " out of bounds");
    return l.at(static_cast<std::size_t>(valueIndex)).first;
}

double TQCPLineGraph::getYValue(int lineIndex, int valueIndex) const
{
    const Line& l = line(lineIndex);
    if (valueIndex < 0 || static_cast<std::size_t>(valueIndex) >= l.size())
        throw std::out_of_range("point index " + std::to_string(valueIndex) + " out of bounds");
    return l.at(static_cast<std::size_t>(valueIndex)).second;
}

void TQCPLineGraph::replaceXYValues(int lineIndex, double x, double y, int valueIndex)
{
    Line& l = line(lineIndex);
    // A bad point index is ignored here and in deletePoint, whereas getXValue and getYValue throw.
    // A bad line index throws in all four.
    if (valueIndex < 0 || static_cast<std::size_t>(valueIndex) >= l.size())
        return;
    l.takeBack();
    l.xs[static_cast<std::size_t>(valueIndex)] = x;
    l.ys[static_cast<std::size_t>(valueIndex)] = y;
    changed(l);
}

void TQCPLineGraph::deletePoint(int lineIndex, int pointIndex)
{
    Line& l = line(lineIndex);
    if (pointIndex < 0 || static_cast<std::size_t>(pointIndex) >= l.size())
        return;
    l.takeBack();
    l.xs.erase(l.xs.begin() + pointIndex);
    l.ys.erase(l.ys.begin() + pointIndex);
    changed(l);
}

void TQCPLineGraph::scaleLine(int lineIndex, double xFac, double yFac)
{
    Line& l = line(lineIndex);
    l.takeBack();
    for (auto& x : l.xs)
        x *= xFac;
    for (auto& y : l.ys)
        y *= yFac;
    changed(l);
}

void TQCPLineGraph::setLineInAutoRange(int lineIndex, bool aInRange)
{
    Line& l = line(lineIndex);
    if (l.inAutoRange == aInRange)
        return;
    // Points and look are unaffected, so the line is not marked dirty; the replot just fits the
    // ranges again.
    l.inAutoRange = aInRange;
    if (!l.locked)
        redrawGraph();
}

bool TQCPLineGraph::getLineInAutoRange(int lineIndex) const
{
    return line(lineIndex).inAutoRange;
}

void TQCPLineGraph::clearLine(int lineIndex)
{
    Line& l = line(lineIndex);
    l.heldGraph.reset();
    l.heldCurve.reset();
    // Unlike the swaps elsewhere, clear keeps the vectors' room for the points that are added
    // next.
    l.xs.clear();
    l.ys.clear();
    // The kit's points go now, before the line is filled anew (a replot
    // syncs the line before it draws).
    l.dropKitPoints();
    changed(l);
}

void TQCPLineGraph::lockLine(int lineIndex)
{
    line(lineIndex).locked = true;
}

void TQCPLineGraph::unLockLine(int lineIndex)
{
    Line& l = line(lineIndex);
    l.locked = false;
    // This one replot shows all the changes made while the line was locked.
    redrawGraph();
}

// Attributes ---------------------------------------------------------------------

void TQCPLineGraph::applyPen(Line& l)
{
    const auto& a = l.lineAttr;
    QPen pen(toQColor(a.getColor()));
    pen.setWidth(std::max(0, a.getWidth()));
    // Qt draws a pen of width 0 as a hairline, so a width of zero or less becomes NoPen. The other
    // methods take NoPen as the sign for a line that is not drawn.
    pen.setStyle(a.getVisibility() && a.getWidth() > 0 ? toQtPenStyle(a.getStyle()) : Qt::NoPen);
    l.pen = pen;
    l.dirty = true;
}

void TQCPLineGraph::applyScatter(Line& l)
{
    const auto& a = l.pointAttr;
    QCPScatterStyle s(a.getVisibility() ? toScatterShape(a.getKind()) : QCPScatterStyle::ssNone);
    // The kit's shapes have a single size, so the larger of the two counts: 5 and 8 are drawn as
    // 8.
    s.setSize(std::max(a.getHSize(), a.getVSize()));
    QPen border(toQColor(a.getBorderColor()));
    border.setWidth(std::max(0, a.getBorderWidth()));
    s.setPen(border);
    s.setBrush(QBrush(toQColor(a.getColor()), toQtBrushStyle(a.getStyle())));
    l.scatter = s;
    l.dirty = true;
}

std::unique_ptr<TQVLineAttribute> TQCPLineGraph::getLineAttributes(int lineIndex) const
{
    const Line& l = line(lineIndex);
    auto a = std::make_unique<TQVLineAttribute>();
    const QPen pen = l.pen;
    a->setColor(fromQColor(pen.color()));
    // Width and visibility come from the stored attributes, because the pen has lost them where
    // the line is not drawn: its width is raised to at least 0 and its style is NoPen.
    a->setWidth(l.lineAttr.getWidth());
    a->setVisibility(l.lineAttr.getVisibility());
    // Inside-frame and solid draw alike; the style is kept as it was set.
    a->setStyle(pen.style() == Qt::NoPen ? l.lineAttr.getStyle() : fromQtPenStyle(pen.style()));
    // A line that is hidden or has no width has NoPen, which cannot tell the style, so the stored
    // style is returned.
    if (l.lineAttr.getStyle() == TQVLineStyle::QVLS_INSIDE_FRAME || !l.lineAttr.getVisibility() ||
        l.lineAttr.getWidth() <= 0)
        a->setStyle(l.lineAttr.getStyle());
    return a;
}

std::unique_ptr<TQVPointAttribute> TQCPLineGraph::getPointAttributes(int lineIndex) const
{
    const Line& l = line(lineIndex);
    auto a = std::make_unique<TQVPointAttribute>(l.pointAttr);
    const QCPScatterStyle& s = l.scatter;
    a->setColor(fromQColor(s.brush().color()));
    a->setStyle(fromQtBrushStyle(s.brush().style()));
    a->setBorderColor(fromQColor(s.pen().color()));
    // Hidden points have the shape ssNone, which would read back as custom; the kind copied from
    // the stored attributes stays instead.
    if (l.pointAttr.getVisibility())
        a->setKind(fromScatterShape(s.shape()));
    return a;
}

void TQCPLineGraph::setLineAttributes(int lineIndex, const TQVLineAttribute& attr)
{
    Line& l = line(lineIndex);
    l.lineAttr = attr;
    applyPen(l);
    changed(l);
}

void TQCPLineGraph::setPointAttributes(int lineIndex, const TQVPointAttribute& attr)
{
    Line& l = line(lineIndex);
    l.pointAttr = attr;
    applyScatter(l);
    changed(l);
}

void TQCPLineGraph::setPointVisibility(int lineIndex, bool vis)
{
    Line& l = line(lineIndex);
    l.pointAttr.setVisibility(vis);
    applyScatter(l);
    changed(l);
}

void TQCPLineGraph::setLineColor(int lineIndex, TQVColor color)
{
    Line& l = line(lineIndex);
    l.lineAttr.setColor(color);
    applyPen(l);
    changed(l);
}

TQVColor TQCPLineGraph::getLineColor(int lineIndex) const
{
    return line(lineIndex).lineAttr.getColor();
}

void TQCPLineGraph::setPointColor(int lineIndex, TQVColor color)
{
    Line& l = line(lineIndex);
    l.pointAttr.setColor(color);
    applyScatter(l);
    changed(l);
}

void TQCPLineGraph::setLineWidth(int lineIndex, int w)
{
    Line& l = line(lineIndex);
    l.lineAttr.setWidth(w);
    applyPen(l);
    changed(l);
}

void TQCPLineGraph::setPointSize(int lineIndex, int s)
{
    Line& l = line(lineIndex);
    l.pointAttr.setSize(s, s);
    applyScatter(l);
    changed(l);
}

// Mouse ----------------------------------------------------------------------------

void TQCPLineGraph::onMousePress(QMouseEvent* e)
{
    const QPointF pos = e->position();
    // The owner hears of a press of whichever button, with the position in values of the bottom
    // and the left axis.
    if (fGraphOwner)
        fGraphOwner->lineGraphMouseDown(fGraphIndex, fPlot->xAxis->pixelToCoord(pos.x()),
                                        fPlot->yAxis->pixelToCoord(pos.y()));
    if (e->button() == Qt::RightButton) {
        fPanning = true;
        fPanStart = pos;
    }
}

void TQCPLineGraph::onMouseMove(QMouseEvent* e)
{
    if (!fPanning)
        return;
    const QPointF pos = e->position();
    // Start less present position moves the range against the drag, so the curves follow the
    // mouse: dragging from x = 2 to x = 5 shifts the range by -3.
    const double dx = fPlot->xAxis->pixelToCoord(fPanStart.x()) - fPlot->xAxis->pixelToCoord(pos.x());
    const double dy = fPlot->yAxis->pixelToCoord(fPanStart.y()) - fPlot->yAxis->pixelToCoord(pos.y());
    fPlot->xAxis->moveRange(dx);
    fPlot->yAxis->moveRange(dy);
    // After the shift the same pixel stands for another value, so the next move is measured from
    // here.
    fPanStart = pos;
    // Without this the replot would fit the automatic axes again and undo the pan.
    fZoomed = true;
    redrawGraph();
}

void TQCPLineGraph::onMouseRelease(QMouseEvent*)
{
    fPanning = false;
}

// Drawing ------------------------------------------------------------------------

TGraphRect TQCPLineGraph::plotField() const
{
    const QRect r = fPlot->axisRect()->rect();
    // QRect::right is left + width - 1. The right and bottom edges given here lie one past the
    // last pixel, so that right - left is the width.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool TQCPLineGraph::valuesBeyondLimit() const
{
    for (const auto& l : fLines)
        if (l->active && l->beyondLimit)
            return true;
    return false;
}

void TQCPLineGraph::drawEnd(QCPPainter* painter)
{
    // The overlay methods that the owner may call from drawGraphOverlay paint with this painter.
    // At other times it is null and they return at once, so the pointer must be reset before the
    // kit's painter goes away.
    fPainter = painter;
    // Emptied first, so that no former table is left when this drawing has no legend.
    fLastLegend = {};
    if (valuesBeyondLimit()) {
        const TGraphRect f = plotField();
        painter->save();
        painter->setPen(Qt::red);
        painter->setFont(fPlot->font());
        painter->drawText(QRect(f.left + 4, f.top + 2, f.right - f.left - 8, f.bottom - f.top - 4),
                          Qt::AlignLeft | Qt::AlignTop, qs(kBeyondLimitNotice));
        painter->restore();
    }
    if (fGraphOwner) {
        if (fGraphOwner->drawLegend(fGraphIndex))
            drawLegendTableOnCanvas(painter);
        fGraphOwner->drawGraphOverlay();
    }
    fPainter = nullptr;
}

// Measures the legend table without painting it. font receives the font to draw with, and
// textLimit the greatest text width in pixels, or 0 for no limit. With no active line the result
// is an empty table, which callers recognise by right not lying beyond left. fGraphOwner must be
// set.
TLegendTableLayout TQCPLineGraph::layoutLegendTable(QFont& font, int& textLimit) const
{
    const auto corner = fGraphOwner->getLegendPosition(fGraphIndex);
    font = fPlot->font();
    const TGraphRect field = plotField();
    int n = 0;
    for (const auto& l : fLines)
        n += l->active ? 1 : 0;
    if (n == 0)
        return {};
    const bool big = fGraphOwner->showBigLegend();
    if (big) {
        // The lower bound for the loop below: the enlarged font shrinks no further than this one,
        // even if the table is still taller than a third.
        const QFont normal = font;
        // pointSizeF is -1 for a font set in pixels, so the size is changed in the unit the font
        // uses.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + 6);
        else
            font.setPixelSize(font.pixelSize() + 8);
        // The big table covers at most a third of the plot's height (its
        // font shrinks back towards the graph's) and two fifths of its width
        // (longer names are cut with an ellipsis).
        while (3 * n * (QFontMetrics(font).height() + 2) > field.bottom - field.top &&
               QFontInfo(font).pixelSize() > QFontInfo(normal).pixelSize()) {
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() - 1);
            else
                font.setPixelSize(font.pixelSize() - 1);
        }
    }
    const QFontMetrics fm(font);
    const int dy = fm.height() + 2;
    // Two fifths of the field less an allowance that grows with the row height, but at least four
    // average characters: a field 500 wide with dy = 20 gives 200 - 31 - 7 = 162.
    textLimit =
        big ? std::max(4 * fm.averageCharWidth(), (field.right - field.left) * 2 / 5 - (dy + dy / 2 + 1) - 7)
            : 0;
    int w = 0;
    for (const auto& l : fLines)
        if (l->active)
            w = std::max(w, fm.horizontalAdvance(big ? fm.elidedText(qs(l->legend), Qt::ElideRight, textLimit)
                                                     : qs(l->legend)));
    return computeLegendTable(field, corner, n, w, fm.height());
}

void TQCPLineGraph::drawLegendTableOnCanvas(QCPPainter* painter)
{
    QFont font;
    int textLimit = 0;
    const TLegendTableLayout layout = layoutLegendTable(font, textLimit);
    if (layout.table.right <= layout.table.left)
        return;
    const QFontMetrics fm(font);
    const auto legendText = [&](const Line& l) {
        return textLimit > 0 ? fm.elidedText(qs(l.legend), Qt::ElideRight, textLimit) : qs(l.legend);
    };
    fLastLegend = layout;
    painter->save();
    painter->setFont(font);
    const TGraphRect& t = layout.table;
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::white);
    // An outline one pixel wide covers one pixel more than the rectangle's width and height, so
    // one is taken off to stay within the table.
    painter->drawRect(QRect(t.left, t.top, t.right - t.left - 1, t.bottom - t.top - 1));
    // The marker box moves down one row for each active line. Inactive lines are skipped before
    // the move and leave no empty row, which matches the count used for the layout.
    TGraphRect m = layout.firstMarker;
    for (const auto& l : fLines) {
        if (!l->active)
            continue;
        const double cy = (m.top + m.bottom) / 2.0;
        painter->setPen(l->pen);
        if (l->pen.style() != Qt::NoPen)
            painter->drawLine(QLineF(m.left + 1, cy, m.right - 1, cy));
        const QCPScatterStyle& s = l->scatter;
        if (!s.isNone()) {
            s.applyTo(painter, l->pen);
            s.drawShape(painter, (m.left + m.right) / 2.0, cy);
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::black);
        // drawText places the baseline at the given point, hence the ascent added to the row's
        // top.
        painter->drawText(QPoint(m.right + 2, m.top + fm.ascent()), legendText(*l));
        m.top += layout.rowPitch;
        m.bottom += layout.rowPitch;
    }
    painter->restore();
}

QImage TQCPLineGraph::getGraphAsBitmap(double dimxfac, double dimyfac, bool aLinesScaledByCaller)
{
    const int w = static_cast<int>(std::nearbyint(getGraphWidth() * dimxfac));
    const int h = static_cast<int>(std::nearbyint(getGraphHeight() * dimyfac));
    QImage image(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    // A picture of nine pixels or fewer in either direction is returned blank.
    if (w <= 9 || h <= 9)
        return image;
    // One scale for both directions keeps text and symbols in proportion. It is the geometric mean
    // of the factors times 1.2: factors of 4 and 1 give 1.2 * 2 = 2.4.
    const double k = 1.2 * std::sqrt(dimxfac * dimyfac);
    applyAutoRanges();
    // Lines and points the caller has scaled already are drawn at their own
    // width and size: the painter's scale is taken out of them.
    std::vector<std::pair<QCPAbstractPlottable*, std::pair<QPen, QCPScatterStyle>>> kept;
    if (aLinesScaledByCaller)
        for (const auto& l : fLines) {
            syncLine(*l);
            QCPAbstractPlottable* shown =
                l->graph && l->graph->visible()   ? static_cast<QCPAbstractPlottable*>(l->graph)
                : l->curve && l->curve->visible() ? static_cast<QCPAbstractPlottable*>(l->curve)
                                                  : nullptr;
            if (!shown)
                continue;
            QPen pen = l->pen;
            QCPScatterStyle scatter = l->scatter;
            // The styles are noted before they are changed, to be put back after the drawing.
            kept.push_back({shown, {pen, scatter}});
            // With k = 2.4 a pen of 12 is set to 5 and comes out 12 wide again.
            pen.setWidthF(pen.widthF() / k);
            scatter.setSize(scatter.size() / k);
            QPen border = scatter.pen();
            border.setWidthF(border.widthF() / k);
            scatter.setPen(border);
            shown->setPen(pen);
            if (auto* g = qobject_cast<QCPGraph*>(shown))
                g->setScatterStyle(scatter);
            else if (auto* c = qobject_cast<QCPCurve*>(shown))
                c->setScatterStyle(scatter);
        }
    QCPPainter painter(&image);
    // Pens grow with the picture: cosmetic pens would stay hairlines.
    painter.setMode(QCPPainter::pmNonCosmetic);
    painter.scale(k, k);
    // The plot is laid out at the size that fills the image once scaled: 1200 pixels at k = 2.4
    // make 500. Rounding up avoids an uncovered strip at the right and bottom edges.
    fPlot->toPainter(&painter, static_cast<int>(std::ceil(w / k)), static_cast<int>(std::ceil(h / k)));
    painter.end();
    // The lines were not marked dirty, so no later sync would replace the divided styles; they
    // have to be put back here.
    for (const auto& [shown, style] : kept) {
        shown->setPen(style.first);
        if (auto* g = qobject_cast<QCPGraph*>(shown))
            g->setScatterStyle(style.second);
        else if (auto* c = qobject_cast<QCPCurve*>(shown))
            c->setScatterStyle(style.second);
    }
    // Back to the screen's layout.
    fPlot->replot(QCustomPlot::rpQueuedReplot);
    return image;
}

void TQCPLineGraph::saveGraphAsMetafile(const std::string& aFileName, const std::string& aDescription)
{
    const int w = std::max(1, getGraphWidth()), h = std::max(1, getGraphHeight());
    applyAutoRanges();
    // The plot is rendered at the widget's size, and the metafile holds that picture, not separate
    // lines and texts.
    const QImage picture = fPlot->toPixmap(w, h).toImage();
    fPlot->replot(QCustomPlot::rpQueuedReplot);
    TEmfCanvas canvas(aFileName, w, h, aDescription);
    canvas.picture(QRect(0, 0, w, h), picture);
    canvas.finish();
}

void TQCPLineGraph::saveGraphAsPdf(const std::string& aFileName, int aWidth, int aHeight, int aDpi)
{
    const int dpi = aDpi > 0 ? aDpi : 96;
    // A PDF page is measured in points of 1/72 inch: 960 pixels at 96 dpi become 720 points.
    const int w = std::max(1, static_cast<int>(std::lround(aWidth * 72.0 / dpi)));
    const int h = std::max(1, static_cast<int>(std::lround(aHeight * 72.0 / dpi)));
    applyAutoRanges();
    // Written beside the target and renamed once complete, so a failed export leaves a file
    // already there as it was.
    const std::string temp = aFileName + ".pdf.tmp";
    const bool ok = fPlot->savePdf(QString::fromStdString(temp), w, h, QCP::epNoCosmetic, "Lamivex");
    fPlot->replot(QCustomPlot::rpQueuedReplot);
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temp, aFileName, ec);
    if (!ok || ec) {
        // The outcome of this removal is ignored, since the exception reports the failure in any
        // case.
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + aFileName);
    }
}

double TQCPLineGraph::xPixel(double v) const
{
    return fPlot->xAxis->coordToPixel(v);
}
double TQCPLineGraph::yPixel(double v) const
{
    // Measured on the left axis, which the overlay shapes below use as well; values that belong to
    // the right axis would land elsewhere.
    return fPlot->yAxis->coordToPixel(v);
}

void TQCPLineGraph::drawAdditionalText(int, int y, const std::string& txt)
{
    if (!fPainter)
        return;
    const QString text = qs(txt);
    const QFontMetrics fm(fPainter->font());
    // The first argument is ignored: the text is centred across the whole plot widget, and y is
    // its upper edge.
    const int left = (getGraphWidth() - fm.horizontalAdvance(text)) / 2;
    fPainter->save();
    fPainter->setBackgroundMode(Qt::OpaqueMode);
    fPainter->setBackground(Qt::white);
    fPainter->drawText(QPoint(left, y + fm.ascent()), text);
    fPainter->restore();
}

void TQCPLineGraph::drawTransparentPicture(const QImage& aPicture, int aBlend)
{
    if (!fPainter)
        return;
    fPainter->save();
    // aBlend runs from 0 for invisible to 255 for opaque and is clamped to that range: 128 gives
    // an opacity of about 0.5.
    fPainter->setOpacity(std::clamp(aBlend, 0, 255) / 255.0);
    fPainter->drawImage(QPoint(0, 0), aPicture);
    fPainter->restore();
}

namespace {

void gradientColumn(QPainter& p, double x, double width, double yFrom, double yTo, const QColor& from,
                    const QColor& to)
{
    if (yTo == yFrom)
        return;
    // The gradient keeps the direction given, while the rectangle starts at the smaller y. The
    // strip thus comes out right whether yTo lies above or below yFrom.
    QLinearGradient g(QPointF(0, yFrom), QPointF(0, yTo));
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(QRectF(x, std::min(yFrom, yTo), width, std::fabs(yTo - yFrom)), g);
}

} // namespace

// Shades a band reaching aStdDev to either side of the function, dark along the function and light
// at the edges, in strips four pixels wide. The strips go into an image of the field's size that
// is blended as a whole, its white ground included.
void TQCPLineGraph::drawTransparentAverageRegionHoriz(int aBlend, TQVColor aDark, TQVColor aLight,
                                                      const std::function<double(double)>& aAverageFunc,
                                                      double aStdDev)
{
    if (!fPainter || !aAverageFunc)
        return;
    const TGraphRect f = plotField();
    QImage img(f.right - f.left, f.bottom - f.top, QImage::Format_RGB32);
    if (img.isNull())
        return;
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor dark = toQColor(aDark), light = toQColor(aLight);
    for (int x = 0; x <= img.width(); x += 4) {
        // The image starts at the field's corner and the axes count from the widget's, so f.left
        // is added to find the value and f.top is taken off to paint.
        const double v = aAverageFunc(fPlot->xAxis->pixelToCoord(f.left + x));
        const double yc = yPixel(v) - f.top, yTop = yPixel(v + aStdDev) - f.top,
                     yBot = yPixel(v - aStdDev) - f.top;
        gradientColumn(p, x, 4, yTop, yc, light, dark);
        gradientColumn(p, x, 4, yc, yBot, dark, light);
    }
    p.end();
    fPainter->save();
    fPainter->setOpacity(std::clamp(aBlend, 0, 255) / 255.0);
    fPainter->drawImage(QPoint(f.left, f.top), img);
    fPainter->restore();
}

// Shades an upright band from aAverage - aStdDev to aAverage + aStdDev with two gradients that
// meet, dark, at the average. Unlike the horizontal one, the image is just as wide as the band, so
// the rest of the field is left untouched.
void TQCPLineGraph::drawTransparentAverageRegionVert(int aBlend, TQVColor aDark, TQVColor aLight,
                                                     double aAverage, double aStdDev)
{
    if (!fPainter)
        return;
    const TGraphRect f = plotField();
    const double x1 = xPixel(aAverage - aStdDev), xc = xPixel(aAverage), x2 = xPixel(aAverage + aStdDev);
    const int w = static_cast<int>(std::nearbyint(x2 - x1));
    // A band narrower than half a pixel rounds to no width and is not drawn: edges at 100.2 and
    // 100.6 give 0.
    if (w <= 0 || f.bottom <= f.top)
        return;
    QImage img(w, f.bottom - f.top, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor dark = toQColor(aDark), light = toQColor(aLight);
    QLinearGradient g1(QPointF(0, 0), QPointF(xc - x1, 0));
    g1.setColorAt(0, light);
    g1.setColorAt(1, dark);
    p.fillRect(QRectF(0, 0, xc - x1, img.height()), g1);
    QLinearGradient g2(QPointF(xc - x1, 0), QPointF(w, 0));
    g2.setColorAt(0, dark);
    g2.setColorAt(1, light);
    p.fillRect(QRectF(xc - x1, 0, w - (xc - x1), img.height()), g2);
    p.end();
    fPainter->save();
    fPainter->setOpacity(std::clamp(aBlend, 0, 255) / 255.0);
    fPainter->drawImage(QPointF(x1, f.top), img);
    fPainter->restore();
}

void TQCPLineGraph::drawTransparentErrorEllipse(int aBlend, TQVColor aDark, TQVColor aLight,
                                                const ExtNNArray& aData)
{
    if (!fPainter)
        return;
    const TGraphRect f = plotField();
    QImage img(f.right - f.left, f.bottom - f.top, QImage::Format_RGB32);
    if (img.isNull())
        return;
    // All ellipses share one image that is blended once, so their opacities do not add up where
    // they overlap.
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor dark = toQColor(aDark), light = toQColor(aLight);
    for (const auto& e : aData) {
        // An entry holds the centre in x and y, then the half widths in x and y. Shorter ones are
        // skipped, here and in drawErrorEllipseFrame.
        if (e.size() < 4)
            continue;
        const double x1 = xPixel(e[0] - e[2]) - f.left, x2 = xPixel(e[0] + e[2]) - f.left;
        const double y1 = yPixel(e[1] - e[3]) - f.top, y2 = yPixel(e[1] + e[3]) - f.top;
        for (const auto& c : errorEllipseColumns(x1, x2, y1, y2)) {
            // Each column is light at both rims and dark at the centre. x2 counts as its last
            // pixel, so a column from 10 to 13 is 4 wide.
            gradientColumn(p, c.x1, c.x2 - c.x1 + 1, c.yc - c.u, c.yc, light, dark);
            gradientColumn(p, c.x1, c.x2 - c.x1 + 1, c.yc, c.yc + c.u, dark, light);
        }
    }
    p.end();
    fPainter->save();
    fPainter->setOpacity(std::clamp(aBlend, 0, 255) / 255.0);
    fPainter->drawImage(QPoint(f.left, f.top), img);
    fPainter->restore();
}

void TQCPLineGraph::drawErrorEllipseFrame(const ExtNNArray& aData)
{
    if (!fPainter)
        return;
    fPainter->save();
    fPainter->setBrush(Qt::NoBrush);
    for (const auto& e : aData) {
        if (e.size() < 4)
            continue;
        const QPointF a(xPixel(e[0] - e[2]), yPixel(e[1] - e[3]));
        const QPointF b(xPixel(e[0] + e[2]), yPixel(e[1] + e[3]));
        // Pixels grow downwards while values grow upwards, so the corner of the smaller y is
        // usually the lower one. normalized orders the corners, also on an inverted axis.
        fPainter->drawEllipse(QRectF(a, b).normalized());
    }
    fPainter->restore();
}

std::unique_ptr<TQCPLineGraph> createLineGraphForm()
{
    return std::make_unique<TQCPLineGraph>();
}

} // namespace lamivex

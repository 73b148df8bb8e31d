/*
 * Links a click on the field plot to two line graphs, their read-outs and the marks painted over
 * the picture. A click becomes an image-relative pixel, input() gathers the page state around it,
 * the section logic computes the result, and show() fills labels and graphs. After each page draw,
 * pageDrawn() sets the axes first and then repeats the section at the selected pixel, which the
 * logic object remembers. The graphs and the deformed view are both made late, on first need, so
 * code should reach them through their accessors or after ensureGraphs().
 */
#include "views/fieldplot/qt/CrossSectionPanel.h"

#include "app/widgets/MessageDialog.h"
#include "core/params/AnimationList.h"
#include "data/fields/QVField.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/ActiveCompareGraph.h"
#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/CompareCustomizeDialog.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace lamivex {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A picture handed to the animation input page as its canvas.
class TImageCanvas : public INativeCanvas {
public:
    // Keeps only a reference, so the image must outlive the canvas.
    explicit TImageCanvas(QImage& aImage) : fImage(aImage) {}
    TNativeComponent getComponent() override { return &fImage; }

private:
    QImage& fImage;
};

// The "add to compare window" picture: a curve with a plus sign.
QPixmap addToComparePicture()
{
    QPixmap pm(22, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2));
    p.drawPolyline(QPolygon({QPoint(1, 15), QPoint(5, 9), QPoint(9, 11), QPoint(14, 3)}));
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 2));
    // The two strokes cross at (17, 13), each reaching 4 pixels either way, which forms the plus.
    p.drawLine(17, 9, 17, 17);
    p.drawLine(13, 13, 21, 13);
    return pm;
}

// A small table with a downward arrow: save the curve as a text table.
QPixmap saveTablePicture()
{
    QPixmap pm(22, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 12, 15);
    for (int y = 5; y <= 13; y += 4)
        p.drawLine(1, y, 13, y);
    p.drawLine(7, 1, 7, 16);
    // Switched on only after the table is drawn, so its one-pixel grid lines stay sharp and just
    // the arrow is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 2));
    p.drawLine(18, 4, 18, 15);
    p.drawPolyline(QPolygon({QPoint(15, 12), QPoint(18, 15), QPoint(21, 12)}));
    return pm;
}

void setupGraph(TQCPLineGraph& g, int aIndex)
{
    g.setGraphIndex(aIndex);
    g.setLeftAxisTickProperties(false, false, true, 7);
    g.setBottomAxisTickProperties(false, false, true, 7);
    // The rest of the class addresses these lines by the fixed numbers kCurveLine (0) and
    // kMarkerLine (1), so the curve has to be added before the marker.
    const int curve = g.addLine(true);
    const int marker = g.addLine(true);
    TQVPointAttribute points;
    points.setColor(0xFF0000);
    points.setKind(TQVPointKind::QVPK_ELLIPSE);
    points.setSize(3, 3);
    g.setPointAttributes(curve, points);
    g.setLineColor(curve, 0x800000);
    TQVPointAttribute mark;
    mark.setColor(0x0000FF);
    mark.setBorderColor(0x0000FF);
    mark.setKind(TQVPointKind::QVPK_RECTANGLE);
    mark.setSize(7, 7);
    g.setPointAttributes(marker, mark);
    g.setLeftAxisCaption("");
    g.setLeftAxisMargin(4);
    // The page sets both ranges itself.
    g.setBottomAxisAutoMinMax(false, false);
}

} // namespace

// The page becomes the QObject parent and so owns the panel. The plot is held twice: as a
// reference for normal use, and as a QPointer that turns null when the plot is deleted, which the
// destructor relies on.
CrossSectionPanel::CrossSectionPanel(GraphComplete& aPage, FieldPlotView& aPlot, QWidget& aLeftSide,
                                     QVBoxLayout& aColumn)
    : QObject(&aPage), fPage(aPage), fPlot(aPlot), fLeftSide(aLeftSide), fPlotAlive(&aPlot)
{
    fUpperBox = buildBox(aLeftSide, fUpperColumn, fXLabel, fVal1Label, fAddUpper, fSaveUpper);
    fLowerBox = buildBox(aLeftSide, fLowerColumn, fYLabel, fVal2Label, fAddLower, fSaveLower);
    // The graphs come with the first show of a box (or the first use).
    fUpperBox->installEventFilter(this);
    fLowerBox->installEventFilter(this);
    fXLabel->setText("x:");
    fYLabel->setText("z:");
    aColumn.addWidget(fUpperBox, 1);
    aColumn.addWidget(fLowerBox, 1);
    connect(fAddUpper, &QToolButton::clicked, this, [this] { addUpperClicked(); });
    connect(fAddLower, &QToolButton::clicked, this, [this] { addLowerClicked(); });
    connect(fSaveUpper, &QToolButton::clicked, this, [this] { saveCurveClicked(true); });
    connect(fSaveLower, &QToolButton::clicked, this, [this] { saveCurveClicked(false); });
    // The default chooser, replaceable through setCurveFileChooser(). An empty string stands for
    // "no file" in both the suppressed and the cancelled case.
    fCurveFileChooser = []() -> std::string {
        // No file dialog blocks a test or an automatic run.
        if (!modalDialogsAllowed())
            return {};
        QFileDialog dialog(nullptr, "save as", QString(), "textfile (*.txt)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets one: "curve" is returned as "curve.txt".
        dialog.setDefaultSuffix("txt");
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first().toStdString()
                   : std::string();
    };

    auto* topo = new QWidget(&aLeftSide);
    auto* topoColumn = new QVBoxLayout(topo);
    topoColumn->setContentsMargins(0, 0, 0, 0);
    topoColumn->setSpacing(0);
    fTopoImage = new QLabel(topo);
    fTopoImage->setFixedHeight(48);
    topoColumn->addWidget(fTopoImage);
    auto* topoRow = new QHBoxLayout;
    fTopoStart = new QLabel(topo);
    fTopoEnd = new QLabel(topo);
    fTopoEnd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topoRow->addWidget(fTopoStart);
    topoRow->addStretch(1);
    topoRow->addWidget(fTopoEnd);
    topoRow->setContentsMargins(0, 0, 4, 0);
    topoColumn->addLayout(topoRow);
    aColumn.addWidget(topo);
    // The strip starts hidden; drawTopoLine() shows or hides its three labels together.
    for (QLabel* l : {fTopoImage, fTopoStart, fTopoEnd})
        l->hide();

    // Both lambdas capture this and, unlike the connections above, are not dropped by Qt when the
    // panel dies; the destructor has to clear them.
    fPlot.setMouseHandler([this](QMouseEvent* e) { plotPressed(e); });
    fPlot.setOverlayPainter([this](QPainter& p) { paintMarks(p); });
}

CrossSectionPanel::~CrossSectionPanel()
{
    // The page may have deleted the plot first.
    if (fPlotAlive) {
        // Empty handlers replace the ones capturing this, so a plot that outlives the panel can't
        // call into a destroyed object.
        fPlotAlive->setMouseHandler({});
        fPlotAlive->setOverlayPainter({});
    }
}

bool CrossSectionPanel::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // The first show of either box builds both graphs. The event is only observed and goes on to
    // the box as usual.
    if (aEvent->type() == QEvent::Show && (aWatched == fUpperBox || aWatched == fLowerBox))
        ensureGraphs();
    return QObject::eventFilter(aWatched, aEvent);
}

void CrossSectionPanel::ensureGraphs()
{
    // Both graphs are created together, so testing the upper one answers for both and repeated
    // calls cost nothing.
    if (fUpper)
        return;
    // From here on the boxes' show events no longer matter, since the graphs are built once.
    fUpperBox->removeEventFilter(this);
    fLowerBox->removeEventFilter(this);
    fUpper = createLineGraphForm();
    fLower = createLineGraphForm();
    setupGraph(*fUpper, 0);
    setupGraph(*fLower, 1);
    // Each graph goes above its box's read-outs, hidden while the box is folded.
    for (auto [graph, box, column] : {std::tuple(fUpper.get(), fUpperBox, fUpperColumn),
                                      std::tuple(fLower.get(), fLowerBox, fLowerColumn)}) {
        graph->setGraphParentWidget(box, this);
        graph->plot()->setMinimumSize(200, 150);
        // Index 0 puts the plot above the read-out row, and stretch 1 gives it the spare height of
        // the box.
        column->insertWidget(0, graph->plot(), 1);
        graph->plot()->setVisible(!box->isFolded());
    }
}

void CrossSectionPanel::saveCurveClicked(bool aUpper)
{
    // The name is asked for before a graph is touched, so a cancelled choice doesn't build the
    // graphs.
    const std::string name = fCurveFileChooser ? fCurveFileChooser() : std::string();
    if (name.empty())
        return;
    (aUpper ? upperGraph() : lowerGraph()).trySaveLineToFile(kCurveLine, name);
}

// Builds one box and hands its parts back through the reference parameters. The widgets have the
// box as parent and are deleted with it, so the panel's pointers to them own nothing. The position
// label stays empty here because its text differs between the two boxes.
FoldingPanel* CrossSectionPanel::buildBox(QWidget& aParent, QVBoxLayout*& aColumn, QLabel*& aPosLabel,
                                          QLabel*& aValLabel, QToolButton*& aAdd, QToolButton*& aSave)
{
    auto* box = new FoldingPanel("cross section through", &aParent);
    auto* column = new QVBoxLayout(box);
    aColumn = column;
    column->setContentsMargins(4, 18, 4, 4);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    aPosLabel = new QLabel(box);
    aValLabel = new QLabel("val:", box);
    aAdd = new QToolButton(box);
    aAdd->setIcon(addToComparePicture());
    aAdd->setToolTip("add to compare window");
    aAdd->setAutoRaise(true);
    // The read-outs one above the other, so that each keeps the box's width.
    auto* readOuts = new QVBoxLayout;
    readOuts->setSpacing(0);
    readOuts->addWidget(aPosLabel);
    readOuts->addWidget(aValLabel);
    row->addLayout(readOuts, 1);
    aSave = new QToolButton(box);
    aSave->setIcon(saveTablePicture());
    aSave->setToolTip("save the curve as a text file");
    aSave->setAutoRaise(true);
    row->addWidget(aAdd);
    row->addWidget(aSave);
    column->addLayout(row);
    return box;
}

QRect CrossSectionPanel::imageRect() const
{
    // Derived from the view's present size on every call, so a rectangle kept across a resize
    // would be out of date.
    return fieldPlotGeometry(fPlot.size()).plot;
}

double CrossSectionPanel::stepX() const
{
    return getAniStepXPosition(fStepContext, fPage.logic().plotState().step, getActiveAniInput());
}

// Collects in one structure what the section logic and the axis rules read, so that neither
// touches the page. Without a field the exponents keep their defaults, and callers check the field
// themselves.
TCrossSectionInput CrossSectionPanel::input(bool aWithGrid) const
{
    TFieldPlotState s = fPage.logic().plotState();
    const QRect image = imageRect();
    // The page state is a copy, so the image size can be put in for computePlotValues() without
    // changing the page.
    s.imageWidth = image.width();
    s.imageHeight = image.height();
    TCrossSectionInput in;
    in.field = s.field;
    in.plane = s.plane;
    in.planeEnabled = s.planeChoiceEnabled;
    in.positionIndex = s.planePosition;
    in.component = s.component;
    in.step = s.step;
    in.imageWidth = image.width();
    in.imageHeight = image.height();
    in.stepX = stepX();
    if (s.field) {
        // While pageDrawn() runs, the values of that draw are reused; at other times, such as on a
        // click, they are computed again from the state.
        const TValueExponent e = fDrawValues ? fDrawValues->exponent : computePlotValues(s).exponent;
        in.uExp = e.uExp;
        in.unitSign = e.unitSign;
        in.exponents = computeAxisExponents(*s.field, s.plane, in.stepX);
    }
    const TGraphPageOptions& o = fPage.logic().options();
    std::optional<TDeformedSectionView> extents;
    // The short cut applies only while a body is waiting to be taken into the view. Once
    // deformedView() has taken it, the kept view already holds the extents and is used below.
    if (!aWithGrid && fDeformedBody && fDeformedView) {
        extents.emplace();
        deformedSectionExtents(*fDeformedBody, fDeformedIndenter, *extents);
    }
    // deformedView() is called only when no extents were made, because calling it would take over
    // the whole grid. Both branches are lvalues, so this binds without copying the view.
    const std::optional<TDeformedSectionView>& view = extents ? extents : deformedView();
    in.deformed = o.deformedBody && view.has_value();
    in.crossDef = o.crossDef;
    // A deformed view brings its own indenter flag, which takes precedence over the one in the
    // plot state.
    in.indenterDrawn = view ? view->indenterDrawn : s.indenterDrawn;
    in.indenterPartFactor = s.indenterPartFactor;
    if (view) {
        // Points into the view kept by the panel, so the input must not be used after that view is
        // cleared or refilled. With extents only, there is no grid to point to.
        in.grid = extents ? nullptr : &view->grid;
        in.minDefX = view->minDefX;
        in.maxDefX = view->maxDefX;
        in.minDefY = view->minDefY;
        in.maxDefY = view->maxDefY;
        in.minDeformedY = view->minDeformedY;
        in.maxDeformedY = view->maxDeformedY;
    }
    return in;
}

void CrossSectionPanel::plotPressed(QMouseEvent* e)
{
    const QRect image = imageRect();
    const QPoint p = e->position().toPoint();
    if (!image.contains(p) || !fPage.logic().fieldWasSet() || fPlot.picture().isNull())
        return;
    // Left gives 0 and right gives 1, the button numbers the section logic takes; other buttons
    // become -1 and are ignored.
    const int button = e->button() == Qt::LeftButton ? 0 : e->button() == Qt::RightButton ? 1 : -1;
    if (button < 0)
        return;
    // The logic works in image pixels: a press at (130, 90) with the image's corner at (50, 20) is
    // passed on as (80, 70).
    updateCrossSections(button, p.x() - image.left(), p.y() - image.top(), false);
}

void CrossSectionPanel::updateCrossSections(int aButton, int x, int y, bool aRepeatLast)
{
    const TCrossSectionInput in = input();
    TCrossSectionResult r = fLogic.updateCrossSections(in, aButton, x, y, aRepeatLast);
    // A section that was not computed leaves graphs, labels, exponents and the last result as they
    // were.
    if (!r.computed)
        return;
    // Kept for addToCompare(), which needs the exponents belonging to the curve on show.
    fExponents = in.exponents;
    show(r);
    fLast = std::move(r);
    // The marks are painted by the overlay, so the plot needs a repaint to show them at the new
    // place.
    fPlot.update();
    // Only a right click opens the menu. popupPixel() gives a point within the image, so the
    // image's corner is added before mapping to the screen; fLast is read here because r has been
    // moved from.
    if (aButton == 1 && fPopup) {
        const QRect image = imageRect();
        const auto [px, py] =
            popupPixel(fLast.x, fLast.y, image.height(), in.indenterDrawn, in.indenterPartFactor, false,
                       image.width(), image.height(), image.width(), image.height());
        fPopup(fPlot.mapToGlobal(image.topLeft() + QPoint(px, py)));
    }
}

void CrossSectionPanel::show(const TCrossSectionResult& r)
{
    fUpperBox->setTitle(qs(r.upperCaption));
    fLowerBox->setTitle(qs(r.lowerCaption));
    fXLabel->setText(qs(r.xLabel));
    fVal1Label->setText(qs(r.val1Label));
    fYLabel->setText(qs(r.yLabel));
    fVal2Label->setText(qs(r.val2Label));
    const auto fill = [](TQCPLineGraph& g, const TSectionCurve& c, const auto& marker) {
        // Both lines stay locked while their points are replaced and are released together at the
        // end, also when the curve is empty.
        g.lockLine(kCurveLine);
        g.lockLine(kMarkerLine);
        g.clearLine(kCurveLine);
        g.clearLine(kMarkerLine);
        for (const auto& [x, y] : c)
            g.addXYValues(kCurveLine, x, y);
        if (marker)
            g.addXYValues(kMarkerLine, marker->first, marker->second);
        if (!c.empty()) {
            const auto [lo, hi] = std::minmax_element(
                c.begin(), c.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            // A constant curve has no height to build a range from, so the axis ranges itself.
            // With values from 1 to 3, automatic ranging is turned off and widenAxisRange(1, 3)
            // supplies the limits. An empty curve leaves the axis alone.
            const bool flat = lo->second == hi->second;
            g.setLeftAxisAutoMinMax(flat, flat);
            if (!flat) {
                const auto [a, b] = widenAxisRange(lo->second, hi->second);
                g.setLeftAxisMinMax(a, b);
            }
        }
        g.unLockLine(kCurveLine);
        g.unLockLine(kMarkerLine);
    };
    fill(upperGraph(), r.upper, r.upperMarker);
    fill(lowerGraph(), r.lower, r.lowerMarker);
    // Outside the xy plane the lower axis starts at the curve's first point and keeps its upper
    // end. The accessors called just above have built the graphs, so fLower can be used directly.
    if (fPage.logic().plotState().plane != TPlaneKind::xy && !r.lower.empty())
        fLower->setBottomAxisMinMax(r.lower.front().first, fLower->getBottomAxisMaxValue());
}

void CrossSectionPanel::setLineGraphAxes(bool aClear)
{
    // Emptied sections name no position of the project shown before.
    if (aClear) {
        fUpperBox->setTitle("cross section through");
        fLowerBox->setTitle("cross section through");
    }
    // A hidden left column needs no axes, and leaving here also keeps the graphs unbuilt; the
    // titles above are reset regardless.
    if (fLeftSide.isHidden())
        return;
    // Graphs not built yet have nothing to clear.
    if (aClear && graphsBuilt())
        for (TQCPLineGraph* g : {fUpper.get(), fLower.get()}) {
            g->clearLine(kCurveLine);
            g->clearLine(kMarkerLine);
        }
    // The axes need just the extents, so a waiting body is not yet taken over in full.
    const TCrossSectionInput in = input(false);
    if (!in.field)
        return;
    // Needed before the direct uses of fUpper and fLower below. It comes after the field check so
    // that a page without a field builds no graphs.
    ensureGraphs();
    const TSectionAxes a = sectionAxes(in);
    fExponents = a.exponents;
    fXLabel->setText(qs(a.xLabel));
    fYLabel->setText(qs(a.yLabel));
    fVal1Label->setText(qs(a.valLabel));
    fVal2Label->setText(qs(a.valLabel));
    fUpper->setBottomAxisCaption(a.upperBottomCaption);
    fLower->setBottomAxisCaption(a.lowerBottomCaption);
    fUpper->setBottomAxisMinMax(a.upperMin, a.upperMax);
    fLower->setBottomAxisMinMax(a.lowerMin, a.lowerMax);
}

// The order matters: the axes are set first, since show() later moves the start of the lower axis
// while keeping the end set here. The selected pixel is rescaled before the section is repeated,
// so that the section lands on the same spot of the field.
void CrossSectionPanel::pageDrawn(bool aReset, const TPlotValues* aValues)
{
    // Borrowed for this call only and reset below; input() reads it in both the axes step and the
    // repeated section.
    fDrawValues = aValues;
    setLineGraphAxes(aReset);
    // A resized picture keeps the selected point at its place in the field.
    const QSize size = imageRect().size();
    // The stored size is invalid until the first draw, so nothing is rescaled then. Going from 400
    // to 600 pixels wide, a selected x of 100 becomes 100 * 600 / 400 = 150.
    if (fImageSize.isValid() && size != fImageSize && !fImageSize.isEmpty()) {
        const auto [px, py] = fLogic.selectedPixel();
        if (px >= 0 && py >= 0)
            fLogic.setSelectedPixel(roundHalfEven(double(px) * size.width() / fImageSize.width()),
                                    roundHalfEven(double(py) * size.height() / fImageSize.height()));
    }
    fImageSize = size;
    // Read again because the rescaling may have changed it. Negative coordinates mean that nothing
    // is selected.
    const auto [x, y] = fLogic.selectedPixel();
    // Button 0 repeats the section as a left click would, so a redraw never opens the popup menu.
    if (x >= 0 && y >= 0)
        updateCrossSections(0, x, y, false);
    fDrawValues = nullptr;
    if (fStepContext.animationMode)
        drawTopoLine();
}

void CrossSectionPanel::clearSelection()
{
    // Drops the selection, the stored result and the marks. The curves and titles stay until
    // setLineGraphAxes(true) empties them.
    fLogic.reset();
    fLast = {};
    fPlot.update();
}

void CrossSectionPanel::paintMarks(QPainter& p) const
{
    const auto [x, y] = fLogic.selectedPixel();
    // Without a selection, with the position option off, or before a picture exists, there is
    // nothing to mark.
    if (x < 0 || y < 0 || !fPage.logic().options().showPosition || fPlot.picture().isNull())
        return;
    const QRect image = imageRect();
    const TGraphPageOptions& o = fPage.logic().options();
    // The call may fill the kept view during painting; that is possible in this const method
    // because the view is mutable.
    if (o.deformedBody && deformedView()) {
        const TMarkLines lines = deformedMarkLines(deformedView()->grid, fLogic.clickPoint(), o.crossDef, x,
                                                   y, image.width(), image.height());
        // The mark lines are in image coordinates, hence the shift to the image's corner and the
        // clip to its size. Saving and restoring returns the painter unchanged to the plot's paint
        // event.
        p.save();
        p.translate(image.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), image.size()));
        p.setPen(o.scheme == "gray" ? QColor(Qt::red) : QColor(Qt::black));
        for (const auto* line : {&lines.row, &lines.column}) {
            QPolygon poly;
            for (const auto& [px, py] : *line)
                poly << QPoint(px, py);
            p.drawPolyline(poly);
        }
        p.restore();
        return;
    }
    // These rectangles are computed with the image's left and top, so they are already in view
    // coordinates and need no shift.
    for (const TMarkRect& m :
         positionMarkRects(image.left(), image.top(), image.width(), image.height(), x, y))
        p.fillRect(QRect(m.left, m.top, m.width, m.height), QColor(255, 0, 0));
}

void CrossSectionPanel::drawTopoLine()
{
    if (fLeftSide.isHidden())
        return;
    IAniInput& input = getActiveAniInput();
    const int step = fPage.logic().plotState().step;
    const TTopoLineChoice c = chooseTopoLine(input, getPublicAniList().get(), step, stepX());
    if (c.shown) {
        // The lower limit keeps the picture valid in a very narrow column: a width of 208 gives
        // 200, while 10 gives 16 instead of 2.
        const int w = std::max(fLeftSide.width() - 8, 16);
        QImage picture(w, fTopoImage->height(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        TImageCanvas canvas(picture);
        input.paintTopoLine(canvas, c.topography, 0, picture.width(), 0, picture.height(), c.pos, c.steps,
                            c.drawTopo, c.drawFlatted, false, c.stepPos);
        // The pixmap holds its own pixels, so the local picture and the canvas referring to it may
        // end with this block.
        fTopoImage->setPixmap(QPixmap::fromImage(picture));
        fTopoStart->setText(qs(c.startText));
        fTopoEnd->setText(qs(c.endText));
    }
    // Runs in both cases, so a strip left from an earlier step disappears when the present one has
    // no line to show.
    for (QLabel* l : {fTopoImage, fTopoStart, fTopoEnd})
        l->setVisible(c.shown);
}

void CrossSectionPanel::setDeformedView(const TDeformedBody& aBody, bool aIndenterDrawn)
{
    // An existing view object is reused. It still holds the previous drawing's data until
    // deformedView() refills it, so read it through that method.
    if (!fDeformedView)
        fDeformedView.emplace();
    // Only the address is stored, so the body must stay alive and unchanged until the view is
    // taken from it or cleared.
    fDeformedBody = &aBody;
    fDeformedIndenter = aIndenterDrawn;
}

const std::optional<TDeformedSectionView>& CrossSectionPanel::deformedView() const
{
    if (fDeformedBody && fDeformedView) {
        deformedSectionView(*fDeformedBody, fDeformedIndenter, *fDeformedView);
        // Null marks the body as taken: later calls return the kept view without work, and the
        // body is no longer referenced.
        fDeformedBody = nullptr;
    }
    return fDeformedView;
}

void CrossSectionPanel::addToCompare(bool aUpper)
{
    TQCPLineGraph& g = aUpper ? upperGraph() : lowerGraph();
    ICompareGraph* compare = getActiveCompareGraph();
    const TFieldPlotState s = fPage.logic().plotState();
    // An empty curve, no active compare graph or no field ends the action quietly, before the
    // dialog.
    if (g.getLinePointCount(kCurveLine) == 0 || !compare || !s.field)
        return;
    const auto line = g.getLineForCompareGraph(kCurveLine);
    const TCrossSectionInput in = input();
    const FieldNameList& names = s.field->getComponentNames();
    // Components count from 1: component 2 reads names[1]. Values outside the list, such as 0,
    // give an empty name rather than a bad index.
    const std::string name = s.component >= 1 && s.component <= static_cast<int>(names.size())
                                 ? names[static_cast<std::size_t>(s.component - 1)]
                                 : std::string();
    // Combines the exponents stored with the shown section or axes with the value exponent just
    // gathered by input().
    TGraphListItem* item = addSectionToCompare(*compare, *line, s.field->getUnitExp(s.component), in.uExp,
                                               fExponents, s.plane, aUpper, s.component, name);
    // Without a new item there is no curve to customize, so the dialog stays closed.
    if (!item)
        return;
    // The program's one customize dialog, so successive curves get successive colours.
    TCompareCustomizeDialog& customize = getCustomizeCompareGraphUnit();
    customize.setSelectedGraph(compare, item, false);
    customize.showPageModal({}, {});
}

} // namespace lamivex

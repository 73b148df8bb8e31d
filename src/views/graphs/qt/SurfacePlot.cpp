/*
 * Paints the plot into an off-screen image, fBuffer, which paintEvent then copies to the widget.
 * Many setters end in fullRedraw, after which the next paint event runs DrawGraph on the buffer. A
 * drag or a scroll step draws into the buffer itself and calls showBuffer, so the paint event
 * copies it untouched; fBufferOnly tells the two paths apart. Images for callers come from the
 * same DrawGraph on a painter of their own. A drag suspends scrolling, and endDrag either resumes
 * it or brings back the whole graph.
 */
#include "views/graphs/qt/SurfacePlot.h"

#include "core/base/NumberText.h"
#include "views/common/ColorSchemes.h"
#include "views/common/qt/QtColors.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdio>

namespace lamivex {

namespace {

const QColor kButtonShadow(160, 160, 160);
const QColor kButtonHighlight(255, 255, 255);

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

QPoint toQ(const TPixel& p)
{
    return {p.x, p.y};
}

// A line from a to b without its end point.
void lineTo(QPainter& p, int x1, int y1, int x2, int y2)
{
    // Without this test a zero-length line would reach the horizontal branch and paint two pixels,
    // x1 and x1 + 1.
    if (x1 == x2 && y1 == y2)
        return;
    // QPainter includes both end points of an integer line, so the end is pulled back by one
    // pixel: from x 1 to x 5 paints 1 to 4. Slanted lines are drawn whole.
    if (y1 == y2)
        p.drawLine(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y2);
    else if (x1 == x2)
        p.drawLine(x1, y1, x2, y2 > y1 ? y2 - 1 : y2 + 1);
    else
        p.drawLine(x1, y1, x2, y2);
}

} // namespace

TSurfacePlot::TSurfacePlot(QWidget* aParent) : QWidget(aParent)
{
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    resize(100, 100);
    // A hidden widget gets its resize event only when it is shown, so the model is told the size
    // here.
    fModel.setSize(100, 100);
    // Qt then skips erasing the widget before a paint event, which is possible because paintEvent
    // covers the whole area with the buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    pointerPosition = [this] { return mapFromGlobal(QCursor::pos()); };
    connect(&fScrollTimer, &QTimer::timeout, this, [this] { scrollStep(); });
}

TSurfacePlot::~TSurfacePlot()
{
    fScrollTimer.stop();
    fAmScrolling = false;
}

void TSurfacePlot::trace(const std::string& s) const
{
    if (drawTrace)
        drawTrace->push_back(s);
}

// The override lasts only while setToBitmap draws; every fill and erase goes through here, so the
// whole picture changes its ground together.
QColor TSurfacePlot::background() const
{
    return fWhiteBackground ? QColor(Qt::white) : toQColor(fColor);
}

// --------------------------------------------------------------- properties

void TSurfacePlot::setShowFrame(bool v)
{
    // Setting the value it already has costs no repaint; the next three setters work alike.
    if (v != fShowFrame) {
        fShowFrame = v;
        fullRedraw();
    }
}

void TSurfacePlot::setDrawAxes(bool v)
{
    if (v != fDrawAxes) {
        fDrawAxes = v;
        fullRedraw();
    }
}

void TSurfacePlot::setDrawSolid(bool v)
{
    if (v != fDrawSolid) {
        fDrawSolid = v;
        fullRedraw();
    }
}

void TSurfacePlot::setDrawHiddenLines(bool v)
{
    if (v != fDrawHiddenLines) {
        fDrawHiddenLines = v;
        fullRedraw();
    }
}

void TSurfacePlot::setCaption(const std::string& aCaption)
{
    // Trimming comes before the comparison, so a caption that differs only in outer blanks causes
    // no redraw, and one of blanks alone counts as empty.
    const QString trimmed = QString::fromStdString(aCaption).trimmed();
    const std::string value = trimmed.toStdString();
    if (value == fCaption)
        return;
    fOldCaption = fCaption;
    fCaption = value;
    fullRedraw();
}

void TSurfacePlot::setColorString(const std::string& aScheme)
{
    if (aScheme == fModel.getColorString())
        return;
    fModel.setColorString(aScheme);
    fullRedraw();
}

void TSurfacePlot::setScrollSpeed(int aMilliseconds)
{
    // A value of 300 becomes 255. With 0 the timer fires whenever the event loop has no other
    // events waiting.
    fSpeed = std::clamp(aMilliseconds, 0, 255);
    fScrollTimer.setInterval(fSpeed);
}

void TSurfacePlot::setXRange(double aStart, double aEnd)
{
    // The range only supplies the numbers that drawAxis prints. No repaint is requested, so a new
    // range shows up with the next full drawing.
    fxStart = aStart;
    fxEnd = aEnd;
}

void TSurfacePlot::setYRange(double aStart, double aEnd)
{
    fyStart = aStart;
    fyEnd = aEnd;
}

void TSurfacePlot::setRanges(double xStart, double xEnd, double yStart, double yEnd)
{
    setXRange(xStart, xEnd);
    setYRange(yStart, yEnd);
}

void TSurfacePlot::setControlColor(TColor c)
{
    // Keeps the low 24 bits, the three colour bytes, and drops whatever stands above them.
    fColor = c & 0xFFFFFF;
    fullRedraw();
}

// Copies the parent's window colour once; later palette changes of the parent are not followed.
// Without a parent the colour stays as it is.
void TSurfacePlot::useParentColor()
{
    if (parentWidget())
        setControlColor(fromQColor(parentWidget()->palette().color(QPalette::Window)));
}

void TSurfacePlot::SetWaterLevel(TWaterlevel aKind, float aPercent)
{
    fModel.SetWaterLevel(aKind, aPercent);
    fullRedraw();
}

// ------------------------------------------------------------------ drawing

void TSurfacePlot::fullRedraw()
{
    // The flag stays false after the paint, so later paint events also draw the graph anew until
    // showBuffer is called. Several calls in a row are merged by update() into one paint event.
    fBufferOnly = false;
    update();
}

void TSurfacePlot::ensureBuffer()
{
    // A new QImage has undefined pixels, so after a size change the buffer needs a complete fill
    // before it is shown.
    if (fBuffer.size() != size())
        fBuffer = QImage(size(), QImage::Format_RGB32);
}

void TSurfacePlot::showBuffer()
{
    // Stays set until fullRedraw or a resize, so uncovering the window during a drag shows the
    // preview again and not the graph.
    fBufferOnly = true;
    update();
}

void TSurfacePlot::paintEvent(QPaintEvent*)
{
    ensureBuffer();
    // DrawGraph calls AfterDraw while bp is still open. If that handler forces another paint,
    // fPainting makes the nested call copy the buffer only, instead of opening a second painter on
    // it.
    if (!fBufferOnly && !fPainting) {
        fPainting = true;
        QPainter bp(&fBuffer);
        DrawGraph(bp, true, false);
        fPainting = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, fBuffer);
}

// Turns a SurfacePlotError into a false result and a stored message; other exceptions pass
// through. Callers leave out the patches on false but still draw the rest.
bool TSurfacePlot::prepare()
{
    try {
        fModel.prepareDrawing();
        fBuildError.clear();
        return true;
    } catch (const SurfacePlotError& e) {
        fBuildError = e.what();
        return false;
    }
}

QString TSurfacePlot::fixed2(double v) const
{
    char buf[64];
    // snprintf cuts a huge value off at 63 characters rather than writing past the buffer. With a
    // comma as separator, 1.5 comes out as 1,50.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    QString s = QString::fromLatin1(buf);
    s.replace('.', QChar(getDecimalSeparator()));
    return s;
}

QString TSurfacePlot::general(double v) const
{
    return QString::fromStdString(formatFloatGeneral(v, 6, getDecimalSeparator()));
}

// Must run before text(), which relies on fAscent from here. In export mode the size is computed
// in integers: 15 gives 20 pixels, and with an extra of 3 it gives 24. Otherwise the widget font
// is used.
void TSurfacePlot::applyExportFont(QPainter& p, int aExtra)
{
    if (!fForExport) {
        if (p.font() != font())
            p.setFont(font());
    } else {
        QFont f = font();
        f.setPixelSize((fExportFontSize + aExtra) * 4 / 3);
        p.setFont(f);
    }
    fAscent = QFontMetrics(p.font()).ascent();
}

void TSurfacePlot::text(QPainter& p, const TPixel& at, const QString& s, int dx)
{
    // The labels stand at fixed points of the box, which may meet near a
    // corner: a label that would cover one already written is left out. A
    // point near an edge moves its label inward so that it is drawn whole.
    QPoint topLeft(at.x + dx, at.y);
    if (fAxisLabels) {
        QRect box = QFontMetrics(p.font()).boundingRect(s);
        box.moveTopLeft(topLeft);
        box.setHeight(std::max(box.height(), fAscent));
        // With a width of 100 and a label 30 wide, a wanted left edge of 90 becomes 70. A label
        // wider than the widget starts at 0, because the outer max wins.
        box.moveLeft(std::max(0, std::min(box.left(), width() - box.width())));
        box.moveTop(std::max(0, std::min(box.top(), height() - box.height())));
        // The label written first keeps its place, so the order in which the axes are drawn
        // decides which one is dropped.
        for (const QRect& other : fLabelBoxes)
            if (box.intersects(other))
                return;
        fLabelBoxes.push_back(box);
        topLeft = box.topLeft();
    }
    // The given point is the top left corner, while drawText expects the baseline, hence the added
    // ascent.
    p.drawText(topLeft.x(), topLeft.y() + fAscent, s);
}

// Draws in layers, each covering the one before: background, colour bar, caption, axes behind the
// surface (dashed), patches, axes in front (solid), extra lines, and the colour bar once more
// because patches may have run over it. aSkipBevel holds back the edge lines in the first colour
// bar pass only.
void TSurfacePlot::DrawGraph(QPainter& p, bool aCallEvent, bool aSkipBevel)
{
    // The widget's size is used even when p paints into an image, so an image gets the same layout
    // as the screen.
    fModel.setSize(width(), height());
    const bool prepared = prepare();
    p.setPen(background());
    p.setBrush(background());
    p.fillRect(rect(), background());
    fLabelBoxes.clear();
    if (fShowFrame) {
        trace("colourbar");
        drawColorBar(p, aSkipBevel);
    }
    drawCaption(p);
    const Axis axes[] = {Axis::X, Axis::Y, Axis::Z, Axis::BackX, Axis::BackY};
    // Decided once for all five axes, so the two loops below complement each other and each axis
    // is drawn exactly once.
    bool behind[5];
    for (int k = 0; k < 5; ++k)
        behind[k] = isBehind(axes[k]);
    if (fDrawAxes)
        for (int k = 0; k < 5; ++k)
            if (behind[k])
                drawAxis(p, axes[k], Qt::DashLine, false);
    if (prepared)
        drawTrapezes(p);
    if (fDrawAxes) {
        for (int k = 0; k < 5; ++k)
            if (!behind[k])
                drawAxis(p, axes[k], Qt::SolidLine, false);
        if (fDrawDefXAxis)
            drawLineList(p, fModel.defXAxisLines(), false);
        if (fDrawDefYAxis)
            drawLineList(p, fModel.defYAxisLines(), false);
        drawLineList(p, fModel.highLightLines(), false);
    }
    if (fShowFrame) {
        trace("colourbar bevel");
        drawColorBar(p, false);
    }
    // Runs while p is still open. Within this class only paintEvent asks for it; scroll steps and
    // image output do not.
    if (aCallEvent && AfterDraw)
        AfterDraw();
}

// Compares squared ground distances to the view point, ignoring height: an axis is behind when its
// reference point is farther away than the average point of the data. With the view point at (200,
// -100) and averages of 50, the average point has 45000, the X axis 32500 (in front) and BackX
// 62500 (behind). Equal distances count as in front.
bool TSurfacePlot::isBehind(Axis a) const
{
    const T3DPoint& avg = fModel.getAvgs();
    const T3DPoint& vp = fModel.getViewPoint();
    T3DPoint ref;
    switch (a) {
    case Axis::X:
        ref = {avg.X, 0, 0};
        break;
    case Axis::Y:
        ref = {0, avg.Y, 0};
        break;
    case Axis::Z:
        ref = {0, 0, avg.Z};
        break;
    case Axis::BackX:
        ref = {avg.X, 100, 0};
        break;
    case Axis::BackY:
        ref = {100, avg.Y, 0};
        break;
    }
    auto dist = [&](const T3DPoint& q) {
        const double dx = double(q.X) - vp.X, dy = double(q.Y) - vp.Y;
        return dx * dx + dy * dy;
    };
    return dist(ref) > dist(avg);
}

// Works in box coordinates, where the data span 0 to 100 and each main axis runs on to 110 to make
// room for its name. Pen width 0 gives a line one pixel wide at any scale.
void TSurfacePlot::drawAxis(QPainter& p, Axis a, Qt::PenStyle aStyle, bool aErase)
{
    static const char* names[] = {"x", "y", "z", "backx", "backy"};
    trace(std::string("axis ") + names[static_cast<int>(a)] +
          (aStyle == Qt::DashLine ? " dashed" : " solid"));
    const QColor colour = aErase ? background() : toQColor(fModel.getAxesColor());
    p.setPen(QPen(colour, 0, aStyle));
    p.setBrush(Qt::NoBrush);
    applyExportFont(p);
    auto pt = [&](float x, float y, float z) { return fModel.ProjectPoint(x, y, z); };
    auto seg = [&](const TPixel& u, const TPixel& v) { p.drawLine(toQ(u), toQ(v)); };
    // Cannot be zero, since setCaptionFac replaces 0 by 1. With a factor of 1000 an end value of
    // 1500 is printed as 1.50.
    const double fac = fCaptionFac;
    // Makes text() clamp the labels and keep them apart. It has to be off again at the end,
    // because the colour bar and the caption use text() too and place their strings exactly.
    fAxisLabels = true;
    switch (a) {
    case Axis::X: {
        for (int x = 0; x <= 100; x += 10)
            seg(pt(float(x), -5, 0), pt(float(x), 0, 0));
        seg(pt(0, 0, 0), pt(110, 0, 0));
        // Only the printed numbers trade places, not the geometry: for a range of 0 to 10 the
        // switched axis shows 10 at the origin and 0 at the far end.
        const double hi = fSwitchXAxis ? fxStart : fxEnd;
        const double lo = fSwitchXAxis ? fxEnd : fxStart;
        text(p, pt(100, fForExport ? -20 : -10, 0), fixed2(hi / fac));
        text(p, pt(0, -10, 0), fixed2(lo / fac));
        text(p, pt(110, 0, 0), QString::fromStdString(fLabelX));
        break;
    }
    case Axis::Y:
        for (int y = 0; y <= 100; y += 10)
            seg(pt(-5, float(y), 0), pt(0, float(y), 0));
        seg(pt(0, 0, 0), pt(0, 110, 0));
        text(p, pt(fForExport ? -5 : -15, 90, 0), fixed2(fyEnd / fac));
        text(p, pt(-15, 0, 0), fixed2(fyStart / fac));
        text(p, pt(0, 110, 0), QString::fromStdString(fLabelY));
        break;
    case Axis::Z: {
        for (int z = 0; z <= 100; z += 10)
            seg(pt(-3, -3, float(z)), pt(0, 0, float(z)));
        seg(pt(0, 0, 0), pt(0, 0, 110));
        // Changes the sign of the labels only. With values from -2 to 5 the switched axis reads
        // -5.00 at the top and 2.00 at the bottom.
        const double sign = fSwitchZAxis ? -1 : 1;
        const QString top = fixed2(sign * fModel.fMaxZ / fac), bottom = fixed2(sign * fModel.fMinZ / fac);
        trace("z labels " + top.toStdString() + " " + bottom.toStdString());
        text(p, pt(-5, -5, 105), top);
        text(p, pt(-5, fForExport ? -15 : -5, -5), bottom);
        text(p, pt(0, 0, 110), QString::fromStdString(fLabelZ), 5);
        break;
    }
    case Axis::BackX:
        seg(pt(0, 100, 0), pt(100, 100, 0));
        break;
    case Axis::BackY:
        seg(pt(100, 0, 0), pt(100, 100, 0));
        break;
    }
    fAxisLabels = false;
    p.setFont(font());
}

void TSurfacePlot::drawTrapezes(QPainter& p)
{
    const auto& patches = fModel.trapezes();
    const int count = static_cast<int>(patches.size());
    // The list is walked from its end down to this index. With 200 patches and a view percentage
    // of 25 it is 150, so 199 to 150 are drawn; 100 percent gives 0 and draws them all. An empty
    // list skips the loop.
    const int first = roundEven(count * (100.0 - fModel.getViewPercentage()) / 100.0);
    trace("patches " + std::to_string(count > 0 ? count - 1 : -1) + ".." + std::to_string(first));
    // With fDrawHiddenLines set the patches are filled, so nearer ones cover the outlines behind
    // them. Without it they stay see-through, even with fDrawSolid, as a brush colour has no
    // effect in the NoBrush pattern.
    QBrush brush(background(), fDrawHiddenLines ? Qt::SolidPattern : Qt::NoBrush);
    const int firstLine = fModel.getFirstLine(), lastLine = fModel.getLastLine();
    QPolygon poly(4);
    QPen pen(Qt::black, 0);
    for (int k = count - 1; k >= first; --k) {
        const TTrapezeInfo& t = patches[static_cast<std::size_t>(k)];
        if (fDrawSolid)
            brush.setColor(toQColor(t.Color));
        // Scrolling narrows the window to a single line; patches marked kAlwaysShownLine are drawn
        // whatever the window is.
        const bool inWindow = t.LineNo == TSurfacePlotModel::kAlwaysShownLine ||
                              (firstLine <= t.LineNo && t.LineNo <= lastLine);
        if (!inWindow)
            continue;
        pen.setColor(toQColor(t.Color));
        p.setPen(pen);
        p.setBrush(brush);
        for (int c = 0; c < 4; ++c)
            poly.setPoint(c, toQ(t.Pixs[static_cast<std::size_t>(c)]));
        p.drawPolygon(poly);
    }
}

void TSurfacePlot::drawColorBar(QPainter& p, bool aSkipBevel)
{
    const int w = width(), h = height();
    if (!aSkipBevel) {
        p.setPen(QPen(kButtonShadow, 1));
        p.drawLine(0, h, 0, 1);
        p.drawLine(0, 0, w - 2, 0);
        p.setPen(QPen(kButtonHighlight, 1));
        p.drawLine(w - 1, 0, w - 1, h - 2);
        p.drawLine(w - 1, h - 1, 1, h - 1);
    }
    // Integer division: a widget 600 wide gets a bar edge at 20 on screen and at 12 in export
    // mode.
    const int bw = fForExport ? w / 50 : w / 30;
    const std::string& scheme = fModel.getColorString();
    // The top row is close to 1 and the bottom row is 0: with h = 102, y = 1 gives 0.99 and y =
    // 100 gives 0. For h = 2 the loop does not run, so the divisor is never zero.
    for (int y = 1; y <= h - 2; ++y) {
        p.setPen(toQColor(getColorForScheme(static_cast<float>(1.0 - double(y) / (h - 2)), scheme,
                                            fModel.userSettings().get())));
        lineTo(p, 1, y, bw, y);
    }
    // The bar is drawn repeatedly over an existing picture, so the ground under the two end labels
    // is wiped first; otherwise new digits would mix with old ones or with patches.
    p.fillRect(QRect(QPoint(bw + 2, 2), QPoint(bw + 69, 14)), background());
    p.fillRect(QRect(QPoint(bw + 2, h - 15), QPoint(bw + 69, h - 3)), background());
    p.setPen(Qt::black);
    applyExportFont(p);
    const QFontMetrics fm(p.font());
    const int th0 = fm.height();
    const double zs = fModel.fzStart, ze = fModel.fzEnd;
    text(p, {bw + 2, 2}, general(ze / fCaptionFac));
    text(p, {bw + 2, h - th0 - 2}, general(zs / fCaptionFac));
    // Only a range that strictly spans zero gets the mark, which also keeps the divisor positive.
    // With h = 300 and a range of -1 to 2 the mark lies at 300 - 100 = 200, two pixels thick.
    if (ze > 0 && zs < 0) {
        const int yz = h - roundEven(-zs / (ze - zs) * h);
        trace("zero mark " + std::to_string(yz));
        lineTo(p, 0, yz, bw, yz);
        lineTo(p, 0, yz + 1, bw, yz + 1);
        text(p, {bw + 2, yz - th0 / 2}, QStringLiteral("0"));
    }
    if (fModel.useExternColorMaxMin() && ze != zs) {
        const int thCap = QFontMetrics(p.font()).height();
        // These limits apply to the centre of a label and keep it clear of the texts at the top
        // and of the lower end label. With a text height of 13 on screen the top limit is 40, so a
        // mark at y = 5 keeps its line there but has its number centred at 40.
        const int topLimit = (fForExport ? thCap + 6 : 2 * thCap + 8) + thCap / 2;
        const int bottomLimit = h - th0 - th0 / 2 - 4;
        const double marks[2] = {fModel.externMaxLocalColor(), fModel.externMinLocalColor()};
        for (int k = 0; k < 2; ++k) {
            const double v = marks[k];
            const int y = h - roundEven((v - zs) / (ze - zs) * h);
            trace("local mark " + std::to_string(y));
            lineTo(p, 0, y, bw, y);
            const int yt = k == 0 ? std::max(y, topLimit) : std::min(y, bottomLimit);
            text(p, {bw + 2, yt - th0 / 2}, general(v));
        }
    }
    p.setFont(font());
}

void TSurfacePlot::drawCaption(QPainter& p)
{
    if (fCaption.empty() && !fShowName)
        return;
    p.setPen(toQColor(fModel.getAxesColor()));
    p.setBrush(background());
    applyExportFont(p, fForExport ? 3 : 0);
    const QFontMetrics fm(p.font());
    if (!fCaption.empty()) {
        const QString cap = QString::fromStdString(fCaption);
        // In export mode the caption is set flush right at the top. On screen it starts in the
        // column of the colour bar labels, one text height lower, and so clears the upper one: at
        // width 600 and text height 13 it stands at (22, 19).
        if (fForExport)
            text(p, {width() - fm.horizontalAdvance(cap) - 4, 4}, cap);
        else
            text(p, {width() / 30 + 2, fm.height() + 6}, cap);
        if (fShowName) {
            const QString name = QString::fromStdString(fPrjName);
            text(p, {width() - fm.horizontalAdvance(name) - 4, height() - fm.height() - 4}, name);
        }
    }
    p.setFont(font());
}

void TSurfacePlot::drawLineList(QPainter& p, const TGraphLineList& aList, bool aErase)
{
    for (const TGraphLinePtr& line : aList) {
        p.setPen(QPen(aErase ? background() : toQColor(line->lineColor), 0));
        p.setBrush(Qt::NoBrush);
        QPolygon poly(line->count());
        for (int i = 0; i < line->count(); ++i) {
            // The points hold data values; normalise has to come first because ProjectPoint
            // expects box coordinates, as drawAxis passes them.
            const T3DPoint n = fModel.normalise(line->GetX(i), line->GetY(i), line->GetVal(i));
            poly.setPoint(i, toQ(fModel.ProjectPoint(n)));
        }
        p.drawPolyline(poly);
    }
}

// Cheap enough for each mouse move: it neither prepares the model nor sorts axes into front and
// back, and draws them all solid. With aDraw false the same strokes go out in the background
// colour and so erase.
void TSurfacePlot::drawAxesPreview(QPainter& p, bool aDraw)
{
    fLabelBoxes.clear();
    for (Axis a : {Axis::X, Axis::Y, Axis::Z, Axis::BackX, Axis::BackY})
        drawAxis(p, a, Qt::SolidLine, !aDraw);
    if (fDrawDefXAxis)
        drawLineList(p, fModel.defXAxisLines(), !aDraw);
    if (fDrawDefYAxis)
        drawLineList(p, fModel.defYAxisLines(), !aDraw);
    drawLineList(p, fModel.highLightLines(), !aDraw);
}

QImage TSurfacePlot::AsBitmap(bool inWhite)
{
    QImage image(size(), QImage::Format_RGB32);
    setToBitmap(image, inWhite);
    return image;
}

void TSurfacePlot::setToBitmap(QImage& bm, bool inWhite)
{
    if (bm.isNull())
        return;
    fWhiteBackground = inWhite;
    {
        QPainter p(&bm);
        // An image smaller than the widget gets the top left part of the picture; in a larger one
        // the pixels beyond the widget's size stay as they were.
        p.setClipRect(QRect(QPoint(0, 0), bm.size()).intersected(rect()));
        DrawGraph(p, false, true);
    }
    // Must be reset, or the next paint on screen would have a white ground too.
    fWhiteBackground = false;
}

// -------------------------------------------------------------------- mouse

void TSurfacePlot::resizeEvent(QResizeEvent* e)
{
    fModel.setSize(width(), height());
    fModel.resized();
    // The buffer no longer fits, so a preview or scroll picture is given up and the next paint
    // event draws the whole graph.
    fBufferOnly = false;
    QWidget::resizeEvent(e);
}

// The button can change the mode, and the change outlasts the drag: left turns mcMove into
// mcRotate, right turns mcRotate into mcMove. Zooming works with the left button only, and mcNone
// ignores the mouse altogether.
void TSurfacePlot::mousePressEvent(QMouseEvent* e)
{
    if (fMouseControl == TMouseControl::mcNone)
        return;
    if (e->button() == Qt::LeftButton) {
        if (fMouseControl == TMouseControl::mcMove)
            fMouseControl = TMouseControl::mcRotate;
    } else if (e->button() == Qt::RightButton) {
        if (fMouseControl == TMouseControl::mcZoom)
            return;
        if (fMouseControl == TMouseControl::mcRotate)
            fMouseControl = TMouseControl::mcMove;
    } else {
        return;
    }
    fOldMousePos = e->position().toPoint();
    fExecuteAction = true;
    fDidClear = false;
}

void TSurfacePlot::dragTo(const QPoint& aPos)
{
    if (!fExecuteAction)
        return;
    // fAmScrolling is left set, so endDrag knows that the scrolling has to go on. Stopping the
    // timer keeps scroll steps from drawing over the preview.
    fScrollPaused = true;
    fScrollTimer.stop();
    const int dx = aPos.x() - fOldMousePos.x(), dy = aPos.y() - fOldMousePos.y();
    fOldMousePos = aPos;
    ensureBuffer();
    QPainter p(&fBuffer);
    // The picture holds only the preview once cleared: clearing it again
    // erases the previous preview.
    p.fillRect(fBuffer.rect(), background());
    fDidClear = true;
    // At least 1, as both are divisors below.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    switch (fMouseControl) {
    case TMouseControl::mcMove: {
        const TPixel o = fModel.getOffset();
        fModel.setOffset({o.x + dx, o.y + dy});
        break;
    }
    case TMouseControl::mcRotate:
        // A drag across the full width turns by 180 degrees: with w = 360, moving 10 pixels to the
        // right lowers theta by 5.
        fModel.setTheta(roundEven(fModel.getTheta() - dx * 180.0 / w));
        fModel.setPhi(roundEven(fModel.getPhi() + dy * 180.0 / h));
        fModel.CenterPlot();
        break;
    case TMouseControl::mcZoom:
        // A full width or height changes the zoom by 1, so 50 pixels to the right at w = 200 add
        // 0.25. Upward movement enlarges, since y grows downward.
        fModel.setZoomX(static_cast<float>(fModel.getZoomX() + double(dx) / w));
        fModel.setZoomY(static_cast<float>(fModel.getZoomY() - double(dy) / h));
        fModel.computeScales();
        fModel.CenterPlot();
        break;
    case TMouseControl::mcNone:
        break;
    }
    drawAxesPreview(p, true);
    p.end();
    showBuffer();
}

void TSurfacePlot::mouseMoveEvent(QMouseEvent* e)
{
    if (fExecuteAction)
        dragTo(e->position().toPoint());
}

// Does nothing without a running drag, so both the release and the leave handler may call it.
void TSurfacePlot::endDrag()
{
    if (!fExecuteAction)
        return;
    fExecuteAction = false;
    fScrollPaused = false;
    if (fAmScrolling)
        ScrollLines();
    else
        fullRedraw();
}

void TSurfacePlot::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        endDrag();
}

void TSurfacePlot::leaveEvent(QEvent* e)
{
    endDrag();
    if (fAmScrolling)
        StopScrolling();
    QWidget::leaveEvent(e);
}

// ---------------------------------------------------------------- scrolling

void TSurfacePlot::ScrollLines()
{
    // fPosition is not reset, so scrolling goes on from the line where it last stopped.
    fAmScrolling = true;
    fScrollPaused = false;
    fScrollTimer.setInterval(fSpeed);
    fScrollTimer.start();
}

void TSurfacePlot::scrollStep()
{
    if (!fAmScrolling || fScrollPaused) {
        fScrollTimer.stop();
        return;
    }
    fModel.setFirstLine(fPosition);
    fModel.setLastLine(fPosition);
    // Scrolling lasts only while the pointer is over the widget, its edges included; StopScrolling
    // then also undoes the one-line window set above.
    const QPoint at = pointerPosition ? pointerPosition() : QPoint(0, 0);
    if (at.x() < 0 || at.x() > width() || at.y() < 0 || at.y() > height()) {
        StopScrolling();
        return;
    }
    ensureBuffer();
    {
        // The inner block closes this painter before OnScroll runs, so a handler that triggers
        // drawing finds the buffer free.
        QPainter p(&fBuffer);
        fModel.setSize(width(), height());
        if (fIncremental) {
            const bool prepared = prepare();
            if (fModel.getFirstLine() == 0) {
                p.fillRect(fBuffer.rect(), background());
                drawAxesPreview(p, true);
                drawCaption(p);
            }
            if (prepared)
                drawTrapezes(p);
            if (fShowFrame)
                drawColorBar(p, false);
        } else {
            DrawGraph(p, false, false);
        }
    }
    showBuffer();
    if (OnScroll)
        OnScroll();
    // The OnScroll handler may have stopped the scrolling; the position then stays at the line
    // just shown.
    if (!fAmScrolling)
        return;
    ++fPosition;
    // With three lines the sequence is 0, 1, 2, 0; with no lines it stays at 0.
    if (fPosition >= fModel.NoOfLines())
        fPosition = 0;
}

void TSurfacePlot::StopScrolling()
{
    fScrollTimer.stop();
    fAmScrolling = false;
    fScrollPaused = false;
    // Scrolling left the window at one line; widening it again lets the redraw show the full
    // surface. The callback comes last, when the state is settled.
    fModel.setFirstLine(0);
    fModel.setLastLine(fModel.NoOfLines() - 1);
    fullRedraw();
    if (OnStopScrolling)
        OnStopScrolling();
}

} // namespace lamivex

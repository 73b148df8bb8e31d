/*
 * Shows a strip of result-view buttons that scrolls between two arrows. Clicks, hovering and size
 * changes go to the logic object, which is given the bar itself and so can reach its methods for
 * drawing, enabling and moving buttons. The pictures are painted in code: setting one only stores
 * a draw function, the first paint runs it, and the bar caches the result by view and state. All
 * child widgets must exist before the logic is started and the bar is laid out.
 */
#include "app/startup/qt/ResultNavigationBar.h"

#include "app/application/OrvikApplication.h"
#include "app/widgets/GuiHelpers.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

constexpr int kArrowSize = 17;
constexpr int kButtonTop = 7;

// Holds what differs per view apart from position and width, which come from kNavButtonPlaces.
struct TViewDesign {
    const char* name;
    const char* hint;
    const char* caption;
    int height;
};

// Indexed by view number minus one, like kNavButtonPlaces and fButtons, so the three must keep the
// same order.
const std::array<TViewDesign, kResultViewCount> kViews = {{
    {"LineGraphButton", "line graph", "line graph", 49},
    {"Graph2DButton", "2D graph", "2D graph", 49},
    {"Graph3DButton", "3D graph", "3D graph", 49},
    {"Graph4DButton", "animated graph", "animation", 48},
    {"CompareButton", "compare window", "compare", 49},
    {"ValueBrowserButton", "value browser", "value browser", 48},
    {"specialResultImage", "Oliver and Pharr results", "O&P results", 47},
}};

// aView must lie between 1 and kResultViewCount; the arrows' numbers, 0 and -1, have no entry.
const TViewDesign& design(int aView)
{
    return kViews[static_cast<std::size_t>(aView - 1)];
}

// Blends each channel linearly: t = 0 gives a, t = 1 gives b. Alpha is not carried over, so the
// result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Blue over green and yellow to red, as the field plot's standard scale runs.
QColor scaleColour(double t)
{
    static const QColor stops[] = {QColor(20, 40, 200), QColor(0, 170, 220), QColor(40, 190, 60),
                                   QColor(250, 220, 0), QColor(220, 30, 20)};
    // Five stops make four segments. For t = 0.45 this gives 1.8: segment 1, 0.8 of the way from
    // light blue to green.
    t = std::clamp(t, 0.0, 1.0) * 4.0;
    // At t = 1 the scaled value is 4.0; capping the index at 3 keeps stops[i + 1] inside the array
    // and yields exactly the last colour.
    const int i = std::min(3, static_cast<int>(t));
    return mix(stops[i], stops[i + 1], t - i);
}

void drawLineGraphIcon(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    QPainterPath curve;
    for (int i = 0; i <= 20; ++i) {
        const double x = i / 20.0;
        // A bell curve with its peak at x = 0.35, sample 7, where the exponential is 1 and the
        // point lies 2 pixels below the top. At x = 0 it has already risen to about 0.29 of the
        // height.
        const QPointF pt(r.left() + 2 + x * (r.width() - 3),
                         r.bottom() - 2 - (r.height() - 4) * std::exp(-std::pow((x - 0.35) * 3.2, 2)));
        if (i == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(200, 40, 30), 1.8));
    // The painter still carries the button's face brush, so the area between the curve and its
    // chord is filled too; it does not show against the same face colour.
    p.drawPath(curve);
}

void drawFieldIcon(QPainter& p, const QRectF& r)
{
    // A half-space under a contact: rings of stress around a point below the surface.
    const int cells = 12;
    const double cw = r.width() / cells;
    // The integer division gives 6 rows to the 12 columns.
    const double ch = r.height() / (cells / 2);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells / 2; ++j) {
            const double x = (i + 0.5) / cells - 0.5;
            // Shifts the centre of the rings to about 2.2 rows below the top edge. Cell i = 5, j =
            // 2 gets x = -0.04, y = 0.03 and d = 0.09, so its colour value is 0.91, near red; the
            // corner i = 0, j = 5 gets d = 0.95 and turns blue.
            const double y = (j + 0.5) / (cells / 2) * 0.6 - 0.22;
            const double d = std::sqrt(x * x * 2.2 + y * y * 4.0);
            // The extra half pixel makes neighbouring cells overlap, so that antialiasing leaves
            // no light seams between them.
            p.fillRect(QRectF(r.left() + i * cw, r.top() + j * ch, cw + 0.5, ch + 0.5), scaleColour(1.0 - d));
        }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void drawCubeIcon(QPainter& p, const QRectF& r)
{
    // Every corner is a multiple of s away from c, so the cube keeps its proportions whatever the
    // shape of r.
    const double s = std::min(r.width(), r.height()) * 0.62;
    const QPointF c(r.center().x(), r.center().y() + s * 0.1);
    const QPointF top(c.x(), c.y() - s * 0.75);
    const QPointF left(c.x() - s * 0.85, c.y() - s * 0.3);
    const QPointF right(c.x() + s * 0.85, c.y() - s * 0.3);
    const QPointF mid(c.x(), c.y() + s * 0.1);
    const QPointF lowLeft(left.x(), left.y() + s * 0.85);
    const QPointF lowRight(right.x(), right.y() + s * 0.85);
    const QPointF low(mid.x(), mid.y() + s * 0.85);
    p.setPen(QPen(QColor(50, 50, 70), 1));
    p.setBrush(scaleColour(0.85));
    // The three visible faces share the corner mid and reuse each other's edge points, so they
    // join without gaps. Moving one point changes each face that uses it.
    p.drawPolygon(QPolygonF({top, right, mid, left}));
    p.setBrush(scaleColour(0.45));
    p.drawPolygon(QPolygonF({left, mid, low, lowLeft}));
    p.setBrush(scaleColour(0.1));
    p.drawPolygon(QPolygonF({mid, right, lowRight, low}));
}

void drawAnimationIcon(QPainter& p, const QRectF& r, const QColor& ink)
{
    // The divisor leaves room for the two gaps of 2 pixels: three frames and gaps take 3 * W / 3.4
    // + 4, which stays within W from 34 pixels up.
    const double w = r.width() / 3.4;
    for (int i = 0; i < 3; ++i) {
        const QRectF frame(r.left() + i * (w + 2), r.top() + 2 + i * 1.5, w, r.height() - 6);
        p.setPen(QPen(ink, 1));
        p.setBrush(scaleColour(0.3 + 0.3 * i));
        p.drawRect(frame);
    }
    // The nearly opaque play triangle comes last because it has to lie over the frames.
    p.setBrush(QColor(255, 255, 255, 230));
    p.setPen(QPen(ink, 1));
    const QPointF c = r.center();
    p.drawPolygon(
        QPolygonF({QPointF(c.x() - 4, c.y() - 6), QPointF(c.x() + 6, c.y()), QPointF(c.x() - 4, c.y() + 6)}));
}

void drawCompareIcon(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    const QColor colours[] = {QColor(200, 40, 30), QColor(30, 90, 200)};
    for (int k = 0; k < 2; ++k) {
        QPainterPath curve;
        for (int i = 0; i <= 20; ++i) {
            const double x = i / 20.0;
            // Both curves run from 0 to 1 and meet at the ends. At x = 0.5 the first is at 0.66
            // and the second at 0.33, so they bow to opposite sides of the diagonal.
            const double y = k == 0 ? std::pow(x, 0.6) : std::pow(x, 1.6);
            const QPointF pt(r.left() + 2 + x * (r.width() - 4), r.bottom() - 2 - y * (r.height() - 4));
            if (i == 0)
                curve.moveTo(pt);
            else
                curve.lineTo(pt);
        }
        p.setPen(QPen(colours[k], 1.6));
        // As in the line graph, the face brush fills up to the chord. The fills lie on opposite
        // sides of the diagonal, so the second does not wipe out the first curve.
        p.drawPath(curve);
    }
}

void drawTableIcon(QPainter& p, const QRectF& r, const QColor& ink)
{
    // The fills go first without a pen; outline and grid follow, or the fills would cover them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(r);
    p.setBrush(QColor(190, 210, 235));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() / 4));
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * r.height() / 4),
                   QPointF(r.right(), r.top() + i * r.height() / 4));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(r.left() + i * r.width() / 3, r.top()),
                   QPointF(r.left() + i * r.width() / 3, r.bottom()));
    QFont f = p.font();
    f.setPixelSize(6);
    p.setFont(f);
    // Row 0 is the header band and stays empty. The numbers only need to look varied: row 1,
    // column 0 gives 3 % 7 + 1, shown as 4.2, and row 2, column 1 gives 1.2.
    for (int row = 1; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawText(QRectF(r.left() + col * r.width() / 3, r.top() + row * r.height() / 4, r.width() / 3,
                              r.height() / 4),
                       Qt::AlignCenter, QString::number((row * 3 + col) % 7 + 1) + ".2");
}

QPixmap arrowPicture(bool aRight, bool aHighlighted)
{
    QPixmap pm(kArrowSize, kArrowSize);
    // A new pixmap has undefined content, so it must be cleared before the round shape is drawn,
    // or the corners would show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(aHighlighted ? QColor(40, 110, 200) : QColor(110, 120, 140));
    p.drawEllipse(QRectF(0.5, 0.5, kArrowSize - 1, kArrowSize - 1));
    p.setBrush(Qt::white);
    // The centre is at 8.5, so the right arrow's tip is at 12.5 and its base at 5.5; the left
    // arrow mirrors this.
    const double m = kArrowSize / 2.0;
    if (aRight)
        p.drawPolygon(QPolygonF({QPointF(m - 3, m - 5), QPointF(m + 4, m), QPointF(m - 3, m + 5)}));
    else
        p.drawPolygon(QPolygonF({QPointF(m + 3, m - 5), QPointF(m - 4, m), QPointF(m + 3, m + 5)}));
    return pm;
}

} // namespace

QPixmap navigationPicture(int aView, TNavPicture aPicture)
{
    // Numbers up to 0 mean arrows, negative for right and 0 for left, matching drawArrow. Of the
    // states, only highlighted changes an arrow's look.
    if (aView <= 0)
        return arrowPicture(aView < 0, aPicture == TNavPicture::highlighted);
    const int w = kNavButtonPlaces[static_cast<std::size_t>(aView - 1)].width;
    const int h = design(aView).height;
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // These are the colours of the normal state; the cases below override only what differs, so a
    // highlighted button keeps the dark ink.
    QColor face(255, 255, 255);
    QColor border(170, 178, 190);
    QColor ink(40, 45, 60);
    switch (aPicture) {
    case TNavPicture::active:
        face = QColor(56, 108, 180);
        border = QColor(30, 70, 130);
        ink = QColor(255, 255, 255);
        break;
    case TNavPicture::highlighted:
        face = QColor(226, 238, 252);
        border = QColor(60, 130, 210);
        break;
    case TNavPicture::notOffered:
        face = QColor(236, 236, 236);
        border = QColor(200, 200, 200);
        ink = QColor(160, 160, 160);
        break;
    case TNavPicture::normal:
        break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(face);
    // The half-pixel inset puts the one-pixel border on pixel centres, which keeps its straight
    // edges sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);

    // Leaves room for the caption: at height 49 the icon covers 5 to 32 and the caption box starts
    // at 33.
    const QRectF icon(8, 5, w - 16, h - 22);
    // Fades the icon alone, whose colours are mostly fixed; the opacity is restored before the
    // caption, which is greyed by its ink.
    if (aPicture == TNavPicture::notOffered)
        p.setOpacity(0.35);
    switch (aView) {
    case rvLineGraph:
        drawLineGraphIcon(p, icon, ink);
        break;
    case rvGraph2D:
        drawFieldIcon(p, icon);
        break;
    case rvGraph3D:
        drawCubeIcon(p, icon);
        break;
    case rvAnimation:
        drawAnimationIcon(p, icon, ink);
        break;
    case rvCompare:
        drawCompareIcon(p, icon, ink);
        break;
    case rvValueBrowser:
        drawTableIcon(p, icon.adjusted(6, 0, -6, 0), ink);
        break;
    // The remaining view has no drawn icon and shows a short text instead.
    default: {
        QFont f = p.font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(icon, Qt::AlignCenter, "O&P");
        break;
    }
    }
    p.setOpacity(1.0);
    // The icon code may have left another font size, weight and pen behind, so all three are set
    // again for the caption.
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(aPicture == TNavPicture::active);
    p.setFont(f);
    p.setPen(ink);
    // Without the mnemonic flag, drawText prints an ampersand in a caption as it is.
    p.drawText(QRectF(1, h - 16, w - 2, 14), Qt::AlignCenter, design(aView).caption);
    return pm;
}

// A picture that reports clicks and the mouse entering it; a disabled one
// is drawn faded.
class TNavigationImage : public QWidget {
public:
    TNavigationImage(std::function<void()> aClick, std::function<void()> aEnter, QWidget* aParent)
        : QWidget(aParent), fClick(std::move(aClick)), fEnter(std::move(aEnter))
    {
        setCursor(Qt::PointingHandCursor);
    }
    // The picture is drawn when it is first painted: the bar is made long
    // before the main window shows.
    void setPicture(std::function<QPixmap()> aDraw, QSize aSize, TNavPicture aKind)
    {
        // Replaces a draw function that has not run yet, so a picture that is superseded before
        // the next paint is never rendered.
        fDraw = std::move(aDraw);
        fPicture = QPixmap();
        // Set at once, so kind() gives the new state even before the picture is painted.
        fKind = aKind;
        resize(aSize);
        update();
    }
    TNavPicture kind() const { return fKind; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Taking the function out of fDraw makes it run once; later paints reuse fPicture until
        // setPicture is called again.
        if (fDraw)
            fPicture = std::exchange(fDraw, {})();
        QPainter p(this);
        if (!isEnabled())
            p.setOpacity(0.45);
        p.drawPixmap(0, 0, fPicture);
    }
    void mousePressEvent(QMouseEvent* aEvent) override
    {
        // Qt delivers no mouse presses to a disabled widget, so the enabled state needs no check
        // here.
        if (aEvent->button() == Qt::LeftButton && fClick)
            fClick();
    }
    void enterEvent(QEnterEvent*) override
    {
        if (fEnter)
            fEnter();
    }

private:
    std::function<void()> fClick;
    std::function<void()> fEnter;
    std::function<QPixmap()> fDraw;
    QPixmap fPicture;
    TNavPicture fKind = TNavPicture::normal;
};

namespace {

// The bar as it is registered with the application; the listener list may
// outlive the bar.
class TBarListener : public IQVFieldCalcListener {
public:
    explicit TBarListener(TResultNavigationBar* aBar) : fBar(aBar) {}
    void fieldCalculationFinished() override
    {
        if (fBar)
            fBar->logic().fieldCalculationFinished();
    }

private:
    // Becomes null when the bar is destroyed; a later notification is then ignored.
    QPointer<TResultNavigationBar> fBar;
};

} // namespace

TResultNavigationBar::TResultNavigationBar(std::function<bool(int)> aViewBuilt, QWidget* aParent)
    : QWidget(aParent)
{
    setObjectName("ResultNavigationBar");
    // A view that is switched off is refused whatever aViewBuilt says; an empty aViewBuilt lets
    // all the others through.
    fLogic = std::make_unique<TResultNavigationLogic>(*this, [built = std::move(aViewBuilt)](int aView) {
        return !resultViewSwitchedOff(aView) && (!built || built(aView));
    });
    setMinimumSize(kNavScrollBoxLeft + kNavRightImageWidth + 100, kNavBarHeight);
    // The bar is still hidden, so Qt holds the resize event back until it is shown. Otherwise
    // layoutBar would run here, before the children it moves exist.
    resize(597, kNavBarHeight);
    // Without tracking, Qt reports mouse moves only while a button is held, and plain hovering
    // over the background would go unnoticed.
    setMouseTracking(true);

    fScrollBox = new QWidget(this);
    fScrollBox->setObjectName("ScrollBox1");
    fScrollBox->setAutoFillBackground(true);
    setScrollBoxSkinColor(fScrollBox);
    fScrollBox->setMouseTracking(true);
    fScrollBox->installEventFilter(this);
    // Carries all view buttons and is moved as a whole to scroll them; the scroll box, as its
    // parent, clips what sticks out.
    fContent = new QWidget(fScrollBox);
    fContent->setMouseTracking(true);
    fContent->installEventFilter(this);
    const auto& last = kNavButtonPlaces.back();
    fContent->resize(last.left + last.width, kNavBarHeight);
    for (int v = 1; v <= kResultViewCount; ++v) {
        // v is captured by value, so each button keeps its own number after the loop has moved on.
        auto* b = new TNavigationImage([this, v] { fLogic->clickButton(v); },
                                       [this, v] { fLogic->mouseOverButton(v); }, fContent);
        b->setObjectName(design(v).name);
        b->setToolTip(design(v).hint);
        b->move(kNavButtonPlaces[static_cast<std::size_t>(v - 1)].left, kButtonTop);
        fButtons[static_cast<std::size_t>(v - 1)] = b;
    }
    // This build has no special result view: its button stays hidden.
    fButtons.back()->hide();
    // The arrows are children of the bar, not of the content, so they stay in place while the
    // buttons scroll.
    fLeftArrow = new TNavigationImage([this] { fLogic->clickArrow(false); },
                                      [this] { fLogic->mouseOverArrow(false); }, this);
    fLeftArrow->setObjectName("SBLeftArrowImage");
    fRightArrow = new TNavigationImage([this] { fLogic->clickArrow(true); },
                                       [this] { fLogic->mouseOverArrow(true); }, this);
    fRightArrow->setObjectName("SBRightArrowImage");

    // Must follow the creation of buttons and arrows, because the drawing methods use those
    // pointers without a null check.
    fLogic->create();
    layoutBar();
    addFieldCalcListener(std::make_shared<TBarListener>(this));
}

TResultNavigationBar::~TResultNavigationBar() = default;

// Answers null for a number outside the range, which setButtonEnabled relies on to ignore such
// views.
QWidget* TResultNavigationBar::button(int aView) const
{
    if (aView < 1 || aView > kResultViewCount)
        return nullptr;
    return fButtons[static_cast<std::size_t>(aView - 1)];
}

QWidget* TResultNavigationBar::arrow(bool aRight) const
{
    return aRight ? fRightArrow : fLeftArrow;
}

// Tells the state set last, painted or not. aView must be a valid view number, as it is not
// checked here.
TNavPicture TResultNavigationBar::shownPicture(int aView) const
{
    return fButtons[static_cast<std::size_t>(aView - 1)]->kind();
}

void TResultNavigationBar::setParentAndPosition(IResultViewNavigationParent* aPar,
                                                INativeWinControl* aParPanel, int aL, int aT, int aW)
{
    fLogic->setCaller(aPar);
    // Without a panel, or when no widget belongs to it, the bar keeps its present parent.
    if (aParPanel)
        if (QWidget* panel = widgetOf(aParPanel->getComponent()))
            setParent(panel);
    // The position is relative to the parent, so it is set after the change of parent. Changing
    // the parent also hides a widget in Qt, hence the show() that follows.
    setGeometry(aL, aT, aW, kNavBarHeight);
    show();
    raise();
}

void TResultNavigationBar::setButtonEnabled(int aView, bool aEnabled)
{
    if (QWidget* b = button(aView))
        b->setEnabled(aEnabled);
}

const QPixmap& TResultNavigationBar::picture(int aView, TNavPicture aPicture)
{
    // Adds an empty entry only for a new pair of view and state; the picture is then rendered
    // once, and hovering back and forth reuses it.
    auto [at, added] = fPictures.try_emplace({aView, aPicture});
    if (added)
        at->second = navigationPicture(aView, aPicture);
    return at->second;
}

void TResultNavigationBar::drawButton(int aView, TNavPicture aPicture)
{
    if (aView < 1 || aView > kResultViewCount)
        return;
    const QSize size(kNavButtonPlaces[static_cast<std::size_t>(aView - 1)].width, design(aView).height);
    // The size is passed separately because the pixmap does not exist until the first paint asks
    // picture() for it.
    fButtons[static_cast<std::size_t>(aView - 1)]->setPicture(
        [this, aView, aPicture] { return picture(aView, aPicture); }, size, aPicture);
}

void TResultNavigationBar::drawArrow(bool aRight, bool aHighlighted)
{
    const TNavPicture kind = aHighlighted ? TNavPicture::highlighted : TNavPicture::normal;
    // Arrow numbers lie below the views' range, so both kinds share the picture cache without
    // clashing.
    const int view = aRight ? -1 : 0;
    (aRight ? fRightArrow : fLeftArrow)
        ->setPicture([this, view, kind] { return picture(view, kind); }, QSize(kArrowSize, kArrowSize), kind);
}

void TResultNavigationBar::setArrowVisible(bool aRight, bool aVisible)
{
    QWidget* a = aRight ? fRightArrow : fLeftArrow;
    a->setVisible(aVisible);
    // Keeps a shown arrow above the scroll box where the two overlap.
    if (aVisible)
        a->raise();
}

void TResultNavigationBar::setButtonsLeft(int aLeft)
{
    // A negative aLeft moves the content to the left and brings buttons further right into view.
    fContent->move(aLeft, 0);
}

void TResultNavigationBar::layoutBar()
{
    // The right end piece sits at the bar's right edge; the scroll box
    // reaches from its left to that piece.
    const int boxWidth = std::max(0, width() - kNavRightImageWidth - kNavScrollBoxLeft);
    fScrollBox->setGeometry(kNavScrollBoxLeft, 1, boxWidth, kNavBarHeight);
    fLeftArrow->move(8, 24);
    fRightArrow->move(width() - kArrowSize, 24);
    // Reported after the widgets are placed, so whatever the logic changes in response works on
    // the new layout.
    fLogic->scrollBoxResized(boxWidth);
}

void TResultNavigationBar::resizeEvent(QResizeEvent* aEvent)
{
    QWidget::resizeEvent(aEvent);
    layoutBar();
}

void TResultNavigationBar::paintEvent(QPaintEvent*)
{
    // The two end pieces and the band between them.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 178, 190), 1));
    p.setBrush(toQColor(getSkinBackgroundColor()));
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 10, 10);
}

bool TResultNavigationBar::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Only observes: the base class answers false, so the event still reaches the watched widget.
    if (aEvent->type() == QEvent::MouseMove && (aWatched == fScrollBox || aWatched == fContent))
        fLogic->mouseOverBackground();
    return QWidget::eventFilter(aWatched, aEvent);
}

void TResultNavigationBar::mouseMoveEvent(QMouseEvent*)
{
    fLogic->mouseOverBackground();
}

} // namespace lamivex

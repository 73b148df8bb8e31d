/*
 * Keeps windows, dialogs and tool windows, frame included, within the free area of their screen.
 * An application-wide event filter places a window when it is shown, checks again shortly
 * afterwards when its real frame may be known, and refits it when a resize makes it stick out.
 * Every path ends in fitWindowToArea, which computes the rectangle; the state of a window is kept
 * in dynamic properties on it. The same filter passes wheel turns over unfocused settings to the
 * scroll area around them. Without an installed filter, fitWindowToScreen and placeBeside work
 * through a temporary object.
 */
#include "app/widgets/qt/WindowPlacementQt.h"

#include "app/widgets/WindowFit.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>

namespace lamivex {

namespace {

// Set at the first show; it tells later shows from the first, and resizes before it are ignored.
const char* const kPlacedProperty = "lamivexWindowPlaced";
// The size at the first show, before fit could shrink it.
const char* const kWantedProperty = "lamivexWindowWanted";
// The margins the last fit reckoned with, packed into a QRect as left, top, right, bottom.
const char* const kMarginsProperty = "lamivexWindowMargins";
// The client size the last fit chose; any other size now means the window was resized since.
const char* const kFittedProperty = "lamivexWindowFitted";

// The frame of the last window the window manager has framed: the best
// guess for a window that is not framed yet.
QMargins& knownFrame()
{
    // Starting values for left, top, right and bottom, used until shown() stores other margins.
    static QMargins frame(1, 24, 1, 1);
    return frame;
}

TWindowRect toRect(const QRect& aRect)
{
    return {aRect.x(), aRect.y(), aRect.width(), aRect.height()};
}

TFrameMargins toMargins(const QMargins& aMargins)
{
    return {aMargins.left(), aMargins.top(), aMargins.right(), aMargins.bottom()};
}

bool isPlacedWindow(const QWidget& aWidget)
{
    if (!aWidget.isWindow())
        return false;
    // Popups, tool tips and splash screens have other window types and keep their own placement.
    switch (aWidget.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        return !aWidget.isFullScreen() && !aWidget.isMaximized();
    default:
        return false;
    }
}

// The window aWindow was opened from: its parent's window, else a modal
// window open now, else the active window.
const QWidget* openerOf(const QWidget& aWindow)
{
    // The window itself is ruled out because, when modal, it can already be the active modal
    // widget at its own show.
    auto usable = [&aWindow](const QWidget* aCandidate) -> const QWidget* {
        return aCandidate && aCandidate != &aWindow && aCandidate->isVisible() ? aCandidate : nullptr;
    };
    if (const QWidget* parent = aWindow.parentWidget())
        if (const QWidget* opener = usable(parent->window()))
            return opener;
    if (const QWidget* modal = usable(QApplication::activeModalWidget()))
        return modal;
    if (const QWidget* active = usable(QApplication::activeWindow()))
        return active;
    // Else the program's main window.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(w) && usable(w))
            return w;
    return nullptr;
}

class TWindowPlacement final : public QObject {
public:
    explicit TWindowPlacement(TWindowPlacementEnvironment aEnvironment)
        : fEnvironment(std::move(aEnvironment))
    {
    }

    void setEnvironment(TWindowPlacementEnvironment aEnvironment) { fEnvironment = std::move(aEnvironment); }
    const TWindowPlacementEnvironment& environment() const { return fEnvironment; }

    QMargins marginsOf(const QWidget& aWindow) const
    {
        return fEnvironment.frameMargins ? fEnvironment.frameMargins(aWindow) : QMargins();
    }
    // The environment's answer comes first, then the window's own screen, then the primary one. An
    // empty answer makes fit do nothing.
    QRect freeAreaOf(const QWidget& aWindow) const
    {
        if (fEnvironment.freeArea)
            return fEnvironment.freeArea(aWindow);
        const QScreen* s = aWindow.screen() ? aWindow.screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }

    // Centres on aCentreOn if given, else on the free area if aCentreOnScreen is set; with
    // neither, the current position is the starting point. aWanted is a client size without the
    // frame.
    void fit(QWidget& aWindow, QSize aWanted, const QWidget* aCentreOn, bool aCentreOnScreen = false)
    {
        const QRect free = freeAreaOf(aWindow);
        // setGeometry below sends resize events back through this filter; the flag keeps them from
        // starting another fit.
        if (free.isEmpty() || fFitting)
            return;
        const QMargins margins = marginsOf(aWindow);
        // Kept for the delayed checks in shown(), which fit again only if the margins have changed
        // since.
        aWindow.setProperty(kMarginsProperty, QVariant::fromValue(QRect(margins.left(), margins.top(),
                                                                        margins.right(), margins.bottom())));
        const QRect geometry = aWindow.geometry();
        const TWindowRect client{geometry.x(), geometry.y(), aWanted.width(), aWanted.height()};
        TWindowRect anchor;
        const TWindowRect* centreOn = nullptr;
        if (aCentreOn || aCentreOnScreen) {
            anchor = toRect(aCentreOn ? placedFrameGeometry(*aCentreOn) : free);
            centreOn = &anchor;
        }
        const TWindowFit fit = fitWindowToArea(client, aWindow.minimumWidth(), aWindow.minimumHeight(),
                                               toMargins(margins), toRect(free), centreOn);
        fFitting = true;
        // Lowered before setGeometry, because Qt would otherwise hold the window at its old
        // minimum size. The minimum is never raised here.
        if (fit.minimumWidth < aWindow.minimumWidth() || fit.minimumHeight < aWindow.minimumHeight())
            aWindow.setMinimumSize(fit.minimumWidth, fit.minimumHeight);
        const QRect placed(fit.client.left, fit.client.top, fit.client.width, fit.client.height);
        aWindow.setProperty(kFittedProperty, placed.size());
        if (placed != geometry)
            aWindow.setGeometry(placed);
        fFitting = false;
    }

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        switch (aEvent->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(aWatched); w && isPlacedWindow(*w))
                shown(*w);
            break;
        case QEvent::Resize:
            // Resizes made by fit itself, or before the window has been placed, do not count.
            if (auto* w = qobject_cast<QWidget*>(aWatched); w && !fFitting && w->isVisible() &&
                                                            isPlacedWindow(*w) &&
                                                            w->property(kPlacedProperty).toBool())
                grown(*w);
            break;
        case QEvent::Wheel:
            // True stops the event here, so the setting under the mouse keeps its value.
            if (auto* w = qobject_cast<QWidget*>(aWatched))
                return wheelToColumn(*w, *static_cast<QWheelEvent*>(aEvent));
            break;
        // Only the wheel policy is replaced, by focus on click and Tab; a setting with any other
        // policy keeps it.
        case QEvent::Polish:
            // The wheel gives a setting no focus: it would take the wheel
            // that scrolls its column.
            if (auto* w = qobject_cast<QWidget*>(aWatched);
                w && isSetting(*w) && w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            break;
        default:
            break;
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    void shown(QWidget& aWindow)
    {
        const QWidget* opener = openerOf(aWindow);
        stackAboveModal(aWindow);
        const bool first = !aWindow.property(kPlacedProperty).toBool();
        if (first) {
            aWindow.setProperty(kPlacedProperty, true);
            // Has to be stored before the fit below changes the size.
            aWindow.setProperty(kWantedProperty, aWindow.size());
        }
        // A window placed by its own code keeps its place, within the area,
        // as does the first window (at the area's top left).
        const bool keepPlace = !first || aWindow.testAttribute(Qt::WA_Moved);
        // A QPointer, because the opener may be destroyed before the timers fire. It is then null,
        // and the window is fitted without centring on it.
        const QPointer<const QWidget> centreOn = keepPlace ? nullptr : opener;
        // A dialog opened from no window is centred on the screen.
        const bool onScreen = !keepPlace && !opener && aWindow.windowType() == Qt::Dialog;
        fit(aWindow, aWindow.size(), centreOn, onScreen);
        // Framed by the window manager only once it is mapped: placed again
        // with the frame it then has.
        QPointer<QWidget> watched(&aWindow);
        // Three tries, since the moment of framing is not known. A try that finds the margins
        // unchanged does nothing.
        for (int delay : {50, 250, 800})
            QTimer::singleShot(delay, this, [this, watched, centreOn, onScreen, first] {
                if (!watched || !watched->isVisible() || !isPlacedWindow(*watched))
                    return;
                const QMargins margins = marginsOf(*watched);
                if (!margins.isNull())
                    knownFrame() = margins;
                const QRect used = watched->property(kMarginsProperty).toRect();
                // If the first fit assumed 1, 24, 1, 1 and the frame turns out to be 4, 30, 4, 4,
                // the window is fitted again.
                if (QMargins(used.x(), used.y(), used.width(), used.height()) == margins)
                    return;
                // The size it asked for, unless its own code resized it since.
                const bool ours = watched->size() == watched->property(kFittedProperty).toSize();
                const QSize wanted =
                    first && ours ? watched->property(kWantedProperty).toSize() : watched->size();
                fit(*watched, wanted, centreOn, onScreen);
            });
    }

    // A window opened while a modal window is open belongs to it: above it
    // and not blocked by it.
    static void stackAboveModal(QWidget& aWindow)
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window, or one that contains the active modal window, must not be stacked on it
        // as its child.
        if (!modal || modal == &aWindow || modal->isAncestorOf(&aWindow) || aWindow.isModal())
            return;
        QWindow* handle = aWindow.windowHandle();
        // Both windows need a native handle, as the stacking is set on QWindow and not on the
        // widget.
        QWindow* owner = modal->windowHandle();
        if (handle && owner && handle->transientParent() != owner)
            handle->setTransientParent(owner);
    }

    void grown(QWidget& aWindow)
    {
        const QRect free = freeAreaOf(aWindow);
        const QMargins margins = marginsOf(aWindow);
        // A window that still fits with its frame is left alone, so ordinary resizing is not
        // disturbed.
        if (free.isEmpty() || frameLiesWithin(toRect(aWindow.geometry()), toMargins(margins), toRect(free)))
            return;
        QPointer<QWidget> watched(&aWindow);
        // Not from inside the resize itself.
        QTimer::singleShot(0, this, [this, watched] {
            // The window may have been closed, deleted or maximized before the timer fires.
            if (watched && watched->isVisible() && isPlacedWindow(*watched))
                fit(*watched, watched->size(), nullptr);
        });
    }

    static bool isSetting(const QWidget& aWidget)
    {
        // Scroll bars are sliders too, but must not count. wheelToColumn sends the event to one,
        // which passes through this filter again; counted as a setting, it would be sent to itself
        // without end.
        return (qobject_cast<const QComboBox*>(&aWidget) || qobject_cast<const QAbstractSpinBox*>(&aWidget) ||
                qobject_cast<const QAbstractSlider*>(&aWidget)) &&
               !qobject_cast<const QScrollBar*>(&aWidget);
    }

    static bool wheelToColumn(QWidget& aTarget, QWheelEvent& aEvent)
    {
        // A setting the user has clicked or tabbed into keeps the wheel for itself.
        if (!isSetting(aTarget) || aTarget.hasFocus())
            return false;
        QAbstractScrollArea* column = nullptr;
        // Climbs to the nearest scroll area but not past the window, so a dialog never scrolls the
        // window behind it.
        for (QWidget* w = aTarget.parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
            if ((column = qobject_cast<QAbstractScrollArea*>(w)))
                break;
        if (!column)
            return false;
        // Only a purely horizontal turn goes sideways: (120, 0) moves the horizontal bar, (30,
        // 120) the vertical one.
        const bool sideways = aEvent.angleDelta().x() != 0 && aEvent.angleDelta().y() == 0;
        QScrollBar* bar = sideways ? column->horizontalScrollBar() : column->verticalScrollBar();
        if (bar)
            QCoreApplication::sendEvent(bar, &aEvent);
        return true;
    }

    TWindowPlacementEnvironment fEnvironment;
    bool fFitting = false;
};

QPointer<TWindowPlacement>& installed()
{
    // The application owns the filter; the QPointer turns null when it is deleted there.
    static QPointer<TWindowPlacement> placement;
    return placement;
}

} // namespace

TWindowPlacementEnvironment desktopPlacementEnvironment()
{
    TWindowPlacementEnvironment e;
    e.freeArea = [](const QWidget& aWindow) {
        const QScreen* s = aWindow.screen() ? aWindow.screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    };
    e.frameMargins = [](const QWidget& aWindow) {
        const QWindow* handle = aWindow.windowHandle();
        const QMargins framed = handle ? handle->frameMargins() : QMargins();
        // Before the window manager has framed the window its margins are all 0, and the last
        // known frame stands in.
        const QMargins frame = framed.isNull() ? knownFrame() : framed;
        // Scaled by a fraction, the frame's pixels are rounded: a pixel more
        // on each side keeps the frame on the screen.
        const qreal ratio = aWindow.devicePixelRatioF();
        // At ratio 1.5 the margins 1, 24, 1, 1 become 2, 25, 2, 2; at 2.0 they stay.
        return ratio == std::floor(ratio) ? frame : frame + QMargins(1, 1, 1, 1);
    };
    return e;
}

void installWindowPlacement(TWindowPlacementEnvironment aEnvironment)
{
    // A repeated call only swaps the environment; a second filter would handle each event twice.
    if (installed()) {
        installed()->setEnvironment(std::move(aEnvironment));
        return;
    }
    auto* placement = new TWindowPlacement(std::move(aEnvironment));
    // Needs an existing application object, which then owns the filter.
    placement->setParent(qApp);
    qApp->installEventFilter(placement);
    installed() = placement;
}

void uninstallWindowPlacement()
{
    // Deleting it also takes the filter off the application and cancels its pending timers, which
    // have it as their context.
    delete installed().data();
    installed() = nullptr;
}

void fitWindowToScreen(QWidget& aWindow, const QWidget* aCentreOn)
{
    if (installed()) {
        installed()->fit(aWindow, aWindow.size(), aCentreOn);
        return;
    }
    // Fits once with the desktop's values; no filter is installed, so no delayed check follows.
    TWindowPlacement once(desktopPlacementEnvironment());
    once.fit(aWindow, aWindow.size(), aCentreOn);
}

void placeBeside(QWidget& aWindow, const QWidget& aOwnerWidget)
{
    const QWidget& owner = *aOwnerWidget.window();
    TWindowPlacement fallback(desktopPlacementEnvironment());
    const TWindowPlacement& placement = installed() ? *installed() : fallback;
    const QRect free = placement.freeAreaOf(owner);
    const QMargins margins = placement.marginsOf(aWindow);
    const QRect ownerFrame = placedFrameGeometry(owner);
    const QSize frame = aWindow.size().grownBy(margins);
    // Tries the right side of the owner first, then the left, else lies over the owner's right
    // edge. With a free area 0 to 1919 and a frame 400 wide: an owner from 100 to 1299 gives 1300;
    // from 500 to 1699 it gives 100, as 2100 exceeds 1920; from 100 to 1699 neither side has room
    // and it gives 1300.
    int left = ownerFrame.right() + 1;
    if (left + frame.width() > free.right() + 1)
        left = ownerFrame.left() - frame.width() >= free.left() ? ownerFrame.left() - frame.width()
                                                                : ownerFrame.right() + 1 - frame.width();
    // Starts at the owner's client area, below its title bar, and below the menu if a main window
    // has one.
    int top = owner.geometry().top();
    if (const auto* main = qobject_cast<const QMainWindow*>(&owner); main && main->menuWidget())
        top += main->menuWidget()->geometry().bottom() + 1;
    // left and top so far belong to the frame; the margins lead to the client corner that
    // setGeometry expects.
    const TWindowRect client{left + margins.left(), top + margins.top(), aWindow.width(), aWindow.height()};
    const TWindowFit fit = fitWindowToArea(client, aWindow.minimumWidth(), aWindow.minimumHeight(),
                                           toMargins(margins), toRect(free), nullptr);
    if (fit.minimumWidth < aWindow.minimumWidth() || fit.minimumHeight < aWindow.minimumHeight())
        aWindow.setMinimumSize(fit.minimumWidth, fit.minimumHeight);
    aWindow.setGeometry(fit.client.left, fit.client.top, fit.client.width, fit.client.height);
    // Placed by its owner: the first show keeps the place.
    aWindow.setAttribute(Qt::WA_Moved);
}

// Unlike frameGeometry() this uses the installed environment's margins, so a window not framed yet
// already counts with its expected frame. Without a filter and a native handle it is the bare
// client geometry.
QRect placedFrameGeometry(const QWidget& aWindow)
{
    QMargins margins;
    if (installed())
        margins = installed()->marginsOf(aWindow);
    else if (aWindow.windowHandle())
        margins = aWindow.windowHandle()->frameMargins();
    return aWindow.geometry().marginsAdded(margins);
}

} // namespace lamivex

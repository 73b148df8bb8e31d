#pragma once
// Every top-level window of a program opens with its frame inside the
// screen's free area: no larger than what is left (its minimum lowered
// where needed), centred on the window it was opened from, above a modal
// window that is open then. A combo box, spin box or slider in a scrolled
// column takes the mouse wheel only when it has the focus.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace lamivex {

// Where windows are placed: the screen's free area and the window
// manager's frame around a window. Tests give fixed ones.
struct TWindowPlacementEnvironment {
    std::function<QRect(const QWidget&)> freeArea;
    std::function<QMargins(const QWidget&)> frameMargins;
};

// The environment of the running desktop: the available geometry of the
// window's screen and the frame its window manager reports (before the
// first window is framed, a frame as most window managers draw it).
TWindowPlacementEnvironment desktopPlacementEnvironment();

// Installs the placement for every window of the application; a second
// call only replaces the environment.
void installWindowPlacement(TWindowPlacementEnvironment aEnvironment = desktopPlacementEnvironment());
void uninstallWindowPlacement();

// Fits aWindow into the free area now, centred on aCentreOn when given
// (its frame), else kept in place as far as the area allows.
void fitWindowToScreen(QWidget& aWindow, const QWidget* aCentreOn);

// Places aWindow beside aOwner's window: right of it where the free area
// has room, else left of it, else over its right edge; its top level with
// aOwner's client below the menu bar.
void placeBeside(QWidget& aWindow, const QWidget& aOwner);

// The frame the current environment gives aWindow, in screen coordinates.
QRect placedFrameGeometry(const QWidget& aWindow);

} // namespace lamivex

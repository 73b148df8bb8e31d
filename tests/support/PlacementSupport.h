#pragma once
// A 1366 x 768 desktop whose window manager draws a 20 px title bar over a
// 1 px frame, for the window placement of the programs.

#include "app/widgets/qt/WindowPlacementQt.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace lamivex::test {

// The screen lies at (100, 50) of the virtual desktop, as a second screen
// does: the offscreen platform of the tests nudges a window whose client
// touches its own origin.
inline const QRect kSmallDesktop(100, 50, 1366, 768);
inline const QMargins kSmallDesktopFrame(1, 21, 1, 1);

// The placement installed for the life of the object.
struct SmallDesktopPlacement {
    SmallDesktopPlacement()
    {
        installWindowPlacement({[](const QWidget&) { return kSmallDesktop; },
                                [](const QWidget&) { return kSmallDesktopFrame; }});
    }
    ~SmallDesktopPlacement() { uninstallWindowPlacement(); }
    SmallDesktopPlacement(const SmallDesktopPlacement&) = delete;
    SmallDesktopPlacement& operator=(const SmallDesktopPlacement&) = delete;
};

// Whether aWindow with its frame lies on the desktop, no smaller than its
// minimum.
inline ::testing::AssertionResult framedOnSmallDesktop(const QWidget& aWindow)
{
    const QRect frame = aWindow.geometry().marginsAdded(kSmallDesktopFrame);
    const std::string name =
        aWindow.objectName().toStdString() + " \"" + aWindow.windowTitle().toStdString() + "\" frame " +
        std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " + std::to_string(frame.width()) +
        "x" + std::to_string(frame.height()) + " minimum " + std::to_string(aWindow.minimumWidth()) + "x" +
        std::to_string(aWindow.minimumHeight());
    if (!kSmallDesktop.contains(frame))
        return ::testing::AssertionFailure() << name << " leaves the screen";
    if (aWindow.width() < aWindow.minimumWidth() || aWindow.height() < aWindow.minimumHeight())
        return ::testing::AssertionFailure() << name << " is below its minimum";
    return ::testing::AssertionSuccess();
}

// Every shown top-level window of the application on the desktop.
inline void expectEveryWindowOnSmallDesktop()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
            EXPECT_TRUE(framedOnSmallDesktop(*w));
        }
    }
}

} // namespace lamivex::test

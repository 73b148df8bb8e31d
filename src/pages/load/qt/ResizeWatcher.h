/*
 * Runs a callback from an event filter when a resize event reaches a widget; the widget is the
 * filter's parent and so deletes it.
 */
#pragma once
// Calls a function after each resize of the watched widget.

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace lamivex {

class TResizeWatcher : public QObject {
public:
    TResizeWatcher(QWidget* aWatched, std::function<void()> aResized)
        : QObject(aWatched), fResized(std::move(aResized))
    {
        aWatched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Resize && fResized)
            fResized();
        // The base filter answers false, so the widget still handles the event itself, after the
        // callback.
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    std::function<void()> fResized;
};

} // namespace lamivex

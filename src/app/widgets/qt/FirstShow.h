#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace lamivex {

// Runs an action once, at the first show of the watched widget; owned by it.
class TFirstShowHook : public QObject {
public:
    TFirstShowHook(QWidget& aWatched, std::function<void()> aAction)
        : QObject(&aWatched), fAction(std::move(aAction))
    {
        aWatched.installEventFilter(this);
    }
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Show && fAction) {
            aWatched->removeEventFilter(this);
            std::exchange(fAction, {})();
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    std::function<void()> fAction;
};

} // namespace lamivex

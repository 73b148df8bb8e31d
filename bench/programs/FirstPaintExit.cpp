// Ends the program right after the first paint of its first dialog or main
// window: linked into the start-up timing builds only.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class ExitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override
    {
        if (aEvent->type() != QEvent::Paint || fDone)
            return false;
        auto* widget = qobject_cast<QWidget*>(aObject);
        if (!widget || !widget->isWindow() ||
            !(qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget)))
            return false;
        fDone = true;
        if (qEnvironmentVariableIsSet("LAMIVEX_FIRST_PAINT_NAME"))
            std::fprintf(stderr, "first painted window: %s\n", widget->metaObject()->className());
        // After this paint has reached the window's backing store.
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            _exit(0);
        });
        return false;
    }

private:
    bool fDone = false;
};

void installExitAfterFirstPaint()
{
    qApp->installEventFilter(new ExitAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitAfterFirstPaint)

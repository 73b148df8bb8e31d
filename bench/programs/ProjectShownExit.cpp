// Ends the program right after the first paint of its main window once the
// window's caption names an opened project: linked into the project-open
// measurement build only (bench/table-open-memory.sh, the table-open rows).

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class ExitAfterProjectShown : public QObject {
public:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override
    {
        if (aEvent->type() != QEvent::Paint || fDone)
            return false;
        auto* window = qobject_cast<QMainWindow*>(aObject);
        if (!window || !window->windowTitle().contains(QStringLiteral(" - project: ")))
            return false;
        fDone = true;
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

void installExitAfterProjectShown()
{
    qApp->installEventFilter(new ExitAfterProjectShown);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitAfterProjectShown)

#pragma once

#include <QApplication>

#include <functional>

namespace lamivex {

// Runs aDeliver; an error it throws is reported as internal error 209 with
// its text and false is answered. Ending the program is not caught.
bool deliverReportingErrors(const std::function<bool()>& aDeliver);

// The programs' application object: an error thrown by an event handler is
// reported and the event dropped, so the program goes on with its windows.
class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int& argc, char** argv);
    bool notify(QObject* aReceiver, QEvent* aEvent) override;
};

} // namespace lamivex

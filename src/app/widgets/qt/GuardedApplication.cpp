#include "app/widgets/qt/GuardedApplication.h"

#include "app/widgets/qt/LazyIconStyle.h"

#include "core/base/Messages.h"

#include <exception>
#include <string>

namespace lamivex {

bool deliverReportingErrors(const std::function<bool()>& aDeliver)
{
    std::string text;
    try {
        return aDeliver();
    } catch (const std::exception& e) {
        text = e.what();
    }
    showInputError(209, text);
    return false;
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    installLazyIconStyle();
}

bool TGuardedApplication::notify(QObject* aReceiver, QEvent* aEvent)
{
    return deliverReportingErrors([&] { return QApplication::notify(aReceiver, aEvent); });
}

} // namespace lamivex

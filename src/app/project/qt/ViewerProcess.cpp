#include "app/project/qt/ViewerProcess.h"

#include "app/project/ViewerLaunch.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lamivex {

void installQtProcessStarter()
{
    setProcessStarter([](const std::string& aProgram, const std::vector<std::string>& aArgs,
                         const std::string& aWorkingDir) {
        QStringList args;
        for (const auto& a : aArgs)
            args << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(aProgram), args,
                                       QString::fromStdString(aWorkingDir));
    });
}

} // namespace lamivex

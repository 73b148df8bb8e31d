// Varnel: one stress component of a project's field as a ray-cast volume.
// Argument 1, when given, is the project file.
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lamivex::VarnelStartForm start;
    start.show();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        const QString project = args.at(1);
        QTimer::singleShot(0, &start, [&start, project] { start.openProjectAndView(project); });
    }
    return app.exec();
}

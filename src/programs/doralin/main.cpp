// Doralin: the field planes of a project, displaced and coloured, as a 3D
// scene. Argument 1, when given, is the project file.
#include "app/widgets/qt/WindowPlacementQt.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"

#include <QApplication>
#include <QTimer>

#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lamivex::installWindowPlacement();
    lamivex::DoralinStartForm start;
    start.show();
    if (argc > 1) {
        const std::string project = argv[1];
        QTimer::singleShot(100, &start, [&start, project] { start.openProjectPath(project); });
    } else {
        start.showNoProject();
    }
    return app.exec();
}

// Doralin: the field planes of a project, displaced and coloured, as a 3D
// scene. Argument 1, when given, is the project file (or an animation
// script for the script editor).
#include "app/widgets/qt/WindowPlacementQt.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"

#include "programs/common/ProgramStart.h"

#include <QApplication>
#include <QTimer>

#include <string>

int main(int argc, char** argv)
{
    const lamivex::TProgramArguments arguments{
        "doralin", "Doralin", "[project | script]",
        "  project      the project file (.qvp) whose field Doralin shows\n"
        "  script       an animation script (.qvas) to read, check and edit in the script editor\n",
        nullptr};
    if (const auto status = lamivex::checkProgramStart(argc, argv, arguments))
        return *status;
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

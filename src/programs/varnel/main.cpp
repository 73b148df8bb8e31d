// Varnel: one stress component of a project's field as a ray-cast volume.
// Argument 1, when given, is the project file.
#include "app/widgets/qt/WindowPlacementQt.h"
#include "viewers/tomography/qt/VarnelStartForm.h"

#include "programs/common/ProgramStart.h"

#include <QApplication>
#include <QTimer>

#include <string>

int main(int argc, char** argv)
{
    const lamivex::TProgramArguments arguments{
        "varnel", "Varnel", "[project]", "  project      the project file (.qvp) whose field Varnel shows\n",
        nullptr};
    if (const auto status = lamivex::checkProgramStart(argc, argv, arguments))
        return *status;
    QApplication app(argc, argv);
    lamivex::installWindowPlacement();
    lamivex::VarnelStartForm start;
    start.show();
    // The path's bytes as given: a name that is no valid UTF-8 still opens.
    if (argc > 1) {
        const std::string project = argv[1];
        QTimer::singleShot(0, &start, [&start, project] { start.openProjectPath(project); });
    }
    return app.exec();
}

// lamivex-examples <data folder>: writes the example projects and the
// example list into the data folder's example folder, and their quick-start
// tutorials into its tutorial folder.

#include "core/base/NumberText.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/ExampleTutorials.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: lamivex-examples <data folder>\n";
        return 2;
    }
    // The shipped files read the same whatever the user's locale.
    lamivex::setDecimalSeparator('.');
    // The tutorials are drawn without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path data(argv[1]);
    try {
        lamivex::examples::writeExamples(data);
        lamivex::examples::writeTutorials(data);
    } catch (const std::exception& e) {
        std::cerr << "lamivex-examples: " << e.what() << "\n";
        return 1;
    } catch (...) {
        std::cerr << "lamivex-examples: writing the examples failed\n";
        return 1;
    }
    std::cout << "examples written to " << (data / lamivex::examples::kExampleFolder).string() << "\n";
    return 0;
}

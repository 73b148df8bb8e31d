// lamivex-examples <data folder>: writes the example projects and the
// example list into the data folder's example folder, and their quick-start
// tutorials into its tutorial folder. A data folder that does not exist yet
// is created.

#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/ExampleTutorials.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace {

constexpr const char* kUsage = "usage: lamivex-examples <data folder>\n";

} // namespace

int main(int argc, char** argv)
{
    // One argument: the folder, or --help; "--" lets a folder start with "-".
    std::string folder;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && argv[1][0] != '-')
        folder = argv[1];
    else if (argc == 3 && std::string(argv[1]) == "--")
        folder = argv[2];
    if (folder.empty()) {
        if (argc >= 2 && argv[1][0] == '-' && std::string(argv[1]) != "--")
            std::cerr << "lamivex-examples: unknown option " << argv[1] << "\n";
        std::cerr << kUsage;
        return 2;
    }
    // The same program-wide settings as Quarnis, which opens these projects.
    lamivex::examples::useProgramSettings();
    // The tutorials are drawn without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path data(folder);
    try {
        // After an install the data folder does not exist yet.
        std::error_code ec;
        if (!std::filesystem::exists(data, ec))
            std::filesystem::create_directories(data);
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

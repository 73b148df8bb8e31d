// lamivex-examples <data folder>: writes the example projects and the
// example list into the data folder's example folder.

#include "programs/examples/generator/ExampleProjects.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: lamivex-examples <data folder>\n";
        return 2;
    }
    try {
        lamivex::examples::writeExamples(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "lamivex-examples: " << e.what() << "\n";
        return 1;
    }
    std::cout << "examples written to "
              << (std::filesystem::path(argv[1]) / lamivex::examples::kExampleFolder).string() << "\n";
    return 0;
}

#pragma once
// Runs a Python reference in a child process and answers the seconds it
// printed (timed inside that process), or a negative value when Python or
// its libraries are missing. OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE are
// unset for that command only: they slow a current numpy.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace lamivex::bench {

inline double pythonSeconds(const std::string& script)
{
    const auto file =
        std::filesystem::temp_directory_path() / ("lamivex_bench_" + std::to_string(::getpid()) + ".py");
    {
        std::ofstream out(file);
        out << script;
    }
    // Debian's interpreter, which the packages of the benchmark script serve.
    const char* python = std::getenv("LAMIVEX_PYTHON");
    const std::string command = std::string("env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE ") +
                                (python ? python : "/usr/bin/python3") + " '" + file.string() +
                                "' 2>/dev/null";
    double seconds = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, pipe))
            seconds = std::strtod(line, nullptr);
        if (::pclose(pipe) != 0)
            seconds = -1;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return seconds;
}

} // namespace lamivex::bench

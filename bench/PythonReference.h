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
#include <vector>

namespace lamivex::bench {

// Every line the script printed, empty when Python or its libraries are
// missing or the script failed.
inline std::vector<std::string> pythonLines(const std::string& script);

inline double pythonSeconds(const std::string& script)
{
    const std::vector<std::string> lines = pythonLines(script);
    return lines.empty() ? -1 : std::strtod(lines.back().c_str(), nullptr);
}

inline std::vector<std::string> pythonLines(const std::string& script)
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
    std::vector<std::string> lines;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, pipe)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            lines.push_back(text);
        }
        if (::pclose(pipe) != 0)
            lines.clear();
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return lines;
}

} // namespace lamivex::bench

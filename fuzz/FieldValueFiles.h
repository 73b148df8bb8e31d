// The work folder of a field loading fuzz target and the files it writes
// there per input: the project text and the value file of every plane part.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace lamivex::fuzz {

// A folder of this process, removed when the fuzzer ends.
struct WorkDir {
    std::filesystem::path path;
    WorkDir()
        : path(std::filesystem::temp_directory_path() / ("lamivex_fuzz_field_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~WorkDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline const std::filesystem::path& workDir()
{
    static const WorkDir dir;
    return dir.path;
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The value file of every plane part holds the same bytes: the parts' names
// are hard links to one file, written once per input in place.
inline void writeValueFiles(const std::string& values)
{
    const std::filesystem::path first = workDir() / "p.rdat";
    static const bool linked = [&] {
        writeFile(first, {});
        for (const char* ext : {"xz", "xy", "yz", "xz2", "xy2", "yz2", "yz0", "xz0"}) {
            const std::filesystem::path part = workDir() / (std::string("p.rdat") + ext);
            std::filesystem::remove(part); // left by an ended run of the same id
            std::filesystem::create_hard_link(first, part);
        }
        return true;
    }();
    (void)linked;
    writeFile(first, values);
}

} // namespace lamivex::fuzz

// The work folder of a field loading fuzz target and the files it writes
// there per input: the project text and the value file of every plane part.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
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

// The files written per input stay open and are rewritten in place: opening
// a stream per file and input costs more than the loading it feeds.
inline std::map<std::string, int>& openFiles()
{
    static std::map<std::string, int> files;
    return files;
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    auto [at, added] = openFiles().try_emplace(p.string(), -1);
    if (added)
        at->second = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (at->second < 0)
        std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(at->second, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(at->second, static_cast<off_t>(bytes.size())) != 0)
        std::abort();
}

inline void removeFile(const std::filesystem::path& p)
{
    if (auto at = openFiles().find(p.string()); at != openFiles().end()) {
        ::close(at->second);
        openFiles().erase(at);
    }
    std::error_code ec;
    std::filesystem::remove(p, ec);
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

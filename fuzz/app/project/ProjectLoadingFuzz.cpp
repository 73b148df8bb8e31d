// Project loading with the null pages on arbitrary project text, beside a
// small field value file: no input may crash it or leave a file open.
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// The process id follows this prefix, so a folder's name alone tells which process made it.
const std::string kFolderPrefix = "lamivex-loading-fuzz-";

// Folders of runs that ended without removing theirs (a timeout or a crash
// ends the process at once): their process is gone.
void removeFoldersOfEndedRuns(const std::filesystem::path& aTemp)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(aTemp, ec)) {
        const std::string name = entry.path().filename().string();
        // The prefix has 21 characters, so a name of at most 30 leaves one to nine digits. The
        // largest, 999999999, neither overflows std::stoll nor a 32-bit pid_t.
        if (!name.starts_with(kFolderPrefix) || name.size() == kFolderPrefix.size() || name.size() > 30)
            continue;
        const std::string digits = name.substr(kFolderPrefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stoll(digits));
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is
        // gone; EPERM means it runs under another user, so its folder stays. An id of 0 would
        // address the caller's own process group.
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

std::filesystem::path& runFolder()
{
    static std::filesystem::path p;
    return p;
}

void removeRunFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(runFolder(), ec);
}

std::filesystem::path folder()
{
    // The initialiser runs once per process, on the first input; later inputs reuse the folder and
    // the value file in it.
    static const std::filesystem::path p = [] {
        const auto temp = std::filesystem::temp_directory_path();
        removeFoldersOfEndedRuns(temp);
        auto dir = temp / (kFolderPrefix + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Set before std::atexit: the static path inside runFolder() is then constructed before
        // the handler is registered, so it is destroyed only after the handler has run. The
        // handler cannot use folder(), whose own static is destroyed earlier.
        runFolder() = dir;
        std::atexit(removeRunFolder);
        // A 2 x 2 x 2 field with steps 0 and 1 beside every project.
        const std::string description =
            "[calculation]\nx1=-1\nx2=1\nxn=2\ny1=-1\ny2=1\nyn=2\nz1=0\nz2=1\nzn=2\n"
            "[animation]\nanimationsteps=1\n";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // initFieldFromFile reads it.
        std::ofstream(dir / "seed.qvp") << description;
        TQVFieldWithFileAcces f;
        if (f.initFieldFromFile((dir / "seed.qvp").string(), kFieldDescriptionSection,
                                kFieldAnimationSection))
            f.WriteValues((dir / "p.rdat").string(), true);
        initPublicValues(2);
        createPublicAniList();
        return dir;
    }();
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto dir = folder();
    const std::string project = (dir / "p.qvp").string();
    {
        // The inner block closes the stream, and so flushes it, before the loader opens the file.
        // Truncation keeps the tail of a longer earlier input out.
        std::ofstream out(project, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto modules = std::make_shared<TActiveModuleHandler>();
    TFlowControlBasic flow(modules, false);
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
    // The context holds plain pointers to these locals. The loader is declared after them and so
    // is destroyed first.
    c.flowControl = &flow;
    c.field = &field;
    c.dataFolder = dir.string();
    c.isModuleUsed = [](int id) { return id == 1 || id == 2; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    TProjectLoader loader(c);
    loader.loadProjectWithName(project, nullptr, false);
    return 0;
}

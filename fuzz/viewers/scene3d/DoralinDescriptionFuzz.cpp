// Feeds an arbitrary project text and arbitrary value bytes to Doralin's
// project load, the description checks it runs before it draws included.
// Input as FieldDescriptionFuzz takes it: byte 0 unused flags, bytes 1-2 the
// length of the project text, then the text, then the value bytes, written
// as the value file of the cube and of every plane part. A load must either
// give a field with finite extremes or fail with a numbered message; it
// must never crash nor size a store the value files cannot fill.
#include "app/widgets/WarningPresenter.h"
#include "data/fields/QVField.h"
#include "viewers/scene3d/IniFileCreators.h"
#include "viewers/scene3d/New3DLogic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct WorkDir {
    std::filesystem::path path;
    WorkDir()
        : path(std::filesystem::temp_directory_path() /
               ("lamivex_fuzz_doralin_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path);
    }
    ~WorkDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& workDir()
{
    static const WorkDir dir;
    return dir.path;
}

void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every value file name is a hard link to one file, written once per input.
void writeValueFiles(const std::string& values)
{
    const std::filesystem::path first = workDir() / "p.rdat";
    static const bool linked = [&] {
        writeFile(first, {});
        for (const char* ext : {"xz", "xy", "yz", "xz2", "xy2", "yz2", "yz0", "xz0"}) {
            const std::filesystem::path part = workDir() / (std::string("p.rdat") + ext);
            std::filesystem::remove(part);
            std::filesystem::create_hard_link(first, part);
        }
        return true;
    }();
    (void)linked;
    writeFile(first, values);
}

struct SilentPresenter : IWarningPresenter {
    int shown = 0;
    void showWarning(int, const std::string&) override { ++shown; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t textLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::string text(reinterpret_cast<const char*>(data + 3), textLength);
    const std::string values(reinterpret_cast<const char*>(data + 3 + textLength), size - 3 - textLength);
    const std::filesystem::path project = workDir() / "p.qvp";
    writeFile(project, text);
    writeValueFiles(values);

    static TDoralinCreators creators;
    TTestNew3DLogic logic;
    SilentPresenter presenter;
    const bool loaded = logic.loadProject(project.string(), false, false, presenter);
    const TLoadReport& report = logic.lastLoadReport();
    if (!loaded) {
        check(!report.messages.empty() || presenter.shown > 0);
        return 0;
    }
    const IQVField* field = logic.getField();
    check(field != nullptr);
    // The scales are taken over the finite values only.
    for (int c = 1; c <= field->getValueCount() && c <= 28; ++c) {
        const double mx = field->getGlobalMaxValue(c), mn = field->getGlobalMinValue(c);
        check(!std::isnan(mx) && !std::isnan(mn) && !std::isinf(mx) && !std::isinf(mn));
    }
    return 0;
}

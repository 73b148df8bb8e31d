// Project loading with the null pages on arbitrary project text, beside a
// small field value file: no input may crash it or leave a file open.
#include "app/modules/FlowControl.h"
#include "app/project/ProjectLoading.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

std::filesystem::path folder()
{
    static const std::filesystem::path p = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("lamivex-loading-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // A 2 x 2 x 2 field with steps 0 and 1 beside every project.
        const std::string description =
            "[calculation]\nx1=-1\nx2=1\nxn=2\ny1=-1\ny2=1\nyn=2\nz1=0\nz2=1\nzn=2\n"
            "[animation]\nanimationsteps=1\n";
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
        std::ofstream out(project, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto modules = std::make_shared<TActiveModuleHandler>();
    TFlowControlBasic flow(modules, false);
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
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

// Animation script text of any bytes (up to 16 kB: beyond the line limit):
// read as a file, scanned and played to the end on a recording-free scene
// model, and each line parsed and rebuilt by the line model, whose rebuilt
// line must parse to the same line again.
#include "viewers/scene3d/AniScript3D.h"
#include "viewers/scene3d/SceneModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace lamivex;

namespace {

class CountingTimer : public IScriptTimer {
public:
    bool running = false;
    void start(int) override { running = true; }
    void stop() override { running = false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = scriptLinesFromBytes(bytes);

    TSceneModel model;
    model.setLastStep(4);
    CountingTimer timer;
    TScriptAni3D script;
    script.setPlayer(&model);
    script.setTimer(&timer);
    // The file road: read in bounded memory, line by line; it takes what
    // the scan of all lines takes.
    std::istringstream file(bytes);
    std::vector<std::string> read;
    const bool loaded = script.loadScript(file, read);
    if (loaded != script.scanScript(lines) || (loaded && read != lines))
        std::abort();
    // Playing a script of a million entries is the player's work, not the
    // reader's: long scripts are scanned, and played only up to a bound.
    if (loaded && script.entries().size() <= 20000) {
        script.playScript();
        // Each tick runs at least one entry, so this ends.
        for (std::size_t i = 0; timer.running && i <= script.entries().size(); ++i)
            script.playNextEntry();
        if (script.playing() && !script.entries().empty() && script.playPos() < script.entries().size())
            std::abort();
    } else if (!loaded && (!script.lastError() || !script.entries().empty())) {
        std::abort();
    }

    TAniScript3DInputParser parser;
    for (const auto& line : lines) {
        const std::string rebuilt = parser.scanLine(line, nullptr).getInputs();
        const std::string again = parser.scanLine(rebuilt, nullptr).getInputs();
        if (again != rebuilt)
            std::abort();
    }
    // A first line that itself begins with a byte-order mark loses it when
    // read back; every other script reads back as written.
    const bool bom =
        !lines.empty() && (lines[0].rfind("\xEF\xBB\xBF", 0) == 0 || lines[0].rfind("\xFF\xFE", 0) == 0 ||
                           lines[0].rfind("\xFE\xFF", 0) == 0);
    if (!bom && scriptLinesFromBytes(scriptFileBytes(lines)) != lines)
        std::abort();
    return 0;
}

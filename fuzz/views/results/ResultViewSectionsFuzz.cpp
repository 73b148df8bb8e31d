// The sections "linegraph", "value browser" and "graph3d" from arbitrary ini text,
// read against a small field: every index must land inside the field.
#include "core/base/LamivexTypes.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/results/LineGraphView.h"
#include "views/results/SurfaceView.h"
#include "views/results/ValueBrowser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

// Three loaders read their choices from one in-memory ini built from the input, and an index out
// of range aborts the run. The field stays the same for every input, so only the text varies.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and kept for the whole process, so later inputs skip the setup.
    static TQVField* field = [] {
        auto* f = new TQVField;
        f->init(makeRegionInputs(0, 2, 0, 1, 0, 4, 3, 2, 5));
        f->initField(0);
        return f;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextList lines;
    std::istringstream in(text);
    // Splits at line feeds only, so a carriage return before one stays in the line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);

    const TLineGraphChoice line = loadLineGraphSection(*ini, field, 30);
    if (line.valueIndex < 0 || line.valueIndex > 29 || line.yIndex < 0 || line.depthIndex < 0 ||
        line.yIndex > 4 || line.depthIndex > 4)
        std::abort();
    const TValueBrowserChoice browser = loadValueBrowserSection(*ini, *field, 30);
    // The limit depends on the plane that was read. With 5 positions, 0 to 4 pass; with none, max
    // lifts the limit to 1, so index 0 is still accepted.
    if (browser.valueIndex < 0 || browser.valueIndex > 29 || browser.depthIndex < 0 ||
        browser.depthIndex >= std::max(1, planePositionCount(*field, browser.plane)))
        std::abort();
    const TGraph3Choice surface = loadGraph3Section(*ini, field, 30);
    if (surface.valueIndex < 0 || surface.valueIndex > 29 || surface.depthIndex < 0 ||
        surface.depthIndex >= std::max(1, surfacePositionCount(*field, surface.plane())))
        std::abort();
    return 0;
}

// The topography file ("setup" with the grid's ranges and counts, one
// section per x row) on arbitrary ini text: a file is taken whole or not at
// all, and what was taken can be sampled and drawn.
#include "FuzzInputs.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimateParamLogic.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = createMemoryIniFile();
    try {
        ini->setData(fuzz::toLines(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    // A grid the reader takes costs its size in memory and time: grids
    // above the limit are fed (the reader must refuse them at once), grids
    // between a small one and the limit only in their counts' check.
    ini->setActiveSection("setup");
    const std::int64_t xn = ini->readIntegerValue("xn", 99), yn = ini->readIntegerValue("yn", 99);
    const std::int64_t points = (xn + 1) * (yn + 1);
    if (xn >= 1 && yn >= 1 && points > 16384 && points <= TTopography::kMaxGridPoints)
        return 0;
    setTopographyScratchModeQuery([] { return true; });
    TAnimateParamLogic logic;
    logic.setScratchModeQuery([] { return true; });
    logic.setAnimationList(std::make_shared<TAnimationList>());
    int reported = 0;
    logic.setMessageReport([&reported](int, const std::string&) { ++reported; });
    logic.values().steps = 3;
    logic.values().x2 = "10";
    try {
        const bool taken = logic.loadTopographyIni(*ini, "fuzz.topo");
        if (taken == logic.getNoTopoLoaded() || (!taken && reported != 1))
            __builtin_trap(); // a refused file is told once and leaves no topography
        if (taken) {
            const TDisplayGridExtent grid = logic.topography()->getGridExtent();
            if (grid.rows == 0 ||
                static_cast<std::int64_t>(grid.rows) * static_cast<std::int64_t>(grid.columns) >
                    TTopography::kMaxGridPoints)
                __builtin_trap();
            logic.OffsetEditChange();
            (void)logic.indenterMoveTick(200, 40);
            (void)logic.getSurfaceValueAtXY(2, 0, 0, true);
        }
    } catch (const std::exception&) {
    }
    setTopographyScratchModeQuery(nullptr);
    return 0;
}

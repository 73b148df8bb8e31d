// The animation page's keys of section "animation" (with the scratch keys,
// the topography, the topography line, the Fourier series and the scratch
// measurement) on arbitrary ini text, in a scratch mode and outside it,
// followed by the writer, a second read of what was written, and the
// operations that use what was read.
#include "FuzzInputs.h"
#include "core/base/TextHelpers.h"
#include "data/fields/Topography.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimateParamLogic.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace lamivex;
using lamivex::fuzz::asksForALongLine;
using lamivex::fuzz::toLines;

namespace {

void exercise(IOrvikIniFile& ini, bool scratch)
{
    setTopographyScratchModeQuery([scratch] { return scratch; });
    TAnimateParamLogic logic;
    logic.setScratchModeQuery([scratch] { return scratch; });
    logic.setAnimationList(std::make_shared<TAnimationList>());
    logic.setMessageReport([](int, const std::string&) {});
    logic.setInformationReport([](int, const std::string&) {});
    logic.loadInputs(ini);
    const int steps = logic.getStepValue();
    if (steps < 1 || steps > 500)
        __builtin_trap();
    auto out = createMemoryIniFile();
    logic.saveInputs(*out);
    TAnimateParamLogic again;
    again.setScratchModeQuery([scratch] { return scratch; });
    again.setAnimationList(std::make_shared<TAnimationList>());
    again.setMessageReport([](int, const std::string&) {});
    again.loadInputs(*out);
    if (again.getStepValue() != steps || again.getLastMode() != logic.getLastMode())
        __builtin_trap(); // what was written must read back
    logic.initPage();
    logic.buildStepsFromStartAndEnd();
    for (PAniListItem p = logic.list().getStartAni(); p != nullptr; p = p->next)
        if (std::isnan(p->f) && std::isfinite(logic.fromSet().f) && std::isfinite(logic.toSet().f))
            __builtin_trap(); // no step of finite ends may be NaN
    if (scratch) {
        logic.buildScratchSteps();
        logic.OffsetEditChange();
        (void)logic.indenterMoveTick(120, 40);
        (void)logic.getSurfaceValueAtXY(1, 0, 0, false);
        (void)logic.getSurfaceValueAtXY(1, 0, 0, true);
        (void)logic.scanImageMarks(100);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = createMemoryIniFile();
    try {
        ini->setData(toLines(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    if (asksForALongLine(*ini))
        return 0;
    for (bool scratch : {false, true}) {
        try {
            exercise(*ini, scratch);
        } catch (const std::exception&) {
            // The ini layer refuses some keys; the readers raise nothing else.
        }
    }
    setTopographyScratchModeQuery(nullptr);
    return 0;
}

// The animation page's keys of section "animation" (with the scratch keys,
// the topography, the topography line, the Fourier series and the scratch
// measurement) on arbitrary ini text, in a scratch mode and outside it,
// followed by the writer, a second read of what was written, and the
// operations that use what was read.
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

namespace {

TextList toLines(const std::uint8_t* data, std::size_t size)
{
    TextList lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

// A topography line costs its reader (and the writer and the second read)
// a point each, with or without heights: lines of up to kFedLinePoints
// points and counts beyond the reader's limit (refused at once) are fed,
// the counts between are not.
constexpr int kFedLinePoints = 1000;

bool asksForALongLine(IOrvikIniFile& ini)
{
    for (const std::string& name : ini.getSectionNames()) {
        if (!sameTextIgnoringCase(name, "topoline") && !startsWithIgnoringCase(name, "anilist_topoline_"))
            continue;
        ini.setActiveSection(name);
        const int steps = ini.readIntegerValue("steps", 0);
        if (steps > kFedLinePoints && steps <= TTopography::kMaxLinePoints)
            return true;
    }
    return false;
}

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

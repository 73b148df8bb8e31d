// Section "calculation" from arbitrary ini text: the batch loader, the
// region check, the input check before a run and the writer, then the
// written section read again.
#include "pages/calculation/CalcPageInputs.h"
#include "pages/calculation/CalcPageLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {
constexpr std::int32_t kMaxCheckedAxisPoints = 4096;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);

    TCalcPageInputs page;
    if (!page.loadInputs(*ini))
        return 0;
    // The result field the check makes fills an index table per point along
    // x and y, whose steps depend on the count alone: counts of millions
    // show nothing a few thousand do and cost up to a tenth of a second.
    bool hugeAxis = false;
    try {
        const TRegionInputs r = page.regionLogic().getValuesInMicroMeter();
        hugeAxis = std::max(r.xn, r.yn) > kMaxCheckedAxisPoints;
    } catch (const std::exception&) {
    }
    if (!hugeAxis) {
        TCalcPageLogicForm logic;
        logic.ReadInput(page, TReadInputContext{}, page.fieldType == 4 ? 3 : page.fieldType);
    }
    try {
        page.saveInputs(*ini, TCalcSaveContext{});
    } catch (const IniFileError&) {
        // a stored text that the writer refuses (blanks at its ends)
    }
    TCalcPageInputs again;
    again.loadInputs(*ini);
    (void)again.toProjectData(TCalcSaveContext{});
    return 0;
}

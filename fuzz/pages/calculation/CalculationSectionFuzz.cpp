// Section "calculation" from arbitrary ini text: the batch loader, the
// region check, the input check before a run and the writer, then the
// written section read again.
#include "pages/calculation/CalcPageInputs.h"
#include "pages/calculation/CalcPageLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using namespace lamivex;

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
    TCalcPageLogicForm logic;
    logic.ReadInput(page, TReadInputContext{}, page.fieldType == 4 ? 3 : page.fieldType);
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

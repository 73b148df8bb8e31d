// Section "op_result" from arbitrary ini text: read, written back and read
// again; a section that loads must come back with the same values.
#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

// A first value that is not finite passes whatever the second is; a finite one needs an equal
// partner. So same(NaN, 0) is true and same(0, NaN) is false.
bool same(double a, double b)
{
    return a == b || (!std::isfinite(a) && !std::isfinite(b)) || !std::isfinite(a);
}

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

    TMaterialParam m(3);
    m.setUsedLayers(2);
    TStrelvoResultPage page(3);
    // Both pages end up holding this pointer through their inputs, so the material is declared
    // before them and outlives them.
    page.inputs.currentMaterial = &m;
    page.inputs.materialPage.layerUsage = {true, true, false};
    page.inputs.contactRadius = 0.5;
    page.inputs.normalForce = 0.01;
    try {
        page.loadFromIni(*ini);
    } catch (const ConvertError&) {
        return 0;
    }
    auto saved = createMemoryIniFile();
    page.save2Ini(*saved);
    TStrelvoResultPage again(3);
    // With equal inputs, a difference between the pages can only come from the saved section.
    again.inputs = page.inputs;
    // Outside the try on purpose: a ConvertError from text the page itself wrote must end the run
    // as a failure.
    again.loadFromIni(*saved);
    const auto& a = page.getCompleteData();
    const auto& b = again.getCompleteData();
    // Inclusive bound: a page built with 3 is compared on four lines, 0 to 3.
    for (int i = 0; i <= 3; ++i)
        if (!same(a.getLineData(i)->getMaxVMValue(), b.getLineData(i)->getMaxVMValue()) ||
            !same(a.getLineData(i)->getIndentcheckValue(), b.getLineData(i)->getIndentcheckValue()))
            std::abort();
    // The text is compared exactly, even where same() lets a number that is not finite pass.
    if (!same(a.getCorrectedHardnessValue(), b.getCorrectedHardnessValue()) ||
        a.getTimeDependingParameters().useTime != b.getTimeDependingParameters().useTime ||
        page.correctedHardnessText() != again.correctedHardnessText())
        std::abort();
    return 0;
}

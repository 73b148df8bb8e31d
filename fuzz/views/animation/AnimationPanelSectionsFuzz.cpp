// The sections of the animation panel ("anipanel"), its options
// ("anipaneloptions") and the animation formulas ("animatesettings") on
// arbitrary ini text, each written again and read back.
#include "FuzzInputs.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimationPlayer.h"
#include "views/animation/AnimationSettings.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace lamivex;
using lamivex::fuzz::toLines;

namespace {

void exercise(IOrvikIniFile& ini)
{
    const auto quiet = [](int, const std::string&) {};
    const TAniPanelDisplay display = readAniPanelDisplay(ini);
    (void)scaleFactorOfText(display.scaleX);
    auto out = createMemoryIniFile();
    writeAniPanelDisplay(*out, display);
    TAniPanelDisplay back = readAniPanelDisplay(*out);
    back.show3DThreeSide = display.show3DThreeSide;
    if (!(back == display))
        __builtin_trap();

    TAniPanelOptionsLogic options;
    options.setMessageReport(quiet);
    options.loadfromini(ini);
    options.save2ini(*out);
    TAniPanelOptionsLogic optionsBack;
    optionsBack.loadfromini(*out);
    if (!(optionsBack.getOptions() == options.getOptions()))
        __builtin_trap();

    TAnimationOptionsLogic formulas;
    formulas.setMessageReport(quiet);
    formulas.loadfromini(ini);
    if (formulas.getSteps() < 2 || formulas.getSteps() > 100)
        __builtin_trap();
    for (int i = 1; i <= kAnimationFormulaCount; ++i)
        (void)formulas.calcValue(1.5, i);
    formulas.save2ini(*out);
    TAnimationOptionsLogic formulasBack;
    formulasBack.setMessageReport(quiet);
    formulasBack.loadfromini(*out);
    for (int i = 1; i <= kAnimationFormulaCount; ++i)
        if (formulasBack.getInput(i) != formulas.getInput(i))
            __builtin_trap(); // the stored normalised text reads back as it stands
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
    try {
        exercise(*ini);
    } catch (const std::exception&) {
        // The ini layer refuses some keys; the readers raise nothing else.
    }
    return 0;
}

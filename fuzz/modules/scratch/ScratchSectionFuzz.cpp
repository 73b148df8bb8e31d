// Tembrik's section "scratch" from arbitrary ini text: the count check and
// the measurement curve read into the module's scratch page. A refused
// section gives a message and keeps no curve; a taken curve is written back
// and must read again with its points.
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "data/curves/TembrikCurve.h"
#include "modules/scratch/ScratchModule.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/animation/AnimateParamLogic.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

// One module for the run: building it is the program's work, not the reader's.
TTembrikModule& module()
{
    static TTembrikModule* m = [] {
        TTembrikModuleEnvironment env;
        env.tembrikMode = [] { return true; };
        return new TTembrikModule(env);
    }();
    return *m;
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

    int messages = 0;
    const ScopedSubscription sub(
        messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg&) { ++messages; }));
    TTembrikModule& m = module();
    m.resetBeforeLoad();
    m.scratchPage()->setMeasurementCurve(nullptr);
    const bool loaded = m.loadMeasurementData(*ini);
    const ITembrikCurve* curve = m.scratchPage()->getmeasurementCurve();
    if (!loaded) {
        if (messages == 0 || (curve && curve->getPointCount() != 0))
            std::abort();
        return 0;
    }
    if (!curve)
        return 0;
    auto saved = createMemoryIniFile();
    auto copy = std::make_shared<TQVTembrikCurve>();
    if (!copy->LoadValuesFromIniFile(*ini, false, "scratch", "scratch_point_count"))
        std::abort();
    copy->saveCurveToIniFile(*saved, "scratch", "scratch_point_count");
    TQVTembrikCurve again;
    if (!again.LoadValuesFromIniFile(*saved, false, "scratch", "scratch_point_count") ||
        again.getPointCount() != curve->getPointCount())
        std::abort();
    return 0;
}

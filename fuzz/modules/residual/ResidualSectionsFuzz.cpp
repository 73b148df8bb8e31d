// The residual stress reference module's sections from arbitrary ini text
// ("residreference", "residrefcurvesN", the results, the calotte and fit
// options): read by the module, written back in memory and read again; the
// curves and results that load must come back the same.
#include "modules/modulus/EmodProfileCurveLogic.h"
#include "modules/residual/ResidualProjectData.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

constexpr int kFedCurveCount = 32;

// One module for the run: building it is the program's work, not the reader's.
TResidualStressReferenceModule& module()
{
    static TResidualStressReferenceModule* m = [] {
        TResidualModuleEnvironment env;
        env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
        auto* created = new TResidualStressReferenceModule(env);
        created->createModule(TInitModule(nullptr, nullptr, nullptr));
        return created;
    }();
    return *m;
}

struct TLoaded {
    int curves = 0, used = 0, reference = 0, results = 0;
    bool operator==(const TLoaded&) const = default;
};

TLoaded loaded(TResidualStressReferenceModule& m)
{
    auto& c = m.curvesPage();
    return {c.getCurveCount(), static_cast<int>(c.getUsedIndexes().size()), c.getUsedReferenceIndex(),
            m.resultUnit().getResultCount()};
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
    // Each curve a file asks for costs the reader its defaults even without
    // its section: counts above the limit are fed (the reader must refuse
    // them at once), counts between a few curves and the limit are not.
    ini->setActiveSection("residreference");
    const double count = ini->readDoubleValue("curveCount", 0);
    if (count > kFedCurveCount && count <= kMaxProfileCurves)
        return 0;

    TResidualStressReferenceModule& m = module();
    m.loadInputs(*ini);
    const TLoaded first = loaded(m);
    auto saved = createMemoryIniFile();
    try {
        m.saveInputs(*saved);
    } catch (const IniFileError&) {
        return 0; // a name the writer refuses (blanks at its ends)
    }
    m.loadInputs(*saved);
    if (!(loaded(m) == first))
        std::abort();
    for (int used = -1; used < first.used; ++used) {
        const int number = residualCurveFileNumber(used, first.reference);
        if (number < 1 || number > first.used + 1)
            std::abort();
    }
    return 0;
}

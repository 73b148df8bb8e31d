// The residual stress reference module's sections from arbitrary ini text
// ("residreference", "residrefcurvesN", "ind_map_N", the calotte options,
// "curverrors", the results and the fit options), read by the readers the
// module's load calls, written back in memory and read again: the curves
// and results that load must come back the same. The module's derived work
// after a load (averages, fits, page updates) is no part of the read.
#include "modules/modulus/EmodProfileCurveLogic.h"
#include "modules/residual/ReferenceFitOptions.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "modules/residual/ResidualProjectData.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "modules/residual/ResidualResultField.h"
#include "modules/residual/ResidualResultLines.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

using namespace lamivex;

namespace {

constexpr int kFedCurveCount = 32;

struct TLoaded {
    int curves = 0, used = 0, reference = 0, results = 0;
    bool operator==(const TLoaded&) const = default;
};

// The readers of the module's sections, set up as the module sets them up.
// Built for each input: what an input allocates is freed by its end, so
// the leak check has nothing to look at again.
struct TReaders {
    std::shared_ptr<TCalottePositionLogic> calotte =
        std::make_shared<TCalottePositionLogic>(kResidualCalotteSection);
    TCurvesPageResidualStressReferenceLogic curves;
    TReferenceFitSettings fit;
    TResidualStressReferenceResultLines results;
    // Built on the first load that uses a map: most inputs have none.
    std::optional<TQVFieldResidualStressReference> field;

    TReaders()
    {
        curves.createPage(TInitCurveLoadingPage(true, nullptr, [] {}));
        curves.setLayerBottoms([] { return std::vector<double>{0.25, 0.5}; });
        curves.setCalotteOptions(calotte);
    }

    // The module's load: the fit options, then the curves with their
    // positions, maps, calotte options and error keys, then the results
    // (into the result map when the curves are on a map).
    TLoaded load(IOrvikIniFile& aIni)
    {
        fit.loadInputs(aIni);
        curves.resetBeforeLoad();
        results.initResultList();
        aIni.setActiveSection(kResidualReferenceSection);
        if (aIni.sectionExists()) {
            (void)readResidualProjectFlags(aIni);
            // The read only: the measurements, calotte positions and
            // labels made after it are derived work.
            curves.readInputs(aIni, kResidualReferenceSection, kResidualReferenceCurveSection);
            bool useMap = curves.useMap();
            if (useMap) {
                if (!field)
                    field.emplace();
                field->init(curves.getIndentMapRegions());
                useMap = field->initField(0) == 0;
            }
            results.loadResults(aIni, useMap ? &*field : nullptr, useMap);
        }
        return {curves.getCurveCount(), static_cast<int>(curves.getUsedIndexes().size()),
                curves.getUsedReferenceIndex(), results.getResultCount()};
    }

    void save(IOrvikIniFile& aIni)
    {
        curves.saveInputs(aIni, kResidualReferenceSection, kResidualReferenceCurveSection);
        results.saveResults(aIni);
        writeResidualProjectFlags(aIni, {curves.curvesLoaded(), results.getResultCount() > 0});
        fit.saveInputs(aIni);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = std::make_shared<TOrvikIniDiskFile>();
    try {
        ini->setFileBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0; // a text the ini layer refuses
    }
    // Each curve a file asks for costs the reader its defaults even without
    // its section: counts above the limit are fed (the reader must refuse
    // them at once), counts between a few curves and the limit are not.
    ini->setActiveSection(kResidualReferenceSection);
    const double count = ini->readDoubleValue("curveCount", 0);
    if (count > kFedCurveCount && count <= kMaxProfileCurves)
        return 0;

    TReaders r;
    const TLoaded first = r.load(*ini);
    auto saved = createMemoryIniFile();
    try {
        r.save(*saved);
    } catch (const IniFileError&) {
        return 0; // a name the writer refuses (blanks at its ends)
    }
    if (!(r.load(*saved) == first))
        std::abort();
    // Each used curve's value file: the reference's is 1, the others are
    // numbered up to used + 1, each beside the project.
    const std::string project = "p.qvp";
    for (int used = -1; used < first.used; ++used) {
        const int number = residualCurveFileNumber(used, first.reference);
        if (number < 1 || number > first.used + 1)
            std::abort();
        if (residualCurveFileName(project, number) != "p" + std::to_string(number) + ".rdat")
            std::abort();
    }
    return 0;
}

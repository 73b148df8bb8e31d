#include "core/params/CustDefValue.h"

#include "core/base/Messages.h"
#include "core/terms/CompiledTerm.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace lamivex {

TCustDefValue::TCustDefValue(std::string aName, std::string aUnit, ITermPtr aFormula, bool aUse,
                             int aUnitMapIndex)
    : fresunit(std::move(aUnit)), fname(std::move(aName)), fuse(aUse), funitMapIdx(aUnitMapIndex)
{
    setFormula(std::move(aFormula));
}

void TCustDefValue::setFormula(ITermPtr aFormula)
{
    fFormula = std::move(aFormula);
    fCompiled = fFormula ? std::make_shared<const TCompiledTerm>(fFormula) : nullptr;
}

std::string TCustDefValue::getFormulaAsString() const
{
    return fFormula ? fFormula->getFunctionString() : std::string();
}

double TCustDefValue::getValue(int xIdx, int yIdx, int zIdx, int aniIdx, const ITermFieldAccess* field,
                               const IMaterialParam* matParam, const ExtNArray& bfacs) const
{
    return fCompiled ? fCompiled->getValueFromRangeArray(xIdx, yIdx, zIdx, aniIdx, field, matParam, bfacs)
                     : 0.0;
}

namespace {

// Points for which one more thread takes part, and the most threads one
// evaluation uses, this one included.
constexpr std::size_t kPointsPerWorker = std::size_t{1} << 16;
constexpr std::size_t kMaxWorkers = 4;

// The term over planes x = 0 ... nx - 1 of plane points each, its components
// read from views[x * read.size() + i] (component read[i]). This thread and a
// few helpers take the planes in turn as each is free, so a helper that gets
// no processor holds up nothing. The error of the first plane in order that
// raises one is raised: the error of the first point.
void evaluateViewedPlanes(const TCompiledTerm& term, const std::vector<const double*>& views, std::size_t nx,
                          std::size_t plane, double* out)
{
    const std::vector<int>& read = term.componentsRead();
    const std::size_t workers =
        std::min({kMaxWorkers, std::max<std::size_t>(1, std::thread::hardware_concurrency()),
                  std::max<std::size_t>(1, nx * plane / kPointsPerWorker), nx});
    std::vector<std::vector<const double*>> components(
        workers, std::vector<const double*>(static_cast<std::size_t>(term.highestComponent()) + 1, nullptr));
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailed{nx};
    std::mutex errorMutex;
    std::exception_ptr error;
    const auto work = [&](std::size_t w) noexcept {
        std::vector<const double*>& c = components[w];
        for (std::size_t x; (x = next.fetch_add(1, std::memory_order_relaxed)) < nx;) {
            if (x > firstFailed.load(std::memory_order_relaxed))
                return; // a plane before it raises
            for (std::size_t i = 0; i < read.size(); ++i)
                c[static_cast<std::size_t>(read[i])] = views[x * read.size() + i];
            try {
                term.evaluateBlock(c.data(), plane, out + plane * x);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (x < firstFailed.load(std::memory_order_relaxed)) {
                    firstFailed.store(x, std::memory_order_relaxed);
                    error = std::current_exception();
                }
                return;
            }
        }
    };
    std::vector<std::thread> threads;
    try {
        threads.reserve(workers - 1);
        for (std::size_t w = 1; w < workers; ++w)
            threads.emplace_back(work, w);
    } catch (const std::exception&) {
        // Fewer helpers: those there are share the planes.
    }
    work(0);
    for (std::thread& t : threads)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace

void TCustDefValue::getValues(int xCount, int yCount, int zCount, int aniIdx, const ITermFieldAccess* field,
                              const IMaterialParam* matParam, const ExtNArray& bfacs,
                              std::vector<double>& aValues) const
{
    const std::size_t plane =
        static_cast<std::size_t>(std::max(yCount, 0)) * static_cast<std::size_t>(std::max(zCount, 0));
    const std::size_t nx = static_cast<std::size_t>(std::max(xCount, 0));
    if (!fCompiled || plane * nx == 0) {
        aValues.assign(plane * nx, 0.0);
        return;
    }
    aValues.resize(plane * nx); // every value is written below
    const TCompiledTerm& term = *fCompiled;
    if (!field || !term.readsOnlyComponents()) {
        std::size_t k = 0;
        for (int x = 1; x <= xCount; ++x)
            for (int y = 1; y <= yCount; ++y)
                for (int z = 1; z <= zCount; ++z)
                    aValues[k++] = term.getValueFromRangeArray(x, y, z, aniIdx, field, matParam, bfacs);
        return;
    }
    const std::vector<int>& read = term.componentsRead();
    // The field's own planes where it keeps them as they are read.
    {
        std::vector<const double*> views(nx * read.size());
        std::vector<std::shared_ptr<const double[]>> keep;
        bool viewed = true;
        for (int x = 1; viewed && x <= xCount; ++x)
            viewed = field->viewComponentPlanes(x, yCount, zCount, aniIdx, read.data(), read.size(),
                                                views.data() + static_cast<std::size_t>(x - 1) * read.size(),
                                                keep);
        if (viewed) {
            evaluateViewedPlanes(term, views, nx, plane, aValues.data());
            return;
        }
    }
    // Else the components of one plane x, read in the order the formula
    // first reads them, then the whole plane at once.
    std::vector<std::vector<double>> columns(read.size());
    std::vector<const double*> components(static_cast<std::size_t>(term.highestComponent()) + 1, nullptr);
    for (int x = 1; x <= xCount; ++x) {
        field->readComponentPlanes(x, yCount, zCount, aniIdx, read.data(), read.size(), columns.data());
        for (std::size_t i = 0; i < columns.size(); ++i)
            components[static_cast<std::size_t>(read[i])] = columns[i].data();
        term.evaluateBlock(components.data(), plane,
                           aValues.data() + plane * static_cast<std::size_t>(x - 1));
    }
}

void TCustDefValue::save2Ini(IOrvikIniFile& aSaveFile, const std::string& aSection, int aIndex) const
{
    const std::string suffix = "_" + std::to_string(aIndex);
    aSaveFile.setActiveSection(aSection);
    aSaveFile.writeStringValue("unit" + suffix, fresunit);
    aSaveFile.writeStringValue("name" + suffix, fname);
    aSaveFile.writeStringValue("formula" + suffix, getFormulaAsString());
    aSaveFile.writeBooleanValue("use" + suffix, fuse);
    aSaveFile.writeIntegerValue("unitIndex" + suffix, funitMapIdx);
}

void saveCustDefValues2Ini(IOrvikIniFile& aIni, const std::vector<ICustomerDefinedValuePtr>& aValues,
                           const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    aIni.writeIntegerValue("count", static_cast<int>(aValues.size()));
    for (std::size_t i = 0; i < aValues.size(); ++i)
        if (aValues[i])
            aValues[i]->save2Ini(aIni, aSection, static_cast<int>(i));
}

std::vector<ICustomerDefinedValuePtr> loadCustDefValuesFromIni(IOrvikIniFile& aIni,
                                                               const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    const int count = std::clamp(aIni.readIntegerValue("count", 0), 0, kMaxCustDefValues);
    std::vector<ICustomerDefinedValuePtr> result;
    for (int i = 0; i < count; ++i) {
        const std::string suffix = "_" + std::to_string(i);
        const std::string text = aIni.readStringValue("formula" + suffix, "");
        ITermPtr formula;
        // A formula that does not parse is reported with its value's number; the others still load.
        if (text.find_first_not_of(" \t") != std::string::npos) {
            try {
                formula = parseUserDefinedTerm(text, true);
            } catch (const std::exception& e) {
                showInputError(kMsgCustDefFormula, "formula" + suffix + " \"" + text + "\": " + e.what());
            }
        }
        result.push_back(std::make_shared<TCustDefValue>(
            aIni.readStringValue("name" + suffix, "unnamed"), aIni.readStringValue("unit" + suffix, ""),
            std::move(formula), aIni.readBooleanValue("use" + suffix, false),
            aIni.readIntegerValue("unitIndex" + suffix, 1)));
    }
    return result;
}

} // namespace lamivex

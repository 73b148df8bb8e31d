// The fit page's section "emodcalc" from arbitrary ini text: a section that
// reads must write back and read again with the same sets, counts and boxes;
// one that does not read raises only the section's own input error.
#include "modules/modulus/EmodCalcSection.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

void check(bool aCondition)
{
    if (!aCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextList lines{"[emodcalc]"};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);
    ini->setActiveSection(kEmodCalcSection);
    TEmodCalcInputs first;
    try {
        first = readEmodCalcKeys(*ini, 15);
    } catch (const TEmodCalcInputError&) {
        return 0;
    }
    // The write-back goes key by key into an ini that looks each key up: it
    // is checked for the point counts an input of this size can name.
    std::size_t points = 0;
    if (emodFitMade(first.fits.get()))
        for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i)
            if (auto set = first.fits->getFitData(i))
                points += set->getTryPointValuess().size();
    if (points > 2048)
        return 0;
    auto out = createMemoryIniFile();
    out->setActiveSection(kEmodCalcSection);
    writeEmodCalcKeys(*out, first.maxSteps, first.fitAccuracy, first.fits.get(), first.checkBoxes);
    TEmodCalcInputs second = readEmodCalcKeys(*out, 15);
    check(second.maxSteps == first.maxSteps && second.fitAccuracy == first.fitAccuracy);
    check(second.checkBoxes == first.checkBoxes);
    const bool made = emodFitMade(first.fits.get());
    check(made == (second.fits != nullptr));
    if (!made)
        return 0;
    for (int i = TEmodFitDataList::kFirstSlot; i <= TEmodFitDataList::kLastSlot; ++i) {
        auto a = first.fits->getFitData(i);
        auto b = second.fits->getFitData(i);
        check(a && b);
        check(a->getTryPointValuess().size() == b->getTryPointValuess().size());
        check(a->getEmodValue() == b->getEmodValue());
    }
    return 0;
}

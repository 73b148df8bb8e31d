// The program settings loaders on arbitrary settings-file text: no input may
// crash them, and what they write must read back without a failed page.
#include "app/project/SettingsPages.h"
#include "core/params/CustDefValue.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "views/graphs/LineGraphStyleSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lamivex;

namespace {
// A calculation set costs about as much as all the other pages together
// (its formulas dominate the long runs): a few sets are fed.
constexpr int kFedSetCount = 3;
// Each customer-defined value the count asks for costs both loads its keys
// and an object even without them, and the save five keys; counts beyond the
// most values are cut to that most. Lists of a few values are fed, longer
// ones are not (a count of some hundreds made a unit a hundred times slower).
constexpr int kFedCustDefCount = 8;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = std::make_shared<TOrvikIniDiskFile>();
    try {
        ini->setFileBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0; // a text the ini layer refuses
    }
    // Each calculation set costs the reader its nine formulas, parsed twice,
    // on each of the two loads: counts the reader must refuse at once (above
    // its limit or above the section's keys) are fed, counts between a few
    // sets and those bounds are not.
    ini->setActiveSection("calculationsettings");
    const double sets = ini->readDoubleValue("cs_count", 0);
    if (sets > kFedSetCount && sets <= 10000 && sets <= static_cast<double>(ini->getSectionKeyCount()))
        return 0;
    ini->setActiveSection(kCustDefValuesSection);
    if (ini->readIntegerValue("count", 0) > kFedCustDefCount)
        return 0;
    TProgramSettings settings;
    // A stored "below normal" choice would lower the fuzzer's own priority
    // for the rest of the run.
    int priorityChoice = -1;
    settings.general->applyPriority = [&](int aChoice) { priorityChoice = aChoice; };
    settings.addSettings(std::make_shared<TViewSettingsLogic>());
    auto styles = std::make_shared<TLineGraphStyleSettingsLogic>();
    settings.addSettings(styles);
    settings.setStore(ini);
    int reports = 0;
    settings.logic().report = [&](const std::string&) { ++reports; };
    const auto failed = settings.reload();
    if (reports != (failed.empty() ? 0 : 1))
        std::abort();
    // The default styles index the colour and point tables.
    for (const TLineGraphStyle& st : {styles->lineStyle(), styles->pointStyle()})
        if (st.lineColorIndex < 0 || st.lineColorIndex >= 13 || st.pointColorIndex < 0 ||
            st.pointColorIndex >= 13 || st.pointKind < 0 || st.pointKind >= 7 || st.pointStyle < 0 ||
            st.pointStyle >= 8)
            std::abort();
    if (priorityChoice < -1 || priorityChoice > 1)
        std::abort();
    const TLineGraphStyle line = styles->lineStyle();
    settings.saveAll();
    if (!settings.reload().empty())
        std::abort();
    if (styles->lineStyle().lineWidth != line.lineWidth || styles->lineStyle().pointKind != line.pointKind)
        std::abort();
    return 0;
}

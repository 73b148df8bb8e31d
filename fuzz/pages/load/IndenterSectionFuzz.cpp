// The load page's section "indenter" from arbitrary ini text: the select
// boxes and the inputs read into the form holder, written back and read
// again.
#include "pages/load/LoadPageFormValues.h"
#include "pages/load/LoadPageLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using namespace lamivex;

namespace {

constexpr int kFedEntryCount = 32;

// Each entry a count asks for costs the reader its keys' look-ups and the
// writer its lines, whether the section holds them or not. Counts above
// the reader's line check are fed (refused at once unless the lines are
// there); counts between a few entries and that check are not.
bool asksForManyEntries(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("indenter");
    auto many = [&aIni](const char* aKey, int aDefault) {
        const int n = aIni.readIntegerValue(aKey, aDefault);
        return n > kFedEntryCount && n <= kCountWithoutKeyLines;
    };
    if (many("visc_count", 0))
        return true;
    if (!aIni.readBooleanValue("curveWasFitted", false))
        return false;
    const int points = aIni.readIntegerValue("fitPointCount", 0);
    return many("fitPointCount", 0) || many("cListFitPointCount", points) || many("holdtimefitPointCount", 0);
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
    ini->renameFile("/projects/fuzz.qvp");
    if (asksForManyEntries(*ini))
        return 0;

    TLoadPageEnvironment env;
    env.switches.noViscosity = false; // the viscous terms are read too
    TLoadPageFormValues form;
    TLoadPageLogic logic(form, nullptr);
    logic.initVariablesAndClasses(env);
    logic.LoadSelectBoxIndexes(*ini);
    logic.loadInputs(*ini);
    logic.LoadCs(*ini);
    try {
        logic.saveInputs(*ini);
    } catch (const IniFileError&) {
        // a stored text that the writer refuses (blanks at its ends)
    }
    TLoadPageFormValues again;
    TLoadPageLogic reread(again, nullptr);
    reread.initVariablesAndClasses(env);
    reread.LoadSelectBoxIndexes(*ini);
    reread.loadInputs(*ini);
    return 0;
}

// The program settings loaders on arbitrary settings-file text: no input may
// crash them, and what they write must read back without a failed page.
#include "app/project/SettingsPages.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = std::make_shared<TOrvikIniDiskFile>();
    try {
        ini->setFileBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0; // a text the ini layer refuses
    }
    TProgramSettings settings;
    settings.addSettings(std::make_shared<TViewSettingsLogic>());
    settings.setStore(ini);
    int reports = 0;
    settings.logic().report = [&](const std::string&) { ++reports; };
    const auto failed = settings.reload();
    if (reports != (failed.empty() ? 0 : 1))
        std::abort();
    settings.saveAll();
    if (!settings.reload().empty())
        std::abort();
    return 0;
}

// The material page's reader of section "material" on arbitrary ini text:
// it never fails, every line gets a value, and what the page saves loads
// into a fresh page that saves the same section again.
#include "FuzzInputs.h"
#include "core/params/ParamServices.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace lamivex;
using lamivex::fuzz::toLines;

namespace {

struct Page {
    TMaterialParam material{15};
    std::unique_ptr<TMaterialLogic> logic;
    Page()
    {
        TMaterialPageEnvironment e;
        auto no = [] { return false; };
        e.strelvoMode = e.strelvoLateralMode = e.strelvoModuleUsed = e.scratchMode = e.glimvarMode = no;
        e.postImpactMode = e.fitLayerHeightMode = e.layerSelectionMode = e.viscosityAvailable = no;
        e.databaseAvailable = e.ignoreImportedMaterialStructure = e.anyLayerValueMissing = no;
        e.anyLayerValueMissingForScratch = e.missingValuesHintEnabled = no;
        e.startUpFinished = [] { return true; };
        e.currentProjectFile = [] { return std::string("/p/current.ini"); };
        e.dataFolder = [] { return std::string("/p"); };
        e.showMissingValuesHint = [](const std::string&) { return false; };
        e.onlyLayerValueMissing = [](int) { return false; };
        e.highlightAllMissingValues = [] {};
        e.resetMissingValues = [](int) {};
        e.selectNextPage = [](TSender) {};
        e.publicMaterial = [this] { return &material; };
        e.resetPublicValues = [this] { material.reset(); };
        logic = std::make_unique<TMaterialLogic>(std::move(e));
        logic->createGUI();
    }
};

TextList savedSection(TMaterialLogic& aPage)
{
    auto out = createMemoryIniFile();
    aPage.saveInputs(*out);
    out->setActiveSection("material");
    return out->getSectionValues();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLayerAmountQuery([] { return 15; });
    auto ini = createMemoryIniFile();
    ini->setData(toLines(data, size));
    ini->renameFile("/p/current.ini");
    Page page;
    page.logic->loadInputs(*ini);
    if (page.logic->getUsedLayerComponents() != 16)
        __builtin_trap();
    const int used = page.material.getUsedLayers();
    if (used < 0 || used > 15)
        __builtin_trap();
    const TextList first = savedSection(*page.logic);

    // The saved lines as a file of their own, taken whole: writing them
    // key by key cost more than the reader.
    auto reread = createMemoryIniFile();
    TextList file{"[material]"};
    file.insert(file.end(), first.begin(), first.end());
    reread->setData(file);
    reread->renameFile("/p/current.ini");
    Page again;
    again.logic->loadInputsFromFile(*reread);
    if (savedSection(*again.logic) != first)
        __builtin_trap();
    return 0;
}

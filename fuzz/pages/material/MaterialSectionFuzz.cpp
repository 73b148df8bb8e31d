// The material page's reader of section "material" on arbitrary ini text:
// it never fails, every line gets a value, and what the page saves loads
// into another page that would save the same section again.
#include "FuzzInputs.h"
#include "core/params/ParamServices.h"
#include "pages/material/MaterialLogic.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

using namespace lamivex;
using lamivex::fuzz::toLines;

namespace {

// A page handing over into aMaterial; the page a save is read back into
// hands over nothing and needs none.
struct Page {
    std::unique_ptr<TMaterialLogic> logic;
    explicit Page(TMaterialParam* aMaterial)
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
        e.publicMaterial = [aMaterial] { return aMaterial; };
        e.resetPublicValues = [aMaterial] {
            if (aMaterial)
                aMaterial->reset();
        };
        logic = std::make_unique<TMaterialLogic>(std::move(e));
        logic->createGUI();
    }
};

// Whether the active section holds exactly these key lines, in order.
bool holdsLines(const IOrvikIniFile& aIni, const std::vector<TMaterialSectionLine>& aLines)
{
    std::size_t n = 0;
    bool same = true;
    aIni.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        same = same && n < aLines.size() && aKey == *aLines[n].key && aValue == aLines[n].value;
        ++n;
    });
    return same && n == aLines.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLayerAmountQuery([] { return 15; });
    auto ini = createMemoryIniFile();
    ini->setData(toLines(data, size));
    ini->renameFile("/p/current.ini");
    // The page is built once, as the page the save is read back into below;
    // the material it hands over into starts anew with every input.
    static TMaterialParam material{15};
    static Page page(&material);
    material = TMaterialParam{15};
    page.logic->loadInputs(*ini);
    if (page.logic->getUsedLayerComponents() != 16)
        __builtin_trap();
    const int used = material.getUsedLayers();
    if (used < 0 || used > 15)
        __builtin_trap();

    // The saved section loads into a second page that would save the same
    // lines again. That page is built once: a read sets every value the page
    // saves (selection and viscosity stay as built, nothing here changes
    // them), so an earlier input leaves nothing behind, and the comparison
    // below would show a value the read left alone.
    auto saved = createMemoryIniFile();
    saved->renameFile("/p/current.ini");
    page.logic->saveInputs(*saved);
    saved->setActiveSection("material");
    static Page again(nullptr);
    again.logic->loadInputsFromFile(*saved);
    saved->setActiveSection("material");
    if (!holdsLines(*saved, again.logic->sectionLines()))
        __builtin_trap();
    return 0;
}

// A whole project file from arbitrary ini text, loaded into every section
// class and written back.
#include "FuzzInputs.h"
#include "core/base/NumberText.h"
#include "persistence/QVProject.h"
#include "persistence/RecentProjects.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>

using namespace lamivex;

// No result is compared here: a run fails only by crashing or by letting an exception escape. Four
// sections are read straight from the ini, while the materials and graph display settings go
// through the project's handler. The handler is given the same ini object the input was parsed
// into, so the saves run against whatever keys that text left there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = createMemoryIniFile();
    ini->setData(fuzz::toLines(data, size));

    TQVIniProject project(15, nullptr);
    // loadFromIni is given no section name, so the active section has to be switched before each
    // of these calls.
    ini->setActiveSection("general");
    project.getGeneralData()->loadFromIni(*ini);
    ini->setActiveSection("calculation");
    project.getcalcPageInputs()->loadFromIni(*ini);
    ini->setActiveSection("indenter");
    project.getLoadPageInputs()->loadFromIni(*ini);
    ini->setActiveSection("profiling");
    project.getEmodProfileInputs()->loadFromIni(*ini);
    TQVIniProjectHandler& handler = *static_cast<TQVIniProject&>(project).getIniFileHandler();
    handler.setFile(ini);
    try {
        // Only ConvertError is tolerated. After one, the run goes on, and the saves below work
        // with whatever the material inputs hold by then.
        handler.loadMaterialParameters(*project.getMaterialPageInputs(), nullptr, 15);
    } catch (const ConvertError&) {
        // a modulus that is no number: reported by the project loader
    }
    handler.loadLineGraphDisplaySettings(*project.getLineGraphDisplayOptions());
    TRecentProjects recent;
    recent.loadFromIni(*ini, 8);

    project.getcalcPageInputs()->setData();
    project.getLoadPageInputs()->setData();
    project.getMaterialPageInputs()->setData();
    project.getEmodProfileInputs()->setData();
    handler.saveCalcPageInputs(*project.getcalcPageInputs());
    handler.saveLoadPageInputs(*project.getLoadPageInputs(), nullptr);
    // Both values of the flag run, the second on top of what the first wrote.
    handler.saveMaterialParameters(*project.getMaterialPageInputs(), false);
    handler.saveMaterialParameters(*project.getMaterialPageInputs(), true);
    handler.saveLineGraphDisplaySettings(*project.getLineGraphDisplayOptions());
    handler.saveEmodProfileInputs(*project.getEmodProfileInputs());
    recent.save2ini(*ini);
    return 0;
}

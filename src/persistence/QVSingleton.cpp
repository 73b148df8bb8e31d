/*
 * Hands out program and project settings through a settings object passed in at construction, and
 * supplies the basic versions that return null-object settings. The 3D page defaults to a null
 * object in the same way.
 */
#include "persistence/QVSingleton.h"

#include "persistence/NullSettings.h"

namespace lamivex {

std::shared_ptr<IProgramSettings> TSettingsSingleTonBasic::getProgramSettings()
{
    // Each call makes a new object, so callers do not share one.
    return std::make_shared<TNullProgramSettings>();
}

std::shared_ptr<IProjectSettings> TSettingsSingleTonBasic::getProjectSettings()
{
    return std::make_shared<TNullProjectSettings>();
}

TAbstractQVSingleton::TAbstractQVSingleton(const TInitSingleTon& aInit,
                                           std::shared_ptr<TSettingsSingleTonBasic> aSettings,
                                           const std::string& /*aVersionName*/)
    : fMessageDialog(aInit.getMessageDialog()), fSettingsSingleTon(std::move(aSettings))
{
}

std::shared_ptr<IProgramSettings> TAbstractQVSingleton::getProgramSettings()
{
    // Without a settings object the result is a null pointer, not a null-object, so callers must
    // test it.
    return fSettingsSingleTon ? fSettingsSingleTon->getProgramSettings() : nullptr;
}

std::shared_ptr<IProjectSettings> TAbstractQVSingleton::getProjectSettings()
{
    return fSettingsSingleTon ? fSettingsSingleTon->getProjectSettings() : nullptr;
}

bool TAbstractQVSingleton::noSettings()
{
    return fSettingsSingleTon ? fSettingsSingleTon->noSettings() : true;
}

std::shared_ptr<IGraph3DAccess> TAbstractQVSingleton::getNew3DPage()
{
    return createNullGraph3DAccess();
}

void TAbstractQVSingleton::unloadDLLs()
{
    // The call is virtual, so an override decides which page is unloaded; it must not return null.
    getNew3DPage()->unloadDLL();
}

} // namespace lamivex

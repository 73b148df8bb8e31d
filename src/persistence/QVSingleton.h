#pragma once
// The program-wide set of objects the application holds: the recent
// projects, the message dialog and the settings singleton.

#include "persistence/RecentProjects.h"
#include "persistence/SettingsInterfaces.h"

#include <memory>
#include <string>

namespace lamivex {

// Carries the message dialog into the singleton set at start-up.
class TInitSingleTon {
public:
    explicit TInitSingleTon(std::shared_ptr<IMessageDialog> aMessageDialog)
        : fMessageDialog(std::move(aMessageDialog))
    {
    }
    std::shared_ptr<IMessageDialog> getMessageDialog() const { return fMessageDialog; }

private:
    std::shared_ptr<IMessageDialog> fMessageDialog;
};

// Hands out null program and project settings; the standard settings
// singleton of the shell overrides all of it.
class TSettingsSingleTonBasic {
public:
    TSettingsSingleTonBasic() = default;
    virtual ~TSettingsSingleTonBasic() = default;
    // Derived classes call both after construction.
    virtual void createProgramSettings() {}
    virtual void createProjectSettings() {}
    virtual std::shared_ptr<IProgramSettings> getProgramSettings();
    virtual std::shared_ptr<IProjectSettings> getProjectSettings();
    virtual bool noSettings() { return true; }
};

class TAbstractQVSingleton {
public:
    TAbstractQVSingleton(const TInitSingleTon& aInit, std::shared_ptr<TSettingsSingleTonBasic> aSettings,
                         const std::string& aVersionName);
    virtual ~TAbstractQVSingleton() = default;

    TRecentProjects& getRecentProjects() { return fRecentProjects; }
    std::shared_ptr<IMessageDialog> getMessageDialog() const { return fMessageDialog; }
    std::shared_ptr<IProgramSettings> getProgramSettings();
    std::shared_ptr<IProjectSettings> getProjectSettings();
    bool noSettings();
    bool noMaterialProperties() const { return true; }
    virtual std::shared_ptr<IGraph3DAccess> getNew3DPage();
    void unloadDLLs();

private:
    TRecentProjects fRecentProjects;
    std::shared_ptr<IMessageDialog> fMessageDialog;
    std::shared_ptr<TSettingsSingleTonBasic> fSettingsSingleTon;
};

} // namespace lamivex

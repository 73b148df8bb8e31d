#pragma once
// The "&Project" menu of the module windows: its items in order, the one
// rule that enables the project entries of the main window and of every
// module window, the commands (the main window's project commands) and the
// "Load recent project" submenus, refilled after every load.

#include "app/modules/ModuleInterfaces.h"
#include "app/startup/ModuleBaseForm.h"

#include <functional>

namespace lamivex {

enum TModuleProjectMenuItem : int {
    kModuleMenuNewProject = 0,
    kModuleMenuLoadProject,
    kModuleMenuLoadRecentProject,
    kModuleMenuLoadPersonalProject,
    kModuleMenuSaveProject,
    kModuleMenuSaveProjectAs,
    kModuleMenuSeparator,
    kModuleMenuCloseModule,
    kModuleMenuItemCount
};
const char* moduleProjectMenuCaption(TModuleProjectMenuItem aItem);

// What the enabling depends on; the main window states it once its menus
// are set up. Until then project files can be loaded.
struct TProjectMenuFacts {
    bool projectManagement = true;
    // The examples' list exists, so personal projects can be chosen.
    bool personalProjects = false;
    // This edition writes no project files.
    bool projectFilesWritten = false;
};
void setProjectMenuFacts(const TProjectMenuFacts& aFacts);
const TProjectMenuFacts& getProjectMenuFacts();
bool isProjectMenuItemEnabled(TModuleProjectMenuItem aItem, const TProjectMenuFacts& aFacts);
inline bool isProjectMenuItemEnabled(TModuleProjectMenuItem aItem)
{
    return isProjectMenuItemEnabled(aItem, getProjectMenuFacts());
}

// Runs an enabled item through the main window's project commands; "Close
// module" runs aCloseModule.
void runModuleProjectMenuItem(TModuleProjectMenuItem aItem, const std::function<void()>& aCloseModule);

// Fills aMenu with the recent projects; a click closes the module
// (aCloseModule, may be empty) and loads the project.
void fillRecentProjectsMenu(IRecentProjectsMenu& aMenu, const IModuleOpenerPtr& aOpener,
                            const std::function<void()>& aCloseModule);

// The module windows' submenus, refilled by refillModuleRecentMenus, which
// the main window calls after every load. A menu is filled when added.
void addModuleRecentMenu(IRecentProjectsMenu* aMenu, std::function<void()> aCloseModule);
void removeModuleRecentMenu(IRecentProjectsMenu* aMenu);
void refillModuleRecentMenus(const IModuleOpenerPtr& aOpener);

} // namespace lamivex

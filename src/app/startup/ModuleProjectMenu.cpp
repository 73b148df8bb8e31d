/*
 * Holds the project menu rules that the main window and the module windows share. The enabling
 * facts, the registered recent-project submenus and the last module opener sit in one state object
 * that the program context hands out. A command passes the same enabling rule again before it
 * reaches the main window. Submenus are filled when they register and again on each refill, so a
 * submenu added between two loads gets the opener stored by the latest refill.
 */
#include "app/startup/ModuleProjectMenu.h"

#include "app/modules/ModuleUsage.h"
#include "app/project/ProjectLoadRoute.h"
#include "app/startup/MainWindowLogic.h"
#include "core/base/ProgramContext.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/RecentProjects.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace lamivex {

namespace {

struct TModuleRecentMenu {
    // Not owned. Refilling dereferences it, so a menu has to be removed here before it is
    // destroyed.
    IRecentProjectsMenu* menu;
    std::function<void()> closeModule;
};

struct TModuleMenusState {
    TProjectMenuFacts facts;
    std::vector<TModuleRecentMenu> recentMenus;
    // Kept from the last refill for menus that are added later; default-constructed until the
    // first refill.
    IModuleOpenerPtr opener;
};

TModuleMenusState& state()
{
    return programContext().state<TModuleMenusState>();
}

} // namespace

const char* moduleProjectMenuCaption(TModuleProjectMenuItem aItem)
{
    static constexpr std::array<const char*, kModuleMenuItemCount> kCaptions = {
        "New project",
        "Load project",
        "Load recent project",
        "Load personal project",
        "Save project",
        "Save project as",
        "-",
        "Close module",
    };
    // The enum is a plain int, so a value outside 0..7, kModuleMenuItemCount included, is answered
    // with an empty caption instead of an array overrun.
    return aItem >= 0 && aItem < kModuleMenuItemCount ? kCaptions[static_cast<std::size_t>(aItem)] : "";
}

void setProjectMenuFacts(const TProjectMenuFacts& aFacts)
{
    state().facts = aFacts;
}

const TProjectMenuFacts& getProjectMenuFacts()
{
    // A reference to the live state: a later setProjectMenuFacts changes what a holder of it sees.
    return state().facts;
}

bool isProjectMenuItemEnabled(TModuleProjectMenuItem aItem, const TProjectMenuFacts& aFacts)
{
    // With the default facts, loading, recent projects and closing are enabled, while new, save
    // and personal projects are not. The separator ends in the default branch and can never run.
    switch (aItem) {
    case kModuleMenuNewProject:
    case kModuleMenuSaveProject:
    case kModuleMenuSaveProjectAs:
        return aFacts.projectManagement && aFacts.projectFilesWritten;
    case kModuleMenuLoadProject:
    case kModuleMenuLoadRecentProject:
        return aFacts.projectManagement;
    case kModuleMenuLoadPersonalProject:
        return aFacts.projectManagement && aFacts.personalProjects;
    case kModuleMenuCloseModule:
        return true;
    default:
        return false;
    }
}

void runModuleProjectMenuItem(TModuleProjectMenuItem aItem, const std::function<void()>& aCloseModule)
{
    if (!isProjectMenuItemEnabled(aItem))
        return;
    // Handled before the main window is looked up, so closing works without one.
    if (aItem == kModuleMenuCloseModule) {
        if (aCloseModule)
            aCloseModule();
        return;
    }
    const IQVStandardModulePtr standard = getStandardModule();
    auto* window = dynamic_cast<TStartFormular*>(standard.get());
    if (!window)
        return;
    switch (aItem) {
    case kModuleMenuNewProject:
        window->MenuNewProjectClick(nullptr);
        break;
    case kModuleMenuLoadProject:
        window->MenuLoadProjectClick(nullptr);
        break;
    case kModuleMenuLoadPersonalProject:
        window->loadPersonalProject(false);
        break;
    case kModuleMenuSaveProject:
        window->MenuSaveProjectClick();
        break;
    case kModuleMenuSaveProjectAs:
        window->MenuSaveProjectAsClick();
        break;
    // "Load recent project" arrives here although it can be enabled: its submenu entries do the
    // loading.
    default:
        break;
    }
}

void fillRecentProjectsMenu(IRecentProjectsMenu& aMenu, const IModuleOpenerPtr& aOpener,
                            const std::function<void()>& aCloseModule)
{
    // Cleared before the list is looked up, so no old entries stay when there is none.
    aMenu.clearAndEnable();
    TRecentProjects* recent = getRecentProjects();
    if (!recent)
        return;
    for (const std::string& name : recent->getProjects()) {
        // Captured by value: the click comes after this function has returned, and aCloseModule
        // may refer to an entry of recentMenus that is gone by then.
        aMenu.addProjectItem(name, [name, aOpener, aCloseModule] {
            if (aCloseModule)
                aCloseModule();
            runProjectLoadRoute(name, aOpener, true);
        });
    }
}

void addModuleRecentMenu(IRecentProjectsMenu* aMenu, std::function<void()> aCloseModule)
{
    if (!aMenu)
        return;
    // Adding a menu again replaces its entry, so no menu is listed twice.
    removeModuleRecentMenu(aMenu);
    state().recentMenus.push_back({aMenu, std::move(aCloseModule)});
    // Takes the stored callback, since the parameter has been moved from.
    fillRecentProjectsMenu(*aMenu, state().opener, state().recentMenus.back().closeModule);
}

void removeModuleRecentMenu(IRecentProjectsMenu* aMenu)
{
    auto& menus = state().recentMenus;
    menus.erase(std::remove_if(menus.begin(), menus.end(),
                               [aMenu](const TModuleRecentMenu& m) { return m.menu == aMenu; }),
                menus.end());
}

void refillModuleRecentMenus(const IModuleOpenerPtr& aOpener)
{
    state().opener = aOpener;
    // A click may load a project, which refills the list: walk a copy.
    const std::vector<TModuleRecentMenu> menus = state().recentMenus;
    for (const TModuleRecentMenu& m : menus)
        fillRecentProjectsMenu(*m.menu, aOpener, m.closeModule);
}

} // namespace lamivex

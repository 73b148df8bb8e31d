#pragma once
// The module windows' "&Project" menu on a menu bar: the items of the
// module project menu, enabled by the rule the main window follows each
// time the menu opens, and the "Load recent project" submenu, refilled
// after every load. The recent submenu's Qt form serves the main window too.

#include "app/startup/ModuleProjectMenu.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenuBar;

namespace lamivex {

// A "Load recent project" submenu: one item per project, caption and hint
// the file name.
class TRecentProjectsMenuQt : public IRecentProjectsMenu {
public:
    explicit TRecentProjectsMenuQt(QMenu* aMenu) : fMenu(aMenu) {}
    void clearAndEnable() override;
    void addProjectItem(const std::string& aFileName, std::function<void()> aAction) override;

private:
    QPointer<QMenu> fMenu;
};

class TModuleProjectMenuQt : public QObject {
public:
    // aCloseModule runs for "Close module" and before a recent project
    // loads. The menu lives with the bar.
    TModuleProjectMenuQt(QMenuBar* aBar, std::function<void()> aCloseModule);
    ~TModuleProjectMenuQt() override;

    QMenu* menu() const { return fMenu; }
    QMenu* recentMenu() const { return fRecent; }
    QAction* action(TModuleProjectMenuItem aItem) const;
    void updateEnabled();

private:
    QMenu* fMenu = nullptr;
    QMenu* fRecent = nullptr;
    std::array<QAction*, kModuleMenuItemCount> fActions{};
    std::unique_ptr<TRecentProjectsMenuQt> fRecentAdapter;
};

} // namespace lamivex

/*
 * Walks the item enum from zero, so its numeric order becomes the menu's order, and keeps one
 * action per item for lookup and enabling. The recent submenu is filled from outside through an
 * adapter, which the constructor hands over and the destructor takes back. Enabling is worked out
 * once at construction and again on each opening.
 */
#include "app/startup/qt/ModuleProjectMenuQt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace lamivex {

void TRecentProjectsMenuQt::clearAndEnable()
{
    // The QPointer turns null when Qt deletes the submenu, so a late refill does nothing.
    if (!fMenu)
        return;
    fMenu->clear();
    fMenu->menuAction()->setEnabled(true);
}

void TRecentProjectsMenuQt::addProjectItem(const std::string& aFileName, std::function<void()> aAction)
{
    if (!fMenu)
        return;
    QAction* a = fMenu->addAction(QString::fromStdString(aFileName));
    a->setToolTip(a->text());
    a->setStatusTip(a->text());
    // With fMenu as context, the connection ends with the menu.
    QObject::connect(a, &QAction::triggered, fMenu, [aAction] { aAction(); });
}

TModuleProjectMenuQt::TModuleProjectMenuQt(QMenuBar* aBar, std::function<void()> aCloseModule) : QObject(aBar)
{
    fMenu = aBar->addMenu("&Project");
    fMenu->setObjectName("ModuleProjectMenu");
    for (int i = 0; i < kModuleMenuItemCount; ++i) {
        const auto item = static_cast<TModuleProjectMenuItem>(i);
        QAction* action = nullptr;
        if (item == kModuleMenuSeparator) {
            action = fMenu->addSeparator();
        } else if (item == kModuleMenuLoadRecentProject) {
            fRecent = fMenu->addMenu(moduleProjectMenuCaption(item));
            fRecent->setObjectName("ModuleRecentProjectMenu");
            action = fRecent->menuAction();
        } else {
            action = fMenu->addAction(moduleProjectMenuCaption(item));
            connect(action, &QAction::triggered, this,
                    [item, aCloseModule] { runModuleProjectMenuItem(item, aCloseModule); });
        }
        fActions[static_cast<std::size_t>(i)] = action;
    }
    // The facts may change after the window was made.
    connect(fMenu, &QMenu::aboutToShow, this, [this] { updateEnabled(); });
    fRecentAdapter = std::make_unique<TRecentProjectsMenuQt>(fRecent);
    // The callback may be moved only here, after the loop's lambdas have taken their copies.
    addModuleRecentMenu(fRecentAdapter.get(), std::move(aCloseModule));
    updateEnabled();
}

TModuleProjectMenuQt::~TModuleProjectMenuQt()
{
    // Members are destroyed after this body, so the adapter still exists during the call.
    removeModuleRecentMenu(fRecentAdapter.get());
}

QAction* TModuleProjectMenuQt::action(TModuleProjectMenuItem aItem) const
{
    return aItem >= 0 && aItem < kModuleMenuItemCount ? fActions[static_cast<std::size_t>(aItem)] : nullptr;
}

void TModuleProjectMenuQt::updateEnabled()
{
    // Null entries and separators are skipped.
    for (int i = 0; i < kModuleMenuItemCount; ++i)
        if (QAction* a = fActions[static_cast<std::size_t>(i)]; a && !a->isSeparator())
            a->setEnabled(isProjectMenuItemEnabled(static_cast<TModuleProjectMenuItem>(i)));
}

} // namespace lamivex

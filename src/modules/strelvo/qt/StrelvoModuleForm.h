#pragma once
// The Strelvo module's window: the "&Project" menu, the six buttons along the
// top and the seven sheets in a page stack that only the buttons switch. It
// shows the module's state and forwards every click to it.

#include "app/startup/qt/ModuleProjectMenuQt.h"
#include "modules/strelvo/StrelvoModule.h"

#include <QWidget>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace lamivex {

class TStrelvoModuleForm : public QWidget, public IStrelvoModuleView {
    Q_OBJECT
public:
    explicit TStrelvoModuleForm(TstrelvoModuleBasic& aModule, QWidget* aParent = nullptr);
    ~TStrelvoModuleForm() override;

    // The sheet a page is placed on; the sheet owns what is put there.
    QWidget* sheet(TStrelvoSheet aSheet) const { return fSheets[static_cast<std::size_t>(aSheet)]; }
    void placeOnSheet(TStrelvoSheet aSheet, QWidget* aPage);
    QPushButton* button(TStrelvoButtonId aId) const { return fButtons[static_cast<std::size_t>(aId)]; }
    QStackedWidget* pages() const { return fPages; }
    QMenu* projectMenu() const { return fProjectMenu->menu(); }
    QAction* projectMenuAction(TStrelvoProjectMenuItem aItem) const
    {
        return fProjectMenu->action(static_cast<TModuleProjectMenuItem>(aItem));
    }

    void moduleChanged() override;
    void showModuleWindow() override;
    // Widens the window to its widest page once, within the screen.
    void fitToPages();
    void hideModuleWindow() override;

protected:
    // Closing the window is closing the module.
    void closeEvent(QCloseEvent* aEvent) override;

private:
    TstrelvoModuleBasic& fModule;
    QMenuBar* fMenuBar = nullptr;
    TModuleProjectMenuQt* fProjectMenu = nullptr;
    std::array<QPushButton*, kStrelvoButtonCount> fButtons{};
    QStackedWidget* fPages = nullptr;
    std::array<QWidget*, kStrelvoSheetCount> fSheets{};
    bool fHiding = false;
    bool fFittedToPages = false;
};

} // namespace lamivex

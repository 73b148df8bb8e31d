#pragma once
// Qt adapters behind the GUI-neutral control interfaces. Each holds a
// guarded reference to the widget it wraps and never owns it: the widget
// belongs to its form. An adapter whose widget is gone answers 0 and
// ignores calls.

#include "app/widgets/NativeControls.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace lamivex {

class TNativeWinControlQt : public virtual INativeWinControl {
public:
    explicit TNativeWinControlQt(QWidget* aWidget) : fWinControl(aWidget) {}
    TNativeComponent getComponent() override { return fWinControl.data(); }
    void setVisibility(bool aVis) override;
    int getWidth() override { return fWinControl ? fWinControl->width() : 0; }
    int getHeight() override { return fWinControl ? fWinControl->height() : 0; }
    // A fixed height, which layouts keep.
    void setHeight(int aHeight) override;

protected:
    QPointer<QWidget> fWinControl;
};

class TNativeButtonQt : public TNativeWinControlQt, public INativeButton {
public:
    explicit TNativeButtonQt(QAbstractButton* aButton) : TNativeWinControlQt(aButton), fButton(aButton) {}
    void setFoldStyle() override { setBold(true); }
    void setStandardStyle() override { setBold(false); }
    void setEnabled(bool aValue) override;
    void clickButton() override;
    bool isEnabled() override { return fButton && fButton->isEnabled(); }

private:
    void setBold(bool aBold);
    QPointer<QAbstractButton> fButton;
};

// A page control whose pages may hide their tabs; with every tab hidden the
// tab bar disappears.
class TNativePageControlQt : public TNativeWinControlQt, public INativePageControl {
public:
    explicit TNativePageControlQt(QTabWidget* aPageControl)
        : TNativeWinControlQt(aPageControl), fPageControl(aPageControl)
    {
    }
    int getActivePageIndex() override { return fPageControl ? fPageControl->currentIndex() : -1; }
    void setActivePageIndex(int aIndex) override;
    void setActivePage(INativeTabSheet& aPage) override;
    // Margins of 3 around the page control when set.
    void setUseMarginAlign(bool aUse) override;
    void align2Client() override;
    INativeTabSheetPtr addNewTab() override;

private:
    QPointer<QTabWidget> fPageControl;
};

class TNativePanelQt : public INativePanel {
public:
    explicit TNativePanelQt(QWidget* aPanel) : fPanel(aPanel) {}
    void setLeft(int aValue) override;
    void setTop(int aValue) override;
    void setWidth(int aValue) override;
    void setHeight(int aValue) override;
    // Moves the panel onto aParent (a QWidget*) and shows it there.
    void setParent(TNativeComponent aParent) override;
    void align2Client() override;
    void updatePanel() override;
    void setVisibility(bool aVis) override;
    TNativeComponent getComponent() override { return fPanel.data(); }

private:
    QPointer<QWidget> fPanel;
};

// A page of a tab widget.
class TNativeTabSheetQt : public INativeTabSheet {
public:
    TNativeTabSheetQt(QWidget* aTab, QTabWidget* aPageControl) : fTab(aTab), fPageControl(aPageControl) {}
    TNativeTabSheetQt(QWidget* aTab, QStackedWidget* aPageControl) : fTab(aTab), fPageControl(aPageControl) {}
    TNativeComponent getComponent() override { return fTab.data(); }
    int getWidth() override { return fTab ? fTab->width() : 0; }
    int getHeight() override { return fTab ? fTab->height() : 0; }
    int getPageIndex() override;

private:
    QPointer<QWidget> fTab;
    QPointer<QWidget> fPageControl;
};

// Any widget used as a tab sheet; its page index is always 0.
class TNativeTabSheetFromWidget : public INativeTabSheet {
public:
    explicit TNativeTabSheetFromWidget(QWidget* aTab) : fTab(aTab) {}
    TNativeComponent getComponent() override { return fTab.data(); }
    int getWidth() override { return fTab ? fTab->width() : 0; }
    int getHeight() override { return fTab ? fTab->height() : 0; }
    int getPageIndex() override { return 0; }

private:
    QPointer<QWidget> fTab;
};

// An open or save dialog (Qt's own dialog, not the platform's). In test
// mode and in an automatic run selectFiles answers false without showing.
// The adapter owns its dialog and deletes it with itself, also when the
// dialog has a parent (it is then placed over that window). A name typed
// without extension takes the extension of the file kind chosen in the
// dialog.
class TFileDialogQt : public INativeOpenDialog {
public:
    explicit TFileDialogQt(QFileDialog* aDialog) : fDialog(aDialog) {}
    static std::shared_ptr<TFileDialogQt> create(QWidget* aParent, QFileDialog::AcceptMode aMode);
    ~TFileDialogQt() override;

    bool selectFiles() override;
    std::vector<std::string> getSelectedFileNames() override;
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aDefaultExt) override;
    void setTitle(const std::string& aTitle) override;
    void setFilterIndex(int aIndex) override;
    void setInitialDir(const std::string& aDir) override;
    // Several existing files, or one.
    void allowMultiSelection(bool aValue) override;
    // File kinds in Qt's form ("PNG (*.png);;JPG (*.jpg)"); the first is
    // the default kind.
    void setNameFilters(const QString& aFilters);
    QFileDialog* dialog() { return fDialog.data(); }

private:
    QPointer<QFileDialog> fDialog;
};

// The extension (without point) of a Qt file kind's first pattern:
// "PNG (*.png)" gives "png"; none for "all files (*)".
QString fileKindSuffix(const QString& aNameFilter);
// From now on the dialog's default suffix is that of the file kind chosen
// in it (aFallback for a kind without extension).
void followChosenFileKind(QFileDialog* aDialog, const QString& aFallback = QString());

// A save dialog over aParent that deletes itself when closed; the caller
// connects fileSelected and opens it.
QFileDialog* createSaveFileDialog(QWidget* aParent, const QString& aTitle, const QString& aDir,
                                  const QString& aFilters);

// Asks for a file name to save to with the program's file dialog (modal),
// opened in the folder aDir (or offering the file name aDir); empty when
// cancelled, and in test mode or an automatic run.
QString askSaveFileName(QWidget* aParent, const QString& aTitle, const QString& aDir,
                        const QString& aFilters);

} // namespace lamivex

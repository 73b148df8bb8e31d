#pragma once
// The shell's widget kit (app/widgets, with app/widgets/qt): the logic of
// the controls every form uses: GUI-neutral control handles, file filters,
// number and unit edits, progress, message dialogs and the small GUI
// helpers. It may use the shell services. Its qt/ part is the first of the
// qt storey: every other qt/ folder builds on it, and it includes no other
// qt/ folder.
//
// GUI-neutral handles of controls. Logic classes, page interfaces and module
// interfaces hand these to each other instead of toolkit widgets: a panel to
// place a page on, a tab sheet a page fills, a page control, a button, a
// canvas, an open or save dialog. The toolkit storey (app/widgets/qt) wraps its
// widgets behind them. An adapter never owns the control it wraps: the
// control belongs to its form, and freeing the adapter leaves it alone.
// Sizes are in pixels; page indices are 0-based.

#include "app/widgets/FileFilter.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The wrapped toolkit object, opaque here; only the toolkit storey looks
// inside (a QWidget* for the controls of app/widgets/qt).
using TNativeComponent = void*;

class INativeWinControl {
public:
    virtual ~INativeWinControl() = default;
    virtual TNativeComponent getComponent() = 0;
    virtual void setVisibility(bool aVis) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void setHeight(int aHeight) = 0;
};
using INativeWinControlPtr = std::shared_ptr<INativeWinControl>;

class INativeButton : public virtual INativeWinControl {
public:
    // Bold caption.
    virtual void setFoldStyle() = 0;
    // Plain caption.
    virtual void setStandardStyle() = 0;
    virtual void setEnabled(bool aValue) = 0;
    // Runs the button's click behaviour as if the user had clicked it.
    virtual void clickButton() = 0;
    virtual bool isEnabled() = 0;
};

class INativeTabSheet {
public:
    virtual ~INativeTabSheet() = default;
    virtual TNativeComponent getComponent() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getPageIndex() = 0;
};
using INativeTabSheetPtr = std::shared_ptr<INativeTabSheet>;

class INativePageControl : public virtual INativeWinControl {
public:
    virtual int getActivePageIndex() = 0;
    virtual void setActivePageIndex(int aIndex) = 0;
    virtual void setActivePage(INativeTabSheet& aPage) = 0;
    virtual void setUseMarginAlign(bool aUse) = 0;
    virtual void align2Client() = 0;
    // A new last page owned by the page control, with its tab hidden.
    virtual INativeTabSheetPtr addNewTab() = 0;
};

class INativePanel {
public:
    virtual ~INativePanel() = default;
    virtual void setLeft(int aValue) = 0;
    virtual void setTop(int aValue) = 0;
    virtual void setWidth(int aValue) = 0;
    virtual void setHeight(int aValue) = 0;
    virtual void setParent(TNativeComponent aParent) = 0;
    // Fills the parent's client area (and follows it when it resizes).
    virtual void align2Client() = 0;
    virtual void updatePanel() = 0;
    virtual void setVisibility(bool aVis) = 0;
    virtual TNativeComponent getComponent() = 0;
    // False for a wrapper around no panel.
    virtual bool hasPanel() { return getComponent() != nullptr; }
};
using INativePanelPtr = std::shared_ptr<INativePanel>;

class INativeCanvas {
public:
    virtual ~INativeCanvas() = default;
    virtual TNativeComponent getComponent() = 0;
};

class INativeGroupBox {
public:
    virtual ~INativeGroupBox() = default;
    virtual TNativeComponent getComponent() = 0;
    virtual void hideGroupBox() = 0;
    virtual void setParent(INativeWinControl* aParent) = 0;
};

// The null group box the formular factory hands out: no component, and
// hiding or placing it does nothing.
class TNativeGroupBox : public INativeGroupBox {
public:
    TNativeComponent getComponent() override { return nullptr; }
    void hideGroupBox() override {}
    void setParent(INativeWinControl*) override {}
};

class INativeFileDialog {
public:
    virtual ~INativeFileDialog() = default;
    // Runs the dialog modally; true when the user confirmed a choice.
    virtual bool selectFiles() = 0;
    // The chosen file names of the last confirmed run (absolute paths).
    virtual std::vector<std::string> getSelectedFileNames() = 0;
    // The file kinds as a filter builder made them, and the default
    // extension with its leading point (".qvp").
    virtual void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aDefaultExt) = 0;
    virtual void setTitle(const std::string& aTitle) = 0;
    // The file kind shown first (0 = the first entry); an index without an
    // entry is ignored.
    virtual void setFilterIndex(int) {}
    // The folder the dialog opens in.
    virtual void setInitialDir(const std::string&) {}
};

class INativeOpenDialog : public virtual INativeFileDialog {
public:
    virtual void allowMultiSelection(bool aValue) = 0;
};

// Whether inputs and optional buttons of a page exist in this edition.
class IDesignControl {
public:
    virtual ~IDesignControl() = default;
    virtual bool enabledInThisEdition(bool aDefault) = 0;
    virtual bool visibleInThisEdition(bool aDefault) = 0;
    virtual bool availableInThisEdition(bool aDefault) = 0;
};

// The viewer edition: every query answers false, so input controls are
// shown disabled and optional buttons stay hidden.
class TDesignControlQVViewer : public IDesignControl {
public:
    bool enabledInThisEdition(bool) override { return false; }
    bool visibleInThisEdition(bool) override { return false; }
    bool availableInThisEdition(bool) override { return false; }
};

std::shared_ptr<IDesignControl> createDesignControl();

// The control whose click ended the previous page; nullptr when the program
// itself moves on. Only compared, never dereferenced.
using TSender = const void*;

using INativeButtonPtr = std::shared_ptr<INativeButton>;

// The page buttons of a module window; any of them may be missing.
struct TFCRecord {
    INativeButtonPtr matButton;
    INativeButtonPtr loadButton;
    INativeButtonPtr efitButton;
    INativeButtonPtr calcButton;
    INativeButtonPtr tembrikButton;
    INativeButtonPtr overviewButton;
    INativeButtonPtr indentCheckButton;
};

// Spin-edit range helpers on plain values (the toolkit's spin boxes keep
// their value in range themselves).
int clampSpinEditValue(int aValue, int aMinValue, int aMaxValue);
bool isSpinEditValueInRange(int aValue, int aMinValue, int aMaxValue);

} // namespace lamivex

#pragma once
// The few GUI-neutral control handles that the module framework and the page
// flows need. The toolkit side implements them; the logic never sees a widget.

#include <memory>

namespace lamivex {

// The control whose click ended the previous page; nullptr when the program
// itself moves on. Only compared, never dereferenced.
using TSender = const void*;

class INativeButton {
public:
    virtual ~INativeButton() = default;
    virtual void setEnabled(bool aEnabled) = 0;
    virtual bool isEnabled() const = 0;
    // The highlighted look of the button of the page being shown.
    virtual void setFoldStyle() = 0;
    virtual void setStandardStyle() = 0;
};
using INativeButtonPtr = std::shared_ptr<INativeButton>;

class INativeTabSheet {
public:
    virtual ~INativeTabSheet() = default;
    virtual int getPageIndex() const = 0;
};
using INativeTabSheetPtr = std::shared_ptr<INativeTabSheet>;

class INativePanel {
public:
    virtual ~INativePanel() = default;
    // False for a wrapper around no panel.
    virtual bool hasPanel() const = 0;
};
using INativePanelPtr = std::shared_ptr<INativePanel>;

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

} // namespace lamivex

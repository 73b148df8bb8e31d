#pragma once
// The base of every page and dialog, and the two-frame forms on which
// modules and pages are placed. A page is never a window of its own inside a
// module: it hands over one panel carrying all its controls (getPagePanel),
// and that panel is moved onto a tab sheet or into a frame, where it fills
// the client area through a layout.

#include "app/widgets/NativeControls.h"

#include <QWidget>

#include <string>
#include <vector>

class QFrame;

namespace lamivex {

class TLamivexForm : public QWidget {
    Q_OBJECT

public:
    explicit TLamivexForm(QWidget* aParent = nullptr);

    // The panel that carries the page's controls; none in the base.
    virtual INativePanelPtr getPagePanel() { return nullptr; }
    virtual void setInitialDirs(const std::string& /*path*/) {}
    virtual void resetBeforeLoad() {}
    // The page panel fills the tab sheet and the sheet's name is kept;
    // nothing happens without a tab sheet or a page panel.
    virtual void assignPageControl(INativeTabSheet* tab);
    virtual void saveData2Project() {}
    virtual void loadDataFromProject() {}
    // The first element; -1 for an empty list.
    virtual int selectPageIndex(const std::vector<int>& aIndexes);
    // The page panel fills the frame; nothing without a frame or a page panel.
    virtual void assign2Frame(INativeWinControl* aFrame);

    // Places the panel inside this form with a margin of 8 on every side.
    void placePanelWithMargin(INativePanel& aPanel);

    std::string getTabName() const { return fTabName; }
    std::string getDebugName() const { return fDebugName; }
    void setDebugName(const std::string& aName) { fDebugName = aName; }

private:
    std::string fDebugName;
    std::string fTabName;
};

// An upper frame and a lower frame (226 high, 4 below the upper one) on one
// panel that fills the form; the panel is the page panel.
class Tqv2FrameForm : public TLamivexForm {
    Q_OBJECT

public:
    explicit Tqv2FrameForm(QWidget* aParent = nullptr);

    INativePanelPtr getPagePanel() override;
    void setLowerFrameHeight(int aHeight);
    // The upper frame becomes a fixed strip of aHeight at the top and the
    // lower frame takes all the room below it.
    void setFixUpperFrameModeAndHeight(int aHeight);
    void assign2LowerFrame(TLamivexForm& aPage);
    void assign2UpperFrame(TLamivexForm& aPage);
    // The lower frame stops showing its parent's background and shows aColor
    // (a 0x00BBGGRR value).
    void setFixLowerFrameColor(std::uint32_t aColor);

    QWidget* panel1() const { return fPanel1; }
    QWidget* upperPanel() const { return fUpperPanel; }
    QWidget* lowerPanel() const { return fLowerPanel; }

protected:
    // The set-up of a derived form once the frames exist; each derived
    // form calls it at the end of its constructor. Does nothing here.
    virtual void initFrameForm() {}

private:
    QWidget* fPanel1;
    QWidget* fUpperPanel;
    QWidget* fLowerPanel;
};

// The two-frame page on which the main window places a module: a 32-pixel
// strip at the top and the module's page control below it.
class TFrameModule : public Tqv2FrameForm {
    Q_OBJECT

public:
    explicit TFrameModule(QWidget* aParent = nullptr);
    void add2UpperFrame(INativeWinControl& aItem);
    void add2LowerFrame(INativeWinControl& aItem);
    void setUpperHeight(int aHeight) { setFixUpperFrameModeAndHeight(aHeight); }

protected:
    void initFrameForm() override { setFixUpperFrameModeAndHeight(32); }
};

} // namespace lamivex

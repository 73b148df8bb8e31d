#pragma once
// Thin wrappers through which a window is assembled from buttons, labels, a
// round-edged panel and a page without touching the toolkit's classes.
// Positions and sizes are doubles rounded to the nearest pixel, halves to
// even; margins and padding are integers. The wrapped controls belong to
// the toolkit owner given at creation; freeing a wrapper leaves them alone.

#include "app/widgets/NativeControls.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IMultiPlatformBase {
public:
    virtual ~IMultiPlatformBase() = default;
    virtual void setLeftTo(double aValue) = 0;
    virtual void setTopTo(double aValue) = 0;
    virtual void setWidthTo(double aValue) = 0;
    virtual void setHeightTo(double aValue) = 0;
    virtual TNativeComponent getBaseControl() = 0;
};

class IMultiPlatformGUIBase : public virtual IMultiPlatformBase {
public:
    virtual void setMarginBounds(int aLeft, int aTop, int aRight, int aBottom) = 0;
    virtual void anchorToBottom() = 0;
    virtual void showControl() = 0;
    virtual void hideControl() = 0;
    virtual void alignToClient() = 0;
};
using IMultiPlatformGUIBasePtr = std::shared_ptr<IMultiPlatformGUIBase>;

class IMultiPlatformButton : public virtual IMultiPlatformGUIBase {
public:
    virtual void setControlText(const std::string& aText) = 0;
    virtual void setClickProc(std::function<void()> aProc) = 0;
};

class IMultiPlatformLabel : public virtual IMultiPlatformGUIBase {
public:
    virtual void setControlText(const std::string& aText) = 0;
    virtual void enableWordWrap() = 0;
};

class IMultiPlatformPanel : public virtual IMultiPlatformGUIBase {
public:
    virtual void applySkinColor() = 0;
};

class IMultiOSFormular : public virtual IMultiPlatformGUIBase {
public:
    virtual void closePageWindow() = 0;
    virtual void openPage() = 0;
    // The modal result; in test mode and in an automatic run the page is
    // not shown and the answer is 2 (cancel).
    virtual int openPageModal() = 0;
    virtual void setControlText(const std::string& aText) = 0;
    virtual void setFormPadding(int aLeft, int aTop, int aRight, int aBottom) = 0;
    virtual void setBorderSingle() = 0;
    virtual void setBorderDialog() = 0;
    virtual void applySkinColor() = 0;
    virtual void setMinimumSize(double aWidth, double aHeight) = 0;
};

} // namespace lamivex

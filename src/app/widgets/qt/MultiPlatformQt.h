/*
 * Declares wrappers that let code written against GUI-neutral interfaces drive a Qt button, label,
 * panel and page window. They share one base class, which reaches the concrete widget through
 * getNativeControl. A page takes no owner or parent, while the other wrappers are built from two
 * existing wrappers, so something like a page has to exist before a button can be placed on it.
 * The widgets are held in QPointer, which turns null once Qt destroys the widget.
 */
#pragma once
// Qt implementations of the multi-platform wrappers.

#include "app/widgets/MultiPlatform.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QDialog;

namespace lamivex {

class TRoundEdgePanel;

// The virtual base lets a wrapper share one IMultiPlatformGUIBase subobject with its control
// interface, provided that interface inherits it virtually too.
class TMultiPlatformGUIBaseComponentQt : public virtual IMultiPlatformGUIBase {
public:
    void setLeftTo(double aValue) override;
    void setTopTo(double aValue) override;
    void setWidthTo(double aValue) override;
    void setHeightTo(double aValue) override;
    TNativeComponent getBaseControl() override { return getNativeControl(); }
    void setMarginBounds(int aLeft, int aTop, int aRight, int aBottom) override;
    void anchorToBottom() override;
    void showControl() override;
    void hideControl() override;
    void alignToClient() override;

protected:
    // Pure here, so it must not be reached, not even through getBaseControl, from this class's
    // constructor or destructor.
    virtual QWidget* getNativeControl() = 0;
};

// Created with aOwner's base control as owner, on aParent's base control.
class TMultiPlatformButtonQt : public TMultiPlatformGUIBaseComponentQt, public IMultiPlatformButton {
public:
    TMultiPlatformButtonQt(IMultiPlatformGUIBase& aOwner, IMultiPlatformGUIBase& aParent);
    void setControlText(const std::string& aText) override;
    void setClickProc(std::function<void()> aProc) override;

protected:
    QWidget* getNativeControl() override;

private:
    QPointer<QPushButton> fButton;
    std::function<void()> fProc;
};

class TMultiPlatformLabelQt : public TMultiPlatformGUIBaseComponentQt, public IMultiPlatformLabel {
public:
    TMultiPlatformLabelQt(IMultiPlatformGUIBase& aOwner, IMultiPlatformGUIBase& aParent);
    void setControlText(const std::string& aText) override;
    void enableWordWrap() override;

protected:
    QWidget* getNativeControl() override;

private:
    QPointer<QLabel> fLabel;
};

// A round-edged panel filling its parent.
class TMultiPlatformPanelQt : public TMultiPlatformGUIBaseComponentQt, public IMultiPlatformPanel {
public:
    TMultiPlatformPanelQt(IMultiPlatformGUIBase& aOwner, IMultiPlatformGUIBase& aParent);
    void applySkinColor() override;
    TRoundEdgePanel* panel() const;

protected:
    QWidget* getNativeControl() override;

private:
    // Kept as a QWidget because TRoundEdgePanel is only forward declared here; panel() has to
    // convert it back to the derived type.
    QPointer<QWidget> fPanel;
};

// A plain top-level page; it lives as long as the wrapper.
class TMultiPlatformPageQt : public TMultiPlatformGUIBaseComponentQt, public IMultiOSFormular {
public:
    TMultiPlatformPageQt();
    ~TMultiPlatformPageQt() override;
    void closePageWindow() override;
    void openPage() override;
    int openPageModal() override;
    void setControlText(const std::string& aText) override;
    void setFormPadding(int aLeft, int aTop, int aRight, int aBottom) override;
    void setBorderSingle() override;
    void setBorderDialog() override;
    void applySkinColor() override;
    void setMinimumSize(double aWidth, double aHeight) override;

protected:
    QWidget* getNativeControl() override;

private:
    QPointer<QDialog> fPage;
};

} // namespace lamivex

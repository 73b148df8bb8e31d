#pragma once
// The frame selector strip: "frame:", a spin box and "of N".

#include "views/results/FrameSelector.h"

#include <QWidget>

class QFrame;
class QLabel;
class QSpinBox;

namespace lamivex {

class TAniFrameSelectForm : public QWidget, public IAniFrameSelector {
public:
    explicit TAniFrameSelectForm(QWidget* aParent = nullptr);

    void setFrameCount(int aCount) override;
    int getSelectedFrame() const override { return fLogic.getSelectedFrame(); }
    void setChangeProc(std::function<void()> aProc) override { fLogic.setChangeProc(std::move(aProc)); }
    // Puts the strip at the top of aParent's layout.
    void initComponent(QWidget* aParent);

    QFrame* panel() const { return fPanel; }
    QSpinBox* frameSpinEdit() const { return fSpin; }
    QLabel* frameLabel() const { return fFrameLabel; }

private:
    TAniFrameSelectLogic fLogic;
    QFrame* fPanel;
    QSpinBox* fSpin;
    QLabel* fFrameLabel;
};

} // namespace lamivex

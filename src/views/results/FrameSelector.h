#pragma once
// The frame selector: the strip on a result view that picks the animation
// frame the view shows, frames counted from 1.

#include <functional>
#include <string>

namespace lamivex {

class IAniFrameSelector {
public:
    virtual ~IAniFrameSelector() = default;
    // Frame 1 of aCount; the strip is enabled only for more than one frame.
    virtual void setFrameCount(int aCount) = 0;
    virtual int getSelectedFrame() const = 0;
    virtual void setChangeProc(std::function<void()> aProc) = 0;
};

// The selector's state, shared by every toolkit's strip.
class TAniFrameSelectLogic : public IAniFrameSelector {
public:
    void setFrameCount(int aCount) override;
    int getSelectedFrame() const override { return fValue; }
    void setChangeProc(std::function<void()> aProc) override { fChangeProc = std::move(aProc); }
    // A frame typed or spun; the owner is told only of a frame in range.
    void frameEntered(int aFrame);

    int getMaximum() const { return fMaximum; }
    bool isEnabled() const { return fMaximum > 1; }
    std::string getCountCaption() const { return "of " + std::to_string(fMaximum); }

private:
    int fValue = 1;
    int fMaximum = 100;
    std::function<void()> fChangeProc;
};

} // namespace lamivex

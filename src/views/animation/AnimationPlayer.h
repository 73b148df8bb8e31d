#pragma once
// The player of the animation panel: the shown step, the play direction,
// endless loop and change of direction, and the timer that steps it. The
// panel's form shows this state; the tests drive it by calling tick().
//
// Frames run 1 ... size; frame f is step size - f of the views and list
// item f - 1. Playing forward lowers the step.

#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IAniTimer {
public:
    virtual ~IAniTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setInterval(int aMilliseconds) = 0;
    virtual int interval() const = 0;
};
using IAniTimerPtr = std::shared_ptr<IAniTimer>;

// A timer that only records its state (tests, and panels without a toolkit).
class TManualAniTimer : public IAniTimer {
public:
    void start() override { fActive = true; }
    void stop() override { fActive = false; }
    bool isActive() const override { return fActive; }
    void setInterval(int aMilliseconds) override { fInterval = aMilliseconds; }
    int interval() const override { return fInterval; }

private:
    bool fActive = false;
    int fInterval = 2000;
};

enum class TPlayerPicture { forwardn, backwardn, pausen, stopn, stopi, endlessactiven, endlessinactiven };

inline constexpr int kAniTimerStartInterval = 2000;

// The timer interval of a speed bar position (0 ... 20): 510 - 25 x position ms.
int aniIntervalForSpeed(int aPosition);

class TAnimationPlayer {
public:
    explicit TAnimationPlayer(IAniTimerPtr aTimer = nullptr);

    // A list of aSize steps; shows frame 1.
    void initList(int aSize);
    bool hasList() const { return fHasList; }
    int size() const { return fSize; }
    // Player buttons, frame field, direction box and speed bar are usable.
    bool playerEnabled() const { return !fHasList || fSize >= 2; }

    int step() const { return fAnimation; }
    void setStep(int aStep) { fAnimation = aStep; }
    // The frame the frame field shows: size - step with a list, else its own value.
    int frame() const { return fHasList ? fSize - fAnimation : fFrameValue; }
    int frameMaximum() const { return fHasList ? fSize : 100; }
    // Writes a frame into the frame field (kept within 1 ... maximum) and shows it.
    void setFrame(int aFrame);
    // The user typed aFrame; a frame outside 1 ... maximum is ignored (false).
    bool frameEdited(int aFrame);

    void forwardClick();
    void backwardClick();
    void stopClick();
    void endlessClick();
    void setChangeDirection(bool aChecked);
    void setSpeedPosition(int aPosition);
    // One timer event: one step in the play direction.
    void tick();
    // Closing or hiding the panel: timer off, frame kept.
    void stopTimer();

    bool isPlaying() const { return fTimer->isActive(); }
    bool isBackward() const { return fBackward; }
    bool isEndless() const { return fEndless; }
    bool isChangeDirection() const { return fChangeDirection; }
    int interval() const { return fTimer->interval(); }

    TPlayerPicture forwardPicture() const { return fForward; }
    TPlayerPicture backwardPicture() const { return fBackwardPic; }
    TPlayerPicture stopPicture() const { return isPlaying() ? TPlayerPicture::stopn : TPlayerPicture::stopi; }
    TPlayerPicture endlessPicture() const
    {
        return fEndless ? TPlayerPicture::endlessactiven : TPlayerPicture::endlessinactiven;
    }

    // Runs after every change of the shown step (values and views).
    void setStepShownHandler(std::function<void()> aHandler) { fStepShown = std::move(aHandler); }
    // Runs after every change of the player state (buttons, frame field).
    void setStateHandler(std::function<void()> aHandler) { fState = std::move(aHandler); }

private:
    void stopPlaying();
    void stateChanged();
    void stepShown();

    IAniTimerPtr fTimer;
    bool fHasList = false;
    int fSize = 0;
    int fAnimation = 0;
    int fFrameValue = 1;
    bool fBackward = false;
    bool fEndless = false;
    bool fChangeDirection = false;
    TPlayerPicture fForward = TPlayerPicture::forwardn;
    TPlayerPicture fBackwardPic = TPlayerPicture::backwardn;
    std::function<void()> fStepShown;
    std::function<void()> fState;
};

// The display settings of the panel, section "anipanel".
struct TAniPanelDisplay {
    bool show2D = true;
    bool show3D = false;
    bool show3DTwoSide = false;
    bool show3DThreeSide = false;
    bool showIndenter = false;
    bool changeDirection = false;
    std::string scaleX = "1", scaleY = "1", scaleZ = "1";
    bool operator==(const TAniPanelDisplay&) const = default;
};

// Reads the section without asking whether it exists (missing keys give
// the defaults); "show3DThreeSide" is not read.
TAniPanelDisplay readAniPanelDisplay(IOrvikIniFile& aIni);
void writeAniPanelDisplay(IOrvikIniFile& aIni, const TAniPanelDisplay& aDisplay);

// A scale text as a factor: 1 when it is empty or no number.
double scaleFactorOfText(const std::string& aText);

} // namespace lamivex

/*
 * Moves through a list of steps on timer events and tells the form about it through two optional
 * handlers, one for the controls and one for the shown step. The step counts down while the frame
 * number rises, so in a list of five, frame 2 is step 3. initList has to supply the size before
 * tick can move anything. The buttons set the direction and switch the timer, while tick decides
 * what happens at either end of the list.
 */
#include "views/animation/AnimationPlayer.h"

#include "core/base/NumberText.h"

#include <algorithm>

namespace lamivex {

// Clamping keeps the interval between 510 ms and 10 ms (510 - 25 * 20), so it cannot reach zero or
// go negative.
int aniIntervalForSpeed(int aPosition)
{
    return 510 - 25 * std::clamp(aPosition, 0, 20);
}

// A missing timer is replaced by a manual one, so fTimer is not null and the other methods use it
// unchecked.
TAnimationPlayer::TAnimationPlayer(IAniTimerPtr aTimer)
    : fTimer(aTimer ? std::move(aTimer) : std::make_shared<TManualAniTimer>())
{
    fTimer->setInterval(kAniTimerStartInterval);
}

// A negative size counts as empty, which leaves the step at -1. Only the state handler runs here,
// not the one for the shown step.
void TAnimationPlayer::initList(int aSize)
{
    fHasList = true;
    fSize = std::max(aSize, 0);
    fAnimation = fSize - 1;
    fFrameValue = std::clamp(fFrameValue, 1, std::max(fSize, 1));
    stateChanged();
}

void TAnimationPlayer::setFrame(int aFrame)
{
    // The inner max keeps the upper bound at 1 or more for an empty list; std::clamp is undefined
    // when the bounds cross.
    fFrameValue = std::clamp(aFrame, 1, std::max(frameMaximum(), 1));
    if (fHasList)
        fAnimation = fSize - fFrameValue;
    stateChanged();
    stepShown();
}

// Refuses a value out of range where setFrame would clamp it, and runs only the step handler, not
// the state handler.
bool TAnimationPlayer::frameEdited(int aFrame)
{
    if (aFrame < 1 || aFrame > frameMaximum())
        return false;
    fFrameValue = aFrame;
    if (fHasList)
        fAnimation = fSize - aFrame;
    stepShown();
    return true;
}

// Pauses only when already playing forward; during backward play the timer stays on and the
// direction turns. fBackward is therefore tested before it is cleared.
void TAnimationPlayer::forwardClick()
{
    fBackwardPic = TPlayerPicture::backwardn;
    if (!fTimer->isActive() || fBackward) {
        fTimer->start();
        fForward = TPlayerPicture::pausen;
    } else {
        fTimer->stop();
        fForward = TPlayerPicture::forwardn;
    }
    fBackward = false;
    stateChanged();
}

void TAnimationPlayer::backwardClick()
{
    fForward = TPlayerPicture::forwardn;
    if (fTimer->isActive() && fBackward) {
        fTimer->stop();
        fBackwardPic = TPlayerPicture::backwardn;
    } else {
        fTimer->start();
        fBackwardPic = TPlayerPicture::pausen;
    }
    fBackward = true;
    stateChanged();
}

void TAnimationPlayer::stopClick()
{
    // Returns to where the current direction begins: the last frame for backward play, frame 1 for
    // forward play.
    fAnimation = fBackward ? 0 : fSize - 1;
    fTimer->stop();
    fForward = TPlayerPicture::forwardn;
    fBackwardPic = TPlayerPicture::backwardn;
    stateChanged();
    stepShown();
}

void TAnimationPlayer::endlessClick()
{
    fEndless = !fEndless;
    // Endless play and change of direction exclude each other; setChangeDirection keeps the same
    // rule from its side.
    if (fEndless)
        fChangeDirection = false;
    stateChanged();
}

void TAnimationPlayer::setChangeDirection(bool aChecked)
{
    fChangeDirection = aChecked;
    if (aChecked)
        fEndless = false;
    stateChanged();
}

void TAnimationPlayer::setSpeedPosition(int aPosition)
{
    fTimer->setInterval(aniIntervalForSpeed(aPosition));
}

// Runs no handler, so the caller must call stateChanged() itself once the step is settled.
void TAnimationPlayer::stopPlaying()
{
    fTimer->stop();
    fForward = TPlayerPicture::forwardn;
    fBackwardPic = TPlayerPicture::backwardn;
}

void TAnimationPlayer::tick()
{
    if (!fHasList || fSize < 1) {
        stopPlaying();
        stateChanged();
        return;
    }
    if (!fBackward) {
        --fAnimation;
        if (fAnimation < 0) {
            if (fEndless) {
                fAnimation = fSize - 1;
            } else if (fChangeDirection) {
                // Turning keeps the end step for one more tick: a list of three goes 2, 1, 0, 0,
                // 1, 2.
                fAnimation = 0;
                fBackward = true;
                fBackwardPic = TPlayerPicture::pausen;
                fForward = TPlayerPicture::forwardn;
            } else {
                stopPlaying();
                // Without endless or turning, play ends by jumping back to frame 1, not by resting
                // on the last frame.
                fAnimation = fSize - 1;
            }
        }
    } else {
        ++fAnimation;
        if (fAnimation >= fSize) {
            if (fEndless) {
                fAnimation = 0;
            } else if (fChangeDirection) {
                fAnimation = fSize - 1;
                fBackward = false;
                fBackwardPic = TPlayerPicture::backwardn;
                fForward = TPlayerPicture::pausen;
            } else {
                stopPlaying();
                fAnimation = 0;
            }
        }
    }
    // Keeps the stored frame value equal to what frame() works out from the step, before the
    // handlers read either.
    fFrameValue = fSize - fAnimation;
    stateChanged();
    stepShown();
}

void TAnimationPlayer::stopTimer()
{
    fTimer->stop();
    stateChanged();
}

void TAnimationPlayer::stateChanged()
{
    if (fState)
        fState();
}

void TAnimationPlayer::stepShown()
{
    if (fStepShown)
        fStepShown();
}

TAniPanelDisplay readAniPanelDisplay(IOrvikIniFile& aIni)
{
    // The reads below pass only a key, so the section must be selected first.
    aIni.setActiveSection("anipanel");
    TAniPanelDisplay d;
    d.show2D = aIni.readBooleanValue("show2D", true);
    d.show3D = aIni.readBooleanValue("show3D", false);
    d.show3DTwoSide = aIni.readBooleanValue("show3DTwoSide", false);
    d.showIndenter = aIni.readBooleanValue("showIndenter", false);
    d.changeDirection = aIni.readBooleanValue("fChangeDirection", false);
    d.scaleX = aIni.readStringValue("scale_x", "1");
    d.scaleY = aIni.readStringValue("scale_y", "1");
    d.scaleZ = aIni.readStringValue("scale_z", "1");
    return d;
}

void writeAniPanelDisplay(IOrvikIniFile& aIni, const TAniPanelDisplay& aDisplay)
{
    aIni.setActiveSection("anipanel");
    aIni.writeBooleanValue("show2D", aDisplay.show2D);
    aIni.writeBooleanValue("show3D", aDisplay.show3D);
    aIni.writeBooleanValue("show3DTwoSide", aDisplay.show3DTwoSide);
    aIni.writeBooleanValue("show3DThreeSide", aDisplay.show3DThreeSide);
    aIni.writeBooleanValue("showIndenter", aDisplay.showIndenter);
    aIni.writeBooleanValue("fChangeDirection", aDisplay.changeDirection);
    aIni.writeStringValue("scale_x", aDisplay.scaleX);
    aIni.writeStringValue("scale_y", aDisplay.scaleY);
    aIni.writeStringValue("scale_z", aDisplay.scaleZ);
}

double scaleFactorOfText(const std::string& aText)
{
    return strToFloatDef(aText, 1.0);
}

} // namespace lamivex

// Progress bars with their time lines, and the step selector.
#include "app/widgets/ProgressLogic.h"

#include "core/base/ProgramContext.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace lamivex {

namespace {

struct ProgressDialogState {
    std::function<std::shared_ptr<ICalcPercentAndTime>()> creator;
    std::shared_ptr<ICalcPercentAndTime> dialog;
};

ProgressDialogState& progressState()
{
    return programContext().state<ProgressDialogState>();
}

} // namespace

void setCalcStatusDialogCreator(std::function<std::shared_ptr<ICalcPercentAndTime>()> aCreator)
{
    progressState().creator = std::move(aCreator);
    progressState().dialog.reset();
}

ICalcPercentAndTime& getCalcStatusDialog()
{
    ProgressDialogState& s = progressState();
    if (!s.dialog)
        s.dialog = s.creator ? s.creator() : nullptr;
    if (!s.dialog)
        s.dialog = std::make_shared<TNullCalcPercentAndTime>();
    return *s.dialog;
}

void closeCalcStatusDialog()
{
    getCalcStatusDialog().closeDialog();
}

namespace {

class TCalcStatusDialogLink : public ICalcPercentAndTime {
public:
    void setInfoLabel(const std::string& cap, int index) override
    {
        getCalcStatusDialog().setInfoLabel(cap, index);
    }
    void initSteps(int calcSteps, int index) override { getCalcStatusDialog().initSteps(calcSteps, index); }
    void nextStepCalculated(int index) override { getCalcStatusDialog().nextStepCalculated(index); }
    void setCalculatedSteps(int value, int index) override
    {
        getCalcStatusDialog().setCalculatedSteps(value, index);
    }
    void hideStandard() override { getCalcStatusDialog().hideStandard(); }
    void setDialogCaption(const std::string& cap) override { getCalcStatusDialog().setDialogCaption(cap); }
    void showDialog(bool aForceRedraw) override { getCalcStatusDialog().showDialog(aForceRedraw); }
    void closeDialog() override { getCalcStatusDialog().closeDialog(); }
    void setPanelParentAndPosition(INativeWinControl& par, int l, int t, int w) override
    {
        getCalcStatusDialog().setPanelParentAndPosition(par, l, t, w);
    }
    void setOneInfoDesign() override { getCalcStatusDialog().setOneInfoDesign(); }
    void setAdditionalInformation(const std::string& aText) override
    {
        getCalcStatusDialog().setAdditionalInformation(aText);
    }
    void resetDialog() override { getCalcStatusDialog().resetDialog(); }
    void enableCancellation(std::shared_ptr<ICalcInfoCancelUser> aUser) override
    {
        getCalcStatusDialog().enableCancellation(std::move(aUser));
    }
};

} // namespace

std::shared_ptr<ICalcPercentAndTime> createCalcStatusDialogLink()
{
    return std::make_shared<TCalcStatusDialogLink>();
}

std::string formatDuration(std::uint64_t ms)
{
    std::string text;
    std::uint64_t rest = ms;
    if (rest >= 3600000) {
        text += std::to_string(rest / 3600000) + "h ";
        rest %= 3600000;
    }
    if (rest >= 60000) {
        text += std::to_string(rest / 60000) + "min ";
        rest %= 60000;
    }
    text += std::to_string(rest / 1000) + "sec";
    return text;
}

TCalcProgressLogic::TCalcProgressLogic(TClock aClock) : fClock(std::move(aClock))
{
    if (!fClock)
        fClock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
}

void TCalcProgressLogic::initSteps(int calcSteps, int index)
{
    TProgressBarState& b = barRef(index);
    b.maximum = calcSteps;
    b.progress = 0;
    b.timeLine.clear();
    b.startTime = fClock();
}

bool TCalcProgressLogic::nextStepCalculated(int index)
{
    return showStepProgress(bar(index).progress + 1, index);
}

bool TCalcProgressLogic::setCalculatedSteps(int value, int index)
{
    return value != 0 && showStepProgress(value, index);
}

bool TCalcProgressLogic::showStepProgress(int value, int index)
{
    TProgressBarState& b = barRef(index);
    if (b.maximum == 0)
        return false;
    b.progress = value;
    const double f = std::clamp(static_cast<double>(value) * 100.0 / b.maximum, 0.0, 100.0);
    const std::int64_t elapsed = std::max<std::int64_t>(0, fClock() - b.startTime);
    fActTime = elapsed;
    const double left = f > 0 ? std::nearbyint(static_cast<double>(elapsed) * (100.0 - f) / f) : 0.0;
    b.timeLine = formatDuration(static_cast<std::uint64_t>(elapsed)) + " done   ->  " +
                 formatDuration(static_cast<std::uint64_t>(left)) + " left";
    return !fCloseClicked;
}

void TStepPanelLogic::initSteps(int steps)
{
    fCount = std::max(0, steps);
    fIndex = fCount > 0 ? 0 : -1;
    fPrevEnabled = false;
    fNextEnabled = steps > 1;
}

void TStepPanelLogic::setSteps(int count)
{
    initSteps(count);
    setStep(0);
}

void TStepPanelLogic::setStep(int step)
{
    if (fCount == 0)
        return;
    if (step >= 0 && step < fCount)
        fIndex = step;
    selectionChanged(fIndex);
}

void TStepPanelLogic::selectionChanged(int index)
{
    fIndex = index;
    fPrevEnabled = index > 0;
    fNextEnabled = index < fCount - 1;
    if (fPanelOwner)
        fPanelOwner->showStep(index);
}

void TStepPanelLogic::nextClicked()
{
    if (fPanelOwner && fPanelOwner->wrongInputs())
        return;
    if (fIndex + 1 < fCount)
        selectionChanged(fIndex + 1);
}

void TStepPanelLogic::previousClicked()
{
    if (fPanelOwner && fPanelOwner->wrongInputs())
        return;
    selectionChanged(fIndex > 0 ? fIndex - 1 : fIndex);
}

} // namespace lamivex

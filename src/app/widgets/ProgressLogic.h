#pragma once
// The state of the calculation progress dialog and of the step panel,
// without widgets. The progress dialog has two bars: index 0 the standard
// (lower) bar, any other index the second (upper) bar; each has a maximum,
// a progress, a start time and a time line "<done> done   ->  <left> left"
// whose time left is extrapolated from the elapsed time and the fraction
// done. Times are milliseconds of a steady clock.

#include "data/curves/CurveServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lamivex {

// A progress dialog that shows nothing, for code that runs without one.
class TNullCalcPercentAndTime : public ICalcPercentAndTime {
public:
    void setInfoLabel(const std::string&, int) override {}
    void initSteps(int, int) override {}
    void nextStepCalculated(int) override {}
    void setCalculatedSteps(int, int) override {}
    void hideStandard() override {}
    void setDialogCaption(const std::string&) override {}
    void showDialog(bool) override {}
    void closeDialog() override {}
    void setPanelParentAndPosition(INativeWinControl&, int, int, int) override {}
    void setOneInfoDesign() override {}
    void setAdditionalInformation(const std::string&) override {}
    void resetDialog() override {}
    void enableCancellation(std::shared_ptr<ICalcInfoCancelUser>) override {}
};

// The program-wide progress dialog: made on first use by the creator the
// toolkit storey installed, then kept; without a creator a null dialog.
void setCalcStatusDialogCreator(std::function<std::shared_ptr<ICalcPercentAndTime>()> aCreator);
ICalcPercentAndTime& getCalcStatusDialog();
void closeCalcStatusDialog();
// The program-wide dialog for holders that keep a dialog: each call goes to
// getCalcStatusDialog(), so the dialog is still made on its first use.
std::shared_ptr<ICalcPercentAndTime> createCalcStatusDialogLink();

// "1h 1min 1sec": hours only from one hour, minutes only when the rest is
// at least one minute, seconds always.
std::string formatDuration(std::uint64_t ms);

struct TProgressBarState {
    int maximum = 0;
    int progress = 0;
    std::int64_t startTime = 0;
    std::string timeLine;
};

class TCalcProgressLogic {
public:
    using TClock = std::function<std::int64_t()>;
    // aClock answers the current time in milliseconds; none: the steady clock.
    explicit TCalcProgressLogic(TClock aClock = {});

    void initSteps(int calcSteps, int index);
    // Each answers whether the dialog should be shown now (the bar moved and
    // the user has not closed the dialog).
    bool nextStepCalculated(int index);
    bool setCalculatedSteps(int value, int index);
    // Nothing for a bar without maximum. The fraction done is kept within
    // 0..100 %, so progress beyond the maximum reads as done with 0 left.
    bool showStepProgress(int value, int index);

    const TProgressBarState& bar(int index) const { return index == 0 ? fBar1 : fBar2; }
    std::int64_t getActTime() const { return fActTime; }

    bool closeClicked() const { return fCloseClicked; }
    void setCloseClicked(bool aValue) { fCloseClicked = aValue; }
    bool placedOnDifferentParent() const { return fPlacedOnDifferentParent; }
    void setPlacedOnDifferentParent(bool aValue) { fPlacedOnDifferentParent = aValue; }

private:
    TProgressBarState& barRef(int index) { return index == 0 ? fBar1 : fBar2; }

    TClock fClock;
    TProgressBarState fBar1;
    TProgressBarState fBar2;
    std::int64_t fActTime = 0;
    bool fCloseClicked = false;
    bool fPlacedOnDifferentParent = false;
};

// The owner of a step panel: shows a step and may refuse leaving the current one.
class IStepPanelParent {
public:
    virtual ~IStepPanelParent() = default;
    virtual void showStep(int step) = 0;
    virtual bool wrongInputs() = 0;
};

// The step selector: entries "1".."n", a 0-based selected index, and the
// enabled state of "<-" and "->".
class TStepPanelLogic {
public:
    // Fills the entries and selects the first without telling the owner.
    void initSteps(int steps);
    void setSteps(int count);
    // Selects entry step and tells the owner.
    void setStep(int step);
    int getStep() const { return fIndex; }
    int getCount() const { return fCount; }
    // After a change of the selection: button states, then the owner shows the step.
    void selectionChanged(int index);
    void nextClicked();
    void previousClicked();
    void setPanelParent(IStepPanelParent* aParent) { fPanelOwner = aParent; }
    bool previousEnabled() const { return fPrevEnabled; }
    bool nextEnabled() const { return fNextEnabled; }

private:
    IStepPanelParent* fPanelOwner = nullptr;
    int fCount = 0;
    int fIndex = -1;
    bool fPrevEnabled = false;
    bool fNextEnabled = false;
};

} // namespace lamivex

#pragma once
// What the curve classes use of other subsystems: the progress dialog, the
// multi-curve and edit-curve dialogs and the product/mode queries. The
// subsystems that own them implement these interfaces; until then the null
// objects of NullCurveDialogs.h and the default queries answer.

#include "core/base/LamivexTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ILoadDepthTimeCurve;
class IMeasurementDataIndentationComplete; // the measurement container of the XML import

class INativeWinControl;

// Told when the user asks to stop a running calculation.
class ICalcInfoCancelUser {
public:
    virtual ~ICalcInfoCancelUser() = default;
    virtual void cancelRequested() = 0;
};

// The calculation progress dialog as callers see it; index 0 is the
// standard (lower) bar, any other index the second (upper) bar. The
// operations beyond the steps are the dialog's own; a caller that only
// counts steps does without them.
class ICalcPercentAndTime {
public:
    virtual ~ICalcPercentAndTime() = default;
    virtual void setInfoLabel(const std::string& aCaption, int aIndex) = 0;
    virtual void initSteps(int aCalcSteps, int aIndex) = 0;
    virtual void nextStepCalculated(int aIndex) = 0;
    // Shows the window (not modally), or brings the panel to the front
    // where it was placed on another parent, and lets the window repaint.
    virtual void showDialog(bool aForceRedraw) = 0;
    virtual void closeDialog() = 0;
    virtual void setCalculatedSteps(int, int) {}
    virtual void hideStandard() {}
    virtual void setDialogCaption(const std::string&) {}
    // Places the dialog's panel on par at (l, t) with width w; the window closes.
    virtual void setPanelParentAndPosition(INativeWinControl&, int, int, int) {}
    virtual void setOneInfoDesign() {}
    virtual void setAdditionalInformation(const std::string&) {}
    virtual void resetDialog() {}
    // With a user the dialog offers a cancel button that tells it; none: no button.
    virtual void enableCancellation(std::shared_ptr<ICalcInfoCancelUser>) {}
};
using ICalcPercentAndTimePtr = std::shared_ptr<ICalcPercentAndTime>;

// The multi-curve dialog as the curve loading uses it when an ASCII file
// holds several curves.
class IMultiCurveDataHandler {
public:
    virtual ~IMultiCurveDataHandler() = default;
    virtual void setCurves(const TASCIIColumnArray& aCurveArray, int aForceIdx, int aDepthIdx,
                           int aForceFactor, int aDepthFactor, const std::vector<std::string>& aNames,
                           bool aPrepareCurve) = 0;
    virtual void setLoadedFromFileDesign() = 0;
    // Shows the dialog modally; aYesProc runs when it closes with Yes.
    virtual void showPageModal(std::function<void()> aYesProc) = 0;
    // Index of the chosen curve; at or beyond the curve count: the averaged curve.
    virtual int getSelectedCurve() = 0;
    virtual TASCIIColumns getAveragedCurve() = 0;
    virtual void resetBeforeLoad() = 0;
};
using IMultiCurveDataHandlerPtr = std::shared_ptr<IMultiCurveDataHandler>;

// The full multi-curve dialog contract.
class IMultiCurveDlg : public IMultiCurveDataHandler {
public:
    virtual void setCalledFromMenuDesign() = 0;
    virtual void initGUI() = 0;
    virtual void setCompareMode() = 0;
    virtual void setCurveData(std::shared_ptr<IMeasurementDataIndentationComplete> aData, bool aPrepareCurve,
                              bool aSwapAxis) = 0;
    virtual std::shared_ptr<IMeasurementDataIndentationComplete> getCompleteCurveData() = 0;
    virtual bool getCurveUsage(int aIdx) = 0;
};
using IMultiCurveDlgPtr = std::shared_ptr<IMultiCurveDlg>;

// The dialog in which a measured curve is cut.
class IEditCurveDialog {
public:
    virtual ~IEditCurveDialog() = default;
    virtual std::shared_ptr<ILoadDepthTimeCurve> getNewCurve() = 0;
    virtual void setCurve(std::shared_ptr<ILoadDepthTimeCurve> aCurve, int aStartPos, int aEndPos) = 0;
    virtual void showPageModal(std::function<void()> aOKProc) = 0;
    virtual int getSelectedStartPosition() = 0;
    virtual int getSelectedEndPosition() = 0;
};
using IEditCurveDialogPtr = std::shared_ptr<IEditCurveDialog>;

// Product identity and mode queries of the application; each answers false
// until the application installs its own.
struct TCurveModeQueries {
    std::function<bool()> isTembrik;
    std::function<bool()> isTembrikModuleUsed;
    std::function<bool()> isSACMode;
};
void setCurveModeQueries(TCurveModeQueries aQueries);
const TCurveModeQueries& getCurveModeQueries();

} // namespace lamivex

#pragma once
// The field calculation as the calculation page reaches it: the logic that
// would start, watch and stop a field calculation, and the progress window
// it would show. This edition has no field solver, so the one logic of the
// process and every progress window are null objects: they answer every
// question with the default value and call none of the procedures handed
// to them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lamivex {

// The field calculation's progress window.
class IFieldCalcPercentAndTimeDialogUnit {
public:
    virtual ~IFieldCalcPercentAndTimeDialogUnit() = default;
    virtual void setMessageText(const std::string& aText) = 0;
    virtual void setButtons(bool aOkVisible, bool aCancelVisible) = 0;
    virtual void setCaption(const std::string& aCaption) = 0;
    virtual std::string getCaption() = 0;
    virtual void setPercent(int aPercent) = 0;
    virtual void setRemainingTime(const std::string& aText) = 0;
    virtual void close() = 0;
    virtual void showModal() = 0;
    virtual void enableOkButton(bool aEnable) = 0;
    // Places the window at (aLeft, aTop) inside the page's panel.
    virtual void placeOnPanel(int aLeft, int aTop) = 0;
};

// What the page hands over when a calculation message is made.
struct TCalculationMessageRequest {
    int animationSteps = 0;
    double animationForceFactor = 1;
    int left = 0;
    int top = 0;
    bool showCalcWindow = false;
    bool assignToPanel = true;
    bool animation = false;
    bool animationWithTopography = false;
    bool withAdditionalScratchFields = true;
    // Writes a text into the page's calculation time label.
    std::function<void(const std::string&)> setTimeLabel;
};

// The field calculation behind the page's buttons.
class ICalcPageFieldCalcLogic {
public:
    virtual ~ICalcPageFieldCalcLogic() = default;
    virtual void createCalculationMessage(const TCalculationMessageRequest& aRequest) = 0;
    virtual void afterCancelFieldCalculation() = 0;
    virtual void startAnimationCalc() = 0;
    virtual void openAnimationWindow() = 0;
    // aStart would start the page logic's calculation, aSetThreadCount
    // would choose the threads.
    virtual void startFieldCalculation(const std::function<void()>& aStart,
                                       const std::function<void()>& aSetThreadCount) = 0;
    // The three procedures would set the tilting, lateral x and normal
    // force edits in newtons for a load at aAngle degrees.
    virtual void calcAngledForces(double aAngle, const std::function<void(double)>& aSetTilt,
                                  const std::function<void(double)>& aSetLatX,
                                  const std::function<void(double)>& aSetForce) = 0;
    virtual void startAni() = 0;
    virtual bool isCalculating() = 0;
};

// A new null progress window on every call.
std::unique_ptr<IFieldCalcPercentAndTimeDialogUnit> createNullFieldCalcPercentAndTimeDialogUnit();
// The null field calculation logic.
std::unique_ptr<ICalcPageFieldCalcLogic> createNullCalcPageFieldCalcLogic();
// The one field calculation logic of the process, made on first use.
ICalcPageFieldCalcLogic& getCalcPageFieldCalcLogic();

} // namespace lamivex

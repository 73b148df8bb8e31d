/*
 * Supplies do-nothing versions of the field calculation's logic and progress window, so callers
 * can use the interfaces without testing for null. The logic lives in the program context and is
 * shared by its callers, while each window is a separate object owned by whoever asked for it.
 */
#include "pages/calculation/FieldCalcLogic.h"

#include "core/base/ProgramContext.h"

namespace lamivex {

namespace {

class TNullFieldCalcPercentAndTimeDialogUnit : public IFieldCalcPercentAndTimeDialogUnit {
public:
    void setMessageText(const std::string&) override {}
    void setButtons(bool, bool) override {}
    void setCaption(const std::string&) override {}
    // Nothing is stored, so the caption is empty even right after setCaption.
    std::string getCaption() override { return {}; }
    void setPercent(int) override {}
    void setRemainingTime(const std::string&) override {}
    void close() override {}
    void showModal() override {}
    void enableOkButton(bool) override {}
    void placeOnPanel(int, int) override {}
};

class TNullCalcPageFieldCalcLogic : public ICalcPageFieldCalcLogic {
public:
    void createCalculationMessage(const TCalculationMessageRequest&) override {}
    void afterCancelFieldCalculation() override {}
    void startAnimationCalc() override {}
    void openAnimationWindow() override {}
    void startFieldCalculation(const std::function<void()>&, const std::function<void()>&) override {}
    void calcAngledForces(double, const std::function<void(double)>&, const std::function<void(double)>&,
                          const std::function<void(double)>&) override
    {
    }
    void startAni() override {}
    // Stays false after startFieldCalculation too, so a loop waiting for the calculation to end
    // finishes at once.
    bool isCalculating() override { return false; }
};

// Starts with a null pointer, which getCalcPageFieldCalcLogic fills on its first call.
struct FieldCalcLogicState {
    std::unique_ptr<ICalcPageFieldCalcLogic> logic;
};

} // namespace

std::unique_ptr<IFieldCalcPercentAndTimeDialogUnit> createNullFieldCalcPercentAndTimeDialogUnit()
{
    return std::make_unique<TNullFieldCalcPercentAndTimeDialogUnit>();
}

std::unique_ptr<ICalcPageFieldCalcLogic> createNullCalcPageFieldCalcLogic()
{
    return std::make_unique<TNullCalcPageFieldCalcLogic>();
}

// Callers get a reference and own nothing; it is valid as long as the program context keeps this
// state and its pointer.
ICalcPageFieldCalcLogic& getCalcPageFieldCalcLogic()
{
    auto& state = programContext().state<FieldCalcLogicState>();
    if (!state.logic)
        state.logic = createNullCalcPageFieldCalcLogic();
    return *state.logic;
}

} // namespace lamivex

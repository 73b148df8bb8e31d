#pragma once
// What the scratch module's pages change on the standard pages: the load
// page offers only the definition of the scratch probe, and the
// calculation page starts the scratch animation from the scratch page and
// rewrites the region of a standard animation.

#include "modules/scratch/ScratchNullViews.h"
#include "pages/calculation/CalcPage.h"
#include "pages/load/LoadPageModuleLogic.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class TAnimateParamLogic;
class TAnimationList;

// The load-method box with the single entry "define indenter".
class TSelectLoadMethodOnlyDefineIndenter : public TSelectLoadMethodControl {
public:
    explicit TSelectLoadMethodOnlyDefineIndenter(bool aSetIfDisabled)
        : TSelectLoadMethodControl(aSetIfDisabled)
    {
    }

protected:
    void initIndexes() override;
};

class TLoadPageModuleLogicTembrik : public TLoadPageModuleLogic {
public:
    std::unique_ptr<TSelectLoadMethodControl>
    createSelectLoadMethodControl(const TLoadPageEnvironment& aEnvironment) override;
    bool hideMaximumForceImage() override { return false; }
};

// The load page's texts in the scratch module.
struct TLoadPageTembrikTexts {
    static constexpr const char* indenterKindCaption = "scratching probe:";
    static constexpr const char* effectiveHalfSpaceCaption = "speeding up by using effective half space";
    static constexpr const char* calcCnAndAButton = "calculate now";
    static constexpr const char* stressGraphTopAxis = "normal stress distribution under maximum scratch load";
    static constexpr const char* step2Message =
        "step 2: definition of scratch probe / indenter and evaluation "
        "of contact conditions for maximum scratch load";
};

class TCalcPageTembrik : public TCalcPage {
public:
    // What the start of the scratch animation reaches.
    struct TScratchRoad {
        // The active animation input page: the module's scratch page.
        std::function<std::shared_ptr<TAnimateParamLogic>()> aniInputPage;
        // The program's animation list.
        std::function<std::shared_ptr<TAnimationList>()> aniList;
        // Shows the scratch animation: the animation panel takes the list
        // and the module shows its animation.
        std::function<void()> showAnimation;
    };
    explicit TCalcPageTembrik(TScratchRoad aRoad = {});

    std::string getClassName() const override { return "TCalcPageTembrik"; }
    static std::string getStep3Message() { return "step 4: define calculation parameters"; }
    // "3D standard animation" is shown; "animation conditions" and
    // "animation options" stay hidden.
    static constexpr bool standardAnimationButtonVisible = true;
    static constexpr bool animationOptionButtonsVisible = false;

    // The scratch animation starts from the scratch page; answers false,
    // as no field calculation follows in this edition.
    bool shouldStartAnimation() override;
    bool shouldCalcPureElastic() const;
    bool shouldSimulatePlasticity() const;
    // The standard region: "use standard" on, empty load edits "0", y from
    // 0 to x2 and a grid of 51 x 51 x 50, x and z kept; the two-plane field.
    void prepareStandardAnimationCalculation() override;
    void afterStandardAnimationCalculation() override;
    void afterFieldCalculation();
    void showScratchAnimation(TAnimateParamLogic& aPage);
    void setNew3DPage(std::shared_ptr<INew3DPage> aPage) { fNew3DPage = std::move(aPage); }
    // How often the scratch animation was shown (tests).
    int scratchAnimationsShown() const { return fShown; }

private:
    TScratchRoad fRoad;
    std::shared_ptr<INew3DPage> fNew3DPage = createNullNew3DPage();
    int fShown = 0;
};

} // namespace lamivex

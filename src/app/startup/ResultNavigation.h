#pragma once
// The result navigation bar: one picture button per result view. A click
// marks the button active and asks the main window to open the view; the
// buttons follow the current field each time a field has been loaded or
// calculated. TResultNavigationLogic holds the rules; the bar form draws.

#include "app/application/ApplicationServices.h"
#include "app/widgets/NativeControls.h"

#include <array>
#include <functional>

namespace lamivex {

// The views of the bar, numbered as the bar numbers them.
enum TResultView : int {
    rvLineGraph = 1,
    rvGraph2D,
    rvGraph3D,
    rvAnimation,
    rvCompare,
    rvValueBrowser,
    rvSpecialResult,
};
inline constexpr int kResultViewCount = 7;

// What the bar calls; the main window implements it.
class IResultViewNavigationParent {
public:
    virtual ~IResultViewNavigationParent() = default;
    virtual void selectLineGraphView() = 0;
    virtual void selectGraph2DView() = 0;
    virtual void selectGraph3DView() = 0;
    virtual void selectAnimationView() = 0;
    virtual void selectCompareView() = 0;
    virtual void selectValueBrowserView() = 0;
    virtual void selectSpecialResultView() = 0;
};

class IResultViewNavigation {
public:
    virtual ~IResultViewNavigation() = default;
    // Disables every button but the compare button.
    virtual void disableImages() = 0;
    // No button is active any more; all show their normal pictures.
    virtual void deactivateImages() = 0;
    virtual void scrollToRightEnd() = 0;
    virtual void activateSpecialResultView() = 0;
    // aPar receives the clicks; the bar goes onto aParPanel at (aL, aT), aW wide.
    virtual void setParentAndPosition(IResultViewNavigationParent* aPar, INativeWinControl* aParPanel, int aL,
                                      int aT, int aW) = 0;
};
using IResultViewNavigationPtr = std::shared_ptr<IResultViewNavigation>;

// Which views the current field allows.
class TResultViewCheckStandard {
public:
    // aDimension: that of the current field (0 without one).
    TResultViewCheckStandard(int aDimension, bool aAnimationHasSeveralSteps);
    virtual ~TResultViewCheckStandard() = default;
    virtual int get3DDimensionLimit() const { return 1; }
    bool isLineGraphPossible() const;
    bool isValueBrowserPossible() const;
    bool isGraph2DPossible() const;
    bool isGraph3DPossible() const;
    bool isAnimationPossible() const;

private:
    int fDimension;
    bool fSeveralSteps;
};

// The build switch of a view (noLineGraphView, ...); false for the special result.
bool resultViewSwitchedOff(int aView);

// The pictures of a button.
enum class TNavPicture { active, highlighted, normal, notOffered };

// What the logic asks of the bar form.
class IResultNavigationForm {
public:
    virtual ~IResultNavigationForm() = default;
    virtual void setButtonEnabled(int aView, bool aEnabled) = 0;
    virtual void drawButton(int aView, TNavPicture aPicture) = 0;
    virtual void drawArrow(bool aRight, bool aHighlighted) = 0;
    virtual void setArrowVisible(bool aRight, bool aVisible) = 0;
    // The left of the first button inside the scroll box (0 or less).
    virtual void setButtonsLeft(int aLeft) = 0;
};

// The place of a button inside the scroll box at scroll position 0.
struct TNavButtonPlace {
    int left;
    int width;
};
extern const std::array<TNavButtonPlace, kResultViewCount> kNavButtonPlaces;
// The bar's end pieces and arrow step.
inline constexpr int kNavScrollBoxLeft = 24;
inline constexpr int kNavRightImageWidth = 33;
inline constexpr int kNavBarHeight = 62;
inline constexpr int kNavArrowStep = 70;

class TResultNavigationLogic : public IQVFieldCalcListener {
public:
    // aOffered answers whether the build offers a view; the bar asks it of
    // every view but the special result.
    TResultNavigationLogic(IResultNavigationForm& aForm, std::function<bool(int)> aOffered);

    // The compare button follows its switch; the others wait for a field.
    void create();
    void setCaller(IResultViewNavigationParent* aCaller) { fCaller = aCaller; }
    bool offered(int aView) const;

    // User events.
    void clickButton(int aView);
    void mouseOverButton(int aView);
    void mouseOverArrow(bool aRight);
    void mouseOverBackground() { drawNormalImages(); }
    void clickArrow(bool aRight);
    void scrollBoxResized(int aWidth);

    void disableImages();
    void deactivateImages();
    void scrollToRightEnd();
    void activateSpecialResultView();
    // Marks the 2D view active without asking the caller.
    void activateGraph2DView();
    // Enables the buttons the current field and the build allow.
    void applyCheck(const TResultViewCheckStandard& aCheck);

    // IQVFieldCalcListener: checks the public field.
    void fieldCalculationFinished() override;

    bool isEnabled(int aView) const { return fEnabled[index(aView)]; }
    bool isActive(int aView) const { return fActiveView[index(aView)]; }
    bool isHighlighted() const { return fHighLighted; }
    int buttonsLeft() const { return fLeft; }
    int scrollBoxWidth() const { return fScrollBoxWidth; }
    // The right end of the last button in scroll-box coordinates.
    int rightEnd() const;
    bool leftArrowVisible() const { return fLeftArrow; }
    bool rightArrowVisible() const { return fRightArrow; }

private:
    static std::size_t index(int aView) { return static_cast<std::size_t>(aView - 1); }
    void setEnabled(int aView, bool aEnabled);
    void setActiveView(int aView);
    void drawNormalImages();
    void updateScrollArrows();
    void scrollBy(int aDelta);
    void callCaller(int aView);

    IResultNavigationForm& fForm;
    std::function<bool(int)> fOffered;
    IResultViewNavigationParent* fCaller = nullptr;
    std::array<bool, kResultViewCount> fEnabled{};
    std::array<bool, kResultViewCount> fActiveView{};
    bool fHighLighted = false;
    int fLeft = 0;
    int fScrollBoxWidth = 0;
    bool fLeftArrow = false;
    bool fRightArrow = false;
};

} // namespace lamivex

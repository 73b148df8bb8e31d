#pragma once
// The change of the load page's kind boxes as the form runs it: the last
// accepted entry of each box, the re-entry guard, the box the load method
// shows, and what an accepted kind does to the profile coefficients (the
// sphere writes its series of R, the paraboloid gets back the coefficients
// last typed for it).

#include "pages/load/IndenterKindView.h"

#include <array>
#include <optional>
#include <string>

namespace lamivex {

class TLoadPageLogic;
struct TLoadPageFormState;

// The five kind boxes of the page.
enum class TKindBox : int { defineIndenter, impact, fitCurve, calcFitCurve, defineSpeed, count };

// The box whose view the load method shows, in the page's order: define
// indenter, define speed, fit load-depth curve (while its box is shown),
// impact. A given (complex) stress distribution draws the define-indenter
// box's kind. Nothing for the other methods.
std::optional<TKindBox> kindBoxOfMethod(const TLoadPageLogic& aLogic, bool aFitBoxVisible);
// The control behind a box; null when the page has none.
TSelectIndenterKindControl* kindControl(const TLoadPageLogic& aLogic, TKindBox aBox);

class TIndenterKindChange {
public:
    // The change of aBox's control: the accepted entry's view (after a
    // refusal with 320, the restored entry's). While a change runs, a second
    // one is not started and answers a view that is not accepted.
    TIndenterKindView change(TKindBox aBox, TSelectIndenterKindControl& aControl, bool aShowKindSelection,
                             const std::function<void(int)>& aReport);
    int lastIndex(TKindBox aBox) const { return fLast[static_cast<std::size_t>(aBox)]; }
    // After a reset of the page every box starts at 0 and nothing is saved.
    void reset();

    // The coefficient texts typed while the paraboloid is chosen.
    void saveParaboloid(const std::array<std::string, 4>& aTexts) { fParaboloid = aTexts; }
    const std::optional<std::array<std::string, 4>>& savedParaboloid() const { return fParaboloid; }

    // The coefficients after an accepted kind: the sphere's series of R
    // (aRInMicroMeter), or for the paraboloid under "define indenter or
    // contact pairing" the saved texts. Others keep them.
    void applyToCoefficients(const TIndenterKindView& aView, bool aDefineIndenter, double aRInMicroMeter,
                             TLoadPageFormState& aState) const;

private:
    std::array<int, static_cast<std::size_t>(TKindBox::count)> fLast{};
    std::optional<std::array<std::string, 4>> fParaboloid;
    bool fRunning = false;
};

} // namespace lamivex

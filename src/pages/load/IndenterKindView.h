#pragma once
// The change of an indenter-kind box: which shape inputs the chosen kind
// shows, the shape type it sets and its picture. A kind without a view (or
// one this build lists as not included) is refused with 320; the box goes
// back to its last accepted entry and that entry's view is rebuilt.

#include "core/params/ShapeParam.h"

#include <functional>
#include <optional>

namespace lamivex {

class TSelectIndenterKindControl;

inline constexpr int kMsgKindNotIncluded = 320;

struct TIndenterKindView {
    bool accepted = false;
    std::optional<TShapeType> shape;
    int picture = -1; // 0 sphere ... 5 arbitrary; -1 none
    bool rInputs = false;
    bool alphaInputs = false;
    bool aTildInputs = false;
    bool expShapedPanel = false;
    bool customerFunction = false;
    bool areaFunction = false;
    bool xFit = false;
    bool dEditsEnabled = false; // the four coefficient edits
    bool dEditPanel = false;
    bool trackBarPanel = false;
};

// The view of the box's selected kind; aShowKindSelection is the module
// logic's answer whether the kind selection is shown.
TIndenterKindView indenterKindView(const TSelectIndenterKindControl& aBox, bool aShowKindSelection);

// The kind change of aBox: the view of its entry, or after a refusal (320
// through aReport) the view of aLastIndex, to which the box is set back.
// aLastIndex then holds the accepted entry.
TIndenterKindView changeIndenterKind(TSelectIndenterKindControl& aBox, int& aLastIndex,
                                     bool aShowKindSelection, const std::function<void(int)>& aReport);

} // namespace lamivex

#pragma once
// The view window of a scratch animation: which x range (micrometres) the
// plot shows at each step, and where the field lies inside the plot image.
// Steps count from 0; the stored windows are kept last step first, so
// entry i belongs to step n - 1 - i of n steps.

#include <string>
#include <vector>

namespace lamivex {

struct TAnimationSettings {
    double startPos = 0, endPos = 0;           // x range shown
    double fieldStartPos = 0, fieldEndPos = 0; // where the field lies at that step
};

// Half width of the window: the factor of the "show" edit (either decimal
// separator) times the contact radius; 5 contact radii when the text is
// not a finite number.
double scratchHalfWidth(const std::string& aFactorText, double aContactRadius);

// The stored windows of every step, from the field's own x range, the
// indenter's x position per step (aStepX[s]) and the half width w. The
// last step opens a window w/5 before the field's start and 2w wide; an
// earlier step keeps the window of the step after it until the field's end
// comes within w/5 of the window's end or its start leaves the window.
std::vector<TAnimationSettings> computeScratchWindows(double aFieldXStart, double aFieldXEnd,
                                                      const std::vector<double>& aStepX, double aHalfWidth);

struct TViewWindow {
    double start = 0, end = 0;
};
// The window of step aStep: centred on the indenter with "keep indenter at
// center", else the stored one (empty outside the stored steps).
TViewWindow scratchViewWindow(const std::vector<TAnimationSettings>& aSettings, int aStep, bool aKeepAtCenter,
                              double aStepX, double aHalfWidth);

struct TPixelSpan {
    int left = 0, right = 0, width = 0;
};
// The columns the field covers in an image aImageWidth wide: the whole
// image unless the additional fields are shown in the scratch view.
TPixelSpan scratchFieldPixelSpan(bool aAdditionalShown, double aFieldXStart, double aFieldXEnd, double aStepX,
                                 const TViewWindow& aWindow, int aImageWidth);

} // namespace lamivex

/*
 * Chooses the x range shown at each step of a scratch animation and converts the field's place in
 * it to pixel columns. The windows are computed once for all steps, then looked up by step through
 * the same reversed index.
 */
#include "views/fieldplot/ScratchView.h"

#include "core/base/NumberText.h"

#include <cmath>

namespace lamivex {

double scratchHalfWidth(const std::string& aFactorText, double aContactRadius)
{
    constexpr double kDefaultFactor = 5.0;
    double factor = strToFloatDef(aFactorText, kDefaultFactor);
    if (!std::isfinite(factor))
        factor = kDefaultFactor;
    return factor * aContactRadius;
}

std::vector<TAnimationSettings> computeScratchWindows(double aFieldXStart, double aFieldXEnd,
                                                      const std::vector<double>& aStepX, double w)
{
    const int n = static_cast<int>(aStepX.size());
    std::vector<TAnimationSettings> entries(n);
    // Runs from the last step down because a step may inherit the window of the step after it,
    // which must already be stored.
    for (int s = n - 1; s >= 0; --s) {
        TAnimationSettings& e = entries[n - 1 - s];
        e.fieldStartPos = aFieldXStart + aStepX[s];
        e.fieldEndPos = aFieldXEnd + aStepX[s];
        bool open = s == n - 1;
        if (!open) {
            const TAnimationSettings& next = entries[n - 2 - s];
            e.startPos = next.startPos;
            e.endPos = next.endPos;
            // Example with w = 50, field -20 to 20 and step positions 60, 30, 0: the last step
            // opens -30 to 70; the middle one has its field at 10 to 50 and keeps that window; the
            // first reaches 80, beyond 70 - 10, and opens 30 to 130.
            open = e.fieldEndPos > next.endPos - w / 5 || next.startPos > e.fieldStartPos;
        }
        if (open) {
            e.startPos = e.fieldStartPos - w / 5;
            e.endPos = e.startPos + 2 * w;
        }
    }
    return entries;
}

TViewWindow scratchViewWindow(const std::vector<TAnimationSettings>& aSettings, int aStep, bool aKeepAtCenter,
                              double aStepX, double w)
{
    if (aKeepAtCenter)
        return {aStepX - w, aStepX + w};
    const int n = static_cast<int>(aSettings.size());
    const int entry = n - 1 - aStep;
    if (aStep < 0 || entry < 0)
        return {};
    return {aSettings[entry].startPos, aSettings[entry].endPos};
}

TPixelSpan scratchFieldPixelSpan(bool aAdditionalShown, double aFieldXStart, double aFieldXEnd, double aStepX,
                                 const TViewWindow& aWindow, int aImageWidth)
{
    const double span = aWindow.end - aWindow.start;
    // Written as a negated comparison so that a NaN span, like an empty one, takes the whole
    // image.
    if (!aAdditionalShown || !(span > 0))
        return {0, aImageWidth, aImageWidth};
    const auto column = [&](double x) {
        return static_cast<int>(std::nearbyint((x + aStepX - aWindow.start) / span * aImageWidth));
    };
    TPixelSpan p;
    p.left = column(aFieldXStart);
    p.right = column(aFieldXEnd);
    p.width = p.right - p.left;
    return p;
}

} // namespace lamivex

#include "app/widgets/WindowFit.h"

#include <algorithm>

namespace lamivex {

namespace {

// aStart moved so that [aStart, aStart + aLength) lies in [aLow, aLow + aRoom)
// where it can; a length larger than the room starts at aLow.
int clampInto(int aStart, int aLength, int aLow, int aRoom)
{
    return std::max(aLow, std::min(aStart, aLow + aRoom - aLength));
}

} // namespace

TWindowFit fitWindowToArea(const TWindowRect& aClient, int aMinimumWidth, int aMinimumHeight,
                           const TFrameMargins& aFrame, const TWindowRect& aFree,
                           const TWindowRect* aCentreOn)
{
    const int horizontal = aFrame.left + aFrame.right;
    const int vertical = aFrame.top + aFrame.bottom;
    TWindowFit fit;
    // Never below the window's minimum where the area holds that.
    fit.client.width =
        std::max(1, std::min(std::max(aClient.width, aMinimumWidth), aFree.width - horizontal));
    fit.client.height =
        std::max(1, std::min(std::max(aClient.height, aMinimumHeight), aFree.height - vertical));
    fit.minimumWidth = std::min(aMinimumWidth, fit.client.width);
    fit.minimumHeight = std::min(aMinimumHeight, fit.client.height);
    const int frameWidth = fit.client.width + horizontal;
    const int frameHeight = fit.client.height + vertical;
    int left = aClient.left - aFrame.left;
    int top = aClient.top - aFrame.top;
    if (aCentreOn) {
        left = aCentreOn->left + (aCentreOn->width - frameWidth) / 2;
        top = aCentreOn->top + (aCentreOn->height - frameHeight) / 2;
    }
    left = clampInto(left, frameWidth, aFree.left, aFree.width);
    top = clampInto(top, frameHeight, aFree.top, aFree.height);
    fit.client.left = left + aFrame.left;
    fit.client.top = top + aFrame.top;
    return fit;
}

bool frameLiesWithin(const TWindowRect& aClient, const TFrameMargins& aFrame, const TWindowRect& aFree)
{
    const int left = aClient.left - aFrame.left;
    const int top = aClient.top - aFrame.top;
    const int right = aClient.left + aClient.width + aFrame.right;
    const int bottom = aClient.top + aClient.height + aFrame.bottom;
    return left >= aFree.left && top >= aFree.top && right <= aFree.left + aFree.width &&
           bottom <= aFree.top + aFree.height;
}

} // namespace lamivex

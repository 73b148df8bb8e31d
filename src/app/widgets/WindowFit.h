#pragma once
// Where a top-level window opens: its frame within the screen's free area,
// its client no larger than what is left, centred on the window it was
// opened from when there is one.

namespace lamivex {

struct TWindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window manager's frame around the client: title bar in aTop.
struct TFrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct TWindowFit {
    TWindowRect client;
    // The window's minimum, lowered to the fitted client where it was larger.
    int minimumWidth = 0;
    int minimumHeight = 0;
};

// aClient is the window's client as it would open; aCentreOn, when given,
// the frame of the window it was opened from. Without it the client keeps
// its place as far as the free area allows.
TWindowFit fitWindowToArea(const TWindowRect& aClient, int aMinimumWidth, int aMinimumHeight,
                           const TFrameMargins& aFrame, const TWindowRect& aFree,
                           const TWindowRect* aCentreOn);

// Whether the client with its frame lies within aFree.
bool frameLiesWithin(const TWindowRect& aClient, const TFrameMargins& aFrame, const TWindowRect& aFree);

} // namespace lamivex

#include "app/widgets/WindowFit.h"

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

// A 1366 x 768 desktop with a 20 px title bar and a 1 px frame.
const TWindowRect kFree{0, 0, 1366, 768};
const TFrameMargins kFrame{1, 21, 1, 1};

void expectWithin(const TWindowRect& aClient)
{
    EXPECT_GE(aClient.left - kFrame.left, 0);
    EXPECT_GE(aClient.top - kFrame.top, 0);
    EXPECT_LE(aClient.left + aClient.width + kFrame.right, kFree.width);
    EXPECT_LE(aClient.top + aClient.height + kFrame.bottom, kFree.height);
    EXPECT_TRUE(frameLiesWithin(aClient, kFrame, kFree));
}

} // namespace

TEST(WindowFit, WindowsShrinkIntoTheFreeAreaWithTheirMinimum)
{
    struct Case {
        TWindowRect client;
        int minimumWidth, minimumHeight;
        int width, height, expectedMinimumWidth, expectedMinimumHeight;
    };
    const Case cases[] = {
        // The main window: 1024 x 764 below a 20 px title bar.
        {{0, 20, 1024, 764}, 1024, 764, 1024, 746, 1024, 746},
        // Wider than the screen with its frame, lower than its minimum.
        {{0, 0, 1366, 659}, 900, 698, 1364, 698, 900, 698},
        {{40, 40, 1326, 740}, 200, 200, 1326, 740, 200, 200},
        {{0, 0, 1366, 768}, 0, 0, 1364, 746, 0, 0},
        // Fits: only kept on the screen.
        {{-50, 700, 400, 300}, 10, 10, 400, 300, 10, 10},
    };
    for (const Case& c : cases) {
        const TWindowFit fit =
            fitWindowToArea(c.client, c.minimumWidth, c.minimumHeight, kFrame, kFree, nullptr);
        EXPECT_EQ(fit.client.width, c.width);
        EXPECT_EQ(fit.client.height, c.height);
        EXPECT_EQ(fit.minimumWidth, c.expectedMinimumWidth);
        EXPECT_EQ(fit.minimumHeight, c.expectedMinimumHeight);
        expectWithin(fit.client);
    }
}

TEST(WindowFit, DialogsCentreOnTheirOpenerWithinTheScreen)
{
    // Centred on an opener's frame in the middle of the screen.
    const TWindowRect opener{100, 50, 1000, 600};
    TWindowFit fit = fitWindowToArea({0, 0, 398, 298}, 0, 0, kFrame, kFree, &opener);
    EXPECT_EQ(fit.client.left - kFrame.left + 200, 100 + 500);
    EXPECT_EQ(fit.client.top - kFrame.top + (298 + 22) / 2, 50 + 300);
    expectWithin(fit.client);

    // An opener at the screen's bottom-right corner: the dialog stays on it.
    const TWindowRect corner{1200, 600, 300, 300};
    fit = fitWindowToArea({0, 0, 728, 380}, 750, 300, kFrame, kFree, &corner);
    expectWithin(fit.client);
    EXPECT_EQ(fit.client.left + fit.client.width + kFrame.right, 1366);
    EXPECT_EQ(fit.client.top + fit.client.height + kFrame.bottom, 768);
    // It opens no narrower than its minimum.
    EXPECT_EQ(fit.client.width, 750);
    EXPECT_EQ(fit.minimumWidth, 750);
}

// The result navigation bar widget: placement on a panel, the wiring of
// clicks, arrows and the mouse, and its look.

#include "app/startup/qt/ResultNavigationBar.h"
#include "app/application/OrvikApplication.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "support/ScreenshotSupport.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

// Drives a TResultNavigationBar on a real panel and checks the pictures painted for its buttons.
// The parent double logs one word per selected view, so a click can be followed from the button
// through the bar to the navigation parent. The first test is one sequence in which later steps
// rely on the state left by earlier ones: placement, a click on a disabled button, a click once a
// check has been applied, the look, then scrolling. The second test needs no bar and draws the
// four looks of each view onto one sheet.
class Parent : public IResultViewNavigationParent {
public:
    void selectLineGraphView() override { calls.push_back("line"); }
    void selectGraph2DView() override { calls.push_back("2d"); }
    void selectGraph3DView() override { calls.push_back("3d"); }
    void selectAnimationView() override { calls.push_back("animation"); }
    void selectCompareView() override { calls.push_back("compare"); }
    void selectValueBrowserView() override { calls.push_back("values"); }
    void selectSpecialResultView() override { calls.push_back("special"); }
    std::vector<std::string> calls;
};

TEST(ResultNavigationBar, PlacedOnItsPanelClicksReachTheParentAndTheArrowsScroll)
{
    // Application state outlives a test body, so it is set before the bar is built and reset to
    // null at the end.
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(nullptr));
    QWidget panel;
    panel.resize(1008, 72);
    // Every view offered but the value browser.
    auto* bar = new TResultNavigationBar([](int aView) { return aView != rvValueBrowser; });
    Parent parent;
    TNativeWinControlQt panelControl(&panel);
    bar->setParentAndPosition(&parent, &panelControl, 409, 8, 470);
    panel.show();
    // This parent link also carries ownership: Qt deletes the bar together with the panel, so the
    // plain new needs no delete.
    ASSERT_EQ(bar->parentWidget(), &panel);
    EXPECT_EQ(bar->geometry(), QRect(409, 8, 470, kNavBarHeight));
    // The box covers x 24 to 437 of the 470 wide bar, and the right arrow starts at 470 - 17 =
    // 453, clear of it.
    EXPECT_EQ(bar->scrollBox()->geometry(), QRect(24, 1, 413, kNavBarHeight));
    EXPECT_TRUE(bar->arrow(true)->isVisible());
    EXPECT_FALSE(bar->arrow(false)->isVisible());
    EXPECT_EQ(bar->arrow(true)->x(), 470 - 17);

    // Nothing but compare before a field.
    EXPECT_FALSE(bar->button(rvGraph2D)->isEnabled());
    EXPECT_TRUE(bar->button(rvCompare)->isEnabled());
    // The click on a disabled button must leave no entry, otherwise the exact comparison with a
    // single "2d" further down would fail too.
    QTest::mouseClick(bar->button(rvGraph2D), Qt::LeftButton);
    EXPECT_TRUE(parent.calls.empty());

    bar->logic().applyCheck(TResultViewCheckStandard(3, false));
    EXPECT_TRUE(bar->button(rvGraph2D)->isEnabled());
    // The check enables the 2D view, but the value browser stays disabled because the predicate
    // given to the constructor refuses it.
    EXPECT_FALSE(bar->button(rvValueBrowser)->isEnabled());
    EXPECT_EQ(bar->shownPicture(rvValueBrowser), TNavPicture::notOffered);
    QTest::mouseClick(bar->button(rvGraph2D), Qt::LeftButton);
    EXPECT_EQ(parent.calls, std::vector<std::string>({"2d"}));
    EXPECT_EQ(bar->shownPicture(rvGraph2D), TNavPicture::active);

    const QImage shot = test::grabScreenshot(*bar, "result-navigation-bar");
    EXPECT_GT(test::distinctColours(shot), 40);
    // The active 2D button is darker than the normal line graph button beside it.
    const QPoint active = bar->button(rvGraph2D)->mapTo(bar, QPoint(5, 44));
    // Both samples use the same offset inside their button, so the brightness gap comes from the
    // look and not from the spot chosen.
    const QPoint normal = bar->button(rvLineGraph)->mapTo(bar, QPoint(5, 44));
    EXPECT_LT(qGray(shot.pixel(active)), qGray(shot.pixel(normal)) - 60);

    QTest::mouseClick(bar->arrow(true), Qt::LeftButton);
    // The position is relative to the scroll box, so -70 means the content moved 70 pixels left.
    // That one step reaches the end, hence the arrows swap visibility.
    EXPECT_EQ(bar->button(rvLineGraph)->mapTo(bar->scrollBox(), QPoint(0, 0)).x(), -70);
    EXPECT_FALSE(bar->arrow(true)->isVisible());
    EXPECT_TRUE(bar->arrow(false)->isVisible());
    QTest::mouseClick(bar->arrow(false), Qt::LeftButton);
    EXPECT_EQ(bar->button(rvLineGraph)->mapTo(bar->scrollBox(), QPoint(0, 0)).x(), 0);
    setApplication(nullptr);
}

TEST(ResultNavigationBar, EveryPictureHasItsSizeAndTheFourLooksDiffer)
{
    // One column per view and one row per look, 665 by 220 pixels. The 7 is fixed here while the
    // loop runs to kResultViewCount, so more views need a wider sheet.
    QImage sheet(7 * 95, 4 * 55, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int v = 1; v <= kResultViewCount; ++v) {
        std::vector<QImage> looks;
        for (int k = 0; k < 4; ++k) {
            const QPixmap pm = navigationPicture(v, static_cast<TNavPicture>(k));
            // Views count from 1 but the table from 0, so view 1 reads entry 0.
            EXPECT_EQ(pm.width(), kNavButtonPlaces[static_cast<std::size_t>(v - 1)].width) << v;
            p.drawPixmap((v - 1) * 95, k * 55, pm);
            looks.push_back(pm.toImage());
        }
        // Compares each pair once, which makes six comparisons for four looks.
        for (std::size_t a = 0; a < looks.size(); ++a)
            for (std::size_t b = a + 1; b < looks.size(); ++b)
                EXPECT_NE(looks[a], looks[b]) << v << " " << a << " " << b;
    }
    // Painting has to end before the image is saved and its colours are counted.
    p.end();
    test::saveScreenshot(sheet, "result-navigation-pictures");
    EXPECT_GT(test::distinctColours(sheet), 100);
}

} // namespace
} // namespace lamivex

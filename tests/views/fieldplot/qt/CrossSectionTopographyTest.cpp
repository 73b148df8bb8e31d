// The topography line strip below the cross-section graphs (the animation
// input page is a fake that draws a line).

#include "core/params/AnimationList.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// An animation input page with a topography line: counts its paintings.
class TopoPage : public TNullAniInput {
public:
    bool aniWithTopoGraphy() override { return true; }
    double getTopoLineStart() override { return -20; }
    double getTopoLineEnd() override { return 20; }
    void paintTopoLine(INativeCanvas& c, const ITopography*, int, int xEnd, int, int yEnd, int pos, int steps,
                       bool, bool, bool, double) override
    {
        // The cast is unchecked, so the canvas handed in must be backed by a QImage.
        auto* image = static_cast<QImage*>(c.getComponent());
        for (int x = 0; x < xEnd; ++x)
            image->setPixelColor(x, yEnd / 2, Qt::black);
        lastPos = pos;
        lastSteps = steps;
        ++paints;
    }
    // The -1 marks values no painting has set yet; the test expects the list size minus 1, so an
    // untouched field cannot match once items are added.
    int paints = 0, lastPos = -1, lastSteps = -1;
};

TEST(CrossSectionTopography, TheTopographyStripShowsOnlyForAnimationsOfMoreThanOneStep)
{
    GraphComplete page;
    page.resize(960, 638);
    // isVisible() holds only while the parents are shown too; without this the strip would count
    // as hidden in both halves of the test.
    page.show();
    CrossSectionPanel& panel = *page.crossSections();
    createPublicAniList();
    auto topo = std::make_shared<TopoPage>();
    setActiveAniInput(topo);
    // The page already offers a topography line here, so only the step count can keep the strip
    // away.
    panel.drawTopoLine(); // one step
    EXPECT_FALSE(panel.topoImage()->isVisible());
    EXPECT_EQ(topo->paints, 0);
    auto list = getPublicAniList();
    for (int i = 0; i < 3; ++i)
        list->addAniToList(TAniListItem());
    panel.drawTopoLine();
    EXPECT_TRUE(panel.topoImage()->isVisible());
    EXPECT_TRUE(panel.topoEndLabel()->isVisible());
    EXPECT_EQ(topo->paints, 1);
    // Steps are counted from zero: a list of 4 items gives 3.
    EXPECT_EQ(topo->lastSteps, list->getAniListSize() - 1);
    EXPECT_EQ(topo->lastPos, list->getAniListSize() - 1);
    EXPECT_FALSE(panel.topoStartLabel()->text().isEmpty());
    // The active input outlives this test, so it is reset for those that follow.
    setActiveAniInput(nullptr);
}

} // namespace
} // namespace lamivex

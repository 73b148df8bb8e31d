// Rectangles of the composed field plot pictures and the text-fitting
// rules of their parts.

#include "views/fieldplot/ExportLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace lamivex {
namespace {

// One row of the rectangle table. The getter is stored as a callable because the rows use
// different layout classes and different methods, and it runs inside the loop, so the layouts must
// already have their size by then. The expected values are in the order left, top, right, bottom.
struct RectCase {
    const char* name;
    std::function<TExportRect()> get;
    TExportRect expected;
};

// At 1000 by 800 pixels one percent is 10 pixels across and 8 pixels down, so an expected number
// can be read as a percentage. The density plot {160, 8, 990, 560} spans 16 to 99 % of the width
// and 1 to 70 % of the height.
TEST(ExportLayout, RectanglesOfEveryLayoutAt1000By800)
{
    TGraph2DExportDetailsPlot plot;
    TGraph2DExportDetailsLineGraph line;
    TGraph2DExportDetailsInterSection inter;
    TGraph2DExportDetailsHeadLine head;
    TGraph2DExportDetailsCompletePlot completePlot;
    TGraph2DExportDetailsCompleteLineGraph completeLine;
    TGraph2DExportDetailsLandScape land;
    TGraph2DExportDetailsPortrait portrait;
    // The element type is spelled out because the addresses have different class types and a plain
    // braced list could not deduce a common one. Sizing comes first, since the getters take no
    // size of their own.
    for (TGraph2DExportDetailsBasic* d : std::initializer_list<TGraph2DExportDetailsBasic*>{
             &plot, &line, &inter, &head, &completePlot, &completeLine, &land, &portrait})
        d->setWidthAndHeight(1000, 800);

    // The lambdas capture the layouts by reference, so they see the size set above. Neighbouring
    // parts inside a picture are one percent apart, as the left axis ending at 150 and the plot
    // starting at 160 show. The two export layouts have no such margin: their head line and their
    // graph share the edge at 120 or 200, which is 15 or 25 % of 800.
    const RectCase cases[] = {
        {"density plot", [&] { return plot.getDensityPlotDetails(); }, {160, 8, 990, 560}},
        {"left axis", [&] { return plot.getCoordSystemLeftAxisDetails(); }, {60, 8, 150, 560}},
        {"left axis caption", [&] { return plot.getCoordSystemLeftAxisCaptionDetails(); }, {10, 8, 50, 560}},
        {"bottom axis", [&] { return plot.getCoordSystemBottomAxisDetails(); }, {160, 568, 990, 600}},
        {"corner", [&] { return plot.getCoordSystemCornerLineDetails(); }, {60, 568, 150, 600}},
        {"bottom caption",
         [&] { return plot.getCoordSystemBottomAxisCaptionDetails(); },
         {160, 608, 990, 640}},
        {"colour bar", [&] { return plot.getColorBarDetails(); }, {10, 648, 990, 792}},
        {"cross section", [&] { return line.getCrossSectionDetails(); }, {10, 8, 990, 200}},
        {"line graph", [&] { return line.getLineGraphDetails(); }, {10, 208, 990, 792}},
        {"intersection", [&] { return inter.getInterSectionDetails(); }, {10, 8, 990, 792}},
        {"head line", [&] { return head.getHeadLineDetails(); }, {10, 8, 990, 792}},
        {"plot export head", [&] { return completePlot.getHeadLineDetails(); }, {0, 0, 1000, 120}},
        {"plot export plot", [&] { return completePlot.getPlotDetails(true); }, {0, 120, 1000, 800}},
        {"plot export no head", [&] { return completePlot.getPlotDetails(false); }, {0, 0, 1000, 800}},
        {"line export head", [&] { return completeLine.getHeadLineDetails(); }, {0, 0, 1000, 200}},
        {"line export graph", [&] { return completeLine.getLineGraphDetails(); }, {0, 200, 1000, 800}},
        {"landscape head", [&] { return land.getHeadLineDetails(); }, {10, 8, 290, 120}},
        {"landscape upper", [&] { return land.getUpperLineGraphDetails(); }, {10, 128, 290, 400}},
        {"landscape lower", [&] { return land.getLowerLineGraphDetails(); }, {10, 408, 290, 680}},
        {"landscape intersection", [&] { return land.getInterSectionDetails(); }, {10, 688, 290, 792}},
        {"landscape plot", [&] { return land.getPlotDetails(); }, {300, 8, 990, 792}},
        {"portrait head", [&] { return portrait.getHeadLineDetails(); }, {10, 8, 500, 40}},
        {"portrait intersection", [&] { return portrait.getInterSectionDetails(); }, {510, 8, 990, 40}},
        {"portrait upper", [&] { return portrait.getUpperLineGraphDetails(); }, {10, 48, 500, 256}},
        {"portrait lower", [&] { return portrait.getLowerLineGraphDetails(); }, {510, 48, 990, 256}},
        {"portrait plot", [&] { return portrait.getPlotDetails(); }, {10, 264, 990, 792}},
    };
    for (const RectCase& c : cases) {
        // The rectangle is fetched once, so the failure text prints the same coordinates that were
        // compared.
        const TExportRect r = c.get();
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.left << "," << r.top << "," << r.right << ","
                                 << r.bottom;
    }
}

TEST(ExportLayout, CoordinatesRoundHalvesToEven)
{
    // 50 * 0.01 = 0.5 -> 0, 150 * 0.01 = 1.5 -> 2, 250 * 0.99 = 247.5 -> 248.
    TGraph2DExportDetailsHeadLine head;
    // The far edges round the same way: 50 * 0.99 = 49.5 becomes 50, and 150 * 0.99 = 148.5
    // becomes 148. Rounding halves up would give 1 for the left edge and 149 for the bottom.
    head.setWidthAndHeight(50, 150);
    EXPECT_EQ(head.getHeadLineDetails(), (TExportRect{0, 2, 50, 148}));
    // Here 2.5 goes down to 2 while 247.5 goes up to 248, so neither plain truncation nor rounding
    // up passes.
    head.setWidthAndHeight(250, 250);
    EXPECT_EQ(head.getHeadLineDetails(), (TExportRect{2, 2, 248, 248}));
}

// A mode call together with the width and height it should leave in the four part layouts. A 0
// marks a part that has no area in that mode.
struct ModeCase {
    const char* name;
    std::function<void(TGraph2DExportDetailsComplete&)> set;
    int plotW, plotH, lineW, lineH, headW, headH, interW, interH;
};

TEST(ExportLayout, ModesSizeThePartLayouts)
{
    // The sizes follow from the rectangles of the first test: the landscape plot is 990 - 300 =
    // 690 wide and 792 - 8 = 784 high. Without a head line the plot takes the full 800 pixels, yet
    // the head line layout is still expected to be 1000 by 120.
    const ModeCase cases[] = {
        {"landscape", [](auto& d) { d.setLandScapeExportMode(1000, 800); }, 690, 784, 280, 272, 280, 112, 280,
         104},
        {"portrait", [](auto& d) { d.setPortraitExportMode(1000, 800); }, 980, 528, 490, 208, 490, 32, 480,
         32},
        {"plot with head line", [](auto& d) { d.setPlotExportMode(1000, 800, true); }, 1000, 680, 0, 0, 1000,
         120, 0, 0},
        {"plot without head line", [](auto& d) { d.setPlotExportMode(1000, 800, false); }, 1000, 800, 0, 0,
         1000, 120, 0, 0},
        {"line graph", [](auto& d) { d.setLineGraphExportMode(1000, 800); }, 0, 0, 1000, 600, 1000, 200, 0,
         0},
    };
    for (const ModeCase& c : cases) {
        // A new object for each row, so an expected 0 cannot be spoiled by the sizes of the mode
        // before it.
        TGraph2DExportDetailsComplete d;
        c.set(d);
        EXPECT_EQ(d.getPlotDetails().getWidth(), c.plotW) << c.name;
        EXPECT_EQ(d.getPlotDetails().getHeight(), c.plotH) << c.name;
        EXPECT_EQ(d.getLineGraphDetails().getWidth(), c.lineW) << c.name;
        EXPECT_EQ(d.getLineGraphDetails().getHeight(), c.lineH) << c.name;
        EXPECT_EQ(d.getHeadLineDetails().getWidth(), c.headW) << c.name;
        EXPECT_EQ(d.getHeadLineDetails().getHeight(), c.headH) << c.name;
        EXPECT_EQ(d.getInterSectionDetails().getWidth(), c.interW) << c.name;
        EXPECT_EQ(d.getInterSectionDetails().getHeight(), c.interH) << c.name;
    }
    // A later mode overwrites the sizes of the earlier one.
    TGraph2DExportDetailsComplete d;
    d.setLandScapeExportMode(1000, 800);
    // The head line takes 15 % of 400, which is 60 pixels, and leaves 340 for the plot. Sizes left
    // over from landscape would read 690 by 784.
    d.setPlotExportMode(500, 400, true);
    EXPECT_EQ(d.getPlotDetails().getWidth(), 500);
    EXPECT_EQ(d.getPlotDetails().getHeight(), 340);
}

TEST(ExportLayout, ScaleOfAComposedPicture)
{
    EXPECT_DOUBLE_EQ(exportScale(800, 600, 400, 300), 2.0);
    EXPECT_DOUBLE_EQ(exportScale(400, 300, 400, 300), 1.0);
    // Portrait uses Y - Y div 3: 900 -> 600.
    EXPECT_DOUBLE_EQ(portraitExportScale(800, 900, 400, 300), 2.0);
    // A reference width of 0 gives the neutral scale 1 instead of a division by zero.
    EXPECT_DOUBLE_EQ(exportScale(800, 600, 0, 300), 1.0);
    // (8 + 10) * 2 = 36. With scale 0 the product is 0, and the result is raised to the smallest
    // size of 1 point.
    EXPECT_EQ(exportFontSize(8, 10, 2.0), 36);
    EXPECT_EQ(exportFontSize(8, 10, 0.0), 1);
}

// A font whose "0" is 1.5 x its size high and whose characters are 0.6 x
// its size wide.
TTextMeasure fakeMeasure()
{
    // Fixed arithmetic replaces a real font, so the fitted sizes are the same on every machine.
    // The height rounds up, size 13 giving 20 pixels, and the width is cut to whole pixels.
    TTextMeasure m;
    m.height = [](int size) { return (3 * size + 1) / 2; };
    m.width = [](int size, const std::string& t) { return static_cast<int>(t.size()) * size * 6 / 10; };
    return m;
}

// A rectangle, the unscaled font size and the scale, followed by the size expected from each of
// the three fitting functions.
struct FitCase {
    const char* name;
    int w, h;
    double base, scale;
    int headLine, crossSection, intersection;
};

TEST(ExportLayout, FontsShrinkToFitAndStopAtOnePoint)
{
    // In the tight row size 14 would be 21 pixels high, and two lines need 42 of the 40 pixels,
    // whereas size 13 needs exactly 40. Width does not limit the intersection there: its longer
    // text of 18 characters takes 140 of 200 pixels at size 13.
    const FitCase cases[] = {
        // Large rectangles keep the first size: round((base + offset) * scale).
        {"room enough", 2000, 1000, 8, 1.0, 18, 16, 18},
        {"scaled", 4000, 2000, 8, 2.0, 36, 32, 36},
        // The head line and the intersection: two text heights of 1.5 *
        // size within 40 pixels -> 13; the cross section: its graph starts at
        // 12 pixels, two lines above it -> 4.
        {"tight", 200, 40, 8, 1.0, 13, 4, 13},
        // Rectangles no text fits into end at 1 point instead of looping.
        {"tiny", 3, 2, 8, 1.0, 1, 1, 1},
        {"tiny scaled down", 3, 2, 8, 0.3, 1, 1, 1},
    };
    const TTextMeasure m = fakeMeasure();
    for (const FitCase& c : cases) {
        // The head line is fitted by height alone; its width is dealt with by wrapHeadLine.
        EXPECT_EQ(fitHeadLineFontSize(c.h, c.base, c.scale, m), c.headLine) << c.name;
        EXPECT_EQ(fitCrossSectionFontSize(c.w, c.h, c.base, c.scale, m), c.crossSection) << c.name;
        EXPECT_EQ(fitIntersectionFontSize(c.w, c.h, c.base, c.scale, "intersection point", "value: 1.2", m),
                  c.intersection)
            << c.name;
    }
    // Size 10 is 15 pixels high and just fits, while size 11 would need 17. With no height at all
    // the search still ends at 1.
    EXPECT_EQ(fitTextFontSize(20, 15, m), 10);
    EXPECT_EQ(fitTextFontSize(20, 0, m), 1);
}

TEST(ExportLayout, HeadLineWrapsAtTheLastBlank)
{
    const TTextMeasure m = fakeMeasure();
    // The three blank cases at 6 pixels per character: 16 characters need 96 pixels and fit into
    // 980 but not into 78. In the third row 19 characters need 114 of 98 pixels, so the split
    // falls after 13 characters with 78.
    struct Case {
        const char* text;
        int width;
        const char* line1;
        // Empty if the text stays on one line, which also holds for a text that is too wide but
        // has no blank to split at.
        const char* line2;
    } cases[] = {
        {"von Mises stress", 1000, "von Mises stress", ""},
        // 98 % of 80 = 78 pixels, 6 pixels per character at size 10.
        {"von Mises stress", 80, "von Mises", "stress"},
        // "normal stress sigma" is too wide: the split moves one blank back.
        {"normal stress sigma xx", 100, "normal stress", "sigma xx"},
        {"averyveryverylongname", 50, "averyveryverylongname", ""},
    };
    for (const Case& c : cases) {
        const THeadLineText t = wrapHeadLine(c.text, c.width, 10, m);
        // The blank at the split belongs to neither line, so an exact comparison also catches a
        // stray space.
        EXPECT_EQ(t.line1, c.line1) << c.text;
        EXPECT_EQ(t.line2, c.line2) << c.text;
    }
}

} // namespace
} // namespace lamivex

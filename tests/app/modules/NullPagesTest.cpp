/*
 * Fixes the answers of the null pages, objects that can be called like real pages but do no work.
 * Most calls are listed in tables of Answer entries, which expectAnswers runs and compares as
 * text; pointers, containers and callbacks are checked separately after the tables. The answers
 * are not uniform: some queries say true or 1, others false, 0 or null. Code that reads a null
 * page sees exactly these values, so changing a default means checking its readers as well as the
 * table here.
 */
#include "app/modules/NullPages.h"

#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "persistence/DisplayData.h"
#include "persistence/EmodFitData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// One answer of a null page, shown as text so that one table holds any type.
struct Answer {
    // Printed with a mismatch; without it a failure inside the loop would not tell which call it
    // belongs to.
    const char* call;
    // Run in expectAnswers, not when the table is built. The entries capture the page objects by
    // reference, so those must outlive the table.
    std::function<std::string()> got;
    // Holds the raw text for calls that return a string: "0" is not equal to num(0), which is
    // "0.000000".
    std::string expected;
};

// Bools and ints convert to double on the way in, and std::to_string writes six decimals: true
// becomes "1.000000", -1 becomes "-1.000000" and 0.208 becomes "0.208000". Expected numbers must
// go through num as well, and differences beyond the sixth decimal are lost.
std::string num(double v)
{
    return std::to_string(v);
}

void expectAnswers(const std::vector<Answer>& answers)
{
    // EXPECT rather than ASSERT, so one wrong answer does not hide those after it.
    for (const Answer& a : answers)
        EXPECT_EQ(a.got(), a.expected) << a.call;
}

TEST(NullPages, FitPageCurvePageAndStrelvoResult)
{
    TNullCalcEmodPage fit;
    TNullEmodProfileCurves curves;
    TNullStrelvoResult result;
    // Fetched once for two entries of the table: zn is 1 while xn and yn add up to 0.
    const TIndentMapRegion region = curves.getIndentMapRegions();
    // The curve answers must be read together: useCurve(3) is true although getCurveCount is 0. A
    // caller has to bound its loop by the count, since useCurve alone would lead it on to a null
    // curve. The Poisson ratio likewise differs between the plain value, 0.208, and the used one,
    // 0.
    expectAnswers({
        {"fit.getClassName", [&] { return fit.getClassName(); }, "TNullCalcEmodPage"},
        {"fit.executeFit", [&] { return num(fit.executeFit()); }, num(true)},
        {"fit.importDataFromLoadPage", [&] { return num(fit.importDataFromLoadPage()); }, num(true)},
        {"fit.getMaxIterSpinEditValue", [&] { return num(fit.getMaxIterSpinEditValue()); }, num(15)},
        {"fit.getFitResultText", [&] { return fit.getFitResultText(); }, ""},
        {"curves.useCurve", [&] { return num(curves.useCurve(3)); }, num(true)},
        {"curves.getPoissonRatioValue", [&] { return num(curves.getPoissonRatioValue(0)); }, num(0.208)},
        {"curves.getUsedPoissonRatioValue", [&] { return num(curves.getUsedPoissonRatioValue(0)); },
         num(0.0)},
        {"curves.getUsedReferenceIndex", [&] { return num(curves.getUsedReferenceIndex()); }, num(-1)},
        {"curves.getUsedCurveRowIndex", [&] { return num(curves.getUsedCurveRowIndex(4)); }, num(1)},
        {"curves.getUsedCurveColumnIndex", [&] { return num(curves.getUsedCurveColumnIndex(4)); }, num(1)},
        {"curves.getUsedDataIndex", [&] { return num(curves.getUsedDataIndex(7)); }, num(7)},
        {"curves.getStiffNessValueAsText", [&] { return curves.getStiffNessValueAsText(0); }, "0"},
        {"curves.getCurveCount", [&] { return num(curves.getCurveCount()); }, num(0)},
        {"region zn", [&] { return num(region.zn); }, num(1)},
        {"region xn+yn", [&] { return num(region.xn + region.yn); }, num(0)},
        {"result.getInstanceName", [&] { return result.getInstanceName(); }, "TNullStrelvoResult"},
        {"result.getFittedEmodInGigaPascal", [&] { return num(result.getFittedEmodInGigaPascal()); },
         num(1.0)},
        {"result.getCorrectedHardness", [&] { return num(result.getCorrectedHardnessInGigaPascal()); },
         num(0.0)},
        {"result.isStrelvoFlowFinished", [&] { return num(result.isStrelvoFlowFinished()); }, num(true)},
        {"result.getYieldValues length", [&] { return num(result.getYieldValues()->getCount()); }, num(0)},
    });
    // Fit data exists even on the null page, whereas a used curve is null and must be tested
    // before use.
    EXPECT_NE(fit.getFitData(), nullptr);
    EXPECT_EQ(curves.getUsedCurve(0), nullptr);
    EXPECT_TRUE(curves.getAllContactRadius().empty());
}

TEST(NullPages, IntroPageAndGraph)
{
    TNullIntroPage intro;
    TNullGraph2D graph;
    expectAnswers({
        {"intro.showPage", [&] { return num(intro.showPage()); }, num(false)},
        {"intro.getPanel has panel", [&] { return num(intro.getPanel()->hasPanel()); }, num(false)},
        {"graph.getInstanceName", [&] { return graph.getInstanceName(); }, "TNullGraph2D"},
        {"graph.getClientWidth", [&] { return num(graph.getClientWidth()); }, num(800)},
        {"graph.getClientHeight", [&] { return num(graph.getClientHeight()); }, num(600)},
        {"graph.getrightSideGBWidth", [&] { return num(graph.getrightSideGBWidth()); }, num(100)},
        {"graph.getLayerThicknes", [&] { return num(graph.getLayerThicknes(2)); }, num(1.0)},
        {"graph.getSelectedPos",
         [&] {
             // The three indices are checked as a sum. 1 + 1 + 1 gives 3, but so would 0 + 1 + 2,
             // so a change is noticed only if it alters the total.
             return num(graph.getSelectedPosXIndex() + graph.getSelectedPosYIndex() +
                        graph.getSelectedPosZIndex());
         },
         num(3)},
        {"graph.wasZoomed", [&] { return num(graph.wasZoomed()); }, num(false)},
    });
    // The graph reports a usable size of 800 by 600, yet has no stress field and no list, so
    // drawing code must test both pointers.
    EXPECT_EQ(graph.getStressField(), nullptr);
    EXPECT_EQ(graph.getAniList(), nullptr);
}

TEST(NullPages, LoadMaterialAndCalculationPages)
{
    TNullLoadPage load;
    TNullMaterial material;
    TNullConfig config;
    // The two OK buttons differ: the load page answers false, the material page true. The fit
    // range runs from 40 to 98 for normal and lateral load alike. The stress maxima are returned
    // as the text "0", which is why they are compared without num.
    expectAnswers({
        {"load.getClassName", [&] { return load.getClassName(); }, "TNullLoadPage"},
        {"load.isEmptyInputGraph", [&] { return num(load.isEmptyInputGraph()); }, num(true)},
        {"load.noCurveFitted", [&] { return num(load.noCurveFitted()); }, num(true)},
        {"load.isDrawCompleteCBChecked", [&] { return num(load.isDrawCompleteCBChecked()); }, num(true)},
        {"load.normal lower", [&] { return num(load.getNormalLoadLowerFitRangeValue()); }, num(40)},
        {"load.normal upper", [&] { return num(load.getNormalLoadUpperFitRangeValue()); }, num(98)},
        {"load.lateral lower", [&] { return num(load.getLateralLoadLowerFitRangeValue()); }, num(40)},
        {"load.lateral upper", [&] { return num(load.getLateralLoadUpperFitRangeValue()); }, num(98)},
        {"load.getLateralLoadMethodIndex", [&] { return num(load.getLateralLoadMethodIndex()); }, num(1)},
        {"load.lateral displacement", [&] { return num(load.getMeasuredLateralDisplacementInMicroMeter()); },
         num(1.0)},
        {"load.getC0Value", [&] { return num(load.getC0Value()); }, num(1.0)},
        {"load.clickOKButton", [&] { return num(load.clickOKButton(nullptr)); }, num(false)},
        {"load.doClassicOP valid", [&] { return num(load.doClassicOP({}, false, 0, 0, false, 0).valid); },
         num(false)},
        {"load.getIndenterShapeList size", [&] { return num(load.getIndenterShapeList().size()); }, num(0)},
        {"material.getClassName", [&] { return material.getClassName(); }, "TNullMaterial"},
        {"material.clickOKButton", [&] { return num(material.clickOKButton(nullptr)); }, num(true)},
        {"material.getSubstrateMaxVMisesValue", [&] { return material.getSubstrateMaxVMisesValue(); }, "0"},
        {"material.getSubstrateMaxTensileValue", [&] { return material.getSubstrateMaxTensileValue(); }, "0"},
        {"material.getSubstrateMaxHydrostatic", [&] { return material.getSubstrateMaxHydrostaticValue(); },
         "0"},
        {"material.getLayerMaxVMisesValue", [&] { return material.getLayerMaxVMisesValue(3); }, "0"},
        {"material.viscous E", [&] { return num(material.getViscousEModValueForSubstrate(5.0)); }, num(1.0)},
        {"material.getLayerUsage size", [&] { return num(material.getLayerUsage().size()); }, num(0)},
        {"config.getClassName", [&] { return config.getClassName(); }, "TNullConfig"},
        {"config.scaleCoordinates", [&] { return num(config.scaleCoordinates()); }, num(true)},
        {"config.isStandardCBChecked", [&] { return num(config.isStandardCBChecked()); }, num(true)},
        {"config.getNumberOfThreads", [&] { return num(config.getNumberOfThreads()); }, num(1)},
        {"config.getSinCosNEndValue", [&] { return num(config.getSinCosNEndValue()); }, num(1)},
        {"config.edge alpha", [&] { return num(config.getEdgeIndenterAlphaValue()); }, num(0.5)},
        {"config.edge beta", [&] { return num(config.getEdgeIndenterBetaValue()); }, num(0.5)},
        {"config.edge const", [&] { return num(config.getEdgeIndenterConstValue()); }, num(0.5)},
        {"config.sincos sx", [&] { return num(config.getSinCosSXValue()); }, num(2000.0)},
        {"config.sincos sy", [&] { return num(config.getSinCosSYValue()); }, num(2000.0)},
        {"config.loadScratchFields", [&] { return num(config.loadScratchFields()); }, num(false)},
    });
    // Three entries of 1 rather than an empty list, so a caller may index them and divide by them.
    EXPECT_EQ(config.getOrigResolution(), (std::vector<int>{1, 1, 1}));
    // New objects on every call, owned by the caller.
    auto s1 = load.getShapeClass(true);
    // s1 is still held at this point. If it had been freed, the new object could reuse its address
    // and the comparison below would prove nothing.
    auto s2 = load.getShapeClass(true);
    ASSERT_NE(s1, nullptr);
    EXPECT_NE(s1.get(), s2.get());
    EXPECT_NE(load.getEffectiveShapeClass(), nullptr);
    EXPECT_NE(load.getAreaFunctionComponent(), nullptr);
    EXPECT_NE(load.getSelectBoxControlOwner(), nullptr);
    // The curve and the real indenter are null, unlike the shapes, the components and the panel
    // checked around them.
    EXPECT_EQ(load.getCurveForFit(), nullptr);
    EXPECT_NE(load.getPanelForCalcWindow(), nullptr);
    EXPECT_EQ(load.getRealIndenterForLoadDots(), nullptr);
    // The procedures handed out can always be run.
    load.getTakeDataProc()();
    // Turns true only if showPageModal runs the callback, which the null page must not do.
    bool yes = false;
    load.showPageModal([&] { yes = true; });
    EXPECT_FALSE(yes);
    // The second pair of parentheses runs the procedure that was returned; an empty one would fail
    // at this point.
    load.getStrelvoSeriesAnalyzisProc()();
    EXPECT_NE(material.getMaterialParameterFromPage(), nullptr);
    // The stress cache is made once and kept.
    EXPECT_EQ(getCalcStressCache(), getCalcStressCache());
}

TEST(NullPages, NullModuleHandsOutNullPages)
{
    // The pages are reached through the module here. A few answers from the tests above are
    // repeated to show that it hands out the null pages.
    TNullQVModule module;
    EXPECT_TRUE(module.getEmodPage()->executeFit());
    EXPECT_EQ(module.getEmodPage()->getMaxIterSpinEditValue(), 15);
    EXPECT_EQ(module.getCurveInputPage()->getCurveCount(), 0);
    EXPECT_EQ(module.getCurveInputPage()->getUsedReferenceIndex(), -1);
    EXPECT_TRUE(module.getStrelvoResultPage()->isStrelvoFlowFinished());
    // Both temporaries live until the comparison is done, so two separate objects cannot share an
    // address.
    EXPECT_NE(module.getEmodPage(), module.getEmodPage()); // a new page per request
    // Answers true, so operations that skip modules without pages do not skip this one.
    EXPECT_TRUE(module.pagesAreCreated());
    EXPECT_NE(createNullCalcPercentAndTime(), nullptr);
}

} // namespace
} // namespace lamivex

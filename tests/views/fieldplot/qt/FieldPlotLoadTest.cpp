// A Hertz example project loaded through the project loader into the field
// plot page.

#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Members are built top down and destroyed bottom up, so the page goes before the field it plots,
// the modules outlive the flow control that uses them, and the temporary folder is removed last.
// Keep this order when adding members.
struct LoadedExample {
    test::TempDir tmp;
    // Initialised from tmp, so it has to stand below it. Data the application writes under this
    // variable then lands in the temporary folder.
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    std::shared_ptr<TActiveModuleHandler> modules = std::make_shared<TActiveModuleHandler>();
    std::unique_ptr<TFlowControlBasic> flow;
    TQVFieldWithFileAcces field;
    GraphComplete page;

    // aDamage edits the written project's files before the load.
    explicit LoadedExample(const examples::TExampleSetup& aSetup,
                           const std::function<void(const fs::path&)>& aDamage = {})
    {
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        initPublicValues(2);
        createPublicAniList();
        flow = std::make_unique<TFlowControlBasic>(modules, false);
        fs::create_directories(tmp.path() / "data");
        const fs::path project = tmp.path() / "hertz.qvp";
        examples::writeHertzProject(project, aSetup);
        // The damage has to come after the files are written and before the loader reads them. An
        // empty function tests false, so tests without damage load the project as written.
        if (aDamage)
            aDamage(project);
        page.resize(960, 638);
        page.show();
        TProjectLoadContext c;
        // The callback captures this, so it is valid only while the example stays at the same
        // address.
        c.pages =
            std::make_shared<FieldPlotLoadPages>(page, [this] { return static_cast<IQVField*>(&field); });
        c.flowControl = flow.get();
        c.field = &field;
        c.dataFolder = (tmp.path() / "data").string();
        c.isModuleUsed = [](int) { return false; };
        c.isStartUpFinished = [] { return true; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        TProjectLoader loader(c);
        // A fatal ASSERT returns from its function and cannot be used in a constructor. A failed
        // load therefore only records the failure here, and each test goes on to assert
        // fieldWasSet() itself.
        EXPECT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));
    }
};

// Von Mises stress on the axis below a Hertz contact (closed form of the
// axisymmetric solution), in the units of the inputs.
double hertzAxisVonMises(double aP0, double aA, double aNu, double aZ)
{
    // Depth in contact radii. With aNu = 0.3 the result is 0.2 p0 at the surface (|-1 + 0.8|) and
    // about 0.47 p0 at one radius (|-0.5 + 0.03|), so the largest value lies below the surface.
    const double t = aZ / aA;
    const double sz = -aP0 / (1 + t * t);
    // The surface case is the limit of the other branch for t towards 0, (1 + nu) - 1/2 = (1 + 2
    // nu) / 2, and keeps 1 / t from dividing by zero.
    const double sr = aZ == 0 ? -aP0 * (1 + 2 * aNu) / 2
                              : -aP0 * ((1 + aNu) * (1 - t * std::atan(1 / t)) - 1 / (2 * (1 + t * t)));
    // On the axis both lateral stresses are equal and there is no shear, which reduces the von
    // Mises formula to this difference.
    return std::abs(sz - sr);
}

// The first picture of the example is the state its project describes:
// the full stated load, whatever the number of animation steps.
TEST(FieldPlotProjectLoad, TheExampleIsShownAtItsStatedLoad)
{
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 31};
    // The test needs more than one step: with a single one there would be no partly loaded state
    // that the page could show by mistake.
    ASSERT_EQ(setup.steps, 3);
    LoadedExample ex(setup);
    ASSERT_TRUE(ex.page.logic().fieldWasSet());
    ASSERT_TRUE(ex.page.isVMisesSelected());

    // An independent Hertz field at the stated load.
    const examples::THertzInput& in = setup.contact;
    // Combined modulus, contact radius and peak pressure are worked out here from the inputs
    // alone, so an error in the example generator cannot cancel itself out in the comparison.
    const double eStar = 1 / ((1 - in.sphereNu * in.sphereNu) / in.sphereModulus +
                              (1 - in.substrateNu * in.substrateNu) / in.substrateModulus);
    const double a = std::cbrt(3 * in.load * in.sphereRadius / (4 * eStar));
    const double p0 = 3 * in.load / (2 * 3.14159265358979323846 * a * a);
    const TFieldPlotState state = ex.page.logic().plotState();
    ASSERT_TRUE(state.field);
    double peak = 0, peakDepth = 0;
    // The peak is searched at the grid's own depths, not on the continuous curve, so peakDepth is
    // a depth the field really has and can be compared to within 1e-9 below.
    for (int k = 0; k < state.field->getZCount(); ++k) {
        const double z = state.field->getZValue(k);
        if (hertzAxisVonMises(p0, a, in.substrateNu, z) > peak) {
            peak = hertzAxisVonMises(p0, a, in.substrateNu, z);
            peakDepth = z;
        }
    }
    ASSERT_GT(peak, 5.4e-3); // about 5.5 GPa
    ASSERT_LT(peak, 5.6e-3);

    TFieldPlotState marked = state;
    marked.showMax.active = true;
    const TPlotValues shown = computePlotValues(marked);
    ASSERT_TRUE(shown.drawable);
    // Hertz pressure grows with the cube root of the load. At two thirds of the load the peak
    // would be about 13 percent lower, far outside this half percent.
    EXPECT_NEAR(shown.max, peak, 0.005 * peak);
    TMarkerPoints points;
    computeDensityRaster(marked, shown, &points);
    ASSERT_FALSE(points.max.empty());
    // Marker points count cells from 1 while getXValue and getZValue count from 0, hence the - 1.
    // Several cells may share the maximum, and each has to lie on the axis at the peak depth.
    for (const auto& p : points.max) {
        EXPECT_NEAR(state.field->getXValue(p.first - 1), 0, 1e-9);
        EXPECT_NEAR(state.field->getZValue(p.second - 1), peakDepth, 1e-9);
    }
}

// The program has no contour set-up page yet: "contour plot" bands the
// picture with the default five contours.
TEST(FieldPlotProjectLoad, ContourPlotBandsWithTheDefaultContours)
{
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    LoadedExample ex(setup);
    ASSERT_TRUE(ex.page.logic().fieldWasSet());
    const QImage plain = ex.page.plotView()->picture();
    ex.page.contourCheckBox()->click();
    ASSERT_TRUE(ex.page.logic().options().contourPlot);
    EXPECT_NE(ex.page.plotView()->picture(), plain);
    const TFieldPlotState state = ex.page.logic().plotState();
    const TPlotValues values = computePlotValues(state);
    const TRaster raster = computeDensityRaster(state, values);
    // The set drops repeated colours, so its size is the number of bands that really occur in the
    // raster.
    std::set<TColor> colours(raster.pixels.begin(), raster.pixels.end());
    EXPECT_EQ(colours.size(), 5u);
}

// The value file of the example with NaN and infinite von Mises stresses
// scattered over it: the page shows the plane in the scale of its finite
// values, not an empty plot with a black bar.
TEST(FieldPlotProjectLoad, NonFiniteValuesOfTheValueFileLeaveTheRestShown)
{
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const auto damage = [](const fs::path& aProject) {
        fs::path file = aProject;
        file.replace_extension(".rdat");
        std::string values = test::readFileBytes(file);
        // The zero bytes are added as a counted string because a plain literal would end at its
        // first zero.
        const std::string bad[] = {std::string(7, '\0') + "\xC0\xFF\x7F",
                                   std::string(7, '\0') + "\x80\xFF\x7F",
                                   std::string(7, '\0') + "\x80\xFF\xFF"}; // NaN, +inf, -inf
        // The first hit is at byte (10 - 1) * 10 = 90, the tenth value of the first point. Each
        // further hit is 37 * 28 * 10 = 10360 bytes on, the same component 37 points later. As 37
        // shares no factor with 41 or 21, the hits do not line up in one row or column.
        constexpr std::size_t kValue = 10, kComponents = 28, kBytes = 10;
        std::size_t n = 0;
        for (std::size_t at = (kValue - 1) * kBytes; at + kBytes <= values.size();
             at += 37 * kComponents * kBytes, ++n)
            values.replace(at, kBytes, bad[n % 3]);
        // An ASSERT inside the lambda leaves only the lambda. The file then stays undamaged and
        // the test body runs on, with the failure recorded.
        ASSERT_GT(n, 10u);
        test::writeFileBytes(file, values);
    };
    LoadedExample ex(setup, damage);
    ASSERT_TRUE(ex.page.logic().fieldWasSet());
    ASSERT_TRUE(ex.page.isVMisesSelected());
    const TFieldPlotState state = ex.page.logic().plotState();
    const TPlotValues v = computePlotValues(state);
    ASSERT_TRUE(v.planeValues);
    const auto bad = std::count_if(v.planeValues->begin(), v.planeValues->end(),
                                   [](double x) { return !std::isfinite(x); });
    ASSERT_GT(bad, 0); // the shown plane holds some
    EXPECT_FALSE(v.nonFinite);
    EXPECT_TRUE(std::isfinite(v.min) && std::isfinite(v.max));
    EXPECT_LT(v.min, v.max);
    EXPECT_EQ(v.exponent.unitSign, "GPa");
    // As loaded (the deformed body: the cells around such a node darkened
    // by its black) and as density plot (one black cell per such value).
    const double cells = double(v.width) * v.height;
    for (const bool deformed : {true, false}) {
        SCOPED_TRACE(deformed ? "deformed body" : "density plot");
        // A click toggles the box, so it is sent only when the state differs from the wanted one.
        if (ex.page.deformedBodyCheckBox()->isChecked() != deformed)
            ex.page.deformedBodyCheckBox()->click();
        ASSERT_EQ(ex.page.deformedPictureShown(), deformed);
        const QImage picture = ex.page.plotView()->picture();
        const TFieldPlotGeometry g = fieldPlotGeometry(picture.size());
        const double black = test::colourShare(picture.copy(g.plot), Qt::black, 0);
        // The limit follows the number of bad values: with 24 of them among 861 cells it would be
        // 2 * 24 / 861 + 0.01, about 0.066.
        EXPECT_LT(black, 2 * bad / cells + 0.01);
        EXPECT_EQ(black > 0, !deformed);
        EXPECT_LT(test::colourShare(picture.copy(g.colorBar), Qt::black, 8), 0.2);
        EXPECT_GT(test::distinctColours(picture.copy(g.plot)), 30);
    }
    test::grabScreenshot(ex.page, "fieldplot_page_loaded_not_finite");
}

TEST(FieldPlotProjectLoad, TheLoadedHertzExampleIsShown)
{
    test::TempDir tmp;
    test::ScopedEnv xdg{"XDG_DATA_HOME", tmp.path().c_str()};
    auto modules = std::make_shared<TActiveModuleHandler>();
    setApplication(std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
    getApplication()->createSingleTon(nullptr, false, false);
    initPublicValues(2);
    createPublicAniList();
    TFlowControlBasic flow(modules, false);
    const fs::path data = tmp.path() / "data";
    fs::create_directories(data);
    examples::TExampleSetup setup;
    setup.grid = {41, 1, 21};
    setup.steps = 1;
    const fs::path project = tmp.path() / "hertz.qvp";
    examples::writeHertzProject(project, setup);

    GraphComplete page;
    page.resize(960, 638);
    page.show();
    TQVFieldWithFileAcces field;
    TProjectLoadContext c;
    c.pages = std::make_shared<FieldPlotLoadPages>(page, [&] { return static_cast<IQVField*>(&field); });
    c.flowControl = &flow;
    c.field = &field;
    c.dataFolder = data.string();
    c.isModuleUsed = [](int) { return false; };
    c.isStartUpFinished = [] { return true; };
    c.maximumProjects = 5;
    c.layerAmount = 2;
    TProjectLoader loader(c);
    ASSERT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));

    ASSERT_TRUE(page.logic().fieldWasSet());
    // Compares addresses: the page has to plot the field object given to the loader, not a copy of
    // it.
    EXPECT_EQ(page.getStressField(), &field);
    EXPECT_TRUE(page.logic().options().xz);
    const QImage shown = page.plotView()->picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GT(test::distinctColours(shown), 30);
    test::grabScreenshot(page, "fieldplot_page_loaded_hertz");

    // Another component of the loaded field changes the picture.
    page.changeFieldValue(0);
    // Index 0 is the first entry of the value list; the von Mises stress shown after loading is
    // index 9.
    EXPECT_NE(page.plotView()->picture(), shown);
}

} // namespace
} // namespace lamivex

#include "app/project/ViewerLaunch.h"
#include "core/base/LamivexTypes.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "views/results/DebugTimeHandler.h"
#include "views/results/Graph3DTwoSide.h"
#include "views/results/StackedPlaneView.h"
#include "views/results/SurfaceView.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using namespace lamivex;
namespace fs = std::filesystem;

namespace {

// nx x ny x nz points over 0..4, 0..2, 0..8 um; component 10 = aValue(x, y, z).
template <class F> std::unique_ptr<TQVField> fieldOf(int nx, int ny, int nz, F aValue)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 4, 0, 2, 0, 8, nx, ny, nz));
    f->initField(0);
    for (int x = 1; x <= nx; ++x)
        for (int y = 1; y <= ny; ++y)
            for (int z = 1; z <= nz; ++z)
                f->setValue(x, y, z, 0, 10, aValue(x, y, z));
    return f;
}

} // namespace

TEST(DebugTimeHandler, StretchesAddTheirLengthPlusOneAndWrap)
{
    std::uint32_t now = 0;
    TDebugTimeHandler h([&] { return now; });
    EXPECT_EQ(h.addTime("fill", false), 0);
    EXPECT_EQ(h.addTime("paint", false), 1);
    now = 1000;
    h.startTime(0);
    now = 1250;
    h.stopTime(0);
    EXPECT_EQ(h.value(0), 251u);
    now = 2000;
    h.startTime(0);
    now = 2100;
    h.stopTime(0);
    EXPECT_EQ(h.value(0), 352u);
    // The 32-bit counter wraps between start and stop.
    now = 0xFFFFFFF0u;
    h.startTime(1);
    now = 0x10u;
    h.stopTime(1);
    EXPECT_EQ(h.value(1), 0x21u);
    // Indexes that addTime did not answer are ignored.
    h.startTime(7);
    h.stopTime(-1);
    EXPECT_EQ(h.value(7), 0u);
}

TEST(DebugTimeHandler, TimeTextPerTimer)
{
    std::uint32_t now = 0;
    TDebugTimeHandler h([&] { return now; });
    EXPECT_EQ(h.buildTimeString(true), "");
    auto timer = [&](const std::string& name, std::uint32_t held) {
        const int i = h.addTime(name, false);
        now = 10;
        h.startTime(i);
        now = 10 + held - 1;
        h.stopTime(i);
    };
    timer("a", 5);
    timer("b", 12);
    EXPECT_EQ(h.buildTimeString(false), "a: 5 ms.\nb: 12 ms.");
    TDebugTimeHandler g([&] { return now; });
    for (std::uint32_t held : {999u, 1000u}) {
        const int i = g.addTime("t", false);
        now = 5;
        g.startTime(i);
        now = 5 + held - 1;
        g.stopTime(i);
    }
    EXPECT_EQ(g.buildTimeString(false), "t: 999 ms.\nt: 1000 ms.");
    EXPECT_EQ(g.buildTimeString(true), "t: 999 ms.\nt: 1sec");
}

class DoralinStart : public testing::Test {
protected:
    DoralinStart()
    {
        setProcessStarter(
            [this](const std::string& p, const std::vector<std::string>& a, const std::string& d) {
                calls.push_back({p, a, d});
                return startResult;
            });
        TDoralinStartContext ctx;
        ctx.programFolder = [this] { return tmp.path().string(); };
        ctx.saveRoad = [this](const std::function<void(const std::string&)>& aStart) {
            ++saves;
            if (stored)
                aStart(project);
        };
        setDoralinStartContext(ctx);
    }
    ~DoralinStart() override
    {
        setProcessStarter({});
        setDoralinStartContext({});
    }
    void makeProgram(fs::perms aPerms)
    {
        test::writeFileBytes(tmp / kDoralinProgramName, "#!/bin/sh\n");
        fs::permissions(tmp / kDoralinProgramName, aPerms);
    }

    struct Call {
        std::string program;
        std::vector<std::string> args;
        std::string dir;
    };
    test::TempDir tmp;
    std::vector<Call> calls;
    std::vector<int> errors;
    ScopedSubscription sub{
        messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { errors.push_back(m.fNumber); })};
    std::string project = (tmp / "my \"odd\" project; rm -rf x 'q'.qvp").string();
    bool stored = true;
    bool startResult = true;
    int saves = 0;
};

TEST_F(DoralinStart, StartsBesideQuarnisWithTheProjectAsOneArgument)
{
    makeProgram(fs::perms::owner_all);
    TGraph3DTwoSide view;
    view.showPage();
    view.showPage();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(calls[0].program, (tmp / kDoralinProgramName).string());
    EXPECT_EQ(calls[0].args, std::vector<std::string>{project});
    EXPECT_EQ(calls[0].dir, fs::current_path().string());
    EXPECT_TRUE(errors.empty());
    // A project that is not stored starts nothing and reports nothing more.
    stored = false;
    view.showPage();
    EXPECT_EQ(calls.size(), 2u);
    // A refused start is reported.
    stored = true;
    startResult = false;
    EXPECT_FALSE(startDoralin());
    EXPECT_EQ(errors, std::vector<int>{kMsgProgramNotStarted});
    TGraph3DUnitTwoSide unit;
    EXPECT_TRUE(unit.isOpenedExtern());
    EXPECT_EQ(unit.getPage().getUsedField(), nullptr);
}

TEST_F(DoralinStart, MissingOrNotExecutableProgramIsReportedOnce)
{
    EXPECT_FALSE(startDoralin());
    makeProgram(fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(startDoralin());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(errors, (std::vector<int>{kMsgProgramNotFound, kMsgProgramNotFound}));
}

TEST(SurfaceView, CaptionAndExponent)
{
    struct Case {
        int component;
        double lo, hi;
        int exponent;
        const char* caption;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Component 10 is a stress stored in TPa; component 17 has no unit.
    for (const Case& c : {
             Case{10, -0.4, 0.05, 3, "s (GPa)"},   // scaled up until a magnitude reaches 1, then to a prefix
             Case{10, -1.0, 0.5, 0, "s (TPa)"},    // a magnitude of exactly 1 stays
             Case{10, 0.5, 2500.0, -3, "s (PPa)"}, // scaled down
             Case{10, 0.0, 0.0, 0, "s (TPa)"},
             Case{10, 0.0, inf, 0, "s (TPa)"}, // not finite: exponent 0, no hang
             Case{10, std::nan(""), 1.0, 0, "s (TPa)"}, Case{17, 0.0, 0.002, 0, "s"}, // no unit: no scaling
         }) {
        auto f = std::make_unique<TQVField>();
        f->init(makeRegionInputs(0, 4, 0, 2, 0, 8, 3, 2, 2));
        f->initField(0);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 2; ++y)
                f->setValue(x, y, 1, 0, c.component, x == 1 ? c.lo : c.hi);
        const TSurfaceCaption s = surfacePlaneCaption(*f, TFieldPlane::xy, 1, c.component, "s");
        EXPECT_EQ(s.exponent, c.exponent) << c.lo << " " << c.hi;
        EXPECT_EQ(s.caption, c.caption) << c.lo << " " << c.hi;
    }
}

TEST(SurfaceView, ShadowLevels)
{
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(-2, 4, true), 6);
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(-6, -4, true), -2);
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(-6, 0, true), 0);
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(-2, 4, false), -3);
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(2, 4, false), 1);
    EXPECT_DOUBLE_EQ(surfaceShadowLevel(0, 4, false), 0);
}

TEST(SurfaceView, OneLinePerRowOfEachPlane)
{
    const auto f = fieldOf(4, 3, 5, [](int x, int y, int z) { return 100.0 * x + 10.0 * y + z; });
    struct Case {
        TFieldPlane plane;
        int rows, points;
        double firstOfRow2; // at plane index 2
    };
    for (const Case& c :
         {Case{TFieldPlane::xy, 3, 4, 100 + 20 + 2}, Case{TFieldPlane::xz, 5, 4, 100 + 20 + 2},
          Case{TFieldPlane::yz, 5, 3, 200 + 10 + 2}}) {
        const TSurfaceLines l = surfaceLines(*f, c.plane, 2, 10, 0.5, 7.0, true);
        ASSERT_EQ(static_cast<int>(l.surface.size()), c.rows);
        ASSERT_EQ(l.shadow.size(), l.surface.size());
        const TQV3DGraphLine& row2 = l.surface[1];
        EXPECT_EQ(row2.getPointCount(), c.points);
        EXPECT_DOUBLE_EQ(row2.getPointValues(0).z, c.firstOfRow2 * 0.5);
        EXPECT_DOUBLE_EQ(row2.getStartPoint().z, c.firstOfRow2);
        EXPECT_DOUBLE_EQ(row2.getStartPoint().y, 2);
        EXPECT_DOUBLE_EQ(row2.getStopPoint().x, c.points);
        EXPECT_DOUBLE_EQ(l.shadow[1].getPointValues(c.points - 1).z, 3.5);
        EXPECT_DOUBLE_EQ(l.shadow[1].getStopPoint().z, 7.0);
    }
    EXPECT_TRUE(surfaceLines(*f, TFieldPlane::xy, 1, 10, 1, 0, false).shadow.empty());
}

TEST(SurfaceView, SectionRoundTripsAndClampsBadInput)
{
    const auto f = fieldOf(4, 3, 5, [](int, int, int) { return 0.0; });
    TOrvikIniDiskFile ini;
    TGraph3Choice current;
    current.valueIndex = 4;
    // Without the section the view keeps what it shows.
    EXPECT_EQ(loadGraph3Section(ini, f.get(), 30, current).valueIndex, 4);
    TGraph3Choice c;
    c.rotateScroll = false;
    c.zoom = true;
    c.xy = false;
    c.xz = true;
    c.valueIndex = 3;
    c.depthIndex = 2;
    saveGraph3Section(ini, c);
    TGraph3Choice back = loadGraph3Section(ini, f.get(), 30);
    EXPECT_FALSE(back.rotateScroll);
    EXPECT_TRUE(back.zoom);
    EXPECT_EQ(back.plane(), TFieldPlane::xz);
    EXPECT_EQ(back.valueIndex, 3);
    EXPECT_EQ(back.depthIndex, 2);
    ini.setActiveSection("graph3d");
    ini.writeIntegerValue("value_index", 999);
    ini.writeIntegerValue("depth_index", -4);
    ini.writeStringValue("zoom", "abc");
    back = loadGraph3Section(ini, f.get(), 30);
    EXPECT_EQ(back.valueIndex, 29);
    EXPECT_EQ(back.depthIndex, 0);
    EXPECT_FALSE(back.zoom);
    // Neither xy nor xz: the yz plane, whose positions run along x.
    ini.writeBooleanValue("xz", false);
    ini.writeIntegerValue("depth_index", 50);
    back = loadGraph3Section(ini, f.get(), 30);
    EXPECT_EQ(back.plane(), TFieldPlane::yz);
    EXPECT_EQ(back.depthIndex, 3);
}

TEST(SurfaceView, TomographyOnlyForSingleThreeDimensionalFields)
{
    const auto cube = fieldOf(3, 3, 3, [](int, int, int) { return 0.0; });
    const auto plane = fieldOf(3, 1, 3, [](int, int, int) { return 0.0; });
    EXPECT_TRUE(tomographyPossible(cube.get()));
    EXPECT_FALSE(tomographyPossible(plane.get()));
    EXPECT_FALSE(tomographyPossible(nullptr));
}

TEST(StackedPlaneView, DefaultPlaneTicks)
{
    auto ticked = [](int n) {
        std::vector<int> on;
        const std::vector<bool> t = defaultPlaneTicks(n);
        for (int i = 0; i < static_cast<int>(t.size()); ++i)
            if (t[static_cast<std::size_t>(i)])
                on.push_back(i);
        return on;
    };
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(static_cast<int>(ticked(n).size()), n);
    EXPECT_EQ(ticked(5), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(ticked(10), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_TRUE(ticked(0).empty());
}

TEST(StackedPlaneView, SmoothingReplacesThePointAfterAJumpFromTheEnd)
{
    std::vector<double> two{0, 5};
    smoothPlaneLine(two);
    EXPECT_EQ(two, (std::vector<double>{0, 5}));
    // One spike: each pass goes from the end, first replacing the point after
    // the spike, then the spike, by the mean of their neighbours; the last
    // point is never moved.
    std::vector<double> z{0, 0, 1, 0, 0};
    smoothPlaneLine(z);
    EXPECT_EQ(z, (std::vector<double>{0, 0, 0.015625, 0.03125, 0}));
    // Small steps stay.
    std::vector<double> flat{0, 0.01, 0.02, 0.03};
    smoothPlaneLine(flat);
    EXPECT_EQ(flat, (std::vector<double>{0, 0.01, 0.02, 0.03}));
    // A step of 0.04 is only above the last pass's threshold.
    std::vector<double> small{0, 0.04, 0, 0};
    smoothPlaneLine(small);
    EXPECT_EQ(small, (std::vector<double>{0, 0.01, 0.02, 0}));
    // A point of no finite height stays where it is and spreads to no
    // neighbour.
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {inf, -inf}) {
        std::vector<double> hole{0, 0, bad, 0, 0, 0, 0};
        smoothPlaneLine(hole);
        EXPECT_EQ(hole, (std::vector<double>{0, 0, bad, 0, 0, 0, 0}));
    }
}

TEST(StackedPlaneView, DisplayExponents)
{
    struct Case {
        double lo, hi;
        const char* unit;
        int unitExp;
        int exponent;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{-3, 250, "", 0, -2},      // no unit: no prefix step
             Case{-0.004, 0.004, "", 0, 3}, // scaled up while magnitudes are at most 1
             Case{0, 0.05, "m", -6, 3},     // 0.05 um shown as 50 nm: factor 1000
             Case{0, 0, "m", -6, 0},        // all zero: factor 1
             Case{1, 1, "", 0, 1},          // a magnitude of exactly 1 is scaled up
             Case{0, inf, "Pa", 12, 0},     // not finite: exponent 0
             Case{std::nan(""), 1, "", 0, 0},
         }) {
        EXPECT_EQ(stackedDisplayExponent(c.lo, c.hi, c.unit, c.unitExp), c.exponent) << c.lo << " " << c.hi;
    }
}

TEST(StackedPlaneView, ActiveIndentersAndContactCircle)
{
    EXPECT_FALSE(indenterActiveAt(1.0, 1.0, 2.0));
    EXPECT_TRUE(indenterActiveAt(1.5, 1.0, 2.0));
    EXPECT_FALSE(indenterActiveAt(3.0, 1.0, 2.0));
    TIndenterListItem a, b;
    a.time = 0;
    a.activeTime = 1;
    b.time = 1;
    b.activeTime = 1;
    EXPECT_EQ(activeIndenters(&a, 5.0).size(), 1u); // a single item is always shown
    a.next = &b;
    EXPECT_EQ(activeIndenters(&a, 1.5), std::vector<const TIndenterListItem*>{&b});
    EXPECT_TRUE(activeIndenters(&a, 1.0).empty());
    EXPECT_TRUE(activeIndenters(nullptr, 1.0).empty());
    EXPECT_FALSE(insideContactCircle(3, 4, 5));
    EXPECT_TRUE(insideContactCircle(3, 3.9, 5));
}

TEST(StackedPlaneView, PlaneLinesFollowTheGridPositions)
{
    // An uneven x grid: the lines keep its spacing, not the index spacing.
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 4, 0, 2, 0, 8, 3, 2, 5));
    f->setXValues(ExtNArray{0, 1, 4});
    f->initField(0);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 5; ++z)
                f->setValue(x, y, z, 0, 10, 10.0 * x);
    f->FindMinMaxForRangeArray();
    TStackedPlotInput in;
    in.planeTicks = defaultPlaneTicks(5);
    in.componentText = "von Mises";
    const TStackedPlot p = buildStackedPlot(*f, in);
    ASSERT_EQ(p.groups.size(), 4u);
    ASSERT_EQ(p.groups[0].size(), 2u); // one line per row
    const TQV3DGraphLine& l = p.groups[0][0];
    ASSERT_EQ(l.getPointCount(), 3);
    const double x0 = l.getPointValues(0).x, x1 = l.getPointValues(1).x, x2 = l.getPointValues(2).x;
    EXPECT_NEAR((x2 - x1) / (x1 - x0), 3.0, 1e-12);
    EXPECT_FALSE(l.calcXYValues());
    // The deeper plane lies lower.
    EXPECT_GT(p.groups[0][0].getPointValues(0).z, p.groups[3][0].getPointValues(0).z);
    EXPECT_NE(p.caption.find("von Mises ("), std::string::npos);
}

// NaN and infinite displacements of the stacked planes stay at their own
// points: the depth unit is the one of the finite values, and no point
// beside them loses its height.
TEST(StackedPlaneView, NonFiniteDisplacementsStayAtTheirPoints)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 4, 0, 2, 0, 0.5, 7, 2, 3));
    f->initField(0);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 3; ++z) {
                f->setValue(x, y, z, 0, 10, 0.001 * x);
                f->setValue(x, y, z, 0, kDisplacementZ, z == 1 ? 0.05 : 0.0);
            }
    f->setValue(1, 1, 1, 0, kDisplacementZ, std::nan(""));
    f->setValue(3, 2, 1, 0, kDisplacementZ, std::numeric_limits<double>::infinity());
    f->FindMinMaxForRangeArray();
    TStackedPlotInput in;
    in.planeTicks = defaultPlaneTicks(3);
    const TStackedPlot p = buildStackedPlot(*f, in);
    EXPECT_EQ(p.factors.zFac, 1000); // depths up to 0.5 um in nm
    ASSERT_EQ(p.groups.size(), 3u);
    ASSERT_EQ(p.groups[0].size(), 2u);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(std::isfinite(p.groups[0][j].getPointValues(i).z),
                      !(j == 0 && i == 0) && !(j == 1 && i == 2))
                << j << ", " << i;
}

// Depths up to 0.5 um are shown in nm (z factor 1000): the indenter's cut
// height and the press-in inside the contact circle take that factor, and so
// does the local colour range.
TEST(StackedPlaneView, CutPressInAndColourRangeTakeTheirFactors)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 4, 0, 2, 0, 0.5, 3, 2, 3));
    f->initField(0);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 3; ++z) {
                f->setValue(x, y, z, 0, 10, 0.001 * x);
                f->setValue(x, y, z, 0, kDisplacementZ, z == 1 ? 0.05 : 0.0);
            }
    f->FindMinMaxForRangeArray();
    TIndenterListItem indenter;
    indenter.realShape = std::make_unique<TShapeParam>(1);
    indenter.realShape->setShapeType(TShapeType::st_roundCone);
    indenter.realShape->setAlphaValue(70);
    indenter.realShape->setRValue(1);
    TStackedPlotInput in;
    in.planeTicks = defaultPlaneTicks(3);
    in.indenters = {&indenter};
    in.cutIndenterAt = 0.1;
    in.contactRadius = 100;
    const TStackedPlot p = buildStackedPlot(*f, in);
    ASSERT_EQ(p.factors.zFac, 1000);
    ASSERT_EQ(p.indenterCount, 1);
    ASSERT_EQ(p.groups.size(), 4u);

    // The cone rises above 0.1 um within the field: cut at 100 nm.
    double top = -1;
    const TQV3DGraphLine& tip = p.groups[0][0];
    for (int i = 0; i < tip.getPointCount(); ++i)
        top = std::max(top, tip.getPointValues(i).z);
    EXPECT_DOUBLE_EQ(top, 100);
    // The surface plane lies 50 nm low and below the indenter: pressed in
    // by a further tenth.
    EXPECT_NEAR(p.groups[1][0].getPointValues(0).z, -55, 1e-9);

    ASSERT_NE(p.factors.colorFac, 1);
    EXPECT_DOUBLE_EQ(p.localColorMin, 0.001 * p.factors.colorFac);
    EXPECT_DOUBLE_EQ(p.localColorMax, 0.003 * p.factors.colorFac);
}

TEST(StackedPlaneView, VideoStepOrder)
{
    EXPECT_EQ(stackedVideoStepOrder(3, true, false), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stackedVideoStepOrder(3, false, false), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(stackedVideoStepOrder(3, true, true), (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(stackedVideoStepOrder(3, false, true), (std::vector<int>{2, 1, 0, 1, 2}));
    for (bool back : {false, true})
        for (bool change : {false, true})
            EXPECT_EQ(stackedVideoStepOrder(1, back, change), std::vector<int>{0});
}

/*
 * Checks the geometry of the spherical crater a ball leaves in a surface, and the position logic
 * built on it. The free functions and the crater type come first, compared with the spherical cap
 * formula and with points worked out by hand. The logic is then used in its normal order: set the
 * values, load positions and interface depths, call geometryUpdate, and read distances, interfaces
 * and lines. Refused input comes out through a report callback as a number and a text, which the
 * tests collect. The last tests move the inputs through an ini section.
 */
#include "modules/residual/CalottePositionLogic.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace lamivex;

namespace {

// Three input points with the expected centre, radius and error text. An empty error means a
// circle is expected; with an error text the zeros for centre and radius are not compared. A
// radius of 0 in a good row means it has no literal value here and is checked only through the
// points' distances.
struct CircleCase {
    double x1, y1, x2, y2, x3, y3;
    double xc, yc, r;
    const char* error;
};

TEST(CalotteGeometry, CircleFromThreePoints)
{
    const CircleCase cases[] = {
        {3, 5, 5, 3, 1, 3, 3, 3, 2, ""},
        {0, 1, 0, -1, 1, 0, 0, 0, 1, ""},                    // x1 = x2: swapped
        {1, 0, 2, 3, 1, 2, 3, 1, 0, ""},                     // x1 = x3: swapped
        {0, 0, 1, 1, 2, 2, 0, 0, 0, "points are on a line"}, // equal slopes
        {4, 0, 4, 1, 4, 2, 0, 0, 0, "points are on a line"}, // all x equal
        {0, 7, 1, 7, 5, 7, 0, 0, 0, "points are on a line"}, // all y equal
        {1, 2, 1, 2, 3, 4, 0, 0, 0, "points 1 and 2 are identical"},
        {1, 2, 3, 4, 1, 2, 0, 0, 0, "points 1 and 3 are identical"},
        {1, 2, 3, 4, 3, 4, 0, 0, 0, "points 2 and 3 are identical"},
        {1, 2, 3, 4, 3 + 1e-9, 4, 0, 0, 0, "points 2 and 3 are identical"},
    };
    for (const CircleCase& c : cases) {
        std::vector<char> order;
        // NAN fails every EXPECT_NEAR, so a result callback that is not called cannot pass
        // unnoticed.
        double xc = NAN, yc = NAN, r = NAN;
        std::string error;
        // Results are handed out through one setter per value, and the letters record the sequence
        // of the calls.
        calcCircleFrom3Points(
            c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, [&](double v) { xc = v, order.push_back('x'); },
            [&](double v) { yc = v, order.push_back('y'); }, [&](double v) { r = v, order.push_back('r'); },
            [&](const std::string& e) { error = e; });
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
        EXPECT_EQ(error, c.error);
        if (*c.error)
            continue;
        EXPECT_NEAR(xc, c.xc, 1e-12);
        EXPECT_NEAR(yc, c.yc, 1e-12);
        // The third row leaves r at 0 because its radius is the square root of 5: from centre (3,
        // 1) to (1, 0) is 2 across and 1 down. The loop below checks that value against all three
        // points.
        if (c.r > 0) {
            EXPECT_NEAR(r, c.r, 1e-12);
        }
        // every point lies on the circle
        for (auto [px, py] : {std::pair{c.x1, c.y1}, {c.x2, c.y2}, {c.x3, c.y3}})
            EXPECT_NEAR(std::hypot(px - xc, py - yc), r, 1e-12);
        // The sequence is part of the contract: centre y, then centre x, then the radius.
        EXPECT_EQ(order, (std::vector<char>{'y', 'x', 'r'}));
    }
}

TEST(CalotteGeometry, DepthOfABallCrater)
{
    // R is the ball radius and b the crater radius. The third argument of
    // calotteDepthAtRimDistance is measured from the rim inwards, so 0 is the near rim, 150 the
    // centre and 300 the far rim.
    const double R = 15000, b = 150;
    EXPECT_EQ(*calotteDepthAtRimDistance(R, b, 0), 0.0);
    // Height of the spherical cap: the ball centre lies sqrt(R^2 - b^2) above the surface plane,
    // and the ball reaches R below its centre.
    const double exact = R - std::sqrt(R * R - b * b);
    EXPECT_NEAR(*calotteDepthAtRimDistance(R, b, 150), exact, 1e-9 * exact);
    EXPECT_NEAR(exact, 0.750019, 1e-6);
    // The ball-crater approximation of the coating-thickness method,
    // (D^2 - d^2) / (8R), falls short by (b^4 - r^4) / (8 R^3) to leading order.
    for (double x : {30.0, 75.0, 150.0}) {
        // r is what remains to the centre. For x = 30 it is 120, so approx is (300^2 - 240^2) /
        // 120000 = 0.27 and the excess is about 1.107e-5.
        const double r = b - x;
        const double approx = ((2 * b) * (2 * b) - (2 * r) * (2 * r)) / (8 * R);
        const double depth = *calotteDepthAtRimDistance(R, b, x);
        const double excess = (std::pow(b, 4) - std::pow(r, 4)) / (8 * R * R * R);
        // The excess is itself only the leading term of a series, hence a relative tolerance of
        // one thousandth of it instead of equality.
        EXPECT_NEAR(depth - approx, excess, 1e-3 * excess) << x;
    }
    // At the centre r is 0, so the shortfall is b^4 / (8 R^3) = 506250000 / 2.7e13 = 1.875e-5.
    EXPECT_NEAR(*calotteDepthAtRimDistance(R, b, 150) - 0.75, 1.875e-5, 1e-8);
    // symmetric about the centre, 0 at the far rim
    EXPECT_NEAR(*calotteDepthAtRimDistance(R, b, 100), *calotteDepthAtRimDistance(R, b, 200), 1e-12);
    EXPECT_NEAR(*calotteDepthAtRimDistance(R, b, 300), 0.0, 1e-12);
    // no crater, no depth; beyond the crater no value, never NaN
    EXPECT_EQ(*calotteDepthAtRimDistance(0, b, 50), 0.0);
    EXPECT_EQ(*calotteDepthAtRimDistance(R, 0, 50), 0.0);
    // A ball radius of 100 cannot make a crater of radius 150; the depth is 0, where the plain
    // formula would take the root of a negative number.
    EXPECT_EQ(*calotteDepthAtRimDistance(100, 150, 50), 0.0);
    // The valid range ends at the far rim, 2 * 150 = 300. Outside it the returned optional is
    // empty, which callers must tell apart from a depth of 0.
    EXPECT_FALSE(calotteDepthAtRimDistance(R, b, 301));
    EXPECT_FALSE(calotteDepthAtRimDistance(R, b, -1));
    EXPECT_FALSE(calotteDepthAtRimDistance(R, b, NAN));
}

TEST(CalotteGeometry, CraterLinesAndInterfaces)
{
    // Ball radius, crater radius, then the centre at x = 10, y = 20.
    const TCalotteCrater c{15000, 150, 10, 20};
    const double h = c.depth(150);
    EXPECT_NEAR(h, 15000 - std::sqrt(15000.0 * 15000 - 150 * 150), 1e-12);
    // Two measures are in use: depth() counts from the rim, depthAtCentreDistance() from the
    // centre. 151 is just past the crater radius, so the surface is untouched there.
    EXPECT_EQ(c.depthAtCentreDistance(151), 0.0);
    // An interface at depth t is met where the crater depth is t.
    const double t = 0.3;
    // interfaceExposure is the inverse of depth(): it gives the rim distance at which the crater
    // reaches the depth t.
    const double e = c.interfaceExposure(t);
    EXPECT_NEAR(c.depth(e), t, 1e-9);
    EXPECT_NEAR(c.interfaceExposure(0), 0, 1e-9);
    // An interface below the crater bottom is never cut. The full diameter stands for that case,
    // and the circle is then empty.
    EXPECT_EQ(c.interfaceExposure(h + 0.01), 2 * c.radius);
    EXPECT_TRUE(c.interfaceCircle(h + 0.01).empty());
    const auto circle = c.interfaceCircle(t);
    ASSERT_EQ(circle.size(), 361u);
    // One point per degree from 0 to 360, both ends included, so index 90 is the point at 90
    // degrees. The circle's radius is the crater radius less the exposure.
    EXPECT_NEAR(std::hypot(circle[90].x - 10, circle[90].y - 20), 150 - e, 1e-9);
    const auto rim = c.rimCircle();
    ASSERT_EQ(rim.size(), 361u);
    EXPECT_NEAR(rim.front().x, 160, 1e-12);
    EXPECT_NEAR(rim.back().x, 160, 1e-9);
    const auto profile = c.profile(-200, 220);
    ASSERT_EQ(profile.size(), 361u);
    EXPECT_EQ(profile.front().x, -200);
    EXPECT_EQ(profile.back().x, 220);
    EXPECT_EQ(profile.front().y, 0);
    // Index 180 is the middle of the range: -200 + 420 * 180 / 360 = 10, which is the crater
    // centre. Depth is drawn downwards, hence the minus sign.
    EXPECT_NEAR(profile[180].y, -c.depthAtCentreDistance(std::abs(profile[180].x - 10)), 1e-15);
    for (const auto& p : profile)
        EXPECT_LE(p.y, 0);
}

// The rim and interface circles hold every whole degree's point, each the
// centre plus the radius times that degree's cosine and sine, to the bit.
TEST(CalotteGeometry, CirclePointsAreTheDirectSinesAndCosinesBitForBit)
{
    // The craters differ widely in scale and offset, since exact equality is demanded and a
    // different order of operations could round differently.
    const TCalotteCrater craters[] = {{15000, 150, 10, 20}, {1e6, 0.25, -3.5, 1e-7}, {2, 1.5, 0, 0}};
    for (const TCalotteCrater& c : craters) {
        // One hundredth of the centre depth is above the crater bottom, so the interface circle is
        // not empty.
        const double e = c.interfaceExposure(0.01 * c.depth(c.radius));
        const std::pair<double, std::vector<TCalottePoint>> lines[] = {
            {c.radius, c.rimCircle()}, {c.radius - e, c.interfaceCircle(0.01 * c.depth(c.radius))}};
        for (const auto& [r, points] : lines) {
            ASSERT_EQ(points.size(), 361u);
            for (int deg = 0; deg <= 360; ++deg) {
                const double a = deg * std::numbers::pi / 180.0;
                const TCalottePoint& p = points[static_cast<std::size_t>(deg)];
                EXPECT_EQ(p.x, c.xCenter + r * std::cos(a)) << deg;
                EXPECT_EQ(p.y, c.yCenter + r * std::sin(a)) << deg;
            }
        }
        // The profile: 361 evenly spaced x, the crater's depth inside it.
        const double start = c.xCenter - 2 * c.radius, end = c.xCenter + 1.5 * c.radius;
        const auto profile = c.profile(start, end);
        ASSERT_EQ(profile.size(), 361u);
        for (int i = 0; i <= 360; ++i) {
            // Multiplying before dividing matters here, because the x values are compared with
            // EXPECT_EQ.
            const double x = start + (end - start) * i / 360.0;
            const double d = std::abs(x - c.xCenter);
            EXPECT_EQ(profile[static_cast<std::size_t>(i)].x, x) << i;
            EXPECT_EQ(profile[static_cast<std::size_t>(i)].y,
                      d <= c.radius ? -c.depthAtCentreDistance(d) : 0.0)
                << i;
        }
    }
}

// Measurement source backed by a plain list of x, y pairs. An index outside the list throws
// through at() instead of reading beyond it.
class Positions : public IMeasurementPosition {
public:
    std::vector<std::array<double, 2>> xy;
    double getXPosValueInMircoMeter(int i) override { return xy.at(static_cast<std::size_t>(i))[0]; }
    double getYPosValueInMircoMeter(int i) override { return xy.at(static_cast<std::size_t>(i))[1]; }
    std::string getMeasurementName(int i) override { return "m" + std::to_string(i); }
    int getMeasurementCount() override { return static_cast<int>(xy.size()); }
};

// Collects reported numbers and texts in parallel lists. The callback from sink() holds a pointer
// to this object, so the tests declare Reports before the logic and it is destroyed after it.
struct Reports {
    std::vector<int> numbers;
    std::vector<std::string> texts;
    auto sink()
    {
        return [this](int n, const std::string& t) {
            numbers.push_back(n);
            texts.push_back(t);
        };
    }
};

TEST(CalottePositionLogic, PositionsDistancesAndRegion)
{
    Reports reports;
    TCalottePositionLogic logic;
    logic.setReport(reports.sink());
    auto& v = logic.values();
    v.ballDiameter = 30000;
    v.craterDiameter = 300;
    v.xCenter = 0;
    v.yCenter = 0;
    Positions positions;
    positions.xy = {{-150, 0}, {-75, 0}, {0, 0}, {90, 120}, {400, 0}};
    logic.setLoadedDataAndStructure(positions, {0.3, 0.6, 2.0});
    EXPECT_TRUE(logic.geometryUpdate(kCalotteEditBall));
    EXPECT_EQ(logic.getBallRadiusInMicroMeter(), 15000);
    EXPECT_EQ(logic.getCraterRadiusInMicroMeter(), 150);
    // The region extends 1.25 crater radii from the centre: 0 - 1.25 * 150 = -187.5.
    EXPECT_DOUBLE_EQ(v.xStart, -187.5);
    EXPECT_DOUBLE_EQ(v.yEnd, 187.5);
    const double h = 15000 - std::sqrt(15000.0 * 15000 - 150 * 150);
    EXPECT_DOUBLE_EQ(v.zEnd, h / 10);
    // z points upwards from the surface, so the region reaches a quarter of the depth below the
    // crater bottom and a tenth of it above the surface.
    EXPECT_DOUBLE_EQ(v.zStart, -1.25 * h);
    // The distances count from the rim: (-75, 0) gives 150 - 75 = 75 and the centre gives 150.
    // Positions on or outside the rim give 0.
    const double expected[] = {0, 75, 150, 0, 0}; // (90,120) lies on the rim, (400,0) outside
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(logic.getDistanceValueInMicroMeter(i), expected[i], 1e-9) << i;
    EXPECT_EQ(logic.positions()[4].z, 0.0);
    EXPECT_NEAR(logic.positions()[2].z, -h, 1e-12);
    // the interfaces: broken above the crater bottom, whole below it
    ASSERT_EQ(logic.interfaces().size(), 3u);
    const auto& first = logic.interfaces()[0];
    // The first interface, 0.3 deep, lies above the bottom at about 0.75. Its two lines run from
    // the edges of the region and stop where the crater cuts it.
    const double e = logic.crater().interfaceExposure(0.3);
    EXPECT_DOUBLE_EQ(first.right[0].x, v.xEnd);
    EXPECT_DOUBLE_EQ(first.right[1].x, 150 - e);
    EXPECT_DOUBLE_EQ(first.left[1].x, -150 + e);
    EXPECT_EQ(first.right[1].y, -0.3);
    EXPECT_FALSE(first.topCircle.empty());
    const auto& deep = logic.interfaces()[2];
    // For depth 2.0 the exposure is 2 * 150 = 300, so the right line ends at 150 - 300 = -150 and
    // the left at -150 + 300 = 150. The lines overlap and the interface appears unbroken.
    EXPECT_DOUBLE_EQ(deep.right[1].x, -150);
    EXPECT_DOUBLE_EQ(deep.left[1].x, 150);
    EXPECT_TRUE(deep.topCircle.empty());
    EXPECT_EQ(logic.nearestPosition(true, 80, 110), 3);
    // The last coordinate is a height here: (0, -h) is the crater bottom, where position 2 lies.
    EXPECT_EQ(logic.nearestPosition(false, 0.0, -h), 2);
    EXPECT_TRUE(reports.numbers.empty());

    // a ball not larger than the crater: 1506, the region stays
    v.ballDiameter = 200;
    v.xCenter = 50;
    EXPECT_FALSE(logic.geometryUpdate(kCalotteEditBall));
    EXPECT_EQ(reports.numbers, std::vector<int>{1506});
    // A region recomputed for the new centre would start at 50 - 187.5 = -137.5, so the old start
    // shows that the refused update left it alone.
    EXPECT_DOUBLE_EQ(v.xStart, -187.5);
}

// The drawn lines come from the crater of the last update, whenever they
// are asked for: edits made since do not reach them, the next update does.
TEST(CalottePositionLogic, LinesAreThoseOfTheLastUpdate)
{
    auto setUp = [](TCalottePositionLogic& aLogic, Positions& aPositions) {
        aLogic.values().ballDiameter = 30000;
        aLogic.values().craterDiameter = 300;
        aPositions.xy = {{-150, 0}, {0, 0}};
        aLogic.setLoadedDataAndStructure(aPositions, {0.3, 2.0});
        aLogic.geometryUpdate(kCalotteEditBall);
    };
    // Exact comparison is intended, because both logics go through the same calculation with the
    // same input.
    auto same = [](const std::vector<TCalottePoint>& a, const std::vector<TCalottePoint>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k].x != b[k].x || a[k].y != b[k].y)
                return false;
        return true;
    };
    Positions atOnce, asLate;
    TCalottePositionLogic now, late;
    setUp(now, atOnce);
    setUp(late, asLate);
    // These are copies taken before any edit, to compare with the lines of the second logic, which
    // are first asked for after its values have changed.
    const auto rim = now.rimLine();
    const auto profile = now.profileLine();
    const auto faces = now.interfaces();
    // Without this check, two empty circles would compare as equal and prove nothing.
    ASSERT_FALSE(faces.front().topCircle.empty());
    auto& v = late.values();
    v.craterDiameter = 100;
    v.xStart = -10;
    v.xEnd = 10;
    EXPECT_TRUE(same(late.rimLine(), rim));
    EXPECT_TRUE(same(late.profileLine(), profile));
    ASSERT_EQ(late.interfaces().size(), faces.size());
    for (std::size_t j = 0; j < faces.size(); ++j)
        EXPECT_TRUE(same(late.interfaces()[j].topCircle, faces[j].topCircle)) << j;
    // With a diameter of 100 the crater is only about 50^2 / 30000 = 0.083 deep, so the interface
    // at 0.3 is no longer cut and its circle differs from before.
    late.geometryUpdate(kCalotteEditCrater);
    EXPECT_FALSE(same(late.rimLine(), rim));
    EXPECT_FALSE(same(late.profileLine(), profile));
    EXPECT_FALSE(same(late.interfaces().front().topCircle, faces.front().topCircle));
}

TEST(CalottePositionLogic, CentreFromPositionsAndRimPoints)
{
    Reports reports;
    TCalottePositionLogic logic;
    logic.setReport(reports.sink());
    Positions positions;
    positions.xy = {{10, 100}, {50, 300}};
    logic.setLoadedDataAndStructure(positions, {});
    // Loading the positions sets the centre to their midpoint: (10 + 50) / 2 = 30 and (100 + 300)
    // / 2 = 200.
    EXPECT_EQ(logic.values().xCenter, 30);
    EXPECT_EQ(logic.values().yCenter, 200);

    // The points are (3, 5), (5, 3) and (1, 3): a circle of radius 2 around (3, 3), so the crater
    // diameter becomes 4.
    logic.values().rimX = {3, 5, 1};
    logic.values().rimY = {5, 3, 3};
    EXPECT_TRUE(logic.calcRimPoints());
    EXPECT_NEAR(logic.values().xCenter, 3, 1e-12);
    EXPECT_NEAR(logic.values().yCenter, 3, 1e-12);
    EXPECT_NEAR(logic.values().craterDiameter, 4, 1e-12);

    const TCalotteValues before = logic.values();
    logic.values().rimX = {1, 1, 4};
    logic.values().rimY = {2, 2, 7};
    EXPECT_FALSE(logic.calcRimPoints());
    logic.values().rimX = {0, 1, 2};
    logic.values().rimY = {0, 2, 4};
    EXPECT_FALSE(logic.calcRimPoints());
    // Both failures share one number; only the text tells them apart.
    EXPECT_EQ(reports.numbers, (std::vector<int>{3400, 3400}));
    EXPECT_EQ(reports.texts,
              (std::vector<std::string>{"points 1 and 2 are identical", "points are on a line"}));
    // A failed calculation must leave the centre and diameter of the last good one in place.
    EXPECT_EQ(logic.values().xCenter, before.xCenter);
    EXPECT_EQ(logic.values().craterDiameter, before.craterDiameter);
}

TEST(CalottePositionLogic, ProjectEntries)
{
    auto ini = createMemoryIniFile();
    ini->setData({"[other]", "a=1", "[ref calotte options]", "BALL=100", "crater=40", "old=7", "rimX1=6",
                  "autoscale=0", "xcenter=12.5"});
    Reports reports;
    TCalottePositionLogic logic;
    logic.setReport(reports.sink());
    logic.loadInputs(*ini);
    // The entries for ball, crater and rim points hold twice the value used in memory: ball=100 is
    // read as diameter 50 and radius 25, rimX1=6 as 3. The centre is read unscaled. Keys match
    // regardless of case.
    EXPECT_EQ(logic.values().ballDiameter, 50);
    EXPECT_EQ(logic.values().craterDiameter, 20);
    EXPECT_EQ(logic.getBallRadiusInMicroMeter(), 25);
    EXPECT_EQ(logic.getCraterRadiusInMicroMeter(), 10);
    EXPECT_EQ(logic.values().rimX[0], 3);
    EXPECT_EQ(logic.values().xCenter, 12.5);
    EXPECT_FALSE(logic.values().autoScale);
    EXPECT_TRUE(reports.numbers.empty());

    logic.saveInputs(*ini);
    ini->setActiveSection("ref calotte options");
    // Saving replaces the whole section, so an unknown key disappears, while other sections stay
    // as they were.
    EXPECT_FALSE(ini->valueExists("old"));
    // Saving doubles the value again. If only one direction scaled, each load and save would
    // change the project.
    EXPECT_EQ(ini->readDoubleValue("ball", 0), 100);
    EXPECT_EQ(ini->readDoubleValue("rimx1", 0), 6);
    EXPECT_EQ(ini->getSectionKeys(),
              (TextList{"xstart", "xend", "ystart", "yend", "zstart", "zend", "xcenter", "ycenter", "ball",
                        "crater", "autoscale", "rimx1", "rimx2", "rimx3", "rimy1", "rimy2", "rimy3"}));
    ini->setActiveSection("other");
    EXPECT_EQ(ini->readIntegerValue("a", 0), 1);

    TCalottePositionLogic back;
    back.loadInputs(*ini);
    EXPECT_EQ(back.values().ballDiameter, 50);
    EXPECT_EQ(back.values().rimX, logic.values().rimX);

    // copied inputs follow the source's radii
    TCalottePositionLogic copy;
    // The radii must be right after copying alone, with no geometryUpdate in between.
    copy.copyInputs(back);
    EXPECT_EQ(copy.values().ballDiameter, 50);
    EXPECT_EQ(copy.getCraterRadiusInMicroMeter(), 10);
}

TEST(CalottePositionLogic, BadProjectEntries)
{
    struct Case {
        TextList lines;
        int number;
    };
    // ball=0 parses as a number and fails only against the crater size, giving 1506. Text, a
    // negative size and nan are refused as entries, giving 164.
    const Case cases[] = {
        {{"[ref calotte options]", "ball=0", "crater=300"}, 1506},
        {{"[ref calotte options]", "ball=abc", "crater=300"}, 164},
        {{"[ref calotte options]", "ball=-60000", "crater=300"}, 164},
        {{"[ref calotte options]", "ball=60000", "crater=nan"}, 164},
    };
    for (const Case& c : cases) {
        auto ini = createMemoryIniFile();
        ini->setData(c.lines);
        Reports reports;
        TCalottePositionLogic logic;
        logic.setReport(reports.sink());
        logic.loadInputs(*ini);
        // One bad entry gives exactly one report, with no second one from the geometry that
        // follows.
        EXPECT_EQ(reports.numbers, std::vector<int>{c.number}) << c.lines[1];
        EXPECT_GE(logic.getBallRadiusInMicroMeter(), 0);
        EXPECT_TRUE(std::isfinite(logic.getCraterRadiusInMicroMeter()));
        // After a refused load the profile can still be asked for and holds only finite heights.
        for (const auto& p : logic.profileLine())
            EXPECT_TRUE(std::isfinite(p.y));
    }
}

} // namespace

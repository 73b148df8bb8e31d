#include "pages/load/MeasuredCurve.h"

#include "LoadPageTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TEST(MeasuredCurve, SourcesAndTheirExponents)
{
    EXPECT_EQ(curveSourceOf("", false), TCurveSource::none);
    EXPECT_EQ(curveSourceOf("QV_CURVE_IN_THIS_FILE", false), TCurveSource::project);
    EXPECT_EQ(curveSourceOf("/d/m.QVF", false), TCurveSource::curveFile);
    EXPECT_EQ(curveSourceOf("/d/m.txt", true), TCurveSource::commandLine);
    EXPECT_EQ(curveSourceOf("/d/m.txt", false), TCurveSource::otherFile);

    TCurveExponentSources v;
    v.projectSetting = {-6, -3, 2};
    v.curveFile = {1, 2, 3};
    v.forceSpinsave = -3;
    v.heightSpinsave = -1;
    const auto e = [&](TCurveSource s) {
        const TCurveExponents x = curveExponentsFor(s, v);
        return std::vector<int>{x.load, x.depth, x.time};
    };
    EXPECT_EQ(e(TCurveSource::project), (std::vector<int>{-6, -3, 0}));
    EXPECT_EQ(e(TCurveSource::curveFile), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e(TCurveSource::commandLine), (std::vector<int>{-6, -3, 2}));
    EXPECT_EQ(e(TCurveSource::otherFile), (std::vector<int>{-3, -1, 0}));
}

TEST(MeasuredCurve, QvfNameStaysBesideTheSource)
{
    const struct {
        const char* source;
        const char* qvf;
    } cases[] = {
        {"/m/meas.txt", "/m/meas.qvf"},
        {"/m/data", "/m/data.qvf"},
        {"/m/a.b.txt", "/m/a.b.qvf"},
        {"/m.d/plain", "/m.d/plain.qvf"},
        {"meas.txt", "meas.qvf"},
        {"/m/", ""},
        {"/m/..", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qvfFileNameBeside(c.source), c.qvf) << c.source;
}

struct CurveFiles : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("lamivex_curve_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    test::RecordErrors errors;
    CurveFiles() { fs::create_directories(dir); }
    ~CurveFiles() override { fs::remove_all(dir); }
    static std::string read(const fs::path& p)
    {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(CurveFiles, SaveKeepsAnExistingFileWithoutConsent)
{
    TQVLoadDepthTimeCurve curve;
    curve.setCurveValues({10, 20, 30}, {1.5, 2, 3}, {0, 1, 2}, -3, 0, 0);
    const std::string target = qvfFileNameBeside((dir / "meas.txt").string());
    {
        std::ofstream(target) << "precious";
    }
    EXPECT_FALSE(saveCurveAsQvf(curve, target, false, true));
    EXPECT_EQ(read(target), "precious");
    EXPECT_EQ(errors.numbers, std::vector<int>{3357});

    EXPECT_TRUE(saveCurveAsQvf(curve, target, true, true));
    EXPECT_NE(read(target).find("[data]"), std::string::npos);
    // Nothing is left beside it but the curve file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);

    // An empty curve writes nothing.
    const std::string other = (dir / "empty.qvf").string();
    TQVLoadDepthTimeCurve empty;
    EXPECT_FALSE(saveCurveAsQvf(empty, other, true, true));
    EXPECT_FALSE(fs::exists(other));
}

TEST(MeasuredCurve, NoiseFloorAndFitRangeDepth)
{
    // Loading to 10, unloading to 0 (x depth, y load).
    const GraphPointArray p{{0, 0}, {1, 5}, {2, 10}, {1.8, 8}, {1.5, 5}, {1.3, 2}, {1.2, 0}};
    EXPECT_DOUBLE_EQ(noiseFloor(p, 10, 20, 100, 0), 0.3);
    EXPECT_DOUBLE_EQ(noiseFloor(p, 10, 20, 100, -3), 0.3 * 1e-3);
    // One point in the range: 0, not the most negative double.
    EXPECT_EQ(noiseFloor(p, 10, 90, 100, 0), 0);
    EXPECT_EQ(noiseFloor({}, 10, 20, 100, 0), 0);
    EXPECT_DOUBLE_EQ(maxCurveDepthForFitRange(p, 10, 100, 3), 1800);
    EXPECT_EQ(maxCurveDepthForFitRange({}, 10, 100, 3), 1);
}

TEST(MeasuredCurve, DefaultLowerFitPercent)
{
    EXPECT_EQ(defaultLowerFitPercent({{0, 0}, {2, 100}, {1, 4.2}}, 100), 5);
    EXPECT_EQ(defaultLowerFitPercent({{0, 0}, {2, 3}, {1, 1.2}}, 3), 40);
    EXPECT_EQ(defaultLowerFitPercent({{0, 0}, {2, 10}, {1, 0}}, 10), 1);
    EXPECT_EQ(defaultLowerFitPercent({}, 10), 1);
    EXPECT_EQ(defaultLowerFitPercent({{0, 1}}, 0), 1);
}

TEST(MeasuredCurve, AlwaysHoldsACurveObject)
{
    TMeasuredCurve m;
    EXPECT_TRUE(m.isEmpty());
    auto c = std::make_shared<TQVLoadDepthTimeCurve>();
    c->setCurveValues({10, 20}, {1, 2}, {0, 1}, 0, 0, 0);
    m.copyFrom(c.get());
    EXPECT_EQ(m.curve().getPointCount(), 2);
    EXPECT_NE(&m.curve(), c.get());
    m.copyFrom(nullptr);
    EXPECT_TRUE(m.isEmpty());
    m.setCurve(c);
    m.setCurve(nullptr); // a cancelled edit dialog
    EXPECT_TRUE(m.isEmpty());
    m.copyFrom(&m.curve());
    EXPECT_TRUE(m.isEmpty());
    // A cleared page holds a new empty curve of the defaults, the same one
    // at every ask, through either access, and not the one given before.
    m.setCurve(c);
    m.clear();
    const TMeasuredCurve& held = m;
    ILoadDepthTimeCurve& empty = m.curve();
    EXPECT_EQ(&held.curve(), &empty);
    EXPECT_NE(&empty, c.get());
    EXPECT_EQ(c->getPointCount(), 2);
    const TQVLoadDepthTimeCurve fresh;
    EXPECT_EQ(empty.getPointCount(), 0);
    EXPECT_EQ(empty.getLoadFactor(), fresh.getLoadFactor());
    const TMeasuredCurve never;
    EXPECT_TRUE(never.isEmpty());
    EXPECT_EQ(never.curve().getPointCount(), 0);
    // Copies share the curve, an empty one as well.
    TMeasuredCurve blank;
    const TMeasuredCurve copy(blank);
    EXPECT_EQ(&copy.curve(), &blank.curve());
    TMeasuredCurve assigned;
    assigned = m;
    EXPECT_EQ(&assigned.curve(), &m.curve());
}

} // namespace
} // namespace lamivex

// The written examples, read back through the project's own readers.

#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressResults.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "pages/calculation/CalculationTestSupport.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/ExampleTutorials.h"

#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/ShapeParam.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/fields/Topography.h"
#include "persistence/CalcPageData.h"
#include "persistence/LoadPageOptionsData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <utility>
#include <vector>

using namespace lamivex;
using namespace lamivex::examples;
namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The built program with its arguments; its output goes to aLog.
int runExamplesProgram(const std::string& aArgs, const fs::path& aLog)
{
    const std::string program = std::string(LAMIVEX_BIN_DIR) + "/lamivex-examples";
    const int status = std::system((program + aArgs + " >" + aLog.string() + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The files the program writes into a data folder that does not exist yet,
// as after an install.
class ExampleFiles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sDir = std::make_unique<test::TempDir>();
        sData = sDir->path() / "share" / "Orvik";
        sStatus = runExamplesProgram(" '" + sData.string() + "'", sDir->path() / "log.txt");
    }
    static void TearDownTestSuite() { sDir.reset(); }
    void SetUp() override { ASSERT_EQ(sStatus, 0) << test::readFileBytes(sDir->path() / "log.txt"); }

    static fs::path project(const std::string& name) { return sData / kExampleFolder / name; }

    static std::unique_ptr<test::TempDir> sDir;
    static fs::path sData;
    static int sStatus;
};
fs::path ExampleFiles::sData;
int ExampleFiles::sStatus = -1;
std::unique_ptr<test::TempDir> ExampleFiles::sDir;

std::vector<std::string> readLines(const fs::path& p)
{
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

struct LoadedField {
    std::unique_ptr<TQVFieldWithFileAcces> field = std::make_unique<TQVFieldWithFileAcces>();
    std::vector<int> messages;
};

// The description from the calculation and animation sections, then the
// value file the project loader would pick.
LoadedField loadField(const fs::path& projectFile)
{
    LoadedField f;
    auto report = [&f](int number, const std::string&) { f.messages.push_back(number); };
    EXPECT_TRUE(f.field->initFieldFromFile(projectFile.string(), kFieldDescriptionSection,
                                           kFieldAnimationSection, report));
    EXPECT_TRUE(f.field->LoadValues(changeFileExt(projectFile.string(), ".rdat"), report));
    return f;
}

struct StepLoad {
    double force, a;
};

std::vector<StepLoad> readSteps(const fs::path& projectFile)
{
    auto ini = createDataIniFile(projectFile.string());
    TMaterialParam material(15);
    TAnimationList list;
    list.LoadAnimationparam(
        *ini, kFieldAnimationSection, false, false, material, [] { return std::make_shared<TTopography>(); },
        nullptr, false);
    std::vector<StepLoad> steps;
    for (PAniListItem i = list.getStartAni(); i; i = i->next)
        steps.push_back({i->f, i->a});
    return steps;
}

} // namespace

TEST_F(ExampleFiles, ExampleListOffersBothProjects)
{
    const auto lines = readLines(sData / kExampleFolder / kExampleListFile);
    ASSERT_EQ(lines.size(), 5u);
    const std::string captions[] = {kHertzCaption, kHertzPlaneCaption, kIStressCaption, kScratchCaption,
                                    kResidualCaption};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto eq = lines[i].find('=');
        ASSERT_NE(eq, std::string::npos);
        EXPECT_EQ(lines[i].substr(0, eq), captions[i]);
        // Entries are relative to the data folder.
        const fs::path file = sData / lines[i].substr(eq + 1);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(fs::is_regular_file(changeFileExt(file.string(), ".rdat"))) << file;
    }
    // Nothing but the example and tutorial folders was left in the data folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(sData))
        ++entries;
    EXPECT_EQ(entries, 2);
}

TEST_F(ExampleFiles, ProjectSectionsDescribeTheContact)
{
    for (const std::string& name : {kHertzProject, kHertzPlaneProject}) {
        SCOPED_TRACE(name);
        auto ini = createDataIniFile(project(name).string());
        ini->setActiveSection("general");
        EXPECT_EQ(ini->readIntegerValue("projecttype", -1), 1);

        ini->setActiveSection("material");
        TMaterialPageData material(15, nullptr);
        material.loadFromIni(*ini, nullptr, 15);
        EXPECT_DOUBLE_EQ(material.getMaterialEmodValue(0), 210);
        EXPECT_DOUBLE_EQ(material.getMaterialNyValue(0), 0.3);
        EXPECT_FALSE(material.getMaterialUseValue(1));

        ini->setActiveSection("indenter");
        TLoadPageOptionsData indenter;
        indenter.loadFromIni(*ini);
        EXPECT_DOUBLE_EQ(indenter.getRValues()->getValue(), 10);
        EXPECT_EQ(indenter.getRValues()->getUnitIndex(), 2);
        EXPECT_DOUBLE_EQ(indenter.getIndenterEmodValueInGigaPascal(), 1141);
        EXPECT_DOUBLE_EQ(indenter.getIndenterNyValue(), 0.07);
        EXPECT_EQ(indenter.getCurveFileNameValue(), kCurveInThisFile);

        // The load-depth curve: Hertz loading up to the full load, then
        // unloading along the same elastic line back to zero.
        TQVLoadDepthTimeCurve curve;
        ASSERT_TRUE(curve.LoadValuesForFitKurveFromQVF(*ini, false, "setting", "positions", "data"));
        ASSERT_GT(curve.getPointCount(), 10);
        EXPECT_EQ(curve.getPartCount(), 2);
        const THertzContact full(THertzInput{});
        EXPECT_NEAR(curve.getMaxLoadInNewton(), 0.01, 1e-12);
        EXPECT_NEAR(curve.getMaxDepthInMicroMeter(), full.approach(), 1e-12);
        const double eStar = full.reducedModulus();
        for (int i = 0; i < curve.getPointCount(); ++i) {
            const double h = curve.getDepthValueInMicroMeter(i);
            EXPECT_NEAR(curve.getLoadValueInNewton(i), 4.0 / 3.0 * eStar * std::sqrt(10.0) * std::pow(h, 1.5),
                        1e-12);
        }
        EXPECT_DOUBLE_EQ(curve.getLoadValueInNewton(curve.getPointCount() - 1), 0);

        ini->setActiveSection("calculation");
        TCalcPageData calc("calculation");
        calc.loadFromIni(*ini);
        const double a = full.contactRadius();
        if (name == kHertzProject) {
            // The quarter of the symmetric contact, with round bounds.
            for (double v : {calc.getX1Value(), calc.getY1Value(), calc.getZ1Value()})
                EXPECT_EQ(v, 0);
            EXPECT_EQ(calc.getX2Value(), 1.5);
            EXPECT_EQ(calc.getY2Value(), 1.5);
            EXPECT_EQ(calc.getZ2Value(), 2.2);
        } else {
            EXPECT_NEAR(calc.getX1Value(), -2 * a, 1e-12);
            EXPECT_NEAR(calc.getZ2Value(), 3 * a, 1e-12);
        }
        EXPECT_NEAR(calc.getNormalForceValue(), 0.01, 1e-15);
        EXPECT_EQ(calc.getBetaValue(), 0); // degrees: the direction along x
        for (int unit : {calc.getNormalForceUnit(), calc.getLateralXUnit(), calc.getLateralYUnit(),
                         calc.getRotationUnit(), calc.getTiltingUnit()})
            EXPECT_EQ(unit, 1); // N

        // The indenter list holds the sphere at the full load.
        ASSERT_TRUE(loadIndenterListFromIni(*ini, false, 15));
        ASSERT_EQ(getIndenterListCount(), 1);
        const PIndenterListItem sphere = getIndenterList();
        EXPECT_NEAR(sphere->f, 0.01, 1e-15);
        EXPECT_NEAR(sphere->a, a, 1e-12);
        ASSERT_TRUE(sphere->shapeClass);
        EXPECT_TRUE(sphere->shapeClass->isSphere());
        EXPECT_DOUBLE_EQ(sphere->shapeClass->getRValue(), 10);
        EXPECT_NEAR(sphere->shapeClass->getNyValue(), 0.07, 1e-12);

        // Three steps with rising load; the contact grows as F^(1/3).
        const auto steps = readSteps(project(name));
        ASSERT_EQ(steps.size(), 3u);
        for (std::size_t s = 0; s < steps.size(); ++s) {
            EXPECT_NEAR(steps[s].force, 0.01 * double(s + 1) / 3, 1e-15);
            EXPECT_NEAR(steps[s].a, a * std::cbrt(double(s + 1) / 3), 1e-12);
        }
    }
}

// The largest von Mises stress on the axis below a Hertz contact, from the
// axis stresses of K. L. Johnson, Contact Mechanics, eq. (3.46), in units
// of p0, and its depth in units of a.
std::pair<double, double> axisVonMisesPeak(double nu)
{
    const auto mises = [nu](double zeta) {
        const double sz = -1 / (1 + zeta * zeta);
        const double sr = -(1 + nu) * (1 - zeta * std::atan(1 / zeta)) + 0.5 / (1 + zeta * zeta);
        return std::abs(sz - sr);
    };
    double lo = 0.01, hi = 2;
    while (hi - lo > 1e-12) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (mises(m1) < mises(m2))
            lo = m1;
        else
            hi = m2;
    }
    return {mises(lo), lo};
}

// The Strelvo results and the load page's evaluation of the Hertz examples,
// against the closed forms of their inputs: R = 10 µm, a sphere of 1141 GPa
// and 0.07 on steel of 210 GPa and 0.3, F = 10 mN.
TEST_F(ExampleFiles, HertzExamplesCarryTheResultsOfTheContact)
{
    const double R = 10, F = 0.01, nu = 0.3;
    const double eStar = 1 / ((1 - nu * nu) / 0.21 + (1 - 0.07 * 0.07) / 1.141); // TPa
    const double a = std::cbrt(3 * F * R / (4 * eStar));
    const double p0 = 3 * F / (2 * kPi * a * a);
    const auto [peak, peakDepth] = axisVonMisesPeak(nu);
    EXPECT_NEAR(peak, 0.62, 0.005);
    EXPECT_NEAR(peakDepth, 0.48, 0.005);
    const double hardness = F / (kPi * a * a);
    EXPECT_NEAR(hardness * 1000, 5.959, 0.001); // GPa
    const struct {
        const char* key;
        double expected;
    } results[] = {{"maxvm_0", peak * p0},
                   {"maxxx_0", (1 - 2 * nu) / 3 * p0},
                   {"hardness", hardness},
                   {"classic_hardness", hardness * 1000},
                   {"classic_emod", eStar * 1000},
                   {"max_force", F},
                   {"max_depth", a * a / R},
                   {"poisson", nu},
                   // the sphere's shape z = B r^n near its tip, as the load page hands it
                   {"eff_ind_b", 1 / (2 * R)},
                   {"eff_ind_n", 2}},
      indenter[] = {{"indenter_B", 1 / (2 * R)},
                    {"indenter_n", 2},
                    // the curve's power law F = c h^m of the last fit (N, µm)
                    {"last_fit_c", 4.0 / 3.0 * eStar * std::sqrt(R)},
                    {"last_fit_m", 1.5},
                    {"effective_E", eStar * 1000},
                    {"effective_unit", 1}, // GPa
                    {"reduced_E", eStar * 1000},
                    {"hardness_value", hardness * 1000},
                    {"hardness_unit", 1},
                    {"area_value", kPi * a * a},
                    {"area_unit", 2}, // µm²
                    {"fitprocents_down", 20},
                    {"fitprocents_up", 95}};
    for (const std::string& name : {kHertzProject, kHertzPlaneProject}) {
        SCOPED_TRACE(name);
        auto ini = createDataIniFile(project(name).string());
        for (const auto& [section, table, count] : {std::tuple{"op_result", results, std::size(results)},
                                                    std::tuple{"indenter", indenter, std::size(indenter)}}) {
            ini->setActiveSection(section);
            for (std::size_t i = 0; i < count; ++i) {
                SCOPED_TRACE(table[i].key);
                ASSERT_TRUE(ini->valueExists(table[i].key));
                EXPECT_NEAR(ini->readDoubleValue(table[i].key, 0), table[i].expected,
                            1e-6 * std::abs(table[i].expected));
            }
        }
        ini->setActiveSection("op_result");
        EXPECT_EQ(ini->readDoubleValue("plastic_depth", -1), 0);
        EXPECT_EQ(ini->readDoubleValue("maxvm_1", -1), 0);
        EXPECT_EQ(ini->readDoubleValue("maxvm_15", -1), 0);
        EXPECT_FALSE(ini->readBooleanValue("creep_results", true));
    }
}

// Physics checked on the values read back, each value step with the load
// and contact radius of its animation item: the list is read last step
// first, so value step s belongs to item size - s - 1 and step 0 (the one
// shown outside animation mode) holds the full load.
// The scratch example holds the full load at every step, the contact moved
// along x from 0 to one contact radius, and its measured scratch.
TEST_F(ExampleFiles, ScratchExampleMovesTheContactAlongX)
{
    const fs::path file = project(kScratchProject);
    const LoadedField loaded = loadField(file);
    EXPECT_TRUE(loaded.messages.empty());
    const TQVFieldWithFileAcces& f = *loaded.field;
    const auto steps = readSteps(file);
    ASSERT_EQ(steps.size(), 4u);
    ASSERT_EQ(f.getCalculatedAniLength(), 3);
    const TExampleSetup setup = scratchExampleSetup();
    const double a = steps.back().a;
    for (const auto& s : steps) {
        EXPECT_DOUBLE_EQ(s.force, setup.contact.load);
        EXPECT_DOUBLE_EQ(s.a, a);
    }
    const double dx = f.getXValue(1) - f.getXValue(0);
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        // The deepest surface pressure sits under the contact's centre.
        int deepest = 1;
        for (int x = 1; x <= f.getXCount(); ++x)
            if (f.getValueFromRangeArray(x, 1, 1, s, 3) < f.getValueFromRangeArray(deepest, 1, 1, s, 3))
                deepest = x;
        EXPECT_NEAR(f.getXValue(deepest - 1), stepXPosition(setup, 3 - s), dx);
    }
    auto ini = createDataIniFile(file.string());
    ini->setActiveSection("general");
    EXPECT_EQ(ini->readIntegerValue("projecttype", 0), 2);
    ini->setActiveSection("scratch");
    EXPECT_EQ(ini->readIntegerValue("scratch_point_count", 0), 4);
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("path_value_4", 0), a);
}

TEST_F(ExampleFiles, FieldValuesShowTheHertzSolution)
{
    // The block is the quarter x, y >= 0 with the axis at its first column
    // and row; the plane runs through the axis at its middle.
    const struct {
        std::string name;
        int xn, yn, zn;
        bool quarter;
    } cases[] = {{kHertzProject, 41, 41, 31, true}, {kHertzPlaneProject, 201, 1, 101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedField loaded = loadField(project(c.name));
        EXPECT_TRUE(loaded.messages.empty());
        const TQVFieldWithFileAcces& f = *loaded.field;
        ASSERT_EQ(f.getXCount(), c.xn);
        ASSERT_EQ(f.getYCount(), c.yn);
        ASSERT_EQ(f.getZCount(), c.zn);
        const auto steps = readSteps(project(c.name));
        ASSERT_EQ(f.getCalculatedAniLength(), static_cast<int>(steps.size()) - 1);

        const int xMid = c.quarter ? 1 : (c.xn + 1) / 2, yMid = c.quarter ? 1 : (c.yn + 1) / 2;
        ASSERT_NEAR(f.getXValue(xMid - 1), 0, 1e-12);
        ASSERT_NEAR(f.getYValue(yMid - 1), 0, 1e-12);
        const double dx = f.getXValue(1) - f.getXValue(0);
        const double dy = c.yn > 1 ? f.getYValue(1) - f.getYValue(0) : 0;
        const double dz = f.getZValue(1) - f.getZValue(0);

        for (int s = 0; s < static_cast<int>(steps.size()); ++s) {
            SCOPED_TRACE(s);
            const auto item = steps.size() - static_cast<std::size_t>(s) - 1;
            const double a = steps[item].a;
            const double force = steps[item].force;
            const double p0 = 3 * force / (2 * kPi * a * a);
            auto value = [&](int x, int y, int z, int comp) {
                return f.getValueFromRangeArray(x, y, z, s, comp);
            };

            bool finite = true;
            for (int x = 1; x <= c.xn; ++x)
                for (int y = 1; y <= c.yn; ++y)
                    for (int z = 1; z <= c.zn; ++z)
                        for (int comp = 1; comp <= 28; ++comp)
                            finite = finite && std::isfinite(value(x, y, z, comp));
            EXPECT_TRUE(finite);

            EXPECT_NEAR(value(xMid, yMid, 1, 3), -p0, 1e-12 * p0);
            for (int z = 1; z <= c.zn; ++z) {
                const double depth = f.getZValue(z - 1);
                EXPECT_NEAR(value(xMid, yMid, z, 3), -p0 / (1 + depth * depth / (a * a)), 1e-12 * p0);
            }

            // The largest von Mises stress of the whole field.
            double vmMax = -1;
            int xAt = 0, yAt = 0, zAt = 0;
            for (int x = 1; x <= c.xn; ++x)
                for (int y = 1; y <= c.yn; ++y)
                    for (int z = 1; z <= c.zn; ++z)
                        if (value(x, y, z, 10) > vmMax) {
                            vmMax = value(x, y, z, 10);
                            xAt = x, yAt = y, zAt = z;
                        }
            if (s == 0) {
                EXPECT_NEAR(force, 0.01, 1e-15);
                // The full load spans the grid: 2a or a little more, 3a in depth.
                EXPECT_GE(f.getXValue(c.xn - 1), 2 * a - 1e-12);
                EXPECT_GE(f.getZValue(c.zn - 1), 3 * a - 1e-12);
                EXPECT_NEAR(vmMax, 0.62 * p0, 0.01 * p0);
                EXPECT_EQ(xAt, xMid);
                EXPECT_EQ(yAt, yMid);
                EXPECT_NEAR(f.getZValue(zAt - 1), 0.48 * a, dz);
                // The planes y = 0 and x = 0 shown first cut through the axis:
                // there the peak lies on the axis and the surface outside
                // the contact carries no normal stress.
                for (const bool alongX : {true, false}) {
                    if (!alongX && c.yn == 1)
                        continue;
                    SCOPED_TRACE(alongX ? "plane y = 0" : "plane x = 0");
                    const int n = alongX ? c.xn : c.yn;
                    auto inPlane = [&](int i, int z, int comp) {
                        return alongX ? value(i, yMid, z, comp) : value(xMid, i, z, comp);
                    };
                    const double first = alongX ? f.getYValue(yMid - 1) : f.getXValue(xMid - 1);
                    EXPECT_NEAR(first, 0, 1e-12);
                    double planeMax = -1;
                    int iAt = 0;
                    for (int i = 1; i <= n; ++i)
                        for (int z = 1; z <= c.zn; ++z)
                            if (inPlane(i, z, 10) > planeMax) {
                                planeMax = inPlane(i, z, 10);
                                iAt = i;
                            }
                    EXPECT_EQ(planeMax, vmMax);
                    EXPECT_EQ(iAt, alongX ? xMid : yMid);
                    for (int i = 1; i <= n; ++i) {
                        const double r = std::abs(alongX ? f.getXValue(i - 1) : f.getYValue(i - 1));
                        if (r > a * 1.001) {
                            EXPECT_NEAR(inPlane(i, 1, 3), 0, 1e-12 * p0) << r;
                        }
                    }
                }
            }

            // Surface pressure integrated over the surface (trapezoidal rule);
            // the plane is integrated over rings of its half x >= 0.
            // The quarter counts four times.
            double total = 0;
            if (c.yn > 1) {
                for (int x = 1; x <= c.xn; ++x)
                    for (int y = 1; y <= c.yn; ++y) {
                        const double w = (x == 1 || x == c.xn ? 0.5 : 1) * (y == 1 || y == c.yn ? 0.5 : 1);
                        total -= w * value(x, y, 1, 3) * dx * dy * (c.quarter ? 4 : 1);
                    }
            } else {
                for (int x = xMid; x <= c.xn; ++x) {
                    const double w = x == xMid || x == c.xn ? 0.5 : 1;
                    total -= w * value(x, 1, 1, 3) * 2 * kPi * f.getXValue(x - 1) * dx;
                }
            }
            EXPECT_NEAR(total, force, 0.01 * force);
        }
    }
}

TEST(Examples, RewritingKeepsTheUsersExamplesAndBadFoldersAreRefused)
{
    test::TempDir dir;
    writeExamples(dir.path());
    const fs::path folder = dir / kExampleFolder;
    const fs::path values = folder / changeFileExt(kHertzProject, ".rdat");
    const auto size = fs::file_size(values);
    test::writeFileBytes(folder / "mine.qvp", "[general]\n");
    const std::string list = test::readFileBytes(folder / kExampleListFile);
    test::writeFileBytes(folder / kExampleListFile, "My project=example/mine.qvp\r\n" + list);
    test::writeFileBytes(values, "damaged");

    writeExamples(dir.path());
    EXPECT_EQ(fs::file_size(values), size);
    EXPECT_EQ(test::readFileBytes(folder / "mine.qvp"), "[general]\n");
    const auto lines = readLines(folder / kExampleListFile);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "My project=example/mine.qvp");
    EXPECT_EQ(lines[1].substr(0, kHertzCaption.size() + 1), kHertzCaption + "=");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no staging folder left

    EXPECT_THROW(writeExamples(dir / "missing"), ExampleError);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    test::writeFileBytes(dir / "plain", "x");
    EXPECT_THROW(writeExamples(dir / "plain"), ExampleError);
    test::TempDir blocked;
    test::writeFileBytes(blocked / kExampleFolder, "x");
    EXPECT_THROW(writeExamples(blocked.path()), ExampleError);
    EXPECT_EQ(test::readFileBytes(blocked / kExampleFolder), "x");
}

// A write cut short (kill -9) leaves its staging folder; the next write
// removes such folders of ours, never one of a write still going on, nor a
// folder of another name.
TEST(Examples, StaleStagingFoldersAreRemovedAtTheNextWrite)
{
    test::TempDir dir;
    const std::string prefix = kExampleFolder + ".new-";
    const std::string deadPid = "2147483646"; // above any pid the kernel gives
    const std::string running = std::to_string(::getpid());
    for (const std::string& name : {prefix + "123456789", prefix + deadPid + "-42", prefix + running + "-7",
                                    prefix + "mine", std::string("example.old")}) {
        fs::create_directories(dir / name / "sub");
        test::writeFileBytes(dir / name / "sub" / "hertz_sphere.rdat", std::string(1000, 'x'));
    }
    writeExamples(dir.path());
    EXPECT_FALSE(fs::exists(dir / (prefix + "123456789")));
    EXPECT_FALSE(fs::exists(dir / (prefix + deadPid + "-42")));
    EXPECT_TRUE(fs::exists(dir / (prefix + running + "-7")));
    EXPECT_TRUE(fs::exists(dir / (prefix + "mine")));
    EXPECT_TRUE(fs::exists(dir / "example.old"));
    EXPECT_TRUE(fs::exists(dir / kExampleFolder / kHertzProject));
}

TEST(Examples, ProgramCreatesItsFolderAndReportsFailuresThroughItsExitStatus)
{
    test::TempDir dir;
    const fs::path log = dir / "log.txt";
    auto run = [&](const std::string& args) { return runExamplesProgram(args, log); };
    const struct {
        std::string args;
        int status;
        std::string out;
    } cases[] = {{"", 2, "usage: lamivex-examples <data folder>"},
                 {" --help", 0, "usage: lamivex-examples <data folder>"},
                 {" -h", 0, "usage:"},
                 {" --force", 2, "usage:"},
                 {" --force " + (dir / "x").string(), 2, "usage:"},
                 {" a b", 2, "usage:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_NE(test::readFileBytes(log).find(c.out), std::string::npos) << test::readFileBytes(log);
    }
    EXPECT_FALSE(fs::exists("--help"));
    EXPECT_FALSE(fs::exists(dir / "x"));
    test::writeFileBytes(dir / "plain", "x");
    EXPECT_EQ(run(" " + (dir / "plain").string()), 1);
    EXPECT_NE(test::readFileBytes(log).find("data folder not found"), std::string::npos);
    // A data folder that does not exist yet is created.
    const fs::path data = dir / "new" / "data";
    EXPECT_EQ(run(" " + data.string()), 0) << test::readFileBytes(log);
    EXPECT_TRUE(fs::is_regular_file(data / kExampleFolder / kExampleListFile));

    // A tutorial per example, read back by a PDF reader: one page that
    // names what the example checks. The Hertz ones name a, p0, the von
    // Mises peak of 0.62 p0 at 0.48 a and, with the load-depth curve, its
    // evaluation.
    const std::vector<std::string> hertz = {"contact radius a = 0.7309", "p0 = 8.94 GPa",
                                            "(0.620 p0) at a depth of", "(0.48 a)"};
    std::vector<std::string> evaluated = hertz;
    for (const char* part : {"B = 1/(2R) = 0.050 /µm and n = 2", "m = 1.5", "E* = 192.1 GPa", "is 5.959 GPa",
                             "from 20 % to 95 %"})
        evaluated.push_back(part);
    const struct {
        std::string caption;
        std::vector<std::string> parts;
    } tutorials[] = {
        {kHertzCaption, evaluated},
        {kHertzPlaneCaption, evaluated},
        {kIStressCaption, hertz},
        {kScratchCaption, hertz},
        {kResidualCaption,
         {"reference 0 GPa, sample_1 -1.5 GPa, sample_2 -2.5 GPa, sample_3 -3.0 GPa", "top coating",
          "interlayer", "2 x 2 map", "E* = 192.1 GPa, contact radius a = 0.7309 µm"}},
    };
    const std::pair<std::string, std::string> grids[] = {
        {kHertzCaption, "41 x 41 x 31 points: the quarter x, y"},
        {kHertzPlaneCaption, "201 x 101 points in the XZ plane"},
        {kIStressCaption, "-3.0 GPa in"},
        {kScratchCaption, "61 x 21 points in the XZ plane"},
        {kResidualCaption, "0.417 µm (interlayer)"}};
    for (const auto& t : tutorials) {
        SCOPED_TRACE(t.caption);
        const fs::path pdf = data / kTutorialFolder / tutorialFileName(t.caption);
        ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
        const fs::path text = dir / "tutorial.txt";
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' " + text.string()).c_str()), 0);
        // Lines broken by the page width read as one text.
        std::string words;
        for (const char c : test::readFileBytes(text))
            if (!std::isspace(static_cast<unsigned char>(c)))
                words += c;
            else if (!words.empty() && words.back() != ' ')
                words += ' ';
        std::vector<std::string> parts = t.parts;
        parts.push_back("Quick start: " + t.caption);
        for (const auto& [caption, grid] : grids)
            if (caption == t.caption)
                parts.push_back(grid);
        for (const std::string& part : parts)
            EXPECT_NE(words.find(part), std::string::npos) << part << "\n" << words;
    }
}

// The intrinsic stress example: "orig" and "new" differ by the film's
// equibiaxial stress in xx and yy, and only there.
TEST_F(ExampleFiles, IntrinsicStressExampleDiffersByTheFilmStress)
{
    const LoadedField loaded = loadField(project(kIStressProject));
    ASSERT_TRUE(loaded.messages.empty());
    const TQVFieldWithFileAcces& f = *loaded.field;
    ASSERT_EQ(f.getCalculatedAniLength(), 1);
    std::vector<std::string> problems;
    TIStressFieldPair pair = takeLoadedFields(f, &problems);
    ASSERT_TRUE(pair);
    IQVFieldPtr difference = createIStressResultField(*pair.orig, *pair.fresh);
    ASSERT_TRUE(difference);
    const TExampleSetup setup = iStressExampleSetup();
    const double sigma0 = setup.film.stressInGigaPascal / 1000;
    const int column = (f.getXCount() / 2) + 1;
    for (int z = 1; z <= f.getZCount(); ++z) {
        const bool inFilm = f.getZValue(z - 1) <= setup.film.thicknessInMicroMeter;
        const double expected = inFilm ? sigma0 : 0.0;
        EXPECT_NEAR(difference->getValueFromRangeArray(2, 5, z, 0, 1), expected, 1e-12 * std::abs(sigma0))
            << z;
        // yy carries the same stress; zz is unchanged.
        const double dyy = pair.fresh->getValueFromRangeArray(column, 1, z, 0, 2) -
                           pair.orig->getValueFromRangeArray(column, 1, z, 0, 2);
        EXPECT_NEAR(dyy, expected, 1e-12 * std::abs(sigma0)) << z;
        EXPECT_EQ(pair.fresh->getValueFromRangeArray(column, 1, z, 0, 3),
                  pair.orig->getValueFromRangeArray(column, 1, z, 0, 3));
        // The von Mises and principal stresses follow the new tensor.
        auto n = [&](int c) { return pair.fresh->getValueFromRangeArray(column, 3, z, 0, c); };
        const double mises = std::sqrt(
            ((n(1) - n(2)) * (n(1) - n(2)) + (n(2) - n(3)) * (n(2) - n(3)) + (n(3) - n(1)) * (n(3) - n(1))) /
                2 +
            3 * (n(4) * n(4) + n(5) * n(5) + n(6) * n(6)));
        EXPECT_NEAR(n(10), mises, 1e-9 * std::abs(sigma0)) << z;
        EXPECT_NEAR(n(11) + n(12) + n(13), n(1) + n(2) + n(3), 1e-9 * std::abs(sigma0)) << z;
        EXPECT_GE(n(11), n(12));
        EXPECT_GE(n(12), n(13));
    }
    // The stored result and the load page's force.
    auto ini = createIniFile(project(kIStressProject).string());
    TIStressResults results;
    EXPECT_TRUE(results.loadInputs(*ini));
    EXPECT_TRUE(results.label(0).visible);
    EXPECT_EQ(results.label(0).text.rfind("i-Stress field 1: -3", 0), 0u);
    TIStressLoadInputs load;
    load.loadInputs(*ini, true);
    EXPECT_EQ(load.forceInNewton, setup.contact.load);
}

TEST_F(ExampleFiles, ResidualReferenceExampleHoldsFourCurvesInACalotte)
{
    auto ini = createIniFile(project(kResidualProject).string());
    ini->setActiveSection("general");
    EXPECT_EQ(ini->readIntegerValue("projecttype", 0), 15);
    // Both layers of the stack over the substrate, as Quarnis shows them.
    ini->setActiveSection("material");
    TMaterialPageData material(15, nullptr);
    material.loadFromIni(*ini, nullptr, 15);
    // The layers have the substrate's modulus and Poisson's ratio, so that
    // the half-space field the project holds is exact for the stack.
    const char* layers[] = {"top coating", "interlayer"};
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(material.getMaterialUseValue(i));
        EXPECT_EQ(material.getMaterialName(i), layers[i - 1]);
        EXPECT_DOUBLE_EQ(material.getMaterialEmodValue(i), material.getMaterialEmodValue(0));
        EXPECT_DOUBLE_EQ(material.getMaterialNyValue(i), material.getMaterialNyValue(0));
        EXPECT_DOUBLE_EQ(material.getMaterialHeightValue(i), 0.25);
    }
    EXPECT_DOUBLE_EQ(material.getMaterialEmodValue(0), 210);
    EXPECT_DOUBLE_EQ(material.getMaterialNyValue(0), 0.3);
    EXPECT_FALSE(material.getMaterialUseValue(3));
    ini->setActiveSection("residreference");
    EXPECT_EQ(ini->readIntegerValue("curveCount", 0), 4);
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", -1), 0);
    EXPECT_TRUE(ini->readBooleanValue("mapMode", false));
    ini->setActiveSection("ind_map_4");
    EXPECT_TRUE(ini->sectionExists());
    ini->setActiveSection("ref calotte options");
    EXPECT_EQ(ini->readDoubleValue("ball", 0), 60000); // twice the 30 mm ball diameter
    EXPECT_EQ(ini->readDoubleValue("crater", 0), 600);

    // Read back as the module reads it: the depths are the sphere's sagitta
    // differences at the positions, in a two-layer stack.
    TCurvesPageResidualStressReferenceLogic curves;
    std::vector<int> messages;
    curves.setReport([&](int n, const std::string&) { messages.push_back(n); });
    curves.createPage(TInitCurveLoadingPage(true, nullptr, nullptr));
    auto calotte = std::make_shared<TCalottePositionLogic>("ref calotte options");
    curves.setCalotteOptions(calotte);
    ASSERT_TRUE(curves.loadInputs(*ini, "residreference", "residrefcurves"));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(curves.getCurveCount(), 4);
    // The indents on a 2 x 2 map about the crater's centre: the reference
    // outside the crater, the samples in layer 1, layer 2 and layer 2.
    const double R = 15000, b = 150;
    const double xy[4][2] = {{-140, 60}, {-140, 0}, {-100, 60}, {-100, 0}};
    const double layerBottoms[] = {0, 0.25, 0.5, 0.5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(curves.getXPosValueInMircoMeter(i), xy[i][0]);
        EXPECT_DOUBLE_EQ(curves.getYPosValueInMircoMeter(i), xy[i][1]);
        const double r = std::hypot(xy[i][0], xy[i][1]);
        const double exact = r < b ? std::sqrt(R * R - r * r) - std::sqrt(R * R - b * b) : 0;
        EXPECT_NEAR(curves.getPositionValueInMicroMeter(i), exact, 1e-9 * std::max(exact, 1e-3));
        EXPECT_LE(exact, layerBottoms[i]);
        EXPECT_GT(exact, layerBottoms[i] - 0.25);
        // the coating-thickness approximation (b^2 - r^2) / (2R) lies below by (b^4 - r^4) / (8 R^3)
        if (i > 0) {
            const double excess = (std::pow(b, 4) - std::pow(r, 4)) / (8 * R * R * R);
            EXPECT_NEAR(exact - (b * b - r * r) / (2 * R), excess, 1e-3 * excess);
        }
    }
    EXPECT_GT(curves.getErValueInGigaPascal(0), curves.getErValueInGigaPascal(3));
    EXPECT_EQ(curves.getCurve(2)->getPointCount(), 81);
}

// The residual example opened in the module: the state after a series
// evaluation and fit, with the stresses the fields were given.
TEST_F(ExampleFiles, ResidualExampleShowsItsStressesInLoadFitAndResults)
{
    const fs::path file = project(kResidualProject);
    const std::string stem = (sData / kExampleFolder / "residual_reference_calotte").string();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(fs::is_regular_file(stem + std::to_string(n) + ".rdat")) << n;
    EXPECT_FALSE(fs::exists(stem + "5.rdat"));
    auto ini = createIniFile(file.string());
    ini->setActiveSection("residreference");
    EXPECT_TRUE(ini->readBooleanValue("curvesloaded", false));
    EXPECT_TRUE(ini->readBooleanValue("fitperformed", false));

    test::RecordErrors errors;
    TResidualModuleEnvironment env;
    env.sendGuide = [](const std::string&, int) {};
    env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
    TResidualStressReferenceModule module(env);
    module.createModule(TInitModule(nullptr, nullptr, nullptr));
    module.loadInputs(*ini);
    // every value file fits the project's grid and each curve has its result
    EXPECT_TRUE(errors.numbers.empty()) << (errors.texts.empty() ? "" : errors.texts[0]);
    const TResidualButtons& buttons = module.buttons();
    EXPECT_TRUE(buttons.curvesEnabled);
    EXPECT_TRUE(buttons.loadEnabled);
    EXPECT_TRUE(buttons.fitEnabled);
    EXPECT_TRUE(buttons.resultsEnabled);

    // The curves in used order, each with its reduced modulus, map place
    // (column along x, row along y) and the stress its field was given.
    const struct {
        const char* name;
        double er;
        int column, row;
        double stress; // GPa
    } curves[] = {{"reference.qvop", 200, 1, 2, 0},
                  {"sample_1.qvop", 185, 1, 1, -1.5},
                  {"sample_2.qvop", 170, 2, 2, -2.5},
                  {"sample_3.qvop", 150, 2, 1, -3.0}};
    const TResidualStressReferenceResultUnit& results = module.resultUnit();
    ASSERT_EQ(results.getResultCount(), 4);
    ASSERT_TRUE(results.usesMap());
    for (TResultPage page : {TResultPage::valueTable, TResultPage::heatMap, TResultPage::surface,
                             TResultPage::biaxial, TResultPage::depthProfile})
        EXPECT_TRUE(results.pageButton(page).enabled) << static_cast<int>(page);
    ASSERT_EQ(results.depthPoints().size(), 4u);
    auto& fit = module.fitPage();
    ASSERT_EQ(fit.fieldCount(), 4);
    // after the load the edits show the stress of the sample selected
    ASSERT_GT(fit.rightFieldIndex(), 0);
    EXPECT_DOUBLE_EQ(fit.stressEdits()[csX], -3.0);
    EXPECT_EQ(fit.fieldAt(fit.rightFieldIndex()).name, "sample_3.qvop");
    const double F = 0.01, R = 10, nu = 0.25;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(curves[i].name);
        const auto* result = results.resultLines().getResult(i + 1);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->getName(), curves[i].name);
        EXPECT_DOUBLE_EQ(result->getStress().getBiaxialStressValue(), curves[i].stress);
        EXPECT_EQ(result->getColumnIdx(), curves[i].column);
        EXPECT_EQ(result->getRowIdx(), curves[i].row);
        const double position = module.curvesPage().getUsedPositionValueInMicroMeter(i);
        EXPECT_DOUBLE_EQ(result->getZPos(), position);
        EXPECT_EQ(results.depthPoints()[static_cast<std::size_t>(i)],
                  std::make_pair(position, curves[i].stress));
        EXPECT_EQ(results.heatMapValue(curves[i].row, curves[i].column), curves[i].stress);
        // The fit page shows the curve's stress in x and y.
        EXPECT_EQ(fit.fieldAt(i).name, curves[i].name);
        fit.selectRightField(i);
        fit.fieldSelectionChanged();
        EXPECT_DOUBLE_EQ(fit.stressEdits()[csX], curves[i].stress);
        EXPECT_DOUBLE_EQ(fit.stressEdits()[csY], curves[i].stress);

        // The field on the axis: the Hertz stresses of the curve's contact
        // (K. L. Johnson, Contact Mechanics, eq. 3.46) and, in the film left
        // below the indent, the stress in xx and yy.
        const IQVField& f = *fit.fieldAt(i).field;
        const double er = curves[i].er / 1000; // TPa
        const double a = std::cbrt(3 * F * R / (4 * er)), p0 = 3 * F / (2 * kPi * a * a);
        const int axis = (f.getXCount() + 1) / 2;
        ASSERT_NEAR(f.getXValue(axis - 1), 0, 1e-12);
        int inFilm = 0;
        for (int z = 2; z <= f.getZCount(); ++z) {
            const double zeta = f.getZValue(z - 1) / a;
            const double sr = -p0 * ((1 + nu) * (1 - zeta * std::atan(1 / zeta)) - 0.5 / (1 + zeta * zeta));
            const bool film = f.getZValue(z - 1) <= 0.5 - position;
            inFilm += film;
            const double added = film ? curves[i].stress / 1000 : 0;
            EXPECT_NEAR(f.getValueFromRangeArray(axis, 1, z, 0, 1), sr + added, 1e-9 * p0) << z;
            EXPECT_NEAR(f.getValueFromRangeArray(axis, 1, z, 0, 2), sr + added, 1e-9 * p0) << z;
            EXPECT_NEAR(f.getValueFromRangeArray(axis, 1, z, 0, 3), -p0 / (1 + zeta * zeta), 1e-9 * p0) << z;
        }
        if (i > 0) {
            EXPECT_GE(inFilm, 1);
        }
    }
    EXPECT_EQ(results.statisticsData(), (std::vector<double>{0, -1.5, -2.5, -3.0}));
}

// The written examples, read back through the project's own readers.

#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressResults.h"
#include "modules/residual/ResidualCurvesLogic.h"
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
#include <vector>

using namespace lamivex;
using namespace lamivex::examples;
namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

class ExampleFiles : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sDir = std::make_unique<test::TempDir>();
        writeExamples(sDir->path());
    }
    static void TearDownTestSuite() { sDir.reset(); }

    static fs::path project(const std::string& name) { return sDir->path() / kExampleFolder / name; }

    static std::unique_ptr<test::TempDir> sDir;
};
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
    const auto lines = readLines(sDir->path() / kExampleFolder / kExampleListFile);
    ASSERT_EQ(lines.size(), 5u);
    const std::string captions[] = {kHertzCaption, kHertzPlaneCaption, kIStressCaption, kScratchCaption,
                                    kResidualCaption};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto eq = lines[i].find('=');
        ASSERT_NE(eq, std::string::npos);
        EXPECT_EQ(lines[i].substr(0, eq), captions[i]);
        // Entries are relative to the data folder.
        const fs::path file = sDir->path() / lines[i].substr(eq + 1);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(fs::is_regular_file(changeFileExt(file.string(), ".rdat"))) << file;
    }
    // Nothing but the example folder was left in the data folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(sDir->path()))
        ++entries;
    EXPECT_EQ(entries, 1);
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
        EXPECT_NEAR(calc.getX1Value(), -2 * a, 1e-12);
        EXPECT_NEAR(calc.getZ2Value(), 3 * a, 1e-12);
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
    const struct {
        std::string name;
        int xn, yn, zn;
    } cases[] = {{kHertzProject, 41, 41, 31}, {kHertzPlaneProject, 201, 1, 101}};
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

        const int xMid = (c.xn + 1) / 2, yMid = (c.yn + 1) / 2;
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
                // The full load spans the grid: ±2a, 0 ... 3a.
                EXPECT_NEAR(vmMax, 0.62 * p0, 0.01 * p0);
                EXPECT_EQ(xAt, xMid);
                EXPECT_EQ(yAt, yMid);
                EXPECT_NEAR(f.getZValue(zAt - 1), 0.48 * a, dz);
            }

            // Surface pressure integrated over the surface (trapezoidal rule);
            // the plane is integrated over rings of its half x >= 0.
            double total = 0;
            if (c.yn > 1) {
                for (int x = 1; x <= c.xn; ++x)
                    for (int y = 1; y <= c.yn; ++y) {
                        const double w = (x == 1 || x == c.xn ? 0.5 : 1) * (y == 1 || y == c.yn ? 0.5 : 1);
                        total -= w * value(x, y, 1, 3) * dx * dy;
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

TEST(Examples, ProgramReportsFailuresThroughItsExitStatus)
{
    const std::string program = std::string(LAMIVEX_BIN_DIR) + "/lamivex-examples";
    ASSERT_TRUE(fs::exists(program));
    test::TempDir dir;
    const fs::path log = dir / "log.txt";
    auto run = [&](const std::string& args) {
        const int status = std::system((program + args + " >" + log.string() + " 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_NE(run(""), 0);
    EXPECT_NE(test::readFileBytes(log).find("usage"), std::string::npos);
    EXPECT_NE(run(" " + (dir / "missing").string()), 0);
    EXPECT_NE(test::readFileBytes(log).find("data folder not found"), std::string::npos);
    const fs::path data = dir / "data";
    fs::create_directory(data);
    EXPECT_EQ(run(" " + data.string()), 0);
    EXPECT_TRUE(fs::is_regular_file(data / kExampleFolder / kExampleListFile));

    // A tutorial per example, read back by a PDF reader: one page that
    // names what the example checks.
    for (const auto& [caption, grid] : {std::pair{kHertzCaption, "41 x 41 x 31 points"},
                                        std::pair{kHertzPlaneCaption, "201 x 101 points in the XZ plane"}}) {
        const fs::path pdf = data / kTutorialFolder / tutorialFileName(caption);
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
        // The known Hertz values: a, p0, and the von Mises peak of 0.62 p0 at 0.48 a.
        for (const std::string& part :
             {"Quick start: " + caption, std::string(grid), std::string("contact radius a = 0.7309"),
              std::string("p0 = 8.94 GPa"), std::string("(0.620 p0) at a depth of"), std::string("(0.48 a)")})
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
    const double R = 15000, b = 150;
    const double rims[] = {0, 20, 50, 110}; // distances from the rim of x = -170 (outside), -130, -100, -40
    for (int i = 0; i < 4; ++i) {
        const double r = b - rims[i];
        const double exact = std::sqrt(R * R - r * r) - std::sqrt(R * R - b * b);
        EXPECT_NEAR(curves.getPositionValueInMicroMeter(i), exact, 1e-9 * std::max(exact, 1e-3)) << i;
        // the coating-thickness approximation (b^2 - r^2) / (2R) lies below by (b^4 - r^4) / (8 R^3)
        if (i > 0) {
            const double excess = (std::pow(b, 4) - std::pow(r, 4)) / (8 * R * R * R);
            EXPECT_NEAR(exact - (b * b - r * r) / (2 * R), excess, 1e-3 * excess);
        }
    }
    EXPECT_GT(curves.getErValueInGigaPascal(0), curves.getErValueInGigaPascal(3));
    EXPECT_EQ(curves.getCurve(2)->getPointCount(), 81);
}

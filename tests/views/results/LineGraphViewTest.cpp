#include "views/results/LineGraphView.h"

#include "core/base/LamivexTypes.h"
#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using namespace lamivex;

namespace {

// nx x ny x nz points over x 0..4, y 0..2, z 0..8 um; component 10 = 100 x + 10 y + z.
std::unique_ptr<TQVField> makeGridField(int nx, int ny, int nz, int steps = 0)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 4, 0, 2, 0, 8, nx, ny, nz));
    f->initField(steps);
    for (int s = 0; s <= steps; ++s)
        for (int x = 1; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y)
                for (int z = 1; z <= nz; ++z)
                    f->setValue(x, y, z, s, 10, 100.0 * x + 10.0 * y + z + 1000.0 * s);
    return f;
}

std::string sep(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

} // namespace

TEST(LineGraphView, DirectionsAndPositionListsFollowTheGrid)
{
    const auto line = makeGridField(5, 1, 1);
    EXPECT_EQ(lineDirectionsOffered(*line), (std::array<bool, 3>{true, false, false}));
    // One position each: the end of the range alone.
    EXPECT_EQ(linePositionList(*line, kLineAlongY), std::vector<double>{2.0});
    EXPECT_EQ(linePositionList(*line, kLineAlongZ), std::vector<double>{8.0});

    const auto cube = makeGridField(3, 3, 5);
    EXPECT_EQ(lineDirectionsOffered(*cube), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(linePositionList(*cube, kLineAlongZ), (std::vector<double>{0.0, 2.0, 4.0, 6.0, 8.0}));
    EXPECT_EQ(linePositionList(*cube, kLineAlongX), (std::vector<double>{0.0, 2.0, 4.0}));
}

TEST(LineGraphView, BottomExponentsOfPositionRanges)
{
    struct Case {
        double start, end;
        int expected;
    };
    for (const Case& c : {Case{0, 100, -6}, Case{-50, 20, -6}, Case{0, 1e6, 0}, Case{0, 0.5, -9},
                          Case{0, 1e5, 0}, Case{0, 0, 0}, Case{0, std::numeric_limits<double>::infinity(), 0},
                          Case{0, std::nan(""), 0}, Case{0, 1e300, 24}})
        EXPECT_EQ(lineBottomExponent(c.start, c.end), c.expected) << c.start << " " << c.end;
}

TEST(LineGraphView, ValueScaleFindsAPrefixedExponent)
{
    struct Case {
        double min, max;
        const char* unit;
        int unitExp;
        int exponent;
        const char* caption;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{0, 0.5, "Pa", 9, 3, "v (MPa)"},    // 0.5 GPa shown as 500 MPa
             Case{0, 0.001, "", 0, 6, "v"},          // no unit, e = -3: times 10^6
             Case{0, 0, "Pa", 9, 0, "v (GPa)"},      // all zero: no scaling
             Case{0, 1, "Pa", 0, 0, "v ( Pa)"},      // a largest value of exactly 1 stays
             Case{0, 0, "Pa", 1, 1, "v ( Pa)"},      // exponent 1 has no letter: down to 0
             Case{-250, 120, "Pa", 0, 0, "v ( Pa)"}, // 2.5 hPa has no letter: 250 Pa
             Case{0, inf, "Pa", 6, 0, "v (MPa)"},    // not finite: exponent 0
             Case{std::nan(""), 1, "", 0, 0, "v"},
             Case{0, 1e-300, "Pa", 0, 24, "v (yPa)"}, // the search stops at the prefixes' end
         }) {
        const TLineValueScale s = lineValueScale(c.min, c.max, "v", c.unit, c.unitExp);
        EXPECT_EQ(s.exponent, c.exponent) << c.min << " " << c.max << " " << c.unit;
        EXPECT_EQ(s.caption, c.caption) << c.min << " " << c.max;
    }
}

TEST(LineGraphView, CurveAlongEachDirectionAtTheFramesStep)
{
    const auto f = makeGridField(3, 2, 5, 10);
    // Frame 1 is the highest step, the last frame (11) step 0.
    EXPECT_EQ(lineAnimationStep(10, 1), 10);
    EXPECT_EQ(lineAnimationStep(10, 11), 0);
    const int step = lineAnimationStep(10, 11);

    const TLineCurve x = lineCurve(*f, kLineAlongX, 2, 3, step, 10, -9);
    EXPECT_EQ(x.x, (std::vector<double>{0.0, 2000.0, 4000.0})); // um shown in nm
    EXPECT_EQ(x.y, (std::vector<double>{123, 223, 323}));
    EXPECT_EQ(x.min, 123);
    EXPECT_EQ(x.max, 323);

    const TLineCurve z = lineCurve(*f, kLineAlongZ, 3, 1, 10, 10, -6);
    EXPECT_EQ(z.y, (std::vector<double>{10311, 10312, 10313, 10314, 10315}));
    // Indexes beyond the grid are clamped; no direction gives no curve.
    EXPECT_EQ(lineCurve(*f, kLineAlongY, 99, -4, 0, 10, -6).y, (std::vector<double>{311, 321}));
    EXPECT_TRUE(lineCurve(*f, 0, 1, 1, 0, 10, -6).y.empty());
}

TEST(LineGraphView, CurveTableIsWrittenWholeOrNotAtAll)
{
    EXPECT_EQ(lineCurveTable("x (µm)", "v", {}, {}), "x (µm)\tv\n");
    EXPECT_EQ(lineCurveTable("x", "v", {0.5, 2}, {1e-7, -3}), sep("x\tv\n0.5\t1E-7\n2\t-3\n"));

    test::TempDir dir;
    const auto file = dir / "curve.txt";
    EXPECT_EQ(saveLineCurveTable(file.string(), "a\tb\n"), "");
    EXPECT_EQ(test::readFileBytes(file), "a\tb\n");
    const std::string error = saveLineCurveTable((dir / "missing" / "curve.txt").string(), "x");
    EXPECT_EQ(error.rfind("Error occured while saving the curve.", 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(test::readFileBytes(file), "a\tb\n");
}

TEST(LineGraphView, SectionRoundTripsAndClampsIndexes)
{
    const auto f = makeGridField(3, 2, 5);
    TOrvikIniDiskFile ini;
    TLineGraphChoice all;
    all.localMax = false;
    all.x = all.y = all.z = false;
    all.valueIndex = 9;
    all.yIndex = 2;
    all.depthIndex = 1;
    saveLineGraphSection(ini, all);
    const TLineGraphChoice back = loadLineGraphSection(ini, f.get(), 30);
    EXPECT_FALSE(back.localMax || back.x || back.y || back.z);
    EXPECT_EQ(back.axis(), 0);
    EXPECT_EQ(back.valueIndex, 9);
    EXPECT_EQ(back.yIndex, 1); // x list: y has 2 positions
    EXPECT_EQ(back.depthIndex, 1);

    ini.setActiveSection("linegraph");
    ini.writeIntegerValue("value_index", 999);
    ini.writeIntegerValue("depth_index", -4);
    ini.writeBooleanValue("z", true);
    const TLineGraphChoice clamped = loadLineGraphSection(ini, f.get(), 30);
    EXPECT_EQ(clamped.axis(), kLineAlongZ);
    EXPECT_EQ(clamped.valueIndex, 29);
    EXPECT_EQ(clamped.depthIndex, 0);

    TOrvikIniDiskFile empty;
    const TLineGraphChoice defaults = loadLineGraphSection(empty, f.get(), 30);
    EXPECT_TRUE(defaults.localMax && defaults.x && !defaults.y && !defaults.z);
}

#include "modules/modulus/QvopAccess.h"

#include "core/params/MaterialStandard.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/MissingValueSetter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lamivex {
namespace {

using test::fixturePath;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

std::shared_ptr<TQVLoadDepthTimeCurve> twoPartCurve()
{
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    TCurveValues values(6, TCurveRow{});
    for (int j = 0; j < 6; ++j) {
        TCurveRow& row = values[static_cast<std::size_t>(j)];
        row[0] = 0.1 * ((j % 3) + 1);  // depth in µm
        row[1] = 0.01 * ((j % 3) + 1); // load in mN
        row[2] = 1.0 * j;
    }
    curve->initCurve(values, TCurveFactors{0, -3, 0});
    curve->setStartPositions({0, 3}, false);
    return curve;
}

struct Reader {
    TMaterialStandard standards;
    TNullMissingValueSetter missing;
    TNullCurveLoadErrorHandler errors;
    TQVOPAccess access{3, true, &standards};
    bool read(const std::filesystem::path& aName)
    {
        return access.loadFromFile(aName.string(), missing, false, false, false, errors);
    }
};

TEST(QvopAccess, AFreshObjectWrittenAndReadBackThroughTheConverter)
{
    TempDir dir;
    TMaterialStandard standards;
    TQVOPAccess fresh(3, true, &standards);
    const auto name = dir / "fresh.qvop";
    fresh.saveToFile(name.string(), nullptr, 3);
    const std::string golden = readFileBytes(fixturePath("modules/modulus/fresh.qvop"));
    // Numbers are written in the program's format; the golden file has ".".
    std::string written = readFileBytes(name);
    std::replace(written.begin(), written.end(), ',', '.');
    EXPECT_EQ(written, golden);

    Reader reader;
    EXPECT_TRUE(reader.read(name));
    EXPECT_DOUBLE_EQ(reader.access.getIndenterMaterialParam()->getNy(1), 0.07);
    EXPECT_DOUBLE_EQ(reader.access.getIndenterMaterialParam()->getEmod(1), 1141);
    EXPECT_EQ(reader.access.getNormalUpperFitRange(), 98);
    EXPECT_EQ(reader.access.getNormalLowerFitRange(), 40);
    EXPECT_TRUE(reader.access.getIndentMapData()->useMap());
    EXPECT_EQ(reader.access.getFileName(), name.string());
}

TEST(QvopAccess, ContactInputByIndexAndUpperCaseExtensionIsConverted)
{
    // The project scheme read directly (a file of another extension).
    struct Case {
        int index;
        const char* keys;
        double radius, area, hardness;
    };
    const Case cases[] = {
        {0, "a=2\na_unit=2\n", 2.0, -1, -1},
        {1, "area_value=3\narea_unit=2\n", -1, 3.0, -1},
        {2, "hardness_value=5000\nhardness_unit=2\n", -1, -1, 5.0},
        {5, "hardness_value=4\nhardness_unit=1\n", -1, -1, 4.0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const auto name = dir / ("index" + std::to_string(c.index) + ".ini");
        writeFileBytes(name, "[setting]\ncount=2\nloadfactor=-3\n[data]\ndepth_0=0.1\nload_0=1\ntime_0=0\n"
                             "depth_1=0.2\nload_1=2\ntime_1=1\n[indenter]\naAHindex=" +
                                 std::to_string(c.index) + "\n" + c.keys +
                                 "indenter_E=1.2\nindenter_E_unit=0\n");
        Reader reader;
        EXPECT_TRUE(reader.read(name));
        const auto& contact = *reader.access.getContactData();
        EXPECT_NEAR(contact.getMaximumLoadInNewton(), 0.002, 1e-15) << c.index;
        if (c.radius > 0) {
            EXPECT_NEAR(contact.getRadiusInMicroMeter(), c.radius, 1e-12) << c.index;
        }
        if (c.area > 0) {
            EXPECT_NEAR(contact.getAreaInSquareMicroMeter(), c.area, 1e-12) << c.index;
        }
        if (c.hardness > 0) {
            EXPECT_NEAR(contact.getHardnessInGigaPascal(), c.hardness, 1e-12) << c.index;
        }
        EXPECT_DOUBLE_EQ(reader.access.getIndenterMaterialParam()->getEmod(1), 1200) << c.index;
        EXPECT_FALSE(reader.access.getIndentMapData()->useMap());
    }

    // ".QVOP" is an evaluation file too: converted, so the file scheme's
    // values arrive; without [map] the map stays unused.
    TMaterialStandard standards;
    TQVOPAccess source(3, true, &standards);
    source.getIndenterMaterialParam()->setNy(0, 0.2);
    source.getIndenterMaterialParam()->setEmod(0, 600);
    const auto upper = dir / "UPPER.QVOP";
    source.saveToFile(upper.string(), nullptr, 3);
    std::string text = readFileBytes(upper);
    text.erase(text.find("[map]"), text.find("[material]") - text.find("[map]"));
    writeFileBytes(upper, text);
    Reader reader;
    EXPECT_TRUE(reader.read(upper));
    EXPECT_DOUBLE_EQ(reader.access.getIndenterMaterialParam()->getNy(1), 0.2);
    EXPECT_DOUBLE_EQ(reader.access.getIndenterMaterialParam()->getEmod(1), 600);
    EXPECT_FALSE(reader.access.getIndentMapData()->useMap());
}

TEST(QvopAccess, TwoPartCurveRoundTripAndSplitCarriesTheIndenter)
{
    TempDir dir;
    TMaterialStandard standards;
    TQVOPAccess source(3, true, &standards);
    source.setCurve(twoPartCurve());
    const auto name = dir / "parts.qvop";
    source.saveToFile(name.string(), nullptr, 3);

    Reader reader;
    EXPECT_TRUE(reader.read(name));
    const auto& curve = *reader.access.getCurve();
    ASSERT_EQ(curve.getPointCount(), 6);
    EXPECT_EQ(curve.getPartCount(), 2);
    EXPECT_NEAR(curve.getMaxLoadInNewton(), 3e-5, 1e-15);

    const auto parts = reader.access.split();
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& part : parts) {
        EXPECT_EQ(part->getCurve()->getPointCount(), 3);
        EXPECT_DOUBLE_EQ(part->getIndenterMaterialParam()->getNy(1), 0.07);
        EXPECT_DOUBLE_EQ(part->getIndenterMaterialParam()->getEmod(1), 1141);
        EXPECT_NE(part->getContactData(), reader.access.getContactData());
    }
}

TEST(QvopAccess, DamagedCountsAreNeverAllocated)
{
    TempDir dir;
    const auto name = dir / "damaged.qvop";
    writeFileBytes(name, "[curve]\npoint_count=2147483647\nparts=2147483647\ndepth_0=1\nload_0=1\ntime_0=0\n"
                         "[indenter]\naAHindex=2\nhardness_value=3\nhardness_unit=2147483647\n");
    Reader reader;
    try {
        reader.read(name);
        EXPECT_LE(reader.access.getCurve()->getPointCount(), 1);
        EXPECT_TRUE(std::isfinite(reader.access.getContactData()->getHardnessInGigaPascal()));
    } catch (const std::runtime_error& ex) {
        EXPECT_STRNE(ex.what(), "");
    }
}

} // namespace
} // namespace lamivex

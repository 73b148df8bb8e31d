/*
 * Checks how the 17 settings of a view travel between their boxes and the settings section of a
 * text file. createSettingEntries ties the keys to a target, loadSettingsFromFile hands parsed
 * values or defaults to that target, and saveSettingsToFile writes the target's values out.
 * FakeTarget takes the place of the view and records what it is given in a map, so a setting that
 * was never handed over can be told from one that got a value.
 */
#include "viewers/tomography/VarnelSettings.h"
#include "viewers/tomography/TomographyView.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace lamivex {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// Boxes 1 to 11 keep their range as the view's boxes do.
class FakeTarget : public IVarnelSettingsTarget {
public:
    double settingValue(VarnelSetting s) const override
    {
        // An unset setting reads as -1. The lookup uses find because operator[] would insert an
        // entry and cannot be called on a const map.
        auto it = values.find(s);
        return it == values.end() ? -1 : it->second;
    }
    void setSettingValue(VarnelSetting s, double v) override
    {
        using namespace tomography_ranges;
        switch (s) {
        case VarnelSetting::ShadowIntens:
        case VarnelSetting::Brightness:
        case VarnelSetting::Details:
            v = kIntensity010.clamp(v);
            break;
        case VarnelSetting::StdDist:
            v = kStdDistance.clamp(v);
            break;
        case VarnelSetting::DataLimit:
        case VarnelSetting::DataFrom:
        case VarnelSetting::DataTo:
            v = kPercent.clamp(v);
            break;
        case VarnelSetting::ColIntens:
        case VarnelSetting::AlphaColIntens:
        case VarnelSetting::IsoLimit:
        case VarnelSetting::RayStop:
            v = kIntensity01.clamp(v);
            break;
        // Rotation and camera values are stored unclamped, so when a test finds one of them
        // missing, the loading itself refused it.
        default:
            break;
        }
        values[s] = v;
    }
    std::map<VarnelSetting, double> values;
};

TEST(VarnelSettings, MissingKeysGetTheirDefaultsAndBoxesClamp)
{
    TempDir dir;
    const auto file = dir / "p.vuzovor";
    // Section and key names are matched without regard to case, and 2,5 with a decimal comma reads
    // as 2.5.
    writeFileBytes(file, "[Settings]\nDataTo=20\nstddist=500\nbrightness=2,5\n");
    FakeTarget t;
    const auto entries = createSettingEntries(t);
    ASSERT_EQ(entries.size(), 17u);
    EXPECT_TRUE(loadSettingsFromFile(entries, file.string()));
    EXPECT_EQ(t.values[VarnelSetting::DataTo], 20);
    EXPECT_EQ(t.values[VarnelSetting::StdDist], 400); // the box's maximum
    EXPECT_EQ(t.values[VarnelSetting::Brightness], 2.5);
    for (VarnelSetting s :
         {VarnelSetting::ColIntens, VarnelSetting::AlphaColIntens, VarnelSetting::ShadowIntens,
          VarnelSetting::Details, VarnelSetting::IsoLimit, VarnelSetting::RayStop})
        EXPECT_EQ(t.values[s], 0.75);
    EXPECT_EQ(t.values[VarnelSetting::DataLimit], 100);
    EXPECT_EQ(t.values[VarnelSetting::DataFrom], 0);
    // Missing camera and rotation keys keep the view where it is.
    for (VarnelSetting s : {VarnelSetting::RotateX, VarnelSetting::RotateY, VarnelSetting::RotateZ,
                            VarnelSetting::CameraX, VarnelSetting::CameraY, VarnelSetting::CameraZ})
        EXPECT_EQ(t.values.count(s), 0u);

    // Only "datato": the distance box takes its default 45.
    writeFileBytes(file, "[Settings]\ndatato=20\n");
    FakeTarget only;
    EXPECT_TRUE(loadSettingsFromFile(createSettingEntries(only), file.string()));
    EXPECT_EQ(only.values[VarnelSetting::DataTo], 20);
    EXPECT_EQ(only.values[VarnelSetting::StdDist], 45);

    // A missing file, an empty one, random bytes, another section: no
    // settings section, nothing changed.
    writeFileBytes(dir / "empty.vuzovor", "");
    writeFileBytes(dir / "random.vuzovor", "\x93\xF1\x02=\xAA\n\x7F]\xC3");
    writeFileBytes(dir / "other.vuzovor", "[camera]\ncamerax=10\n");
    for (const char* name : {"none.vuzovor", "empty.vuzovor", "random.vuzovor", "other.vuzovor"}) {
        FakeTarget u;
        EXPECT_FALSE(loadSettingsFromFile(createSettingEntries(u), (dir / name).string())) << name;
        // Even a default that was handed over would leave an entry, so an empty map proves that
        // the target was not touched.
        EXPECT_TRUE(u.values.empty()) << name;
    }
}

TEST(VarnelSettings, CameraAndRotationOutsideTheirRangeKeepTheView)
{
    TempDir dir;
    const auto file = dir / "p.vuzovor";
    // A rotation of -400 is accepted while 1e308 and nan are refused; for the camera 12,5 passes
    // and 400.5 does not. The load still returns true, as the section is there.
    writeFileBytes(file, "[settings]\nrotatex=1e308\nrotatey=-400\nrotatez=nan\ncamerax=1e300\n"
                         "cameray=12,5\ncameraz=400.5\n");
    FakeTarget t;
    EXPECT_TRUE(loadSettingsFromFile(createSettingEntries(t), file.string()));
    // Refused settings are looked up with count, since operator[] would insert a 0 for them.
    EXPECT_EQ(t.values.count(VarnelSetting::RotateX), 0u);
    EXPECT_EQ(t.values[VarnelSetting::RotateY], -400);
    EXPECT_EQ(t.values.count(VarnelSetting::RotateZ), 0u);
    EXPECT_EQ(t.values.count(VarnelSetting::CameraX), 0u);
    EXPECT_EQ(t.values[VarnelSetting::CameraY], 12.5);
    EXPECT_EQ(t.values.count(VarnelSetting::CameraZ), 0u);
}

TEST(VarnelSettings, RoundTripInOrderKeepingOtherSections)
{
    TempDir dir;
    const auto file = dir / "p.vuzovor";
    // The foreign section has to survive the save, while the old settings section is replaced as a
    // whole, so old=1 must vanish.
    writeFileBytes(file, "[mine]\nnote=keep me\n[settings]\nold=1\n");
    FakeTarget t;
    // One value per key in the order of varnelSettingKeys, all inside their ranges so that the
    // clamps on loading change nothing. The 0.00001 also checks that a small number survives as
    // text.
    const double values[] = {0.5, 1, 1, 1, 0.3, 0.25, 0.95, 45, 100, 0, 12.5, 10, -20, 30, 0.00001, -45, 0};
    for (int i = 0; i < 17; ++i)
        t.values[varnelSettingKeys()[static_cast<std::size_t>(i)].setting] = values[i];
    const auto entries = createSettingEntries(t);
    saveSettingsToFile(entries, file.string());
    saveSettingsToFile(entries, file.string()); // a second save replaces the section
    const std::string text = readFileBytes(file);
    EXPECT_NE(text.find("note=keep me"), std::string::npos);
    EXPECT_EQ(text.find("old=1"), std::string::npos);
    // The first and the last occurrence are the same place, so the section stands in the file once
    // even after two saves.
    EXPECT_EQ(text.find("[settings]"), text.rfind("[settings]"));
    std::size_t last = 0;
    for (const auto& k : varnelSettingKeys()) {
        // The equals sign ends the name, so a key is not mistaken for a longer one that begins
        // with it. Each position must lie after the one before.
        const std::size_t at = text.find(std::string(k.key) + "=");
        ASSERT_NE(at, std::string::npos) << k.key;
        EXPECT_GT(at, last) << k.key << " out of order";
        last = at;
    }

    FakeTarget back;
    loadSettingsFromFile(createSettingEntries(back), file.string());
    for (int i = 0; i < 17; ++i)
        EXPECT_DOUBLE_EQ(back.values[varnelSettingKeys()[static_cast<std::size_t>(i)].setting], values[i])
            << i;
}

TEST(VarnelSettings, FileBesideTheProject)
{
    // An existing extension is replaced; a name without one simply gets the new extension.
    EXPECT_EQ(settingsFileOfProject("/data/run 1/hertz.qvp"), "/data/run 1/hertz.vuzovor");
    EXPECT_EQ(settingsFileOfProject("hertz"), "hertz.vuzovor");
}

} // namespace
} // namespace lamivex

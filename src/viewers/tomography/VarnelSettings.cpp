/*
 * Binds a fixed table of named numbers to a target through load and save entries, and moves them
 * between that target and one section of an ini file. Entries are created in table order, and
 * loading pairs entry i with key i again, so a list passed in must keep that order. Values reach
 * the target through the entries' callbacks, never directly.
 */
#include "viewers/tomography/VarnelSettings.h"

#include "viewers/tomography/TomographyView.h"

#include <filesystem>
#include <limits>
#include <memory>

namespace lamivex {

const std::array<VarnelSettingKey, kVarnelSettingCount>& varnelSettingKeys()
{
    static const std::array<VarnelSettingKey, kVarnelSettingCount> keys{{
        {VarnelSetting::ColIntens, "colintens", 0.75},
        {VarnelSetting::AlphaColIntens, "alphacolintens", 0.75},
        {VarnelSetting::ShadowIntens, "shadowintens", 0.75},
        {VarnelSetting::Brightness, "brightness", 0.75},
        {VarnelSetting::Details, "details", 0.75},
        {VarnelSetting::IsoLimit, "isolimit", 0.75},
        {VarnelSetting::RayStop, "raystop", 0.75},
        {VarnelSetting::StdDist, "stddist", 45},
        {VarnelSetting::DataLimit, "datalimit", 100},
        {VarnelSetting::DataFrom, "datafrom", 0},
        {VarnelSetting::DataTo, "datato", 0},
        {VarnelSetting::RotateX, "rotatex", 0},
        {VarnelSetting::RotateY, "rotatey", 0},
        {VarnelSetting::RotateZ, "rotatez", 0},
        {VarnelSetting::CameraX, "camerax", 0},
        {VarnelSetting::CameraY, "cameray", 0},
        {VarnelSetting::CameraZ, "cameraz", 0},
    }};
    return keys;
}

// The callbacks hold the target by reference and the setting by value, so they outlast the loop
// but not the target.
std::vector<IOrvikLoadSaveEntryPtr> createSettingEntries(IVarnelSettingsTarget& aTarget)
{
    std::vector<IOrvikLoadSaveEntryPtr> entries;
    for (const VarnelSettingKey& k : varnelSettingKeys()) {
        const VarnelSetting s = k.setting;
        entries.push_back(std::make_shared<TLoadSaveEntryDouble>(
            k.key, [&aTarget, s](double v) { aTarget.setSettingValue(s, v); },
            [&aTarget, s] { return aTarget.settingValue(s); }, k.defaultValue, 1.0));
    }
    return entries;
}

namespace {

bool isViewPlacement(VarnelSetting s)
{
    // Relies on the enum order: the three rotations and three camera values come last. An
    // enumerator added after them would count as placement too.
    return s >= VarnelSetting::RotateX;
}

} // namespace

bool loadSettingsFromFile(const std::vector<IOrvikLoadSaveEntryPtr>& aEntries, const std::string& aFileName)
{
    IOrvikIniFilePtr ini = createIniFile(aFileName);
    ini->setActiveSection(kVarnelSettingsSection);
    // Left before any entry has loaded, so the target keeps all its values.
    if (!ini->sectionExists())
        return false;
    const auto& keys = varnelSettingKeys();
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        // The camera and the rotation keep their place for a key that is
        // missing or outside the boxes' range: a default camera lies inside
        // the box, and a huge angle empties the view.
        if (i < keys.size() && isViewPlacement(keys[i].setting)) {
            // NaN stands in for a value that cannot be read. The negated comparisons below are
            // true for NaN, so it is skipped like a number out of range: 400 is loaded, 400.5 is
            // not.
            const double v = ini->readDoubleValue(keys[i].key, std::numeric_limits<double>::quiet_NaN());
            if (!ini->valueExists(keys[i].key) || !(v >= tomography_ranges::kPosition.min) ||
                !(v <= tomography_ranges::kPosition.max))
                continue;
        }
        aEntries[i]->load(*ini);
    }
    return true;
}

void saveSettingsToFile(const std::vector<IOrvikLoadSaveEntryPtr>& aEntries, const std::string& aFileName)
{
    IOrvikIniFilePtr ini = createIniFile(aFileName);
    ini->setActiveSection(kVarnelSettingsSection);
    // Removes keys that no entry writes any more. The section is then selected again so that the
    // entries save into it.
    ini->deleteSection();
    ini->setActiveSection(kVarnelSettingsSection);
    for (const auto& e : aEntries)
        e->save(*ini);
    // The file is written once, after all entries have saved.
    ini->write2Disk();
}

std::string settingsFileOfProject(const std::string& aProjectFile)
{
    std::filesystem::path p(aProjectFile);
    // Only the last extension is replaced: "a.b.prj" becomes "a.b.vuzovor", and a name without one
    // gets it appended.
    p.replace_extension(kVarnelSettingsExtension);
    return p.string();
}

} // namespace lamivex

#pragma once
// Varnel's view settings file ("<project>.vuzovor"): section "settings" with
// 17 numbers, written and read in a fixed order.

#include "persistence/ini/OrvikLoadSaveEntry.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex {

enum class VarnelSetting {
    ColIntens,
    AlphaColIntens,
    ShadowIntens,
    Brightness,
    Details,
    IsoLimit,
    RayStop,
    StdDist,
    DataLimit,
    DataFrom,
    DataTo,
    RotateX,
    RotateY,
    RotateZ,
    CameraX,
    CameraY,
    CameraZ,
};

constexpr int kVarnelSettingCount = 17;

struct VarnelSettingKey {
    VarnelSetting setting;
    const char* key;
    double defaultValue;
};

// The keys in file order with their defaults.
const std::array<VarnelSettingKey, kVarnelSettingCount>& varnelSettingKeys();

inline const std::string kVarnelSettingsSection = "settings";
inline const std::string kVarnelSettingsExtension = ".vuzovor";
inline const std::string kVarnelSettingsFilter = "dadovuru settings|*.vuzovor";

// What the settings are bound to: the view's boxes (which keep a value within
// their range) and its volume and camera.
class IVarnelSettingsTarget {
public:
    virtual ~IVarnelSettingsTarget() = default;
    virtual double settingValue(VarnelSetting aSetting) const = 0;
    virtual void setSettingValue(VarnelSetting aSetting, double aValue) = 0;
};

// The 17 entries; the target must outlive them.
std::vector<IOrvikLoadSaveEntryPtr> createSettingEntries(IVarnelSettingsTarget& aTarget);

// Every entry loads itself from the file's "settings" section (defaults for
// a missing key), except that the camera and the rotation stay as they are
// for a key that is missing or outside -400 ... 400. False, with nothing
// changed, for a file without that section. Raises IniFileError for an
// unreadable file.
bool loadSettingsFromFile(const std::vector<IOrvikLoadSaveEntryPtr>& aEntries, const std::string& aFileName);
// Replaces the "settings" section of the file (other sections stay) and
// writes it atomically. Raises IniFileError.
void saveSettingsToFile(const std::vector<IOrvikLoadSaveEntryPtr>& aEntries, const std::string& aFileName);

// The settings file beside a project: same folder and name, ".vuzovor".
std::string settingsFileOfProject(const std::string& aProjectFile);

} // namespace lamivex

// The conversion of an older project kind from arbitrary ini text. The first
// byte chooses the kind (evaluation file, scratch project, depth profile,
// profile list); the rest is the old file.
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/ForeignProjectConverter.h"
#include "persistence/ProjectConversion.h"
#include "persistence/ini/OrvikIniDiskFile.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

// Each curve of a depth profile costs the conversion its three prefixes
// and their contact values: counts above the limit are fed (the converter
// must refuse them at once), counts between a few curves and the limit are
// not.
constexpr int kFedCurveCount = 4;

bool asksForManyCurves(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view key = "curve_count";
    const auto hit = std::search(text.begin(), text.end(), key.begin(), key.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    if (hit == text.end())
        return false;
    TOrvikIniDiskFile ini;
    try {
        ini.setFileBytes(std::string(text));
    } catch (const std::exception&) {
        return false; // the converter refuses it too
    }
    ini.setActiveSection("profiling");
    const int count = ini.readIntegerValue("curve_count", 0);
    return count > kFedCurveCount && count <= projectconversion::kMaxProfileCurves;
}

// Remembers the three flags the converter asks back.
class FlagSetter : public TNullMissingValueSetter {
public:
    void setMissingContactRadius(bool v) override { radius = v; }
    void setMissingContactArea(bool v) override { area = v; }
    void setMissingHardnessValue(bool v) override { hardness = v; }
    bool isContactRadiusMissing() override { return radius; }
    bool isContactAreaMissing() override { return area; }
    bool isHardnessValueMissing() override { return hardness; }

private:
    bool radius = false, area = false, hardness = false;
};

// A folder of this run's own, removed when the run ends.
class TempFolder {
public:
    TempFolder()
        : fPath(std::filesystem::temp_directory_path() /
                ("lamivex-conversion-fuzz-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(fPath);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    const std::filesystem::path& path() const { return fPath; }

private:
    std::filesystem::path fPath;
};

const std::filesystem::path& folder()
{
    static const TempFolder dir;
    return dir.path();
}

// The old file as the input gives it; false when it could not be written.
bool writeOldFile(const std::string& aName, const std::uint8_t* aData, std::size_t aSize)
{
    const int fd = ::open(aName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    while (aSize > 0) {
        const ssize_t n = ::write(fd, aData, aSize);
        if (n <= 0)
            break;
        aData += n;
        aSize -= static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && aSize == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string kinds[] = {
        (folder() / "old.qvop").string(), (folder() / "old.qvtembrik").string(),
        (folder() / "old.qvprof").string(), (folder() / "old.qvopl").string()};
    static const std::string curveFile = (folder() / "old.qvf").string();
    if (data[0] % 4 >= 2 && asksForManyCurves(data + 1, size - 1))
        return 0;
    const std::string& file = kinds[data[0] % 4];
    if (!writeOldFile(file, data + 1, size - 1))
        return 0;                // the folder is full: nothing to convert
    ::unlink(curveFile.c_str()); // write the curve file every time

    FlagSetter setter;
    TNullCurveLoadErrorHandler errors;
    bool success = true;
    try {
        IOrvikIniFilePtr result =
            convertForeignProjectFile(success, file, 15, setter, data[0] & 4, errors, true);
        if (result)
            (void)result->getData();
    } catch (const ProjectConversionError&) {
        // reported by the project loader
    } catch (const IniFileError&) {
    }
    return 0;
}

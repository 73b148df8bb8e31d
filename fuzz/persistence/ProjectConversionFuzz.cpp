// The conversion of an older project kind from arbitrary ini text. The first
// byte chooses the kind (evaluation file, scratch project, depth profile,
// profile list); the rest is the old file.
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/ProjectConversion.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace lamivex;

namespace {

class NullSetter : public IMissingValueSetter {
public:
    void setMissingNyValue(int) override {}
    void setMissingEmodValue(int) override {}
    void setMissingIntrinsicXValue(int) override {}
    void setMissingIntrinsicYValue(int) override {}
    void setMissingHeightValue(int) override {}
    void setMissingIndenterRadius() override {}
    void setMissingIndenterTildeRadius() override {}
    void setMissingIndenterNy() override {}
    void setMissingIndenterEmod() override {}
    void setMissingEffectiveNy(bool) override {}
    void setMissingEffectiveEmod(bool) override {}
    void setMissingReducedEmod(bool) override {}
    void setMissingContactLoad(bool) override {}
    void setMissingContactRadius(bool v) override { radius = v; }
    void setMissingContactArea(bool v) override { area = v; }
    void setMissingCurveData(bool) override {}
    bool isContactRadiusMissing() override { return radius; }
    bool isContactAreaMissing() override { return area; }
    bool isHardnessValueMissing() override { return hardness; }
    void setMissingProfileContactArea(int) override {}
    void setMissingHardnessValue(bool v) override { hardness = v; }
    void setMissingProfileHardnessValue(int) override {}
    void setMissingProfileEmodValue(int) override {}
    void setMissingTopoValues() override {}
    void setMissingScratchData() override {}
    void setMissingAnimationSteps() override {}
    void setMissingXStartValue() override {}
    void setMissingXEmdValue() override {}
    void setMissingYStartValue() override {}
    void setMissingYEndValue() override {}
    void initializeCurveValues(int) override {}
    void reset(int, bool) override {}

private:
    bool radius = false, area = false, hardness = false;
};

class NullErrors : public ICurveLoadErrorHandler {
public:
    void resetBeforeLoad() override {}
    void addError(const std::string&) override {}
    void addErrorWithNumber(int, const std::string&) override {}
    bool errorWasOccurred() override { return false; }
};

const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("lamivex-conversion-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kinds[] = {"old.qvop", "old.qvtembrik", "old.qvprof", "old.qvopl"};
    const std::filesystem::path file = folder() / kinds[data[0] % 4];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    std::error_code ec;
    std::filesystem::remove(folder() / "old.qvf", ec); // write the curve file every time

    NullSetter setter;
    NullErrors errors;
    bool success = true;
    try {
        IOrvikIniFilePtr result =
            convertForeignProjectFile(success, file.string(), 15, setter, data[0] & 4, errors, true);
        if (result)
            (void)result->getData();
    } catch (const ProjectConversionError&) {
        // reported by the project loader
    } catch (const IniFileError&) {
    }
    return 0;
}

// Reads arbitrary text as a number under both decimal separators and checks
// what every reading must hold.
#include "core/base/FileNameHelpers.h"
#include "core/base/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace lamivex;

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool hasInnerBlank(std::string_view t)
{
    const auto b = t.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return false;
    const auto e = t.find_last_not_of(' ');
    return t.substr(b, e - b + 1).find(' ') != std::string_view::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double read[2] = {0, 0};
    bool valid[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        setDecimalSeparator(k == 0 ? '.' : ',');
        try {
            read[k] = strToFloatAnySeparator(text);
            valid[k] = true;
        } catch (const ConvertError&) {
        }
        // Never raises; answers the default exactly when the reading fails.
        const double def = strToFloatDef(text, 12345.5);
        check(valid[k] ? def == read[k] : def == 12345.5);
        if (valid[k]) {
            check(std::isfinite(read[k]));
            check(!hasInnerBlank(text));
            // What the program writes, it reads back.
            const std::string written = formatFloatGeneral(read[k], 17);
            check(strToFloatAnySeparator(written) == read[k]);
        }
        (void)toLocalDecimalSeparator(text);
        (void)removeFileExt(text);
    }
    // The reading does not depend on the program's separator.
    check(valid[0] == valid[1]);
    if (valid[0])
        check(read[0] == read[1]);
    return 0;
}

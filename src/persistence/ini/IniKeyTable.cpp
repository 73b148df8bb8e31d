#include "persistence/ini/IniKeyTable.h"

#include <cmath>

namespace lamivex {

std::int32_t readIntegerFromFloat(const IOrvikIniFile& ini, const std::string& aKey, std::int32_t aDefault)
{
    const double v = ini.readDoubleValue(aKey, aDefault);
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0)
        return aDefault;
    return static_cast<std::int32_t>(std::lround(v));
}

} // namespace lamivex

#include "modules/residual/ReferenceFitOptions.h"

#include "core/base/Messages.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <limits>

namespace lamivex {

namespace {

constexpr int kMsgValueNotReadable = 164;

} // namespace

void TReferenceFitSettings::report(int aNumber, const std::string& aText) const
{
    if (fReport)
        fReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

void TReferenceFitSettings::applyOption(int aOption)
{
    if (aOption < 0 || aOption >= kReferenceFitOptionCount)
        return;
    fOption = aOption;
    if (aOption < static_cast<int>(kReferenceFitPresets.size()))
        fFactors = kReferenceFitPresets[static_cast<std::size_t>(aOption)].factors;
}

void TReferenceFitSettings::setFactor(int aIndex, double aPercent)
{
    if (aIndex >= 0 && aIndex < 6 && std::isfinite(aPercent))
        fFactors[static_cast<std::size_t>(aIndex)] = aPercent;
}

std::array<double, 6> TReferenceFitSettings::stressesForFitValue(double aValue) const
{
    std::array<double, 6> s{};
    for (std::size_t i = 0; i < 6; ++i)
        s[i] = fFactors[i] / 100 * aValue;
    return s;
}

void TReferenceFitSettings::loadInputs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(kReferenceFitSection);
    std::string bad;
    for (int i = 0; i < 6; ++i) {
        const std::string key = "fitfactor" + std::to_string(i);
        // One look-up for a stored number; a second only tells a missing
        // key from an unreadable one.
        double v = aIni.readDoubleValue(key, std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(v)) {
            if (aIni.valueExists(key) && bad.empty())
                bad = "[" + std::string(kReferenceFitSection) + "] " + key + "=" +
                      aIni.readStringValue(key, "");
            v = 100;
        }
        fFactors[static_cast<std::size_t>(i)] = v;
    }
    if (!bad.empty())
        report(kMsgValueNotReadable, bad);
    const int option = aIni.readIntegerValue("fit_option", 0);
    if (option < 0 || option >= kReferenceFitOptionCount) {
        report(kMsgReferenceFitOptionOutOfRange, "[" + std::string(kReferenceFitSection) + "] fit_option=" +
                                                     aIni.readStringValue("fit_option", ""));
        applyOption(0);
        return;
    }
    applyOption(option);
}

void TReferenceFitSettings::saveInputs(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(kReferenceFitSection);
    aIni.writeIntegerValue("fit_option", fOption);
    for (int i = 0; i < 6; ++i)
        aIni.writeDoubleValue("fitfactor" + std::to_string(i), fFactors[static_cast<std::size_t>(i)]);
}

} // namespace lamivex

/*
 * Moves four load values between the project file and the input struct, and builds the pressure
 * distribution and forces from them and the contact conditions. Saving and loading share one key
 * list, loadKeys, so key names and defaults stay the same in both directions. The contact
 * conditions are not among the keys; copyContactConditions takes them from the load page.
 */
#include "modules/istress/IStressLoad.h"

#include "app/modules/PageInterfaces.h"
#include "modules/istress/IStressResults.h"
#include "persistence/ini/IniKeyTable.h"

#include <cmath>
#include <limits>

namespace lamivex {

namespace {

// kSaving makes a save visit all four keys whatever aComplex says. A load without aComplex leaves
// the last three fields at their current values instead of resetting them to 0.
template <class Keys, class Inputs> void loadKeys(Keys& k, Inputs& p, bool aComplex)
{
    k.real("force", p.forceInNewton, 0.1);
    if (Keys::kSaving || aComplex) {
        k.real("lateral_x", p.lateralXInNewton, 0);
        k.real("tilting", p.tiltingInNewton, 0);
        k.real("tilt_angle", p.tiltAngle, 0);
    }
}

} // namespace

void TIStressLoadInputs::copyContactConditions(ILoadPage& aSource)
{
    contact.contactRadiusInMicrometer = aSource.getContactRadiusInMicrometer();
    forceInNewton = aSource.getFInNewton();
    contact.c = {aSource.getC0Value(), aSource.getC2Value(), aSource.getC4Value(), aSource.getC6Value()};
}

TStressDistribution TIStressLoadInputs::stressDistribution() const
{
    return TStressDistribution(contact.c[0], contact.c[1], contact.c[2], contact.c[3],
                               contact.contactRadiusInMicrometer);
}

TForceSetting TIStressLoadInputs::forces() const
{
    return TForceSetting(forceInNewton, lateralXInNewton, 0, 0, tiltingInNewton, tiltAngle);
}

void TIStressLoadInputs::saveInputs(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(kIStressSection);
    TIniKeySaver saver(aIni);
    // loadKeys takes the inputs by non-const reference, so this const method passes a copy.
    TIStressLoadInputs copy = *this;
    loadKeys(saver, copy, true);
}

void TIStressLoadInputs::loadInputs(IOrvikIniFile& aIni, bool aComplexStressPossible,
                                    std::vector<std::string>* aProblems)
{
    aIni.setActiveSection(kIStressSection);
    TIniKeyLoader loader(aIni);
    loadKeys(loader, *this, aComplexStressPossible);
    if (!aProblems)
        return;
    for (const char* key : {"force", "lateral_x", "tilting", "tilt_angle"}) {
        if (!aComplexStressPossible && std::string(key) != "force")
            break;
        // A missing key is no problem, so existence is tested first; the NaN fallback then exposes
        // text that gives no number.
        if (aIni.valueExists(key) &&
            !std::isfinite(aIni.readDoubleValue(key, std::numeric_limits<double>::quiet_NaN())))
            aProblems->push_back(std::string(key) + "=" + aIni.readStringValue(key, ""));
    }
}

} // namespace lamivex

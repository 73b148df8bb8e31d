#include "pages/calculation/ForceSettingsCheck.h"

#include "core/base/Messages.h"

namespace lamivex {

const std::string& forceComponentName(int aIndex)
{
    static const std::array<std::string, kForceComponentCount> kNames{
        "normal load", "lateral load x", "lateral load y", "rotating load", "tilting moment"};
    return kNames[static_cast<std::size_t>(aIndex) % kNames.size()];
}

int forceFromSelectorIndex(int aForce, int aSelector)
{
    const int f = aSelector < aForce ? aSelector : aSelector + 1;
    // An index outside the list means the first entry.
    return f >= 0 && f < kForceComponentCount && f != aForce ? f : (aForce == 0 ? 1 : 0);
}

// The chain walks take at most one step per component: a longer walk has
// met a component twice, a circle of references (possible with negative
// percentages, which the check lets pass). It then answers the ratio 0 and
// the normal load as top force.
double TForceSettingsCheck::getRatio(int aForce) const
{
    int a = aForce;
    if (fSettings[a].used && fSettings[a].percent == 0)
        return 0;
    double r = 1;
    for (int steps = 0; fSettings[a].used && fSettings[a].percent != 0; ++steps) {
        if (steps == kForceComponentCount)
            return 0;
        r = r * fSettings[a].percent / 100;
        a = fSettings[a].dependsOn;
    }
    return r;
}

int TForceSettingsCheck::getTopForce(int aForce) const
{
    int a = aForce;
    if (fSettings[a].percent == 0)
        a = fSettings[a].dependsOn;
    for (int steps = 0; fSettings[a].percent != 0; ++steps) {
        if (steps == kForceComponentCount)
            return fiNormal;
        a = fSettings[a].dependsOn;
    }
    return a;
}

int TForceSettingsCheck::getUsedForces() const
{
    int n = 0;
    for (const Setting& s : fSettings)
        n += s.used ? 1 : 0;
    return n;
}

bool TForceSettingsCheck::checkForces(bool aForbidZeroRatios)
{
    for (int i = 0; i < kForceComponentCount; ++i)
        fSettings[i].dependsOn = forceFromSelectorIndex(i, fComboIndexes[i]);
    const int n = getUsedForces();
    int k = 0;
    for (const Setting& s : fSettings)
        k += s.used && s.percent > 0 ? 1 : 0;
    if (n == 0) {
        showInputError(805);
        return false;
    }
    if (n == 1)
        return true;
    if (aForbidZeroRatios && k < n - 1) {
        showInputError(806, std::to_string(n) + " force components selected, but only " + std::to_string(k) +
                                " ratios entered.");
        return false;
    }
    for (int i = 0; i < kForceComponentCount; ++i) {
        const Setting& s = fSettings[i];
        if (!s.used)
            continue;
        const int c = s.dependsOn;
        if (s.percent > 0 && !fSettings[c].used) {
            showInputError(807, forceComponentName(i) + " depends on " + forceComponentName(c));
            return false;
        }
        if (fSettings[c].dependsOn == i && s.percent > 0 && fSettings[c].percent > 0) {
            showInputError(808,
                           forceComponentName(i) + " and " + forceComponentName(c) + " depend on each other");
            return false;
        }
    }
    // A longer circle: follow the references of used components with a
    // percentage until the chain ends or meets a component again.
    for (int i = 0; i < kForceComponentCount; ++i) {
        std::array<bool, kForceComponentCount> visited{};
        int a = i;
        while (fSettings[a].used && fSettings[a].percent > 0) {
            if (visited[a]) {
                showInputError(808,
                               forceComponentName(i) + " depends on itself through a circle of references");
                return false;
            }
            visited[a] = true;
            a = fSettings[a].dependsOn;
        }
    }
    return true;
}

int TForceSettingsCheck::findTopForce() const
{
    for (int i = 0; i < kForceComponentCount; ++i) {
        if (fSettings[i].used)
            return getTopForce(i);
    }
    return 0;
}

} // namespace lamivex

#pragma once
// The five force components of a load (0 normal load, 1 lateral load x,
// 2 lateral load y, 3 rotating load, 4 tilting moment), each given directly
// or as a percentage of another one. TForceSettingsCheck checks such a set
// (messages 805 to 808) and answers per component the ratio along its chain
// of references and its top force, the first component on the chain given
// directly. A dependency is set as an index into the component's selector
// list, which holds the other four components in index order.

#include <array>
#include <cstdint>
#include <string>

namespace lamivex {

enum TForceIndex : int { fiNormal = 0, fiLateralX = 1, fiLateralY = 2, fiRotating = 3, fiTilting = 4 };
constexpr int kForceComponentCount = 5;

// "normal load", "lateral load x", "lateral load y", "rotating load",
// "tilting moment".
const std::string& forceComponentName(int aIndex);
// The component that selector index aSelector of component aForce means.
int forceFromSelectorIndex(int aForce, int aSelector);

class TForceSettingsCheck {
public:
    void setUse(int aForce, bool aUse) { fSettings[aForce].used = aUse; }
    void setPercent(int aForce, double aPercent) { fSettings[aForce].percent = aPercent; }
    void setDependForce(int aForce, std::int32_t aSelector) { fComboIndexes[aForce] = aSelector; }
    bool isUsed(int aForce) const { return fSettings[aForce].used; }
    double getRatio(int aForce) const;
    int getTopForce(int aForce) const;

    void setUseNormalLoad(bool v) { setUse(fiNormal, v); }
    void setNormalLoadPercent(double v) { setPercent(fiNormal, v); }
    void setNormalLoadDependForce(std::int32_t v) { setDependForce(fiNormal, v); }
    bool useNormalLoad() const { return isUsed(fiNormal); }
    double getNormalLoadRatio() const { return getRatio(fiNormal); }
    int getNormalLoadTopForce() const { return getTopForce(fiNormal); }
    void setUseLateralLoadX(bool v) { setUse(fiLateralX, v); }
    void setLateralLoadXPercent(double v) { setPercent(fiLateralX, v); }
    void setLateralLoadXDependForce(std::int32_t v) { setDependForce(fiLateralX, v); }
    bool useLateralLoadX() const { return isUsed(fiLateralX); }
    double getLateralLoadXRatio() const { return getRatio(fiLateralX); }
    int getLateralLoadXTopForce() const { return getTopForce(fiLateralX); }
    void setUseLateralLoadY(bool v) { setUse(fiLateralY, v); }
    void setLateralLoadYPercent(double v) { setPercent(fiLateralY, v); }
    void setLateralLoadYDependForce(std::int32_t v) { setDependForce(fiLateralY, v); }
    bool useLateralLoadY() const { return isUsed(fiLateralY); }
    double getLateralLoadYRatio() const { return getRatio(fiLateralY); }
    int getLateralLoadYTopForce() const { return getTopForce(fiLateralY); }
    void setUseRotatingLoad(bool v) { setUse(fiRotating, v); }
    void setRotatingLoadPercent(double v) { setPercent(fiRotating, v); }
    void setRotatingLoadDependForce(std::int32_t v) { setDependForce(fiRotating, v); }
    bool useRotatingLoad() const { return isUsed(fiRotating); }
    double getRotatingLoadRatio() const { return getRatio(fiRotating); }
    int getRotatingLoadTopForce() const { return getTopForce(fiRotating); }
    void setUseTiltingLoad(bool v) { setUse(fiTilting, v); }
    void setTiltingLoadPercent(double v) { setPercent(fiTilting, v); }
    void setTiltingLoadDependForce(std::int32_t v) { setDependForce(fiTilting, v); }
    bool useTiltingLoad() const { return isUsed(fiTilting); }
    double getTiltingLoadRatio() const { return getRatio(fiTilting); }
    int getTiltingLoadTopForce() const { return getTopForce(fiTilting); }

    int getUsedForces() const;
    // Turns the selector indexes into dependencies, then checks; the first
    // failure is reported and answers false. A circle of references of any
    // length between components that carry percentages is refused with 808.
    bool checkForces(bool aForbidZeroRatios);
    // The top force of the first used component; 0 when none is used.
    int findTopForce() const;

private:
    struct Setting {
        bool used = false;
        double percent = 0;
        int dependsOn = 0;
    };
    std::array<Setting, kForceComponentCount> fSettings{};
    std::array<std::int32_t, kForceComponentCount> fComboIndexes{};
};

} // namespace lamivex

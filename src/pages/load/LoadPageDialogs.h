#pragma once
// The load page's small dialogs and sub-pages where this build has none:
// an open dialog that answers preset file names, the null lateral load
// calibration and time-depending force dialogs, the null indenter dot page,
// and the material parameters of the indenter itself.

#include "app/widgets/NativeControls.h"
#include "core/params/AreaFunctionDetails.h"
#include "core/params/MaterialParam.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

// A file dialog that shows nothing: it answers its names as chosen.
class TCurveOpenDialog : public INativeOpenDialog {
public:
    explicit TCurveOpenDialog(const std::string& aName) : fNames{aName} {}
    void addFile(const std::string& aName) { fNames.push_back(aName); }
    bool selectFiles() override { return true; }
    std::vector<std::string> getSelectedFileNames() override { return fNames; }
    void setFilterAndDefaultExtension(const TFileFilter&, const std::string&) override {}
    void setTitle(const std::string&) override {}
    void allowMultiSelection(bool) override {}

private:
    std::vector<std::string> fNames;
};

class ILateralLoadCalibrationDialog {
public:
    virtual ~ILateralLoadCalibrationDialog() = default;
    virtual void showPageModal() = 0;
    virtual void loadCalibrationData() = 0;
    virtual std::vector<int> getAngles() = 0;
    // A new record; the caller owns it.
    virtual std::unique_ptr<TAreaFunctionDetails> getAreaFunctionDetails(int aIndex) = 0;
};

// The calibration of this build: nothing to show, no angles, and the
// standard area function for every index.
class TNullLateralLoadCalibrationDialog : public ILateralLoadCalibrationDialog {
public:
    void showPageModal() override {}
    void loadCalibrationData() override {}
    std::vector<int> getAngles() override { return {}; }
    std::unique_ptr<TAreaFunctionDetails> getAreaFunctionDetails(int) override
    {
        return std::make_unique<TAreaFunctionDetails>(false, 1, "24.5h^2");
    }
};

// Time and force of each point of a time-depending force.
using TTimeDependingForceValues = std::vector<std::pair<double, double>>;

class ITimeDependingForceInputDialog {
public:
    virtual ~ITimeDependingForceInputDialog() = default;
    virtual void init(const TTimeDependingForceValues& aValues) = 0;
    virtual void showPageModal(std::function<void()> aOKProc) = 0;
    virtual TTimeDependingForceValues getForceValues() = 0;
};

// Never shown, so the OK procedure never runs.
class TNullTimeDependingForceInputDialog : public ITimeDependingForceInputDialog {
public:
    void init(const TTimeDependingForceValues&) override {}
    void showPageModal(std::function<void()>) override {}
    TTimeDependingForceValues getForceValues() override { return {}; }
};

class IIndenterDot {
public:
    virtual ~IIndenterDot() = default;
    virtual void setPanelParent(TNativeComponent aParent) = 0;
    virtual void setPanelWidthAndHeight(int aWidth, int aHeight) = 0;
};

std::shared_ptr<IIndenterDot> createNullIndenterDot();

// The indenter's own material: layer 1 with Poisson's ratio aNy and then the
// modulus aEmodInGigaPascal (the parameters keep the modulus relative to the
// ratio, so the ratio comes first), no used layers.
std::unique_ptr<TMaterialParam> createIndenterMaterial(double aNy, double aEmodInGigaPascal, int aMaxLayers);

} // namespace lamivex

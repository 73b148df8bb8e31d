#pragma once
// The curves page of the residual stress reference module without its
// toolkit: the depth-profile curves page with a reference measurement and
// its residual stress, measurement positions (x, y and, in a calotte, the
// distance to the crater rim turned into a depth), the calotte options, the
// start of the stress determination, and the page's own project keys.

#include "modules/modulus/ProfileCurvesPageLogic.h"
#include "modules/residual/CalottePositionLogic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ICurveErrorPage;
class TCurveQualityViewLogic;

inline constexpr int kMsgTooFewMeasurements = 1503;
inline constexpr int kMsgReferenceNotUsed = 1505;
inline constexpr int kMsgPositionBeyondCrater = 6440;
inline constexpr int kMsgResidualCurveValueOutOfRange = 6441;

// The two calotte dimensions the depth conversion needs (µm).
class TCalotteOptionsInputs {
public:
    double getBallRadius() const { return fBall; }
    double getSurfaceCraterRadius() const { return fCrater; }
    void setBallRadiusInMicroMeter(double aValue) { fBall = aValue; }
    void setSurfaceCraterRadiusInMicroMeter(double aValue) { fCrater = aValue; }

private:
    double fBall = 15000;
    double fCrater = 150;
};

class TCurvesPageResidualStressReferenceLogic : public TEmodProfileCurvesPageLogic,
                                                public IMeasurementPosition {
public:
    void createPage(const TInitCurveLoadingPage& aInit) override;
    void setCalotteOptions(std::shared_ptr<TCalottePositionLogic> aCalotte)
    {
        fCalotteData = std::move(aCalotte);
    }
    TCalottePositionLogic* getCalotteOptions() const { return fCalotteData.get(); }
    bool withCalotte() const { return fWithCalotte; }
    const TCalotteOptionsInputs* calotteInputs() const { return fCalotteInputs.get(); }

    // The module's work flow and page change.
    std::function<void()> startWorkFlow;
    std::function<void()> showNextPage;
    std::function<void()> resetAfterNewCurveWasLoaded;

    // The curve error page of the measurement details; made on demand
    // (aCreate), else null while it does not exist yet.
    std::function<TCurveQualityViewLogic*(bool aCreate)> curveErrorPage;
    // The error page takes the part fits of the project ("curverrors") for
    // the curves it was just given; from then on it writes the section.
    void loadCurveErrors(TCurveQualityViewLogic& aPage);
    // The error page's data changed: runs the module's error-update
    // procedure of the start-up bundle.
    void errorDataChanged();
    // The error page, null while it does not exist yet.
    const ICurveErrorPage* errorPage() const;
    // The project's "curverrors" keys as loaded, until an error page writes them.
    const TextList& storedCurveErrors() const { return fCurveErrorKeys; }
    // The effective indenter z = B r^n (µm) of used curve aUsed, from the
    // stored O&P unloading fit F = p1 (h - p0)^p2 (N, µm) of the curve and
    // its reduced modulus; {0, 0} when the curve has no such fit.
    std::pair<double, double> getUsedCurveIndenterShape(int aUsed) const;

    // New measurements from the module's load page.
    void setMeasurementData(const IMeasurementDataIndentationComplete& aData);
    std::shared_ptr<TMeasurementDataIndentationComplete> getMeasurementData() const { return fIndentData; }
    double getReferenceStress() override { return fRefStress; }
    void setReferenceStress(double aGPa) { fRefStress = aGPa; }
    void setReferenceIndex(int aIndex);

    void saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection,
                    const std::string& aCurveSection) override;
    // The read and then finishLoading.
    bool loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection,
                    const std::string& aCurveSection) override;
    // The project's curves, positions, maps, error keys and calotte options
    // only; false when the curves were refused (the old ones stay).
    bool readInputs(IOrvikIniFile& aIniLoad, const std::string& aSection, const std::string& aCurveSection);
    // After a read: the measurements of the curves, the calotte positions
    // and the position labels.
    void finishLoading();

    bool checkCurveInputs() override;
    // "start stress determination": false when the checks fail.
    bool startCalculation();
    // After the calotte options were accepted, after loading and after new data.
    void takeCalotteOptions();
    void takeDistanceValues();
    // A measurement made from one curve line.
    std::shared_ptr<TMeasurementDataIndentation> createMeasurementDataFromCurve(int aIndex);

    // IMeasurementPosition
    double getXPosValueInMircoMeter(int aIndex) override
    {
        return TEmodProfileCurvesPageLogic::getXPosValueInMircoMeter(aIndex);
    }
    double getYPosValueInMircoMeter(int aIndex) override
    {
        return TEmodProfileCurvesPageLogic::getYPosValueInMircoMeter(aIndex);
    }
    std::string getMeasurementName(int aIndex) override { return getCurveName(aIndex); }
    int getMeasurementCount() override { return getCurveCount(); }

    bool withValuePrefixes() override { return true; }
    bool usePositionEdits() override { return true; }
    bool showUseCheckBoxes() override { return true; }
    bool usePositionMode() override { return true; }
    bool isResidualStressReferenceMode() override { return true; }
    double distanceToPosition(double aDistance) override;
    void createLine(TCurveLine& aLine, int aIndex) override;
    void afterCurvesLoaded() override;
    void readLineEdits() override { takeDistanceValues(); }

private:
    std::vector<double> layerBottoms() const
    {
        return fLayerBottoms ? fLayerBottoms() : std::vector<double>{};
    }
    void giveCalottePositions();

    bool fWithCalotte = false;
    std::unique_ptr<TCalotteOptionsInputs> fCalotteInputs;
    std::shared_ptr<TMeasurementDataIndentationComplete> fIndentData =
        std::make_shared<TMeasurementDataIndentationComplete>();
    std::shared_ptr<TCalottePositionLogic> fCalotteData;
    double fRefStress = 0;
    TextList fCurveErrorKeys;
    bool fErrorPageFilled = false;
    std::function<void()> fErrorUpdateProc;
};

} // namespace lamivex

#pragma once
// The curves page of a depth-profile evaluation without its toolkit: the
// state of the page's controls, the curve lines built from measurement
// data, the visibility rules of the CSM, area and hardness options, the
// checks before an evaluation, contact radii, the map positions of the
// measurements, and the values the measurement details show (depth-step
// curves, material parts). The Qt page draws what this holds.

#include "core/base/LamivexTypes.h"
#include "data/curves/CurveServices.h"
#include "data/import/IndentMapData.h"
#include "data/import/MeasurementDataIndentation.h"
#include "modules/modulus/EmodProfileCurveLogic.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

inline constexpr int kMsgNoMeasurement = 909;
inline constexpr int kMsgNoUsedMeasurement = 910;
inline constexpr int kMsgZeroModulus = 900;
inline constexpr int kMsgZeroArea = 901;
inline constexpr int kMsgZeroHardness = 902;
inline constexpr int kMsgZeroRadius = 903;
inline constexpr int kMsgZeroDepth = 904;
inline constexpr int kMsgZeroPlasticDepth = 905;
inline constexpr int kMsgZeroLoad = 906;
inline constexpr int kMsgZeroStiffness = 907;
inline constexpr int kMsgNoReference = 1504;

// The start-up bundle of a curves page.
class TInitCurveLoadingPage {
public:
    TInitCurveLoadingPage(bool aWithCalotte, ICalcPercentAndTimePtr aCalcInfoWindow,
                          std::function<void()> aModuleErrorUpdateProc)
        : fWithCalotte(aWithCalotte), fCalcInfoWindow(std::move(aCalcInfoWindow)),
          fModuleErrorUpdateProc(std::move(aModuleErrorUpdateProc))
    {
    }
    bool getWithCalotte() const { return fWithCalotte; }
    ICalcPercentAndTimePtr getCalcInfoWindow() const { return fCalcInfoWindow; }
    const std::function<void()>& getModuleErrorUpdateProc() const { return fModuleErrorUpdateProc; }

private:
    bool fWithCalotte;
    ICalcPercentAndTimePtr fCalcInfoWindow;
    std::function<void()> fModuleErrorUpdateProc;
};

// One control of the page as the form should show it.
struct TPageControl {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    int left = -1; // -1: where the form puts it
    int top = -1;
};

struct TProfileCurvesControls {
    TPageControl messageLabel{"step 2: load measured data"};
    TPageControl loadButton{"load curves"};
    TPageControl compareCurveButton{"compare curves", false};
    TPageControl calotteButton{"calotte options", false};
    TPageControl checkButton{"check curves"};
    TPageControl detailButton{"curve details", false};
    TPageControl loadErAButton{"load Er + A values", false};
    TPageControl loadErHardnessButton{"load Er + Hardness values", false};
    TPageControl areaRadio{"use Contact Area", true, true, true};
    TPageControl hardnessRadio{"use Hardness"};
    TPageControl useCSM{"use CSM Data"};
    TPageControl loadCSMButton{"load csm values", false};
    TPageControl use1Indenter{"use one indenter for all points", false};
    TPageControl indenterButton{"define indenter", false};
    // column headings
    TPageControl label2{"filename"};
    TPageControl label3{"Stiffness (N/m)", false};
    TPageControl label4{"Reduced modulus"};
    TPageControl label5{"Contact area"};
    TPageControl label6{"Hardness", false};
    TPageControl label7{"depth", false};
    TPageControl label8{"plastic depth", false};
    TPageControl label9{"load", false};
    TPageControl label10{"Contact radius", false};
    TPageControl label11{"m", false};
    TPageControl label13{"c", false};
    TPageControl distanceLabel{"distance to crater rim", false};
    TPageControl xLabel{"x", false};
    TPageControl yLabel{"y", false};
    // bottom panel
    TPageControl referenceLabel{"select reference measurement:", false};
    TPageControl referenceCombo{"", false};
    TPageControl label14{"set reference residual stress:", false};
    TPageControl startButton{"start stress determination", false};
    TPageControl highResolution{"calc fields in high resolution", true, true, true};
    TPageControl calcErrorCB{"calc errors", false, true, true};
    TPageControl okButton{"OK"};
    std::vector<std::string> referenceItems;
    int referenceIndex = -1;
};

// The six pages of the measurement details, in order.
inline const std::array<const char*, 6> kMeasurementDetailPages = {"load depth", "values",       "quality",
                                                                   "hardness",   "reduced EMod", "errors"};

// Depth steps of a curve: n points give n - 1, point k at the mean load and
// time of points k and k + 1 with the depth difference; the factors stay.
ILoadDepthTimeCurvePtr createDepthStepCurve(const ILoadDepthTimeCurve& aCurve);
// "substrate" at or below the total thickness, else "layer i" for the
// layer holding the depth; aLayerBottoms (µm) top layer first.
std::string materialPartName(double aDepth, const std::vector<double>& aLayerBottoms);

class TEmodProfileCurvesPageLogic : public TEmodProfileCurveLogic {
public:
    TEmodProfileCurvesPageLogic();

    virtual void createPage(const TInitCurveLoadingPage& aInit);
    TProfileCurvesControls& controls() { return fControls; }
    const TProfileCurvesControls& controls() const { return fControls; }
    // Whether the edition lets the user change inputs (the design control).
    void setInputsEnabled(bool aValue) { fInputsEnabled = aValue; }
    // The bottom depths (µm) of the material's used layers, for the material-part labels.
    void setLayerBottoms(std::function<std::vector<double>()> aLayerBottoms)
    {
        fLayerBottoms = std::move(aLayerBottoms);
    }

    std::vector<double> getLayerBottoms() const
    {
        return fLayerBottoms ? fLayerBottoms() : std::vector<double>{};
    }

    // Complete measurement data of a load: one line per report.
    void applyMeasurementData(const IMeasurementDataIndentationComplete& aData);
    void loadFilesFromList(const std::vector<std::string>& aList,
                           const IMeasurementDataIndentationComplete& aData);
    void resetBeforeLoad();
    // The first failing rule reports its message and answers false.
    virtual bool checkCurveInputs();
    // "OK": false when the checks fail.
    bool acceptCurves();
    void setCurveCountToLoadpage();
    // The hidden "load Er + A/H values": (Er, A or H, m) per line in line
    // order, up to the shorter count; factors as powers of ten of the file.
    void takeErValues(const std::vector<std::array<double, 3>>& aPoints, bool aHardness, int aModulusFactor,
                      int aSecondFactor);

    double getContactRadius(int aIndex) const;
    double getMaxContactRadius() const;
    std::vector<double> getAllContactRadius() const;
    int getReferenceIndex() const { return fControls.referenceIndex; }
    int getUsedDataIndex(int aIndex) const { return getUsedIndexes().at(static_cast<std::size_t>(aIndex)); }
    int getUsedReferenceIndex() const;
    bool curvesLoaded() const { return getCurveCount() > 0; }
    bool useMap() const;
    TRegionInputs getIndentMapRegions() const;
    int getRowIndex(int aIndex) const;
    int getColumnIndex(int aIndex) const;
    double getXPosValueInMircoMeter(int aIndex) const;
    double getYPosValueInMircoMeter(int aIndex) const;
    double getUsedCurveXPosValueInMircoMeter(int aIndex) const
    {
        return getXPosValueInMircoMeter(getUsedDataIndex(aIndex));
    }
    double getUsedCurveYPosValueInMircoMeter(int aIndex) const
    {
        return getYPosValueInMircoMeter(getUsedDataIndex(aIndex));
    }
    std::string getCurveName(int aIndex) const { return getLine(aIndex).nameLabel.text; }
    std::string getUsedCurveName(int aIndex) const { return getCurveName(getUsedDataIndex(aIndex)); }
    std::string getFullFileName(int aIndex) const { return getLineData(aIndex).getFullFileNameValue(); }
    virtual double getReferenceStress() { return 0; }
    const std::vector<TIndentMapDataPtr>& indentMapData() const { return fIndentMapData; }

    // The details: positions (z) of the lines and their labels.
    std::vector<double> getPositionData();
    void updatePositionLabels();
    // Each line's use box into its line data; the marks as a selection.
    std::vector<bool> updateCurveUsage();

    // The page's switches.
    virtual bool withValuePrefixes() { return false; }
    virtual bool usePositionMode() { return false; }
    virtual bool withYoungsModulusCheck() { return true; }
    virtual bool isResidualStressReferenceMode() { return false; }
    void updatePageView();
    void updateLineViews(bool aCsm);

    // Hooks for the form: the compare view and the details get new data.
    std::function<void(const IMeasurementDataIndentationComplete&)> onMeasurementData;
    std::function<void(int)> onUsedCurveCount;

    // Answers of the base list.
    bool canChangeCurveUsage() override { return fInputsEnabled; }
    TLinePanel getLinePanelTemplate() override { return fPanelTemplate; }
    TLineLabel getNameLabelTemplate() override;
    TLineLabel getMLabelTemplate() override;
    TLineLabel getCLabelTemplate() override;
    void setUseArea(bool aValue) override;
    void setUseHardness(bool aValue) override;
    void setUseCSMData(bool aValue) override { fControls.useCSM.checked = aValue; }
    bool useExtendedLines() override { return withValuePrefixes(); }
    void updateCurveOptionsView() override { updatePageView(); }
    void setHighFieldResolution(bool aValue) override { fControls.highResolution.checked = aValue; }
    bool useHighFieldResolution() override { return fControls.highResolution.checked; }
    bool useArea() override { return fControls.areaRadio.checked; }
    bool useCSMMode() override { return fControls.useCSM.checked; }

protected:
    virtual void setLoadedMeasurementData(const IMeasurementDataIndentationComplete&) {}
    std::vector<TIndentMapDataPtr>& mutableIndentMapData() { return fIndentMapData; }
    TLinePanel fPanelTemplate;
    bool fInputsEnabled = false;
    std::function<std::vector<double>()> fLayerBottoms;

private:
    TProfileCurvesControls fControls;
    std::vector<TIndentMapDataPtr> fIndentMapData;
    std::function<void()> fModuleErrorUpdateProc;
    ICalcPercentAndTimePtr fCalcStatus;
};

} // namespace lamivex

#pragma once
// The logic of the curve quality page: the list of curves with their part
// fits, the lines and error texts it shows, the error series it gives the
// multi-data views and its project section "curverrors". The page itself
// sits behind ICurveQualityViewForm.

#include "data/curves/CurveAndFitData.h"
#include "data/curves/DataContainer.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Error bars of the multi-data views: one relative value per curve.
class ICurveErrorPage {
public:
    virtual ~ICurveErrorPage() = default;
    virtual IDataContainerPtr getXErrorData() const = 0;
    virtual IDataContainerPtr getYErrorData() const = 0;
};

enum class TCurveQualityLine { curve, loadingFit, unloadingFit, unloadingOPFit };

// The seven text lines of one part.
struct TCurveQualityPartTexts {
    double firstLoadInNewton = 0, lastLoadInNewton = 0; // load range of the fit curve
    double firstDepthInMicroMeter = 0, lastDepthInMicroMeter = 0;
    std::string minimum;   // "min error: ..."
    std::string maximum;   // "max error: ..."
    std::string average;   // "error avg: ..."
    std::string deviation; // "error dev: ..."
    std::string relative;  // "relative error: 0.00 %"
};

// The page as its logic sees it.
class ICurveQualityViewForm {
public:
    virtual ~ICurveQualityViewForm() = default;
    virtual void addCurveName(const std::string& aName) = 0;
    virtual void clearCurveNames() = 0;
    virtual int getCurveNameCount() const = 0;
    virtual int getSelectedCurveIndex() const = 0; // -1 without selection
    virtual void setSelectedCurveIndex(int aIdx) = 0;
    // Draws a line anew: x the depths in µm, y the loads in N.
    virtual void drawLine(TCurveQualityLine aLine, const ExtNArray& aDepths, const ExtNArray& aLoads) = 0;
    virtual void clearLine(TCurveQualityLine aLine) = 0;
    virtual void setLineActive(TCurveQualityLine aLine, bool aActive) = 0;
    virtual void setLineStyle(TCurveQualityLine aLine, int aLineColorIndex, int aPointWidth) = 0;
    virtual void setLinePointWidth(TCurveQualityLine aLine, int aPointWidth) = 0;
    virtual void rescaleActiveLines() = 0;
    virtual bool isLineChecked(TCurveQualityLine aLine) const = 0; // "draw curve", "O&P region", ...
    virtual bool isDrawPointsChecked() const = 0;
    virtual void setPartTextsVisible(bool aVisible) = 0;
    virtual void setPartTexts(TCurveFitPart aPart, const TCurveQualityPartTexts& aTexts) = 0;
    // O&P from, O&P to, unloading to, unloading from, loading to, loading from (percent).
    virtual std::array<int, 6> getRangeValues() const = 0;
    virtual void setCalculationEnabled(bool aEnabled) = 0;
};

// Fits the three parts of the curves from the six percent values.
using TCurveFitErrorCalculator =
    std::function<void(std::vector<TCurveAndFitData>& aData, const std::array<int, 6>& aRanges)>;

class TCurveQualityViewLogic : public ICurveErrorPage {
public:
    // aForm must outlive the logic. Without a calculator the errors come
    // from project files only.
    TCurveQualityViewLogic(ICurveQualityViewForm& aForm, std::function<void()> aErrorUpdateProc,
                           TCurveFitErrorCalculator aCalculator = {});

    // Line visibility and styles; the calculation controls are enabled
    // only with aCalculationAllowed.
    void createPage(bool aCalculationAllowed);
    void addCurve(const std::string& aName, ILoadDepthTimeCurvePtr aCurve);
    void resetBeforeLoad();
    void calculateErrors();
    // Of the first curve; false without curves.
    bool wasErrorCalculated() const;
    // Part errors of curve aIdx in percent of its largest load (0 for a
    // curve without load).
    double getMaxLoadPartError(int aIdx) const;
    double getMaxUnloadPartError(int aIdx) const;
    IDataContainerPtr getXErrorData() const override;
    IDataContainerPtr getYErrorData() const override;
    // Section "curverrors": deleted, then every curve with errors writes its keys.
    void saveData(IOrvikIniFile& aSaveFile) const;
    void loadData(IOrvikIniFile& aLoadFile);
    void selectCurve(int aIdx);
    void updateLineVisibility();
    void drawPointsChanged();

    int getCurveCount() const { return static_cast<int>(fData.size()); }
    const TCurveAndFitData& getCurveData(int aIdx) const { return fData.at(static_cast<std::size_t>(aIdx)); }

    static constexpr const char* kSection = "curverrors";

private:
    void showErrorTexts(int aIdx);
    void drawCurve(TCurveQualityLine aLine, const ILoadDepthTimeCurvePtr& aCurve);
    double maxLoad(int aIdx) const;

    ICurveQualityViewForm& fForm;
    std::function<void()> fUpdateProc;
    TCurveFitErrorCalculator fCalculator;
    std::vector<TCurveAndFitData> fData;
};

// Two decimals with the program's decimal separator.
std::string floatToStrFixed2(double aValue);

} // namespace lamivex

/*
 * Supplies do-nothing implementations of four curve dialog interfaces, so that curve code can go
 * through its dialog steps without opening a window. The classes are local to this file, and the
 * factory functions at the end hand them out, each call making a new shared object. The objects
 * keep no state: whatever a caller sets is dropped, and the answers do not depend on earlier
 * calls.
 */
#include "data/curves/NullCurveDialogs.h"

namespace lamivex {

namespace {

class TNullCurveDimensions : public ICurveDimensions {
public:
    int getDimension(TCurveQuantity) override { return 0; }
    void initPathScan() override {}
    void initPathScan2ColumnDepth() override {}
    void initPostImpact() override {}
    void initYoungsModulusArea() override {}
    void initYoungsModulusHardness() override {}
    void initCSMValues() override {}
    void initForceLateralForcePath() override {}
    void initForceFrictionPath() override {}
    void initTembrikMeasurement() override {}
    void initLoadDepthTimeWithLateral() override {}
    void initLoadDepthTime() override {}
    void initOPResults() override {}
    void initLoadDepthTimeWithPosition() override {}
    // False means not cancelled, so TQVCurve::getFactorsFromDimensionDialog goes on to read the
    // dialog instead of raising its cancelled flag.
    bool dialogShownModalAndCancelled() override { return false; }
    void setHiddenMode() override {}
    void initGUI(bool) override {}
};

class TNullCurveColumns : public ICurveColumns {
public:
    int getColumn(TCurveQuantity) override { return 0; }
    void initOPResults(int) override {}
    void initLoadDepthCurveLateral() override {}
    void initLoadDepthCurve() override {}
    void initPathScan() override {}
    void initPathScan2ColumnDepth() override {}
    void initPathScan2ColumnFriction() override {}
    void initYoungsModulusAreaAndM() override {}
    void initYoungsModulusHardnessAndM() override {}
    void initCSMValues() override {}
    void initForceLateralForcePath() override {}
    void initForceFrictionPath() override {}
    void initTembrikMeasurement() override {}
    void initPathScan2ColumnForce() override {}
    // Read by TQVCurve::getColumnIndexesFromColumnDialog; true here would end that method before
    // it reads any index.
    bool dialogShownAndCancelled() override { return false; }
    void setCaption(const std::string&) override {}
    void setHiddenMode() override {}
};

class TNullMultiCurveDlg : public IMultiCurveDlg {
public:
    void setCurves(const TASCIIColumnArray&, int, int, int, int, const std::vector<std::string>&,
                   bool) override
    {
    }
    void setLoadedFromFileDesign() override {}
    void showPageModal(std::function<void()> aYesProc) override
    {
        // The callback runs inside this call, so whatever it relies on must be in place before the
        // dialog is shown. Calling an empty std::function would throw, hence the test.
        if (aYesProc)
            aYesProc();
    }
    int getSelectedCurve() override { return 0; }
    TASCIIColumns getAveragedCurve() override { return {}; }
    void resetBeforeLoad() override {}
    void setCalledFromMenuDesign() override {}
    void initGUI() override {}
    void setCompareMode() override {}
    void setCurveData(std::shared_ptr<IMeasurementDataIndentationComplete>, bool, bool) override {}
    std::shared_ptr<IMeasurementDataIndentationComplete> getCompleteCurveData() override { return nullptr; }
    bool getCurveUsage(int) override { return false; }
};

class TNullEditCurveDialog : public IEditCurveDialog {
public:
    // Null rather than an empty curve: a caller has to test the result before using it.
    std::shared_ptr<ILoadDepthTimeCurve> getNewCurve() override { return nullptr; }
    void setCurve(std::shared_ptr<ILoadDepthTimeCurve>, int, int) override {}
    // Unlike the multi-curve dialog, this one drops the callback without running it, so no edit is
    // ever confirmed.
    void showPageModal(std::function<void()>) override {}
    int getSelectedStartPosition() override { return 0; }
    int getSelectedEndPosition() override { return 0; }
};

} // namespace

ICurveDimensionsPtr createNullCurveDimensions()
{
    return std::make_shared<TNullCurveDimensions>();
}
ICurveColumnsPtr createNullCurveColumns()
{
    return std::make_shared<TNullCurveColumns>();
}
IMultiCurveDlgPtr createNullMultiCurveDlg()
{
    return std::make_shared<TNullMultiCurveDlg>();
}
IEditCurveDialogPtr createNullEditCurveDialog()
{
    return std::make_shared<TNullEditCurveDialog>();
}

} // namespace lamivex

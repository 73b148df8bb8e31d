#pragma once
// The data of the multi-data view: every measurement one point (a chart line
// of one point), optionally an error bar (a chart line of six points), and
// two average lines fitted through all and through the selected
// measurements. Relative errors are turned into absolute ones with scale
// factors; the selection survives rebuilds of the same measurements.

#include "data/curves/AverageFunction.h"
#include "data/curves/DataContainer.h"
#include "modules/modulus/ListDetailData.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

// The selected subset of a series; every value is selected at first.
class TDataContainerSelection {
public:
    explicit TDataContainerSelection(IDataContainerPtr aData);
    // Ignored outside the series.
    void setEntrySelected(int aIdx, bool aValue);
    bool isEntrySelected(int aIdx) const;
    // Every mark at once (missing ones stay); one rebuild.
    void setSelection(const std::vector<bool>& aMarks);
    const IDataContainerPtr& getSelectedData() const { return fSelectedData; }
    void calcAverageAndDeviation() { fSelectedData->calcAverageAndDeviation(); }
    std::string getMinText() const { return fSelectedData->getMinValueAsText(); }
    std::string getMaxText() const { return fSelectedData->getMaxValueAsText(); }
    std::string getAverageText() const { return fSelectedData->getAverageAsText(); }
    std::string getDeviationText() const { return fSelectedData->getDeviationAsText(); }

private:
    void rebuild();
    IDataContainerPtr fFullData;
    IDataContainerPtr fSelectedData;
    std::vector<bool> fSelection;
};

struct TChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const TChartPoint&) const = default;
};

// One chart line as the view draws it.
struct TChartLine {
    std::vector<TChartPoint> points;
    bool active = true;
    double pointSize = 5;
    double lineWidth = 1;
};
using TChartLines = std::vector<TChartLine>;

class TMultiDataPresenter {
public:
    virtual ~TMultiDataPresenter() = default;
    void setXAxisData(IDataContainerPtr a) { fXData = std::move(a); }
    void setYAxisData(IDataContainerPtr a) { fYData = std::move(a); }
    void setXErrorData(IDataContainerPtr a) { fXError = std::move(a); }
    void setYErrorData(IDataContainerPtr a) { fYError = std::move(a); }
    // One line of the single point (x i, y i) per measurement.
    virtual TChartLines createLines() const;
    virtual void setLineStyle(TChartLines& /*aLines*/) const {}

    // The value, or 0 for a missing series or index.
    static double valueOrZeroPublic(const IDataContainerPtr& aData, int aIdx)
    {
        return valueOrZero(aData, aIdx);
    }

protected:
    static double valueOrZero(const IDataContainerPtr& aData, int aIdx);
    IDataContainerPtr fXData, fYData, fXError, fYError;
};

// Per measurement: lower cap, stem and upper cap as six points.
class TMultiDataPresenterErrorBar : public TMultiDataPresenter {
public:
    TChartLines createLines() const override;
    void setLineStyle(TChartLines& aLines) const override; // point size 0
};

struct TValueInfoTexts {
    std::string min, max, avg, dev; // "min: 1.00 mN" and so on
};

// The lines of one presentation: "all" shows every measurement, "sel" the
// selected ones.
struct TDataViewCollection {
    TChartLines all;
    TChartLines sel;
};

class TMultiDataViewLogic {
public:
    TMultiDataViewLogic();

    void setAverageFunction(IAverageFunctionPtr aAll, IAverageFunctionPtr aSelected);
    void setData(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                 const std::vector<std::string>& aNames);
    void setDataWithError(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                          IDataContainerPtr aXErrorValues, IDataContainerPtr aYErrorValues,
                          const std::vector<std::string>& aNames);
    // Relative errors; absolute error i = value i * relative error i * scale.
    void updateErrorData(IDataContainerPtr aXErrValues, IDataContainerPtr aYErrValues);
    void setErrorScaling(double aXScale, double aYScale);
    void updateXAxisData(IDataContainerPtr aXValues);
    // Ignored for an index outside the measurements.
    void setSelection(bool aSelected, int aIdx, const std::function<void()>& aUpdateProc = {});
    bool isSelected(int aIdx) const;

    void showPoints(bool aForAll);
    void showErrorBars(bool aShow, bool aForAll);
    void showAvgLine(bool aShow, bool aForAll);

    TValueInfoTexts updateValueInfos(bool aForAll) const;
    double getAverageValue(double aPos, bool aForAll) const;
    double getStdDevValue(bool aForAll) const;
    // Rows of x, y, x error, y error (errors 0 without error data).
    std::vector<std::array<double, 4>> getCompleteData(bool aForAll) const;
    // The measurement whose point lies nearest to (aPixelX, aPixelY) on
    // screen, within aMaxPixels; none when no point is that near. aToPixel
    // maps a data point to screen coordinates.
    std::optional<int> getEntryByPosition(double aPixelX, double aPixelY,
                                          const std::function<TChartPoint(TChartPoint)>& aToPixel,
                                          double aMaxPixels = 10) const;

    double getPointSize() const;
    double getLineSize() const { return fAvgAll.lineWidth; }
    void setPointSize(double aSize);
    void setLineSize(double aSize);

    const TDataViewCollection& points() const { return fDataGroup; }
    const TDataViewCollection& errorBars() const { return fErrorBarGroup; }
    const TChartLine& averageLineAll() const { return fAvgAll; }
    const TChartLine& averageLineSelected() const { return fAvgSel; }
    bool withErrorData() const { return fWithErrorData; }
    int count() const { return fYValues ? fYValues->getValueCount() : 0; }
    const IDataContainerPtr& xValues() const { return fXValues; }
    const IDataContainerPtr& yValues() const { return fYValues; }
    const std::vector<std::string>& names() const { return fDataNames; }
    // The value table's source over the current data.
    IListDetailDataPtr tableData() const { return fTable; }
    // Axis captions "depth (m)" from the units of x and y.
    std::string xCaption() const;
    std::string yCaption() const;

private:
    void setDataKeepingMarks(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                             const std::vector<std::string>& aNames, bool aKeepMarks);
    void setDataWithErrorKeepingMarks(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                                      IDataContainerPtr aXErrorValues, IDataContainerPtr aYErrorValues,
                                      const std::vector<std::string>& aNames, bool aKeepMarks);
    void takeOverValues(IDataContainerPtr aX, IDataContainerPtr aY, bool aKeepMarks);
    void rebuildFromRawErrors();
    void fitAndRedrawAverageLines();
    void applySelectionMarks(const std::vector<bool>& aMarks);
    void applyStyles();

    bool fWithErrorData = false;
    std::vector<std::string> fDataNames;
    TDataViewCollection fDataGroup;
    TDataViewCollection fErrorBarGroup;
    TChartLine fAvgAll, fAvgSel;
    IDataContainerPtr fXValues, fYValues, fXErrValues, fYErrValues, fRawXErr, fRawYErr;
    std::unique_ptr<TDataContainerSelection> fXSelValues, fYSelValues, fXErrSelValues, fYErrSelValues;
    std::vector<bool> fSelected;
    IAverageFunctionPtr fAvgAllFunc, fAvgSelFunc;
    double fXErrScale = 1;
    double fYErrScale = 1;
    double fPointSize = 5;
    double fLineSize = 1;
    bool fPointsForAll = true;
    bool fBarsShown = false;
    bool fBarsForAll = true;
    std::shared_ptr<TListDetailData2Axis> fTable;
};

} // namespace lamivex

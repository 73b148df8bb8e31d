/*
 * Prepares a scatter chart of paired x and y values with optional error bars, selection marks and
 * fitted average lines. New values pass through setDataKeepingMarks, which builds the chart lines
 * and the selected subsets; error bars are added afterwards on top of that. A change of marks goes
 * through applySelectionMarks, which rebuilds the subsets, recomputes their statistics, updates
 * visibility and refits the averages. Points and error bars exist in two groups, one for the whole
 * data and one for the selection, and switching between them just flips the active flags.
 */
#include "modules/modulus/MultiDataLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

// aData must not be null, since its count is read at once. Every entry starts selected.
TDataContainerSelection::TDataContainerSelection(IDataContainerPtr aData)
    : fFullData(std::move(aData)), fSelection(static_cast<std::size_t>(fFullData->getValueCount()), true)
{
    rebuild();
}

void TDataContainerSelection::setEntrySelected(int aIdx, bool aValue)
{
    if (aIdx < 0 || aIdx >= static_cast<int>(fSelection.size()))
        return;
    fSelection[static_cast<std::size_t>(aIdx)] = aValue;
    rebuild();
}

// Marks are applied over the common length: surplus marks are ignored, and entries without a mark
// keep their state. Setting them together costs one rebuild instead of one per entry.
void TDataContainerSelection::setSelection(const std::vector<bool>& aMarks)
{
    for (std::size_t i = 0; i < aMarks.size() && i < fSelection.size(); ++i)
        fSelection[i] = aMarks[i];
    rebuild();
}

bool TDataContainerSelection::isEntrySelected(int aIdx) const
{
    return aIdx >= 0 && aIdx < static_cast<int>(fSelection.size()) &&
           fSelection[static_cast<std::size_t>(aIdx)];
}

// The subset is a fresh container filled in the original order, so its average and deviation have
// to be computed again after each rebuild.
void TDataContainerSelection::rebuild()
{
    fSelectedData = fFullData->createEmpty();
    for (std::size_t i = 0; i < fSelection.size(); ++i)
        if (fSelection[i])
            fSelectedData->addValue(fFullData->getValue(static_cast<int>(i)));
}

// A missing container or one that is too short counts as 0, which lets x values without a partner
// still be drawn. aIdx must not be negative.
double TMultiDataPresenter::valueOrZero(const IDataContainerPtr& aData, int aIdx)
{
    return aData && aIdx < aData->getValueCount() ? aData->getValue(aIdx) : 0.0;
}

TChartLines TMultiDataPresenter::createLines() const
{
    TChartLines lines;
    const int n = fXData ? fXData->getValueCount() : 0;
    lines.reserve(static_cast<std::size_t>(n));
    // Each value becomes a line of its own with one point, so that single measurements can be
    // shown or hidden through the line's active flag.
    for (int i = 0; i < n; ++i)
        lines.push_back(TChartLine{{{fXData->getValue(i), valueOrZero(fYData, i)}}});
    return lines;
}

TChartLines TMultiDataPresenterErrorBar::createLines() const
{
    TChartLines lines;
    const int n = fXData ? fXData->getValueCount() : 0;
    lines.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double x = fXData->getValue(i);
        const double y = valueOrZero(fYData, i);
        const double ex = valueOrZero(fXError, i);
        const double ey = valueOrZero(fYError, i);
        // Six points draw the bar in one stroke: lower cap, stem, upper cap. For x=10, y=5, ex=1,
        // ey=2 the path is (9,3), (11,3), (10,3), (10,7), (11,7), (9,7). The point order matters,
        // as another one would draw slanted strokes.
        lines.push_back(TChartLine{{{x - ex, y - ey},
                                    {x + ex, y - ey},
                                    {x, y - ey},
                                    {x, y + ey},
                                    {x + ex, y + ey},
                                    {x - ex, y + ey}}});
    }
    return lines;
}

// Without this each of a bar's six corners would get a point marker.
void TMultiDataPresenterErrorBar::setLineStyle(TChartLines& aLines) const
{
    for (TChartLine& line : aLines)
        line.pointSize = 0;
}

// Both average lines stay hidden until showAvgLine turns one on, and they carry no point markers.
TMultiDataViewLogic::TMultiDataViewLogic() : fTable(std::make_shared<TListDetailData2Axis>("measurement"))
{
    fAvgAll.active = false;
    fAvgSel.active = false;
    fAvgAll.pointSize = 0;
    fAvgSel.pointSize = 0;
}

void TMultiDataViewLogic::setAverageFunction(IAverageFunctionPtr aAll, IAverageFunctionPtr aSelected)
{
    fAvgAllFunc = std::move(aAll);
    fAvgSelFunc = std::move(aSelected);
    // Functions can be set before or after the data; with data present the lines are fitted now,
    // otherwise when the values arrive.
    if (fXValues && fYValues)
        fitAndRedrawAverageLines();
}

void TMultiDataViewLogic::setData(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                                  const std::vector<std::string>& aNames)
{
    setDataKeepingMarks(std::move(aXValues), std::move(aYValues), aNames, false);
}

void TMultiDataViewLogic::setDataKeepingMarks(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                                              const std::vector<std::string>& aNames, bool aKeepMarks)
{
    fDataGroup = {};
    if (!aYValues || aYValues->getValueCount() == 0 || !aXValues)
        return;
    takeOverValues(std::move(aXValues), std::move(aYValues), aKeepMarks);
    // New values make the old errors meaningless, so bars and error containers are dropped here.
    // setDataWithErrorKeepingMarks puts new ones in after this call.
    fErrorBarGroup = {};
    fWithErrorData = false;
    fXErrValues.reset();
    fYErrValues.reset();
    fXErrSelValues.reset();
    fYErrSelValues.reset();
    fDataNames = aNames;
    fTable->setData(fXValues, fYValues, &fDataNames);
    // The lines were just built anew and know nothing of the sizes set earlier.
    applyStyles();
}

void TMultiDataViewLogic::takeOverValues(IDataContainerPtr aX, IDataContainerPtr aY, bool aKeepMarks)
{
    // A rebuild of the same measurements keeps their marks; new data select all.
    const bool keep = aKeepMarks && fYValues && fYValues->getValueCount() == aY->getValueCount();
    // The marks are copied before fSelected is reset to true further down, otherwise the kept
    // marks would be lost.
    const std::vector<bool> marks =
        keep ? fSelected : std::vector<bool>(static_cast<std::size_t>(aY->getValueCount()), true);
    fXValues = std::move(aX);
    fYValues = std::move(aY);
    // The table and the info texts read the stored statistics, so these are computed as soon as
    // the values are taken over.
    fYValues->calcAverageAndDeviation();
    fXValues->calcAverageAndDeviation();

    TMultiDataPresenter presenter;
    presenter.setXAxisData(fXValues);
    presenter.setYAxisData(fYValues);
    // Both groups hold the full set of points; showPoints decides which of them are active. Index
    // i therefore means the same measurement in either group and in fSelected.
    fDataGroup.all = presenter.createLines();
    fDataGroup.sel = presenter.createLines();
    fXSelValues = std::make_unique<TDataContainerSelection>(fXValues);
    fYSelValues = std::make_unique<TDataContainerSelection>(fYValues);
    fSelected.assign(static_cast<std::size_t>(fYValues->getValueCount()), true);
    showPoints(fPointsForAll);
    applySelectionMarks(marks);
}

// The one place where marks take effect. The x and y selections must exist already, while the
// error selections may be null and are then skipped.
void TMultiDataViewLogic::applySelectionMarks(const std::vector<bool>& aMarks)
{
    for (std::size_t i = 0; i < aMarks.size() && i < fSelected.size(); ++i)
        fSelected[i] = aMarks[i];
    for (TDataContainerSelection* selection :
         {fXSelValues.get(), fYSelValues.get(), fXErrSelValues.get(), fYErrSelValues.get()})
        if (selection != nullptr)
            selection->setSelection(fSelected);
    // setSelection replaced the subset containers, so the statistics have to follow it and come
    // before anyone reads them.
    fXSelValues->calcAverageAndDeviation();
    fYSelValues->calcAverageAndDeviation();
    showPoints(fPointsForAll);
    showErrorBars(fBarsShown, fBarsForAll);
    fitAndRedrawAverageLines();
}

void TMultiDataViewLogic::setDataWithError(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                                           IDataContainerPtr aXErrorValues, IDataContainerPtr aYErrorValues,
                                           const std::vector<std::string>& aNames)
{
    setDataWithErrorKeepingMarks(std::move(aXValues), std::move(aYValues), std::move(aXErrorValues),
                                 std::move(aYErrorValues), aNames, false);
}

void TMultiDataViewLogic::setDataWithErrorKeepingMarks(IDataContainerPtr aXValues, IDataContainerPtr aYValues,
                                                       IDataContainerPtr aXErrorValues,
                                                       IDataContainerPtr aYErrorValues,
                                                       const std::vector<std::string>& aNames,
                                                       bool aKeepMarks)
{
    // This call removes earlier error data first, so if one of the new error containers is null,
    // the points appear without bars.
    setDataKeepingMarks(std::move(aXValues), std::move(aYValues), aNames, aKeepMarks);
    if (!fYValues || !aXErrorValues || !aYErrorValues)
        return;
    fXErrValues = std::move(aXErrorValues);
    fYErrValues = std::move(aYErrorValues);
    TMultiDataPresenterErrorBar presenter;
    presenter.setXAxisData(fXValues);
    presenter.setYAxisData(fYValues);
    presenter.setXErrorData(fXErrValues);
    presenter.setYErrorData(fYErrValues);
    fErrorBarGroup.all = presenter.createLines();
    fErrorBarGroup.sel = presenter.createLines();
    presenter.setLineStyle(fErrorBarGroup.all);
    presenter.setLineStyle(fErrorBarGroup.sel);
    fXErrSelValues = std::make_unique<TDataContainerSelection>(fXErrValues);
    fYErrSelValues = std::make_unique<TDataContainerSelection>(fYErrValues);
    fWithErrorData = true;
    // The marks were applied before the error selections and bar lines existed; this second run
    // brings those in line with them.
    applySelectionMarks(std::vector<bool>(fSelected));
    applyStyles();
}

// The unscaled relative errors are kept apart from the drawn ones, so that a later change of scale
// starts from them and factors do not pile up.
void TMultiDataViewLogic::updateErrorData(IDataContainerPtr aXErrValues, IDataContainerPtr aYErrValues)
{
    fRawXErr = std::move(aXErrValues);
    fRawYErr = std::move(aYErrValues);
    rebuildFromRawErrors();
}

void TMultiDataViewLogic::setErrorScaling(double aXScale, double aYScale)
{
    fXErrScale = aXScale;
    fYErrScale = aYScale;
    if (fRawXErr && fRawXErr->getValueCount() > 0)
        rebuildFromRawErrors();
}

// Turns relative errors into absolute bar lengths: a value of 200 with a raw error of 0.05 and a
// scale of 2 gives 20. The absolute value keeps lengths positive for negative measurements, and a
// lacking raw error gives a bar of length 0.
void TMultiDataViewLogic::rebuildFromRawErrors()
{
    if (!fXValues || !fYValues || !fRawXErr || !fRawYErr)
        return;
    IDataContainerPtr x = fXValues->createEmpty();
    IDataContainerPtr y = fYValues->createEmpty();
    IDataContainerPtr ex = fXValues->createEmpty();
    IDataContainerPtr ey = fYValues->createEmpty();
    const int n = std::min(fXValues->getValueCount(), fYValues->getValueCount());
    for (int i = 0; i < n; ++i) {
        const double xi = fXValues->getValue(i);
        const double yi = fYValues->getValue(i);
        x->addValue(xi);
        y->addValue(yi);
        ex->addValue(std::abs(xi * TMultiDataPresenter::valueOrZeroPublic(fRawXErr, i) * fXErrScale));
        ey->addValue(std::abs(yi * TMultiDataPresenter::valueOrZeroPublic(fRawYErr, i) * fYErrScale));
    }
    const std::vector<std::string> names = fDataNames;
    // The marks survive as long as the number of y values is unchanged; if x is shorter, the
    // values are cut to its length and the selection starts anew.
    setDataWithErrorKeepingMarks(x, y, ex, ey, names, true);
}

// The y values stay, so their count matches and the marks are kept. The error bars go with the old
// x values until updateErrorData or setErrorScaling builds them again.
void TMultiDataViewLogic::updateXAxisData(IDataContainerPtr aXValues)
{
    if (fYValues)
        setDataKeepingMarks(std::move(aXValues), fYValues, std::vector<std::string>(fDataNames), true);
}

void TMultiDataViewLogic::setSelection(bool aSelected, int aIdx, const std::function<void()>& aUpdateProc)
{
    if (aIdx < 0 || aIdx >= static_cast<int>(fSelected.size()))
        return;
    // An index outside the data returns before the callback. Otherwise the callback runs last,
    // when subsets, statistics and average lines already match the new mark.
    std::vector<bool> marks = fSelected;
    marks[static_cast<std::size_t>(aIdx)] = aSelected;
    applySelectionMarks(marks);
    if (aUpdateProc)
        aUpdateProc();
}

bool TMultiDataViewLogic::isSelected(int aIdx) const
{
    return aIdx >= 0 && aIdx < static_cast<int>(fSelected.size()) &&
           fSelected[static_cast<std::size_t>(aIdx)];
}

// The two groups exclude each other; showing both would draw selected points twice.
void TMultiDataViewLogic::showPoints(bool aForAll)
{
    fPointsForAll = aForAll;
    for (TChartLine& line : fDataGroup.all)
        line.active = aForAll;
    for (std::size_t i = 0; i < fDataGroup.sel.size(); ++i)
        fDataGroup.sel[i].active = !aForAll && i < fSelected.size() && fSelected[i];
}

// Without error data the call returns before storing the wish, so it has no effect on bars added
// later.
void TMultiDataViewLogic::showErrorBars(bool aShow, bool aForAll)
{
    if (!fWithErrorData)
        return;
    fBarsShown = aShow;
    fBarsForAll = aForAll;
    for (TChartLine& line : fErrorBarGroup.all)
        line.active = aShow && aForAll;
    for (std::size_t i = 0; i < fErrorBarGroup.sel.size(); ++i)
        fErrorBarGroup.sel[i].active = aShow && !aForAll && i < fSelected.size() && fSelected[i];
}

void TMultiDataViewLogic::showAvgLine(bool aShow, bool aForAll)
{
    fAvgAll.active = aShow && aForAll;
    fAvgSel.active = aShow && !aForAll;
}

void TMultiDataViewLogic::fitAndRedrawAverageLines()
{
    if (!fXSelValues || !fYSelValues)
        return;
    // The function is fitted to the pairs in measurement order, and just a copy of the x values is
    // sorted. Drawn unsorted, the line would run back and forth. It spans the smallest to the
    // largest x of its data; without a function it is left empty.
    const auto refill = [](TChartLine& aLine, const IAverageFunctionPtr& aFunc, const IDataContainer& aX,
                           const IDataContainer& aY) {
        aLine.points.clear();
        if (!aFunc)
            return;
        aFunc->calcFunction(aX, aY);
        std::vector<double> xs;
        for (int i = 0; i < aX.getValueCount(); ++i)
            xs.push_back(aX.getValue(i));
        std::sort(xs.begin(), xs.end());
        for (double x : xs)
            aLine.points.push_back({x, aFunc->getFunctionValue(x)});
    };
    refill(fAvgSel, fAvgSelFunc, *fXSelValues->getSelectedData(), *fYSelValues->getSelectedData());
    refill(fAvgAll, fAvgAllFunc, *fXValues, *fYValues);
}

TValueInfoTexts TMultiDataViewLogic::updateValueInfos(bool aForAll) const
{
    if (!fYValues)
        return {};
    const IDataContainer& y = aForAll ? *fYValues : *fYSelValues->getSelectedData();
    return {"min: " + y.getMinValueAsText(), "max: " + y.getMaxValueAsText(), "avg: " + y.getAverageAsText(),
            "dev: " + y.getDeviationAsText()};
}

// Evaluates the last fit at aPos, which may lie outside the measured range; without a function the
// result is 0.
double TMultiDataViewLogic::getAverageValue(double aPos, bool aForAll) const
{
    const IAverageFunctionPtr& f = aForAll ? fAvgAllFunc : fAvgSelFunc;
    return f ? f->getFunctionValue(aPos) : 0.0;
}

double TMultiDataViewLogic::getStdDevValue(bool aForAll) const
{
    if (!fYValues)
        return 0.0;
    return aForAll ? fYValues->getDeviation() : fYSelValues->getSelectedData()->getDeviation();
}

// Each row holds x, y, x error and y error, the errors as absolute lengths with the scale applied
// when they came through rebuildFromRawErrors. Without error data both are 0.
std::vector<std::array<double, 4>> TMultiDataViewLogic::getCompleteData(bool aForAll) const
{
    std::vector<std::array<double, 4>> rows;
    if (!fXValues || !fYValues)
        return rows;
    for (int i = 0; i < fXValues->getValueCount() && i < fYValues->getValueCount(); ++i) {
        if (!aForAll && !isSelected(i))
            continue;
        rows.push_back({fXValues->getValue(i), fYValues->getValue(i),
                        fWithErrorData ? TMultiDataPresenter::valueOrZeroPublic(fXErrValues, i) : 0.0,
                        fWithErrorData ? TMultiDataPresenter::valueOrZeroPublic(fYErrValues, i) : 0.0});
    }
    return rows;
}

// Distances are compared squared, which spares the root. With a limit of 10 pixels the start value
// is 100, so a point 6 and 8 pixels away just counts. Of equally near points the first wins.
// Deselected points can be hit too, so a click can select them again.
std::optional<int>
TMultiDataViewLogic::getEntryByPosition(double aPixelX, double aPixelY,
                                        const std::function<TChartPoint(TChartPoint)>& aToPixel,
                                        double aMaxPixels) const
{
    if (!fXValues || !fYValues || !aToPixel)
        return std::nullopt;
    std::optional<int> best;
    double bestDist = aMaxPixels * aMaxPixels;
    for (int i = 0; i < fXValues->getValueCount() && i < fYValues->getValueCount(); ++i) {
        const TChartPoint p = aToPixel({fXValues->getValue(i), fYValues->getValue(i)});
        const double d = (p.x - aPixelX) * (p.x - aPixelX) + (p.y - aPixelY) * (p.y - aPixelY);
        if (d <= bestDist && (!best || d < bestDist)) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

double TMultiDataViewLogic::getPointSize() const
{
    return fDataGroup.all.empty() ? 5.0 : fDataGroup.all.front().pointSize;
}

void TMultiDataViewLogic::setPointSize(double aSize)
{
    // The size is stored as well as applied, because each new set of values rebuilds the lines and
    // applyStyles needs it again.
    fPointSize = aSize;
    applyStyles();
}

void TMultiDataViewLogic::setLineSize(double aSize)
{
    fLineSize = aSize;
    applyStyles();
}

void TMultiDataViewLogic::applyStyles()
{
    for (TChartLines* lines : {&fDataGroup.all, &fDataGroup.sel})
        for (TChartLine& line : *lines)
            line.pointSize = fPointSize;
    fAvgAll.lineWidth = fLineSize;
    fAvgSel.lineWidth = fLineSize;
    for (TChartLine& line : fErrorBarGroup.all)
        line.lineWidth = fLineSize;
}

std::string TMultiDataViewLogic::xCaption() const
{
    return fXValues ? fXValues->getUnit().getShortName() + " (" + fXValues->getUnit().getUnitText() + ")"
                    : "";
}

std::string TMultiDataViewLogic::yCaption() const
{
    return fYValues ? fYValues->getUnit().getShortName() + " (" + fYValues->getUnit().getUnitText() + ")"
                    : "";
}

} // namespace lamivex

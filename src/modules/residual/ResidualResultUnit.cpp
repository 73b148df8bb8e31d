/*
 * Collects the stress results of a set of curves and derives from them the series, statistics,
 * depth average, map field and button states that the result pages show. A set starts with
 * initResults, which empties the collected results and sizes the map field; addFitResult then
 * takes one result at a time, and stressCalcFinished has to follow, as it computes what depends on
 * the whole set. loadData goes through the same phases with the results of a project.
 * componentSeries and heatMapValue read the members filled this way, and onChanged tells the
 * listener when to read again.
 */
#include "modules/residual/ResidualResultUnit.h"

#include "data/curves/CurveQualityView.h"
#include "modules/modulus/ProfileCurvesPageLogic.h"

#include <algorithm>

namespace lamivex {

namespace {

std::vector<double> containerValues(const curvedata::IDataContainerPtr& aData)
{
    std::vector<double> values;
    if (!aData)
        return values;
    // A negative count cast to size_t would turn into a huge reserve request, so it is raised to
    // 0; the loop then does not run either.
    values.reserve(static_cast<std::size_t>(std::max(0, aData->getValueCount())));
    for (int i = 0; i < aData->getValueCount(); ++i)
        values.push_back(aData->getValue(i));
    return values;
}

} // namespace

TResidualStressReferenceResultUnit::TResidualStressReferenceResultUnit(bool aWithCalotte, TReport aReport)
    : fWithCalotte(aWithCalotte), fLines(std::move(aReport)), fResultField(29)
{
    // as built: only the result list can be chosen; the map pages hidden
    button(TResultPage::values) = {true, true};
    // The pairs are enabled, then visible: these pages show their buttons from the start but
    // cannot be chosen before there are results.
    button(TResultPage::gauss) = {false, true};
    for (int k = 0; k < kReferenceStressComponents; ++k)
        button(componentPage(k)) = {false, true};
    button(TResultPage::depthProfile) = {false, fWithCalotte};
    fDataHandler.setData({}, "GPa", this);
}

void TResidualStressReferenceResultUnit::changed()
{
    // Calling an empty std::function throws, and a unit without a listener is allowed.
    if (onChanged)
        onChanged();
}

void TResidualStressReferenceResultUnit::initResults(const TEmodProfileCurvesPageLogic* aCurvePage)
{
    fFitPerformed = false;
    fLines.initResultList();
    fUseMap = aCurvePage && aCurvePage->useMap();
    const TRegionInputs grid = fUseMap ? aCurvePage->getIndentMapRegions() : TRegionInputs{};
    // a view only where it has something to show: a table of two points or
    // more, a plane of at least two points along x and y
    const bool table = fUseMap && grid.xn * grid.yn >= 2;
    // A grid of 5 by 1 points passes the table test with 5 >= 2, but yn is 1, so heat map and
    // surface stay off.
    const bool plane = fUseMap && grid.xn >= 2 && grid.yn >= 2;
    button(TResultPage::valueTable) = {table, table};
    button(TResultPage::heatMap) = {plane, plane};
    button(TResultPage::surface) = {plane, plane};
    // Enabled but hidden until stressCalcFinished finds at least one result; the depth profile
    // below is treated the same way.
    button(TResultPage::gauss) = {true, false};
    fPositions.clear();
    for (std::vector<double>& c : fComponents)
        c.clear();
    fStatistics.clear();
    fDepthPoints.clear();
    fAvgLine.clear();
    fAvgActive = false;
    if (fWithCalotte)
        button(TResultPage::depthProfile) = {true, false};
    fDataHandler.setData({}, "GPa", this);
    if (fUseMap) {
        // The grid has to be handed over before initField, whose return value 0 counts as success.
        // On failure the three map pages, switched on above from the grid sizes alone, are
        // switched off again.
        fResultField.init(grid);
        // a grid that cannot be made leaves the map without values
        fUseMap = fResultField.initField(0) == 0;
        if (!fUseMap)
            for (TResultPage p : {TResultPage::valueTable, TResultPage::heatMap, TResultPage::surface})
                button(p) = {false, false};
    }
    fShownPage = TResultPage::values;
    changed();
}

// The statistics take every value, the depth profile only with a calotte; without one fDepthPoints
// stays empty and computeAverage has nothing to fit.
void TResidualStressReferenceResultUnit::addDepthPoint(double aPosition, double aGPa)
{
    fStatistics.push_back(aGPa);
    if (fWithCalotte)
        fDepthPoints.emplace_back(aPosition, aGPa);
}

void TResidualStressReferenceResultUnit::addFitResult(const TResidualStressReferenceFitResult& aResult)
{
    fLines.addResult(aResult);
    const TResidualStressValues& stress = aResult.getStress();
    // Takes the first present component in table order, biaxial before xx to yz. With only xx =
    // 0.3 and zz = -0.1 present, series 1 and 3 grow by one value, the other five keep their
    // length, and 0.3 becomes the depth point.
    std::optional<double> first;
    for (int k = 0; k < kReferenceStressComponents; ++k) {
        if (!TResidualStressReferenceResultLines::componentPresent(stress, k))
            continue;
        const double v = TResidualStressReferenceResultLines::componentValue(stress, k);
        fComponents[static_cast<std::size_t>(k)].push_back(v);
        if (!first)
            first = v;
    }
    fPositions.push_back(aResult.getZPos());
    if (first)
        addDepthPoint(aResult.getZPos(), *first);
    if (fUseMap)
        setHeatMapValue(aResult.getRowIdx(), aResult.getColumnIdx(), stress.getBiaxialStressValue());
    changed();
}

void TResidualStressReferenceResultUnit::loadData(IOrvikIniFile& aIni,
                                                  const TEmodProfileCurvesPageLogic* aCurvePage)
{
    // Has to come first: it decides fUseMap and gives the field the grid that loadResults writes
    // into. The loop below therefore leaves the map alone. Listeners are called twice, once for
    // the emptied unit and once at the end.
    initResults(aCurvePage);
    fLines.loadResults(aIni, fUseMap ? &fResultField : nullptr, fUseMap);
    // every result gives all seven components, 0 where it has none
    for (int i = 1; i <= fLines.getResultCount(); ++i) {
        const TResidualStressReferenceFitResult& r = *fLines.getResult(i);
        for (int k = 0; k < kReferenceStressComponents; ++k)
            fComponents[static_cast<std::size_t>(k)].push_back(
                TResidualStressReferenceResultLines::componentValue(r.getStress(), k));
        fPositions.push_back(r.getZPos());
        addDepthPoint(r.getZPos(), r.getStress().getBiaxialStressValue());
    }
    stressCalcFinished();
}

void TResidualStressReferenceResultUnit::updateViewButtons()
{
    for (int k = 0; k < kReferenceStressComponents; ++k) {
        const std::vector<double>& c = fComponents[static_cast<std::size_t>(k)];
        // For an empty series both iterators are end(), so they may only be dereferenced after the
        // empty() test. Both ends are compared because {0, 5} also has the minimum 0 and is worth
        // showing.
        const auto [lo, hi] = std::minmax_element(c.begin(), c.end());
        // all exactly 0 is nothing to show
        button(componentPage(k)).enabled = !c.empty() && !(*lo == 0 && *hi == 0);
    }
}

bool TResidualStressReferenceResultUnit::componentViewEnabled(int aComponent) const
{
    if (aComponent < 0 || aComponent >= kReferenceStressComponents)
        return false;
    return pageButton(componentPage(aComponent)).enabled;
}

void TResidualStressReferenceResultUnit::stressCalcFinished()
{
    fLines.addAverageData();
    // The handler needs the complete set before it is initialised and averages it, so this cannot
    // be done per result in addFitResult.
    fDataHandler.setData(fStatistics, "GPa", this);
    fDataHandler.init();
    fDataHandler.calcAverageAndStdDeviation();
    updateViewButtons();
    computeAverage(kResultAverageFlatness);
    fShownPage = TResultPage::values;
    if (fLines.getResultCount() > 0) {
        fFitPerformed = true;
        // a reset hides them; with results they can be read again
        button(TResultPage::gauss).visible = true;
        if (fWithCalotte)
            button(TResultPage::depthProfile).visible = true;
    }
    // The value range is searched once, after the last write to the field.
    if (fUseMap)
        fResultField.FindMinMaxForRangeArray();
    changed();
}

void TResidualStressReferenceResultUnit::setErrorData(const ICurveErrorPage* aErrorPage)
{
    if (!aErrorPage)
        return;
    setErrorData(containerValues(aErrorPage->getXErrorData()), containerValues(aErrorPage->getYErrorData()));
}

void TResidualStressReferenceResultUnit::setErrorData(std::vector<double> aXError,
                                                      std::vector<double> aYError)
{
    fRawXError = std::move(aXError);
    fRawYError = std::move(aYError);
    // The errors are stored in any case; without a performed fit no listener is called.
    if (fFitPerformed)
        changed();
}

void TResidualStressReferenceResultUnit::computeAverage(int aFlatness)
{
    if (fDepthPoints.empty())
        return;
    // the values at their own depths, not as if evenly spaced
    std::vector<double> positions, values;
    positions.reserve(fDepthPoints.size());
    values.reserve(fDepthPoints.size());
    for (const auto& p : fDepthPoints) {
        positions.push_back(p.first);
        values.push_back(p.second);
    }
    // the series closes smoothly beyond the deepest point
    fAvgTrigo.fit(positions, values, aFlatness, true);
    fAvgReady = true;
    fAvgLine.clear();
    fAvgLine.reserve(301);
    const double lo = fAvgTrigo.lowest(), hi = fAvgTrigo.highest();
    // Both ends are included: for a range of 0 to 3 the points lie 0.01 apart, i = 150 gives 1.5
    // and i = 300 gives 3.
    for (int i = 0; i <= 300; ++i) {
        const double x = lo + (hi - lo) * i / 300.0;
        fAvgLine.emplace_back(x, fAvgTrigo.valueAt(x));
    }
}

void TResidualStressReferenceResultUnit::showAverageData(bool aValue, int aFlatness)
{
    if (aValue)
        computeAverage(aFlatness);
    // Switching off only drops the flag; the fitted series and its line are kept.
    fAvgActive = aValue;
    changed();
}

double TResidualStressReferenceResultUnit::getAverageValue(double aPos)
{
    return fAvgReady ? fAvgTrigo.valueAt(aPos) : 0;
}

TComponentSeries TResidualStressReferenceResultUnit::componentSeries(int aComponent) const
{
    TComponentSeries series;
    if (aComponent < 0 || aComponent >= kReferenceStressComponents)
        return series;
    const std::vector<std::string> names = componentNames(aComponent);
    // Equal sizes mean one value per result, so the stored series can be used as it is. If two of
    // three results carry xx, the sizes are 2 and 3, and the loop below picks the carriers with
    // their own positions and names.
    if (component(aComponent).size() == fPositions.size() && names.size() == fPositions.size()) {
        series.positions = fPositions;
        series.values = component(aComponent);
        series.names = names;
        return series;
    }
    for (int i = 1; i <= fLines.getResultCount(); ++i) {
        const TResidualStressReferenceFitResult& r = *fLines.getResult(i);
        if (!TResidualStressReferenceResultLines::componentPresent(r.getStress(), aComponent))
            continue;
        series.positions.push_back(r.getZPos());
        series.values.push_back(
            TResidualStressReferenceResultLines::componentValue(r.getStress(), aComponent));
        // Results count from 1 but names from 0, so result 3 has the name at index 2.
        series.names.push_back(names.at(static_cast<std::size_t>(i - 1)));
    }
    return series;
}

bool TResidualStressReferenceResultUnit::setHeatMapValue(int aRow, int aColumn, double aGPa)
{
    // x along the columns, y along the rows
    if (!fUseMap || aColumn < 1 || aColumn > fResultField.getXCount() || aRow < 1 ||
        aRow > fResultField.getYCount())
        return false;
    // The same indexes as in heatMapValue, which multiplies by 1000 again: 2 GPa is stored as
    // 0.002.
    fResultField.setValue(aColumn, aRow, 1, 0, 1, aGPa / 1000);
    return true;
}

std::optional<double> TResidualStressReferenceResultUnit::heatMapValue(int aRow, int aColumn) const
{
    if (!fUseMap || aColumn < 1 || aColumn > fResultField.getXCount() || aRow < 1 ||
        aRow > fResultField.getYCount())
        return std::nullopt;
    return fResultField.getStoredValueFromRangeArray(aColumn, aRow, 1, 0, 1) * 1000;
}

} // namespace lamivex

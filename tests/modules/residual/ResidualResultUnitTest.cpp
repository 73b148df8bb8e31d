#include "modules/residual/ResidualResultUnit.h"

#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "modules/residual/ReferenceFitPage.h"
#include "modules/residual/ResidualMapCurves.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lamivex {
namespace {

TResidualStressReferenceFitResult result(const std::string& aName, int aRow, int aCol, double aZPos,
                                         const TResidualStressValues& aStress)
{
    return {aName, 1.5 * aRow, 2.5 * aCol, aRow, aCol, 0.3, aZPos, aStress};
}

TResidualStressValues biaxial(double aGPa)
{
    TResidualStressValues s;
    s.setBiaxialStressValue(aGPa);
    return s;
}

TResidualStressValues normalXY(double aXX, double aYY)
{
    TResidualStressValues s;
    s.setXXStressValue(aXX);
    s.setYYStressValue(aYY);
    return s;
}

using P = TResultPage;

TEST(ResidualResultUnit, PageButtonsAsBuiltAndAfterReset)
{
    TResidualStressReferenceResultUnit unit;
    struct Row {
        P page;
        bool enabled, visible;
    };
    // as built
    for (const Row& r :
         {Row{P::values, true, true}, Row{P::valueTable, false, false}, Row{P::heatMap, false, false},
          Row{P::surface, false, false}, Row{P::gauss, false, true}, Row{P::biaxial, false, true},
          Row{P::shearYZ, false, true}, Row{P::depthProfile, false, true}}) {
        EXPECT_EQ(unit.pageButton(r.page).enabled, r.enabled) << kResultPageCaptions[int(r.page)];
        EXPECT_EQ(unit.pageButton(r.page).visible, r.visible) << kResultPageCaptions[int(r.page)];
    }
    EXPECT_FALSE(TResidualStressReferenceResultUnit(false).pageButton(P::depthProfile).visible);

    // after a reset the map pages follow the map; "gauss" and "depth
    // profile" are enabled but hidden
    for (bool withMap : {false, true}) {
        test::ResidualMapCurves curves(withMap);
        unit.initResults(&curves.logic);
        for (const Row& r : {Row{P::values, true, true}, Row{P::valueTable, withMap, withMap},
                             Row{P::heatMap, withMap, withMap}, Row{P::surface, withMap, withMap},
                             Row{P::gauss, true, false}, Row{P::depthProfile, true, false}}) {
            EXPECT_EQ(unit.pageButton(r.page).enabled, r.enabled)
                << kResultPageCaptions[int(r.page)] << " map " << withMap;
            EXPECT_EQ(unit.pageButton(r.page).visible, r.visible)
                << kResultPageCaptions[int(r.page)] << " map " << withMap;
        }
        EXPECT_EQ(unit.usesMap(), withMap);
    }
    // without a map no field value is set
    test::ResidualMapCurves plain(false);
    unit.initResults(&plain.logic);
    unit.addFitResult(result("a", 1, 1, 0.2, biaxial(-1)));
    EXPECT_FALSE(unit.heatMapValue(1, 1));
}

TEST(ResidualResultUnit, AddedResultsFillTheSeriesTheDepthProfileAndTheHeatMap)
{
    test::ResidualMapCurves curves(true);
    TResidualStressReferenceResultUnit unit;
    int changes = 0;
    unit.onChanged = [&] { ++changes; };
    unit.initResults(&curves.logic);
    EXPECT_FALSE(unit.wasFitPerformed());
    EXPECT_EQ(unit.getAverageValue(0.3), 0); // before any average
    unit.addFitResult(result("a", 1, 2, 0.2, normalXY(-0.8, -0.6)));
    unit.addFitResult(result("b", 3, 1, 0.4, normalXY(-0.5, 0)));
    unit.addFitResult(result("c", 2, 2, 0.6, biaxial(-1.25)));
    EXPECT_GT(changes, 3);

    // only the components a result carries enter their series
    EXPECT_EQ(unit.component(0), (std::vector<double>{-1.25}));
    EXPECT_EQ(unit.component(1), (std::vector<double>{-0.8, -0.5}));
    EXPECT_EQ(unit.component(2), (std::vector<double>{-0.6, 0}));
    EXPECT_TRUE(unit.component(3).empty());
    EXPECT_EQ(unit.positions(), (std::vector<double>{0.2, 0.4, 0.6}));
    // a view shows the results that carry its component, at their positions
    const TComponentSeries xx = unit.componentSeries(1);
    EXPECT_EQ(xx.positions, (std::vector<double>{0.2, 0.4}));
    EXPECT_EQ(xx.values, (std::vector<double>{-0.8, -0.5}));
    ASSERT_EQ(xx.names.size(), 2u);
    EXPECT_EQ(xx.names[1].substr(0, 2), "b ");
    EXPECT_EQ(unit.componentSeries(0).positions, (std::vector<double>{0.6}));
    // the depth point takes the first carried component: xx before yy
    const std::vector<std::pair<double, double>> depth{{0.2, -0.8}, {0.4, -0.5}, {0.6, -1.25}};
    EXPECT_EQ(unit.depthPoints(), depth);
    // the heat map holds the biaxial stress (0 where none), in TPa in the field
    EXPECT_EQ(unit.heatMapValue(1, 2), 0);
    EXPECT_EQ(unit.heatMapValue(2, 2), -1.25);
    EXPECT_DOUBLE_EQ(unit.resultField().getStoredValueFromRangeArray(2, 2, 1, 0, 1), -1.25e-3);

    unit.stressCalcFinished();
    EXPECT_TRUE(unit.wasFitPerformed());
    EXPECT_EQ(unit.getResultCount(), 3);
    EXPECT_EQ(unit.getFitValue(2), -1.25);
    EXPECT_EQ(unit.getFitValue(3), 0);
    EXPECT_EQ(unit.shownPage(), P::values);
    // a component button needs a value that is not 0
    const bool enabled[kReferenceStressComponents] = {true, true, true, false, false, false, false};
    for (int k = 0; k < kReferenceStressComponents; ++k)
        EXPECT_EQ(unit.componentViewEnabled(k), enabled[k]) << k;
    EXPECT_TRUE(unit.exportBiaxialStress());
    EXPECT_TRUE(unit.exportNormalStressYY());
    EXPECT_FALSE(unit.exportShearStressXZ());
    // statistics of the depth stresses; the average is ready
    EXPECT_NEAR(unit.dataHandler().getAverageValue(), (-0.8 - 0.5 - 1.25) / 3, 1e-12);
    EXPECT_TRUE(unit.averageReady());
    EXPECT_FALSE(unit.averageLineActive());
    EXPECT_EQ(unit.resultLines().cells().size(), 6u); // header, 3 results, 2 statistics rows

    // a result carrying xx and yy only: biaxial stays disabled
    unit.initResults(&curves.logic);
    unit.addFitResult(result("a", 1, 1, 0.2, normalXY(-0.8, -0.6)));
    unit.stressCalcFinished();
    EXPECT_TRUE(unit.component(0).empty());
    EXPECT_FALSE(unit.exportBiaxialStress());
    EXPECT_TRUE(unit.exportNormalStressXX());
    EXPECT_EQ(unit.depthPoints().front().second, -0.8);

    // error data from the curve error page refill the views once a fit was performed
    const int before = changes;
    unit.setErrorData({0.1, 0.2}, {0.05, 0.04});
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(unit.rawXError(), (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(unit.rawYError(), (std::vector<double>{0.05, 0.04}));

    // no results: no fit
    unit.initResults(&curves.logic);
    unit.stressCalcFinished();
    EXPECT_FALSE(unit.wasFitPerformed());
    const int quiet = changes;
    unit.setErrorData({0.1}, {0.1});
    EXPECT_EQ(changes, quiet);
    for (int k = 0; k < kReferenceStressComponents; ++k)
        EXPECT_FALSE(unit.componentViewEnabled(k)) << k;
}

// One unit from the fit page's value to every place that shows it: the fit
// results hold GPa, the table, the CSV, the point views, the depth profile,
// the statistics and the heat map read -1.5 GPa; only the result field,
// which stores stresses as fields do, holds value / 1000 (TPa).
TEST(ResidualResultUnit, ASampleOfMinusOnePointFiveGigaPascalReadsSoEverywhere)
{
    test::ResidualMapCurves curves(true);
    TResidualStressReferenceResultUnit unit;
    unit.initResults(&curves.logic);
    unit.addFitResult(result("reference", 1, 1, 0, biaxial(0)));
    unit.addFitResult(result("sample_1", 2, 2, 0.1, biaxial(-1.5)));
    unit.stressCalcFinished();
    const auto& cells = unit.resultLines().cells();
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0][4], "biaxial stress (GPa)");
    const std::string value = formatFloatGeneral(-1.5);
    EXPECT_EQ(cells[2][4], value);
    const std::string row = "sample_1;" + formatFloatGeneral(3) + ";" + formatFloatGeneral(5) + ";" +
                            formatFloatGeneral(0.3) + ";" + value + ";\n";
    EXPECT_NE(unit.resultLines().csvText().find(row), std::string::npos) << unit.resultLines().csvText();
    EXPECT_EQ(unit.componentSeries(0).values, (std::vector<double>{0, -1.5}));
    EXPECT_EQ(unit.depthPoints().back(), std::make_pair(0.1, -1.5));
    EXPECT_EQ(unit.statisticsData(), (std::vector<double>{0, -1.5}));
    EXPECT_DOUBLE_EQ(unit.dataHandler().getAverageValue(), -0.75);
    EXPECT_EQ(unit.heatMapValue(2, 2), -1.5);
    EXPECT_DOUBLE_EQ(unit.resultField().getStoredValueFromRangeArray(2, 2, 1, 0, 1), -1.5e-3);
    EXPECT_EQ(unit.getFitValue(1), -1.5);
}

TEST(ResidualResultUnit, HeatMapValuesStayInsideTheGrid)
{
    test::ResidualMapCurves curves(true);
    TResidualStressReferenceResultUnit unit;
    unit.initResults(&curves.logic);
    // x along the two columns, y along the three rows
    ASSERT_EQ(unit.resultField().getXCount(), 2);
    ASSERT_EQ(unit.resultField().getYCount(), 3);
    struct Case {
        int row, column;
        bool inside;
    };
    for (const Case& c : {Case{1, 1, true}, Case{3, 2, true}, Case{2, 1, true}, Case{0, 1, false},
                          Case{4, 1, false}, Case{1, 0, false}, Case{1, 3, false}, Case{-7, 99, false}}) {
        EXPECT_EQ(unit.setHeatMapValue(c.row, c.column, -2.5), c.inside) << c.row << "," << c.column;
        EXPECT_EQ(unit.heatMapValue(c.row, c.column).has_value(), c.inside) << c.row << "," << c.column;
        if (c.inside) {
            EXPECT_EQ(*unit.heatMapValue(c.row, c.column), -2.5);
        }
    }
    // a result outside the grid is listed but writes no field value
    unit.addFitResult(result("far", 5, 9, 0.1, biaxial(-3)));
    EXPECT_EQ(unit.getResultCount(), 1);
    EXPECT_EQ(unit.heatMapValue(1, 2), 0);
}

// The grid coordinate of index aIndex (from 1) of n points over [a, b].
double gridPosition(double aStart, double aEnd, int aCount, int aIndex)
{
    return aCount < 2 ? aStart : aStart + (aIndex - 1) * (aEnd - aStart) / (aCount - 1);
}

TEST(ResidualResultUnit, TheMapViewsPutXAndYWhereTheCurvesPageDoes)
{
    // rows along y (0 to 20 µm), columns along x (0 to 10 µm)
    test::ResidualMapCurves curves(true);
    TResidualStressReferenceResultUnit unit;
    unit.initResults(&curves.logic);
    const IQVField& f = unit.resultField();
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2 + 1, column = i % 2 + 1;
        ASSERT_TRUE(unit.setHeatMapValue(row, column, -(i + 1.0)));
        // the measurement's value lies at the field point of its curves-page x and y
        bool found = false;
        for (int x = 1; x <= f.getXCount(); ++x)
            for (int y = 1; y <= f.getYCount(); ++y)
                if (gridPosition(f.getXStart(), f.getXEnd(), f.getXCount(), x) ==
                        curves.logic.getXPosValueInMircoMeter(i) &&
                    gridPosition(f.getYStart(), f.getYEnd(), f.getYCount(), y) ==
                        curves.logic.getYPosValueInMircoMeter(i)) {
                    EXPECT_DOUBLE_EQ(f.getStoredValueFromRangeArray(x, y, 1, 0, 1) * 1000, -(i + 1.0)) << i;
                    found = true;
                }
        EXPECT_TRUE(found) << i;
    }
}

TEST(ResidualResultUnit, AMapViewIsOfferedOnlyWithSomethingToShow)
{
    struct Case {
        int rows, columns;
        bool table, plane;
    };
    for (const Case& c : {Case{1, 1, false, false}, Case{1, 3, true, false}, Case{3, 1, true, false},
                          Case{2, 2, true, true}, Case{3, 2, true, true}}) {
        test::ResidualMapCurves curves(true, c.rows, c.columns);
        ASSERT_TRUE(curves.logic.useMap());
        TResidualStressReferenceResultUnit unit;
        unit.initResults(&curves.logic);
        const std::string at = std::to_string(c.rows) + " x " + std::to_string(c.columns);
        EXPECT_EQ(unit.pageButton(P::valueTable).visible, c.table) << at;
        EXPECT_EQ(unit.pageButton(P::valueTable).enabled, c.table) << at;
        for (P p : {P::heatMap, P::surface}) {
            EXPECT_EQ(unit.pageButton(p).visible, c.plane) << at;
            EXPECT_EQ(unit.pageButton(p).enabled, c.plane) << at;
        }
        // the one point still holds its value
        EXPECT_TRUE(unit.setHeatMapValue(1, 1, -2)) << at;
    }
}

TEST(ResidualResultUnit, ProjectResultsGiveAllSevenSeriesAndTheFitPageTheirValues)
{
    test::ResidualMapCurves curves(true);
    // a project whose results carry xx and yy only, then biaxial ones
    TResidualStressReferenceResultLines stored;
    stored.addResult(result("a", 1, 1, 0.2, normalXY(-0.8, -0.6)));
    stored.addResult(result("b", 2, 2, 0.5, normalXY(-0.4, -0.2)));
    IOrvikIniFilePtr ini = createMemoryIniFile();
    stored.saveResults(*ini);

    TResidualStressReferenceResultUnit unit;
    unit.loadData(*ini, &curves.logic);
    EXPECT_TRUE(unit.wasFitPerformed());
    for (int k = 0; k < kReferenceStressComponents; ++k)
        EXPECT_EQ(unit.component(k).size(), 2u) << k;
    EXPECT_EQ(unit.component(0), (std::vector<double>{0, 0}));
    EXPECT_EQ(unit.component(3), (std::vector<double>{0, 0}));
    EXPECT_FALSE(unit.exportBiaxialStress()); // all exactly 0
    EXPECT_TRUE(unit.exportNormalStressXX());
    EXPECT_FALSE(unit.exportNormalStressZZ());
    // the depth point of a loaded result is its biaxial stress
    EXPECT_EQ(unit.depthPoints(), (std::vector<std::pair<double, double>>{{0.2, 0}, {0.5, 0}}));

    TResidualStressReferenceResultLines biaxialOnes;
    biaxialOnes.addResult(result("r", 1, 1, 0.1, biaxial(-1.2)));
    biaxialOnes.addResult(result("s1", 1, 2, 0.3, biaxial(-0.9)));
    biaxialOnes.addResult(result("s2", 3, 2, 0.6, biaxial(-0.65)));
    IOrvikIniFilePtr second = createMemoryIniFile();
    biaxialOnes.saveResults(*second);
    unit.loadData(*second, &curves.logic);
    EXPECT_EQ(unit.getResultCount(), 3);
    EXPECT_EQ(unit.heatMapValue(1, 2), -0.9);
    EXPECT_EQ(unit.heatMapValue(3, 2), -0.65);
    EXPECT_TRUE(unit.exportBiaxialStress());
    // saved again, the section is the same
    IOrvikIniFilePtr again = createMemoryIniFile();
    unit.saveData(*again);
    again->setActiveSection(kReferenceResultsSection);
    second->setActiveSection(kReferenceResultsSection);
    EXPECT_EQ(again->getSectionKeys(), second->getSectionKeys());
    EXPECT_EQ(again->readStringValue("result_3_bi", ""), second->readStringValue("result_3_bi", ""));

    // the fit page: each field gets the fit value of its index, the x and
    // y stresses of a chosen field the unit's value for it
    TQVField field;
    field.setXSettings(-1, 1, 2);
    field.setYSettings(-1, 1, 2);
    field.setZSettings(0, 1, 2);
    ASSERT_EQ(field.initField(0), 0);
    TResidualStressReferenceFitPageLogic fit;
    fit.setResultPage(&unit);
    fit.addActualFieldForResidualStressFit("r", true, field, 0);
    fit.addActualFieldForResidualStressFit("s1", false, field, 1);
    fit.addActualFieldForResidualStressFit("s2", false, field, 2);
    fit.afterLoad(curves.logic);
    // option 0: x and y at 100 %, the last field's value
    EXPECT_DOUBLE_EQ(fit.lastFitValue(), -0.65);
    EXPECT_DOUBLE_EQ(fit.stressEdits()[csX], -0.65);
    EXPECT_DOUBLE_EQ(fit.stressEdits()[csY], -0.65);
    fit.selectRightField(1);
    fit.fieldSelectionChanged();
    EXPECT_DOUBLE_EQ(fit.stressEdits()[csX], -0.9);
    EXPECT_DOUBLE_EQ(fit.stressEdits()[csY], -0.9);
}

TEST(ResidualResultUnit, DepthAverageFollowsTheDataOverItsOwnRange)
{
    test::ResidualMapCurves curves(false);
    TResidualStressReferenceResultUnit unit;
    const auto fill = [&](const std::function<double(double)>& aStress) {
        unit.initResults(&curves.logic);
        // seven depths from 0.4 to 1.6 µm, given out of order
        for (int i : {3, 0, 6, 1, 5, 2, 4}) {
            const double z = 0.4 + 0.2 * i;
            unit.addFitResult(result("p" + std::to_string(i), 1, 1, z, biaxial(aStress(z))));
        }
        unit.stressCalcFinished();
    };

    // a series of three known harmonics: the average meets every point
    const auto harmonics = [](double z) {
        const double p = std::numbers::pi * (z - 0.4) / 1.2;
        return -0.9 + 0.3 * std::cos(p) - 0.12 * std::sin(2 * p) + 0.05 * std::cos(3 * p);
    };
    fill(harmonics);
    ASSERT_TRUE(unit.averageReady());
    const auto& line = unit.averageLine();
    ASSERT_EQ(line.size(), 301u);
    EXPECT_DOUBLE_EQ(line.front().first, 0.4);
    EXPECT_DOUBLE_EQ(line.back().first, 1.6);
    for (int i = 0; i <= 6; ++i) {
        const double z = 0.4 + 0.2 * i;
        EXPECT_NEAR(line[static_cast<std::size_t>(50 * i)].second, harmonics(z), 1e-10) << z;
        EXPECT_NEAR(unit.getAverageValue(z), harmonics(z), 1e-10) << z;
    }
    // the line runs between the points, never a constant beside them
    for (const auto& [x, y] : line)
        EXPECT_NEAR(y, harmonics(x), 0.05) << x;

    // a constant profile gives that constant everywhere
    fill([](double) { return -0.75; });
    for (const auto& [x, y] : unit.averageLine())
        EXPECT_NEAR(y, -0.75, 1e-12) << x;

    // a falling profile keeps its two ends
    fill([](double z) { return -1.2 + 0.5 * z; });
    EXPECT_NEAR(unit.averageLine().front().second, -1.0, 1e-10);
    EXPECT_NEAR(unit.averageLine().back().second, -0.4, 1e-10);

    // "show average" with another flatness activates the line
    unit.showAverageData(true, 12);
    EXPECT_TRUE(unit.averageLineActive());
    unit.showAverageData(false, 12);
    EXPECT_FALSE(unit.averageLineActive());
    // the statistics handler reads the series once it was shown
    unit.dataHandler().showAverageData(true, 10);
    EXPECT_NEAR(unit.dataHandler().getAverageValueForPos(1.0), -0.7, 1e-10);
}

} // namespace
} // namespace lamivex

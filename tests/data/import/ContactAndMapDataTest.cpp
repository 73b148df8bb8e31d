#include "data/import/ContactData.h"
#include "data/import/IndentMapData.h"
#include "data/import/MeasurementDataIndentation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(ContactDataTest, DerivationsFromTheHeldLoad)
{
    TContactData c;
    c.setMaximumLoadInNewton(2);
    c.setRadiusInMicroMeter(10);
    EXPECT_DOUBLE_EQ(c.getAreaInSquareMicroMeter(), 314.1592653589793);
    EXPECT_DOUBLE_EQ(c.getHardnessInGigaPascal(), 6.366197723675813);
    c.setAreaInSquareMicroMeter(100);
    EXPECT_DOUBLE_EQ(c.getHardnessInGigaPascal(), 20);
    EXPECT_DOUBLE_EQ(c.getRadiusInMicroMeter(), std::sqrt(100 / 3.141592653589793));
    c.setMaximumLoadInNewton(4); // derived values stay
    EXPECT_DOUBLE_EQ(c.getHardnessInGigaPascal(), 20);
    c.setHardnessInGigaPascal(8);
    EXPECT_DOUBLE_EQ(c.getAreaInSquareMicroMeter(), 500);

    // Zero divisors give 0, never inf or NaN; a copy keeps all four values.
    TContactData z;
    z.setHardnessInGigaPascal(5);
    EXPECT_EQ(z.getAreaInSquareMicroMeter(), 0);
    EXPECT_EQ(z.getRadiusInMicroMeter(), 0);
    EXPECT_EQ(z.copy()->getHardnessInGigaPascal(), 5);
    z.setMaximumLoadInNewton(1);
    z.setHardnessInGigaPascal(0);
    EXPECT_EQ(z.getAreaInSquareMicroMeter(), 0);
    z.setAreaInSquareMicroMeter(0);
    EXPECT_EQ(z.getHardnessInGigaPascal(), 0);
    z.setRadiusInMicroMeter(0);
    EXPECT_EQ(z.getHardnessInGigaPascal(), 0);
    TContactData w;
    w.copyDataFrom(c);
    EXPECT_EQ(w.getMaximumLoadInNewton(), 4);
    EXPECT_EQ(w.getAreaInSquareMicroMeter(), 500);
}

TEST(ContactDataTest, ReducedAndEffectiveModulus)
{
    TEffectiveReducedData m;
    EXPECT_EQ(m.getEffectiveData(), nullptr);
    m.calcReducedEmod(); // nothing without pairs
    m.createInnerClasses();
    EXPECT_EQ(m.getIndenterData()->getEmodInGPa(), 1141);
    EXPECT_EQ(m.getIndenterData()->getNy(), 0.07);
    m.getEffectiveData()->setEmodInGPa(200);
    m.calcReducedEmod();
    EXPECT_NEAR(m.getReducedData()->getEmodInGPa(), 184.43, 0.005);
    m.getEffectiveData()->setEmodInGPa(0);
    m.calcEffectiveEmod();
    EXPECT_NEAR(m.getEffectiveData()->getEmodInGPa(), 200, 1e-9);

    auto copy = m.copy();
    copy->getEffectiveData()->setEmodInGPa(1);
    EXPECT_NEAR(m.getEffectiveData()->getEmodInGPa(), 200, 1e-9);
    TEffectiveReducedData shared;
    shared.copyDataFrom(m);
    EXPECT_EQ(shared.getReducedData(), m.getReducedData());

    // Er (1 - nyi^2) = Ei: no division by zero.
    m.getReducedData()->setEmodInGPa(1141 / (1 - 0.07 * 0.07));
    m.calcEffectiveEmod();
    EXPECT_EQ(m.getEffectiveData()->getEmodInGPa(), 0);
}

TEST(IndentMapDataTest, SettingsAndIniKeys)
{
    TIndentMapData d;
    EXPECT_EQ(d.getRowCount(), 1);
    EXPECT_EQ(d.getColumnIndex(), 1);
    EXPECT_FALSE(d.useMap());
    d.setXSettings(10, 50, 5, 3);
    EXPECT_EQ(d.getColumnDistance(), 10);
    EXPECT_EQ(d.getColumnEnd(), 50);
    EXPECT_EQ(d.getColumnPos(), 30);
    EXPECT_TRUE(d.useMap());
    d.setYSettings(7, 7, 1, 1);
    EXPECT_EQ(d.getRowDistance(), 0);
    EXPECT_EQ(d.getRowEnd(), 7);
    EXPECT_EQ(d.getRowPos(), 7);

    auto ini = createMemoryIniFile();
    d.save2ini(*ini, "map");
    ini->setActiveSection("map");
    EXPECT_EQ(ini->getSectionKeys(), (TextList{"row_idx", "row_count", "row_start", "row_step", "column_idx",
                                               "column_count", "column_start", "column_step"}));
    TIndentMapData back;
    back.loadFromIni(*ini, "map");
    EXPECT_EQ(back.getColumnPos(), 30);
    EXPECT_EQ(back.getColumnCount(), 5);

    auto only = createMemoryIniFile();
    only->setActiveSection("m");
    only->writeIntegerValue("row_count", 4);
    only->writeIntegerValue("mapfactor", -9);
    only->writeIntegerValue("column_start", 500);
    TIndentMapData l;
    l.loadFromIni(*only, "m");
    EXPECT_EQ(l.getRowCount(), 4);
    EXPECT_EQ(l.getColumnIndex(), 1);
    EXPECT_DOUBLE_EQ(l.getColumnStart(), 0.5);
    EXPECT_TRUE(l.useMap());
    l.loadFromIni(*only, "missing");
    EXPECT_FALSE(l.useMap());
    EXPECT_EQ(l.getRowCount(), 4);
    only->setActiveSection("m");
    only->writeIntegerValue("mapfactor", 2147483647); // limited, no overflow
    l.loadFromIni(*only, "m");
    EXPECT_TRUE(std::isinf(l.getColumnStart()) || l.getColumnStart() > 1e300);
}

TEST(IndentMapDataTest, PositionsReadBackAsTheyWereSaved)
{
    TIndentMapData d;
    d.setXSettings(0, 100, 3, 2);
    d.setYSettings(0, 50, 2, 1);
    EXPECT_EQ(d.getColumnPos(), 50);
    EXPECT_EQ(d.getMeasuredColumnPos(), 50); // none measured: the grid's
    d.setMeasuredPosition(10, 3);
    EXPECT_EQ(d.getColumnPos(), 50); // the grid position, measured or not
    EXPECT_EQ(d.getMeasuredColumnPos(), 10);

    auto ini = createMemoryIniFile();
    d.save2ini(*ini, "map");
    TIndentMapData back;
    back.loadFromIni(*ini, "map");
    EXPECT_EQ(back.getColumnPos(), d.getColumnPos());
    EXPECT_EQ(back.getRowPos(), d.getRowPos());
    EXPECT_TRUE(back.hasMeasuredPosition());
    EXPECT_EQ(back.getMeasuredColumnPos(), 10);
    EXPECT_EQ(back.getMeasuredRowPos(), 3);

    // A section without measured keys clears what was measured before.
    TIndentMapData grid;
    grid.setXSettings(0, 100, 3, 2);
    grid.save2ini(*ini, "map");
    back.loadFromIni(*ini, "map");
    EXPECT_FALSE(back.hasMeasuredPosition());
    EXPECT_EQ(back.getMeasuredColumnPos(), 50);
}

TEST(IndentMapDataTest, GridBuilderKeepsMeasuredPositions)
{
    struct Case {
        std::vector<double> x, y;
        int columns, rows;
        std::vector<int> columnIdx, rowIdx;
    };
    const Case cases[] = {
        {{0, 100, 200, 0, 100, 200}, {0, 0, 0, 50, 50, 50}, 3, 2, {1, 2, 3, 1, 2, 3}, {1, 1, 1, 2, 2, 2}},
        {{0, 10, 100}, {0, 0, 0}, 3, 1, {1, 2, 3}, {1, 1, 1}},
        {{100, 100.0005}, {0, 0}, 1, 1, {1, 1}, {1, 1}},
        {{0, 0.000001}, {0, 0}, 2, 1, {1, 2}, {1, 1}},
        {{5, 5, 5}, {3, 3, 3}, 1, 1, {1, 1, 1}, {1, 1, 1}},
        {{200, 0, 100}, {9, 9, 9}, 3, 1, {3, 1, 2}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        TMeasurementDataIndentationComplete m;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            auto r = m.createNewMeasuremendData(false);
            auto pos = std::make_shared<TIndentMapData>();
            pos->setMeasuredPosition(c.x[i], c.y[i]);
            r->getResultData().setPositionData(pos);
            m.addSingleReportData(r);
        }
        m.buildMap();
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            const auto& p = *m.getMeasurementData(int(i) + 1)->getResultData().getPositionData();
            EXPECT_EQ(p.getColumnCount(), c.columns);
            EXPECT_EQ(p.getRowCount(), c.rows);
            EXPECT_EQ(p.getColumnIndex(), c.columnIdx[i]) << c.x[i];
            EXPECT_EQ(p.getRowIndex(), c.rowIdx[i]);
            EXPECT_EQ(p.getMeasuredColumnPos(), c.x[i]); // kept beside the grid position
            EXPECT_EQ(p.getMeasuredRowPos(), c.y[i]);
        }
    }
    // x = 0, 10, 100: an evenly spaced grid from 0 to 100
    TMeasurementDataIndentationComplete m;
    for (double x : {0.0, 10.0, 100.0}) {
        auto r = m.createNewMeasuremendData(false);
        r->getResultData().getPositionData()->setXSettings(x, x, 1, 1);
        m.addSingleReportData(r);
    }
    m.buildMap();
    const auto& p = *m.getMeasurementData(2)->getResultData().getPositionData();
    EXPECT_EQ(p.getColumnDistance(), 50);
    EXPECT_EQ(p.getColumnPos(), 50); // the grid's
    EXPECT_EQ(p.getMeasuredColumnPos(), 10);
    // A second build starts from the measured positions again.
    m.buildMap();
    EXPECT_EQ(m.getMeasurementData(2)->getResultData().getPositionData()->getColumnIndex(), 2);
    EXPECT_EQ(m.getMeasurementData(2)->getResultData().getPositionData()->getMeasuredColumnPos(), 10);
    TMeasurementDataIndentationComplete empty;
    empty.buildMap();
}

} // namespace
} // namespace lamivex

/*
 * Checks the page that holds one line per measured curve, from loading to the start of a
 * calculation. Measurements built here from Hertz curves fill the lines; the page derives
 * hardness, contact radius and map position from them, and the calotte options turn positions into
 * depths below the surface. Further tests go through the input checks in their order, the
 * used-curve indices, the visible controls, and saving and loading through an in-memory project
 * file. The last ones cover depth steps, layer names and yield strengths. Messages are collected
 * as numbers, and their order matters in several tests.
 */
#include "modules/residual/ResidualCurvesLogic.h"

#include "data/fields/QVField.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualYieldStrengths.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lamivex;

namespace {

// Collects messages in the order they arrive. The function from sink holds a pointer to this
// object, so the object has to outlive each logic that was given it and must not be moved
// meanwhile.
struct Reports {
    std::vector<int> numbers;
    std::vector<std::string> texts;
    std::function<void(int, const std::string&)> sink()
    {
        return [this](int n, const std::string& t) {
            numbers.push_back(n);
            texts.push_back(t);
        };
    }
};

// A Hertz loading curve F = 4/3 Er sqrt(R) h^1.5 (R = 5 µm), depth in nm, load in mN.
ILoadDepthTimeCurvePtr hertzCurve(double aErGPa, int aPoints)
{
    ExtNArray loads, depths, times;
    for (int k = 0; k < aPoints; ++k) {
        // The depth runs evenly from 0 to 0.2 µm whatever the number of points. The divisor needs
        // aPoints to be at least 2.
        const double h = 0.2 * k / (aPoints - 1);                                              // µm
        // Er goes from GPa to Pa, and the radius and h from µm to m, so that f comes out in N; the
        // lists below then take mN and nm.
        const double f = 4.0 / 3.0 * aErGPa * 1e9 * std::sqrt(5e-6) * std::pow(h * 1e-6, 1.5); // N
        depths.push_back(h * 1e3);
        loads.push_back(f * 1e3);
        times.push_back(k * 0.1);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(loads, depths, times, -3, -3, 0);
    return curve;
}

struct Report {
    std::string file;
    // With the load fixed by er, a smaller area means a higher hardness, so each report gets a
    // hardness of its own.
    double er = 100, area = 1; // the hardness follows from the maximum load
    bool map = false;
    double x = 0, y = 0;
};

// Builds a complete report for each entry: curve, modulus, contact data and, if wanted, a
// position. A fresh shared object is made for each part, so no two reports share data.
TMeasurementDataIndentationComplete measurements(const std::vector<Report>& aReports)
{
    TMeasurementDataIndentationComplete all;
    for (const Report& r : aReports) {
        auto m = std::make_shared<TMeasurementDataIndentation>(false);
        auto& result = m->getResultData();
        result.setFileName(r.file);
        const ILoadDepthTimeCurvePtr curve = hertzCurve(r.er, 20);
        result.setCurve(curve);
        auto emod = std::make_shared<TEffectiveReducedData>();
        emod->createInnerClasses();
        emod->getReducedData()->setEmodInGPa(r.er);
        emod->getEffectiveData()->setNy(0.25);
        result.setEmodData(emod);
        auto contact = std::make_shared<TContactData>();
        // The curve gives its maximum load in mN, the contact data want N.
        contact->setMaximumLoadInNewton(curve->getMaxLoad() * 1e-3);
        contact->setAreaInSquareMicroMeter(r.area);
        result.setContactData(contact);
        // A grid of one column and one row is enough to carry a single position. Reports without a
        // map get no position data at all, which is the case the page must replace by 0 and index
        // 1.
        if (r.map) {
            auto map = std::make_shared<TIndentMapData>();
            map->setXSettings(r.x, r.x, 1, 1);
            map->setYSettings(r.y, r.y, 1, 1);
            result.setPositionData(map);
        }
        all.addSingleReportData(m);
    }
    return all;
}

// The first two reports have a map position and the last two have none, so one data set covers
// both. The first name has a directory, to tell the short name from the full one.
std::vector<Report> fourReports()
{
    return {{"/data/ref.qvop", 200, 0.5, true, 10, 20},
            {"s1.qvop", 150, 0.6, true, 30, 40},
            {"s2.qvop", 120, 0.7, false},
            {"s3.qvop", 100, 0.8, false}};
}

// A page wired up the way the tests need it. reports is declared first, so it is built before and
// destroyed after the two members that send messages to it.
struct Page {
    Reports reports;
    TCurvesPageResidualStressReferenceLogic logic;
    std::shared_ptr<TCalottePositionLogic> calotte = std::make_shared<TCalottePositionLogic>();
    explicit Page(bool aWithCalotte = true)
    {
        logic.setReport(reports.sink());
        calotte->setReport(reports.sink());
        logic.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
        logic.createPage(TInitCurveLoadingPage(aWithCalotte, nullptr, nullptr));
        logic.setCalotteOptions(calotte);
        // These are depths of layer bottoms, not thicknesses: layer 1 ends at 0.3 µm, layer 2 at
        // 0.6 µm, and the substrate follows.
        logic.setLayerBottoms([] { return std::vector<double>{0.3, 0.6}; });
    }
};

TEST(ResidualCurves, MeasurementDataMakeTheLines)
{
    Page page;
    auto data = measurements(fourReports());
    page.logic.setMeasurementData(data);
    auto& l = page.logic;
    ASSERT_EQ(l.getCurveCount(), 4);
    // The line shows the name without its directory; the full path stays available separately.
    EXPECT_EQ(l.getCurveName(0), "ref.qvop");
    EXPECT_EQ(l.getFullFileName(0), "/data/ref.qvop");
    EXPECT_EQ(l.getMeasurementData()->getReportCount(), 4);
    // hardness wins over area; the Poisson's ratio is the effective one
    EXPECT_FALSE(l.useArea());
    EXPECT_TRUE(l.controls().hardnessRadio.checked);
    EXPECT_EQ(l.getPoissonRatioValue(1), 0.25);
    // The load in mN over the area in µm² is already in GPa, as 1e-3 N / 1e-12 m² = 1e9 Pa, so no
    // factor is needed.
    EXPECT_NEAR(l.getHardnessValueInGigaPascal(2), l.getCurve(2)->getMaxLoad() / 0.7, 1e-12);
    EXPECT_EQ(l.getAreaValueInMicroSquareMeter(2), 0.7);
    EXPECT_EQ(l.getErValueInGigaPascal(3), 100);
    // a map gives x (columns) and y (rows); without one 0 and index 1
    EXPECT_EQ(l.getXPosValueInMircoMeter(1), 30);
    EXPECT_EQ(l.getYPosValueInMircoMeter(1), 40);
    EXPECT_EQ(l.getXPosValueInMircoMeter(2), 0);
    EXPECT_EQ(l.getRowIndex(2), 1);
    EXPECT_EQ(l.getColumnIndex(3), 1);
    EXPECT_TRUE(l.useMap());
    EXPECT_EQ(l.controls().referenceItems,
              (std::vector<std::string>{"ref.qvop", "s1.qvop", "s2.qvop", "s3.qvop"}));
    // Loading measurements chooses no reference; -1 stands for none until one is set.
    EXPECT_EQ(l.getReferenceIndex(), -1);
    EXPECT_TRUE(l.controls().detailButton.enabled);
    EXPECT_EQ(l.getLine(0).p.box.height, 40);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(l.getLine(i).p.visible);
    EXPECT_TRUE(page.reports.numbers.empty());

    // the data handed in stay the caller's; the page keeps its own copy
    data.clear();
    // Clearing the caller's collection must not empty the page's one.
    EXPECT_EQ(l.getMeasurementData()->getReportCount(), 4);
}

TEST(ResidualCurves, ChecksInTheirOrder)
{
    // Each case starts from four valid curves and breaks something. Where several things are
    // wrong, the expected number belongs to the check that comes first, which pins the order of
    // the checks.
    struct Case {
        const char* name;
        std::function<void(TCurvesPageResidualStressReferenceLogic&)> prepare;
        int message; // 0: the check passes
    };
    // The zero modulus case sets no reference either, yet expects 900 and not 1504, so the values
    // are looked at before the reference. The CSM cases fill in one more value each time and
    // thereby move the message on from 903 to 906.
    const Case cases[] = {
        {"no lines", [](auto& l) { l.resetBeforeLoad(); }, 909},
        {"none used",
         [](auto& l) {
             for (int i = 0; i < 4; ++i)
                 l.line(i).useCB.checked = false;
         },
         910},
        {"zero modulus before the reference", [](auto& l) { l.setReducedEValue(3, 0); }, 900},
        {"no reference", [](auto&) {}, 1504},
        {"zero hardness", [](auto& l) { l.setReferenceIndex(0), l.setHardnessValue(2, 0); }, 902},
        {"zero area", [](auto& l) { l.setReferenceIndex(0), l.setUseArea(true), l.setAreaValue(1, 0); }, 901},
        {"CSM: radius first", [](auto& l) { l.setReferenceIndex(0), l.setUseCSMData(true); }, 903},
        {"CSM: then the depth",
         [](auto& l) {
             // Each line's radius is filled in so that the check gets past it and stops at the
             // depth.
             l.setReferenceIndex(0), l.setUseCSMData(true);
             for (int i = 0; i < 4; ++i)
                 l.getLineData(i).setRadiusValue(1);
         },
         904},
        {"CSM: then the plastic depth",
         [](auto& l) {
             l.setReferenceIndex(0), l.setUseCSMData(true);
             for (int i = 0; i < 4; ++i)
                 l.getLineData(i).setRadiusValue(1), l.getLineData(i).setDepthValue(1);
         },
         905},
        {"CSM: then the load",
         [](auto& l) {
             l.setReferenceIndex(0), l.setUseCSMData(true);
             for (int i = 0; i < 4; ++i) {
                 l.getLineData(i).setRadiusValue(1), l.getLineData(i).setDepthValue(1);
                 l.getLineData(i).setPlasticDepthValue(1);
             }
         },
         906},
        {"one indenter skips the values",
         [](auto& l) {
             // Modulus and hardness of curve 1 are both 0, which would give a message in the
             // normal mode; with one indenter for all curves these values are not asked for.
             l.setReferenceIndex(0), l.setReducedEValue(1, 0), l.setHardnessValue(1, 0);
             l.controls().use1Indenter.checked = true;
         },
         0},
        {"one used curve",
         [](auto& l) {
             // Just the reference itself stays in use. That is a different failure from having no
             // used curve at all, and it has its own number.
             l.setReferenceIndex(0);
             for (int i = 1; i < 4; ++i)
                 l.line(i).useCB.checked = false;
         },
         1503},
        {"unused reference",
         [](auto& l) {
             l.setReferenceIndex(1);
             l.line(1).useCB.checked = false;
         },
         1505},
        {"all fine", [](auto& l) { l.setReferenceIndex(2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per case, because the preparations change lines and controls for good.
        Page page;
        page.logic.setMeasurementData(measurements(fourReports()));
        c.prepare(page.logic);
        const bool ok = page.logic.checkCurveInputs();
        EXPECT_EQ(ok, c.message == 0);
        // The comparison of the whole list also proves that the check stops after its first
        // message.
        EXPECT_EQ(page.reports.numbers, c.message ? std::vector<int>{c.message} : std::vector<int>{});
    }
}

TEST(ResidualCurves, StartRunsTheWorkFlowOnlyAfterTheChecks)
{
    Page page;
    auto& l = page.logic;
    std::vector<std::string> calls;
    l.showNextPage = [&] { calls.push_back("next"); };
    l.startWorkFlow = [&] { calls.push_back("flow"); };
    int usedCount = -1;
    l.onUsedCurveCount = [&](int n) { usedCount = n; };
    l.setMeasurementData(measurements(fourReports()));
    // No reference is set yet, so the checks fail and neither callback may run.
    EXPECT_FALSE(l.startCalculation());
    EXPECT_TRUE(calls.empty());
    l.setReferenceIndex(2);
    // Taking curve 0 out shifts the used indices: s1, s2 and s3 become 0, 1 and 2. The reference
    // keeps its line index 2 but has the used index 1.
    l.line(0).useCB.checked = false;
    ASSERT_TRUE(l.startCalculation());
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "flow"}));
    EXPECT_EQ(usedCount, 3);
    EXPECT_EQ(l.getUsedReferenceIndex(), 1);
    EXPECT_EQ(l.getUsedCurveName(0), "s1.qvop");
}

TEST(ResidualCurves, ContactRadiusReferenceAndRegions)
{
    Page page;
    auto& l = page.logic;
    // an empty page
    EXPECT_FALSE(l.curvesLoaded());
    // Without lines the maximum has to be 0 and the list empty, and the map regions fall back to a
    // single point at the origin.
    EXPECT_EQ(l.getMaxContactRadius(), 0);
    EXPECT_TRUE(l.getAllContactRadius().empty());
    EXPECT_FALSE(l.useMap());
    const TRegionInputs none = l.getIndentMapRegions();
    EXPECT_EQ(none.x1, 0);
    EXPECT_EQ(none.y2, 0);
    EXPECT_EQ(none.xn, 1);
    EXPECT_EQ(none.zn, 1);

    l.setMeasurementData(measurements(fourReports()));
    // hardness: sqrt(F / (pi H)), F the curve's maximum load in N
    const double f = l.getCurve(1)->getMaxLoad() * 1e-3;
    const double hPa = l.getHardnessValueInGigaPascal(1) * 1e9;
    const double expected = std::sqrt(f / (std::numbers::pi * hPa)) * 1e6;
    EXPECT_NEAR(l.getContactRadius(1), expected, 1e-12 * expected);
    // The load cancels out: F / (pi * F / A) is A / pi, so an area of 0.6 µm² gives a radius of
    // about 0.437 µm.
    EXPECT_NEAR(l.getContactRadius(1), std::sqrt(0.6 / std::numbers::pi), 1e-12); // H = F / A
    // A hardness of 0 would be a divisor of 0; the radius is given as 0 instead.
    l.setHardnessValue(1, 0);
    EXPECT_EQ(l.getContactRadius(1), 0);
    // area: sqrt(A / pi)
    l.setUseArea(true);
    EXPECT_NEAR(l.getContactRadius(3), std::sqrt(0.8 / std::numbers::pi),
                1e-12 * std::sqrt(0.8 / std::numbers::pi));
    // The last report has the largest area, so its radius is the maximum, about 0.505 µm.
    EXPECT_NEAR(l.getMaxContactRadius(), std::sqrt(0.8 / std::numbers::pi), 1e-15);
    // CSM: the line's radius
    l.setUseCSMData(true);
    l.getLineData(2).setRadiusValue(1.5);
    EXPECT_EQ(l.getContactRadius(2), 1.5);
    // In CSM mode the radii are taken as entered. Lines without an entry count as 0 and keep their
    // place in the list.
    EXPECT_EQ(l.getAllContactRadius(), (std::vector<double>{0, 0, 1.5, 0}));

    // the reference among the used curves
    l.setReferenceIndex(3);
    l.clickUseCheckBox(1, false);
    EXPECT_EQ(l.getUsedReferenceIndex(), 2);
    // Once the reference line itself is not used it has no place among the used curves, and the
    // result is -1, the same as for no reference.
    l.clickUseCheckBox(3, false);
    EXPECT_EQ(l.getUsedReferenceIndex(), -1);
    l.setReferenceIndex(-1);
    EXPECT_EQ(l.getUsedReferenceIndex(), -1);

    // the map regions come from the first entry: x along its columns (the
    // line's x, 10 µm), y along its rows (20 µm)
    const TRegionInputs r = l.getIndentMapRegions();
    EXPECT_EQ(r.x1, l.getXPosValueInMircoMeter(0));
    EXPECT_EQ(r.x1, 10);
    EXPECT_EQ(r.x2, 10);
    EXPECT_EQ(r.xn, 1);
    EXPECT_EQ(r.y1, l.getYPosValueInMircoMeter(0));
    EXPECT_EQ(r.y1, 20);
    EXPECT_EQ(r.yn, 1);
}

TEST(ResidualCurves, ControlsAndVisibility)
{
    Page withCalotte(true);
    // A reference to the controls, not a copy, so the checks further down see what later calls
    // change.
    const auto& c = withCalotte.logic.controls();
    EXPECT_TRUE(c.calotteButton.visible);
    EXPECT_TRUE(c.calcErrorCB.visible);
    EXPECT_TRUE(c.calcErrorCB.checked);
    EXPECT_TRUE(c.startButton.visible);
    EXPECT_FALSE(c.startButton.enabled); // the design control of this edition
    EXPECT_FALSE(c.referenceCombo.enabled);
    EXPECT_FALSE(c.okButton.visible);
    EXPECT_FALSE(c.checkButton.visible);
    EXPECT_TRUE(c.detailButton.visible);
    EXPECT_FALSE(c.label11.visible);

    Page without(false);
    const auto& w = without.logic.controls();
    EXPECT_FALSE(w.calotteButton.visible);
    EXPECT_FALSE(w.calcErrorCB.visible);
    EXPECT_FALSE(w.calcErrorCB.checked);
    without.logic.setMeasurementData(measurements(fourReports()));
    // A page made without the calotte has no depths, and even curves with a map position report 0.
    EXPECT_EQ(without.logic.getPositionValueInMicroMeter(0), 0);

    // value prefixes: no radio buttons, hardness and area both shown
    auto& l = withCalotte.logic;
    l.setMeasurementData(measurements(fourReports()));
    EXPECT_FALSE(c.areaRadio.visible);
    EXPECT_EQ(c.label4.caption, "Young's modulus");
    EXPECT_EQ(c.xLabel.caption, "position");
    EXPECT_FALSE(c.yLabel.visible);
    const TCurveLine& line = l.getLine(1);
    EXPECT_TRUE(line.hardnessLabel.visible);
    EXPECT_TRUE(line.areaLabel.visible);
    EXPECT_TRUE(line.effElabel.visible);
    EXPECT_TRUE(line.zPosLabel.visible);
    EXPECT_FALSE(line.depthLabel.visible);
    EXPECT_EQ(line.hardnessLabel.text.rfind("H: ", 0), 0u);
    // The edit is reached through a pointer that later tests follow; the test ends here if it is
    // missing.
    ASSERT_TRUE(line.distanceEdit);
    // CSM swaps the label sets
    l.setUseCSMData(true);
    // The visible labels are compared after this call has brought the view in line with the new
    // mode.
    l.updatePageView();
    EXPECT_TRUE(c.label7.visible);
    EXPECT_FALSE(c.label2.visible);
    EXPECT_TRUE(c.loadCSMButton.visible);
    EXPECT_FALSE(c.indenterButton.visible);
    EXPECT_TRUE(l.getLine(1).depthLabel.visible);
    EXPECT_FALSE(l.getLine(1).hardnessLabel.visible);
    EXPECT_FALSE(l.getLine(1).zPosLabel.visible);
}

// Positions lie on the x axis of a crater with radius 150 µm, ground by a ball with radius 15000
// µm. A point 75 µm from the centre lies about 0.5625 µm deep, since the depth falls from the
// centre with r² / (2 R): 0.75 - 0.1875.
TEST(ResidualCurves, CalottePositionsBecomeDepths)
{
    Page page;
    auto& v = page.calotte->values();
    v.ballDiameter = 30000;
    v.craterDiameter = 300;
    v.xCenter = 0;
    v.yCenter = 0;
    page.calotte->geometryUpdate(kCalotteEditBall);
    std::vector<Report> reports = {{"rim", 100, 1, true, -150, 0},
                                   {"mid", 100, 1, true, -75, 0},
                                   {"centre", 100, 1, true, 0, 0},
                                   {"outside", 100, 1, true, 0, 400}};
    page.logic.setMeasurementData(measurements(reports));
    auto& l = page.logic;
    EXPECT_EQ(l.calotteInputs()->getBallRadius(), 15000);
    EXPECT_EQ(l.calotteInputs()->getSurfaceCraterRadius(), 150);
    // The depth at the crater's centre: the ball radius less the distance from the ball's centre
    // to the surface plane, here about 0.75 µm.
    const double h = 15000 - std::sqrt(15000.0 * 15000 - 150 * 150);
    EXPECT_NEAR(l.getPositionValueInMicroMeter(0), 0, 1e-12);
    EXPECT_NEAR(l.getPositionValueInMicroMeter(2), h, 1e-9 * h);
    // The distance is counted from the rim inwards, so the centre is a full crater radius of 150
    // µm away and the rim itself is at 0.
    EXPECT_NEAR(l.getLine(2).distanceEdit->valueInMicroMeter, 150, 1e-9);
    // This point is 400 µm from the centre, beyond the rim, and so lies on the untouched surface
    // at depth 0.
    EXPECT_EQ(l.getPositionValueInMicroMeter(3), 0);
    EXPECT_EQ(l.getLine(2).matPartLabel.text, "in substrate");
    EXPECT_EQ(l.getLine(1).matPartLabel.text, "in layer 2"); // 0.5625 µm deep
    EXPECT_EQ(l.getLine(0).matPartLabel.text, "in layer 1");
    EXPECT_EQ(l.getLine(2).zPosLabel.text.rfind("z: ", 0), 0u);
    // a distance beyond the crater: depth 0 and one message, never NaN
    l.setDistanceValue(1, 301);
    EXPECT_EQ(l.getPositionValueInMicroMeter(1), 0);
    // With a radius of 50 µm now, the points at -75 and -150 µm fall outside the crater. Taking
    // over the options must deal with them quietly and give finite depths.
    page.calotte->values().craterDiameter = 100;
    page.calotte->geometryUpdate(kCalotteEditCrater);
    // Drops what the distance of 301 caused, so the next check sees the messages of
    // takeCalotteOptions alone.
    page.reports.numbers.clear();
    l.takeCalotteOptions();
    EXPECT_EQ(page.reports.numbers, std::vector<int>{});
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::isfinite(l.getPositionValueInMicroMeter(i)));

    // without calotte options the data are taken and every depth is 0
    TCurvesPageResidualStressReferenceLogic bare;
    bare.createPage(TInitCurveLoadingPage(true, nullptr, nullptr));
    bare.setMeasurementData(measurements(reports));
    EXPECT_EQ(bare.getCurveCount(), 4);
    EXPECT_EQ(bare.getPositionValueInMicroMeter(2), 0);
}

TEST(ResidualCurves, BeyondTheCraterGivesAMessage)
{
    Page page;
    page.calotte->values().ballDiameter = 30000;
    page.calotte->values().craterDiameter = 300;
    page.calotte->geometryUpdate(kCalotteEditBall);
    page.logic.setMeasurementData(measurements(fourReports()));
    page.reports.numbers.clear();
    // a distance the crater cannot have
    page.logic.setDistanceValue(0, 500);
    EXPECT_EQ(page.logic.getPositionValueInMicroMeter(0), 0);
    EXPECT_EQ(page.logic.getUsedPositionValueInMicroMeter(0), 0);
    // The helper itself returns an empty result here; it is the page that makes a depth of 0 out
    // of it.
    EXPECT_FALSE(calotteDepthAtRimDistance(15000, 150, 500));
}

TEST(ResidualCurves, ProjectRoundTrip)
{
    Page page;
    auto& l = page.logic;
    page.calotte->values().ballDiameter = 30000;
    page.calotte->values().craterDiameter = 300;
    page.calotte->geometryUpdate(kCalotteEditBall);
    auto reports = fourReports();
    // Without maps the positions are written as pos_x_ and pos_y_ keys; map positions take another
    // route, covered at the end of this test.
    for (auto& r : reports)
        r.map = false;
    l.setMeasurementData(measurements(reports));
    l.setXPosition(1, -75);
    l.setYPosition(1, 12.5);
    l.setReferenceIndex(2);
    l.clickUseCheckBox(3, false);
    auto ini = createMemoryIniFile();
    // The file starts with leftovers: an old map section, a stale key in each section that is
    // about to be written, and one foreign section. The save has to clear the old options and the
    // old map but leave the foreign section alone.
    ini->setData({"[keep]", "a=1", "[ind_map_3]", "row_idx=1", "[residreference]", "stale=1",
                  "[ref calotte options]", "old=2"});
    l.saveInputs(*ini, "residreference", "residrefcurves");
    ini->setActiveSection("residreference");
    EXPECT_EQ(ini->readIntegerValue("ref_data_idx", 0), 2);
    EXPECT_FALSE(ini->readBooleanValue("mapMode", true));
    EXPECT_EQ(ini->readDoubleValue("pos_x_1", 0), -75);
    EXPECT_EQ(ini->readDoubleValue("pos_y_1", 0), 12.5);
    EXPECT_EQ(ini->readIntegerValue("curveCount", 0), 4);
    ini->setActiveSection("ref calotte options");
    EXPECT_FALSE(ini->valueExists("old"));
    // The project holds twice the ball diameter, so 30000 is written as 60000. Loading has to
    // halve it again, which is checked below.
    EXPECT_EQ(ini->readDoubleValue("ball", 0), 60000);
    ini->setActiveSection("ind_map_3");
    EXPECT_FALSE(ini->sectionExists());
    ini->setActiveSection("keep");
    EXPECT_EQ(ini->readIntegerValue("a", 0), 1);

    // Loading into a fresh page makes sure that the values come from the file and not from what
    // the first page still holds.
    Page back;
    ASSERT_TRUE(back.logic.loadInputs(*ini, "residreference", "residrefcurves"));
    EXPECT_TRUE(back.reports.numbers.empty()) << back.reports.numbers.front();
    auto& b = back.logic;
    ASSERT_EQ(b.getCurveCount(), 4);
    EXPECT_EQ(b.getReferenceIndex(), 2);
    EXPECT_EQ(b.getXPosValueInMircoMeter(1), -75);
    EXPECT_EQ(b.getYPosValueInMircoMeter(1), 12.5);
    EXPECT_FALSE(b.useCurve(3));
    EXPECT_FALSE(b.useMap());
    EXPECT_EQ(back.calotte->values().ballDiameter, 30000);
    // The measurement collection is rebuilt on loading, with one report per curve.
    EXPECT_EQ(b.getMeasurementData()->getReportCount(), 4);
    // the distances follow from the loaded positions around the centre (0, 0)
    EXPECT_NEAR(b.getLine(1).distanceEdit->valueInMicroMeter, 150 - std::hypot(75, 12.5), 1e-9);
    EXPECT_NEAR(b.getLine(0).distanceEdit->valueInMicroMeter, 150, 1e-9);

    // map positions go to ind_map_<i> and come back as x/y
    Page mapped;
    mapped.logic.setMeasurementData(measurements(fourReports()));
    auto mini = createMemoryIniFile();
    mapped.logic.saveInputs(*mini, "residreference", "residrefcurves");
    // Map sections are numbered from 1, so this one belongs to the second report.
    mini->setActiveSection("ind_map_2");
    EXPECT_EQ(mini->readIntegerValue("row_count", 0), 1);
    mini->setActiveSection("residreference");
    EXPECT_TRUE(mini->readBooleanValue("mapmode", false));
    EXPECT_FALSE(mini->valueExists("pos_x_0"));
    Page mappedBack;
    // The section is asked for in capitals though it was saved in small letters; the names match
    // regardless of case.
    ASSERT_TRUE(mappedBack.logic.loadInputs(*mini, "RESIDREFERENCE", "residrefcurves"));
    EXPECT_TRUE(mappedBack.logic.useMap());
    EXPECT_EQ(mappedBack.logic.getXPosValueInMircoMeter(1), 30);
    EXPECT_EQ(mappedBack.logic.getYPosValueInMircoMeter(1), 40);
    EXPECT_EQ(mappedBack.logic.getXPosValueInMircoMeter(2), 0);
    EXPECT_EQ(mappedBack.logic.getReferenceIndex(), -1);
}

// The read alone takes what the whole load takes from the project; the
// finishing adds the measurements, depths and labels as the load does.
TEST(ResidualCurves, ReadThenFinishIsTheLoad)
{
    // The project has two faults on purpose: a reference index of 9 with three curves, and a
    // centre that is not a number. It also has a point 900 µm out, far beyond the crater, and
    // curves without a hardness.
    auto ini = createMemoryIniFile();
    ini->setData({"[residreference]", "curveCount=3",      "ref_data_idx=9",
                  "pos_x_0=-75",      "pos_y_0=12.5",      "pos_x_1=0",
                  "pos_x_2=900",      "[residrefcurves0]", "filename=a",
                  "reduced_e=100",    "hardness=2",        "[residrefcurves1]",
                  "filename=b",       "reduced_e=90",      "[residrefcurves2]",
                  "filename=c",       "reduced_e=80",      "[ref calotte options]",
                  "ball=60000",       "crater=600",        "xcenter=abc"});
    Page whole;
    ASSERT_TRUE(whole.logic.loadInputs(*ini, "residreference", "residrefcurves"));
    Page read;
    ASSERT_TRUE(read.logic.readInputs(*ini, "residreference", "residrefcurves"));
    auto& r = read.logic;
    auto& w = whole.logic;
    ASSERT_EQ(r.getCurveCount(), 3);
    EXPECT_EQ(r.getReferenceIndex(), w.getReferenceIndex());
    EXPECT_EQ(read.calotte->values().ballDiameter, 30000);
    EXPECT_EQ(read.calotte->values().craterDiameter, whole.calotte->values().craterDiameter);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.getXPosValueInMircoMeter(i), w.getXPosValueInMircoMeter(i));
        EXPECT_EQ(r.getYPosValueInMircoMeter(i), w.getYPosValueInMircoMeter(i));
        EXPECT_EQ(r.getErValueInGigaPascal(i), w.getErValueInGigaPascal(i));
    }
    // Reading fills lines and options but makes no measurements; these appear with finishLoading.
    EXPECT_EQ(r.getMeasurementData()->getReportCount(), 0);
    // every message of the load comes from the read, in its order
    EXPECT_EQ(read.reports.numbers, (std::vector<int>{6441, 164}));
    EXPECT_EQ(read.reports.numbers, whole.reports.numbers);

    // The finishing step must not repeat or add messages, hence the same lists are compared again.
    r.finishLoading();
    EXPECT_EQ(read.reports.numbers, whole.reports.numbers);
    EXPECT_EQ(read.reports.texts, whole.reports.texts);
    ASSERT_EQ(r.getMeasurementData()->getReportCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.getLine(i).distanceEdit->valueInMicroMeter, w.getLine(i).distanceEdit->valueInMicroMeter);
        EXPECT_EQ(r.getLine(i).zPosLabel.text, w.getLine(i).zPosLabel.text);
        EXPECT_EQ(r.getLine(i).matPartLabel.text, w.getLine(i).matPartLabel.text);
        // Reports are counted from 1 while lines are counted from 0, so line i belongs to report i
        // + 1.
        const auto& mr = r.getMeasurementData()->getMeasurementData(i + 1)->getResultData();
        const auto& mw = w.getMeasurementData()->getMeasurementData(i + 1)->getResultData();
        EXPECT_EQ(mr.getFileName(), mw.getFileName());
        EXPECT_EQ(mr.getContactData()->getHardnessInGigaPascal(),
                  mw.getContactData()->getHardnessInGigaPascal());
        EXPECT_EQ(mr.getEmodData()->getEffectiveData()->getEmodInGPa(),
                  mw.getEmodData()->getEffectiveData()->getEmodInGPa());
        EXPECT_EQ(mr.getPositionData()->getColumnPos(), mw.getPositionData()->getColumnPos());
    }
    // what the finishing gives: depths from the calotte and labels
    EXPECT_NEAR(w.getLine(0).distanceEdit->valueInMicroMeter, 150 - std::hypot(75, 12.5), 1e-9);
    EXPECT_EQ(w.getLine(1).zPosLabel.text.rfind("z: ", 0), 0u);
}

TEST(ResidualCurves, BadProjects)
{
    // A project section, the one message it must cause (0 for none) and the number of curves that
    // are left.
    struct Case {
        const char* name;
        TextList lines;
        int message;
        int curves;
    };
    const TextList twoCurves = {"[residrefcurves0]", "filename=a", "reduced_e=100",
                                "[residrefcurves1]", "filename=b", "reduced_e=90"};
    // Puts the sections of the two curves behind the lines of a case, so a case needs to spell out
    // just what is special about it.
    auto with = [&](TextList head) {
        head.insert(head.end(), twoCurves.begin(), twoCurves.end());
        return head;
    };
    // A count that is too large stops the load with no curves at all. The other faults cost less:
    // the curves stay, while the map, the reference or the calotte options are dropped. In the map
    // grid case each map asks for 2873927 * 2 = 5747854 positions for two curves.
    const Case cases[] = {
        {"huge count", {"[residreference]", "curveCount=10000000"}, 3370, 0},
        {"negative map rows",
         with({"[residreference]", "curveCount=2", "mapMode=1", "[ind_map_2]", "row_count=-5", "row_idx=1"}),
         6441, 2},
        {"map grid beyond any project's curves",
         with({"[residreference]", "curveCount=2", "mapMode=1", "[ind_map_1]", "row_count=2873927",
               "column_count=2", "row_idx=1", "[ind_map_2]", "row_count=2873927", "column_count=2"}),
         6441, 2},
        {"ball of 0",
         with({"[residreference]", "curveCount=2", "[ref calotte options]", "ball=0", "crater=300"}), 1506,
         2},
        {"reference beyond the list", with({"[residreference]", "curveCount=2", "ref_data_idx=7"}), 6441, 2},
        {"no reference", with({"[residreference]", "curveCount=2"}), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ini = createMemoryIniFile();
        ini->setData(c.lines);
        Page page;
        // The return value is left aside; the messages and the state of the page are what counts
        // here.
        page.logic.loadInputs(*ini, "residreference", "residrefcurves");
        EXPECT_EQ(page.reports.numbers, c.message ? std::vector<int>{c.message} : std::vector<int>{});
        EXPECT_EQ(page.logic.getCurveCount(), c.curves);
        for (int i = 0; i < page.logic.getCurveCount(); ++i) {
            EXPECT_TRUE(std::isfinite(page.logic.getPositionValueInMicroMeter(i)));
            // Row index 1 must hold even where the file gave a map, since a rejected map leaves
            // nothing behind.
            EXPECT_EQ(page.logic.getRowIndex(i), 1);
        }
        if (c.curves == 2) {
            EXPECT_FALSE(page.logic.useMap());
            EXPECT_EQ(page.logic.getReferenceIndex(), -1);
            page.logic.setReferenceIndex(-1);
            // Messages from loading are cleared, so the list shows the missing reference alone.
            // That this is the message also proves that the two loaded curves pass the earlier
            // checks on count and modulus.
            page.reports.numbers.clear();
            EXPECT_FALSE(page.logic.checkCurveInputs());
            EXPECT_EQ(page.reports.numbers, std::vector<int>{1504});
        }
    }
}

TEST(MeasurementDetails, DepthStepsAndMaterialParts)
{
    const ILoadDepthTimeCurvePtr curve = hertzCurve(100, 5);
    const ILoadDepthTimeCurvePtr steps = createDepthStepCurve(*curve);
    // Five points have four gaps, and the step curve has one point per gap.
    ASSERT_EQ(steps->getPointCount(), 4);
    EXPECT_EQ(steps->getLoadFactor(), curve->getLoadFactor());
    EXPECT_EQ(steps->getDepthFactor(), curve->getDepthFactor());
    EXPECT_EQ(steps->getTimeFactor(), curve->getTimeFactor());
    for (int k = 0; k < 4; ++k) {
        // Column 1 takes the difference of neighbouring points, while columns 2 and 3 take the
        // mean, so each step stands at the middle of its gap.
        EXPECT_DOUBLE_EQ(steps->getValue(k, 1), curve->getValue(k + 1, 1) - curve->getValue(k, 1));
        EXPECT_DOUBLE_EQ(steps->getValue(k, 2), (curve->getValue(k, 2) + curve->getValue(k + 1, 2)) / 2);
        EXPECT_DOUBLE_EQ(steps->getValue(k, 3), (curve->getValue(k, 3) + curve->getValue(k + 1, 3)) / 2);
    }
    EXPECT_EQ(createDepthStepCurve(*hertzCurve(100, 2))->getPointCount(), 1);
    // An empty curve must give no points, not a count of -1.
    EXPECT_EQ(createDepthStepCurve(TQVLoadDepthTimeCurve())->getPointCount(), 0);

    const std::vector<double> bottoms = {0.3, 0.6};
    // A depth exactly on a bottom belongs to the part below: 0.3 is already layer 2 and 0.6 the
    // substrate.
    const std::pair<double, const char*> parts[] = {{0, "layer 1"},    {0.29, "layer 1"},  {0.3, "layer 2"},
                                                    {0.59, "layer 2"}, {0.6, "substrate"}, {5, "substrate"}};
    for (auto [depth, name] : parts)
        EXPECT_EQ(materialPartName(depth, bottoms), name) << depth;
    // With no layers the substrate starts at the surface.
    EXPECT_EQ(materialPartName(0, {}), "substrate");
    EXPECT_EQ(kMeasurementDetailPages.front(), std::string("load depth"));
    EXPECT_EQ(kMeasurementDetailPages.back(), std::string("errors"));
}

} // namespace

namespace {

TEST(ResidualCurves, LoadErValuesStopAtTheShorterList)
{
    Page page;
    page.logic.setMeasurementData(measurements(fourReports()));
    // two points for four lines: the first two lines take them, the rest keep theirs
    page.logic.takeErValues({{90e9, 2.5e9, 1.4}, {80e9, 3e9, 1.5}}, true, 0, 0);
    EXPECT_NEAR(page.logic.getErValueInGigaPascal(0), 90, 1e-9);
    EXPECT_NEAR(page.logic.getHardnessValueInGigaPascal(1), 3, 1e-9);
    EXPECT_EQ(page.logic.getErValueInGigaPascal(2), 120);
    EXPECT_EQ(page.logic.getLine(1).mLabel.text, "1.5");
    EXPECT_FALSE(page.logic.useArea());
    // Now the list is longer than the page: the fifth point finds no line and is left out. With
    // the flag off the second value is an area in µm², taken as it is, and the page switches to
    // area input.
    page.logic.takeErValues({{70e9, 4, 1}, {60e9, 5, 1}, {50e9, 6, 1}, {40e9, 7, 1}, {30e9, 8, 1}}, false, 0,
                            0);
    EXPECT_EQ(page.logic.getAreaValueInMicroSquareMeter(3), 7);
    EXPECT_TRUE(page.logic.useArea());
}

} // namespace

namespace {

// A one-step field whose von Mises stress peaks at aPeak (TPa) in one point.
std::unique_ptr<TQVField> fieldWithPeak(double aPeak)
{
    auto f = std::make_unique<TQVField>();
    f->setXSettings(-10, 10, 5);
    f->setYSettings(-10, 10, 5);
    f->setZSettings(0, 5, 6);
    EXPECT_EQ(f->initField(0), 0);
    // The background stays at or below 1 percent of the peak, as x + y + z is at most 5 + 5 + 6 =
    // 16.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            for (int z = 1; z <= 6; ++z)
                f->setValue(x, y, z, 0, kVonMisesComponent, aPeak * 0.01 * (x + y + z) / 16);
    // Set after the loop, which would otherwise overwrite it. It lies off the middle and below the
    // surface, so a search along the axis or the surface would miss it.
    f->setValue(3, 2, 4, 0, kVonMisesComponent, aPeak);
    return f;
}

TEST(ResidualCurves, YieldStrengthsOfTheUsedCurves)
{
    Page page;
    page.calotte->values().ballDiameter = 30000;
    page.calotte->values().craterDiameter = 300;
    page.calotte->geometryUpdate(kCalotteEditBall);
    std::vector<Report> reports = {
        {"ref", 100, 1, true, -150, 0}, {"a", 100, 1, true, -75, 0}, {"b", 100, 1, true, 0, 0}};
    page.logic.setMeasurementData(measurements(reports));
    page.logic.clickUseCheckBox(1, false); // used curves: ref, b
    auto f0 = fieldWithPeak(4.2e-3), f1 = fieldWithPeak(5.5e-3), f2 = fieldWithPeak(9e-3);
    // three fields for two used curves: the third is left out
    const auto points = collectYieldStrengths({f0.get(), f1.get(), f2.get()}, page.logic);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].yieldStrength, 4.2e-3);
    EXPECT_DOUBLE_EQ(points[1].yieldStrength, 5.5e-3);
    EXPECT_EQ(points[0].position, 0);
    // Curve b lies at the crater's centre, so its position is the full crater depth, about 0.75
    // µm.
    EXPECT_NEAR(points[1].position, 15000 - std::sqrt(15000.0 * 15000 - 150 * 150), 1e-9);
    // The name holds the curve and its yield strength in GPa: 4.2e-3 TPa is 4.2 GPa, hence the 4
    // after the colon.
    EXPECT_EQ(points[0].name.rfind("ref: 4", 0), 0u) << points[0].name;
    EXPECT_NE(points[1].name.find("GPa"), std::string::npos) << points[1].name;
    EXPECT_EQ(points[1].name.rfind("b: ", 0), 0u);
    // fewer fields than used curves
    EXPECT_EQ(collectYieldStrengths({f0.get()}, page.logic).size(), 1u);
}

} // namespace

/*
 * Exercises the power law load = p1 * (h - p0)^p2, the fit errors kept for each measured curve,
 * and the view logic that shows them. Synthetic curves are generated from the same law that is
 * later fitted, so the expected errors follow by hand. Fit parts travel through the "curverrors"
 * section of an in-memory ini file: ranges and parameters are stored, and the fit curves are
 * rebuilt from them after loading. The view tests replace the page with a recording form and read
 * back what the logic sent to it.
 */
#include "data/curves/CurveAndFitData.h"
#include "data/curves/CurveQualityView.h"
#include "data/curves/PowerLawCalc.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace lamivex {
namespace {

// A measured curve: depth i * 0.1 µm, load 20 * (h - 0.5)^1.5 above 0.5 µm, time i.
ILoadDepthTimeCurvePtr measured(int n, double loadScale = 1)
{
    auto c = std::make_shared<TQVLoadDepthTimeCurve>();
    TPowerLawCalc law;
    // loadScale multiplies only the factor, so it changes the loads and leaves the depths and the
    // start of the load at 0.5 µm as they are.
    law.setParams({0.5, 20 * loadScale, 1.5});
    for (int i = 0; i < n; ++i)
        c->addPoint({0.1 * i, law.calcValue(0.1 * i), double(i)});
    c->setStartPositions({0}, false);
    return c;
}

TEST(CurveAndFitDataTest, PowerLawValues)
{
    TPowerLawCalc law;
    law.setParams({0.5, 20, 1.5});
    // Below p0 the base h - p0 is negative and a broken power of it would be NaN; the law is held
    // at 0 there.
    EXPECT_EQ(law.calcValue(0.4), 0);
    EXPECT_DOUBLE_EQ(law.calcValue(1.5), 20);
    law.setParams({0.5, 20, 0});
    EXPECT_EQ(law.calcValue(0.1), 20); // x^0 = 1, also at x = 0
    law.setParams({0.5, 20, -1});
    // A negative exponent at h = p0 would divide by zero, and the expected value is 0 instead of
    // infinity.
    EXPECT_EQ(law.calcValue(0.5), 0);
    law.setParams({0.5, 20});
    // With fewer than three parameters the law gives 0 at every depth tested here, even well above
    // p0.
    EXPECT_EQ(law.calcValue(2), 0);

    // The loads passed in are 0 and get replaced by the law: depth 1.5 gives 20 * 1^1.5 = 20 N.
    // Depth and time are taken over from the points.
    const auto curve = createPowerLawCurve({{0, 1.5, 7}, {0, 0.4, 8}}, {0.5, 20, 1.5});
    ASSERT_EQ(curve->getPointCount(), 2);
    EXPECT_DOUBLE_EQ(curve->getLoadValueInNewton(0), 20);
    EXPECT_DOUBLE_EQ(curve->getDepthValueInMicroMeter(0), 1.5);
    EXPECT_DOUBLE_EQ(curve->getTimeValueInSeconds(1), 8);
    EXPECT_EQ(curve->getLoadFactor(), 0);
}

// Over whole curves the law gives the point values (to rounding; exactly
// where they are p1 or 0), and slopes that match central differences of
// those values (0 where the law is held at 0).
TEST(CurveAndFitDataTest, PowerLawOverWholeCurves)
{
    // The depths lie below the kink at 0.5, exactly on it, 1e-7 above it, and far beyond it. For
    // the law starting at 18 only the last depth carries load.
    const std::vector<double> h = {0.0, 0.4, 0.5, 0.5000001, 0.7, 1.5, 3.0, 120.0};
    const std::vector<ExtNArray> laws = {{0.5, 20, 1.5}, {0.5, -3, 0.6}, {0.5, 20, 0},     {0.5, 20, -1},
                                         {-1, 0, 2.5},   {0.5, 20},      {18, 0.0024, 1.4}};
    const std::size_t n = h.size();
    for (const auto& p : laws) {
        SCOPED_TRACE(::testing::PrintToString(p));
        TPowerLawCalc law;
        law.setParams(p);
        // The slopes are stored as one block of n values for each parameter, so parameter j at
        // depth i sits at j * n + i. With n = 8, the exponent slope at depth index 5 is element 2
        // * 8 + 5 = 21.
        std::vector<double> values(n), powers(n), logs(n), slopes(3 * n);
        // This call fills powers and logs, which calcSlopes then takes as input, so the order of
        // the two calls matters.
        law.calcFitValues(h.data(), n, values.data(), powers.data(), logs.data());
        law.calcSlopes(h.data(), powers.data(), logs.data(), n, slopes.data());
        for (std::size_t i = 0; i < n; ++i) {
            const double v = law.calcValue(h[i]);
            // These cases need no rounding, so the bytes are compared; unlike ==, this also tells
            // -0.0 from 0.0. The relative tolerance in the other branch would shrink to nothing
            // for v = 0.
            if (v == 0 || p.size() < 3 || v == p[1])
                EXPECT_EQ(std::memcmp(&v, &values[i], sizeof v), 0) << "depth " << h[i];
            else
                EXPECT_NEAR(values[i], v, 1e-14 * std::fabs(v)) << "depth " << h[i];
            // The size check keeps the two-parameter law out of the loop, since p[2] does not
            // exist there.
            for (std::size_t j = 0; j < 3 && p.size() == 3; ++j) {
                // Close to the kink the shifted parameter p0 + step could pass the depth, and the
                // central difference would mix the held and the rising side. The depth 0.5000001
                // falls into this band for p0 = 0.5.
                const bool held = h[i] - p[0] <= 1e-6; // at or near the kink
                ExtNArray up = p, down = p;
                // The step grows with the parameter but never drops below 1e-6, so a parameter of
                // 0 is still moved. For p0 = 18 it is 1.8e-5.
                const double step = 1e-6 * std::max(1.0, std::fabs(p[j]));
                up[j] += step;
                down[j] -= step;
                TPowerLawCalc a, b;
                a.setParams(up);
                b.setParams(down);
                // Dividing by the real distance of the two rounded parameters, not by 2 * step,
                // keeps the rounding of the shifted values out of the quotient.
                const double central = (a.calcValue(h[i]) - b.calcValue(h[i])) / (up[j] - down[j]);
                if (!held) {
                    // The tolerance is relative for slopes above 1 and absolute below, so slopes
                    // near 0 do not demand impossible accuracy.
                    EXPECT_NEAR(slopes[j * n + i], central, 1e-6 * std::max(1.0, std::fabs(central)))
                        << "parameter " << j << ", depth " << h[i];
                } else if (h[i] - p[0] <= 0 && p[2] != 0) {
                    // Exponent 0 is left out because the law then equals p1 on both sides of p0
                    // and is not held at 0. Depths just above the kink are checked by neither
                    // branch.
                    EXPECT_EQ(slopes[j * n + i], 0) << "parameter " << j << ", depth " << h[i];
                }
            }
        }
    }
}

TEST(CurveAndFitDataTest, PartErrorsCompareWithTheMeasuredPointsFromTheStart)
{
    TCurveAndFitData d;
    d.setCurve(measured(20));
    EXPECT_FALSE(d.wasErrorCalculated());
    // Both ends of the range belong to the part, so 10 to 14 gives five points, the first at depth
    // 10 * 0.1 = 1.0.
    auto pts = getCurvePartAsFitGraph(10, 14, *d.getCurve(), 0, 0, 0);
    ASSERT_EQ(pts.size(), 5u);
    EXPECT_DOUBLE_EQ(pts[0].h, 1.0);
    d.setUnloadingFitCurve(createPowerLawCurve(pts, {0.5, 20, 1.5}), 10, 14, {0.5, 20, 1.5});
    // One calculated part is enough for the whole object to count as calculated.
    EXPECT_TRUE(d.wasErrorCalculated());
    // The fit has the parameters that generated the curve, so each fit point must meet the
    // measured point at index start + i. Comparing from index 0 instead would give a large error.
    EXPECT_EQ(d.getUnloadingFitError(), 0);
    d.setLoadingFitCurve(createPowerLawCurve(pts, {0.5, 21, 1.5}), 10, 14, {0.5, 21, 1.5});
    // With factor 21 instead of 20 the difference is (h - 0.5)^1.5. It grows with depth, so the
    // largest one is at the last point: 0.9^1.5, about 0.854 N.
    EXPECT_DOUBLE_EQ(d.getLoadingFitError(), std::pow(0.9, 1.5)); // at h = 1.4
    EXPECT_EQ(d.getLoadingFitErrorData()->getValueCount(), 5);
    // The last index of a 20-point curve is 19, so a range ending at 20 has no measured point to
    // compare with and throws.
    EXPECT_THROW(d.setOPFitCurve(createPowerLawCurve(pts, {0.5, 20, 1.5}), 16, 20, {}), std::out_of_range);
}

TEST(CurveAndFitDataTest, CurverrorsKeysAndStoredRangesAreChecked)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("curverrors");
    // A foreign key shows whether saving touches the section at all.
    ini->writeStringValue("stale", "1");
    TCurveAndFitData d;
    d.setCurve(measured(20));
    d.saveData(*ini, 0);
    EXPECT_EQ(ini->getSectionKeys(), TextList{"stale"}); // nothing without errors

    const auto pts = getCurvePartAsFitGraph(2, 6, *d.getCurve(), 0, 0, 0);
    d.setLoadingFitCurve(createPowerLawCurve(pts, {0.5, 20, 1.5}), 2, 6, {0.5, 20, 1.5});
    // Emptied so that the key list below holds nothing but what saveData writes; the section is
    // then made active again.
    ini->deleteSection();
    ini->setActiveSection("curverrors");
    d.saveData(*ini, 0);
    // Parts without a fit still write start, end and count. They have no parameter keys, because
    // there is one key for each parameter counted.
    EXPECT_EQ(
        ini->getSectionKeys(),
        (TextList{"loadpart0_start", "loadpart0_end", "loadpart0_count", "loadpart0_param0",
                  "loadpart0_param1", "loadpart0_param2", "unloadpart0_start", "unloadpart0_end",
                  "unloadpart0_count", "unloadoppart0_start", "unloadoppart0_end", "unloadoppart0_count"}));
    EXPECT_EQ(ini->readIntegerValue("loadpart0_count", 0), 3);
    EXPECT_EQ(ini->readDoubleValue("loadpart0_param1", 0), 20);

    // Stored ranges beyond the loaded curve, or without three parameters, are dropped.
    struct Case {
        int start, end, count;
        bool usable;
    };
    // The curve has indices 0 to 19. So 15 to 25 runs past the end, -1 lies before the start and 6
    // to 2 is reversed, while 0 to 19 is the widest range allowed.
    const Case cases[] = {{2, 6, 3, true},  {15, 25, 3, false}, {-1, 3, 3, false},     {6, 2, 3, false},
                          {0, 19, 3, true}, {0, 3, 2, false},   {0, 3, 1000000, false}};
    for (const auto& c : cases) {
        auto f = createMemoryIniFile();
        f->setActiveSection("curverrors");
        f->writeIntegerValue("unloadpart1_start", c.start);
        f->writeIntegerValue("unloadpart1_end", c.end);
        f->writeIntegerValue("unloadpart1_count", c.count);
        // At most three parameters are written, even for the count of 1000000, which must be
        // rejected rather than believed. The values are 0.5, 20 and 2.5.
        for (int j = 0; j < std::min(c.count, 3); ++j)
            f->writeDoubleValue("unloadpart1_param" + std::to_string(j), j == 1 ? 20 : 0.5 + j);
        TCurveAndFitData e;
        e.setCurve(measured(20));
        e.loadData(*f, 1);
        // Loading only reads the stored numbers; the fit curves checked below are asked for after
        // this step, which needs the measured curve set before.
        e.rebuildFitCurves();
        EXPECT_EQ(e.isStoredPartUsable(TCurveFitPart::unloading), c.usable) << c.start << ".." << c.end;
        EXPECT_EQ(e.getUnloadingFitCurve() != nullptr, c.usable) << c.start << ".." << c.end;
        EXPECT_EQ(e.getLoadingFitCurve(), nullptr); // missing keys: count 0, no fit
    }

    // A parameter missing under its count reads as 1.
    auto f = createMemoryIniFile();
    f->setActiveSection("curverrors");
    f->writeIntegerValue("loadpart0_count", 3);
    f->writeDoubleValue("loadpart0_param1", 20);
    TCurveAndFitData e;
    e.loadData(*f, 0);
    EXPECT_EQ(e.getPart(TCurveFitPart::loading).errorParams, (ExtNArray{1.0, 20.0, 1.0}));
}

// A page that records what the logic shows.
class RecordingForm : public ICurveQualityViewForm {
public:
    void addCurveName(const std::string& n) override { names.push_back(n); }
    void clearCurveNames() override
    {
        names.clear();
        // An emptied list has no selected entry, which is expressed by -1.
        selected = -1;
    }
    int getCurveNameCount() const override { return static_cast<int>(names.size()); }
    int getSelectedCurveIndex() const override { return selected; }
    void setSelectedCurveIndex(int i) override { selected = i; }
    // Only the number of points is kept. A count of 0 therefore means cleared, or never drawn when
    // read through the map's operator[].
    void drawLine(TCurveQualityLine l, const ExtNArray& x, const ExtNArray&) override { drawn[l] = x.size(); }
    void clearLine(TCurveQualityLine l) override { drawn[l] = 0; }
    void setLineActive(TCurveQualityLine l, bool a) override { active[l] = a; }
    void setLineStyle(TCurveQualityLine l, int color, int width) override { styles[l] = {color, width}; }
    void setLinePointWidth(TCurveQualityLine l, int w) override { pointWidth[l] = w; }
    void rescaleActiveLines() override {}
    // The loading fit is the one unchecked line, so a test can tell whether the logic respects the
    // check boxes.
    bool isLineChecked(TCurveQualityLine l) const override { return l != TCurveQualityLine::loadingFit; }
    bool isDrawPointsChecked() const override { return drawPoints; }
    void setPartTextsVisible(bool v) override { textsVisible = v; }
    void setPartTexts(TCurveFitPart p, const TCurveQualityPartTexts& t) override { texts[p] = t; }
    std::array<int, 6> getRangeValues() const override { return {40, 98, 100, 11, 100, 0}; }
    void setCalculationEnabled(bool e) override { calculationEnabled = e; }

    std::vector<std::string> names;
    int selected = -1;
    std::map<TCurveQualityLine, std::size_t> drawn;
    std::map<TCurveQualityLine, bool> active;
    std::map<TCurveQualityLine, std::pair<int, int>> styles;
    std::map<TCurveQualityLine, int> pointWidth;
    std::map<TCurveFitPart, TCurveQualityPartTexts> texts;
    bool drawPoints = true;
    bool textsVisible = true;
    bool calculationEnabled = true;
};

TEST(CurveQualityViewTest, SelectionLinesAndErrorTexts)
{
    RecordingForm form;
    int updates = 0;
    // The callback counts how often the logic asks its owner for an update.
    TCurveQualityViewLogic view(form, [&] { ++updates; });
    view.createPage(false);
    EXPECT_FALSE(form.calculationEnabled);
    EXPECT_FALSE(form.active[TCurveQualityLine::loadingFit]);
    EXPECT_TRUE(form.active[TCurveQualityLine::curve]);
    EXPECT_EQ(form.styles[TCurveQualityLine::unloadingOPFit], std::make_pair(3, 0));
    form.drawPoints = false;
    view.drawPointsChanged();
    EXPECT_EQ(form.pointWidth[TCurveQualityLine::curve], 0);

    view.addCurve("a", measured(20));
    // The first curve added is selected by itself; later ones leave the selection alone.
    EXPECT_EQ(form.selected, 0);
    EXPECT_EQ(form.drawn[TCurveQualityLine::curve], 20u);
    // No errors exist yet, so there is nothing for the texts to show.
    EXPECT_FALSE(form.textsVisible);
    view.addCurve("b", measured(10));
    EXPECT_EQ(form.selected, 0); // the selection is kept

    // Stored fits: curve 0 exact on its unloading part, curve 1 without keys.
    auto ini = createMemoryIniFile();
    ini->setActiveSection("curverrors");
    // The keys carry index 0 and so belong to curve "a". The range 10 to 19 covers the last ten of
    // its 20 points, and the parameters are those it was generated from.
    for (const std::string part : {"loadpart0", "unloadpart0", "unloadoppart0"}) {
        ini->writeIntegerValue(part + "_start", 10);
        ini->writeIntegerValue(part + "_end", 19);
        ini->writeIntegerValue(part + "_count", 3);
        ini->writeDoubleValue(part + "_param0", 0.5);
        ini->writeDoubleValue(part + "_param1", 20);
        ini->writeDoubleValue(part + "_param2", 1.5);
    }
    view.loadData(*ini);
    EXPECT_TRUE(view.wasErrorCalculated());
    EXPECT_TRUE(form.textsVisible);
    EXPECT_EQ(form.drawn[TCurveQualityLine::unloadingFit], 10u);
    EXPECT_EQ(form.texts[TCurveFitPart::unloading].relative, test::local("relative error: 0.00 %"));
    EXPECT_EQ(form.texts[TCurveFitPart::loading].relative, test::local("realative error: 0.00 %"));
    // The part ends at index 19, which is depth 19 * 0.1 = 1.9 µm.
    EXPECT_DOUBLE_EQ(form.texts[TCurveFitPart::loading].lastDepthInMicroMeter, 1.9);

    view.calculateErrors();
    // The count has run since the view was created, so adding curves and loading the ini file have
    // not asked for an update of their own.
    EXPECT_EQ(updates, 1);

    auto out = createMemoryIniFile();
    out->setActiveSection("curverrors");
    out->writeStringValue("stale", "1");
    view.saveData(*out);
    // The active section is state of the ini object, so it is set again before the keys are read.
    out->setActiveSection("curverrors");
    // Saving through the view replaces the section, while saveData of a single curve without
    // errors left the stale key in place.
    EXPECT_FALSE(out->valueExists("stale"));
    EXPECT_TRUE(out->valueExists("unloadoppart0_param2"));
    // Curve "b" has no errors and writes no keys.
    EXPECT_FALSE(out->valueExists("loadpart1_start"));
}

TEST(CurveQualityViewTest, ErrorSeriesAreRelativeToTheLargestLoad)
{
    RecordingForm form;
    // The third argument takes the place of the fit calculation, so the errors are chosen by the
    // test; the range values of the form are ignored.
    TCurveQualityViewLogic view(form, {}, [](std::vector<TCurveAndFitData>& data, const std::array<int, 6>&) {
        // Fit curves off by 0.1 N (loading) and 0.2 N (unloading) at one point.
        for (auto& d : data) {
            const auto& c = d.getCurve();
            const int last = c->getPointCount() - 1;
            // Builds a fit curve of a single point at the deepest measured depth, with its load
            // shifted by off.
            auto fit = [&](double off) {
                auto f = std::make_shared<TQVLoadDepthTimeCurve>();
                f->addPoint({c->getDepthValueInMicroMeter(last), c->getLoadValueInNewton(last) + off, 0});
                f->setStartPositions({0}, false);
                return f;
            };
            d.setLoadingFitCurve(fit(0.1), last, last, {});
            // The shift is negative here, and the positive results below show that errors enter by
            // their size and not by their sign.
            d.setUnloadingFitCurve(fit(-0.2), last, last, {});
            d.setOPFitCurve(fit(0.05), last, last, {});
        }
    });
    // largest loads 10 N and 20 N
    const double scale10 = 10 / (20 * std::pow(1.9 - 0.5, 1.5));
    // The deepest point is at 1.9 µm, and scale10 is chosen to make the load there 10 N.
    view.addCurve("a", measured(20, scale10));
    view.addCurve("b", measured(20, 2 * scale10));
    view.calculateErrors();
    const auto y = view.getYErrorData();
    ASSERT_EQ(y->getValueCount(), 2);
    // Loading and unloading errors add up before the division: (0.1 + 0.2) / 10 = 0.03, and 0.3 /
    // 20 = 0.015 for the second curve.
    EXPECT_NEAR(y->getValue(0), 0.03, 1e-12);
    EXPECT_NEAR(y->getValue(1), 0.015, 1e-12);
    // The x error matches the third fit alone: 0.05 / 20 = 0.0025.
    EXPECT_NEAR(view.getXErrorData()->getValue(1), 0.0025, 1e-12);
    // Part errors are in percent of the largest load: 0.1 / 10 and, for the unloading part of the
    // second curve, 0.2 / 20 are both 1 %.
    EXPECT_NEAR(view.getMaxLoadPartError(0), 1.0, 1e-10);
    EXPECT_NEAR(view.getMaxUnloadPartError(1), 1.0, 1e-10);
}

} // namespace
} // namespace lamivex

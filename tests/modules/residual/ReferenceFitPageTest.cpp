/*
 * Checks the page logic that collects one stress field per curve and turns the fields into yield
 * strengths, their statistics and stress inputs. Fields are added one by one from a single current
 * field that is overwritten in between, then afterLoad joins them with the used curves of the
 * curves page. The last test leaves the fields out and follows a fit value through the option's
 * factors into the six stress edits.
 */
#include "modules/residual/ReferenceFitPage.h"

#include "data/fields/QVField.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualCurvesLogic.h"
#include "modules/residual/ResidualSeriesCurves.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lamivex;

namespace {

// Three curves named ref, s1 and s2 at x = 0, 1 and 2 µm.
struct Curves {
    TCurvesPageResidualStressReferenceLogic logic;
    Curves() { test::fillSeriesCurves(logic, {"ref", "s1", "s2"}, 20); }
};

// The program's one current field, given a new von Mises peak (TPa) per curve.
void setPeak(TQVField& aField, double aPeak)
{
    // The factor x * y * z / 27 reaches 1 just at the corner (3, 3, 3), so the maximum of the
    // field is exactly aPeak and sits at a known point.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            for (int z = 1; z <= 3; ++z)
                aField.setValue(x, y, z, 0, kVonMisesComponent, aPeak * (x * y * z) / 27.0);
}

TEST(ReferenceFitPage, EveryFieldIsACopyAndGivesItsYieldStrength)
{
    TQVField current;
    current.setXSettings(-1, 1, 3);
    current.setYSettings(-1, 1, 3);
    current.setZSettings(0, 1, 3);
    ASSERT_EQ(current.initField(0), 0);
    TResidualStressReferenceFitPageLogic page;
    int changes = 0;
    page.onFieldsChanged = [&] { ++changes; };
    const double peaks[] = {4e-3, 6e-3, 11e-3};
    setPeak(current, peaks[1]);
    // The sample is added before the reference on purpose: the order by which the page lists the
    // fields must come from the reference flag, not from the order of the calls.
    page.addActualFieldForResidualStressFit("s1", false, current);
    setPeak(current, peaks[0]);
    page.addActualFieldForResidualStressFit("ref", true, current);
    setPeak(current, peaks[2]);
    page.addActualFieldForResidualStressFit("s2", false, current);
    // Overwriting the current field after the last call shows up a page that kept a pointer to it:
    // the values read below would then come from 99 instead of the three peaks.
    setPeak(current, 99);
    ASSERT_EQ(page.fieldCount(), 3);
    EXPECT_EQ(changes, 3);
    // the reference first, each field its own values
    EXPECT_TRUE(page.fieldAt(0).reference);
    EXPECT_EQ(page.fieldAt(0).name, "ref");
    EXPECT_EQ(page.fieldAt(2).name, "s2");
    for (int i = 0; i < 3; ++i) {
        IQVField& f = *page.fieldAt(i).field;
        EXPECT_NE(&f, &current);
        EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(3, 3, 3, 0, kVonMisesComponent), peaks[i]) << i;
    }

    Curves curves;
    ASSERT_EQ(curves.logic.getUsedCurveCount(), 3);
    std::vector<int> asked;
    // The callback is asked for the samples alone, with their used indices 1 and 2; the reference
    // at 0 is skipped. It returns 2 and then 4, and the last answer stays as the fit value.
    page.afterLoad(curves.logic, [&](int i) {
        asked.push_back(i);
        return 2.0 * i;
    });
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(page.lastFitValue(), 4);
    ASSERT_EQ(page.yieldPoints().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(page.yieldPoints()[static_cast<std::size_t>(i)].yieldStrength, peaks[i]);
        EXPECT_DOUBLE_EQ(page.yieldPoints()[static_cast<std::size_t>(i)].position,
                         curves.logic.getUsedPositionValueInMicroMeter(i));
    }
    // rfind with start 0 can match just at the beginning, so this tests for a prefix. The rest of
    // the name is left open.
    EXPECT_EQ(page.pointNames()[0].rfind("ref: ", 0), 0u);
    // statistics in GPa over the three yield strengths
    EXPECT_NEAR(page.yieldStatistics().getAverageValue(), 7, 1e-9);
    // One point of the Gauss curve belongs to each yield strength. The mean above is (4 + 6 + 11)
    // / 3 = 7, after the step from TPa to GPa.
    EXPECT_EQ(page.yieldStatistics().gaussCurve().size(), 3u);

    page.clearFields();
    EXPECT_EQ(page.fieldCount(), 0);
    EXPECT_TRUE(page.yieldPoints().empty());
    // With no fields left, afterLoad has to give a mean of 0 and an empty curve rather than divide
    // by a count of zero.
    page.afterLoad(curves.logic);
    EXPECT_EQ(page.yieldStatistics().getAverageValue(), 0);
    EXPECT_TRUE(page.yieldStatistics().gaussCurve().empty());
}

TEST(ReferenceFitPage, FieldsMeetTheirOwnUsedCurves)
{
    // the reference at used index 2, the samples at 0 and 1
    TQVField current;
    current.setXSettings(-1, 1, 3);
    current.setYSettings(-1, 1, 3);
    current.setZSettings(0, 1, 3);
    ASSERT_EQ(current.initField(0), 0);
    TResidualStressReferenceFitPageLogic page;
    setPeak(current, 9e-3);
    // The last argument ties a field to its used curve. The fields arrive in the order 2, 0, 1,
    // and the yield points must still come out by curve: 3e-3, 5e-3, 9e-3.
    page.addActualFieldForResidualStressFit("s2", true, current, 2);
    setPeak(current, 3e-3);
    page.addActualFieldForResidualStressFit("ref", false, current, 0);
    setPeak(current, 5e-3);
    page.addActualFieldForResidualStressFit("s1", false, current, 1);
    Curves curves;
    page.afterLoad(curves.logic);
    ASSERT_EQ(page.yieldPoints().size(), 3u);
    const double expected[] = {3e-3, 5e-3, 9e-3};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(page.yieldPoints()[i].yieldStrength, expected[i]) << i;
    EXPECT_EQ(page.pointNames()[2].rfind("s2: ", 0), 0u) << page.pointNames()[2];
}

TEST(ReferenceFitPage, OptionsIntoTheStressEdits)
{
    struct Case {
        int option;
        double value;
        std::array<double, 6> gpa;
    };
    const Case cases[] = {
        {0, 3, {3, 3, 0, 0, 0, 0}},
        {1, 3, {0, 0, 0, 3, 0, 0}},
        {2, 2, {1.2, 1.2, 0, 0.8, 0, 0}},
    };
    // Each option spreads the value by its percentages: option 2 has 60, 60 and 40, so a value of
    // 2 becomes 1.2, 1.2 and 0.8.
    for (const Case& c : cases) {
        TResidualStressReferenceFitPageLogic page;
        page.referenceFitChanged(c.option);
        EXPECT_FALSE(page.settings().factorsEditable());
        page.setCheckedStressValues(c.value);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(page.stressEdits()[i], c.gpa[i], 1e-12) << c.option << " " << i;
        EXPECT_EQ(page.lastFitValue(), c.value);
    }
    // "customer defined" keeps the factors of the option before
    TResidualStressReferenceFitPageLogic page;
    page.referenceFitChanged(2);
    page.referenceFitChanged(3);
    // Option 3 brings no factors of its own, so the 40 percent of option 2 for the fourth
    // component is still there.
    EXPECT_EQ(page.settings().getFactors()[3], 40);
    EXPECT_TRUE(page.isStressValueAllowed(1e6));
    EXPECT_FALSE(page.withCalculationWindow());
}

} // namespace

/*
 * Checks the two ways inputs travel between calculation pages. In the first, a page saves to the
 * program-wide project and another loads from it, which also sets the force scale factor. In the
 * second, copyInputs takes the values straight from another page. Both tests also feed in data
 * that must be refused and check that the receiving page keeps its old values.
 */
#include "pages/calculation/CalcPage.h"

#include "CalculationTestSupport.h"
#include "core/base/NumberText.h"
#include "persistence/QVProject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lamivex;
using lamivex::test::RecordErrors;

namespace {

// A program-wide project for the length of one test.
struct ActualProject {
    // The project control is global, so the destructor clears it again and later tests do not see
    // this project. Declare this object before the pages so that it is destroyed after them.
    ActualProject() { setProjectControl(std::make_shared<TProjectControl>(3, nullptr)); }
    ~ActualProject() { setProjectControl(nullptr); }
    TQVProject& project() { return *getActualProject(); }
};

// Stands in for a saving page: fills a data object, gives it to the project and lets aPage load
// it. An ActualProject must be alive, as the project pointer is used unchecked.
void handOver(TCalcPage& aPage, double aNormalForce, bool aWithoutNewtonExp)
{
    auto data = std::make_shared<TCalcPageData>("calculation");
    data->setRegionInputs({-4, 4, -4, 4, 0, 6, 21, 21, 11});
    data->setNormalForceValue(aNormalForce);
    data->setNormalForceUnit(1);
    data->setWithoutNewtonExp(aWithoutNewtonExp);
    data->setWasCalculated(true);
    // Called once the values are in place. The test below hands over an object without this call,
    // and loading that one leaves the page unchanged.
    data->setData();
    getActualProject()->setCalcPageInputs(data);
    aPage.loadDataFromProject();
}

} // namespace

// The project-data route: what one page hands to the project another takes
// back, with the force scale factor the data's switch asks for.
TEST(CalcPage, ProjectDataRouteTakesTheProjectsInputsAndScaling)
{
    ActualProject actual;
    TCalcPage source;
    source.inputs().forces[fiNormal] = {"2", 2};
    // Tilting is given as 50 percent of the normal force: "2" with unit index 2 is 0.002 N, so
    // 0.001 N is expected on the other side.
    source.inputs().ratios[fiTilting] = {50, 0, true};
    source.inputs().beta = 30;
    source.inputs().fieldType = 4;
    source.inputs().regionLogic().setValuesInMicroMeter({-10, 10, -10, 10, 0, 30, 41, 41, 31});
    source.saveData2Project();
    TCalcPage page;
    page.loadDataFromProject();
    EXPECT_DOUBLE_EQ(page.inputs().getNormalForceValueInNewton(), 0.002);
    EXPECT_DOUBLE_EQ(page.inputs().getTiltingValueInNewton(), 0.001);
    EXPECT_EQ(page.inputs().beta, 30);
    EXPECT_EQ(page.inputs().fieldType, 4);
    EXPECT_EQ(page.getOrigResolution(), (std::vector<int>{41, 41, 31}));
    EXPECT_DOUBLE_EQ(page.saveContext().forceScaleFactor, 1);

    const struct {
        double force;
        bool withoutNewtonExp;
        // With the switch off, the factor is the power of ten that brings the force between 1 and
        // 10: 0.004 * 1000 is 4 and 250 * 0.01 is 2.5. Zero has no such power and gets 1, as does
        // any row with the switch on.
        double factor;
    } cases[] = {{0.004, false, 1000}, {250, false, 0.01}, {0, false, 1}, {0.004, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        TCalcPage scaled;
        handOver(scaled, c.force, c.withoutNewtonExp);
        EXPECT_DOUBLE_EQ(scaled.saveContext().forceScaleFactor, c.factor);
        EXPECT_TRUE(scaled.logic().wasAllreadyCalculated());
        EXPECT_EQ(scaled.getOrigResolution(), (std::vector<int>{21, 21, 11}));
    }

    // Data the project never got, or a region too large, changes nothing.
    TCalcPage untouched;
    untouched.inputs().forces[fiNormal] = {"7", 1};
    actual.project().setCalcPageInputs(std::make_shared<TCalcPageData>("calculation"));
    untouched.loadDataFromProject();
    EXPECT_EQ(untouched.inputs().forces[fiNormal].text, "7");
    auto huge = std::make_shared<TCalcPageData>("calculation");
    huge->setRegionInputs({-1, 1, -1, 1, 0, 1, 2000000000, 2, 2});
    huge->setData();
    actual.project().setCalcPageInputs(huge);
    // Subscribed just before the load, so the list holds only what this load reports. The
    // oversized region arrives as message 609 and not as an exception.
    RecordErrors errors;
    untouched.loadDataFromProject();
    EXPECT_EQ(errors.numbers, std::vector<int>{609});
    EXPECT_EQ(untouched.inputs().forces[fiNormal].text, "7");
}

TEST(CalcPage, CopyInputsTakesEffectiveTiltingLoadAndEditValues)
{
    TCalcPage source;
    source.inputs().forces[fiNormal] = {"2", 1};
    source.inputs().forces[fiLateralX] = {"300", 2};
    source.inputs().ratios[fiTilting] = {50, 0, true};
    source.inputs().beta = 45;
    source.inputs().useStandard = false;
    source.inputs().fieldType = 2;
    source.inputs().regionLogic().setValuesInMicroMeter({-3, 3, -2, 2, 0, 4, 31, 21, 11});
    source.inputs().region.setLengthComboIndexAndSelect(1); // shown in mm
    TCalcPage page;
    page.copyInputs(source);
    TCalcPageInputs& in = page.inputs();
    EXPECT_DOUBLE_EQ(in.getTiltingValueInNewton(), 1);
    // The copy holds the resulting force and not the ratio: 50 percent of 2 N is stored as 1 in
    // unit index 1.
    EXPECT_EQ(in.forces[fiTilting].unitIndex, 1);
    EXPECT_DOUBLE_EQ(in.getLateralXValueInNewton(), 0.3);
    EXPECT_DOUBLE_EQ(in.getNormalForceValueInNewton(), 2);
    EXPECT_EQ(in.beta, 45);
    EXPECT_FALSE(in.useStandard);
    EXPECT_EQ(in.fieldType, 2);
    // Compared in micrometres, so the source's switch to mm must not shift the range: x1 is still
    // -3.
    const TRegionInputs r = in.regionLogic().getValuesInMicroMeter();
    EXPECT_DOUBLE_EQ(r.x1, -3);
    EXPECT_DOUBLE_EQ(r.z2, 4);
    EXPECT_EQ(page.getOrigResolution(), (std::vector<int>{31, 21, 11}));

    // A source force that is no number copies nothing.
    source.inputs().forces[fiRotating] = {"abc", 1};
    TCalcPage other;
    EXPECT_THROW(other.copyInputs(source), ConvertError);
    // The source's beta is 45, so 0 shows that the bad force stopped the copy before beta was
    // written.
    EXPECT_EQ(other.inputs().beta, 0);
}

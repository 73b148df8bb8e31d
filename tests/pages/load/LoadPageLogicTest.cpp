/*
 * Checks TLoadPageLogic without widgets: a recording form holds the input state and lists the
 * calls it gets, and RecordErrors collects the message numbers. initVariablesAndClasses comes
 * first in most tests, since it creates the select boxes that the environment allows; then the
 * stored box indexes and the other inputs are read from an ini section. The tests follow the data
 * from section to form state and back, with special weight on keys of older projects and on
 * unusable values. The rest covers conversions between contact values, moduli, viscous terms, view
 * switches and friction.
 */
#include "pages/load/LoadPageLogic.h"

#include "LoadPageTestSupport.h"
#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace lamivex {
namespace {

using test::RecordErrors;
using test::RecordingForm;
using test::sectionIni;

// Stands for a click by the user: several methods act differently for a null sender, so the tests
// need one that is not null.
const int kSender = 1;
const TSender sender = &kSender;

struct LoadPage : ::testing::Test {
    RecordingForm form;
    // The logic takes the form in its constructor, so form has to stay declared above it.
    TLoadPageLogic logic{form, std::make_shared<TLoadPageModuleLogic>()};
    RecordErrors errors;

    void init(const TLoadPageEnvironment& aEnv = {})
    {
        logic.initVariablesAndClasses(aEnv);
        // Creating the boxes already makes calls on the form. They are dropped here, so a test
        // sees its own calls alone.
        form.calls.clear();
    }
    // Edit texts carry the separator of the running program; reading either one keeps the numeric
    // checks independent of it.
    double number(const std::string& aText) { return strToFloatAnySeparator(aText); }
};

TEST_F(LoadPage, QueriesBeforeInit)
{
    // Before the boxes exist isImpact answers true while the other method queries answer false.
    // Code that asks this early must not take the answer for a choice of the user.
    EXPECT_TRUE(logic.isImpact());
    EXPECT_FALSE(logic.isFitCurve());
    EXPECT_FALSE(logic.isSphere());
    EXPECT_FALSE(logic.isSingleRoughness());
    EXPECT_FALSE(logic.isDefineIndenter());
    EXPECT_FALSE(logic.isDropletImpact());
    EXPECT_FALSE(logic.isTimeDependingForce());
    EXPECT_TRUE(logic.isActualMultiParaboloidIndex(11));
    EXPECT_FALSE(logic.isActualMultiParaboloidIndex(10));
}

TEST_F(LoadPage, InitCreatesTheBoxesOfThisEdition)
{
    logic.initVariablesAndClasses({});
    EXPECT_EQ(form.calls,
              (std::vector<std::string>{"createComboBox:selectMethod", "createComboBox:defineIndenter",
                                        "createComboBox:fitCurve"}));
    // A box that this edition lacks has a null control, so code that uses one has to check the
    // pointer first.
    EXPECT_EQ(logic.impactKindControl(), nullptr);
    EXPECT_EQ(logic.defineSpeedKindControl(), nullptr);
    EXPECT_EQ(logic.calcFitCurveKindControl(), nullptr);
    EXPECT_EQ(logic.roughnessKindControl(), nullptr);
    EXPECT_FALSE(logic.withroughKindComboBox());
    // Define indenter with its sphere.
    logic.selectDefineIndenterView();
    EXPECT_TRUE(logic.isDefineIndenter());
    EXPECT_TRUE(logic.isSphere());
    EXPECT_FALSE(logic.isImpact());
    logic.selectKindView(TIndenterKind::Cone);
    EXPECT_TRUE(logic.isCone());
    // The kind is refused without a message and the cone stays selected.
    logic.selectKindView(TIndenterKind::XFit); // only with the fit-curve method
    EXPECT_TRUE(logic.isCone());
}

TEST_F(LoadPage, ChangeSelectLoadShowsTheMethodOrRefusesIt)
{
    init();
    // Nothing was selected in between, so the same index must not rebuild the view.
    logic.changeSelectLoad(sender); // the same index as before: nothing
    EXPECT_TRUE(form.calls.empty());

    logic.selectLoadControl()->setActualIndex(2, true);
    logic.changeSelectLoad(sender);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"selectFitCurve", "resizePanel"}));
    EXPECT_TRUE(errors.numbers.empty());

    form.calls.clear();
    // A method that cannot be shown costs message 318. The box then returns to the last possible
    // method, so the form gets the calls for the curve fit a second time.
    logic.selectLoadControl()->setActualIndex(6, true); // impact is not in this edition
    logic.changeSelectLoad(sender);
    EXPECT_EQ(errors.numbers, std::vector<int>{318});
    EXPECT_TRUE(logic.isFitCurve());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"selectFitCurve", "resizePanel"}));
}

TEST_F(LoadPage, AnUnavailableStoredMethodIsRefusedOnce)
{
    // Item 0 is not included, so restoring the start index finds no
    // possible method either; the refusal ends there.
    TLoadPageEnvironment env;
    // Switching off item 0 as well removes the entry the logic falls back to. Trying to restore it
    // could refuse again and again, so exactly one 318 is expected.
    env.switches.noDefineNormalStress = true;
    init(env);
    auto ini = sectionIni({"loadcombobox=7"});
    logic.LoadSelectBoxIndexes(*ini);
    EXPECT_EQ(errors.numbers, std::vector<int>{318});
    EXPECT_EQ(logic.selectLoadControl()->getActualIndex(), 0);
}

TEST_F(LoadPage, OlderProjectsSelectByItemIndex)
{
    struct Case {
        std::vector<std::string> lines;
        int index;
        const char* view;
    };
    // The keys have a rank: loadcombobox_unique wins over loadcombobox, and so does
    // loadcombobox_new. The plain key holds an old position, which may differ from the present
    // index: 7 gives 6, while 5 stays 5. The unique number 113 belongs to index 12.
    for (const Case& k :
         {Case{{"loadcombobox=7"}, 6, "SelectImpact"}, Case{{"loadcombobox=5"}, 5, "selectIndenterDots"},
          Case{{"loadcombobox=9", "loadcombobox_new=2"}, 2, "selectFitCurve"},
          Case{{"loadcombobox_unique=113", "loadcombobox=2"}, 12, "selectDefineComplexStress"},
          Case{{"loadcombobox_unique=102", "fitldc_unique=205", "defind_unique=202"}, 2, "selectFitCurve"}}) {
        RecordingForm f;
        TLoadPageLogic l(f, nullptr);
        l.initVariablesAndClasses(test::everythingOn());
        l.LoadSelectBoxIndexes(*sectionIni(k.lines));
        EXPECT_EQ(l.selectLoadControl()->getActualIndex(), k.index) << k.lines[0];
        EXPECT_EQ(f.calls.back(), "resizePanel");
        // The view call comes just before the closing resizePanel, so it is the last but one entry
        // whatever was called earlier.
        EXPECT_EQ(f.calls[f.calls.size() - 2], k.view) << k.lines[0];
    }
    RecordingForm f;
    TLoadPageLogic l(f, nullptr);
    l.initVariablesAndClasses({});
    l.LoadSelectBoxIndexes(
        *sectionIni({"loadcombobox_unique=102", "fitldc_unique=205", "defind_unique=202"}));
    // The unique numbers of the two inner boxes are read as well: 205 selects the exp-shaped fit,
    // 202 the kind of indenter.
    EXPECT_TRUE(l.isExpShapedFit());
    EXPECT_EQ(l.getIKUniqueIndex(), 202);
}

TEST_F(LoadPage, KeysOfOlderAndBrokenProjects)
{
    init();
    // The old key fitprocents counts from the top, so 70 percent becomes a lower limit of 100 - 70
    // = 30 for both directions. The upper limit stays at 98. One step of the modulus unit is a
    // factor of 1000, so 1141000 with unit 2 is shown as 1141 with unit 1.
    logic.loadInputs(*sectionIni({"fitprocents=70", "indenter_E=1141000", "indenter_E_unit=2", "f=0,25"}));
    EXPECT_EQ(form.state().normalLower, 30);
    EXPECT_EQ(form.state().lateralLower, 30);
    EXPECT_EQ(form.state().normalUpper, 98);
    EXPECT_EQ(form.state().indenterE.text, "1141"); // an exact power of ten
    EXPECT_EQ(form.state().indenterE.unit, 1);
    // Shown with the program's separator, whichever the file has.
    EXPECT_EQ(form.state().force, std::string("0") + getDecimalSeparator() + "25");
    EXPECT_EQ(form.state().indenterName, "user defined");

    // The conversion works from the other side too: 1.141 with unit 0 also becomes 1141 with unit
    // 1. The newer key fitprocents_down holds the lower limit itself, so 20 is taken as it is.
    logic.loadInputs(*sectionIni({"indenter_E=1.141", "indenter_E_unit=0", "fitprocents_down=20"}));
    EXPECT_EQ(form.state().indenterE.text, "1141");
    EXPECT_EQ(form.state().normalLower, 20);

    // The same empty section is read twice. The missing material name means "user defined" until
    // setFiles names this path as the defaults file; after that it means the diamond.
    logic.loadInputs(*sectionIni({}, "indenter", "/data/default.ini"));
    EXPECT_EQ(form.state().indenterName, "user defined");
    logic.setFiles({"/data/main.ini", "/data/default.ini"});
    logic.loadInputs(*sectionIni({}, "indenter", "/data/default.ini"));
    EXPECT_EQ(form.state().indenterName, "Diamond  (E:1141)");
    EXPECT_TRUE(errors.numbers.empty());

    // c0 "0" keeps the form's c0; the others are taken.
    form.state().c0 = 3;
    // Unlike c0, an unreadable c4 ends as 0. The radius is converted on reading: 2 with unit index
    // 3, nanometres, is 0.002 micrometres.
    logic.LoadCs(*sectionIni({"c0=0", "c2=0,5", "c4=x", "a=2", "a_unit=3"}));
    EXPECT_EQ(form.state().c0, 3);
    EXPECT_EQ(form.state().c2, 0.5);
    EXPECT_EQ(form.state().c4, 0.0);
    EXPECT_DOUBLE_EQ(logic.getia(), 0.002);
}

TEST_F(LoadPage, BadValuesCostOneMessageEach)
{
    init();
    struct Case {
        std::string line;
        int message;
    };
    for (const Case& k :
         {Case{"lateralcalibrationdata=../../etc/passwd", 3351},
          Case{"lateralcalibrationdata=D:\\p\\cal.txt", 3351},
          Case{"lateralcalibrationdata=/etc/passwd", 3351}, Case{"fitPointCount=2000000000", 3352},
          Case{"fitPointCount=-4", 3352}, Case{"indenter_E=abc", 365},
          // More points than the section has lines: none of them is there.
          Case{"fitPointCount=5000", 3352},
          // Stored select-box indexes outside their boxes: the default entry.
          Case{"indenter_E_unit=-3", 3361}, Case{"indenter_E_unit=3", 3361}, Case{"indenter_E_unit=x", 3361},
          Case{"effective_unit=5", 3361}, Case{"reduced_unit=-1", 3361}, Case{"red_eff_index=2", 3361},
          Case{"area_unit=4", 3361}, Case{"hardness_unit=-2", 3361}, Case{"a_unit=6", 3361},
          // A tip radius that is no positive length: 200 µm.
          Case{"indenter_r=-5", 3362}, Case{"indenter_r=0", 3362}, Case{"indenter_r=abc", 3362},
          Case{"indenter_r_unit=9", 3362}}) {
        // Messages and form state are reset for each row, so neither an earlier message nor an
        // earlier value can hide a failure.
        errors.numbers.clear();
        static const TLoadPageFormState fresh;
        form.state() = fresh;
        // The bad line sits among good keys. Those must still arrive, which shows that one
        // unusable value neither stops the read nor costs more than its own message.
        logic.loadInputs(*sectionIni(
            {"curveWasFitted=1", k.line, "fit_curve_0_x=1", "f=2", "lateralloadpos=33", "creep_mode=4"}));
        EXPECT_EQ(errors.numbers, std::vector<int>{k.message}) << k.line;
        EXPECT_EQ(form.state().force, "2") << k.line;
        EXPECT_EQ(form.state().lateralLoadPosition, 33) << k.line;
        EXPECT_EQ(form.state().creepMode, 4) << k.line;
        EXPECT_EQ(logic.getLateralCalibrationDataFileName(), "") << k.line;
        // curveWasFitted and a first point are present in each row, yet a refused or missing count
        // must leave the graph empty.
        EXPECT_TRUE(form.state().tryGraph.empty()) << k.line;
        EXPECT_EQ(form.state().indenterE.text, "1141") << k.line;
        EXPECT_EQ(form.state().indenterE.unit, 1) << k.line;
        EXPECT_EQ(form.state().r.text, "200") << k.line;
        EXPECT_EQ(form.state().r.unit, 2) << k.line;
    }
    EXPECT_EQ(form.state().indenterE.text, "1141");

    // A bare file name is accepted and joined to the folder of the project file; the rows above
    // show that a name with a path in it is refused and leaves the file name empty.
    logic.loadInputs(*sectionIni({"lateralcalibrationdata=cal.txt"}, "indenter", "/data/projects/p.qvp"));
    EXPECT_EQ(logic.getLateralCalibrationDataFileName(), "/data/projects/cal.txt");
}

// Fails in the middle of a read, which gives the test a fixed point between keys read before and
// after it.
struct ThrowingForm : RecordingForm {
    void setEKinEditText(const std::string&) override { throw std::runtime_error("broken edit"); }
};

TEST(LoadPageErrors, AFailureSkipsTheLaterKeys)
{
    RecordErrors errors;
    ThrowingForm form;
    TLoadPageLogic logic(form, nullptr);
    logic.initVariablesAndClasses({});
    logic.loadInputs(*sectionIni({"f=7", "indenter_ny=0.2"}));
    EXPECT_EQ(errors.numbers, std::vector<int>{365});
    EXPECT_EQ(errors.texts, std::vector<std::string>{"broken edit"});
    // indenter_ny is read before the failing edit and keeps its new value, while f comes later and
    // stays at the default 0.5. Moving either key in the read order would change this result.
    EXPECT_EQ(form.state().indenterNy, toLocalDecimalSeparator("0.2"));
    EXPECT_EQ(form.state().force, "0.5");
}

// Knows no material but accepts each one offered. A read that restarted without a limit would
// therefore offer again and again, and the counter shows it.
struct AcceptingDatabase : ILoadPageMaterialDatabase {
    int offers = 0;
    bool isKnown(const std::string&, double, double) override { return false; }
    bool offerMaterial(const std::string&, double, double) override
    {
        ++offers;
        return true;
    }
};

TEST_F(LoadPage, ADatabaseAnswerRestartsTheReadOnce)
{
    init();
    auto db = std::make_shared<AcceptingDatabase>();
    logic.setMaterialDatabase(db);
    logic.loadInputs(*sectionIni({"indenter_matname=Sapphire (E:400)", "indenter_E=400"}));
    EXPECT_EQ(db->offers, 1);
    // The material is still unknown after the second read, so the name falls back while the
    // modulus of 400 from the section is kept.
    EXPECT_EQ(form.state().indenterName, "user defined");
    EXPECT_EQ(form.state().indenterE.text, "400");
}

// Both routes' key pairs give the curve's unit exponents; the ini route's
// pair wins when both are there.
TEST_F(LoadPage, CurveExponentsComeFromEitherRoutesKeys)
{
    init();
    struct Case {
        std::vector<std::string> keys;
        int force, height;
    };
    for (const Case& c :
         {Case{{"fspinsave=-3", "hspinsave=-6"}, -3, -6},
          Case{{"fForceSpinsave=-2", "fHeightSpinsave=-4", "fspinsave=-3", "hspinsave=-6"}, -2, -4},
          Case{{}, 0, 0}}) {
        // The same logic reads all rows, so the last one also shows that missing keys set the
        // exponents back to 0 instead of keeping the -2 and -4 of the row before.
        logic.loadInputs(*sectionIni(c.keys));
        EXPECT_EQ(logic.getfspinsave(), c.force) << c.keys.size();
        EXPECT_EQ(logic.gethspinsave(), c.height) << c.keys.size();
    }
}

// The shape coefficients as stored, or as the reciprocals older files hold.
TEST_F(LoadPage, ShapeCoefficientsReadTheCurrentAndTheReciprocalScheme)
{
    init();
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> d;
    };
    // The old keys hold reciprocals: 50 becomes 1/50 = 0.02 and "inf" becomes 0. The "_new" keys
    // hold the coefficient itself, and with them present the old ones are ignored, so d2=4 does
    // not replace 0.5. A stored 0 or an unreadable text gives 0, never a division by zero. A
    // number too large for a double acts like "inf".
    for (const Case& c : {Case{{"d0=50", "d2=inf"}, {"0.02", "0", "0", "0"}},
                          Case{{"d0_new=0.03", "d2_new=0.5", "d0=50", "d2=4"}, {"0.03", "0.5", "0", "0"}},
                          Case{{"d0=abc", "d2=0", "d4=4", "d6=inf"}, {"0", "0", "0.25", "0"}},
                          Case{{"d0_new=-1"}, {"-1", "0", "0", "0"}},
                          // Neither "d0_new" nor "d0": the reciprocal 51.
                          Case{{"d2=4"}, {formatFloatGeneral(1.0 / 51), "0.25", "0", "0"}},
                          // Empty, blank, a comma and a number beyond the doubles.
                          Case{{"d0=", "d2= ", "d4= 2,5 ", "d6=1e400"}, {"0", "0", "0.4", "0"}},
                          Case{{"d0=-inf", "d2=nan", "d4=0x10", "d6=1e-400"}, {"0", "0", "0", "0"}}}) {
        logic.loadInputs(*sectionIni(c.keys));
        // Texts in the program's number format.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(strToFloatAnySeparator(form.state().d[i]), strToFloatAnySeparator(c.d[i]))
                << c.keys.front() << " " << i;
    }
    logic.loadInputs(*sectionIni(
        {"indenter_r=2.5", "indenter_r_unit=3", "d2pos=7", "roughness_hs=0.5", "indenter_n=1.5"}));
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form.state().r.text), 2.5);
    EXPECT_EQ(form.state().r.unit, 3);
    // The tracks are counted by coefficient, so d2pos belongs to entry 1; entry 0 has no key here
    // and stands at its default 50.
    EXPECT_EQ(form.state().dTracks[1].pos, 7);
    EXPECT_EQ(form.state().dTracks[0].pos, 50);
    EXPECT_EQ(form.state().roughnessHs, 0.5);
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form.state().n), 1.5);
    EXPECT_EQ(form.state().customerFunction, "0.5*r^2");
}

TEST_F(LoadPage, SectionRoundTrip)
{
    init();
    // The boxes are set before the inputs are read, as the second logic below does too; the save
    // then writes their unique numbers.
    logic.LoadSelectBoxIndexes(
        *sectionIni({"loadcombobox_unique=102", "fitldc_unique=205", "defind_unique=203"}));
    // The counts differ on purpose: 2 fit points, 3 entries in the C list and 1 hold-time point,
    // so a mix-up of the keys shows. The last two lines are old box keys that the save has to
    // drop.
    auto source = sectionIni({"curveFile=QV_CURVE_IN_THIS_FILE",
                              "dataFile=meas.txt",
                              "fForceSpinsave=-3",
                              "fHeightSpinsave=-3",
                              "last_fit_m=1.5",
                              "last_fit_c=0.0125",
                              "curveWasFitted=1",
                              "fitPointCount=2",
                              "cListFitPointCount=3",
                              "holdtimefitPointCount=1",
                              "fit_curve_0_x=0.1",
                              "fit_curve_0_y=2",
                              "fit_curve_0_t=0.5",
                              "fit_curve_1_x=0.2",
                              "fit_curve_1_y=4",
                              "fit_curve_1_t=1.25",
                              "hold_time_fit_curve_0_x=0.3",
                              "hold_time_fit_curve_0_y=5",
                              "hold_time_fit_curve_0_t=9",
                              "loadcombobox=3",
                              "indkindcombobox=1"});
    logic.loadInputs(*source);
    // Saving goes into the section that was just read, so the test also sees which old lines are
    // removed and not just which new ones are added.
    logic.saveInputs(*source);
    source->setActiveSection("indenter");
    // Compared with the source, loadcombobox and indkindcombobox are gone, while h_expo and the
    // three unique box numbers are new. The order counts as well, since the lists are compared as
    // a whole.
    const TextList golden{"curveFile=QV_CURVE_IN_THIS_FILE",
                          "dataFile=meas.txt",
                          "fForceSpinsave=-3",
                          "fHeightSpinsave=-3",
                          "last_fit_m=1.5",
                          "last_fit_c=0.0125",
                          "curveWasFitted=1",
                          "fitPointCount=2",
                          "cListFitPointCount=3",
                          "holdtimefitPointCount=1",
                          "fit_curve_0_x=0.1",
                          "fit_curve_0_y=2",
                          "fit_curve_0_t=0.5",
                          "fit_curve_1_x=0.2",
                          "fit_curve_1_y=4",
                          "fit_curve_1_t=1.25",
                          "hold_time_fit_curve_0_x=0.3",
                          "hold_time_fit_curve_0_y=5",
                          "hold_time_fit_curve_0_t=9",
                          "h_expo=3",
                          "loadcombobox_unique=102",
                          "fitldc_unique=205",
                          "defind_unique=203"};
    TextList values = source->getSectionValues();
    // The decimal separator of the running program is not part of the file.
    for (auto& line : values)
        line = toLocalDecimalSeparator(line);
    TextList expected = golden;
    for (auto& line : expected)
        line = toLocalDecimalSeparator(line);
    EXPECT_EQ(values, expected);

    // A second logic with its own form reads the saved section, so nothing left in the first one
    // can make the values appear.
    RecordingForm againForm;
    TLoadPageLogic again(againForm, nullptr);
    again.initVariablesAndClasses({});
    again.LoadSelectBoxIndexes(*source);
    again.loadInputs(*source);
    EXPECT_EQ(again.commonData().getLastFitCListSize(), 3);
    // The size is asserted first because the next line reads entry 1.
    ASSERT_EQ(againForm.state().tryGraph.size(), 2u);
    EXPECT_EQ(againForm.state().tryGraph[1].time, 1.25);
    EXPECT_EQ(againForm.state().holdTimeTryGraph[0].time, 9);
    EXPECT_EQ(again.getSLUniqueIndex(), 102);
    EXPECT_EQ(again.getFCUniqueIndex(), 205);
    EXPECT_EQ(again.getIKUniqueIndex(), 203);
    EXPECT_EQ(again.getCurveFileName(), "QV_CURVE_IN_THIS_FILE");
    // The height exponent -3 counts from micrometres, so the unit of h0 comes out as nm.
    EXPECT_EQ(againForm.state().h0Unit, "nm");
    EXPECT_TRUE(again.expShapedFitWasMade());

    // A project of the older writer (no C-list size) takes the point count.
    RecordingForm olderForm;
    TLoadPageLogic older(olderForm, nullptr);
    older.loadInputs(*sectionIni({"curveWasFitted=1", "fitPointCount=3"}));
    EXPECT_EQ(older.commonData().getLastFitCListSize(), 3);
    // A stored size of 0 is a value, not a missing key, so it must not be replaced by the point
    // count of 3.
    older.loadInputs(*sectionIni({"curveWasFitted=1", "fitPointCount=3", "clistfitPointCount=0"}));
    EXPECT_EQ(older.commonData().getLastFitCListSize(), 0);
}

TEST_F(LoadPage, ContactValueBoxCompletesFromThePreviousInput)
{
    init();
    form.state().contactRadius = {"2", 2};
    form.state().force = "0.1";
    form.state().aahIndex = 2;
    logic.selectAAHComboBox();
    // The area follows from the radius as pi * 2^2 = 12.57 square micrometres, and the hardness
    // from force over area: 0.1 / 12.57 = 0.00796 with unit index 0.
    EXPECT_NEAR(number(form.state().area.text), 4 * M_PI, 1e-13);
    EXPECT_EQ(form.state().area.unit, 2);
    EXPECT_NEAR(number(form.state().hardness.text), 0.1 / (4 * M_PI), 1e-16);
    EXPECT_EQ(form.state().hardness.unit, 0);
    EXPECT_EQ(form.state().aahDesign, 2);
    EXPECT_EQ(logic.getLastAAHIndex(), 2);

    // The typed 5 does not fit the radius of 2. It survives because the entry has not changed
    // since the last call; a conversion would overwrite the user's input.
    form.state().area = {"5", 2};
    logic.selectAAHComboBox(); // the same entry: no conversion
    EXPECT_EQ(form.state().area.text, "5");

    // A radius of 0 gives no usable area, so the present 7 stays instead of becoming 0 and then a
    // divisor for the hardness.
    form.state().contactRadius = {"0", 2};
    form.state().area = {"7", 2};
    form.state().aahIndex = 0;
    logic.calcAreaAndHardness();
    EXPECT_EQ(form.state().area.text, "7");
}

TEST_F(LoadPage, EffectiveOrReducedModulus)
{
    init();
    form.state().indenterE = {"1141", 1};
    form.state().effectiveNy = "0.3";
    struct Case {
        TSender sender;
        bool duringLoad;
        bool computesEffective;
    };
    // A null sender outside a load computes the effective modulus from the reduced one. A click,
    // or a call during a load, goes the other way and replaces the reduced modulus.
    for (const Case& k :
         {Case{nullptr, false, true}, Case{sender, false, false}, Case{nullptr, true, false}}) {
        // The visible edit is set back to the effective one for each row; otherwise the call would
        // find the wanted modulus already shown and do nothing.
        form.state().effectiveVisible = true;
        form.state().reducedIndex = 1;
        form.state().reducedE = {"100", 1};
        form.state().effectiveE = {"50", 1};
        logic.setDuringLoad(k.duringLoad);
        logic.changeReducedComboBox(k.sender);
        EXPECT_FALSE(form.state().effectiveVisible);
        EXPECT_TRUE(form.state().reducedVisible);
        if (k.computesEffective) {
            // From 1/Er = (1 - ny^2)/E + (1 - nyi^2)/Ei with Er = 100, ny = 0.3, Ei = 1141 and the
            // default nyi = 0.07: E = 0.91 / (0.01 - 0.9951/1141) = 99.69.
            EXPECT_NEAR(number(form.state().effectiveE.text), 99.69466821572938, 1e-12);
            EXPECT_EQ(form.state().reducedE.text, "100");
        } else {
            EXPECT_EQ(form.state().effectiveE.text, "50");
            EXPECT_NE(form.state().reducedE.text, "100");
        }
    }
    // The edits already show the chosen modulus: nothing happens.
    form.state().reducedE = {"100", 1};
    logic.changeReducedComboBox(sender);
    EXPECT_EQ(form.state().reducedE.text, "100");
}

TEST_F(LoadPage, ViscoelasticModulusAndCopies)
{
    TLoadPageEnvironment env;
    // Viscosity has to be switched on here; the default environment leaves it off, and the modulus
    // then is 0, as checked further down.
    env.switches.noViscosity = false;
    init(env);
    // A stored count of terms beyond the section's lines loads none.
    for (const auto& [count, terms, messages] :
         {std::tuple{"visc_count=1001", 0u, 1u}, std::tuple{"visc_count=100000", 0u, 1u},
          std::tuple{"visc_count=2", 2u, 0u}}) {
        errors.numbers.clear();
        // The section has two lines. A count of 2 is therefore accepted, although one modulus
        // alone is stored, while 1001 costs one message and loads no term.
        logic.loadInputs(*sectionIni({count, "visc_ei_0=5"}));
        EXPECT_EQ(logic.getViscousValues().size(), terms) << count;
        EXPECT_EQ(errors.numbers.size(), messages) << count;
    }
    form.state().effectiveE = {"100", 1};
    // One term counts: 10 * exp(-2/2) is added to the 100 of the effective modulus, about 103.68
    // in all. The second term has its last flag off, and the third has modulus 0.
    logic.setEffectiveViscousValues(
        {{10, 2, 0, 0, true, true}, {5, 2, 0, 0, true, false}, {0, 2, 0, 0, true, true}});
    EXPECT_DOUBLE_EQ(logic.getViscoelasticModulus(2), 100 + 10 * std::exp(-1.0));
    init();
    EXPECT_EQ(logic.getViscoelasticModulus(2), 0.0);

    // The source holds fewer items than its fit-points value.
    RecordingForm sourceForm;
    TLoadPageLogic source(sourceForm, nullptr);
    source.commonData().setLastFitCListSize(2);
    TCListItem item;
    item.f = 3;
    item.a = 4;
    item.c6 = 5;
    item.t = 99;
    source.commonData().saveClistForEmodFit(1, item);
    source.commonData().saveClistForEmodFit(7, item); // outside: ignored
    // Five entries are asked for, but the source has 2, so the copy stops there and does not read
    // past its end.
    logic.copyLastFitSettings(source, 5);
    ASSERT_EQ(logic.commonData().getLastFitCListSize(), 2);
    EXPECT_EQ(logic.commonData().fCListForLastFit[1].a, 4);
    EXPECT_EQ(logic.commonData().fCListForLastFit[1].c6, 5);
    // A smaller count cuts the list, so entries of the earlier copy do not remain.
    logic.copyLastFitSettings(source, 1);
    EXPECT_EQ(logic.commonData().getLastFitCListSize(), 1);
}

TEST_F(LoadPage, ViewSwitchesAndFriction)
{
    init(test::everythingOn());
    struct Case {
        TLoadMethod method;
        // A pointer to the query that must become true lets one loop check the methods without a
        // switch.
        bool (TLoadPageLogic::*query)() const;
    };
    for (const Case& k : {Case{TLoadMethod::DefineNormalStress, &TLoadPageLogic::isDefineStress},
                          Case{TLoadMethod::FitCurve, &TLoadPageLogic::isFitCurve},
                          Case{TLoadMethod::LoadDots, &TLoadPageLogic::isLoadDotView},
                          Case{TLoadMethod::Impact, &TLoadPageLogic::isImpact},
                          Case{TLoadMethod::SingleRoughness, &TLoadPageLogic::isSingleRoughness},
                          Case{TLoadMethod::DefineComplexStress, &TLoadPageLogic::isDefineComplexStress}}) {
        form.calls.clear();
        logic.selectMethodView(k.method);
        EXPECT_TRUE((logic.*k.query)()) << static_cast<int>(k.method);
        EXPECT_EQ(form.calls.back(), "updateLoadMethodView");
        if (k.method == TLoadMethod::FitCurve) {
            // The lateral values of the curve are checked before the view is updated, so the view
            // is built from checked values.
            EXPECT_EQ(form.calls.front(), "checkLateralValuesInCurve");
        }
    }
    // The method is still the complex stress of the loop's last row. The choice is kept all the
    // same and takes effect once the single-asperity method is selected below.
    logic.selectRoughnessView(TRoughnessKind::Conforming);
    EXPECT_FALSE(logic.isConforming()); // only with the single-asperity method
    logic.selectMethodView(TLoadMethod::SingleRoughness);
    EXPECT_TRUE(logic.isConforming());
    EXPECT_FALSE(logic.isTipToTip());
    // One call changes the method and the fit kind together, so the curve panels appear without a
    // separate selectMethodView.
    logic.selectFitCurveExpShaped();
    EXPECT_TRUE(logic.isExpShapedFit());
    EXPECT_TRUE(logic.withCurvePanels());
    EXPECT_FALSE(logic.noLoadDotPage());

    // A second init with the default environment takes the optional views away again from the same
    // logic object.
    init();
    form.calls.clear();
    logic.selectRoughnessView(TRoughnessKind::TipToTip); // switched off in this edition
    EXPECT_TRUE(form.calls.empty());
    EXPECT_TRUE(logic.noLoadDotPage());
    EXPECT_TRUE(logic.noIndenterDotPage());

    form.state().frictionValue = 0.3;
    EXPECT_FALSE(logic.withFriction());
    logic.showFrictionDialog(); // the default dialog shows nothing
    EXPECT_FALSE(form.state().friction);
    TFrictionControl friction;
    // Confirms at once, as if the user had pressed OK; that confirmation is what ticks the
    // friction box.
    friction.showProc = [](std::function<void()> aOk) { aOk(); };
    friction.enableFriction = [] { return true; };
    friction.getFriction = [] { return 0.25; };
    logic.setFrictionControl(friction);
    logic.showFrictionDialog();
    EXPECT_TRUE(form.state().friction);
    // The two sources stay apart: getIndenterFriction gives the 0.3 held on the form,
    // getFrictionValue the 0.25 of the installed control.
    EXPECT_EQ(logic.getIndenterFriction(), 0.3);
    EXPECT_EQ(logic.getFrictionValue(), 0.25);
    EXPECT_TRUE(logic.withFriction());
}

} // namespace
} // namespace lamivex

#include "pages/calculation/FieldInput.h"

#include "CalculationTestSupport.h"
#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace lamivex;
using lamivex::test::RecordErrors;
using E = TFieldInputTexts::Edit;

namespace {

struct RangeCase {
    const char* name;
    std::vector<std::string> texts; // x1 x2 xn y1 y2 yn z1 z2 zn; "" stays empty
    bool forceXY;
    int message; // 0: passes
};

TFieldInputTexts textsOf(const std::vector<std::string>& t)
{
    TFieldInputTexts f;
    for (int i = 0; i < 9; ++i)
        f.setText(static_cast<E>(i), t[i]);
    return f;
}

} // namespace

TEST(FieldInputLogic, CheckRangeReportsTheFirstFailingRule)
{
    const std::vector<RangeCase> cases{
        {"default region", {"-10", "10", "20", "-10", "10", "20", "0", "5", "10"}, false, 0},
        {"x reversed", {"10", "-10", "20", "-10", "10", "20", "0", "5", "10"}, false, 602},
        {"single x point ignores x2", {"10", "-10", "1", "-10", "10", "20", "0", "5", "10"}, false, 0},
        {"x equal within 1e-5", {"10", "10.00005", "3", "-10", "10", "20", "0", "5", "10"}, false, 602},
        {"x equal within 1e-5, one point",
         {"10", "10.00005", "1", "-10", "10", "20", "0", "5", "10"},
         false,
         0},
        {"x just outside 1e-5", {"10", "10.0002", "3", "-10", "10", "20", "0", "5", "10"}, false, 0},
        {"y reversed", {"-10", "10", "20", "10", "-10", "20", "0", "5", "10"}, false, 603},
        {"z reversed", {"-10", "10", "20", "-10", "10", "20", "5", "0", "10"}, false, 604},
        {"z1 negative", {"-10", "10", "20", "-10", "10", "20", "-0.1", "5", "10"}, false, 605},
        {"xn zero", {"-10", "10", "0", "-10", "10", "20", "0", "5", "10"}, false, 606},
        {"yn negative", {"-10", "10", "20", "-10", "10", "-2", "0", "5", "10"}, false, 607},
        {"zn zero", {"-10", "10", "20", "-10", "10", "20", "0", "5", "0"}, false, 608},
        {"xy forced, yn 1", {"-10", "10", "5", "0", "0", "1", "0", "5", "10"}, true, 621},
        {"xy not forced, yn 1", {"-10", "10", "5", "0", "0", "1", "0", "5", "10"}, false, 0},
        {"empty y row is one plane", {"-10", "10", "5", "", "", "", "0", "5", "10"}, false, 0},
        {"not a number", {"-10", "abc", "5", "-10", "10", "20", "0", "5", "10"}, false, 620},
        {"count not an integer", {"-10", "10", "2.5", "-10", "10", "20", "0", "5", "10"}, false, 620},
        {"count beyond 32 bits", {"-10", "10", "9999999999", "-10", "10", "20", "0", "5", "10"}, false, 620},
        {"too many points", {"-10", "10", "2000000000", "-10", "10", "20", "0", "5", "10"}, false, 620},
        {"201 x 201 x 101 fits", {"-10", "10", "201", "-10", "10", "201", "0", "5", "101"}, false, 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFieldInputTexts form = textsOf(c.texts);
        TFieldInputLogic logic(form);
        RecordErrors errors;
        EXPECT_EQ(logic.checkRange(c.forceXY), c.message == 0);
        EXPECT_EQ(errors.numbers, c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message});
    }
}

TEST(FieldInputLogic, EmptyEditsGetDefaultsAndSinglePointsOverwriteTheirEnd)
{
    TFieldInputTexts form = textsOf({"", "", "", "", "", "", "", "", ""});
    TFieldInputLogic logic(form);
    ASSERT_TRUE(logic.checkRange(false));
    const std::vector<std::string> expected{"0", "1", "10", "0", "0", "1", "0", "1", "10"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form.text(static_cast<E>(i)), expected[i]);

    TFieldInputTexts one = textsOf({"3", "-7", "1", "2", "9", "1", "0", "4", "1"});
    const TRegionInputs r = TFieldInputLogic(one).getValues();
    EXPECT_EQ(std::tie(r.x2, r.y2, r.z2), std::make_tuple(3.0, 2.0, 0.0));
    EXPECT_EQ(one.text(E::X2), "3");

    // Every change of a text is read again, whichever way it was made.
    TFieldInputTexts edits = textsOf({"-5", "5", "11", "0", "0", "1", "0", "2", "5"});
    EXPECT_EQ(edits.getX1Value(), -5);
    edits.setText(E::X1, "-6,5");
    EXPECT_EQ(edits.getX1Value(), -6.5);
    edits.setX1Value(-7);
    EXPECT_EQ(edits.getX1Value(), -7);
    edits.setText(E::X1, " ");
    EXPECT_EQ(edits.getX1Value(), 0); // blanks only
    edits.setText(E::X1, "");
    edits.checkEmptyInputs();
    EXPECT_EQ(edits.getX1Value(), 0);
    edits.setText(E::X1, "abc");
    EXPECT_THROW(edits.getX1Value(), ConvertError);
    edits.setText(E::X1, "-1");
    EXPECT_EQ(edits.getX1Value(), -1);
}

TEST(FieldInputLogic, UnitChangeKeepsTheBoxAndMicrometresAreExact)
{
    TFieldInputTexts form;
    form.setLengthComboIndexAndSelect(3); // µm -> nm
    EXPECT_EQ(form.text(E::X1), "-10000");
    EXPECT_EQ(form.text(E::Z2), "5000");
    EXPECT_EQ(form.text(E::XN), "20");
    TFieldInputLogic logic(form);
    EXPECT_DOUBLE_EQ(logic.getValuesInMicroMeter().x1, -10.0);

    form.setLengthComboIndexAndSelect(1); // nm -> mm
    EXPECT_EQ(form.text(E::X1), toLocalDecimalSeparator("-0.01"));
    EXPECT_EQ(logic.getValuesInMicroMeter().x1, -10.0);
    EXPECT_DOUBLE_EQ(logic.getMaxInput(), 0.01);

    TRegionInputs r{0.15, 2.5, -1, 1, 0, 3, 7, 1, 5};
    logic.setValuesInMicroMeter(r);
    EXPECT_EQ(form.getLengthComboIndex(), 2);
    EXPECT_EQ(form.text(E::X1), toLocalDecimalSeparator("0.15"));
}

TEST(FieldInputLogic, LoadFromIniDefaultsAndTheZeroBox)
{
    {
        auto ini = lamivex::test::sectionIni({"x1=0", "x2=0", "y1=0", "y2=0", "z1=0", "z2=0", "xn=5"});
        TFieldInputTexts form;
        TFieldInputLogic(form).loadValuesFromIni(*ini, "calculation");
        EXPECT_EQ(form.text(E::X2), "1");
        EXPECT_EQ(form.text(E::YN), "1");
    }
    {
        auto ini = lamivex::test::sectionIni({"lengthunit=1", "x1=-0,01", "x2=0.01", "xn=41", "y1=-0.01",
                                              "y2=0.01", "yn=41", "z1=0", "z2=0.03", "zn=31"});
        TFieldInputTexts form;
        TFieldInputLogic logic(form);
        logic.loadValuesFromIni(*ini, "calculation");
        EXPECT_EQ(form.getLengthComboIndex(), 1);
        const TRegionInputs r = logic.getValuesInMicroMeter();
        EXPECT_DOUBLE_EQ(r.x1, -10);
        EXPECT_DOUBLE_EQ(r.z2, 30);
        EXPECT_EQ(r.zn, 31);
    }
}

TEST(FieldInputLogic, StandardValuesFollowTheSettingInTheShownUnit)
{
    TCalculationSettingDefault setting; // x -2a..2a, 51 points; z 0..2*max(h/1.9; a), 50 points
    TFieldInputTexts form;
    form.setLengthComboIndexAndSelect(1); // mm
    TFieldInputLogic logic(form);
    logic.setStandardValues(setting, TCalcPageRounding(), 5, 0, false);
    EXPECT_EQ(form.text(E::X1), toLocalDecimalSeparator("-0.01"));
    EXPECT_EQ(form.text(E::XN), "51");
    EXPECT_EQ(form.text(E::Z2), toLocalDecimalSeparator("0.01"));

    form.setLengthComboIndexAndSelect(2);
    logic.setStandardValues(setting, TCalcPageRounding2Integer(), 5.2, 0, true);
    EXPECT_EQ(form.text(E::X1), "-20"); // -10.4 -> -11 -> -20
    EXPECT_EQ(form.text(E::Z2), "20");  // 2a = 10.4 -> 11 -> 20
}

TEST(CalcPageRounding2Integer, RoundsUpToTheSteps)
{
    const TCalcPageRounding2Integer r;
    const std::vector<std::pair<double, double>> cases{{0, 0},         {0.2, 1},   {3.2, 4},    {10.5, 20},
                                                       {11, 20},       {20.5, 50}, {501, 1000}, {1000, 1000},
                                                       {1000.2, 1001}, {-37, -50}, {-0.2, -1}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(r.roundValue(in), out) << in;
    EXPECT_EQ(TCalcPageRounding().roundValue(10.5), 10.5);
}

#include "core/params/CustDefValue.h"
#include "core/params/MaterialStandard.h"
#include "data/fields/QVField.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace lamivex {
namespace {

TEST(MaterialStandard, TableAndLineMapping)
{
    const TMaterialStandard std;
    EXPECT_EQ(std.getStandardName(0), "Steel M2-5-2  (E:221)");
    EXPECT_EQ(std.getStandardName(3), "Titanium (Ti)  (E:115,7)");
    EXPECT_EQ(std.getStandardHardness(1), 31.5);
    EXPECT_EQ(std.getStandardHardness(0), 2.25);
    EXPECT_EQ(std.getStandardPoissonRatio(3), 0.321);
    EXPECT_EQ(std.getStandardTensileStress(2), 6);
    EXPECT_EQ(std.getStandardHydroStaticPressure(1), 5);
    EXPECT_EQ(std.getStandardYieldStrength(2), 18);
    EXPECT_EQ(std.getStandardConstraintFactor(3), 1.5);
    // Lines 4, 5, 6, 7 ... alternate TiC and titanium.
    const double emods[] = {221, 590, 450, 115.7, 450, 115.7, 450, 115.7};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std.getStandardEmodul(i), emods[i]) << i;
    EXPECT_EQ(std.getStandardEmodul(1001), 115.7);
    EXPECT_EQ(std.getStandardEmodul(-3), 221);
}

TEST(CustDefValue, SaveWritesTheFiveKeysWithTheIndexSuffix)
{
    auto ini = createMemoryIniFile();
    TCustDefValue v("max stress", "GPa", parseUserDefinedTerm("vonmises*1000", true), true, 3);
    for (int idx : {0, 12}) {
        v.save2Ini(*ini, "fCustDefValues", idx);
        const std::string s = "_" + std::to_string(idx);
        EXPECT_EQ(test::raw(*ini, "fCustDefValues", "unit" + s), "GPa");
        EXPECT_EQ(test::raw(*ini, "fCustDefValues", "name" + s), "max stress");
        EXPECT_EQ(test::raw(*ini, "fCustDefValues", "formula" + s), v.getFormulaAsString());
        EXPECT_EQ(test::raw(*ini, "fCustDefValues", "use" + s), "1");
        EXPECT_EQ(test::raw(*ini, "fCustDefValues", "unitIndex" + s), "3");
    }
    v.loadFromIni(*ini, "other", 0); // the list reads the keys; the value stays
    EXPECT_EQ(v.getname(), "max stress");
    EXPECT_TRUE(v.useIt());
}

// A field with one value per component number, for the formula's context.
class ComponentField : public ITermFieldAccess {
public:
    double getValueFromRangeArray(int, int, int, int, int c) const override { return 10.0 * c; }
    double getXValue(int) const override { return 0; }
    double getYValue(int) const override { return 0; }
    double getZValue(int) const override { return 0; }
    std::string getUnitCaption(int) const override { return "Pa"; }
    std::int8_t getUnitExp(int) const override { return 12; }
};

TEST(CustDefValue, ListRoundTripAndMissingFormula)
{
    const std::vector<ICustomerDefinedValuePtr> values{
        std::make_shared<TCustDefValue>("a", "TPa", parseUserDefinedTerm("nstressx+nstressy", true), true, 2),
        std::make_shared<TCustDefValue>("b", "", nullptr, false, 0)};
    auto ini = createMemoryIniFile();
    saveCustDefValues2Ini(*ini, values);
    EXPECT_EQ(test::raw(*ini, "fCustDefValues", "count"), "2");
    EXPECT_EQ(test::raw(*ini, "fCustDefValues", "formula_1"), "");

    const auto back = loadCustDefValuesFromIni(*ini);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->getname(), "a");
    EXPECT_EQ(back[0]->getUnit(), "TPa");
    EXPECT_TRUE(back[0]->useIt());
    const ComponentField field;
    EXPECT_EQ(back[0]->getValue(1, 1, 1, 0, &field, nullptr, {}), 30);
    EXPECT_EQ(back[1]->getFormula(), nullptr);
    EXPECT_EQ(back[1]->getValue(1, 1, 1, 0, &field, nullptr, {}), 0);

    // Keys missing altogether: the defaults, and no formula instead of a parse error.
    ini->setData({"[fCustDefValues]", "count=1"});
    const auto defaults = loadCustDefValuesFromIni(*ini);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]->getname(), "unnamed");
    EXPECT_EQ(defaults[0]->getUnit(), "");
    EXPECT_FALSE(defaults[0]->useIt());
    EXPECT_EQ(std::dynamic_pointer_cast<TCustDefValue>(defaults[0])->getUnitMapIndex(), 1);
    EXPECT_EQ(defaults[0]->getFormula(), nullptr);

    ini->setData({"[fCustDefValues]", "count=-5"});
    EXPECT_TRUE(loadCustDefValuesFromIni(*ini).empty());
}

TEST(CustDefValue, AFormulaThatDoesNotParseIsReportedAndTheOthersLoad)
{
    std::vector<TErrorNumberMsg> errors;
    messageBus().subscribe<TErrorNumberMsg>([&](TErrorNumberMsg& m) { errors.push_back(m); });
    auto ini = createMemoryIniFile();
    ini->setData({"[fCustDefValues]", "count=3", "name_0=a", "formula_0=nstressx", "name_1=b",
                  "formula_1=vonmises+(", "name_2=c", "formula_2=2*nstressy"});
    std::vector<ICustomerDefinedValuePtr> back;
    ASSERT_NO_THROW(back = loadCustDefValuesFromIni(*ini));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1]->getname(), "b");
    EXPECT_EQ(back[1]->getFormula(), nullptr);
    const ComponentField field;
    EXPECT_EQ(back[0]->getValue(1, 1, 1, 0, &field, nullptr, {}), 10);
    EXPECT_EQ(back[2]->getValue(1, 1, 1, 0, &field, nullptr, {}), 40);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fNumber, kMsgCustDefFormula);
    EXPECT_NE(errors[0].fAddText.find("formula_1"), std::string::npos);
}

// getValues over a whole field: every value as the formula tree answers it
// point by point, to the bit, and where the tree raises, the error of the
// first point in order that raises one.
TEST(CustDefValue, FieldValuesAreTheTreesPointByPointValuesAndFirstError)
{
    TQVField field;
    field.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 3, 4, 5));
    ASSERT_EQ(field.initField(1), 0);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 5; ++z)
                for (int s = 0; s <= 1; ++s)
                    for (int c = 1; c <= 28; ++c)
                        field.setValue(x, y, z, s, c, 0.37 * c - 0.91 * x + 0.13 * y * z - 0.5 * s);
    const ExtNArray bfacs{0.5, 1.5, 2.5};
    const char* const formulas[] = {
        "(nstressx^2+nstressy^2)^0.5*0.5+vonmises",
        "nstressx*nstressy-sstressxy/vonmises+abs(dispx)*dispz",
        "hydrostatic*2+firstmaindef",          // derived components
        "ln(nstressx)",                        // raises where nstressx <= 0
        "nstressz/(nstressy-nstressy)",        // raises at the first point
        "(nstressx-0.37+0.91*3-0.13*4*5)^0.5", // raises late in the order
        "b_factor*nstressx+1",                 // not components alone
    };
    for (const char* text : formulas) {
        const TCustDefValue value("v", "", parseUserDefinedTerm(text, true), true, 1);
        for (int step = 0; step <= 1; ++step) {
            std::vector<double> expected;
            std::string expectedError;
            try {
                for (int x = 1; x <= 3; ++x)
                    for (int y = 1; y <= 4; ++y)
                        for (int z = 1; z <= 5; ++z)
                            expected.push_back(value.getFormula()->getValueFromRangeArray(
                                x, y, z, step, &field, nullptr, bfacs));
            } catch (const std::exception& e) {
                expectedError = e.what();
            }
            std::vector<double> got;
            std::string error;
            try {
                value.getValues(3, 4, 5, step, &field, nullptr, bfacs, got);
            } catch (const std::exception& e) {
                error = e.what();
            }
            EXPECT_EQ(error, expectedError) << text;
            if (!expectedError.empty())
                continue;
            ASSERT_EQ(got.size(), expected.size()) << text;
            for (std::size_t k = 0; k < got.size(); ++k)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got[k]), std::bit_cast<std::uint64_t>(expected[k]))
                    << text << " at " << k;
            const double single = value.getValue(2, 3, 4, step, &field, nullptr, bfacs);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(single),
                      std::bit_cast<std::uint64_t>(got[(1 * 4 + 2) * 5 + 3]))
                << text;
        }
    }
}

} // namespace
} // namespace lamivex

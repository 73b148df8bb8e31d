#include "core/params/CustDefValue.h"
#include "core/params/MaterialStandard.h"
#include "data/fields/NewtonExponentFactor.h"
#include "data/fields/QVField.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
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

// The values and the first error of getValues against the formula tree
// point by point over the first xCount * yCount * zCount points of a field;
// answers the tree's error ("" for none).
std::string expectTreesValuesAndFirstError(const TCustDefValue& value, const TQVField& field, int xCount,
                                           int yCount, int zCount, int step, const ExtNArray& bfacs,
                                           const std::string& what)
{
    std::vector<double> expected;
    std::string expectedError;
    try {
        for (int x = 1; x <= xCount; ++x)
            for (int y = 1; y <= yCount; ++y)
                for (int z = 1; z <= zCount; ++z)
                    expected.push_back(
                        value.getFormula()->getValueFromRangeArray(x, y, z, step, &field, nullptr, bfacs));
    } catch (const std::exception& e) {
        expectedError = e.what();
    }
    std::vector<double> got;
    std::string error;
    try {
        value.getValues(xCount, yCount, zCount, step, &field, nullptr, bfacs, got);
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_EQ(error, expectedError) << what;
    if (expectedError.empty()) {
        EXPECT_EQ(got.size(), expected.size()) << what;
        EXPECT_TRUE(got.size() == expected.size() &&
                    std::memcmp(got.data(), expected.data(), got.size() * sizeof(double)) == 0)
            << what;
    }
    return expectedError;
}

// getValues over a whole field: every value as the formula tree answers it
// point by point, to the bit, and where the tree raises, the error of the
// first point in order that raises one; with the field's decoded planes
// taken as they are and, for scaled components, read.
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
    for (const double factor : {1.0, 100.0}) {
        setNewtonExponentFactor(factor);
        for (const char* text : formulas) {
            const TCustDefValue value("v", "", parseUserDefinedTerm(text, true), true, 1);
            for (int step = 0; step <= 1; ++step) {
                const std::string what = std::string(text) + " factor " + std::to_string(factor);
                expectTreesValuesAndFirstError(value, field, 3, 4, 5, step, bfacs, what);
                std::vector<double> got;
                try {
                    value.getValues(3, 4, 5, step, &field, nullptr, bfacs, got);
                } catch (const std::exception&) {
                    continue;
                }
                const double single = value.getValue(2, 3, 4, step, &field, nullptr, bfacs);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(single),
                          std::bit_cast<std::uint64_t>(got[(1 * 4 + 2) * 5 + 3]))
                    << what;
            }
        }
    }
    setNewtonExponentFactor(1);
}

// A field large enough for several threads: the values are the tree's, and
// of two faults the one first in point order is raised wherever the two lie.
TEST(CustDefValue, LargeFieldSharedOutAmongThreadsKeepsValuesAndFirstError)
{
    constexpr int kN = 64; // 64 planes of 64 * 64 points
    TQVField field(10);
    field.init(makeRegionInputs(0, 1, 0, 1, 0, 1, kN, kN, kN));
    ASSERT_EQ(field.initField(0), 0);
    auto fill = [&] {
        for (int x = 1; x <= kN; ++x)
            for (int y = 1; y <= kN; ++y)
                for (int z = 1; z <= kN; ++z) {
                    field.setValue(x, y, z, 0, 1, 1 + ((7 * x + 3 * y + z) % 13) * 0.25);
                    field.setValue(x, y, z, 0, 2, 0.5 + ((x + 5 * y + 11 * z) % 17) * 0.125);
                    field.setValue(x, y, z, 0, 10, ((x * y + z) % 19) - 9.3);
                }
    };
    fill();
    // The field hands out its planes, so that they are shared out.
    const int read[] = {1, 2, 10};
    const double* views[3] = {};
    std::vector<std::shared_ptr<const double[]>> keep;
    ASSERT_TRUE(field.viewComponentPlanes(1, kN, kN, 0, read, 3, views, keep));
    const TCustDefValue magnitude(
        "m", "", parseUserDefinedTerm("(nstressx^2+nstressy^2)^0.5*0.5+vonmises", true), true, 1);
    expectTreesValuesAndFirstError(magnitude, field, kN, kN, kN, 0, {}, "no fault");

    // ln raises where nstressx <= 0, the division where nstressy = 0.
    const TCustDefValue faults("f", "", parseUserDefinedTerm("ln(nstressx)+vonmises/nstressy", true), true,
                               1);
    struct Point {
        int x, y, z;
    };
    struct Case {
        Point lnFault, divisionFault;
        const char* first;
    };
    const Case cases[] = {
        {{50, 1, 1}, {3, 64, 64}, "division"}, // the division in an early plane
        {{40, 7, 9}, {41, 1, 1}, "log"},       // ln in the plane before
        {{2, 30, 5}, {2, 29, 64}, "division"}, // both in one plane
        {{64, 64, 63}, {64, 64, 64}, "log"},   // both at the end
    };
    for (const Case& c : cases) {
        fill();
        field.setValue(c.lnFault.x, c.lnFault.y, c.lnFault.z, 0, 1, -1);
        field.setValue(c.divisionFault.x, c.divisionFault.y, c.divisionFault.z, 0, 2, 0);
        const std::string what = "ln at plane " + std::to_string(c.lnFault.x) + ", division at plane " +
                                 std::to_string(c.divisionFault.x);
        EXPECT_NE(expectTreesValuesAndFirstError(faults, field, kN, kN, kN, 0, {}, what).find(c.first),
                  std::string::npos)
            << what;
    }
}

} // namespace
} // namespace lamivex

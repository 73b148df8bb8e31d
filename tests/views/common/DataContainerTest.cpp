/*
 * Checks data series that carry a unit, and the scaling that keeps their numbers readable. A unit
 * knows its base exponent, its current exponent and how far the numbers move per prefix step; the
 * container multiplies its values and moves the unit the opposite way, so the physical quantity
 * stays the same. The tests go from the units alone to containers, then to the free scaling
 * functions and the calculator that picks a prefix for a field component.
 */
#include "views/common/DataContainer.h"

#include "ViewsCommonTestSupport.h"
#include "data/fields/QVField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// The micro sign U+00B5. Texts are compared byte by byte, so the look-alike Greek letter mu,
// U+03BC, would not match.
const std::string kMicro = "\u00B5";

// Expected properties of a freshly created unit. base is the power of ten the numbers are stored
// in, 12 for TPa and -6 for micrometres. step is the change in the numbers' exponent for one
// prefix step: 3 for Pa, 6 for its square, 9 for its cube. group is false for the positions and
// the single field components.
struct CatalogueCase {
    IDataContainerUnitPtr unit;
    const char* unitText;
    const char* shortName;
    const char* longName;
    int base, step, type;
    bool group;
    std::string prefixed; // getUnitText at base scale
};

TEST(DataUnits, Catalogue)
{
    const CatalogueCase cases[] = {
        {createStressDataUnit("sig"), "Pa", "sig", "sig", 12, 3, 1, true, "TPa"},
        {createStressesDataUnit(), "Pa", "stresses", "stresses", 12, 3, 1, true, "TPa"},
        {createHardnessDataUnit(), "Pa", "hardness", "hardness", 12, 3, 1, true, "TPa"},
        {createBiaxialStressDataUnit(), "Pa", "biaxial stresse", "biaxial stresse", 12, 3, 1, true, "TPa"},
        {createYieldStrengthDataUnit(), "Pa", "yield strength", "yield strength", 12, 3, 1, true, "TPa"},
        {createReducedEmodDataUnit(), "Pa", "reduced Emod", "reduced Young's modulus", 12, 3, 1, true, "TPa"},
        {createStressSquaredDataUnit(), "Pa\u00B2", "", "", 12, 6, 5, true, "TPa\u00B2"},
        {createStressCubedDataUnit(), "Pa\u00B3", "", "", 12, 9, 6, true, "TPa\u00B3"},
        {createEnergyDataUnit(), "J", "energies", "energies", -6, 3, 0, true, kMicro + "J"},
        {createLengthDataUnit("s", "l"), "m", "s", "l", -6, 3, 4, true, kMicro + "m"},
        {createDisplacementDataUnit(), "m", "displacements", "displacements", -6, 3, 4, true, kMicro + "m"},
        {createIndentationDepthDataUnit(), "m", "depth", "indentation depth", -6, 3, 4, true, kMicro + "m"},
        {createForceDataUnit("f", "force"), "N", "f", "force", 0, 3, 8, true, "N"},
        {createIndentationLoadDataUnit(), "N", "load", "indentation load", 0, 3, 8, true, "N"},
        {createLoadErrorDataUnit(), "N", "load", "load error", 0, 3, 8, true, "N"},
        {createDimensionlessDataUnit(), "", "", "", 0, 3, 2, true, ""},
        {createDimensionlessDataUnit7(), "", "", "", 0, 3, 7, true, ""},
        {createXPositionDataUnit(), "m", "x", "x", -6, 3, 100, false, kMicro + "m"},
        {createYPositionDataUnit(), "m", "y", "y", -6, 3, 101, false, kMicro + "m"},
        {createZPositionDataUnit(), "m", "z", "z", -6, 3, 102, false, kMicro + "m"},
        {createFieldValueDataUnit(1), "Pa", "normal stress x", "normal stress in x-direction", 12, 3, 1,
         false, "TPa"},
        {createFieldValueDataUnit(8), "Pa\u00B2", "2nd stress invariant", "2nd invariant of stresstensor", 12,
         6, 5, false, "TPa\u00B2"},
        {createFieldValueDataUnit(9), "Pa\u00B3", "3rd stress invariant", "3rd invariant of stresstensor", 12,
         9, 6, false, "TPa\u00B3"},
        {createFieldValueDataUnit(10), "Pa", "v. Mises stress", "von Mises stress", 12, 3, 1, false, "TPa"},
        {createFieldValueDataUnit(16), "m", "displacement z", "displacement in z-direction", -6, 3, 4, false,
         kMicro + "m"},
        {createFieldValueDataUnit(23), "J", "loc. dens. of free energy", "local density of free energy", -6,
         3, 0, false, kMicro + "J"},
        {createFieldValueDataUnit(33), "", "hydrostatic strain", "hydrostatic strain", 0, 3, 2, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longName);
        EXPECT_EQ(c.unit->getPlainUnitText(), c.unitText);
        EXPECT_EQ(c.unit->getShortName(), c.shortName);
        EXPECT_EQ(c.unit->getLongName(), c.longName);
        EXPECT_EQ(c.unit->getBaseScale(), c.base);
        // A new unit starts at its base scale, which is why the unit text below already carries
        // the prefix.
        EXPECT_EQ(c.unit->getActScale(), c.base);
        EXPECT_EQ(c.unit->getScaleChange(), c.step);
        EXPECT_EQ(c.unit->getTypeIdx(), c.type);
        EXPECT_EQ(c.unit->isGroup(), c.group);
        EXPECT_EQ(c.unit->getUnitText(), c.prefixed);
    }
}

TEST(DataUnits, EveryComponentHasExactlyOneGroup)
{
    // Components count from 1 to 33. Each predicate adds 0 or 1, so a sum of 1 rules out both a
    // gap and an overlap between the groups.
    for (int c = 1; c <= 33; ++c) {
        const int groups = isStressComponent(c) + isDisplacementComponent(c) + isEnergyComponent(c) +
                           isDimensionlessComponent(c) + isStressSquaredComponent(c) +
                           isStressCubedComponent(c);
        EXPECT_EQ(groups, 1) << c;
    }
    // The numbers just outside the range must throw instead of yielding some default unit.
    EXPECT_THROW(createFieldValueDataUnit(0), std::out_of_range);
    EXPECT_THROW(createFieldValueDataUnit(34), std::out_of_range);
}

TEST(DataUnits, UnitTextAtScales)
{
    // The change counts powers of ten of the numbers, not of the prefix: for Pa squared -6 is a
    // single step, from TPa to GPa. Without a unit symbol the power itself is the text, and
    // nothing at 0. A scale beyond the known prefixes shows a question mark.
    const struct {
        IDataContainerUnitPtr unit;
        int change; // of the numbers' exponent
        std::string text;
    } cases[] = {
        {createDimensionlessDataUnit(), -3, "10^-3"},   {createDimensionlessDataUnit(), 6, "10^6"},
        {createDimensionlessDataUnit(), 0, ""},         {createStressesDataUnit(), -3, "GPa"},
        {createStressesDataUnit(), -12, "Pa"},          {createIndentationLoadDataUnit(), -6, kMicro + "N"},
        {createIndentationLoadDataUnit(), 30, "?N"},    {createStressSquaredDataUnit(), -6, "GPa\u00B2"},
        {createStressCubedDataUnit(), -9, "GPa\u00B3"},
    };
    for (const auto& c : cases) {
        c.unit->changeScale(c.change);
        EXPECT_EQ(c.unit->getUnitText(), c.text) << c.change;
    }
}

TEST(DataUnits, SameUnitAgainstAxisUnits)
{
    // Units match when their type numbers agree, as for depth and component 14, both lengths. The
    // axes of type 7 and 8 also accept other data, such as an x position against a load. The x and
    // y positions have types of their own, 100 and 101, and so differ although both are in metres.
    const struct {
        IDataContainerUnitPtr data, axis;
        bool same;
    } cases[] = {
        {createStressesDataUnit(), createDimensionlessDataUnit7(), true},
        {createStressesDataUnit(), createHardnessDataUnit(), true},
        {createStressesDataUnit(), createFieldValueDataUnit(10), true},
        {createStressesDataUnit(), createXPositionDataUnit(), false},
        {createStressesDataUnit(), createDisplacementDataUnit(), false},
        {createStressSquaredDataUnit(), createIndentationLoadDataUnit(), true},
        {createXPositionDataUnit(), createIndentationLoadDataUnit(), true},
        {createXPositionDataUnit(), createYPositionDataUnit(), false},
        {createIndentationDepthDataUnit(), createFieldValueDataUnit(14), true},
        {createEnergyDataUnit(), createDimensionlessDataUnit(), false},
        {createXPositionDataUnit(), createXPositionDataUnit(), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].data->sameUnit(*cases[i].axis), cases[i].same) << i;
}

// Fills a container value by value; the numbers count as given in the unit's current scale.
TQVDataContainer containerOf(IDataContainerUnitPtr unit, const std::vector<double>& values)
{
    TQVDataContainer c(std::move(unit));
    for (double v : values)
        c.addValue(v);
    return c;
}

TEST(DataContainer, NormalizeScale)
{
    // move is the change of the unit's exponent and runs against the numbers: 0.0002 N takes two
    // steps of 1000, since 0.2 is still below 1, and ends as 200 with move -6. A zero in the data,
    // or no data at all, leaves the scale alone. For squared and cubed units the move still counts
    // the prefix, so numbers multiplied by 10^6 go with -3.
    const struct {
        IDataContainerUnitPtr unit;
        std::vector<double> in, out;
        int move;
        std::string unitText;
    } cases[] = {
        {createIndentationDepthDataUnit(), {1500, 2500}, {1.5, 2.5}, 3, "mm"},
        {createIndentationDepthDataUnit(), {0, 2500}, {0, 2500}, 0, kMicro + "m"},
        {createIndentationLoadDataUnit(), {0.0002, 0.0005}, {200, 500}, -6, kMicro + "N"},
        {createStressesDataUnit(), {0.0042, 0.0071}, {4.2, 7.1}, -3, "GPa"},
        {createStressesDataUnit(), {0, 0}, {0, 0}, 0, "TPa"},
        {createStressesDataUnit(), {}, {}, 0, "TPa"},
        // Pa²: one prefix step is 10^6 of the numbers.
        {createStressSquaredDataUnit(), {2e-6, 5e-6}, {2, 5}, -3, "GPa\u00B2"},
        {createStressCubedDataUnit(), {3e-9}, {3}, -3, "GPa\u00B3"},
    };
    for (const auto& c : cases) {
        auto box = containerOf(c.unit, c.in);
        SCOPED_TRACE(c.unitText);
        EXPECT_EQ(box.normalizeScale(), c.move);
        // Stops here on a wrong count, because the loop indexes the expected values by the
        // container's size.
        ASSERT_EQ(box.getDataCount(), static_cast<int>(c.out.size()));
        for (int i = 0; i < box.getDataCount(); ++i)
            EXPECT_DOUBLE_EQ(box.getValue(i), c.out[static_cast<std::size_t>(i)]);
        EXPECT_EQ(box.getUnitText(), c.unitText);
        // The changed flag must be set exactly when the scale has moved.
        EXPECT_EQ(box.isChanged(), c.move != 0);
    }
}

TEST(DataContainer, ScaleExponentKeepsTheQuantity)
{
    // The same physical quantity before and after every rescale, also for
    // the squared and cubed stress units.
    for (auto unit : {createStressesDataUnit(), createStressSquaredDataUnit(), createStressCubedDataUnit()}) {
        // The step turns the prefix exponent into that of the whole unit: for Pa squared 12 * 6 /
        // 3 = 24, as TPa squared is 10^24 Pa squared.
        const int step = unit->getScaleChange();
        auto box = containerOf(unit, {0.0042e-6, 0.0071e-6});
        // The value in plain units, read from the box's state at the time of the call. For the
        // stress unit 4.2e-9 at scale 12 and 0.0042 at scale 6 both give 4200 Pa.
        auto quantity = [&](int i) {
            return box.getValue(i) * std::pow(10.0, box.getDataUnit()->getActScale() * step / 3.0);
        };
        const double q0 = quantity(0);
        box.normalizeScale();
        // Compared as a ratio, because the scalings round and the three units differ by many
        // orders of magnitude.
        EXPECT_NEAR(quantity(0) / q0, 1.0, 1e-12) << unit->getUnitText();
        // Sets a chosen prefix exponent instead of the one normalizing would pick; the numbers
        // must follow.
        box.setScaleExponent(6);
        EXPECT_EQ(box.getDataUnit()->getActScale(), 6);
        EXPECT_NEAR(quantity(0) / q0, 1.0, 1e-12) << unit->getUnitText();
        // Back at the base scale the number entered at the start must return, so repeated
        // rescaling may not pile up visible error.
        box.resetScale();
        EXPECT_EQ(box.getDataUnit()->getActScale(), 12);
        EXPECT_DOUBLE_EQ(box.getValue(0), 0.0042e-6);
        auto copied = box.copy();
        EXPECT_NEAR(copied->getValue(0) * std::pow(10.0, copied->getDataUnit()->getActScale() * step / 3.0) /
                        q0,
                    1.0, 1e-12);
        auto other = containerOf(unit->copy(), {1});
        // The scale goes from the object called to the argument.
        copied->copyScaleTo(other);
        EXPECT_EQ(other.getDataUnit()->getActScale(), copied->getDataUnit()->getActScale());
    }
}

TEST(DataContainer, CopyOfAGigaPascalSeries)
{
    auto box = containerOf(createStressesDataUnit(), {0.0042});
    box.normalizeScale();
    ASSERT_EQ(box.getUnitText(), "GPa");
    // The copy takes over the scaled numbers together with their scale. Taking one without the
    // other would put it off by a factor of 1000.
    auto copied = box.copy();
    EXPECT_DOUBLE_EQ(copied->getValue(0), 4.2);
    EXPECT_EQ(copied->getUnitText(), "GPa");
    // The copy needs a unit object of its own; with a shared one, rescaling the copy would change
    // the unit under the original's numbers.
    EXPECT_NE(copied->getDataUnit(), box.getDataUnit());
    // The empty copy keeps the kind of unit but starts again at the base scale, not at GPa.
    auto empty = box.createEmptyCopy();
    EXPECT_EQ(empty->getDataCount(), 0);
    EXPECT_EQ(empty->getUnitText(), "TPa");
    // Clearing drops the scale along with the values, so numbers added later count as TPa again.
    box.clear();
    EXPECT_EQ(box.getDataCount(), 0);
    EXPECT_EQ(box.getUnitText(), "TPa");
}

TEST(DataContainer, StatisticsAndTexts)
{
    auto box = containerOf(createIndentationDepthDataUnit(), {1, 2, 3});
    // The return value is the number of values included.
    EXPECT_EQ(box.calculateStatistics(), 3);
    EXPECT_DOUBLE_EQ(box.getAverage(), 2);
    // The sum of squares is divided by n: sqrt(2 / 3) = 0.8165. Dividing by n - 1 would give 1.
    EXPECT_NEAR(box.getDeviation(), 0.8165, 1e-4);
    EXPECT_EQ(box.getMinText(), test::withSeparator("1.00 " + kMicro + "m"));
    EXPECT_EQ(box.getMaxText(), test::withSeparator("3.00 " + kMicro + "m"));
    EXPECT_EQ(box.getAverageText(), test::withSeparator("2.00 " + kMicro + "m"));
    // The deviation chooses its own prefix: 0.8165 micrometres is below 1 and appears in
    // nanometres, while the other texts stay in micrometres.
    EXPECT_EQ(box.getDeviationText(), test::withSeparator("816.50 nm"));
    EXPECT_EQ(box.getAxisCaption(), "indentation depth (" + kMicro + "m)");
    // With no values the results are 0, not the NaN of a division by zero. A unit without name or
    // symbol gives an empty caption, with no stray brackets.
    TQVDataContainer none(createDimensionlessDataUnit());
    EXPECT_EQ(none.calculateStatistics(), 0);
    EXPECT_EQ(none.getAverage(), 0);
    EXPECT_EQ(none.getDeviation(), 0);
    EXPECT_EQ(none.getDataMin(), 0);
    EXPECT_EQ(none.getAxisCaption(), "");
}

TEST(DataContainer, ValueOperations)
{
    auto box = containerOf(createDimensionlessDataUnit(), {3, 1, 2, 1});
    box.sortAscending();
    EXPECT_EQ(box.getValues(), (ExtNArray{1, 1, 2, 3}));
    // Changes the value at index 3 in place and returns the product; the list checked next
    // contains the 6.
    EXPECT_DOUBLE_EQ(box.multiplyValue(3, 2), 6);
    box.deleteValue(0);
    EXPECT_EQ(box.getValues(), (ExtNArray{1, 2, 6}));
    box.applyFunction([](double v) { return -v; });
    // Minimum and maximum must follow the negated values: the former largest, 6, is now the
    // smallest.
    EXPECT_EQ(box.getDataMin(), -6);
    EXPECT_EQ(box.getDataMax(), -1);
    // Three values are left, so index 3 is the first one out of range.
    EXPECT_THROW(box.getValue(3), std::out_of_range);
    EXPECT_THROW(box.deleteValue(-1), std::out_of_range);
    auto single = containerOf(createDimensionlessDataUnit(), {5});
    single.sortAscending();
    EXPECT_EQ(single.getValues(), ExtNArray{5});
    // Sorting with a plain less-than is undefined once a NaN is present, so it needs an ordering
    // that puts NaN last.
    auto withNaN = containerOf(createDimensionlessDataUnit(), {2, std::nan(""), 1});
    withNaN.sortAscending();
    EXPECT_EQ(withNaN.getValue(0), 1);
    EXPECT_TRUE(std::isnan(withNaN.getValue(2)));
}

TEST(DataContainer, ScaleToCommonExponent)
{
    // Here s is the power the numbers are multiplied by, the opposite sign of the container's
    // move: 1500 becomes 1.5 with s = -3. Magnitudes decide, so -0.004 scales like 0.004.
    const struct {
        double a, b;
        int step;
        double outA, outB;
        int s;
    } cases[] = {
        {0.0002, 0.0005, 3, 200, 500, 6}, {1500, 2500, 3, 1.5, 2.5, -3},
        {0, 2500, 3, 0, 2500, 0},         {0, 0, 3, 0, 0, 0},
        {0.5, 2000, 3, 0.5, 2000, 0},     {2e-6, 5e-6, 6, 2, 5, 6},
        {-0.004, 0.002, 3, -4, 2, 3},
    };
    for (const auto& c : cases) {
        double a = c.a, b = c.b;
        EXPECT_EQ(scaleToCommonExponent(a, b, c.step), c.s) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(a, c.outA);
        EXPECT_DOUBLE_EQ(b, c.outB);
    }
    // Infinity stays infinite however often it is divided, so it has to be left out of the scaling
    // loop.
    double inf = INFINITY, one = 0.5;
    EXPECT_EQ(scaleToCommonExponent(inf, one, 3), 0);
    ExtNArray values{1500, 2150};
    // This function reports the division: +3 means divided by 1000, where the function for two
    // values answers -3.
    EXPECT_EQ(scaleArrayToCommonExponent(values, 3), 3);
    // An exact comparison: 2150 / 1000 rounds to the same double as the literal 2.15, while
    // multiplying by 0.001 could miss it by the last bit.
    EXPECT_EQ(values[1], 2.15); // divided by the exact power of ten
}

TEST(UnitSignCalculator, ExponentAndUnitText)
{
    TQVField field;
    // exp is the power the numbers must be multiplied by to fit the text: 0.0012 TPa with 3 reads
    // 1.2 GPa. Dimensionless components show the inverse power, 10^-3. All zero or an infinite
    // limit gives exponent 0 and the base unit.
    const struct {
        double mn, mx;
        int component;
        int exp;
        std::string text;
    } cases[] = {
        {0.0012, 0.0035, 10, 3, "GPa"}, {-0.004, 0.002, 17, 3, "10^-3"},
        {0.5, 0.9, 17, 3, "10^-3"},     {1, 9, 17, 0, ""},
        {2, 8, 10, 0, "TPa"},           {0.2, 0.8, 14, 3, "nm"},
        {0, 0, 10, 0, "TPa"},           {1e-6, 3e-6, 8, 6, "GPa\u00B2"},
        {INFINITY, 1, 10, 0, "TPa"},
    };
    for (const auto& c : cases) {
        // The calculator keeps the exponent of its last call, so getScaleExponent has to follow
        // calculateUnitSign; a new object per row keeps the rows apart.
        TUnitSignCalculator calc;
        EXPECT_EQ(calc.calculateUnitSign(c.mn, c.mx, c.component, field), c.text)
            << c.mn << " " << c.component;
        EXPECT_EQ(calc.getScaleExponent(), c.exp) << c.mn << " " << c.component;
    }
}

} // namespace
} // namespace lamivex

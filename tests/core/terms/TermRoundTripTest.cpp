// Writing a tree as text and parsing it again gives a tree that evaluates
// exactly like the first, for every formula kind.
#include "core/terms/CompiledTerm.h"
#include "core/terms/TermParser.h"

#include "TermTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace lamivex {
namespace {

// The letters are the variables leaf() may draw, and the flags open up more node kinds in make().
// Without quantities, letters must hold at least one character, because leaf() picks an index from
// 0 to size - 1. With quantities set, leaf() returns before it looks at letters, so an empty
// string is fine there.
struct KindSpec {
    TTermParserTypes kind;
    std::string letters;
    bool trig = false;
    bool minMax = false;
    bool quantities = false;
};

// The values after letters are trig, minMax and quantities in that order, so "t", true allows sin
// and cos while "ah", false, true allows min and max. The first test expects 14 * 300 trees, so a
// new row here needs that number raised too.
const KindSpec kKinds[] = {
    {TP_GRADIENT, "z"},
    {TP_CUSTOMER_DEFINED_INDENTER, "r"},
    {TP_HEIGHT, "h"},
    {TP_TIME, "t", true},
    {TP_SETTING, "ah", false, true},
    {TP_MANY_VALUES, "xyz", true},
    {TP_USER_DEFINED, "", false, true, true},
    {TP_DEFECT, "af"},
    {TP_POISSON, "n"},
    {TP_FORCE, "f"},
    {TP_STRESS, "p"},
    {TP_C, "c"},
    {TP_TILTING_ANGLE, "b"},
    {TP_INCLINED, "x", true},
};

// Both members are references, so the spec and the generator must outlive the maker. The generator
// is shared with the calling test, and one extra draw in here changes the trees and points that
// follow.
class TreeMaker {
public:
    TreeMaker(const KindSpec& spec, std::mt19937_64& rng) : fSpec(spec), fRng(rng) {}

    // The depth is an upper bound: a branch ends at depth 0, or earlier with a chance of one in
    // four. Of the other nodes about a fifth are functions of one operand and the rest join two
    // operands.
    ITermPtr make(int depth)
    {
        if (depth == 0 || chance(0.25))
            return leaf();
        if (chance(0.2)) {
            // Cases 0 and 1, abs and ln, suit each kind; sin and cos are cases 2 and 3 and come up
            // just for kinds with trig set.
            const int n = fSpec.trig ? 4 : 2;
            ITermPtr u = make(depth - 1);
            switch (pick(n)) {
            case 0:
                return createAbsTerm(u);
            case 1:
                return createNaturalLogTerm(u);
            case 2:
                return createSinusTerm(u);
            default:
                return createCosinusTerm(u);
            }
        }
        // The operands are built in two declarations, which run from left to right. As nested call
        // arguments their order would be up to the compiler, and one seed could give different
        // trees on different platforms.
        ITermPtr a = make(depth - 1), b = make(depth - 1);
        switch (pick(fSpec.minMax ? 7 : 5)) {
        case 0:
            return createAddTerm(a, b);
        case 1:
            return createSubstractTerm(a, b);
        case 2:
            return createMultiplyTerm(a, b);
        case 3:
            return createDivideTerm(a, b);
        case 4:
            return createPowerTerm(a, b);
        case 5:
            return createMinTerm(a, b);
        default:
            return createMaxTerm(a, b);
        }
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(fRng) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(fRng); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(fRng); }

    ITermPtr leaf()
    {
        // Of ten outcomes 0 to 3 give a variable, 4 gives e and 5 to 9 give a constant.
        const int k = pick(10);
        if (k < 4) {
            // Quantity indexes start at 1, so the draw covers 1 to kQuantityCount.
            if (fSpec.quantities)
                return createVariableFromRangeArrayTerm(1 + pick(kQuantityCount));
            return createVariableTerm(
                fSpec.letters[static_cast<std::size_t>(pick(static_cast<int>(fSpec.letters.size())))]);
        }
        if (k == 4)
            return createExponentialTerm();
        switch (pick(5)) {
        case 0:
            // This gives whole and half numbers from -3 to 3.5; a draw of 1 gives -2, or -1.5 with
            // the half added. Zeros, ones and small whole exponents turn up often this way, and so
            // do the division and power errors.
            return createConstantTerm(pick(7) - 3 + (chance(0.5) ? 0.0 : 0.5));
        case 1:
            return createConstantTerm(uniform(-10, 10));
        case 2:
            // Tiny constants, and the huge ones of the next case, are written with an exponent and
            // many digits, so they test that number text loses no precision.
            return createConstantTerm(uniform(-1, 1) * 1e-12);
        case 3:
            return createConstantTerm(uniform(-1, 1) * 1e20);
        default:
            // A negative constant needs care in text, since after a minus sign it must be put in
            // brackets, as in x-(-2).
            return createConstantTerm(-uniform(0.01, 3));
        }
    }

    const KindSpec& fSpec;
    std::mt19937_64& fRng;
};

// The value, or NaN with failed set when evaluation raises.
double evaluate(const ITermPtr& t, TTermParserTypes kind, const double p[3], bool& failed)
{
    static const test::FakeTermField field;
    static const test::FakeTermMaterial material;
    static const ExtNArray bfacs{0.5, 1.5, 2.5};
    // NaN can also be a regular result, so the flag is what tells a raised error from a computed
    // NaN. The callers compare both.
    failed = false;
    try {
        switch (kind) {
        case TP_SETTING:
            return t->getValueSettings(p[0], p[1]);
        case TP_MANY_VALUES:
            return t->getValueManyVars(p[0], p[1], p[2]);
        case TP_DEFECT:
            return t->getValueDefects(p[0], p[1]);
        case TP_USER_DEFINED:
            // Grid positions start at 1, so a point is turned into a position by its size: -2.7
            // becomes 3 and 0.4 becomes 1.
            return t->getValueFromRangeArray(
                1 + static_cast<int>(std::fabs(p[0])), 1 + static_cast<int>(std::fabs(p[1])),
                1 + static_cast<int>(std::fabs(p[2])), 0, &field, &material, bfacs);
        default:
            // The remaining kinds in the table have one letter, and getValue answers its argument
            // for it.
            return t->getValue(p[0]);
        }
    } catch (const EInvalidOp&) {
        failed = true;
        return NAN;
    }
}

bool sameResult(double a, double b)
{
    // NaN is unequal to itself and needs its own test. Other values must match exactly, without a
    // tolerance, though 0 and -0 count as equal here.
    if (std::isnan(a) && std::isnan(b))
        return true;
    return a == b;
}

TEST(TermRoundTrip, ParsedFunctionStringEvaluatesLikeTheTree)
{
    // The fixed seed repeats the same trees and points on each run, so a failure can be
    // reproduced.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> point(-4, 4);
    int trees = 0;
    for (const auto& spec : kKinds) {
        TreeMaker maker(spec, rng);
        // The tree count goes up in the loop header, so a tree that fails to parse and hits
        // continue is still counted.
        for (int n = 0; n < 300; ++n, ++trees) {
            const ITermPtr tree = maker.make(5);
            const std::string text = tree->getFunctionString();
            ITermPtr back;
            try {
                back = parseTermOfType(spec.kind, text, false);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "kind " << int(spec.kind) << ": " << text << " -> " << e.what();
                continue;
            }
            // Text -> tree -> text is stable once written by the system.
            const std::string again = back->getFunctionString();
            // The comparison starts from the text of the parsed tree. The first text may differ
            // from it without failing the test; what counts there is that the values agree.
            EXPECT_EQ(parseTermOfType(spec.kind, again, false)->getFunctionString(), again);
            for (int k = 0; k < 5; ++k) {
                // A braced list is evaluated from left to right, so the three draws have a fixed
                // order.
                const double p[3] = {point(rng), point(rng), point(rng)};
                bool failed1 = false, failed2 = false;
                const double v1 = evaluate(tree, spec.kind, p, failed1);
                const double v2 = evaluate(back, spec.kind, p, failed2);
                EXPECT_EQ(failed1, failed2) << text;
                EXPECT_TRUE(sameResult(v1, v2)) << text << ": " << v1 << " vs " << v2;
            }
        }
    }
    EXPECT_EQ(trees, 14 * 300);
}

// The flat form answers every value and every error exactly as the tree.
TEST(TermRoundTrip, CompiledTermEvaluatesLikeTheTree)
{
    std::mt19937_64 rng(99);
    const test::FakeTermField field;
    const test::FakeTermMaterial material;
    const ExtNArray bfacs{0.5, 1.5, 2.5};
    for (const auto& spec : kKinds) {
        TreeMaker maker(spec, rng);
        for (int n = 0; n < 200; ++n) {
            const ITermPtr tree = maker.make(6);
            // Both forms are asked through the field evaluation, whatever the kind. Letters answer
            // 0 there, so trees of letter kinds test constants and errors, while the quantity kind
            // reads the field and the material.
            const TCompiledTerm compiled(tree);
            for (int z = 1; z <= 6; ++z) {
                // A side that raises keeps its value of 0 and records its message. If both raise,
                // the values match trivially and the messages decide; if one raises, "none"
                // against a message fails.
                std::string e1 = "none", e2 = "none";
                double v1 = 0, v2 = 0;
                try {
                    v1 = tree->getValueFromRangeArray(2, 1, z, 1, &field, &material, bfacs);
                } catch (const EInvalidOp& e) {
                    e1 = e.what();
                }
                try {
                    v2 = compiled.getValueFromRangeArray(2, 1, z, 1, &field, &material, bfacs);
                } catch (const EInvalidOp& e) {
                    e2 = e.what();
                }
                EXPECT_EQ(e1, e2);
                // Comparing the bytes is stricter than ==, because it tells -0 from 0 and accepts
                // a NaN with the same bits.
                EXPECT_EQ(std::memcmp(&v1, &v2, sizeof v1), 0)
                    << tree->getFunctionString() << ": " << v1 << " " << v2;
            }
        }
    }
    const TCompiledTerm q(parseUserDefinedTerm("nstressx^2+1", false));
    EXPECT_THROW(q.getValueFromRangeArray(1, 1, 1, 0, nullptr, nullptr, bfacs), EInvalidOp);
}

// Component c at grid point (x, 1, 1) is values[c][x - 1].
class ArrayField : public test::FakeTermField {
public:
    // Neither index is checked, so c must stay below the number of columns and x must lie between
    // 1 and the column length.
    std::vector<std::vector<double>> values;
    double getValueFromRangeArray(int x, int, int, int, int c) const override
    {
        return values[static_cast<std::size_t>(c)][static_cast<std::size_t>(x - 1)];
    }
};

// Over blocks of decoded values the flat form answers every value, and the
// first error in point order, as the tree does point by point.
TEST(TermRoundTrip, BlockEvaluationMatchesTheTree)
{
    constexpr std::size_t kPoints = 1000; // several blocks and a partial one
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> d(-3, 3);
    ArrayField field;
    field.values.assign(kYoungsModulusPos, std::vector<double>(kPoints));
    for (auto& component : field.values)
        for (double& v : component)
            v = d(rng);
    field.values[1][0] = 0;   // nstressx at the first point
    field.values[2][700] = 1; // nstressy at point 700
    field.values[3][300] = -0.0;
    // These point into the vectors of the field, so the columns must not be resized from here on.
    std::vector<const double*> components;
    for (const auto& component : field.values)
        components.push_back(component.data());

    const ExtNArray bfacs;
    // Several formulas are meant to fail at some point: nstressy/nstressx does so at the first
    // one, where nstressx is 0, and 1/(nstressy-1) at index 700, well into a later block. The last
    // one, "7", reads no component.
    for (const char* formula : {"(nstressx^2+nstressy^2)^0.5*0.5+vonmises", "nstressx/nstressy*3-1/vonmises",
                                "abs(nstressx)^1.5-ln(abs(nstressy)+1)+nstressz^3",
                                "min(nstressx;nstressy)*2-max(vonmises;0,5)+min(dispx;1)",
                                "abs(nstressx)*nstressy-nstressz*dispx-abs(dispz)^0.5", "1/(nstressy-1)",
                                "(nstressz+3)^0.5+(nstressx-2)^0.5", "nstressy/nstressx", "ln(nstressz+2)",
                                "nstressx^nstressy", "2^nstressx/nstressz", "(nstressz*0)^0.5", "7"}) {
        SCOPED_TRACE(formula);
        const ITermPtr tree = parseUserDefinedTerm(formula, true);
        const TCompiledTerm compiled(tree);
        // A block evaluation gets columns of components and no material, and the next check keeps
        // component indexes inside the pointer list.
        ASSERT_TRUE(compiled.readsOnlyComponents());
        ASSERT_LT(compiled.highestComponent(), kYoungsModulusPos);
        std::string treeError = "none", blockError = "none";
        std::vector<double> expected(kPoints), got(kPoints);
        try {
            // The loop stops at the first point that raises, which gives the error the block must
            // report. The values are compared just when no error came up, since expected is filled
            // only up to that point.
            for (std::size_t k = 0; k < kPoints; ++k)
                expected[k] =
                    tree->getValueFromRangeArray(static_cast<int>(k + 1), 1, 1, 0, &field, nullptr, bfacs);
        } catch (const EInvalidOp& e) {
            treeError = e.what();
        }
        try {
            compiled.evaluateBlock(components.data(), kPoints, got.data());
        } catch (const EInvalidOp& e) {
            blockError = e.what();
        }
        EXPECT_EQ(treeError, blockError);
        if (treeError == "none") {
            EXPECT_EQ(std::memcmp(expected.data(), got.data(), kPoints * sizeof(double)), 0);
        }
    }
    const TCompiledTerm material(parseUserDefinedTerm("youngsmodulus*nstressx", true));
    EXPECT_FALSE(material.readsOnlyComponents());
    double out = 0;
    // A term that needs the material is refused with EInvalidArgument, a wrong call, and not with
    // EInvalidOp, which stands for a failed evaluation.
    EXPECT_THROW(material.evaluateBlock(components.data(), 1, &out), EInvalidArgument);
}

} // namespace
} // namespace lamivex

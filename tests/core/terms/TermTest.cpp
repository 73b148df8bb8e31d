/*
 * Pins down what a term tree answers to its five evaluation calls, which inputs raise EInvalidOp
 * and with what message, and how a tree is written, simplified, given a unit and copied. Trees are
 * parsed from system text, with the last parser argument false, or built node by node where an
 * operand must be exact, such as -0. The fake field and material compute their values from the
 * indexes, so an expected number can be worked out by hand. The tests share no state and can run
 * in any order.
 */
#include "core/terms/Term.h"
#include "core/base/NumberText.h"
#include "core/terms/TermParser.h"

#include "TermTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

using test::FakeTermField;
using test::FakeTermMaterial;

// Parses with the letters x, y and z and writes the tree back, so a result shows what the parser
// and the writer do together.
std::string manyValuesText(const char* text)
{
    return parseTermOfType(TP_MANY_VALUES, text, false)->getFunctionString();
}

// Evaluates at 0, so a letter in the formula counts as 0. A formula that does not raise gives "no
// error", which then shows up as a plain text mismatch; other exception types pass through and
// fail the test.
std::string evalError(const ITermPtr& t)
{
    try {
        t->getValue(0);
    } catch (const EInvalidOp& e) {
        return e.what();
    }
    return "no error";
}

TEST(TermEvaluation, EachLetterAnswersItsValueInEachEvaluation)
{
    // A 0 marks an evaluation that does not know the letter. For example 'a' is the first argument
    // of both the settings and the defects call, so it answers 4 and 6, while getValueManyVars
    // gives 0 for it. getValue answers its argument for each letter here but 'y'.
    struct Row {
        char letter;
        double one, many, settings, defects;
    };
    // getValue(7), getValueManyVars(1, 2, 3), getValueSettings(4, 5), getValueDefects(6, 8)
    const Row rows[] = {
        {'x', 7, 1, 0, 0}, {'y', 0, 2, 0, 0}, {'z', 7, 3, 0, 0}, {'a', 7, 0, 4, 6},
        {'h', 7, 0, 5, 0}, {'f', 7, 0, 0, 8}, {'t', 7, 0, 0, 0}, {'c', 7, 0, 0, 0},
        {'b', 7, 0, 0, 0}, {'r', 7, 0, 0, 0}, {'p', 7, 0, 0, 0}, {'n', 7, 0, 0, 0},
    };
    FakeTermField field;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.letter);
        const ITermPtr v = createVariableTerm(row.letter);
        EXPECT_EQ(v->getValue(7), row.one);
        EXPECT_EQ(v->getValueManyVars(1, 2, 3), row.many);
        EXPECT_EQ(v->getValueSettings(4, 5), row.settings);
        EXPECT_EQ(v->getValueDefects(6, 8), row.defects);
        EXPECT_EQ(v->getValueFromRangeArray(1, 1, 1, 0, &field, nullptr, {}), 0);
        EXPECT_EQ(v->copy()->getFunctionString(), std::string(1, row.letter));
    }
    // A quantity is the reverse of a letter: it answers 0 in the four letter evaluations and has a
    // value when a field is read.
    const ITermPtr q = createVariableFromRangeArrayTerm(10);
    EXPECT_EQ(q->getValue(7), 0);
    EXPECT_EQ(q->getValueManyVars(1, 2, 3), 0);
    EXPECT_EQ(q->getValueSettings(4, 5), 0);
    EXPECT_EQ(q->getValueDefects(6, 8), 0);
    // The fake field gives 10 * 1000 + 2 * 100 + 3 * 10 + 4 + 1 * 0.5, so swapping any of the
    // indexes would change the result.
    EXPECT_EQ(q->getValueFromRangeArray(2, 3, 4, 1, &field, nullptr, {}), 10234.5);
    // Constants and e answer their value in all five.
    const ITermPtr e = createExponentialTerm();
    EXPECT_EQ(e->getValueSettings(4, 5), std::exp(1.0));
    EXPECT_EQ(e->getFunctionString(), "e");
}

TEST(TermEvaluation, QuantitiesReadFieldMaterialAndBFactors)
{
    FakeTermField field;
    FakeTermMaterial material;
    const ExtNArray bfacs{0.5, 1.5, 2.5}; // substrate, layer 1, layer 2
    // At zpos 4 the fake looks up depth index 3, which is 1.5 and lies in layer 2; 100 * 2
    // gigapascal divided by 1000 gives the 0.2 expected below.
    const ITermPtr emod = createVariableFromRangeArrayTerm(kYoungsModulusPos);
    const ITermPtr bfac = createVariableFromRangeArrayTerm(kBFactorPos);
    // zpos 2 is depth 0.5 (layer 1), zpos 4 depth 1.5 (layer 2), zpos 9 depth 4 (substrate).
    EXPECT_DOUBLE_EQ(emod->getValueFromRangeArray(1, 1, 4, 0, &field, &material, bfacs), 0.2);
    EXPECT_EQ(bfac->getValueFromRangeArray(1, 1, 2, 0, &field, &material, bfacs), 1.5);
    EXPECT_EQ(bfac->getValueFromRangeArray(1, 1, 4, 0, &field, &material, bfacs), 2.5);
    // Depth 4 lies below both bottoms, so the fake material answers layer 3, one past its two
    // layers. That stands for the substrate, whose factor is stored at index 0 and not at 3.
    EXPECT_EQ(bfac->getValueFromRangeArray(1, 1, 9, 0, &field, &material, bfacs), 0.5);
    // Missing inputs are errors, not crashes.
    EXPECT_THROW(bfac->getValueFromRangeArray(1, 1, 2, 0, &field, &material, ExtNArray{0.5}), EInvalidOp);
    EXPECT_THROW(emod->getValueFromRangeArray(1, 1, 2, 0, &field, nullptr, bfacs), EInvalidOp);
    EXPECT_THROW(
        createVariableFromRangeArrayTerm(1)->getValueFromRangeArray(1, 1, 1, 0, nullptr, nullptr, {}),
        EInvalidOp);
    // A quantity index out of range is refused when the term is created, before there is any field
    // to read.
    EXPECT_THROW(createVariableFromRangeArrayTerm(32), EInvalidArgument);
}

TEST(TermEvaluation, PowerDivisionAndLogRules)
{
    EXPECT_EQ(evalError(parseGradientTerm("1/0", false)), "division by zero: 1/0");
    // A negative base needs a whole exponent: 1/3 raises here, while (-2)^3 below gives -8.
    EXPECT_EQ(evalError(parseGradientTerm("(-8)^(1/3)", false)),
              "can not power a negative value with a real exponent: (-8)^(1/3)");
    EXPECT_EQ(evalError(parseGradientTerm("2+ln(z-z)", false)),
              "can not calculate natural log for a value less or equal to zero: ln((z-z))");
    // The message names the failing node, not the whole formula.
    EXPECT_EQ(evalError(parseGradientTerm("3+z/(z-z)", false)), "division by zero: z/(z-z)");
    // A zero base follows rules of its own: exponent 0 gives 1, and a negative exponent gives 0
    // where std::pow would give infinity.
    EXPECT_EQ(parseGradientTerm("0^0", false)->getValue(0), 1);
    EXPECT_EQ(parseGradientTerm("0^-2", false)->getValue(0), 0); // kept: 0 to any power but 0 is 0
    EXPECT_EQ(parseGradientTerm("(-2)^3", false)->getValue(0), -8);
    EXPECT_EQ(parseGradientTerm("z^0.5", false)->getValue(2.25), 1.5);
    // NaN is not less than or equal to zero, so the logarithm passes it on and raises no error.
    EXPECT_TRUE(std::isnan(createNaturalLogTerm(createConstantTerm(NAN))->getValue(0)));
}

TEST(TermEvaluation, MinAndMaxAnswerTheSecondOperandOnEquality)
{
    // The two zeros compare equal, so the sign bit is the one thing that shows which operand came
    // back. std::min and std::max answer the first operand on equality, so they can't simply be
    // put in with the same operand order.
    const ITermPtr minTerm = createMinTerm(createConstantTerm(0.0), createConstantTerm(-0.0));
    const ITermPtr maxTerm = createMaxTerm(createConstantTerm(0.0), createConstantTerm(-0.0));
    EXPECT_TRUE(std::signbit(minTerm->getValue(0)));
    EXPECT_TRUE(std::signbit(maxTerm->getValue(0)));
    EXPECT_EQ(parseSettingTerm("min(a;h)", false)->getValueSettings(1, 2), 1);
    EXPECT_EQ(parseSettingTerm("max(a;h)", false)->getValueSettings(1, 2), 2);
}

TEST(TermText, FunctionStringDropsOnlyRedundantOuterBrackets)
{
    EXPECT_EQ(manyValuesText("((x+1))"), "x+1");
    // The brackets around an inner sum carry the shape of the tree and must stay; without them
    // x*(y+1) would read as x*y+1.
    EXPECT_EQ(manyValuesText("x*(y+1)"), "x*(y+1)");
    EXPECT_EQ(manyValuesText("(x+1)*y"), "(x+1)*y");
    // An operand inside a function keeps its own brackets, so h/2 comes back as (h/2), while a
    // single letter, as in ln(z), gets none.
    EXPECT_EQ(parseSettingTerm("2*max(h/2;a)", false)->getFunctionString(), "2*max((h/2);a)");
    EXPECT_EQ(parseGradientTerm("ln(z)", false)->getFunctionString(), "ln(z)");
}

TEST(TermText, NegativeConstantsReadBack)
{
    const ITermPtr x = createVariableTerm('x');
    const ITermPtr minus2 = createConstantTerm(-2);
    // Of the three operators here only minus puts a negative constant in brackets. At x = 5 the
    // texts must read back as 7 for the difference, -10 for the product and 3 for the sum.
    const ITermPtr sub = createSubstractTerm(x, minus2);
    EXPECT_EQ(sub->getFunctionString(), "x-(-2)");
    EXPECT_EQ(createMultiplyTerm(x, minus2)->getFunctionString(), "x*-2");
    EXPECT_EQ(createAddTerm(x, minus2)->getFunctionString(), "x+-2");
    for (const ITermPtr& t : {sub, createMultiplyTerm(x, minus2), createAddTerm(x, minus2)}) {
        const ITermPtr back = parseTermOfType(TP_MANY_VALUES, t->getFunctionString(), false);
        EXPECT_EQ(back->getValueManyVars(5, 0, 0), t->getValueManyVars(5, 0, 0)) << t->getFunctionString();
    }
}

TEST(TermText, NumbersUseTheProgramSeparatorAndFullPrecision)
{
    // The expected texts are built with the separator in force, so the test holds with a point as
    // well as a comma.
    const std::string sep(1, getDecimalSeparator());
    EXPECT_EQ(createConstantTerm(2.5)->getFunctionString(), "2" + sep + "5");
    // The switch to exponent form lies between 1E-6 and 1E-5, which is still written out in full.
    EXPECT_EQ(createConstantTerm(1e-6)->getFunctionString(), "1E-6");
    EXPECT_EQ(createConstantTerm(1e-5)->getFunctionString(), "0" + sep + "00001");
    EXPECT_EQ(createConstantTerm(-2.5e-5)->getFunctionString(), "-0" + sep + "000025");
    EXPECT_EQ(createConstantTerm(9.5e-5)->getFunctionString(), "0" + sep + "000095");
    EXPECT_EQ(createConstantTerm(1.5e-4)->getFunctionString(), "0" + sep + "00015");
    for (double v : {3.0000000000000004e-5, -1.2345678901234567e-5, 1.0000000000000002e15})
        EXPECT_EQ(strToFloatAnySeparator(formatTermNumber(v)), v) << formatTermNumber(v);
    EXPECT_EQ(createConstantTerm(1.5e20)->getFunctionString(), "1" + sep + "5E20");
    EXPECT_EQ(createConstantTerm(0.1)->getFunctionString(), "0" + sep + "1");
    // The writer uses as many digits as the value needs: 0.1 stays short, but 0.1 + 0.2 differs
    // from 0.3 and needs 17 digits to read back exactly.
    EXPECT_EQ(createConstantTerm(0.1 + 0.2)->getFunctionString(), "0" + sep + "30000000000000004");
}

TEST(TermSimplify, RulesInOrder)
{
    struct Row {
        const char* text;
        const char* simplified;
    };
    // Constants are gathered only in certain shapes, so the order of operands matters: (2+x)+3
    // becomes 5+x, but (x+2)+3 stays as it is. A product with a constant is spread over a sum, so
    // (x+1)*2 becomes (2*x)+2. x^0 is left alone.
    const Row rows[] = {
        {"0+x", "x"},
        {"x+0", "x"},
        {"2+3", "5"},
        {"(2+x)+3", "5+x"},
        {"3+(2+x)", "5+x"},
        {"3+(x+2)", "5+x"},
        {"(x+2)+3", "(x+2)+3"},
        {"x-0", "x"},
        {"5-2", "3"},
        {"0-x", "0-x"},
        {"0*x", "0"},
        {"x*1", "x"},
        {"x*0", "0"},
        {"1*x", "x"},
        {"2*3", "6"},
        {"(2*x)*3", "x*6"},
        {"(x+1)*2", "(2*x)+2"},
        {"2*(x+3)", "(2*x)+6"},
        {"2*(3*x)", "x*6"},
        {"2*(x*3)", "x*6"},
        {"(x*2)*3", "(x*2)*3"},
        {"0/x", "0"},
        {"x/1", "x"},
        {"6/3", "2"},
        {"x^1", "x"},
        {"2^3", "8"},
        {"x^0", "x^0"},
        {"abs(-2)", "2"},
        {"sin(x)", "sin(x)"},
        // Constants fold from the simplified operands: no division by zero here.
        {"0/x-1", "-1"},
        {"ln(1+0/x)", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const ITermPtr t = parseTermOfType(TP_MANY_VALUES, row.text, false);
        const std::string before = t->getFunctionString();
        EXPECT_EQ(t->simplify()->getFunctionString(), row.simplified);
        EXPECT_EQ(t->getFunctionString(), before); // the receiver is unchanged
    }
    // Simplifying does not reach into the operands of min, so 1+1 stays unfolded.
    EXPECT_EQ(parseSettingTerm("min(1+1;a)", false)->simplify()->getFunctionString(), "min((1+1);a)");
    EXPECT_EQ(parseGradientTerm("ln(2)", false)->simplify()->getValue(0), std::log(2.0));
    // Constant parts are folded by computing them, so simplify() can raise the same error, with
    // the same message, as an evaluation would.
    try {
        parseGradientTerm("1/0", false)->simplify();
        FAIL();
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "division by zero: 1/0");
    }
}

TEST(TermUnits, QuantityUnitsCombine)
{
    FakeTermField field;
    auto unit = [&field](const char* text) { return parseUserDefinedTerm(text, false)->getUnit(&field); };
    // A sum keeps the unit its operands share; the fake gives stresses the caption Pa with
    // exponent 12, which is written as TPa.
    EXPECT_EQ(unit("nstressx+vonmises"), "TPa");
    // A product puts the first unit in brackets before the second, and a factor without a unit
    // leaves the other one unchanged.
    EXPECT_EQ(unit("nstressx*dispx"), "(TPa)\u00B5m");
    EXPECT_EQ(unit("2*dispx"), "\u00B5m");
    EXPECT_EQ(unit("abs(dispz)"), "\u00B5m");
    EXPECT_EQ(unit("ln(nstressx)"), "");
    // A quotient gives no unit, even when both operands have one.
    EXPECT_EQ(unit("nstressx/dispx"), "");
    try {
        unit("nstressx+1");
        FAIL();
    } catch (const EInvalidOp& e) {
        // The constant has an empty unit, which does not match TPa, so the message ends with a
        // blank after "and".
        EXPECT_STREQ(e.what(), "You can't add TPa and ");
    }
    try {
        unit("nstressx-dispx");
        FAIL();
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "You can't substract TPa and \u00B5m");
    }
}

TEST(TermCopy, CopyIsDeepAndKeepsTheKind)
{
    const ITermPtr t = parseIndenterTerm("2*r^3-1", false);
    const ITermPtr c = t->copy();
    EXPECT_EQ(c->getParser(), TP_CUSTOMER_DEFINED_INDENTER);
    EXPECT_EQ(c->getFunctionString(), t->getFunctionString());
    // The operands must be different objects, or the copy would share nodes with the original.
    EXPECT_NE(c->getFirstOperand(), t->getFirstOperand());
    // Inner nodes keep the first kind; only the root is stamped.
    EXPECT_EQ(t->getFirstOperand()->getParser(), TP_GRADIENT);
    EXPECT_TRUE(createConstantTerm(1)->isOne());
    EXPECT_TRUE(createConstantTerm(0)->isZero());
    EXPECT_FALSE(createVariableTerm('x')->isZero());
    // isOne() looks at the node and does not compute it: 1*1 has the value one but is a product.
    EXPECT_FALSE(parseGradientTerm("1*1", false)->isOne());
}

} // namespace
} // namespace lamivex

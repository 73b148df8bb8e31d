/*
 * Checks what a parsed term gives when it is differentiated, scaled or shifted. A derivative comes
 * in two forms: getDerivativeString answers the raw text of the differentiation rules,
 * getDerivative a simplified tree that can be evaluated and differentiated again. The tests
 * compare both forms with fixed texts, then the values with closed formulas and difference
 * quotients. Derived terms must keep the parser kind of their source, since the kind decides which
 * names are admitted.
 */
#include "core/terms/TermParser.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lamivex {
namespace {

TEST(TermDerivative, TextsAndSimplifiedTrees)
{
    const ITermPtr product = parseTermOfType(TP_MANY_VALUES, "3*x", false);
    EXPECT_EQ(product->getDerivativeString(), "(0)*(x)+(3)*(1)");
    EXPECT_EQ(product->getDerivative()->getFunctionString(), "3");

    // The raw text is the power rule with the chain rule written out: exponent, derivative of the
    // base, base to the exponent less one. The tree drops the factor 1 and the power 1.
    const ITermPtr square = parseTermOfType(TP_MANY_VALUES, "x^2", false);
    EXPECT_EQ(square->getDerivativeString(), "(2*(1)*(x)^1)");
    EXPECT_EQ(square->getDerivative()->getFunctionString(), "2*x");

    // Both letters count as the variable, so the product rule gives 1*y+x*1.
    EXPECT_EQ(parseTermOfType(TP_MANY_VALUES, "x*y", false)->getDerivative()->getFunctionString(), "y+x");
    EXPECT_EQ(parseTermOfType(TP_MANY_VALUES, "x^-1", false)->getDerivativeString(), "(-1*(1)*(x)^-2)");

    const ITermPtr cosine = parseTermOfType(TP_MANY_VALUES, "cos(x)", false);
    EXPECT_EQ(cosine->getDerivativeString(), "(1)*-sin(x)");
    for (double x : {-2.0, 0.3, 1.7})
        EXPECT_DOUBLE_EQ(cosine->getDerivative()->getValueManyVars(x, 0, 0), -std::sin(x));

    try {
        // max has no derivative: the call raises the message that parsing an empty text gives.
        parseSettingTerm("max(h;a)", false)->getDerivative();
        FAIL();
    } catch (const EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "error while processing ''");
    }
}

TEST(TermDerivative, KeepsTheKindOfTheFormula)
{
    // A copy of an indenter formula differentiates with the indenter parser (r).
    const ITermPtr d = parseIndenterTerm("r^3", true)->copy()->getDerivative();
    // At r = 2 the first derivative 3r^2 and the second 6r are both 12.
    EXPECT_EQ(d->getValue(2), 12);
    EXPECT_EQ(d->getParser(), TP_CUSTOMER_DEFINED_INDENTER);
    EXPECT_EQ(d->getDerivative()->getValue(2), 12); // second derivative 6r
    // A time formula's derivative text holds sin and cos, which the gradient kind rejects.
    const ITermPtr timeTerm = parseTermOfType(TP_TIME, "sin(t)*t", false);
    EXPECT_DOUBLE_EQ(timeTerm->getDerivative()->getValue(2), std::cos(2.0) * 2 + std::sin(2.0));
    EXPECT_THROW(parseGradientTerm(timeTerm->getDerivativeString(), false), EInvalidArgument);
}

TEST(TermDerivative, MatchesDifferenceQuotients)
{
    // The sample points below are positive, for ln(t) and t^t, and avoid the kink of abs(t-3) at
    // 3.
    const char* formulas[] = {"t^3",        "ln(t)",    "sin(t)*t", "cos(t)/t",    "2^t",        "t^t",
                              "abs(t-3)*t", "(t+1)^-2", "e^t",      "3-t/(t^2+1)", "ln(t^2+1)^2"};
    for (const char* text : formulas) {
        SCOPED_TRACE(text);
        const ITermPtr f = parseTermOfType(TP_TIME, text, true);
        const ITermPtr d = f->getDerivative();
        for (double t : {0.7, 1.9, 4.2}) {
            const double h = 1e-6;
            const double numeric = (f->getValue(t + h) - f->getValue(t - h)) / (2 * h);
            // The tolerance is relative for slopes above 1 and absolute below, so that a slope
            // near 0 does not demand an exact match.
            EXPECT_NEAR(d->getValue(t), numeric, 1e-5 * std::max(1.0, std::fabs(numeric))) << t;
        }
    }
}

TEST(TermScaleShift, RewriteOnlyZAndT)
{
    const ITermPtr square = parseGradientTerm("z^2", false);
    const ITermPtr shifted = square->shift(-0.5);
    EXPECT_EQ(shifted->getFunctionString(), std::string("(z-0") + getDecimalSeparator() + "5)^2");
    EXPECT_EQ(shifted->getValue(2), 2.25);
    EXPECT_EQ(shifted->getParser(), TP_GRADIENT);

    // The factor keeps its full precision: 1E-12 is not written as 0.
    const ITermPtr scaled = parseGradientTerm("z+1", false)->scale(1e-12);
    EXPECT_EQ(scaled->getValue(1e12), 2);
    // The sum is not exactly 0.3, so a factor written with too few digits would fail the exact
    // comparison.
    const double factor = 0.1 + 0.2;
    EXPECT_EQ(square->scale(factor)->getValue(3), (3 * factor) * (3 * factor));
    EXPECT_EQ(square->shift(1e-13)->getValue(1), (1 + 1e-13) * (1 + 1e-13));

    const ITermPtr timeTerm = parseTermOfType(TP_TIME, "sin(t)+1", false);
    EXPECT_DOUBLE_EQ(timeTerm->scale(2)->getValue(0.25), std::sin(0.5) + 1);
    EXPECT_EQ(timeTerm->scale(2)->getParser(), TP_TIME);

    // Other letters are left alone.
    const ITermPtr r = parseIndenterTerm("r^2", false);
    EXPECT_EQ(r->scale(3)->getFunctionString(), "r^2");
    EXPECT_EQ(r->shift(3)->getValue(2), 4);
}

} // namespace
} // namespace lamivex

// Typed formulas follow the ordinary precedence of math notation; muparser,
// which reads the same notation, serves as the reference.
#include "core/terms/TermParser.h"

#include <gtest/gtest.h>
#include <muParser.h>

#include <cmath>
#include <random>
#include <string>

namespace lamivex {
namespace {

TEST(TermTypedReading, OrdinaryPrecedence)
{
    struct Row {
        TTermParserTypes kind;
        const char* text;
        double at; // the value of the variable (h for the setting kind)
        double expected;
    };
    // A sign binds more loosely than a power, so h*-2^2 at 1 is 1 * -(2^2) = -4 and 2^-1^2 is
    // 2^-(1^2) = 0.5. An implicit product ranks with "*", so 1/2h at 4 is (1/2) * 4 = 2, and 2^-2h
    // is (2^-2) * 4 = 1.
    const Row rows[] = {
        {TP_HEIGHT, "2/h^2", 4, 0.125},
        {TP_HEIGHT, "1+2-3*4/5^6", 0, 2.999232},
        {TP_HEIGHT, "2+2/4/2", 0, 2.25},
        {TP_HEIGHT, "2+3/4*5", 0, 5.75},
        {TP_HEIGHT, "1+h/2/2", 2, 1.5},
        {TP_HEIGHT, "h/-h", 2, -1},
        {TP_HEIGHT, "-2^2", 0, -4},
        {TP_HEIGHT, "h*-2^2", 1, -4},
        {TP_HEIGHT, "2^-1^2", 0, 0.5},
        {TP_TIME, "-2^t", 0.5, -std::sqrt(2.0)},
        {TP_SETTING, "min(h^-1;2)", 4, 0.25},
        {TP_SETTING, "max(2*h^-0.5;1)", 16, 1},
        {TP_SETTING, "max(2*h^-0.5;1)", 1, 2},
        {TP_HEIGHT, "2^-ln(h)", std::exp(1.0), 0.5},
        {TP_HEIGHT, "2^-e", 0, std::pow(2.0, -std::exp(1.0))},
        // Left to right within one level, right to left for powers.
        {TP_HEIGHT, "h-1-2", 5, 2},
        {TP_HEIGHT, "h/2*4", 3, 6},
        {TP_HEIGHT, "2^3^2", 0, 512},
        {TP_HEIGHT, "(-2)^2", 0, 4},
        {TP_HEIGHT, "-h^2", 3, -9},
        {TP_HEIGHT, "2^-h*3", 1, 1.5},
        {TP_HEIGHT, "ln(h)^2", std::exp(2.0), 4},
        // Implicit products bind like "*".
        {TP_HEIGHT, "2h^2", 3, 18},
        {TP_HEIGHT, "1/2h", 4, 2},
        {TP_HEIGHT, "-2h", 3, -6},
        {TP_HEIGHT, "2^-2h", 4, 1},
        {TP_TIME, "2sin(t)cos(t)", 0.3, std::sin(0.6)},
        {TP_SETTING, "min(max(h;1);2)-1E-1", 1.5, 1.4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const ITermPtr t = parseTermOfType(row.kind, row.text, true);
        // The settings call takes a first and h second, so the value goes into the second argument
        // and a is 0.
        const double v = row.kind == TP_SETTING ? t->getValueSettings(0, row.at) : t->getValue(row.at);
        // The tolerance is relative for results above 1 and absolute below, because powers and
        // logarithms round in the last digits.
        EXPECT_NEAR(v, row.expected, 1e-14 * std::max(1.0, std::abs(row.expected)));
    }
}

TEST(TermTypedReading, BracketAndTextErrors)
{
    struct Row {
        const char* text;
        const char* message;
    };
    // Unbalanced brackets have their own message, and other errors quote the text. Two letters in
    // a row form no product, and neither does e before a bracket.
    const Row rows[] = {
        {"(h+1", "invalid number of brackets"},
        {"h+1)", "invalid number of brackets"},
        {"", "error while processing ''"},
        {"h*", "error while processing 'h*'"},
        {"hh", "error while processing 'hh'"},
        {"e(h)", "error while processing 'e(h)'"},
        {"1.234,5", "error while processing '1.234,5'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        try {
            parseHeightTerm(row.text, true);
            // ADD_FAILURE records the missing error and goes on, so the remaining rows are still
            // tested.
            ADD_FAILURE() << "no error";
        } catch (const EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    // Long chains and deep nesting are rejected instead of exhausting the stack.
    std::string chain = "h";
    // Sums group from left to right, so this chain would become a tree about 5000 nodes deep
    // without containing a single bracket.
    for (int i = 0; i < 5000; ++i)
        chain += "+h";
    EXPECT_THROW(parseHeightTerm(chain, true), EInvalidArgument);
    EXPECT_THROW(parseHeightTerm(std::string(3000, '(') + "h" + std::string(3000, ')'), true),
                 EInvalidArgument);
    // Powers group from right to left, so each further sign and power nests deeper. With no
    // brackets in the text, a limit on bracket depth alone would not stop it.
    std::string tower = "h";
    for (int i = 0; i < 3000; ++i)
        tower += "^-h";
    EXPECT_THROW(parseHeightTerm(tower, true), EInvalidArgument);
}

// Texts the system writes read back to the same values when read as typed.
TEST(TermTypedReading, WrittenTextsReadBackAsTyped)
{
    // Typed -2^h means -(2^h), so at h = 2 it gives -4, while (-2)^h gives 4. The written text
    // must keep the two apart in both reading modes.
    const char* texts[] = {"(-2)^h", "-2^h", "h^-2-h/-3", "(h-1)^(1/3)*2", "1/2h-h*-1E-7", "ln(2h)^-1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const ITermPtr t = parseHeightTerm(text, true);
        // The points are whole numbers because (-2)^h raises for other exponents.
        for (double h : {2.0, 3.0, 5.0}) {
            const double v = t->getValue(h);
            EXPECT_DOUBLE_EQ(parseHeightTerm(t->getFunctionString(), true)->getValue(h), v);
            EXPECT_DOUBLE_EQ(parseHeightTerm(t->getFunctionString(), false)->getValue(h), v);
        }
    }
    // A tall tree is written with one bracket level per node.
    ITermPtr tall = createVariableTerm('h');
    // The result has 401 leaves, and 401 * 0.5 = 200.5. Its 400 bracket levels must be accepted,
    // so the depth limit tested above can't be lowered below what this tree needs.
    for (int i = 0; i < 400; ++i)
        tall = createAddTerm(tall, createVariableTerm('h'));
    EXPECT_DOUBLE_EQ(parseHeightTerm(tall->getFunctionString(), true)->getValue(0.5), 200.5);
}

// Random formulas, written once for the parser and once for muparser.
class FormulaGenerator {
public:
    FormulaGenerator(unsigned seed, bool setting) : rng_(seed), setting_(setting) {}

    // Both members spell the same formula. They differ in the name of the constant e, in the
    // separator of min and max, and in implicit products, which are written out with "*" for
    // muparser.
    struct Text {
        std::string ours, mu;
    };

    Text expression(int depth)
    {
        // At depth 0 or below the choice is a number, a variable or an implicit product. The
        // product may still ask for one more expression, so the depth can go negative, but that
        // happens about once in six and soon ends.
        const int choice = depth <= 0 ? pick(3) : pick(11);
        switch (choice) {
        case 0:
            return number();
        case 1:
            return {var(), var()};
        case 2: { // implicit product after a number
            Text n = number();
            // The parser refuses e directly before a bracket, as the error test shows, so the draw
            // is repeated until it gives digits.
            while (n.ours == "e") // a product only after digits
                n = number();
            Text f = pick(2) == 0 ? Text{var(), var()} : bracket(expression(depth - 1));
            return {n.ours + f.ours, n.mu + "*" + f.mu};
        }
        case 3:
            return bracket(expression(depth - 1));
        case 4: { // a sign
            Text a = expression(depth - 1);
            // Two signs in a row are no typed notation, so an operand that already starts with one
            // gets brackets.
            if (a.ours.front() == '-')
                a = bracket(a);
            return {"-" + a.ours, "-" + a.mu};
        }
        case 5:
        case 6: {
            static const char* names[] = {"abs", "ln", "sin", "cos"};
            // The setting kind has no sin and cos, so it draws from the first two names.
            const std::string name = names[pick(setting_ ? 2 : 4)];
            Text a = expression(depth - 1);
            return {name + "(" + a.ours + ")", name + "(" + a.mu + ")"};
        }
        case 7:
            // min and max exist for the setting kind; for the time kind this choice becomes one
            // more binary operator.
            if (setting_) {
                const std::string name = pick(2) == 0 ? "min" : "max";
                Text a = expression(depth - 1), b = expression(depth - 1);
                return {name + "(" + a.ours + ";" + b.ours + ")", name + "(" + a.mu + "," + b.mu + ")"};
            }
            [[fallthrough]];
        default: {
            static const char ops[] = "+-*/^";
            const char op = ops[pick(5)];
            // The operands are joined without brackets, so the text may group differently from the
            // way it was built: 2+t joined by "*" to 3 reads as 2+(t*3). Both parsers have to find
            // the same grouping by themselves.
            Text a = expression(depth - 1), b = expression(depth - 1);
            // "--" and "+-" are no typed notation for a sign.
            if ((op == '+' || op == '-') && b.ours.front() == '-')
                b = bracket(b);
            return {a.ours + op + b.ours, a.mu + op + b.mu};
        }
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string var() const { return setting_ ? "h" : "t"; }
    static Text bracket(const Text& t) { return {"(" + t.ours + ")", "(" + t.mu + ")"}; }
    Text number()
    {
        static const char* numbers[] = {"2", "3", "0.5", "1.25", "7", "10", "1E-1", "2.5E2", "e"};
        // The draw must match the length of the table, which is 9.
        const std::string n = numbers[pick(9)];
        return {n, n == "e" ? "_e" : n};
    }

    std::mt19937 rng_;
    bool setting_;
};

TEST(TermTypedReading, EvaluatesLikeMuparser)
{
    int compared = 0, generated = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        // Odd seeds test the time kind and even seeds the setting kind, a thousand formulas each.
        const bool setting = seed % 2 == 0;
        FormulaGenerator gen(seed, setting);
        const FormulaGenerator::Text text = gen.expression(4);
        SCOPED_TRACE(text.ours + "  |  " + text.mu);
        ++generated;

        double var = 0;
        mu::Parser mu;
        // muparser keeps the address of the variable, so assigning var below is enough to change
        // the next Eval(), and var must live as long as the parser.
        mu.DefineVar(setting ? "h" : "t", &var);
        mu.DefineConst("_e", std::exp(1.0));
        mu.SetExpr(text.mu);

        ITermPtr t;
        try {
            t = parseTermOfType(setting ? TP_SETTING : TP_TIME, text.ours, true);
        } catch (const EInvalidArgument& e) {
            // The generator writes valid notation, so a rejected text is a failure. An EInvalidOp,
            // in contrast, just means that a constant part has no value.
            ADD_FAILURE() << e.what();
            continue;
        } catch (const EInvalidOp&) {
            continue; // a constant part outside the domain (0^-b, (-8)^0.5, 1/0, ln(0))
        }
        for (double at : {0.3, 1.7, 2.9}) {
            var = at;
            double ours = 0;
            try {
                ours = setting ? t->getValueSettings(0, at) : t->getValue(at);
            } catch (const EInvalidOp&) {
                continue;
            }
            const double theirs = mu.Eval();
            // Infinite and NaN results can't be compared with a tolerance, so these points are
            // left out.
            if (!std::isfinite(theirs) || !std::isfinite(ours))
                continue;
            // Relative above 1, absolute below: folding constants changes
            // rounding, which a result near 0 (cos of a large argument) shows.
            const double scale = std::max({std::abs(ours), std::abs(theirs), 1.0});
            // The limit grows with the result: for values near 30000 it is about 3e-8, and for
            // values below 1 it stays at 1e-12.
            EXPECT_LE(std::abs(ours - theirs), 1e-12 * scale) << "at " << at;
            ++compared;
        }
    }
    // At three points for each of 2000 formulas at most 6000 comparisons are possible. Asking for
    // more than 2000 keeps the skipped points above from emptying the test unnoticed.
    EXPECT_GT(compared, generated); // most formulas are compared at more than one point
}

} // namespace
} // namespace lamivex

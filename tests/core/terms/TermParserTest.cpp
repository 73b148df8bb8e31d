/*
 * Tests the term parser from text to tree to value, for both settings of prepare. Prepared reading
 * takes texts as a user types them, with implicit products and a leading minus, and folds constant
 * parts; unprepared reading is stricter about form and groups some operators differently.
 * evalForKind picks the evaluation call that suits a term's kind, and parseError turns a refused
 * text into its message, so that most tests are tables of rows. The later tests bound nesting
 * depth and parsing time, and pin which names each kind admits.
 */
#include "core/terms/TermParser.h"

#include "TermTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace lamivex {
namespace {

// Evaluates t the way formulas of its kind are evaluated, at (u, v, w).
double evalForKind(const ITermPtr& t, double u, double v = 0, double w = 0)
{
    // The fakes are static because they hold the same data for every call; one pair serves all
    // rows.
    static const test::FakeTermField field;
    static const test::FakeTermMaterial material;
    switch (t->getParser()) {
    case TP_SETTING:
        // For settings u is a and v is h: 2*max(h/1.9;a) at (1, 3.8) is 2*max(2;1) = 4.
        return t->getValueSettings(u, v);
    case TP_MANY_VALUES:
        return t->getValueManyVars(u, v, w);
    case TP_DEFECT:
        return t->getValueDefects(u, v);
    case TP_USER_DEFINED:
        // Here u, v and w are point indices, hence the casts; the step is 0.
        return t->getValueFromRangeArray(static_cast<int>(u), static_cast<int>(v), static_cast<int>(w), 0,
                                         &field, &material, ExtNArray{1, 2, 3});
    default:
        // The remaining kinds have one variable, so v and w are ignored.
        return t->getValue(u);
    }
}

// Answers the message of the EInvalidArgument that parsing raises, or "no error" when the text is
// accepted. An exception of an unrelated type is not caught and fails the calling test.
std::string parseError(TTermParserTypes kind, const std::string& text, bool prepare)
{
    try {
        parseTermOfType(kind, text, prepare);
    } catch (const EInvalidArgument& e) {
        return e.what();
    }
    return "no error";
}

TEST(TermParser, ParsesAndEvaluates)
{
    struct Row {
        TTermParserTypes kind;
        const char* text;
        bool prepare;
        double u, v, w, expected;
    };
    const double e = std::exp(1.0);
    // The same text can mean different things by mode: 8/4*2 is (8/4)*2 = 4 prepared, but 8/(4*2)
    // = 1 unprepared. A capital E after a digit is a decimal exponent, while the prepared 1e-5 is
    // 1*e-5 with Euler's number. At point (1, 1, 1) the fake field gives 1111 for nstressx, whose
    // half is 555.5, and 10111 for vonmises.
    const Row rows[] = {
        {TP_SETTING, "2*max(h/1.9;a)", true, 1, 3.8, 0, 4},
        {TP_GRADIENT, "1-2-3", true, 0, 0, 0, -4},
        {TP_GRADIENT, "1-2-3", false, 0, 0, 0, -4},
        {TP_GRADIENT, "8/4/2", true, 0, 0, 0, 1},
        {TP_GRADIENT, "8/4/2", false, 0, 0, 0, 1},
        {TP_GRADIENT, "8/4*2", true, 0, 0, 0, 4},
        {TP_GRADIENT, "8/4*2", false, 0, 0, 0, 1},
        {TP_GRADIENT, "2^3^2", false, 0, 0, 0, 512},
        {TP_GRADIENT, "2z", true, 3, 0, 0, 6},
        {TP_GRADIENT, "3(z+1)", true, 3, 0, 0, 12},
        {TP_GRADIENT, "-z", true, 3, 0, 0, -3},
        {TP_GRADIENT, "2ln(z)", true, e, 0, 0, 2},
        {TP_HEIGHT, "24.5h^2+0h^(3/2)", true, 2, 0, 0, 98},
        {TP_GRADIENT, "z^-2", false, 2, 0, 0, 0.25},
        {TP_GRADIENT, "z^-2*z", true, 2, 0, 0, 0.5},
        {TP_GRADIENT, "2*-3", false, 0, 0, 0, -6},
        {TP_TIME, "-sin(t)", true, 1, 0, 0, -std::sin(1.0)},
        {TP_TIME, "-sin(t)", false, 1, 0, 0, -std::sin(1.0)},
        {TP_TIME, "(1)*-sin(t)", false, 1, 0, 0, -std::sin(1.0)},
        {TP_GRADIENT, "1E-5", false, 0, 0, 0, 0.00001},
        {TP_GRADIENT, "1e-5", true, 0, 0, 0, e - 5},
        {TP_GRADIENT, "2,5", false, 0, 0, 0, 2.5},
        {TP_GRADIENT, "2.5", false, 0, 0, 0, 2.5},
        {TP_GRADIENT, "+z", false, 4, 0, 0, 4},
        {TP_GRADIENT, "z+-1", false, 4, 0, 0, 3},
        {TP_GRADIENT, "abs(z)+ln(z)", false, -1, 0, 0, NAN}, // ln(-1) raises: see below
        {TP_SETTING, "min(2;max(a;h))", false, 1, 1.5, 0, 1.5},
        {TP_SETTING, "min(max(a;h);2)", false, 1, 3, 0, 2},
        {TP_SETTING, "max(min(a;1);min(h;2))+1", true, 5, 5, 0, 3},
        {TP_TIME, "2sin(t)", false, 1, 0, 0, 2 * std::sin(1.0)},
        {TP_TIME, "2sin(t)", true, 1, 0, 0, 2 * std::sin(1.0)},
        {TP_INCLINED, "PI*x+Pi", false, 2, 0, 0, 3 * std::numbers::pi},
        {TP_USER_DEFINED, "NSTRESSX/2", true, 1, 1, 1, 555.5},
        {TP_USER_DEFINED, "2vonmises-e", true, 1, 1, 1, 2 * 10111 - e},
        {TP_MANY_VALUES, "x-2*-3", false, 1, 0, 0, 7},
        {TP_GRADIENT, "z-1E-5", false, 1, 0, 0, 1 - 1e-5},
        {TP_GRADIENT, "z-1E-5-1", true, 1, 0, 0, 1 - 1e-5 - 1},
        {TP_GRADIENT, "(z+-1E-12)", false, 1, 0, 0, 1 - 1e-12},
        {TP_GRADIENT, "z^-1E-1", false, 2, 0, 0, std::pow(2.0, -0.1)},
        {TP_GRADIENT, "((z^-2)+1)*2", false, 2, 0, 0, 2.5},
        {TP_GRADIENT, "2^-(1+2)", true, 0, 0, 0, 0.125},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text + std::string(row.prepare ? " (prepare)" : ""));
        const ITermPtr t = parseTermOfType(row.kind, row.text, row.prepare);
        EXPECT_EQ(t->getParser(), row.kind);
        // NAN in a row marks a text that parses but must raise when evaluated; NaN equals nothing,
        // so it could not serve as an expected value.
        if (std::isnan(row.expected))
            EXPECT_THROW(evalForKind(t, row.u, row.v, row.w), EInvalidOp);
        else
            EXPECT_DOUBLE_EQ(evalForKind(t, row.u, row.v, row.w), row.expected);
    }
}

TEST(TermParser, TreeShapes)
{
    // Implicit products and signs become real nodes.
    EXPECT_EQ(parseGradientTerm("2z", true)->getOperation(), "*");
    EXPECT_EQ(parseGradientTerm("-z", true)->getFunctionString(), "-1*z");
    // The sign is merged into the operator: x+-1 becomes the difference x-1, not a sum with a
    // negative number.
    EXPECT_EQ(parseTermOfType(TP_MANY_VALUES, "x+-1", false)->getOperation(), "-");
    // Names of the user-defined kind are read in any case and written back in lower case, whereas
    // a capital X is refused for TP_MANY_VALUES.
    EXPECT_EQ(parseUserDefinedTerm("NSTRESSX", false)->getFunctionString(), "nstressx");
    EXPECT_EQ(parseSettingTerm("2*max(h/1.9;a)", false)->getSecondOperand()->getOperation(), "max");
}

TEST(TermParser, ErrorMessages)
{
    // The pairs +- and *- are not in this list because a minus may follow there: z+-1 and 2*-3 are
    // valid texts.
    const char* pairs[] = {"+*", "+/", "*+", "/+", "-+", "-/", "-*", "*/", "/*", "//", "**", "++", "--"};
    for (const char* pair : pairs)
        EXPECT_EQ(parseError(TP_GRADIENT, std::string("z") + pair + "1", false),
                  std::string("invalid string '") + pair + "'");
    EXPECT_EQ(parseError(TP_GRADIENT, "z//1*+2", false), "invalid string '*+'"); // list order wins

    struct Row {
        TTermParserTypes kind;
        const char* text;
        bool prepare;
        const char* message;
    };
    // Several rows are refused only because prepare is false: -z and 2(z+1) have prepared
    // counterparts that parse. A function known to another kind is reported by its leftover
    // letters, with brackets removed, as in 'sint'; a name that is no function at all is reported
    // as unknown. Comma and point each work as the decimal separator, but not both in one number.
    const Row rows[] = {
        {TP_GRADIENT, "x", false, "invalid chars in string 'x'"},
        {TP_GRADIENT, "sin(t)", false, "invalid chars in string 'sint'"},
        {TP_MANY_VALUES, "exp(ln(7))", false, "unknown function 'exp'"},
        {TP_MANY_VALUES, "2*Sqrt(x)+1", false, "unknown function 'Sqrt'"},
        {TP_MANY_VALUES, "x+log10(y)", false, "unknown function 'log10'"},
        {TP_MANY_VALUES, "X", false, "error while processing 'X'"},
        {TP_GRADIENT, "(z+1", false, "invalid number of brackets"},
        {TP_GRADIENT, "z*()", false, "error while processing 'z*'"},
        {TP_GRADIENT, "", false, "error while processing ''"},
        {TP_GRADIENT, "-z", false, "error while processing '-z'"},
        {TP_GRADIENT, "2(z+1)", false, "error while processing '2(z+1)'"},
        {TP_SETTING, "min(a)", false, "error while processing 'min(a)'"},
        {TP_SETTING, "min(a;h)h", false, "error while processing 'min(a;h)h'"},
        {TP_GRADIENT, "z)+1", false, "error while processing 'z)'"},
        {TP_GRADIENT, "1.234,5", false, "error while processing '1.234,5'"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(parseError(row.kind, row.text, row.prepare), row.message) << row.text;

    // Folding a constant part can raise the evaluation error.
    try {
        // With prepare set, the constant quotient is computed during parsing, so the evaluation
        // error leaves the parse call itself and no tree is returned.
        parseGradientTerm("1/0", true);
        FAIL();
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "division by zero: 1/0");
    }
    // Too many bracket groups at one level, or nesting too deep.
    std::string many;
    // The 90 groups at one level are still accepted; adding one more is refused, although every
    // bracket is closed.
    for (int i = 0; i < 90; ++i)
        many += "(z)+";
    EXPECT_EQ(parseError(TP_GRADIENT, many + "z", false), "no error");
    EXPECT_EQ(parseError(TP_GRADIENT, many + "(z)", false), "invalid number of brackets");
    std::string deep(3000, '(');
    deep += "z" + std::string(3000, ')');
    EXPECT_EQ(parseError(TP_GRADIENT, deep, false), "invalid number of brackets");
}

// The deepest nesting read, one level more refused; a text nested 10^5 deep
// is refused by either reader in a few passes over it, not one per level.
TEST(TermParser, NestingLimitCostsOnePass)
{
    // Brackets always balance, as in ((x)) for depth 2, so a refusal can only come from the depth.
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(static_cast<std::size_t>(depth), '(') + inner +
               std::string(static_cast<std::size_t>(depth), ')');
    };
    const std::string deep = nested(100000, "x+1");
    // One pass: a copy of the text and a look at every character.
    const auto t0 = std::chrono::steady_clock::now();
    // The sum is checked after the loop, which keeps the optimiser from dropping the work being
    // timed.
    std::size_t open = 0;
    for (int k = 0; k < 20; ++k) {
        const std::string copy = deep;
        open += static_cast<std::size_t>(std::count(copy.begin(), copy.end(), '('));
    }
    // The mean time of one pass is the unit for the bound below, so the test does not depend on
    // the absolute speed of the machine.
    const double pass = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 20;
    EXPECT_EQ(open, 20u * 100000);
    for (const bool prepare : {false, true}) {
        EXPECT_EQ(parseError(TP_MANY_VALUES, nested(400, "2*x+1"), prepare), "no error");
        EXPECT_EQ(parseError(TP_MANY_VALUES, nested(501, "x"), prepare), "invalid number of brackets");
        // The shortest of five runs counts, which filters out interruptions by other processes.
        // The start value is larger than any real duration.
        double best = 1e9;
        for (int k = 0; k < 5; ++k) {
            const auto t1 = std::chrono::steady_clock::now();
            EXPECT_EQ(parseError(TP_MANY_VALUES, deep, prepare), "invalid number of brackets");
            best =
                std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count());
        }
        // Walking the 500 allowed levels, each copying and scanning the text,
        // costs about a million passes; the bound leaves room for sanitizer
        // builds and a loaded machine, where the parser's loop is slowed far
        // more than the reference's vectorised copy and count.
        EXPECT_LT(best, 20000 * pass) << "prepare " << prepare << ": " << best / pass << " passes";
    }
}

// A flat chain x+1-x+1-... is split by positions: read below the limit to
// the value of the chain, refused beyond it for its depth, and a 200 kB chain is refused
// in about the time the typed reader takes, not with a copy per level.
TEST(TermParser, FlatChainIsSplitWithoutCopies)
{
    // chain(2) is x+1-x+1-x. Each pair adds four characters and two operators, and no brackets.
    const auto chain = [](std::size_t pairs) {
        std::string text = "x";
        for (std::size_t k = 0; k < pairs; ++k)
            text += "+1-x";
        return text;
    };
    for (const bool prepare : {false, true}) {
        const ITermPtr t = parseTermOfType(TP_MANY_VALUES, chain(100), prepare);
        // The chain's value is x+100*(1-x), so 0.25+75 = 75.25. Its 200 operators stay within the
        // depth limit, while the 2000 of chain(1000) exceed it.
        EXPECT_DOUBLE_EQ(t->getValueManyVars(0.25, 0, 0), 75.25) << prepare;
        // Refused for its depth: it has no brackets.
        EXPECT_EQ(parseError(TP_MANY_VALUES, chain(1000), prepare), "term nested too deeply") << prepare;
    }
    const std::string flat = chain(50000); // 200 kB
    // Indexed by prepare: best[0] is the unprepared reader under test, best[1] the prepared one
    // that serves as reference.
    double best[2] = {1e9, 1e9};
    // Both readers run in every round, so that a spell of load on the machine tends to slow both
    // rather than distort their ratio.
    for (int k = 0; k < 5; ++k)
        for (const bool prepare : {false, true}) {
            const auto t0 = std::chrono::steady_clock::now();
            EXPECT_EQ(parseError(TP_MANY_VALUES, flat, prepare), "term nested too deeply");
            best[prepare] = std::min(
                best[prepare], std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    // A copy of the rest of the text at each of the 500 levels made it 4 to 11 times slower.
    EXPECT_LT(best[0], 2.5 * best[1]) << best[0] / best[1];
}

TEST(TermParser, EachKindAdmitsExactlyItsNames)
{
    struct Row {
        TTermParserTypes kind;
        const char* accepted;
        double u, v, w, expected;
        // The remainder is what is left of the text once digits, operators, brackets and the
        // kind's own names are taken out. A one-letter name also vanishes from inside other names:
        // TP_POISSON admits n, so sin leaves "si" and min leaves "mi".
        const char* remainder; // of "a+b+c+f+h+n+p+r+t+x+y+z+sin(1)+cos(1)+min(1;1)+pi"
    };
    const double s1 = std::sin(1.0);
    const Row rows[] = {
        {TP_GRADIENT, "abs(z)+ln(z)", 1, 0, 0, 1, "abcfhnprtxysincosminpi"},
        {TP_CUSTOMER_DEFINED_INDENTER, "r^2", 3, 0, 0, 9, "abcfhnptxyzsincosminpi"},
        {TP_HEIGHT, "h/2", 3, 0, 0, 1.5, "abcfnprtxyzsincosminpi"},
        {TP_TIME, "sin(t)*cos(0)", 1, 0, 0, s1, "abcfhnprxyzminpi"},
        {TP_SETTING, "min(a;h)+max(a;h)", 1, 2, 0, 3, "bcfnprtxyzsincospi"},
        {TP_MANY_VALUES, "x*y+z+sin(0)+cos(0)", 2, 3, 4, 11, "abcfhnprtminpi"},
        {TP_USER_DEFINED, "min(nstressx;e)+max(youngsmodulus;b_factor)", 1, 1, 2, std::exp(1.0) + 2,
         "abcfhnprtxyzsincospi"},
        {TP_DEFECT, "a*f", 2, 3, 0, 6, "bchnprtxyzsincosminpi"},
        {TP_POISSON, "n+1", 2, 0, 0, 3, "abcfhprtxyzsicosmipi"},
        {TP_FORCE, "f+1", 2, 0, 0, 3, "abchnprtxyzsincosminpi"},
        {TP_STRESS, "p+1", 2, 0, 0, 3, "abcfhnrtxyzsincosmini"},
        {TP_C, "c+1", 2, 0, 0, 3, "abfhnprtxyzsinosminpi"},
        {TP_TILTING_ANGLE, "b+1", 2, 0, 0, 3, "acfhnprtxyzsincosminpi"},
        {TP_INCLINED, "sin(pi*x)+cos(x)", 0, 0, 0, 1, "abcfhnprtyzmin"},
    };
    // One text serves every kind: it holds names that each kind must refuse, so a name wrongly
    // admitted or lost changes the remainder.
    const std::string all = "a+b+c+f+h+n+p+r+t+x+y+z+sin(1)+cos(1)+min(1;1)+pi";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.accepted);
        const ITermPtr t = parseTermOfType(row.kind, row.accepted, false);
        EXPECT_EQ(t->getParser(), row.kind);
        EXPECT_DOUBLE_EQ(evalForKind(t, row.u, row.v, row.w), row.expected);
        EXPECT_EQ(parseError(row.kind, all, false),
                  "invalid chars in string '" + std::string(row.remainder) + "'");
    }
    // A kind outside 1 ... 13 gets the gradient parser.
    EXPECT_EQ(TTermParserFactory::createTermParser(static_cast<TTermParserTypes>(77))
                  ->parseTerm("z", false)
                  ->getParser(),
              TP_GRADIENT);
    // The fallback also holds through parseTermOfType: x is refused because the gradient parser
    // knows only z as its variable.
    EXPECT_EQ(parseError(static_cast<TTermParserTypes>(14), "x", false), "invalid chars in string 'x'");
}

} // namespace
} // namespace lamivex

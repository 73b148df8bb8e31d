#pragma once
// The formula parsers: one per formula kind. They differ in the names a text
// may contain and in the kind they stamp on the tree.
//
// With `prepare` the text is typed input, read with the ordinary precedence
// of math notation, loosest first: + and - (left to right); * and / (left to
// right) and the implicit products 2x, 3(x+1), 2ln(x), 2sin(x); a sign;
// ^ (right to left, so a^b^c is a^(b^c) and -2^2 is -4, and its exponent may
// carry a sign: x^-2); the functions ln, cos, sin, abs and leaves. The tree
// is simplified.
//
// Without `prepare` the text is one the system wrote itself, fully
// bracketed: it is split recursively at its operator of lowest precedence
// outside all brackets, loosest first + (first), - (last), / (last),
// * (first), ^ (first). A "-" at the start or after ^ * / is the sign of
// the number that follows, so -2^2 is 4 there.
// min and max take two arguments separated by ";".

#include "core/terms/Term.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ITermParser {
public:
    virtual ~ITermParser() = default;
    // Raises EInvalidArgument for a text that is no formula of this kind
    // (and, with prepare, EInvalidOp when a constant part cannot be folded).
    virtual ITermPtr parseTerm(const std::string& term, bool prepare) const = 0;
};
using ITermParserPtr = std::shared_ptr<ITermParser>;

class TTermParser : public ITermParser {
public:
    ITermPtr parseTerm(const std::string& term, bool prepare) const override;

    virtual bool stripsEAsSymbol() const { return true; }
    virtual std::string prepareText(const std::string& text) const { return text; }
    virtual std::vector<std::string> getAllowedNames() const = 0;
    virtual void tagTerm(ITerm& term) const = 0;
};

#define LAMIVEX_TERM_PARSER(Name)                                                                            \
    class Name : public TTermParser {                                                                        \
    public:                                                                                                  \
        std::vector<std::string> getAllowedNames() const override;                                           \
        void tagTerm(ITerm& term) const override;                                                            \
    };
LAMIVEX_TERM_PARSER(TGradientTermParser)
LAMIVEX_TERM_PARSER(TIndenterTermParser)
LAMIVEX_TERM_PARSER(THeightTermParser)
LAMIVEX_TERM_PARSER(TTimeTermParser)
LAMIVEX_TERM_PARSER(TSettingsTermParser)
LAMIVEX_TERM_PARSER(TManyValuesTermParser)
LAMIVEX_TERM_PARSER(TDefectsTermParser)
LAMIVEX_TERM_PARSER(TPoissonTermParser)
LAMIVEX_TERM_PARSER(TForceTermParser)
LAMIVEX_TERM_PARSER(TStressTermParser)
LAMIVEX_TERM_PARSER(TCTermParser)
LAMIVEX_TERM_PARSER(TTiltingAngleTermParser)
LAMIVEX_TERM_PARSER(TInclinedTermParser)
#undef LAMIVEX_TERM_PARSER

// User-defined values over result fields: quantity names, min, max, e.
class TUserDefinedTermParser : public TTermParser {
public:
    bool stripsEAsSymbol() const override { return false; }
    // Brackets every quantity name (any letter case) and joins ")(" by "*".
    std::string prepareText(const std::string& text) const override;
    std::vector<std::string> getAllowedNames() const override;
    void tagTerm(ITerm& term) const override;
};

class TTermParserFactory {
public:
    // The parser of a kind; the gradient parser for TP_GRADIENT and for any
    // value outside 1 ... 13.
    static ITermParserPtr createTermParser(TTermParserTypes parserType);
};

ITermPtr parseTermOfType(TTermParserTypes parserType, const std::string& term, bool prepare);
ITermPtr parseGradientTerm(const std::string& term, bool prepare);
ITermPtr parseIndenterTerm(const std::string& term, bool prepare);
ITermPtr parseHeightTerm(const std::string& term, bool prepare);
ITermPtr parseSettingTerm(const std::string& term, bool prepare);
ITermPtr parseUserDefinedTerm(const std::string& term, bool prepare);
ITermPtr parseForceTerm(const std::string& term, bool prepare);
ITermPtr parseTiltingAngleTerm(const std::string& term, bool prepare);
ITermPtr parseInclinedTerm(const std::string& term, bool prepare);

// Node constructors.
ITermPtr createConstantTerm(double aValue);
ITermPtr createExponentialTerm();
// The variable of one of the letters x y z t c b f r a h p n.
ITermPtr createVariableTerm(char aLetter);
ITermPtr createVariableFromRangeArrayTerm(int aFieldPos);
ITermPtr createAddTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createSubstractTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createMultiplyTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createDivideTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createPowerTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createMinTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createMaxTerm(ITermPtr aOp1, ITermPtr aOp2);
ITermPtr createAbsTerm(ITermPtr aOp1);
ITermPtr createCosinusTerm(ITermPtr aOp1);
ITermPtr createNaturalLogTerm(ITermPtr aOp1);
ITermPtr createSinusTerm(ITermPtr aOp1);
// "*" "+" "/" "-" "^" "min"; anything else gives max.
ITermPtr createBinaryTerm(const std::string& op, ITermPtr aOp1, ITermPtr aOp2);

} // namespace lamivex
